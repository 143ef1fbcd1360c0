/*
 * Tests GDI blits and drawing on DIB sections made by vrtest::Dib. Each test builds fresh
 * surfaces, sets pixels through the section memory (at8, at32, set32) or through GDI, runs one
 * operation, and reads the memory back pixel by pixel. The tests cover colour-table conversion in
 * both directions, row order and padding, clipping on each edge, nearest-pixel stretching, raster
 * operations on colours and on indices, overlapping copies, and brush and pen fills.
 */
#include <gtest/gtest.h>

#include "gdi_test_util.h"

using vrtest::Dib;

namespace {

// An 8-bit table whose entry i is a colour no other entry has.
std::vector<RGBQUAD> distinctTable()
{
    std::vector<RGBQUAD> t(256);
    // RGBQUAD's members are blue, green, red and reserved, in that order. The blue byte alone
    // equals i, which makes every entry unique. Red is i*7 cut to a byte: i=40 gives blue 40,
    // green 215, red 24.
    for (int i = 0; i < 256; ++i)
        t[i] = RGBQUAD{static_cast<BYTE>(i), static_cast<BYTE>(255 - i), static_cast<BYTE>(i * 7), 0};
    return t;
}

// Packs red into bits 16-23, green into 8-15 and blue into 0-7. This is the layout at32 yields, as
// the red fill later reading 0xFF0000 shows.
std::uint32_t xrgbOf(const RGBQUAD& q) { return std::uint32_t{q.rgbRed} << 16 | std::uint32_t{q.rgbGreen} << 8 | q.rgbBlue; }

TEST(BlitDib, EightBitsReachThirtyTwoThroughTheSourceTable)
{
    const auto table = distinctTable();
    // All four pairings of row order are run, so a blit that ignored the sign of either height
    // would flip rows in at least one of them.
    for (bool sourceTopDown : {false, true}) {
        for (bool destTopDown : {false, true}) {
            SCOPED_TRACE(testing::Message() << "source top-down " << sourceTopDown << ", dest top-down " << destTopDown);
            Dib src(5, 3, 8, sourceTopDown, table);
            Dib dst(5, 3, 32, destTopDown);
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 5; ++x)
                    src.at8(x, y) = static_cast<std::uint8_t>(y * 50 + x * 3 + 1);
            // From 8 to 32 bits, SRCCOPY turns each index into the source table's colour for that
            // index.
            ASSERT_TRUE(BitBlt(dst.dc, 0, 0, 5, 3, src.dc, 0, 0, SRCCOPY));
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 5; ++x)
                    EXPECT_EQ(dst.at32(x, y), xrgbOf(table[y * 50 + x * 3 + 1])) << x << "," << y;
            // GetPixel agrees with the memory.
            EXPECT_EQ(GetPixel(dst.dc, 4, 2), RGB(table[2 * 50 + 13].rgbRed, table[2 * 50 + 13].rgbGreen,
                                                   table[2 * 50 + 13].rgbBlue));
        }
    }
}

TEST(BlitDib, SectionRowsArePaddedAndBottomUpUnlessTheHeightIsNegative)
{
    Dib bottomUp(3, 2, 8, false, vrtest::greyTable());
    Dib topDown(3, 2, 8, true, vrtest::greyTable());
    for (Dib* d : {&bottomUp, &topDown})
        SetPixel(d->dc, 1, 0, RGB(9, 9, 9));  // grey 9 is entry 9
    // Both rows are 3 bytes, padded to a 4-byte stride. Bottom-up, row 0 sits at offset 4;
    // top-down, it sits at offset 0.
    auto* b = static_cast<std::uint8_t*>(bottomUp.pixels);
    auto* t = static_cast<std::uint8_t*>(topDown.pixels);
    EXPECT_EQ(b[4 + 1], 9);  // stride 4: top row stored second
    EXPECT_EQ(t[1], 9);
    DIBSECTION ds{};
    // For a DIB section, GetObjectA fills and reports the whole DIBSECTION. bmBits must be the
    // same memory the test writes through.
    ASSERT_EQ(GetObjectA(bottomUp.bitmap, sizeof ds, &ds), static_cast<int>(sizeof ds));
    EXPECT_EQ(ds.dsBm.bmWidthBytes, 4);
    EXPECT_EQ(ds.dsBm.bmBits, bottomUp.pixels);
    EXPECT_EQ(ds.dsBmih.biBitCount, 8);
}

// Edge clipping: what lands where for origins off either surface.
TEST(BlitDib, ClipsToBothSurfaces)
{
    // x, y, w and h are the destination rectangle; sx and sy are the source origin. The last three
    // say which destination columns change and from where. For the first case, x -3 clips to 0 and
    // moves the source start to 3, and the 8-pixel source leaves 5 columns.
    struct Case {
        int x, y, w, h, sx, sy;
        int firstDestX, firstSourceX, columns;  // on the row tested
    } cases[] = {
        {-3, 0, 10, 1, 0, 0, 0, 3, 5},   // destination left of the edge: source shifts too
        {0, 0, 10, 1, -2, 0, 2, 0, 6},   // source left of its edge: those columns stay untouched
        {6, 0, 10, 1, 0, 0, 6, 0, 2},    // past the far edge of the destination
        {0, 0, 10, 1, 5, 0, 0, 5, 3},    // past the far edge of the source
        {8, 0, 5, 1, 0, 0, 0, 0, 0},     // wholly outside
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " sx " << c.sx);
        Dib src(8, 1, 32);
        Dib dst(8, 1, 32);
        for (int x = 0; x < 8; ++x) {
            // Source pixels carry their column in the low bits, and 0xEEEEEE marks destination
            // pixels the blit must not touch.
            src.set32(x, 0, 0x100 + x);
            dst.set32(x, 0, 0xEEEEEE);
        }
        // Even the wholly clipped case counts as success.
        EXPECT_TRUE(BitBlt(dst.dc, c.x, c.y, c.w, c.h, src.dc, c.sx, c.sy, SRCCOPY));
        for (int x = 0; x < 8; ++x) {
            const bool drawn = x >= c.firstDestX && x < c.firstDestX + c.columns;
            // For the first case, column 2 must read 0x100 + (2 - 0 + 3) = 0x105.
            const std::uint32_t want = drawn ? 0x100u + (x - c.firstDestX + c.firstSourceX) : 0xEEEEEEu;
            EXPECT_EQ(dst.at32(x, 0), want) << "column " << x;
        }
    }
}

TEST(BlitDib, ClipsRowsAboveAndBelow)
{
    Dib src(2, 4, 8, false, vrtest::greyTable());
    Dib dst(2, 4, 8, false, vrtest::greyTable());
    for (int y = 0; y < 4; ++y)
        src.at8(0, y) = src.at8(1, y) = static_cast<std::uint8_t>(10 + y);
    // At y -1, destination row 0 takes source row 1, and row 3 has no source row left, so it keeps
    // its initial 0.
    EXPECT_TRUE(BitBlt(dst.dc, 0, -1, 2, 4, src.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(dst.at8(0, 0), 11);
    EXPECT_EQ(dst.at8(0, 2), 13);
    EXPECT_EQ(dst.at8(0, 3), 0);
    // At y 3 only destination row 3 fits, and it takes source row 0, which holds 10.
    EXPECT_TRUE(BitBlt(dst.dc, 0, 3, 2, 4, src.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(dst.at8(1, 3), 10);
}

TEST(BlitDib, StretchTakesTheNearestSourcePixel)
{
    struct Case {
        int destWidth, sourceWidth;
        // The expected columns equal floor(i * sourceWidth / destWidth). For 5 from 2, i=2 gives
        // 4/5, so column 0, and i=3 gives 6/5, so column 1.
        std::vector<int> columns;  // source column of each destination column
    } cases[] = {
        {4, 8, {0, 2, 4, 6}},            // shrink by 2: every other one from the first
        {8, 4, {0, 0, 1, 1, 2, 2, 3, 3}},  // enlarge by 2: each twice
        {3, 4, {0, 1, 2}},
        {5, 2, {0, 0, 0, 1, 1}},
        {-4, 4, {3, 2, 1, 0}},           // a negative width mirrors
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.destWidth << " from " << c.sourceWidth);
        Dib src(8, 1, 8, false, vrtest::greyTable());
        Dib dst(8, 1, 8, false, vrtest::greyTable());
        for (int x = 0; x < 8; ++x)
            src.at8(x, 0) = static_cast<std::uint8_t>(100 + x);
        // With COLORONCOLOR, shrinking drops columns instead of combining them, so each
        // destination byte is one source index.
        SetStretchBltMode(dst.dc, COLORONCOLOR);
        // For a negative width the origin is set to 3, so the four mirrored columns land on 0..3,
        // the columns checked.
        const int x0 = c.destWidth < 0 ? -c.destWidth - 1 : 0;
        ASSERT_TRUE(StretchBlt(dst.dc, x0, 0, c.destWidth, 1, src.dc, 0, 0, c.sourceWidth, 1, SRCCOPY));
        for (std::size_t i = 0; i < c.columns.size(); ++i)
            EXPECT_EQ(dst.at8(static_cast<int>(i), 0), 100 + c.columns[i]) << "column " << i;
    }
}

TEST(BlitDib, StretchSamplesRowsAsColumns)
{
    Dib src(1, 6, 8, true, vrtest::greyTable());
    Dib dst(1, 3, 8, true, vrtest::greyTable());
    for (int y = 0; y < 6; ++y)
        src.at8(0, y) = static_cast<std::uint8_t>(y + 1);
    // Six rows into three keep rows 0, 2 and 4, which hold 1, 3 and 5.
    ASSERT_TRUE(StretchBlt(dst.dc, 0, 0, 1, 3, src.dc, 0, 0, 1, 6, SRCCOPY));
    EXPECT_EQ(dst.at8(0, 0), 1);
    EXPECT_EQ(dst.at8(0, 1), 3);
    EXPECT_EQ(dst.at8(0, 2), 5);
}

TEST(BlitDib, ThirtyTwoBitsTakeTheNearestEntryOfAnEightBitTable)
{
    std::vector<RGBQUAD> table(4);
    table[0] = RGBQUAD{0, 0, 0, 0};
    table[1] = RGBQUAD{0, 0, 250, 0};    // red
    table[2] = RGBQUAD{0, 200, 0, 0};    // green
    table[3] = RGBQUAD{255, 255, 255, 0};
    Dib src(4, 1, 32);
    Dib dst(4, 1, 8, false, table);
    // set32 takes red in the high byte. 0xF01010 differs from entry 1 by 10, 16 and 16 per
    // channel, far less than from any other entry.
    src.set32(0, 0, 0xF01010);  // reddish
    src.set32(1, 0, 0x10C010);  // greenish
    src.set32(2, 0, 0xF0F0F0);  // near white
    src.set32(3, 0, 0x101010);  // near black
    ASSERT_TRUE(BitBlt(dst.dc, 0, 0, 4, 1, src.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(dst.at8(0, 0), 1);
    EXPECT_EQ(dst.at8(1, 0), 2);
    EXPECT_EQ(dst.at8(2, 0), 3);
    EXPECT_EQ(dst.at8(3, 0), 0);
}

TEST(BlitDib, RasterOperationsCombineBits)
{
    struct Case {
        DWORD rop;
        // Each want is bitwise on one byte: SRCAND 0x0F&0x3C = 0x0C, PATINVERT 0x55^0x3C = 0x69,
        // DSTINVERT ~0x3C = 0xC3.
        std::uint32_t want;  // with source 0x0F0F0F, destination 0x3C3C3C, brush 0x555555
    } cases[] = {
        {SRCCOPY, 0x0F0F0F}, {SRCAND, 0x0C0C0C},   {SRCPAINT, 0x3F3F3F}, {SRCINVERT, 0x333333},
        {BLACKNESS, 0},      {WHITENESS, 0xFFFFFF}, {PATCOPY, 0x555555},  {PATINVERT, 0x696969},
        {DSTINVERT, 0xC3C3C3}, {NOTSRCCOPY, 0xF0F0F0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.rop);
        Dib src(1, 1, 32);
        Dib dst(1, 1, 32);
        src.set32(0, 0, 0x0F0F0F);
        dst.set32(0, 0, 0x3C3C3C);
        HBRUSH brush = CreateSolidBrush(RGB(0x55, 0x55, 0x55));
        // The brush is selected into the destination for the pattern operations, then swapped back
        // before it is deleted.
        HGDIOBJ oldBrush = SelectObject(dst.dc, brush);
        ASSERT_TRUE(BitBlt(dst.dc, 0, 0, 1, 1, src.dc, 0, 0, c.rop));
        EXPECT_EQ(dst.at32(0, 0), c.want);
        SelectObject(dst.dc, oldBrush);
        DeleteObject(brush);
    }
}

TEST(BlitDib, OperationsOnEightBitsWorkOnTheIndex)
{
    Dib src(1, 1, 8, false, vrtest::greyTable());
    Dib dst(1, 1, 8, false, vrtest::greyTable());
    src.at8(0, 0) = 0x0F;
    dst.at8(0, 0) = 0x3C;
    // On 8 bits the operation combines index bits, not colours: 0x0F^0x3C = 0x33.
    ASSERT_TRUE(BitBlt(dst.dc, 0, 0, 1, 1, src.dc, 0, 0, SRCINVERT));
    EXPECT_EQ(dst.at8(0, 0), 0x33);
    ASSERT_TRUE(PatBlt(dst.dc, 0, 0, 1, 1, WHITENESS));
    EXPECT_EQ(dst.at8(0, 0), 0xFF);
    // A source operation needs a source.
    EXPECT_FALSE(BitBlt(dst.dc, 0, 0, 1, 1, nullptr, 0, 0, SRCCOPY));
    // PatBlt refuses a raster operation that reads a source.
    EXPECT_FALSE(PatBlt(dst.dc, 0, 0, 1, 1, SRCCOPY));
}

TEST(BlitDib, CopyWithinOneSurfaceOverlapping)
{
    Dib d(1, 5, 8, true, vrtest::greyTable());
    for (int y = 0; y < 5; ++y)
        d.at8(0, y) = static_cast<std::uint8_t>(y + 1);
    // The result matches a copy that reads every source row before writing: row 1 takes the old
    // row 0 value 1, and row 4 takes the old 4. Copying row by row from the top would have spread
    // 1 down the whole column.
    ASSERT_TRUE(BitBlt(d.dc, 0, 1, 1, 4, d.dc, 0, 0, SRCCOPY));  // down by one
    const int want[] = {1, 1, 2, 3, 4};
    for (int y = 0; y < 5; ++y)
        EXPECT_EQ(d.at8(0, y), want[y]) << y;
}

TEST(BlitDib, FillsAndRectanglesUseBrushAndPen)
{
    Dib d(6, 6, 32, true);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    RECT r{1, 1, 3, 3};
    // RECT {1,1,3,3} paints only (1..2, 1..2).
    EXPECT_EQ(FillRect(d.dc, &r, red), 1);
    EXPECT_EQ(d.at32(1, 1), 0xFF0000u);
    EXPECT_EQ(d.at32(2, 2), 0xFF0000u);
    EXPECT_EQ(d.at32(3, 3), 0u);  // right and bottom are outside

    HPEN blue = CreatePen(PS_SOLID, 1, RGB(0, 0, 255));
    HGDIOBJ oldPen = SelectObject(d.dc, blue);
    HGDIOBJ oldBrush = SelectObject(d.dc, GetStockObject(WHITE_BRUSH));
    // The pen outlines columns and rows 0 through 5, so (5,5) and (5,2) are border, and the white
    // brush fills the inside.
    EXPECT_TRUE(Rectangle(d.dc, 0, 0, 6, 6));
    EXPECT_EQ(d.at32(0, 0), 0x0000FFu);
    EXPECT_EQ(d.at32(5, 5), 0x0000FFu);
    EXPECT_EQ(d.at32(5, 2), 0x0000FFu);
    EXPECT_EQ(d.at32(2, 2), 0xFFFFFFu);
    SelectObject(d.dc, GetStockObject(NULL_BRUSH));
    SetPixel(d.dc, 2, 2, RGB(1, 2, 3));
    EXPECT_TRUE(Rectangle(d.dc, 0, 0, 6, 6));
    EXPECT_EQ(GetPixel(d.dc, 2, 2), RGB(1, 2, 3));  // a null brush leaves the inside
    // (6,0) lies outside the 6-wide surface.
    EXPECT_EQ(GetPixel(d.dc, 6, 0), CLR_INVALID);
    SelectObject(d.dc, oldPen);
    SelectObject(d.dc, oldBrush);
    DeleteObject(blue);
    DeleteObject(red);
}

} // namespace
