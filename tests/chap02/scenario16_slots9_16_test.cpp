// Scenario 16, slots 9 to 16: the plan, the night watch, the pursuit and
// the bargain overheard.
#include <gtest/gtest.h>

#include "chap02_cases.h"
#include "platform/vclock.h"
#include "vr/Diagnostic.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"

namespace {

// Every row plays the same fixed trace and differs only in the page that follows each of the three
// chrRnd draws. All three draws are offered the same ten candidates, 21 and 23 to 31. The pick
// string feeds those draws in order, so "chrRnd 24 24 23" puts a page of 24 after the first two
// draws and a page of 23 after the third. With noBranch, the first draw falls back to a hero page
// and the second and third to a page of 34. No row presets a register, and every row ends by
// setting 701 to 1604 and 11607 to 1.
const vrtest::SceneCase kC2scene16_09[] = {
    {"companions at every remark", "chrRnd 21 23 31", "", R"(
        playMidi 106 0
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page hero 1
        page 34 1
        page villagePriest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page 34 1
        page 34 1
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        page 34 1
        page 34 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page villagePriest 1
        set 701=1604
        set 11607=1
    )"},
    {"nobody: the hero first, then 34 twice", "chrRnd noBranch", "", R"(
        playMidi 106 0
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page hero 1
        page 34 1
        page villagePriest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 34 1
        page 34 1
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 34 1
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        page 34 1
        page 34 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 34 1
        page villagePriest 1
        set 701=1604
        set 11607=1
    )"},
    {"21 at the plan and its secret, 21 at the parting", "chrRnd 21 21 21", "", R"(
        playMidi 106 0
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page hero 1
        page 34 1
        page villagePriest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page 34 1
        page 34 1
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        page 34 1
        page 34 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page villagePriest 1
        set 701=1604
        set 11607=1
    )"},
    {"24 at the plan and its secret, 23 at the parting", "chrRnd 24 24 23", "", R"(
        playMidi 106 0
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page hero 1
        page 34 1
        page villagePriest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page 34 1
        page 34 1
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        page 34 1
        page 34 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page villagePriest 1
        set 701=1604
        set 11607=1
    )"},
    {"25 at the plan and its secret, 24 at the parting", "chrRnd 25 25 24", "", R"(
        playMidi 106 0
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page hero 1
        page 34 1
        page villagePriest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page 34 1
        page 34 1
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        page 34 1
        page 34 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page villagePriest 1
        set 701=1604
        set 11607=1
    )"},
    {"26 at the plan and its secret, 25 at the parting", "chrRnd 26 26 25", "", R"(
        playMidi 106 0
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page hero 1
        page 34 1
        page villagePriest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page 34 1
        page 34 1
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        page 34 1
        page 34 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page villagePriest 1
        set 701=1604
        set 11607=1
    )"},
    {"27 at the plan and its secret, 26 at the parting", "chrRnd 27 27 26", "", R"(
        playMidi 106 0
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page hero 1
        page 34 1
        page villagePriest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page 34 1
        page 34 1
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        page 34 1
        page 34 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page villagePriest 1
        set 701=1604
        set 11607=1
    )"},
    {"28 at the plan and its secret, 27 at the parting", "chrRnd 28 28 27", "", R"(
        playMidi 106 0
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page hero 1
        page 34 1
        page villagePriest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page 34 1
        page 34 1
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        page 34 1
        page 34 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page villagePriest 1
        set 701=1604
        set 11607=1
    )"},
    {"29 at the plan and its secret, 28 at the parting", "chrRnd 29 29 28", "", R"(
        playMidi 106 0
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page hero 1
        page 34 1
        page villagePriest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page 34 1
        page 34 1
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        page 34 1
        page 34 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page villagePriest 1
        set 701=1604
        set 11607=1
    )"},
    {"30 at the plan and its secret, 29 at the parting", "chrRnd 30 30 29", "", R"(
        playMidi 106 0
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page hero 1
        page 34 1
        page villagePriest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page 34 1
        page 34 1
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        page 34 1
        page 34 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page villagePriest 1
        set 701=1604
        set 11607=1
    )"},
    {"31 at the plan and its secret, 30 at the parting", "chrRnd 31 31 30", "", R"(
        playMidi 106 0
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page hero 1
        page 34 1
        page villagePriest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page 34 1
        page 34 1
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        page 34 1
        page 34 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page villagePriest 1
        set 701=1604
        set 11607=1
    )"},
};

// Hands the table, the scene function and the chapter-wide trace form to vrtest::expectCases, so a
// new row for this slot is a change to kC2scene16_09 only.
TEST(Chap02Scenes, c2scene16_09) { vrtest::expectCases(c2scene16_09, kC2scene16_09, chap02test::kForm); }

// Slot 11 plays slot 13 in turn.
const vrtest::SceneCase kC2scene16_11[] = {
    {"21 and 23 in the party: 21's exchange only; 30 and the hero at slot 13", "chrRnd 30", "10021=1 10023=1 10027=1 10028=1", R"(
        playMidi 10 0
        page hero 1
        page hero 1
        page villagePriest 1
        page 21 1
        page 21 1
        page hero 1
        page 34 1
        page 34 1
        page villagePriest 1
        mapJump 60 1
        page hero 1
        set 11608=1
        mapJump 60 2
        set 701=1606
        setDestination 21900
        playMidi 10 0
        mapJump 9 1
        page hero 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        set 11609=1
        mapShow 113 0 10 0 0 0 0 2
        set 701=1608
    )"},
    {"23's exchange", "chrRnd 21", "10023=1 10027=1", R"(
        playMidi 10 0
        page hero 1
        page hero 1
        page villagePriest 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 34 1
        page 34 1
        page villagePriest 1
        mapJump 60 1
        page hero 1
        set 11608=1
        mapJump 60 2
        set 701=1606
        setDestination 21900
        playMidi 10 0
        mapJump 9 1
        page hero 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        set 11609=1
        mapShow 113 0 10 0 0 0 0 2
        set 701=1608
    )"},
    {"27's exchange", "chrRnd 29", "10021=2 10027=1 10028=1", R"(
        playMidi 10 0
        page hero 1
        page hero 1
        page villagePriest 1
        page 27 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        mapJump 60 1
        page hero 1
        set 11608=1
        mapJump 60 2
        set 701=1606
        setDestination 21900
        playMidi 10 0
        mapJump 9 1
        page hero 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        set 11609=1
        mapShow 113 0 10 0 0 0 0 2
        set 701=1608
    )"},
    {"28's exchange", "chrRnd 25", "10028=1", R"(
        playMidi 10 0
        page hero 1
        page hero 1
        page villagePriest 1
        page 28 1
        page 28 1
        page 34 1
        page villagePriest 1
        mapJump 60 1
        page hero 1
        set 11608=1
        mapJump 60 2
        set 701=1606
        setDestination 21900
        playMidi 10 0
        mapJump 9 1
        page hero 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        set 11609=1
        mapShow 113 0 10 0 0 0 0 2
        set 701=1608
    )"},
    {"none of them: no exchange", "chrRnd noBranch", "", R"(
        playMidi 10 0
        page hero 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        mapJump 60 1
        page hero 1
        set 11608=1
        mapJump 60 2
        set 701=1606
        setDestination 21900
        playMidi 10 0
        mapJump 9 1
        page hero 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        set 11609=1
        mapShow 113 0 10 0 0 0 0 2
        set 701=1608
    )"},
};

// The rows show the party registers choosing one exchange in the order 21, 23, 27, 28. With 10021
// and 10023 both at 1, only 21's exchange plays. With 10023 and 10027 at 1, 23's exchange plays.
// With 10021 at 2 beside 10027 and 10028, 27's exchange plays, so a 2 in 10021 does not select 21.
// With none of them set, the villagePriest page leads straight to mapJump 60 1. After the jumps,
// set 11608, set 701 and setDestination 21900, each row repeats the trace of slot 13 word for
// word, with its one draw.
TEST(Chap02Scenes, c2scene16_11) { vrtest::expectCases(c2scene16_11, kC2scene16_11, chap02test::kForm); }

// The night watch begins with one second's wait on the clock, after the
// music and before the first page.
TEST(Chap02Scenes, c2scene16_11WaitsOneSecondAfterItsMusic)
{
    // The virtual clock starts at 5000 so that the music hook must read exactly that value; any
    // wait before the music would push it past 5000 and fail the first check.
    platform::VirtualClockScope clock(5000);
    // Declared after the clock scope, so C++ destroys the rig first and the virtual clock is still
    // in effect while the rig is torn down.
    vrtest::SceneRig rig(true, false);
    // Both stamps start at 0. If the music hook never fires, 0 does not equal 5000 and the test
    // fails rather than passing by accident.
    DWORD atMusic = 0;
    // If no page is reached, the DWORD subtraction 0 - 5000 wraps to 4294962296 rather than 1000,
    // so a missing page also fails.
    DWORD atFirstPage = 0;
    vrtest::ResidentAnswer music;
    // Captures by reference and stamps the virtual tick count at the moment the resident takes the
    // music call.
    music.action = [&](VrScenario&) { atMusic = GetTickCount(); };
    // Keyed by call name, so the answer attaches to the takePlayMidi call and not to any
    // particular line of the trace.
    vrtest::RecordingResident::script("takePlayMidi", music);
    vrtest::ResidentAnswer name;
    // A page is seen here as a takeCharaTalkName call, and the stamp marks when the first page's
    // speaker name is taken.
    name.action = [&](VrScenario&) { atFirstPage = GetTickCount(); };
    // The second hook is scripted on RecordingResident, like the first, before the run starts, so
    // both are in place when the scene's first call arrives.
    vrtest::RecordingResident::script("takeCharaTalkName", name);
    // The trace produced under TraceForm{3} is not compared here; only the two stamps written by
    // the hooks are checked afterwards.
    rig.run(c2scene16_11, vrtest::TraceForm{3});
    // Exactly 5000 shows the music came first, with no clock movement before it.
    EXPECT_EQ(atMusic, 5000u);
    // Worked through: music at 5000 and the first page at 6000 give 6000 - 5000 = 1000, which is
    // one second of wait.
    EXPECT_EQ(atFirstPage - atMusic, 1000u);
}

// A quit during that wait ends the scene there: no page, no flag, no
// progress code, and slot 13 is not reached.
TEST(Chap02Scenes, c2scene16_11QuitDuringItsWaitEndsTheScene)
{
    // This test needs no clock control, because it checks only what is skipped after the quit, not
    // when it happens.
    vrtest::SceneRig rig;
    vrtest::ResidentAnswer music;
    // The quit event is raised as the music is taken, so it is already pending when the one-second
    // wait that follows begins.
    music.setQuitEvent = true;
    vrtest::RecordingResident::script("takePlayMidi", music);
    // The scene is called directly with the rig's context rather than through rig.run, so
    // ExitScenarioException reaches EXPECT_THROW instead of being handled by the rig.
    EXPECT_THROW(c2scene16_11(rig.context()), ExitScenarioException);
    // No takeCharaTalkName call means no page was shown. If the recorded list is empty, the loop
    // checks nothing and passes, which still agrees with "no page".
    for (const vrtest::ResidentCall& call : vrtest::RecordingResident::calls())
        EXPECT_NE(call.name, "takeCharaTalkName");
    // 11608 is the flag that the full trace sets right after the exchange and the first map jump,
    // so a 0 here shows the scene stopped before that point.
    EXPECT_EQ(rig.reg(11608), 0);
    // A progress register still at 0 shows that neither the 1606 nor the 1608 written by the full
    // trace was reached.
    EXPECT_EQ(rig.reg(REG_PROGRESS), 0);
    // Clears the quit event this test raised, so that it is not left set on the engine once the
    // test ends.
    rig.engine()->quitEvent.reset();
}

// Slot 13 on its own, with no preset registers and one draw over 21 and 23 to 31. A pick of 30
// gives two pages, 30 then the hero; the other listed picks give one page of the pick; noBranch
// gives a hero page. Picks 21, 25 and 29 have no row here, but the slot 11 rows cover them through
// the same trace and show one page each. Every row ends by setting 11609, showing map 113 and
// setting 701 to 1608.
const vrtest::SceneCase kC2scene16_13[] = {
    {"30 and the hero", "chrRnd 30", "", R"(
        playMidi 10 0
        mapJump 9 1
        page hero 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        set 11609=1
        mapShow 113 0 10 0 0 0 0 2
        set 701=1608
    )"},
    {"31 one page", "chrRnd 31", "", R"(
        playMidi 10 0
        mapJump 9 1
        page hero 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        set 11609=1
        mapShow 113 0 10 0 0 0 0 2
        set 701=1608
    )"},
    {"nobody: the hero", "chrRnd noBranch", "", R"(
        playMidi 10 0
        mapJump 9 1
        page hero 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        set 11609=1
        mapShow 113 0 10 0 0 0 0 2
        set 701=1608
    )"},
    {"23 one page", "chrRnd 23", "", R"(
        playMidi 10 0
        mapJump 9 1
        page hero 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        set 11609=1
        mapShow 113 0 10 0 0 0 0 2
        set 701=1608
    )"},
    {"24 one page", "chrRnd 24", "", R"(
        playMidi 10 0
        mapJump 9 1
        page hero 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        set 11609=1
        mapShow 113 0 10 0 0 0 0 2
        set 701=1608
    )"},
    {"26 one page", "chrRnd 26", "", R"(
        playMidi 10 0
        mapJump 9 1
        page hero 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        set 11609=1
        mapShow 113 0 10 0 0 0 0 2
        set 701=1608
    )"},
    {"27 one page", "chrRnd 27", "", R"(
        playMidi 10 0
        mapJump 9 1
        page hero 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        set 11609=1
        mapShow 113 0 10 0 0 0 0 2
        set 701=1608
    )"},
    {"28 one page", "chrRnd 28", "", R"(
        playMidi 10 0
        mapJump 9 1
        page hero 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        set 11609=1
        mapShow 113 0 10 0 0 0 0 2
        set 701=1608
    )"},
};

// Runs slot 13 alone. Slot 11's rows expect this same tail, so a change to slot 13's trace has to
// be made in both tables.
TEST(Chap02Scenes, c2scene16_13) { vrtest::expectCases(c2scene16_13, kC2scene16_13, chap02test::kForm); }

// A preset 11611, the flag the scene sets last, cuts a repeat run down to the music alone.
// Otherwise there are two draws around a fixed run of overheard lines. At the first draw, 26 adds
// a hero page and noBranch gives a page of 34. At the second draw, 27 adds 34, 28 gives two pages
// of 28 and a 34, 29 and 31 add a hero page, 30 adds 34 and hero, and noBranch gives hero. After
// the music change, 10029 at 1 gives pages of 29 then 34; a 0 or 2 gives 34 twice.
const vrtest::SceneCase kC2scene16_16[] = {
    {"played before: the music only", "", "11611=1", R"(
        playMidi 116 0
    )"},
    {"26 and the hero; 21 one page; 29 in the party", "chrRnd 26 21", "10029=1", R"(
        playMidi 116 0
        page girlVoice 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page traderVoice 1
        page traderVoice 1
        page sorcererVoice 1
        page traderVoice 1
        page sacrificeGirl 1
        page traderVoice 1
        page sacrificeGirl 1
        page traderVoice 1
        page sorcererVoice 1
        page traderVoice 1
        page sacrificeGirl 1
        page sacrificeGirl 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        stopMidi 0
        page sorcererVoice 1
        playMidi 9 0
        page hero 1
        page 29 1
        page 34 1
        page hero 1
        set 11611=1
    )"},
    {"21 one page; 27 and 34; 34 twice without 29", "chrRnd 21 27", "10029=2", R"(
        playMidi 116 0
        page girlVoice 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page traderVoice 1
        page traderVoice 1
        page sorcererVoice 1
        page traderVoice 1
        page sacrificeGirl 1
        page traderVoice 1
        page sacrificeGirl 1
        page traderVoice 1
        page sorcererVoice 1
        page traderVoice 1
        page sacrificeGirl 1
        page sacrificeGirl 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page 34 1
        stopMidi 0
        page sorcererVoice 1
        playMidi 9 0
        page hero 1
        page 34 1
        page 34 1
        page hero 1
        set 11611=1
    )"},
    {"28's three", "chrRnd 23 28", "", R"(
        playMidi 116 0
        page girlVoice 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page traderVoice 1
        page traderVoice 1
        page sorcererVoice 1
        page traderVoice 1
        page sacrificeGirl 1
        page traderVoice 1
        page sacrificeGirl 1
        page traderVoice 1
        page sorcererVoice 1
        page traderVoice 1
        page sacrificeGirl 1
        page sacrificeGirl 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page 28 1
        page 34 1
        stopMidi 0
        page sorcererVoice 1
        playMidi 9 0
        page hero 1
        page 34 1
        page 34 1
        page hero 1
        set 11611=1
    )"},
    {"29 and the hero", "chrRnd 24 29", "", R"(
        playMidi 116 0
        page girlVoice 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page traderVoice 1
        page traderVoice 1
        page sorcererVoice 1
        page traderVoice 1
        page sacrificeGirl 1
        page traderVoice 1
        page sacrificeGirl 1
        page traderVoice 1
        page sorcererVoice 1
        page traderVoice 1
        page sacrificeGirl 1
        page sacrificeGirl 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        stopMidi 0
        page sorcererVoice 1
        playMidi 9 0
        page hero 1
        page 34 1
        page 34 1
        page hero 1
        set 11611=1
    )"},
    {"30's three", "chrRnd 25 30", "", R"(
        playMidi 116 0
        page girlVoice 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page traderVoice 1
        page traderVoice 1
        page sorcererVoice 1
        page traderVoice 1
        page sacrificeGirl 1
        page traderVoice 1
        page sacrificeGirl 1
        page traderVoice 1
        page sorcererVoice 1
        page traderVoice 1
        page sacrificeGirl 1
        page sacrificeGirl 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page 34 1
        page hero 1
        stopMidi 0
        page sorcererVoice 1
        playMidi 9 0
        page hero 1
        page 34 1
        page 34 1
        page hero 1
        set 11611=1
    )"},
    {"31 and the hero", "chrRnd 31 31", "", R"(
        playMidi 116 0
        page girlVoice 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page traderVoice 1
        page traderVoice 1
        page sorcererVoice 1
        page traderVoice 1
        page sacrificeGirl 1
        page traderVoice 1
        page sacrificeGirl 1
        page traderVoice 1
        page sorcererVoice 1
        page traderVoice 1
        page sacrificeGirl 1
        page sacrificeGirl 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        stopMidi 0
        page sorcererVoice 1
        playMidi 9 0
        page hero 1
        page 34 1
        page 34 1
        page hero 1
        set 11611=1
    )"},
    {"nobody: 34 first, then the hero", "chrRnd noBranch", "", R"(
        playMidi 116 0
        page girlVoice 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 34 1
        page traderVoice 1
        page traderVoice 1
        page sorcererVoice 1
        page traderVoice 1
        page sacrificeGirl 1
        page traderVoice 1
        page sacrificeGirl 1
        page traderVoice 1
        page sorcererVoice 1
        page traderVoice 1
        page sacrificeGirl 1
        page sacrificeGirl 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        stopMidi 0
        page sorcererVoice 1
        playMidi 9 0
        page hero 1
        page 34 1
        page 34 1
        page hero 1
        set 11611=1
    )"},
    {"27 at the voice, 23 at the bargain", "chrRnd 27 23", "", R"(
        playMidi 116 0
        page girlVoice 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page traderVoice 1
        page traderVoice 1
        page sorcererVoice 1
        page traderVoice 1
        page sacrificeGirl 1
        page traderVoice 1
        page sacrificeGirl 1
        page traderVoice 1
        page sorcererVoice 1
        page traderVoice 1
        page sacrificeGirl 1
        page sacrificeGirl 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        stopMidi 0
        page sorcererVoice 1
        playMidi 9 0
        page hero 1
        page 34 1
        page 34 1
        page hero 1
        set 11611=1
    )"},
    {"28 at the voice, 24 at the bargain", "chrRnd 28 24", "", R"(
        playMidi 116 0
        page girlVoice 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page traderVoice 1
        page traderVoice 1
        page sorcererVoice 1
        page traderVoice 1
        page sacrificeGirl 1
        page traderVoice 1
        page sacrificeGirl 1
        page traderVoice 1
        page sorcererVoice 1
        page traderVoice 1
        page sacrificeGirl 1
        page sacrificeGirl 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        stopMidi 0
        page sorcererVoice 1
        playMidi 9 0
        page hero 1
        page 34 1
        page 34 1
        page hero 1
        set 11611=1
    )"},
    {"29 at the voice, 25 at the bargain", "chrRnd 29 25", "", R"(
        playMidi 116 0
        page girlVoice 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page traderVoice 1
        page traderVoice 1
        page sorcererVoice 1
        page traderVoice 1
        page sacrificeGirl 1
        page traderVoice 1
        page sacrificeGirl 1
        page traderVoice 1
        page sorcererVoice 1
        page traderVoice 1
        page sacrificeGirl 1
        page sacrificeGirl 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        stopMidi 0
        page sorcererVoice 1
        playMidi 9 0
        page hero 1
        page 34 1
        page 34 1
        page hero 1
        set 11611=1
    )"},
    {"30 at the voice, 26 at the bargain", "chrRnd 30 26", "", R"(
        playMidi 116 0
        page girlVoice 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page traderVoice 1
        page traderVoice 1
        page sorcererVoice 1
        page traderVoice 1
        page sacrificeGirl 1
        page traderVoice 1
        page sacrificeGirl 1
        page traderVoice 1
        page sorcererVoice 1
        page traderVoice 1
        page sacrificeGirl 1
        page sacrificeGirl 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        stopMidi 0
        page sorcererVoice 1
        playMidi 9 0
        page hero 1
        page 34 1
        page 34 1
        page hero 1
        set 11611=1
    )"},
};

// Runs all slot 16 rows. The first row has no pick string at all, which fits a trace that makes no
// draw once 11611 is set.
TEST(Chap02Scenes, c2scene16_16) { vrtest::expectCases(c2scene16_16, kC2scene16_16, chap02test::kForm); }

} // namespace
