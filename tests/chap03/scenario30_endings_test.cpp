// Scenario 30, slots 19 to 24: the six endings, each run by its slot.
#include <gtest/gtest.h>

#include "chap03_cases.h"

namespace {

// Each entry holds four fields: a label, a chrRnd line with one pick per chrRnd prompt, an empty
// third field, and the expected command trace. The picks come in the order the prompts appear in
// the trace. In the first case, chrRnd 25 27 28 31 takes 27, chrRnd 23 25 26 30 takes 30, chrRnd
// 23 27 28 29 31 takes 27, and the second chrRnd 23 25 26 30 takes 25. Each pick is one of the
// numbers its prompt offers, and the pages after that prompt are the picked character's. The pick
// also sets how many pages follow: after the first prompt, 31 gets four page pairs with s30Woman,
// while 25, 27 and 28 get three.
const vrtest::SceneCase kC3scene30_19[] = {
    {"27, 30, 27 and 25", "chrRnd 27 30 27 25", "", R"(
        playMidi 110 0
        mapJump 520 2
        page s30Woman 1
        page s30Woman 1
        chrRnd 25 27 28 31
        page 27 1
        page s30Woman 1
        page 27 1
        page s30Woman 1
        page 27 1
        page s30Woman 1
        chrRnd 23 25 26 30
        page 30 1
        page 30 1
        page s30Woman 1
        page s30Woman 1
        page s30Woman 1
        page hero 1
        page hero 1
        chrRnd 23 27 28 29 31
        page 27 1
        page s30Woman 1
        page 27 1
        page s30Woman 1
        page 27 1
        page s30Woman 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page s30Woman 1
        mapJump 520 1
        set 13090=1
        chrRnd 23 25 26 30
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        addLove 23 4
        subHurt 23 5
        addLove 25 4
        subHurt 25 3
        addLove 26 4
        subHurt 26 5
        addLove 27 4
        subHurt 27 3
        addLove 28 4
        subHurt 28 3
        addLove 29 4
        subHurt 29 3
    )"},
    {"31, 26, 28 and 26", "chrRnd 31 26 28 26", "", R"(
        playMidi 110 0
        mapJump 520 2
        page s30Woman 1
        page s30Woman 1
        chrRnd 25 27 28 31
        page 31 1
        page s30Woman 1
        page 31 1
        page s30Woman 1
        page 31 1
        page s30Woman 1
        page 31 1
        page s30Woman 1
        chrRnd 23 25 26 30
        page 26 1
        page s30Woman 1
        page s30Woman 1
        page s30Woman 1
        page hero 1
        page hero 1
        chrRnd 23 27 28 29 31
        page 28 1
        page s30Woman 1
        page 28 1
        page s30Woman 1
        page 28 1
        page s30Woman 1
        page hero 1
        page 28 1
        page s30Woman 1
        page hero 1
        page s30Woman 1
        mapJump 520 1
        set 13090=1
        chrRnd 23 25 26 30
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        addLove 23 4
        subHurt 23 5
        addLove 25 4
        subHurt 25 3
        addLove 26 4
        subHurt 26 5
        addLove 27 4
        subHurt 27 3
        addLove 28 4
        subHurt 28 3
        addLove 29 4
        subHurt 29 3
    )"},
    {"25, 25, 29 and 30", "chrRnd 25 25 29 30", "", R"(
        playMidi 110 0
        mapJump 520 2
        page s30Woman 1
        page s30Woman 1
        chrRnd 25 27 28 31
        page 25 1
        page s30Woman 1
        page 25 1
        page s30Woman 1
        page 25 1
        page s30Woman 1
        chrRnd 23 25 26 30
        page 25 1
        page 25 1
        page s30Woman 1
        page s30Woman 1
        page s30Woman 1
        page hero 1
        page hero 1
        chrRnd 23 27 28 29 31
        page 29 1
        page s30Woman 1
        page 29 1
        page s30Woman 1
        page 29 1
        page s30Woman 1
        page 29 1
        page s30Woman 1
        page hero 1
        page s30Woman 1
        mapJump 520 1
        set 13090=1
        chrRnd 23 25 26 30
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        addLove 23 4
        subHurt 23 5
        addLove 25 4
        subHurt 25 3
        addLove 26 4
        subHurt 26 5
        addLove 27 4
        subHurt 27 3
        addLove 28 4
        subHurt 28 3
        addLove 29 4
        subHurt 29 3
    )"},
    {"28, 23, 31 and 23", "chrRnd 28 23 31 23", "", R"(
        playMidi 110 0
        mapJump 520 2
        page s30Woman 1
        page s30Woman 1
        chrRnd 25 27 28 31
        page 28 1
        page s30Woman 1
        page 28 1
        page s30Woman 1
        page 28 1
        page s30Woman 1
        chrRnd 23 25 26 30
        page 23 1
        page 23 1
        page s30Woman 1
        page s30Woman 1
        page s30Woman 1
        page hero 1
        page hero 1
        chrRnd 23 27 28 29 31
        page 31 1
        page s30Woman 1
        page 31 1
        page s30Woman 1
        page 31 1
        page s30Woman 1
        page hero 1
        page 31 1
        page s30Woman 1
        page hero 1
        page 31 1
        page 31 1
        page hero 1
        page s30Woman 1
        mapJump 520 1
        set 13090=1
        chrRnd 23 25 26 30
        page 23 1
        page 23 1
        page hero 1
        addLove 23 4
        subHurt 23 5
        addLove 25 4
        subHurt 25 3
        addLove 26 4
        subHurt 26 5
        addLove 27 4
        subHurt 27 3
        addLove 28 4
        subHurt 28 3
        addLove 29 4
        subHurt 29 3
    )"},
    {"23 leads the farewell", "chrRnd 25 23 23 25", "", R"(
        playMidi 110 0
        mapJump 520 2
        page s30Woman 1
        page s30Woman 1
        chrRnd 25 27 28 31
        page 25 1
        page s30Woman 1
        page 25 1
        page s30Woman 1
        page 25 1
        page s30Woman 1
        chrRnd 23 25 26 30
        page 23 1
        page 23 1
        page s30Woman 1
        page s30Woman 1
        page s30Woman 1
        page hero 1
        page hero 1
        chrRnd 23 27 28 29 31
        page 23 1
        page s30Woman 1
        page 23 1
        page s30Woman 1
        page 23 1
        page s30Woman 1
        page 23 1
        page s30Woman 1
        page 23 1
        page hero 1
        page s30Woman 1
        mapJump 520 1
        set 13090=1
        chrRnd 23 25 26 30
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        addLove 23 4
        subHurt 23 5
        addLove 25 4
        subHurt 25 3
        addLove 26 4
        subHurt 26 5
        addLove 27 4
        subHurt 27 3
        addLove 28 4
        subHurt 28 3
        addLove 29 4
        subHurt 29 3
    )"},
    {"nobody answers: the hero's pages", "chrRnd noBranch noBranch noBranch noBranch", "", R"(
        playMidi 110 0
        mapJump 520 2
        page s30Woman 1
        page s30Woman 1
        chrRnd 25 27 28 31
        page hero 1
        page s30Woman 1
        page hero 1
        page s30Woman 1
        page hero 1
        page s30Woman 1
        chrRnd 23 25 26 30
        page hero 1
        page hero 1
        page s30Woman 1
        page s30Woman 1
        page s30Woman 1
        page hero 1
        page hero 1
        chrRnd 23 27 28 29 31
        page s30Woman 1
        page hero 1
        page s30Woman 1
        page hero 1
        page s30Woman 1
        page hero 1
        page s30Woman 1
        page s30Woman 1
        mapJump 520 1
        set 13090=1
        chrRnd 23 25 26 30
        page hero 1
        page hero 1
        addLove 23 4
        subHurt 23 5
        addLove 25 4
        subHurt 25 3
        addLove 26 4
        subHurt 26 5
        addLove 27 4
        subHurt 27 3
        addLove 28 4
        subHurt 28 3
        addLove 29 4
        subHurt 29 3
    )"},
};

// One gtest test covers each slot, so a failing case in this table is reported under
// Chap03Scenes.c3scene30_19. The six traces share every line outside the picked pages, and that
// includes the closing tally. The tally gives addLove 4 to 23 and to 25 through 29, with subHurt 5
// for 23 and 26 and subHurt 3 for the other four, so changing it means editing all six cases. With
// noBranch at every prompt, hero pages stand where the picked character's would be. After the last
// prompt only two hero pages are left, against three to six pages when someone is picked.
TEST(Chap03Scenes, c3scene30_19) { vrtest::expectCases(c3scene30_19, kC3scene30_19, chap03test::kForm); }

// Slot 20 runs five chrRnd prompts: the four of slot 19, then a last chrRnd that offers all nine
// numbers from 23 to 31, so each choice line carries five picks. The part before mapJump 520 1 is
// shorter than in slot 19. After chrRnd 23 27 28 29 31 the pick speaks twice around one s30Woman
// page and a hero page, where slot 19 gives three or more pick pages. The closing tally subtracts:
// subLove 6 and addHurt 5 for 23 and for 25 through 29. Numbers 24, 30 and 31 can be picked but
// have no tally line.
const vrtest::SceneCase kC3scene30_20[] = {
    {"31, 26, 23, 30 and 24", "chrRnd 31 26 23 30 24", "", R"(
        playMidi 110 0
        mapJump 520 2
        page s30Woman 1
        page s30Woman 1
        chrRnd 25 27 28 31
        page 31 1
        page s30Woman 1
        page 31 1
        page s30Woman 1
        page 31 1
        page s30Woman 1
        page 31 1
        page s30Woman 1
        chrRnd 23 25 26 30
        page 26 1
        page s30Woman 1
        page s30Woman 1
        page s30Woman 1
        page hero 1
        page hero 1
        chrRnd 23 27 28 29 31
        page 23 1
        page s30Woman 1
        page 23 1
        page hero 1
        page s30Woman 1
        mapJump 520 1
        set 13090=1
        chrRnd 23 25 26 30
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page hero 1
        subLove 23 6
        addHurt 23 5
        subLove 25 6
        addHurt 25 5
        subLove 26 6
        addHurt 26 5
        subLove 27 6
        addHurt 27 5
        subLove 28 6
        addHurt 28 5
        subLove 29 6
        addHurt 29 5
    )"},
    {"nobody answers", "chrRnd noBranch noBranch noBranch noBranch noBranch", "", R"(
        playMidi 110 0
        mapJump 520 2
        page s30Woman 1
        page s30Woman 1
        chrRnd 25 27 28 31
        page hero 1
        page s30Woman 1
        page hero 1
        page s30Woman 1
        page s30Woman 1
        chrRnd 23 25 26 30
        page hero 1
        page hero 1
        page s30Woman 1
        page s30Woman 1
        page s30Woman 1
        page hero 1
        page hero 1
        chrRnd 23 27 28 29 31
        page s30Woman 1
        page hero 1
        page s30Woman 1
        page hero 1
        page s30Woman 1
        mapJump 520 1
        set 13090=1
        chrRnd 23 25 26 30
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        subLove 23 6
        addHurt 23 5
        subLove 25 6
        addHurt 25 5
        subLove 26 6
        addHurt 26 5
        subLove 27 6
        addHurt 27 5
        subLove 28 6
        addHurt 28 5
        subLove 29 6
        addHurt 29 5
    )"},
    {"25, 23, 27, 25 and 29", "chrRnd 25 23 27 25 29", "", R"(
        playMidi 110 0
        mapJump 520 2
        page s30Woman 1
        page s30Woman 1
        chrRnd 25 27 28 31
        page 25 1
        page s30Woman 1
        page 25 1
        page s30Woman 1
        page 25 1
        page s30Woman 1
        chrRnd 23 25 26 30
        page 23 1
        page 23 1
        page s30Woman 1
        page s30Woman 1
        page s30Woman 1
        page hero 1
        page hero 1
        chrRnd 23 27 28 29 31
        page 27 1
        page s30Woman 1
        page 27 1
        page 27 1
        page hero 1
        page s30Woman 1
        mapJump 520 1
        set 13090=1
        chrRnd 23 25 26 30
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page hero 1
        subLove 23 6
        addHurt 23 5
        subLove 25 6
        addHurt 25 5
        subLove 26 6
        addHurt 26 5
        subLove 27 6
        addHurt 27 5
        subLove 28 6
        addHurt 28 5
        subLove 29 6
        addHurt 29 5
    )"},
    {"28, 25, 28, 26 and 31", "chrRnd 28 25 28 26 31", "", R"(
        playMidi 110 0
        mapJump 520 2
        page s30Woman 1
        page s30Woman 1
        chrRnd 25 27 28 31
        page 28 1
        page s30Woman 1
        page 28 1
        page s30Woman 1
        page 28 1
        page s30Woman 1
        chrRnd 23 25 26 30
        page 25 1
        page 25 1
        page s30Woman 1
        page s30Woman 1
        page s30Woman 1
        page hero 1
        page hero 1
        chrRnd 23 27 28 29 31
        page 28 1
        page s30Woman 1
        page 28 1
        page hero 1
        page s30Woman 1
        mapJump 520 1
        set 13090=1
        chrRnd 23 25 26 30
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page soundEffect 1
        page hero 1
        subLove 23 6
        addHurt 23 5
        subLove 25 6
        addHurt 25 5
        subLove 26 6
        addHurt 26 5
        subLove 27 6
        addHurt 27 5
        subLove 28 6
        addHurt 28 5
        subLove 29 6
        addHurt 29 5
    )"},
    {"27, 30, 29, 23 and 23", "chrRnd 27 30 29 23 23", "", R"(
        playMidi 110 0
        mapJump 520 2
        page s30Woman 1
        page s30Woman 1
        chrRnd 25 27 28 31
        page 27 1
        page s30Woman 1
        page 27 1
        page s30Woman 1
        page 27 1
        page s30Woman 1
        chrRnd 23 25 26 30
        page 30 1
        page 30 1
        page s30Woman 1
        page s30Woman 1
        page s30Woman 1
        page hero 1
        page hero 1
        chrRnd 23 27 28 29 31
        page 29 1
        page s30Woman 1
        page 29 1
        page hero 1
        page s30Woman 1
        mapJump 520 1
        set 13090=1
        chrRnd 23 25 26 30
        page 23 1
        page 23 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page hero 1
        subLove 23 6
        addHurt 23 5
        subLove 25 6
        addHurt 25 5
        subLove 26 6
        addHurt 26 5
        subLove 27 6
        addHurt 27 5
        subLove 28 6
        addHurt 28 5
        subLove 29 6
        addHurt 29 5
    )"},
    {"31 in the farewell, 27 in the last line", "chrRnd 25 30 31 noBranch 27", "", R"(
        playMidi 110 0
        mapJump 520 2
        page s30Woman 1
        page s30Woman 1
        chrRnd 25 27 28 31
        page 25 1
        page s30Woman 1
        page 25 1
        page s30Woman 1
        page 25 1
        page s30Woman 1
        chrRnd 23 25 26 30
        page 30 1
        page 30 1
        page s30Woman 1
        page s30Woman 1
        page s30Woman 1
        page hero 1
        page hero 1
        chrRnd 23 27 28 29 31
        page 31 1
        page s30Woman 1
        page 31 1
        page hero 1
        page s30Woman 1
        mapJump 520 1
        set 13090=1
        chrRnd 23 25 26 30
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page hero 1
        subLove 23 6
        addHurt 23 5
        subLove 25 6
        addHurt 25 5
        subLove 26 6
        addHurt 26 5
        subLove 27 6
        addHurt 27 5
        subLove 28 6
        addHurt 28 5
        subLove 29 6
        addHurt 29 5
    )"},
};

// Reported as Chap03Scenes.c3scene30_20. The fifth prompt shows how a pick sets the page count. A
// pick of 24 yields two 24/hero pairs and one hero page, and 23 or 27 yields three pairs and one
// hero page. A pick of 29 yields four pairs and one hero page. A pick of 31 yields three pairs, a
// fourth 31 page, page soundEffect 1 and a hero page, and noBranch yields a single hero page. The
// last case mixes a noBranch at the fourth prompt, which leaves one hero page, with a real pick of
// 27 at the fifth.
TEST(Chap03Scenes, c3scene30_20) { vrtest::expectCases(c3scene30_20, kC3scene30_20, chap03test::kForm); }

// Slot 21 brings in character 21, whose pages follow drawBU 1 calls and need no prompt, and it
// keeps only three chrRnd prompts. These are 23 25 26 28, then 27 29 30 31 after mapJump 520 1,
// then 25 28 30. The first pick gets one page before the hero's. At the third prompt, 25 and 28
// give two pick/hero pairs and an extra hero page, 30 gives one pair, and noBranch gives one hero
// page. clearCG 1 appears before mapJump 520 1 and again just before the tally, which adds addLove
// 21 6 and subHurt 21 5 to slot 19's figures.
const vrtest::SceneCase kC3scene30_21[] = {
    {"23, 29 and 25", "chrRnd 23 29 25", "", R"(
        playMidi 110 0
        mapJump 520 2
        page s30Woman 1
        page s30Woman 1
        drawBU 1 2 1 1
        page 21 1
        page s30Woman 1
        chrRnd 23 25 26 28
        page 23 1
        page hero 1
        page s30Woman 1
        drawBU 1 1 1 1
        page 21 1
        page s30Woman 1
        drawBU 1 2 1 1
        page 21 1
        page 21 1
        page s30Woman 1
        clearCG 1
        page s30Woman 1
        page 21 1
        page s30Woman 1
        mapJump 520 1
        set 13090=1
        page hero 1
        drawBU 1 1 1 1
        page 21 1
        page 21 1
        page 21 1
        page hero 1
        chrRnd 27 29 30 31
        page 29 1
        page 29 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        chrRnd 25 28 30
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1
        clearCG 1
        addLove 21 6
        subHurt 21 5
        addLove 23 4
        subHurt 23 5
        addLove 25 4
        subHurt 25 3
        addLove 26 4
        subHurt 26 5
        addLove 27 4
        subHurt 27 3
        addLove 28 4
        subHurt 28 3
        addLove 29 4
        subHurt 29 3
    )"},
    {"nobody answers", "chrRnd noBranch noBranch noBranch", "", R"(
        playMidi 110 0
        mapJump 520 2
        page s30Woman 1
        page s30Woman 1
        drawBU 1 2 1 1
        page 21 1
        page s30Woman 1
        chrRnd 23 25 26 28
        page hero 1
        page s30Woman 1
        drawBU 1 1 1 1
        page 21 1
        page s30Woman 1
        drawBU 1 2 1 1
        page 21 1
        page 21 1
        page s30Woman 1
        clearCG 1
        page s30Woman 1
        page 21 1
        page s30Woman 1
        mapJump 520 1
        set 13090=1
        page hero 1
        drawBU 1 1 1 1
        page 21 1
        page 21 1
        page 21 1
        page hero 1
        chrRnd 27 29 30 31
        page hero 1
        page hero 1
        page 21 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        chrRnd 25 28 30
        page hero 1
        clearCG 1
        addLove 21 6
        subHurt 21 5
        addLove 23 4
        subHurt 23 5
        addLove 25 4
        subHurt 25 3
        addLove 26 4
        subHurt 26 5
        addLove 27 4
        subHurt 27 3
        addLove 28 4
        subHurt 28 3
        addLove 29 4
        subHurt 29 3
    )"},
    {"28, 27 and 30", "chrRnd 28 27 30", "", R"(
        playMidi 110 0
        mapJump 520 2
        page s30Woman 1
        page s30Woman 1
        drawBU 1 2 1 1
        page 21 1
        page s30Woman 1
        chrRnd 23 25 26 28
        page 28 1
        page hero 1
        page s30Woman 1
        drawBU 1 1 1 1
        page 21 1
        page s30Woman 1
        drawBU 1 2 1 1
        page 21 1
        page 21 1
        page s30Woman 1
        clearCG 1
        page s30Woman 1
        page 21 1
        page s30Woman 1
        mapJump 520 1
        set 13090=1
        page hero 1
        drawBU 1 1 1 1
        page 21 1
        page 21 1
        page 21 1
        page hero 1
        chrRnd 27 29 30 31
        page 27 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        chrRnd 25 28 30
        page 30 1
        page hero 1
        clearCG 1
        addLove 21 6
        subHurt 21 5
        addLove 23 4
        subHurt 23 5
        addLove 25 4
        subHurt 25 3
        addLove 26 4
        subHurt 26 5
        addLove 27 4
        subHurt 27 3
        addLove 28 4
        subHurt 28 3
        addLove 29 4
        subHurt 29 3
    )"},
    {"25, 30 and 28", "chrRnd 25 30 28", "", R"(
        playMidi 110 0
        mapJump 520 2
        page s30Woman 1
        page s30Woman 1
        drawBU 1 2 1 1
        page 21 1
        page s30Woman 1
        chrRnd 23 25 26 28
        page 25 1
        page hero 1
        page s30Woman 1
        drawBU 1 1 1 1
        page 21 1
        page s30Woman 1
        drawBU 1 2 1 1
        page 21 1
        page 21 1
        page s30Woman 1
        clearCG 1
        page s30Woman 1
        page 21 1
        page s30Woman 1
        mapJump 520 1
        set 13090=1
        page hero 1
        drawBU 1 1 1 1
        page 21 1
        page 21 1
        page 21 1
        page hero 1
        chrRnd 27 29 30 31
        page 30 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        chrRnd 25 28 30
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page hero 1
        clearCG 1
        addLove 21 6
        subHurt 21 5
        addLove 23 4
        subHurt 23 5
        addLove 25 4
        subHurt 25 3
        addLove 26 4
        subHurt 26 5
        addLove 27 4
        subHurt 27 3
        addLove 28 4
        subHurt 28 3
        addLove 29 4
        subHurt 29 3
    )"},
    {"26, 31 and nobody", "chrRnd 26 31 noBranch", "", R"(
        playMidi 110 0
        mapJump 520 2
        page s30Woman 1
        page s30Woman 1
        drawBU 1 2 1 1
        page 21 1
        page s30Woman 1
        chrRnd 23 25 26 28
        page 26 1
        page hero 1
        page s30Woman 1
        drawBU 1 1 1 1
        page 21 1
        page s30Woman 1
        drawBU 1 2 1 1
        page 21 1
        page 21 1
        page s30Woman 1
        clearCG 1
        page s30Woman 1
        page 21 1
        page s30Woman 1
        mapJump 520 1
        set 13090=1
        page hero 1
        drawBU 1 1 1 1
        page 21 1
        page 21 1
        page 21 1
        page hero 1
        chrRnd 27 29 30 31
        page 31 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        chrRnd 25 28 30
        page hero 1
        clearCG 1
        addLove 21 6
        subHurt 21 5
        addLove 23 4
        subHurt 23 5
        addLove 25 4
        subHurt 25 3
        addLove 26 4
        subHurt 26 5
        addLove 27 4
        subHurt 27 3
        addLove 28 4
        subHurt 28 3
        addLove 29 4
        subHurt 29 3
    )"},
};

// Reported as Chap03Scenes.c3scene30_21. The second prompt changes only how the following run of
// 21 and hero pages begins. A pick of 29 gets two 29 pages and then four 21/hero pairs. Picks of
// 27, 30 and 31 get one page and a hero page, then three pairs. noBranch gives two hero pages, a
// lone 21 page, then three pairs. From the end of that run to the tally, the five cases differ
// only in the third prompt's pages.
TEST(Chap03Scenes, c3scene30_21) { vrtest::expectCases(c3scene30_21, kC3scene30_21, chap03test::kForm); }

// Slot 22 follows slot 21's layout with character 24 in place of 21, its pages preceded by drawBU
// 4 calls, and it has only two prompts: 23 25 26 28 and 27 29 30 31. Its tally gives 24 addLove 5
// and subHurt 5. It also gives 23 and 26 subHurt 3, where slots 19 and 21 give them 5. The first
// pick gets one page before the hero's. At the second prompt, 29 speaks twice and is followed by
// two 24/hero pairs. A pick of 31 gets one page, a hero page and a single pair, and noBranch gives
// two hero pages and a single pair.
const vrtest::SceneCase kC3scene30_22[] = {
    {"26 and 29", "chrRnd 26 29", "", R"(
        playMidi 110 0
        mapJump 520 2
        page s30Woman 1
        page s30Woman 1
        drawBU 4 1 1 1
        page 24 1
        page s30Woman 1
        chrRnd 23 25 26 28
        page 26 1
        page hero 1
        page s30Woman 1
        page s30Woman 1
        page 24 1
        drawBU 4 3 1 1
        page 24 1
        page 24 1
        page s30Woman 1
        clearCG 1
        page s30Woman 1
        page 24 1
        page s30Woman 1
        mapJump 520 1
        set 13090=1
        page hero 1
        drawBU 4 1 1 1
        page 24 1
        page 24 1
        page hero 1
        chrRnd 27 29 30 31
        page 29 1
        page 29 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        drawBU 4 2 1 1
        page 24 1
        page hero 1
        page hero 1
        drawBU 4 1 1 1
        page 24 1
        page hero 1
        clearCG 1
        addLove 23 4
        subHurt 23 3
        addLove 24 5
        subHurt 24 5
        addLove 25 4
        subHurt 25 3
        addLove 26 4
        subHurt 26 3
        addLove 27 4
        subHurt 27 3
        addLove 28 4
        subHurt 28 3
        addLove 29 4
        subHurt 29 3
    )"},
    {"nobody answers", "chrRnd noBranch noBranch", "", R"(
        playMidi 110 0
        mapJump 520 2
        page s30Woman 1
        page s30Woman 1
        drawBU 4 1 1 1
        page 24 1
        page s30Woman 1
        chrRnd 23 25 26 28
        page hero 1
        page s30Woman 1
        page s30Woman 1
        page 24 1
        drawBU 4 3 1 1
        page 24 1
        page 24 1
        page s30Woman 1
        clearCG 1
        page s30Woman 1
        page 24 1
        page s30Woman 1
        mapJump 520 1
        set 13090=1
        page hero 1
        drawBU 4 1 1 1
        page 24 1
        page 24 1
        page hero 1
        chrRnd 27 29 30 31
        page hero 1
        page hero 1
        page 24 1
        page hero 1
        drawBU 4 2 1 1
        page 24 1
        page hero 1
        page hero 1
        drawBU 4 1 1 1
        page 24 1
        page hero 1
        clearCG 1
        addLove 23 4
        subHurt 23 3
        addLove 24 5
        subHurt 24 5
        addLove 25 4
        subHurt 25 3
        addLove 26 4
        subHurt 26 3
        addLove 27 4
        subHurt 27 3
        addLove 28 4
        subHurt 28 3
        addLove 29 4
        subHurt 29 3
    )"},
    {"23 and 31", "chrRnd 23 31", "", R"(
        playMidi 110 0
        mapJump 520 2
        page s30Woman 1
        page s30Woman 1
        drawBU 4 1 1 1
        page 24 1
        page s30Woman 1
        chrRnd 23 25 26 28
        page 23 1
        page hero 1
        page s30Woman 1
        page s30Woman 1
        page 24 1
        drawBU 4 3 1 1
        page 24 1
        page 24 1
        page s30Woman 1
        clearCG 1
        page s30Woman 1
        page 24 1
        page s30Woman 1
        mapJump 520 1
        set 13090=1
        page hero 1
        drawBU 4 1 1 1
        page 24 1
        page 24 1
        page hero 1
        chrRnd 27 29 30 31
        page 31 1
        page hero 1
        page 24 1
        page hero 1
        drawBU 4 2 1 1
        page 24 1
        page hero 1
        page hero 1
        drawBU 4 1 1 1
        page 24 1
        page hero 1
        clearCG 1
        addLove 23 4
        subHurt 23 3
        addLove 24 5
        subHurt 24 5
        addLove 25 4
        subHurt 25 3
        addLove 26 4
        subHurt 26 3
        addLove 27 4
        subHurt 27 3
        addLove 28 4
        subHurt 28 3
        addLove 29 4
        subHurt 29 3
    )"},
};

// Reported as Chap03Scenes.c3scene30_22. After the second prompt's pages, every case runs the same
// fixed close. It goes drawBU 4 2 1 1, a 24 page, two hero pages, drawBU 4 1 1 1, a 24 page, a
// hero page and clearCG 1. As a result, the three traces differ only in the stretches that follow
// each prompt.
TEST(Chap03Scenes, c3scene30_22) { vrtest::expectCases(c3scene30_22, kC3scene30_22, chap03test::kForm); }

// Slot 23 shares slot 21's prompts and its run after mapJump 520 1, but the part before the jump
// is shorter. It has one drawBU 1 1 1 1 and a 21 page, then clearCG 1 comes right away. The close
// swaps slot 21's ending for drawBU 1 1, 1 3 and 1 2 calls, each followed by 21 pages and a hero
// page. The tally then subtracts: subLove 6 and addHurt 5 for 21, 23 and 25 through 29. At the
// third prompt, 25 gets two pick/hero pairs, 30 gets a single page, and noBranch goes straight to
// drawBU.
const vrtest::SceneCase kC3scene30_23[] = {
    {"23, 29 and 25", "chrRnd 23 29 25", "", R"(
        playMidi 110 0
        mapJump 520 2
        page s30Woman 1
        page s30Woman 1
        drawBU 1 2 1 1
        page 21 1
        page s30Woman 1
        chrRnd 23 25 26 28
        page 23 1
        page hero 1
        page s30Woman 1
        drawBU 1 1 1 1
        page 21 1
        clearCG 1
        page s30Woman 1
        page 21 1
        page s30Woman 1
        mapJump 520 1
        set 13090=1
        page hero 1
        drawBU 1 1 1 1
        page 21 1
        page 21 1
        page 21 1
        page hero 1
        chrRnd 27 29 30 31
        page 29 1
        page 29 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        chrRnd 25 28 30
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        drawBU 1 3 1 1
        page 21 1
        page hero 1
        drawBU 1 2 1 1
        page 21 1
        page 21 1
        page hero 1
        clearCG 1
        subLove 21 6
        addHurt 21 5
        subLove 23 6
        addHurt 23 5
        subLove 25 6
        addHurt 25 5
        subLove 26 6
        addHurt 26 5
        subLove 27 6
        addHurt 27 5
        subLove 28 6
        addHurt 28 5
        subLove 29 6
        addHurt 29 5
    )"},
    {"nobody answers", "chrRnd noBranch noBranch noBranch", "", R"(
        playMidi 110 0
        mapJump 520 2
        page s30Woman 1
        page s30Woman 1
        drawBU 1 2 1 1
        page 21 1
        page s30Woman 1
        chrRnd 23 25 26 28
        page hero 1
        page s30Woman 1
        drawBU 1 1 1 1
        page 21 1
        clearCG 1
        page s30Woman 1
        page 21 1
        page s30Woman 1
        mapJump 520 1
        set 13090=1
        page hero 1
        drawBU 1 1 1 1
        page 21 1
        page 21 1
        page 21 1
        page hero 1
        chrRnd 27 29 30 31
        page hero 1
        page hero 1
        page 21 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        chrRnd 25 28 30
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        drawBU 1 3 1 1
        page 21 1
        page hero 1
        drawBU 1 2 1 1
        page 21 1
        page 21 1
        page hero 1
        clearCG 1
        subLove 21 6
        addHurt 21 5
        subLove 23 6
        addHurt 23 5
        subLove 25 6
        addHurt 25 5
        subLove 26 6
        addHurt 26 5
        subLove 27 6
        addHurt 27 5
        subLove 28 6
        addHurt 28 5
        subLove 29 6
        addHurt 29 5
    )"},
    {"28, 27 and 30", "chrRnd 28 27 30", "", R"(
        playMidi 110 0
        mapJump 520 2
        page s30Woman 1
        page s30Woman 1
        drawBU 1 2 1 1
        page 21 1
        page s30Woman 1
        chrRnd 23 25 26 28
        page 28 1
        page hero 1
        page s30Woman 1
        drawBU 1 1 1 1
        page 21 1
        clearCG 1
        page s30Woman 1
        page 21 1
        page s30Woman 1
        mapJump 520 1
        set 13090=1
        page hero 1
        drawBU 1 1 1 1
        page 21 1
        page 21 1
        page 21 1
        page hero 1
        chrRnd 27 29 30 31
        page 27 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        chrRnd 25 28 30
        page 30 1
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        drawBU 1 3 1 1
        page 21 1
        page hero 1
        drawBU 1 2 1 1
        page 21 1
        page 21 1
        page hero 1
        clearCG 1
        subLove 21 6
        addHurt 21 5
        subLove 23 6
        addHurt 23 5
        subLove 25 6
        addHurt 25 5
        subLove 26 6
        addHurt 26 5
        subLove 27 6
        addHurt 27 5
        subLove 28 6
        addHurt 28 5
        subLove 29 6
        addHurt 29 5
    )"},
};

// Reported as Chap03Scenes.c3scene30_23. The third prompt's pages lead straight into the fixed
// drawBU sequence, so the join depends on the pick. A pick of 30 leaves no hero page between page
// 30 1 and drawBU 1 1 1 1, while 25 ends its pairs on a hero page. Each case spells its own join
// out line by line.
TEST(Chap03Scenes, c3scene30_23) { vrtest::expectCases(c3scene30_23, kC3scene30_23, chap03test::kForm); }

// Slot 24 relates to slot 22 as slot 23 relates to slot 21, keeping the same two prompts and
// character 24. Before mapJump 520 1 it is shorter, going from one 24 page straight to clearCG 1.
// Its close is longer, adding drawBU 4 3 1 1 with a 24 page before the last clearCG 1 and a
// trailing hero page after it. The tally subtracts, with subLove 6 and addHurt 5 for each of 23
// through 29. Here 24 gets the same figures as the others, where slot 22 gave it addLove 5 and
// subHurt 5.
const vrtest::SceneCase kC3scene30_24[] = {
    {"26 and 29", "chrRnd 26 29", "", R"(
        playMidi 110 0
        mapJump 520 2
        page s30Woman 1
        page s30Woman 1
        drawBU 4 1 1 1
        page 24 1
        page s30Woman 1
        chrRnd 23 25 26 28
        page 26 1
        page hero 1
        page s30Woman 1
        page 24 1
        clearCG 1
        page s30Woman 1
        page 24 1
        page s30Woman 1
        mapJump 520 1
        set 13090=1
        page hero 1
        drawBU 4 1 1 1
        page 24 1
        page 24 1
        page hero 1
        chrRnd 27 29 30 31
        page 29 1
        page 29 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        drawBU 4 2 1 1
        page 24 1
        page hero 1
        page hero 1
        drawBU 4 1 1 1
        page 24 1
        page 24 1
        page hero 1
        drawBU 4 3 1 1
        page 24 1
        page hero 1
        clearCG 1
        page hero 1
        subLove 23 6
        addHurt 23 5
        subLove 24 6
        addHurt 24 5
        subLove 25 6
        addHurt 25 5
        subLove 26 6
        addHurt 26 5
        subLove 27 6
        addHurt 27 5
        subLove 28 6
        addHurt 28 5
        subLove 29 6
        addHurt 29 5
    )"},
    {"nobody answers", "chrRnd noBranch noBranch", "", R"(
        playMidi 110 0
        mapJump 520 2
        page s30Woman 1
        page s30Woman 1
        drawBU 4 1 1 1
        page 24 1
        page s30Woman 1
        chrRnd 23 25 26 28
        page hero 1
        page s30Woman 1
        page 24 1
        clearCG 1
        page s30Woman 1
        page 24 1
        page s30Woman 1
        mapJump 520 1
        set 13090=1
        page hero 1
        drawBU 4 1 1 1
        page 24 1
        page 24 1
        page hero 1
        chrRnd 27 29 30 31
        page hero 1
        page hero 1
        page 24 1
        page hero 1
        drawBU 4 2 1 1
        page 24 1
        page hero 1
        page hero 1
        drawBU 4 1 1 1
        page 24 1
        page 24 1
        page hero 1
        drawBU 4 3 1 1
        page 24 1
        page hero 1
        clearCG 1
        page hero 1
        subLove 23 6
        addHurt 23 5
        subLove 24 6
        addHurt 24 5
        subLove 25 6
        addHurt 25 5
        subLove 26 6
        addHurt 26 5
        subLove 27 6
        addHurt 27 5
        subLove 28 6
        addHurt 28 5
        subLove 29 6
        addHurt 29 5
    )"},
    {"25 and 30", "chrRnd 25 30", "", R"(
        playMidi 110 0
        mapJump 520 2
        page s30Woman 1
        page s30Woman 1
        drawBU 4 1 1 1
        page 24 1
        page s30Woman 1
        chrRnd 23 25 26 28
        page 25 1
        page hero 1
        page s30Woman 1
        page 24 1
        clearCG 1
        page s30Woman 1
        page 24 1
        page s30Woman 1
        mapJump 520 1
        set 13090=1
        page hero 1
        drawBU 4 1 1 1
        page 24 1
        page 24 1
        page hero 1
        chrRnd 27 29 30 31
        page 30 1
        page hero 1
        page 24 1
        page hero 1
        drawBU 4 2 1 1
        page 24 1
        page hero 1
        page hero 1
        drawBU 4 1 1 1
        page 24 1
        page 24 1
        page hero 1
        drawBU 4 3 1 1
        page 24 1
        page hero 1
        clearCG 1
        page hero 1
        subLove 23 6
        addHurt 23 5
        subLove 24 6
        addHurt 24 5
        subLove 25 6
        addHurt 25 5
        subLove 26 6
        addHurt 26 5
        subLove 27 6
        addHurt 27 5
        subLove 28 6
        addHurt 28 5
        subLove 29 6
        addHurt 29 5
    )"},
};

// Reported as Chap03Scenes.c3scene30_24, the last of the six slot tests. All six tests pass the
// same chap03test::kForm to vrtest::expectCases, each with its own scene and table. In this slot a
// pick changes only the pages right after each prompt, plus an extra 24/hero pair when 29 is
// picked at the second prompt. Outside those pages the three traces match line for line, the
// noBranch case included.
TEST(Chap03Scenes, c3scene30_24) { vrtest::expectCases(c3scene30_24, kC3scene30_24, chap03test::kForm); }

} // namespace
