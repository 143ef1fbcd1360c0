// Scenario 3, slot 7: the evening at the church - the greetings of the
// companions in the party, both choices with every answer, the companion
// picks and the pages that depend on characters 25 and 31.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../frame/frame_test_support.h"
#include "frame/cast.h"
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

const std::string kCompanions = "21 23 25 26 27 28 29 30 31";
const std::string kAloneTest = "isAlone " + kCompanions + "\n";
const std::string kPick = "chrRnd " + kCompanions + "\n";

// The parts of the evening that vary; the defaults are those of a party
// whose companions are away from the register's view, with no answers.
struct Evening {
    bool alone = false;
    std::string greetings;
    std::string step6;
    std::string step8;
    bool with25 = false;
    std::string pick12 = one("hero");
    std::string pick14 = one("hero");
    std::string pick16 = one("hero");
};

std::string evening(const Evening& e)
{
    std::string t = "playMidi 106 0\nmapJump 245 1\nremoveParty 12\n" + one("merchant") + "mapJump 245 2\n" +
                    one("elderSister") + "mapJump 245 3\n" + one("merchant") + kAloneTest + one("elderSister") +
                    "mapJump 245 4\n" + inOrder({"merchant", "hero"}) + (e.alone ? "" : e.greetings);
    t += inOrder({"elderSister", "elderSister"}) + "playMidi 3 0\nmapJump 245 5\n" + inOrder({"24", "hero", "24"}) +
         "mapJump 245 6\n" + inOrder({"hero", "24"}) + "choose 3\n" + e.step6;
    t += "clearCG 1\n" + inOrder({"elderSister", "24", "elderSister", "hero", "merchant", "hero", "24", "hero"}) +
         "choose 3\n" + e.step8;
    t += kAloneTest + inOrder({"elderSister", "elderSister", "hero", "elderSister", "merchant", "hero"}) +
         (e.with25 ? inOrder({"25", "hero", "merchant"}) : inOrder({"merchant", "merchant"}));
    t += inOrder({"elderSister", "merchant"}) + kPick + e.pick12;
    t += "mapJump 245 8\nplayMidi 2 0\n" + inOrder({"merchant", "merchant"}) + kPick + e.pick14;
    t += inOrder({"elderSister", "merchant", "elderSister"}) + kPick + e.pick16;
    t += inOrder({"merchant", "24", "elderSister", "merchant", "elderSister", "24", "elderSister", "merchant", "hero",
             "24"}) +
         "mapJump 245 9\n" + one("elderSister");
    t += e.with25 ? "mapJump 245 10\n" + inOrder({"25", "elderSister", "25", "elderSister", "25", "merchant", "hero"}) +
                        "mapJump 245 11\n" + one("25")
                  : one("merchant");
    return t + "stopMidi -1\nset 701=304\nmapJump 245 12\nmapShow 70 6 22 1 0 0 0 2\n";
}

void inParty(SceneRig& rig, const std::vector<int>& ids)
{
    for (int id : ids)
        rig.reg(10000 + id) = 1;
}

}  // namespace

TEST(Scenario03Slot7, CompanionsInThePartyGreetInTheirOrder)
{
    struct Case {
        const char* name;
        std::vector<int> party;
        LONG markBefore;
        std::string greetings;
        bool with25;
    };
    const std::vector<Case> cases = {
        {"nobody", {}, 0, "", false},
        {"26 alone keeps the mark at 0", {26}, 0, one("26"), false},
        {"26 alone clears an old mark", {26}, 1, "set 10360=0\n" + one("26"), false},
        {"23 marks, 25 follows", {25, 23}, 0, one("23") + "set 10360=1\n" + one("25"), true},
        {"everybody", {31, 30, 29, 28, 27, 26, 25, 23, 21}, 0,
            one("21") + "set 10360=1\n" + inOrder({"23", "25", "27", "28", "29", "30", "31", "26"}), true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SceneRig rig;
        inParty(rig, k.party);
        rig.reg(10360) = k.markBefore;
        Evening e;
        e.greetings = k.greetings;
        e.with25 = k.with25;
        EXPECT_TRUE(traceMatches(rig.run(c1scene03_07), evening(e)));
    }
}

TEST(Scenario03Slot7, WithoutCompanionsNobodyGreetsAndTheMarkStays)
{
    // Any answer of the alone test but 0 means no companion is along.
    for (int answer : {1, 2, -1}) {
        SCOPED_TRACE(answer);
        SceneRig rig;
        inParty(rig, {21, 23});
        rig.reg(10360) = 1;
        RecordingResident::setDefault("takeIsAlone", returns(answer));
        Evening e;
        e.alone = true;
        EXPECT_TRUE(traceMatches(rig.run(c1scene03_07), evening(e)));
        EXPECT_EQ(rig.reg(10360), 1);
    }
}

TEST(Scenario03Slot7, WhoGreetsFirstSaysItDifferently)
{
    // Character 25's page when it greets first and when 23 went before.
    auto greetingOf25 = [](const std::vector<int>& party) {
        SceneRig rig;
        inParty(rig, party);
        rig.run(c1scene03_07);
        std::string found;
        std::string speaker;
        for (const auto& call : RecordingResident::calls()) {
            if (call.name == "takeCharaTalkName")
                speaker = call.strArgs.at(3);
            if (call.name == "takeCharaTalkMess" && speaker == vrkit::cast(25) && found.empty())
                found = call.strArgs.at(4);
        }
        return found;
    };
    EXPECT_NE(greetingOf25({25}), greetingOf25({23, 25}));
    EXPECT_EQ(greetingOf25({23, 25}), greetingOf25({21, 25}));
}

TEST(Scenario03Slot7, HerAnswerToTheRemarkShowsHerPicture)
{
    for (int answer : {1, 2, 3, 0, 4}) {
        SCOPED_TRACE(answer);
        SceneRig rig;
        RecordingResident::script("takeMessSelectStart", returns(answer));
        Evening e;
        e.step6 = answer >= 1 && answer <= 3 ? "drawBU 4 2 1 1\n" + one("24") : "";
        EXPECT_TRUE(traceMatches(rig.run(c1scene03_07), evening(e)));
    }
}

TEST(Scenario03Slot7, TheSecondChoiceAndItsCompanionPick)
{
    const std::string teased = inOrder({"hero", "hero", "24", "hero"}) + kPick;
    struct Case {
        const char* name;
        int answer;
        std::vector<int> party;
        std::vector<int> picks;  // the pick of the answer, then those of steps 12, 14, 16
        std::string step8;
    };
    const std::vector<Case> cases = {
        {"talking to her", 1, {}, {},
            inOrder({"hero", "24", "hero"}) + "mapJump 245 5\n" + inOrder({"24", "hero", "24", "hero", "24"}) +
                "mapJump 245 7\naddLove 24 4\n"},
        {"talking to her, 31 along", 1, {31}, {},
            inOrder({"hero", "31", "hero", "24", "hero"}) + "mapJump 245 5\n" +
                inOrder({"24", "hero", "24", "hero", "24"}) + "mapJump 245 7\naddLove 24 4\n"},
        {"watching her", 2, {}, {}, inOrder({"hero", "24", "hero"}) + "drawBU 4 1 1 1\n" + one("24") + "clearCG 1\n"},
        {"teasing, 21", 3, {}, {21}, teased + inOrder({"21", "21", "24"})},
        {"teasing, 23", 3, {}, {23}, teased + inOrder({"23", "hero", "23", "24"})},
        {"teasing, 25 then 30", 3, {}, {25, 30},
            teased + inOrder({"hero", "25", "hero", "25", "hero", "25"}) + "chrRnd 21 23 26 27 28 29 30 31\n" +
                one("30")},
        {"teasing, 25 then 25", 3, {}, {25, 25},
            teased + inOrder({"hero", "25", "hero", "25", "hero", "25"}) + "chrRnd 21 23 26 27 28 29 30 31\n" +
                one("hero")},
        {"teasing, 26", 3, {}, {26}, teased + one("26")},
        {"teasing, 27", 3, {}, {27}, teased + one("27")},
        {"teasing, 28", 3, {}, {28}, teased + inOrder({"28", "28"})},
        {"teasing, 29", 3, {}, {29}, teased + inOrder({"29", "hero", "29"})},
        {"teasing, 30", 3, {}, {30}, teased + inOrder({"30", "hero", "30", "hero", "30"})},
        {"teasing, 31", 3, {}, {31}, teased + inOrder({"31", "24", "31", "24", "31", "hero"})},
        {"teasing, default", 3, {}, {24}, teased + one("merchant")},
        {"no answer", 0, {31}, {}, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SceneRig rig;
        inParty(rig, k.party);
        RecordingResident::script("takeMessSelectStart", returns(0));
        RecordingResident::script("takeMessSelectStart", returns(k.answer));
        for (int id : k.picks)
            RecordingResident::script("takeChrRnd", returns(id));
        Evening e;
        // 31 in the party greets.
        if (k.party.size() > 0)
            e.greetings = one("31") + "set 10360=1\n";
        e.step8 = k.step8;
        EXPECT_TRUE(traceMatches(rig.run(c1scene03_07), evening(e)));
    }
}

TEST(Scenario03Slot7, TheTablePicks)
{
    struct Case {
        const char* name;
        std::vector<int> picks;  // steps 12, 14, 16
        std::string pick12, pick14, pick16;
    };
    const std::vector<Case> cases = {
        {"26 talks longest at the second", {26, 26, 26}, one("26"), inOrder({"26", "hero", "26", "hero"}), one("26")},
        {"companions", {21, 31, 25}, one("21"), one("31"), one("25")},
        {"defaults", {22, -1, 40}, one("hero"), one("hero"), one("hero")},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SceneRig rig;
        for (int id : k.picks)
            RecordingResident::script("takeChrRnd", returns(id));
        Evening e;
        e.pick12 = k.pick12;
        e.pick14 = k.pick14;
        e.pick16 = k.pick16;
        EXPECT_TRUE(traceMatches(rig.run(c1scene03_07), evening(e)));
    }
}

TEST(Scenario03Slot7, EachCompanionHasItsLineInThePicks)
{
    // The second pick after 25's teasing (its list lacks 25), and the picks
    // of steps 12, 14 and 16; 26 talks longer at 14 (above).
    for (int id : {21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, -1}) {
        SCOPED_TRACE(id);
        const bool hasLine = id != 22 && id != 24 && id >= 21;
        const std::string line = hasLine ? one(std::to_string(id)) : one("hero");
        SceneRig rig;
        RecordingResident::script("takeMessSelectStart", returns(0));
        RecordingResident::script("takeMessSelectStart", returns(3));
        for (int pick : {25, id, id, id == 26 ? 0 : id, id})
            RecordingResident::script("takeChrRnd", returns(pick));
        Evening e;
        e.step8 = inOrder({"hero", "hero", "24", "hero"}) + kPick +
                  inOrder({"hero", "25", "hero", "25", "hero", "25"}) + "chrRnd 21 23 26 27 28 29 30 31\n" +
                  (id == 25 ? one("hero") : line);
        e.pick12 = line;
        e.pick14 = id == 26 ? one("hero") : line;
        e.pick16 = line;
        EXPECT_TRUE(traceMatches(rig.run(c1scene03_07), evening(e)));
    }
}
