// Scenario 8, slot 14: the flag tests, the battle lost and won, and the
// questioning after it - every choice, every pick result (the hero alone,
// each companion, an id without a branch), the two party tests inside
// character 30's branches, and the padding of the choice's entries.
#include <gtest/gtest.h>

#include <string>

#include "chap01_cases.h"
#include "scene_trace.h"

namespace {

// Cases for the questioning body, run from its start. Each entry holds a name, scripted answers to
// resident calls, register presets and the expected trace. Scripted values answer calls in order,
// so the counts follow the trace: let-go and fearsome make four calls each of isAlone and chrRnd,
// gentle makes three, and an out-of-range answer makes two. messSelectStart 1, 2 and 3 choose the
// three branches, while 4 falls past them to the shared tail. Even ids also script isAlone 2,
// while odd ones leave isAlone unscripted.
const vrtest::SceneCase kC1scene08_14a[] = {
    {"thieves let go, the hero alone", "isAlone 1 1 1 1; messSelectStart 1", "", R"(
        playMidi 114 0
        mapJump 36 19
        page 【　盗賊Ａ　】 1
        page hero 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        page 【　盗賊Ａ　】 1
        choose 3 [24 24 24]
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｂ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｃ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page 27 1
        page hero 1
        subLove 0 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ｂ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        mapJump 36 20
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1
        page 27 1
        set 10811=1
        evtSet 44 1
        set 701=814
        mapShow 60 0 1 0 0 0 0 2
    )"},
    {"thieves let go, 21 picked", "chrRnd 21 21 21 21; messSelectStart 1", "", R"(
        playMidi 114 0
        mapJump 36 19
        page 【　盗賊Ａ　】 1
        page hero 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 21 1
        page hero 1
        page 【　盗賊Ａ　】 1
        choose 3 [24 24 24]
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｂ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 21 1
        page hero 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｃ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 21 1
        page hero 1
        subLove 0 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ｂ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        mapJump 36 20
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 21 1
        page 27 1
        set 10811=1
        evtSet 44 1
        set 701=814
        mapShow 60 0 1 0 0 0 0 2
    )"},
    {"thieves let go, 27 or 22 picked (no pages)", "chrRnd 27 27 27 27; messSelectStart 1 | isAlone 2 2 2 2; chrRnd 22 22 22 22; messSelectStart 1", "", R"(
        playMidi 114 0
        mapJump 36 19
        page 【　盗賊Ａ　】 1
        page hero 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page hero 1
        page 【　盗賊Ａ　】 1
        choose 3 [24 24 24]
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｂ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｃ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page hero 1
        subLove 0 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ｂ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        mapJump 36 20
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 27 1
        set 10811=1
        evtSet 44 1
        set 701=814
        mapShow 60 0 1 0 0 0 0 2
    )"},
    {"thieves let go, 23 picked", "chrRnd 23 23 23 23; messSelectStart 1", "", R"(
        playMidi 114 0
        mapJump 36 19
        page 【　盗賊Ａ　】 1
        page hero 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 23 1
        page hero 1
        page 【　盗賊Ａ　】 1
        choose 3 [24 24 24]
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｂ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｃ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 23 1
        page hero 1
        subLove 0 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ｂ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        mapJump 36 20
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 23 1
        page 27 1
        set 10811=1
        evtSet 44 1
        set 701=814
        mapShow 60 0 1 0 0 0 0 2
    )"},
    {"thieves let go, 24 picked", "isAlone 2 2 2 2; chrRnd 24 24 24 24; messSelectStart 1", "", R"(
        playMidi 114 0
        mapJump 36 19
        page 【　盗賊Ａ　】 1
        page hero 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 24 1
        page hero 1
        page 【　盗賊Ａ　】 1
        choose 3 [24 24 24]
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｂ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 24 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｃ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 24 1
        page 27 1
        page hero 1
        subLove 0 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ｂ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        mapJump 36 20
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 24 1
        page 27 1
        set 10811=1
        evtSet 44 1
        set 701=814
        mapShow 60 0 1 0 0 0 0 2
    )"},
    {"thieves let go, 25 picked", "chrRnd 25 25 25 25; messSelectStart 1", "", R"(
        playMidi 114 0
        mapJump 36 19
        page 【　盗賊Ａ　】 1
        page hero 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 25 1
        page hero 1
        page 【　盗賊Ａ　】 1
        choose 3 [24 24 24]
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｂ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｃ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 25 1
        page hero 1
        subLove 0 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ｂ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        mapJump 36 20
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 25 1
        page 27 1
        set 10811=1
        evtSet 44 1
        set 701=814
        mapShow 60 0 1 0 0 0 0 2
    )"},
    {"thieves let go, 26 picked", "isAlone 2 2 2 2; chrRnd 26 26 26 26; messSelectStart 1", "", R"(
        playMidi 114 0
        mapJump 36 19
        page 【　盗賊Ａ　】 1
        page hero 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        page hero 1
        page 【　盗賊Ａ　】 1
        choose 3 [24 24 24]
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｂ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｃ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        page hero 1
        subLove 0 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ｂ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        mapJump 36 20
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        page 27 1
        set 10811=1
        evtSet 44 1
        set 701=814
        mapShow 60 0 1 0 0 0 0 2
    )"},
    {"thieves let go, 28 picked", "isAlone 2 2 2 2; chrRnd 28 28 28 28; messSelectStart 1", "", R"(
        playMidi 114 0
        mapJump 36 19
        page 【　盗賊Ａ　】 1
        page hero 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 28 1
        page hero 1
        page 【　盗賊Ａ　】 1
        choose 3 [24 24 24]
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｂ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｃ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 28 1
        page hero 1
        subLove 0 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ｂ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        mapJump 36 20
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 28 1
        page 28 1
        page hero 1
        page 28 1
        page 27 1
        set 10811=1
        evtSet 44 1
        set 701=814
        mapShow 60 0 1 0 0 0 0 2
    )"},
    {"thieves let go, 29 picked", "chrRnd 29 29 29 29; messSelectStart 1", "", R"(
        playMidi 114 0
        mapJump 36 19
        page 【　盗賊Ａ　】 1
        page hero 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 29 1
        page hero 1
        page 【　盗賊Ａ　】 1
        choose 3 [24 24 24]
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｂ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｃ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 29 1
        page hero 1
        subLove 0 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ｂ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        mapJump 36 20
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 29 1
        page 27 1
        set 10811=1
        evtSet 44 1
        set 701=814
        mapShow 60 0 1 0 0 0 0 2
    )"},
    {"thieves let go, 30 picked", "isAlone 2 2 2 2; chrRnd 30 30 30 30; messSelectStart 1", "", R"(
        playMidi 114 0
        mapJump 36 19
        page 【　盗賊Ａ　】 1
        page hero 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 30 1
        page hero 1
        page 【　盗賊Ａ　】 1
        choose 3 [24 24 24]
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｂ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｃ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 30 1
        page hero 1
        subLove 0 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ｂ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        mapJump 36 20
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 30 1
        page 27 1
        set 10811=1
        evtSet 44 1
        set 701=814
        mapShow 60 0 1 0 0 0 0 2
    )"},
    {"thieves let go, 31 picked", "chrRnd 31 31 31 31; messSelectStart 1", "", R"(
        playMidi 114 0
        mapJump 36 19
        page 【　盗賊Ａ　】 1
        page hero 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 31 1
        page hero 1
        page 【　盗賊Ａ　】 1
        choose 3 [24 24 24]
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｂ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 31 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｃ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 31 1
        page hero 1
        page 27 1
        page hero 1
        subLove 0 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ｂ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        mapJump 36 20
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 31 1
        page hero 1
        page 31 1
        page 27 1
        set 10811=1
        evtSet 44 1
        set 701=814
        mapShow 60 0 1 0 0 0 0 2
    )"},
    {"questioned gently, the hero alone", "isAlone 1 1 1; messSelectStart 2", "", R"(
        playMidi 114 0
        mapJump 36 19
        page 【　盗賊Ａ　】 1
        page hero 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        page 【　盗賊Ａ　】 1
        choose 3 [24 24 24]
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ｂ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        mapJump 36 20
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1
        page 27 1
        set 10811=1
        evtSet 44 1
        set 701=814
        mapShow 60 0 1 0 0 0 0 2
    )"},
    {"questioned gently, 21 picked", "chrRnd 21 21 21; messSelectStart 2", "", R"(
        playMidi 114 0
        mapJump 36 19
        page 【　盗賊Ａ　】 1
        page hero 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 21 1
        page hero 1
        page 【　盗賊Ａ　】 1
        choose 3 [24 24 24]
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 21 1
        page 22 1
        page hero 1
        page 21 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ｂ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        mapJump 36 20
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 21 1
        page 27 1
        set 10811=1
        evtSet 44 1
        set 701=814
        mapShow 60 0 1 0 0 0 0 2
    )"},
    {"questioned gently, 27 or 22 picked (no pages)", "chrRnd 27 27 27; messSelectStart 2 | isAlone 2 2 2; chrRnd 22 22 22; messSelectStart 2", "", R"(
        playMidi 114 0
        mapJump 36 19
        page 【　盗賊Ａ　】 1
        page hero 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page hero 1
        page 【　盗賊Ａ　】 1
        choose 3 [24 24 24]
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ｂ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        mapJump 36 20
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 27 1
        set 10811=1
        evtSet 44 1
        set 701=814
        mapShow 60 0 1 0 0 0 0 2
    )"},
    {"questioned gently, 23 picked", "chrRnd 23 23 23; messSelectStart 2", "", R"(
        playMidi 114 0
        mapJump 36 19
        page 【　盗賊Ａ　】 1
        page hero 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 23 1
        page hero 1
        page 【　盗賊Ａ　】 1
        choose 3 [24 24 24]
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 23 1
        page hero 1
        page 23 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ｂ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        mapJump 36 20
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 23 1
        page 27 1
        set 10811=1
        evtSet 44 1
        set 701=814
        mapShow 60 0 1 0 0 0 0 2
    )"},
    {"questioned gently, 24 picked", "isAlone 2 2 2; chrRnd 24 24 24; messSelectStart 2", "", R"(
        playMidi 114 0
        mapJump 36 19
        page 【　盗賊Ａ　】 1
        page hero 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 24 1
        page hero 1
        page 【　盗賊Ａ　】 1
        choose 3 [24 24 24]
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 24 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ｂ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        mapJump 36 20
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 24 1
        page 27 1
        set 10811=1
        evtSet 44 1
        set 701=814
        mapShow 60 0 1 0 0 0 0 2
    )"},
    {"questioned gently, 25 picked", "chrRnd 25 25 25; messSelectStart 2", "", R"(
        playMidi 114 0
        mapJump 36 19
        page 【　盗賊Ａ　】 1
        page hero 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 25 1
        page hero 1
        page 【　盗賊Ａ　】 1
        choose 3 [24 24 24]
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 25 1
        page 【　盗賊Ｃ　】 1
        page hero 1
        page 25 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ｂ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        mapJump 36 20
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 25 1
        page 27 1
        set 10811=1
        evtSet 44 1
        set 701=814
        mapShow 60 0 1 0 0 0 0 2
    )"},
    {"questioned gently, 26 picked", "isAlone 2 2 2; chrRnd 26 26 26; messSelectStart 2", "", R"(
        playMidi 114 0
        mapJump 36 19
        page 【　盗賊Ａ　】 1
        page hero 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        page hero 1
        page 【　盗賊Ａ　】 1
        choose 3 [24 24 24]
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ｂ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        mapJump 36 20
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        page 27 1
        set 10811=1
        evtSet 44 1
        set 701=814
        mapShow 60 0 1 0 0 0 0 2
    )"},
    {"questioned gently, 28 picked", "isAlone 2 2 2; chrRnd 28 28 28; messSelectStart 2", "", R"(
        playMidi 114 0
        mapJump 36 19
        page 【　盗賊Ａ　】 1
        page hero 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 28 1
        page hero 1
        page 【　盗賊Ａ　】 1
        choose 3 [24 24 24]
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 28 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ｂ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        mapJump 36 20
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 28 1
        page 28 1
        page hero 1
        page 28 1
        page 27 1
        set 10811=1
        evtSet 44 1
        set 701=814
        mapShow 60 0 1 0 0 0 0 2
    )"},
    {"questioned gently, 29 picked", "chrRnd 29 29 29; messSelectStart 2", "", R"(
        playMidi 114 0
        mapJump 36 19
        page 【　盗賊Ａ　】 1
        page hero 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 29 1
        page hero 1
        page 【　盗賊Ａ　】 1
        choose 3 [24 24 24]
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 29 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ｂ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        mapJump 36 20
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 29 1
        page 27 1
        set 10811=1
        evtSet 44 1
        set 701=814
        mapShow 60 0 1 0 0 0 0 2
    )"},
    {"questioned gently, 30 picked", "isAlone 2 2 2; chrRnd 30 30 30; messSelectStart 2", "", R"(
        playMidi 114 0
        mapJump 36 19
        page 【　盗賊Ａ　】 1
        page hero 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 30 1
        page hero 1
        page 【　盗賊Ａ　】 1
        choose 3 [24 24 24]
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 30 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ｂ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        mapJump 36 20
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 30 1
        page 27 1
        set 10811=1
        evtSet 44 1
        set 701=814
        mapShow 60 0 1 0 0 0 0 2
    )"},
    {"questioned gently, 31 picked", "chrRnd 31 31 31; messSelectStart 2", "", R"(
        playMidi 114 0
        mapJump 36 19
        page 【　盗賊Ａ　】 1
        page hero 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 31 1
        page hero 1
        page 【　盗賊Ａ　】 1
        choose 3 [24 24 24]
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 31 1
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ｂ　】 1
        page 31 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ｂ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        mapJump 36 20
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 31 1
        page hero 1
        page 31 1
        page 27 1
        set 10811=1
        evtSet 44 1
        set 701=814
        mapShow 60 0 1 0 0 0 0 2
    )"},
    {"questioned fearsomely, the hero alone", "isAlone 1 1 1 1; messSelectStart 3", "", R"(
        playMidi 114 0
        mapJump 36 19
        page 【　盗賊Ａ　】 1
        page hero 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        page 【　盗賊Ａ　】 1
        choose 3 [24 24 24]
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page soundEffect 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page soundEffect 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page 27 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ｂ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        mapJump 36 20
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1
        page 27 1
        set 10811=1
        evtSet 44 1
        set 701=814
        mapShow 60 0 1 0 0 0 0 2
    )"},
    {"questioned fearsomely, 21 picked", "chrRnd 21 21 21 21; messSelectStart 3", "", R"(
        playMidi 114 0
        mapJump 36 19
        page 【　盗賊Ａ　】 1
        page hero 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 21 1
        page hero 1
        page 【　盗賊Ａ　】 1
        choose 3 [24 24 24]
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page soundEffect 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page soundEffect 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 21 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ｂ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        mapJump 36 20
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 21 1
        page 27 1
        set 10811=1
        evtSet 44 1
        set 701=814
        mapShow 60 0 1 0 0 0 0 2
    )"},
    {"questioned fearsomely, 27 or 22 picked (no pages)", "chrRnd 27 27 27 27; messSelectStart 3 | isAlone 2 2 2 2; chrRnd 22 22 22 22; messSelectStart 3", "", R"(
        playMidi 114 0
        mapJump 36 19
        page 【　盗賊Ａ　】 1
        page hero 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page hero 1
        page 【　盗賊Ａ　】 1
        choose 3 [24 24 24]
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page soundEffect 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page soundEffect 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ｂ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        mapJump 36 20
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 27 1
        set 10811=1
        evtSet 44 1
        set 701=814
        mapShow 60 0 1 0 0 0 0 2
    )"},
    {"questioned fearsomely, 23 picked", "chrRnd 23 23 23 23; messSelectStart 3", "", R"(
        playMidi 114 0
        mapJump 36 19
        page 【　盗賊Ａ　】 1
        page hero 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 23 1
        page hero 1
        page 【　盗賊Ａ　】 1
        choose 3 [24 24 24]
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page soundEffect 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page soundEffect 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 23 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 23 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ｂ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        mapJump 36 20
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 23 1
        page 27 1
        set 10811=1
        evtSet 44 1
        set 701=814
        mapShow 60 0 1 0 0 0 0 2
    )"},
    {"questioned fearsomely, 24 picked", "isAlone 2 2 2 2; chrRnd 24 24 24 24; messSelectStart 3", "", R"(
        playMidi 114 0
        mapJump 36 19
        page 【　盗賊Ａ　】 1
        page hero 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 24 1
        page hero 1
        page 【　盗賊Ａ　】 1
        choose 3 [24 24 24]
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page soundEffect 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page soundEffect 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 24 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 24 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ｂ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        mapJump 36 20
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 24 1
        page 27 1
        set 10811=1
        evtSet 44 1
        set 701=814
        mapShow 60 0 1 0 0 0 0 2
    )"},
    {"questioned fearsomely, 25 picked", "chrRnd 25 25 25 25; messSelectStart 3", "", R"(
        playMidi 114 0
        mapJump 36 19
        page 【　盗賊Ａ　】 1
        page hero 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 25 1
        page hero 1
        page 【　盗賊Ａ　】 1
        choose 3 [24 24 24]
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page soundEffect 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page soundEffect 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 25 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 25 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ｂ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        mapJump 36 20
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 25 1
        page 27 1
        set 10811=1
        evtSet 44 1
        set 701=814
        mapShow 60 0 1 0 0 0 0 2
    )"},
    {"questioned fearsomely, 26 picked", "isAlone 2 2 2 2; chrRnd 26 26 26 26; messSelectStart 3", "", R"(
        playMidi 114 0
        mapJump 36 19
        page 【　盗賊Ａ　】 1
        page hero 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        page hero 1
        page 【　盗賊Ａ　】 1
        choose 3 [24 24 24]
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page soundEffect 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page soundEffect 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ｂ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        mapJump 36 20
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        page 27 1
        set 10811=1
        evtSet 44 1
        set 701=814
        mapShow 60 0 1 0 0 0 0 2
    )"},
    {"questioned fearsomely, 28 picked", "isAlone 2 2 2 2; chrRnd 28 28 28 28; messSelectStart 3", "", R"(
        playMidi 114 0
        mapJump 36 19
        page 【　盗賊Ａ　】 1
        page hero 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 28 1
        page hero 1
        page 【　盗賊Ａ　】 1
        choose 3 [24 24 24]
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page soundEffect 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page soundEffect 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 28 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 28 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ｂ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        mapJump 36 20
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 28 1
        page 28 1
        page hero 1
        page 28 1
        page 27 1
        set 10811=1
        evtSet 44 1
        set 701=814
        mapShow 60 0 1 0 0 0 0 2
    )"},
    {"questioned fearsomely, 29 picked", "chrRnd 29 29 29 29; messSelectStart 3", "", R"(
        playMidi 114 0
        mapJump 36 19
        page 【　盗賊Ａ　】 1
        page hero 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 29 1
        page hero 1
        page 【　盗賊Ａ　】 1
        choose 3 [24 24 24]
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page soundEffect 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page soundEffect 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 29 1
        page 29 1
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 29 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ｂ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        mapJump 36 20
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 29 1
        page 27 1
        set 10811=1
        evtSet 44 1
        set 701=814
        mapShow 60 0 1 0 0 0 0 2
    )"},
    {"questioned fearsomely, 30 picked", "isAlone 2 2 2 2; chrRnd 30 30 30 30; messSelectStart 3", "", R"(
        playMidi 114 0
        mapJump 36 19
        page 【　盗賊Ａ　】 1
        page hero 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 30 1
        page hero 1
        page 【　盗賊Ａ　】 1
        choose 3 [24 24 24]
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page soundEffect 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page soundEffect 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        page 【　盗賊Ｂ　】 1
        page 30 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 30 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ｂ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        mapJump 36 20
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 30 1
        page 27 1
        set 10811=1
        evtSet 44 1
        set 701=814
        mapShow 60 0 1 0 0 0 0 2
    )"},
    {"questioned fearsomely, 31 picked", "chrRnd 31 31 31 31; messSelectStart 3", "", R"(
        playMidi 114 0
        mapJump 36 19
        page 【　盗賊Ａ　】 1
        page hero 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 31 1
        page hero 1
        page 【　盗賊Ａ　】 1
        choose 3 [24 24 24]
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page soundEffect 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page soundEffect 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 31 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 31 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ｂ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        mapJump 36 20
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 31 1
        page hero 1
        page 31 1
        page 27 1
        set 10811=1
        evtSet 44 1
        set 701=814
        mapShow 60 0 1 0 0 0 0 2
    )"},
    {"answer out of range, the hero alone", "isAlone 1 1; messSelectStart 4", "", R"(
        playMidi 114 0
        mapJump 36 19
        page 【　盗賊Ａ　】 1
        page hero 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        page 【　盗賊Ａ　】 1
        choose 3 [24 24 24]
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ｂ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        mapJump 36 20
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1
        page 27 1
        set 10811=1
        evtSet 44 1
        set 701=814
        mapShow 60 0 1 0 0 0 0 2
    )"},
    {"answer out of range, 21 picked", "chrRnd 21 21; messSelectStart 4", "", R"(
        playMidi 114 0
        mapJump 36 19
        page 【　盗賊Ａ　】 1
        page hero 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 21 1
        page hero 1
        page 【　盗賊Ａ　】 1
        choose 3 [24 24 24]
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ｂ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        mapJump 36 20
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 21 1
        page 27 1
        set 10811=1
        evtSet 44 1
        set 701=814
        mapShow 60 0 1 0 0 0 0 2
    )"},
    {"answer out of range, 27 or 22 picked (no pages)", "chrRnd 27 27; messSelectStart 4 | isAlone 2 2; chrRnd 22 22; messSelectStart 4", "", R"(
        playMidi 114 0
        mapJump 36 19
        page 【　盗賊Ａ　】 1
        page hero 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page hero 1
        page 【　盗賊Ａ　】 1
        choose 3 [24 24 24]
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ｂ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        mapJump 36 20
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 27 1
        set 10811=1
        evtSet 44 1
        set 701=814
        mapShow 60 0 1 0 0 0 0 2
    )"},
    {"answer out of range, 23 picked", "chrRnd 23 23; messSelectStart 4", "", R"(
        playMidi 114 0
        mapJump 36 19
        page 【　盗賊Ａ　】 1
        page hero 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 23 1
        page hero 1
        page 【　盗賊Ａ　】 1
        choose 3 [24 24 24]
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ｂ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        mapJump 36 20
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 23 1
        page 27 1
        set 10811=1
        evtSet 44 1
        set 701=814
        mapShow 60 0 1 0 0 0 0 2
    )"},
    {"answer out of range, 24 picked", "isAlone 2 2; chrRnd 24 24; messSelectStart 4", "", R"(
        playMidi 114 0
        mapJump 36 19
        page 【　盗賊Ａ　】 1
        page hero 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 24 1
        page hero 1
        page 【　盗賊Ａ　】 1
        choose 3 [24 24 24]
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ｂ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        mapJump 36 20
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 24 1
        page 27 1
        set 10811=1
        evtSet 44 1
        set 701=814
        mapShow 60 0 1 0 0 0 0 2
    )"},
    {"answer out of range, 25 picked", "chrRnd 25 25; messSelectStart 4", "", R"(
        playMidi 114 0
        mapJump 36 19
        page 【　盗賊Ａ　】 1
        page hero 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 25 1
        page hero 1
        page 【　盗賊Ａ　】 1
        choose 3 [24 24 24]
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ｂ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        mapJump 36 20
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 25 1
        page 27 1
        set 10811=1
        evtSet 44 1
        set 701=814
        mapShow 60 0 1 0 0 0 0 2
    )"},
    {"answer out of range, 26 picked", "isAlone 2 2; chrRnd 26 26; messSelectStart 4", "", R"(
        playMidi 114 0
        mapJump 36 19
        page 【　盗賊Ａ　】 1
        page hero 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        page hero 1
        page 【　盗賊Ａ　】 1
        choose 3 [24 24 24]
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ｂ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        mapJump 36 20
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        page 27 1
        set 10811=1
        evtSet 44 1
        set 701=814
        mapShow 60 0 1 0 0 0 0 2
    )"},
    {"answer out of range, 28 picked", "isAlone 2 2; chrRnd 28 28; messSelectStart 4", "", R"(
        playMidi 114 0
        mapJump 36 19
        page 【　盗賊Ａ　】 1
        page hero 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 28 1
        page hero 1
        page 【　盗賊Ａ　】 1
        choose 3 [24 24 24]
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ｂ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        mapJump 36 20
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 28 1
        page 28 1
        page hero 1
        page 28 1
        page 27 1
        set 10811=1
        evtSet 44 1
        set 701=814
        mapShow 60 0 1 0 0 0 0 2
    )"},
    {"answer out of range, 29 picked", "chrRnd 29 29; messSelectStart 4", "", R"(
        playMidi 114 0
        mapJump 36 19
        page 【　盗賊Ａ　】 1
        page hero 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 29 1
        page hero 1
        page 【　盗賊Ａ　】 1
        choose 3 [24 24 24]
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ｂ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        mapJump 36 20
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 29 1
        page 27 1
        set 10811=1
        evtSet 44 1
        set 701=814
        mapShow 60 0 1 0 0 0 0 2
    )"},
    {"answer out of range, 30 picked", "isAlone 2 2; chrRnd 30 30; messSelectStart 4", "", R"(
        playMidi 114 0
        mapJump 36 19
        page 【　盗賊Ａ　】 1
        page hero 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 30 1
        page hero 1
        page 【　盗賊Ａ　】 1
        choose 3 [24 24 24]
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ｂ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        mapJump 36 20
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 30 1
        page 27 1
        set 10811=1
        evtSet 44 1
        set 701=814
        mapShow 60 0 1 0 0 0 0 2
    )"},
    {"answer out of range, 31 picked", "chrRnd 31 31; messSelectStart 4", "", R"(
        playMidi 114 0
        mapJump 36 19
        page 【　盗賊Ａ　】 1
        page hero 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 31 1
        page hero 1
        page 【　盗賊Ａ　】 1
        choose 3 [24 24 24]
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ｂ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        mapJump 36 20
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 31 1
        page hero 1
        page 31 1
        page 27 1
        set 10811=1
        evtSet 44 1
        set 701=814
        mapShow 60 0 1 0 0 0 0 2
    )"},
    {"thieves let go, 30 picked, 28 in the party", "isAlone 2 2 2 2; chrRnd 30 30 30 30; messSelectStart 1", "10028=1", R"(
        playMidi 114 0
        mapJump 36 19
        page 【　盗賊Ａ　】 1
        page hero 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 30 1
        page hero 1
        page 【　盗賊Ａ　】 1
        choose 3 [24 24 24]
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｂ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 30 1
        page hero 1
        page 30 1
        page 28 1
        page hero 2
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｃ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 30 1
        page hero 1
        subLove 0 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ｂ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        mapJump 36 20
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 30 1
        page 27 1
        set 10811=1
        evtSet 44 1
        set 701=814
        mapShow 60 0 1 0 0 0 0 2
    )"},
    {"questioned fearsomely, 30 picked, 29 in the party", "isAlone 2 2 2 2; chrRnd 30 30 30 30; messSelectStart 3", "10029=1", R"(
        playMidi 114 0
        mapJump 36 19
        page 【　盗賊Ａ　】 1
        page hero 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 30 1
        page hero 1
        page 【　盗賊Ａ　】 1
        choose 3 [24 24 24]
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page soundEffect 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page soundEffect 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 30 1
        page hero 1
        page 30 1
        page 29 1
        page 29 1
        page 【　盗賊Ｂ　】 1
        page 30 1
        page 【　盗賊Ａ　】 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 30 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ｂ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        mapJump 36 20
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 30 1
        page 27 1
        set 10811=1
        evtSet 44 1
        set 701=814
        mapShow 60 0 1 0 0 0 0 2
    )"},
};

// Cases for the scene's outer entry. Of the values tried for 10806 (unset, 2 and 1), only 1 gets
// past the opening playMidi. With 10811 at 1 or -1 the scene also stops there, and the 14a tail
// sets 10811=1, so a later run that kept that register would stop at playMidi too. The lost case
// presets 701=810 and scripts battle 0 {650=3}, and its trace ends at battle 1010. The won case
// scripts nothing and passes s036so001 18, viewBattleAfter and openEventView before it plays the
// questioning body.
const vrtest::SceneCase kC1scene08_14[] = {
    {"the elf not joined yet", "", "", R"(
        playMidi 114 0
    )"},
    {"the join flag 2", "", "10806=2", R"(
        playMidi 114 0
    )"},
    {"already played", "", "10806=1 10811=1", R"(
        playMidi 114 0
    )"},
    {"the played flag -1", "", "10806=1 10811=-1", R"(
        playMidi 114 0
    )"},
    {"the battle lost", "battle 0 {650=3}", "701=810 10806=1", R"(
        playMidi 114 0
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ｂ　】 1
        page thiefBoss 1
        page thiefBoss 1
        page 【　盗賊Ｃ　】 1
        page thiefBoss 1
        page thiefBoss 1
        page 【　盗賊Ｃ　】 1
        mapJump 36 15
        page hero 1
        mapJump 36 16
        page thiefBoss 1
        page 27 1
        page 【　盗賊Ｂ　】 1
        page thiefBoss 1
        page thiefBoss 1
        mapJump 36 17
        closeEventView
        battle 1010
    )"},
    {"the battle won, no answer to the choice", "", "10806=1", R"(
        playMidi 114 0
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ｂ　】 1
        page thiefBoss 1
        page thiefBoss 1
        page 【　盗賊Ｃ　】 1
        page thiefBoss 1
        page thiefBoss 1
        page 【　盗賊Ｃ　】 1
        mapJump 36 15
        page hero 1
        mapJump 36 16
        page thiefBoss 1
        page 27 1
        page 【　盗賊Ｂ　】 1
        page thiefBoss 1
        page thiefBoss 1
        mapJump 36 17
        closeEventView
        battle 1010
        s036so001 18
        viewBattleAfter
        openEventView
        playMidi 114 0
        mapJump 36 19
        page 【　盗賊Ａ　】 1
        page hero 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page hero 1
        page 【　盗賊Ａ　】 1
        choose 3 [24 24 24]
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ｂ　】 1
        page 27 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page hero 1
        page 【　盗賊Ａ　】 1
        page 27 1
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        mapJump 36 20
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 27 1
        set 10811=1
        evtSet 44 1
        set 701=814
        mapShow 60 0 1 0 0 0 0 2
    )"},
};

// Checks each kC1scene08_14a entry against c1scene08_14a in the chapter's kForm layout. Only the
// let-go branch's second isAlone lists 27, and the chrRnd after it still leaves 27 out. The last
// two entries preset 10028=1 and 10029=1 and change only character 30's pages. With 28 present,
// the let-go path adds page 28 and the next hero page reads 2. With 29 present, the fearsome path
// shows two 29 pages where the plain case has one hero page. No added resident call appears, so
// these party tests need no scripted answer.
TEST(Chap01Scenes, c1scene08_14a) { vrtest::expectCases(c1scene08_14a, kC1scene08_14a, chap01test::kForm); }
// Checks each kC1scene08_14 entry against the outer scene in the same kForm layout. In the won
// case, the body after openEventView matches the out-of-range "27 or 22 picked" trace of the 14a
// table line for line. With nothing scripted, the isAlone checks still lead to chrRnd, chrRnd
// yields no companion page, and messSelectStart takes none of the three branches. An unscripted
// run therefore covers only the pages that every path shares, plus the final page 27 and the flag
// writes.
TEST(Chap01Scenes, c1scene08_14) { vrtest::expectCases(c1scene08_14, kC1scene08_14, chap01test::kForm); }

// The first two entries of the questioning's choice are padded at their end
// with ideographic spaces; the trace shows only the entries' byte widths.
TEST(Chap01Scenario08Slot14Scenes, TheFirstTwoEntriesEndInIdeographicSpaces)
{
    // Nothing is scripted on this rig, which is the same setup as the "battle won, no answer to
    // the choice" case. That case's trace reaches the choice exactly once and then runs on to the
    // shared tail.
    vrtest::SceneRig rig;
    // Only the join flag is preset. With 10806 unset or 2, the run ends right after playMidi and
    // makes no menu call, and the final count would then fail.
    rig.reg(10806) = 1;
    // The space is compared by its size and as a suffix, not against a fixed byte count. The check
    // therefore follows whatever bytes this literal has in the build's character set.
    const std::string wideSpace = "　";
    // Counts the choice calls seen. Without this count, a run that never reached the choice would
    // skip the loop body and pass every suffix check without testing anything.
    int menus = 0;
    // Runs the outer scene c1scene08_14, not the 14a body, so the menu is reached by way of the
    // won battle. The default TraceForm is used, and only the recorded call list is read from the
    // result.
    for (const vrtest::ResidentCall& call : rig.run(c1scene08_14, vrtest::TraceForm{}).calls) {
        // Every call except the choice call is skipped, and its arguments are not inspected.
        if (call.name != "takeMessSelectStart")
            continue;
        // Counted before the entry checks, so a choice whose entries fail still counts toward the
        // single menu expected.
        ++menus;
        // String arguments 22 and 23 are taken as the choice's first and second entries. They are
        // reported as entry 1 and entry 2 through n - 21. The third entry is left unchecked.
        for (int n : {22, 23}) {
            // .at throws std::out_of_range when the call carries fewer than n + 1 string
            // arguments. A short argument list therefore fails the test instead of reading past
            // the end.
            const std::string& entry = call.strArgs.at(n);
            // Guards the substr below. If an entry were shorter than the space, size() -
            // wideSpace.size() would wrap around as an unsigned value and substr would throw. On
            // failure, ASSERT ends the whole test body, so the menu count is then not checked.
            ASSERT_GE(entry.size(), wideSpace.size());
            // Compares the entry's last wideSpace.size() bytes with the space. For example, with a
            // 24-byte entry and a 3-byte space, the compared tail starts at offset 21. The
            // streamed message names which entry failed.
            EXPECT_EQ(entry.substr(entry.size() - wideSpace.size()), wideSpace) << "entry " << n - 21;
        }
    }
    // Exactly one choice is expected, which matches the single choose line in the won-battle
    // trace. Zero would mean the run stopped before the questioning, and two would mean the choice
    // was shown again.
    EXPECT_EQ(menus, 1);
}

// Runs two whole-scene sweeps over the questioning body c1scene08_14a only. The outer scene
// c1scene08_14 is not part of this list.
TEST(Chap01Scenario08Slot14aScenes, Sweeps)
{
    // Each NamedScene pairs a label with a scene function, and here the label repeats the
    // function's name exactly.
    const std::vector<vrtest::NamedScene> scenes = {{"c1scene08_14a", c1scene08_14a}};
    // Uses EXPECT_TRUE rather than ASSERT_TRUE, so a failed abort sweep still lets the resident
    // sweep below run and report its own result.
    EXPECT_TRUE(vrtest::abortSweep(scenes));
    // Run over the same one-scene list as the abort sweep, and reported separately from it.
    EXPECT_TRUE(vrtest::noResidentSweep(scenes));
}

} // namespace
