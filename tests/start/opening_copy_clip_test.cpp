// The demo's copies that reach past a surface's edge (the slide's widths
// beyond 640, zoom A's negative source x) copy only what lies inside both
// surfaces and touch nothing else.
#include <gtest/gtest.h>

#include "vr/VrVSurface.h"

namespace {

// A 640 x 480 picture whose pixel in column x is x / 4 + 1 (never 0).
void columns(VrVSurface& s)
{
    for (int y = 0; y < s.height(); ++y) {
        for (int x = 0; x < s.width(); ++x) {
            s.pixelRow(y)[x] = static_cast<BYTE>(x / 4 + 1);
        }
    }
}

TEST(OpeningCopies, SlideStepWiderThanTheScreenIsClipped)
{
    VrVSurface picture(640, 480);
    columns(picture);
    VrVSurface layer(640, 480);
    layer.fill(0, nullptr);
    // A slide step of v = 700: (640 - v, 0), source (0, 0), v x 480, key 0.
    picture.drawTo(layer, 640 - 700, 0, 0, 0, 700, 480, 0);
    EXPECT_EQ(layer.pixel(0, 0), picture.pixel(60, 0));
    EXPECT_EQ(layer.pixel(579, 479), picture.pixel(639, 479));
    EXPECT_EQ(layer.pixel(580, 0), 0);
    // v = 2100: nothing of the picture is left on the screen.
    layer.fill(0, nullptr);
    picture.drawTo(layer, 640 - 2100, 0, 0, 0, 2100, 480, 0);
    EXPECT_EQ(layer.pixel(639, 0), 0);
}

TEST(OpeningCopies, ZoomStepWithANegativeSourceIsClipped)
{
    VrVSurface picture(640, 480);
    columns(picture);
    VrVSurface layer(640, 480);
    layer.fill(0, nullptr);
    // Zoom A's last step: (0, 480 - h), source (1920 - w, 0), w x h with w 2002, h 822.
    picture.drawTo(layer, 0, 480 - 822, 1920 - 2002, 0, 2002, 822, 0);
    // The source's column 0 lands at x 82 and its row 342 at y 0; below the
    // source's last row (y 137) nothing is copied.
    EXPECT_EQ(layer.pixel(81, 0), 0);
    EXPECT_EQ(layer.pixel(82, 0), picture.pixel(0, 342));
    EXPECT_EQ(layer.pixel(639, 137), picture.pixel(557, 479));
    EXPECT_EQ(layer.pixel(100, 138), 0);
}

}  // namespace
