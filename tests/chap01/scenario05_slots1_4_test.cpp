// Scenario 5, slot 2: the new waitress, traced path by path - the three
// flirting choices, the companions' picks, the offer of choice 4 with its
// witnesses, and the start of the scenario with its first destination.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../frame/frame_test_support.h"
#include "scene_test_kit.h"
#include "platform/text.h"
#include "scene_trace.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using chap01test::answers;
using frametest::returns;
using frametest::writes;
using vrtest::RecordingResident;
using vrtest::SceneRig;

namespace {

// "girl" stands for character 25's label before she tells her name.
::testing::AssertionResult traced(const vrtest::RenderedTrace& actual, const std::string& expected)
{
    return vrtest::traceMatches(actual, chap01test::labelled(expected, {{"girl", "【　眼鏡の少女　】"}}));
}

const std::string kPickP = "chrRnd 23 24 26 27 28 29 30 31\n";
const std::string kPickQ = "chrRnd 23 26 27 28 29 30 31\n";
const std::vector<int> kP = {23, 24, 26, 27, 28, 29, 30, 31};
const std::vector<int> kQ = {23, 26, 27, 28, 29, 30, 31};
const std::vector<int> kFive = {23, 26, 27, 28, 29};
// Results no pick of the scene gives a branch of its own.
const std::vector<int> kNoBranch = {25, 22, -1};

bool listed(int id, const std::vector<int>& ids)
{
    for (int i : ids)
        if (i == id)
            return true;
    return false;
}

std::string onePage(int picked, const std::vector<int>& ids, const std::string& other)
{
    return listed(picked, ids) ? "page " + std::to_string(picked) + " 1\n" : other;
}

// The scene's pieces, step by step, with what lies between the choices and
// the picks.
struct Branches {
    std::string step4, choice1, choice2, choice3, step19, step21, step23, choice4;
};

std::string slot2(const Branches& b)
{
    return R"(
        playMidi 108 0
        talk 5: hero 2, tavernMaster 3
    )" + kPickP + b.step4 + R"(
        talk 5: hero 3, tavernMaster 2
        mapJump 38 77
        playMidi 3 0
        drawBU 5 1 1 1
        page girl 1
        mapJump 38 78
        talk 5: hero 2, tavernMaster 1, girl 1, 25 1
        choose 3
    )" + b.choice1 + R"(
        drawBU 5 1 1 1
        talk 2: 25 1, hero 1
        choose 3
    )" + b.choice2 + R"(
        drawBU 5 1 1 1
        talk 2: 25 1, hero 1
        drawBU 5 2 1 1
        talk 2: 25 1, hero 1
        drawBU 5 3 1 1
        page 25 1
        choose 3
    )" + b.choice3 + R"(
        talk 5: 25 3, tavernMaster 2
        playMidi 5 0
        drawBU 5 1 1 1
        talk 2: 25 2
        clearCG 1
        mapJump 38 80
        talk 4: hero 2, tavernMaster 1, 25 1
        chrRnd 23 26 27 28 29
    )" + b.step19 + R"(
        talk 3: tavernMaster 1, 25 1, hero 1
        drawBU 5 1 1 1
        talk 5: 25 2, hero 2, tavernMaster 1
    )" + kPickQ + b.step21 + R"(
        mapJump 38 81
        drawBU 5 1 1 1
        talk 6: 25 5, tavernMaster 1
    )" + kPickP + b.step23 + R"(
        set 10503=1
        stopMidi -1
        choose 2
    )" + b.choice4 + R"(
        startScenario 500
        set 701=500
        setDestination 11000
    )";
}

// Every pick at its default, every choice outside its texts.
Branches defaults()
{
    return {"", "", "", "", "page hero 1\n", "page tavernMaster 1\n", "page tavernMaster 1\n", ""};
}

const std::string kChoice3Answer2Head = R"(
    page hero 1
    drawBU 5 1 1 1
    talk 6: 25 1, tavernMaster 2, hero 3
    drawBU 5 3 1 1
    page 25 1
    isAlone 21 23 24 25 26 27 28 29 30 31
)";
const std::string kChoice3Answer2Tail = R"(
    talk 3: hero 2, tavernMaster 1
    drawBU 5 2 1 1
    talk 4: 25 1, hero 2, tavernMaster 1
    drawBU 5 1 1 1
)";

} // namespace

TEST(Scenario05Slot02, WithoutAnswersItStillStartsTheScenario)
{
    SceneRig rig;
    EXPECT_TRUE(traced(rig.run(c1scene05_02), slot2(defaults())));
    EXPECT_EQ(rig.reg(10500), 0);
    EXPECT_EQ(rig.reg(10504), 0);
}

TEST(Scenario05Slot02, TheFirstThreeChoices)
{
    struct Case {
        int answer;
        std::string choice1, choice2, choice3;
    };
    const std::vector<Case> cases = {
        {1, "page hero 1\ndrawBU 5 3 1 1\ntalk 3: 25 2, hero 1\n",
         "page hero 1\ndrawBU 5 3 1 1\ntalk 12: 25 5, hero 5, tavernMaster 2\n",
         "page hero 1\ndrawBU 5 1 1 1\ntalk 6: 25 1, tavernMaster 3, hero 2\n"},
        {2, "page hero 1\ndrawBU 5 3 1 1\ntalk 5: 25 3, hero 2\n", "talk 7: hero 3, 25 1, tavernMaster 3\n",
         kChoice3Answer2Head + "chrRnd 21 23 24 26 27 28 29 30 31\n" + kChoice3Answer2Tail},
        {3, "page hero 1\ndrawBU 5 1 1 1\ntalk 9: 25 5, hero 3, tavernMaster 1\n",
         "talk 3: hero 2, 25 1\ndrawBU 5 3 1 1\ntalk 5: 25 2, hero 2, tavernMaster 1\n",
         "talk 8: hero 5, 25 1, tavernMaster 2\ndrawBU 5 1 1 1\n"},
        {4, "", "", ""},
    };
    for (const Case& k : cases) {
        SceneRig rig;
        answers("takeMessSelectStart", {k.answer, k.answer, k.answer});
        Branches b = defaults();
        b.choice1 = k.choice1;
        b.choice2 = k.choice2;
        b.choice3 = k.choice3;
        EXPECT_TRUE(traced(rig.run(c1scene05_02), slot2(b))) << k.answer;
    }
}

TEST(Scenario05Slot02, TheRemarkAfterTheOwnerBoasts)
{
    // Choice 3, answer 2: alone, the master speaks; else a pick over list V.
    struct Case {
        int alone;
        int picked;
        std::string branch;
    };
    std::vector<Case> cases = {{1, 0, "page tavernMaster 1\n"},
                               {0, 21, "chrRnd 21 23 24 26 27 28 29 30 31\ntalk 2: 21 1, 22 1\n"},
                               {2, 21, "chrRnd 21 23 24 26 27 28 29 30 31\ntalk 2: 21 1, 22 1\n"}};
    for (int id : kP)
        cases.push_back({0, id, "chrRnd 21 23 24 26 27 28 29 30 31\npage " + std::to_string(id) + " 1\n"});
    for (int other : kNoBranch)
        cases.push_back({0, other, "chrRnd 21 23 24 26 27 28 29 30 31\n"});
    for (const Case& k : cases) {
        SceneRig rig;
        answers("takeMessSelectStart", {0, 0, 2});
        answers("takeIsAlone", {k.alone});
        answers("takeChrRnd", {0, k.picked});
        Branches b = defaults();
        b.choice3 = kChoice3Answer2Head + k.branch + kChoice3Answer2Tail;
        EXPECT_TRUE(traced(rig.run(c1scene05_02), slot2(b))) << k.alone << " " << k.picked;
    }
}

TEST(Scenario05Slot02, TheCompanionsRemarksBeforeTheOffer)
{
    const std::vector<std::pair<int, std::string>> step4 = {
        {23, "talk 3: 23 2, tavernMaster 1\n"},  {24, "talk 4: 24 1, tavernMaster 2, hero 1\n"},
        {26, "talk 3: 26 2, tavernMaster 1\n"},  {27, "talk 4: 27 2, hero 1, tavernMaster 1\n"},
        {28, "talk 3: 28 2, tavernMaster 1\n"},  {29, "talk 4: 29 2, hero 2\n"},
        {30, "talk 2: 30 1, tavernMaster 1\n"},  {31, "talk 8: 31 6, tavernMaster 2\n"},
        {21, ""}, {25, ""}, {-1, ""},
    };
    for (const auto& [picked, branch] : step4) {
        SceneRig rig;
        answers("takeChrRnd", {picked, picked, picked, picked});
        Branches b = defaults();
        b.step4 = branch;
        b.step19 = onePage(picked, kFive, "page hero 1\n");
        b.step21 = onePage(picked, kQ, "page tavernMaster 1\n");
        b.step23 = onePage(picked, kP, "page tavernMaster 1\n");
        EXPECT_TRUE(traced(rig.run(c1scene05_02), slot2(b))) << picked;
    }
}

namespace {

std::string offerBegging(const std::string& step28)
{
    return R"(
        playMidi 3 0
        talk 13: hero 5, tavernMaster 7, 25 1
        drawBU 5 1 1 1
        talk 2: 25 1, tavernMaster 1
        mapJump 38 48
        talk 2: hero 1, tavernMaster 1
        mapJump 38 79
        page hero 1
    )" + kPickQ + step28 + R"(
        clearCG 1
        set 10500=1
        set 10504=1
        addLove 0 1
    )";
}

struct MistressBranches {
    std::string step32, step35, step37, step39, step41, step43, step45, witnesses;
};

std::string offerMistress(const MistressBranches& b)
{
    return R"(
        playMidi 12 0
        mapJump 38 48
        page hero 1
        isAlone
    )" + b.step32 + R"(
        mapJump 38 69
        drawBU 5 1 1 1
        talk 2: 25 1, hero 1
        drawBU 5 3 1 1
        talk 3: 25 2, hero 1
    )" + b.witnesses + kPickP + b.step35 + R"(
        playMidi 3 0
        talk 2: tavernMaster 2
        mapJump 38 83
        page 25 1
        mapJump 38 79
        talk 4: hero 2, tavernMaster 2
    )" + kPickQ + b.step37 + "page hero 1\n" + kPickQ + b.step39 + R"(
        mapJump 38 69
        drawBU 5 2 1 1
        talk 2: 25 1, tavernMaster 1
        mapJump 38 83
        drawBU 5 1 1 1
        talk 3: 25 2, tavernMaster 1
    )" + kPickQ + b.step41 + R"(
        mapJump 38 48
        talk 2: hero 2
        mapJump 38 69
        drawBU 5 3 1 1
        talk 3: 25 1, tavernMaster 1, hero 1
    )" + kPickP + b.step43 + R"(
        page tavernMaster 1
        mapJump 38 79
        talk 3: hero 2, tavernMaster 1
        mapJump 38 83
        drawBU 5 1 1 1
        talk 3: 25 1, tavernMaster 1, hero 1
    )" + kPickP + b.step45 + R"(
        clearCG 1
        set 10500=1
        set 10504=1
        set 10537=1
        setLove 25 25
        subLove 0 1
        addHurt 0 1
    )";
}

} // namespace

TEST(Scenario05Slot02, BeggingTheMasterToHelpHer)
{
    std::vector<std::pair<int, std::string>> cases;
    for (int id : kQ)
        cases.push_back({id, "page " + std::to_string(id) + " 1\n"});
    for (int other : {24, 25, -1})
        cases.push_back({other, "talk 2: tavernMaster 1, hero 1\n"});
    for (const auto& [picked, step28] : cases) {
        SceneRig rig;
        answers("takeMessSelectStart", {0, 0, 0, 1});
        answers("takeChrRnd", {0, 0, 0, 0, picked});
        Branches b = defaults();
        b.choice4 = offerBegging(step28);
        EXPECT_TRUE(traced(rig.run(c1scene05_02), slot2(b))) << picked;
        EXPECT_EQ(rig.reg(10537), 0);
        EXPECT_EQ(rig.reg(10571), 0);
    }
}

TEST(Scenario05Slot02, OfferingToKeepHer)
{
    struct Case {
        int alone;   // isAlone over the empty list
        int picked;  // every pick of the answer
    };
    std::vector<Case> cases = {{0, 23}, {2, 23}};
    for (int id : kP)
        cases.push_back({1, id});
    for (int other : kNoBranch)
        cases.push_back({1, other});
    for (const Case& k : cases) {
        SceneRig rig;
        answers("takeMessSelectStart", {0, 0, 0, 2});
        answers("takeIsAlone", {k.alone});
        answers("takeChrRnd", {0, 0, 0, 0, k.picked, k.picked, k.picked, k.picked, k.picked, k.picked, k.picked,
                               k.picked});
        const int p = k.picked;
        MistressBranches m;
        m.step32 = k.alone == 1 ? kPickP + onePage(p, kP, "") : "";
        m.step35 = onePage(p, kP, "");
        m.step37 = onePage(p, kQ, "page tavernMaster 1\n");
        m.step39 = onePage(p, kQ, "page tavernMaster 1\n");
        m.step41 = onePage(p, kQ, "");
        m.step43 = onePage(p, kP, "page 25 1\n");
        m.step45 = onePage(p, kP, "page tavernMaster 1\n");
        Branches b = defaults();
        b.choice4 = offerMistress(m);
        EXPECT_TRUE(traced(rig.run(c1scene05_02), slot2(b))) << k.alone << " " << k.picked;
    }
}

TEST(Scenario05Slot02, TheWitnessesOfTheOffer)
{
    // Each witness follows its own source register at exactly 1 (two runs
    // with alternate halves of the sources tell them apart); the last one
    // follows the scenario-2 flag 10206, not character 31's party flag; a
    // witness already set stays set.
    const std::vector<int> witnesses = {10563, 10564, 10565, 10566, 10567, 10568, 10569, 10570, 10571};
    struct Case {
        std::vector<std::pair<int, int>> registers;
        std::vector<int> expected;
    };
    const std::vector<Case> cases = {
        {{{10023, 1}, {10026, 1}, {10028, 1}, {10030, 1}}, {10563, 10566, 10568, 10570}},
        {{{10024, 1}, {10027, 1}, {10029, 1}, {10206, 1}}, {10564, 10567, 10569, 10571}},
        {{{10031, 1}, {10025, 1}, {10021, 1}, {10023, 2}, {10030, -1}, {10206, 2}}, {}},
        {{{10563, 1}, {10571, 1}}, {10563, 10571}},
    };
    for (const Case& k : cases) {
        SceneRig rig;
        for (const auto& [r, v] : k.registers)
            rig.reg(r) = v;
        answers("takeMessSelectStart", {0, 0, 0, 2});
        rig.run(c1scene05_02);
        for (int w : witnesses) {
            const bool set = std::find(k.expected.begin(), k.expected.end(), w) != k.expected.end();
            EXPECT_EQ(rig.reg(w), set ? 1 : 0) << "witness " << w << ", case of " << k.registers.front().first;
        }
    }
}

TEST(Scenario05Slot02, TheChoiceTextsKeepTheirWidths)
{
    SceneRig rig;
    rig.run(c1scene05_02);
    const std::vector<int> widths = {20, 22, 19, 23};
    std::size_t n = 0;
    for (const auto& call : RecordingResident::calls()) {
        if (call.name != "takeMessSelectStart")
            continue;
        ASSERT_LT(n, widths.size());
        const int count = call.intArgs.at(REG_CHOICE_COUNT);
        EXPECT_EQ(count, n == 3 ? 2 : 3);
        for (int i = 1; i <= count; ++i) {
            const std::string text = call.strArgs.at(21 + i);
            // Full-width characters only: two bytes each.
            EXPECT_EQ(text.size(), static_cast<std::size_t>(2 * widths[n])) << "choice " << n + 1 << " text " << i;
            EXPECT_EQ(platform::cp932ToUtf8(text).size(), static_cast<std::size_t>(3 * widths[n]))
                << "choice " << n + 1 << " text " << i;
        }
        ++n;
    }
    EXPECT_EQ(n, widths.size());
}

TEST(Scenario05Slot02, AnAbortRaisedAtTheStartLeavesTheDestinationUnset)
{
    SceneRig rig;
    RecordingResident::script("takeStartScenario", writes({{REG_ABORT, 2}}));
    std::string expected = slot2(defaults());
    expected.erase(expected.find("setDestination 11000"));
    EXPECT_TRUE(traced(rig.run(c1scene05_02), expected));
}
