// The machine: OS version, memory status, local time and the display mode,
// plus a few free questions about it and a way to run another program.
#pragma once

#include "platform/api.h"
#include "platform/kernel.h"
#include "platform/sysinfo.h"

class VR_API VrSystemInfo {
public:
    // Queries the version, the memory status and the local time; the
    // display mode stays cleared until readDisplayMode.
    VrSystemInfo();
    virtual ~VrSystemInfo();

    // The current mode of the "DISPLAY" device: size, depth, refresh rate.
    void readDisplayMode();
    // Applies `mode`, or `displayMode` when none is given; returns the
    // ChangeDisplaySettingsA result.
    LONG changeDisplayMode(DWORD flags, DEVMODEA* mode);

    MEMORYSTATUS memory;
    SYSTEMTIME localTime;
    DEVMODEA displayMode;
    OSVERSIONINFOA osVersion;
};

// Starts a program and waits, without a time-out, for its exit code; 0 when
// it cannot be started or the wait fails.
VR_API DWORD runProcess(const char* application, const char* commandLine);
// 1 when the processor has CPUID and reports MMX (the surfaces choose their
// copy routines by it); 0 otherwise and on processors of other families.
VR_API int hasMmx();
// Bits per pixel of the screen.
VR_API int displayBitsPerPixel();
