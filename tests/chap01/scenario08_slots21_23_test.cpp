// Scenario 8, slots 21 and 23: the hideout's picks and the rescue, and the
// end of the scenario in the village with character 27 leaving the party
// and joining it again on the player's choice; the line the closing pages
// of the chief's thanks share, and the padding of that choice's entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../frame/frame_test_support.h"
#include "chap01_cases.h"
#include "frame/cast.h"
#include "vr/VrRegisterNumbers.h"

namespace {

// Expected traces for scene 8, slot 21. Each row holds a label, the resident results in call
// order, register presets such as 10030=1, and the expected trace. A result of 0, or a call with
// no listed result, adds no pages: "chrRnd 0 0 28" puts 28 on the third chrRnd call only. Six
// picks start with an isAlone test against 1 and then a chrRnd over the nine characters 21 23 24
// 25 26 28 29 30 31. A seventh chrRnd offers only 21 23 24 25 26 28 29 and has no isAlone test
// before it. Every non-empty trace ends by setting 10814 to 1, jumping to map 223 state 13 and
// setting 701 to 818.
const vrtest::SceneCase kC1scene08_21[] = {
    {"the hero alone at the first pick", "isAlone 1", "", R"(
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
    {"21 picked, 30 in the party", "chrRnd 21", "10030=1", R"(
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
    {"21 picked without 30", "chrRnd 21", "", R"(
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
    {"21 picked, 30's register 2", "chrRnd 21", "10030=2", R"(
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
    {"23 picked", "chrRnd 23 | isAlone 2; chrRnd 23", "", R"(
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
    {"25 picked", "chrRnd 25", "", R"(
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
    {"26 picked", "chrRnd 26", "", R"(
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
    {"28 picked", "chrRnd 28", "", R"(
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
    {"29 picked", "chrRnd 29", "", R"(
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
    {"30 picked", "chrRnd 30", "", R"(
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
    {"31 picked", "chrRnd 31", "", R"(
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
    {"nobody with a page picked anywhere", "chrRnd 0 0 0 0 0 0 27 | chrRnd 0 0 0 0 0 0 30 | chrRnd 0 0 0 0 0 27 | chrRnd 27", "", R"(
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
    {"24 then 26 picked, 26 in the party", "chrRnd 24 26", "10026=1", R"(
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
    {"24 then 21 picked", "chrRnd 24 21", "", R"(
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
    {"24 then 31 picked", "chrRnd 24 31", "", R"(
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
    {"24 picked, then 24 again", "chrRnd 24 24", "", R"(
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
    {"the hero alone at the second pick", "isAlone 0 1", "", R"(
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
    {"the hero alone at the third pick", "isAlone 0 0 1", "", R"(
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
    {"the hero alone at the fourth pick", "isAlone 0 0 0 1", "", R"(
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
    {"the hero alone at the fifth pick", "isAlone 0 0 0 0 1", "", R"(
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
    {"the hero alone at the sixth pick", "isAlone 0 0 0 0 0 1", "", R"(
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
    {"23 picked at the second pick", "chrRnd 0 23", "", R"(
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
    {"28 picked at the third pick", "chrRnd 0 0 28", "", R"(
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
    {"30 picked at the fourth pick", "chrRnd 0 0 0 30", "", R"(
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
    {"30 picked at the fifth pick: she and the hero", "chrRnd 0 0 0 0 30", "", R"(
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
    {"21 picked at the fifth pick", "chrRnd 0 0 0 0 21", "", R"(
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
    {"31 picked at the sixth pick", "chrRnd 0 0 0 0 0 31", "", R"(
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
    {"21 picked at the last pick", "chrRnd 0 0 0 0 0 0 21", "", R"(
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
    {"23 picked at the last pick", "chrRnd 0 0 0 0 0 0 23", "", R"(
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
    {"24 picked at the last pick", "chrRnd 0 0 0 0 0 0 24", "", R"(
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
    {"25 picked at the last pick", "chrRnd 0 0 0 0 0 0 25", "", R"(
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
    {"26 picked at the last pick", "chrRnd 0 0 0 0 0 0 26", "", R"(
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
    {"28 picked at the last pick", "chrRnd 0 0 0 0 0 0 28", "", R"(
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
    {"29 picked at the last pick", "chrRnd 0 0 0 0 0 0 29", "", R"(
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
    {"already played: nothing", "", "10814=1", R"(

    )"},
};

// Expected traces for slot 23, run against the same chapter form as slot 21. Each trace opens with
// music 3 and removeParty 7. It ends with 10801 and 10820 set to 1, clearDestination, endScenario
// 800 and 701 set to 899. isAlone results are used in call order. The first isAlone call comes
// before the elfChief group page, which is the only page whose trace shows text. Every row leaves
// that first isAlone at 0, so "isAlone 0 1" is what makes the hero alone at the first pick. When
// chrRnd picks 28 and 10026=1, the trace adds a page for 26. It then runs a narrower isAlone and
// chrRnd over 21 23 24 25 29 30 31, with 26 and 28 left out. That extra call shifts the count: in
// "isAlone 0 0 0 1" the fourth call is that inner test, and in "chrRnd 0 28 25" the 25 lands on
// it. getEpty 1 opens a two-entry choice, shown as [16 16]. Choosing 1 adds partyParameter and
// addParty 7. Choosing 2 gives 27's page instead. Leaving it unchosen skips both.
const vrtest::SceneCase kC1scene08_23[] = {
    {"the hero alone at the second pick", "isAlone 0 0 1", "", R"(
        playMidi 3 0
        removeParty 7
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 3 (group) "そなたたちの勇気に、" "村の者は皆感謝しておる。皆の者、" "今宵は宴じゃ。"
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
    {"21 picked at the second pick", "chrRnd 0 21", "", R"(
        playMidi 3 0
        removeParty 7
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 3 (group) "そなたたちの勇気に、" "村の者は皆感謝しておる。皆の者、" "今宵は宴じゃ。"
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
    {"30 picked at the second pick", "chrRnd 0 30", "", R"(
        playMidi 3 0
        removeParty 7
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 3 (group) "そなたたちの勇気に、" "村の者は皆感謝しておる。皆の者、" "今宵は宴じゃ。"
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
    {"24 picked at the second pick", "chrRnd 0 24", "", R"(
        playMidi 3 0
        removeParty 7
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 3 (group) "そなたたちの勇気に、" "村の者は皆感謝しておる。皆の者、" "今宵は宴じゃ。"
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
    {"nobody with a page picked, no room for 27", "", "", R"(
        playMidi 3 0
        removeParty 7
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 3 (group) "そなたたちの勇気に、" "村の者は皆感謝しておる。皆の者、" "今宵は宴じゃ。"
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
    {"28 picked at the second pick, without 26", "chrRnd 0 28", "", R"(
        playMidi 3 0
        removeParty 7
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 3 (group) "そなたたちの勇気に、" "村の者は皆感謝しておる。皆の者、" "今宵は宴じゃ。"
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
    {"28 picked, 26 in the party, then 25", "chrRnd 0 28 25", "10026=1", R"(
        playMidi 3 0
        removeParty 7
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 3 (group) "そなたたちの勇気に、" "村の者は皆感謝しておる。皆の者、" "今宵は宴じゃ。"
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
    {"28 picked, 26 in the party, nobody else", "isAlone 0 0 0 1; chrRnd 0 28", "10026=1", R"(
        playMidi 3 0
        removeParty 7
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 3 (group) "そなたたちの勇気に、" "村の者は皆感謝しておる。皆の者、" "今宵は宴じゃ。"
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
    {"28 picked, 26's register 2", "chrRnd 0 28", "10026=2", R"(
        playMidi 3 0
        removeParty 7
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 3 (group) "そなたたちの勇気に、" "村の者は皆感謝しておる。皆の者、" "今宵は宴じゃ。"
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
    {"28 picked, 26 in the party, then 28 again", "chrRnd 0 28 28", "10026=1", R"(
        playMidi 3 0
        removeParty 7
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 3 (group) "そなたたちの勇気に、" "村の者は皆感謝しておる。皆の者、" "今宵は宴じゃ。"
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
    {"21 picked at the first pick", "chrRnd 21", "", R"(
        playMidi 3 0
        removeParty 7
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 3 (group) "そなたたちの勇気に、" "村の者は皆感謝しておる。皆の者、" "今宵は宴じゃ。"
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
    {"23 picked at the first pick", "chrRnd 23", "", R"(
        playMidi 3 0
        removeParty 7
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 3 (group) "そなたたちの勇気に、" "村の者は皆感謝しておる。皆の者、" "今宵は宴じゃ。"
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
    {"31 picked at the first pick", "chrRnd 31", "", R"(
        playMidi 3 0
        removeParty 7
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 3 (group) "そなたたちの勇気に、" "村の者は皆感謝しておる。皆の者、" "今宵は宴じゃ。"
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
    {"24 picked at the first pick", "chrRnd 24", "", R"(
        playMidi 3 0
        removeParty 7
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 3 (group) "そなたたちの勇気に、" "村の者は皆感謝しておる。皆の者、" "今宵は宴じゃ。"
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
    {"28 picked at the first pick", "chrRnd 28", "", R"(
        playMidi 3 0
        removeParty 7
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 3 (group) "そなたたちの勇気に、" "村の者は皆感謝しておる。皆の者、" "今宵は宴じゃ。"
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
    {"the hero alone at the first pick", "isAlone 0 1", "", R"(
        playMidi 3 0
        removeParty 7
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 3 (group) "そなたたちの勇気に、" "村の者は皆感謝しておる。皆の者、" "今宵は宴じゃ。"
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
    {"room in the party, 27 taken in", "getEpty 1; messSelectStart 1", "", R"(
        playMidi 3 0
        removeParty 7
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 3 (group) "そなたたちの勇気に、" "村の者は皆感謝しておる。皆の者、" "今宵は宴じゃ。"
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
    {"room in the party, not now", "getEpty 1; messSelectStart 2", "", R"(
        playMidi 3 0
        removeParty 7
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 3 (group) "そなたたちの勇気に、" "村の者は皆感謝しておる。皆の者、" "今宵は宴じゃ。"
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
    {"the hero alone at the last pick", "isAlone 0 0 0 1", "", R"(
        playMidi 3 0
        removeParty 7
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 3 (group) "そなたたちの勇気に、" "村の者は皆感謝しておる。皆の者、" "今宵は宴じゃ。"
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
    {"room in the party, no entry chosen", "getEpty 1", "", R"(
        playMidi 3 0
        removeParty 7
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 3 (group) "そなたたちの勇気に、" "村の者は皆感謝しておる。皆の者、" "今宵は宴じゃ。"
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
    {"25 picked at the last pick", "chrRnd 0 0 25", "", R"(
        playMidi 3 0
        removeParty 7
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 3 (group) "そなたたちの勇気に、" "村の者は皆感謝しておる。皆の者、" "今宵は宴じゃ。"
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
    {"28 picked at the last pick", "chrRnd 0 0 28", "", R"(
        playMidi 3 0
        removeParty 7
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 3 (group) "そなたたちの勇気に、" "村の者は皆感謝しておる。皆の者、" "今宵は宴じゃ。"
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

// Gives the slot-21 scene entry point and its table to expectCases under chap01test::kForm. Each
// row, including the empty-trace row with 10814=1, is checked against that row's preset registers
// and scripted results. In the hero-alone rows, a page for the hero takes the place of the chrRnd
// line at that pick. The first pick gives two hero pages and then 27's page. Every later pick
// gives a single hero page.
TEST(Chap01Scenes, c1scene08_21) { vrtest::expectCases(c1scene08_21, kC1scene08_21, chap01test::kForm); }
// The same check for slot 23 with the same form. A single mismatch in the order of pages, map
// jumps, register writes or party changes fails that row's comparison. Because every row repeats
// the whole fixed script around its one branch, any change to the shared lines means updating all
// twenty-three traces here.
TEST(Chap01Scenes, c1scene08_23) { vrtest::expectCases(c1scene08_23, kC1scene08_23, chap01test::kForm); }

// The hero's closing page after the pick of the chief's thanks ends on the
// same line whichever way the pick went (the hero alone, 23 picked, 27 with
// no branch); the trace shows the page's line count, not its text.
TEST(Chap01Scenario08Slot23Scenes, TheClosingPagesOfTheFirstPickShareTheirSecondLine)
{
    // The speaker name used for the hero. A talk-name call is taken as the hero's only when its
    // SREG_SPEAKER argument equals this string, so the match does not depend on how the name is
    // spelled in the scene.
    const std::string hero = vrkit::cast(vrkit::Role::hero);
    // The second line of the hero's first two-line page.
    auto closingLine = [&](const char* exportName, std::initializer_list<int> results) {
        // A fresh rig is made for each lookup, and its results are queued afterwards. Each lookup
        // therefore runs slot 23 once from its start with the results given to that one call.
        vrtest::SceneRig rig;
        // Queues one result per value on the named export, in order. With {0, 1} on takeIsAlone,
        // the first isAlone call (before the chief's group page) gets 0 and the second gets 1. In
        // the table, that second call is the first pick, where the hero is alone.
        for (int result : results)
            vrtest::RecordingResident::script(exportName, frametest::returns(result));
        // Runs slot 23 with a default TraceForm rather than the chapter's kForm, and keeps only
        // the ordered list of resident calls. The search below works on the raw call names and
        // string arguments, not on the condensed page lines of the table.
        const std::vector<vrtest::ResidentCall> calls = rig.run(c1scene08_23, vrtest::TraceForm{}).calls;
        // The bound i + 3 < size keeps i + 3 inside the vector and cannot wrap around, because
        // size_t stays non-negative. With 10 calls, i runs from 0 to 6. The pattern needs a hero
        // talk-name, a talk-message two calls later and a hit-return after that. Index i + 1 is
        // not checked. In every slot-23 trace shown, the hero's first two-line page is the "page
        // hero 2" right after the first pick.
        for (std::size_t i = 0; i + 3 < calls.size(); ++i)
            if (calls[i].name == "takeCharaTalkName" && calls[i].strArgs.at(SREG_SPEAKER) == hero &&
                calls[i + 2].name == "takeCharaTalkMess" && calls[i + 3].name == "takeEventHitret")
                return calls[i + 2].strArgs.at(SREG_MESSAGE);
        // Returned when no call sequence matches. The assertion below turns that into a failure,
        // so an empty result is never compared with another empty result.
        return std::string();
    };
    // The hero is alone at the first pick: the second isAlone call returns 1. The table shows 27's
    // page in place of the chrRnd line, followed directly by "page hero 2".
    const std::string alone = closingLine("takeIsAlone", {0, 1});
    // Stops the test if the pattern was not found. Without this, all three lookups could return an
    // empty string and the two equality checks would pass with nothing compared.
    ASSERT_FALSE(alone.empty());
    // 23 picked at the first pick. The trace first adds pages for 23, the hero, 27, 23 and the
    // hero, and then reaches "page hero 2". The hero's first two-line page is therefore still the
    // closing one. Its second line must match the alone case.
    EXPECT_EQ(closingLine("takeChrRnd", {23}), alone);
    // 27 is not among the nine characters the first pick offers, so it takes no branch. The trace
    // goes straight from chrRnd to "page hero 2", as in the default run.
    EXPECT_EQ(closingLine("takeChrRnd", {27}), alone);
}

// The second entry of the choice on taking 27 back is padded at its end with
// two ideographic spaces; the trace shows only the entries' byte widths.
TEST(Chap01Scenario08Slot23Scenes, TheSecondEntryEndsInTwoIdeographicSpaces)
{
    // A single run is enough, because only one choice is expected in slot 23.
    vrtest::SceneRig rig;
    // getEpty returns 1, so the scene shows the two-entry choice ("choose 2 [16 16]"). No
    // messSelectStart result is queued. This matches the "no entry chosen" row, where the trace
    // goes on to map 377 state 17 without partyParameter, addParty or 27's page.
    vrtest::RecordingResident::script("takeGetEpty", frametest::returns(1));
    // Counts the choice menus, so that a run which never shows one fails at the end instead of
    // passing with the loop body skipped.
    int menus = 0;
    // Walks every resident call from the default-form trace in order. This checks every menu
    // shown, not just the first.
    for (const vrtest::ResidentCall& call : rig.run(c1scene08_23, vrtest::TraceForm{}).calls) {
        // Only menu starts carry the entry strings. All other calls are passed over.
        if (call.name != "takeMessSelectStart")
            continue;
        // Counted before the checks. If an assertion fails, ASSERT_EQ leaves the test at once and
        // the count is never read.
        ++menus;
        // Offset 2 from SREG_CHOICE_BASE is read as the second entry. Using at() means a missing
        // slot raises an exception instead of reading an absent value.
        const std::string& second = call.strArgs.at(SREG_CHOICE_BASE + 2);
        // 16 bytes, matching the second width in the trace's [16 16]. It is an assertion because
        // substr(12) needs at least 12 bytes. With exactly 16, it leaves 16 - 12 = 4 bytes to
        // compare.
        ASSERT_EQ(second.size(), 16u);
        // Checks those last four bytes, 12 to 15, against the literal byte sequence, byte for
        // byte. Any change to the entry's length or final padding breaks either this check or the
        // width check above.
        EXPECT_EQ(second.substr(12), "\x81\x40\x81\x40");
    }
    // Exactly one menu: getEpty 1 leads to a single choice in slot 23. Zero menus would otherwise
    // have let the loop's checks pass without running.
    EXPECT_EQ(menus, 1);
}

} // namespace
