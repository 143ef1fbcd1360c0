// A kernel event. Every operation on an event that was never created returns
// 0; a wait then reports success at once, so owners create their events
// before any thread can wait on them.
#pragma once

#include "platform/api.h"
#include "platform/kernel.h"

class VR_API VrEvent {
public:
    VrEvent();
    virtual ~VrEvent();
    VrEvent(const VrEvent&) = delete;
    VrEvent& operator=(const VrEvent&) = delete;

    // Makes an unnamed event only when none exists; returns the handle.
    virtual HANDLE create(BOOL manualReset, BOOL initialState);
    virtual void close();
    virtual BOOL set();
    virtual BOOL reset();
    virtual BOOL pulse();
    virtual DWORD wait(DWORD milliseconds);
    // Second entries that callers through the table reach; they do exactly
    // what set() and reset() do.
    virtual BOOL signal();
    virtual BOOL unsignal();

    HANDLE handle;  // null until create
};
