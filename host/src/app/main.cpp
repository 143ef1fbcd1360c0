// The program velmora2.
#include <string>

#include "AppVelmora.h"

int main(int argc, char** argv)
{
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            commandLine += ' ';
        commandLine += argv[i];
    }
    return velmoraMain(GetModuleHandleA(nullptr), commandLine.data(), SW_SHOWNORMAL);
}
