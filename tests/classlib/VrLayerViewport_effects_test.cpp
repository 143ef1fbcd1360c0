// The layer viewport's transition effects on the virtual clock: which
// rectangles each step repaints, in what order, how many steps, and how far
// apart in time; random dissolves cover every block once; the layer effects
// leave the pending picture in the layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "layer_viewport_support.h"
#include "platform/backend.h"
#include "platform/user.h"
#include "platform/vclock.h"

using vrtest::RecordingViewport;
using vrtest::Repaint;
using vrtest::sameRect;

namespace {

// Each test starts with a 160 x 120 viewport whose layer 0 covers the whole surface and is shown.
// The repaint log is emptied, so it holds only what the test itself causes.
class Effects : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Input is reset and any earlier right-button press is read off, so a dissolve stops early
        // only in the test that presses the button.
        platform::headless::resetInput();
        GetAsyncKeyState(VK_RBUTTON);  // forget a press from before
        view.setLayer(0, 160, 120, 0, 0, 160, 120, 0, 0, 160, 120, 0, 0, -2, 16, -1, 0);
        vrtest::fillLayer(view.layers[0], 7);
        view.showLayer(0, 255, -1);
        view.repaints.clear();
    }
    // Resetting again keeps the press made by the right-button test from reaching later tests.
    void TearDown() override { platform::headless::resetInput(); }

    // The repaints before the closing repaint of the whole rectangle.
    std::vector<Repaint> steps(const VrRect& whole)
    {
        // If the log is empty, the test fails here and returns early, because end() - 1 below
        // would be out of range on an empty vector.
        EXPECT_FALSE(view.repaints.empty());
        if (view.repaints.empty()) {
            return {};
        }
        // Every effect ends with one more repaint of the whole rectangle. Dropping that repaint
        // leaves only the effect's own steps for the counts and orders checked below.
        EXPECT_TRUE(sameRect(view.repaints.back().rect, whole)) << "the effect ends on the whole rectangle";
        return std::vector<Repaint>(view.repaints.begin(), view.repaints.end() - 1);
    }

    // Members are built in the order they are declared, so the virtual clock is in place before
    // the viewport exists. The clock starts at 1000, and every wait the effects make moves it
    // forward.
    platform::VirtualClockScope clock{1000};
    RecordingViewport view{160, 120};
};

// ---- wipes --------------------------------------------------------------------------

struct WipeCase {
    int code;
    // Split shapes repaint more than one rectangle in a step, such as the two halves for code 21
    // or the four strips for code 23. The count of rectangles here is how many repaints each step
    // makes.
    std::vector<VrRect> first;  // what step 1 repaints
};

class Wipe : public Effects, public ::testing::WithParamInterface<WipeCase> {};

// Rectangle (10, 20)-(90, 100): W = H = 80, steps of 10 (12 for 20 and 23).
TEST_P(Wipe, RepaintsEightPacedStepsOfItsShape)
{
    const WipeCase c = GetParam();
    const VrRect r(10, 20, 90, 100);
    const DWORD start = GetTickCount();
    view.rectEffect(r, c.code);
    const std::vector<Repaint> s = steps(r);
    const size_t per = c.first.size();
    // Steps 1 to 7 repaint per rectangles each, and step 8 repaints r once. Code 23, for example,
    // gives 4 * 7 + 1 = 29 repaints.
    ASSERT_EQ(s.size(), per * 7 + 1) << "code " << c.code;
    for (size_t i = 0; i < per; ++i) {
        EXPECT_TRUE(sameRect(s[i].rect, c.first[i])) << "code " << c.code << " part " << i << ": " << s[i].rect.left
                                                     << "," << s[i].rect.top << "," << s[i].rect.right << ","
                                                     << s[i].rect.bottom;
    }
    EXPECT_TRUE(sameRect(s.back().rect, r)) << "step 8 repaints all of it";
    // Each step's first repaint comes at least 20 ms after the previous step's first repaint, so
    // eight steps take at least 160 ms, as the check below requires.
    for (int step = 1; step < 8; ++step) {
        EXPECT_GE(s[step * per].tick - s[(step - 1) * per].tick, 20u) << "code " << c.code << " step " << step;
    }
    EXPECT_GE(view.repaints.back().tick - start, 160u);
}

// Examples: code 18 starts with a band 10 high centred on y = 60, which gives 55..65. Code 20
// starts with a box 12 wide around the centre (50, 60), which gives 44..56 by 54..66.
INSTANTIATE_TEST_SUITE_P(
    Codes, Wipe,
    ::testing::Values(WipeCase{10, {{10, 20, 20, 30}}}, WipeCase{11, {{10, 20, 20, 100}}},
                      WipeCase{12, {{10, 90, 20, 100}}}, WipeCase{13, {{10, 90, 90, 100}}},
                      WipeCase{14, {{80, 90, 90, 100}}}, WipeCase{15, {{80, 20, 90, 100}}},
                      WipeCase{16, {{80, 20, 90, 30}}}, WipeCase{17, {{10, 20, 90, 30}}},
                      WipeCase{18, {{10, 55, 90, 65}}}, WipeCase{19, {{45, 20, 55, 100}}},
                      WipeCase{20, {{44, 54, 56, 66}}}, WipeCase{21, {{10, 20, 90, 25}, {10, 95, 90, 100}}},
                      WipeCase{22, {{10, 20, 15, 100}, {85, 20, 90, 100}}},
                      WipeCase{23, {{10, 20, 90, 26}, {10, 94, 90, 100}, {10, 20, 16, 100}, {84, 20, 90, 100}}}),
    [](const auto& info) { return "code" + std::to_string(info.param.code); });

// Code 17 wipes down from the top. With 480 / 8 = 60, the first seven steps repaint bands 60, 120
// ... 420 high. Step 8 and the closing repaint both cover the whole screen, which makes 9
// repaints.
TEST_F(Effects, WipeFromTheTopOnAFullScreen)
{
    RecordingViewport big(640, 480);
    const VrRect r(0, 0, 640, 480);
    big.rectEffect(r, 17);
    ASSERT_EQ(big.repaints.size(), 9u);
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(sameRect(big.repaints[i].rect, VrRect(0, 0, 640, 60 * (i + 1)))) << i;
    }
    EXPECT_TRUE(sameRect(big.repaints[7].rect, r));
    EXPECT_TRUE(sameRect(big.repaints[8].rect, r));
}

TEST_F(Effects, GrowingBoxStaysInsideASmallRectangle)
{
    const VrRect r(0, 0, 16, 16);  // steps of 16 / 8 + 2 = 4 outgrow it at step 5
    view.rectEffect(r, 20);
    for (const Repaint& p : view.repaints) {
        // The intersection leaves p.rect unchanged only if p.rect lies wholly inside r, so a box
        // that grew past r would fail here.
        VrRect inside(p.rect);
        inside.intersect(r);
        EXPECT_TRUE(sameRect(inside, p.rect));
    }
}

// ---- dissolves ------------------------------------------------------------------------

// Each pixel of r covered by exactly one of the rectangles.
void expectTiles(const std::vector<Repaint>& parts, const VrRect& r)
{
    // Each pixel of r gets one counter, laid out row by row from r's top-left corner.
    std::vector<int> cover(static_cast<size_t>(r.width() * r.height()), 0);
    for (const Repaint& p : parts) {
        for (int y = p.rect.top; y < p.rect.bottom; ++y) {
            for (int x = p.rect.left; x < p.rect.right; ++x) {
                // This stops before any pixel outside r indexes past the end of cover. Being a
                // fatal check inside a void helper, it returns only from expectTiles.
                ASSERT_TRUE(x >= r.left && x < r.right && y >= r.top && y < r.bottom);
                ++cover[(y - r.top) * r.width() + (x - r.left)];
            }
        }
    }
    // A count of 0 means a gap and a count of 2 or more means an overlap, so this one check
    // catches both.
    EXPECT_TRUE(std::all_of(cover.begin(), cover.end(), [](int n) { return n == 1; }));
}

class Dissolve : public Effects, public ::testing::WithParamInterface<int> {};

TEST_P(Dissolve, CoversEveryBlockOnceInARandomOrder)
{
    const int code = GetParam();
    // (code - 40) % 4 picks 32, 16, 8 or 4 as the block size. Code 41 gives 16, and code 45 gives
    // 16 again, this time with the pre-pass.
    const int size = 32 >> ((code - 40) % 4);
    const VrRect r(3, 5, 103, 75);  // 100 x 70: the last column and row are short
    view.rectEffect(r, code);
    std::vector<Repaint> s = steps(r);
    // The pre-pass repaints one-pixel lines: first the 50 even columns of the 100-wide rectangle,
    // starting at x = 3, then the 35 even rows of the 70-high one. It pauses at least 50 ms before
    // the first block.
    if (code >= 44) {
        // The pre-pass: 50 even columns, 35 even rows, then 50 ms.
        ASSERT_GT(s.size(), 85u);
        EXPECT_TRUE(sameRect(s[0].rect, VrRect(3, 5, 4, 75)));
        EXPECT_TRUE(sameRect(s[50].rect, VrRect(3, 5, 103, 6)));
        EXPECT_GE(s[85].tick - s[84].tick, 50u);
        s.erase(s.begin(), s.begin() + 85);
    }
    // Rounding up counts the short blocks at the edges. With size 32 there are 4 columns and 3
    // rows, where the last column is 4 wide and the last row 6 high, which makes 12 blocks.
    const int columns = (100 + size - 1) / size;
    const int rows = (70 + size - 1) / size;
    ASSERT_EQ(s.size(), static_cast<size_t>(columns * rows)) << "code " << code;
    expectTiles(s, r);
    std::vector<int> order;
    for (const Repaint& p : s) {
        // Each repaint is mapped back to its block's row-major index. A sorted list would mean the
        // blocks were painted in plain scan order.
        order.push_back((p.rect.top - r.top) / size * columns + (p.rect.left - r.left) / size);
    }
    EXPECT_FALSE(std::is_sorted(order.begin(), order.end())) << "code " << code;
}

INSTANTIATE_TEST_SUITE_P(Codes, Dissolve, ::testing::Range(40, 48));

// With 32-pixel blocks, r is 5 blocks wide. Holding the right button stops code 40 after its first
// row, but the closing repaint of the whole rectangle still comes, as steps() checks.
TEST_F(Effects, RightButtonEndsADissolveAfterARowOfBlocks)
{
    const VrRect r(0, 0, 160, 120);  // 32 x 32: 5 columns, 4 rows
    platform::headless::pressButton(VK_RBUTTON);
    view.rectEffect(r, 40);
    EXPECT_EQ(steps(r).size(), 5u);
}

TEST_F(Effects, GrowingBlockDissolveRunsItsFourStages)
{
    const VrRect r(0, 0, 100, 70);  // area 7000
    view.rectEffect(r, 38);
    const std::vector<Repaint> s = steps(r);
    // 4 x 4 and 8 x 8 until 7000 / 512 + 1 = 14 each, 16 x 16 until
    // 7000 / 1024 + 1 = 7, then all twelve 32 x 32 blocks.
    ASSERT_EQ(s.size(), 14u + 14u + 7u + 12u);
    // The larger side is used because blocks at the edges are clipped, so they can only be smaller
    // than the stage's size.
    auto sizeOf = [](const Repaint& p) { return std::max(p.rect.width(), p.rect.height()); };
    EXPECT_LE(sizeOf(s[0]), 4);
    EXPECT_LE(sizeOf(s[14]), 8);
    EXPECT_LE(sizeOf(s[28]), 16);
    // Only the final twelve 32-pixel blocks are required to tile r. The smaller stages before them
    // are counted but may leave gaps.
    expectTiles(std::vector<Repaint>(s.end() - 12, s.end()), r);
}

TEST_F(Effects, RandomRowsAndColumnsRepaintEachLineOnceWithoutPause)
{
    const VrRect r(0, 0, 30, 20);
    for (int code : {48, 49}) {
        // One viewport runs both codes, so the log is emptied before each one.
        view.repaints.clear();
        view.rectEffect(r, code);
        const std::vector<Repaint> s = steps(r);
        // Code 48 repaints each of the 20 rows and code 49 each of the 30 columns. All of them
        // share one tick, so no time passes between lines.
        ASSERT_EQ(s.size(), code == 48 ? 20u : 30u);
        expectTiles(s, r);
        EXPECT_EQ(s.front().tick, s.back().tick);
    }
}

// ---- interlaces ---------------------------------------------------------------------

struct InterlaceCase {
    int code;
    // Lines in order: 'r' row / 'c' column and its offset.
    std::vector<std::pair<char, int>> lines;
    // This is the whole time the effect takes, checked exactly below, because the virtual clock
    // moves only when the effect waits.
    DWORD pause;  // the 1 ms pauses (after the 1st, 7th ... line of a pass)
};

class Interlace : public Effects, public ::testing::WithParamInterface<InterlaceCase> {};

// Rectangle (10, 10)-(15, 19): 5 columns, 9 rows.
TEST_P(Interlace, RepaintsLinesInItsOrder)
{
    const InterlaceCase c = GetParam();
    const VrRect r(10, 10, 15, 19);
    const DWORD start = GetTickCount();
    view.rectEffect(r, c.code);
    const std::vector<Repaint> s = steps(r);
    ASSERT_EQ(s.size(), c.lines.size());
    for (size_t i = 0; i < s.size(); ++i) {
        const auto [kind, at] = c.lines[i];
        // A row covers the full width at y = 10 + at, and a column covers the full height at x =
        // 10 + at.
        const VrRect expected = kind == 'r' ? VrRect(10, 10 + at, 15, 11 + at) : VrRect(10 + at, 10, 11 + at, 19);
        EXPECT_TRUE(sameRect(s[i].rect, expected)) << "code " << c.code << " line " << i;
    }
    EXPECT_EQ(GetTickCount() - start, c.pause);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, Interlace,
    ::testing::Values(
        InterlaceCase{50, {{'r', 0}, {'r', 2}, {'r', 4}, {'r', 6}, {'r', 8}, {'r', 7}, {'r', 5}, {'r', 3}, {'r', 1}}, 2},
        InterlaceCase{51, {{'c', 0}, {'c', 2}, {'c', 4}, {'c', 3}, {'c', 1}}, 2},
        InterlaceCase{52,
                      {{'c', 0}, {'c', 2}, {'c', 4}, {'r', 0}, {'r', 2}, {'r', 4}, {'r', 6}, {'r', 8}, {'c', 3},
                       {'c', 1}},
                      3}),
    [](const auto& info) { return "code" + std::to_string(info.param.code); });

TEST_F(Effects, InterlacePausesAfterEverySixthLine)
{
    view.rectEffect(VrRect(0, 0, 10, 30), 50);  // 15 even rows: pauses after lines 1, 7, 13
    // The raw log is used because the indices checked lie well before the closing repaint.
    const std::vector<Repaint>& s = view.repaints;
    EXPECT_EQ(s[1].tick - s[0].tick, 1u);
    EXPECT_EQ(s[6].tick - s[1].tick, 0u);
    EXPECT_EQ(s[7].tick - s[6].tick, 1u);
    EXPECT_EQ(s[13].tick - s[12].tick, 1u);
}

// ---- what every effect shares ---------------------------------------------------------

TEST_F(Effects, CutShowsAtOnceAnd255OnlyComposes)
{
    const VrRect r(0, 0, 40, 40);
    // Code 1 is a cut: a single repaint of r with no separate closing repaint.
    view.rectEffect(r, 1);
    ASSERT_EQ(view.repaints.size(), 1u);
    EXPECT_TRUE(sameRect(view.repaints[0].rect, r));

    view.repaints.clear();
    // The surface is zeroed so that composing shows up. Code 255 must fill (39, 39) inside r,
    // leave (40, 40) outside it at 0, and log no repaint.
    vrtest::fill32(view.surface, 0);
    view.rectEffect(r, 255);
    EXPECT_TRUE(view.repaints.empty());
    EXPECT_NE(vrtest::pixel32(view.surface, 39, 39), 0u) << "composed all the same";
    EXPECT_EQ(vrtest::pixel32(view.surface, 40, 40), 0u);
}

TEST_F(Effects, EmptyRectangleDoesNothingNotEvenCompose)
{
    vrtest::fill32(view.surface, 0);
    // One rectangle has zero width and the other zero height. Neither may repaint, mark anything
    // dirty or touch the surface.
    view.rectEffect(VrRect(10, 10, 10, 50), 17);
    view.rectEffect(VrRect(10, 10, 50, 10), 1);
    EXPECT_TRUE(view.repaints.empty());
    EXPECT_TRUE(view.dirtyRegion.empty());
    EXPECT_EQ(vrtest::pixel32(view.surface, 10, 10), 0u);
}

TEST_F(Effects, SuspendedDrawingOnlyRecordsTheRectangle)
{
    vrtest::fill32(view.surface, 0);
    // Drawing is suspended while drawCount is negative. The effect then makes no waits and draws
    // nothing, and r only enters dirtyRegion, which redraw paints in one repaint once drawing
    // resumes.
    view.drawCount = -1;
    const DWORD start = GetTickCount();
    view.rectEffect(VrRect(0, 0, 40, 40), 17);
    EXPECT_TRUE(view.repaints.empty());
    EXPECT_EQ(GetTickCount(), start);
    EXPECT_EQ(vrtest::pixel32(view.surface, 5, 5), 0u);
    EXPECT_FALSE(view.dirtyRegion.empty());
    view.drawCount = 0;
    view.redraw(1);
    ASSERT_EQ(view.repaints.size(), 1u);
    EXPECT_NE(vrtest::pixel32(view.surface, 5, 5), 0u);
}

// ---- fade-in ----------------------------------------------------------------------------

TEST_F(Effects, FadeInStepsTheBlendLevelByTwoEveryHundredMilliseconds)
{
    view.setLayer(1, 40, 40, 0, 0, 40, 40, 0, 0, 40, 40, 0, 0, -2, 16, -1, 0);
    vrtest::fillLayer(view.layers[1], 200);
    std::vector<int> levels;
    // The blend level is recorded at each repaint, so the list shows each stage of the fade in
    // order.
    view.onRepaint = [&] { levels.push_back(view.layers[1].blendLevel); };
    // Fading from 0 to 16 in steps of 2 gives nine repaints, each at least 100 ms after the one
    // before.
    view.showLayer(1, 9, 0);
    EXPECT_EQ(levels, (std::vector<int>{0, 2, 4, 6, 8, 10, 12, 14, 16}));
    for (size_t i = 1; i < view.repaints.size(); ++i) {
        EXPECT_GE(view.repaints[i].tick - view.repaints[i - 1].tick, 100u);
    }
    // Shown already: the level it has stays, and there is nothing to fade.
    levels.clear();
    view.showLayer(1, 9, 3);
    EXPECT_EQ(levels, std::vector<int>{16});
}

TEST_F(Effects, FadeInWhileSuspendedJumpsToFullAndWaits)
{
    view.setLayer(1, 40, 40, 0, 0, 40, 40, 0, 0, 40, 40, 0, 0, -2, 0, -1, 0);
    // With drawing suspended, the level goes straight to 16 without waiting. No repaint is made,
    // but the layer's area is left dirty for a later redraw.
    view.drawCount = -2;
    const DWORD start = GetTickCount();
    view.showLayer(1, 9, -1);
    EXPECT_EQ(view.layers[1].blendLevel, 16);
    EXPECT_EQ(GetTickCount(), start);
    EXPECT_TRUE(view.repaints.empty());
    EXPECT_FALSE(view.dirtyRegion.empty());
}

TEST_F(Effects, FadeInFromALevelOutsideItsRangeDoesNothing)
{
    // The starting level 20 lies above the 16 a fade ends at, so showLayer keeps it and draws
    // nothing.
    view.setLayer(1, 40, 40, 0, 0, 40, 40, 0, 0, 40, 40, 0, 0, -2, 20, -1, 0);
    view.showLayer(1, 9, -1);
    EXPECT_EQ(view.layers[1].blendLevel, 20);
    EXPECT_TRUE(view.repaints.empty());
}

}  // namespace
