// The picture files around the compressed or plain pixel rows.
#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "picture_encode.h"

namespace vrpic {

namespace {

// Little-endian 16-bit field; put32 builds a 32-bit field from two of these, low half first.
void put16(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// Overwrites four bytes in place, least significant first; out must already hold at + 4 bytes.
void set32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v)
{
    for (int k = 0; k < 4; ++k)
        out[at + k] = std::uint8_t(v >> (8 * k));
}

// Guards every encoder that reads rows. A picture with more pixel bytes than needed passes, and
// the extra bytes are never read.
void check(const Picture& picture)
{
    if (picture.width <= 0 || picture.height <= 0)
        throw std::invalid_argument("picture size must be positive");
    if (picture.pixels.size() < picture.rowBytes() * std::size_t(picture.height))
        throw std::invalid_argument("fewer pixel bytes than width x height");
}

// The rows padded to `stride`, top-down or bottom-up.
std::vector<std::uint8_t> paddedRows(const Picture& picture, std::size_t stride, bool bottomUp)
{
    // Pad bytes past rowBytes stay zero; stride must be at least rowBytes so each copy stays
    // within its row.
    std::vector<std::uint8_t> rows(stride * std::size_t(picture.height), 0);
    const std::size_t rowBytes = picture.rowBytes();
    for (int y = 0; y < picture.height; ++y) {
        const std::size_t target = std::size_t(bottomUp ? picture.height - 1 - y : y);
        std::copy_n(picture.pixels.begin() + std::ptrdiff_t(rowBytes * std::size_t(y)), rowBytes,
                    rows.begin() + std::ptrdiff_t(stride * target));
    }
    return rows;
}

// Writes blue, green, red, then the entry's flag as the fourth byte of 4-byte table entries; core
// BMP tables leave that byte out.
void putColour(std::vector<std::uint8_t>& out, const Colour& c, bool withFourth)
{
    out.push_back(c.blue);
    out.push_back(c.green);
    out.push_back(c.red);
    if (withFourth)
        out.push_back(c.flag);
}

// Pixel x of row y (top-down) of a 4- or 8-bit picture.
unsigned pixelAt(const Picture& picture, int x, int y)
{
    const std::uint8_t* row = picture.pixels.data() + picture.rowBytes() * std::size_t(y);
    if (picture.bitsPerPixel == 8)
        return row[x];
    // For 4 bits, even x is the high nibble of byte x / 2 and odd x the low one.
    return x % 2 == 0 ? row[x / 2] >> 4 : row[x / 2] & 0x0F;
}

// The rows bottom-up in run-length form (RLE8 for 8 bits, RLE4 for 4): a
// run of equal pixels as (count, value), three or more differing pixels
// as (0, count, pixels) padded to a word, each row ended by (0, 0) and the
// picture by (0, 1).
std::vector<std::uint8_t> runLengthRows(const Picture& picture)
{
    const bool nibbles = picture.bitsPerPixel == 4;
    std::vector<std::uint8_t> out;
    for (int y = picture.height - 1; y >= 0; --y) {
        int x = 0;
        while (x < picture.width) {
            int same = 1;
            while (x + same < picture.width && same < 255 && pixelAt(picture, x + same, y) == pixelAt(picture, x, y))
                ++same;
            // Counts pixels that each differ from their right neighbour; the row's last pixel
            // always counts. The count is capped at 254.
            int differing = 0;
            while (x + differing < picture.width && differing < 254 &&
                   (x + differing + 1 >= picture.width ||
                    pixelAt(picture, x + differing + 1, y) != pixelAt(picture, x + differing, y)))
                ++differing;
            // Literal mode needs at least three pixels, because a count of 0, 1 or 2 after a zero
            // byte is an escape. For row 1,2,3,3: at x = 0, same is 1 and differing is 2, so (1,1)
            // is written, then (1,2), then same = 2 gives (2,3). Row 1,2,3,4 gives 0,4,1,2,3,4.
            if (same >= 2 || differing < 3) {
                const unsigned v = pixelAt(picture, x, y);
                out.push_back(std::uint8_t(same));
                // In RLE4 the value byte holds the pixel in both nibbles, so the run's alternating
                // nibbles all decode to it.
                out.push_back(std::uint8_t(nibbles ? v << 4 | v : v));
                x += same;
                continue;
            }
            out.push_back(0);
            out.push_back(std::uint8_t(differing));
            std::vector<std::uint8_t> literal;
            // For 4 bits two pixels share a byte, high nibble first; an odd count leaves the last
            // low nibble zero.
            for (int k = 0; k < differing; ++k) {
                const unsigned v = pixelAt(picture, x + k, y);
                if (!nibbles)
                    literal.push_back(std::uint8_t(v));
                else if (k % 2 == 0)
                    literal.push_back(std::uint8_t(v << 4));
                else
                    literal.back() = std::uint8_t(literal.back() | v);
            }
            // Literal data is padded to an even byte count so the next item starts on a 16-bit
            // boundary: five 4-bit pixels take three bytes plus one pad.
            if (literal.size() % 2 != 0)
                literal.push_back(0);
            out.insert(out.end(), literal.begin(), literal.end());
            x += differing;
        }
        out.push_back(0);
        out.push_back(0);
    }
    out.push_back(0);
    out.push_back(1);
    return out;
}

} // namespace

// Entry i has red, green and blue all equal to i, with flag 0.
std::vector<Colour> greyPalette()
{
    std::vector<Colour> palette(256);
    for (int i = 0; i < 256; ++i)
        palette[std::size_t(i)] = Colour{std::uint8_t(i), std::uint8_t(i), std::uint8_t(i), 0};
    return palette;
}

// A 64-byte header, zero except for the fields set below, then palette.size() 4-byte entries, then
// the LZSS data of the rows top-down at DIB stride. Offset 40 holds the unpacked size: a 3 x 2
// picture at 8 bits has stride 4 and stores 8 there.
std::vector<std::uint8_t> encodeMcg(const Picture& picture)
{
    check(picture);
    const std::vector<std::uint8_t> rows = paddedRows(picture, picture.stride(), false);
    std::vector<std::uint8_t> out(64, 0);
    set32(out, 0, 0x2047434Du);  // "MCG "
    set32(out, 28, std::uint32_t(picture.width));
    set32(out, 32, std::uint32_t(picture.height));
    // The bit count is a 16-bit little-endian field at offset 36.
    out[36] = std::uint8_t(picture.bitsPerPixel);
    out[37] = std::uint8_t(picture.bitsPerPixel >> 8);
    set32(out, 40, std::uint32_t(rows.size()));
    set32(out, 44, std::uint32_t(picture.palette.size()));
    for (const Colour& c : picture.palette)
        putColour(out, c, true);
    const std::vector<std::uint8_t> packed = lzssEncode(rows.data(), rows.size(), Lzss::mcg);
    out.insert(out.end(), packed.begin(), packed.end());
    return out;
}

std::vector<std::uint8_t> encodeSld(const Picture& picture)
{
    check(picture);
    if (picture.bitsPerPixel != 8)
        throw std::invalid_argument("SLD pictures have 8 bits a pixel");
    // Rows are bottom-up and padded to a multiple of 4: width 5 becomes 8 bytes a row.
    const std::vector<std::uint8_t> rows = paddedRows(picture, (std::size_t(picture.width) + 3) & ~std::size_t{3}, true);
    std::vector<std::uint8_t> out;
    put32(out, 0x00444C53u);  // "SLD\0"
    put32(out, std::uint32_t(picture.width));
    put32(out, std::uint32_t(picture.height));
    put32(out, 0);
    // The table always holds 256 entries: missing ones are zero and extra ones are dropped.
    for (std::size_t i = 0; i < 256; ++i)
        putColour(out, i < picture.palette.size() ? picture.palette[i] : Colour{}, true);
    const std::vector<std::uint8_t> packed = lzssEncode(rows.data(), rows.size(), Lzss::sld);
    out.insert(out.end(), packed.begin(), packed.end());
    return out;
}

// Checks the option combinations first, then writes the 14-byte file header, the chosen info
// header, any masks and colour table, and the rows bottom-up to match the positive height in the
// header.
std::vector<std::uint8_t> encodeBmp(const Picture& picture, const BmpOptions& options)
{
    check(picture);
    const int bits = picture.bitsPerPixel;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        throw std::invalid_argument("BMP pictures have 1, 4, 8, 16, 24 or 32 bits a pixel");
    if (options.coreHeader && (bits == 16 || bits == 32 || options.compression != BmpCompression::none))
        throw std::invalid_argument("core headers hold 1, 4, 8 or 24 bits a pixel, uncompressed");
    if (options.compression == BmpCompression::runLength && bits != 4 && bits != 8)
        throw std::invalid_argument("run-length pictures have 4 or 8 bits a pixel");
    if (options.compression == BmpCompression::bitFields && bits != 16 && bits != 32)
        throw std::invalid_argument("bit-field pictures have 16 or 32 bits a pixel");
    if (!options.coreHeader && options.infoBytes != 40 && options.infoBytes != 108 && options.infoBytes != 124)
        throw std::invalid_argument("info headers are 40, 108 or 124 bytes");
    // Indexed pictures always get a full table of 2, 16 or 256 entries, whatever the palette size.
    const std::size_t colours = bits <= 8 ? std::size_t{1} << bits : 0;
    const std::size_t infoBytes = options.coreHeader ? 12 : options.infoBytes;
    // 5-6-5 or 8-8-8; the longer headers hold the masks themselves.
    const bool bitFields = options.compression == BmpCompression::bitFields;
    const std::uint32_t masks[3] = {bits == 16 ? 0xF800u : 0xFF0000u, bits == 16 ? 0x07E0u : 0xFF00u,
                                    bits == 16 ? 0x001Fu : 0xFFu};
    // Only the 40-byte header needs the masks after it; they count as part of the table, so the
    // pixel offset includes them.
    const std::size_t maskBytes = bitFields && infoBytes == 40 ? 12 : 0;
    const std::size_t tableBytes = maskBytes + colours * (options.coreHeader ? 3 : 4);
    const std::vector<std::uint8_t> rows = options.compression == BmpCompression::runLength
                                               ? runLengthRows(picture)
                                               : paddedRows(picture, picture.stride(), true);
    // For 8 bits with the 40-byte header this is 14 + 40 + 1024 = 1078; with the core header, 14 +
    // 12 + 768 = 794.
    const std::size_t offset = 14 + infoBytes + tableBytes;
    std::uint32_t compression = 0;  // BI_RGB
    if (options.compression == BmpCompression::runLength)
        compression = bits == 8 ? 1 : 2;  // BI_RLE8, BI_RLE4
    else if (bitFields)
        compression = 3;  // BI_BITFIELDS

    std::vector<std::uint8_t> out;
    put16(out, 0x4D42);  // "BM"
    // The file size uses the real offset even when pixelOffset replaces the offset field below.
    put32(out, std::uint32_t(offset + rows.size()));
    put32(out, 0);
    put32(out, options.pixelOffset ? options.pixelOffset : std::uint32_t(offset));
    if (options.coreHeader) {
        put32(out, 12);
        // Core header fields are 16 bits, so only the low 16 bits of width and height are kept.
        put16(out, std::uint32_t(picture.width));
        put16(out, std::uint32_t(picture.height));
        put16(out, 1);
        put16(out, std::uint32_t(bits));
    } else {
        put32(out, std::uint32_t(infoBytes));
        put32(out, std::uint32_t(picture.width));
        put32(out, std::uint32_t(picture.height));
        put16(out, 1);
        put16(out, std::uint32_t(bits));
        put32(out, compression);
        // The image size is the length of the stored rows, padded or run-length coded; the
        // resolutions and both colour counts stay zero.
        put32(out, std::uint32_t(rows.size()));
        put32(out, 0);
        put32(out, 0);
        put32(out, 0);
        put32(out, 0);
        if (infoBytes > 40) {
            // Masks (red, green, blue, alpha), the colour space "sRGB", its
            // unused end points and gammas; then, in the 124-byte form, the
            // intent and no profile.
            for (std::uint32_t mask : masks)
                put32(out, bitFields ? mask : 0);
            // Alpha mask, always zero.
            put32(out, 0);
            put32(out, 0x73524742u);
            // 36 bytes of end points and 12 of gammas make 40 + 16 + 4 + 48 = 108 bytes; the four
            // fields below bring it to 124.
            out.resize(out.size() + 36 + 12, 0);
            if (infoBytes == 124) {
                put32(out, 4);  // LCS_GM_IMAGES
                put32(out, 0);
                put32(out, 0);
                put32(out, 0);
            }
        }
    }
    if (maskBytes != 0)
        for (std::uint32_t mask : masks)
            put32(out, mask);
    // Core tables use 3-byte triples, the other headers 4-byte entries.
    for (std::size_t i = 0; i < colours; ++i)
        putColour(out, i < picture.palette.size() ? picture.palette[i] : Colour{}, !options.coreHeader);
    out.insert(out.end(), rows.begin(), rows.end());
    return out;
}

// The MCG data is taken as given; the size field is its byte count, little-endian.
std::vector<std::uint8_t> encodeRcg(const std::vector<std::uint8_t>& mcg)
{
    std::vector<std::uint8_t> out;
    put32(out, 0x20474352u);  // "RCG "
    put32(out, std::uint32_t(mcg.size()));
    out.insert(out.end(), mcg.begin(), mcg.end());
    return out;
}

void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    // If opening fails the stream is already in a failed state, so the write does nothing and the
    // check below throws.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!file)
        throw std::runtime_error("cannot write " + path);
}

} // namespace vrpic
