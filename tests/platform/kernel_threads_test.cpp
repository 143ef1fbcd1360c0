/*
 * Checks the platform's thread calls: suspend counts and exit codes from CreateThread, ExitThread
 * unwinding C++ frames, the _beginthreadex/_endthreadex pair, thread ids, priorities,
 * TerminateThread, rejection of handles that are not threads, and a last error kept per thread.
 * Threads come from kerneltest::startThread, which runs a lambda on a platform thread, and Handle
 * closes each thread handle at scope end, after the test has waited for it. Tests that sleep or
 * compare ticks run inside a VirtualClockScope.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>

#include "kernel_test_util.h"
#include "platform/vclock.h"

using kerneltest::Handle;
using kerneltest::startThread;

namespace {

TEST(KernelThreads, SuspendedStartResumeAndExitCode)
{
    platform::VirtualClockScope clock;
    std::atomic<bool> ran{false};
    DWORD id = 0;
    Handle t(startThread(
        [&] {
            ran = true;
            return DWORD{42};
        },
        CREATE_SUSPENDED, &id));
    ASSERT_NE(t.get(), nullptr);
    EXPECT_NE(id, 0u);

    // SuspendThread answers the previous count: created suspended at 1, now raised to 2.
    EXPECT_EQ(SuspendThread(t), 1u);  // counts: two resumes are needed now
    DWORD code = 0;
    ASSERT_TRUE(GetExitCodeThread(t, &code));
    // A thread that has not run yet already reports STILL_ACTIVE as its code.
    EXPECT_EQ(code, STILL_ACTIVE);
    // ResumeThread also answers the previous count, 2, and leaves 1, so the thread is still held
    // and its body has not run after the Sleep.
    EXPECT_EQ(ResumeThread(t), 2u);
    Sleep(10);
    EXPECT_FALSE(ran.load());
    EXPECT_EQ(WaitForSingleObject(t, 0), WAIT_TIMEOUT);

    // From 1 to 0: only now does the body run.
    EXPECT_EQ(ResumeThread(t), 1u);
    EXPECT_EQ(WaitForSingleObject(t, INFINITE), WAIT_OBJECT_0);
    EXPECT_TRUE(ran.load());
    ASSERT_TRUE(GetExitCodeThread(t, &code));
    EXPECT_EQ(code, 42u);
    // On a finished thread the count is 0.
    EXPECT_EQ(ResumeThread(t), 0u);
}

// Sets the flag when destroyed, to show which frames were unwound by ExitThread.
struct Flag {
    bool* set;
    ~Flag() { *set = true; }
};

void endDeepInside(DWORD code)
{
    // Ends the thread from a nested call; the lambda's remaining statements must not run.
    ExitThread(code);
}

TEST(KernelThreads, ExitThreadUnwindsThroughTheFramesDestructors)
{
    bool outerDone = false;
    bool innerDone = false;
    bool afterExit = false;
    Handle t(startThread([&] {
        Flag outer{&outerDone};
        {
            Flag inner{&innerDone};
            // The handler catches std::exception only: if the exit arrived as one, the body would
            // continue and set afterExit.
            try {
                endDeepInside(7);
            } catch (const std::exception&) {
                // The engine's handlers do not catch the thread's exit.
            }
        }
        afterExit = true;
        return DWORD{1};
    }));
    // The 10000 ms limit turns a hang into a failure rather than a stuck run.
    EXPECT_EQ(WaitForSingleObject(t, 10000), WAIT_OBJECT_0);
    DWORD code = 0;
    ASSERT_TRUE(GetExitCodeThread(t, &code));
    // The code is ExitThread's 7, not the lambda's return value 1.
    EXPECT_EQ(code, 7u);
    EXPECT_TRUE(innerDone);
    EXPECT_TRUE(outerDone);
    EXPECT_FALSE(afterExit);
}

TEST(KernelThreads, RunTimeThreadStartAndEnd)
{
    unsigned id = 0;
    // The handle comes back as uintptr_t, 0 on failure; the stack size asked for is 64 KiB.
    const std::uintptr_t h = _beginthreadex(
        nullptr, 64 * 1024,
        [](void* arg) -> unsigned {
            // The non-null arg (1 here) takes the _endthreadex path, so the exit code must be 9,
            // not the returned 3.
            if (arg)
                _endthreadex(9);
            return 3;
        },
        reinterpret_cast<void*>(1), 0, &id);
    ASSERT_NE(h, 0u);
    Handle t(reinterpret_cast<HANDLE>(h));
    EXPECT_NE(id, 0u);
    EXPECT_EQ(WaitForSingleObject(t, 10000), WAIT_OBJECT_0);
    DWORD code = 0;
    ASSERT_TRUE(GetExitCodeThread(t, &code));
    EXPECT_EQ(code, 9u);
}

TEST(KernelThreads, IdsAreUniqueAndKnownToTheThreadItself)
{
    // Seeded with the main thread's id so that each new id must differ from it as well.
    std::set<DWORD> ids{GetCurrentThreadId()};
    EXPECT_EQ(GetCurrentThreadId(), GetCurrentThreadId());
    for (int i = 0; i < 5; ++i) {
        DWORD given = 0;
        std::atomic<DWORD> seen{0};
        Handle t(startThread(
            [&] {
                seen = GetCurrentThreadId();
                return DWORD{0};
            },
            0, &given));
        WaitForSingleObject(t, 10000);
        EXPECT_EQ(seen.load(), given);
        // Each id must be new although the earlier threads have already ended.
        EXPECT_TRUE(ids.insert(given).second);
    }
    DWORD foreign = 0;
    // A std::thread also gets a nonzero id that differs from every platform thread's.
    std::thread([&] { foreign = GetCurrentThreadId(); }).join();
    EXPECT_NE(foreign, 0u);
    EXPECT_TRUE(ids.insert(foreign).second);
}

TEST(KernelThreads, PriorityIsKept)
{
    // Kept suspended so the priority is read and set before the thread runs.
    Handle t(startThread([] { return DWORD{0}; }, CREATE_SUSPENDED));
    EXPECT_EQ(GetThreadPriority(t), THREAD_PRIORITY_NORMAL);
    EXPECT_TRUE(SetThreadPriority(t, THREAD_PRIORITY_HIGHEST));
    EXPECT_EQ(GetThreadPriority(t), THREAD_PRIORITY_HIGHEST);
    // A value outside the accepted levels is refused, and the stored priority stays HIGHEST.
    EXPECT_FALSE(SetThreadPriority(t, 7));
    EXPECT_EQ(GetThreadPriority(t), THREAD_PRIORITY_HIGHEST);
    // Resumed and waited for, so the thread ends before Handle closes it.
    ResumeThread(t);
    WaitForSingleObject(t, 10000);
}

TEST(KernelThreads, TerminatedThreadReportsTheGivenCode)
{
    platform::VirtualClockScope clock;
    Handle release(kerneltest::manualEvent());
    std::atomic<bool> ranOut{false};
    Handle t(startThread([&] {
        WaitForSingleObject(release, INFINITE);
        ranOut = true;
        return DWORD{1};
    }));
    // Terminated while blocked on release; the handle must be signalled at once.
    ASSERT_TRUE(TerminateThread(t, 5));
    EXPECT_EQ(WaitForSingleObject(t, 0), WAIT_OBJECT_0);
    // The body still runs on after release, as the loop below waits for ranOut, yet its return of
    // 1 must not replace the code 5.
    SetEvent(release);
    while (!ranOut)
        Sleep(1);
    // One more Sleep gives the body time to return before the code is read.
    Sleep(1);
    DWORD code = 0;
    ASSERT_TRUE(GetExitCodeThread(t, &code));
    EXPECT_EQ(code, 5u);
}

TEST(KernelThreads, CallsOnBadHandlesFail)
{
    Handle e(kerneltest::manualEvent());
    DWORD code = 0;
    // A null handle and a live event handle, which is no thread, are each rejected: -1 counts,
    // ERROR_INVALID_HANDLE, and FALSE from the other calls.
    for (HANDLE bad : {static_cast<HANDLE>(nullptr), e.get()}) {
        SetLastError(0);
        EXPECT_EQ(ResumeThread(bad), static_cast<DWORD>(-1));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
        EXPECT_EQ(SuspendThread(bad), static_cast<DWORD>(-1));
        EXPECT_FALSE(GetExitCodeThread(bad, &code));
        EXPECT_FALSE(TerminateThread(bad, 0));
    }
    // Without a start routine CreateThread gives no handle.
    EXPECT_EQ(CreateThread(nullptr, 0, nullptr, nullptr, 0, nullptr), nullptr);
}

TEST(KernelThreads, LastErrorIsPerThread)
{
    // Set before the thread starts; the thread's own SetLastError must leave this thread's value
    // alone.
    SetLastError(123);
    Handle t(startThread([] {
        SetLastError(456);
        // The thread hands back its own last error as its exit code.
        return GetLastError();
    }));
    WaitForSingleObject(t, 10000);
    DWORD code = 0;
    GetExitCodeThread(t, &code);
    EXPECT_EQ(code, 456u);
    EXPECT_EQ(GetLastError(), 123u);
}

} // namespace
