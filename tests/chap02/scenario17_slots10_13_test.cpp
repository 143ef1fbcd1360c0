// Scenario 17, slots 10 to 13: the priest's story, the resolve, the two
// gates on REG_SCENE_VALUE 49 and 50, and character 22 joining on 54.
#include <gtest/gtest.h>

#include "chap02_cases.h"

namespace {

// Without 11706, two draws run over different lists: 25, 27, 28, 31, then 23, 26, 29, 30. A pick
// from outside the offered list behaves like noBranch. In "chrRnd 26 24", 26 is absent from the
// first list and 24 from the second, so both draws fall back to hero pages. First draw: 28 adds a
// hero page. Second draw: 30 gives 30, 30, 22, hero, 22; 23 and 26 give two of their own pages and
// two hero pages; 29 gives one page. Once 11706 is set, the darkPriestTitle line plays unless both
// 11708 and 11709 are set, and 11709 at 2 counts.
const vrtest::SceneCase kC2scene17_10[] = {
    {"first run: 28 and the hero; 30 and 22", "chrRnd 28 30", "", R"(
        playMidi 106 0
        page hero 1
        page darkPriest 1
        page hero 1
        page darkPriest 1
        page darkPriest 1
        page hero 1
        page darkPriest 1
        page hero 1
        page darkPriest 1
        chrRnd 25 27 28 31
        page 28 1
        page hero 1
        page darkPriest 1
        page darkPriest 1
        page hero 1
        chrRnd 23 26 29 30
        page 30 1
        page 30 1
        page 22 1
        page hero 1
        page 22 1
        set 11706=1
    )"},
    {"first run: 25; 23's three", "chrRnd 25 23", "", R"(
        playMidi 106 0
        page hero 1
        page darkPriest 1
        page hero 1
        page darkPriest 1
        page darkPriest 1
        page hero 1
        page darkPriest 1
        page hero 1
        page darkPriest 1
        chrRnd 25 27 28 31
        page 25 1
        page darkPriest 1
        page darkPriest 1
        page hero 1
        chrRnd 23 26 29 30
        page 23 1
        page 23 1
        page hero 1
        page hero 1
        page 22 1
        set 11706=1
    )"},
    {"first run: 31; 26's three", "chrRnd 31 26", "", R"(
        playMidi 106 0
        page hero 1
        page darkPriest 1
        page hero 1
        page darkPriest 1
        page darkPriest 1
        page hero 1
        page darkPriest 1
        page hero 1
        page darkPriest 1
        chrRnd 25 27 28 31
        page 31 1
        page darkPriest 1
        page darkPriest 1
        page hero 1
        chrRnd 23 26 29 30
        page 26 1
        page 26 1
        page hero 1
        page hero 1
        page 22 1
        set 11706=1
    )"},
    {"first run: 27; 29", "chrRnd 27 29", "", R"(
        playMidi 106 0
        page hero 1
        page darkPriest 1
        page hero 1
        page darkPriest 1
        page darkPriest 1
        page hero 1
        page darkPriest 1
        page hero 1
        page darkPriest 1
        chrRnd 25 27 28 31
        page 27 1
        page darkPriest 1
        page darkPriest 1
        page hero 1
        chrRnd 23 26 29 30
        page 29 1
        page hero 1
        page 22 1
        set 11706=1
    )"},
    {"first run: picks outside the cases give the hero's pages", "chrRnd 26 24", "", R"(
        playMidi 106 0
        page hero 1
        page darkPriest 1
        page hero 1
        page darkPriest 1
        page darkPriest 1
        page hero 1
        page darkPriest 1
        page hero 1
        page darkPriest 1
        chrRnd 25 27 28 31
        page hero 1
        page darkPriest 1
        page darkPriest 1
        page hero 1
        chrRnd 23 26 29 30
        page hero 1
        page hero 1
        page 22 1
        set 11706=1
    )"},
    {"first run: nobody", "chrRnd noBranch", "", R"(
        playMidi 106 0
        page hero 1
        page darkPriest 1
        page hero 1
        page darkPriest 1
        page darkPriest 1
        page hero 1
        page darkPriest 1
        page hero 1
        page darkPriest 1
        chrRnd 25 27 28 31
        page hero 1
        page darkPriest 1
        page darkPriest 1
        page hero 1
        chrRnd 23 26 29 30
        page hero 1
        page hero 1
        page 22 1
        set 11706=1
    )"},
    {"later run, no gate asked: the priest's repeat line", "", "11706=1", R"(
        playMidi 106 0
        page darkPriestTitle 1
    )"},
    {"later run, one gate asked: the repeat line", "", "11706=1 11709=1", R"(
        playMidi 106 0
        page darkPriestTitle 1
    )"},
    {"later run, both gates asked: nothing", "", "11706=1 11708=1 11709=2", R"(
        playMidi 106 0
    )"},
};

// Covers the first run and the repeat runs together, since the flag 11706 written by the first run
// is what the repeat rows preset.
TEST(Chap02Scenes, c2scene17_10) { vrtest::expectCases(c2scene17_10, kC2scene17_10, chap02test::kForm); }

// With 11707 preset, only the music plays. Otherwise two draws run, over 23, 26, 29, 30 and then
// over 24, 25, 27, 28, 31. The block after each draw depends on the pick: 26 gives eleven pages
// and 31 ten, while 24, 25, 27 and 28 share one shape of the pick and two hero pages. As in slot
// 10, "chrRnd 24 26" picks outside both lists and takes the same path as noBranch: hero, 22, hero,
// 22, hero, then a single hero page.
const vrtest::SceneCase kC2scene17_11[] = {
    {"played before: the music only", "", "11707=1", R"(
        playMidi 102 0
    )"},
    {"23's four; 24 and the hero's two", "chrRnd 23 24", "", R"(
        playMidi 102 0
        page hero 1
        page 22 1
        page hero 1
        page 22 1
        chrRnd 23 26 29 30
        page 23 1
        page 23 1
        page 22 1
        page hero 1
        chrRnd 24 25 27 28 31
        page 24 1
        page hero 1
        page hero 1
        set 11707=1
    )"},
    {"26's eleven; 31's ten", "chrRnd 26 31", "", R"(
        playMidi 102 0
        page hero 1
        page 22 1
        page hero 1
        page 22 1
        chrRnd 23 26 29 30
        page 26 1
        page 22 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page 22 1
        page hero 1
        page hero 1
        chrRnd 24 25 27 28 31
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        set 11707=1
    )"},
    {"29's five; 25", "chrRnd 29 25", "", R"(
        playMidi 102 0
        page hero 1
        page 22 1
        page hero 1
        page 22 1
        chrRnd 23 26 29 30
        page 29 1
        page 29 1
        page 29 1
        page 22 1
        page hero 1
        chrRnd 24 25 27 28 31
        page 25 1
        page hero 1
        page hero 1
        set 11707=1
    )"},
    {"30's four; 28", "chrRnd 30 28", "", R"(
        playMidi 102 0
        page hero 1
        page 22 1
        page hero 1
        page 22 1
        chrRnd 23 26 29 30
        page 30 1
        page 30 1
        page 22 1
        page hero 1
        chrRnd 24 25 27 28 31
        page 28 1
        page hero 1
        page hero 1
        set 11707=1
    )"},
    {"picks outside the cases: the hero and 22, then the hero", "chrRnd 24 26", "", R"(
        playMidi 102 0
        page hero 1
        page 22 1
        page hero 1
        page 22 1
        chrRnd 23 26 29 30
        page hero 1
        page 22 1
        page hero 1
        page 22 1
        page hero 1
        chrRnd 24 25 27 28 31
        page hero 1
        set 11707=1
    )"},
    {"nobody", "chrRnd noBranch", "", R"(
        playMidi 102 0
        page hero 1
        page 22 1
        page hero 1
        page 22 1
        chrRnd 23 26 29 30
        page hero 1
        page 22 1
        page hero 1
        page 22 1
        page hero 1
        chrRnd 24 25 27 28 31
        page hero 1
        set 11707=1
    )"},
    {"23's four; 27 and the hero's two", "chrRnd 23 27", "", R"(
        playMidi 102 0
        page hero 1
        page 22 1
        page hero 1
        page 22 1
        chrRnd 23 26 29 30
        page 23 1
        page 23 1
        page 22 1
        page hero 1
        chrRnd 24 25 27 28 31
        page 27 1
        page hero 1
        page hero 1
        set 11707=1
    )"},
};

// Slot 11's ending flag 11707 is the one slot 13 reads to choose between the gates' first talk and
// their idle counter lines.
TEST(Chap02Scenes, c2scene17_11) { vrtest::expectCases(c2scene17_11, kC2scene17_11, chap02test::kForm); }

// Register 253 picks the branch. At 54, 22 joins: 11724 is cleared from its preset 1, 11726 is set
// and addParty 2 runs. At 50 and 49, a set 11709 or 11708 gives the guard's line, and that check
// comes before 11707: the 49 row without 11707 still gets that line. Otherwise, with 11707, the
// first talk draws over 25, 27, 28 or over 23, 26, 29, 30 and sets that flag. Once both flags are
// set and 11710 is not, the closing talk draws over 23, 25, 27, 29 and sets 701 and 11710, even in
// the same run or with 253 at 0.
const vrtest::SceneCase kC2scene17_13[] = {
    {"54: 22 joins; flags 11724 and 11726 written", "", "253=54 11724=1", R"(
        playMidi 102 0
        page hero 1
        page 22 1
        page hero 1
        page 22 1
        set 11724=0
        set 11726=1
        page partyParameter 1
        addParty 2
    )"},
    {"50, first talk: 28's five", "chrRnd 28", "253=50 11707=1", R"(
        playMidi 102 0
        page hero 1
        chrRnd 25 27 28
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page gateGuard 1
        page hero 1
        page gateGuard 1
        page hero 1
        set 11709=1
    )"},
    {"50, first talk: 27's four", "chrRnd 27", "253=50 11707=1", R"(
        playMidi 102 0
        page hero 1
        chrRnd 25 27 28
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page gateGuard 1
        page hero 1
        page gateGuard 1
        page hero 1
        set 11709=1
    )"},
    {"50, first talk: 25's three", "chrRnd 25", "253=50 11707=1", R"(
        playMidi 102 0
        page hero 1
        chrRnd 25 27 28
        page 25 1
        page 25 1
        page hero 1
        page gateGuard 1
        page hero 1
        page gateGuard 1
        page hero 1
        set 11709=1
    )"},
    {"50, first talk: nobody, no remark", "chrRnd noBranch", "253=50 11707=1", R"(
        playMidi 102 0
        page hero 1
        chrRnd 25 27 28
        page gateGuard 1
        page hero 1
        page gateGuard 1
        page hero 1
        set 11709=1
    )"},
    {"50 after its first talk: the guard's line", "", "253=50 11707=1 11709=1", R"(
        playMidi 102 0
        page gateGuard 1
    )"},
    {"50 before slot 11: the counter line, the counter to 1, the flag still 0", "", "253=50", R"(
        playMidi 102 0
        page gateGuardIdle 1
        set 22169=1
    )"},
    {"50, counter at 1: the second line, the counter stays", "", "253=50 22169=1", R"(
        playMidi 102 0
        page gateGuardIdle 1
    )"},
    {"50, counter at 2: nothing", "", "253=50 22169=2", R"(
        playMidi 102 0
    )"},
    {"50 after the scenario ended: the counter line", "", "253=50 11707=1 11709=1 11701=1", R"(
        playMidi 102 0
        page gateGuardIdle 1
        set 22169=1
    )"},
    {"49, first talk: 23's seven", "chrRnd 23", "253=49 11707=1", R"(
        playMidi 102 0
        page hero 1
        chrRnd 23 26 29 30
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page gateGuard 1
        page hero 1
        set 11708=1
    )"},
    {"49, first talk: 26's four", "chrRnd 26", "253=49 11707=1", R"(
        playMidi 102 0
        page hero 1
        chrRnd 23 26 29 30
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page gateGuard 1
        page hero 1
        set 11708=1
    )"},
    {"49, first talk: 29's five", "chrRnd 29", "253=49 11707=1", R"(
        playMidi 102 0
        page hero 1
        chrRnd 23 26 29 30
        page 29 1
        page hero 1
        page 29 1
        page 29 1
        page 22 1
        page gateGuard 1
        page hero 1
        set 11708=1
    )"},
    {"49, first talk: 30's four", "chrRnd 30", "253=49 11707=1", R"(
        playMidi 102 0
        page hero 1
        chrRnd 23 26 29 30
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        page gateGuard 1
        page hero 1
        set 11708=1
    )"},
    {"49, first talk: nobody, no remark", "chrRnd noBranch", "253=49 11707=1", R"(
        playMidi 102 0
        page hero 1
        chrRnd 23 26 29 30
        page gateGuard 1
        page hero 1
        set 11708=1
    )"},
    {"49 after its first talk: the guard's line", "", "253=49 11708=1", R"(
        playMidi 102 0
        page gateGuard 1
    )"},
    {"49 before slot 11: the counter line and the counter to 1", "", "253=49", R"(
        playMidi 102 0
        page gateGuardIdle 1
        set 22168=1
    )"},
    {"49, counter at 1: the second line", "", "253=49 22168=1", R"(
        playMidi 102 0
        page gateGuardIdle 1
    )"},
    {"49, counter at -1: nothing", "", "253=49 22168=-1", R"(
        playMidi 102 0
    )"},
    {"the second gate asked: its first talk, then the closing talk with 23", "chrRnd 24 23", "253=49 11707=1 11709=1", R"(
        playMidi 102 0
        page hero 1
        chrRnd 23 26 29 30
        page gateGuard 1
        page hero 1
        set 11708=1
        page hero 1
        chrRnd 23 25 27 29
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        set 701=1706
        set 11710=1
    )"},
    {"closing talk: 25's five", "chrRnd 25", "253=0 11708=1 11709=1", R"(
        playMidi 102 0
        page hero 1
        chrRnd 23 25 27 29
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1
        set 701=1706
        set 11710=1
    )"},
    {"closing talk: 27's six", "chrRnd 27", "253=0 11708=1 11709=1", R"(
        playMidi 102 0
        page hero 1
        chrRnd 23 25 27 29
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        set 701=1706
        set 11710=1
    )"},
    {"closing talk: 29's four", "chrRnd 29", "253=0 11708=1 11709=1", R"(
        playMidi 102 0
        page hero 1
        chrRnd 23 25 27 29
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        set 701=1706
        set 11710=1
    )"},
    {"closing talk: nobody, the hero", "chrRnd noBranch", "253=0 11708=1 11709=1", R"(
        playMidi 102 0
        page hero 1
        chrRnd 23 25 27 29
        page hero 1
        set 701=1706
        set 11710=1
    )"},
    {"closing talk already given: the guard's line only", "", "253=50 11707=1 11708=1 11709=1 11710=1", R"(
        playMidi 102 0
        page gateGuard 1
    )"},
    {"another value, gates not both asked: the music only", "", "253=51 11708=1", R"(
        playMidi 102 0
    )"},
};

// Worked through for the counters: at 50 without 11707, 22169 at 0 plays the idle line and writes
// 1; at 1 it plays the line without a write; at 2 it is silent. 22168 behaves the same way for 49,
// and is also silent at -1. With 11701 set, the 50 row returns to the counter line even though
// 11707 and 11709 are set. The 253=51 row with only 11708 plays the music alone.
TEST(Chap02Scenes, c2scene17_13) { vrtest::expectCases(c2scene17_13, kC2scene17_13, chap02test::kForm); }

} // namespace
