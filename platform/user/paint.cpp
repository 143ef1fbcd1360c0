// Update regions and painting. The update region of a window is one
// bounding rectangle in client coordinates.
#include <algorithm>

#include "caret.h"
#include "messaging.h"
#include "regions.h"
#include "state.h"
#include "../gdi/window_dc.h"
#include "window_geometry.h"

using namespace platform::user;

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase)
{
    if (!hwnd) {
        // Every window, as the system does for a null window.
        for (const WindowPtr& w : allWindows())
            InvalidateRect(w->handle, nullptr, erase);
        return TRUE;
    }
    DWORD thread = 0;
    {
        UserGuard guard(userLock());
        const WindowPtr w = findOrFail(hwnd);
        if (!w)
            return FALSE;
        const RECT client{0, 0, width(w->client), height(w->client)};
        const RECT r = intersection(rect ? *rect : client, client);
        // A rectangle wholly outside the client area leaves the window as it was, but the call
        // still succeeds.
        if (rectEmpty(r))
            return TRUE;
        // The new area merges with the old one into one bounding rectangle: {0,0,10,10} and
        // {20,20,30,30} give {0,0,30,30}.
        w->update = w->dirty ? boundingUnion(w->update, r) : r;
        w->dirty = true;
        // Once requested, erase stays set until BeginPaint or a full ValidateRect clears it.
        w->erase = w->erase || erase;
        thread = w->threadId;
    }
    // The owner thread is announced only after userLock is released.
    announce(thread, Work::Paint);
    return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* rect)
{
    UserGuard guard(userLock());
    const WindowPtr w = findOrFail(hwnd);
    if (!w)
        return FALSE;
    if (!w->dirty)
        return TRUE;
    if (!rect) {
        w->dirty = false;
        w->erase = false;
        return TRUE;
    }
    const RECT& u = w->update;
    if (rect->left <= u.left && rect->top <= u.top && rect->right >= u.right && rect->bottom >= u.bottom) {
        w->dirty = false;
        w->erase = false;
        return TRUE;
    }
    // A band across the whole width or height of the rectangle can be taken off.
    RECT n = u;
    // Only a rect that spans the update's full width or full height can shrink it. Update
    // {0,0,100,100} with rect {0,0,100,40} becomes {0,40,100,100}. Any other partial overlap
    // leaves the update unchanged.
    if (rect->left <= u.left && rect->right >= u.right) {
        if (rect->top <= u.top && rect->bottom > u.top)
            n.top = std::min(rect->bottom, u.bottom);
        else if (rect->bottom >= u.bottom && rect->top < u.bottom)
            n.bottom = std::max(rect->top, u.top);
    } else if (rect->top <= u.top && rect->bottom >= u.bottom) {
        if (rect->left <= u.left && rect->right > u.left)
            n.left = std::min(rect->right, u.right);
        else if (rect->right >= u.right && rect->left < u.right)
            n.right = std::max(rect->left, u.left);
    }
    w->update = n;
    w->dirty = !rectEmpty(n);
    return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, LPRECT rect, BOOL)
{
    UserGuard guard(userLock());
    const WindowPtr w = findOrFail(hwnd);
    if (!w)
        return FALSE;
    if (rect)
        *rect = w->dirty ? w->update : RECT{0, 0, 0, 0};
    return w->dirty ? TRUE : FALSE;
}

BOOL UpdateWindow(HWND hwnd)
{
    bool needed = false;
    {
        UserGuard guard(userLock());
        const WindowPtr w = findOrFail(hwnd);
        if (!w)
            return FALSE;
        // WM_PAINT goes out only for a dirty, really visible window. It is sent synchronously,
        // past the posted queue.
        needed = w->dirty && reallyVisible(*w);
    }
    if (needed)
        SendMessageA(hwnd, WM_PAINT, 0, 0);
    return TRUE;
}

HDC BeginPaint(HWND hwnd, LPPAINTSTRUCT paint)
{
    if (!paint)
        return nullptr;
    bool erase = false;
    RECT r{0, 0, 0, 0};
    {
        UserGuard guard(userLock());
        const WindowPtr w = findOrFail(hwnd);
        if (!w)
            return nullptr;
        if (w->dirty)
            r = w->update;
        erase = w->dirty && w->erase;
        // The whole update region is validated before the procedure draws, so an InvalidateRect
        // made while painting marks the window dirty again.
        w->dirty = false;
        w->erase = false;
        w->inPaint = true;
        w->paintClip = r;
    }
    hideCaretForPaint(hwnd);
    *paint = PAINTSTRUCT{};
    paint->rcPaint = r;
    paint->hdc = platform::gdi::makeWindowDC(hwnd, true);
    if (erase)
        paint->fErase = SendMessageA(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(paint->hdc), 0) ? FALSE : TRUE;
    return paint->hdc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint)
{
    // The DC is released before the caret is shown again.
    if (paint && paint->hdc)
        platform::gdi::releaseWindowDC(paint->hdc);
    RECT changed{0, 0, 0, 0};
    {
        UserGuard guard(userLock());
        const WindowPtr w = find(hwnd);
        if (w) {
            w->inPaint = false;
            if (paint) {
                changed = paint->rcPaint;
                const POINT o = clientOrigin(*w);
                // The painted rectangle moves from client to screen coordinates by the client
                // origin before desktopChanged gets it. An empty rectangle is not reported.
                OffsetRect(&changed, o.x, o.y);
            }
        }
    }
    showCaretAfterPaint(hwnd);
    if (!rectEmpty(changed))
        desktopChanged(changed);
    return TRUE;
}
