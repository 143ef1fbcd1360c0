// Chapter 1's scenario table and launchers: every scenario number to its
// launcher (or none), story play by story id or by slot, the scene-test
// titles and placements, and the scene-test run through every slot of every
// scenario.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../frame/frame_test_support.h"
#include "chap01.h"
#include "frame/chapter_frame.h"
#include "frame/launcher.h"
#include "platform/msgbox.h"
#include "scene_trace.h"
#include "scenes.h"
#include "vr/VrScenario.h"

using vrtest::RecordingResident;
using vrtest::SceneRig;
using vrtest::traceMatches;

namespace {

const std::map<int, int> kStages = {{1, 8},   {2, 9},   {3, 8},   {4, 8},   {5, 10},  {6, 11},
                                    {7, 8},   {8, 11},  {9, 12},  {12, 12}, {13, 13}, {14, 13}};
const std::map<int, int> kSlotCounts = {{1, 10},  {2, 11}, {3, 24}, {4, 11},  {5, 29},  {6, 13},
                                        {7, 14},  {8, 23}, {9, 31}, {12, 25}, {13, 2},  {14, 5}};

// A story-play run of `scenario` with `sceneId` through chapter 1's table:
// what ran between the launcher's openEventView and its closeEventView.
std::vector<std::string> storyPlay(int scenario, int sceneId)
{
    SceneRig rig;
    const auto lines = rig.run([&](VrScenario* c) { return launchScenario(c, scenario, sceneId); }).lines;
    const std::vector<std::string> head = {"set 651=" + std::to_string(kStages.at(scenario)), "openEventView"};
    const std::vector<std::string> tail = {"closeEventView", "playMidi -2 0"};
    EXPECT_GE(lines.size(), head.size() + tail.size());
    if (lines.size() < head.size() + tail.size())
        return lines;
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 2), head);
    EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()), tail);
    return std::vector<std::string>(lines.begin() + 2, lines.end() - 2);
}

// What `scene` plays alone on its launcher's stage; nothing for no scene.
std::vector<std::string> playedAlone(VrSceneFunction scene, int scenario)
{
    if (scene == nullptr)
        return {};
    SceneRig rig;
    rig.reg(REG_STAGE) = kStages.at(scenario);
    return rig.run(scene).lines;
}

} // namespace

TEST(Chap01ScenarioTable, EveryScenarioNumberReachesItsLauncherOrNothing)
{
    for (int scenario = -1; scenario <= 90; ++scenario) {
        SCOPED_TRACE(scenario);
        SceneRig rig;
        rig.reg(REG_STAGE) = -5;
        launchScenario(rig.context(), scenario, 10);
        const auto found = kStages.find(scenario);
        if (found != kStages.end()) {
            EXPECT_EQ(rig.reg(REG_STAGE), found->second);
            // The launcher's frame around whatever the slot's scene plays.
            const auto names = frametest::names();
            ASSERT_GE(names.size(), 3u);
            EXPECT_EQ(names.front(), "takeOpenEventView");
            EXPECT_EQ(std::vector<std::string>(names.end() - 2, names.end()),
                      (std::vector<std::string>{"takeCloseEventView", "takePlayMidi"}));
            ASSERT_NE(c1launcher(scenario), nullptr);
            EXPECT_EQ(static_cast<int>(c1launcher(scenario)->slots.size()), kSlotCounts.at(scenario));
        } else if (scenario == 81) {
            // The opening scene alone: no stage, no view or music of a launcher.
            EXPECT_EQ(rig.reg(REG_STAGE), -5);
            const auto launched = frametest::names();
            rig.clear();
            rig.reg(REG_STAGE) = -5;
            c1scene81_01(rig.context());
            EXPECT_EQ(launched, frametest::names());
        } else {
            EXPECT_EQ(rig.reg(REG_STAGE), -5);
            EXPECT_TRUE(frametest::names().empty());
        }
        if (found == kStages.end()) {
            EXPECT_EQ(c1launcher(scenario), nullptr);
        }
    }
}

// Story play runs the slot whose story id is the scene id, else the scene id
// itself as a slot number, else nothing.
TEST(Chap01ScenarioTable, StoryPlayRunsTheSlotOfTheStoryIdElseTheIdAsASlot)
{
    struct Case {
        int scenario, sceneId;
        VrSceneFunction scene;  // null: nothing runs
    };
    const Case cases[] = {
        {4, 11, c1scene04_02},   {4, 41, c1scene04_06},   {4, 90, c1scene04_11},   {6, 81, c1scene06_09},
        {7, 21, c1scene07_03},   {9, 55, c1scene09_06},   {9, 115, c1scene09_13},  {12, 15, c1scene12_02},
        {12, 101, c1scene12_12}, {12, 171, c1scene12_20}, {5, 10, emptyScene},     {5, 140, c1scene05_14},
        {14, 50, c1scene14_05},
        // No slot has the story id: the id is the slot, or there is none.
        {4, 2, c1scene04_02},    {4, 110, nullptr},       {5, 3, emptyScene},      {5, 2, c1scene05_02},
        {5, 105, nullptr},       {12, 0, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.scenario << "/" << k.sceneId);
        EXPECT_EQ(storyPlay(k.scenario, k.sceneId), playedAlone(k.scene, k.scenario));
    }
}

TEST(Chap01ScenarioTable, SceneTestShowsTheSlotsTitleAndPlacement)
{
    struct Case {
        int scenario, slot, stage;
        const char* title;      // null: no title card
        const char* placement;  // null: none
    };
    const Case cases[] = {
        {5, 14, 10, "シナリオ０５「命の樹の実」　シーン１４", "testMapShow 62 8 20 -1 79 44 3"},
        {5, 10, 10, "シナリオ０５「命の樹の実」　シーン１０", "testMapShow 78 1 0 -1 74 75 0"},
        {5, 4, 10, "シナリオ０５「命の樹の実」　シーン４", nullptr},
        {1, 3, 8, nullptr, nullptr},
        {1, 4, 8, "シナリオ０１「旅立ちの朝」　シーン４", "testMapShow 157 1 0 1 0 0 2"},
        {12, 2, 12, "シナリオ１２「vez」　シーン１．５", nullptr},
        {12, 3, 12, "シナリオ１２「vez」　シーン２", nullptr},
        {12, 25, 12, "シナリオ１２「vez」　シーン２４", "testMapShow 58 2 1 -1 60 61 0"},
        {3, 7, 8, "シナリオ０３「洞窟の奥へ」シーン７", "testMapShow 69 6 20 -1 40 87 3"},
        {4, 1, 8, "シナリオ０４「対決！ウサ耳VSネコ耳！」　シーン１", "testMapShow 23 1 0 -1 146 199 1"},
        {9, 27, 12, "シナリオ０９「vuvizede」　シーン２７", "testMapShow 76 9 1 -1 -1 -1 0"},
        {14, 0, 13, nullptr, nullptr},
        {14, 6, 13, nullptr, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.scenario << "/" << k.slot);
        SceneRig rig;
        rig.reg(REG_SCENE_TEST_MODE) = 1;  // the test menu: the last slot writes no change
        std::vector<std::string> head = {"set 651=" + std::to_string(k.stage)};
        if (k.title != nullptr)
            head.push_back(std::string("eyeCatchOpen ") + k.title);
        if (k.placement != nullptr)
            head.push_back(k.placement);
        head.push_back("eyeCatchClose");
        // Between the card and the launcher's own end runs the slot's scene.
        const auto lines =
            rig.run([&](VrScenario* c) { return launchScenario(c, k.scenario, k.slot); }).lines;
        ASSERT_GE(lines.size(), head.size() + 2);
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + head.size()), head);
        EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()),
                  (std::vector<std::string>{"closeEventView", "playMidi -2 0"}));
        EXPECT_EQ(rig.reg(REG_SCENE_TEST_MODE), 1);
    }
}

TEST(Chap01ScenarioTable, TheLastSlotEndsAModeTwoRunAndScenario14ClearsTheDeckView)
{
    SceneRig rig;
    rig.reg(REG_SCENE_TEST_MODE) = 2;
    rig.reg(REG_DECK_VIEW_SET) = 4;
    launchScenario(rig.context(), 14, 5);
    EXPECT_EQ(rig.reg(REG_SCENE_TEST_MODE), 1);
    EXPECT_EQ(rig.reg(REG_DECK_VIEW_SET), 0);

    rig.reg(REG_SCENE_TEST_MODE) = 2;
    rig.reg(REG_DECK_VIEW_SET) = 4;
    launchScenario(rig.context(), 13, 2);
    EXPECT_EQ(rig.reg(REG_SCENE_TEST_MODE), 1);
    EXPECT_EQ(rig.reg(REG_DECK_VIEW_SET), 4);

    // Story play on the last slot leaves both alone.
    rig.reg(REG_SCENE_TEST_MODE) = 0;
    launchScenario(rig.context(), 14, 50);
    EXPECT_EQ(rig.reg(REG_SCENE_TEST_MODE), 0);
    EXPECT_EQ(rig.reg(REG_DECK_VIEW_SET), 4);
}

// SceneLaunchChap01 in mode 2 from slot 1 plays every slot of a scenario in
// a row; the last slot hands back to the test menu (mode 1), whose stand-in
// leaves for the title - but for the scenarios whose scenes play on to the
// hand-over to chapter 2. No register access goes out of range on the way.
TEST(Chap01ScenarioTable, TheSceneTestLoopWalksEverySlotOfEveryScenario)
{
    for (const auto& [scenario, count] : kSlotCounts) {
        SCOPED_TRACE(scenario);
        SceneRig rig;
        platform::headless::clearMessageBoxes();
        rig.reg(REG_SCENE_TEST_MODE) = 2;
        rig.reg(REG_CHAPTER_TARGET) = 1;
        rig.reg(REG_SCENARIO) = scenario;
        rig.reg(REG_SCENE_ID) = 1;
        int modeAtMenu = -1;
        vrtest::ResidentAnswer menu = frametest::writes({{REG_CHAPTER_TARGET, 7}});
        menu.action = [&](VrScenario& c) { modeAtMenu = *c.intRegs.item(REG_SCENE_TEST_MODE); };
        RecordingResident::script("SceneLauncher", menu);
        SceneLaunchChap01(rig.context());
        int eyeCatchCloses = 0;
        for (const auto& name : frametest::names())
            eyeCatchCloses += name == "takeEyeCatchClose";
        // The slot whose scene plays on to the hand-over with the resident's
        // default answers: scenario 12's bid ends in the chain through
        // scenario 13's meeting; 13 and 14 from their first slot.
        static const std::map<int, int> kHandOverSlot = {{12, 5}, {13, 1}, {14, 1}};
        const auto handOver = kHandOverSlot.find(scenario);
        const bool handsOver = handOver != kHandOverSlot.end();
        EXPECT_EQ(eyeCatchCloses, handsOver ? handOver->second : count);
        EXPECT_EQ(modeAtMenu, handsOver ? -1 : 1);
        EXPECT_EQ(rig.reg(REG_SCENE_TEST_MODE), handsOver ? 2 : 1);
        EXPECT_EQ(rig.reg(REG_SCENE_ID), handsOver ? handOver->second + 1 : count);
        EXPECT_STREQ(rig.context()->nextFunctionName.text(), handsOver ? "Chap02Entrance" : "SceneTest");
        EXPECT_TRUE(platform::headless::messageBoxes().empty());
    }
}
