// Internal to platform/backend: the SDL back end. All SDL calls run on one
// pump thread that the back end starts on first use (not a platform thread,
// so it never holds the virtual clock back); other threads hand it requests.
#pragma once

#include <vector>

#include "platform/backend.h"

namespace platform::backend::sdl {

// Readies the back end for message boxes (its presenter installed) before
// its window, which comes with the first frame.
void prepareBoxes();
void frameChanged(const RECT& screenRect);
// Brings the window to the front (restored if it was minimised).
void raise();
UINT showMenu(const std::vector<MenuChoice>& choices, POINT at, HWND owner);

} // namespace platform::backend::sdl
