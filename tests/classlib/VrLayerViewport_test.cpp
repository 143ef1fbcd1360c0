// The layer viewport's layer stack: draw order by order value, operations
// on a bad index or a free layer, clearing, suspended drawing, and a
// headless screenshot of a composed stack against a per-pixel reference.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "layer_viewport_support.h"
#include "platform/backend.h"
#include "platform/vclock.h"

using vrtest::RecordingViewport;
using vrtest::sameRect;

namespace {

// Layer indexes in draw order, the first drawn first, taken by walking drawOrder to its end.
std::vector<int> orderOf(VrLayerViewport& view)
{
    std::vector<int> indexes;
    view.drawOrder.forEach([&](VrLayerSurface* layer) {
        indexes.push_back(layer->index);
        return 1;
    });
    return indexes;
}

// A shown layer at (x, y) of w x h, every pixel `value`.
void putLayer(VrLayerViewport& view, int index, int order, int x, int y, int w, int h, int value)
{
    // The layer's image and its place share w x h at (x, y); key -2 is opaque and level 16 full,
    // as in the screenshot reference below, where level 16 gives the new colour unchanged.
    view.setLayer(index, w, h, 0, 0, w, h, x, y, w, h, 0, 0, -2, 16, order, 0);
    vrtest::fillLayer(view.layers[index], value);
    view.showLayer(index, 255, -1);
}

TEST(VrLayerViewport, ConstructedEmptyAndKind14)
{
    RecordingViewport view;
    // The viewport's kind number and its defaults before any layer is set.
    EXPECT_EQ(view.kind(), 14);
    EXPECT_EQ(view.frameInterval, 50);
    EXPECT_EQ(view.idleSlice, 500);
    EXPECT_EQ(view.hoverControl, -3);
    EXPECT_EQ(view.drawCount, 0);
    EXPECT_EQ(view.pendingPicture, nullptr);
    EXPECT_EQ(view.surface.width(), 160);
    // 48 layer slots, so index 48 is already out of range in the bad index test.
    EXPECT_EQ(view.usedLayers.size, 48u);
    EXPECT_EQ(view.drawOrder.count, 0);
}

TEST(VrLayerViewport, DrawOrderFollowsOrderValuesThenAttachment)
{
    RecordingViewport view;
    // An order value of -1 takes the layer's index as its order, here 5.
    putLayer(view, 5, -1, 0, 0, 10, 10, 1);  // order 5 (its index)
    putLayer(view, 2, 7, 0, 0, 10, 10, 2);
    putLayer(view, 9, 5, 0, 0, 10, 10, 3);   // equal to layer 5: behind it, drawn later
    putLayer(view, 1, -1, 0, 0, 10, 10, 4);  // order 1: first
    // Orders are 1, 5, 5 and 7; of the two 5s, layer 5 was attached first and is drawn first.
    EXPECT_EQ(orderOf(view), (std::vector<int>{1, 5, 9, 2}));
    // Set up again, layer 5 goes above every other layer of value 5.
    putLayer(view, 5, -1, 0, 0, 10, 10, 1);
    EXPECT_EQ(orderOf(view), (std::vector<int>{1, 9, 5, 2}));
    // The topmost is what the surface shows.
    view.invalidate(VrRect(0, 0, 10, 10), 0);
    EXPECT_EQ(vrtest::pixel32(view.surface, 3, 3), vrtest::entry32(view.layers[2].image, 2));
    view.clearLayer(2, 0);
    view.invalidate(VrRect(0, 0, 10, 10), 0);
    // With layer 2 cleared, layer 5 is the last of the layers at (3, 3) and shows its colour for
    // value 1.
    EXPECT_EQ(vrtest::pixel32(view.surface, 3, 3), vrtest::entry32(view.layers[5].image, 1));
}

TEST(VrLayerViewport, SetLayerLeavesTheLayerHidden)
{
    RecordingViewport view;
    // A known surface colour shows whether the hidden layer drew anything.
    vrtest::fill32(view.surface, 0x11);
    view.setLayer(3, 20, 20, 0, 0, 20, 20, 0, 0, 20, 20, 0, 0, -2, 16, -1, 0);
    EXPECT_TRUE(view.repaints.empty());
    EXPECT_EQ(view.layers[3].shown, 0);
    EXPECT_EQ(view.layerUsed(3), 1);
    view.invalidate(VrRect(0, 0, 20, 20), 1);
    EXPECT_EQ(vrtest::pixel32(view.surface, 1, 1), 0x11u);
}

TEST(VrLayerViewport, BadIndexOrFreeLayerChangesNothing)
{
    // The virtual clock lets the test check below that no paced effect spent time.
    platform::VirtualClockScope clock(1000);
    RecordingViewport view;
    putLayer(view, 0, -1, 0, 0, 40, 40, 9);
    view.repaints.clear();
    const DWORD start = GetTickCount();
    // -1 and 48 lie just outside the 48 slots, 1000 far outside; each call must be a no-op.
    for (int bad : {-1, 48, 1000}) {
        view.setLayer(bad, 20, 20, 0, 0, 20, 20, 0, 0, 20, 20, 0, 0, -2, 16, -1, 0);
        view.clearLayer(bad, 1);
        view.showLayer(bad, 17, 0);
        view.runEffect(bad, 17);
        view.invalidateLayer(bad, 1);
        view.setLayerScroll(bad, 1, 1, 1, 0);
        view.fadeLayerBrightness(bad, 0, 4, 10);
        EXPECT_EQ(view.layerUsed(bad), 0);
    }
    // Layer 7 is free: showing, effects, scrolls and fades ignore it.
    view.showLayer(7, 17, 0);
    view.runEffect(7, 9);
    view.clearLayer(7, 1);
    view.setLayerScroll(7, 1, 1, 1, 0);
    view.fadeLayerBrightness(7, 0, 4, 10);
    // Among the layer arguments, 7 is free, -1 names none and 48 is out of range.
    view.effectOverLayers(17, 7, -1, 48, 7);
    EXPECT_EQ(view.layers[7].shown, 0);
    EXPECT_EQ(view.layers[7].scrolling, 0);
    EXPECT_EQ(view.layers[7].brightness, 100);
    EXPECT_TRUE(view.repaints.empty());
    // An unchanged tick count shows that no effect waited between steps.
    EXPECT_EQ(GetTickCount(), start);
    EXPECT_EQ(orderOf(view), std::vector<int>{0});
}

TEST(VrLayerViewport, ClearLayerLeavesTheLastPixelsAndFreesTheLayer)
{
    RecordingViewport view;
    putLayer(view, 4, -1, 10, 10, 20, 20, 77);
    view.invalidate(VrRect(0, 0, 160, 120), 0);
    const std::uint32_t shown = vrtest::pixel32(view.surface, 15, 15);
    view.repaints.clear();
    // The repaint covers the layer's former rectangle (10, 10)-(30, 30), but the surface is not
    // composed again, so it keeps the layer's last pixels.
    view.clearLayer(4, 1);
    ASSERT_EQ(view.repaints.size(), 1u);
    EXPECT_TRUE(sameRect(view.repaints[0].rect, VrRect(10, 10, 30, 30)));
    EXPECT_EQ(vrtest::pixel32(view.surface, 15, 15), shown);
    EXPECT_EQ(view.layerUsed(4), 0);
    EXPECT_EQ(view.layers[4].viewport, nullptr);
    EXPECT_EQ(view.drawOrder.count, 0);
}

TEST(VrLayerViewport, SuspendedDrawingKeepsRectanglesUntilTheCountIsBack)
{
    RecordingViewport view;
    putLayer(view, 0, -1, 0, 0, 40, 40, 3);
    vrtest::fill32(view.surface, 0);
    view.repaints.clear();
    // A negative draw count suspends drawing; invalidated rectangles are only gathered in
    // dirtyRegion.
    view.drawCount = -1;
    view.invalidate(VrRect(0, 0, 10, 10), 1);
    view.invalidate(VrRect(5, 5, 20, 20), 1);
    view.invalidate(VrRect(30, 30, 35, 35), 1);
    EXPECT_TRUE(view.repaints.empty());
    EXPECT_EQ(vrtest::pixel32(view.surface, 1, 1), 0u);
    view.drawCount = 0;
    view.redraw(1);
    // (0, 0, 10, 10) and (5, 5, 20, 20) overlap and merge into (0, 0, 20, 20); (30, 30, 35, 35)
    // stays apart.
    ASSERT_EQ(view.repaints.size(), 2u);  // merged into two rectangles
    EXPECT_TRUE(sameRect(view.repaints[0].rect, VrRect(0, 0, 20, 20)));
    EXPECT_TRUE(sameRect(view.repaints[1].rect, VrRect(30, 30, 35, 35)));
    EXPECT_NE(vrtest::pixel32(view.surface, 1, 1), 0u);
    // (25, 25) lies between the two merged rectangles, so it is never composed and keeps the 0
    // filled above.
    EXPECT_EQ(vrtest::pixel32(view.surface, 25, 25), 0u) << "only the dirty rectangles are composed";
    EXPECT_TRUE(view.dirtyRegion.empty());
}

TEST(VrLayerViewport, ShowLayerTakesTheLevelOnlyTheFirstTime)
{
    RecordingViewport view;
    view.setLayer(0, 20, 20, 0, 0, 20, 20, 0, 0, 20, 20, 0, 0, -2, 16, -1, 0);
    view.showLayer(0, 255, 6);
    EXPECT_EQ(view.layers[0].blendLevel, 6);
    // The second show keeps the level 6 from the first.
    view.showLayer(0, 255, 12);
    EXPECT_EQ(view.layers[0].blendLevel, 6);
    EXPECT_TRUE(view.repaints.empty()) << "255 shows nothing";
}

TEST(VrLayerViewport, EffectOverLayersRepaintsTheirUnionOnce)
{
    RecordingViewport view;
    putLayer(view, 11, -1, 0, 0, 10, 10, 1);
    putLayer(view, 12, -1, 30, 5, 10, 10, 2);
    view.setLayer(13, 10, 10, 0, 0, 10, 10, 50, 50, 10, 10, 0, 0, -2, 16, -1, 0);
    view.repaints.clear();
    // The union of layer 11 at (0, 0)-(10, 10) and layer 12 at (30, 5)-(40, 15) is (0, 0)-(40,
    // 15), repainted once.
    view.effectOverLayers(1, 11, 12, 40, -1);  // 40 is free, -1 nothing
    ASSERT_EQ(view.repaints.size(), 1u);
    EXPECT_TRUE(sameRect(view.repaints[0].rect, VrRect(0, 0, 40, 15)));
}

// ---- a screenshot against the per-pixel definition --------------------------------------

struct StackLayer {
    // One layer of the reference stack: slot, order value, place and size, key, blend level out of
    // 16, and the seed of its pixel pattern.
    int index, order, x, y, w, h, key, level, seed;
};

// Image pixel (x, y) = (x * 3 + y * 5 + seed) & 0xFF, colour i = (i, 255 - i, i * 7).
void paint(VrLayerSurface& layer, int seed)
{
    VrVSurface& image = layer.image;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The pattern wraps at 256, so every byte value, and with it every key tried, turns up
            // in the image.
            image.pixelRow(y)[x] = static_cast<BYTE>((x * 3 + y * 5 + seed) & 0xFF);
        }
    }
    for (int i = 0; i < 256; ++i) {
        image.setEntry(i, i, 255 - i, (i * 7) & 0xFF);
    }
}

TEST(VrLayerViewport, ScreenshotEqualsThePerPixelComposition)
{
    // Orders 0, 20, 10, 10 and 5; layers 3 and 4 share order 10 and are set up in that order.
    const std::vector<StackLayer> stack = {
        {0, 0, 0, 0, 160, 120, -2, 16, 0},     // the full-size background
        {6, 20, 20, 10, 90, 70, 40, 8, 17},    // keyed and half blended, drawn last
        {3, 10, 60, 40, 80, 60, -1, 16, 99},   // key: its top-left pixel
        {4, 10, 10, 60, 50, 50, -2, 3, 250},   // equal order: above layer 3
        {7, 5, 100, 0, 60, 30, 12, 12, 5},
    };
    vrtest::ParentWindow parent;
    RecordingViewport view(160, 120, parent.handle);
    view.passOnRepaints = true;
    ASSERT_TRUE(view.create());
    for (const StackLayer& s : stack) {
        view.setLayer(s.index, s.w, s.h, 0, 0, s.w, s.h, s.x, s.y, s.w, s.h, 0, 0, s.key, s.level, s.order, 0);
        paint(view.layers[s.index], s.seed);
        if (s.key == -1) {
            // The -1 key is set after painting; as the row comment says, it means the top-left
            // pixel, which is seed & 0xFF, 99 here.
            view.layers[s.index].key = -1;
        }
        view.showLayer(s.index, 255, -1);
    }
    // Composes the whole surface and passes the repaint on to the window before the capture.
    view.invalidate(VrRect(0, 0, 160, 120), 1);
    const platform::Frame frame = platform::captureWindow(view.handle, true);
    ASSERT_EQ(frame.width, 160);
    ASSERT_EQ(frame.height, 120);

    std::vector<StackLayer> byOrder = stack;
    // A stable sort keeps layer 3 before layer 4 at order 10, matching the viewport's attachment
    // rule.
    std::stable_sort(byOrder.begin(), byOrder.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 160; ++x) {
            std::uint32_t rgb = 0;
            for (const StackLayer& s : byOrder) {
                if (x < s.x || x >= s.x + s.w || y < s.y || y >= s.y + s.h) {
                    continue;
                }
                // The same value paint() stored at the layer's pixel (x - s.x, y - s.y).
                const int v = ((x - s.x) * 3 + (y - s.y) * 5 + s.seed) & 0xFF;
                const int key = s.key == -1 ? (s.seed & 0xFF) : s.key;
                // A pixel equal to the key is not drawn, so the layers below show through.
                if (v == key) {
                    continue;
                }
                const std::uint32_t colour = (v << 16) | ((255 - v) << 8) | ((v * 7) & 0xFF);
                std::uint32_t out = 0;
                for (int b = 0; b < 24; b += 8) {
                    const std::uint32_t o = (rgb >> b) & 0xFF;
                    const std::uint32_t n = (colour >> b) & 0xFF;
                    // Each channel mixes old and new by level / 16; at level 8, old 0x40 and new
                    // 0x80 give (0x40 * 8 + 0x80 * 8) >> 4 = 0x60.
                    out |= ((o * (16 - s.level) + n * s.level) >> 4) << b;
                }
                rgb = out;
            }
            // Only the colour's low 24 bits are compared; the top byte of the captured pixel is
            // masked off.
            ASSERT_EQ(frame.pixels[y * 160 + x] & 0xFFFFFF, rgb) << "at " << x << "," << y;
        }
    }
}

}  // namespace
