// The built start.dll offers exactly the scenes the host and the chapters
// name in it.
#include <gtest/gtest.h>

#include "dynamic_symbols.h"

TEST(StartExports, TheLibraryExportsExactlyItsScenes)
{
    EXPECT_EQ(vrtest::definedDynamicSymbols(VR_START_MODULE),
              (std::set<std::string>{"sc_start", "sc_entrance", "openMenu", "GoTitle", "GameOver", "GameExit",
                                     "SceneTest"}));
}
