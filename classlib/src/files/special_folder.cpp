#include "special_folder.h"

#include "platform/shell.h"

namespace vr::files {

bool isShellFolderCode(int code)
{
    switch (code) {
    case 0:   // desktop
    case 2:   // programs
    case 5:   // personal
    case 8:   // recent
    case 9:   // send to
    case 11:  // start menu
    case 19:  // net hood
    case 20:  // fonts
    case 21:  // templates
    case 22:  // common start menu
    case 23:  // common programs
    case 24:  // common startup
        return true;
    default:
        return false;
    }
}

bool shellFolderPath(int code, std::string& path)
{
    LPITEMIDLIST list = nullptr;
    if (FAILED(SHGetSpecialFolderLocation(nullptr, code, &list)) || list == nullptr) {
        return false;
    }
    char buffer[MAX_PATH] = {};
    const bool found = SHGetPathFromIDListA(list, buffer) != FALSE;
    IMalloc* allocator = nullptr;
    if (SUCCEEDED(SHGetMalloc(&allocator)) && allocator != nullptr) {
        allocator->Free(list);
        allocator->Release();
    }
    if (found) {
        path = buffer;
    }
    return found;
}

} // namespace vr::files
