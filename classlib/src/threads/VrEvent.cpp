/*
 * Wraps one Win32 event handle, created on demand and closed on destruction. Each operation called
 * while there is no event returns 0 without calling the system, so such a wait returns the value
 * of WAIT_OBJECT_0. signal and unsignal are other names for set and reset.
 */
#include "vr/VrEvent.h"

VrEvent::VrEvent() : handle(nullptr) {}

VrEvent::~VrEvent() { close(); }

HANDLE VrEvent::create(BOOL manualReset, BOOL initialState)
{
    // A second create keeps the existing event and ignores its arguments.
    if (!handle)
        handle = CreateEventA(nullptr, manualReset, initialState, nullptr);
    return handle;
}

void VrEvent::close()
{
    if (handle)
        CloseHandle(handle);
    handle = nullptr;
}

BOOL VrEvent::set() { return handle ? SetEvent(handle) : 0; }

BOOL VrEvent::reset() { return handle ? ResetEvent(handle) : 0; }

BOOL VrEvent::pulse() { return handle ? PulseEvent(handle) : 0; }

DWORD VrEvent::wait(DWORD milliseconds) { return handle ? WaitForSingleObject(handle, milliseconds) : 0; }

BOOL VrEvent::signal() { return set(); }

BOOL VrEvent::unsignal() { return reset(); }
