// The scene kit: pages, talk runs, picks, alone tests, choices, the battle
// frame, the one-command scenes and the cast - and one sample scene traced
// end to end against its expected trace, with both sweeps.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "frame/chapter_frame.h"
#include "frame/kit.h"
#include "frame_test_support.h"
#include "platform/text.h"
#include "scene_trace.h"
#include "vr/VrScenario.h"

using vrkit::cast;
using vrkit::Role;
using vrtest::RecordingResident;
using vrtest::SceneRig;
using vrtest::traceMatches;

namespace {

// Each macro defines a one-command scene whose function name is built from its arguments, as
// OneCommandScenes calls them: mapJumpScene062_23 traces as "mapJump 62 23".
VR_DESTINATION_SCENE(21600)
VR_MAP_JUMP_SCENE(062, 23)
VR_MAP_SHOW_SCENE(78, 0, 1, 10, 0)
VR_MAP_SHOW_AT_SCENE(81, 0, 0, 65, 58, 0, 0)

int followUp(VrScenario* c) { return c->callResident("followUp", 0, 0, 0, 0); }

// A sample scene in the form the chapters write theirs: abort guard, music,
// a talk run, a companion line with a default, a choice with three
// branches, an affection change per present companion, a flag, a battle.
int sampleScene(VrScenario* c)
{
    // Checked before the first command, so an aborted scene issues none of the calls below.
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 9, 0);
    // Each entry becomes one named page, traced as "page hero 1", "page 25 2", "page hero 1": the
    // second entry's two lines share one page.
    vrkit::talk(c, {{cast(Role::hero), {"ここが噂の洞窟か。"}},
                    {cast(25), {"暗いわね。", "足元に気をつけて。"}},
                    {cast(Role::hero), {"行こう。"}}});
    // pick offers 21, 23 and 25 through chrRnd and returns the id that answers. In TracedEndToEnd
    // the scripted 23 takes the second arm. An answer of 0 matches no case, so the hero speaks, as
    // BranchesOfThePickAndTheChoice shows.
    switch (vrkit::pick(c, {21, 23, 25})) {
    case 21: vrkit::page(c, cast(21), {"任せて！"}); break;
    case 23: vrkit::page(c, cast(23), {"ふん。"}); break;
    default: vrkit::page(c, cast(Role::hero), {"……誰も答えない。"}); break;
    }
    // choose returns takeMessSelectStart's answer. The three wordings are padded to one length,
    // which the trace shows as [8 8 8].
    const int choice = vrkit::choose(c, {"進む", "引き返す", "休む"});
    // The second wording ends the scene before any affection, flag or battle.
    // BranchesOfThePickAndTheChoice scripts 2 and its trace stops at "choose".
    if (choice == 2)
        return 0;
    // present holds when takeIsAlone answers 0. In TracedEndToEnd the answers are 0 then 1, so
    // only 21 gains affection and 25 is asked but skipped.
    for (int id : {21, 25})
        if (vrkit::present(c, id))
            addLove(c, id, 1);
    *c->intRegister(12800) = 1;
    // The frame closes the event view, fights battle 41, jumps to map 62 place 23 (traced as
    // "s062so001 23"), shows the after-battle view, reopens the event view and then calls
    // followUp.
    vrkit::battleFrame(c, {.number = 41, .jump = vrkit::MapPlace{62, 23}, .followUp = followUp});
    return 0;
}

} // namespace

// Five lines are given and the trace shows four: the page drops the fifth. The 4 passed to run
// lets the trace accept four-line pages, which the next test shows it otherwise rejects.
TEST(SceneKit, APageIsNameLinesAndTheClick)
{
    SceneRig rig;
    const auto trace = rig.run([](VrScenario* c) {
        vrkit::page(c, cast(24), {"一", "二", "三", "四", "五"});
        return 0;
    }, 4);
    EXPECT_TRUE(traceMatches(trace, "page 24 4"));
    const auto calls = RecordingResident::calls();
    // The first call is the name command, and string register 3 carries the cast label.
    EXPECT_EQ(calls[0].strArgs.at(3), cast(24));
    // The second call is the first line, carried in string register 4.
    EXPECT_EQ(calls[1].strArgs.at(4), "一");
}

TEST(SceneKit, TheTraceChecksThePagesForm)
{
    SceneRig rig;
    auto trace = rig.run([](VrScenario* c) {
        vrkit::page(c, cast(24), {"一", "二", "三", "四"});
        return 0;
    });
    EXPECT_FALSE(traceMatches(trace, "page 24 4"));  // four lines outside chapter 3
    trace = rig.run([](VrScenario* c) {
        vrkit::page(c, "名無し", {"一"});
        return 0;
    });
    EXPECT_FALSE(traceMatches(trace, "page 名無し 1"));  // label not framed
    trace = rig.run([](VrScenario* c) {
        vrkit::page(c, cast(24), {"\x82"});
        return 0;
    });
    EXPECT_FALSE(traceMatches(trace, "page 24 1"));  // a cut double-byte character
}

// Shorter wordings take full-width spaces until they match the longest. "a" takes one space to
// match "bbb", so a full-width space counts as two single-byte letters. The wordings go into
// string registers from 22, and the count goes into REG_CHOICE_COUNT.
TEST(SceneKit, ChoicesArePaddedToOneLengthWithFullWidthSpaces)
{
    SceneRig rig;
    RecordingResident::setDefault("takeMessSelectStart", frametest::returns(2));
    EXPECT_EQ(vrkit::choose(rig.context(), {"はい", "いいえ", "わからない"}), 2);
    EXPECT_EQ(rig.reg(REG_CHOICE_COUNT), 3);
    EXPECT_EQ(rig.text(22), "はい　　　");
    EXPECT_EQ(rig.text(23), "いいえ　　");
    EXPECT_EQ(rig.text(24), "わからない");
    // The default answer of 2 still applies, so chooseCounted also returns the export's answer.
    EXPECT_EQ(vrkit::chooseCounted(rig.context(), {"a", "bbb"}), 2);
    EXPECT_EQ(rig.reg(REG_CHOICE_COUNT), 2);
    EXPECT_EQ(rig.text(22), "a　");
    EXPECT_EQ(rig.text(23), "bbb");
}

// companionLine pages only for an id that has a table entry and a cast label, and it returns
// whether it spoke. Only 23 leaves a trace, and -1 matches nothing.
TEST(SceneKit, ACompanionLineComesFromItsTableOrNotAtAll)
{
    SceneRig rig;
    std::vector<bool> said;
    EXPECT_TRUE(traceMatches(rig.run([&](VrScenario* c) {
        for (int id : {23, 25, 40, -1})
            said.push_back(vrkit::companionLine(c, id, {{21, "任せて！"}, {23, "ふん。"}, {40, "誰？"}}));
        return 0;
    }), "page 23 1"));
    // 25 has no line; 40 has one but no label in the cast.
    EXPECT_EQ(said, (std::vector<bool>{true, false, false, false}));
}

// Each script line feeds one answer to the next takeIsAlone call, so every check scripts its own
// answer. alone needs exactly 1. aloneAnyAnswer takes any nonzero answer, even 2 or -1. present
// needs 0.
TEST(SceneKit, AloneAndPresent)
{
    SceneRig rig;
    for (int answer : {1, 0, 2, -1}) {
        RecordingResident::script("takeIsAlone", frametest::returns(answer));
        EXPECT_EQ(vrkit::alone(rig.context(), {21, 23}), answer == 1) << answer;
        RecordingResident::script("takeIsAlone", frametest::returns(answer));
        EXPECT_EQ(vrkit::aloneAnyAnswer(rig.context(), {21, 23}), answer != 0) << answer;
    }
    for (int answer : {0, 1, 2}) {
        RecordingResident::script("takeIsAlone", frametest::returns(answer));
        EXPECT_EQ(vrkit::present(rig.context(), 21), answer == 0) << answer;
    }
}

// The first pick answers 23, which is listed, so 23 speaks. The second answers 22, which is not
// listed, so the hero says the default "h". The third answers 0 with no default, so no page
// follows.
TEST(SceneKit, PickArmsAndWordings)
{
    EXPECT_TRUE(vrkit::listed({21, 23}, 23));
    EXPECT_FALSE(vrkit::listed({21, 23}, 22));
    EXPECT_FALSE(vrkit::listed({21, 23}, -1));  // the padding is no id
    SceneRig rig;
    RecordingResident::script("takeChrRnd", frametest::returns(23));
    RecordingResident::script("takeChrRnd", frametest::returns(22));
    RecordingResident::script("takeChrRnd", frametest::returns(0));
    RecordingResident::script("takeIsAlone", frametest::returns(1));
    RecordingResident::script("takeIsAlone", frametest::returns(2));
    // worded returns the first wording when takeIsAlone answers 1 and the second for the scripted
    // 2.
    const char* wordings[2] = {};
    EXPECT_TRUE(traceMatches(rig.run([&](VrScenario* c) {
        vrkit::pickLine(c, {21, 23}, "a", "h");  // 23 speaks
        vrkit::pickLine(c, {21, 23}, "a", "h");  // 22 not offered: the hero
        vrkit::pickLine(c, {21, 23}, "a", nullptr);  // no default page
        wordings[0] = vrkit::worded(c, {21}, "alone", "group");
        wordings[1] = vrkit::worded(c, {21}, "alone", "group");
        return 0;
    }),
                             R"(
        chrRnd 21 23
        page 23 1
        chrRnd 21 23
        page hero 1
        chrRnd 21 23
        isAlone 21 (== 1)
        wording alone "alone"
        isAlone 21 (== 1)
        wording group "group"
    )"));
    EXPECT_STREQ(wordings[0], "alone");
    EXPECT_STREQ(wordings[1], "group");
}

// takeBattle writes 3 into REG_ABORT, so the frame stops right after the battle. No jump,
// after-battle view or reopening follows, and the result is false.
TEST(SceneKit, TheBattleFrameStopsOnAbort)
{
    SceneRig rig;
    RecordingResident::script("takeBattle", frametest::writes({{REG_ABORT, 3}}));
    EXPECT_TRUE(traceMatches(rig.run([](VrScenario* c) {
        return vrkit::battleFrame(c, {.number = 7, .jump = vrkit::MapPlace{62, 23}, .followUp = followUp}) ? 1 : 0;
    }), R"(
        closeEventView
        battle 7
    )"));
    // The rig is reused, so the abort must be cleared before the second run.
    rig.reg(REG_ABORT) = 0;
    EXPECT_TRUE(traceMatches(rig.run([](VrScenario* c) {
        // With no jump or followUp given, the frame ends after reopening the event view and
        // returns true.
        return vrkit::battleFrame(c, {.number = 8}) ? 1 : 0;
    }), R"(
        closeEventView
        battle 8
        viewBattleAfter
        openEventView
        return 1
    )"));
}

TEST(SceneKit, OneCommandScenes)
{
    SceneRig rig;
    // Two open views is the state these scenes are traced in. The mapShow traces end with 2, which
    // matches the 233 value the wrappers test expects from mapShow.
    rig.reg(REG_OPEN_VIEWS) = 2;
    EXPECT_TRUE(traceMatches(rig.run(destinationScene21600), "setDestination 21600"));
    EXPECT_TRUE(traceMatches(rig.run(mapJumpScene062_23), "mapJump 62 23"));
    EXPECT_TRUE(traceMatches(rig.run(mapShowScene78_0_1_10_0), "mapShow 78 0 1 10 0 0 0 2"));
    EXPECT_TRUE(traceMatches(rig.run(mapShowAtScene81_0_0_65_58_0_0), "mapShow 81 0 0 -1 0 65 58 0"));
    // Each one-command scene also goes through the abort sweep under its name.
    EXPECT_TRUE(vrtest::abortSweep({{"destinationScene21600", destinationScene21600},
                                    {"mapJumpScene062_23", mapJumpScene062_23},
                                    {"mapShowScene78_0_1_10_0", mapShowScene78_0_1_10_0},
                                    {"mapShowAtScene81_0_0_65_58_0_0", mapShowAtScene81_0_0_65_58_0_0}}));
}

TEST(SceneKit, TheCastIsFramedCodePage932AndFindsItsKeys)
{
    auto check = [](const char* label, const char* key) {
        ASSERT_NE(label, nullptr);
        const std::string s = label;
        EXPECT_EQ(s.rfind("【　", 0), 0u) << key;
        EXPECT_EQ(s.substr(s.size() - std::strlen("　】")), "　】") << key;
        EXPECT_EQ(platform::cp932ToUtf8(s).find("\xEF\xBF\xBD"), std::string::npos) << key;
        EXPECT_STREQ(vrkit::castKey(label), key);
    };
    // Numbered ids 21 to 38 have labels, and their keys are the ids written in decimal.
    for (int id = 21; id <= 38; ++id)
        check(cast(id), std::to_string(id).c_str());
    // Every role's label finds its own role's key: the table keeps the
    // enum's order.
    for (int r = 0; r < static_cast<int>(Role::count); ++r) {
        const char* key = vrkit::castKey(cast(static_cast<Role>(r)));
        ASSERT_NE(key, nullptr) << r;
        check(cast(static_cast<Role>(r)), key);
    }
    check(cast(Role::hero), "hero");
    check(cast(Role::catGirl), "catGirl");
    // Ids just outside 21 to 38 have no label.
    EXPECT_EQ(cast(20), nullptr);
    EXPECT_EQ(cast(39), nullptr);
    // A well-framed label that is not in the cast has no key.
    EXPECT_EQ(vrkit::castKey("【　誰か　】"), nullptr);
}

TEST(SampleScene, TracedEndToEnd)
{
    // Two open views are the state the frame closes and reopens around the battle. The scripted
    // answers are: chrRnd 23, the first choice, takeIsAlone 0 for 21 and then 1 for 25.
    SceneRig rig;
    rig.reg(REG_OPEN_VIEWS) = 2;
    RecordingResident::script("takeChrRnd", frametest::returns(23));
    RecordingResident::script("takeMessSelectStart", frametest::returns(1));
    RecordingResident::script("takeIsAlone", frametest::returns(0));
    RecordingResident::script("takeIsAlone", frametest::returns(1));
    EXPECT_TRUE(traceMatches(rig.run(sampleScene), R"(
        playMidi 9 0
        page hero 1
        page 25 2
        page hero 1
        chrRnd 21 23 25
        page 23 1
        choose 3 [8 8 8]
        isAlone 21 (== 0)
        addLove 21 1
        isAlone 25 (== 0)
        set 12800=1
        closeEventView
        battle 41
        s062so001 23
        viewBattleAfter
        openEventView
        followUp
    )"));
}

TEST(SampleScene, BranchesOfThePickAndTheChoice)
{
    SceneRig rig;
    // No companion answers (0): the hero speaks; the second choice ends the scene.
    RecordingResident::script("takeMessSelectStart", frametest::returns(2));
    EXPECT_TRUE(traceMatches(rig.run(sampleScene), R"(
        playMidi 9 0
        page hero 1
        page 25 2
        page hero 1
        chrRnd 21 23 25
        page hero 1
        choose 3 [8 8 8]
    )"));
}

TEST(SampleScene, Sweeps)
{
    // Both scenes are run through the abort sweep and through the sweep without a resident.
    const std::vector<vrtest::NamedScene> scenes = {{"sampleScene", sampleScene}, {"emptyScene", emptyScene}};
    EXPECT_TRUE(vrtest::abortSweep(scenes));
    EXPECT_TRUE(vrtest::noResidentSweep(scenes));
}
