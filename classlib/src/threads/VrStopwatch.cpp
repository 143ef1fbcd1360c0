#include "vr/VrStopwatch.h"

VrStopwatch::VrStopwatch() : mark(GetTickCount()), lastLap(mark) {}

VrStopwatch::~VrStopwatch() = default;

DWORD VrStopwatch::lap()
{
    const DWORD now = GetTickCount();
    const DWORD elapsed = now < lastLap ? 0 : now - lastLap;
    mark = now;
    lastLap = now;
    return elapsed;
}

DWORD VrStopwatch::pace(DWORD milliseconds)
{
    const DWORD elapsed = lap();
    if (elapsed < milliseconds) {
        Sleep(milliseconds - elapsed);
        // The next pass is measured from the end of the sleep; measured from
        // before it, every other pass would find its interval already spent
        // and the loop would run at about twice the asked rate.
        mark = lastLap = GetTickCount();
    }
    return elapsed;
}
