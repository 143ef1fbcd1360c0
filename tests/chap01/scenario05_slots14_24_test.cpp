// Scenario 5, slots 14 to 23: every path of the departure, the fruit, the
// thugs' battle and its aftermath, the delivery and the finding of Noela.
#include <gtest/gtest.h>

#include "chap01_cases.h"
#include "scene_trace.h"

namespace {

const vrtest::SceneCase kC1scene05_19[] = {
    {"Every branch of its picks up to the farewell", "chrRnd 23", "", R"(
        charMove 0 0 12 3
        playMidi 9 0
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 23 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＣ　】 1
        page 21 1
        page 21 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＢ　】 1
        page 【　ごろつきＡ　】 1
        closeEventView
        battle 1004
        stopMidi 0
        viewBattleAfter
        openEventView
        playMidi 12 0
        mapJump 37 4
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        set 10530=1
        mapJump 37 15
        playMidi 103 0
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page 22 1
        set 10531=1
        mapJump 37 84
        removeParty 1
        removeParty 2
        set 701=518
    )"},
    {"Every branch of its picks up to the farewell (2)", "chrRnd 24", "", R"(
        charMove 0 0 12 3
        playMidi 9 0
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 24 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＣ　】 1
        page 21 1
        page 21 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＢ　】 1
        page 【　ごろつきＡ　】 1
        closeEventView
        battle 1004
        stopMidi 0
        viewBattleAfter
        openEventView
        playMidi 12 0
        mapJump 37 4
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        set 10530=1
        mapJump 37 15
        playMidi 103 0
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page 22 1
        set 10531=1
        mapJump 37 84
        removeParty 1
        removeParty 2
        set 701=518
    )"},
    {"Every branch of its picks up to the farewell (3)", "chrRnd 26", "", R"(
        charMove 0 0 12 3
        playMidi 9 0
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 26 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＣ　】 1
        page 21 1
        page 21 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＢ　】 1
        page 【　ごろつきＡ　】 1
        closeEventView
        battle 1004
        stopMidi 0
        viewBattleAfter
        openEventView
        playMidi 12 0
        mapJump 37 4
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        set 10530=1
        mapJump 37 15
        playMidi 103 0
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page 22 1
        set 10531=1
        mapJump 37 84
        removeParty 1
        removeParty 2
        set 701=518
    )"},
    {"Every branch of its picks up to the farewell (4)", "chrRnd 27", "", R"(
        charMove 0 0 12 3
        playMidi 9 0
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 27 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＣ　】 1
        page 21 1
        page 21 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＢ　】 1
        page 【　ごろつきＡ　】 1
        closeEventView
        battle 1004
        stopMidi 0
        viewBattleAfter
        openEventView
        playMidi 12 0
        mapJump 37 4
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        set 10530=1
        mapJump 37 15
        playMidi 103 0
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page 22 1
        set 10531=1
        mapJump 37 84
        removeParty 1
        removeParty 2
        set 701=518
    )"},
    {"Every branch of its picks up to the farewell (5)", "chrRnd 28", "", R"(
        charMove 0 0 12 3
        playMidi 9 0
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 28 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＣ　】 1
        page 21 1
        page 21 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＢ　】 1
        page 【　ごろつきＡ　】 1
        closeEventView
        battle 1004
        stopMidi 0
        viewBattleAfter
        openEventView
        playMidi 12 0
        mapJump 37 4
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        set 10530=1
        mapJump 37 15
        playMidi 103 0
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page 22 1
        set 10531=1
        mapJump 37 84
        removeParty 1
        removeParty 2
        set 701=518
    )"},
    {"Every branch of its picks up to the farewell (6)", "chrRnd 29", "", R"(
        charMove 0 0 12 3
        playMidi 9 0
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 29 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＣ　】 1
        page 21 1
        page 21 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＢ　】 1
        page 【　ごろつきＡ　】 1
        closeEventView
        battle 1004
        stopMidi 0
        viewBattleAfter
        openEventView
        playMidi 12 0
        mapJump 37 4
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        set 10530=1
        mapJump 37 15
        playMidi 103 0
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page 22 1
        set 10531=1
        mapJump 37 84
        removeParty 1
        removeParty 2
        set 701=518
    )"},
    {"Every branch of its picks up to the farewell (7)", "chrRnd 30", "", R"(
        charMove 0 0 12 3
        playMidi 9 0
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 30 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＣ　】 1
        page 21 1
        page 21 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＢ　】 1
        page 【　ごろつきＡ　】 1
        closeEventView
        battle 1004
        stopMidi 0
        viewBattleAfter
        openEventView
        playMidi 12 0
        mapJump 37 4
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        set 10530=1
        mapJump 37 15
        playMidi 103 0
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page 22 1
        set 10531=1
        mapJump 37 84
        removeParty 1
        removeParty 2
        set 701=518
    )"},
    {"Every branch of its picks up to the farewell (8)", "chrRnd 31", "", R"(
        charMove 0 0 12 3
        playMidi 9 0
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 31 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＣ　】 1
        page 21 1
        page 21 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＢ　】 1
        page 【　ごろつきＡ　】 1
        closeEventView
        battle 1004
        stopMidi 0
        viewBattleAfter
        openEventView
        playMidi 12 0
        mapJump 37 4
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        set 10530=1
        mapJump 37 15
        playMidi 103 0
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page 22 1
        set 10531=1
        mapJump 37 84
        removeParty 1
        removeParty 2
        set 701=518
    )"},
    {"Every branch of its picks up to the farewell (9)", "chrRnd 0 -1 | chrRnd 0 0 -1 | chrRnd 0 0 0 -1 | chrRnd 0 0 0 21 | chrRnd 0 0 0 22 | chrRnd 0 0 0 25 | chrRnd 0 0 0 99 | chrRnd 0 0 21 | chrRnd 0 0 22 | chrRnd 0 0 25 | chrRnd 0 0 99 | chrRnd 0 21 | chrRnd 0 22 | chrRnd 0 25 | chrRnd 0 99 | chrRnd 21 | chrRnd noBranch", "", R"(
        charMove 0 0 12 3
        playMidi 9 0
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＣ　】 1
        page 21 1
        page 21 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＢ　】 1
        page 【　ごろつきＡ　】 1
        closeEventView
        battle 1004
        stopMidi 0
        viewBattleAfter
        openEventView
        playMidi 12 0
        mapJump 37 4
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        set 10530=1
        mapJump 37 15
        playMidi 103 0
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page 22 1
        set 10531=1
        mapJump 37 84
        removeParty 1
        removeParty 2
        set 701=518
    )"},
    {"Every branch of its picks up to the farewell (10)", "chrRnd 0 23", "", R"(
        charMove 0 0 12 3
        playMidi 9 0
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＣ　】 1
        page 21 1
        page 21 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 23 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＢ　】 1
        page 【　ごろつきＡ　】 1
        closeEventView
        battle 1004
        stopMidi 0
        viewBattleAfter
        openEventView
        playMidi 12 0
        mapJump 37 4
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        set 10530=1
        mapJump 37 15
        playMidi 103 0
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page 22 1
        set 10531=1
        mapJump 37 84
        removeParty 1
        removeParty 2
        set 701=518
    )"},
    {"Every branch of its picks up to the farewell (11)", "chrRnd 0 24", "", R"(
        charMove 0 0 12 3
        playMidi 9 0
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＣ　】 1
        page 21 1
        page 21 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 24 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＢ　】 1
        page 【　ごろつきＡ　】 1
        closeEventView
        battle 1004
        stopMidi 0
        viewBattleAfter
        openEventView
        playMidi 12 0
        mapJump 37 4
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        set 10530=1
        mapJump 37 15
        playMidi 103 0
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page 22 1
        set 10531=1
        mapJump 37 84
        removeParty 1
        removeParty 2
        set 701=518
    )"},
    {"Every branch of its picks up to the farewell (12)", "chrRnd 0 26", "", R"(
        charMove 0 0 12 3
        playMidi 9 0
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＣ　】 1
        page 21 1
        page 21 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 26 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＢ　】 1
        page 【　ごろつきＡ　】 1
        closeEventView
        battle 1004
        stopMidi 0
        viewBattleAfter
        openEventView
        playMidi 12 0
        mapJump 37 4
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        set 10530=1
        mapJump 37 15
        playMidi 103 0
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page 22 1
        set 10531=1
        mapJump 37 84
        removeParty 1
        removeParty 2
        set 701=518
    )"},
    {"Every branch of its picks up to the farewell (13)", "chrRnd 0 27", "", R"(
        charMove 0 0 12 3
        playMidi 9 0
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＣ　】 1
        page 21 1
        page 21 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 27 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＢ　】 1
        page 【　ごろつきＡ　】 1
        closeEventView
        battle 1004
        stopMidi 0
        viewBattleAfter
        openEventView
        playMidi 12 0
        mapJump 37 4
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        set 10530=1
        mapJump 37 15
        playMidi 103 0
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page 22 1
        set 10531=1
        mapJump 37 84
        removeParty 1
        removeParty 2
        set 701=518
    )"},
    {"Every branch of its picks up to the farewell (14)", "chrRnd 0 28", "", R"(
        charMove 0 0 12 3
        playMidi 9 0
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＣ　】 1
        page 21 1
        page 21 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 28 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＢ　】 1
        page 【　ごろつきＡ　】 1
        closeEventView
        battle 1004
        stopMidi 0
        viewBattleAfter
        openEventView
        playMidi 12 0
        mapJump 37 4
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        set 10530=1
        mapJump 37 15
        playMidi 103 0
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page 22 1
        set 10531=1
        mapJump 37 84
        removeParty 1
        removeParty 2
        set 701=518
    )"},
    {"Every branch of its picks up to the farewell (15)", "chrRnd 0 29", "", R"(
        charMove 0 0 12 3
        playMidi 9 0
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＣ　】 1
        page 21 1
        page 21 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 29 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＢ　】 1
        page 【　ごろつきＡ　】 1
        closeEventView
        battle 1004
        stopMidi 0
        viewBattleAfter
        openEventView
        playMidi 12 0
        mapJump 37 4
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        set 10530=1
        mapJump 37 15
        playMidi 103 0
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page 22 1
        set 10531=1
        mapJump 37 84
        removeParty 1
        removeParty 2
        set 701=518
    )"},
    {"Every branch of its picks up to the farewell (16)", "chrRnd 0 30", "", R"(
        charMove 0 0 12 3
        playMidi 9 0
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＣ　】 1
        page 21 1
        page 21 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 30 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＢ　】 1
        page 【　ごろつきＡ　】 1
        closeEventView
        battle 1004
        stopMidi 0
        viewBattleAfter
        openEventView
        playMidi 12 0
        mapJump 37 4
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        set 10530=1
        mapJump 37 15
        playMidi 103 0
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page 22 1
        set 10531=1
        mapJump 37 84
        removeParty 1
        removeParty 2
        set 701=518
    )"},
    {"Every branch of its picks up to the farewell (17)", "chrRnd 0 31", "", R"(
        charMove 0 0 12 3
        playMidi 9 0
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＣ　】 1
        page 21 1
        page 21 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 31 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＢ　】 1
        page 【　ごろつきＡ　】 1
        closeEventView
        battle 1004
        stopMidi 0
        viewBattleAfter
        openEventView
        playMidi 12 0
        mapJump 37 4
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        set 10530=1
        mapJump 37 15
        playMidi 103 0
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page 22 1
        set 10531=1
        mapJump 37 84
        removeParty 1
        removeParty 2
        set 701=518
    )"},
    {"Every branch of its picks up to the farewell (18)", "chrRnd 0 0 26", "", R"(
        charMove 0 0 12 3
        playMidi 9 0
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＣ　】 1
        page 21 1
        page 21 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 26 1
        page 【　ごろつきＢ　】 1
        page 【　ごろつきＡ　】 1
        closeEventView
        battle 1004
        stopMidi 0
        viewBattleAfter
        openEventView
        playMidi 12 0
        mapJump 37 4
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        set 10530=1
        mapJump 37 15
        playMidi 103 0
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page 22 1
        set 10531=1
        mapJump 37 84
        removeParty 1
        removeParty 2
        set 701=518
    )"},
    {"Every branch of its picks up to the farewell (19)", "chrRnd 0 0 27", "", R"(
        charMove 0 0 12 3
        playMidi 9 0
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＣ　】 1
        page 21 1
        page 21 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 27 1
        page 【　ごろつきＢ　】 1
        page 【　ごろつきＡ　】 1
        closeEventView
        battle 1004
        stopMidi 0
        viewBattleAfter
        openEventView
        playMidi 12 0
        mapJump 37 4
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        set 10530=1
        mapJump 37 15
        playMidi 103 0
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page 22 1
        set 10531=1
        mapJump 37 84
        removeParty 1
        removeParty 2
        set 701=518
    )"},
    {"Every branch of its picks up to the farewell (20)", "chrRnd 0 0 28", "", R"(
        charMove 0 0 12 3
        playMidi 9 0
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＣ　】 1
        page 21 1
        page 21 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 28 1
        page 【　ごろつきＢ　】 1
        page 【　ごろつきＡ　】 1
        closeEventView
        battle 1004
        stopMidi 0
        viewBattleAfter
        openEventView
        playMidi 12 0
        mapJump 37 4
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        set 10530=1
        mapJump 37 15
        playMidi 103 0
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page 22 1
        set 10531=1
        mapJump 37 84
        removeParty 1
        removeParty 2
        set 701=518
    )"},
    {"Every branch of its picks up to the farewell (21)", "chrRnd 0 0 29", "", R"(
        charMove 0 0 12 3
        playMidi 9 0
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＣ　】 1
        page 21 1
        page 21 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 29 1
        page 【　ごろつきＢ　】 1
        page 【　ごろつきＡ　】 1
        closeEventView
        battle 1004
        stopMidi 0
        viewBattleAfter
        openEventView
        playMidi 12 0
        mapJump 37 4
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        set 10530=1
        mapJump 37 15
        playMidi 103 0
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page 22 1
        set 10531=1
        mapJump 37 84
        removeParty 1
        removeParty 2
        set 701=518
    )"},
    {"Every branch of its picks up to the farewell (22)", "chrRnd 0 0 30", "", R"(
        charMove 0 0 12 3
        playMidi 9 0
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＣ　】 1
        page 21 1
        page 21 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 30 1
        page 【　ごろつきＢ　】 1
        page 【　ごろつきＡ　】 1
        closeEventView
        battle 1004
        stopMidi 0
        viewBattleAfter
        openEventView
        playMidi 12 0
        mapJump 37 4
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        set 10530=1
        mapJump 37 15
        playMidi 103 0
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page 22 1
        set 10531=1
        mapJump 37 84
        removeParty 1
        removeParty 2
        set 701=518
    )"},
    {"Every branch of its picks up to the farewell (23)", "chrRnd 0 0 23", "", R"(
        charMove 0 0 12 3
        playMidi 9 0
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＣ　】 1
        page 21 1
        page 21 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 23 1
        page hero 1
        page 【　ごろつきＢ　】 1
        page 【　ごろつきＡ　】 1
        closeEventView
        battle 1004
        stopMidi 0
        viewBattleAfter
        openEventView
        playMidi 12 0
        mapJump 37 4
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        set 10530=1
        mapJump 37 15
        playMidi 103 0
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page 22 1
        set 10531=1
        mapJump 37 84
        removeParty 1
        removeParty 2
        set 701=518
    )"},
    {"Every branch of its picks up to the farewell (24)", "chrRnd 0 0 24", "", R"(
        charMove 0 0 12 3
        playMidi 9 0
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＣ　】 1
        page 21 1
        page 21 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 24 1
        page hero 1
        page 【　ごろつきＢ　】 1
        page 【　ごろつきＡ　】 1
        closeEventView
        battle 1004
        stopMidi 0
        viewBattleAfter
        openEventView
        playMidi 12 0
        mapJump 37 4
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        set 10530=1
        mapJump 37 15
        playMidi 103 0
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page 22 1
        set 10531=1
        mapJump 37 84
        removeParty 1
        removeParty 2
        set 701=518
    )"},
    {"Every branch of its picks up to the farewell (25)", "chrRnd 0 0 31", "", R"(
        charMove 0 0 12 3
        playMidi 9 0
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＣ　】 1
        page 21 1
        page 21 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 31 1
        page hero 1
        page 31 1
        page 【　ごろつきＢ　】 1
        page 【　ごろつきＡ　】 1
        closeEventView
        battle 1004
        stopMidi 0
        viewBattleAfter
        openEventView
        playMidi 12 0
        mapJump 37 4
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        set 10530=1
        mapJump 37 15
        playMidi 103 0
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page 22 1
        set 10531=1
        mapJump 37 84
        removeParty 1
        removeParty 2
        set 701=518
    )"},
    {"Every branch of its picks up to the farewell (26)", "chrRnd 0 0 0 23", "", R"(
        charMove 0 0 12 3
        playMidi 9 0
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＣ　】 1
        page 21 1
        page 21 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＢ　】 1
        page 【　ごろつきＡ　】 1
        closeEventView
        battle 1004
        stopMidi 0
        viewBattleAfter
        openEventView
        playMidi 12 0
        mapJump 37 4
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 23 1
        set 10530=1
        mapJump 37 15
        playMidi 103 0
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page 22 1
        set 10531=1
        mapJump 37 84
        removeParty 1
        removeParty 2
        set 701=518
    )"},
    {"Every branch of its picks up to the farewell (27)", "chrRnd 0 0 0 26", "", R"(
        charMove 0 0 12 3
        playMidi 9 0
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＣ　】 1
        page 21 1
        page 21 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＢ　】 1
        page 【　ごろつきＡ　】 1
        closeEventView
        battle 1004
        stopMidi 0
        viewBattleAfter
        openEventView
        playMidi 12 0
        mapJump 37 4
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 26 1
        set 10530=1
        mapJump 37 15
        playMidi 103 0
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page 22 1
        set 10531=1
        mapJump 37 84
        removeParty 1
        removeParty 2
        set 701=518
    )"},
    {"Every branch of its picks up to the farewell (28)", "chrRnd 0 0 0 28", "", R"(
        charMove 0 0 12 3
        playMidi 9 0
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＣ　】 1
        page 21 1
        page 21 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＢ　】 1
        page 【　ごろつきＡ　】 1
        closeEventView
        battle 1004
        stopMidi 0
        viewBattleAfter
        openEventView
        playMidi 12 0
        mapJump 37 4
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 28 1
        set 10530=1
        mapJump 37 15
        playMidi 103 0
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page 22 1
        set 10531=1
        mapJump 37 84
        removeParty 1
        removeParty 2
        set 701=518
    )"},
    {"Every branch of its picks up to the farewell (29)", "chrRnd 0 0 0 29", "", R"(
        charMove 0 0 12 3
        playMidi 9 0
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＣ　】 1
        page 21 1
        page 21 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＢ　】 1
        page 【　ごろつきＡ　】 1
        closeEventView
        battle 1004
        stopMidi 0
        viewBattleAfter
        openEventView
        playMidi 12 0
        mapJump 37 4
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 29 1
        set 10530=1
        mapJump 37 15
        playMidi 103 0
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page 22 1
        set 10531=1
        mapJump 37 84
        removeParty 1
        removeParty 2
        set 701=518
    )"},
    {"Every branch of its picks up to the farewell (30)", "chrRnd 0 0 0 30", "", R"(
        charMove 0 0 12 3
        playMidi 9 0
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＣ　】 1
        page 21 1
        page 21 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＢ　】 1
        page 【　ごろつきＡ　】 1
        closeEventView
        battle 1004
        stopMidi 0
        viewBattleAfter
        openEventView
        playMidi 12 0
        mapJump 37 4
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 30 1
        set 10530=1
        mapJump 37 15
        playMidi 103 0
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page 22 1
        set 10531=1
        mapJump 37 84
        removeParty 1
        removeParty 2
        set 701=518
    )"},
    {"Every branch of its picks up to the farewell (31)", "chrRnd 0 0 0 24", "", R"(
        charMove 0 0 12 3
        playMidi 9 0
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＣ　】 1
        page 21 1
        page 21 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＢ　】 1
        page 【　ごろつきＡ　】 1
        closeEventView
        battle 1004
        stopMidi 0
        viewBattleAfter
        openEventView
        playMidi 12 0
        mapJump 37 4
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 24 1
        page hero 1
        page 24 1
        set 10530=1
        mapJump 37 15
        playMidi 103 0
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page 22 1
        set 10531=1
        mapJump 37 84
        removeParty 1
        removeParty 2
        set 701=518
    )"},
    {"Every branch of its picks up to the farewell (32)", "chrRnd 0 0 0 27", "", R"(
        charMove 0 0 12 3
        playMidi 9 0
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＣ　】 1
        page 21 1
        page 21 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＢ　】 1
        page 【　ごろつきＡ　】 1
        closeEventView
        battle 1004
        stopMidi 0
        viewBattleAfter
        openEventView
        playMidi 12 0
        mapJump 37 4
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 27 1
        page hero 1
        set 10530=1
        mapJump 37 15
        playMidi 103 0
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page 22 1
        set 10531=1
        mapJump 37 84
        removeParty 1
        removeParty 2
        set 701=518
    )"},
    {"Every branch of its picks up to the farewell (33)", "chrRnd 0 0 0 31", "", R"(
        charMove 0 0 12 3
        playMidi 9 0
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＣ　】 1
        page 21 1
        page 21 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＢ　】 1
        page 【　ごろつきＡ　】 1
        closeEventView
        battle 1004
        stopMidi 0
        viewBattleAfter
        openEventView
        playMidi 12 0
        mapJump 37 4
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 31 1
        page hero 1
        set 10530=1
        mapJump 37 15
        playMidi 103 0
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page 22 1
        set 10531=1
        mapJump 37 84
        removeParty 1
        removeParty 2
        set 701=518
    )"},
    {"The fighters are recorded for every character in the party", "", "10021=1 10022=1", R"(
        charMove 0 0 12 3
        playMidi 9 0
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＣ　】 1
        page 21 1
        page 21 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＢ　】 1
        page 【　ごろつきＡ　】 1
        closeEventView
        battle 1004
        stopMidi 0
        viewBattleAfter
        openEventView
        playMidi 12 0
        mapJump 37 4
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        set 10530=1
        set 10541=1
        set 10542=1
        mapJump 37 15
        playMidi 103 0
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page 22 1
        set 10531=1
        mapJump 37 84
        removeParty 1
        removeParty 2
        set 701=518
    )"},
    {"The fighters are recorded for every character in the party (2)", "", "10021=1 10023=1 10024=2 10031=1 10032=1", R"(
        charMove 0 0 12 3
        playMidi 9 0
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＣ　】 1
        page 21 1
        page 21 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＢ　】 1
        page 【　ごろつきＡ　】 1
        closeEventView
        battle 1004
        stopMidi 0
        viewBattleAfter
        openEventView
        playMidi 12 0
        mapJump 37 4
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        set 10530=1
        set 10541=1
        set 10543=1
        set 10551=1
        mapJump 37 15
        playMidi 103 0
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page 22 1
        set 10531=1
        mapJump 37 84
        removeParty 1
        removeParty 2
        set 701=518
    )"},
    {"The fighters are recorded for every character in the party (3)", "", "10020=1 10025=1", R"(
        charMove 0 0 12 3
        playMidi 9 0
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＣ　】 1
        page 21 1
        page 21 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＢ　】 1
        page 【　ごろつきＡ　】 1
        closeEventView
        battle 1004
        stopMidi 0
        viewBattleAfter
        openEventView
        playMidi 12 0
        mapJump 37 4
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        set 10530=1
        set 10545=1
        mapJump 37 15
        playMidi 103 0
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page 22 1
        set 10531=1
        mapJump 37 84
        removeParty 1
        removeParty 2
        set 701=518
    )"},
    {"A lost battle ends the scene right after it", "battle 0 {650=2} | battle 0 {650=3}", "701=516 10021=1 10022=1", R"(
        charMove 0 0 12 3
        playMidi 9 0
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page 21 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＢ　】 1
        page hero 1
        page 【　ごろつきＣ　】 1
        page 21 1
        page 21 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＡ　】 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 【　ごろつきＢ　】 1
        page 【　ごろつきＡ　】 1
        closeEventView
        battle 1004
    )"},
};

const vrtest::SceneCase kC1scene05_16[] = {
    {"Every branch of its first three picks", "chrRnd 23", "", R"(
        playMidi 113 0
        drawBU 1 1 1 1
        page 21 1
        mapJump 75 1
        chrRnd 23 24 26 27 28 29 30 31
        page 23 1
        mapJump 75 2
        page 21 1
        clearCG 1
        playMidi 4 0
        mapJump 75 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 4
        page hero 1
        mapJump 75 5
        playMidi 3 0
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        page 21 2
        page parameter 1
        page hero 1
        page 21 1
        addItem 101 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 2
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        recoveryAll
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        clearCG 1
        set 10520=1
        mapJump 75 6
        evtSet 41 1
        set 701=516
        mapShow 6 0 1 11 0 0 0 2
        setDestination 11000
    )"},
    {"Every branch of its first three picks (2)", "chrRnd 24", "", R"(
        playMidi 113 0
        drawBU 1 1 1 1
        page 21 1
        mapJump 75 1
        chrRnd 23 24 26 27 28 29 30 31
        page 24 1
        mapJump 75 2
        page 21 1
        clearCG 1
        playMidi 4 0
        mapJump 75 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 4
        page hero 1
        mapJump 75 5
        playMidi 3 0
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        page 21 2
        page parameter 1
        page hero 1
        page 21 1
        addItem 101 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 2
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        recoveryAll
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        clearCG 1
        set 10520=1
        mapJump 75 6
        evtSet 41 1
        set 701=516
        mapShow 6 0 1 11 0 0 0 2
        setDestination 11000
    )"},
    {"Every branch of its first three picks (3)", "chrRnd 26", "", R"(
        playMidi 113 0
        drawBU 1 1 1 1
        page 21 1
        mapJump 75 1
        chrRnd 23 24 26 27 28 29 30 31
        page 26 1
        mapJump 75 2
        page 21 1
        clearCG 1
        playMidi 4 0
        mapJump 75 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 4
        page hero 1
        mapJump 75 5
        playMidi 3 0
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        page 21 2
        page parameter 1
        page hero 1
        page 21 1
        addItem 101 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 2
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        recoveryAll
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        clearCG 1
        set 10520=1
        mapJump 75 6
        evtSet 41 1
        set 701=516
        mapShow 6 0 1 11 0 0 0 2
        setDestination 11000
    )"},
    {"Every branch of its first three picks (4)", "chrRnd 28", "", R"(
        playMidi 113 0
        drawBU 1 1 1 1
        page 21 1
        mapJump 75 1
        chrRnd 23 24 26 27 28 29 30 31
        page 28 1
        mapJump 75 2
        page 21 1
        clearCG 1
        playMidi 4 0
        mapJump 75 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 4
        page hero 1
        mapJump 75 5
        playMidi 3 0
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        page 21 2
        page parameter 1
        page hero 1
        page 21 1
        addItem 101 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 2
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        recoveryAll
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        clearCG 1
        set 10520=1
        mapJump 75 6
        evtSet 41 1
        set 701=516
        mapShow 6 0 1 11 0 0 0 2
        setDestination 11000
    )"},
    {"Every branch of its first three picks (5)", "chrRnd 29", "", R"(
        playMidi 113 0
        drawBU 1 1 1 1
        page 21 1
        mapJump 75 1
        chrRnd 23 24 26 27 28 29 30 31
        page 29 1
        mapJump 75 2
        page 21 1
        clearCG 1
        playMidi 4 0
        mapJump 75 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 4
        page hero 1
        mapJump 75 5
        playMidi 3 0
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        page 21 2
        page parameter 1
        page hero 1
        page 21 1
        addItem 101 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 2
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        recoveryAll
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        clearCG 1
        set 10520=1
        mapJump 75 6
        evtSet 41 1
        set 701=516
        mapShow 6 0 1 11 0 0 0 2
        setDestination 11000
    )"},
    {"Every branch of its first three picks (6)", "chrRnd 30", "", R"(
        playMidi 113 0
        drawBU 1 1 1 1
        page 21 1
        mapJump 75 1
        chrRnd 23 24 26 27 28 29 30 31
        page 30 1
        mapJump 75 2
        page 21 1
        clearCG 1
        playMidi 4 0
        mapJump 75 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 4
        page hero 1
        mapJump 75 5
        playMidi 3 0
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        page 21 2
        page parameter 1
        page hero 1
        page 21 1
        addItem 101 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 2
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        recoveryAll
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        clearCG 1
        set 10520=1
        mapJump 75 6
        evtSet 41 1
        set 701=516
        mapShow 6 0 1 11 0 0 0 2
        setDestination 11000
    )"},
    {"Every branch of its first three picks (7)", "chrRnd 31", "", R"(
        playMidi 113 0
        drawBU 1 1 1 1
        page 21 1
        mapJump 75 1
        chrRnd 23 24 26 27 28 29 30 31
        page 31 1
        mapJump 75 2
        page 21 1
        clearCG 1
        playMidi 4 0
        mapJump 75 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 4
        page hero 1
        mapJump 75 5
        playMidi 3 0
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        page 21 2
        page parameter 1
        page hero 1
        page 21 1
        addItem 101 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 2
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        recoveryAll
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        clearCG 1
        set 10520=1
        mapJump 75 6
        evtSet 41 1
        set 701=516
        mapShow 6 0 1 11 0 0 0 2
        setDestination 11000
    )"},
    {"Every branch of its first three picks (8)", "chrRnd 27", "", R"(
        playMidi 113 0
        drawBU 1 1 1 1
        page 21 1
        mapJump 75 1
        chrRnd 23 24 26 27 28 29 30 31
        page 27 1
        page 27 1
        mapJump 75 2
        page 21 1
        clearCG 1
        playMidi 4 0
        mapJump 75 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 4
        page hero 1
        mapJump 75 5
        playMidi 3 0
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        page 21 2
        page parameter 1
        page hero 1
        page 21 1
        addItem 101 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 2
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        recoveryAll
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        clearCG 1
        set 10520=1
        mapJump 75 6
        evtSet 41 1
        set 701=516
        mapShow 6 0 1 11 0 0 0 2
        setDestination 11000
    )"},
    {"Every branch of its first three picks (9)", "chrRnd 0 -1 | chrRnd 0 0 -1 | chrRnd 0 0 0 -1 | chrRnd 0 0 0 0 -1 | chrRnd 0 0 0 0 21 | chrRnd 0 0 0 0 22 | chrRnd 0 0 0 0 25 | chrRnd 0 0 0 0 99 | chrRnd 0 0 0 21 | chrRnd 0 0 0 22 | chrRnd 0 0 0 25 | chrRnd 0 0 0 99 | chrRnd 0 0 21 | chrRnd 0 0 22 | chrRnd 0 0 25 | chrRnd 0 0 99 | chrRnd 0 21 | chrRnd 0 22 | chrRnd 0 25 | chrRnd 0 99 | chrRnd 21 | chrRnd noBranch | isAlone 0 1 | isAlone 2", "", R"(
        playMidi 113 0
        drawBU 1 1 1 1
        page 21 1
        mapJump 75 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 2
        page 21 1
        clearCG 1
        playMidi 4 0
        mapJump 75 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 4
        page hero 1
        mapJump 75 5
        playMidi 3 0
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        page 21 2
        page parameter 1
        page hero 1
        page 21 1
        addItem 101 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 2
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        recoveryAll
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        clearCG 1
        set 10520=1
        mapJump 75 6
        evtSet 41 1
        set 701=516
        mapShow 6 0 1 11 0 0 0 2
        setDestination 11000
    )"},
    {"Every branch of its first three picks (10)", "chrRnd 0 23", "", R"(
        playMidi 113 0
        drawBU 1 1 1 1
        page 21 1
        mapJump 75 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 2
        page 21 1
        clearCG 1
        playMidi 4 0
        mapJump 75 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 23 1
        mapJump 75 4
        page hero 1
        mapJump 75 5
        playMidi 3 0
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        page 21 2
        page parameter 1
        page hero 1
        page 21 1
        addItem 101 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 2
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        recoveryAll
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        clearCG 1
        set 10520=1
        mapJump 75 6
        evtSet 41 1
        set 701=516
        mapShow 6 0 1 11 0 0 0 2
        setDestination 11000
    )"},
    {"Every branch of its first three picks (11)", "chrRnd 0 24", "", R"(
        playMidi 113 0
        drawBU 1 1 1 1
        page 21 1
        mapJump 75 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 2
        page 21 1
        clearCG 1
        playMidi 4 0
        mapJump 75 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 24 1
        mapJump 75 4
        page hero 1
        mapJump 75 5
        playMidi 3 0
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        page 21 2
        page parameter 1
        page hero 1
        page 21 1
        addItem 101 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 2
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        recoveryAll
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        clearCG 1
        set 10520=1
        mapJump 75 6
        evtSet 41 1
        set 701=516
        mapShow 6 0 1 11 0 0 0 2
        setDestination 11000
    )"},
    {"Every branch of its first three picks (12)", "chrRnd 0 26", "", R"(
        playMidi 113 0
        drawBU 1 1 1 1
        page 21 1
        mapJump 75 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 2
        page 21 1
        clearCG 1
        playMidi 4 0
        mapJump 75 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 26 1
        mapJump 75 4
        page hero 1
        mapJump 75 5
        playMidi 3 0
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        page 21 2
        page parameter 1
        page hero 1
        page 21 1
        addItem 101 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 2
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        recoveryAll
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        clearCG 1
        set 10520=1
        mapJump 75 6
        evtSet 41 1
        set 701=516
        mapShow 6 0 1 11 0 0 0 2
        setDestination 11000
    )"},
    {"Every branch of its first three picks (13)", "chrRnd 0 27", "", R"(
        playMidi 113 0
        drawBU 1 1 1 1
        page 21 1
        mapJump 75 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 2
        page 21 1
        clearCG 1
        playMidi 4 0
        mapJump 75 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 27 1
        mapJump 75 4
        page hero 1
        mapJump 75 5
        playMidi 3 0
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        page 21 2
        page parameter 1
        page hero 1
        page 21 1
        addItem 101 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 2
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        recoveryAll
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        clearCG 1
        set 10520=1
        mapJump 75 6
        evtSet 41 1
        set 701=516
        mapShow 6 0 1 11 0 0 0 2
        setDestination 11000
    )"},
    {"Every branch of its first three picks (14)", "chrRnd 0 28", "", R"(
        playMidi 113 0
        drawBU 1 1 1 1
        page 21 1
        mapJump 75 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 2
        page 21 1
        clearCG 1
        playMidi 4 0
        mapJump 75 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 28 1
        mapJump 75 4
        page hero 1
        mapJump 75 5
        playMidi 3 0
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        page 21 2
        page parameter 1
        page hero 1
        page 21 1
        addItem 101 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 2
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        recoveryAll
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        clearCG 1
        set 10520=1
        mapJump 75 6
        evtSet 41 1
        set 701=516
        mapShow 6 0 1 11 0 0 0 2
        setDestination 11000
    )"},
    {"Every branch of its first three picks (15)", "chrRnd 0 29", "", R"(
        playMidi 113 0
        drawBU 1 1 1 1
        page 21 1
        mapJump 75 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 2
        page 21 1
        clearCG 1
        playMidi 4 0
        mapJump 75 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 29 1
        mapJump 75 4
        page hero 1
        mapJump 75 5
        playMidi 3 0
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        page 21 2
        page parameter 1
        page hero 1
        page 21 1
        addItem 101 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 2
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        recoveryAll
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        clearCG 1
        set 10520=1
        mapJump 75 6
        evtSet 41 1
        set 701=516
        mapShow 6 0 1 11 0 0 0 2
        setDestination 11000
    )"},
    {"Every branch of its first three picks (16)", "chrRnd 0 30", "", R"(
        playMidi 113 0
        drawBU 1 1 1 1
        page 21 1
        mapJump 75 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 2
        page 21 1
        clearCG 1
        playMidi 4 0
        mapJump 75 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 30 1
        mapJump 75 4
        page hero 1
        mapJump 75 5
        playMidi 3 0
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        page 21 2
        page parameter 1
        page hero 1
        page 21 1
        addItem 101 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 2
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        recoveryAll
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        clearCG 1
        set 10520=1
        mapJump 75 6
        evtSet 41 1
        set 701=516
        mapShow 6 0 1 11 0 0 0 2
        setDestination 11000
    )"},
    {"Every branch of its first three picks (17)", "chrRnd 0 31", "", R"(
        playMidi 113 0
        drawBU 1 1 1 1
        page 21 1
        mapJump 75 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 2
        page 21 1
        clearCG 1
        playMidi 4 0
        mapJump 75 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 31 1
        mapJump 75 4
        page hero 1
        mapJump 75 5
        playMidi 3 0
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        page 21 2
        page parameter 1
        page hero 1
        page 21 1
        addItem 101 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 2
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        recoveryAll
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        clearCG 1
        set 10520=1
        mapJump 75 6
        evtSet 41 1
        set 701=516
        mapShow 6 0 1 11 0 0 0 2
        setDestination 11000
    )"},
    {"Every branch of its first three picks (18)", "chrRnd 0 0 23", "", R"(
        playMidi 113 0
        drawBU 1 1 1 1
        page 21 1
        mapJump 75 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 2
        page 21 1
        clearCG 1
        playMidi 4 0
        mapJump 75 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 4
        page hero 1
        mapJump 75 5
        playMidi 3 0
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        page 21 2
        page parameter 1
        page hero 1
        page 21 1
        addItem 101 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 2
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 23 1
        recoveryAll
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        clearCG 1
        set 10520=1
        mapJump 75 6
        evtSet 41 1
        set 701=516
        mapShow 6 0 1 11 0 0 0 2
        setDestination 11000
    )"},
    {"Every branch of its first three picks (19)", "chrRnd 0 0 24", "", R"(
        playMidi 113 0
        drawBU 1 1 1 1
        page 21 1
        mapJump 75 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 2
        page 21 1
        clearCG 1
        playMidi 4 0
        mapJump 75 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 4
        page hero 1
        mapJump 75 5
        playMidi 3 0
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        page 21 2
        page parameter 1
        page hero 1
        page 21 1
        addItem 101 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 2
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 24 1
        recoveryAll
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        clearCG 1
        set 10520=1
        mapJump 75 6
        evtSet 41 1
        set 701=516
        mapShow 6 0 1 11 0 0 0 2
        setDestination 11000
    )"},
    {"Every branch of its first three picks (20)", "chrRnd 0 0 27", "", R"(
        playMidi 113 0
        drawBU 1 1 1 1
        page 21 1
        mapJump 75 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 2
        page 21 1
        clearCG 1
        playMidi 4 0
        mapJump 75 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 4
        page hero 1
        mapJump 75 5
        playMidi 3 0
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        page 21 2
        page parameter 1
        page hero 1
        page 21 1
        addItem 101 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 2
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 27 1
        recoveryAll
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        clearCG 1
        set 10520=1
        mapJump 75 6
        evtSet 41 1
        set 701=516
        mapShow 6 0 1 11 0 0 0 2
        setDestination 11000
    )"},
    {"Every branch of its first three picks (21)", "chrRnd 0 0 29", "", R"(
        playMidi 113 0
        drawBU 1 1 1 1
        page 21 1
        mapJump 75 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 2
        page 21 1
        clearCG 1
        playMidi 4 0
        mapJump 75 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 4
        page hero 1
        mapJump 75 5
        playMidi 3 0
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        page 21 2
        page parameter 1
        page hero 1
        page 21 1
        addItem 101 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 2
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 29 1
        recoveryAll
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        clearCG 1
        set 10520=1
        mapJump 75 6
        evtSet 41 1
        set 701=516
        mapShow 6 0 1 11 0 0 0 2
        setDestination 11000
    )"},
    {"Every branch of its first three picks (22)", "chrRnd 0 0 26", "", R"(
        playMidi 113 0
        drawBU 1 1 1 1
        page 21 1
        mapJump 75 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 2
        page 21 1
        clearCG 1
        playMidi 4 0
        mapJump 75 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 4
        page hero 1
        mapJump 75 5
        playMidi 3 0
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        page 21 2
        page parameter 1
        page hero 1
        page 21 1
        addItem 101 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 2
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 26 1
        page hero 1
        page 26 1
        recoveryAll
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        clearCG 1
        set 10520=1
        mapJump 75 6
        evtSet 41 1
        set 701=516
        mapShow 6 0 1 11 0 0 0 2
        setDestination 11000
    )"},
    {"Every branch of its first three picks (23)", "chrRnd 0 0 28", "", R"(
        playMidi 113 0
        drawBU 1 1 1 1
        page 21 1
        mapJump 75 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 2
        page 21 1
        clearCG 1
        playMidi 4 0
        mapJump 75 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 4
        page hero 1
        mapJump 75 5
        playMidi 3 0
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        page 21 2
        page parameter 1
        page hero 1
        page 21 1
        addItem 101 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 2
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 28 1
        page hero 1
        recoveryAll
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        clearCG 1
        set 10520=1
        mapJump 75 6
        evtSet 41 1
        set 701=516
        mapShow 6 0 1 11 0 0 0 2
        setDestination 11000
    )"},
    {"Every branch of its first three picks (24)", "chrRnd 0 0 30", "", R"(
        playMidi 113 0
        drawBU 1 1 1 1
        page 21 1
        mapJump 75 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 2
        page 21 1
        clearCG 1
        playMidi 4 0
        mapJump 75 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 4
        page hero 1
        mapJump 75 5
        playMidi 3 0
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        page 21 2
        page parameter 1
        page hero 1
        page 21 1
        addItem 101 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 2
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 30 1
        page hero 1
        page 30 1
        recoveryAll
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        clearCG 1
        set 10520=1
        mapJump 75 6
        evtSet 41 1
        set 701=516
        mapShow 6 0 1 11 0 0 0 2
        setDestination 11000
    )"},
    {"Every branch of its first three picks (25)", "chrRnd 0 0 31", "", R"(
        playMidi 113 0
        drawBU 1 1 1 1
        page 21 1
        mapJump 75 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 2
        page 21 1
        clearCG 1
        playMidi 4 0
        mapJump 75 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 4
        page hero 1
        mapJump 75 5
        playMidi 3 0
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        page 21 2
        page parameter 1
        page hero 1
        page 21 1
        addItem 101 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 2
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 31 1
        page hero 1
        page 31 1
        page soundEffect 1
        page hero 1
        page 31 1
        recoveryAll
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        clearCG 1
        set 10520=1
        mapJump 75 6
        evtSet 41 1
        set 701=516
        mapShow 6 0 1 11 0 0 0 2
        setDestination 11000
    )"},
    {"Every branch of its last two picks", "chrRnd 0 0 0 23", "", R"(
        playMidi 113 0
        drawBU 1 1 1 1
        page 21 1
        mapJump 75 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 2
        page 21 1
        clearCG 1
        playMidi 4 0
        mapJump 75 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 4
        page hero 1
        mapJump 75 5
        playMidi 3 0
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        page 21 2
        page parameter 1
        page hero 1
        page 21 1
        addItem 101 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 2
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        recoveryAll
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page 23 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        clearCG 1
        set 10520=1
        mapJump 75 6
        evtSet 41 1
        set 701=516
        mapShow 6 0 1 11 0 0 0 2
        setDestination 11000
    )"},
    {"Every branch of its last two picks (2)", "chrRnd 0 0 0 24", "", R"(
        playMidi 113 0
        drawBU 1 1 1 1
        page 21 1
        mapJump 75 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 2
        page 21 1
        clearCG 1
        playMidi 4 0
        mapJump 75 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 4
        page hero 1
        mapJump 75 5
        playMidi 3 0
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        page 21 2
        page parameter 1
        page hero 1
        page 21 1
        addItem 101 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 2
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        recoveryAll
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page 24 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        clearCG 1
        set 10520=1
        mapJump 75 6
        evtSet 41 1
        set 701=516
        mapShow 6 0 1 11 0 0 0 2
        setDestination 11000
    )"},
    {"Every branch of its last two picks (3)", "chrRnd 0 0 0 26", "", R"(
        playMidi 113 0
        drawBU 1 1 1 1
        page 21 1
        mapJump 75 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 2
        page 21 1
        clearCG 1
        playMidi 4 0
        mapJump 75 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 4
        page hero 1
        mapJump 75 5
        playMidi 3 0
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        page 21 2
        page parameter 1
        page hero 1
        page 21 1
        addItem 101 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 2
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        recoveryAll
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page 26 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        clearCG 1
        set 10520=1
        mapJump 75 6
        evtSet 41 1
        set 701=516
        mapShow 6 0 1 11 0 0 0 2
        setDestination 11000
    )"},
    {"Every branch of its last two picks (4)", "chrRnd 0 0 0 27", "", R"(
        playMidi 113 0
        drawBU 1 1 1 1
        page 21 1
        mapJump 75 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 2
        page 21 1
        clearCG 1
        playMidi 4 0
        mapJump 75 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 4
        page hero 1
        mapJump 75 5
        playMidi 3 0
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        page 21 2
        page parameter 1
        page hero 1
        page 21 1
        addItem 101 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 2
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        recoveryAll
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page 27 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        clearCG 1
        set 10520=1
        mapJump 75 6
        evtSet 41 1
        set 701=516
        mapShow 6 0 1 11 0 0 0 2
        setDestination 11000
    )"},
    {"Every branch of its last two picks (5)", "chrRnd 0 0 0 28", "", R"(
        playMidi 113 0
        drawBU 1 1 1 1
        page 21 1
        mapJump 75 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 2
        page 21 1
        clearCG 1
        playMidi 4 0
        mapJump 75 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 4
        page hero 1
        mapJump 75 5
        playMidi 3 0
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        page 21 2
        page parameter 1
        page hero 1
        page 21 1
        addItem 101 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 2
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        recoveryAll
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page 28 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        clearCG 1
        set 10520=1
        mapJump 75 6
        evtSet 41 1
        set 701=516
        mapShow 6 0 1 11 0 0 0 2
        setDestination 11000
    )"},
    {"Every branch of its last two picks (6)", "chrRnd 0 0 0 29", "", R"(
        playMidi 113 0
        drawBU 1 1 1 1
        page 21 1
        mapJump 75 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 2
        page 21 1
        clearCG 1
        playMidi 4 0
        mapJump 75 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 4
        page hero 1
        mapJump 75 5
        playMidi 3 0
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        page 21 2
        page parameter 1
        page hero 1
        page 21 1
        addItem 101 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 2
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        recoveryAll
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page 29 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        clearCG 1
        set 10520=1
        mapJump 75 6
        evtSet 41 1
        set 701=516
        mapShow 6 0 1 11 0 0 0 2
        setDestination 11000
    )"},
    {"Every branch of its last two picks (7)", "chrRnd 0 0 0 30", "", R"(
        playMidi 113 0
        drawBU 1 1 1 1
        page 21 1
        mapJump 75 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 2
        page 21 1
        clearCG 1
        playMidi 4 0
        mapJump 75 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 4
        page hero 1
        mapJump 75 5
        playMidi 3 0
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        page 21 2
        page parameter 1
        page hero 1
        page 21 1
        addItem 101 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 2
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        recoveryAll
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page 30 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        clearCG 1
        set 10520=1
        mapJump 75 6
        evtSet 41 1
        set 701=516
        mapShow 6 0 1 11 0 0 0 2
        setDestination 11000
    )"},
    {"Every branch of its last two picks (8)", "chrRnd 0 0 0 31", "", R"(
        playMidi 113 0
        drawBU 1 1 1 1
        page 21 1
        mapJump 75 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 2
        page 21 1
        clearCG 1
        playMidi 4 0
        mapJump 75 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 4
        page hero 1
        mapJump 75 5
        playMidi 3 0
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        page 21 2
        page parameter 1
        page hero 1
        page 21 1
        addItem 101 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 2
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        recoveryAll
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page 31 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        clearCG 1
        set 10520=1
        mapJump 75 6
        evtSet 41 1
        set 701=516
        mapShow 6 0 1 11 0 0 0 2
        setDestination 11000
    )"},
    {"Every branch of its last two picks (9)", "chrRnd 0 0 0 0 23", "", R"(
        playMidi 113 0
        drawBU 1 1 1 1
        page 21 1
        mapJump 75 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 2
        page 21 1
        clearCG 1
        playMidi 4 0
        mapJump 75 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 4
        page hero 1
        mapJump 75 5
        playMidi 3 0
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        page 21 2
        page parameter 1
        page hero 1
        page 21 1
        addItem 101 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 2
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        recoveryAll
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page 23 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        clearCG 1
        set 10520=1
        mapJump 75 6
        evtSet 41 1
        set 701=516
        mapShow 6 0 1 11 0 0 0 2
        setDestination 11000
    )"},
    {"Every branch of its last two picks (10)", "chrRnd 0 0 0 0 24", "", R"(
        playMidi 113 0
        drawBU 1 1 1 1
        page 21 1
        mapJump 75 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 2
        page 21 1
        clearCG 1
        playMidi 4 0
        mapJump 75 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 4
        page hero 1
        mapJump 75 5
        playMidi 3 0
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        page 21 2
        page parameter 1
        page hero 1
        page 21 1
        addItem 101 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 2
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        recoveryAll
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page 24 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        clearCG 1
        set 10520=1
        mapJump 75 6
        evtSet 41 1
        set 701=516
        mapShow 6 0 1 11 0 0 0 2
        setDestination 11000
    )"},
    {"Every branch of its last two picks (11)", "chrRnd 0 0 0 0 26", "", R"(
        playMidi 113 0
        drawBU 1 1 1 1
        page 21 1
        mapJump 75 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 2
        page 21 1
        clearCG 1
        playMidi 4 0
        mapJump 75 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 4
        page hero 1
        mapJump 75 5
        playMidi 3 0
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        page 21 2
        page parameter 1
        page hero 1
        page 21 1
        addItem 101 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 2
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        recoveryAll
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page 26 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        clearCG 1
        set 10520=1
        mapJump 75 6
        evtSet 41 1
        set 701=516
        mapShow 6 0 1 11 0 0 0 2
        setDestination 11000
    )"},
    {"Every branch of its last two picks (12)", "chrRnd 0 0 0 0 27", "", R"(
        playMidi 113 0
        drawBU 1 1 1 1
        page 21 1
        mapJump 75 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 2
        page 21 1
        clearCG 1
        playMidi 4 0
        mapJump 75 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 4
        page hero 1
        mapJump 75 5
        playMidi 3 0
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        page 21 2
        page parameter 1
        page hero 1
        page 21 1
        addItem 101 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 2
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        recoveryAll
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page 27 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        clearCG 1
        set 10520=1
        mapJump 75 6
        evtSet 41 1
        set 701=516
        mapShow 6 0 1 11 0 0 0 2
        setDestination 11000
    )"},
    {"Every branch of its last two picks (13)", "chrRnd 0 0 0 0 28", "", R"(
        playMidi 113 0
        drawBU 1 1 1 1
        page 21 1
        mapJump 75 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 2
        page 21 1
        clearCG 1
        playMidi 4 0
        mapJump 75 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 4
        page hero 1
        mapJump 75 5
        playMidi 3 0
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        page 21 2
        page parameter 1
        page hero 1
        page 21 1
        addItem 101 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 2
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        recoveryAll
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page 28 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        clearCG 1
        set 10520=1
        mapJump 75 6
        evtSet 41 1
        set 701=516
        mapShow 6 0 1 11 0 0 0 2
        setDestination 11000
    )"},
    {"Every branch of its last two picks (14)", "chrRnd 0 0 0 0 29", "", R"(
        playMidi 113 0
        drawBU 1 1 1 1
        page 21 1
        mapJump 75 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 2
        page 21 1
        clearCG 1
        playMidi 4 0
        mapJump 75 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 4
        page hero 1
        mapJump 75 5
        playMidi 3 0
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        page 21 2
        page parameter 1
        page hero 1
        page 21 1
        addItem 101 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 2
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        recoveryAll
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page 29 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        clearCG 1
        set 10520=1
        mapJump 75 6
        evtSet 41 1
        set 701=516
        mapShow 6 0 1 11 0 0 0 2
        setDestination 11000
    )"},
    {"Every branch of its last two picks (15)", "chrRnd 0 0 0 0 30", "", R"(
        playMidi 113 0
        drawBU 1 1 1 1
        page 21 1
        mapJump 75 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 2
        page 21 1
        clearCG 1
        playMidi 4 0
        mapJump 75 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 4
        page hero 1
        mapJump 75 5
        playMidi 3 0
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        page 21 2
        page parameter 1
        page hero 1
        page 21 1
        addItem 101 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 2
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        recoveryAll
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page 30 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        clearCG 1
        set 10520=1
        mapJump 75 6
        evtSet 41 1
        set 701=516
        mapShow 6 0 1 11 0 0 0 2
        setDestination 11000
    )"},
    {"Every branch of its last two picks (16)", "chrRnd 0 0 0 0 31", "", R"(
        playMidi 113 0
        drawBU 1 1 1 1
        page 21 1
        mapJump 75 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 2
        page 21 1
        clearCG 1
        playMidi 4 0
        mapJump 75 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 4
        page hero 1
        mapJump 75 5
        playMidi 3 0
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        page 21 2
        page parameter 1
        page hero 1
        page 21 1
        addItem 101 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 2
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        recoveryAll
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page 31 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        clearCG 1
        set 10520=1
        mapJump 75 6
        evtSet 41 1
        set 701=516
        mapShow 6 0 1 11 0 0 0 2
        setDestination 11000
    )"},
    {"Alone the hero speaks without a pick and only a character29 of zero leaves the promise to him", "isAlone 1", "", R"(
        playMidi 113 0
        drawBU 1 1 1 1
        page 21 1
        mapJump 75 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 2
        page 21 1
        clearCG 1
        playMidi 4 0
        mapJump 75 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        mapJump 75 4
        page hero 1
        mapJump 75 5
        playMidi 3 0
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        page 21 2
        page parameter 1
        page hero 1
        page 21 1
        addItem 101 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 2
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        recoveryAll
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        clearCG 1
        set 10520=1
        mapJump 75 6
        evtSet 41 1
        set 701=516
        mapShow 6 0 1 11 0 0 0 2
        setDestination 11000
    )"},
    {"Alone the hero speaks without a pick and only a character29 of zero leaves the promise to him (2)", "", "10029=1", R"(
        playMidi 113 0
        drawBU 1 1 1 1
        page 21 1
        mapJump 75 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 2
        page 21 1
        clearCG 1
        playMidi 4 0
        mapJump 75 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 4
        page hero 1
        mapJump 75 5
        playMidi 3 0
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        page 21 2
        page parameter 1
        page hero 1
        page 21 1
        addItem 101 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 2
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        recoveryAll
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 21 1
        page 29 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        clearCG 1
        set 10520=1
        mapJump 75 6
        evtSet 41 1
        set 701=516
        mapShow 6 0 1 11 0 0 0 2
        setDestination 11000
    )"},
    {"Alone the hero speaks without a pick and only a character29 of zero leaves the promise to him (3)", "", "10029=2", R"(
        playMidi 113 0
        drawBU 1 1 1 1
        page 21 1
        mapJump 75 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 2
        page 21 1
        clearCG 1
        playMidi 4 0
        mapJump 75 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 4
        page hero 1
        mapJump 75 5
        playMidi 3 0
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        page 21 2
        page parameter 1
        page hero 1
        page 21 1
        addItem 101 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 2
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        recoveryAll
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 21 1
        page 29 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        clearCG 1
        set 10520=1
        mapJump 75 6
        evtSet 41 1
        set 701=516
        mapShow 6 0 1 11 0 0 0 2
        setDestination 11000
    )"},
    {"Character twenty one brings fruit for the hero alone or for the whole party", "", "5=11000 7=1 8=11 10=23 11=24 12=26 13=27 14=28 15=29 16=30 17=31 18=-1 19=-1 233=2 701=516 10520=1", R"(
        playMidi 113 0
        drawBU 1 1 1 1
        page 21 1
        mapJump 75 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 2
        page 21 1
        clearCG 1
        playMidi 4 0
        mapJump 75 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 4
        page hero 1
        mapJump 75 5
        playMidi 3 0
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        page 21 2
        page parameter 1
        page hero 1
        page 21 1
        addItem 101 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 2
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        recoveryAll
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        clearCG 1
        mapJump 75 6
        evtSet 41 1
        mapShow 6 0 1 11 0 0 0 2
        setDestination 11000
    )"},
    {"An abort during the scene stops the chained scenes", "evtSet 0 {650=1}", "", R"(
        playMidi 113 0
        drawBU 1 1 1 1
        page 21 1
        mapJump 75 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 2
        page 21 1
        clearCG 1
        playMidi 4 0
        mapJump 75 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        mapJump 75 4
        page hero 1
        mapJump 75 5
        playMidi 3 0
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        page 21 2
        page parameter 1
        page hero 1
        page 21 1
        addItem 101 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 2
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        recoveryAll
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 22 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        clearCG 1
        set 10520=1
        mapJump 75 6
        evtSet 41 1
    )"},
};

const vrtest::SceneCase kC1scene05_21[] = {
    {"Every branch of its picks", "chrRnd 23", "10504=1", R"(
        playMidi 3 0
        mapJump 38 84
        page hero 1
        mapJump 38 85
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        page parameter 1
        page 25 2
        subItem 101 1
        clearCG 1
        stopMidi -1
        mapJump 38 86
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page 23 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        stopMidi -1
        playMidi 9 0
        set 262=1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=520
        set 10504=0
        set 10521=1
    )"},
    {"Every branch of its picks (2)", "chrRnd 26", "10504=1", R"(
        playMidi 3 0
        mapJump 38 84
        page hero 1
        mapJump 38 85
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        page parameter 1
        page 25 2
        subItem 101 1
        clearCG 1
        stopMidi -1
        mapJump 38 86
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page 26 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        stopMidi -1
        playMidi 9 0
        set 262=1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=520
        set 10504=0
        set 10521=1
    )"},
    {"Every branch of its picks (3)", "chrRnd 27", "10504=1", R"(
        playMidi 3 0
        mapJump 38 84
        page hero 1
        mapJump 38 85
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        page parameter 1
        page 25 2
        subItem 101 1
        clearCG 1
        stopMidi -1
        mapJump 38 86
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page 27 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        stopMidi -1
        playMidi 9 0
        set 262=1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=520
        set 10504=0
        set 10521=1
    )"},
    {"Every branch of its picks (4)", "chrRnd 28", "10504=1", R"(
        playMidi 3 0
        mapJump 38 84
        page hero 1
        mapJump 38 85
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        page parameter 1
        page 25 2
        subItem 101 1
        clearCG 1
        stopMidi -1
        mapJump 38 86
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page 28 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        stopMidi -1
        playMidi 9 0
        set 262=1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=520
        set 10504=0
        set 10521=1
    )"},
    {"Every branch of its picks (5)", "chrRnd 29", "10504=1", R"(
        playMidi 3 0
        mapJump 38 84
        page hero 1
        mapJump 38 85
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        page parameter 1
        page 25 2
        subItem 101 1
        clearCG 1
        stopMidi -1
        mapJump 38 86
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page 29 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        stopMidi -1
        playMidi 9 0
        set 262=1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=520
        set 10504=0
        set 10521=1
    )"},
    {"Every branch of its picks (6)", "chrRnd 30", "10504=1", R"(
        playMidi 3 0
        mapJump 38 84
        page hero 1
        mapJump 38 85
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        page parameter 1
        page 25 2
        subItem 101 1
        clearCG 1
        stopMidi -1
        mapJump 38 86
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page 30 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        stopMidi -1
        playMidi 9 0
        set 262=1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=520
        set 10504=0
        set 10521=1
    )"},
    {"Every branch of its picks (7)", "chrRnd 31", "10504=1", R"(
        playMidi 3 0
        mapJump 38 84
        page hero 1
        mapJump 38 85
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        page parameter 1
        page 25 2
        subItem 101 1
        clearCG 1
        stopMidi -1
        mapJump 38 86
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page 31 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        stopMidi -1
        playMidi 9 0
        set 262=1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=520
        set 10504=0
        set 10521=1
    )"},
    {"Every branch of its picks (8)", "chrRnd 0 -1 | chrRnd 0 21 | chrRnd 0 22 | chrRnd 0 24 | chrRnd 0 25 | chrRnd 0 99 | chrRnd 21 | chrRnd 24 | chrRnd noBranch", "10504=1", R"(
        playMidi 3 0
        mapJump 38 84
        page hero 1
        mapJump 38 85
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        page parameter 1
        page 25 2
        subItem 101 1
        clearCG 1
        stopMidi -1
        mapJump 38 86
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        stopMidi -1
        playMidi 9 0
        set 262=1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=520
        set 10504=0
        set 10521=1
    )"},
    {"Every branch of its picks (9)", "chrRnd 0 23", "10504=1", R"(
        playMidi 3 0
        mapJump 38 84
        page hero 1
        mapJump 38 85
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        page parameter 1
        page 25 2
        subItem 101 1
        clearCG 1
        stopMidi -1
        mapJump 38 86
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 26 27 28 29 30 31
        page 23 1
        stopMidi -1
        playMidi 9 0
        set 262=1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=520
        set 10504=0
        set 10521=1
    )"},
    {"Every branch of its picks (10)", "chrRnd 0 26", "10504=1", R"(
        playMidi 3 0
        mapJump 38 84
        page hero 1
        mapJump 38 85
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        page parameter 1
        page 25 2
        subItem 101 1
        clearCG 1
        stopMidi -1
        mapJump 38 86
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 26 27 28 29 30 31
        page 26 1
        stopMidi -1
        playMidi 9 0
        set 262=1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=520
        set 10504=0
        set 10521=1
    )"},
    {"Every branch of its picks (11)", "chrRnd 0 27", "10504=1", R"(
        playMidi 3 0
        mapJump 38 84
        page hero 1
        mapJump 38 85
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        page parameter 1
        page 25 2
        subItem 101 1
        clearCG 1
        stopMidi -1
        mapJump 38 86
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 26 27 28 29 30 31
        page 27 1
        stopMidi -1
        playMidi 9 0
        set 262=1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=520
        set 10504=0
        set 10521=1
    )"},
    {"Every branch of its picks (12)", "chrRnd 0 28", "10504=1", R"(
        playMidi 3 0
        mapJump 38 84
        page hero 1
        mapJump 38 85
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        page parameter 1
        page 25 2
        subItem 101 1
        clearCG 1
        stopMidi -1
        mapJump 38 86
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 26 27 28 29 30 31
        page 28 1
        stopMidi -1
        playMidi 9 0
        set 262=1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=520
        set 10504=0
        set 10521=1
    )"},
    {"Every branch of its picks (13)", "chrRnd 0 29", "10504=1", R"(
        playMidi 3 0
        mapJump 38 84
        page hero 1
        mapJump 38 85
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        page parameter 1
        page 25 2
        subItem 101 1
        clearCG 1
        stopMidi -1
        mapJump 38 86
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 26 27 28 29 30 31
        page 29 1
        stopMidi -1
        playMidi 9 0
        set 262=1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=520
        set 10504=0
        set 10521=1
    )"},
    {"Every branch of its picks (14)", "chrRnd 0 30", "10504=1", R"(
        playMidi 3 0
        mapJump 38 84
        page hero 1
        mapJump 38 85
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        page parameter 1
        page 25 2
        subItem 101 1
        clearCG 1
        stopMidi -1
        mapJump 38 86
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 26 27 28 29 30 31
        page 30 1
        stopMidi -1
        playMidi 9 0
        set 262=1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=520
        set 10504=0
        set 10521=1
    )"},
    {"Every branch of its picks (15)", "chrRnd 0 31", "10504=1", R"(
        playMidi 3 0
        mapJump 38 84
        page hero 1
        mapJump 38 85
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        page parameter 1
        page 25 2
        subItem 101 1
        clearCG 1
        stopMidi -1
        mapJump 38 86
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 26 27 28 29 30 31
        page 31 1
        stopMidi -1
        playMidi 9 0
        set 262=1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=520
        set 10504=0
        set 10521=1
    )"},
    {"The hero speaks for the group only when a companion of23 to31 fought the thugs", "", "", R"(
        playMidi 3 0
        mapJump 38 84
        page hero 1
        mapJump 38 85
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        page parameter 1
        page 25 2
        subItem 101 1
        clearCG 1
        stopMidi -1
        mapJump 38 86
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        stopMidi -1
        playMidi 9 0
        set 262=1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=520
        set 10521=1
    )"},
    {"The hero speaks for the group only when a companion of23 to31 fought the thugs (2)", "", "10543=1", R"(
        playMidi 3 0
        mapJump 38 84
        page hero 1
        mapJump 38 85
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        page parameter 1
        page 25 2
        subItem 101 1
        clearCG 1
        stopMidi -1
        mapJump 38 86
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        stopMidi -1
        playMidi 9 0
        set 262=1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=520
        set 10521=1
    )"},
    {"The hero speaks for the group only when a companion of23 to31 fought the thugs (3)", "", "10541=1 10542=1", R"(
        playMidi 3 0
        mapJump 38 84
        page hero 1
        mapJump 38 85
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        page parameter 1
        page 25 2
        subItem 101 1
        clearCG 1
        stopMidi -1
        mapJump 38 86
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        stopMidi -1
        playMidi 9 0
        set 262=1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=520
        set 10521=1
    )"},
    {"The hero speaks for the group only when a companion of23 to31 fought the thugs (4)", "", "10540=1 10552=1", R"(
        playMidi 3 0
        mapJump 38 84
        page hero 1
        mapJump 38 85
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        page parameter 1
        page 25 2
        subItem 101 1
        clearCG 1
        stopMidi -1
        mapJump 38 86
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        stopMidi -1
        playMidi 9 0
        set 262=1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=520
        set 10521=1
    )"},
    {"The hero speaks for the group only when a companion of23 to31 fought the thugs (5)", "", "10551=1", R"(
        playMidi 3 0
        mapJump 38 84
        page hero 1
        mapJump 38 85
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        page parameter 1
        page 25 2
        subItem 101 1
        clearCG 1
        stopMidi -1
        mapJump 38 86
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        stopMidi -1
        playMidi 9 0
        set 262=1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=520
        set 10521=1
    )"},
    {"The hero speaks for the group only when a companion of23 to31 fought the thugs (6)", "", "10547=1", R"(
        playMidi 3 0
        mapJump 38 84
        page hero 1
        mapJump 38 85
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        page parameter 1
        page 25 2
        subItem 101 1
        clearCG 1
        stopMidi -1
        mapJump 38 86
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        stopMidi -1
        playMidi 9 0
        set 262=1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=520
        set 10521=1
    )"},
};

const vrtest::SceneCase kC1scene05_14[] = {
    {"Every branch of meeting the dragon", "chrRnd 23", "", R"(
        mapJump 405 22
        playMidi 3 0
        page hero 1
        page 21 2
        mapJump 405 11
        page partyParameter 1
        addParty 1
        set 10519=1
        mapJump 405 12
        page partyParameter 1
        addParty 2
        page hero 1
        page 21 1
        page 22 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page 23 1
        page 22 1
        page hero 1
        page 21 2
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        set 701=512
        setDestination 10300
    )"},
    {"Every branch of meeting the dragon (2)", "chrRnd 24", "", R"(
        mapJump 405 22
        playMidi 3 0
        page hero 1
        page 21 2
        mapJump 405 11
        page partyParameter 1
        addParty 1
        set 10519=1
        mapJump 405 12
        page partyParameter 1
        addParty 2
        page hero 1
        page 21 1
        page 22 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page 24 2
        page 22 1
        page 24 1
        page 21 1
        page 22 1
        page hero 1
        page 21 2
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        set 701=512
        setDestination 10300
    )"},
    {"Every branch of meeting the dragon (3)", "chrRnd 26", "", R"(
        mapJump 405 22
        playMidi 3 0
        page hero 1
        page 21 2
        mapJump 405 11
        page partyParameter 1
        addParty 1
        set 10519=1
        mapJump 405 12
        page partyParameter 1
        addParty 2
        page hero 1
        page 21 1
        page 22 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page 26 1
        page 22 1
        page hero 1
        page 21 2
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        set 701=512
        setDestination 10300
    )"},
    {"Every branch of meeting the dragon (4)", "chrRnd 27", "", R"(
        mapJump 405 22
        playMidi 3 0
        page hero 1
        page 21 2
        mapJump 405 11
        page partyParameter 1
        addParty 1
        set 10519=1
        mapJump 405 12
        page partyParameter 1
        addParty 2
        page hero 1
        page 21 1
        page 22 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page 27 1
        page 27 1
        page hero 1
        page 21 2
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        set 701=512
        setDestination 10300
    )"},
    {"Every branch of meeting the dragon (5)", "chrRnd 28", "", R"(
        mapJump 405 22
        playMidi 3 0
        page hero 1
        page 21 2
        mapJump 405 11
        page partyParameter 1
        addParty 1
        set 10519=1
        mapJump 405 12
        page partyParameter 1
        addParty 2
        page hero 1
        page 21 1
        page 22 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page 28 1
        page hero 1
        page 21 2
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        set 701=512
        setDestination 10300
    )"},
    {"Every branch of meeting the dragon (6)", "chrRnd 29", "", R"(
        mapJump 405 22
        playMidi 3 0
        page hero 1
        page 21 2
        mapJump 405 11
        page partyParameter 1
        addParty 1
        set 10519=1
        mapJump 405 12
        page partyParameter 1
        addParty 2
        page hero 1
        page 21 1
        page 22 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page 29 1
        page 21 1
        page hero 1
        page 21 2
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        set 701=512
        setDestination 10300
    )"},
    {"Every branch of meeting the dragon (7)", "chrRnd 30", "", R"(
        mapJump 405 22
        playMidi 3 0
        page hero 1
        page 21 2
        mapJump 405 11
        page partyParameter 1
        addParty 1
        set 10519=1
        mapJump 405 12
        page partyParameter 1
        addParty 2
        page hero 1
        page 21 1
        page 22 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page 30 1
        page 22 1
        page 30 1
        page 22 1
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        page 22 1
        page hero 1
        page 21 2
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        set 701=512
        setDestination 10300
    )"},
    {"Every branch of meeting the dragon (8)", "chrRnd 31", "", R"(
        mapJump 405 22
        playMidi 3 0
        page hero 1
        page 21 2
        mapJump 405 11
        page partyParameter 1
        addParty 1
        set 10519=1
        mapJump 405 12
        page partyParameter 1
        addParty 2
        page hero 1
        page 21 1
        page 22 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page 31 1
        page 22 1
        page hero 1
        page 21 2
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        set 701=512
        setDestination 10300
    )"},
    {"Every branch of meeting the dragon (9)", "chrRnd 21 | chrRnd noBranch", "", R"(
        mapJump 405 22
        playMidi 3 0
        page hero 1
        page 21 2
        mapJump 405 11
        page partyParameter 1
        addParty 1
        set 10519=1
        mapJump 405 12
        page partyParameter 1
        addParty 2
        page hero 1
        page 21 1
        page 22 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 21 1
        page hero 1
        page 21 2
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        set 701=512
        setDestination 10300
    )"},
    {"The town remark by character23 and scenario7", "", "10023=1", R"(
        mapJump 405 22
        playMidi 3 0
        page hero 1
        page 21 2
        mapJump 405 11
        page partyParameter 1
        addParty 1
        set 10519=1
        mapJump 405 12
        page partyParameter 1
        addParty 2
        page hero 1
        page 21 1
        page 22 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 21 1
        page hero 1
        page 21 2
        page 23 1
        page 21 1
        page 23 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        set 701=512
        setDestination 10300
    )"},
    {"The town remark by character23 and scenario7 (2)", "", "10023=1 10701=1", R"(
        mapJump 405 22
        playMidi 3 0
        page hero 1
        page 21 2
        mapJump 405 11
        page partyParameter 1
        addParty 1
        set 10519=1
        mapJump 405 12
        page partyParameter 1
        addParty 2
        page hero 1
        page 21 1
        page 22 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 21 1
        page hero 1
        page 21 2
        page 23 1
        page 21 1
        page 23 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        set 701=512
        setDestination 10300
    )"},
    {"The town remark by character23 and scenario7 (3)", "", "10701=1", R"(
        mapJump 405 22
        playMidi 3 0
        page hero 1
        page 21 2
        mapJump 405 11
        page partyParameter 1
        addParty 1
        set 10519=1
        mapJump 405 12
        page partyParameter 1
        addParty 2
        page hero 1
        page 21 1
        page 22 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 21 1
        page hero 1
        page 21 2
        page hero 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        set 701=512
        setDestination 10300
    )"},
    {"The town remark by character23 and scenario7 (4)", "", "10023=2 10701=1", R"(
        mapJump 405 22
        playMidi 3 0
        page hero 1
        page 21 2
        mapJump 405 11
        page partyParameter 1
        addParty 1
        set 10519=1
        mapJump 405 12
        page partyParameter 1
        addParty 2
        page hero 1
        page 21 1
        page 22 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 21 1
        page hero 1
        page 21 2
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        set 701=512
        setDestination 10300
    )"},
    {"The town remark by character23 and scenario7 (5)", "", "10701=2", R"(
        mapJump 405 22
        playMidi 3 0
        page hero 1
        page 21 2
        mapJump 405 11
        page partyParameter 1
        addParty 1
        set 10519=1
        mapJump 405 12
        page partyParameter 1
        addParty 2
        page hero 1
        page 21 1
        page 22 1
        page 21 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        page 21 1
        page hero 1
        page 21 2
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        set 701=512
        setDestination 10300
    )"},
};

const vrtest::SceneCase kC1scene05_23[] = {
    {"Every branch of the pick", "chrRnd 23", "", R"(
        playMidi 9 0
        page hero 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page 23 1
        page hero 1
        stopMidi -1
        set 10522=1
        mapJump 37 17
        set 701=522
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"Every branch of the pick (2)", "chrRnd 24", "", R"(
        playMidi 9 0
        page hero 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page 24 1
        page hero 1
        stopMidi -1
        set 10522=1
        mapJump 37 17
        set 701=522
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"Every branch of the pick (3)", "chrRnd 26", "", R"(
        playMidi 9 0
        page hero 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page 26 1
        page hero 1
        stopMidi -1
        set 10522=1
        mapJump 37 17
        set 701=522
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"Every branch of the pick (4)", "chrRnd 27", "", R"(
        playMidi 9 0
        page hero 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page 27 1
        page hero 1
        stopMidi -1
        set 10522=1
        mapJump 37 17
        set 701=522
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"Every branch of the pick (5)", "chrRnd 28", "", R"(
        playMidi 9 0
        page hero 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page 28 1
        page hero 1
        stopMidi -1
        set 10522=1
        mapJump 37 17
        set 701=522
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"Every branch of the pick (6)", "chrRnd 30", "", R"(
        playMidi 9 0
        page hero 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page 30 1
        page hero 1
        stopMidi -1
        set 10522=1
        mapJump 37 17
        set 701=522
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"Every branch of the pick (7)", "chrRnd 31", "", R"(
        playMidi 9 0
        page hero 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page 31 1
        page hero 1
        stopMidi -1
        set 10522=1
        mapJump 37 17
        set 701=522
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"Every branch of the pick (8)", "chrRnd 29", "", R"(
        playMidi 9 0
        page hero 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page 29 1
        page hero 1
        page 29 1
        stopMidi -1
        set 10522=1
        mapJump 37 17
        set 701=522
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"Every branch of the pick (9)", "chrRnd 21 | chrRnd noBranch", "", R"(
        playMidi 9 0
        page hero 1
        page 25 1
        chrRnd 23 24 26 27 28 29 30 31
        page hero 1
        stopMidi -1
        set 10522=1
        mapJump 37 17
        set 701=522
        mapShow 78 0 1 10 0 0 0 2
    )"},
};

const vrtest::SceneCase kC1scene05_17[] = {
    {"Records the step and shows the map", "", "", R"(
        set 701=516
        mapShow 6 0 1 11 0 0 0 2
    )"},
};

const vrtest::SceneCase kC1scene05_20[] = {
    {"Removes both members when run alone", "", "", R"(
        mapJump 37 15
        playMidi 103 0
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page 22 1
        set 10531=1
        mapJump 37 84
        removeParty 1
        removeParty 2
        set 701=518
    )"},
};

TEST(Chap01Scenes, c1scene05_19) { vrtest::expectCases(c1scene05_19, kC1scene05_19, chap01test::kForm); }
TEST(Chap01Scenes, c1scene05_16) { vrtest::expectCases(c1scene05_16, kC1scene05_16, chap01test::kForm); }
TEST(Chap01Scenes, c1scene05_21) { vrtest::expectCases(c1scene05_21, kC1scene05_21, chap01test::kForm); }
TEST(Chap01Scenes, c1scene05_14) { vrtest::expectCases(c1scene05_14, kC1scene05_14, chap01test::kForm); }
TEST(Chap01Scenes, c1scene05_23) { vrtest::expectCases(c1scene05_23, kC1scene05_23, chap01test::kForm); }
TEST(Chap01Scenes, c1scene05_17) { vrtest::expectCases(c1scene05_17, kC1scene05_17, chap01test::kForm); }
TEST(Chap01Scenes, c1scene05_20) { vrtest::expectCases(c1scene05_20, kC1scene05_20, chap01test::kForm); }

TEST(Scenario05Slots14To24, TheSubSceneSweeps)
{
    const std::vector<vrtest::NamedScene> scenes{{"c1scene05_19a", c1scene05_19a}};
    EXPECT_TRUE(vrtest::abortSweep(scenes));
    EXPECT_TRUE(vrtest::noResidentSweep(scenes));
}

} // namespace
