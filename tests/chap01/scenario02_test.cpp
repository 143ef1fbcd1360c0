// Scenario 2's scenes traced against the recording resident: the offer and
// its answers, every arm of the picks, the alone tests, the party flags and
// the battle won and lost.
#include <gtest/gtest.h>

#include <cstring>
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

const std::string kMageRole = "【　魔導師　】";
const std::string kMage = "【　グラウス　】";
const std::string kGirl = "【　旅の少女　】";

const std::string kNine = "chrRnd 21 23 24 25 26 27 28 29 30\n";
const std::string kNineBut26 = "chrRnd 21 23 24 25 27 28 29 30\n";
const std::string kAloneTest = "isAlone 21 23 24 25 26 27 28 29 30\n";

// Speaker tokens with the one-off labels spelled MR (the mage's role
// label), M (his name label) and G (character 31's first label).
std::string say(const std::string& speakers)
{
    return pagesInOrder(labelled(speakers, {{"MR", kMageRole.c_str()}, {"M", kMage.c_str()}, {"G", kGirl.c_str()}}));
}

} // namespace

TEST(Chap01Scenario02, TheOfferDeclinedOrLeftEndsEarly)
{
    for (int answer : {2, 0}) {
        SCOPED_TRACE(answer);
        SceneRig rig;
        RecordingResident::script("takeMessSelectStart", returns(answer));
        EXPECT_TRUE(traceMatches(rig.run(c1scene02_01),
                                 "playMidi 109 0\n" + say("MR") + "choose 2\n" + (answer == 2 ? say("MR") : "")));
        EXPECT_EQ(rig.reg(10200), 0);
        EXPECT_EQ(rig.reg(REG_SCENARIO_STATE), 0);
        EXPECT_EQ(rig.reg(REG_PROGRESS), 0);
    }
}

TEST(Chap01Scenario02, TheOfferAcceptedByPickResults)
{
    struct Case {
        int first, second;
        std::string firstArm, secondArm;
    };
    const Case cases[] = {
        {26, 23, say("26 h"), say("23 h")},
        {24, 30, say("h"), say("30")},  // 24 is not offered the first time
        {21, 0, say("21"), say("h")},
        {0, 28, say("h"), say("28")},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.first << "/" << k.second);
        SceneRig rig;
        RecordingResident::script("takeMessSelectStart", returns(1));
        chap01test::answers("takeChrRnd", {k.first, k.second});
        EXPECT_TRUE(traceMatches(rig.run(c1scene02_01),
                                 "playMidi 109 0\n" + say("MR") + "choose 2\n" + say("h MR") +
                                     "chrRnd 21 23 25 26 27 29\n" + k.firstArm + say("MR h MR") + kNine +
                                     k.secondArm + say("M h M h M") +
                                     "set 10200=1\nstartScenario 200\nset 262=1\nset 701=202\nmapJump 408 1\n"));
    }
}

TEST(Chap01Scenario02, TheMineEntranceBySecondPick)
{
    struct Case {
        int second;
        std::string arm;
        int first = 25;
        std::string firstArm = say("25");
    };
    const Case cases[] = {{23, say("23 h")}, {30, say("30")}, {24, say("h x2")}, {0, say("h x2")},
                          {28, say("28"), 0, say("h")}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.first << "/" << k.second);
        SceneRig rig;
        rig.reg(REG_SCENARIO_STATE) = 1;
        chap01test::answers("takeChrRnd", {k.first, k.second});
        EXPECT_TRUE(traceMatches(rig.run(c1scene02_04),
                                 "stopMidi 0\nset 262=0\nplayMidi 10 0\n" + say("M") + kNine + k.firstArm + say("M") +
                                     "chrRnd 21 23 25 27 28 29 30\n" + k.arm + say("M h") +
                                     "set 10202=1\nmapShow 127 0 7 3 0 0 0 2\nsetDestination 20800\n"));
    }
}

TEST(Chap01Scenario02, TheGirlIsFoundByPickResults)
{
    struct Case {
        std::vector<int> picks;
        int in25;
        std::string firstArm, secondArm;  // secondArm after the place step, when there is one
        bool step = true;
    };
    const std::string inner = "chrRnd 21 23 24 25 27 28 29 30\n";
    const Case cases[] = {
        {{24, 24}, 0, say("24 h"), say("24 h"), false},
        {{21, 21}, 0, say("21"), say("21")},
        {{0, 0}, 0, say("h"), say("h x2")},
        {{25, 23}, 0, say("25 h"), say("h 23 h")},
        {{27, 25}, 0, say("27 h"), say("h 25 h 25 h")},
        {{28, 26, 29}, 1, say("28 h"), say("h 26 h 26 h") + inner + say("29 h 25 h 29 25 h")},
        {{29, 26, 29}, 0, say("29"), say("h 26 h 26 h") + inner + say("29 h")},
        {{30, 26, 26}, 1, say("30"), say("h 26 h 26 h") + inner + say("26")},
        {{0, 26, 24}, 0, say("h"), say("h 26 h 26 h") + inner + say("24")},
        {{0, 27}, 0, say("h"), say("27")},
        {{0, 28}, 0, say("h"), say("28")},
        {{0, 29}, 0, say("h"), say("29 h")},
        {{0, 30}, 0, say("h"), say("h 30 h 30x2 h")},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.picks[0] << "/" << k.picks[1]);
        SceneRig rig;
        rig.reg(10025) = k.in25;
        chap01test::answers("takeChrRnd", k.picks);
        EXPECT_TRUE(traceMatches(rig.run(c1scene02_08),
                                 "playMidi 9 0\n" + kNine + k.firstArm + "mapJump 39 5\n" + say("G") +
                                     "mapJump 39 6\n" + say("h") + kNine + (k.step ? "mapJump 39 7\n" : "") +
                                     k.secondArm + "set 10208=1\nstopMidi 0\nevtSet 41 1\nplayMidi -1 0\n"));
    }
}

TEST(Chap01Scenario02, TheGirlJoinsByPicksAloneTestsAndCharacter21)
{
    struct Case {
        const char* name;
        int in21;
        std::vector<int> picks, alone;
        std::string arm[8];  // the eight picks before the alone tests
        std::string with21;  // after the eighth pick
        std::string a1, a2, a3, animal, a4;
    };
    const Case cases[] = {
        {"resident defaults", 0, {}, {},
         {say("h"), say("h"), say("h"), say("h"), say("h"), say("h"), say("h"), say("h")}, "",
         kAloneTest + say("G"), kAloneTest + kNine, kAloneTest + kNine, say("G"), kAloneTest + kNine},
        {"alone, with character 21", 1, {21, 28, 29, 26, 24, 23, 26, 29}, {1, 1, 1, 1},
         {say("21 h"), say("28 h"), say("29 h"), say("26 h"), say("24 h"), say("23"), say("h"), say("29 G")},
         say("21 G"), kAloneTest + say("G"), kAloneTest + say("G"), kAloneTest + say("h"),
         say("G 22 G 21 G x2"), kAloneTest + say("31")},
        // Any answer but 0 is alone at these four tests.
        {"alone by answers other than 1", 0, {}, {2, -1, 3, 2},
         {say("h"), say("h"), say("h"), say("h"), say("h"), say("h"), say("h"), say("h")}, "",
         kAloneTest + say("G"), kAloneTest + say("G"), kAloneTest + say("h"), say("G"), kAloneTest + say("31")},
        {"in company, the differing arms", 0, {25, 0, 0, 29, 0, 0, 0, 26, 27, 25, 30}, {0, 0, 0, 0},
         {say("25"), say("h"), say("h"), say("29 h"), say("h"), say("h"), say("h"), say("26 G")}, "",
         kAloneTest + say("G"), kAloneTest + kNine + say("27"), kAloneTest + kNine + say("25 h"), say("G"),
         kAloneTest + kNine + say("30 31")},
        {"in company, standard arms", 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 27, 21}, {0, 0, 0, 0},
         {say("h"), say("h"), say("h"), say("h"), say("h"), say("h"), say("h"), say("h")}, "",
         kAloneTest + say("G"), kAloneTest + kNine, kAloneTest + kNine + say("27"), say("G"),
         kAloneTest + kNine + say("21")},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SceneRig rig;
        rig.reg(10021) = k.in21;
        chap01test::answers("takeChrRnd", k.picks);
        chap01test::answers("takeIsAlone", k.alone);
        const std::string expected =
            "mapJump 39 9\nplayMidi 10 0\nset 10209=1\n" + kNine + k.arm[0] + "mapJump 39 5\n" + say("G") + kNine +
            k.arm[1] + "mapJump 39 5\nstopMidi 0\n" + say("G") + "playMidi 12 0\n" + say("h") + kNine + k.arm[2] +
            say("Gx2") + kNine + k.arm[3] + say("Gx3 h Gx2 h G h G h G") + kNine + k.arm[4] + say("G") +
            "playMidi 15 0\n" + say("Gx3 h Gx2 h G h G") + kNine + k.arm[5] + say("Gx2") + kNineBut26 + k.arm[6] +
            say("G") + kNine + k.arm[7] + k.with21 + k.a1 + say("G h") + "set 10205=1\n" + say("h G h G h G") +
            k.a2 + "playMidi 12 0\n" + say("h G h") + k.a3 + say("G h G h G h") + k.animal + say("h G h") + k.a4 +
            "mapJump 39 10\nset 10203=1\naddParty 11\nsetDestination 11000\nset 701=204\nevtSet 42 1\n";
        EXPECT_TRUE(traceMatches(rig.run(c1scene02_09), expected));
    }
}

TEST(Chap01Scenario02, TheBattleWonRunsTheAftermathLostStops)
{
    struct Case {
        int pick, alone;
        bool lost;
        std::string arm;
    };
    const Case cases[] = {
        {27, 0, true, say("27x2")},
        {28, 1, false, say("28x2")},
        {21, 0, false, say("21")},
        {0, 1, true, say("h")},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.pick << (k.lost ? " lost" : " won"));
        SceneRig rig;
        chap01test::answers("takeChrRnd", {k.pick});
        chap01test::answers("takeIsAlone", {k.alone});
        if (k.lost)
            chap01test::loseBattle(3);
        std::string expected = "playMidi 10 0\nmapJump 37 83\n" + say("M x2") + kNine + k.arm + say("M x2") + kNine +
                               say("h") + kAloneTest + say("M h M x2 M") + "closeEventView\nbattle 1002\n";
        if (!k.lost)
            expected += "s037so001 85\nviewBattleAfter\nopenEventView\n"
                        "playMidi 103 -1\nmapJump 37 1\n" + say("M") + kAloneTest + say("h M") +
                        "chrRnd 21 29\n" + say("h h M") + "mapJump 37 3\nplayMidi 15 0\n" + say("31") + kNine +
                        say("h 31x2") + kNine + say("h M 31x2 M 31x3 M 31 h M") +
                        "set 701=206\nset 10206=1\nmapJump 37 2\nmapShow 78 0 1 10 0 0 0 2\n";
        EXPECT_TRUE(traceMatches(rig.run(c1scene02_10), expected));
        EXPECT_EQ(rig.reg(10206), k.lost ? 0 : 1);
    }
}

TEST(Chap01Scenario02, TheAftermathByCompanion)
{
    struct Case {
        int pick, alone;
        std::string arm;
    };
    const Case cases[] = {{21, 1, say("21")}, {29, 0, say("29x2 31")}, {30, 2, say("h")}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.pick);
        SceneRig rig;
        chap01test::answers("takeChrRnd", {k.pick, 24, 0});
        chap01test::answers("takeIsAlone", {k.alone});
        EXPECT_TRUE(traceMatches(rig.run(c1scene02_10a),
                                 "playMidi 103 -1\nmapJump 37 1\n" + say("M") + kAloneTest + say("h M") +
                                     "chrRnd 21 29\n" + k.arm + say("h M") + "mapJump 37 3\nplayMidi 15 0\n" +
                                     say("31") + kNine + say("24 31x2") + kNine + say("h M 31x2 M 31x3 M 31 h M") +
                                     "set 701=206\nset 10206=1\nmapJump 37 2\nmapShow 78 0 1 10 0 0 0 2\n"));
    }
}

// The alone tests whose arms differ only in text: slots 9 and 10 read any
// answer but 0 as alone, the aftermath only an answer of 1.
TEST(Chap01Scenario02, AloneTestsThatChangeOnlyTheTextReadTheirAnswers)
{
    struct Site {
        const char* name;
        VrSceneFunction scene;
        bool anyAnswerIsAlone;
    };
    const Site sites[] = {
        {"slot 9", c1scene02_09, true},
        {"slot 10", c1scene02_10, true},
        {"the aftermath", c1scene02_10a, false},
    };
    for (const Site& site : sites) {
        SCOPED_TRACE(site.name);
        // The first line after the scene's first alone test, for an answer.
        auto lineFor = [&](int answer) {
            SceneRig rig;
            chap01test::answers("takeIsAlone", {answer});
            rig.run(site.scene);
            return chap01test::firstLineAfter("takeIsAlone");
        };
        const std::string alone = lineFor(1);
        const std::string inCompany = lineFor(0);
        ASSERT_FALSE(alone.empty());
        ASSERT_NE(alone, inCompany);
        for (int answer : {2, -1})
            EXPECT_EQ(lineFor(answer), site.anyAnswerIsAlone ? alone : inCompany) << "answer " << answer;
    }
}

TEST(Chap01Scenario02, TheFarewellAtTheTavern)
{
    SceneRig rig;
    rig.reg(REG_OPEN_VIEWS) = 2;
    EXPECT_TRUE(traceMatches(rig.run(c1scene02_11),
                             "playMidi 108 0\n" +
                                 say("31 h tavernMaster h tavernMaster 31x2 h tavernMaster h tavernMaster 31 "
                                     "tavernMaster") +
                                 "set 10201=1\nremoveParty 11\nclearDestination\nendScenario 200\nset 701=299\n"
                                 "mapJump 38 76\n"));
}

TEST(Chap01Scenario02, TheSubSceneIsSwept)
{
    EXPECT_TRUE(vrtest::abortSweep({{"c1scene02_10a", c1scene02_10a}}));
    EXPECT_TRUE(vrtest::noResidentSweep({{"c1scene02_10a", c1scene02_10a}}));
}
