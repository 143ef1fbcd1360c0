// The work area left by the task bar, and windows kept inside it.
#include <gtest/gtest.h>

#include "test_env.h"
#include "vr/VrWindow.h"
#include "vr/VrWorkArea.h"

namespace {

// Each case is a 1024 by 768 screen with one bar; the bar's edge decides which side loses space,
// e.g. a bottom bar from y 738 to 768 leaves height 738, and a top bar 40 high moves top to 40 and
// leaves 728.
TEST(VrWorkArea, TheBarIsFoundOnEachEdge)
{
    struct Case {
        const char* where;
        bool hides;
        RECT bar;
        VrWorkArea area;
    };
    // The upside-down bar has its corners swapped yet gives the same area as the plain bottom bar,
    // and a hiding bar leaves the whole screen.
    const Case cases[] = {
        {"bottom", false, {0, 738, 1024, 768}, {0, 0, 1024, 738}},
        {"right", false, {964, 0, 1024, 768}, {0, 0, 964, 768}},
        {"top", false, {0, 0, 1024, 40}, {0, 40, 1024, 728}},
        {"left", false, {0, 0, 70, 768}, {70, 0, 954, 768}},
        {"bottom, given upside down", false, {1024, 768, 0, 738}, {0, 0, 1024, 738}},
        {"hidden", true, {0, 738, 1024, 768}, {0, 0, 1024, 768}},
    };
    for (const Case& c : cases) {
        const VrWorkArea a = VrWorkArea::from(1024, 768, c.hides, c.bar);
        EXPECT_EQ(a.left, c.area.left) << c.where;
        EXPECT_EQ(a.top, c.area.top) << c.where;
        EXPECT_EQ(a.width, c.area.width) << c.where;
        EXPECT_EQ(a.height, c.area.height) << c.where;
    }
}

TEST(VrWorkArea, PlacementPullsWindowsInsideOrRefusesOnesTooLarge)
{
    struct Case {
        VrWorkArea area;
        LONG x, y, w, h;
        BOOL fits;
        LONG toX, toY;
    };
    const VrWorkArea bottomBar{0, 0, 1024, 738};
    const VrWorkArea topBar{0, 40, 1024, 728};
    // With the bottom bar, 800 + 640 passes 1024 so x becomes 1024 - 640 = 384, and 600 + 480
    // passes 738 so y becomes 738 - 480 = 258; 800 high cannot fit in 738, so place answers FALSE
    // and leaves x and y.
    const Case cases[] = {
        {bottomBar, -5, -5, 640, 480, TRUE, 0, 0},
        {bottomBar, 800, 600, 640, 480, TRUE, 384, 258},
        {bottomBar, 5, 7, 1000, 800, FALSE, 5, 7},
        {bottomBar, 10, 20, 1024, 738, TRUE, 0, 0},
        {topBar, -1, -1, 100, 100, TRUE, 0, 40},
        // The far edges are measured by the free size alone, as the player's
        // settings always had it.
        {topBar, 0, 700, 100, 100, TRUE, 0, 628},
    };
    for (const Case& c : cases) {
        LONG x = c.x;
        LONG y = c.y;
        EXPECT_EQ(c.area.place(x, y, c.w, c.h), c.fits) << c.x << "," << c.y;
        EXPECT_EQ(x, c.toX) << c.x << "," << c.y;
        EXPECT_EQ(y, c.toY) << c.x << "," << c.y;
    }
}

// A 1024 x 768 screen; this window system's task bar is 30 pixels along the bottom.
class MoveOnScreen : public ::testing::Test {
protected:
    vrtest::EnvironmentScope screen{"VELMORA_SCREEN", "1024x768x32"};
};

class PopupWindow : public VrWindow {
public:
    PopupWindow() : VrWindow(nullptr, "popup") {}
    DWORD style() override { return WS_POPUP; }
    int x() override { return 100; }
    int y() override { return 50; }
    int width() override { return 300; }
    int height() override { return 200; }
};

TEST_F(MoveOnScreen, KeepsTheWindowInTheWorkArea)
{
    // The expected numbers below depend on the 1024-wide screen this fixture sets up.
    ASSERT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
    PopupWindow w;
    ASSERT_TRUE(w.create());
    VrRect r;

    // These moves repeat place()'s bottom-bar cases on a real window, so positions match them.
    EXPECT_TRUE(w.moveOnScreen(-5, -5, 640, 480, TRUE, TRUE));
    ASSERT_TRUE(w.windowRect(r));
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.width(), 640);

    EXPECT_TRUE(w.moveOnScreen(800, 600, 640, 480, TRUE, TRUE));
    ASSERT_TRUE(w.windowRect(r));
    EXPECT_EQ(r.left, 384);
    EXPECT_EQ(r.top, 258);

    // A window too large to fit is refused but still moved and sized exactly as asked.
    EXPECT_FALSE(w.moveOnScreen(5, 7, 1000, 800, TRUE, TRUE));
    ASSERT_TRUE(w.windowRect(r));
    EXPECT_EQ(r.left, 5);
    EXPECT_EQ(r.top, 7);
    EXPECT_EQ(r.width(), 1000);
    EXPECT_EQ(r.height(), 800);

    // A size of 0 keeps the present one; without keeping on screen the
    // position is taken as it is.
    EXPECT_TRUE(w.moveOnScreen(-20, 900, 0, 0, TRUE, FALSE));
    ASSERT_TRUE(w.windowRect(r));
    EXPECT_EQ(r.left, -20);
    EXPECT_EQ(r.top, 900);
    EXPECT_EQ(r.width(), 1000);
    EXPECT_EQ(r.height(), 800);
}

TEST_F(MoveOnScreen, WithoutAWindowNothingHappensAndTheAnswerIsOne)
{
    PopupWindow w;
    // Without a window, moveOnScreen still answers TRUE, while windowRect and clientRect answer
    // FALSE and leave `r` as it was, so right stays 3.
    EXPECT_TRUE(w.moveOnScreen(1, 2, 3, 4, TRUE, TRUE));
    VrRect r(1, 2, 3, 4);
    EXPECT_FALSE(w.windowRect(r));
    EXPECT_FALSE(w.clientRect(r));
    EXPECT_EQ(r.right, 3);
}

} // namespace
