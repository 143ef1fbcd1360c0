/*
 * Checks process-heap blocks, failure on huge requests and global memory locking. Heap blocks are
 * expected to be 16-byte aligned, to report their exact requested size, and to zero any growth
 * when HEAP_ZERO_MEMORY is given. Failing requests must return null with ERROR_NOT_ENOUGH_MEMORY
 * and leave an existing block untouched.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "platform/kernel.h"

namespace {

// True only when all n bytes are zero; n of 0 gives true.
bool allZero(const void* p, SIZE_T n)
{
    const auto* b = static_cast<const unsigned char*>(p);
    for (SIZE_T i = 0; i < n; ++i)
        if (b[i])
            return false;
    return true;
}

TEST(KernelHeap, ZeroedBlocksKnowTheirSize)
{
    HANDLE heap = GetProcessHeap();
    ASSERT_NE(heap, nullptr);
    EXPECT_EQ(GetProcessHeap(), heap);
    void* p = HeapAlloc(heap, HEAP_ZERO_MEMORY, 1000);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % 16, 0u);
    EXPECT_TRUE(allZero(p, 1000));
    EXPECT_EQ(HeapSize(heap, 0, p), 1000u);

    std::memset(p, 0xAB, 1000);
    // Growing with HEAP_ZERO_MEMORY keeps the first 1000 bytes at 0xAB and zeroes only the 2000
    // new ones.
    p = HeapReAlloc(heap, HEAP_ZERO_MEMORY, p, 3000);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(HeapSize(heap, 0, p), 3000u);
    EXPECT_EQ(static_cast<unsigned char*>(p)[999], 0xAB);
    EXPECT_TRUE(allZero(static_cast<char*>(p) + 1000, 2000));
    EXPECT_TRUE(HeapFree(heap, 0, p));
    // Freeing null is expected to succeed, and a zero-byte block is still a real, non-null block
    // of size 0.
    EXPECT_TRUE(HeapFree(heap, 0, nullptr));
    void* empty = HeapAlloc(heap, 0, 0);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(HeapSize(heap, 0, empty), 0u);
    HeapFree(heap, 0, empty);
}

TEST(KernelHeap, HugeRequestsGiveNullWithoutThrowing)
{
    HANDLE heap = GetProcessHeap();
    // All-ones, all-ones less 15, 2^40 and 2^31 + 1 bytes; HEAP_GENERATE_EXCEPTIONS is set, yet
    // each must give null with no exception.
    for (SIZE_T bytes : {SIZE_T(-1), SIZE_T(-16), SIZE_T{1} << 40, (SIZE_T{1} << 31) + 1}) {
        SetLastError(0);
        EXPECT_EQ(HeapAlloc(heap, HEAP_GENERATE_EXCEPTIONS, bytes), nullptr) << bytes;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
    }
    void* p = HeapAlloc(heap, 0, 16);
    EXPECT_EQ(HeapReAlloc(heap, 0, p, SIZE_T(-1)), nullptr);
    EXPECT_EQ(HeapSize(heap, 0, p), 16u);  // the old block is intact
    HeapFree(heap, 0, p);
    EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, SIZE_T(-1)), nullptr);
}

TEST(KernelHeap, GlobalMemoryLocksAndSizes)
{
    // GHND asks for movable, zero-filled memory.
    HGLOBAL g = GlobalAlloc(GHND, 64);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(GlobalSize(g), 64u);
    void* p = GlobalLock(g);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(allZero(p, 64));
    EXPECT_EQ(GlobalLock(g), p);
    // Each lock adds to a count: after two locks the first unlock returns nonzero and the second
    // returns FALSE with NO_ERROR.
    EXPECT_TRUE(GlobalUnlock(g));   // still locked once
    EXPECT_FALSE(GlobalUnlock(g));  // now unlocked, not an error
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(NO_ERROR));
    // GlobalFree returns null when it succeeds.
    EXPECT_EQ(GlobalFree(g), nullptr);
}

} // namespace
