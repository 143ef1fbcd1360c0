// Internal: how a device tells its owner something (the callback kinds of
// waveOutOpen/midiOutOpen and MCI's notify window).
#pragma once

#include "platform/mm.h"

namespace platform::audio {

struct DeviceCallback {
    DWORD kind = CALLBACK_NULL;  // CALLBACK_FUNCTION, _THREAD, _WINDOW, _EVENT or _NULL
    DWORD_PTR target = 0;        // the function, thread id, window or event
    DWORD_PTR instance = 0;
};

// MMSYSERR_INVALFLAG for an unknown kind, MMSYSERR_INVALPARAM for a missing
// function or thread.
MMRESULT makeCallback(DWORD openFlags, DWORD_PTR target, DWORD_PTR instance, DeviceCallback& out);

// Calls or posts message (param1 as lParam for a window or thread).
void notifyDevice(const DeviceCallback& cb, HWAVEOUT device, UINT message, DWORD_PTR param1, DWORD_PTR param2);
void notifyDevice(const DeviceCallback& cb, HMIDIOUT device, UINT message, DWORD_PTR param1, DWORD_PTR param2);

// MM_MCINOTIFY to a window, or to a thread when no window has that handle.
void postMciNotify(DWORD_PTR target, WPARAM code, MCIDEVICEID device);

} // namespace platform::audio
