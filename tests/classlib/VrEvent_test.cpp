// VrEvent and VrCriticalSection: the missing-event defaults, create-once,
// manual and automatic reset, signalling across threads, re-entrancy.
#include <gtest/gtest.h>

#include <atomic>

#include "platform/vclock.h"
#include "vr/VrCriticalSection.h"
#include "vr/VrEvent.h"
#include "vr/VrThread.h"

namespace {

// An event whose create was never called keeps a null handle, and every call answers zero at once.
// The virtual clock starts at 500 and still reads 500 after wait(3000) and wait(INFINITE), so
// neither wait blocked.
TEST(VrEvent, AnEventNeverCreatedAnswersZeroAtOnce)
{
    platform::VirtualClockScope clock(500);
    VrEvent event;
    EXPECT_EQ(event.handle, nullptr);
    EXPECT_EQ(event.set(), 0);
    EXPECT_EQ(event.reset(), 0);
    EXPECT_EQ(event.pulse(), 0);
    EXPECT_EQ(event.signal(), 0);
    EXPECT_EQ(event.unsignal(), 0);
    EXPECT_EQ(event.wait(INFINITE), 0u);
    EXPECT_EQ(event.wait(3000), 0u);
    EXPECT_EQ(GetTickCount(), 500u);
}

TEST(VrEvent, CreateMakesOneEventOnly)
{
    VrEvent event;
    // The arguments are (manual reset, initially signalled): here a manual-reset event that starts
    // unsignalled.
    const HANDLE h = event.create(TRUE, FALSE);
    ASSERT_NE(h, nullptr);
    // A second create keeps the first event and its state (not signalled).
    EXPECT_EQ(event.create(TRUE, TRUE), h);
    // A zero wait timing out shows the TRUE initial state passed to the second create was ignored.
    EXPECT_EQ(event.wait(0), WAIT_TIMEOUT);
}

TEST(VrEvent, ManualResetStaysSignalledUntilReset)
{
    // Waits run on the virtual clock. A wait(100) that times out moves the clock from 0 to exactly
    // 100 without real sleeping.
    platform::VirtualClockScope clock(0);
    VrEvent event;
    event.create(TRUE, FALSE);
    EXPECT_EQ(event.wait(100), WAIT_TIMEOUT);
    EXPECT_EQ(GetTickCount(), 100u);
    EXPECT_NE(event.set(), 0);
    EXPECT_EQ(event.wait(100), WAIT_OBJECT_0);
    EXPECT_EQ(event.wait(100), WAIT_OBJECT_0);
    EXPECT_NE(event.reset(), 0);
    EXPECT_EQ(event.wait(0), WAIT_TIMEOUT);
    // The second entries do what set and reset do.
    EXPECT_NE(event.signal(), 0);
    EXPECT_EQ(event.wait(0), WAIT_OBJECT_0);
    EXPECT_NE(event.unsignal(), 0);
    EXPECT_EQ(event.wait(0), WAIT_TIMEOUT);
}

// An automatic-reset event created signalled: the first zero wait takes the signal, and the second
// times out.
TEST(VrEvent, AutoResetReleasesOneWait)
{
    VrEvent event;
    event.create(FALSE, TRUE);
    EXPECT_EQ(event.wait(0), WAIT_OBJECT_0);
    EXPECT_EQ(event.wait(0), WAIT_TIMEOUT);
}

TEST(VrEvent, PulseWithNoWaiterLeavesItUnsignalled)
{
    VrEvent event;
    event.create(TRUE, FALSE);
    // pulse still answers non-zero even though no thread was waiting to be released.
    EXPECT_NE(event.pulse(), 0);
    EXPECT_EQ(event.wait(0), WAIT_TIMEOUT);
}

// close returns the object to the never-created state: null handle and zero answers. A later
// create works again.
TEST(VrEvent, CloseDropsTheEvent)
{
    VrEvent event;
    event.create(TRUE, FALSE);
    event.close();
    EXPECT_EQ(event.handle, nullptr);
    EXPECT_EQ(event.set(), 0);
    EXPECT_EQ(event.wait(0), 0u);
    // A closed event can be made again.
    EXPECT_NE(event.create(TRUE, TRUE), nullptr);
    EXPECT_EQ(event.wait(0), WAIT_OBJECT_0);
}

// Shared by the test thread and the answering thread. The request event is created automatic-reset
// and the reply event manual-reset.
struct Handshake {
    VrEvent request;
    VrEvent reply;
    std::atomic<int> seen{0};
};

// Thread body: waits without limit for the request, then sets seen before setting the reply. The
// order matters: a thread released by the reply is sure to read 1.
unsigned answer(void* p)
{
    auto* h = static_cast<Handshake*>(p);
    if (h->request.wait(INFINITE) == WAIT_OBJECT_0) {
        h->seen = 1;
        h->reply.set();
    }
    return 0;
}

TEST(VrEvent, SignalsAnotherThread)
{
    Handshake h;
    h.request.create(FALSE, FALSE);
    h.reply.create(TRUE, FALSE);
    VrThread thread;
    thread.start(answer, &h, 0);
    ASSERT_NE(thread.handle, nullptr);
    h.request.set();
    EXPECT_EQ(h.reply.wait(INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(h.seen.load(), 1);
    // The thread returns right after replying, so waiting on its handle ends with WAIT_OBJECT_0.
    EXPECT_EQ(thread.wait(INFINITE), WAIT_OBJECT_0);
}

struct Contender {
    VrCriticalSection* section;
    // Starts at -1 so that a thread which never stored a result stays apart from both 0 and 1.
    std::atomic<int> got{-1};
};

// Tries the underlying Win32 critical section without blocking. If it got in, it leaves at once so
// the section is not left held by this thread, then stores 1 or 0.
unsigned tryTake(void* p)
{
    auto* c = static_cast<Contender*>(p);
    const BOOL taken = TryEnterCriticalSection(&c->section->section);
    if (taken)
        c->section->leave();
    c->got = taken ? 1 : 0;
    return 0;
}

TEST(VrCriticalSection, IsReentrantAndKeepsOtherThreadsOut)
{
    VrCriticalSection section;
    // Two enters and one leave leave the section held once by this thread, which shows it is
    // re-entrant.
    section.enter();
    section.enter();
    section.leave();

    Contender c{&section};
    VrThread thread;
    thread.start(tryTake, &c, 0);
    ASSERT_EQ(thread.wait(INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(c.got.load(), 0);  // still held once by this thread

    // This leave matches the remaining enter, so the next thread's try succeeds.
    section.leave();
    Contender after{&section};
    VrThread second;
    second.start(tryTake, &after, 0);
    ASSERT_EQ(second.wait(INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(after.got.load(), 1);
}

} // namespace
