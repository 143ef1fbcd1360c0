/*
 * Chooses the per-user folder from environment variables, falling back to the password database
 * and then the working directory, and builds the session folder beneath it. The session folder is
 * refused unless it is a directory owned by the real user.
 */
#include "settings_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace platform {

std::string settingsFolder()
{
    auto env = [](const char* name) -> std::string {
        const char* v = std::getenv(name);
        return v ? v : "";
    };
    if (std::string home = env("VELMORA_HOME"); !home.empty())
        return home;
    if (std::string config = env("XDG_CONFIG_HOME"); !config.empty())
        return config + "/velmora2";
    std::string home = env("HOME");
    // An unset or empty HOME falls back to the real user's password entry; with neither, the path
    // is relative to the working directory.
    if (home.empty()) {
        if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir)
            home = pw->pw_dir;
    }
    return (home.empty() ? std::string(".") : home) + "/.config/velmora2";
}

std::string sessionFolder()
{
    const std::string folder = settingsFolder() + "/session";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    struct stat st;
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return {};
    // Other permission bits are narrowed to 0700; if chmod fails, the folder is refused.
    if ((st.st_mode & 0777) != 0700 && ::chmod(folder.c_str(), 0700) != 0)
        return {};
    return folder;
}

} // namespace platform
