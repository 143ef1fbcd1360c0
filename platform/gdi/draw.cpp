// Blits, fills, rectangles and pixels.
#include <cstring>

#include "colour.h"
#include "dc.h"
#include "platform/kernel.h"
#include "raster.h"

using namespace platform::gdi;

namespace {

// BitBlt, StretchBlt and PatBlt all come here. Both states are snapshotted, one session is opened
// over the destination and the source, and the brush's pattern value is added when the brush is
// not null. A null source means an operation that reads no source.
bool transfer(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy, int sw, int sh, DWORD rop)
{
    auto d = lookup<DeviceContext>(dest);
    if (!d) {
        SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    // The snapshots are copies, so the blit uses the state as it was at this point even if another
    // thread changes the context meanwhile.
    const DcState ds = d->snapshot();
    std::shared_ptr<DeviceContext> s;
    DcState ss;
    if (source) {
        s = lookup<DeviceContext>(source);
        if (!s) {
            SetLastError(ERROR_INVALID_HANDLE);
            return false;
        }
        ss = s->snapshot();
    }
    DrawSession session(*d, ds, s.get(), s ? &ss : nullptr);
    if (!session.ok())
        return !d->memory() && !s;  // a window that has gone draws nothing, quietly
    BlitSpec spec{x, y, width, height, sx, sy, sw, sh, rop, ds.brush && !ds.brush->null, 0};
    if (spec.hasPattern)
        spec.pattern = canvasValue(session.dest(), ds.brush->colour, ds.palette.get());
    return blit(session, spec);
}

} // namespace

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop)
{
    // BitBlt is StretchBlt with the source size equal to the destination size.
    return transfer(dest, x, y, width, height, source, sourceX, sourceY, width, height, rop) ? TRUE : FALSE;
}

BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, int sourceWidth,
                int sourceHeight, DWORD rop)
{
    return transfer(dest, x, y, width, height, source, sourceX, sourceY, sourceWidth, sourceHeight, rop) ? TRUE
                                                                                                          : FALSE;
}

BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop)
{
    // The raster operation's index sits in bits 16-23. Shifting it by 2 lines up the results with
    // the source bit set against those with it clear, and they match only when the source cannot
    // change the result. For example, PATCOPY's 0xF0 gives 0x30 both ways, while SRCCOPY's 0xCC
    // gives 0x33 against 0x00.
    const unsigned table = (rop >> 16) & 0xFF;
    if (((table >> 2) & 0x33) != (table & 0x33)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;  // a source operation
    }
    return transfer(dc, x, y, width, height, nullptr, 0, 0, 0, 0, rop) ? TRUE : FALSE;
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brush)
{
    auto d = lookup<DeviceContext>(dc);
    auto b = lookup<Brush>(brush);
    if (!d || !b || !rect) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    // A null brush draws nothing but still succeeds.
    if (b->null)
        return 1;
    const DcState ds = d->snapshot();
    DrawSession session(*d, ds);
    // A context with nothing to draw into still returns 1.
    if (session.ok())
        fillValue(session, *rect, canvasValue(session.dest(), b->colour, ds.palette.get()));
    return 1;
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom)
{
    auto d = lookup<DeviceContext>(dc);
    if (!d)
        return FALSE;
    // Corners given in either order are normalised, so {10, 10, 0, 0} draws the same as {0, 0, 10,
    // 10}.
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    const DcState ds = d->snapshot();
    DrawSession session(*d, ds);
    if (!session.ok())
        return TRUE;
    const bool pen = ds.pen && !ds.pen->null;
    // With a pen, the fill is inset by one pixel so the border does not cover it. For example,
    // left 0 and right 10 fill columns 1-8, and the pen takes columns 0 and 9.
    const int inset = pen ? 1 : 0;
    if (ds.brush && !ds.brush->null)
        fillValue(session, RECT{left + inset, top + inset, right - inset, bottom - inset},
                  canvasValue(session.dest(), ds.brush->colour, ds.palette.get()));
    // The border is drawn as four bands one pixel wide. The right and bottom bands lie just inside
    // right and bottom, which stay exclusive.
    if (pen && right - left > 0 && bottom - top > 0) {
        const std::uint32_t v = canvasValue(session.dest(), ds.pen->colour, ds.palette.get());
        fillValue(session, RECT{left, top, right, top + 1}, v);
        fillValue(session, RECT{left, bottom - 1, right, bottom}, v);
        fillValue(session, RECT{left, top, left + 1, bottom}, v);
        fillValue(session, RECT{right - 1, top, right, bottom}, v);
    }
    return TRUE;
}

namespace {

// The pixel at (x, y) when the context may touch it there.
std::uint8_t* pixelAt(Canvas& c, int x, int y)
{
    // Logical coordinates are shifted by the offset into canvas coordinates and must fall inside
    // one clip rectangle. The byte offset is x times the bytes per pixel, either 1 or 4.
    const int cx = x + c.offset.x, cy = y + c.offset.y;
    for (const RECT& r : c.clip)
        if (cx >= r.left && cx < r.right && cy >= r.top && cy < r.bottom)
            return c.row(cy) + cx * (c.bits / 8);
    return nullptr;
}

} // namespace

COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour)
{
    auto d = lookup<DeviceContext>(dc);
    if (!d)
        return CLR_INVALID;
    const DcState ds = d->snapshot();
    DrawSession session(*d, ds);
    if (!session.ok())
        return CLR_INVALID;
    Canvas& c = session.dest();
    std::uint8_t* p = pixelAt(c, x, y);
    if (!p)
        return CLR_INVALID;
    // The colour is converted to the canvas's pixel value. The COLORREF returned is what that
    // value reads back as, which may differ from the colour asked for.
    const std::uint32_t v = canvasValue(c, colour, ds.palette.get());
    if (c.bits == 8)
        *p = static_cast<std::uint8_t>(v);
    else
        std::memcpy(p, &v, 4);
    const LONG cx = x + c.offset.x, cy = y + c.offset.y;
    // The touched rectangle is given in canvas coordinates, as DrawSession expects.
    session.touched(RECT{cx, cy, cx + 1, cy + 1});
    return colourOfValue(c, v);
}

COLORREF GetPixel(HDC dc, int x, int y)
{
    auto d = lookup<DeviceContext>(dc);
    if (!d)
        return CLR_INVALID;
    const DcState ds = d->snapshot();
    DrawSession session(*d, ds);
    if (!session.ok())
        return CLR_INVALID;
    Canvas& c = session.dest();
    const std::uint8_t* p = pixelAt(c, x, y);
    if (!p)
        return CLR_INVALID;
    // An 8-bit canvas reads one byte; a 32-bit canvas overwrites it with all four bytes.
    std::uint32_t v = *p;
    if (c.bits == 32)
        std::memcpy(&v, p, 4);
    return colourOfValue(c, v);
}

// ---- attributes ----------------------------------------------------------------

namespace {

// One DcState field is swapped under the context's lock and the old value is returned, or failure
// for an unknown handle.
template <class T, class Member>
T exchange(HDC dc, Member member, T value, T failure)
{
    auto d = lookup<DeviceContext>(dc);
    if (!d)
        return failure;
    return d->change([&](DcState& s) {
        T old = s.*member;
        s.*member = value;
        return old;
    });
}

template <class T, class Member>
T read(HDC dc, Member member, T failure)
{
    auto d = lookup<DeviceContext>(dc);
    // The field is read from a copied snapshot, not from the live state.
    return d ? d->snapshot().*member : failure;
}

} // namespace

COLORREF SetTextColor(HDC dc, COLORREF c) { return exchange<COLORREF>(dc, &DcState::textColour, c, CLR_INVALID); }
COLORREF GetTextColor(HDC dc) { return read<COLORREF>(dc, &DcState::textColour, CLR_INVALID); }
COLORREF SetBkColor(HDC dc, COLORREF c) { return exchange<COLORREF>(dc, &DcState::bkColour, c, CLR_INVALID); }

int SetBkMode(HDC dc, int mode)
{
    // Any other mode is rejected before the handle is looked up, and it returns 0, the same as a
    // bad handle.
    if (mode != TRANSPARENT && mode != OPAQUE)
        return 0;
    return exchange<int>(dc, &DcState::bkMode, mode, 0);
}
int GetBkMode(HDC dc) { return read<int>(dc, &DcState::bkMode, 0); }
UINT SetTextAlign(HDC dc, UINT align) { return exchange<UINT>(dc, &DcState::textAlign, align, GDI_ERROR); }

int SetStretchBltMode(HDC dc, int mode)
{
    // Only modes from BLACKONWHITE through HALFTONE are stored; anything else returns 0 and leaves
    // the mode unchanged.
    if (mode < BLACKONWHITE || mode > HALFTONE)
        return 0;
    return exchange<int>(dc, &DcState::stretchMode, mode, 0);
}
int GetStretchBltMode(HDC dc) { return read<int>(dc, &DcState::stretchMode, 0); }
