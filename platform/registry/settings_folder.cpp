#include "settings_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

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
    if (home.empty()) {
        if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir)
            home = pw->pw_dir;
    }
    return (home.empty() ? std::string(".") : home) + "/.config/velmora2";
}

} // namespace platform
