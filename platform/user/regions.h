// Internal to platform/user: regions as lists of disjoint rectangles, and
// the visible region of a window on the desktop surface.
#pragma once

#include <vector>

#include "platform/win32_types.h"

namespace platform::user {

using RectList = std::vector<RECT>;

bool rectEmpty(const RECT& r);
RECT intersection(const RECT& a, const RECT& b);
RECT boundingUnion(const RECT& a, const RECT& b);
// Every part of `region` outside `cut` (the rectangles stay disjoint).
void subtract(RectList& region, const RECT& cut);
void clipTo(RectList& region, const RECT& bounds);
RECT bounds(const RectList& region);

// The visible region of a window in screen coordinates (userLock held):
// its client area or whole window, clipped by every ancestor's client area,
// less the windows above it (siblings of it and of each ancestor that lie
// later in z-order; honoured where the style asks for it, always between
// top-level windows) and, for the client area of a WS_CLIPCHILDREN window,
// less its visible children. Empty when it or an ancestor is hidden.
RectList visibleRegion(HWND hwnd, bool clientArea);

} // namespace platform::user
