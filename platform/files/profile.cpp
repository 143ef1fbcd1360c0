// Private profile (ini) files. Every call reads the file anew, so a file
// changed behind the engine's back is seen at once; writes replace the file
// through a temporary one so that a failed write leaves the old file whole.
//
// A relative file name is taken from the current folder. Windows looks such
// names up in its own folder, but the game keeps its velmora2.ini in the
// current folder (the game folder) and names it without a folder.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <mutex>

#include "files_internal.h"
#include "ini.h"
#include "platform/files.h"
#include "platform/kernel.h"

namespace platform::files {

namespace {

// Larger files are refused rather than read whole.
constexpr std::size_t kMaxProfileBytes = 16u << 20;

std::mutex& profileLock()
{
    static std::mutex* m = new std::mutex;
    return *m;
}

enum class Read { Ok, Missing, Failed };

// The file's bytes; the last error is set for Missing and Failed.
Read readProfile(LPCSTR fileName, std::string& host, std::string& bytes)
{
    bytes.clear();
    if (fileName == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return Read::Failed;
    }
    PathProblem problem;
    host = translatePath(fileName, problem);
    if (host.empty()) {
        SetLastError(errorForProblem(problem));
        return Read::Failed;
    }
    const int fd = ::open(readPath(host).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        SetLastError(errorFromErrno(error, host));
        return error == ENOENT ? Read::Missing : Read::Failed;
    }
    char block[65536];
    for (;;) {
        const ssize_t n = ::read(fd, block, sizeof block);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 || bytes.size() + static_cast<std::size_t>(n) > kMaxProfileBytes) {
            SetLastError(n < 0 ? errorFromErrno(errno, host) : ERROR_NOT_ENOUGH_MEMORY);
            ::close(fd);
            bytes.clear();
            return Read::Failed;
        }
        if (n == 0)
            break;
        bytes.append(block, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return Read::Ok;
}

// The file `named` written anew through a temporary file that replaces it
// (in the per-user copy when the game folder cannot be written).
bool writeProfile(const std::string& named, const std::string& bytes)
{
    return replaceWhole(writePath(named, false), bytes, 0666);
}

// A list of names, each with its NUL, and one more NUL at the end. Too long
// a list is cut and still ends with two NULs; the result is then size - 2.
DWORD copyList(const std::vector<std::string>& names, LPSTR buffer, DWORD size)
{
    std::string list;
    for (const std::string& name : names) {
        list += name;
        list += '\0';
    }
    if (list.size() + 1 <= size) {
        std::memcpy(buffer, list.data(), list.size());
        buffer[list.size()] = 0;
        return static_cast<DWORD>(list.size());
    }
    if (size < 2) {
        buffer[0] = 0;
        return 0;
    }
    std::memcpy(buffer, list.data(), size - 2);
    buffer[size - 2] = 0;
    buffer[size - 1] = 0;
    return size - 2;
}

// At most size - 1 bytes and a NUL; the count copied.
DWORD copyValue(const std::string& value, LPSTR buffer, DWORD size)
{
    const std::size_t n = std::min<std::size_t>(value.size(), size - 1);
    std::memcpy(buffer, value.data(), n);
    buffer[n] = 0;
    return static_cast<DWORD>(n);
}

} // namespace
} // namespace platform::files

using namespace platform::files;

DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size,
                               LPCSTR fileName)
{
    if (buffer == nullptr || size == 0)
        return 0;
    std::string host, bytes;
    {
        std::lock_guard<std::mutex> guard(profileLock());
        readProfile(fileName, host, bytes);
    }
    const platform::ini::Document doc = platform::ini::Document::parse(bytes);
    if (section == nullptr)
        return copyList(doc.sections(), buffer, size);
    if (key == nullptr)
        return copyList(doc.keys(section), buffer, size);
    if (auto value = doc.value(section, key))
        return copyValue(*value, buffer, size);
    // The default loses its trailing blanks, as on Windows.
    std::string fallback = defaultValue ? defaultValue : "";
    while (!fallback.empty() && fallback.back() == ' ')
        fallback.pop_back();
    return copyValue(fallback, buffer, size);
}

UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR fileName)
{
    if (section == nullptr || key == nullptr)
        return static_cast<UINT>(defaultValue);
    std::string host, bytes;
    {
        std::lock_guard<std::mutex> guard(profileLock());
        readProfile(fileName, host, bytes);
    }
    const auto value = platform::ini::Document::parse(bytes).value(section, key);
    if (!value)
        return static_cast<UINT>(defaultValue);
    // Leading digits with an optional sign; anything else reads as 0. The
    // sum stops growing past 32 bits so that no digit string overflows it.
    std::size_t i = 0;
    bool negative = false;
    if (i < value->size() && ((*value)[i] == '-' || (*value)[i] == '+'))
        negative = (*value)[i++] == '-';
    std::int64_t n = 0;
    for (; i < value->size() && (*value)[i] >= '0' && (*value)[i] <= '9'; ++i)
        n = std::min<std::int64_t>(n * 10 + ((*value)[i] - '0'), std::numeric_limits<std::uint32_t>::max());
    return static_cast<UINT>(negative ? -n : n);
}

BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName)
{
    if (section == nullptr) {
        // All null asks to flush a cache that does not exist here.
        if (key == nullptr && value == nullptr)
            return TRUE;
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::lock_guard<std::mutex> guard(profileLock());
    std::string host, bytes;
    if (readProfile(fileName, host, bytes) == Read::Failed)
        return FALSE;
    platform::ini::Document doc = platform::ini::Document::parse(bytes);
    if (key == nullptr)
        doc.removeSection(section);
    else if (value == nullptr)
        doc.removeKey(section, key);
    else
        doc.set(section, key, value);
    if (!writeProfile(host, doc.text()))
        return FALSE;
    SetLastError(ERROR_SUCCESS);
    return TRUE;
}
