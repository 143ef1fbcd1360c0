// Scenario 8, slot 14: the flag tests, the battle lost and won, and the
// questioning after it - every choice, every pick result (the hero alone,
// each companion, an id without a branch) and the two party tests inside
// character 30's branches.
#include <gtest/gtest.h>

#include "chap01_cases.h"
#include "scene_trace.h"

namespace {

const vrtest::SceneCase kC1scene08_14a[] = {
    {"Every choice and pick result", "isAlone 1 1 1 1; messSelectStart 1", "", R"(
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
    {"Every choice and pick result (2)", "chrRnd 21 21 21 21; messSelectStart 1", "", R"(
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
    {"Every choice and pick result (3)", "chrRnd 27 27 27 27; messSelectStart 1 | isAlone 2 2 2 2; chrRnd 22 22 22 22; messSelectStart 1", "", R"(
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
    {"Every choice and pick result (4)", "chrRnd 23 23 23 23; messSelectStart 1", "", R"(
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
    {"Every choice and pick result (5)", "isAlone 2 2 2 2; chrRnd 24 24 24 24; messSelectStart 1", "", R"(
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
    {"Every choice and pick result (6)", "chrRnd 25 25 25 25; messSelectStart 1", "", R"(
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
    {"Every choice and pick result (7)", "isAlone 2 2 2 2; chrRnd 26 26 26 26; messSelectStart 1", "", R"(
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
    {"Every choice and pick result (8)", "isAlone 2 2 2 2; chrRnd 28 28 28 28; messSelectStart 1", "", R"(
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
    {"Every choice and pick result (9)", "chrRnd 29 29 29 29; messSelectStart 1", "", R"(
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
    {"Every choice and pick result (10)", "isAlone 2 2 2 2; chrRnd 30 30 30 30; messSelectStart 1", "", R"(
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
    {"Every choice and pick result (11)", "chrRnd 31 31 31 31; messSelectStart 1", "", R"(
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
    {"Every choice and pick result (12)", "isAlone 1 1 1; messSelectStart 2", "", R"(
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
    {"Every choice and pick result (13)", "chrRnd 21 21 21; messSelectStart 2", "", R"(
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
    {"Every choice and pick result (14)", "chrRnd 27 27 27; messSelectStart 2 | isAlone 2 2 2; chrRnd 22 22 22; messSelectStart 2", "", R"(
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
    {"Every choice and pick result (15)", "chrRnd 23 23 23; messSelectStart 2", "", R"(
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
    {"Every choice and pick result (16)", "isAlone 2 2 2; chrRnd 24 24 24; messSelectStart 2", "", R"(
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
    {"Every choice and pick result (17)", "chrRnd 25 25 25; messSelectStart 2", "", R"(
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
    {"Every choice and pick result (18)", "isAlone 2 2 2; chrRnd 26 26 26; messSelectStart 2", "", R"(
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
    {"Every choice and pick result (19)", "isAlone 2 2 2; chrRnd 28 28 28; messSelectStart 2", "", R"(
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
    {"Every choice and pick result (20)", "chrRnd 29 29 29; messSelectStart 2", "", R"(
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
    {"Every choice and pick result (21)", "isAlone 2 2 2; chrRnd 30 30 30; messSelectStart 2", "", R"(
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
    {"Every choice and pick result (22)", "chrRnd 31 31 31; messSelectStart 2", "", R"(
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
    {"Every choice and pick result (23)", "isAlone 1 1 1 1; messSelectStart 3", "", R"(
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
    {"Every choice and pick result (24)", "chrRnd 21 21 21 21; messSelectStart 3", "", R"(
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
    {"Every choice and pick result (25)", "chrRnd 27 27 27 27; messSelectStart 3 | isAlone 2 2 2 2; chrRnd 22 22 22 22; messSelectStart 3", "", R"(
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
    {"Every choice and pick result (26)", "chrRnd 23 23 23 23; messSelectStart 3", "", R"(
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
    {"Every choice and pick result (27)", "isAlone 2 2 2 2; chrRnd 24 24 24 24; messSelectStart 3", "", R"(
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
    {"Every choice and pick result (28)", "chrRnd 25 25 25 25; messSelectStart 3", "", R"(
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
    {"Every choice and pick result (29)", "isAlone 2 2 2 2; chrRnd 26 26 26 26; messSelectStart 3", "", R"(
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
    {"Every choice and pick result (30)", "isAlone 2 2 2 2; chrRnd 28 28 28 28; messSelectStart 3", "", R"(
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
    {"Every choice and pick result (31)", "chrRnd 29 29 29 29; messSelectStart 3", "", R"(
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
    {"Every choice and pick result (32)", "isAlone 2 2 2 2; chrRnd 30 30 30 30; messSelectStart 3", "", R"(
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
    {"Every choice and pick result (33)", "chrRnd 31 31 31 31; messSelectStart 3", "", R"(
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
    {"Every choice and pick result (34)", "isAlone 1 1; messSelectStart 4", "", R"(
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
    {"Every choice and pick result (35)", "chrRnd 21 21; messSelectStart 4", "", R"(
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
    {"Every choice and pick result (36)", "chrRnd 27 27; messSelectStart 4 | isAlone 2 2; chrRnd 22 22; messSelectStart 4", "", R"(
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
    {"Every choice and pick result (37)", "chrRnd 23 23; messSelectStart 4", "", R"(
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
    {"Every choice and pick result (38)", "isAlone 2 2; chrRnd 24 24; messSelectStart 4", "", R"(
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
    {"Every choice and pick result (39)", "chrRnd 25 25; messSelectStart 4", "", R"(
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
    {"Every choice and pick result (40)", "isAlone 2 2; chrRnd 26 26; messSelectStart 4", "", R"(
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
    {"Every choice and pick result (41)", "isAlone 2 2; chrRnd 28 28; messSelectStart 4", "", R"(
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
    {"Every choice and pick result (42)", "chrRnd 29 29; messSelectStart 4", "", R"(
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
    {"Every choice and pick result (43)", "isAlone 2 2; chrRnd 30 30; messSelectStart 4", "", R"(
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
    {"Every choice and pick result (44)", "chrRnd 31 31; messSelectStart 4", "", R"(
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
    {"Every choice and pick result (45)", "isAlone 2 2 2 2; chrRnd 30 30 30 30; messSelectStart 1", "10028=1", R"(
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
    {"Every choice and pick result (46)", "isAlone 2 2 2 2; chrRnd 30 30 30 30; messSelectStart 3", "10029=1", R"(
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

const vrtest::SceneCase kC1scene08_14[] = {
    {"Plays only its music until the flags allow", "", "", R"(
        playMidi 114 0
    )"},
    {"Plays only its music until the flags allow (2)", "", "10806=2", R"(
        playMidi 114 0
    )"},
    {"Plays only its music until the flags allow (3)", "", "10806=1 10811=1", R"(
        playMidi 114 0
    )"},
    {"Plays only its music until the flags allow (4)", "", "10806=1 10811=-1", R"(
        playMidi 114 0
    )"},
    {"A lost battle ends the scene before the questioning", "battle 0 {650=3}", "701=810 10806=1", R"(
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
    {"A battle won leads into the questioning", "", "10806=1", R"(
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

TEST(Chap01Scenes, c1scene08_14a) { vrtest::expectCases(c1scene08_14a, kC1scene08_14a, chap01test::kForm); }
TEST(Chap01Scenes, c1scene08_14) { vrtest::expectCases(c1scene08_14, kC1scene08_14, chap01test::kForm); }

TEST(Scenario08Slot14a, Sweeps)
{
    const std::vector<vrtest::NamedScene> scenes = {{"c1scene08_14a", c1scene08_14a}};
    EXPECT_TRUE(vrtest::abortSweep(scenes));
    EXPECT_TRUE(vrtest::noResidentSweep(scenes));
}

} // namespace
