// Internal to platform/user: what the window system does to the desktop
// surface itself (GDI draws the windows' contents).
#pragma once

#include "platform/user.h"

namespace platform::user {

// After windows moved, appeared or went away over `area` (screen
// coordinates): the desktop's own part of it is cleared, every window that
// shows there is invalidated there (with erasing) and frames are redrawn.
void exposeScreenArea(const RECT& area);
// Draws the border and caption of a window (its non-client area).
void drawFrame(HWND hwnd);
// Fills the part of a window's visible client area inside `clientRect`
// (client coordinates) with an XRGB colour.
void fillClient(HWND hwnd, const RECT& clientRect, std::uint32_t xrgb);

} // namespace platform::user
