// The scene kit's names for the shapes every chapter repeats: the register
// readings and party tests, the companion lists, the tavern master, picks
// told from tables or with another default speaker, alone-else-pick, pages
// worded by a reading, and the scenario's close. Scene-shaped cases run as
// the chapters' do (tables of cases, the alone tests answered 2 as well).
#include <gtest/gtest.h>

#include <vector>

#include "frame/kit.h"
#include "scene_cases.h"
#include "vr/VrScenario.h"

using vrkit::cast;
using vrtest::CaseForm;
using vrtest::SceneCase;
using vrtest::SceneRig;

namespace {

// The kit's names read with 22 among the no-branch ids.
const CaseForm kNamesForm{3, {22, 0, -1}};

std::vector<int> idsOf(const VrCharList& list) { return {list.begin(), list.end()}; }
std::vector<int> slotsOf(const VrCharList& list) { return {std::begin(list.ids), std::end(list.ids)}; }

} // namespace

// Every reading on both sides of its value: a 2 is no flag, but a mark.
TEST(SceneKitNames, TheRegisterReadingsAndPartyTests)
{
    struct Row {
        LONG value;
        bool flag, zero, notZero;
    };
    const Row rows[] = {
        {0, false, true, false},
        {1, true, false, true},
        {2, false, false, true},
        {-1, false, false, true},
    };
    SceneRig rig;
    VrScenario* c = rig.context();
    for (const Row& r : rows) {
        rig.reg(12606) = r.value;
        rig.reg(inPartyRegister(25)) = r.value;
        EXPECT_EQ(vrkit::flag(c, 12606), r.flag) << r.value;
        EXPECT_EQ(vrkit::flagZero(c, 12606), r.zero) << r.value;
        EXPECT_EQ(vrkit::flagNotZero(c, 12606), r.notZero) << r.value;
        EXPECT_EQ(vrkit::inParty(c, 25), r.flag) << r.value;
        EXPECT_EQ(vrkit::outOfParty(c, 25), r.zero) << r.value;
        EXPECT_EQ(vrkit::anyPartyMark(c, {21, 25}), r.notZero) << r.value;
    }
}

TEST(SceneKitNames, TheCompanionListsKeepOneOrderAndPadWithMinusOne)
{
    const std::vector<int> ten = {21, 23, 24, 25, 26, 27, 28, 29, 30, 31};
    EXPECT_EQ(slotsOf(vrkit::companions()), ten);
    EXPECT_EQ(idsOf(vrkit::companionsBut({})), ten);
    EXPECT_EQ(slotsOf(vrkit::companionsBut({29})), (std::vector<int>{21, 23, 24, 25, 26, 27, 28, 30, 31, -1}));
    EXPECT_EQ(slotsOf(vrkit::companionsBut({31, 30})), (std::vector<int>{21, 23, 24, 25, 26, 27, 28, 29, -1, -1}));
    // An id that is no companion leaves the ten as they are.
    EXPECT_EQ(idsOf(vrkit::companionsBut({22, 40})), ten);
    // A list iterates over its ids up to the first -1.
    EXPECT_EQ(idsOf(VrCharList{21, 23, -1, 25}), (std::vector<int>{21, 23}));
    EXPECT_TRUE(idsOf(VrCharList{-1}).empty());
}

TEST(SceneKitNames, TheTavernMasterIsTheCastsRole)
{
    EXPECT_STREQ(vrkit::tavernMaster(), cast(vrkit::Role::tavernMaster));
    EXPECT_STREQ(vrkit::castKey(vrkit::tavernMaster()), "tavernMaster");
}

namespace {

// A line for whoever answers, else character 28's page.
int lineOrOther(VrScenario* c)
{
    vrkit::pickLine(c, {21, 23}, "行こう。", {cast(28), {"わたしが行く。"}});
    return 0;
}

// A table of remarks with a line for every other companion, and the hero's
// page for any other answer.
int replyTable(VrScenario* c)
{
    vrkit::pickReply(c, {21, 23, 24, 31},
                     {.lines = {{21, "任せて！"},
                                {.id = 24, .text = "大丈夫でしょうか。", .then = {{vrkit::hero(), {"なんとかなるさ。"}}}},
                                {.id = 31, .then = {{cast(31), {"……。"}}, {cast(21), {"何か言ってよ。"}}}}},
                      .line = "ふん。",
                      .otherwise = {{vrkit::hero(), {"誰も答えない。"}}}});
    return 0;
}

// A table alone, with no default: an answer without a row shows nothing.
int rowsOnly(VrScenario* c)
{
    vrkit::pickReply(c, vrkit::companionsBut({24}), {.lines = {{23, "ふん。"}, {40, "誰？"}}});
    return 0;
}

} // namespace

TEST(SceneKitNames, PicksToldByAnotherDefaultOrByATable)
{
    const SceneCase lineCases[] = {
        {"a listed id says the line", "chrRnd 23", "", "chrRnd 21 23\npage 23 1"},
        {"an id not offered: character 28's page", "chrRnd 25", "", "chrRnd 21 23\npage 28 1"},
        {"no answer: character 28's page", "", "", "chrRnd 21 23\npage 28 1"},
    };
    vrtest::expectCases(lineOrOther, lineCases, kNamesForm);

    const SceneCase tableCases[] = {
        {"a row of one line", "chrRnd 21", "", "chrRnd 21 23 24 31\npage 21 1"},
        {"a row with an answer", "chrRnd 24", "", "chrRnd 21 23 24 31\npage 24 1\npage hero 1"},
        {"a row of pages only", "chrRnd 31", "", "chrRnd 21 23 24 31\npage 31 1\npage 21 1"},
        {"a listed id without a row says the line", "chrRnd 23", "", "chrRnd 21 23 24 31\npage 23 1"},
        {"an id not offered", "chrRnd 25", "", "chrRnd 21 23 24 31\npage hero 1"},
        {"no answer", "chrRnd noBranch", "", "chrRnd 21 23 24 31\npage hero 1"},
    };
    vrtest::expectCases(replyTable, tableCases, kNamesForm);

    const SceneCase rowCases[] = {
        {"the one row", "chrRnd 23", "", "chrRnd 21 23 25 26 27 28 29 30 31\npage 23 1"},
        {"a companion without a row", "chrRnd 25", "", "chrRnd 21 23 25 26 27 28 29 30 31"},
        {"a row whose speaker the cast lacks", "chrRnd 40", "", "chrRnd 21 23 25 26 27 28 29 30 31"},
    };
    vrtest::expectCases(rowsOnly, rowCases, kNamesForm);
}

namespace {

int aloneElsePickScene(VrScenario* c)
{
    vrkit::aloneElsePick(c, {.ids = vrkit::companions(),
                             .pickIds = vrkit::companionsBut({24}),
                             .alone = {{vrkit::hero(), {"一人か。"}}},
                             .replies = {.lines = {{21, "任せて！"}}, .line = "行きましょう。"}});
    return 0;
}

// The looser reading, one list for both, no page when alone.
int aloneAnyAnswerElsePick(VrScenario* c)
{
    vrkit::aloneElsePick(c, {.ids = {21, 23}, .replies = {.line = "行こう。"}, .test = vrkit::AloneTest::anyAnswer});
    return 0;
}

} // namespace

// expectCases answers every alone test 2 a second time as well: 2 is not
// alone for the answer compared with 1, and alone for any answer but 0.
TEST(SceneKitNames, AloneElsePick)
{
    const SceneCase cases[] = {
        {"alone: the alone pages, no pick", "isAlone 1", "", R"(
            isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
            page hero 1
        )"},
        {"with company: the pick over its own list, a row", "isAlone 0; chrRnd 21", "", R"(
            isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
            chrRnd 21 23 25 26 27 28 29 30 31
            page 21 1
        )"},
        {"with company: the line of a listed id", "isAlone 0; chrRnd 30", "", R"(
            isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
            chrRnd 21 23 25 26 27 28 29 30 31
            page 30 1
        )"},
        {"with company: nobody answers", "isAlone 0; chrRnd noBranch", "", R"(
            isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
            chrRnd 21 23 25 26 27 28 29 30 31
        )"},
    };
    vrtest::expectCases(aloneElsePickScene, cases, kNamesForm);

    const SceneCase anyAnswerCases[] = {
        {"any answer but 0 is alone: nothing said", "isAlone 1", "", "isAlone 21 23 (!= 0)"},
        {"0: the pick", "isAlone 0; chrRnd 23", "", "isAlone 21 23 (!= 0)\nchrRnd 21 23\npage 23 1"},
    };
    vrtest::expectCases(aloneAnyAnswerElsePick, anyAnswerCases, kNamesForm);
}

namespace {

// One page worded by a flag read as 1, one by a register read as not 0.
int wordedByFlags(VrScenario* c)
{
    vrkit::page(c, vrkit::hero(), {vrkit::wordedBy(c, vrkit::flag(c, 12606), "またか。", "初めてだ。")});
    vrkit::page(c, vrkit::tavernMaster(), {"さて。", vrkit::wordedBy(c, vrkit::flagNotZero(c, 12607), "また来たな。", "いらっしゃい。")});
    return 0;
}

// A talk run whose two pages are each worded, and a wording that no page
// says (a choice's text).
int wordedTalkAndChoice(VrScenario* c)
{
    const bool met = vrkit::inParty(c, 25);
    vrkit::talk(c, {{vrkit::hero(), {vrkit::wordedBy(c, met, "久しぶり。", "はじめまして。")}},
                    {cast(25), {vrkit::wordedBy(c, met, "元気だった？", "よろしく。")}}});
    vrkit::choose(c, {"話す", vrkit::wordedBy(c, vrkit::outOfParty(c, 23), "待つ", "呼ぶ")});
    return 0;
}

// A register written between the reading and its page: the write shows
// before the page, and the page still shows its wording.
int wordedAcrossAWrite(VrScenario* c)
{
    const char* line = vrkit::wordedBy(c, vrkit::flag(c, 12606), "またか。", "初めてだ。");
    vrkit::reg(c, 12608) = 1;
    vrkit::page(c, vrkit::hero(), {line});
    return 0;
}

} // namespace

TEST(SceneKitNames, AWordingByAReadingShowsWhichItTookAndItsText)
{
    const SceneCase cases[] = {
        {"both set", "", "12606=1 12607=1", R"(
            page hero 1 (if) "またか。"
            page tavernMaster 2 (if) "さて。" "また来たな。"
        )"},
        {"a 2: no flag, but not 0", "", "12606=2 12607=2", R"(
            page hero 1 (else) "初めてだ。"
            page tavernMaster 2 (if) "さて。" "また来たな。"
        )"},
        {"both 0", "", "", R"(
            page hero 1 (else) "初めてだ。"
            page tavernMaster 2 (else) "さて。" "いらっしゃい。"
        )"},
    };
    vrtest::expectCases(wordedByFlags, cases, kNamesForm);

    const int party25 = inPartyRegister(25);
    const int party23 = inPartyRegister(23);
    const std::string in = std::to_string(party25) + "=1";
    const std::string away = std::to_string(party25) + "=2 " + std::to_string(party23) + "=2";
    const SceneCase talkCases[] = {
        {"she is in the party", "messSelectStart 1", in.c_str(), R"(
            page hero 1 (if) "久しぶり。"
            page 25 1 (if) "元気だった？"
            wording if "待つ"
            choose 2 [4 4]
        )"},
        {"both away for a while", "", away.c_str(), R"(
            page hero 1 (else) "はじめまして。"
            page 25 1 (else) "よろしく。"
            wording else "呼ぶ"
            choose 2 [4 4]
        )"},
    };
    vrtest::expectCases(wordedTalkAndChoice, talkCases, kNamesForm);

    const SceneCase acrossAWrite[] = {
        {"a register written before the page", "", "12606=1", R"(
            set 12608=1
            page hero 1 (if) "またか。"
        )"},
    };
    vrtest::expectCases(wordedAcrossAWrite, acrossAWrite, kNamesForm);
}

// The trace tells the wordings apart by their texts: swapping a page's two
// texts shows.
TEST(SceneKitNames, SwappedWordingsFailTheirCase)
{
    const SceneCase swapped = {"texts swapped", "", "12606=1 12607=1", R"(
        page hero 1 (if) "初めてだ。"
        page tavernMaster 2 (if) "さて。" "また来たな。"
    )"};
    EXPECT_FALSE(vrtest::caseMatches(wordedByFlags, swapped, kNamesForm));
}

namespace {

int closeWithFlag(VrScenario* c)
{
    vrkit::closeScenario(c, {.flag = 10901, .code = 900, .progress = 999});
    return 0;
}

int closeWithoutFlag(VrScenario* c)
{
    vrkit::closeScenario(c, {.code = 6200, .progress = 7299});
    mapJump(c, 38, 1, 0);
    return 0;
}

} // namespace

TEST(SceneKitNames, TheScenarioCloseInItsOrder)
{
    const SceneCase withFlag[] = {{"flag, destination, end, progress", "", "", R"(
        set 10901=1
        clearDestination
        endScenario 900
        set 701=999
    )"}};
    vrtest::expectCases(closeWithFlag, withFlag, kNamesForm);
    const SceneCase withoutFlag[] = {{"no flag", "", "", R"(
        clearDestination
        endScenario 6200
        set 701=7299
        mapJump 38 1
    )"}};
    vrtest::expectCases(closeWithoutFlag, withoutFlag, kNamesForm);
}
