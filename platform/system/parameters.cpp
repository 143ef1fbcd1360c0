// SystemParametersInfoA: the screen saver switch. The desktop's own screen
// saver is not touched (the SDL back end keeps it off while its window is
// shown); the switch is remembered so that a program that turns it off and
// on again reads back what it wrote.
#include <atomic>

#include "platform/kernel.h"
#include "platform/sysinfo.h"

namespace {
std::atomic<BOOL> screenSaverActive{TRUE};
}

BOOL SystemParametersInfoA(UINT action, UINT param, LPVOID data, UINT)
{
    switch (action) {
    case SPI_GETSCREENSAVEACTIVE:
        if (data == nullptr) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        *static_cast<BOOL*>(data) = screenSaverActive.load();
        return TRUE;
    case SPI_SETSCREENSAVEACTIVE:
        screenSaverActive = param != 0 ? TRUE : FALSE;
        return TRUE;
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
}
