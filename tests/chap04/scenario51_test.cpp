// Scenario 51: the hint, the commission, the shop, the inn, the robbed shop, the hideout and battle 1038 won and lost, the thanks with its alone test read as any answer, the reward.
#include <gtest/gtest.h>

#include "chap04_cases.h"

namespace {

// The tavern's hint for scenario 51, keyed on 15190: at 0 the tavern master and hero trade four
// pages and 15190 is set to 1; at 1 or 2 only the tavern master's single later page plays, so any
// non-zero value counts as a visit.
const vrtest::SceneCase kC4scene51_01[] = {
    {"first visit", "", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 15190=1
    )"},
    {"later visit", "", "15190=1", R"(
        playMidi 108 0
        page tavernMaster 1
    )"},
    {"flag at 2: the later page", "", "15190=2", R"(
        playMidi 108 0
        page tavernMaster 1
    )"},
};

// playMidi 108 opens every row, the skipped ones included, so the music plays before the flag is
// read.
TEST(Chap04Scenario51Scenes, c4scene51_01) { vrtest::expectCases(c4scene51_01, kC4scene51_01, chap04test::kForm); }

// The commission: a fixed run of client and hero pages with no pick, ending in 15100 and 15102 at
// 1, scenario 5100 started, 701 at 5100 and destination 10200. Here the destination is set last,
// while the scenario 50 tavern sets it before startScenario. After playMidi 3 the scene stops when
// 15102 is 1 or 15100 is at 2.
const vrtest::SceneCase kC4scene51_02[] = {
    {"the commission", "", "", R"(
        playMidi 3 0
        page s51Client 1
        page hero 1
        page s51Client 1
        page s51Client 1
        page hero 1
        page s51Client 1
        page s51Client 1
        page hero 1
        page s51Client 1
        page s51Client 1
        page hero 1
        page s51Client 1
        page s51Client 1
        page hero 1
        page hero 1
        set 15100=1
        set 15102=1
        startScenario 5100
        set 701=5100
        setDestination 10200
    )"},
    {"flag 15102 set: the music only", "", "15102=1", R"(
        playMidi 3 0
    )"},
    {"flag 15100 at 2: the music only", "", "15100=2", R"(
        playMidi 3 0
    )"},
};

// The 5100 given to 701 here is the first of the values this scenario steps through: 5102, 5104,
// 5106, 5108, 5112, then 5199 when it ends.
TEST(Chap04Scenario51Scenes, c4scene51_02) { vrtest::expectCases(c4scene51_02, kC4scene51_02, chap04test::kForm); }

// The shop visit: clerk talk, 15103 set before the jump to map 433 point 1, 15104 before point 2,
// then a last exchange and an isAlone test. Alone, one hero page stands in for the pick; not
// alone, the pick over all ten companions gives each speaker its own turn, from three 29 pages
// followed by two of the hero's down to a single 21 page, and noBranch adds nothing. Every row
// ends with 701 at 5102 and 15105 at 1.
const vrtest::SceneCase kC4scene51_05[] = {
    {"alone", "isAlone 1", "", R"(
        playMidi 109 0
        page s51Clerk 1
        page hero 1
        page s51Clerk 1
        page s51Clerk 1
        page hero 1
        set 15103=1
        mapJump 433 1
        page s51Clerk 1
        page s51Clerk 1
        page s51Clerk 1
        page s51Clerk 1
        set 15104=1
        mapJump 433 2
        page s51Clerk 1
        page s51Clerk 1
        page hero 1
        page s51Clerk 1
        page s51Clerk 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        set 701=5102
        set 15105=1
    )"},
    {"29", "isAlone 0; chrRnd 29", "", R"(
        playMidi 109 0
        page s51Clerk 1
        page hero 1
        page s51Clerk 1
        page s51Clerk 1
        page hero 1
        set 15103=1
        mapJump 433 1
        page s51Clerk 1
        page s51Clerk 1
        page s51Clerk 1
        page s51Clerk 1
        set 15104=1
        mapJump 433 2
        page s51Clerk 1
        page s51Clerk 1
        page hero 1
        page s51Clerk 1
        page s51Clerk 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page 29 1
        page 29 1
        page hero 1
        page hero 1
        set 701=5102
        set 15105=1
    )"},
    {"24 answered by the hero", "isAlone 0; chrRnd 24", "", R"(
        playMidi 109 0
        page s51Clerk 1
        page hero 1
        page s51Clerk 1
        page s51Clerk 1
        page hero 1
        set 15103=1
        mapJump 433 1
        page s51Clerk 1
        page s51Clerk 1
        page s51Clerk 1
        page s51Clerk 1
        set 15104=1
        mapJump 433 2
        page s51Clerk 1
        page s51Clerk 1
        page hero 1
        page s51Clerk 1
        page s51Clerk 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        set 701=5102
        set 15105=1
    )"},
    {"21 alone speaks", "isAlone 0; chrRnd 21", "", R"(
        playMidi 109 0
        page s51Clerk 1
        page hero 1
        page s51Clerk 1
        page s51Clerk 1
        page hero 1
        set 15103=1
        mapJump 433 1
        page s51Clerk 1
        page s51Clerk 1
        page s51Clerk 1
        page s51Clerk 1
        set 15104=1
        mapJump 433 2
        page s51Clerk 1
        page s51Clerk 1
        page hero 1
        page s51Clerk 1
        page s51Clerk 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        set 701=5102
        set 15105=1
    )"},
    {"nobody answers", "isAlone 0; chrRnd noBranch", "", R"(
        playMidi 109 0
        page s51Clerk 1
        page hero 1
        page s51Clerk 1
        page s51Clerk 1
        page hero 1
        set 15103=1
        mapJump 433 1
        page s51Clerk 1
        page s51Clerk 1
        page s51Clerk 1
        page s51Clerk 1
        set 15104=1
        mapJump 433 2
        page s51Clerk 1
        page s51Clerk 1
        page hero 1
        page s51Clerk 1
        page s51Clerk 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        set 701=5102
        set 15105=1
    )"},
};

// No row presets a flag, so the shop always runs in full here; the isAlone answer is read before
// the pick, and the pick is not asked when alone.
TEST(Chap04Scenario51Scenes, c4scene51_05) { vrtest::expectCases(c4scene51_05, kC4scene51_05, chap04test::kForm); }

// The inn night: three picks, the first and last over the same list 23 24 25 26 30 but with
// different turns. In the first, 23 adds a 23 page and a hero page after the sound-effect page,
// while 27, outside the list, shows nothing, just as noBranch does. The second (21 27 28 29) gives
// 29 five pages and the hero four, or 28 three and the hero three. 15107 is set at the jump to
// point 3, the flag the morning table keys on; the third pick, where 26 lets the hero speak twice
// first, precedes 701 at 5104, 15108 and the jump to point 5.
const vrtest::SceneCase kC4scene51_07[] = {
    {"23, 29, 26", "chrRnd 23 29 26", "", R"(
        playMidi 116 0
        s431so001 1
        chrRnd 23 24 25 26 30
        page soundEffect 1
        page hero 1
        page 23 1
        page hero 1
        playMidi 109 0
        s431so001 2
        mapJump 431 6
        page hero 1
        chrRnd 21 27 28 29
        page 29 1
        page 29 1
        page 29 1
        page 29 1
        page 29 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        set 15107=1
        mapJump 431 3
        page hero 1
        page s51Innkeeper 1
        mapJump 431 4
        page hero 1
        page s51Innkeeper 1
        page hero 1
        page s51Innkeeper 1
        chrRnd 23 24 25 26 30
        page hero 1
        page hero 1
        page 26 1
        page 26 1
        set 701=5104
        set 15108=1
        mapJump 431 5
    )"},
    {"27 in the first pick plays its default", "chrRnd 27 28 30", "", R"(
        playMidi 116 0
        s431so001 1
        chrRnd 23 24 25 26 30
        page soundEffect 1
        page hero 1
        playMidi 109 0
        s431so001 2
        mapJump 431 6
        page hero 1
        chrRnd 21 27 28 29
        page 28 1
        page 28 1
        page 28 1
        page hero 1
        page hero 1
        page hero 1
        set 15107=1
        mapJump 431 3
        page hero 1
        page s51Innkeeper 1
        mapJump 431 4
        page hero 1
        page s51Innkeeper 1
        page hero 1
        page s51Innkeeper 1
        chrRnd 23 24 25 26 30
        page 30 1
        page hero 1
        set 701=5104
        set 15108=1
        mapJump 431 5
    )"},
    {"nobody answers", "chrRnd noBranch noBranch noBranch", "", R"(
        playMidi 116 0
        s431so001 1
        chrRnd 23 24 25 26 30
        page soundEffect 1
        page hero 1
        playMidi 109 0
        s431so001 2
        mapJump 431 6
        page hero 1
        chrRnd 21 27 28 29
        page hero 1
        set 15107=1
        mapJump 431 3
        page hero 1
        page s51Innkeeper 1
        mapJump 431 4
        page hero 1
        page s51Innkeeper 1
        page hero 1
        page s51Innkeeper 1
        chrRnd 23 24 25 26 30
        page hero 1
        set 701=5104
        set 15108=1
        mapJump 431 5
    )"},
};

// s431so001 is called with 1 before the first pick and with 2 after it, around playMidi 109, in
// every row.
TEST(Chap04Scenario51Scenes, c4scene51_07) { vrtest::expectCases(c4scene51_07, kC4scene51_07, chap04test::kForm); }

// The jeweller's shop in the morning. Without 15107 at 1 only playMidi 102 runs; with 15110 at 1
// too, one reminder page plays unless 15115 is also 1; 15110 at 2 stays silent. The full path
// needs 15107 at 1 and 15110 unset. After the long talk a party mark (10021 at 1 or 10025 at 2
// here) brings a pick over all ten before isAlone; with no mark a hero page takes its place, and
// the first chrRnd answer, 30, goes to the pick after isAlone. Alone gives two hero pages and no
// pick; not alone, a hero page then a pick.
const vrtest::SceneCase kC4scene51_08[] = {
    {"not yet morning: the music only", "", "", R"(
        playMidi 102 0
    )"},
    {"morning flag at 2: the music only", "", "15107=2", R"(
        playMidi 102 0
    )"},
    {"shop seen, goods not back: the reminder", "", "15107=1 15110=1", R"(
        playMidi 102 0
        page s51Jeweller 1
    )"},
    {"shop seen, goods back: the music only", "", "15107=1 15110=1 15115=1", R"(
        playMidi 102 0
    )"},
    {"shop flag at 2: the music only", "", "15107=1 15110=2", R"(
        playMidi 102 0
    )"},
    {"nobody in the party, not alone: the hero's page, then the pick", "isAlone 0; chrRnd 30 noBranch noBranch", "15107=1", R"(
        playMidi 102 0
        playMidi 5 0
        page hero 1
        page s51Jeweller 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page s51Jeweller 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page 30 1
        page hero 1
        page hero 1
        set 701=5106
        set 15110=1
        playMidi 3 0
        chrRnd 21 25 27 28 31
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page hero 1
        chrRnd 23 26 30 31
        page hero 1
        page s51Jeweller 1
        page hero 1
        setDestination 24200
    )"},
    {"party marks of 2 count; alone", "isAlone 1; chrRnd 29 21 noBranch", "15107=1 10025=2", R"(
        playMidi 102 0
        playMidi 5 0
        page hero 1
        page s51Jeweller 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page s51Jeweller 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        set 701=5106
        set 15110=1
        playMidi 3 0
        chrRnd 21 25 27 28 31
        page 21 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page hero 1
        chrRnd 23 26 30 31
        page hero 1
        page s51Jeweller 1
        page hero 1
        setDestination 24200
    )"},
    {"the party: 25, then slot 9 with 31 and 31", "isAlone 0; chrRnd 21 25 31 31", "15107=1 10021=1", R"(
        playMidi 102 0
        playMidi 5 0
        page hero 1
        page s51Jeweller 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page s51Jeweller 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page 25 1
        page hero 1
        set 701=5106
        set 15110=1
        playMidi 3 0
        chrRnd 21 25 27 28 31
        page 31 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page hero 1
        chrRnd 23 26 30 31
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
        page hero 1
        page s51Jeweller 1
        page hero 1
        setDestination 24200
    )"},
};

// 15110 is set to 1 alongside 701 at 5106, the value that turns a later visit into the reminder
// row; the trace from playMidi 3 on is the c4scene51_09 run.
TEST(Chap04Scenario51Scenes, c4scene51_08) { vrtest::expectCases(c4scene51_08, kC4scene51_08, chap04test::kForm); }

// The jeweller's follow-up, the tail the shop table above also ends with. The first pick (21 25 27
// 28 31) adds a single speaker page before the jeweller; the second (23 26 30 31) gives 31 five
// exchanges with the hero and 30 three, each before the common hero, jeweller, hero close.
// noBranch in both leaves only the jeweller and hero pages, and every row ends at destination
// 24200.
const vrtest::SceneCase kC4scene51_09[] = {
    {"21 and 31", "chrRnd 21 31", "", R"(
        playMidi 3 0
        chrRnd 21 25 27 28 31
        page 21 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page hero 1
        chrRnd 23 26 30 31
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
        page hero 1
        page s51Jeweller 1
        page hero 1
        setDestination 24200
    )"},
    {"nobody answers", "chrRnd noBranch noBranch", "", R"(
        playMidi 3 0
        chrRnd 21 25 27 28 31
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page hero 1
        chrRnd 23 26 30 31
        page hero 1
        page s51Jeweller 1
        page hero 1
        setDestination 24200
    )"},
    {"30", "chrRnd 25 30", "", R"(
        playMidi 3 0
        chrRnd 21 25 27 28 31
        page 25 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page hero 1
        chrRnd 23 26 30 31
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        page hero 1
        page s51Jeweller 1
        page hero 1
        setDestination 24200
    )"},
};

// No flag is read or set in these rows, so only the picks' answers change the trace.
TEST(Chap04Scenario51Scenes, c4scene51_09) { vrtest::expectCases(c4scene51_09, kC4scene51_09, chap04test::kForm); }

// One pick from 21 24 25 27 28 after the hero's page: 24 takes two pages before the hero answers,
// 27 one, and noBranch leaves a single hero page. 15111 is set to 1 in every row.
const vrtest::SceneCase kC4scene51_11[] = {
    {"24", "chrRnd 24", "", R"(
        playMidi 115 0
        page hero 1
        chrRnd 21 24 25 27 28
        page 24 1
        page 24 1
        page hero 1
        set 15111=1
    )"},
    {"27", "chrRnd 27", "", R"(
        playMidi 115 0
        page hero 1
        chrRnd 21 24 25 27 28
        page 27 1
        page hero 1
        set 15111=1
    )"},
    {"nobody answers", "chrRnd noBranch", "", R"(
        playMidi 115 0
        page hero 1
        chrRnd 21 24 25 27 28
        page hero 1
        set 15111=1
    )"},
};

// The set of 15111 comes after each turn, so it is the last step whatever the answer.
TEST(Chap04Scenario51Scenes, c4scene51_11) { vrtest::expectCases(c4scene51_11, kC4scene51_11, chap04test::kForm); }

// A road scene keyed on 13607 and 13611: with either at 1 the companion talk is dropped, leaving
// hero pages, the jump to map 74 point 12 and 15112 at 1, while 13611 at 2 takes the full path.
// There a first pick (23 25 26 30) is followed by a second (21 27 29 30) only when the first finds
// someone; noBranch in the first skips the second pick and the hero's closing pages and goes
// straight to the jump. 30 can answer both picks, speaking twice in each.
const vrtest::SceneCase kC4scene51_12[] = {
    {"flag 13607 set: no companion talk", "", "13607=1", R"(
        playMidi 115 0
        page hero 1
        page hero 1
        mapJump 74 12
        page hero 1
        set 15112=1
    )"},
    {"flag 13611 set", "", "13611=1", R"(
        playMidi 115 0
        page hero 1
        page hero 1
        mapJump 74 12
        page hero 1
        set 15112=1
    )"},
    {"flag 13611 at 2: both picks with 30 along", "chrRnd 23 27", "13611=2 10030=1", R"(
        playMidi 115 0
        page hero 1
        chrRnd 23 25 26 30
        page 23 1
        page hero 1
        chrRnd 21 27 29 30
        page 27 1
        page 27 1
        page 27 1
        page 27 1
        page hero 1
        page hero 1
        page hero 1
        mapJump 74 12
        page hero 1
        set 15112=1
    )"},
    {"30 in both picks", "chrRnd 30 30", "10026=1", R"(
        playMidi 115 0
        page hero 1
        chrRnd 23 25 26 30
        page 30 1
        page 30 1
        page hero 1
        chrRnd 21 27 29 30
        page 30 1
        page 30 1
        page hero 1
        page hero 1
        mapJump 74 12
        page hero 1
        set 15112=1
    )"},
    {"nobody of the first list in the party: one pick", "chrRnd noBranch", "10030=2", R"(
        playMidi 115 0
        page hero 1
        chrRnd 23 25 26 30
        mapJump 74 12
        page hero 1
        set 15112=1
    )"},
    {"21 and 29 in the second", "chrRnd 26 21", "10023=1", R"(
        playMidi 115 0
        page hero 1
        chrRnd 23 25 26 30
        page 26 1
        page hero 1
        chrRnd 21 27 29 30
        page 21 1
        page 21 1
        page 21 1
        page hero 1
        page hero 1
        mapJump 74 12
        page hero 1
        set 15112=1
    )"},
};

// 15112 is set after the jump in all six rows, including those where the talk is dropped.
TEST(Chap04Scenario51Scenes, c4scene51_12) { vrtest::expectCases(c4scene51_12, kC4scene51_12, chap04test::kForm); }

// The hideout: talk with the thief boss, a pick from 23 26 29 30 31 whose turns interleave the
// boss (26 runs longest, seven pages), then closeEventView and battle 1038. A loss, shown by 650
// at 2, ends the trace at the battle. A win reopens the view, sets 701 to 5108 and 15113, runs a
// pick from 21 24 25 27, sets 15114, and then plays the c4scene51_14 run with 15114 at 1: the
// search, a pick from 21 23 25 26 28, 15115 at 1, map 511 point 6 and destination 10200.
const vrtest::SceneCase kC4scene51_13[] = {
    {"won: 31, then 27, then slot 14 with 23", "chrRnd 31 27 23; battle 0", "", R"(
        playMidi 10 0
        mapJump 511 1
        page hero 1
        page s51ThiefBoss 1
        page s51ThiefBoss 1
        page hero 1
        chrRnd 23 26 29 30 31
        page 31 1
        page s51ThiefBoss 1
        page hero 1
        page 31 1
        page s51ThiefBoss 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        closeEventView
        battle 1038
        s511so001 2
        viewBattleAfter
        openEventView
        set 701=5108
        set 15113=1
        page hero 1
        chrRnd 21 24 25 27
        page 27 1
        page hero 1
        page hero 1
        set 15114=1
        playMidi 115 0
        mapJump 511 5
        page hero 1
        page hero 1
        mapJump 511 3
        chrRnd 21 23 25 26 28
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page 23 1
        set 15115=1
        mapJump 511 6
        setDestination 10200
    )"},
    {"lost", "chrRnd 26; battle 0 {650=2}", "", R"(
        playMidi 10 0
        mapJump 511 1
        page hero 1
        page s51ThiefBoss 1
        page s51ThiefBoss 1
        page hero 1
        chrRnd 23 26 29 30 31
        page 26 1
        page hero 1
        page s51ThiefBoss 1
        page 26 1
        page hero 1
        page s51ThiefBoss 1
        page 26 1
        page hero 1
        page s51ThiefBoss 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        closeEventView
        battle 1038
    )"},
    {"won with nobody answering", "chrRnd noBranch noBranch noBranch; battle 0", "", R"(
        playMidi 10 0
        mapJump 511 1
        page hero 1
        page s51ThiefBoss 1
        page s51ThiefBoss 1
        page hero 1
        chrRnd 23 26 29 30 31
        page s51ThiefBoss 1
        page hero 1
        page s51ThiefBoss 1
        page hero 1
        page s51ThiefBoss 1
        page hero 1
        page s51ThiefBoss 1
        page hero 1
        closeEventView
        battle 1038
        s511so001 2
        viewBattleAfter
        openEventView
        set 701=5108
        set 15113=1
        page hero 1
        chrRnd 21 24 25 27
        page hero 1
        set 15114=1
        playMidi 115 0
        mapJump 511 5
        page hero 1
        page hero 1
        mapJump 511 3
        chrRnd 21 23 25 26 28
        page hero 1
        page hero 1
        set 15115=1
        mapJump 511 6
        setDestination 10200
    )"},
    {"won: 23 then 21, 29 too", "chrRnd 29 21 28; battle 0", "", R"(
        playMidi 10 0
        mapJump 511 1
        page hero 1
        page s51ThiefBoss 1
        page s51ThiefBoss 1
        page hero 1
        chrRnd 23 26 29 30 31
        page 29 1
        page hero 1
        page s51ThiefBoss 1
        page 29 1
        page hero 1
        page s51ThiefBoss 1
        page 29 1
        page hero 1
        page s51ThiefBoss 1
        page 29 1
        page s51ThiefBoss 1
        page 29 1
        closeEventView
        battle 1038
        s511so001 2
        viewBattleAfter
        openEventView
        set 701=5108
        set 15113=1
        page hero 1
        chrRnd 21 24 25 27
        page 21 1
        page hero 1
        set 15114=1
        playMidi 115 0
        mapJump 511 5
        page hero 1
        page hero 1
        mapJump 511 3
        chrRnd 21 23 25 26 28
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page 28 1
        set 15115=1
        mapJump 511 6
        setDestination 10200
    )"},
};

// The first pick's answer shapes the pre-battle talk even in the lost row, since the battle result
// is read only after that talk.
TEST(Chap04Scenario51Scenes, c4scene51_13) { vrtest::expectCases(c4scene51_13, kC4scene51_13, chap04test::kForm); }

// The search on its own. playMidi 115 and the jump to map 511 point 5 run whatever 15114 holds;
// the search itself, with its pick and 15115, needs 15114 at 1, as 0 and 2 both stop after the
// jump. With 21 the turn is three exchanges with the hero, then two more 21 pages; noBranch leaves
// two hero pages.
const vrtest::SceneCase kC4scene51_14[] = {
    {"not searched: music and jump only", "", "", R"(
        playMidi 115 0
        mapJump 511 5
    )"},
    {"flag 15114 at 2: music and jump only", "", "15114=2", R"(
        playMidi 115 0
        mapJump 511 5
    )"},
    {"21", "chrRnd 21", "15114=1", R"(
        playMidi 115 0
        mapJump 511 5
        page hero 1
        page hero 1
        mapJump 511 3
        chrRnd 21 23 25 26 28
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        set 15115=1
        mapJump 511 6
        setDestination 10200
    )"},
    {"nobody answers", "chrRnd noBranch", "15114=1", R"(
        playMidi 115 0
        mapJump 511 5
        page hero 1
        page hero 1
        mapJump 511 3
        chrRnd 21 23 25 26 28
        page hero 1
        page hero 1
        set 15115=1
        mapJump 511 6
        setDestination 10200
    )"},
};

// The 15115 set here is what the morning shop table treats as goods back, going silent with it,
// and what the thanks table below needs at 1 to run.
TEST(Chap04Scenario51Scenes, c4scene51_14) { vrtest::expectCases(c4scene51_14, kC4scene51_14, chap04test::kForm); }

// The jeweller's thanks and reward. It runs past playMidi 3 only with 15115 at 1 and neither 15101
// nor 15116 set; 15115 at 2 stays silent too. Up to three isAlone tests follow. The first (== 1)
// decides whether a pick over all ten runs; the second, shown as (!= 0), picks the jeweller's
// wording, any non-zero answer giving the alone page and 0 the group page. A third test appears
// only with 11204 or 11206 at 1. The reward, 15116 at 1, item 104, 701 at 5112 and destination
// 2400, closes every full row.
const vrtest::SceneCase kC4scene51_17[] = {
    {"goods not back: the music only", "", "", R"(
        playMidi 3 0
    )"},
    {"goods flag at 2: the music only", "", "15115=2", R"(
        playMidi 3 0
    )"},
    {"scenario over: the music only", "", "15115=1 15101=1", R"(
        playMidi 3 0
    )"},
    {"already handed over: the music only", "", "15115=1 15116=1", R"(
        playMidi 3 0
    )"},
    {"alone, no chapter-1 flag; any non-zero answer words the jeweller for one", "isAlone 1 1", "15115=1", R"(
        playMidi 3 0
        page s51Jeweller 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page s51Jeweller 1
        page s51Jeweller 1
        page s51Jeweller 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (!= 0)
        page s51Jeweller 1 (alone) "お一人で、よくぞ。"
        page hero 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page hero 1
        page parameter 1
        set 15116=1
        addItem 104 1
        set 701=5112
        setDestination 2400
    )"},
    {"with companions; answer 0 words the group; flag 11204", "isAlone 0 0 0; chrRnd 23 24", "15115=1 11204=1", R"(
        playMidi 3 0
        page s51Jeweller 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page s51Jeweller 1
        page s51Jeweller 1
        page s51Jeweller 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (!= 0)
        page s51Jeweller 1 (group) "皆さんのおかげです。"
        page hero 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page parameter 1
        set 15116=1
        addItem 104 1
        set 701=5112
        setDestination 2400
    )"},
    {"flag 11204 alone", "isAlone 0 1 1; chrRnd 21", "15115=1 11204=1 11206=1", R"(
        playMidi 3 0
        page s51Jeweller 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page s51Jeweller 1
        page s51Jeweller 1
        page s51Jeweller 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (!= 0)
        page s51Jeweller 1 (alone) "お一人で、よくぞ。"
        page hero 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page parameter 1
        set 15116=1
        addItem 104 1
        set 701=5112
        setDestination 2400
    )"},
    {"flag 11206, not alone: both picks", "isAlone 0 0 0; chrRnd 21 28 29", "15115=1 11206=1", R"(
        playMidi 3 0
        page s51Jeweller 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page s51Jeweller 1
        page s51Jeweller 1
        page s51Jeweller 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (!= 0)
        page s51Jeweller 1 (group) "皆さんのおかげです。"
        page hero 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (!= 0)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page 28 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        page parameter 1
        set 15116=1
        addItem 104 1
        set 701=5112
        setDestination 2400
    )"},
    {"flag 11206, alone: nothing", "isAlone 0 0 1; chrRnd 21", "15115=1 11206=1", R"(
        playMidi 3 0
        page s51Jeweller 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page s51Jeweller 1
        page s51Jeweller 1
        page s51Jeweller 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (!= 0)
        page s51Jeweller 1 (group) "皆さんのおかげです。"
        page hero 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (!= 0)
        page parameter 1
        set 15116=1
        addItem 104 1
        set 701=5112
        setDestination 2400
    )"},
    {"flag 11206 with other answers", "isAlone 0 0 0; chrRnd noBranch 24 23", "15115=1 11206=1 11204=2", R"(
        playMidi 3 0
        page s51Jeweller 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page s51Jeweller 1
        page s51Jeweller 1
        page s51Jeweller 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (!= 0)
        page s51Jeweller 1 (group) "皆さんのおかげです。"
        page hero 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page hero 1
        page s51Jeweller 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (!= 0)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page parameter 1
        set 15116=1
        addItem 104 1
        set 701=5112
        setDestination 2400
    )"},
};

// With 11204 at 1 the third test is read as == 1: answer 0 gives one pick, 1 nothing, and this
// holds with 11206 set too. With 11204 at 2 and 11206 at 1 the 11206 form applies, read as != 0:
// answer 0 gives two picks in a row, 1 none. Without either flag the reward follows the wording
// directly, as in the first full row.
TEST(Chap04Scenario51Scenes, c4scene51_17) { vrtest::expectCases(c4scene51_17, kC4scene51_17, chap04test::kForm); }

// The client's reward: 500 gold after a parameter page, then a pick from 23 26 30 31 (30 speaks
// twice around the client, 23 once, noBranch not at all) and a closing exchange. 15101 and 15117
// are set, the destination cleared, scenario 5100 ended and 701 set to 5199. 15101 at 1 is the
// flag that silences the thanks table.
const vrtest::SceneCase kC4scene51_19[] = {
    {"30", "chrRnd 30", "", R"(
        playMidi 3 0
        page s51Client 1
        page hero 1
        page s51Client 1
        page parameter 1
        addGold 500
        page s51Client 1
        chrRnd 23 26 30 31
        page 30 1
        page s51Client 1
        page 30 1
        page hero 1
        page hero 1
        page s51Client 1
        page s51Client 1
        set 15101=1
        set 15117=1
        clearDestination
        endScenario 5100
        set 701=5199
    )"},
    {"23", "chrRnd 23", "", R"(
        playMidi 3 0
        page s51Client 1
        page hero 1
        page s51Client 1
        page parameter 1
        addGold 500
        page s51Client 1
        chrRnd 23 26 30 31
        page 23 1
        page s51Client 1
        page hero 1
        page hero 1
        page s51Client 1
        page s51Client 1
        set 15101=1
        set 15117=1
        clearDestination
        endScenario 5100
        set 701=5199
    )"},
    {"nobody answers", "chrRnd noBranch", "", R"(
        playMidi 3 0
        page s51Client 1
        page hero 1
        page s51Client 1
        page parameter 1
        addGold 500
        page s51Client 1
        chrRnd 23 26 30 31
        page hero 1
        page hero 1
        page s51Client 1
        page s51Client 1
        set 15101=1
        set 15117=1
        clearDestination
        endScenario 5100
        set 701=5199
    )"},
};

// Unlike the report in scenario 50, this ending has no recoveryAll and no map jump after 701 is
// set.
TEST(Chap04Scenario51Scenes, c4scene51_19) { vrtest::expectCases(c4scene51_19, kC4scene51_19, chap04test::kForm); }

} // namespace
