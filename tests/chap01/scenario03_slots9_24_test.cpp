// Scenario 3, slots 9 to 24: the alarm and the companions left behind, the
// gate guard, the path and its spots, the hut, persuading character 24 with
// every answer and what it gives her, and the return with the companions
// put back and character 24 joining when there is room.
#include <gtest/gtest.h>

#include "chap01_cases.h"

namespace {

// Eight cases for scene 22, keyed by the answers to its choose steps in order; a '|' in the input
// separates variants that share one trace. The second answer picks the branch: 1 passes drawEV 40
// and a third choice, 2 runs a talk ending in addLove 24 4, 3 checks isAlone for the alone or
// group line, and no answer skips ahead. On branch 1, a third answer of 1 or 2 gives addLove 24 10
// or 6, and addLove 24 10 follows mapJump 47 9 in every branch-1 trace, so input 1 1 1 traces two
// grants of 10. A first answer of 3 adds addLove 24 2. Every trace ends setting 10308=1 and
// 701=314.
const vrtest::SceneCase kC1scene03_22[] = {
    {"quarrel, her hand, family: affection 10 and 10", "messSelectStart 1 1 1", "", R"(
        playMidi 115 0
        page hero 1
        page hero 1
        mapJump 47 2
        page hero 1
        mapJump 47 3
        playMidi 5 0
        drawBU 4 1 1 1
        page 24 1
        mapJump 47 4
        page hero 1
        mapJump 47 5
        page 24 1
        page hero 1
        mapJump 47 6
        page 24 1
        page hero 1
        choose 3 [26 26 26]
        page hero 1
        mapJump 47 7
        page 24 1
        page hero 1
        drawBU 4 3 1 1
        page 24 2
        page 24 1
        page hero 1
        page hero 1
        drawBU 4 1 1 1
        page 24 1
        page hero 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        choose 3 [18 18 18]
        mapJump 47 8
        drawEV 40 1 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page hero 1
        page 24 1
        page 24 1
        page hero 1
        page 24 1
        choose 3 [18 18 18]
        page hero 1
        page 24 1
        page 24 1
        addLove 24 10
        clearCG 1
        drawBU 4 1 1 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page 24 1
        page hero 1
        page 24 1
        clearCG 1
        mapJump 47 9
        page hero 1
        page 24 1
        addLove 24 10
        clearCG 1
        set 10308=1
        mapJump 47 10
        mapShow 69 6 1 1 0 0 0 2
        set 701=314
        mapShow 69 6 20 1 0 0 0 2
    )"},
    {"the merchant, her hand, the hero too: 6 and 10", "messSelectStart 2 1 2", "", R"(
        playMidi 115 0
        page hero 1
        page hero 1
        mapJump 47 2
        page hero 1
        mapJump 47 3
        playMidi 5 0
        drawBU 4 1 1 1
        page 24 1
        mapJump 47 4
        page hero 1
        mapJump 47 5
        page 24 1
        page hero 1
        mapJump 47 6
        page 24 1
        page hero 1
        choose 3 [26 26 26]
        page hero 1
        mapJump 47 7
        page 24 1
        page 24 1
        page hero 1
        drawBU 4 3 1 1
        page 24 2
        page 24 1
        page hero 1
        page hero 1
        drawBU 4 1 1 1
        page 24 1
        page hero 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        choose 3 [18 18 18]
        mapJump 47 8
        drawEV 40 1 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page hero 1
        page 24 1
        page 24 1
        page hero 1
        page 24 1
        choose 3 [18 18 18]
        page hero 1
        page 24 1
        page 24 1
        page hero 1
        addLove 24 6
        clearCG 1
        drawBU 4 1 1 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page 24 1
        page hero 1
        page 24 1
        clearCG 1
        mapJump 47 9
        page hero 1
        page 24 1
        addLove 24 10
        clearCG 1
        set 10308=1
        mapJump 47 10
        mapShow 69 6 1 1 0 0 0 2
        set 701=314
        mapShow 69 6 20 1 0 0 0 2
    )"},
    {"wanting to be alone: 2, her hand, somehow: 10", "messSelectStart 3 1 3", "", R"(
        playMidi 115 0
        page hero 1
        page hero 1
        mapJump 47 2
        page hero 1
        mapJump 47 3
        playMidi 5 0
        drawBU 4 1 1 1
        page 24 1
        mapJump 47 4
        page hero 1
        mapJump 47 5
        page 24 1
        page hero 1
        mapJump 47 6
        page 24 1
        page hero 1
        choose 3 [26 26 26]
        page hero 1
        mapJump 47 7
        addLove 24 2
        drawBU 4 3 1 1
        page 24 2
        page 24 1
        page hero 1
        page hero 1
        drawBU 4 1 1 1
        page 24 1
        page hero 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        choose 3 [18 18 18]
        mapJump 47 8
        drawEV 40 1 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page hero 1
        page 24 1
        page 24 1
        page hero 1
        page 24 1
        choose 3 [18 18 18]
        page hero 1
        page 24 1
        page hero 1
        clearCG 1
        drawBU 4 1 1 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page 24 1
        page hero 1
        page 24 1
        clearCG 1
        mapJump 47 9
        page hero 1
        page 24 1
        addLove 24 10
        clearCG 1
        set 10308=1
        mapJump 47 10
        mapShow 69 6 1 1 0 0 0 2
        set 701=314
        mapShow 69 6 20 1 0 0 0 2
    )"},
    {"no guess, her hand, no answer: affection 10", "messSelectStart 0 1", "", R"(
        playMidi 115 0
        page hero 1
        page hero 1
        mapJump 47 2
        page hero 1
        mapJump 47 3
        playMidi 5 0
        drawBU 4 1 1 1
        page 24 1
        mapJump 47 4
        page hero 1
        mapJump 47 5
        page 24 1
        page hero 1
        mapJump 47 6
        page 24 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 4 3 1 1
        page 24 2
        page 24 1
        page hero 1
        page hero 1
        drawBU 4 1 1 1
        page 24 1
        page hero 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        choose 3 [18 18 18]
        mapJump 47 8
        drawEV 40 1 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page hero 1
        page 24 1
        page 24 1
        page hero 1
        page 24 1
        choose 3 [18 18 18]
        clearCG 1
        drawBU 4 1 1 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page 24 1
        page hero 1
        page 24 1
        clearCG 1
        mapJump 47 9
        page hero 1
        page 24 1
        addLove 24 10
        clearCG 1
        set 10308=1
        mapJump 47 10
        mapShow 69 6 1 1 0 0 0 2
        set 701=314
        mapShow 69 6 20 1 0 0 0 2
    )"},
    {"quarrel, listening: affection 4", "messSelectStart 1 2", "", R"(
        playMidi 115 0
        page hero 1
        page hero 1
        mapJump 47 2
        page hero 1
        mapJump 47 3
        playMidi 5 0
        drawBU 4 1 1 1
        page 24 1
        mapJump 47 4
        page hero 1
        mapJump 47 5
        page 24 1
        page hero 1
        mapJump 47 6
        page 24 1
        page hero 1
        choose 3 [26 26 26]
        page hero 1
        mapJump 47 7
        page 24 1
        page hero 1
        drawBU 4 3 1 1
        page 24 2
        page 24 1
        page hero 1
        page hero 1
        drawBU 4 1 1 1
        page 24 1
        page hero 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        choose 3 [18 18 18]
        page hero 1
        page hero 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        addLove 24 4
        clearCG 1
        set 10308=1
        mapJump 47 10
        mapShow 69 6 1 1 0 0 0 2
        set 701=314
        mapShow 69 6 20 1 0 0 0 2
    )"},
    {"quarrel, forcing her, company along: no affection", "messSelectStart 1 3 | messSelectStart 1 3; isAlone 2", "", R"(
        playMidi 115 0
        page hero 1
        page hero 1
        mapJump 47 2
        page hero 1
        mapJump 47 3
        playMidi 5 0
        drawBU 4 1 1 1
        page 24 1
        mapJump 47 4
        page hero 1
        mapJump 47 5
        page 24 1
        page hero 1
        mapJump 47 6
        page 24 1
        page hero 1
        choose 3 [26 26 26]
        page hero 1
        mapJump 47 7
        page 24 1
        page hero 1
        drawBU 4 3 1 1
        page 24 2
        page 24 1
        page hero 1
        page hero 1
        drawBU 4 1 1 1
        page 24 1
        page hero 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 4 2 1 1
        page 24 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんなも心配してるんだ。"
        page hero 1
        page 24 1
        page hero 1
        drawBU 4 1 1 1
        page 24 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page hero 1
        clearCG 1
        set 10308=1
        mapJump 47 10
        mapShow 69 6 1 1 0 0 0 2
        set 701=314
        mapShow 69 6 20 1 0 0 0 2
    )"},
    {"quarrel, forcing her, the hero alone: no affection", "messSelectStart 1 3; isAlone 1", "", R"(
        playMidi 115 0
        page hero 1
        page hero 1
        mapJump 47 2
        page hero 1
        mapJump 47 3
        playMidi 5 0
        drawBU 4 1 1 1
        page 24 1
        mapJump 47 4
        page hero 1
        mapJump 47 5
        page 24 1
        page hero 1
        mapJump 47 6
        page 24 1
        page hero 1
        choose 3 [26 26 26]
        page hero 1
        mapJump 47 7
        page 24 1
        page hero 1
        drawBU 4 3 1 1
        page 24 2
        page 24 1
        page hero 1
        page hero 1
        drawBU 4 1 1 1
        page 24 1
        page hero 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 4 2 1 1
        page 24 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (alone) "俺一人じゃ頼りないか？"
        page hero 1
        page 24 1
        page hero 1
        drawBU 4 1 1 1
        page 24 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page hero 1
        clearCG 1
        set 10308=1
        mapJump 47 10
        mapShow 69 6 1 1 0 0 0 2
        set 701=314
        mapShow 69 6 20 1 0 0 0 2
    )"},
    {"no answer to either choice", "", "", R"(
        playMidi 115 0
        page hero 1
        page hero 1
        mapJump 47 2
        page hero 1
        mapJump 47 3
        playMidi 5 0
        drawBU 4 1 1 1
        page 24 1
        mapJump 47 4
        page hero 1
        mapJump 47 5
        page 24 1
        page hero 1
        mapJump 47 6
        page 24 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 4 3 1 1
        page 24 2
        page 24 1
        page hero 1
        page hero 1
        drawBU 4 1 1 1
        page 24 1
        page hero 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        choose 3 [18 18 18]
        clearCG 1
        set 10308=1
        mapJump 47 10
        mapShow 69 6 1 1 0 0 0 2
        set 701=314
        mapShow 69 6 20 1 0 0 0 2
    )"},
};

// The guard scene has no choice, so its one case has an empty input and no preset; the trace is
// fixed dialogue, then set 701=308 and 10309=1 before mapShow 115.
const vrtest::SceneCase kC1scene03_12[] = {
    {"the gate guard", "", "", R"(
        playMidi 10 0
        page guard 1
        page hero 1
        page guard 1
        page guard 1
        page hero 1
        page guard 1
        page hero 1
        page guard 1
        page hero 1
        set 701=308
        set 10309=1
        mapShow 115 0 4 0 0 0 0 2
    )"},
};

// One case: after mapJump 46 1 the scene sets 701=310 and 10333=1, and unlike the spot scenes
// below it calls no evtSet.
const vrtest::SceneCase kC1scene03_14[] = {
    {"into the search path", "", "", R"(
        playMidi 10 0
        page hero 1
        mapJump 46 1
        page hero 1
        page hero 1
        set 701=310
        set 10333=1
    )"},
};

// Scenes 16 to 19 share one shape: playMidi 10 0, hero pages, one flag from 10334 to 10337 set to
// 1, then an evtSet. Scene 16 sets 10334 and event 41.
const vrtest::SceneCase kC1scene03_16[] = {
    {"spot 16", "", "", R"(
        playMidi 10 0
        page hero 1
        set 10334=1
        evtSet 41 1
    )"},
};

// Scene 17 is the only spot here that sets event 42 rather than 41; its flag is 10335.
const vrtest::SceneCase kC1scene03_17[] = {
    {"spot 17: event 42", "", "", R"(
        playMidi 10 0
        page hero 1
        set 10335=1
        evtSet 42 1
    )"},
};

// Scene 18 matches scene 16 except that its flag is 10336.
const vrtest::SceneCase kC1scene03_18[] = {
    {"spot 18", "", "", R"(
        playMidi 10 0
        page hero 1
        set 10336=1
        evtSet 41 1
    )"},
};

// Scene 19 shows two hero pages instead of one before it sets 10337 and event 41.
const vrtest::SceneCase kC1scene03_19[] = {
    {"spot 19: two pages", "", "", R"(
        playMidi 10 0
        page hero 1
        page hero 1
        set 10337=1
        evtSet 41 1
    )"},
};

// Scene 20 opens with no playMidi and starts MIDI 115 only near its end, the same track scene 22
// starts with; it then sets 701=312 and 10344=1. Its speakers include soundEffect and a bracketed
// label, kept in the trace as written.
const vrtest::SceneCase kC1scene03_20[] = {
    {"the noises in the hut", "", "", R"(
        page hero 1
        mapJump 47 1
        page soundEffect 1
        page soundEffect 1
        page hero 1
        page 【　……　】 1
        page 【　……　】 1
        page hero 1
        playMidi 115 0
        set 701=312
        set 10344=1
    )"},
};

// Four cases for scene 24, each with 262=1 preset; each ends with set 10301=1, clearDestination,
// endScenario 300, 262 back to 0 and 701=399. The getEpty input drives the join: with no input or
// -3, 24 only speaks, while with 1 or 2, mapJump 245 19, addParty 4 and set 10390=1 follow.
// Presets 10041 and 10050 make the trace open with addParty 1 and 10 and clear those flags, while
// 10023 and 10024 add no addParty. Preset 10021 adds two lines for 21 before getEpty. The last
// case presets what scene 09 leaves: 701=306 and 10307=1.
const vrtest::SceneCase kC1scene03_24[] = {
    {"nobody away, no room: 24 stays behind", " | getEpty -3", "262=1 10044=1", R"(
        playMidi 2 0
        mapJump 245 17
        page 24 1
        mapJump 245 18
        page elderSister 1
        page merchant 1
        drawBU 4 1 1 1
        page 24 1
        page elderSister 1
        page hero 1
        page 24 1
        page elderSister 1
        page hero 1
        drawBU 4 3 1 1
        page 24 1
        page elderSister 1
        page 24 1
        page 24 1
        page 24 1
        page elderSister 1
        page hero 1
        page hero 1
        drawBU 4 1 1 1
        page 24 1
        page merchant 1
        drawBU 4 3 1 1
        page 24 1
        page elderSister 1
        page 24 1
        clearCG 1
        page elderSister 1
        page hero 1
        page elderSister 1
        getEpty
        page hero 1
        page 24 1
        set 10301=1
        clearDestination
        endScenario 300
        set 262=0
        set 701=399
        mapJump 245 20
    )"},
    {"room, 21 in the party: 24 joins", "getEpty 1", "262=1 10021=1 10044=1", R"(
        playMidi 2 0
        mapJump 245 17
        page 24 1
        mapJump 245 18
        page elderSister 1
        page merchant 1
        drawBU 4 1 1 1
        page 24 1
        page elderSister 1
        page hero 1
        page 24 1
        page elderSister 1
        page hero 1
        drawBU 4 3 1 1
        page 24 1
        page elderSister 1
        page 24 1
        page 24 1
        page 24 1
        page elderSister 1
        page hero 1
        page hero 1
        drawBU 4 1 1 1
        page 24 1
        page merchant 1
        drawBU 4 3 1 1
        page 24 1
        page elderSister 1
        page 24 1
        clearCG 1
        page elderSister 1
        page hero 1
        page 21 1
        page elderSister 1
        page hero 1
        page 21 1
        getEpty
        mapJump 245 19
        page partyParameter 1
        addParty 4
        set 10301=1
        set 10390=1
        clearDestination
        endScenario 300
        set 262=0
        set 701=399
        mapJump 245 20
    )"},
    {"members 1 and 10 back, room: 24 joins", "getEpty 2", "262=1 10041=1 10044=1 10050=1", R"(
        addParty 1
        set 10041=0
        addParty 10
        set 10050=0
        playMidi 2 0
        mapJump 245 17
        page 24 1
        mapJump 245 18
        page elderSister 1
        page merchant 1
        drawBU 4 1 1 1
        page 24 1
        page elderSister 1
        page hero 1
        page 24 1
        page elderSister 1
        page hero 1
        drawBU 4 3 1 1
        page 24 1
        page elderSister 1
        page 24 1
        page 24 1
        page 24 1
        page elderSister 1
        page hero 1
        page hero 1
        drawBU 4 1 1 1
        page 24 1
        page merchant 1
        drawBU 4 3 1 1
        page 24 1
        page elderSister 1
        page 24 1
        clearCG 1
        page elderSister 1
        page hero 1
        page elderSister 1
        getEpty
        mapJump 245 19
        page partyParameter 1
        addParty 4
        set 10301=1
        set 10390=1
        clearDestination
        endScenario 300
        set 262=0
        set 701=399
        mapJump 245 20
    )"},
    {"after the search left 21 and 30: only they come back", "", "262=1 701=306 10023=1 10024=1 10041=1 10050=1 10307=1", R"(
        addParty 1
        set 10041=0
        addParty 10
        set 10050=0
        playMidi 2 0
        mapJump 245 17
        page 24 1
        mapJump 245 18
        page elderSister 1
        page merchant 1
        drawBU 4 1 1 1
        page 24 1
        page elderSister 1
        page hero 1
        page 24 1
        page elderSister 1
        page hero 1
        drawBU 4 3 1 1
        page 24 1
        page elderSister 1
        page 24 1
        page 24 1
        page 24 1
        page elderSister 1
        page hero 1
        page hero 1
        drawBU 4 1 1 1
        page 24 1
        page merchant 1
        drawBU 4 3 1 1
        page 24 1
        page elderSister 1
        page 24 1
        clearCG 1
        page elderSister 1
        page hero 1
        page elderSister 1
        getEpty
        page hero 1
        page 24 1
        set 10301=1
        clearDestination
        endScenario 300
        set 262=0
        set 701=399
        mapJump 245 20
    )"},
};

// Five cases for scene 09. Answer 1 to choose 2 [18 18] ends the talk at once, while answer 2 or
// no answer adds three pages plus subLove 0 1 and addHurt 0 1. After mapJump 245 16, each preset
// flag 10020+k gives removeParty k and sets 10040+k, for k from 1 to 11 except 4; 10024 and 10032
// remove nothing. set 262=1 comes just before the last of these flags, or straight after the
// mapJump when none is preset. Each trace ends with mapShow 70 and set 701=306.
const vrtest::SceneCase kC1scene03_09[] = {
    {"searching, nobody along", "messSelectStart 1", "", R"(
        mapJump 245 25
        playMidi 106 0
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        mapJump 245 13
        page elderSister 1
        mapJump 245 14
        page hero 1
        mapJump 245 15
        page hero 1
        page elderSister 1
        page hero 1
        page elderSister 1
        playMidi 10 0
        page hero 1
        page elderSister 1
        choose 2 [18 18]
        page hero 1
        page elderSister 1
        set 10307=1
        mapJump 245 16
        set 262=1
        mapShow 70 0 1 5 0 0 0 2
        set 701=306
    )"},
    {"waiting or no answer: the search starts all the same", " | messSelectStart 2", "", R"(
        mapJump 245 25
        playMidi 106 0
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        mapJump 245 13
        page elderSister 1
        mapJump 245 14
        page hero 1
        mapJump 245 15
        page hero 1
        page elderSister 1
        page hero 1
        page elderSister 1
        playMidi 10 0
        page hero 1
        page elderSister 1
        choose 2 [18 18]
        page hero 1
        page elderSister 1
        page elderSister 1
        page hero 1
        page elderSister 1
        set 10307=1
        subLove 0 1
        addHurt 0 1
        mapJump 245 16
        set 262=1
        mapShow 70 0 1 5 0 0 0 2
        set 701=306
    )"},
    {"21 and 30 stay behind", "messSelectStart 1", "10021=1 10030=1", R"(
        mapJump 245 25
        playMidi 106 0
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        mapJump 245 13
        page elderSister 1
        mapJump 245 14
        page hero 1
        mapJump 245 15
        page hero 1
        page elderSister 1
        page hero 1
        page elderSister 1
        playMidi 10 0
        page hero 1
        page elderSister 1
        choose 2 [18 18]
        page hero 1
        page elderSister 1
        set 10307=1
        mapJump 245 16
        removeParty 1
        set 10041=1
        removeParty 10
        set 262=1
        set 10050=1
        mapShow 70 0 1 5 0 0 0 2
        set 701=306
    )"},
    {"all but 24 and member 12 stay behind", "messSelectStart 1", "10021=1 10022=1 10023=1 10024=1 10025=1 10026=1 10027=1 10028=1 10029=1 10030=1 10031=1 10032=1", R"(
        mapJump 245 25
        playMidi 106 0
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        mapJump 245 13
        page elderSister 1
        mapJump 245 14
        page hero 1
        mapJump 245 15
        page hero 1
        page elderSister 1
        page hero 1
        page elderSister 1
        playMidi 10 0
        page hero 1
        page elderSister 1
        choose 2 [18 18]
        page hero 1
        page elderSister 1
        set 10307=1
        mapJump 245 16
        removeParty 1
        set 10041=1
        removeParty 2
        set 10042=1
        removeParty 3
        set 10043=1
        removeParty 5
        set 10045=1
        removeParty 6
        set 10046=1
        removeParty 7
        set 10047=1
        removeParty 8
        set 10048=1
        removeParty 9
        set 10049=1
        removeParty 10
        set 10050=1
        removeParty 11
        set 262=1
        set 10051=1
        mapShow 70 0 1 5 0 0 0 2
        set 701=306
    )"},
    {"21, 24 and 30 along, no answer: 21 and 30 stay behind", "", "10021=1 10024=1 10030=1", R"(
        mapJump 245 25
        playMidi 106 0
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        mapJump 245 13
        page elderSister 1
        mapJump 245 14
        page hero 1
        mapJump 245 15
        page hero 1
        page elderSister 1
        page hero 1
        page elderSister 1
        playMidi 10 0
        page hero 1
        page elderSister 1
        choose 2 [18 18]
        page hero 1
        page elderSister 1
        page elderSister 1
        page hero 1
        page elderSister 1
        set 10307=1
        subLove 0 1
        addHurt 0 1
        mapJump 245 16
        removeParty 1
        set 10041=1
        removeParty 10
        set 262=1
        set 10050=1
        mapShow 70 0 1 5 0 0 0 2
        set 701=306
    )"},
};

// Each TEST below is one gtest test in suite Chap01Scenes that passes vrtest::expectCases a scene,
// its case table and chap01test::kForm; this one covers the eight cases of scene 22.
TEST(Chap01Scenes, c1scene03_22) { vrtest::expectCases(c1scene03_22, kC1scene03_22, chap01test::kForm); }
// Covers the single case of scene 12.
TEST(Chap01Scenes, c1scene03_12) { vrtest::expectCases(c1scene03_12, kC1scene03_12, chap01test::kForm); }
// Covers the single case of scene 14.
TEST(Chap01Scenes, c1scene03_14) { vrtest::expectCases(c1scene03_14, kC1scene03_14, chap01test::kForm); }
// Covers the single case of scene 16, in the same form as scenes 17 to 19.
TEST(Chap01Scenes, c1scene03_16) { vrtest::expectCases(c1scene03_16, kC1scene03_16, chap01test::kForm); }
TEST(Chap01Scenes, c1scene03_17) { vrtest::expectCases(c1scene03_17, kC1scene03_17, chap01test::kForm); }
TEST(Chap01Scenes, c1scene03_18) { vrtest::expectCases(c1scene03_18, kC1scene03_18, chap01test::kForm); }
TEST(Chap01Scenes, c1scene03_19) { vrtest::expectCases(c1scene03_19, kC1scene03_19, chap01test::kForm); }
// Covers the single case of scene 20.
TEST(Chap01Scenes, c1scene03_20) { vrtest::expectCases(c1scene03_20, kC1scene03_20, chap01test::kForm); }
// Covers the four cases of scene 24, which depend on the presets in their third field.
TEST(Chap01Scenes, c1scene03_24) { vrtest::expectCases(c1scene03_24, kC1scene03_24, chap01test::kForm); }
// Covers the five cases of scene 09, whose removals are the ones scene 24 undoes with addParty.
TEST(Chap01Scenes, c1scene03_09) { vrtest::expectCases(c1scene03_09, kC1scene03_09, chap01test::kForm); }

} // namespace
