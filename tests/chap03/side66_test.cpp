// Side scenario 66: the recognition that runs the dinner chain, the call
// for help by flag 12605 and character 24, the dinner's three picks and
// party tests, the night chain by flag 12605, the morning talk by its
// flags, and the last talk's five tests and progress codes.
#include <gtest/gtest.h>

#include "chap03_cases.h"

namespace {

// Run on its own, the scene goes on into the call for help and the dinner. After set 701=7600 the
// trace matches the unsigned row of kC3scene66_03, and from playMidi 3 onward it matches
// kC3scene66_04. The three chrRnd values feed three draws in order: the first two draw from 23 to
// 31 and the third from 23 to 30, so 25 is the third pick. With 10024, 10029 and 10031 at 1, pages
// of 24, 29 and 31 appear. 11601 is unset, so the hero's last line is the (else) one.
const vrtest::SceneCase kC3scene66_01[] = {
    {"on its own: the recognition, then the call for help and the dinner", "chrRnd 24 31 25", "10024=1 10029=1 10031=1",
     R"(
        playMidi 106 0
        page s66Priestess 1
        page s66Priestess 1
        page 21 1
        page 22 1
        mapJump 204 1
        page 21 1
        page s66Priestess 1
        set 701=7600
        playMidi 106 0
        page 21 1
        page s66Priestess 1
        page 21 1
        page s66Priestess 1
        page 21 1
        page s66Priestess 1
        page 21 1
        page 22 1
        page s66Priestess 1
        page hero 1
        mapJump 204 2
        set 12612=1
        page s66Villager 1
        page s66Priestess 1
        mapJump 204 3
        page s66Priestess 1
        mapJump 204 5
        page 21 1
        page 24 1
        page s66Priestess 1
        playMidi 3 0
        mapJump 204 4
        page s66Priestess 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 24 1
        page s66Priestess 1
        page s66Priestess 1
        page s66Priestess 1
        page 24 1
        page 24 1
        page 21 1
        page hero 1
        page 21 1
        page 29 1
        page 22 1
        page 21 1
        page s66Priestess 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 31 1
        page 21 1
        page 21 1
        page 21 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30
        page 25 1
        page 25 1
        page 25 1
        page 21 1
        set 12606=1
        page 31 1
        page 21 1
        page 21 1
        page 21 1
        page s66Priestess 1
        page hero 1
        page hero 1 (else) "ゆっくり休むといい。"
        set 12690=1
        mapShow 59 2 22 -1 0 61 62 1
    )"},
};

// Both rows preset 12605 and 10024 together. 12605 at 1 adds a comment page and a hero page after
// 22's page; at 2 the trace goes straight on to s66Priestess. 10024 at 1 adds 24's page after
// mapJump 204 5. At the dinner it adds a third s66Priestess page followed by two pages of 24. In
// the third draw, 24 leads straight to five pages of 21, while 26 first adds 26, hero, hero.
const vrtest::SceneCase kC3scene66_03[] = {
    {"the receipt signed: the narration and the hero's thought; 24 in the party", "chrRnd 27 27 24", "12605=1 10024=1",
     R"(
        playMidi 106 0
        page 21 1
        page s66Priestess 1
        page 21 1
        page s66Priestess 1
        page 21 1
        page s66Priestess 1
        page 21 1
        page 22 1
        page comment 1
        page hero 1
        page s66Priestess 1
        page hero 1
        mapJump 204 2
        set 12612=1
        page s66Villager 1
        page s66Priestess 1
        mapJump 204 3
        page s66Priestess 1
        mapJump 204 5
        page 21 1
        page 24 1
        page s66Priestess 1
        playMidi 3 0
        mapJump 204 4
        page s66Priestess 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 27 1
        page s66Priestess 1
        page s66Priestess 1
        page s66Priestess 1
        page 24 1
        page 24 1
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page s66Priestess 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 27 1
        page 21 1
        page 21 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30
        page 24 1
        page 21 1
        page 21 1
        page 21 1
        page 21 1
        page 21 1
        page s66Priestess 1
        page hero 1
        page hero 1 (else) "ゆっくり休むといい。"
        set 12690=1
        mapShow 59 2 22 -1 0 61 62 1
    )"},
    {"the receipt not signed, 24 not in the party", "chrRnd 26 28 26", "12605=2 10024=2", R"(
        playMidi 106 0
        page 21 1
        page s66Priestess 1
        page 21 1
        page s66Priestess 1
        page 21 1
        page s66Priestess 1
        page 21 1
        page 22 1
        page s66Priestess 1
        page hero 1
        mapJump 204 2
        set 12612=1
        page s66Villager 1
        page s66Priestess 1
        mapJump 204 3
        page s66Priestess 1
        mapJump 204 5
        page 21 1
        page s66Priestess 1
        playMidi 3 0
        mapJump 204 4
        page s66Priestess 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 26 1
        page s66Priestess 1
        page s66Priestess 1
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page s66Priestess 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 28 1
        page 21 1
        page 21 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30
        page 26 1
        page 26 1
        page hero 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page 21 1
        page 21 1
        page s66Priestess 1
        page hero 1
        page hero 1 (else) "ゆっくり休むといい。"
        set 12690=1
        mapShow 59 2 22 -1 0 61 62 1
    )"},
};

// Draw A, over 23 to 31, shapes the opening. 25 adds 25 and hero; 29 adds 29, 21, 21 and hero; 30
// and 31 each add a hero page; 23 and 24 add nothing; an empty draw puts 21 in the picker's place.
// Draw C, over 23 to 30, turns a 31 into a hero page. Only C of 23 or 25 sets 12606=1. After that,
// 21 has three pages before s66Priestess, as it also does when 12606 is preset to 1 or 2; the
// other picks here give five or more. The (if) last line needs 11601 at 1, and 2 gives (else).
const vrtest::SceneCase kC3scene66_04[] = {
    {"A 25, B 25, C 23: the bridge told, 21's pages left out; 24, 29 and 31 in the party; flag 11601",
     "chrRnd 25 25 23", "10024=1 10029=1 10031=1 11601=1", R"(
        playMidi 3 0
        mapJump 204 4
        page s66Priestess 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 25 1
        page 25 1
        page hero 1
        page s66Priestess 1
        page s66Priestess 1
        page s66Priestess 1
        page 24 1
        page 24 1
        page 21 1
        page hero 1
        page 21 1
        page 29 1
        page 22 1
        page 21 1
        page s66Priestess 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 25 1
        page 21 1
        page 21 1
        page 21 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30
        page 23 1
        page 23 1
        page 23 1
        page 21 1
        set 12606=1
        page 31 1
        page 21 1
        page 21 1
        page 21 1
        page s66Priestess 1
        page hero 1
        page hero 1 (if) "あの橋の件は、俺も関わったからな……。"
        set 12690=1
        mapShow 59 2 22 -1 0 61 62 1
    )"},
    {"A 29, B 31, C 25", "chrRnd 29 31 25", "", R"(
        playMidi 3 0
        mapJump 204 4
        page s66Priestess 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 29 1
        page 29 1
        page 21 1
        page 21 1
        page hero 1
        page s66Priestess 1
        page s66Priestess 1
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page s66Priestess 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 31 1
        page 21 1
        page 21 1
        page 21 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30
        page 25 1
        page 25 1
        page 25 1
        page 21 1
        set 12606=1
        page 21 1
        page 21 1
        page 21 1
        page s66Priestess 1
        page hero 1
        page hero 1 (else) "ゆっくり休むといい。"
        set 12690=1
        mapShow 59 2 22 -1 0 61 62 1
    )"},
    {"A 30, B 23, C 26", "chrRnd 30 23 26", "", R"(
        playMidi 3 0
        mapJump 204 4
        page s66Priestess 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        page s66Priestess 1
        page s66Priestess 1
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page s66Priestess 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 23 1
        page 21 1
        page 21 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30
        page 26 1
        page 26 1
        page hero 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page 21 1
        page 21 1
        page s66Priestess 1
        page hero 1
        page hero 1 (else) "ゆっくり休むといい。"
        set 12690=1
        mapShow 59 2 22 -1 0 61 62 1
    )"},
    {"A 31, B 24, C 28", "chrRnd 31 24 28", "", R"(
        playMidi 3 0
        mapJump 204 4
        page s66Priestess 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page s66Priestess 1
        page s66Priestess 1
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page s66Priestess 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 24 1
        page 21 1
        page 21 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30
        page 28 1
        page 28 1
        page 21 1
        page 21 1
        page 21 1
        page 21 1
        page 21 1
        page 21 1
        page s66Priestess 1
        page hero 1
        page hero 1 (else) "ゆっくり休むといい。"
        set 12690=1
        mapShow 59 2 22 -1 0 61 62 1
    )"},
    {"A 23, B 30, C 31 is not in the third list: the hero; 21's pages", "chrRnd 23 30 31", "", R"(
        playMidi 3 0
        mapJump 204 4
        page s66Priestess 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 23 1
        page s66Priestess 1
        page s66Priestess 1
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page s66Priestess 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 30 1
        page 21 1
        page 21 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page 21 1
        page 21 1
        page s66Priestess 1
        page hero 1
        page hero 1 (else) "ゆっくり休むといい。"
        set 12690=1
        mapShow 59 2 22 -1 0 61 62 1
    )"},
    {"A nobody, B nobody, C nobody", "chrRnd noBranch noBranch noBranch", "", R"(
        playMidi 3 0
        mapJump 204 4
        page s66Priestess 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 21 1
        page s66Priestess 1
        page s66Priestess 1
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page s66Priestess 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 21 1
        page 21 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page 21 1
        page 21 1
        page s66Priestess 1
        page hero 1
        page hero 1 (else) "ゆっくり休むといい。"
        set 12690=1
        mapShow 59 2 22 -1 0 61 62 1
    )"},
    {"C 27; flag 12606 set before: 21's pages left out", "chrRnd 24 27 27", "12606=1", R"(
        playMidi 3 0
        mapJump 204 4
        page s66Priestess 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 24 1
        page s66Priestess 1
        page s66Priestess 1
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page s66Priestess 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 27 1
        page 21 1
        page 21 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30
        page 27 1
        page 21 1
        page 21 1
        page 21 1
        page s66Priestess 1
        page hero 1
        page hero 1 (else) "ゆっくり休むといい。"
        set 12690=1
        mapShow 59 2 22 -1 0 61 62 1
    )"},
    {"flag 11601 at 2: the hero's other last line", "chrRnd noBranch noBranch noBranch", "11601=2", R"(
        playMidi 3 0
        mapJump 204 4
        page s66Priestess 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 21 1
        page s66Priestess 1
        page s66Priestess 1
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page s66Priestess 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 21 1
        page 21 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page 21 1
        page 21 1
        page s66Priestess 1
        page hero 1
        page hero 1 (else) "ゆっくり休むといい。"
        set 12690=1
        mapShow 59 2 22 -1 0 61 62 1
    )"},
    {"C 27; flag 12606 at 2 (not 0): 21's pages left out", "chrRnd 24 27 27", "12606=2", R"(
        playMidi 3 0
        mapJump 204 4
        page s66Priestess 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 24 1
        page s66Priestess 1
        page s66Priestess 1
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page s66Priestess 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 27 1
        page 21 1
        page 21 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30
        page 27 1
        page 21 1
        page 21 1
        page 21 1
        page s66Priestess 1
        page hero 1
        page hero 1 (else) "ゆっくり休むといい。"
        set 12690=1
        mapShow 59 2 22 -1 0 61 62 1
    )"},
};

// With 12605 at 1 there are five hero pages before the sound effect; at 2 there are three. From
// mapJump 204 7 onward both rows repeat kC3scene66_07 line for line, ending with 701=7602 and
// 12604=1. The anyOrder line expects 25 pages: 15 for s66PriestessOwnName and 10 for 21, in any
// order, since 15 + 10 = 25.
const vrtest::SceneCase kC3scene66_05[] = {
    {"the receipt signed: four pages; the night conversation follows", "", "12605=1", R"(
        stopMidi -1
        mapJump 204 6
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page soundEffect 1
        page hero 1
        playMidi 106 0
        mapJump 204 7
        page s66Priestess 1
        page 21 1
        page s66Priestess 1
        page 21 1
        page s66Priestess 1
        page 21 1
        page s66Priestess 1
        page 21 1
        playMidi 5 0
        drawEV 530 1 1
        anyOrder 25: s66PriestessOwnName 15, 21 10
        clearCG 1
        page s66PriestessOwnName 1
        page 21 1
        page s66PriestessOwnName 1
        page 21 1
        set 701=7602
        set 12604=1
        stopMidi -1
        mapJump 204 8
    )"},
    {"the receipt not signed: two pages", "", "12605=2", R"(
        stopMidi -1
        mapJump 204 6
        page hero 1
        page hero 1
        page hero 1
        page soundEffect 1
        page hero 1
        playMidi 106 0
        mapJump 204 7
        page s66Priestess 1
        page 21 1
        page s66Priestess 1
        page 21 1
        page s66Priestess 1
        page 21 1
        page s66Priestess 1
        page 21 1
        playMidi 5 0
        drawEV 530 1 1
        anyOrder 25: s66PriestessOwnName 15, 21 10
        clearCG 1
        page s66PriestessOwnName 1
        page 21 1
        page s66PriestessOwnName 1
        page 21 1
        set 701=7602
        set 12604=1
        stopMidi -1
        mapJump 204 8
    )"},
};

// The night conversation with no flags preset. It sets 12604=1, which is what kC3scene66_09
// requires, and stops the music before mapJump 204 8.
const vrtest::SceneCase kC3scene66_07[] = {
    {"the night conversation", "", "", R"(
        playMidi 106 0
        mapJump 204 7
        page s66Priestess 1
        page 21 1
        page s66Priestess 1
        page 21 1
        page s66Priestess 1
        page 21 1
        page s66Priestess 1
        page 21 1
        playMidi 5 0
        drawEV 530 1 1
        anyOrder 25: s66PriestessOwnName 15, 21 10
        clearCG 1
        page s66PriestessOwnName 1
        page 21 1
        page s66PriestessOwnName 1
        page 21 1
        set 701=7602
        set 12604=1
        stopMidi -1
        mapJump 204 8
    )"},
};

// The morning talk needs 12604 at exactly 1 and 12607 at 0. 12604=2, or 12607 at 1 or at 2, leaves
// only playMidi 106. A full run sets 12607=1, so the talk plays once. If 12605 is not set yet,
// extra hero and s66Priestess pages run and the talk sets 12605=1 and 12691=1. kC3scene66_10 reads
// those two flags. If 12605 was set before, the extra pages do not run.
const vrtest::SceneCase kC3scene66_09[] = {
    {"the receipt not signed: signed now, flags 12605 and 12691", "", "12604=1", R"(
        playMidi 106 0
        mapJump 204 9
        page s66Priestess 1
        page s66Priestess 1
        page hero 1
        page hero 1
        page hero 1
        page s66Priestess 1
        page hero 1
        page s66Priestess 1
        page hero 1
        page s66Priestess 1
        page 21 1
        set 12605=1
        set 12691=1
        page s66Priestess 1
        page 21 1
        set 701=7604
        set 12607=1
        mapShow 59 1 0 4 0 0 0 2
    )"},
    {"the receipt signed before", "", "12604=1 12605=1", R"(
        playMidi 106 0
        mapJump 204 9
        page s66Priestess 1
        page s66Priestess 1
        page hero 1
        page s66Priestess 1
        page 21 1
        set 701=7604
        set 12607=1
        mapShow 59 1 0 4 0 0 0 2
    )"},
    {"not revealed yet: only the music", "", "12604=2", R"(
        playMidi 106 0
    )"},
    {"held before: only the music", "", "12604=1 12607=1", R"(
        playMidi 106 0
    )"},
    {"held before with the flag at 2 (not 0): only the music", "", "12604=1 12607=2", R"(
        playMidi 106 0
    )"},
};

// In these rows isAlone is asked only when 12605 is 1 and 12691 is unset; the rows with 12691=1 or
// 12605=2 have no test. The six extra pages need isAlone 1 together with 10021 and 10022 at 1. If
// any one of these fails, a single page of 21 remains. 701 becomes 2606 only in the first row,
// where 12600 is 1 and 12601 is unset. 12601 at 1 or 2, or 12600 at 2, gives 7699, and the last
// row shows that the extra pages can come with 7699. Every row sets 12608=1.
const vrtest::SceneCase kC3scene66_10[] = {
    {"all five hold: the extra pages; scenario 26 open: 2606", "isAlone 1", "12605=1 10021=1 10022=1 12600=1", R"(
        playMidi 2 0
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        set 701=2606
        set 12608=1
    )"},
    {"signed only in the morning: no alone test; scenario 26 ended: 7699", "", "12605=1 12691=1 12600=1 12601=1",
     R"(
        playMidi 2 0
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        set 701=7699
        set 12608=1
    )"},
    {"the receipt not signed: no alone test; scenario 26 not begun: 7699", "", "12605=2 12601=2", R"(
        playMidi 2 0
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        set 701=7699
        set 12608=1
    )"},
    {"not alone", "isAlone 0", "12605=1 10021=1 10022=1", R"(
        playMidi 2 0
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 1
        set 701=7699
        set 12608=1
    )"},
    {"21 not in the party", "isAlone 1", "12605=1 10021=2 10022=1", R"(
        playMidi 2 0
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 1
        set 701=7699
        set 12608=1
    )"},
    {"22 not in the party; scenario 26 begun, its end at 2: 7699", "isAlone 1", "12605=1 10021=1 12600=1 12601=2", R"(
        playMidi 2 0
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 1
        set 701=7699
        set 12608=1
    )"},
    {"all five hold: the extra pages; scenario 26 open: 2606; flag 12600 at 2 instead (not 1)", "isAlone 1", "12605=1 10021=1 10022=1 12600=2", R"(
        playMidi 2 0
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        set 701=7699
        set 12608=1
    )"},
};

// Each of the seven scenes is checked by its own TEST against the shared kForm. The tables sit in
// the unnamed namespace, so these calls are their only users.
TEST(Chap03Scenes, c3scene66_01) { vrtest::expectCases(c3scene66_01, kC3scene66_01, chap03test::kForm); }
TEST(Chap03Scenes, c3scene66_03) { vrtest::expectCases(c3scene66_03, kC3scene66_03, chap03test::kForm); }
// The dinner trace appears in full here and again inside kC3scene66_01 and kC3scene66_03, so a
// change to the dinner means updating all three tables.
TEST(Chap03Scenes, c3scene66_04) { vrtest::expectCases(c3scene66_04, kC3scene66_04, chap03test::kForm); }
// The night conversation appears in both kC3scene66_05 rows and in kC3scene66_07, so an edit to it
// must be repeated across these tables.
TEST(Chap03Scenes, c3scene66_05) { vrtest::expectCases(c3scene66_05, kC3scene66_05, chap03test::kForm); }
TEST(Chap03Scenes, c3scene66_07) { vrtest::expectCases(c3scene66_07, kC3scene66_07, chap03test::kForm); }
TEST(Chap03Scenes, c3scene66_09) { vrtest::expectCases(c3scene66_09, kC3scene66_09, chap03test::kForm); }
// kC3scene66_10 depends on flags set by earlier scenes: 12605 and 12691 come from the morning
// talk. Its rows preset them directly instead of running those scenes first.
TEST(Chap03Scenes, c3scene66_10) { vrtest::expectCases(c3scene66_10, kC3scene66_10, chap03test::kForm); }

} // namespace
