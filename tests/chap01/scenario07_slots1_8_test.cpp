// Scenario 7, slots 1 to 8: the tavern master's offer and its reminder, the
// two meetings with the client and her hiring (every choice, the pick, the
// party test, the abort inside the continuation), the frontier town, the
// guide's hiring at the inn (every choice) and her directions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene_test_kit.h"
#include "scene_trace.h"
#include "scenes.h"

using chap01test::answers;
using chap01test::inOrder;
using vrtest::RecordingResident;
using vrtest::SceneRig;
using vrtest::traceMatches;

namespace {

const std::string kFull = "21 23 24 25 26 27 28 29 30 31";
const std::string kEightFrom21 = "21 25 26 27 28 29 30 31";
const std::string kStranger = "【　見知らぬ女性　】";
const std::string kGirl = "【　少女　】";
const std::string kHero1 = "talk 1: hero 1\n";

// Slot 3 up to its choice.
const std::string kJob = "talk 5: hero 2, 33 3\nset 10706=1\nchoose 2\n";

std::string hired(const std::string& lastPage)
{
    return kJob + "isAlone " + kFull + "\n" + kHero1 +
           "talk 1: 33 1\nmapJump 408 2\ntalk 1: partyParameter 1\naddParty 13\n" + lastPage +
           "set 10700=1\nstartScenario 700\nset 701=700\nsetDestination 10300\n";
}

} // namespace

TEST(Scenario07Slot1, TheOfferOnceThenTheReminder)
{
    for (int heard : {1, 2, -1}) {
        SceneRig rig;
        rig.reg(10702) = heard;
        EXPECT_TRUE(traceMatches(rig.run(c1scene07_01), "playMidi 108 0\ntalk 1: tavernMaster 1\n")) << heard;
    }
    std::vector<std::string> heroLines;
    for (int met : {0, 1}) {
        SceneRig rig;
        rig.reg(10706) = met;
        EXPECT_TRUE(traceMatches(rig.run(c1scene07_01), "playMidi 108 0\ntalk 5: tavernMaster 4, hero 1\n" + kHero1 +
                                                             "talk 1: tavernMaster 1\nset 10702=1\n"));
        // The hero's sixth page is worded by whether he has met the client.
        int pages = 0;
        for (const auto& call : RecordingResident::calls())
            if (call.name == "takeCharaTalkMess" && ++pages == 6)
                heroLines.push_back(call.strArgs.at(4));
    }
    ASSERT_EQ(heroLines.size(), 2u);
    EXPECT_NE(heroLines[0], heroLines[1]);
}

TEST(Scenario07Slot2, TheClientSpeaksFirst)
{
    struct Case {
        int choice, pick;
        std::string expected;
    };
    const std::string meet = "playMidi 109 0\nisAlone " + kFull + "\ntalk 1: " + kStranger + " 1\nchoose 3\n";
    const std::string pickLine = "playMidi 3 0\n" + kHero1 + "chrRnd " + kEightFrom21 + "\n";
    const std::string name = "talk 1: " + kStranger + " 1\n";
    const std::vector<Case> cases = {
        {1, 21, pickLine + "talk 3: 21 2, hero 1\n" + name + kJob},
        {1, 25, pickLine + "talk 4: 25 2, hero 2\n" + name + kJob},
        {1, 26, pickLine + "talk 1: 26 1\n" + name + kJob},
        {1, 31, pickLine + "talk 1: 31 1\n" + name + kJob},
        {1, 23, pickLine + name + kJob},
        {1, 24, pickLine + name + kJob},
        {2, 0, "playMidi 3 0\ntalk 3: hero 1, " + kStranger + " 2\n" + kJob},
        {3, 0, "talk 3: hero 1, " + kStranger + " 2\n"},
        {0, 0, ""},
        {5, 0, ""},
    };
    for (const Case& k : cases) {
        SceneRig rig;
        answers("takeMessSelectStart", {k.choice});
        answers("takeChrRnd", {k.pick});
        EXPECT_TRUE(traceMatches(rig.run(c1scene07_02), meet + k.expected + "set 10705=1\n"))
            << "choice " << k.choice << ", pick " << k.pick;
        EXPECT_EQ(rig.reg(REG_PROGRESS), 0) << "the job is only shown, not taken";
    }
}

TEST(Scenario07Slot2, TheHeroComesToTheClientAndAccepts)
{
    SceneRig rig;
    rig.reg(10702) = 1;
    answers("takeMessSelectStart", {1});
    EXPECT_TRUE(traceMatches(rig.run(c1scene07_02), "playMidi 109 0\nplayMidi 3 0\ntalk 3: hero 2, 33 1\nisAlone " +
                                                         kFull + "\ntalk 1: 33 1\ntalk 3: hero 1, 33 2\nset 10705=1\n" +
                                                         hired("talk 1: 33 1\n")));
    EXPECT_EQ(rig.reg(REG_PROGRESS), 700);
}

TEST(Scenario07Slot2, AnyOtherStateOnlyStartsTheMusic)
{
    SceneRig rig;
    rig.reg(10702) = 2;
    EXPECT_TRUE(traceMatches(rig.run(c1scene07_02), "playMidi 109 0\n"));
}

TEST(Scenario07Slot2, TheContinuationMakesItsOwnAbortTest)
{
    SceneRig rig;
    answers("takeMessSelectStart", {2});
    answers("takePlayMidi", {0});
    RecordingResident::script("takePlayMidi", frametest::writes({{REG_ABORT, 1}}));
    EXPECT_TRUE(traceMatches(rig.run(c1scene07_02), "playMidi 109 0\nisAlone " + kFull + "\ntalk 1: " + kStranger +
                                                         " 1\nchoose 3\nplayMidi 3 0\ntalk 3: hero 1, " + kStranger +
                                                         " 2\nset 10705=1\n"));
    EXPECT_EQ(rig.reg(10706), 0);
}

TEST(Scenario07Slot3, EachAnswerAndThePartyTest)
{
    struct Case {
        int answer, inParty21;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {1, 1, hired("talk 1: 21 1\n")},
        {1, 0, hired("talk 1: 33 1\n")},
        {1, 2, hired("talk 1: 33 1\n")},
        {2, 1, kJob + inOrder({"hero", "33"})},
        {3, 1, kJob},
        {0, 0, kJob},
    };
    for (const Case& k : cases) {
        SceneRig rig;
        rig.reg(REG_IN_PARTY) = k.inParty21;
        answers("takeMessSelectStart", {k.answer});
        EXPECT_TRUE(traceMatches(rig.run(c1scene07_03), k.expected))
            << "answer " << k.answer << ", register 10021 = " << k.inParty21;
        EXPECT_EQ(rig.reg(10705), 0) << "played as slot 3 alone";
    }
}

TEST(Scenario07Slot5, TheFrontierTown)
{
    struct Case {
        int first, second;
        std::string firstPages, secondPages;
    };
    const std::string heroAlone = "isAlone " + kFull + "\n" + kHero1;
    const std::vector<Case> cases = {
        {24, 25, "talk 1: 24 1\n", "talk 1: 25 1\n"},
        {21, 24, "talk 1: 21 1\n", kHero1},
        {31, 31, "talk 1: 31 1\n", "talk 1: 31 1\n"},
        {23, 0, heroAlone, kHero1},
        {0, 21, heroAlone, "talk 1: 21 1\n"},
    };
    for (const Case& k : cases) {
        SceneRig rig;
        answers("takeChrRnd", {k.first, k.second});
        EXPECT_TRUE(traceMatches(rig.run(c1scene07_05), "talk 3: 33 2, hero 1\nchrRnd 21 24 25 26 27 28 29 30 31\n" +
                                                             k.firstPages + "talk 1: 33 1\nchrRnd " + kEightFrom21 +
                                                             "\n" + k.secondPages +
                                                             "talk 2: 33 1, hero 1\nset 10707=1\n"))
            << "picks " << k.first << " and " << k.second;
    }
}

TEST(Scenario07Slot6, HiringTheGuideForEachChoice)
{
    struct Case {
        int first, second, third;
        std::string firstPages, secondPages, thirdPages;
    };
    const std::vector<Case> cases = {
        {1, 1, 1, "talk 6: hero 3, " + kGirl + " 3\n",
         "talk 3: hero 2, 23 1\ndrawBU 3 3 1 1\ntalk 3: 23 2, hero 1\n", "talk 2: hero 1, 23 1\n"},
        {2, 2, 2, "talk 6: hero 3, " + kGirl + " 3\n", "talk 3: hero 2, 23 1\n",
         "talk 2: hero 2\ndrawBU 3 1 1 1\ntalk 2: 23 2\n"},
        {3, 3, 3, "talk 5: hero 3, " + kGirl + " 2\n", "talk 1: hero 1\ndrawBU 3 3 1 1\ntalk 4: 23 2, hero 2\n",
         "talk 1: hero 1\ndrawBU 3 3 1 1\ntalk 5: 23 3, hero 1, 33 1\n"},
        {0, 4, -1, "", "", ""},
    };
    const std::string voice = "【　少女の声　】";
    for (const Case& k : cases) {
        SceneRig rig;
        answers("takeMessSelectStart", {k.first, k.second, k.third});
        const std::string expected =
            "playMidi 109 0\ntalk 4: 33 2, innkeeper 2\n"
            "mapJump 302 2\ntalk 1: innkeeperWife 1\n"
            "mapJump 302 3\ntalk 2: innkeeper 1, hero 1\n"
            "mapJump 302 4\ntalk 2: innkeeper 2\n"
            "mapJump 302 3\ntalk 2: innkeeper 1, " + voice + " 1\n"
            "mapJump 302 5\nstopMidi 0\nplayMidi 12 0\n"
            "talk 14: soundEffect 3, innkeeper 5, hero 2, " + voice + " 4\n"
            "mapJump 302 6\ndrawEV 70 1 1\n"
            "talk 4: soundEffect 1, " + kGirl + " 2, hero 1\n"
            "s302so001 7\nclearCG 1\nmapJump 302 24\ntalk 1: innkeeperWife 1\n"
            "mapJump 302 25\ntalk 1: " + kGirl + " 1\n"
            "mapJump 302 8\ndrawBU 3 3 1 1\ntalk 5: " + kGirl + " 3, hero 2\nchoose 3\n" + k.firstPages +
            "talk 1: innkeeperWife 1\ndrawBU 3 1 1 1\ntalk 3: 23 1, innkeeper 1, hero 1\nchoose 3\n" + k.secondPages +
            "talk 2: innkeeper 1, hero 1\n"
            "drawBU 3 1 1 1\ntalk 2: 23 1, innkeeper 1\n"
            "drawBU 3 3 1 1\ntalk 2: 23 1, 33 1\n"
            "drawBU 3 1 1 1\ntalk 2: 23 1, innkeeper 1\n"
            "drawBU 3 2 1 1\ntalk 1: 23 1\nchoose 3\n" + k.thirdPages +
            "clearCG 1\nmapJump 302 9\ntalk 1: partyParameter 1\naddParty 3\nset 701=702\nset 10710=1\n"
            "setDestination 22800\n";
        EXPECT_TRUE(traceMatches(rig.run(c1scene07_06), expected))
            << "choices " << k.first << ", " << k.second << ", " << k.third;
    }
}

TEST(Scenario07Slot7, TheGuidesDirections)
{
    const std::vector<std::pair<int, std::string>> cases = {
        {21, "talk 2: 21 1, 23 1\n"}, {29, "talk 2: 29 1, hero 1\n"}, {25, "talk 1: 25 1\n"},
        {30, "talk 1: 30 1\n"},       {24, kHero1},                   {0, kHero1},
    };
    for (const auto& [id, pages] : cases) {
        SceneRig rig;
        answers("takeChrRnd", {id});
        EXPECT_TRUE(traceMatches(rig.run(c1scene07_07), "talk 5: 23 3, hero 2\nchrRnd " + kEightFrom21 + "\n" + pages +
                                                             "talk 1: 23 1\nset 10713=1\n"))
            << "pick " << id;
    }
}
