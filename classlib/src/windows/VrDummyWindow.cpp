/*
 * A window that is created hidden, with zero size at the origin and no icon, background brush or
 * class style.
 */
#include "vr/VrWindow.h"

VrDummyWindow::VrDummyWindow(HWND parentWindow, const char* windowName) : VrWindow(parentWindow, windowName) {}

int VrDummyWindow::kind() { return kVrDummyWindow; }
UINT VrDummyWindow::classStyle() { return 0; }
HICON VrDummyWindow::icon() { return nullptr; }
HBRUSH VrDummyWindow::background() { return nullptr; }
LPCSTR VrDummyWindow::className() { return "VrDummyWindow"; }
LPCSTR VrDummyWindow::title() { return "VrDummyWindow"; }
int VrDummyWindow::x() { return 0; }
int VrDummyWindow::y() { return 0; }
int VrDummyWindow::width() { return 0; }
int VrDummyWindow::height() { return 0; }
// makeWindow passes this to ShowWindow, so the window stays hidden after creation.
int VrDummyWindow::showCommand() { return SW_HIDE; }
