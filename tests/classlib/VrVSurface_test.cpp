// The 8-bit surface: drawing with each colour key, blending onto 32 bits,
// zoom, tiles, fills, fades, grey conversion and the colour tables.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "surface_support.h"
#include "vr/VrDib.h"
#include "vr/VrPalette.h"
#include "vr/VrVSurface.h"
#include "vr/VrVSurface24.h"

using vrtest::entry32;
using vrtest::paintPattern;
using vrtest::pixel32;

namespace {

// key is passed to drawTo; skipped is what the result is checked against.
struct KeyCase {
    const char* name;
    int key;
    int skipped;  // the source value that must not be drawn, -1 for none
};

class DrawKey : public ::testing::TestWithParam<KeyCase> {};

// Key -2 draws every pixel, -1 skips the top-left pixel's value, and 0 to 255 skip that index. The
// extra 5 at (4, 3) and 77 at (2, 2) give the top-left and index-77 keys pixels to skip.
TEST_P(DrawKey, SkipsExactlyTheKeyedIndex)
{
    const KeyCase c = GetParam();
    VrVSurface source(8, 6);
    paintPattern(source, 5);  // top-left pixel holds 5
    source.pixelRow(3)[4] = 5;
    source.pixelRow(2)[2] = 77;
    VrVSurface target(10, 10);
    target.fill(200, nullptr);
    // The 8 x 6 source fits wholly inside the target at (1, 2), so every source pixel is checked.
    ASSERT_EQ(source.drawTo(target, 1, 2, 0, 0, 8, 6, c.key), 1);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 8; ++x) {
            const BYTE v = source.pixel(x, y);
            const BYTE expected = (c.skipped >= 0 && v == c.skipped) ? 200 : v;
            ASSERT_EQ(target.pixel(x + 1, y + 2), expected) << c.name << " at " << x << "," << y;
        }
    }
    // Corners outside the drawn block keep the 200 fill.
    EXPECT_EQ(target.pixel(0, 0), 200);
    EXPECT_EQ(target.pixel(9, 9), 200);
}

INSTANTIATE_TEST_SUITE_P(Keys, DrawKey,
                         ::testing::Values(KeyCase{"opaque", -2, -1}, KeyCase{"topLeft", -1, 5},
                                           KeyCase{"index0", 0, 0}, KeyCase{"index77", 77, 77},
                                           KeyCase{"index255", 255, 255}),
                         [](const auto& info) { return std::string(info.param.name); });

// Destination x -3 cuts three columns from the source's left as well: source column 3 lands at
// target 0, only 7 columns are drawn, and column 7 keeps its 0.
TEST(VrVSurfaceDraw, NegativeDestinationMovesBothOrigins)
{
    VrVSurface source(10, 4);
    paintPattern(source);
    VrVSurface target(20, 4);
    target.fill(0, nullptr);
    ASSERT_EQ(source.drawTo(target, -3, 0, 0, 0, 10, 4, -2), 1);
    for (int x = 0; x < 7; ++x) {
        EXPECT_EQ(target.pixel(x, 1), source.pixel(x + 3, 1));
    }
    EXPECT_EQ(target.pixel(7, 1), 0);
}

TEST(VrVSurfaceDraw, BlocksOutsideEitherSurfaceDrawNothing)
{
    VrVSurface source(10, 10);
    VrVSurface target(10, 10);
    target.fill(9, nullptr);
    // Each of these is empty after clipping: destination past the right edge, source past the
    // right edge, zero width, and a block from -20 that ends at -5.
    EXPECT_EQ(source.drawTo(target, 10, 0, 0, 0, 5, 5, -2), 0);
    EXPECT_EQ(source.drawTo(target, 0, 0, 10, 0, 5, 5, -2), 0);
    EXPECT_EQ(source.drawTo(target, 0, 0, 0, 0, 0, 5, -2), 0);
    EXPECT_EQ(source.drawTo(target, -20, 0, 0, 0, 15, 5, -2), 0);
    // A huge size is cut to both surfaces, not wrapped.
    EXPECT_EQ(source.drawTo(target, 5, 5, 0, 0, 0x7FFFFFFF, 0x7FFFFFFF, -2), 1);
    // The block at (5, 5) leaves (4, 4) with its 9, while (9, 9) takes the 0 of the unpainted
    // source.
    EXPECT_EQ(target.pixel(4, 4), 9);
    EXPECT_EQ(target.pixel(9, 9), 0);
}

// A 0 x 0 surface has no pixels: drawing from or into it returns 0, and filling it touches
// nothing.
TEST(VrVSurfaceDraw, SurfaceWithoutPixelsDrawsNothing)
{
    VrVSurface broken(0, 0);  // no DIB section can be made
    VrVSurface target(4, 4);
    target.fill(1, nullptr);
    EXPECT_FALSE(broken.hasPixels());
    EXPECT_EQ(broken.drawTo(target, 0, 0, 0, 0, 4, 4, -2), 0);
    EXPECT_EQ(target.drawTo(broken, 0, 0, 0, 0, 4, 4, -2), 0);
    broken.fill(3, nullptr);
    EXPECT_EQ(target.pixel(0, 0), 1);
}

struct BlendCase {
    int level;
    int key;
};

class Blend : public ::testing::TestWithParam<BlendCase> {};

// Each byte of the 32-bit pixel becomes (old * (16 - level) + new * level) >> 4 with level clamped
// to 0..16, and level 0 draws nothing and returns 0. The keyed form skips the key index, -1
// meaning the top-left value.
TEST_P(Blend, EachByteMixesByLevel)
{
    const BlendCase c = GetParam();
    VrVSurface source(4, 3);
    paintPattern(source, 40);
    // Entry 41 gets a nonzero fourth byte, so the fourth byte's mix is checked with a real value.
    source.colourTable()[41].rgbReserved = 0x80;
    VrVSurface24 target(6, 5);
    const std::uint32_t below = 0x40C01080u;
    vrtest::fill32(target, below);
    const int drawn = c.key == -2 ? source.drawTo32(target, 1, 1, 0, 0, 4, 3, c.level)
                                  : source.drawTo32Keyed(target, 1, 1, 0, 0, 4, 3, c.level, c.key);
    EXPECT_EQ(drawn, c.level > 0 ? 1 : 0);
    const int level = std::min(std::max(c.level, 0), 16);
    const int skip = c.key == -1 ? source.pixel(0, 0) : c.key;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            const BYTE v = source.pixel(x, y);
            std::uint32_t expected = below;
            if (level > 0 && !(skip >= 0 && v == skip)) {
                const std::uint32_t e = entry32(source, v);
                expected = 0;
                for (int b = 0; b < 32; b += 8) {
                    const std::uint32_t o = (below >> b) & 0xFF;
                    const std::uint32_t n = (e >> b) & 0xFF;
                    // For example, old 0x80 and new 0x00 at level 8 give (128 * 8 + 0) >> 4 = 64.
                    expected |= (((o * (16 - level) + n * level) >> 4) & 0xFF) << b;
                }
            }
            ASSERT_EQ(pixel32(target, x + 1, y + 1), expected) << "level " << c.level << " key " << c.key;
        }
    }
    // A pixel outside the drawn 4 x 3 block keeps its fill.
    EXPECT_EQ(pixel32(target, 0, 0), below);
}

// Levels 0, 8, 16 and an over-range 20 without a key, then the top-left key, key 45 and key 41,
// the entry with a nonzero fourth byte.
INSTANTIATE_TEST_SUITE_P(Levels, Blend,
                         ::testing::Values(BlendCase{0, -2}, BlendCase{8, -2}, BlendCase{16, -2}, BlendCase{20, -2},
                                           BlendCase{8, -1}, BlendCase{16, -1}, BlendCase{16, 45},
                                           BlendCase{3, 41}));

TEST(VrVSurfaceBlend, HalfLevelIsTheMeanOfOldAndNew)
{
    VrVSurface source(1, 1);
    source.fill(7, nullptr);
    // The expected value below shows the arguments are red, green and blue.
    source.setEntry(7, 200, 100, 51);
    VrVSurface24 target(1, 1);
    vrtest::fill32(target, 0x00103050u);
    source.drawTo32(target, 0, 0, 0, 0, 1, 1, 8);
    // blue (0x50 + 51) >> 1, green (0x30 + 100) >> 1, red (0x10 + 200) >> 1
    EXPECT_EQ(pixel32(target, 0, 0), ((0x10u + 200) >> 1) << 16 | ((0x30u + 100) >> 1) << 8 | ((0x50u + 51) >> 1));
}

// Factors 2, 2 repeat each source pixel in a 2 x 2 block.
TEST(VrVSurfaceZoom, EnlargesAndShrinks)
{
    VrVSurface source(4, 4);
    paintPattern(source);
    VrVSurface big(9, 8);
    big.fill(0, nullptr);
    ASSERT_EQ(source.zoomTo(big, 0, 0, 0, 0, 4, 4, 2, 2), 1);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            ASSERT_EQ(big.pixel(x, y), source.pixel(x / 2, y / 2));
        }
    }
    VrVSurface small(4, 4);
    small.fill(0, nullptr);
    // Factors -2, -2 shrink by taking every second pixel: the 4 x 4 source becomes 2 x 2 at (1,
    // 1), so (3, 3) keeps its 0.
    ASSERT_EQ(source.zoomTo(small, 1, 1, 0, 0, 4, 4, -2, -2), 1);
    EXPECT_EQ(small.pixel(1, 1), source.pixel(0, 0));
    EXPECT_EQ(small.pixel(2, 1), source.pixel(2, 0));
    EXPECT_EQ(small.pixel(2, 2), source.pixel(2, 2));
    EXPECT_EQ(small.pixel(3, 3), 0);
}

TEST(VrVSurfaceZoom, CutEnlargementLeavesTheRemainderUndrawn)
{
    VrVSurface source(4, 1);
    paintPattern(source);
    VrVSurface target(5, 3);
    target.fill(99, nullptr);  // rows of 8 bytes: from x 1 two whole triples fit
    ASSERT_EQ(source.zoomTo(target, 1, 0, 0, 0, 4, 1, 3, 1), 1);
    EXPECT_EQ(target.pixel(1, 0), source.pixel(0, 0));
    EXPECT_EQ(target.pixel(4, 0), source.pixel(1, 0));
    // The fill covered only the 5 visible bytes of each row, so padding byte 7 stays 0, while the
    // second triple fills bytes 4 to 6.
    EXPECT_EQ(target.pixelRow(0)[6], source.pixel(1, 0));
    EXPECT_EQ(target.pixelRow(0)[7], 0);  // the third triple would not fit whole
}

TEST(VrVSurfaceZoom, SourceOutsideTheSurfaceIsClippedNotRead)
{
    VrVSurface source(4, 4);
    paintPattern(source);
    VrVSurface target(16, 16);
    target.fill(99, nullptr);
    // Three of the four source columns lie outside (x 2..5 of a 4-wide source).
    source.zoomTo(target, 0, 0, 2, -1, 4, 4, 2, 2);
    EXPECT_EQ(target.pixel(0, 2), source.pixel(2, 0));
    EXPECT_EQ(target.pixel(3, 2), source.pixel(3, 0));
    EXPECT_EQ(target.pixel(4, 2), 99);  // source column 4 does not exist
    EXPECT_EQ(target.pixel(0, 0), 99);  // source row -1 does not exist
    // A destination origin above and left of the target is clipped too.
    source.zoomTo(target, -2, -2, 0, 0, 4, 4, 2, 2);
    // Destination -2, -2 at factor 2 drops one whole source row and column, so target (0, 0) shows
    // source (1, 1).
    EXPECT_EQ(target.pixel(0, 0), source.pixel(1, 1));
}

// 16 x 16 tiles over a 40 x 20 area: two whole columns plus 8 cut, one whole row plus 4 cut;
// outside the area the 250 fill stays.
TEST(VrVSurfaceTile, CoversTheAreaWithCutLastColumnAndRow)
{
    VrVSurface tile(16, 16);
    paintPattern(tile);
    VrVSurface target(48, 24);
    target.fill(250, nullptr);
    VrRect area(0, 0, 40, 20);
    tile.tileTo(target, &area, 1);
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 48; ++x) {
            const BYTE expected = (x < 40 && y < 20) ? tile.pixel(x % 16, y % 16) : 250;
            ASSERT_EQ(target.pixel(x, y), expected) << x << "," << y;
        }
    }
    // With the third argument 1, the target's colour table matches the tile's afterwards.
    EXPECT_EQ(entry32(target, 33), entry32(tile, 33));
}

// The area starts at (-6, -5), so target (x, y) takes tile ((x + 6) % 4, (y + 5) % 4): the pattern
// follows the area's corner, not the target's.
TEST(VrVSurfaceTile, StartsAtTheAreaCornerEvenLeftOfTheTarget)
{
    VrVSurface tile(4, 4);
    paintPattern(tile);
    VrVSurface target(8, 8);
    target.fill(0, nullptr);
    VrRect area(-6, -5, 8, 8);
    tile.tileTo(target, &area, 0);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            ASSERT_EQ(target.pixel(x, y), tile.pixel((x + 6) % 4, (y + 5) % 4));
        }
    }
}

// The rectangle is left, top, right, bottom; it is cut to columns 0 to 2 and rows 2 and 3.
TEST(VrVSurfaceFill, RectangleIsClippedToTheSurface)
{
    VrVSurface s(6, 4);
    s.fill(1, nullptr);
    VrRect area(-2, 2, 3, 10);
    s.fill(9, &area);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) {
            ASSERT_EQ(s.pixel(x, y), (x < 3 && y >= 2) ? 9 : 1);
        }
    }
}

// given[250..255] are copied into entries 0 to 5: 10 were asked, but the given table ends after 6.
TEST(VrVSurfaceColours, CopyColorsCutsAtTheTableEnd)
{
    VrVSurface s(2, 2);
    RGBQUAD given[256];
    for (int i = 0; i < 256; ++i) {
        given[i] = RGBQUAD{static_cast<BYTE>(i), 1, 2, 0};
    }
    // Grey palette 0 makes entry i grey i, which entry 6's blue of 6 relies on.
    s.setGreyPalette(0);
    s.copyColors(given, 0, 250, 10);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(s.colourTable()[i].rgbBlue, 250 + i);
    }
    EXPECT_EQ(s.colourTable()[6].rgbBlue, 6);  // grey entry untouched
    s.copyColors(given, 256, 0, 1);            // out of range: nothing
    EXPECT_EQ(s.colourTable()[0].rgbBlue, 250);
}

// With statics, entries at both ends (1, 9 and 246 checked) hold fixed colours, and the middle
// stays a grey ramp.
TEST(VrVSurfaceColours, GreyPaletteWithStatics)
{
    VrVSurface s(2, 2);
    s.setGreyPalette(1);
    EXPECT_EQ(entry32(s, 1), 0x00800000u);    // 128, 0, 0
    EXPECT_EQ(entry32(s, 9), 0x00A6CAF0u);    // 166, 202, 240
    EXPECT_EQ(entry32(s, 100), 0x00646464u);  // grey
    EXPECT_EQ(entry32(s, 246), 0x00FFFBF0u);
}

// Fades change only the table shown through the DC: step 0 shows the own table, step 4 of 4 shows
// the target, and -1 copies the target into the surface's own table.
TEST(VrVSurfaceColours, FadeShowsOwnThenTargetAndStepMinusOneAdopts)
{
    VrVSurface s(2, 2);
    s.setGreyPalette(0);
    RGBQUAD target[256];
    for (int i = 0; i < 256; ++i) {
        target[i] = RGBQUAD{0, 0, 255, 0};
    }
    // Reads the colour table set on the DIB section through its DC, which is where the fade steps
    // are shown.
    auto shown = [&s]() {
        VrDC& dc = s.getDC();
        RGBQUAD table[256] = {};
        GetDIBColorTable(dc.hdc, 0, 256, table);
        s.releaseDC();
        return std::vector<RGBQUAD>(table, table + 256);
    };
    s.fadePalette(target, 0, 4);
    EXPECT_EQ(shown()[200].rgbRed, 200);
    s.fadePalette(target, 2, 4);
    const double t = std::sqrt(2.0 * 6.0) / 4.0;
    // Step 2 of 4 gives t of about 0.866, so blue 200 shows as int(0.866 * -200 + 200) = 26.
    EXPECT_EQ(shown()[200].rgbBlue, static_cast<int>(t * (0 - 200) + 200));
    EXPECT_EQ(s.colourTable()[200].rgbBlue, 200);  // own table keeps the start
    s.fadePalette(target, 4, 4);
    EXPECT_EQ(shown()[200].rgbRed, 255);
    EXPECT_EQ(shown()[200].rgbBlue, 0);
    s.fadePalette(target, -1, 4);
    EXPECT_EQ(s.colourTable()[200].rgbBlue, 0);
    EXPECT_EQ(s.colourTable()[200].rgbRed, 255);
}

// A packed picture in memory: header, table, pixels.
std::vector<BYTE> packed(int width, int height, int bits, const std::vector<BYTE>& pixels,
                         const std::vector<RGBQUAD>& table = {})
{
    BITMAPINFOHEADER h{};
    h.biSize = 40;
    h.biWidth = width;
    h.biHeight = height;
    h.biPlanes = 1;
    h.biBitCount = static_cast<WORD>(bits);
    h.biClrUsed = static_cast<DWORD>(table.size());
    std::vector<BYTE> out(reinterpret_cast<BYTE*>(&h), reinterpret_cast<BYTE*>(&h) + 40);
    for (const RGBQUAD& q : table) {
        out.insert(out.end(), reinterpret_cast<const BYTE*>(&q), reinterpret_cast<const BYTE*>(&q) + 4);
    }
    out.insert(out.end(), pixels.begin(), pixels.end());
    return out;
}

TEST(VrVSurfaceTakeDib, TrueColourBecomesClampedGrey)
{
    // One row of four 24-bit pixels (stored bottom-up; one row): white,
    // grey 10, grey 236, pure green.
    std::vector<BYTE> px = {255, 255, 255, 10, 10, 10, 236, 236, 236, 0, 255, 0};
    VrDib dib;
    const std::vector<BYTE> block = packed(4, 1, 24, px);
    dib.takePacked(block.data(), block.size());
    VrVSurface s(2, 2);
    s.takeDib(dib);
    ASSERT_EQ(s.width(), 4);
    EXPECT_EQ(s.pixel(0, 0), 255);
    // Grey 10 comes out 0 while 236 stays 236, so dark values are clamped.
    EXPECT_EQ(s.pixel(1, 0), 0);
    EXPECT_EQ(s.pixel(2, 0), 236);  // (77 + 151 + 28) * 236 >> 8
    // The weights 77, 151 and 28 sum to 256, so pure green gives 151 * 255 >> 8 = 150.
    EXPECT_EQ(s.pixel(3, 0), (151 * 255) >> 8);
    // The colour table becomes a grey ramp: entry 77 is grey 77.
    EXPECT_EQ(entry32(s, 77), 0x004D4D4Du);
}

TEST(VrVSurfaceTakeDib, EightBitKeepsIndexesRowsAndColours)
{
    // 3 x 2, bottom-up rows padded to 4.
    std::vector<BYTE> px = {4, 5, 6, 0, 1, 2, 3, 0};
    std::vector<RGBQUAD> table(16, RGBQUAD{1, 2, 3, 0});
    table[5] = RGBQUAD{9, 8, 7, 0};
    VrDib dib;
    const std::vector<BYTE> block = packed(3, 2, 8, px, table);
    dib.takePacked(block.data(), block.size());
    VrVSurface s(2, 2);
    s.takeDib(dib);
    ASSERT_EQ(s.height(), 2);
    // Rows are stored bottom-up, so surface row 0 is the second stored row {1, 2, 3}.
    EXPECT_EQ(s.pixel(0, 0), 1);
    EXPECT_EQ(s.pixel(2, 0), 3);
    EXPECT_EQ(s.pixel(1, 1), 5);
    // Entry 5 was blue 9, green 8, red 7, which packs as 0x00070809.
    EXPECT_EQ(entry32(s, 5), 0x00070809u);
    EXPECT_EQ(entry32(s, 16), 0x00101010u);  // beyond the picture's table: the new surface's grey
}

// 16-bit pictures are not taken: size and pixels stay as they were.
TEST(VrVSurfaceTakeDib, OtherDepthsLeaveTheSurfaceAlone)
{
    VrDib dib;
    const std::vector<BYTE> block = packed(4, 2, 16, std::vector<BYTE>(16, 0));
    dib.takePacked(block.data(), block.size());
    VrVSurface s(3, 3);
    s.fill(4, nullptr);
    s.takeDib(dib);
    EXPECT_EQ(s.width(), 3);
    EXPECT_EQ(s.pixel(1, 1), 4);
}

// copyFrom replaces the size, the pixels and the colour table.
TEST(VrVSurfaceCopy, CopyFromTakesSizePixelsAndColours)
{
    VrVSurface source(5, 3);
    paintPattern(source, 9);
    VrVSurface copy(1, 1);
    copy.copyFrom(source);
    ASSERT_EQ(copy.width(), 5);
    ASSERT_EQ(copy.height(), 3);
    EXPECT_EQ(copy.pixel(4, 2), source.pixel(4, 2));
    EXPECT_EQ(entry32(copy, 200), entry32(source, 200));
}

// With width and height 0, bitBltToDC copies the whole 4 x 3 surface to (2, 1) through the colour
// table; only the three colour bytes are compared.
TEST(VrVSurfaceDC, BitBltShowsThePixelsThroughTheColourTable)
{
    VrVSurface source(4, 3);
    paintPattern(source, 20);
    source.copyPalette(source);  // the DIB section takes the surface's table
    VrVSurface24 target(8, 8);
    vrtest::fill32(target, 0);
    VrDC& dc = target.getDC();
    source.bitBltToDC(dc.hdc, 2, 1, 0, 0, 0, 0);  // 0 x 0: the whole surface
    target.releaseDC();
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            ASSERT_EQ(pixel32(target, x + 2, y + 1) & 0xFFFFFFu, entry32(source, source.pixel(x, y)) & 0xFFFFFFu);
        }
    }
    EXPECT_EQ(pixel32(target, 1, 1), 0u);
    // dcLocks back at 0 shows bitBltToDC released any DC it took.
    EXPECT_EQ(source.dcLocks, 0);
}

// The 2 x 2 source is stretched into the 4 x 4 rectangle at (1, 1), so each pixel doubles and (5,
// 5) keeps its 0.
TEST(VrVSurfaceDC, StretchToEnlargesIntoTheDestinationRectangle)
{
    VrVSurface source(2, 2);
    paintPattern(source);
    VrVSurface target(6, 6);
    target.fill(0, nullptr);
    source.stretchTo(target, 1, 1, 4, 4);
    EXPECT_EQ(target.pixel(1, 1), source.pixel(0, 0));
    EXPECT_EQ(target.pixel(2, 2), source.pixel(0, 0));
    EXPECT_EQ(target.pixel(3, 1), source.pixel(1, 0));
    EXPECT_EQ(target.pixel(4, 4), source.pixel(1, 1));
    EXPECT_EQ(target.pixel(5, 5), 0);
}

}  // namespace
