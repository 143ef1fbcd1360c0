// The scene kit's registers, speakers and the shapes chapters 2 to 4 add:
// pages in pieces or with a command inside, picks whose answers stand for
// ids, unpadded, width-padded and built menus, sending members away and
// back, and the battle frame's scene state.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "frame/kit.h"
#include "frame_test_support.h"
#include "platform/text.h"
#include "scene_trace.h"
#include "vr/VrScenario.h"

using vrkit::cast;
using vrtest::RecordingResident;
using vrtest::SceneRig;
using vrtest::traceMatches;

namespace {

// The recorded calls as "name" or "name value" for the argument register
// (5) or the message line (string register 4) they carry.
std::vector<std::string> callsWith(const char* what)
{
    // One string per recorded call, in the order the resident saw them; the tests compare these
    // lists whole, so order and count both matter.
    std::vector<std::string> out;
    for (const auto& call : RecordingResident::calls()) {
        // rfind from position 0 can only match at the start, so this is a prefix test: entries
        // whose name begins with "rig:" are dropped and only resident calls remain.
        if (call.name.rfind("rig:", 0) == 0)
            continue;
        std::string line = call.name;
        // Only takeCharaTalkMess gets its text in "message" mode; at() throws std::out_of_range if
        // that call carried no string register 4.
        if (std::string(what) == "message" && call.name == "takeCharaTalkMess")
            line += " " + call.strArgs.at(4);
        // count() is checked first so at() cannot throw here; any other value of what, or a call
        // without int register 5, gives the bare name.
        if (std::string(what) == "arg" && call.intArgs.count(5))
            line += " " + std::to_string(call.intArgs.at(5));
        out.push_back(line);
    }
    return out;
}

} // namespace

TEST(SceneKitRegisters, AFlagIsSetOnlyWhenItHoldsOne)
{
    SceneRig rig;
    VrScenario* c = rig.context();
    // Each value goes in through vrkit::reg and comes back through rig.reg, so both name the same
    // register; 2 and -1 show that a flag means exactly 1, not any non-zero value.
    for (LONG value : {0, 1, 2, -1}) {
        vrkit::reg(c, 10500) = value;
        rig.reg(inPartyRegister(27)) = value;
        EXPECT_EQ(rig.reg(10500), value);  // reg writes the register itself
        EXPECT_EQ(vrkit::flag(c, 10500), value == 1) << value;
        EXPECT_EQ(vrkit::inParty(c, 27), value == 1) << value;
    }
}

// "All these in-party registers are 0" is not "none is 1": a 2 (away from
// the party for a while) counts as a mark.
TEST(SceneKitRegisters, AnyPartyMarkCountsEveryValueButZero)
{
    SceneRig rig;
    VrScenario* c = rig.context();
    // A fresh rig holds 0 in these registers, so no mark yet.
    EXPECT_FALSE(vrkit::anyPartyMark(c, {21, 23, 31}));
    for (LONG value : {1, 2, -1}) {
        rig.reg(inPartyRegister(31)) = value;
        EXPECT_TRUE(vrkit::anyPartyMark(c, {21, 23, 31})) << value;
        // The list without 31 stays false, so the mark comes from 31's register alone.
        EXPECT_FALSE(vrkit::anyPartyMark(c, {21, 23})) << value;
    }
}

// The table's order decides, not the registers' numbers: the first row whose
// flag holds 1; a 2 is no flag; another member, or a function of the row,
// can name the flag.
TEST(SceneKitRegisters, TheFirstFlaggedRowInTheTablesOrder)
{
    // Both members hold register numbers; firstFlagged answers with a pointer into rows, or
    // nullptr when no row is flagged.
    struct Row {
        int flag;
        int other;
    };
    // The rows are out of numeric order on purpose: with all three flags set the answer is
    // rows[0], whose register 10603 is the highest, so the table's order decides.
    constexpr Row rows[] = {{10603, 10701}, {10601, 10703}, {10602, 10702}};
    const struct {
        const char* what;
        std::vector<std::pair<int, LONG>> set;
        const Row* first;
        const Row* byOther;
    } cases[] = {
        {"none", {}, nullptr, nullptr},
        {"one", {{10602, 1}}, &rows[2], nullptr},
        {"the earlier row wins", {{10602, 1}, {10601, 1}}, &rows[1], nullptr},
        {"the first row wins", {{10601, 1}, {10603, 1}, {10602, 1}}, &rows[0], nullptr},
        {"a 2 is no flag", {{10603, 2}, {10602, 1}}, &rows[2], nullptr},
        {"by the other member", {{10603, 1}, {10702, 1}, {10701, 2}}, &rows[0], &rows[2]},
    };
    // In "by the other member", reading other gives 10701=2 (no flag), 10703=0, 10702=1, so
    // rows[2], while reading flag gives rows[0] through 10603=1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new rig per case, so registers set by an earlier case cannot leak into this one.
        SceneRig rig;
        for (const auto& [n, value] : c.set)
            rig.reg(n) = value;
        // With no selector the result follows each row's flag member, as every case's first
        // pointer shows.
        EXPECT_EQ(vrkit::firstFlagged(rig.context(), rows), c.first);
        EXPECT_EQ(vrkit::firstFlagged(rig.context(), rows, &Row::other), c.byOther);
        // The span-and-lambda form must agree with the pointer-to-member form above.
        EXPECT_EQ(vrkit::firstFlagged(rig.context(), std::span<const Row>(rows),
                                      [](const Row& row) { return row.other; }),
                  c.byOther);
    }
}

TEST(SceneKitRegisters, TheFirstInThePartyOfAnOrderedListSpeaksElseTheHero)
{
    struct Case {
        std::vector<int> inParty;
        const char* speaker;
    };
    const Case cases[] = {
        {{}, vrkit::hero()},
        {{21}, cast(21)},
        {{21, 23}, cast(23)},          // 23 comes before 21 in the list
        {{31, 21, 27}, cast(27)},
        {{24, 25}, vrkit::hero()},     // not in the list
    };
    for (const Case& k : cases) {
        SceneRig rig;
        for (int id : k.inParty)
            rig.reg(inPartyRegister(id)) = 1;
        // The list's order decides, not the order of the ids set in the rig: with 31, 21 and 27 in
        // the party, 27 speaks because it comes first in {27, 23, 31, 21}.
        EXPECT_STREQ(vrkit::firstInPartyOrHero(rig.context(), {27, 23, 31, 21}), k.speaker);
    }
    SceneRig rig;
    rig.reg(inPartyRegister(27)) = 2;  // only 1 counts
    // The only listed id holds 2, which is not 1, so the hero speaks.
    EXPECT_STREQ(vrkit::firstInPartyOrHero(rig.context(), {27}), vrkit::hero());
}

TEST(SceneKitCast, ANameIsTheLabelWithoutItsFrame)
{
    // Every id from 21 to 38 must have a name; 20 and 39 below mark the ends of the range.
    for (int id = 21; id <= 38; ++id) {
        const char* name = vrkit::castName(id);
        ASSERT_NE(name, nullptr) << id;
        EXPECT_EQ(std::string("【　") + name + "　】", cast(id)) << id;
        // EF BF BD is the UTF-8 form of U+FFFD, the replacement character, so its absence means
        // every byte of the name converted from cp932.
        EXPECT_EQ(platform::cp932ToUtf8(name).find("\xEF\xBF\xBD"), std::string::npos) << id;
    }
    EXPECT_STREQ(vrkit::castName(25), "ノエラ");
    EXPECT_EQ(vrkit::castName(20), nullptr);
    EXPECT_EQ(vrkit::castName(39), nullptr);
}

TEST(SceneKitCast, ARegisteredChapterTableIsFoundAfterTheSharedCast)
{
    // static constexpr so the table outlives both registrations that point at it.
    static constexpr vrkit::CastMember kChapter[] = {{"ghost", "【　幽霊　】"}, {"hero2", "【　アルト　】"}};
    // Before any registration the chapter's label is not found.
    EXPECT_EQ(vrkit::castKey("【　幽霊　】"), nullptr);
    {
        const vrkit::CastRegistration registered{kChapter};
        {
            // This second registration of the same table ends at the closing brace below; the next
            // check shows that its end does not take the table out while the outer one still
            // stands.
            const vrkit::CastRegistration again{kChapter};  // once is enough
        }
        EXPECT_STREQ(vrkit::castKey("【　幽霊　】"), "ghost") << "the second registration left it in";
        // The hero's label still answers with the shared cast's key while the chapter table is in.
        EXPECT_STREQ(vrkit::castKey(vrkit::hero()), "hero");  // the shared cast comes first
        EXPECT_EQ(vrkit::castKey("【　誰か　】"), nullptr);
    }
    // Once the last registration goes, the chapter's labels are unknown again.
    EXPECT_EQ(vrkit::castKey("【　幽霊　】"), nullptr) << "a registration takes its table out when it goes";
}

TEST(SceneKitPages, APageInPiecesHasAContinueBetweenPieces)
{
    SceneRig rig;
    rig.run([](VrScenario* c) {
        vrkit::pageInPieces(c, cast(26), {{"一", "二", "三"}, {"四", "五", "六"}, {"七"}});
        vrkit::pageInPieces(c, cast(25), {{"a", "b", "c", "d", "e"}});
        return 0;
    });
    // One name per page; pieces are parted by takeEventHitContinue, and the last piece ends with
    // takeEventHitret, so a single piece of five lines has no continue.
    EXPECT_EQ(callsWith("message"),
              (std::vector<std::string>{"takeCharaTalkName", "takeCharaTalkMess 一", "takeCharaTalkMess 二",
                                        "takeCharaTalkMess 三", "takeEventHitContinue", "takeCharaTalkMess 四",
                                        "takeCharaTalkMess 五", "takeCharaTalkMess 六", "takeEventHitContinue",
                                        "takeCharaTalkMess 七", "takeEventHitret", "takeCharaTalkName",
                                        "takeCharaTalkMess a", "takeCharaTalkMess b", "takeCharaTalkMess c",
                                        "takeCharaTalkMess d", "takeCharaTalkMess e", "takeEventHitret"}));
}

// Speakers take turns until each has had its count; a bank starts over
// when used up, and an empty one still gives a page.
TEST(SceneKitPages, ABankedRunTakesTurnsAndReusesEachBank)
{
    SceneRig rig;
    rig.run([](VrScenario* c) {
        // Turn by turn: 26 a1, hero h1, 25 "……"; then 26 a2, 25 "……" (the hero has had its one
        // page); then 26 a1 again, its bank started over. An empty bank gives "……".
        vrkit::bankedRun(c, {{cast(26), 3, {"a1", "a2"}}, {vrkit::hero(), 1, {"h1"}}, {cast(25), 2, {}}});
        return 0;
    });
    std::vector<std::string> lines;
    for (const std::string& call : callsWith("message"))
        if (call.rfind("takeCharaTalkMess ", 0) == 0)
            lines.push_back(call.substr(18));
    EXPECT_EQ(lines, (std::vector<std::string>{"a1", "h1", "……", "a2", "……", "a1"}));
    int names = 0;
    for (const std::string& call : callsWith("message"))
        names += call == "takeCharaTalkName";
    // Six pages in all (3 + 1 + 2), one name each.
    EXPECT_EQ(names, 6);
}

TEST(SceneKitPages, APageWithACommandBeforeItsClickOrItsLines)
{
    SceneRig rig;
    rig.run([](VrScenario* c) {
        vrkit::pageWith(c, cast(28), {"一", "二"}, [c] { playMidi(c, 12, 0); });
        vrkit::pageWith(c, vrkit::hero(), {"三"}, [c] { stopMidi(c, 7); }, vrkit::CommandAt::beforeLines);
        return 0;
    });
    // By default the command runs after the lines and before the click; CommandAt::beforeLines
    // puts it between the name and the first line.
    EXPECT_EQ(callsWith("message"),
              (std::vector<std::string>{"takeCharaTalkName", "takeCharaTalkMess 一", "takeCharaTalkMess 二",
                                        "takePlayMidi", "takeEventHitret", "takeCharaTalkName", "takeStopMidi",
                                        "takeCharaTalkMess 三", "takeEventHitret"}));
}

TEST(SceneKitPages, APageCutOffHasNoClickAndTheNextCommandFollows)
{
    SceneRig rig;
    rig.run([](VrScenario* c) {
        vrkit::pageCutOff(c, cast(28), {"一", "二"});
        playMidi(c, 15, 0);
        vrkit::page(c, vrkit::hero(), {"三"});
        return 0;
    });
    // pageCutOff ends without takeEventHitret, so the next command follows the lines directly.
    EXPECT_EQ(callsWith("message"),
              (std::vector<std::string>{"takeCharaTalkName", "takeCharaTalkMess 一", "takeCharaTalkMess 二",
                                        "takePlayMidi", "takeCharaTalkName", "takeCharaTalkMess 三",
                                        "takeEventHitret"}));
}

TEST(SceneKitPicks, ShiftedPicksOfferShiftedIdsAndAnswerWithCharacterIds)
{
    struct Case {
        vrkit::PickBy by;
        int answer;
        int picked;
    };
    // chrRnd2 offers each id plus 20 and chrRnd3 each id plus 40; an answer maps back only if it
    // is one of the offered ids, so 42, a bare 21, 0 and -1 give 0, and 41 gives 0 under chrRnd3.
    const Case cases[] = {
        {vrkit::PickBy::chrRnd2, 41, 21}, {vrkit::PickBy::chrRnd2, 51, 31}, {vrkit::PickBy::chrRnd2, 42, 0},
        {vrkit::PickBy::chrRnd2, 21, 0},  {vrkit::PickBy::chrRnd2, 0, 0},   {vrkit::PickBy::chrRnd2, -1, 0},
        {vrkit::PickBy::chrRnd3, 61, 21}, {vrkit::PickBy::chrRnd3, 71, 31}, {vrkit::PickBy::chrRnd3, 62, 0},
        {vrkit::PickBy::chrRnd3, 41, 0},
    };
    for (const Case& k : cases) {
        SceneRig rig;
        // Only the export the chosen form calls is scripted with the answer.
        const char* exportName = k.by == vrkit::PickBy::chrRnd2 ? "takeChrRnd2" : "takeChrRnd3";
        RecordingResident::script(exportName, frametest::returns(k.answer));
        // -99 is never a result pickCharacter gives in these cases, so it stays only if the lambda
        // never ran.
        int picked = -99;
        const auto trace = rig.run([&](VrScenario* c) {
            picked = vrkit::pickCharacter(c, k.by, {21, 23, 31});
            return 0;
        });
        EXPECT_EQ(picked, k.picked) << k.answer;
        // The trace shows the shifted ids that were offered, not the character ids.
        EXPECT_TRUE(traceMatches(trace, k.by == vrkit::PickBy::chrRnd2 ? "chrRnd2 41 43 51" : "chrRnd3 61 63 71"));
    }
}

TEST(SceneKitPicks, ACompanionRemarkWithADefaultPage)
{
    SceneRig rig;
    const auto trace = rig.run([](VrScenario* c) {
        for (int id : {23, 25, 0})
            vrkit::companionLine(c, id, {{21, "一"}, {23, "二"}}, {cast(vrkit::Role::tavernMaster), {"三", "四"}});
        return 0;
    });
    EXPECT_TRUE(traceMatches(trace, R"(
        page 23 1
        page tavernMaster 2
        page tavernMaster 2
    )"));
}

TEST(SceneKitChoices, UnpaddedAndWidthPaddedMenus)
{
    SceneRig rig;
    // setDefault answers every takeMessSelectStart in this test with 3, so both menus below return
    // 3.
    RecordingResident::setDefault("takeMessSelectStart", frametest::returns(3));
    EXPECT_EQ(vrkit::chooseAsGiven(rig.context(), {"はい", "いいえ", "x"}), 3);
    // The entries go to string registers from 22 upward, and their count to REG_CHOICE_COUNT.
    EXPECT_EQ(rig.reg(REG_CHOICE_COUNT), 3);
    EXPECT_EQ(rig.text(22), "はい");
    EXPECT_EQ(rig.text(23), "いいえ");
    EXPECT_EQ(rig.text(24), "x");
    // Padded to five full-width characters: ten bytes; a longer text stays.
    EXPECT_EQ(vrkit::chooseWidth(rig.context(), 5, {"はい", "a", "あいうえおか"}), 3);
    EXPECT_EQ(rig.text(22), "はい　　　");
    // "a" is one byte, nine short of ten; four full-width spaces of two bytes each fill eight, so
    // the entry ends at nine bytes.
    EXPECT_EQ(rig.text(23), "a　　　　");  // nine bytes: an odd shortfall stays one short
    EXPECT_EQ(rig.text(24), "あいうえおか");
    // The argument register is 0 after the width-padded menu.
    EXPECT_EQ(rig.reg(REG_CMD_ARG), 0);
}

TEST(SceneKitChoices, AMenuBuiltAtRunTimeAndItsChosenText)
{
    SceneRig rig;
    VrScenario* c = rig.context();
    // Register 25 lies past the three entries built below; it must keep its text, so only as many
    // registers as entries are written.
    c->strRegister(25)->create(VrString::kDefaultBlockSize, "前の項目");  // past the count: kept
    // The 9 placed here is seen as 0 in int register 5 of the recorded menu call.
    rig.reg(REG_CMD_ARG) = 9;
    RecordingResident::script("takeMessSelectStart", frametest::returns(2));
    const std::vector<const char*> names = {vrkit::castName(24), vrkit::castName(28), vrkit::castName(37)};
    EXPECT_EQ(vrkit::chooseBuilt(c, names), 2);
    EXPECT_EQ(rig.reg(REG_CHOICE_COUNT), 3);
    const auto calls = RecordingResident::calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().name, "takeMessSelectStart");
    EXPECT_EQ(calls.back().intArgs.at(5), 0);
    EXPECT_EQ(calls.back().strArgs.at(22), vrkit::castName(24));
    EXPECT_EQ(calls.back().strArgs.at(24), vrkit::castName(37));
    EXPECT_EQ(rig.text(25), "前の項目");
    // chosenText gives the entry for the answer: answer 2 is the second name, as string register
    // SREG_CHOICE_BASE + 2 holds.
    EXPECT_STREQ(vrkit::chosenText(c, 2), vrkit::castName(28));
    EXPECT_EQ(c->strRegister(SREG_CHOICE_BASE + 2)->equals(vrkit::castName(28)), 1);

    RecordingResident::script("takeMessSelectStart", frametest::returns(0));
    // An empty list still calls the menu, with a count of 0, and returns its answer.
    EXPECT_EQ(vrkit::chooseBuilt(c, std::vector<const char*>{}), 0);  // no entries
    EXPECT_EQ(rig.reg(REG_CHOICE_COUNT), 0);
}

TEST(SceneKitParty, SendingAwayInEitherOrderWithKeptSkippedAndCompanionMembers)
{
    struct Case {
        vrkit::AwayOrder order;
        const char* trace;
    };
    const Case cases[] = {
        {vrkit::AwayOrder::markFirst, R"(
            page 21 1
            set 10041=1
            set 10042=1
            removeParty 1
            removeParty 2
            page 27 1
            set 10047=1
            removeParty 7
        )"},
        {vrkit::AwayOrder::partyFirst, R"(
            page 21 1
            removeParty 1
            set 10041=1
            removeParty 2
            set 10042=1
            page 27 1
            removeParty 7
            set 10047=1
        )"},
    };
    for (const Case& k : cases) {
        SceneRig rig;
        rig.reg(inPartyRegister(21)) = 1;
        rig.reg(inPartyRegister(23)) = 2;  // skipped: only 1 is in the party
        rig.reg(inPartyRegister(25)) = 1;  // kept
        rig.reg(inPartyRegister(27)) = 1;
        int sent = 0;
        const auto trace = rig.run([&](VrScenario* c) {
            // A group is judged by its first id's in-party register: 21 holds 1 and takes 22 with
            // it; 23 holds 2 and is skipped; 25 is kept by the kept test; 27 goes. sent counts the
            // two groups sent. before runs once per group, ahead of its marks and removals.
            sent = vrkit::sendAway(c, {{21, 22}, {23}, {25}, {27}},
                                   {.order = k.order,
                                    .kept = [](VrScenario*, int id) { return id == 25; },
                                    .before = [](VrScenario* c, int id) { vrkit::page(c, cast(id), {"またね。"}); }});
            return 0;
        });
        EXPECT_TRUE(traceMatches(trace, k.trace));
        EXPECT_EQ(sent, 2);
        // Skipped and kept members get no away mark.
        EXPECT_EQ(rig.reg(awayFromPartyRegister(23)), 0);
        EXPECT_EQ(rig.reg(awayFromPartyRegister(25)), 0);
    }
}

TEST(SceneKitParty, BringingBackInEitherOrderTakesOnlyMarksThatHoldOne)
{
    struct Case {
        vrkit::AwayOrder order;
        const char* trace;
    };
    const Case cases[] = {
        {vrkit::AwayOrder::markFirst, R"(
            set 10041=0
            set 10042=0
            addParty 1
            addParty 2
            set 10051=0
            addParty 11
        )"},
        {vrkit::AwayOrder::partyFirst, R"(
            addParty 1
            set 10041=0
            addParty 2
            set 10042=0
            addParty 11
            set 10051=0
        )"},
    };
    for (const Case& k : cases) {
        SceneRig rig;
        rig.reg(awayFromPartyRegister(21)) = 1;
        rig.reg(awayFromPartyRegister(22)) = 1;
        rig.reg(awayFromPartyRegister(23)) = 2;  // not 1: stays as it is
        rig.reg(awayFromPartyRegister(31)) = 1;
        int back = 0;
        const auto trace = rig.run([&](VrScenario* c) {
            // Only marks that hold 1 are taken: 21's group and 31 come back, 23's 2 stays and 26
            // has no mark; back counts those two groups. markFirst clears a group's marks before
            // adding its members, partyFirst does both member by member.
            back = vrkit::bringBack(c, {{21, 22}, {23}, {26}, {31}}, k.order);
            return 0;
        });
        EXPECT_TRUE(traceMatches(trace, k.trace));
        EXPECT_EQ(back, 2);
        EXPECT_EQ(rig.reg(awayFromPartyRegister(23)), 2);
    }
}

TEST(SceneKitBattle, TheSceneStateAroundTheBattle)
{
    SceneRig rig;
    rig.reg(REG_OPEN_VIEWS) = 2;
    rig.reg(REG_SCENARIO_STATE) = 5;
    EXPECT_TRUE(traceMatches(rig.run([](VrScenario* c) {
        // zeroFirst writes 0 before the view closes, -1 through the battle and 0 after it, then
        // afterWin runs and 1 is written before the jump to MapPlace{44, 23}, which shows as
        // s044so001 23.
        return vrkit::battleFrame(c, {.number = 1033,
                                      .jump = vrkit::MapPlace{44, 23},
                                      .state = vrkit::SceneState::zeroFirst,
                                      .afterWin = [](VrScenario* c) { playMidi(c, 8, 0); }})
                   ? 1
                   : 0;
    }), R"(
        set 262=0
        closeEventView
        set 262=-1
        battle 1033
        set 262=0
        playMidi 8 0
        set 262=1
        s044so001 23
        viewBattleAfter
        openEventView
        return 1
    )"));

    // A lost battle: the state ends at 0, nothing after the battle.
    rig.reg(REG_SCENARIO_STATE) = 5;
    // A battle that leaves REG_ABORT at 2 is lost: the frame writes its 0 after the battle and
    // stops, with no afterWin, jump or view reopened.
    RecordingResident::script("takeBattle", frametest::writes({{REG_ABORT, 2}}));
    bool won = true;
    EXPECT_TRUE(traceMatches(rig.run([&](VrScenario* c) {
        // aroundBattle writes nothing before the view closes, unlike zeroFirst.
        won = vrkit::battleFrame(c, {.number = 1034, .state = vrkit::SceneState::aroundBattle});
        return 0;
    }), R"(
        closeEventView
        set 262=-1
        battle 1034
        set 262=0
    )"));
    EXPECT_FALSE(won);
    EXPECT_EQ(rig.reg(REG_SCENARIO_STATE), 0);

    // 0 again after the win, where the others write 1: the music's answer
    // changed the state, and the frame puts 0 back before the jump.
    rig.reg(REG_ABORT) = 0;
    // The same rig is reused, so the state and REG_ABORT are reset before each run.
    rig.reg(REG_SCENARIO_STATE) = 5;
    // The music's answer writes 7 to the state; zeroAfterWin then writes 0 where the other states
    // write 1.
    RecordingResident::script("takePlayMidi", frametest::writes({{REG_SCENARIO_STATE, 7}}));
    EXPECT_TRUE(traceMatches(rig.run([](VrScenario* c) {
        return vrkit::battleFrame(c, {.number = 1039,
                                      .jump = vrkit::MapPlace{41, 65},
                                      .state = vrkit::SceneState::zeroAfterWin,
                                      .afterWin = [](VrScenario* c) { playMidi(c, 9, 0); }})
                   ? 1
                   : 0;
    }), R"(
        closeEventView
        set 262=-1
        battle 1039
        set 262=0
        playMidi 9 0
        set 262=0
        s041so001 65
        viewBattleAfter
        openEventView
        return 1
    )"));
}

namespace {
// record captures nothing, so readings gather in this namespace-scope vector, cleared at the start
// of the test.
std::vector<vrkit::Reading> readings;
void record(VrScenario*, vrkit::Reading r, const char*) { readings.push_back(r); }
} // namespace

TEST(SceneKitAlone, EveryAloneTestTellsHowItReadAndWordingsWhichTheyTook)
{
    using R = vrkit::Reading;
    SceneRig rig;
    VrScenario* c = rig.context();
    // Eighteen answers in queue: six 1s, six 2s, six 0s, one for each of the six alone tests every
    // round below asks.
    for (int answer : {1, 2, 0})
        for (int i = 0; i < 6; ++i)
            RecordingResident::script("takeIsAlone", frametest::returns(answer));
    readings.clear();
    vrkit::observeReadings(record);
    std::vector<std::string> texts;
    for (int k = 0; k < 3; ++k) {
        vrkit::alone(c, {21});
        vrkit::aloneAnyAnswer(c, {21});
        vrkit::present(c, 21);
        texts.push_back(vrkit::worded(c, {21}, "a", "g"));
        texts.push_back(vrkit::worded(c, {21}, "a", "g", vrkit::AloneTest::anyAnswer));
        texts.push_back(vrkit::aloneWording(c, {21}) ? "a" : "g");
    }
    // The observer is taken off so that later tests are not recorded into readings.
    vrkit::observeReadings(nullptr);
    // Answers 1, 2 and 0: only 1 is alone; any answer but 0 is alone for the looser reading.
    EXPECT_EQ(texts, (std::vector<std::string>{"a", "a", "a", "g", "a", "g", "g", "g", "g"}));
    const std::vector<R> each = {R::alone, R::anyAnswer, R::present};
    std::vector<R> expected;
    // Each round gives its three plain readings, then each wording's test followed by which
    // wording it took; answer 2 takes the group wording under the strict reading and the alone
    // wording under the looser one.
    for (const auto& [one, any] : {std::pair{R::aloneWording, R::aloneWording}, std::pair{R::groupWording, R::aloneWording},
                                   std::pair{R::groupWording, R::groupWording}}) {
        expected.insert(expected.end(), each.begin(), each.end());
        expected.insert(expected.end(), {R::alone, one, R::anyAnswer, any, R::alone, one});
    }
    EXPECT_EQ(readings, expected);
}
