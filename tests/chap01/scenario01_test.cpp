// Scenario 1's scenes traced against the recording resident: every branch
// of the flags, the choice, the picks, the alone tests and the battle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../frame/frame_test_support.h"
#include "scene_test_kit.h"
#include "scene_trace.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"

using chap01test::labelled;
using chap01test::pagesInOrder;
using frametest::returns;
using vrtest::RecordingResident;
using vrtest::SceneRig;
using vrtest::traceMatches;

namespace {

// The one-off speakers of the scenario, as the trace shows them.
const std::string kAlias = "【　若い冒険者　】";
const std::string kAcademy = "【　学院の魔術師　】";
const std::string kClientRole = "【　魔術師　】";
const std::string kClient = "【　ヴェルナー　】";
const std::string kCreature = "【　不思議な生き物　】";

const std::string kListA = "21 23 24 25 26 27 28 29 31";

// Speaker tokens with the one-off labels spelled by name.
std::string say(const std::string& speakers)
{
    return pagesInOrder(labelled(speakers, {{"ALIAS", kAlias.c_str()},
                                            {"ACADEMY", kAcademy.c_str()},
                                            {"CROLE", kClientRole.c_str()},
                                            {"CLIENT", kClient.c_str()},
                                            {"CREATURE", kCreature.c_str()}}));
}

} // namespace

TEST(Chap01Scenario01, TheTavernTalksLongOnceThenShort)
{
    SceneRig rig;
    EXPECT_TRUE(traceMatches(rig.run(c1scene01_01), "playMidi 108 0\n" +
                                                        say("tavernMaster h tavernMaster h tavernMaster x2") +
                                                        "set 10102=1"));
    EXPECT_TRUE(traceMatches(rig.run(c1scene01_01), "playMidi 108 0\n" + say("tavernMaster")));
    EXPECT_EQ(rig.reg(10102), 1);
}

TEST(Chap01Scenario01, TheClientIsAwayWhileTheHeroIsBusy)
{
    SceneRig rig;
    rig.reg(702) = 0;
    EXPECT_TRUE(traceMatches(rig.run(c1scene01_02),
                             "playMidi 108 0\n" + say("ACADEMY ALIAS ACADEMY ALIAS") + "set 10194=1"));
    EXPECT_TRUE(traceMatches(rig.run(c1scene01_02), "playMidi 108 0\n" + say("ACADEMY")));
    EXPECT_EQ(rig.reg(10103), 0);
    EXPECT_EQ(rig.reg(10100), 0);
    EXPECT_EQ(rig.reg(REG_PROGRESS), 0);
}

TEST(Chap01Scenario01, TheOfferByPartyHearingAndAnswer)
{
    const std::string accepted = say("h CLIENT x2") + "set 10100=1\nstartScenario 100\nset 701=100\nsetDestination 21400\n";
    const std::string firstHearing = say("CROLE h CROLE CLIENT");
    const std::string middle = say("h CLIENT x2 h CLIENT");
    const std::string ending = say("CLIENT x2") + "set 10103=1\nchoose 2\n";
    struct Case {
        const char* name;
        int in21, in23, heard;
        std::vector<int> picks;
        std::vector<int> alone;  // isAlone answers
        int choice;
        std::string expected;  // after playMidi 108 0
    };
    const Case cases[] = {
        {"both companions, accepted", 1, 1, 0, {}, {}, 1,
         firstHearing + say("23") + middle + say("21 23 h 23 21x2 h") + ending + accepted},
        {"only 21, declined alone", 1, 0, 0, {}, {1}, 2,
         firstHearing + middle + say("21 h 21x2 h 21") + ending + "isAlone 21 23 24 25 26 27 28 29 30 31\n" +
             say("h CLIENT")},
        {"only 23, declined with company", 0, 1, 0, {}, {0}, 2,
         firstHearing + say("23") + middle + say("23 h 23x2 h 23") + ending +
             "isAlone 21 23 24 25 26 27 28 29 30 31\n" + say("h CLIENT")},
        {"neither, an offered companion, another answer", 0, 0, 0, {24}, {}, 3,
         firstHearing + middle + "chrRnd 24 26 27 28 29 31\n" + say("24") + ending},
        {"neither, 25 is not offered", 0, 0, 0, {25}, {}, 1,
         firstHearing + middle + "chrRnd 24 26 27 28 29 31\n" + say("h") + ending + accepted},
        {"heard before, accepted", 1, 1, 1, {}, {}, 1, say("CLIENT x2") + "choose 2\n" + accepted},
        {"heard before, declined", 0, 0, 1, {}, {}, 2, say("CLIENT x2") + "choose 2\n" + say("CLIENT")},
        {"heard before, another answer", 0, 0, 1, {}, {}, 0, say("CLIENT x2") + "choose 2\n"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SceneRig rig;
        rig.reg(702) = -1;
        rig.reg(10021) = k.in21;
        rig.reg(10023) = k.in23;
        rig.reg(10103) = k.heard;
        chap01test::answers("takeChrRnd", k.picks);
        for (int a : k.alone)
            RecordingResident::script("takeIsAlone", returns(a));
        RecordingResident::script("takeMessSelectStart", returns(k.choice));
        EXPECT_TRUE(traceMatches(rig.run(c1scene01_02), "playMidi 108 0\n" + k.expected));
        EXPECT_EQ(rig.reg(10103), 1);
        EXPECT_EQ(rig.reg(10100), k.choice == 1 ? 1 : 0);
        EXPECT_EQ(rig.reg(REG_PROGRESS), k.choice == 1 ? 100 : 0);
    }
}

TEST(Chap01Scenario01, TheBattleAtPlace55WonRunsTheJoiningLost)
{
    const std::string head = "playMidi 114 0\nstopMidi -1\n" + say("h") +
                             "playMidi 12 0\nmapJump 55 1\nmapJump 55 2\n" + say("CREATURE h") +
                             "closeEventView\nbattle 1001\n";
    {
        SceneRig rig;
        chap01test::loseBattle(2);
        EXPECT_TRUE(traceMatches(rig.run(c1scene01_05), head));
        EXPECT_EQ(rig.reg(10110), 0);
        EXPECT_EQ(rig.reg(REG_PROGRESS), 0);
    }
    SceneRig rig;
    // The resident's default answers: every pick 0, the alone test 0.
    EXPECT_TRUE(traceMatches(rig.run(c1scene01_05), head + "s055so001 3\nviewBattleAfter\nopenEventView\n" +
                                                        "playMidi 3 0\n" + say("CREATURE h CREATURE h") +
                                                        "mapJump 55 4\n" + say("CREATURE") + "chrRnd " + kListA +
                                                        "\n" + say("h CREATURE h CREATURE") +
                                                        "chrRnd 21 23 25 26 27 28 29 31\n" + say("h x2 CREATURE x2") +
                                                        "mapJump 55 5\n" + say("partyParameter h 30") +
                                                        "isAlone " + kListA + "\nchrRnd " + kListA + "\n" + say("h") +
                                                        "set 10110=1\naddParty 10\nstopMidi -1\n"
                                                        "mapShow 8 0 1 14 0 0 0 2\nsetDestination 11000\n"
                                                        "set 701=104\nevtSet 41 1\n"));
}

TEST(Chap01Scenario01, Character30JoinsByPickAndAloneTest)
{
    struct Case {
        std::vector<int> picks;
        int alone;
        std::string firstArm, secondArm, thirdPick;
    };
    const std::string third = "chrRnd " + kListA + "\n";
    const Case cases[] = {
        {{23, 23, 26}, 0, say("23 CREATURE"), say("23x2"), third + say("26")},
        {{27, 31, 30}, 0, say("27 CREATURE"), say("31x2"), third},  // 30 is not offered: no page
        {{31, 24, 0}, 1, say("31 CREATURE 31 CREATURE 31 CREATURE"), say("h x2"), ""},
        {{21, 25}, 1, say("21"), say("25"), ""},
        {{30, 31}, 2, say("h"), say("31x2"), third},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.picks[0] << "/" << k.picks[1] << " alone " << k.alone);
        SceneRig rig;
        chap01test::answers("takeChrRnd", k.picks);
        RecordingResident::script("takeIsAlone", returns(k.alone));
        EXPECT_TRUE(traceMatches(rig.run(c1scene01_05a),
                                 "playMidi 3 0\n" + say("CREATURE h CREATURE h") + "mapJump 55 4\n" +
                                     say("CREATURE") + "chrRnd " + kListA + "\n" + k.firstArm +
                                     say("CREATURE h CREATURE") + "chrRnd 21 23 25 26 27 28 29 31\n" + k.secondArm +
                                     say("CREATURE x2") + "mapJump 55 5\n" + say("partyParameter h 30") +
                                     "isAlone " + kListA + "\n" + k.thirdPick + say("h") +
                                     "set 10110=1\naddParty 10\nstopMidi -1\nmapShow 8 0 1 14 0 0 0 2\n"
                                     "setDestination 11000\nset 701=104\nevtSet 41 1\n"));
    }
}

TEST(Chap01Scenario01, TheShowAndDestinationSceneOfSlot6)
{
    SceneRig rig;
    EXPECT_TRUE(traceMatches(rig.run(c1scene01_06), "mapShow 8 0 1 14 0 0 0 2\nsetDestination 11000"));
}

TEST(Chap01Scenario01, TheRewardIsPaidAndHandedBack)
{
    struct Case {
        std::vector<int> picks;
        std::string arms[4];
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, {say("h"), say("30"), say("h"), say("30")}},
        {{29, 29, 29, 29}, {say("29"), say("29x2"), say("29"), say("29 30")}},
        {{21, 24, 31, 22}, {say("21"), say("24"), say("31"), say("30")}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.picks[1]);
        SceneRig rig;
        chap01test::answers("takeChrRnd", k.picks);
        const std::string pick = "chrRnd " + kListA + "\n";
        EXPECT_TRUE(traceMatches(
            rig.run(c1scene01_08),
            "playMidi 108 0\nset 701=106\n" + say("CLIENT x2 h") + "mapJump 401 1\nplayMidi 3 0\n" +
                say("30 CLIENT x2 parameter") + "addGold 3000\n" + say("h CLIENT") + "playMidi 9 0\n" + pick +
                k.arms[0] + say("30 h") + pick + k.arms[1] + say("CLIENT") + "set 10105=1\n" + say("h x2 CLIENT") +
                pick + k.arms[2] + say("CLIENT h") + "stopMidi -1\n" + say("parameter") + "subGold 3000\n" +
                say("h") + "playMidi 3 0\n" + pick + k.arms[3] + say("CLIENT 30 CLIENT x2 h CLIENT") +
                "removeParty 10\nset 10101=1\nclearDestination\nendScenario 100\nset 701=199\naddLove 0 1\n"
                "stopMidi -1\n"));
    }
}

TEST(Chap01Scenario01, TheSubSceneIsSwept)
{
    EXPECT_TRUE(vrtest::abortSweep({{"c1scene01_05a", c1scene01_05a}}));
    EXPECT_TRUE(vrtest::noResidentSweep({{"c1scene01_05a", c1scene01_05a}}));
}
