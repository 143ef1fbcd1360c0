// The program velmora2.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

#include "AppVelmora.h"
#include "exit_status.h"
#include "platform/backend.h"
#include "platform/paths.h"

int main(int argc, char** argv)
{
    // The game is a window: with nowhere to show it, it would run unseen
    // until killed.
    if (!platform::namedBackend()) {
        std::fprintf(stderr, "velmora2: no display to show the game on (neither DISPLAY nor WAYLAND_DISPLAY is set)\n");
        return 1;
    }
    // The game names its files from the game folder: it starts the same
    // from whichever folder it is started.
    const std::string gameFolder = platform::gameFolder();
    if (::chdir(gameFolder.c_str()) != 0) {
        std::fprintf(stderr, "velmora2: cannot enter the game folder %s: %s\n", gameFolder.c_str(),
                     std::strerror(errno));
        return 1;
    }
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            commandLine += ' ';
        commandLine += argv[i];
    }
    return exitStatus(velmoraMain(GetModuleHandleA(nullptr), commandLine.data(), SW_SHOWNORMAL));
}
