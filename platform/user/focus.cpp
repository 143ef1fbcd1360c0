// Focus, activation and capture. There is one of each for the whole
// desktop (not one per thread): the game's windows on several threads act
// as one application. Notifications to windows of other threads are queued
// without waiting for their answer, so activation never blocks a thread on
// another one.
#include <algorithm>

#include "input.h"
#include "messaging.h"
#include "session_windows.h"
#include "state.h"

namespace platform::user {

namespace {

// One window of each kind for the whole desktop; null means none. All three start null.
struct Focus {
    HWND focus = nullptr;
    HWND active = nullptr;
    HWND capture = nullptr;
};

// Guarded by userLock().
Focus& state()
{
    static auto* f = new Focus;
    return *f;
}

// Unknown windows give 0, which activate treats as "no thread", so WM_ACTIVATEAPP is skipped for
// that side. It calls find without locking.
DWORD threadOf(HWND hwnd)
{
    const WindowPtr w = find(hwnd);
    return w ? w->threadId : 0;
}

std::vector<HWND> topLevelsOfThread(DWORD thread)
{
    UserGuard guard(userLock());
    std::vector<HWND> out;
    for (HWND h : topLevels()) {
        const WindowPtr w = find(h);
        // Windows being destroyed are left out, so they get no WM_ACTIVATEAPP.
        if (w && w->threadId == thread && !w->destroying)
            out.push_back(h);
    }
    return out;
}

// The topmost visible top-level window other than `skip`.
HWND nextActivatable(HWND skip)
{
    UserGuard guard(userLock());
    const auto& tl = topLevels();
    // Scans from the end of topLevels, treating the last entry as topmost; destroying, hidden and
    // disabled windows are passed over.
    for (auto it = tl.rbegin(); it != tl.rend(); ++it) {
        const WindowPtr w = find(*it);
        if (w && *it != skip && !w->destroying && (w->style & WS_VISIBLE) && !(w->style & WS_DISABLED))
            return *it;
    }
    return nullptr;
}

// Walks the parent chain starting at hwnd itself, so a window counts as within itself.
bool isWithin(HWND hwnd, HWND ancestor)
{
    UserGuard guard(userLock());
    for (WindowPtr w = find(hwnd); w; w = find(w->parent))
        if (w->handle == ancestor)
            return true;
    return false;
}

} // namespace

// The new active window is recorded under the lock, and every notification is queued after the
// lock is released. A null `top` picks the topmost activatable window other than the old one. If
// the result equals the old window, it returns with no messages. The order is: the old window
// deactivates, then WM_ACTIVATEAPP goes to both threads' windows if the threads differ, and
// finally the new window is raised and activated.
void activate(HWND top, bool byMouse)
{
    HWND old = nullptr;
    {
        UserGuard guard(userLock());
        old = state().active;
        if (!top)
            top = nextActivatable(old);
        if (top == old)
            return;
        state().active = top;
    }
    const DWORD oldThread = old ? threadOf(old) : 0;
    const DWORD newThread = top ? threadOf(top) : 0;
    // The old window may already be gone, since forgetWindow calls activate when the active window
    // leaves.
    if (old && IsWindow(old)) {
        sendNotify(old, WM_NCACTIVATE, FALSE, 0);
        // The high word of wParam is 1 when the window is minimised; lParam names the window
        // taking over.
        sendNotify(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, IsIconic(old) ? 1 : 0), reinterpret_cast<LPARAM>(top));
    }
    if (oldThread != newThread) {
        if (oldThread)
            for (HWND h : topLevelsOfThread(oldThread))
                sendNotify(h, WM_ACTIVATEAPP, FALSE, static_cast<LPARAM>(newThread));
        if (newThread)
            for (HWND h : topLevelsOfThread(newThread))
                sendNotify(h, WM_ACTIVATEAPP, TRUE, static_cast<LPARAM>(oldThread));
    }
    if (top) {
        // Only raises the window in z-order; the activation state was already set above.
        SetWindowPos(top, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        sendNotify(top, WM_NCACTIVATE, TRUE, 0);
        sendNotify(top, WM_ACTIVATE, MAKEWPARAM(byMouse ? WA_CLICKACTIVE : WA_ACTIVE, IsIconic(top) ? 1 : 0),
                   reinterpret_cast<LPARAM>(old));
    }
}

// The three handles are read in one locked snapshot and acted on after unlocking. Capture or focus
// anywhere inside the departing window's subtree is dropped; focus moves to its parent, or to none
// when there is no parent. Activation moves only when the window itself was active.
void forgetWindow(HWND hwnd)
{
    HWND focus = nullptr;
    HWND capture = nullptr;
    HWND active = nullptr;
    HWND parent = nullptr;
    {
        UserGuard guard(userLock());
        focus = state().focus;
        capture = state().capture;
        active = state().active;
        const WindowPtr w = find(hwnd);
        parent = w ? w->parent : nullptr;
    }
    if (capture && isWithin(capture, hwnd))
        ReleaseCapture();
    if (focus && isWithin(focus, hwnd))
        SetFocus(parent);
    if (active == hwnd)
        activate(nullptr, false);
}

} // namespace platform::user

using namespace platform::user;

// An unknown non-null window returns null and leaves the capture unchanged; null clears the
// capture without a lookup. The previous holder is notified only when it differs from the new one.
HWND SetCapture(HWND hwnd)
{
    HWND old = nullptr;
    {
        UserGuard guard(userLock());
        if (hwnd && !find(hwnd))
            return nullptr;
        old = state().capture;
        state().capture = hwnd;
    }
    if (old && old != hwnd)
        sendNotify(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
    return old;
}

// Always returns TRUE; WM_CAPTURECHANGED goes out only when some window held the capture.
BOOL ReleaseCapture()
{
    HWND old = nullptr;
    {
        UserGuard guard(userLock());
        old = state().capture;
        state().capture = nullptr;
    }
    if (old)
        sendNotify(old, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND GetCapture()
{
    UserGuard guard(userLock());
    return state().capture;
}

// A disabled or unknown window returns null and changes nothing. Otherwise its top-level window is
// activated first if it is not active. Focusing the window that already has focus returns it
// without focus messages. Null clears focus and sends only WM_KILLFOCUS.
HWND SetFocus(HWND hwnd)
{
    if (hwnd) {
        const WindowPtr w = findOrFail(hwnd);
        if (!w || (w->style & WS_DISABLED))
            return nullptr;
        const HWND top = topLevelOf(hwnd);
        if (top != GetActiveWindow())
            activate(top, false);
    }
    HWND old = nullptr;
    {
        UserGuard guard(userLock());
        old = state().focus;
        if (old == hwnd)
            return old;
        state().focus = hwnd;
    }
    if (old && IsWindow(old))
        sendNotify(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
    if (hwnd)
        sendNotify(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    return old;
}

HWND GetFocus()
{
    UserGuard guard(userLock());
    return state().focus;
}

HWND SetActiveWindow(HWND hwnd)
{
    // The previous active window is read before any change, so that is what gets returned.
    const HWND old = GetActiveWindow();
    if (hwnd && !findOrFail(hwnd))
        return nullptr;
    activate(topLevelOf(hwnd), false);
    return old;
}

HWND GetActiveWindow()
{
    UserGuard guard(userLock());
    return state().active;
}

// Session windows are raised by their own path; any other known window activates its top-level
// window, like SetActiveWindow.
BOOL SetForegroundWindow(HWND hwnd)
{
    if (isSessionWindow(hwnd))
        return raiseSessionWindow(hwnd) ? TRUE : FALSE;
    if (!findOrFail(hwnd))
        return FALSE;
    activate(topLevelOf(hwnd), false);
    return TRUE;
}

// Foreground and active are the same single window here.
HWND GetForegroundWindow() { return GetActiveWindow(); }
