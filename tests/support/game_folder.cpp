/*
 * Prepares game folders for tests. makeGameFolder fills a given folder by copying the velmora2
 * file and symlinking everything else. LinkedGameFolder links a build folder into its own
 * temporary directory, then makes that directory the current folder and drive C:; its destructor
 * puts both back. writeDemoSeen writes a .system.dat with register 88 set to 1 into a folder.
 */
#include "game_folder.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/paths.h"
#include "vr/VrFile.h"
#include "vr/VrReg.h"

namespace vrtest {

void makeGameFolder(const std::filesystem::path& from, const std::filesystem::path& folder)
{
    namespace fs = std::filesystem;
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        const fs::path name = entry.path().filename();
        // The stored system registers are neither copied nor linked, so every folder made here
        // starts without them.
        if (name == ".system.dat")
            continue;
        if (name == "velmora2")
            fs::copy_file(entry.path(), folder / name);
        else
            fs::create_symlink(entry.path(), folder / name);
    }
}

LinkedGameFolder::LinkedGameFolder(const std::filesystem::path& from, std::initializer_list<std::string> leftOut)
    : previous_(std::filesystem::current_path()), previousC_(platform::driveFolder('C'))
{
    namespace fs = std::filesystem;
    const fs::path here = dir_.path();
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        const std::string name = entry.path().filename().string();
        if (name != ".system.dat" && std::find(leftOut.begin(), leftOut.end(), name) == leftOut.end())
            fs::create_symlink(entry.path(), here / name);
    }
    fs::current_path(here);
    platform::mapDrive('C', here.string());
}

LinkedGameFolder::~LinkedGameFolder()
{
    // A drive C: that had no mapping before gets an empty string.
    platform::mapDrive('C', previousC_.value_or(""));
    std::error_code ec;
    // The error_code overload keeps the destructor from throwing if the previous folder no longer
    // exists.
    std::filesystem::current_path(previous_, ec);
}

void writeDemoSeen(const std::filesystem::path& folder)
{
    VrReg system;
    // 89 registers, so that index 88 is the last one.
    system.create(89);
    *system.item(88) = 1;
    // File names are taken from the current folder.
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    VrFile out;
    out.openByName(".system.dat", CREATE_ALWAYS, GENERIC_READ | GENERIC_WRITE, 0, FILE_ATTRIBUTE_NORMAL);
    system.write(out);
    out.close();
    std::filesystem::current_path(previous);
}

} // namespace vrtest
