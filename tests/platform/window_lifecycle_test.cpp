// Creating, destroying and placing windows: message order, longs, regions.
#include <gtest/gtest.h>

#include "../../platform/user/regions.h"
#include "../../platform/user/state.h"
#include "window_support.h"

using vrtest::MessageLog;
using vrtest::makeWindow;

namespace {

// of() keeps only these. Any of them that creation sent beyond the six expected, such as
// WM_SHOWWINDOW or WM_CLOSE, would break the comparison.
const std::vector<UINT> kLifecycle = {WM_GETMINMAXINFO, WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE,   WM_SIZE,
                                      WM_MOVE,          WM_SHOWWINDOW, WM_DESTROY,  WM_NCDESTROY, WM_CLOSE};

TEST(WindowLifecycle, CreationSendsTheSystemOrderAndPassesTheCreateParameter)
{
    MessageLog::instance().clear();
    // Its address goes in as lpParam. loggedProc copies lpCreateParams from the CREATESTRUCTA into
    // createParam, which the loop below checks for WM_CREATE.
    int object = 7;
    const vrtest::OwnedWindow h(CreateWindowExA(0, vrtest::loggedClass(), "t", WS_POPUP | WS_CAPTION, 10, 20, 200,
                                                100, nullptr, nullptr, nullptr, &object));
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(MessageLog::instance().of(h, kLifecycle),
              (std::vector<UINT>{WM_GETMINMAXINFO, WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE}));
    for (const auto& m : MessageLog::instance().all()) {
        if (m.hwnd == h && m.message == WM_CREATE) {
            EXPECT_EQ(m.createParam, &object);
        }
    }
    // The caption and dialog frame come out of the client area.
    RECT c;
    ASSERT_TRUE(GetClientRect(h, &c));
    // For example, the width is 200 minus a dialog frame on each side, and the height loses the
    // caption and two frames.
    EXPECT_EQ(c.right, 200 - 2 * GetSystemMetrics(SM_CXDLGFRAME));
    EXPECT_EQ(c.bottom, 100 - GetSystemMetrics(SM_CYCAPTION) - 2 * GetSystemMetrics(SM_CYDLGFRAME));
    POINT p{0, 0};
    ClientToScreen(h, &p);
    // The client origin in screen coordinates lies one frame in from the window's corner at 10,
    // 20, and below the caption.
    EXPECT_EQ(p.x, 10 + GetSystemMetrics(SM_CXDLGFRAME));
    EXPECT_EQ(p.y, 20 + GetSystemMetrics(SM_CYDLGFRAME) + GetSystemMetrics(SM_CYCAPTION));
}

TEST(WindowLifecycle, AdjustWindowRectMatchesTheClientAreaOfTheWindowItSizes)
{
    const DWORD style = WS_POPUP | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT r{0, 0, 640, 480};
    // This grows the 640x480 client rectangle to the window size the style needs. A window of that
    // size must give back exactly 640x480 of client area.
    AdjustWindowRect(&r, style, FALSE);
    const vrtest::OwnedWindow h(makeWindow(style, 0, 0, r.right - r.left, r.bottom - r.top));
    RECT c;
    GetClientRect(h, &c);
    EXPECT_EQ(c.right, 640);
    EXPECT_EQ(c.bottom, 480);
    EXPECT_EQ(r.right - r.left, 640 + 2 * GetSystemMetrics(SM_CXDLGFRAME));
}

TEST(WindowLifecycle, DestroyGoesDownWithWmDestroyAndUpWithWmNcDestroy)
{
    const vrtest::OwnedWindow parent(makeWindow(WS_POPUP | WS_VISIBLE, 0, 0, 300, 300));
    // The child and grandchild are not owned objects; destroying the parent must take them with
    // it, as the IsWindow checks confirm.
    const HWND child = makeWindow(WS_CHILD | WS_VISIBLE, 10, 10, 100, 100, parent);
    const HWND grandchild = makeWindow(WS_CHILD | WS_VISIBLE, 5, 5, 20, 20, child);
    MessageLog::instance().clear();
    ASSERT_TRUE(DestroyWindow(parent));
    std::vector<std::pair<HWND, UINT>> seen;
    for (const auto& m : MessageLog::instance().all())
        if (m.message == WM_DESTROY || m.message == WM_NCDESTROY)
            seen.emplace_back(m.hwnd, m.message);
    // WM_DESTROY runs from the parent down, and WM_NCDESTROY from the deepest child up.
    EXPECT_EQ(seen, (std::vector<std::pair<HWND, UINT>>{{parent, WM_DESTROY},
                                                        {child, WM_DESTROY},
                                                        {grandchild, WM_DESTROY},
                                                        {grandchild, WM_NCDESTROY},
                                                        {child, WM_NCDESTROY},
                                                        {parent, WM_NCDESTROY}}));
    EXPECT_FALSE(IsWindow(parent));
    EXPECT_FALSE(IsWindow(grandchild));
}

TEST(WindowLifecycle, CloseCommandBecomesWmCloseAndDestroysTheWindow)
{
    const vrtest::OwnedWindow h(makeWindow(WS_OVERLAPPEDWINDOW, 0, 0, 100, 100));
    MessageLog::instance().clear();
    // The whole chain (SC_CLOSE, then WM_CLOSE, then destruction) completes inside this one send.
    SendMessageA(h, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(MessageLog::instance().of(h, {WM_CLOSE, WM_DESTROY, WM_NCDESTROY}),
              (std::vector<UINT>{WM_CLOSE, WM_DESTROY, WM_NCDESTROY}));
}

LRESULT gSubclassCalls = 0;
WNDPROC gPrevious = nullptr;
// Counts only WM_USER + 5 and forwards every message to gPrevious, so the logged procedure still
// records it.
LRESULT subclassProc(HWND h, UINT m, WPARAM w, LPARAM l)
{
    if (m == WM_USER + 5)
        ++gSubclassCalls;
    return CallWindowProcA(gPrevious, h, m, w, l);
}

TEST(WindowLifecycle, WindowLongsHoldWholePointers)
{
    const vrtest::OwnedWindow h(makeWindow(WS_POPUP, 0, 0, 10, 10));
    // A pointer that does not fit 32 bits survives every way of storing it.
    const auto big = static_cast<LONG_PTR>(0x7ABCDEF012345678LL);
    SetWindowLongA(h, GWL_USERDATA, big);
    EXPECT_EQ(GetWindowLongA(h, GWL_USERDATA), big);
    SetWindowLongA(h, 0, big);  // the class has 4 extra bytes: one pointer
    EXPECT_EQ(GetWindowLongPtrA(h, 0), big);
    SetLastError(0);
    // Index 4 lies past the class's 4 extra bytes, so the read gives 0 and sets
    // ERROR_INVALID_INDEX.
    EXPECT_EQ(GetWindowLongA(h, 4), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_INDEX));

    gSubclassCalls = 0;
    // Setting GWL_WNDPROC returns the procedure it replaces, which subclassProc chains to.
    gPrevious = reinterpret_cast<WNDPROC>(SetWindowLongA(h, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(subclassProc)));
    ASSERT_NE(gPrevious, nullptr);
    MessageLog::instance().clear();
    SendMessageA(h, WM_USER + 5, 0, 0);
    EXPECT_EQ(gSubclassCalls, 1);
    EXPECT_EQ(MessageLog::instance().of(h, {WM_USER + 5}).size(), 1u);  // the old procedure still ran
    // The logged procedure is put back before the window is destroyed.
    SetWindowLongA(h, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(gPrevious));
}

TEST(WindowLifecycle, RegisteringAClassTwiceFails)
{
    // Ensures the class is registered before the second attempt.
    vrtest::loggedClass();
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "vrtestlogged";  // names match without regard to case
    EXPECT_EQ(RegisterClassA(&wc), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));
    // An unregistered class name gives no window.
    EXPECT_EQ(CreateWindowExA(0, "NoSuchClass", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
}

TEST(WindowLifecycle, MinimisedWindowLiesFarOffScreenAndRestoresItsPlace)
{
    const vrtest::OwnedWindow h(makeWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 30, 40, 200, 150));
    ShowWindow(h, SW_MINIMIZE);
    EXPECT_TRUE(IsIconic(h));
    RECT r;
    GetWindowRect(h, &r);
    // Minimised, the window is moved far off to the left.
    EXPECT_LT(r.left, -1000);
    ShowWindow(h, SW_SHOWNORMAL);
    EXPECT_FALSE(IsIconic(h));
    GetWindowRect(h, &r);
    // Restoring returns it to its place: left 30, bottom 40 + 150 = 190.
    EXPECT_EQ(r.left, 30);
    EXPECT_EQ(r.bottom, 190);
}

TEST(WindowLifecycle, SetWindowPosChangingHandlerCanForbidResizing)
{
    struct Local {
        static LRESULT proc(HWND h, UINT m, WPARAM w, LPARAM l)
        {
            // Setting SWP_NOSIZE in the WINDOWPOS lets the move through but keeps the old
            // 100-pixel size.
            if (m == WM_WINDOWPOSCHANGING)
                reinterpret_cast<WINDOWPOS*>(l)->flags |= SWP_NOSIZE;
            return DefWindowProcA(h, m, w, l);
        }
    };
    const vrtest::OwnedWindow h(makeWindow(WS_POPUP, 0, 0, 100, 100));
    SetWindowLongA(h, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&Local::proc));
    MoveWindow(h, 5, 6, 300, 300, TRUE);
    RECT r;
    GetWindowRect(h, &r);
    EXPECT_EQ(r.left, 5);
    EXPECT_EQ(r.right - r.left, 100);
}

// Visible regions are what GDI draws into, so clipping is checked there.
long area(const platform::user::RectList& region)
{
    // The sum counts each pixel once only when the rectangles do not overlap.
    long a = 0;
    for (const RECT& r : region)
        a += static_cast<long>(r.right - r.left) * (r.bottom - r.top);
    return a;
}

bool covers(const platform::user::RectList& region, POINT p)
{
    for (const RECT& r : region)
        if (PtInRect(&r, p))
            return true;
    return false;
}

// Parent at x 100..300, y 100..300. low spans x 250..350, clipped to 250..300 for 50 x 100. The
// higher sibling covers x 270..280, y 150..160, so 10 x 10 is removed. The probe points fall in
// the kept part, in the clipped strip and under the sibling.
TEST(WindowRegions, ChildIsClippedByItsParentAndLowerSiblingByHigher)
{
    const vrtest::OwnedWindow parent(makeWindow(WS_POPUP | WS_VISIBLE, 100, 100, 200, 200));
    // Hangs out of the parent by 50 pixels to the right.
    const HWND low = makeWindow(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 150, 0, 100, 100, parent);
    makeWindow(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 170, 50, 10, 10, parent);
    platform::user::RectList lowRegion;
    {
        // The region is copied out while the user lock is held, then measured after it is
        // released.
        platform::user::UserGuard g(platform::user::userLock());
        lowRegion = platform::user::visibleRegion(low, true);
    }
    EXPECT_EQ(area(lowRegion), 50L * 100 - 10L * 10);
    EXPECT_TRUE(covers(lowRegion, POINT{255, 110}));
    EXPECT_FALSE(covers(lowRegion, POINT{305, 110}));   // outside the parent
    EXPECT_FALSE(covers(lowRegion, POINT{275, 155}));   // under the higher sibling
}

TEST(WindowRegions, ClipChildrenKeepsTheParentOffItsChildren)
{
    const vrtest::OwnedWindow parent(makeWindow(WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 100, 100));
    makeWindow(WS_CHILD | WS_VISIBLE, 0, 0, 50, 100, parent);
    platform::user::UserGuard g(platform::user::userLock());
    // The child covers the left half, 50 x 100. With WS_CLIPCHILDREN the parent keeps 5000 pixels;
    // without it, the full 10,000.
    EXPECT_EQ(area(platform::user::visibleRegion(parent, true)), 50L * 100);
    SetWindowLongA(parent, GWL_STYLE, WS_POPUP | WS_VISIBLE);
    EXPECT_EQ(area(platform::user::visibleRegion(parent, true)), 100L * 100);
}

TEST(WindowRegions, HiddenOrCoveredTopLevelWindowHasNothingToShow)
{
    const vrtest::OwnedWindow below(makeWindow(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100));
    const vrtest::OwnedWindow above(makeWindow(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100));
    platform::user::UserGuard g(platform::user::userLock());
    // above, made later, lies on top and covers below entirely. Once above is hidden, below shows
    // fully; once below is hidden, it shows nothing.
    EXPECT_EQ(area(platform::user::visibleRegion(below, true)), 0);
    ShowWindow(above, SW_HIDE);
    EXPECT_EQ(area(platform::user::visibleRegion(below, true)), 100L * 100);
    ShowWindow(below, SW_HIDE);
    EXPECT_EQ(area(platform::user::visibleRegion(below, true)), 0);
}

TEST(WindowMetrics, TaskBarLiesAtTheBottomOfTheScreen)
{
    APPBARDATA d{};
    d.cbSize = sizeof d;
    // The task bar spans down to the screen's bottom edge, starts at x 0, has a positive top, and
    // is not set to auto-hide.
    ASSERT_TRUE(SHAppBarMessage(ABM_GETTASKBARPOS, &d));
    EXPECT_EQ(d.rc.bottom, GetSystemMetrics(SM_CYSCREEN));
    EXPECT_GT(d.rc.top, 0);
    EXPECT_EQ(d.rc.left, 0);
    EXPECT_EQ(SHAppBarMessage(ABM_GETSTATE, &d) & ABS_AUTOHIDE, 0u);
}

} // namespace
