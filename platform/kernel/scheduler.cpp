// Waiters, the kernel lock and the clock (real and virtual).
//
// Waits are completed by whoever makes them satisfiable: stateChanged() runs
// each pending waiter's attempt and wakes the ones that succeed, marking them
// runnable at once. The virtual clock counts participants and how many of
// them are blocked; only when every participant is blocked does time jump to
// the earliest deadline. Because a woken waiter stops counting as blocked the
// moment it is woken (not when it gets to run), a signal always beats a
// time-out that has not yet happened.
#include "scheduler.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>  // <chrono> itself does not build with the CP932 execution character set
#include <ctime>
#include <thread>
#include <vector>

#include "handles.h"
#include "platform/vclock.h"

namespace platform::kernel {

namespace {

std::int64_t monotonicMicros()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

struct Waiter {
    std::condition_variable wake;
    const std::function<bool()>* attempt = nullptr;
    Ticks deadline = kNever;
    bool participant = false;
    bool blocked = false;    // counted in Scheduler::blocked
    bool woken = false;      // told to look again (satisfied, timed out, clock switched)
    bool satisfied = false;
};

struct Scheduler {
    std::mutex lock;
    std::vector<Waiter*> waiters;  // in order of arrival: the first comer is served first
    int participants = 0;
    int blocked = 0;
    std::atomic<bool> virtualMode{false};
    std::atomic<Ticks> virtualNow{0};
    std::atomic<std::int64_t> realOffset{0};
    std::int64_t startMicros = monotonicMicros();
};

// Never destroyed: detached threads may still wait while the process exits.
Scheduler& sched()
{
    static Scheduler* s = new Scheduler;
    return *s;
}

// Starts the real clock when the library loads, not at its first reading.
[[maybe_unused]] const bool clockStarted = (sched(), true);

// The calling thread takes part in the virtual clock.
thread_local bool tlParticipant = false;
// The caller of useVirtualClock joined because of it (and leaves with useRealClock).
thread_local bool tlJoinedByClock = false;

// A thread that joined with joinClock() and ends without leaveClock() must
// not hold the clock back for ever.
struct ParticipantExit {
    ~ParticipantExit()
    {
        if (tlParticipant) {
            std::lock_guard<std::mutex> guard(sched().lock);
            leaveParticipant();
        }
    }
};
thread_local ParticipantExit tlParticipantExit;

std::int64_t realMicros()
{
    Scheduler& s = sched();
    return monotonicMicros() - s.startMicros + s.realOffset.load() * 1000;
}

void markBlocked(Scheduler& s, Waiter& w)
{
    if (!w.blocked) {
        w.blocked = true;
        if (w.participant)
            ++s.blocked;
    }
}

void markRunnable(Scheduler& s, Waiter& w)
{
    if (w.blocked) {
        w.blocked = false;
        if (w.participant)
            --s.blocked;
    }
}

void wakeWaiter(Scheduler& s, Waiter& w)
{
    w.woken = true;
    markRunnable(s, w);
    w.wake.notify_one();
}

void wakeExpired(Scheduler& s)
{
    const Ticks now = s.virtualNow.load();
    for (Waiter* w : s.waiters)
        if (!w->woken && w->deadline <= now)
            wakeWaiter(s, *w);
}

// Lock held. Moves virtual time when every participant is blocked.
// Deadlines of foreign threads count too: a timer thread the platform did not
// start may be what the participants are waiting for.
void maybeAdvance(Scheduler& s)
{
    if (!s.virtualMode.load() || s.blocked < s.participants)
        return;
    Ticks earliest = kNever;
    for (const Waiter* w : s.waiters)
        if (!w->woken)
            earliest = std::min(earliest, w->deadline);
    if (earliest == kNever)
        return;
    if (earliest > s.virtualNow.load())
        s.virtualNow.store(earliest);
    wakeExpired(s);
}

// Lock held. Every pending waiter looks again (the clock changed under it).
void wakeAll(Scheduler& s)
{
    for (Waiter* w : s.waiters)
        if (!w->woken)
            wakeWaiter(s, *w);
}

} // namespace

std::mutex& kernelLock() { return sched().lock; }

void stateChanged()
{
    Scheduler& s = sched();
    for (Waiter* w : s.waiters) {
        if (w->woken || !(*w->attempt)())
            continue;
        w->satisfied = true;
        wakeWaiter(s, *w);
    }
}

Ticks clockNow()
{
    Scheduler& s = sched();
    if (s.virtualMode.load())
        return s.virtualNow.load();
    return static_cast<Ticks>(realMicros() / 1000);
}

std::int64_t clockMicros()
{
    Scheduler& s = sched();
    if (s.virtualMode.load())
        return static_cast<std::int64_t>(s.virtualNow.load()) * 1000;
    return realMicros();
}

Ticks deadlineAfter(DWORD milliseconds)
{
    return milliseconds == INFINITE ? kNever : clockNow() + milliseconds;
}

bool blockUntil(std::unique_lock<std::mutex>& lock, const std::function<bool()>& attempt, Ticks deadline)
{
    if (attempt())
        return true;
    if (deadline <= clockNow())
        return false;

    Scheduler& s = sched();
    Waiter w;
    w.attempt = &attempt;
    w.deadline = deadline;
    w.participant = tlParticipant;
    s.waiters.push_back(&w);
    markBlocked(s, w);
    maybeAdvance(s);

    for (;;) {
        const auto woken = [&w] { return w.woken; };
        if (s.virtualMode.load() || w.deadline == kNever) {
            w.wake.wait(lock, woken);
        } else {
            const Ticks now = clockNow();
            const auto left = std::chrono::milliseconds(w.deadline > now ? w.deadline - now : 0);
            w.wake.wait_for(lock, left, woken);
        }
        markRunnable(s, w);
        if (w.satisfied)
            break;
        if (attempt()) {
            w.satisfied = true;
            break;
        }
        if (clockNow() >= w.deadline)
            break;
        w.woken = false;
        markBlocked(s, w);
        maybeAdvance(s);
    }
    s.waiters.erase(std::find(s.waiters.begin(), s.waiters.end(), &w));
    return w.satisfied;
}

void reserveParticipant() { ++sched().participants; }

void cancelReservation()
{
    Scheduler& s = sched();
    --s.participants;
    maybeAdvance(s);
}

void adoptParticipant() { tlParticipant = true; }

void leaveParticipant()
{
    if (!tlParticipant)
        return;
    tlParticipant = false;
    tlJoinedByClock = false;
    cancelReservation();
}

} // namespace platform::kernel

namespace platform {

using namespace platform::kernel;

void useVirtualClock(DWORD startTicks)
{
    Scheduler& s = sched();
    std::lock_guard<std::mutex> guard(s.lock);
    const Ticks before = clockNow();
    s.virtualNow.store(startTicks);
    s.virtualMode.store(true);
    // Pending time-outs keep the time they had left.
    for (Waiter* w : s.waiters)
        if (w->deadline != kNever)
            w->deadline = w->deadline > before ? startTicks + (w->deadline - before) : startTicks;
    if (!tlParticipant) {
        (void)&tlParticipantExit;  // constructs it, so that the thread leaves when it ends
        tlParticipant = true;
        tlJoinedByClock = true;
        ++s.participants;
    }
    wakeAll(s);
}

void useRealClock()
{
    Scheduler& s = sched();
    std::lock_guard<std::mutex> guard(s.lock);
    if (!s.virtualMode.load())
        return;
    const std::int64_t elapsed = (monotonicMicros() - s.startMicros) / 1000;
    s.realOffset.store(static_cast<std::int64_t>(s.virtualNow.load()) - elapsed);
    s.virtualMode.store(false);
    if (tlJoinedByClock)
        leaveParticipant();
    wakeAll(s);
}

bool virtualClockActive() { return sched().virtualMode.load(); }

void advanceClock(DWORD milliseconds)
{
    Scheduler& s = sched();
    std::lock_guard<std::mutex> guard(s.lock);
    if (!s.virtualMode.load())
        return;
    s.virtualNow.store(s.virtualNow.load() + milliseconds);
    wakeExpired(s);
}

void joinClock()
{
    Scheduler& s = sched();
    std::lock_guard<std::mutex> guard(s.lock);
    if (!tlParticipant) {
        (void)&tlParticipantExit;
        tlParticipant = true;
        ++s.participants;
    }
}

void leaveClock()
{
    std::lock_guard<std::mutex> guard(sched().lock);
    leaveParticipant();
}

} // namespace platform
