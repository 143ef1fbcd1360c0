// The message side of VrWindow: the one window procedure, `dispatch`, and
// the default of every message operation.
#include "vr/VrWindow.h"

// The one window procedure of every class that create registers. It finds the object through the
// pointer kept at window offset 0 and hands each message to that object's dispatch.
LRESULT VrWindow::procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (auto* window = reinterpret_cast<VrWindow*>(GetWindowLongA(hwnd, 0)))
        return window->dispatch(message, wParam, lParam);
    // Until WM_CREATE brings the object, the system's defaults answer
    // (WM_NCCREATE, WM_NCCALCSIZE, WM_GETMINMAXINFO, ...).
    if (message != WM_CREATE)
        return DefWindowProcA(hwnd, message, wParam, lParam);
    // lpCreateParams holds the object pointer that makeWindow passed to CreateWindowExA. A window
    // created without one only ever receives the defaults.
    const auto* cs = reinterpret_cast<const CREATESTRUCTA*>(lParam);
    auto* window = cs ? static_cast<VrWindow*>(cs->lpCreateParams) : nullptr;
    if (!window)
        return DefWindowProcA(hwnd, message, wParam, lParam);
    SetWindowLongA(hwnd, 0, reinterpret_cast<LONG_PTR>(window));
    // Known from here on, so that the defaults of the messages that come
    // before CreateWindowExA returns reach the right window.
    window->handle = hwnd;
    // wParam, which WM_CREATE leaves unused, carries the new window's handle to onCreate, while
    // lParam still points to the CREATESTRUCTA. Returning -1 from onCreate makes CreateWindowExA
    // fail.
    return window->dispatch(WM_CREATE, reinterpret_cast<WPARAM>(hwnd), lParam);
}

// Routes each listed message to its own operation. Each default operation passes the message on to
// DefWindowProcA through passOn, so a subclass only needs to override what it handles. Unlisted
// messages go to defaultProc.
LRESULT VrWindow::dispatch(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The whole range from WM_USER to 0x7FFF goes to onUser; e.g. WM_USER + 5, which is 1029.
    if (message >= 1024 && message <= 0x7FFF)
        return onUser(message, wParam, lParam);
    switch (message) {
    case WM_PAINT: {
        RECT dirty;
        // With nothing invalid, the default procedure deals with WM_PAINT and onPaint never runs.
        if (!GetUpdateRect(handle, &dirty, FALSE))
            return passOn(message, wParam, lParam);
        PAINTSTRUCT paint{};
        // BeginPaint validates the update region, which stops WM_PAINT from repeating; EndPaint
        // must always follow it, even when onPaint draws nothing.
        BeginPaint(handle, &paint);
        onPaint(paint);
        EndPaint(handle, &paint);
        return 0;
    }
    case WM_DESTROY: {
        // onDestroy still sees the handle; it is cleared only afterwards, so the destructor then
        // finds no window to close.
        const LRESULT result = onDestroy();
        handle = nullptr;
        parent.handle = nullptr;
        return result;
    }
    case WM_CLOSE:
        // A nonzero onClose lets the default procedure destroy the window, while 0 refuses the
        // close and answers 0.
        return onClose() ? passOn(message, wParam, lParam) : 0;
    case WM_CREATE:
        return onCreate(wParam, lParam);
    case WM_TIMER:
        return onTimer(wParam, lParam);
    case WM_QUERYENDSESSION:
        return onQueryEndSession(wParam, lParam);
    case WM_ENDSESSION:
        return onEndSession(wParam, lParam);
    case WM_COMMAND:
        return onCommand(wParam, lParam);
    case WM_NOTIFY:
        return onNotify(wParam, lParam);
    case WM_PARENTNOTIFY:
        return onParentNotify(wParam, lParam);
    case WM_SYSCOMMAND:
        return onSysCommand(wParam, lParam);
    case WM_DISPLAYCHANGE:
        return onDisplayChange(wParam, lParam);
    case WM_LBUTTONDBLCLK:
        return onLButtonDblClk(wParam, lParam);
    case WM_LBUTTONDOWN:
        return onLButtonDown(wParam, lParam);
    case WM_LBUTTONUP:
        return onLButtonUp(wParam, lParam);
    case WM_RBUTTONDBLCLK:
        return onRButtonDblClk(wParam, lParam);
    case WM_RBUTTONDOWN:
        return onRButtonDown(wParam, lParam);
    case WM_RBUTTONUP:
        return onRButtonUp(wParam, lParam);
    case WM_MBUTTONDOWN:
        return onMButtonDown(wParam, lParam);
    case WM_MBUTTONUP:
        return onMButtonUp(wParam, lParam);
    case WM_MOUSEMOVE:
        return onMouseMove(wParam, lParam);
    case WM_DROPFILES:
        return onDropFiles(wParam, lParam);
    case WM_SETCURSOR:
        return onSetCursor(wParam, lParam);
    case WM_CHAR:
        return onChar(wParam, lParam);
    case WM_KEYDOWN:
        return onKeyDown(wParam, lParam);
    case WM_KEYUP:
        return onKeyUp(wParam, lParam);
    case WM_SYSCHAR:
        return onSysChar(wParam, lParam);
    case WM_SYSKEYDOWN:
        return onSysKeyDown(wParam, lParam);
    case WM_SYSKEYUP:
        return onSysKeyUp(wParam, lParam);
    case WM_QUERYOPEN:
        return onQueryOpen(wParam, lParam);
    case WM_SIZE:
        return onSize(wParam, lParam);
    case WM_GETMINMAXINFO:
        return onGetMinMaxInfo(wParam, lParam);
    case WM_MOVE:
        return onMove(wParam, lParam);
    case WM_WINDOWPOSCHANGED:
        return onWindowPosChanged(wParam, lParam);
    case WM_WINDOWPOSCHANGING:
        return onWindowPosChanging(wParam, lParam);
    case WM_INITMENUPOPUP:
        return onInitMenuPopup(wParam, lParam);
    case WM_CONTEXTMENU:
        return onContextMenu(wParam, lParam);
    case WM_ACTIVATEAPP:
        return onActivateApp(wParam, lParam);
    case WM_ACTIVATE:
        return onActivate(wParam, lParam);
    case WM_SETFOCUS:
        return onSetFocus(wParam, lParam);
    case WM_KILLFOCUS:
        return onKillFocus(wParam, lParam);
    case WM_HSCROLL:
        return onHScroll(wParam, lParam);
    case WM_VSCROLL:
        return onVScroll(wParam, lParam);
    case WM_PALETTECHANGED:
        return onPaletteChanged(wParam, lParam);
    case WM_QUERYNEWPALETTE:
        return onQueryNewPalette(wParam, lParam);
    case WM_SYSCOLORCHANGE:
        return onSysColorChange(wParam, lParam);
    case WM_NCACTIVATE:
        return onNcActivate(wParam, lParam);
    case WM_IME_CHAR:
        return onImeChar(wParam, lParam);
    case WM_COPYDATA:
        return onCopyData(wParam, lParam);
    case MM_MCINOTIFY:
        return onMciNotify(wParam, lParam);
    case WM_ERASEBKGND:
        return onEraseBkgnd(wParam, lParam);
    case WM_DEVICECHANGE:
        return onDeviceChange(wParam, lParam);
    default:
        return defaultProc(message, wParam, lParam);
    }
}

// Goes to the system's default procedure for this window, whatever class the window belongs to.
LRESULT VrWindow::passOn(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(handle, message, wParam, lParam);
}

// Nonzero allows the close, as the WM_CLOSE case of dispatch shows.
int VrWindow::onClose() { return 1; }

// makeWindow calls this once CreateWindowExA has returned and the window has been shown and
// painted, whereas onCreate runs inside CreateWindowExA.
void VrWindow::onCreated() {}

// Receives every message that dispatch does not list and, by default, every message in the user
// range.
LRESULT VrWindow::defaultProc(UINT message, WPARAM wParam, LPARAM lParam) { return passOn(message, wParam, lParam); }

// The PAINTSTRUCT comes from BeginPaint: rcPaint is the area to draw, and hdc is a device context
// clipped to the update region.
void VrWindow::onPaint(PAINTSTRUCT&) {}

LRESULT VrWindow::onUser(UINT message, WPARAM wParam, LPARAM lParam) { return defaultProc(message, wParam, lParam); }

// Only passes the message on; VrAppWindow's override is the one that posts the quit message.
LRESULT VrWindow::onDestroy() { return passOn(WM_DESTROY, 0, 0); }

// Returning 0 lets creation go on.
LRESULT VrWindow::onCreate(WPARAM, LPARAM) { return 0; }

LRESULT VrWindow::onSetCursor(WPARAM wParam, LPARAM lParam)
{
    // The object's cursor is used only over the client area, whose hit-test code is in the low
    // word of lParam. Elsewhere, or when no cursor is held, the default chooses the border and
    // caption cursors.
    if (cursor.handle && LOWORD(lParam) == HTCLIENT) {
        SetCursor(cursor.handle);
        return 0;
    }
    return passOn(WM_SETCURSOR, wParam, lParam);
}

// MM_MCINOTIFY is answered with 0 and not passed on.
LRESULT VrWindow::onMciNotify(WPARAM, LPARAM) { return 0; }

// From here on, each default hands its message with unchanged parameters to the default procedure,
// so overriding one of them changes only that message.
LRESULT VrWindow::onTimer(WPARAM w, LPARAM l) { return passOn(WM_TIMER, w, l); }
LRESULT VrWindow::onQueryEndSession(WPARAM w, LPARAM l) { return passOn(WM_QUERYENDSESSION, w, l); }
LRESULT VrWindow::onEndSession(WPARAM w, LPARAM l) { return passOn(WM_ENDSESSION, w, l); }
LRESULT VrWindow::onCommand(WPARAM w, LPARAM l) { return passOn(WM_COMMAND, w, l); }
LRESULT VrWindow::onNotify(WPARAM w, LPARAM l) { return passOn(WM_NOTIFY, w, l); }
LRESULT VrWindow::onParentNotify(WPARAM w, LPARAM l) { return passOn(WM_PARENTNOTIFY, w, l); }
LRESULT VrWindow::onSysCommand(WPARAM w, LPARAM l) { return passOn(WM_SYSCOMMAND, w, l); }
LRESULT VrWindow::onDisplayChange(WPARAM w, LPARAM l) { return passOn(WM_DISPLAYCHANGE, w, l); }
LRESULT VrWindow::onLButtonDblClk(WPARAM w, LPARAM l) { return passOn(WM_LBUTTONDBLCLK, w, l); }
LRESULT VrWindow::onLButtonDown(WPARAM w, LPARAM l) { return passOn(WM_LBUTTONDOWN, w, l); }
LRESULT VrWindow::onLButtonUp(WPARAM w, LPARAM l) { return passOn(WM_LBUTTONUP, w, l); }
LRESULT VrWindow::onRButtonDblClk(WPARAM w, LPARAM l) { return passOn(WM_RBUTTONDBLCLK, w, l); }
LRESULT VrWindow::onRButtonDown(WPARAM w, LPARAM l) { return passOn(WM_RBUTTONDOWN, w, l); }
LRESULT VrWindow::onRButtonUp(WPARAM w, LPARAM l) { return passOn(WM_RBUTTONUP, w, l); }
LRESULT VrWindow::onMButtonDown(WPARAM w, LPARAM l) { return passOn(WM_MBUTTONDOWN, w, l); }
LRESULT VrWindow::onMButtonUp(WPARAM w, LPARAM l) { return passOn(WM_MBUTTONUP, w, l); }
LRESULT VrWindow::onMouseMove(WPARAM w, LPARAM l) { return passOn(WM_MOUSEMOVE, w, l); }
LRESULT VrWindow::onDropFiles(WPARAM w, LPARAM l) { return passOn(WM_DROPFILES, w, l); }
LRESULT VrWindow::onChar(WPARAM w, LPARAM l) { return passOn(WM_CHAR, w, l); }
LRESULT VrWindow::onKeyDown(WPARAM w, LPARAM l) { return passOn(WM_KEYDOWN, w, l); }
LRESULT VrWindow::onKeyUp(WPARAM w, LPARAM l) { return passOn(WM_KEYUP, w, l); }
LRESULT VrWindow::onSysChar(WPARAM w, LPARAM l) { return passOn(WM_SYSCHAR, w, l); }
LRESULT VrWindow::onSysKeyDown(WPARAM w, LPARAM l) { return passOn(WM_SYSKEYDOWN, w, l); }
LRESULT VrWindow::onSysKeyUp(WPARAM w, LPARAM l) { return passOn(WM_SYSKEYUP, w, l); }
LRESULT VrWindow::onQueryOpen(WPARAM w, LPARAM l) { return passOn(WM_QUERYOPEN, w, l); }
LRESULT VrWindow::onSize(WPARAM w, LPARAM l) { return passOn(WM_SIZE, w, l); }
LRESULT VrWindow::onGetMinMaxInfo(WPARAM w, LPARAM l) { return passOn(WM_GETMINMAXINFO, w, l); }
LRESULT VrWindow::onMove(WPARAM w, LPARAM l) { return passOn(WM_MOVE, w, l); }
LRESULT VrWindow::onWindowPosChanged(WPARAM w, LPARAM l) { return passOn(WM_WINDOWPOSCHANGED, w, l); }
LRESULT VrWindow::onWindowPosChanging(WPARAM w, LPARAM l) { return passOn(WM_WINDOWPOSCHANGING, w, l); }
LRESULT VrWindow::onInitMenuPopup(WPARAM w, LPARAM l) { return passOn(WM_INITMENUPOPUP, w, l); }
LRESULT VrWindow::onContextMenu(WPARAM w, LPARAM l) { return passOn(WM_CONTEXTMENU, w, l); }
LRESULT VrWindow::onActivateApp(WPARAM w, LPARAM l) { return passOn(WM_ACTIVATEAPP, w, l); }
LRESULT VrWindow::onActivate(WPARAM w, LPARAM l) { return passOn(WM_ACTIVATE, w, l); }
LRESULT VrWindow::onSetFocus(WPARAM w, LPARAM l) { return passOn(WM_SETFOCUS, w, l); }
LRESULT VrWindow::onKillFocus(WPARAM w, LPARAM l) { return passOn(WM_KILLFOCUS, w, l); }
LRESULT VrWindow::onHScroll(WPARAM w, LPARAM l) { return passOn(WM_HSCROLL, w, l); }
LRESULT VrWindow::onVScroll(WPARAM w, LPARAM l) { return passOn(WM_VSCROLL, w, l); }
LRESULT VrWindow::onPaletteChanged(WPARAM w, LPARAM l) { return passOn(WM_PALETTECHANGED, w, l); }
LRESULT VrWindow::onQueryNewPalette(WPARAM w, LPARAM l) { return passOn(WM_QUERYNEWPALETTE, w, l); }
LRESULT VrWindow::onSysColorChange(WPARAM w, LPARAM l) { return passOn(WM_SYSCOLORCHANGE, w, l); }
LRESULT VrWindow::onNcActivate(WPARAM w, LPARAM l) { return passOn(WM_NCACTIVATE, w, l); }
LRESULT VrWindow::onImeChar(WPARAM w, LPARAM l) { return passOn(WM_IME_CHAR, w, l); }
LRESULT VrWindow::onCopyData(WPARAM w, LPARAM l) { return passOn(WM_COPYDATA, w, l); }
LRESULT VrWindow::onEraseBkgnd(WPARAM w, LPARAM l) { return passOn(WM_ERASEBKGND, w, l); }
LRESULT VrWindow::onDeviceChange(WPARAM w, LPARAM l) { return passOn(WM_DEVICECHANGE, w, l); }
