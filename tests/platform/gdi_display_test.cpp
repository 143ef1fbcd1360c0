/*
 * Checks display device contexts. GetDeviceCaps answers from the VELMORA_SCREEN setting, written
 * as width x height x bits, or 1920 x 1080 x 32 when the setting is unset. Palette capabilities
 * appear only at 8 bits, and CreateICA and GetDC contexts answer alike. The second test checks
 * that a created context goes back only through DeleteDC and a borrowed one only through
 * ReleaseDC, each exactly once.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/gdi.h"
#include "test_env.h"

namespace {

TEST(GdiDisplay, CapabilitiesAreTheScreens)
{
    const struct {
        const char* screen;
        int width, height, bits;
        bool palette;
    } cases[] = {
        {nullptr, 1920, 1080, 32, false},
        {"640x480x8", 640, 480, 8, true},
        {"800x600x16", 800, 600, 16, false},
    };
    vrtest::EnvironmentScope setting("VELMORA_SCREEN");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen ? c.screen : "default");
        // nullopt removes the setting, so the default case applies.
        setting.set(c.screen ? std::optional<std::string>(c.screen) : std::nullopt);
        HDC ic = CreateICA("DISPLAY", nullptr, nullptr, nullptr);
        HDC screen = GetDC(nullptr);
        for (HDC dc : {ic, screen}) {
            ASSERT_NE(dc, nullptr);
            EXPECT_EQ(GetDeviceCaps(dc, HORZRES), c.width);
            EXPECT_EQ(GetDeviceCaps(dc, VERTRES), c.height);
            EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), c.bits);
            EXPECT_EQ(GetDeviceCaps(dc, PLANES), 1);
            EXPECT_EQ(GetDeviceCaps(dc, VREFRESH), 60);
            EXPECT_EQ((GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE) != 0, c.palette);
            EXPECT_EQ(GetDeviceCaps(dc, SIZEPALETTE), c.palette ? 256 : 0);
            // An index GetDeviceCaps does not know gives 0.
            EXPECT_EQ(GetDeviceCaps(dc, 9999), 0);
        }
        EXPECT_TRUE(DeleteDC(ic));
        EXPECT_EQ(ReleaseDC(nullptr, screen), 1);
    }
}

TEST(GdiDisplay, EachContextIsGivenBackTheWayItCameAndOnlyOnce)
{
    HDC created = CreateDCA("display", nullptr, nullptr, nullptr);
    HDC borrowed = GetDC(nullptr);
    ASSERT_NE(created, nullptr);
    ASSERT_NE(borrowed, nullptr);
    EXPECT_NE(created, borrowed);
    // Only the display driver is accepted, in either case of its name. A printer or a null driver
    // gives no context.
    EXPECT_EQ(CreateDCA("WINSPOOL", "printer", nullptr, nullptr), nullptr);
    EXPECT_EQ(CreateICA(nullptr, nullptr, nullptr, nullptr), nullptr);

    // A device context is no object for DeleteObject, and each kind has its own way back.
    EXPECT_FALSE(DeleteObject(reinterpret_cast<HGDIOBJ>(created)));
    // Each wrong call is refused without ending the context, so the right calls that follow still
    // succeed.
    EXPECT_EQ(ReleaseDC(nullptr, created), 0);
    EXPECT_FALSE(DeleteDC(borrowed));
    EXPECT_TRUE(DeleteDC(created));
    EXPECT_EQ(ReleaseDC(nullptr, borrowed), 1);

    // Gone: refused, and no longer answering.
    EXPECT_FALSE(DeleteDC(created));
    EXPECT_EQ(ReleaseDC(nullptr, borrowed), 0);
    // A deleted context answers 0 for any capability.
    EXPECT_EQ(GetDeviceCaps(created, HORZRES), 0);
    // A handle value never issued and a null handle are both refused.
    EXPECT_FALSE(DeleteObject(reinterpret_cast<HGDIOBJ>(std::uintptr_t{0x40001234})));
    EXPECT_FALSE(DeleteObject(nullptr));
}

} // namespace
