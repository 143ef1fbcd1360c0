// Scenario 5, slots 5 to 13: the doctor, the church, the priest warrior
// and the news for character 25, traced path by path.
#include <gtest/gtest.h>

#include <map>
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
using vrtest::RecordingResident;
using vrtest::SceneRig;

namespace {

// Placeholders for the scenes' own labels: "doc" the doctor's name,
// "priest" the church's priest, "pw" character 21 before she tells her
// name, "dog" character 22 then.
::testing::AssertionResult traced(const vrtest::RenderedTrace& actual, const std::string& expected)
{
    return vrtest::traceMatches(actual, chap01test::labelled(expected, {{"doc", "【　ドクター・ヘルマン　】"},
                                                                        {"priest", "【　神父　】"},
                                                                        {"pw", "【　神官戦士　】"},
                                                                        {"dog", "【　白い犬　】"}}));
}

const std::string kPickP = "chrRnd 23 24 26 27 28 29 30 31\n";
const std::string kPickQ = "chrRnd 23 26 27 28 29 30 31\n";
const std::string kAloneR = "isAlone 21 23 24 25 26 27 28 29 30 31\n";
const std::vector<int> kP = {23, 24, 26, 27, 28, 29, 30, 31};
const std::vector<int> kQ = {23, 26, 27, 28, 29, 30, 31};
// Every pick result worth a run: the companions and results without a branch.
const std::vector<int> kResults = {23, 24, 26, 27, 28, 29, 30, 31, 21, 25, -1};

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

// A pick step's branches: the given ids' lines, the rest `other`.
std::string branch(int picked, const std::map<int, std::string>& own, const std::string& other)
{
    auto it = own.find(picked);
    return it != own.end() ? it->second + "\n" : other;
}

// The message line of the n-th page (from 0) of the last run.
std::string pageText(int n)
{
    for (const auto& call : RecordingResident::calls())
        if (call.name == "takeCharaTalkMess" && n-- == 0)
            return call.strArgs.at(4);
    return "";
}

} // namespace

TEST(Scenario05Slot05, TheDoctorExplainsTheIllness)
{
    for (int picked : kResults) {
        SceneRig rig;
        answers("takeChrRnd", {picked, picked, picked, picked});
        const std::string step5 = branch(picked,
                                         {{23, "talk 2: 23 1, doc 1"}, {26, "talk 3: 26 2, doc 1"},
                                          {27, "talk 2: 27 1, doc 1"}, {28, "talk 4: 28 2, doc 2"},
                                          {29, "talk 2: 29 1, doc 1"}, {30, "talk 2: 30 1, doc 1"},
                                          {31, "talk 7: 31 4, doc 3"}},
                                         "talk 2: hero 1, doc 1\n");
        const std::string step7 = branch(picked,
                                         {{23, "talk 3: 23 2, doc 1"}, {27, "talk 2: 27 1, doc 1"},
                                          {28, "talk 2: 28 1, doc 1"}, {29, "talk 4: 29 2, doc 2"},
                                          {31, "talk 3: 31 2, doc 1"}},
                                         "talk 2: hero 1, doc 1\n");
        const std::string step9 = branch(picked, {{23, "page 23 1"}, {26, "page 26 1"}, {29, "page 29 1"},
                                                  {31, "talk 4: 31 2, doc 2"}},
                                         "page hero 1\n");
        const std::string step11 = onePage(picked, {23, 26, 27, 28, 29, 30}, "page hero 1\n");
        EXPECT_TRUE(traced(rig.run(c1scene05_05), R"(
            playMidi 108 0
        )" + kAloneR + R"(
            page doctor 1
            talk 4: hero 2, doc 2
        )" + kPickQ + step5 + R"(
            page doc 1
            chrRnd 23 27 28 29 31
        )" + step7 + R"(
            talk 2: doc 2
            chrRnd 23 26 29 31
        )" + step9 + R"(
            talk 3: doc 3
            chrRnd 23 26 27 28 29 30
        )" + step11 + R"(
            talk 4: doc 3, hero 1
            set 701=502
            set 10510=1
        )")) << picked;
    }
}

TEST(Scenario05Slot05, TheDoctorsGreetingHasAnAloneAndAGroupWording)
{
    std::map<int, std::string> greeting;
    for (int alone : {1, 0, 2}) {
        SceneRig rig;
        answers("takeIsAlone", {alone});
        rig.run(c1scene05_05);
        greeting[alone] = pageText(0);
    }
    EXPECT_NE(greeting[1], greeting[0]);
    EXPECT_EQ(greeting[2], greeting[0]);  // only 1 means alone
}

TEST(Scenario05Slot06, WhereToAskNext)
{
    struct Case {
        int alone;
        int picked;
        std::string branch;
    };
    std::vector<Case> cases = {{1, 0, "page hero 1\n"}};
    const std::map<int, std::string> own = {{23, "page 23 1"},
                                            {28, "page 28 1"},
                                            {24, "talk 2: 24 1, hero 1"},
                                            {26, "talk 3: 26 2, hero 1"},
                                            {27, "talk 4: 27 2, hero 2"},
                                            {29, "talk 5: 29 3, hero 2"},
                                            {30, "talk 3: 30 2, hero 1"},
                                            {31, "talk 2: 31 1, hero 1"}};
    cases.push_back({2, 30, kPickP + "talk 3: 30 2, hero 1\n"});  // only 1 answers "alone"
    for (int picked : kResults)
        cases.push_back({0, picked, kPickP + branch(picked, own, "")});
    for (const Case& k : cases) {
        SceneRig rig;
        answers("takeIsAlone", {k.alone});
        answers("takeChrRnd", {k.picked});
        EXPECT_TRUE(traced(rig.run(c1scene05_06), "playMidi 103 0\npage hero 1\n" + kAloneR + k.branch +
                                                      "set 701=504\nset 10593=1\n"))
            << k.alone << " " << k.picked;
    }
}

TEST(Scenario05Slot07, TheChurchPlaysOnePageForEveryPick)
{
    for (int picked : kResults) {
        SceneRig rig;
        answers("takeChrRnd", {picked});
        EXPECT_TRUE(traced(rig.run(c1scene05_07), "playMidi 106 0\ntalk 3: priest 2, hero 1\n" + kPickP +
                                                      onePage(picked, kP, "page hero 1\n") +
                                                      "talk 4: priest 3, hero 1\nset 10515=1\n"))
            << picked;
        EXPECT_EQ(rig.reg(REG_PROGRESS), 0);
    }
}

namespace {

struct Slot8 {
    std::string step4 = "page hero 1\n";
    std::string choice1, step8 = "page hero 1\n", step10, choice2, step16, step18 = "page hero 1\n", step19;
};

std::string slot8(const Slot8& s)
{
    return R"(
        playMidi 106 0
        drawBU 1 2 1 1
        page pw 1
    )" + kPickP + s.step4 + R"(
        talk 5: pw 2, hero 3
        drawBU 1 1 1 1
        talk 8: pw 5, hero 3
        choose 3
    )" + s.choice1 + R"(
        playMidi 2 0
        page pw 1
    )" + kPickQ + s.step8 + R"(
        talk 3: pw 2, hero 1
        drawBU 1 2 1 1
        talk 4: pw 2, hero 2
    )" + kAloneR + s.step10 + R"(
        drawBU 1 1 1 1
        talk 3: pw 2, hero 1
    )" + kAloneR + R"(
        page hero 1
        playMidi 10 0
        drawBU 1 2 1 1
        talk 4: pw 3, hero 1
        drawBU 1 1 1 1
        page pw 1
        choose 3
    )" + s.choice2 + R"(
        drawBU 1 3 1 1
        page pw 1
    )" + kAloneR + s.step16 + R"(
        playMidi 3 0
        drawBU 1 1 1 1
        talk 4: pw 1, 21 1, hero 2
    )" + s.step18 + s.step19 + kAloneR + R"(
        page 21 1
        talk 2: 21 2
        clearCG 1
        set 10508=1
        mapShow 78 0 1 1 0 0 0 2
    )";
}

} // namespace

TEST(Scenario05Slot08, WithoutAnswersThePriestWarriorStillJoinsTheTalk)
{
    SceneRig rig;
    Slot8 s;
    s.step10 = kPickP;
    s.step16 = "chrRnd 24 26 27 28 29 30 31\n";
    EXPECT_TRUE(traced(rig.run(c1scene05_08), slot8(s)));
}

TEST(Scenario05Slot08, TheTwoChoices)
{
    struct Case {
        int answer;
        std::string choice1, choice2;
    };
    const std::vector<Case> cases = {
        {1, "page hero 1\nstopMidi -1\npage pw 1\n", kAloneR + "talk 5: hero 4, pw 1\n"},
        {2, "talk 3: hero 2, pw 1\nstopMidi -1\npage pw 1\n",
         "talk 8: hero 5, pw 2, dog 1\ndrawBU 1 2 1 1\ntalk 4: pw 1, hero 3\n"},
        {3, "talk 8: hero 4, pw 4\nstopMidi -1\npage pw 1\n",
         "talk 3: hero 2, pw 1\ndrawBU 1 2 1 1\ntalk 13: pw 7, hero 6\ndrawBU 1 3 1 1\npage pw 1\n" + kAloneR +
             "page hero 1\npage pw 1\n"},
        {0, "", ""},  // no stopMidi: the music plays on until the next track
        {4, "", ""},
    };
    for (const Case& k : cases) {
        SceneRig rig;
        answers("takeMessSelectStart", {k.answer, k.answer});
        answers("takeIsAlone", {1, 1, 1, 1, 1, 1});
        Slot8 s;
        s.choice1 = k.choice1;
        s.choice2 = k.choice2;
        s.step10 = "page hero 1\n";
        s.step16 = "page hero 1\n";
        EXPECT_TRUE(traced(rig.run(c1scene05_08), slot8(s))) << k.answer;
    }
}

TEST(Scenario05Slot08, TheCompanionsRemarks)
{
    for (int picked : kResults) {
        SceneRig rig;
        answers("takeChrRnd", {picked, picked, picked, picked});
        Slot8 s;
        s.step4 = onePage(picked, kP, "page hero 1\n");
        s.step8 = onePage(picked, kQ, "page hero 1\n");
        s.step10 = kPickP + onePage(picked, kP, "");
        s.step16 = "chrRnd 24 26 27 28 29 30 31\n" +
                   branch(picked, {{24, "talk 2: 24 1, hero 1"}}, onePage(picked, {26, 27, 28, 29, 30, 31}, ""));
        EXPECT_TRUE(traced(rig.run(c1scene05_08), slot8(s))) << picked;
    }
}

TEST(Scenario05Slot08, TheIntroductions)
{
    struct Case {
        std::vector<std::pair<int, int>> registers;
        std::string step18, step19;
    };
    const std::vector<Case> cases = {
        {{{10030, 1}}, "talk 2: hero 1, 30 1\n", ""},
        {{{10030, 2}}, "talk 2: hero 1, 30 1\n", ""},  // any non-zero value: she is there
        {{{10030, -1}}, "talk 2: hero 1, 30 1\n", ""},
        {{{10023, 1}}, "page hero 1\n", "page 23 1\n"},
        {{{10027, 1}}, "page hero 1\n", "page 27 1\n"},
        {{{10026, 1}}, "page hero 1\n", "page 26 1\n"},
        {{{10028, 1}}, "page hero 1\n", "page 28 1\n"},
        {{{10031, 1}}, "page hero 1\n", "talk 2: hero 1, 31 1\n"},
        {{{10029, 1}}, "page hero 1\n", "talk 2: 29 1, hero 1\n"},
        {{{10024, 1}}, "page hero 1\n", "page 24 1\n"},
        {{{10023, 2}, {10024, -1}, {10031, 2}}, "page hero 1\n", ""},  // the introductions need exactly 1
        {{{10023, 1}, {10024, 1}, {10026, 1}, {10027, 1}, {10028, 1}, {10029, 1}, {10031, 1}, {10030, 1}},
         "talk 2: hero 1, 30 1\n",
         "page 23 1\npage 27 1\npage 26 1\npage 28 1\ntalk 2: hero 1, 31 1\ntalk 2: 29 1, hero 1\npage 24 1\n"},
    };
    for (const Case& k : cases) {
        SceneRig rig;
        for (const auto& [r, v] : k.registers)
            rig.reg(r) = v;
        Slot8 s;
        s.step10 = kPickP;
        s.step16 = "chrRnd 24 26 27 28 29 30 31\n";
        s.step18 = k.step18;
        s.step19 = k.step19;
        EXPECT_TRUE(traced(rig.run(c1scene05_08), slot8(s))) << k.registers.front().first;
    }
}

TEST(Scenario05Slot08, TheChoiceTextsKeepTheirWidths)
{
    SceneRig rig;
    rig.run(c1scene05_08);
    const std::vector<int> widths = {19, 18};
    std::size_t n = 0;
    for (const auto& call : RecordingResident::calls()) {
        if (call.name != "takeMessSelectStart")
            continue;
        ASSERT_LT(n, widths.size());
        EXPECT_EQ(call.intArgs.at(REG_CHOICE_COUNT), 3);
        for (int i = 1; i <= 3; ++i) {
            const std::string text = call.strArgs.at(21 + i);
            EXPECT_EQ(text.size(), static_cast<std::size_t>(2 * widths[n])) << "choice " << n + 1 << " text " << i;
            EXPECT_EQ(platform::cp932ToUtf8(text).size(), static_cast<std::size_t>(3 * widths[n]))
                << "choice " << n + 1 << " text " << i;
        }
        ++n;
    }
    EXPECT_EQ(n, widths.size());
}

TEST(Scenario05Slot10, TheNewsForCharacter25)
{
    struct Case {
        int flag10519;
        int flag10518;
        std::string expected;
    };
    const std::string firstTalk = R"(
        mapJump 38 261
        playMidi 3 0
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        clearCG 1
        set 701=508
        set 10509=1
    )";
    const std::vector<Case> cases = {
        {0, 0, firstTalk + "set 10511=1\nmapShow 78 0 3 2 0 0 0 2\n"},
        {0, 1, firstTalk + "mapShow 78 0 3 2 0 0 0 2\n"},  // slot 12 has run: 10511 stays
        {1, 0, R"(
            mapJump 38 261
            playMidi 3 0
            page hero 1
            drawBU 5 1 1 1
            talk 9: 25 4, hero 1, 21 4
            clearCG 1
            set 701=508
            set 10509=1
            set 10525=1
        )"},
        {2, 0, "mapJump 38 261\n"},
        {-1, 0, "mapJump 38 261\n"},
    };
    for (const Case& k : cases) {
        SceneRig rig;
        rig.reg(10519) = k.flag10519;
        rig.reg(10518) = k.flag10518;
        EXPECT_TRUE(traced(rig.run(c1scene05_10), k.expected)) << k.flag10519 << " " << k.flag10518;
    }
}

TEST(Scenario05Slot12, RecordsTheStepAndShowsTheMap)
{
    SceneRig rig;
    EXPECT_TRUE(traced(rig.run(c1scene05_12), "set 701=510\nset 10518=1\nmapShow 62 8 20 1 0 0 0 2\n"));
    // A later slot 10 then leaves 10511 alone.
    rig.run(c1scene05_10);
    EXPECT_EQ(rig.reg(10511), 0);
    EXPECT_EQ(rig.reg(10509), 1);
}
