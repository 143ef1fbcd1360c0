// Scenario 8, slots 21 and 23: the hideout's picks and the rescue, and the
// end of the scenario in the village with character 27 leaving the party
// and joining it again on the player's choice.
#include <gtest/gtest.h>

#include "chap01_cases.h"

namespace {

const vrtest::SceneCase kC1scene08_21[] = {
    {"The first pick", "isAlone 1", "", R"(
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        page 27 1
        mapJump 223 1
        page 27 1
        playMidi 9 0
        mapJump 223 2
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        mapJump 223 3
        page thiefBoss 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page hero 1
        page thiefBoss 1
        drawBU 7 4 1 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page thiefBoss 1
        page hero 1
        clearCG 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        mapJump 223 4
        page 【　謎の女　】 1
        page thiefBoss 1
        mapJump 223 5
        page thiefBoss 1
        stopMidi 0
        mapJump 223 6
        playMidi 12 0
        page hero 1
        page womanAdventurer 1
        mapJump 223 7
        page thiefBoss 1
        page womanAdventurer 1
        mapJump 223 8
        page thiefBoss 1
        page soundEffect 1
        mapJump 223 9
        page thiefBoss 1
        page thiefBoss 1
        mapJump 223 10
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        stopMidi 0
        mapJump 223 11
        playMidi 3 0
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        chrRnd 21 23 24 25 26 28 29
        page hero 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page thiefBoss 1
        mapJump 223 12
        page hero 1
        set 10814=1
        mapJump 223 13
        set 701=818
    )"},
    {"The first pick (2)", "chrRnd 21", "10030=1", R"(
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 22 1
        page 21 1
        page 30 1
        page 27 1
        mapJump 223 1
        page 27 1
        playMidi 9 0
        mapJump 223 2
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        mapJump 223 3
        page thiefBoss 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page hero 1
        page thiefBoss 1
        drawBU 7 4 1 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page thiefBoss 1
        page hero 1
        clearCG 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        mapJump 223 4
        page 【　謎の女　】 1
        page thiefBoss 1
        mapJump 223 5
        page thiefBoss 1
        stopMidi 0
        mapJump 223 6
        playMidi 12 0
        page hero 1
        page womanAdventurer 1
        mapJump 223 7
        page thiefBoss 1
        page womanAdventurer 1
        mapJump 223 8
        page thiefBoss 1
        page soundEffect 1
        mapJump 223 9
        page thiefBoss 1
        page thiefBoss 1
        mapJump 223 10
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        stopMidi 0
        mapJump 223 11
        playMidi 3 0
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        chrRnd 21 23 24 25 26 28 29
        page hero 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page thiefBoss 1
        mapJump 223 12
        page hero 1
        set 10814=1
        mapJump 223 13
        set 701=818
    )"},
    {"The first pick (3)", "chrRnd 21", "", R"(
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 22 1
        page 21 1
        page 27 1
        page 22 1
        mapJump 223 1
        page 27 1
        playMidi 9 0
        mapJump 223 2
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        mapJump 223 3
        page thiefBoss 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page hero 1
        page thiefBoss 1
        drawBU 7 4 1 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page thiefBoss 1
        page hero 1
        clearCG 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        mapJump 223 4
        page 【　謎の女　】 1
        page thiefBoss 1
        mapJump 223 5
        page thiefBoss 1
        stopMidi 0
        mapJump 223 6
        playMidi 12 0
        page hero 1
        page womanAdventurer 1
        mapJump 223 7
        page thiefBoss 1
        page womanAdventurer 1
        mapJump 223 8
        page thiefBoss 1
        page soundEffect 1
        mapJump 223 9
        page thiefBoss 1
        page thiefBoss 1
        mapJump 223 10
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        stopMidi 0
        mapJump 223 11
        playMidi 3 0
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        chrRnd 21 23 24 25 26 28 29
        page hero 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page thiefBoss 1
        mapJump 223 12
        page hero 1
        set 10814=1
        mapJump 223 13
        set 701=818
    )"},
    {"The first pick (4)", "chrRnd 21", "10030=2", R"(
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 22 1
        page 21 1
        page 27 1
        page 22 1
        mapJump 223 1
        page 27 1
        playMidi 9 0
        mapJump 223 2
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        mapJump 223 3
        page thiefBoss 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page hero 1
        page thiefBoss 1
        drawBU 7 4 1 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page thiefBoss 1
        page hero 1
        clearCG 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        mapJump 223 4
        page 【　謎の女　】 1
        page thiefBoss 1
        mapJump 223 5
        page thiefBoss 1
        stopMidi 0
        mapJump 223 6
        playMidi 12 0
        page hero 1
        page womanAdventurer 1
        mapJump 223 7
        page thiefBoss 1
        page womanAdventurer 1
        mapJump 223 8
        page thiefBoss 1
        page soundEffect 1
        mapJump 223 9
        page thiefBoss 1
        page thiefBoss 1
        mapJump 223 10
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        stopMidi 0
        mapJump 223 11
        playMidi 3 0
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        chrRnd 21 23 24 25 26 28 29
        page hero 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page thiefBoss 1
        mapJump 223 12
        page hero 1
        set 10814=1
        mapJump 223 13
        set 701=818
    )"},
    {"The first pick (5)", "chrRnd 23 | isAlone 2; chrRnd 23", "", R"(
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 23 1
        page 27 1
        mapJump 223 1
        page 27 1
        playMidi 9 0
        mapJump 223 2
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        mapJump 223 3
        page thiefBoss 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page hero 1
        page thiefBoss 1
        drawBU 7 4 1 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page thiefBoss 1
        page hero 1
        clearCG 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        mapJump 223 4
        page 【　謎の女　】 1
        page thiefBoss 1
        mapJump 223 5
        page thiefBoss 1
        stopMidi 0
        mapJump 223 6
        playMidi 12 0
        page hero 1
        page womanAdventurer 1
        mapJump 223 7
        page thiefBoss 1
        page womanAdventurer 1
        mapJump 223 8
        page thiefBoss 1
        page soundEffect 1
        mapJump 223 9
        page thiefBoss 1
        page thiefBoss 1
        mapJump 223 10
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        stopMidi 0
        mapJump 223 11
        playMidi 3 0
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        chrRnd 21 23 24 25 26 28 29
        page hero 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page thiefBoss 1
        mapJump 223 12
        page hero 1
        set 10814=1
        mapJump 223 13
        set 701=818
    )"},
    {"The first pick (6)", "chrRnd 25", "", R"(
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 25 1
        page 25 1
        page 27 1
        mapJump 223 1
        page 27 1
        playMidi 9 0
        mapJump 223 2
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        mapJump 223 3
        page thiefBoss 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page hero 1
        page thiefBoss 1
        drawBU 7 4 1 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page thiefBoss 1
        page hero 1
        clearCG 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        mapJump 223 4
        page 【　謎の女　】 1
        page thiefBoss 1
        mapJump 223 5
        page thiefBoss 1
        stopMidi 0
        mapJump 223 6
        playMidi 12 0
        page hero 1
        page womanAdventurer 1
        mapJump 223 7
        page thiefBoss 1
        page womanAdventurer 1
        mapJump 223 8
        page thiefBoss 1
        page soundEffect 1
        mapJump 223 9
        page thiefBoss 1
        page thiefBoss 1
        mapJump 223 10
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        stopMidi 0
        mapJump 223 11
        playMidi 3 0
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        chrRnd 21 23 24 25 26 28 29
        page hero 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page thiefBoss 1
        mapJump 223 12
        page hero 1
        set 10814=1
        mapJump 223 13
        set 701=818
    )"},
    {"The first pick (7)", "chrRnd 26", "", R"(
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        page 27 1
        mapJump 223 1
        page 27 1
        playMidi 9 0
        mapJump 223 2
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        mapJump 223 3
        page thiefBoss 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page hero 1
        page thiefBoss 1
        drawBU 7 4 1 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page thiefBoss 1
        page hero 1
        clearCG 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        mapJump 223 4
        page 【　謎の女　】 1
        page thiefBoss 1
        mapJump 223 5
        page thiefBoss 1
        stopMidi 0
        mapJump 223 6
        playMidi 12 0
        page hero 1
        page womanAdventurer 1
        mapJump 223 7
        page thiefBoss 1
        page womanAdventurer 1
        mapJump 223 8
        page thiefBoss 1
        page soundEffect 1
        mapJump 223 9
        page thiefBoss 1
        page thiefBoss 1
        mapJump 223 10
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        stopMidi 0
        mapJump 223 11
        playMidi 3 0
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        chrRnd 21 23 24 25 26 28 29
        page hero 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page thiefBoss 1
        mapJump 223 12
        page hero 1
        set 10814=1
        mapJump 223 13
        set 701=818
    )"},
    {"The first pick (8)", "chrRnd 28", "", R"(
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 28 1
        page 28 1
        page 27 1
        mapJump 223 1
        page 27 1
        playMidi 9 0
        mapJump 223 2
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        mapJump 223 3
        page thiefBoss 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page hero 1
        page thiefBoss 1
        drawBU 7 4 1 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page thiefBoss 1
        page hero 1
        clearCG 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        mapJump 223 4
        page 【　謎の女　】 1
        page thiefBoss 1
        mapJump 223 5
        page thiefBoss 1
        stopMidi 0
        mapJump 223 6
        playMidi 12 0
        page hero 1
        page womanAdventurer 1
        mapJump 223 7
        page thiefBoss 1
        page womanAdventurer 1
        mapJump 223 8
        page thiefBoss 1
        page soundEffect 1
        mapJump 223 9
        page thiefBoss 1
        page thiefBoss 1
        mapJump 223 10
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        stopMidi 0
        mapJump 223 11
        playMidi 3 0
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        chrRnd 21 23 24 25 26 28 29
        page hero 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page thiefBoss 1
        mapJump 223 12
        page hero 1
        set 10814=1
        mapJump 223 13
        set 701=818
    )"},
    {"The first pick (9)", "chrRnd 29", "", R"(
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 29 1
        page 27 1
        mapJump 223 1
        page 27 1
        playMidi 9 0
        mapJump 223 2
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        mapJump 223 3
        page thiefBoss 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page hero 1
        page thiefBoss 1
        drawBU 7 4 1 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page thiefBoss 1
        page hero 1
        clearCG 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        mapJump 223 4
        page 【　謎の女　】 1
        page thiefBoss 1
        mapJump 223 5
        page thiefBoss 1
        stopMidi 0
        mapJump 223 6
        playMidi 12 0
        page hero 1
        page womanAdventurer 1
        mapJump 223 7
        page thiefBoss 1
        page womanAdventurer 1
        mapJump 223 8
        page thiefBoss 1
        page soundEffect 1
        mapJump 223 9
        page thiefBoss 1
        page thiefBoss 1
        mapJump 223 10
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        stopMidi 0
        mapJump 223 11
        playMidi 3 0
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        chrRnd 21 23 24 25 26 28 29
        page hero 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page thiefBoss 1
        mapJump 223 12
        page hero 1
        set 10814=1
        mapJump 223 13
        set 701=818
    )"},
    {"The first pick (10)", "chrRnd 30", "", R"(
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 30 1
        page 27 1
        mapJump 223 1
        page 27 1
        playMidi 9 0
        mapJump 223 2
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        mapJump 223 3
        page thiefBoss 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page hero 1
        page thiefBoss 1
        drawBU 7 4 1 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page thiefBoss 1
        page hero 1
        clearCG 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        mapJump 223 4
        page 【　謎の女　】 1
        page thiefBoss 1
        mapJump 223 5
        page thiefBoss 1
        stopMidi 0
        mapJump 223 6
        playMidi 12 0
        page hero 1
        page womanAdventurer 1
        mapJump 223 7
        page thiefBoss 1
        page womanAdventurer 1
        mapJump 223 8
        page thiefBoss 1
        page soundEffect 1
        mapJump 223 9
        page thiefBoss 1
        page thiefBoss 1
        mapJump 223 10
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        stopMidi 0
        mapJump 223 11
        playMidi 3 0
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        chrRnd 21 23 24 25 26 28 29
        page hero 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page thiefBoss 1
        mapJump 223 12
        page hero 1
        set 10814=1
        mapJump 223 13
        set 701=818
    )"},
    {"The first pick (11)", "chrRnd 31", "", R"(
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 31 1
        page 27 1
        mapJump 223 1
        page 27 1
        playMidi 9 0
        mapJump 223 2
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        mapJump 223 3
        page thiefBoss 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page hero 1
        page thiefBoss 1
        drawBU 7 4 1 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page thiefBoss 1
        page hero 1
        clearCG 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        mapJump 223 4
        page 【　謎の女　】 1
        page thiefBoss 1
        mapJump 223 5
        page thiefBoss 1
        stopMidi 0
        mapJump 223 6
        playMidi 12 0
        page hero 1
        page womanAdventurer 1
        mapJump 223 7
        page thiefBoss 1
        page womanAdventurer 1
        mapJump 223 8
        page thiefBoss 1
        page soundEffect 1
        mapJump 223 9
        page thiefBoss 1
        page thiefBoss 1
        mapJump 223 10
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        stopMidi 0
        mapJump 223 11
        playMidi 3 0
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        chrRnd 21 23 24 25 26 28 29
        page hero 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page thiefBoss 1
        mapJump 223 12
        page hero 1
        set 10814=1
        mapJump 223 13
        set 701=818
    )"},
    {"The first pick (12)", "chrRnd 0 0 0 0 0 0 27 | chrRnd 0 0 0 0 0 0 30 | chrRnd 0 0 0 0 0 27 | chrRnd 27", "", R"(
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        mapJump 223 1
        page 27 1
        playMidi 9 0
        mapJump 223 2
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        mapJump 223 3
        page thiefBoss 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page hero 1
        page thiefBoss 1
        drawBU 7 4 1 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page thiefBoss 1
        page hero 1
        clearCG 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        mapJump 223 4
        page 【　謎の女　】 1
        page thiefBoss 1
        mapJump 223 5
        page thiefBoss 1
        stopMidi 0
        mapJump 223 6
        playMidi 12 0
        page hero 1
        page womanAdventurer 1
        mapJump 223 7
        page thiefBoss 1
        page womanAdventurer 1
        mapJump 223 8
        page thiefBoss 1
        page soundEffect 1
        mapJump 223 9
        page thiefBoss 1
        page thiefBoss 1
        mapJump 223 10
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        stopMidi 0
        mapJump 223 11
        playMidi 3 0
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        chrRnd 21 23 24 25 26 28 29
        page hero 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page thiefBoss 1
        mapJump 223 12
        page hero 1
        set 10814=1
        mapJump 223 13
        set 701=818
    )"},
    {"The first pick (13)", "chrRnd 24 26", "10026=1", R"(
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 24 1
        chrRnd 21 23 25 26 28 29 30 31
        page 26 1
        page hero 1
        page 24 1
        page 26 1
        page hero 1
        page 24 1
        page 27 1
        page 24 1
        mapJump 223 1
        page 27 1
        playMidi 9 0
        mapJump 223 2
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        mapJump 223 3
        page thiefBoss 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page hero 1
        page thiefBoss 1
        drawBU 7 4 1 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page thiefBoss 1
        page hero 1
        clearCG 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        mapJump 223 4
        page 【　謎の女　】 1
        page thiefBoss 1
        mapJump 223 5
        page thiefBoss 1
        stopMidi 0
        mapJump 223 6
        playMidi 12 0
        page hero 1
        page womanAdventurer 1
        mapJump 223 7
        page thiefBoss 1
        page womanAdventurer 1
        mapJump 223 8
        page thiefBoss 1
        page soundEffect 1
        mapJump 223 9
        page thiefBoss 1
        page thiefBoss 1
        mapJump 223 10
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        stopMidi 0
        mapJump 223 11
        playMidi 3 0
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        chrRnd 21 23 24 25 26 28 29
        page hero 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page thiefBoss 1
        mapJump 223 12
        page hero 1
        set 10814=1
        mapJump 223 13
        set 701=818
    )"},
    {"The first pick (14)", "chrRnd 24 21", "", R"(
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 24 1
        chrRnd 21 23 25 26 28 29 30 31
        page 21 1
        page 24 1
        page hero 1
        page 24 1
        page 27 1
        page 24 1
        mapJump 223 1
        page 27 1
        playMidi 9 0
        mapJump 223 2
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        mapJump 223 3
        page thiefBoss 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page hero 1
        page thiefBoss 1
        drawBU 7 4 1 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page thiefBoss 1
        page hero 1
        clearCG 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        mapJump 223 4
        page 【　謎の女　】 1
        page thiefBoss 1
        mapJump 223 5
        page thiefBoss 1
        stopMidi 0
        mapJump 223 6
        playMidi 12 0
        page hero 1
        page womanAdventurer 1
        mapJump 223 7
        page thiefBoss 1
        page womanAdventurer 1
        mapJump 223 8
        page thiefBoss 1
        page soundEffect 1
        mapJump 223 9
        page thiefBoss 1
        page thiefBoss 1
        mapJump 223 10
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        stopMidi 0
        mapJump 223 11
        playMidi 3 0
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        chrRnd 21 23 24 25 26 28 29
        page hero 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page thiefBoss 1
        mapJump 223 12
        page hero 1
        set 10814=1
        mapJump 223 13
        set 701=818
    )"},
    {"The first pick (15)", "chrRnd 24 31", "", R"(
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 24 1
        chrRnd 21 23 25 26 28 29 30 31
        page 31 1
        page 24 1
        page hero 1
        page 24 1
        page 27 1
        page 24 1
        mapJump 223 1
        page 27 1
        playMidi 9 0
        mapJump 223 2
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        mapJump 223 3
        page thiefBoss 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page hero 1
        page thiefBoss 1
        drawBU 7 4 1 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page thiefBoss 1
        page hero 1
        clearCG 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        mapJump 223 4
        page 【　謎の女　】 1
        page thiefBoss 1
        mapJump 223 5
        page thiefBoss 1
        stopMidi 0
        mapJump 223 6
        playMidi 12 0
        page hero 1
        page womanAdventurer 1
        mapJump 223 7
        page thiefBoss 1
        page womanAdventurer 1
        mapJump 223 8
        page thiefBoss 1
        page soundEffect 1
        mapJump 223 9
        page thiefBoss 1
        page thiefBoss 1
        mapJump 223 10
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        stopMidi 0
        mapJump 223 11
        playMidi 3 0
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        chrRnd 21 23 24 25 26 28 29
        page hero 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page thiefBoss 1
        mapJump 223 12
        page hero 1
        set 10814=1
        mapJump 223 13
        set 701=818
    )"},
    {"The first pick (16)", "chrRnd 24 24", "", R"(
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 24 1
        chrRnd 21 23 25 26 28 29 30 31
        page 27 1
        page 24 1
        page hero 1
        page 24 1
        page 27 1
        page 24 1
        mapJump 223 1
        page 27 1
        playMidi 9 0
        mapJump 223 2
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        mapJump 223 3
        page thiefBoss 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page hero 1
        page thiefBoss 1
        drawBU 7 4 1 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page thiefBoss 1
        page hero 1
        clearCG 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        mapJump 223 4
        page 【　謎の女　】 1
        page thiefBoss 1
        mapJump 223 5
        page thiefBoss 1
        stopMidi 0
        mapJump 223 6
        playMidi 12 0
        page hero 1
        page womanAdventurer 1
        mapJump 223 7
        page thiefBoss 1
        page womanAdventurer 1
        mapJump 223 8
        page thiefBoss 1
        page soundEffect 1
        mapJump 223 9
        page thiefBoss 1
        page thiefBoss 1
        mapJump 223 10
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        stopMidi 0
        mapJump 223 11
        playMidi 3 0
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        chrRnd 21 23 24 25 26 28 29
        page hero 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page thiefBoss 1
        mapJump 223 12
        page hero 1
        set 10814=1
        mapJump 223 13
        set 701=818
    )"},
    {"The one line picks and pick o", "isAlone 0 1", "", R"(
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        mapJump 223 1
        page 27 1
        playMidi 9 0
        mapJump 223 2
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1
        mapJump 223 3
        page thiefBoss 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page hero 1
        page thiefBoss 1
        drawBU 7 4 1 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page thiefBoss 1
        page hero 1
        clearCG 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        mapJump 223 4
        page 【　謎の女　】 1
        page thiefBoss 1
        mapJump 223 5
        page thiefBoss 1
        stopMidi 0
        mapJump 223 6
        playMidi 12 0
        page hero 1
        page womanAdventurer 1
        mapJump 223 7
        page thiefBoss 1
        page womanAdventurer 1
        mapJump 223 8
        page thiefBoss 1
        page soundEffect 1
        mapJump 223 9
        page thiefBoss 1
        page thiefBoss 1
        mapJump 223 10
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        stopMidi 0
        mapJump 223 11
        playMidi 3 0
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        chrRnd 21 23 24 25 26 28 29
        page hero 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page thiefBoss 1
        mapJump 223 12
        page hero 1
        set 10814=1
        mapJump 223 13
        set 701=818
    )"},
    {"The one line picks and pick o (2)", "isAlone 0 0 1", "", R"(
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        mapJump 223 1
        page 27 1
        playMidi 9 0
        mapJump 223 2
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        mapJump 223 3
        page thiefBoss 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1
        page thiefBoss 1
        page hero 1
        page thiefBoss 1
        drawBU 7 4 1 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page thiefBoss 1
        page hero 1
        clearCG 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        mapJump 223 4
        page 【　謎の女　】 1
        page thiefBoss 1
        mapJump 223 5
        page thiefBoss 1
        stopMidi 0
        mapJump 223 6
        playMidi 12 0
        page hero 1
        page womanAdventurer 1
        mapJump 223 7
        page thiefBoss 1
        page womanAdventurer 1
        mapJump 223 8
        page thiefBoss 1
        page soundEffect 1
        mapJump 223 9
        page thiefBoss 1
        page thiefBoss 1
        mapJump 223 10
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        stopMidi 0
        mapJump 223 11
        playMidi 3 0
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        chrRnd 21 23 24 25 26 28 29
        page hero 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page thiefBoss 1
        mapJump 223 12
        page hero 1
        set 10814=1
        mapJump 223 13
        set 701=818
    )"},
    {"The one line picks and pick o (3)", "isAlone 0 0 0 1", "", R"(
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        mapJump 223 1
        page 27 1
        playMidi 9 0
        mapJump 223 2
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        mapJump 223 3
        page thiefBoss 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page hero 1
        page thiefBoss 1
        drawBU 7 4 1 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page thiefBoss 1
        page hero 1
        clearCG 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        mapJump 223 4
        page 【　謎の女　】 1
        page thiefBoss 1
        mapJump 223 5
        page thiefBoss 1
        stopMidi 0
        mapJump 223 6
        playMidi 12 0
        page hero 1
        page womanAdventurer 1
        mapJump 223 7
        page thiefBoss 1
        page womanAdventurer 1
        mapJump 223 8
        page thiefBoss 1
        page soundEffect 1
        mapJump 223 9
        page thiefBoss 1
        page thiefBoss 1
        mapJump 223 10
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        stopMidi 0
        mapJump 223 11
        playMidi 3 0
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        chrRnd 21 23 24 25 26 28 29
        page hero 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page thiefBoss 1
        mapJump 223 12
        page hero 1
        set 10814=1
        mapJump 223 13
        set 701=818
    )"},
    {"The one line picks and pick o (4)", "isAlone 0 0 0 0 1", "", R"(
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        mapJump 223 1
        page 27 1
        playMidi 9 0
        mapJump 223 2
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        mapJump 223 3
        page thiefBoss 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page hero 1
        page thiefBoss 1
        drawBU 7 4 1 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1
        page thiefBoss 1
        page thiefBoss 1
        page hero 1
        clearCG 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        mapJump 223 4
        page 【　謎の女　】 1
        page thiefBoss 1
        mapJump 223 5
        page thiefBoss 1
        stopMidi 0
        mapJump 223 6
        playMidi 12 0
        page hero 1
        page womanAdventurer 1
        mapJump 223 7
        page thiefBoss 1
        page womanAdventurer 1
        mapJump 223 8
        page thiefBoss 1
        page soundEffect 1
        mapJump 223 9
        page thiefBoss 1
        page thiefBoss 1
        mapJump 223 10
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        stopMidi 0
        mapJump 223 11
        playMidi 3 0
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        chrRnd 21 23 24 25 26 28 29
        page hero 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page thiefBoss 1
        mapJump 223 12
        page hero 1
        set 10814=1
        mapJump 223 13
        set 701=818
    )"},
    {"The one line picks and pick o (5)", "isAlone 0 0 0 0 0 1", "", R"(
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        mapJump 223 1
        page 27 1
        playMidi 9 0
        mapJump 223 2
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        mapJump 223 3
        page thiefBoss 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page hero 1
        page thiefBoss 1
        drawBU 7 4 1 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page thiefBoss 1
        page hero 1
        clearCG 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        mapJump 223 4
        page 【　謎の女　】 1
        page thiefBoss 1
        mapJump 223 5
        page thiefBoss 1
        stopMidi 0
        mapJump 223 6
        playMidi 12 0
        page hero 1
        page womanAdventurer 1
        mapJump 223 7
        page thiefBoss 1
        page womanAdventurer 1
        mapJump 223 8
        page thiefBoss 1
        page soundEffect 1
        mapJump 223 9
        page thiefBoss 1
        page thiefBoss 1
        mapJump 223 10
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1
        page thiefBoss 1
        stopMidi 0
        mapJump 223 11
        playMidi 3 0
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        chrRnd 21 23 24 25 26 28 29
        page hero 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page thiefBoss 1
        mapJump 223 12
        page hero 1
        set 10814=1
        mapJump 223 13
        set 701=818
    )"},
    {"The one line picks and pick o (6)", "chrRnd 0 23", "", R"(
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        mapJump 223 1
        page 27 1
        playMidi 9 0
        mapJump 223 2
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 23 1
        mapJump 223 3
        page thiefBoss 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page hero 1
        page thiefBoss 1
        drawBU 7 4 1 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page thiefBoss 1
        page hero 1
        clearCG 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        mapJump 223 4
        page 【　謎の女　】 1
        page thiefBoss 1
        mapJump 223 5
        page thiefBoss 1
        stopMidi 0
        mapJump 223 6
        playMidi 12 0
        page hero 1
        page womanAdventurer 1
        mapJump 223 7
        page thiefBoss 1
        page womanAdventurer 1
        mapJump 223 8
        page thiefBoss 1
        page soundEffect 1
        mapJump 223 9
        page thiefBoss 1
        page thiefBoss 1
        mapJump 223 10
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        stopMidi 0
        mapJump 223 11
        playMidi 3 0
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        chrRnd 21 23 24 25 26 28 29
        page hero 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page thiefBoss 1
        mapJump 223 12
        page hero 1
        set 10814=1
        mapJump 223 13
        set 701=818
    )"},
    {"The one line picks and pick o (7)", "chrRnd 0 0 28", "", R"(
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        mapJump 223 1
        page 27 1
        playMidi 9 0
        mapJump 223 2
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        mapJump 223 3
        page thiefBoss 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 28 1
        page thiefBoss 1
        page hero 1
        page thiefBoss 1
        drawBU 7 4 1 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page thiefBoss 1
        page hero 1
        clearCG 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        mapJump 223 4
        page 【　謎の女　】 1
        page thiefBoss 1
        mapJump 223 5
        page thiefBoss 1
        stopMidi 0
        mapJump 223 6
        playMidi 12 0
        page hero 1
        page womanAdventurer 1
        mapJump 223 7
        page thiefBoss 1
        page womanAdventurer 1
        mapJump 223 8
        page thiefBoss 1
        page soundEffect 1
        mapJump 223 9
        page thiefBoss 1
        page thiefBoss 1
        mapJump 223 10
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        stopMidi 0
        mapJump 223 11
        playMidi 3 0
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        chrRnd 21 23 24 25 26 28 29
        page hero 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page thiefBoss 1
        mapJump 223 12
        page hero 1
        set 10814=1
        mapJump 223 13
        set 701=818
    )"},
    {"The one line picks and pick o (8)", "chrRnd 0 0 0 30", "", R"(
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        mapJump 223 1
        page 27 1
        playMidi 9 0
        mapJump 223 2
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        mapJump 223 3
        page thiefBoss 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page hero 1
        page thiefBoss 1
        drawBU 7 4 1 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 30 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page thiefBoss 1
        page hero 1
        clearCG 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        mapJump 223 4
        page 【　謎の女　】 1
        page thiefBoss 1
        mapJump 223 5
        page thiefBoss 1
        stopMidi 0
        mapJump 223 6
        playMidi 12 0
        page hero 1
        page womanAdventurer 1
        mapJump 223 7
        page thiefBoss 1
        page womanAdventurer 1
        mapJump 223 8
        page thiefBoss 1
        page soundEffect 1
        mapJump 223 9
        page thiefBoss 1
        page thiefBoss 1
        mapJump 223 10
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        stopMidi 0
        mapJump 223 11
        playMidi 3 0
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        chrRnd 21 23 24 25 26 28 29
        page hero 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page thiefBoss 1
        mapJump 223 12
        page hero 1
        set 10814=1
        mapJump 223 13
        set 701=818
    )"},
    {"The one line picks and pick o (9)", "chrRnd 0 0 0 0 30", "", R"(
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        mapJump 223 1
        page 27 1
        playMidi 9 0
        mapJump 223 2
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        mapJump 223 3
        page thiefBoss 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page hero 1
        page thiefBoss 1
        drawBU 7 4 1 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 30 1
        page hero 1
        page thiefBoss 1
        page thiefBoss 1
        page hero 1
        clearCG 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        mapJump 223 4
        page 【　謎の女　】 1
        page thiefBoss 1
        mapJump 223 5
        page thiefBoss 1
        stopMidi 0
        mapJump 223 6
        playMidi 12 0
        page hero 1
        page womanAdventurer 1
        mapJump 223 7
        page thiefBoss 1
        page womanAdventurer 1
        mapJump 223 8
        page thiefBoss 1
        page soundEffect 1
        mapJump 223 9
        page thiefBoss 1
        page thiefBoss 1
        mapJump 223 10
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        stopMidi 0
        mapJump 223 11
        playMidi 3 0
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        chrRnd 21 23 24 25 26 28 29
        page hero 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page thiefBoss 1
        mapJump 223 12
        page hero 1
        set 10814=1
        mapJump 223 13
        set 701=818
    )"},
    {"The one line picks and pick o (10)", "chrRnd 0 0 0 0 21", "", R"(
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        mapJump 223 1
        page 27 1
        playMidi 9 0
        mapJump 223 2
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        mapJump 223 3
        page thiefBoss 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page hero 1
        page thiefBoss 1
        drawBU 7 4 1 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 21 1
        page thiefBoss 1
        page thiefBoss 1
        page hero 1
        clearCG 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        mapJump 223 4
        page 【　謎の女　】 1
        page thiefBoss 1
        mapJump 223 5
        page thiefBoss 1
        stopMidi 0
        mapJump 223 6
        playMidi 12 0
        page hero 1
        page womanAdventurer 1
        mapJump 223 7
        page thiefBoss 1
        page womanAdventurer 1
        mapJump 223 8
        page thiefBoss 1
        page soundEffect 1
        mapJump 223 9
        page thiefBoss 1
        page thiefBoss 1
        mapJump 223 10
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        stopMidi 0
        mapJump 223 11
        playMidi 3 0
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        chrRnd 21 23 24 25 26 28 29
        page hero 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page thiefBoss 1
        mapJump 223 12
        page hero 1
        set 10814=1
        mapJump 223 13
        set 701=818
    )"},
    {"The one line picks and pick o (11)", "chrRnd 0 0 0 0 0 31", "", R"(
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        mapJump 223 1
        page 27 1
        playMidi 9 0
        mapJump 223 2
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        mapJump 223 3
        page thiefBoss 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page hero 1
        page thiefBoss 1
        drawBU 7 4 1 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page thiefBoss 1
        page hero 1
        clearCG 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        mapJump 223 4
        page 【　謎の女　】 1
        page thiefBoss 1
        mapJump 223 5
        page thiefBoss 1
        stopMidi 0
        mapJump 223 6
        playMidi 12 0
        page hero 1
        page womanAdventurer 1
        mapJump 223 7
        page thiefBoss 1
        page womanAdventurer 1
        mapJump 223 8
        page thiefBoss 1
        page soundEffect 1
        mapJump 223 9
        page thiefBoss 1
        page thiefBoss 1
        mapJump 223 10
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 31 1
        page thiefBoss 1
        stopMidi 0
        mapJump 223 11
        playMidi 3 0
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        chrRnd 21 23 24 25 26 28 29
        page hero 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page thiefBoss 1
        mapJump 223 12
        page hero 1
        set 10814=1
        mapJump 223 13
        set 701=818
    )"},
    {"Pick q", "chrRnd 0 0 0 0 0 0 21", "", R"(
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        mapJump 223 1
        page 27 1
        playMidi 9 0
        mapJump 223 2
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        mapJump 223 3
        page thiefBoss 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page hero 1
        page thiefBoss 1
        drawBU 7 4 1 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page thiefBoss 1
        page hero 1
        clearCG 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        mapJump 223 4
        page 【　謎の女　】 1
        page thiefBoss 1
        mapJump 223 5
        page thiefBoss 1
        stopMidi 0
        mapJump 223 6
        playMidi 12 0
        page hero 1
        page womanAdventurer 1
        mapJump 223 7
        page thiefBoss 1
        page womanAdventurer 1
        mapJump 223 8
        page thiefBoss 1
        page soundEffect 1
        mapJump 223 9
        page thiefBoss 1
        page thiefBoss 1
        mapJump 223 10
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        stopMidi 0
        mapJump 223 11
        playMidi 3 0
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        chrRnd 21 23 24 25 26 28 29
        page 21 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page thiefBoss 1
        mapJump 223 12
        page hero 1
        set 10814=1
        mapJump 223 13
        set 701=818
    )"},
    {"Pick q (2)", "chrRnd 0 0 0 0 0 0 23", "", R"(
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        mapJump 223 1
        page 27 1
        playMidi 9 0
        mapJump 223 2
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        mapJump 223 3
        page thiefBoss 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page hero 1
        page thiefBoss 1
        drawBU 7 4 1 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page thiefBoss 1
        page hero 1
        clearCG 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        mapJump 223 4
        page 【　謎の女　】 1
        page thiefBoss 1
        mapJump 223 5
        page thiefBoss 1
        stopMidi 0
        mapJump 223 6
        playMidi 12 0
        page hero 1
        page womanAdventurer 1
        mapJump 223 7
        page thiefBoss 1
        page womanAdventurer 1
        mapJump 223 8
        page thiefBoss 1
        page soundEffect 1
        mapJump 223 9
        page thiefBoss 1
        page thiefBoss 1
        mapJump 223 10
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        stopMidi 0
        mapJump 223 11
        playMidi 3 0
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        chrRnd 21 23 24 25 26 28 29
        page 23 1
        page womanAdventurer 1
        page 23 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page thiefBoss 1
        mapJump 223 12
        page hero 1
        set 10814=1
        mapJump 223 13
        set 701=818
    )"},
    {"Pick q (3)", "chrRnd 0 0 0 0 0 0 24", "", R"(
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        mapJump 223 1
        page 27 1
        playMidi 9 0
        mapJump 223 2
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        mapJump 223 3
        page thiefBoss 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page hero 1
        page thiefBoss 1
        drawBU 7 4 1 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page thiefBoss 1
        page hero 1
        clearCG 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        mapJump 223 4
        page 【　謎の女　】 1
        page thiefBoss 1
        mapJump 223 5
        page thiefBoss 1
        stopMidi 0
        mapJump 223 6
        playMidi 12 0
        page hero 1
        page womanAdventurer 1
        mapJump 223 7
        page thiefBoss 1
        page womanAdventurer 1
        mapJump 223 8
        page thiefBoss 1
        page soundEffect 1
        mapJump 223 9
        page thiefBoss 1
        page thiefBoss 1
        mapJump 223 10
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        stopMidi 0
        mapJump 223 11
        playMidi 3 0
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        chrRnd 21 23 24 25 26 28 29
        page 24 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page thiefBoss 1
        mapJump 223 12
        page hero 1
        set 10814=1
        mapJump 223 13
        set 701=818
    )"},
    {"Pick q (4)", "chrRnd 0 0 0 0 0 0 25", "", R"(
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        mapJump 223 1
        page 27 1
        playMidi 9 0
        mapJump 223 2
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        mapJump 223 3
        page thiefBoss 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page hero 1
        page thiefBoss 1
        drawBU 7 4 1 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page thiefBoss 1
        page hero 1
        clearCG 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        mapJump 223 4
        page 【　謎の女　】 1
        page thiefBoss 1
        mapJump 223 5
        page thiefBoss 1
        stopMidi 0
        mapJump 223 6
        playMidi 12 0
        page hero 1
        page womanAdventurer 1
        mapJump 223 7
        page thiefBoss 1
        page womanAdventurer 1
        mapJump 223 8
        page thiefBoss 1
        page soundEffect 1
        mapJump 223 9
        page thiefBoss 1
        page thiefBoss 1
        mapJump 223 10
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        stopMidi 0
        mapJump 223 11
        playMidi 3 0
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        chrRnd 21 23 24 25 26 28 29
        page 25 1
        page 25 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page thiefBoss 1
        mapJump 223 12
        page hero 1
        set 10814=1
        mapJump 223 13
        set 701=818
    )"},
    {"Pick q (5)", "chrRnd 0 0 0 0 0 0 26", "", R"(
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        mapJump 223 1
        page 27 1
        playMidi 9 0
        mapJump 223 2
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        mapJump 223 3
        page thiefBoss 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page hero 1
        page thiefBoss 1
        drawBU 7 4 1 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page thiefBoss 1
        page hero 1
        clearCG 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        mapJump 223 4
        page 【　謎の女　】 1
        page thiefBoss 1
        mapJump 223 5
        page thiefBoss 1
        stopMidi 0
        mapJump 223 6
        playMidi 12 0
        page hero 1
        page womanAdventurer 1
        mapJump 223 7
        page thiefBoss 1
        page womanAdventurer 1
        mapJump 223 8
        page thiefBoss 1
        page soundEffect 1
        mapJump 223 9
        page thiefBoss 1
        page thiefBoss 1
        mapJump 223 10
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        stopMidi 0
        mapJump 223 11
        playMidi 3 0
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        chrRnd 21 23 24 25 26 28 29
        page 26 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page thiefBoss 1
        mapJump 223 12
        page hero 1
        set 10814=1
        mapJump 223 13
        set 701=818
    )"},
    {"Pick q (6)", "chrRnd 0 0 0 0 0 0 28", "", R"(
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        mapJump 223 1
        page 27 1
        playMidi 9 0
        mapJump 223 2
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        mapJump 223 3
        page thiefBoss 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page hero 1
        page thiefBoss 1
        drawBU 7 4 1 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page thiefBoss 1
        page hero 1
        clearCG 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        mapJump 223 4
        page 【　謎の女　】 1
        page thiefBoss 1
        mapJump 223 5
        page thiefBoss 1
        stopMidi 0
        mapJump 223 6
        playMidi 12 0
        page hero 1
        page womanAdventurer 1
        mapJump 223 7
        page thiefBoss 1
        page womanAdventurer 1
        mapJump 223 8
        page thiefBoss 1
        page soundEffect 1
        mapJump 223 9
        page thiefBoss 1
        page thiefBoss 1
        mapJump 223 10
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        stopMidi 0
        mapJump 223 11
        playMidi 3 0
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        chrRnd 21 23 24 25 26 28 29
        page 28 1
        page 28 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page thiefBoss 1
        mapJump 223 12
        page hero 1
        set 10814=1
        mapJump 223 13
        set 701=818
    )"},
    {"Pick q (7)", "chrRnd 0 0 0 0 0 0 29", "", R"(
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        mapJump 223 1
        page 27 1
        playMidi 9 0
        mapJump 223 2
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        mapJump 223 3
        page thiefBoss 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page hero 1
        page thiefBoss 1
        drawBU 7 4 1 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        page thiefBoss 1
        page hero 1
        clearCG 1
        page thiefBoss 1
        page 27 1
        page thiefBoss 1
        mapJump 223 4
        page 【　謎の女　】 1
        page thiefBoss 1
        mapJump 223 5
        page thiefBoss 1
        stopMidi 0
        mapJump 223 6
        playMidi 12 0
        page hero 1
        page womanAdventurer 1
        mapJump 223 7
        page thiefBoss 1
        page womanAdventurer 1
        mapJump 223 8
        page thiefBoss 1
        page soundEffect 1
        mapJump 223 9
        page thiefBoss 1
        page thiefBoss 1
        mapJump 223 10
        page thiefBoss 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page thiefBoss 1
        stopMidi 0
        mapJump 223 11
        playMidi 3 0
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page hero 1
        chrRnd 21 23 24 25 26 28 29
        page 29 1
        page womanAdventurer 1
        page 29 1
        page 27 1
        page hero 1
        page womanAdventurer 1
        page 27 1
        page womanAdventurer 1
        page 27 1
        page thiefBoss 1
        mapJump 223 12
        page hero 1
        set 10814=1
        mapJump 223 13
        set 701=818
    )"},
    {"Plays only while its flag is clear", "", "10814=1", R"(

    )"},
};

const vrtest::SceneCase kC1scene08_23[] = {
    {"Pick s", "isAlone 0 0 1", "", R"(
        playMidi 3 0
        removeParty 7
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 3
        page hero 1
        page elfChief 1
        page elfChief 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page hero 2
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfChief 1
        page 27 1
        mapJump 377 14
        mapJump 377 15
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1
        page 27 1
        getEpty
        page 27 1
        mapJump 377 17
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page womanAdventurer 1
        page hero 1
        mapJump 377 18
        page womanAdventurer 1
        page elfChief 1
        page elfChief 1
        mapJump 377 22
        page womanAdventurer 1
        page comment 1
        page womanAdventurer 1
        page 27 1
        page 27 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 27 1
        mapJump 377 16
        page womanAdventurer 1
        mapJump 377 19
        page comment 1
        set 10801=1
        set 10820=1
        mapJump 377 20
        clearDestination
        endScenario 800
        set 701=899
    )"},
    {"Pick s (2)", "chrRnd 0 21", "", R"(
        playMidi 3 0
        removeParty 7
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 3
        page hero 1
        page elfChief 1
        page elfChief 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page hero 2
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfChief 1
        page 27 1
        mapJump 377 14
        mapJump 377 15
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 21 1
        page 27 1
        getEpty
        page 27 1
        mapJump 377 17
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page womanAdventurer 1
        page hero 1
        mapJump 377 18
        page womanAdventurer 1
        page elfChief 1
        page elfChief 1
        mapJump 377 22
        page womanAdventurer 1
        page comment 1
        page womanAdventurer 1
        page 27 1
        page 27 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 27 1
        mapJump 377 16
        page womanAdventurer 1
        mapJump 377 19
        page comment 1
        set 10801=1
        set 10820=1
        mapJump 377 20
        clearDestination
        endScenario 800
        set 701=899
    )"},
    {"Pick s (3)", "chrRnd 0 30", "", R"(
        playMidi 3 0
        removeParty 7
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 3
        page hero 1
        page elfChief 1
        page elfChief 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page hero 2
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfChief 1
        page 27 1
        mapJump 377 14
        mapJump 377 15
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 30 1
        page 27 1
        getEpty
        page 27 1
        mapJump 377 17
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page womanAdventurer 1
        page hero 1
        mapJump 377 18
        page womanAdventurer 1
        page elfChief 1
        page elfChief 1
        mapJump 377 22
        page womanAdventurer 1
        page comment 1
        page womanAdventurer 1
        page 27 1
        page 27 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 27 1
        mapJump 377 16
        page womanAdventurer 1
        mapJump 377 19
        page comment 1
        set 10801=1
        set 10820=1
        mapJump 377 20
        clearDestination
        endScenario 800
        set 701=899
    )"},
    {"Pick s (4)", "chrRnd 0 24", "", R"(
        playMidi 3 0
        removeParty 7
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 3
        page hero 1
        page elfChief 1
        page elfChief 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page hero 2
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfChief 1
        page 27 1
        mapJump 377 14
        mapJump 377 15
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 24 1
        getEpty
        page 27 1
        mapJump 377 17
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page womanAdventurer 1
        page hero 1
        mapJump 377 18
        page womanAdventurer 1
        page elfChief 1
        page elfChief 1
        mapJump 377 22
        page womanAdventurer 1
        page comment 1
        page womanAdventurer 1
        page 27 1
        page 27 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 27 1
        mapJump 377 16
        page womanAdventurer 1
        mapJump 377 19
        page comment 1
        set 10801=1
        set 10820=1
        mapJump 377 20
        clearDestination
        endScenario 800
        set 701=899
    )"},
    {"Pick s (5)", " | chrRnd 0 0 22 | chrRnd 0 27 | chrRnd 27 | getEpty -1", "", R"(
        playMidi 3 0
        removeParty 7
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 3
        page hero 1
        page elfChief 1
        page elfChief 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page hero 2
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfChief 1
        page 27 1
        mapJump 377 14
        mapJump 377 15
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        getEpty
        page 27 1
        mapJump 377 17
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page womanAdventurer 1
        page hero 1
        mapJump 377 18
        page womanAdventurer 1
        page elfChief 1
        page elfChief 1
        mapJump 377 22
        page womanAdventurer 1
        page comment 1
        page womanAdventurer 1
        page 27 1
        page 27 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 27 1
        mapJump 377 16
        page womanAdventurer 1
        mapJump 377 19
        page comment 1
        set 10801=1
        set 10820=1
        mapJump 377 20
        clearDestination
        endScenario 800
        set 701=899
    )"},
    {"Pick s (6)", "chrRnd 0 28", "", R"(
        playMidi 3 0
        removeParty 7
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 3
        page hero 1
        page elfChief 1
        page elfChief 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page hero 2
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfChief 1
        page 27 1
        mapJump 377 14
        mapJump 377 15
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 28 1
        page 28 1
        page 27 1
        getEpty
        page 27 1
        mapJump 377 17
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page womanAdventurer 1
        page hero 1
        mapJump 377 18
        page womanAdventurer 1
        page elfChief 1
        page elfChief 1
        mapJump 377 22
        page womanAdventurer 1
        page comment 1
        page womanAdventurer 1
        page 27 1
        page 27 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 27 1
        mapJump 377 16
        page womanAdventurer 1
        mapJump 377 19
        page comment 1
        set 10801=1
        set 10820=1
        mapJump 377 20
        clearDestination
        endScenario 800
        set 701=899
    )"},
    {"Pick s (7)", "chrRnd 0 28 25", "10026=1", R"(
        playMidi 3 0
        removeParty 7
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 3
        page hero 1
        page elfChief 1
        page elfChief 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page hero 2
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfChief 1
        page 27 1
        mapJump 377 14
        mapJump 377 15
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 28 1
        page 28 1
        page 26 1
        isAlone 21 23 24 25 29 30 31 (== 1)
        chrRnd 21 23 24 25 29 30 31
        page 25 1
        page 26 1
        page 27 1
        getEpty
        page 27 1
        mapJump 377 17
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page womanAdventurer 1
        page hero 1
        mapJump 377 18
        page womanAdventurer 1
        page elfChief 1
        page elfChief 1
        mapJump 377 22
        page womanAdventurer 1
        page comment 1
        page womanAdventurer 1
        page 27 1
        page 27 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 27 1
        mapJump 377 16
        page womanAdventurer 1
        mapJump 377 19
        page comment 1
        set 10801=1
        set 10820=1
        mapJump 377 20
        clearDestination
        endScenario 800
        set 701=899
    )"},
    {"Pick s (8)", "isAlone 0 0 0 1; chrRnd 0 28", "10026=1", R"(
        playMidi 3 0
        removeParty 7
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 3
        page hero 1
        page elfChief 1
        page elfChief 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page hero 2
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfChief 1
        page 27 1
        mapJump 377 14
        mapJump 377 15
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 28 1
        page 28 1
        page 26 1
        isAlone 21 23 24 25 29 30 31 (== 1)
        page 28 1
        page 26 1
        page 27 1
        getEpty
        page 27 1
        mapJump 377 17
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page womanAdventurer 1
        page hero 1
        mapJump 377 18
        page womanAdventurer 1
        page elfChief 1
        page elfChief 1
        mapJump 377 22
        page womanAdventurer 1
        page comment 1
        page womanAdventurer 1
        page 27 1
        page 27 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 27 1
        mapJump 377 16
        page womanAdventurer 1
        mapJump 377 19
        page comment 1
        set 10801=1
        set 10820=1
        mapJump 377 20
        clearDestination
        endScenario 800
        set 701=899
    )"},
    {"Pick s (9)", "chrRnd 0 28", "10026=2", R"(
        playMidi 3 0
        removeParty 7
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 3
        page hero 1
        page elfChief 1
        page elfChief 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page hero 2
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfChief 1
        page 27 1
        mapJump 377 14
        mapJump 377 15
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 28 1
        page 28 1
        page 27 1
        getEpty
        page 27 1
        mapJump 377 17
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page womanAdventurer 1
        page hero 1
        mapJump 377 18
        page womanAdventurer 1
        page elfChief 1
        page elfChief 1
        mapJump 377 22
        page womanAdventurer 1
        page comment 1
        page womanAdventurer 1
        page 27 1
        page 27 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 27 1
        mapJump 377 16
        page womanAdventurer 1
        mapJump 377 19
        page comment 1
        set 10801=1
        set 10820=1
        mapJump 377 20
        clearDestination
        endScenario 800
        set 701=899
    )"},
    {"Pick s (10)", "chrRnd 0 28 28", "10026=1", R"(
        playMidi 3 0
        removeParty 7
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 3
        page hero 1
        page elfChief 1
        page elfChief 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page hero 2
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfChief 1
        page 27 1
        mapJump 377 14
        mapJump 377 15
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 28 1
        page 28 1
        page 26 1
        isAlone 21 23 24 25 29 30 31 (== 1)
        chrRnd 21 23 24 25 29 30 31
        page 26 1
        page 27 1
        getEpty
        page 27 1
        mapJump 377 17
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page womanAdventurer 1
        page hero 1
        mapJump 377 18
        page womanAdventurer 1
        page elfChief 1
        page elfChief 1
        mapJump 377 22
        page womanAdventurer 1
        page comment 1
        page womanAdventurer 1
        page 27 1
        page 27 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 27 1
        mapJump 377 16
        page womanAdventurer 1
        mapJump 377 19
        page comment 1
        set 10801=1
        set 10820=1
        mapJump 377 20
        clearDestination
        endScenario 800
        set 701=899
    )"},
    {"Pick r", "chrRnd 21", "", R"(
        playMidi 3 0
        removeParty 7
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 3
        page hero 1
        page elfChief 1
        page elfChief 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page hero 2
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfChief 1
        page 27 1
        mapJump 377 14
        mapJump 377 15
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        getEpty
        page 27 1
        mapJump 377 17
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page womanAdventurer 1
        page hero 1
        mapJump 377 18
        page womanAdventurer 1
        page elfChief 1
        page elfChief 1
        mapJump 377 22
        page womanAdventurer 1
        page comment 1
        page womanAdventurer 1
        page 27 1
        page 27 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 27 1
        mapJump 377 16
        page womanAdventurer 1
        mapJump 377 19
        page comment 1
        set 10801=1
        set 10820=1
        mapJump 377 20
        clearDestination
        endScenario 800
        set 701=899
    )"},
    {"Pick r (2)", "chrRnd 23", "", R"(
        playMidi 3 0
        removeParty 7
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 3
        page hero 1
        page elfChief 1
        page elfChief 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 23 1
        page hero 1
        page 27 1
        page 23 1
        page hero 1
        page hero 2
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfChief 1
        page 27 1
        mapJump 377 14
        mapJump 377 15
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        getEpty
        page 27 1
        mapJump 377 17
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page womanAdventurer 1
        page hero 1
        mapJump 377 18
        page womanAdventurer 1
        page elfChief 1
        page elfChief 1
        mapJump 377 22
        page womanAdventurer 1
        page comment 1
        page womanAdventurer 1
        page 27 1
        page 27 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 27 1
        mapJump 377 16
        page womanAdventurer 1
        mapJump 377 19
        page comment 1
        set 10801=1
        set 10820=1
        mapJump 377 20
        clearDestination
        endScenario 800
        set 701=899
    )"},
    {"Pick r (3)", "chrRnd 31", "", R"(
        playMidi 3 0
        removeParty 7
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 3
        page hero 1
        page elfChief 1
        page elfChief 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 31 1
        page hero 1
        page 31 1
        page hero 2
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfChief 1
        page 27 1
        mapJump 377 14
        mapJump 377 15
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        getEpty
        page 27 1
        mapJump 377 17
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page womanAdventurer 1
        page hero 1
        mapJump 377 18
        page womanAdventurer 1
        page elfChief 1
        page elfChief 1
        mapJump 377 22
        page womanAdventurer 1
        page comment 1
        page womanAdventurer 1
        page 27 1
        page 27 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 27 1
        mapJump 377 16
        page womanAdventurer 1
        mapJump 377 19
        page comment 1
        set 10801=1
        set 10820=1
        mapJump 377 20
        clearDestination
        endScenario 800
        set 701=899
    )"},
    {"Pick r (4)", "chrRnd 24 | isAlone 2 2; chrRnd 24", "", R"(
        playMidi 3 0
        removeParty 7
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 3
        page hero 1
        page elfChief 1
        page elfChief 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 24 1
        page hero 1
        page hero 2
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfChief 1
        page 27 1
        mapJump 377 14
        mapJump 377 15
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        getEpty
        page 27 1
        mapJump 377 17
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page womanAdventurer 1
        page hero 1
        mapJump 377 18
        page womanAdventurer 1
        page elfChief 1
        page elfChief 1
        mapJump 377 22
        page womanAdventurer 1
        page comment 1
        page womanAdventurer 1
        page 27 1
        page 27 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 27 1
        mapJump 377 16
        page womanAdventurer 1
        mapJump 377 19
        page comment 1
        set 10801=1
        set 10820=1
        mapJump 377 20
        clearDestination
        endScenario 800
        set 701=899
    )"},
    {"Pick r (5)", "chrRnd 28", "", R"(
        playMidi 3 0
        removeParty 7
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 3
        page hero 1
        page elfChief 1
        page elfChief 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 28 1
        page hero 1
        page hero 2
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfChief 1
        page 27 1
        mapJump 377 14
        mapJump 377 15
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        getEpty
        page 27 1
        mapJump 377 17
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page womanAdventurer 1
        page hero 1
        mapJump 377 18
        page womanAdventurer 1
        page elfChief 1
        page elfChief 1
        mapJump 377 22
        page womanAdventurer 1
        page comment 1
        page womanAdventurer 1
        page 27 1
        page 27 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 27 1
        mapJump 377 16
        page womanAdventurer 1
        mapJump 377 19
        page comment 1
        set 10801=1
        set 10820=1
        mapJump 377 20
        clearDestination
        endScenario 800
        set 701=899
    )"},
    {"Pick r (6)", "isAlone 0 1", "", R"(
        playMidi 3 0
        removeParty 7
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 3
        page hero 1
        page elfChief 1
        page elfChief 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page 27 1
        page hero 2
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfChief 1
        page 27 1
        mapJump 377 14
        mapJump 377 15
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        getEpty
        page 27 1
        mapJump 377 17
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page womanAdventurer 1
        page hero 1
        mapJump 377 18
        page womanAdventurer 1
        page elfChief 1
        page elfChief 1
        mapJump 377 22
        page womanAdventurer 1
        page comment 1
        page womanAdventurer 1
        page 27 1
        page 27 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 27 1
        mapJump 377 16
        page womanAdventurer 1
        mapJump 377 19
        page comment 1
        set 10801=1
        set 10820=1
        mapJump 377 20
        clearDestination
        endScenario 800
        set 701=899
    )"},
    {"Character27 joins only with room and the first entry", "getEpty 1; messSelectStart 1", "", R"(
        playMidi 3 0
        removeParty 7
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 3
        page hero 1
        page elfChief 1
        page elfChief 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page hero 2
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfChief 1
        page 27 1
        mapJump 377 14
        mapJump 377 15
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        getEpty
        choose 2 [16 16]
        page partyParameter 1
        addParty 7
        mapJump 377 17
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page womanAdventurer 1
        page hero 1
        mapJump 377 18
        page womanAdventurer 1
        page elfChief 1
        page elfChief 1
        mapJump 377 22
        page womanAdventurer 1
        page comment 1
        page womanAdventurer 1
        page 27 1
        page 27 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 27 1
        mapJump 377 16
        page womanAdventurer 1
        mapJump 377 19
        page comment 1
        set 10801=1
        set 10820=1
        mapJump 377 20
        clearDestination
        endScenario 800
        set 701=899
    )"},
    {"Character27 joins only with room and the first entry (2)", "getEpty 1; messSelectStart 2 | getEpty 2; messSelectStart 2", "", R"(
        playMidi 3 0
        removeParty 7
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 3
        page hero 1
        page elfChief 1
        page elfChief 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page hero 2
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfChief 1
        page 27 1
        mapJump 377 14
        mapJump 377 15
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        getEpty
        choose 2 [16 16]
        page 27 1
        mapJump 377 17
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page womanAdventurer 1
        page hero 1
        mapJump 377 18
        page womanAdventurer 1
        page elfChief 1
        page elfChief 1
        mapJump 377 22
        page womanAdventurer 1
        page comment 1
        page womanAdventurer 1
        page 27 1
        page 27 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 27 1
        mapJump 377 16
        page womanAdventurer 1
        mapJump 377 19
        page comment 1
        set 10801=1
        set 10820=1
        mapJump 377 20
        clearDestination
        endScenario 800
        set 701=899
    )"},
    {"Pick t", "isAlone 0 0 0 1", "", R"(
        playMidi 3 0
        removeParty 7
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 3
        page hero 1
        page elfChief 1
        page elfChief 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page hero 2
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfChief 1
        page 27 1
        mapJump 377 14
        mapJump 377 15
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        getEpty
        page 27 1
        mapJump 377 17
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page womanAdventurer 1
        page hero 1
        mapJump 377 18
        page womanAdventurer 1
        page elfChief 1
        page elfChief 1
        mapJump 377 22
        page womanAdventurer 1
        page comment 1
        page womanAdventurer 1
        page 27 1
        page 27 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1
        mapJump 377 16
        page womanAdventurer 1
        mapJump 377 19
        page comment 1
        set 10801=1
        set 10820=1
        mapJump 377 20
        clearDestination
        endScenario 800
        set 701=899
    )"},
    {"Character27 joins only with room and the first entry (3)", "getEpty 1", "", R"(
        playMidi 3 0
        removeParty 7
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 3
        page hero 1
        page elfChief 1
        page elfChief 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page hero 2
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfChief 1
        page 27 1
        mapJump 377 14
        mapJump 377 15
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        getEpty
        choose 2 [16 16]
        mapJump 377 17
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page womanAdventurer 1
        page hero 1
        mapJump 377 18
        page womanAdventurer 1
        page elfChief 1
        page elfChief 1
        mapJump 377 22
        page womanAdventurer 1
        page comment 1
        page womanAdventurer 1
        page 27 1
        page 27 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 27 1
        mapJump 377 16
        page womanAdventurer 1
        mapJump 377 19
        page comment 1
        set 10801=1
        set 10820=1
        mapJump 377 20
        clearDestination
        endScenario 800
        set 701=899
    )"},
    {"Pick t (2)", "chrRnd 0 0 25", "", R"(
        playMidi 3 0
        removeParty 7
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 3
        page hero 1
        page elfChief 1
        page elfChief 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page hero 2
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfChief 1
        page 27 1
        mapJump 377 14
        mapJump 377 15
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        getEpty
        page 27 1
        mapJump 377 17
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page womanAdventurer 1
        page hero 1
        mapJump 377 18
        page womanAdventurer 1
        page elfChief 1
        page elfChief 1
        mapJump 377 22
        page womanAdventurer 1
        page comment 1
        page womanAdventurer 1
        page 27 1
        page 27 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 25 1
        mapJump 377 16
        page womanAdventurer 1
        mapJump 377 19
        page comment 1
        set 10801=1
        set 10820=1
        mapJump 377 20
        clearDestination
        endScenario 800
        set 701=899
    )"},
    {"Pick t (3)", "chrRnd 0 0 28", "", R"(
        playMidi 3 0
        removeParty 7
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 3
        page hero 1
        page elfChief 1
        page elfChief 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page hero 2
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfChief 1
        page 27 1
        mapJump 377 14
        mapJump 377 15
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        getEpty
        page 27 1
        mapJump 377 17
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page womanAdventurer 1
        page hero 1
        mapJump 377 18
        page womanAdventurer 1
        page elfChief 1
        page elfChief 1
        mapJump 377 22
        page womanAdventurer 1
        page comment 1
        page womanAdventurer 1
        page 27 1
        page 27 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        page elfChief 1
        page womanAdventurer 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 28 1
        mapJump 377 16
        page womanAdventurer 1
        mapJump 377 19
        page comment 1
        set 10801=1
        set 10820=1
        mapJump 377 20
        clearDestination
        endScenario 800
        set 701=899
    )"},
};

TEST(Chap01Scenes, c1scene08_21) { vrtest::expectCases(c1scene08_21, kC1scene08_21, chap01test::kForm); }
TEST(Chap01Scenes, c1scene08_23) { vrtest::expectCases(c1scene08_23, kC1scene08_23, chap01test::kForm); }

} // namespace
