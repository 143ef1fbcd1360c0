/*
 * Checks the platform's wait calls: WaitForMultipleObjects in any-mode and all-mode, which
 * auto-reset events a wait consumes, rejection of bad handle lists and unwaitable handles, and
 * MsgWaitForMultipleObjects waking for a queued thread message. Auto-reset events show
 * consumption: a satisfied wait resets them, so a later zero-timeout wait times out. Tests in a
 * VirtualClockScope compare GetTickCount to exact sums of Sleeps and timeouts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "kernel_test_util.h"
#include "platform/vclock.h"
#include "window_support.h"

using kerneltest::Handle;
using kerneltest::startThread;

namespace {

// One case: the starting state of three auto-reset events and the answer a zero-timeout any-wait
// must give.
struct WaitAnyCase {
    std::vector<bool> signaled;
    DWORD expected;
};

TEST(KernelWaits, WaitAnyAnswersTheLowestSignalledIndex)
{
    const WaitAnyCase cases[] = {
        {{false, false, false}, WAIT_TIMEOUT},
        {{true, false, false}, WAIT_OBJECT_0},
        {{false, true, true}, WAIT_OBJECT_0 + 1},
        {{false, false, true}, WAIT_OBJECT_0 + 2},
    };
    for (const auto& c : cases) {
        std::vector<HANDLE> events;
        for (bool s : c.signaled)
            events.push_back(kerneltest::autoEvent(s));
        EXPECT_EQ(WaitForMultipleObjects(3, events.data(), FALSE, 0), c.expected);
        // Only the answered event was consumed.
        for (DWORD i = 0; i < 3; ++i) {
            // WAIT_OBJECT_0 is 0, so expected equals the answered index and WAIT_TIMEOUT matches
            // none; e.g. for {false, true, true} event 1 was consumed and event 2 stays signalled.
            const bool still = c.signaled[i] && i != c.expected;
            EXPECT_EQ(WaitForSingleObject(events[i], 0), still ? WAIT_OBJECT_0 : WAIT_TIMEOUT) << i;
        }
        for (HANDLE e : events)
            CloseHandle(e);
    }
}

TEST(KernelWaits, WaitAllTakesEverythingOrNothing)
{
    Handle a(kerneltest::autoEvent(true));
    Handle b(kerneltest::autoEvent(false));
    const HANDLE both[] = {a, b};
    // b is unset, so the all-wait fails at once.
    EXPECT_EQ(WaitForMultipleObjects(2, both, TRUE, 0), WAIT_TIMEOUT);
    EXPECT_EQ(WaitForSingleObject(a, 0), WAIT_OBJECT_0);  // a was not consumed by the failed wait

    SetEvent(a);
    SetEvent(b);
    // With both set, one all-wait consumes both auto-reset events.
    EXPECT_EQ(WaitForMultipleObjects(2, both, TRUE, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(a, 0), WAIT_TIMEOUT);
    EXPECT_EQ(WaitForSingleObject(b, 0), WAIT_TIMEOUT);
}

TEST(KernelWaits, WaitAllCompletesWhenTheLastObjectArrives)
{
    platform::VirtualClockScope clock;
    Handle ready(kerneltest::manualEvent(true));
    Handle thread(startThread([] {
        Sleep(30);
        return DWORD{0};
    }));
    const HANDLE both[] = {ready, thread};
    // ready is a manual event already set, and the thread's handle signals after its Sleep(30), so
    // the wait ends at tick 30, not at its 1000 timeout.
    EXPECT_EQ(WaitForMultipleObjects(2, both, TRUE, 1000), WAIT_OBJECT_0);
    EXPECT_EQ(GetTickCount(), 30u);
}

TEST(KernelWaits, BadArgumentsFail)
{
    Handle e(kerneltest::manualEvent(true));
    // The second entry names no object; one bad handle fails the whole wait although e is
    // signalled.
    const HANDLE withBad[] = {e, reinterpret_cast<HANDLE>(std::uintptr_t{0x7FFF0000})};
    SetLastError(0);
    EXPECT_EQ(WaitForMultipleObjects(2, withBad, FALSE, 0), WAIT_FAILED);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    // A count of 0 fails.
    EXPECT_EQ(WaitForMultipleObjects(0, withBad, FALSE, 0), WAIT_FAILED);
    // One more than MAXIMUM_WAIT_OBJECTS fails.
    std::vector<HANDLE> tooMany(MAXIMUM_WAIT_OBJECTS + 1, e.get());
    EXPECT_EQ(WaitForMultipleObjects(static_cast<DWORD>(tooMany.size()), tooMany.data(), FALSE, 0), WAIT_FAILED);
    const HANDLE twice[] = {e, e};
    // The same handle twice is refused in all-mode but allowed in any-mode, where index 0 answers.
    EXPECT_EQ(WaitForMultipleObjects(2, twice, TRUE, 0), WAIT_FAILED);
    EXPECT_EQ(WaitForMultipleObjects(2, twice, FALSE, 0), WAIT_OBJECT_0);
    // The heap handle is a handle, but nothing to wait on.
    EXPECT_EQ(WaitForSingleObject(GetProcessHeap(), 0), WAIT_FAILED);
}

TEST(KernelWaits, MessageWaitWakesForAPostedMessage)
{
    platform::VirtualClockScope clock;
    Handle never(kerneltest::manualEvent());
    const HANDLE handles[] = {never};
    vrtest::drainMessages();  // makes this thread's queue, and empties it
    MSG msg;
    const DWORD me = GetCurrentThreadId();

    // Nothing is queued and the event is never set, so the wait runs its full 100 ticks.
    EXPECT_EQ(MsgWaitForMultipleObjects(1, handles, FALSE, 100, QS_ALLINPUT), WAIT_TIMEOUT);
    EXPECT_EQ(GetTickCount(), 100u);

    // me is captured by value; another thread posts after 50 ticks.
    Handle poster(startThread([me] {
        Sleep(50);
        PostThreadMessageA(me, WM_USER + 1, 7, 0);
        return DWORD{0};
    }));
    // WAIT_OBJECT_0 plus the handle count (1 here) means the queue woke the wait; tick 150 is the
    // earlier 100 plus the poster's 50.
    EXPECT_EQ(MsgWaitForMultipleObjects(1, handles, FALSE, 1000, QS_ALLINPUT), WAIT_OBJECT_0 + 1);
    EXPECT_EQ(GetTickCount(), 150u);
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER + 1);
    EXPECT_EQ(msg.wParam, 7u);

    // A signalled handle is answered before the queue.
    SetEvent(never);
    PostThreadMessageA(me, WM_USER + 2, 0, 0);
    EXPECT_EQ(MsgWaitForMultipleObjects(1, handles, FALSE, 0, QS_ALLINPUT), WAIT_OBJECT_0);
    // With no handles, index 0 stands for the queue, where WM_USER+2 is still waiting.
    EXPECT_EQ(MsgWaitForMultipleObjects(0, nullptr, FALSE, 0, QS_ALLINPUT), WAIT_OBJECT_0);
    // Removes WM_USER+2 so the queue is left empty.
    PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE);
}

} // namespace
