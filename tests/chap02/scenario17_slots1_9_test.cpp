// Scenario 17, slots 1 to 9: the chief's request, the dark priest, the
// night at his church and the morning without character 21.
#include <gtest/gtest.h>

#include "chap02_cases.h"

namespace {

// Each case holds a label, the outcomes scripted for the scene's random draws and prompts, the
// variables preset before the run, and the commands expected in order. Here only 10029 differs. At
// 1, a page for character 29 goes in after the tenth page, between two tavernMaster pages, giving
// nineteen pages. At 2 it stays out, so a value of 2 does not bring it in. Both paths then set
// 11700 before startScenario 1700, set progress code 701 to 1700, and end with destination 10200.
const vrtest::SceneCase kC2scene17_01[] = {
    {"without 29: eighteen pages", "", "10029=2", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page 21 1
        page tavernMaster 1
        page tavernMaster 1
        page 22 1
        page tavernMaster 1
        page 21 1
        page tavernMaster 1
        page tavernMaster 1
        page 21 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page 22 1
        page hero 1
        set 11700=1
        startScenario 1700
        set 701=1700
        setDestination 10200
    )"},
    {"with 29: her page after the tenth", "", "10029=1", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page 21 1
        page tavernMaster 1
        page tavernMaster 1
        page 22 1
        page tavernMaster 1
        page 21 1
        page tavernMaster 1
        page 29 1
        page tavernMaster 1
        page 21 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page 22 1
        page hero 1
        set 11700=1
        startScenario 1700
        set 701=1700
        setDestination 10200
    )"},
};

// The whole table is passed, so a case added above is run without touching this line; the scene
// function c2scene17_01 and chap02test::kForm are the same for every case.
TEST(Chap02Scenes, c2scene17_01) { vrtest::expectCases(c2scene17_01, kC2scene17_01, chap02test::kForm); }

// One case, with nothing preset and nothing scripted, so the chief's scene has a single fixed path
// with no branch to cover. Its five jumps on map 58 run in order 1 to 5, and the dark priest
// speaks only after the second. Progress code 701 becomes 1702 and 11790 is set before the fifth
// jump, so moving either set below that jump changes this trace too.
const vrtest::SceneCase kC2scene17_04[] = {
    {"the chief, the charm and the priest", "", "", R"(
        playMidi 102 0
        page elder 1
        page elder 1
        page 21 1
        page 22 1
        page elder 1
        page elder 1
        page hero 1
        page elder 1
        page 21 1
        page 22 1
        page elder 1
        page 21 1
        page 22 1
        page 21 1
        page elder 1
        page elder 1
        page hero 1
        page elder 1
        page elder 1
        page 21 1
        page elder 1
        page hero 1
        page elder 1
        page elder 1
        page 21 1
        page elder 1
        page hero 1
        page 21 1
        mapJump 58 1
        page 21 1
        page elder 1
        page elder 1
        mapJump 58 2
        page darkPriest 1
        mapJump 58 3
        page elder 1
        page 21 1
        page darkPriest 1
        page 21 1
        page darkPriest 1
        page 21 1
        page darkPriest 1
        mapJump 58 4
        page elder 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page elder 1
        page 21 1
        page elder 1
        page hero 1
        set 701=1702
        set 11790=1
        mapJump 58 5
    )"},
};

// Any branch later added to the chief's scene needs its own case here with the matching variables
// preset, since the single case above checks only the unbranched path.
TEST(Chap02Scenes, c2scene17_04) { vrtest::expectCases(c2scene17_04, kC2scene17_04, chap02test::kForm); }

// With the night's three flags set, slots 7 to 9 only start their music
// and slot 9 moves the hero on.
const vrtest::SceneCase kC2scene17_06[] = {
    {"21 and the hero; the night and the morning in one go", "chrRnd 21 23; isAlone 0", "10023=1", R"(
        playMidi 106 0
        page darkPriest 1
        page 21 1
        page darkPriest 1
        page hero 1
        page darkPriest 1
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        page darkPriest 1
        page 21 1
        page darkPriest 1
        page hero 1
        page 21 1
        page darkPriest 1
        page 21 1
        page darkPriest 1
        page hero 1
        page darkPriest 1
        page 21 1
        page hero 1
        page 21 1
        set 701=1704
        set 11702=1
        playMidi 110 0
        mapJump 432 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 25 26 29 31
        page 23 1
        page 23 1
        page hero 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page 23 1
        set 11703=1
        recoveryAll
        s432so001 2
        playMidi 10 0
        page darkPriest 1
        page 21 1
        page darkPriest 1
        page 21 1
        page darkPriest 1
        page 21 1
        page 22 1
        page 21 1
        page darkPriest 1
        page 21 1
        page 22 1
        page 21 1
        page darkPriest 1
        page 21 1
        page darkPriest 1
        set 11704=1
        removeParty 1
        playMidi 102 0
        s432so001 3
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 24 27 28 29
        page hero 1
        page 22 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 23 25 30 31
        page hero 1
        page 22 1
        page hero 1
        set 11705=1
        mapJump 432 24
    )"},
    {"23's four", "chrRnd 23", "11703=1 11704=1 11705=1", R"(
        playMidi 106 0
        page darkPriest 1
        page 21 1
        page darkPriest 1
        page hero 1
        page darkPriest 1
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page 23 1
        page hero 1
        page 21 1
        page darkPriest 1
        page 21 1
        page darkPriest 1
        page hero 1
        page 21 1
        page darkPriest 1
        page 21 1
        page darkPriest 1
        page hero 1
        page darkPriest 1
        page 21 1
        page hero 1
        page 21 1
        set 701=1704
        set 11702=1
        playMidi 110 0
        playMidi 10 0
        playMidi 102 0
        mapJump 432 24
    )"},
    {"24 and the hero", "chrRnd 24", "11703=1 11704=1 11705=1", R"(
        playMidi 106 0
        page darkPriest 1
        page 21 1
        page darkPriest 1
        page hero 1
        page darkPriest 1
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page darkPriest 1
        page 21 1
        page darkPriest 1
        page hero 1
        page 21 1
        page darkPriest 1
        page 21 1
        page darkPriest 1
        page hero 1
        page darkPriest 1
        page 21 1
        page hero 1
        page 21 1
        set 701=1704
        set 11702=1
        playMidi 110 0
        playMidi 10 0
        playMidi 102 0
        mapJump 432 24
    )"},
    {"28's three", "chrRnd 28", "11703=1 11704=1 11705=1", R"(
        playMidi 106 0
        page darkPriest 1
        page 21 1
        page darkPriest 1
        page hero 1
        page darkPriest 1
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page 28 1
        page hero 1
        page darkPriest 1
        page 21 1
        page darkPriest 1
        page hero 1
        page 21 1
        page darkPriest 1
        page 21 1
        page darkPriest 1
        page hero 1
        page darkPriest 1
        page 21 1
        page hero 1
        page 21 1
        set 701=1704
        set 11702=1
        playMidi 110 0
        playMidi 10 0
        playMidi 102 0
        mapJump 432 24
    )"},
    {"29's three", "chrRnd 29", "11703=1 11704=1 11705=1", R"(
        playMidi 106 0
        page darkPriest 1
        page 21 1
        page darkPriest 1
        page hero 1
        page darkPriest 1
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page 29 1
        page hero 1
        page darkPriest 1
        page 21 1
        page darkPriest 1
        page hero 1
        page 21 1
        page darkPriest 1
        page 21 1
        page darkPriest 1
        page hero 1
        page darkPriest 1
        page 21 1
        page hero 1
        page 21 1
        set 701=1704
        set 11702=1
        playMidi 110 0
        playMidi 10 0
        playMidi 102 0
        mapJump 432 24
    )"},
    {"30 one page", "chrRnd 30", "11703=1 11704=1 11705=1", R"(
        playMidi 106 0
        page darkPriest 1
        page 21 1
        page darkPriest 1
        page hero 1
        page darkPriest 1
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page darkPriest 1
        page 21 1
        page darkPriest 1
        page hero 1
        page 21 1
        page darkPriest 1
        page 21 1
        page darkPriest 1
        page hero 1
        page darkPriest 1
        page 21 1
        page hero 1
        page 21 1
        set 701=1704
        set 11702=1
        playMidi 110 0
        playMidi 10 0
        playMidi 102 0
        mapJump 432 24
    )"},
    {"31's four", "chrRnd 31", "11703=1 11704=1 11705=1", R"(
        playMidi 106 0
        page darkPriest 1
        page 21 1
        page darkPriest 1
        page hero 1
        page darkPriest 1
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page 31 1
        page hero 1
        page hero 1
        page darkPriest 1
        page 21 1
        page darkPriest 1
        page hero 1
        page 21 1
        page darkPriest 1
        page 21 1
        page darkPriest 1
        page hero 1
        page darkPriest 1
        page 21 1
        page hero 1
        page 21 1
        set 701=1704
        set 11702=1
        playMidi 110 0
        playMidi 10 0
        playMidi 102 0
        mapJump 432 24
    )"},
    {"nobody: no remark", "chrRnd noBranch", "11703=1 11704=1 11705=1", R"(
        playMidi 106 0
        page darkPriest 1
        page 21 1
        page darkPriest 1
        page hero 1
        page darkPriest 1
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page darkPriest 1
        page 21 1
        page darkPriest 1
        page hero 1
        page 21 1
        page darkPriest 1
        page 21 1
        page darkPriest 1
        page hero 1
        page darkPriest 1
        page 21 1
        page hero 1
        page 21 1
        set 701=1704
        set 11702=1
        playMidi 110 0
        playMidi 10 0
        playMidi 102 0
        mapJump 432 24
    )"},
    {"25 and the hero", "chrRnd 25", "11703=1 11704=1 11705=1", R"(
        playMidi 106 0
        page darkPriest 1
        page 21 1
        page darkPriest 1
        page hero 1
        page darkPriest 1
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        page darkPriest 1
        page 21 1
        page darkPriest 1
        page hero 1
        page 21 1
        page darkPriest 1
        page 21 1
        page darkPriest 1
        page hero 1
        page darkPriest 1
        page 21 1
        page hero 1
        page 21 1
        set 701=1704
        set 11702=1
        playMidi 110 0
        playMidi 10 0
        playMidi 102 0
        mapJump 432 24
    )"},
    {"26 and the hero", "chrRnd 26", "11703=1 11704=1 11705=1", R"(
        playMidi 106 0
        page darkPriest 1
        page 21 1
        page darkPriest 1
        page hero 1
        page darkPriest 1
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page darkPriest 1
        page 21 1
        page darkPriest 1
        page hero 1
        page 21 1
        page darkPriest 1
        page 21 1
        page darkPriest 1
        page hero 1
        page darkPriest 1
        page 21 1
        page hero 1
        page 21 1
        set 701=1704
        set 11702=1
        playMidi 110 0
        playMidi 10 0
        playMidi 102 0
        mapJump 432 24
    )"},
    {"27 and the hero", "chrRnd 27", "11703=1 11704=1 11705=1", R"(
        playMidi 106 0
        page darkPriest 1
        page 21 1
        page darkPriest 1
        page hero 1
        page darkPriest 1
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        page darkPriest 1
        page 21 1
        page darkPriest 1
        page hero 1
        page 21 1
        page darkPriest 1
        page 21 1
        page darkPriest 1
        page hero 1
        page darkPriest 1
        page 21 1
        page hero 1
        page 21 1
        set 701=1704
        set 11702=1
        playMidi 110 0
        playMidi 10 0
        playMidi 102 0
        mapJump 432 24
    )"},
};

// In the first case none of 11703 to 11705 is preset, so one run passes through slots 7, 8 and 9
// in turn, and slot 7 sets 11703 just before slot 8 tests it. Scripted ids are spent in the order
// the chrRnd lines run: 21 on the priest's draw and 23 on slot 7's. Both draws in slot 9 then find
// the script used up and show no remark. In the other cases the first remark varies by id: 30
// gives one page with no reply, 31 two pages and two hero replies, and noBranch nothing.
TEST(Chap02Scenes, c2scene17_06) { vrtest::expectCases(c2scene17_06, kC2scene17_06, chap02test::kForm); }

// Slot 7 on its own; with 11703 set it plays only its music. Otherwise the draw is from 23, 25,
// 26, 29 and 31. An id outside that list, such as 24, gives the same trace as noBranch: six
// alternating hero and 21 pages. After the remark come one hero page and one 21 page. Then there
// is one good-night page for each of 23 to 26 whose flag 10023 to 10026 is 1; with 10023 at 2 and
// 10024 at 1, only 24's page appears. Every played run ends with 11703 set, recoveryAll and
// s432so001 2.
const vrtest::SceneCase kC2scene17_07[] = {
    {"played before: the music only, no jump, no healing", "", "11703=1", R"(
        playMidi 110 0
    )"},
    {"23's five; every good-night page", "chrRnd 23", "10023=1 10024=1 10025=1 10026=1", R"(
        playMidi 110 0
        mapJump 432 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 25 26 29 31
        page 23 1
        page 23 1
        page hero 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page 23 1
        page 24 1
        page 25 1
        page 26 1
        set 11703=1
        recoveryAll
        s432so001 2
    )"},
    {"25 and the hero; 24's good night only", "chrRnd 25", "10023=2 10024=1", R"(
        playMidi 110 0
        mapJump 432 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 25 26 29 31
        page 25 1
        page hero 1
        page hero 1
        page 21 1
        page 24 1
        set 11703=1
        recoveryAll
        s432so001 2
    )"},
    {"26's six", "chrRnd 26", "10026=1", R"(
        playMidi 110 0
        mapJump 432 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 25 26 29 31
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        page 21 1
        page 26 1
        set 11703=1
        recoveryAll
        s432so001 2
    )"},
    {"29's six", "chrRnd 29", "", R"(
        playMidi 110 0
        mapJump 432 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 25 26 29 31
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page hero 1
        page 21 1
        set 11703=1
        recoveryAll
        s432so001 2
    )"},
    {"31's nine", "chrRnd 31", "", R"(
        playMidi 110 0
        mapJump 432 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 25 26 29 31
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 21 1
        set 11703=1
        recoveryAll
        s432so001 2
    )"},
    {"24 has no case: the hero and 21 talk", "chrRnd 24", "", R"(
        playMidi 110 0
        mapJump 432 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 25 26 29 31
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        set 11703=1
        recoveryAll
        s432so001 2
    )"},
    {"nobody: the hero and 21 talk", "chrRnd noBranch", "", R"(
        playMidi 110 0
        mapJump 432 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 25 26 29 31
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        set 11703=1
        recoveryAll
        s432so001 2
    )"},
};

// Remark lengths drawn in slot 7 are: 23 five pages, 25 two, 26 and 29 six, 31 nine. Each is
// followed by the same hero and 21 pair before any good-night page.
TEST(Chap02Scenes, c2scene17_07) { vrtest::expectCases(c2scene17_07, kC2scene17_07, chap02test::kForm); }

// In every case slot 8 starts music 10 and ends by running slot 9. Because 11705 is preset
// throughout, slot 9 adds only music 102 and the move to 432 24. The priest leads 21 away, 11704
// is set and party member 1 is removed only when 11703 is 1 and 11704 is not yet set. 11703 at 2
// is treated as unplayed, and an existing 11704 stops removeParty 1 from running again.
const vrtest::SceneCase kC2scene17_08[] = {
    {"before the night: nobody taken, slot 9 runs", "", "11705=1", R"(
        playMidi 10 0
        playMidi 102 0
        mapJump 432 24
    )"},
    {"after the night: the priest leads 21 away, member 1 leaves", "", "11703=1 11705=1", R"(
        playMidi 10 0
        page darkPriest 1
        page 21 1
        page darkPriest 1
        page 21 1
        page darkPriest 1
        page 21 1
        page 22 1
        page 21 1
        page darkPriest 1
        page 21 1
        page 22 1
        page 21 1
        page darkPriest 1
        page 21 1
        page darkPriest 1
        set 11704=1
        removeParty 1
        playMidi 102 0
        mapJump 432 24
    )"},
    {"night flag at 2 is not 1: nobody taken", "", "11703=2 11705=1", R"(
        playMidi 10 0
        playMidi 102 0
        mapJump 432 24
    )"},
    {"already taken: slot 9 only", "", "11703=1 11704=1 11705=1", R"(
        playMidi 10 0
        playMidi 102 0
        mapJump 432 24
    )"},
};

// Slot 8 is reached either on its own, as here, or straight from slot 7 within the same run, as
// the first case of the c2scene17_06 table shows; both traces depend on the same 11703 test.
TEST(Chap02Scenes, c2scene17_08) { vrtest::expectCases(c2scene17_08, kC2scene17_08, chap02test::kForm); }

// With 11705 set, slot 9 plays music 102 and moves to 432 24 and does nothing else. Otherwise,
// after s432so001 3 it asks isAlone over 23 to 31. At 0 it draws from 24, 27, 28 and 29 for a
// first remark, then from 23, 25, 30 and 31 for a one-page second remark, each followed by fixed
// hero and 22 pages. At 1 the first chrRnd line is skipped, so the script's first entry, 23, is
// spent on the second draw. An id outside a list, like 25 at the first draw, gives the noBranch
// trace.
const vrtest::SceneCase kC2scene17_09[] = {
    {"played before: the music and the move only", "", "11705=1", R"(
        playMidi 102 0
        mapJump 432 24
    )"},
    {"alone: the hero and 22 in place of the first remark; 23 after", "chrRnd 23; isAlone 1", "", R"(
        playMidi 102 0
        s432so001 3
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        page 22 1
        page hero 1
        page hero 1
        page 22 1
        page hero 1
        page hero 1
        page 22 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 23 25 30 31
        page 23 1
        page hero 1
        page 22 1
        page hero 1
        set 11705=1
        mapJump 432 24
    )"},
    {"24 and the hero; 25 one page", "chrRnd 24 25; isAlone 0", "", R"(
        playMidi 102 0
        s432so001 3
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 24 27 28 29
        page 24 1
        page hero 1
        page hero 1
        page 22 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 23 25 30 31
        page 25 1
        page hero 1
        page 22 1
        page hero 1
        set 11705=1
        mapJump 432 24
    )"},
    {"27's four; 30 one page", "chrRnd 27 30; isAlone 0", "", R"(
        playMidi 102 0
        s432so001 3
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 24 27 28 29
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page hero 1
        page 22 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 23 25 30 31
        page 30 1
        page hero 1
        page 22 1
        page hero 1
        set 11705=1
        mapJump 432 24
    )"},
    {"28's four; 31 one page", "chrRnd 28 31; isAlone 0", "", R"(
        playMidi 102 0
        s432so001 3
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 24 27 28 29
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page hero 1
        page 22 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 23 25 30 31
        page 31 1
        page hero 1
        page 22 1
        page hero 1
        set 11705=1
        mapJump 432 24
    )"},
    {"29's five; nobody at the second", "chrRnd 29 noBranch; isAlone 0", "", R"(
        playMidi 102 0
        s432so001 3
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 24 27 28 29
        page 29 1
        page hero 1
        page 29 1
        page 29 1
        page hero 1
        page hero 1
        page 22 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 23 25 30 31
        page hero 1
        page 22 1
        page hero 1
        set 11705=1
        mapJump 432 24
    )"},
    {"25 at the first has no case; nobody at the second", "chrRnd 25 noBranch; isAlone 0", "", R"(
        playMidi 102 0
        s432so001 3
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 24 27 28 29
        page hero 1
        page 22 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 23 25 30 31
        page hero 1
        page 22 1
        page hero 1
        set 11705=1
        mapJump 432 24
    )"},
};

// Every unplayed case sets 11705 just before the move, and that flag is what sends a second run
// down the short path of the first case.
TEST(Chap02Scenes, c2scene17_09) { vrtest::expectCases(c2scene17_09, kC2scene17_09, chap02test::kForm); }

} // namespace
