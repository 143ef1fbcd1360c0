// SetTimer/KillTimer. A timer posts nothing itself: one platform thread
// sleeps on the one clock until the next timer is due and tells the owner
// thread, whose GetMessageA then makes WM_TIMER when its queue is empty (so
// WM_TIMER never piles up). Because that thread waits through the platform,
// timers fire in virtual time when the virtual clock is on. The thread ends
// when the last timer is killed.
#include "timers.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "../kernel/scheduler.h"
#include "messaging.h"
#include "state.h"

namespace platform::user {

namespace k = platform::kernel;

namespace {

// Win32 raises shorter periods to this.
constexpr UINT kMinimumPeriod = 10;

// Keyed by (hwnd, id), and by `thread` too when hwnd is null. `announced` marks a timer whose
// thread the timer thread has already told, so it is not told again until takeDueTimer reschedules
// it.
struct Timer {
    HWND hwnd;
    UINT_PTR id;
    DWORD thread;
    UINT period;
    k::Ticks due;
    TIMERPROC proc;
    bool announced;
};

struct Timers {
    std::mutex lock;
    std::vector<Timer> list;
    HANDLE wake = nullptr;
    bool threadRunning = false;
    // Pre-incremented for each window-less timer, so the first id handed out is 0x7FF1.
    UINT_PTR nextId = 0x7FF0;
};

Timers& timers()
{
    static auto* t = new Timers;
    return *t;
}

DWORD timerThread(LPVOID)
{
    Timers& t = timers();
    // Each round does three things. Under the lock it marks due timers announced and finds the
    // earliest pending time, outside the lock it tells their threads, and then it sleeps until
    // that time or a wake.
    for (;;) {
        std::vector<DWORD> due;
        k::Ticks next = k::kNever;
        k::Ticks now = 0;
        {
            std::lock_guard<std::mutex> guard(t.lock);
            if (t.list.empty()) {
                t.threadRunning = false;
                return 0;
            }
            now = k::clockNow();
            for (Timer& tm : t.list) {
                if (tm.announced)
                    continue;
                if (tm.due <= now) {
                    tm.announced = true;
                    due.push_back(tm.thread);
                } else {
                    next = std::min(next, tm.due);
                }
            }
        }
        for (DWORD th : due)
            announce(th, Work::Timer);
        // Example: next 1500 with now 1200 waits 300 ms. When every timer is announced, next stays
        // kNever and only a wake ends the wait.
        const DWORD wait = next == k::kNever ? INFINITE : static_cast<DWORD>(std::min<k::Ticks>(next - now, 0x7FFFFFFF));
        // The event is auto-reset, so a SetEvent made during announcing ends this wait at once.
        WaitForSingleObject(t.wake, wait);
    }
}

// Lock held.
void wakeTimerThread()
{
    Timers& t = timers();
    // threadRunning is set before CreateThread, so a second call wakes the thread instead of
    // starting another; a failed create clears it.
    if (!t.wake)
        t.wake = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    if (t.threadRunning) {
        SetEvent(t.wake);
        return;
    }
    t.threadRunning = true;
    HANDLE h = CreateThread(nullptr, 0, timerThread, nullptr, 0, nullptr);
    if (h)
        CloseHandle(h);
    else
        t.threadRunning = false;
}

} // namespace

bool takeDueTimer(DWORD threadId, MSG* out)
{
    Timers& t = timers();
    std::lock_guard<std::mutex> guard(t.lock);
    const k::Ticks now = k::clockNow();
    Timer* best = nullptr;
    for (Timer& tm : t.list)
        if (tm.thread == threadId && tm.due <= now && (!best || tm.due < best->due))
            best = &tm;
    if (!best)
        return false;
    POINT pt;
    GetCursorPos(&pt);
    *out = MSG{best->hwnd, WM_TIMER, best->id, reinterpret_cast<LPARAM>(best->proc), static_cast<DWORD>(now), pt};
    // Counted from now, not from the old due time: period 50, due 100, taken at 230 gives 280, so
    // missed periods come as one message.
    best->due = now + best->period;
    best->announced = false;
    wakeTimerThread();
    return true;
}

bool hasDueTimer(DWORD threadId)
{
    Timers& t = timers();
    std::lock_guard<std::mutex> guard(t.lock);
    const k::Ticks now = k::clockNow();
    // Ignores `announced`: a timer counts as soon as it is due.
    for (const Timer& tm : t.list)
        if (tm.thread == threadId && tm.due <= now)
            return true;
    return false;
}

void killWindowTimers(HWND hwnd)
{
    Timers& t = timers();
    std::lock_guard<std::mutex> guard(t.lock);
    t.list.erase(std::remove_if(t.list.begin(), t.list.end(), [&](const Timer& tm) { return tm.hwnd == hwnd; }),
                 t.list.end());
    if (t.threadRunning)
        SetEvent(t.wake);
}

} // namespace platform::user

using namespace platform::user;

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT milliseconds, TIMERPROC proc)
{
    DWORD thread = GetCurrentThreadId();
    if (hwnd) {
        const WindowPtr w = findOrFail(hwnd);
        if (!w)
            return 0;
        thread = w->threadId;
    }
    // A period of 0 or 3 becomes 10.
    const UINT period = std::max(milliseconds, kMinimumPeriod);
    Timers& t = timers();
    std::lock_guard<std::mutex> guard(t.lock);
    const k::Ticks due = k::clockNow() + period;
    for (Timer& tm : t.list) {
        // Window timers match on hwnd and id from any thread; window-less ones also need the
        // calling thread. A match restarts its period from now.
        if (tm.hwnd == hwnd && tm.id == id && (hwnd || tm.thread == thread)) {
            tm.period = period;
            tm.due = due;
            tm.proc = proc;
            tm.announced = false;
            wakeTimerThread();
            // A window timer returns its id, or 1 when the id is 0.
            return hwnd ? (id ? id : 1) : id;
        }
    }
    // A new window-less timer gets a fresh id whatever the caller passed.
    if (!hwnd)
        id = ++t.nextId;
    t.list.push_back(Timer{hwnd, id, thread, period, due, proc, false});
    wakeTimerThread();
    return hwnd ? (id ? id : 1) : id;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id)
{
    Timers& t = timers();
    std::lock_guard<std::mutex> guard(t.lock);
    const DWORD self = GetCurrentThreadId();
    for (auto it = t.list.begin(); it != t.list.end(); ++it) {
        // Window-less timers can be killed only from the thread that set them.
        if (it->hwnd == hwnd && it->id == id && (hwnd || it->thread == self)) {
            t.list.erase(it);
            if (t.threadRunning)
                SetEvent(t.wake);
            return TRUE;
        }
    }
    return FALSE;
}
