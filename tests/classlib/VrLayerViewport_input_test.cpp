// The layer viewport's mouse queue: what each handler queues and when, the
// limit of 200 records, the selection wait's own nudges and the engine's
// quit event, messages 1224 to 1227, and the notices of wave channels and
// scroll items.
#include <gtest/gtest.h>

#include <vector>

#include "layer_viewport_support.h"
#include "platform/backend.h"
#include "platform/kernel.h"
#include "platform/user.h"
#include "platform/vclock.h"
#include "vr/Diagnostic.h"
#include "vr/VrEvent.h"

using vrtest::RecordingViewport;

namespace {

// Copies every queued record, oldest first, so a test can compare the queue without changing it;
// the callback returns 1 because forEach stops at the first zero.
std::vector<VrMouseRecord> queued(VrLayerViewport& view)
{
    std::vector<VrMouseRecord> out;
    view.inputQueue.forEach([&](VrMouseRecord* r) {
        out.push_back(*r);
        return 1;
    });
    return out;
}

// Drains this thread's message queue, so input posted by mouse_event or the headless click reaches
// the viewport's handlers before the test reads its queue.
void pump()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

TEST(VrLayerViewportInput, HandlersQueueOnlyWhileInputIsOn)
{
    RecordingViewport view;
    // MAKELPARAM puts x in the low half and y in the high half, so this is the point (12, 34).
    const LPARAM at = MAKELPARAM(12, 34);
    view.onMouseMove(0, at);
    view.onLButtonDown(MK_LBUTTON, at);
    view.onLButtonUp(0, at);
    view.onRButtonDown(MK_RBUTTON, at);
    EXPECT_TRUE(queued(view).empty());
    // A zero wait only polls: WAIT_TIMEOUT shows that none of the four calls above signalled the
    // input event.
    EXPECT_EQ(view.inputEvent.wait(0), static_cast<DWORD>(WAIT_TIMEOUT));

    // Notices of a wave channel (-1) and of a scroll item (-2) come always.
    view.onLButtonDown(static_cast<WPARAM>(-1), MAKELPARAM(3, 4));
    // With wParam -2, the whole lParam 47 becomes x, y is 0 and the kind is 5; the -1 notice above
    // gives kind 4 with x and y from its halves.
    view.onLButtonDown(static_cast<WPARAM>(-2), 47);
    view.acceptInput = 1;
    view.onMouseMove(0, at);
    view.onLButtonDown(MK_LBUTTON, at);
    view.onLButtonUp(0, at);
    // MAKELPARAM(-2, -3) stores the halves 0xFFFE and 0xFFFD, so the record reads x 65534 and y
    // 65533, not negative values.
    view.onRButtonDown(MK_RBUTTON, MAKELPARAM(-2, -3));  // halves taken unsigned
    const std::vector<VrMouseRecord> q = queued(view);
    // Each row is x, y, kind in queue order: the two notices first, then move 2, left down 1, left
    // up 3 and right down -1.
    const int expected[][3] = {{3, 4, 4}, {47, 0, 5}, {12, 34, 2}, {12, 34, 1}, {12, 34, 3}, {65534, 65533, -1}};
    ASSERT_EQ(q.size(), 6u);
    for (size_t i = 0; i < q.size(); ++i) {
        EXPECT_EQ(q[i].x, expected[i][0]) << i;
        EXPECT_EQ(q[i].y, expected[i][1]) << i;
        EXPECT_EQ(q[i].kind, expected[i][2]) << i;
    }
    // The event is signalled once records are queued, unlike the poll above.
    EXPECT_EQ(view.inputEvent.wait(0), static_cast<DWORD>(WAIT_OBJECT_0));
}

TEST(VrLayerViewportInput, AFullQueueIsEmptiedByTheNextRecord)
{
    RecordingViewport view;
    view.acceptInput = 1;
    for (int i = 0; i < 200; ++i) {
        view.onMouseMove(0, MAKELPARAM(i, 0));
    }
    EXPECT_EQ(view.inputQueue.count, 200);
    // The 201st record arrives at the limit of 200: the queue is emptied first, so only (7, 8) is
    // left.
    view.onMouseMove(0, MAKELPARAM(7, 8));
    const std::vector<VrMouseRecord> q = queued(view);
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].x, 7);
    EXPECT_EQ(q[0].y, 8);
}

TEST(VrLayerViewportInput, TakeInputGivesTheOldestAndLeavesAnEmptyQueueAlone)
{
    RecordingViewport view;
    VrMouseRecord record(-9, -9, -9);
    // On an empty queue the message returns 0 and leaves the caller's record, filled with -9 here,
    // untouched.
    EXPECT_EQ(view.onUser(WM_VIEWPORT_TAKE_INPUT, 0, reinterpret_cast<LPARAM>(&record)), 0);
    EXPECT_EQ(record.x, -9);
    EXPECT_EQ(record.kind, -9);
    view.acceptInput = 1;
    view.onLButtonDown(0, MAKELPARAM(1, 2));
    view.onLButtonUp(0, MAKELPARAM(5, 6));
    // The oldest record, the down at (1, 2) with kind 1, is copied out and removed, so the up
    // record alone is left.
    view.onUser(WM_VIEWPORT_TAKE_INPUT, 0, reinterpret_cast<LPARAM>(&record));
    EXPECT_EQ(record.x, 1);
    EXPECT_EQ(record.y, 2);
    EXPECT_EQ(record.kind, 1);
    EXPECT_EQ(view.inputQueue.count, 1);
    view.onUser(WM_VIEWPORT_CLEAR_INPUT, 0, 0);
    EXPECT_EQ(view.inputQueue.count, 0);
}

// Thread routine for the last part of the quit test: it sets the quit event after 300 ms of the
// virtual clock.
DWORD setAfter300(LPVOID event)
{
    Sleep(300);
    SetEvent(static_cast<HANDLE>(event));
    return 0;
}

// The engine's quit event ends the selection wait with ExitScenarioException
// whether it was set before the wait, comes with a click already queued, or
// comes while the wait goes on; unknown or not set, it changes nothing.
TEST(VrLayerViewportInput, TheEnginesQuitEventEndsTheSelectionWait)
{
    platform::VirtualClockScope clock(1000);
    RecordingViewport view;
    VrEvent quit;
    quit.create(TRUE, FALSE);
    // With no engine quit event, and then with one that is not set, the wait times out with -2 and
    // throws nothing.
    EXPECT_EQ(view.waitSelection(200, 0, 1), -2);
    view.engineQuit = quit.handle;
    EXPECT_EQ(view.waitSelection(200, 0, 1), -2);

    quit.set();
    // An event that is already set ends the wait at once, before its 2000 ms run out.
    EXPECT_THROW(view.waitSelection(2000, 0, 1), ExitScenarioException);
    // The click is queued this time, so the next wait starts with a record already there and must
    // still throw.
    view.onLButtonDown(0, MAKELPARAM(3, 4));
    ASSERT_EQ(view.inputQueue.count, 1);
    EXPECT_THROW(view.waitSelection(2000, 0, 0), ExitScenarioException);

    quit.reset();
    view.onUser(WM_VIEWPORT_CLEAR_INPUT, 0, 0);  // a window would have done it
    HANDLE setter = CreateThread(nullptr, 0, &setAfter300, quit.handle, 0, nullptr);
    ASSERT_NE(setter, nullptr);
    const DWORD start = GetTickCount();
    EXPECT_THROW(view.waitSelection(5000, 0, 1), ExitScenarioException);
    // On the virtual clock the wait ends exactly when the thread sets the event, 300 ticks after
    // the start.
    EXPECT_EQ(GetTickCount() - start, 300u);
    WaitForSingleObject(setter, INFINITE);
    CloseHandle(setter);
    // Puts the headless input back in its starting state so later tests do not see this test's
    // input.
    platform::headless::resetInput();
}

class WindowInput : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Headless input is reset, the pointer moved to (50, 40) and the messages pumped, then the
        // queue cleared, so each test starts with an empty queue and a known pointer.
        platform::headless::resetInput();
        ASSERT_TRUE(view.create());
        platform::headless::moveMouse(50, 40);
        pump();
        view.onUser(WM_VIEWPORT_CLEAR_INPUT, 0, 0);
    }
    void TearDown() override { platform::headless::resetInput(); }

    vrtest::ParentWindow parent;
    // A 160 x 120 child of the parent; the parent is declared first, so it is built before the
    // view and destroyed after it.
    RecordingViewport view{160, 120, parent.handle};
};

TEST_F(WindowInput, TheSelectionWaitsNudgeIsNotQueued)
{
    view.acceptInput = 1;
    // A move marked with kNudgeExtraInfo is the selection wait's own nudge: it moves the pointer
    // by (3, 2) to (53, 42) but is not queued.
    mouse_event(MOUSEEVENTF_MOVE, 3, 2, 0, VrLayerViewport::kNudgeExtraInfo);
    pump();
    EXPECT_TRUE(queued(view).empty());
    mouse_event(MOUSEEVENTF_MOVE, 1, 1, 0, 0);
    // After the unmarked move of (1, 1) the pointer is at (54, 43), the first record; the click
    // may add moves, so the down and the up are checked from the end.
    platform::headless::click(60, 45);
    pump();
    const std::vector<VrMouseRecord> q = queued(view);
    ASSERT_GE(q.size(), 3u);
    EXPECT_EQ(q[0].kind, 2);
    EXPECT_EQ(q[0].x, 54);
    EXPECT_EQ(q[0].y, 43);
    EXPECT_EQ(q[q.size() - 2].kind, 1);
    EXPECT_EQ(q.back().kind, 3);
    EXPECT_EQ(q.back().x, 60);
}

TEST_F(WindowInput, StopMouseInputEmptiesTheQueueAndRefusesMore)
{
    view.acceptInput = 1;
    view.onLButtonDown(0, MAKELPARAM(1, 2));
    // Returns 0, turns acceptInput off and drops the queued record, so the later real click is not
    // recorded either.
    EXPECT_EQ(view.stopMouseInput(), 0);
    EXPECT_EQ(view.acceptInput, 0);
    EXPECT_TRUE(queued(view).empty());
    platform::headless::click(60, 45);
    pump();
    EXPECT_TRUE(queued(view).empty());
}

TEST_F(WindowInput, CaptureMessages)
{
    SendMessageA(view.handle, WM_VIEWPORT_CAPTURE, 0, 0);
    EXPECT_EQ(GetCapture(), view.handle);
    // A second capture request keeps the capture; one release clears it.
    SendMessageA(view.handle, WM_VIEWPORT_CAPTURE, 0, 0);
    EXPECT_EQ(GetCapture(), view.handle);
    SendMessageA(view.handle, WM_VIEWPORT_RELEASE_CAPTURE, 0, 0);
    EXPECT_EQ(GetCapture(), nullptr);
}

}  // namespace
