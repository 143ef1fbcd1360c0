/*
 * Checks what drawing through a window's device context actually lands on screen, by filling or
 * blitting and then sampling a captured screen frame. Each test builds windows at fixed screen
 * positions, pumps messages so they are shown, draws, captures, and compares single pixels against
 * where the windows overlap or end. Results are compared as 0xRRGGBB frame pixels, so red is
 * 0xFF0000 here although RGB(255,0,0) is 0x0000FF as a COLORREF. Windows are destroyed and
 * messages pumped again at the end of each test so later tests start from an empty screen.
 */
#include <gtest/gtest.h>

#include "gdi_test_util.h"
#include "platform/backend.h"
#include "window_support.h"

namespace {

// Reads one pixel of a row-major frame: in a frame 640 wide, (10,10) is index 10 * 640 + 10 =
// 6410. No bounds check, so callers keep x and y inside the frame.
std::uint32_t screenAt(const platform::Frame& f, int x, int y)
{
    return f.pixels[static_cast<std::size_t>(y) * f.width + x];
}

// Below covers screen 0..99 in both axes and above covers 50..149, so above hides the lower-right
// quarter of below.
TEST(GdiWindowDc, DrawingStaysInsideWhatIsVisibleOfTheWindow)
{
    const vrtest::OwnedWindow below(vrtest::makeWindow(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100));
    const vrtest::OwnedWindow above(vrtest::makeWindow(WS_POPUP | WS_VISIBLE, 50, 50, 100, 100));
    vrtest::pumpMessages();
    HDC dc = GetDC(below);
    ASSERT_NE(dc, nullptr);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    RECT all{-10, -10, 200, 200};  // past the window's own edges too
    EXPECT_EQ(FillRect(dc, &all, red), 1);

    const platform::Frame screen = platform::captureScreen();
    // The samples go out to x = 120, so the frame must be at least that wide for screenAt to stay
    // in range.
    ASSERT_GE(screen.width, 160);
    EXPECT_EQ(screenAt(screen, 10, 10), 0xFF0000u);
    EXPECT_EQ(screenAt(screen, 99, 40), 0xFF0000u);
    EXPECT_NE(screenAt(screen, 60, 60), 0xFF0000u);   // the window above
    EXPECT_NE(screenAt(screen, 120, 10), 0xFF0000u);  // beyond the window
    EXPECT_NE(screenAt(screen, 10, 120), 0xFF0000u);
    EXPECT_EQ(ReleaseDC(below, dc), 1);

    // An 8-bit section blitted into the window goes through its table.
    vrtest::Dib picture(4, 4, 8, false, vrtest::greyTable());
    // Row 0 is the top row even though this section is bottom-up; the grey table maps index 0x40
    // to 0x404040.
    picture.at8(0, 0) = 0x40;
    HDC upper = GetDC(above);
    EXPECT_TRUE(BitBlt(upper, 0, 0, 4, 4, picture.dc, 0, 0, SRCCOPY));
    // The blit targets client (0,0) of above, which the test expects to be screen (50,50), the
    // window's top-left corner.
    EXPECT_EQ(screenAt(platform::captureScreen(), 50, 50), 0x404040u);
    // Reading back through the window's context.
    EXPECT_EQ(GetPixel(upper, 0, 0), RGB(0x40, 0x40, 0x40));
    ReleaseDC(above, upper);

    DeleteObject(red);
    DestroyWindow(above);
    DestroyWindow(below);
    vrtest::pumpMessages();
}

// The window spans screen x 200..249, so client (15,15) is screen (215,15), inside the invalid
// square, and client (5,5) is outside it.
TEST(GdiWindowDc, PaintingIsClippedToTheUpdateRectangle)
{
    const vrtest::OwnedWindow w(vrtest::makeWindow(WS_POPUP | WS_VISIBLE, 200, 0, 50, 50));
    vrtest::pumpMessages();
    RECT part{10, 10, 20, 20};
    // FALSE asks for no background erase, so only the fill below can colour the update area.
    InvalidateRect(w, &part, FALSE);
    PAINTSTRUCT ps{};
    HDC dc = BeginPaint(w, &ps);
    ASSERT_NE(dc, nullptr);
    HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
    RECT all{0, 0, 50, 50};
    FillRect(dc, &all, green);
    EndPaint(w, &ps);
    const platform::Frame screen = platform::captureScreen();
    EXPECT_EQ(screenAt(screen, 215, 15), 0x00FF00u);
    EXPECT_NE(screenAt(screen, 205, 5), 0x00FF00u);
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 0);  // given back by EndPaint
    DeleteObject(green);
    DestroyWindow(w);
    vrtest::pumpMessages();
}

TEST(GdiWindowDc, GoneWindowsGiveNoContext)
{
    const vrtest::OwnedWindow w(vrtest::makeWindow(WS_POPUP | WS_VISIBLE, 0, 0, 10, 10));
    HDC dc = GetDC(w);
    ASSERT_NE(dc, nullptr);
    DestroyWindow(w);
    vrtest::pumpMessages();
    HBRUSH b = CreateSolidBrush(RGB(1, 2, 3));
    RECT r{0, 0, 5, 5};
    // The context outlives its window: drawing through it still reports success.
    EXPECT_EQ(FillRect(dc, &r, b), 1);  // draws nothing, and does not fail
    EXPECT_EQ(ReleaseDC(w, dc), 1);
    // A destroyed window no longer hands out a context.
    EXPECT_EQ(GetDC(w), nullptr);
    DeleteObject(b);
}

} // namespace
