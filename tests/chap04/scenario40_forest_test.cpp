// Scenario 40, the forest and the healing: the bait, who offers to stand in
// and who watches, the beast answered three ways (slot 9); the healing, the
// hero's answer to character 21 and the away marks cleared at the close
// (slot 14).
#include <gtest/gtest.h>

#include <string>

#include "chap04_cases.h"
#include "kept_traces.h"

namespace {

// What varies along slot 9, in story order.
struct Forest {
    // Defaults are the plain arms, the ones the trace takes when nobody from a listed pick speaks.
    // Each case overrides only the steps it changes through designated initializers, so a case
    // that names .hiding alone keeps the other six defaults. In footprints, the lone isAlone check
    // goes straight to the hero's page; the 24 case swaps in a chrRnd pick and 24's page.
    std::string footprints = "isAlone 24 25 26 27 28 29 30 31 (== 1)\npage hero 1\n";  // step 3
    // The 24 case keeps this nine-way pick and adds 23's page after it.
    std::string bait = "chrRnd 23 24 25 26 27 28 29 30 31\n";                          // step 5
    // This member has no default, so every case in kC4scene40_09 sets it, because who hides and
    // with whom differs in each.
    std::string hiding;                                                                   // steps 8, 9
    // This isAlone list leaves out 30 and is the same list bathingPick emits, so a case that
    // replaces bathing still expects exactly this check.
    std::string bathing = "isAlone 24 25 26 27 28 29 31 (== 1)\npage 23 1\n";          // step 12
    std::string watching = "isAlone 24 25 26 27 28 29 30 31 (== 1)\n";                  // step 18
    // The "no answer chosen" case empties this, so choose 3 [36 36 36] is followed at once by the
    // anyOrder 15 block.
    std::string answer = "page 23 1\npage s40Beast 1\n";                                  // steps 20 to 23
    // The 24 case answers this pick with 26, so 26's page replaces the hero's.
    std::string kiss = "chrRnd 24 25 26 27 28 29 30 31\npage hero 1\n";                 // step 27
};

// Builds the expected trace by splicing the seven Forest parts between the fixed parts in story
// order. The raw-string pieces carry their own indentation and line breaks. The joined text is
// handed to chap04test::kept, and its const char* result fills the expected-trace field of a
// SceneCase.
const char* forest(const Forest& f)
{
    // The fixed text after the last splice, from the anyOrder 6 block to setDestination 11000, is
    // expected unchanged in every case, so set 14010=1 and set 701=4008 appear whichever way the
    // beast was answered.
    return chap04test::kept("playMidi 114 0\nanyOrder 3: 23 2, hero 1\n" + f.footprints + "page 23 1\npage hero 1\n" + f.bait + R"(
        playMidi 12 0
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
    )" + f.hiding + R"(
        set 701=4006
        mapJump 63 1
        mapJump 63 10
        drawBU 3 5 1 1
        anyOrder 7: 23 3, hero 4
    )" + f.bathing + R"(
        page hero 1
        page 23 1
        clearCG 1
        mapJump 63 2
        playMidi 4 0
        page 23 1
        mapJump 63 3
        page hero 1
    )" + f.watching + R"(
        page s40Beast 1
        page 23 1
        page hero 1
        choose 3 [36 36 36]
    )" + f.answer + R"(
        anyOrder 15: 23 8, s40Beast 7
        drawEV 450 1 1
        page s40Beast 1
        page 23 1
        page soundEffect 1
    )" + f.kiss + R"(
        anyOrder 6: 23 2, s40Beast 4
        clearCG 1
        anyOrder 3: s40Beast 2, 23 1
        mapJump 63 7
        playMidi 12 0
        page hero 1
        mapJump 63 8
        page 23 1
        set 14010=1
        mapJump 63 24
        page hero 1
        set 701=4008
        mapJump 63 9
        setDestination 11000
    )");
}

// This is the opening of every company hiding: the isAlone check over 21 and 24 to 30, then two
// hero pages and one of 23 in any order.
const std::string kHidingWithCompany = "isAlone 21 24 25 26 27 28 29 30 (== 1)\nanyOrder 3: hero 2, 23 1\n";
// After the offer: 23's page, the watcher's, the hero's.
std::string offered(const std::string& offer, const std::string& watcher = "")
{
    // For example, offered("page 30 1\npage hero 1\n") yields the isAlone line, anyOrder 3: hero
    // 2, 23 1, page 30, page hero, page 23, page hero. The watcher's page sits between 23's page
    // and the last hero page. With the default empty watcher those two pages are adjacent, and
    // offered("") in the register-2 case leaves only the opening and those two pages.
    return kHidingWithCompany + offer + "page 23 1\n" + watcher + "page hero 1\n";
}
std::string bathingPick(const std::string& pages)
{
    // The isAlone and chrRnd lines stay even when pages is empty, so the silent cases still expect
    // the pick over 24 to 29 and 31, with nothing after it.
    return "isAlone 24 25 26 27 28 29 31 (== 1)\nchrRnd 24 25 26 27 28 29 31\n" + pages;
}

// Each entry holds a name, the answers given to the isAlone, chrRnd and messSelectStart calls, the
// registers set beforehand, and the expected trace. noBranch stands for a pick or choice that
// lands outside its arms. A register at 1 marks a companion along. The last case shows that 2 in
// every register yields offered(""), with nobody offering or watching. The "first in order" case
// shows that 24 wins over 25, 26, 27 and 30 when all are at 1.
const vrtest::SceneCase kC4scene40_09[] = {
    {"alone in the forest: the hero hides on his own", "isAlone 1 1 1 1 1; messSelectStart 1; chrRnd noBranch noBranch", "",
     forest({.hiding = "isAlone 21 24 25 26 27 28 29 30 (== 1)\npage hero 1\npage 23 1\n"
                       "isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)\npage hero 1 (alone) \"茂みに一人で隠れよう。\"\n"})},
    {"only 31 along: the hero hides with company", "isAlone 1 1 0 1 1; messSelectStart 1; chrRnd noBranch noBranch", "10031=1",
     forest({.hiding = "isAlone 21 24 25 26 27 28 29 30 (== 1)\npage hero 1\npage 23 1\n"
                       "isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)\npage hero 1 (group) \"みんなで茂みに隠れよう。\"\n"})},
    {"24 offers with others along; 29 watches; the bathing talk of 25; the fib answer",
     "isAlone 0 0 0 0 0; chrRnd 24 23 25 31 26; messSelectStart 2", "10024=1 10025=1 10029=1 10028=1",
     forest({.footprints = "isAlone 24 25 26 27 28 29 30 31 (== 1)\nchrRnd 24 25 26 27 28 29 30 31\npage 24 1\n",
             .bait = "chrRnd 23 24 25 26 27 28 29 30 31\npage 23 1\n",
             .hiding = offered("page 24 1\nisAlone 21 25 26 27 28 29 (== 1)\nanyOrder 3: hero 2, 24 1\n", "page 29 1\n"),
             .bathing = bathingPick("anyOrder 4: 25 2, hero 1, 23 1\n"),
             .watching = "isAlone 24 25 26 27 28 29 30 31 (== 1)\nchrRnd 24 25 26 27 28 29 30 31\npage 31 1\n",
             .answer = "anyOrder 5: 23 2, s40Beast 2, hero 1\n",
             .kiss = "chrRnd 24 25 26 27 28 29 30 31\npage 26 1\n"})},
    {"24 offers alone of the others; 28 watches; the beast turned away and called back, 31 answering",
     "isAlone 1 0 1 0 1; chrRnd noBranch 26 31 noBranch; messSelectStart 3", "10024=1 10029=2 10028=1",
     forest({.hiding = offered("page 24 1\nisAlone 21 25 26 27 28 29 (== 1)\npage hero 1\n", "page 28 1\n"),
             .bathing = bathingPick("page 26 1\npage hero 1\n"),
             .answer = R"(
                 anyOrder 3: 23 1, s40Beast 2
                 mapJump 63 4
                 anyOrder 3: hero 2, 23 1
                 mapJump 63 4
                 page 23 1
                 mapJump 63 23
                 page s40Beast 1
                 mapJump 63 6
                 chrRnd 24 25 26 27 28 29 30 31
                 page 31 1
                 page hero 1
                 page s40Beast 1
             )"})},
    {"25 offers, nobody else; 27 at the bath; called back, 24 answering", "isAlone 1 0 1 0 1; chrRnd noBranch 27 24 noBranch; messSelectStart 3",
     "10025=1 10024=2", forest({.hiding = offered("isAlone 21 24 26 27 28 29 (== 1)\npage 25 1\npage hero 1\n"),
                                .bathing = bathingPick("anyOrder 3: 27 2, 23 1\n"),
                                .answer = R"(
                                    anyOrder 3: 23 1, s40Beast 2
                                    mapJump 63 4
                                    anyOrder 3: hero 2, 23 1
                                    mapJump 63 4
                                    page 23 1
                                    mapJump 63 23
                                    page s40Beast 1
                                    mapJump 63 6
                                    chrRnd 24 25 26 27 28 29 30 31
                                    page 24 1
                                    page s40Beast 1
                                )"})},
    {"25 offers with others; 28 at the bath; called back, nobody answering",
     "isAlone 1 0 0 0 1; chrRnd noBranch 28 noBranch noBranch; messSelectStart 3", "10025=1",
     forest({.hiding = offered("isAlone 21 24 26 27 28 29 (== 1)\nanyOrder 3: 25 2, hero 1\n"),
             .bathing = bathingPick("anyOrder 5: 28 3, hero 2\n"),
             .answer = R"(
                 anyOrder 3: 23 1, s40Beast 2
                 mapJump 63 4
                 anyOrder 3: hero 2, 23 1
                 mapJump 63 4
                 page 23 1
                 mapJump 63 23
                 page s40Beast 1
                 mapJump 63 6
                 chrRnd 24 25 26 27 28 29 30 31
                 page s40Beast 1
             )"})},
    {"no answer chosen: straight to the beast's talk", "isAlone 1 0 1 0 1; chrRnd noBranch 29 noBranch; messSelectStart noBranch", "10026=1",
     forest({.hiding = offered("isAlone 21 24 25 27 28 29 (== 1)\npage 26 1\npage hero 1\n"),
             .bathing = bathingPick("anyOrder 5: 29 3, hero 2\n"),
             .answer = ""})},
    {"26 offers with others; 31 at the bath", "isAlone 1 0 0 0 1; chrRnd noBranch 31 noBranch; messSelectStart 1", "10026=1",
     forest({.hiding = offered("isAlone 21 24 25 27 28 29 (== 1)\nanyOrder 3: 26 2, hero 1\n"),
             .bathing = bathingPick("anyOrder 6: 31 4, hero 2\n")})},
    {"27 offers, nobody else; 30 at the bath is silent", "isAlone 1 0 1 0 1; chrRnd noBranch 30 noBranch; messSelectStart 1", "10027=1",
     forest({.hiding = offered("isAlone 21 24 25 26 28 29 (== 1)\nanyOrder 4: 27 2, hero 2\n"), .bathing = bathingPick("")})},
    {"27 offers with others; 24 at the bath", "isAlone 1 0 0 0 1; chrRnd noBranch 24 noBranch; messSelectStart 1", "10027=1",
     forest({.hiding = offered("isAlone 21 24 25 26 28 29 (== 1)\nanyOrder 5: 27 3, hero 2\n"), .bathing = bathingPick("page 24 1\n")})},
    {"30 offers; nobody at the bath answers", "isAlone 1 0 0 1; chrRnd noBranch noBranch noBranch; messSelectStart 1", "10030=1",
     forest({.hiding = offered("page 30 1\npage hero 1\n"), .bathing = bathingPick("")})},
    {"the first in order offers: 24 before 25, 26, 27 and 30", "isAlone 1 0 1 1 1; chrRnd noBranch noBranch; messSelectStart 1",
     "10024=1 10025=1 10026=1 10027=1 10030=1", forest({.hiding = offered("page 24 1\nisAlone 21 25 26 27 28 29 (== 1)\npage hero 1\n")})},
    {"in-party registers at 2: nobody offers, nobody watches", "isAlone 1 0 1 1; chrRnd noBranch noBranch; messSelectStart 1",
     "10024=2 10025=2 10026=2 10027=2 10030=2 10029=2 10028=2", forest({.hiding = offered("")})},
};

// This is the shared opening of slot 14. Everything up to choose 3 [42 42 42] runs before the
// choice, including set 14001=1, clearDestination and endScenario 4000, so every case expects it
// whatever answer follows, even with no answer at all.
const std::string kHealing = R"(
        playMidi 10 0
        mapJump 38 41
        page hero 1
        mapJump 38 42
        drawBU 1 2 1 1
        page 21 1
        page hero 1
        mapJump 38 43
        playMidi 2 0
        page 23 1
        mapJump 38 45
        anyOrder 5: comment 2, 23 2, 21 1
        mapJump 38 42
        drawBU 1 1 1 1
        page 21 1
        set 701=4014
        set 14001=1
        clearDestination
        endScenario 4000
        set 701=4099
        choose 3 [42 42 42]
)";

// The close on every path: the away marks of 21 and 22 back at 0.
const std::string kMarksCleared = R"(
        clearCG 1
        mapJump 38 46
        set 10041=0
        set 10042=0
)";

// Each case appends its answer arm to kHealing and then kMarksCleared. Answer 3 leads to a second
// choose 2 [18 18]: its first answer ends with subLove 21 1 and addHurt 21 3, its second matches
// answer 1 with addLove 21 3 and subHurt 21 2, and noBranch leaves 21's values alone. For example,
// answer 2 with chrRnd 27 puts page 27 between the pick and 21's page, then addLove 21 1 and
// subHurt 21 1.
const vrtest::SceneCase kC4scene40_14[] = {
    {"a comrade: helping goes without saying", "messSelectStart 1", "10041=1 10042=1", chap04test::kept(kHealing + R"(
        mapJump 38 44
        page hero 1
        page 21 1
        addLove 21 3
        subHurt 21 2
    )" + kMarksCleared)},
    {"anything for 21: a companion teases", "messSelectStart 2; chrRnd 27", "10041=1 10042=1", chap04test::kept(kHealing + R"(
        mapJump 38 44
        page hero 1
        page 21 1
        chrRnd 24 25 26 27 28 29 30 31
        page 27 1
        page 21 1
        addLove 21 1
        subHurt 21 1
    )" + kMarksCleared)},
    {"anything for 21, nobody of the list answers: 23 teases", "messSelectStart 2; chrRnd noBranch", "10041=1 10042=1", chap04test::kept(kHealing + R"(
        mapJump 38 44
        page hero 1
        page 21 1
        chrRnd 24 25 26 27 28 29 30 31
        page 23 1
        page 21 1
        addLove 21 1
        subHurt 21 1
    )" + kMarksCleared)},
    {"a valuable fighter, and he means it", "messSelectStart 3 1", "10041=1 10042=1", chap04test::kept(kHealing + R"(
        mapJump 38 44
        page hero 1
        page 21 1
        choose 2 [18 18]
        page hero 1
        drawBU 1 2 1 1
        page 21 1
        subLove 21 1
        addHurt 21 3
    )" + kMarksCleared)},
    {"a valuable fighter, only embarrassment: as much as the first answer", "messSelectStart 3 2; chrRnd 31", "10041=1 10042=1", chap04test::kept(kHealing + R"(
        mapJump 38 44
        page hero 1
        page 21 1
        choose 2 [18 18]
        chrRnd 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page 21 1
        addLove 21 3
        subHurt 21 2
    )" + kMarksCleared)},
    {"embarrassment, nobody of the list answers: 23 speaks", "messSelectStart 3 2; chrRnd noBranch", "10041=1 10042=1", chap04test::kept(kHealing + R"(
        mapJump 38 44
        page hero 1
        page 21 1
        choose 2 [18 18]
        chrRnd 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        page 21 1
        addLove 21 3
        subHurt 21 2
    )" + kMarksCleared)},
    {"a valuable fighter, then no answer: no change", "messSelectStart 3 noBranch", "10041=1 10042=1", chap04test::kept(kHealing + R"(
        mapJump 38 44
        page hero 1
        page 21 1
        choose 2 [18 18]
    )" + kMarksCleared)},
    {"no answer at all: the end mark stands all the same", "messSelectStart noBranch", "10041=1 10042=1", chap04test::kept(kHealing + kMarksCleared)},
};

// Runs every case of the table against c4scene40_09 using the shared chap04test::kForm.
TEST(Chap04Scenario40Scenes, c4scene40_09) { vrtest::expectCases(c4scene40_09, kC4scene40_09, chap04test::kForm); }
TEST(Chap04Scenario40Scenes, c4scene40_14) { vrtest::expectCases(c4scene40_14, kC4scene40_14, chap04test::kForm); }

} // namespace
