// The built Chap01.dll offers exactly its five entries to the loader.
#include <gtest/gtest.h>

#include "dynamic_symbols.h"

TEST(Chap01Exports, TheLibraryExportsExactlyItsFiveEntries)
{
    EXPECT_EQ(vrtest::definedDynamicSymbols(VR_CHAP01_MODULE),
              (std::set<std::string>{"Chap01Entrance", "Chap01", "SceneLaunchChap01", "Chap01Opening", "mainChap01"}));
}
