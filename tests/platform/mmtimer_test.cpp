// The multimedia timer on the virtual clock: periodic ticks in virtual time,
// kill waiting for a running callback, kill from inside the callback.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <vector>

#include "platform/kernel.h"
#include "platform/mm.h"
#include "platform/vclock.h"

namespace {

// State shared by a test and the timer callback. times holds the clock value at each tick and is
// guarded by m. reached is a manual-reset event set once the count reaches stopAfter. killAt 0
// never matches because counts start at 1. killResult starts at a value other than TIMERR_NOERROR,
// so a test can tell the kill ran.
struct Ticks {
    std::mutex m;
    std::vector<DWORD> times;
    HANDLE reached = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    std::size_t stopAfter = 5;        // sets `reached` at this tick
    std::size_t killAt = 0;           // kills its own timer at this tick
    MMRESULT killResult = 0xFFFF;
    DWORD sleepInside = 0;            // a callback that takes this long
    std::atomic<bool> callbackDone{false};
    ~Ticks() { CloseHandle(reached); }

    std::size_t count()
    {
        std::lock_guard<std::mutex> lock(m);
        return times.size();
    }

    // n is read under the lock, but the kill, the event and the sleep happen after the lock is
    // released, so the test thread can still call count() while a callback sleeps.
    static void CALLBACK tick(UINT id, UINT, DWORD_PTR user, DWORD_PTR, DWORD_PTR)
    {
        auto* t = reinterpret_cast<Ticks*>(user);
        std::size_t n;
        {
            std::lock_guard<std::mutex> lock(t->m);
            t->times.push_back(GetTickCount());
            n = t->times.size();
        }
        if (n == t->killAt)
            t->killResult = timeKillEvent(id);
        if (n == t->stopAfter)
            SetEvent(t->reached);
        // callbackDone is set only after the sleep, so the test can see whether timeKillEvent
        // returned before or after a running callback finished.
        if (t->sleepInside) {
            Sleep(t->sleepInside);
            t->callbackDone = true;
        }
    }
};

// Kills a timer when the object goes, so that one a test leaves (an
// assertion that failed on the way returns early) does not tick on into its
// gone Ticks; one killed already is refused (ids are not reused).
class KilledAtEnd {
public:
    // Holds the id by value: timeSetEvent has already returned it. An id of 0, a failed create, is
    // skipped.
    explicit KilledAtEnd(UINT id) : id_(id) {}
    ~KilledAtEnd()
    {
        if (id_)
            timeKillEvent(id_);
    }
    KilledAtEnd(const KilledAtEnd&) = delete;
    KilledAtEnd& operator=(const KilledAtEnd&) = delete;

private:
    UINT id_;
};

TEST(MmTimerTest, PeriodicTicksFollowTheVirtualClock)
{
    // The clock starts at 100 with a 16 ms period, so ticks come at 116, 132, 148, 164 and 180,
    // that is 100 + 16 * (i + 1).
    platform::VirtualClockScope clock(100);
    Ticks ticks;
    TIMECAPS caps{};
    ASSERT_EQ(timeGetDevCaps(&caps, sizeof caps), TIMERR_NOERROR);
    ASSERT_EQ(timeBeginPeriod(caps.wPeriodMin), TIMERR_NOERROR);
    const UINT id = timeSetEvent(16, caps.wPeriodMin, &Ticks::tick, reinterpret_cast<DWORD_PTR>(&ticks), TIME_PERIODIC);
    const KilledAtEnd killed(id);
    ASSERT_NE(id, 0u);
    ASSERT_EQ(WaitForSingleObject(ticks.reached, 10000), WAIT_OBJECT_0);
    EXPECT_EQ(timeKillEvent(id), TIMERR_NOERROR);
    EXPECT_EQ(timeEndPeriod(caps.wPeriodMin), TIMERR_NOERROR);
    // Taken after the kill; the 200 ms sleep would give about twelve more ticks if the timer were
    // still alive.
    const std::size_t n = ticks.count();
    Sleep(200);
    EXPECT_EQ(ticks.count(), n) << "a killed timer ticked again";
    std::lock_guard<std::mutex> lock(ticks.m);
    ASSERT_GE(ticks.times.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(ticks.times[i], 100 + 16 * (i + 1));
    // The id is gone after the kill, and a second kill is refused.
    EXPECT_EQ(timeKillEvent(id), MMSYSERR_INVALPARAM);
}

TEST(MmTimerTest, KillWaitsForACallbackThatIsRunning)
{
    platform::VirtualClockScope clock;
    Ticks ticks;
    // The first tick, at 16, sets reached and then spends 100 ms inside the callback.
    ticks.stopAfter = 1;
    ticks.sleepInside = 100;
    const UINT id = timeSetEvent(16, 1, &Ticks::tick, reinterpret_cast<DWORD_PTR>(&ticks), TIME_PERIODIC);
    const KilledAtEnd killed(id);
    ASSERT_NE(id, 0u);
    ASSERT_EQ(WaitForSingleObject(ticks.reached, 10000), WAIT_OBJECT_0);
    EXPECT_FALSE(ticks.callbackDone.load());
    EXPECT_EQ(timeKillEvent(id), TIMERR_NOERROR);
    // The kill returned only after the running callback finished, so the clock has reached at
    // least 16 + 100 = 116.
    EXPECT_TRUE(ticks.callbackDone.load());
    EXPECT_GE(GetTickCount(), 116u);
    // Only one tick ran: no second callback began while the first was still sleeping.
    EXPECT_EQ(ticks.count(), 1u);
}

TEST(MmTimerTest, KillFromInsideTheCallbackEndsTheTimer)
{
    platform::VirtualClockScope clock;
    Ticks ticks;
    // The third callback kills its own timer. Without that, the 100 ms sleep below would bring
    // about ten more ticks at the 10 ms period.
    ticks.killAt = 3;
    ticks.stopAfter = 3;
    const UINT id = timeSetEvent(10, 1, &Ticks::tick, reinterpret_cast<DWORD_PTR>(&ticks), TIME_PERIODIC);
    const KilledAtEnd killed(id);
    ASSERT_NE(id, 0u);
    ASSERT_EQ(WaitForSingleObject(ticks.reached, 10000), WAIT_OBJECT_0);
    Sleep(100);
    EXPECT_EQ(ticks.killResult, TIMERR_NOERROR);
    EXPECT_EQ(ticks.count(), 3u);
    EXPECT_EQ(timeKillEvent(id), MMSYSERR_INVALPARAM);
}

TEST(MmTimerTest, AOneShotTimerFiresOnceAndIsGone)
{
    platform::VirtualClockScope clock;
    Ticks ticks;
    ticks.stopAfter = 1;
    const UINT id = timeSetEvent(40, 1, &Ticks::tick, reinterpret_cast<DWORD_PTR>(&ticks), TIME_ONESHOT);
    const KilledAtEnd killed(id);
    ASSERT_NE(id, 0u);
    ASSERT_EQ(WaitForSingleObject(ticks.reached, 10000), WAIT_OBJECT_0);
    Sleep(200);
    EXPECT_EQ(ticks.count(), 1u);
    // The default clock starts at 0, so the single tick comes at the 40 ms delay.
    EXPECT_EQ(ticks.times[0], 40u);
    EXPECT_EQ(timeKillEvent(id), MMSYSERR_INVALPARAM);
    // A delay of 0 is refused with id 0.
    EXPECT_EQ(timeSetEvent(0, 1, &Ticks::tick, 0, TIME_PERIODIC), 0u);
}

} // namespace
