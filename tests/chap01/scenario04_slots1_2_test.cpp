// Scenario 4, slots 1 and 2: the quarrel with either side taken or none,
// every companion pick's arms and defaults, the deal in its two forms, the
// joins and affection after the talk with character 26, and that talk's
// three choices.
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

// Character 26 in slot 1, before she has a name: a voice, then a girl.
const std::string kVoice = "【　？？？　】";
const std::string R = "【　ウサ耳の少女　】";

const std::string kAloneA = "isAlone 21 23 24 25 27 28 29 30 31\n";
const std::string kAloneB = "isAlone 21 23 24 25 26 27 28 29 30 31\n";
const std::string kAloneC = "isAlone 21 23 24 25 27 28 30 31\n";
const std::string kPickA = "chrRnd 21 23 24 25 27 28 29 30 31\n";
const std::string kPickC = "chrRnd 21 23 24 25 27 28 30 31\n";

// A picture of character 26, then a run whose first page is hers (the
// picture names the member who speaks next) and whose others come in any
// order.
std::string picture26(int variant, int herPages, int heroPages)
{
    std::string t = "drawBU 6 " + std::to_string(variant) + " 1 1\n" + one("26");
    const int rest = herPages - 1 + heroPages;
    if (rest == 0)
        return t;
    t += "talk " + std::to_string(rest) + ":";
    if (herPages > 1)
        t += " 26 " + std::to_string(herPages - 1) + (heroPages > 0 ? "," : "");
    if (heroPages > 0)
        t += " hero " + std::to_string(heroPages);
    return t + "\n";
}

// Slot 2's talk; the parts that vary by its answers.
struct Talk2 {
    std::string reason = {};
    std::string remark = kAloneB + kPickA;
    std::string outfit = {};
    std::string suitor = {};
    bool with29 = false;
};

std::string talk2(const Talk2& t)
{
    return picture26(1, 1, 1) + "choose 3\n" + t.reason + picture26(1, 3, 4) + picture26(1, 1, 0) + t.remark +
           one("hero") + picture26(1, 2, 1) + "choose 3\n" + t.outfit + one("hero") + picture26(1, 2, 1) +
           picture26(3, 2, 1) + "choose 3\n" + t.suitor +
           "clearCG 1\n" + one("catGirl") + (t.with29 ? one("29") : "") + "setDestination 10100\n";
}

// Slot 1; the parts that vary by the answers. Each pick part starts with
// the pick (or the alone test's answer) it follows.
struct Quarrel {
    int side = 0;
    std::string step4 = kPickA;
    std::string step12 = kPickA;
    std::string step16 = kPickA;
    bool with31 = false;
    std::string step19 = kPickA;
    std::string deal22 = kPickA + one("hero");
    std::string deal24 = kPickA;
    std::string deal28 = kPickA + one("hero");
    std::string talk = talk2({});
};

std::string deal(const Quarrel& q, const std::string& fairnessList, bool music)
{
    return inOrder({"hero", "catGirl", "hero", "catGirl", "hero", "catGirl"}) + q.deal22 + "talk 2: " + R +
           " 1, catGirl 1\n" + fairnessList + q.deal24 + one("hero") + kAloneB + one("hero") +
           inOrder({"catGirl", "catGirl"}) + q.deal28 + (music ? "playMidi 3 0\n" : "") +
           inOrder({"hero", "catGirl", "hero", "catGirl", "hero", "catGirl", "hero"});
}

std::string quarrel(const Quarrel& q)
{
    std::string t = "stopMidi 0\ntalk 3: catGirl 1, " + kVoice + " 1, hero 1\n" + kAloneA + q.step4 +
                    "playMidi 12 0\nmapJump 22 1\ndrawEV 50 1 1\n" +
                    inOrder({"catGirl", R, "catGirl", R, "catGirl", R, "catGirl", R, "catGirl", R}) + "clearCG 1\n" +
                    one("hero") + "mapJump 22 2\n" + inOrder({"catGirl", R, "catGirl"}) + "choose 2\n";
    if (q.side == 2)
        t += one("hero") + "mapJump 22 3\n" + "talk 3: " + R + " 2, hero 1\n" + "mapJump 22 4\n" +
             "talk 6: catGirl 3, hero 2, " + R + " 1\n" + kAloneA + q.step12 + one("catGirl") + "set 10403=1\n" +
             deal(q, kAloneA, false);
    if (q.side == 1)
        t += kAloneA + q.step16 + (q.with31 ? "talk 2: 31 1, catGirl 1\n" : "talk 2: hero 1, catGirl 1\n") +
             "talk 6: " + R + " 2, catGirl 3, hero 1\n" + kAloneB + q.step19 + deal(q, kAloneB, true);
    if (q.side == 1 || q.side == 2)
        t += q.talk + "set 10402=1\n" +
             "addLove 21 2\nsubHurt 21 2\naddLove 23 2\nsubHurt 23 2\naddLove 24 3\nsubHurt 24 2\n"
             "addLove 25 2\nsubHurt 25 3\naddLove 28 2\nsubHurt 28 3\naddLove 29 2\nsubHurt 29 2\n"
             "addParty 6\naddParty 20\nmapJump 22 5\n";
    return t + "set 10400=1\nstartScenario 400\nset 701=400\nsetDestination 10100\n";
}

// The resident's answers, in the order the scene asks.
struct Script {
    std::vector<int> choices = {};
    std::vector<int> alone = {};
    std::vector<int> picks = {};
};

void play(const Script& s)
{
    for (int v : s.choices)
        RecordingResident::script("takeMessSelectStart", returns(v));
    for (int v : s.alone)
        RecordingResident::script("takeIsAlone", returns(v));
    for (int v : s.picks)
        RecordingResident::script("takeChrRnd", returns(v));
}

}  // namespace

TEST(Scenario04Slot1, NoSideTakenStillStartsTheScenario)
{
    for (int answer : {0, 3, -1}) {
        SCOPED_TRACE(answer);
        SceneRig rig;
        play({{answer}});
        EXPECT_TRUE(traceMatches(rig.run(c1scene04_01), quarrel({})));
    }
}

TEST(Scenario04Slot1, TheFirstRemarkOnTheVoices)
{
    struct Case {
        const char* name;
        Script script;
        std::string step4;
    };
    const std::vector<Case> cases = {
        {"alone", {{}, {1}}, one("hero")},
        {"alone only on 1", {{}, {2}}, kPickA},
        {"21", {{}, {}, {21}}, kPickA + one("21")},
        {"31", {{}, {}, {31}}, kPickA + one("31")},
        {"29 and the hero", {{}, {}, {29}}, kPickA + inOrder({"29", "hero"})},
        {"26 has no word", {{}, {}, {26}}, kPickA},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SceneRig rig;
        play(k.script);
        Quarrel q;
        q.step4 = k.step4;
        EXPECT_TRUE(traceMatches(rig.run(c1scene04_01), quarrel(q)));
    }
}

TEST(Scenario04Slot1, HelpingTheCatEaredGirl)
{
    // Picks in order: step 4, step 12, then the deal's 22, 24 and 28.
    struct Case {
        const char* name;
        std::vector<int> alone;
        std::vector<int> picks;
        Quarrel q;
    };
    auto with = [](auto change) {
        Quarrel q;
        q.side = 2;
        change(q);
        return q;
    };
    const std::vector<Case> cases = {
        {"defaults", {}, {}, with([](Quarrel&) {})},
        {"alone at the sale", {0, 1}, {}, with([](Quarrel& q) { q.step12 = one("hero"); })},
        {"21 on the sale", {}, {0, 21}, with([](Quarrel& q) { q.step12 = kPickA + "talk 5: 21 3, catGirl 2\n"; })},
        {"28 on the sale", {}, {0, 28}, with([](Quarrel& q) { q.step12 = kPickA + "talk 3: 28 2, catGirl 1\n"; })},
        {"29 on the sale", {}, {0, 29}, with([](Quarrel& q) { q.step12 = kPickA + "talk 3: 29 2, catGirl 1\n"; })},
        {"24 on the sale", {}, {0, 24}, with([](Quarrel& q) { q.step12 = kPickA + one("24"); })},
        {"the trap: 21", {}, {0, 0, 21}, with([](Quarrel& q) { q.deal22 = kPickA + one("21"); })},
        {"the trap: 23", {}, {0, 0, 23}, with([](Quarrel& q) { q.deal22 = kPickA + "talk 2: 23 2\n"; })},
        {"the trap: 27", {}, {0, 0, 27}, with([](Quarrel& q) { q.deal22 = kPickA + "talk 2: 27 1, hero 1\n"; })},
        {"the trap: 31", {}, {0, 0, 31},
            with([](Quarrel& q) { q.deal22 = kPickA + "talk 4: 31 2, catGirl 1, hero 1\n"; })},
        {"fairness alone over list A: 26 speaks", {0, 0, 1}, {}, with([](Quarrel& q) { q.deal24 = one(R); })},
        {"fairness: 25", {}, {0, 0, 0, 25}, with([](Quarrel& q) { q.deal24 = kPickA + one("25"); })},
        {"the promise: 30", {}, {0, 0, 0, 0, 30}, with([](Quarrel& q) { q.deal28 = kPickA + one("30"); })},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SceneRig rig;
        play({{2}, k.alone, k.picks});
        EXPECT_TRUE(traceMatches(rig.run(c1scene04_01), quarrel(k.q)));
    }
}

TEST(Scenario04Slot1, HelpingTheRabbitEaredGirl)
{
    // Picks in order: step 4, step 16, step 19, then the deal's 22, 24, 28.
    struct Case {
        const char* name;
        std::vector<int> alone;
        std::vector<int> picks;
        std::vector<int> party;
        Quarrel q;
    };
    auto with = [](auto change) {
        Quarrel q;
        q.side = 1;
        change(q);
        return q;
    };
    const std::vector<Case> cases = {
        {"defaults", {}, {}, {}, with([](Quarrel&) {})},
        {"alone at the hunt", {0, 1}, {}, {}, with([](Quarrel& q) { q.step16 = "talk 3: hero 1, catGirl 2\n"; })},
        {"hunt: 23", {}, {0, 23}, {},
            with([](Quarrel& q) { q.step16 = kPickA + "talk 3: 23 1, catGirl 1, hero 1\n"; })},
        {"hunt: 24", {}, {0, 24}, {},
            with([](Quarrel& q) { q.step16 = kPickA + "talk 4: 24 1, " + R + " 1, catGirl 1, hero 1\n"; })},
        {"hunt: 25", {}, {0, 25}, {},
            with([](Quarrel& q) { q.step16 = kPickA + "talk 4: 25 1, catGirl 2, hero 1\n"; })},
        {"hunt: 29", {}, {0, 29}, {},
            with([](Quarrel& q) { q.step16 = kPickA + "talk 4: 29 2, catGirl 1, hero 1\n"; })},
        {"hunt: 30", {}, {0, 30}, {},
            with([](Quarrel& q) { q.step16 = kPickA + "talk 5: 30 2, catGirl 2, " + R + " 1\n"; })},
        {"hunt: 31", {}, {0, 31}, {}, with([](Quarrel& q) { q.step16 = kPickA + "talk 2: 31 1, catGirl 1\n"; })},
        {"31 in the party asks", {}, {}, {31}, with([](Quarrel& q) { q.with31 = true; })},
        {"alone over list B at the trade", {0, 0, 1}, {}, {}, with([](Quarrel& q) { q.step19 = one("hero"); })},
        {"trade: 28", {}, {0, 0, 28}, {}, with([](Quarrel& q) { q.step19 = kPickA + one("28"); })},
        {"trade: 31", {}, {0, 0, 31}, {}, with([](Quarrel& q) { q.step19 = kPickA + "talk 2: 31 1, hero 1\n"; })},
        {"fairness alone over list B: 26 speaks", {0, 0, 0, 1}, {}, {}, with([](Quarrel& q) { q.deal24 = one(R); })},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SceneRig rig;
        for (int id : k.party)
            rig.reg(10000 + id) = 1;
        play({{1}, k.alone, k.picks});
        EXPECT_TRUE(traceMatches(rig.run(c1scene04_01), quarrel(k.q)));
    }
}

TEST(Scenario04Slot1, AnAbortOnTheWaySkipsOnlyTheScenesItRuns)
{
    // REG_ABORT set by the deal's music: slot 2's talk and the destination
    // scene return at once, but the scenario still starts and the joins,
    // affection and last map jump are issued.
    SceneRig rig;
    play({{1}});
    RecordingResident::script("takePlayMidi", returns(0));
    RecordingResident::script("takePlayMidi", frametest::writes({{REG_ABORT, 1}}));
    Quarrel q;
    q.side = 1;
    q.talk = "";
    const std::string full = quarrel(q);
    const std::string destination = "setDestination 10100\n";
    ASSERT_EQ(full.substr(full.size() - destination.size()), destination);
    EXPECT_TRUE(traceMatches(rig.run(c1scene04_01), full.substr(0, full.size() - destination.size())));
}

TEST(Scenario04Slot2, EachAnswerOfTheTalk)
{
    struct Case {
        const char* name;
        Script script;
        std::vector<int> party;
        Talk2 t;
    };
    const std::string cute = "talk 3: hero 2, 26 1\n" + picture26(2, 1, 0) + kAloneC;
    const std::vector<Case> cases = {
        {"no answers", {}, {}, {}},
        {"someone in trouble", {{1}}, {}, {"talk 2: hero 1, 26 1\n"}},
        {"a cute girl, alone over list C", {{2}, {1}}, {29}, {cute}},
        {"a cute girl, 21", {{2}, {}, {21}}, {}, {cute + kPickC + "talk 3: 21 2, hero 1\n"}},
        {"a cute girl, 25", {{2}, {}, {25}}, {}, {cute + kPickC + "talk 2: 25 1, hero 1\n"}},
        {"a cute girl, 30", {{2}, {}, {30}}, {}, {cute + kPickC + "talk 4: 30 2, hero 2\n"}},
        {"a cute girl, 31", {{2}, {}, {31}}, {}, {cute + kPickC + "talk 3: 31 2, hero 1\n"}},
        {"a cute girl, 29 picked says nothing, then 29 talks", {{2}, {}, {29}}, {29},
            {cute + kPickC + "talk 5: 29 3, hero 2\n", kAloneB + kPickA, "", "", true}},
        {"animals", {{3}}, {}, {picture26(3, 2, 2)}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SceneRig rig;
        for (int id : k.party)
            rig.reg(10000 + id) = 1;
        play(k.script);
        Talk2 t = k.t;
        t.with29 = t.with29 || !k.party.empty();
        EXPECT_TRUE(traceMatches(rig.run(c1scene04_02), talk2(t)));
    }
}

TEST(Scenario04Slot2, TheRemarkOnTheHerosWordsAndTheLaterChoices)
{
    struct Case {
        const char* name;
        Script script;
        Talk2 t;
    };
    auto with = [](auto change) {
        Talk2 t;
        change(t);
        return t;
    };
    const std::vector<Case> cases = {
        {"everyone away", {{}, {1}}, with([](Talk2& t) { t.remark = kAloneB; })},
        {"21", {{}, {}, {21}}, with([](Talk2& t) { t.remark = kAloneB + kPickA + one("21"); })},
        {"24", {{}, {}, {24}}, with([](Talk2& t) { t.remark = kAloneB + kPickA + "talk 3: 24 3\n"; })},
        {"27", {{}, {}, {27}}, with([](Talk2& t) { t.remark = kAloneB + kPickA + "talk 3: 27 2, hero 1\n"; })},
        {"29", {{}, {}, {29}}, with([](Talk2& t) { t.remark = kAloneB + kPickA + "talk 4: 29 2, hero 2\n"; })},
        {"26 has no word", {{}, {}, {26}}, with([](Talk2&) {})},
        {"bunny girl", {{0, 1}},
            with([](Talk2& t) { t.outfit = one("hero") + picture26(3, 2, 2); })},
        {"alluring", {{0, 2}}, with([](Talk2& t) { t.outfit = "talk 6: hero 3, 26 3\n"; })},
        {"suits her", {{0, 3}},
            with([](Talk2& t) { t.outfit = one("hero") + picture26(2, 3, 2); })},
        {"marry her", {{0, 0, 1}}, with([](Talk2& t) { t.suitor = "talk 5: hero 3, 26 2\n"; })},
        {"chase him away", {{0, 0, 2}}, with([](Talk2& t) {
             t.suitor = one("hero") + picture26(1, 1, 1) + picture26(2, 1, 0);
         })},
        {"refuse him plainly", {{0, 0, 3}}, with([](Talk2& t) { t.suitor = "talk 10: hero 5, 26 5\n"; })},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SceneRig rig;
        play(k.script);
        EXPECT_TRUE(traceMatches(rig.run(c1scene04_02), talk2(k.t)));
    }
}

namespace {

// The arms of the picks, as the story gives them, for a picked id.
bool companion(int id) { return id >= 21 && id <= 31 && id != 22 && id != 26; }
std::string id2(int id) { return std::to_string(id); }

std::string voicesArm(int id) { return id == 29 ? inOrder({"29", "hero"}) : companion(id) ? one(id2(id)) : ""; }
std::string saleArm(int id)
{
    if (id == 21)
        return "talk 5: 21 3, catGirl 2\n";
    if (id == 28 || id == 29)
        return "talk 3: " + id2(id) + " 2, catGirl 1\n";
    return companion(id) ? one(id2(id)) : "";
}
std::string huntArm(int id)
{
    switch (id) {
    case 21:
    case 23:
    case 27:
    case 28: return "talk 3: " + id2(id) + " 1, catGirl 1, hero 1\n";
    case 24: return "talk 4: 24 1, " + R + " 1, catGirl 1, hero 1\n";
    case 25: return "talk 4: 25 1, catGirl 2, hero 1\n";
    case 29: return "talk 4: 29 2, catGirl 1, hero 1\n";
    case 30: return "talk 5: 30 2, catGirl 2, " + R + " 1\n";
    case 31: return "talk 2: 31 1, catGirl 1\n";
    default: return "";
    }
}
std::string tradeArm(int id) { return id == 31 ? "talk 2: 31 1, hero 1\n" : companion(id) ? one(id2(id)) : ""; }
std::string trapArm(int id)
{
    switch (id) {
    case 21:
    case 28: return one(id2(id));
    case 23: return "talk 2: 23 2\n";
    case 24:
    case 25:
    case 27:
    case 29:
    case 30: return "talk 2: " + id2(id) + " 1, hero 1\n";
    case 31: return "talk 4: 31 2, catGirl 1, hero 1\n";
    default: return one("hero");
    }
}
std::string cuteArm(int id)
{
    switch (id) {
    case 21:
    case 24: return "talk 3: " + id2(id) + " 2, hero 1\n";
    case 23:
    case 25:
    case 27:
    case 28: return "talk 2: " + id2(id) + " 1, hero 1\n";
    case 30: return "talk 4: 30 2, hero 2\n";
    case 31: return "talk 3: 31 2, hero 1\n";
    default: return "";
    }
}
std::string wordsArm(int id)
{
    switch (id) {
    case 21:
    case 23:
    case 30: return one(id2(id));
    case 24: return "talk 3: 24 3\n";
    case 25:
    case 27:
    case 28:
    case 31: return "talk 3: " + id2(id) + " 2, hero 1\n";
    case 29: return "talk 4: 29 2, hero 2\n";
    default: return "";
    }
}

const std::vector<int> kEveryId = {21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 0, -1, 32};

}  // namespace

TEST(Scenario04Slot1, EveryPickedIdTakesItsArm)
{
    for (int id : kEveryId) {
        SCOPED_TRACE(id);
        for (int side : {2, 1}) {
            SCOPED_TRACE(side);
            SceneRig rig;
            // Five picks on the cat-eared girl's side, six on the other; slot 2's take the default.
            play({{side}, {}, std::vector<int>(side == 2 ? 5 : 6, id)});
            Quarrel q;
            q.side = side;
            q.step4 = kPickA + voicesArm(id);
            q.step12 = kPickA + saleArm(id);
            q.step16 = kPickA + huntArm(id);
            q.step19 = kPickA + tradeArm(id);
            q.deal22 = kPickA + trapArm(id);
            q.deal24 = kPickA + (companion(id) ? one(id2(id)) : "");
            q.deal28 = kPickA + (companion(id) ? one(id2(id)) : one("hero"));
            EXPECT_TRUE(traceMatches(rig.run(c1scene04_01), quarrel(q)));
        }
    }
}

TEST(Scenario04Slot2, EveryPickedIdTakesItsArm)
{
    const std::string cute = "talk 3: hero 2, 26 1\n" + picture26(2, 1, 0) + kAloneC + kPickC;
    for (int id : kEveryId) {
        SCOPED_TRACE(id);
        SceneRig rig;
        play({{2}, {}, {id, id}});
        Talk2 t;
        t.reason = cute + cuteArm(id);
        t.remark = kAloneB + kPickA + wordsArm(id);
        EXPECT_TRUE(traceMatches(rig.run(c1scene04_02), talk2(t)));
    }
}
