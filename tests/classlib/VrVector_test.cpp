// VrVector: growth in whole steps, element lifetimes, failed allocations.
#include <gtest/gtest.h>

#include "failing_nothrow_new.h"
#include "vr/Diagnostic.h"
#include "vr/VrVector.h"

namespace {

// Counts live elements so that leaks and double destruction show.
struct Tracked {
    // One counter is shared by every Tracked; SetUp zeroes it, constructors add one and the
    // destructor takes one away, so it always holds the number of live elements.
    static inline int alive = 0;
    Tracked() { ++alive; }
    // Copies count as live elements too, so the copies made while growing the array are tracked
    // like fresh ones.
    Tracked(const Tracked& other) : value(other.value) { ++alive; }
    // Assignment neither creates nor destroys an object, so it leaves the count alone.
    Tracked& operator=(const Tracked&) = default;
    ~Tracked() { --alive; }
    int value = -1;
};

class VrVectorTest : public testing::Test {
protected:
    void SetUp() override { Tracked::alive = 0; }
    // TearDown runs after the test's vectors have been destroyed, so any count other than zero
    // means a leaked or doubly destroyed element.
    void TearDown() override { EXPECT_EQ(Tracked::alive, 0) << "every element destroyed once"; }
};

TEST_F(VrVectorTest, StartsWithStepFreshElements)
{
    VrVector<Tracked> v(32);
    EXPECT_EQ(v.count(), 32);
    EXPECT_EQ(Tracked::alive, 32);
    EXPECT_EQ(v.items[31].value, -1);
}

TEST_F(VrVectorTest, IncreaseGrowsToTheNextMultipleOfTheStep)
{
    struct Case {
        unsigned index;
        int capacity;
    };
    // The capacity is the next whole step above the index. With step 32, index 31 stays at 32,
    // index 32 gives 64, and index 100 gives (100 / 32 + 1) * 32 = 128.
    const Case cases[] = {{0, 32}, {31, 32}, {32, 64}, {63, 64}, {100, 128}, {128, 160}};
    for (const Case& c : cases) {
        VrVector<Tracked> v(32);
        Tracked* element = v.increase(c.index);
        EXPECT_EQ(v.count(), c.capacity) << c.index;
        EXPECT_EQ(element, &v.items[c.index]);
        EXPECT_EQ(Tracked::alive, c.capacity);
    }
}

TEST_F(VrVectorTest, IncreaseInsideTheCapacityNeverReallocates)
{
    // With step 8, increase(20) gives 24 elements. Every later index from 0 to 23 lies inside
    // that, so the array pointer must not change.
    VrVector<Tracked> v(8);
    v.increase(20);
    Tracked* items = v.items;
    for (unsigned i = 0; i < 24; ++i) {
        v.increase(i)->value = static_cast<int>(i);
    }
    EXPECT_EQ(v.items, items);
    EXPECT_EQ(v.count(), 24);
}

TEST_F(VrVectorTest, GrowthKeepsTheElementsInOrder)
{
    VrVector<Tracked> v(4);
    for (unsigned i = 0; i < 4; ++i) {
        v.increase(i)->value = static_cast<int>(i * 10);
    }
    // With step 4, index 9 gives 12 elements. The four old values are copied, and index 4 is fresh
    // with -1.
    v.increase(9)->value = 90;
    ASSERT_EQ(v.count(), 12);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(v.items[i].value, i * 10);
    }
    EXPECT_EQ(v.items[4].value, -1);
    EXPECT_EQ(v.items[9].value, 90);
    EXPECT_EQ(Tracked::alive, 12);
}

TEST_F(VrVectorTest, ResetLeavesExactlyStepFreshElements)
{
    VrVector<Tracked> v(16);
    // With step 16, index 40 gives 48 elements. reset must bring that back to 16 fresh ones.
    v.increase(40)->value = 7;
    v.reset();
    EXPECT_EQ(v.count(), 16);
    EXPECT_EQ(Tracked::alive, 16);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(v.items[i].value, -1);
    }
    v.init();  // on an existing array init resets
    EXPECT_EQ(v.count(), 16);
    EXPECT_EQ(Tracked::alive, 16);
}

TEST_F(VrVectorTest, AFailedGrowthThrowsAndLeavesTheVectorAsItWas)
{
    VrVector<Tracked> v(32);
    v.items[5].value = 5;
    Tracked* items = v.items;
    {
        // While this guard is in scope, the growth allocation fails. The checks after the block
        // show that the old array, its count and its values survive the throw.
        vrtest::FailNothrowArrayNew fail(1);
        try {
            v.increase(32);
            FAIL() << "no exception";
        } catch (const NotEnoughMemoryException& e) {
            EXPECT_STREQ(e.title(), "VrVector - increase");
        }
    }
    EXPECT_EQ(v.items, items);
    EXPECT_EQ(v.count(), 32);
    EXPECT_EQ(v.items[5].value, 5);
}

TEST_F(VrVectorTest, AFailedFirstArrayThrowsFromInit)
{
    // Here the failing allocation is the first array, made while the vector is constructed.
    vrtest::FailNothrowArrayNew fail(1);
    try {
        VrVector<Tracked> v(32);
        FAIL() << "no exception";
    } catch (const NotEnoughMemoryException& e) {
        EXPECT_STREQ(e.title(), "VrVector - init");
    }
}

TEST_F(VrVectorTest, AHugeIndexThrowsInsteadOfWrapping)
{
    VrVector<Tracked> v(32);
    // One step past this index would wrap in unsigned arithmetic. The vector must throw and keep
    // its 32 elements.
    EXPECT_THROW(v.increase(0xFFFFFFFFu), NotEnoughMemoryException);
    EXPECT_EQ(v.count(), 32);
}

TEST_F(VrVectorTest, AStepBelowOneIsTakenAsOne)
{
    // A step of 0 acts as 1, so increase(3) asks for exactly 4 elements.
    VrVector<Tracked> v(0);
    EXPECT_EQ(v.count(), 1);
    v.increase(3);
    EXPECT_EQ(v.count(), 4);
}

} // namespace
