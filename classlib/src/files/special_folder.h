// The shell's special folders (CSIDL codes) that VrPathName::setFolder knows.
#pragma once

#include <string>

namespace vr::files {

// True for the codes setFolder hands to the shell.
bool isShellFolderCode(int code);
// The folder's path from the shell (no trailing backslash added); false
// when the shell cannot give it. The item list is freed with the shell's
// allocator.
bool shellFolderPath(int code, std::string& path);

} // namespace vr::files
