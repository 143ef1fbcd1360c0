#include "vr/VrWindow.h"

VrAppWindow::VrAppWindow(HINSTANCE programInstance, LPSTR programCommandLine, int programShowCommand)
    : VrWindow(nullptr, ""),
      instance(programInstance),
      commandLine(programCommandLine),
      startShowCommand(programShowCommand)
{
}

int VrAppWindow::kind() { return kVrAppWindow; }
LPCSTR VrAppWindow::className() { return "VrAppWindow"; }
LPCSTR VrAppWindow::title() { return "VrAppWindow"; }

LRESULT VrAppWindow::onDestroy()
{
    PostQuitMessage(0);
    return 0;
}

WPARAM VrAppWindow::start() { return run(); }

WPARAM VrAppWindow::run()
{
    MSG msg{};
    // GetMessageA gives -1 on failure; only 0 (the quit message) ends the loop
    // as the system defines it, but a failing queue must not spin for ever.
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return msg.wParam;
}
