/*
 * Tests the clock that platform::VirtualClockScope switches on. The tests expect it to stand still
 * while any thread the platform started is runnable. When those threads all wait or sleep, it
 * jumps to the earliest deadline. GetTickCount, timeGetTime and the performance counter follow it,
 * and advanceClock moves it by hand. After the scope ends, real time goes on from the virtual
 * time.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "kernel_test_util.h"
#include "platform/vclock.h"

using kerneltest::Handle;
using kerneltest::startThread;

namespace {

TEST(ClockVirtual, TenMinuteWaitEndsAtOnceWithItsTimeOut)
{
    platform::VirtualClockScope clock(1000);
    Handle e(kerneltest::manualEvent());
    EXPECT_EQ(GetTickCount(), 1000u);
    // No one sets the event, so the wait returns at once in real time with the clock moved 600000
    // forward.
    EXPECT_EQ(WaitForSingleObject(e, 10 * 60 * 1000), WAIT_TIMEOUT);
    EXPECT_EQ(GetTickCount(), 1000u + 600000u);
    Sleep(250);
    EXPECT_EQ(GetTickCount(), 1000u + 600250u);
    EXPECT_EQ(timeGetTime(), GetTickCount());
}

TEST(ClockVirtual, TimeStandsStillWhileAParticipantRuns)
{
    platform::VirtualClockScope clock;
    const DWORD before = GetTickCount();
    // volatile keeps the loop from being optimised away. The thread never blocks, so the clock
    // must not move.
    volatile unsigned spin = 0;
    for (unsigned i = 0; i < 1000000; ++i)
        spin = spin + i;
    EXPECT_EQ(GetTickCount(), before);
}

TEST(ClockVirtual, SleepersWakeInTheOrderOfTheirDeadlines)
{
    platform::VirtualClockScope clock;
    std::mutex lock;
    std::vector<std::pair<int, DWORD>> woke;
    auto sleeper = [&](int who, DWORD ms) {
        // who and ms are copied because the thread outlives this call of sleeper. lock and woke
        // are shared, and lock guards woke across the sleepers.
        return startThread([&, who, ms] {
            Sleep(ms);
            std::lock_guard<std::mutex> guard(lock);
            woke.emplace_back(who, GetTickCount());
            return DWORD{0};
        });
    };
    // Started long first, so arrival order cannot explain the result.
    Handle slow(sleeper(1, 200));
    Handle fast(sleeper(2, 100));
    Handle tieA(sleeper(3, 150));
    Handle tieB(sleeper(4, 150));
    const HANDLE all[] = {slow, fast, tieA, tieB};
    ASSERT_EQ(WaitForMultipleObjects(4, all, TRUE, INFINITE), WAIT_OBJECT_0);
    ASSERT_EQ(woke.size(), 4u);
    EXPECT_EQ(woke[0], std::make_pair(2, DWORD{100}));
    // Equal deadlines wake together, at the same time.
    EXPECT_EQ(woke[1].second, 150u);
    EXPECT_EQ(woke[2].second, 150u);
    EXPECT_EQ(woke[3], std::make_pair(1, DWORD{200}));
    // The main thread's INFINITE wait has no deadline, so the clock stops at the last sleeper's
    // 200.
    EXPECT_EQ(GetTickCount(), 200u);
}

TEST(ClockVirtual, SignalBeforeTheDeadlineWinsOverTheTimeOut)
{
    platform::VirtualClockScope clock;
    Handle e(kerneltest::autoEvent());
    Handle setter(startThread([&] {
        Sleep(100);
        SetEvent(e);
        // Keep running a while: the woken waiter must not see a time-out
        // caused by this thread's next sleep.
        Sleep(5000);
        return DWORD{0};
    }));
    // The setter's signal at 100 comes before this wait's deadline at 101. The setter's later 5000
    // sleep (deadline 5100) must not win instead.
    EXPECT_EQ(WaitForSingleObject(e, 101), WAIT_OBJECT_0);
    EXPECT_EQ(GetTickCount(), 100u);
    // The signal of a shorter sleeper arrives before the waiter's own time-out.
    Handle e2(kerneltest::autoEvent());
    Handle setter2(startThread([&] {
        Sleep(50);
        SetEvent(e2);
        return DWORD{0};
    }));
    // setter2 signals at 100+50 = 150, before this wait's deadline at 160.
    EXPECT_EQ(WaitForSingleObject(e2, 60), WAIT_OBJECT_0);
    EXPECT_EQ(GetTickCount(), 150u);
    // This moves the clock to 10150, past the setter's 5100 deadline.
    platform::advanceClock(10000);
    EXPECT_EQ(WaitForSingleObject(setter, INFINITE), WAIT_OBJECT_0);
}

TEST(ClockVirtual, AdvanceClockWakesExpiredWaiters)
{
    platform::VirtualClockScope clock;
    std::atomic<DWORD> wokeAt{0};
    Handle sleeper(startThread([&] {
        Sleep(1000);
        wokeAt = GetTickCount();
        return DWORD{0};
    }));
    Sleep(1);  // returns once the sleeper is blocked in its Sleep
    platform::advanceClock(400);
    EXPECT_EQ(GetTickCount(), 401u);
    // The sleeper's deadline was 1000. 401+700 = 1101 overshoots it, and the sleeper reads the
    // moved time, not its deadline.
    platform::advanceClock(700);
    EXPECT_EQ(WaitForSingleObject(sleeper, INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(wokeAt.load(), 1101u);  // woken by the explicit move, at its time
}

TEST(ClockVirtual, ThreadsThePlatformDidNotStartDoNotHoldTheClock)
{
    platform::VirtualClockScope clock;
    std::atomic<bool> stop{false};
    std::thread busy([&] {
        while (!stop)
            std::this_thread::yield();
    });
    Sleep(500);  // would never return if the busy thread counted
    EXPECT_EQ(GetTickCount(), 500u);
    stop = true;
    busy.join();
}

TEST(ClockVirtual, SuspendedThreadDoesNotHoldTheClock)
{
    platform::VirtualClockScope clock;
    std::atomic<bool> ran{false};
    Handle t(startThread(
        [&] {
            ran = true;
            return DWORD{0};
        },
        CREATE_SUSPENDED));
    Sleep(100);
    EXPECT_FALSE(ran.load());
    // ResumeThread returns the previous suspend count, which is 1 for CREATE_SUSPENDED.
    EXPECT_EQ(ResumeThread(t), 1u);
    EXPECT_EQ(WaitForSingleObject(t, INFINITE), WAIT_OBJECT_0);
    EXPECT_TRUE(ran.load());
}

TEST(ClockVirtual, TickCountWrapsAt32Bits)
{
    platform::VirtualClockScope clock(0xFFFFFF00u);
    Sleep(0x200);
    // 0xFFFFFF00 + 0x200 is 0x100000100, which a 32-bit count wraps to 0x100.
    EXPECT_EQ(GetTickCount(), 0x100u);
    // A time-out across the wrap still lasts its length.
    Handle e(kerneltest::manualEvent());
    EXPECT_EQ(WaitForSingleObject(e, 50), WAIT_TIMEOUT);
    EXPECT_EQ(GetTickCount(), 0x100u + 50u);
}

TEST(ClockVirtual, PerformanceCounterFollowsTheClock)
{
    platform::VirtualClockScope clock;
    LONGLONG frequency = 0, before = 0, after = 0;
    ASSERT_TRUE(QueryPerformanceFrequency(&frequency));
    ASSERT_TRUE(QueryPerformanceCounter(&before));
    Sleep(40);
    ASSERT_TRUE(QueryPerformanceCounter(&after));
    // Counter ticks times 1000 over the frequency give milliseconds, exactly 40 under the virtual
    // clock.
    EXPECT_EQ((after - before) * 1000 / frequency, 40);
}

TEST(ClockReal, ContinuesFromTheVirtualTime)
{
    {
        platform::VirtualClockScope clock(5000000);
        EXPECT_TRUE(platform::virtualClockActive());
    }
    EXPECT_FALSE(platform::virtualClockActive());
    const DWORD now = GetTickCount();
    // Real time resumes from the virtual 5000000, allowing up to a minute of real running.
    EXPECT_GE(now, 5000000u);
    EXPECT_LT(now, 5000000u + 60000u);
    // A short real sleep lasts about its length.
    Sleep(20);
    // 19 rather than 20 leaves room for a millisecond of rounding.
    EXPECT_GE(GetTickCount() - now, 19u);
}

TEST(ClockReal, LocalTimeIsAPlausibleDate)
{
    SYSTEMTIME local{}, utc{};
    GetLocalTime(&local);
    GetSystemTime(&utc);
    for (const SYSTEMTIME& t : {local, utc}) {
        EXPECT_GE(t.wYear, 2024);
        EXPECT_GE(t.wMonth, 1);
        EXPECT_LE(t.wMonth, 12);
        EXPECT_LE(t.wDayOfWeek, 6);
        EXPECT_LE(t.wHour, 23);
        EXPECT_LE(t.wMilliseconds, 999);
    }
}

} // namespace
