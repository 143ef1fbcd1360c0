// Window timers fire on the one clock, so in virtual time here.
#include <gtest/gtest.h>

#include "platform/vclock.h"
#include "window_support.h"

namespace {

// Each test reads the thread's queue from empty.
class TimerWindow : public testing::Test {
protected:
    // Drained so that messages left by an earlier test aren't read as this test's timer messages.
    void SetUp() override { vrtest::drainMessages(); }
};

TEST_F(TimerWindow, TimersFireInVirtualTimeAndStopWhenKilled)
{
    // The clock starts at 1000 and virtual time moves on while GetMessageA waits, so the 100 ms
    // timer fires at 1100, 1200 and 1300.
    platform::VirtualClockScope clock(1000);
    const vrtest::OwnedWindow h(vrtest::makeWindow(WS_POPUP, 0, 0, 10, 10));
    ASSERT_NE(SetTimer(h, 7, 100, nullptr), 0u);
    std::vector<DWORD> firedAt;
    MSG m;
    while (firedAt.size() < 3 && GetMessageA(&m, nullptr, 0, 0) > 0) {
        if (m.message == WM_TIMER) {
            EXPECT_EQ(m.hwnd, h);
            EXPECT_EQ(m.wParam, 7u);
            firedAt.push_back(GetTickCount());
        }
        DispatchMessageA(&m);
    }
    EXPECT_EQ(firedAt, (std::vector<DWORD>{1100, 1200, 1300}));
    ASSERT_TRUE(KillTimer(h, 7));
    EXPECT_FALSE(KillTimer(h, 7));
    // Nothing more arrives: a wait for a message times out.
    EXPECT_EQ(MsgWaitForMultipleObjects(0, nullptr, FALSE, 1000, QS_ALLINPUT), static_cast<DWORD>(WAIT_TIMEOUT));
    EXPECT_FALSE(PeekMessageA(&m, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
    DestroyWindow(h);
}

int gProcCalls = 0;
void CALLBACK_timerProc(HWND, UINT message, UINT_PTR, DWORD)
{
    if (message == WM_TIMER)
        ++gProcCalls;
}

TEST_F(TimerWindow, ThreadTimerCallsItsProcedureWhenDispatched)
{
    // The default clock starts at 0, so the two 50 ms firings bring GetTickCount to 100. With no
    // window, SetTimer picks the id itself, and KillTimer takes that id.
    platform::VirtualClockScope clock;
    gProcCalls = 0;
    const UINT_PTR id = SetTimer(nullptr, 0, 50, CALLBACK_timerProc);
    ASSERT_NE(id, 0u);
    MSG m;
    while (gProcCalls < 2 && GetMessageA(&m, nullptr, 0, 0) > 0)
        DispatchMessageA(&m);
    EXPECT_EQ(GetTickCount(), 100u);
    KillTimer(nullptr, id);
}

TEST_F(TimerWindow, TimersOfADestroyedWindowAreGone)
{
    platform::VirtualClockScope clock;
    const HWND h = vrtest::makeWindow(WS_POPUP, 0, 0, 10, 10);
    SetTimer(h, 1, 20, nullptr);
    // Destroying the window removes its timer, so KillTimer fails and a 200 ms wait, ten periods
    // long, sees nothing arrive.
    DestroyWindow(h);
    EXPECT_FALSE(KillTimer(h, 1));
    EXPECT_EQ(MsgWaitForMultipleObjects(0, nullptr, FALSE, 200, QS_ALLINPUT), static_cast<DWORD>(WAIT_TIMEOUT));
}

} // namespace
