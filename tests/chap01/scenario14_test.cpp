// Scenario 14: the gem shown at the tavern and given to Claire, every
// answer to her thanks, and the hand-over to chapter 2.
#include <gtest/gtest.h>

#include <string>

#include "chap01.h"
#include "scene_test_kit.h"
#include "scenario14_trace.h"
#include "scene_trace.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"

using chap01test::answers;
using chap01test::fill;
using chap01test::kScenario14;
using chap01test::kScenario14Gift;
using vrtest::RecordingResident;
using vrtest::SceneRig;
using vrtest::traceMatches;

namespace {

const std::map<std::string, std::string> kNoChoice{{"choice", ""}};

TEST(Scenario14, EachSlotPlaysOnToTheEndOfTheChapter)
{
    const std::string all = fill(kScenario14, {}, kNoChoice);
    struct Case {
        VrSceneFunction scene;
        std::string from;  // the first line the slot plays
    };
    for (const Case& k : {Case{c1scene14_01, "mapShow 78 0 1 10 1"}, Case{c1scene14_02, "mapShow 78 0 1 10 1"},
                          Case{c1scene14_03, "playMidi 108 0"}, Case{c1scene14_04, "mapShow 76 6 2"},
                          Case{c1scene14_05, "playMidi 16 0"}}) {
        SCOPED_TRACE(k.from);
        SceneRig rig;
        rig.reg(REG_CHAPTER_TARGET) = 1;
        rig.reg(REG_CHAPTER_REACHED) = 1;
        EXPECT_TRUE(traceMatches(rig.run(k.scene), all.substr(all.find(k.from))));
        EXPECT_EQ(rig.reg(REG_CHAPTER_TARGET), 2);
        EXPECT_EQ(rig.reg(REG_CHAPTER_REACHED), 2);
    }
}

TEST(Scenario14Slot5, EveryAnswerToClairesThanks)
{
    const std::pair<int, std::string> cases[] = {
        {1, "talk 9: hero 3, 37 4, comment 2\nplayMidi 2 0\ntalk 6: hero 4, comment 1, 37 1\naddLove 37 5"},
        {2, "talk 4: hero 2, 37 1, comment 1\nplayMidi 2 0\ntalk 4: 37 2, comment 1, hero 1\naddLove 37 2"},
        {3, "talk 16: hero 7, 37 7, comment 2\nplayMidi 2 0\ntalk 5: hero 3, comment 1, 37 1\naddLove 37 1"},
        {0, ""},
        {4, ""},
        {-1, ""},
    };
    for (const auto& [result, path] : cases) {
        SCOPED_TRACE(result);
        SceneRig rig;
        answers("takeMessSelectStart", {result});
        EXPECT_TRUE(traceMatches(rig.run(c1scene14_05), fill(kScenario14Gift, {{"choice", path}}, kNoChoice)));
        EXPECT_EQ(rig.reg(REG_CHAPTER_TARGET), 2);
    }
}

// The last scene tests no abort code: run as slot 5 it plays whole.
TEST(Scenario14Slot5, PlaysWholeWhateverTheAbortRegisterHolds)
{
    for (LONG abort : {1, 2, 3}) {
        SceneRig rig;
        rig.reg(REG_ABORT) = abort;
        EXPECT_TRUE(traceMatches(rig.run(c1scene14_05), fill(kScenario14Gift, {}, kNoChoice)));
        EXPECT_EQ(rig.reg(REG_CHAPTER_TARGET), 2);
        EXPECT_EQ(rig.reg(REG_CHAPTER_REACHED), 2);
        EXPECT_EQ(rig.reg(REG_ABORT), abort);
    }
}

// An abort while the tavern talk plays: the scenes after it return at once,
// so the chapter is not left.
TEST(Scenario14, AnAbortInTheChainStopsBeforeTheLastScene)
{
    SceneRig rig;
    rig.reg(REG_CHAPTER_TARGET) = 1;
    RecordingResident::script("takePlayMidi", frametest::writes({{REG_ABORT, 1}}));
    const std::string all = fill(kScenario14, {}, kNoChoice);
    EXPECT_TRUE(traceMatches(rig.run(c1scene14_01), all.substr(0, all.find("mapShow 76 6 2"))));
    EXPECT_EQ(rig.reg(REG_CHAPTER_TARGET), 1);
}

TEST(Scenario14, TheChoiceTextsArePaddedToOneLength)
{
    SceneRig rig;
    rig.run(c1scene14_05);
    EXPECT_EQ(rig.reg(REG_CHOICE_COUNT), 3);
    EXPECT_EQ(rig.text(22).size(), rig.text(23).size());
    EXPECT_EQ(rig.text(23).size(), rig.text(24).size());
}

// In the scene test, slot 5 hands the menu mode back (register 4 = 1) and
// the test goes on in chapter 2.
TEST(Scenario14Slot5, TheSceneTestGoesOnInChapter2)
{
    SceneRig rig;
    rig.reg(REG_SCENE_TEST_MODE) = 2;
    rig.reg(REG_CHAPTER_TARGET) = 1;
    rig.reg(REG_SCENARIO) = 14;
    rig.reg(REG_SCENE_ID) = 5;
    rig.reg(REG_DECK_VIEW_SET) = 3;
    SceneLaunchChap01(rig.context());
    EXPECT_EQ(rig.reg(REG_SCENE_TEST_MODE), 1);
    EXPECT_EQ(rig.reg(REG_DECK_VIEW_SET), 0);
    EXPECT_STREQ(rig.context()->nextFunctionName.text(), "Chap02Entrance");
    EXPECT_STREQ(rig.context()->nextLibraryName.text(), "dll\\Chap02.dll");
}

} // namespace
