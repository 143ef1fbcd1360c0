// Internal to platform/gdi: fonts drawn with FreeType, their glyphs and
// metrics. Every FreeType call happens under one lock (font_engine.cpp);
// what leaves it (glyph images, metrics) is immutable.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gdi_objects.h"
#include "platform/gdi.h"

namespace platform::gdi {

// One rendered character of a face at a size.
struct GlyphImage {
    int width = 0;  // black box; 0 x 0 for a blank glyph
    int rows = 0;
    int left = 0;  // box's left from the pen position
    int top = 0;   // box's top above the baseline
    int advanceX = 0;
    int advanceY = 0;  // 0 unless a matrix turned the glyph
    std::vector<std::uint8_t> coverage;  // width x rows, 0-255
};

struct FontMetrics {
    int ascent = 0;
    int descent = 0;
    int em = 0;  // character height
    int maxAdvance = 0;
    int averageWidth = 0;
    int boldExtra = 0;  // added to every advance
    bool fixedPitch = false;
};

class FontFace;  // a font file at a size and style

class Font final : public GdiObject {
public:
    int objectType() const override { return OBJ_FONT; }
    LOGFONTA log{};
    std::shared_ptr<FontFace> face;  // null when the font file is missing
};

// The font for a description; its face is null when the file is missing.
std::shared_ptr<Font> makeFont(const LOGFONTA& log);

// The file for a face name (code page 932); empty when none is installed.
std::string fontFileFor(const char* faceName);

// False when the font has no face.
bool fontMetrics(const Font& font, FontMetrics& out);
// A character code as GDI takes it: a single byte, or lead * 256 + trail.
// Null when the font has no face. Identity-matrix glyphs are cached.
std::shared_ptr<const GlyphImage> glyphFor(const Font& font, unsigned code, const MAT2* matrix = nullptr,
                                           bool glyphIndex = false);

// The character at text[i] (count bytes in all): its code, and i moved past
// it. A lead byte at the very end counts as a single byte.
unsigned nextCharacter(const char* text, int count, int& i);

// The EUDC font file (host path) when EUDC is on and one is named; `generation`
// changes whenever that may have changed.
std::string eudcFontFile(unsigned& generation);

} // namespace platform::gdi
