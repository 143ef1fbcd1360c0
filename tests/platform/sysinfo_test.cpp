/*
 * Checks the system-information calls against a screen mode that ScreenScope sets for each test,
 * whose string screenMode() parses. Display mode changes are validated; unless they are only
 * tested, they are remembered as a requested mode while the reported screen stays as it was, and a
 * null mode clears the request. The version, memory and mode enumeration calls are checked for the
 * structure sizes and value ranges they report.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/kernel.h"
#include "platform/sysinfo.h"
#include "screen_scope.h"

namespace {

using vrtest::ScreenScope;

TEST(SysInfo, VersionIsReportedForTheFullStructureOnly)
{
    OSVERSIONINFOA info;
    // Filled with 0xCC so that a string the call left unterminated would show up in the strlen
    // check below.
    std::memset(&info, 0xCC, sizeof info);
    info.dwOSVersionInfoSize = 148;
    ASSERT_TRUE(GetVersionExA(&info));
    EXPECT_EQ(info.dwPlatformId, static_cast<DWORD>(VER_PLATFORM_WIN32_NT));
    EXPECT_EQ(info.dwMajorVersion, 5u);
    EXPECT_LT(std::strlen(info.szCSDVersion), sizeof info.szCSDVersion);

    info.dwOSVersionInfoSize = 100;
    // Cleared first so the error read afterwards comes from this call. A 100-byte size is refused
    // where 148 is accepted.
    SetLastError(0);
    EXPECT_FALSE(GetVersionExA(&info));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
}

TEST(SysInfo, MemoryStatusIsConsistentAndFitsIn32Bits)
{
    MEMORYSTATUS m;
    // Zeroed first, so a dwLength of 32 shows that the call writes its own structure size.
    std::memset(&m, 0, sizeof m);
    GlobalMemoryStatus(&m);
    EXPECT_EQ(m.dwLength, 32u);
    EXPECT_GT(m.dwTotalPhys, 0u);
    EXPECT_LE(m.dwAvailPhys, m.dwTotalPhys);
    EXPECT_GE(m.dwTotalPageFile, m.dwTotalPhys);
    EXPECT_LE(m.dwAvailPageFile, m.dwTotalPageFile);
    EXPECT_LE(m.dwMemoryLoad, 100u);
    EXPECT_EQ(m.dwTotalVirtual, 0x7FFE0000u);
    EXPECT_LT(m.dwAvailVirtual, m.dwTotalVirtual);
}

TEST(SysInfo, DisplayModeChangesAreCheckedAndRememberedNotApplied)
{
    ScreenScope screen("1280x720x16");
    DEVMODEA current;
    ASSERT_TRUE(EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &current));
    EXPECT_EQ(current.dmSize, 156);
    EXPECT_EQ(current.dmPelsWidth, 1280u);
    EXPECT_EQ(current.dmPelsHeight, 720u);
    EXPECT_EQ(current.dmBitsPerPel, 16u);
    EXPECT_EQ(platform::requestedDisplayMode(), std::nullopt);

    // As the host sets its configured mode: width only, frequency 0.
    DEVMODEA mode = current;
    // Only width and frequency are marked, so the request keeps the current height 720 and 16
    // bits, and frequency 0 becomes 60, giving {640, 720, 16, 60}. CDS_TEST checks the mode
    // without recording it.
    mode.dmFields = DM_PELSWIDTH | DM_DISPLAYFREQUENCY;
    mode.dmPelsWidth = 640;
    mode.dmDisplayFrequency = 0;
    EXPECT_EQ(ChangeDisplaySettingsA(&mode, CDS_TEST), DISP_CHANGE_SUCCESSFUL);
    EXPECT_EQ(platform::requestedDisplayMode(), std::nullopt);
    EXPECT_EQ(ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN), DISP_CHANGE_SUCCESSFUL);
    EXPECT_EQ(platform::requestedDisplayMode(), (platform::DisplayMode{640, 720, 16, 60}));
    ASSERT_TRUE(EnumDisplaySettingsA("display", ENUM_CURRENT_SETTINGS, &current));
    EXPECT_EQ(current.dmPelsWidth, 1280u);  // the screen itself stays

    const struct {
        DWORD fields, width, height, bits;
    } bad[] = {
        {DM_BITSPERPEL, 0, 0, 12},
        {DM_PELSWIDTH, 0, 0, 0},
        {DM_PELSHEIGHT, 0, 100000, 0},
    };
    // Each bad mode is refused and leaves the earlier request for width 640 in place.
    for (const auto& b : bad) {
        DEVMODEA m = current;
        m.dmFields = b.fields;
        m.dmPelsWidth = b.width;
        m.dmPelsHeight = b.height;
        m.dmBitsPerPel = b.bits;
        EXPECT_EQ(ChangeDisplaySettingsA(&m, CDS_FULLSCREEN), DISP_CHANGE_BADMODE);
    }
    EXPECT_EQ(platform::requestedDisplayMode(), (platform::DisplayMode{640, 720, 16, 60}));
    EXPECT_EQ(ChangeDisplaySettingsA(nullptr, 0), DISP_CHANGE_SUCCESSFUL);
    EXPECT_EQ(platform::requestedDisplayMode(), std::nullopt);
}

TEST(SysInfo, OfferedModesFitTheScreen)
{
    ScreenScope screen("800x600x32");
    DEVMODEA mode;
    DWORD i = 0;
    bool sawScreen = false;
    // Enumeration stops at the first index that fails, so i ends as the number of modes offered.
    for (; EnumDisplaySettingsA(nullptr, i, &mode); ++i) {
        EXPECT_LE(mode.dmPelsWidth, 800u);
        EXPECT_LE(mode.dmPelsHeight, 600u);
        sawScreen = sawScreen || (mode.dmPelsWidth == 800 && mode.dmBitsPerPel == 32);
    }
    EXPECT_EQ(i, 6u);  // 640x480 and 800x600 at 8, 16 and 32 bits
    EXPECT_TRUE(sawScreen);
    EXPECT_FALSE(EnumDisplaySettingsA("PRINTER", ENUM_CURRENT_SETTINGS, &mode));
}

TEST(SysInfo, ScreenComesFromTheEnvironmentOrTheDefault)
{
    const struct {
        const char* value;
        platform::DisplayMode expected;
    } cases[] = {
        {"640x480x8", {640, 480, 8, 60}},
        {"1024x768x24", {1024, 768, 24, 60}},
        {"", {1920, 1080, 32, 60}},
        {"640x480", {1920, 1080, 32, 60}},
        {"640x480x7", {1920, 1080, 32, 60}},
        {"0x480x8", {1920, 1080, 32, 60}},
        {"640x480x8junk", {1920, 1080, 32, 60}},
        {"99999999999x480x8", {1920, 1080, 32, 60}},
        {"-640x480x8", {1920, 1080, 32, 60}},
    };
    // Only a complete width x height x bits string with a valid value in each part is used.
    // Anything else here gives the default 1920x1080x32: empty, short, bad bits, zero, trailing
    // text, overflowing or negative. Every case ends at frequency 60.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        ScreenScope screen(c.value);
        EXPECT_EQ(platform::screenMode(), c.expected);
    }
}

} // namespace
