// A game folder of its own for a test or a measurement that starts the real
// program, and the system registers of a player past the first showing of
// the opening demo.
#pragma once

#include <filesystem>

namespace vrtest {

// `folder` (existing, empty) made a game folder from `from` (the build's
// game folder): the program copied, so that its folder is this one, and the
// rest linked, so that the registers it writes stay here.
void makeGameFolder(const std::filesystem::path& from, const std::filesystem::path& folder);

// The system registers (.system.dat) of a player who has seen the first
// showing of the opening demo: the title comes without the demo.
void writeDemoSeen(const std::filesystem::path& folder);

} // namespace vrtest
