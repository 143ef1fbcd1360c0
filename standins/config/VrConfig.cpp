// Our stand-in for the set-up program: it records a configuration that
// keeps the screen as it is and shows the game in a captioned window, and
// exits.
#include <string>

#include "platform/paths.h"
#include "platform/registry.h"
#include "vr/VrRegistryKey.h"

int main()
{
    VrRegistryKey key;
    key.create(HKEY_CURRENT_USER, "Software\\Vorlen\\NIMBRA\\velmora2", REG_OPTION_NON_VOLATILE, nullptr);
    const char letter = platform::cdromDrive();
    const std::string drive = letter != 0 ? std::string(1, letter) + ":" : std::string();
    key.setString("cdromDrive", VrString(drive.c_str()));
    key.setDword("screenWidth", 0);
    key.setDword("screenHeight", 0);
    key.setDword("screenDepth", 0);
    key.setDword("frameMode", 0);
    key.setDword("setupMode", 1);
    return 0;
}
