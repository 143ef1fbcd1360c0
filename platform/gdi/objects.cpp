// Objects: stock objects, brushes and pens, selection, deletion, GetObjectA.
#include <cstring>
#include <mutex>

#include "colour.h"
#include "dc.h"
#include "font.h"
#include "objects.h"
#include "platform/kernel.h"

namespace platform::gdi {

namespace {

// Builds the object for a stock index; indexes without a case give null. Every font index gets the
// same description: a 16-pixel em with an empty face name.
std::shared_ptr<GdiObject> makeStock(int index)
{
    auto brush = [](bool null, COLORREF c) {
        auto b = std::make_shared<Brush>();
        b->null = null;
        b->colour = c;
        return std::shared_ptr<GdiObject>(b);
    };
    auto pen = [](bool null, COLORREF c) {
        auto p = std::make_shared<Pen>();
        p->null = null;
        p->colour = c;
        return std::shared_ptr<GdiObject>(p);
    };
    switch (index) {
    case WHITE_BRUSH: return brush(false, RGB(255, 255, 255));
    case LTGRAY_BRUSH: return brush(false, RGB(192, 192, 192));
    case GRAY_BRUSH: return brush(false, RGB(128, 128, 128));
    case DKGRAY_BRUSH: return brush(false, RGB(64, 64, 64));
    case BLACK_BRUSH: return brush(false, RGB(0, 0, 0));
    case NULL_BRUSH: return brush(true, 0);
    case WHITE_PEN: return pen(false, RGB(255, 255, 255));
    case BLACK_PEN: return pen(false, RGB(0, 0, 0));
    case NULL_PEN: return pen(true, 0);
    case OEM_FIXED_FONT:
    case ANSI_FIXED_FONT:
    case ANSI_VAR_FONT:
    case SYSTEM_FONT:
    case DEVICE_DEFAULT_FONT:
    case SYSTEM_FIXED_FONT:
    case DEFAULT_GUI_FONT: {
        LOGFONTA log{};
        log.lfHeight = -16;
        log.lfWeight = FW_NORMAL;
        log.lfCharSet = SHIFTJIS_CHARSET;
        log.lfPitchAndFamily = FIXED_PITCH;
        return makeFont(log);
    }
    case DEFAULT_PALETTE: {
        auto p = std::make_shared<Palette>();
        const auto& statics = staticPalette();
        // The default palette is the first ten static entries followed by those from index 246 to
        // the end.
        p->entries.assign(statics.begin(), statics.begin() + 10);
        p->entries.insert(p->entries.end(), statics.begin() + 246, statics.end());
        return p;
    }
    default: return nullptr;
    }
}

// Stock indexes 0 to 17 are accepted; stockObject rejects the rest before indexing the array.
constexpr int kStockCount = 18;

struct StockTable {
    std::mutex lock;
    std::shared_ptr<GdiObject> objects[kStockCount];
    std::shared_ptr<Bitmap> mono;
};

StockTable& stocks()
{
    static auto* t = new StockTable;  // never destroyed: contexts may outlive static destruction
    return *t;
}

} // namespace

std::shared_ptr<GdiObject> stockObject(int index)
{
    if (index < 0 || index >= kStockCount)
        return nullptr;
    StockTable& t = stocks();
    std::lock_guard<std::mutex> guard(t.lock);
    // Made lazily under the stock lock; a null from makeStock is not stored, so that index is
    // retried on each call.
    if (!t.objects[index]) {
        auto made = makeStock(index);
        if (!made)
            return nullptr;
        // Marked stock before registering, so deletable() is false and DeleteObject refuses it;
        // its handle is never removed.
        made->stock = true;
        addObject(made);
        t.objects[index] = std::move(made);
    }
    return t.objects[index];
}

std::shared_ptr<Bitmap> stockBitmap()
{
    StockTable& t = stocks();
    std::lock_guard<std::mutex> guard(t.lock);
    if (!t.mono) {
        // Held as 8-bit indexes but reported as 1 bit, with a two-entry table: index 0 stays all
        // zero (black), index 1 is white.
        auto b = Bitmap::make(1, 1, 8, true);
        b->reportedBits = 1;
        b->tableSize = 2;
        b->table[1] = RGBQUAD{255, 255, 255, 0};
        b->stock = true;
        addObject(b);
        t.mono = std::move(b);
    }
    return t.mono;
}

} // namespace platform::gdi

using namespace platform::gdi;

// Unknown handles and undeletable objects give FALSE. A context that still selects a deleted
// object keeps it alive through its own shared pointer, but the handle no longer resolves.
BOOL DeleteObject(HGDIOBJ object)
{
    auto found = lookupObject(object);
    if (!found || !found->deletable())
        return FALSE;
    return removeObject(object) ? TRUE : FALSE;
}

HGDIOBJ GetStockObject(int index)
{
    auto o = stockObject(index);
    return o ? static_cast<HGDIOBJ>(o->handle) : nullptr;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object)
{
    auto context = lookup<DeviceContext>(dc);
    auto found = lookupObject(object);
    if (!context || !found) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    // Bitmaps go only into memory contexts, and the swap runs inside change on the context's
    // state.
    if (auto b = std::dynamic_pointer_cast<Bitmap>(found)) {
        if (!context->memory())
            return nullptr;
        return context->change([&](DcState& s) -> HGDIOBJ {
            if (s.bitmap == b)
                return static_cast<HGDIOBJ>(b->handle);
            const void* expected = nullptr;
            // A non-stock bitmap is claimed by swapping selectedIn from null to this context; if
            // another context holds it the call returns null and nothing changes. Reselecting the
            // current bitmap returns its handle untouched.
            if (!b->stock && !b->selectedIn.compare_exchange_strong(expected, context.get()))
                return nullptr;
            std::shared_ptr<Bitmap> old = std::move(s.bitmap);
            // The old bitmap is released so another context may select it.
            if (old && !old->stock)
                old->selectedIn.store(nullptr);
            s.bitmap = b;
            return old ? static_cast<HGDIOBJ>(old->handle) : nullptr;
        });
    }
    // Swaps a brush, pen or font into its slot and returns the previous object's handle, or null
    // if the slot was empty.
    auto swap = [&](auto& slot, auto value) -> HGDIOBJ {
        auto old = std::move(slot);
        slot = std::move(value);
        return old ? static_cast<HGDIOBJ>(old->handle) : nullptr;
    };
    if (auto b = std::dynamic_pointer_cast<Brush>(found))
        return context->change([&](DcState& s) { return swap(s.brush, b); });
    if (auto p = std::dynamic_pointer_cast<Pen>(found))
        return context->change([&](DcState& s) { return swap(s.pen, p); });
    if (auto f = std::dynamic_pointer_cast<Font>(found))
        return context->change([&](DcState& s) { return swap(s.font, f); });
    // Any other kind, palettes included, is not selectable here.
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
}

HGDIOBJ GetCurrentObject(HDC dc, UINT type)
{
    auto context = lookup<DeviceContext>(dc);
    if (!context)
        return nullptr;
    // Reads a copy of the state, so the handles match one moment of the context.
    const DcState s = context->snapshot();
    auto handleOf = [](const auto& p) { return p ? static_cast<HGDIOBJ>(p->handle) : nullptr; };
    switch (type) {
    case OBJ_PEN: return handleOf(s.pen);
    case OBJ_BRUSH: return handleOf(s.brush);
    case OBJ_PAL: return handleOf(s.palette);
    case OBJ_FONT: return handleOf(s.font);
    case OBJ_BITMAP: return handleOf(s.bitmap);
    default: return nullptr;
    }
}

namespace {

// A null buffer asks for the size and gets the full size; otherwise at most size bytes are copied
// and their count returned, 0 when size is not positive.
int copyOut(const void* data, int needed, int size, LPVOID buffer)
{
    if (!buffer)
        return needed;
    const int n = std::min(needed, size);
    if (n <= 0)
        return 0;
    std::memcpy(buffer, data, static_cast<std::size_t>(n));
    return n;
}

} // namespace

int GetObjectA(HGDIOBJ object, int size, LPVOID buffer)
{
    auto found = lookupObject(object);
    // Objects of type 0, device contexts, are not GDI objects here.
    if (!found || found->objectType() == 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    if (auto b = std::dynamic_pointer_cast<Bitmap>(found)) {
        DIBSECTION ds{};
        ds.dsBm.bmType = 0;
        ds.dsBm.bmWidth = b->width;
        ds.dsBm.bmHeight = b->height;
        ds.dsBm.bmWidthBytes = static_cast<LONG>(b->stride);
        ds.dsBm.bmPlanes = 1;
        ds.dsBm.bmBitsPixel = static_cast<WORD>(b->reportedBits);
        ds.dsBm.bmBits = b->dibSection ? b->memory.get() : nullptr;
        // A DIB section fills a whole DIBSECTION only for a size query or a buffer that holds one;
        // a smaller buffer gets the BITMAP part, truncated if need be.
        if (b->dibSection && (!buffer || size >= static_cast<int>(sizeof(DIBSECTION)))) {
            ds.dsBmih = b->info;
            return copyOut(&ds, sizeof ds, size, buffer);
        }
        return copyOut(&ds.dsBm, sizeof ds.dsBm, size, buffer);
    }
    if (auto p = std::dynamic_pointer_cast<Palette>(found)) {
        WORD count;
        {
            std::lock_guard<std::mutex> guard(p->lock);
            count = static_cast<WORD>(p->entries.size());
        }
        // A palette reports just its entry count, as a WORD.
        return copyOut(&count, sizeof count, size, buffer);
    }
    if (auto br = std::dynamic_pointer_cast<Brush>(found)) {
        const LOGBRUSH lb{static_cast<UINT>(br->null ? BS_NULL : BS_SOLID), br->colour, 0};
        return copyOut(&lb, sizeof lb, size, buffer);
    }
    if (auto pen = std::dynamic_pointer_cast<Pen>(found)) {
        // The pen width travels as the x of lopnWidth.
        const LOGPEN lp{static_cast<UINT>(pen->null ? PS_NULL : PS_SOLID), POINT{pen->width, 0}, pen->colour};
        return copyOut(&lp, sizeof lp, size, buffer);
    }
    if (auto f = std::dynamic_pointer_cast<Font>(found))
        return copyOut(&f->log, sizeof f->log, size, buffer);
    return 0;
}

HBRUSH CreateSolidBrush(COLORREF colour)
{
    auto b = std::make_shared<Brush>();
    b->colour = colour;
    return static_cast<HBRUSH>(addObject(b));
}

HPEN CreatePen(int style, int width, COLORREF colour)
{
    // Only solid and null pens are made; a width below 1 becomes 1.
    if (style != PS_SOLID && style != PS_NULL) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto p = std::make_shared<Pen>();
    p->null = style == PS_NULL;
    p->width = width < 1 ? 1 : width;
    p->colour = colour;
    return static_cast<HPEN>(addObject(p));
}
