/*
 * Turns the bytes of a cursor file into one ARGB image with its hotspot. Reader does the
 * little-endian header reads, and its has() check runs before each region is touched. The parse
 * reads the first directory entry, then the bitmap header it points at, then works out where the
 * palette, the colour (XOR) rows and the AND-mask rows lie. Pixels are converted only after each
 * of those regions is checked to lie inside the image slice, whose length comes from the directory
 * entry.
 */
#include "cursor_file.h"

namespace platform::user {

namespace {

class Reader {
public:
    Reader(const std::uint8_t* d, std::size_t n) : d_(d), n_(n) {}
    // Written as two comparisons so at + len is never computed and cannot wrap.
    bool has(std::size_t at, std::size_t len) const { return at <= n_ && len <= n_ - at; }
    std::uint32_t u8(std::size_t at) const { return d_[at]; }
    std::uint32_t u16(std::size_t at) const { return d_[at] | (d_[at + 1] << 8); }
    std::uint32_t u32(std::size_t at) const { return u16(at) | (u16(at + 2) << 16); }

private:
    const std::uint8_t* d_;
    std::size_t n_;
};

constexpr int kMaxSide = 256;

// Rows are padded to whole 32-bit words: width 10 at 24 bits is 240 bits, which rounds up to 8
// words, 32 bytes.
std::size_t rowBytes(int width, int bits) { return ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4; }

} // namespace

bool parseCursorFile(const std::uint8_t* data, std::size_t size, CursorImage& out)
{
    if (!data)
        return false;
    const Reader r(data, size);
    // The directory: reserved 0, type 2 (cursor), image count, then 16-byte entries.
    if (!r.has(0, 6) || r.u16(0) != 0 || r.u16(2) != 2 || r.u16(4) == 0 || !r.has(6, 16))
        return false;
    // The directory entry fields at 4, 8 and 12 are the hotspot, the image's byte length and its
    // offset in the file.
    const int hotX = static_cast<int>(r.u16(6 + 4));
    const int hotY = static_cast<int>(r.u16(6 + 6));
    const std::size_t length = r.u32(6 + 8);
    const std::size_t offset = r.u32(6 + 12);
    if (!r.has(offset, length) || !r.has(offset, 40))
        return false;
    const std::uint8_t* img = data + offset;
    const Reader b(img, length);
    if (!b.has(0, 40))
        return false;
    const std::size_t headerSize = b.u32(0);
    const auto width = static_cast<std::int32_t>(b.u32(4));
    // The header height covers the colour rows and the mask rows together, so 64 means a 32-row
    // image.
    const auto doubledHeight = static_cast<std::int32_t>(b.u32(8));
    const int bits = static_cast<int>(b.u16(14));
    const std::uint32_t compression = b.u32(16);
    std::size_t colours = b.u32(32);
    if (headerSize < 40 || compression != 0 || width <= 0 || width > kMaxSide || doubledHeight <= 0 ||
        doubledHeight % 2 != 0 || doubledHeight / 2 > kMaxSide)
        return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
        return false;
    const int height = doubledHeight / 2;
    // Palette sizes of 0 or more than 2^bits become 2^bits; above 8 bits there is no palette.
    if (bits <= 8 && (colours == 0 || colours > (1u << bits)))
        colours = 1u << bits;
    if (bits > 8)
        colours = 0;
    const std::size_t paletteAt = headerSize;
    const std::size_t xorAt = paletteAt + colours * 4;
    const std::size_t xorRow = rowBytes(width, bits);
    // For 32 x 32 at 4 bits with a 40-byte header: 16 colours make 64 palette bytes, colour rows
    // start at 104 with 16 bytes each, so the mask starts at 616 and ends at 744.
    const std::size_t andAt = xorAt + xorRow * static_cast<std::size_t>(height);
    const std::size_t andRow = rowBytes(width, 1);
    if (paletteAt > length || !b.has(paletteAt, colours * 4) || !b.has(xorAt, xorRow * height) ||
        !b.has(andAt, andRow * height))
        return false;

    out.width = width;
    out.height = height;
    // A hotspot outside the image moves to 0 on that axis.
    out.hotspotX = hotX < width ? hotX : 0;
    out.hotspotY = hotY < height ? hotY : 0;
    out.argb.assign(static_cast<std::size_t>(width) * height, 0);
    for (int y = 0; y < height; ++y) {
        // Rows are stored bottom-up.
        const std::uint8_t* xr = img + xorAt + xorRow * static_cast<std::size_t>(height - 1 - y);
        const std::uint8_t* ar = img + andAt + andRow * static_cast<std::size_t>(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            std::uint32_t rgb = 0;
            std::uint32_t alpha = 0xFF;
            if (bits == 32) {
                const std::uint8_t* p = xr + x * 4;
                rgb = p[0] | (p[1] << 8) | (p[2] << 16);
                alpha = p[3];
            } else if (bits == 24) {
                const std::uint8_t* p = xr + x * 3;
                rgb = p[0] | (p[1] << 8) | (p[2] << 16);
            } else {
                const int perByte = 8 / bits;
                // Pixels fill each byte from the high bits: at 4 bits, x = 2 takes the high nibble
                // and x = 3 the low one.
                const int shift = (perByte - 1 - x % perByte) * bits;
                const std::size_t index = (xr[x / perByte] >> shift) & ((1u << bits) - 1);
                if (index < colours) {
                    const std::uint8_t* c = img + paletteAt + index * 4;
                    rgb = c[0] | (c[1] << 8) | (c[2] << 16);
                }
            }
            // A set AND bit makes the pixel transparent, except at 32 bits, where the stored alpha
            // is kept.
            const bool transparent = (ar[x / 8] >> (7 - x % 8)) & 1;
            if (transparent && bits != 32)
                alpha = 0;
            out.argb[static_cast<std::size_t>(y) * width + x] = (alpha << 24) | rgb;
        }
    }
    return true;
}

} // namespace platform::user
