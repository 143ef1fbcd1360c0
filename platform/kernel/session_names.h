// Names of kernel objects seen by every process of the user: a name is a
// lock file in the session folder, held by the process that made the
// object until the object goes. Single-instance checks rely on it.
#pragma once

#include <string>

namespace platform::kernel {

// Takes `name` of an object of `kind` ("event") for this process. Returns
// a descriptor that holds the name until it is closed, or -1: when another
// process holds it (`elsewhere` set) or when the session folder is out of
// reach (the name is then this process's alone).
int claimSessionName(const char* kind, const std::string& name, bool& elsewhere);

} // namespace platform::kernel
