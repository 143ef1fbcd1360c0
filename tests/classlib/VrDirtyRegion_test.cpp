// The dirty region: every added rectangle swallows the stored ones it
// overlaps, again while the union grows, so no two stored rectangles overlap.
#include <gtest/gtest.h>

#include <vector>

#include "vr/VrDirtyRegion.h"

namespace {

std::vector<VrRect> stored(VrDirtyRegion& region)
{
    std::vector<VrRect> out;
    region.begin();
    while (const VrRect* r = region.next()) {
        out.push_back(*r);
    }
    region.end();
    return out;
}

bool same(const VrRect& a, const VrRect& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

struct MergeCase {
    const char* name;
    std::vector<VrRect> added;
    std::vector<VrRect> expected;  // in the region's order
};

class Merge : public ::testing::TestWithParam<MergeCase> {};

TEST_P(Merge, StoresRectanglesThatNeverOverlap)
{
    const MergeCase& c = GetParam();
    VrDirtyRegion region;
    for (const VrRect& r : c.added) {
        region.add(r);
    }
    const std::vector<VrRect> got = stored(region);
    ASSERT_EQ(got.size(), c.expected.size()) << c.name;
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_TRUE(same(got[i], c.expected[i]))
            << c.name << " #" << i << ": " << got[i].left << "," << got[i].top << "," << got[i].right << ","
            << got[i].bottom;
    }
    for (size_t i = 0; i < got.size(); ++i) {
        for (size_t j = i + 1; j < got.size(); ++j) {
            EXPECT_FALSE(got[i].intersects(got[j])) << c.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Merge,
    ::testing::Values(
        MergeCase{"apart", {{0, 0, 10, 10}, {20, 0, 30, 10}}, {{0, 0, 10, 10}, {20, 0, 30, 10}}},
        MergeCase{"touchingEdgesStayApart", {{0, 0, 10, 10}, {10, 0, 20, 10}}, {{0, 0, 10, 10}, {10, 0, 20, 10}}},
        MergeCase{"overlapUnites", {{0, 0, 10, 10}, {5, 5, 15, 15}}, {{0, 0, 15, 15}}},
        MergeCase{"insideIsSwallowed", {{0, 0, 100, 100}, {10, 10, 20, 20}}, {{0, 0, 100, 100}}},
        MergeCase{"unitedGoesLast", {{0, 0, 10, 10}, {50, 50, 60, 60}, {5, 5, 12, 12}},
                  {{50, 50, 60, 60}, {0, 0, 12, 12}}},
        // The second stored rectangle meets only the union the first makes
        // with the new one, which a pass finds after it passed the second.
        MergeCase{"unionGrowsIntoAnother", {{6, 20, 20, 30}, {0, 0, 6, 30}, {5, 5, 15, 15}}, {{0, 0, 20, 30}}},
        MergeCase{"bridgesTwo", {{0, 0, 10, 10}, {20, 20, 30, 30}, {9, 9, 21, 21}}, {{0, 0, 30, 30}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VrDirtyRegion, ClearEmptiesAndWalkRestarts)
{
    VrDirtyRegion region;
    region.add(VrRect(0, 0, 4, 4));
    region.add(VrRect(8, 8, 9, 9));
    EXPECT_EQ(stored(region).size(), 2u);
    EXPECT_EQ(stored(region).size(), 2u);  // a second walk starts again
    region.clear();
    EXPECT_TRUE(region.empty());
    EXPECT_TRUE(stored(region).empty());
}

}  // namespace
