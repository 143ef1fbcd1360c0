// Scenario 29: the flying machine comes down; the inventor's request.
#include <gtest/gtest.h>

#include "chap03_cases.h"

namespace {

// Each row gives a label, stubbed answers for the isAlone and chrRnd queries, starting variables
// and the expected trace. Answers are used in order, and only by queries that actually run. In the
// first row, isAlone 1 1 skips both opening draws, so five noBranch values cover the five chrRnd
// lines left. The third draw's list lacks 25, so drawing 25 there (third row) gives hero pages,
// plus a page of 25 when 12001=1 and 10025=1. The last row is the same except 12001=2, and it
// drops that page, so only 12001=1 adds it. Every row ends by starting scenario 2900 and setting
// 701 to 2902.
const vrtest::SceneCase kC3scene29_02[] = {
    {"alone: the hero's page, nothing after the noise, the default pages", "isAlone 1 1; chrRnd noBranch noBranch noBranch noBranch noBranch", "", R"(
        playMidi 113 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        mapJump 28 2
        page soundEffect 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page hero 1
        page soundEffect 1
        stopMidi -1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page soundEffect 1
        mapJump 28 3
        playMidi 12 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page s29InventorFirst 1
        mapJump 28 4
        page s29InventorFirst 1
        page hero 1
        mapJump 28 5
        page s29InventorFirst 1
        mapJump 28 6
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page s29InventorFirst 1
        page hero 1
        page s29InventorFirst 1
        mapJump 28 7
        mapShow 83 0 1 -1 0 48 49 0
        set 12900=1
        startScenario 2900
        set 701=2902
    )"},
    {"24, 21, 26, 25 asked to look, 23, 23, 21", "isAlone 0 0; chrRnd 24 21 26 25 23 23 21", "", R"(
        playMidi 113 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page 21 1
        page hero 1
        mapJump 28 2
        page soundEffect 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page soundEffect 1
        stopMidi -1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 25 1
        page soundEffect 1
        mapJump 28 3
        playMidi 12 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page s29InventorFirst 1
        mapJump 28 4
        page s29InventorFirst 1
        page hero 1
        mapJump 28 5
        page s29InventorFirst 1
        mapJump 28 6
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        page s29InventorFirst 1
        page hero 1
        page s29InventorFirst 1
        mapJump 28 7
        mapShow 83 0 1 -1 0 48 49 0
        set 12900=1
        startScenario 2900
        set 701=2902
    )"},
    {"28, 25, 25 is not in the third list: the hero; 25's page with flag 12001", "isAlone 0 0; chrRnd 28 25 25 24 21 30 23", "12001=1 10025=1", R"(
        playMidi 113 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        page 25 1
        mapJump 28 2
        page soundEffect 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page 25 1
        page hero 1
        page soundEffect 1
        stopMidi -1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page soundEffect 1
        mapJump 28 3
        playMidi 12 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page s29InventorFirst 1
        mapJump 28 4
        page s29InventorFirst 1
        page hero 1
        mapJump 28 5
        page s29InventorFirst 1
        mapJump 28 6
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page s29InventorFirst 1
        page hero 1
        page s29InventorFirst 1
        mapJump 28 7
        mapShow 83 0 1 -1 0 48 49 0
        set 12900=1
        startScenario 2900
        set 701=2902
    )"},
    {"25 present without the flag: no page of 25; 25 plain, 23 plain, 26 twice", "isAlone 0 0; chrRnd 25 23 26 26 25 25 25", "10025=1", R"(
        playMidi 113 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        mapJump 28 2
        page soundEffect 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page soundEffect 1
        stopMidi -1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page soundEffect 1
        mapJump 28 3
        playMidi 12 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page s29InventorFirst 1
        mapJump 28 4
        page s29InventorFirst 1
        page hero 1
        mapJump 28 5
        page s29InventorFirst 1
        mapJump 28 6
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page s29InventorFirst 1
        page hero 1
        page s29InventorFirst 1
        mapJump 28 7
        mapShow 83 0 1 -1 0 48 49 0
        set 12900=1
        startScenario 2900
        set 701=2902
    )"},
    {"the flag without 25: no page; 31, 31, 23, 23 and 28, 31", "isAlone 0 0; chrRnd 31 31 23 23 26 28 31", "12001=1", R"(
        playMidi 113 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page 31 1
        mapJump 28 2
        page soundEffect 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 23 1
        page hero 1
        page soundEffect 1
        stopMidi -1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        page soundEffect 1
        mapJump 28 3
        playMidi 12 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page s29InventorFirst 1
        mapJump 28 4
        page s29InventorFirst 1
        page hero 1
        mapJump 28 5
        page s29InventorFirst 1
        mapJump 28 6
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page s29InventorFirst 1
        page hero 1
        page s29InventorFirst 1
        mapJump 28 7
        mapShow 83 0 1 -1 0 48 49 0
        set 12900=1
        startScenario 2900
        set 701=2902
    )"},
    {"27, 27, 27 and 27 in every line", "isAlone 0 0; chrRnd 27 27 27 27 27 27 27", "", R"(
        playMidi 113 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page 27 1
        page hero 1
        mapJump 28 2
        page soundEffect 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 27 1
        page hero 1
        page soundEffect 1
        stopMidi -1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page soundEffect 1
        mapJump 28 3
        playMidi 12 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page s29InventorFirst 1
        mapJump 28 4
        page s29InventorFirst 1
        page hero 1
        mapJump 28 5
        page s29InventorFirst 1
        mapJump 28 6
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        page s29InventorFirst 1
        page hero 1
        page s29InventorFirst 1
        mapJump 28 7
        mapShow 83 0 1 -1 0 48 49 0
        set 12900=1
        startScenario 2900
        set 701=2902
    )"},
    {"29 and 30 in every line", "isAlone 0 0; chrRnd 29 30 29 30 29 30 29", "", R"(
        playMidi 113 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        mapJump 28 2
        page soundEffect 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 29 1
        page hero 1
        page soundEffect 1
        stopMidi -1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        page soundEffect 1
        mapJump 28 3
        playMidi 12 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page s29InventorFirst 1
        mapJump 28 4
        page s29InventorFirst 1
        page hero 1
        mapJump 28 5
        page s29InventorFirst 1
        mapJump 28 6
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page s29InventorFirst 1
        page hero 1
        page s29InventorFirst 1
        mapJump 28 7
        mapShow 83 0 1 -1 0 48 49 0
        set 12900=1
        startScenario 2900
        set 701=2902
    )"},
    {"24 in the second line; 25's register at 2 with flag 12001: no page", "isAlone 0 0; chrRnd 21 24 28 28 28 28 26", "12001=1 10025=2", R"(
        playMidi 113 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        mapJump 28 2
        page soundEffect 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 28 1
        page hero 1
        page soundEffect 1
        stopMidi -1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        page soundEffect 1
        mapJump 28 3
        playMidi 12 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page s29InventorFirst 1
        mapJump 28 4
        page s29InventorFirst 1
        page hero 1
        mapJump 28 5
        page s29InventorFirst 1
        mapJump 28 6
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page s29InventorFirst 1
        page hero 1
        page s29InventorFirst 1
        mapJump 28 7
        mapShow 83 0 1 -1 0 48 49 0
        set 12900=1
        startScenario 2900
        set 701=2902
    )"},
    {"nobody answers the first two lines: no page", "isAlone 0 0; chrRnd noBranch noBranch 21 29 30 31 24", "", R"(
        playMidi 113 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        mapJump 28 2
        page soundEffect 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page hero 1
        page soundEffect 1
        stopMidi -1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        page soundEffect 1
        mapJump 28 3
        playMidi 12 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page s29InventorFirst 1
        mapJump 28 4
        page s29InventorFirst 1
        page hero 1
        mapJump 28 5
        page s29InventorFirst 1
        mapJump 28 6
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page s29InventorFirst 1
        page hero 1
        page s29InventorFirst 1
        mapJump 28 7
        mapShow 83 0 1 -1 0 48 49 0
        set 12900=1
        startScenario 2900
        set 701=2902
    )"},
    {"28, 25, 25 is not in the third list: the hero; 25's page with flag 12001; flag 12001 at 2 instead (not 1)", "isAlone 0 0; chrRnd 28 25 25 24 21 30 23", "12001=2 10025=1", R"(
        playMidi 113 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        page 25 1
        mapJump 28 2
        page soundEffect 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page hero 1
        page soundEffect 1
        stopMidi -1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page soundEffect 1
        mapJump 28 3
        playMidi 12 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page s29InventorFirst 1
        mapJump 28 4
        page s29InventorFirst 1
        page hero 1
        mapJump 28 5
        page s29InventorFirst 1
        mapJump 28 6
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page s29InventorFirst 1
        page hero 1
        page s29InventorFirst 1
        mapJump 28 7
        mapShow 83 0 1 -1 0 48 49 0
        set 12900=1
        startScenario 2900
        set 701=2902
    )"},
};

// Registered in the Chap03Scenes suite, so a gtest filter of Chap03Scenes.c3scene29_02 selects
// this table alone. It hands the scene c3scene29_02, the table above and chap03test::kForm to
// vrtest::expectCases, and the matching suffix on scene and table names is what ties each test to
// its own rows.
TEST(Chap03Scenes, c3scene29_02) { vrtest::expectCases(c3scene29_02, kC3scene29_02, chap03test::kForm); }

// Here the chrRnd answers come first, and eight of them cover the eight draws when nobody is
// alone. In the third row, isAlone 1 1 skips the draw from 21 23 25 31, so its third value, 24,
// goes to the draw from 24 26 27 28 29 30. Who speaks near the end follows the starting variables:
// 27 over 23 in the first row, 31 over 21 in the second, 21 or 23 alone in the fourth and fifth,
// and the hero when none is set. The second isAlone answer picks the inventor's alone or group
// line, whose text the trace fixes word for word.
const vrtest::SceneCase kC3scene29_05[] = {
    {"27 and 23 present: 27 speaks; none of the others: the default", "chrRnd 21 26 23 noBranch 25 31 29 30; isAlone 0 0", "10027=1 10023=1", R"(
        playMidi 111 0
        page s29Inventor 1
        page hero 1
        page s29Inventor 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page s29Inventor 1
        page hero 1
        page s29Inventor 1
        page s29Inventor 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page 26 1
        page hero 1
        page s29Inventor 1
        page commentAlt 1
        page s29Inventor 1
        isAlone 21 23 25 31 (== 1)
        chrRnd 21 23 25 31
        page 23 1
        chrRnd 24 26 27 28 29 30
        page hero 1
        page s29Inventor 1
        page hero 1
        page s29Inventor 1
        page hero 1
        page s29Inventor 1
        page s29Inventor 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page s29Inventor 1
        page hero 1
        page s29Inventor 1
        page s29Inventor 1
        page s29Inventor 1
        chrRnd 21 23 25 31
        page 31 1
        page s29Inventor 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page s29Inventor 1
        page hero 1
        page s29Inventor 1
        page s29Inventor 1
        page 27 1
        page s29Inventor 1
        page s29Inventor 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s29Inventor 1 (group) "皆に頼むのは心苦しいが。"
        page s29Inventor 1
        page hero 1
        set 12901=1
        set 12902=1
        clearDestination
        endScenario 2900
        set 13000=1
        startScenario 3000
        set 701=2999
        setDestination 11000
    )"},
    {"21 and 31 without 23 and 27: 31 speaks; 30 and 29", "chrRnd 25 30 31 29 23 21 21 21; isAlone 0 0", "10021=1 10031=1", R"(
        playMidi 111 0
        page s29Inventor 1
        page hero 1
        page s29Inventor 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page s29Inventor 1
        page hero 1
        page s29Inventor 1
        page s29Inventor 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        page hero 1
        page s29Inventor 1
        page commentAlt 1
        page s29Inventor 1
        isAlone 21 23 25 31 (== 1)
        chrRnd 21 23 25 31
        page 31 1
        chrRnd 24 26 27 28 29 30
        page 29 1
        page s29Inventor 1
        page 29 1
        page s29Inventor 1
        page hero 1
        page s29Inventor 1
        page s29Inventor 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page s29Inventor 1
        page hero 1
        page s29Inventor 1
        page s29Inventor 1
        page s29Inventor 1
        chrRnd 21 23 25 31
        page 21 1
        page s29Inventor 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page s29Inventor 1
        page hero 1
        page s29Inventor 1
        page s29Inventor 1
        page 31 1
        page s29Inventor 1
        page s29Inventor 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s29Inventor 1 (group) "皆に頼むのは心苦しいが。"
        page s29Inventor 1
        page hero 1
        set 12901=1
        set 12902=1
        clearDestination
        endScenario 2900
        set 13000=1
        startScenario 3000
        set 701=2999
        setDestination 11000
    )"},
    {"alone: no line of the four, 24 in the fourth line; the hero speaks", "chrRnd noBranch noBranch 24 noBranch noBranch noBranch noBranch; isAlone 1 1", "", R"(
        playMidi 111 0
        page s29Inventor 1
        page hero 1
        page s29Inventor 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page s29Inventor 1
        page hero 1
        page s29Inventor 1
        page s29Inventor 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page s29Inventor 1
        page commentAlt 1
        page s29Inventor 1
        isAlone 21 23 25 31 (== 1)
        chrRnd 24 26 27 28 29 30
        page 24 1
        page s29Inventor 1
        page hero 1
        page s29Inventor 1
        page s29Inventor 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page s29Inventor 1
        page hero 1
        page s29Inventor 1
        page s29Inventor 1
        page s29Inventor 1
        chrRnd 21 23 25 31
        page hero 1
        page s29Inventor 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page s29Inventor 1
        page hero 1
        page s29Inventor 1
        page s29Inventor 1
        page hero 1
        page s29Inventor 1
        page s29Inventor 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s29Inventor 1 (alone) "君ひとりに頼むのは心苦しいが。"
        page s29Inventor 1
        page hero 1
        set 12901=1
        set 12902=1
        clearDestination
        endScenario 2900
        set 13000=1
        startScenario 3000
        set 701=2999
        setDestination 11000
    )"},
    {"21 alone of the four: 21 speaks; nobody in the third line", "chrRnd 28 24 noBranch 27 noBranch 25 noBranch noBranch; isAlone 0 0", "10021=1", R"(
        playMidi 111 0
        page s29Inventor 1
        page hero 1
        page s29Inventor 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page s29Inventor 1
        page hero 1
        page s29Inventor 1
        page s29Inventor 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page s29Inventor 1
        page commentAlt 1
        page s29Inventor 1
        isAlone 21 23 25 31 (== 1)
        chrRnd 21 23 25 31
        chrRnd 24 26 27 28 29 30
        page 27 1
        page s29Inventor 1
        page hero 1
        page s29Inventor 1
        page s29Inventor 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page s29Inventor 1
        page hero 1
        page s29Inventor 1
        page s29Inventor 1
        page s29Inventor 1
        chrRnd 21 23 25 31
        page 25 1
        page s29Inventor 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page s29Inventor 1
        page hero 1
        page s29Inventor 1
        page s29Inventor 1
        page 21 1
        page s29Inventor 1
        page s29Inventor 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s29Inventor 1 (group) "皆に頼むのは心苦しいが。"
        page s29Inventor 1
        page hero 1
        set 12901=1
        set 12902=1
        clearDestination
        endScenario 2900
        set 13000=1
        startScenario 3000
        set 701=2999
        setDestination 11000
    )"},
    {"23 speaks", "chrRnd 30 27 25 28 30 23 28 27; isAlone 0 1", "10023=1", R"(
        playMidi 111 0
        page s29Inventor 1
        page hero 1
        page s29Inventor 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page s29Inventor 1
        page hero 1
        page s29Inventor 1
        page s29Inventor 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        page s29Inventor 1
        page commentAlt 1
        page s29Inventor 1
        isAlone 21 23 25 31 (== 1)
        chrRnd 21 23 25 31
        page 25 1
        chrRnd 24 26 27 28 29 30
        page 28 1
        page s29Inventor 1
        page hero 1
        page s29Inventor 1
        page s29Inventor 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page s29Inventor 1
        page hero 1
        page s29Inventor 1
        page s29Inventor 1
        page s29Inventor 1
        chrRnd 21 23 25 31
        page 23 1
        page s29Inventor 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page s29Inventor 1
        page hero 1
        page s29Inventor 1
        page s29Inventor 1
        page 23 1
        page s29Inventor 1
        page s29Inventor 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s29Inventor 1 (alone) "君ひとりに頼むのは心苦しいが。"
        page s29Inventor 1
        page hero 1
        set 12901=1
        set 12902=1
        clearDestination
        endScenario 2900
        set 13000=1
        startScenario 3000
        set 701=2999
        setDestination 11000
    )"},
};

// Every row of this table ends scenario 2900, which kC3scene29_02 starts, and the trace fixes the
// order of the closing steps. The destination is cleared before endScenario 2900, 12901 and 12902
// are already set by then, and setDestination 11000 comes only after scenario 3000 starts and 701
// becomes 2999. Reordering these steps in the scene script fails all five rows at once.
TEST(Chap03Scenes, c3scene29_05) { vrtest::expectCases(c3scene29_05, kC3scene29_05, chap03test::kForm); }

} // namespace
