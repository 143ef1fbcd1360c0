// The part of the screen that the task bar leaves free, and the placement of
// a window inside it (VrWindow::moveOnScreen).
#pragma once

#include "platform/api.h"
#include "platform/win32_types.h"

struct VR_API VrWorkArea {
    LONG left = 0;  // offsets of the free area: the bar's size when it is at the left or top
    LONG top = 0;
    LONG width = 0;
    LONG height = 0;

    // The screen less the task bar: a bar that hides itself takes nothing;
    // one whose left edge is right of 0 is at the right, else one whose top
    // edge is below 0 at the bottom, else one wider than high at the top and
    // any other at the left.
    static VrWorkArea from(LONG screenWidth, LONG screenHeight, bool barHides, const RECT& bar);
    // The screen now (SM_CXSCREEN by SM_CYSCREEN and the task bar's state).
    static VrWorkArea ofScreen();

    // 0 when the window (width by height) does not fit: x and y stay as they
    // are. Otherwise a negative x or y goes to the area's left or top offset,
    // and a window reaching past the free width or height is pulled back so
    // that it ends there.
    BOOL place(LONG& x, LONG& y, LONG width, LONG height) const;
};
