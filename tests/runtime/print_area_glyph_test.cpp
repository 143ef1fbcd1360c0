// Print-area output through the real font: glyph mode writes the 16 levels
// of each glyph as palette indexes from colourBase, inside the area only.
#include <gtest/gtest.h>

#include "platform/msgbox.h"
#include "vr/VrPrintArea.h"

namespace {

TEST(PrintAreaGlyphs, RendersKanaKanjiAndLatinInsideTheAreaOnly)
{
    platform::headless::clearMessageBoxes();
    constexpr int kFill = 7;
    VrVSurface surface(96, 48);
    surface.fill(kFill, nullptr);
    VrPrintArea area;
    area.surface = &surface;
    area.area.set(8, 8, 88, 32);
    area.glyphMode = 1;
    area.colourBase = 240;
    area.textColour = RGB(200, 100, 50);
    area.home();
    area.print("あア漢A", nullptr, nullptr, nullptr, 0);

    EXPECT_TRUE(platform::headless::messageBoxes().empty());
    int inked = 0;
    int inkedPerGlyph[4] = {0, 0, 0, 0};
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            const int p = surface.pixel(x, y);
            const bool inside = x >= 8 && x < 88 && y >= 8 && y < 32;
            if (!inside) {
                ASSERT_EQ(p, kFill) << x << "," << y;
                continue;
            }
            if (p != kFill) {
                ASSERT_GE(p, 240) << x << "," << y;
                ++inked;
                const int cell = (x - 8) / 16;
                if (cell < 4) {
                    ++inkedPerGlyph[cell];
                }
            }
        }
    }
    EXPECT_GT(inked, 100);
    for (int i = 0; i < 4; ++i) {
        EXPECT_GT(inkedPerGlyph[i], 5) << "glyph " << i;
    }
    // The pen moved past the three full-width and one half-width glyphs.
    EXPECT_EQ(area.position.x, 8 + 16 * 3 + 8);
    // The 16 glyph levels all take the text colour.
    for (int i = 240; i < 256; ++i) {
        EXPECT_EQ(surface.colourTable()[i].rgbRed, 200);
        EXPECT_EQ(surface.colourTable()[i].rgbBlue, 50);
    }
}

}  // namespace
