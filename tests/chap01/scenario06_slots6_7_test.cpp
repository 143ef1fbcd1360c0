// Scenario 6, slot 6 and its after-battle scene: the traces of every choice,
// the arms of the companion picks, the alone wording, the lost and the won
// battle, the party test, and the join with its flags and destination.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene_trace.h"
#include "scenes.h"
#include "scene_test_kit.h"

using chap01test::answers;
using chap01test::loseBattle;
using vrtest::RecordingResident;
using vrtest::SceneRig;
using vrtest::traceMatches;

namespace {

const std::string kFull = "21 23 24 25 26 27 28 29 30 31";
const std::string kShort = "21 23 24 25 26 27 28 30 31";
const std::string kSeven = "21 23 24 25 26 27 28";

// The trace of slot 6, told in the parts that vary.
struct Slot6 {
    std::string opening = "isAlone " + kFull + "\nchrRnd " + kShort + "\n";   // step 3
    std::string reaction = "chrRnd " + kShort + "\n";                          // step 8
    std::string branch = "";                                                        // step 10
    std::string bandits = "isAlone " + kSeven + "\ntalk 1: 【　盗賊１　】 1\ntalk 1: 【　盗賊２　】 1\n"
                          "talk 1: 【　盗賊３　】 1\nchrRnd " + kSeven + "\n";   // step 14
    std::string standoff = "isAlone " + kFull + "\nchrRnd " + kShort + "\ntalk 1: 【　盗賊２　】 1\n";  // step 16
    std::string battle = "closeEventView\nbattle 1005\n";                      // steps 18 on
};

std::string trace(const Slot6& s)
{
    return "playMidi 9 0\n" + s.opening +
           "drawEV 60 1 1\n"
           "talk 1: 【　女戦士　】 1\ntalk 1: 【　盗賊１　】 1\ntalk 1: 【　盗賊２　】 1\n"
           "talk 1: 【　盗賊３　】 1\ntalk 1: 【　女戦士　】 1\ntalk 1: 【　盗賊３　】 1\n"
           "clearCG 1\ntalk 1: hero 1\n" +
           s.reaction + "set 10602=1\nchoose 3\n" + s.branch +
           "mapJump 4 2\ntalk 1: 【　女戦士　】 1\ntalk 1: hero 1\nmapJump 4 3\n" + s.bandits +
           "talk 1: 【　盗賊１　】 1\ntalk 1: 【　盗賊３　】 1\n" + s.standoff + "talk 1: hero 1\n" + s.battle;
}

// The three branches of slot 6's choice; `first`/`second` are the pages of
// its two picks.
std::string watched(const std::string& first, const std::string& second)
{
    return "talk 2: hero 2\nchrRnd " + kShort + "\n" + first + "chrRnd " + kShort + "\n" + second +
           "set 10616=1\n"
           "subLove 21 3\naddHurt 21 1\nsubLove 23 1\naddHurt 23 1\nsubLove 24 3\naddHurt 24 1\n"
           "subLove 25 1\naddHurt 25 1\nsubLove 27 3\naddHurt 27 1\nsubLove 26 1\naddHurt 26 1\n"
           "subLove 28 1\naddHurt 28 1\n";
}

std::string joked(const std::string& first, const std::string& second)
{
    return "playMidi 12 0\ntalk 1: hero 1\nchrRnd " + kShort + "\n" + first + "chrRnd " + kShort + "\n" + second +
           "set 10618=1\n"
           "subLove 21 3\naddHurt 21 5\nsubLove 23 3\naddHurt 23 3\nsubLove 24 3\naddHurt 24 3\n"
           "subLove 25 3\naddHurt 25 3\nsubLove 26 3\naddHurt 26 3\nsubLove 27 3\naddHurt 27 5\n"
           "subLove 28 3\naddHurt 28 5\n";
}

// The trace of the after-battle scene, told in the parts that vary.
struct Rescue {
    std::string rescuers = "isAlone " + kShort + "\ntalk 1: 【　女戦士　】 1\n";  // step 7
    std::string healer = "";                                                           // step 9
    std::string pick = "chrRnd " + kShort + "\ntalk 1: hero 1\n";                  // step 10
    std::string first = "", second = "", third = "";                                             // steps 13, 15, 17
    std::string end = "setDestination 24200\n";
};

std::string trace(const Rescue& r)
{
    return "set 10603=1\nplayMidi 3 0\ntalk 1: hero 1\ndrawBU 9 1 1 1\n"
           "talk 1: 【　女戦士　】 1\ntalk 1: hero 1\n" +
           r.rescuers + "talk 1: hero 1\n" + r.healer + r.pick +
           "drawBU 9 3 1 1\ntalk 1: 【　女戦士　】 1\nchoose 3\n" + r.first +
           "talk 1: 【　女戦士　】 1\ntalk 1: hero 1\nchoose 3\n" + r.second +
           "talk 1: 【　女戦士　】 1\nchoose 3\n" + r.third +
           "drawBU 9 1 1 1\ntalk 3: 【　女戦士　】 2, hero 1\ntalk 1: 29 1\n"
           "clearCG 1\nmapJump 4 5\ntalk 1: partyParameter 1\naddParty 9\nset 701=604\nset 10604=1\n" + r.end;
}

std::string wonBattle(const Rescue& r)
{
    return "closeEventView\nbattle 1005\ns004so001 4\nviewBattleAfter\nopenEventView\n" + trace(r);
}

} // namespace

TEST(Scenario06Slot6, EachChoiceUpToTheLostBattle)
{
    struct Case {
        int choice;
        std::string branch;
    };
    const std::vector<Case> cases = {
        {1, watched("talk 1: hero 1\n", "talk 1: hero 1\n")},
        {2, "set 10617=1\n"},
        {3, joked("talk 1: hero 1\n", "talk 1: hero 1\n")},
        {0, ""},
        {4, ""},
    };
    for (const Case& k : cases) {
        SceneRig rig;
        answers("takeMessSelectStart", {k.choice});
        loseBattle();
        EXPECT_TRUE(traceMatches(rig.run(c1scene06_06), trace(Slot6{.branch = k.branch}))) << "choice " << k.choice;
        EXPECT_EQ(rig.reg(REG_PROGRESS), 0) << "a lost battle writes no progress";
    }
}

TEST(Scenario06Slot6, ThePicksAndTheAloneTests)
{
    const std::string b2 = "talk 1: 【　盗賊２　】 1\n";
    struct Case {
        const char* name;
        std::vector<int> alone, picks;
        int choice;
        Slot6 expected;
    };
    const std::vector<Case> cases = {
        {"alone all through", {1, 1, 1}, {}, 2,
         {.opening = "isAlone " + kFull + "\ntalk 1: hero 1\n",
          .branch = "set 10617=1\n",
          .bandits = "isAlone " + kSeven + "\ntalk 1: 【　盗賊１　】 1\ntalk 1: 【　盗賊２　】 1\n"
                     "talk 1: 【　盗賊３　】 1\ntalk 1: hero 1\n",
          .standoff = "isAlone " + kFull + "\ntalk 1: hero 1\n" + b2}},
        {"an alone answer of 2 is not alone", {2, 2, 2}, {23, 0, 25, 26}, 2,
         {.opening = "isAlone " + kFull + "\nchrRnd " + kShort + "\ntalk 1: 23 1\n",
          .branch = "set 10617=1\n",
          .bandits = "isAlone " + kSeven + "\ntalk 1: 【　盗賊１　】 1\ntalk 1: 【　盗賊２　】 1\n"
                     "talk 1: 【　盗賊３　】 1\nchrRnd " + kSeven + "\ntalk 1: 25 1\n",
          .standoff = "isAlone " + kFull + "\nchrRnd " + kShort + "\ntalk 1: 26 1\n" + b2}},
        {"the two-page arms", {}, {30, 31, 22, 24}, 2,
         {.opening = "isAlone " + kFull + "\nchrRnd " + kShort + "\ntalk 2: 30 1, hero 1\n",
          .reaction = "chrRnd " + kShort + "\ntalk 1: 31 1\n",
          .branch = "set 10617=1\n",
          .standoff = "isAlone " + kFull + "\nchrRnd " + kShort + "\ntalk 5: 24 2, hero 3\n" + b2}},
        {"ids without an arm", {}, {29, 22, 30, 29}, 2,
         {.opening = "isAlone " + kFull + "\nchrRnd " + kShort + "\n",
          .branch = "set 10617=1\n",
          .standoff = "isAlone " + kFull + "\nchrRnd " + kShort + "\n" + b2}},
        {"the last pick's other one-page arms", {}, {31, 0, 28, 31}, 2,
         {.opening = "isAlone " + kFull + "\nchrRnd " + kShort + "\ntalk 2: 31 1, hero 1\n",
          .branch = "set 10617=1\n",
          .bandits = "isAlone " + kSeven + "\ntalk 1: 【　盗賊１　】 1\ntalk 1: 【　盗賊２　】 1\n"
                     "talk 1: 【　盗賊３　】 1\nchrRnd " + kSeven + "\ntalk 1: 28 1\n",
          .standoff = "isAlone " + kFull + "\nchrRnd " + kShort + "\ntalk 1: 31 1\n" + b2}},
    };
    for (const Case& k : cases) {
        SceneRig rig;
        answers("takeIsAlone", k.alone);
        for (int id : k.picks)
            answers("takeChrRnd", {id});
        answers("takeMessSelectStart", {k.choice});
        loseBattle();
        EXPECT_TRUE(traceMatches(rig.run(c1scene06_06), trace(k.expected))) << k.name;
    }
}

TEST(Scenario06Slot6, ThePicksInsideTheWatchingAndTheJokingBranches)
{
    struct Case {
        int choice;
        int first, second;
        std::string firstPages, secondPages;
    };
    auto one = [](int id) { return "talk 1: " + std::to_string(id) + " 1\n"; };
    const std::string hero1 = "talk 1: hero 1\n";
    const std::vector<Case> cases = {
        {1, 21, 23, "talk 9: 21 4, hero 4, 22 1\n", "talk 6: 23 3, hero 3\n"},
        {1, 23, 21, "talk 6: 23 3, hero 3\n", one(21)},
        {1, 24, 31, "talk 4: 24 2, hero 2\n", one(31)},
        {1, 25, 29, "talk 7: 25 4, hero 3\n", hero1},
        {1, 26, 30, "talk 6: 26 3, hero 3\n", one(30)},
        {1, 27, 22, "talk 4: 27 2, hero 2\n", hero1},
        {1, 28, 24, "talk 4: 28 2, hero 2\n", one(24)},
        {1, 31, 28, "talk 4: 31 2, hero 2\n", one(28)},
        {1, 30, 0, "talk 6: 30 3, hero 3\n", hero1},
        {1, 22, 0, hero1, hero1},
        {3, 21, 23, "talk 4: 21 2, hero 2\n", one(23)},
        {3, 28, 31, "talk 4: 28 2, hero 2\n", one(31)},
        {3, 23, 22, "talk 6: 23 3, hero 3\n", hero1},
        {3, 27, 30, "talk 6: 27 3, hero 3\n", one(30)},
        {3, 24, 21, "talk 7: 24 4, hero 3\n", one(21)},
        {3, 30, 0, "talk 3: 30 2, hero 1\n", hero1},
        {3, 31, 0, "talk 3: 31 2, hero 1\n", hero1},
        {3, 29, 29, hero1, hero1},
    };
    for (const Case& k : cases) {
        SceneRig rig;
        answers("takeChrRnd", {0, 0, k.first, k.second});
        answers("takeMessSelectStart", {k.choice});
        loseBattle();
        const std::string branch =
            k.choice == 1 ? watched(k.firstPages, k.secondPages) : joked(k.firstPages, k.secondPages);
        EXPECT_TRUE(traceMatches(rig.run(c1scene06_06), trace(Slot6{.branch = branch})))
            << "choice " << k.choice << ", picks " << k.first << " and " << k.second;
    }
}

TEST(Scenario06Slot6, AWonBattleLeadsIntoTheRescueAndTheJoin)
{
    SceneRig rig;
    EXPECT_TRUE(traceMatches(rig.run(c1scene06_06), trace(Slot6{.battle = wonBattle(Rescue{})})));
    EXPECT_EQ(rig.reg(REG_PROGRESS), 604);
}

TEST(Scenario06Slot6, TheChoicesHaveTheirWidths)
{
    SceneRig rig;
    rig.run(c1scene06_06);
    std::vector<std::size_t> widths;
    for (const auto& call : RecordingResident::calls()) {
        if (call.name != "takeMessSelectStart")
            continue;
        const std::size_t width = call.strArgs.at(22).size();
        for (int n : {23, 24})
            EXPECT_EQ(call.strArgs.at(n).size(), width) << "choice " << widths.size() + 1;
        widths.push_back(width / 2);  // full-width characters
    }
    EXPECT_EQ(widths, (std::vector<std::size_t>{20, 12, 13, 20}));
}

TEST(Scenario06Rescue, EachChoiceOfTheThree)
{
    struct Case {
        int first, second, third;
        std::string firstPages, secondPages, thirdPages;
    };
    const std::string W = "【　女戦士　】";
    const std::string aloneFull = "isAlone " + kFull + "\n";
    const std::vector<Case> cases = {
        {1, 1, 1,
         "talk 3: hero 1, " + W + " 2\n" + aloneFull + "talk 1: hero 1\ndrawBU 9 1 1 1\ntalk 2: " + W +
             " 1, hero 1\ndrawBU 9 3 1 1\ntalk 1: " + W + " 1\n",
         "talk 1: hero 1\ndrawBU 9 1 1 1\ntalk 5: " + W + " 3, hero 2\ndrawBU 9 2 1 1\ntalk 2: " + W + " 1, hero 1\n",
         "talk 2: hero 1, " + W + " 1\n" + aloneFull + "talk 1: hero 1\ntalk 3: " + W +
             " 2, hero 1\ndrawBU 9 1 1 1\ntalk 2: " + W + " 2\ntalk 1: hero 1\n"},
        {2, 2, 2,
         "talk 1: hero 1\ndrawBU 9 2 1 1\ntalk 4: " + W + " 2, hero 2\ndrawBU 9 3 1 1\ntalk 1: " + W + " 1\n",
         "talk 1: hero 1\ndrawBU 9 2 1 1\ntalk 7: " + W + " 3, hero 4\n",
         "talk 3: hero 2, " + W + " 1\n" + aloneFull +
             // the run of seven opens with the hero
             "talk 1: hero 1\ntalk 1: hero 1\ntalk 6: hero 1, " + W + " 5\ntalk 1: hero 1\n"},
        {3, 3, 3,
         "talk 1: hero 1\ndrawBU 9 2 1 1\ntalk 3: " + W + " 1, hero 2\ndrawBU 9 3 1 1\ntalk 1: " + W + " 1\n",
         "talk 1: hero 1\ndrawBU 9 1 1 1\ntalk 3: " + W + " 2, hero 1\ndrawBU 9 2 1 1\n",
         "talk 1: hero 1\ndrawBU 9 1 1 1\ntalk 5: " + W + " 3, hero 2\ndrawBU 9 2 1 1\ntalk 4: " + W +
             " 2, hero 2\n" + aloneFull + "talk 1: " + W + " 1\ntalk 3: " + W + " 2, hero 1\ntalk 1: hero 1\n"},
        {0, 4, -1, "", "", ""},
    };
    for (const Case& k : cases) {
        SceneRig rig;
        answers("takeMessSelectStart", {k.first, k.second, k.third});
        EXPECT_TRUE(traceMatches(rig.run(c1scene06_06a), trace(Rescue{.first = k.firstPages,
                                                                      .second = k.secondPages,
                                                                      .third = k.thirdPages})))
            << "choices " << k.first << ", " << k.second << ", " << k.third;
        EXPECT_EQ(rig.reg(10604), 1);
    }
}

TEST(Scenario06Rescue, TheHealerAndThePick)
{
    const std::string W = "【　女戦士　】";
    struct Case {
        int inParty21;
        int pick;
        std::string healer, pickPages;
    };
    const std::vector<Case> cases = {
        {1, 21, "talk 2: 21 1, " + W + " 1\n", "talk 1: 21 1\n"},
        {2, 30, "", "talk 1: 30 1\n"},
        {0, 31, "", "talk 5: " + W + " 2, 31 2, hero 1\n"},
        {1, 29, "talk 2: 21 1, " + W + " 1\n", "talk 1: hero 1\n"},
        {0, 22, "", "talk 1: hero 1\n"},
    };
    for (const Case& k : cases) {
        SceneRig rig;
        rig.reg(REG_IN_PARTY) = k.inParty21;
        answers("takeChrRnd", {k.pick});
        EXPECT_TRUE(traceMatches(rig.run(c1scene06_06a),
                                 trace(Rescue{.healer = k.healer, .pick = "chrRnd " + kShort + "\n" + k.pickPages})))
            << "register 10021 = " << k.inParty21 << ", pick " << k.pick;
    }
}

TEST(Scenario06Rescue, AnAbortDuringTheJoinStillJoinsButSetsNoDestination)
{
    SceneRig rig;
    RecordingResident::script("takeAddParty", frametest::writes({{REG_ABORT, 1}}));
    EXPECT_TRUE(traceMatches(rig.run(c1scene06_06a), trace(Rescue{.end = ""})));
    EXPECT_EQ(rig.reg(10604), 1);
    EXPECT_EQ(rig.reg(REG_PROGRESS), 604);
}

TEST(Scenario06Rescue, Sweeps)
{
    const std::vector<vrtest::NamedScene> scenes = {{"c1scene06_06a", c1scene06_06a}};
    EXPECT_TRUE(vrtest::abortSweep(scenes));
    EXPECT_TRUE(vrtest::noResidentSweep(scenes));
}
