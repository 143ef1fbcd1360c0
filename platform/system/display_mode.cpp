/*
 * Answers display-mode queries from a configured screen rather than the real display. screenMode
 * reads VELMORA_SCREEN on every call and falls back to a fixed 1920x1080x32 at 60 Hz.
 * EnumDisplaySettingsA reports that screen as the current mode and lists smaller standard sizes
 * beneath it. ChangeDisplaySettingsA only validates and records a requested mode under a mutex,
 * and a null DEVMODE clears that record. requestedDisplayMode returns a copy of the record, taken
 * under the same lock.
 */
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "platform/kernel.h"
#include "platform/sysinfo.h"
#include "platform/text.h"

namespace {

constexpr platform::DisplayMode kDefaultScreen{1920, 1080, 32, 60};
// This is the largest width or height accepted, both from the environment and from
// ChangeDisplaySettingsA.
constexpr DWORD kMaxPels = 16384;

bool validDepth(DWORD bits) { return bits == 8 || bits == 15 || bits == 16 || bits == 24 || bits == 32; }
bool validSize(DWORD pels) { return pels > 0 && pels <= kMaxPels; }

std::mutex& modeLock()
{
    static std::mutex m;
    return m;
}

std::optional<platform::DisplayMode>& requested()
{
    static std::optional<platform::DisplayMode> mode;
    return mode;
}

void fill(DEVMODEA& dm, const platform::DisplayMode& mode)
{
    std::memset(&dm, 0, sizeof dm);
    // Copying eight bytes includes the NUL. DM_DISPLAYFLAGS is claimed while dmDisplayFlags stays
    // zero from the memset.
    std::memcpy(dm.dmDeviceName, "DISPLAY", 8);
    dm.dmSpecVersion = 0x0401;
    dm.dmSize = sizeof(DEVMODEA);
    dm.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT | DM_DISPLAYFLAGS | DM_DISPLAYFREQUENCY;
    dm.dmBitsPerPel = mode.bitsPerPixel;
    dm.dmPelsWidth = mode.width;
    dm.dmPelsHeight = mode.height;
    dm.dmDisplayFrequency = mode.frequency;
}

// Crosses the depths 8, 16 and 32 with three fixed sizes plus the screen's own, dropping sizes
// wider or taller than the screen and dropping duplicates. For an 800x600 screen that gives
// 640x480 and 800x600 at each depth, six modes in all, each with the screen's frequency.
std::vector<platform::DisplayMode> offeredModes()
{
    const platform::DisplayMode screen = platform::screenMode();
    const DWORD sizes[][2] = {{640, 480}, {800, 600}, {1024, 768}, {screen.width, screen.height}};
    std::vector<platform::DisplayMode> modes;
    for (DWORD bits : {8u, 16u, 32u}) {
        for (const auto& s : sizes) {
            const platform::DisplayMode m{s[0], s[1], bits, screen.frequency};
            if (s[0] > screen.width || s[1] > screen.height)
                continue;
            bool seen = false;
            for (const auto& earlier : modes)
                seen = seen || earlier == m;
            if (!seen)
                modes.push_back(m);
        }
    }
    return modes;
}

} // namespace

namespace platform {

DisplayMode screenMode()
{
    const char* spec = std::getenv("VELMORA_SCREEN");
    if (!spec || !*spec)
        return kDefaultScreen;
    unsigned long w = 0, h = 0, bits = 0;
    char tail = 0;
    // The trailing %c makes any extra character produce 4 conversions. "1280x720x16" reads 3 and
    // is used, while "1280x720x16p" falls back to the default.
    const bool read = std::sscanf(spec, "%lux%lux%lu%c", &w, &h, &bits, &tail) == 3;
    // The range checks run on the unsigned long values before casting, so an oversized number
    // cannot wrap into a valid DWORD.
    if (!read || w > kMaxPels || h > kMaxPels || bits > 32 || !validSize(static_cast<DWORD>(w)) ||
        !validSize(static_cast<DWORD>(h)) || !validDepth(static_cast<DWORD>(bits))) {
        OutputDebugStringA("velmora2: VELMORA_SCREEN is not WxHxBPP; using the default screen\n");
        return kDefaultScreen;
    }
    return {static_cast<DWORD>(w), static_cast<DWORD>(h), static_cast<DWORD>(bits), kDefaultScreen.frequency};
}

std::optional<DisplayMode> requestedDisplayMode()
{
    std::lock_guard<std::mutex> lock(modeLock());
    return requested();
}

} // namespace platform

LONG ChangeDisplaySettingsA(LPDEVMODEA mode, DWORD flags)
{
    if (!mode) {
        if (!(flags & CDS_TEST)) {
            std::lock_guard<std::mutex> lock(modeLock());
            requested().reset();
        }
        return DISP_CHANGE_SUCCESSFUL;
    }
    // Fields the caller leaves out of dmFields keep the configured screen's values.
    platform::DisplayMode m = platform::screenMode();
    if (mode->dmFields & DM_PELSWIDTH)
        m.width = mode->dmPelsWidth;
    if (mode->dmFields & DM_PELSHEIGHT)
        m.height = mode->dmPelsHeight;
    if (mode->dmFields & DM_BITSPERPEL)
        m.bitsPerPixel = mode->dmBitsPerPel;
    // 0 and 1 both mean the hardware's default rate.
    if ((mode->dmFields & DM_DISPLAYFREQUENCY) && mode->dmDisplayFrequency > 1)
        m.frequency = mode->dmDisplayFrequency;
    if (!validSize(m.width) || !validSize(m.height) || !validDepth(m.bitsPerPixel))
        return DISP_CHANGE_BADMODE;
    // With CDS_TEST the mode is validated but nothing is recorded.
    if (!(flags & CDS_TEST)) {
        std::lock_guard<std::mutex> lock(modeLock());
        requested() = m;
    }
    return DISP_CHANGE_SUCCESSFUL;
}

BOOL EnumDisplaySettingsA(LPCSTR device, DWORD modeNumber, LPDEVMODEA mode)
{
    if (!mode || (device && lstrcmpiA(device, "DISPLAY") != 0))
        return FALSE;
    // Both report the configured screen, not any mode recorded by ChangeDisplaySettingsA.
    if (modeNumber == ENUM_CURRENT_SETTINGS || modeNumber == ENUM_REGISTRY_SETTINGS) {
        fill(*mode, platform::screenMode());
        return TRUE;
    }
    // The list is rebuilt on each call, so mode numbers follow the current VELMORA_SCREEN. A
    // number past the end of the list ends the enumeration with FALSE.
    const auto modes = offeredModes();
    if (modeNumber >= modes.size())
        return FALSE;
    fill(*mode, modes[modeNumber]);
    return TRUE;
}
