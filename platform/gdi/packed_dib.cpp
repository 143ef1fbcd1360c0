/*
 * Turns a packed DIB in memory (header, optional masks, colour table, pixels) into a bottom-up DIB
 * section Bitmap. Bit depths of 1, 4 and 8 become one 8-bit index a pixel with the table copied
 * in; 24 and 32 become 32 bits a pixel. Every offset and length is checked against size before any
 * byte is read, so malformed data gives null.
 */
#include "packed_dib.h"

#include <cstring>

namespace platform::gdi {

namespace {

// Reads little-endian whatever the host's byte order.
std::uint32_t u32(const std::uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24; }
std::uint16_t u16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

} // namespace

std::shared_ptr<Bitmap> bitmapFromPackedDib(const void* data, std::size_t size)
{
    const auto* p = static_cast<const std::uint8_t*>(data);
    if (!p || size < 12)
        return nullptr;
    const std::uint32_t headerSize = u32(p);
    long long width, height;
    unsigned bits, compression = BI_RGB, used = 0;
    std::size_t entrySize;
    // A 12-byte core header has 16-bit sizes and 3-byte table entries; longer headers must fit in
    // the data and use 4-byte entries.
    if (headerSize == 12) {
        width = u16(p + 4);
        height = u16(p + 6);
        bits = u16(p + 10);
        entrySize = 3;
    } else if (headerSize >= 40 && headerSize <= size) {
        width = static_cast<std::int32_t>(u32(p + 4));
        height = static_cast<std::int32_t>(u32(p + 8));
        bits = u16(p + 14);
        compression = u32(p + 16);
        used = u32(p + 32);
        entrySize = 4;
    } else {
        return nullptr;
    }
    // A negative height means the rows are stored top-down.
    const bool topDown = height < 0;
    if (topDown)
        height = -height;
    if (width <= 0 || height <= 0 || width > 32768 || height > 32768)
        return nullptr;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
        return nullptr;
    std::size_t masks = 0;
    // Only 32-bit bitfields are accepted; after a 40-byte header the 12 bytes of masks are skipped
    // before the table.
    if (compression == BI_BITFIELDS && bits == 32 && headerSize == 40)
        masks = 12;  // three masks follow a 40-byte header
    else if (compression != BI_RGB && !(compression == BI_BITFIELDS && bits == 32))
        return nullptr;
    // Up to 8 bits a zero count means the full table: 4 bits gives 16 entries, 64 bytes. Above 8
    // bits only biClrUsed entries are skipped.
    std::size_t entries = bits <= 8 ? (used ? used : 1u << bits) : used;
    if (bits <= 8 && entries > (1u << bits))
        return nullptr;
    const std::size_t tableAt = headerSize + masks;
    const std::size_t pixelsAt = tableAt + entries * entrySize;
    // Rows pad to 4 bytes: width 3 at 24 bits gives (72 + 31) / 32 * 4 = 12.
    const std::size_t stride = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
    // Comparing against size - pixelsAt, after checking pixelsAt fits, keeps the test from
    // overflowing.
    if (pixelsAt > size || stride * static_cast<std::size_t>(height) > size - pixelsAt)
        return nullptr;

    auto b = Bitmap::make(static_cast<int>(width), static_cast<int>(height), bits <= 8 ? 8 : 32, false);
    if (!b)
        return nullptr;
    b->dibSection = true;
    b->info = BITMAPINFOHEADER{40, static_cast<LONG>(width), static_cast<LONG>(height), 1, static_cast<WORD>(b->bits),
                               BI_RGB, static_cast<DWORD>(b->byteSize()), 0, 0, 0, 0};
    if (bits <= 8) {
        // All 256 entries count as in use; those past the file's table stay zero.
        b->tableSize = 256;
        for (std::size_t i = 0; i < entries; ++i) {
            const std::uint8_t* q = p + tableAt + i * entrySize;
            b->table[i] = RGBQUAD{q[0], q[1], q[2], 0};
        }
    }
    for (long long y = 0; y < height; ++y) {
        // Stored rows run bottom-up unless the height was negative.
        const std::uint8_t* src = p + pixelsAt + stride * static_cast<std::size_t>(topDown ? y : height - 1 - y);
        std::uint8_t* dst = b->row(static_cast<int>(y));
        for (long long x = 0; x < width; ++x) {
            switch (bits) {
            case 1: dst[x] = (src[x >> 3] >> (7 - (x & 7))) & 1; break;
            case 4: dst[x] = (x & 1) ? (src[x >> 1] & 0x0F) : (src[x >> 1] >> 4); break;
            case 8: dst[x] = src[x]; break;
            case 24: {
                const std::uint32_t v = src[x * 3] | src[x * 3 + 1] << 8 | src[x * 3 + 2] << 16;
                std::memcpy(dst + x * 4, &v, 4);
                break;
            }
            default: std::memcpy(dst + x * 4, src + x * 4, 4); break;
            }
        }
    }
    return b;
}

} // namespace platform::gdi
