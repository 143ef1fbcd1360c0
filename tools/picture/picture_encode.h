// Writers of the engine's picture formats, for tests, fuzz seeds and the
// demo game folder: MCG and SLD (LZSS-compressed), BMP, and the "RCG"
// resource wrapper of MCG data. Plain C++; nothing of the engine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vrpic {

struct Colour {
    std::uint8_t blue = 0;
    std::uint8_t green = 0;
    std::uint8_t red = 0;
    std::uint8_t flag = 0;  // MCG keeps per-entry flags here
};

// Rows top-down, each rowBytes() long without padding.
struct Picture {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 8;
    std::vector<std::uint8_t> pixels;
    std::vector<Colour> palette;

    std::size_t rowBytes() const { return (std::size_t(width) * bitsPerPixel + 7) / 8; }
    // A DIB row: rowBytes() padded to 4.
    std::size_t stride() const { return (std::size_t(width) * bitsPerPixel + 31) / 32 * 4; }
};

enum class Lzss {
    mcg,  // reference: b0 = position low byte, b1 = length - 3 << 4 | position >> 8
    sld,  // reference: b0 = position low byte, b1 = position >> 4 & 0xF0 | length - 3
};

// LZSS with the engine's 4,096-byte ring (writes from 4078, references of 3
// to 18 bytes, flag bits least significant first, 1 = literal).
std::vector<std::uint8_t> lzssEncode(const std::uint8_t* data, std::size_t size, Lzss layout);

// Any bit count; a palette of as many entries as given.
std::vector<std::uint8_t> encodeMcg(const Picture& picture);
// 8 bits; the palette padded (or cut) to 256 entries.
std::vector<std::uint8_t> encodeSld(const Picture& picture);

enum class BmpCompression {
    none,
    runLength,  // RLE8 for 8 bits, RLE4 for 4
    bitFields,  // 16 bits 5-6-5 or 32 bits 8-8-8, with their colour masks
};
struct BmpOptions {
    bool coreHeader = false;      // the 12-byte OS/2 header with RGB triples
    std::uint32_t infoBytes = 40;  // otherwise: 40, or 108 and 124 with the masks inside
    BmpCompression compression = BmpCompression::none;
    std::uint32_t pixelOffset = 0;  // 0: where the pixels really start
};
// 1, 4, 8 bits with 1 << bits colours (palette padded or cut), 16, 24 and
// 32 bits without a table. Rows as the picture holds them, or run-length
// coded.
std::vector<std::uint8_t> encodeBmp(const Picture& picture, const BmpOptions& options = {});

// "RCG ", the MCG data's size, the MCG data.
std::vector<std::uint8_t> encodeRcg(const std::vector<std::uint8_t>& mcg);

// A grey ramp of 256 entries.
std::vector<Colour> greyPalette();

// Throws std::runtime_error when the file cannot be written.
void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

} // namespace vrpic
