// Chapter 5's map loop against the test main view and its update thread:
// map passes, map events, touches, right clicks, defeat, the music rules,
// map requests and the abort.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/chapter_frame.h"
#include "frame_test_support.h"
#include "map_view_fixture.h"
#include "vr/Diagnostic.h"

using vrtest::RecordingResident;
using vrtest::ResidentAnswer;

namespace {

using frametest::doing;

// Each test scripts MapManager's answers, then runs the chapter 5 loop on the calling thread while
// the view's update thread posts and takes input.
class Chap05LoopTest : public frametest::MapLoopTest {
protected:
    std::string runLoop()
    {
        // The thread must run before the loop, because it clears any pending input as it starts.
        startThread();
        vrframe::chapter5MapLoop(context());
        return context()->nextFunctionName.text();
    }
};

} // namespace

TEST_F(Chap05LoopTest, EnteredWithoutARequestEntersMapMinusOneInModeZero)
{
    LONG mapSeen = 0;
    // The action reads REG_MAP_ID during the call, so mapSeen shows the map number the loop set
    // before MapManager ran; target 7 ends the loop as "GoTitle".
    RecordingResident::script("MapManager",
                              doing([&](VrScenario& c) { mapSeen = *c.intRegs.item(REG_MAP_ID); }, {{REG_CHAPTER_TARGET, 7}}));
    context()->userWords[1] = 5;
    EXPECT_EQ(runLoop(), "GoTitle");
    const auto calls = callsOf("MapManager");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].intArgs.at(REG_MAP_MANAGER_MODE), 0);
    EXPECT_EQ(calls[0].intArgs.at(REG_MAP_REQUEST), -1);
    EXPECT_EQ(mapSeen, -1);
    // User word 1 lands in register 211, and register 227 is set to -1.
    EXPECT_EQ(reg(211), 5);
    EXPECT_EQ(reg(227), -1);
}

TEST_F(Chap05LoopTest, EnteredInSceneTestRunsNoPassAndNamesThePlainEntry)
{
    reg(REG_SCENE_TEST_MODE) = 1;
    EXPECT_EQ(runLoop(), "Chap05");
    EXPECT_TRUE(frametest::names().empty());
    EXPECT_EQ(reg(REG_CHAPTER_TARGET), 5);
}

// Request 1001 is served by takeSetNextTownMap before any MapManager call, and its target 8 ends
// the loop as "GameExit" with the request reset to -1.
TEST_F(Chap05LoopTest, ATownMapRequestGoesToItsCommand)
{
    reg(REG_MAP_REQUEST) = 1001;
    RecordingResident::script("takeSetNextTownMap", frametest::writes({{REG_CHAPTER_TARGET, 8}}));
    EXPECT_EQ(runLoop(), "GameExit");
    EXPECT_EQ(frametest::names(), std::vector<std::string>{"takeSetNextTownMap"});
    EXPECT_EQ(reg(REG_MAP_REQUEST), -1);
}

TEST_F(Chap05LoopTest, TouchOfTheHeroOnACompanionFacesThemAndHandsTheEventOver)
{
    VrMapSprite& hero = this->hero(0, 20, 20);
    VrMapSprite& other = addSprite(25, 22, 20);
    hero.setPattern(3, 0);
    other.setPattern(1, 0);
    firstEvent(VrInputEvent::kTouch, 0, 25);
    notePatternsAndEnd(0, 25);
    EXPECT_EQ(runLoop(), "GoTitle");
    EXPECT_EQ(frametest::names(), (std::vector<std::string>{"MapManager", "takeStandPlayer", "MapManager"}));
    const auto handed = callsOf("MapManager")[1];
    EXPECT_EQ(handed.intArgs.at(REG_MAP_MANAGER_MODE), 2);
    // Chapter 5 hands the kind over as the literal 1024 and keeps the touch's order: the hero 0 as
    // A, sprite 25 as B.
    EXPECT_EQ(handed.intArgs.at(REG_INPUT_KIND), 1024);
    EXPECT_EQ(handed.intArgs.at(REG_INPUT_A), 25);
    EXPECT_EQ(handed.intArgs.at(REG_INPUT_B), 0);
    EXPECT_EQ(patternFirst, 3);    // the first of the turn gets its pattern back
    EXPECT_EQ(patternSecond, 31);  // the second keeps the turn
}

TEST_F(Chap05LoopTest, OnMap159TheTouchedSpriteTurnsFirst)
{
    VrMapSprite& hero = this->hero(0, 20, 20);
    VrMapSprite& other = addSprite(35, 22, 20);
    hero.setPattern(3, 0);
    other.setPattern(1, 0);
    // Request 159 enters map 159, where the order is reversed: the touched sprite 35 is handed as
    // A and turns first.
    reg(REG_MAP_REQUEST) = 159;
    firstEvent(VrInputEvent::kTouch, 0, 35);
    notePatternsAndEnd(35, 0);
    runLoop();
    const auto handed = callsOf("MapManager")[1];
    EXPECT_EQ(handed.intArgs.at(REG_INPUT_A), 35);
    EXPECT_EQ(handed.intArgs.at(REG_INPUT_B), 0);
    EXPECT_EQ(patternFirst, 1);   // sprite 35 turned first and gets its pattern back
    EXPECT_EQ(patternSecond, 31); // the player keeps the turn
}

TEST_F(Chap05LoopTest, ATouchOutsideTheRangesIsDroppedAfterStandPlayer)
{
    hero(0, 20, 20);
    // Without request 159, sprite 35 is outside the accepted ranges, so the loop stands the player
    // and drops the touch; the standing command's target 7 ends the loop.
    addSprite(35, 22, 20);  // 35 off map 159
    firstEvent(VrInputEvent::kTouch, 0, 35);
    RecordingResident::script("takeStandPlayer", frametest::writes({{REG_CHAPTER_TARGET, 7}}));
    runLoop();
    EXPECT_EQ(frametest::names(), (std::vector<std::string>{"MapManager", "takeStandPlayer"}));
}

TEST_F(Chap05LoopTest, ARightClickGoesToItsCommand)
{
    hero(0, 20, 20);
    firstEvent(VrInputEvent::kRightClick, -1, -1);
    RecordingResident::script("rightClick", frametest::writes({{REG_CHAPTER_TARGET, 7}}));
    runLoop();
    EXPECT_EQ(frametest::names(), (std::vector<std::string>{"MapManager", "rightClick"}));
}

TEST_F(Chap05LoopTest, ATouchByAnotherSpriteTakesTheGeneralPath)
{
    hero(0, 20, 20);
    addSprite(25, 22, 20);
    firstEvent(VrInputEvent::kTouch, 25, 0);
    RecordingResident::script("MapManager", frametest::writes({{REG_CHAPTER_TARGET, 7}}));
    runLoop();
    const auto handed = callsOf("MapManager")[1];
    EXPECT_EQ(handed.intArgs.at(REG_INPUT_A), 25);
    EXPECT_EQ(handed.intArgs.at(REG_INPUT_B), 0);
}

TEST_F(Chap05LoopTest, DefeatInModeTwoRunsNoSceneAndTurnsToGameOver)
{
    hero(0, 20, 20);
    // Event kind 40 runs takeStandPlayer before MapManager.
    firstEvent(40, 0, -1);
    // Abort 2 with a scene pending still launches nothing: the loop sets target 6, request 0 and
    // the update stop flag, and names "GameOver".
    RecordingResident::script("MapManager", frametest::writes({{REG_ABORT, 2}, {REG_SCENARIO, 80}, {REG_SCENE_ID, 10}}));
    EXPECT_EQ(runLoop(), "GameOver");
    EXPECT_EQ(frametest::names(), (std::vector<std::string>{"MapManager", "takeStandPlayer", "MapManager"}));
    EXPECT_EQ(reg(REG_CHAPTER_TARGET), 6);
    EXPECT_EQ(reg(REG_MAP_REQUEST), 0);
    EXPECT_EQ(view->stopUpdate, 1);
}

TEST_F(Chap05LoopTest, AMapEventWithASceneRestoresTheMusicTwice)
{
    hero(0, 20, 20);
    reg(REG_MAP_MUSIC_RESTORE) = 1;
    // Kind 255 is a map event: MapManager runs in mode 1, with the map music played before it when
    // the restore register is 1, and played again after the scene.
    firstEvent(255, 0, 0);
    RecordingResident::script("MapManager", frametest::writes({{REG_SCENARIO, 80}, {REG_SCENE_ID, 10}}));
    RecordingResident::script("launchScenario", frametest::writes({{REG_CHAPTER_TARGET, 9}}));
    // Target 9 from the scene names "endRoll".
    EXPECT_EQ(runLoop(), "endRoll");
    EXPECT_EQ(frametest::names(), (std::vector<std::string>{"MapManager", "takePlayMidi", "MapManager", "launchScenario",
                                                            "takePlayMidi", "takePlayMidi"}));
    const auto launch = callsOf("launchScenario")[0];
    EXPECT_EQ(launch.a, 80);
    EXPECT_EQ(launch.b, 10);
    EXPECT_EQ(callsOf("MapManager")[1].intArgs.at(REG_MAP_MANAGER_MODE), 1);
    // After launching scenario 80, scene 10, the loop resets the scene id to -1.
    EXPECT_EQ(reg(REG_SCENE_ID), -1);
    for (const auto& midi : callsOf("takePlayMidi")) {
        // Each music call carries -2 in register 5 and 0 in register 6.
        EXPECT_EQ(midi.intArgs.at(5), -2);
        EXPECT_EQ(midi.intArgs.at(6), 0);
    }
}

TEST_F(Chap05LoopTest, SkipMusicRestoreOnceAfterAMapEventWithoutScene)
{
    hero(0, 20, 20);
    // With no scene pending, the skip flag suppresses the restore after the event and is cleared
    // to 0.
    reg(REG_SKIP_MUSIC_RESTORE) = 1;
    firstEvent(255, 0, 0);
    RecordingResident::script("MapManager", frametest::writes({{REG_CHAPTER_TARGET, 7}}));
    runLoop();
    EXPECT_EQ(frametest::names(), (std::vector<std::string>{"MapManager", "MapManager"}));
    EXPECT_EQ(reg(REG_SKIP_MUSIC_RESTORE), 0);
}

TEST_F(Chap05LoopTest, TheQuitEventLeavesWithoutNamingAScene)
{
    hero(0, 20, 20);
    ResidentAnswer quit = frametest::returns(0);
    quit.setQuitEvent = true;
    RecordingResident::script("MapManager", quit);
    // The name is cleared first, so the empty text after the throw shows the loop named no scene.
    context()->nextFunctionName.clear();
    startThread();
    EXPECT_THROW(vrframe::chapter5MapLoop(context()), ExitScenarioException);
    EXPECT_STREQ(context()->nextFunctionName.text(), "");
    // This clears the quit event the scripted answer set.
    rig->engine()->quitEvent.reset();
}
