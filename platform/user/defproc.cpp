// DefWindowProcA: what a window does with a message it leaves to the system.
#include <cstring>

#include "cursors.h"
#include "desktop.h"
#include "input.h"
#include "keymap.h"
#include "messaging.h"
#include "placement.h"
#include "platform/text.h"
#include "state.h"
#include "platform/gdi.h"

using namespace platform::user;

namespace {

// The classic colours of the system colour indexes a class brush may name.
std::uint32_t systemColour(int index)
{
    switch (index) {
    case COLOR_WINDOW:
        return 0xFFFFFF;
    case COLOR_BACKGROUND:
        return 0x008080;
    case COLOR_ACTIVECAPTION:
        return 0x000080;
    case COLOR_INACTIVECAPTION:
        return 0x808080;
    case COLOR_WINDOWTEXT:
    case COLOR_MENUTEXT:
    case COLOR_WINDOWFRAME:
        return 0x000000;
    default:
        // Any index not listed gets 0xC0C0C0.
        return 0xC0C0C0;
    }
}

LRESULT eraseBackground(HWND hwnd, HDC dc)
{
    HBRUSH brush = nullptr;
    RECT r{};
    {
        // The window's data is copied under userLock, and the lock is released before any drawing
        // call.
        UserGuard guard(userLock());
        const WindowPtr w = find(hwnd);
        if (!w)
            return 0;
        brush = w->cls->background;
        // Inside a paint only the paint clip is erased; otherwise the whole client area is erased
        // from its origin.
        r = w->inPaint ? w->paintClip : RECT{0, 0, width(w->client), height(w->client)};
    }
    if (!brush)
        return 0;
    const auto value = reinterpret_cast<std::uintptr_t>(brush);
    // A class brush of COLOR_x + 1 is an index, not a handle: COLOR_WINDOW + 1, which is 6, fills
    // with systemColour(5).
    if (value <= 31) {  // COLOR_x + 1
        fillClient(hwnd, r, systemColour(static_cast<int>(value) - 1));
        return 1;
    }
    // A real brush needs the DC from wParam; without one nothing is erased and 0 is returned.
    if (dc) {
        FillRect(dc, &r, brush);
        return 1;
    }
    return 0;
}

// The system's move loop: the window follows the pointer until the left
// button is released.
void moveLoop(HWND hwnd)
{
    // Runs only while the left button is down, by either the async or the queued key state.
    if (!(GetAsyncKeyState(VK_LBUTTON) & 0x8000) && !(GetKeyState(VK_LBUTTON) & 0x8000))
        return;
    POINT start;
    GetCursorPos(&start);
    RECT wr;
    GetWindowRect(hwnd, &wr);
    // A child window is placed in its parent's client coordinates, so the starting rectangle is
    // moved into them.
    const HWND parent = (GetWindowLongA(hwnd, GWL_STYLE) & WS_CHILD) ? GetParent(hwnd) : nullptr;
    if (parent) {
        POINT tl{wr.left, wr.top};
        ScreenToClient(parent, &tl);
        OffsetRect(&wr, tl.x - wr.left, tl.y - wr.top);
    }
    SendMessageA(hwnd, WM_ENTERSIZEMOVE, 0, 0);
    SetCapture(hwnd);
    MSG msg;
    // Ends when the window goes, when capture is lost, on WM_QUIT or an error, or on the button
    // release.
    while (IsWindow(hwnd) && GetCapture() == hwnd) {
        const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        if (got <= 0) {
            // A WM_QUIT taken here is posted again so the caller's own message loop still sees it.
            if (got == 0)
                PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (msg.message == WM_MOUSEMOVE || msg.message == WM_LBUTTONUP) {
            POINT now;
            GetCursorPos(&now);
            // The window keeps its offset from the pointer: a pointer moved 10 right and 5 down
            // puts the window at wr.left + 10, wr.top + 5.
            SetWindowPos(hwnd, nullptr, wr.left + now.x - start.x, wr.top + now.y - start.y, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            if (msg.message == WM_LBUTTONUP)
                break;
            continue;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    if (GetCapture() == hwnd)
        ReleaseCapture();
    SendMessageA(hwnd, WM_EXITSIZEMOVE, 0, 0);
}

LRESULT sysCommand(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    // Checked before the 0xFFF0 mask, which would strip its low bits.
    if (wParam == kScMovedByDesktop) {
        // The coordinates are signed 16-bit halves, so 0xFFF6 gives -10.
        const int x = static_cast<short>(LOWORD(lParam));
        const int y = static_cast<short>(HIWORD(lParam));
        SetWindowPos(hwnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    switch (wParam & 0xFFF0) {
    case SC_CLOSE:
        SendMessageA(hwnd, WM_CLOSE, 0, 0);
        return 0;
    case SC_MOVE:
        moveLoop(hwnd);
        return 0;
    case SC_MINIMIZE:
        ShowWindow(hwnd, SW_MINIMIZE);
        return 0;
    case SC_MAXIMIZE:
        ShowWindow(hwnd, SW_SHOWMAXIMIZED);
        return 0;
    case SC_RESTORE:
        ShowWindow(hwnd, SW_RESTORE);
        return 0;
    default:
        return 0;
    }
}

} // namespace

LRESULT DefWindowProcA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    WindowPtr w;
    DWORD style = 0;
    DWORD exStyle = 0;
    HWND parent = nullptr;
    {
        UserGuard guard(userLock());
        w = find(hwnd);
        if (!w)
            return 0;
        style = w->style;
        exStyle = w->exStyle;
        parent = w->parent;
    }
    switch (message) {
    case WM_NCCREATE:
        return TRUE;
    case WM_NCCALCSIZE: {
        // lParam: the window rectangle in the parent's coordinates, made the
        // client rectangle.
        auto* r = reinterpret_cast<RECT*>(lParam);
        if (!r)
            return 0;
        // Example: a frame of 3 by 3 with an 18-pixel caption turns 0,0,100,50 into 3,21,97,47; a
        // rectangle smaller than the frame collapses to zero size instead of inverting.
        const Frame f = frameOf(style, exStyle);
        r->left += f.x;
        r->right -= f.x;
        r->top += f.y + f.caption;
        r->bottom -= f.y;
        if (r->right < r->left)
            r->right = r->left;
        if (r->bottom < r->top)
            r->bottom = r->top;
        return 0;
    }
    case WM_NCHITTEST: {
        const POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        return hitTest(hwnd, p);
    }
    case WM_NCACTIVATE: {
        {
            UserGuard guard(userLock());
            // Written under the lock, then the frame is redrawn with the lock released.
            w->ncActive = wParam != 0;
        }
        drawFrame(hwnd);
        return TRUE;
    }
    case WM_ACTIVATE:
        // A window activated while minimized (nonzero high word) does not take the focus.
        if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam))
            SetFocus(hwnd);
        return 0;
    case WM_MOUSEACTIVATE:
        if (parent) {
            // A nonzero answer from the parent is used as it is; otherwise the window activates.
            const LRESULT r = SendMessageA(parent, WM_MOUSEACTIVATE, wParam, lParam);
            if (r)
                return r;
        }
        return MA_ACTIVATE;
    case WM_SETCURSOR: {
        // A parent may decide for its children first.
        if (parent && SendMessageA(parent, WM_SETCURSOR, wParam, lParam))
            return TRUE;
        // In the client area the class cursor is set when there is one; elsewhere the arrow is set
        // and FALSE is returned.
        if (static_cast<SHORT>(LOWORD(lParam)) == HTCLIENT) {
            if (w->cls->cursor) {
                SetCursor(w->cls->cursor);
                return TRUE;
            }
            return FALSE;
        }
        SetCursor(LoadCursorA(nullptr, IDC_ARROW));
        return FALSE;
    }
    case WM_ERASEBKGND:
        return eraseBackground(hwnd, reinterpret_cast<HDC>(wParam));
    case WM_PAINT: {
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    case WM_SYSCOMMAND:
        return sysCommand(hwnd, wParam, lParam);
    case WM_NCLBUTTONDOWN:
        // A press on the caption starts the move loop through WM_SYSCOMMAND, so a window procedure
        // that handles SC_MOVE itself sees it first.
        if (wParam == HTCAPTION)
            SendMessageA(hwnd, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, lParam);
        else if (wParam == HTCLOSE)
            SendMessageA(hwnd, WM_SYSCOMMAND, SC_CLOSE, lParam);
        return 0;
    case WM_SYSKEYDOWN:
        if (wParam == VK_F1 + 3 && (GetKeyState(VK_MENU) & 0x8000)) {  // Alt+F4
            HWND top = topLevelOf(hwnd);
            SendMessageA(top, WM_SYSCOMMAND, SC_CLOSE, 0);
        }
        return 0;
    case WM_IME_CHAR:
        // A double-byte character reaches a window without its own handling
        // as its two bytes, lead byte first.
        if (IsDBCSLeadByte(static_cast<BYTE>(wParam >> 8))) {
            // Example: wParam 0x8140 has the lead byte 0x81, so WM_CHAR 0x81 and then WM_CHAR 0x40
            // are sent.
            SendMessageA(hwnd, WM_CHAR, (wParam >> 8) & 0xFF, lParam);
            SendMessageA(hwnd, WM_CHAR, wParam & 0xFF, lParam);
        } else {
            SendMessageA(hwnd, WM_CHAR, wParam & 0xFF, lParam);
        }
        return 0;
    case WM_WINDOWPOSCHANGED: {
        const auto* wp = reinterpret_cast<const WINDOWPOS*>(lParam);
        if (!wp)
            return 0;
        RECT client;
        POINT origin;
        {
            UserGuard guard(userLock());
            client = w->client;
            // The client rectangle is relative to the window rectangle, so their sum is the client
            // origin in the parent's coordinates, which WM_MOVE reports.
            origin = POINT{w->rect.left + w->client.left, w->rect.top + w->client.top};
            style = w->style;
        }
        if (!(wp->flags & SWP_NOSIZE) || (wp->flags & SWP_FRAMECHANGED)) {
            // A minimized window reports a zero size with SIZE_MINIMIZED.
            const WPARAM kind = (style & WS_MINIMIZE) ? SIZE_MINIMIZED : (style & WS_MAXIMIZE) ? SIZE_MAXIMIZED : SIZE_RESTORED;
            SendMessageA(hwnd, WM_SIZE, kind,
                         kind == SIZE_MINIMIZED ? 0 : MAKELPARAM(width(client), height(client)));
        }
        if (!(wp->flags & SWP_NOMOVE))
            SendMessageA(hwnd, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(origin.x), static_cast<WORD>(origin.y)));
        return 0;
    }
    case WM_GETMINMAXINFO:
    case WM_WINDOWPOSCHANGING:
        return 0;
    case WM_SETTEXT: {
        UserGuard guard(userLock());
        // A null lParam sets an empty title.
        w->title = lParam ? reinterpret_cast<LPCSTR>(lParam) : "";
        return TRUE;
    }
    case WM_GETTEXT: {
        auto* buffer = reinterpret_cast<LPSTR>(lParam);
        if (!buffer || wParam == 0)
            return 0;
        UserGuard guard(userLock());
        // As in GetClassNameA: cut to wParam - 1 bytes, and the copy's length is returned.
        lstrcpynA(buffer, w->title.c_str(), static_cast<int>(wParam));
        return lstrlenA(buffer);
    }
    case WM_GETTEXTLENGTH: {
        UserGuard guard(userLock());
        return static_cast<LRESULT>(w->title.size());
    }
    case WM_CANCELMODE:
        if (GetCapture() == hwnd)
            ReleaseCapture();
        return 0;
    case WM_QUERYENDSESSION:
    case WM_QUERYOPEN:
        return TRUE;
    case WM_CONTEXTMENU:
        // Unhandled context menus go up to the parent; a top-level window answers 0.
        if (w->parent)
            return SendMessageA(w->parent, WM_CONTEXTMENU, wParam, lParam);
        return 0;
    default:
        return 0;
    }
}

BOOL TranslateMessage(const MSG* msg)
{
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN))
        return FALSE;
    // The modifiers of the moment the key went down, not of now.
    InputModifiers mods{(GetKeyState(VK_SHIFT) & 0x8000) != 0, (GetKeyState(VK_CONTROL) & 0x8000) != 0,
                        (GetKeyState(VK_CAPITAL) & 1) != 0};
    modifiersOf(*msg, mods);
    int c = charOf(static_cast<int>(msg->wParam), mods.shift);
    // Caps Lock swaps the case charOf gave, so a letter it gives as upper case comes out lower
    // case.
    if (c >= 'a' && c <= 'z' && mods.capsLock)
        c = c - 'a' + 'A';
    else if (c >= 'A' && c <= 'Z' && mods.capsLock)
        c = c - 'A' + 'a';
    // Ctrl+C gives 3 whatever the case; other keys keep their character.
    if (mods.control) {
        // Ctrl with a letter gives the control character.
        if (c >= 'a' && c <= 'z')
            c = c - 'a' + 1;
        else if (c >= 'A' && c <= 'Z')
            c = c - 'A' + 1;
    }
    // Keys with no character post nothing and return FALSE.
    if (c == 0)
        return FALSE;
    // WM_SYSKEYDOWN yields WM_SYSCHAR; the original lParam, time and point are kept.
    postToFront(MSG{msg->hwnd, msg->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR, static_cast<WPARAM>(c), msg->lParam,
                    msg->time, msg->pt});
    return TRUE;
}
