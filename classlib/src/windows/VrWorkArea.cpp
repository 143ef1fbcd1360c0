/*
 * Works out the screen area the taskbar leaves free and fits a window position into it. ofScreen
 * asks the shell for the bar's auto-hide state and rectangle, from takes the bar off the side it
 * lies on, and place clamps to the result.
 */
#include "vr/VrWorkArea.h"

#include "platform/user.h"
#include "vr/VrRect.h"

VrWorkArea VrWorkArea::from(LONG screenWidth, LONG screenHeight, bool barHides, const RECT& barRect)
{
    VrWorkArea area;
    area.width = screenWidth;
    area.height = screenHeight;
    if (barHides)
        return area;
    const VrRect bar(barRect.left, barRect.top, barRect.right, barRect.bottom);
    // A bar starting right of x 0 sits on the right edge, and one starting below y 0 sits at the
    // bottom. For example, a 1024 x 768 screen with bar (0, 728, 1024, 768) keeps width 1024 and
    // gets height 728.
    if (bar.left > 0) {
        area.width -= bar.width();
    } else if (bar.top > 0) {
        area.height -= bar.height();
    } else if (bar.height() < bar.width()) {
        area.top = bar.height();
        area.height -= bar.height();
    } else {
        area.left = bar.width();
        area.width -= bar.width();
    }
    return area;
}

VrWorkArea VrWorkArea::ofScreen()
{
    APPBARDATA bar{};
    bar.cbSize = sizeof bar;
    const bool hides = (SHAppBarMessage(ABM_GETSTATE, &bar) & ABS_AUTOHIDE) != 0;
    if (!hides)
        SHAppBarMessage(ABM_GETTASKBARPOS, &bar);
    return from(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), hides, bar.rc);
}

BOOL VrWorkArea::place(LONG& x, LONG& y, LONG w, LONG h) const
{
    if (width < w || height < h)
        return FALSE;
    // A negative coordinate asks for the area's own origin.
    if (x < 0)
        x = left;
    if (y < 0)
        y = top;
    if (x + w > width)
        x = width - w;
    if (y + h > height)
        y = height - h;
    return TRUE;
}
