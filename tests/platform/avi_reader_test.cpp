// The AVI reader: frames of every stored form drawn as pictures, RLE8 deltas
// over the frame before, the frame time, and files it must refuse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../platform/movie/avi_file.h"
#include "avi_encode.h"

using platform::movie::AviCanvas;
using platform::movie::AviClip;

namespace {

std::shared_ptr<const AviClip> parse(const vravi::AviSpec& spec, std::string* why = nullptr)
{
    return AviClip::parse(vravi::writeAvi(spec), why);
}

// A 3 x 2 picture (odd width, so rows are padded) in three palette indexes.
const std::vector<std::uint8_t> kIndexes = {0, 1, 2, 2, 1, 0};
const std::vector<std::uint32_t> kPalette = {0x102030, 0xA0B0C0, 0xFF0000};
const std::vector<std::uint32_t> kPixels = {0x102030, 0xA0B0C0, 0xFF0000, 0xFF0000, 0xA0B0C0, 0x102030};

vravi::AviSpec indexedSpec()
{
    vravi::AviSpec s;
    s.width = 3;
    s.height = 2;
    s.bitCount = 8;
    s.palette = kPalette;
    return s;
}

std::vector<std::uint32_t> frame(const std::shared_ptr<const AviClip>& clip, std::size_t index)
{
    AviCanvas canvas(clip);
    canvas.show(index);
    return canvas.pixels();
}

} // namespace

TEST(AviReader, EveryStoredFormDrawsTheSamePicture)
{
    struct Case {
        const char* name;
        vravi::AviSpec spec;
    };
    std::vector<Case> cases;
    {
        auto s = indexedSpec();
        s.frames = {vravi::packFrame8(3, 2, kIndexes)};
        cases.push_back({"8-bit", s});
    }
    {
        auto s = indexedSpec();
        s.rle8 = true;
        s.frames = {vravi::encodeRle8(3, 2, kIndexes)};
        cases.push_back({"RLE8", s});
    }
    for (int bits : {24, 32}) {
        vravi::AviSpec s;
        s.width = 3;
        s.height = 2;
        s.bitCount = bits;
        s.frames = {vravi::packFrameRgb(3, 2, bits, kPixels)};
        cases.push_back({bits == 24 ? "24-bit" : "32-bit", s});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        auto clip = parse(c.spec, &why);
        ASSERT_TRUE(clip) << why;
        EXPECT_EQ(clip->width, 3);
        EXPECT_EQ(clip->height, 2);
        EXPECT_EQ(clip->frames.size(), 1u);
        EXPECT_EQ(frame(clip, 0), kPixels);
    }
}

TEST(AviReader, Rle8DeltaAndAbsoluteRunsLandOnTheFrameBefore)
{
    auto s = indexedSpec();
    s.rle8 = true;
    s.frames.push_back(vravi::encodeRle8(3, 2, kIndexes));
    // Second frame: skip to (1, 1) counted from the bottom (the top row's
    // middle), an absolute run of 3 bytes of index 0 (the third falls outside
    // the row; padded to a word), end of picture.
    s.frames.push_back({0, 2, 1, 1, 0, 3, 0, 0, 0, 0, 0, 1});
    // Third frame: empty, the second repeated.
    s.frames.push_back({});
    auto clip = parse(s);
    ASSERT_TRUE(clip);
    std::vector<std::uint32_t> expected = kPixels;
    expected[1] = expected[2] = 0x102030;
    EXPECT_EQ(frame(clip, 1), expected);
    AviCanvas canvas(clip);
    canvas.show(2);
    EXPECT_EQ(canvas.pixels(), expected);
    // Going back starts again from the first frame.
    canvas.show(0);
    EXPECT_EQ(canvas.pixels(), kPixels);
}

TEST(AviReader, Rle8CodesOutsideThePictureAreClipped)
{
    auto s = indexedSpec();
    s.rle8 = true;
    // A run of 200 past the row's end, a delta far outside, an absolute run
    // longer than the chunk.
    s.frames.push_back({200, 1, 0, 2, 250, 250, 5, 2, 0, 9, 1});
    auto clip = parse(s);
    ASSERT_TRUE(clip);
    const auto px = frame(clip, 0);
    EXPECT_EQ(px[3], 0xA0B0C0u);  // bottom row, first pixel
    EXPECT_EQ(px[0], 0u);         // top row untouched
}

TEST(AviReader, FrameTimeComesFromTheStreamRate)
{
    auto s = indexedSpec();
    s.frameMicros = 66667;
    s.frames = {vravi::packFrame8(3, 2, kIndexes), vravi::packFrame8(3, 2, kIndexes)};
    auto clip = parse(s);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->frameMs, 67u);
    EXPECT_EQ(clip->frames.size(), 2u);
}

TEST(AviReader, ShortUncompressedFrameChangesNothing)
{
    auto s = indexedSpec();
    s.frames = {vravi::packFrame8(3, 2, kIndexes), {1, 1, 1}};
    auto clip = parse(s);
    ASSERT_TRUE(clip);
    EXPECT_EQ(frame(clip, 1), kPixels);
}

TEST(AviReader, RefusesWhatItCannotPlay)
{
    auto good = indexedSpec();
    good.frames = {vravi::packFrame8(3, 2, kIndexes)};
    const std::vector<std::uint8_t> bytes = vravi::writeAvi(good);
    ASSERT_TRUE(AviClip::parse(bytes));

    auto patched = [&](const char* what, std::uint32_t value) {
        std::vector<std::uint8_t> b = bytes;
        const std::string s(b.begin(), b.end());
        std::size_t at = s.find("strf") + 8;
        if (std::string(what) == "width")
            at += 4;
        else if (std::string(what) == "bits")
            at += 14;
        else if (std::string(what) == "compression")
            at += 16;
        for (int i = 0; i < (std::string(what) == "bits" ? 2 : 4); ++i)
            b[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
        return b;
    };
    auto noFrames = indexedSpec();
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    const std::vector<Case> cases = {
        {"empty", {}},
        {"not RIFF", std::vector<std::uint8_t>(bytes.begin() + 4, bytes.end())},
        {"cut in the header", std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 100)},
        {"no frames", vravi::writeAvi(noFrames)},
        {"16-bit frames", patched("bits", 16)},
        {"compressed", patched("compression", 0x64697678)},
        {"zero width", patched("width", 0)},
        {"huge width", patched("width", 1u << 22)},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(AviClip::parse(c.bytes, &why)) << c.name;
        EXPECT_FALSE(why.empty()) << c.name;
    }
}

TEST(AviReader, FileCutInTheFramesKeepsTheWholeOnes)
{
    auto s = indexedSpec();
    s.rle8 = true;
    for (int i = 0; i < 4; ++i)
        s.frames.push_back(vravi::encodeRle8(3, 2, kIndexes));
    std::vector<std::uint8_t> bytes = vravi::writeAvi(s);
    const std::string text(bytes.begin(), bytes.end());
    bytes.resize(text.find("00dc", text.find("00dc") + 1) + 10);  // into the second frame
    auto clip = AviClip::parse(bytes);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->frames.size(), 2u);  // the second one cut short
    EXPECT_EQ(frame(clip, 0), kPixels);
    frame(clip, 1);  // drawing the cut frame stays inside what was read
}
