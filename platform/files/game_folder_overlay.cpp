// Files under the game folder when the game folder cannot be written: the
// game folder may be installed read-only (under /opt or /usr), so what the
// game writes there goes to a per-user folder beside the settings, and reads
// look there first. Files outside the game folder are left as they are.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "files_internal.h"
#include "../registry/settings_folder.h"
#include "platform/paths.h"

namespace fs = std::filesystem;

namespace platform::files {

namespace {

// The game folder's own part of `host` ("dat/save.dat"), or false when
// `host` lies outside it.
bool insideGameFolder(const std::string& host, std::string& relative)
{
    const std::optional<std::string> root = driveFolder('C');
    if (!root || root->empty() || *root == "/")
        return false;
    if (host.size() <= root->size() + 1 || host.compare(0, root->size(), *root) != 0 || host[root->size()] != '/')
        return false;
    relative = host.substr(root->size() + 1);
    return true;
}

// The per-user folder of one game folder: its path with '/' as '_', so two
// installed copies keep their files apart.
std::string overlayFolder()
{
    std::string name = driveFolder('C').value_or("");
    for (char& c : name)
        if (c == '/')
            c = '_';
    return settingsFolder() + "/game-files/" + name;
}

// A folder of the game may take new and changed files.
bool writable(const std::string& host)
{
    const std::string folder = fs::path(host).parent_path().string();
    if (::access(folder.c_str(), W_OK) != 0)
        return errno == ENOENT;  // a missing folder: creating it reports its own error
    return !exists(host) || ::access(host.c_str(), W_OK) == 0;
}

} // namespace

std::string overlayPath(const std::string& host)
{
    std::string relative;
    return insideGameFolder(host, relative) ? overlayFolder() + "/" + relative : std::string();
}

std::string readPath(const std::string& host)
{
    const std::string overlay = overlayPath(host);
    return !overlay.empty() && exists(overlay) ? overlay : host;
}

std::string writePath(const std::string& host, bool keepContent)
{
    const std::string overlay = overlayPath(host);
    if (overlay.empty())
        return host;
    if (exists(overlay))
        return overlay;
    if (writable(host))
        return host;
    std::error_code ec;
    fs::create_directories(fs::path(overlay).parent_path(), ec);
    // A file changed in place starts from the game folder's copy.
    if (keepContent && exists(host))
        fs::copy_file(host, overlay, ec);
    return overlay;
}

} // namespace platform::files
