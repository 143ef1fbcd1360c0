// The layer effects that bring a pending picture into a layer (slide-in,
// split open and close, turns): their steps and pacing on the virtual clock,
// and the picture they leave in the layer's image.
#include <gtest/gtest.h>

#include <vector>

#include "layer_viewport_support.h"
#include "platform/vclock.h"

using vrtest::RecordingViewport;
using vrtest::Repaint;
using vrtest::sameRect;

namespace {

class Pending : public ::testing::Test {
protected:
    // Layer 0: an 80 x 40 image at (0, 0), shown through (0, 0)-(80, 40),
    // every pixel 5; the pending picture 80 x 40, pixel (x, y) =
    // 100 + (x + y) % 50, with pixel 0 on its diagonal x = y.
    void SetUp() override
    {
        view.setLayer(0, 80, 40, 0, 0, 80, 40, 0, 0, 80, 40, 0, 0, -2, 16, -1, 0);
        vrtest::fillLayer(view.layers[0], 5);
        view.showLayer(0, 255, -1);
        view.pendingPicture = makePicture(80, 40);
        view.pendingRect.set(0, 0, 80, 40);
        view.pendingKey = -2;
        view.repaints.clear();
    }

    static VrVSurface* makePicture(int w, int h)
    {
        auto* p = new VrVSurface(w, h);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                p->pixelRow(y)[x] = x == y ? 0 : static_cast<BYTE>(100 + (x + y) % 50);
            }
        }
        for (int i = 0; i < 256; ++i) {
            p->setEntry(i, 255 - i, i, 9);
        }
        return p;
    }

    // The layer image holds the picture (drawn with `key`) over pixels of 5.
    void expectPictureInLayer(int key)
    {
        const VrVSurface& image = view.layers[0].image;
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 80; ++x) {
                const BYTE p = view.pendingPicture->pixel(x, y);
                const BYTE expected = key >= 0 && p == key ? 5 : p;
                ASSERT_EQ(image.pixel(x, y), expected) << x << "," << y;
            }
        }
    }

    platform::VirtualClockScope clock{1000};
    vrtest::ParentWindow parent;
    RecordingViewport view{160, 120, parent.handle};
};

TEST_F(Pending, SlideInWithoutAWindowDrawsNothing)
{
    view.runEffect(0, 31);
    EXPECT_TRUE(view.repaints.empty());
    EXPECT_EQ(view.layers[0].image.pixel(0, 0), 5);
}

TEST_F(Pending, SlideInFromTheLeftInEightPacedSteps)
{
    ASSERT_TRUE(view.create());
    view.repaints.clear();
    view.runEffect(0, 31);
    // Step i repaints (0, 0)-(10 i, 40); step 8 the layer's whole rectangle.
    ASSERT_EQ(view.repaints.size(), 8u);
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(sameRect(view.repaints[i].rect, VrRect(0, 0, 10 * (i + 1), 40))) << i;
        EXPECT_GE(view.repaints[i + 1].tick - view.repaints[i].tick, 10u);
    }
    EXPECT_TRUE(sameRect(view.repaints[7].rect, VrRect(0, 0, 80, 40)));
    expectPictureInLayer(-2);
}

TEST_F(Pending, SlideInShowsThePictureEnteringFromItsSide)
{
    ASSERT_TRUE(view.create());
    std::vector<BYTE> leftColumn;  // the image's pixel (0, 10) after each step
    view.onRepaint = [&] { leftColumn.push_back(view.layers[0].image.pixel(0, 10)); };
    view.runEffect(0, 31);
    // After step 1 the layer's left edge shows the picture's column 70.
    EXPECT_EQ(leftColumn[0], view.pendingPicture->pixel(70, 10));
    EXPECT_EQ(leftColumn[7], view.pendingPicture->pixel(0, 10));
}

TEST_F(Pending, KeyedSlideInLeavesNoTrail)
{
    ASSERT_TRUE(view.create());
    view.pendingKey = 0;
    std::vector<BYTE> atDiagonal;  // pixel (1, 1) of the image after each step
    view.onRepaint = [&] { atDiagonal.push_back(view.layers[0].image.pixel(1, 1)); };
    view.runEffect(0, 35);  // from the right
    expectPictureInLayer(0);
    // Each step put the old content back first: the moving picture's key
    // pixels show the old 5, never an earlier step's picture.
    for (BYTE p : atDiagonal) {
        EXPECT_TRUE(p == 5 || p >= 100) << int(p);
    }
    ASSERT_EQ(view.repaints.size(), 8u);
    EXPECT_TRUE(sameRect(view.repaints[0].rect, VrRect(0, 0, 80, 40))) << "the whole pending rectangle";
}

TEST_F(Pending, SplitOpenWidensFromTheMiddle)
{
    const DWORD start = GetTickCount();
    view.runEffect(0, 27);
    // cx = 40, dw = 6: t = 6 k for k = 1 to 4 (k = 0 changes nothing); then
    // the layer.
    ASSERT_EQ(view.repaints.size(), 5u);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_TRUE(sameRect(view.repaints[k - 1].rect, VrRect(40 - 6 * k, 0, 40 + 6 * k, 40))) << k;
    }
    EXPECT_GE(view.repaints[0].tick - start, 20u);
    EXPECT_GE(view.repaints[3].tick - view.repaints[0].tick, 60u);
    EXPECT_TRUE(sameRect(view.repaints[4].rect, VrRect(0, 0, 80, 40)));
    expectPictureInLayer(-2);
}

TEST_F(Pending, SplitCloseRepaintsThePendingRectangleFiveTimes)
{
    view.pendingKey = 0;
    view.runEffect(0, 28);
    ASSERT_EQ(view.repaints.size(), 6u);
    for (int k = 0; k < 5; ++k) {
        EXPECT_TRUE(sameRect(view.repaints[k].rect, VrRect(0, 0, 80, 40))) << k;
    }
    expectPictureInLayer(0);
}

TEST_F(Pending, SplitOnASmallRectangleDrawsOnlyTheFinalPicture)
{
    view.pendingRect.set(0, 0, 11, 11);
    view.runEffect(0, 26);
    ASSERT_EQ(view.repaints.size(), 1u);
    EXPECT_EQ(view.layers[0].image.pixel(10, 9), view.pendingPicture->pixel(10, 9));
    EXPECT_EQ(view.layers[0].image.pixel(11, 9), 5);
}

struct TurnCase {
    int code;
    int key;
    size_t frames;
};

class Turn : public Pending, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(Turn, DrawsItsFramesWithoutPauseAndEndsOnThePicture)
{
    const TurnCase c = GetParam();
    view.pendingKey = c.key;
    const DWORD start = GetTickCount();
    view.runEffect(0, c.code);
    // Each frame repaints the layer; then the last drawing.
    EXPECT_EQ(view.repaints.size(), c.frames + 1) << "code " << c.code;
    EXPECT_EQ(GetTickCount(), start);
    expectPictureInLayer(c.key);
}

INSTANTIATE_TEST_SUITE_P(Codes, Turn,
                         ::testing::Values(TurnCase{60, -2, 9 + 9}, TurnCase{61, -2, 9 + 9},
                                           TurnCase{62, -2, 27 + 9}, TurnCase{63, -2, 27 + 9},
                                           TurnCase{60, 0, 9}, TurnCase{61, 0, 9}, TurnCase{62, 0, 27},
                                           TurnCase{63, 0, 27}),
                         [](const auto& info) {
                             return "code" + std::to_string(info.param.code) +
                                    (info.param.key == -2 ? "Opaque" : "Keyed");
                         });

TEST_F(Pending, TurnSqueezesRowsAboutTheMiddle)
{
    // Opaque turn 60: the first frame of the old content is at 90 degrees
    // (sine 65536: unchanged), the first of the new one at 0 degrees (every
    // row lands on the middle row 20: only row 0 is drawn there, the rest is
    // the background, the layer's key index 0 when it has none).
    std::vector<std::vector<BYTE>> frames;
    view.onRepaint = [&] {
        std::vector<BYTE> column;
        for (int y = 0; y < 40; ++y) {
            column.push_back(view.layers[0].image.pixel(3, y));
        }
        frames.push_back(column);
    };
    view.runEffect(0, 60);
    ASSERT_EQ(frames.size(), 19u);
    EXPECT_EQ(frames[0], std::vector<BYTE>(40, 5));
    const std::vector<BYTE>& firstNew = frames[9];
    for (int y = 0; y < 40; ++y) {
        EXPECT_EQ(firstNew[y], y == 20 ? view.pendingPicture->pixel(3, 0) : 0) << y;
    }
}

TEST_F(Pending, WithoutAPendingPictureTheLayerIsShownAsItIs)
{
    delete view.pendingPicture;
    view.pendingPicture = nullptr;
    view.runEffect(0, 62);
    ASSERT_EQ(view.repaints.size(), 1u);
    EXPECT_TRUE(sameRect(view.repaints[0].rect, VrRect(0, 0, 80, 40)));
}

}  // namespace
