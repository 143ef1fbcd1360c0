#include "session_bus.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <string>

namespace platform::backend::sdl {

namespace {

// The user bus libdbus connects to when no address is named: a socket of
// ours at $XDG_RUNTIME_DIR/bus.
bool userBusThere()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || *runtime == '\0')
        return false;
    struct stat st{};
    const std::string path = std::string(runtime) + "/bus";
    return stat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_uid == getuid();
}

} // namespace

void nameNoSessionBusUnlessOneIs()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Any address, even an empty one, is tried as it stands, never
        // launched.
        if (std::getenv("DBUS_SESSION_BUS_ADDRESS") != nullptr || userBusThere())
            return;
        // No transport of that name: libdbus fails the connection without
        // a fork. The first variable this program adds to its environment,
        // so the array other threads may be reading stays where it is.
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
    });
}

} // namespace platform::backend::sdl
