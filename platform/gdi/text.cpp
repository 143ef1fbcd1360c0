// Text: fonts, metrics, extents and drawing.
#include <cstring>

#include "dc.h"
#include "font.h"
#include "platform/kernel.h"
#include "raster.h"

using namespace platform::gdi;

namespace {

// Gives null for an unknown context, no selected font, or a font without a face. When state is
// given, it receives the snapshot that was read.
std::shared_ptr<Font> fontOf(HDC dc, DcState* state = nullptr)
{
    auto d = lookup<DeviceContext>(dc);
    if (!d)
        return nullptr;
    DcState s = d->snapshot();
    std::shared_ptr<Font> f = s.font;
    if (state)
        *state = std::move(s);
    return f && f->face ? f : nullptr;
}

// The advance of every character of the text, with the byte it starts at.
struct Run {
    std::vector<int> starts;
    std::vector<std::shared_ptr<const GlyphImage>> glyphs;
    int width = 0;
};

// nextCharacter moves i past one whole character, which may be two bytes. A single character
// without a glyph fails the whole layout, so callers draw or measure nothing.
bool layout(const Font& font, const char* text, int count, Run& out)
{
    for (int i = 0; i < count;) {
        const int start = i;
        const unsigned code = nextCharacter(text, count, i);
        auto g = glyphFor(font, code);
        if (!g)
            return false;
        out.starts.push_back(start);
        out.width += g->advanceX;
        out.glyphs.push_back(std::move(g));
    }
    return true;
}

} // namespace

HFONT CreateFontIndirectA(const LOGFONTA* log)
{
    if (!log) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return static_cast<HFONT>(addObject(makeFont(*log)));
}

BOOL GetTextMetricsA(HDC dc, TEXTMETRICA* tm)
{
    auto font = fontOf(dc);
    FontMetrics m;
    if (!font || !tm || !fontMetrics(*font, m))
        return FALSE;
    *tm = TEXTMETRICA{};
    // Internal leading is the height's excess over the em, never negative: ascent 14 and descent 4
    // with em 16 give height 18 and leading 2.
    tm->tmHeight = m.ascent + m.descent;
    tm->tmAscent = m.ascent;
    tm->tmDescent = m.descent;
    tm->tmInternalLeading = std::max(0, tm->tmHeight - m.em);
    tm->tmExternalLeading = 0;
    // Fixed-pitch fonts report half the em, rounded up: em 15 or 16 gives 8.
    tm->tmAveCharWidth = m.fixedPitch ? (m.em + 1) / 2 : m.averageWidth;
    tm->tmMaxCharWidth = std::max(m.maxAdvance, m.em + m.boldExtra);
    tm->tmWeight = font->log.lfWeight ? font->log.lfWeight : FW_NORMAL;
    tm->tmOverhang = 0;
    tm->tmDigitizedAspectX = 96;
    tm->tmDigitizedAspectY = 96;
    tm->tmFirstChar = 0x20;
    tm->tmLastChar = 0xFC;
    tm->tmDefaultChar = 0x81;  // lead byte of the full-width space: how the font shows what it lacks
    tm->tmBreakChar = 0x20;
    tm->tmItalic = font->log.lfItalic;
    tm->tmUnderlined = font->log.lfUnderline;
    tm->tmStruckOut = font->log.lfStrikeOut;
    // In TEXTMETRIC, TMPF_FIXED_PITCH set means a variable-pitch font, so it is added only when
    // the font is not fixed.
    tm->tmPitchAndFamily = static_cast<BYTE>((font->log.lfPitchAndFamily & 0xF0) | TMPF_VECTOR | TMPF_TRUETYPE |
                                             (m.fixedPitch ? 0 : TMPF_FIXED_PITCH));
    tm->tmCharSet = SHIFTJIS_CHARSET;
    return TRUE;
}

BOOL GetTextExtentPoint32A(HDC dc, LPCSTR text, int count, SIZE* size)
{
    // A maxExtent of 0 with null fit and extents only measures the whole text.
    return GetTextExtentExPointA(dc, text, count, 0, nullptr, nullptr, size);
}

BOOL GetTextExtentExPointA(HDC dc, LPCSTR text, int count, int maxExtent, int* fit, int* extents, SIZE* size)
{
    auto font = fontOf(dc);
    FontMetrics m;
    if (!font || count < 0 || (count > 0 && !text) || !fontMetrics(*font, m))
        return FALSE;
    Run run;
    if (!layout(*font, text, count, run))
        return FALSE;
    int width = 0;
    int fitting = 0;
    bool full = false;
    // Widths accumulate per character, and every byte of a character gets that character's end
    // width, so a double-byte character fills two extents slots. fit counts bytes. Example:
    // advances 8, 8, 8 with maxExtent 20 give extents 8 and 16 and fit 2 for single-byte text.
    for (std::size_t k = 0; k < run.glyphs.size(); ++k) {
        const int end = k + 1 < run.starts.size() ? run.starts[k + 1] : count;
        width += run.glyphs[k]->advanceX;
        if (!full && width <= maxExtent) {
            if (extents)
                for (int b = run.starts[k]; b < end; ++b)
                    extents[b] = width;
            fitting = end;
        } else {
            full = true;
        }
    }
    if (fit)
        *fit = fitting;
    // The size is the whole run's width whatever maxExtent is.
    if (size)
        *size = SIZE{run.width, m.ascent + m.descent};
    return TRUE;
}

namespace {

bool drawText(HDC dc, int x, int y, LPCSTR text, int count)
{
    auto d = lookup<DeviceContext>(dc);
    if (!d || count < 0 || (count > 0 && !text))
        return false;
    const DcState s = d->snapshot();
    const std::shared_ptr<Font> font = s.font;
    FontMetrics m;
    if (!font || !fontMetrics(*font, m))
        return false;
    Run run;
    if (!layout(*font, text, count, run))
        return false;
    // TA_LEFT and TA_TOP are zero, so they fall to the default branches. Example: TA_CENTER, x =
    // 100 and width 41 put the left edge at 80.
    const UINT horizontal = s.textAlign & (TA_LEFT | TA_RIGHT | TA_CENTER);
    const UINT vertical = s.textAlign & (TA_TOP | TA_BOTTOM | TA_BASELINE);
    int left = x;
    if (horizontal == TA_RIGHT)
        left = x - run.width;
    else if (horizontal == TA_CENTER)
        left = x - run.width / 2;
    // The default (top) alignment puts the baseline one ascent below y.
    int baseline = y + m.ascent;
    if (vertical == TA_BASELINE)
        baseline = y;
    else if (vertical == TA_BOTTOM)
        baseline = y - m.descent;
    const int top = baseline - m.ascent;

    DrawSession session(*d, s);
    // When the drawing session cannot start, screen contexts still report success; memory contexts
    // report failure.
    if (!session.ok())
        return !d->memory();
    // Opaque mode fills the whole text cell with the background colour before the glyphs are
    // drawn.
    if (s.bkMode == OPAQUE) {
        const RECT cell{left, top, left + run.width, top + m.ascent + m.descent};
        if (cell.left < cell.right && cell.top < cell.bottom)
            fillValue(session, cell, canvasValue(session.dest(), s.bkColour, s.palette.get()));
    }
    int pen = left;
    for (std::size_t k = 0; k < run.glyphs.size(); ++k) {
        const GlyphImage& g = *run.glyphs[k];
        // Each glyph sits at its bearing from the pen, with its top g.top above the baseline. Its
        // coverage rows are packed, so the pitch equals the width.
        if (g.width > 0)
            drawCoverage(session, pen + g.left, baseline - g.top, g.coverage.data(), g.width, g.rows, g.width,
                         s.textColour, s.palette.get(), nullptr);
        pen += g.advanceX;
    }
    // One row of full coverage serves both the underline and the strike-out.
    const std::vector<std::uint8_t> line(static_cast<std::size_t>(std::max(run.width, 0)), 255);
    if (font->log.lfUnderline && run.width > 0)
        drawCoverage(session, left, baseline + std::max(1, m.descent / 2), line.data(), run.width, 1, run.width,
                     s.textColour, s.palette.get(), nullptr);
    if (font->log.lfStrikeOut && run.width > 0)
        drawCoverage(session, left, baseline - m.ascent / 3, line.data(), run.width, 1, run.width, s.textColour,
                     s.palette.get(), nullptr);
    return true;
}

} // namespace

BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int count)
{
    return drawText(dc, x, y, text, count) ? TRUE : FALSE;
}

DWORD GetGlyphOutlineA(HDC dc, UINT character, UINT format, GLYPHMETRICS* metrics, DWORD size, LPVOID buffer,
                       const MAT2* matrix)
{
    // The glyph-index and unhinted flags are stripped; any format other than the five listed
    // returns GDI_ERROR.
    const UINT kind = format & ~(GGO_GLYPH_INDEX | GGO_UNHINTED);
    auto font = fontOf(dc);
    if (!font || !matrix ||
        (kind != GGO_METRICS && kind != GGO_BITMAP && kind != GGO_GRAY2_BITMAP && kind != GGO_GRAY4_BITMAP &&
         kind != GGO_GRAY8_BITMAP))
        return GDI_ERROR;
    auto g = glyphFor(*font, character, matrix, (format & GGO_GLYPH_INDEX) != 0);
    if (!g)
        return GDI_ERROR;
    // A glyph with no pixels reports a 1x1 black box at the origin and returns 0 bytes.
    const bool blank = g->width == 0 || g->rows == 0;
    GLYPHMETRICS gm{};
    gm.gmBlackBoxX = blank ? 1 : static_cast<UINT>(g->width);
    gm.gmBlackBoxY = blank ? 1 : static_cast<UINT>(g->rows);
    gm.gmptGlyphOrigin = blank ? POINT{0, 0} : POINT{g->left, g->top};
    gm.gmCellIncX = static_cast<SHORT>(g->advanceX);
    gm.gmCellIncY = static_cast<SHORT>(g->advanceY);
    if (metrics)
        *metrics = gm;
    // Metrics alone return 1 and never touch the buffer.
    if (kind == GGO_METRICS)
        return 1;
    if (blank)
        return 0;
    // Monochrome rows hold 1 bit per pixel padded to 32 bits; gray rows hold 1 byte per pixel
    // padded to 4. Width 10 gives a pitch of 4 or 12.
    const std::size_t pitch = kind == GGO_BITMAP ? ((static_cast<std::size_t>(g->width) + 31) / 32) * 4
                                                 : (static_cast<std::size_t>(g->width) + 3) & ~std::size_t{3};
    const std::size_t needed = pitch * static_cast<std::size_t>(g->rows);
    // A null buffer or zero size asks for the byte count the bitmap needs.
    if (!buffer || size == 0)
        return static_cast<DWORD>(needed);
    if (size < needed)
        return GDI_ERROR;
    auto* out = static_cast<std::uint8_t*>(buffer);
    std::memset(out, 0, needed);
    // Gray values run from 0 to levels inclusive. In GRAY8, coverage 255 maps to 64 and 128 maps
    // to (8192 + 127) / 255 = 32.
    const unsigned levels = kind == GGO_GRAY2_BITMAP ? 4 : kind == GGO_GRAY4_BITMAP ? 16 : 64;
    for (int y = 0; y < g->rows; ++y) {
        const std::uint8_t* cov = &g->coverage[static_cast<std::size_t>(y) * g->width];
        std::uint8_t* row = out + pitch * static_cast<std::size_t>(y);
        for (int x = 0; x < g->width; ++x) {
            if (kind == GGO_BITMAP) {
                // Bits are packed most significant first: x = 0 is 0x80 of byte 0.
                if (cov[x] >= 128)
                    row[x >> 3] |= static_cast<std::uint8_t>(0x80 >> (x & 7));
            } else {
                row[x] = static_cast<std::uint8_t>((cov[x] * levels + 127) / 255);
            }
        }
    }
    return static_cast<DWORD>(needed);
}
