// Shared by the font and glyph tests: a memory context with a font of the
// engine's faces selected.
#pragma once

#include <cstring>

#include "gdi_test_util.h"

namespace vrtest {

// The engine's Gothic face.
inline constexpr const char* kGothic = "ＭＳ ゴシック";

inline LOGFONTA logFont(const char* face, LONG height, LONG weight = FW_NORMAL)
{
    LOGFONTA lf{};
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfCharSet = SHIFTJIS_CHARSET;
    lf.lfQuality = PROOF_QUALITY;
    lf.lfPitchAndFamily = FIXED_PITCH;
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return lf;
}

// A 32-bit (or 8-bit) section with the font selected.
struct FontDc : Dib {
    FontDc(const LOGFONTA& lf, int w = 64, int h = 32, int bitCount = 32, const std::vector<RGBQUAD>& table = {})
        : Dib(w, h, bitCount, true, table), font(CreateFontIndirectA(&lf))
    {
        oldFont = SelectObject(dc, font);
    }
    ~FontDc()
    {
        SelectObject(dc, oldFont);
        DeleteObject(font);
    }
    HFONT font;
    HGDIOBJ oldFont;
};

inline const MAT2& identity()
{
    static const MAT2 m{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    return m;
}

} // namespace vrtest
