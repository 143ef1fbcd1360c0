// VrWindow: construction, the class and window parameters, creation and the
// geometry helpers. The message side is in VrWindow_dispatch.cpp.
#include "vr/VrWindow.h"

#include "platform/modules.h"
#include "vr/VrWorkArea.h"

namespace {

HINSTANCE program() { return GetModuleHandleA(nullptr); }

} // namespace

// A null name is stored as an empty string.
VrWindow::VrWindow(HWND parentWindow, const char* windowName) : parent(parentWindow), draggable(FALSE)
{
    name = VrString(windowName ? windowName : "");
}

VrWindow::~VrWindow()
{
    // WM_CLOSE goes through dispatch, so onClose may refuse it. Otherwise DefWindowProcA destroys
    // the window, and the WM_DESTROY case of dispatch clears handle.
    if (handle && IsWindow(handle)) {
        SendMessageA(handle, WM_CLOSE, 0, 0);
        // A window that outlives its object (its close was refused, or its
        // thread could not destroy it) must never reach the freed object.
        if (handle && IsWindow(handle))
            SetWindowLongA(handle, 0, 0);
    }
    handle = nullptr;
    cursor.destroy();
}

int VrWindow::kind() { return kVrWindow; }

// The current rectangle is read only for its top-left corner; e.g. a top-level window at 100,50
// resized to 640x480 stays at 100,50.
BOOL VrWindow::resize(int w, int h, BOOL repaint)
{
    VrRect rect;
    if (!windowRect(rect))
        return FALSE;
    POINT at{rect.left, rect.top};
    // MoveWindow places a child in its parent's client coordinates.
    if (GetWindowLongA(handle, GWL_STYLE) & WS_CHILD)
        MapWindowPoints(nullptr, GetParent(handle), &at, 1);
    return MoveWindow(handle, at.x, at.y, w, h, repaint);
}

// The corner and size are turned into corners, which VrRect normalises when the size is negative.
void VrWindow::repaintArea(int px, int py, int w, int h, BOOL erase)
{
    const VrRect rect(px, py, px + w, py + h);
    repaint(&rect, erase);
}

// UpdateWindow paints any invalid area at once instead of waiting for WM_PAINT to come through the
// queue.
void VrWindow::repaint(const RECT* rect, BOOL erase)
{
    invalidate(rect, erase);
    update();
}

void VrWindow::update()
{
    if (handle && IsWindow(handle))
        UpdateWindow(handle);
}

void VrWindow::invalidateArea(int px, int py, int w, int h, BOOL erase)
{
    const VrRect rect(px, py, px + w, py + h);
    invalidate(&rect, erase);
}

void VrWindow::invalidate(const RECT* rect, BOOL erase)
{
    if (handle && IsWindow(handle))
        InvalidateRect(handle, rect, erase);
}

// Uses a class already registered under that name. Fails when the object already has a live
// window.
BOOL VrWindow::createWindow(LPCSTR classNameText)
{
    if (handle && IsWindow(handle))
        return FALSE;
    return makeWindow(classNameText);
}

BOOL VrWindow::create()
{
    if (handle && IsWindow(handle))
        return FALSE;
    WNDCLASSA wc{};
    wc.style = classStyle();
    wc.lpfnWndProc = &VrWindow::procedure;
    wc.cbClsExtra = classExtra();
    wc.cbWndExtra = windowExtra();
    wc.hInstance = program();
    wc.hIcon = icon();
    wc.hCursor = classCursor();
    wc.hbrBackground = background();
    wc.lpszMenuName = menuName();
    wc.lpszClassName = className();
    // If registration fails, for example because an earlier window of the same class name
    // registered it, createWindow still makes the window from the existing class.
    const BOOL made = RegisterClassA(&wc) ? makeWindow(wc.lpszClassName) : createWindow(wc.lpszClassName);
    // Without a class cursor nothing sets one over the window: start with the arrow.
    if (made && !classCursor())
        SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    return made;
}

// The object pointer goes in lpCreateParams, and procedure stores it and sets handle during
// WM_CREATE, before CreateWindowExA returns. After that the window is shown with showCommand,
// painted, and only then is onCreated called.
BOOL VrWindow::makeWindow(LPCSTR classNameText)
{
    HWND made = CreateWindowExA(exStyle(), classNameText, title(), style(), x(), y(), width(), height(),
                                parentHandle(), menu(), program(), static_cast<VrWindow*>(this));
    if (!made)
        return FALSE;
    handle = made;
    ShowWindow(handle, showCommand());
    update();
    onCreated();
    return TRUE;
}

// Takes the other cursor's handle without owning it, so this window never destroys it; the other
// object must keep the cursor alive while this window uses it.
void VrWindow::setCursor(const VrCursor& other)
{
    cursor.destroy();
    cursor.handle = other.handle;
    cursor.owned = FALSE;
}

void VrWindow::loadCursor(LPCSTR nameOrId) { cursor.load(nameOrId); }

UINT VrWindow::classStyle() { return CS_VREDRAW | CS_HREDRAW; }
int VrWindow::classExtra() { return 0; }
// The extra window memory holds the object pointer at offset 0, which procedure reads with
// GetWindowLongA.
int VrWindow::windowExtra() { return 4; }
HICON VrWindow::icon() { return LoadIconA(nullptr, IDI_APPLICATION); }
HCURSOR VrWindow::classCursor() { return nullptr; }
// A system colour index plus one, which is the form WNDCLASS accepts in place of a brush.
HBRUSH VrWindow::background() { return reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_WINDOW + 1)); }
LPCSTR VrWindow::menuName() { return nullptr; }
LPCSTR VrWindow::className() { return "VrWindow"; }
DWORD VrWindow::exStyle() { return 0; }
LPCSTR VrWindow::title() { return "VrWindow"; }
DWORD VrWindow::style() { return WS_OVERLAPPEDWINDOW; }
int VrWindow::x() { return CW_USEDEFAULT; }
int VrWindow::y() { return CW_USEDEFAULT; }
int VrWindow::width() { return CW_USEDEFAULT; }
int VrWindow::height() { return CW_USEDEFAULT; }
// The WM_DESTROY case of dispatch sets this to null.
HWND VrWindow::parentHandle() { return parent.handle; }
HMENU VrWindow::menu() { return loadMenu(nullptr); }

HMENU VrWindow::loadMenu(LPCSTR menuNameText)
{
    // A null or empty name gives no menu; an integer resource id is passed on as it is.
    if (!menuNameText || (!IS_INTRESOURCE(menuNameText) && menuNameText[0] == '\0'))
        return nullptr;
    return LoadMenuA(program(), menuNameText);
}

int VrWindow::showCommand() { return SW_SHOWNORMAL; }

BOOL VrWindow::windowRect(VrRect& rect)
{
    RECT r;
    if (!handle || !GetWindowRect(handle, &r))
        return FALSE;
    rect.set(r.left, r.top, r.right, r.bottom);
    return TRUE;
}

BOOL VrWindow::clientRect(VrRect& rect)
{
    RECT r;
    if (!handle || !GetClientRect(handle, &r))
        return FALSE;
    rect.set(r.left, r.top, r.right, r.bottom);
    return TRUE;
}

// With no window it returns TRUE and moves nothing. A width or height of 0 keeps the current one.
// With keepOnScreen, the window moves to the corner that place leaves in atX and atY, and the
// result is FALSE whenever place returns FALSE, even if the move succeeded.
BOOL VrWindow::moveOnScreen(int px, int py, int w, int h, BOOL repaint, BOOL keepOnScreen)
{
    VrRect rect;
    if (!windowRect(rect))
        return TRUE;
    if (w == 0)
        w = rect.width();
    if (h == 0)
        h = rect.height();
    LONG atX = px;
    LONG atY = py;
    const BOOL fits = keepOnScreen ? VrWorkArea::ofScreen().place(atX, atY, w, h) : TRUE;
    const BOOL moved = MoveWindow(handle, atX, atY, w, h, repaint);
    return fits ? moved : FALSE;
}
