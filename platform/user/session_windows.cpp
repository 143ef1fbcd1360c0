/*
 * Lets the user's processes find and raise each other's top-level windows over Unix stream sockets
 * in the session folder, named after process ids. serveSessionWindows binds this process's socket
 * once, and a detached thread answers one request per connection. findSessionWindow asks each
 * other socket in turn and records the first hit under a fresh local handle in a process-wide
 * table. raiseSessionWindow looks that handle up and sends the remote handle back to its owner.
 * Every exchange is a request ended by a write shutdown and one eight-byte reply, where zero means
 * no match or failure.
 */
#include "session_windows.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <dirent.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "../backend/present.h"
#include "../registry/settings_folder.h"
#include "platform/user.h"
#include "state.h"

namespace platform::user {

namespace {

// Requests: one byte of kind, then its data; each answer is eight bytes.
constexpr char kFind = 'F';     // flags byte (1: class given, 2: title given), class NUL title NUL
// A raise request is exactly nine bytes, and answer checks for that length.
constexpr char kRaise = 'R';    // the window's handle in the answering process, eight bytes
// serveOne drops a connection without replying once its request grows past this size.
constexpr std::size_t kMaxRequest = 2048;
constexpr char kSocketPrefix[] = "windows-";

// Handles of other processes' windows: from 0x40000001 upward, odd, so
// never one of this process's own (multiples of four).
struct Remote {
    std::string socket;
    std::uint64_t handle;
};
struct Remotes {
    std::mutex lock;
    std::map<std::uintptr_t, Remote> byHandle;
    // Stepping by two keeps every handle odd.
    std::uintptr_t next = 0x40000001;
};
Remotes& remotes()
{
    // Never freed, so lookups still work while the process exits.
    static auto* r = new Remotes;
    return *r;
}

bool fill(sockaddr_un& address, const std::string& path)
{
    // The path needs room for its terminating NUL; one that is too long is refused rather than cut
    // short.
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size());
    return true;
}

bool sendAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE.
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool receiveAll(int fd, char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::recv(fd, data, size, 0);
        if (n < 0 && errno == EINTR)
            continue;
        // Zero means the peer closed before the full eight bytes arrived, and that counts as
        // failure.
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// The answer of one request; the request ends when the asker shuts its
// side. Returns what to send back.
std::uint64_t answer(const std::string& request)
{
    if (request.size() >= 2 && request[0] == kFind) {
        const int flags = request[1];
        const std::string rest = request.substr(2);
        const std::size_t end = rest.find('\0');
        // Needs two NULs, the last at the very end. For flags 1 and class "A" with an empty title,
        // rest is "A\0\0": end is 1, the size is 3, class is "A" and the title is "".
        if (end == std::string::npos || rest.size() < end + 2 || rest.back() != '\0')
            return 0;
        const std::string cls = rest.substr(0, end);
        const std::string title = rest.substr(end + 1, rest.size() - end - 2);
        // Only this process's own windows: never ask the other processes back.
        const HWND found = findOwnWindow((flags & 1) ? cls.c_str() : nullptr, (flags & 2) ? title.c_str() : nullptr);
        return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(found));
    }
    if (request.size() == 9 && request[0] == kRaise) {
        std::uint64_t value = 0;
        std::memcpy(&value, request.data() + 1, sizeof value);
        const HWND hwnd = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(value));
        // Only a window known here and without a parent, so a top-level one, is raised; anything
        // else answers 0.
        if (!find(hwnd) || GetParent(hwnd) != nullptr)
            return 0;
        SetForegroundWindow(hwnd);
        platform::backend::raiseWindow(hwnd);
        return 1;
    }
    return 0;
}

// One connection: from a process of this user only.
void serveOne(int fd)
{
    ucred peer{};
    socklen_t length = sizeof peer;
    // SO_PEERCRED gives the connecting process's user id; connections from other users are closed
    // with no reply.
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0 || peer.uid != ::getuid())
        return;
    // The two-second receive limit keeps a client that never shuts its side from holding the
    // single serving thread.
    timeval limit{2, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    std::string request;
    char block[512];
    for (;;) {
        const ssize_t n = ::recv(fd, block, sizeof block, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return;
        // End of stream means the asker has shut its write side, so the request is complete.
        if (n == 0)
            break;
        request.append(block, static_cast<std::size_t>(n));
        if (request.size() > kMaxRequest)
            return;
    }
    const std::uint64_t reply = answer(request);
    sendAll(fd, reinterpret_cast<const char*>(&reply), sizeof reply);
}

// The answer of another process to `request`, or false when it is gone
// (its socket is then removed) or does not answer within two seconds.
bool ask(const std::string& socketPath, const std::string& request, std::uint64_t& reply)
{
    sockaddr_un address;
    if (!fill(address, socketPath))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    timeval limit{2, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (!ok && errno == ECONNREFUSED)
        ::unlink(socketPath.c_str());  // its process has ended
    // The chain stops at the first failure; shutting the write side is what tells serveOne the
    // request has ended.
    ok = ok && sendAll(fd, request.data(), request.size()) && ::shutdown(fd, SHUT_WR) == 0 &&
         receiveAll(fd, reinterpret_cast<char*>(&reply), sizeof reply);
    ::close(fd);
    return ok;
}

// A pid of 1234 gives "windows-1234".
std::string ownSocketName() { return kSocketPrefix + std::to_string(::getpid()); }

} // namespace

void serveSessionWindows()
{
    static std::once_flag started;
    std::call_once(started, [] {
        const std::string folder = sessionFolder();
        sockaddr_un address;
        // Without a session folder, or with a path too long for the socket address, this process
        // answers nobody.
        if (folder.empty() || !fill(address, folder + "/" + ownSocketName()))
            return;
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return;
        ::unlink(address.sun_path);  // left by an ended process of the same number
        if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 8) != 0) {
            ::close(fd);
            return;
        }
        // A plain thread outside the virtual clock; it lives as long as the
        // process.
        std::thread([fd] {
            // Connections are served one at a time, each in full, before the next is accepted.
            for (;;) {
                const int client = ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
                if (client < 0) {
                    // Interruptions and aborted connections are retried; any other error ends the
                    // thread, and this process stops answering.
                    if (errno == EINTR || errno == ECONNABORTED)
                        continue;
                    return;
                }
                serveOne(client);
                ::close(client);
            }
        }).detach();
    });
}

HWND findSessionWindow(LPCSTR className, LPCSTR windowName)
{
    const std::string folder = sessionFolder();
    if (folder.empty())
        return nullptr;
    // Null arguments clear their flag bit and send an empty string; a null class and the title
    // "Game" give 'F', 2, "\0Game\0".
    std::string request{kFind, static_cast<char>((className ? 1 : 0) | (windowName ? 2 : 0))};
    request += className ? className : "";
    request += '\0';
    request += windowName ? windowName : "";
    request += '\0';
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return nullptr;
    const std::string own = ownSocketName();
    HWND found = nullptr;
    while (const dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        // Keeps only names starting with the prefix, and skips this process's own socket.
        if (name.rfind(kSocketPrefix, 0) != 0 || name == own)
            continue;
        std::uint64_t reply = 0;
        const std::string path = folder + "/" + name;
        // Unreachable sockets and zero replies are skipped, so directory order decides which
        // process's window is returned.
        if (!ask(path, request, reply) || reply == 0)
            continue;
        Remotes& r = remotes();
        std::lock_guard<std::mutex> guard(r.lock);
        // Every hit gets a new handle, even for a window found before.
        const std::uintptr_t handle = r.next;
        r.next += 2;
        r.byHandle[handle] = Remote{path, reply};
        found = reinterpret_cast<HWND>(handle);
        break;
    }
    ::closedir(dir);
    return found;
}

bool isSessionWindow(HWND hwnd)
{
    Remotes& r = remotes();
    std::lock_guard<std::mutex> guard(r.lock);
    return r.byHandle.count(reinterpret_cast<std::uintptr_t>(hwnd)) != 0;
}

bool raiseSessionWindow(HWND hwnd)
{
    Remote remote;
    {
        Remotes& r = remotes();
        std::lock_guard<std::mutex> guard(r.lock);
        const auto it = r.byHandle.find(reinterpret_cast<std::uintptr_t>(hwnd));
        if (it == r.byHandle.end())
            return false;
        // The entry is copied so the lock is released before the socket exchange, which can take
        // up to two seconds.
        remote = it->second;
    }
    std::string request(1, kRaise);
    request.append(reinterpret_cast<const char*>(&remote.handle), sizeof remote.handle);
    std::uint64_t reply = 0;
    // True only when the owner answered 1, meaning it knew the window and raised it.
    return ask(remote.socket, request, reply) && reply == 1;
}

} // namespace platform::user
