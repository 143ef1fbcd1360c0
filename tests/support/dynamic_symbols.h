// The names a built module exports, read from its ELF file: the defined
// symbols of its dynamic symbol table (what `nm -D --defined-only` lists),
// so a test sees exactly what the loader offers to GetProcAddress.
#pragma once

#include <set>
#include <string>

namespace vrtest {

// The defined global, weak and unique symbols of the module's .dynsym, by
// name. Empty when the file cannot be read or is no 64-bit ELF file.
std::set<std::string> definedDynamicSymbols(const std::string& path);

} // namespace vrtest
