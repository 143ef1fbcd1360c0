// Internal: the kernel object of a process (this one, or one we started).
#pragma once

#include <sys/types.h>

#include "handles.h"

namespace platform::kernel {

// State guarded by kernelLock().
class ProcessObject : public Waitable {
public:
    explicit ProcessObject(pid_t pid) : pid(pid) {}
    bool isSignaled() const override { return finished; }

    const pid_t pid;
    bool finished = false;
    // Set by TerminateProcess: the code the process ends with, whatever the
    // signal that ended it.
    bool codeFixed = false;
    DWORD exitCode = STILL_ACTIVE;
};

} // namespace platform::kernel
