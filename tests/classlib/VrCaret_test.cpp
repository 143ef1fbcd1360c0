// VrCaret: the thread's caret held for a window, the blink time put back
// when it goes, and what it answers without a caret.
#include <gtest/gtest.h>

#include "scenario_window_support.h"
#include "vr/VrCaret.h"

TEST(VrCaret, HoldsTheCaretAndPutsTheBlinkTimeBack)
{
    vrtest::HostWindow host;
    SetCaretBlinkTime(500);
    {
        VrCaret caret;
        EXPECT_EQ(caret.position().x, -1);
        EXPECT_EQ(caret.position().y, -1);
        ASSERT_EQ(caret.create(host.handle, 2, 14, nullptr), 1);
        EXPECT_EQ(caret.window, host.handle);
        EXPECT_EQ(caret.savedBlinkTime, 500u);
        SetCaretBlinkTime(120);  // the holder may change it while it has the caret
        caret.setPos(7, 9);
        EXPECT_EQ(caret.position().x, 7);
        EXPECT_EQ(caret.position().y, 9);
        // A second create destroys the first caret (its blink time back) first.
        ASSERT_EQ(caret.create(host.handle, 3, 10, nullptr), 1);
        EXPECT_EQ(caret.height, 10);
        EXPECT_EQ(caret.savedBlinkTime, 500u);
        SetCaretBlinkTime(80);
    }  // the destructor destroys it
    EXPECT_EQ(GetCaretBlinkTime(), 500u);
    POINT p;
    EXPECT_FALSE(GetCaretPos(&p));
}

TEST(VrCaret, WithoutAWindowNothingIsHeld)
{
    VrCaret caret;
    EXPECT_EQ(caret.create(nullptr, 2, 14, nullptr), 0);
    EXPECT_EQ(caret.window, nullptr);
    caret.setPos(3, 3);
    EXPECT_EQ(caret.position().x, -1);
    caret.destroy();
    EXPECT_EQ(caret.window, nullptr);
}
