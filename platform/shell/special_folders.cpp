// Special folders under $VELMORA_HOME/shell, and the item lists that name
// them: one item (a tag and the folder's Windows-form path with its NUL),
// then the terminating zero size.
#include <cstring>
#include <filesystem>

#include "../registry/settings_folder.h"
#include "platform/paths.h"
#include "platform/shell.h"

namespace {

// Marks an item as one made by SHGetSpecialFolderLocation; SHGetPathFromIDListA refuses any list
// whose first item lacks these four bytes after its size.
constexpr char kTag[4] = {'V', 'R', 'F', '1'};

// Gives the folder under the shell directory for each supported CSIDL, with the common folders
// nested under All Users. Any other CSIDL gives nullptr, which the caller turns into E_INVALIDARG.
const char* folderName(int csidl)
{
    switch (csidl) {
    case CSIDL_DESKTOP: return "Desktop";
    case CSIDL_PROGRAMS: return "Start Menu/Programs";
    case CSIDL_PERSONAL: return "Personal";
    case CSIDL_RECENT: return "Recent";
    case CSIDL_SENDTO: return "SendTo";
    case CSIDL_STARTMENU: return "Start Menu";
    case CSIDL_NETHOOD: return "NetHood";
    case CSIDL_FONTS: return "Fonts";
    case CSIDL_TEMPLATES: return "Templates";
    case CSIDL_COMMON_STARTMENU: return "All Users/Start Menu";
    case CSIDL_COMMON_PROGRAMS: return "All Users/Start Menu/Programs";
    case CSIDL_COMMON_STARTUP: return "All Users/Start Menu/Programs/Startup";
    default: return nullptr;
    }
}

} // namespace

HRESULT SHGetSpecialFolderLocation(HWND, int folder, LPITEMIDLIST* list)
{
    if (!list)
        return E_INVALIDARG;
    *list = nullptr;
    const char* name = folderName(folder);
    if (!name)
        return E_INVALIDARG;
    const std::string host = platform::settingsFolder() + "/shell/" + name;
    std::error_code ec;
    // Errors are ignored here because the is_directory check below decides, so a folder that
    // already exists also succeeds.
    std::filesystem::create_directories(host, ec);
    if (!std::filesystem::is_directory(host, ec))
        return E_FAIL;
    const std::string path = platform::toWindowsPath(host);
    // The item is the size field, tag, path and NUL. A 20-character path gives 2 + 4 + 20 + 1 =
    // 27, and the allocation adds 2 for the zero-size terminator. The USHORT size field caps an
    // item at 0xFFFF.
    const std::size_t itemSize = 2 + sizeof kTag + path.size() + 1;
    if (path.empty() || path.size() >= MAX_PATH || itemSize > 0xFFFF)
        return E_FAIL;

    // The caller owns the list and releases it with CoTaskMemFree.
    auto* bytes = static_cast<BYTE*>(CoTaskMemAlloc(itemSize + 2));
    if (!bytes)
        return E_OUTOFMEMORY;
    const auto cb = static_cast<USHORT>(itemSize);
    const USHORT end = 0;
    std::memcpy(bytes, &cb, 2);
    std::memcpy(bytes + 2, kTag, sizeof kTag);
    std::memcpy(bytes + 2 + sizeof kTag, path.c_str(), path.size() + 1);
    std::memcpy(bytes + itemSize, &end, 2);
    *list = reinterpret_cast<LPITEMIDLIST>(bytes);
    return S_OK;
}

BOOL SHGetPathFromIDListA(LPCITEMIDLIST list, LPSTR path)
{
    if (!list || !path)
        return FALSE;
    path[0] = '\0';
    const auto* bytes = reinterpret_cast<const BYTE*>(list);
    USHORT cb = 0;
    std::memcpy(&cb, bytes, 2);
    if (cb <= 2 + sizeof kTag || std::memcmp(bytes + 2, kTag, sizeof kTag) != 0)
        return FALSE;
    const auto* text = reinterpret_cast<const char*>(bytes + 2 + sizeof kTag);
    // Counts the text bytes inside the item. With cb 27 this is 21, and a 20-character path has
    // its NUL at index 20.
    const std::size_t room = cb - 2 - sizeof kTag;
    const std::size_t n = strnlen(text, room);
    // n == room means the item holds no NUL. The caller's buffer must hold MAX_PATH bytes, and the
    // length check keeps the copy within that.
    if (n == room || n >= MAX_PATH)
        return FALSE;
    std::memcpy(path, text, n + 1);
    return TRUE;
}
