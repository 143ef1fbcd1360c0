// Chapter 2's scenario table and launchers: every scenario number to its
// launcher (or nothing at all), story ids to slots, the scene-test card
// around a slot, the last slot's hand-back to the test menu, and the
// scene-test loop through every slot of a scenario.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../frame/frame_test_support.h"
#include "chap02.h"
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

// The stage each main scenario's launcher writes; the side and affection
// scenarios write none.
const std::map<int, int> kStages = {{10, 20}, {11, 20}, {15, 14}, {16, 16}, {17, 17}, {18, 17},
                                    {19, 18}, {20, 19}, {22, 19}, {23, 21}, {32, 15}};
const std::map<int, int> kSlotCounts = {{10, 17}, {11, 8},  {15, 13}, {16, 21}, {17, 21}, {18, 36},
                                        {19, 17}, {20, 24}, {22, 25}, {23, 20}, {32, 14}, {57, 7},
                                        {59, 12}, {61, 9},  {65, 5},  {68, 12}};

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

TEST(Chap02ScenarioTable, EveryScenarioNumberReachesItsLauncherOrNothingAtAll)
{
    for (int scenario = -1; scenario <= 90; ++scenario) {
        SCOPED_TRACE(scenario);
        std::map<int, int> after = {{REG_STAGE, 0}};
        const Lines lines = launched(scenario, 0, {{REG_STAGE, -5}}, &after);
        if (kSlotCounts.count(scenario) == 0) {
            // 12, 21, 69 and every other number: no stage, no view, no music.
            EXPECT_TRUE(lines.empty());
            EXPECT_EQ(after[REG_STAGE], -5);
            EXPECT_EQ(c2launcher(scenario), nullptr);
            continue;
        }
        const auto stage = kStages.find(scenario);
        EXPECT_EQ(after[REG_STAGE], stage != kStages.end() ? stage->second : -5);
        // Scene id 0 selects no slot: the launcher's frame alone.
        Lines frame;
        if (stage != kStages.end())
            frame.push_back("set 651=" + std::to_string(stage->second));
        frame.push_back("openEventView");
        EXPECT_EQ(lines, frame + kClosing);
        ASSERT_NE(c2launcher(scenario), nullptr);
        EXPECT_EQ(static_cast<int>(c2launcher(scenario)->slots.size()), kSlotCounts.at(scenario));
    }
}

// Story play: the slot whose story id is the scene id, else the scene id
// itself as the slot; register 4 is left as it is, also after the last slot.
TEST(Chap02ScenarioTable, StoryPlayRunsTheSlotTheSceneIdSelects)
{
    struct Case {
        int scenario, sceneId;
        VrSceneFunction scene;  // null: no scene runs
    };
    const Case cases[] = {
        {10, 10, c2scene10_01},
        {10, 110, c2scene10_10},
        {10, 80, nullptr},               // neither a story id nor a slot
        {10, 3, destinationScene11600},  // no story id: slot 3
        {10, 180, c2scene10_17},         // the last slot
        {16, 5, c2scene16_01},           // a story id before it is a slot number
        {16, 30, destinationScene12200},
        {19, 92, c2scene19_11},
        {22, 110, nullptr},  // slots 11 and 12 run nothing
        {22, 120, nullptr},
        {22, 220, mapJumpScene261_16},
        {57, 3, emptyScene},  // no story id: slot 3
        {57, 50, c2scene57_05},
        {68, 120, c2scene68_12},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.scenario << " id " << k.sceneId);
        Lines head;
        Registers state = {{REG_SCENE_TEST_MODE, -1}};
        if (kStages.count(k.scenario) != 0) {
            head.push_back("set 651=" + std::to_string(kStages.at(k.scenario)));
            state.push_back({REG_STAGE, kStages.at(k.scenario)});
        }
        head.push_back("openEventView");
        std::map<int, int> after = {{REG_SCENE_TEST_MODE, 0}};
        EXPECT_EQ(launched(k.scenario, k.sceneId, {{REG_SCENE_TEST_MODE, -1}}, &after),
                  head + alone(k.scene, state) + kClosing);
        EXPECT_EQ(after[REG_SCENE_TEST_MODE], -1);
    }
    // The two one-command slots tell slot 1 from slot 5 as they stand.
    EXPECT_NE(launched(16, 5, {}), launched(16, 30, {}));
}

// Scene test: the slot's title card, its preset, its placement, the card
// closed, the slot's scene, and after the last slot the test menu again
// (register 4 = 1; scenario 23 also clears register 302).
TEST(Chap02ScenarioTable, SceneTestFramesTheSlotWithItsCard)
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
        {10, 1, 1, "シナリオ１０「福引きの首飾り」　シーン１", {"testMapShow 78 0 1 -1 65 52 0"}, c2scene10_01, {}, {}},
        {10, 18, 2, nullptr, {}, nullptr, {}, {}},  // past the last slot: register 4 stays 2
        {10, 0, 2, nullptr, {}, nullptr, {}, {}},
        {15, 11, 1, "シナリオ１５「黒い箱の誘い」　シーン１１",
         {"set 300=6", "testMapShow 116 1 0 -1 47 80 3"}, c2scene15_11, {{REG_WORK_VALUE, 6}}, {}},
        {22, 11, 1, "シナリオ２２「瓜二つの盗賊」　シーン１１", {}, nullptr, {}, {}},
        {22, 15, 1, "シナリオ２２「瓜二つの盗賊」　シーン１５", {"testMapShow 75 2 2 -1 -1 -1 0"}, c2scene22_15, {}, {}},
        {23, 20, 2, "シナリオ２３「封印された書」　シーン２０", {"testMapShow 62 10 19 -1 65 62 1"}, c2scene23_20, {},
         {"set 4=1", "set 302=0"}},
        {10, 17, 2, "シナリオ１０「福引きの首飾り」　シーン１７", {}, c2scene10_17, {}, {"set 4=1"}},
        {57, 7, 2, "シナリオ外０４「茸の晩餐」　シーン７", {"testMapShow 78 0 1 -1 65 52 0"}, c2scene57_07, {},
         {"set 4=1"}},
        {59, 1, 1, "シナリオ外０６「毒蛇と解毒薬」　シーン１", {}, emptyScene, {}, {}},
        {61, 7, 1, "シナリオ外０８「光の精霊と夜番」　シーン７", {"testMapShow 125 0 5 -1 0 0 0"}, emptyScene, {}, {}},
        {65, 3, 1, "シナリオ外１２「雷の夜」　シーン３", {"testMapShow 79 0 10 -1 22 45 2"}, c2scene65_03, {}, {}},
        {68, 12, 1, "好感度シナリオ１「祭りの贈り物」　シーン１２", {"testMapShow 78 0 1 -1 65 52 0"}, c2scene68_12, {},
         {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.scenario << "/" << k.slot);
        Lines head;
        const Registers before = {{REG_SCENE_TEST_MODE, k.mode}, {REG_DECK_VIEW_SET, 4}};
        Registers state = before;
        if (kStages.count(k.scenario) != 0) {
            head.push_back("set 651=" + std::to_string(kStages.at(k.scenario)));
            state.push_back({REG_STAGE, kStages.at(k.scenario)});
        }
        if (k.title != nullptr)
            head.push_back(std::string("eyeCatchOpen ") + k.title);
        head = head + k.card;
        head.push_back("eyeCatchClose");
        std::map<int, int> after = {{REG_SCENE_TEST_MODE, 0}};
        const Lines scene = alone(k.scene, state + k.sceneState);
        EXPECT_EQ(launched(k.scenario, k.slot, before, &after), inTraceOrder(head + scene + k.afterScene + kClosing));
        EXPECT_EQ(after[REG_SCENE_TEST_MODE], k.afterScene.empty() ? k.mode : 1);
    }
}

// SceneLaunchChap02 in mode 2 from slot 1 plays every slot of a scenario in
// a row; the last slot hands back to the test menu (mode 1), whose stand-in
// leaves for the title. No register access goes out of range on the way.
TEST(Chap02ScenarioTable, TheSceneTestLoopWalksEverySlotOfAScenario)
{
    for (int scenario : {10, 11, 15, 16, 17, 18, 19, 20, 22, 32, 57, 59, 61, 65, 68}) {
        SCOPED_TRACE(scenario);
        const int count = kSlotCounts.at(scenario);
        SceneRig rig;
        platform::headless::clearMessageBoxes();
        rig.reg(REG_SCENE_TEST_MODE) = 2;
        rig.reg(REG_CHAPTER_TARGET) = 2;
        rig.reg(REG_SCENARIO) = scenario;
        rig.reg(REG_SCENE_ID) = 1;
        int modeAtMenu = -1;
        vrtest::ResidentAnswer menu = frametest::writes({{REG_CHAPTER_TARGET, 7}});
        menu.action = [&](VrScenario& c) { modeAtMenu = *c.intRegs.item(REG_SCENE_TEST_MODE); };
        RecordingResident::script("SceneLauncher", menu);
        SceneLaunchChap02(rig.context());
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

// Scenario 23's last slot ends chapter 2: walked in mode 2 from slot 1, the
// loop plays every slot, the last one hands the menu mode back (register 4
// = 1, the deck view cleared), the test menu is asked once as after any
// last slot, and the loop then leaves for chapter 3 with the chapter
// registers at 3.
TEST(Chap02ScenarioTable, TheSceneTestWalkOfScenario23EndsInChapter3)
{
    SceneRig rig;
    platform::headless::clearMessageBoxes();
    rig.reg(REG_SCENE_TEST_MODE) = 2;
    rig.reg(REG_CHAPTER_TARGET) = 2;
    rig.reg(REG_CHAPTER_REACHED) = 2;
    rig.reg(REG_SCENARIO) = 23;
    rig.reg(REG_SCENE_ID) = 1;
    rig.reg(REG_DECK_VIEW_SET) = 3;
    SceneLaunchChap02(rig.context());
    int cards = 0, menus = 0;
    for (const auto& name : frametest::names()) {
        cards += name == "takeEyeCatchClose";
        menus += name == "SceneLauncher";
    }
    EXPECT_EQ(cards, kSlotCounts.at(23));
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(rig.reg(REG_SCENE_TEST_MODE), 1);
    EXPECT_EQ(rig.reg(REG_DECK_VIEW_SET), 0);
    EXPECT_EQ(rig.reg(REG_CHAPTER_TARGET), 3);
    EXPECT_EQ(rig.reg(REG_CHAPTER_REACHED), 3);
    EXPECT_STREQ(rig.context()->nextFunctionName.text(), "Chap03Entrance");
    EXPECT_STREQ(rig.context()->nextLibraryName.text(), "dll\\Chap03.dll");
    EXPECT_TRUE(platform::headless::messageBoxes().empty());
}
