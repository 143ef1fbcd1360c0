// Every build of the blended row that this processor runs (the baseline and
// each wider one) gives, through drawTo32Keyed, exactly the per-pixel rule:
// each key (-2, -1, every index), levels 0, 8 and 16 and the odd ones, odd
// widths, odd offsets in both surfaces, origins off the edges, rows longer
// than the row loop's chunk.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "pixels.h"
#include "surface_support.h"

using vrtest::pixel32;

namespace vr::pixels {
// Names the build in test output.
void PrintTo(const BlendPath& path, std::ostream* out) { *out << path.name; }
}  // namespace vr::pixels

namespace {

// Every index appears in every row; the four bytes of each entry differ,
// the reserved one included.
void paintSource(VrVSurface& s)
{
    for (int y = 0; y < s.height(); ++y) {
        for (int x = 0; x < s.width(); ++x) {
            s.pixelRow(y)[x] = static_cast<BYTE>(x * 7 + y * 29);
        }
    }
    for (int i = 0; i < 256; ++i) {
        s.colourTable()[i] = RGBQUAD{static_cast<BYTE>(i), static_cast<BYTE>(255 - i),
                                     static_cast<BYTE>(i * 13), static_cast<BYTE>(i ^ 0xA5)};
    }
}

std::uint32_t below(int x, int y)
{
    return (static_cast<std::uint32_t>(x) * 0x01030507u + static_cast<std::uint32_t>(y) * 0x0B0D1113u) ^ 0x5A3C96F0u;
}

// The rule one pixel at a time: the pixel of the block that lands on (tx,
// ty), if any, mixed over what was there.
std::uint32_t expected(const VrVSurface& source, int tx, int ty, int x, int y, int sx, int sy, int w, int h,
                       int level, int key)
{
    const std::uint32_t old = below(tx, ty);
    const int px = sx + (tx - x);
    const int py = sy + (ty - y);
    if (tx - x < 0 || tx - x >= w || ty - y < 0 || ty - y >= h || px < 0 || py < 0 || px >= source.width() ||
        py >= source.height()) {
        return old;
    }
    const int lv = level < 0 ? 0 : level > 16 ? 16 : level;
    const BYTE v = source.pixel(px, py);
    const int k = key == -1 ? source.pixel(0, 0) : key;
    if (lv == 0 || (k >= 0 && k <= 255 && v == k)) {
        return old;
    }
    const std::uint32_t e = vrtest::entry32(source, v);
    std::uint32_t out = 0;
    for (int b = 0; b < 32; b += 8) {
        const std::uint32_t o = (old >> b) & 0xFF;
        const std::uint32_t n = (e >> b) & 0xFF;
        out |= (((o * (16 - lv) + n * lv) >> 4) & 0xFF) << b;
    }
    return out;
}

struct Geometry {
    const char* name;
    int sourceW, sourceH, targetW, targetH;
    int x, y, sx, sy, w, h;
};

const Geometry kGeometries[] = {
    {"oddWidthsAndOffsets", 37, 9, 41, 11, 3, 1, 5, 2, 29, 6},
    {"oneColumn", 5, 4, 7, 5, 6, 0, 3, 1, 1, 4},
    {"offTheTopLeft", 23, 7, 19, 9, -5, -2, 1, 0, 40, 20},
    {"longerThanAChunk", 611, 3, 613, 4, 1, 1, 0, 0, 611, 3},
    {"twoBlocksOfSixtyFourAndOne", 131, 2, 130, 2, 1, 0, 2, 1, 129, 1},
};

class BlendPaths : public ::testing::TestWithParam<vr::pixels::BlendPath> {
protected:
    void SetUp() override { vr::pixels::selectBlendPath(&GetParam()); }
    void TearDown() override { vr::pixels::selectBlendPath(nullptr); }
};

TEST_P(BlendPaths, EveryKeyLevelAndGeometryFollowsThePerPixelRule)
{
    std::vector<int> keys = {-2, -1, 300};
    for (int k = 0; k < 256; ++k) {
        keys.push_back(k);
    }
    for (const Geometry& g : kGeometries) {
        VrVSurface source(g.sourceW, g.sourceH);
        paintSource(source);
        VrVSurface24 target(g.targetW, g.targetH);
        for (int level : {0, 8, 16, 1, 15, 21}) {
            for (int key : keys) {
                for (int ty = 0; ty < g.targetH; ++ty) {
                    for (int tx = 0; tx < g.targetW; ++tx) {
                        const std::uint32_t b = below(tx, ty);
                        std::memcpy(target.pixelAt(tx, ty), &b, 4);
                    }
                }
                source.drawTo32Keyed(target, g.x, g.y, g.sx, g.sy, g.w, g.h, level, key);
                for (int ty = 0; ty < g.targetH; ++ty) {
                    for (int tx = 0; tx < g.targetW; ++tx) {
                        ASSERT_EQ(pixel32(target, tx, ty),
                                  expected(source, tx, ty, g.x, g.y, g.sx, g.sy, g.w, g.h, level, key))
                            << g.name << " level " << level << " key " << key << " at " << tx << "," << ty;
                    }
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Builds, BlendPaths, ::testing::ValuesIn(vr::pixels::blendPaths().begin(),
                                                                 vr::pixels::blendPaths().end()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BlendPathList, TheBaselineIsAlwaysThere)
{
    ASSERT_FALSE(vr::pixels::blendPaths().empty());
    EXPECT_EQ(std::string(vr::pixels::blendPaths()[0].name), "baseline");
}

}  // namespace
