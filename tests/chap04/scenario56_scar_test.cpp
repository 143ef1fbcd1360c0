// Side scenario 56's scar: the companions leaving by the alone tests and
// picks, the in-party registers of 21, 27 and 28 read as all 0 and 22's as
// = 1, the party's size, the two questions with every answer, flags 13502,
// 14403 and 14404 read as = 1 and = 0; and slot 7's greeting and return step
// by the first in-party register that holds 1, and the join.
#include <gtest/gtest.h>

#include "chap04_cases.h"

namespace {

// Each row holds a label, scripted answers, registers preset before the run, and the expected
// trace. Answers of each query kind are used in the order that kind appears in the trace, so
// 'chrRnd 23 23 23' feeds the three chrRnd lines of row two, and noBranch means nobody is picked.
// 'anyOrder N' accepts N rows in any order, N being the summed counts, e.g. 4 = hero 2 + 29 2.
// With isAlone 1 no pick runs. With 'isAlone 0 1' the second test, over 23-26, 30 and 31, skips
// that group, so only 21, 27 and 28 are picked. numberOfMember 2 takes the if page, 3 the else
// page.
const vrtest::SceneCase kC4scene56_05[] = {
    {"alone; feminine enough +3; she is a girl +3 -5; flag 13502 adds two pages", "isAlone 1; messSelectStart 1 1", "13502=1", R"(
        playMidi 109 0
        mapJump 435 41
        anyOrder 4: soundEffect 1, s56Silence 2, hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        anyOrder 4: hero 2, 29 2
        mapJump 435 42
        playMidi 2 0
        page hero 1
        drawBU 9 3 1 1
        page 29 1
        choose 3 [32 32 32]
        anyOrder 4: hero 2, 29 2
        addLove 29 3
        mapJump 435 45
        page 29 1
        clearCG 1
        mapJump 435 46
        anyOrder 3: hero 2, 29 1
        drawEV 250 1 1
        anyOrder 11: hero 3, 29 8
        clearCG 1
        mapJump 435 47
        drawBU 9 3 1 1
        anyOrder 5: 29 5
        choose 3 [40 40 40]
        anyOrder 7: hero 5, 29 2
        drawBU 9 1 1 1
        page 29 1
        page 29 1
        addLove 29 3
        subHurt 29 5
        drawBU 9 1 1 1
        page 29 1
        page 29 1
        clearCG 1
        page hero 1
        set 701=6604
        set 10622=1
        mapJump 435 49
    )"},
    {"23 picked, the others leave with 23 again, none of 21 27 28: two companions, one sent", "isAlone 0 0; chrRnd 23 23 23; numberOfMember 2; messSelectStart 2 3", "13502=2", R"(
        playMidi 109 0
        mapJump 435 41
        anyOrder 4: soundEffect 1, s56Silence 2, hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        anyOrder 5: 23 2, 29 2, hero 1
        isAlone 23 24 25 26 30 31 (== 1)
        chrRnd 23 24 25 26 30 31
        anyOrder 3: 23 1, hero 2
        chrRnd 23 24 25 26 30 31
        page 23 1
        page hero 1
        numberOfMember
        page hero 1 (if) "先に酒場で待っていてくれ。"
        mapJump 435 42
        playMidi 2 0
        page hero 1
        drawBU 9 3 1 1
        page 29 1
        choose 3 [32 32 32]
        page hero 1
        drawBU 9 1 1 1
        anyOrder 3: 29 2, hero 1
        addLove 29 1
        mapJump 435 45
        page 29 1
        clearCG 1
        mapJump 435 46
        anyOrder 3: hero 2, 29 1
        drawEV 250 1 1
        anyOrder 9: hero 2, 29 7
        clearCG 1
        mapJump 435 47
        drawBU 9 3 1 1
        anyOrder 5: 29 5
        choose 3 [40 40 40]
        anyOrder 9: hero 5, 29 4
        drawBU 9 1 1 1
        page 29 1
        page 29 1
        addLove 29 5
        subHurt 29 5
        drawBU 9 1 1 1
        page 29 1
        page 29 1
        clearCG 1
        page hero 1
        set 701=6604
        set 10622=1
        mapJump 435 49
    )"},
    {"24 picked, none of 21 27 28, more companions: the plural page", "isAlone 0 0; chrRnd 24 24 24; numberOfMember 3; messSelectStart 3 0", "", R"(
        playMidi 109 0
        mapJump 435 41
        anyOrder 4: soundEffect 1, s56Silence 2, hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        anyOrder 5: 24 2, 29 2, hero 1
        isAlone 23 24 25 26 30 31 (== 1)
        chrRnd 23 24 25 26 30 31
        page 24 1
        page hero 1
        chrRnd 23 24 25 26 30 31
        page 24 1
        page hero 1
        numberOfMember
        page hero 1 (else) "みんなは先に酒場で待っていてくれ。"
        mapJump 435 42
        playMidi 2 0
        page hero 1
        drawBU 9 3 1 1
        page 29 1
        choose 3 [32 32 32]
        page hero 1
        drawBU 9 1 1 1
        anyOrder 5: 29 3, hero 2
        mapJump 435 45
        page 29 1
        clearCG 1
        mapJump 435 46
        anyOrder 3: hero 2, 29 1
        drawEV 250 1 1
        anyOrder 9: hero 2, 29 7
        clearCG 1
        mapJump 435 47
        drawBU 9 3 1 1
        anyOrder 5: 29 5
        choose 3 [40 40 40]
        drawBU 9 1 1 1
        page 29 1
        page 29 1
        clearCG 1
        page hero 1
        set 701=6604
        set 10622=1
        mapJump 435 49
    )"},
    {"25 picked, 27 in the party: her farewell, 22 along", "isAlone 0 0; chrRnd 25 25 21 25 27 28; messSelectStart 0 2", "10027=1 10022=1 14403=1 14404=1", R"(
        playMidi 109 0
        mapJump 435 41
        anyOrder 4: soundEffect 1, s56Silence 2, hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        anyOrder 4: 25 1, 29 2, hero 1
        isAlone 23 24 25 26 30 31 (== 1)
        chrRnd 23 24 25 26 30 31
        page 25 1
        page hero 1
        chrRnd 21 27 28
        page 21 1
        chrRnd 23 24 25 26 30 31
        page 25 1
        page hero 1
        chrRnd 21 27 28
        page 27 1
        chrRnd 21 27 28
        page 28 1
        page 22 1
        mapJump 435 42
        playMidi 2 0
        page hero 1
        drawBU 9 3 1 1
        page 29 1
        choose 3 [32 32 32]
        mapJump 435 45
        page 29 1
        clearCG 1
        mapJump 435 46
        anyOrder 3: hero 2, 29 1
        drawEV 250 1 1
        anyOrder 9: hero 2, 29 7
        clearCG 1
        mapJump 435 47
        drawBU 9 3 1 1
        anyOrder 5: 29 5
        choose 3 [40 40 40]
        anyOrder 10: hero 5, 29 5
        addLove 29 3
        subHurt 29 5
        drawBU 9 1 1 1
        page 29 1
        page 29 1
        clearCG 1
        page hero 1
        set 701=6604
        set 10622=1
        mapJump 435 49
    )"},
    {"only 21 27 28 along: character 21's farewell with 22's page untested", "isAlone 0 1; chrRnd 21 21 27; messSelectStart 1 2", "10021=1 14403=1", R"(
        playMidi 109 0
        mapJump 435 41
        anyOrder 4: soundEffect 1, s56Silence 2, hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        anyOrder 4: 21 1, 29 2, hero 1
        isAlone 23 24 25 26 30 31 (== 1)
        chrRnd 21 27 28
        page 21 1
        page 22 1
        chrRnd 21 27 28
        page 27 1
        mapJump 435 42
        playMidi 2 0
        page hero 1
        drawBU 9 3 1 1
        page 29 1
        choose 3 [32 32 32]
        anyOrder 4: hero 2, 29 2
        addLove 29 3
        mapJump 435 45
        page 29 1
        clearCG 1
        mapJump 435 46
        anyOrder 3: hero 2, 29 1
        drawEV 250 1 1
        anyOrder 9: hero 2, 29 7
        clearCG 1
        mapJump 435 47
        drawBU 9 3 1 1
        anyOrder 5: 29 5
        choose 3 [40 40 40]
        anyOrder 11: hero 5, 29 6
        subLove 29 1
        drawBU 9 1 1 1
        page 29 1
        page 29 1
        clearCG 1
        page hero 1
        set 701=6604
        set 10622=1
        mapJump 435 49
    )"},
    {"only 21 27 28 along: 28's farewell, 22 at 2 gives no page", "isAlone 0 1; chrRnd 28 28 noBranch; messSelectStart 1 2", "10022=2 14403=2 14404=1", R"(
        playMidi 109 0
        mapJump 435 41
        anyOrder 4: soundEffect 1, s56Silence 2, hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        anyOrder 4: 28 1, 29 2, hero 1
        isAlone 23 24 25 26 30 31 (== 1)
        chrRnd 21 27 28
        page 28 1
        chrRnd 21 27 28
        mapJump 435 42
        playMidi 2 0
        page hero 1
        drawBU 9 3 1 1
        page 29 1
        choose 3 [32 32 32]
        anyOrder 4: hero 2, 29 2
        addLove 29 3
        mapJump 435 45
        page 29 1
        clearCG 1
        mapJump 435 46
        anyOrder 3: hero 2, 29 1
        drawEV 250 1 1
        anyOrder 9: hero 2, 29 7
        clearCG 1
        mapJump 435 47
        drawBU 9 3 1 1
        anyOrder 5: 29 5
        choose 3 [40 40 40]
        anyOrder 10: hero 5, 29 5
        addLove 29 3
        subHurt 29 5
        drawBU 9 1 1 1
        page 29 1
        page 29 1
        clearCG 1
        page hero 1
        set 701=6604
        set 10622=1
        mapJump 435 49
    )"},
    {"nobody picked anywhere; farewell to nobody", "isAlone 0 0; chrRnd noBranch noBranch noBranch noBranch noBranch; messSelectStart 1 2", "10028=2 14403=1 14404=2", R"(
        playMidi 109 0
        mapJump 435 41
        anyOrder 4: soundEffect 1, s56Silence 2, hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        anyOrder 3: 29 2, hero 1
        isAlone 23 24 25 26 30 31 (== 1)
        chrRnd 23 24 25 26 30 31
        chrRnd 21 27 28
        chrRnd 23 24 25 26 30 31
        page hero 1
        chrRnd 21 27 28
        mapJump 435 42
        playMidi 2 0
        page hero 1
        drawBU 9 3 1 1
        page 29 1
        choose 3 [32 32 32]
        anyOrder 4: hero 2, 29 2
        addLove 29 3
        mapJump 435 45
        page 29 1
        clearCG 1
        mapJump 435 46
        anyOrder 3: hero 2, 29 1
        drawEV 250 1 1
        anyOrder 9: hero 2, 29 7
        clearCG 1
        mapJump 435 47
        drawBU 9 3 1 1
        anyOrder 5: 29 5
        choose 3 [40 40 40]
        page hero 1
        page 29 1
        drawBU 9 1 1 1
        page 29 1
        page 29 1
        clearCG 1
        page hero 1
        set 701=6604
        set 10622=1
        mapJump 435 49
    )"},
};

// The greeting is the page of the first of 21 and 23-31 whose in-party register holds 1, so in row
// two 10021=2 passes over 21 to 23. The return steps seen are 53 for 23, 52 for 21 and 60 for 31,
// with none when only 29 holds 1. Two chrRnd lines follow. The first, without 29, adds the pick's
// page and a 29 page, or nothing on noBranch. On the second, with 29, picking 24 adds her page and
// a hero page, 21 or 29 adds only that page, and noBranch adds only a hero page.
const vrtest::SceneCase kC4scene56_07[] = {
    {"alone: the hero's pages, no return step, the join", "isAlone 1 1", "", R"(
        playMidi 3 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        mapJump 435 50
        drawBU 9 1 1 1
        page 29 1
        clearCG 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        mapJump 435 51
        page partyParameter 1
        evtSet 41 1
        addParty 9
        set 10621=1
        clearDestination
        endScenario 5600
        set 701=6699
    )"},
    {"23 first in the party: her greeting and step 53; 25 and 24 picked", "isAlone 0 0; chrRnd 25 24", "10021=2 10023=1 10031=1", R"(
        playMidi 3 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 23 1
        page hero 1
        mapJump 435 50
        drawBU 9 1 1 1
        page 29 1
        clearCG 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 25 1
        page 29 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        mapJump 435 53
        mapJump 435 51
        page partyParameter 1
        evtSet 41 1
        addParty 9
        set 10621=1
        clearDestination
        endScenario 5600
        set 701=6699
    )"},
    {"21 first: step 52; 26 and 29 picked", "isAlone 0 0; chrRnd 26 29", "10021=1 10030=1", R"(
        playMidi 3 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 1
        page hero 1
        mapJump 435 50
        drawBU 9 1 1 1
        page 29 1
        clearCG 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 26 1
        page 29 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        mapJump 435 52
        mapJump 435 51
        page partyParameter 1
        evtSet 41 1
        addParty 9
        set 10621=1
        clearDestination
        endScenario 5600
        set 701=6699
    )"},
    {"31 alone of the nine: step 60; nobody picked: the hero's page", "isAlone 0 0; chrRnd noBranch noBranch", "10031=1", R"(
        playMidi 3 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 31 1
        page hero 1
        mapJump 435 50
        drawBU 9 1 1 1
        page 29 1
        clearCG 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 435 60
        mapJump 435 51
        page partyParameter 1
        evtSet 41 1
        addParty 9
        set 10621=1
        clearDestination
        endScenario 5600
        set 701=6699
    )"},
    {"only 29 along: no greeting, no return step", "isAlone 0 0; chrRnd noBranch 21", "10029=1", R"(
        playMidi 3 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        mapJump 435 50
        drawBU 9 1 1 1
        page 29 1
        clearCG 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        mapJump 435 51
        page partyParameter 1
        evtSet 41 1
        addParty 9
        set 10621=1
        clearDestination
        endScenario 5600
        set 701=6699
    )"},
};

} // namespace

// Hands scene 5's table to vrtest::expectCases with the chapter's shared form. In its rows the
// first question answered 1 gives addLove 29 3, answered 2 gives addLove 29 1, and 0 or 3 change
// nothing. The second question answered 1 gives +3 -5, 3 gives +5 -5 and 0 nothing. For answer 2
// the flags decide. 14404=1 gives +3 -5 in rows four and six, whatever 14403 holds. 14403=1 with
// 14404 unset gives subLove 29 1. 14404=2 gives only a hero page and a 29 page.
TEST(Chap04Scenario56Scenes, c4scene56_05) { vrtest::expectCases(c4scene56_05, kC4scene56_05, chap04test::kForm); }
// Hands the slot 7 table to vrtest::expectCases with the same form. Every row ends in the same
// join: addParty 9, 10621=1, clearDestination, endScenario 5600, then 701=6699.
TEST(Chap04Scenario56Scenes, c4scene56_07) { vrtest::expectCases(c4scene56_07, kC4scene56_07, chap04test::kForm); }
