// The multimedia timer: one platform thread per timer, waiting on the one
// clock, so that on the virtual clock a periodic timer ticks in virtual time.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

#include "platform/kernel.h"
#include "platform/mm.h"

namespace {

// The bounds are shared by timeGetDevCaps, timeBeginPeriod, timeEndPeriod and the delay check in
// timeSetEvent.
constexpr UINT kPeriodMin = 1;
constexpr UINT kPeriodMax = 1000000;

// A timer is shared through shared_ptr by the map and its own thread, so the thread can still use
// it after timeKillEvent has erased the map entry.
struct MmTimer {
    UINT id = 0;
    UINT delay = 0;
    LPTIMECALLBACK callback = nullptr;
    DWORD_PTR user = 0;
    UINT flags = 0;
    HANDLE thread = nullptr;
    DWORD threadId = 0;
    HANDLE killEvent = nullptr;  // manual reset, set by timeKillEvent
    bool killed = false;         // timersLock()
    bool closeOnExit = false;    // timersLock(): the thread closes the handles
};

// The lock and the map are allocated once and never deleted, so they are still usable during
// static destruction.
std::mutex& timersLock()
{
    static auto* m = new std::mutex;
    return *m;
}
std::map<UINT, std::shared_ptr<MmTimer>>& timers()
{
    static auto* t = new std::map<UINT, std::shared_ptr<MmTimer>>;
    return *t;
}
// Incremented under the lock; after a wrap, timeSetEvent skips 0, which is its failure result, and
// skips any id still in use.
UINT lastTimerId = 0;  // timersLock()

void closeHandles(MmTimer& t)
{
    CloseHandle(t.thread);
    CloseHandle(t.killEvent);
}

void fire(const MmTimer& t)
{
    switch (t.flags & (TIME_CALLBACK_EVENT_SET | TIME_CALLBACK_EVENT_PULSE)) {
    case TIME_CALLBACK_EVENT_SET:
        SetEvent(reinterpret_cast<HANDLE>(t.callback));
        break;
    case TIME_CALLBACK_EVENT_PULSE:
        PulseEvent(reinterpret_cast<HANDLE>(t.callback));
        break;
    default:
        t.callback(t.id, 0, t.user, 0, 0);
        break;
    }
}

bool isKilled(const MmTimer& t)
{
    std::lock_guard<std::mutex> lock(timersLock());
    return t.killed;
}

// The thread takes over the heap holder that timeSetEvent made and deletes it, keeping its own
// reference.
DWORD timerMain(LPVOID param)
{
    auto* holder = static_cast<std::shared_ptr<MmTimer>*>(param);
    std::shared_ptr<MmTimer> t = *holder;
    delete holder;
    DWORD next = GetTickCount() + t->delay;
    for (;;) {
        // The signed difference survives a wrap of the tick count: with next = 5 and now =
        // 0xFFFFFFFE it gives 7. A deadline already past gives a wait of 0.
        const auto ahead = static_cast<std::int32_t>(next - GetTickCount());
        if (WaitForSingleObject(t->killEvent, ahead > 0 ? static_cast<DWORD>(ahead) : 0) == WAIT_OBJECT_0)
            break;
        // The flag is checked as well as the event, because a kill that took the lock just before
        // SetEvent must still stop the next tick.
        if (isKilled(*t))
            break;
        fire(*t);
        if (!(t->flags & TIME_PERIODIC) || isKilled(*t))
            break;
        // Ticks missed while a callback overran are dropped, not bunched.
        next += t->delay;
        const DWORD now = GetTickCount();
        // Example: with a delay of 10, next at 110 and a callback that ran until 135, next moves
        // to 120, 130 and then 140, and the ticks in between are never fired.
        while (static_cast<std::int32_t>(next - now) < 0)
            next += t->delay;
    }
    bool close;
    {
        std::lock_guard<std::mutex> lock(timersLock());
        auto it = timers().find(t->id);
        // The entry is still present only when no kill removed it, which means a one-shot timer
        // that has fired. Comparing the pointer keeps the thread from erasing a newer timer that
        // reused the id.
        if (it != timers().end() && it->second == t) {
            timers().erase(it);  // a one-shot timer that has fired
            t->closeOnExit = true;
        }
        // After a kill from another thread this stays false, and the killer closes the handles
        // once it has waited for the thread.
        close = t->closeOnExit;
    }
    if (close)
        closeHandles(*t);
    return 0;
}

} // namespace

MMRESULT timeGetDevCaps(LPTIMECAPS caps, UINT capsSize)
{
    if (!caps || capsSize < sizeof(TIMECAPS))
        return TIMERR_STRUCT;
    caps->wPeriodMin = kPeriodMin;
    caps->wPeriodMax = kPeriodMax;
    return TIMERR_NOERROR;
}

// Every wait already has millisecond resolution.
MMRESULT timeBeginPeriod(UINT period) { return period < kPeriodMin || period > kPeriodMax ? TIMERR_NOCANDO : TIMERR_NOERROR; }
MMRESULT timeEndPeriod(UINT period) { return period < kPeriodMin || period > kPeriodMax ? TIMERR_NOCANDO : TIMERR_NOERROR; }

// resolution is not used; every wait is already in whole milliseconds.
UINT timeSetEvent(UINT delay, UINT resolution, LPTIMECALLBACK callback, DWORD_PTR user, UINT flags)
{
    if (delay < kPeriodMin || delay > kPeriodMax || !callback)
        return 0;
    auto t = std::make_shared<MmTimer>();
    t->delay = delay;
    t->callback = callback;
    t->user = user;
    t->flags = flags;
    t->killEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    if (!t->killEvent)
        return 0;
    std::lock_guard<std::mutex> lock(timersLock());
    do
        t->id = ++lastTimerId;
    while (t->id == 0 || timers().count(t->id));
    auto* holder = new std::shared_ptr<MmTimer>(t);
    // The thread starts suspended, so its priority and map entry are set before it runs. Its exit
    // path also blocks on the lock held here.
    t->thread = CreateThread(nullptr, 0, timerMain, holder, CREATE_SUSPENDED, &t->threadId);
    if (!t->thread) {
        delete holder;
        CloseHandle(t->killEvent);
        return 0;
    }
    SetThreadPriority(t->thread, THREAD_PRIORITY_HIGHEST);
    timers()[t->id] = t;
    ResumeThread(t->thread);
    return t->id;
}

MMRESULT timeKillEvent(UINT timerId)
{
    std::shared_ptr<MmTimer> t;
    bool fromCallback;
    {
        std::lock_guard<std::mutex> lock(timersLock());
        auto it = timers().find(timerId);
        if (it == timers().end())
            return MMSYSERR_INVALPARAM;
        t = it->second;
        timers().erase(it);
        t->killed = true;
        // A kill from inside the callback runs on the timer's own thread, which cannot wait for
        // itself.
        fromCallback = GetCurrentThreadId() == t->threadId;
        // Inside its own callback the thread cannot be waited for: it ends
        // when the callback returns and closes its handles itself.
        t->closeOnExit = fromCallback;
    }
    SetEvent(t->killEvent);
    if (!fromCallback) {
        // The thread ends soon after the event is set, and its handles are closed only after it
        // has finished.
        WaitForSingleObject(t->thread, INFINITE);
        closeHandles(*t);
    }
    return TIMERR_NOERROR;
}
