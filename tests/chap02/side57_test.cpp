// Side scenario 57: the evening with its four picks (every id of each
// table, the alone forms, ids outside the list), the night's choice, and
// the morning.
#include <gtest/gtest.h>

#include <string>

#include "chap02_cases.h"
#include "platform/text.h"
#include "scene_trace.h"

namespace {

// Each case holds a name, the scripted answers of named calls in order, the register presets, and
// the expected trace. With isAlone answered 0, each of the two isAlone tests over 21 and 24 to 31
// is followed by a pick over the same ids. Two later picks happen whatever the tests said. An id's
// remark pages differ per pick: 21 gives page 21 1, then page 21 2 with page 22 1, then 21 2, then
// 21 1. Id 23 and noBranch yield identical traces: nothing at the first two picks, page hero 1 at
// the last two.
const vrtest::SceneCase kC2scene57_01[] = {
    {"21 picked at all four picks", "isAlone 0 0; chrRnd 21 21 21 21", "", R"(
        playMidi 108 0
        startScenario 5700
        set 701=6700
        page hero 2
        page tavernMaster 2
        page hero 1
        page tavernMaster 3
        page tavernMaster 3
        page hero 1
        isAlone 21 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 2
        chrRnd 21 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        page 23 1
        page tavernMaster 1
        page hero 2
        isAlone 21 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 24 25 26 27 28 29 30 31
        page 21 2
        page 22 1
        page tavernMaster 1
        drawBU 3 1 1 1
        page 23 2
        page tavernMaster 2
        page hero 2
        drawBU 3 2 1 1
        page 23 1
        page hero 1
        playMidi 15 0
        page 23 2
        chrRnd 21 24 25 26 27 28 29 30 31
        page 21 2
        mapJump 38 120
        page 23 2
        clearCG 1
        page hero 2
        page 23 1
        page tavernMaster 1
        page 23 2
        page tavernMaster 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page 21 1
        mapJump 38 121
        drawBU 3 2 1 1
        page 23 2
        mapJump 38 122
        page hero 1
        clearCG 1
        page tavernMaster 2
        page hero 1
        mapJump 38 123
        page 23 2
        page hero 1
        stopMidi -1
        mapJump 38 124
        playMidi 2 0
        mapJump 38 125
        drawEV 260 1 1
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
        choose 2 [22 22]
        set 10725=1
        mapJump 38 127
        recoveryAll
    )"},
    {"24 picked at all four picks", "isAlone 0 0; chrRnd 24 24 24 24", "", R"(
        playMidi 108 0
        startScenario 5700
        set 701=6700
        page hero 2
        page tavernMaster 2
        page hero 1
        page tavernMaster 3
        page tavernMaster 3
        page hero 1
        isAlone 21 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 2
        chrRnd 21 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page 23 1
        page tavernMaster 1
        page hero 2
        isAlone 21 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 24 25 26 27 28 29 30 31
        page 24 1
        drawBU 3 1 1 1
        page 23 2
        page tavernMaster 2
        page hero 2
        drawBU 3 2 1 1
        page 23 1
        page hero 1
        playMidi 15 0
        page 23 2
        chrRnd 21 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        mapJump 38 120
        page 23 2
        clearCG 1
        page hero 2
        page 23 1
        page tavernMaster 1
        page 23 2
        page tavernMaster 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page 24 1
        mapJump 38 121
        drawBU 3 2 1 1
        page 23 2
        mapJump 38 122
        page hero 1
        clearCG 1
        page tavernMaster 2
        page hero 1
        mapJump 38 123
        page 23 2
        page hero 1
        stopMidi -1
        mapJump 38 124
        playMidi 2 0
        mapJump 38 125
        drawEV 260 1 1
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
        choose 2 [22 22]
        set 10725=1
        mapJump 38 127
        recoveryAll
    )"},
    {"25 picked at all four picks", "isAlone 0 0; chrRnd 25 25 25 25", "", R"(
        playMidi 108 0
        startScenario 5700
        set 701=6700
        page hero 2
        page tavernMaster 2
        page hero 1
        page tavernMaster 3
        page tavernMaster 3
        page hero 1
        isAlone 21 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 2
        chrRnd 21 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        page 23 1
        page tavernMaster 1
        page hero 2
        isAlone 21 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 24 25 26 27 28 29 30 31
        page 25 2
        page hero 2
        page 25 1
        page hero 1
        drawBU 3 1 1 1
        page 23 2
        page tavernMaster 2
        page hero 2
        drawBU 3 2 1 1
        page 23 1
        page hero 1
        playMidi 15 0
        page 23 2
        chrRnd 21 24 25 26 27 28 29 30 31
        page 25 1
        mapJump 38 120
        page 23 2
        clearCG 1
        page hero 2
        page 23 1
        page tavernMaster 1
        page 23 2
        page tavernMaster 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page 25 2
        page tavernMaster 2
        mapJump 38 121
        drawBU 3 2 1 1
        page 23 2
        mapJump 38 122
        page hero 1
        clearCG 1
        page tavernMaster 2
        page hero 1
        mapJump 38 123
        page 23 2
        page hero 1
        stopMidi -1
        mapJump 38 124
        playMidi 2 0
        mapJump 38 125
        drawEV 260 1 1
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
        choose 2 [22 22]
        set 10725=1
        mapJump 38 127
        recoveryAll
    )"},
    {"26 picked at all four picks", "isAlone 0 0; chrRnd 26 26 26 26", "", R"(
        playMidi 108 0
        startScenario 5700
        set 701=6700
        page hero 2
        page tavernMaster 2
        page hero 1
        page tavernMaster 3
        page tavernMaster 3
        page hero 1
        isAlone 21 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 2
        chrRnd 21 24 25 26 27 28 29 30 31
        page 26 1
        page hero 2
        page 23 1
        page tavernMaster 1
        page hero 2
        isAlone 21 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 24 25 26 27 28 29 30 31
        page 26 1
        drawBU 3 1 1 1
        page 23 2
        page tavernMaster 2
        page hero 2
        drawBU 3 2 1 1
        page 23 1
        page hero 1
        playMidi 15 0
        page 23 2
        chrRnd 21 24 25 26 27 28 29 30 31
        page 26 2
        mapJump 38 120
        page 23 2
        clearCG 1
        page hero 2
        page 23 1
        page tavernMaster 1
        page 23 2
        page tavernMaster 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page 26 2
        mapJump 38 121
        drawBU 3 2 1 1
        page 23 2
        mapJump 38 122
        page hero 1
        clearCG 1
        page tavernMaster 2
        page hero 1
        mapJump 38 123
        page 23 2
        page hero 1
        stopMidi -1
        mapJump 38 124
        playMidi 2 0
        mapJump 38 125
        drawEV 260 1 1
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
        choose 2 [22 22]
        set 10725=1
        mapJump 38 127
        recoveryAll
    )"},
    {"27 picked at all four picks", "isAlone 0 0; chrRnd 27 27 27 27", "", R"(
        playMidi 108 0
        startScenario 5700
        set 701=6700
        page hero 2
        page tavernMaster 2
        page hero 1
        page tavernMaster 3
        page tavernMaster 3
        page hero 1
        isAlone 21 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 2
        chrRnd 21 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        page 23 1
        page tavernMaster 1
        page hero 2
        isAlone 21 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 24 25 26 27 28 29 30 31
        page 27 2
        drawBU 3 1 1 1
        page 23 2
        page tavernMaster 2
        page hero 2
        drawBU 3 2 1 1
        page 23 1
        page hero 1
        playMidi 15 0
        page 23 2
        chrRnd 21 24 25 26 27 28 29 30 31
        page 27 2
        mapJump 38 120
        page 23 2
        clearCG 1
        page hero 2
        page 23 1
        page tavernMaster 1
        page 23 2
        page tavernMaster 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page 27 1
        mapJump 38 121
        drawBU 3 2 1 1
        page 23 2
        mapJump 38 122
        page hero 1
        clearCG 1
        page tavernMaster 2
        page hero 1
        mapJump 38 123
        page 23 2
        page hero 1
        stopMidi -1
        mapJump 38 124
        playMidi 2 0
        mapJump 38 125
        drawEV 260 1 1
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
        choose 2 [22 22]
        set 10725=1
        mapJump 38 127
        recoveryAll
    )"},
    {"28 picked at all four picks", "isAlone 0 0; chrRnd 28 28 28 28", "", R"(
        playMidi 108 0
        startScenario 5700
        set 701=6700
        page hero 2
        page tavernMaster 2
        page hero 1
        page tavernMaster 3
        page tavernMaster 3
        page hero 1
        isAlone 21 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 2
        chrRnd 21 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        page 23 1
        page tavernMaster 1
        page hero 2
        isAlone 21 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 24 25 26 27 28 29 30 31
        page 28 2
        drawBU 3 1 1 1
        page 23 2
        page tavernMaster 2
        page hero 2
        drawBU 3 2 1 1
        page 23 1
        page hero 1
        playMidi 15 0
        page 23 2
        chrRnd 21 24 25 26 27 28 29 30 31
        page 28 2
        mapJump 38 120
        page 23 2
        clearCG 1
        page hero 2
        page 23 1
        page tavernMaster 1
        page 23 2
        page tavernMaster 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page 28 1
        mapJump 38 121
        drawBU 3 2 1 1
        page 23 2
        mapJump 38 122
        page hero 1
        clearCG 1
        page tavernMaster 2
        page hero 1
        mapJump 38 123
        page 23 2
        page hero 1
        stopMidi -1
        mapJump 38 124
        playMidi 2 0
        mapJump 38 125
        drawEV 260 1 1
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
        choose 2 [22 22]
        set 10725=1
        mapJump 38 127
        recoveryAll
    )"},
    {"29 picked at all four picks", "isAlone 0 0; chrRnd 29 29 29 29", "", R"(
        playMidi 108 0
        startScenario 5700
        set 701=6700
        page hero 2
        page tavernMaster 2
        page hero 1
        page tavernMaster 3
        page tavernMaster 3
        page hero 1
        isAlone 21 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 2
        chrRnd 21 24 25 26 27 28 29 30 31
        page 29 1
        page tavernMaster 1
        page hero 1
        page 23 1
        page tavernMaster 1
        page hero 2
        isAlone 21 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 24 25 26 27 28 29 30 31
        page 29 2
        drawBU 3 1 1 1
        page 23 2
        page tavernMaster 2
        page hero 2
        drawBU 3 2 1 1
        page 23 1
        page hero 1
        playMidi 15 0
        page 23 2
        chrRnd 21 24 25 26 27 28 29 30 31
        page 29 1
        mapJump 38 120
        page 23 2
        clearCG 1
        page hero 2
        page 23 1
        page tavernMaster 1
        page 23 2
        page tavernMaster 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page 29 1
        mapJump 38 121
        drawBU 3 2 1 1
        page 23 2
        mapJump 38 122
        page hero 1
        clearCG 1
        page tavernMaster 2
        page hero 1
        mapJump 38 123
        page 23 2
        page hero 1
        stopMidi -1
        mapJump 38 124
        playMidi 2 0
        mapJump 38 125
        drawEV 260 1 1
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
        choose 2 [22 22]
        set 10725=1
        mapJump 38 127
        recoveryAll
    )"},
    {"30 picked at all four picks", "isAlone 0 0; chrRnd 30 30 30 30", "", R"(
        playMidi 108 0
        startScenario 5700
        set 701=6700
        page hero 2
        page tavernMaster 2
        page hero 1
        page tavernMaster 3
        page tavernMaster 3
        page hero 1
        isAlone 21 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 2
        chrRnd 21 24 25 26 27 28 29 30 31
        page 30 2
        page tavernMaster 1
        page 23 1
        page tavernMaster 1
        page hero 2
        isAlone 21 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 24 25 26 27 28 29 30 31
        page 30 1
        drawBU 3 1 1 1
        page 23 2
        page tavernMaster 2
        page hero 2
        drawBU 3 2 1 1
        page 23 1
        page hero 1
        playMidi 15 0
        page 23 2
        chrRnd 21 24 25 26 27 28 29 30 31
        page 30 2
        mapJump 38 120
        page 23 2
        clearCG 1
        page hero 2
        page 23 1
        page tavernMaster 1
        page 23 2
        page tavernMaster 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page 30 1
        mapJump 38 121
        drawBU 3 2 1 1
        page 23 2
        mapJump 38 122
        page hero 1
        clearCG 1
        page tavernMaster 2
        page hero 1
        mapJump 38 123
        page 23 2
        page hero 1
        stopMidi -1
        mapJump 38 124
        playMidi 2 0
        mapJump 38 125
        drawEV 260 1 1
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
        choose 2 [22 22]
        set 10725=1
        mapJump 38 127
        recoveryAll
    )"},
    {"31 picked at all four picks", "isAlone 0 0; chrRnd 31 31 31 31", "", R"(
        playMidi 108 0
        startScenario 5700
        set 701=6700
        page hero 2
        page tavernMaster 2
        page hero 1
        page tavernMaster 3
        page tavernMaster 3
        page hero 1
        isAlone 21 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 2
        chrRnd 21 24 25 26 27 28 29 30 31
        page hero 2
        page 31 2
        page tavernMaster 1
        page 23 1
        page tavernMaster 1
        page hero 2
        isAlone 21 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 24 25 26 27 28 29 30 31
        page 31 1
        drawBU 3 1 1 1
        page 23 2
        page tavernMaster 2
        page hero 2
        drawBU 3 2 1 1
        page 23 1
        page hero 1
        playMidi 15 0
        page 23 2
        chrRnd 21 24 25 26 27 28 29 30 31
        page 31 1
        mapJump 38 120
        page 23 2
        clearCG 1
        page hero 2
        page 23 1
        page tavernMaster 1
        page 23 2
        page tavernMaster 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page 31 1
        mapJump 38 121
        drawBU 3 2 1 1
        page 23 2
        mapJump 38 122
        page hero 1
        clearCG 1
        page tavernMaster 2
        page hero 1
        mapJump 38 123
        page 23 2
        page hero 1
        stopMidi -1
        mapJump 38 124
        playMidi 2 0
        mapJump 38 125
        drawEV 260 1 1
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
        choose 2 [22 22]
        set 10725=1
        mapJump 38 127
        recoveryAll
    )"},
    {"nobody listed answers the four picks: no remark after the first and second, the hero's after the third and fourth", "isAlone 0 0; chrRnd noBranch noBranch noBranch noBranch", "", R"(
        playMidi 108 0
        startScenario 5700
        set 701=6700
        page hero 2
        page tavernMaster 2
        page hero 1
        page tavernMaster 3
        page tavernMaster 3
        page hero 1
        isAlone 21 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 2
        chrRnd 21 24 25 26 27 28 29 30 31
        page 23 1
        page tavernMaster 1
        page hero 2
        isAlone 21 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 24 25 26 27 28 29 30 31
        drawBU 3 1 1 1
        page 23 2
        page tavernMaster 2
        page hero 2
        drawBU 3 2 1 1
        page 23 1
        page hero 1
        playMidi 15 0
        page 23 2
        chrRnd 21 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 38 120
        page 23 2
        clearCG 1
        page hero 2
        page 23 1
        page tavernMaster 1
        page 23 2
        page tavernMaster 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 38 121
        drawBU 3 2 1 1
        page 23 2
        mapJump 38 122
        page hero 1
        clearCG 1
        page tavernMaster 2
        page hero 1
        mapJump 38 123
        page 23 2
        page hero 1
        stopMidi -1
        mapJump 38 124
        playMidi 2 0
        mapJump 38 125
        drawEV 260 1 1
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
        choose 2 [22 22]
        set 10725=1
        mapJump 38 127
        recoveryAll
    )"},
    {"character 23 answers the picks (not in the list): the last rows", "isAlone 0 0; chrRnd 23 23 23 23", "", R"(
        playMidi 108 0
        startScenario 5700
        set 701=6700
        page hero 2
        page tavernMaster 2
        page hero 1
        page tavernMaster 3
        page tavernMaster 3
        page hero 1
        isAlone 21 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 2
        chrRnd 21 24 25 26 27 28 29 30 31
        page 23 1
        page tavernMaster 1
        page hero 2
        isAlone 21 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 24 25 26 27 28 29 30 31
        drawBU 3 1 1 1
        page 23 2
        page tavernMaster 2
        page hero 2
        drawBU 3 2 1 1
        page 23 1
        page hero 1
        playMidi 15 0
        page 23 2
        chrRnd 21 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 38 120
        page 23 2
        clearCG 1
        page hero 2
        page 23 1
        page tavernMaster 1
        page 23 2
        page tavernMaster 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 38 121
        drawBU 3 2 1 1
        page 23 2
        mapJump 38 122
        page hero 1
        clearCG 1
        page tavernMaster 2
        page hero 1
        mapJump 38 123
        page 23 2
        page hero 1
        stopMidi -1
        mapJump 38 124
        playMidi 2 0
        mapJump 38 125
        drawEV 260 1 1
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
        choose 2 [22 22]
        set 10725=1
        mapJump 38 127
        recoveryAll
    )"},
    {"only the hero and character 23: the alone forms, then picks without a test", "isAlone 1 1; chrRnd 25 31", "", R"(
        playMidi 108 0
        startScenario 5700
        set 701=6700
        page hero 2
        page tavernMaster 2
        page hero 1
        page tavernMaster 3
        page tavernMaster 3
        page hero 1
        isAlone 21 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1
        page 23 1
        page tavernMaster 1
        page hero 2
        isAlone 21 24 25 26 27 28 29 30 31 (== 1)
        drawBU 3 1 1 1
        page 23 2
        page tavernMaster 2
        page hero 2
        drawBU 3 2 1 1
        page 23 1
        page hero 1
        playMidi 15 0
        page 23 2
        chrRnd 21 24 25 26 27 28 29 30 31
        page 25 1
        mapJump 38 120
        page 23 2
        clearCG 1
        page hero 2
        page 23 1
        page tavernMaster 1
        page 23 2
        page tavernMaster 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page 31 1
        mapJump 38 121
        drawBU 3 2 1 1
        page 23 2
        mapJump 38 122
        page hero 1
        clearCG 1
        page tavernMaster 2
        page hero 1
        mapJump 38 123
        page 23 2
        page hero 1
        stopMidi -1
        mapJump 38 124
        playMidi 2 0
        mapJump 38 125
        drawEV 260 1 1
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
        choose 2 [22 22]
        set 10725=1
        mapJump 38 127
        recoveryAll
    )"},
    {"the night after the evening: the kiss", "isAlone 1 1; chrRnd 21 21; messSelectStart 1", "", R"(
        playMidi 108 0
        startScenario 5700
        set 701=6700
        page hero 2
        page tavernMaster 2
        page hero 1
        page tavernMaster 3
        page tavernMaster 3
        page hero 1
        isAlone 21 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1
        page 23 1
        page tavernMaster 1
        page hero 2
        isAlone 21 24 25 26 27 28 29 30 31 (== 1)
        drawBU 3 1 1 1
        page 23 2
        page tavernMaster 2
        page hero 2
        drawBU 3 2 1 1
        page 23 1
        page hero 1
        playMidi 15 0
        page 23 2
        chrRnd 21 24 25 26 27 28 29 30 31
        page 21 2
        mapJump 38 120
        page 23 2
        clearCG 1
        page hero 2
        page 23 1
        page tavernMaster 1
        page 23 2
        page tavernMaster 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page 21 1
        mapJump 38 121
        drawBU 3 2 1 1
        page 23 2
        mapJump 38 122
        page hero 1
        clearCG 1
        page tavernMaster 2
        page hero 1
        mapJump 38 123
        page 23 2
        page hero 1
        stopMidi -1
        mapJump 38 124
        playMidi 2 0
        mapJump 38 125
        drawEV 260 1 1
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
        choose 2 [22 22]
        page hero 2
        page 23 1
        page hero 2
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        clearCG 1
        mapJump 38 126
        page hero 1
        page 23 1
        page hero 1
        page hero 1
        page 23 1
        drawEV 270 1 1
        page hero 1
        page 23 1
        clearCG 1
        page hero 1
        addLove 23 5
        set 10725=1
        mapJump 38 127
        recoveryAll
    )"},
    {"REG_ABORT set during the evening: the night does not play", "isAlone 1 1; chrRnd 21 21 {650=1}", "", R"(
        playMidi 108 0
        startScenario 5700
        set 701=6700
        page hero 2
        page tavernMaster 2
        page hero 1
        page tavernMaster 3
        page tavernMaster 3
        page hero 1
        isAlone 21 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1
        page 23 1
        page tavernMaster 1
        page hero 2
        isAlone 21 24 25 26 27 28 29 30 31 (== 1)
        drawBU 3 1 1 1
        page 23 2
        page tavernMaster 2
        page hero 2
        drawBU 3 2 1 1
        page 23 1
        page hero 1
        playMidi 15 0
        page 23 2
        chrRnd 21 24 25 26 27 28 29 30 31
        page 21 2
        mapJump 38 120
        page 23 2
        clearCG 1
        page hero 2
        page 23 1
        page tavernMaster 1
        page 23 2
        page tavernMaster 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page 21 1
        mapJump 38 121
        drawBU 3 2 1 1
        page 23 2
        mapJump 38 122
        page hero 1
        clearCG 1
        page tavernMaster 2
        page hero 1
        mapJump 38 123
        page 23 2
        page hero 1
        stopMidi -1
        mapJump 38 124
    )"},
};

// Starts at the night's music, the same calls the evening's traces carry from playMidi 2 0 on, so
// these cases cover the choice alone. Answer 1 plays the kiss, with drawEV 270 and addLove 23 5.
// Answer 2 plays its own pages, page hero 3 among them, and map jump 38 126, with no affection.
// Answers 0 and 3 both go straight to set 10725=1, so an answer past the two entries reads as no
// answer. Every path ends with set 10725=1, mapJump 38 127 and recoveryAll, in that order.
const vrtest::SceneCase kC2scene57_05[] = {
    {"the kiss: affection for character 23", "messSelectStart 1", "", R"(
        playMidi 2 0
        mapJump 38 125
        drawEV 260 1 1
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
        choose 2 [22 22]
        page hero 2
        page 23 1
        page hero 2
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        clearCG 1
        mapJump 38 126
        page hero 1
        page 23 1
        page hero 1
        page hero 1
        page 23 1
        drawEV 270 1 1
        page hero 1
        page 23 1
        clearCG 1
        page hero 1
        addLove 23 5
        set 10725=1
        mapJump 38 127
        recoveryAll
    )"},
    {"not: no affection change", "messSelectStart 2", "", R"(
        playMidi 2 0
        mapJump 38 125
        drawEV 260 1 1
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
        choose 2 [22 22]
        page hero 2
        page 23 1
        page hero 3
        page 23 1
        page hero 1
        page 23 1
        page hero 2
        clearCG 1
        mapJump 38 126
        page hero 1
        page 23 1
        page hero 1
        page hero 1
        set 10725=1
        mapJump 38 127
        recoveryAll
    )"},
    {"no answer: straight from the twelve pages to the end", "messSelectStart 0", "", R"(
        playMidi 2 0
        mapJump 38 125
        drawEV 260 1 1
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
        choose 2 [22 22]
        set 10725=1
        mapJump 38 127
        recoveryAll
    )"},
    {"an answer past the two entries", "messSelectStart 3", "", R"(
        playMidi 2 0
        mapJump 38 125
        drawEV 260 1 1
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
        choose 2 [22 22]
        set 10725=1
        mapJump 38 127
        recoveryAll
    )"},
};

// One case, with no answers and no presets. The morning writes 10529 and 10726 before the last map
// jump, then clears the destination. It ends scenario 5700 before writing 6799 to register 701.
// The evening's start does the reverse: it starts the scenario and then writes 6700.
const vrtest::SceneCase kC2scene57_07[] = {
    {"the morning ends the scenario", "", "", R"(
        mapJump 38 128
        playMidi 108 0
        page tavernMaster 1
        page 23 2
        page hero 2
        page 23 1
        set 10529=1
        set 10726=1
        mapJump 38 129
        clearDestination
        endScenario 5700
        set 701=6799
    )"},
};

// Each case of the evening's table is played and its trace compared. The evening's traces run
// through the night to mapJump 38 127 and recoveryAll, so this test also covers the night. Only
// the kiss case scripts an answer to the choice there; the abort case stops before it.
TEST(Chap02Scenes, c2scene57_01) { vrtest::expectCases(c2scene57_01, kC2scene57_01, chap02test::kForm); }
// The night's table, on the same shared form; these cases start at the night's music, without the
// evening before it.
TEST(Chap02Scenes, c2scene57_05) { vrtest::expectCases(c2scene57_05, kC2scene57_05, chap02test::kForm); }
// The morning's single case on the shared form; its trace begins with the map jump to 38 128.
TEST(Chap02Scenes, c2scene57_07) { vrtest::expectCases(c2scene57_07, kC2scene57_07, chap02test::kForm); }

// The entry for leaving her be ends in a full-width space; both are
// full-width text.
TEST(Chap02Scenes, c2scene57_05ChoiceTexts)
{
    // A fresh rig with nothing scripted or preset. The choice's entries are recorded when the menu
    // is shown, so they can be checked whatever answer the choice then gets.
    vrtest::SceneRig rig;
    // The default trace form is enough here, since only the choice call's arguments are read, not
    // the page pieces.
    const auto run = rig.run(c2scene57_05, vrtest::TraceForm{});
    // choiceEntries gathers the entries of each choice call in the run, one list per menu, in call
    // order.
    const auto choices = vrtest::choiceEntries(run.calls);
    // The night shows a single menu, matching the one choose 2 in every trace of its table; a
    // second menu would mean the path changed.
    ASSERT_EQ(choices.size(), 1u);
    // Two entries, as the choose 2 in the traces says; the next lines index entry 1, so this
    // assert must hold first.
    ASSERT_EQ(choices[0].size(), 2u);
    // The second entry is the one answered 2 in the table above, the path that gives no affection.
    // The reference stays valid while choices lives.
    const std::string& leave = choices[0][1];
    // std::string::ends_with compares bytes, so the full-width space literal must be in the same
    // encoding as the scene's text. The failure message converts the entry from CP932 to UTF-8 so
    // it can be read.
    EXPECT_TRUE(leave.ends_with("　")) << platform::cp932ToUtf8(leave);
    // The first entry, the kiss, must be made only of full-width characters.
    EXPECT_TRUE(vrtest::fullWidthOnly(choices[0][0]));
    // The trailing space is full-width, so it does not stop the second entry from passing the same
    // check.
    EXPECT_TRUE(vrtest::fullWidthOnly(leave));
}

} // namespace
