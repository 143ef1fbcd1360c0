// What the engine does when memory runs out for real: an allocation that
// fails under an address-space limit. Only without the address and thread
// sanitizers, which reserve more address space than any limit allows.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "vr/Diagnostic.h"
#include "vr/VrReg.h"

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VR_NO_ADDRESS_LIMIT 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VR_NO_ADDRESS_LIMIT 1
#endif
#endif

// Limits the address space of a forked child so the next big allocation
// fails for real.
void limitAddressSpace(std::size_t headroom)
{
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    statm >> pages;
    const rlim_t limit = pages * 4096 + headroom;
    const rlimit r{limit, limit};
    setrlimit(RLIMIT_AS, &r);
}

template <class Registers>
int createTooManyExitCode(int n, const char* source)
{
    Registers regs;
    regs.create(4);
    limitAddressSpace(256u << 20);
    try {
        regs.create(n);
    } catch (const NotEnoughMemoryException& e) {
        // The count follows the array: nothing left, so the next access takes
        // the never-created path instead of indexing a null array.
        return regs.count == 0 && regs.items == nullptr && std::strcmp(e.title(), source) == 0 ? 0 : 1;
    }
    return 2;
}

TEST(RegisterCreateDeathTest, FailedCreateLeavesNoCountBehind)
{
#ifdef VR_NO_ADDRESS_LIMIT
    GTEST_SKIP() << "the address and thread sanitizers reserve more than any limit allows";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(createTooManyExitCode<VrReg>(1 << 30, "VrReg - create")), ::testing::ExitedWithCode(0),
                "");
    EXPECT_EXIT(std::exit(createTooManyExitCode<VrStrReg>(1 << 28, "VrStrReg - create")),
                ::testing::ExitedWithCode(0), "");
#endif
}

} // namespace
