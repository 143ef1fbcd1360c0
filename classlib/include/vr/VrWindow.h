// The window framework. Every window of the engine is an object of a class
// derived from VrWindow: one window procedure serves all of them, finds the
// object in the window's first extra long and hands each message to a
// virtual operation of its own, so a class changes what a message does by
// overriding one operation. The class and window parameters are virtual
// operations too, read when the window is created.
//
// A window belongs to the thread that created it; its messages are
// dispatched there. Nothing here locks.
#pragma once

#include "platform/api.h"
#include "platform/gdi.h"
#include "platform/mm.h"
#include "platform/user.h"
#include "vr/VrCursor.h"
#include "vr/VrRect.h"
#include "vr/VrString.h"

// The window kinds that `kind` answers, telling the classes apart at run time.
enum VrWindowKind : int {
    kVrWindowHandle = 1,
    kVrWindow = 2,
    kVrAppWindow = 3,
    kVrChildWindow = 4,
    kVrViewport = 5,
    kVrPopupViewport = 6,
    kVrAnimatedControl = 7,
    kVrPopupViewportPlain = 8,  // asked for as a popup without a caption; the class answers 6
    kVrScreenWindow = 12,
    kVrViewport24 = 13,
    kVrLayerViewport = 14,
    kVrDummyWindow = 19,
    kVrAviView = 37,
};

// A window handle with a name.
class VR_API VrWindowHandle {
public:
    VrWindowHandle();
    explicit VrWindowHandle(HWND handle);
    // Releases the name only; the window is left alone.
    virtual ~VrWindowHandle();
    VrWindowHandle(const VrWindowHandle&) = delete;
    VrWindowHandle& operator=(const VrWindowHandle&) = delete;

    virtual int kind();

    HWND handle;  // null when there is no window
    VrString name;
};

class VR_API VrWindow : public VrWindowHandle {
public:
    // The name is copied; `parent` holds the parent's handle; the cursor is
    // the standard arrow; not draggable.
    VrWindow(HWND parent, const char* name);
    // A window that still exists is sent WM_CLOSE (the base `onClose` lets it
    // be destroyed); then the cursor is destroyed. Derived classes free their
    // own members first.
    ~VrWindow() override;

    int kind() override;
    // When the window exists: MoveWindow at its present position with the new
    // size.
    virtual BOOL resize(int width, int height, BOOL repaint);
    // `repaint` of the normalised rectangle (x, y)-(x + width, y + height).
    virtual void repaintArea(int x, int y, int width, int height, BOOL erase);
    // `invalidate`, then `update`.
    virtual void repaint(const RECT* rect, BOOL erase);
    virtual void update();
    virtual void invalidateArea(int x, int y, int width, int height, BOOL erase);
    // Null: the whole client area.
    virtual void invalidate(const RECT* rect, BOOL erase);
    // Makes the window for an existing class (0 when it exists already).
    virtual BOOL createWindow(LPCSTR className);
    // Registers the class (or reuses it when it exists) and makes the window:
    // shown with `showCommand`, updated, then `onCreated`. Nonzero on success;
    // 0 when the window exists already or cannot be made.
    virtual BOOL create();
    // The window's cursor takes the other cursor's handle (not owned).
    virtual void setCursor(const VrCursor& other);
    virtual void loadCursor(LPCSTR nameOrId);
    void loadCursor(int id) { loadCursor(MAKEINTRESOURCEA(id)); }
    // Hands one message to its operation (see the table of the operations
    // below) and returns its result.
    virtual LRESULT dispatch(UINT message, WPARAM wParam, LPARAM lParam);

    // The class, read by `create`.
    virtual UINT classStyle();    // CS_VREDRAW | CS_HREDRAW
    virtual int classExtra();     // 0
    virtual int windowExtra();    // 4: the first window long holds the object
    virtual HICON icon();         // the system's application icon
    virtual HCURSOR classCursor();  // null
    virtual HBRUSH background();  // COLOR_WINDOW + 1
    virtual LPCSTR menuName();    // null
    virtual LPCSTR className();   // "VrWindow"
    // The window, read by `create`.
    virtual DWORD exStyle();  // 0
    virtual LPCSTR title();   // "VrWindow"
    virtual DWORD style();    // WS_OVERLAPPEDWINDOW
    virtual int x();          // CW_USEDEFAULT, as are y, width and height
    virtual int y();
    virtual int width();
    virtual int height();
    virtual HWND parentHandle();  // the handle `parent` holds
    virtual HMENU menu();         // loadMenu(null)
    // A non-empty name: LoadMenuA from the program; else null.
    virtual HMENU loadMenu(LPCSTR name);
    virtual int showCommand();  // SW_SHOWNORMAL

    // WM_CLOSE: nonzero lets DefWindowProcA destroy the window, 0 keeps it.
    virtual int onClose();
    // Once, after the window has been made and shown.
    virtual void onCreated();
    // Every message without an operation of its own.
    virtual LRESULT defaultProc(UINT message, WPARAM wParam, LPARAM lParam);
    // WM_PAINT, between BeginPaint and EndPaint.
    virtual void onPaint(PAINTSTRUCT& paint);
    // Messages 1024 to 0x7FFF.
    virtual LRESULT onUser(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT onDestroy();
    // WM_CREATE: wParam is the window's handle, lParam the CREATESTRUCTA. 0.
    virtual LRESULT onCreate(WPARAM wParam, LPARAM lParam);
    // One operation a message; each passes its message to DefWindowProcA
    // unless its comment says otherwise.
    virtual LRESULT onTimer(WPARAM wParam, LPARAM lParam);
    virtual LRESULT onQueryEndSession(WPARAM wParam, LPARAM lParam);
    virtual LRESULT onEndSession(WPARAM wParam, LPARAM lParam);
    virtual LRESULT onCommand(WPARAM wParam, LPARAM lParam);
    virtual LRESULT onNotify(WPARAM wParam, LPARAM lParam);
    virtual LRESULT onParentNotify(WPARAM wParam, LPARAM lParam);
    virtual LRESULT onSysCommand(WPARAM wParam, LPARAM lParam);
    virtual LRESULT onDisplayChange(WPARAM wParam, LPARAM lParam);
    virtual LRESULT onLButtonDblClk(WPARAM wParam, LPARAM lParam);
    virtual LRESULT onLButtonDown(WPARAM wParam, LPARAM lParam);
    virtual LRESULT onLButtonUp(WPARAM wParam, LPARAM lParam);
    virtual LRESULT onRButtonDblClk(WPARAM wParam, LPARAM lParam);
    virtual LRESULT onRButtonDown(WPARAM wParam, LPARAM lParam);
    virtual LRESULT onRButtonUp(WPARAM wParam, LPARAM lParam);
    virtual LRESULT onMButtonDown(WPARAM wParam, LPARAM lParam);
    virtual LRESULT onMButtonUp(WPARAM wParam, LPARAM lParam);
    virtual LRESULT onMouseMove(WPARAM wParam, LPARAM lParam);
    virtual LRESULT onDropFiles(WPARAM wParam, LPARAM lParam);
    // In the client area (hit-test code HTCLIENT) a window whose cursor has a
    // handle shows it and answers 0.
    virtual LRESULT onSetCursor(WPARAM wParam, LPARAM lParam);
    virtual LRESULT onChar(WPARAM wParam, LPARAM lParam);
    virtual LRESULT onKeyDown(WPARAM wParam, LPARAM lParam);
    virtual LRESULT onKeyUp(WPARAM wParam, LPARAM lParam);
    virtual LRESULT onSysChar(WPARAM wParam, LPARAM lParam);
    virtual LRESULT onSysKeyDown(WPARAM wParam, LPARAM lParam);
    virtual LRESULT onSysKeyUp(WPARAM wParam, LPARAM lParam);
    virtual LRESULT onQueryOpen(WPARAM wParam, LPARAM lParam);
    virtual LRESULT onSize(WPARAM wParam, LPARAM lParam);
    virtual LRESULT onGetMinMaxInfo(WPARAM wParam, LPARAM lParam);
    virtual LRESULT onMove(WPARAM wParam, LPARAM lParam);
    virtual LRESULT onWindowPosChanged(WPARAM wParam, LPARAM lParam);
    virtual LRESULT onWindowPosChanging(WPARAM wParam, LPARAM lParam);
    virtual LRESULT onInitMenuPopup(WPARAM wParam, LPARAM lParam);
    virtual LRESULT onContextMenu(WPARAM wParam, LPARAM lParam);
    virtual LRESULT onActivateApp(WPARAM wParam, LPARAM lParam);
    virtual LRESULT onActivate(WPARAM wParam, LPARAM lParam);
    virtual LRESULT onSetFocus(WPARAM wParam, LPARAM lParam);
    virtual LRESULT onKillFocus(WPARAM wParam, LPARAM lParam);
    virtual LRESULT onHScroll(WPARAM wParam, LPARAM lParam);
    virtual LRESULT onVScroll(WPARAM wParam, LPARAM lParam);
    virtual LRESULT onPaletteChanged(WPARAM wParam, LPARAM lParam);
    virtual LRESULT onQueryNewPalette(WPARAM wParam, LPARAM lParam);
    virtual LRESULT onSysColorChange(WPARAM wParam, LPARAM lParam);
    virtual LRESULT onNcActivate(WPARAM wParam, LPARAM lParam);
    virtual LRESULT onImeChar(WPARAM wParam, LPARAM lParam);
    virtual LRESULT onCopyData(WPARAM wParam, LPARAM lParam);
    // MM_MCINOTIFY: 0.
    virtual LRESULT onMciNotify(WPARAM wParam, LPARAM lParam);
    virtual LRESULT onEraseBkgnd(WPARAM wParam, LPARAM lParam);
    virtual LRESULT onDeviceChange(WPARAM wParam, LPARAM lParam);

    // The window rectangle (screen coordinates) or the client rectangle,
    // normalised; 0 and `rect` unchanged when there is no window.
    BOOL windowRect(VrRect& rect);
    BOOL clientRect(VrRect& rect);
    // MoveWindow; a width or height of 0 keeps the present one. With
    // `keepOnScreen` the window is placed inside the work area (VrWorkArea);
    // a window too large for it is moved as asked and the result is 0.
    // Without a window 1 and nothing happens.
    BOOL moveOnScreen(int x, int y, int width, int height, BOOL repaint, BOOL keepOnScreen);

    // The one procedure of every class the framework registers.
    static LRESULT procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    VrWindowHandle parent;
    VrCursor cursor;
    BOOL draggable;  // the input thread lets the player drag such a window

protected:
    // DefWindowProcA for this window.
    LRESULT passOn(UINT message, WPARAM wParam, LPARAM lParam);

private:
    BOOL makeWindow(LPCSTR className);
};

// A child window at `placement`, in its parent's client coordinates.
class VR_API VrChildWindow : public VrWindow {
public:
    VrChildWindow(HWND parent, const char* name, const RECT& placement);

    int kind() override;
    UINT classStyle() override;  // CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS
    LPCSTR className() override;
    LPCSTR title() override;
    DWORD style() override;  // WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN
    int x() override;
    int y() override;
    int width() override;
    int height() override;

    VrRect placement;
};

// The program's top-level window and its message loop.
class VR_API VrAppWindow : public VrWindow {
public:
    VrAppWindow(HINSTANCE instance, LPSTR commandLine, int showCommand);

    int kind() override;
    LPCSTR className() override;
    LPCSTR title() override;
    // Posts the quit message; 0.
    LRESULT onDestroy() override;
    // `run`.
    virtual WPARAM start();
    // Gets, translates and dispatches the thread's messages until the quit
    // message; its wParam.
    virtual WPARAM run();

    HINSTANCE instance;
    LPSTR commandLine;
    // The show command the program was started with. (The window's own
    // `showCommand` operation is what `create` uses.)
    int startShowCommand;
};

// A hidden window that only owns a popup menu.
class VR_API VrDummyWindow : public VrWindow {
public:
    VrDummyWindow(HWND parent, const char* name);

    int kind() override;
    UINT classStyle() override;
    HICON icon() override;
    HBRUSH background() override;
    LPCSTR className() override;
    LPCSTR title() override;
    int x() override;  // 0, as are y, width and height
    int y() override;
    int width() override;
    int height() override;
    int showCommand() override;  // SW_HIDE
};
