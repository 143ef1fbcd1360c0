// The one clock of the platform layer. GetTickCount, timeGetTime, Sleep,
// every wait's time-out and the multimedia timer read it.
//
// By default it is the real monotonic clock. Tests install the virtual clock:
// time then stands still while any participating thread is running, and when
// every participating thread is blocked in a platform wait (events, threads,
// processes, critical sections, message queues, Sleep) it jumps to the
// earliest time-out among them and wakes that waiter. A timed sequence of
// minutes therefore runs in milliseconds, and its order is the order of its
// time-outs.
//
// Participating threads: the thread that installed the virtual clock and every
// thread started through the platform layer (CreateThread, _beginthreadex).
// Threads the platform did not start (std::thread, audio library threads) run
// freely and never hold the clock back; calls they make still read it, and
// their time-outs are among the deadlines time may jump to. Started programs
// are no participants either: a finite time-out on a child process passes
// at once when every participant waits.
//
// A participant woken by a signal counts as running from that moment, so a
// signal always beats a time-out that has not yet been reached; waiters with
// the same deadline wake together.
#pragma once

#include "platform/api.h"
#include "platform/win32_types.h"

namespace platform {

// Switches the process to the virtual clock, starting at `startTicks`. Must
// be called while no platform thread but the caller is running.
VR_API void useVirtualClock(DWORD startTicks = 0);
// Back to the real clock (continuing from the current tick count).
VR_API void useRealClock();
VR_API bool virtualClockActive();

// Virtual clock only: moves time forward by `milliseconds` now, waking every
// waiter whose time-out has passed. No-op on the real clock.
VR_API void advanceClock(DWORD milliseconds);

// Makes the calling thread a participant (or no longer one). The threads the
// platform starts take part automatically.
VR_API void joinClock();
VR_API void leaveClock();

// RAII for tests: virtual clock for the object's lifetime.
class VirtualClockScope {
public:
    explicit VirtualClockScope(DWORD startTicks = 0) { useVirtualClock(startTicks); }
    ~VirtualClockScope() { useRealClock(); }
    VirtualClockScope(const VirtualClockScope&) = delete;
    VirtualClockScope& operator=(const VirtualClockScope&) = delete;
};

} // namespace platform
