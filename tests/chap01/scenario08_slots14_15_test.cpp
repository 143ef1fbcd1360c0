// Scenario 8, slot 14: the flag tests, the battle lost and won, and the
// questioning after it - every choice, every pick result (the hero alone,
// each companion, an id without a branch) and the two party tests inside
// character 30's branches.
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
using chap01test::notAlone;
using chap01test::one;
using frametest::returns;
using frametest::writes;
using vrtest::RecordingResident;
using vrtest::SceneRig;
using vrtest::traceMatches;

namespace {

// Thief a, b and c go by their labels.
const char* const kBeforeBattle = R"(
    playMidi 114 0
    pages 【　盗賊Ａ　】 【　盗賊Ｂ　】 thiefBoss thiefBoss 【　盗賊Ｃ　】 thiefBoss thiefBoss 【　盗賊Ｃ　】
    mapJump 36 15
    talk 1: hero 1
    mapJump 36 16
    pages thiefBoss 27 【　盗賊Ｂ　】 thiefBoss thiefBoss
    mapJump 36 17
    closeEventView
    battle 1010
)";

const std::string kNine = "21 23 24 25 26 28 29 30 31";

// c1scene08_14a; {A} and {G} its picks after their alone tests, {BRANCH}
// the choice's branch.
const std::string kQuestioning = R"(
    playMidi 114 0
    mapJump 36 19
    pages 【　盗賊Ａ　】 hero 27 27
    isAlone )" + kNine + R"(
    {A}
    pages hero 【　盗賊Ａ　】
    choose 3
    {BRANCH}
    pages 【　盗賊Ａ　】 【　盗賊Ｂ　】 27 【　盗賊Ａ　】 hero 【　盗賊Ｃ　】 【　盗賊Ａ　】 【　盗賊Ａ　】 27 hero 【　盗賊Ａ　】 27 【　盗賊Ｂ　】 【　盗賊Ｃ　】
    mapJump 36 20
    isAlone )" + kNine + R"(
    {G}
    talk 1: 27 1
    set 10811=1
    evtSet 44 1
    set 701=814
    mapShow 60 0 1 0 0 0 0 2
)";

const std::map<int, std::string> kBranches = {
    {1, R"(
        pages 【　盗賊Ａ　】 hero 【　盗賊Ａ　】 hero 【　盗賊Ｂ　】 hero 【　盗賊Ｃ　】 hero 【　盗賊Ａ　】 hero
        isAlone 21 23 24 25 26 27 28 29 30 31
        {B}
        pages 【　盗賊Ａ　】 27 【　盗賊Ｃ　】 27 【　盗賊Ａ　】 hero
        isAlone )" + kNine + R"(
        {C}
        talk 1: hero 1
        subLove 0 1
        talk 1: 27 1
    )"},
    {2, R"(
        pages hero 【　盗賊Ａ　】 hero 【　盗賊Ａ　】 hero
        isAlone )" + kNine + R"(
        {D}
        talk 1: 【　盗賊Ａ　】 1
    )"},
    {3, R"(
        pages hero 【　盗賊Ａ　】 hero 【　盗賊Ａ　】 soundEffect 【　盗賊Ａ　】 hero 【　盗賊Ａ　】 hero 【　盗賊Ａ　】 soundEffect 【　盗賊Ａ　】 hero 【　盗賊Ａ　】 hero
        isAlone )" + kNine + R"(
        {E}
        pages 【　盗賊Ａ　】 hero
        isAlone )" + kNine + R"(
        {F}
    )"},
};

// The pages of each pick's branches, in order (ids without a row play
// nothing); the picks where each of the nine gives one page of their own
// are `oneEach`.
using PickTable = std::map<int, std::string>;
PickTable oneEach(PickTable extra = {})
{
    PickTable t;
    for (int id : {21, 23, 24, 25, 26, 28, 29, 30, 31})
        t[id] = one(std::to_string(id));
    for (auto& [id, pages] : extra)
        t[id] = pages;
    return t;
}

// Character 30's branches of picks B and E hang on registers 10028 and
// 10029; `partyOf30` says whether that character is in the party.
PickTable pickB(bool partyOf30)
{
    return {{21, "pages 21 hero hero"},
            {23, "pages 23 hero 23 hero hero"},
            {24, one("24")},
            {25, "pages 25 hero 25 25 hero hero"},
            {26, "pages 26 hero"},
            {28, "pages 28 hero 28 hero"},
            {29, "pages 29 hero 29 hero"},
            {30, std::string("pages 30 hero 30\n") + (partyOf30 ? "page 28 1\npage hero 2" : "page hero 1")},
            {31, "pages 31 hero"}};
}

const PickTable kPickC = oneEach({{24, "pages 24 27"}, {31, "pages 31 hero 27"}});

const PickTable kPickD = {{21, "pages 21 22 hero 21"},
                          {23, "pages 23 hero 23"},
                          {24, "pages 24 hero"},
                          {25, "pages 25 【　盗賊Ｃ　】 hero 25"},
                          {26, one("26")},
                          {28, one("28")},
                          {29, one("29")},
                          {30, "pages 30 hero"},
                          {31, "pages 31 【　盗賊Ｃ　】 【　盗賊Ｂ　】 31"}};

PickTable pickE(bool partyOf29)
{
    PickTable t = {{21, "pages 21 hero 21 hero"},
                   {29, "pages 29 29 【　盗賊Ｂ　】"},
                   {30, std::string("pages 30 hero 30\n") +
                            (partyOf29 ? "pages 29 29 【　盗賊Ｂ　】" : "pages hero 【　盗賊Ｂ　】") + "\npages 30"},
                   {31, one("31")}};
    for (int id : {23, 24, 25, 26, 28})
        t[id] = "pages " + std::to_string(id) + " hero";
    return t;
}

const PickTable kPickG = oneEach({{28, "pages 28 28 hero 28"}, {31, "pages 31 hero 31"}});

// A pick that was not alone: chrRnd over the nine and the picked branch.
std::string picked(const PickTable& table, int id)
{
    auto it = table.find(id);
    return "chrRnd " + kNine + "\n" + (it != table.end() ? it->second : "");
}

} // namespace

TEST(Scenario08Slot14, PlaysOnlyItsMusicUntilTheFlagsAllow)
{
    const std::vector<std::pair<int, int>> flags = {{0, 0}, {2, 0}, {1, 1}, {1, -1}};
    for (const auto& [joined, played] : flags) {
        SceneRig rig;
        rig.reg(10806) = joined;
        rig.reg(10811) = played;
        EXPECT_TRUE(traceMatches(rig.run(c1scene08_14), "playMidi 114 0")) << joined << " " << played;
    }
}

TEST(Scenario08Slot14, ALostBattleEndsTheSceneBeforeTheQuestioning)
{
    SceneRig rig;
    rig.reg(10806) = 1;
    rig.reg(REG_PROGRESS) = 810;
    RecordingResident::script("takeBattle", writes({{REG_ABORT, 3}}));
    EXPECT_TRUE(traceMatches(rig.run(c1scene08_14), fill(kBeforeBattle)));
    EXPECT_EQ(rig.reg(10811), 0);
    EXPECT_EQ(rig.reg(REG_PROGRESS), 810);
}

// Won, with no answer to the choice (0): straight on to the common end.
// The menu's three entries are twelve full-width characters each.
TEST(Scenario08Slot14, ABattleWonLeadsIntoTheQuestioning)
{
    SceneRig rig;
    rig.reg(10806) = 1;
    const std::string expected = fill(std::string(kBeforeBattle) + R"(
        s036so001 18
        viewBattleAfter
        openEventView
    )" + fill(fill(kQuestioning, {{"BRANCH", ""}}), {{"A", picked({}, 0)}, {"G", picked({}, 0)}}));
    EXPECT_TRUE(traceMatches(rig.run(c1scene08_14), expected));
    EXPECT_EQ(rig.reg(10811), 1);
    EXPECT_EQ(rig.reg(REG_PROGRESS), 814);
    const std::string wideSpace = "　";
    for (int n = 22; n <= 24; ++n)
        EXPECT_EQ(rig.text(n).size(), 12 * wideSpace.size()) << n;
    EXPECT_EQ(rig.text(22).substr(rig.text(22).size() - 2), wideSpace);
    EXPECT_EQ(rig.text(23).substr(rig.text(23).size() - 2), wideSpace);
}

// Every choice with every pick answer: the hero alone (0 below), each of the
// nine companions, and ids without a branch (22, 27); any answer of the alone
// tests but 1 is "not alone". Every pick of one run gets the same answer.
TEST(Scenario08Slot14a, EveryChoiceAndPickResult)
{
    struct Run {
        int choice;
        int id;  // 0: every alone test answers 1
        bool other;  // the party test inside character 30's branches
    };
    std::vector<Run> runs;
    for (int choice : {1, 2, 3, 4})
        for (int id : {0, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31})
            runs.push_back({choice, id, false});
    for (int choice : {1, 3})
        runs.push_back({choice, 30, true});

    for (const Run& run : runs) {
        SceneRig rig;
        rig.reg(inPartyRegister(28)) = run.choice == 1 && run.other ? 1 : 0;
        rig.reg(inPartyRegister(29)) = run.choice == 3 && run.other ? 1 : 0;
        RecordingResident::setDefault("takeIsAlone", returns(run.id == 0 ? 1 : notAlone(run.id)));
        RecordingResident::setDefault("takeChrRnd", returns(run.id));
        RecordingResident::script("takeMessSelectStart", returns(run.choice));
        const bool alone = run.id == 0;
        auto pick = [&](const PickTable& table, const std::string& alonePages) {
            return alone ? alonePages : picked(table, run.id);
        };
        const auto branch = kBranches.find(run.choice);
        const std::string withBranch = fill(kQuestioning, {{"BRANCH", branch != kBranches.end() ? branch->second : ""}});
        const std::string expected = fill(withBranch, {{"A", pick(oneEach(), one("hero"))},
                                                       {"B", pick(pickB(run.other), "")},
                                                       {"C", pick(kPickC, one("27"))},
                                                       {"D", pick(kPickD, one("hero"))},
                                                       {"E", pick(pickE(run.other), one("27"))},
                                                       {"F", pick(oneEach(), one("27"))},
                                                       {"G", pick(kPickG, one("hero"))}});
        EXPECT_TRUE(traceMatches(rig.run(c1scene08_14a), expected))
            << "choice " << run.choice << " id " << run.id << (run.other ? " with the other in the party" : "");
    }
}

TEST(Scenario08Slot14a, Sweeps)
{
    const std::vector<vrtest::NamedScene> scenes = {{"c1scene08_14a", c1scene08_14a}};
    EXPECT_TRUE(vrtest::abortSweep(scenes));
    EXPECT_TRUE(vrtest::noResidentSweep(scenes));
}
