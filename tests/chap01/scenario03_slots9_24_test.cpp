// Scenario 3, slots 9 to 24: the alarm and the companions left behind, the
// gate guard, the path and its spots, the hut, persuading character 24 with
// every answer and what it gives her, and the return with the companions
// put back and character 24 joining when there is room.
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

const std::string kSilence = "【　……　】";

}  // namespace

TEST(Scenario03Slot9, TheSearchStartsEitherWayAndTheCompanionsStayBehind)
{
    const std::string head = "mapJump 245 25\nplayMidi 106 0\n" + inOrder({"hero", "hero", "hero", "hero"}) +
                             "mapJump 245 13\n" + one("elderSister") + "mapJump 245 14\n" + one("hero") +
                             "mapJump 245 15\n" + inOrder({"hero", "elderSister", "hero", "elderSister"}) +
                             "playMidi 10 0\n" + inOrder({"hero", "elderSister"}) + "choose 2\n";
    const std::string search = inOrder({"hero", "elderSister"}) + "set 10307=1\n";
    const std::string reluctant = inOrder({"hero", "elderSister", "elderSister", "hero", "elderSister"}) +
                                  "set 10307=1\nsubLove 0 1\naddHurt 0 1\n";
    // Writes between two calls show in register order: the last away mark
    // comes after the scenario state.
    auto tail = [](const std::string& lastAway) {
        return "set 262=1\n" + lastAway + "mapShow 70 0 1 5 0 0 0 2\nset 701=306\n";
    };
    struct Case {
        const char* name;
        int answer;
        std::vector<int> party;
        std::string trace;
    };
    const std::vector<Case> cases = {
        {"search, nobody along", 1, {}, head + search + "mapJump 245 16\n" + tail("")},
        {"wait, nobody along", 2, {}, head + reluctant + "mapJump 245 16\n" + tail("")},
        {"no answer", 0, {}, head + reluctant + "mapJump 245 16\n" + tail("")},
        {"21 and 30 stay behind", 1, {21, 30},
            head + search + "mapJump 245 16\nremoveParty 1\nset 10041=1\nremoveParty 10\n" + tail("set 10050=1\n")},
        {"everybody but 24 and the merchant", 1, {21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32},
            head + search + "mapJump 245 16\n" +
                "removeParty 1\nset 10041=1\nremoveParty 2\nset 10042=1\nremoveParty 3\nset 10043=1\n"
                "removeParty 5\nset 10045=1\nremoveParty 6\nset 10046=1\nremoveParty 7\nset 10047=1\n"
                "removeParty 8\nset 10048=1\nremoveParty 9\nset 10049=1\nremoveParty 10\nset 10050=1\n"
                "removeParty 11\n" +
                tail("set 10051=1\n")},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SceneRig rig;
        for (int id : k.party)
            rig.reg(10000 + id) = 1;
        RecordingResident::setDefault("takeMessSelectStart", returns(k.answer));
        EXPECT_TRUE(traceMatches(rig.run(c1scene03_09), k.trace));
    }
}

TEST(Scenario03Slots12To20, TheGuardThePathAndTheHut)
{
    struct Case {
        const char* name;
        VrSceneFunction scene;
        std::string trace;
    };
    const std::vector<Case> cases = {
        {"gate guard", c1scene03_12,
            "playMidi 10 0\n" + inOrder({"guard", "hero", "guard", "guard", "hero", "guard", "hero", "guard", "hero"}) +
                "set 701=308\nset 10309=1\nmapShow 115 0 4 0 0 0 0 2\n"},
        {"search path", c1scene03_14,
            "playMidi 10 0\n" + one("hero") + "mapJump 46 1\n" + inOrder({"hero", "hero"}) +
                "set 701=310\nset 10333=1\n"},
        {"spot 16", c1scene03_16, "playMidi 10 0\n" + one("hero") + "set 10334=1\nevtSet 41 1\n"},
        {"spot 17", c1scene03_17, "playMidi 10 0\n" + one("hero") + "set 10335=1\nevtSet 42 1\n"},
        {"spot 18", c1scene03_18, "playMidi 10 0\n" + one("hero") + "set 10336=1\nevtSet 41 1\n"},
        {"spot 19", c1scene03_19, "playMidi 10 0\n" + inOrder({"hero", "hero"}) + "set 10337=1\nevtSet 41 1\n"},
        {"hut", c1scene03_20,
            one("hero") + "mapJump 47 1\n" +
                inOrder({"soundEffect", "soundEffect", "hero", kSilence, kSilence, "hero"}) +
                "playMidi 115 0\nset 701=312\nset 10344=1\n"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SceneRig rig;
        EXPECT_TRUE(traceMatches(rig.run(k.scene), k.trace));
    }
}

TEST(Scenario03Slot22, EveryAnswerAndTheAffectionItGives)
{
    const std::string head = "playMidi 115 0\n" + inOrder({"hero", "hero"}) + "mapJump 47 2\n" + one("hero") +
                             "mapJump 47 3\nplayMidi 5 0\ndrawBU 4 1 1 1\n" + one("24") + "mapJump 47 4\n" +
                             one("hero") + "mapJump 47 5\n" + inOrder({"24", "hero"}) + "mapJump 47 6\n" +
                             inOrder({"24", "hero"}) + "choose 3\n";
    const std::string middle = "drawBU 4 3 1 1\n" + inOrder({"24", "24", "hero", "hero"}) + "drawBU 4 1 1 1\n" +
                               inOrder({"24", "hero", "hero", "24", "hero", "24"}) + "choose 3\n";
    const std::string tail = "clearCG 1\nset 10308=1\nmapJump 47 10\nmapShow 69 6 1 1 0 0 0 2\nset 701=314\n"
                             "mapShow 69 6 20 1 0 0 0 2\n";
    const std::string handHead = "mapJump 47 8\ndrawEV 40 1 1\n" +
                                 inOrder({"24", "hero", "24", "hero", "hero", "24", "24", "hero", "24"}) + "choose 3\n";
    const std::string handTail = "clearCG 1\ndrawBU 4 1 1 1\n" +
                                 inOrder({"24", "hero", "24", "hero", "hero", "24", "hero", "24", "hero", "24", "hero",
                                     "24", "24", "hero", "24"}) +
                                 "clearCG 1\nmapJump 47 9\n" + inOrder({"hero", "24"}) + "addLove 24 10\n";
    const std::string listened = inOrder({"hero", "hero", "hero", "24", "hero", "24", "hero", "hero", "24", "hero",
                                     "24", "hero", "24", "hero", "24", "hero", "24", "hero"}) +
                                 "addLove 24 4\n";
    const std::string forced = one("hero") + "drawBU 4 2 1 1\n" + inOrder({"24", "hero"}) +
                               "isAlone 21 23 24 25 26 27 28 29 30 31\n" + inOrder({"hero", "hero", "24", "hero"}) +
                               "drawBU 4 1 1 1\n" + one("24") + inOrder({"hero", "hero", "hero", "hero"}) +
                               inOrder({"24", "hero", "24", "hero", "24", "hero", "24", "hero", "24", "hero", "hero"});
    struct Case {
        const char* name;
        std::vector<int> answers;  // first choice, second, the inner one
        std::string first, second;
    };
    const std::vector<Case> cases = {
        {"quarrel, hand, family", {1, 1, 1}, one("hero") + "mapJump 47 7\n" + inOrder({"24", "hero"}),
            handHead + inOrder({"hero", "24", "24"}) + "addLove 24 10\n" + handTail},
        {"Bold, hand, the hero too", {2, 1, 2}, one("hero") + "mapJump 47 7\n" + inOrder({"24", "24", "hero"}),
            handHead + inOrder({"hero", "24", "24", "hero"}) + "addLove 24 6\n" + handTail},
        {"alone, hand, somehow", {3, 1, 3}, one("hero") + "mapJump 47 7\naddLove 24 2\n",
            handHead + inOrder({"hero", "24", "hero"}) + handTail},
        {"no answer, hand, no answer", {0, 1, 0}, "", handHead + handTail},
        {"listening", {1, 2}, one("hero") + "mapJump 47 7\n" + inOrder({"24", "hero"}), listened},
        {"forcing her", {1, 3}, one("hero") + "mapJump 47 7\n" + inOrder({"24", "hero"}), forced},
        {"no answer twice", {0, 0}, "", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SceneRig rig;
        for (int a : k.answers)
            RecordingResident::script("takeMessSelectStart", returns(a));
        EXPECT_TRUE(traceMatches(rig.run(c1scene03_22), head + k.first + middle + k.second + tail));
    }
}

TEST(Scenario03Slot22, ForcingHerSpeaksToTheHeroAloneOnlyOnAnAnswerOfOne)
{
    // The hero's fourth page after her picture changes: its words follow
    // isAlone over the list with 24 in it, 1 or anything else.
    auto wordsFor = [](int aloneAnswer) {
        SceneRig rig;
        RecordingResident::script("takeMessSelectStart", returns(1));
        RecordingResident::script("takeMessSelectStart", returns(3));
        RecordingResident::setDefault("takeIsAlone", returns(aloneAnswer));
        rig.run(c1scene03_22);
        const auto calls = RecordingResident::calls();
        bool asked = false;
        for (const auto& call : calls) {
            asked = asked || call.name == "takeIsAlone";
            if (asked && call.name == "takeCharaTalkMess")
                return call.strArgs.at(4);
        }
        return std::string();
    };
    EXPECT_NE(wordsFor(1), wordsFor(0));
    EXPECT_EQ(wordsFor(0), wordsFor(2));
}

TEST(Scenario03Slot24, CompanionsComeBackAndCharacter24JoinsWhenThereIsRoom)
{
    const std::string story = "playMidi 2 0\nmapJump 245 17\n" + one("24") + "mapJump 245 18\n" +
                              inOrder({"elderSister", "merchant"}) + "drawBU 4 1 1 1\n" +
                              inOrder({"24", "elderSister", "hero", "24", "elderSister", "hero"}) + "drawBU 4 3 1 1\n" +
                              inOrder({"24", "elderSister", "24", "24", "24", "elderSister", "hero", "hero"}) +
                              "drawBU 4 1 1 1\n" + inOrder({"24", "merchant"}) + "drawBU 4 3 1 1\n" +
                              inOrder({"24", "elderSister", "24"}) + "clearCG 1\n" + inOrder({"elderSister", "hero"});
    // Writes between two calls show in register order: the join's flag
    // after the scenario's end flag.
    const std::string end = "clearDestination\nendScenario 300\nset 262=0\nset 701=399\nmapJump 245 20\n";
    const std::string joins =
        "getEpty\nmapJump 245 19\n" + one("partyParameter") + "addParty 4\nset 10301=1\nset 10390=1\n" + end;
    const std::string staysBehind = "getEpty\n" + inOrder({"hero", "24"}) + "set 10301=1\n" + end;
    struct Case {
        const char* name;
        std::vector<int> away;  // members marked away
        bool with21;
        int room;  // getEpty's answer
        std::string trace;
    };
    const std::vector<Case> cases = {
        {"nobody away, no room", {}, false, 0, story + one("elderSister") + staysBehind},
        {"no room below 0", {}, false, -3, story + one("elderSister") + staysBehind},
        {"room, 21 in the party", {}, true, 1, story + inOrder({"21", "elderSister", "hero", "21"}) + joins},
        {"members 1 and 10 back", {1, 10}, false, 2,
            "addParty 1\nset 10041=0\naddParty 10\nset 10050=0\n" + story + one("elderSister") + joins},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SceneRig rig;
        for (int m : k.away)
            rig.reg(10040 + m) = 1;
        rig.reg(10044) = 1;  // member 4 is not one of those the search left behind
        if (k.with21)
            rig.reg(10021) = 1;
        rig.reg(REG_SCENARIO_STATE) = 1;
        RecordingResident::setDefault("takeGetEpty", returns(k.room));
        EXPECT_TRUE(traceMatches(rig.run(c1scene03_24), k.trace));
        EXPECT_EQ(rig.reg(10044), 1);
    }
}

TEST(Scenario03Slots9And24, TheReturnPutsBackExactlyWhoTheSearchLeftBehind)
{
    SceneRig rig;
    rig.reg(10021) = 1;
    rig.reg(10024) = 1;
    rig.reg(10030) = 1;
    rig.run(c1scene03_09);
    RecordingResident::clearCalls();
    // Whatever the party holds by now, the marks decide.
    rig.reg(10021) = 0;
    rig.reg(10030) = 0;
    rig.reg(10023) = 1;
    rig.run(c1scene03_24);
    std::vector<int> added;
    for (const auto& call : RecordingResident::calls())
        if (call.name == "takeAddParty")
            added.push_back(call.intArgs.at(5));
    EXPECT_EQ(added, (std::vector<int>{1, 10}));  // getEpty answers 0: 24 stays behind
    for (int m = 1; m <= 11; ++m)
        EXPECT_EQ(rig.reg(10040 + m), 0) << m;
}
