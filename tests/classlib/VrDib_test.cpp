// VrDib: BMP reading of the accepted header kinds, packed pictures, the
// derived sizes, the colour-depth box, the open dialog, and damaged or
// hostile files that must leave the picture empty.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>

#include "Picture_test_support.h"
#include "platform/msgbox.h"
#include "platform/shell.h"
#include "vr/Diagnostic.h"
#include "vr/VrDib.h"

namespace {

using vrtest::Bytes;

// A 7 x 5 picture at 8 bits: each row pads to 8 bytes, so the pixel block is 8 x 5 = 40. The full
// 256-entry table is read, and entry 200's red is the low byte of 600, which is 88.
TEST(VrDib, ReadsEightBitBmp)
{
    const vrpic::Picture picture = vrtest::patternPicture(7, 5);
    VrDib dib;
    vrtest::TempDir dir;
    vrtest::loadBytes(dib, dir, vrpic::encodeBmp(picture));
    ASSERT_FALSE(dib.empty());
    EXPECT_EQ(dib.width(), 7);
    EXPECT_EQ(dib.height(), 5);
    EXPECT_EQ(dib.stride(), 8u);
    EXPECT_EQ(dib.colourCount(), 256);
    EXPECT_TRUE(dib.hasColourTable());
    EXPECT_EQ(dib.colourTable[200].rgbRed, std::uint8_t(600 & 0xFF));
    EXPECT_EQ(dib.bitsSize, 40u);
    for (int y = 0; y < 5; ++y)
        EXPECT_EQ(vrtest::dibRow(dib, y, 7), Bytes(picture.pixels.begin() + y * 7, picture.pixels.begin() + y * 7 + 7));
}

TEST(VrDib, TwentyFourBitPixelsFollowTheHeaderWhateverTheOffsetSays)
{
    // The header's pixel offset is set to 2000, far past the data. The reader still finds the 3 x
    // 3 = 9 bytes of each row right after the header, since a 24-bit picture has no table.
    const vrpic::Picture picture = vrtest::patternPicture(3, 2, 24);
    vrpic::BmpOptions options;
    options.pixelOffset = 2000;
    VrDib dib;
    vrtest::TempDir dir;
    vrtest::loadBytes(dib, dir, vrpic::encodeBmp(picture, options));
    ASSERT_FALSE(dib.empty());
    EXPECT_FALSE(dib.hasColourTable());
    EXPECT_EQ(dib.tableEntries(), 0u);
    EXPECT_EQ(vrtest::dibRow(dib, 0, 9), Bytes(picture.pixels.begin(), picture.pixels.begin() + 9));
    EXPECT_EQ(vrtest::dibRow(dib, 1, 9), Bytes(picture.pixels.begin() + 9, picture.pixels.begin() + 18));
}

// The forms beyond 8 bits and the longer headers, as the writer makes them:
// the rows come through as they were written, and a bit-field picture
// keeps its three masks ahead of the (empty) colour table.
TEST(VrDib, ReadsSixteenAndThirtyTwoBitsBitFieldsAndTheLongerHeaders)
{
    struct Case {
        const char* name;
        int bits;
        std::uint32_t infoBytes;
        vrpic::BmpCompression compression;
        std::uint32_t redMask;  // 0: no masks
    };
    // A redMask of 0 means the case has no masks and no table. A bit-field case counts its three
    // masks as table entries.
    const Case cases[] = {
        {"16 bits", 16, 40, vrpic::BmpCompression::none, 0},
        {"16 bits, fields", 16, 40, vrpic::BmpCompression::bitFields, 0xF800},
        {"32 bits, fields in a V5 header", 32, 124, vrpic::BmpCompression::bitFields, 0xFF0000},
        {"24 bits, V4 header", 24, 108, vrpic::BmpCompression::none, 0},
    };
    for (const Case& c : cases) {
        const vrpic::Picture picture = vrtest::patternPicture(5, 3, c.bits);
        vrpic::BmpOptions options;
        // infoBytes picks the header length the writer emits: 40, 108 or 124.
        options.infoBytes = c.infoBytes;
        options.compression = c.compression;
        VrDib dib;
        vrtest::TempDir dir;
        vrtest::loadBytes(dib, dir, vrpic::encodeBmp(picture, options));
        ASSERT_FALSE(dib.empty()) << c.name;
        EXPECT_EQ(dib.bitCount(), c.bits) << c.name;
        EXPECT_EQ(dib.width(), 5) << c.name;
        EXPECT_EQ(dib.height(), 3) << c.name;
        EXPECT_EQ(dib.tableEntries(), c.redMask != 0 ? 3u : 0u) << c.name;
        if (c.redMask != 0) {
            std::uint32_t red = 0;
            // The red mask is read at offset 40 of the held header, right after a 40-byte info
            // block, even in the 124-byte header case.
            std::memcpy(&red, reinterpret_cast<const BYTE*>(dib.header) + 40, 4);
            EXPECT_EQ(red, c.redMask) << c.name;
        }
        const std::size_t row = picture.rowBytes();
        for (int y = 0; y < 3; ++y)
            EXPECT_EQ(vrtest::dibRow(dib, y, row),
                      Bytes(picture.pixels.begin() + std::ptrdiff_t(y * row), picture.pixels.begin() + std::ptrdiff_t((y + 1) * row)))
                << c.name << " row " << y;
    }
}

TEST(VrDib, CoreHeaderIsWidenedWithItsTriples)
{
    // A 4-bit picture is written with the short core header. The held header is widened to 40
    // bytes with one plane, and each 3-byte colour becomes a 4-byte entry with reserved 0.
    const vrpic::Picture picture = vrtest::patternPicture(6, 3, 4);
    vrpic::BmpOptions options;
    options.coreHeader = true;
    VrDib dib;
    vrtest::TempDir dir;
    vrtest::loadBytes(dib, dir, vrpic::encodeBmp(picture, options));
    ASSERT_FALSE(dib.empty());
    EXPECT_EQ(dib.header->biSize, 40u);
    EXPECT_EQ(dib.width(), 6);
    EXPECT_EQ(dib.header->biPlanes, 1);
    EXPECT_EQ(dib.bitCount(), 4);
    EXPECT_EQ(dib.tableEntries(), 16u);
    for (int i = 0; i < 16; ++i) {
        const vrpic::Colour& c = picture.palette[std::size_t(i)];
        EXPECT_EQ(dib.colourTable[i].rgbBlue, c.blue);
        EXPECT_EQ(dib.colourTable[i].rgbGreen, c.green);
        EXPECT_EQ(dib.colourTable[i].rgbRed, c.red);
        EXPECT_EQ(dib.colourTable[i].rgbReserved, 0);
    }
    // Six 4-bit pixels fill 3 bytes, so row 2 is bytes 6 to 8 of the packed picture.
    EXPECT_EQ(vrtest::dibRow(dib, 2, 3), Bytes(picture.pixels.begin() + 6, picture.pixels.begin() + 9));
}

TEST(VrDib, PixelBlockIsSizedFromTheHeader)
{
    // A narrow 1-bit picture still gets a padded 4-byte row per line, and
    // bytes after the pixels in the file do not grow the block.
    Bytes file = vrpic::encodeBmp(vrtest::patternPicture(1, 3, 1));
    file.resize(file.size() + 500, 0xAB);
    VrDib dib;
    vrtest::TempDir dir;
    vrtest::loadBytes(dib, dir, file);
    ASSERT_FALSE(dib.empty());
    EXPECT_EQ(dib.bitsSize, 12u);
    EXPECT_EQ(VrDib::pixelBlockSizeOf(*dib.header, false), 12u);
}

TEST(VrDib, DerivedSizes)
{
    BITMAPINFOHEADER info{};
    info.biSize = 40;
    info.biWidth = 10;
    info.biHeight = -3;
    info.biBitCount = 8;
    EXPECT_EQ(VrDib::colourCountOf(info), 256);
    EXPECT_EQ(VrDib::tableEntriesOf(info), 256u);
    // Width 10 rounds up to 12 at one byte a pixel, and the height of -3 counts as 3 rows: 12 x 3
    // = 36.
    EXPECT_EQ(VrDib::pixelBlockSizeOf(info, false), 36u);
    info.biClrUsed = 16;
    // A nonzero biClrUsed replaces the 256 colours that 8 bits would give.
    EXPECT_EQ(VrDib::colourCountOf(info), 16);
    info.biBitCount = 32;
    info.biCompression = BI_BITFIELDS;
    EXPECT_EQ(VrDib::colourCountOf(info), 15);
    EXPECT_EQ(VrDib::tableEntriesOf(info), 19u);  // the colours after the three masks
    // Again 12 x 3 rows, now at 4 bytes a pixel: 144.
    EXPECT_EQ(VrDib::pixelBlockSizeOf(info, false), 12u * 3u * 4u);
    info.biBitCount = 24;
    info.biClrUsed = 0;
    info.biCompression = BI_RGB;
    EXPECT_EQ(VrDib::colourCountOf(info), 0);
    // The plain count of 24-bit rows (width rounded, times 3) is more than
    // the padded rows need; it is kept.
    EXPECT_EQ(VrDib::pixelBlockSizeOf(info, false), 12u * 3u * 3u);
    info.biSizeImage = 500;
    // A nonzero biSizeImage is taken as the block size as it stands.
    EXPECT_EQ(VrDib::pixelBlockSizeOf(info, false), 500u);
}

TEST(VrDib, OddBitCountShowsTheColourDepthBoxOnce)
{
    // A packed block: the 40-byte header, 128 colour entries for 7 bits, and 64 pixel bytes. Byte
    // 14 is the low byte of biBitCount, set to 7 below.
    Bytes packed(40 + 4 * 128 + 64, 0);
    vrtest::put32(packed, 0, 40);
    vrtest::put32(packed, 4, 4);
    vrtest::put32(packed, 8, 4);
    packed[14] = 7;
    platform::headless::clearMessageBoxes();
    VrDib dib;
    dib.takePacked(packed.data(), packed.size());
    const auto boxes = platform::headless::messageBoxes();
    // The single odd bit count shows exactly one task-modal box, with a fixed caption and text.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "VrString class");
    EXPECT_EQ(boxes[0].text, std::string("colorDepth()がおかしな値を返しました：7\n４バイトデータだと仮定して処理を継続します。"));
    EXPECT_EQ(boxes[0].type, MB_SETFOREGROUND | MB_TASKMODAL);
    // Processing continues at 4 bytes a pixel, so the 4 x 4 pixels take 64 bytes.
    ASSERT_FALSE(dib.empty());
    EXPECT_EQ(dib.bitsSize, 64u);
}

TEST(VrDib, TakePackedRefusesRowsBeyondTheBlock)
{
    // An odd bit count counts 4 bytes a pixel; a width whose rows only fit
    // a 32-bit count after wrapping must not pass for a small picture.
    Bytes packed(40 + 64, 0);
    vrtest::put32(packed, 0, 40);
    // Width 0x40000003 at 4 bytes a pixel is 0x10000000C, which a 32-bit count wraps to 12. With
    // the bit count 0x0803 from bytes 14 and 15, the load must end empty, throw nothing and show
    // no colour-depth box.
    vrtest::put32(packed, 4, 0x40000003);
    vrtest::put32(packed, 8, 5);
    packed[14] = 0x03;
    packed[15] = 0x08;
    platform::headless::clearMessageBoxes();
    VrDib dib;
    EXPECT_NO_THROW(dib.takePacked(packed.data(), packed.size()));
    EXPECT_TRUE(dib.empty());
    EXPECT_TRUE(platform::headless::messageBoxes().empty());
}

TEST(VrDib, TakeSeparateAndFree)
{
    // A 2 x 2 one-bit header with its two colour entries; the pixels follow as two 4-byte rows.
    // Entry bytes run blue, green, red, reserved, so offset 46 is entry 1's red.
    Bytes header(40 + 8, 0);
    vrtest::put32(header, 0, 40);
    vrtest::put32(header, 4, 2);
    vrtest::put32(header, 8, 2);
    header[14] = 1;
    header[40 + 4 + 2] = 0xFF;  // colour 1 is red
    const Bytes pixels = {0x80, 0, 0, 0, 0x40, 0, 0, 0};
    VrDib dib;
    dib.takeSeparate(header.data(), header.size(), pixels.data(), pixels.size());
    ASSERT_FALSE(dib.empty());
    EXPECT_EQ(dib.colourTable[1].rgbRed, 0xFF);
    EXPECT_EQ(dib.bits[4], 0x40);
    // Null pixels with size 0 leave the VrDib empty, with its earlier table and bits gone.
    dib.takeSeparate(header.data(), header.size(), nullptr, 0);
    EXPECT_TRUE(dib.empty());
    EXPECT_EQ(dib.colourTable, nullptr);
    EXPECT_EQ(dib.bits, nullptr);
}

TEST(VrDib, EmptyNameAsksForAFile)
{
    // No scripted answer is left for a later dialog, however the test ends.
    struct DialogScripts {
        // Clearing on construction also drops answers left behind by earlier tests.
        DialogScripts() { platform::headless::clearFileDialogs(); }
        ~DialogScripts() { platform::headless::clearFileDialogs(); }
    } dialogs;
    vrtest::TempDir dir;
    const std::string host = dir.write("chosen.bmp", vrtest::asText(vrpic::encodeBmp(vrtest::patternPicture(4, 4))));
    VrDib dib;
    // An empty name opens the file dialog, and the scripted answer is the Windows form of the
    // written file's path.
    platform::headless::scriptFileDialog(platform::toWindowsPath(host));
    dib.loadNamed("");
    EXPECT_EQ(dib.width(), 4);

    // With no scripted path, nothing is loaded, and the 4 x 4 picture loaded before is gone.
    platform::headless::scriptFileDialog(std::nullopt);
    dib.loadNamed(nullptr);
    EXPECT_TRUE(dib.empty());
}

// Files that are no picture, or whose header describes more than the file
// holds: each leaves the VrDib empty (and the old picture is gone).
struct HostileCase {
    const char* name;
    Bytes bytes;
};

// Each of these helpers encodes the same 8 x 4 test picture and overwrites one 32-bit word at a
// byte offset. sldWith can also resize the result to newSize.
Bytes bmpWith(std::size_t at, std::uint32_t value)
{
    Bytes b = vrpic::encodeBmp(vrtest::patternPicture(8, 4));
    vrtest::put32(b, at, value);
    return b;
}

Bytes mcgWith(std::size_t at, std::uint32_t value)
{
    Bytes b = vrpic::encodeMcg(vrtest::patternPicture(8, 4));
    vrtest::put32(b, at, value);
    return b;
}

Bytes sldWith(std::size_t at, std::uint32_t value, std::size_t newSize = 0)
{
    Bytes b = vrpic::encodeSld(vrtest::patternPicture(8, 4));
    vrtest::put32(b, at, value);
    if (newSize)
        b.resize(newSize);
    return b;
}

// cut drops the last bytes, and keep keeps only the first ones.
Bytes cut(Bytes b, std::size_t bytes)
{
    b.resize(b.size() - bytes);
    return b;
}

Bytes keep(Bytes b, std::size_t bytes)
{
    b.resize(bytes);
    return b;
}

std::vector<HostileCase> hostileCases()
{
    // Offset 44 holds the MCG palette count that the cases below also set. Zero leaves an 8-bit
    // picture without a palette.
    Bytes mcgNoPalette = vrpic::encodeMcg(vrtest::patternPicture(8, 4));
    vrtest::put32(mcgNoPalette, 44, 0);
    // BMP offsets count the 14-byte file header first: 14 is the info header size, 18 the width,
    // 28 the bit count, 30 the compression, 34 the image size and 46 the colours used.
    return {
        {"unknown format", {'G', 'I', 'F', '8', '9', 'a', 0, 0}},
        {"empty file", {}},
        {"bmp header size 64", bmpWith(14, 64)},
        {"bmp colours used beyond the file", bmpWith(46, 0x40000000)},
        {"bmp colours used wrapping", bmpWith(46, 0xFFFFFFFF)},
        {"bmp pixels cut short", cut(vrpic::encodeBmp(vrtest::patternPicture(8, 4)), 5)},
        {"bmp width zero", bmpWith(18, 0)},
        {"bmp huge width", bmpWith(18, 0x7FFFFFFF)},
        {"bmp rows beyond 32 bits", [] {
             Bytes b = vrpic::encodeBmp(vrtest::patternPicture(2, 2, 32));
             vrtest::put32(b, 18, 0x40000003);  // 4 x width wraps a 32-bit count
             return b;
         }()},
        {"bmp seven bits", bmpWith(28, 7)},
        {"bmp run-length", bmpWith(30, BI_RLE8)},
        {"bmp image size beyond the file", bmpWith(34, 0xFFFFFFF0)},
        {"bmp header cut", keep(vrpic::encodeBmp(vrtest::patternPicture(8, 4)), 20)},
        {"mcg header cut", keep(vrpic::encodeMcg(vrtest::patternPicture(8, 4)), 40)},
        {"mcg palette count beyond the file", mcgWith(44, 0x10000000)},
        {"mcg palette count wrapping", mcgWith(44, 0xFFFFFFFF)},
        {"mcg decoded size huge", mcgWith(40, 0xFFFFFF00)},
        {"mcg decoded size below the rows", mcgWith(40, 8)},
        {"mcg width huge", mcgWith(28, 0x40000000)},
        {"mcg height negative", mcgWith(32, 0xFFFFFFFD)},
        {"mcg seven bits", mcgWith(36, 7)},
        {"mcg eight bits without palette", mcgNoPalette},
        {"sld header cut", sldWith(0, 0x00444C53, 600)},
        {"sld height huge", sldWith(8, 0x7FFFFFFF)},
        {"sld width negative", sldWith(4, 0xFFFFFFF0)},
    };
}

TEST(VrDib, HostileFilesLeaveThePictureEmpty)
{
    vrtest::TempDir dir;
    for (const HostileCase& c : hostileCases()) {
        SCOPED_TRACE(c.name);
        VrDib dib;
        // Each case first loads a good picture, so an empty result also shows that the failed load
        // dropped the old one.
        vrtest::loadBytes(dib, dir, vrpic::encodeBmp(vrtest::patternPicture(2, 2)), "good.bmp");
        ASSERT_FALSE(dib.empty());
        vrtest::loadBytes(dib, dir, c.bytes);
        EXPECT_TRUE(dib.empty());
        EXPECT_EQ(dib.colourTable, nullptr);
        EXPECT_EQ(dib.bitsSize, 0u);
    }
}

TEST(VrDib, TruncatedStreamsKeepWhatTheyDecoded)
{
    // Cutting the compressed data short is no header fault: the picture
    // keeps the decoded part and zeros after it.
    vrpic::Picture picture = vrtest::patternPicture(16, 16);
    Bytes mcg = vrpic::encodeMcg(picture);
    mcg.resize(mcg.size() - 40);
    VrDib dib;
    vrtest::TempDir dir;
    vrtest::loadBytes(dib, dir, mcg);
    ASSERT_FALSE(dib.empty());
    EXPECT_EQ(vrtest::dibRow(dib, 0, 16), Bytes(picture.pixels.begin(), picture.pixels.begin() + 16));
    EXPECT_EQ(vrtest::dibRow(dib, 15, 16), Bytes(16, 0));
}

} // namespace
