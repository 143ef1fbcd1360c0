// Carets: one per thread; blink time kept.
#include <gtest/gtest.h>

#include "kernel_test_util.h"
#include "window_support.h"

namespace {

TEST(CaretThread, CaretBelongsToItsThreadAndKeepsItsPosition)
{
    const vrtest::OwnedWindow h(vrtest::makeWindow(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100));
    POINT p;
    EXPECT_FALSE(GetCaretPos(&p));
    ASSERT_TRUE(CreateCaret(h, nullptr, 2, 16));
    EXPECT_TRUE(SetCaretPos(30, 40));
    ASSERT_TRUE(GetCaretPos(&p));
    EXPECT_EQ(p.x, 30);
    EXPECT_EQ(p.y, 40);
    EXPECT_TRUE(ShowCaret(h));
    EXPECT_FALSE(ShowCaret(h));  // already shown
    EXPECT_TRUE(HideCaret(h));
    // Another thread has no caret of its own.
    kerneltest::Handle t(kerneltest::startThread([] {
        POINT q;
        // Through ||, the thread returns 0 only if all three caret calls fail, and 1 as soon as
        // one succeeds.
        return static_cast<DWORD>(GetCaretPos(&q) || SetCaretPos(1, 1) || DestroyCaret());
    }));
    WaitForSingleObject(t, INFINITE);
    // Starts at 1 so that a failed GetExitCodeThread cannot pass as 0.
    DWORD code = 1;
    GetExitCodeThread(t, &code);
    EXPECT_EQ(code, 0u);
    EXPECT_TRUE(DestroyCaret());
    // The caret is gone after the first destroy.
    EXPECT_FALSE(DestroyCaret());
    const UINT old = GetCaretBlinkTime();
    SetCaretBlinkTime(250);
    EXPECT_EQ(GetCaretBlinkTime(), 250u);
    // Puts the blink time back so that tests run later in the process see the old value.
    SetCaretBlinkTime(old);
}

TEST(CaretThread, DestroyingTheWindowTakesItsCaret)
{
    const HWND h = vrtest::makeWindow(WS_POPUP, 0, 0, 100, 100);
    CreateCaret(h, nullptr, 1, 10);
    // Destroying the window removes its caret, so nothing is left to destroy.
    DestroyWindow(h);
    EXPECT_FALSE(DestroyCaret());
}

} // namespace
