// VrRandom: the generator's steps, its sequence from a known tick, ranges,
// and the permutation.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "failing_nothrow_new.h"
#include "platform/vclock.h"
#include "vr/Diagnostic.h"
#include "vr/VrRandom.h"

namespace {

std::vector<int> entries(const VrRandom& r)
{
    return std::vector<int>(r.permutation, r.permutation + r.permutationSize + 1);
}

TEST(VrRandom, StepFromZero)
{
    VrRandom r;
    r.state = 0;
    EXPECT_EQ(r.step(), 1u);
    EXPECT_EQ(r.step(), 1566083942u);
    EXPECT_EQ(r.state, 1566083942u);
}

TEST(VrRandom, SeedFillsTheTableFromTheTickCount)
{
    platform::VirtualClockScope clock(1000);
    VrRandom r;
    r.seed(9);
    EXPECT_EQ(r.limit, 9);
    // 1000 * 1566083941 + 1 = 1566083941001 = 364 * 2^32 + 2715845257.
    EXPECT_EQ(r.table[0], 2715845257u);
    EXPECT_EQ(r.table[1], 1753998094u);
    EXPECT_EQ(r.table[2], 1447636615u);
    // The state is the 32nd step, the last table entry.
    EXPECT_EQ(r.state, 2120238536u);
    EXPECT_EQ(r.table[31], r.state);
}

TEST(VrRandom, SequenceFromAKnownTick)
{
    platform::VirtualClockScope clock(1000);
    // Worked through by hand from the state above: step, pick table entry
    // (step >> 27), reverse its bits, refill the entry with a further step.
    // next(-1) is the caller's error and gives the value unreduced.
    VrRandom raw;
    raw.seed(-1);
    EXPECT_EQ(raw.next(-1), 2293890940u);
    EXPECT_EQ(raw.next(-1), 3782513258u);
    EXPECT_EQ(raw.next(-1), 3479802246u);
    EXPECT_EQ(raw.next(-1), 4090205719u);

    // The same tick gives the same sequence, reduced modulo max + 1.
    VrRandom reduced;
    reduced.seed(-1);
    const DWORD expected[] = {40, 58, 46, 19, 47, 54};
    for (DWORD e : expected)
        EXPECT_EQ(reduced.next(99), e);
}

TEST(VrRandom, NextStaysInItsRange)
{
    platform::VirtualClockScope clock(77);
    VrRandom r;
    r.seed(-1);
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(r.next(0), 0u);
    std::vector<int> seen(7, 0);
    for (int i = 0; i < 700; ++i) {
        const DWORD v = r.next(6);
        ASSERT_LT(v, 7u);
        ++seen[v];
    }
    // Every value of a small range comes up.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 0), 0);
}

TEST(VrRandom, PermutationOfOne)
{
    VrRandom r;
    r.makePermutation(1);
    EXPECT_EQ(r.permutationSize, 1);
    EXPECT_EQ(entries(r), (std::vector<int>{0, -1}));
    EXPECT_EQ(r.cursor, r.permutation);
}

TEST(VrRandom, PermutationHoldsEachNumberOnceThenMinusOne)
{
    for (int n : {2, 3, 16, 300}) {
        SCOPED_TRACE(n);
        VrRandom r;
        r.makePermutation(n);
        ASSERT_NE(r.permutation, nullptr);
        EXPECT_EQ(r.cursor, r.permutation);
        EXPECT_EQ(r.limit, n - 1);
        std::vector<int> got = entries(r);
        EXPECT_EQ(got.back(), -1);
        got.pop_back();
        std::sort(got.begin(), got.end());
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(got[i], i);
    }
}

TEST(VrRandom, PermutationIsShuffledAndRepeatsForTheSameTick)
{
    platform::VirtualClockScope clock(4242);
    VrRandom a;
    VrRandom b;
    a.makePermutation(64);
    b.makePermutation(64);
    EXPECT_EQ(entries(a), entries(b));
    std::vector<int> ordered(64);
    for (int i = 0; i < 64; ++i)
        ordered[i] = i;
    ordered.push_back(-1);
    EXPECT_NE(entries(a), ordered);

    // A new permutation replaces the old one.
    a.makePermutation(3);
    EXPECT_EQ(a.permutationSize, 3);
    EXPECT_EQ(entries(a).back(), -1);
}

TEST(VrRandom, EmptyAndNegativeCountsGiveOnlyTheEnd)
{
    VrRandom r;
    r.makePermutation(0);
    EXPECT_EQ(entries(r), (std::vector<int>{-1}));
    r.makePermutation(-5);
    EXPECT_EQ(r.permutationSize, 0);
    EXPECT_EQ(entries(r), (std::vector<int>{-1}));
    r.shuffle(10);  // nothing to draw from
    EXPECT_EQ(r.permutation[0], -1);
}

TEST(VrRandom, PermutationThatCannotBeAllocatedThrowsAndKeepsNone)
{
    VrRandom r;
    r.makePermutation(8);
    vrtest::FailNothrowArrayNew failing(1);
    try {
        r.makePermutation(8);
        FAIL() << "no exception";
    } catch (const NotEnoughMemoryException& e) {
        EXPECT_STREQ(e.title(), "random");
    }
    EXPECT_EQ(r.permutation, nullptr);
    EXPECT_EQ(r.cursor, nullptr);
    EXPECT_EQ(r.permutationSize, 0);
    r.shuffle(4);  // still nothing to shuffle
    EXPECT_EQ(r.permutation, nullptr);
}

TEST(VrRandom, ShuffleWithoutAPermutationDoesNothing)
{
    VrRandom r;
    r.state = 123;
    r.shuffle(5);
    EXPECT_EQ(r.permutation, nullptr);
    EXPECT_EQ(r.state, 123u);
}

TEST(VrRandom, TheLibraryGeneratorIsSeededForTheFullRange)
{
    VrRandom& g = vrGlobalRandom();
    EXPECT_EQ(&g, &vrGlobalRandom());
    EXPECT_EQ(g.limit, -1);
    EXPECT_LE(g.next(3), 3u);
}

} // namespace
