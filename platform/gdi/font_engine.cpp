// FreeType faces at sizes, glyph rendering and the glyph caches.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <tuple>
#include <unordered_map>

#include "font.h"
#include "platform/text.h"

namespace platform::gdi {

namespace {

// The one mutex for every FreeType call, the face map and the glyph caches; allocated once and
// never deleted, so it stays usable during static destruction.
std::mutex& engineLock()
{
    static auto* m = new std::mutex;
    return *m;
}

// Lock held.
FT_Library library()
{
    // Initialised on the first call only; if FT_Init_FreeType fails the library stays null for the
    // program's life and openFace returns null for every font.
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0)
            l = nullptr;
        return l;
    }();
    return lib;
}

} // namespace

// An open FT_Face at one pixel size and style, with metrics computed once when opened and a cache
// of identity-matrix glyphs; it closes the FreeType face when the last shared pointer goes.
class FontFace {
public:
    ~FontFace()
    {
        if (face)
            FT_Done_Face(face);
    }
    FT_Face face = nullptr;
    std::string path;
    // The pixel size given to FT_Set_Pixel_Sizes, between 1 and 1024.
    int em = 0;
    bool bold = false;
    bool italic = false;
    FontMetrics metrics;
    std::unordered_map<unsigned, std::shared_ptr<const GlyphImage>> glyphs;  // by character code
    // The EUDC face at this size and style, and for which EUDC setting.
    std::shared_ptr<FontFace> eudc;
    // Starts at ~0u so the first eudcFace call opens the EUDC face, unless eudcFontFile reports
    // that very value.
    unsigned eudcGeneration = ~0u;
};

namespace {

using FaceKey = std::tuple<std::string, int, bool, bool>;

// Faces stay open for the program's life: there are a handful of sizes.
std::map<FaceKey, std::shared_ptr<FontFace>>& faces()
{
    // Keyed by path, em, bold and italic; entries are never erased, so a face handed out stays
    // cached.
    static auto* m = new std::map<FaceKey, std::shared_ptr<FontFace>>;
    return *m;
}

// Rounds half up for non-negative values: roundDiv(7, 2) = (7 + 1) / 2 = 4. The divisor must not
// be zero.
int roundDiv(long long a, long long b) { return static_cast<int>((a + b / 2) / b); }

// Lock held. `height`: LOGFONT's lfHeight (0 for 16-pixel characters).
std::shared_ptr<FontFace> openFace(const std::string& path, int height, bool bold, bool italic)
{
    if (path.empty() || !library())
        return nullptr;
    FT_Face face = nullptr;
    if (FT_New_Face(library(), path.c_str(), 0, &face) != 0)
        return nullptr;
    if (!FT_IS_SCALABLE(face)) {
        FT_Done_Face(face);
        return nullptr;
    }
    const TT_OS2* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    const long units = face->units_per_EM > 0 ? face->units_per_EM : 1000;
    long ascentUnits = os2 ? os2->usWinAscent : face->ascender;
    long descentUnits = os2 ? os2->usWinDescent : -face->descender;
    if (ascentUnits + descentUnits <= 0) {
        ascentUnits = units * 7 / 8;
        descentUnits = units / 8;
    }
    // A negative height is the em itself, 0 means 16, and a positive height is a cell height
    // scaled by em / (ascent + descent). Example: height 22, 1000 units, ascent 980 + descent 120:
    // (22000 + 550) / 1100 = 20.
    int em = height < 0 ? -height : height == 0 ? 16 : roundDiv(static_cast<long long>(height) * units, ascentUnits + descentUnits);
    em = std::clamp(em, 1, 1024);
    const FaceKey key{path, em, bold, italic};
    // The face had to be opened first because em depends on its tables; on a hit the new FT_Face
    // is closed and the cached one returned.
    auto found = faces().find(key);
    if (found != faces().end()) {
        FT_Done_Face(face);
        return found->second;
    }
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(em)) != 0) {
        FT_Done_Face(face);
        return nullptr;
    }
    // Unicode is selected because glyphFor looks glyphs up by the Unicode value unicodeOf gives.
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    auto f = std::make_shared<FontFace>();
    f->face = face;
    f->path = path;
    f->em = em;
    f->bold = bold;
    f->italic = italic;
    FontMetrics& m = f->metrics;
    m.em = em;
    m.ascent = roundDiv(ascentUnits * em, units);
    m.descent = roundDiv(descentUnits * em, units);
    // Example: height 20, 1000 units, ascent 880: ascent rounds to 18 and descent becomes 20 - 18
    // = 2, so the two add up to the asked height.
    if (height > 0)  // a cell height is kept exactly
        m.descent = std::max(0, height - m.ascent);
    m.boldExtra = bold ? 1 : 0;
    m.fixedPitch = FT_IS_FIXED_WIDTH(face) || (os2 && os2->panose[3] == 9);
    // Includes boldExtra, as every rendered advance does.
    m.maxAdvance = roundDiv(static_cast<long long>(face->max_advance_width) * em, units) + m.boldExtra;
    // Without an OS/2 average the width is half the em rounded up: em 15 gives 8.
    m.averageWidth = os2 && os2->xAvgCharWidth > 0 ? roundDiv(static_cast<long long>(os2->xAvgCharWidth) * em, units)
                                                    : (em + 1) / 2;
    faces().emplace(key, f);
    return f;
}

// Joins the signed integer part and the 16-bit fraction into 16.16: value 1, fract 0 gives
// 0x10000; value -1, fract 0x8000 gives -0.5.
FT_Fixed fixedOf(const FIXED& f) { return static_cast<FT_Fixed>(static_cast<std::int32_t>(f.value) * 65536 + f.fract); }

// A null matrix counts as the identity.
bool isIdentity(const MAT2* m)
{
    return !m || (fixedOf(m->eM11) == 0x10000 && fixedOf(m->eM12) == 0 && fixedOf(m->eM21) == 0 &&
                  fixedOf(m->eM22) == 0x10000);
}

// Smoothing lets a glyph bleed a pixel past its cell, but callers size
// their glyph buffers from the text metrics (widest advance x cell height):
// the faintest edge columns and rows go until the box fits the cell.
void cropToCell(GlyphImage& g, int maxWidth, int maxRows)
{
    auto columnSum = [&](int x) {
        int sum = 0;
        for (int y = 0; y < g.rows; ++y)
            sum += g.coverage[static_cast<std::size_t>(y) * g.width + x];
        return sum;
    };
    auto rowSum = [&](int y) {
        int sum = 0;
        for (int x = 0; x < g.width; ++x)
            sum += g.coverage[static_cast<std::size_t>(y) * g.width + x];
        return sum;
    };
    int x0 = 0, x1 = g.width, y0 = 0, y1 = g.rows;
    // Each step drops whichever outer column has less total coverage, the left one on a tie;
    // max(maxWidth, 1) keeps at least one column even when the metrics are zero. A 12-wide glyph
    // in a 10-pixel cell loses two columns.
    while (x1 - x0 > std::max(maxWidth, 1)) {
        if (columnSum(x0) <= columnSum(x1 - 1))
            ++x0;
        else
            --x1;
    }
    while (y1 - y0 > std::max(maxRows, 1)) {
        if (rowSum(y0) <= rowSum(y1 - 1))
            ++y0;
        else
            --y1;
    }
    if (x0 == 0 && x1 == g.width && y0 == 0 && y1 == g.rows)
        return;
    std::vector<std::uint8_t> kept(static_cast<std::size_t>(x1 - x0) * (y1 - y0));
    for (int y = y0; y < y1; ++y)
        std::memcpy(&kept[static_cast<std::size_t>(y - y0) * (x1 - x0)], &g.coverage[static_cast<std::size_t>(y) * g.width + x0],
                    static_cast<std::size_t>(x1 - x0));
    g.coverage = std::move(kept);
    // Moving left right and top down by the dropped edges keeps the kept pixels where they were
    // relative to the pen and baseline.
    g.left += x0;
    g.top -= y0;
    g.width = x1 - x0;
    g.rows = y1 - y0;
}

// Lock held. A blank glyph when the face cannot give one.
std::shared_ptr<GlyphImage> render(FontFace& f, FT_UInt index, const MAT2* matrix, bool hinted)
{
    // Set before loading so a failed load still gives a blank glyph one em wide.
    auto g = std::make_shared<GlyphImage>();
    g->advanceX = f.em;
    // Light hinting: the full hinting of these fonts drops thin strokes at the
    // baseline (an underscore vanishes at 16 pixels).
    FT_Int32 flags = FT_LOAD_NO_BITMAP | (hinted ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING);
    if (FT_Load_Glyph(f.face, index, flags) != 0)
        return g;
    FT_GlyphSlot slot = f.face->glyph;
    // The y advance starts at 0; only a caller's matrix gives it a y part.
    FT_Vector advance{slot->advance.x, 0};
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        // Strength in 26.6 units, at least one pixel: em 48 gives 48 * 64 / 24 = 128, two pixels.
        // Only outlines are emboldened or slanted.
        if (f.bold)
            FT_Outline_Embolden(&slot->outline, std::max<FT_Pos>(64, f.em * 64 / 24));
        if (f.italic) {
            // Bold, then slant, then the caller's matrix, so the matrix turns the already slanted
            // outline.
            FT_Matrix shear{0x10000, 0x0366A, 0, 0x10000};  // about 12 degrees
            FT_Outline_Transform(&slot->outline, &shear);
        }
        if (!isIdentity(matrix)) {
            // FT_Matrix holds xx, xy, yx, yy; placing eM21 at xy and eM12 at yx gives x' = eM11 x
            // + eM21 y and y' = eM12 x + eM22 y, as MAT2 means.
            FT_Matrix m{fixedOf(matrix->eM11), fixedOf(matrix->eM21), fixedOf(matrix->eM12), fixedOf(matrix->eM22)};
            FT_Outline_Transform(&slot->outline, &m);
            FT_Vector_Transform(&advance, &m);
        }
    }
    // Advances are 26.6 fixed point rounded to whole pixels: 1000 (15.625) becomes (1000 + 32) >>
    // 6 = 16. boldExtra is added after any turning, to x only.
    g->advanceX = static_cast<int>((advance.x + 32) >> 6) + f.metrics.boldExtra;
    g->advanceY = static_cast<int>((advance.y + 32) >> 6);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
        return g;
    const FT_Bitmap& bm = slot->bitmap;
    // Empty bitmaps and any pixel mode but 8-bit gray leave the glyph blank, advances kept.
    if (bm.width == 0 || bm.rows == 0 || bm.pixel_mode != FT_PIXEL_MODE_GRAY)
        return g;
    g->width = static_cast<int>(bm.width);
    g->rows = static_cast<int>(bm.rows);
    g->left = slot->bitmap_left;
    g->top = slot->bitmap_top;
    g->coverage.resize(static_cast<std::size_t>(g->width) * g->rows);
    for (int y = 0; y < g->rows; ++y) {
        // A negative pitch means the buffer starts at the bottom row, so row y is read from rows -
        // 1 - y; either way rows land top first, packed at width bytes.
        const unsigned char* src = bm.pitch >= 0 ? bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch
                                                 : bm.buffer + static_cast<std::ptrdiff_t>(bm.rows - 1 - y) * -bm.pitch;
        std::memcpy(&g->coverage[static_cast<std::size_t>(y) * g->width], src, static_cast<std::size_t>(g->width));
    }
    // Only untransformed glyphs are fitted to the cell: width max(maxAdvance, em + boldExtra),
    // height ascent + descent.
    if (isIdentity(matrix))
        cropToCell(*g, std::max(f.metrics.maxAdvance, f.em + f.metrics.boldExtra), f.metrics.ascent + f.metrics.descent);
    return g;
}

// Codes in this double-byte range are drawn from the EUDC face, not the font's own.
bool isUserDefined(unsigned code) { return code >= 0xF040 && code <= 0xF9FC; }

// The Unicode character of a code page 932 code; 0 when it has none.
char32_t unicodeOf(unsigned code)
{
    if (code < 0x80)
        return code;
    // Single-byte katakana map in order: 0xB1 becomes U+FF71.
    if (code >= 0xA1 && code <= 0xDF)
        return 0xFF61 + (code - 0xA1);
    if (code < 0x100)
        return 0;
    const char bytes[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
    WCHAR out[2] = {};
    // The pair must convert to exactly one UTF-16 unit; with MB_ERR_INVALID_CHARS an invalid pair
    // fails, and both give 0.
    if (MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, bytes, 2, out, 2) != 1)
        return 0;
    return out[0];
}

// Lock held: the face to draw a user-defined character with, or null (blank).
FontFace* eudcFace(FontFace& base)
{
    unsigned generation = 0;
    const std::string path = eudcFontFile(generation);
    // The EUDC face is reopened only when the generation moves; -base.em asks for the base's em
    // exactly, and openFace's map makes a repeat request return the same face.
    if (generation != base.eudcGeneration) {
        base.eudcGeneration = generation;
        base.eudc = path.empty() ? nullptr : openFace(path, -base.em, base.bold, base.italic);
    }
    return base.eudc.get();
}

} // namespace

std::shared_ptr<Font> makeFont(const LOGFONTA& log)
{
    auto font = std::make_shared<Font>();
    font->log = log;
    // The name is forced to end inside the array before it is looked up.
    font->log.lfFaceName[LF_FACESIZE - 1] = '\0';
    // The file search runs before the engine lock is taken; only openFace needs it.
    const std::string path = fontFileFor(font->log.lfFaceName);
    std::lock_guard<std::mutex> guard(engineLock());
    font->face = openFace(path, log.lfHeight, log.lfWeight >= FW_SEMIBOLD, log.lfItalic != 0);
    return font;
}

bool fontMetrics(const Font& font, FontMetrics& out)
{
    if (!font.face)
        return false;
    out = font.face->metrics;  // set once when the face opened
    return true;
}

std::shared_ptr<const GlyphImage> glyphFor(const Font& font, unsigned code, const MAT2* matrix, bool glyphIndex)
{
    if (!font.face)
        return nullptr;
    FontFace& base = *font.face;
    std::lock_guard<std::mutex> guard(engineLock());
    // Only untransformed characters are cached; glyph indices and turned glyphs are rendered on
    // each call.
    const bool cached = isIdentity(matrix) && !glyphIndex;
    FontFace* face = &base;
    FT_UInt index = code;
    // With glyphIndex, code is a glyph index into the base face and skips EUDC and Unicode lookup.
    if (!glyphIndex) {
        if (isUserDefined(code)) {
            face = eudcFace(base);
            if (!face) {
                auto blank = std::make_shared<GlyphImage>();
                blank->advanceX = base.em + base.metrics.boldExtra;
                return blank;
            }
        }
        if (cached) {
            // Looked up in the face chosen above, so EUDC glyphs sit in the EUDC face's own cache,
            // shared by every base face at that size and style.
            auto it = face->glyphs.find(code);
            if (it != face->glyphs.end())
                return it->second;
        }
        const char32_t u = unicodeOf(code);
        // A code with no Unicode value, or one the face lacks, gets glyph index 0.
        index = u ? FT_Get_Char_Index(face->face, static_cast<FT_ULong>(u)) : 0;
    }
    std::shared_ptr<GlyphImage> g = render(*face, index, matrix, true);
    if (isUserDefined(code) && index == 0) {
        // A user-defined character the EUDC font lacks is blank, full width.
        g = std::make_shared<GlyphImage>();
        g->advanceX = base.em + base.metrics.boldExtra;
    }
    // emplace keeps an entry already present; the lock held across the call means no other thread
    // adds one in between.
    if (cached)
        face->glyphs.emplace(code, g);
    return g;
}

unsigned nextCharacter(const char* text, int count, int& i)
{
    const auto c = static_cast<unsigned char>(text[i]);
    // Needs i < count. A lead byte forms a pair only with a following in-range, non-NUL byte: 0x82
    // 0xA0 gives 0x82A0 and i += 2; otherwise the lead byte alone is returned.
    if (IsDBCSLeadByte(c) && i + 1 < count && text[i + 1] != '\0') {
        const unsigned code = c << 8 | static_cast<unsigned char>(text[i + 1]);
        i += 2;
        return code;
    }
    ++i;
    return c;
}

} // namespace platform::gdi
