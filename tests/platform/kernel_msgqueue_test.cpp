/*
 * Checks the platform kernel's per-thread message queue: thread posts, GetMessageA and
 * PeekMessageA with message ranges and removal flags, WM_QUIT handling, posts across threads
 * (including threads not made by CreateThread), a size limit and a bad window filter. Every
 * fixture test posts to and reads from the calling thread's own queue. drainMessages empties that
 * queue before and after each test, so leftovers never reach the next one. The cross-thread test
 * runs in a VirtualClockScope so that the worker's GetTickCount stamps can be compared to exact
 * values, 0 and 100.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "kernel_test_util.h"
#include "platform/vclock.h"
#include "window_support.h"

using kerneltest::Handle;
using kerneltest::startThread;

namespace {

class KernelMessageQueue : public testing::Test {
protected:
    // Draining at both ends keeps a failed test's unread posts out of the next test, which runs on
    // the same thread and so reads the same queue.
    void SetUp() override { vrtest::drainMessages(); }
    void TearDown() override { vrtest::drainMessages(); }
    // Taken when the fixture is built, on the thread that runs the test body: every post in these
    // tests targets this queue.
    DWORD me = GetCurrentThreadId();
};

TEST_F(KernelMessageQueue, PostedMessagesComeInOrderWithTheirValues)
{
    // Posts WM_USER to WM_USER+4 with wParam 0, 10, ..., 40 and lParam 0, -1, ..., -4; the
    // negative lParam shows the value keeps its sign.
    for (UINT i = 0; i < 5; ++i)
        ASSERT_TRUE(PostThreadMessageA(me, WM_USER + i, i * 10, -static_cast<LPARAM>(i)));
    MSG m;
    for (UINT i = 0; i < 5; ++i) {
        // The comparison is to TRUE exactly, not just nonzero, and messages must come back in post
        // order.
        ASSERT_EQ(GetMessageA(&m, nullptr, 0, 0), TRUE);
        EXPECT_EQ(m.message, WM_USER + i);
        EXPECT_EQ(m.wParam, i * 10);
        EXPECT_EQ(m.lParam, -static_cast<LPARAM>(i));
        // A thread message carries no window.
        EXPECT_EQ(m.hwnd, nullptr);
    }
    // After the five reads the queue is empty, so a non-blocking peek finds nothing.
    EXPECT_FALSE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(KernelMessageQueue, FiltersAndNoRemove)
{
    PostThreadMessageA(me, WM_USER + 1, 1, 0);
    PostThreadMessageA(me, WM_USER + 5, 5, 0);
    PostThreadMessageA(me, WM_USER + 9, 9, 0);
    MSG m;
    // The range WM_USER+4..WM_USER+9 skips the older WM_USER+1 and answers the first match in post
    // order, WM_USER+5; PM_NOREMOVE leaves it queued.
    ASSERT_TRUE(PeekMessageA(&m, nullptr, WM_USER + 4, WM_USER + 9, PM_NOREMOVE));
    EXPECT_EQ(m.wParam, 5u);
    ASSERT_TRUE(PeekMessageA(&m, nullptr, WM_USER + 4, WM_USER + 9, PM_REMOVE));  // still there
    EXPECT_EQ(m.wParam, 5u);
    // The range +2..+8 matched only +5, which is now gone, so this finds nothing even though +1
    // and +9 remain outside it.
    EXPECT_FALSE(PeekMessageA(&m, nullptr, WM_USER + 2, WM_USER + 8, PM_REMOVE));
    // A range of one message (min equal to max) picks +9 past the older +1.
    ASSERT_EQ(GetMessageA(&m, nullptr, WM_USER + 9, WM_USER + 9), TRUE);
    EXPECT_EQ(m.wParam, 9u);
    // Only +1 is left for an unfiltered read.
    ASSERT_EQ(GetMessageA(&m, nullptr, 0, 0), TRUE);
    EXPECT_EQ(m.wParam, 1u);
}

TEST_F(KernelMessageQueue, QuitComesAfterPostedMessagesAndEndsGetMessage)
{
    // The quit is requested before the ordinary post, yet it still waits until that post has been
    // read.
    PostQuitMessage(4);
    PostThreadMessageA(me, WM_USER, 0, 0);
    MSG m;
    ASSERT_EQ(GetMessageA(&m, nullptr, 0, 0), TRUE);
    EXPECT_EQ(m.message, WM_USER);
    // A range that excludes WM_QUIT still ends the loop.
    ASSERT_EQ(GetMessageA(&m, nullptr, WM_USER, WM_USER + 10), FALSE);
    // The code 4 given to PostQuitMessage comes back in wParam.
    EXPECT_EQ(m.message, WM_QUIT);
    EXPECT_EQ(m.wParam, 4u);
    // Reading the quit removed it, so the queue is empty.
    EXPECT_FALSE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(KernelMessageQueue, CrossThreadPostsReachAThreadBeforeItStarts)
{
    platform::VirtualClockScope clock;
    std::vector<std::pair<UINT, DWORD>> got;
    DWORD id = 0;
    // Created suspended so that the first post happens before the worker's body has run; the queue
    // must already keep it for the worker.
    Handle worker(startThread(
        [&] {
            MSG m;
            BOOL r;
            // GetMessageA answers 0 for WM_QUIT and -1 on failure, so > 0 ends the loop on either,
            // leaving m holding the quit whose wParam becomes the exit code.
            while ((r = GetMessageA(&m, nullptr, 0, 0)) > 0)
                got.emplace_back(m.message, GetTickCount());
            return static_cast<DWORD>(m.wParam);
        },
        CREATE_SUSPENDED, &id));
    // The id handed out by CreateThread already accepts posts while the thread is suspended.
    ASSERT_TRUE(PostThreadMessageA(id, WM_USER + 1, 0, 0));
    ResumeThread(worker);
    Sleep(100);  // the worker waits in GetMessageA meanwhile
    ASSERT_TRUE(PostThreadMessageA(id, WM_USER + 2, 0, 0));
    Sleep(100);
    // A WM_QUIT posted directly ends the worker's loop like PostQuitMessage, and its wParam 11
    // becomes the thread's exit code.
    ASSERT_TRUE(PostThreadMessageA(id, WM_QUIT, 11, 0));
    EXPECT_EQ(WaitForSingleObject(worker, INFINITE), WAIT_OBJECT_0);
    DWORD code = 0;
    GetExitCodeThread(worker, &code);
    EXPECT_EQ(code, 11u);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], std::make_pair(WM_USER + 1, DWORD{0}));
    // The second message was read right after the post at tick 100, while the first came at tick
    // 0.
    EXPECT_EQ(got[1], std::make_pair(WM_USER + 2, DWORD{100}));
    // The thread has ended: its id names no queue any more.
    SetLastError(0);
    EXPECT_FALSE(PostThreadMessageA(id, WM_USER, 0, 0));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_THREAD_ID));
}

TEST_F(KernelMessageQueue, PostToAnUnknownThreadFails)
{
    SetLastError(0);
    // Posting to an id that names no queue fails and sets the last error.
    EXPECT_FALSE(PostThreadMessageA(0x7FFFFFF0u, WM_USER, 0, 0));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_THREAD_ID));
}

// A thread the platform did not start gets posts as soon as its id is known,
// before it ever read its queue, and none after it ended.
TEST_F(KernelMessageQueue, ThreadNotStartedByThePlatformReceivesPosts)
{
    DWORD foreign = 0;
    MSG got{};
    Handle asked(kerneltest::manualEvent());
    Handle posted(kerneltest::manualEvent());
    // A std::thread, not one made by CreateThread; the two events order it so the post lands after
    // its id is read and before its first GetMessageA.
    std::thread t([&] {
        foreign = GetCurrentThreadId();
        SetEvent(asked);
        // Holding the thread here means GetMessageA finds the message already queued instead of
        // waiting for it.
        WaitForSingleObject(posted, INFINITE);
        GetMessageA(&got, nullptr, 0, 0);
    });
    WaitForSingleObject(asked, INFINITE);
    EXPECT_TRUE(PostThreadMessageA(foreign, WM_USER + 3, 33, 0));
    SetEvent(posted);
    t.join();
    EXPECT_EQ(got.message, WM_USER + 3);
    EXPECT_EQ(got.wParam, 33u);
    SetLastError(0);
    // After join the thread has ended, so its id is refused like an unknown one.
    EXPECT_FALSE(PostThreadMessageA(foreign, WM_USER, 0, 0));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_THREAD_ID));
}

TEST_F(KernelMessageQueue, FullQueueRefusesMorePosts)
{
    // Exactly 10000 posts must fit; the streamed i tells which post failed if fewer do.
    for (int i = 0; i < 10000; ++i)
        ASSERT_TRUE(PostThreadMessageA(me, WM_USER, 0, 0)) << i;
    SetLastError(0);
    // Post 10001 is refused with a quota error; TearDown's drain then empties the queue.
    EXPECT_FALSE(PostThreadMessageA(me, WM_USER, 0, 0));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_QUOTA));
}

TEST_F(KernelMessageQueue, FilterNamingNoWindowFails)
{
    MSG m;
    SetLastError(0);
    // A window filter naming no window makes GetMessageA answer -1 with an error set, instead of
    // waiting on an empty queue.
    EXPECT_EQ(GetMessageA(&m, reinterpret_cast<HWND>(std::uintptr_t{0x5678}), 0, 0), -1);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
}

} // namespace
