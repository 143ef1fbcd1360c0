// Scenario 6, slots 1 and 4: the job taken at the tavern, and every way
// through the village chief's plea.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene_test_kit.h"
#include "scene_trace.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using chap01test::answers;
using chap01test::Branch;
using chap01test::checkPicks;
using chap01test::fill;
using chap01test::one;
using chap01test::PickTable;
using vrtest::RecordingResident;
using vrtest::SceneRig;
using vrtest::traceMatches;

namespace {

const std::string kFull = "21 23 24 25 26 27 28 29 30 31";
const std::string kPickShort = "chrRnd 21 23 24 25 26 27 28 30 31\n";

// A pick over the short list: its chrRnd line, each branch, `after` every
// branch; the answers without a branch (22, 29, anything outside 21-31)
// show nothing but `after`.
std::vector<Branch> picked(std::vector<Branch> branches, const std::string& after = "")
{
    for (int id : {22, 29, 0, -1, 20, 32})
        branches.push_back({id, ""});
    for (Branch& b : branches)
        b.trace = kPickShort + b.trace + "\n" + after;
    return branches;
}

std::vector<Branch> each(std::vector<int> ids, const std::string& pages)
{
    std::vector<Branch> out;
    for (int id : ids) {
        std::string t = pages;
        for (std::size_t at; (at = t.find("ID")) != std::string::npos;)
            t.replace(at, 2, std::to_string(id));
        out.push_back({id, t});
    }
    return out;
}

std::vector<Branch> join(std::initializer_list<std::vector<Branch>> parts)
{
    std::vector<Branch> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// ---- slot 1 ----

TEST(Scenario06Slot1, TakesTheJobStartsTheScenarioAndSetsTheDestination)
{
    SceneRig rig;
    EXPECT_TRUE(traceMatches(rig.run(c1scene06_01), R"(
        playMidi 108 0
        talk 11: tavernMaster 7, hero 4
        talk 1: parameter 1
        addGold 300
        talk 4: hero 2, tavernMaster 2
        set 10600=1
        startScenario 600
        set 701=600
        setDestination 10200
    )"));
}

TEST(Scenario06Slot1, AnAbortDuringTheSceneStillStartsTheScenarioButSetsNoDestination)
{
    SceneRig rig;
    RecordingResident::script("takeAddGold", frametest::writes({{REG_ABORT, 1}}));
    EXPECT_TRUE(traceMatches(rig.run(c1scene06_01), R"(
        playMidi 108 0
        talk 11: tavernMaster 7, hero 4
        talk 1: parameter 1
        addGold 300
        talk 4: hero 2, tavernMaster 2
        set 10600=1
        startScenario 600
        set 701=600
    )"));
}

// ---- slot 4 ----

const std::string kVillage = R"(
    playMidi 102 -1
    talk 7: hero 4, villageChief 3
    isAlone )" + kFull + R"(
    {downcast}
    talk 2: hero 1, villageChief 1
    isAlone )" + kFull + R"(
    {bandits}
    talk 4: villageChief 3, hero 1
    isAlone )" + kFull + R"(
    {warrior}
    talk 1: villageChief 1
    isAlone )" + kFull + R"(
    talk 1: villageChief 1
    set 10612=1
    choose 2
    {choice}
    {end}
)";

const std::string kTrustHer = R"(
    talk 1: hero 1
    isAlone 21 23 24 25 26 27 28 30 31
    {r1a}
    talk 1: hero 1
    isAlone 21 23 24 25 26 27 28 30 31
    {r1b}
    talk 7: hero 4, villageChief 3
    isAlone 21 23 24 25 26 27 28 30 31
    {r1c}
    talk 1: hero 1
    {r1d}
    set 10614=1
    addLove 21 1
    addLove 23 1
    addLove 24 1
    addLove 25 1
    addLove 26 1
    addLove 27 1
    addLove 28 1
    addLove 37 1
)";

const std::string kLeaveItToMe = R"(
    talk 3: hero 2, villageChief 1
    isAlone 21 23 24 25 26 27 28 30 31
    {r2a}
    talk 4: villageChief 2, hero 2
    addLove 21 2
    subHurt 21 1
    addLove 23 2
    subHurt 23 1
    addLove 24 3
    subHurt 24 3
    addLove 25 2
    subHurt 25 1
    addLove 26 3
    subHurt 26 3
    addLove 27 2
    subHurt 27 1
    addLove 28 3
    subHurt 28 3
    addLove 37 3
)";

const std::map<std::string, std::string> kVillageDefaults{
    {"downcast", kPickShort},
    {"bandits", kPickShort + one("hero")},
    {"warrior", kPickShort},
    {"choice", ""},
    {"end", "set 701=602"},
    {"r1a", kPickShort},
    {"r1b", kPickShort},
    {"r1c", kPickShort},
    {"r1d", one("villageChief")},
    {"r2a", kPickShort + one("hero")},
};

TEST(Scenario06Slot4, EveryChoiceResult)
{
    struct Case {
        int result;
        std::string path, end;
    };
    const Case cases[] = {
        {1, kTrustHer, "set 701=602"},
        {2, kLeaveItToMe, "set 701=602\nset 10615=1"},
        {0, "", "set 701=602"},
        {3, "", "set 701=602"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.result);
        SceneRig rig;
        answers("takeMessSelectStart", {k.result});
        EXPECT_TRUE(traceMatches(rig.run(c1scene06_04),
                                 fill(kVillage, {{"choice", k.path}, {"end", k.end}}, kVillageDefaults)));
    }
}

TEST(Scenario06Slot4, TheChoiceTextsAreTwentyOneFullWidthCharactersEach)
{
    SceneRig rig;
    rig.run(c1scene06_04);
    EXPECT_EQ(rig.reg(REG_CHOICE_COUNT), 2);
    EXPECT_EQ(rig.text(22).size(), 42u);
    EXPECT_EQ(rig.text(23).size(), 42u);
}

TEST(Scenario06Slot4, EveryBranchOfThePicksBeforeTheChoice)
{
    checkPicks(c1scene06_04, kVillage, kVillageDefaults,
               {{"downcast", 0,
                 picked(join({each({21, 23, 25, 27, 28}, "talk 2: ID 1, villageChief 1"),
                              {{24, "talk 4: 24 2, hero 1, villageChief 1"},
                               {26, "talk 3: 26 1, villageChief 2"},
                               {30, "talk 3: 30 1, hero 1, villageChief 1"},
                               {31, "talk 9: 31 4, villageChief 3, hero 2"}}}))},
                {"bandits", 1,
                 picked(join({each({21, 24, 25, 26, 27, 28}, "talk 1: ID 1"),
                              {{23, "talk 2: 23 1, hero 1"}, {30, "talk 4: 30 2, hero 2"}, {31, "talk 2: 31 1, hero 1"}}}),
                        one("hero"))},
                {"warrior", 2, picked(each({21, 23, 24, 25, 26, 27, 28, 30, 31}, "talk 1: ID 1"))}});
}

TEST(Scenario06Slot4, TrustingTheWarriorsSkill)
{
    const auto first = [](SceneRig&) { answers("takeMessSelectStart", {1}); };
    const std::vector<int> everyone{21, 23, 24, 25, 26, 27, 28, 30, 31};
    checkPicks(c1scene06_04, kVillage, kVillageDefaults,
               {{"r1a", 3, picked(each(everyone, "talk 1: ID 1"))},
                {"r1b", 4,
                 picked(join({each({23, 24, 25, 26, 28, 30}, "talk 3: ID 2, hero 1"),
                              {{21, "talk 4: 21 3, hero 1"}, {27, "talk 4: 27 3, hero 1"}, {31, "talk 5: 31 3, hero 2"}}}))},
                {"r1c", 5, picked(each(everyone, "talk 1: ID 1"))}},
               {{"choice", kTrustHer}}, first);
    for (const auto& [in31, page] : {std::pair<int, std::string>{1, one("31")}, {2, one("villageChief")}}) {
        SceneRig rig;
        rig.reg(10031) = in31;
        answers("takeMessSelectStart", {1});
        EXPECT_TRUE(traceMatches(rig.run(c1scene06_04),
                                 fill(kVillage, {{"choice", kTrustHer}, {"r1d", page}}, kVillageDefaults)));
    }
}

TEST(Scenario06Slot4, LeavingItToTheHero)
{
    checkPicks(c1scene06_04, kVillage, kVillageDefaults,
               {{"r2a", 3,
                 picked(join({each({21, 23, 25, 28, 30}, "talk 1: ID 1"),
                              {{24, "talk 3: 24 2, hero 1"},
                               {26, "talk 5: 26 3, hero 2"},
                               {27, "talk 4: 27 2, hero 2"},
                               {31, "talk 3: 31 2, hero 1"}}}),
                        one("hero"))}},
               {{"choice", kLeaveItToMe}, {"end", "set 701=602\nset 10615=1"}},
               [](SceneRig&) { answers("takeMessSelectStart", {2}); });
}

// Each alone test answered 1 in turn (the ones before it 0): the alone
// branch replaces the pick; any other answer is "not alone".
TEST(Scenario06Slot4, TheAloneBranches)
{
    struct Case {
        int choice;
        int aloneAt;  // the scene's isAlone call answered `answer`
        int answer;
        const char* hole;
        std::string trace;
    };
    const Case cases[] = {
        {0, 0, 1, "downcast", "talk 2: hero 1, villageChief 1"},
        {0, 0, 2, "downcast", kPickShort},
        {0, 1, 1, "bandits", one("hero")},
        {0, 2, 1, "warrior", one("hero")},
        {1, 4, 1, "r1a", one("villageChief")},
        {1, 5, 1, "r1b", one("villageChief")},
        {1, 6, 1, "r1c", one("villageChief")},
        {2, 4, 1, "r2a", one("hero")},
        {2, 4, -1, "r2a", kPickShort + one("hero")},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.hole) + " " + std::to_string(k.answer));
        SceneRig rig;
        for (int i = 0; i < k.aloneAt; ++i)
            answers("takeIsAlone", {0});
        answers("takeIsAlone", {k.answer});
        answers("takeMessSelectStart", {k.choice});
        chap01test::Holes holes{{k.hole, k.trace}};
        if (k.choice == 1)
            holes["choice"] = kTrustHer;
        if (k.choice == 2) {
            holes["choice"] = kLeaveItToMe;
            holes["end"] = "set 701=602\nset 10615=1";
        }
        EXPECT_TRUE(traceMatches(rig.run(c1scene06_04), fill(kVillage, holes, kVillageDefaults)));
    }
}

TEST(Scenario06Slot4, TheChiefAsksOneListenerOrSeveral)
{
    auto plea = [](int alone) {
        SceneRig rig;
        answers("takeIsAlone", {0, 0, 0, alone});
        rig.run(c1scene06_04);
        return chap01test::firstLineAfter("takeIsAlone", 3);
    };
    EXPECT_NE(plea(1), plea(0));
    EXPECT_EQ(plea(2), plea(0));
}

} // namespace
