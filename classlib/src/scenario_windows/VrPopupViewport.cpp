/*
 * A popup window, captioned by default, whose whole client area is one VrViewport child made in
 * onCreated. The stored width and height are client sizes, and width() and height() add the frame
 * and caption. When `engine` is set, the close system command is ignored and app activation seen
 * from other threads is reposted to this window's thread.
 */
#include "vr/VrPopupViewport.h"

#include "platform/kernel.h"
#include "vr/VrViewport.h"

VrPopupViewport::VrPopupViewport(HWND parentWindow, const char* windowName)
    : VrWindow(parentWindow, windowName),
      inner(nullptr),
      clientWidth(0),
      clientHeight(0),
      captioned(1),
      showCommandValue(SW_SHOWNORMAL),
      engine(nullptr),
      alwaysActive(0)
{
}

VrPopupViewport::~VrPopupViewport()
{
    delete inner;
    inner = nullptr;
}

void VrPopupViewport::setPlacement(int atX, int atY, int w, int h)
{
    inner = nullptr;
    position.x = atX;
    position.y = atY;
    clientWidth = w;
    clientHeight = h;
    showCommandValue = SW_SHOWNORMAL;
    // The caption is kept drawn as active only when an engine is present.
    alwaysActive = engine != nullptr ? 1 : 0;
}

BOOL VrPopupViewport::createWith(int command)
{
    showCommandValue = command;
    return create();
}

void VrPopupViewport::setOption(int flag) { alwaysActive = flag; }

int VrPopupViewport::kind() { return kVrPopupViewport; }
HBRUSH VrPopupViewport::background() { return nullptr; }
LPCSTR VrPopupViewport::className() { return "VrPopupViewport"; }
LPCSTR VrPopupViewport::title() { return "VrPopupViewport"; }
DWORD VrPopupViewport::style() { return captioned ? (WS_POPUP | WS_CAPTION) : WS_POPUP; }
int VrPopupViewport::x() { return position.x; }
int VrPopupViewport::y() { return position.y; }
int VrPopupViewport::width() { return outerWidth(clientWidth); }
int VrPopupViewport::height() { return outerHeight(clientHeight); }
int VrPopupViewport::showCommand() { return showCommandValue; }

int VrPopupViewport::outerWidth(int w) const
{
    // Example: a client width of 640 with a 3-pixel dialog frame gives 646.
    return captioned ? w + 2 * GetSystemMetrics(SM_CXDLGFRAME) : w;
}

int VrPopupViewport::outerHeight(int h) const
{
    // Adds the caption once and the dialog frame on both top and bottom.
    return captioned ? h + GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYDLGFRAME) : h;
}

void VrPopupViewport::onCreated()
{
    // The child is named after this window with "Client" appended.
    VrString innerName(name.text());
    innerName.append("Client");
    // The child covers the client area from its origin.
    const RECT client{0, 0, clientWidth, clientHeight};
    inner = new VrViewport(handle, innerName.text(), client);
    inner->create();
}

BOOL VrPopupViewport::resize(int w, int h, BOOL repaint)
{
    VrRect rect;
    // Keeps the current top-left corner. `w` and `h` are client sizes.
    if (!windowRect(rect))
        return FALSE;
    return MoveWindow(handle, rect.left, rect.top, outerWidth(w), outerHeight(h), repaint);
}

LRESULT VrPopupViewport::onSysCommand(WPARAM wParam, LPARAM lParam)
{
    // The low four bits of wParam are masked off before comparing against SC_CLOSE.
    if (engine != nullptr && (wParam & 0xFFF0) == SC_CLOSE)
        return 0;
    return VrWindow::onSysCommand(wParam, lParam);
}

LRESULT VrPopupViewport::onNcActivate(WPARAM wParam, LPARAM lParam)
{
    // With alwaysActive, wParam is forced to 1, so the caption is drawn as active even when the
    // window is not.
    return passOn(WM_NCACTIVATE, alwaysActive ? 1 : wParam, lParam);
}

LRESULT VrPopupViewport::onActivateApp(WPARAM wParam, LPARAM lParam)
{
    // lParam is the thread id of the other app's thread. Activation that comes from this thread is
    // not reposted.
    if (engine != nullptr && static_cast<DWORD>(lParam) != GetCurrentThreadId() && handle != nullptr) {
        const DWORD inputThread = GetWindowThreadProcessId(handle, nullptr);
        PostThreadMessageA(inputThread, kVrActivateAppMessage, wParam ? 1 : 0, lParam);
    }
    // 0 reports the message as handled.
    return 0;
}
