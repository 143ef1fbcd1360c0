// VrBit: sizes, bit positions, range checks, and a set whose array could
// not be allocated.
#include <gtest/gtest.h>

#include <cstring>

#include "failing_nothrow_new.h"
#include "vr/Diagnostic.h"
#include "vr/VrBit.h"

namespace {

// Checks that set, clear and test all throw OutOfBoundException for bit n; the trace labels any
// failure with n.
void expectOutOfBound(VrBit& b, unsigned n)
{
    SCOPED_TRACE(n);
    EXPECT_THROW(b.set(n), OutOfBoundException);
    EXPECT_THROW(b.clear(n), OutOfBoundException);
    EXPECT_THROW(b.test(n), OutOfBoundException);
}

TEST(VrBit, SizesAndByteCounts)
{
    // Size is the number asked for, except that 0 gives 1. byteCount is size / 8 + 1, so a whole
    // extra byte appears at each multiple of 8: 7 gives 1 byte, 8 gives 2, 127 gives 16 and 128
    // gives 17.
    const struct {
        unsigned asked, size, bytes;
    } cases[] = {{0, 1, 1}, {1, 1, 1}, {7, 7, 1}, {8, 8, 2}, {9, 9, 2}, {127, 127, 16}, {128, 128, 17}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        VrBit b;
        b.create(c.asked);
        EXPECT_EQ(b.size, c.size);
        EXPECT_EQ(b.byteCount, c.bytes);
        for (unsigned i = 0; i < b.byteCount; ++i)
            EXPECT_EQ(b.bits[i], 0);
    }
    VrBit fresh;
    EXPECT_EQ(fresh.size, 1u);
    EXPECT_EQ(fresh.byteCount, 1u);
}

TEST(VrBit, FirstBitIsTheMostSignificant)
{
    VrBit b;
    b.create(128);
    // Bit n is in byte n / 8 under mask 0x80 >> (n % 8). Bit 127 is 0x01 in byte 15 and bit 9 is
    // 0x40 in byte 1, and byte 16 is the extra byte counted for 128 bits.
    b.set(127);
    EXPECT_EQ(b.bits[15], 0x01);
    b.set(0);
    b.set(9);
    EXPECT_EQ(b.bits[0], 0x80);
    EXPECT_EQ(b.bits[1], 0x40);
    EXPECT_EQ(b.test(9), 1);
    EXPECT_EQ(b.test(8), 0);
    EXPECT_EQ(b.test(10), 0);
    b.clear(9);
    EXPECT_EQ(b.bits[1], 0x00);
    EXPECT_EQ(b.test(0), 1);
    EXPECT_EQ(b.bits[16], 0x00);  // the spare byte stays untouched
}

TEST(VrBit, NumbersOutsideTheSetThrow)
{
    VrBit b;
    b.create(128);
    for (unsigned n : {128u, 129u, 1000u, static_cast<unsigned>(-1)})
        expectOutOfBound(b, n);
    // Besides its type, the thrown exception carries the class name as its title and a fixed
    // message.
    try {
        b.test(128);
    } catch (const OutOfBoundException& e) {
        EXPECT_STREQ(e.title(), "VrBit");
        EXPECT_STREQ(e.message(), "添え字が適正な範囲を超えています");
    }
}

TEST(VrBit, ClearAllAndRecreateStartEmpty)
{
    VrBit b;
    b.create(20);
    for (unsigned n = 0; n < 20; n += 3)
        b.set(n);
    b.clearAll();
    for (unsigned n = 0; n < 20; ++n)
        EXPECT_EQ(b.test(n), 0);
    b.set(19);
    // create on a used set starts a zeroed array of the new size, so bit 19, set before, reads 0
    // after it.
    b.create(40);
    EXPECT_EQ(b.test(19), 0);
    EXPECT_NO_THROW(b.set(39));
}

TEST(VrBit, AFreedSetHasNoBits)
{
    VrBit b;
    b.create(16);
    b.free();
    EXPECT_EQ(b.bits, nullptr);
    EXPECT_EQ(b.size, 0u);
    // After free the size is 0, so even bit 0 is out of range, and clearAll has nothing to touch.
    expectOutOfBound(b, 0);
    b.clearAll();  // nothing to clear
}

TEST(VrBit, AFailedCreateLeavesAnEmptySetThatThrows)
{
    VrBit b;
    b.create(64);
    b.set(3);
    {
        // While this scope lives, the allocation in create is made to fail, and the earlier bits,
        // bit 3 included, are not kept.
        vrtest::FailNothrowArrayNew failing(1);
        b.create(64);
    }
    EXPECT_EQ(b.bits, nullptr);
    EXPECT_EQ(b.size, 0u);
    expectOutOfBound(b, 0);
    expectOutOfBound(b, 3);
    b.clearAll();
    // The next create that succeeds gives a whole set again.
    b.create(64);
    EXPECT_EQ(b.size, 64u);
    EXPECT_EQ(b.test(3), 0);
}

} // namespace
