// Bitmaps and DIB sections.
#include <cstring>

#include "colour.h"
#include "dc.h"
#include "objects.h"
#include "platform/kernel.h"

namespace platform::gdi {

std::shared_ptr<Bitmap> Bitmap::make(int width, int height, int bits, bool topDown)
{
    if (width <= 0 || height <= 0 || (bits != 8 && bits != 32))
        return nullptr;
    // Rows are padded to 4 bytes: 3 pixels at 8 bits need a stride of 4, and 3 pixels at 32 bits
    // need 12.
    const std::size_t stride = ((static_cast<std::size_t>(width) * (bits / 8)) + 3) & ~std::size_t{3};
    const std::size_t bytes = stride * static_cast<std::size_t>(height);
    // Anything over 1 GiB in total is refused; calloc then starts the pixels zeroed.
    if (bytes > (std::size_t{1} << 30))
        return nullptr;
    auto b = std::make_shared<Bitmap>();
    b->memory.reset(static_cast<std::uint8_t*>(std::calloc(bytes, 1)));
    if (!b->memory)
        return nullptr;
    b->width = width;
    b->height = height;
    b->bits = bits;
    // reportedBits starts equal to bits; CreateBitmap later replaces it for 1-bit requests.
    b->reportedBits = bits;
    b->topDown = topDown;
    b->stride = stride;
    return b;
}

namespace {

HBITMAP publish(const std::shared_ptr<Bitmap>& b)
{
    // A null bitmap gives a null handle, so callers can pass make's result straight through.
    return b ? static_cast<HBITMAP>(addObject(b)) : nullptr;
}

void setTableFromPalette(Bitmap& b, const PALETTEENTRY* entries, int count)
{
    // The table is marked full even when count is below 256. Entries past count keep whatever they
    // held. PALETTEENTRY's red, green, blue order is swapped into RGBQUAD's blue, green, red.
    b.tableSize = 256;
    for (int i = 0; i < count && i < 256; ++i)
        b.table[i] = RGBQUAD{entries[i].peBlue, entries[i].peGreen, entries[i].peRed, 0};
}

// A bitmap in the screen's format: 32 bits, or 8 with the system palette.
std::shared_ptr<Bitmap> screenCompatible(int width, int height)
{
    // Screens of 8 bits or fewer get 8-bit bottom-up bitmaps coloured by the system palette; all
    // others get 32 bits.
    const bool palette = platform::screenMode().bitsPerPixel <= 8;
    auto b = Bitmap::make(width, height, palette ? 8 : 32, false);
    if (b && palette) {
        PALETTEENTRY entries[256];
        systemPaletteEntries(entries);
        setTableFromPalette(*b, entries, 256);
    }
    return b;
}

} // namespace

} // namespace platform::gdi

using namespace platform::gdi;

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section, DWORD)
{
    // Cleared first, so every failure leaves the caller's pointer null.
    if (bits)
        *bits = nullptr;
    if (!info || section || usage != DIB_RGB_COLORS) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const BITMAPINFOHEADER& h = info->bmiHeader;
    // Only 8-bit BI_RGB and 32-bit BI_RGB or BI_BITFIELDS are taken; bitfield masks are not read.
    const bool formatOk = h.biSize >= sizeof(BITMAPINFOHEADER) && h.biPlanes == 1 &&
                          ((h.biBitCount == 8 && h.biCompression == BI_RGB) ||
                           (h.biBitCount == 32 && (h.biCompression == BI_RGB || h.biCompression == BI_BITFIELDS)));
    // A negative height means rows run top-down. INT32_MIN is refused because its negation
    // overflows.
    if (!formatOk || h.biHeight == 0 || h.biHeight == INT32_MIN || (h.biBitCount == 8 && h.biClrUsed > 256)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto b = Bitmap::make(h.biWidth, h.biHeight < 0 ? -h.biHeight : h.biHeight, h.biBitCount, h.biHeight < 0);
    if (!b) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    b->dibSection = true;
    b->info = h;
    // The stored header reports its own size and the size actually allocated, whatever the
    // caller's header said.
    b->info.biSize = sizeof(BITMAPINFOHEADER);
    b->info.biSizeImage = static_cast<DWORD>(b->byteSize());
    if (h.biBitCount == 8) {
        b->tableSize = 256;
        // A biClrUsed of 0 means a full 256-entry table follows the header.
        const int given = h.biClrUsed ? static_cast<int>(h.biClrUsed) : 256;
        // The table follows the header at its own size.
        const auto* colours = reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const BYTE*>(info) + h.biSize);
        std::memcpy(b->table.data(), colours, static_cast<std::size_t>(given) * sizeof(RGBQUAD));
        for (auto& q : b->table)
            q.rgbReserved = 0;
    }
    HBITMAP handle = publish(b);
    // The pixel pointer is handed out only after the handle exists.
    if (bits && handle)
        *bits = b->memory.get();
    return handle;
}

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height)
{
    auto context = lookup<DeviceContext>(dc);
    if (!context) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    const std::shared_ptr<Bitmap> selected = context->snapshot().bitmap;
    std::shared_ptr<Bitmap> b;
    // The new bitmap takes the depth of the bitmap selected in the context; an 8-bit one also
    // takes its colour table.
    if (selected && selected != stockBitmap()) {
        b = Bitmap::make(width, height, selected->bits, false);
        if (b && selected->bits == 8) {
            b->table = selected->table;
            b->tableSize = selected->tableSize;
        }
    } else if (selected) {
        // A fresh memory context holds a monochrome bitmap: so is the new one.
        HBITMAP mono = CreateBitmap(width, height, 1, 1, nullptr);
        return mono;
    } else {
        // A context with no selected bitmap gets the screen's format.
        b = screenCompatible(width, height);
    }
    if (!b)
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return publish(b);
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
{
    if (planes != 1 || (bitsPerPixel != 1 && bitsPerPixel != 8 && bitsPerPixel != 32)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // 1-bit and 8-bit requests are both stored at 8 bits per pixel, top-down; reportedBits keeps
    // the depth that was asked for.
    auto b = Bitmap::make(width, height, bitsPerPixel == 32 ? 32 : 8, true);
    if (!b) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    b->reportedBits = static_cast<int>(bitsPerPixel);
    if (bitsPerPixel == 1) {
        b->tableSize = 2;
        // Index 1 is white; a 1-bit pixel stored as 1 takes this entry.
        b->table[1] = RGBQUAD{255, 255, 255, 0};
    } else if (bitsPerPixel == 8) {
        const auto& statics = staticPalette();
        setTableFromPalette(*b, statics.data(), 256);
    }
    if (bits) {
        const auto* in = static_cast<const BYTE*>(bits);
        // Source rows are padded to 2 bytes: 10 pixels at 1 bit take 2 bytes, and 3 pixels at 8
        // bits take 4.
        const std::size_t inStride = ((static_cast<std::size_t>(width) * bitsPerPixel + 15) / 16) * 2;
        for (int y = 0; y < height; ++y) {
            const BYTE* src = in + inStride * static_cast<std::size_t>(y);
            std::uint8_t* dst = b->row(y);
            if (bitsPerPixel == 1) {
                for (int x = 0; x < width; ++x)
                    dst[x] = (src[x >> 3] >> (7 - (x & 7))) & 1;
            } else {
                std::memcpy(dst, src, static_cast<std::size_t>(width) * (bitsPerPixel / 8));
            }
        }
    }
    return publish(b);
}

UINT SetDIBColorTable(HDC dc, UINT start, UINT count, const RGBQUAD* colours)
{
    auto context = lookup<DeviceContext>(dc);
    const std::shared_ptr<Bitmap> b = context ? context->snapshot().bitmap : nullptr;
    // Works only on an 8-bit DIB section selected into the context. Failure returns 0 without
    // setting an error.
    if (!b || !b->dibSection || b->bits != 8 || !colours || start >= static_cast<UINT>(b->tableSize))
        return 0;
    // The count is clipped at the table's end, so start 250 with count 10 writes 6 entries and
    // returns 6.
    const UINT n = std::min<UINT>(count, static_cast<UINT>(b->tableSize) - start);
    for (UINT i = 0; i < n; ++i) {
        b->table[start + i] = colours[i];
        b->table[start + i].rgbReserved = 0;
    }
    return n;
}

UINT GetDIBColorTable(HDC dc, UINT start, UINT count, RGBQUAD* colours)
{
    auto context = lookup<DeviceContext>(dc);
    const std::shared_ptr<Bitmap> b = context ? context->snapshot().bitmap : nullptr;
    if (!b || !b->dibSection || b->bits != 8 || !colours || start >= static_cast<UINT>(b->tableSize))
        return 0;
    // Clipped as in SetDIBColorTable, and the return value is the number of entries copied.
    const UINT n = std::min<UINT>(count, static_cast<UINT>(b->tableSize) - start);
    std::memcpy(colours, &b->table[start], n * sizeof(RGBQUAD));
    return n;
}

BOOL GdiFlush() { return TRUE; }
