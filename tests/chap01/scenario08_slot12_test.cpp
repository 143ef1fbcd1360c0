// Scenario 8, slot 12: who tends the wounded elf (character 21, character
// 24, a recovery item, or the player's choice), every result of the three
// choices and of the four picks, and the join.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../frame/frame_test_support.h"
#include "scene_trace.h"
#include "scenes.h"
#include "scene_test_kit.h"
#include "vr/VrRegisterNumbers.h"

using chap01test::cellOf;
using chap01test::fill;
using chap01test::notAlone;
using chap01test::PickCells;
using chap01test::one;
using frametest::returns;
using vrtest::RecordingResident;
using vrtest::SceneRig;
using vrtest::traceMatches;

namespace {

const std::string kListA = "21 23 24 25 26 28 29 30 31";
const std::string kListB = "21 23 24 25 26 27 28 29 30 31";
const std::string kListE = "23 25 26 28 29 30 31";
const std::string kCaptain = "【　エルフの隊長　】";

const std::string kScene = R"(
    playMidi 10 0
    set 262=0
    talk 1: hero 1
    {TEND}
    pages 27 )" + kCaptain + R"(
    mapJump 36 4
    pages 27 )" + kCaptain + R"(
    mapJump 36 11
    talk 1: )" + kCaptain + R"( 1
    mapJump 36 12
    {THANKS}
    pages 27 )" + kCaptain + R"( 27 )" + kCaptain + R"( elfWarrior hero
    isAlone )" + kListB + R"(
    {R3}
    isAlone )" + kListB + R"(
    talk 1: )" + kCaptain + R"( 1
    mapJump 36 13
    playMidi 2 0
    drawBU 7 1 1 1
    pages 27 )" + kCaptain + R"(
    choose 3
    {C2}
    talk 1: hero 1
    choose 3
    {C3}
    clearCG 1
    addParty 7
    set 10806=1
    mapJump 36 22
    set 701=810
    setDestination 10800
)";

const std::string kTendedBy21 = R"(
    pages 21 hero
    mapJump 36 7
    mapJump 36 8
    talk 1: 21 1
    mapJump 36 5
    mapJump 36 10
    set 10807=1
)";
const std::string kTendedBy24 = R"(
    pages hero 24 hero 24
    mapJump 36 7
    mapJump 36 9
    talk 1: 24 1
    mapJump 36 6
    mapJump 36 10
    set 10807=1
)";
// The player's choice when nobody could tend her ({ASKED}: the item
// questions, when asked).
const std::string kNobody = R"(
    {ASKED}
    talk 2: hero 2
    choose 3
    {C1}
)";

const std::string kThanks21 = "pages " + kCaptain + " 27 hero\ndrawBU 7 1 1 1\npages 27 hero 21 27";
const std::string kThanks24 = "pages " + kCaptain + " 27 hero\ndrawBU 7 1 1 1\npages 27 hero 27 24 27";
const std::string kThanksOther = "pages " + kCaptain + " hero\ndrawBU 7 1 1 1\ntalk 1: 27 1";

// Six pages, the captain and the hero by turns, the captain first.
const std::string kCaptainFirst = "pages " + kCaptain + " hero " + kCaptain + " hero " + kCaptain + " hero";

const std::string kAllItemsAsked = "cmdItem 1 1\ncmdItem 2 1\ncmdItem 3 1";

// The branches of the three choices; {R1} {R2} {R4} the picks inside.
const std::map<int, std::string> kChoice1 = {
    {1, "pages hero " + kCaptain + "\nmapJump 36 10\npages " + kCaptain + " hero " + kCaptain + " hero"},
    {2, "talk 1: hero 1\nisAlone " + kListB + "\n{R1}\nmapJump 36 10\n" + kCaptainFirst},
    {3, "talk 1: hero 1\nisAlone " + kListB + "\n{R2}\nmapJump 36 10\n" + kCaptainFirst},
};
const std::map<int, std::string> kChoice2 = {
    {1, "talk 9: hero 4, 27 3, " + kCaptain + " 2"},
    {2, R"(
        pages hero 27 hero hero
        drawBU 7 2 1 1
        isAlone )" + kListB + R"(
        talk 1: 27 1
        pages 27 hero
        drawBU 7 1 1 1
        pages 27 27
        isAlone )" + kListB + R"(
        talk 1: hero 1
        talk 1: 27 1
    )"},
    {3, R"(
        talk 1: hero 1
        drawBU 7 3 1 1
        pages 27 hero
        isAlone )" + kListB + R"(
        talk 1: 27 1
        pages hero 27 27 27 27 hero hero
        drawBU 7 1 1 1
        pages 27 hero 27 hero
        isAlone )" + kListA + R"(
        {R4}
    )"},
};
const std::map<int, std::string> kChoice3 = {
    {1, "talk 1: hero 1\ndrawBU 7 2 1 1\ntalk 9: 27 3, hero 3, " + kCaptain +
            " 3\ndrawBU 7 3 1 1\npages 27 hero"},
    {2, "talk 1: hero 1\ndrawBU 7 2 1 1\npages 27 27 " + kCaptain + " " + kCaptain + "\ndrawBU 7 3 1 1\npages 27 hero"},
    {3, "talk 1: hero 1\ndrawBU 7 3 1 1\ntalk 8: 27 5, hero 3"},
};

std::string branch(const std::map<int, std::string>& choice, int result)
{
    auto it = choice.find(result);
    return it == choice.end() ? "" : it->second;
}

// The pick table: R1, R2 (list E), R3, R4 (list A).
const PickCells kPicks = {
    {21, {"", "", "c", "c"}},
    {23, {"c hero", "c hero c hero c", "c", "c"}},
    {24, {"", "", "c hero", "c"}},
    {25, {"c hero c hero", "c hero c hero c hero", "c", "c"}},
    {26, {"c c hero hero c c hero", "c hero c hero c", "c", "c"}},
    {28, {"c hero c hero", "c hero c hero", "c", "c"}},
    {29, {"c hero c hero c hero c", "c hero c 【　心の声　】", "c hero c hero c", "c c"}},
    {30, {"c c", "c hero c", "c hero c hero c", "c"}},
    {31, {"c hero c c c hero c hero c", "c c hero", "c", "c"}},
};

} // namespace

TEST(Scenario08Slot12, WhoTendsHer)
{
    struct Row {
        const char* what;
        int with21, with24;
        std::vector<int> items;  // the answers of cmdItem in call order
        std::string tend, thanks;
        int tended;  // story flag 10807 afterwards
    };
    const std::string noChoice = fill(kNobody, {{"C1", ""}});
    const std::vector<Row> rows = {
        {"21", 1, 0, {}, kTendedBy21, kThanks21, 1},
        {"21 and 24", 1, 1, {}, kTendedBy21, kThanks21, 1},
        {"24", 0, 1, {}, kTendedBy24, kThanks24, 1},
        {"item 1", 0, 0, {1, 1}, "cmdItem 1 1\ntalk 2: hero 2\nmapJump 36 10\ncmdItem 1 1\nsubItem 1 1", kThanksOther, 0},
        {"items 2 and 3", 0, 0, {0, 1, 0, 1},
         "cmdItem 1 1\ncmdItem 2 1\ntalk 2: hero 2\nmapJump 36 10\ncmdItem 1 1\ncmdItem 2 1\nsubItem 2 1", kThanksOther, 0},
        {"item 3", 0, 0, {0, 0, 1, 0, 0, 1},
         kAllItemsAsked + "\ntalk 2: hero 2\nmapJump 36 10\n" + kAllItemsAsked + "\nsubItem 3 1", kThanksOther, 0},
        {"the item gone when it is used", 0, 0, {1, 0, 0, 0},
         "cmdItem 1 1\ntalk 2: hero 2\nmapJump 36 10\n" + kAllItemsAsked, kThanksOther, 0},
        {"no item", 0, 0, {}, fill(noChoice, {{"ASKED", kAllItemsAsked}}), kThanksOther, 0},
        {"21 neither in nor out", 2, 0, {}, fill(noChoice, {{"ASKED", ""}}), kThanksOther, 0},
        {"24 neither in nor out", 0, 2, {}, fill(noChoice, {{"ASKED", ""}}), kThanksOther, 0},
    };
    for (const Row& row : rows) {
        SceneRig rig;
        rig.reg(REG_SCENARIO_STATE) = 1;
        rig.reg(inPartyRegister(21)) = row.with21;
        rig.reg(inPartyRegister(24)) = row.with24;
        for (int answer : row.items)
            RecordingResident::script("takeCmdItem", returns(answer));
        const std::string expected =
            fill(kScene, {{"TEND", row.tend}, {"THANKS", row.thanks}, {"R3", "chrRnd " + kListA}, {"C2", ""}, {"C3", ""}});
        EXPECT_TRUE(traceMatches(rig.run(c1scene08_12), expected)) << row.what;
        EXPECT_EQ(rig.reg(10807), row.tended) << row.what;
        EXPECT_EQ(rig.reg(10806), 1) << row.what;
    }
}

// Nobody could tend her; the three choices all answer `k` (4: a result
// outside 1 to 3), every alone test the same (id 0: the hero alone; any
// answer but 1 is "not alone") and every pick `id`.
TEST(Scenario08Slot12, EveryChoiceAndPickResult)
{
    for (int k : {1, 2, 3, 4}) {
        for (int id : {0, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31}) {
            SceneRig rig;
            rig.reg(REG_SCENARIO_STATE) = 1;
            const bool alone = id == 0;
            RecordingResident::setDefault("takeIsAlone", returns(alone ? 1 : notAlone(id)));
            RecordingResident::setDefault("takeChrRnd", returns(id));
            RecordingResident::setDefault("takeMessSelectStart", returns(k));
            auto pick = [&](int n, const std::string& list, const std::string& alonePages) {
                return alone ? alonePages : "chrRnd " + list + "\n" + cellOf(kPicks, n, id);
            };
            const std::string r4 = alone ? "talk 1: hero 1\ntalk 1: 27 1"
                                         : "talk 1: hero 1\nchrRnd " + kListA + "\n" + cellOf(kPicks, 4, id) +
                                               "\ntalk 1: 27 1";
            const std::string tend = fill(kNobody, {{"ASKED", kAllItemsAsked}, {"C1", branch(kChoice1, k)}});
            const std::string withBranches = fill(kScene, {{"TEND", tend},
                                                           {"THANKS", kThanksOther},
                                                           {"C2", branch(kChoice2, k)},
                                                           {"C3", branch(kChoice3, k)}});
            const std::string expected =
                fill(withBranches, {{"R1", pick(1, kListE, one("hero"))},
                                    {"R2", pick(2, kListE, "pages hero elfWarrior hero elfWarrior hero elfWarrior elfWarrior hero")},
                                    {"R3", pick(3, kListA, one("hero"))},
                                    {"R4", r4}});
            EXPECT_TRUE(traceMatches(rig.run(c1scene08_12), expected)) << "choices " << k << " id " << id;
            EXPECT_EQ(rig.reg(REG_PROGRESS), 810);
        }
    }
}

// The entries of each choice are padded with full-width spaces to the
// longest: 11, 20 and 9 characters.
TEST(Scenario08Slot12, TheChoicesEntriesShareOneWidth)
{
    SceneRig rig;
    std::vector<std::vector<std::string>> menus;
    vrtest::ResidentAnswer keep;
    keep.action = [&](VrScenario&) {
        menus.push_back({rig.text(22), rig.text(23), rig.text(24)});
    };
    RecordingResident::setDefault("takeMessSelectStart", keep);
    rig.run(c1scene08_12);
    ASSERT_EQ(menus.size(), 3u);
    const std::size_t widths[] = {11, 20, 9};
    for (std::size_t m = 0; m < 3; ++m)
        for (const std::string& entry : menus[m])
            EXPECT_EQ(entry.size(), 2 * widths[m]) << "choice " << m + 1;
}
