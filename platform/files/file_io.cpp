// Files as handles of the kernel's handle table: CreateFileA and the
// functions that read, write and move through an open file, plus the
// functions that work on files by name.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <atomic>
#include <memory>
#include <random>

#include "files_internal.h"
#include "../kernel/handles.h"
#include "platform/files.h"
#include "platform/kernel.h"

namespace platform::files {

bool writeAll(int fd, const char* in, std::size_t size, std::size_t& done)
{
    done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, in + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool exists(const std::string& hostPath)
{
    struct stat st;
    return lstat(hostPath.c_str(), &st) == 0;
}

namespace {

constexpr DWORD kErrorDirectory = 267;

// An open file. Closing the handle drops the table's reference; the
// descriptor closes when the last user lets go of the object. A file that
// is written anew from its start (created always, truncated) is written to a
// temporary file beside it, which replaces it when the last user lets go,
// unless the last write failed: a crash or a full disk leaves the old file
// as it was.
class FileObject : public kernel::KernelObject {
public:
    FileObject(int fd, DWORD access, std::string temporary = {}, std::string replaces = {})
        : fd(fd), access(access), temporary_(std::move(temporary)), replaces_(std::move(replaces))
    {
    }
    ~FileObject() override
    {
        if (!replaces_.empty()) {
            const bool whole = !lastWriteFailed.load() && ::fsync(fd) == 0;
            if (!whole || ::rename(temporary_.c_str(), replaces_.c_str()) != 0)
                ::unlink(temporary_.c_str());
        }
        ::close(fd);
    }
    const int fd;
    const DWORD access;
    std::atomic<bool> lastWriteFailed{false};

private:
    const std::string temporary_;
    const std::string replaces_;
};

std::shared_ptr<FileObject> fileOf(HANDLE h)
{
    auto f = kernel::lookup<FileObject>(h);
    if (!f)
        SetLastError(ERROR_INVALID_HANDLE);
    return f;
}

// The Linux path of a name, or empty with the last error set.
std::string hostOf(LPCSTR name)
{
    if (name == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return {};
    }
    PathProblem problem;
    std::string host = translatePath(name, problem);
    if (host.empty())
        SetLastError(errorForProblem(problem));
    return host;
}

int openRetrying(const std::string& host, int flags, mode_t mode = 0)
{
    int fd;
    do
        fd = ::open(host.c_str(), flags | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// A descriptor of a file (not a folder) for CreateFileA and CopyFileA, or -1
// with the last error set. A folder opens on Linux but is not a file to the
// engine.
int openFile(const std::string& host, int flags, mode_t mode = 0)
{
    const int fd = openRetrying(host, flags, mode);
    if (fd < 0) {
        setLastErrorFromErrno(host);
        return -1;
    }
    struct stat st;
    if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        SetLastError(ERROR_ACCESS_DENIED);
        return -1;
    }
    return fd;
}

// Up to `size` bytes, fewer only at the end of the file; interrupted calls
// are repeated. False with errno set; `done` counts what arrived either way.
bool readAll(int fd, char* out, std::size_t size, std::size_t& done)
{
    done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, out + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;  // the end of the file: success with what was there
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// ReadFile and WriteFile: `move` (readAll or writeAll) on a file opened with
// `access`; `moved` counts the bytes either way.
template <class Bytes, class Move>
BOOL transfer(HANDLE file, Bytes* buffer, DWORD size, LPDWORD moved, void* overlapped, DWORD access, Move move)
{
    if (moved)
        *moved = 0;
    auto f = fileOf(file);
    if (!f)
        return FALSE;
    if (overlapped || (buffer == nullptr && size > 0)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!(f->access & access)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    std::size_t done = 0;
    const bool whole = move(f->fd, buffer, size, done);
    if (access == GENERIC_WRITE)
        f->lastWriteFailed = !whole;
    if (moved)
        *moved = static_cast<DWORD>(done);
    if (!whole) {
        setLastErrorFromErrno({});
        return FALSE;
    }
    return TRUE;
}

// A new empty file beside `target` for a file written anew (`mode` as the
// process creates files), or -1 with the last error set; `temporary` gets
// its name. A folder in the way is no file to replace.
int openReplacement(const std::string& target, std::string& temporary, mode_t mode = 0666)
{
    struct stat st;
    if (::stat(target.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            errno = EISDIR;
            SetLastError(ERROR_ACCESS_DENIED);
            return -1;
        }
        if (::access(target.c_str(), W_OK) != 0) {
            setLastErrorFromErrno(target);
            return -1;
        }
    }
    const std::filesystem::path path(target);
    static std::atomic<unsigned> serial{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string suffix = std::to_string(::getpid()) + "-" + std::to_string(serial.fetch_add(1));
        temporary = (path.parent_path() / ("." + path.filename().string() + ".new-" + suffix)).string();
        const int fd = openRetrying(temporary, O_RDWR | O_CREAT | O_EXCL, mode);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST) {
            setLastErrorFromErrno(target);
            return -1;
        }
    }
    SetLastError(ERROR_ACCESS_DENIED);
    return -1;
}

} // namespace

bool replaceWhole(const std::string& target, const std::string& bytes, mode_t mode)
{
    std::string temporary;
    const int fd = openReplacement(target, temporary, mode);
    if (fd < 0)
        return false;  // errno and the last error say why
    std::size_t done = 0;
    bool whole = writeAll(fd, bytes.data(), bytes.size(), done) && ::fsync(fd) == 0;
    int error = whole ? 0 : errno;
    if (::close(fd) != 0 && whole) {
        whole = false;
        error = errno;
    }
    if (whole && ::rename(temporary.c_str(), target.c_str()) != 0) {
        whole = false;
        error = errno;
    }
    if (!whole) {
        ::unlink(temporary.c_str());
        errno = error != 0 ? error : EIO;
        setLastErrorFromErrno(target);
        errno = error != 0 ? error : EIO;
    }
    return whole;
}

} // namespace platform::files

using namespace platform::files;

HANDLE CreateFileA(LPCSTR name, DWORD access, DWORD shareMode, LPSECURITY_ATTRIBUTES attributes,
                   DWORD creationDisposition, DWORD flagsAndAttributes, HANDLE templateFile)
{
    const std::string host = hostOf(name);
    if (host.empty())
        return INVALID_HANDLE_VALUE;
    const bool wantRead = access & GENERIC_READ;
    const bool wantWrite = access & GENERIC_WRITE;
    int flags = 0;
    switch (creationDisposition) {
    case CREATE_NEW:
        flags = O_CREAT | O_EXCL;
        break;
    case CREATE_ALWAYS:
        flags = O_CREAT | O_TRUNC;
        break;
    case OPEN_EXISTING:
        break;
    case OPEN_ALWAYS:
        flags = O_CREAT;
        break;
    case TRUNCATE_EXISTING:
        if (!wantWrite) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return INVALID_HANDLE_VALUE;
        }
        flags = O_TRUNC;
        break;
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    // Truncation needs a descriptor that may write, even for a handle that
    // only reads (ReadFile and WriteFile check the handle's own access).
    if (wantWrite || (flags & O_TRUNC))
        flags |= wantRead || !wantWrite ? O_RDWR : O_WRONLY;
    else
        flags |= O_RDONLY;
    // Under a game folder that cannot be written, changes go to the
    // per-user copy; a file written anew goes through a replacement.
    const bool changes = wantWrite || (flags & (O_CREAT | O_TRUNC));
    const std::string target = changes ? writePath(host, !(flags & O_TRUNC)) : readPath(host);
    const bool existed = exists(target);
    std::shared_ptr<FileObject> object;
    if (flags & O_TRUNC) {
        if (!existed && creationDisposition == TRUNCATE_EXISTING) {
            SetLastError(errorFromErrno(ENOENT, target));
            return INVALID_HANDLE_VALUE;
        }
        std::string temporary;
        const int fd = openReplacement(target, temporary);
        if (fd < 0)
            return INVALID_HANDLE_VALUE;
        object = std::make_shared<FileObject>(fd, access, temporary, target);
    } else {
        const int fd = openFile(target, flags, 0666);
        if (fd < 0)
            return INVALID_HANDLE_VALUE;
        object = std::make_shared<FileObject>(fd, access);
    }
    HANDLE h = platform::kernel::addHandle(std::move(object));
    const bool reportsExisting = creationDisposition == CREATE_ALWAYS || creationDisposition == OPEN_ALWAYS;
    SetLastError(reportsExisting && existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    return h;
}

BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD toRead, LPDWORD read, void* overlapped)
{
    return transfer(file, static_cast<char*>(buffer), toRead, read, overlapped, GENERIC_READ, readAll);
}

BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD toWrite, LPDWORD written, void* overlapped)
{
    return transfer(file, static_cast<const char*>(buffer), toWrite, written, overlapped, GENERIC_WRITE, writeAll);
}

DWORD SetFilePointer(HANDLE file, LONG distance, PLONG distanceHigh, DWORD method)
{
    auto f = fileOf(file);
    if (!f)
        return INVALID_SET_FILE_POINTER;
    int whence;
    switch (method) {
    case FILE_BEGIN:
        whence = SEEK_SET;
        break;
    case FILE_CURRENT:
        whence = SEEK_CUR;
        break;
    case FILE_END:
        whence = SEEK_END;
        break;
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_SET_FILE_POINTER;
    }
    // With the high part the distance is one signed 64-bit value; without it
    // the low part alone is signed.
    const std::int64_t offset =
        distanceHigh ? static_cast<std::int64_t>((static_cast<std::uint64_t>(static_cast<std::uint32_t>(*distanceHigh))
                                                  << 32) |
                                                 static_cast<std::uint32_t>(distance))
                     : static_cast<std::int64_t>(distance);
    const off_t position = ::lseek(f->fd, static_cast<off_t>(offset), whence);
    if (position < 0) {
        SetLastError(errno == EINVAL ? ERROR_NEGATIVE_SEEK : errorFromErrno(errno, {}));
        return INVALID_SET_FILE_POINTER;
    }
    if (distanceHigh)
        *distanceHigh = static_cast<LONG>(static_cast<std::uint64_t>(position) >> 32);
    // A low part of 0xFFFFFFFF is then told from failure by the last error.
    SetLastError(ERROR_SUCCESS);
    return static_cast<DWORD>(position);
}

DWORD GetFileSize(HANDLE file, LPDWORD sizeHigh)
{
    auto f = fileOf(file);
    if (!f)
        return INVALID_FILE_SIZE;
    struct stat st;
    if (fstat(f->fd, &st) != 0) {
        setLastErrorFromErrno({});
        return INVALID_FILE_SIZE;
    }
    const auto size = static_cast<std::uint64_t>(st.st_size);
    if (sizeHigh)
        *sizeHigh = static_cast<DWORD>(size >> 32);
    SetLastError(ERROR_SUCCESS);
    return static_cast<DWORD>(size);
}

BOOL SetEndOfFile(HANDLE file)
{
    auto f = fileOf(file);
    if (!f)
        return FALSE;
    if (!(f->access & GENERIC_WRITE)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    const off_t position = ::lseek(f->fd, 0, SEEK_CUR);
    if (position < 0 || ::ftruncate(f->fd, position) != 0) {
        setLastErrorFromErrno({});
        return FALSE;
    }
    return TRUE;
}

BOOL DeleteFileA(LPCSTR name)
{
    const std::string named = hostOf(name);
    if (named.empty())
        return FALSE;
    const std::string host = readPath(named);
    if (::unlink(host.c_str()) != 0) {
        setLastErrorFromErrno(host);
        return FALSE;
    }
    return TRUE;
}

BOOL MoveFileA(LPCSTR from, LPCSTR to)
{
    const std::string sourceNamed = hostOf(from);
    if (sourceNamed.empty())
        return FALSE;
    const std::string targetNamed = hostOf(to);
    if (targetNamed.empty())
        return FALSE;
    const std::string source = readPath(sourceNamed);
    const std::string target = writePath(targetNamed, false);
    if (!exists(source)) {
        SetLastError(errorFromErrno(ENOENT, source));
        return FALSE;
    }
    if (exists(target)) {
        SetLastError(ERROR_ALREADY_EXISTS);
        return FALSE;
    }
    if (::rename(source.c_str(), target.c_str()) != 0) {
        setLastErrorFromErrno(target);
        return FALSE;
    }
    return TRUE;
}

BOOL CopyFileA(LPCSTR from, LPCSTR to, BOOL failIfExists)
{
    const std::string sourceNamed = hostOf(from);
    if (sourceNamed.empty())
        return FALSE;
    const std::string targetNamed = hostOf(to);
    if (targetNamed.empty())
        return FALSE;
    const std::string source = readPath(sourceNamed);
    const std::string target = writePath(targetNamed, false);
    const int in = openFile(source, O_RDONLY);
    if (in < 0)
        return FALSE;
    const int out = openRetrying(target, O_WRONLY | O_CREAT | O_TRUNC | (failIfExists ? O_EXCL : 0), 0666);
    if (out < 0) {
        setLastErrorFromErrno(target);
        ::close(in);
        return FALSE;
    }
    char block[65536];
    bool ok = true;
    for (;;) {
        ssize_t n = ::read(in, block, sizeof block);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        std::size_t done = 0;
        if (!writeAll(out, block, static_cast<std::size_t>(n), done)) {
            ok = false;
            break;
        }
    }
    if (!ok)
        setLastErrorFromErrno(target);
    ::close(in);
    ::close(out);
    return ok ? TRUE : FALSE;
}

BOOL CreateDirectoryA(LPCSTR name, LPSECURITY_ATTRIBUTES attributes)
{
    const std::string named = hostOf(name);
    if (named.empty())
        return FALSE;
    const std::string host = writePath(named, false);
    if (::mkdir(host.c_str(), 0777) != 0) {
        SetLastError(errno == EEXIST ? ERROR_ALREADY_EXISTS : errorFromErrno(errno, host));
        return FALSE;
    }
    return TRUE;
}

BOOL RemoveDirectoryA(LPCSTR name)
{
    const std::string named = hostOf(name);
    if (named.empty())
        return FALSE;
    const std::string host = readPath(named);
    if (::rmdir(host.c_str()) != 0) {
        const int error = errno;
        SetLastError(error == ENOTDIR     ? kErrorDirectory
                     : error == EEXIST    ? ERROR_DIR_NOT_EMPTY
                                          : errorFromErrno(error, host));
        return FALSE;
    }
    return TRUE;
}

DWORD GetFileAttributesA(LPCSTR name)
{
    const std::string named = hostOf(name);
    if (named.empty())
        return INVALID_FILE_ATTRIBUTES;
    const std::string host = readPath(named);
    struct stat st;
    if (::stat(host.c_str(), &st) != 0) {
        setLastErrorFromErrno(host);
        return INVALID_FILE_ATTRIBUTES;
    }
    return attributesOf(st, std::filesystem::path(host).filename().string());
}
