// The LZSS decoding of MCG and SLD pictures from hand-made streams: literals,
// overlapping references, the two reference layouts, input and output
// limits, the MCG row flip and palette flags; and both formats decoding what
// the encoder wrote.
#include <gtest/gtest.h>

#include "Picture_test_support.h"
#include "platform/files.h"
#include "vr/VrFile.h"
#include "vr/VrHeap.h"
#include "vr/VrImageReader.h"

namespace {

using vrtest::Bytes;

enum class Format { mcg, sld };

// An 8-bit MCG file of one palette entry around `stream`.
Bytes mcgFile(int width, int height, const Bytes& stream, std::uint32_t decodedSize = 0)
{
    const std::uint32_t stride = (std::uint32_t(width) + 3) & ~3u;
    Bytes file(64, 0);
    vrtest::put32(file, 0, 0x2047434Du);
    vrtest::put32(file, 28, std::uint32_t(width));
    vrtest::put32(file, 32, std::uint32_t(height));
    file[36] = 8;
    vrtest::put32(file, 40, decodedSize ? decodedSize : stride * std::uint32_t(height));
    vrtest::put32(file, 44, 1);
    file.insert(file.end(), {1, 2, 3, 4});
    file.insert(file.end(), stream.begin(), stream.end());
    return file;
}

Bytes sldFile(int width, int height, const Bytes& stream)
{
    Bytes file(1040, 0);
    vrtest::put32(file, 0, 0x00444C53u);
    vrtest::put32(file, 4, std::uint32_t(width));
    vrtest::put32(file, 8, std::uint32_t(height));
    file.insert(file.end(), stream.begin(), stream.end());
    return file;
}

// Decodes a one-row picture of `width` pixels and gives its pixel row.
Bytes decodeRow(Format format, int width, const Bytes& stream)
{
    VrDib dib;
    vrtest::TempDir dir;
    vrtest::loadBytes(dib, dir, format == Format::mcg ? mcgFile(width, 1, stream) : sldFile(width, 1, stream));
    if (dib.empty())
        return {};
    return vrtest::dibRow(dib, 0, std::size_t(width));
}

// A stream of `count` literals (the given bytes), then the items in `tail`
// (each a literal byte or a two-byte reference) under their own flag bytes.
struct Item {
    bool literal;
    std::uint8_t b0;
    std::uint8_t b1;
};

Bytes stream(const Bytes& literals, const std::vector<Item>& tail = {})
{
    std::vector<Item> items;
    for (std::uint8_t b : literals)
        items.push_back({true, b, 0});
    items.insert(items.end(), tail.begin(), tail.end());
    Bytes out;
    for (std::size_t i = 0; i < items.size(); i += 8) {
        std::uint8_t flags = 0;
        for (std::size_t k = 0; k < 8 && i + k < items.size(); ++k)
            flags |= std::uint8_t(items[i + k].literal ? 1u << k : 0u);
        out.push_back(flags);
        for (std::size_t k = 0; k < 8 && i + k < items.size(); ++k) {
            out.push_back(items[i + k].b0);
            if (!items[i + k].literal)
                out.push_back(items[i + k].b1);
        }
    }
    return out;
}

Bytes counting(std::size_t n)
{
    Bytes bytes(n);
    for (std::size_t i = 0; i < n; ++i)
        bytes[i] = std::uint8_t((i * 13 + 5) & 0xFF);
    return bytes;
}

struct DecodeCase {
    const char* name;
    Format format;
    Bytes stream;
    int width;
    Bytes expected;  // the row; bytes beyond it are zero
};

// Ring position q holds output byte q + 18 once that far (writes start at 4078).
Bytes withCopy(Bytes prefix, std::size_t ringPosition, std::size_t length)
{
    const std::size_t from = ringPosition + 18;
    for (std::size_t k = 0; k < length; ++k)
        prefix.push_back(prefix[from + k]);
    return prefix;
}

std::vector<DecodeCase> decodeCases()
{
    const Bytes eight = {10, 20, 30, 40, 50, 60, 70, 80};
    const Bytes prefix = counting(2700);
    return {
        {"mcg literals", Format::mcg, stream(eight), 8, eight},
        {"sld literals", Format::sld, stream(eight), 8, eight},
        // One literal, then ring position 4078 (where it went) for 18 bytes:
        // the copy reads what it has just written.
        {"mcg overlapping run", Format::mcg, stream({0x41}, {{false, 0xEE, 0xFF}}), 20, Bytes(19, 0x41)},
        {"sld overlapping run", Format::sld, stream({0x41}, {{false, 0xEE, 0xFF}}), 20, Bytes(19, 0x41)},
        // Period-2 overlap: "AB" then 6 bytes from where "A" went.
        {"mcg period two", Format::mcg, stream({0x41, 0x42}, {{false, 0xEE, 0x3F}}), 8,
         {0x41, 0x42, 0x41, 0x42, 0x41, 0x42, 0x41, 0x42}},
        // b1 = 0x5A: MCG takes 0xA00 | b0 for 5 + 3 bytes, SLD 0x500 | b0
        // for 10 + 3 bytes.
        {"mcg reference layout", Format::mcg, stream(prefix, {{false, 0x10, 0x5A}}), 2708,
         withCopy(prefix, 0xA10, 8)},
        {"sld reference layout", Format::sld, stream(prefix, {{false, 0x10, 0x5A}}), 2716,
         withCopy(prefix, 0x510, 13)},
        // Never-written ring positions read as zero.
        {"mcg zero ring", Format::mcg, stream({7}, {{false, 0x00, 0x20}}), 8, {7, 0, 0, 0, 0, 0}},
        // A reference cut after its first byte ends the decoding.
        {"mcg cut reference", Format::mcg, [&] { Bytes s = stream({1, 2}, {{false, 0xEE, 0x00}}); s.pop_back(); return s; }(), 8,
         {1, 2}},
        {"sld cut reference", Format::sld, [&] { Bytes s = stream({1, 2}, {{false, 0xEE, 0x00}}); s.pop_back(); return s; }(), 8,
         {1, 2}},
        // A lone flag byte decodes nothing.
        {"mcg flag only", Format::mcg, {0xFF}, 4, {}},
        // More output than the pixel area holds stops at its end.
        {"mcg beyond the area", Format::mcg, stream({9}, {{false, 0xEE, 0xFF}, {false, 0xEE, 0xFF}}), 4, {9, 9, 9, 9}},
        {"sld beyond the area", Format::sld, stream({9}, {{false, 0xEE, 0xFF}, {false, 0xEE, 0xFF}}), 4, {9, 9, 9, 9}},
    };
}

TEST(PictureDecode, StreamsDecodeToTheirTable)
{
    for (const DecodeCase& c : decodeCases()) {
        SCOPED_TRACE(c.name);
        Bytes expected = c.expected;
        expected.resize(std::size_t(c.width), 0);
        EXPECT_EQ(decodeRow(c.format, c.width, c.stream), expected);
    }
}

TEST(PictureDecode, McgRowsAreFlippedAndFlagsCleared)
{
    // Three rows of four: top-down in the file, bottom-up in the DIB.
    const Bytes pixels = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3};
    Bytes file = mcgFile(4, 3, stream(pixels));
    file[64 + 3] = 0x7F;  // the palette entry's flag byte
    SIZE_T size = 0;
    BYTE* packed = static_cast<BYTE*>(VrMcgReader::decode(file.data(), file.size(), size));
    ASSERT_NE(packed, nullptr);
    ASSERT_EQ(size, 40u + 4u + 12u);
    const Bytes palette(packed + 40, packed + 44);
    const Bytes bottomUp(packed + 44, packed + 56);
    VrHeap::free(packed);
    EXPECT_EQ(palette, (Bytes{1, 2, 3, 0}));
    EXPECT_EQ(bottomUp, (Bytes{3, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1}));

    VrDib dib;
    vrtest::TempDir dir;
    vrtest::loadBytes(dib, dir, file);
    ASSERT_FALSE(dib.empty());
    EXPECT_EQ(vrtest::dibRow(dib, 0, 4), (Bytes{1, 1, 1, 1}));
    EXPECT_EQ(vrtest::dibRow(dib, 2, 4), (Bytes{3, 3, 3, 3}));
    EXPECT_EQ(dib.colourCount(), 1);
    EXPECT_EQ(dib.colourTable[0].rgbRed, 3);
    EXPECT_EQ(dib.colourTable[0].rgbReserved, 0);
}

TEST(PictureDecode, McgPaletteFlagsAndPaletteOfTheFile)
{
    vrpic::Picture picture = vrtest::patternPicture(6, 2);
    const Bytes file = vrpic::encodeMcg(picture);
    vrtest::TempDir dir;
    const std::string host = dir.write("flags.mcg", vrtest::asText(file));
    VrFile vf;
    vf.openByName(platform::toWindowsPath(host).c_str(), OPEN_EXISTING, GENERIC_READ | GENERIC_WRITE, 0,
                  FILE_ATTRIBUTE_NORMAL);
    VrMcgReader reader;
    reader.attach(vf);
    ASSERT_TRUE(reader.isMcg());
    EXPECT_EQ(reader.colourCount(), 256);
    int flags[256];
    reader.readPaletteFlags(flags);
    EXPECT_EQ(flags[0], 1);
    EXPECT_EQ(flags[6], 7);
    EXPECT_EQ(vf.position(), 0u);

    std::vector<RGBQUAD> entries(256);
    reader.readPalette(entries.data());
    EXPECT_EQ(entries[5].rgbGreen, 250);
    entries[5].rgbGreen = 9;
    reader.writePalette(entries.data(), 256);
    EXPECT_EQ(vf.position(), 0u);
    vf.close();

    VrDib dib;
    dib.loadNamed(platform::toWindowsPath(host).c_str());
    ASSERT_FALSE(dib.empty());
    EXPECT_EQ(dib.colourTable[5].rgbGreen, 9);
}

TEST(PictureDecode, EncodedPicturesDecodeToTheirPixels)
{
    for (int format = 0; format < 2; ++format) {
        SCOPED_TRACE(format == 0 ? "mcg" : "sld");
        vrpic::Picture picture = vrtest::patternPicture(37, 23);
        // Runs and repeats as well as noise, so references are used.
        for (std::size_t i = 0; i < 200; ++i)
            picture.pixels[300 + i] = 5;
        for (std::size_t i = 0; i < 111; ++i)
            picture.pixels[600 + i] = picture.pixels[i];
        const Bytes file = format == 0 ? vrpic::encodeMcg(picture) : vrpic::encodeSld(picture);
        EXPECT_LT(file.size(), picture.pixels.size() + 1040 + 1024);
        VrDib dib;
        vrtest::TempDir dir;
        vrtest::loadBytes(dib, dir, file);
        ASSERT_FALSE(dib.empty());
        EXPECT_EQ(dib.width(), 37);
        EXPECT_EQ(dib.height(), 23);
        for (int y = 0; y < 23; ++y) {
            const Bytes expected(picture.pixels.begin() + y * 37, picture.pixels.begin() + (y + 1) * 37);
            ASSERT_EQ(vrtest::dibRow(dib, y, 37), expected) << "row " << y;
        }
        EXPECT_EQ(dib.colourTable[7].rgbGreen, 248);
        EXPECT_EQ(dib.colourTable[7].rgbReserved, format == 0 ? 0 : 7);
    }
}

TEST(PictureDecode, McgOfTwentyFourBitsKeepsItsRows)
{
    vrpic::Picture picture = vrtest::patternPicture(5, 4, 24);
    VrDib dib;
    vrtest::TempDir dir;
    vrtest::loadBytes(dib, dir, vrpic::encodeMcg(picture));
    ASSERT_FALSE(dib.empty());
    EXPECT_EQ(dib.bitCount(), 24);
    EXPECT_FALSE(dib.hasColourTable());
    for (int y = 0; y < 4; ++y) {
        const Bytes expected(picture.pixels.begin() + y * 15, picture.pixels.begin() + (y + 1) * 15);
        EXPECT_EQ(vrtest::dibRow(dib, y, 15), expected) << "row " << y;
    }
}

TEST(PictureDecode, McgWithColourMasksKeepsThemAheadOfThePixels)
{
    // 32 bits with three masks and no palette: the masks stay in the
    // header block and the pixels start right after them.
    Bytes file(64, 0);
    vrtest::put32(file, 0, 0x2047434Du);
    vrtest::put32(file, 28, 2);
    vrtest::put32(file, 32, 2);
    file[36] = 32;
    vrtest::put32(file, 40, 16);
    vrtest::put32(file, 52, BI_BITFIELDS);
    for (std::uint32_t mask : {0xFF0000u, 0x00FF00u, 0x0000FFu})
        for (int k = 0; k < 4; ++k)
            file.push_back(std::uint8_t(mask >> (8 * k)));
    const Bytes pixels = counting(16);
    const Bytes data = stream(pixels);
    file.insert(file.end(), data.begin(), data.end());

    VrDib dib;
    vrtest::TempDir dir;
    vrtest::loadBytes(dib, dir, file);
    ASSERT_FALSE(dib.empty());
    EXPECT_EQ(dib.bitCount(), 32);
    EXPECT_EQ(dib.tableEntries(), 3u);
    const BYTE* block = reinterpret_cast<const BYTE*>(dib.header);
    EXPECT_EQ(vrtest::get32(Bytes(block + 40, block + 52), 4), 0x00FF00u);
    EXPECT_EQ(reinterpret_cast<const BYTE*>(dib.colourTable) - block, 52);
    EXPECT_EQ(vrtest::dibRow(dib, 0, 8), Bytes(pixels.begin(), pixels.begin() + 8));
    EXPECT_EQ(vrtest::dibRow(dib, 1, 8), Bytes(pixels.begin() + 8, pixels.end()));
}

} // namespace
