// Every chapter-2 scene returns at once with REG_ABORT set and runs without
// a resident.
#include <gtest/gtest.h>

#include "chap02_cases.h"

TEST(Chap02Sweeps, EveryPlaceholderSceneReturnsAtOnceWhenAborted)
{
    const std::vector<vrtest::NamedScene> scenes{{"c2scene10_01", c2scene10_01}, {"c2scene68_12", c2scene68_12}};
    EXPECT_TRUE(vrtest::abortSweep(scenes));
    EXPECT_TRUE(vrtest::noResidentSweep(scenes));
}
