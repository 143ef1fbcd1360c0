/*
 * A caption-less popup that covers the primary screen from 0, 0. It paints nothing and erases
 * nothing, so whatever was on screen stays until something draws over it.
 */
#include "vr/VrScreenWindow.h"

VrScreenWindow::VrScreenWindow(HWND parentWindow, const char* windowName) : VrWindow(parentWindow, windowName) {}

int VrScreenWindow::kind() { return kVrScreenWindow; }
HBRUSH VrScreenWindow::background() { return nullptr; }
LPCSTR VrScreenWindow::className() { return "VrScreenWindow"; }
LPCSTR VrScreenWindow::title() { return "VrScreenWindow"; }
DWORD VrScreenWindow::style() { return WS_POPUP; }
int VrScreenWindow::x() { return 0; }
int VrScreenWindow::y() { return 0; }
int VrScreenWindow::width() { return GetSystemMetrics(SM_CXSCREEN); }
int VrScreenWindow::height() { return GetSystemMetrics(SM_CYSCREEN); }
void VrScreenWindow::onPaint(PAINTSTRUCT&) {}
// Returning 1 reports the background as erased without drawing anything.
LRESULT VrScreenWindow::onEraseBkgnd(WPARAM, LPARAM) { return 1; }
