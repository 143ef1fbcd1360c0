// Scenario 5, slots 14 to 23: every path of the departure, the fruit, the
// thugs' battle and its aftermath, the delivery (with the hero's line that
// the fighters' flags word) and the finding of Noela.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "chap01_cases.h"
#include "scene_trace.h"

namespace {

// Cases for c1scene05_19. Each case gives a name, the chrRnd picks, the starting registers and the
// expected trace; picks joined by " | " must all give the same trace. The trace has four chrRnd
// calls, three before battle 1004 and one after it. The Nth pick rewrites only the lines after the
// Nth call, whose defaults are page 21, hero, hero and 21. Picks 0, -1, 21, 22, 25, 99 and
// noBranch keep the default. A fighter register from 10021 to 10031 at exactly 1 adds a set at
// that number plus 520, so 10023=1 gives set 10543=1. 10024=2, 10020 and 10032 add nothing. The
// battle picks 0 {650=2} and 0 {650=3} end the trace at battle 1004.
const vrtest::SceneCase kC1scene05_19[] = {
    {"facing the thugs: 23", "chrRnd 23", "", R"(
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
    {"facing the thugs: 24", "chrRnd 24", "", R"(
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
    {"facing the thugs: 26", "chrRnd 26", "", R"(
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
    {"facing the thugs: 27", "chrRnd 27", "", R"(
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
    {"facing the thugs: 28", "chrRnd 28", "", R"(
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
    {"facing the thugs: 29", "chrRnd 29", "", R"(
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
    {"facing the thugs: 30", "chrRnd 30", "", R"(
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
    {"facing the thugs: 31", "chrRnd 31", "", R"(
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
    {"no pick has a branch", "chrRnd 0 -1 | chrRnd 0 0 -1 | chrRnd 0 0 0 -1 | chrRnd 0 0 0 21 | chrRnd 0 0 0 22 | chrRnd 0 0 0 25 | chrRnd 0 0 0 99 | chrRnd 0 0 21 | chrRnd 0 0 22 | chrRnd 0 0 25 | chrRnd 0 0 99 | chrRnd 0 21 | chrRnd 0 22 | chrRnd 0 25 | chrRnd 0 99 | chrRnd 21 | chrRnd noBranch", "", R"(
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
    {"the demand: 23", "chrRnd 0 23", "", R"(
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
    {"the demand: 24", "chrRnd 0 24", "", R"(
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
    {"the demand: 26", "chrRnd 0 26", "", R"(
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
    {"the demand: 27", "chrRnd 0 27", "", R"(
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
    {"the demand: 28", "chrRnd 0 28", "", R"(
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
    {"the demand: 29", "chrRnd 0 29", "", R"(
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
    {"the demand: 30", "chrRnd 0 30", "", R"(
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
    {"the demand: 31", "chrRnd 0 31", "", R"(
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
    {"the refusal: 26", "chrRnd 0 0 26", "", R"(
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
    {"the refusal: 27", "chrRnd 0 0 27", "", R"(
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
    {"the refusal: 28", "chrRnd 0 0 28", "", R"(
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
    {"the refusal: 29", "chrRnd 0 0 29", "", R"(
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
    {"the refusal: 30", "chrRnd 0 0 30", "", R"(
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
    {"the refusal: 23", "chrRnd 0 0 23", "", R"(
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
    {"the refusal: 24", "chrRnd 0 0 24", "", R"(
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
    {"the refusal: 31", "chrRnd 0 0 31", "", R"(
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
    {"the thug flees: 23", "chrRnd 0 0 0 23", "", R"(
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
    {"the thug flees: 26", "chrRnd 0 0 0 26", "", R"(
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
    {"the thug flees: 28", "chrRnd 0 0 0 28", "", R"(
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
    {"the thug flees: 29", "chrRnd 0 0 0 29", "", R"(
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
    {"the thug flees: 30", "chrRnd 0 0 0 30", "", R"(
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
    {"the thug flees: 24", "chrRnd 0 0 0 24", "", R"(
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
    {"the thug flees: 27", "chrRnd 0 0 0 27", "", R"(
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
    {"the thug flees: 31", "chrRnd 0 0 0 31", "", R"(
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
    {"fighters 21 and 22", "", "10021=1 10022=1", R"(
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
    {"fighters 21, 23 and 31 (24 at 2, 32 outside)", "", "10021=1 10023=1 10024=2 10031=1 10032=1", R"(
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
    {"fighter 25 alone (20 outside)", "", "10020=1 10025=1", R"(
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

// Cases for c1scene05_16, in the same four fields. The trace has five chrRnd calls. A pick at the
// first call swaps the hero line after it, and 27 gives its page twice. A pick at the second call
// adds its page after the hero line. At the third and fourth calls a pick swaps a hero line; 26,
// 28, 30 and 31 bring extra pages at the third. At the fifth call a pick swaps the hero line
// before page 22. Picking isAlone 1 drops the chrRnd that follows the first isAlone. Register
// 10029 at 1 or at 2 puts page 29 in place of a hero line after the fourth call.
const vrtest::SceneCase kC1scene05_16[] = {
    {"arrival: 23", "chrRnd 23", "", R"(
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
        page 21 2 (group) "みんなの分も採ってきたわ。" "食べてみて。"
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
    {"arrival: 24", "chrRnd 24", "", R"(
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
        page 21 2 (group) "みんなの分も採ってきたわ。" "食べてみて。"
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
    {"arrival: 26", "chrRnd 26", "", R"(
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
        page 21 2 (group) "みんなの分も採ってきたわ。" "食べてみて。"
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
    {"arrival: 28", "chrRnd 28", "", R"(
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
        page 21 2 (group) "みんなの分も採ってきたわ。" "食べてみて。"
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
    {"arrival: 29", "chrRnd 29", "", R"(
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
        page 21 2 (group) "みんなの分も採ってきたわ。" "食べてみて。"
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
    {"arrival: 30", "chrRnd 30", "", R"(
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
        page 21 2 (group) "みんなの分も採ってきたわ。" "食べてみて。"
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
    {"arrival: 31", "chrRnd 31", "", R"(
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
        page 21 2 (group) "みんなの分も採ってきたわ。" "食べてみて。"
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
    {"arrival: 27", "chrRnd 27", "", R"(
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
        page 21 2 (group) "みんなの分も採ってきたわ。" "食べてみて。"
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
    {"no pick has a branch", "chrRnd 0 -1", "", R"(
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
        page 21 2 (group) "みんなの分も採ってきたわ。" "食べてみて。"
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
    {"she vanishes: 23", "chrRnd 0 23", "", R"(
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
        page 21 2 (group) "みんなの分も採ってきたわ。" "食べてみて。"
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
    {"she vanishes: 24", "chrRnd 0 24", "", R"(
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
        page 21 2 (group) "みんなの分も採ってきたわ。" "食べてみて。"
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
    {"she vanishes: 26", "chrRnd 0 26", "", R"(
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
        page 21 2 (group) "みんなの分も採ってきたわ。" "食べてみて。"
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
    {"she vanishes: 27", "chrRnd 0 27", "", R"(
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
        page 21 2 (group) "みんなの分も採ってきたわ。" "食べてみて。"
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
    {"she vanishes: 28", "chrRnd 0 28", "", R"(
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
        page 21 2 (group) "みんなの分も採ってきたわ。" "食べてみて。"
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
    {"she vanishes: 29", "chrRnd 0 29", "", R"(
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
        page 21 2 (group) "みんなの分も採ってきたわ。" "食べてみて。"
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
    {"she vanishes: 30", "chrRnd 0 30", "", R"(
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
        page 21 2 (group) "みんなの分も採ってきたわ。" "食べてみて。"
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
    {"she vanishes: 31", "chrRnd 0 31", "", R"(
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
        page 21 2 (group) "みんなの分も採ってきたわ。" "食べてみて。"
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
    {"eating the fruit: 23", "chrRnd 0 0 23", "", R"(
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
        page 21 2 (group) "みんなの分も採ってきたわ。" "食べてみて。"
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
    {"eating the fruit: 24", "chrRnd 0 0 24", "", R"(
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
        page 21 2 (group) "みんなの分も採ってきたわ。" "食べてみて。"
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
    {"eating the fruit: 27", "chrRnd 0 0 27", "", R"(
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
        page 21 2 (group) "みんなの分も採ってきたわ。" "食べてみて。"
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
    {"eating the fruit: 29", "chrRnd 0 0 29", "", R"(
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
        page 21 2 (group) "みんなの分も採ってきたわ。" "食べてみて。"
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
    {"eating the fruit: 26", "chrRnd 0 0 26", "", R"(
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
        page 21 2 (group) "みんなの分も採ってきたわ。" "食べてみて。"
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
    {"eating the fruit: 28", "chrRnd 0 0 28", "", R"(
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
        page 21 2 (group) "みんなの分も採ってきたわ。" "食べてみて。"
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
    {"eating the fruit: 30", "chrRnd 0 0 30", "", R"(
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
        page 21 2 (group) "みんなの分も採ってきたわ。" "食べてみて。"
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
    {"eating the fruit: 31", "chrRnd 0 0 31", "", R"(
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
        page 21 2 (group) "みんなの分も採ってきたわ。" "食べてみて。"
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
    {"the seal: 23", "chrRnd 0 0 0 23", "", R"(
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
        page 21 2 (group) "みんなの分も採ってきたわ。" "食べてみて。"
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
    {"the seal: 24", "chrRnd 0 0 0 24", "", R"(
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
        page 21 2 (group) "みんなの分も採ってきたわ。" "食べてみて。"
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
    {"the seal: 26", "chrRnd 0 0 0 26", "", R"(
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
        page 21 2 (group) "みんなの分も採ってきたわ。" "食べてみて。"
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
    {"the seal: 27", "chrRnd 0 0 0 27", "", R"(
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
        page 21 2 (group) "みんなの分も採ってきたわ。" "食べてみて。"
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
    {"the seal: 28", "chrRnd 0 0 0 28", "", R"(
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
        page 21 2 (group) "みんなの分も採ってきたわ。" "食べてみて。"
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
    {"the seal: 29", "chrRnd 0 0 0 29", "", R"(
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
        page 21 2 (group) "みんなの分も採ってきたわ。" "食べてみて。"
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
    {"the seal: 30", "chrRnd 0 0 0 30", "", R"(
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
        page 21 2 (group) "みんなの分も採ってきたわ。" "食べてみて。"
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
    {"the seal: 31", "chrRnd 0 0 0 31", "", R"(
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
        page 21 2 (group) "みんなの分も採ってきたわ。" "食べてみて。"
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
    {"the dragon's birthplace: 23", "chrRnd 0 0 0 0 23", "", R"(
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
        page 21 2 (group) "みんなの分も採ってきたわ。" "食べてみて。"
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
    {"the dragon's birthplace: 24", "chrRnd 0 0 0 0 24", "", R"(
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
        page 21 2 (group) "みんなの分も採ってきたわ。" "食べてみて。"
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
    {"the dragon's birthplace: 26", "chrRnd 0 0 0 0 26", "", R"(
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
        page 21 2 (group) "みんなの分も採ってきたわ。" "食べてみて。"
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
    {"the dragon's birthplace: 27", "chrRnd 0 0 0 0 27", "", R"(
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
        page 21 2 (group) "みんなの分も採ってきたわ。" "食べてみて。"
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
    {"the dragon's birthplace: 28", "chrRnd 0 0 0 0 28", "", R"(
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
        page 21 2 (group) "みんなの分も採ってきたわ。" "食べてみて。"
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
    {"the dragon's birthplace: 29", "chrRnd 0 0 0 0 29", "", R"(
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
        page 21 2 (group) "みんなの分も採ってきたわ。" "食べてみて。"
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
    {"the dragon's birthplace: 30", "chrRnd 0 0 0 0 30", "", R"(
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
        page 21 2 (group) "みんなの分も採ってきたわ。" "食べてみて。"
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
    {"the dragon's birthplace: 31", "chrRnd 0 0 0 0 31", "", R"(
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
        page 21 2 (group) "みんなの分も採ってきたわ。" "食べてみて。"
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
    {"the hero alone: no pick as she vanishes", "isAlone 1", "", R"(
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
        page 21 2 (group) "みんなの分も採ってきたわ。" "食べてみて。"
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
    {"29 in the party gives the promise", "", "10029=1", R"(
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
        page 21 2 (group) "みんなの分も採ってきたわ。" "食べてみて。"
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
    {"10029 at 2: 29 gives the promise", "", "10029=2", R"(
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
        page 21 2 (group) "みんなの分も採ってきたわ。" "食べてみて。"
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
    {"run again after a first run", "", "701=516 10520=1", R"(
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
        page 21 2 (group) "みんなの分も採ってきたわ。" "食べてみて。"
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
        page 21 2 (group) "みんなの分も採ってきたわ。" "食べてみて。"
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

// Cases for c1scene05_21. Most start with 10504=1 and so expect set 10504=0; the fighters cases
// start without 10504, and that line is missing from their traces. Both chrRnd calls list 23 and
// 26 to 31 but not 24, so 24 joins 21, 22, 25 and 99 in the no-branch case. A pick swaps the hero
// line after its call. Under kForm every fighters case gives the same trace, whether 10543, 10547,
// 10551 or none of them is set. The wording difference is therefore checked by the dedicated test
// further down.
const vrtest::SceneCase kC1scene05_21[] = {
    {"asking the master: 23", "chrRnd 23", "10504=1", R"(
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
    {"asking the master: 26", "chrRnd 26", "10504=1", R"(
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
    {"asking the master: 27", "chrRnd 27", "10504=1", R"(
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
    {"asking the master: 28", "chrRnd 28", "10504=1", R"(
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
    {"asking the master: 29", "chrRnd 29", "10504=1", R"(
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
    {"asking the master: 30", "chrRnd 30", "10504=1", R"(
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
    {"asking the master: 31", "chrRnd 31", "10504=1", R"(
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
    {"no pick has a branch", "chrRnd 0 -1 | chrRnd 0 21 | chrRnd 0 22 | chrRnd 0 24 | chrRnd 0 25 | chrRnd 0 99 | chrRnd 21 | chrRnd 24 | chrRnd noBranch", "10504=1", R"(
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
    {"the chase: 23", "chrRnd 0 23", "10504=1", R"(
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
    {"the chase: 26", "chrRnd 0 26", "10504=1", R"(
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
    {"the chase: 27", "chrRnd 0 27", "10504=1", R"(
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
    {"the chase: 28", "chrRnd 0 28", "10504=1", R"(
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
    {"the chase: 29", "chrRnd 0 29", "10504=1", R"(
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
    {"the chase: 30", "chrRnd 0 30", "10504=1", R"(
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
    {"the chase: 31", "chrRnd 0 31", "10504=1", R"(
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
    {"fighters: none", "", "", R"(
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
    {"fighters: 23", "", "10543=1", R"(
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
    {"fighters: 21 and 22 only", "", "10541=1 10542=1", R"(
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
    {"fighters: flags 10540 and 10552 only", "", "10540=1 10552=1", R"(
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
    {"fighters: 31", "", "10551=1", R"(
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
    {"fighters: 27", "", "10547=1", R"(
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

// Cases for c1scene05_14. The single chrRnd call defaults to page hero followed by page 21. Each
// pick replaces those two lines with its own exchange, which runs from one page (28) to nine (30).
// Register 10023 at 1 inserts 23, 21 and 23 before the hero line that follows page 21 2, and it
// does so whether or not 10701 is set. 10701=1 on its own inserts one extra hero line instead.
// Either register at 2 inserts nothing, and 10023=2 also removes the line that 10701=1 would add.
// The addParty 1 and addParty 2 lines here pair with the removeParty lines that close
// kC1scene05_19 and kC1scene05_20.
const vrtest::SceneCase kC1scene05_14[] = {
    {"meeting the dragon: 23", "chrRnd 23", "", R"(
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
    {"meeting the dragon: 24", "chrRnd 24", "", R"(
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
    {"meeting the dragon: 26", "chrRnd 26", "", R"(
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
    {"meeting the dragon: 27", "chrRnd 27", "", R"(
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
    {"meeting the dragon: 28", "chrRnd 28", "", R"(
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
    {"meeting the dragon: 29", "chrRnd 29", "", R"(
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
    {"meeting the dragon: 30", "chrRnd 30", "", R"(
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
    {"meeting the dragon: 31", "chrRnd 31", "", R"(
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
    {"meeting the dragon: no branch", "chrRnd 21 | chrRnd noBranch", "", R"(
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
    {"23 in the party: her town remark", "", "10023=1", R"(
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
    {"23 in the party after scenario 7: still hers", "", "10023=1 10701=1", R"(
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
    {"scenario 7 done without 23: the hero's remark", "", "10701=1", R"(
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
    {"10023 at 2: no remark", "", "10023=2 10701=1", R"(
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
    {"10701 at 2: no remark", "", "10701=2", R"(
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

// Cases for c1scene05_23, all starting from empty registers. The single chrRnd call defaults to
// one hero line. Each pick from 23 to 31 puts its own page before that hero line, and 29 adds a
// second 29 page after it. The picks 21 and noBranch keep the default. Every case ends by setting
// 701 to 522, then jumping to 37 17 and showing map 78.
const vrtest::SceneCase kC1scene05_23[] = {
    {"at her house: 23", "chrRnd 23", "", R"(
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
    {"at her house: 24", "chrRnd 24", "", R"(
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
    {"at her house: 26", "chrRnd 26", "", R"(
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
    {"at her house: 27", "chrRnd 27", "", R"(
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
    {"at her house: 28", "chrRnd 28", "", R"(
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
    {"at her house: 30", "chrRnd 30", "", R"(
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
    {"at her house: 31", "chrRnd 31", "", R"(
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
    {"at her house: 29", "chrRnd 29", "", R"(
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
    {"at her house: no branch", "chrRnd 21 | chrRnd noBranch", "", R"(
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

// Cases for c1scene05_17, run alone from empty registers. Its two lines are exactly the ones
// kC1scene05_16 expects right after evtSet 41 1, before setDestination 11000. The abort case in
// that table, picked as evtSet 0 {650=1}, ends before these lines and also loses setDestination.
const vrtest::SceneCase kC1scene05_17[] = {
    {"Records the step and shows the map", "", "", R"(
        set 701=516
        mapShow 6 0 1 11 0 0 0 2
    )"},
};

// Cases for c1scene05_20, run alone from empty registers. Its trace equals the tail of every
// kC1scene05_19 case that gets past the battle, from mapJump 37 15 to the end. The fighter sets in
// those cases come before that jump, so they do not change the tail. An edit to these lines must
// therefore be matched in both tables.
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

// Checks c1scene05_19 against every case in kC1scene05_19 using chap01test::kForm. Each TEST in
// this group pairs one scene with the table of the same number and the same form, so a new table
// needs its own line here.
TEST(Chap01Scenes, c1scene05_19) { vrtest::expectCases(c1scene05_19, kC1scene05_19, chap01test::kForm); }
// kC1scene05_16 holds the rerun case, whose trace lacks set 10520=1 and set 701=516 when both
// already hold, and the abort case that stops before the kC1scene05_17 lines.
TEST(Chap01Scenes, c1scene05_16) { vrtest::expectCases(c1scene05_16, kC1scene05_16, chap01test::kForm); }
// Under kForm the fighters cases in kC1scene05_21 cannot tell 10543 from 10541. The next TEST runs
// the same scene with a default form to catch that difference.
TEST(Chap01Scenes, c1scene05_21) { vrtest::expectCases(c1scene05_21, kC1scene05_21, chap01test::kForm); }
// The 10023 and 10701 cases in kC1scene05_14 check that only the value 1 counts for either
// register.
TEST(Chap01Scenes, c1scene05_14) { vrtest::expectCases(c1scene05_14, kC1scene05_14, chap01test::kForm); }
// Every case in kC1scene05_23 starts with empty registers, so only the pick varies between them.
TEST(Chap01Scenes, c1scene05_23) { vrtest::expectCases(c1scene05_23, kC1scene05_23, chap01test::kForm); }
// kC1scene05_17 has one case, and that case fixes the two lines that close kC1scene05_16 when it
// runs without an abort.
TEST(Chap01Scenes, c1scene05_17) { vrtest::expectCases(c1scene05_17, kC1scene05_17, chap01test::kForm); }
// Checks c1scene05_20 on its own. Its expected lines also close each kC1scene05_19 case that
// passes the battle.
TEST(Chap01Scenes, c1scene05_20) { vrtest::expectCases(c1scene05_20, kC1scene05_20, chap01test::kForm); }

// When no companion has a line, the hero answers the master for himself
// alone unless a companion of 23 to 31 fought the thugs (their flags 10543
// to 10551, not an alone test), so the trace shows no wording for it.
TEST(Chap01Scenario05Slot21Scenes, TheHeroSpeaksForTheGroupOnlyWhenACompanionOf23To31FoughtTheThugs)
{
    // The first line after the first pick, with the given fighters' flags set.
    auto heroLine = [](std::initializer_list<int> fought) {
        // Each call builds a new local rig before writing its flags, so one call's flags are never
        // written into another call's rig.
        vrtest::SceneRig rig;
        // Each listed register is set to 1, the value the table cases use for a fighter flag. An
        // empty list leaves the rig as constructed, which gives the baseline wording.
        for (int n : fought)
            rig.reg(n) = 1;
        // Uses a default TraceForm instead of chap01test::kForm. Under kForm the table's cases for
        // 10543 and 10541 give one trace, yet here the two results must differ, so this form
        // carries the line text. firstLineAfter takes the calls recorded by the run and finds the
        // first takeChrRnd entry.
        return vrtest::firstLineAfter(rig.run(c1scene05_21, vrtest::TraceForm{}).calls, "takeChrRnd");
    };
    // This is the baseline with no fighter flags set; every other result is compared with it or
    // with the group result.
    const std::string alone = heroLine({});
    // 10543 is the flag that kC1scene05_19 sets for 10023=1 (23 plus 520). It stands in here for
    // the wording used when a companion of 23 to 31 fought.
    const std::string group = heroLine({10543});
    // An empty baseline would mean no line followed the pick. The equality checks below would then
    // only show that nothing was found, not which wording was chosen.
    EXPECT_FALSE(alone.empty());
    // The two wordings must differ; otherwise the EXPECT_EQ lines below could not show which one a
    // given set of flags produces.
    EXPECT_NE(alone, group);
    // 10541 and 10542 are the flags for 21 and 22, following the number plus 520 rule in
    // kC1scene05_19. They lie below the 10543 to 10551 span, so the wording must stay the
    // baseline.
    EXPECT_EQ(heroLine({10541, 10542}), alone);
    // 10540 and 10552 sit just outside 10543 to 10551, one on each side, so this pins both ends of
    // the span against an off-by-one change.
    EXPECT_EQ(heroLine({10540, 10552}), alone);
    // 10551 is the top of the span, the flag for 31, and on its own it must already switch to the
    // group wording.
    EXPECT_EQ(heroLine({10551}), group);
    // 10547, the flag for 27, checks a value inside the span and not only its ends.
    EXPECT_EQ(heroLine({10547}), group);
}

// Runs both sweeps over one list of named scenes, which holds a single entry, c1scene05_19a.
TEST(Chap01Scenario05Slots14To24Scenes, TheSubSceneSweeps)
{
    // Each entry pairs a name with the scene it runs. An entry added here falls under both sweeps
    // below.
    const std::vector<vrtest::NamedScene> scenes{{"c1scene05_19a", c1scene05_19a}};
    // abortSweep over the list must return true. EXPECT_TRUE does not stop the test, so the next
    // sweep runs even when this one fails.
    EXPECT_TRUE(vrtest::abortSweep(scenes));
    // noResidentSweep reads the same vector and must also return true. Its result is checked on
    // its own, apart from the abort sweep's.
    EXPECT_TRUE(vrtest::noResidentSweep(scenes));
}

} // namespace
