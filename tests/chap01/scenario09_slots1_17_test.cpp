// Scenario 9, slots 1 to 17: the meeting in the street, the talk in the
// tavern with its two choices and picks, the companions leaving the party,
// and the break-in scenes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene_test_kit.h"
#include "scenes.h"

using chap01test::chosen;
using chap01test::lone;
using chap01test::picked;
using chap01test::SceneCase;
using vrtest::SceneRig;
using vrtest::traceMatches;

namespace {

const std::string kFull = "isAlone 21 23 24 25 26 27 28 29 30 31\n";
const std::string kCompanionsAlone = "isAlone 21 23 24 25 26 27 29 30 31\n";
const std::string kCompanionsPick = "chrRnd 21 23 24 25 26 27 29 30 31\n";
// Character 28 before she gives her name.
const std::string kStranger = "【　見知らぬ娘　】";

std::string strangerPages(int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += "page " + kStranger + " 1\n";
    return out;
}

// Pages of alternating speakers, the first one first.
std::string byTurns(const std::string& first, const std::string& second, int pages)
{
    std::string out;
    for (int i = 0; i < pages; ++i)
        out += "page " + (i % 2 == 0 ? first : second) + " 1\n";
    return out;
}

} // namespace

// ---- slot 1 ----

TEST(Scenario09Slot01, TheLoneTestAndEveryPickBranch)
{
    const std::string before = "playMidi 103 0\npage hero 1\nmapJump 37 35\npage hero 1\nmapJump 37 36\n" + strangerPages(1) +
                               "playMidi 3 0\ndrawBU 8 1 1 1\ntalk 6: " + kStranger + " 3, hero 3\n" + kFull;
    // Flag 10903 at 0: the hero's one page before the last talk.
    const std::string after = strangerPages(1) + "page hero 1\ntalk 8: " + kStranger +
                              " 5, hero 3\nclearCG 1\nset 262=1\nset 10902=1\nmapJump 37 39";
    const std::string pick = kCompanionsPick;
    const std::vector<SceneCase> cases = {
        {"alone", {lone(1)}, "page hero 1"},
        {"21", {picked(21)}, pick + "page 21 1\npage hero 1"},
        {"23", {picked(23)}, pick + "page 23 1"},
        {"25", {picked(25)}, pick + "page 25 1"},
        {"26", {picked(26)}, pick + "page 26 1"},
        {"29", {picked(29)}, pick + "page 29 1"},
        {"31", {picked(31)}, pick + "page 31 1"},
        {"24", {picked(24)}, pick + "page 24 1\n" + strangerPages(1) + "page 24 1"},
        {"27", {picked(27)}, pick + "page 27 1\n" + strangerPages(1) + "page hero 1"},
        {"30", {picked(30)}, pick + "page 30 1\npage 30 1\npage hero 1"},
        {"28 takes the default", {picked(28)}, pick},
        {"22 takes the default", {picked(22)}, pick},
    };
    chap01test::expectCases(c1scene09_01, cases, before, after);
}

TEST(Scenario09Slot01, FlagTenNineOhThreeChoosesThePagesBeforeTheLastTalk)
{
    const std::string before = "playMidi 103 0\npage hero 1\nmapJump 37 35\npage hero 1\nmapJump 37 36\n" + strangerPages(1) +
                               "playMidi 3 0\ndrawBU 8 1 1 1\ntalk 6: " + kStranger + " 3, hero 3\n" + kFull + "page hero 1\n" +
                               strangerPages(1);
    const std::string after = "talk 8: " + kStranger + " 5, hero 3\nclearCG 1\nset 262=1\nset 10902=1\nmapJump 37 39";
    const std::vector<SceneCase> cases = {
        {"1: character 31 and the hero", {lone(1)}, "page 31 1\npage hero 1\npage hero 1", {{10903, 1}}},
        {"0: the hero", {lone(1)}, "page hero 1", {{10903, 0}}},
        {"2: no page", {lone(1)}, "", {{10903, 2}}},
        {"-1: no page", {lone(1)}, "", {{10903, -1}}},
    };
    chap01test::expectCases(c1scene09_01, cases, before, after);
}

// ---- slot 4 ----

namespace {

// The trace of c1scene09_04 in sections; the defaults are what a resident
// answering 0 everywhere gives (no choice taken, every pick its default, not
// alone), with register 262 at 1 before the scene.
struct Slot04 {
    std::string choice1 = "choose 3\n";
    std::string choice2 = "choose 3\n";
    std::string threePicks = "chrRnd 21 25\npage tavernMaster 1\npage hero 1\n"
                             "chrRnd 21 25\npage tavernMaster 1\nchrRnd 21 25\npage tavernMaster 1\n";
    std::string step14;
    std::string step17 = kCompanionsPick + "page 28 1\n";
    std::string leaving = kCompanionsAlone + "page hero 1\n" + kCompanionsPick +
                          "page hero 1\npage hero 1\npage hero 1\npage hero 1\n"
                          "chrRnd 21 23 24 25 26 27 29\npage 28 1\npage hero 1\n";
    std::string end = "set 10900=1\nstartScenario 900\nset 701=900\nmapJump 38 263";

    std::string trace() const
    {
        return "playMidi 3 0\nset 262=0\n" + byTurns("tavernMaster", "hero", 4) + "drawBU 8 1 1 1\n" +
               "talk 11: tavernMaster 2, " + kStranger + " 4, 28 1, hero 4\n" + choice1 + byTurns("28", "hero", 4) +
               choice2 + "talk 7: 28 4, tavernMaster 2, hero 1\n" + threePicks +
               "talk 5: hero 4, 28 1\ndrawBU 8 3 1 1\ntalk 6: 28 3, hero 3\ndrawBU 8 1 1 1\n" + byTurns("28", "hero", 4) +
               step14 + byTurns("28", "hero", 7) +
               "clearCG 1\npage tavernMaster 1\nmapJump 38 79\npage hero 1\npage tavernMaster 1\npage hero 1\n" + step17 +
               leaving + end;
    }
};

void expectSlot04(const char* name, const std::vector<chap01test::Answer>& answers, const Slot04& expected,
                  std::vector<std::pair<int, int>> registers = {})
{
    SCOPED_TRACE(name);
    SceneRig rig;
    rig.reg(REG_SCENARIO_STATE) = 1;
    for (const auto& [n, value] : registers)
        rig.reg(n) = value;
    chap01test::scriptAnswers(answers);
    EXPECT_TRUE(traceMatches(rig.run(c1scene09_04), expected.trace()));
}

const std::string kHeroPlays = "talk 9: hero 4, 28 3, tavernMaster 2\nstopMidi -1\npage hero 1\nplayMidi 11 0\n"
                               "talk 4: hero 3, 28 1\n" + kFull;
const std::string kAfterHeroPlays = "playMidi 3 0\ntalk 10: hero 6, 28 4\n";

} // namespace

TEST(Scenario09Slot04, EachEntryOfTheFirstChoice)
{
    struct Case {
        const char* name;
        std::vector<chap01test::Answer> answers;
        std::string section;
    };
    const std::vector<Case> cases = {
        {"entry 1", {chosen(1)}, "talk 6: hero 3, 28 2, tavernMaster 1\n"},
        {"entry 2", {chosen(2)}, "talk 6: hero 3, tavernMaster 1, 28 2\n"},
        {"entry 3, hero alone", {chosen(3), lone(1)}, kHeroPlays + "page tavernMaster 1\n" + kAfterHeroPlays},
        {"entry 3, 24", {chosen(3), picked(24)}, kHeroPlays + kCompanionsPick + "page 24 1\npage tavernMaster 1\n" + kAfterHeroPlays},
        {"entry 3, 26", {chosen(3), picked(26)}, kHeroPlays + kCompanionsPick + "page 26 1\n" + kAfterHeroPlays},
        {"entry 3, 31", {chosen(3), picked(31)}, kHeroPlays + kCompanionsPick + "page 31 1\n" + kAfterHeroPlays},
        {"entry 3, default", {chosen(3), picked(28)}, kHeroPlays + kCompanionsPick + kAfterHeroPlays},
        {"other result", {chosen(4)}, ""},
    };
    for (const Case& k : cases) {
        Slot04 expected;
        expected.choice1 = "choose 3\n" + k.section;
        expectSlot04(k.name, k.answers, expected);
    }
}

// She names herself in the talk after the tavern master's welcome: her
// first four pages there are the stranger's, only the fifth carries her own
// label (the talk notation counts speakers but not their order).
TEST(Scenario09Slot04, SheSpeaksAsAStrangerUntilSheHasGivenHerName)
{
    SceneRig rig;
    const auto trace = rig.run(c1scene09_04);
    std::vector<std::string> hers;
    for (const std::string& line : trace.lines) {
        if (line.rfind("choose", 0) == 0)
            break;
        if (line == "page " + kStranger + " 1" || line == "page 28 1")
            hers.push_back(line == "page 28 1" ? "own" : "stranger");
    }
    EXPECT_EQ(hers, (std::vector<std::string>{"stranger", "stranger", "stranger", "stranger", "own"}));
}

TEST(Scenario09Slot04, EachEntryOfTheSecondChoice)
{
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "page hero 1\ndrawBU 8 1 1 1\npage 28 1\npage hero 1\n"},
        {2, byTurns("hero", "28", 5)},
        {3, "page hero 1\npage 28 1\npage 28 1\npage hero 1\n"},
        {0, ""},
    };
    for (const auto& [entry, section] : cases) {
        Slot04 expected;
        expected.choice2 = "choose 3\n" + section;
        expectSlot04(("entry " + std::to_string(entry)).c_str(), {chosen(0), chosen(entry)}, expected);
    }
}

TEST(Scenario09Slot04, TheThreePicksAreDrawnOneByOne)
{
    Slot04 expected;
    expected.threePicks = "chrRnd 21 25\npage 21 1\npage hero 1\nchrRnd 21 25\npage 25 1\nchrRnd 21 25\npage tavernMaster 1\n";
    expectSlot04("21, 25, 0", {picked(21), picked(25), picked(0)}, expected);
    expected.threePicks = "chrRnd 21 25\npage 25 1\npage hero 1\nchrRnd 21 25\npage tavernMaster 1\nchrRnd 21 25\npage 21 1\n";
    expectSlot04("25, 23, 21", {picked(25), picked(23), picked(21)}, expected);
}

TEST(Scenario09Slot04, CharacterThirtyOneInThePartyAddsTwoPages)
{
    Slot04 expected;
    expected.step14 = "page 31 1\npage hero 1\n";
    // Character 31 in the party also leaves it with the others.
    expected.leaving += "removeParty 11\nset 10051=1\n";
    expectSlot04("31 in the party", {}, expected, {{inPartyRegister(31), 1}});
    Slot04 notQuite;
    expectSlot04("31's register at 2", {}, notQuite, {{inPartyRegister(31), 2}});
}

TEST(Scenario09Slot04, ThePickAfterTheMastersWord)
{
    const std::vector<std::pair<int, std::string>> cases = {
        {31, "page 31 1\npage hero 1\n"}, {21, "page 21 1\n"}, {27, "page 27 1\n"},
        {30, "page 30 1\n"},              {28, "page 28 1\n"}, {22, "page 28 1\n"},
    };
    for (const auto& [id, section] : cases) {
        Slot04 expected;
        expected.step17 = kCompanionsPick + section;
        // The three picks of step 10 come first and answer 0.
        expectSlot04(std::to_string(id).c_str(), {picked(0), picked(0), picked(0), picked(id)}, expected);
    }
}

TEST(Scenario09Slot04, AloneTheHeroStartsTheScenarioWithoutTheLeavingTalk)
{
    Slot04 expected;
    expected.leaving = kCompanionsAlone;
    // Party registers are not even looked at: nobody is taken out.
    expectSlot04("alone", {lone(1)}, expected, {{inPartyRegister(21), 1}, {inPartyRegister(23), 1}});
}

TEST(Scenario09Slot04, WithCompanionsTheyLeaveThePartyAndAreMarkedAway)
{
    const std::string pickTail = "page hero 1\npage hero 1\npage hero 1\npage hero 1\nchrRnd 21 23 24 25 26 27 29\n";
    struct Case {
        const char* name;
        std::vector<chap01test::Answer> answers;
        std::string leaving;
    };
    const std::vector<Case> cases = {
        {"23 then 27", {picked(0), picked(0), picked(0), picked(0), picked(23), picked(27)},
         "page 23 1\n" + pickTail + "page 27 1\n"},
        {"29 as the only one", {lone(0), lone(1), picked(0), picked(0), picked(0), picked(0), picked(29), picked(29)},
         "isAlone 21 23 24 25 26 27 30 31\npage 29 1\n" + pickTail + "page 29 1\n"},
        {"29 among others, then 30 (the last pick has no 30)",
         {picked(0), picked(0), picked(0), picked(0), picked(29), picked(30)},
         "isAlone 21 23 24 25 26 27 30 31\npage 29 1\n" + pickTail + "page 28 1\n"},
        {"28 has no page, then 31 has none in the last pick",
         {picked(0), picked(0), picked(0), picked(0), picked(28), picked(31)}, pickTail + "page 28 1\n"},
    };
    for (const Case& k : cases) {
        Slot04 expected;
        expected.leaving = kCompanionsAlone + "page hero 1\n" + kCompanionsPick + k.leaving + "page hero 1\n" +
                           "removeParty 1\nset 10041=1\nremoveParty 2\nset 10042=1\nremoveParty 7\nset 10047=1\n";
        expectSlot04(k.name, k.answers, expected,
                     {{inPartyRegister(21), 1}, {inPartyRegister(22), 1}, {inPartyRegister(27), 1}, {inPartyRegister(28), 1}});
    }
}

// ---- slot 5 ----

TEST(Scenario09Slot05, TakesOutExactlyThoseWhosePartyRegisterIsOne)
{
    SceneRig rig;
    for (int id : {21, 22, 24, 28, 30, 31})
        rig.reg(inPartyRegister(id)) = 1;
    rig.reg(inPartyRegister(25)) = 2;         // not exactly 1: stays
    rig.reg(awayFromPartyRegister(25)) = 7;   // and keeps its mark
    rig.reg(awayFromPartyRegister(26)) = 1;   // away already, not in the party
    EXPECT_TRUE(traceMatches(rig.run(c1scene09_05), R"(
        removeParty 1
        set 10041=1
        removeParty 2
        set 10042=1
        removeParty 4
        set 10044=1
        removeParty 10
        set 10050=1
        removeParty 11
        set 10051=1
    )"));
    EXPECT_EQ(rig.reg(awayFromPartyRegister(28)), 0);
    EXPECT_EQ(rig.reg(awayFromPartyRegister(25)), 7);
    EXPECT_EQ(rig.reg(awayFromPartyRegister(26)), 1);
}

// ---- the straight scenes ----

TEST(Scenario09Slots06To16, TheStraightScenes)
{
    struct Case {
        const char* name;
        VrSceneFunction scene;
        std::vector<std::pair<int, int>> registers;
        std::string trace;
    };
    const std::vector<Case> cases = {
        {"slot 6 runs the map show of slot 7", c1scene09_06, {},
         "playMidi 108 0\ntalk 14: tavernMaster 8, hero 6\nmapShow 76 0 1 0 0 0 0 2"},
        {"slot 8 with 10904 = 1, 10905 = 0 runs slot 9", c1scene09_08, {{10904, 1}},
         // 904 is overwritten by slot 9's 906 before the next command.
         "page hero 1\nmapJump 41 1\npage hero 1\nmapJump 41 2\npage hero 1\nmapJump 41 3\n"
         "set 701=906\nmapShow 76 3 4 1 0 0 0 2"},
        {"slot 8 with 10904 = 0", c1scene09_08, {}, ""},
        {"slot 8 with 10904 = 2", c1scene09_08, {{10904, 2}}, ""},
        {"slot 8 with 10905 = 1", c1scene09_08, {{10904, 1}, {10905, 1}}, ""},
        {"slot 9 alone", c1scene09_09, {}, "set 701=906\nmapShow 76 3 4 1 0 0 0 2"},
        {"slot 11", c1scene09_11, {},
         "playMidi 110 0\npage hero 1\nmapJump 271 1\n"
         "page 【　男の声　】 1\npage 【　女の声　】 1\npage 【　男の声　】 1\npage 【　女の声　】 1\n"
         "page 【　男の声　】 1\npage hero 1\n"
         "mapJump 271 2\nmapShow 76 3 2 1 0 0 0 2\nset 701=908"},
        {"slot 13", c1scene09_13, {},
         "playMidi 110 0\nmapJump 271 3\npage hero 1\nmapJump 271 4\npage hero 1\nmapJump 271 5\npage hero 1\n"
         "mapJump 271 6\ntalk 3: hero 3\nset 10906=1"},
        {"slot 15", c1scene09_15, {},
         "playMidi 110 0\nmapJump 271 7\ntalk 4: countess 4\nstopMidi -1\npage countess 1\nplayMidi 11 0\n"
         "mapJump 271 8\nstopMidi 0\ntalk 3: countess 3\nset 10913=1\nmapJump 271 9\nplayMidi 110 -1\ntalk 2: hero 2\n"
         "set 701=912\nset 10912=1\nmapJump 271 10"},
        {"slot 16 runs the map show of slot 17", c1scene09_16, {},
         "playMidi 110 0\nmapJump 271 11\npage hero 1\nmapJump 271 12\npage hero 1\nmapJump 271 13\n" +
             byTurns("countess", "hero", 4) +
             "playMidi 12 0\npage countess 1\npage hero 1\nset 262=1\nmapJump 271 14\nset 701=914\n"
             "mapShow 76 0 1 9 0 0 0 2"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SceneRig rig;
        for (const auto& [n, value] : k.registers)
            rig.reg(n) = value;
        EXPECT_TRUE(traceMatches(rig.run(k.scene), k.trace));
    }
}
