// VrVSurface: copies to device contexts (windows, other surfaces) through
// GDI, with the surface's colours as a logical palette.
#include "platform/user.h"
#include "surface_common.h"
#include "vr/VrGdiPalette.h"
#include "vr/VrVSurface.h"

namespace {

namespace common = vr::surface_common;

// The surface's colours as the target's logical palette, realised, for the
// time of a copy; the target's own palette goes back afterwards.
class SurfaceColours {
public:
    SurfaceColours(const VrVSurface& surface, HDC target) : target_(target)
    {
        colours_.fromSurface(surface, 0);
        old_ = SelectPalette(target, colours_.palette, FALSE);
        RealizePalette(target);
    }
    ~SurfaceColours() { SelectPalette(target_, old_, FALSE); }
    SurfaceColours(const SurfaceColours&) = delete;
    SurfaceColours& operator=(const SurfaceColours&) = delete;

private:
    HDC target_;
    VrGdiPalette colours_;
    HPALETTE old_;
};

}  // namespace

void VrVSurface::bitBltToDC(HDC target, int x, int y, int width, int height, int sourceX, int sourceY)
{
    common::bitBltToDC<SurfaceColours>(*this, target, x, y, width, height, sourceX, sourceY);
}

void VrVSurface::drawToDC(HDC target)
{
    bitBltToDC(target, 0, 0, width(), height(), 0, 0);
}

void VrVSurface::drawToDC(HDC target, const VrRect& area)
{
    common::drawToDC(*this, target, area);
}

void VrVSurface::paintWindow(HWND window)
{
    common::paintWindow(*this, window);
}

void VrVSurface::stretchTo(VrVSurface& destination, int x, int y, int width, int height)
{
    common::stretchTo(*this, destination, x, y, width, height);
}

void VrVSurface::tileToDC(HDC target, const VrRect& area)
{
    common::tileToDC<SurfaceColours>(*this, target, area);
}
