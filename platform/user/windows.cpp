// Creating and destroying windows; window longs, texts and relations.
#include <algorithm>

#include "../kernel/handles.h"
#include "../kernel/msgqueue.h"
#include "../movie/system_classes.h"
#include "caret.h"
#include "input.h"
#include "messaging.h"
#include "placement.h"
#include "session_windows.h"
#include "state.h"
#include "timers.h"

using namespace platform::user;

namespace {

// Reported when WS_CHILD is asked for without a parent.
#define ERROR_TLW_WITH_WSCHILD 1406L

// Bytes become 4-byte slots, rounded up: 6 bytes give 2 slots, and 0 or fewer give none. Window
// longs address a slot as index / 4.
std::size_t slots(int bytes) { return bytes > 0 ? (static_cast<std::size_t>(bytes) + 3) / 4 : 0; }

// Client width goes in the low word and height in the high word.
LPARAM sizeParam(const RECT& client) { return MAKELPARAM(width(client), height(client)); }

// Where a new window goes among its siblings: on top of them, but below the
// topmost ones unless it is topmost itself.
void insertOnTop(std::vector<HWND>& siblings, HWND hwnd, bool topmost)
{
    // The list runs bottom to top, and this steps down past the topmost siblings at the top: [A, B
    // topmost, C topmost] plus a plain window gives [A, new, B, C]. A sibling no longer found
    // stops the walk.
    auto pos = siblings.end();
    if (!topmost) {
        while (pos != siblings.begin()) {
            const WindowPtr s = find(*(pos - 1));
            if (!s || !(s->exStyle & WS_EX_TOPMOST))
                break;
            --pos;
        }
    }
    siblings.insert(pos, hwnd);
}

// The window's children as they are now: the destroy walks send messages
// between steps, which may change the list.
std::vector<HWND> childrenOf(HWND hwnd)
{
    UserGuard guard(userLock());
    const WindowPtr w = find(hwnd);
    return w ? w->children : std::vector<HWND>{};
}

// Parent before children; the children are read after the parent's WM_DESTROY returns, so ones its
// handler made or destroyed are followed.
void sendDestroyTree(HWND hwnd)
{
    SendMessageA(hwnd, WM_DESTROY, 0, 0);
    for (HWND c : childrenOf(hwnd))
        sendDestroyTree(c);
}

void freeTree(HWND hwnd)
{
    // Children go first. Timers and caret go after WM_NCDESTROY, and a window its handler already
    // removed is left alone.
    for (HWND c : childrenOf(hwnd))
        freeTree(c);
    SendMessageA(hwnd, WM_NCDESTROY, 0, 0);
    killWindowTimers(hwnd);
    destroyCaretOf(hwnd);
    UserGuard guard(userLock());
    const WindowPtr w = find(hwnd);
    if (!w)
        return;
    auto& sibs = siblingsOf(*w);
    sibs.erase(std::remove(sibs.begin(), sibs.end(), hwnd), sibs.end());
    // The class's window count and the sibling entry are dropped under the same lock as the window
    // itself.
    w->cls->windows--;
    removeWindow(hwnd);
}

// Called with the lock held. Marks the whole subtree, so DestroyWindow on any of these windows
// returns TRUE at once and findOwnWindow skips them.
void markDestroying(const WindowPtr& w)
{
    w->destroying = true;
    for (HWND c : w->children)
        if (const WindowPtr cw = find(c))
            markDestroying(cw);
}

} // namespace

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int cx, int cy,
                     HWND parent, HMENU menu, HINSTANCE instance, LPVOID param)
{
    auto cls = findClass(className);
    if (!cls) {
        // The system's own classes are registered when first asked for.
        platform::movie::registerSystemClasses();
        cls = findClass(className);
    }
    if (!cls) {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return nullptr;
    }
    const bool child = (style & WS_CHILD) != 0;
    // The desktop as parent means none.
    if (parent == HWND_DESKTOP || parent == desktopHandle())
        parent = nullptr;
    if (child && !find(parent)) {
        // No parent given gives ERROR_TLW_WITH_WSCHILD; a parent that does not exist gives
        // ERROR_INVALID_WINDOW_HANDLE.
        SetLastError(parent ? ERROR_INVALID_WINDOW_HANDLE : ERROR_TLW_WITH_WSCHILD);
        return nullptr;
    }
    if (!child && parent && !find(parent)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    // Default placement: children at their parent's corner with no size;
    // top-level windows at the screen's corner with three quarters of it.
    if (x == CW_USEDEFAULT) {
        // When x is CW_USEDEFAULT, the y argument is ignored and both become 0.
        x = 0;
        y = 0;
    }
    if (cx == CW_USEDEFAULT) {
        // On a 640x480 screen a top-level window gets 480x360.
        cx = child ? 0 : GetSystemMetrics(SM_CXSCREEN) * 3 / 4;
        cy = child ? 0 : GetSystemMetrics(SM_CYSCREEN) * 3 / 4;
    }
    // Negative sizes become 0.
    cx = std::max(cx, 0);
    cy = std::max(cy, 0);

    {
        // A thread that owns windows has a queue from then on, so messages
        // posted to its windows are never refused.
        std::lock_guard<std::mutex> guard(platform::kernel::kernelLock());
        platform::kernel::currentQueue();
    }
    auto w = std::make_shared<Window>();
    w->handle = newHandle();
    w->cls = cls;
    w->threadId = GetCurrentThreadId();
    w->title = windowName ? windowName : "";
    w->style = style & ~WS_VISIBLE;  // shown at the end, as the system does
    w->exStyle = exStyle;
    w->proc = cls->proc;
    w->instance = instance;
    // For a child the menu argument is its control id; for a top-level window it is the menu
    // handle.
    if (child)
        w->id = static_cast<LONG_PTR>(reinterpret_cast<std::uintptr_t>(menu));
    else
        w->menu = menu;
    w->parent = child ? parent : nullptr;
    // The owner is the top-level window of the parent given, so a child passed as parent never
    // becomes an owner.
    w->owner = child ? nullptr : (parent ? topLevelOf(parent) : nullptr);
    w->rect = RECT{x, y, x + cx, y + cy};
    w->client = RECT{0, 0, cx, cy};
    w->restore = w->rect;
    w->extra.assign(slots(cls->windowExtraBytes), 0);
    {
        UserGuard guard(userLock());
        cls->windows++;
        addWindow(w);
        // The window can be found and sits in sibling order before its first message.
        insertOnTop(siblingsOf(*w), w->handle, (exStyle & WS_EX_TOPMOST) != 0);
    }
    const HWND hwnd = w->handle;

    // Keeps the caller's style, WS_VISIBLE included, together with the defaulted and clamped
    // position and size.
    CREATESTRUCTA cs{param, instance, menu, parent, cy, cx, y, x, static_cast<LONG>(style), windowName, className,
                     exStyle};
    if (!child) {
        serveSessionWindows();
        MINMAXINFO mmi{};
        mmi.ptMaxSize = POINT{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        mmi.ptMaxTrackSize = mmi.ptMaxSize;
        mmi.ptMinTrackSize = POINT{GetSystemMetrics(SM_CXMIN), GetSystemMetrics(SM_CYMIN)};
        SendMessageA(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
    }
    // When WM_NCCREATE refuses, the window is removed with WM_NCDESTROY only, and no WM_DESTROY is
    // sent.
    if (!SendMessageA(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
        freeTree(hwnd);
        return nullptr;
    }
    {
        UserGuard guard(userLock());
        w->created = true;
    }
    recalcClient(hwnd);
    // When WM_CREATE refuses, a full DestroyWindow runs, so WM_DESTROY is sent too.
    if (SendMessageA(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow(hwnd);
        return nullptr;
    }
    // A handler may already have destroyed the window.
    if (!IsWindow(hwnd))
        return nullptr;
    RECT client;
    POINT origin;
    {
        UserGuard guard(userLock());
        client = w->client;
        // Screen position of the client area: rect left 100 and client left 4 give x 104. WM_MOVE
        // keeps 16 bits of each coordinate.
        origin = POINT{w->rect.left + w->client.left, w->rect.top + w->client.top};
    }
    SendMessageA(hwnd, WM_SIZE, SIZE_RESTORED, sizeParam(client));
    SendMessageA(hwnd, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(origin.x), static_cast<WORD>(origin.y)));
    // The low word is WM_CREATE and the high word is the child's id cut to 16 bits.
    if (child && !(exStyle & WS_EX_NOPARENTNOTIFY))
        SendMessageA(parent, WM_PARENTNOTIFY, MAKEWPARAM(WM_CREATE, static_cast<WORD>(w->id)),
                     reinterpret_cast<LPARAM>(hwnd));
    if (!IsWindow(hwnd))
        return nullptr;
    // The window was made hidden. One show runs, chosen by the first of WS_MINIMIZE, WS_MAXIMIZE
    // and WS_VISIBLE that is set.
    if (style & WS_MINIMIZE)
        ShowWindow(hwnd, SW_SHOWMINIMIZED);
    else if (style & WS_MAXIMIZE)
        ShowWindow(hwnd, SW_SHOWMAXIMIZED);
    else if (style & WS_VISIBLE)
        ShowWindow(hwnd, SW_SHOW);
    // The show's messages may have destroyed it.
    return IsWindow(hwnd) ? hwnd : nullptr;
}

BOOL DestroyWindow(HWND hwnd)
{
    const WindowPtr w = findOrFail(hwnd);
    if (!w)
        return FALSE;
    // Only the thread that created the window may destroy it.
    if (w->threadId != GetCurrentThreadId()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    {
        UserGuard guard(userLock());
        // A second call, including one from a handler during this destroy, returns TRUE without
        // work.
        if (w->destroying)
            return TRUE;
        markDestroying(w);
    }
    // Windows it owns go first.
    std::vector<HWND> owned;
    {
        UserGuard guard(userLock());
        // Collected under the lock and destroyed after it is released, since each DestroyWindow
        // sends messages; windows already being destroyed are skipped.
        for (const WindowPtr& o : allWindows())
            if (o->owner == hwnd && !o->destroying)
                owned.push_back(o->handle);
    }
    for (HWND o : owned)
        DestroyWindow(o);

    if (w->style & WS_VISIBLE)
        SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    forgetWindow(hwnd);
    // The parent hears of it before the window's own WM_DESTROY.
    if (w->parent && !(w->exStyle & WS_EX_NOPARENTNOTIFY) && IsWindow(w->parent))
        SendMessageA(w->parent, WM_PARENTNOTIFY, MAKEWPARAM(WM_DESTROY, static_cast<WORD>(w->id)),
                     reinterpret_cast<LPARAM>(hwnd));
    // WM_DESTROY from the window down to its children, WM_NCDESTROY from the
    // children up, as the system orders them.
    sendDestroyTree(hwnd);
    freeTree(hwnd);
    return TRUE;
}

// A window being destroyed still counts until freeTree removes it.
BOOL IsWindow(HWND hwnd) { return find(hwnd) ? TRUE : FALSE; }

BOOL IsWindowVisible(HWND hwnd)
{
    UserGuard guard(userLock());
    const WindowPtr w = find(hwnd);
    return w && reallyVisible(*w) ? TRUE : FALSE;
}

BOOL IsIconic(HWND hwnd)
{
    const WindowPtr w = find(hwnd);
    return w && (w->style & WS_MINIMIZE) ? TRUE : FALSE;
}

BOOL IsChild(HWND parent, HWND hwnd)
{
    UserGuard guard(userLock());
    WindowPtr w = find(hwnd);
    // Follows parents, not owners. A window is not its own child, and a top-level window is
    // nobody's child.
    while (w && w->parent) {
        if (w->parent == parent)
            return TRUE;
        w = find(w->parent);
    }
    return FALSE;
}

BOOL EnableWindow(HWND hwnd, BOOL enable)
{
    const WindowPtr w = findOrFail(hwnd);
    if (!w)
        return FALSE;
    bool wasDisabled = false;
    {
        UserGuard guard(userLock());
        wasDisabled = (w->style & WS_DISABLED) != 0;
        if (enable)
            w->style &= ~WS_DISABLED;
        else
            w->style |= WS_DISABLED;
    }
    // WM_ENABLE is sent only on a change. Enabling a disabled window sends it and returns TRUE;
    // enabling it again sends nothing and returns FALSE.
    if (wasDisabled != !enable) {
        if (!enable) {
            // Disabling drops focus from the window or any of its children, and drops its capture.
            if (GetFocus() && (GetFocus() == hwnd || IsChild(hwnd, GetFocus())))
                SetFocus(nullptr);
            if (GetCapture() == hwnd)
                ReleaseCapture();
        }
        SendMessageA(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    }
    return wasDisabled ? TRUE : FALSE;
}

HWND GetParent(HWND hwnd)
{
    UserGuard guard(userLock());
    const WindowPtr w = findOrFail(hwnd);
    if (!w)
        return nullptr;
    // A child's parent, or a popup's owner, as the system answers.
    if (w->style & WS_CHILD)
        return w->parent;
    // A top-level window without WS_POPUP answers null even when owned.
    return (w->style & WS_POPUP) ? w->owner : nullptr;
}

DWORD GetWindowThreadProcessId(HWND hwnd, LPDWORD processId)
{
    const WindowPtr w = findOrFail(hwnd);
    if (!w)
        return 0;
    // Every window here belongs to this process.
    if (processId)
        *processId = GetCurrentProcessId();
    return w->threadId;
}

HWND FindWindowA(LPCSTR className, LPCSTR windowName)
{
    // This process's windows first, then those of the user's other
    // processes (a running copy of the game, the set-up program).
    if (HWND own = findOwnWindow(className, windowName))
        return own;
    return findSessionWindow(className, windowName);
}

namespace platform::user {

HWND findOwnWindow(LPCSTR className, LPCSTR windowName)
{
    UserGuard guard(userLock());
    // An unknown class name matches nothing, while a null class or name matches any.
    const auto cls = className ? findClass(className) : nullptr;
    if (className && !cls)
        return nullptr;
    const auto& tl = topLevels();
    // The scan starts from the end of the top-level list, so the uppermost match wins.
    for (auto it = tl.rbegin(); it != tl.rend(); ++it) {
        const WindowPtr w = find(*it);
        if (!w || w->destroying)
            continue;
        if (cls && w->cls != cls)
            continue;
        if (windowName && w->title != windowName)
            continue;
        return w->handle;
    }
    return nullptr;
}

} // namespace platform::user

int GetWindowTextA(HWND hwnd, LPSTR buffer, int size)
{
    if (!buffer || size <= 0 || !findOrFail(hwnd))
        return 0;
    // Goes through WM_GETTEXT, so the window procedure supplies the text; size goes as wParam.
    return static_cast<int>(SendMessageA(hwnd, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

LONG_PTR GetWindowLongPtrA(HWND hwnd, int index)
{
    UserGuard guard(userLock());
    const WindowPtr w = findOrFail(hwnd);
    if (!w)
        return 0;
    if (index >= 0) {
        // The index is a byte offset into whole slots: with 12 extra bytes, index 8 reads slot 2,
        // while 6 and 12 fail.
        if (index % 4 != 0 || static_cast<std::size_t>(index / 4) >= w->extra.size()) {
            SetLastError(ERROR_INVALID_INDEX);
            return 0;
        }
        return w->extra[static_cast<std::size_t>(index / 4)];
    }
    switch (index) {
    case GWL_WNDPROC:
        return reinterpret_cast<LONG_PTR>(w->proc);
    case GWL_HINSTANCE:
        return reinterpret_cast<LONG_PTR>(w->instance);
    case GWL_HWNDPARENT:
        return reinterpret_cast<LONG_PTR>(w->parent ? w->parent : w->owner);
    case GWL_ID:
        return w->id;
    case GWL_STYLE:
        // The value passes through LONG, so a style with WS_POPUP set reads as negative.
        return static_cast<LONG_PTR>(static_cast<LONG>(w->style));
    case GWL_EXSTYLE:
        return static_cast<LONG_PTR>(static_cast<LONG>(w->exStyle));
    case GWL_USERDATA:
        return w->userData;
    default:
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
}

LONG_PTR SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value)
{
    UserGuard guard(userLock());
    const WindowPtr w = findOrFail(hwnd);
    if (!w)
        return 0;
    // Read first so it can be returned; for a bad index this read already sets
    // ERROR_INVALID_INDEX.
    const LONG_PTR old = GetWindowLongPtrA(hwnd, index);
    if (index >= 0) {
        if (index % 4 != 0 || static_cast<std::size_t>(index / 4) >= w->extra.size()) {
            SetLastError(ERROR_INVALID_INDEX);
            return 0;
        }
        w->extra[static_cast<std::size_t>(index / 4)] = value;
        return old;
    }
    switch (index) {
    case GWL_WNDPROC:
        w->proc = reinterpret_cast<WNDPROC>(value);
        break;
    case GWL_HINSTANCE:
        w->instance = reinterpret_cast<HINSTANCE>(value);
        break;
    case GWL_HWNDPARENT:
        // On a child nothing changes, though the old parent is still returned.
        if (!w->parent)
            w->owner = reinterpret_cast<HWND>(value);
        break;
    case GWL_ID:
        w->id = value;
        break;
    case GWL_STYLE:
        // Stored as is; no message is sent and nothing is redrawn.
        w->style = static_cast<DWORD>(value);
        break;
    case GWL_EXSTYLE:
        w->exStyle = static_cast<DWORD>(value);
        break;
    case GWL_USERDATA:
        w->userData = value;
        break;
    default:
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
    return old;
}

// The 32-bit names share the pointer-sized code.
LONG_PTR GetWindowLongA(HWND hwnd, int index) { return GetWindowLongPtrA(hwnd, index); }
LONG_PTR SetWindowLongA(HWND hwnd, int index, LONG_PTR value) { return SetWindowLongPtrA(hwnd, index, value); }
