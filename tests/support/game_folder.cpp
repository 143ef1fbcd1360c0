#include "game_folder.h"

#include "platform/files.h"
#include "vr/VrFile.h"
#include "vr/VrReg.h"

namespace vrtest {

void makeGameFolder(const std::filesystem::path& from, const std::filesystem::path& folder)
{
    namespace fs = std::filesystem;
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        const fs::path name = entry.path().filename();
        if (name == ".system.dat")
            continue;
        if (name == "velmora2")
            fs::copy_file(entry.path(), folder / name);
        else
            fs::create_symlink(entry.path(), folder / name);
    }
}

void writeDemoSeen(const std::filesystem::path& folder)
{
    VrReg system;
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
