// The deck night (slot 26) on the headless stage: the first talk once, the
// choice of the companion (route, affection, party flag; the affection
// flags; the highest affection; the tie order, pair by pair), the talk of
// the first ending flag that is 1, the night with character 38 when nobody
// qualifies; the fortress seen and the run under fire after the deck view
// closes; SYSREG_DECK_FLAG kept and restored; an abort inside a talk;
// a picture of a deck talk after a step; the scene-test loop through the
// slot for each ending. The frame thread runs here, so the suite is not
// one of the ...Scenes suites the ThreadSanitizer pass leaves out.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "chap05_cases.h"
#include "deck_animation.h"
#include "deck_stage.h"
#include "deck_talk_traces.h"
#include "deck_view.h"
#include "layer_stage.h"
#include "platform/msgbox.h"
#include "vr/Diagnostic.h"
#include "vr/VrPrintArea.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"
#include "vr/VrScenarioObjects.h"

namespace {

using namespace chap05test;
using vrtest::RecordingResident;
using vrtest::ResidentAnswer;

int deckNight(VrScenario* c) { return onDeckStage(c, c5scene60_26); }

// Once the deck view is closed: after a companion's talk the fortress seen
// at dawn, then, after either night, the run under fire (every pick there
// answered 0, nobody's in-party register set).
const std::string kAfterATalk = kFortressSeen + kRunUnderFire;
const std::string kNightWith38 = kDeckNightWith38 + kRunUnderFire;
// The writes of the first talk and of the choice show together, by
// register, before the next command.
const std::string kFirstNight = kDeckFirstTalk + "set 701=6024\nset 16015=1\n" + kNightWith38;
const std::string kOnly24 = "getLove 24\nset 16034=1\n" + kTalk26c + kAfterATalk;
const std::string kHeroAlone = kNightWith38;
const std::string kLoveTooLow = "getLove 24\n" + kNightWith38;
const std::string kTwoRoutes = "getLove 23\nset 16033=1\n" + kTalk26b + kAfterATalk;
const std::string kMarkedOne = "getLove 23\ngetLove 25\nset 16033=1\n" + kTalk26b + kAfterATalk;
const std::string kTieTo37 = "getLove 21\ngetLove 37\nset 16040=1\n" + kTalk26i + kAfterATalk;
const std::string kTieTo24 = "getLove 21\ngetLove 24\ngetLove 27\nset 16034=1\n" + kTalk26c + kAfterATalk;
const std::string kUnmarkedHigher = "getLove 23\ngetLove 25\ngetLove 28\nset 16038=1\n" + kTalk26g + kAfterATalk;
const std::string kEarlierFlag = "getLove 25\nset 16035=1\n" + kTalk26a + kAfterATalk;
// Character 24 chosen after a night that left the hero's own ending flag
// set: the talk runs, but the fortress is not seen after it.
const std::string kAloneFlagLeft = "getLove 24\nset 16034=1\n" + kTalk26c + kRunUnderFire;

// Two candidates tied at the highest affection, neither with its affection
// flags: the affection asked in the candidates' order, then the flag and the
// talk of the one the tie order puts first.
std::string tie(int first, int second, int chosenFlag, const std::string& talk)
{
    return "getLove " + std::to_string(first) + "\ngetLove " + std::to_string(second) + "\nset " +
           std::to_string(chosenFlag) + "=1\n" + talk + kAfterATalk;
}

// Registers that let candidates pass their route and party tests.
#define ROUTE_21 "13911=1 10581=1 10021=1"
#define ROUTE_23 "14501=1 10023=1"
#define ROUTE_24 "10355=1 10024=1"
#define ROUTE_25 "10587=1 10025=1"
#define ROUTE_26 "12532=1 10423=1 10026=1"
#define ROUTE_27 "14317=1 10027=1"
#define ROUTE_28 "13720=1 10028=1"
#define ROUTE_29 "14403=1 10029=1"
#define ROUTE_37 "11094=1 10037=1"
#define MARKS_23 " 15503=1 15603=1"
#define MARKS_25 " 15505=1 15605=1"

const vrtest::SceneCase kDeckNightCases[] = {
    {"the first night: the first talk, then nobody qualifies", "", "", kFirstNight.c_str()},
    {"REG_ABORT set: nothing", "", "650=1", ""},
    {"nobody's route holds: no affection asked", "", "16015=1 10021=1 13911=1 10726=2 10355=2", kHeroAlone.c_str()},
    {"only character 24, affection 120", "getLove 120", "16015=1 " ROUTE_24, kOnly24.c_str()},
    {"affection 119 does not qualify", "getLove 119", "16015=1 " ROUTE_24, kLoveTooLow.c_str()},
    {"a party flag of 2 does not qualify", "getLove 500", "16015=1 10355=1 10024=2", kLoveTooLow.c_str()},
    {"character 23 by the second of its routes", "getLove 120", "16015=1 10726=1 10023=1", kTwoRoutes.c_str()},
    {"23 and 25: only 23 has both affection flags, whatever the affection", "getLove 150 200",
     "16015=1 " ROUTE_23 " " ROUTE_25 MARKS_23 " 15605=1", kMarkedOne.c_str()},
    {"23 and 25 both marked: the higher affection", "getLove 200 180",
     "16015=1 " ROUTE_23 " " ROUTE_25 MARKS_23 MARKS_25, kMarkedOne.c_str()},
    {"21 and 37 equal, no marks: the tie order chooses 37", "getLove 150 150",
     "16015=1 " ROUTE_21 " " ROUTE_37, kTieTo37.c_str()},
    {"21, 24 and 27 equal: the tie order chooses 24", "getLove 130 130 130",
     "16015=1 " ROUTE_21 " " ROUTE_24 " " ROUTE_27, kTieTo24.c_str()},
    {"two marked at 130, an unmarked one at 140: the unmarked one", "getLove 130 130 140",
     "16015=1 " ROUTE_23 " " ROUTE_25 " " ROUTE_28 MARKS_23 MARKS_25, kUnmarkedHigher.c_str()},
    {"16031 left at 1 from an earlier night: character 21's talk runs", "getLove 200",
     "16015=1 16031=1 " ROUTE_25, kEarlierFlag.c_str()},
    {"16030 left at 1 from an earlier night, 24 chosen now: no fortress seen after the talk", "getLove 120",
     "16015=1 16030=1 " ROUTE_24, kAloneFlagLeft.c_str()},
};

// The tie order 37, 25, 28, 23, 26, 29, 24, 27, 21, one neighbouring pair a
// case: the two tied at 150, the earlier of the pair chosen.
const std::string kTies[] = {
    tie(25, 37, 16040, kTalk26i), tie(25, 28, 16035, kTalk26d), tie(23, 28, 16038, kTalk26g),
    tie(23, 26, 16033, kTalk26b), tie(26, 29, 16036, kTalk26e), tie(24, 29, 16039, kTalk26h),
    tie(24, 27, 16034, kTalk26c), tie(21, 27, 16037, kTalk26f),
};

const vrtest::SceneCase kTieCases[] = {
    {"37 before 25", "getLove 150 150", "16015=1 " ROUTE_37 " " ROUTE_25, kTies[0].c_str()},
    {"25 before 28", "getLove 150 150", "16015=1 " ROUTE_25 " " ROUTE_28, kTies[1].c_str()},
    {"28 before 23", "getLove 150 150", "16015=1 " ROUTE_28 " " ROUTE_23, kTies[2].c_str()},
    {"23 before 26", "getLove 150 150", "16015=1 " ROUTE_23 " " ROUTE_26, kTies[3].c_str()},
    {"26 before 29", "getLove 150 150", "16015=1 " ROUTE_26 " " ROUTE_29, kTies[4].c_str()},
    {"29 before 24", "getLove 150 150", "16015=1 " ROUTE_29 " " ROUTE_24, kTies[5].c_str()},
    {"24 before 27", "getLove 150 150", "16015=1 " ROUTE_24 " " ROUTE_27, kTies[6].c_str()},
    {"27 before 21", "getLove 150 150", "16015=1 " ROUTE_27 " " ROUTE_21, kTies[7].c_str()},
};

TEST(Chap05DeckNight, c5scene60_26) { vrtest::expectCases(deckNight, kDeckNightCases, kForm); }
TEST(Chap05DeckNight, TheTieOrderPairByPair) { vrtest::expectCases(deckNight, kTieCases, kForm); }

// The flag the deck event view reads while a deck scene runs: 1 during the
// night (saved), back to 0 after it when it was 0, left at any other value.
TEST(Chap05DeckNight, TheDeckFlagIsSetForTheNightAndPutBackOnlyFromZero)
{
    for (const LONG before : {0, 1, 3}) {
        vrtest::SceneRig rig;
        rig.reg(16015) = 1;
        VrScenario* c = rig.context();
        *c->sysRegs.item(SYSREG_DECK_FLAG) = before;
        LONG during = -1;
        ResidentAnswer page;
        page.action = [&](VrScenario& s) { during = *s.sysRegs.item(SYSREG_DECK_FLAG); };
        RecordingResident::script("takeCharaTalkName", page);
        onDeckStage(c, c5scene60_26);
        EXPECT_EQ(during, 1) << before;
        EXPECT_EQ(*c->sysRegs.item(SYSREG_DECK_FLAG), before == 0 ? 0 : 1) << before;
    }
    vrtest::SceneRig rig;
    rig.reg(REG_ABORT) = 1;
    *rig.context()->sysRegs.item(SYSREG_DECK_FLAG) = 3;
    onDeckStage(rig.context(), c5scene60_26);
    EXPECT_EQ(*rig.context()->sysRegs.item(SYSREG_DECK_FLAG), 3);
}

// The player quits at a page of character 24's talk while the deck's
// frames run: the night stops its frame work before the exception passes
// on; the deck view's layers, the flag and the ending flag stay as they
// were at that moment.
TEST(Chap05DeckNight, AnAbortInsideATalkStopsTheFramesBeforeItPassesOn)
{
    LayerStage stage;
    VrScenario* c = stage.context();
    stage.rig.reg(16015) = 1;
    stage.rig.reg(10355) = 1;
    stage.rig.reg(10024) = 1;
    ResidentAnswer love;
    love.result = 120;
    RecordingResident::script("takeGetLove", love);
    for (int i = 0; i < 9; ++i)
        RecordingResident::script("takeEventHitret", {});
    ResidentAnswer quit;
    quit.setQuitEvent = true;
    quit.raise = ResidentAnswer::Raise::ExitScenario;
    bool framesRanAtTheClick = false;
    quit.action = [&](VrScenario&) { framesRanAtTheClick = stage.view().isFrameThreadRunning() != 0; };
    RecordingResident::script("takeEventHitret", quit);
    const int drawCount = stage.view().drawCount;
    EXPECT_THROW(c5scene60_26(c), ExitScenarioException);
    EXPECT_TRUE(framesRanAtTheClick);
    EXPECT_EQ(stage.view().isFrameThreadRunning(), 0);
    EXPECT_EQ(stage.view().frameCallbacks[0].function, nullptr);
    EXPECT_EQ(stage.view().frameCallbacks[0].argument, nullptr);
    EXPECT_EQ(stage.view().drawCount, drawCount - 1);
    EXPECT_TRUE(stage.used(5));
    EXPECT_EQ(*c->sysRegs.item(SYSREG_DECK_FLAG), 1);
    EXPECT_EQ(stage.rig.reg(16034), 1);
}

// The player quits in the run under fire, after the deck view has closed:
// the exception still passes through the night's handler, on a view whose
// frames have stopped already; the deck flag was put back before the run.
TEST(Chap05DeckNight, AQuitInTheRunUnderFirePassesThroughTheNight)
{
    LayerStage stage;
    VrScenario* c = stage.context();
    stage.rig.reg(16015) = 1;
    ResidentAnswer quit;
    quit.setQuitEvent = true;
    quit.raise = ResidentAnswer::Raise::ExitScenario;
    RecordingResident::script("s115so001", quit);
    const int drawCount = stage.view().drawCount;
    EXPECT_THROW(c5scene60_26(c), ExitScenarioException);
    EXPECT_EQ(stage.view().isFrameThreadRunning(), 0);
    EXPECT_EQ(stage.view().frameCallbacks[0].function, nullptr);
    EXPECT_EQ(stage.view().drawCount, drawCount - 1);
    EXPECT_EQ(*c->sysRegs.item(SYSREG_DECK_FLAG), 0);
    EXPECT_EQ(stage.rig.reg(16030), 1);
    EXPECT_EQ(stage.rig.reg(16017), 0);
    EXPECT_EQ(stage.rig.reg(REG_PROGRESS), 0);
}

// Character 21's talk after deck step 21: character 21 beside the hero,
// character 37 gone, the deck event view built again (output/).
TEST(Chap05DeckNight, APictureOfATalkAfterItsStep)
{
    LayerStage stage;
    VrScenario* c = stage.context();
    c->create("hit", OBJECT_KIND_HITRET);
    DeckAnimation deck;
    openDeckView(c, &deck, 250, 160);
    deck.play(1);
    deck.play(3);
    bool seen = false;
    ResidentAnswer firstBustUp;
    firstBustUp.action = [&](VrScenario&) {
        seen = true;
        stage.screenshot("deck_talk_26a_step21");
        EXPECT_EQ(deck.actors[1].x, 230);
        EXPECT_EQ(deck.actors[1].y, 150);
        EXPECT_EQ(deck.actors[1].pose, 4);
        bool shown37 = false;
        deck.shownActors.forEach([&](DeckActor* a) {
            shown37 = shown37 || a == &deck.actors[9];
            return 1;
        });
        EXPECT_FALSE(shown37);
        for (int n = 9; n <= 15; ++n)
            EXPECT_TRUE(stage.used(n)) << n;
        for (const char* name : {"EventName1.Aria", "EventMess1.Aria", "EventName2.Aria", "EventMess2.Aria"})
            EXPECT_NE(c->findObjectTarget(name, OBJECT_KIND_PRINT_AREA), nullptr) << name;
        // Character 21's figure on the deck: the actors' layer holds it.
        EXPECT_NE(stage.layer(6).image.pixel(230 + 16, 150 + 24), 0);
    };
    RecordingResident::script("takeDrawBU", firstBustUp);
    c5scene60_26a(c, &deck);
    closeDeckView(c);
    EXPECT_TRUE(seen);
}

// The scene-test loop in mode 2 from slot 26 to the last slot, once for
// each ending the night can choose: the night plays with its talk, the
// loop ends back at the menu (register 4 at 1) and no register access
// leaves its range.
TEST(Chap05DeckNight, TheSceneTestLoopWalksTheNightForEachEnding)
{
    struct Walk {
        const char* registers;  // n=v ...
        int endingFlag;
        int picture;  // the talk's first event picture
    };
    const Walk walks[] = {
        {"", 16030, 680},
        {ROUTE_21, 16031, 1010},
        {ROUTE_23, 16033, 1020},
        {ROUTE_24, 16034, 1030},
        {ROUTE_25, 16035, 1040},
        {"12532=1 10423=1 10026=1", 16036, 1070},
        {ROUTE_27, 16037, 1050},
        {ROUTE_28, 16038, 1060},
        {"14403=1 10029=1", 16039, 1080},
        {ROUTE_37, 16040, 1000},
    };
    for (const Walk& w : walks) {
        SCOPED_TRACE(w.endingFlag);
        vrtest::SceneRig rig;
        StageWindows stage(rig.context());
        platform::headless::clearMessageBoxes();
        std::istringstream words(w.registers);
        for (std::string word; words >> word;)
            rig.reg(std::stoi(word.substr(0, word.find('=')))) = std::stoi(word.substr(word.find('=') + 1));
        rig.reg(REG_SCENE_TEST_MODE) = 2;
        rig.reg(REG_CHAPTER_TARGET) = 5;
        rig.reg(REG_SCENARIO) = 60;
        rig.reg(REG_SCENE_ID) = 26;
        ResidentAnswer love;
        love.result = 120;
        RecordingResident::setDefault("takeGetLove", love);
        ResidentAnswer menu;
        menu.intWrites = {{REG_CHAPTER_TARGET, 7}};
        RecordingResident::script("SceneLauncher", menu);
        SceneLaunchChap05(rig.context());
        // The walk goes on to slot 55, whose night on deck runs the farewell
        // and the final scene, which sets the chapter target to 9: the loop
        // leaves there, still in mode 2.
        EXPECT_EQ(rig.reg(REG_SCENE_TEST_MODE), 2);
        EXPECT_EQ(rig.reg(REG_CHAPTER_TARGET), 9);
        EXPECT_EQ(rig.reg(w.endingFlag), 1);
        EXPECT_TRUE(platform::headless::messageBoxes().empty());
        const std::vector<vrtest::ResidentCall> calls = RecordingResident::calls();
        EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [&](const vrtest::ResidentCall& call) {
            return call.name == "takeDrawEV" && call.intArgs.count(5) != 0 && call.intArgs.at(5) == w.picture;
        }));
        EXPECT_EQ(rig.reg(REG_SCENE_ID), 56);
    }
}

} // namespace
