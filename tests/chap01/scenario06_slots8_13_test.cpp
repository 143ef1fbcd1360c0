// Scenario 6, slots 8 to 13: the three cave fights with their after-battle
// scenes (picks, alone wordings, lost and won battles, the once-only guards
// of slots 9 and 10), the parting of character 29 and the chief's report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene_test_kit.h"
#include "scene_trace.h"
#include "scenes.h"

using chap01test::answers;
using chap01test::inOrder;
using chap01test::loseBattle;
using vrtest::RecordingResident;
using vrtest::SceneRig;
using vrtest::traceMatches;

namespace {

const std::string kFull = "21 23 24 25 26 27 28 29 30 31";
const std::string kShort = "21 23 24 25 26 27 28 30 31";
const std::string kEight = "21 23 24 25 26 27 28 29";

const std::string A = "【　盗賊Ａ　】", B = "【　盗賊Ｂ　】", C = "【　盗賊Ｃ　】";
const std::string kFighter = "【　盗賊剣士　】", kFighterNamed = "【　義賊剣士　】";
const std::string kBoss = "thiefBoss";

const std::string kHero1 = "talk 1: hero 1\n";

std::string won(int battle, int step)
{
    return "closeEventView\nbattle " + std::to_string(battle) + "\ns074so001 " + std::to_string(step) +
           "\nviewBattleAfter\nopenEventView\n";
}

struct Slot8 {
    std::string companion = kHero1;                         // step 4
    std::string banditsSeen = inOrder({B, C});             // step 10
    std::string reply = kHero1;                             // step 11
    std::string taunt = kHero1;                             // step 15
    std::string battle = "closeEventView\nbattle 1006\n";
};

std::string trace(const Slot8& s)
{
    return "playMidi 115 0\ntalk 2: hero 2\nchrRnd " + kFull + "\n" + s.companion + kHero1 + "mapJump 74 1\n" +
           inOrder({A, A, "hero", A}) + "playMidi 10 0\nmapJump 74 2\nisAlone " + kEight + "\n" + s.banditsSeen +
           "chrRnd " + kFull + "\n" + s.reply + "isAlone " + kFull + "\n" + kHero1 + inOrder({C, B}) + "isAlone " +
           kEight + "\n" + inOrder({C}) + "chrRnd " + kFull + "\n" + s.taunt + inOrder({B}) + s.battle;
}

std::string afterFirstBand(const std::string& pick)
{
    return "playMidi 115 0\n" + kHero1 + "chrRnd " + kFull + "\n" + pick + kHero1 + "set 10605=1\n";
}

struct Slot9 {
    std::string first = kHero1;   // step 7
    std::string second = kHero1;  // step 10
    std::string battle = "closeEventView\nbattle 1007\n";
};

std::string trace(const Slot9& s)
{
    return "playMidi 12 0\n" + inOrder({kFighter}) + "isAlone " + kFull + "\n" + inOrder({kFighter, "hero"}) +
           "chrRnd " + kFull + "\n" + s.first + "isAlone " + kFull + "\n" + inOrder({kFighterNamed, kFighterNamed}) +
           "chrRnd " + kFull + "\n" + s.second + inOrder({kFighterNamed, "hero"}) + s.battle;
}

const std::string kAfterFighter =
    "playMidi 115 0\n" + inOrder({kFighterNamed, "hero"}) + "set 10608=1\ndeleteChar 41 2\nevtSet 41 1\n";

struct Slot10 {
    std::string first = kHero1;                    // step 5
    std::string exchange = inOrder({kBoss, kBoss});  // step 15
    std::string battle = "closeEventView\nbattle 1008\n";
};

std::string trace(const Slot10& s)
{
    return "mapJump 74 11\n" + inOrder({kBoss}) + "chrRnd " + kFull + "\n" + s.first + kHero1 + "isAlone " + kFull +
           "\n" + inOrder({kBoss}) + "mapJump 74 4\n" + inOrder({"【　下っ端　】"}) + "mapJump 74 5\n" + kHero1 +
           "mapJump 74 6\nisAlone " + kFull + "\n" + inOrder({kBoss, kBoss, "hero"}) + "chrRnd " + kFull + "\n" +
           s.exchange + inOrder({"【　盗賊たち　】"}) + s.battle;
}

struct AfterBoss {
    std::string pick = kHero1;                                                // step 5
    std::string last = "isAlone " + kFull + "\n" + kHero1 + "chrRnd " + kFull + "\n";  // step 6
};

std::string trace(const AfterBoss& s)
{
    return "set 10609=1\nisAlone " + kEight + "\n" + inOrder({kBoss, "hero"}) + "chrRnd " + kFull + "\n" + s.pick +
           s.last + "set 10610=1\nevtSet 42 1\nmapShow 4 0 1 13 0 0 0 2\n";
}

std::string slot12(const std::string& middle)
{
    return "mapJump 4 6\n" + inOrder({"29"}) + "isAlone " + kShort + "\n" + middle +
           inOrder({"29", "29", "hero", "29", "29", "29"}) +
           "removeParty 9\nmapJump 4 1\nset 10601=1\nclearDestination\nendScenario 600\nset 701=699\n";
}

} // namespace

TEST(Scenario06Slot8, PicksAndTheAloneTestUpToTheLostBattle)
{
    struct Case {
        std::vector<int> alone, picks;
        Slot8 expected;
    };
    const std::vector<Case> cases = {
        {{}, {}, {}},
        {{1}, {22, 0, 0}, {.banditsSeen = inOrder({B})}},
        {{2}, {21, 21, 21},
         {.companion = inOrder({"21", "hero"}), .reply = inOrder({"hero", "21"}), .taunt = inOrder({"21"})}},
        {{}, {23, 23, 24},
         {.companion = inOrder({"23"}), .reply = inOrder({C, "23"}), .taunt = inOrder({"24", "hero"})}},
        {{}, {30, 25, 31},
         {.companion = inOrder({"30", "hero"}), .reply = inOrder({"25", "hero", "25"}), .taunt = "talk 3: 31 1, hero 2\n"}},
        {{}, {29, 30, 29},
         {.companion = inOrder({"29"}), .reply = inOrder({"30", "hero"}), .taunt = inOrder({"29", "hero"})}},
        {{}, {26, 28, 30}, {.companion = inOrder({"26", "hero"}), .reply = inOrder({"28"}), .taunt = inOrder({"30"})}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SceneRig rig;
        answers("takeIsAlone", cases[i].alone);
        answers("takeChrRnd", cases[i].picks);
        loseBattle(i % 2 == 0 ? 2 : 3);
        EXPECT_TRUE(traceMatches(rig.run(c1scene06_08), trace(cases[i].expected))) << "case " << i;
        EXPECT_EQ(rig.reg(10605), 0);
    }
}

TEST(Scenario06Slot8, AWonBattleRunsItsSceneEveryTime)
{
    SceneRig rig;
    EXPECT_TRUE(traceMatches(rig.run(c1scene06_08), trace(Slot8{.battle = won(1006, 3) + afterFirstBand(kHero1)})));
    // No guard: the whole scene and its battle play again (the flag, already
    // 1, is written again and shows no change).
    std::string again = trace(Slot8{.battle = won(1006, 3) + afterFirstBand(kHero1)});
    again.erase(again.find("set 10605=1\n"));
    EXPECT_TRUE(traceMatches(rig.run(c1scene06_08), again));
    EXPECT_EQ(rig.reg(10605), 1);
}

TEST(Scenario06Slot8, TheAfterBattlePick)
{
    const std::vector<std::pair<int, std::string>> cases = {
        {21, inOrder({"21", "hero"})},          {31, inOrder({"31", "hero"})},
        {23, inOrder({"23", "hero", "23"})},    {29, inOrder({"29"})},
        {30, inOrder({"30", "hero", "30", "hero"})}, {22, kHero1},
    };
    for (const auto& [id, pages] : cases) {
        SceneRig rig;
        answers("takeChrRnd", {id});
        EXPECT_TRUE(traceMatches(rig.run(c1scene06_08a), afterFirstBand(pages))) << "pick " << id;
    }
}

TEST(Scenario06Slot9, PicksUpToTheLostBattle)
{
    struct Case {
        int first, second;
        std::string firstPages, secondPages;
    };
    const std::vector<Case> cases = {
        {0, 0, kHero1, kHero1},
        {21, 29, inOrder({"21"}), inOrder({"29"})},
        {23, 23, inOrder({"hero", "23"}), inOrder({"23"})},
        {25, 31, inOrder({"25", "hero"}), inOrder({"31"})},
        {26, 22, inOrder({"26", "hero"}), kHero1},
        {22, 30, kHero1, inOrder({"30"})},
    };
    for (const Case& k : cases) {
        SceneRig rig;
        answers("takeChrRnd", {k.first, k.second});
        loseBattle();
        EXPECT_TRUE(traceMatches(rig.run(c1scene06_09), trace(Slot9{.first = k.firstPages, .second = k.secondPages})))
            << "picks " << k.first << " and " << k.second;
        EXPECT_EQ(rig.reg(10608), 0);
    }
}

TEST(Scenario06Slot9, AWonBattleEndsTheFighterForGood)
{
    SceneRig rig;
    EXPECT_TRUE(traceMatches(rig.run(c1scene06_09), trace(Slot9{.battle = won(1007, 13) + kAfterFighter})));
    EXPECT_EQ(rig.reg(10608), 1);
    // Run again: only the music, no page.
    EXPECT_TRUE(traceMatches(rig.run(c1scene06_09), "playMidi 12 0"));
}

TEST(Scenario06Slot9, AnAbortBeforeTheAfterBattleSceneLeavesTheFighterStanding)
{
    SceneRig rig;
    RecordingResident::script("viewBattleAfter", frametest::writes({{REG_ABORT, 1}}));
    EXPECT_TRUE(traceMatches(rig.run(c1scene06_09), trace(Slot9{.battle = won(1007, 13)})));
    EXPECT_EQ(rig.reg(10608), 0);
}

TEST(Scenario06Slot10, TheBossExchangeForEveryPick)
{
    const std::string b = kBoss;
    const std::vector<std::pair<int, std::string>> cases = {
        {21, inOrder({b, "21", b})},
        {23, inOrder({b, "23", "hero", "23", b})},
        {24, inOrder({b, "24", "hero", "24", "hero", b, "hero", b})},
        {25, inOrder({b, "25", "hero", b})},
        {26, inOrder({b, "26", b, "26", b})},
        {27, inOrder({b, "27", "hero", b})},
        {28, inOrder({b, "hero", "28", b, "28", b})},
        {29, inOrder({"29", b})},
        {30, inOrder({"30", b})},
        {31, inOrder({b, "31", b, "31", b, "31", b})},
        {22, inOrder({b, b})},
        {-1, inOrder({b, b})},
    };
    for (const auto& [id, pages] : cases) {
        SceneRig rig;
        answers("takeChrRnd", {0, id});
        loseBattle();
        EXPECT_TRUE(traceMatches(rig.run(c1scene06_10), trace(Slot10{.exchange = pages}))) << "pick " << id;
    }
}

TEST(Scenario06Slot10, TheFirstPickAndTheWonBattle)
{
    SceneRig rig;
    answers("takeChrRnd", {24});
    EXPECT_TRUE(traceMatches(rig.run(c1scene06_10),
                             trace(Slot10{.first = inOrder({"24"}), .battle = won(1008, 7) + trace(AfterBoss{})})));
    EXPECT_EQ(rig.reg(10610), 1);
    // Once the boss is beaten the slot does nothing at all.
    EXPECT_TRUE(traceMatches(rig.run(c1scene06_10), ""));
}

TEST(Scenario06Slot10, TheAfterBattleScene)
{
    struct Case {
        std::vector<int> alone, picks;
        AfterBoss expected;
    };
    const std::string chrRndFull = "chrRnd " + kFull + "\n";
    const std::vector<Case> cases = {
        {{0, 0}, {21, 26}, {.pick = inOrder({"21", "hero"}), .last = "isAlone " + kFull + "\n" + kHero1 + chrRndFull + inOrder({"26"})}},
        {{0, 2}, {31, 22}, {.pick = inOrder({"31", "hero", "31"}), .last = "isAlone " + kFull + "\n" + kHero1 + chrRndFull}},
        {{1, 1}, {30}, {.pick = inOrder({"30", "hero"}), .last = "isAlone " + kFull + "\n" + kHero1}},
        {{}, {22, 29}, {.pick = kHero1, .last = "isAlone " + kFull + "\n" + kHero1 + chrRndFull + inOrder({"29"})}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SceneRig rig;
        answers("takeIsAlone", cases[i].alone);
        answers("takeChrRnd", cases[i].picks);
        EXPECT_TRUE(traceMatches(rig.run(c1scene06_10a), trace(cases[i].expected))) << "case " << i;
    }
}

TEST(Scenario06Slot12, ThePartingForEveryPick)
{
    const std::string end = kHero1;
    const std::vector<std::pair<int, std::string>> cases = {
        {21, inOrder({"21", "22"})},
        {23, inOrder({"23", "29", "23", "29"})},
        {24, inOrder({"24", "29"})},
        {25, inOrder({"25"})},
        {26, inOrder({"26", "hero", "26"})},
        {27, inOrder({"27", "29"})},
        {28, inOrder({"28"})},
        {30, inOrder({"30", "hero", "30", "hero"})},
        {31, inOrder({"31", "hero", "31", "29"})},
        {29, ""},
        {22, ""},
    };
    for (const auto& [id, pages] : cases) {
        SceneRig rig;
        answers("takeIsAlone", {2});
        answers("takeChrRnd", {id});
        EXPECT_TRUE(traceMatches(rig.run(c1scene06_12),
                                 slot12(inOrder({"29"}) + "chrRnd " + kShort + "\n" + pages + end)))
            << "pick " << id;
        EXPECT_EQ(rig.reg(10601), 1);
        EXPECT_EQ(rig.reg(REG_PROGRESS), 699);
    }
}

TEST(Scenario06Slot12, ThePartingWhenAlone)
{
    SceneRig rig;
    answers("takeIsAlone", {1});
    EXPECT_TRUE(traceMatches(rig.run(c1scene06_12), slot12(inOrder({"29", "hero"}))));
}

TEST(Scenario06Slot13, TheChiefHearsTheNews)
{
    SceneRig rig;
    rig.reg(10609) = 1;  // read by no page here
    EXPECT_TRUE(traceMatches(rig.run(c1scene06_13), "playMidi 102 0\n" + inOrder({"villageChief"}) + "isAlone " +
                                                         kFull + "\n" + kHero1 +
                                                         inOrder({"villageChief", "hero", "villageChief"}) +
                                                         "set 10611=1\n"));
}

TEST(Scenario06Slots8To13, Sweeps)
{
    const std::vector<vrtest::NamedScene> scenes = {
        {"c1scene06_08a", c1scene06_08a}, {"c1scene06_09a", c1scene06_09a}, {"c1scene06_10a", c1scene06_10a}};
    EXPECT_TRUE(vrtest::abortSweep(scenes));
    EXPECT_TRUE(vrtest::noResidentSweep(scenes));
}
