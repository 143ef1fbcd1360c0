// End-user-defined characters: the font the registry names for code page 932.
#include <mutex>

#include "font.h"
#include "platform/paths.h"
#include "platform/registry.h"

namespace platform::gdi {

namespace {

struct EudcState {
    std::mutex lock;
    bool enabled = true;
    bool read = false;  // the registry is read when EUDC is switched on (or first needed)
    std::string file;
    unsigned generation = 1;
};

EudcState& eudc()
{
    static auto* s = new EudcState;
    return *s;
}

// The file named by the registry, as a host path; empty when none.
std::string registryFont()
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, "EUDC\\932", 0, KEY_READ, &key) != ERROR_SUCCESS)
        return {};
    char value[MAX_PATH * 2] = {};
    DWORD size = sizeof value - 1;
    DWORD type = 0;
    const LONG r = RegQueryValueExA(key, "SystemDefaultEUDCFont", nullptr, &type, reinterpret_cast<LPBYTE>(value), &size);
    RegCloseKey(key);
    if (r != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ) || value[0] == '\0')
        return {};
    const std::string name(value);
    return name[0] == '/' ? name : platform::toHostPath(name);
}

} // namespace

std::string eudcFontFile(unsigned& generation)
{
    EudcState& s = eudc();
    std::lock_guard<std::mutex> guard(s.lock);
    if (s.enabled && !s.read) {
        s.file = registryFont();
        s.read = true;
        ++s.generation;
    }
    generation = s.generation;
    return s.enabled ? s.file : std::string();
}

} // namespace platform::gdi

BOOL EnableEUDC(BOOL enable)
{
    auto& s = platform::gdi::eudc();
    std::lock_guard<std::mutex> guard(s.lock);
    s.enabled = enable != FALSE;
    s.read = false;  // switched on again: the registry may name another file
    ++s.generation;
    return TRUE;
}
