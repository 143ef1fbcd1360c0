// The Win32 face of the one clock, and the wall-clock time of day.
#include <ctime>
#include <thread>

#include "handles.h"
#include "platform/kernel.h"
#include "scheduler.h"

using namespace platform::kernel;

DWORD GetTickCount() { return static_cast<DWORD>(clockNow()); }

DWORD timeGetTime() { return static_cast<DWORD>(clockNow()); }

void Sleep(DWORD milliseconds)
{
    if (milliseconds == 0) {
        std::this_thread::yield();
        return;
    }
    // A timed wait on nothing, so that the virtual clock sees the sleeper.
    const std::function<bool()> never = [] { return false; };
    std::unique_lock<std::mutex> lock(kernelLock());
    blockUntil(lock, never, deadlineAfter(milliseconds));
}

BOOL QueryPerformanceFrequency(LONGLONG* frequency)
{
    if (!frequency)
        return FALSE;
    *frequency = 1000000;
    return TRUE;
}

BOOL QueryPerformanceCounter(LONGLONG* count)
{
    if (!count)
        return FALSE;
    *count = clockMicros();
    return TRUE;
}

namespace {

void fillSystemTime(SYSTEMTIME* out, bool local)
{
    if (!out)
        return;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm parts{};
    if (local)
        localtime_r(&now.tv_sec, &parts);
    else
        gmtime_r(&now.tv_sec, &parts);
    out->wYear = static_cast<WORD>(parts.tm_year + 1900);
    out->wMonth = static_cast<WORD>(parts.tm_mon + 1);
    out->wDayOfWeek = static_cast<WORD>(parts.tm_wday);
    out->wDay = static_cast<WORD>(parts.tm_mday);
    out->wHour = static_cast<WORD>(parts.tm_hour);
    out->wMinute = static_cast<WORD>(parts.tm_min);
    // A leap second shows as 59, as the Win32 clock has no second 60.
    out->wSecond = static_cast<WORD>(parts.tm_sec > 59 ? 59 : parts.tm_sec);
    out->wMilliseconds = static_cast<WORD>(now.tv_nsec / 1000000);
}

} // namespace

void GetLocalTime(SYSTEMTIME* time) { fillSystemTime(time, true); }

void GetSystemTime(SYSTEMTIME* time) { fillSystemTime(time, false); }
