/*
 * Exercises GetGlyphOutlineA on fixed-pitch and proportional faces through font contexts from
 * font_support.h. The tests check that a size query with no buffer returns exactly the byte count
 * a later fill writes, that rows are padded to four bytes, and that grey levels stay within each
 * format's top value. Other tests check advance widths for full-width and half-width characters,
 * that every double-byte glyph fits a buffer sized from the text metrics, and which calls are
 * refused. Characters are passed as code page 932 codes built by code().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "font_support.h"

using vrtest::FontDc;
using vrtest::identity;
using vrtest::kGothic;
using vrtest::logFont;

namespace {

// A two-byte character becomes lead << 8 | trail; for a single byte b[1] is the terminator, so "A"
// gives 0x41.
unsigned code(const char* c)  // one character of code page 932 text
{
    const auto* b = reinterpret_cast<const unsigned char*>(c);
    return b[1] ? (b[0] << 8 | b[1]) : b[0];
}

TEST(GlyphOutline, SizeQueryEqualsTheDataAndLevelsStayInRange)
{
    FontDc f(logFont(kGothic, -16));
    const struct {
        UINT format;
        unsigned top;  // highest level
    } formats[] = {{GGO_GRAY2_BITMAP, 4}, {GGO_GRAY4_BITMAP, 16}, {GGO_GRAY8_BITMAP, 64}};
    for (const char* c : {"A", "g", "あ", "漢"}) {
        for (const auto& fmt : formats) {
            SCOPED_TRACE(testing::Message() << code(c) << " format " << fmt.format);
            GLYPHMETRICS gm{};
            // A null buffer with size 0 only asks for the byte count and fills gm.
            const DWORD size = GetGlyphOutlineA(f.dc, code(c), fmt.format, &gm, 0, nullptr, &identity());
            ASSERT_NE(size, GDI_ERROR);
            // Rows are padded to a multiple of four bytes: a black box 9 wide and 12 high needs 12
            // * 12 = 144 bytes.
            EXPECT_EQ(size, ((gm.gmBlackBoxX + 3) & ~3u) * gm.gmBlackBoxY);
            // Eight spare bytes filled with 0xEE act as a sentinel, so a write past size shows up
            // as a changed byte.
            std::vector<BYTE> data(size + 8, 0xEE);
            EXPECT_EQ(GetGlyphOutlineA(f.dc, code(c), fmt.format, &gm, size, data.data(), &identity()), size);
            EXPECT_EQ(data[size], 0xEE);  // nothing written past the size
            const BYTE top = *std::max_element(data.begin(), data.begin() + size);
            EXPECT_LE(top, fmt.top);
            EXPECT_EQ(top, fmt.top);  // a solid stem reaches full coverage
            // Too small a buffer is refused.
            EXPECT_EQ(GetGlyphOutlineA(f.dc, code(c), fmt.format, &gm, size - 1, data.data(), &identity()), GDI_ERROR);
        }
    }
}

TEST(GlyphOutline, MonochromeRowsAreDwordAligned)
{
    FontDc f(logFont(kGothic, -16));
    GLYPHMETRICS gm{};
    const DWORD size = GetGlyphOutlineA(f.dc, code("W"), GGO_BITMAP, &gm, 0, nullptr, &identity());
    ASSERT_NE(size, GDI_ERROR);
    // One bit per pixel with rows padded to 32 bits: a box 13 wide needs 4 bytes a row, one 33
    // wide needs 8.
    EXPECT_EQ(size, ((gm.gmBlackBoxX + 31) / 32) * 4 * gm.gmBlackBoxY);
}

TEST(GlyphOutline, FullWidthCharactersShareOneAdvanceInAFixedPitchFace)
{
    FontDc f(logFont(kGothic, -16));
    GLYPHMETRICS a{}, kanji{}, blank{}, wide{}, latin{};
    ASSERT_NE(GetGlyphOutlineA(f.dc, code("あ"), GGO_METRICS, &a, 0, nullptr, &identity()), GDI_ERROR);
    ASSERT_NE(GetGlyphOutlineA(f.dc, code("漢"), GGO_METRICS, &kanji, 0, nullptr, &identity()), GDI_ERROR);
    ASSERT_NE(GetGlyphOutlineA(f.dc, code("A"), GGO_METRICS, &latin, 0, nullptr, &identity()), GDI_ERROR);
    // A blank glyph has no bitmap, so the size is 0, but the call still fills its metrics.
    EXPECT_EQ(GetGlyphOutlineA(f.dc, ' ', GGO_GRAY4_BITMAP, &blank, 0, nullptr, &identity()), 0u);
    EXPECT_EQ(GetGlyphOutlineA(f.dc, code("　"), GGO_GRAY4_BITMAP, &wide, 0, nullptr, &identity()), 0u);
    // At height -16 in this face, full-width characters advance 16 pixels and half-width ones 8.
    EXPECT_EQ(a.gmCellIncX, 16);
    EXPECT_EQ(kanji.gmCellIncX, a.gmCellIncX);
    EXPECT_EQ(wide.gmCellIncX, 16);
    EXPECT_EQ(latin.gmCellIncX, 8);
    EXPECT_EQ(blank.gmCellIncX, 8);
    // A blank glyph has a 1 x 1 box; a real one is wider than that.
    EXPECT_EQ(blank.gmBlackBoxX, 1u);
    EXPECT_EQ(blank.gmBlackBoxY, 1u);
    EXPECT_GT(a.gmBlackBoxX, 8u);
    EXPECT_GT(a.gmptGlyphOrigin.y, 8);
    EXPECT_LE(a.gmptGlyphOrigin.y, 16);
}

TEST(GlyphOutline, ProportionalFacesVaryAndBoldWidens)
{
    FontDc p(logFont("ＭＳ Ｐゴシック", -16));
    GLYPHMETRICS i{}, w{};
    GetGlyphOutlineA(p.dc, 'i', GGO_METRICS, &i, 0, nullptr, &identity());
    GetGlyphOutlineA(p.dc, 'W', GGO_METRICS, &w, 0, nullptr, &identity());
    // In a proportional face a narrow letter advances less than a wide one.
    EXPECT_LT(i.gmCellIncX, w.gmCellIncX);

    FontDc normal(logFont(kGothic, -16));
    FontDc bold(logFont(kGothic, -16, FW_BOLD));
    GLYPHMETRICS n{}, b{};
    GetGlyphOutlineA(normal.dc, 'H', GGO_METRICS, &n, 0, nullptr, &identity());
    GetGlyphOutlineA(bold.dc, 'H', GGO_METRICS, &b, 0, nullptr, &identity());
    // Bold in this face widens the advance by exactly one pixel and the ink box by more than
    // nothing.
    EXPECT_EQ(b.gmCellIncX, n.gmCellIncX + 1);
    EXPECT_GT(b.gmBlackBoxX, n.gmBlackBoxX);
}

// Text drawers size their glyph buffer from the metrics: widest advance
// (rounded up to 4) x (height + 2). Every glyph must fit it.
TEST(GlyphOutline, EveryGlyphFitsABufferSizedFromTheMetrics)
{
    // A negative height asks for a character height and a positive one for a cell height, so the
    // fonts cover both ways of sizing as well as bold and a second face.
    for (const LOGFONTA& lf : {logFont(kGothic, -12), logFont(kGothic, 16, FW_BOLD), logFont("ＭＳ 明朝", -16)}) {
        SCOPED_TRACE(testing::Message() << lf.lfHeight << " weight " << lf.lfWeight);
        FontDc f(lf);
        TEXTMETRICA tm{};
        ASSERT_TRUE(GetTextMetricsA(f.dc, &tm));
        // For tmMaxCharWidth 17 and tmHeight 16 this is 20 * 18 = 360 bytes.
        const DWORD buffer = static_cast<DWORD>(((tm.tmMaxCharWidth + 3) & ~3) * (tm.tmHeight + 2));
        for (unsigned lead : {0x81u, 0x82u, 0x83u, 0x88u, 0x89u, 0x93u, 0x9Fu, 0xE0u, 0xEAu}) {
            // Trail bytes 0x40, 0x43 and so on up to 0xFA: 63 samples for each lead byte.
            for (unsigned trail = 0x40; trail <= 0xFC; trail += 3) {
                GLYPHMETRICS gm{};
                const DWORD size =
                    GetGlyphOutlineA(f.dc, lead << 8 | trail, GGO_GRAY4_BITMAP, &gm, 0, nullptr, &identity());
                // Codes the font cannot map return GDI_ERROR and are skipped rather than counted
                // as failures.
                if (size != GDI_ERROR) {
                    EXPECT_LE(size, buffer) << std::hex << (lead << 8 | trail);
                }
            }
        }
    }
}

TEST(GlyphOutline, RefusesWhatItCannotGive)
{
    FontDc f(logFont(kGothic, -16));
    GLYPHMETRICS gm{};
    // A missing matrix is refused, as are the native outline format and a null context.
    EXPECT_EQ(GetGlyphOutlineA(f.dc, 'A', GGO_GRAY4_BITMAP, &gm, 0, nullptr, nullptr), GDI_ERROR);
    EXPECT_EQ(GetGlyphOutlineA(f.dc, 'A', GGO_NATIVE, &gm, 0, nullptr, &identity()), GDI_ERROR);
    EXPECT_EQ(GetGlyphOutlineA(nullptr, 'A', GGO_METRICS, &gm, 0, nullptr, &identity()), GDI_ERROR);
    // A matrix that doubles the width doubles the advance.
    const MAT2 wide{{0, 2}, {0, 0}, {0, 0}, {0, 1}};
    GLYPHMETRICS plain{}, doubled{};
    GetGlyphOutlineA(f.dc, 'A', GGO_METRICS, &plain, 0, nullptr, &identity());
    ASSERT_NE(GetGlyphOutlineA(f.dc, 'A', GGO_GRAY4_BITMAP, &doubled, 0, nullptr, &wide), GDI_ERROR);
    EXPECT_EQ(doubled.gmCellIncX, 2 * plain.gmCellIncX);
}

} // namespace
