/*
 * Pixel work on canvases that hold either 8-bit indices into a colour table or 32-bit 0x00RRGGBB
 * values. blit turns possibly mirrored destination and source rectangles into per-column and
 * per-row source maps, then walks each clip rectangle of the destination. It has fast paths for
 * same-scale SRCCOPY and 8-bit PATCOPY, and applies the general ternary raster operation per pixel
 * otherwise, with Converter bringing source values into the destination's format. fillValue is a
 * PATCOPY blit, and drawCoverage blends or thresholds a glyph mask. Every routine shifts context
 * coordinates by the canvas offset before clipping and reports each rectangle it writes to the
 * DrawSession.
 */
#include "raster.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "colour.h"

namespace platform::gdi {

namespace {

// The result may be inverted when the two do not overlap; callers test it with empty.
RECT intersect(const RECT& a, const RECT& b)
{
    return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}
bool empty(const RECT& r) { return r.left >= r.right || r.top >= r.bottom; }

// Result of a ternary raster operation on every bit: bit i of `table` is the
// result for pattern, source and destination bits (P << 2 | S << 1 | D).
std::uint32_t rop3(unsigned table, std::uint32_t p, std::uint32_t s, std::uint32_t d)
{
    // Each set bit ORs in the mask of positions where P, S and D have that combination. With
    // SRCCOPY's table 0xCC, bits 2, 3, 6 and 7 are set, exactly the cases with S = 1, so the
    // result is s.
    std::uint32_t r = 0;
    for (unsigned i = 0; i < 8; ++i)
        if (table >> i & 1)
            r |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
    return r;
}

// 8-bit canvases hold one byte per pixel. Otherwise 4 bytes are read through memcpy, which does
// not require the row to be aligned.
std::uint32_t readValue(const Canvas& c, const std::uint8_t* row, int x)
{
    if (c.bits == 8)
        return row[x];
    std::uint32_t v;
    std::memcpy(&v, row + x * 4, 4);
    return v;
}

void writeValue(const Canvas& c, std::uint8_t* row, int x, std::uint32_t v)
{
    if (c.bits == 8)
        row[x] = static_cast<std::uint8_t>(v);
    else
        std::memcpy(row + x * 4, &v, 4);
}

// Source pixels turned into the destination's format.
class Converter {
public:
    // The lookup table is built only for 8-bit to 32-bit conversion. Indices past the source table
    // map to 0 (black).
    Converter(const Canvas& source, const Canvas& dest)
        : from_(source.bits), to_(dest.bits), nearest_(dest.table, dest.tableSize)
    {
        if (from_ == 8 && to_ == 32)
            for (int i = 0; i < 256; ++i)
                lut_[i] = i < source.tableSize ? xrgb(source.table[i]) : 0;
    }
    std::uint32_t operator()(std::uint32_t v)
    {
        // Within one format, values are kept, and 32-bit values lose their top byte. An 8-bit
        // index is copied unchanged even when the two tables differ.
        if (from_ == to_)
            return to_ == 8 ? v : (v & 0xFFFFFF);
        if (from_ == 8)
            return lut_[v & 0xFF];
        return nearest_(v);
    }
    // Rows of a same-size SRCCOPY: `count` pixels from source column sx.
    void copyRow(const std::uint8_t* src, int sx, std::uint8_t* dst, int dx, int count)
    {
        // memmove is used because source and destination may be rows of the same surface that
        // overlap.
        if (from_ == to_) {
            const int bytes = to_ / 8;
            std::memmove(dst + dx * bytes, src + sx * bytes, static_cast<std::size_t>(count) * bytes);
        } else if (from_ == 8) {
            const std::uint8_t* s = src + sx;
            std::uint8_t* d = dst + dx * 4;
            for (int i = 0; i < count; ++i)
                std::memcpy(d + i * 4, &lut_[s[i]], 4);
        } else {
            for (int i = 0; i < count; ++i) {
                std::uint32_t v;
                std::memcpy(&v, src + (sx + i) * 4, 4);
                // This path is the 32-bit to 8-bit one, so each destination pixel is one
                // nearest-index byte.
                dst[dx + i] = nearest_(v);
            }
        }
    }

private:
    int from_, to_;
    std::uint32_t lut_[256] = {};
    NearestIndex nearest_;
};

// Destination index i of n across a source span [start, start + span)
// (mirrored when `flip`): the nearest source pixel.
int sample(int i, int n, int start, int span, bool flip)
{
    // 64-bit arithmetic keeps i * span from overflowing. Example: i = 3, n = 4, span = 2 gives k =
    // 6 / 4 = 1, so destination columns 0 to 3 read source 0, 0, 1, 1.
    const int k = static_cast<int>(static_cast<long long>(i) * span / n);
    return start + (flip ? span - 1 - k : k);
}

} // namespace

std::uint32_t canvasValue(const Canvas& c, COLORREF colour, const Palette* palette)
{
    // A PALETTEINDEX has 0x01 in the top byte and the index in the low 16 bits. Without a palette,
    // or with an index past its end, the colour becomes black.
    if (colour >> 24 == 0x01) {
        const unsigned index = colour & 0xFFFF;
        if (palette) {
            std::lock_guard<std::mutex> guard(palette->lock);
            if (index < palette->entries.size()) {
                const PALETTEENTRY& e = palette->entries[index];
                colour = RGB(e.peRed, e.peGreen, e.peBlue);
            } else {
                colour = 0;
            }
        } else {
            colour = 0;
        }
    }
    const std::uint32_t v = xrgbOf(colour);
    if (c.bits == 32)
        return v;
    return nearestEntry(c.table, c.tableSize, v);
}

COLORREF colourOfValue(const Canvas& c, std::uint32_t value)
{
    if (c.bits == 8) {
        // Values past the table give black rather than reading outside it.
        if (static_cast<int>(value) >= c.tableSize)
            return 0;
        const RGBQUAD& q = c.table[value];
        return RGB(q.rgbRed, q.rgbGreen, q.rgbBlue);
    }
    return RGB(value >> 16 & 0xFF, value >> 8 & 0xFF, value & 0xFF);
}

bool blit(DrawSession& session, const BlitSpec& b)
{
    Canvas& d = session.dest();
    const Canvas* s = session.source();
    // The ternary operation's 8-bit truth table sits in bits 16 to 23 of the ROP code.
    const unsigned table = (b.rop >> 16) & 0xFF;
    // The source matters when toggling S (bit value 2) changes some result. Bits 0, 1, 4 and 5 are
    // compared with bits 2, 3, 6 and 7. PATCOPY 0xF0 gives 0x30 on both sides, so it needs no
    // source.
    const bool usesS = ((table >> 2) & 0x33) != (table & 0x33);
    // The pattern matters when the high nibble (P = 1) differs from the low one. SRCCOPY 0xCC has
    // 0xC in both, so it needs no pattern.
    const bool usesP = (table >> 4) != (table & 0x0F);
    if (usesS && !s)
        return false;
    // With a null brush, pattern operations draw nothing but still count as success.
    if (usesP && !b.hasPattern)
        return true;

    const int dw = std::abs(b.width), dh = std::abs(b.height);
    // A negative extent is taken from the far edge: x = 10, width = -3 covers columns 8, 9 and 10.
    const int dl = b.width < 0 ? b.x + b.width + 1 : b.x;
    const int dt = b.height < 0 ? b.y + b.height + 1 : b.y;
    if (dw == 0 || dh == 0)
        return true;
    const RECT target{dl + d.offset.x, dt + d.offset.y, dl + d.offset.x + dw, dt + d.offset.y + dh};

    // Source column and row of each destination column and row (-1: outside the source).
    std::vector<int> xs, ys;
    bool sameScale = true;
    bool flipX = false;
    bool bottomUp = false;  // a copy downwards within one surface goes from the last row
    if (usesS) {
        const int sw = std::abs(b.sourceWidth), sh = std::abs(b.sourceHeight);
        if (sw == 0 || sh == 0)
            return true;
        const int sl = (b.sourceWidth < 0 ? b.sourceX + b.sourceWidth + 1 : b.sourceX) + s->offset.x;
        const int st = (b.sourceHeight < 0 ? b.sourceY + b.sourceHeight + 1 : b.sourceY) + s->offset.y;
        // The copy is mirrored on an axis when exactly one of the two extents on that axis is
        // negative.
        flipX = (b.width < 0) != (b.sourceWidth < 0);
        const bool flipY = (b.height < 0) != (b.sourceHeight < 0);
        // Only the horizontal scale matters for the SRCCOPY fast path. Rows are picked through ys
        // whatever the heights are.
        sameScale = sw == dw && !flipX;
        // When both canvases share their pixel memory and the target starts below the source, rows
        // are written from the bottom up. Otherwise a copy would overwrite source rows before they
        // are read.
        bottomUp = s->top == d.top && target.top > st;
        xs.resize(static_cast<std::size_t>(dw));
        ys.resize(static_cast<std::size_t>(dh));
        for (int i = 0; i < dw; ++i) {
            const int x = sample(i, dw, sl, sw, flipX);
            xs[i] = x >= 0 && x < s->width ? x : -1;
        }
        for (int i = 0; i < dh; ++i) {
            const int y = sample(i, dh, st, sh, flipY);
            ys[i] = y >= 0 && y < s->height ? y : -1;
        }
    }

    // Keeps only the index byte on 8-bit canvases, or the RGB bits on 32-bit ones.
    const std::uint32_t mask = d.bits == 8 ? 0xFFu : 0xFFFFFFu;
    std::optional<Converter> convert;
    if (usesS)
        convert.emplace(*s, d);

    for (const RECT& c : d.clip) {
        const RECT r = intersect(c, target);
        if (empty(r))
            continue;
        session.touched(r);
        for (int step = 0; step < r.bottom - r.top; ++step) {
            const int y = bottomUp ? r.bottom - 1 - step : r.top + step;
            std::uint8_t* drow = d.row(y);
            const std::uint8_t* srow = nullptr;
            if (usesS) {
                // r lies inside target, so y - target.top is within 0 to dh - 1.
                const int sy = ys[static_cast<std::size_t>(y - target.top)];
                if (sy < 0)
                    continue;
                srow = s->row(sy);
            }
            // With no flip and equal widths, xs holds consecutive columns, so the in-range ones
            // form one run. Out-of-range columns can only sit at its two ends, which are trimmed.
            if (b.rop == SRCCOPY && sameScale) {
                // One run: the columns whose source lies inside the source.
                int first = r.left, last = r.right;
                while (first < last && xs[static_cast<std::size_t>(first - target.left)] < 0)
                    ++first;
                while (last > first && xs[static_cast<std::size_t>(last - 1 - target.left)] < 0)
                    --last;
                if (first < last)
                    convert->copyRow(srow, xs[static_cast<std::size_t>(first - target.left)], drow, first, last - first);
                continue;
            }
            // An 8-bit pattern copy is a memset of the pattern byte. 32-bit PATCOPY goes through
            // the general loop.
            if (b.rop == PATCOPY && d.bits == 8) {
                std::memset(drow + r.left, static_cast<int>(b.pattern & 0xFF), static_cast<std::size_t>(r.right - r.left));
                continue;
            }
            for (int x = r.left; x < r.right; ++x) {
                std::uint32_t sv = 0;
                if (usesS) {
                    const int sx = xs[static_cast<std::size_t>(x - target.left)];
                    // Destination pixels whose source column lies outside the source are left
                    // unchanged.
                    if (sx < 0)
                        continue;
                    sv = (*convert)(readValue(*s, srow, sx));
                }
                const std::uint32_t dv = readValue(d, drow, x);
                writeValue(d, drow, x, rop3(table, b.pattern, sv, dv) & mask);
            }
        }
    }
    return true;
}

void fillValue(DrawSession& session, const RECT& rect, std::uint32_t value)
{
    // Width and height come from the rectangle. An empty or inverted rectangle is skipped rather
    // than handed to blit, which would mirror it.
    BlitSpec spec{rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, 0, 0, 0, 0, PATCOPY, true, value};
    if (spec.width > 0 && spec.height > 0)
        blit(session, spec);
}

void drawCoverage(DrawSession& session, int x, int y, const std::uint8_t* coverage, int width, int height, int pitch,
                  COLORREF colour, const Palette* palette, const RECT* limit)
{
    Canvas& d = session.dest();
    // The box and the optional limit are both shifted by the canvas offset, so they clip in canvas
    // coordinates.
    RECT box{x + d.offset.x, y + d.offset.y, x + d.offset.x + width, y + d.offset.y + height};
    if (limit)
        box = intersect(box, RECT{limit->left + d.offset.x, limit->top + d.offset.y, limit->right + d.offset.x,
                                  limit->bottom + d.offset.y});
    const std::uint32_t value = canvasValue(d, colour, palette);
    const int cr = static_cast<int>(value >> 16 & 0xFF), cg = static_cast<int>(value >> 8 & 0xFF),
              cb = static_cast<int>(value & 0xFF);
    const int ox = x + d.offset.x, oy = y + d.offset.y;
    for (const RECT& c : d.clip) {
        const RECT r = intersect(c, box);
        if (empty(r))
            continue;
        session.touched(r);
        for (int py = r.top; py < r.bottom; ++py) {
            // Coverage is indexed from the glyph's origin (ox, oy). Because r lies inside the box,
            // the row and column stay within height and width.
            const std::uint8_t* cov = coverage + static_cast<std::size_t>(py - oy) * pitch;
            std::uint8_t* drow = d.row(py);
            for (int px = r.left; px < r.right; ++px) {
                const int a = cov[px - ox];
                if (a == 0)
                    continue;
                if (d.bits == 8) {
                    // On 8-bit canvases coverage of 128 or more sets the index; anything less
                    // leaves the pixel.
                    if (a >= 128)
                        drow[px] = static_cast<std::uint8_t>(value);
                    continue;
                }
                std::uint32_t old;
                std::memcpy(&old, drow + px * 4, 4);
                const int orr = static_cast<int>(old >> 16 & 0xFF), og = static_cast<int>(old >> 8 & 0xFF),
                          ob = static_cast<int>(old & 0xFF);
                // A rounded blend per channel. Colour 255 over 0 with a = 128 gives (32640 + 127)
                // / 255 = 128. The top byte of the result is 0.
                const std::uint32_t out = static_cast<std::uint32_t>((cr * a + orr * (255 - a) + 127) / 255) << 16 |
                                          static_cast<std::uint32_t>((cg * a + og * (255 - a) + 127) / 255) << 8 |
                                          static_cast<std::uint32_t>((cb * a + ob * (255 - a) + 127) / 255);
                std::memcpy(drow + px * 4, &out, 4);
            }
        }
    }
}

} // namespace platform::gdi
