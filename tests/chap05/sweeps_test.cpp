// Every chapter-5 scene returns at once with REG_ABORT set and runs without
// a resident.
#include <gtest/gtest.h>

#include "chap05_cases.h"

TEST(Chap05Sweeps, EverySceneReturnsAtOnceWhenAbortedAndRunsWithoutAResident)
{
    // Each entry pairs a label with a scene function, and both sweeps below take this one list, so
    // a scene added here is checked both ways; it holds the chapter's twenty-five scenes.
    const std::vector<vrtest::NamedScene> scenes{
        {"destinationScene20400", destinationScene20400}, {"mapShowScene78_0_3_1_0", mapShowScene78_0_3_1_0},
        {"mapJumpScene029_3", mapJumpScene029_3},         {"mapJumpScene211_12", mapJumpScene211_12},
        {"mapJumpScene115_15", mapJumpScene115_15},       {"c5scene60_02", c5scene60_02},
        {"c5scene60_04", c5scene60_04},                   {"c5scene60_04a", c5scene60_04a},
        {"c5scene60_08", c5scene60_08},                   {"c5scene60_08a", c5scene60_08a},
        {"c5scene60_08aa", c5scene60_08aa},               {"c5scene60_14", c5scene60_14},
        {"c5scene60_57", c5scene60_57},                   {"c5scene60_58", c5scene60_58},
        {"c5scene60_60", c5scene60_60},                   {"c5scene71_01", c5scene71_01},
        {"c5scene72_01", c5scene72_01},                   {"c5scene73_01", c5scene73_01},
        {"c5scene74_01", c5scene74_01},                   {"c5scene75_01", c5scene75_01},
        {"c5scene76_01", c5scene76_01},                   {"c5scene77_01", c5scene77_01},
        {"c5scene78_01", c5scene78_01},                   {"c5scene79_01", c5scene79_01},
        {"c5scene80_01", c5scene80_01},
    };
    // EXPECT rather than ASSERT, so a failing abort sweep still lets the run without a resident go
    // ahead and report its own result.
    EXPECT_TRUE(vrtest::abortSweep(scenes));
    // Runs the same list again, this time with no resident answering the scenes' calls.
    EXPECT_TRUE(vrtest::noResidentSweep(scenes));
}
