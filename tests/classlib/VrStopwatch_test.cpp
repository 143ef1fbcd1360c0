// VrStopwatch on the virtual clock: laps, the tick wrap, and frame pacing.
#include <gtest/gtest.h>

#include "platform/vclock.h"
#include "vr/VrStopwatch.h"

namespace {

TEST(VrStopwatch, LapsMeasureEachInterval)
{
    platform::VirtualClockScope clock(1000);
    VrStopwatch watch;
    EXPECT_EQ(watch.mark, 1000u);
    platform::advanceClock(30);
    EXPECT_EQ(watch.lap(), 30u);
    EXPECT_EQ(watch.mark, 1030u);
    EXPECT_EQ(watch.lastLap, 1030u);
    platform::advanceClock(12);
    EXPECT_EQ(watch.lap(), 12u);
    EXPECT_EQ(watch.lap(), 0u);
}

TEST(VrStopwatch, LapAcrossATickWrapIsZero)
{
    platform::VirtualClockScope clock(0xFFFFFFF0u);
    VrStopwatch watch;
    platform::advanceClock(0x20);
    EXPECT_EQ(GetTickCount(), 0x10u);
    EXPECT_EQ(watch.lap(), 0u);
    // The marks took the wrapped count, so the next lap is measured again.
    platform::advanceClock(5);
    EXPECT_EQ(watch.lap(), 5u);
}

TEST(VrStopwatch, PaceAfterALongPassDoesNotSleep)
{
    platform::VirtualClockScope clock(0);
    VrStopwatch watch;
    platform::advanceClock(70);
    EXPECT_EQ(watch.pace(50), 70u);
    EXPECT_EQ(GetTickCount(), 70u);
}

TEST(VrStopwatch, PaceAfterAShortPassSleepsTheRest)
{
    platform::VirtualClockScope clock(0);
    VrStopwatch watch;
    platform::advanceClock(20);
    EXPECT_EQ(watch.pace(50), 20u);
    EXPECT_EQ(GetTickCount(), 50u);
}

TEST(VrStopwatch, APacedLoopRunsOnePassPerInterval)
{
    platform::VirtualClockScope clock(0);
    VrStopwatch watch;
    // Short passes start 50 ms apart every time; a long one is not made up
    // for by the pass after it.
    const struct {
        DWORD pass;
        DWORD lap;
        DWORD endsAt;
    } passes[] = {{20, 20, 50}, {20, 20, 100}, {5, 5, 150}, {80, 80, 230}, {10, 10, 280}, {49, 49, 330}};
    for (const auto& p : passes) {
        platform::advanceClock(p.pass);
        EXPECT_EQ(watch.pace(50), p.lap);
        EXPECT_EQ(GetTickCount(), p.endsAt);
    }
}

} // namespace
