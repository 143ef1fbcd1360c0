// Internal to the SDL back end: SDL scancodes to virtual-key codes.
#pragma once

#include <SDL.h>

namespace platform::backend::sdl {

// 0 for a key the engine has no code for.
int virtualKeyOf(SDL_Scancode scancode);

} // namespace platform::backend::sdl
