// A game folder of its own for a test or a measurement that starts the real
// program, one that a test plays in its own process, and the system
// registers of a player past the first showing of the opening demo.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>

#include "test_env.h"

namespace vrtest {

// `folder` (existing, empty) made a game folder from `from` (the build's
// game folder): the program copied, so that its folder is this one, and the
// rest linked, so that the registers it writes stay here.
void makeGameFolder(const std::filesystem::path& from, const std::filesystem::path& folder);

// A game folder of links to everything in `from` (the build's game folder:
// libraries, resident, pictures, music, CD tracks) but its stored system
// registers and the names in `leftOut`; the current folder and drive C:
// (where the resident keeps the system registers) while it lives.
class LinkedGameFolder {
public:
    explicit LinkedGameFolder(const std::filesystem::path& from, std::initializer_list<std::string> leftOut = {});
    ~LinkedGameFolder();
    LinkedGameFolder(const LinkedGameFolder&) = delete;
    LinkedGameFolder& operator=(const LinkedGameFolder&) = delete;

    const std::string& path() const { return dir_.path(); }
    // The scenario library <name> ("Chap01") as the game loads it.
    std::string library(const std::string& name) const { return dir_.path() + "/dll/" + name + ".dll"; }

private:
    TempDir dir_;
    std::filesystem::path previous_;
    std::optional<std::string> previousC_;
};

// The system registers (.system.dat) of a player who has seen the first
// showing of the opening demo: the title comes without the demo.
void writeDemoSeen(const std::filesystem::path& folder);

} // namespace vrtest
