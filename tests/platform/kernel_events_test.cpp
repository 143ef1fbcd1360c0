/*
 * Checks manual- and auto-reset events, pulses, named events and bad handles. Several tests run
 * under a virtual clock, where time only advances once every thread is blocked, which lets them
 * know that all waiters are waiting before they pulse. Named tests use fixed names and close every
 * handle, so a name's event is gone by the next test. Handles are held by kerneltest::Handle.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "kernel_test_util.h"
#include "platform/vclock.h"

using kerneltest::Handle;
using kerneltest::startThread;

namespace {

TEST(KernelEvents, ManualResetStaysSignalledUntilReset)
{
    // A manual-reset event stays signalled through any number of zero-timeout waits until
    // ResetEvent.
    Handle e(kerneltest::manualEvent());
    EXPECT_EQ(WaitForSingleObject(e, 0), WAIT_TIMEOUT);
    ASSERT_TRUE(SetEvent(e));
    EXPECT_EQ(WaitForSingleObject(e, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(e, 0), WAIT_OBJECT_0);
    ASSERT_TRUE(ResetEvent(e));
    EXPECT_EQ(WaitForSingleObject(e, 0), WAIT_TIMEOUT);
}

TEST(KernelEvents, AutoResetReleasesOneWaitOnly)
{
    // Created signalled; the first wait takes the signal and the second finds it gone.
    Handle e(kerneltest::autoEvent(true));
    EXPECT_EQ(WaitForSingleObject(e, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(e, 0), WAIT_TIMEOUT);
    ASSERT_TRUE(SetEvent(e));
    ASSERT_TRUE(SetEvent(e));  // setting twice does not count twice
    EXPECT_EQ(WaitForSingleObject(e, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(e, 0), WAIT_TIMEOUT);
}

TEST(KernelEvents, PulseWithoutWaitersLeavesTheEventUnsignalled)
{
    // With no waiters a pulse leaves the event unsignalled for both reset kinds.
    for (BOOL manual : {TRUE, FALSE}) {
        Handle e(CreateEventA(nullptr, manual, FALSE, nullptr));
        ASSERT_TRUE(PulseEvent(e));
        EXPECT_EQ(WaitForSingleObject(e, 0), WAIT_TIMEOUT) << manual;
    }
}

// Three threads wait on the event; a pulse releases all of them (manual
// reset) or exactly one (auto reset), and nobody who comes later.
TEST(KernelEvents, PulseReleasesThePresentWaiters)
{
    struct Case {
        BOOL manual;
        int released;
    };
    // Each case runs under its own clock and event, so time and waiters do not carry over from one
    // case to the next.
    for (const Case c : {Case{TRUE, 3}, Case{FALSE, 1}}) {
        platform::VirtualClockScope clock;
        Handle e(CreateEventA(nullptr, c.manual, FALSE, nullptr));
        std::atomic<int> done{0};
        std::vector<HANDLE> threads;
        for (int i = 0; i < 3; ++i)
            threads.push_back(startThread([&] {
                WaitForSingleObject(e, INFINITE);
                ++done;
                return DWORD{0};
            }));
        // Time can only pass once every thread is blocked in its wait.
        Sleep(10);
        ASSERT_TRUE(PulseEvent(e));
        Sleep(10);  // and again once the released ones have finished
        EXPECT_EQ(done.load(), c.released) << c.manual;
        EXPECT_EQ(WaitForSingleObject(e, 0), WAIT_TIMEOUT);
        // The manual case releases all three and runs no iterations; the auto case sets the event
        // once for each of the two waiters still blocked, so the final wait can finish.
        for (int i = c.released; i < 3; ++i)
            SetEvent(e);
        EXPECT_EQ(WaitForMultipleObjects(3, threads.data(), TRUE, INFINITE), WAIT_OBJECT_0);
        for (HANDLE t : threads)
            CloseHandle(t);
    }
}

TEST(KernelEvents, NamedEventIsSharedAndReportsThatItExisted)
{
    // Setting ERROR_ALREADY_EXISTS beforehand shows that a first creation resets the error to
    // success.
    SetLastError(ERROR_ALREADY_EXISTS);
    Handle first(CreateEventA(nullptr, TRUE, FALSE, "velmora-test-named"));
    ASSERT_NE(first.get(), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));

    Handle second(CreateEventA(nullptr, TRUE, FALSE, "velmora-test-named"));
    ASSERT_NE(second.get(), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    // A second create of the same name opens the same event through a new handle value.
    EXPECT_NE(first.get(), second.get());

    ASSERT_TRUE(SetEvent(first));
    EXPECT_EQ(WaitForSingleObject(second, 0), WAIT_OBJECT_0);

    Handle opened(OpenEventA(EVENT_ALL_ACCESS, FALSE, "velmora-test-named"));
    ASSERT_NE(opened.get(), nullptr);
    ASSERT_TRUE(ResetEvent(opened));
    // A reset through the opened handle is visible through the first, so all three handles name
    // one event.
    EXPECT_EQ(WaitForSingleObject(first, 0), WAIT_TIMEOUT);

    // Another name is another event.
    Handle other(CreateEventA(nullptr, TRUE, TRUE, "velmora-test-other"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    EXPECT_EQ(WaitForSingleObject(first, 0), WAIT_TIMEOUT);
}

TEST(KernelEvents, NameIsFreedWithItsLastHandle)
{
    HANDLE a = CreateEventA(nullptr, TRUE, TRUE, "velmora-test-freed");
    // The second create finds the existing event and ignores its own initial FALSE, as the
    // signalled wait below shows.
    HANDLE b = CreateEventA(nullptr, TRUE, FALSE, "velmora-test-freed");
    ASSERT_TRUE(CloseHandle(a));
    HANDLE opened = OpenEventA(SYNCHRONIZE, FALSE, "velmora-test-freed");  // b keeps the name
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(WaitForSingleObject(opened, 0), WAIT_OBJECT_0);
    ASSERT_TRUE(CloseHandle(b));
    ASSERT_TRUE(CloseHandle(opened));

    // With every handle closed the name is free again: no ERROR_ALREADY_EXISTS, and the new event
    // starts unsignalled.
    Handle fresh(CreateEventA(nullptr, TRUE, FALSE, "velmora-test-freed"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    EXPECT_EQ(WaitForSingleObject(fresh, 0), WAIT_TIMEOUT);
}

TEST(KernelEvents, OpenOfAnUnknownNameFails)
{
    SetLastError(0);
    EXPECT_EQ(OpenEventA(SYNCHRONIZE, FALSE, "velmora-test-nobody"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

TEST(KernelEvents, ChangesOnBadHandlesFail)
{
    HANDLE thread = startThread([] { return DWORD{0}; });
    Handle owner(thread);
    // SetEvent, ResetEvent and PulseEvent in turn: each fails with ERROR_INVALID_HANDLE on null
    // and fails on a thread handle.
    for (auto change : {&SetEvent, &ResetEvent, &PulseEvent}) {
        SetLastError(0);
        EXPECT_FALSE(change(nullptr));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
        EXPECT_FALSE(change(thread));  // not an event
    }
}

} // namespace
