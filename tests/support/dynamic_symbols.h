// What the loader reads in a built program or module, from its ELF file:
// the names it exports, the defined symbols of its dynamic symbol table
// (what `nm -D --defined-only` lists), so a test sees exactly what the
// loader offers to GetProcAddress; and the folders it searches for the
// libraries it needs.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace vrtest {

// The defined global, weak and unique symbols of the module's .dynsym, by
// name. Empty when the file cannot be read or is no 64-bit ELF file.
std::set<std::string> definedDynamicSymbols(const std::string& path);

// The RUNPATH and RPATH entries of the dynamic section, each split at ':',
// in order. Empty when there are none, the file cannot be read or it is no
// 64-bit ELF file.
std::vector<std::string> runPaths(const std::string& path);

} // namespace vrtest
