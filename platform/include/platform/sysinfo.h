// System information: the Windows version reported, memory status, and the
// display mode.
//
// The display is never really switched. The "screen" is 1920x1080, 32 bits
// per pixel, 60 Hz, or what VELMORA_SCREEN=WxHxBPP says (so that a 256-colour
// screen can be tried). ChangeDisplaySettingsA checks the mode, remembers it
// for the back end (requestedDisplayMode: the SDL back end goes full screen
// for it) and reports success; the screen's own values, as the display
// device context and ENUM_CURRENT_SETTINGS give them, stay as they are.
#pragma once

#include <optional>

#include "platform/api.h"
#include "platform/win32_types.h"

// ---- version -------------------------------------------------------------------
#define VER_PLATFORM_WIN32s 0u
#define VER_PLATFORM_WIN32_WINDOWS 1u
#define VER_PLATFORM_WIN32_NT 2u

struct OSVERSIONINFOA {
    DWORD dwOSVersionInfoSize;
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformId;
    CHAR szCSDVersion[128];
};
static_assert(sizeof(OSVERSIONINFOA) == 148);

// Reports a fixed version: 5.1, build 2600, VER_PLATFORM_WIN32_NT, "Service
// Pack 3". FALSE with ERROR_INSUFFICIENT_BUFFER when dwOSVersionInfoSize is
// below 148.
VR_API BOOL GetVersionExA(OSVERSIONINFOA* info);

// ---- memory --------------------------------------------------------------------
// The 32-bit form: every amount is cut to 4 GiB - 1.
struct MEMORYSTATUS {
    DWORD dwLength;
    DWORD dwMemoryLoad;  // percent of physical memory in use
    DWORD dwTotalPhys;
    DWORD dwAvailPhys;
    DWORD dwTotalPageFile;  // physical memory and swap
    DWORD dwAvailPageFile;
    DWORD dwTotalVirtual;  // the user space of a 32-bit process: 2 GiB - 128 KiB
    DWORD dwAvailVirtual;  // that less this process's resident size
};
static_assert(sizeof(MEMORYSTATUS) == 32);
using LPMEMORYSTATUS = MEMORYSTATUS*;

// From /proc/meminfo (sysinfo() when it cannot be read); sets dwLength.
VR_API void GlobalMemoryStatus(LPMEMORYSTATUS status);

// ---- display modes -------------------------------------------------------------
#define CCHDEVICENAME 32
#define CCHFORMNAME 32

struct DEVMODEA {
    BYTE dmDeviceName[CCHDEVICENAME];
    WORD dmSpecVersion;
    WORD dmDriverVersion;
    WORD dmSize;
    WORD dmDriverExtra;
    DWORD dmFields;
    union {
        struct {
            SHORT dmOrientation;
            SHORT dmPaperSize;
            SHORT dmPaperLength;
            SHORT dmPaperWidth;
            SHORT dmScale;
            SHORT dmCopies;
            SHORT dmDefaultSource;
            SHORT dmPrintQuality;
        };
        struct {
            POINT dmPosition;
            DWORD dmDisplayOrientation;
            DWORD dmDisplayFixedOutput;
        };
    };
    SHORT dmColor;
    SHORT dmDuplex;
    SHORT dmYResolution;
    SHORT dmTTOption;
    SHORT dmCollate;
    BYTE dmFormName[CCHFORMNAME];
    WORD dmLogPixels;
    DWORD dmBitsPerPel;
    DWORD dmPelsWidth;
    DWORD dmPelsHeight;
    DWORD dmDisplayFlags;
    DWORD dmDisplayFrequency;
    DWORD dmICMMethod;
    DWORD dmICMIntent;
    DWORD dmMediaType;
    DWORD dmDitherType;
    DWORD dmReserved1;
    DWORD dmReserved2;
    DWORD dmPanningWidth;
    DWORD dmPanningHeight;
};
static_assert(sizeof(DEVMODEA) == 156);
using LPDEVMODEA = DEVMODEA*;

#define DM_BITSPERPEL 0x00040000u
#define DM_PELSWIDTH 0x00080000u
#define DM_PELSHEIGHT 0x00100000u
#define DM_DISPLAYFLAGS 0x00200000u
#define DM_DISPLAYFREQUENCY 0x00400000u

#define CDS_UPDATEREGISTRY 0x00000001u
#define CDS_TEST 0x00000002u
#define CDS_FULLSCREEN 0x00000004u

#define DISP_CHANGE_SUCCESSFUL 0
#define DISP_CHANGE_RESTART 1
#define DISP_CHANGE_FAILED (-1)
#define DISP_CHANGE_BADMODE (-2)

#define ENUM_CURRENT_SETTINGS (static_cast<DWORD>(-1))
#define ENUM_REGISTRY_SETTINGS (static_cast<DWORD>(-2))

// Null mode: back to the screen's own mode. A mode's fields not named in
// dmFields keep the screen's values; a width or height of 0 or above 16384,
// or a depth other than 8, 15, 16, 24 or 32, is DISP_CHANGE_BADMODE. With
// CDS_TEST the mode is only checked.
VR_API LONG ChangeDisplaySettingsA(LPDEVMODEA mode, DWORD flags);
// ENUM_CURRENT_SETTINGS and ENUM_REGISTRY_SETTINGS: the screen; 0, 1, ...:
// the modes offered (640x480, 800x600, 1024x768 and the screen's size, at
// 8, 16 and 32 bits, none larger than the screen); FALSE past the last.
// `device` must be null or "DISPLAY" (either case).
VR_API BOOL EnumDisplaySettingsA(LPCSTR device, DWORD modeNumber, LPDEVMODEA mode);

// The screen saver switch (SPI_GETSCREENSAVEACTIVE: a BOOL at `data`;
// SPI_SETSCREENSAVEACTIVE: `param`); other actions fail with
// ERROR_INVALID_PARAMETER.
#define SPI_GETSCREENSAVEACTIVE 0x0010u
#define SPI_SETSCREENSAVEACTIVE 0x0011u
VR_API BOOL SystemParametersInfoA(UINT action, UINT param, LPVOID data, UINT winIni);

namespace platform {

struct DisplayMode {
    DWORD width;
    DWORD height;
    DWORD bitsPerPixel;
    DWORD frequency;
    friend bool operator==(const DisplayMode&, const DisplayMode&) = default;
};

// The screen (VELMORA_SCREEN, read on every call; a value that is not
// WxHxBPP within the limits above gives the default).
VR_API DisplayMode screenMode();
// The mode the program last switched to; nullopt when it never did or went
// back to the screen's own mode.
VR_API std::optional<DisplayMode> requestedDisplayMode();

} // namespace platform
