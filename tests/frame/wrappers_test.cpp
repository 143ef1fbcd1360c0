// Every command wrapper: the registers it writes, the export it calls, the
// result it hands back - and 0 with the registers written when the export
// is missing.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "frame/commands.h"
#include "frame_test_support.h"
#include "scene_trace.h"
#include "vr/VrScenario.h"

using vrtest::RecordingResident;
using vrtest::SceneRig;

namespace {

// One table row per wrapper. ints and texts hold the registers the wrapper must have written by
// the time of the export call. returnsResult is false for wrappers whose result is not the
// export's.
struct WrapperCase {
    const char* wrapper;
    std::function<int(VrScenario*)> call;
    const char* exportName;
    std::vector<std::pair<int, int>> ints = {};       // registers and their values at the call
    std::vector<std::pair<int, std::string>> texts = {};  // string registers
    bool returnsResult = true;
};

// Gives the lambdas of the two text wrappers an int to return, since their own calls return none.
int none(int) { return 0; }

const std::vector<WrapperCase>& cases()
{
    // List wrappers such as chrRnd, isAlone and chrRnd2 put ids into registers 10 to 19 and pad
    // the rest with -1. testMapShow expects 99 in register 9, so it must leave that register
    // unwritten. mapShowAt and testMapShowAt write -1 into register 8.
    static const std::vector<WrapperCase> table = {
        {"startScenario", [](VrScenario* c) { return startScenario(c, 2800); }, "takeStartScenario", {{5, 2800}}},
        {"charaTalkName", [](VrScenario* c) { charaTalkName(c, "【　a　】"); return none(0); }, "takeCharaTalkName", {}, {{3, "【　a　】"}}, false},
        {"charaTalkMess", [](VrScenario* c) { charaTalkMess(c, "line"); return none(0); }, "takeCharaTalkMess", {}, {{4, "line"}}, false},
        {"eventHitret", [](VrScenario* c) { return eventHitret(c); }, "takeEventHitret", {}},
        {"messSelectStart", [](VrScenario* c) { return messSelectStart(c); }, "takeMessSelectStart", {{5, 0}}},
        {"addParty", [](VrScenario* c) { return addParty(c, 16); }, "takeAddParty", {{5, 16}}},
        {"removeParty", [](VrScenario* c) { return removeParty(c, 3); }, "takeRemoveParty", {{5, 3}}},
        {"subItem", [](VrScenario* c) { return subItem(c, 104, 1); }, "takeSubItem", {{5, 104}, {6, 1}}},
        {"getLove", [](VrScenario* c) { return getLove(c, 24); }, "takeGetLove", {{5, 24}}},
        {"recoveryAll", [](VrScenario* c) { return recoveryAll(c); }, "takeRecoveryAll", {}},
        {"chrRnd", [](VrScenario* c) { return chrRnd(c, {21, 23, 25}); }, "takeChrRnd",
         {{10, 21}, {11, 23}, {12, 25}, {13, -1}, {14, -1}, {15, -1}, {16, -1}, {17, -1}, {18, -1}, {19, -1}}},
        {"isAlone", [](VrScenario* c) { return isAlone(c, {21, 22, 23, 24, 25, 26, 27, 28, 29, 30}); }, "takeIsAlone",
         {{10, 21}, {11, 22}, {12, 23}, {13, 24}, {14, 25}, {15, 26}, {16, 27}, {17, 28}, {18, 29}, {19, 30}}},
        {"mapShow", [](VrScenario* c) { return mapShow(c, 1, 2, 3, 4, 5); }, "takeMapShow",
         {{5, 1}, {6, 2}, {7, 3}, {8, 4}, {9, 5}, {231, 0}, {232, 0}, {233, 2}}},
        {"evtSet", [](VrScenario* c) { return evtSet(c, 7, 8); }, "takeEvtSet", {{5, 7}, {6, 8}}},
        {"drawBU", [](VrScenario* c) { return drawBU(c, 1, 2, 3, 4); }, "takeDrawBU", {{5, 1}, {6, 2}, {7, 3}, {8, 4}}},
        {"drawED", [](VrScenario* c) { return drawED(c, 4, 3, 2, 1); }, "takeDrawED", {{5, 4}, {6, 3}, {7, 2}, {8, 1}}},
        {"drawEV", [](VrScenario* c) { return drawEV(c, 9, 8, 7); }, "takeDrawEV", {{5, 9}, {6, 8}, {7, 7}}},
        {"clearCG", [](VrScenario* c) { return clearCG(c, 2); }, "takeClearCG", {{5, 2}}},
        {"battle", [](VrScenario* c) { return battle(c, 41); }, "takeBattle", {{5, 41}}},
        {"playMidi", [](VrScenario* c) { return playMidi(c, -2, 0); }, "takePlayMidi", {{5, -2}, {6, 0}}},
        {"stopMidi", [](VrScenario* c) { return stopMidi(c, -1); }, "takeStopMidi", {{5, -1}}},
        {"playSE", [](VrScenario* c) { return playSE(c, 12, 1); }, "takePlaySE", {{5, 12}, {6, 1}}},
        {"setDestination", [](VrScenario* c) { return setDestination(c, 21600); }, "takeSetDestination", {{5, 21600}}},
        {"clearDestination", [](VrScenario* c) { return clearDestination(c); }, "takeClearDestination", {}},
        {"testMapShowAt", [](VrScenario* c) { return testMapShowAt(c, 62, 8, 20, 79, 44, 3); }, "takeTestMapShow",
         {{5, 62}, {6, 8}, {7, 20}, {8, -1}, {231, 79}, {232, 44}, {233, 3}}},
        {"eyeCatchOpen", [](VrScenario* c) { return eyeCatchOpen(c, "title"); }, "takeEyeCatchOpen", {}, {{11, "title"}}},
        {"eyeCatchClose", [](VrScenario* c) { return eyeCatchClose(c); }, "takeEyeCatchClose", {}},
        {"openEventView", [](VrScenario* c) { return openEventView(c); }, "takeOpenEventView", {}},
        {"closeEventView", [](VrScenario* c) { return closeEventView(c); }, "takeCloseEventView", {}},
        {"eyeCatch", [](VrScenario* c) { return eyeCatch(c, 0); }, "takeEyeCatch", {{5, 0}}},
        {"endScenario", [](VrScenario* c) { return endScenario(c, 1400); }, "takeEndScenario", {{5, 1400}}},
        {"addLove", [](VrScenario* c) { return addLove(c, 25, 3); }, "takeAddLove", {{5, 25}, {6, 3}}},
        {"addHurt", [](VrScenario* c) { return addHurt(c, 21, 5); }, "takeAddHurt", {{5, 21}, {6, 5}}},
        {"addGold", [](VrScenario* c) { return addGold(c, 300); }, "takeAddGold", {{5, 300}}},
        {"addItem", [](VrScenario* c) { return addItem(c, 101, 1); }, "takeAddItem", {{5, 101}, {6, 1}}},
        {"subLove", [](VrScenario* c) { return subLove(c, 37, 1); }, "takeSubLove", {{5, 37}, {6, 1}}},
        {"subHurt", [](VrScenario* c) { return subHurt(c, 0, 2); }, "takeSubHurt", {{5, 0}, {6, 2}}},
        {"subGold", [](VrScenario* c) { return subGold(c, 5000); }, "takeSubGold", {{5, 5000}}},
        {"setLove", [](VrScenario* c) { return setLove(c, 25, 25); }, "takeSetLove", {{5, 25}, {6, 25}}},
        {"setGold", [](VrScenario* c) { return setGold(c, 0); }, "takeSetGold", {{5, 0}}},
        {"getGold", [](VrScenario* c) { return getGold(c); }, "takeGetGold", {}},
        {"getEpty", [](VrScenario* c) { return getEpty(c); }, "takeGetEpty", {}},
        {"cmdItem", [](VrScenario* c) { return cmdItem(c, 3, 1); }, "takeCmdItem", {{5, 3}, {6, 1}}},
        {"mapShowAt", [](VrScenario* c) { return mapShowAt(c, 76, 6, 2, 64, 67, 3, 1); }, "takeMapShow",
         {{5, 76}, {6, 6}, {7, 2}, {8, -1}, {9, 1}, {231, 64}, {232, 67}, {233, 3}}},
        {"testMapShow", [](VrScenario* c) { return testMapShow(c, 157, 1, 0, 1); }, "takeTestMapShow",
         {{5, 157}, {6, 1}, {7, 0}, {8, 1}, {9, 99}, {231, 0}, {232, 0}, {233, 2}}},
        {"eventHitContinue", [](VrScenario* c) { return eventHitContinue(c); }, "takeEventHitContinue", {}},
        {"isMagic", [](VrScenario* c) { return isMagic(c, 24, 6); }, "takeIsMagic", {{5, 24}, {6, 6}}},
        {"getBry", [](VrScenario* c) { return getBry(c, 37); }, "takeGetBry", {{5, 37}}},
        {"chrRnd3", [](VrScenario* c) { return chrRnd3(c, {61, 63, 64}); }, "takeChrRnd3",
         {{10, 61}, {11, 63}, {12, 64}, {13, -1}, {19, -1}}},
        {"stay", [](VrScenario* c) { return stay(c, 6); }, "takeStay", {{5, 6}}},
        {"setMp", [](VrScenario* c) { return setMp(c, 11, 0); }, "takeSetMp", {{5, 11}, {6, 0}}},
        {"isCharacter", [](VrScenario* c) { return isCharacter(c, 4); }, "takeIsCharacter", {{5, 4}}},
        {"topLove", [](VrScenario* c) { return topLove(c); }, "takeTopLove", {}},
        {"numberOfGirl", [](VrScenario* c) { return numberOfGirl(c); }, "takeNumberOfGirl", {}},
        {"numberOfMember", [](VrScenario* c) { return numberOfMember(c); }, "takeNumberOfMember", {}},
        {"chrRnd2", [](VrScenario* c) { return chrRnd2(c, {41, 43, 45, 46, 47, 48, 49, 50, 51}); }, "takeChrRnd2",
         {{10, 41}, {11, 43}, {12, 45}, {18, 51}, {19, -1}}},
    };
    return table;
}

// Registers 5-19 and 231-233 start at 99, so that a value the wrapper
// should not write shows.
void fillArgumentRegisters(SceneRig& rig)
{
    // 99 is a value none of the wrappers here writes into these registers, so a stray or skipped
    // write shows up.
    for (int n = 5; n <= 19; ++n)
        rig.reg(n) = 99;
    for (int n = 231; n <= 233; ++n)
        rig.reg(n) = 99;
}

} // namespace

// Each wrapper gets a fresh rig whose export answers 7. The wrapper must make exactly that one
// call, pass zero in the four direct arguments, have its registers set by the time of the call
// and, unless marked otherwise, return the 7.
TEST(CommandWrappers, WriteTheirRegistersCallTheirExportAndPassTheResultThrough)
{
    for (const WrapperCase& w : cases()) {
        SCOPED_TRACE(w.wrapper);
        SceneRig rig;
        fillArgumentRegisters(rig);
        RecordingResident::setDefault(w.exportName, frametest::returns(7));
        const int result = w.call(rig.context());
        const auto calls = RecordingResident::calls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].name, w.exportName);
        // OR-ing the four arguments is zero only if every one of them is zero.
        EXPECT_EQ(calls[0].a | calls[0].b | calls[0].c | calls[0].d, 0);
        for (const auto& [n, value] : w.ints)
            EXPECT_EQ(calls[0].intArgs.at(n), value) << "register " << n;
        for (const auto& [n, text] : w.texts)
            EXPECT_EQ(calls[0].strArgs.at(n), text) << "string register " << n;
        if (w.returnsResult) {
            EXPECT_EQ(result, 7);
        }
    }
}

TEST(CommandWrappers, AMissingExportYieldsZeroWithTheRegistersWritten)
{
    for (const WrapperCase& w : cases()) {
        SCOPED_TRACE(w.wrapper);
        // Built with false, the rig has no export to call, so every wrapper must return 0 and
        // still leave its registers written.
        SceneRig rig(false);
        fillArgumentRegisters(rig);
        EXPECT_EQ(w.call(rig.context()), 0);
        for (const auto& [n, value] : w.ints)
            EXPECT_EQ(rig.reg(n), value) << "register " << n;
        for (const auto& [n, text] : w.texts)
            EXPECT_EQ(rig.text(n), text);
    }
}

TEST(CommandWrappers, CommandsWithoutArgumentsLeaveTheArgumentRegisters)
{
    SceneRig rig;
    // These three take no arguments, so registers 5 to 19 must keep the 99 fill.
    fillArgumentRegisters(rig);
    topLove(rig.context());
    numberOfGirl(rig.context());
    numberOfMember(rig.context());
    for (int n = 5; n <= 19; ++n)
        EXPECT_EQ(rig.reg(n), 99) << n;
}

TEST(CommandWrappers, ChoicesFillTheirRegistersInOrder)
{
    SceneRig rig;
    VrScenario* c = rig.context();
    // addChoice2 writes the choice for slot 2 into string register 23 and sets the count to 1.
    clearChoices(c);
    addChoice2(c, "b");
    EXPECT_EQ(rig.reg(REG_CHOICE_COUNT), 1);
    EXPECT_EQ(rig.text(23), "b");

    // The counted form after clearChoices fills 22, 23, 24 like the numbered ones.
    clearChoices(c);
    // After clearChoices the counted form appends from string register 22 and raises the count by
    // one each time.
    addChoice(c, "x");
    addChoice(c, "y");
    addChoice(c, "z");
    EXPECT_EQ(rig.reg(REG_CHOICE_COUNT), 3);
    EXPECT_EQ(rig.text(22), "x");
    EXPECT_EQ(rig.text(23), "y");
    EXPECT_EQ(rig.text(24), "z");

    // Without clearChoices the count goes on.
    clearChoices(c);
    addChoice(c, "p");
    addChoice(c, "q");
    addChoice(c, "r");
    EXPECT_EQ(rig.reg(REG_CHOICE_COUNT), 3);
    // A fourth choice goes into register 25 and the count becomes 4. None of the choice calls
    // reaches the resident.
    addChoice(c, "s");
    EXPECT_EQ(rig.reg(REG_CHOICE_COUNT), 4);
    EXPECT_EQ(rig.text(25), "s");
    EXPECT_TRUE(RecordingResident::calls().empty());
}

TEST(CommandWrappers, ViewWrappersCloseAndReopenByRegister47ReadOnce)
{
    // openViews is the REG_OPEN_VIEWS value, and order lists the exports in the order they must be
    // called.
    struct Case {
        int openViews;
        std::vector<std::string> order;
    };
    // 1 closes and reopens the talk view, 2 the event view, and 3 both, with the event view closed
    // first and reopened last. 0 and 4 touch no view. The result is that of the last reopening, or
    // the command's own 5 when none happens.
    const std::vector<Case> table = {
        {0, {"takeCharMove"}},
        {4, {"takeCharMove"}},
        {1, {"takeCloseTalkView", "takeCharMove", "takeOpenTalkView"}},
        {2, {"takeCloseEventView", "takeCharMove", "takeOpenEventView"}},
        {3, {"takeCloseEventView", "takeCloseTalkView", "takeCharMove", "takeOpenTalkView", "takeOpenEventView"}},
    };
    for (const Case& k : table) {
        SCOPED_TRACE(k.openViews);
        SceneRig rig;
        rig.reg(REG_OPEN_VIEWS) = k.openViews;
        rig.reg(REG_MAP_JUMP_ENABLED) = 0;  // not looked at
        // The command in between changes register 47: the reopening keeps to the value read first.
        RecordingResident::setDefault("takeCharMove", frametest::writes({{REG_OPEN_VIEWS, 0}}, 5));
        RecordingResident::setDefault("takeOpenEventView", frametest::returns(8));
        RecordingResident::setDefault("takeOpenTalkView", frametest::returns(9));
        const int result = charMoveInView(rig.context(), 0, 0, 12, 3);
        EXPECT_EQ(frametest::names(), k.order);
        EXPECT_EQ(result, k.openViews == 1 ? 9 : k.openViews == 2 || k.openViews == 3 ? 8 : 5);
    }
}

// With REG_OPEN_VIEWS at 3, each command sits in the same close-both and reopen-both frame. Calls
// 2 and 7 are the commands themselves, with their arguments in registers 5 onward.
TEST(CommandWrappers, DeleteCharAndBackWardUseTheSameViewFrame)
{
    SceneRig rig;
    rig.reg(REG_OPEN_VIEWS) = 3;
    deleteCharInView(rig.context(), 41, 2);
    backWardInView(rig.context(), 0, -1, -1);
    const std::vector<std::string> expected = {
        "takeCloseEventView", "takeCloseTalkView", "takeDeleteChar", "takeOpenTalkView", "takeOpenEventView",
        "takeCloseEventView", "takeCloseTalkView", "takeBackWard",   "takeOpenTalkView", "takeOpenEventView"};
    EXPECT_EQ(frametest::names(), expected);
    const auto calls = RecordingResident::calls();
    EXPECT_EQ(calls[2].intArgs.at(5), 41);
    EXPECT_EQ(calls[2].intArgs.at(6), 2);
    EXPECT_EQ(calls[7].intArgs.at(5), 0);
    EXPECT_EQ(calls[7].intArgs.at(6), -1);
    EXPECT_EQ(calls[7].intArgs.at(7), -1);
}
