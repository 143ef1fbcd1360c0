// Internal to the platform layer: what the window system asks of the back end.
#pragma once

#include <vector>

#include "platform/backend.h"

namespace platform::backend {

// A message box is about to be asked for: a back end that shows boxes
// installs its presenter, whether or not a window has been drawn yet.
void prepareMessageBoxes();
// Pixels of the desktop changed inside the screen rectangle.
void framePresented(const RECT& screenRect);
// Shows a popup menu and returns the chosen command (0: cancelled).
UINT presentMenu(const std::vector<MenuChoice>& choices, POINT at, HWND owner);
// Another process asked that the top-level window `top` come to the front.
void raiseWindow(HWND top);

} // namespace platform::backend
