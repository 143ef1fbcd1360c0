// The folder of the per-user files (registry, shell folders): $VELMORA_HOME,
// else $XDG_CONFIG_HOME/velmora2, else ~/.config/velmora2. Read anew on every
// call so that tests can point it elsewhere.
#pragma once

#include <string>

namespace platform {
std::string settingsFolder();
} // namespace platform
