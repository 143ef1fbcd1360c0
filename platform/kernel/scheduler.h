// Internal: how platform threads block, and the one clock they block on.
//
// Every blocking call of the platform layer (waits on handles, critical
// sections, message queues, Sleep) goes through blockUntil(), so the virtual
// clock sees each participating thread either running or blocked with a
// deadline, and can move time only when nobody could still change anything.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>

#include "platform/win32_types.h"

namespace platform::kernel {

// Milliseconds on the one clock, 64 bits so that deadlines never wrap
// (GetTickCount shows the low 32 bits).
using Ticks = std::uint64_t;
constexpr Ticks kNever = UINT64_MAX;

Ticks clockNow();
// The deadline of a time-out starting now; INFINITE gives kNever.
Ticks deadlineAfter(DWORD milliseconds);
// Microseconds, for QueryPerformanceCounter (virtual time counts whole ms).
std::int64_t clockMicros();

// Blocks the calling thread until `attempt` succeeds or `deadline` passes;
// `lock` holds kernelLock(). `attempt` runs under the lock, on this thread
// and also on whichever thread calls stateChanged(); when it returns true it
// must already have taken what it waited for (consumed an auto-reset event,
// become a critical section's owner), so a wake-up is neither lost nor given
// to two waiters. It must not wait or call stateChanged() itself.
// Returns true when `attempt` succeeded, false on the deadline. A deadline
// already reached polls once.
bool blockUntil(std::unique_lock<std::mutex>& lock, const std::function<bool()>& attempt, Ticks deadline);

// Clock participation of threads the platform starts. With kernelLock()
// held, the starting thread reserves a place for the new thread before it
// exists (so time cannot jump between its creation and its first step); the
// new thread adopts the place as its first act; a thread leaves when it ends.
void reserveParticipant();
void cancelReservation();
void adoptParticipant();
void leaveParticipant();

} // namespace platform::kernel
