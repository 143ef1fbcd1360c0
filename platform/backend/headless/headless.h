// Internal to platform/backend: the headless back end's part of the
// window system's requests.
#pragma once

#include <vector>

#include "platform/backend.h"

namespace platform::backend::headless {

// Records the menu and answers from the script (0 when it is used up).
UINT answerMenu(const std::vector<MenuChoice>& choices);
// Counts a request to bring the game's window to the front.
void countRaise();

} // namespace platform::backend::headless
