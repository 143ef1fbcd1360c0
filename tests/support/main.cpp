// Test entry point: every test program runs with its own settings folder so
// that no test reads or writes the user's registry file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "test_env.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    vrtest::prepareProcessEnvironment();
    return RUN_ALL_TESTS();
}
