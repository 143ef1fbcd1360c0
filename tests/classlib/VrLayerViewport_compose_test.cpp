// The layer viewport's composition takes short cuts (layers under one that
// covers a rectangle alone are skipped; still lower layers are composed once
// and reused): after every step of a scene of changes its surface must
// equal, pixel for pixel, every layer drawn bottom to top over each
// repainted rectangle, at its repaint, into a copy that went through the
// same steps.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "layer_viewport_support.h"

using vrtest::RecordingViewport;

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;

void paintImage(VrLayerSurface& layer, int seed)
{
    VrVSurface& image = layer.image;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.pixelRow(y)[x] = static_cast<BYTE>(x * 3 + y * 5 + seed);
        }
    }
    for (int i = 0; i < 256; ++i) {
        image.colourTable()[i] = RGBQUAD{static_cast<BYTE>(i + seed), static_cast<BYTE>(255 - i),
                                         static_cast<BYTE>(i * 7), static_cast<BYTE>(i ^ seed)};
    }
    layer.palette.copyFrom(image);
}

struct StackLayer {
    int index, x, y, w, h, key, level;
};

// The background leaves a strip on the right and at the bottom that no
// opaque layer covers, so blended layers there build on what the surface
// held; layer 2 covers a part alone; layer 4 is the one that changes, under
// a blended layer over everything.
const StackLayer kStack[] = {
    {0, 0, 0, 150, 111, -2, 16}, {1, 13, 5, 91, 57, 7, 8},   {2, 31, 17, 67, 43, -2, 16},
    {3, 3, 71, 101, 33, -1, 16}, {5, 0, 0, 160, 120, 3, 5}, {4, 45, 9, 115, 111, 200, 8},
    {6, 1, 1, 40, 40, -2, 0},
};

class ComposeScene : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const std::uint32_t v = static_cast<std::uint32_t>(x * 0x010203 + y * 0x0A0B0C) ^ 0x80C0E0F0u;
                std::memcpy(view.surface.pixelAt(x, y), &v, 4);
            }
        }
        reference.create(kWidth, kHeight);
        copySurface(view.surface, reference);
        for (const StackLayer& s : kStack) {
            view.setLayer(s.index, s.w, s.h, 0, 0, s.w, s.h, s.x, s.y, s.w, s.h, 0, 0, s.key, s.level, -1, 0);
            paintImage(view.layers[s.index], s.index * 41);
            view.showLayer(s.index, 255, -1);
        }
        // Each repainted rectangle into the reference as the layers are now.
        view.onRepaint = [this] {
            const VrRect& r = view.repaints.back().rect;
            view.drawOrder.forEach([&](VrLayerSurface* layer) {
                layer->draw(reference, r);
                return 1;
            });
        };
    }

    static void copySurface(const VrVSurface24& from, VrVSurface24& to)
    {
        for (int y = 0; y < kHeight; ++y) {
            std::memcpy(to.pixelAt(0, y), from.pixelAt(0, y), kWidth * 4);
        }
    }

    void expectSame(const std::string& step)
    {
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                ASSERT_EQ(vrtest::pixel32(view.surface, x, y), vrtest::pixel32(reference, x, y))
                    << step << " at " << x << "," << y;
            }
        }
    }

    // A new picture in a layer, announced by the image as animations do:
    // all of it, or the part of the changing layer that lies over the
    // background.
    void repaintLayer(int index, int seed, bool whole = false)
    {
        paintImage(view.layers[index], seed);
        VrRect part(0, 0, 60, 100);
        view.layers[index].image.onChanged(whole || index != 4 ? nullptr : &part);
    }

    // The changing layer changes at a few redraws running, which makes the
    // layers below it still.
    void settle(int seed)
    {
        for (int n = 0; n < 3; ++n) {
            repaintLayer(4, seed + n);
        }
    }

    RecordingViewport view{kWidth, kHeight};
    VrVSurface24 reference{16, 16};
};

TEST_F(ComposeScene, EveryStepEqualsTheLayersDrawnBottomToTop)
{
    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"whole", [&] { view.invalidate(VrRect(0, 0, kWidth, kHeight), 1); }},
        {"inside the opaque layer", [&] { view.invalidate(VrRect(33, 19, 90, 51), 1); }},
        {"inside the keyed layer", [&] { view.invalidate(VrRect(10, 80, 60, 100), 1); }},
        {"off the surface", [&] { view.invalidate(VrRect(-20, -20, 200, 10), 1); }},
        {"top changes", [&] { repaintLayer(4, 1, true); }},
        {"top changes again", [&] { repaintLayer(4, 2); }},
        {"top changes a third time", [&] { repaintLayer(4, 3); }},
        {"part of the top", [&] {
             paintImage(view.layers[4], 9);
             VrRect part(7, 3, 30, 60);
             view.layers[4].image.onChanged(&part);
         }},
        {"settle", [&] { settle(20); }},
        {"a still layer's level, then the top", [&] {
             view.layers[1].blendLevel = 12;
             repaintLayer(4, 7);
         }},
        {"settle", [&] { settle(30); }},
        {"a still layer's colours, then the top", [&] {
             for (int i = 0; i < 256; ++i) {
                 view.layers[0].image.colourTable()[i].rgbRed ^= 0xFF;
             }
             repaintLayer(4, 8);
         }},
        {"settle", [&] { settle(40); }},
        {"a still layer moved, then the top", [&] {
             view.layers[2].rect.offset(3, 1);
             repaintLayer(4, 9);
         }},
        {"settle", [&] { settle(50); }},
        {"a still layer's pixels, a plain invalidate elsewhere, then the top", [&] {
             view.layers[0].image.pixelRow(12)[103] ^= 0x55;
             view.invalidate(VrRect(0, 100, 10, 110), 1);
             repaintLayer(4, 10);
         }},
        {"settle", [&] { settle(60); }},
        {"a still layer hidden, then the top", [&] {
             view.layers[3].shown = 0;
             repaintLayer(4, 11);
         }},
        {"settle", [&] { settle(70); }},
        {"a still layer keyed anew, then the top", [&] {
             view.layers[1].key = 50;
             repaintLayer(4, 17);
         }},
        {"settle", [&] { settle(80); }},
        {"a still layer announces a change", [&] { repaintLayer(1, 4); }},
        {"a layer cleared", [&] { view.clearLayer(2, 1); }},
        {"top after the clearing", [&] { repaintLayer(4, 12); }},
        {"top again", [&] { repaintLayer(4, 13); }},
        {"a new layer between", [&] {
             view.setLayer(9, 50, 50, 0, 0, 50, 50, 20, 20, 50, 50, 0, 0, -2, 16, 3, 0);
             paintImage(view.layers[9], 77);
             view.showLayer(9, 255, -1);
             repaintLayer(4, 14);
         }},
        {"the top blended away", [&] {
             view.layers[4].blendLevel = 0;
             view.invalidate(VrRect(0, 0, kWidth, kHeight), 1);
         }},
        {"a suspended group", [&] {
             view.drawCount = -1;
             repaintLayer(4, 15);
             repaintLayer(1, 16);
             view.drawCount = 0;
             view.redraw(1);
         }},
    };
    for (const auto& [name, step] : steps) {
        step();
        expectSame(name);
        if (HasFatalFailure()) {
            return;
        }
    }
}

// A layer moved by the scene side names itself: the still layers below it
// keep their copy, so a pixel written into one of them without a notice
// stays unseen through the moves (everything else equals the layers drawn
// bottom to top), until an invalidation from outside drops the copy.
TEST_F(ComposeScene, MovingTheChangingLayerKeepsTheStillLayersBelowIt)
{
    // The changing layer made smaller, so that where it moves the opaque
    // background covers alone, and the copy stands in there.
    view.layers[4].rect = VrRect(45, 9, 140, 100);
    view.invalidate(VrRect(0, 0, kWidth, kHeight), 1);
    settle(80);
    expectSame("settled");
    // Under the blended layers 4 and 5 only, inside every moved area below.
    constexpr int kX = 120;
    constexpr int kY = 80;
    view.layers[0].image.pixelRow(kY)[kX] ^= 0x55;
    const std::vector<std::pair<std::string, std::function<void()>>> moves = {
        {"moved right", [&] { view.moveLayer(4, 2, 0); }},
        {"moved up and left", [&] { view.moveLayer(4, -3, -1); }},
        {"placed", [&] { view.placeLayer(4, 44, 10); }},
        {"placed back", [&] { view.placeLayer(4, 45, 9); }},
    };
    for (const auto& [name, move] : moves) {
        move();
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                if (x == kX && y == kY) {
                    EXPECT_NE(vrtest::pixel32(view.surface, x, y), vrtest::pixel32(reference, x, y))
                        << name << ": the still layers were composed again";
                } else {
                    ASSERT_EQ(vrtest::pixel32(view.surface, x, y), vrtest::pixel32(reference, x, y))
                        << name << " at " << x << "," << y;
                }
            }
        }
    }
    view.invalidate(VrRect(0, 0, kWidth, kHeight), 1);
    expectSame("invalidated from outside");
}

}  // namespace
