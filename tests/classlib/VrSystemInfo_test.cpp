// VrSystemInfo, runProcess, hasMmx and displayBitsPerPixel against the
// platform's screen and a fixture program.
#include <gtest/gtest.h>

#include <string>

#include "platform/paths.h"
#include "screen_scope.h"
#include "vr/VrGdiObject.h"
#include "vr/VrSystemInfo.h"

namespace {

using vrtest::ScreenScope;

TEST(VrSystemInfo, ConstructionQueriesTheSystemAndClearsTheMode)
{
    VrSystemInfo info;
    // The constructor must have set each structure's size field before its query, and the query
    // must have filled in a major version and some physical memory.
    EXPECT_EQ(info.osVersion.dwOSVersionInfoSize, 148u);
    EXPECT_NE(info.osVersion.dwMajorVersion, 0u);
    EXPECT_EQ(info.memory.dwLength, 32u);
    EXPECT_GT(info.memory.dwTotalPhys, 0u);
    EXPECT_GE(info.localTime.wYear, 2000);
    EXPECT_GE(info.localTime.wMonth, 1);
    EXPECT_LE(info.localTime.wMonth, 12);
    // Every byte of displayMode is checked, including the device name and any padding, so a
    // partial clear fails and reports the first nonzero byte's index.
    const auto* bytes = reinterpret_cast<const unsigned char*>(&info.displayMode);
    for (size_t i = 0; i < sizeof info.displayMode; ++i)
        ASSERT_EQ(bytes[i], 0) << "byte " << i;
}

TEST(VrSystemInfo, ReadDisplayModeDescribesTheScreen)
{
    // ScreenScope supplies an 800 x 600, 16-bit screen for this test, which is what
    // readDisplayMode must report back.
    ScreenScope screen("800x600x16");
    VrSystemInfo info;
    info.readDisplayMode();
    const platform::DisplayMode s = platform::screenMode();
    EXPECT_EQ(s.width, 800u);
    // dmFields must name exactly the four fields the read fills in; a mode read that sets another
    // field has to change this mask too.
    EXPECT_EQ(info.displayMode.dmSize, 156);
    EXPECT_EQ(info.displayMode.dmDriverExtra, 0);
    EXPECT_EQ(info.displayMode.dmFields,
              static_cast<DWORD>(DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT | DM_DISPLAYFREQUENCY));
    EXPECT_EQ(info.displayMode.dmPelsWidth, 800u);
    EXPECT_EQ(info.displayMode.dmPelsHeight, 600u);
    EXPECT_EQ(info.displayMode.dmBitsPerPel, 16u);
    // The frequency comes from the platform screen, so it is compared against screenMode rather
    // than a fixed number.
    EXPECT_EQ(info.displayMode.dmDisplayFrequency, s.frequency);
    EXPECT_EQ(displayBitsPerPixel(), 16);
}

TEST(VrSystemInfo, ChangeWithoutAModeAppliesTheModeRead)
{
    ScreenScope screen("1024x768x32");
    VrSystemInfo info;
    info.readDisplayMode();
    // The host lowers the mode it read to the game's own before applying it.
    info.displayMode.dmPelsWidth = 640;
    info.displayMode.dmPelsHeight = 480;
    info.displayMode.dmBitsPerPel = 8;
    // With a null mode, changeDisplayMode applies the object's own displayMode, including the
    // edits made after reading it; requestedDisplayMode shows what reached the platform.
    EXPECT_EQ(info.changeDisplayMode(CDS_FULLSCREEN, nullptr), DISP_CHANGE_SUCCESSFUL);
    const auto applied = platform::requestedDisplayMode();
    ASSERT_TRUE(applied.has_value());
    EXPECT_EQ(applied->width, 640u);
    EXPECT_EQ(applied->height, 480u);
    EXPECT_EQ(applied->bitsPerPixel, 8u);
}

TEST(VrSystemInfo, ChangeWithAModeAppliesThatMode)
{
    ScreenScope screen("1024x768x32");
    VrSystemInfo info;
    info.readDisplayMode();
    // The copy keeps every field read from the screen valid, so only the changed width and height
    // decide the result.
    DEVMODEA other = info.displayMode;
    other.dmPelsWidth = 800;
    other.dmPelsHeight = 600;
    EXPECT_EQ(info.changeDisplayMode(0, &other), DISP_CHANGE_SUCCESSFUL);
    const auto applied = platform::requestedDisplayMode();
    ASSERT_TRUE(applied.has_value());
    EXPECT_EQ(applied->width, 800u);
    EXPECT_EQ(applied->height, 600u);

    // No screen mode has 7 bits per pixel, so even a CDS_TEST request is refused with
    // DISP_CHANGE_BADMODE.
    other.dmBitsPerPel = 7;
    EXPECT_EQ(info.changeDisplayMode(CDS_TEST, &other), DISP_CHANGE_BADMODE);
}

TEST(RunProcess, ReturnsTheProgramsExitCode)
{
    // The fixture's host path is turned into its Windows form; as the calls below show, the
    // fixture exits with 3 when given no argument and with its argument otherwise.
    const std::string program = platform::toWindowsPath(VR_EXIT_CODE_FIXTURE);
    ASSERT_FALSE(program.empty());
    EXPECT_EQ(runProcess(program.c_str(), nullptr), 3u);
    // When both are given, the command line's first word stands in the program-name position, so
    // 42 is the fixture's first argument.
    EXPECT_EQ(runProcess(program.c_str(), "exit_code 42"), 42u);
    // The program may also come from the command line alone.
    const std::string line = "\"" + program + "\" 5";
    // The quotes keep a program path that holds spaces together as one word.
    EXPECT_EQ(runProcess(nullptr, line.c_str()), 5u);
}

TEST(RunProcess, AProgramThatCannotStartGivesZero)
{
    // A program that cannot be started gives 0, whether it is named directly or only on the
    // command line.
    EXPECT_EQ(runProcess("no_such_program_here.exe", nullptr), 0u);
    EXPECT_EQ(runProcess(nullptr, "no_such_program_here.exe 3"), 0u);
}

TEST(HasMmx, AnswersForThisProcessor)
{
#if defined(__x86_64__)
    EXPECT_EQ(hasMmx(), 1);  // every 64-bit x86 processor has MMX
#elif !defined(__i386__)
    // Builds for neither x86 form always report no MMX.
    EXPECT_EQ(hasMmx(), 0);
#else
    // On 32-bit x86 the answer depends on the processor, so only the range 0 or 1 is checked.
    EXPECT_TRUE(hasMmx() == 0 || hasMmx() == 1);
#endif
}

// A fresh VrGdiObject has no font and zeroed LOGFONT settings; clear resets the settings, and
// deleteObject without a font leaves font null.
TEST(VrGdiObject, StartsClearWithoutAFont)
{
    VrGdiObject object;
    EXPECT_EQ(object.font, nullptr);
    EXPECT_EQ(object.settings.lfHeight, 0);
    EXPECT_EQ(object.settings.lfFaceName[0], '\0');
    object.settings.lfHeight = 16;
    object.settings.lfWeight = 700;
    object.settings.lfFaceName[0] = 'A';
    // clear must zero the face name as well as the numeric fields.
    object.clear();
    EXPECT_EQ(object.settings.lfHeight, 0);
    EXPECT_EQ(object.settings.lfWeight, 0);
    EXPECT_EQ(object.settings.lfFaceName[0], '\0');
    object.deleteObject();  // no font: nothing to delete
    EXPECT_EQ(object.font, nullptr);
}

} // namespace
