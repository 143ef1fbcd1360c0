/*
 * A child window whose position and size come from the rectangle given at construction, which
 * VrRect stores normalised. Its class redraws on any resize and receives double clicks.
 * CreateWindowExA reads a child's x and y in its parent's client coordinates.
 */
#include "vr/VrWindow.h"

VrChildWindow::VrChildWindow(HWND parentWindow, const char* windowName, const RECT& at)
    : VrWindow(parentWindow, windowName), placement(at.left, at.top, at.right, at.bottom)
{
}

int VrChildWindow::kind() { return kVrChildWindow; }
UINT VrChildWindow::classStyle() { return CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS; }
LPCSTR VrChildWindow::className() { return "VrChildWindow"; }
LPCSTR VrChildWindow::title() { return "VrChildWindow"; }
DWORD VrChildWindow::style() { return WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN; }
int VrChildWindow::x() { return placement.left; }
int VrChildWindow::y() { return placement.top; }
int VrChildWindow::width() { return placement.width(); }
int VrChildWindow::height() { return placement.height(); }
