// The layer surface: composition (with wrap-around cut into pieces) checked
// pixel for pixel against a plain per-pixel reference, geometry, scroll
// steps, scroll items, brightness and the viewport notices.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "surface_support.h"
#include "vr/VrLayerSurface.h"
#include "vr/VrVSurface24.h"

using vrtest::pixel32;

namespace {

// An owner that only records each notice the layer sends, so tests can check what reached the
// viewport.
class RecordingOwner : public VrLayerOwner {
public:
    void invalidate(const VrRect& r, int repaint) override { invalidated.push_back({r, repaint}); }
    void addDirtyRect(const VrRect& r) override { dirty.push_back(r); }
    void removeControl(int key) override { removed.push_back(key); }
    void scrollItemEnded(int index) override { ended.push_back(index); }

    struct Invalidation {
        VrRect rect;
        int repaint;
    };
    std::vector<Invalidation> invalidated;
    std::vector<VrRect> dirty;
    std::vector<int> removed;
    std::vector<int> ended;
};

// C++ % keeps the sign of the dividend, so negative values are moved into [0, period). For
// example, -37 with period 16 gives -5 + 16 = 11.
int floorMod(long long v, long long period)
{
    long long m = v % period;
    return static_cast<int>(m < 0 ? m + period : m);
}

// What one viewport pixel of the layer must be: the plain definition, one
// pixel at a time.
std::uint32_t reference(const VrLayerSurface& layer, const VrRect& area, int vx, int vy, std::uint32_t below)
{
    // The reference keeps the pixel below when the layer is hidden, when its level is zero or
    // less, or when the pixel falls outside the drawn area or the layer rectangle.
    if (layer.shown == 0 || layer.blendLevel <= 0 || vx < area.left || vx >= area.right || vy < area.top ||
        vy >= area.bottom || vx < layer.rect.left || vx >= layer.rect.right || vy < layer.rect.top ||
        vy >= layer.rect.bottom) {
        return below;
    }
    // Maps the viewport pixel into layer coordinates: the offset inside the layer rectangle plus
    // the source point.
    long long lx = vx - layer.rect.left + layer.sourceX;
    long long ly = vy - layer.rect.top + layer.sourceY;
    // Wrapping applies only when wrapping() allows it. An axis whose period is zero is not
    // wrapped.
    if (layer.wrapping()) {
        if (layer.wrapWidth > 0) {
            lx = floorMod(lx, layer.wrapWidth);
        }
        if (layer.wrapHeight > 0) {
            ly = floorMod(ly, layer.wrapHeight);
        }
    }
    const VrRect& p = layer.pictureRect;
    // Layer points outside the picture rectangle show the pixel below.
    if (lx < p.left || lx >= p.right || ly < p.top || ly >= p.bottom) {
        return below;
    }
    const BYTE v = layer.image.pixel(static_cast<int>(lx - p.left), static_cast<int>(ly - p.top));
    // Key -1 means the index at the image's top-left. Any other negative key, such as -2, turns
    // keying off.
    const int key = layer.key == -1 ? layer.image.pixel(0, 0) : layer.key;
    if (key >= 0 && v == key) {
        return below;
    }
    const std::uint32_t e = vrtest::entry32(layer.image, v);
    // Levels above 16 count as 16, which is fully opaque.
    const int level = layer.blendLevel > 16 ? 16 : layer.blendLevel;
    std::uint32_t out = 0;
    for (int b = 0; b < 32; b += 8) {
        const std::uint32_t o = (below >> b) & 0xFF;
        const std::uint32_t n = (e >> b) & 0xFF;
        // Each byte is blended as (old * (16 - level) + new * level) >> 4. For example, old 0x80,
        // new 0x00 and level 8 give 0x40.
        out |= (((o * (16 - level) + n * level) >> 4) & 0xFF) << b;
    }
    return out;
}

void expectMatchesReference(VrLayerSurface& layer, const VrRect& area, const char* what)
{
    // Every viewport pixel starts at this colour, so any pixel the layer leaves untouched must
    // equal it.
    const std::uint32_t below = 0x20406080u;
    VrVSurface24 target(64, 48);
    vrtest::fill32(target, below);
    layer.draw(target, area);
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) {
            ASSERT_EQ(pixel32(target, x, y), reference(layer, area, x, y, below))
                << what << " at viewport " << x << "," << y;
        }
    }
}

// A shown layer in a 64 x 48 viewport with a 12 x 10 patterned image.
void prepare(VrLayerSurface& layer, RecordingOwner& owner, int wrapW, int wrapH, int pictureX, int pictureY)
{
    // Index 3, order 0, and a 50 x 40 rectangle at (5, 4) in the viewport, with source point (0,
    // 0).
    layer.attach(&owner, 3, 0, 5, 4, 50, 40, 0, 0);
    // The arguments are wrap width and height, picture position, a 12 x 10 image, key -2 (no key),
    // level 16 and ignoreHits 0.
    layer.setup(wrapW, wrapH, pictureX, pictureY, 12, 10, -2, 16, 0);
    vrtest::paintPattern(layer.image, 11);
    layer.shown = 1;
}

struct ComposeCase {
    const char* name;
    int wrapW, wrapH, pictureX, pictureY;
    int sourceX, sourceY;
    // Compared with -1 only, so 0 still counts as scrolling without flags.
    int flags;  // scroll flags while scrolling; -1 = not scrolling
    int key, level;
    VrRect area;
};

class Compose : public ::testing::TestWithParam<ComposeCase> {};

TEST_P(Compose, MatchesThePerPixelReference)
{
    const ComposeCase c = GetParam();
    RecordingOwner owner;
    VrLayerSurface layer;
    prepare(layer, owner, c.wrapW, c.wrapH, c.pictureX, c.pictureY);
    layer.key = c.key;
    layer.blendLevel = c.level;
    layer.sourceX = c.sourceX;
    layer.sourceY = c.sourceY;
    // Scroll flags are set only together with scrolling, because wrapping needs both, as the
    // wrapFlagWithoutScrollDoesNotWrap case shows.
    if (c.flags >= 0) {
        layer.scrolling = 1;
        layer.scrollFlags = c.flags;
    }
    expectMatchesReference(layer, c.area, c.name);
}

// In wrapNegativeSource, source (-37, -29) with periods 16 and 12 folds to layer point (11, 7) at
// the rectangle's top-left.
INSTANTIATE_TEST_SUITE_P(
    Layers, Compose,
    ::testing::Values(
        ComposeCase{"plain", 0, 0, 3, 2, 0, 0, -1, -2, 16, VrRect(0, 0, 64, 48)},
        ComposeCase{"plainKeyedBlended", 0, 0, 3, 2, 1, -2, -1, 20, 8, VrRect(0, 0, 64, 48)},
        ComposeCase{"plainTopLeftKey", 0, 0, 0, 0, 0, 0, -1, -1, 16, VrRect(0, 0, 64, 48)},
        ComposeCase{"partOfTheArea", 0, 0, 3, 2, 0, 0, -1, -2, 16, VrRect(9, 7, 14, 30)},
        ComposeCase{"wrapFlagWithoutScrollDoesNotWrap", 16, 12, 2, 1, 0, 0, -1, -2, 16, VrRect(0, 0, 64, 48)},
        ComposeCase{"wrapStraddlesTheCorner", 16, 12, 2, 1, 9, 7, 1, -2, 16, VrRect(0, 0, 64, 48)},
        ComposeCase{"wrapNegativeSource", 16, 12, 2, 1, -37, -29, 2, 30, 5, VrRect(0, 0, 64, 48)},
        ComposeCase{"wrapOnlyWidthPeriod", 16, 0, 0, 0, 3, 0, 1, -2, 16, VrRect(0, 0, 64, 48)},
        ComposeCase{"wrapPictureWiderThanPeriod", 8, 8, -3, -2, 5, 5, 3, -2, 16, VrRect(2, 3, 40, 41)},
        ComposeCase{"hiddenByLevelZero", 0, 0, 0, 0, 0, 0, -1, -2, 0, VrRect(0, 0, 64, 48)}),
    [](const auto& info) { return std::string(info.param.name); });

// A 16 x 16 layer wrapping both ways from source (10, 12). Viewport (6, 4) shows image (0, 0), so
// the draw must split at both seams into four pieces that meet without a gap.
TEST(VrLayerSurface, WrapStraddlingTheCornerDrawsFourSeamlessPieces)
{
    RecordingOwner owner;
    VrLayerSurface layer;
    layer.attach(&owner, 0, 0, 0, 0, 16, 16, 0, 0);
    layer.setup(16, 16, 0, 0, 16, 16, -2, 16, 0);
    vrtest::paintPattern(layer.image);
    layer.shown = 1;
    layer.scrolling = 1;
    layer.scrollFlags = VrLayerSurface::SCROLL_WRAP_X | VrLayerSurface::SCROLL_WRAP_Y;
    layer.sourceX = 10;
    layer.sourceY = 12;
    VrVSurface24 target(16, 16);
    vrtest::fill32(target, 0xFFFFFFFFu);
    ASSERT_EQ(layer.draw(target, VrRect(0, 0, 16, 16)), 1);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            ASSERT_EQ(pixel32(target, x, y),
                      vrtest::entry32(layer.image, layer.image.pixel((x + 10) % 16, (y + 12) % 16)));
        }
    }
}

TEST(VrLayerSurface, AttachSetRectAndSetup)
{
    RecordingOwner owner;
    VrLayerSurface layer;
    // A new layer has index -1 (not attached), key -2 and level 16.
    EXPECT_EQ(layer.index, -1);
    EXPECT_EQ(layer.key, -2);
    EXPECT_EQ(layer.blendLevel, 16);
    ASSERT_EQ(layer.attach(&owner, 2, 7, 10, 20, 30, 40, 1, 2), 1);
    // A second attach on an attached layer returns 0 and changes nothing: order stays 7.
    EXPECT_EQ(layer.attach(&owner, 5, 9, 0, 0, 1, 1, 0, 0), 0);
    EXPECT_EQ(layer.order, 7);
    EXPECT_EQ(layer.rect.right, 40);
    // Left 1 plus the kept width 30 gives right 31. Top 2 plus height 5 gives bottom 7. The source
    // point becomes (3, 4).
    layer.setRect(1, 2, 0, 5, 3, 4);  // width 0 keeps 30
    EXPECT_EQ(layer.rect.left, 1);
    EXPECT_EQ(layer.rect.right, 31);
    EXPECT_EQ(layer.rect.bottom, 7);
    EXPECT_EQ(layer.sourceY, 4);
    // The picture sits at (4, 5) with a 20 x 10 image, so pictureRect runs to (24, 15). Key -1
    // takes the top-left index.
    layer.setup(100, 50, 4, 5, 20, 10, -1, 12, 1);
    EXPECT_EQ(layer.key, 0);  // the cleared image's top-left index
    EXPECT_EQ(layer.pictureRect.right, 24);
    EXPECT_EQ(layer.pictureRect.bottom, 15);
    EXPECT_EQ(layer.image.width(), 20);
    EXPECT_EQ(layer.palette.count, 256);
    EXPECT_EQ(layer.ignoreHits, 1);
}

TEST(VrLayerSurface, InvalidateRectReachesTheViewportOnlyWhenVisible)
{
    RecordingOwner owner;
    VrLayerSurface layer;
    layer.attach(&owner, 1, 0, 100, 50, 40, 30, 10, 0);
    layer.setup(0, 0, 20, 5, 16, 16, -2, 16, 0);
    // While the layer is not shown, image changes send no notice.
    layer.image.onChanged(nullptr);  // not shown
    EXPECT_TRUE(owner.invalidated.empty());
    layer.shown = 1;
    VrRect changed(1, 1, 5, 5);
    layer.image.onChanged(&changed);
    ASSERT_EQ(owner.invalidated.size(), 1u);
    // image (1,1) -> layer (21,6) -> viewport (111,56)
    EXPECT_EQ(owner.invalidated[0].rect.left, 111);
    EXPECT_EQ(owner.invalidated[0].rect.top, 56);
    EXPECT_EQ(owner.invalidated[0].rect.right, 115);
    EXPECT_EQ(owner.invalidated[0].repaint, 1);
    // The picture spans layer x 20 to 36 and y 5 to 21. With source x 10 and the layer at (100,
    // 50), that is viewport x 110 to 126 and y 55 to 71.
    layer.image.onChanged(nullptr);  // the whole image, cut to the layer rectangle
    EXPECT_EQ(owner.invalidated[1].rect.right, 126);
    EXPECT_EQ(owner.invalidated[1].rect.bottom, 71);
    // At level 0 the layer is invisible, so changes send no further notice.
    layer.blendLevel = 0;
    layer.image.onChanged(nullptr);
    EXPECT_EQ(owner.invalidated.size(), 2u);
}

TEST(VrLayerSurface, DrawSurfaceTakesColoursWhenOpaque)
{
    VrLayerSurface layer;
    layer.setup(0, 0, 0, 0, 8, 8, -2, 16, 0);
    VrVSurface picture(4, 4);
    vrtest::paintPattern(picture);
    // Index 0 is the key passed in the next call, so this pixel is skipped.
    picture.pixelRow(1)[1] = 0;
    // The picture goes to layer image (2, 2). Its keyed pixel (1, 1) leaves image (3, 3) at the
    // cleared index 0, and the layer's colours are kept.
    layer.drawSurface(picture, 2, 2, 0, 0, 0, 0, 0);  // keyed: colours stay
    EXPECT_NE(vrtest::entry32(layer.image, 3), vrtest::entry32(picture, 3));
    EXPECT_EQ(layer.image.pixel(3, 3), 0);  // the cleared image shows through
    EXPECT_EQ(layer.image.pixel(5, 5), picture.pixel(3, 3));
    // With key -2 every pixel is copied, and the picture's colours replace the layer's, both in
    // the image and in the kept palette.
    layer.drawSurface(picture, 0, 0, 0, 0, 0, 0, -2);
    EXPECT_EQ(vrtest::entry32(layer.image, 3), vrtest::entry32(picture, 3));
    EXPECT_EQ(layer.palette.entries[3].rgbRed, 3);
}

struct ScrollCase {
    const char* name;
    int flags, stepX, stepY, frames;
    int startX, startY;
    int steps;  // frames run
    int x, y;   // source point after them
    int scrolling;
    int stepXAfter;
};

class Scroll : public ::testing::TestWithParam<ScrollCase> {};

// wrap 100 x 80, rectangle 40 x 30: x ranges 0..60, y 0..50.
TEST_P(Scroll, StepsTheSourcePoint)
{
    const ScrollCase c = GetParam();
    RecordingOwner owner;
    VrLayerSurface layer;
    layer.attach(&owner, 4, 0, 0, 0, 40, 30, c.startX, c.startY);
    layer.setup(100, 80, 0, 0, 100, 80, -2, 16, 0);
    // The arguments are (step x, step y, frames per step, flags).
    layer.setScroll(c.stepX, c.stepY, c.frames, c.flags);
    for (int i = 0; i < c.steps; ++i) {
        layer.scrollStep();
    }
    EXPECT_EQ(layer.sourceX, c.x) << c.name;
    EXPECT_EQ(layer.sourceY, c.y) << c.name;
    EXPECT_EQ(layer.scrolling, c.scrolling) << c.name;
    EXPECT_EQ(layer.scrollStepX, c.stepXAfter) << c.name;
}

// everyThirdFrame moves on frames 3 and 6 of 7: x 10 to 14 and y 10 to 12. wrapBelowZero goes 10 -
// 30 = -20 and wraps to 80. wrapBeyondThePeriod goes 90 + 30 = 120 and wraps to 20.
// leavingEndsAndStepsBack reaches y 60, past 50, so it steps back to 40 and stops.
INSTANTIATE_TEST_SUITE_P(
    Steps, Scroll,
    ::testing::Values(ScrollCase{"everyThirdFrame", 0, 2, 1, 3, 10, 10, 7, 14, 12, 1, 2},
                      ScrollCase{"bounceAtTheFarEdge", 4, 25, 0, 1, 10, 0, 3, 60, 0, 1, -25},
                      ScrollCase{"bounceAtZero", 4, -7, 0, 0, 10, 0, 2, 0, 0, 1, 7},
                      ScrollCase{"wrapBelowZero", 1, -30, 0, 1, 10, 0, 1, 80, 0, 1, -30},
                      ScrollCase{"wrapBeyondThePeriod", 1, 30, 0, 1, 90, 0, 1, 20, 0, 1, 30},
                      ScrollCase{"leavingEndsAndStepsBack", 0, 0, 20, 1, 0, 20, 3, 0, 40, 0, 0},
                      ScrollCase{"restartGoesBackToTheStart", 16, 30, 0, 1, 10, 5, 2, 10, 5, 1, 30},
                      // x bounced to 60 with its step turned; the end steps back by -25.
                      ScrollCase{"bounceXWhileYEnds", 4, 25, 30, 1, 50, 40, 1, 85, 40, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VrLayerSurface, ScrollQueuesTheRectangleOnlyWhenItMoves)
{
    RecordingOwner owner;
    VrLayerSurface layer;
    layer.attach(&owner, 4, 0, 3, 4, 40, 30, 0, 0);
    layer.setup(100, 80, 0, 0, 100, 80, -2, 16, 0);
    // The source point moves one pixel every second frame.
    layer.setScroll(1, 0, 2, 0);
    EXPECT_EQ(layer.scrollStep(), 0);
    EXPECT_TRUE(owner.dirty.empty());
    // Only a frame that moves queues the layer rectangle, here x 3 to 43 in the viewport.
    EXPECT_EQ(layer.scrollStep(), 1);
    ASSERT_EQ(owner.dirty.size(), 1u);
    EXPECT_EQ(owner.dirty[0].left, 3);
    EXPECT_EQ(owner.dirty[0].right, 43);
    // From x 1 a step of -5 would leave the range. Scrolling ends with x kept at 1 and nothing
    // queued.
    layer.setScroll(-5, 0, 1, 0);  // leaves the range: ends, nothing queued
    EXPECT_EQ(layer.scrollStep(), 0);
    EXPECT_EQ(owner.dirty.size(), 1u);
    EXPECT_EQ(layer.sourceX, 1);
}

// A scroll item that always reports the rectangle (2, 2, 6, 6) and returns 0 on its last frame.
// Its destructor counts deletions.
class CountdownItem : public VrLayerScrollItem {
public:
    CountdownItem(int frames, int* deleted) : left(frames), deleted(deleted) {}
    ~CountdownItem() override { ++*deleted; }
    int tickInto(VrRect& changed) override
    {
        changed.set(2, 2, 6, 6);
        return --left > 0 ? 1 : 0;
    }
    int left;
    int* deleted;
};

TEST(VrLayerSurface, FinishedScrollItemsAreReportedAndDeleted)
{
    RecordingOwner owner;
    VrLayerSurface layer;
    layer.attach(&owner, 9, 0, 100, 100, 50, 50, 0, 0);
    int deleted = 0;
    // One item finishes on its first step, while the other runs three steps.
    layer.scrollRects.add(new CountdownItem(1, &deleted), 1);
    layer.scrollRects.add(new CountdownItem(3, &deleted), 1);
    layer.animationsActive = 1;
    layer.scrollRectStep();
    // The finished item is reported under the layer's index 9 and deleted. Both items' rectangles
    // are queued, shifted by the layer's position, so 2 becomes 102.
    EXPECT_EQ(owner.ended, std::vector<int>{9});
    EXPECT_EQ(deleted, 1);
    ASSERT_EQ(owner.dirty.size(), 2u);  // the last step of a finished item counts too
    EXPECT_EQ(owner.dirty[0].left, 102);
    layer.scrollRectStep();
    layer.scrollRectStep();
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(layer.scrollRects.count, 0);
    // When the last item ends, the list is empty and animationsActive drops to 0.
    EXPECT_EQ(layer.animationsActive, 0);
}

TEST(VrLayerSurface, BrightnessRecoloursFromTheKeptPalette)
{
    RecordingOwner owner;
    VrLayerSurface layer;
    layer.attach(&owner, 2, 0, 0, 0, 10, 10, 0, 0);
    layer.setup(0, 0, 0, 0, 4, 4, -2, 16, 0);
    // Level 50 halves the colours, so entry 200's red goes from 200 to 100. The second argument 1
    // sends one invalidation.
    layer.setBrightness(50, 1);
    EXPECT_EQ(layer.brightness, 50);
    EXPECT_EQ(layer.image.colourTable()[200].rgbRed, 100);
    ASSERT_EQ(owner.invalidated.size(), 1u);
    // Values above 200 are clamped to 200, which turns every entry white.
    layer.setBrightness(300, 0);  // clamped: white
    EXPECT_EQ(layer.brightness, 200);
    EXPECT_EQ(layer.image.colourTable()[10].rgbGreen, 255);
    // Level 100 restores entry 200 to its red of 200, so the original colours are kept apart from
    // the image's table.
    layer.setBrightness(100, 0);  // back to the picture's own colours
    EXPECT_EQ(layer.image.colourTable()[200].rgbRed, 200);
    EXPECT_EQ(owner.invalidated.size(), 1u);
    layer.setBrightness(100, 1);  // same value: nothing
    EXPECT_EQ(owner.invalidated.size(), 1u);
}

TEST(VrLayerSurface, ResetOnlyForAnAttachedLayer)
{
    RecordingOwner owner;
    VrLayerSurface layer;
    layer.setup(0, 0, 0, 0, 30, 20, 5, 16, 0);
    // On a layer that is not attached, reset leaves the 30-wide image alone.
    layer.reset();  // free layer: nothing
    EXPECT_EQ(layer.image.width(), 30);
    layer.attach(&owner, 1, 0, 0, 0, 10, 10, 0, 0);
    // On an attached layer, reset shrinks the image to 16 wide, clears the key to -2 and drops the
    // viewport.
    layer.reset();
    EXPECT_EQ(layer.image.width(), 16);
    EXPECT_EQ(layer.key, -2);
    EXPECT_EQ(layer.viewport, nullptr);
}

}  // namespace
