// Scenario 8, slots 1 to 10: the tavern and the request, the fruit tree
// running on into the elf village with every pick result and both party
// ways, and the flag tests of slots 6 and 10.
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
using chap01test::cellOf;
using chap01test::PickCells;
using chap01test::one;
using frametest::returns;
using vrtest::RecordingResident;
using vrtest::SceneRig;
using vrtest::traceMatches;

namespace {

const std::string kListA = "21 23 24 25 26 28 29 30 31";
const std::string kListB = "21 23 24 25 26 27 28 29 30 31";
const std::string kListC = "23 24 25 26 27 28 29 30 31";
const std::string kListD = "23 24 25 26 28 29 30 31";

// The elf warrior before the chief names him.
const std::string kUnnamedElf = "【　エルフの男　】";

// The pick tables of slots 6 (P1-P6) and 8 (Q1-Q5), cell by cell.
const PickCells kSlot6Picks = {
    {21, {"c", "c", "c hero", "c", "", ""}},
    {23, {"c", "c", "c hero", "c", "c", "c"}},
    {24, {"c", "c", "c hero", "c", "c", "c hero"}},
    {25, {"c", "c", "c hero", "c", "c", "c"}},
    {26, {"c", "c", "c hero", "c", "c", "c hero"}},
    {28, {"c", "c", "c hero", "c", "c", "c hero"}},
    {29, {"c", "c", "c hero", "c c", "c 21 c hero", "c " + kUnnamedElf + " c hero"}},
    {30, {"c", "c", "c hero", "c", "c hero c hero c", "c hero"}},
    {31, {"c hero", "c", "c hero", "c " + kUnnamedElf + " c", "c", "c hero"}},
};
const PickCells kSlot8Picks = {
    {21, {"", "", "c", "c", "c"}},
    {23, {"c", "c", "c", "c", "c hero"}},
    {24, {"c hero", "c", "c hero", "c hero", "c"}},
    {25, {"c", "c", "c", "c", "c"}},
    {26, {"c", "c", "c", "c", "c"}},
    {28, {"c", "c", "c", "c c", "c hero"}},
    {29, {"c", "c", "c", "c", "c hero"}},
    {30, {"c", "c", "c", "c hero", "c hero"}},
    {31, {"c", "c", "c hero", "c", "c hero"}},
};

// c1scene08_06 past its flag tests.
const std::string kFruitTree = R"(
    playMidi 114 0
    mapJump 36 21
    talk 1: hero 1
    isAlone )" + kListA + R"(
    {P1}
    talk 1: hero 1
    isAlone )" + kListB + R"(
    talk 1: )" + kUnnamedElf + R"( 1
    mapJump 36 1
    playMidi 10 0
    talk 1: hero 1
    isAlone )" + kListB + R"(
    {P2}
    isAlone )" + kListA + R"(
    {P3}
    talk 1: )" + kUnnamedElf + R"( 1
    mapJump 36 3
    talk 1: hero 1
    isAlone )" + kListA + R"(
    {P4}
    talk 1: )" + kUnnamedElf + R"( 1
    isAlone )" + kListB + R"(
    talk 1: )" + kUnnamedElf + R"( 1
    pages )" + kUnnamedElf + R"( hero
    {STEP19}
    mapJump 36 2
    set 701=804
    set 10803=1
)";

const std::string kWith21 = R"(
    pages 21 hero 21
    isAlone )" + kListC + R"(
    {P5}
)";
const std::string kWithout21 = R"(
    isAlone )" + kListC + R"(
    {P6}
    talk 1: )" + kUnnamedElf + R"( 1
)";

// c1scene08_08; {WAY} by who is with the hero.
const std::string kVillage = R"(
    playMidi 108 0
    mapJump 377 1
    isAlone )" + kListB + R"(
    {WAY}
    talk 6: elfChief 4, hero 2
    isAlone )" + kListA + R"(
    {Q3}
    talk 1: elfChief 1
    stopMidi -1
    mapJump 377 4
    playMidi 9 0
    talk 1: 【　エルフの弓兵　】 1
    mapJump 377 5
    pages elfChief 【　エルフの弓兵　】 elfWarrior
    mapJump 377 6
    isAlone )" + kListA + R"(
    talk 1: hero 1
    pages elfWarrior elfChief
    mapJump 377 7
    pages 【　エルフの弓兵　】 elfChief elfWarrior
    isAlone )" + kListB + R"(
    {Q4}
    isAlone )" + kListA + R"(
    talk 1: elfChief 1
    pages hero elfChief
    isAlone )" + kListB + R"(
    talk 1: hero 1
    isAlone )" + kListB + R"(
    {Q5}
    isAlone )" + kListA + R"(
    talk 1: elfChief 1
    talk 1: elfWarrior 1
    set 10804=1
    mapJump 377 13
    set 701=808
)";

const std::string kNamed = "pages " + kUnnamedElf + " elfChief elfWarrior\nmapJump 377 2\n";
const std::string kWayAlone = kNamed + R"(
    pages hero elfWarrior hero elfChief
    mapJump 377 21
    talk 1: elfWarrior 1
    mapJump 377 3
    talk 18: elfChief 8, hero 5, elfWarrior 5
)";
const std::string kWay21 = kNamed + R"(
    talk 7: elfWarrior 3, elfChief 2, hero 1, 21 1
    mapJump 377 21
    talk 1: elfWarrior 1
    mapJump 377 3
    talk 17: elfChief 7, 21 6, elfWarrior 2, hero 1, 22 1
    isAlone )" + kListD + R"(
    {Q1}
)";
const std::string kWayOther = kNamed + R"(
    pages hero elfWarrior
    chrRnd )" + kListD + R"(
    {Q2}
    talk 1: elfChief 1
    mapJump 377 21
    talk 1: elfWarrior 1
    mapJump 377 3
    talk 16: elfChief 7, elfWarrior 5, hero 4
)";

// A pick after an alone test that said "not alone".
std::string picked(const std::string& list, const std::string& pages) { return "chrRnd " + list + "\n" + pages; }

// Slot 8's expected trace when every alone test answers `alone` and every
// pick `id`; `firstAlone` is the answer of the way's own test.
std::string village(int id, bool alone, bool with21, bool firstAlone)
{
    auto q = [&](int n, const std::string& list, const std::string& alonePages) {
        return alone ? alonePages : picked(list, cellOf(kSlot8Picks, n, id));
    };
    const std::string way = firstAlone ? kWayAlone : with21 ? kWay21 : kWayOther;
    return fill(fill(kVillage, {{"WAY", way}}), {{"Q1", q(1, kListD, one("hero"))},
                                                 {"Q2", cellOf(kSlot8Picks, 2, id)},
                                                 {"Q3", q(3, kListA, one("hero"))},
                                                 {"Q4", q(4, kListA, one("hero"))},
                                                 {"Q5", q(5, kListA, one("elfChief"))}});
}

} // namespace

TEST(Scenario08Slot1, TheTavernStartsTheScenario)
{
    SceneRig rig;
    EXPECT_TRUE(traceMatches(rig.run(c1scene08_01), fill(R"(
        playMidi 108 0
        pages tavernMaster hero tavernMaster hero tavernMaster hero tavernMaster hero
        pages tavernMaster hero tavernMaster hero tavernMaster hero tavernMaster
        set 10800=1
        startScenario 800
        set 701=800
        mapJump 38 256
    )")));
}

TEST(Scenario08Slot4, TheRequestSetsItsFlagsAndTheDestination)
{
    SceneRig rig;
    EXPECT_TRUE(traceMatches(rig.run(c1scene08_04), R"(
        playMidi 108 0
        talk 5: hero 5
        playMidi 12 0
        mapJump 38 8
        talk 1: 【　見知らぬ女　】 1
        talk 39: womanAdventurer 21, hero 18
        mapJump 38 9
        set 701=802
        set 10802=1
        set 10827=1
        setDestination 20700
    )"));
}

TEST(Scenario08Slot6, PlaysOnlyItsMusicUntilTheFlagsAllow)
{
    const std::vector<std::pair<int, int>> flags = {{0, 0}, {2, 0}, {1, 1}, {1, -1}};
    for (const auto& [started, played] : flags) {
        SceneRig rig;
        rig.reg(10800) = started;
        rig.reg(10803) = played;
        rig.reg(REG_PROGRESS) = 802;
        EXPECT_TRUE(traceMatches(rig.run(c1scene08_06), "playMidi 114 0")) << started << " " << played;
        EXPECT_EQ(rig.reg(REG_PROGRESS), 802);
    }
}

// Slot 6 runs on into slot 8. Every alone test of one run gives one answer
// and every pick one id (0 below: the hero alone; any answer but 1 is "not
// alone"); character 21 in the party or not.
TEST(Scenario08Slot6, EveryPickResultInBothPartyWaysRunningIntoSlot8)
{
    for (bool with21 : {false, true}) {
        for (int id : {0, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31}) {
            SceneRig rig;
            rig.reg(10800) = 1;
            rig.reg(inPartyRegister(21)) = with21 ? 1 : 0;
            const bool alone = id == 0;
            RecordingResident::setDefault("takeIsAlone", returns(alone ? 1 : notAlone(id)));
            RecordingResident::setDefault("takeChrRnd", returns(id));
            auto p = [&](int n, const std::string& list, const std::string& alonePages) {
                return alone ? alonePages : picked(list, cellOf(kSlot6Picks, n, id));
            };
            const std::string step19 = with21 ? fill(kWith21, {{"P5", p(5, kListD, one("hero"))}})
                                              : fill(kWithout21, {{"P6", p(6, kListD, one("hero"))}});
            const std::string p3 = alone ? "pages " + kUnnamedElf + " hero hero"
                                         : "talk 1: " + kUnnamedElf + " 1\n" + picked(kListA, cellOf(kSlot6Picks, 3, id));
            const std::string expected = fill(fill(kFruitTree, {{"STEP19", step19}}),
                                              {{"P1", p(1, kListA, "")},
                                               {"P2", p(2, kListA, one("hero"))},
                                               {"P3", p3},
                                               {"P4", p(4, kListA, "")}}) +
                                         village(id, alone, with21, alone);
            EXPECT_TRUE(traceMatches(rig.run(c1scene08_06), expected)) << "id " << id << (with21 ? " with 21" : "");
            EXPECT_EQ(rig.reg(10803), 1);
            EXPECT_EQ(rig.reg(10804), 1);
            EXPECT_EQ(rig.reg(REG_PROGRESS), 808);
        }
    }
}

// Run by its launcher slot, slot 8 tests no flag. Character 21 with the hero
// but none of list D: her way, and Q1 gives the hero's page.
TEST(Scenario08Slot8, With21AloneOtherwise)
{
    SceneRig rig;
    rig.reg(inPartyRegister(21)) = 1;
    RecordingResident::script("takeIsAlone", returns(0));
    RecordingResident::setDefault("takeIsAlone", returns(1));
    EXPECT_TRUE(traceMatches(rig.run(c1scene08_08), village(0, true, true, false)));
    EXPECT_EQ(rig.reg(REG_PROGRESS), 808);
}

TEST(Scenario08Slot10, TheRaidPlaysOnceAfterSlot8)
{
    struct Row {
        int after8, played;
        const char* trace;
    };
    const char* const full = R"(
        playMidi 10 0
        set 262=1
        pages hero elfWarrior
        set 10805=1
    )";
    const std::vector<Row> rows = {
        {1, 0, full}, {0, 0, "playMidi 10 0"}, {2, 0, "playMidi 10 0"}, {1, 1, "playMidi 10 0"}, {1, 5, "playMidi 10 0"}};
    for (const Row& row : rows) {
        SceneRig rig;
        rig.reg(10804) = row.after8;
        rig.reg(10805) = row.played;
        EXPECT_TRUE(traceMatches(rig.run(c1scene08_10), fill(row.trace))) << row.after8 << " " << row.played;
    }
}
