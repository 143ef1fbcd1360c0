// Test entry point: every test program runs with its own settings folder so
// that no test reads or writes the user's registry file, and under the
// watch that fails a test which leaves process-wide state behind.
#include <gtest/gtest.h>

#include "process_state.h"
#include "test_env.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    vrtest::prepareProcessEnvironment();
    vrtest::watchProcessState();
    return RUN_ALL_TESTS();
}
