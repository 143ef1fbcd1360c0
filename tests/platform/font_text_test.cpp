/*
 * Checks text measured and drawn through FontDc with the engine's Gothic face. It covers how the
 * sign of the height picks character or cell height, how extents treat a double-byte character as
 * one unit of double width, which palette indexes 8-bit text may use, and where alignment puts the
 * text. MissingFonts points VELMORA_FONT_DIR at an empty temporary folder, where fonts are still
 * created but every text call fails. The last test names a file that is not TrueType as the EUDC
 * font in the registry. It expects user-defined characters to stay blank and full width, with EUDC
 * on or off.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>

#include "font_support.h"
#include "platform/registry.h"
#include "test_env.h"

using vrtest::FontDc;
using vrtest::identity;
using vrtest::kGothic;
using vrtest::logFont;

namespace {

TEST(FontText, MetricsFollowTheHeightsSign)
{
    // -16 asks for a character height of 16, so the cell may be taller and the excess is internal
    // leading. The 16 below asks for the cell itself, which leaves the character under 16.
    FontDc character(logFont(kGothic, -16));
    TEXTMETRICA tm{};
    ASSERT_TRUE(GetTextMetricsA(character.dc, &tm));
    EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
    EXPECT_GE(tm.tmHeight, 16);
    EXPECT_EQ(tm.tmInternalLeading, tm.tmHeight - 16);
    // Half-width characters are 8 pixels wide and full-width ones 16.
    EXPECT_EQ(tm.tmAveCharWidth, 8);
    EXPECT_EQ(tm.tmMaxCharWidth, 16);
    EXPECT_EQ(tm.tmCharSet, SHIFTJIS_CHARSET);
    EXPECT_EQ(tm.tmPitchAndFamily & TMPF_FIXED_PITCH, 0);  // the bit is clear for fixed pitch
    EXPECT_NE(tm.tmPitchAndFamily & TMPF_TRUETYPE, 0);

    FontDc cell(logFont(kGothic, 16));
    TEXTMETRICA tc{};
    ASSERT_TRUE(GetTextMetricsA(cell.dc, &tc));
    EXPECT_EQ(tc.tmHeight, 16);
    EXPECT_LT(tc.tmHeight - tc.tmInternalLeading, 16);
}

TEST(FontText, ExtentsCountDoubleByteCharactersWhole)
{
    FontDc f(logFont(kGothic, -16));
    const char* text = "ABあいC";  // 7 bytes; 8, 16, 32, 48, 56 pixels
    ASSERT_EQ(std::strlen(text), 7u);
    SIZE size{};
    ASSERT_TRUE(GetTextExtentPoint32A(f.dc, text, 7, &size));
    EXPECT_EQ(size.cx, 56);
    TEXTMETRICA tm{};
    GetTextMetricsA(f.dc, &tm);
    EXPECT_EQ(size.cy, tm.tmHeight);

    // fit counts bytes, and a double-byte character counts only when all of it fits. With 30, B's
    // end at 16 fits but あ's end at 32 does not, so fit is 2. With 32, あ fits whole and fit is 4.
    const struct {
        int maxExtent, fit;
    } cases[] = {{0, 0}, {7, 0}, {8, 1}, {30, 2}, {31, 2}, {32, 4}, {47, 4}, {48, 6}, {55, 6}, {56, 7}, {1000, 7}};
    for (const auto& c : cases) {
        int fit = -1;
        int extents[7] = {};
        ASSERT_TRUE(GetTextExtentExPointA(f.dc, text, 7, c.maxExtent, &fit, extents, &size));
        EXPECT_EQ(fit, c.fit) << "max " << c.maxExtent;
        EXPECT_EQ(size.cx, 56);
    }
    int extents[7] = {};
    int fit = 0;
    GetTextExtentExPointA(f.dc, text, 7, 56, &fit, extents, nullptr);
    // Both bytes of a double-byte character get the extent at its end, so あ gives 32 twice and い
    // gives 48 twice.
    const int want[7] = {8, 16, 32, 32, 48, 48, 56};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(extents[i], want[i]) << i;
}

TEST(FontText, TextOnEightBitsUsesOnlyTheTextAndBackgroundIndexes)
{
    // Only index 5 is red and only index 7 is white, so the text colour can map only to 5 and the
    // background only to 7.
    std::vector<RGBQUAD> table(256, RGBQUAD{0, 0, 0, 0});
    table[5] = RGBQUAD{0, 0, 255, 0};      // red
    table[7] = RGBQUAD{255, 255, 255, 0};  // white
    for (int mode : {TRANSPARENT, OPAQUE}) {
        SCOPED_TRACE(mode);
        FontDc f(logFont(kGothic, -16), 64, 20, 8, table);
        SetTextColor(f.dc, RGB(255, 0, 0));
        SetBkColor(f.dc, RGB(255, 255, 255));
        SetBkMode(f.dc, mode);
        ASSERT_TRUE(TextOutA(f.dc, 2, 1, "あA", 3));
        std::set<int> seen;
        int ink = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 64; ++x) {
                seen.insert(f.at8(x, y));
                ink += f.at8(x, y) == 5;
            }
        EXPECT_GT(ink, 20);
        // TRANSPARENT leaves the background at 0, while OPAQUE fills the text cell with 7. The set
        // comparison fails if any other index appears.
        const std::set<int> want = mode == OPAQUE ? std::set<int>{0, 5, 7} : std::set<int>{0, 5};
        EXPECT_EQ(seen, want);
        // The opaque cell starts at the reference point (2, 1). "あA" is 16 + 8 = 24 pixels wide,
        // so the cell ends before x = 26, and x = 1 lies before it.
        if (mode == OPAQUE) {
            EXPECT_EQ(f.at8(2, 1), 7);   // the cell's corner
            EXPECT_EQ(f.at8(26, 1), 0);  // past 24 pixels of text
            EXPECT_EQ(f.at8(1, 1), 0);
        }
    }
}

TEST(FontText, AlignmentPlacesTheBaselineAndTheRightEdge)
{
    FontDc f(logFont(kGothic, -16), 64, 40);
    SetBkMode(f.dc, TRANSPARENT);
    SetTextColor(f.dc, RGB(255, 255, 255));
    // With TA_RIGHT, (40, 30) marks the right edge, so ink stays left of x = 40. An 8-pixel
    // underscore still reaches x = 32 or beyond. With TA_BASELINE, y = 30 is the baseline.
    SetTextAlign(f.dc, TA_RIGHT | TA_BASELINE);
    ASSERT_TRUE(TextOutA(f.dc, 40, 30, "_", 1));
    int lowest = -1, rightmost = -1;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 64; ++x)
            if (f.at32(x, y) != 0) {
                lowest = std::max(lowest, y);
                rightmost = std::max(rightmost, x);
            }
    EXPECT_GE(lowest, 30);  // an underscore sits at or below the baseline
    EXPECT_LE(lowest, 34);
    EXPECT_LT(rightmost, 40);
    EXPECT_GE(rightmost, 32);
}

class MissingFonts : public testing::Test {
protected:
    vrtest::TempDir dir;
    // dir is declared first, so the folder exists before the setting points at it.
    vrtest::EnvironmentScope fontFolder{"VELMORA_FONT_DIR", dir.path()};
};

TEST_F(MissingFonts, TextCallsFailWithoutTheFile)
{
    FontDc f(logFont(kGothic, -16));
    // Creating the font does not need the file; only the calls that measure or draw do.
    ASSERT_NE(f.font, nullptr);
    TEXTMETRICA tm{};
    EXPECT_FALSE(GetTextMetricsA(f.dc, &tm));
    SIZE size{};
    EXPECT_FALSE(GetTextExtentPoint32A(f.dc, "abc", 3, &size));
    EXPECT_FALSE(TextOutA(f.dc, 0, 0, "abc", 3));
    GLYPHMETRICS gm{};
    EXPECT_EQ(GetGlyphOutlineA(f.dc, 'a', GGO_GRAY4_BITMAP, &gm, 0, nullptr, &identity()), GDI_ERROR);
    // A file that is not a font is as good as none.
    dir.write("ipag.ttf", "not a font");
    FontDc g(logFont(kGothic, -16));
    EXPECT_FALSE(GetTextMetricsA(g.dc, &tm));
}

// The EUDC font a test names in the registry, for the length of the test:
// when the object goes the name is removed and EUDC is switched on again,
// which reads the registry afresh.
class EudcFontScope {
public:
    EudcFontScope() = default;
    ~EudcFontScope()
    {
        // If the key cannot be opened the deletion is skipped. EUDC is still switched on, so the
        // registry is read again without the test's value.
        HKEY key = nullptr;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, "EUDC\\932", 0, KEY_ALL_ACCESS, &key) == ERROR_SUCCESS) {
            RegDeleteValueA(key, "SystemDefaultEUDCFont");
            RegCloseKey(key);
        }
        EnableEUDC(TRUE);
    }
    // Copying is deleted, so the cleanup runs once.
    EudcFontScope(const EudcFontScope&) = delete;
    EudcFontScope& operator=(const EudcFontScope&) = delete;
};

// User-defined characters: blank and full width unless a TrueType EUDC font
// names them.
TEST(FontText, UserDefinedCharactersWithoutAnEudcFontAreBlank)
{
    // dir is declared before eudcFont, so eudcFont's destructor clears the registry while the file
    // still exists.
    vrtest::TempDir dir;
    const EudcFontScope eudcFont;
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "EUDC\\932", 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                              nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const std::string notAFont = dir.write("eudc.tte", "no TrueType here");
    // The size counts the terminating NUL along with the path.
    RegSetValueExA(key, "SystemDefaultEUDCFont", 0, REG_SZ, reinterpret_cast<const BYTE*>(notAFont.c_str()),
                   static_cast<DWORD>(notAFont.size() + 1));
    RegCloseKey(key);
    for (BOOL eudc : {TRUE, FALSE}) {
        SCOPED_TRACE(eudc);
        // EUDC is switched off first so that, for TRUE, switching it on again reads the registry
        // with the value just set.
        EnableEUDC(FALSE);
        EnableEUDC(eudc);
        FontDc f(logFont(kGothic, -16));
        GLYPHMETRICS gm{};
        // 0xF040 is the same double-byte code as "\xF0\x40" below. A zero-byte bitmap means a
        // blank glyph, yet the glyph advances 16 pixels like any full-width character.
        EXPECT_EQ(GetGlyphOutlineA(f.dc, 0xF040, GGO_GRAY4_BITMAP, &gm, 0, nullptr, &identity()), 0u);
        EXPECT_EQ(gm.gmCellIncX, 16);
        SIZE size{};
        ASSERT_TRUE(GetTextExtentPoint32A(f.dc, "\xF0\x40" "A", 3, &size));
        // 16 for the user-defined character plus 8 for "A" makes 24.
        EXPECT_EQ(size.cx, 24);
    }
}

} // namespace
