// The built Chap03.dll offers exactly its four entries to the loader.
#include <gtest/gtest.h>

#include "dynamic_symbols.h"

TEST(Chap03Exports, TheLibraryExportsExactlyItsFourEntries)
{
    EXPECT_EQ(vrtest::definedDynamicSymbols(VR_CHAP03_MODULE),
              (std::set<std::string>{"Chap03", "Chap03Entrance", "SceneLaunchChap03", "mainChap03"}));
}
