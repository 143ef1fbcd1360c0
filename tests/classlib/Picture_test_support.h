// Picture fixtures for the VrDib and picture tests: files written to a
// scratch folder and loaded by their Windows-form name, and small makers of
// raw format bytes that the encoder does not write (damaged headers).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "picture_encode.h"
#include "platform/paths.h"
#include "test_env.h"
#include "vr/VrDib.h"

namespace vrtest {

using Bytes = std::vector<std::uint8_t>;

inline std::string asText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Writes the bytes to a file of `dir` and loads it into `dib` by name.
inline void loadBytes(VrDib& dib, const TempDir& dir, const Bytes& bytes, const std::string& name = "picture.dat")
{
    const std::string host = dir.write(name, asText(bytes));
    dib.loadNamed(platform::toWindowsPath(host).c_str());
}

inline void put32(Bytes& bytes, std::size_t at, std::uint32_t value)
{
    for (int k = 0; k < 4; ++k)
        bytes[at + std::size_t(k)] = std::uint8_t(value >> (8 * k));
}

inline std::uint32_t get32(const Bytes& bytes, std::size_t at)
{
    return std::uint32_t(bytes[at]) | std::uint32_t(bytes[at + 1]) << 8 | std::uint32_t(bytes[at + 2]) << 16 |
           std::uint32_t(bytes[at + 3]) << 24;
}

// A picture of `bits` bits whose pixel bytes follow a simple pattern.
inline vrpic::Picture patternPicture(int width, int height, int bits = 8)
{
    vrpic::Picture picture;
    picture.width = width;
    picture.height = height;
    picture.bitsPerPixel = bits;
    picture.pixels.resize(picture.rowBytes() * std::size_t(height));
    for (std::size_t i = 0; i < picture.pixels.size(); ++i)
        picture.pixels[i] = std::uint8_t((i * 37 + i / 7) & 0xFF);
    if (bits <= 8) {
        picture.palette.resize(std::size_t{1} << bits);
        for (std::size_t i = 0; i < picture.palette.size(); ++i)
            picture.palette[i] = vrpic::Colour{std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(i * 3), std::uint8_t(i | 1)};
    }
    return picture;
}

// Row y from the top of a loaded picture, `bytes` long.
inline Bytes dibRow(const VrDib& dib, int y, std::size_t bytes)
{
    const BYTE* row = dib.pixelAddress(0, y);
    return row ? Bytes(row, row + bytes) : Bytes{};
}

} // namespace vrtest
