// Every chapter-2 scene returns at once with REG_ABORT set and runs without
// a resident.
#include <gtest/gtest.h>

#include "chap02_cases.h"
#include "one_command_s10.h"

// Both sweeps below receive the same list, so every scene named in it is checked both for
// returning at once under REG_ABORT and for running without a resident.
TEST(Chap02Sweeps, EveryPlaceholderSceneReturnsAtOnceWhenAborted)
{
    const std::vector<vrtest::NamedScene> scenes{{"c2scene10_01", c2scene10_01}, {"c2scene68_12", c2scene68_12}};
    EXPECT_TRUE(vrtest::abortSweep(scenes));
    EXPECT_TRUE(vrtest::noResidentSweep(scenes));
}

// Scenarios 10 and 11, and the one-command scenes they run in turn.
TEST(Chap02Sweeps, ScenariosTenAndElevenReturnAtOnceWhenAbortedAndRunWithoutAResident)
{
    // The list puts the scenario 10 and 11 scenes beside the one-command scenes from
    // one_command_s10.h that they run, so each of those scenes is also swept on its own.
    const std::vector<vrtest::NamedScene> scenes{
        {"c2scene10_01", c2scene10_01},
        {"c2scene10_04", c2scene10_04},
        {"c2scene10_05", c2scene10_05},
        {"c2scene10_07", c2scene10_07},
        {"c2scene10_09", c2scene10_09},
        {"c2scene10_10", c2scene10_10},
        {"c2scene10_11", c2scene10_11},
        {"c2scene10_13", c2scene10_13},
        {"c2scene10_15", c2scene10_15},
        {"c2scene10_17", c2scene10_17},
        {"c2scene11_04", c2scene11_04},
        {"c2scene11_06", c2scene11_06},
        {"c2scene11_08", c2scene11_08},
        {"destinationScene11000", destinationScene11000},
        {"destinationScene11600", destinationScene11600},
        {"mapJumpScene038_233", mapJumpScene038_233},
        {"mapShowScene71_0_1_3_0", mapShowScene71_0_1_3_0},
    };
    EXPECT_TRUE(vrtest::abortSweep(scenes));
    EXPECT_TRUE(vrtest::noResidentSweep(scenes));
}
