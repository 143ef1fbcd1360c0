/*
 * Takes a snapshot of the OS version, memory status and local time at construction. The display
 * mode is read only on request through an information context. changeDisplayMode applies either a
 * given mode or that stored one.
 */
#include "vr/VrSystemInfo.h"

#include <cstring>

#include "platform/gdi.h"

VrSystemInfo::VrSystemInfo()
{
    std::memset(&memory, 0, sizeof memory);
    std::memset(&localTime, 0, sizeof localTime);
    std::memset(&osVersion, 0, sizeof osVersion);
    osVersion.dwOSVersionInfoSize = sizeof osVersion;  // 148
    GetVersionExA(&osVersion);
    memory.dwLength = sizeof memory;  // 32
    GlobalMemoryStatus(&memory);
    GetLocalTime(&localTime);
    std::memset(&displayMode, 0, sizeof displayMode);
}

VrSystemInfo::~VrSystemInfo() = default;

void VrSystemInfo::readDisplayMode()
{
    HDC dc = CreateICA("DISPLAY", nullptr, nullptr, nullptr);
    displayMode.dmSize = sizeof displayMode;  // 156
    displayMode.dmDriverExtra = 0;
    // Marks which of the four fields filled below a later ChangeDisplaySettings call takes from
    // this structure.
    displayMode.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT | DM_DISPLAYFREQUENCY;
    displayMode.dmPelsWidth = static_cast<DWORD>(GetDeviceCaps(dc, HORZRES));
    displayMode.dmPelsHeight = static_cast<DWORD>(GetDeviceCaps(dc, VERTRES));
    displayMode.dmBitsPerPel = static_cast<DWORD>(GetDeviceCaps(dc, BITSPIXEL));
    displayMode.dmDisplayFrequency = static_cast<DWORD>(GetDeviceCaps(dc, VREFRESH));
    if (dc)
        DeleteDC(dc);
}

LONG VrSystemInfo::changeDisplayMode(DWORD flags, DEVMODEA* mode)
{
    // A null mode applies the one stored by readDisplayMode.
    return ChangeDisplaySettingsA(mode ? mode : &displayMode, flags);
}

// Asks the screen DC for its colour depth in bits per pixel, for example 32 on a true-colour
// display.
int displayBitsPerPixel()
{
    HDC dc = GetDC(nullptr);
    const int bits = GetDeviceCaps(dc, BITSPIXEL);
    if (dc)
        ReleaseDC(nullptr, dc);
    return bits;
}
