// Every chapter-5 scene returns at once with REG_ABORT set and runs without
// a resident.
#include <gtest/gtest.h>

#include "chap05_cases.h"

TEST(Chap05Sweeps, EveryPlaceholderSceneReturnsAtOnceWhenAborted)
{
    const std::vector<vrtest::NamedScene> scenes{
        {"destinationScene20400", destinationScene20400}, {"mapShowScene78_0_3_1_0", mapShowScene78_0_3_1_0},
        {"mapJumpScene029_3", mapJumpScene029_3},         {"mapJumpScene211_12", mapJumpScene211_12},
        {"mapJumpScene115_15", mapJumpScene115_15},       {"c5scene60_02", c5scene60_02},
        {"c5scene60_60", c5scene60_60},                   {"c5scene71_01", c5scene71_01},
        {"c5scene80_01", c5scene80_01},
    };
    EXPECT_TRUE(vrtest::abortSweep(scenes));
    EXPECT_TRUE(vrtest::noResidentSweep(scenes));
}
