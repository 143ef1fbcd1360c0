// Scenario 38, slot 2: the strangers at the tower. The scene's fixed run is
// written once; each case gives what its alone tests, picks and choice make
// of the places that vary.
#include <gtest/gtest.h>

#include <string>

#include "chap04_cases.h"
#include "kept_traces.h"

namespace {

// What varies along the scene, in story order; empty: nothing there.
struct Varying {
    // The fixed line "page hero 1" follows this piece directly, so it must be empty or end in a
    // newline, or its last line runs into that page. With company it holds two picks, and the
    // second can lead into the inner pick.
    std::string beforeTower;  // the alone test and picks on the way (steps 2 to 5)
    // The scenario's start (set 13800=1, startScenario 3800) comes right after this piece. It
    // opens with a newline, so a trailing newline here is optional.
    std::string strangers;    // on seeing them (steps 7, 8)
    // The fixed "anyOrder 11" line follows directly, so this piece must end in a newline. One pick
    // can give several pages: in the case where 24, 21 and 22 answer, it is "page 24, page 21,
    // page 22".
    std::string firstWords;   // after the first exchange (steps 13, 14)
    // The fixed "anyOrder 5" line follows directly, so this piece must end in a newline. With the
    // hero alone it holds two hero pages after the alone test.
    std::string ignorant;     // on being called ignorant (steps 16, 17)
    // This piece can hold more than pages. In the case where 30 speaks up it sets 13802=1, and in
    // the case where 31 senses the tower it adds "mapJump 32 10" and a sound effect.
    std::string theWoman;     // on hearing of the woman (steps 19, 20)
    // This piece sits between "choose 3" and the fixed pages that follow. It is empty when no
    // entry is chosen. For the cloaked man's ally no alone test comes before it, and the seven
    // pages open the piece.
    std::string answer;       // the answer to the choice (steps 22 to 25)
    // In the cases here, 13802 at 1 (set now or in an earlier run) gives 30 two exchanges. At 2,
    // or when it is unset, 30 gives one.
    std::string afterwards;   // once they have gone (steps 31, 32)
};

// The whole expected trace, kept alive for the case table.
const char* scene(const Varying& v)
{
    // The trace is built by alternating fixed text with the Varying pieces in story order. The
    // string goes to kept, so the pointer the case table stores outlives this call. Each call adds
    // its own entry, even when the text repeats. With aloneWith(""), "choose 3 [24 24 24]" runs
    // straight into "anyOrder 3: s38Cloaked 2, hero 1".
    return chap04test::kept("playMidi 114 0\n" + v.beforeTower + "page hero 1\n" + v.strangers + R"(
        set 13800=1
        startScenario 3800
        set 701=3800
        mapJump 32 5
        page hero 1
        mapJump 32 6
        playMidi 8 0
        drawBU 46 1 1 1
        anyOrder 5: s38Cloaked 1, hero 3, s38Burly 1
    )" + v.firstWords + "anyOrder 11: s38Burly 1, s38Cloaked 5, hero 5\n" + v.ignorant +
                     "anyOrder 5: s38Cloaked 3, hero 2\n" + v.theWoman + R"(
        anyOrder 4: s38Cloaked 3, hero 1
        choose 3 [24 24 24]
    )" + v.answer + R"(
        anyOrder 3: s38Cloaked 2, hero 1
        clearCG 1
        page s38Cloaked 1
        mapJump 32 7
        anyOrder 6: s38Burly 1, s38Cloaked 3, hero 2
        mapJump 32 8
        anyOrder 3: s38Cloaked 2, hero 1
        page s38CloakedName 1
        mapJump 32 9
        page hero 1
    )" + v.afterwards + R"(
        mapJump 32 11
        set 13801=1
        clearDestination
        endScenario 3800
        set 701=3899
    )");
}

// The alone test over ten ids: 21, then 23 to 31. 22, the hero's own id by kForm's comment, is
// left out of this list and of kPick, so a pick of 22 adds nothing.
const std::string kAlone = "isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)\n";
// A pick over the same ten ids as kAlone. Each kPick in a piece uses up the next chrRnd answer in
// the case.
const std::string kPick = "chrRnd 21 23 24 25 26 27 28 29 30 31\n";
// The list used after 27 has been picked on the way: kPick's list without 27. So 27 picked again
// here counts as outside the list and gives the hero's page.
const std::string kInnerPick = "chrRnd 21 23 24 25 26 28 29 30 31\n";
// 3 + 3 + 1 = 7 pages, in any order. The neutral answer adds this after its alone test, and the
// cloaked man's ally uses it alone.
const std::string kSevenPages = "anyOrder 7: s38Cloaked 3, hero 3, s38Short 1\n";

// The hero alone everywhere; only the answer varies.
Varying aloneWith(const std::string& answer)
{
    // Every alone test answers 1 here, so each place holds the alone line and the hero's pages,
    // and no pick is made. Each place has one alone test, which makes seven in all, except when
    // the answer leaves its own test out.
    return {.beforeTower = kAlone + "page hero 1\n",
            .strangers = kAlone + "page hero 1\n",
            .firstWords = kAlone,
            .ignorant = kAlone + "page hero 1\npage hero 1\n",
            .theWoman = kAlone + "page hero 1\n",
            .answer = answer,
            .afterwards = kAlone};
}

// Each row gives a description, the answers for the scene's alone tests, picks and choice in the
// order they are asked, any registers set beforehand, and the trace. The answers are counted
// against the pieces. For the woman's ally, "chrRnd 23 21 23 25 25 27 23 21" is two picks before
// the tower, then one each for the strangers, the first words, ignorant, the woman, the answer and
// afterwards: eight in all. The neutral answer makes no pick, so it takes seven. The cloaked man's
// ally drops the answer's alone test, so it takes six isAlone answers.
const vrtest::SceneCase kC4scene38_02[] = {
    {"alone, the woman's ally", "isAlone 1 1 1 1 1 1 1; messSelectStart 1", "",
     scene(aloneWith(kAlone + "page hero 1\npage s38Cloaked 1\naddLove 0 1\n"))},
    {"alone, neutral: the leader presses on", "isAlone 1 1 1 1 1 1 1; messSelectStart 2", "", scene(aloneWith(kAlone + kSevenPages))},
    {"alone, the cloaked man's ally", "isAlone 1 1 1 1 1 1; messSelectStart 3", "",
     scene(aloneWith(kSevenPages + "subLove 0 1\naddHurt 0 1\n"))},
    {"alone, no entry chosen: no answer, no affection", "isAlone 1 1 1 1 1 1; messSelectStart noBranch", "", scene(aloneWith(""))},
    {"with company, every pick outside its list, neutral: no reaction at all",
     "isAlone 0 0 0 0 0 0 0; chrRnd noBranch noBranch noBranch noBranch noBranch noBranch noBranch; messSelectStart 2", "",
     scene({.beforeTower = kAlone + kPick + "page hero 1\n" + kPick,
            .strangers = kAlone + kPick,
            .firstWords = kAlone + kPick,
            .ignorant = kAlone + kPick,
            .theWoman = kAlone + kPick,
            .answer = kAlone,
            .afterwards = kAlone + kPick})},
    {"one page each, the woman's ally with a companion's word", "isAlone 0 0 0 0 0 0 0; chrRnd 23 21 23 25 25 27 23 21; messSelectStart 1",
     "", scene({.beforeTower = kAlone + kPick + "page 23 1\npage hero 1\n" + kPick + "page 21 1\n",
                .strangers = kAlone + kPick + "page 23 1\n",
                .firstWords = kAlone + kPick + "page 25 1\n",
                .ignorant = kAlone + kPick + "page 25 1\n",
                .theWoman = kAlone + kPick + "page 27 1\n",
                .answer = kAlone + kPick + "page 23 1\npage s38Cloaked 1\naddLove 0 1\n",
                .afterwards = kAlone + kPick + "page 21 1\n"})},
    {"24, 21 and 22 answer; the cloaked man's ally with company", "isAlone 0 0 0 0 0 0; chrRnd 24 24 21 24 21 21 24; messSelectStart 3",
     "10021=1", scene({.beforeTower = kAlone + kPick + "page 24 1\npage hero 1\n" + kPick + "page 24 1\npage hero 1\n",
                       .strangers = kAlone + kPick + "page 21 1\npage hero 1\n",
                       .firstWords = kAlone + kPick + "page 24 1\npage 21 1\npage 22 1\n",
                       .ignorant = kAlone + kPick + "page 21 1\npage 21 1\n",
                       .theWoman = kAlone + kPick + "page 21 1\npage hero 1\n",
                       .answer = kSevenPages + "subLove 0 1\naddHurt 0 1\n",
                       .afterwards = kAlone + kPick + "page 24 1\npage hero 1\n"})},
    {"21 and 22 answer the woman's ally", "isAlone 0 0 0 0 0 0 0; chrRnd 22 22 22 22 22 22 21 22; messSelectStart 1", "",
     scene({.beforeTower = kAlone + kPick + "page hero 1\n" + kPick,
            .strangers = kAlone + kPick,
            .firstWords = kAlone + kPick,
            .ignorant = kAlone + kPick,
            .theWoman = kAlone + kPick,
            .answer = kAlone + kPick + "page 21 1\npage 22 1\npage s38Cloaked 1\naddLove 0 1\n",
            .afterwards = kAlone + kPick})},
    {"26 with 31 along; 29, 24 without 21, 31, 23 and 26 answer", "isAlone 0 0 0 0 0 0 0; chrRnd 22 26 29 24 31 23 26; messSelectStart 2",
     "10031=1 10021=2", scene({.beforeTower = kAlone + kPick + "page hero 1\n" + kPick + "page 26 1\npage hero 1\npage 31 1\npage 26 1\n",
                               .strangers = kAlone + kPick + "anyOrder 4: 29 2, hero 2\n",
                               .firstWords = kAlone + kPick + "page 24 1\npage hero 1\n",
                               .ignorant = kAlone + kPick + "page 31 1\npage hero 1\n",
                               .theWoman = kAlone + kPick + "anyOrder 7: 23 3, s38Cloaked 1, hero 3\n",
                               .answer = kAlone,
                               .afterwards = kAlone + kPick + "anyOrder 3: 26 2, hero 1\n"})},
    {"26 without 31 (its register 2); 31 and 28 in the second half", "isAlone 0 0 0 0 0 0 0; chrRnd 22 26 31 22 22 24 28; messSelectStart 2",
     "10031=2", scene({.beforeTower = kAlone + kPick + "page hero 1\n" + kPick + "page 26 1\npage hero 1\npage 26 1\n",
                       .strangers = kAlone + kPick + "anyOrder 4: 31 2, hero 2\n",
                       .firstWords = kAlone + kPick,
                       .ignorant = kAlone + kPick,
                       .theWoman = kAlone + kPick + "page 24 1\npage hero 1\npage hero 1\n",
                       .answer = kAlone,
                       .afterwards = kAlone + kPick + "anyOrder 4: 28 2, hero 2\n"})},
    {"27, then 21 in the inner pick; 25 and 29", "isAlone 0 0 0 0 0 0 0; chrRnd 22 27 21 26 26 22 25 29; messSelectStart 2", "",
     scene({.beforeTower = kAlone + kPick + "page hero 1\n" + kPick + "anyOrder 4: 27 3, hero 1\n" + kInnerPick + "anyOrder 3: 21 2, hero 1\npage 27 1\n",
            .strangers = kAlone + kPick + "page 26 1\npage hero 1\n",
            .firstWords = kAlone + kPick + "page 26 1\n",
            .ignorant = kAlone + kPick,
            .theWoman = kAlone + kPick + "page 25 1\npage hero 1\n",
            .answer = kAlone,
            .afterwards = kAlone + kPick + "anyOrder 4: 29 2, hero 2\n"})},
    {"27, then 26 with 22 along; 26 and 27 later", "isAlone 0 0 0 0 0 0 0; chrRnd 22 27 26 27 27 27 26 27; messSelectStart 2", "10022=1",
     scene({.beforeTower = kAlone + kPick + "page hero 1\n" + kPick + "anyOrder 4: 27 3, hero 1\n" + kInnerPick +
                           "page 26 1\nanyOrder 6: 26 2, 21 2, hero 2\npage 27 1\n",
            .strangers = kAlone + kPick + "page 27 1\npage hero 1\n",
            .firstWords = kAlone + kPick + "page 27 1\n",
            .ignorant = kAlone + kPick + "page 27 1\npage 27 1\n",
            .theWoman = kAlone + kPick + "anyOrder 6: 26 3, hero 3\n",
            .answer = kAlone,
            .afterwards = kAlone + kPick + "anyOrder 3: 27 2, hero 1\n"})},
    {"27, then 26 without 22 (its register 2); 28 and 31", "isAlone 0 0 0 0 0 0 0; chrRnd 22 27 26 28 28 28 28 31; messSelectStart 2", "10022=2",
     scene({.beforeTower = kAlone + kPick + "page hero 1\n" + kPick + "anyOrder 4: 27 3, hero 1\n" + kInnerPick + "page 26 1\npage 27 1\n",
            .strangers = kAlone + kPick + "page 28 1\npage hero 1\n",
            .firstWords = kAlone + kPick + "page 28 1\n",
            .ignorant = kAlone + kPick + "page 28 1\npage 28 1\n",
            .theWoman = kAlone + kPick + "page 28 1\npage hero 1\n",
            .answer = kAlone,
            .afterwards = kAlone + kPick + "anyOrder 5: 31 3, hero 2\n"})},
    {"27, then an answer outside the inner list: the hero's page", "isAlone 0 0 0 0 0 0 0; chrRnd 22 27 noBranch 22 22 22 29 30; messSelectStart 2",
     "", scene({.beforeTower = kAlone + kPick + "page hero 1\n" + kPick + "anyOrder 4: 27 3, hero 1\n" + kInnerPick + "page hero 1\npage 27 1\n",
                .strangers = kAlone + kPick,
                .firstWords = kAlone + kPick,
                .ignorant = kAlone + kPick,
                .theWoman = kAlone + kPick + "anyOrder 3: 29 1, hero 2\n",
                .answer = kAlone,
                .afterwards = kAlone + kPick + "anyOrder 3: 30 2, hero 1\npage hero 1\n"})},
    {"27 itself in the inner pick is outside it; 24 inside it", "isAlone 0 0 0 0 0 0 0; chrRnd 22 27 27 22 22 22 22 22; messSelectStart 2", "",
     scene({.beforeTower = kAlone + kPick + "page hero 1\n" + kPick + "anyOrder 4: 27 3, hero 1\n" + kInnerPick + "page hero 1\npage 27 1\n",
            .strangers = kAlone + kPick,
            .firstWords = kAlone + kPick,
            .ignorant = kAlone + kPick,
            .theWoman = kAlone + kPick,
            .answer = kAlone,
            .afterwards = kAlone + kPick})},
    {"30 speaks up to the cloaked man, and remembers it afterwards", "isAlone 0 0 0 0 0 0 0; chrRnd 22 27 24 22 22 22 30 30; messSelectStart 2",
     "", scene({.beforeTower = kAlone + kPick + "page hero 1\n" + kPick + "anyOrder 4: 27 3, hero 1\n" + kInnerPick + "page 24 1\npage 27 1\n",
                .strangers = kAlone + kPick,
                .firstWords = kAlone + kPick,
                .ignorant = kAlone + kPick,
                .theWoman = kAlone + kPick + "anyOrder 5: 30 2, s38Cloaked 1, hero 2\nset 13802=1\n",
                .answer = kAlone,
                .afterwards = kAlone + kPick + "anyOrder 3: 30 2, hero 1\nanyOrder 3: 30 2, hero 1\npage hero 1\n"})},
    {"13802 from an earlier run: the extra pages without step 20's 30", "isAlone 0 0 0 0 0 0 0; chrRnd 22 22 22 22 22 22 30; messSelectStart 2",
     "13802=1", scene({.beforeTower = kAlone + kPick + "page hero 1\n" + kPick,
                       .strangers = kAlone + kPick,
                       .firstWords = kAlone + kPick,
                       .ignorant = kAlone + kPick,
                       .theWoman = kAlone + kPick,
                       .answer = kAlone,
                       .afterwards = kAlone + kPick + "anyOrder 3: 30 2, hero 1\nanyOrder 3: 30 2, hero 1\npage hero 1\n"})},
    {"13802 at 2 is not the flag: no extra pages", "isAlone 0 0 0 0 0 0 0; chrRnd 22 22 22 22 22 22 30; messSelectStart 2", "13802=2",
     scene({.beforeTower = kAlone + kPick + "page hero 1\n" + kPick,
            .strangers = kAlone + kPick,
            .firstWords = kAlone + kPick,
            .ignorant = kAlone + kPick,
            .theWoman = kAlone + kPick,
            .answer = kAlone,
            .afterwards = kAlone + kPick + "anyOrder 3: 30 2, hero 1\npage hero 1\n"})},
    {"31 senses the tower: the extra jump and the sound", "isAlone 0 0 0 0 0 0 0; chrRnd 22 22 22 22 22 31 23; messSelectStart 2", "",
     scene({.beforeTower = kAlone + kPick + "page hero 1\n" + kPick,
            .strangers = kAlone + kPick,
            .firstWords = kAlone + kPick,
            .ignorant = kAlone + kPick,
            .theWoman = kAlone + kPick + "anyOrder 4: 31 2, s38Cloaked 1, hero 1\nmapJump 32 10\n" +
                        "anyOrder 5: soundEffect 1, 31 1, s38Cloaked 1, hero 2\n",
            .answer = kAlone,
            .afterwards = kAlone + kPick + "page 23 1\n"})},
};

// Every row is run against c4scene38_02, together with chapter 4's shared form from
// chap04_cases.h: one to three lines a page and the answer ids no pick of the chapter branches on.
TEST(Chap04Scenario38Scenes, c4scene38_02) { vrtest::expectCases(c4scene38_02, kC4scene38_02, chap04test::kForm); }

} // namespace
