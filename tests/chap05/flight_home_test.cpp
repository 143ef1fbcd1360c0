// Out of the fortress and home: the antagonist's last words once after the
// last battle (slot 52) and its two companion picks, the boarding (slot
// 53), leaving the fortress (slot 55) with its pick and its two waits on
// the clock, and the night on the aircraft's deck (slot 56) on the
// headless stage, which runs the farewell, the final scene and the ending;
// SYSREG_DECK_FLAG kept and restored; an exception from a command inside
// the deck view or from the farewell stops the deck's frame work before it
// passes on.
//
// Slots 52 and 53, and slot 55's waits with the night kept out, run no
// thread (Chap05FlightHomeScenes); slots 55 and 56 play the deck's steps
// on the layer view's frame thread (Chap05FlightHome).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chap05_cases.h"
#include "deck_stage.h"
#include "ending_traces.h"
#include "layer_stage.h"
#include "vr/Diagnostic.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"

namespace {

using namespace chap05test;
using vrtest::RecordingResident;
using vrtest::ResidentAnswer;
using vrtest::SceneCase;

// ---- slot 53, the boarding, which slot 52 always runs at its end ----

constexpr char kBoardingTrace[] = R"(
    stopMidi 0
    mapJump 117 6
    anyOrder 4: aircraftBuilder 3, hero 1
    mapJump 117 7
    set 701=6038
)";

const SceneCase kBoardingCases[] = {
    {"the boarding", "", "", kBoardingTrace},
    {"map jumps off", "", "99=0", R"(
        stopMidi 0
        anyOrder 4: aircraftBuilder 3, hero 1
        set 701=6038
    )"},
    {"aborted on entry", "", "650=2", ""},
};

// ---- slot 52, the antagonist's last words ----

constexpr char kAloneTen[] = "isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)\n";
constexpr char kPickTen[] = "chrRnd 21 23 24 25 26 27 28 29 30 31\n";
constexpr char kAloneEight[] = "isAlone 21 23 24 25 26 27 28 29 (== 1)\n";
constexpr char kPickEight[] = "chrRnd 21 23 24 25 26 27 28 29\n";

// The talk with what the companions say at its two picks (`callOut` after
// the alone test of the ten, `farewell` after that of the eight), then the
// boarding.
std::string lastWordsTrace(const std::string& callOut, const std::string& farewell)
{
    return std::string(R"(
        playMidi 120 0
        mapJump 118 14
        page antagonist 1
        mapJump 118 15
        set 16025=1
        mapJump 118 16
        mapJump 118 17
        mapJump 118 18
        stopMidi 0
        page hero 1
        mapJump 118 19
        playMidi 9 0
        page hero 1
        mapJump 118 20
        anyOrder 9: antagonist 5, 38 3, hero 1
        mapJump 118 21
        page hero 1
        mapJump 118 22
        anyOrder 3: 38 2, hero 1
        mapJump 118 23
        anyOrder 3: hero 2, antagonist 1
    )") + kAloneTen + callOut + R"(
        playMidi 5 0
        anyOrder 8: antagonist 6, hero 2
        mapJump 118 24
        page 38 1
        mapJump 118 27
        anyOrder 2: hero 1, 38 1
    )" + kAloneEight + farewell + R"(
        anyOrder 3: 38 3
        mapJump 118 26
        set 701=6036
    )" + kBoardingTrace;
}

const std::string kLastWordsAlone = lastWordsTrace("page 37 1\n", "page 37 1\npage 37 1\n");
const std::string k23Then24 = lastWordsTrace(std::string(kPickTen) + "page 23 1\npage hero 1\n",
                                        std::string(kPickEight) + "page 24 1\npage 24 1\npage 24 1\npage 38 1\n");
const std::string k21Then28 =
    lastWordsTrace(std::string(kPickTen) + "page 21 1\n", std::string(kPickEight) + "page 28 1\npage 28 1\npage 38 1\n");
const std::string k28Then24 = lastWordsTrace(std::string(kPickTen) + "page 28 1\n",
                                             std::string(kPickEight) + "page 24 1\npage 24 1\npage 24 1\npage 38 1\n");
const std::string k31Then21 =
    lastWordsTrace(std::string(kPickTen) + "page 31 1\n", std::string(kPickEight) + "page 21 1\npage 21 1\n");
const std::string k24Then27 = lastWordsTrace(std::string(kPickTen) + "page 24 1\n", std::string(kPickEight) + "page 27 1\n");
const std::string k30Then23 =
    lastWordsTrace(std::string(kPickTen) + "page 30 1\n", std::string(kPickEight) + "page 23 1\npage 23 1\n");
const std::string k29Then25 =
    lastWordsTrace(std::string(kPickTen) + "page 29 1\n", std::string(kPickEight) + "page 25 1\npage 25 1\n");
const std::string k26Then26 =
    lastWordsTrace(std::string(kPickTen) + "page 26 1\n", std::string(kPickEight) + "page 26 1\npage 26 1\n");
const std::string k27Then29 =
    lastWordsTrace(std::string(kPickTen) + "page 27 1\n", std::string(kPickEight) + "page 29 1\npage 29 1\n");
const std::string kLastWordsNoBranch = lastWordsTrace(kPickTen, kPickEight);
// Only characters 30 and 31 travel with the hero: the ten's pick finds
// one of them, the eight's alone test finds nobody.
const std::string kOnly30And31 = lastWordsTrace(std::string(kPickTen) + "page 30 1\n", "page 37 1\npage 37 1\n");
const std::string kPickedOutsideTheEight = lastWordsTrace(std::string(kPickTen) + "page 25 1\n", kPickEight);

const SceneCase kLastWordsCases[] = {
    {"after the last battle, the hero alone at both picks", "isAlone 1 1", "16024=1", kLastWordsAlone.c_str()},
    {"23 answers the hero; 24 and character 38", "isAlone 0 0; chrRnd 23 24", "16024=1", k23Then24.c_str()},
    {"21, then 28 and character 38", "isAlone 0 0; chrRnd 21 28", "16024=1", k21Then28.c_str()},
    {"28, then 24 and character 38", "isAlone 0 0; chrRnd 28 24", "16024=1", k28Then24.c_str()},
    {"31, then 21", "isAlone 0 0; chrRnd 31 21", "16024=1", k31Then21.c_str()},
    {"24, then 27's one page", "isAlone 0 0; chrRnd 24 27", "16024=1", k24Then27.c_str()},
    {"30, then 23", "isAlone 0 0; chrRnd 30 23", "16024=1", k30Then23.c_str()},
    {"29, then 25", "isAlone 0 0; chrRnd 29 25", "16024=1", k29Then25.c_str()},
    {"26, then 26", "isAlone 0 0; chrRnd 26 26", "16024=1", k26Then26.c_str()},
    {"27, then 29", "isAlone 0 0; chrRnd 27 29", "16024=1", k27Then29.c_str()},
    {"picks without a branch: no page", "isAlone 0 0; chrRnd noBranch noBranch", "16024=1", kLastWordsNoBranch.c_str()},
    {"only 30 and 31 with the hero", "isAlone 0 1; chrRnd 30", "16024=1", kOnly30And31.c_str()},
    {"the eight's pick answered 30: no page", "isAlone 0 0; chrRnd 25 30", "16024=1",
     kPickedOutsideTheEight.c_str()},
    {"before the last battle: the boarding alone", "", "", kBoardingTrace},
    {"16024 at 2 is not after the last battle", "", "16024=2", kBoardingTrace},
    {"the last words heard already", "", "16024=1 16025=1", kBoardingTrace},
    {"16025 at 2 counts as heard", "", "16024=1 16025=2", kBoardingTrace},
    {"aborted on entry: not even the boarding", "", "650=1 16024=1", ""},
};

TEST(Chap05FlightHomeScenes, c5scene60_52) { vrtest::expectCases(c5scene60_52, kLastWordsCases, kForm); }
TEST(Chap05FlightHomeScenes, c5scene60_53) { vrtest::expectCases(c5scene60_53, kBoardingCases, kForm); }

// The talk plays once: a second run of the slot goes straight to the
// boarding.
TEST(Chap05FlightHomeScenes, TheLastWordsPlayOnce)
{
    vrtest::SceneRig rig;
    rig.reg(16024) = 1;
    rig.run(c5scene60_52);
    EXPECT_EQ(rig.reg(16025), 1);
    rig.clear();
    rig.reg(REG_PROGRESS) = 0;
    EXPECT_TRUE(vrtest::traceMatches(rig.run(c5scene60_52), kBoardingTrace));
}

// ---- slot 56, the night on deck, and what it runs ----

// The farewell with nobody in the party, the tavern, and the final scene
// up to the choice of its ending. The night's last picture change, clearCG
// 1 with the frames stopped, and the break-up's move with the views kept
// read as one map move in the notation, which then shows no write made
// between them (I[16001]: the deck flag's test checks it).
constexpr char kFarewellAfterNight[] = R"(
    mapJump 115 19
    recoveryAll
    mapJump 38 215
    playMidi 108 0
    anyOrder 14: tavernMaster 6, hero 8
    mapJump 38 216
    playMidi 6 0
    anyOrder 14: hero 6, 38 8
    set 701=6042
    set 16029=1
    mapJump 38 217
    playMidi 6 0
    mapJump 37 72
    page hero 1
    drawEV 750 1 1
    page 38 1
    page 38 1
    clearCG 1
    set 701=6099
    mapJump 37 73
)";

constexpr char kNightOnDeck[] = R"(
    playMidi 5 0
    deckStep 77
    anyOrder 6: hero 6
    deckStep 79
    drawBU 17 2 1 1
    page 37 1
    clearCG 1
    deckStep 81
    page hero 1
    deckStep 83
    anyOrder 9: 37 4, hero 5
    clearCG 1
    playMidi 14 0
    drawEV 740 1 1
    anyOrder 14: 37 6, hero 8
)";

const std::string kNightNoEnding = std::string(kNightOnDeck) + kFarewellAfterNight + "set 250=9\n";
const std::string kNightEnding9 = std::string(kNightOnDeck) + R"(
    mapJump 115 19
    removeParty 17
    recoveryAll
)" + std::string(kFarewellAfterNight).substr(std::string(kFarewellAfterNight).find("    mapJump 38 215")) + kEnding9Trace +
                             "set 20=9\nset 250=9\n";

int nightOnStage(VrScenario* c) { return onDeckStage(c, c5scene60_56); }

const SceneCase kNightCases[] = {
    {"the night, the farewell and the final scene without an ending flag", "", "", kNightNoEnding.c_str()},
    {"character 37 in the party and her flag: ending 9", "", "10037=1 16040=1", kNightEnding9.c_str()},
    {"aborted on entry", "", "650=3", ""},
};

TEST(Chap05FlightHome, c5scene60_56) { vrtest::expectCases(nightOnStage, kNightCases, kForm); }

// ---- slot 55, leaving the fortress, which runs the night ----

std::string leavingTrace(const std::string& pointing)
{
    return std::string(R"(
        stopMidi 0
        page aircraftBuilder 1
        mapJump 115 10
        page aircraftBuilder 1
        playMidi 5 0
        drawEV 730 1 1
    )") + kPickEight + pointing + R"(
        s115so001 12
        clearCG 1
        anyOrder 3: antagonist 3
        set 16041=1
        mapJump 115 13
        drawEV 731 1 1
        s115so001 22
        drawEV 732 1 1
        s115so001 23
        clearCG 1
        mapJump 115 11
        page 38 1
        mapJump 115 14
        page 37 1
        s115so001 21
        set 16027=1
    )" + kNightNoEnding;
}

const std::string kPointedBy24 = leavingTrace("page 24 1\npage hero 1\n");
const std::string kPointedBy21 = leavingTrace("page 21 1\n");
const std::string kPointedBy29 = leavingTrace("page 29 1\n");
const std::string kPointedBy23 = leavingTrace("page 23 1\n");
const std::string kPointedBy25 = leavingTrace("page 25 1\n");
const std::string kPointedBy26 = leavingTrace("page 26 1\n");
const std::string kPointedBy27 = leavingTrace("page 27 1\n");
const std::string kPointedBy28 = leavingTrace("page 28 1\n");
const std::string kPointedBy37 = leavingTrace("page 37 1\n");

int leavingOnStage(VrScenario* c) { return onDeckStage(c, c5scene60_55); }

const SceneCase kLeavingCases[] = {
    {"24 and the hero", "chrRnd 24", "", kPointedBy24.c_str()},
    {"21's one page", "chrRnd 21", "", kPointedBy21.c_str()},
    {"29's one page", "chrRnd 29", "", kPointedBy29.c_str()},
    {"23's one page", "chrRnd 23", "", kPointedBy23.c_str()},
    {"25's one page", "chrRnd 25", "", kPointedBy25.c_str()},
    {"26's one page", "chrRnd 26", "", kPointedBy26.c_str()},
    {"27's one page", "chrRnd 27", "", kPointedBy27.c_str()},
    {"28's one page", "chrRnd 28", "", kPointedBy28.c_str()},
    {"30 is not of the eight: character 37", "chrRnd 30", "", kPointedBy37.c_str()},
    {"no branch: character 37", "chrRnd noBranch", "", kPointedBy37.c_str()},
    {"aborted on entry: not even the night", "", "650=1", ""},
};

TEST(Chap05FlightHome, c5scene60_55) { vrtest::expectCases(leavingOnStage, kLeavingCases, kForm); }

// The fortress's end is shown with two waits of two seconds on the clock:
// the first between its second picture and the jump to point 22, the
// second between the jump to point 23 and the clearing of the picture;
// nothing else in the scene waits. The resident raises REG_ABORT at the
// last jump, so the night returns at its abort test.
TEST(Chap05FlightHomeScenes, c5scene60_55WaitsTwiceForTwoSeconds)
{
    vrtest::SceneRig rig;
    const DWORD start = GetTickCount();
    std::vector<std::string> timeline;
    auto note = [&](const std::string& name, bool withArg) {
        ResidentAnswer a;
        a.action = [&, name, withArg](VrScenario&) {
            const int arg = rig.reg(REG_CMD_ARG);
            timeline.push_back(name + (withArg ? " " + std::to_string(arg) : "") + " +" +
                               std::to_string(GetTickCount() - start));
            if (name == "s115so001" && arg == 21)
                rig.reg(REG_ABORT) = 1;
        };
        RecordingResident::setDefault(name, a);
    };
    note("s115so001", true);
    note("takeDrawEV", true);
    note("takeClearCG", false);  // a jump's clearCG leaves the argument register as it was
    rig.run(c5scene60_55);
    const std::vector<std::string> expected = {
        "takeClearCG +0",     "s115so001 10 +0",    "takeDrawEV 730 +0",  "s115so001 12 +0",
        "takeClearCG +0",     "takeClearCG +0",     "s115so001 13 +0",    "takeDrawEV 731 +0",
        "s115so001 22 +2000", "takeDrawEV 732 +2000", "s115so001 23 +2000", "takeClearCG +4000",
        "takeClearCG +4000",  "s115so001 11 +4000", "takeClearCG +4000",  "s115so001 14 +4000",
        "s115so001 21 +4000",
    };
    EXPECT_EQ(timeline, expected);
    EXPECT_EQ(rig.reg(16027), 1);
    EXPECT_EQ(rig.reg(16001), 0) << "the night kept out";
}

// The flag the deck event view reads: 1 through the night (saved), back to
// 0 after it when it was 0, left at any other value; I[16001] set.
TEST(Chap05FlightHome, TheDeckFlagIsSetForTheNightAndPutBackOnlyFromZero)
{
    for (const LONG before : {0, 1, 2}) {
        vrtest::SceneRig rig;
        VrScenario* c = rig.context();
        *c->sysRegs.item(SYSREG_DECK_FLAG) = before;
        LONG during = -1;
        ResidentAnswer page;
        page.action = [&](VrScenario& s) { during = *s.sysRegs.item(SYSREG_DECK_FLAG); };
        RecordingResident::script("takeCharaTalkName", page);
        onDeckStage(c, c5scene60_56);
        EXPECT_EQ(during, 1) << before;
        EXPECT_EQ(*c->sysRegs.item(SYSREG_DECK_FLAG), before == 0 ? 0 : 1) << before;
        EXPECT_EQ(rig.reg(16001), 1) << before;
    }
    vrtest::SceneRig rig;
    rig.reg(REG_ABORT) = 1;
    *rig.context()->sysRegs.item(SYSREG_DECK_FLAG) = 2;
    onDeckStage(rig.context(), c5scene60_56);
    EXPECT_EQ(*rig.context()->sysRegs.item(SYSREG_DECK_FLAG), 2);
    EXPECT_EQ(rig.reg(16001), 0);
}

// Any exception stops the deck's frame work (drawing suspended, frame
// callback slot 0 cleared, the frame thread stopped) and passes on: a
// page inside the deck view while the frames run, the player's quit at
// the same page, and a page of the tavern after the deck view has closed.
TEST(Chap05FlightHome, AnExceptionStopsTheFrameWorkAndPassesOn)
{
    struct Failure {
        const char* name;
        int page;  // the speaker label call that raises (from 1)
        ResidentAnswer::Raise raise;
        bool deckOpen;  // the deck view still open at that page
    };
    // Pages 1 to 31 are the night's; 32 is the tavern's first.
    const Failure failures[] = {
        {"a fault at a page on deck", 8, ResidentAnswer::Raise::Diagnostic, true},
        {"the quit at a page on deck", 8, ResidentAnswer::Raise::ExitScenario, true},
        {"a fault at the tavern", 32, ResidentAnswer::Raise::Diagnostic, false},
    };
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.name);
        LayerStage stage;
        VrScenario* c = stage.context();
        for (int i = 1; i < f.page; ++i)
            RecordingResident::script("takeCharaTalkName", {});
        ResidentAnswer fail;
        fail.raise = f.raise;
        fail.setQuitEvent = f.raise == ResidentAnswer::Raise::ExitScenario;
        bool framesRan = false;
        fail.action = [&](VrScenario&) { framesRan = stage.view().isFrameThreadRunning() != 0; };
        RecordingResident::script("takeCharaTalkName", fail);
        const int drawCount = stage.view().drawCount;
        if (f.raise == ResidentAnswer::Raise::ExitScenario)
            EXPECT_THROW(c5scene60_56(c), ExitScenarioException);
        else
            EXPECT_THROW(c5scene60_56(c), Diagnostic);
        EXPECT_EQ(framesRan, f.deckOpen);
        EXPECT_EQ(stage.view().isFrameThreadRunning(), 0);
        EXPECT_EQ(stage.view().frameCallbacks[0].function, nullptr);
        EXPECT_EQ(stage.view().frameCallbacks[0].argument, nullptr);
        EXPECT_EQ(stage.view().drawCount, drawCount - 1);
        // Nothing after the page ran: the deck's layers, the flag and
        // I[16001] as they were at that moment.
        EXPECT_EQ(stage.used(5), f.deckOpen);
        EXPECT_EQ(*c->sysRegs.item(SYSREG_DECK_FLAG), f.deckOpen ? 1 : 0);
        EXPECT_EQ(stage.rig.reg(16001), f.deckOpen ? 0 : 1);
        EXPECT_EQ(stage.rig.reg(16029), 0);
    }
}

} // namespace
