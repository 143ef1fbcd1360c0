/*
 * Checks critical sections and interlocked operations across threads started with
 * kerneltest::startThread. The fixture initializes a fresh section before each test and deletes it
 * after. othersCanEnter tests ownership from outside by letting a second thread try the section
 * and leave it at once if it got in. The blocking test runs under a virtual clock, so sleeps and
 * tick counts are exact.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "kernel_test_util.h"
#include "platform/vclock.h"

using kerneltest::Handle;
using kerneltest::startThread;

namespace {

class KernelCriticalSection : public testing::Test {
protected:
    void SetUp() override { InitializeCriticalSection(&cs); }
    void TearDown() override { DeleteCriticalSection(&cs); }
    CRITICAL_SECTION cs{};
};

// Whether another thread could take the section right now.
bool othersCanEnter(CRITICAL_SECTION& cs)
{
    std::atomic<BOOL> got{FALSE};
    Handle t(startThread([&] {
        got = TryEnterCriticalSection(&cs);
        if (got)
            LeaveCriticalSection(&cs);
        return DWORD{0};
    }));
    WaitForSingleObject(t, INFINITE);
    return got != FALSE;
}

TEST_F(KernelCriticalSection, IsRecursiveForItsOwner)
{
    EnterCriticalSection(&cs);
    EnterCriticalSection(&cs);
    // Two enters and one successful try give a recursion count of three, so three leaves are
    // needed before another thread can get in.
    EXPECT_TRUE(TryEnterCriticalSection(&cs));
    EXPECT_FALSE(othersCanEnter(cs));
    LeaveCriticalSection(&cs);
    LeaveCriticalSection(&cs);
    EXPECT_FALSE(othersCanEnter(cs));
    LeaveCriticalSection(&cs);
    EXPECT_TRUE(othersCanEnter(cs));
}

TEST_F(KernelCriticalSection, LeaveByANonOwnerChangesNothing)
{
    EnterCriticalSection(&cs);
    Handle t(startThread([&] {
        LeaveCriticalSection(&cs);
        return DWORD{0};
    }));
    WaitForSingleObject(t, INFINITE);
    // The section must still belong to this thread after another thread's stray leave.
    EXPECT_FALSE(othersCanEnter(cs));
    LeaveCriticalSection(&cs);
}

// The blocked thread counts as waiting: the owner's sleep can pass, and the
// waiter gets in the moment the owner leaves.
TEST_F(KernelCriticalSection, BlocksOthersUntilLeftAndCountsAsWaiting)
{
    platform::VirtualClockScope clock;
    std::atomic<DWORD> enteredAt{0};
    EnterCriticalSection(&cs);
    Handle t(startThread([&] {
        EnterCriticalSection(&cs);
        // Under the virtual clock this is expected to read 300: the owner's sleep lets the time
        // pass, and no time passes between the owner's leave and the waiter getting in.
        enteredAt = GetTickCount();
        LeaveCriticalSection(&cs);
        return DWORD{0};
    }));
    Sleep(300);
    EXPECT_EQ(enteredAt.load(), 0u);
    LeaveCriticalSection(&cs);
    EXPECT_EQ(WaitForSingleObject(t, INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(enteredAt.load(), 300u);
}

TEST_F(KernelCriticalSection, ManyThreadsCountCorrectly)
{
    long counter = 0;
    std::vector<HANDLE> threads;
    for (int i = 0; i < 8; ++i)
        threads.push_back(startThread([&] {
            for (int n = 0; n < 2000; ++n) {
                EnterCriticalSection(&cs);
                // A plain read-then-write: any lost update from two threads inside at once would
                // leave the total under 8 * 2000 = 16000.
                counter = counter + 1;
                LeaveCriticalSection(&cs);
            }
            return DWORD{0};
        }));
    // Waits for all eight threads with a 60000 ms limit; WAIT_OBJECT_0 means every one finished.
    EXPECT_EQ(WaitForMultipleObjects(8, threads.data(), TRUE, 60000), WAIT_OBJECT_0);
    EXPECT_EQ(counter, 16000);
    for (HANDLE t : threads)
        CloseHandle(t);
}

TEST(KernelInterlocked, CountersAndExchanges)
{
    LONG volatile v = 5;
    // Increment and decrement return the new value; exchange and exchange-add return the value
    // before the change.
    EXPECT_EQ(InterlockedIncrement(&v), 6);
    EXPECT_EQ(InterlockedDecrement(&v), 5);
    EXPECT_EQ(InterlockedExchange(&v, 9), 5);
    EXPECT_EQ(InterlockedExchangeAdd(&v, 3), 9);
    EXPECT_EQ(v, 12);
    EXPECT_EQ(InterlockedCompareExchange(&v, 1, 11), 12);  // no match: unchanged
    EXPECT_EQ(v, 12);
    // CompareExchange returns the old value either way and stores 1 only when the old value equals
    // the comparand, 12 here.
    EXPECT_EQ(InterlockedCompareExchange(&v, 1, 12), 12);
    EXPECT_EQ(v, 1);
}

} // namespace
