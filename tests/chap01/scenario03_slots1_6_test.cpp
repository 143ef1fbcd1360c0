// Scenario 3, slots 1 to 6: the tavern master's word, the merchant's
// request in its three forms with every answer, and the arrival at the
// village with its reward and invitation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../frame/frame_test_support.h"
#include "scene_test_kit.h"
#include "scene_trace.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"

using chap01test::inOrder;
using chap01test::one;
using frametest::returns;
using vrtest::RecordingResident;
using vrtest::SceneRig;
using vrtest::traceMatches;

namespace {

// The merchant under his trade, before he gives his name.
const std::string T = "【　商人　】";
const std::string kCompanions = "21 23 25 26 27 28 29 30 31";
const std::string kAloneTest = "isAlone " + kCompanions + "\n";
const std::string kPick = "chrRnd " + kCompanions + "\n";

const std::string kAccept = "mapJump 411 1\n" + inOrder({"partyParameter", "merchant"}) +
                            "addParty 12\nset 10300=1\nstartScenario 300\nset 701=300\nsetDestination 11500\n";

// Answers of the resident for one run; 0 where not given.
struct Answers {
    int choice = 0;
    int alone = 0;
    int pick = 0;
};

void script(const Answers& a)
{
    RecordingResident::setDefault("takeMessSelectStart", returns(a.choice));
    RecordingResident::setDefault("takeIsAlone", returns(a.alone));
    RecordingResident::setDefault("takeChrRnd", returns(a.pick));
}

}  // namespace

TEST(Scenario03Slot1, TheTavernMasterTellsOfTheJobOnceInFull)
{
    SceneRig rig;
    EXPECT_TRUE(traceMatches(rig.run(c1scene03_01),
        "playMidi 108 -1\n" + inOrder({"tavernMaster", "tavernMaster", "tavernMaster"}) + "set 10302=1"));
    EXPECT_TRUE(traceMatches(rig.run(c1scene03_01), "playMidi 108 -1\n" + one("tavernMaster")));
}

TEST(Scenario03Slot2, EveryFormOfTheRequestAndEveryAnswer)
{
    const std::string introA = "playMidi 109 0\n" + inOrder({T, "hero", T, "hero", T, T}) + "set 10304=1\n";
    const std::string introB =
        "playMidi 109 0\n" + inOrder({"hero", "merchant", "hero", "merchant", "merchant"}) + "set 10304=1\n";
    const std::string choose2 = "choose 2\n";
    struct Case {
        const char* name;
        int heard, asked, heroFree;
        Answers answers;
        std::string trace;
    };
    const std::vector<Case> cases = {
        // The merchant speaks first (neither flag set).
        {"A, the hero busy", 0, 0, 0, {}, introA + inOrder({"hero", T})},
        {"A, accepted", 0, 0, -1, {1}, introA + choose2 + inOrder({"hero", T, T, "merchant"}) + kAccept},
        {"A, declined in company", 0, 0, -1, {2, 0, 27},
            introA + choose2 + one("hero") + kAloneTest + kPick + one("27") + inOrder({T, T}) + "addHurt 0 1\n"},
        {"A, declined, a pick without a word", 0, 0, -1, {2, 0, 24},
            introA + choose2 + one("hero") + kAloneTest + kPick + inOrder({T, T}) + "addHurt 0 1\n"},
        {"A, declined alone", 0, 0, -1, {2, 1, 21},
            introA + choose2 + one("hero") + kAloneTest + inOrder({T, T}) + "addHurt 0 1\n"},
        {"A, no answer", 0, 0, -1, {0}, introA + choose2},
        // The hero comes on the tavern master's word.
        {"B, the hero busy", 1, 0, 0, {}, introB + inOrder({"hero", "merchant"})},
        {"B, accepted", 1, 0, -1, {1}, introB + choose2 + inOrder({"hero", "merchant", "merchant"}) + kAccept},
        {"B, declined in company", 1, 0, -1, {2, 0, 31},
            introB + choose2 + one("hero") + kAloneTest + kPick + inOrder({"31", "merchant"}) + "addHurt 0 1\n"},
        {"B, declined alone", 1, 0, -1, {2, 5, 31},
            introB + choose2 + one("hero") + kAloneTest + one("merchant") + "addHurt 0 1\n"},
        {"B, no answer", 1, 0, -1, {3}, introB + choose2},
        // The request was made before: asked again, refused at no cost.
        {"C, the hero busy", 0, 1, 0, {}, "playMidi 109 0\n" + inOrder({"hero", T})},
        {"C, never asked", 2, 0, -1, {1}, "playMidi 109 0\n"},
        {"C, accepted in company", 1, 1, -1, {1, 0, 21},
            "playMidi 109 0\n" + one("merchant") + choose2 + inOrder({"hero", "merchant", "hero", "merchant"}) +
                kAloneTest + kPick + one("21") + kAccept},
        {"C, accepted alone", 0, 1, -1, {1, 1},
            "playMidi 109 0\n" + one("merchant") + choose2 + inOrder({"hero", "merchant", "hero", "merchant"}) +
                kAloneTest + kAccept},
        {"C, declined", 0, 1, -1, {2}, "playMidi 109 0\n" + one("merchant") + choose2 + inOrder({"hero", "merchant"})},
        {"C, no answer", 1, 1, -1, {-1}, "playMidi 109 0\n" + one("merchant") + choose2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SceneRig rig;
        rig.reg(10302) = k.heard;
        rig.reg(10304) = k.asked;
        rig.reg(702) = k.heroFree;
        script(k.answers);
        EXPECT_TRUE(traceMatches(rig.run(c1scene03_02), k.trace));
    }
}

TEST(Scenario03Slot2, TheHeroIsFoundBusyWhenTheRequestHasBeenPut)
{
    // The resident takes the hero on for another job while the merchant
    // talks: the answer follows what register 702 holds after the pages.
    SceneRig rig;
    for (int n = 0; n < 5; ++n)
        RecordingResident::script("takeEventHitret", returns(0));
    RecordingResident::script("takeEventHitret", frametest::writes({{702, 3}}));
    RecordingResident::setDefault("takeMessSelectStart", returns(1));
    EXPECT_TRUE(traceMatches(rig.run(c1scene03_02),
        "playMidi 109 0\n" + inOrder({T, "hero", T, "hero", T, T}) + "set 10304=1\n" + inOrder({"hero", T})));
}

TEST(Scenario03Slot5, TheRewardComesFirstAndEveryAnswerEndsAtTheMapShow)
{
    const std::string head = "mapJump 45 1\nplayMidi 102 0\n" + inOrder({"merchant", "merchant", "parameter"}) +
                             "set 10305=1\naddGold 300\n" + kAloneTest +
                             inOrder({"merchant", "hero", "merchant", "merchant"});
    const std::string tail = "mapJump 45 3\nset 701=302\nmapShow 69 6 20 1 0 0 0 2\n";
    const std::string stay = inOrder({"merchant", "hero", "merchant"}) + "set 10306=1\n";
    const std::string declined = "choose 2\n" + inOrder({"hero", "merchant"}) + kPick;
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> regs;
        Answers answers;
        std::string trace;
    };
    const std::vector<Case> cases = {
        {"no answer", {}, {0}, head + "choose 2\n" + tail},
        {"character 21 asks first", {{10021, 1}}, {0}, head + one("21") + "choose 2\n" + tail},
        {"staying", {}, {1}, head + "choose 2\n" + inOrder({"hero", "merchant"}) + "set 10306=1\n" + tail},
        {"21", {}, {2, 0, 21}, head + declined + inOrder({"21", "hero", "21"}) + stay + tail},
        {"23", {}, {2, 0, 23}, head + declined + inOrder({"23", "merchant", "merchant", "23"}) + stay + tail},
        {"25", {}, {2, 0, 25}, head + declined + one("25") + stay + tail},
        {"25 with flag 10506", {{10506, 1}}, {2, 0, 25},
            head + declined + inOrder({"25", "hero", "25", "hero"}) + stay + tail},
        {"26", {}, {2, 0, 26}, head + declined + inOrder({"26", "hero", "26", "hero"}) + stay + tail},
        {"27", {}, {2, 0, 27}, head + declined + one("27") + stay + tail},
        {"28", {}, {2, 0, 28}, head + declined + one("28") + stay + tail},
        {"29", {}, {2, 0, 29}, head + declined + one("29") + stay + tail},
        {"30", {}, {2, 0, 30}, head + declined + inOrder({"30", "merchant"}) + stay + tail},
        {"30 with 31 along", {{10031, 1}}, {2, 0, 30},
            head + declined + inOrder({"30", "merchant", "31", "merchant", "31"}) + stay + tail},
        {"31", {}, {2, 0, 31}, head + declined + inOrder({"31", "merchant", "31"}) + stay + tail},
        {"default", {}, {2, 0, 22}, head + declined + inOrder({"hero", "merchant", "merchant", "hero"}) + stay + tail},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SceneRig rig;
        for (const auto& [n, v] : k.regs)
            rig.reg(n) = v;
        script(k.answers);
        EXPECT_TRUE(traceMatches(rig.run(c1scene03_05), k.trace));
    }
}

TEST(Scenario03OneCommandScenes, DestinationAndMapShows)
{
    SceneRig rig;
    EXPECT_TRUE(traceMatches(rig.run(destinationScene11500), "setDestination 11500"));
    EXPECT_TRUE(traceMatches(rig.run(mapShowScene69_6_20_1_0), "mapShow 69 6 20 1 0 0 0 2"));
    EXPECT_TRUE(traceMatches(rig.run(mapShowScene70_6_22_1_0), "mapShow 70 6 22 1 0 0 0 2"));
    EXPECT_TRUE(traceMatches(rig.run(mapShowScene70_0_1_5_0), "mapShow 70 0 1 5 0 0 0 2"));
    EXPECT_TRUE(traceMatches(rig.run(mapShowScene115_0_4_0_0), "mapShow 115 0 4 0 0 0 0 2"));
    EXPECT_TRUE(traceMatches(rig.run(destinationScene10100), "setDestination 10100"));
}

TEST(Scenario03Slot2, EachCompanionHasItsWordOnTheRefusalAndTheLateAcceptance)
{
    const std::string introB =
        "playMidi 109 0\n" + inOrder({"hero", "merchant", "hero", "merchant", "merchant"}) + "set 10304=1\n";
    const std::string again =
        "playMidi 109 0\n" + one("merchant") + "choose 2\n" + inOrder({"hero", "merchant", "hero", "merchant"});
    for (int id : {21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 0, -1}) {
        SCOPED_TRACE(id);
        const std::string word = id == 22 || id == 24 || id < 21 ? "" : one(std::to_string(id));
        SceneRig rig;
        rig.reg(10302) = 1;
        script({2, 0, id});
        EXPECT_TRUE(traceMatches(rig.run(c1scene03_02),
            introB + "choose 2\n" + one("hero") + kAloneTest + kPick + word + one("merchant") + "addHurt 0 1\n"));
        script({1, 0, id});
        EXPECT_TRUE(traceMatches(rig.run(c1scene03_02), again + kAloneTest + kPick + word + kAccept));
    }
}
