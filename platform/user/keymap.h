// Internal to platform/user: the keyboard layout (a US layout, which is what
// the engine's keys need): scan codes and the characters of keys.
#pragma once

namespace platform::user {

unsigned scanCodeOf(int vk);
// The character a key gives (0: none) with Shift as given.
int charOf(int vk, bool shift);

} // namespace platform::user
