// The 32-bit surface: pictures of each depth, and copies clipped to both
// surfaces.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "surface_support.h"
#include "vr/VrDib.h"
#include "vr/VrVSurface24.h"

using vrtest::pixel32;

namespace {

// Builds a packed picture in memory, then hands it to takePacked: 40-byte header, then the given
// table as 4-byte entries, then the pixel bytes. biClrUsed is the table length, so an empty table
// writes 0; the same dib is returned.
VrDib& picture(VrDib& dib, int width, int height, int bits, std::vector<BYTE> pixels,
               const std::vector<RGBQUAD>& table = {})
{
    BITMAPINFOHEADER h{};
    h.biSize = 40;
    h.biWidth = width;
    h.biHeight = height;
    h.biPlanes = 1;
    h.biBitCount = static_cast<WORD>(bits);
    h.biClrUsed = static_cast<DWORD>(table.size());
    // The header's raw bytes start the block, and its size field of 40 matches the bytes copied.
    std::vector<BYTE> block(reinterpret_cast<BYTE*>(&h), reinterpret_cast<BYTE*>(&h) + 40);
    for (const RGBQUAD& q : table) {
        block.insert(block.end(), reinterpret_cast<const BYTE*>(&q), reinterpret_cast<const BYTE*>(&q) + 4);
    }
    block.insert(block.end(), pixels.begin(), pixels.end());
    dib.takePacked(block.data(), block.size());
    return dib;
}

// An 8-bit picture is taken into 32-bit pixels by looking each index up in its colour table.
TEST(VrVSurface24, TakesEightBitThroughTheColourTable)
{
    VrDib dib;
    // 2 x 2 bottom-up: bottom row {1, 0}, top row {0, 1}.
    picture(dib, 2, 2, 8, {1, 0, 0, 0, 0, 1, 0, 0}, {RGBQUAD{1, 2, 3, 9}, RGBQUAD{10, 20, 30, 9}});
    VrVSurface24 s(1, 1);
    s.takeDib(dib);
    ASSERT_EQ(s.width(), 2);
    EXPECT_EQ(pixel32(s, 0, 0), 0x00030201u);  // fourth byte 0, not the table's
    // Surface row 0 is the picture's top row {0, 1}, so (1, 0) takes entry 1, blue 10, green 20,
    // red 30, as 0x001E140A.
    EXPECT_EQ(pixel32(s, 1, 0), 0x001E140Au);
    EXPECT_EQ(pixel32(s, 0, 1), 0x001E140Au);
    // Two rows of two 4-byte pixels: 16 bytes.
    EXPECT_EQ(s.header->biSizeImage, 16u);
}

TEST(VrVSurface24, TakesTwentyFourAndThirtyTwoBits)
{
    VrDib rgb;
    // The one-pixel 24-bit row is padded to four bytes, and the pad byte is not part of the pixel.
    picture(rgb, 1, 1, 24, {7, 8, 9, 0});
    VrVSurface24 s(1, 1);
    s.takeDib(rgb);
    EXPECT_EQ(pixel32(s, 0, 0), 0x00090807u);
    VrDib rgba;
    picture(rgba, 1, 1, 32, {7, 8, 9, 0xAB});
    s.takeDib(rgba);
    EXPECT_EQ(pixel32(s, 0, 0), 0xAB090807u);  // fourth byte kept
}

TEST(VrVSurface24, OtherDepthsLeaveItAsItWas)
{
    // 4-bit and 16-bit pictures are not taken: the 3 x 2 surface keeps its size and fill. 64 zero
    // bytes cover either depth's rows.
    for (int bits : {4, 16}) {
        VrDib dib;
        picture(dib, 4, 4, bits, std::vector<BYTE>(64, 0), bits == 4 ? std::vector<RGBQUAD>(16) : std::vector<RGBQUAD>{});
        VrVSurface24 s(3, 2);
        vrtest::fill32(s, 0x11223344u);
        s.takeDib(dib);
        EXPECT_EQ(s.width(), 3) << bits;
        EXPECT_EQ(pixel32(s, 2, 1), 0x11223344u) << bits;
    }
}

TEST(VrVSurface24, DrawToCopiesOnlyThePartInsideBoth)
{
    VrVSurface24 source(4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const std::uint32_t v = 0x100u * static_cast<std::uint32_t>(y) + static_cast<std::uint32_t>(x) + 1;
            std::memcpy(source.pixelAt(x, y), &v, 4);
        }
    }
    VrVSurface24 target(5, 5);
    vrtest::fill32(target, 0xEEu);
    // The 10 x 10 request from source (2, 0) to target (3, 1) is cut to 2 columns by both right
    // edges and to 4 rows, so target (4, 4) takes source (3, 3).
    EXPECT_EQ(source.drawTo(target, 3, 1, 2, 0, 10, 10), 1);
    EXPECT_EQ(pixel32(target, 3, 1), pixel32(source, 2, 0));
    EXPECT_EQ(pixel32(target, 4, 4), pixel32(source, 3, 3));
    EXPECT_EQ(pixel32(target, 2, 1), 0xEEu);
    EXPECT_EQ(pixel32(target, 3, 0), 0xEEu);
    // Destination x 5 is past the 5-wide target, so nothing is drawn and 0 is returned.
    EXPECT_EQ(source.drawTo(target, 5, 0, 0, 0, 4, 4), 0);
}

// Tiling starts at the area's corner, so target (x, y) takes tile (x % 2, y % 2); the fifth column
// and third row are cut tiles.
TEST(VrVSurface24, TilesCoverTheAreaFromItsCorner)
{
    VrVSurface24 tile(2, 2);
    for (int i = 0; i < 4; ++i) {
        const std::uint32_t v = static_cast<std::uint32_t>(i + 1);
        std::memcpy(tile.pixelAt(i % 2, i / 2), &v, 4);
    }
    VrVSurface24 target(5, 3);
    vrtest::fill32(target, 0);
    VrRect area(0, 0, 5, 3);
    tile.tileTo(target, &area);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(pixel32(target, x, y), pixel32(tile, x % 2, y % 2));
        }
    }
}

}  // namespace
