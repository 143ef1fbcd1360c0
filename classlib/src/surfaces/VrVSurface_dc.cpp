// VrVSurface: copies to device contexts (windows, other surfaces) through
// GDI, with the surface's colours as a logical palette.
#include "platform/user.h"
#include "vr/VrGdiPalette.h"
#include "vr/VrVSurface.h"

void VrVSurface::bitBltToDC(HDC target, int x, int y, int width, int height, int sourceX, int sourceY)
{
    if (target == nullptr) {
        return;
    }
    if (width == 0) {
        width = this->width();
    }
    if (height == 0) {
        height = this->height();
    }
    VrDC& own = getDC();
    VrGdiPalette colours;
    colours.fromSurface(*this, 0);
    HPALETTE old = SelectPalette(target, colours.palette, FALSE);
    RealizePalette(target);
    BitBlt(target, x, y, width, height, own.hdc, sourceX, sourceY, SRCCOPY);
    SelectPalette(target, old, FALSE);
    releaseDC();
}

void VrVSurface::drawToDC(HDC target)
{
    bitBltToDC(target, 0, 0, width(), height(), 0, 0);
}

void VrVSurface::drawToDC(HDC target, const VrRect& area)
{
    const int w = area.right - area.left;
    const int h = area.bottom - area.top;
    if (w <= 0 || h <= 0) {
        return;  // 0 would mean the whole surface
    }
    bitBltToDC(target, area.left, area.top, w, h, 0, 0);
}

void VrVSurface::paintWindow(HWND window)
{
    if (window == nullptr || !IsWindow(window)) {
        return;
    }
    HDC target = GetDC(window);
    if (target == nullptr) {
        return;
    }
    drawToDC(target);
    ReleaseDC(window, target);
}

void VrVSurface::stretchTo(VrVSurface& destination, int x, int y, int width, int height)
{
    VrDC& to = destination.getDC();
    VrDC& from = getDC();
    const int oldMode = SetStretchBltMode(to.hdc, COLORONCOLOR);
    StretchBlt(to.hdc, x, y, width, height, from.hdc, 0, 0, this->width(), this->height(), SRCCOPY);
    SetStretchBltMode(to.hdc, oldMode);
    releaseDC();
    destination.releaseDC();
}

void VrVSurface::tileToDC(HDC target, const VrRect& area)
{
    const int w = width();
    const int h = height();
    if (target == nullptr || w <= 0 || h <= 0) {
        return;
    }
    VrGdiPalette colours;
    colours.fromSurface(*this, 0);
    HPALETTE old = SelectPalette(target, colours.palette, FALSE);
    RealizePalette(target);
    VrDC& own = getDC();
    for (long long ty = area.top; ty < area.bottom; ty += h) {
        for (long long tx = area.left; tx < area.right; tx += w) {
            BitBlt(target, static_cast<int>(tx), static_cast<int>(ty), w, h, own.hdc, 0, 0, SRCCOPY);
        }
    }
    releaseDC();
    SelectPalette(target, old, FALSE);
}
