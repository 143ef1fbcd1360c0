// errno values of file operations to the Win32 codes the engine's messages
// are chosen by.
#include <sys/stat.h>

#include <cerrno>
#include <ctime>
#include <filesystem>

#include "files_internal.h"
#include "platform/files.h"
#include "platform/kernel.h"

namespace platform::files {

namespace {
// Win32 codes for EXDEV and ENAMETOOLONG, given here as plain numbers.
constexpr DWORD kErrorNotSameDevice = 17;
constexpr DWORD kErrorFilenameTooLong = 206;

// True when the path has no parent part (a bare name such as "save.dat") or its parent is an
// existing directory; errorFromErrno uses this to tell a missing file from a missing folder.
bool parentExists(const std::string& hostPath)
{
    const std::filesystem::path parent = std::filesystem::path(hostPath).parent_path();
    struct stat st;
    return parent.empty() || (stat(parent.c_str(), &st) == 0 && S_ISDIR(st.st_mode));
}
} // namespace

DWORD errorFromErrno(int error, const std::string& hostPath)
{
    switch (error) {
    case 0:
        return ERROR_SUCCESS;
    case ENOENT:
        // For "data/a.txt", a missing "data" gives ERROR_PATH_NOT_FOUND, while an existing "data"
        // gives ERROR_FILE_NOT_FOUND.
        return parentExists(hostPath) ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
    case ENOTDIR:
    case ELOOP:
        return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EISDIR:
        return ERROR_ACCESS_DENIED;
    case EROFS:
        return ERROR_WRITE_PROTECT;
    case EEXIST:
        return ERROR_FILE_EXISTS;
    case ENOTEMPTY:
        return ERROR_DIR_NOT_EMPTY;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return ERROR_DISK_FULL;
    case EMFILE:
    case ENFILE:
        return ERROR_TOO_MANY_OPEN_FILES;
    case EBUSY:
    case ETXTBSY:
        return ERROR_SHARING_VIOLATION;
    case ENAMETOOLONG:
        return kErrorFilenameTooLong;
    case EXDEV:
        return kErrorNotSameDevice;
    case ENOMEM:
        return ERROR_NOT_ENOUGH_MEMORY;
    case EBADF:
        return ERROR_INVALID_HANDLE;
    case EINVAL:
        return ERROR_INVALID_PARAMETER;
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
        return ERROR_NOT_READY;
    default:
        // EIO and whatever else the device reports.
        return ERROR_GEN_FAILURE;
    }
}

void setLastErrorFromErrno(const std::string& hostPath)
{
    // errno is read before anything else runs, because the stat in parentExists could overwrite
    // it.
    const int error = errno;
    SetLastError(errorFromErrno(error, hostPath));
}

FILETIME fileTimeOf(const timespec& time)
{
    constexpr std::uint64_t kSecondsFrom1601To1970 = 11644473600ull;
    // FILETIME counts 100 ns ticks from 1601, so the Unix epoch (tv_sec 0, tv_nsec 0) becomes
    // 116444736000000000, which is then split into its low and high 32 bits.
    const std::uint64_t ticks = (static_cast<std::uint64_t>(time.tv_sec) + kSecondsFrom1601To1970) * 10000000ull +
                                static_cast<std::uint64_t>(time.tv_nsec) / 100;
    return FILETIME{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
}

} // namespace platform::files

namespace platform::files {

DWORD attributesOf(const struct stat& st, const std::string& name)
{
    DWORD a = S_ISDIR(st.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_ARCHIVE;
    if (!(st.st_mode & S_IWUSR))
        a |= FILE_ATTRIBUTE_READONLY;
    // Dot names longer than one character are hidden except "..", so ".cfg" is hidden but "." and
    // ".." are not.
    if (name.size() > 1 && name[0] == '.' && name != "..")
        a |= FILE_ATTRIBUTE_HIDDEN;
    return a;
}

} // namespace platform::files
