// Scenario 17, slots 14 to 20: the search, the staircase, battle 1021 and
// character 21 freed in one of three ways.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chap02_cases.h"
#include "vr/VrRegisterNumbers.h"

namespace {

// Cases for slot 14, the search. Every trace opens with playMidi 106 0, and when 11711 is already
// 1 nothing follows it. Otherwise the hero speaks, a chrRnd over 24, 25, 27 and 29 picks who
// answers, that character's pages follow, and set 11711=1 comes last, so a second visit gets only
// the music. Draws of 26 and 28 are outside that list and reach the fallback. The 10022 rows show
// the fallback tests for nonzero rather than for 1: 0 gives one hero page, while 1 and 2 both give
// the four pages shared by the hero and 22.
const vrtest::SceneCase kC2scene17_14[] = {
    {"searched before: the music only", "", "11711=1", R"(
        playMidi 106 0
    )"},
    {"24's three", "chrRnd 24", "", R"(
        playMidi 106 0
        page hero 1
        chrRnd 24 25 27 29
        page hero 1
        page 24 1
        page hero 1
        set 11711=1
    )"},
    {"25's three", "chrRnd 25", "", R"(
        playMidi 106 0
        page hero 1
        chrRnd 24 25 27 29
        page 25 1
        page hero 1
        page 25 1
        set 11711=1
    )"},
    {"27's four", "chrRnd 27", "", R"(
        playMidi 106 0
        page hero 1
        chrRnd 24 25 27 29
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        set 11711=1
    )"},
    {"29's three", "chrRnd 29", "", R"(
        playMidi 106 0
        page hero 1
        chrRnd 24 25 27 29
        page 29 1
        page hero 1
        page hero 1
        set 11711=1
    )"},
    {"26, 22 absent: one page of the hero", "chrRnd 26", "10022=0", R"(
        playMidi 106 0
        page hero 1
        chrRnd 24 25 27 29
        page hero 1
        set 11711=1
    )"},
    {"28, 22 present: four pages with 22", "chrRnd 28", "10022=1", R"(
        playMidi 106 0
        page hero 1
        chrRnd 24 25 27 29
        page hero 1
        page 22 1
        page hero 1
        page 22 1
        set 11711=1
    )"},
    {"nobody, 22's register at 2 (not 0): four pages", "chrRnd noBranch", "10022=2", R"(
        playMidi 106 0
        page hero 1
        chrRnd 24 25 27 29
        page hero 1
        page 22 1
        page hero 1
        page 22 1
        set 11711=1
    )"},
};

// Runs each row of kC2scene17_14 against c2scene17_14 under chap02test::kForm, the one form every
// table test here passes. Going by the rows, the second field scripts results such as chrRnd
// draws, the third presets registers such as 11711=1, and the calls recorded must match the fourth
// field's trace line by line.
TEST(Chap02Scenes, c2scene17_14) { vrtest::expectCases(c2scene17_14, kC2scene17_14, chap02test::kForm); }

// Cases for slot 15, which runs past the music only when 11711 is exactly 1 and 11712 is not yet
// 1. Empty registers, 11711=2, and 11711=1 with 11712=1 each stop after playMidi 106 0. The row
// with 2 shows this gate compares with 1, unlike slot 14's nonzero test on 10022. The draw is over
// 23, 25, 27 and 31. The companion's page count differs per pick: 31 gets a single page with no
// hero reply after it. Every full run ends by setting 11712=1, which closes the gate for later
// visits.
const vrtest::SceneCase kC2scene17_15[] = {
    {"before slot 14: the music only", "", "", R"(
        playMidi 106 0
    )"},
    {"search flag at 2: the music only", "", "11711=2", R"(
        playMidi 106 0
    )"},
    {"played before: the music only", "", "11711=1 11712=1", R"(
        playMidi 106 0
    )"},
    {"23's four", "chrRnd 23", "11711=1", R"(
        playMidi 106 0
        page hero 1
        chrRnd 23 25 27 31
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        set 11712=1
    )"},
    {"25 and the hero", "chrRnd 25", "11711=1", R"(
        playMidi 106 0
        page hero 1
        chrRnd 23 25 27 31
        page 25 1
        page hero 1
        set 11712=1
    )"},
    {"27's three", "chrRnd 27", "11711=1", R"(
        playMidi 106 0
        page hero 1
        chrRnd 23 25 27 31
        page 27 1
        page hero 1
        page 27 1
        set 11712=1
    )"},
    {"31 one page", "chrRnd 31", "11711=1", R"(
        playMidi 106 0
        page hero 1
        chrRnd 23 25 27 31
        page 31 1
        set 11712=1
    )"},
    {"nobody: the hero", "chrRnd noBranch", "11711=1", R"(
        playMidi 106 0
        page hero 1
        chrRnd 23 25 27 31
        page hero 1
        set 11712=1
    )"},
};

// Checks slot 15 against its table. The first rows depend on the third field alone, because no
// draw is reached before the gate.
TEST(Chap02Scenes, c2scene17_15) { vrtest::expectCases(c2scene17_15, kC2scene17_15, chap02test::kForm); }

// Cases for slot 16, which has no gate. Four fixed pages shared by the hero and 22 come before a
// draw over 25, 28, 29 and 31. The pick, 22 and the hero then speak once each, and on a no-pick
// draw the hero takes the companion's page. With 11718 already 1, the dialogue repeats call for
// call and only the closing set 11718=1 drops out of the trace. On a fresh run that set is the
// last call.
const vrtest::SceneCase kC2scene17_16[] = {
    {"29, 22 and the hero; played again all the same", "chrRnd 29", "11718=1", R"(
        playMidi 106 0
        page hero 1
        page 22 1
        page hero 1
        page 22 1
        chrRnd 25 28 29 31
        page 29 1
        page 22 1
        page hero 1
    )"},
    {"nobody: the hero, 22, the hero", "chrRnd noBranch", "", R"(
        playMidi 106 0
        page hero 1
        page 22 1
        page hero 1
        page 22 1
        chrRnd 25 28 29 31
        page hero 1
        page 22 1
        page hero 1
        set 11718=1
    )"},
    {"25, 22 and the hero", "chrRnd 25", "", R"(
        playMidi 106 0
        page hero 1
        page 22 1
        page hero 1
        page 22 1
        chrRnd 25 28 29 31
        page 25 1
        page 22 1
        page hero 1
        set 11718=1
    )"},
    {"28, 22 and the hero", "chrRnd 28", "", R"(
        playMidi 106 0
        page hero 1
        page 22 1
        page hero 1
        page 22 1
        chrRnd 25 28 29 31
        page 28 1
        page 22 1
        page hero 1
        set 11718=1
    )"},
    {"31, 22 and the hero", "chrRnd 31", "", R"(
        playMidi 106 0
        page hero 1
        page 22 1
        page hero 1
        page 22 1
        chrRnd 25 28 29 31
        page 31 1
        page 22 1
        page hero 1
        set 11718=1
    )"},
};

// Checks slot 16 against its table. The first row presets 11718=1, so it alone exercises the path
// that skips the flag write.
TEST(Chap02Scenes, c2scene17_16) { vrtest::expectCases(c2scene17_16, kC2scene17_16, chap02test::kForm); }

// Slot 17 runs slot 19; with its flag set slot 19 goes straight to the
// battle, lost here.
const vrtest::SceneCase kC2scene17_17[] = {
    {"23's frame", "chrRnd 23; battle 0 {650=2}", "11719=1", R"(
        playMidi 106 0
        page hero 1
        page 22 1
        mapJump 432 5
        page 22 1
        mapJump 432 6
        page hero 1
        mapJump 432 7
        page 22 1
        mapJump 432 8
        page hero 1
        mapJump 432 9
        page hero 1
        mapJump 432 10
        page hero 1
        chrRnd 23 26 27 30
        page 23 1
        mapJump 432 7
        page 22 1
        mapJump 432 8
        page 23 1
        page 22 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        set 11713=1
        mapJump 432 11
        set 701=1708
        playMidi 10 0
        mapJump 432 12
        closeEventView
        battle 1021
    )"},
    {"26's frame", "chrRnd 26; battle 0 {650=2}", "11719=1", R"(
        playMidi 106 0
        page hero 1
        page 22 1
        mapJump 432 5
        page 22 1
        mapJump 432 6
        page hero 1
        mapJump 432 7
        page 22 1
        mapJump 432 8
        page hero 1
        mapJump 432 9
        page hero 1
        mapJump 432 10
        page hero 1
        chrRnd 23 26 27 30
        page hero 1
        page 26 1
        mapJump 432 7
        page 22 1
        mapJump 432 8
        page 26 1
        page 22 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        set 11713=1
        mapJump 432 11
        set 701=1708
        playMidi 10 0
        mapJump 432 12
        closeEventView
        battle 1021
    )"},
    {"27's frame", "chrRnd 27; battle 0 {650=2}", "11719=1", R"(
        playMidi 106 0
        page hero 1
        page 22 1
        mapJump 432 5
        page 22 1
        mapJump 432 6
        page hero 1
        mapJump 432 7
        page 22 1
        mapJump 432 8
        page hero 1
        mapJump 432 9
        page hero 1
        mapJump 432 10
        page hero 1
        chrRnd 23 26 27 30
        page hero 1
        page 27 1
        mapJump 432 7
        page 22 1
        mapJump 432 8
        page 27 1
        page 22 1
        page hero 1
        set 11713=1
        mapJump 432 11
        set 701=1708
        playMidi 10 0
        mapJump 432 12
        closeEventView
        battle 1021
    )"},
    {"30's frame", "chrRnd 30; battle 0 {650=2}", "11719=1", R"(
        playMidi 106 0
        page hero 1
        page 22 1
        mapJump 432 5
        page 22 1
        mapJump 432 6
        page hero 1
        mapJump 432 7
        page 22 1
        mapJump 432 8
        page hero 1
        mapJump 432 9
        page hero 1
        mapJump 432 10
        page hero 1
        chrRnd 23 26 27 30
        page hero 1
        page 30 1
        mapJump 432 7
        page 22 1
        mapJump 432 8
        page 30 1
        page 22 1
        page hero 1
        page 22 1
        page 30 1
        page hero 1
        set 11713=1
        mapJump 432 11
        set 701=1708
        playMidi 10 0
        mapJump 432 12
        closeEventView
        battle 1021
    )"},
    {"nobody: the frame without a companion", "chrRnd noBranch; battle 0 {650=2}", "11719=1", R"(
        playMidi 106 0
        page hero 1
        page 22 1
        mapJump 432 5
        page 22 1
        mapJump 432 6
        page hero 1
        mapJump 432 7
        page 22 1
        mapJump 432 8
        page hero 1
        mapJump 432 9
        page hero 1
        mapJump 432 10
        page hero 1
        chrRnd 23 26 27 30
        page hero 1
        mapJump 432 7
        page 22 1
        mapJump 432 8
        page hero 1
        page 22 1
        page hero 1
        set 11713=1
        mapJump 432 11
        set 701=1708
        playMidi 10 0
        mapJump 432 12
        closeEventView
        battle 1021
    )"},
};

// Checks slot 17. Each row presets 11719=1 and scripts battle 0, so slot 19 is entered on its
// short path and the trace ends at battle 1021. After the fixed opening through mapJump 432 5 to
// 10, a draw over 23, 26, 27 and 30 picks who joins. mapJump 432 7 and 8 then play a second time,
// interleaved with that character's pages. Then set 11713=1, mapJump 432 11 and set 701=1708 run
// in that order. The last four calls are exactly slot 19's reached-again opening: playMidi 10 0,
// mapJump 432 12, closeEventView, battle 1021.
TEST(Chap02Scenes, c2scene17_17) { vrtest::expectCases(c2scene17_17, kC2scene17_17, chap02test::kForm); }

// Cases for slot 19. With 11719 unset, the full confrontation plays: drawEV 140 1 1, seven
// darkPriest pages, clearCG 1, and mapJump 432 13 to 17. A draw then runs over 23, 26, 25 and 30,
// in that order. isAlone is checked over 23 to 31 against 1, and its result picks the if or else
// wording, not the draw. Draws of 23 with isAlone 1 take the if lines, while 25, 26, 30 and no
// pick, each with isAlone 0, take the else lines. set 11719=1 comes before closeEventView and the
// battle, so a lost battle still leaves the flag at 1 and the next visit takes the short path.
const vrtest::SceneCase kC2scene17_19[] = {
    {"first run, 23, the hero alone; battle 1021 lost: flag 11719 already set", "chrRnd 23; isAlone 1; battle 0 {650=2}", "", R"(
        playMidi 10 0
        mapJump 432 12
        page hero 1
        drawEV 140 1 1
        page darkPriest 1
        page darkPriest 1
        page darkPriest 1
        page darkPriest 1
        page darkPriest 1
        page darkPriest 1
        page darkPriest 1
        clearCG 1
        playMidi 9 0
        mapJump 432 13
        page darkPriest 1
        mapJump 432 14
        page 22 1
        page darkPriest 1
        page darkPriest 1
        mapJump 432 15
        page hero 1
        mapJump 432 16
        page 22 1
        mapJump 432 17
        page darkPriest 1
        page hero 1
        page darkPriest 1
        page hero 1
        chrRnd 23 26 25 30
        page 23 1
        page hero 1
        page hero 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page darkPriest 1 (if) "一人で来るとは愚かな。"
        page hero 2 (if) "一人で十分だ。" "アイネは返してもらう！"
        set 11719=1
        closeEventView
        battle 1021
    )"},
    {"first run, nobody, the party wording; lost", "chrRnd noBranch; isAlone 0; battle 0 {650=3}", "", R"(
        playMidi 10 0
        mapJump 432 12
        page hero 1
        drawEV 140 1 1
        page darkPriest 1
        page darkPriest 1
        page darkPriest 1
        page darkPriest 1
        page darkPriest 1
        page darkPriest 1
        page darkPriest 1
        clearCG 1
        playMidi 9 0
        mapJump 432 13
        page darkPriest 1
        mapJump 432 14
        page 22 1
        page darkPriest 1
        page darkPriest 1
        mapJump 432 15
        page hero 1
        mapJump 432 16
        page 22 1
        mapJump 432 17
        page darkPriest 1
        page hero 1
        page darkPriest 1
        page hero 1
        chrRnd 23 26 25 30
        page hero 1
        page hero 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page darkPriest 1 (else) "愚か者どもめ。まとめて供物にしてくれる。"
        page hero 2 (else) "行くぞ、みんな！" "アイネは返してもらう！"
        set 11719=1
        closeEventView
        battle 1021
    )"},
    {"reached again: no dialogue, straight to the battle; won: the sub-scene with no choice", "messSelectStart 0", "11719=1", R"(
        playMidi 10 0
        mapJump 432 12
        closeEventView
        battle 1021
        s432so001 18
        viewBattleAfter
        openEventView
        playMidi 116 0
        page hero 1
        mapJump 432 19
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page 22 1
        page hero 1
        chrRnd 24 27 28 29 31
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        set 11720=1
        addParty 1
        addParty 2
        choose 3 [40 40 40]
        set 11701=1
        clearDestination
        endScenario 1700
        set 701=1799
        mapJump 432 23
    )"},
    {"first run, 25, the party wording; lost", "chrRnd 25; isAlone 0; battle 0 {650=2}", "", R"(
        playMidi 10 0
        mapJump 432 12
        page hero 1
        drawEV 140 1 1
        page darkPriest 1
        page darkPriest 1
        page darkPriest 1
        page darkPriest 1
        page darkPriest 1
        page darkPriest 1
        page darkPriest 1
        clearCG 1
        playMidi 9 0
        mapJump 432 13
        page darkPriest 1
        mapJump 432 14
        page 22 1
        page darkPriest 1
        page darkPriest 1
        mapJump 432 15
        page hero 1
        mapJump 432 16
        page 22 1
        mapJump 432 17
        page darkPriest 1
        page hero 1
        page darkPriest 1
        page hero 1
        chrRnd 23 26 25 30
        page 25 1
        page hero 1
        page hero 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page darkPriest 1 (else) "愚か者どもめ。まとめて供物にしてくれる。"
        page hero 2 (else) "行くぞ、みんな！" "アイネは返してもらう！"
        set 11719=1
        closeEventView
        battle 1021
    )"},
    {"first run, 26, the party wording; lost", "chrRnd 26; isAlone 0; battle 0 {650=2}", "", R"(
        playMidi 10 0
        mapJump 432 12
        page hero 1
        drawEV 140 1 1
        page darkPriest 1
        page darkPriest 1
        page darkPriest 1
        page darkPriest 1
        page darkPriest 1
        page darkPriest 1
        page darkPriest 1
        clearCG 1
        playMidi 9 0
        mapJump 432 13
        page darkPriest 1
        mapJump 432 14
        page 22 1
        page darkPriest 1
        page darkPriest 1
        mapJump 432 15
        page hero 1
        mapJump 432 16
        page 22 1
        mapJump 432 17
        page darkPriest 1
        page hero 1
        page darkPriest 1
        page hero 1
        chrRnd 23 26 25 30
        page 26 1
        page hero 1
        page hero 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page darkPriest 1 (else) "愚か者どもめ。まとめて供物にしてくれる。"
        page hero 2 (else) "行くぞ、みんな！" "アイネは返してもらう！"
        set 11719=1
        closeEventView
        battle 1021
    )"},
    {"first run, 30, the party wording; lost", "chrRnd 30; isAlone 0; battle 0 {650=2}", "", R"(
        playMidi 10 0
        mapJump 432 12
        page hero 1
        drawEV 140 1 1
        page darkPriest 1
        page darkPriest 1
        page darkPriest 1
        page darkPriest 1
        page darkPriest 1
        page darkPriest 1
        page darkPriest 1
        clearCG 1
        playMidi 9 0
        mapJump 432 13
        page darkPriest 1
        mapJump 432 14
        page 22 1
        page darkPriest 1
        page darkPriest 1
        mapJump 432 15
        page hero 1
        mapJump 432 16
        page 22 1
        mapJump 432 17
        page darkPriest 1
        page hero 1
        page darkPriest 1
        page hero 1
        chrRnd 23 26 25 30
        page 30 1
        page hero 1
        page hero 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page darkPriest 1 (else) "愚か者どもめ。まとめて供物にしてくれる。"
        page hero 2 (else) "行くぞ、みんな！" "アイネは返してもらう！"
        set 11719=1
        closeEventView
        battle 1021
    )"},
};

// Checks slot 19. In the won row, the calls after openEventView match the messSelectStart 4 row of
// kC2scene17_19a call for call. A selection of 0 there and 4 here both skip all three branches and
// run straight to set 11701=1 and endScenario 1700.
TEST(Chap02Scenes, c2scene17_19) { vrtest::expectCases(c2scene17_19, kC2scene17_19, chap02test::kForm); }

// Cases for the sub-scene after battle 1021 is won. Every row shares the opening through a draw
// over 24, 27, 28, 29 and 31 and the long exchange with 21. That opening ends with set 11720=1,
// addParty 1 and addParty 2 before choose 3, so even the no-choice row keeps both additions.
// Choice 1 plays the scene at mapJump 432 20 and 21 with two more draws, over 23, 25, 27, 28, 31
// and then over 23, 25, 26, 30. It then runs addLove 21 4 and subHurt 21 10, takes 3 from 24 and
// 28 and 1 from 23, 25, 26, 27 and 29. Every row closes with set 11701=1, clearDestination,
// endScenario 1700, set 701=1799 and mapJump 432 23.
const vrtest::SceneCase kC2scene17_19a[] = {
    {"choice 1: 24's four; 31's three; 23's six", "chrRnd 24 31 23; messSelectStart 1", "", R"(
        playMidi 116 0
        page hero 1
        mapJump 432 19
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page 22 1
        page hero 1
        chrRnd 24 27 28 29 31
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        set 11720=1
        addParty 1
        addParty 2
        choose 3 [40 40 40]
        page hero 1
        mapJump 432 20
        page soundEffect 1
        page hero 1
        page soundEffect 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page soundEffect 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page 22 1
        page hero 1
        mapJump 432 21
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 25 27 28 31
        page 31 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 25 26 30
        page 23 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page hero 1
        page 21 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        addLove 21 4
        subHurt 21 10
        subHurt 23 1
        subHurt 24 3
        subHurt 25 1
        subHurt 26 1
        subHurt 27 1
        subHurt 28 3
        subHurt 29 1
        set 11701=1
        clearDestination
        endScenario 1700
        set 701=1799
        mapJump 432 23
    )"},
    {"choice 1: 27; 25 one page; 26's seven", "chrRnd 27 25 26; messSelectStart 1", "", R"(
        playMidi 116 0
        page hero 1
        mapJump 432 19
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page 22 1
        page hero 1
        chrRnd 24 27 28 29 31
        page 27 1
        page hero 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        set 11720=1
        addParty 1
        addParty 2
        choose 3 [40 40 40]
        page hero 1
        mapJump 432 20
        page soundEffect 1
        page hero 1
        page soundEffect 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page soundEffect 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page 22 1
        page hero 1
        mapJump 432 21
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 25 27 28 31
        page 25 1
        page hero 1
        page 21 1
        chrRnd 23 25 26 30
        page 26 1
        page hero 1
        page 21 1
        page hero 1
        page 26 1
        page 21 1
        page 21 1
        page hero 1
        page 21 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        addLove 21 4
        subHurt 21 10
        subHurt 23 1
        subHurt 24 3
        subHurt 25 1
        subHurt 26 1
        subHurt 27 1
        subHurt 28 3
        subHurt 29 1
        set 11701=1
        clearDestination
        endScenario 1700
        set 701=1799
        mapJump 432 23
    )"},
    {"choice 1: 28's four; nobody; nobody's four", "chrRnd 28 noBranch noBranch; messSelectStart 1", "", R"(
        playMidi 116 0
        page hero 1
        mapJump 432 19
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page 22 1
        page hero 1
        chrRnd 24 27 28 29 31
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        set 11720=1
        addParty 1
        addParty 2
        choose 3 [40 40 40]
        page hero 1
        mapJump 432 20
        page soundEffect 1
        page hero 1
        page soundEffect 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page soundEffect 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page 22 1
        page hero 1
        mapJump 432 21
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 25 27 28 31
        page hero 1
        page 21 1
        chrRnd 23 25 26 30
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page hero 1
        page 21 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        addLove 21 4
        subHurt 21 10
        subHurt 23 1
        subHurt 24 3
        subHurt 25 1
        subHurt 26 1
        subHurt 27 1
        subHurt 28 3
        subHurt 29 1
        set 11701=1
        clearDestination
        endScenario 1700
        set 701=1799
        mapJump 432 23
    )"},
    {"choice 2: slot 20 first, then the flag and the values", "chrRnd 29 24 25 28; messSelectStart 2", "", R"(
        playMidi 116 0
        page hero 1
        mapJump 432 19
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page 22 1
        page hero 1
        chrRnd 24 27 28 29 31
        page 29 1
        page hero 1
        page 29 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        set 11720=1
        addParty 1
        addParty 2
        choose 3 [40 40 40]
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 24 25 26 27 28 29
        page 24 1
        playMidi 116 0
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page hero 1
        mapJump 432 20
        page soundEffect 1
        page 21 1
        page hero 1
        page hero 1
        page soundEffect 1
        mapJump 432 21
        page hero 1
        mapJump 432 22
        page soundEffect 1
        page hero 1
        page 21 1
        chrRnd 24 25 26 27 28 29
        page 25 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 25 27 28 31
        page 28 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page hero 1
        page 21 1
        page 22 1
        page hero 1
        set 11722=1
        subLove 21 6
        addHurt 21 5
        subLove 23 4
        addHurt 23 1
        subLove 24 4
        addHurt 24 1
        subLove 25 4
        addHurt 25 1
        subLove 26 4
        addHurt 26 1
        subLove 27 4
        addHurt 27 1
        subLove 28 4
        addHurt 28 1
        subLove 29 4
        addHurt 29 1
        set 11701=1
        clearDestination
        endScenario 1700
        set 701=1799
        mapJump 432 23
    )"},
    {"choice 3: the flag and the values, then slot 20", "chrRnd 31 29 noBranch 31; messSelectStart 3", "", R"(
        playMidi 116 0
        page hero 1
        mapJump 432 19
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page 22 1
        page hero 1
        chrRnd 24 27 28 29 31
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        set 11720=1
        addParty 1
        addParty 2
        choose 3 [40 40 40]
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        chrRnd 24 25 26 27 28 29
        page 29 1
        set 11723=1
        subLove 21 6
        addHurt 21 5
        subLove 23 6
        addHurt 23 3
        subLove 24 6
        addHurt 24 3
        subLove 25 6
        addHurt 25 3
        subLove 26 6
        addHurt 26 3
        subLove 27 6
        addHurt 27 3
        subLove 28 6
        addHurt 28 3
        subLove 29 6
        addHurt 29 3
        playMidi 116 0
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page hero 1
        mapJump 432 20
        page soundEffect 1
        page 21 1
        page hero 1
        page hero 1
        page soundEffect 1
        mapJump 432 21
        page hero 1
        mapJump 432 22
        page soundEffect 1
        page hero 1
        page 21 1
        chrRnd 24 25 26 27 28 29
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 25 27 28 31
        page 31 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page hero 1
        page 21 1
        page 22 1
        page hero 1
        set 11701=1
        clearDestination
        endScenario 1700
        set 701=1799
        mapJump 432 23
    )"},
    {"no choice: the scenario ends at once, 21 and 22 already added", "chrRnd noBranch; messSelectStart 4", "", R"(
        playMidi 116 0
        page hero 1
        mapJump 432 19
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page 22 1
        page hero 1
        chrRnd 24 27 28 29 31
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        set 11720=1
        addParty 1
        addParty 2
        choose 3 [40 40 40]
        set 11701=1
        clearDestination
        endScenario 1700
        set 701=1799
        mapJump 432 23
    )"},
    {"choice 1: 29's three; 27 one page; 25's seven", "chrRnd 29 27 25; messSelectStart 1", "", R"(
        playMidi 116 0
        page hero 1
        mapJump 432 19
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page 22 1
        page hero 1
        chrRnd 24 27 28 29 31
        page 29 1
        page hero 1
        page 29 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        set 11720=1
        addParty 1
        addParty 2
        choose 3 [40 40 40]
        page hero 1
        mapJump 432 20
        page soundEffect 1
        page hero 1
        page soundEffect 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page soundEffect 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page 22 1
        page hero 1
        mapJump 432 21
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 25 27 28 31
        page 27 1
        page hero 1
        page 21 1
        chrRnd 23 25 26 30
        page 25 1
        page hero 1
        page 21 1
        page hero 1
        page 25 1
        page 21 1
        page 21 1
        page hero 1
        page 21 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        addLove 21 4
        subHurt 21 10
        subHurt 23 1
        subHurt 24 3
        subHurt 25 1
        subHurt 26 1
        subHurt 27 1
        subHurt 28 3
        subHurt 29 1
        set 11701=1
        clearDestination
        endScenario 1700
        set 701=1799
        mapJump 432 23
    )"},
    {"choice 1: 31's five; 23 one page; 30's seven", "chrRnd 31 23 30; messSelectStart 1", "", R"(
        playMidi 116 0
        page hero 1
        mapJump 432 19
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page 22 1
        page hero 1
        chrRnd 24 27 28 29 31
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        set 11720=1
        addParty 1
        addParty 2
        choose 3 [40 40 40]
        page hero 1
        mapJump 432 20
        page soundEffect 1
        page hero 1
        page soundEffect 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page soundEffect 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page 22 1
        page hero 1
        mapJump 432 21
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 25 27 28 31
        page 23 1
        page hero 1
        page 21 1
        chrRnd 23 25 26 30
        page 30 1
        page hero 1
        page 21 1
        page hero 1
        page 30 1
        page 21 1
        page 21 1
        page hero 1
        page 21 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        addLove 21 4
        subHurt 21 10
        subHurt 23 1
        subHurt 24 3
        subHurt 25 1
        subHurt 26 1
        subHurt 27 1
        subHurt 28 3
        subHurt 29 1
        set 11701=1
        clearDestination
        endScenario 1700
        set 701=1799
        mapJump 432 23
    )"},
};

// Checks the sub-scene. Choice 2 runs slot 20 in full, then sets 11722=1 with subLove 21 6,
// addHurt 21 5, and subLove 4 and addHurt 1 for each of 23 to 29. Choice 3 sets 11723=1 with the
// same values for 21, but subLove 6 and addHurt 3 for the others, and runs slot 20 after them. No
// branch touches 30 or 31. Scripted draws are used in call order. In "chrRnd 29 24 25 28", 29
// feeds the opening draw, 24 the draw before slot 20, and 25 and 28 slot 20's two draws.
TEST(Chap02Scenes, c2scene17_19a) { vrtest::expectCases(c2scene17_19a, kC2scene17_19a, chap02test::kForm); }

// The closing choice's three entries are padded to 20 full-width
// characters each.
TEST(Chap02Scenes, c2scene17_19aPadsItsChoiceToTwentyFullWidthCharacters)
{
    // Runs the scene directly instead of through a case table, so the menu entries themselves are
    // inspected rather than the trace text.
    vrtest::SceneRig rig;
    const auto run = rig.run(c2scene17_19a, vrtest::TraceForm{3});
    // Collects, from the recorded calls, the entry strings of each menu the scene showed, one
    // inner vector per menu.
    const auto menus = vrtest::choiceEntries(run.calls);
    // The traces show a single choose 3, so exactly one menu is expected. ASSERT, not EXPECT,
    // stops the test here, so menus[0] is never indexed when no menu was recorded.
    ASSERT_EQ(menus.size(), 1u);
    // Three entries, matching the 3 in choose 3. ASSERT again keeps the loop from running over a
    // menu of the wrong size.
    ASSERT_EQ(menus[0].size(), 3u);
    for (const std::string& entry : menus[0]) {
        // size() counts bytes, so 20 full-width characters at two bytes each give 40. This agrees
        // with the [40 40 40] recorded after choose 3 in every trace above.
        EXPECT_EQ(entry.size(), 40u);
        // The size check alone would pass 40 half-width characters. This check is what ties the 40
        // bytes to the 20 full-width characters the comment above requires, as far as
        // fullWidthOnly judges each character.
        EXPECT_TRUE(vrtest::fullWidthOnly(entry));
    }
}

// Cases for slot 20 run alone. Its calls, from playMidi 116 0 to the closing page hero 1, are the
// block that choices 2 and 3 of the sub-scene embed. It sets no flag and changes no love or hurt
// value, so 11722, 11723 and those values come only from the sub-scene's branches. Two draws run,
// first over 24 to 29 and then over 23, 25, 27, 28 and 31. In "nobody; 23", the first draw picks
// no one, so that stretch holds only 21's and the hero's pages.
const vrtest::SceneCase kC2scene17_20[] = {
    {"24; 31's three", "chrRnd 24 31", "", R"(
        playMidi 116 0
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page hero 1
        mapJump 432 20
        page soundEffect 1
        page 21 1
        page hero 1
        page hero 1
        page soundEffect 1
        mapJump 432 21
        page hero 1
        mapJump 432 22
        page soundEffect 1
        page hero 1
        page 21 1
        chrRnd 24 25 26 27 28 29
        page 24 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 25 27 28 31
        page 31 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page hero 1
        page 21 1
        page 22 1
        page hero 1
    )"},
    {"nobody; 23", "chrRnd noBranch 23", "", R"(
        playMidi 116 0
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page hero 1
        mapJump 432 20
        page soundEffect 1
        page 21 1
        page hero 1
        page hero 1
        page soundEffect 1
        mapJump 432 21
        page hero 1
        mapJump 432 22
        page soundEffect 1
        page hero 1
        page 21 1
        chrRnd 24 25 26 27 28 29
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 25 27 28 31
        page 23 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page hero 1
        page 21 1
        page 22 1
        page hero 1
    )"},
};

// Checks slot 20 against its table. No row presets a register, since slot 20 reads none before its
// calls.
TEST(Chap02Scenes, c2scene17_20) { vrtest::expectCases(c2scene17_20, kC2scene17_20, chap02test::kForm); }

} // namespace
