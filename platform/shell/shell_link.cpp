/*
 * Implements the shell-link COM object over host files. Load converts the UTF-16 name to a host
 * path and reads the target either from a symbolic link or, for a regular file, from binary .lnk
 * bytes through readShellLinkTarget. Save writes a symbolic link, not a .lnk file. The target is
 * kept in Windows form and is converted to a host path only when Resolve or Save uses the file
 * system. createShellLink is the factory that CoCreateInstance calls.
 */
#include "shell_link.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <vector>

#include "lnk_file.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace platform::shell {

namespace {

// UTF-16 name from IPersistFile to the engine's code page.
std::string fromWide(LPCOLESTR name)
{
    if (!name)
        return {};
    // This first call only measures the length. With -1 the count includes the NUL, so a result of
    // 1 or less means an empty name or a failed conversion.
    const int bytes = WideCharToMultiByte(CP_ACP, 0, name, -1, nullptr, 0, nullptr, nullptr);
    if (bytes <= 1)
        return {};
    std::string out(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_ACP, 0, name, -1, out.data(), bytes, nullptr, nullptr);
    // Drops the NUL that the count included.
    out.resize(static_cast<std::size_t>(bytes) - 1);
    return out;
}

std::optional<std::string> readBounded(const std::string& hostPath)
{
    const int fd = ::open(hostPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::string bytes;
    char buf[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        // The limit is checked before each append, so up to one buffer more than kMaxShortcutBytes
        // can be kept; readShellLinkTarget cuts the bytes back to the limit.
        if (n == 0 || bytes.size() >= kMaxShortcutBytes)
            break;
        bytes.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

// The target of the shortcut file at `hostPath`, in Windows form.
std::optional<std::string> shortcutTarget(const std::string& hostPath)
{
    struct stat st {};
    // lstat rather than stat, so that a symbolic link is seen as a link and its own target is
    // used.
    if (lstat(hostPath.c_str(), &st) != 0)
        return std::nullopt;
    if (S_ISLNK(st.st_mode)) {
        std::vector<char> buf(4096);
        const ssize_t n = readlink(hostPath.c_str(), buf.data(), buf.size());
        // A target that fills the whole buffer may have been cut off, so it is refused.
        if (n <= 0 || static_cast<std::size_t>(n) >= buf.size())
            return std::nullopt;
        std::string target(buf.data(), static_cast<std::size_t>(n));
        // A relative target is resolved against the link's own folder. Example: link "/h/a/x" with
        // target "y" gives "/h/a/y".
        if (target.front() != '/')
            target = hostPath.substr(0, hostPath.rfind('/') + 1) + target;
        std::string windows = toWindowsPath(target);
        if (windows.empty())
            return std::nullopt;
        return windows;
    }
    if (!S_ISREG(st.st_mode))
        return std::nullopt;
    const auto bytes = readBounded(hostPath);
    if (!bytes)
        return std::nullopt;
    return readShellLinkTarget(*bytes);
}

class ShellLink final : public IShellLinkA, public IPersistFile {
public:
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        if (iid == IID_IUnknown || iid == IID_IShellLinkA) {
            *object = static_cast<IShellLinkA*>(this);
        } else if (iid == IID_IPersistFile) {
            *object = static_cast<IPersistFile*>(this);
        } else {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        // Each interface handed out carries its own reference, which the caller must release.
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++refs_; }
    ULONG Release() override
    {
        const ULONG left = --refs_;
        if (left == 0)
            delete this;
        return left;
    }

    HRESULT GetPath(LPSTR file, int size, WIN32_FIND_DATAA* data, DWORD flags) override
    {
        if (!file || size <= 0)
            return E_INVALIDARG;
        // The target is cut to size - 1 bytes and always ends in a NUL.
        const std::size_t n = std::min(target_.size(), static_cast<std::size_t>(size) - 1);
        std::memcpy(file, target_.data(), n);
        file[n] = '\0';
        if (data) {
            std::memset(data, 0, sizeof *data);
            // This is the part after the last backslash, or the whole target if it has none,
            // because npos plus one is 0.
            const std::string name = target_.substr(target_.rfind('\\') + 1);
            const std::size_t m = std::min(name.size(), sizeof data->cFileName - 1);
            std::memcpy(data->cFileName, name.data(), m);
        }
        // An empty target still writes an empty string, but the call returns S_FALSE.
        return target_.empty() ? S_FALSE : S_OK;
    }

    HRESULT Resolve(HWND, DWORD) override
    {
        if (target_.empty())
            return E_FAIL;
        const std::string host = toHostPath(target_);
        struct stat st {};
        // Only the target's existence is checked; a target that has moved is not searched for.
        return !host.empty() && stat(host.c_str(), &st) == 0 ? S_OK : E_FAIL;
    }

    HRESULT SetPath(LPCSTR file) override
    {
        if (!file)
            return E_INVALIDARG;
        target_ = file;
        return S_OK;
    }

    HRESULT Load(LPCOLESTR name, DWORD) override
    {
        const std::string host = toHostPath(fromWide(name));
        if (host.empty())
            return E_FAIL;
        auto target = shortcutTarget(host);
        if (!target)
            return E_FAIL;
        target_ = std::move(*target);
        return S_OK;
    }

    HRESULT Save(LPCOLESTR name, BOOL) override
    {
        const std::string link = toHostPath(fromWide(name));
        const std::string target = toHostPath(target_);
        if (link.empty() || target.empty())
            return E_FAIL;
        ::unlink(link.c_str());
        return ::symlink(target.c_str(), link.c_str()) == 0 ? S_OK : E_FAIL;
    }

private:
    std::atomic<ULONG> refs_{1};
    std::string target_;  // Windows form
};

} // namespace

HRESULT createShellLink(REFIID iid, void** object)
{
    auto* link = new ShellLink;
    // The object starts with one reference and QueryInterface adds the caller's. Release then
    // drops the creator's reference, so a refused interface deletes the object.
    const HRESULT hr = link->QueryInterface(iid, object);
    link->Release();
    return hr;
}

} // namespace platform::shell
