// Scenario 4, slots 5 to 11: the count's house, the rescue and the parting,
// traced path by path against the recording resident.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene_test_kit.h"
#include "frame/kit.h"
#include "../frame/frame_test_support.h"
#include "scene_trace.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using frametest::returns;
using chap01test::answers;
using frametest::writes;
using vrtest::RecordingResident;
using vrtest::SceneRig;

namespace {

// "count" in an expected trace stands for the count's label, which is the
// scenes' own and not in the cast.
::testing::AssertionResult traced(const vrtest::RenderedTrace& actual, const std::string& expected)
{
    return vrtest::traceMatches(actual, chap01test::labelled(expected, {{"count", "【　伯爵　】"}}));
}

const std::string kPickA = "chrRnd 21 23 24 25 27 28 29 30 31\n";
const std::string kAloneA = "isAlone 21 23 24 25 27 28 29 30 31\n";

// The ids of list A, each with a branch of its own where the step gives
// every one a page, and results that take the default branch.
const std::vector<int> kListA = {21, 23, 24, 25, 27, 28, 29, 30, 31};
const std::vector<int> kNoBranch = {22, 26, -1};

std::vector<int> everyResult()
{
    std::vector<int> all = kListA;
    all.insert(all.end(), kNoBranch.begin(), kNoBranch.end());
    return all;
}

bool listed(int id, const std::vector<int>& ids)
{
    for (int i : ids)
        if (i == id)
            return true;
    return false;
}

// The page of a one-page-each pick step: the picked companion's, else `other`.
std::string onePage(int picked, const std::vector<int>& ids, const std::string& other)
{
    return listed(picked, ids) ? "page " + std::to_string(picked) + " 1\n" : other;
}

const std::string kSlot6Start = R"(
    mapJump 276 9
    talk 8: catGirl 2, hero 2, count 4
    mapJump 276 12
    talk 5: hero 1, catGirl 2, count 1, comment 1
    stopMidi -1
    choose 2
)";

const std::string kHelpAffection = R"(
    addLove 21 2
    subHurt 21 1
    addLove 23 2
    subHurt 23 1
    addLove 24 2
    subHurt 24 1
    addLove 25 2
    subHurt 25 1
    addLove 26 3
    addLove 27 2
    subHurt 27 1
    addLove 28 2
    subHurt 28 1
    addLove 29 1
    subHurt 29 1
    addLove 37 1
)";

const std::string kLeaveAffection = R"(
    subLove 21 2
    addHurt 21 1
    subLove 23 2
    subLove 24 2
    addHurt 24 1
    subLove 25 2
    addHurt 25 1
    addLove 26 1
    subLove 27 2
    addHurt 27 1
    subLove 37 1
)";

} // namespace

TEST(Scenario04Slot05, PlaysTheCountsHouseAndRunsSlot6)
{
    for (int picked : everyResult()) {
        SceneRig rig;
        answers("takeChrRnd", {picked, picked});
        const std::string remark = onePage(picked, kListA, "page hero 1\n");
        EXPECT_TRUE(traced(rig.run(c1scene04_05), R"(
            playMidi 3 0
            set 10416=1
            page catGirl 1
            mapJump 276 1
            removeParty 20
            talk 2: count 1, catGirl 1
            mapJump 276 2
            talk 3: hero 1, count 1, parameter 1
            addGold 5000
            playMidi 12 0
        )" + kPickA + remark + R"(
            mapJump 276 8
            page catGirl 1
        )" + kPickA + remark + R"(
            page catGirl 1
            page hero 1
            page count 1
            page hero 1
            mapJump 276 7
            page count 1
            page catGirl 1
            page count 1
            set 701=402
            set 10490=1
        )" + kSlot6Start + "set 701=406\n"))
            << picked;
    }
}

TEST(Scenario04Slot06, GoingToHerHelp)
{
    {
        SceneRig rig;  // alone: the hero and character 26 speak, then the picture goes
        RecordingResident::script("takeMessSelectStart", returns(1));
        answers("takeIsAlone", {1});
        EXPECT_TRUE(traced(rig.run(c1scene04_06), kSlot6Start + R"(
            page hero 1
            drawBU 6 1 1 1
            page 26 1
        )" + kAloneA + R"(
            talk 2: hero 1, 26 1
            clearCG 1
        )" + kHelpAffection + "set 701=406\n"));
    }
    struct Case {
        int alone;
        int picked;
    };
    std::vector<Case> cases = {{2, 23}};  // only 1 answers "alone"
    for (int picked : everyResult())
        cases.push_back({0, picked});
    for (const auto& [aloneResult, picked] : cases) {
        SceneRig rig;
        RecordingResident::script("takeMessSelectStart", returns(1));
        answers("takeIsAlone", {aloneResult});
        answers("takeChrRnd", {picked});
        EXPECT_TRUE(traced(rig.run(c1scene04_06), kSlot6Start + R"(
            page hero 1
            drawBU 6 1 1 1
            page 26 1
        )" + kAloneA + "clearCG 1\n" + kPickA + onePage(picked, kListA, "") + kHelpAffection +
                                                      "set 701=406\n"))
            << aloneResult << " " << picked;
    }
}

TEST(Scenario04Slot06, LeavingHerToHerFate)
{
    {
        SceneRig rig;
        RecordingResident::script("takeMessSelectStart", returns(2));
        answers("takeIsAlone", {1});
        EXPECT_TRUE(traced(rig.run(c1scene04_06), kSlot6Start + R"(
            playMidi 5 0
            talk 2: hero 1, 26 1
        )" + kAloneA + "page hero 1\n" + kLeaveAffection + "set 701=406\n"));
    }
    for (int picked : everyResult()) {
        SceneRig rig;
        RecordingResident::script("takeMessSelectStart", returns(2));
        answers("takeChrRnd", {picked});
        EXPECT_TRUE(traced(rig.run(c1scene04_06), kSlot6Start + R"(
            playMidi 5 0
            talk 2: hero 1, 26 1
        )" + kAloneA + kPickA + onePage(picked, kListA, "") + "page hero 1\n" + kLeaveAffection +
                                                      "set 701=406\n"))
            << picked;
    }
}

TEST(Scenario04Slot06, AChoiceOutsideItsTextsOnlyWritesTheProgress)
{
    for (int result : {0, 3, -1}) {
        SceneRig rig;
        RecordingResident::script("takeMessSelectStart", returns(result));
        EXPECT_TRUE(traced(rig.run(c1scene04_06), kSlot6Start + "set 701=406\n")) << result;
    }
}

namespace {

const std::string kSlot8Lock = R"(
    stopMidi -1
    page hero 1
    playMidi 15 -1
    talk 11: catGirl 3, count 3, hero 3, soundEffect 2
)";

const std::string kSlot8Door = R"(
    talk 7: soundEffect 1, count 2, catGirl 2, hero 2
    stopMidi -1
    mapJump 276 13
    page soundEffect 1
    playMidi 12 0
    set 262=1
    page hero 1
)";

} // namespace

TEST(Scenario04Slot08, TheRemarkOnTheLockedDoor)
{
    struct Case {
        int picked;
        int flag10404;
        std::string branch;
    };
    std::vector<Case> cases;
    for (int id : {21, 23, 24, 25, 27, 28, 29, 30})
        cases.push_back({id, 1, "page " + std::to_string(id) + " 1\n"});
    cases.push_back({31, 1, "talk 3: 31 2, hero 1\n"});
    for (int other : kNoBranch) {
        cases.push_back({other, 0, "page 26 1\n"});
        cases.push_back({other, 1, "page hero 1\n"});
    }
    for (const Case& k : cases) {
        SceneRig rig;
        rig.reg(10404) = k.flag10404;
        answers("takeChrRnd", {k.picked});
        answers("takeIsAlone", {1, 1});  // with 10404 at 1 the later remarks are left out
        const std::string later = k.flag10404 == 1 ? "" : kPickA + "page 26 1\n";
        EXPECT_TRUE(traced(rig.run(c1scene04_08), "playMidi 110 0\n" + kPickA + k.branch + kSlot8Lock + kAloneA +
                                                     later + kSlot8Door + kAloneA + later))
            << k.picked << " " << k.flag10404;
    }
}

TEST(Scenario04Slot08, TheRemarksOnTheHasteAndTheForcedDoor)
{
    struct Case {
        int alone;
        int flag10404;
        int picked;
        std::string haste;
        std::string door;
    };
    std::vector<Case> cases;
    for (int id : {21, 23, 24, 25, 27, 28, 29, 31})
        cases.push_back({0, 1, id, "page " + std::to_string(id) + " 1\n", "page " + std::to_string(id) + " 1\n"});
    cases.push_back({0, 1, 30, "page 30 1\n", "talk 2: 30 1, hero 1\n"});
    for (int other : kNoBranch) {
        cases.push_back({0, 0, other, "page 26 1\n", "page 26 1\n"});
        cases.push_back({0, 1, other, "", ""});
    }
    cases.push_back({2, 1, 22, "", ""});  // only 1 answers "alone"
    cases.push_back({1, 0, 22, "page 26 1\n", "page 26 1\n"});
    for (const Case& k : cases) {
        SceneRig rig;
        rig.reg(10404) = k.flag10404;
        answers("takeChrRnd", {23, k.picked, k.picked});
        answers("takeIsAlone", {k.alone, k.alone});
        EXPECT_TRUE(traced(rig.run(c1scene04_08), "playMidi 110 0\n" + kPickA + "page 23 1\n" + kSlot8Lock +
                                                     kAloneA + kPickA + k.haste + kSlot8Door + kAloneA + kPickA +
                                                     k.door))
            << k.alone << " " << k.flag10404 << " " << k.picked;
    }
}

namespace {

// Slot 9 up to its battle (the greeting made to the party), with the
// picks' branches given.
std::string slot9UpToBattle(const std::string& first, const std::string& second, const std::string& third)
{
    return R"(
        playMidi 12 0
        mapJump 276 4
        isAlone 21 23 24 25 26 27 28 29 30 31
        page count 1
    )" + kPickA + first + "page count 1\n" + kPickA + second + R"(
        page count 1
        mapJump 276 5
        page count 1
    )" + kPickA + third + R"(
        closeEventView
        battle 1003
    )";
}

const std::string kAfterBattle = R"(
    playMidi 110 0
    s276so001 14
    viewBattleAfter
    openEventView
)";

} // namespace

TEST(Scenario04Slot09, TheRemarksBeforeTheBattle)
{
    struct Case {
        int picked;
        int flag10404;
        int flag10021;
        std::string first, second, third;
    };
    const std::string p26 = "page 26 1\n";
    std::vector<Case> cases = {
        {21, 0, 0, "page 21 1\n", "page 21 1\n", "page 21 1\n"},
        {23, 0, 0, "talk 4: 23 2, hero 2\n", "page 23 1\n", "page 23 1\n"},
        {24, 0, 0, "talk 5: 24 3, hero 2\n", "page 24 1\n", "talk 3: 24 2, hero 1\n"},
        {25, 0, 0, "page 25 1\n", "page 25 1\n", "page 25 1\n"},
        {27, 0, 0, "page 27 1\n", "page 27 1\n", "page 27 1\n"},
        {28, 0, 0, "page 28 1\n", "page 28 1\n", "page 28 1\n"},
        {28, 0, 1, "page 28 1\npage 21 1\n", "page 28 1\n", "page 28 1\n"},
        {29, 0, 0, "page 29 1\n", "talk 2: 29 1, hero 1\n", "page 29 1\n"},
        {30, 0, 0, "page 30 1\n", "talk 3: 30 2, count 1\n", "page 30 1\n"},
        {31, 0, 0, "talk 5: 31 3, soundEffect 1, hero 1\n", "talk 5: 31 3, count 1, hero 1\n",
         "talk 2: 31 1, hero 1\n"},
    };
    for (int other : kNoBranch) {
        cases.push_back({other, 0, 0, p26, p26, p26});
        cases.push_back({other, 1, 0, p26, p26, "page hero 1\n"});  // only the third pick follows 10404
    }
    for (const Case& k : cases) {
        SceneRig rig;
        rig.reg(10404) = k.flag10404;
        rig.reg(REG_IN_PARTY) = k.flag10021;
        answers("takeChrRnd", {k.picked, k.picked, k.picked});
        RecordingResident::script("takeBattle", writes({{REG_ABORT, 2}}));
        EXPECT_TRUE(traced(rig.run(c1scene04_09), slot9UpToBattle(k.first, k.second, k.third)))
            << k.picked << " " << k.flag10404 << " " << k.flag10021;
    }
}

TEST(Scenario04Slot09, ALostBattleEndsTheChainThatWouldShowTheMap)
{
    for (int lost : {2, 3}) {
        SceneRig rig;
        answers("takeIsAlone", {1, 1, 1});
        RecordingResident::script("takeBattle", writes({{REG_ABORT, lost}}));
        const std::string p26 = "page 26 1\n";
        // Nothing after the battle: no music, no jump, no view, no rescue
        // (flags 10409 to 10411 stay unset) and no map shown.
        EXPECT_TRUE(traced(rig.run(c1scene04_09), slot9UpToBattle(p26, p26, p26))) << lost;
        EXPECT_EQ(rig.reg(10409), 0);
        EXPECT_EQ(rig.reg(10410), 0);
        EXPECT_EQ(rig.reg(10411), 0);
        EXPECT_EQ(rig.reg(REG_SCENARIO_STATE), 0);
    }
}

TEST(Scenario04Slot09, AWonBattleFreesHerAndShowsTheMap)
{
    SceneRig rig;
    rig.reg(REG_SCENARIO_STATE) = 1;
    rig.reg(10404) = 1;
    answers("takeIsAlone", {1, 1, 1});  // the greeting, then the sub-scene's two tests
    const std::string p26 = "page 26 1\n";
    EXPECT_TRUE(traced(rig.run(c1scene04_09), R"(
        playMidi 12 0
        set 262=0
        mapJump 276 4
        isAlone 21 23 24 25 26 27 28 29 30 31
        page count 1
    )" + kPickA + p26 + "page count 1\n" + kPickA + p26 + R"(
        page count 1
        mapJump 276 5
        page count 1
    )" + kPickA + "page hero 1\n" + R"(
        closeEventView
        battle 1003
    )" + kAfterBattle + R"(
        set 10410=1
        playMidi 110 0
        page hero 1
    )" + kAloneA + R"(
        page hero 1
        page catGirl 1
        mapJump 276 6
        page hero 1
    )" + kAloneA + R"(
        talk 2: catGirl 1, hero 1
        set 262=1
        set 701=410
        set 10409=1
        set 10411=1
        mapShow 51 1 0 7 0 0 0 2
    )"));
}

TEST(Scenario04Slot09, TheRescueSubSceneRemarks)
{
    struct Case {
        int alone;
        int flag10404;
        int picked;
        std::string first, second;
    };
    std::vector<Case> cases;
    for (int id : {21, 23, 24, 25, 27, 28, 30, 31})
        cases.push_back({0, 1, id, "page " + std::to_string(id) + " 1\n", "page " + std::to_string(id) + " 1\n"});
    cases.push_back({0, 1, 29, "page 29 1\n", "talk 3: 29 2, hero 1\n"});
    for (int other : kNoBranch) {
        cases.push_back({0, 0, other, "page 26 1\n", "talk 2: 26 1, hero 1\n"});
        cases.push_back({0, 1, other, "", ""});
    }
    cases.push_back({1, 0, 22, "page 26 1\n", "talk 2: 26 1, hero 1\n"});
    cases.push_back({2, 1, 22, "", ""});  // only 1 answers "alone"

    for (const Case& k : cases) {
        SceneRig rig;
        rig.reg(10404) = k.flag10404;
        answers("takeIsAlone", {k.alone, k.alone});
        answers("takeChrRnd", {k.picked, k.picked});
        EXPECT_TRUE(traced(rig.run(c1scene04_09a), R"(
            set 10410=1
            playMidi 110 0
            page hero 1
        )" + kAloneA + kPickA + k.first + R"(
            page catGirl 1
            mapJump 276 6
            page hero 1
        )" + kAloneA + kPickA + k.second + R"(
            set 262=1
            set 701=410
            set 10409=1
            set 10411=1
            mapShow 51 1 0 7 0 0 0 2
        )")) << k.alone << " " << k.flag10404 << " " << k.picked;
    }
}

TEST(Scenario04Slot11, RunsOnlyAfterTheRescueWhileCharacter26TakesPart)
{
    struct Case {
        int flag10409;
        int flag10404;
    };
    for (const Case& k : {Case{0, 0}, Case{2, 0}, Case{1, 1}, Case{1, -1}}) {
        SceneRig rig;
        rig.reg(REG_SCENARIO_STATE) = 1;
        rig.reg(10409) = k.flag10409;
        rig.reg(10404) = k.flag10404;
        EXPECT_TRUE(traced(rig.run(c1scene04_11), "set 262=0")) << k.flag10409 << " " << k.flag10404;
        EXPECT_EQ(rig.reg(10401), 0);
        EXPECT_EQ(rig.reg(REG_PROGRESS), 0);
    }
}

TEST(Scenario04Slot11, TheFarewellEndsTheScenario)
{
    struct Case {
        int picked;
        int flag10417;
        int flag10027;
        std::string first, second, way;
    };
    const std::string ask = "page hero 1\n";
    std::vector<Case> cases;
    for (int id : {21, 23, 24, 25, 27, 28, 30, 31}) {
        const std::string p = "page " + std::to_string(id) + " 1\n";
        cases.push_back({id, 1, 0, p, p, ""});
    }
    cases.push_back({29, 1, 0, "page 29 1\n", "talk 3: 29 2, hero 1\n", ""});
    for (int other : kNoBranch)
        cases.push_back({other, 1, 1, "page hero 1\n", "page hero 1\n", ""});
    cases.push_back({0, 0, 1, "page hero 1\n", "page hero 1\n", ask + "page 27 1\n"});
    cases.push_back({0, 0, 0, "page hero 1\n", "page hero 1\n", ask + "talk 2: 26 1, hero 1\n"});
    cases.push_back({0, 0, 2, "page hero 1\n", "page hero 1\n", ask + "talk 2: 26 1, hero 1\n"});
    for (const Case& k : cases) {
        SceneRig rig;
        rig.reg(10409) = 1;
        rig.reg(10417) = k.flag10417;
        rig.reg(REG_IN_PARTY + 6) = k.flag10027;
        answers("takeChrRnd", {k.picked, k.picked});
        EXPECT_TRUE(traced(rig.run(c1scene04_11), R"(
            playMidi 3 0
            page catGirl 1
        )" + kPickA + k.first + R"(
            talk 5: catGirl 2, 26 2, hero 1
            removeParty 20
            mapJump 52 1
            page hero 1
            mapJump 52 2
            page 26 1
        )" + kPickA + k.second + R"(
            talk 4: 26 2, hero 2
        )" + k.way + R"(
            page 26 1
            removeParty 6
            mapJump 52 3
            set 10401=1
            clearDestination
            endScenario 400
            set 701=499
        )")) << k.picked << " " << k.flag10417 << " " << k.flag10027;
    }
}

TEST(Scenario04, AnAbortRaisedInSlot5LeavesSlot6Silent)
{
    // Register 650 is tested once at the start of each scene: raised at
    // slot 5's last map jump, slot 5 finishes its own steps and the slot 6
    // it runs issues nothing.
    SceneRig rig;
    for (int i = 0; i < 3; ++i)
        RecordingResident::script("s276so001", returns(0));
    RecordingResident::script("s276so001", writes({{REG_ABORT, 1}}));
    EXPECT_TRUE(traced(rig.run(c1scene04_05), R"(
        playMidi 3 0
        set 10416=1
        page catGirl 1
        mapJump 276 1
        removeParty 20
        talk 2: count 1, catGirl 1
        mapJump 276 2
        talk 3: hero 1, count 1, parameter 1
        addGold 5000
        playMidi 12 0
    )" + kPickA + "page hero 1\n" + R"(
        mapJump 276 8
        page catGirl 1
    )" + kPickA + R"(
        page hero 1
        page catGirl 1
        page hero 1
        page count 1
        page hero 1
        mapJump 276 7
        page count 1
        page catGirl 1
        page count 1
        set 701=402
        set 10490=1
    )"));
}

TEST(Scenario04, TheRescueSubSceneIsSwept)
{
    EXPECT_TRUE(vrtest::abortSweep({{"c1scene04_09a", c1scene04_09a}}));
    EXPECT_TRUE(vrtest::noResidentSweep({{"c1scene04_09a", c1scene04_09a}}));
}
