// Folders in Windows form: the current folder, the Windows and System
// folders, the temporary folder, full path names and the drives.
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "../registry/settings_folder.h"
#include "files_internal.h"
#include "platform/files.h"
#include "platform/kernel.h"
#include "platform/paths.h"

using namespace platform::files;

namespace {

// A folder of ours in Windows form, made on first use.
std::string ownFolder(const std::string& host)
{
    std::error_code ec;
    std::filesystem::create_directories(host, ec);
    return platform::toWindowsPath(host);
}

std::string windowsFolder() { return ownFolder(platform::settingsFolder() + "/windows"); }

UINT copyFolderOut(const std::string& folder, LPSTR buffer, UINT size)
{
    if (folder.empty()) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return 0;
    }
    return copyOut(folder, buffer, size);
}

} // namespace

DWORD GetCurrentDirectoryA(DWORD size, LPSTR buffer)
{
    std::error_code ec;
    const std::filesystem::path cwd = std::filesystem::current_path(ec);
    if (ec) {
        SetLastError(errorFromErrno(ec.value(), {}));
        return 0;
    }
    return copyFolderOut(platform::toWindowsPath(cwd.string()), buffer, size);
}

BOOL SetCurrentDirectoryA(LPCSTR name)
{
    if (name == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    PathProblem problem;
    const std::string host = translatePath(name, problem);
    if (host.empty()) {
        SetLastError(errorForProblem(problem));
        return FALSE;
    }
    if (::chdir(host.c_str()) != 0) {
        // A missing folder is a missing path, whatever lies above it.
        SetLastError(errno == ENOENT ? ERROR_PATH_NOT_FOUND : errorFromErrno(errno, host));
        return FALSE;
    }
    return TRUE;
}

// The Windows and System folders live under the settings folder (they hold
// nothing the game needs, but it may write there).
UINT GetWindowsDirectoryA(LPSTR buffer, UINT size) { return copyFolderOut(windowsFolder(), buffer, size); }

UINT GetSystemDirectoryA(LPSTR buffer, UINT size)
{
    return copyFolderOut(ownFolder(platform::settingsFolder() + "/windows/system"), buffer, size);
}

DWORD GetTempPathA(DWORD size, LPSTR buffer)
{
    const char* tmp = std::getenv("TMPDIR");
    std::string folder = platform::toWindowsPath(tmp && *tmp ? tmp : "/tmp");
    if (!folder.empty() && folder.back() != '\\')
        folder += '\\';
    return copyFolderOut(folder, buffer, size);
}

DWORD GetFullPathNameA(LPCSTR name, DWORD size, LPSTR buffer, LPSTR* filePart)
{
    if (filePart)
        *filePart = nullptr;
    if (name == nullptr || *name == 0) {
        SetLastError(ERROR_INVALID_NAME);
        return 0;
    }
    const std::string text = name;
    // A network name is already full.
    const bool network = text.size() >= 2 && (text[0] == '\\' || text[0] == '/') && (text[1] == '\\' || text[1] == '/');
    std::string full = network ? text : fullWindowsPath(text);
    if (full.empty()) {
        SetLastError(ERROR_INVALID_NAME);
        return 0;
    }
    // A trailing separator stays: it says the name is a folder.
    const char last = text.back();
    if ((last == '\\' || last == '/') && full.back() != '\\' && lastComponentStart(text) == text.size())
        full += '\\';
    const DWORD result = copyOut(full, buffer, size);
    if (result < size && filePart) {
        const std::size_t start = lastComponentStart(full);
        *filePart = start < full.size() ? buffer + start : nullptr;
    }
    return result;
}

DWORD GetLogicalDrives()
{
    DWORD mask = 0;
    for (int i = 0; i < 26; ++i)
        if (platform::driveFolder(static_cast<char>('A' + i)))
            mask |= 1u << i;
    return mask;
}

UINT GetDriveTypeA(LPCSTR root)
{
    char letter = 0;
    if (root == nullptr) {
        char current[MAX_PATH];
        if (GetCurrentDirectoryA(sizeof current, current) == 0)
            return DRIVE_UNKNOWN;
        letter = current[0];
    } else {
        // "X:\", "X:" or "X".
        const std::string r = root;
        const bool shaped = !r.empty() && std::isalpha(static_cast<unsigned char>(r[0])) &&
                            (r.size() == 1 || (r[1] == ':' && (r.size() == 2 || (r.size() == 3 && (r[2] == '\\' || r[2] == '/')))));
        if (!shaped)
            return DRIVE_NO_ROOT_DIR;
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(r[0])));
    }
    if (!platform::driveFolder(letter))
        return DRIVE_NO_ROOT_DIR;
    return letter == platform::cdromDrive() ? DRIVE_CDROM : DRIVE_FIXED;
}
