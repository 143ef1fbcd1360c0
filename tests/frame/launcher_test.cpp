// The launcher frame over a small example table: story ids and slot
// numbers, scene test with titles, presets and placements, the last slot,
// the stage, and the scenario table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/chapter_frame.h"
#include "frame/launcher.h"
#include "frame_test_support.h"
#include "scene_trace.h"
#include "vr/VrScenario.h"

using vrtest::RecordingResident;
using vrtest::SceneRig;
using vrtest::traceMatches;

namespace {

// Each scene only reports its name to the recording resident, so the traces show which slot ran.
int sceneA(VrScenario* c) { return c->callResident("sceneA", 0, 0, 0, 0); }
int sceneB(VrScenario* c) { return c->callResident("sceneB", 0, 0, 0, 0); }
int sceneLast(VrScenario* c) { return c->callResident("sceneLast", 0, 0, 0, 0); }

// Five slots; slot 2 has the extra story id 15, so slot 3 takes 20.
constexpr vrkit::VrLauncherSlot kSlots[] = {
    {10, sceneA, nullptr, vrkit::at(78, 1, 0, 65, 52, 0)},
    {15, sceneB, nullptr, vrkit::at(62, 8, 20, 79, 44, 3), {{REG_WORK_VALUE, 6}}},
    {20, emptyScene, vrkit::kNoTitle},
    {30, sceneA, "特別な題", vrkit::entry(157, 1, 0, 1)},
    {40, sceneLast},
};
// Scenario 90 with stage 12 and a title prefix. The trailing preset is applied after the last
// slot's scene in scene test (see TheLastSlotEndsASceneTestRunOnly).
constexpr vrkit::VrLauncher kLauncher{90, 12, "シナリオ９０「試験」　", kSlots, nullptr, {{REG_DECK_VIEW_SET, 0}}};

// Gives the stage for a slot number: slots 1 and 2 get 22, all others 26.
int stageOf(int sceneId) { return sceneId < 3 ? 22 : 26; }
// kNoStage makes the launcher take the stage from stageOf, and only in scene test.
constexpr vrkit::VrLauncher kNoStage{91, vrkit::VrLauncher::kNoStage, "シナリオ９１「試験」　", kSlots, stageOf};

int launch90(VrScenario* c, int id) { return vrkit::runLauncher(c, kLauncher, id); }
int launch91(VrScenario* c, int id) { return vrkit::runLauncher(c, kNoStage, id); }
// Maps scenario numbers to the launchers. dispatchScenario passes the scene id on.
constexpr vrkit::VrScenarioEntry kTable[] = {{90, launch90}, {91, launch91}};

} // namespace

// Story play matches the scene id against story ids first, and else uses it as a slot number from
// 1 to 5. Ids 41, 0 and -1 match neither, so only the frame calls run.
TEST(LauncherFrame, StoryPlayTurnsTheSceneIdIntoASlot)
{
    struct Case {
        int sceneId;
        const char* scene;  // null: no scene runs
    };
    // A story id wins over the slot of the same number; an id the table does not hold is the slot itself.
    for (const Case& k : {Case{10, "sceneA"}, Case{15, "sceneB"}, Case{20, nullptr}, Case{2, "sceneB"},
                          Case{5, "sceneLast"}, Case{40, "sceneLast"}, Case{41, nullptr}, Case{0, nullptr},
                          Case{-1, nullptr}}) {
        SCOPED_TRACE(k.sceneId);
        SceneRig rig;
        rig.reg(REG_SCENE_TEST_MODE) = 0;
        // The launcher returns what takePlayMidi returns, here 31.
        RecordingResident::setDefault("takePlayMidi", frametest::returns(31));
        const int result = launch90(rig.context(), k.sceneId);
        // Open before and close plus MIDI after happen even when no scene matches. Case 20 reaches
        // slot 3's emptyScene, which records nothing.
        std::vector<std::string> expected = {"takeOpenEventView"};
        if (k.scene != nullptr)
            expected.push_back(k.scene);
        expected.push_back("takeCloseEventView");
        expected.push_back("takePlayMidi");
        EXPECT_EQ(frametest::names(), expected);
        EXPECT_EQ(rig.reg(REG_STAGE), 12);
        EXPECT_EQ(rig.reg(REG_SCENE_TEST_MODE), 0);
        EXPECT_EQ(result, 31);
    }
}

// For scene test the order is stage, eye catch with the prefix plus the full-width slot number,
// the slot's presets, the placement, close, and then the scene. Slot 2 is not the last slot, so
// mode 2 stays.
TEST(LauncherFrame, SceneTestShowsTheTitleThePresetsAndThePlacement)
{
    SceneRig rig;
    rig.reg(REG_SCENE_TEST_MODE) = 2;
    const auto trace = rig.run([](VrScenario* c) { return launch90(c, 2); });
    EXPECT_TRUE(traceMatches(trace, R"(
        set 651=12
        eyeCatchOpen シナリオ９０「試験」　シーン２
        set 300=6
        testMapShow 62 8 20 -1 79 44 3
        eyeCatchClose
        sceneB
        closeEventView
        playMidi -2 0
    )"));
    EXPECT_EQ(rig.reg(REG_SCENE_TEST_MODE), 2);
}

// Slot 3 has kNoTitle and no placement, so only the close shows. The second trace has no stage
// line because the rig already holds 12. Slot 4's own title replaces the composed one.
TEST(LauncherFrame, SceneTestSlotsWithoutTitleOrWithTheirOwn)
{
    SceneRig rig;
    rig.reg(REG_SCENE_TEST_MODE) = 1;
    EXPECT_TRUE(traceMatches(rig.run([](VrScenario* c) { return launch90(c, 3); }), R"(
        set 651=12
        eyeCatchClose
        closeEventView
        playMidi -2 0
    )"));
    EXPECT_TRUE(traceMatches(rig.run([](VrScenario* c) { return launch90(c, 4); }), R"(
        eyeCatchOpen 特別な題
        testMapShow 157 1 0 1 0 0 2
        eyeCatchClose
        sceneA
        closeEventView
        playMidi -2 0
    )"));
}

// Slot numbers outside 1 to 5 still write the stage and close the eye catch. No title, scene or
// mode change follows.
TEST(LauncherFrame, SceneTestOutsideTheSlotsOnlyClosesTheEyeCatch)
{
    for (int slot : {0, -2, 6}) {
        SCOPED_TRACE(slot);
        SceneRig rig;
        rig.reg(REG_SCENE_TEST_MODE) = 2;
        EXPECT_TRUE(traceMatches(rig.run([slot](VrScenario* c) { return launch90(c, slot); }), R"(
            set 651=12
            eyeCatchClose
            closeEventView
            playMidi -2 0
        )"));
        EXPECT_EQ(rig.reg(REG_SCENE_TEST_MODE), 2);
        EXPECT_EQ(rig.reg(REG_STAGE), 12);
    }
}

// After the last slot in mode 2, the mode falls to 1 and the launcher's after-last preset zeroes
// REG_DECK_VIEW_SET.
TEST(LauncherFrame, TheLastSlotEndsASceneTestRunOnly)
{
    {
        SceneRig rig;
        rig.reg(REG_SCENE_TEST_MODE) = 2;
        rig.reg(REG_DECK_VIEW_SET) = 7;
        EXPECT_TRUE(traceMatches(rig.run([](VrScenario* c) { return launch90(c, 5); }), R"(
            set 651=12
            eyeCatchOpen シナリオ９０「試験」　シーン５
            eyeCatchClose
            sceneLast
            set 4=1
            set 302=0
            closeEventView
            playMidi -2 0
        )"));
    }
    {
        // Mode 1 is written again (no change to see) and the after-last preset follows.
        SceneRig rig;
        rig.reg(REG_SCENE_TEST_MODE) = 1;
        rig.reg(REG_DECK_VIEW_SET) = 7;
        launch90(rig.context(), 5);
        EXPECT_EQ(rig.reg(REG_SCENE_TEST_MODE), 1);
        EXPECT_EQ(rig.reg(REG_DECK_VIEW_SET), 0);
    }
    // Story play on the last slot's story id leaves both alone.
    SceneRig rig;
    rig.reg(REG_DECK_VIEW_SET) = 7;
    launch90(rig.context(), 40);
    EXPECT_EQ(rig.reg(REG_SCENE_TEST_MODE), 0);
    EXPECT_EQ(rig.reg(REG_DECK_VIEW_SET), 7);
}

// The sixth slot field is an after-scene preset. With kNoStage and no stage function there is no
// stage write, and with a null prefix there is no eye catch.
TEST(LauncherFrame, ASlotsAfterScenePresetFollowsItsSceneInSceneTestOnly)
{
    static constexpr vrkit::VrLauncherSlot kPresetSlots[] = {
        {10, sceneA, vrkit::kNoTitle, {}, {}, {REG_DECK_VIEW_SET, 0}},
        {20, sceneB},
    };
    static constexpr vrkit::VrLauncher kPresetLauncher{37, vrkit::VrLauncher::kNoStage, nullptr, kPresetSlots};
    {
        SceneRig rig;
        rig.reg(REG_SCENE_TEST_MODE) = 2;
        rig.reg(REG_DECK_VIEW_SET) = 7;
        EXPECT_TRUE(traceMatches(rig.run([](VrScenario* c) { return vrkit::runLauncher(c, kPresetLauncher, 1); }), R"(
            eyeCatchClose
            sceneA
            set 302=0
            closeEventView
            playMidi -2 0
        )"));
    }
    // Story play, and another slot in scene test, leave it alone.
    for (auto [mode, sceneId] : {std::pair{0, 10}, std::pair{2, 2}}) {
        SceneRig rig;
        rig.reg(REG_SCENE_TEST_MODE) = mode;
        rig.reg(REG_DECK_VIEW_SET) = 7;
        vrkit::runLauncher(rig.context(), kPresetLauncher, sceneId);
        EXPECT_EQ(rig.reg(REG_DECK_VIEW_SET), 7) << mode;
    }
}

// In story play this launcher leaves REG_STAGE at 99. In scene test it writes stageOf(slot): slot
// 2 gives 22 and slot 4 gives 26.
TEST(LauncherFrame, ALauncherWithoutStageWritesTheSceneTestStageOnly)
{
    SceneRig rig;
    rig.reg(REG_STAGE) = 99;
    launch91(rig.context(), 10);
    EXPECT_EQ(rig.reg(REG_STAGE), 99);
    rig.reg(REG_SCENE_TEST_MODE) = 1;
    launch91(rig.context(), 2);
    EXPECT_EQ(rig.reg(REG_STAGE), 22);
    launch91(rig.context(), 4);
    EXPECT_EQ(rig.reg(REG_STAGE), 26);
}

// Scenarios 89, 92, -1 and 0 are not in the table, so nothing runs and the stage stays 99.
// Scenario 90 with id 10 plays slot 1.
TEST(LauncherFrame, TheScenarioTableRunsKnownScenariosOnly)
{
    SceneRig rig;
    rig.reg(REG_STAGE) = 99;
    for (int scenario : {89, 92, -1, 0})
        vrkit::dispatchScenario(rig.context(), kTable, scenario, 10);
    EXPECT_TRUE(frametest::names().empty());
    EXPECT_EQ(rig.reg(REG_STAGE), 99);
    vrkit::dispatchScenario(rig.context(), kTable, 90, 10);
    EXPECT_EQ(frametest::names(),
              (std::vector<std::string>{"takeOpenEventView", "sceneA", "takeCloseEventView", "takePlayMidi"}));
}

// The title is the prefix, then シーン, then the number in full-width digits. This holds for one, two
// and three digits.
TEST(LauncherFrame, SlotTitlesUseFullWidthDigits)
{
    char title[128];
    vrkit::slotTitle(title, sizeof title, "P", 1);
    EXPECT_STREQ(title, "Pシーン１");
    vrkit::slotTitle(title, sizeof title, "P", 38);
    EXPECT_STREQ(title, "Pシーン３８");
    vrkit::slotTitle(title, sizeof title, "P", 120);
    EXPECT_STREQ(title, "Pシーン１２０");
}
