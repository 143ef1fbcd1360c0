// The built Chap05.dll offers exactly its six entries to the loader.
#include <gtest/gtest.h>

#include "dynamic_symbols.h"

TEST(Chap05Exports, ExactlyTheSixSceneFunctions)
{
    EXPECT_EQ(vrtest::definedDynamicSymbols(VR_CHAP05_MODULE),
              (std::set<std::string>{"Chap05", "Chap05Entrance", "SceneLaunchChap05", "mainChap05", "EndRollEntrance",
                                     "endRoll"}));
}
