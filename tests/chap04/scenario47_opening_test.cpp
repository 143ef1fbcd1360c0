// Scenario 47, the opening: the old woman's new demand, the hero's answer
// and the talk at the labyrinth's entrance.
#include <gtest/gtest.h>

#include "chap04_cases.h"

namespace {

// Each case holds a label, the answers it feeds in, the number=value settings it starts from and
// the expected trace. Going by the traces, isAlone and chrRnd answers are used in order, one per
// matching line. A chrRnd line with no answer left is followed by no companion page, as at the 23,
// 25, 28 pick in every case. An isAlone answer of 1 gives the old woman's alone wording and 0 the
// group wording. The case with 14795=1 and 10030=1 has no second isAlone check and adds 30's page
// before set 14700=1, while 14795=2 keeps that check. Every case starts scenario 4700 and ends at
// destination 22100.
const vrtest::SceneCase kC4scene47_01[] = {
    {"the gem known: the hero, no companion; 30 along", "isAlone 1", "14795=1 10030=1", R"(
        playMidi 112 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s46OldWoman 1 (alone) "ところで若造、赤い宝石を知ってるかい？"
        page hero 1
        page s46OldWoman 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page s46OldWoman 1
        page 30 1
        set 14700=1
        startScenario 4700
        set 701=4700
        playMidi 112 0
        choose 3 [36 36 36]
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        chrRnd 23 25 28
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        set 14705=1
        setDestination 22100
    )"},
    {"the hero alone", "isAlone 1 1", "", R"(
        playMidi 112 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s46OldWoman 1 (alone) "ところで若造、赤い宝石を知ってるかい？"
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page s46OldWoman 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page s46OldWoman 1
        set 14700=1
        startScenario 4700
        set 701=4700
        playMidi 112 0
        choose 3 [36 36 36]
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        chrRnd 23 25 28
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        set 14705=1
        setDestination 22100
    )"},
    {"31 picked", "isAlone 0 0; chrRnd 31", "", R"(
        playMidi 112 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s46OldWoman 1 (group) "ところであんたたち、赤い宝石を知ってるかい？"
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page s46OldWoman 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page s46OldWoman 1
        set 14700=1
        startScenario 4700
        set 701=4700
        playMidi 112 0
        choose 3 [36 36 36]
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        chrRnd 23 25 28
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        set 14705=1
        setDestination 22100
    )"},
    {"nobody picked", "isAlone 0 0; chrRnd noBranch", "14795=2", R"(
        playMidi 112 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s46OldWoman 1 (group) "ところであんたたち、赤い宝石を知ってるかい？"
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page s46OldWoman 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page s46OldWoman 1
        set 14700=1
        startScenario 4700
        set 701=4700
        playMidi 112 0
        choose 3 [36 36 36]
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        chrRnd 23 25 28
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        set 14705=1
        setDestination 22100
    )"},
};

// messSelectStart answers choose 3. Answer 1 gives subLove 0 2 with addHurt 0 1, answer 2 gives
// subLove 0 1 with addHurt 0 1, and answer 3 gives addLove 0 2 with subHurt 0 1. Answer 0 goes
// straight to the shared talk with none of these. Only answers 1 and 2 hold the pick among 21 and
// 23 to 29. The later pick draws from 23, 25 and 28 only, so an answer outside its list gives no
// page, as 30 does in the fourth case and 24 in the fifth. These traces close on set 14705=1, with
// no setDestination.
const vrtest::SceneCase kC4scene47_02[] = {
    {"temper lost with 21; 23 at the labyrinth talk", "messSelectStart 1; chrRnd 21 23", "", R"(
        playMidi 112 0
        choose 3 [36 36 36]
        chrRnd 21 23 24 25 26 27 28 29
        page hero 1
        page 21 1
        page s46OldWoman 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page s46OldWoman 1
        page 21 1
        page hero 1
        subLove 0 2
        addHurt 0 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        chrRnd 23 25 28
        page 23 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page 23 1
        page hero 1
        page hero 1
        page 23 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        set 14705=1
    )"},
    {"temper lost, nobody picked", "messSelectStart 1; chrRnd noBranch 25", "", R"(
        playMidi 112 0
        choose 3 [36 36 36]
        chrRnd 21 23 24 25 26 27 28 29
        page hero 1
        page s46OldWoman 1
        page hero 1
        page hero 1
        subLove 0 2
        addHurt 0 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        chrRnd 23 25 28
        page 25 1
        page s46OldWoman 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        set 14705=1
    )"},
    {"no reward wanted with 26; 28 at the talk", "messSelectStart 2; chrRnd 26 28", "", R"(
        playMidi 112 0
        choose 3 [36 36 36]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29
        page 26 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page 26 1
        page hero 1
        page s46OldWoman 1
        page 26 1
        page hero 1
        subLove 0 1
        addHurt 0 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        chrRnd 23 25 28
        page 28 1
        page s46OldWoman 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        set 14705=1
    )"},
    {"no reward wanted, nobody picked", "messSelectStart 2; chrRnd 30 noBranch", "", R"(
        playMidi 112 0
        choose 3 [36 36 36]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        subLove 0 1
        addHurt 0 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        chrRnd 23 25 28
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        set 14705=1
    )"},
    {"agreeing to fetch the gem", "messSelectStart 3; chrRnd 24", "", R"(
        playMidi 112 0
        choose 3 [36 36 36]
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page hero 1
        addLove 0 2
        subHurt 0 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        chrRnd 23 25 28
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        set 14705=1
    )"},
    {"no answer: no affection change", "messSelectStart 0", "", R"(
        playMidi 112 0
        choose 3 [36 36 36]
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        chrRnd 23 25 28
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        set 14705=1
    )"},
};

// The first two cases give no answers, so who speaks comes from the settings alone. With 10021,
// 10029, 10026 and 10028 all at 1, only 29 and 21 speak. With 10026 and 10028 at 1 and 10029 at 2,
// the pages go to 26 and 28, so a 2 on 10029 does not bring 29 in. With none of these set, the
// scene picks among 23, 25 and 27, and a noBranch leaves a single hero page. The case for 27 ends
// on 27's page rather than the hero's. Every trace plays music 118 and ends with set 14703=1.
const vrtest::SceneCase kC4scene47_05[] = {
    {"21 and 29 along, 26 and 28 too: only 21 and 29", "", "10021=1 10029=1 10026=1 10028=1", R"(
        playMidi 118 0
        page hero 1
        page 29 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page 29 1
        page hero 1
        page 21 1
        page hero 1
        set 14703=1
    )"},
    {"26 and 28 along", "", "10026=1 10028=1 10029=2", R"(
        playMidi 118 0
        page hero 1
        page 26 1
        page hero 1
        page 28 1
        page 26 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page 26 1
        page hero 1
        set 14703=1
    )"},
    {"23 picked", "chrRnd 23", "", R"(
        playMidi 118 0
        page hero 1
        chrRnd 23 25 27
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page hero 1
        page 23 1
        page hero 1
        set 14703=1
    )"},
    {"25 picked", "chrRnd 25", "", R"(
        playMidi 118 0
        page hero 1
        chrRnd 23 25 27
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        set 14703=1
    )"},
    {"27 picked", "chrRnd 27", "", R"(
        playMidi 118 0
        page hero 1
        chrRnd 23 25 27
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        set 14703=1
    )"},
    {"nobody picked", "chrRnd noBranch", "", R"(
        playMidi 118 0
        page hero 1
        chrRnd 23 25 27
        page hero 1
        set 14703=1
    )"},
};

// Checks c4scene47_01 against the four cases above with the chapter's shared kForm; a case table
// is run only through a TEST line such as this one.
TEST(Chap04Scenario47Scenes, c4scene47_01) { vrtest::expectCases(c4scene47_01, kC4scene47_01, chap04test::kForm); }
// Checks c4scene47_02 across all four answers to the choice, the no-answer path included.
TEST(Chap04Scenario47Scenes, c4scene47_02) { vrtest::expectCases(c4scene47_02, kC4scene47_02, chap04test::kForm); }
// Checks c4scene47_05's settings-driven paths and its three picks plus the no-pick path.
TEST(Chap04Scenario47Scenes, c4scene47_05) { vrtest::expectCases(c4scene47_05, kC4scene47_05, chap04test::kForm); }

} // namespace
