// The AVI writer: a RIFF AVI file with one video stream of uncompressed
// (8-bit with colour table, 24 or 32-bit) or RLE8 frames, and the RLE8
// encoder. Tests make their clips with it; vravi makes the host's hit-return
// clip. Plain C++ only.
#pragma once

#include <cstdint>
#include <vector>

namespace vravi {

struct AviSpec {
    int width = 0;
    int height = 0;      // rows are written bottom row first
    int bitCount = 8;    // 8, 24 or 32
    bool rle8 = false;   // frames are RLE8 data (bitCount 8)
    std::uint32_t frameMicros = 100000;
    // 0x00RRGGBB, for 8-bit clips (up to 256 entries).
    std::vector<std::uint32_t> palette;
    // The bytes of each frame chunk as stored (see packFrame and encodeRle8).
    std::vector<std::vector<std::uint8_t>> frames;
};

// Pixels given top row first (one byte each for 8 bits, 0x00RRGGBB for 24
// and 32) as the stored uncompressed form: bottom row first, rows padded to
// 4 bytes.
std::vector<std::uint8_t> packFrame8(int width, int height, const std::vector<std::uint8_t>& indexes);
std::vector<std::uint8_t> packFrameRgb(int width, int height, int bitCount, const std::vector<std::uint32_t>& pixels);
// A whole 8-bit picture (top row first) as RLE8: runs of equal bytes, each
// row ended, the picture ended.
std::vector<std::uint8_t> encodeRle8(int width, int height, const std::vector<std::uint8_t>& indexes);

std::vector<std::uint8_t> writeAvi(const AviSpec& spec);

// The host's hit-return clip: 24 x 24, an arrow that bobs and blinks, RLE8.
AviSpec hitretClip();

} // namespace vravi
