// Tick-count laps and frame pacing for worker loops.
#pragma once

#include "platform/api.h"
#include "platform/kernel.h"

class VR_API VrStopwatch {
public:
    VrStopwatch();
    virtual ~VrStopwatch();

    // Milliseconds since the previous lap (or construction); 0 when the tick
    // counter wrapped in between. Both marks take the current count.
    DWORD lap();
    // Takes a lap and sleeps what is left of `milliseconds`; returns the lap.
    // Called once a pass, it makes a loop run at most one pass per interval
    // and never catch up on passes that took longer.
    DWORD pace(DWORD milliseconds);
    // The waits that watch a handle (VrStopwatch_waits.cpp). paceOrWait: like
    // pace, but waiting on `handle` (when given) for the rest of the interval;
    // the wait's result, 258 without a handle. waitUntil: waits on `handle`
    // (or sleeps) until `milliseconds` after `mark`, which stays; 258 at once
    // when that moment has passed.
    DWORD paceOrWait(DWORD milliseconds, HANDLE handle);
    DWORD waitUntil(DWORD milliseconds, HANDLE handle);

    DWORD mark;
    DWORD lastLap;
};
