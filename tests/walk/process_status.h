// What /proc tells of this process: its threads and its memory.
#pragma once

namespace walktest {

// Threads now (/proc/self/task).
int threadCount();
// VmRSS (after the allocator gave back its free pages) and VmHWM (the
// peak) of /proc/self/status, in kB; -1 when unread.
long residentKb();
long peakResidentKb();

} // namespace walktest
