// Every chapter-2 scene returns at once with REG_ABORT set and runs without
// a resident.
#include <gtest/gtest.h>

#include "chap02_cases.h"

TEST(Chap02Sweeps, EveryPlaceholderSceneReturnsAtOnceWhenAborted)
{
    const std::vector<vrtest::NamedScene> scenes{
        {"c2scene10_01", c2scene10_01},
        // Side and affection scenarios 57, 59, 65 and 68
        {"c2scene57_01", c2scene57_01},
        {"c2scene57_05", c2scene57_05},
        {"c2scene57_07", c2scene57_07},
        {"c2scene59_02", c2scene59_02},
        {"c2scene59_04", c2scene59_04},
        {"c2scene59_06", c2scene59_06},
        {"c2scene59_07", c2scene59_07},
        {"c2scene59_09", c2scene59_09},
        {"c2scene59_10", c2scene59_10},
        {"c2scene59_11", c2scene59_11},
        {"c2scene65_01", c2scene65_01},
        {"c2scene65_03", c2scene65_03},
        {"c2scene65_05", c2scene65_05},
        {"c2scene68_02", c2scene68_02},
        {"c2scene68_03", c2scene68_03},
        {"c2scene68_04", c2scene68_04},
        {"c2scene68_05", c2scene68_05},
        {"c2scene68_06", c2scene68_06},
        {"c2scene68_07", c2scene68_07},
        {"c2scene68_08", c2scene68_08},
        {"c2scene68_09", c2scene68_09},
        {"c2scene68_10", c2scene68_10},
        {"c2scene68_11", c2scene68_11},
        {"c2scene68_12", c2scene68_12},
    };
    EXPECT_TRUE(vrtest::abortSweep(scenes));
    EXPECT_TRUE(vrtest::noResidentSweep(scenes));
}
