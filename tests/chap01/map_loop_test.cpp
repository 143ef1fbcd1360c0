// Chapter 1's map loop against the test main view and its update thread,
// with chapter 1's own scenario table and launchers: touches, cell events,
// right clicks, map changes, lost battles and the ways out of the chapter
// (the hand-over to chapter 2 is a chapter test: chapter_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../frame/frame_test_support.h"
#include "chap01.h"
#include "chapter_tests.h"
#include "frame/chapter_frame.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/Diagnostic.h"

using vrtest::RecordingResident;
using vrtest::ResidentAnswer;

namespace {

using frametest::doing;

// The fixture's runLoop hands mainChap01 to the shared chapter map loop harness. Each test scripts
// the recording resident's answers by export name, runs the loop, then checks the returned scene
// name, the recorded calls and the registers. A scripted write to REG_CHAPTER_TARGET is how a test
// ends the loop: 7 gives GoTitle, 8 GameExit, and the table test below covers the other targets.
class Chap01LoopTest : public vrtest::ChapterMapLoopTest {
protected:
    std::string runLoop() { return ChapterMapLoopTest::runLoop(mainChap01); }
};

} // namespace

// Expected order: the first MapManager call and takeStandPlayer come before the touch is handed
// over. The second MapManager call then carries the touch. The launched scene opens and closes its
// event view, and the launcher plays its music.
TEST_F(Chap01LoopTest, ATouchOfTheHeroByACompanionLaunchesTheScenarioMapManagerNames)
{
    addSprite(25, 22, 20);
    firstEvent(VrInputEvent::kTouch, 0, 25);
    // Scene 10 of scenario 5 is a slot that plays nothing (emptyScene), so
    // the trace holds only the loop's and the launcher's calls.
    RecordingResident::script("MapManager", frametest::writes({{REG_SCENARIO, 5}, {REG_SCENE_ID, 10}}));
    // The launcher's takePlayMidi writes target 2, which ends the loop right after the launch. So
    // the trace stops there, and the result is chapter 2's entrance in Chap02.dll, the same pair
    // the table test expects for target 2.
    RecordingResident::script("takePlayMidi", frametest::writes({{REG_CHAPTER_TARGET, 2}}));
    EXPECT_EQ(runLoop(), "Chap02Entrance");
    EXPECT_STREQ(context()->nextLibraryName.text(), "dll\\Chap02.dll");
    // No music restore on this path: the one playMidi is the launcher's.
    EXPECT_EQ(frametest::names(), (std::vector<std::string>{"MapManager", "takeStandPlayer", "MapManager",
                                                            "takeOpenEventView", "takeCloseEventView", "takePlayMidi"}));
    // Index 1 is the second MapManager call, the one made for the touch. It gets mode 2, input
    // kind 1024 and the touch's values, 25 as A and 0 as B.
    const auto handed = callsOf("MapManager")[1];
    EXPECT_EQ(handed.intArgs.at(REG_MAP_MANAGER_MODE), 2);
    EXPECT_EQ(handed.intArgs.at(REG_INPUT_KIND), 1024);
    EXPECT_EQ(handed.intArgs.at(REG_INPUT_A), 25);
    EXPECT_EQ(handed.intArgs.at(REG_INPUT_B), 0);
    // Afterwards REG_STAGE reads 10 and REG_SCENE_ID reads -1, so the scene request MapManager
    // wrote does not stay set once the scene is launched.
    EXPECT_EQ(reg(REG_STAGE), 10);
    EXPECT_EQ(reg(REG_SCENE_ID), -1);
}

// Sprite 30 lies past 29, so the touch is never handed to MapManager. The trace ends at
// takeStandPlayer, whose scripted target 7 ends the loop with GoTitle.
TEST_F(Chap01LoopTest, ATouchOfTheHeroOutsideTwentyToTwentyNineIsDropped)
{
    addSprite(30, 22, 20);
    firstEvent(VrInputEvent::kTouch, 0, 30);
    RecordingResident::script("takeStandPlayer", frametest::writes({{REG_CHAPTER_TARGET, 7}}));
    EXPECT_EQ(runLoop(), "GoTitle");
    EXPECT_EQ(frametest::names(), (std::vector<std::string>{"MapManager", "takeStandPlayer"}));
}

// Kind 255 skips takeStandPlayer and reaches the second MapManager call in mode 1, not the touch's
// 2. After the scene, a second takePlayMidi restores the map music. The launcher's call gets the
// first scripted answer (0); the restore gets the second, which writes target 7. That gives two
// takePlayMidi calls in the trace and a GoTitle result.
TEST_F(Chap01LoopTest, CellEvent255RunsTheSceneThenRestoresTheMapMusic)
{
    firstEvent(255, 3, -1);
    // Scenario 12's story id 20 is a slot that plays nothing (emptyScene).
    RecordingResident::script("MapManager", frametest::writes({{REG_SCENARIO, 12}, {REG_SCENE_ID, 20}}));
    RecordingResident::script("takePlayMidi", frametest::returns(0));
    RecordingResident::script("takePlayMidi", frametest::writes({{REG_CHAPTER_TARGET, 7}}));
    EXPECT_EQ(runLoop(), "GoTitle");
    EXPECT_EQ(frametest::names(), (std::vector<std::string>{"MapManager", "MapManager", "takeOpenEventView",
                                                            "takeCloseEventView", "takePlayMidi", "takePlayMidi"}));
    EXPECT_EQ(callsOf("MapManager")[1].intArgs.at(REG_MAP_MANAGER_MODE), 1);
    EXPECT_EQ(reg(REG_STAGE), 12);
    // Both takePlayMidi calls, the launcher's and the restore's, see -2 in register 5.
    for (const auto& midi : callsOf("takePlayMidi"))
        EXPECT_EQ(midi.intArgs.at(5), -2);
}

// A battle lost inside the launched scene (REG_ABORT written as the scene's
// event view closes) ends the chapter with GameOver and no music restore.
TEST_F(Chap01LoopTest, ALostBattleInASceneIsGameOver)
{
    // Kinds 255 and 40 each pair with abort codes 2 and 3, four runs in all. Only
    // takeCloseEventView writes REG_ABORT, so the loss shows up only after the scene's event view
    // has closed.
    for (LONG kind : {LONG(255), LONG(40)}) {
        for (LONG abort : {2, 3}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " abort " << abort);
            // freshCase clears what the previous pass left, so each pass starts from the same
            // registers and an empty call record.
            freshCase();
            firstEvent(kind, 0, -1);
            RecordingResident::script("MapManager", frametest::writes({{REG_SCENARIO, 4}, {REG_SCENE_ID, 11}}));
            RecordingResident::script("takeCloseEventView", frametest::writes({{REG_ABORT, abort}}));
            EXPECT_EQ(runLoop(), "GameOver");
            EXPECT_STREQ(context()->nextLibraryName.text(), "dll\\start.dll");
            // Target 6, REG_MAP_REQUEST 0 and stopUpdate 1 are what a GameOver exit leaves. The
            // single takePlayMidi shows the map music was not restored after the lost scene.
            EXPECT_EQ(reg(REG_CHAPTER_TARGET), 6);
            EXPECT_EQ(reg(REG_MAP_REQUEST), 0);
            EXPECT_EQ(view->stopUpdate, 1);
            EXPECT_EQ(callsOf("takePlayMidi").size(), 1u);  // the launcher's only
        }
    }
}

// Here MapManager itself writes REG_ABORT 3 together with a scenario and scene, and the trace
// stops at that call with no event view. So the abort is checked before any launch, and after a
// kind 40 event code 3 counts as a loss.
TEST_F(Chap01LoopTest, ALostBattleReportedByMapManagerLaunchesNothing)
{
    firstEvent(40, 0, -1);
    RecordingResident::script("MapManager", frametest::writes({{REG_ABORT, 3}, {REG_SCENARIO, 5}, {REG_SCENE_ID, 10}}));
    EXPECT_EQ(runLoop(), "GameOver");
    EXPECT_EQ(frametest::names(), (std::vector<std::string>{"MapManager", "takeStandPlayer", "MapManager"}));
}

// After a right click only 2 is a lost battle; 3 leaves the chapter running
// (here it is left for the scene test, with REG_CHAPTER_TARGET still 1).
TEST_F(Chap01LoopTest, ARightClickCountsOnlyAbortTwo)
{
    // A right click goes to rightClick after the first MapManager call, with no takeStandPlayer in
    // between. Abort 2 written there ends the loop with GameOver.
    firstEvent(VrInputEvent::kRightClick, -1, -1);
    RecordingResident::script("rightClick", frametest::writes({{REG_ABORT, 2}}));
    EXPECT_EQ(runLoop(), "GameOver");
    EXPECT_EQ(frametest::names(), (std::vector<std::string>{"MapManager", "rightClick"}));

    // Second half: abort 3 with REG_SCENE_TEST_MODE 1 ends the loop with the plain Chap01 entry in
    // Chap01.dll. REG_CHAPTER_TARGET stays 1, and the trace holds the same two calls.
    freshCase();
    firstEvent(VrInputEvent::kRightClick, -1, -1);
    RecordingResident::script("rightClick", frametest::writes({{REG_ABORT, 3}, {REG_SCENE_TEST_MODE, 1}}));
    EXPECT_EQ(runLoop(), "Chap01");
    EXPECT_STREQ(context()->nextLibraryName.text(), "dll\\Chap01.dll");
    EXPECT_EQ(reg(REG_CHAPTER_TARGET), 1);
    EXPECT_EQ(frametest::names(), (std::vector<std::string>{"MapManager", "rightClick"}));
}

// takeCloseEventView writes map request 12 as the scene ends. The loop then calls MapManager a
// third time in mode 0 to enter that map, and that call's target 3 ends the loop with
// Chap03Entrance.
TEST_F(Chap01LoopTest, AMapNumberFromASceneLeavesTheEventLoopForAMapEntry)
{
    firstEvent(40, 0, -1);
    RecordingResident::script("MapManager", frametest::writes({{REG_SCENARIO, 6}, {REG_SCENE_ID, 20}}));
    RecordingResident::script("takeCloseEventView", frametest::writes({{REG_MAP_REQUEST, 12}}));
    // entered is read inside the third MapManager call, so it holds REG_MAP_ID at the moment of
    // the entry: 12, taken from the scene's request.
    LONG entered = 0;
    RecordingResident::script("MapManager", doing([&](VrScenario& c) { entered = *c.intRegs.item(REG_MAP_ID); },
                                                  {{REG_CHAPTER_TARGET, 3}}));
    EXPECT_EQ(runLoop(), "Chap03Entrance");
    EXPECT_EQ(view->stopUpdate, 1);
    const auto managers = callsOf("MapManager");
    ASSERT_EQ(managers.size(), 3u);
    EXPECT_EQ(managers[2].intArgs.at(REG_MAP_MANAGER_MODE), 0);
    EXPECT_EQ(entered, 12);
    // Both request registers read -1 after the entry, so the request is cleared once it has been
    // served.
    EXPECT_EQ(reg(REG_MAP_REQUEST), -1);
    EXPECT_EQ(reg(REG_MAP_REQUEST_PAIR), -1);
}

// MapManager's map request 1001 is served by takeSetNextTownMap straight after that call, with no
// event view in between. Its target 8 ends the loop with GameExit, and the request reads -1
// afterwards.
TEST_F(Chap01LoopTest, ANextTownMapIsServedAtOnceAfterTheEvent)
{
    firstEvent(40, 0, -1);
    RecordingResident::script("MapManager", frametest::writes({{REG_MAP_REQUEST, 1001}}));
    RecordingResident::script("takeSetNextTownMap", frametest::writes({{REG_CHAPTER_TARGET, 8}}));
    EXPECT_EQ(runLoop(), "GameExit");
    EXPECT_EQ(frametest::names(),
              (std::vector<std::string>{"MapManager", "takeStandPlayer", "MapManager", "takeSetNextTownMap"}));
    EXPECT_EQ(reg(REG_MAP_REQUEST), -1);
}

// mainChap01 is called directly, with no first event. The first MapManager call (mode 0) writes
// the target, and the loop names the next function and library from it with no further calls.
// Targets 0 and 10 both give SceneTest in start.dll, and 9 gives EndRollEntrance in Chap05.dll.
TEST_F(Chap01LoopTest, TheChapterTargetNamesTheNextScene)
{
    struct Case {
        LONG target;
        const char* function;
        const char* library;
    };
    for (const Case& k : {Case{2, "Chap02Entrance", "dll\\Chap02.dll"}, Case{4, "Chap04Entrance", "dll\\Chap04.dll"},
                          Case{5, "Chap05Entrance", "dll\\Chap05.dll"}, Case{6, "GameOver", "dll\\start.dll"},
                          Case{9, "EndRollEntrance", "dll\\Chap05.dll"}, Case{0, "SceneTest", "dll\\start.dll"},
                          Case{10, "SceneTest", "dll\\start.dll"}}) {
        SCOPED_TRACE(k.target);
        freshCase();
        RecordingResident::script("MapManager", frametest::writes({{REG_CHAPTER_TARGET, k.target}}));
        mainChap01(context());
        EXPECT_STREQ(context()->nextFunctionName.text(), k.function);
        EXPECT_STREQ(context()->nextLibraryName.text(), k.library);
        const auto managers = callsOf("MapManager");
        ASSERT_EQ(managers.size(), 1u);
        EXPECT_EQ(managers[0].intArgs.at(REG_MAP_MANAGER_MODE), 0);
    }
}

// With REG_SCENE_TEST_MODE 2 set before entry, the chapter calls no resident export at all and
// names Chap01 as the next function.
TEST_F(Chap01LoopTest, EnteredInSceneTestCallsNothingAndNamesThePlainEntry)
{
    reg(REG_SCENE_TEST_MODE) = 2;
    mainChap01(context());
    EXPECT_STREQ(context()->nextFunctionName.text(), "Chap01");
    EXPECT_TRUE(frametest::names().empty());
}

// The first MapManager answer sets the engine's quit event. The update thread is started and given
// 100 ms first. mainChap01 then throws ExitScenarioException instead of naming a scene, so
// nextFunctionName, cleared beforehand, stays empty.
TEST_F(Chap01LoopTest, TheQuitEventLeavesWithoutNamingAScene)
{
    ResidentAnswer quit = frametest::returns(0);
    quit.setQuitEvent = true;
    RecordingResident::script("MapManager", quit);
    context()->nextFunctionName.clear();
    view->startUpdateThread(0);
    Sleep(100);
    EXPECT_THROW(mainChap01(context()), ExitScenarioException);
    EXPECT_STREQ(context()->nextFunctionName.text(), "");
    // The quit event is reset at the end so it does not stay set on the rig's engine.
    rig->engine()->quitEvent.reset();
}
