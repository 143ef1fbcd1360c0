// The LZSS decoder shared by the MCG and SLD readers: a 4,096-byte ring
// written from index 4078, flag bytes whose bits (least significant first)
// choose a literal (1) or a two-byte ring reference (0) of 3 to 18 bytes.
// The two formats split the reference's second byte differently.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vr::pictures {

enum class LzssLayout {
    // position = b0 | (b1 & 0x0F) << 8, length = (b1 >> 4) + 3
    mcg,
    // position = b0 | (b1 & 0xF0) << 4, length = (b1 & 0x0F) + 3
    sld,
};

constexpr std::size_t kRingSize = 4096;
constexpr std::size_t kRingStart = 4078;

// Decodes `in` into `out`; stops when a byte is needed and the input has
// none left, or when `out` is full. Returns the bytes written.
std::size_t lzssDecode(const std::uint8_t* in, std::size_t inSize, std::uint8_t* out, std::size_t outSize,
                       LzssLayout layout);

} // namespace vr::pictures

namespace vr::pictures {

// The most bytes `inSize` bytes of LZSS data can decode to: each flag byte
// and its eight items (at most 17 bytes) give at most 8 x 18 bytes. A header
// that claims more pixels than this cannot be held by its file.
constexpr std::uint64_t lzssMaxOutput(std::uint64_t inSize) { return (inSize / 17 + 1) * 144; }

} // namespace vr::pictures
