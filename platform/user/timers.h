// Internal to platform/user: window timers on the one clock.
#pragma once

#include "platform/user.h"

namespace platform::user {

// The earliest due timer of the thread as a WM_TIMER message; the timer is
// rescheduled one period later. False when none is due.
bool takeDueTimer(DWORD threadId, MSG* out);
bool hasDueTimer(DWORD threadId);
// Drops the timers of a window that is going away.
void killWindowTimers(HWND hwnd);

} // namespace platform::user
