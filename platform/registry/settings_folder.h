// The folder of the per-user files (registry, shell folders): $VELMORA_HOME,
// else $XDG_CONFIG_HOME/velmora2, else ~/.config/velmora2. Read anew on every
// call so that tests can point it elsewhere.
#pragma once

#include <string>

namespace platform {
std::string settingsFolder();
// The folder where the user's running processes find one another (named
// objects, windows): settingsFolder() + "/session", made on demand and
// readable by the user alone. Empty when it cannot be made.
std::string sessionFolder();
} // namespace platform
