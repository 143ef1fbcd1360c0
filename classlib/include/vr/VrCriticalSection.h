// A re-entrant critical section that lives as long as the object.
#pragma once

#include "platform/api.h"
#include "platform/kernel.h"

class VR_API VrCriticalSection {
public:
    VrCriticalSection();
    virtual ~VrCriticalSection();
    VrCriticalSection(const VrCriticalSection&) = delete;
    VrCriticalSection& operator=(const VrCriticalSection&) = delete;

    void enter() { EnterCriticalSection(&section); }
    void leave() { LeaveCriticalSection(&section); }

    CRITICAL_SECTION section;
};

// Holds a critical section for a scope.
class VrHeld {
public:
    explicit VrHeld(VrCriticalSection& section) : section_(section) { section_.enter(); }
    ~VrHeld() { section_.leave(); }
    VrHeld(const VrHeld&) = delete;
    VrHeld& operator=(const VrHeld&) = delete;

private:
    VrCriticalSection& section_;
};
