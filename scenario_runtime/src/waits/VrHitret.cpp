// VrHitret: the parameter block, set-up and the wait through the routine.
#include "vr/VrHitret.h"

#include "platform/user.h"
#include "vr/VrWindow.h"

VrHitretParams::VrHitretParams() : window(nullptr), engine(nullptr), time(-1) {}

VrHitretParams::~VrHitretParams() = default;

VrHitret::Routine VrHitret::defaultRoutine = nullptr;

// The routine is copied from defaultRoutine at construction; changing defaultRoutine later leaves
// existing objects alone.
VrHitret::VrHitret() : routine(defaultRoutine) {}

VrHitret::~VrHitret() = default;

void VrHitret::setEngine(VrNimbra* engine)
{
    params.engine = engine;
}

void VrHitret::setWindow(VrWindow* window)
{
    params.window = window;
}

// A null routine is ignored, and the current one is kept.
void VrHitret::setRoutine(Routine newRoutine)
{
    if (newRoutine != nullptr) {
        routine = newRoutine;
    }
}

int VrHitret::setup(const VrRect& rectangle, VrWindow* window, int time)
{
    params.rect = rectangle;
    // The stored window is replaced only by one with a live handle; otherwise the previous window
    // stays.
    if (window != nullptr && window->handle != nullptr && IsWindow(window->handle)) {
        params.window = window;
    }
    return wait(time);
}

int VrHitret::wait(int time)
{
    params.time = time;
    // With no routine set, this returns 0 without waiting.
    return routine != nullptr ? routine(params) : 0;
}
