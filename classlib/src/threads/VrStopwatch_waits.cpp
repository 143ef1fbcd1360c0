// VrStopwatch: the two waits that also watch a handle (the quit event).
#include "vr/VrStopwatch.h"

// The time since mark is taken off the interval, and both marks restart before the wait. The
// wait's own result comes back: WAIT_OBJECT_0 when the handle signals first.
DWORD VrStopwatch::paceOrWait(DWORD milliseconds, HANDLE handle)
{
    if (handle == nullptr) {
        pace(milliseconds);
        return WAIT_TIMEOUT;
    }
    const DWORD now = GetTickCount();
    const DWORD lapTime = now < mark ? 0 : now - mark;
    lastLap = mark = now;
    return WaitForSingleObject(handle, milliseconds > lapTime ? milliseconds - lapTime : 0);
}

// mark is left alone, so repeated calls share one deadline; e.g. with mark 1000, now 1300 and 500
// asked, it waits 200.
DWORD VrStopwatch::waitUntil(DWORD milliseconds, HANDLE handle)
{
    const DWORD now = GetTickCount();
    lastLap = now;
    const DWORD elapsed = now - mark;
    if (elapsed >= milliseconds) {
        return WAIT_TIMEOUT;
    }
    if (handle == nullptr) {
        Sleep(milliseconds - elapsed);
        return WAIT_TIMEOUT;
    }
    return WaitForSingleObject(handle, milliseconds - elapsed);
}
