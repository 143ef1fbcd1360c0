// A worker thread started through the run time's thread start, so that the
// run time is set up for it. The object outlives its threads: start() on a
// finished thread starts a new one in the same object.
#pragma once

#include "platform/api.h"
#include "platform/kernel.h"

class VR_API VrThread {
public:
    using Procedure = unsigned (*)(void*);

    VrThread();
    // Only closes the handle: the owner stops its thread before this runs.
    virtual ~VrThread();
    VrThread(const VrThread&) = delete;
    VrThread& operator=(const VrThread&) = delete;

    // What the next start passes to the thread start; derived threads may
    // ask for other attributes or a stack size that fits their argument.
    virtual LPSECURITY_ATTRIBUTES securityAttributes();
    virtual unsigned stackSize(void* argument);

    // Nothing while the thread is alive. A failed start leaves `handle` null.
    void start(Procedure procedure, void* argument, unsigned flags);
    // Ends a live thread where it stands (exit code 0) and drops the handle;
    // only meant for a thread that has already finished.
    void kill();
    // The previous suspend count, or -1 without a thread.
    int resume();
    int isAlive();
    // The wait's result; 0 at once when the thread is not alive.
    DWORD wait(DWORD milliseconds);

    HANDLE handle;       // null when no thread was started
    unsigned threadId;
    int suspended;       // 1 while started suspended and not yet resumed
};
