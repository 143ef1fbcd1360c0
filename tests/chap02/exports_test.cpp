// The built Chap02.dll offers exactly its four entries to the loader.
#include <gtest/gtest.h>

#include "dynamic_symbols.h"

TEST(Chap02Exports, TheLibraryExportsExactlyItsFourEntries)
{
    EXPECT_EQ(vrtest::definedDynamicSymbols(VR_CHAP02_MODULE),
              (std::set<std::string>{"Chap02", "Chap02Entrance", "SceneLaunchChap02", "mainChap02"}));
}
