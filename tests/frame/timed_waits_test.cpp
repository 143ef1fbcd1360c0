// The scenes' timed wait and the register accessor, on the virtual clock.
#include <gtest/gtest.h>

#include "frame/commands.h"
#include "scene_trace.h"
#include "vr/Diagnostic.h"
#include "vr/VrScenario.h"

using vrtest::SceneRig;

// Each tick advances the virtual clock by 100 ms, so 30 ticks take 3000 ms and 0 takes none. The
// result is 258, the Win32 WAIT_TIMEOUT value.
TEST(TimedWaits, TicksOfAHundredMilliseconds)
{
    SceneRig rig;
    for (int n : {0, 1, 30}) {
        SCOPED_TRACE(n);
        const DWORD start = GetTickCount();
        EXPECT_EQ(scenarioWait(rig.context(), n), 258);
        EXPECT_EQ(GetTickCount() - start, static_cast<DWORD>(n) * 100);
    }
}

// A set quit event throws before any waiting, even for zero ticks. It is reset afterwards so the
// rig is left as it was found.
TEST(TimedWaits, TheQuitEventThrowsEvenForZero)
{
    SceneRig rig;
    rig.engine()->quitEvent.set();
    for (int n : {0, 30})
        EXPECT_THROW(rig.context()->waitTicks(n), ExitScenarioException) << n;
    rig.engine()->quitEvent.reset();
}

// -10 and -11 wait for a sound or music to end, and with nothing playing they return at once
// without moving the clock. -10 returns 0 and -11 returns WAIT_TIMEOUT.
TEST(TimedWaits, SoundAndMusicEndsReturnAtOnceWhenNothingPlays)
{
    SceneRig rig;
    const DWORD start = GetTickCount();
    EXPECT_EQ(rig.context()->waitTicks(-10), 0);
    EXPECT_EQ(rig.context()->waitTicks(-11), 258);
    EXPECT_EQ(GetTickCount(), start);
    // The sound wait does not watch the quit event.
    rig.engine()->quitEvent.set();
    EXPECT_EQ(rig.context()->waitTicks(-10), 0);
    rig.engine()->quitEvent.reset();
}

TEST(TimedWaits, IntRegisterIsTheIntegerRegister)
{
    SceneRig rig;
    *rig.context()->intRegister(12800) = 1;
    EXPECT_EQ(rig.reg(12800), 1);
    // intRegister hands out a pointer into the same store as intRegs.item, not a copy.
    EXPECT_EQ(rig.context()->intRegister(701), rig.context()->intRegs.item(701));
}
