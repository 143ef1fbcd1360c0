// Showing, moving and stacking windows; coordinates; metrics.
#include "placement.h"

#include <algorithm>

#include "desktop.h"
#include "input.h"
#include "regions.h"
#include "state.h"

namespace platform::user {

Frame frameOf(DWORD style, DWORD exStyle)
{
    Frame f{0, 0, 0};
    // A thick frame takes precedence over a dialog frame, which takes precedence over a thin
    // border, and a client edge adds on top. WS_OVERLAPPEDWINDOW gives x = y = 4 with a 19-pixel
    // caption; adding WS_EX_CLIENTEDGE gives 6.
    if (style & WS_THICKFRAME) {
        f.x = GetSystemMetrics(SM_CXFRAME);
        f.y = GetSystemMetrics(SM_CYFRAME);
    } else if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME)) {
        f.x = GetSystemMetrics(SM_CXDLGFRAME);
        f.y = GetSystemMetrics(SM_CYDLGFRAME);
    } else if (style & WS_BORDER) {
        f.x = GetSystemMetrics(SM_CXBORDER);
        f.y = GetSystemMetrics(SM_CYBORDER);
    }
    if (exStyle & WS_EX_CLIENTEDGE) {
        f.x += GetSystemMetrics(SM_CXEDGE);
        f.y += GetSystemMetrics(SM_CYEDGE);
    }
    // WS_CAPTION is two bits, so both must be set for a caption to count.
    if ((style & WS_CAPTION) == WS_CAPTION)
        f.caption = GetSystemMetrics(SM_CYCAPTION);
    return f;
}

// The window rectangle is read under the lock and WM_NCCALCSIZE is sent without it. The answer is
// then clamped into the window rectangle and stored relative to the window's top-left corner.
void recalcClient(HWND hwnd)
{
    RECT r;
    {
        UserGuard guard(userLock());
        const WindowPtr w = find(hwnd);
        if (!w)
            return;
        r = w->rect;
    }
    NCCALCSIZE_PARAMS params{};
    params.rgrc[0] = r;
    SendMessageA(hwnd, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&params.rgrc[0]));
    UserGuard guard(userLock());
    // The window is looked up again after the send, because its procedure may have destroyed it.
    const WindowPtr w = find(hwnd);
    if (!w)
        return;
    RECT c = params.rgrc[0];
    // Right never ends up left of left, and bottom never above top, so the client area is never
    // negative. Window {100,100,300,200} with answer {104,123,296,196} stores client
    // {4,23,196,96}.
    c.left = std::clamp(c.left, w->rect.left, w->rect.right);
    c.right = std::clamp(c.right, c.left, w->rect.right);
    c.top = std::clamp(c.top, w->rect.top, w->rect.bottom);
    c.bottom = std::clamp(c.bottom, c.top, w->rect.bottom);
    w->client = RECT{c.left - w->rect.left, c.top - w->rect.top, c.right - w->rect.left, c.bottom - w->rect.top};
}

} // namespace platform::user

using namespace platform::user;

namespace {

// Moves hwnd within its siblings: after == HWND_TOP/HWND_BOTTOM/... or the
// window it goes below.
void restack(const WindowPtr& w, HWND after)
{
    // The window is taken out of its siblings first, then inserted at its new place. The back of
    // the vector is the top.
    auto& sibs = siblingsOf(*w);
    sibs.erase(std::remove(sibs.begin(), sibs.end(), w->handle), sibs.end());
    if (after == HWND_TOPMOST)
        w->exStyle |= WS_EX_TOPMOST;
    else if (after == HWND_NOTOPMOST)
        w->exStyle &= ~WS_EX_TOPMOST;
    if (after == HWND_BOTTOM) {
        sibs.insert(sibs.begin(), w->handle);
        return;
    }
    if (after == HWND_TOP || after == HWND_TOPMOST || after == HWND_NOTOPMOST) {
        auto pos = sibs.end();
        // A window that is not topmost goes below the run of topmost siblings at the back. With
        // siblings [A, T1, T2], where T1 and T2 are topmost, it goes between A and T1.
        if (!(w->exStyle & WS_EX_TOPMOST)) {
            while (pos != sibs.begin()) {
                const WindowPtr s = find(*(pos - 1));
                if (!s || !(s->exStyle & WS_EX_TOPMOST))
                    break;
                --pos;
            }
        }
        sibs.insert(pos, w->handle);
        return;
    }
    const auto it = std::find(sibs.begin(), sibs.end(), after);
    // Inserting at after's position places the window just below after. An after that is not a
    // sibling puts it at the very top, even above topmost siblings.
    sibs.insert(it == sibs.end() ? sibs.end() : it, w->handle);
}

// GetWindowRect and GetClientRect: the whole screen for the desktop, else
// `of` the window.
template <class Of>
BOOL rectOf(HWND hwnd, LPRECT rect, Of of)
{
    if (!rect)
        return FALSE;
    // The desktop gives the screen size from the system metrics, without taking userLock.
    if (hwnd == desktopHandle()) {
        *rect = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        return TRUE;
    }
    UserGuard guard(userLock());
    const WindowPtr w = findOrFail(hwnd);
    if (!w)
        return FALSE;
    *rect = of(*w);
    return TRUE;
}

// ClientToScreen (direction 1) and ScreenToClient (direction -1).
BOOL moveByClientOrigin(HWND hwnd, LPPOINT point, int direction)
{
    UserGuard guard(userLock());
    const WindowPtr w = findOrFail(hwnd);
    if (!w || !point)
        return FALSE;
    const POINT o = clientOrigin(*w);
    // A window whose client origin is (110,130) turns client point (5,5) into screen (115,135),
    // and back again with direction -1.
    point->x += direction * o.x;
    point->y += direction * o.y;
    return TRUE;
}

RECT screenRectOf(HWND hwnd)
{
    UserGuard guard(userLock());
    const WindowPtr w = find(hwnd);
    // A window that is not really visible gives an empty rectangle, so exposing it repaints
    // nothing.
    return w && reallyVisible(*w) ? screenWindowRect(*w) : RECT{0, 0, 0, 0};
}

} // namespace

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    const WindowPtr w = findOrFail(hwnd);
    if (!w)
        return FALSE;
    WINDOWPOS wp{hwnd, insertAfter, x, y, cx, cy, flags};
    {
        UserGuard guard(userLock());
        // SWP_NOMOVE and SWP_NOSIZE are filled in before WM_WINDOWPOSCHANGING, so the procedure
        // sees the actual values. They are applied again afterwards because the procedure may
        // change the flags.
        if (flags & SWP_NOMOVE) {
            wp.x = w->rect.left;
            wp.y = w->rect.top;
        }
        if (flags & SWP_NOSIZE) {
            wp.cx = width(w->rect);
            wp.cy = height(w->rect);
        }
    }
    if (!(flags & SWP_NOSENDCHANGING))
        SendMessageA(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&wp));
    // The procedure of WM_WINDOWPOSCHANGING may have destroyed the window.
    if (!IsWindow(hwnd))
        return FALSE;
    const RECT before = screenRectOf(hwnd);
    bool moved = false;
    bool sized = false;
    bool stacked = false;
    bool shown = false;
    bool hidden = false;
    {
        UserGuard guard(userLock());
        if (wp.flags & SWP_NOMOVE) {
            wp.x = w->rect.left;
            wp.y = w->rect.top;
        }
        if (wp.flags & SWP_NOSIZE) {
            wp.cx = width(w->rect);
            wp.cy = height(w->rect);
        }
        // Negative sizes become 0.
        wp.cx = std::max(wp.cx, 0);
        wp.cy = std::max(wp.cy, 0);
        moved = wp.x != w->rect.left || wp.y != w->rect.top;
        sized = wp.cx != width(w->rect) || wp.cy != height(w->rect);
        w->rect = RECT{wp.x, wp.y, wp.x + wp.cx, wp.y + wp.cy};
        if (!(wp.flags & SWP_NOZORDER)) {
            restack(w, wp.hwndInsertAfter);
            stacked = true;
        }
        if ((wp.flags & SWP_SHOWWINDOW) && !(w->style & WS_VISIBLE)) {
            w->style |= WS_VISIBLE;
            shown = true;
        }
        if ((wp.flags & SWP_HIDEWINDOW) && (w->style & WS_VISIBLE)) {
            w->style &= ~WS_VISIBLE;
            hidden = true;
        }
    }
    if (sized || (wp.flags & SWP_FRAMECHANGED))
        recalcClient(hwnd);
    const RECT after = screenRectOf(hwnd);
    if (!(wp.flags & SWP_NOREDRAW) && (moved || sized || stacked || shown || hidden || (wp.flags & SWP_FRAMECHANGED))) {
        // Both the old and the new screen areas are exposed, so what was under the window and the
        // window at its new place are both repainted.
        exposeScreenArea(before);
        exposeScreenArea(after);
    }
    // WM_WINDOWPOSCHANGED reports SWP_NOMOVE or SWP_NOSIZE whenever nothing changed, even if the
    // caller did not ask for it.
    if (!moved)
        wp.flags |= SWP_NOMOVE;
    if (!sized)
        wp.flags |= SWP_NOSIZE;
    SendMessageA(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&wp));
    if (hidden && GetActiveWindow() == hwnd)
        activate(nullptr, false);
    // Activation checks the caller's original flags, not flags changed during
    // WM_WINDOWPOSCHANGING. Child windows are never activated here.
    if (!(flags & SWP_NOACTIVATE) && !(w->style & WS_CHILD) && IsWindowVisible(hwnd))
        activate(hwnd, false);
    return TRUE;
}

// The result is the visibility before the call: TRUE only for a window that was already visible.
BOOL ShowWindow(HWND hwnd, int command)
{
    WindowPtr w;
    DWORD style = 0;
    HWND parent = nullptr;
    {
        UserGuard guard(userLock());
        w = findOrFail(hwnd);
        if (!w)
            return FALSE;
        style = w->style;
        parent = w->parent;
    }
    const bool wasVisible = (style & WS_VISIBLE) != 0;
    const bool child = (style & WS_CHILD) != 0;
    const UINT keep = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER;
    UINT activation = child ? SWP_NOACTIVATE : 0;
    switch (command) {
    case SW_HIDE:
        if (!wasVisible)
            return FALSE;
        SendMessageA(hwnd, WM_SHOWWINDOW, FALSE, 0);
        SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, keep | SWP_HIDEWINDOW | SWP_NOACTIVATE);
        // Focus on the hidden window or any of its descendants moves to the parent for a child,
        // and to no window for a top-level one.
        if (GetFocus() && (GetFocus() == hwnd || IsChild(hwnd, GetFocus())))
            SetFocus(child ? parent : nullptr);
        return TRUE;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE: {
        if (!wasVisible)
            SendMessageA(hwnd, WM_SHOWWINDOW, TRUE, 0);
        RECT target;
        {
            UserGuard guard(userLock());
            if (!(w->style & WS_MINIMIZE)) {
                // The restore rectangle is saved only when leaving the normal state, so minimising
                // a maximised window keeps its normal rectangle.
                if (!(w->style & WS_MAXIMIZE))
                    w->restore = w->rect;
                w->style |= WS_MINIMIZE;
                w->style &= ~WS_MAXIMIZE;
            }
            // Where the system parks minimised windows, off the screen.
            target = RECT{-32000, -32000, -32000 + 160, -32000 + GetSystemMetrics(SM_CYCAPTION) + 8};
        }
        SetWindowPos(hwnd, nullptr, target.left, target.top, width(target), height(target),
                     SWP_NOZORDER | SWP_SHOWWINDOW | SWP_NOACTIVATE);
        if (command == SW_MINIMIZE && GetActiveWindow() == hwnd)
            activate(nullptr, false);
        return wasVisible ? TRUE : FALSE;
    }
    case SW_SHOWMAXIMIZED: {
        if (!wasVisible)
            SendMessageA(hwnd, WM_SHOWWINDOW, TRUE, 0);
        Frame f{};
        {
            UserGuard guard(userLock());
            if (!(w->style & (WS_MINIMIZE | WS_MAXIMIZE)))
                w->restore = w->rect;
            w->style |= WS_MAXIMIZE;
            w->style &= ~WS_MINIMIZE;
            f = frameOf(w->style, w->exStyle);
        }
        // The frame is pushed just off the screen. A thick frame of 4 on a 1024-wide screen gives
        // x = -4 and width 1032.
        SetWindowPos(hwnd, nullptr, -f.x, -f.y, GetSystemMetrics(SM_CXSCREEN) + 2 * f.x,
                     GetSystemMetrics(SM_CYSCREEN) + 2 * f.y, SWP_NOZORDER | SWP_SHOWWINDOW | activation);
        return wasVisible ? TRUE : FALSE;
    }
    case SW_SHOWNORMAL:
    case SW_RESTORE:
    case SW_SHOWDEFAULT:
        // The saved restore rectangle is used. A window that is neither minimised nor maximised
        // falls through to a plain show.
        if (style & (WS_MINIMIZE | WS_MAXIMIZE)) {
            if (!wasVisible)
                SendMessageA(hwnd, WM_SHOWWINDOW, TRUE, 0);
            RECT r;
            {
                UserGuard guard(userLock());
                w->style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
                r = w->restore;
            }
            SetWindowPos(hwnd, nullptr, r.left, r.top, width(r), height(r),
                         SWP_NOZORDER | SWP_SHOWWINDOW | activation);
            return wasVisible ? TRUE : FALSE;
        }
        break;
    case SW_SHOWNOACTIVATE:
    case SW_SHOWNA:
        activation = SWP_NOACTIVATE;
        break;
    default:
        break;
    }
    if (!wasVisible) {
        SendMessageA(hwnd, WM_SHOWWINDOW, TRUE, 0);
        SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, keep | SWP_SHOWWINDOW | activation);
    } else if (!activation) {
        activate(topLevelOf(hwnd), false);
    }
    return wasVisible ? TRUE : FALSE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint)
{
    return SetWindowPos(hwnd, nullptr, x, y, width, height,
                        SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0u : SWP_NOREDRAW));
}

BOOL GetWindowRect(HWND hwnd, LPRECT rect)
{
    return rectOf(hwnd, rect, [](const auto& w) { return screenWindowRect(w); });
}

BOOL GetClientRect(HWND hwnd, LPRECT rect)
{
    return rectOf(hwnd, rect, [](const auto& w) { return RECT{0, 0, width(w.client), height(w.client)}; });
}

BOOL ClientToScreen(HWND hwnd, LPPOINT point)
{
    return moveByClientOrigin(hwnd, point, 1);
}

BOOL ScreenToClient(HWND hwnd, LPPOINT point)
{
    return moveByClientOrigin(hwnd, point, -1);
}

int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count)
{
    UserGuard guard(userLock());
    POINT a{0, 0};
    POINT b{0, 0};
    // A null or desktop handle counts as the screen origin.
    if (from && from != desktopHandle()) {
        const WindowPtr w = findOrFail(from);
        if (!w)
            return 0;
        a = clientOrigin(*w);
    }
    if (to && to != desktopHandle()) {
        const WindowPtr w = findOrFail(to);
        if (!w)
            return 0;
        b = clientOrigin(*w);
    }
    const int dx = a.x - b.x;
    const int dy = a.y - b.y;
    for (UINT i = 0; points && i < count; ++i) {
        points[i].x += dx;
        points[i].y += dy;
    }
    // The offset is packed with dx in the low word and dy in the high word. From client origin
    // (110,130) to (10,30), dx and dy are both 100.
    return MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy));
}

BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD exStyle)
{
    if (!rect)
        return FALSE;
    const Frame f = frameOf(style, exStyle);
    rect->left -= f.x;
    rect->right += f.x;
    // The caption and menu bar grow only the top. Client {0,0,640,480} with WS_OVERLAPPEDWINDOW
    // and a menu becomes {-4,-42,644,484}.
    rect->top -= f.y + f.caption + (menu ? GetSystemMetrics(SM_CYMENU) : 0);
    rect->bottom += f.y;
    return TRUE;
}

BOOL AdjustWindowRect(LPRECT rect, DWORD style, BOOL menu) { return AdjustWindowRectEx(rect, style, menu, 0); }
