// The BMP files the surfaces save, byte for byte, read back by VrDib, and a
// save over a longer older file.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "Picture_test_support.h"
#include "platform/files.h"
#include "vr/VrBmpWriter.h"
#include "vr/VrFile.h"

namespace {

using vrtest::Bytes;

// Reads the whole host file in binary mode, so the saved bytes can be compared exactly with the
// expected BMP image.
Bytes readHostFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The BMP file header is little-endian: append16 writes the low byte first and keeps only the low
// 16 bits, and append32 writes the low half and then the high half.
void append16(Bytes& b, std::uint32_t v)
{
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}

void append32(Bytes& b, std::uint32_t v)
{
    append16(b, v & 0xFFFF);
    append16(b, v >> 16);
}

// An 8-bit surface's BITMAPINFO (1,064 bytes) and pixels of 5 x 3.
struct Surface8 {
    // The block is the 40-byte header plus 256 four-byte colour entries, which gives 1,064 bytes.
    // Each 5-pixel 8-bit row is padded to the 4-byte boundary, so there are 8 bytes per row and 8
    // * 3 = 24 pixel bytes.
    Surface8() : block(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD), 0), pixels(8 * 3)
    {
        auto* info = reinterpret_cast<BITMAPINFO*>(block.data());
        info->bmiHeader.biSize = 40;
        info->bmiHeader.biWidth = 5;
        info->bmiHeader.biHeight = 3;
        info->bmiHeader.biPlanes = 1;
        info->bmiHeader.biBitCount = 8;
        // The colour table after the 40-byte header gets a non-zero pattern, so a palette copied
        // wrongly or not at all shows in the comparisons.
        for (std::size_t i = 40; i < block.size(); ++i)
            block[i] = std::uint8_t(i * 7);
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = std::uint8_t(100 + i);
    }
    const BITMAPINFO& info() const { return *reinterpret_cast<const BITMAPINFO*>(block.data()); }
    Bytes block;
    Bytes pixels;
};

TEST(PictureWrite, EightBitFileByteForByte)
{
    const Surface8 surface;
    vrtest::TempDir dir;
    const std::string host = dir.file("shot.bmp");
    // The save names "shot.tmp" but the test reads "shot.bmp", so it expects the written file to
    // carry the .bmp extension.
    VrBmpWriter::save8(platform::toWindowsPath(dir.file("shot.tmp")).c_str(), surface.info(), surface.pixels.data());

    Bytes expected;
    append16(expected, 0x4D42);
    // File size = 24 pixel bytes + 1078 (14-byte file header + 1,064-byte info block), and the
    // pixel offset is that same 1078.
    append32(expected, 8 * 3 + 1078);
    append32(expected, 0);
    append32(expected, 1078);
    expected.insert(expected.end(), surface.block.begin(), surface.block.end());
    expected.insert(expected.end(), surface.pixels.begin(), surface.pixels.end());
    EXPECT_EQ(readHostFile(host), expected);

    VrDib dib;
    dib.loadNamed(platform::toWindowsPath(host).c_str());
    ASSERT_FALSE(dib.empty());
    EXPECT_EQ(dib.width(), 5);
    EXPECT_EQ(Bytes(dib.bits, dib.bits + dib.bitsSize), surface.pixels);
    EXPECT_EQ(std::memcmp(dib.colourTable, surface.block.data() + 40, 1024), 0);
}

TEST(PictureWrite, ThirtyTwoBitFileByteForByte)
{
    BITMAPINFOHEADER info{};
    info.biSize = 40;
    info.biWidth = 3;
    info.biHeight = 2;
    info.biPlanes = 1;
    info.biBitCount = 32;
    info.biSizeImage = 24;
    Bytes pixels(24);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = std::uint8_t(i * 11);
    vrtest::TempDir dir;
    // The name has no extension, yet the test reads "true.bmp".
    VrBmpWriter::save32(platform::toWindowsPath(dir.file("true")).c_str(), info, pixels.data());

    Bytes expected;
    append16(expected, 0x4D42);
    // No colour table is written for 32 bits, so the pixels start at 14 + 40 = 54.
    append32(expected, 24 + 54);
    append32(expected, 0);
    append32(expected, 54);
    const auto* raw = reinterpret_cast<const std::uint8_t*>(&info);
    expected.insert(expected.end(), raw, raw + 40);
    expected.insert(expected.end(), pixels.begin(), pixels.end());
    EXPECT_EQ(readHostFile(dir.file("true.bmp")), expected);
}

TEST(PictureWrite, SavingOverALongerFileLeavesNoTail)
{
    vrtest::TempDir dir;
    const std::string host = dir.write("old.bmp", std::string(5000, 'x'));
    const Surface8 surface;
    VrBmpWriter::save8(platform::toWindowsPath(host).c_str(), surface.info(), surface.pixels.data());
    // 1078 + 24 = 1102 bytes; anything longer would mean the old 5000-byte file kept its tail.
    EXPECT_EQ(readHostFile(host).size(), 1078u + 24u);
}

TEST(PictureWrite, ClosedFileIsNotWritten)
{
    const Surface8 surface;
    VrFile closed;
    // The VrFile was never opened; the test checks only that write8 leaves it closed.
    VrBmpWriter::write8(closed, surface.info(), surface.pixels.data());
    EXPECT_FALSE(closed.isOpen());
}

} // namespace
