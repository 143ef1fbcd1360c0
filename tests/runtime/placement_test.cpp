// Placement codes of layer loads, as a table over a 640 x 480 window whose
// layer n lies at (10n, 5n) and is 100 + n wide and 50 + n high.
#include <gtest/gtest.h>

#include "vr/VrPlacement.h"

namespace {

struct Layers {
    Layers()
    {
        for (int n = 0; n < 48; ++n) {
            rects[n].set(10 * n, 5 * n, 10 * n + 100 + n, 5 * n + 50 + n);
        }
    }
    VrRect rects[48];
};

TEST(Placement, XCodes)
{
    const Layers l;
    const int w = 200;
    struct Case {
        int code, x;
    };
    const Case cases[] = {
        {1234559, 1234559},                        // below the codes: a plain coordinate
        {1234560, 1234560},                        // a y code only
        {1234600, l.rects[0].right - w},           // right edge on layer 0's
        {1234603, l.rects[3].right - w},
        {1234645, l.rects[45].right - w},          // layer 45, not "just right of layer 5"
        {1234647, l.rects[47].right - w},
        {1234648, 640 - w},                        // right edge on the window's
        {1234649, l.rects[9].right},               // just right of layer 9
        {1234687, l.rects[47].right},
        {1234688, 640},                            // just right of the window
        {1234689, l.rects[9].left - w},            // just left of layer 9
        {1234727, l.rects[47].left - w},
        {1234728, -w},                             // just left of the window
        {1234729, 1234729},
        {-5, -5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vr::placement::resolveX(c.code, w, l.rects, 640), c.x) << c.code;
    }
}

TEST(Placement, YCodes)
{
    const Layers l;
    const int h = 100;
    struct Case {
        int code, y;
    };
    const Case cases[] = {
        {1234559, 1234559},
        {1234560, l.rects[0].bottom - h},
        {1234575, l.rects[15].bottom - h},
        {1234576, 1234576},  // layers above 15 have no y code
        {1234608, 480 - h},
        {1234600, 1234600},  // an x code only
        {7, 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vr::placement::resolveY(c.code, h, l.rects, 480), c.y) << c.code;
    }
}

TEST(Placement, BottomRightOfTheWindow)
{
    const Layers l;
    EXPECT_EQ(vr::placement::resolveX(1234648, 200, l.rects, 640), 440);
    EXPECT_EQ(vr::placement::resolveY(1234608, 100, l.rects, 480), 380);
}

}  // namespace
