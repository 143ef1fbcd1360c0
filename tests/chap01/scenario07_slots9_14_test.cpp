// Scenario 7, slots 9 to 14: the seal and the reveal with its two
// continuations (the battle won and lost), the scene after the battle, and
// the inn with the guide's request in all its outcomes.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../frame/frame_test_support.h"
#include "scene_trace.h"
#include "scenes.h"
#include "scene_test_kit.h"
#include "vr/VrRegisterNumbers.h"

using chap01test::fill;
using chap01test::one;
using frametest::returns;
using frametest::writes;
using vrtest::RecordingResident;
using vrtest::SceneRig;
using vrtest::traceMatches;

namespace {

void pickAnswers(std::initializer_list<int> ids)
{
    for (int id : ids)
        RecordingResident::script("takeChrRnd", returns(id));
}

// c1scene07_09 up to the reveal; {A} {B} {C} are its three picks.
const char* const kSealAndReveal = R"(
    playMidi 117 0
    mapJump 76 3
    mapJump 76 1
    talk 1: 23 1
    chrRnd 21 25 26 27 28 29 30 31
    {A}
    pages 23 hero
    mapJump 76 2
    chrRnd 21 24 25 26 27 28 29 30 31
    {B}
    talk 6: 23 2, 33 3, hero 1
    stopMidi -1
    mapJump 76 4
    removeParty 13
    playMidi 10 0
    set 262=1
    talk 9: 33 6, 23 2, hero 1
    chrRnd 21 25 26 27 28 29 30 31
    {C}
    talk 1: 33 1
    mapJump 76 5
    talk 1: 23 1
    set 701=708
)";

// c1scene07_11 up to the battle.
const char* const kBrokenSeal = R"(
    playMidi 10 0
    mapJump 76 6
    talk 1: 33 1
    mapJump 76 7
    playMidi 9 0
    talk 3: 33 2, 23 1
    removeParty 3
    mapJump 76 8
    pages 33 23
    closeEventView
    set 262=-1
    battle 1009
    set 262=0
)";

// c1scene07_12; {A} the page(s) by who is in the party, {B} its pick.
const char* const kAfterBattle = R"(
    playMidi 10 0
    set 262=0
    talk 1: 33 1
    {A}
    mapJump 76 10
    talk 3: hero 2, 23 1
    chrRnd 21 24 25 26 27 28 29 30 31
    {B}
    talk 1: hero 1
    stopMidi -1
    set 262=1
    set 10721=1
    mapJump 76 11
)";

} // namespace

TEST(Scenario07Slot9, TheBattleWonLeadsThroughSlots11And12)
{
    SceneRig rig;
    const std::string expected = fill(fill(kSealAndReveal, {{"A", one("hero")}, {"B", one("33")}, {"C", one("hero")}}) +
                                      kBrokenSeal + R"(
        playMidi 10 0
        set 262=1
        s076so001 9
        viewBattleAfter
        openEventView
        set 701=710
    )" + fill(kAfterBattle, {{"A", one("hero")}, {"B", one("hero")}}));
    EXPECT_TRUE(traceMatches(rig.run(c1scene07_09), expected));
    EXPECT_EQ(rig.reg(REG_PROGRESS), 710);
    EXPECT_EQ(rig.reg(10721), 1);
}

// Each row answers the three picks of slot 9; the battle is lost, so the
// chain stops after it: slot 12 returns at its abort test.
TEST(Scenario07Slot9, EachPickPlaysItsPagesAndALostBattleEndsTheChain)
{
    struct Row {
        int a, b, c;
        std::string pagesA, pagesB, pagesC;
    };
    const std::vector<Row> rows = {
        {21, 21, 21, one("21"), one("21"), one("21")},
        {25, 24, 25, one("25"), one("24"), one("25")},
        {26, 25, 26, one("26"), one("25"), one("26")},
        {27, 26, 27, one("27"), "talk 2: 26 1, hero 1", one("27")},
        {28, 27, 28, one("28"), one("27"), one("28")},
        {29, 28, 29, one("29"), one("28"), one("29")},
        {30, 29, 30, one("30"), "talk 2: 29 1, hero 1", one("30")},
        {31, 30, 31, one("31"), "talk 3: 30 2, hero 1", one("31")},
        {24, 31, 22, one("hero"), "talk 3: 31 2, hero 1", one("hero")},
        {0, 23, -1, one("hero"), one("33"), one("hero")},
    };
    for (const Row& row : rows) {
        SceneRig rig;
        pickAnswers({row.a, row.b, row.c});
        RecordingResident::script("takeBattle", writes({{REG_ABORT, 2}}));
        const std::string expected =
            fill(fill(kSealAndReveal, {{"A", row.pagesA}, {"B", row.pagesB}, {"C", row.pagesC}}) + kBrokenSeal);
        EXPECT_TRUE(traceMatches(rig.run(c1scene07_09), expected)) << row.a << " " << row.b << " " << row.c;
        EXPECT_EQ(rig.reg(REG_PROGRESS), 708);
        EXPECT_EQ(rig.reg(REG_SCENARIO_STATE), 0);
        EXPECT_EQ(rig.reg(10721), 0);
    }
}

// Character 21 in the party gives her two pages in place of the hero's; the
// pick gives the picked companion's page, the hero's for anyone else.
TEST(Scenario07Slot12, PartyAndPickBranches)
{
    struct Row {
        int in21, picked;
        std::string first, pickPages;
    };
    const std::string hero21 = "talk 2: 21 2";
    const std::vector<Row> rows = {
        {1, 21, hero21, one("21")},        {0, 24, one("hero"), one("24")}, {1, 25, hero21, one("25")},
        {0, 26, one("hero"), one("26")},  {0, 27, one("hero"), one("27")}, {0, 28, one("hero"), one("28")},
        {0, 29, one("hero"), one("29")},  {0, 30, one("hero"), one("30")}, {0, 31, one("hero"), one("31")},
        {0, 0, one("hero"), one("hero")}, {1, 23, hero21, one("hero")},     {2, 22, one("hero"), one("hero")},
    };
    for (const Row& row : rows) {
        SceneRig rig;
        rig.reg(REG_SCENARIO_STATE) = 1;
        rig.reg(inPartyRegister(21)) = row.in21;
        pickAnswers({row.picked});
        EXPECT_TRUE(traceMatches(rig.run(c1scene07_12), fill(kAfterBattle, {{"A", row.first}, {"B", row.pickPages}})))
            << row.in21 << " " << row.picked;
    }
}

namespace {

// c1scene07_14; {A} to {E} its five picks, {END} the outcome of the request.
const char* const kInn = R"(
    playMidi 2 0
    set 262=0
    talk 2: innkeeper 2
    chrRnd 25 26 27 28
    {A}
    talk 1: innkeeper 1
    mapJump 302 10
    chrRnd 21 25 27 30 31
    {B}
    mapJump 302 11
    talk 1: innkeeper 1
    chrRnd 21 24 26 27 29
    {C}
    talk 2: innkeeper 2
    chrRnd 21 25 26 30
    {D}
    mapJump 302 12
    pages innkeeperWife hero innkeeper
    chrRnd 21 24 25 27 28 29 30 31
    {E}
    talk 1: 23 1
    mapJump 302 13
    pages innkeeperWife 23
    mapJump 302 14
    talk 1: innkeeperWife 1
    mapJump 302 15
    talk 5: 23 3, hero 1, innkeeper 1
    playMidi 3 0
    mapJump 302 16
    talk 4: 23 2, innkeeper 1, innkeeperWife 1
    mapJump 302 17
    talk 1: 23 1
    choose 2
    {END}
    set 10701=1
    clearDestination
    endScenario 700
    set 701=799
    mapJump 302 19
)";

// Taken in: {P} the pick after the father's consent.
const char* const kJoin = R"(
    getEpty
    talk 1: hero 1
    mapJump 302 16
    pages hero innkeeper
    chrRnd 21 24 25 26 27 28 29 30 31
    {P}
    mapJump 302 17
    isAlone 21 24 25 26 27 28 29 30 31
    talk 1: 23 1
    mapJump 302 18
    talk 1: partyParameter 1
    addParty 3
)";

} // namespace

TEST(Scenario07Slot14, EachPickPlaysItsPages)
{
    struct Row {
        int a, b, c, d, e;
        std::string pa, pb, pc, pd, pe;
    };
    const std::vector<Row> rows = {
        {25, 21, 21, 21, 21, one("25"), one("21"), one("21"), one("21"), one("21")},
        {26, 25, 24, 25, 24, one("26"), one("25"), one("24"), one("25"), one("24")},
        {27, 27, 26, 26, 25, one("27"), one("27"), "talk 4: 26 2, hero 1, innkeeper 1", one("26"), one("25")},
        {28, 30, 27, 30, 27, one("28"), one("30"), one("27"), one("30"), one("27")},
        {21, 31, 29, 23, 28, one("hero"), one("31"), "talk 2: 29 1, hero 1", one("hero"), one("28")},
        {0, 24, 25, 0, 29, one("hero"), one("hero"), one("hero"), one("hero"), one("29")},
        {22, 0, 0, 27, 30, one("hero"), one("hero"), one("hero"), one("hero"), one("30")},
        {25, 21, 21, 21, 31, one("25"), one("21"), one("21"), one("21"), one("31")},
        {25, 21, 21, 21, 26, one("25"), one("21"), one("21"), one("21"), one("hero")},
    };
    const std::string refusal = "talk 4: hero 2, 23 2";
    for (const Row& row : rows) {
        SceneRig rig;
        rig.reg(REG_SCENARIO_STATE) = 1;
        pickAnswers({row.a, row.b, row.c, row.d, row.e});
        RecordingResident::script("takeMessSelectStart", returns(2));
        const std::string expected = fill(
            kInn, {{"A", row.pa}, {"B", row.pb}, {"C", row.pc}, {"D", row.pd}, {"E", row.pe}, {"END", refusal}});
        EXPECT_TRUE(traceMatches(rig.run(c1scene07_14), expected)) << row.a << row.b << row.c << row.d << row.e;
    }
}

// Every outcome of the request ends the scenario alike; only "take her in"
// with room in the party asks the father's consent, picks and joins.
TEST(Scenario07Slot14, TheRequestsOutcomes)
{
    struct Row {
        const char* what;
        int answer, room, picked, alone;
        std::string end;
    };
    const std::string declined = "talk 4: hero 2, 23 2";
    const std::vector<Row> rows = {
        {"taken in, 21 picked", 1, 2, 21, 0, fill(kJoin, {{"P", one("21")}})},
        {"taken in, 24 picked", 1, 1, 24, 0, fill(kJoin, {{"P", one("24")}})},
        {"taken in, 25 picked", 1, 1, 25, 0, fill(kJoin, {{"P", one("25")}})},
        {"taken in, 26 picked", 1, 1, 26, 0, fill(kJoin, {{"P", one("26")}})},
        {"taken in, 27 picked", 1, 1, 27, 0, fill(kJoin, {{"P", one("27")}})},
        {"taken in, 28 picked", 1, 1, 28, 0, fill(kJoin, {{"P", one("28")}})},
        {"taken in, 29 picked", 1, 1, 29, 0, fill(kJoin, {{"P", "talk 2: 29 1, 23 1"}})},
        {"taken in, 30 picked", 1, 1, 30, 0, fill(kJoin, {{"P", one("30")}})},
        {"taken in, 31 picked", 1, 1, 31, 0, fill(kJoin, {{"P", one("31")}})},
        {"taken in alone", 1, 1, 0, 1, fill(kJoin, {{"P", "talk 3: 23 2, innkeeper 1"}})},
        {"taken in, 23 picked", 1, 3, 23, 0, fill(kJoin, {{"P", "talk 3: 23 2, innkeeper 1"}})},
        {"no room", 1, 0, 0, 0, "getEpty\n" + declined},
        {"room below 0", 1, -1, 0, 0, "getEpty\n" + declined},
        {"refused", 2, 1, 0, 0, declined},
        {"no answer", 0, 1, 0, 0, declined},
        {"out of range", 3, 1, 0, 0, declined},
    };
    const std::map<std::string, std::string> plainPicks = {{"A", one("hero")}, {"B", one("hero")},
                                                           {"C", one("hero")}, {"D", one("hero")},
                                                           {"E", one("hero")}};
    for (const Row& row : rows) {
        SceneRig rig;
        rig.reg(REG_SCENARIO_STATE) = 1;
        pickAnswers({0, 0, 0, 0, 0, row.picked});
        RecordingResident::script("takeMessSelectStart", returns(row.answer));
        RecordingResident::script("takeGetEpty", returns(row.room));
        RecordingResident::script("takeIsAlone", returns(row.alone));
        std::map<std::string, std::string> holes = plainPicks;
        holes["END"] = row.end;
        EXPECT_TRUE(traceMatches(rig.run(c1scene07_14), fill(kInn, holes))) << row.what;
        EXPECT_EQ(rig.reg(10701), 1) << row.what;
        EXPECT_EQ(rig.reg(REG_PROGRESS), 799) << row.what;
    }
}
