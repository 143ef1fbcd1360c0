// Chapter 3's scenario table and launchers: every scenario number to its
// launcher (or nothing at all), story ids to slots, the scene-test card
// around a slot, the last slot's hand-back to the test menu, and the
// scene-test loop through every slot of a scenario.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../frame/frame_test_support.h"
#include "chap03.h"
#include "frame/chapter_frame.h"
#include "frame/launcher.h"
#include "platform/msgbox.h"
#include "scene_trace.h"
#include "scenes.h"
#include "vr/VrScenario.h"

using vrtest::RecordingResident;
using vrtest::SceneRig;

namespace {

using Lines = std::vector<std::string>;
using Registers = std::vector<std::pair<int, int>>;

// The stage each main scenario's launcher writes in both modes; scenario 21
// writes its own in scene test only (sceneTestStage), the side and
// affection scenarios none.
const std::map<int, int> kStages = {{24, 22}, {25, 23}, {26, 24}, {27, 25}, {28, 27}, {29, 22},
                                    {30, 22}, {31, 28}, {33, 22}, {34, 28}, {36, 29}, {37, 30}};
const std::map<int, int> kSlotCounts = {{21, 27}, {24, 38}, {25, 20}, {26, 8},  {27, 16}, {28, 15}, {29, 5},
                                        {30, 24}, {31, 12}, {33, 15}, {34, 32}, {36, 10}, {37, 12}, {54, 6},
                                        {62, 5},  {63, 8},  {64, 6},  {66, 10}, {69, 56}};

// The stage a scene-test run writes, if any: the scenario's own, or
// scenario 21's by the part of the story the slot belongs to.
std::optional<int> sceneTestStage(int scenario, int slot)
{
    if (scenario == 21)
        return slot < 11 ? 22 : 26;
    const auto stage = kStages.find(scenario);
    return stage != kStages.end() ? std::optional<int>(stage->second) : std::nullopt;
}

// The trace of one launcher call, with the registers set before it.
Lines launched(int scenario, int sceneId, const Registers& before, std::map<int, int>* after = nullptr)
{
    SceneRig rig;
    for (const auto& [n, v] : before)
        rig.reg(n) = v;
    const Lines lines = rig.run([&](VrScenario* c) { return launchScenario(c, scenario, sceneId); }).lines;
    if (after != nullptr)
        for (auto& [n, v] : *after)
            v = rig.reg(n);
    return lines;
}

// The trace of a scene run alone in the state the launcher runs it in; no
// scene: nothing.
Lines alone(VrSceneFunction scene, const Registers& state)
{
    if (scene == nullptr)
        return {};
    SceneRig rig;
    for (const auto& [n, v] : state)
        rig.reg(n) = v;
    return rig.run([&](VrScenario* c) { return scene(c); }).lines;
}

template <class T>
std::vector<T> operator+(std::vector<T> a, const std::vector<T>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const Lines kClosing = {"closeEventView", "playMidi -2 0"};

// Register writes made between two calls show in register order, whoever
// made them: a run of set lines put together from the scene's trace and
// the launcher's own writes is sorted as the trace sorts it.
Lines inTraceOrder(Lines lines)
{
    const auto isSet = [](const std::string& l) { return l.rfind("set ", 0) == 0; };
    const auto number = [](const std::string& l) { return std::stoi(l.substr(4)); };
    for (auto run = lines.begin(); run != lines.end();) {
        auto end = std::find_if_not(run, lines.end(), isSet);
        std::stable_sort(run, end, [&](const std::string& a, const std::string& b) { return number(a) < number(b); });
        run = end == lines.end() ? end : end + 1;
    }
    return lines;
}

} // namespace

TEST(Chap03ScenarioTable, EveryScenarioNumberReachesItsLauncherOrNothingAtAll)
{
    for (int scenario = -1; scenario <= 90; ++scenario) {
        SCOPED_TRACE(scenario);
        std::map<int, int> after = {{REG_STAGE, 0}};
        const Lines lines = launched(scenario, 0, {{REG_STAGE, -5}}, &after);
        if (kSlotCounts.count(scenario) == 0) {
            // 22, 70 and every other number: no stage, no view, no music.
            EXPECT_TRUE(lines.empty());
            EXPECT_EQ(after[REG_STAGE], -5);
            EXPECT_EQ(c3launcher(scenario), nullptr);
            continue;
        }
        // Story play: scenario 21 and the side and affection scenarios leave
        // the stage alone.
        const auto stage = kStages.find(scenario);
        EXPECT_EQ(after[REG_STAGE], stage != kStages.end() ? stage->second : -5);
        // Scene id 0 selects no slot: the launcher's frame alone.
        Lines frame;
        if (stage != kStages.end())
            frame.push_back("set 651=" + std::to_string(stage->second));
        frame.push_back("openEventView");
        EXPECT_EQ(lines, frame + kClosing);
        ASSERT_NE(c3launcher(scenario), nullptr);
        EXPECT_EQ(static_cast<int>(c3launcher(scenario)->slots.size()), kSlotCounts.at(scenario));
    }
}

// Story play: the slot whose story id is the scene id, else the scene id
// itself as the slot; register 4 is left as it is, also after the last slot,
// and so is register 302 after scenario 37's slot 11.
TEST(Chap03ScenarioTable, StoryPlayRunsTheSlotTheSceneIdSelects)
{
    struct Case {
        int scenario, sceneId;
        VrSceneFunction scene;  // null: no scene runs
    };
    const Case cases[] = {
        {21, 10, c3scene21_01},
        {21, 110, c3scene21_12},  // no stage in story play, either part
        {21, 240, emptyScene},    // the last slot
        {21, 170, mapShowScene63_7_1_1_0},
        {24, 10, c3scene24_01},  // a story id before it is a slot number
        {24, 11, c3scene24_02},
        {24, 13, c3scene24_13},  // no story id: slot 13
        {24, 90, nullptr},       // neither a story id nor a slot
        {24, 340, c3scene24_38},
        {29, 50, c3scene29_05},
        {30, 140, mapShowAtScene81_0_0_65_58_0_0},
        {37, 90, c3scene37_11},
        {54, 20, c3scene54_02},
        {54, 3, emptyScene},  // no story id: slot 3
        {62, 40, c3scene62_04},
        {63, 30, c3scene63_03},  // no preset in story play
        {64, 11, c3scene64_02},
        {64, 30, mapJumpScene038_240},
        {69, 354, c3scene69_50},  // story ids out of slot order
        {69, 355, c3scene69_51},
        {69, 360, emptyScene},  // slot 48
        {69, 50, emptyScene},   // slot 5, not slot 50
        {69, 240, mapShowScene9_0_1_15_0},
        {69, 57, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.scenario << " id " << k.sceneId);
        Lines head;
        Registers state = {{REG_SCENE_TEST_MODE, -1}, {REG_DECK_VIEW_SET, 4}};
        if (kStages.count(k.scenario) != 0) {
            head.push_back("set 651=" + std::to_string(kStages.at(k.scenario)));
            state.push_back({REG_STAGE, kStages.at(k.scenario)});
        }
        head.push_back("openEventView");
        std::map<int, int> after = {{REG_SCENE_TEST_MODE, 0}, {REG_DECK_VIEW_SET, 0}, {REG_MAP_SHOW_MODE, 0}};
        EXPECT_EQ(launched(k.scenario, k.sceneId, {{REG_SCENE_TEST_MODE, -1}, {REG_DECK_VIEW_SET, 4}}, &after),
                  head + alone(k.scene, state) + kClosing);
        EXPECT_EQ(after[REG_SCENE_TEST_MODE], -1);
        EXPECT_EQ(after[REG_DECK_VIEW_SET], 4);
        EXPECT_EQ(after[REG_MAP_SHOW_MODE], 0);
    }
}

// Scene test: the stage, the slot's title card, its preset, its placement,
// the card closed, the slot's scene, and after the last slot the test menu
// again (register 4 = 1); scenario 37's slot 11 clears register 302 after
// its scene.
TEST(Chap03ScenarioTable, SceneTestFramesTheSlotWithItsCard)
{
    struct Case {
        int scenario, slot, mode;
        const char* title;          // null: no card
        Lines card;                 // between the title and eyeCatchClose
        VrSceneFunction scene;      // null: no scene runs
        Registers sceneState;       // what the card set for the scene
        Lines afterScene;           // the launcher's writes after the scene
    };
    const Case cases[] = {
        {21, 1, 1, "シナリオ２１Ａ「女整体師」　シーン１", {"testMapShow 62 1 1 -1 218 227 0"}, c3scene21_01, {}, {}},
        {21, 10, 1, "シナリオ２１Ａ「女整体師」　シーン１０", {"testMapShow 79 0 1 -1 65 52 0"}, c3scene21_10, {}, {}},
        {21, 11, 2, "シナリオ２１Ｂ「女整体師」　シーン１１", {}, emptyScene, {}, {}},
        {21, 24, 1, "シナリオ２１Ｂ「女整体師」　シーン２４", {"testMapShow 63 7 2 -1 52 29 1"}, c3scene21_24, {}, {}},
        {21, 27, 2, "シナリオ２１Ｂ「女整体師」　シーン２７", {}, emptyScene, {}, {"set 4=1"}},
        {21, 0, 2, nullptr, {}, nullptr, {}, {}},    // stage 22, nothing else
        {21, 28, 2, nullptr, {}, nullptr, {}, {}},   // stage 26, past the last slot
        {24, 31, 1, "シナリオ２４「名画カムバック」　シーン３１", {"testMapShow 62 1 1 -1 0 0 0"}, emptyScene, {}, {}},
        {24, 39, 2, nullptr, {}, nullptr, {}, {}},
        {29, 4, 2, "シナリオ２９「空飛ぶ発明家」　シーン４", {}, emptyScene, {}, {}},
        {29, 5, 2, "シナリオ２９「空飛ぶ発明家」　シーン５", {"testMapShow 83 0 1 -1 48 49 0"}, c3scene29_05, {},
         {"set 4=1"}},
        {34, 23, 1, "シナリオ３４「静かな湖畔のタコ騒動」　シーン２３", {"testMapShow 103 0 2 -1 0 0 0"}, c3scene34_23, {},
         {}},
        {37, 10, 1, "シナリオ３７「湖の塔」　シーン１０", {}, c3scene37_10, {}, {}},
        {37, 11, 2, "シナリオ３７「湖の塔」　シーン１１", {"testMapShow 105 0 1 -1 176 111 1"}, c3scene37_11, {},
         {"set 302=0"}},
        {37, 12, 2, "シナリオ３７「湖の塔」　シーン１２", {}, emptyScene, {}, {"set 4=1"}},
        {54, 4, 1, "シナリオ外０１「濡れウサギ」　シーン４", {"testMapShow 78 0 4 -1 30 51 2"}, c3scene54_04, {}, {}},
        {62, 5, 2, "シナリオ外０９「真夜中の調べ」　シーン５", {}, emptyScene, {}, {"set 4=1"}},
        {63, 3, 1, "シナリオ外１０「星の見える間に」　シーン３", {"set 268=2", "testMapShow 79 0 3 -1 29 58 0"},
         c3scene63_03, {{REG_MAP_SHOW_MODE, 2}}, {}},
        {64, 6, 2, "シナリオ外１１「シャワーでサッパリしよう」　　シーン６", {"testMapShow 78 0 1 -1 75 48 0"},
         c3scene64_06, {}, {"set 4=1"}},
        {66, 7, 1, "シナリオ外１３「再会」　シーン７", {"testMapShow 59 2 20 -1 -1 -1 1"}, c3scene66_07, {}, {}},
        {69, 23, 1, "好感度シナリオ２「幽霊デート」　シーン２３", {"testMapShow 80 0 3 -1 -1 -1 0"}, c3scene69_23, {}, {}},
        {69, 56, 2, "好感度シナリオ２「幽霊デート」　シーン５６", {}, mapShowScene9_0_1_15_0, {}, {"set 4=1"}},
        {69, 0, 2, nullptr, {}, nullptr, {}, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.scenario << "/" << k.slot);
        Lines head;
        const Registers before = {{REG_SCENE_TEST_MODE, k.mode}, {REG_DECK_VIEW_SET, 4}};
        Registers state = before;
        if (const std::optional<int> stage = sceneTestStage(k.scenario, k.slot)) {
            head.push_back("set 651=" + std::to_string(*stage));
            state.push_back({REG_STAGE, *stage});
        }
        if (k.title != nullptr)
            head.push_back(std::string("eyeCatchOpen ") + k.title);
        head = head + k.card;
        head.push_back("eyeCatchClose");
        std::map<int, int> after = {{REG_SCENE_TEST_MODE, 0}, {REG_DECK_VIEW_SET, 0}};
        const Lines scene = alone(k.scene, state + k.sceneState);
        EXPECT_EQ(launched(k.scenario, k.slot, before, &after), inTraceOrder(head + scene + k.afterScene + kClosing));
        EXPECT_EQ(after[REG_SCENE_TEST_MODE], std::count(k.afterScene.begin(), k.afterScene.end(), "set 4=1") ? 1 : k.mode);
        EXPECT_EQ(after[REG_DECK_VIEW_SET], std::count(k.afterScene.begin(), k.afterScene.end(), "set 302=0") ? 0 : 4);
    }
}

// SceneLaunchChap03 in mode 2 from slot 1 plays every slot of a scenario in
// a row; the last slot hands back to the test menu (mode 1), whose stand-in
// leaves for the title. No register access goes out of range on the way:
// the register array reports one with a message box.
TEST(Chap03ScenarioTable, TheSceneTestLoopWalksEverySlotOfAScenario)
{
    for (const auto& [scenario, count] : kSlotCounts) {
        if (scenario == 37)
            continue;  // it leaves for chapter 4: the test below
        SCOPED_TRACE(scenario);
        SceneRig rig;
        platform::headless::clearMessageBoxes();
        rig.reg(REG_SCENE_TEST_MODE) = 2;
        rig.reg(REG_CHAPTER_TARGET) = 3;
        rig.reg(REG_SCENARIO) = scenario;
        rig.reg(REG_SCENE_ID) = 1;
        int modeAtMenu = -1;
        vrtest::ResidentAnswer menu = frametest::writes({{REG_CHAPTER_TARGET, 7}});
        menu.action = [&](VrScenario& c) { modeAtMenu = *c.intRegs.item(REG_SCENE_TEST_MODE); };
        RecordingResident::script("SceneLauncher", menu);
        SceneLaunchChap03(rig.context());
        int cards = 0, menus = 0;
        for (const auto& name : frametest::names()) {
            cards += name == "takeEyeCatchClose";
            menus += name == "SceneLauncher";
        }
        EXPECT_EQ(cards, count);
        EXPECT_EQ(menus, 1);
        EXPECT_EQ(modeAtMenu, 1);
        EXPECT_EQ(rig.reg(REG_SCENE_TEST_MODE), 1);
        EXPECT_EQ(rig.reg(REG_SCENE_ID), count);
        EXPECT_STREQ(rig.context()->nextFunctionName.text(), "SceneTest");
        EXPECT_TRUE(platform::headless::messageBoxes().empty());
    }
}

// Scenario 37's slot 11 ends chapter 3: its last scene sets the chapter
// registers to 4, so the walk leaves the loop there, with the scene-test
// mode still on, for chapter 4's entrance; slot 12 is not played.
TEST(Chap03ScenarioTable, TheSceneTestWalkOfScenario37EndsInChapter4)
{
    SceneRig rig;
    platform::headless::clearMessageBoxes();
    rig.reg(REG_SCENE_TEST_MODE) = 2;
    rig.reg(REG_CHAPTER_TARGET) = 3;
    rig.reg(REG_CHAPTER_REACHED) = 3;
    rig.reg(REG_SCENARIO) = 37;
    rig.reg(REG_SCENE_ID) = 1;
    rig.reg(REG_DECK_VIEW_SET) = 3;
    SceneLaunchChap03(rig.context());
    int cards = 0, menus = 0;
    for (const auto& name : frametest::names()) {
        cards += name == "takeEyeCatchClose";
        menus += name == "SceneLauncher";
    }
    EXPECT_EQ(cards, 11);
    EXPECT_EQ(menus, 0);
    EXPECT_EQ(rig.reg(REG_SCENE_TEST_MODE), 2);
    EXPECT_EQ(rig.reg(REG_DECK_VIEW_SET), 0);
    EXPECT_EQ(rig.reg(REG_CHAPTER_TARGET), 4);
    EXPECT_EQ(rig.reg(REG_CHAPTER_REACHED), 4);
    EXPECT_STREQ(rig.context()->nextFunctionName.text(), "Chap04Entrance");
    EXPECT_STREQ(rig.context()->nextLibraryName.text(), "dll\\Chap04.dll");
    EXPECT_TRUE(platform::headless::messageBoxes().empty());
}
