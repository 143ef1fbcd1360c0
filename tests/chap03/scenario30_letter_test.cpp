// Scenario 30, slots 12 to 18: the request, the way, the letter, the
// return and the choice of the ending.
#include <gtest/gtest.h>

#include "chap03_cases.h"

namespace {

// Each entry holds a label, the scripted chrRnd answers in the order they are asked, the registers
// set before the run, and the expected trace. In the first case the picks 25, 23, 21 and 23 show
// up as the pages after the four chrRnd lines. The asks draw from 25 29 31, then from 23 25 27 28,
// then from 21 24 when 10021 or 10024 is 1 or from the seven-name list otherwise, then from 23 25
// 26 31. A noBranch answer swaps the picked pages for hero, s30WomanFirst or s30Woman pages. Every
// case ends with the same two sets and mapJump 520 3.
const vrtest::SceneCase kC3scene30_12[] = {
    {"21 present: 21 leads the talk", "chrRnd 25 23 21 23", "10021=1 10024=1", R"(
        playMidi 3 0
        page s30WomanFirst 1
        page s30WomanFirst 1
        page hero 1
        page 21 1
        page 21 1
        page hero 1
        page s30WomanFirst 1
        page s30WomanFirst 1
        page hero 1
        page hero 1
        chrRnd 25 29 31
        page 25 1
        page hero 1
        page hero 1
        page hero 1
        page s30WomanFirst 1
        page s30WomanFirst 1
        chrRnd 23 25 27 28
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page s30WomanFirst 1
        page hero 1
        page s30WomanFirst 1
        page hero 1
        page s30WomanFirst 1
        page hero 1
        page s30WomanFirst 1
        page hero 1
        page s30Woman 1
        page hero 1
        chrRnd 21 24
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page s30Woman 1
        page hero 1
        page s30Woman 1
        page hero 1
        page s30Woman 1
        page hero 1
        page s30Woman 1
        page hero 1
        page s30Woman 1
        chrRnd 23 25 26 31
        page 23 1
        page 23 1
        page s30Woman 1
        page s30Woman 1
        page s30Woman 1
        page hero 1
        page hero 1
        page s30Woman 1
        page s30Woman 1
        set 701=3006
        set 13025=1
        mapJump 520 3
    )"},
    {"24 present: nobody answers her lines", "chrRnd noBranch noBranch noBranch noBranch", "10024=1", R"(
        playMidi 3 0
        page s30WomanFirst 1
        page s30WomanFirst 1
        page hero 1
        page 24 1
        page 24 1
        page hero 1
        page s30WomanFirst 1
        page s30WomanFirst 1
        page hero 1
        page hero 1
        chrRnd 25 29 31
        page hero 1
        page hero 1
        page hero 1
        page s30WomanFirst 1
        page s30WomanFirst 1
        chrRnd 23 25 27 28
        page s30WomanFirst 1
        page hero 1
        page s30WomanFirst 1
        page hero 1
        page s30WomanFirst 1
        page hero 1
        page s30WomanFirst 1
        page hero 1
        page s30Woman 1
        page hero 1
        chrRnd 21 24
        page s30Woman 1
        page hero 1
        page s30Woman 1
        page hero 1
        page s30Woman 1
        page hero 1
        page s30Woman 1
        page hero 1
        page s30Woman 1
        chrRnd 23 25 26 31
        page hero 1
        page hero 1
        page s30Woman 1
        page s30Woman 1
        page hero 1
        page hero 1
        page s30Woman 1
        page s30Woman 1
        set 701=3006
        set 13025=1
        mapJump 520 3
    )"},
    {"24 present and picked for the leaders' line: her four pages", "chrRnd 31 28 24 25", "10024=1", R"(
        playMidi 3 0
        page s30WomanFirst 1
        page s30WomanFirst 1
        page hero 1
        page 24 1
        page 24 1
        page hero 1
        page s30WomanFirst 1
        page s30WomanFirst 1
        page hero 1
        page hero 1
        chrRnd 25 29 31
        page 31 1
        page hero 1
        page hero 1
        page hero 1
        page s30WomanFirst 1
        page s30WomanFirst 1
        chrRnd 23 25 27 28
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page s30WomanFirst 1
        page hero 1
        page s30WomanFirst 1
        page hero 1
        page s30WomanFirst 1
        page hero 1
        page s30WomanFirst 1
        page hero 1
        page s30Woman 1
        page hero 1
        chrRnd 21 24
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page s30Woman 1
        page hero 1
        page s30Woman 1
        page hero 1
        page s30Woman 1
        page hero 1
        page s30Woman 1
        page hero 1
        page s30Woman 1
        chrRnd 23 25 26 31
        page 25 1
        page 25 1
        page s30Woman 1
        page s30Woman 1
        page hero 1
        page hero 1
        page s30Woman 1
        page s30Woman 1
        set 701=3006
        set 13025=1
        mapJump 520 3
    )"},
    {"neither: 29, 25, 23 and 25", "chrRnd 29 25 23 25", "", R"(
        playMidi 3 0
        page s30WomanFirst 1
        page s30WomanFirst 1
        page hero 1
        page s30WomanFirst 1
        page s30WomanFirst 1
        page hero 1
        page hero 1
        chrRnd 25 29 31
        page 29 1
        page hero 1
        page hero 1
        page hero 1
        page s30WomanFirst 1
        page s30WomanFirst 1
        chrRnd 23 25 27 28
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page s30WomanFirst 1
        page hero 1
        page s30WomanFirst 1
        page hero 1
        page s30WomanFirst 1
        page hero 1
        page s30WomanFirst 1
        page hero 1
        page s30Woman 1
        page hero 1
        chrRnd 23 25 26 27 28 29 31
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page s30Woman 1
        page hero 1
        page s30Woman 1
        page hero 1
        page s30Woman 1
        page hero 1
        page s30Woman 1
        chrRnd 23 25 26 31
        page 25 1
        page 25 1
        page s30Woman 1
        page s30Woman 1
        page hero 1
        page hero 1
        page s30Woman 1
        page s30Woman 1
        set 701=3006
        set 13025=1
        mapJump 520 3
    )"},
    {"neither: 31, 27, 26 and 31", "chrRnd 31 27 26 31", "", R"(
        playMidi 3 0
        page s30WomanFirst 1
        page s30WomanFirst 1
        page hero 1
        page s30WomanFirst 1
        page s30WomanFirst 1
        page hero 1
        page hero 1
        chrRnd 25 29 31
        page 31 1
        page hero 1
        page hero 1
        page hero 1
        page s30WomanFirst 1
        page s30WomanFirst 1
        chrRnd 23 25 27 28
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page s30WomanFirst 1
        page hero 1
        page s30WomanFirst 1
        page hero 1
        page s30WomanFirst 1
        page hero 1
        page s30WomanFirst 1
        page hero 1
        page s30Woman 1
        page hero 1
        chrRnd 23 25 26 27 28 29 31
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        page s30Woman 1
        page hero 1
        page s30Woman 1
        page hero 1
        page s30Woman 1
        page hero 1
        page s30Woman 1
        chrRnd 23 25 26 31
        page 31 1
        page s30Woman 1
        page s30Woman 1
        page hero 1
        page hero 1
        page s30Woman 1
        page s30Woman 1
        set 701=3006
        set 13025=1
        mapJump 520 3
    )"},
    {"neither: nobody, 28, 28 and 26", "chrRnd noBranch 28 28 26", "", R"(
        playMidi 3 0
        page s30WomanFirst 1
        page s30WomanFirst 1
        page hero 1
        page s30WomanFirst 1
        page s30WomanFirst 1
        page hero 1
        page hero 1
        chrRnd 25 29 31
        page hero 1
        page hero 1
        page hero 1
        page s30WomanFirst 1
        page s30WomanFirst 1
        chrRnd 23 25 27 28
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page s30WomanFirst 1
        page hero 1
        page s30WomanFirst 1
        page hero 1
        page s30WomanFirst 1
        page hero 1
        page s30WomanFirst 1
        page hero 1
        page s30Woman 1
        page hero 1
        chrRnd 23 25 26 27 28 29 31
        page 28 1
        page hero 1
        page hero 1
        page s30Woman 1
        page hero 1
        page s30Woman 1
        page hero 1
        page s30Woman 1
        page hero 1
        page s30Woman 1
        chrRnd 23 25 26 31
        page 26 1
        page 26 1
        page s30Woman 1
        page s30Woman 1
        page s30Woman 1
        page hero 1
        page hero 1
        page s30Woman 1
        page s30Woman 1
        set 701=3006
        set 13025=1
        mapJump 520 3
    )"},
    {"neither: 25, noBranch, 29, noBranch", "chrRnd 25 noBranch 29 noBranch", "", R"(
        playMidi 3 0
        page s30WomanFirst 1
        page s30WomanFirst 1
        page hero 1
        page s30WomanFirst 1
        page s30WomanFirst 1
        page hero 1
        page hero 1
        chrRnd 25 29 31
        page 25 1
        page hero 1
        page hero 1
        page hero 1
        page s30WomanFirst 1
        page s30WomanFirst 1
        chrRnd 23 25 27 28
        page s30WomanFirst 1
        page hero 1
        page s30WomanFirst 1
        page hero 1
        page s30WomanFirst 1
        page hero 1
        page s30WomanFirst 1
        page hero 1
        page s30Woman 1
        page hero 1
        chrRnd 23 25 26 27 28 29 31
        page 29 1
        page 29 1
        page hero 1
        page hero 1
        page s30Woman 1
        page hero 1
        page s30Woman 1
        page hero 1
        page s30Woman 1
        page hero 1
        page s30Woman 1
        chrRnd 23 25 26 31
        page hero 1
        page hero 1
        page s30Woman 1
        page s30Woman 1
        page hero 1
        page hero 1
        page s30Woman 1
        page s30Woman 1
        set 701=3006
        set 13025=1
        mapJump 520 3
    )"},
    {"neither: 31 at the third pick", "chrRnd 31 25 31 23", "", R"(
        playMidi 3 0
        page s30WomanFirst 1
        page s30WomanFirst 1
        page hero 1
        page s30WomanFirst 1
        page s30WomanFirst 1
        page hero 1
        page hero 1
        chrRnd 25 29 31
        page 31 1
        page hero 1
        page hero 1
        page hero 1
        page s30WomanFirst 1
        page s30WomanFirst 1
        chrRnd 23 25 27 28
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page s30WomanFirst 1
        page hero 1
        page s30WomanFirst 1
        page hero 1
        page s30WomanFirst 1
        page hero 1
        page s30WomanFirst 1
        page hero 1
        page s30Woman 1
        page hero 1
        chrRnd 23 25 26 27 28 29 31
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page hero 1
        page s30Woman 1
        page hero 1
        page s30Woman 1
        page hero 1
        page s30Woman 1
        page hero 1
        page s30Woman 1
        chrRnd 23 25 26 31
        page 23 1
        page 23 1
        page s30Woman 1
        page s30Woman 1
        page s30Woman 1
        page hero 1
        page hero 1
        page s30Woman 1
        page s30Woman 1
        set 701=3006
        set 13025=1
        mapJump 520 3
    )"},
    {"neither: 25 at the third pick", "chrRnd 25 28 25 25", "", R"(
        playMidi 3 0
        page s30WomanFirst 1
        page s30WomanFirst 1
        page hero 1
        page s30WomanFirst 1
        page s30WomanFirst 1
        page hero 1
        page hero 1
        chrRnd 25 29 31
        page 25 1
        page hero 1
        page hero 1
        page hero 1
        page s30WomanFirst 1
        page s30WomanFirst 1
        chrRnd 23 25 27 28
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page s30WomanFirst 1
        page hero 1
        page s30WomanFirst 1
        page hero 1
        page s30WomanFirst 1
        page hero 1
        page s30WomanFirst 1
        page hero 1
        page s30Woman 1
        page hero 1
        chrRnd 23 25 26 27 28 29 31
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page s30Woman 1
        page hero 1
        page s30Woman 1
        page hero 1
        page s30Woman 1
        page hero 1
        page s30Woman 1
        chrRnd 23 25 26 31
        page 25 1
        page 25 1
        page s30Woman 1
        page s30Woman 1
        page hero 1
        page hero 1
        page s30Woman 1
        page s30Woman 1
        set 701=3006
        set 13025=1
        mapJump 520 3
    )"},
    {"neither: 23", "chrRnd 25 28 23 25", "", R"(
        playMidi 3 0
        page s30WomanFirst 1
        page s30WomanFirst 1
        page hero 1
        page s30WomanFirst 1
        page s30WomanFirst 1
        page hero 1
        page hero 1
        chrRnd 25 29 31
        page 25 1
        page hero 1
        page hero 1
        page hero 1
        page s30WomanFirst 1
        page s30WomanFirst 1
        chrRnd 23 25 27 28
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page s30WomanFirst 1
        page hero 1
        page s30WomanFirst 1
        page hero 1
        page s30WomanFirst 1
        page hero 1
        page s30WomanFirst 1
        page hero 1
        page s30Woman 1
        page hero 1
        chrRnd 23 25 26 27 28 29 31
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page s30Woman 1
        page hero 1
        page s30Woman 1
        page hero 1
        page s30Woman 1
        page hero 1
        page s30Woman 1
        chrRnd 23 25 26 31
        page 25 1
        page 25 1
        page s30Woman 1
        page s30Woman 1
        page hero 1
        page hero 1
        page s30Woman 1
        page s30Woman 1
        set 701=3006
        set 13025=1
        mapJump 520 3
    )"},
    {"neither: 27", "chrRnd 25 28 27 25", "", R"(
        playMidi 3 0
        page s30WomanFirst 1
        page s30WomanFirst 1
        page hero 1
        page s30WomanFirst 1
        page s30WomanFirst 1
        page hero 1
        page hero 1
        chrRnd 25 29 31
        page 25 1
        page hero 1
        page hero 1
        page hero 1
        page s30WomanFirst 1
        page s30WomanFirst 1
        chrRnd 23 25 27 28
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page s30WomanFirst 1
        page hero 1
        page s30WomanFirst 1
        page hero 1
        page s30WomanFirst 1
        page hero 1
        page s30WomanFirst 1
        page hero 1
        page s30Woman 1
        page hero 1
        chrRnd 23 25 26 27 28 29 31
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page s30Woman 1
        page hero 1
        page s30Woman 1
        page hero 1
        page s30Woman 1
        page hero 1
        page s30Woman 1
        chrRnd 23 25 26 31
        page 25 1
        page 25 1
        page s30Woman 1
        page s30Woman 1
        page hero 1
        page hero 1
        page s30Woman 1
        page s30Woman 1
        set 701=3006
        set 13025=1
        mapJump 520 3
    )"},
};

// Hands c3scene30_12, the table and chap03test::kForm to vrtest::expectCases. The table also fixes
// how long each pick's run is. At the third ask, 23, 25 or 27 give three page-and-hero pairs, 26
// or 31 give two pairs and a spare hero page, 28 gives one pair and a spare, and 29 gives two
// pages in a row. At the fourth ask, 23 or 26 give two pages and three s30Woman pages, 25 gives
// two and two, and 31 gives one and two. The opening has two 21 pages when 10021 is 1, even with
// 10024 also at 1, two 24 pages with 10024 alone, and none with neither.
TEST(Chap03Scenes, c3scene30_12) { vrtest::expectCases(c3scene30_12, kC3scene30_12, chap03test::kForm); }

// Something follows the music only when 13025 is 1 and 13026 is unset. If 10021 or 10024 is 1, a
// chrRnd over 21 24 gives the picked name two pages, each followed by a hero page, and a noBranch
// answer gives none. With neither register set, no pick is asked. In each of these runs 13026 is
// then set to 1, so a later run with both flags drops to the music alone. The last case shows that
// 13025 at 2 also yields only the music, even with 10021 at 1 and 21 scripted.
const vrtest::SceneCase kC3scene30_15[] = {
    {"21 present: 21 talks", "chrRnd 21", "13025=1 10021=1", R"(
        playMidi 117 0
        chrRnd 21 24
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        set 13026=1
    )"},
    {"24 present: 24 talks", "chrRnd 24", "13025=1 10024=1", R"(
        playMidi 117 0
        chrRnd 21 24
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        set 13026=1
    )"},
    {"24 present, nobody picked: no page", "chrRnd noBranch", "13025=1 10024=1", R"(
        playMidi 117 0
        chrRnd 21 24
        set 13026=1
    )"},
    {"neither: no page, the flag all the same", "", "13025=1", R"(
        playMidi 117 0
        set 13026=1
    )"},
    {"before the request: the music only", "", "", R"(
        playMidi 117 0
    )"},
    {"played before: the music only", "", "13025=1 13026=1", R"(
        playMidi 117 0
    )"},
    {"21 present: 21 talks; flag 13025 at 2 instead (not 1)", "chrRnd 21", "13025=2 10021=1", R"(
        playMidi 117 0
    )"},
};

// Hands c3scene30_15, this table and chap03test::kForm to vrtest::expectCases. The cases without
// scripted answers show that no chrRnd line appears when neither 10021 nor 10024 is set, or when
// the 13025/13026 gate keeps the scene at playMidi 117 0.
TEST(Chap03Scenes, c3scene30_15) { vrtest::expectCases(c3scene30_15, kC3scene30_15, chap03test::kForm); }

// No pick or choice is asked in this slot, so every script string is empty. With 13025 at 1 and
// 13027 unset, the hero gets two pages, 13027 is set, evtSet 41 1 and set 701=3010 follow, and
// mapShow ends the trace. Because 13027 is set during the run, a second run gives only the music,
// as the last case shows. A run before 13025 is set gives only the music too.
const vrtest::SceneCase kC3scene30_16[] = {
    {"the letter", "", "13025=1", R"(
        playMidi 117 0
        page hero 1
        page hero 1
        set 13027=1
        evtSet 41 1
        set 701=3010
        mapShow 81 0 0 -1 0 65 58 0
    )"},
    {"before the request: the music only", "", "", R"(
        playMidi 117 0
    )"},
    {"fetched before: the music only", "", "13025=1 13027=1", R"(
        playMidi 117 0
    )"},
};

// Hands c3scene30_16, this table and chap03test::kForm to vrtest::expectCases. Every case starts
// with playMidi 117 0 whatever the registers hold.
TEST(Chap03Scenes, c3scene30_16) { vrtest::expectCases(c3scene30_16, kC3scene30_16, chap03test::kForm); }

// The scene runs only with 13027 at 1 and 13028 unset; otherwise it plays the music alone.
// 701=3012 and 13028=1 are set before the choice, so even the runs that stop at choose 2 [16 16]
// are not replayed. With neither 10021 nor 10024 set, 25, 28 or 31 from chrRnd 25 28 31 lead in
// with three, two or four pages, and answer 3 or 0 ends the trace at the choice. With a leader
// set, a hero page, an s30Woman page and chrRnd 21 24 follow the choice whatever the answer, and a
// noBranch pick or answer 3 stops there.
const vrtest::SceneCase kC3scene30_18[] = {
    {"neither 21 nor 24, 25, the ring: ending 19", "chrRnd 25 25 noBranch noBranch noBranch noBranch; messSelectStart 2", "13027=1", R"(
        playMidi 3 0
        page s30Woman 1
        page s30Woman 1
        page hero 1
        page hero 1
        set 701=3012
        set 13028=1
        chrRnd 25 28 31
        page 25 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page s30Woman 1
        choose 2 [16 16]
        page hero 1
        page s30Woman 1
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
    {"neither 21 nor 24, 28, the letter alone: ending 20", "chrRnd 28 noBranch noBranch noBranch noBranch noBranch noBranch; messSelectStart 1", "13027=1", R"(
        playMidi 3 0
        page s30Woman 1
        page s30Woman 1
        page hero 1
        page hero 1
        set 701=3012
        set 13028=1
        chrRnd 25 28 31
        page 28 1
        page 28 1
        page hero 1
        page s30Woman 1
        choose 2 [16 16]
        page hero 1
        page s30Woman 1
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
    {"neither 21 nor 24, 31, neither answer: no ending", "chrRnd 31; messSelectStart 3", "13027=1", R"(
        playMidi 3 0
        page s30Woman 1
        page s30Woman 1
        page hero 1
        page hero 1
        set 701=3012
        set 13028=1
        chrRnd 25 28 31
        page 31 1
        page 31 1
        page 31 1
        page 31 1
        page hero 1
        page hero 1
        page hero 1
        page s30Woman 1
        choose 2 [16 16]
    )"},
    {"neither 21 nor 24, nobody: the hero's page, no ending", "chrRnd noBranch; messSelectStart 0", "13027=1", R"(
        playMidi 3 0
        page s30Woman 1
        page s30Woman 1
        page hero 1
        page hero 1
        set 701=3012
        set 13028=1
        chrRnd 25 28 31
        page hero 1
        page s30Woman 1
        choose 2 [16 16]
    )"},
    {"21 and 24, 21 picked, the ring: ending 21", "chrRnd 21 noBranch noBranch noBranch; messSelectStart 2", "13027=1 10021=1 10024=1", R"(
        playMidi 3 0
        page s30Woman 1
        page s30Woman 1
        page hero 1
        page hero 1
        set 701=3012
        set 13028=1
        page 21 1
        page hero 1
        page s30Woman 1
        choose 2 [16 16]
        page hero 1
        page s30Woman 1
        chrRnd 21 24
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
    {"21 and 24, 24 picked, the letter alone: ending 24", "chrRnd 24 noBranch noBranch noBranch; messSelectStart 1", "13027=1 10021=1 10024=1", R"(
        playMidi 3 0
        page s30Woman 1
        page s30Woman 1
        page hero 1
        page hero 1
        set 701=3012
        set 13028=1
        page 21 1
        page hero 1
        page s30Woman 1
        choose 2 [16 16]
        page hero 1
        page s30Woman 1
        chrRnd 21 24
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
    {"24 alone, 24 picked, the ring: ending 22", "chrRnd 24 noBranch noBranch; messSelectStart 2", "13027=1 10024=1", R"(
        playMidi 3 0
        page s30Woman 1
        page s30Woman 1
        page hero 1
        page hero 1
        set 701=3012
        set 13028=1
        page 24 1
        page hero 1
        page s30Woman 1
        choose 2 [16 16]
        page hero 1
        page s30Woman 1
        chrRnd 21 24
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
    {"21 alone, 21 picked, the letter alone: ending 23", "chrRnd 21 noBranch noBranch noBranch noBranch; messSelectStart 1", "13027=1 10021=1", R"(
        playMidi 3 0
        page s30Woman 1
        page s30Woman 1
        page hero 1
        page hero 1
        set 701=3012
        set 13028=1
        page 21 1
        page hero 1
        page s30Woman 1
        choose 2 [16 16]
        page hero 1
        page s30Woman 1
        chrRnd 21 24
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
    {"21 present, nobody picked: no ending after the two pages", "chrRnd noBranch; messSelectStart 1", "13027=1 10021=1", R"(
        playMidi 3 0
        page s30Woman 1
        page s30Woman 1
        page hero 1
        page hero 1
        set 701=3012
        set 13028=1
        page 21 1
        page hero 1
        page s30Woman 1
        choose 2 [16 16]
        page hero 1
        page s30Woman 1
        chrRnd 21 24
    )"},
    {"21 present, neither answer: no ending", "chrRnd 21; messSelectStart 3", "13027=1 10021=1", R"(
        playMidi 3 0
        page s30Woman 1
        page s30Woman 1
        page hero 1
        page hero 1
        set 701=3012
        set 13028=1
        page 21 1
        page hero 1
        page s30Woman 1
        choose 2 [16 16]
        page hero 1
        page s30Woman 1
        chrRnd 21 24
    )"},
    {"21's register at 2: no leader's pages before the letter, the pick still leads", "chrRnd 24 noBranch noBranch; messSelectStart 2", "13027=1 10021=2", R"(
        playMidi 3 0
        page s30Woman 1
        page s30Woman 1
        page hero 1
        page hero 1
        set 701=3012
        set 13028=1
        page s30Woman 1
        choose 2 [16 16]
        page hero 1
        page s30Woman 1
        chrRnd 21 24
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
    {"before the letter: the music only", "", "", R"(
        playMidi 3 0
    )"},
    {"played before: the music only", "", "13027=1 13028=1", R"(
        playMidi 3 0
    )"},
};

// Hands c3scene30_18, this table and chap03test::kForm to vrtest::expectCases. Answer 2 goes
// through playMidi 110 0, mapJump 520 2, then mapJump 520 1 with 13090 set, and ends adding love
// and cutting hurt. Answer 1 takes the same jumps but ends with subLove 6 and addHurt 5 for each
// listed name, the picked leader included. With answer 2, picking 21 adds 6 love and cuts 5 hurt
// for 21 on top of the no-leader list, while picking 24 gives 24 5 and 5 and cuts only 3 hurt for
// 23 and 26. With 10021 at 2 and 24 picked, the two leader pages before the choice are skipped,
// yet the rest matches the 24 ring case line for line.
TEST(Chap03Scenes, c3scene30_18) { vrtest::expectCases(c3scene30_18, kC3scene30_18, chap03test::kForm); }

} // namespace
