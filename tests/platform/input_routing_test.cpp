// Scripted input: hit-testing, capture, focus, the key snapshot and the
// extra information of mouse_event.
#include <gtest/gtest.h>

#include "window_support.h"

using platform::headless::click;
using platform::headless::moveMouse;
using vrtest::MessageLog;
using vrtest::makeWindow;

namespace {

// One WM_LBUTTONDOWN from the log: the receiving window and the point in its client coordinates.
struct Down {
    HWND hwnd;
    POINT at;
};

// Collects, in log order, every left-button press in the log, decoding lParam with the signed
// GET_X_LPARAM and GET_Y_LPARAM.
std::vector<Down> presses()
{
    std::vector<Down> out;
    for (const auto& m : MessageLog::instance().all())
        if (m.message == WM_LBUTTONDOWN)
            out.push_back(Down{m.hwnd, POINT{GET_X_LPARAM(m.lParam), GET_Y_LPARAM(m.lParam)}});
    return out;
}

TEST(InputRouting, ClickGoesToTheTopmostVisibleEnabledWindowChildFirst)
{
    const vrtest::OwnedWindow back(makeWindow(WS_POPUP | WS_VISIBLE, 0, 0, 300, 300));
    const HWND child = makeWindow(WS_CHILD | WS_VISIBLE, 100, 100, 50, 50, back);
    const vrtest::OwnedWindow front(makeWindow(WS_POPUP | WS_VISIBLE, 200, 200, 100, 100));
    vrtest::pumpMessages();
    // Clearing after the first pump keeps the creation messages out of the presses checked below.
    MessageLog::instance().clear();
    click(120, 130);  // the child
    click(210, 220);  // the front window, over the back one
    click(10, 10);    // the back window itself
    EnableWindow(child, FALSE);
    click(120, 130);  // a disabled child leaves the click to its parent
    vrtest::pumpMessages();
    const auto p = presses();
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0].hwnd, child);
    // The child sits at (100,100) in back's client area, so screen (120,130) is child (20,30).
    EXPECT_EQ(p[0].at.x, 20);
    EXPECT_EQ(p[0].at.y, 30);
    EXPECT_EQ(p[1].hwnd, front);
    EXPECT_EQ(p[1].at.x, 10);
    EXPECT_EQ(p[2].hwnd, back);
    EXPECT_EQ(p[3].hwnd, back);
    // With the child disabled the click reaches back in back's own coordinates, (120,130).
    EXPECT_EQ(p[3].at.x, 120);
}

// Destroying the capturing window releases the capture, on an early return too.
TEST(InputRouting, CaptureTakesTheMouseEverywhere)
{
    const vrtest::OwnedWindow a(makeWindow(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100));
    const vrtest::OwnedWindow b(makeWindow(WS_POPUP | WS_VISIBLE, 200, 0, 100, 100));
    // Window a spans screen x 0..99 and b spans 200..299, so a click at x 250 lands on b unless a
    // has the capture.
    SetCapture(a);
    EXPECT_EQ(GetCapture(), a);
    vrtest::pumpMessages();
    MessageLog::instance().clear();
    click(250, 50);
    vrtest::pumpMessages();
    auto p = presses();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].hwnd, a);
    // a's client origin is screen (0,0), so the press on b's area arrives at a with x 250.
    EXPECT_EQ(p[0].at.x, 250);  // client coordinates of the capturing window
    ReleaseCapture();
    MessageLog::instance().clear();
    click(250, 50);
    vrtest::pumpMessages();
    p = presses();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].hwnd, b);
}

TEST(InputRouting, KeysReachTheFocusWindowAndTheSnapshot)
{
    const vrtest::OwnedWindow top(makeWindow(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100));
    const HWND edit = makeWindow(WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, top);
    EXPECT_EQ(GetFocus(), top);  // activation gave the new window the focus
    MessageLog::instance().clear();
    SetFocus(edit);
    // The focus change is checked before any pump: the test expects both focus messages to have
    // been sent by the time SetFocus returns.
    EXPECT_EQ(MessageLog::instance().of(top, {WM_KILLFOCUS}).size(), 1u);
    EXPECT_EQ(MessageLog::instance().of(edit, {WM_SETFOCUS}).size(), 1u);
    vrtest::pumpMessages();
    MessageLog::instance().clear();
    // This first call is only for its side effect; the later checks read just the 0x8000 bit,
    // which means the key is down at that moment.
    GetAsyncKeyState(VK_SPACE);
    platform::headless::pressKey(VK_SPACE);
    EXPECT_NE(GetAsyncKeyState(VK_SPACE) & 0x8000, 0);
    platform::headless::releaseKey(VK_SPACE);
    EXPECT_EQ(GetAsyncKeyState(VK_SPACE) & 0x8000, 0);
    platform::headless::pressKey(VK_RSHIFT);
    EXPECT_NE(GetKeyState(VK_SHIFT) & 0x8000, 0);  // the generic key follows either side
    platform::headless::releaseKey(VK_RSHIFT);
    vrtest::pumpMessages();
    // Space and right shift each give a down and an up to the focus window, four messages in all,
    // and none to its parent.
    EXPECT_EQ(MessageLog::instance().of(edit, {WM_KEYDOWN, WM_KEYUP}),
              (std::vector<UINT>{WM_KEYDOWN, WM_KEYUP, WM_KEYDOWN, WM_KEYUP}));
    EXPECT_TRUE(MessageLog::instance().of(top, {WM_KEYDOWN}).empty());
}

// Global because extraProc is a plain window procedure with no other place to keep state;
// extraProc appends the extra information of each WM_MOUSEMOVE it sees.
std::vector<LPARAM> gExtras;
LRESULT extraProc(HWND h, UINT m, WPARAM w, LPARAM l)
{
    if (m == WM_MOUSEMOVE)
        gExtras.push_back(GetMessageExtraInfo());
    return DefWindowProcA(h, m, w, l);
}

TEST(InputRouting, MouseEventNudgeCarriesItsExtraInformation)
{
    const vrtest::OwnedWindow h(makeWindow(WS_POPUP | WS_VISIBLE, 0, 0, 200, 200));
    SetWindowLongA(h, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(extraProc));
    moveMouse(50, 50);
    vrtest::pumpMessages();
    gExtras.clear();
    // One pixel right with extra information 0x12345, then one pixel back with 0, so the cursor
    // ends where it started and two moves are recorded.
    mouse_event(MOUSEEVENTF_MOVE, 1, 0, 0, 0x12345);
    mouse_event(MOUSEEVENTF_MOVE, static_cast<DWORD>(-1), 0, 0, 0);
    vrtest::pumpMessages();
    EXPECT_EQ(gExtras, (std::vector<LPARAM>{0x12345, 0}));
    POINT p;
    GetCursorPos(&p);
    EXPECT_EQ(p.x, 50);
    // Absolute moves span the screen with 0..65535.
    mouse_event(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, 32768, 0, 0, 0);
    GetCursorPos(&p);
    // Absolute x maps 0..65535 across the screen: on a screen 640 wide, 32768 gives 32768 * 640 /
    // 65536 = 320.
    EXPECT_EQ(p.x, GetSystemMetrics(SM_CXSCREEN) / 2);
}

TEST(InputRouting, SecondQuickClickIsADoubleClickForClassesThatAskForIt)
{
    const vrtest::OwnedWindow h(makeWindow(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100));
    vrtest::pumpMessages();
    MessageLog::instance().clear();
    // Two clicks one pixel apart with no pump between; the test expects the window's class to take
    // double clicks, so the second press arrives as WM_LBUTTONDBLCLK.
    click(10, 10);
    click(11, 10);
    vrtest::pumpMessages();
    EXPECT_EQ(MessageLog::instance().of(h, {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}),
              (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}));
}

TEST(InputRouting, ClickActivatesAndSetsTheClassCursor)
{
    const vrtest::OwnedWindow a(makeWindow(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100));
    const vrtest::OwnedWindow b(makeWindow(WS_POPUP | WS_VISIBLE, 200, 0, 100, 100));
    // b was created last, so it starts as the active window.
    EXPECT_EQ(GetActiveWindow(), b);
    vrtest::pumpMessages();
    MessageLog::instance().clear();
    click(50, 50);
    vrtest::pumpMessages();
    EXPECT_EQ(GetActiveWindow(), a);
    // Deactivating b sends it WM_NCACTIVATE before WM_ACTIVATE.
    EXPECT_EQ(MessageLog::instance().of(b, {WM_NCACTIVATE, WM_ACTIVATE}),
              (std::vector<UINT>{WM_NCACTIVATE, WM_ACTIVATE}));
    // The move there, the press (activation first), the release: each
    // mouse message is preceded by WM_SETCURSOR.
    EXPECT_EQ(MessageLog::instance().of(a, {WM_MOUSEACTIVATE, WM_NCACTIVATE, WM_ACTIVATE, WM_SETCURSOR, WM_LBUTTONDOWN}),
              (std::vector<UINT>{WM_SETCURSOR, WM_MOUSEACTIVATE, WM_NCACTIVATE, WM_ACTIVATE, WM_SETCURSOR,
                                 WM_LBUTTONDOWN, WM_SETCURSOR}));
}

} // namespace
