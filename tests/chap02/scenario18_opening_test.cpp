// Scenario 18, slots 1 to 15: the warnings, the theft, the visit, character
// 28 going undercover, the companions sent away, the thief's tavern.
#include <gtest/gtest.h>

#include "chap02_cases.h"

namespace {

// Slot 1 has one case whose second and third strings are empty, so the expected lines are its only
// content: music 108, six pages alternating between the hero and the tavern master, then register
// 11802 set to 1. The trace holds no chrRnd, choose, getGold or isAlone line, which is why a
// single row covers the whole scene. Each SceneCase row throughout this file reads as a label, the
// answers given to branching commands, register presets as NNN=V pairs, and the expected command
// lines in a raw string, one command per line.
const vrtest::SceneCase kC2scene18_01[] = {
    {"the master's warning", "", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 11802=1
    )"},
};

// Each TEST in this file pairs one table with the identifier of the same slot number and passes
// both to vrtest::expectCases with chap02test::kForm. A new slot therefore needs both a
// kC2scene18_NN table and a matching TEST line, and the two names must agree.
TEST(Chap02Scenes, c2scene18_01) { vrtest::expectCases(c2scene18_01, kC2scene18_01, chap02test::kForm); }

// Slot 2 is also branch-free. The drawBU 17 lines change their second argument from 1 to 2 and
// back to 1 between speeches of character 37 and the hero. clearCG 1 comes only after the last
// page of 37, so the picture stays up for the whole exchange. After that, the expected order is
// addLove 37 2, then 11120=1, then 11803=1.
const vrtest::SceneCase kC2scene18_02[] = {
    {"the warning to character 37", "", "", R"(
        playMidi 110 0
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        drawBU 17 2 1 1
        page 37 1
        page hero 1
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page 37 1
        clearCG 1
        addLove 37 2
        set 11120=1
        set 11803=1
    )"},
};

// One row for slot 2, so this test holds a single fixed trace for c2scene18_02.
TEST(Chap02Scenes, c2scene18_02) { vrtest::expectCases(c2scene18_02, kC2scene18_02, chap02test::kForm); }

// Slot 3 has one row per character chrRnd can pick. The candidate list is 21 and 23 through 31, so
// 22 is never offered, and the second string fixes which one answers. All rows share the five
// opening pages and the closing block: 11800=1, startScenario 1800, 262=1, 701=1800, mapShow 77.
// Only the page right after chrRnd differs; for example, chrRnd 24 yields page 24 1. Row 31 adds
// one hero page before the tavern master. The noBranch row shows that an answer outside the list
// yields the hero's page instead of a character's.
const vrtest::SceneCase kC2scene18_03[] = {
    {"21 remarks", "chrRnd 21", "", R"(
        playMidi 107 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page tavernMaster 1
        page hero 1
        set 11800=1
        startScenario 1800
        set 262=1
        set 701=1800
        mapShow 77 6 2 2 0 0 0 2
    )"},
    {"23 remarks", "chrRnd 23", "", R"(
        playMidi 107 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page tavernMaster 1
        page hero 1
        set 11800=1
        startScenario 1800
        set 262=1
        set 701=1800
        mapShow 77 6 2 2 0 0 0 2
    )"},
    {"24 remarks", "chrRnd 24", "", R"(
        playMidi 107 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page tavernMaster 1
        page hero 1
        set 11800=1
        startScenario 1800
        set 262=1
        set 701=1800
        mapShow 77 6 2 2 0 0 0 2
    )"},
    {"25 remarks", "chrRnd 25", "", R"(
        playMidi 107 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page tavernMaster 1
        page hero 1
        set 11800=1
        startScenario 1800
        set 262=1
        set 701=1800
        mapShow 77 6 2 2 0 0 0 2
    )"},
    {"26 remarks", "chrRnd 26", "", R"(
        playMidi 107 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page tavernMaster 1
        page hero 1
        set 11800=1
        startScenario 1800
        set 262=1
        set 701=1800
        mapShow 77 6 2 2 0 0 0 2
    )"},
    {"27 remarks", "chrRnd 27", "", R"(
        playMidi 107 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page tavernMaster 1
        page hero 1
        set 11800=1
        startScenario 1800
        set 262=1
        set 701=1800
        mapShow 77 6 2 2 0 0 0 2
    )"},
    {"28 remarks", "chrRnd 28", "", R"(
        playMidi 107 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page tavernMaster 1
        page hero 1
        set 11800=1
        startScenario 1800
        set 262=1
        set 701=1800
        mapShow 77 6 2 2 0 0 0 2
    )"},
    {"29 remarks", "chrRnd 29", "", R"(
        playMidi 107 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page tavernMaster 1
        page hero 1
        set 11800=1
        startScenario 1800
        set 262=1
        set 701=1800
        mapShow 77 6 2 2 0 0 0 2
    )"},
    {"30 remarks", "chrRnd 30", "", R"(
        playMidi 107 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page tavernMaster 1
        page hero 1
        set 11800=1
        startScenario 1800
        set 262=1
        set 701=1800
        mapShow 77 6 2 2 0 0 0 2
    )"},
    {"31 remarks and the hero answers", "chrRnd 31", "", R"(
        playMidi 107 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 11800=1
        startScenario 1800
        set 262=1
        set 701=1800
        mapShow 77 6 2 2 0 0 0 2
    )"},
    {"no listed answer: the hero's page", "chrRnd noBranch", "", R"(
        playMidi 107 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        set 11800=1
        startScenario 1800
        set 262=1
        set 701=1800
        mapShow 77 6 2 2 0 0 0 2
    )"},
};

// Eleven rows run here: ten listed answers plus noBranch. Every expected trace repeats the full
// chrRnd candidate list. A change to that list in the scene therefore means editing the chrRnd
// line in every row, and a new candidate also needs a row of its own.
TEST(Chap02Scenes, c2scene18_03) { vrtest::expectCases(c2scene18_03, kC2scene18_03, chap02test::kForm); }

// Slot 6 covers choose 3 [30 30 30] with answers 1, 2, 3 and 0, plus a repeat run. Answer 2 gives
// addLove 37 2 and answer 3 gives addLove 37 1, at different points in the dialogue. Answer 1
// gives two extra hero pages and no affection. Answer 0 jumps straight to the page of 37. Only the
// first row presets 262, 11106 and 11107, and only its trace holds set 262=0 and the zeroing of
// 11106 and 11107. With 11806=1 preset, the tavern pages after mapJump 275 73 and the write of
// 11806 are both absent.
const vrtest::SceneCase kC2scene18_06[] = {
    {"answer 1 on the first run: no affection, the request plays", "messSelectStart 1", "262=1 11106=1 11107=1", R"(
        set 262=0
        playMidi 5 0
        mapJump 275 23
        page hero 1
        page 37 1
        page hero 1
        mapJump 275 24
        drawEV 150 1 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        choose 3 [30 30 30]
        page hero 1
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        stopMidi -1
        page hero 1
        playMidi 2 -1
        page hero 1
        page 37 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page hero 1
        page 37 1
        set 701=1802
        set 11106=0
        set 11107=0
        set 11804=1
        set 11805=1
        mapJump 275 73
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 11806=1
        mapJump 38 278
    )"},
    {"answer 2: affection 2", "messSelectStart 2", "", R"(
        playMidi 5 0
        mapJump 275 23
        page hero 1
        page 37 1
        page hero 1
        mapJump 275 24
        drawEV 150 1 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        choose 3 [30 30 30]
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        addLove 37 2
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        stopMidi -1
        page hero 1
        playMidi 2 -1
        page hero 1
        page 37 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page hero 1
        page 37 1
        set 701=1802
        set 11804=1
        set 11805=1
        mapJump 275 73
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 11806=1
        mapJump 38 278
    )"},
    {"answer 3: affection 1", "messSelectStart 3", "", R"(
        playMidi 5 0
        mapJump 275 23
        page hero 1
        page 37 1
        page hero 1
        mapJump 275 24
        drawEV 150 1 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        choose 3 [30 30 30]
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        addLove 37 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        stopMidi -1
        page hero 1
        playMidi 2 -1
        page hero 1
        page 37 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page hero 1
        page 37 1
        set 701=1802
        set 11804=1
        set 11805=1
        mapJump 275 73
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 11806=1
        mapJump 38 278
    )"},
    {"no answer: no pages, no affection", "messSelectStart 0", "", R"(
        playMidi 5 0
        mapJump 275 23
        page hero 1
        page 37 1
        page hero 1
        mapJump 275 24
        drawEV 150 1 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        choose 3 [30 30 30]
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        stopMidi -1
        page hero 1
        playMidi 2 -1
        page hero 1
        page 37 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page hero 1
        page 37 1
        set 701=1802
        set 11804=1
        set 11805=1
        mapJump 275 73
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 11806=1
        mapJump 38 278
    )"},
    {"a second run: the request is skipped", "messSelectStart 2", "11806=1", R"(
        playMidi 5 0
        mapJump 275 23
        page hero 1
        page 37 1
        page hero 1
        mapJump 275 24
        drawEV 150 1 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        choose 3 [30 30 30]
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        addLove 37 2
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        stopMidi -1
        page hero 1
        playMidi 2 -1
        page hero 1
        page 37 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page hero 1
        page 37 1
        set 701=1802
        set 11804=1
        set 11805=1
        mapJump 275 73
        mapJump 38 278
    )"},
};

// Five rows: four answers to the choose plus the run with 11806 already set. All answers reach the
// same closing block ending at mapJump 38 278, so the rows differ only between choose and the
// following pages of 37.
TEST(Chap02Scenes, c2scene18_06) { vrtest::expectCases(c2scene18_06, kC2scene18_06, chap02test::kForm); }

// Slot 9 repeats the chrRnd pattern of slot 3, but its candidate list leaves out 28 as well as 22.
// Character 28 speaks before the draw and carries the rest of the scene. Each listed answer puts
// that character's page between chrRnd and the next page of 28. The last row joins two answer
// strings with " | ": chrRnd 28 and chrRnd noBranch both expect the hero's page, because 28 is not
// in the list. Every row ends with removeParty 8, 701=1806, 11808=1 and setDestination 12000.
const vrtest::SceneCase kC2scene18_09[] = {
    {"21 remarks", "chrRnd 21", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 174
        page 28 1
        mapJump 38 48
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        page 28 1
        mapJump 38 162
        page 28 1
        page tavernMaster 1
        page 28 1
        page 28 1
        page tavernMaster 1
        page hero 1
        page 28 1
        mapJump 38 163
        page 28 1
        removeParty 8
        mapJump 38 171
        page hero 1
        set 701=1806
        set 11808=1
        setDestination 12000
    )"},
    {"23 remarks", "chrRnd 23", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 174
        page 28 1
        mapJump 38 48
        chrRnd 21 23 24 25 26 27 29 30 31
        page 23 1
        page 28 1
        mapJump 38 162
        page 28 1
        page tavernMaster 1
        page 28 1
        page 28 1
        page tavernMaster 1
        page hero 1
        page 28 1
        mapJump 38 163
        page 28 1
        removeParty 8
        mapJump 38 171
        page hero 1
        set 701=1806
        set 11808=1
        setDestination 12000
    )"},
    {"24 remarks", "chrRnd 24", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 174
        page 28 1
        mapJump 38 48
        chrRnd 21 23 24 25 26 27 29 30 31
        page 24 1
        page 28 1
        mapJump 38 162
        page 28 1
        page tavernMaster 1
        page 28 1
        page 28 1
        page tavernMaster 1
        page hero 1
        page 28 1
        mapJump 38 163
        page 28 1
        removeParty 8
        mapJump 38 171
        page hero 1
        set 701=1806
        set 11808=1
        setDestination 12000
    )"},
    {"25 remarks", "chrRnd 25", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 174
        page 28 1
        mapJump 38 48
        chrRnd 21 23 24 25 26 27 29 30 31
        page 25 1
        page 28 1
        mapJump 38 162
        page 28 1
        page tavernMaster 1
        page 28 1
        page 28 1
        page tavernMaster 1
        page hero 1
        page 28 1
        mapJump 38 163
        page 28 1
        removeParty 8
        mapJump 38 171
        page hero 1
        set 701=1806
        set 11808=1
        setDestination 12000
    )"},
    {"26 remarks", "chrRnd 26", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 174
        page 28 1
        mapJump 38 48
        chrRnd 21 23 24 25 26 27 29 30 31
        page 26 1
        page 28 1
        mapJump 38 162
        page 28 1
        page tavernMaster 1
        page 28 1
        page 28 1
        page tavernMaster 1
        page hero 1
        page 28 1
        mapJump 38 163
        page 28 1
        removeParty 8
        mapJump 38 171
        page hero 1
        set 701=1806
        set 11808=1
        setDestination 12000
    )"},
    {"27 remarks", "chrRnd 27", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 174
        page 28 1
        mapJump 38 48
        chrRnd 21 23 24 25 26 27 29 30 31
        page 27 1
        page 28 1
        mapJump 38 162
        page 28 1
        page tavernMaster 1
        page 28 1
        page 28 1
        page tavernMaster 1
        page hero 1
        page 28 1
        mapJump 38 163
        page 28 1
        removeParty 8
        mapJump 38 171
        page hero 1
        set 701=1806
        set 11808=1
        setDestination 12000
    )"},
    {"29 remarks", "chrRnd 29", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 174
        page 28 1
        mapJump 38 48
        chrRnd 21 23 24 25 26 27 29 30 31
        page 29 1
        page 28 1
        mapJump 38 162
        page 28 1
        page tavernMaster 1
        page 28 1
        page 28 1
        page tavernMaster 1
        page hero 1
        page 28 1
        mapJump 38 163
        page 28 1
        removeParty 8
        mapJump 38 171
        page hero 1
        set 701=1806
        set 11808=1
        setDestination 12000
    )"},
    {"30 remarks", "chrRnd 30", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 174
        page 28 1
        mapJump 38 48
        chrRnd 21 23 24 25 26 27 29 30 31
        page 30 1
        page 28 1
        mapJump 38 162
        page 28 1
        page tavernMaster 1
        page 28 1
        page 28 1
        page tavernMaster 1
        page hero 1
        page 28 1
        mapJump 38 163
        page 28 1
        removeParty 8
        mapJump 38 171
        page hero 1
        set 701=1806
        set 11808=1
        setDestination 12000
    )"},
    {"31 remarks", "chrRnd 31", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 174
        page 28 1
        mapJump 38 48
        chrRnd 21 23 24 25 26 27 29 30 31
        page 31 1
        page 28 1
        mapJump 38 162
        page 28 1
        page tavernMaster 1
        page 28 1
        page 28 1
        page tavernMaster 1
        page hero 1
        page 28 1
        mapJump 38 163
        page 28 1
        removeParty 8
        mapJump 38 171
        page hero 1
        set 701=1806
        set 11808=1
        setDestination 12000
    )"},
    {"28 or no listed answer: the hero's page", "chrRnd 28 | chrRnd noBranch", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 174
        page 28 1
        mapJump 38 48
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        page 28 1
        mapJump 38 162
        page 28 1
        page tavernMaster 1
        page 28 1
        page 28 1
        page tavernMaster 1
        page hero 1
        page 28 1
        mapJump 38 163
        page 28 1
        removeParty 8
        mapJump 38 171
        page hero 1
        set 701=1806
        set 11808=1
        setDestination 12000
    )"},
};

// Ten rows: nine listed answers plus the combined 28/noBranch row. The joined answer string still
// counts as one array entry sharing one trace.
TEST(Chap02Scenes, c2scene18_09) { vrtest::expectCases(c2scene18_09, kC2scene18_09, chap02test::kForm); }

// Slot 11 first branches on isAlone over 21, 23 to 27 and 29, then on preset registers 100NN,
// where NN is a character number. When 100NN holds 1 and that character leaves, the trace shows
// removeParty NN−20 followed by set 100(NN+20)=1. For example, 10030=1 gives removeParty 10 then
// 10050=1, and 10022=1 gives removeParty 2 then 10042=1. With isAlone 1, only 30 and 31 are
// checked and no chrRnd is drawn. With isAlone 0, chrRnd is drawn twice from one list, first for a
// remark and then for a farewell, so the answer string names two picks.
const vrtest::SceneCase kC2scene18_11[] = {
    {"alone with 30 and 31: both leave, marked after their removal", "isAlone 1", "10030=1 10031=1", R"(
        playMidi 107 0
        page hero 1
        isAlone 21 23 24 25 26 27 29 (== 1)
        page hero 1
        page 30 1
        page 31 1
        page hero 1
        page 30 1
        page hero 1
        page 31 1
        page 30 1
        removeParty 10
        set 10050=1
        removeParty 11
        set 10051=1
        page hero 1
        set 262=1
        mapShow 75 8 14 1 0 0 0 2
    )"},
    {"alone with 30 only", "isAlone 1", "10030=1", R"(
        playMidi 107 0
        page hero 1
        isAlone 21 23 24 25 26 27 29 (== 1)
        page hero 1
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        removeParty 10
        set 10050=1
        page hero 1
        set 262=1
        mapShow 75 8 14 1 0 0 0 2
    )"},
    {"alone with 31 only", "isAlone 1", "10031=1", R"(
        playMidi 107 0
        page hero 1
        isAlone 21 23 24 25 26 27 29 (== 1)
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        removeParty 11
        set 10051=1
        page hero 1
        set 262=1
        mapShow 75 8 14 1 0 0 0 2
    )"},
    {"alone with neither: the first and last pages only", "isAlone 1", "", R"(
        playMidi 107 0
        page hero 1
        isAlone 21 23 24 25 26 27 29 (== 1)
        page hero 1
        set 262=1
        mapShow 75 8 14 1 0 0 0 2
    )"},
    {"everyone: 21 remarks, 21 says farewell; 28 is not touched", "isAlone 0; chrRnd 21 21",
     "10021=1 10022=1 10023=1 10024=1 10025=1 10026=1 10027=1 10028=1 10029=1 10030=1 10031=1", R"(
        playMidi 107 0
        page hero 1
        isAlone 21 23 24 25 26 27 29 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        page hero 1
        page hero 1
        page 26 1
        page hero 1
        page 31 1
        page hero 1
        page 30 1
        page 22 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        page hero 1
        removeParty 1
        set 10041=1
        removeParty 2
        set 10042=1
        removeParty 3
        set 10043=1
        removeParty 4
        set 10044=1
        removeParty 5
        set 10045=1
        removeParty 6
        set 10046=1
        removeParty 7
        set 10047=1
        removeParty 9
        set 10049=1
        removeParty 10
        set 10050=1
        removeParty 11
        set 10051=1
        page hero 1
        set 262=1
        mapShow 75 8 14 1 0 0 0 2
    )"},
    {"31 remarks, 29's farewell; 30 without 22", "isAlone 0; chrRnd 31 29", "10029=1 10030=1 10031=1", R"(
        playMidi 107 0
        page hero 1
        isAlone 21 23 24 25 26 27 29 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page hero 1
        page 31 1
        page hero 1
        page 30 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        removeParty 9
        set 10049=1
        removeParty 10
        set 10050=1
        removeParty 11
        set 10051=1
        page hero 1
        set 262=1
        mapShow 75 8 14 1 0 0 0 2
    )"},
    {"23 remarks, 23's farewell; a register of 2 is neither removed nor marked", "isAlone 0; chrRnd 23 23",
     "10023=1 10024=2", R"(
        playMidi 107 0
        page hero 1
        isAlone 21 23 24 25 26 27 29 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 23 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 23 1
        page hero 1
        removeParty 3
        set 10043=1
        page hero 1
        set 262=1
        mapShow 75 8 14 1 0 0 0 2
    )"},
    {"24 remarks, 24's farewell", "isAlone 0; chrRnd 24 24", "10024=1", R"(
        playMidi 107 0
        page hero 1
        isAlone 21 23 24 25 26 27 29 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 24 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 24 1
        page hero 1
        removeParty 4
        set 10044=1
        page hero 1
        set 262=1
        mapShow 75 8 14 1 0 0 0 2
    )"},
    {"25 remarks, 25's farewell", "isAlone 0; chrRnd 25 25", "10025=1", R"(
        playMidi 107 0
        page hero 1
        isAlone 21 23 24 25 26 27 29 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 25 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 25 1
        removeParty 5
        set 10045=1
        page hero 1
        set 262=1
        mapShow 75 8 14 1 0 0 0 2
    )"},
    {"26 remarks, 26's farewell", "isAlone 0; chrRnd 26 26", "10026=1", R"(
        playMidi 107 0
        page hero 1
        isAlone 21 23 24 25 26 27 29 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 26 1
        page hero 1
        page hero 1
        page 26 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 26 1
        removeParty 6
        set 10046=1
        page hero 1
        set 262=1
        mapShow 75 8 14 1 0 0 0 2
    )"},
    {"27 remarks, 27's farewell", "isAlone 0; chrRnd 27 27", "10027=1", R"(
        playMidi 107 0
        page hero 1
        isAlone 21 23 24 25 26 27 29 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 27 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 27 1
        removeParty 7
        set 10047=1
        page hero 1
        set 262=1
        mapShow 75 8 14 1 0 0 0 2
    )"},
    {"29 remarks, 30's farewell", "isAlone 0; chrRnd 29 30", "", R"(
        playMidi 107 0
        page hero 1
        isAlone 21 23 24 25 26 27 29 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 29 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 30 1
        page hero 1
        page hero 1
        set 262=1
        mapShow 75 8 14 1 0 0 0 2
    )"},
    {"30 remarks, 31's farewell", "isAlone 0; chrRnd 30 31", "", R"(
        playMidi 107 0
        page hero 1
        isAlone 21 23 24 25 26 27 29 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 30 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 31 1
        page hero 1
        set 262=1
        mapShow 75 8 14 1 0 0 0 2
    )"},
    {"no listed answer, nor 28: no remark, no farewell", "isAlone 0; chrRnd noBranch noBranch | isAlone 0; chrRnd 28 28",
     "", R"(
        playMidi 107 0
        page hero 1
        isAlone 21 23 24 25 26 27 29 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        set 262=1
        mapShow 75 8 14 1 0 0 0 2
    )"},
};

// Fourteen rows: four isAlone 1 variants and ten isAlone 0 variants. The boundaries they pin are
// these. 28 is never removed even with 10028=1. A register of 2 (10024=2) is neither removed nor
// marked. Page 22 follows page 30 only when 10022 is preset. Rows with no presets, such as 29
// remarking and 30 saying farewell, remove nobody.
TEST(Chap02Scenes, c2scene18_11) { vrtest::expectCases(c2scene18_11, kC2scene18_11, chap02test::kForm); }

// Slot 14 is one branch-free row. It jumps to map 263 point 1 and shows drawBU 8 4 across five
// hero pages and one soundEffect page. Then clearCG 1 removes the picture and 11812 is set to 1.
const vrtest::SceneCase kC2scene18_14[] = {
    {"the dancer", "", "", R"(
        playMidi 107 0
        mapJump 263 1
        page hero 1
        drawBU 8 4 1 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page soundEffect 1
        page hero 1
        clearCG 1
        set 11812=1
    )"},
};

// One row for slot 14; any added or reordered page in the scene changes this single trace.
TEST(Chap02Scenes, c2scene18_14) { vrtest::expectCases(c2scene18_14, kC2scene18_14, chap02test::kForm); }

// Slot 15 pairs getGold 100 with getGold 99 to pin the payment boundary. The bare getGold line is
// the read whose result the second string supplies. With exactly 100, subGold 100 follows the
// third heroAlias page after getGold. With 99, that line is absent and every other line matches.
// No row supplies more than 100, so these expectations do not cover larger amounts. Both rows end
// with mapJump 263 13 and 11813=1, so the flag is written whether or not payment happened.
const vrtest::SceneCase kC2scene18_15[] = {
    {"exactly 100 gold: paid", "getGold 100", "", R"(
        playMidi 107 0
        page bartender 1
        page hero 1
        mapJump 263 2
        page heroAlias 1
        mapJump 263 3
        page thiefDrunk 1
        page bartender 1
        mapJump 263 4
        page thief 1
        page hero 1
        page thief 1
        page hero 1
        mapJump 263 5
        page thief 1
        mapJump 263 6
        page dancer 1
        page hero 1
        mapJump 263 7
        page waitress 1
        page thiefDrunk 1
        mapJump 263 8
        page heroAlias 1
        page heroAlias 1
        mapJump 263 9
        page waitress 1
        page heroAlias 1
        mapJump 263 10
        page waitress 1
        getGold
        page heroAlias 1
        page waitress 1
        page heroAlias 1
        subGold 100
        mapJump 263 11
        page thief 1
        page dancer 1
        page thief 1
        page dancer 1
        page thief 1
        page dancer 1
        page thief 1
        page hero 1
        page dancer 1
        page thief 1
        page thief 1
        page dancer 1
        page thief 1
        page hero 1
        page thief 1
        page dancer 1
        page thief 1
        page thief 1
        page dancer 1
        page thief 1
        page soundEffect 1
        page thief 1
        page dancer 1
        page thief 1
        page dancer 1
        page thief 1
        page dancer 1
        page thief 1
        page hero 1
        page dancer 1
        page thief 1
        mapJump 263 12
        page dancerStage 1
        mapJump 263 13
        page heroAlias 1
        page hero 1
        set 11813=1
    )"},
    {"99 gold: the other pages, nothing paid", "getGold 99", "", R"(
        playMidi 107 0
        page bartender 1
        page hero 1
        mapJump 263 2
        page heroAlias 1
        mapJump 263 3
        page thiefDrunk 1
        page bartender 1
        mapJump 263 4
        page thief 1
        page hero 1
        page thief 1
        page hero 1
        mapJump 263 5
        page thief 1
        mapJump 263 6
        page dancer 1
        page hero 1
        mapJump 263 7
        page waitress 1
        page thiefDrunk 1
        mapJump 263 8
        page heroAlias 1
        page heroAlias 1
        mapJump 263 9
        page waitress 1
        page heroAlias 1
        mapJump 263 10
        page waitress 1
        getGold
        page heroAlias 1
        page waitress 1
        page heroAlias 1
        mapJump 263 11
        page thief 1
        page dancer 1
        page thief 1
        page dancer 1
        page thief 1
        page dancer 1
        page thief 1
        page hero 1
        page dancer 1
        page thief 1
        page thief 1
        page dancer 1
        page thief 1
        page hero 1
        page thief 1
        page dancer 1
        page thief 1
        page thief 1
        page dancer 1
        page thief 1
        page soundEffect 1
        page thief 1
        page dancer 1
        page thief 1
        page dancer 1
        page thief 1
        page dancer 1
        page thief 1
        page hero 1
        page dancer 1
        page thief 1
        mapJump 263 12
        page dancerStage 1
        mapJump 263 13
        page heroAlias 1
        page hero 1
        set 11813=1
    )"},
};

// Two rows for slot 15, the 100 and 99 gold pair. Moving the threshold in the scene would shift
// which row holds subGold 100.
TEST(Chap02Scenes, c2scene18_15) { vrtest::expectCases(c2scene18_15, kC2scene18_15, chap02test::kForm); }

} // namespace
