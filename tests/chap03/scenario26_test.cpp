// Scenario 26: the job offered, the delivery by both pick tables, the
// reward, and the delivery with character 21 present, which runs side
// scenario 66 from its second scene.
#include <gtest/gtest.h>

#include "chap03_cases.h"

namespace {

// Tables of the command traces that scenario 26's scenes are expected to produce, with one TEST
// for each table. Each case holds a label, the scripted answers (here only chrRnd picks, used in
// the order the picks occur), the variables preset before the run as var=value pairs, and the
// trace itself in a raw string. Across the slots, variable 701 goes from 2600 here to 2602 or 2604
// on delivery and to 2699 at the reward. This first table has one case, with no picks or presets:
// taking the job sets 12600, starts scenario 2600 and sets destination 10700.
const vrtest::SceneCase kC3scene26_01[] = {
    {"the job taken, destination 10700", "", "", R"(
        playMidi 109 0
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        page hero 1
        set 12600=1
        startScenario 2600
        set 701=2600
        setDestination 10700
    )"},
};

// Delivery with two picks: the first over 23..29 and the second over 23..31. When the answer is
// outside the list or is noBranch, a fallback speaker takes the page, and it differs per pick:
// s26Official for the first (answers 30 and noBranch) and s66Priestess for the second. Answers
// also change the page count. For example, 29 gives three 29/hero pairs plus one more hero page,
// 24 gives a single page 24, and 31 in the second pick adds a hero page. Every case ends on the
// same 701=2602, 12603, 12605 and destination 11000.
const vrtest::SceneCase kC3scene26_04[] = {
    {"23 with the hero, then 23", "chrRnd 23 23", "", R"(
        playMidi 106 0
        page hero 1
        page hero 1
        page s26Official 1
        chrRnd 23 24 25 26 27 28 29
        page 23 1
        page 23 1
        page hero 1
        page hero 1
        page s26Official 1
        page comment 1
        page s26Official 1
        page comment 1
        page hero 1
        page hero 1
        page s66Priestess 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 23 1
        set 701=2602
        set 12603=1
        set 12605=1
        setDestination 11000
    )"},
    {"24, then 31 with the hero", "chrRnd 24 31", "", R"(
        playMidi 106 0
        page hero 1
        page hero 1
        page s26Official 1
        chrRnd 23 24 25 26 27 28 29
        page 24 1
        page hero 1
        page s26Official 1
        page comment 1
        page s26Official 1
        page comment 1
        page hero 1
        page hero 1
        page s66Priestess 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        set 701=2602
        set 12603=1
        set 12605=1
        setDestination 11000
    )"},
    {"25 with the hero twice, then 30", "chrRnd 25 30", "", R"(
        playMidi 106 0
        page hero 1
        page hero 1
        page s26Official 1
        chrRnd 23 24 25 26 27 28 29
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page hero 1
        page s26Official 1
        page comment 1
        page s26Official 1
        page comment 1
        page hero 1
        page hero 1
        page s66Priestess 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 30 1
        set 701=2602
        set 12603=1
        set 12605=1
        setDestination 11000
    )"},
    {"29 with the hero, three each; then nobody: the priestess", "chrRnd 29 noBranch", "", R"(
        playMidi 106 0
        page hero 1
        page hero 1
        page s26Official 1
        chrRnd 23 24 25 26 27 28 29
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page hero 1
        page s26Official 1
        page comment 1
        page s26Official 1
        page comment 1
        page hero 1
        page hero 1
        page s66Priestess 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page s66Priestess 1
        set 701=2602
        set 12603=1
        set 12605=1
        setDestination 11000
    )"},
    {"30 is not in the first list: the official; then 26", "chrRnd 30 26", "", R"(
        playMidi 106 0
        page hero 1
        page hero 1
        page s26Official 1
        chrRnd 23 24 25 26 27 28 29
        page s26Official 1
        page hero 1
        page s26Official 1
        page comment 1
        page s26Official 1
        page comment 1
        page hero 1
        page hero 1
        page s66Priestess 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 26 1
        set 701=2602
        set 12603=1
        set 12605=1
        setDestination 11000
    )"},
    {"nobody: the official; 28 with the hero twice is not asked", "chrRnd noBranch 28", "", R"(
        playMidi 106 0
        page hero 1
        page hero 1
        page s26Official 1
        chrRnd 23 24 25 26 27 28 29
        page s26Official 1
        page hero 1
        page s26Official 1
        page comment 1
        page s26Official 1
        page comment 1
        page hero 1
        page hero 1
        page s66Priestess 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 28 1
        set 701=2602
        set 12603=1
        set 12605=1
        setDestination 11000
    )"},
    {"28 with the hero twice", "chrRnd 28 27", "", R"(
        playMidi 106 0
        page hero 1
        page hero 1
        page s26Official 1
        chrRnd 23 24 25 26 27 28 29
        page 28 1
        page 28 1
        page hero 1
        page hero 1
        page hero 1
        page s26Official 1
        page comment 1
        page s26Official 1
        page comment 1
        page hero 1
        page hero 1
        page s66Priestess 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 27 1
        set 701=2602
        set 12603=1
        set 12605=1
        setDestination 11000
    )"},
    {"26 and 27 with the hero", "chrRnd 26 29", "", R"(
        playMidi 106 0
        page hero 1
        page hero 1
        page s26Official 1
        chrRnd 23 24 25 26 27 28 29
        page 26 1
        page 26 1
        page hero 1
        page hero 1
        page s26Official 1
        page comment 1
        page s26Official 1
        page comment 1
        page hero 1
        page hero 1
        page s66Priestess 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 29 1
        set 701=2602
        set 12603=1
        set 12605=1
        setDestination 11000
    )"},
};

// Reward slot with no picks or presets. It pays 300 gold after the parameter page, sets 12601,
// clears the destination, ends scenario 2600 and only then sets 701 to 2699. The trace fixes that
// order, so moving the 701 update ahead of endScenario would change what is checked.
const vrtest::SceneCase kC3scene26_06[] = {
    {"the reward, the scenario ended", "", "", R"(
        playMidi 109 0
        page hero 1
        page toolShopKeeper 1
        page parameter 1
        addGold 300
        page hero 1
        page hero 1
        page toolShopKeeper 1
        set 12601=1
        clearDestination
        endScenario 2600
        set 701=2699
    )"},
};

// Delivery with 21 at hand, which carries on past 701=2604 and destination 11000. After a second
// playMidi it runs into side scenario 66 from its second scene, so one run checks both. The cases
// differ in several ways. Presetting 12605=1, the flag scene 04 sets, adds a comment page after
// the first page 22. Presets 10029 and 10031 add pages for 29 and 31. Only the 10024=1 case has a
// page 24 after mapJump 204 5. The first case, whose third pick gets 23, sets 12606; the second,
// all noBranch, does not.
const vrtest::SceneCase kC3scene26_07[] = {
    {"21 knows the official; destination 11000, then side scenario 66 from its second scene, the receipt unsigned",
     "chrRnd 23 24 23", "10024=1", R"(
        playMidi 106 0
        page hero 1
        page s26Official 1
        page s26Official 1
        page 21 1
        page 22 1
        mapJump 204 1
        page 21 1
        page s26Official 1
        set 701=2604
        set 12603=1
        setDestination 11000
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
        page 23 1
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
        page 24 1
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
        page 21 1
        page 21 1
        page 21 1
        page s66Priestess 1
        page hero 1
        page hero 1 (else) "ゆっくり休むといい。"
        set 12690=1
        mapShow 59 2 22 -1 0 61 62 1
    )"},
    {"the receipt signed before, 29 and 31 in the party", "chrRnd noBranch noBranch noBranch", "12605=1 10029=1 10031=1",
     R"(
        playMidi 106 0
        page hero 1
        page s26Official 1
        page s26Official 1
        page 21 1
        page 22 1
        mapJump 204 1
        page 21 1
        page s26Official 1
        set 701=2604
        set 12603=1
        setDestination 11000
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
        page s66Priestess 1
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
        page 29 1
        page 22 1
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

// Each TEST pairs a scene function with the table of the same suffix and the chapter-wide
// chap03test::kForm. Slot 01 makes no picks and reads no presets, so its single case passes two
// empty strings.
TEST(Chap03Scenes, c3scene26_01) { vrtest::expectCases(c3scene26_01, kC3scene26_01, chap03test::kForm); }
// Eight cases. In the first pick, every answer from 23 to 29 except 27 is tried once, and 30 and
// noBranch are tried as out-of-list answers.
TEST(Chap03Scenes, c3scene26_04) { vrtest::expectCases(c3scene26_04, kC3scene26_04, chap03test::kForm); }
// A single case, so only one path through scene 06 is covered.
TEST(Chap03Scenes, c3scene26_06) { vrtest::expectCases(c3scene26_06, kC3scene26_06, chap03test::kForm); }
// The two cases differ in presets and in all three picks at once. A changed trace therefore does
// not show by itself whether 12605, 10024, 10029, 10031 or the picks caused it.
TEST(Chap03Scenes, c3scene26_07) { vrtest::expectCases(c3scene26_07, kC3scene26_07, chap03test::kForm); }

} // namespace
