// Scenario 27, slots 8 to 16: the resolve by character 29 and the picks,
// the priest's menu, the factory, battle 1029 won and lost with the arrest
// and release that follow, and the reward.
#include <gtest/gtest.h>

#include "chap03_cases.h"

namespace {

// Resolve scene in which 29 may speak; each entry gives a label, the answers fed in order to the
// scene's queries, preset variables and the expected trace. The isAlone list here leaves out 29.
// Alone, 29's page shows only with the 10029=1 preset and is simply dropped without it. With
// company, the slot after the first pick's page and a hero page holds 29's page when preset and
// another hero page when not, so noBranch with no preset reads hero, hero. At the second pick, 24
// adds 24 then hero, 28 adds two 28 pages, and noBranch adds nothing.
const vrtest::SceneCase kC3scene27_08[] = {
    {"only 29 with the hero: 29 answers", "isAlone 1", "10029=1", R"(
        playMidi 107 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page 29 1
        page hero 1
        set 12710=1
        setDestination 11000
    )"},
    {"nobody with the hero", "isAlone 1", "", R"(
        playMidi 107 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page hero 1
        set 12710=1
        setDestination 11000
    )"},
    {"company with 29: 21, 29's page, 24 with the hero", "isAlone 0; chrRnd 21 24", "10029=1", R"(
        playMidi 107 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 21 1
        page hero 1
        page 29 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 24 1
        page hero 1
        set 12710=1
        setDestination 11000
    )"},
    {"company without 29: nobody, the hero's page, 28", "isAlone 0; chrRnd noBranch 28", "", R"(
        playMidi 107 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 28 1
        page 28 1
        set 12710=1
        setDestination 11000
    )"},
    {"company: 23, nobody at the second pick", "isAlone 0; chrRnd 23 noBranch", "", R"(
        playMidi 107 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 23 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        set 12710=1
        setDestination 11000
    )"},
};

// Priest's menu, where choose 2 [24 24] is followed by the messSelectStart answer. Answer 1 runs
// two priest pages, a hero page and the reward tail: parameter page, 2000 gold, flags 12701 and
// 12730, clearDestination, endScenario 2700 and then 701=2799. The scene 16 table repeats this
// tail. Answer 2 yields one priest page and stops with no flag or gold. Answer 0, outside the two
// choices, yields nothing after choose, so neither branch runs.
const vrtest::SceneCase kC3scene27_10[] = {
    {"reported: the reward and the end", "messSelectStart 1", "", R"(
        playMidi 106 0
        choose 2 [24 24]
        page s27Priest 1
        page s27Priest 1
        page hero 1
        page parameter 1
        addGold 2000
        set 12701=1
        set 12730=1
        clearDestination
        endScenario 2700
        set 701=2799
    )"},
    {"kept quiet: the priest's one page", "messSelectStart 2", "", R"(
        playMidi 106 0
        choose 2 [24 24]
        page s27Priest 1
    )"},
    {"out of range: nothing", "messSelectStart 0", "", R"(
        playMidi 106 0
        choose 2 [24 24]
    )"},
};

// Scene with a single chrRnd pick whose list, unlike the resolve scene's isAlone list, includes
// 29. Each picked character brings a different run of pages before the shared ending. 21 speaks
// three times, alternating with the hero for six pages. 25 gives 25, hero, 25; 31 gives 31 then
// hero; 28 gives one page. noBranch leaves a lone hero page in the pick's place. Every case then
// sets 12707=1 and calls mapShow 75 5 1 1 0 0 0 2, so the flag is set whichever branch ran.
const vrtest::SceneCase kC3scene27_11[] = {
    {"21", "chrRnd 21", "", R"(
        playMidi 107 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        set 12707=1
        mapShow 75 5 1 1 0 0 0 2
    )"},
    {"31", "chrRnd 31", "", R"(
        playMidi 107 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        set 12707=1
        mapShow 75 5 1 1 0 0 0 2
    )"},
    {"25", "chrRnd 25", "", R"(
        playMidi 107 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        page 25 1
        set 12707=1
        mapShow 75 5 1 1 0 0 0 2
    )"},
    {"28", "chrRnd 28", "", R"(
        playMidi 107 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        set 12707=1
        mapShow 75 5 1 1 0 0 0 2
    )"},
    {"nobody", "chrRnd noBranch", "", R"(
        playMidi 107 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        set 12707=1
        mapShow 75 5 1 1 0 0 0 2
    )"},
};

// Battle scene whose answers are used in query order, so won cases must also answer the two later
// isAlone queries and all three chrRnd queries. For example, chrRnd 21 28 29 covers the taunt
// pick, the arrest pick and the release pick. The first isAlone chooses the leader's alone or
// group line. Lost cases, given battle 0 with a 650 assignment in braces, end at battle 1029 and
// need one answer of each kind. Won cases go on through map 265 and map 40 with the same steps the
// 12a and 14 tables trace from their first playMidi 107 0.
const vrtest::SceneCase kC3scene27_12[] = {
    {"battle 1029 won alone: the lone taunt; arrested (nobody) and released alone (nobody)",
     "isAlone 1 1; chrRnd noBranch noBranch noBranch; battle 1", "", R"(
        playMidi 107 0
        mapJump 265 1
        page s27Mage 1
        page s27Thug 1
        mapJump 265 2
        page s27Thug 1
        page s27Thug 1
        page hero 1
        page hero 1
        mapJump 265 3
        page s27Thug 1
        page s27Leader 1
        page hero 1
        page s27Leader 1
        page hero 1
        page s27Leader 1
        playMidi 9 0
        mapJump 265 4
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s27Leader 2 (alone) "一人で乗り込んでくるとはな。" "てめえ一人、ここで片づけてやる。"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page s27Leader 1
        closeEventView
        battle 1029
        mapJump 265 5
        viewBattleAfter
        openEventView
        playMidi 107 0
        page s27Leader 1
        page hero 1
        mapJump 265 6
        page s27Soldier 1
        mapJump 265 7
        page hero 1
        mapJump 265 8
        playMidi 12 0
        page s27Soldier 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page s27Soldier 1
        page hero 1
        set 12708=1
        mapJump 265 9
        set 701=2706
        playMidi 107 0
        page s27Captain 1
        page s27Soldier 1
        mapJump 40 66
        page s27Soldier 1
        mapJump 40 67
        page hero 1
        page s27Captain 1
        mapJump 40 27
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s27Captain 1
        page hero 1
        page s27Captain 1
        page s27Soldier 1
        mapJump 40 68
        playMidi 3 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        mapJump 40 27
        page hero 1
        page s27Captain 1
        set 701=2708
        set 12709=1
        mapJump 40 69
        setDestination 11000
    )"},
    {"battle 1029 won with company: 21; 28 arrested; 29 at the release", "isAlone 0 0; chrRnd 21 28 29; battle 1", "",
     R"(
        playMidi 107 0
        mapJump 265 1
        page s27Mage 1
        page s27Thug 1
        mapJump 265 2
        page s27Thug 1
        page s27Thug 1
        page hero 1
        page hero 1
        mapJump 265 3
        page s27Thug 1
        page s27Leader 1
        page hero 1
        page s27Leader 1
        page hero 1
        page s27Leader 1
        playMidi 9 0
        mapJump 265 4
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s27Leader 2 (group) "雁首そろえて乗り込んでくるとはな。" "てめえら、ここで片づけてやる。"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page 21 1
        page 21 1
        page s27Leader 1
        page s27Leader 1
        closeEventView
        battle 1029
        mapJump 265 5
        viewBattleAfter
        openEventView
        playMidi 107 0
        page s27Leader 1
        page hero 1
        mapJump 265 6
        page s27Soldier 1
        mapJump 265 7
        page hero 1
        mapJump 265 8
        playMidi 12 0
        page s27Soldier 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page s27Soldier 1
        page s27Soldier 1
        page s27Soldier 1
        page hero 1
        page hero 1
        set 12708=1
        mapJump 265 9
        set 701=2706
        playMidi 107 0
        page s27Captain 1
        page s27Soldier 1
        mapJump 40 66
        page s27Soldier 1
        mapJump 40 67
        page hero 1
        page s27Captain 1
        mapJump 40 27
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s27Captain 1
        page s27Soldier 1
        mapJump 40 68
        playMidi 3 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        mapJump 40 27
        page 29 1
        page s27Soldier 1
        page s27Captain 1
        set 701=2708
        set 12709=1
        mapJump 40 69
        setDestination 11000
    )"},
    {"battle 1029 lost: nothing after it", "isAlone 0; chrRnd 24; battle 0 {650=2}", "", R"(
        playMidi 107 0
        mapJump 265 1
        page s27Mage 1
        page s27Thug 1
        mapJump 265 2
        page s27Thug 1
        page s27Thug 1
        page hero 1
        page hero 1
        mapJump 265 3
        page s27Thug 1
        page s27Leader 1
        page hero 1
        page s27Leader 1
        page hero 1
        page s27Leader 1
        playMidi 9 0
        mapJump 265 4
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s27Leader 2 (group) "雁首そろえて乗り込んでくるとはな。" "てめえら、ここで片づけてやる。"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page 24 1
        page s27Leader 1
        page s27Leader 1
        page hero 1
        page s27Leader 1
        closeEventView
        battle 1029
    )"},
    {"31 throws; lost", "isAlone 0; chrRnd 31; battle 0 {650=1}", "", R"(
        playMidi 107 0
        mapJump 265 1
        page s27Mage 1
        page s27Thug 1
        mapJump 265 2
        page s27Thug 1
        page s27Thug 1
        page hero 1
        page hero 1
        mapJump 265 3
        page s27Thug 1
        page s27Leader 1
        page hero 1
        page s27Leader 1
        page hero 1
        page s27Leader 1
        playMidi 9 0
        mapJump 265 4
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s27Leader 2 (group) "雁首そろえて乗り込んでくるとはな。" "てめえら、ここで片づけてやる。"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page soundEffect 1
        page s27Leader 1
        closeEventView
        battle 1029
    )"},
    {"25; lost", "isAlone 0; chrRnd 25; battle 0 {650=1}", "", R"(
        playMidi 107 0
        mapJump 265 1
        page s27Mage 1
        page s27Thug 1
        mapJump 265 2
        page s27Thug 1
        page s27Thug 1
        page hero 1
        page hero 1
        mapJump 265 3
        page s27Thug 1
        page s27Leader 1
        page hero 1
        page s27Leader 1
        page hero 1
        page s27Leader 1
        playMidi 9 0
        mapJump 265 4
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s27Leader 2 (group) "雁首そろえて乗り込んでくるとはな。" "てめえら、ここで片づけてやる。"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        page s27Leader 1
        closeEventView
        battle 1029
    )"},
    {"23; lost", "isAlone 0; chrRnd 23; battle 0 {650=1}", "", R"(
        playMidi 107 0
        mapJump 265 1
        page s27Mage 1
        page s27Thug 1
        mapJump 265 2
        page s27Thug 1
        page s27Thug 1
        page hero 1
        page hero 1
        mapJump 265 3
        page s27Thug 1
        page s27Leader 1
        page hero 1
        page s27Leader 1
        page hero 1
        page s27Leader 1
        playMidi 9 0
        mapJump 265 4
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s27Leader 2 (group) "雁首そろえて乗り込んでくるとはな。" "てめえら、ここで片づけてやる。"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page s27Leader 1
        closeEventView
        battle 1029
    )"},
};

// Arrest and release after the battle, checked for each arrest pick. The first chrRnd answer picks
// who speaks at the arrest, the second who speaks at the release, and isAlone 0 takes the company
// branch. The arrest pick changes the pages before set 12708=1. 21 gives 21, two soldier pages and
// hero; 23 gives 23, soldier and hero; 25 gives only its own page. 29 and 31 each give two pages
// of their own, then soldier pages and a hero page. From mapJump 265 9 on, every case shares the
// release steps, which end with set 12709=1 and setDestination 11000.
const vrtest::SceneCase kC3scene27_12a[] = {
    {"21 arrested with the soldier twice; 31 at the release", "chrRnd 21 31; isAlone 0", "", R"(
        playMidi 107 0
        page s27Leader 1
        page hero 1
        mapJump 265 6
        page s27Soldier 1
        mapJump 265 7
        page hero 1
        mapJump 265 8
        playMidi 12 0
        page s27Soldier 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page s27Soldier 1
        page s27Soldier 1
        page hero 1
        set 12708=1
        mapJump 265 9
        set 701=2706
        playMidi 107 0
        page s27Captain 1
        page s27Soldier 1
        mapJump 40 66
        page s27Soldier 1
        mapJump 40 67
        page hero 1
        page s27Captain 1
        mapJump 40 27
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s27Captain 1
        page s27Soldier 1
        mapJump 40 68
        playMidi 3 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        mapJump 40 27
        page 31 1
        page hero 1
        page s27Captain 1
        set 701=2708
        set 12709=1
        mapJump 40 69
        setDestination 11000
    )"},
    {"23", "chrRnd 23 24; isAlone 0", "", R"(
        playMidi 107 0
        page s27Leader 1
        page hero 1
        mapJump 265 6
        page s27Soldier 1
        mapJump 265 7
        page hero 1
        mapJump 265 8
        playMidi 12 0
        page s27Soldier 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page s27Soldier 1
        page hero 1
        set 12708=1
        mapJump 265 9
        set 701=2706
        playMidi 107 0
        page s27Captain 1
        page s27Soldier 1
        mapJump 40 66
        page s27Soldier 1
        mapJump 40 67
        page hero 1
        page s27Captain 1
        mapJump 40 27
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s27Captain 1
        page s27Soldier 1
        mapJump 40 68
        playMidi 3 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        mapJump 40 27
        page 24 1
        page s27Captain 1
        set 701=2708
        set 12709=1
        mapJump 40 69
        setDestination 11000
    )"},
    {"25", "chrRnd 25 24; isAlone 0", "", R"(
        playMidi 107 0
        page s27Leader 1
        page hero 1
        mapJump 265 6
        page s27Soldier 1
        mapJump 265 7
        page hero 1
        mapJump 265 8
        playMidi 12 0
        page s27Soldier 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        set 12708=1
        mapJump 265 9
        set 701=2706
        playMidi 107 0
        page s27Captain 1
        page s27Soldier 1
        mapJump 40 66
        page s27Soldier 1
        mapJump 40 67
        page hero 1
        page s27Captain 1
        mapJump 40 27
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s27Captain 1
        page s27Soldier 1
        mapJump 40 68
        playMidi 3 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        mapJump 40 27
        page 24 1
        page s27Captain 1
        set 701=2708
        set 12709=1
        mapJump 40 69
        setDestination 11000
    )"},
    {"29", "chrRnd 29 24; isAlone 0", "", R"(
        playMidi 107 0
        page s27Leader 1
        page hero 1
        mapJump 265 6
        page s27Soldier 1
        mapJump 265 7
        page hero 1
        mapJump 265 8
        playMidi 12 0
        page s27Soldier 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page 29 1
        page s27Soldier 1
        page s27Soldier 1
        page s27Soldier 1
        page hero 1
        set 12708=1
        mapJump 265 9
        set 701=2706
        playMidi 107 0
        page s27Captain 1
        page s27Soldier 1
        mapJump 40 66
        page s27Soldier 1
        mapJump 40 67
        page hero 1
        page s27Captain 1
        mapJump 40 27
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s27Captain 1
        page s27Soldier 1
        mapJump 40 68
        playMidi 3 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        mapJump 40 27
        page 24 1
        page s27Captain 1
        set 701=2708
        set 12709=1
        mapJump 40 69
        setDestination 11000
    )"},
    {"31", "chrRnd 31 24; isAlone 0", "", R"(
        playMidi 107 0
        page s27Leader 1
        page hero 1
        mapJump 265 6
        page s27Soldier 1
        mapJump 265 7
        page hero 1
        mapJump 265 8
        playMidi 12 0
        page s27Soldier 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page 31 1
        page s27Soldier 1
        page s27Soldier 1
        page hero 1
        set 12708=1
        mapJump 265 9
        set 701=2706
        playMidi 107 0
        page s27Captain 1
        page s27Soldier 1
        mapJump 40 66
        page s27Soldier 1
        mapJump 40 67
        page hero 1
        page s27Captain 1
        mapJump 40 27
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s27Captain 1
        page s27Soldier 1
        mapJump 40 68
        playMidi 3 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        mapJump 40 27
        page 24 1
        page s27Captain 1
        set 701=2708
        set 12709=1
        mapJump 40 69
        setDestination 11000
    )"},
};

// Release scene on map 40, alone and with company. Alone, the isAlone branch puts a hero page and
// a second captain page before the soldier's. A noBranch answer to chrRnd then leaves a hero page
// after mapJump 40 27. With company, the answer 26 puts 26's page in that place instead. Both
// cases set 701 to 2708 and 12709=1 before mapJump 40 69 and setDestination 11000, so the branches
// change only which pages are shown.
const vrtest::SceneCase kC3scene27_14[] = {
    {"alone: the captain marvels; nobody at the pick", "isAlone 1; chrRnd noBranch", "", R"(
        playMidi 107 0
        page s27Captain 1
        page s27Soldier 1
        mapJump 40 66
        page s27Soldier 1
        mapJump 40 67
        page hero 1
        page s27Captain 1
        mapJump 40 27
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s27Captain 1
        page hero 1
        page s27Captain 1
        page s27Soldier 1
        mapJump 40 68
        playMidi 3 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        mapJump 40 27
        page hero 1
        page s27Captain 1
        set 701=2708
        set 12709=1
        mapJump 40 69
        setDestination 11000
    )"},
    {"with company: 26", "isAlone 0; chrRnd 26", "", R"(
        playMidi 107 0
        page s27Captain 1
        page s27Soldier 1
        mapJump 40 66
        page s27Soldier 1
        mapJump 40 67
        page hero 1
        page s27Captain 1
        mapJump 40 27
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s27Captain 1
        page s27Soldier 1
        mapJump 40 68
        playMidi 3 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        mapJump 40 27
        page 26 1
        page s27Captain 1
        set 701=2708
        set 12709=1
        mapJump 40 69
        setDestination 11000
    )"},
};

// Reward scene with no pick: isAlone only chooses the hero's line, carried in the trace with its
// alone or group wording. Both cases then run the same reward tail as answer 1 of the priest's
// menu, from the parameter page to set 701=2799. A change to that tail must therefore be made in
// both tables.
const vrtest::SceneCase kC3scene27_16[] = {
    {"alone: the lone wording", "isAlone 1", "", R"(
        playMidi 106 0
        page s27Priest 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (alone) "俺一人でやったことです。"
        page s27Priest 1
        page parameter 1
        addGold 2000
        set 12701=1
        set 12730=1
        clearDestination
        endScenario 2700
        set 701=2799
    )"},
    {"with company: the group wording", "isAlone 0", "", R"(
        playMidi 106 0
        page s27Priest 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんなでやったことです。"
        page s27Priest 1
        page parameter 1
        addGold 2000
        set 12701=1
        set 12730=1
        clearDestination
        endScenario 2700
        set 701=2799
    )"},
};

// Each test passes vrtest::expectCases a scene, the table with the matching suffix and
// chap03test::kForm. The answer strings in each table are written for the order of queries in its
// own scene, so a scene and its table must stay paired.
TEST(Chap03Scenes, c3scene27_08) { vrtest::expectCases(c3scene27_08, kC3scene27_08, chap03test::kForm); }
// Priest's menu; its table also covers answer 0, which shows nothing after the choice.
TEST(Chap03Scenes, c3scene27_10) { vrtest::expectCases(c3scene27_10, kC3scene27_10, chap03test::kForm); }
// Single-pick scene; its table has one case for each tested chrRnd answer and one for noBranch.
TEST(Chap03Scenes, c3scene27_11) { vrtest::expectCases(c3scene27_11, kC3scene27_11, chap03test::kForm); }
// Battle 1029, with the whole route in won cases and a stop at the battle in lost ones.
TEST(Chap03Scenes, c3scene27_12) { vrtest::expectCases(c3scene27_12, kC3scene27_12, chap03test::kForm); }
// Arrest and release from just after the battle, without the battle, so its cases need no battle
// answer.
TEST(Chap03Scenes, c3scene27_12a) { vrtest::expectCases(c3scene27_12a, kC3scene27_12a, chap03test::kForm); }
// Release alone and with company, covering both isAlone branches.
TEST(Chap03Scenes, c3scene27_14) { vrtest::expectCases(c3scene27_14, kC3scene27_14, chap03test::kForm); }
// Reward scene, whose two cases differ only in the hero's wording.
TEST(Chap03Scenes, c3scene27_16) { vrtest::expectCases(c3scene27_16, kC3scene27_16, chap03test::kForm); }

} // namespace
