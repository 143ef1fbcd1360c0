/*
 * Copies an off-screen surface, sized to the placement at construction, onto the damaged part of
 * the client area, with the show command chosen at creation through createWith. Painting is
 * skipped while surfaceHidden is non-zero and holds surfaceLock during the copy.
 */
#include "vr/VrViewport24.h"

VrViewport24::VrViewport24(HWND parentWindow, const char* windowName, const RECT& at)
    : VrChildWindow(parentWindow, windowName, at),
      surface(placement.width(), placement.height()),
      surfaceHidden(0),
      showCommandValue(SW_SHOWNORMAL)
{
}

VrViewport24::~VrViewport24() = default;

BOOL VrViewport24::createWith(int command)
{
    showCommandValue = command;
    return create();
}

int VrViewport24::kind() { return kVrViewport24; }
UINT VrViewport24::classStyle() { return CS_BYTEALIGNCLIENT; }
// No class brush, so the area is not erased before onPaint copies the surface over it.
HBRUSH VrViewport24::background() { return nullptr; }
LPCSTR VrViewport24::className() { return "VrViewport24"; }
LPCSTR VrViewport24::title() { return "VrViewport24"; }
int VrViewport24::showCommand() { return showCommandValue; }

void VrViewport24::onPaint(PAINTSTRUCT& paint)
{
    if (surfaceHidden != 0)
        return;
    const RECT& r = paint.rcPaint;
    VrHeld held(surfaceLock);
    surface.bitBltToDC(paint.hdc, r.left, r.top, r.right - r.left, r.bottom - r.top, r.left, r.top);
}
