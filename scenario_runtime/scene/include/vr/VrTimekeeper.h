// VrTimekeeper: the clock of a timed sequence (the opening demo). Each timed
// step asks `wait` for its window [from, to) in milliseconds since the
// timekeeper was made and is done only when it answers 1; a step whose
// window has passed is skipped. An abortable timekeeper lets Space, Escape,
// Return or a mouse button end the sequence (AbortDemoException); the quit
// event always ends it (ExitScenarioException).
#pragma once

#include "vr/VrScenarioHandle.h"
#include "vr/VrTimer.h"

class VrTimekeeper : public VrScenarioHandle {
public:
    explicit VrTimekeeper(int abortable);
    ~VrTimekeeper() override;

    // 1: do the step now (after waiting until `from`); 0: its time has passed.
    int wait(int from, int to);

    VrTimer timer;
    int abortable;
};
