#include "registry_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/kernel.h"
#include "platform/registry.h"
#include "registry_file.h"
#include "settings_folder.h"

namespace platform::registry {

namespace {

std::shared_ptr<Key>& loadedRoot()
{
    static std::shared_ptr<Key> root;
    return root;
}

std::string readFileBounded(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size <= 0)
        return {};
    std::string text(std::min(static_cast<std::size_t>(size), kMaxFileBytes), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

bool writeAll(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

std::mutex& storeLock()
{
    static std::mutex m;
    return m;
}

std::shared_ptr<Key> currentUserRoot()
{
    std::shared_ptr<Key>& root = loadedRoot();
    if (!root)
        root = parseRegistryText(readFileBounded(registryFilePath()));
    return root;
}

void saveCurrentUser()
{
    const std::string path = registryFilePath();
    const std::string text = formatRegistryText(*currentUserRoot());
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    const std::string temp = path + ".tmp." + std::to_string(getpid());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    bool ok = fd >= 0 && writeAll(fd, text) && ::fsync(fd) == 0;
    if (fd >= 0)
        ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        OutputDebugStringA(("velmora2: cannot write the registry file " + path + "\n").c_str());
    }
}

} // namespace platform::registry

namespace platform {

std::string registryFilePath() { return settingsFolder() + "/registry.txt"; }

void reloadRegistry()
{
    std::lock_guard<std::mutex> lock(registry::storeLock());
    if (auto& root = registry::loadedRoot(); root) {
        root->markDeleted();  // handles still open on the old tree fail from now on
        root.reset();
    }
}

} // namespace platform
