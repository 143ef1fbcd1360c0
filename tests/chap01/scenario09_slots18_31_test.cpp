// Scenario 9, slots 18 to 31: the flight, the party formed again, the
// ambush with battle 1011 won and lost, the choice after the arrest and the
// two closing scenes - and the companions leaving and coming back across
// the scenario.
#include <gtest/gtest.h>

#include <string>

#include "scene_test_kit.h"
#include "scenes.h"
#include "vr/VrScenario.h"

using chap01test::loseBattle;
using chap01test::answers;
using chap01test::chosen;
using chap01test::lone;
using chap01test::picked;
using chap01test::SceneCase;
using vrtest::RecordingResident;
using vrtest::SceneRig;
using vrtest::traceMatches;

namespace {

const std::string kFullAlone = "isAlone 21 23 24 25 26 27 28 29 30 31\n";
const std::string kCompanionsAlone = "isAlone 21 23 24 25 26 27 29 30 31\n";
const std::string kCompanionsPick = "chrRnd 21 23 24 25 26 27 29 30 31\n";
const std::string kCaptain = "【　衛兵隊長　】";

std::string byTurns(const std::string& first, const std::string& second, int pages)
{
    std::string out;
    for (int i = 0; i < pages; ++i)
        out += "page " + (i % 2 == 0 ? first : second) + " 1\n";
    return out;
}

std::string pageOf(int id) { return "page " + std::to_string(id) + " 1\n"; }

// The resident's side of the party: removeParty and addParty set the
// member's party register as the game's resident does.
void residentKeepsTheParty()
{
    auto member = [](int inParty) {
        vrtest::ResidentAnswer a;
        a.action = [inParty](VrScenario& c) { *c.intRegister(inPartyRegister(*c.intRegister(REG_CMD_ARG) + 20)) = inParty; };
        return a;
    };
    RecordingResident::setDefault("takeRemoveParty", member(0));
    RecordingResident::setDefault("takeAddParty", member(1));
}

// The party calls made, in order: "+1" addParty(1), "-8" removeParty(8).
std::string partyCalls()
{
    std::string out;
    for (const auto& call : RecordingResident::calls()) {
        if (call.name == "takeAddParty")
            out += "+" + std::to_string(call.intArgs.at(REG_CMD_ARG)) + " ";
        else if (call.name == "takeRemoveParty")
            out += "-" + std::to_string(call.intArgs.at(REG_CMD_ARG)) + " ";
    }
    return out;
}

const std::string kAfterBattle = R"(
    s041so001 68
    viewBattleAfter
    openEventView
    mapJump 41 15
    playMidi 103 0
    page hero 1
    page countess 1
    mapJump 41 16
    page hero 1
    mapJump 41 17
    page countess 1
    mapJump 41 18
)" + std::string("talk 6: ") + kCaptain + " 3, countess 2, hero 1\n" + R"(
    mapJump 41 19
    page countess 1
    mapJump 41 20
    talk 2: countess 2
    mapJump 41 21
    page countess 1
    page hero 1
)";

std::string afterBattle(const std::string& arrestPick)
{
    return kAfterBattle + kCompanionsPick + arrestPick + R"(
        mapJump 41 22
        mapJump 41 23
        page hero 1
        page 28 1
        page 28 1
        mapJump 41 24
        removeParty 8
        set 701=922
        set 10909=1
    )";
}

} // namespace

// ---- slots 18 to 23 ----

TEST(Scenario09Slot18, TheFlightAndTheRescue)
{
    SceneRig rig;
    rig.reg(REG_SCENARIO_STATE) = 1;
    EXPECT_TRUE(traceMatches(rig.run(c1scene09_18), R"(
        page guard 1
        mapJump 41 4
        page guard 1
        page hero 1
        set 10990=1
        mapJump 41 5
        talk 3: guard 2, hero 1
        set 10991=1
        mapJump 41 6
        talk 3: guard 2, hero 1
        mapJump 41 7
        talk 10: hero 5, countess 5
        page 【　？？？　】 1
        # step 9 of the place before step 8
        mapJump 41 9
        page hero 1
        mapJump 41 8
        page 28 1
        page hero 1
        mapJump 41 10
        page hero 1
        page countess 1
        page 28 1
        stopMidi -1
        set 262=0
        mapJump 41 11
        mapJump 41 12
    )" + byTurns("tavernMaster", "28", 5) + R"(
        set 10907=1
        mapJump 41 13
        set 701=916
        mapShow 78 0 3 -1 0 28 57 0
    )"));
}

TEST(Scenario09Slot20, TheCompanionsComeBackBeforeCharacter28Joins)
{
    SceneRig rig;
    rig.reg(awayFromPartyRegister(21)) = 1;
    rig.reg(awayFromPartyRegister(27)) = 1;
    rig.reg(awayFromPartyRegister(31)) = 1;
    EXPECT_TRUE(traceMatches(rig.run(c1scene09_20), "playMidi 108 0\n" + byTurns("28", "hero", 5) + "mapJump 38 164\n" +
                                                        byTurns("hero", "28", 5) + R"(
        mapJump 38 165
        page tavernMaster 1
        mapJump 38 166
        page hero 1
        page tavernMaster 1
        page 28 1
        mapJump 38 56
        page hero 1
        mapJump 38 167
        talk 10: tavernMaster 4, 28 3, hero 3
        mapJump 38 166
        page tavernMaster 1
        addParty 1
        set 10041=0
        addParty 7
        set 10047=0
        addParty 11
        set 10051=0
        set 10908=1
        mapJump 38 168
        addParty 8
        set 701=918
    )"));
}

TEST(Scenario09Slot21, PutsBackExactlyThoseMarkedAway)
{
    SceneRig rig;
    for (int id : {22, 25, 30})
        rig.reg(awayFromPartyRegister(id)) = 1;
    rig.reg(awayFromPartyRegister(23)) = 2;   // not exactly 1: left alone
    rig.reg(awayFromPartyRegister(24)) = -1;
    rig.reg(awayFromPartyRegister(28)) = 1;   // character 28 is never touched
    EXPECT_TRUE(traceMatches(rig.run(c1scene09_21), R"(
        addParty 2
        set 10042=0
        addParty 5
        set 10045=0
        addParty 10
        set 10050=0
    )"));
    EXPECT_EQ(rig.reg(awayFromPartyRegister(23)), 2);
    EXPECT_EQ(rig.reg(awayFromPartyRegister(24)), -1);
    EXPECT_EQ(rig.reg(awayFromPartyRegister(28)), 1);
}

TEST(Scenario09Slots23To27, TheShortScenes)
{
    struct Case {
        const char* name;
        VrSceneFunction scene;
        std::string trace;
    };
    const std::vector<Case> cases = {
        {"slot 23", c1scene09_23, "set 701=920"},
        {"slot 26", c1scene09_26, "set 268=4\nmapShow 76 9 1 1 0 0 0 2"},
        {"slot 27: the song, the views kept open", c1scene09_27,
         "drawEV 100 1 1\ns278so001 1\nclearCG 1\nset 701=930\nset 10911=1"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SceneRig rig;
        EXPECT_TRUE(traceMatches(rig.run(k.scene), k.trace));
    }
}

// ---- slot 24 and the arrest ----

TEST(Scenario09Slot24, ThePicksBeforeTheBattle)
{
    const std::string before = R"(
        playMidi 103 0
        mapJump 41 67
        talk 12: countess 5, 28 4, hero 3
        playMidi 3 0
        drawEV 90 1 1
        talk 7: 28 4, hero 2, countess 1
        clearCG 1
        chrRnd 21 23 24 26 27 29 31
    )";
    const std::string middle = "page countess 1\nplayMidi 12 0\nmapJump 41 14\ntalk 2: countess 2\n" + kCompanionsAlone;
    // The battle lost (REG_ABORT 2) ends every case right after it.
    const std::string after = "page countess 1\ncloseEventView\nbattle 1011";
    const std::vector<SceneCase> cases = {
        {"21 with the animal, then alone", {picked(21), lone(1)}, "page 21 1\npage 22 1\n" + middle + "page hero 1"},
        {"23, then alone", {picked(23), lone(1)}, pageOf(23) + middle + "page hero 1"},
        {"31, then alone", {picked(31), lone(1)}, pageOf(31) + middle + "page hero 1"},
        {"25 takes the default", {picked(25), lone(1)}, "page hero 1\n" + middle + "page hero 1"},
        {"28 takes the default", {picked(28), lone(1)}, "page hero 1\n" + middle + "page hero 1"},
        {"then 21", {picked(24), picked(21)},
         pageOf(24) + middle + kCompanionsPick + "page 21 1\npage 21 1\npage 22 1"},
        {"then 23", {picked(24), picked(23)},
         pageOf(24) + middle + kCompanionsPick + "page 23 1\npage countess 1\npage 23 1\npage countess 1"},
        {"then 29", {picked(24), picked(29)}, pageOf(24) + middle + kCompanionsPick + "page 29 1\npage 29 1"},
        {"then 25", {picked(24), picked(25)}, pageOf(24) + middle + kCompanionsPick + "page 25 1"},
        {"then 30", {picked(24), picked(30)}, pageOf(24) + middle + kCompanionsPick + "page 30 1"},
        {"then nobody", {picked(24), picked(28)}, pageOf(24) + middle + kCompanionsPick},
    };
    for (SceneCase k : cases) {
        SCOPED_TRACE(k.name);
        SceneRig rig;
        chap01test::scriptAnswers(k.answers);
        loseBattle(2);
        EXPECT_TRUE(traceMatches(rig.run(c1scene09_24), before + k.trace + "\n" + after));
    }
}

TEST(Scenario09Slot24, ABattleLostLeavesCharacter28InThePartyAndNothingWritten)
{
    for (int defeat : {2, 3}) {
        SceneRig rig;
        rig.reg(REG_PROGRESS) = 920;
        residentKeepsTheParty();
        rig.reg(inPartyRegister(28)) = 1;
        loseBattle(defeat);
        rig.run(c1scene09_24);
        const auto names = frametest::names();
        EXPECT_EQ(names.back(), "takeBattle");
        EXPECT_EQ(rig.reg(inPartyRegister(28)), 1);
        EXPECT_EQ(rig.reg(10909), 0);
        EXPECT_EQ(rig.reg(REG_PROGRESS), 920);
    }
}

TEST(Scenario09Slot24, ABattleWonRunsTheArrest)
{
    const std::vector<std::pair<int, std::string>> arrests = {
        {21, pageOf(21)}, {27, pageOf(27)}, {31, pageOf(31)}, {28, "page hero 1\n"}, {22, "page hero 1\n"}, {0, "page hero 1\n"},
    };
    for (const auto& [id, arrestPick] : arrests) {
        SCOPED_TRACE(id);
        SceneRig rig;
        // The pick before the battle takes its default; alone; then the arrest's pick.
        chap01test::scriptAnswers({picked(0), lone(1), picked(id)});
        EXPECT_TRUE(traceMatches(rig.run(c1scene09_24), R"(
            playMidi 103 0
            mapJump 41 67
            talk 12: countess 5, 28 4, hero 3
            playMidi 3 0
            drawEV 90 1 1
            talk 7: 28 4, hero 2, countess 1
            clearCG 1
            chrRnd 21 23 24 26 27 29 31
            page hero 1
            page countess 1
            playMidi 12 0
            mapJump 41 14
            talk 2: countess 2
        )" + kCompanionsAlone + "page hero 1\npage countess 1\ncloseEventView\nbattle 1011\n" + afterBattle(arrestPick)));
    }
}

TEST(Scenario09Slot24, TheArrestAloneReturnsAtOnceWhenAborted)
{
    const std::vector<vrtest::NamedScene> scenes = {{"c1scene09_24a", c1scene09_24a}};
    EXPECT_TRUE(vrtest::abortSweep(scenes));
    EXPECT_TRUE(vrtest::noResidentSweep(scenes));
}

// ---- slot 25 ----

TEST(Scenario09Slot25, BeforeTheChoiceAndEachEntry)
{
    const std::string leave = "page hero 1\n" + kFullAlone;
    const std::string leaveEnd = "mapJump 41 26\nset 701=924\nmapShow 78 0 1 10 0 0 0 2";
    const std::vector<SceneCase> cases = {
        {"alone, then leave alone", {lone(1), chosen(1), lone(1)},
         kFullAlone + "page hero 1\npage hero 1\nchoose 2\n" + leave + leaveEnd},
        {"21, then leave with 26", {picked(21), chosen(1), picked(26)},
         kFullAlone + kCompanionsPick + pageOf(21) + "choose 2\n" + leave + "page hero 1\n" + kCompanionsPick + pageOf(26) + leaveEnd},
        {"24 has three pages, then leave with nobody picked", {picked(24), chosen(1), picked(28)},
         kFullAlone + kCompanionsPick + "page 24 1\npage hero 1\npage 24 1\nchoose 2\n" + leave + "page hero 1\n" +
             kCompanionsPick + leaveEnd},
        {"31 has three pages, then go back", {picked(31), chosen(2)},
         kFullAlone + kCompanionsPick + "page 31 1\npage hero 1\npage 31 1\nchoose 2\nmapJump 41 27"},
        {"default, then no entry", {picked(22), chosen(0)}, kFullAlone + kCompanionsPick + "choose 2"},
    };
    chap01test::expectCases(c1scene09_25, cases, "", "");
}

// ---- the closing scenes ----

namespace {

struct Slot29 {
    std::string firstPick;
    std::string noela4;
    std::string secondPick;
    std::string noela8;

    std::string trace() const
    {
        return "playMidi 3 0\npage tavernMaster 1\npage hero 1\n" + kCompanionsPick + firstPick + noela4 +
               "mapJump 38 169\nname 28\nmess 1\nmapJump 38 14\neventHitret\npage hero 1\npage 28 1\nmapJump 38 170\n"
               "chrRnd 21 23 25 26 27 29 30 31\n" +
               secondPick + noela8 +
               "talk 7: 28 5, hero 2\nset 10901=1\nmapJump 38 171\nclearDestination\nendScenario 900\nset 701=999";
    }
};

} // namespace

TEST(Scenario09Slot29, EveryPickBranch)
{
    struct Case {
        int first, second;
        std::string firstPages, secondPages;
    };
    const std::vector<Case> cases = {
        {21, 21, "page 21 1\npage 21 1\npage 22 1\npage 21 1\npage 22 1\n", "page 21 1\npage 22 1\n"},
        {23, 31, "page 23 1\npage hero 1\npage 23 1\n", byTurns("31", "hero", 5)},
        {24, 23, pageOf(24), pageOf(23)},
        {30, 30, pageOf(30), pageOf(30)},
        {29, 24, "page 29 1\npage hero 1\npage tavernMaster 1\n", "page hero 1\n"},
        {31, 28, "page 31 1\npage hero 1\npage tavernMaster 1\n", "page hero 1\n"},
        {28, 22, "page tavernMaster 1\npage hero 1\npage tavernMaster 1\n", "page hero 1\n"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.first) + ", " + std::to_string(k.second));
        SceneRig rig;
        chap01test::scriptAnswers({picked(k.first), picked(k.second)});
        Slot29 expected{k.firstPages, "", k.secondPages, ""};
        EXPECT_TRUE(traceMatches(rig.run(c1scene09_29), expected.trace()));
    }
}

TEST(Scenario09Slot29, CharacterTwentyFivesPagesWhenSheIsNotInTheParty)
{
    const std::string lone25 = "isAlone 21 23 24 26 27 29 30 31\n";
    struct Case {
        const char* name;
        int flag, inParty, aloneAnswer;
        std::string noela4, noela8;
    };
    const std::vector<Case> cases = {
        {"flag 1, not in the party, others present", 1, 0, 0, lone25 + pageOf(25), pageOf(25)},
        {"flag 1, not in the party, hero otherwise alone", 1, 0, 1, lone25, pageOf(25)},
        {"flag 1, in the party", 1, 1, 0, "", ""},
        {"flag 1, party register 2", 1, 2, 0, "", ""},
        {"flag 0", 0, 0, 0, "", ""},
        {"flag 2", 2, 0, 0, "", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SceneRig rig;
        rig.reg(10504) = k.flag;
        rig.reg(inPartyRegister(25)) = k.inParty;
        chap01test::scriptAnswers({lone(k.aloneAnswer)});
        Slot29 expected{"page tavernMaster 1\npage hero 1\npage tavernMaster 1\n", k.noela4, "page hero 1\n", k.noela8};
        EXPECT_TRUE(traceMatches(rig.run(c1scene09_29), expected.trace()));
    }
}

namespace {

struct Slot31 {
    std::string pick3 = "page tavernMaster 1\n";
    std::string pick5 = "page tavernMaster 1\n";
    std::string pick7 = "page tavernMaster 1\npage hero 1\npage tavernMaster 1\n";
    std::string pick10 = "page tavernMaster 1\n";
    std::string pick14 = "page tavernMaster 1\n";

    std::string trace() const
    {
        return "playMidi 108 0\npage tavernMaster 1\npage hero 1\n" + kCompanionsPick + pick3 + "page hero 1\n" +
               "chrRnd 21 23 24 25 27 29 30 31\n" + pick5 + "page hero 1\npage hero 1\npage tavernMaster 1\npage hero 1\n" +
               kCompanionsPick + pick7 + "mapJump 38 169\npage 28 1\nmapJump 38 14\nmapJump 38 172\n" +
               "page tavernMaster 1\npage 28 1\n" + kCompanionsPick + pick10 + "page hero 1\nmapJump 38 173\n" +
               byTurns("28", "hero", 4) + "playMidi 3 0\npage 28 1\npage hero 1\npage 28 1\nmapJump 38 171\n" +
               "chrRnd 21 23 25 26 27 29 30 31\n" + pick14 +
               "page hero 1\nset 10901=1\nclearDestination\nendScenario 900\nset 701=999";
    }
};

} // namespace

TEST(Scenario09Slot31, EveryPickBranch)
{
    struct Case {
        const char* name;
        std::vector<int> picks;
        Slot31 expected;
    };
    const std::vector<Case> cases = {
        {"defaults", {}, {}},
        {"24, 23, 21, 27, 21", {24, 23, 21, 27, 21},
         {"page 24 1\npage hero 1\n", "page 23 1\npage 23 1\n", "page 21 1\npage hero 1\n", pageOf(27), pageOf(21)}},
        {"26, 21, 31, 31, 31", {26, 21, 31, 31, 31},
         {byTurns("26", "hero", 6), pageOf(21), "page 31 1\npage hero 1\npage 31 1\n", pageOf(31), pageOf(31)}},
        {"31, 31, 30, 29, 30", {31, 31, 30, 29, 30},
         {pageOf(31), pageOf(31), "page 30 1\npage hero 1\n", pageOf(29), pageOf(30)}},
        {"29, 26, 23, 22, 24", {29, 26, 23, 22, 24},
         {"page 29 1\npage hero 1\n", "page tavernMaster 1\n", pageOf(23), "page tavernMaster 1\n", "page tavernMaster 1\n"}},
        {"23, 30, 26, 28, 28", {23, 30, 26, 28, 28},
         {pageOf(23), pageOf(30), pageOf(26), "page tavernMaster 1\n", "page tavernMaster 1\n"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SceneRig rig;
        for (int id : k.picks)
            answers("takeChrRnd", {id});
        EXPECT_TRUE(traceMatches(rig.run(c1scene09_31), k.expected.trace()));
    }
}

// ---- the party across the scenario ----

TEST(Scenario09Party, TheCompanionsLeaveWithTheJobAndComeBackBeforeTheFestival)
{
    SceneRig rig;
    residentKeepsTheParty();
    for (int id : {21, 24, 27})
        rig.reg(inPartyRegister(id)) = 1;
    rig.reg(awayFromPartyRegister(30)) = 5;  // a mark of some other episode

    // Slot 4: not alone, so they leave and are marked away; 28 is not in the party.
    answers("takeIsAlone", {0});
    rig.run(c1scene09_04);
    EXPECT_EQ(partyCalls(), "-1 -4 -7 ");
    for (int id : {21, 24, 27}) {
        EXPECT_EQ(rig.reg(inPartyRegister(id)), 0) << id;
        EXPECT_EQ(rig.reg(awayFromPartyRegister(id)), 1) << id;
    }

    // Slot 5 again (the launcher's own slot): nobody is left to take out.
    rig.run(c1scene09_05);
    EXPECT_EQ(partyCalls(), "");

    // Slot 20: the same three come back, then character 28 joins.
    rig.run(c1scene09_20);
    EXPECT_EQ(partyCalls(), "+1 +4 +7 +8 ");
    for (int id : {21, 24, 27, 28})
        EXPECT_EQ(rig.reg(inPartyRegister(id)), 1) << id;
    for (int id : {21, 24, 27})
        EXPECT_EQ(rig.reg(awayFromPartyRegister(id)), 0) << id;
    EXPECT_EQ(rig.reg(awayFromPartyRegister(30)), 5);

    // Slot 21 once more: nothing marked, nothing added.
    rig.run(c1scene09_21);
    EXPECT_EQ(partyCalls(), "");

    // Slot 24 won: character 28 leaves for the festival, the companions stay.
    rig.run(c1scene09_24);
    EXPECT_EQ(partyCalls(), "-8 ");
    EXPECT_EQ(rig.reg(inPartyRegister(28)), 0);
    for (int id : {21, 24, 27})
        EXPECT_EQ(rig.reg(inPartyRegister(id)), 1) << id;
}

TEST(Scenario09Party, AloneTheHeroKeepsNobodyAwayAndNobodyComesBack)
{
    SceneRig rig;
    residentKeepsTheParty();
    // The lone test of slot 4 answers 1: the party registers are not looked at.
    rig.reg(inPartyRegister(23)) = 1;
    answers("takeIsAlone", {1});
    rig.run(c1scene09_04);
    EXPECT_EQ(partyCalls(), "");
    EXPECT_EQ(rig.reg(awayFromPartyRegister(23)), 0);
    EXPECT_EQ(rig.reg(REG_PROGRESS), 900);
    rig.run(c1scene09_20);
    EXPECT_EQ(partyCalls(), "+8 ");
    EXPECT_EQ(rig.reg(REG_PROGRESS), 918);
}
