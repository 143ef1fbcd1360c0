// Scenario 8, slots 21 and 23: the hideout's picks and the rescue, and the
// end of the scenario in the village with character 27 leaving the party
// and joining it again on the player's choice.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "frame/cast.h"
#include "scene_test_kit.h"
#include "scenes.h"

using chap01test::chosen;
using chap01test::lone;
using chap01test::picked;
using chap01test::room;
using vrtest::RecordingResident;
using vrtest::SceneRig;
using vrtest::traceMatches;

namespace {

const std::string kAlone = "isAlone 21 23 24 25 26 28 29 30 31\n";
const std::string kPick = "chrRnd 21 23 24 25 26 28 29 30 31\n";
const std::string kPicked = kAlone + kPick;

std::string pageOf(int id) { return "page " + std::to_string(id) + " 1\n"; }

std::string byTurns(const std::string& first, const std::string& second, int pages)
{
    std::string out;
    for (int i = 0; i < pages; ++i)
        out += "page " + (i % 2 == 0 ? first : second) + " 1\n";
    return out;
}

// c1scene08_21's trace in sections; the defaults are what a resident
// answering 0 everywhere gives.
struct Slot21 {
    std::string k = kPicked;
    std::string l = kPicked;
    std::string m = kPicked;
    std::string n = kPicked;
    std::string o = kPicked;
    std::string p = kPicked;
    std::string q = "chrRnd 21 23 24 25 26 28 29\npage hero 1\npage womanAdventurer 1\n";

    std::string trace() const
    {
        return k + "mapJump 223 1\npage 27 1\nplayMidi 9 0\nmapJump 223 2\n" + l +
               "mapJump 223 3\npage thiefBoss 1\npage thiefBoss 1\npage 27 1\npage thiefBoss 1\n" + m +
               "page thiefBoss 1\npage hero 1\npage thiefBoss 1\ndrawBU 7 4 1 1\npage 27 1\n" + n + o +
               "page thiefBoss 1\npage thiefBoss 1\npage hero 1\nclearCG 1\npage thiefBoss 1\npage 27 1\npage thiefBoss 1\n"
               "mapJump 223 4\npage 【　謎の女　】 1\npage thiefBoss 1\nmapJump 223 5\npage thiefBoss 1\n"
               "stopMidi 0\nmapJump 223 6\nplayMidi 12 0\npage hero 1\npage womanAdventurer 1\n"
               "mapJump 223 7\npage thiefBoss 1\npage womanAdventurer 1\n"
               "mapJump 223 8\npage thiefBoss 1\npage soundEffect 1\n"
               "mapJump 223 9\npage thiefBoss 1\npage thiefBoss 1\nmapJump 223 10\npage thiefBoss 1\n" +
               p + "page thiefBoss 1\nstopMidi 0\nmapJump 223 11\nplayMidi 3 0\ntalk 31: womanAdventurer 15, 27 13, hero 3\n" + q +
               "page hero 1\npage womanAdventurer 1\npage 27 1\npage womanAdventurer 1\npage 27 1\npage thiefBoss 1\n"
               "mapJump 223 12\npage hero 1\nset 10814=1\nmapJump 223 13\nset 701=818";
    }
};

struct Slot21Case {
    const char* name;
    std::vector<chap01test::Answer> answers;
    Slot21 expected;
    std::vector<std::pair<int, int>> registers = {};
};

void expectSlot21(const std::vector<Slot21Case>& cases)
{
    for (const Slot21Case& k : cases) {
        SCOPED_TRACE(k.name);
        SceneRig rig;
        for (const auto& [n, value] : k.registers)
            rig.reg(n) = value;
        chap01test::scriptAnswers(k.answers);
        EXPECT_TRUE(traceMatches(rig.run(c1scene08_21), k.expected.trace()));
    }
}

Slot21 withK(const std::string& k)
{
    Slot21 s;
    s.k = k;
    return s;
}

} // namespace

TEST(Scenario08Slot21, PlaysOnlyWhileItsFlagIsClear)
{
    SceneRig rig;
    rig.reg(10814) = 1;
    EXPECT_TRUE(traceMatches(rig.run(c1scene08_21), ""));
}

TEST(Scenario08Slot21, TheFirstPick)
{
    const std::string k24 = kPicked + "page 24 1\nchrRnd 21 23 25 26 28 29 30 31\n";
    const std::string k24End = "page hero 1\npage 24 1\npage 27 1\npage 24 1\n";
    expectSlot21({
        {"alone", {lone(1)}, withK(kAlone + "page hero 1\npage hero 1\npage 27 1\n")},
        {"21, 30 in the party", {picked(21)}, withK(kPicked + "page 22 1\npage 21 1\npage 30 1\npage 27 1\n"),
         {{inPartyRegister(30), 1}}},
        {"21, 30 not in the party", {picked(21)}, withK(kPicked + "page 22 1\npage 21 1\npage 27 1\npage 22 1\n")},
        {"21, 30's register at 2", {picked(21)}, withK(kPicked + "page 22 1\npage 21 1\npage 27 1\npage 22 1\n"),
         {{inPartyRegister(30), 2}}},
        {"23", {picked(23)}, withK(kPicked + "page 23 1\npage 27 1\n")},
        {"an alone answer of 2 is not alone", {lone(2), picked(23)}, withK(kPicked + "page 23 1\npage 27 1\n")},
        {"25", {picked(25)}, withK(kPicked + "page 25 1\npage 25 1\npage 27 1\n")},
        {"26", {picked(26)}, withK(kPicked + "page 26 1\npage 27 1\n")},
        {"28", {picked(28)}, withK(kPicked + "page 28 1\npage 28 1\npage 27 1\n")},
        {"29", {picked(29)}, withK(kPicked + "page 29 1\npage 27 1\n")},
        {"30", {picked(30)}, withK(kPicked + "page 30 1\npage 27 1\n")},
        {"31", {picked(31)}, withK(kPicked + "page 31 1\npage 27 1\n")},
        {"27 has no branch", {picked(27)}, withK(kPicked)},
        {"24 then 26, 26 in the party", {picked(24), picked(26)},
         withK(k24 + "page 26 1\npage hero 1\npage 24 1\npage 26 1\n" + k24End), {{inPartyRegister(26), 1}}},
        {"24 then 21, 26 not in the party", {picked(24), picked(21)}, withK(k24 + "page 21 1\npage 24 1\n" + k24End)},
        {"24 then 31", {picked(24), picked(31)}, withK(k24 + "page 31 1\npage 24 1\n" + k24End)},
        {"24 then 24 again", {picked(24), picked(24)}, withK(k24 + "page 27 1\npage 24 1\n" + k24End)},
    });
}

TEST(Scenario08Slot21, TheOneLinePicksAndPickO)
{
    // Picks L, M, N, O and P are the second to sixth isAlone calls.
    auto aloneAt = [](int n) {
        std::vector<chap01test::Answer> a(static_cast<std::size_t>(n), lone(0));
        a.push_back(lone(1));
        return a;
    };
    std::vector<Slot21Case> cases;
    for (int n = 1; n <= 5; ++n) {
        Slot21 s;
        std::string* section[] = {&s.l, &s.m, &s.n, &s.o, &s.p};
        *section[n - 1] = kAlone + "page hero 1\n";
        cases.push_back({"alone", aloneAt(n), s});
    }
    Slot21 l;
    l.l = kPicked + pageOf(23);
    cases.push_back({"L 23", {picked(0), picked(23)}, l});
    Slot21 m;
    m.m = kPicked + pageOf(28);
    cases.push_back({"M 28", {picked(0), picked(0), picked(28)}, m});
    Slot21 n;
    n.n = kPicked + pageOf(30);
    cases.push_back({"N 30", {picked(0), picked(0), picked(0), picked(30)}, n});
    Slot21 o30;
    o30.o = kPicked + "page 30 1\npage hero 1\n";
    cases.push_back({"O 30", {picked(0), picked(0), picked(0), picked(0), picked(30)}, o30});
    Slot21 o21;
    o21.o = kPicked + pageOf(21);
    cases.push_back({"O 21", {picked(0), picked(0), picked(0), picked(0), picked(21)}, o21});
    Slot21 p;
    p.p = kPicked + pageOf(31);
    cases.push_back({"P 31", {picked(0), picked(0), picked(0), picked(0), picked(0), picked(31)}, p});
    Slot21 p27;
    cases.push_back({"P 27 has no line", {picked(0), picked(0), picked(0), picked(0), picked(0), picked(27)}, p27});
    expectSlot21(cases);
}

TEST(Scenario08Slot21, PickQ)
{
    const std::string q = "chrRnd 21 23 24 25 26 28 29\n";
    const std::vector<std::pair<int, std::string>> branches = {
        {21, pageOf(21)},
        {23, "page 23 1\npage womanAdventurer 1\npage 23 1\n"},
        {24, pageOf(24)},
        {25, "page 25 1\npage 25 1\n"},
        {26, pageOf(26)},
        {28, "page 28 1\npage 28 1\n"},
        {29, "page 29 1\npage womanAdventurer 1\npage 29 1\npage 27 1\n"},
        {30, "page hero 1\npage womanAdventurer 1\n"},
        {27, "page hero 1\npage womanAdventurer 1\n"},
    };
    std::vector<Slot21Case> cases;
    for (const auto& [id, pages] : branches) {
        Slot21 s;
        s.q = q + pages;
        cases.push_back({"Q", {picked(0), picked(0), picked(0), picked(0), picked(0), picked(0), picked(id)}, s});
    }
    expectSlot21(cases);
}

namespace {

struct Slot23 {
    std::string r = kPicked + "page hero 2\n";
    std::string s = kPicked;
    std::string choice = "getEpty\npage 27 1\n";
    std::string t = kPicked + "page 27 1\n";

    std::string trace() const
    {
        return "playMidi 3 0\nremoveParty 7\npage elfChief 1\npage hero 1\npage elfChief 1\n" + kAlone +
               "page elfChief 3\npage hero 1\npage elfChief 1\npage elfChief 1\npage hero 1\n" + r +
               "page elfChief 1\npage elfChief 1\npage hero 1\npage elfChief 1\npage elfChief 1\npage hero 1\n"
               "page elfChief 1\npage elfChief 1\npage 27 1\n"
               "mapJump 377 14\nmapJump 377 15\npage 27 1\npage hero 1\n" +
               s + choice + "mapJump 377 17\n" +
               "page elfChief 1\npage hero 1\npage elfChief 1\npage hero 1\npage womanAdventurer 1\npage hero 1\n"
               "mapJump 377 18\npage womanAdventurer 1\npage elfChief 1\npage elfChief 1\nmapJump 377 22\n"
               "page womanAdventurer 1\npage comment 1\npage womanAdventurer 1\npage 27 1\npage 27 1\npage elfChief 1\n"
               "page hero 1\n" +
               byTurns("elfChief", "womanAdventurer", 14) + t +
               "mapJump 377 16\npage womanAdventurer 1\nmapJump 377 19\npage comment 1\n"
               "set 10801=1\nset 10820=1\nmapJump 377 20\nclearDestination\nendScenario 800\nset 701=899";
    }
};

void expectSlot23(const char* name, const std::vector<chap01test::Answer>& answers, const Slot23& expected,
                  std::vector<std::pair<int, int>> registers = {})
{
    SCOPED_TRACE(name);
    SceneRig rig;
    for (const auto& [n, value] : registers)
        rig.reg(n) = value;
    chap01test::scriptAnswers(answers);
    EXPECT_TRUE(traceMatches(rig.run(c1scene08_23), expected.trace()));
}

} // namespace

TEST(Scenario08Slot23, TheEndStateOfTheDefaultPath)
{
    // Every answer 0: the party form of the chief's page, pick R's closing
    // page only, no room for character 27, pick T's page of character 27.
    expectSlot23("defaults", {}, Slot23{});
}

TEST(Scenario08Slot23, PickR)
{
    const std::vector<std::pair<int, std::string>> branches = {
        {21, "page 21 1\npage hero 1\npage 21 1\npage hero 1\n"},
        {23, "page 23 1\npage hero 1\npage 27 1\npage 23 1\npage hero 1\n"},
        {31, "page 31 1\npage hero 1\npage 31 1\n"},
        {24, "page 24 1\npage hero 1\n"},
        {28, "page 28 1\npage hero 1\n"},
        {27, ""},
    };
    for (const auto& [id, pages] : branches) {
        Slot23 expected;
        expected.r = kPicked + pages + "page hero 2\n";
        expectSlot23(std::to_string(id).c_str(), {picked(id)}, expected);
    }
    Slot23 alone;
    alone.r = kAlone + "page 27 1\npage hero 2\n";
    expectSlot23("alone", {lone(0), lone(1)}, alone);
    Slot23 notAlone;
    notAlone.r = kPicked + "page 24 1\npage hero 1\npage hero 2\n";
    expectSlot23("an alone answer of 2 is not alone", {lone(2), lone(2), picked(24)}, notAlone);
}

TEST(Scenario08Slot23, TheClosingPagesOfPickRShareTheirSecondLine)
{
    auto closingLine = [](std::vector<chap01test::Answer> answers) {
        SceneRig rig;
        chap01test::scriptAnswers(answers);
        rig.run(c1scene08_23);
        // The second line of the first two-line page of the hero.
        const auto calls = RecordingResident::calls();
        for (std::size_t i = 0; i + 3 < calls.size(); ++i)
            if (calls[i].name == "takeCharaTalkName" && calls[i].strArgs.at(SREG_SPEAKER) == vrkit::cast(vrkit::Role::hero) &&
                calls[i + 2].name == "takeCharaTalkMess" && calls[i + 3].name == "takeEventHitret")
                return calls[i + 2].strArgs.at(SREG_MESSAGE);
        return std::string();
    };
    const std::string alone = closingLine({lone(0), lone(1)});
    EXPECT_FALSE(alone.empty());
    EXPECT_EQ(closingLine({picked(23)}), alone);
    EXPECT_EQ(closingLine({picked(27)}), alone);
}

TEST(Scenario08Slot23, PickS)
{
    const std::string s28 = "isAlone 21 23 24 25 29 30 31\n";
    struct Case {
        const char* name;
        std::vector<chap01test::Answer> answers;
        std::string s;
        std::vector<std::pair<int, int>> registers;
    };
    const std::vector<Case> cases = {
        {"alone", {lone(0), lone(0), lone(1)}, kAlone + "page hero 1\npage 27 1\n", {}},
        {"21", {picked(0), picked(21)}, kPicked + "page 21 1\npage 27 1\n", {}},
        {"30", {picked(0), picked(30)}, kPicked + "page 30 1\npage 27 1\n", {}},
        {"24", {picked(0), picked(24)}, kPicked + "page 24 1\n", {}},
        {"27 has no branch", {picked(0), picked(27)}, kPicked, {}},
        {"28, 26 not in the party", {picked(0), picked(28)}, kPicked + "page 28 1\npage 28 1\npage 27 1\n", {}},
        {"28, 26 in the party, 25 picked", {picked(0), picked(28), picked(25)},
         kPicked + "page 28 1\npage 28 1\npage 26 1\n" + s28 + "chrRnd 21 23 24 25 29 30 31\npage 25 1\npage 26 1\npage 27 1\n",
         {{inPartyRegister(26), 1}}},
        {"28, 26 in the party, nobody else", {lone(0), lone(0), lone(0), lone(1), picked(0), picked(28)},
         kPicked + "page 28 1\npage 28 1\npage 26 1\n" + s28 + "page 28 1\npage 26 1\npage 27 1\n", {{inPartyRegister(26), 1}}},
        {"28, 26's register at 2", {picked(0), picked(28)}, kPicked + "page 28 1\npage 28 1\npage 27 1\n",
         {{inPartyRegister(26), 2}}},
        {"28, 26 in the party, no branch", {picked(0), picked(28), picked(28)},
         kPicked + "page 28 1\npage 28 1\npage 26 1\n" + s28 + "chrRnd 21 23 24 25 29 30 31\npage 26 1\npage 27 1\n",
         {{inPartyRegister(26), 1}}},
    };
    for (const Case& k : cases) {
        Slot23 expected;
        expected.s = k.s;
        expectSlot23(k.name, k.answers, expected, k.registers);
    }
}

TEST(Scenario08Slot23, Character27JoinsOnlyWithRoomAndTheFirstEntry)
{
    const std::vector<std::tuple<const char*, std::vector<chap01test::Answer>, std::string>> cases = {
        {"no room", {room(0)}, "getEpty\npage 27 1\n"},
        {"no room (negative)", {room(-1)}, "getEpty\npage 27 1\n"},
        {"room, take her", {room(1), chosen(1)}, "getEpty\nchoose 2\npage partyParameter 1\naddParty 7\n"},
        {"room, not now", {room(2), chosen(2)}, "getEpty\nchoose 2\npage 27 1\n"},
        {"room, no entry", {room(1), chosen(0)}, "getEpty\nchoose 2\n"},
    };
    for (const auto& [name, answers, choice] : cases) {
        Slot23 expected;
        expected.choice = choice;
        expectSlot23(name, answers, expected);
    }
}

TEST(Scenario08Slot23, TheTwoEntriesAreEightWideCharactersEach)
{
    SceneRig rig;
    chap01test::scriptAnswers({room(1), chosen(2)});
    rig.run(c1scene08_23);
    for (const auto& call : RecordingResident::calls()) {
        if (call.name != "takeMessSelectStart")
            continue;
        EXPECT_EQ(call.intArgs.at(REG_CHOICE_COUNT), 2);
        const std::string first = call.strArgs.at(SREG_CHOICE_BASE + 1);
        const std::string second = call.strArgs.at(SREG_CHOICE_BASE + 2);
        EXPECT_EQ(first.size(), 16u);
        EXPECT_EQ(second.size(), 16u);
        EXPECT_EQ(second.substr(12), "\x81\x40\x81\x40");  // two ideographic spaces
        return;
    }
    ADD_FAILURE() << "no choice offered";
}

TEST(Scenario08Slot23, PickT)
{
    const std::vector<std::tuple<const char*, std::vector<chap01test::Answer>, std::string>> cases = {
        {"alone", {lone(0), lone(0), lone(0), lone(1)}, kAlone + "page hero 1\n"},
        {"25", {picked(0), picked(0), picked(25)}, kPicked + pageOf(25)},
        {"28", {picked(0), picked(0), picked(28)}, kPicked + pageOf(28)},
        {"22", {picked(0), picked(0), picked(22)}, kPicked + pageOf(27)},
    };
    for (const auto& [name, answers, t] : cases) {
        Slot23 expected;
        expected.t = t;
        expectSlot23(name, answers, expected);
    }
}
