// Side scenario 58: the warming tea with slot 4 run at its end, each pick's
// rows and its answer for nobody, the page cut off without a click, the
// answers of both choices and none, flag 12823 read as = 1, the sleep with
// its one-command jump and the morning's close.
#include <gtest/gtest.h>

#include "chap04_cases.h"

namespace {

// Slot 2's rows run on into slot 4, so their trace after choose 2 [14 14] repeats kC4scene58_04,
// and the second messSelectStart answers slot 4's question. The first chrRnd draws from 21 and
// 23-31, the later ones only from 23-31. A pick adds that character's rows; nobody picked swaps
// them for hero and tavernMaster rows, e.g. anyOrder 8: hero 4, tavernMaster 4. Answer 1 gives
// addLove 21 3. Answer 0 goes straight to startScenario 5800. Answer 2 tests isAlone: alone gives
// a tavernMaster page, otherwise a fifth chrRnd puts the pick's page, if any, before the hero's.
// Either way subLove 21 1 follows.
const vrtest::SceneCase kC4scene58_02[] = {
    {"carrying her: +3; then slot 4 holding her", "chrRnd 25 24 23 24; messSelectStart 1 1", "", R"(
        playMidi 108 0
        mapJump 38 57
        anyOrder 3: hero 1, 21 1, tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 6: 25 2, tavernMaster 2, hero 1, 21 1
        mapJump 38 140
        chrRnd 23 24 25 26 27 28 29 30 31
        anyOrder 3: 24 2, tavernMaster 1
        mapJump 38 79
        anyOrder 3: hero 1, tavernMaster 2
        chrRnd 23 24 25 26 27 28 29 30 31
        anyOrder 8: 23 1, hero 3, tavernMaster 4
        name tavernMaster
        mess 2
        playMidi 15 0
        drawBU 1 2 1 1
        anyOrder 6: soundEffect 1, hero 2, tavernMaster 1, 21 1, 22 1
        chrRnd 23 24 25 26 27 28 29 30 31
        anyOrder 6: 24 1, 21 2, tavernMaster 2, hero 1
        clearCG 1
        choose 2 [14 14]
        anyOrder 4: hero 3, tavernMaster 1
        addLove 21 3
        startScenario 5800
        set 701=6800
        set 10529=1
        set 10580=1
        playMidi 15 0
        mapJump 38 141
        anyOrder 5: 21 5
        mapJump 38 142
        anyOrder 92: hero 38, 21 54
        mapJump 38 56
        page 21 1
        mapJump 38 48
        drawEV 480 1 1
        anyOrder 7: hero 3, 21 4
        choose 3 [16 16 16]
        page hero 1
        page comment 1
        addLove 21 3
        subHurt 21 3
        clearCG 1
        mapJump 38 150
        set 701=6802
    )"},
    {"asking why: alone, -1; slot 4 without an answer", "chrRnd 29 25 26 23; messSelectStart 2 0; isAlone 1", "", R"(
        playMidi 108 0
        mapJump 38 57
        anyOrder 3: hero 1, 21 1, tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 6: 29 2, hero 2, tavernMaster 1, 21 1
        mapJump 38 140
        chrRnd 23 24 25 26 27 28 29 30 31
        anyOrder 4: 25 2, hero 1, tavernMaster 1
        mapJump 38 79
        anyOrder 3: hero 1, tavernMaster 2
        chrRnd 23 24 25 26 27 28 29 30 31
        anyOrder 8: 26 1, hero 3, tavernMaster 4
        name tavernMaster
        mess 2
        playMidi 15 0
        drawBU 1 2 1 1
        anyOrder 6: soundEffect 1, hero 2, tavernMaster 1, 21 1, 22 1
        chrRnd 23 24 25 26 27 28 29 30 31
        anyOrder 5: 23 1, tavernMaster 2, 21 1, hero 1
        clearCG 1
        choose 2 [14 14]
        anyOrder 3: hero 2, tavernMaster 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1
        page hero 1
        subLove 21 1
        startScenario 5800
        set 701=6800
        set 10529=1
        set 10580=1
        playMidi 15 0
        mapJump 38 141
        anyOrder 5: 21 5
        mapJump 38 142
        anyOrder 92: hero 38, 21 54
        mapJump 38 56
        page 21 1
        mapJump 38 48
        drawEV 480 1 1
        anyOrder 7: hero 3, 21 4
        choose 3 [16 16 16]
        clearCG 1
        mapJump 38 150
        set 701=6802
    )"},
    {"asking why: 31's remark, then the hero's page", "chrRnd 31 30 28 30 31; messSelectStart 2 2; isAlone 0", "", R"(
        playMidi 108 0
        mapJump 38 57
        anyOrder 3: hero 1, 21 1, tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 5: 31 1, hero 2, tavernMaster 1, 21 1
        mapJump 38 140
        chrRnd 23 24 25 26 27 28 29 30 31
        anyOrder 3: 30 2, tavernMaster 1
        mapJump 38 79
        anyOrder 3: hero 1, tavernMaster 2
        chrRnd 23 24 25 26 27 28 29 30 31
        anyOrder 8: 28 1, hero 3, tavernMaster 4
        name tavernMaster
        mess 2
        playMidi 15 0
        drawBU 1 2 1 1
        anyOrder 6: soundEffect 1, hero 2, tavernMaster 1, 21 1, 22 1
        chrRnd 23 24 25 26 27 28 29 30 31
        anyOrder 5: 30 1, tavernMaster 2, 21 1, hero 1
        clearCG 1
        choose 2 [14 14]
        anyOrder 3: hero 2, tavernMaster 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        subLove 21 1
        startScenario 5800
        set 701=6800
        set 10529=1
        set 10580=1
        playMidi 15 0
        mapJump 38 141
        anyOrder 5: 21 5
        mapJump 38 142
        anyOrder 92: hero 38, 21 54
        mapJump 38 56
        page 21 1
        mapJump 38 48
        drawEV 480 1 1
        anyOrder 7: hero 3, 21 4
        choose 3 [16 16 16]
        anyOrder 4: hero 3, 21 1
        addLove 21 5
        subHurt 21 5
        clearCG 1
        mapJump 38 150
        set 701=6802
    )"},
    {"nobody picked anywhere; asking why, nobody picked", "chrRnd noBranch noBranch noBranch noBranch noBranch; messSelectStart 2 3; isAlone 0", "", R"(
        playMidi 108 0
        mapJump 38 57
        anyOrder 3: hero 1, 21 1, tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 4: hero 2, tavernMaster 1, 21 1
        mapJump 38 140
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        mapJump 38 79
        anyOrder 3: hero 1, tavernMaster 2
        chrRnd 23 24 25 26 27 28 29 30 31
        anyOrder 8: hero 4, tavernMaster 4
        name tavernMaster
        mess 2
        playMidi 15 0
        drawBU 1 2 1 1
        anyOrder 6: soundEffect 1, hero 2, tavernMaster 1, 21 1, 22 1
        chrRnd 23 24 25 26 27 28 29 30 31
        anyOrder 5: 21 2, tavernMaster 2, hero 1
        clearCG 1
        choose 2 [14 14]
        anyOrder 3: hero 2, tavernMaster 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        subLove 21 1
        startScenario 5800
        set 701=6800
        set 10529=1
        set 10580=1
        playMidi 15 0
        mapJump 38 141
        anyOrder 5: 21 5
        mapJump 38 142
        anyOrder 92: hero 38, 21 54
        mapJump 38 56
        page 21 1
        mapJump 38 48
        drawEV 480 1 1
        anyOrder 7: hero 3, 21 4
        choose 3 [16 16 16]
        anyOrder 6: hero 3, 21 3
        addLove 21 1
        subHurt 21 1
        clearCG 1
        mapJump 38 150
        set 701=6802
    )"},
    {"no answer: no change; slot 4 with flag 12823", "chrRnd 21 26 29 27; messSelectStart 0 1", "12823=1", R"(
        playMidi 108 0
        mapJump 38 57
        anyOrder 3: hero 1, 21 1, tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 4: 21 2, tavernMaster 1, hero 1
        mapJump 38 140
        chrRnd 23 24 25 26 27 28 29 30 31
        page 26 1
        page tavernMaster 1
        mapJump 38 79
        anyOrder 3: hero 1, tavernMaster 2
        chrRnd 23 24 25 26 27 28 29 30 31
        anyOrder 8: 29 1, hero 3, tavernMaster 4
        name tavernMaster
        mess 2
        playMidi 15 0
        drawBU 1 2 1 1
        anyOrder 6: soundEffect 1, hero 2, tavernMaster 1, 21 1, 22 1
        chrRnd 23 24 25 26 27 28 29 30 31
        anyOrder 6: 27 1, 21 2, tavernMaster 2, hero 1
        clearCG 1
        choose 2 [14 14]
        startScenario 5800
        set 701=6800
        set 10529=1
        set 10580=1
        playMidi 15 0
        mapJump 38 141
        anyOrder 5: 21 5
        mapJump 38 142
        anyOrder 93: hero 39, 21 54
        mapJump 38 56
        page 21 1
        mapJump 38 48
        drawEV 480 1 1
        anyOrder 7: hero 3, 21 4
        choose 3 [16 16 16]
        page hero 1
        page comment 1
        addLove 21 3
        subHurt 21 3
        clearCG 1
        mapJump 38 150
        set 701=6802
    )"},
};

// Slot 4 on its own asks one question. Answer 1 gives a hero page and a comment page with +3 -3, 2
// gives +5 -5, 3 gives +1 -1, and 0 changes nothing. Flag 12823=1 lengthens the long dialogue
// block from 92 rows (hero 38 + 21 54) to 93 with one more hero row. 12823=2 leaves it at 92, as
// with no flag. Every row closes with mapJump 38 150 and 701=6802.
const vrtest::SceneCase kC4scene58_04[] = {
    {"holding her: +3 -3", "messSelectStart 1", "", R"(
        playMidi 15 0
        mapJump 38 141
        anyOrder 5: 21 5
        mapJump 38 142
        anyOrder 92: hero 38, 21 54
        mapJump 38 56
        page 21 1
        mapJump 38 48
        drawEV 480 1 1
        anyOrder 7: hero 3, 21 4
        choose 3 [16 16 16]
        page hero 1
        page comment 1
        addLove 21 3
        subHurt 21 3
        clearCG 1
        mapJump 38 150
        set 701=6802
    )"},
    {"speaking gently: +5 -5; flag 12823 adds the hero's page", "messSelectStart 2", "12823=1", R"(
        playMidi 15 0
        mapJump 38 141
        anyOrder 5: 21 5
        mapJump 38 142
        anyOrder 93: hero 39, 21 54
        mapJump 38 56
        page 21 1
        mapJump 38 48
        drawEV 480 1 1
        anyOrder 7: hero 3, 21 4
        choose 3 [16 16 16]
        anyOrder 4: hero 3, 21 1
        addLove 21 5
        subHurt 21 5
        clearCG 1
        mapJump 38 150
        set 701=6802
    )"},
    {"cheering her up: +1 -1; flag 12823 at 2 adds nothing", "messSelectStart 3", "12823=2", R"(
        playMidi 15 0
        mapJump 38 141
        anyOrder 5: 21 5
        mapJump 38 142
        anyOrder 92: hero 38, 21 54
        mapJump 38 56
        page 21 1
        mapJump 38 48
        drawEV 480 1 1
        anyOrder 7: hero 3, 21 4
        choose 3 [16 16 16]
        anyOrder 6: hero 3, 21 3
        addLove 21 1
        subHurt 21 1
        clearCG 1
        mapJump 38 150
        set 701=6802
    )"},
    {"no answer: nothing", "messSelectStart 0", "", R"(
        playMidi 15 0
        mapJump 38 141
        anyOrder 5: 21 5
        mapJump 38 142
        anyOrder 92: hero 38, 21 54
        mapJump 38 56
        page 21 1
        mapJump 38 48
        drawEV 480 1 1
        anyOrder 7: hero 3, 21 4
        choose 3 [16 16 16]
        clearCG 1
        mapJump 38 150
        set 701=6802
    )"},
};

// The sleep reads no answers and no registers, so its single row fixes the whole trace. Four hero
// rows come first, then 701=6804 and 10582=1 are set before the jump to map 38 256.
const vrtest::SceneCase kC4scene58_06[] = {
    {"she sleeps: the flag, the progress, the map jump", "", "", R"(
        playMidi 2 0
        anyOrder 4: hero 4
        set 701=6804
        set 10582=1
        mapJump 38 256
    )"},
};

// The morning close likewise takes no input. It sets 10581=1, clears the destination and ends
// scenario 5800 before writing 701=6899, following the 6800, 6802 and 6804 written by the earlier
// slots.
const vrtest::SceneCase kC4scene58_08[] = {
    {"the morning after: the close", "", "", R"(
        playMidi 3 0
        drawBU 1 1 1 1
        anyOrder 4: 21 2, hero 2
        clearCG 1
        mapJump 38 151
        anyOrder 8: 21 5, hero 3
        set 10581=1
        clearDestination
        endScenario 5800
        set 701=6899
    )"},
};

} // namespace

// Passes the slot 2 table, with its slot 4 tail, to vrtest::expectCases using chap04test::kForm.
TEST(Chap04Scenario58Scenes, c4scene58_02) { vrtest::expectCases(c4scene58_02, kC4scene58_02, chap04test::kForm); }
// Checks slot 4 alone, so its answers can be told apart from slot 2's own choice.
TEST(Chap04Scenario58Scenes, c4scene58_04) { vrtest::expectCases(c4scene58_04, kC4scene58_04, chap04test::kForm); }
// Checks the fixed sleep trace.
TEST(Chap04Scenario58Scenes, c4scene58_06) { vrtest::expectCases(c4scene58_06, kC4scene58_06, chap04test::kForm); }
// Checks the closing trace that ends scenario 5800.
TEST(Chap04Scenario58Scenes, c4scene58_08) { vrtest::expectCases(c4scene58_08, kC4scene58_08, chap04test::kForm); }
