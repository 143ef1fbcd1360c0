// The entry exports, the next-scene switches, emptyScene and the
// scene-test loop, in the numbering of chapters 2 and 5.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/chapter_frame.h"
#include "vr/VrSceneContext.h"
#include "frame_test_support.h"
#include "scene_trace.h"
#include "vr/VrScenario.h"

using vrtest::RecordingResident;
using vrtest::SceneRig;

namespace {

// Builds the chapter frame twice, for chapters 2 and 5, so the tests can call the functions it
// yields directly by their export names: Chap02, Chap05Entrance, SceneLaunchChap02 and
// SceneLaunchChap05.
VR_CHAPTER_FRAME(02, 2)
VR_CHAPTER_FRAME(05, 5)

std::string nextFunction(SceneRig& rig) { return rig.context()->nextFunctionName.text(); }
// Both helpers read the names the last switch wrote into the context. They return them as
// std::string so EXPECT_EQ compares the text and not the pointers.
std::string nextLibrary(SceneRig& rig) { return rig.context()->nextLibraryName.text(); }

} // namespace

// Each entry names its next scene from REG_SCENE_TEST_MODE, always in its own chapter's library.
// Only the Entrance form also stores the context in the global sceneContext.
TEST(ChapterFrame, EntranceKeepsTheContextAndNamesTheLoopByTheTestMode)
{
    struct Case {
        int mode;
        const char* chapter5;
        const char* chapter2;
    };
    // Modes 1 and 2 pick SceneLaunchChapNN, while 0 and the negative -3 both fall to mainChapNN.
    // So no mode is shown to reach the loop except these two positive values.
    for (const Case& k : {Case{1, "SceneLaunchChap05", "SceneLaunchChap02"}, Case{2, "SceneLaunchChap05", "SceneLaunchChap02"},
                          Case{0, "mainChap05", "mainChap02"}, Case{-3, "mainChap05", "mainChap02"}}) {
        SCOPED_TRACE(k.mode);
        SceneRig rig;
        rig.reg(REG_SCENE_TEST_MODE) = k.mode;
        // Cleared first, so the following check proves the entrance itself stored the context
        // rather than an earlier test.
        sceneContext = nullptr;
        Chap05Entrance(rig.context());
        EXPECT_EQ(sceneContext, rig.context());
        EXPECT_EQ(nextFunction(rig), k.chapter5);
        EXPECT_EQ(nextLibrary(rig), "dll\\Chap05.dll");

        // Cleared again, so the nullptr check shows the plain entry did not write the pointer even
        // after the entrance had.
        sceneContext = nullptr;
        Chap02(rig.context());  // the plain entry leaves the pointer alone
        EXPECT_EQ(sceneContext, nullptr);
        EXPECT_EQ(nextFunction(rig), k.chapter2);
        EXPECT_EQ(nextLibrary(rig), "dll\\Chap02.dll");
    }
}

TEST(ChapterFrame, EndRollEntranceNamesTheStaffRoll)
{
    SceneRig rig;
    sceneContext = nullptr;
    // The end-roll entrance stores the context like a chapter entrance does, but names endRoll in
    // Chap05.dll whatever the modes and registers hold.
    vrframe::endRollEntrance(rig.context());
    EXPECT_EQ(sceneContext, rig.context());
    EXPECT_EQ(nextFunction(rig), "endRoll");
    EXPECT_EQ(nextLibrary(rig), "dll\\Chap05.dll");
}

// Runs emptyScene through the abort sweep and then plainly. The empty expected trace shows no
// resident call and no register write.
TEST(ChapterFrame, EmptySceneCallsNothingAndWritesNothing)
{
    SceneRig rig;
    rig.reg(REG_ABORT) = 0;
    EXPECT_TRUE(vrtest::abortSweep({{"emptyScene", emptyScene}}));
    const vrtest::RenderedTrace trace = rig.run(emptyScene);
    EXPECT_TRUE(vrtest::traceMatches(trace, ""));
}

// After the map loop, targets 1 to 4 name another chapter's Entrance form, the running chapter's
// own number names its plain entry, 6 to 8 name start.dll exits, 9 names endRoll, and anything
// else (0, 10, -1) falls back to SceneTest.
TEST(ChapterFrame, NextSceneSwitchAfterTheMapLoop)
{
    struct Case {
        int target;
        const char* function;
        const char* library;
    };
    // Chapter 5's map loop, then chapter 2's (its own number is its plain entry).
    const std::vector<Case> chapter5 = {
        {1, "Chap01Entrance", "dll\\Chap01.dll"}, {2, "Chap02Entrance", "dll\\Chap02.dll"},
        {3, "Chap03Entrance", "dll\\Chap03.dll"}, {4, "Chap04Entrance", "dll\\Chap04.dll"},
        {5, "Chap05", "dll\\Chap05.dll"},         {6, "GameOver", "dll\\start.dll"},
        {7, "GoTitle", "dll\\start.dll"},         {8, "GameExit", "dll\\start.dll"},
        {9, "endRoll", "dll\\Chap05.dll"},        {0, "SceneTest", "dll\\start.dll"},
        {10, "SceneTest", "dll\\start.dll"},      {-1, "SceneTest", "dll\\start.dll"},
    };
    // One rig serves every case, since each call overwrites both names.
    SceneRig rig;
    for (const Case& k : chapter5) {
        SCOPED_TRACE(k.target);
        rig.reg(REG_CHAPTER_TARGET) = k.target;
        vrframe::nameNextAfterMapLoop(rig.context(), 5);
        EXPECT_EQ(nextFunction(rig), k.function);
        EXPECT_EQ(nextLibrary(rig), k.library);
    }
    // From chapter 2 the roles swap: target 2 gives the plain Chap02, and target 5 now gives
    // Chap05Entrance.
    rig.reg(REG_CHAPTER_TARGET) = 2;
    vrframe::nameNextAfterMapLoop(rig.context(), 2);
    EXPECT_EQ(nextFunction(rig), "Chap02");
    rig.reg(REG_CHAPTER_TARGET) = 5;
    vrframe::nameNextAfterMapLoop(rig.context(), 2);
    EXPECT_EQ(nextFunction(rig), "Chap05Entrance");
}

// Targets 6, 7 and 9, which lead to GameOver, GoTitle and endRoll after the map loop, here fall
// back to SceneTest like any other non-chapter number.
TEST(ChapterFrame, NextSceneSwitchAfterTheSceneTestKnowsOnlyChapters)
{
    struct Case {
        int target;
        const char* function;
        const char* library;
    };
    const std::vector<Case> table = {
        {1, "Chap01Entrance", "dll\\Chap01.dll"}, {4, "Chap04Entrance", "dll\\Chap04.dll"},
        {5, "Chap05", "dll\\Chap05.dll"},         {6, "SceneTest", "dll\\start.dll"},
        {7, "SceneTest", "dll\\start.dll"},       {9, "SceneTest", "dll\\start.dll"},
    };
    SceneRig rig;
    for (const Case& k : table) {
        SCOPED_TRACE(k.target);
        rig.reg(REG_CHAPTER_TARGET) = k.target;
        vrframe::nameNextAfterSceneTest(rig.context(), 5);
        EXPECT_EQ(nextFunction(rig), k.function);
        EXPECT_EQ(nextLibrary(rig), k.library);
    }
}

TEST(SceneTestLoop, InModeTwoPlaysSlotAfterSlotWithoutTheMenu)
{
    SceneRig rig;
    // After the run, the checks expect user words 1 to 3 in registers 211 to 213.
    rig.context()->userWords[1] = 11;
    rig.context()->userWords[2] = 12;
    rig.context()->userWords[3] = 13;
    rig.reg(REG_CHAPTER_TARGET) = 5;
    rig.reg(REG_SCENE_TEST_MODE) = 2;
    rig.reg(REG_SCENARIO) = 80;
    rig.reg(REG_SCENE_ID) = 1;
    // The third slot ends the run as a last slot does (mode 1); the menu then leaves for chapter 6.
    RecordingResident::script("launchScenario", frametest::returns(0));
    RecordingResident::script("launchScenario", frametest::returns(0));
    RecordingResident::script("launchScenario", frametest::writes({{REG_SCENE_TEST_MODE, 1}}));
    RecordingResident::script("SceneLauncher", frametest::writes({{REG_CHAPTER_TARGET, 6}}));
    SceneLaunchChap05(rig.context());

    const auto calls = RecordingResident::calls();
    ASSERT_EQ(frametest::names(),
              (std::vector<std::string>{"launchScenario", "launchScenario", "launchScenario", "SceneLauncher"}));
    // The scenario comes from REG_SCENARIO, and the scene id starts at 1 and rises by one per
    // launch: 1, 2, 3.
    EXPECT_EQ(calls[0].a, 80);
    EXPECT_EQ(calls[0].b, 1);
    EXPECT_EQ(calls[1].b, 2);
    EXPECT_EQ(calls[2].b, 3);
    EXPECT_EQ(rig.reg(REG_SCENE_ID), 3);  // mode 1 after the third slot: no step
    EXPECT_EQ(rig.reg(211), 11);
    EXPECT_EQ(rig.reg(212), 12);
    EXPECT_EQ(rig.reg(213), 13);
    // REG_CHAPTER_TARGET = 6: the scene-test loop has no game-over exit.
    EXPECT_EQ(nextFunction(rig), "SceneTest");
    EXPECT_EQ(nextLibrary(rig), "dll\\start.dll");
}

// In mode 1 the loop launches once and then shows the menu. The menu drops the mode to 0, so the
// loop exits and target 2 names the plain Chap02.
TEST(SceneTestLoop, LeavesWhenTheModeFallsAndReentersTheChapter)
{
    SceneRig rig;
    rig.reg(REG_CHAPTER_TARGET) = 2;
    rig.reg(REG_SCENE_TEST_MODE) = 1;
    RecordingResident::script("SceneLauncher", frametest::writes({{REG_SCENE_TEST_MODE, 0}}));
    SceneLaunchChap02(rig.context());
    EXPECT_EQ(frametest::names(), (std::vector<std::string>{"launchScenario", "SceneLauncher"}));
    EXPECT_EQ(nextFunction(rig), "Chap02");
    // Chap02 then names the map loop.
    Chap02(rig.context());
    EXPECT_EQ(nextFunction(rig), "mainChap02");
}

// Target 3 is not chapter 5, so neither a launch nor the menu runs. The name is what the
// scene-test switch gives for 3.
TEST(SceneTestLoop, RunsNothingOutsideItsChapter)
{
    SceneRig rig;
    rig.reg(REG_CHAPTER_TARGET) = 3;
    rig.reg(REG_SCENE_TEST_MODE) = 2;
    SceneLaunchChap05(rig.context());
    EXPECT_TRUE(frametest::names().empty());
    EXPECT_EQ(nextFunction(rig), "Chap03Entrance");
}
