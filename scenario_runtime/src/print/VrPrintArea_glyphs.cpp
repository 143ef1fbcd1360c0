// VrPrintArea: glyph mode - each character's 17-level grey glyph written
// straight into the surface's pixels as palette indexes colourBase + level - 1.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/msgbox.h"
#include "vr/Diagnostic.h"
#include "vr/VrMbcs.h"
#include "vr/VrPrintArea.h"

namespace {

// Identity transform: each FIXED is {fraction, whole}, so {0,1} is 1.0.
const MAT2 kIdentity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};

// Width of the text in the DC's current font, or 0 when the query fails.
int advanceOf(HDC dc, const char* text, int count)
{
    SIZE size{};
    return GetTextExtentPoint32A(dc, text, count, &size) ? size.cx : 0;
}

}  // namespace

// Needs the DC opened by beginDraw and a surface with pixels; otherwise it does nothing. Draws up
// to count bytes, stopping early at a NUL byte.
void VrPrintArea::glyphOut(int x, int y, const char* text, int count)
{
    if (hdc == nullptr || surface == nullptr || !surface->hasPixels()) {
        return;
    }
    const int spaceWidth = advanceOf(hdc, " ", 1);
    // Advance for the two-byte code 0x8140, which the loop below skips by this width instead of
    // drawing it.
    const int wideSpaceWidth = advanceOf(hdc, "\x81\x40", 2);
    TEXTMETRICA metrics{};
    GetTextMetricsA(hdc, &metrics);
    // Rows are the widest glyph rounded up to a multiple of 4 bytes, and the height gets 2 extra
    // rows. Example: a maximum width of 13 gives 16-byte rows.
    const long long rowBytes = (static_cast<long long>(metrics.tmMaxCharWidth) + 3) & ~3LL;
    const long long bufferBytes = rowBytes * (static_cast<long long>(metrics.tmHeight) + 2);
    if (rowBytes <= 0 || bufferBytes <= 0) {
        return;
    }
    std::vector<BYTE> buffer;
    try {
        buffer.resize(static_cast<size_t>(bufferBytes));
    } catch (const std::bad_alloc&) {
        throw NotEnoughMemoryException("VrHeap - malloc");
    }
    GdiFlush();
    const int surfaceWidth = surface->width();
    const int surfaceHeight = surface->height();
    // Glyph rows above y, or above row 0, are clipped.
    const int top = std::max(y, 0);
    for (int i = 0; i < count && text[i] != '\0';) {
        // A two-byte character is cut to one byte when count ends inside it. Its code is
        // lead*256+trail, so bytes 0x88 0x9F give 0x889F.
        const int n = std::min(vr::mbcs::charLength(text + i), count - i);
        const UINT code = n == 2 ? static_cast<BYTE>(text[i]) * 256u + static_cast<BYTE>(text[i + 1])
                                 : static_cast<BYTE>(text[i]);
        i += n;
        if (code == ' ') {
            x += spaceWidth;
            continue;
        }
        if (code == 0x8140) {
            x += wideSpaceWidth;
            continue;
        }
        GLYPHMETRICS gm{};
        const DWORD got = GetGlyphOutlineA(hdc, code, GGO_GRAY4_BITMAP, &gm, static_cast<DWORD>(buffer.size()),
                                           buffer.data(), &kIdentity);
        // A failed glyph shows the text and the code in a box, and the rest of the text is not
        // drawn.
        if (got == GDI_ERROR) {
            const std::string message = "error - textOut:\n<" + std::string(text, static_cast<size_t>(count)) +
                                        ">\nuChar is" + std::to_string(code);
            MessageBoxA(nullptr, message.c_str(), "VrString class", MB_OK);
            return;
        }
        // Returned rows are also 4-byte aligned. The row count is capped by what the returned byte
        // size can hold, and a zero-size result draws nothing.
        const long long pitch = (static_cast<long long>(gm.gmBlackBoxX) + 3) & ~3LL;
        const long long rows = got == 0 ? 0 : std::min<long long>(gm.gmBlackBoxY, static_cast<long long>(got) / std::max(pitch, 1LL));
        // The box top is the baseline (y plus ascent) minus the glyph origin's height above that
        // baseline.
        const long long boxTop = static_cast<long long>(y) + metrics.tmAscent - gm.gmptGlyphOrigin.y;
        for (long long r = 0; r < rows; ++r) {
            const long long sy = boxTop + r;
            if (sy < top || sy >= surfaceHeight) {
                continue;
            }
            BYTE* out = surface->pixelRow(static_cast<int>(sy));
            const BYTE* in = buffer.data() + r * pitch;
            for (long long c = 0; c < gm.gmBlackBoxX; ++c) {
                const long long sx = static_cast<long long>(x) + c;
                if (sx < 0 || sx >= surfaceWidth) {
                    continue;
                }
                const int v = in[c];
                // Gray levels run 0..16. Level 0 stays transparent, and levels 1..16 write
                // colourBase+0..15; for example base 32 with level 16 writes index 47.
                if (v >= 1 && v <= 16) {
                    out[sx] = static_cast<BYTE>(colourBase + v - 1);
                }
            }
        }
        // Advances by the cell increment rather than the box width, so spacing follows the font.
        x += gm.gmCellIncX;
    }
}
