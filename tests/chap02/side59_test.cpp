// Side scenario 59: the bite and who names the snake, the doctor's
// recipe, the shop's six menus and their comparison, the doctor's answer
// to a wrong medicine by the repeat count, the right medicine and the cure;
// the recipe's amounts from a seeded generator, its texts, and amounts the
// tables have no text for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chap02_cases.h"
#include "platform/text.h"
#include "platform/vclock.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"

namespace {

// The doctor's dictation and character 25's recital tell the recipe in
// pieces on one page: up to fifteen.
const vrtest::CaseForm kRecipeForm{15, chap02test::kForm.noBranchIds};

// Each case names the row of the middle reply, which depends on who is in the party; membership is
// preset as 100xx=1 for id xx. The two picks over 23, 25 and 27 to 31 choose only the first and
// the last remark. The cases fix part of the rows' order: 31 wins over 25 with 23, 27 wins over 25
// with 23, and 28 wins over 23. anyOrder n lists n pages whose counts per speaker are checked but
// not their order. The scene ends by setting 10430, starting scenario 5900 and removing party
// member 6.
const vrtest::SceneCase kC2scene59_02[] = {
    {"23 in the party and picked twice: row 6", "chrRnd 23 23", "10023=1", R"(
        playMidi 114 0
        anyOrder 3: 26 2, hero 1
        playMidi 9 0
        mapJump 36 32
        chrRnd 23 25 27 28 29 30 31
        page 23 1
        drawBU 6 3 1 1
        anyOrder 3: 26 2, hero 1
        clearCG 1
        anyOrder 4: 23 2, hero 2
        drawBU 6 3 1 1
        anyOrder 4: 26 2, hero 2
        drawEV 540 1 1
        anyOrder 2: 26 1, hero 1
        chrRnd 23 25 27 28 29 30 31
        page 23 1
        page hero 1
        page hero 1
        clearCG 1
        page hero 1
        set 10430=1
        startScenario 5900
        set 701=6900
        removeParty 6
        mapJump 36 33
    )"},
    {"25 without 23, picked twice: row 1", "chrRnd 25 25", "10025=1", R"(
        playMidi 114 0
        anyOrder 3: 26 2, hero 1
        playMidi 9 0
        mapJump 36 32
        chrRnd 23 25 27 28 29 30 31
        page 25 1
        drawBU 6 3 1 1
        anyOrder 3: 26 2, hero 1
        clearCG 1
        anyOrder 4: 25 2, hero 2
        drawBU 6 3 1 1
        anyOrder 4: 26 2, hero 2
        drawEV 540 1 1
        anyOrder 2: 26 1, hero 1
        chrRnd 23 25 27 28 29 30 31
        page 25 1
        page hero 1
        page hero 1
        clearCG 1
        page hero 1
        set 10430=1
        startScenario 5900
        set 701=6900
        removeParty 6
        mapJump 36 33
    )"},
    {"31 in the party and picked twice: row 2", "chrRnd 31 31", "10031=1", R"(
        playMidi 114 0
        anyOrder 3: 26 2, hero 1
        playMidi 9 0
        mapJump 36 32
        chrRnd 23 25 27 28 29 30 31
        page 31 1
        drawBU 6 3 1 1
        anyOrder 3: 26 2, hero 1
        clearCG 1
        anyOrder 6: 31 3, hero 3
        drawBU 6 3 1 1
        anyOrder 4: 26 2, hero 2
        drawEV 540 1 1
        anyOrder 2: 26 1, hero 1
        chrRnd 23 25 27 28 29 30 31
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        clearCG 1
        page hero 1
        set 10430=1
        startScenario 5900
        set 701=6900
        removeParty 6
        mapJump 36 33
    )"},
    {"27 in the party and picked twice: row 3", "chrRnd 27 27", "10027=1", R"(
        playMidi 114 0
        anyOrder 3: 26 2, hero 1
        playMidi 9 0
        mapJump 36 32
        chrRnd 23 25 27 28 29 30 31
        page 27 1
        drawBU 6 3 1 1
        anyOrder 3: 26 2, hero 1
        clearCG 1
        anyOrder 5: 27 3, hero 2
        drawBU 6 3 1 1
        anyOrder 4: 26 2, hero 2
        drawEV 540 1 1
        anyOrder 2: 26 1, hero 1
        chrRnd 23 25 27 28 29 30 31
        page 27 1
        page hero 1
        page hero 1
        clearCG 1
        page hero 1
        set 10430=1
        startScenario 5900
        set 701=6900
        removeParty 6
        mapJump 36 33
    )"},
    {"25 and 23 in the party: row 4", "chrRnd 25 23", "10025=1 10023=1", R"(
        playMidi 114 0
        anyOrder 3: 26 2, hero 1
        playMidi 9 0
        mapJump 36 32
        chrRnd 23 25 27 28 29 30 31
        page 25 1
        drawBU 6 3 1 1
        anyOrder 3: 26 2, hero 1
        clearCG 1
        anyOrder 6: 25 3, 23 2, hero 1
        drawBU 6 3 1 1
        anyOrder 4: 26 2, hero 2
        drawEV 540 1 1
        anyOrder 2: 26 1, hero 1
        chrRnd 23 25 27 28 29 30 31
        page 23 1
        page hero 1
        page hero 1
        clearCG 1
        page hero 1
        set 10430=1
        startScenario 5900
        set 701=6900
        removeParty 6
        mapJump 36 33
    )"},
    {"28 in the party and picked twice: row 5", "chrRnd 28 28", "10028=1", R"(
        playMidi 114 0
        anyOrder 3: 26 2, hero 1
        playMidi 9 0
        mapJump 36 32
        chrRnd 23 25 27 28 29 30 31
        page 28 1
        drawBU 6 3 1 1
        anyOrder 3: 26 2, hero 1
        clearCG 1
        anyOrder 4: 28 2, hero 2
        drawBU 6 3 1 1
        anyOrder 4: 26 2, hero 2
        drawEV 540 1 1
        anyOrder 2: 26 1, hero 1
        chrRnd 23 25 27 28 29 30 31
        page hero 1
        page 28 1
        page hero 1
        clearCG 1
        page hero 1
        set 10430=1
        startScenario 5900
        set 701=6900
        removeParty 6
        mapJump 36 33
    )"},
    {"29 in the party and picked twice: row 7", "chrRnd 29 29", "10029=1", R"(
        playMidi 114 0
        anyOrder 3: 26 2, hero 1
        playMidi 9 0
        mapJump 36 32
        chrRnd 23 25 27 28 29 30 31
        page 29 1
        drawBU 6 3 1 1
        anyOrder 3: 26 2, hero 1
        clearCG 1
        page 29 1
        drawBU 6 3 1 1
        anyOrder 4: 26 2, hero 2
        drawEV 540 1 1
        anyOrder 2: 26 1, hero 1
        chrRnd 23 25 27 28 29 30 31
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        clearCG 1
        page hero 1
        set 10430=1
        startScenario 5900
        set 701=6900
        removeParty 6
        mapJump 36 33
    )"},
    {"30 in the party and picked twice: row 8", "chrRnd 30 30", "10030=1", R"(
        playMidi 114 0
        anyOrder 3: 26 2, hero 1
        playMidi 9 0
        mapJump 36 32
        chrRnd 23 25 27 28 29 30 31
        page 30 1
        drawBU 6 3 1 1
        anyOrder 3: 26 2, hero 1
        clearCG 1
        page 30 1
        drawBU 6 3 1 1
        anyOrder 4: 26 2, hero 2
        drawEV 540 1 1
        anyOrder 2: 26 1, hero 1
        chrRnd 23 25 27 28 29 30 31
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        clearCG 1
        page hero 1
        set 10430=1
        startScenario 5900
        set 701=6900
        removeParty 6
        mapJump 36 33
    )"},
    {"nobody of them in the party, nobody listed picked: row 9, the hero's pages", "chrRnd noBranch noBranch", "", R"(
        playMidi 114 0
        anyOrder 3: 26 2, hero 1
        playMidi 9 0
        mapJump 36 32
        chrRnd 23 25 27 28 29 30 31
        page hero 1
        drawBU 6 3 1 1
        anyOrder 3: 26 2, hero 1
        clearCG 1
        page hero 1
        drawBU 6 3 1 1
        anyOrder 4: 26 2, hero 2
        drawEV 540 1 1
        anyOrder 2: 26 1, hero 1
        chrRnd 23 25 27 28 29 30 31
        page hero 1
        page hero 3
        clearCG 1
        page hero 1
        set 10430=1
        startScenario 5900
        set 701=6900
        removeParty 6
        mapJump 36 33
    )"},
    {"25, 23 and 31 in the party: row 2 comes first", "chrRnd 25 27", "10025=1 10023=1 10031=1", R"(
        playMidi 114 0
        anyOrder 3: 26 2, hero 1
        playMidi 9 0
        mapJump 36 32
        chrRnd 23 25 27 28 29 30 31
        page 25 1
        drawBU 6 3 1 1
        anyOrder 3: 26 2, hero 1
        clearCG 1
        anyOrder 6: 31 3, hero 3
        drawBU 6 3 1 1
        anyOrder 4: 26 2, hero 2
        drawEV 540 1 1
        anyOrder 2: 26 1, hero 1
        chrRnd 23 25 27 28 29 30 31
        page 27 1
        page hero 1
        page hero 1
        clearCG 1
        page hero 1
        set 10430=1
        startScenario 5900
        set 701=6900
        removeParty 6
        mapJump 36 33
    )"},
    {"25, 23 and 27 in the party: row 3 before row 4", "chrRnd 30 31", "10025=1 10023=1 10027=1", R"(
        playMidi 114 0
        anyOrder 3: 26 2, hero 1
        playMidi 9 0
        mapJump 36 32
        chrRnd 23 25 27 28 29 30 31
        page 30 1
        drawBU 6 3 1 1
        anyOrder 3: 26 2, hero 1
        clearCG 1
        anyOrder 5: 27 3, hero 2
        drawBU 6 3 1 1
        anyOrder 4: 26 2, hero 2
        drawEV 540 1 1
        anyOrder 2: 26 1, hero 1
        chrRnd 23 25 27 28 29 30 31
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        clearCG 1
        page hero 1
        set 10430=1
        startScenario 5900
        set 701=6900
        removeParty 6
        mapJump 36 33
    )"},
    {"28 and 23 in the party: row 5 before row 6", "chrRnd 29 28", "10028=1 10023=1", R"(
        playMidi 114 0
        anyOrder 3: 26 2, hero 1
        playMidi 9 0
        mapJump 36 32
        chrRnd 23 25 27 28 29 30 31
        page 29 1
        drawBU 6 3 1 1
        anyOrder 3: 26 2, hero 1
        clearCG 1
        anyOrder 4: 28 2, hero 2
        drawBU 6 3 1 1
        anyOrder 4: 26 2, hero 2
        drawEV 540 1 1
        anyOrder 2: 26 1, hero 1
        chrRnd 23 25 27 28 29 30 31
        page hero 1
        page 28 1
        page hero 1
        clearCG 1
        page hero 1
        set 10430=1
        startScenario 5900
        set 701=6900
        removeParty 6
        mapJump 36 33
    )"},
};

// The pick's result is written to register 300 whatever it is, even 0, the hero's 22, or 99 from
// outside the list; a preset 300=5 is overwritten with 0. Both 23 and 25 speak, 23 first, only
// when one of the two is picked and both are in the party. Ids with no remark of their own get the
// same six alternating pages. The rig's draws are then written to 600 to 604, and the doctor
// dictates them on a page of nine pieces with two clicks and one of six with one click.
const vrtest::SceneCase kC2scene59_04[] = {
    {"23 picked with 23 and 25 in the party: both speak", "chrRnd 23", "10023=1 10025=1", R"(
        playMidi 10 0
        mapJump 226 1
        page hero 1
        page villageDoctor 1
        page hero 1
        mapJump 226 2
        page villageDoctor 1
        chrRnd 23 25 27 28 29 30 31
        set 300=23
        page 23 1
        page 25 1
        page villageDoctor 1
        page villageDoctor 3
        set 600=2
        set 601=3
        set 602=1
        set 603=2
        set 604=1
        page villageDoctor 9 +2
        page villageDoctor 6 +1
        page villageDoctor 1
        page villageDoctor 1
        set 701=6904
        set 10432=1
    )"},
    {"25 picked with 23 and 25 in the party: both speak", "chrRnd 25", "10023=1 10025=1", R"(
        playMidi 10 0
        mapJump 226 1
        page hero 1
        page villageDoctor 1
        page hero 1
        mapJump 226 2
        page villageDoctor 1
        chrRnd 23 25 27 28 29 30 31
        set 300=25
        page 23 1
        page 25 1
        page villageDoctor 1
        page villageDoctor 3
        set 600=2
        set 601=3
        set 602=1
        set 603=2
        set 604=1
        page villageDoctor 9 +2
        page villageDoctor 6 +1
        page villageDoctor 1
        page villageDoctor 1
        set 701=6904
        set 10432=1
    )"},
    {"23 picked without 25", "chrRnd 23", "10023=1", R"(
        playMidi 10 0
        mapJump 226 1
        page hero 1
        page villageDoctor 1
        page hero 1
        mapJump 226 2
        page villageDoctor 1
        chrRnd 23 25 27 28 29 30 31
        set 300=23
        page 23 1
        page villageDoctor 1
        page villageDoctor 3
        set 600=2
        set 601=3
        set 602=1
        set 603=2
        set 604=1
        page villageDoctor 9 +2
        page villageDoctor 6 +1
        page villageDoctor 1
        page villageDoctor 1
        set 701=6904
        set 10432=1
    )"},
    {"25 picked without 23", "chrRnd 25", "10025=1", R"(
        playMidi 10 0
        mapJump 226 1
        page hero 1
        page villageDoctor 1
        page hero 1
        mapJump 226 2
        page villageDoctor 1
        chrRnd 23 25 27 28 29 30 31
        set 300=25
        page 25 1
        page villageDoctor 1
        page villageDoctor 3
        set 600=2
        set 601=3
        set 602=1
        set 603=2
        set 604=1
        page villageDoctor 9 +2
        page villageDoctor 6 +1
        page villageDoctor 1
        page villageDoctor 1
        set 701=6904
        set 10432=1
    )"},
    {"27 picked with 23 and 25 in the party: 27 speaks", "chrRnd 27", "10023=1 10025=1", R"(
        playMidi 10 0
        mapJump 226 1
        page hero 1
        page villageDoctor 1
        page hero 1
        mapJump 226 2
        page villageDoctor 1
        chrRnd 23 25 27 28 29 30 31
        set 300=27
        page 27 1
        page villageDoctor 1
        page villageDoctor 3
        set 600=2
        set 601=3
        set 602=1
        set 603=2
        set 604=1
        page villageDoctor 9 +2
        page villageDoctor 6 +1
        page villageDoctor 1
        page villageDoctor 1
        set 701=6904
        set 10432=1
    )"},
    {"28 picked", "chrRnd 28", "", R"(
        playMidi 10 0
        mapJump 226 1
        page hero 1
        page villageDoctor 1
        page hero 1
        mapJump 226 2
        page villageDoctor 1
        chrRnd 23 25 27 28 29 30 31
        set 300=28
        page 28 1
        page villageDoctor 1
        page villageDoctor 3
        set 600=2
        set 601=3
        set 602=1
        set 603=2
        set 604=1
        page villageDoctor 9 +2
        page villageDoctor 6 +1
        page villageDoctor 1
        page villageDoctor 1
        set 701=6904
        set 10432=1
    )"},
    {"29 picked", "chrRnd 29", "", R"(
        playMidi 10 0
        mapJump 226 1
        page hero 1
        page villageDoctor 1
        page hero 1
        mapJump 226 2
        page villageDoctor 1
        chrRnd 23 25 27 28 29 30 31
        set 300=29
        page 29 1
        page villageDoctor 1
        page villageDoctor 3
        set 600=2
        set 601=3
        set 602=1
        set 603=2
        set 604=1
        page villageDoctor 9 +2
        page villageDoctor 6 +1
        page villageDoctor 1
        page villageDoctor 1
        set 701=6904
        set 10432=1
    )"},
    {"30 picked", "chrRnd 30", "", R"(
        playMidi 10 0
        mapJump 226 1
        page hero 1
        page villageDoctor 1
        page hero 1
        mapJump 226 2
        page villageDoctor 1
        chrRnd 23 25 27 28 29 30 31
        set 300=30
        page 30 1
        page villageDoctor 1
        page villageDoctor 3
        set 600=2
        set 601=3
        set 602=1
        set 603=2
        set 604=1
        page villageDoctor 9 +2
        page villageDoctor 6 +1
        page villageDoctor 1
        page villageDoctor 1
        set 701=6904
        set 10432=1
    )"},
    {"31 picked: four pages", "chrRnd 31", "", R"(
        playMidi 10 0
        mapJump 226 1
        page hero 1
        page villageDoctor 1
        page hero 1
        mapJump 226 2
        page villageDoctor 1
        chrRnd 23 25 27 28 29 30 31
        set 300=31
        page 31 1
        page hero 1
        page 31 1
        page villageDoctor 1
        page villageDoctor 3
        set 600=2
        set 601=3
        set 602=1
        set 603=2
        set 604=1
        page villageDoctor 9 +2
        page villageDoctor 6 +1
        page villageDoctor 1
        page villageDoctor 1
        set 701=6904
        set 10432=1
    )"},
    {"the hero's own id picked: six pages", "chrRnd 22", "", R"(
        playMidi 10 0
        mapJump 226 1
        page hero 1
        page villageDoctor 1
        page hero 1
        mapJump 226 2
        page villageDoctor 1
        chrRnd 23 25 27 28 29 30 31
        set 300=22
        page hero 1
        page villageDoctor 1
        page hero 1
        page villageDoctor 1
        page hero 1
        page villageDoctor 1
        page villageDoctor 3
        set 600=2
        set 601=3
        set 602=1
        set 603=2
        set 604=1
        page villageDoctor 9 +2
        page villageDoctor 6 +1
        page villageDoctor 1
        page villageDoctor 1
        set 701=6904
        set 10432=1
    )"},
    {"no answer from the pick: six pages", "chrRnd 0", "300=5", R"(
        playMidi 10 0
        mapJump 226 1
        page hero 1
        page villageDoctor 1
        page hero 1
        mapJump 226 2
        page villageDoctor 1
        chrRnd 23 25 27 28 29 30 31
        set 300=0
        page hero 1
        page villageDoctor 1
        page hero 1
        page villageDoctor 1
        page hero 1
        page villageDoctor 1
        page villageDoctor 3
        set 600=2
        set 601=3
        set 602=1
        set 603=2
        set 604=1
        page villageDoctor 9 +2
        page villageDoctor 6 +1
        page villageDoctor 1
        page villageDoctor 1
        set 701=6904
        set 10432=1
    )"},
    {"an id nobody has picked: six pages", "chrRnd 99", "", R"(
        playMidi 10 0
        mapJump 226 1
        page hero 1
        page villageDoctor 1
        page hero 1
        mapJump 226 2
        page villageDoctor 1
        chrRnd 23 25 27 28 29 30 31
        set 300=99
        page hero 1
        page villageDoctor 1
        page hero 1
        page villageDoctor 1
        page hero 1
        page villageDoctor 1
        page villageDoctor 3
        set 600=2
        set 601=3
        set 602=1
        set 603=2
        set 604=1
        page villageDoctor 9 +2
        page villageDoctor 6 +1
        page villageDoctor 1
        page villageDoctor 1
        set 701=6904
        set 10432=1
    )"},
};

// The greeting has five pages on the first visit and four once 10435 is set. A second playMidi 109
// 0 then starts the six menus, and from there the trace matches the comparison entry's call for
// call. Answering 1 to all six against presets of 1 sets 10434 to 1. Only the first visit plays
// mapJump 222 1 and writes 10435 before mapJump 222 2. With register 650 written after the fifth
// greeting click, the trace ends on that page, and neither the second music call nor any menu
// plays.
const vrtest::SceneCase kC2scene59_06[] = {
    {"the first visit: five pages, then the menus", "messSelectStart 1 1 1 1 1 1", "600=1 601=1 602=1 603=1 604=1", R"(
        playMidi 109 0
        page villageShopKeeper 1
        page hero 1
        page villageShopKeeper 1
        page hero 1
        page villageShopKeeper 1
        playMidi 109 0
        page hero 1
        choose 3 [4 4 4]
        page villageShopKeeper 1
        page hero 1
        choose 3 [10 10 10]
        page villageShopKeeper 1
        page hero 1
        choose 3 [4 4 4]
        page villageShopKeeper 1
        page hero 1
        choose 3 [6 6 6]
        page villageShopKeeper 1
        page hero 1
        choose 3 [6 6 6]
        page villageShopKeeper 1
        page hero 1
        choose 3 [6 6 6]
        page villageShopKeeper 1
        set 10434=1
        page hero 1
        mapJump 222 1
        set 10435=1
        mapJump 222 2
        set 701=6908
        set 10433=1
    )"},
    {"a later visit: four pages, then the menus", "messSelectStart 1 1 1 1 1 1", "10435=1 600=1 601=1 602=1 603=1 604=1", R"(
        playMidi 109 0
        page villageShopKeeper 1
        page hero 1
        page villageShopKeeper 1
        page hero 1
        playMidi 109 0
        page hero 1
        choose 3 [4 4 4]
        page villageShopKeeper 1
        page hero 1
        choose 3 [10 10 10]
        page villageShopKeeper 1
        page hero 1
        choose 3 [4 4 4]
        page villageShopKeeper 1
        page hero 1
        choose 3 [6 6 6]
        page villageShopKeeper 1
        page hero 1
        choose 3 [6 6 6]
        page villageShopKeeper 1
        page hero 1
        choose 3 [6 6 6]
        page villageShopKeeper 1
        set 10434=1
        page hero 1
        mapJump 222 2
        set 701=6908
        set 10433=1
    )"},
    {"REG_ABORT set during the greeting: no menus", "eventHitret 0 0 0 0 0 {650=1}", "", R"(
        playMidi 109 0
        page villageShopKeeper 1
        page hero 1
        page villageShopKeeper 1
        page hero 1
        page villageShopKeeper 1
    )"},
};

// Presets put the right amounts in 600 to 604, and most give 10434 the opposite of the outcome, so
// the cases show the scene writing the flag both ways. Answer k is right when it equals register
// 599 + k, and the sixth only when it is 1. Example: amounts 1 2 3 1 2 with answers 1 2 3 1 3 1
// fail at the fifth, so 10434 becomes 0. No answers at all also gives 0. With 10435 preset to 1,
// mapJump 222 1 and the 10435 write are skipped.
const vrtest::SceneCase kC2scene59_07[] = {
    {"all six right, the first making", "messSelectStart 1 2 3 1 2 1", "600=1 601=2 602=3 603=1 604=2 10434=0", R"(
        playMidi 109 0
        page hero 1
        choose 3 [4 4 4]
        page villageShopKeeper 1
        page hero 1
        choose 3 [10 10 10]
        page villageShopKeeper 1
        page hero 1
        choose 3 [4 4 4]
        page villageShopKeeper 1
        page hero 1
        choose 3 [6 6 6]
        page villageShopKeeper 1
        page hero 1
        choose 3 [6 6 6]
        page villageShopKeeper 1
        page hero 1
        choose 3 [6 6 6]
        page villageShopKeeper 1
        set 10434=1
        page hero 1
        mapJump 222 1
        set 10435=1
        mapJump 222 2
        set 701=6908
        set 10433=1
    )"},
    {"all six right, a later making", "messSelectStart 3 3 3 3 3 1", "600=3 601=3 602=3 603=3 604=3 10435=1", R"(
        playMidi 109 0
        page hero 1
        choose 3 [4 4 4]
        page villageShopKeeper 1
        page hero 1
        choose 3 [10 10 10]
        page villageShopKeeper 1
        page hero 1
        choose 3 [4 4 4]
        page villageShopKeeper 1
        page hero 1
        choose 3 [6 6 6]
        page villageShopKeeper 1
        page hero 1
        choose 3 [6 6 6]
        page villageShopKeeper 1
        page hero 1
        choose 3 [6 6 6]
        page villageShopKeeper 1
        set 10434=1
        page hero 1
        mapJump 222 2
        set 701=6908
        set 10433=1
    )"},
    {"the first answer wrong, the other five right", "messSelectStart 2 2 3 1 2 1", "600=1 601=2 602=3 603=1 604=2 10434=1", R"(
        playMidi 109 0
        page hero 1
        choose 3 [4 4 4]
        page villageShopKeeper 1
        page hero 1
        choose 3 [10 10 10]
        page villageShopKeeper 1
        page hero 1
        choose 3 [4 4 4]
        page villageShopKeeper 1
        page hero 1
        choose 3 [6 6 6]
        page villageShopKeeper 1
        page hero 1
        choose 3 [6 6 6]
        page villageShopKeeper 1
        page hero 1
        choose 3 [6 6 6]
        page villageShopKeeper 1
        set 10434=0
        page hero 1
        mapJump 222 1
        set 10435=1
        mapJump 222 2
        set 701=6908
        set 10433=1
    )"},
    {"the fifth answer wrong", "messSelectStart 1 2 3 1 3 1", "600=1 601=2 602=3 603=1 604=2 10434=1", R"(
        playMidi 109 0
        page hero 1
        choose 3 [4 4 4]
        page villageShopKeeper 1
        page hero 1
        choose 3 [10 10 10]
        page villageShopKeeper 1
        page hero 1
        choose 3 [4 4 4]
        page villageShopKeeper 1
        page hero 1
        choose 3 [6 6 6]
        page villageShopKeeper 1
        page hero 1
        choose 3 [6 6 6]
        page villageShopKeeper 1
        page hero 1
        choose 3 [6 6 6]
        page villageShopKeeper 1
        set 10434=0
        page hero 1
        mapJump 222 1
        set 10435=1
        mapJump 222 2
        set 701=6908
        set 10433=1
    )"},
    {"the drink measure as entry 2", "messSelectStart 1 2 3 1 2 2", "600=1 601=2 602=3 603=1 604=2 10434=1", R"(
        playMidi 109 0
        page hero 1
        choose 3 [4 4 4]
        page villageShopKeeper 1
        page hero 1
        choose 3 [10 10 10]
        page villageShopKeeper 1
        page hero 1
        choose 3 [4 4 4]
        page villageShopKeeper 1
        page hero 1
        choose 3 [6 6 6]
        page villageShopKeeper 1
        page hero 1
        choose 3 [6 6 6]
        page villageShopKeeper 1
        page hero 1
        choose 3 [6 6 6]
        page villageShopKeeper 1
        set 10434=0
        page hero 1
        mapJump 222 1
        set 10435=1
        mapJump 222 2
        set 701=6908
        set 10433=1
    )"},
    {"the drink measure as entry 3", "messSelectStart 1 2 3 1 2 3", "600=1 601=2 602=3 603=1 604=2 10434=1", R"(
        playMidi 109 0
        page hero 1
        choose 3 [4 4 4]
        page villageShopKeeper 1
        page hero 1
        choose 3 [10 10 10]
        page villageShopKeeper 1
        page hero 1
        choose 3 [4 4 4]
        page villageShopKeeper 1
        page hero 1
        choose 3 [6 6 6]
        page villageShopKeeper 1
        page hero 1
        choose 3 [6 6 6]
        page villageShopKeeper 1
        page hero 1
        choose 3 [6 6 6]
        page villageShopKeeper 1
        set 10434=0
        page hero 1
        mapJump 222 1
        set 10435=1
        mapJump 222 2
        set 701=6908
        set 10433=1
    )"},
    {"no answers at all", "", "600=1 601=2 602=3 603=1 604=2 10434=1", R"(
        playMidi 109 0
        page hero 1
        choose 3 [4 4 4]
        page villageShopKeeper 1
        page hero 1
        choose 3 [10 10 10]
        page villageShopKeeper 1
        page hero 1
        choose 3 [4 4 4]
        page villageShopKeeper 1
        page hero 1
        choose 3 [6 6 6]
        page villageShopKeeper 1
        page hero 1
        choose 3 [6 6 6]
        page villageShopKeeper 1
        page hero 1
        choose 3 [6 6 6]
        page villageShopKeeper 1
        set 10434=0
        page hero 1
        mapJump 222 1
        set 10435=1
        mapJump 222 2
        set 701=6908
        set 10433=1
    )"},
};

// Register 605 selects the doctor's answer. At 0 or 1 the recipe is dictated again from the amount
// registers as they stand, with nothing redrawn; 605 goes up by one and 10433 is cleared. A preset
// of -1 takes the same path and becomes 0. At 2 the medicine is settled and 605 stays 2. With 25
// in the party she recites all fifteen pieces on one page; without her the doctor's note plays at
// map 226 6. Both then match the cure's trace. At 3 only the music plays.
const vrtest::SceneCase kC2scene59_09[] = {
    {"the first wrong medicine: the recipe again, one repeat", "", "605=0 10433=1 600=1 601=2 602=3 603=1 604=2", R"(
        playMidi 109 0
        page villageDoctor 3
        page villageDoctor 1
        page hero 1
        page villageDoctor 1
        page villageDoctor 9 +2
        page villageDoctor 6 +1
        page villageDoctor 1
        page villageDoctor 1
        set 605=1
        set 10433=0
    )"},
    {"the second wrong medicine: the recipe again, two repeats", "", "605=1 10433=1 600=3 601=1 602=2 603=3 604=1", R"(
        playMidi 109 0
        page villageDoctor 3
        page villageDoctor 1
        page hero 1
        page villageDoctor 1
        page villageDoctor 9 +2
        page villageDoctor 6 +1
        page villageDoctor 1
        page villageDoctor 1
        set 605=2
        set 10433=0
    )"},
    {"the third with character 25 in the party: her recital and errand, then the cure", "chrRnd noBranch noBranch noBranch; isAlone 0", "605=2 10025=1 10433=1 600=2 601=2 602=2 603=2 604=2", R"(
        playMidi 109 0
        anyOrder 2: villageDoctor 1, hero 1
        mapJump 226 3
        page 25 1
        page 25 15
        page villageDoctor 1
        mapJump 226 4
        page hero 1
        mapJump 226 5
        page 25 1
        mapJump 226 15
        stopMidi -1
        mapJump 226 2
        page villageDoctor 1
        mapJump 226 7
        page 26 1
        stopMidi 0
        page soundEffect 1
        page 26 1
        mapJump 226 8
        page villageDoctor 1
        page villageDoctor 1
        mapJump 226 9
        playMidi 2 0
        chrRnd 23 25 27 28 29 30 31
        page hero 1
        page 26 1
        page hero 1
        isAlone 23 25 27 28 29 30 31 (== 1)
        chrRnd 23 25 27 28 29 30 31
        page hero 1
        page 26 1
        page hero 1
        chrRnd 23 25 27 28 29 30 31
        page hero 1
        mapJump 226 10
        playMidi 102 0
        mapJump 226 11
        anyOrder 3: 26 2, hero 1
        mapJump 226 12
        anyOrder 6: 26 4, hero 2
        drawEV 550 1 1
        page 26 1
        page comment 1
        page 26 1
        page hero 1
        clearCG 1
        mapJump 226 13
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        set 10431=1
        clearDestination
        endScenario 5900
        set 701=6999
        addParty 6
        mapJump 226 14
    )"},
    {"the third without character 25: the doctor's note, then the cure", "chrRnd noBranch noBranch noBranch; isAlone 0", "605=2 10433=1", R"(
        playMidi 109 0
        anyOrder 2: villageDoctor 1, hero 1
        page villageDoctor 1
        page hero 1
        mapJump 226 6
        page hero 1
        stopMidi -1
        mapJump 226 2
        page villageDoctor 1
        mapJump 226 7
        page 26 1
        stopMidi 0
        page soundEffect 1
        page 26 1
        mapJump 226 8
        page villageDoctor 1
        page villageDoctor 1
        mapJump 226 9
        playMidi 2 0
        chrRnd 23 25 27 28 29 30 31
        page hero 1
        page 26 1
        page hero 1
        isAlone 23 25 27 28 29 30 31 (== 1)
        chrRnd 23 25 27 28 29 30 31
        page hero 1
        page 26 1
        page hero 1
        chrRnd 23 25 27 28 29 30 31
        page hero 1
        mapJump 226 10
        playMidi 102 0
        mapJump 226 11
        anyOrder 3: 26 2, hero 1
        mapJump 226 12
        anyOrder 6: 26 4, hero 2
        drawEV 550 1 1
        page 26 1
        page comment 1
        page 26 1
        page hero 1
        clearCG 1
        mapJump 226 13
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        set 10431=1
        clearDestination
        endScenario 5900
        set 701=6999
        addParty 6
        mapJump 226 14
    )"},
    {"repeats above 2: nothing after the music", "", "605=3 10433=1", R"(
        playMidi 109 0
    )"},
    {"a negative repeat count reads as below 2", "", "605=-1 10433=1 600=1 601=1 602=1 603=1 604=1", R"(
        playMidi 109 0
        page villageDoctor 3
        page villageDoctor 1
        page hero 1
        page villageDoctor 1
        page villageDoctor 9 +2
        page villageDoctor 6 +1
        page villageDoctor 1
        page villageDoctor 1
        set 605=0
        set 10433=0
    )"},
    {"REG_ABORT set before the third medicine is settled: no cure", "eventHitret 0 0 0 0 0 {650=1}", "605=2", R"(
        playMidi 109 0
        page villageDoctor 1
        page hero 1
        page villageDoctor 1
        page hero 1
        mapJump 226 6
        page hero 1
    )"},
};

// With 10434=1, the scene jumps to map 226 16 and gives 26 three points of affection. From
// stopMidi -1 on, it plays the cure exactly as the cure's own entry does. When 650 is written at
// the affection call, the trace ends right after addLove 26 3. None of the cure plays then,
// including its writes to 10431 and 701 and the end of scenario 5900.
const vrtest::SceneCase kC2scene59_10[] = {
    {"a right medicine: affection, then the cure", "chrRnd 23 23 23; isAlone 0", "10434=1", R"(
        playMidi 109 0
        mapJump 226 16
        page hero 1
        addLove 26 3
        stopMidi -1
        mapJump 226 2
        page villageDoctor 1
        mapJump 226 7
        page 26 1
        stopMidi 0
        page soundEffect 1
        page 26 1
        mapJump 226 8
        page villageDoctor 1
        page villageDoctor 1
        mapJump 226 9
        playMidi 2 0
        chrRnd 23 25 27 28 29 30 31
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 26 1
        page hero 1
        isAlone 23 25 27 28 29 30 31 (== 1)
        chrRnd 23 25 27 28 29 30 31
        page 23 3
        page hero 1
        page 26 1
        page hero 1
        chrRnd 23 25 27 28 29 30 31
        page 23 1
        mapJump 226 10
        playMidi 102 0
        mapJump 226 11
        anyOrder 3: 26 2, hero 1
        mapJump 226 12
        anyOrder 6: 26 4, hero 2
        drawEV 550 1 1
        page 26 1
        page comment 1
        page 26 1
        page hero 1
        clearCG 1
        mapJump 226 13
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        set 10431=1
        clearDestination
        endScenario 5900
        set 701=6999
        addParty 6
        mapJump 226 14
    )"},
    {"REG_ABORT set at the affection: no cure", "addLove 0 {650=1}", "", R"(
        playMidi 109 0
        mapJump 226 16
        page hero 1
        addLove 26 3
    )"},
};

// Three picks over 23, 25 and 27 to 31 choose the remarks, with one isAlone test between the first
// and the second. When that test answers 1, the second pick does not happen and the hero's page
// takes the place of its remark, as the last case shows with 27 then 30. For 25, the first remark
// depends on 10434: after a wrong medicine (0) the hero adds a page between hers and 26's. Every
// full path ends with set 10431=1, clearDestination, endScenario 5900, set 701=6999, addParty 6
// and mapJump 226 14, in that order.
const vrtest::SceneCase kC2scene59_11[] = {
    {"23 picked at every pick", "chrRnd 23 23 23; isAlone 0", "10434=1", R"(
        stopMidi -1
        mapJump 226 2
        page villageDoctor 1
        mapJump 226 7
        page 26 1
        stopMidi 0
        page soundEffect 1
        page 26 1
        mapJump 226 8
        page villageDoctor 1
        page villageDoctor 1
        mapJump 226 9
        playMidi 2 0
        chrRnd 23 25 27 28 29 30 31
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 26 1
        page hero 1
        isAlone 23 25 27 28 29 30 31 (== 1)
        chrRnd 23 25 27 28 29 30 31
        page 23 3
        page hero 1
        page 26 1
        page hero 1
        chrRnd 23 25 27 28 29 30 31
        page 23 1
        mapJump 226 10
        playMidi 102 0
        mapJump 226 11
        anyOrder 3: 26 2, hero 1
        mapJump 226 12
        anyOrder 6: 26 4, hero 2
        drawEV 550 1 1
        page 26 1
        page comment 1
        page 26 1
        page hero 1
        clearCG 1
        mapJump 226 13
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        set 10431=1
        clearDestination
        endScenario 5900
        set 701=6999
        addParty 6
        mapJump 226 14
    )"},
    {"27 picked at every pick", "chrRnd 27 27 27; isAlone 0", "10434=1", R"(
        stopMidi -1
        mapJump 226 2
        page villageDoctor 1
        mapJump 226 7
        page 26 1
        stopMidi 0
        page soundEffect 1
        page 26 1
        mapJump 226 8
        page villageDoctor 1
        page villageDoctor 1
        mapJump 226 9
        playMidi 2 0
        chrRnd 23 25 27 28 29 30 31
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 26 1
        page hero 1
        isAlone 23 25 27 28 29 30 31 (== 1)
        chrRnd 23 25 27 28 29 30 31
        page 27 1
        page 27 1
        page hero 1
        page 26 1
        page hero 1
        chrRnd 23 25 27 28 29 30 31
        page 27 1
        mapJump 226 10
        playMidi 102 0
        mapJump 226 11
        anyOrder 3: 26 2, hero 1
        mapJump 226 12
        anyOrder 6: 26 4, hero 2
        drawEV 550 1 1
        page 26 1
        page comment 1
        page 26 1
        page hero 1
        clearCG 1
        mapJump 226 13
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        set 10431=1
        clearDestination
        endScenario 5900
        set 701=6999
        addParty 6
        mapJump 226 14
    )"},
    {"28 picked at every pick", "chrRnd 28 28 28; isAlone 0", "10434=1", R"(
        stopMidi -1
        mapJump 226 2
        page villageDoctor 1
        mapJump 226 7
        page 26 1
        stopMidi 0
        page soundEffect 1
        page 26 1
        mapJump 226 8
        page villageDoctor 1
        page villageDoctor 1
        mapJump 226 9
        playMidi 2 0
        chrRnd 23 25 27 28 29 30 31
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 26 1
        page hero 1
        isAlone 23 25 27 28 29 30 31 (== 1)
        chrRnd 23 25 27 28 29 30 31
        page 28 1
        page 28 1
        page hero 1
        page 26 1
        page hero 1
        chrRnd 23 25 27 28 29 30 31
        page 28 1
        mapJump 226 10
        playMidi 102 0
        mapJump 226 11
        anyOrder 3: 26 2, hero 1
        mapJump 226 12
        anyOrder 6: 26 4, hero 2
        drawEV 550 1 1
        page 26 1
        page comment 1
        page 26 1
        page hero 1
        clearCG 1
        mapJump 226 13
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        set 10431=1
        clearDestination
        endScenario 5900
        set 701=6999
        addParty 6
        mapJump 226 14
    )"},
    {"30 picked at every pick", "chrRnd 30 30 30; isAlone 0", "10434=1", R"(
        stopMidi -1
        mapJump 226 2
        page villageDoctor 1
        mapJump 226 7
        page 26 1
        stopMidi 0
        page soundEffect 1
        page 26 1
        mapJump 226 8
        page villageDoctor 1
        page villageDoctor 1
        mapJump 226 9
        playMidi 2 0
        chrRnd 23 25 27 28 29 30 31
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        page 26 1
        page hero 1
        isAlone 23 25 27 28 29 30 31 (== 1)
        chrRnd 23 25 27 28 29 30 31
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        page 26 1
        page hero 1
        chrRnd 23 25 27 28 29 30 31
        page 30 1
        mapJump 226 10
        playMidi 102 0
        mapJump 226 11
        anyOrder 3: 26 2, hero 1
        mapJump 226 12
        anyOrder 6: 26 4, hero 2
        drawEV 550 1 1
        page 26 1
        page comment 1
        page 26 1
        page hero 1
        clearCG 1
        mapJump 226 13
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        set 10431=1
        clearDestination
        endScenario 5900
        set 701=6999
        addParty 6
        mapJump 226 14
    )"},
    {"31 picked at every pick", "chrRnd 31 31 31; isAlone 0", "10434=1", R"(
        stopMidi -1
        mapJump 226 2
        page villageDoctor 1
        mapJump 226 7
        page 26 1
        stopMidi 0
        page soundEffect 1
        page 26 1
        mapJump 226 8
        page villageDoctor 1
        page villageDoctor 1
        mapJump 226 9
        playMidi 2 0
        chrRnd 23 25 27 28 29 30 31
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 26 1
        page hero 1
        isAlone 23 25 27 28 29 30 31 (== 1)
        chrRnd 23 25 27 28 29 30 31
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 26 1
        page hero 1
        chrRnd 23 25 27 28 29 30 31
        page 31 1
        mapJump 226 10
        playMidi 102 0
        mapJump 226 11
        anyOrder 3: 26 2, hero 1
        mapJump 226 12
        anyOrder 6: 26 4, hero 2
        drawEV 550 1 1
        page 26 1
        page comment 1
        page 26 1
        page hero 1
        clearCG 1
        mapJump 226 13
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        set 10431=1
        clearDestination
        endScenario 5900
        set 701=6999
        addParty 6
        mapJump 226 14
    )"},
    {"25 picked after a wrong medicine: the hero's extra page", "chrRnd 25 25 25; isAlone 0", "10434=0", R"(
        stopMidi -1
        mapJump 226 2
        page villageDoctor 1
        mapJump 226 7
        page 26 1
        stopMidi 0
        page soundEffect 1
        page 26 1
        mapJump 226 8
        page villageDoctor 1
        page villageDoctor 1
        mapJump 226 9
        playMidi 2 0
        chrRnd 23 25 27 28 29 30 31
        page 25 1
        page hero 1
        page 26 1
        page hero 1
        isAlone 23 25 27 28 29 30 31 (== 1)
        chrRnd 23 25 27 28 29 30 31
        page 25 1
        page 25 1
        page hero 1
        page 26 1
        page hero 1
        chrRnd 23 25 27 28 29 30 31
        page 25 1
        mapJump 226 10
        playMidi 102 0
        mapJump 226 11
        anyOrder 3: 26 2, hero 1
        mapJump 226 12
        anyOrder 6: 26 4, hero 2
        drawEV 550 1 1
        page 26 1
        page comment 1
        page 26 1
        page hero 1
        clearCG 1
        mapJump 226 13
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        set 10431=1
        clearDestination
        endScenario 5900
        set 701=6999
        addParty 6
        mapJump 226 14
    )"},
    {"25 picked after a right medicine: she speaks alone", "chrRnd 25 25 25; isAlone 0", "10434=1", R"(
        stopMidi -1
        mapJump 226 2
        page villageDoctor 1
        mapJump 226 7
        page 26 1
        stopMidi 0
        page soundEffect 1
        page 26 1
        mapJump 226 8
        page villageDoctor 1
        page villageDoctor 1
        mapJump 226 9
        playMidi 2 0
        chrRnd 23 25 27 28 29 30 31
        page 25 1
        page 26 1
        page hero 1
        isAlone 23 25 27 28 29 30 31 (== 1)
        chrRnd 23 25 27 28 29 30 31
        page 25 1
        page 25 1
        page hero 1
        page 26 1
        page hero 1
        chrRnd 23 25 27 28 29 30 31
        page 25 1
        mapJump 226 10
        playMidi 102 0
        mapJump 226 11
        anyOrder 3: 26 2, hero 1
        mapJump 226 12
        anyOrder 6: 26 4, hero 2
        drawEV 550 1 1
        page 26 1
        page comment 1
        page 26 1
        page hero 1
        clearCG 1
        mapJump 226 13
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        set 10431=1
        clearDestination
        endScenario 5900
        set 701=6999
        addParty 6
        mapJump 226 14
    )"},
    {"29 picked at every pick", "chrRnd 29 29 29; isAlone 0", "10434=1", R"(
        stopMidi -1
        mapJump 226 2
        page villageDoctor 1
        mapJump 226 7
        page 26 1
        stopMidi 0
        page soundEffect 1
        page 26 1
        mapJump 226 8
        page villageDoctor 1
        page villageDoctor 1
        mapJump 226 9
        playMidi 2 0
        chrRnd 23 25 27 28 29 30 31
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page 26 1
        page hero 1
        isAlone 23 25 27 28 29 30 31 (== 1)
        chrRnd 23 25 27 28 29 30 31
        page 29 1
        page 29 1
        page hero 1
        page 26 1
        page hero 1
        chrRnd 23 25 27 28 29 30 31
        page 29 1
        mapJump 226 10
        playMidi 102 0
        mapJump 226 11
        anyOrder 3: 26 2, hero 1
        mapJump 226 12
        anyOrder 6: 26 4, hero 2
        drawEV 550 1 1
        page 26 1
        page comment 1
        page 26 1
        page hero 1
        clearCG 1
        mapJump 226 13
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        set 10431=1
        clearDestination
        endScenario 5900
        set 701=6999
        addParty 6
        mapJump 226 14
    )"},
    {"nobody listed picked: the hero's pages", "chrRnd noBranch noBranch noBranch; isAlone 0", "", R"(
        stopMidi -1
        mapJump 226 2
        page villageDoctor 1
        mapJump 226 7
        page 26 1
        stopMidi 0
        page soundEffect 1
        page 26 1
        mapJump 226 8
        page villageDoctor 1
        page villageDoctor 1
        mapJump 226 9
        playMidi 2 0
        chrRnd 23 25 27 28 29 30 31
        page hero 1
        page 26 1
        page hero 1
        isAlone 23 25 27 28 29 30 31 (== 1)
        chrRnd 23 25 27 28 29 30 31
        page hero 1
        page 26 1
        page hero 1
        chrRnd 23 25 27 28 29 30 31
        page hero 1
        mapJump 226 10
        playMidi 102 0
        mapJump 226 11
        anyOrder 3: 26 2, hero 1
        mapJump 226 12
        anyOrder 6: 26 4, hero 2
        drawEV 550 1 1
        page 26 1
        page comment 1
        page 26 1
        page hero 1
        clearCG 1
        mapJump 226 13
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        set 10431=1
        clearDestination
        endScenario 5900
        set 701=6999
        addParty 6
        mapJump 226 14
    )"},
    {"the hero alone at the second pick's test: one page of his, no closing page", "chrRnd 27 30; isAlone 1", "10434=1", R"(
        stopMidi -1
        mapJump 226 2
        page villageDoctor 1
        mapJump 226 7
        page 26 1
        stopMidi 0
        page soundEffect 1
        page 26 1
        mapJump 226 8
        page villageDoctor 1
        page villageDoctor 1
        mapJump 226 9
        playMidi 2 0
        chrRnd 23 25 27 28 29 30 31
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 26 1
        page hero 1
        isAlone 23 25 27 28 29 30 31 (== 1)
        page hero 1
        page 26 1
        page hero 1
        chrRnd 23 25 27 28 29 30 31
        page 30 1
        mapJump 226 10
        playMidi 102 0
        mapJump 226 11
        anyOrder 3: 26 2, hero 1
        mapJump 226 12
        anyOrder 6: 26 4, hero 2
        drawEV 550 1 1
        page 26 1
        page comment 1
        page 26 1
        page hero 1
        clearCG 1
        mapJump 226 13
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        set 10431=1
        clearDestination
        endScenario 5900
        set 701=6999
        addParty 6
        mapJump 226 14
    )"},
};

// The bite scene's pages are checked with the shared chapter form.
TEST(Chap02Scenes, c2scene59_02) { vrtest::expectCases(c2scene59_02, kC2scene59_02, chap02test::kForm); }
// The doctor's dictation pages carry nine and six pieces, so this scene needs the form that allows
// fifteen pieces a page.
TEST(Chap02Scenes, c2scene59_04) { vrtest::expectCases(c2scene59_04, kC2scene59_04, kRecipeForm); }
// The shop's greeting and menus are checked with the shared form.
TEST(Chap02Scenes, c2scene59_06) { vrtest::expectCases(c2scene59_06, kC2scene59_06, chap02test::kForm); }
// The comparison entry is checked with the shared form; its cases differ mainly in the 10434
// written near the end.
TEST(Chap02Scenes, c2scene59_07) { vrtest::expectCases(c2scene59_07, kC2scene59_07, chap02test::kForm); }
// This entry holds both the repeated dictation and 25's fifteen-piece recital, so it also takes
// the recipe form.
TEST(Chap02Scenes, c2scene59_09) { vrtest::expectCases(c2scene59_09, kC2scene59_09, kRecipeForm); }
// The right-medicine entry has no recipe pages and uses the shared form.
TEST(Chap02Scenes, c2scene59_10) { vrtest::expectCases(c2scene59_10, kC2scene59_10, chap02test::kForm); }
// The cure's table uses the shared form; its traces are also the tails of the medicine entries'
// traces.
TEST(Chap02Scenes, c2scene59_11) { vrtest::expectCases(c2scene59_11, kC2scene59_11, chap02test::kForm); }

// ---- the recipe's amounts and texts ----

// The pages of a run: label, lines (pieces) and the clicks inside.
struct Page {
    // The speaker string taken from the name call that opens the page.
    std::string label;
    // Message pieces in call order; a dictation page has three pieces per ingredient, with the
    // amount in the middle.
    std::vector<std::string> lines;
    // Clicks counted inside the page, the number shown as +n after a page's piece count in the
    // traces.
    int continues = 0;
};
// Rebuilds pages from the recorded calls in order. A name call opens a page, message calls append
// pieces to the newest page, and continue calls count its clicks. Calls with any other name are
// ignored.
std::vector<Page> pagesOf(const std::vector<vrtest::ResidentCall>& calls)
{
    // Starts empty; a run with no name call yields no pages, and both amount helpers then return
    // empty lists.
    std::vector<Page> pages;
    // Calls are read in recorded order, so each piece joins the page opened most recently before
    // it.
    for (const vrtest::ResidentCall& call : calls) {
        // A message or click that comes before the first name call has no page to join; the empty
        // checks drop it rather than indexing an empty vector.
        if (call.name == "takeCharaTalkName")
            pages.push_back({call.strArgs.at(SREG_SPEAKER), {}, 0});
        else if (call.name == "takeCharaTalkMess" && !pages.empty())
            pages.back().lines.push_back(call.strArgs.at(SREG_MESSAGE));
        else if (call.name == "takeEventHitContinue" && !pages.empty())
            ++pages.back().continues;
    }
    // Returned by value; the helpers below read it once per run.
    return pages;
}

// The amount pieces of a run's dictation: the middle piece of each
// ingredient on the doctor's first two recipe pages (nine and six pieces).
std::vector<std::string> dictatedAmounts(const std::vector<vrtest::ResidentCall>& calls)
{
    // Selects pages by shape, not by speaker: nine pieces with two clicks, or six with one, the
    // two dictation pages.
    std::vector<std::string> amounts;
    // Indices 1, 4 and 7 on a nine-piece page give three amounts, and 1 and 4 on a six-piece page
    // give two. That makes five in all, in page order, the first being the numeral-table piece.
    for (const Page& page : pagesOf(calls))
        if ((page.lines.size() == 9 && page.continues == 2) || (page.lines.size() == 6 && page.continues == 1))
            for (std::size_t i = 1; i < page.lines.size(); i += 3)
                amounts.push_back(page.lines[i]);
    // Pages of any other shape add nothing, so 25's recital, fifteen pieces with no clicks, never
    // counts here.
    return amounts;
}

// The amount pieces of character 25's recital: fifteen pieces in a row.
std::vector<std::string> recitedAmounts(const std::vector<vrtest::ResidentCall>& calls)
{
    // Counts only pages of fifteen pieces with no clicks, the shape of 25's recital; the dictation
    // pages never match.
    std::vector<std::string> amounts;
    // On that page, indices 1, 4, 7, 10 and 13 give the five amounts in ingredient order, the same
    // order dictatedAmounts returns.
    for (const Page& page : pagesOf(calls))
        if (page.lines.size() == 15 && page.continues == 0)
            for (std::size_t i = 1; i < page.lines.size(); i += 3)
                amounts.push_back(page.lines[i]);
    // Empty when the run had no recital, as on any path that does not reach a settled medicine
    // with 25 in the party.
    return amounts;
}

// Slot 4 draws the five amounts from the context's generator, in register
// order, each next(2) + 1; the generator is seeded from the tick count, so
// a known tick gives a known recipe (the sequences of ticks 1000 and 2000).
// The doctor speaks the amounts drawn: the first as a kanji numeral, the
// others as full-width digits.
TEST(Chap02Scenes, c2scene59_04DrawsTheRecipeFromTheSeededGenerator)
{
    // One row per tick: the amounts expected in the five registers and the five pieces the doctor
    // should speak for them.
    struct Case {
        // The value the virtual clock is set to; GetTickCount returns it inside the scope.
        DWORD tick;
        // Registers in order; each is next(2) + 1, so in 1 to 3.
        int amounts[5];
        // Spoken pieces for the same amounts: for 2 3 1 2 1, the kanji two followed by full-width
        // 3, 1, 2 and 1.
        std::vector<std::string> spoken;
    };
    // Two ticks with different draws show that the recipe follows the clock, not a fixed sequence.
    const Case cases[] = {
        {1000, {2, 3, 1, 2, 1}, {"二", "３", "１", "２", "１"}},
        {2000, {3, 3, 3, 2, 1}, {"三", "３", "３", "２", "１"}},
    };
    // Each row builds its own clock scope and rig, so nothing carries over from the previous tick.
    for (const Case& k : cases) {
        // Adds the tick to any failure message in this iteration.
        SCOPED_TRACE(k.tick);
        // Opened before the rig and the seed call, so everything the run takes from the tick count
        // sees k.tick.
        platform::VirtualClockScope clock(k.tick);
        // A fresh rig per tick, so amount registers written by the previous iteration do not leak
        // in.
        vrtest::SceneRig rig(true, false);
        // Checks the clock scope before relying on it; ASSERT stops the test if the tick is not
        // the one expected.
        ASSERT_EQ(GetTickCount(), k.tick);
        // Seeds the context's generator after the clock is fixed; the draws that follow then
        // depend only on k.tick.
        rig.context()->random.seed(-1);
        // The doctor's pages carry up to nine pieces, so the trace form allows fifteen.
        const auto run = rig.run(c2scene59_04, vrtest::TraceForm{15});
        // The scene writes the five draws in register order, so register i must hold the i-th
        // expected amount.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(rig.reg(REG_RECIPE_AMOUNT + i), k.amounts[i]) << "register " << REG_RECIPE_AMOUNT + i;
        // The spoken pieces must match the drawn amounts, the first from the numeral table and the
        // rest from the digit table.
        EXPECT_EQ(dictatedAmounts(run.calls), k.spoken);
        // 10432 is the last write in every doctor's trace, so a 1 here shows the scene ran to its
        // end.
        EXPECT_EQ(rig.reg(10432), 1);
    }
}

// The scenario played through on one context from a seeded generator:
// the menus compare answer k with register 599 + k (the sixth with entry
// 1), and each wrong answer alone spoils the medicine; register 605 counts
// the repeats 0, 1, 2, the doctor speaking the same amounts each time, and
// at 2 the medicine is settled and the cure ends the scenario.
TEST(Chap02Scenes, c2scene59TheRecipeFromDrawToCure)
{
    // Tick 1000 gives the amounts 2 3 1 2 1, checked two lines down, for the whole playthrough
    // below.
    platform::VirtualClockScope clock(1000);
    // One rig for every run that follows, so the registers written by each scene feed the next.
    vrtest::SceneRig rig(true, false);
    // Seeded once; later scenes read the amount registers and do not draw again.
    rig.context()->random.seed(-1);
    // The same fifteen-piece form for the draw and for every later run.
    const vrtest::TraceForm form{15};
    // The doctor's scene draws and stores the amounts.
    const auto drawn = rig.run(c2scene59_04, form);
    // Kept so each later dictation can be compared with the first.
    const std::vector<std::string> spoken = dictatedAmounts(drawn.calls);
    // The six right answers: the five amount registers, then entry 1 for the sixth menu.
    std::vector<int> right;
    for (int i = 0; i < 5; ++i)
        right.push_back(rig.reg(REG_RECIPE_AMOUNT + i));
    // The sixth menu, the drink measure, is right only as entry 1 whatever was drawn.
    right.push_back(1);
    // Pins the tick-1000 draw, so the wrong answers built below are known.
    ASSERT_EQ(right, (std::vector<int>{2, 3, 1, 2, 1, 1}));

    // Scripts one answer per menu in order, then runs the comparison entry on the shared rig and
    // returns the flag it wrote.
    auto make = [&](const std::vector<int>& answers) {
        for (int answer : answers) {
            vrtest::ResidentAnswer a;
            a.result = answer;
            vrtest::RecordingResident::script("takeMessSelectStart", a);
        }
        // 7 is never written by the scene, so the returned value proves that the run itself wrote
        // 0 or 1.
        rig.reg(10434) = 7;
        // The same rig, so the comparison reads the amounts the doctor's scene stored.
        rig.run(c2scene59_07, form);
        // 1 when all six answers matched, 0 otherwise.
        return rig.reg(10434);
    };
    // The unchanged answers must make the right medicine.
    EXPECT_EQ(make(right), 1);
    // Six positions, each with two wrong entries out of 1 to 3: twelve makings that differ from
    // the right answers in one place only.
    for (std::size_t k = 0; k < right.size(); ++k) {
        for (int other = 1; other <= 3; ++other) {
            // Skips the right entry; for the first answer, right as 2, only 1 and 3 are tried.
            if (other == right[k])
                continue;
            std::vector<int> answers = right;
            answers[k] = other;
            // Each single wrong answer must spoil the medicine; the message names the position and
            // the entry tried.
            EXPECT_EQ(make(answers), 0) << "answer " << k + 1 << " given as " << other;
        }
    }

    // Three wrong medicines: two repeats of the same recipe, then the note.
    ASSERT_EQ(rig.reg(REG_RECIPE_REPEATS), 0);
    // Two wrong medicines take the repeat path, raising 605 to 1 and then 2.
    for (int repeat = 1; repeat <= 2; ++repeat) {
        // Marks a medicine as made; the repeat path clears it again.
        rig.reg(10433) = 1;
        // Played on the same rig, so it reads 605 and the amount registers as the previous run
        // left them.
        const auto told = rig.run(c2scene59_09, form);
        // Each repeat raises the count by exactly one.
        EXPECT_EQ(rig.reg(REG_RECIPE_REPEATS), repeat);
        // The made flag is cleared on each repeat.
        EXPECT_EQ(rig.reg(10433), 0);
        // The amounts spoken again are those drawn first, so the repeat reads the registers and
        // does not redraw.
        EXPECT_EQ(dictatedAmounts(told.calls), spoken);
    }
    // A third wrong medicine, reached with 605 at 2.
    rig.reg(10433) = 1;
    // No 25 in the party on this rig, so the doctor's note path plays, followed by the cure.
    rig.run(c2scene59_09, form);
    // The settled path leaves the count at 2 rather than raising it.
    EXPECT_EQ(rig.reg(REG_RECIPE_REPEATS), 2);
    // 10431 is written only by the cure.
    EXPECT_EQ(rig.reg(10431), 1);
    // The cure writes 6999 last among the progress values, as in the traces' set 701=6999.
    EXPECT_EQ(rig.reg(REG_PROGRESS), 6999);
    // The cure leaves all five amount registers as drawn.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(rig.reg(REG_RECIPE_AMOUNT + i), right[static_cast<std::size_t>(i)]);

    // Above 2 (never written by the scenario) only the music plays.
    rig.reg(REG_RECIPE_REPEATS) = 3;
    // Only the call names are checked; the returned trace is not read.
    const auto after = rig.run(c2scene59_09, form);
    // Only the music call, then the rig's end marker: no page, no register write.
    EXPECT_EQ(vrtest::RecordingResident::callNames(), (std::vector<std::string>{"takePlayMidi", "rig:end"}));
    // That branch leaves the count as it found it.
    EXPECT_EQ(rig.reg(REG_RECIPE_REPEATS), 3);
    (void)after;
}

// Each amount's text in the doctor's dictation and in character 25's
// recital: the first ingredient from the numeral table, the others from
// the digit table. An amount outside the tables (which the outside module
// may have left in the registers) is spoken as an empty piece, and the
// page keeps its three pieces an ingredient.
TEST(Chap02Scenes, c2scene59_09SpeaksEachAmountFromItsTable)
{
    // One amount for all five registers, with the pieces expected from each table.
    struct Case {
        // The amount written to every register.
        int amount;
        // Expected piece for the first ingredient, from the numeral table.
        const char* numeral;
        // Expected piece for the other four ingredients, from the digit table.
        const char* digit;
    };
    // 0 to 9 are in both tables, with 0 spoken as a full-width zero in the numeral table too. 10,
    // -1 and 1000 fall outside the tables and are spoken as empty pieces.
    const Case cases[] = {
        {0, "０", "０"}, {1, "一", "１"}, {2, "二", "２"}, {3, "三", "３"}, {4, "四", "４"},
        {5, "五", "５"}, {6, "六", "６"}, {7, "七", "７"}, {8, "八", "８"}, {9, "九", "９"},
        {10, "", ""},    {-1, "", ""},    {1000, "", ""},
    };
    // Each amount gets two fresh rigs, one for the dictation and one for the recital.
    for (const Case& k : cases) {
        // Names the amount in any failure message from this iteration.
        SCOPED_TRACE(k.amount);
        // First piece from the numeral table, the other four from the digit table.
        const std::vector<std::string> expected{k.numeral, k.digit, k.digit, k.digit, k.digit};
        {
            // Fresh registers, with 605 left at 0, so the repeat path's dictation plays.
            vrtest::SceneRig rig;
            // All five registers get the same amount, so a wrong table on any ingredient shows up.
            for (int i = 0; i < 5; ++i)
                rig.reg(REG_RECIPE_AMOUNT + i) = k.amount;
            // The repeat path speaks the amounts straight from the registers, so the table values
            // written above are what the pages carry.
            const auto run = rig.run(c2scene59_09, vrtest::TraceForm{15});
            // An empty piece still counts as a piece, so the nine- and six-piece shapes hold and
            // the empty strings land in their places.
            EXPECT_EQ(dictatedAmounts(run.calls), expected);
        }
        {
            // A separate rig, so the 605 written by the dictation run above does not reach this
            // one.
            vrtest::SceneRig rig;
            // 2 takes the settled path, and with 25 in the party that path has her recital.
            rig.reg(REG_RECIPE_REPEATS) = 2;
            // Puts 25 in the party through the same membership register the table presets use.
            rig.reg(inPartyRegister(25)) = 1;
            // The same amount in all five registers as for the dictation.
            for (int i = 0; i < 5; ++i)
                rig.reg(REG_RECIPE_AMOUNT + i) = k.amount;
            // The recital uses the same two tables as the dictation.
            const auto run = rig.run(c2scene59_09, vrtest::TraceForm{15});
            // The recital's fifteen pieces must hold the same five texts in the same places.
            EXPECT_EQ(recitedAmounts(run.calls), expected);
        }
    }
}

// One amount out of the tables among others: only its piece is empty.
TEST(Chap02Scenes, c2scene59_09AnAmountOutOfTheTablesLeavesTheOthers)
{
    // A default rig; only the five amounts are preset.
    vrtest::SceneRig rig;
    // Two amounts outside the tables, 10 first and -1 third, among three that are inside.
    const int amounts[5] = {10, 1, -1, 3, 2};
    // Registers in ingredient order, so amounts[i] is spoken as the i-th amount piece.
    for (int i = 0; i < 5; ++i)
        rig.reg(REG_RECIPE_AMOUNT + i) = amounts[i];
    // 605 is left at 0, so the repeat path's dictation plays.
    const auto run = rig.run(c2scene59_09, vrtest::TraceForm{15});
    // 10 leaves the numeral piece empty and -1 leaves its digit piece empty; 1, 3 and 2 still give
    // their full-width digits.
    EXPECT_EQ(dictatedAmounts(run.calls), (std::vector<std::string>{"", "１", "", "３", "２"}));
}

// The second powder's amount reads 0.1 to 0.3: its piece before the
// amount ends in the zero and the decimal point.
TEST(Chap02Scenes, c2scene59_04ThePowderReadsAsATenth)
{
    // A default rig; only the piece before an amount is checked, so the drawn values do not
    // matter.
    vrtest::SceneRig rig;
    // The doctor's first scene, whose nine-piece page holds the first three ingredients.
    const auto run = rig.run(c2scene59_04, vrtest::TraceForm{15});
    // Takes the first nine-piece page, the dictation page that holds the second ingredient.
    for (const Page& page : pagesOf(run.calls))
        if (page.lines.size() == 9) {
            // Piece 3 comes just before the second amount at index 4, so amounts 1 to 3 read as
            // 0.1 to 0.3.
            EXPECT_TRUE(page.lines[3].ends_with("０．")) << platform::cp932ToUtf8(page.lines[3]);
            // Checks only the first nine-piece page and stops, so a later one cannot reach the
            // failure below.
            return;
        }
    // Reached only when the run had no nine-piece page at all.
    ADD_FAILURE() << "no dictation page";
}

} // namespace
