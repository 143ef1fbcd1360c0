// The large aircraft: the builder's promise (slot 16), character 38 fetched
// (18), the way to the aircraft (20), boarding and take-off (22) and the
// flight into the night (24). Slots 16 and 24 play on into the deck night
// and the scenes it runs: their picks are cases with the rest of the row
// kept out (the resident raises REG_ABORT at a map move), and the whole row
// runs on the deck stage, where the frame thread draws the deck, in a suite
// that is not one of the ...Scenes suites.
#include <gtest/gtest.h>

#include <algorithm>

#include "chap05_cases.h"
#include "deck_stage.h"
#include "deck_talk_traces.h"
#include "vr/Diagnostic.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"

namespace {

using namespace chap05test;
using vrtest::RecordingResident;
using vrtest::ResidentAnswer;
using vrtest::SceneCase;

constexpr char kAircraftPick[] = "chrRnd 21 23 24 25 26 27 28 29 30 31\n";
constexpr char kAircraftAloneTest[] = "isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)\n";

std::string picked(const char* pages) { return std::string(kAircraftPick) + pages; }

// Slot 16 up to its row: each pick's pages as given.
std::string promise(const char* first, const char* second, const char* third)
{
    return std::string(R"(
        playMidi 111 0
        page aircraftBuilder 1
        page aircraftBuilder 1
        page aircraftBuilder 1
        page aircraftBuilder 1
        page hero 1
        page aircraftBuilder 1
        page aircraftBuilder 1
        page hero 1
        page comment 1
        page aircraftBuilder 1
        page aircraftBuilder 1
        page aircraftBuilder 1
        page aircraftBuilder 1
        page hero 1
)") + picked(first) + R"(
        page aircraftBuilder 1
        page aircraftBuilder 1
)" + picked(second) + R"(
        page aircraftBuilder 1
        page aircraftBuilder 1
        page hero 1
)" + picked(third) + R"(
        page hero 1
        setDestination 23100
        set 701=6014
        set 16010=1
)";
}

std::string fetching(const char* pick)
{
    return std::string(R"(
        playMidi 1 0
        mapJump 211 13
        page hero 1
        page 38 1
        page hero 1
        page 38 1
)") + picked(pick) + R"(
        page 38 1
        page 38 1
        addParty 18
        mapJump 211 11
        set 701=6016
)";
}

const std::string kToTheAircraft = R"(
        playMidi 111 0
        mapJump 29 4
        page hero 1
        page aircraftBuilder 1
        set 701=6018
        set 16012=1
        mapJump 29 1
)";

// Slot 22: `first` after its first pick, `promised` the hero's page of
// flag 14940 (or nothing), `second` the party test's outcome.
std::string boarding(const char* first, const char* promised, const std::string& second)
{
    return std::string(R"(
        playMidi 111 0
        page hero 1
)") + picked(first) + R"(
        stopMidi -1
        page aircraftBuilder 1
        page aircraftBuilder 1
        page hero 1
        playMidi 9 0
        page 38 1
        page 38 1
        page 37 1
)" + promised + "\n" + second + R"(
        page aircraftBuilder 1
        stopMidi -1
        playMidi 119 0
        page hero 1
        page aircraftBuilder 1
        set 701=6020
)";
}

// Slot 24 up to the deck night: `company` after its alone test.
std::string flight(const std::string& company)
{
    return std::string(R"(
        playMidi 119 0
        mapJump 115 18
        page aircraftBuilder 1
        mapJump 115 1
        page aircraftBuilder 1
        page hero 1
)") + kAircraftAloneTest + company + R"(
        page aircraftBuilder 1
        page hero 1
        stopMidi -1
        page aircraftBuilder 1
        mapJump 115 2
        playMidi 119 -1
        page aircraftBuilder 1
        mapJump 115 3
        page aircraftBuilder 1
        page hero 1
        page aircraftBuilder 1
        page hero 1
        page aircraftBuilder 1
        page hero 1
        page aircraftBuilder 1
        page hero 1
        page hero 1
        page aircraftBuilder 1
        page hero 1
        set 701=6022
        set 16014=1
        mapJump 115 4
)";
}

// ---- slots 18, 20 and 22 on their own ----

const std::string kFetched27 = fetching("page 27 1");
const std::string kFetched31 = fetching("page 31 1\npage hero 1");
const std::string kFetchedAlone = fetching("page hero 1");
const std::string kFetched30 = fetching("page 30 1");
const SceneCase kFetchingCases[] = {
    {"a companion answers", "chrRnd 27", "", kFetched27.c_str()},
    {"31 and the hero", "chrRnd 31", "", kFetched31.c_str()},
    {"nobody: the hero", "chrRnd noBranch", "", kFetchedAlone.c_str()},
    {"38 already in the party: she joins again", "chrRnd 30", "10038=1", kFetched30.c_str()},
    {"REG_ABORT set: nothing", "", "650=1", ""},
};

const SceneCase kToTheAircraftCases[] = {
    {"every run", "", "", kToTheAircraft.c_str()},
    {"REG_ABORT set: nothing", "", "650=3", ""},
};

const std::string kBoardingNobody = boarding("page hero 1", "", "page hero 1");
const std::string kBoarding31Then30 =
    boarding("page 31 1\npage aircraftBuilder 1", "page hero 1", picked("page 30 1\npage hero 1"));
const std::string kBoarding25Then31 = boarding("page 25 1", "", picked("page 31 1\npage hero 1"));
const std::string kBoarding21 = boarding("page 21 1", "", picked("page 21 1"));
const std::string kBoarding23Then29 = boarding("page 23 1", "", picked("page 29 1"));
const std::string kBoardingNoPage = boarding("page hero 1", "", kAircraftPick);
const SceneCase kTakeOffCases[] = {
    {"nobody along, 14940 at 0: the hero's page, no second pick", "chrRnd noBranch", "", kBoardingNobody.c_str()},
    {"14940 at 2 counts as not set", "chrRnd noBranch", "14940=2", kBoardingNobody.c_str()},
    {"14940 set; 31 at the first pick, 30 at the second", "chrRnd 31 30", "14940=1 10030=1",
     kBoarding31Then30.c_str()},
    {"31 at the second pick; a mark of 2 makes the pick", "chrRnd 25 31", "10031=2",
     kBoarding25Then31.c_str()},
    {"21's mark, the first register tested", "chrRnd 21 21", "10021=1",
     kBoarding21.c_str()},
    {"29 answers the second pick", "chrRnd 23 29", "10029=1", kBoarding23Then29.c_str()},
    {"a party mark, the second pick answered outside: no page at all", "chrRnd noBranch noBranch", "10026=1",
     kBoardingNoPage.c_str()},
    {"REG_ABORT set: nothing", "", "650=1", ""},
};

// ---- slot 24 ----

// Its picks with the night kept out: the resident raises REG_ABORT at the
// last map move (s115so001's fifth call), so the deck night returns at its
// abort test.

const std::string kFlightAlone = flight("page aircraftBuilder 1");
const std::string kFlight21 = flight(picked("page 21 1"));
const std::string kFlight23 = flight(picked("page 23 1\npage hero 1\npage 23 1\npage aircraftBuilder 1"));
const std::string kFlight24 = flight(picked("page 24 1\npage 24 1"));
const std::string kFlight27 = flight(picked("page 27 1\npage 27 1"));
const std::string kFlight28 = flight(picked("page 28 1\npage 28 1\npage hero 1"));
const std::string kFlight29 = flight(picked("page 29 1\npage aircraftBuilder 1"));
const std::string kFlight31 = flight(picked("page 31 1"));
const std::string kFlight25 = flight(picked("page 25 1"));
const std::string kFlight26 = flight(picked("page 26 1"));
const std::string kFlight30 = flight(picked("page 30 1"));
const std::string kFlightNoPage = flight(kAircraftPick);
const SceneCase kFlightCases[] = {
    {"the hero alone: the builder's page, no pick", "isAlone 1; s115so001 0 0 0 0 {650=1}", "", kFlightAlone.c_str()},
    {"21: her page", "chrRnd 21; s115so001 0 0 0 0 {650=1}", "", kFlight21.c_str()},
    {"23: four pages", "chrRnd 23; s115so001 0 0 0 0 {650=1}", "", kFlight23.c_str()},
    {"24: two of hers", "chrRnd 24; s115so001 0 0 0 0 {650=1}", "", kFlight24.c_str()},
    {"27: two of hers", "chrRnd 27; s115so001 0 0 0 0 {650=1}", "", kFlight27.c_str()},
    {"28: two of hers and the hero", "chrRnd 28; s115so001 0 0 0 0 {650=1}", "", kFlight28.c_str()},
    {"29 and the builder", "chrRnd 29; s115so001 0 0 0 0 {650=1}", "", kFlight29.c_str()},
    {"31: her page", "chrRnd 31; s115so001 0 0 0 0 {650=1}", "", kFlight31.c_str()},
    {"25: her page", "chrRnd 25; s115so001 0 0 0 0 {650=1}", "", kFlight25.c_str()},
    {"26: her page", "chrRnd 26; s115so001 0 0 0 0 {650=1}", "", kFlight26.c_str()},
    {"30: her page", "chrRnd 30; s115so001 0 0 0 0 {650=1}", "", kFlight30.c_str()},
    {"company, the pick answered outside the list: no page", "chrRnd noBranch; s115so001 0 0 0 0 {650=1}", "",
     kFlightNoPage.c_str()},
    {"REG_ABORT set: nothing", "", "650=1", ""},
};

// Slot 24 on the deck stage: the night plays after the last map move.
int flightOnDeck(VrScenario* c) { return onDeckStage(c, c5scene60_24); }

// Where a whole night plays, every alone test answers 1 (each run of a
// night counts, and an answer of 0 would run it twice): the flight's pick
// and the run under fire's have cases of their own.
// With the first talk done and nobody chosen.
const std::string kFlightThenNight = kFlightAlone + kDeckNightWith38 + kRunUnderFireAlone;
const SceneCase kFlightThenNightCases[] = {
    {"the hero alone on the flight, nobody chosen on deck", "isAlone 1 1 1 1", "16015=1", kFlightThenNight.c_str()},
};

// ---- slot 16: the promise ----

// Its picks with the row kept out: the resident raises REG_ABORT at slot
// 17's map move, so each later scene of the row returns at its abort test.
const std::string kPromiseCompanions = promise("page 23 1", "page 23 1\npage aircraftBuilder 1\npage 23 1", "page 21 1") +
                                       "mapJump 29 3\n";
const std::string kPromiseLonger = promise("page 24 1", "page 26 1\npage aircraftBuilder 1", "page 31 1") +
                                   "mapJump 29 3\n";
const std::string kPromiseLines = promise("page 30 1", "page 30 1\npage 37 1", "page 30 1") + "mapJump 29 3\n";
const std::string kPromiseOneLine = promise("page 31 1", "page 28 1", "page 25 1") + "mapJump 29 3\n";
const std::string kPromiseNobody =
    promise("page hero 1", "page hero 1\npage aircraftBuilder 1", "page 37 1") + "mapJump 29 3\n";
const std::string kPromise25 = promise("page 27 1", "page 25 1\npage aircraftBuilder 1", "page 29 1") + "mapJump 29 3\n";
// One page each: the first pick's 21, 25, 26, 28 and 29, the second's 21,
// 24, 27, 29 and 31, the third's 23, 24, 26, 27 and 28.
const std::string kPromise21_24_23 = promise("page 21 1", "page 24 1", "page 23 1") + "mapJump 29 3\n";
const std::string kPromise25_27_24 = promise("page 25 1", "page 27 1", "page 24 1") + "mapJump 29 3\n";
const std::string kPromise26_29_26 = promise("page 26 1", "page 29 1", "page 26 1") + "mapJump 29 3\n";
const std::string kPromise28_31_27 = promise("page 28 1", "page 31 1", "page 27 1") + "mapJump 29 3\n";
const std::string kPromise29_21_28 = promise("page 29 1", "page 21 1", "page 28 1") + "mapJump 29 3\n";
const SceneCase kPromiseCases[] = {
    {"23 at the second pick: three pages", "chrRnd 23 23 21; s029so001 0 {650=1}", "", kPromiseCompanions.c_str()},
    {"26 and the builder", "chrRnd 24 26 31; s029so001 0 {650=1}", "", kPromiseLonger.c_str()},
    {"30 and character 37", "chrRnd 30 30 30; s029so001 0 {650=1}", "", kPromiseLines.c_str()},
    {"28 at the second pick: one page", "chrRnd 31 28 25; s029so001 0 {650=1}", "", kPromiseOneLine.c_str()},
    {"25 and the builder", "chrRnd 27 25 29; s029so001 0 {650=1}", "", kPromise25.c_str()},
    {"21, 24, 23", "chrRnd 21 24 23; s029so001 0 {650=1}", "", kPromise21_24_23.c_str()},
    {"25, 27, 24", "chrRnd 25 27 24; s029so001 0 {650=1}", "", kPromise25_27_24.c_str()},
    {"26, 29, 26", "chrRnd 26 29 26; s029so001 0 {650=1}", "", kPromise26_29_26.c_str()},
    {"28, 31, 27", "chrRnd 28 31 27; s029so001 0 {650=1}", "", kPromise28_31_27.c_str()},
    {"29, 21, 28", "chrRnd 29 21 28; s029so001 0 {650=1}", "", kPromise29_21_28.c_str()},
    {"nobody: the hero, the hero and the builder, character 37", "chrRnd noBranch noBranch noBranch; s029so001 0 {650=1}",
     "", kPromiseNobody.c_str()},
    {"REG_ABORT set: nothing", "", "650=1", ""},
};

// ---- slot 16: the whole row ----

int rowOnDeck(VrScenario* c) { return onDeckStage(c, c5scene60_16); }

// Slots 17 to 22 after the promise, with slot 22's pages as given.
std::string rowToTakeOff(const char* fetched, const std::string& boarded)
{
    return std::string("mapJump 29 3\n") + fetching(fetched) + "mapJump 211 12\n" + kToTheAircraft + boarded;
}

const std::string kRowFirstNight =
    promise("page 23 1", "page 30 1\npage 37 1", "page 21 1") +
    rowToTakeOff("page 31 1\npage hero 1",
                 boarding("page 31 1\npage aircraftBuilder 1", "page hero 1", picked("page 30 1\npage hero 1"))) +
    kFlightAlone + kDeckFirstTalk + "set 701=6024\nset 16015=1\n" + kDeckNightWith38 + kRunUnderFireAlone;

const std::string kRowNobody = promise("page hero 1", "page hero 1\npage aircraftBuilder 1", "page 37 1") +
                               rowToTakeOff("page hero 1", boarding("page hero 1", "", "page hero 1")) +
                               kFlightAlone + kDeckNightWith38 + kRunUnderFireAlone;

const std::string kRowTo24sTalk =
    promise("page 25 1", "page 25 1\npage aircraftBuilder 1", "page 24 1") +
    rowToTakeOff("page 26 1", boarding("page 24 1", "", picked("page 24 1"))) + kFlightAlone +
    "getLove 24\nset 16034=1\n" + kTalk26c + kFortressSeen + kRunUnderFireAlone;

// The resident raises REG_ABORT while character 38 joins: slot 18 ends its
// own steps, and the rest of the row returns at its abort tests.
const std::string kRowAbortedAt18 = promise("page 26 1", "page 26 1\npage aircraftBuilder 1", "page 29 1") +
                                    "mapJump 29 3\n" + R"(
        playMidi 1 0
        mapJump 211 13
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page 38 1
        page 38 1
        addParty 18
        mapJump 211 11
        set 701=6016
)";

const SceneCase kRowCases[] = {
    {"the first night: companions answer, 30 away (mark 2), 14940 set; nobody qualifies on deck",
     "chrRnd 23 30 21 31 31 30; isAlone 1 1 1 1", "10030=2 14940=1", kRowFirstNight.c_str()},
    {"nobody with the hero, from the builder's place to the run under fire (each answer no pick has a branch for)",
     "chrRnd 22 0 -1 99 22 0 -1; isAlone 1 1 1 1", "16015=1",
     kRowNobody.c_str()},
    {"character 24 qualifies: her deck talk, the fortress seen, the run under fire",
     "chrRnd 25 25 24 26 24 24; getLove 120; isAlone 1 1 1 1", "16015=1 10355=1 10024=1", kRowTo24sTalk.c_str()},
    {"REG_ABORT raised as 38 joins: the rest of the row returns at once", "chrRnd 26 26 29 27; addParty 0 {650=1}",
     "", kRowAbortedAt18.c_str()},
    {"REG_ABORT set: nothing", "", "650=1", ""},
};

int count(const std::vector<vrtest::ResidentCall>& calls, const std::string& name, int arg5)
{
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const vrtest::ResidentCall& call) {
        return call.name == name && (arg5 < 0 || (call.intArgs.count(5) != 0 && call.intArgs.at(5) == arg5));
    }));
}

} // namespace

TEST(Chap05LargeAircraftScenes, c5scene60_18) { vrtest::expectCases(c5scene60_18, kFetchingCases, kForm); }
TEST(Chap05LargeAircraftScenes, c5scene60_20) { vrtest::expectCases(c5scene60_20, kToTheAircraftCases, kForm); }
TEST(Chap05LargeAircraftScenes, c5scene60_22) { vrtest::expectCases(c5scene60_22, kTakeOffCases, kForm); }

TEST(Chap05LargeAircraftScenes, c5scene60_24) { vrtest::expectCases(c5scene60_24, kFlightCases, kForm); }
TEST(Chap05LargeAircraftScenes, c5scene60_16) { vrtest::expectCases(c5scene60_16, kPromiseCases, kForm); }

TEST(Chap05LargeAircraft, c5scene60_24ThroughTheDeckNight)
{
    vrtest::expectCases(flightOnDeck, kFlightThenNightCases, kForm);
}

TEST(Chap05LargeAircraft, c5scene60_16RunsSlots17To24AndTheDeckNight)
{
    vrtest::expectCases(rowOnDeck, kRowCases, kForm);
}

// Slot 16 run twice: the whole row plays twice, character 38 joins twice;
// the second night skips the first talk.
TEST(Chap05LargeAircraft, Slot16TwicePlaysEverythingTwice)
{
    vrtest::SceneRig rig;
    onDeckStage(rig.context(), c5scene60_16);
    onDeckStage(rig.context(), c5scene60_16);
    const std::vector<vrtest::ResidentCall> calls = RecordingResident::calls();
    EXPECT_EQ(count(calls, "takeAddParty", 18), 2);
    EXPECT_EQ(count(calls, "takeSetDestination", 23100), 2);
    EXPECT_EQ(count(calls, "s115so001", 4), 2) << "slot 24's last jump";
    EXPECT_EQ(count(calls, "s115so001", 9), 2) << "slot 37's last jump";
    EXPECT_EQ(count(calls, "takeDrawEV", 670), 1) << "the first talk's picture";
    for (int flag : {16010, 16012, 16014, 16015, 16017, 16030})
        EXPECT_EQ(rig.reg(flag), 1) << flag;
    EXPECT_EQ(rig.reg(REG_PROGRESS), 6026);
}

// The player quits at slot 20's first map move: the exception passes
// through the row, and nothing after the wait happens.
TEST(Chap05LargeAircraft, AQuitInsideTheRowPassesThrough)
{
    vrtest::SceneRig rig;
    RecordingResident::script("s029so001", {});  // slot 17's
    ResidentAnswer quit;
    quit.setQuitEvent = true;
    quit.raise = ResidentAnswer::Raise::ExitScenario;
    RecordingResident::script("s029so001", quit);
    EXPECT_THROW(onDeckStage(rig.context(), c5scene60_16), ExitScenarioException);
    EXPECT_EQ(rig.reg(16010), 1);
    EXPECT_EQ(rig.reg(16012), 0);
    EXPECT_EQ(rig.reg(16014), 0);
    EXPECT_EQ(rig.reg(REG_PROGRESS), 6016);
    EXPECT_EQ(*rig.context()->sysRegs.item(SYSREG_DECK_FLAG), 0) << "no deck night";
    const std::vector<vrtest::ResidentCall> calls = RecordingResident::calls();
    EXPECT_EQ(count(calls, "takeAddParty", 18), 1);
    EXPECT_EQ(count(calls, "takeCharaTalkName", -1), 24 + 7) << "slots 16 and 18";
    EXPECT_EQ(count(calls, "s115so001", -1), 0);
}
