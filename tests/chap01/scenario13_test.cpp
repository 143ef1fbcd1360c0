// Scenario 13: the stranger, the flight, the thug's battle and the
// stranger's warning, then the chain on into scenario 14.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene_test_kit.h"
#include "scenario14_trace.h"
#include "scene_trace.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using chap01test::loseBattle;
using chap01test::answers;
using chap01test::Branch;
using chap01test::checkPicks;
using chap01test::fill;
using chap01test::one;
using chap01test::onePageEach;
using chap01test::PickTable;
using chap01test::tablesBetween;
using vrtest::RecordingResident;
using vrtest::SceneRig;
using vrtest::traceMatches;

namespace {

const std::string kUnnamed = "【　フードの女　】";
const std::string kStranger = "【　リディア　】";
const std::string kThug = "【　チンピラ　】";
const std::string kGroup = "21 23 24 25 26 27 28 29 30 31";
const std::vector<int> kCompanions{21, 23, 24, 25, 26, 27, 28, 29, 30, 31};
// Answers that name no companion: the hero (22) and anything outside 21-31.
const std::vector<int> kNoCompanion{22, 0, -1, 20, 32};

const std::string kMeeting = R"(
    mapJump 67 4
    playMidi 6 0
    talk 1: )" + kUnnamed + R"( 1
    drawBU 18 1 1 1
    set 11300=1
    startScenario 1300
    set 701=1300
    talk 4: hero 2, )" + kUnnamed + " 1, " + kStranger + R"( 1
    chrRnd )" + kGroup + R"(
    {asked}
    talk 1: )" + kStranger + R"( 1
    isAlone )" + kGroup + R"(
    talk 1: )" + kStranger + R"( 1
    talk 1: hero 1
    isAlone )" + kGroup + R"(
    talk 1: )" + kStranger + R"( 1
    talk 2: hero 1, )" + kStranger + R"( 1
    chrRnd )" + kGroup + R"(
    {argue}
    clearCG 1
    stopMidi -1
    talk 1: )" + kStranger + R"( 1
    playMidi 12 0
    talk 1: hero 1
    mapJump 67 6
    talk 1: )" + kStranger + R"( 1
    mapJump 67 7
    talk 1: hero 1
    mapJump 67 8
    talk 6: )" + kThug + R"( 3, hero 3
    isAlone )" + kGroup + R"(
    {thug}
    closeEventView
    battle 1012
    {won}
)";

const std::string kWarning = R"(
    talk 1: hero 1
    mapJump 67 10
    playMidi 6 0
    talk 1: hero 1
    mapJump 67 11
    isAlone )" + kGroup + R"(
    talk 1: )" + kStranger + R"( 1
    talk 1: hero 1
    isAlone )" + kGroup + R"(
    talk 1: )" + kStranger + R"( 1
    chrRnd )" + kGroup + R"(
    {why}
    isAlone )" + kGroup + R"(
    talk 1: )" + kStranger + R"( 1
    talk 3: hero 2, )" + kStranger + R"( 1
    isAlone )" + kGroup + R"(
    talk 1: )" + kStranger + R"( 1
    talk 1: )" + kStranger + R"( 1
    chrRnd )" + kGroup + R"(
    {keep}
    talk 2: )" + kStranger + R"( 1, comment 1
    chrRnd )" + kGroup + R"(
    {careful}
    talk 4: )" + kStranger + R"( 3, hero 1
    chrRnd )" + kGroup + R"(
    {others}
    talk 3: )" + kStranger + R"( 2, comment 1
    mapJump 67 12
    isAlone )" + kGroup + R"(
    {last}
    {in28}
    talk 1: hero 1
    mapJump 67 13
    set 11301=1
    clearDestination
    endScenario 1300
    set 701=1399
    set 11400=1
    startScenario 1400
    set 701=1400
    {scenario14}
)";

const std::map<std::string, std::string> kDefaults{
    {"asked", one("hero")},
    {"argue", "talk 3: hero 2, " + kStranger + " 1"},
    {"thug", "chrRnd " + kGroup + "\n"},
    {"won", "s067so001 9\nviewBattleAfter\nopenEventView\n{warning}"},
    {"warning", kWarning},
    {"why", one("hero")},
    {"keep", one("hero")},
    {"careful", one("hero")},
    {"others", one("hero")},
    {"last", "chrRnd 21 23 24 25 26 27 29 30 31\n"},
    {"in28", ""},
    {"scenario14", chap01test::kScenario14},
    {"choice", ""},
};

std::vector<Branch> orHero(std::vector<Branch> branches)
{
    for (int id : kNoCompanion)
        branches.push_back({id, one("hero")});
    return branches;
}

std::vector<PickTable> meetingPicks()
{
    std::vector<Branch> argue = {
        {21, "talk 8: 21 4, " + kStranger + " 2, hero 2"}, {23, "talk 7: 23 2, " + kStranger + " 3, hero 2"},
        {24, "talk 4: 24 1, " + kStranger + " 1, hero 2"}, {25, "talk 4: 25 1, " + kStranger + " 1, hero 2"},
        {26, "talk 3: 26 1, " + kStranger + " 1, hero 1"}, {27, "talk 7: 27 3, " + kStranger + " 3, hero 1"},
        {28, "talk 5: 28 2, " + kStranger + " 2, hero 1"}, {29, "talk 6: 29 3, hero 3"},
        {30, "talk 8: 30 1, " + kStranger + " 4, hero 3"}, {31, "talk 8: 31 4, " + kStranger + " 3, hero 1"},
    };
    for (int id : kNoCompanion)
        argue.push_back({id, "talk 3: hero 2, " + kStranger + " 1"});
    std::vector<Branch> thug;
    for (const Branch& b : onePageEach(kCompanions))
        thug.push_back({b.id, "chrRnd " + kGroup + "\n" + b.trace});
    for (int id : kNoCompanion)
        thug.push_back({id, "chrRnd " + kGroup + "\n"});
    return {{"asked", 0, orHero(onePageEach(kCompanions))}, {"argue", 1, argue}, {"thug", 2, thug}};
}

TEST(Scenario13Slot2, EveryBranchOfItsFirstTwoPicks)
{
    checkPicks(c1scene13_02, kMeeting, kDefaults, tablesBetween(meetingPicks(), 0, 2));
}

TEST(Scenario13Slot2, EveryBranchOfTheThugsPick)
{
    checkPicks(c1scene13_02, kMeeting, kDefaults, tablesBetween(meetingPicks(), 2, 3));
}

TEST(Scenario13Slot2, AloneTheThugAndTheHeroSpeakInsteadOfAPick)
{
    SceneRig rig;
    answers("takeIsAlone", {0, 0, 1});
    EXPECT_TRUE(traceMatches(rig.run(c1scene13_02),
                             fill(kMeeting, {{"thug", "talk 2: " + kThug + " 1, hero 1"}}, kDefaults)));
}

TEST(Scenario13Slot2, TheStrangersLoneTestsSpeakToTheHeroAloneOrToTheGroup)
{
    auto lines = [](int answer) {
        SceneRig rig;
        answers("takeIsAlone", {answer, answer});
        rig.run(c1scene13_02);
        return std::vector<std::string>{chap01test::firstLineAfter("takeIsAlone", 0),
                                        chap01test::firstLineAfter("takeIsAlone", 1)};
    };
    const auto alone = lines(1), group = lines(0);
    EXPECT_NE(alone[0], group[0]);
    EXPECT_NE(alone[1], group[1]);
    EXPECT_EQ(lines(2), group);
}

TEST(Scenario13Slot2, ALostBattleLeavesTheScenarioStartedAndRunsNothingAfterIt)
{
    for (LONG lost : {2, 3}) {
        SceneRig rig;
        loseBattle(lost);
        EXPECT_TRUE(traceMatches(rig.run(c1scene13_02), fill(kMeeting, {{"won", ""}}, kDefaults)));
        EXPECT_EQ(rig.reg(REG_PROGRESS), 1300);
        EXPECT_EQ(rig.reg(11300), 1);
        EXPECT_EQ(rig.reg(11301), 0);
        EXPECT_EQ(rig.reg(11400), 0);
        EXPECT_EQ(rig.reg(REG_CHAPTER_TARGET), 0);
    }
}

// Slot 1 and slot 2 both play on through scenario 14 to the hand-over.
TEST(Scenario13, EitherSlotPlaysOnToTheHandOverToChapter2)
{
    for (VrSceneFunction scene : {c1scene13_01, c1scene13_02}) {
        SceneRig rig;
        EXPECT_TRUE(traceMatches(rig.run(scene), fill(kMeeting, {}, kDefaults)));
        for (int n : {11300, 11301, 11400, 11401, 11402, 11106})
            EXPECT_EQ(rig.reg(n), 1) << n;
        EXPECT_EQ(rig.reg(11303), 0);
        EXPECT_EQ(rig.reg(REG_PROGRESS), 1499);
        EXPECT_EQ(rig.reg(REG_CHAPTER_TARGET), 2);
        EXPECT_EQ(rig.reg(REG_CHAPTER_REACHED), 2);
    }
}

std::vector<PickTable> warningPicks()
{
    std::vector<Branch> why = onePageEach({21, 23, 24, 25, 26, 27, 28, 30, 31});
    why.push_back({29, "talk 2: 29 1, hero 1"});
    std::vector<Branch> last;
    for (int id : {21, 23, 27})
        last.push_back({id, one(std::to_string(id))});
    for (int id : {24, 25, 30, 31})
        last.push_back({id, "talk 2: " + std::to_string(id) + " 1, hero 1"});
    last.push_back({26, "talk 4: 26 2, hero 2"});
    last.push_back({29, "talk 5: 29 2, hero 3"});
    for (int id : {22, 28, 0, -1, 32})
        last.push_back({id, ""});
    for (Branch& b : last)
        b.trace = "chrRnd 21 23 24 25 26 27 29 30 31\n" + b.trace;
    return {{"why", 0, orHero(why)},
            {"keep", 1, orHero(onePageEach(kCompanions))},
            {"careful", 2, orHero(onePageEach(kCompanions))},
            {"others", 3, orHero(onePageEach(kCompanions))},
            {"last", 4, last}};
}

TEST(Scenario13Warning, EveryBranchOfItsFirstThreePicks)
{
    checkPicks(c1scene13_02a, kWarning, kDefaults, tablesBetween(warningPicks(), 0, 3));
}

TEST(Scenario13Warning, EveryBranchOfItsLastTwoPicks)
{
    checkPicks(c1scene13_02a, kWarning, kDefaults, tablesBetween(warningPicks(), 3, 5));
}

TEST(Scenario13Warning, AloneAndCharacter28)
{
    struct Case {
        int lastAlone;  // the fifth isAlone's answer
        int in28;
        std::string last, in28Talk;
        int flag11303;
    };
    const Case cases[] = {
        {1, 0, one("hero"), "", 0},
        {1, 1, one("hero"), "talk 6: 28 3, hero 3\nset 11303=1\n", 1},
        {0, 1, "chrRnd 21 23 24 25 26 27 29 30 31\n", "talk 6: 28 3, hero 3\nset 11303=1\n", 1},
        {2, 2, "chrRnd 21 23 24 25 26 27 29 30 31\n", "", 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.lastAlone << " " << k.in28);
        SceneRig rig;
        rig.reg(10028) = k.in28;
        answers("takeIsAlone", {0, 0, 0, 0, k.lastAlone});
        EXPECT_TRUE(traceMatches(rig.run(c1scene13_02a),
                                 fill(kWarning, {{"last", k.last}, {"in28", k.in28Talk}}, kDefaults)));
        EXPECT_EQ(rig.reg(11303), k.flag11303);
    }
}

TEST(Scenario13, TheSubSceneSweeps)
{
    const std::vector<vrtest::NamedScene> scenes{{"c1scene13_02a", c1scene13_02a}};
    EXPECT_TRUE(vrtest::abortSweep(scenes));
    EXPECT_TRUE(vrtest::noResidentSweep(scenes));
}

} // namespace
