// Scenario 42, the first half: the errand offered and taken or declined,
// the sword fetched, the morning of the questioning with the day and the
// evening that follow, the night talk and the search.
#include <gtest/gtest.h>

#include "chap04_cases.h"

namespace {

// All seven rows replay the same offer up to choose 2 [10 10] and only part after it, so a change
// to the offer's pages touches every trace. Answer 1 sets 14200, starts scenario 4200, sets 701 to
// 4200 and the destination to 10400. Answer 2 sets 14803 right away and 14246 at the end. Answer 3
// sets only 14202, which every row ends with. On a decline, isAlone lists nine names without 29,
// but chrRnd draws from ten that include 29. So a pick of 29 gives the alone pages plus the chrRnd
// line, while a pick of 31 drops 29's page entirely.
const vrtest::SceneCase kC4scene42_01[] = {
    {"accepted: the scenario starts and the destination is set", "messSelectStart 1", "", R"(
        playMidi 3 0
        set 12910=1
        page s42Merchant 1
        page hero 1
        page s42Merchant 1
        page s42Merchant 1
        page hero 1
        page s42Merchant 1
        page hero 1
        page s42Merchant 1
        page hero 1
        page s42Merchant 1
        drawBU 9 1 1 1
        page 29 1
        page hero 1
        page s42Merchant 1
        page s42Merchant 1
        drawBU 9 3 1 1
        page 29 1
        clearCG 1
        page s42Merchant 1
        page s42Merchant 1
        page s42Merchant 1
        choose 2 [10 10]
        page hero 1
        page s42Merchant 1
        page s42Merchant 1
        page 29 1
        page hero 1
        page s42Merchant 1
        set 14200=1
        startScenario 4200
        set 701=4200
        setDestination 10400
        set 14202=1
    )"},
    {"declined, the hero alone: character 29 speaks", "messSelectStart 2; isAlone 1", "", R"(
        playMidi 3 0
        set 12910=1
        page s42Merchant 1
        page hero 1
        page s42Merchant 1
        page s42Merchant 1
        page hero 1
        page s42Merchant 1
        page hero 1
        page s42Merchant 1
        page hero 1
        page s42Merchant 1
        drawBU 9 1 1 1
        page 29 1
        page hero 1
        page s42Merchant 1
        page s42Merchant 1
        drawBU 9 3 1 1
        page 29 1
        clearCG 1
        page s42Merchant 1
        page s42Merchant 1
        page s42Merchant 1
        choose 2 [10 10]
        set 14803=1
        page hero 1
        page s42Merchant 1
        isAlone 21 23 24 25 26 27 28 30 31 (!= 0)
        page 29 1
        page hero 1
        page s42Merchant 1
        set 14202=1
        set 14246=1
    )"},
    {"declined, 24 picked: 24 then character 29", "messSelectStart 2; isAlone 0; chrRnd 24", "", R"(
        playMidi 3 0
        set 12910=1
        page s42Merchant 1
        page hero 1
        page s42Merchant 1
        page s42Merchant 1
        page hero 1
        page s42Merchant 1
        page hero 1
        page s42Merchant 1
        page hero 1
        page s42Merchant 1
        drawBU 9 1 1 1
        page 29 1
        page hero 1
        page s42Merchant 1
        page s42Merchant 1
        drawBU 9 3 1 1
        page 29 1
        clearCG 1
        page s42Merchant 1
        page s42Merchant 1
        page s42Merchant 1
        choose 2 [10 10]
        set 14803=1
        page hero 1
        page s42Merchant 1
        isAlone 21 23 24 25 26 27 28 30 31 (!= 0)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page 29 1
        page hero 1
        page s42Merchant 1
        set 14202=1
        set 14246=1
    )"},
    {"declined, 31 picked: 31, the hero, 31", "messSelectStart 2; isAlone 0; chrRnd 31", "", R"(
        playMidi 3 0
        set 12910=1
        page s42Merchant 1
        page hero 1
        page s42Merchant 1
        page s42Merchant 1
        page hero 1
        page s42Merchant 1
        page hero 1
        page s42Merchant 1
        page hero 1
        page s42Merchant 1
        drawBU 9 1 1 1
        page 29 1
        page hero 1
        page s42Merchant 1
        page s42Merchant 1
        drawBU 9 3 1 1
        page 29 1
        clearCG 1
        page s42Merchant 1
        page s42Merchant 1
        page s42Merchant 1
        choose 2 [10 10]
        set 14803=1
        page hero 1
        page s42Merchant 1
        isAlone 21 23 24 25 26 27 28 30 31 (!= 0)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page s42Merchant 1
        set 14202=1
        set 14246=1
    )"},
    {"declined, 29 picked from the ten", "messSelectStart 2; isAlone 0; chrRnd 29", "", R"(
        playMidi 3 0
        set 12910=1
        page s42Merchant 1
        page hero 1
        page s42Merchant 1
        page s42Merchant 1
        page hero 1
        page s42Merchant 1
        page hero 1
        page s42Merchant 1
        page hero 1
        page s42Merchant 1
        drawBU 9 1 1 1
        page 29 1
        page hero 1
        page s42Merchant 1
        page s42Merchant 1
        drawBU 9 3 1 1
        page 29 1
        clearCG 1
        page s42Merchant 1
        page s42Merchant 1
        page s42Merchant 1
        choose 2 [10 10]
        set 14803=1
        page hero 1
        page s42Merchant 1
        isAlone 21 23 24 25 26 27 28 30 31 (!= 0)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        page s42Merchant 1
        set 14202=1
        set 14246=1
    )"},
    {"declined, nobody picked: no comment", "messSelectStart 2; isAlone 0; chrRnd noBranch", "", R"(
        playMidi 3 0
        set 12910=1
        page s42Merchant 1
        page hero 1
        page s42Merchant 1
        page s42Merchant 1
        page hero 1
        page s42Merchant 1
        page hero 1
        page s42Merchant 1
        page hero 1
        page s42Merchant 1
        drawBU 9 1 1 1
        page 29 1
        page hero 1
        page s42Merchant 1
        page s42Merchant 1
        drawBU 9 3 1 1
        page 29 1
        clearCG 1
        page s42Merchant 1
        page s42Merchant 1
        page s42Merchant 1
        choose 2 [10 10]
        set 14803=1
        page hero 1
        page s42Merchant 1
        isAlone 21 23 24 25 26 27 28 30 31 (!= 0)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page s42Merchant 1
        set 14202=1
        set 14246=1
    )"},
    {"any other answer: only the offer flag", "messSelectStart 3", "", R"(
        playMidi 3 0
        set 12910=1
        page s42Merchant 1
        page hero 1
        page s42Merchant 1
        page s42Merchant 1
        page hero 1
        page s42Merchant 1
        page hero 1
        page s42Merchant 1
        page hero 1
        page s42Merchant 1
        drawBU 9 1 1 1
        page 29 1
        page hero 1
        page s42Merchant 1
        page s42Merchant 1
        drawBU 9 3 1 1
        page 29 1
        clearCG 1
        page s42Merchant 1
        page s42Merchant 1
        page s42Merchant 1
        choose 2 [10 10]
        set 14202=1
    )"},
};

// The sword errand and the way back run in one trace: after set 701=4202 the music switches to 3
// and the way-back pages follow. The row starts with only 10029=1, so none of the nine companions
// is marked. No chrRnd line appears, and the hero fills the slot between the second drawBU 9 3 1 1
// and the last drawBU 9 1 1 1. From playMidi 3 on, this trace matches the last row of
// kC4scene42_05 line for line, so the two tables change together.
const vrtest::SceneCase kC4scene42_04[] = {
    {"the sword collected, then the way back with nobody of the nine", "", "10029=1", R"(
        playMidi 109 0
        page hero 1
        page s42Alchemist 1
        page 29 1
        page s42Alchemist 1
        page parameter 1
        set 701=4202
        playMidi 3 0
        drawBU 9 1 1 1
        page 29 1
        page hero 1
        drawBU 9 3 1 1
        page 29 1
        page hero 1
        drawBU 9 1 1 1
        page 29 1
        page hero 1
        clearCG 1
        set 14204=1
    )"},
};

// The way back on its own. A chrRnd over nine names, 29 left out, decides the line after the
// second drawBU 9 3 1 1 and page 29. A pick of 23 speaks and the hero answers. A pick of 21 speaks
// with no answer. noBranch leaves nothing before the closing drawBU 9 1 1 1. The pick is drawn
// only when one of the nine carries a mark: 10031=2 still brings the chrRnd line, while 10029=1
// alone brings page hero in its place. Every row ends with clearCG and set 14204=1.
const vrtest::SceneCase kC4scene42_05[] = {
    {"23 picked: 23 and the hero", "chrRnd 23", "10023=1", R"(
        playMidi 3 0
        drawBU 9 1 1 1
        page 29 1
        page hero 1
        drawBU 9 3 1 1
        page 29 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 23 1
        page hero 1
        drawBU 9 1 1 1
        page 29 1
        page hero 1
        clearCG 1
        set 14204=1
    )"},
    {"21 picked: 21 alone", "chrRnd 21", "10021=1", R"(
        playMidi 3 0
        drawBU 9 1 1 1
        page 29 1
        page hero 1
        drawBU 9 3 1 1
        page 29 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 21 1
        drawBU 9 1 1 1
        page 29 1
        page hero 1
        clearCG 1
        set 14204=1
    )"},
    {"a mark of 2 counts as in the party; nobody picked", "chrRnd noBranch", "10031=2", R"(
        playMidi 3 0
        drawBU 9 1 1 1
        page 29 1
        page hero 1
        drawBU 9 3 1 1
        page 29 1
        chrRnd 21 23 24 25 26 27 28 30 31
        drawBU 9 1 1 1
        page 29 1
        page hero 1
        clearCG 1
        set 14204=1
    )"},
    {"only character 29 in the party: the hero, no pick", "", "10029=1", R"(
        playMidi 3 0
        drawBU 9 1 1 1
        page 29 1
        page hero 1
        drawBU 9 3 1 1
        page 29 1
        page hero 1
        drawBU 9 1 1 1
        page 29 1
        page hero 1
        clearCG 1
        set 14204=1
    )"},
};

// The four isAlone answers feed the four isAlone checks in trace order: the morning one over ten
// names including 29, then the call, the evening and the after-thanks checks over nine. Each 0 is
// followed by a chrRnd whose scripted pick is used in the same order, so chrRnd 26 24 28 31 gives
// 26 in the morning, 24 at the call, and 28 and 31 in the evening. Variable 10591 picks the
// greeting: 1 gives the first, unset the second, 2 none. No messSelectStart is scripted, so choose
// 2 [20 20] runs straight into playMidi 8.
const vrtest::SceneCase kC4scene42_08[] = {
    {"the first greeting, the hero alone at every test", "isAlone 1 1 1 1", "10591=1", R"(
        playMidi 109 0
        page hero 1
        page s42Innkeeper 1
        drawBU 9 3 1 1
        page 29 1
        page s42Innkeeper 1
        drawBU 9 1 1 1
        page 29 1
        page s42Innkeeper 1
        page s42Innkeeper 1
        drawBU 9 3 1 1
        page 29 1
        clearCG 1
        playMidi 10 0
        mapJump 317 1
        page guard 1
        mapJump 317 3
        page s42Innkeeper 1
        page guard 1
        page hero 1
        page guard 1
        page s42Innkeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s42Innkeeper 1
        page guard 1
        page hero 1
        page 29 1
        page guard 1
        page s42Innkeeper 1
        page guard 1
        mapJump 317 4
        drawBU 9 3 1 1
        page 29 1
        page guard 1
        page 29 1
        page guard 1
        page 29 1
        page guard 1
        page 29 1
        clearCG 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page hero 1
        clearCG 1
        mapJump 317 5
        page 29 1
        mapJump 317 6
        mapJump 317 7
        set 701=4204
        playMidi 10 0
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        set 14243=1
        playMidi 2 0
        mapJump 315 1
        page s42Innkeeper 1
        drawBU 9 3 1 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page hero 1
        page 29 1
        drawBU 9 1 1 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page 29 1
        page hero 1
        clearCG 1
        page s42Innkeeper 1
        mapJump 317 10
        page hero 1
        set 14244=1
        playMidi 109 0
        mapJump 317 9
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        stopMidi -1
        mapJump 317 11
        page hero 1
        mapJump 317 12
        playMidi 2 0
        page hero 1
        drawBU 9 3 1 1
        page 29 1
        page hero 1
        drawBU 9 1 1 1
        page 29 1
        page hero 1
        page 29 1
        choose 2 [20 20]
        playMidi 8 0
        page hero 1
        drawBU 9 2 1 1
        page 29 1
        page hero 1
        page 29 1
        page 29 1
        clearCG 1
        mapJump 317 13
        page hero 1
        set 701=4206
        set 14208=1
        mapShow 55 0 1 7 0 0 0 2
    )"},
    {"the second greeting; 26 asks, 24 calls, 28 and 31 in the evening", "isAlone 0 0 0 0; chrRnd 26 24 28 31", "", R"(
        playMidi 109 0
        page s42Innkeeper 1
        drawBU 9 1 1 1
        page 29 1
        page s42Innkeeper 1
        page 29 1
        page s42Innkeeper 1
        page 29 1
        clearCG 1
        playMidi 10 0
        mapJump 317 1
        page guard 1
        mapJump 317 3
        page s42Innkeeper 1
        page guard 1
        page hero 1
        page guard 1
        page s42Innkeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page guard 1
        page 26 1
        page hero 1
        page 26 1
        page guard 1
        page hero 1
        page 29 1
        page guard 1
        page s42Innkeeper 1
        page guard 1
        mapJump 317 4
        drawBU 9 3 1 1
        page 29 1
        page guard 1
        page 29 1
        page guard 1
        page 29 1
        page guard 1
        page 29 1
        clearCG 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 24 1
        clearCG 1
        mapJump 317 5
        page 29 1
        mapJump 317 6
        mapJump 317 7
        set 701=4204
        playMidi 10 0
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        set 14243=1
        playMidi 2 0
        mapJump 315 1
        page s42Innkeeper 1
        drawBU 9 3 1 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 28 1
        page 29 1
        page 28 1
        page 28 1
        page 29 1
        drawBU 9 1 1 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page 29 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 31 1
        page hero 1
        page 31 1
        clearCG 1
        page s42Innkeeper 1
        mapJump 317 10
        page hero 1
        set 14244=1
        playMidi 109 0
        mapJump 317 9
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        stopMidi -1
        mapJump 317 11
        page hero 1
        mapJump 317 12
        playMidi 2 0
        page hero 1
        drawBU 9 3 1 1
        page 29 1
        page hero 1
        drawBU 9 1 1 1
        page 29 1
        page hero 1
        page 29 1
        choose 2 [20 20]
        playMidi 8 0
        page hero 1
        drawBU 9 2 1 1
        page 29 1
        page hero 1
        page 29 1
        page 29 1
        clearCG 1
        mapJump 317 13
        page hero 1
        set 701=4206
        set 14208=1
        mapShow 55 0 1 7 0 0 0 2
    )"},
    {"no greeting; 29 asks, nobody calls; 21 and 28 in the evening", "isAlone 0 0 0 0; chrRnd 29 29 21 28", "10591=2", R"(
        playMidi 109 0
        clearCG 1
        playMidi 10 0
        mapJump 317 1
        page guard 1
        mapJump 317 3
        page s42Innkeeper 1
        page guard 1
        page hero 1
        page guard 1
        page s42Innkeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page guard 1
        page hero 1
        page 29 1
        page guard 1
        page s42Innkeeper 1
        page guard 1
        mapJump 317 4
        drawBU 9 3 1 1
        page 29 1
        page guard 1
        page 29 1
        page guard 1
        page 29 1
        page guard 1
        page 29 1
        clearCG 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        clearCG 1
        mapJump 317 5
        page 29 1
        mapJump 317 6
        mapJump 317 7
        set 701=4204
        playMidi 10 0
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        set 14243=1
        playMidi 2 0
        mapJump 315 1
        page s42Innkeeper 1
        drawBU 9 3 1 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 21 1
        page 21 1
        page hero 1
        page 29 1
        drawBU 9 1 1 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page 29 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 28 1
        page hero 1
        clearCG 1
        page s42Innkeeper 1
        mapJump 317 10
        page hero 1
        set 14244=1
        playMidi 109 0
        mapJump 317 9
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        stopMidi -1
        mapJump 317 11
        page hero 1
        mapJump 317 12
        playMidi 2 0
        page hero 1
        drawBU 9 3 1 1
        page 29 1
        page hero 1
        drawBU 9 1 1 1
        page 29 1
        page hero 1
        page 29 1
        choose 2 [20 20]
        playMidi 8 0
        page hero 1
        drawBU 9 2 1 1
        page 29 1
        page hero 1
        page 29 1
        page 29 1
        clearCG 1
        mapJump 317 13
        page hero 1
        set 701=4206
        set 14208=1
        mapShow 55 0 1 7 0 0 0 2
    )"},
    {"30 in the evening, nobody after her thanks", "isAlone 0 0 0 0; chrRnd 21 23 30 noBranch", "", R"(
        playMidi 109 0
        page s42Innkeeper 1
        drawBU 9 1 1 1
        page 29 1
        page s42Innkeeper 1
        page 29 1
        page s42Innkeeper 1
        page 29 1
        clearCG 1
        playMidi 10 0
        mapJump 317 1
        page guard 1
        mapJump 317 3
        page s42Innkeeper 1
        page guard 1
        page hero 1
        page guard 1
        page s42Innkeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page guard 1
        page hero 1
        page 29 1
        page guard 1
        page s42Innkeeper 1
        page guard 1
        mapJump 317 4
        drawBU 9 3 1 1
        page 29 1
        page guard 1
        page 29 1
        page guard 1
        page 29 1
        page guard 1
        page 29 1
        clearCG 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 23 1
        clearCG 1
        mapJump 317 5
        page 29 1
        mapJump 317 6
        mapJump 317 7
        set 701=4204
        playMidi 10 0
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        set 14243=1
        playMidi 2 0
        mapJump 315 1
        page s42Innkeeper 1
        drawBU 9 3 1 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 30 1
        page 29 1
        page 30 1
        page 29 1
        drawBU 9 1 1 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page 29 1
        chrRnd 21 23 24 25 26 27 28 30 31
        clearCG 1
        page s42Innkeeper 1
        mapJump 317 10
        page hero 1
        set 14244=1
        playMidi 109 0
        mapJump 317 9
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        stopMidi -1
        mapJump 317 11
        page hero 1
        mapJump 317 12
        playMidi 2 0
        page hero 1
        drawBU 9 3 1 1
        page 29 1
        page hero 1
        drawBU 9 1 1 1
        page 29 1
        page hero 1
        page 29 1
        choose 2 [20 20]
        playMidi 8 0
        page hero 1
        drawBU 9 2 1 1
        page 29 1
        page hero 1
        page 29 1
        page 29 1
        clearCG 1
        mapJump 317 13
        page hero 1
        set 701=4206
        set 14208=1
        mapShow 55 0 1 7 0 0 0 2
    )"},
    {"aborted while the scene runs: the day and the evening show nothing", "isAlone 0 1 {650=1}; chrRnd 25", "", R"(
        playMidi 109 0
        page s42Innkeeper 1
        drawBU 9 1 1 1
        page 29 1
        page s42Innkeeper 1
        page 29 1
        page s42Innkeeper 1
        page 29 1
        clearCG 1
        playMidi 10 0
        mapJump 317 1
        page guard 1
        mapJump 317 3
        page s42Innkeeper 1
        page guard 1
        page hero 1
        page guard 1
        page s42Innkeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page guard 1
        page hero 1
        page 29 1
        page guard 1
        page s42Innkeeper 1
        page guard 1
        mapJump 317 4
        drawBU 9 3 1 1
        page 29 1
        page guard 1
        page 29 1
        page guard 1
        page 29 1
        page guard 1
        page 29 1
        clearCG 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page hero 1
        clearCG 1
        mapJump 317 5
        page 29 1
        mapJump 317 6
        mapJump 317 7
        set 701=4204
    )"},
};

// The night talk on its own, from playMidi 109 to the mapShow, with the answer to choose 2 [20 20]
// as the only input. Answer 1 inserts the promise pages. Answer 2 checks isAlone over the nine but
// draws no pick, and its two rows differ only in the tag and text of character 29's page. Answer 0
// goes straight to playMidi 8. All four rows share the tail from playMidi 8 on and set no flag of
// their own, so 701=4206, 14208=1 and the mapShow close the scene whatever was answered.
const vrtest::SceneCase kC4scene42_12[] = {
    {"she is promised to be followed", "messSelectStart 1", "", R"(
        playMidi 109 0
        mapJump 317 9
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        stopMidi -1
        mapJump 317 11
        page hero 1
        mapJump 317 12
        playMidi 2 0
        page hero 1
        drawBU 9 3 1 1
        page 29 1
        page hero 1
        drawBU 9 1 1 1
        page 29 1
        page hero 1
        page 29 1
        choose 2 [20 20]
        page hero 1
        drawBU 9 1 1 1
        page 29 1
        drawBU 9 3 1 1
        page 29 1
        page hero 1
        page hero 1
        drawBU 9 1 1 1
        page 29 1
        page 29 1
        clearCG 1
        page hero 1
        page 29 1
        playMidi 8 0
        page hero 1
        drawBU 9 2 1 1
        page 29 1
        page hero 1
        page 29 1
        page 29 1
        clearCG 1
        mapJump 317 13
        page hero 1
        set 701=4206
        set 14208=1
        mapShow 55 0 1 7 0 0 0 2
    )"},
    {"told not to talk so, the hero alone", "messSelectStart 2; isAlone 1", "", R"(
        playMidi 109 0
        mapJump 317 9
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        stopMidi -1
        mapJump 317 11
        page hero 1
        mapJump 317 12
        playMidi 2 0
        page hero 1
        drawBU 9 3 1 1
        page 29 1
        page hero 1
        drawBU 9 1 1 1
        page 29 1
        page hero 1
        page 29 1
        choose 2 [20 20]
        page hero 1
        page hero 1
        drawBU 9 3 1 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page 29 1 (alone) "アルトさんしか頼れる人がいないのに。"
        clearCG 1
        page hero 1
        page hero 1
        page 29 1
        playMidi 8 0
        page hero 1
        drawBU 9 2 1 1
        page 29 1
        page hero 1
        page 29 1
        page 29 1
        clearCG 1
        mapJump 317 13
        page hero 1
        set 701=4206
        set 14208=1
        mapShow 55 0 1 7 0 0 0 2
    )"},
    {"told not to talk so, with companions", "messSelectStart 2; isAlone 0", "", R"(
        playMidi 109 0
        mapJump 317 9
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        stopMidi -1
        mapJump 317 11
        page hero 1
        mapJump 317 12
        playMidi 2 0
        page hero 1
        drawBU 9 3 1 1
        page 29 1
        page hero 1
        drawBU 9 1 1 1
        page 29 1
        page hero 1
        page 29 1
        choose 2 [20 20]
        page hero 1
        page hero 1
        drawBU 9 3 1 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page 29 1 (group) "みんなに心配をかけたくないんです。"
        clearCG 1
        page hero 1
        page hero 1
        page 29 1
        playMidi 8 0
        page hero 1
        drawBU 9 2 1 1
        page 29 1
        page hero 1
        page 29 1
        page 29 1
        clearCG 1
        mapJump 317 13
        page hero 1
        set 701=4206
        set 14208=1
        mapShow 55 0 1 7 0 0 0 2
    )"},
    {"no answer: straight to the end", "messSelectStart 0", "", R"(
        playMidi 109 0
        mapJump 317 9
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        stopMidi -1
        mapJump 317 11
        page hero 1
        mapJump 317 12
        playMidi 2 0
        page hero 1
        drawBU 9 3 1 1
        page 29 1
        page hero 1
        drawBU 9 1 1 1
        page 29 1
        page hero 1
        page 29 1
        choose 2 [20 20]
        playMidi 8 0
        page hero 1
        drawBU 9 2 1 1
        page 29 1
        page hero 1
        page 29 1
        page 29 1
        clearCG 1
        mapJump 317 13
        page hero 1
        set 701=4206
        set 14208=1
        mapShow 55 0 1 7 0 0 0 2
    )"},
};

// Sets 262, then, unless the hero is alone, draws a pick over the nine: a pick of 31 brings two
// pages of 31, a pick of 25 one page of 25, and noBranch none. The stretch with characters 22 and
// 21 appears only when 10021 is 1. Its last speaker is 30 when 10030 is 1 and 21 otherwise, so
// 10030=2 gives 21. A mark of 2 on 10021 drops the whole stretch, whereas 10031=2 in kC4scene42_05
// still lets the pick happen. The alone row and the untracked row both end in a single page hero
// before set 14211=1.
const vrtest::SceneCase kC4scene42_13[] = {
    {"the hero alone, character 21 not in the party", "isAlone 1", "", R"(
        playMidi 10 0
        set 262=1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page hero 1
        set 14211=1
    )"},
    {"31 picked; 21 and 30 along: 30 speaks", "isAlone 0; chrRnd 31", "10021=1 10030=1", R"(
        playMidi 10 0
        set 262=1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page hero 1
        page 22 1
        page 21 1
        page hero 1
        page 22 1
        page hero 1
        page 30 1
        page hero 1
        set 14211=1
    )"},
    {"25 picked; 21 along without 30: 21 speaks", "isAlone 0; chrRnd 25", "10021=1 10030=2", R"(
        playMidi 10 0
        set 262=1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 25 1
        page hero 1
        page hero 1
        page 22 1
        page 21 1
        page hero 1
        page 22 1
        page hero 1
        page 21 1
        page hero 1
        set 14211=1
    )"},
    {"nobody picked; 21 at 2: no tracking", "isAlone 0; chrRnd noBranch", "10021=2", R"(
        playMidi 10 0
        set 262=1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        set 14211=1
    )"},
};

// Runs the scene function of the same name over each row of kC4scene42_01 with chap04test::kForm.
// In a row, the first string names the case. The second scripts what messSelectStart, isAlone,
// chrRnd and getLove yield, each list used in the order those calls appear in the trace. The third
// gives starting variables as name=value pairs. The last is the expected trace, one call per line.
TEST(Chap04Scenario42Scenes, c4scene42_01) { vrtest::expectCases(c4scene42_01, kC4scene42_01, chap04test::kForm); }
// The tables sit in an unnamed namespace, so nothing outside this file can name them; a table
// without a TEST line like these is never checked.
TEST(Chap04Scenario42Scenes, c4scene42_04) { vrtest::expectCases(c4scene42_04, kC4scene42_04, chap04test::kForm); }
// Each row of kC4scene42_05 scripts at most one pick, matching the single chrRnd its trace can
// hold. The 10029=1 row scripts none, and its trace has no chrRnd line.
TEST(Chap04Scenario42Scenes, c4scene42_05) { vrtest::expectCases(c4scene42_05, kC4scene42_05, chap04test::kForm); }
// In the third row the second pick is 29, which is not among the nine names of the call's chrRnd,
// so no page follows it and the call stays silent; the first pick, also 29, is among the ten and
// speaks. The last row attaches {650=1} to its second isAlone answer, and its expected trace stops
// at set 701=4204, so the day, evening and night pages are absent from it.
TEST(Chap04Scenario42Scenes, c4scene42_08) { vrtest::expectCases(c4scene42_08, kC4scene42_08, chap04test::kForm); }
// The night talk checked here is the same stretch that ends every complete row of kC4scene42_08.
// Those rows script no messSelectStart and match this table's answer-0 row from playMidi 109 on.
TEST(Chap04Scenario42Scenes, c4scene42_12) { vrtest::expectCases(c4scene42_12, kC4scene42_12, chap04test::kForm); }
// Two rows here set both 10021 and 10030, since which lines follow the pick depends on both
// values.
TEST(Chap04Scenario42Scenes, c4scene42_13) { vrtest::expectCases(c4scene42_13, kC4scene42_13, chap04test::kForm); }

} // namespace
