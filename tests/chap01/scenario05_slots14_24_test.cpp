// Scenario 5, slots 14 to 23: every path of the departure, the fruit, the
// thugs' battle and its aftermath, the delivery and the finding of Noela.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene_test_kit.h"
#include "scene_trace.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using chap01test::loseBattle;
using chap01test::answers;
using chap01test::Branch;
using chap01test::checkPicks;
using chap01test::onePageEach;
using chap01test::PickTable;
using chap01test::tablesBetween;
using chap01test::fill;
using chap01test::one;
using chap01test::pickAt;
using vrtest::RecordingResident;
using vrtest::SceneRig;
using vrtest::traceMatches;

namespace {

const std::string kListP = "chrRnd 23 24 26 27 28 29 30 31\n";
const std::string kListQ = "chrRnd 23 26 27 28 29 30 31\n";
const std::string kThug1 = "【　ごろつきＡ　】";
const std::string kThug2 = "【　ごろつきＢ　】";
const std::string kThug3 = "【　ごろつきＣ　】";

// The default of list P's picks: 21 has no branch there either.
std::vector<Branch> orDefault(std::vector<Branch> branches, const std::string& fallback)
{
    return chap01test::withDefault(std::move(branches), fallback, {21});
}

// ---- slot 14 ----

const std::string kDeparture = R"(
    mapJump 405 22
    playMidi 3 0
    talk 2: hero 1, 21 1
    mapJump 405 11
    talk 1: partyParameter 1
    addParty 1
    set 10519=1
    mapJump 405 12
    talk 1: partyParameter 1
    addParty 2
    talk 4: hero 1, 21 2, 22 1
    chrRnd 23 24 26 27 28 29 30 31
    {meet}
    talk 2: hero 1, 21 1
    {town}
    talk 7: hero 4, 21 3
    set 701=512
    setDestination 10300
)";
const std::map<std::string, std::string> kDepartureDefaults{{"meet", "talk 2: hero 1, 21 1"}, {"town", ""}};

TEST(Scenario05Slot14, EveryBranchOfMeetingTheDragon)
{
    checkPicks(c1scene05_14, kDeparture, kDepartureDefaults,
               {{"meet", 0,
                 orDefault({{23, "talk 2: 23 1, 22 1"},
                              {24, "talk 5: 24 2, 22 2, 21 1"},
                              {26, "talk 2: 26 1, 22 1"},
                              {27, "talk 2: 27 2"},
                              {28, one("28")},
                              {29, "talk 2: 29 1, 21 1"},
                              {30, "talk 9: 30 4, 22 3, hero 2"},
                              {31, "talk 2: 31 1, 22 1"}},
                             "talk 2: hero 1, 21 1")}});
}

TEST(Scenario05Slot14, TheTownRemarkByCharacter23AndScenario7)
{
    struct Case {
        int in23, ended7;
        std::string remark;
    };
    const Case cases[] = {
        {1, 0, "talk 3: 23 2, 21 1"}, {1, 1, "talk 3: 23 2, 21 1"}, {0, 1, one("hero")},
        {0, 0, ""},                   {2, 1, ""},                   {0, 2, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "10023=" << k.in23 << " 10701=" << k.ended7);
        SceneRig rig;
        rig.reg(10023) = k.in23;
        rig.reg(10701) = k.ended7;
        EXPECT_TRUE(traceMatches(rig.run(c1scene05_14), fill(kDeparture, {{"town", k.remark}}, kDepartureDefaults)));
    }
}

// ---- slots 16 and 17 ----

const std::string kFruit = R"(
    playMidi 113 0
    drawBU 1 1 1 1
    talk 1: 21 1
    mapJump 75 1
    chrRnd 23 24 26 27 28 29 30 31
    {arrive}
    mapJump 75 2
    talk 1: 21 1
    clearCG 1
    playMidi 4 0
    mapJump 75 3
    isAlone 21 23 24 25 26 27 28 29 30 31
    {vanish}
    mapJump 75 4
    talk 1: hero 1
    mapJump 75 5
    playMidi 3 0
    drawBU 1 1 1 1
    talk 6: 21 3, hero 2, parameter 1
    addItem 101 1
    isAlone 23 24 25 26 27 28 29 30 31
    talk 1: 21 1
    talk 1: hero 1
    chrRnd 23 24 26 27 28 29 30 31
    {eat}
    recoveryAll
    talk 6: hero 3, 21 3
    chrRnd 23 24 26 27 28 29 30 31
    {seal}
    talk 1: 21 1
    {promise}
    talk 3: 21 2, hero 1
    chrRnd 23 24 26 27 28 29 30 31
    {birthplace}
    talk 5: 22 1, 21 2, hero 2
    clearCG 1
    set 10520=1
    mapJump 75 6
    evtSet 41 1
    set 701=516
    mapShow 6 0 1 11 0 0 0 2
    setDestination 11000
)";
const std::map<std::string, std::string> kFruitDefaults{
    {"arrive", one("hero")},
    {"vanish", kListP + one("hero")},
    {"eat", one("hero")},
    {"seal", one("hero")},
    {"promise", one("hero")},
    {"birthplace", one("hero")},
};

std::vector<PickTable> fruitPicks()
{
    std::vector<Branch> vanish;
    for (int id : {23, 24, 26, 27, 28, 29, 30, 31})
        vanish.push_back({id, kListP + "talk 2: hero 1, " + std::to_string(id) + " 1"});
    for (Branch b : orDefault({}, kListP + one("hero")))
        vanish.push_back(b);
    std::vector<Branch> arrive = onePageEach({23, 24, 26, 28, 29, 30, 31});
    arrive.push_back({27, "talk 2: 27 2"});
    std::vector<Branch> eat = onePageEach({23, 24, 27, 29});
    eat.push_back({26, "talk 3: 26 2, hero 1"});
    eat.push_back({28, "talk 2: 28 1, hero 1"});
    eat.push_back({30, "talk 3: 30 2, hero 1"});
    eat.push_back({31, "talk 6: 31 3, hero 2, soundEffect 1"});
    return {{"arrive", 0, orDefault(arrive, one("hero"))},
            {"vanish", 1, vanish},
            {"eat", 2, orDefault(eat, one("hero"))},
            {"seal", 3, orDefault(onePageEach({23, 24, 26, 27, 28, 29, 30, 31}), one("hero"))},
            {"birthplace", 4, orDefault(onePageEach({23, 24, 26, 27, 28, 29, 30, 31}), one("hero"))}};
}

TEST(Scenario05Slot16, EveryBranchOfItsFirstThreePicks)
{
    checkPicks(c1scene05_16, kFruit, kFruitDefaults, tablesBetween(fruitPicks(), 0, 3));
}

TEST(Scenario05Slot16, EveryBranchOfItsLastTwoPicks)
{
    checkPicks(c1scene05_16, kFruit, kFruitDefaults, tablesBetween(fruitPicks(), 3, 5));
}

TEST(Scenario05Slot16, AloneTheHeroSpeaksWithoutAPickAndOnlyACharacter29OfZeroLeavesThePromiseToHim)
{
    SceneRig rig;
    chap01test::answers("takeIsAlone", {1});
    EXPECT_TRUE(traceMatches(rig.run(c1scene05_16), fill(kFruit, {{"vanish", one("hero")}}, kFruitDefaults)));
    for (int in29 : {1, 2}) {
        SceneRig again;
        again.reg(10029) = in29;
        EXPECT_TRUE(traceMatches(again.run(c1scene05_16), fill(kFruit, {{"promise", one("29")}}, kFruitDefaults)));
    }
    // An isAlone answer of 2 counts as not alone: the pick is made.
    SceneRig two;
    chap01test::answers("takeIsAlone", {2});
    EXPECT_TRUE(traceMatches(two.run(c1scene05_16), fill(kFruit, {}, kFruitDefaults)));
}

TEST(Scenario05Slot16, CharacterTwentyOneBringsFruitForTheHeroAloneOrForTheWholeParty)
{
    SceneRig rig;
    chap01test::answers("takeIsAlone", {0, 1});
    rig.run(c1scene05_16);
    const std::string alone = chap01test::firstLineAfter("takeIsAlone", 1);
    rig.run(c1scene05_16);
    const std::string party = chap01test::firstLineAfter("takeIsAlone", 1);
    EXPECT_FALSE(alone.empty());
    EXPECT_NE(alone, party);
}

TEST(Scenario05Slot16, AnAbortDuringTheSceneStopsTheChainedScenes)
{
    SceneRig rig;
    RecordingResident::script("takeEvtSet", frametest::writes({{REG_ABORT, 1}}));
    const std::string untilEvent = fill(kFruit, {}, kFruitDefaults);
    const std::string expected = untilEvent.substr(0, untilEvent.find("set 701=516"));
    EXPECT_TRUE(traceMatches(rig.run(c1scene05_16), expected));
}

TEST(Scenario05Slot17, RecordsTheStepAndShowsTheMap)
{
    SceneRig rig;
    EXPECT_TRUE(traceMatches(rig.run(c1scene05_17), R"(
        set 701=516
        mapShow 6 0 1 11 0 0 0 2
    )"));
}

// ---- slots 19 and 20 ----

const std::string kThugs = R"(
    charMove 0 0 12 3
    playMidi 9 0
    talk 1: )" + kThug1 + R"( 1
    chrRnd 23 24 26 27 28 29 30 31
    {first}
    talk 8: )" + kThug2 + " 2, hero 2, " + kThug3 + " 1, 21 2, " + kThug1 + R"( 1
    chrRnd 23 24 26 27 28 29 30 31
    {second}
    talk 1: )" + kThug1 + R"( 1
    chrRnd 23 24 26 27 28 29 30 31
    {refusal}
    talk 2: )" + kThug2 + " 1, " + kThug1 + R"( 1
    closeEventView
    battle 1004
)";
const std::string kAfterBattle = R"(
    stopMidi 0
    viewBattleAfter
    openEventView
    playMidi 12 0
    mapJump 37 4
    talk 1: )" + kThug1 + R"( 1
    chrRnd 23 24 26 27 28 29 30 31
    {fled}
    set 10530=1
    {fighters}
    mapJump 37 15
    playMidi 103 0
    talk 6: 21 4, hero 1, 22 1
    set 10531=1
    mapJump 37 84
    removeParty 1
    removeParty 2
    set 701=518
)";
const std::map<std::string, std::string> kThugsDefaults{{"first", one("21")},  {"second", one("hero")},
                                                        {"refusal", one("hero")}, {"fled", one("21")},
                                                        {"fighters", ""}};

TEST(Scenario05Slot19, EveryBranchOfItsPicksUpToTheFarewell)
{
    std::vector<Branch> refusal = onePageEach({26, 27, 28, 29, 30});
    refusal.push_back({23, "talk 2: 23 1, hero 1"});
    refusal.push_back({24, "talk 2: 24 1, hero 1"});
    refusal.push_back({31, "talk 3: 31 2, hero 1"});
    std::vector<Branch> fled = onePageEach({23, 26, 28, 29, 30});
    fled.push_back({24, "talk 3: 24 2, hero 1"});
    fled.push_back({27, "talk 2: 27 1, hero 1"});
    fled.push_back({31, "talk 2: 31 1, hero 1"});
    checkPicks(c1scene05_19, kThugs + kAfterBattle, kThugsDefaults,
               {{"first", 0, orDefault(onePageEach({23, 24, 26, 27, 28, 29, 30, 31}), one("21"))},
                {"second", 1, orDefault(onePageEach({23, 24, 26, 27, 28, 29, 30, 31}), one("hero"))},
                {"refusal", 2, orDefault(refusal, one("hero"))},
                {"fled", 3, orDefault(fled, one("21"))}});
}

TEST(Scenario05Slot19, ALostBattleEndsTheSceneRightAfterIt)
{
    for (LONG lost : {2, 3}) {
        SceneRig rig;
        rig.reg(10021) = 1;
        rig.reg(10022) = 1;
        rig.reg(REG_PROGRESS) = 516;
        loseBattle(lost);
        EXPECT_TRUE(traceMatches(rig.run(c1scene05_19), fill(kThugs, {}, kThugsDefaults)));
        EXPECT_EQ(rig.reg(REG_PROGRESS), 516);
        EXPECT_EQ(rig.reg(10530), 0);
        EXPECT_EQ(rig.reg(10541), 0);
    }
}

TEST(Scenario05Slot19, TheFightersAreRecordedForEveryCharacterInTheParty)
{
    struct Case {
        std::vector<std::pair<int, int>> party;  // register, value
        std::string fighters;
    };
    const Case cases[] = {
        {{{10021, 1}, {10022, 1}}, "set 10541=1\nset 10542=1\n"},
        {{{10021, 1}, {10023, 1}, {10024, 2}, {10031, 1}, {10032, 1}}, "set 10541=1\nset 10543=1\nset 10551=1\n"},
        {{{10020, 1}, {10025, 1}}, "set 10545=1\n"},
    };
    for (const Case& k : cases) {
        SceneRig rig;
        for (auto [n, v] : k.party)
            rig.reg(n) = v;
        EXPECT_TRUE(traceMatches(rig.run(c1scene05_19),
                                 fill(kThugs + kAfterBattle, {{"fighters", k.fighters}}, kThugsDefaults)));
    }
}

TEST(Scenario05Slot20, RemovesBothMembersWhenRunAlone)
{
    SceneRig rig;
    EXPECT_TRUE(traceMatches(rig.run(c1scene05_20), kAfterBattle.substr(kAfterBattle.find("mapJump 37 15"))));
}

// ---- slot 21 ----

const std::string kDelivery = R"(
    playMidi 3 0
    mapJump 38 84
    talk 1: hero 1
    mapJump 38 85
    drawBU 5 1 1 1
    talk 4: 25 2, hero 1, parameter 1
    subItem 101 1
    clearCG 1
    stopMidi -1
    mapJump 38 86
    playMidi 108 0
    talk 5: tavernMaster 3, hero 2
    chrRnd 23 26 27 28 29 30 31
    {ask}
    talk 4: tavernMaster 2, hero 2
    chrRnd 23 26 27 28 29 30 31
    {chase}
    stopMidi -1
    playMidi 9 0
    set 262=1
    talk 3: tavernMaster 2, hero 1
    set 701=520
    set 10504=0
    set 10521=1
)";
const std::map<std::string, std::string> kDeliveryDefaults{{"ask", one("hero")}, {"chase", one("hero")}};

TEST(Scenario05Slot21, EveryBranchOfItsPicks)
{
    const std::vector<int> listQ{23, 26, 27, 28, 29, 30, 31};
    std::vector<Branch> withoutBranch = orDefault({}, one("hero"));
    withoutBranch.push_back({24, one("hero")});
    std::vector<Branch> ask = onePageEach(listQ), chase = onePageEach(listQ);
    ask.insert(ask.end(), withoutBranch.begin(), withoutBranch.end());
    chase.insert(chase.end(), withoutBranch.begin(), withoutBranch.end());
    // 10504 starts at 1 (slot 2 set it) so that its clearing shows.
    for (const PickTable& t : std::vector<PickTable>{{"ask", 0, ask}, {"chase", 1, chase}}) {
        for (const Branch& b : t.branches) {
            SCOPED_TRACE(std::string(t.hole) + " answered " + std::to_string(b.id));
            SceneRig rig;
            rig.reg(10504) = 1;
            pickAt(t.index, b.id);
            EXPECT_TRUE(traceMatches(rig.run(c1scene05_21), fill(kDelivery, {{t.hole, b.trace}}, kDeliveryDefaults)));
        }
    }
}

TEST(Scenario05Slot21, TheHeroSpeaksForTheGroupOnlyWhenACompanionOf23To31FoughtTheThugs)
{
    // The default page's line with the given fighters' registers set.
    auto heroLine = [](std::vector<int> fought) {
        SceneRig rig;
        for (int n : fought)
            rig.reg(n) = 1;
        rig.run(c1scene05_21);
        return chap01test::firstLineAfter("takeChrRnd");
    };
    const std::string alone = heroLine({});
    const std::string group = heroLine({10543});
    EXPECT_NE(alone, group);
    EXPECT_EQ(heroLine({10541, 10542}), alone);
    EXPECT_EQ(heroLine({10552, 10540}), alone);
    EXPECT_EQ(heroLine({10551}), group);
    EXPECT_EQ(heroLine({10547}), group);
}

// ---- slot 23 ----

TEST(Scenario05Slot23, EveryBranchOfThePick)
{
    const std::string pattern = R"(
        playMidi 9 0
        talk 2: hero 1, 25 1
        chrRnd 23 24 26 27 28 29 30 31
        {hurt}
        stopMidi -1
        set 10522=1
        mapJump 37 17
        set 701=522
        mapShow 78 0 1 10 0 0 0 2
    )";
    std::vector<Branch> hurt;
    for (int id : {23, 24, 26, 27, 28, 30, 31})
        hurt.push_back({id, "talk 2: " + std::to_string(id) + " 1, hero 1"});
    hurt.push_back({29, "talk 3: 29 2, hero 1"});
    checkPicks(c1scene05_23, pattern, {{"hurt", one("hero")}}, {{"hurt", 0, orDefault(hurt, one("hero"))}});
}

TEST(Scenario05Slots14To24, TheSubSceneSweeps)
{
    const std::vector<vrtest::NamedScene> scenes{{"c1scene05_19a", c1scene05_19a}};
    EXPECT_TRUE(vrtest::abortSweep(scenes));
    EXPECT_TRUE(vrtest::noResidentSweep(scenes));
}

} // namespace
