/*
 * Checks the handle values the kernel hands out and how it treats closed, forged, duplicated and
 * pseudo handles. Valid handles are expected to be nonzero multiples of four below 0x80000000 and
 * distinct while open. Closed or made-up values must fail with ERROR_INVALID_HANDLE or
 * WAIT_FAILED, and a closed value must not come back within 200 new allocations.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "kernel_test_util.h"

using kerneltest::Handle;

namespace {

// Turns a plain number into a handle value that the kernel never issued.
HANDLE forged(std::uintptr_t value) { return reinterpret_cast<HANDLE>(value); }

TEST(KernelHandles, AreSmallMultiplesOfFourAndNeverSpecial)
{
    std::set<HANDLE> seen;
    for (int i = 0; i < 50; ++i) {
        HANDLE h = kerneltest::manualEvent();
        const auto v = reinterpret_cast<std::uintptr_t>(h);
        EXPECT_NE(v, 0u);
        EXPECT_EQ(v % 4, 0u);
        EXPECT_LT(v, 0x80000000u);
        EXPECT_TRUE(seen.insert(h).second);
    }
    for (HANDLE h : seen)
        EXPECT_TRUE(CloseHandle(h));
}

TEST(KernelHandles, ClosedHandleIsRefusedAndNotHandedOutAgainSoon)
{
    HANDLE h = kerneltest::manualEvent(true);
    ASSERT_TRUE(CloseHandle(h));

    SetLastError(0);
    EXPECT_FALSE(CloseHandle(h));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(WaitForSingleObject(h, 0), WAIT_FAILED);
    EXPECT_FALSE(SetEvent(h));

    std::vector<HANDLE> fresh;
    for (int i = 0; i < 200; ++i) {
        fresh.push_back(kerneltest::manualEvent());
        EXPECT_NE(fresh.back(), h);
    }
    for (HANDLE f : fresh)
        CloseHandle(f);
}

TEST(KernelHandles, ForgedValuesAreRefused)
{
    // Zero, a value that is not a multiple of four, a multiple of four inside the valid range, and
    // a value too large for 32 bits.
    for (std::uintptr_t v : {std::uintptr_t{0}, std::uintptr_t{3}, std::uintptr_t{0x7FFFFFF0},
                             std::uintptr_t{0x123456789ABCull}}) {
        SetLastError(0);
        EXPECT_FALSE(CloseHandle(forged(v))) << v;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE)) << v;
        EXPECT_EQ(WaitForSingleObject(forged(v), 0), WAIT_FAILED) << v;
    }
}

TEST(KernelHandles, DuplicateNamesTheSameObjectAndOutlivesTheOriginal)
{
    HANDLE original = kerneltest::manualEvent();
    HANDLE copy = nullptr;
    ASSERT_TRUE(DuplicateHandle(GetCurrentProcess(), original, GetCurrentProcess(), &copy, 0, FALSE,
                                DUPLICATE_SAME_ACCESS));
    Handle copyOwner(copy);
    EXPECT_NE(copy, original);
    ASSERT_TRUE(SetEvent(original));
    // Closing the original leaves the event alive through the copy, which still sees the signal
    // set before the close.
    ASSERT_TRUE(CloseHandle(original));
    EXPECT_EQ(WaitForSingleObject(copy, 0), WAIT_OBJECT_0);
}

TEST(KernelHandles, PseudoHandleOfTheCurrentThreadBecomesARealOne)
{
    HANDLE real = nullptr;
    // GetCurrentThread gives a pseudo handle; duplicating it yields a real handle to this thread.
    ASSERT_TRUE(DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &real, 0, FALSE,
                                DUPLICATE_SAME_ACCESS));
    Handle owner(real);
    DWORD code = 0;
    ASSERT_TRUE(GetExitCodeThread(real, &code));
    // The thread is still running, so its exit code reads STILL_ACTIVE and a wait on it times out.
    EXPECT_EQ(code, STILL_ACTIVE);
    EXPECT_EQ(WaitForSingleObject(real, 0), WAIT_TIMEOUT);
    EXPECT_TRUE(SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_NORMAL));
}

} // namespace
