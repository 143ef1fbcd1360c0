// VrThread: start, suspended start and resume, waits, restarting a finished
// thread in the same object, and the overridable start parameters.
#include <gtest/gtest.h>

#include <atomic>

#include "platform/vclock.h"
#include "vr/VrEvent.h"
#include "vr/VrThread.h"

namespace {

// Holds a thread body at the event until the test sets it, and counts how many bodies reached it.
struct Gate {
    VrEvent open;
    std::atomic<int> runs{0};
    Gate() { open.create(TRUE, FALSE); }
};

// Thread body that counts its start, blocks until the gate opens and exits with 7, so its exit
// code differs from countRun's 5.
unsigned waitAtGate(void* p)
{
    auto* gate = static_cast<Gate*>(p);
    gate->runs++;
    gate->open.wait(INFINITE);
    return 7;
}

// Thread body that counts one run and exits with 5 at once.
unsigned countRun(void* p)
{
    static_cast<std::atomic<int>*>(p)->fetch_add(1);
    return 5;
}

// Reads a thread's exit code through its handle; the result stays 0 if the call fails.
DWORD exitCodeOf(HANDLE h)
{
    DWORD code = 0;
    GetExitCodeThread(h, &code);
    return code;
}

// With no handle, resume reports -1, wait returns 0 at once and kill changes nothing.
TEST(VrThread, NothingStartedIsNotAliveAndCannotBeResumed)
{
    VrThread thread;
    EXPECT_EQ(thread.handle, nullptr);
    EXPECT_EQ(thread.isAlive(), 0);
    EXPECT_EQ(thread.resume(), -1);
    EXPECT_EQ(thread.wait(INFINITE), 0u);
    thread.kill();  // no handle: nothing happens
    EXPECT_EQ(thread.handle, nullptr);
}

// While the gated thread is still blocked, a second start must keep the first handle and id and
// never run countRun.
TEST(VrThread, StartWhileRunningStartsNoSecondThread)
{
    Gate gate;
    std::atomic<int> otherRuns{0};
    VrThread thread;
    thread.start(waitAtGate, &gate, 0);
    ASSERT_NE(thread.handle, nullptr);
    const HANDLE first = thread.handle;
    const unsigned firstId = thread.threadId;
    EXPECT_EQ(thread.isAlive(), 1);

    thread.start(countRun, &otherRuns, 0);
    EXPECT_EQ(thread.handle, first);
    EXPECT_EQ(thread.threadId, firstId);

    gate.open.set();
    EXPECT_EQ(thread.wait(INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(thread.isAlive(), 0);
    // The handle is still valid after the wait, so the finished thread's exit code can be read.
    EXPECT_EQ(exitCodeOf(thread.handle), 7u);
    EXPECT_EQ(otherRuns.load(), 0);
    EXPECT_EQ(gate.runs.load(), 1);
}

// CREATE_SUSPENDED leaves the thread alive but not yet run; resume returns 1 here and clears the
// suspended flag.
TEST(VrThread, SuspendedStartRunsOnlyAfterResume)
{
    std::atomic<int> runs{0};
    VrThread thread;
    thread.start(countRun, &runs, CREATE_SUSPENDED);
    ASSERT_NE(thread.handle, nullptr);
    EXPECT_EQ(thread.suspended, 1);
    EXPECT_EQ(thread.isAlive(), 1);
    EXPECT_EQ(runs.load(), 0);

    EXPECT_EQ(thread.resume(), 1);
    EXPECT_EQ(thread.suspended, 0);
    EXPECT_EQ(thread.wait(INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(runs.load(), 1);
    EXPECT_EQ(exitCodeOf(thread.handle), 5u);
}

TEST(VrThread, WaitOnAFinishedThreadReturnsAtOnce)
{
    // Under the virtual clock starting at 1000, an unchanged GetTickCount shows the second wait
    // spent none of its 5000 ms.
    platform::VirtualClockScope clock(1000);
    std::atomic<int> runs{0};
    VrThread thread;
    thread.start(countRun, &runs, 0);
    ASSERT_EQ(thread.wait(INFINITE), WAIT_OBJECT_0);
    const DWORD before = GetTickCount();
    EXPECT_EQ(thread.wait(5000), 0u);
    EXPECT_EQ(GetTickCount(), before);
}

// After the first thread finishes, start in the same object must create a new thread; runs
// reaching 2 shows both bodies ran.
TEST(VrThread, StartOnAFinishedThreadStartsANewOneInTheSameObject)
{
    std::atomic<int> runs{0};
    VrThread thread;
    thread.start(countRun, &runs, 0);
    ASSERT_EQ(thread.wait(INFINITE), WAIT_OBJECT_0);

    thread.start(countRun, &runs, 0);
    ASSERT_NE(thread.handle, nullptr);
    ASSERT_EQ(thread.wait(INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(runs.load(), 2);
}

// kill on a finished thread zeroes handle and id; GetExitCodeThread failing on the old handle
// value shows it was closed.
TEST(VrThread, KillOfAFinishedThreadDropsItsHandle)
{
    std::atomic<int> runs{0};
    VrThread thread;
    thread.start(countRun, &runs, 0);
    ASSERT_EQ(thread.wait(INFINITE), WAIT_OBJECT_0);
    const HANDLE h = thread.handle;
    thread.kill();
    EXPECT_EQ(thread.handle, nullptr);
    EXPECT_EQ(thread.threadId, 0u);
    DWORD code = 0;
    EXPECT_FALSE(GetExitCodeThread(h, &code));
}

// A derived thread chooses its stack size from its argument; the start
// asks for it with the argument it is about to pass.
class SizedThread : public VrThread {
public:
    // seenArgument records what stackSize was asked with, and securityAsked counts calls to
    // securityAttributes.
    void* seenArgument = nullptr;
    int securityAsked = 0;
    LPSECURITY_ATTRIBUTES securityAttributes() override
    {
        ++securityAsked;
        return nullptr;
    }
    unsigned stackSize(void* argument) override
    {
        seenArgument = argument;
        return 256 * 1024;
    }
};

// start must ask securityAttributes exactly once and pass stackSize the same argument the thread
// body receives.
TEST(VrThread, StartAsksTheOverridesForItsParameters)
{
    std::atomic<int> runs{0};
    SizedThread thread;
    thread.start(countRun, &runs, 0);
    ASSERT_NE(thread.handle, nullptr);
    EXPECT_EQ(thread.wait(INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(thread.seenArgument, &runs);
    EXPECT_EQ(thread.securityAsked, 1);
    EXPECT_EQ(runs.load(), 1);
}

} // namespace
