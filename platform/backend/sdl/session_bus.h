// Internal to the platform: what SDL finds of D-Bus when it starts.
#pragma once

namespace platform::backend::sdl {

// Called before every SDL_Init/SDL_InitSubSystem. SDL connects to the
// session bus as it starts any subsystem, and libdbus, when the environment
// names no bus and there is no user bus, launches one: it forks this
// process, which already runs threads, and reads the child's answer. A
// child that hangs before it execs (a lock another thread held at the fork)
// or a launcher that never answers leaves SDL_Init waiting for ever. Then
// the bus is named as one libdbus refuses at once, so SDL goes on without.
void nameNoSessionBusUnlessOneIs();

} // namespace platform::backend::sdl
