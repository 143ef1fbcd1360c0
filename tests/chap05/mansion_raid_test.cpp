// The raid on the mansion: slot 8's rival and battle 1039 (won and lost,
// with REG_SCENARIO_STATE), the way in, and the scene inside with its
// alone tests and picks, character 37 joining and slot 11's destination.
#include <gtest/gtest.h>

#include "chap05_cases.h"
#include "frame/kit.h"

namespace {

using vrtest::SceneCase;

// Each alone test over the ten characters prints this line, and each random pick over the same ten
// prints kPick.
constexpr char kRaidAlone[] = "isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)";
constexpr char kPick[] = "chrRnd 21 23 24 25 26 27 28 29 30 31";

// What each alone test and pick showed, in the scenes' order.
struct Branches {
    // The rival's first page differs: the alone line when the test answers 1, the group line when
    // it answers 0.
    std::string gate;       // slot 8's two pages by the rival, tagged
    // wayIn, protest, officer, comfort and givesIn each follow an alone test and, when the party
    // is present, a pick as well.
    std::string wayIn;      // 08a: after its alone test
    std::string protest;    // 08aa step 6
    std::string officer;    // step 10
    std::string rival;      // step 14's page
    std::string comfort;    // step 24
    // objection and concession follow a pick only, with no alone test, so they are chosen even
    // when the hero is alone.
    std::string objection;  // step 29, after its pick
    std::string concession; // step 31, after its pick
    std::string givesIn;    // step 33
};

// The trace holds seven alone tests (before gate, wayIn, protest, officer, rival, comfort and
// givesIn) and writes kPick itself only before objection and concession. With the party, withParty
// adds five more picks, seven in all, which matches the seven chrRnd answers in the cases. The
// battle runs with register 262 at -1, and the register goes back to 0 before the after-view.
std::string raid(const Branches& b)
{
    return std::string(R"(
        playMidi 9 0
        page hero 1
        page rival 1
        page hero 1
)") + kRaidAlone + "\n" + b.gate + R"(
        anyOrder 6: rival 4, hero 2
        closeEventView
        set 262=-1
        battle 1039
        set 262=0
        playMidi 9 0
        s041so001 65
        viewBattleAfter
        openEventView
        set 16044=1
        page hero 1
)" + kRaidAlone + "\n" + b.wayIn + R"(
        mapJump 41 66
        set 701=6006
        playMidi 9 0
        page maid 1
        page antagonist 1
        page 37 1
        page antagonist 1
        page 37 1
        mapJump 275 46
        page hero 1
        mapJump 275 47
        page antagonist 1
        page hero 1
        page antagonist 1
)" + kRaidAlone + "\n" + b.protest + R"(
        anyOrder 10: antagonist 6, hero 4
        page maid 1
        mapJump 275 48
        page hero 1
        page officer 1
        page hero 1
        page hero 1
        mapJump 275 50
)" + kRaidAlone + "\n" + b.officer + R"(
        mapJump 275 49
        page rival 1
        mapJump 275 59
        page hero 1
        mapJump 275 51
        page officer 1
)" + kRaidAlone + "\n" + b.rival + R"(
        anyOrder 4: antagonist 2, officer 1, rival 1
        mapJump 275 52
        page hero 1
        mapJump 275 53
        page hero 1
        drawEV 590 1 1
        anyOrder 9: antagonist 7, hero 2
        clearCG 1
        anyOrder 3: antagonist 3
        stopMidi -1
        mapJump 275 54
        page hero 1
        mapJump 275 61
        page hero 1
        stopMidi 0
        mapJump 275 55
        page 37 1
        page hero 1
        playMidi 110 0
        mapJump 275 56
        page 37 1
        page hero 1
        page 37 1
        page hero 1
)" + kRaidAlone + "\n" + b.comfort + R"(
        page 37 1
        stopMidi -1
        page hero 1
        page hero 1
        stopMidi 0
        page 37 1
        page hero 1
        playMidi 2 0
)" + kPick + "\n" + b.objection + R"(
        page 37 1
)" + kPick + "\n" + b.concession + R"(
        anyOrder 12: 37 6, hero 6
)" + kRaidAlone + "\n" + b.givesIn + R"(
        mapJump 275 57
        page hero 1
        addParty 17
        set 701=6008
        set 16005=1
        mapJump 275 62
        setDestination 20400
)";
}

// With the hero alone, all seven tests answer 1: officer adds no pages, and the two picks answer
// noBranch, which gives the hero's pages.
const std::string kHeroAlone = raid({.gate = R"(page rival 1 (alone) "一人で乗り込む気か。"
page rival 1)",
                                     .wayIn = "page hero 1",
                                     .protest = "page hero 1",
                                     .officer = "",
                                     .rival = R"(page rival 1 (alone) "一人で来た奴に免じてな。")",
                                     .comfort = "page hero 1",
                                     .objection = "page hero 1\npage hero 1",
                                     .concession = "page hero 1",
                                     .givesIn = "page 37 1"});

// The party with the hero: every alone test answers 0, the seven picks as
// the case gives; `pages` after each pick (the two without an alone test
// included).
Branches withParty(const char* wayIn, const char* protest, const char* officer, const char* comfort,
                   const char* objection, const char* concession, const char* givesIn)
{
    // picked puts the pick's trace line before a branch's pages, so an empty branch leaves only
    // the chrRnd line.
    auto picked = [](const char* pages) { return std::string(kPick) + "\n" + pages; };
    // gate and rival come from alone tests alone, so with the party they are always the group
    // lines; objection and concession go in as given because raid already writes their picks.
    return {.gate = R"(page rival 1 (group) "ぞろぞろと連れてきたな。"
page rival 1)",
            .wayIn = picked(wayIn),
            .protest = picked(protest),
            .officer = picked(officer),
            .rival = R"(page rival 1 (group) "こいつらの目に免じてな。")",
            .comfort = picked(comfort),
            .objection = objection,
            .concession = concession,
            .givesIn = picked(givesIn)};
}

// The arguments follow the picks' order. In kLongBranches, for example, "chrRnd 23 25 31 26 29 27
// 24" gives 23 at the way in, 25 protesting, 31 at the officer, 26 comforting, 29 objecting, 27
// conceding and 24 giving in.
const std::string kEveryone21 = raid(withParty("page 21 1\npage hero 1", "page 21 1", "page 21 1", "page 21 1",
                                               "page 21 1\npage hero 1", "page 21 1", "page 21 1\npage 37 1"));
const std::string kLongBranches =
    raid(withParty("page 23 1\npage hero 1", "page 25 1", "page 31 1\npage hero 1\npage 31 1\npage 31 1",
                   "page 26 1", "page 29 1\npage 37 1\npage 29 1\npage 29 1\npage hero 1", "page 27 1",
                   "page 37 1\npage 24 1\npage 24 1\npage hero 1\npage 24 1\npage 24 1\npage hero 1\npage 24 1"));
const std::string kGivesIn26 = raid(withParty("page 30 1\npage hero 1", "page 30 1", "page 30 1", "page 30 1",
                                              "page 30 1\npage hero 1", "page 30 1", "page 37 1\npage 26 1"));
const std::string kGivesIn31 = raid(withParty("page 28 1\npage hero 1", "page 28 1", "page 28 1", "page 28 1",
                                              "page 28 1\npage hero 1", "page 28 1",
                                              "page hero 1\npage 31 1\npage 37 1"));
// With every pick noBranch, the five branches that have an alone test show only their chrRnd line.
// The two branches without one show the hero's pages, just as in kHeroAlone.
const std::string kOutsideTheList =
    raid(withParty("", "", "", "", "page hero 1\npage hero 1", "page hero 1", ""));

// Each case's second field answers the seven alone tests in the scenes' order, then the picks in
// order.
const SceneCase kRaid[] = {
    {"the hero alone: his own pages; the two picks without an alone test answer outside the list",
     "isAlone 1 1 1 1 1 1 1; chrRnd noBranch noBranch", "", kHeroAlone.c_str()},
    {"character 21 answers every pick", "isAlone 0 0 0 0 0 0 0; chrRnd 21 21 21 21 21 21 21", "",
     kEveryone21.c_str()},
    {"the longer branches: 31 at the officer, 29 objecting, 24 giving in",
     "isAlone 0 0 0 0 0 0 0; chrRnd 23 25 31 26 29 27 24", "", kLongBranches.c_str()},
    {"26 gives in after character 37", "isAlone 0 0 0 0 0 0 0; chrRnd 30 30 30 30 30 30 26", "",
     kGivesIn26.c_str()},
    {"31 gives in after the hero", "isAlone 0 0 0 0 0 0 0; chrRnd 28 28 28 28 28 28 31", "", kGivesIn31.c_str()},
    {"picks answered outside the list", "isAlone 0 0 0 0 0 0 0; chrRnd noBranch noBranch noBranch noBranch noBranch "
     "noBranch noBranch", "", kOutsideTheList.c_str()},
    {"the battle lost: the state back at 0 and nothing after", "battle 0 {650=2}", "262=1", R"(
        playMidi 9 0
        page hero 1
        page rival 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page rival 1 (group) "ぞろぞろと連れてきたな。"
        page rival 1
        anyOrder 6: rival 4, hero 2
        closeEventView
        set 262=-1
        battle 1039
        set 262=0
    )"},
};

// Slot 11's scene alone gives the same destination that the raid's trace ends with.
const SceneCase kDestination[] = {
    {"slot 11 by itself", "", "", "setDestination 20400"},
};

} // namespace

TEST(Chap05MansionRaid, Slot8TheRivalTheBattleAndTheMansion)
{
    vrtest::expectCases(c5scene60_08, kRaid, chap05test::kForm);
}

TEST(Chap05MansionRaid, Slot11TheDestination)
{
    vrtest::expectCases(destinationScene20400, kDestination, chap05test::kForm);
}

// After a won battle the state is 0 on the way into the mansion, whatever
// the battle's after-view left there.
TEST(Chap05MansionRaid, TheStateAfterTheBattleWon)
{
    // The state starts at 1, and the scripted after-view writes 4, so a final 0 can only come from
    // the scene's own write.
    vrtest::SceneRig rig;
    rig.reg(REG_SCENARIO_STATE) = 1;
    vrtest::RecordingResident::script("viewBattleAfter", {.intWrites = {{REG_SCENARIO_STATE, 4}}});
    // The value 99 is never a real state, so it fails the check for -1 if takeBattle never runs.
    LONG stateAtBattle = 99;
    vrtest::RecordingResident::script("takeBattle",
                                      {.action = [&](VrScenario& c) { stateAtBattle = vrkit::reg(&c, REG_SCENARIO_STATE); }});
    rig.run(c5scene60_08);
    // The battle must see -1, which matches the trace's "set 262=-1" just before "battle 1039".
    EXPECT_EQ(stateAtBattle, -1);
    EXPECT_EQ(rig.reg(REG_SCENARIO_STATE), 0) << "08aa writes 0 after its music";
    // Register 16005 is set to 1 near the end of the raid, after character 37 joins, so this also
    // shows that the scene ran to its end.
    EXPECT_EQ(rig.reg(16005), 1);
}
