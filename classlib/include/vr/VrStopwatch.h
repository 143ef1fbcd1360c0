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

    DWORD mark;
    DWORD lastLap;
};
