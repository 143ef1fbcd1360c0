// Scenario 14: the gem shown at the tavern and given to Claire, every
// answer to her thanks, and the hand-over to chapter 2 (in story play and
// from the scene test's last slot).
#include <gtest/gtest.h>

#include "chap01.h"
#include "chap01_cases.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"

namespace {

// Cases for slot 5, the gift scene on its own. Each row gives a name, the scripted answers, the
// registers preset before the run, and the whole expected trace. Each "page X 1" is one page of
// speaker X with one message line, kept in exact order. The three answered rows differ only
// between choose and drawEV, in their pages and in the affection added to 37: entry 1 adds 5,
// entry 2 adds 2 and entry 3 adds 1. The row for no answer or out of range (blank, -1 and 4, apart
// by "|") goes straight from choose to drawEV with no addLove.
const vrtest::SceneCase kC1scene14_05[] = {
    {"her thanks answered with the first entry", "messSelectStart 1", "", R"(
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        playMidi 2 0
        page hero 1
        page 37 1
        page hero 1
        page comment 1
        page hero 1
        page hero 1
        addLove 37 5
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        set 11401=1
        set 11402=1
        clearDestination
        endScenario 1400
        set 701=1499
        mapJump 275 1
        set 250=2
        set 301=2
        set 11106=1
        eyeCatch 0
        recoveryAll
        mapShow 78 0 3 2 0 0 0 2
    )"},
    {"her thanks answered with the second entry", "messSelectStart 2", "", R"(
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        page hero 1
        page 37 1
        page hero 1
        page comment 1
        playMidi 2 0
        page 37 1
        page 37 1
        page comment 1
        page hero 1
        addLove 37 2
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        set 11401=1
        set 11402=1
        clearDestination
        endScenario 1400
        set 701=1499
        mapJump 275 1
        set 250=2
        set 301=2
        set 11106=1
        eyeCatch 0
        recoveryAll
        mapShow 78 0 3 2 0 0 0 2
    )"},
    {"her thanks answered with the third entry", "messSelectStart 3", "", R"(
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page hero 1
        page 37 1
        playMidi 2 0
        page hero 1
        page comment 1
        page hero 1
        page hero 1
        page 37 1
        addLove 37 1
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        set 11401=1
        set 11402=1
        clearDestination
        endScenario 1400
        set 701=1499
        mapJump 275 1
        set 250=2
        set 301=2
        set 11106=1
        eyeCatch 0
        recoveryAll
        mapShow 78 0 3 2 0 0 0 2
    )"},
    {"no answer or out of range: no affection change", " | messSelectStart -1 | messSelectStart 4", "", R"(
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        set 11401=1
        set 11402=1
        clearDestination
        endScenario 1400
        set 701=1499
        mapJump 275 1
        set 250=2
        set 301=2
        set 11106=1
        eyeCatch 0
        recoveryAll
        mapShow 78 0 3 2 0 0 0 2
    )"},
    {"Each slot plays on to the end of the chapter", "", "250=1 301=1", R"(
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        set 11401=1
        set 11402=1
        clearDestination
        endScenario 1400
        set 701=1499
        mapJump 275 1
        set 250=2
        set 301=2
        set 11106=1
        eyeCatch 0
        recoveryAll
        mapShow 78 0 3 2 0 0 0 2
    )"},
    {"abort register 1: plays whole", "", "650=1", R"(
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        set 11401=1
        set 11402=1
        clearDestination
        endScenario 1400
        set 701=1499
        mapJump 275 1
        set 250=2
        set 301=2
        set 11106=1
        eyeCatch 0
        recoveryAll
        mapShow 78 0 3 2 0 0 0 2
    )"},
    {"abort register 2: plays whole", "", "650=2", R"(
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        set 11401=1
        set 11402=1
        clearDestination
        endScenario 1400
        set 701=1499
        mapJump 275 1
        set 250=2
        set 301=2
        set 11106=1
        eyeCatch 0
        recoveryAll
        mapShow 78 0 3 2 0 0 0 2
    )"},
    {"abort register 3: plays whole", "", "650=3", R"(
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        set 11401=1
        set 11402=1
        clearDestination
        endScenario 1400
        set 701=1499
        mapJump 275 1
        set 250=2
        set 301=2
        set 11106=1
        eyeCatch 0
        recoveryAll
        mapShow 78 0 3 2 0 0 0 2
    )"},
};

// Cases for slot 1, the tavern scene leading into the gift scene. The first row runs the full
// chain: the tavern map and music, the tavern master's talk, 701 set to 1402, then the gift trace
// exactly as in the slot-5 tables. The second row scripts a playMidi answer that writes 650=1. The
// tavern part still plays through set 11302=1, but the trace then ends, with no mapShow 76 and
// nothing of the gift scene. So an abort raised inside the chain stops it before the last scene.
// The presets of 650 in the slot-5 table do not stop it.
const vrtest::SceneCase kC1scene14_01[] = {
    {"Each slot plays on to the end of the chapter", "", "250=1 301=1", R"(
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        set 11401=1
        set 11402=1
        clearDestination
        endScenario 1400
        set 701=1499
        mapJump 275 1
        set 250=2
        set 301=2
        set 11106=1
        eyeCatch 0
        recoveryAll
        mapShow 78 0 3 2 0 0 0 2
    )"},
    {"An abort in the chain stops before the last scene", "playMidi 0 {650=1}", "250=1", R"(
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
    )"},
};

// Slot 2 expects the same trace as slot 1's first row, from the tavern map's mapShow onward.
// Entering here therefore plays the tavern scene and then the gift scene to the chapter's end.
const vrtest::SceneCase kC1scene14_02[] = {
    {"Each slot plays on to the end of the chapter", "", "250=1 301=1", R"(
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        set 11401=1
        set 11402=1
        clearDestination
        endScenario 1400
        set 701=1499
        mapJump 275 1
        set 250=2
        set 301=2
        set 11106=1
        eyeCatch 0
        recoveryAll
        mapShow 78 0 3 2 0 0 0 2
    )"},
};

// Slot 3 starts at the tavern's playMidi 108, without the tavern's mapShow and openEventView. From
// the talk onward it matches slots 1 and 2, including the gift scene and the jump at the end.
const vrtest::SceneCase kC1scene14_03[] = {
    {"Each slot plays on to the end of the chapter", "", "250=1 301=1", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        set 11401=1
        set 11402=1
        clearDestination
        endScenario 1400
        set 701=1499
        mapJump 275 1
        set 250=2
        set 301=2
        set 11106=1
        eyeCatch 0
        recoveryAll
        mapShow 78 0 3 2 0 0 0 2
    )"},
};

// Slot 4 skips the tavern altogether: its trace starts at the gift scene's own mapShow 76 and
// openEventView. It then plays the same unanswered gift trace as the other slots. With 250 and 301
// preset to 1, the trace still ends by setting both to 2 and showing map 78.
const vrtest::SceneCase kC1scene14_04[] = {
    {"Each slot plays on to the end of the chapter", "", "250=1 301=1", R"(
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        set 11401=1
        set 11402=1
        clearDestination
        endScenario 1400
        set 701=1499
        mapJump 275 1
        set 250=2
        set 301=2
        set 11106=1
        eyeCatch 0
        recoveryAll
        mapShow 78 0 3 2 0 0 0 2
    )"},
};

// Each test runs one slot's scene function against the table named after it, with
// chap01test::kForm as the third argument. A difference in any row is reported under that row's
// name.
TEST(Chap01Scenes, c1scene14_05) { vrtest::expectCases(c1scene14_05, kC1scene14_05, chap01test::kForm); }
TEST(Chap01Scenes, c1scene14_01) { vrtest::expectCases(c1scene14_01, kC1scene14_01, chap01test::kForm); }
TEST(Chap01Scenes, c1scene14_02) { vrtest::expectCases(c1scene14_02, kC1scene14_02, chap01test::kForm); }
TEST(Chap01Scenes, c1scene14_03) { vrtest::expectCases(c1scene14_03, kC1scene14_03, chap01test::kForm); }
TEST(Chap01Scenes, c1scene14_04) { vrtest::expectCases(c1scene14_04, kC1scene14_04, chap01test::kForm); }

// Run as the scene test's last slot, slot 5 hands the menu mode back
// (register 4 = 1, the deck view cleared) and the scene-test loop leaves for
// chapter 2: what the launcher does after the scene, which no trace holds.
TEST(Chap01Scenario14Slot5Scenes, TheSceneTestGoesOnInChapter2)
{
    // A new rig for this test, with the registers below preset before the launcher is called.
    vrtest::SceneRig rig;
    // Preset to 2 so that the value of 1 checked after the call can only come from the launcher.
    rig.reg(REG_SCENE_TEST_MODE) = 2;
    // Chapter target 1, scenario 14 and scene 5 together point the launcher at the gift scene, the
    // last slot of this scenario.
    rig.reg(REG_CHAPTER_TARGET) = 1;
    rig.reg(REG_SCENARIO) = 14;
    rig.reg(REG_SCENE_ID) = 5;
    // Preset to a non-zero value so that the clearing to 0, checked below, shows as a change the
    // launcher made.
    rig.reg(REG_DECK_VIEW_SET) = 3;
    // Calls the chapter's launcher with the rig's context rather than the scene function alone.
    // The registers and context fields read afterwards are therefore the ones the launcher leaves
    // once the scene is over.
    SceneLaunchChap01(rig.context());
    // The scene-test mode is back at 1 after the call, having started at 2.
    EXPECT_EQ(rig.reg(REG_SCENE_TEST_MODE), 1);
    // The deck view register is back at 0 after the call, having started at 3.
    EXPECT_EQ(rig.reg(REG_DECK_VIEW_SET), 0);
    // The context names the next function to run as text. Chapter 2's entrance is where the
    // scene-test loop goes on.
    EXPECT_STREQ(rig.context()->nextFunctionName.text(), "Chap02Entrance");
    // The library is named by path, and the doubled backslash in the literal is one backslash in
    // the compared text.
    EXPECT_STREQ(rig.context()->nextLibraryName.text(), "dll\\Chap02.dll");
}

} // namespace
