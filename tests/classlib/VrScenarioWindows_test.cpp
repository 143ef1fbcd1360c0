// The smaller scenario windows: the screen window over the whole screen, the
// 24-bit viewport painting its surface, and the animated control made as the
// system's hidden animation control.
#include <gtest/gtest.h>

#include "platform/movie.h"
#include "scenario_window_support.h"
#include "surface_support.h"
#include "vr/VrAnimatedControl.h"
#include "vr/VrScreenWindow.h"
#include "vr/VrViewport24.h"

TEST(VrScreenWindow, CoversTheScreenWithoutBorder)
{
    // Made with no parent window.
    VrScreenWindow screen(nullptr, "screen");
    ASSERT_TRUE(screen.create());
    EXPECT_EQ(screen.kind(), kVrScreenWindow);
    VrRect r;
    screen.windowRect(r);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    // The window spans the whole primary screen, as given by the system metrics.
    EXPECT_EQ(r.width(), GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(r.height(), GetSystemMetrics(SM_CYSCREEN));
    // Masking with both bits checks that WS_POPUP is set and WS_CAPTION is clear in a single
    // comparison.
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(screen.handle, GWL_STYLE)) & (WS_POPUP | WS_CAPTION), WS_POPUP);
    char cls[32] = {};
    GetClassNameA(screen.handle, cls, sizeof cls);
    EXPECT_STREQ(cls, "VrScreenWindow");
}

TEST(VrViewport24, PaintsTheChangedPartOfItsSurface)
{
    vrtest::HostWindow host;
    // The rectangle 20,10 to 84,58 gives a 64 by 48 surface.
    VrViewport24 vp(host.handle, "view24", RECT{20, 10, 84, 58});
    EXPECT_EQ(vp.kind(), kVrViewport24);
    EXPECT_EQ(vp.surface.width(), 64);
    EXPECT_EQ(vp.surface.height(), 48);
    vrtest::fill32(vp.surface, 0x00336699);
    // A mark at one corner, to catch a copy turned upside down or shifted.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            // Byte 2 of each pixel is set; the window's pixel at 1,1 is expected to read 0xFF0000,
            // so that byte becomes the top byte of the shown colour.
            BYTE* p = vp.surface.pixelAt(x, y);
            p[0] = 0x00;
            p[1] = 0x00;
            p[2] = 0xFF;
        }
    ASSERT_TRUE(vp.createWith(SW_SHOWNORMAL));
    EXPECT_EQ(vrtest::shownPixel(vp.handle, 1, 1), 0xFF0000u);
    // Near the bottom-left the old colour remains, so surface row 0 is the window's top row and
    // the copy is not flipped.
    EXPECT_EQ(vrtest::shownPixel(vp.handle, 1, 46), 0x336699u);
    EXPECT_EQ(vrtest::shownPixel(vp.handle, 62, 1), 0x336699u);
    // Only the invalidated part is copied.
    vrtest::fill32(vp.surface, 0x00101010);
    // x 32 with width 32 covers only the right half, so 40,20 takes the new fill while 10,20 keeps
    // the old one.
    vp.repaintArea(32, 0, 32, 48, FALSE);
    EXPECT_EQ(vrtest::shownPixel(vp.handle, 40, 20), 0x101010u);
    EXPECT_EQ(vrtest::shownPixel(vp.handle, 10, 20), 0x336699u);
    // With surfaceHidden set, a full repaint leaves the window's pixels as they were.
    vp.surfaceHidden = 1;
    vrtest::fill32(vp.surface, 0x00FFFFFF);
    vp.repaint(nullptr, FALSE);
    EXPECT_EQ(vrtest::shownPixel(vp.handle, 40, 20), 0x101010u);
}

TEST(VrAnimatedControl, MadeAsTheHiddenSystemAnimationControl)
{
    vrtest::HostWindow host;
    // Before it is created the control holds only WS_CHILD, is not opened and is marked as not yet
    // shown.
    VrAnimatedControl control(host.handle, "anim", RECT{4, 4, 28, 28});
    EXPECT_EQ(control.kind(), kVrAnimatedControl);
    EXPECT_EQ(control.styleBits, static_cast<DWORD>(WS_CHILD));
    EXPECT_EQ(control.opened, 0);
    EXPECT_EQ(control.notYetShown, 1);
    ASSERT_TRUE(control.createWith(ACS_CENTER | ACS_TRANSPARENT));
    char cls[32] = {};
    GetClassNameA(control.handle, cls, sizeof cls);
    EXPECT_STREQ(cls, "SysAnimate32");
    // It stays hidden after creation, though its style does take the ACS_CENTER given to
    // createWith.
    EXPECT_FALSE(IsWindowVisible(control.handle));
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(control.handle, GWL_STYLE)) & (WS_CHILD | ACS_CENTER),
              WS_CHILD | ACS_CENTER);
    // Its messages reach the system's control, not the framework.
    EXPECT_EQ(SendMessageA(control.handle, ACM_OPENA, 0, reinterpret_cast<LPARAM>("T:\\none.avi")), FALSE);
    EXPECT_EQ(SendMessageA(control.handle, ACM_STOP, 0, 0), TRUE);
    control.reset();
    // After reset, styleBits is again WS_CHILD alone.
    EXPECT_EQ(control.styleBits, static_cast<DWORD>(WS_CHILD));
}
