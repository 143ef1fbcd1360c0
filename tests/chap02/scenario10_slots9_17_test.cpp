// Scenario 10, slots 9 to 17: the shill and the choice about him, the free
// draw, the gift list built from the party, and the hand-over to scenario
// 11 or to affection scenario 68.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "frame/cast.h"
#include "recording_resident.h"
#include "vr/VrRegisterNumbers.h"
#include "chap02_cases.h"

namespace {

// Checks, as recorded call traces, what the scenes in slots 9, 10, 11, 13, 15 and 17 of chapter 2
// scenario 10 do for each scripted answer and preset register. Each table row gives a case name,
// the resident answers to script (chrRnd draws, isAlone, messSelectStart), the registers to
// preset, and the expected trace; each TEST line hands one table to vrtest::expectCases with
// chap02test::kForm. Slots pass state through registers: slot 13 sets 11090 to 1, a gift in slot
// 15 sets it back to 0, picking character 37 sets 11094 to 1, and slot 17 branches on 11094. The
// later tests drive a vrtest::SceneRig directly.
const vrtest::SceneCase kC2scene10_09[] = {
    {"let him go: 25, 21 and 21 remark", "chrRnd 25 21 21; messSelectStart 1", "", R"(
        mapJump 49 8
        playMidi 102 0
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        chrRnd 26 27 25 29 30
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        set 701=1008
        set 11008=1
        choose 3 [36 36 36]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 6: 21 3, hero 3
        mapJump 49 6
        page hero 1
        page lotteryShill 1
        page hero 1
        mapJump 49 9
        chrRnd 21 23 24 26 27 25 29 30 31
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        set 11010=1
        addLove 21 4
        subHurt 21 1
        addLove 23 2
        subHurt 23 1
        addLove 24 4
        subHurt 24 3
        addLove 25 2
        subHurt 25 1
        addLove 26 2
        subHurt 26 1
        addLove 27 4
        subHurt 27 1
        addLove 28 4
        subHurt 28 1
        addLove 29 2
        subHurt 29 1
        mapJump 49 16
    )"},
    {"let him go: 26, 23 and 23 remark", "chrRnd 26 23 23; messSelectStart 1", "", R"(
        mapJump 49 8
        playMidi 102 0
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        chrRnd 26 27 25 29 30
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        set 701=1008
        set 11008=1
        choose 3 [36 36 36]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 8: 23 4, hero 4
        mapJump 49 6
        page hero 1
        page lotteryShill 1
        page hero 1
        mapJump 49 9
        chrRnd 21 23 24 26 27 25 29 30 31
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        set 11010=1
        addLove 21 4
        subHurt 21 1
        addLove 23 2
        subHurt 23 1
        addLove 24 4
        subHurt 24 3
        addLove 25 2
        subHurt 25 1
        addLove 26 2
        subHurt 26 1
        addLove 27 4
        subHurt 27 1
        addLove 28 4
        subHurt 28 1
        addLove 29 2
        subHurt 29 1
        mapJump 49 16
    )"},
    {"let him go: 27, 24 and 24 remark", "chrRnd 27 24 24; messSelectStart 1", "", R"(
        mapJump 49 8
        playMidi 102 0
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        chrRnd 26 27 25 29 30
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        set 701=1008
        set 11008=1
        choose 3 [36 36 36]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        mapJump 49 6
        page hero 1
        page lotteryShill 1
        page hero 1
        mapJump 49 9
        chrRnd 21 23 24 26 27 25 29 30 31
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        set 11010=1
        addLove 21 4
        subHurt 21 1
        addLove 23 2
        subHurt 23 1
        addLove 24 4
        subHurt 24 3
        addLove 25 2
        subHurt 25 1
        addLove 26 2
        subHurt 26 1
        addLove 27 4
        subHurt 27 1
        addLove 28 4
        subHurt 28 1
        addLove 29 2
        subHurt 29 1
        mapJump 49 16
    )"},
    {"let him go: 29, 25 and 26 remark", "chrRnd 29 25 26; messSelectStart 1", "", R"(
        mapJump 49 8
        playMidi 102 0
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        chrRnd 26 27 25 29 30
        page 29 1
        page hero 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        set 701=1008
        set 11008=1
        choose 3 [36 36 36]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 9: 25 4, hero 5
        mapJump 49 6
        page hero 1
        page lotteryShill 1
        page hero 1
        mapJump 49 9
        chrRnd 21 23 24 26 27 25 29 30 31
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        set 11010=1
        addLove 21 4
        subHurt 21 1
        addLove 23 2
        subHurt 23 1
        addLove 24 4
        subHurt 24 3
        addLove 25 2
        subHurt 25 1
        addLove 26 2
        subHurt 26 1
        addLove 27 4
        subHurt 27 1
        addLove 28 4
        subHurt 28 1
        addLove 29 2
        subHurt 29 1
        mapJump 49 16
    )"},
    {"let him go: 30, 26 and 27 remark", "chrRnd 30 26 27; messSelectStart 1", "", R"(
        mapJump 49 8
        playMidi 102 0
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        chrRnd 26 27 25 29 30
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        set 701=1008
        set 11008=1
        choose 3 [36 36 36]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 11: 26 5, hero 6
        mapJump 49 6
        page hero 1
        page lotteryShill 1
        page hero 1
        mapJump 49 9
        chrRnd 21 23 24 26 27 25 29 30 31
        anyOrder 9: 27 5, hero 4
        set 11010=1
        addLove 21 4
        subHurt 21 1
        addLove 23 2
        subHurt 23 1
        addLove 24 4
        subHurt 24 3
        addLove 25 2
        subHurt 25 1
        addLove 26 2
        subHurt 26 1
        addLove 27 4
        subHurt 27 1
        addLove 28 4
        subHurt 28 1
        addLove 29 2
        subHurt 29 1
        mapJump 49 16
    )"},
    {"let him go: 28, 27 and 25 remark", "chrRnd 28 27 25; messSelectStart 1", "", R"(
        mapJump 49 8
        playMidi 102 0
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        chrRnd 26 27 25 29 30
        page hero 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        set 701=1008
        set 11008=1
        choose 3 [36 36 36]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 5: 27 2, hero 3
        mapJump 49 6
        page hero 1
        page lotteryShill 1
        page hero 1
        mapJump 49 9
        chrRnd 21 23 24 26 27 25 29 30 31
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        set 11010=1
        addLove 21 4
        subHurt 21 1
        addLove 23 2
        subHurt 23 1
        addLove 24 4
        subHurt 24 3
        addLove 25 2
        subHurt 25 1
        addLove 26 2
        subHurt 26 1
        addLove 27 4
        subHurt 27 1
        addLove 28 4
        subHurt 28 1
        addLove 29 2
        subHurt 29 1
        mapJump 49 16
    )"},
    {"let him go: 25, 28 and 29 remark", "chrRnd 25 28 29; messSelectStart 1", "", R"(
        mapJump 49 8
        playMidi 102 0
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        chrRnd 26 27 25 29 30
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        set 701=1008
        set 11008=1
        choose 3 [36 36 36]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 6: 28 3, hero 3
        mapJump 49 6
        page hero 1
        page lotteryShill 1
        page hero 1
        mapJump 49 9
        chrRnd 21 23 24 26 27 25 29 30 31
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        set 11010=1
        addLove 21 4
        subHurt 21 1
        addLove 23 2
        subHurt 23 1
        addLove 24 4
        subHurt 24 3
        addLove 25 2
        subHurt 25 1
        addLove 26 2
        subHurt 26 1
        addLove 27 4
        subHurt 27 1
        addLove 28 4
        subHurt 28 1
        addLove 29 2
        subHurt 29 1
        mapJump 49 16
    )"},
    {"let him go: 26, 29 and 30 remark", "chrRnd 26 29 30; messSelectStart 1", "", R"(
        mapJump 49 8
        playMidi 102 0
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        chrRnd 26 27 25 29 30
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        set 701=1008
        set 11008=1
        choose 3 [36 36 36]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 9: 29 4, hero 5
        mapJump 49 6
        page hero 1
        page lotteryShill 1
        page hero 1
        mapJump 49 9
        chrRnd 21 23 24 26 27 25 29 30 31
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        set 11010=1
        addLove 21 4
        subHurt 21 1
        addLove 23 2
        subHurt 23 1
        addLove 24 4
        subHurt 24 3
        addLove 25 2
        subHurt 25 1
        addLove 26 2
        subHurt 26 1
        addLove 27 4
        subHurt 27 1
        addLove 28 4
        subHurt 28 1
        addLove 29 2
        subHurt 29 1
        mapJump 49 16
    )"},
    {"let him go: 27, 30 and 31 remark", "chrRnd 27 30 31; messSelectStart 1", "", R"(
        mapJump 49 8
        playMidi 102 0
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        chrRnd 26 27 25 29 30
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        set 701=1008
        set 11008=1
        choose 3 [36 36 36]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 11: 30 5, hero 6
        mapJump 49 6
        page hero 1
        page lotteryShill 1
        page hero 1
        mapJump 49 9
        chrRnd 21 23 24 26 27 25 29 30 31
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        set 11010=1
        addLove 21 4
        subHurt 21 1
        addLove 23 2
        subHurt 23 1
        addLove 24 4
        subHurt 24 3
        addLove 25 2
        subHurt 25 1
        addLove 26 2
        subHurt 26 1
        addLove 27 4
        subHurt 27 1
        addLove 28 4
        subHurt 28 1
        addLove 29 2
        subHurt 29 1
        mapJump 49 16
    )"},
    {"let him go: 29, 31 and 28 remark", "chrRnd 29 31 28; messSelectStart 1", "", R"(
        mapJump 49 8
        playMidi 102 0
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        chrRnd 26 27 25 29 30
        page 29 1
        page hero 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        set 701=1008
        set 11008=1
        choose 3 [36 36 36]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        mapJump 49 6
        page hero 1
        page lotteryShill 1
        page hero 1
        mapJump 49 9
        chrRnd 21 23 24 26 27 25 29 30 31
        page hero 1
        page hero 1
        set 11010=1
        addLove 21 4
        subHurt 21 1
        addLove 23 2
        subHurt 23 1
        addLove 24 4
        subHurt 24 3
        addLove 25 2
        subHurt 25 1
        addLove 26 2
        subHurt 26 1
        addLove 27 4
        subHurt 27 1
        addLove 28 4
        subHurt 28 1
        addLove 29 2
        subHurt 29 1
        mapJump 49 16
    )"},
    {"let him go, ids without a branch: the hero's pages",
     "chrRnd noBranch noBranch noBranch; messSelectStart 1", "", R"(
        mapJump 49 8
        playMidi 102 0
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        chrRnd 26 27 25 29 30
        page hero 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        set 701=1008
        set 11008=1
        choose 3 [36 36 36]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        mapJump 49 6
        page hero 1
        page lotteryShill 1
        page hero 1
        mapJump 49 9
        chrRnd 21 23 24 26 27 25 29 30 31
        page hero 1
        page hero 1
        set 11010=1
        addLove 21 4
        subHurt 21 1
        addLove 23 2
        subHurt 23 1
        addLove 24 4
        subHurt 24 3
        addLove 25 2
        subHurt 25 1
        addLove 26 2
        subHurt 26 1
        addLove 27 4
        subHurt 27 1
        addLove 28 4
        subHurt 28 1
        addLove 29 2
        subHurt 29 1
        mapJump 49 16
    )"},
    {"a lesson: 26, 21 and 26 remark", "chrRnd 26 21 26; messSelectStart 2", "", R"(
        mapJump 49 8
        playMidi 102 0
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        chrRnd 26 27 25 29 30
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        set 701=1008
        set 11008=1
        choose 3 [36 36 36]
        chrRnd 21 23 28 29 31
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        mapJump 49 6
        page hero 1
        page lotteryShill 1
        page hero 1
        mapJump 49 9
        chrRnd 21 23 24 26 27 25 29 30 31
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        set 11011=1
        addLove 21 2
        addLove 23 4
        subHurt 23 1
        addLove 24 2
        addLove 25 2
        addLove 26 4
        subHurt 26 1
        addLove 27 2
        addLove 28 2
        addLove 29 4
        subHurt 29 1
        mapJump 49 16
    )"},
    {"a lesson: 27, 23 and 27 remark", "chrRnd 27 23 27; messSelectStart 2", "", R"(
        mapJump 49 8
        playMidi 102 0
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        chrRnd 26 27 25 29 30
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        set 701=1008
        set 11008=1
        choose 3 [36 36 36]
        chrRnd 21 23 28 29 31
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        mapJump 49 6
        page hero 1
        page lotteryShill 1
        page hero 1
        mapJump 49 9
        chrRnd 21 23 24 26 27 25 29 30 31
        anyOrder 9: 27 5, hero 4
        set 11011=1
        addLove 21 2
        addLove 23 4
        subHurt 23 1
        addLove 24 2
        addLove 25 2
        addLove 26 4
        subHurt 26 1
        addLove 27 2
        addLove 28 2
        addLove 29 4
        subHurt 29 1
        mapJump 49 16
    )"},
    {"a lesson: 29, 28 and 25 remark", "chrRnd 29 28 25; messSelectStart 2", "", R"(
        mapJump 49 8
        playMidi 102 0
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        chrRnd 26 27 25 29 30
        page 29 1
        page hero 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        set 701=1008
        set 11008=1
        choose 3 [36 36 36]
        chrRnd 21 23 28 29 31
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        mapJump 49 6
        page hero 1
        page lotteryShill 1
        page hero 1
        mapJump 49 9
        chrRnd 21 23 24 26 27 25 29 30 31
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        set 11011=1
        addLove 21 2
        addLove 23 4
        subHurt 23 1
        addLove 24 2
        addLove 25 2
        addLove 26 4
        subHurt 26 1
        addLove 27 2
        addLove 28 2
        addLove 29 4
        subHurt 29 1
        mapJump 49 16
    )"},
    {"a lesson: 30, 29 and 29 remark", "chrRnd 30 29 29; messSelectStart 2", "", R"(
        mapJump 49 8
        playMidi 102 0
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        chrRnd 26 27 25 29 30
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        set 701=1008
        set 11008=1
        choose 3 [36 36 36]
        chrRnd 21 23 28 29 31
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        mapJump 49 6
        page hero 1
        page lotteryShill 1
        page hero 1
        mapJump 49 9
        chrRnd 21 23 24 26 27 25 29 30 31
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        set 11011=1
        addLove 21 2
        addLove 23 4
        subHurt 23 1
        addLove 24 2
        addLove 25 2
        addLove 26 4
        subHurt 26 1
        addLove 27 2
        addLove 28 2
        addLove 29 4
        subHurt 29 1
        mapJump 49 16
    )"},
    {"a lesson: 28, 31 and 30 remark", "chrRnd 28 31 30; messSelectStart 2", "", R"(
        mapJump 49 8
        playMidi 102 0
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        chrRnd 26 27 25 29 30
        page hero 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        set 701=1008
        set 11008=1
        choose 3 [36 36 36]
        chrRnd 21 23 28 29 31
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        mapJump 49 6
        page hero 1
        page lotteryShill 1
        page hero 1
        mapJump 49 9
        chrRnd 21 23 24 26 27 25 29 30 31
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        set 11011=1
        addLove 21 2
        addLove 23 4
        subHurt 23 1
        addLove 24 2
        addLove 25 2
        addLove 26 4
        subHurt 26 1
        addLove 27 2
        addLove 28 2
        addLove 29 4
        subHurt 29 1
        mapJump 49 16
    )"},
    {"a lesson, ids without a branch: the hero's pages", "chrRnd noBranch noBranch noBranch; messSelectStart 2", "", R"(
        mapJump 49 8
        playMidi 102 0
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        chrRnd 26 27 25 29 30
        page hero 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        set 701=1008
        set 11008=1
        choose 3 [36 36 36]
        chrRnd 21 23 28 29 31
        page hero 1
        page hero 1
        page hero 1
        mapJump 49 6
        page hero 1
        page lotteryShill 1
        page hero 1
        mapJump 49 9
        chrRnd 21 23 24 26 27 25 29 30 31
        page hero 1
        page hero 1
        set 11011=1
        addLove 21 2
        addLove 23 4
        subHurt 23 1
        addLove 24 2
        addLove 25 2
        addLove 26 4
        subHurt 26 1
        addLove 27 2
        addLove 28 2
        addLove 29 4
        subHurt 29 1
        mapJump 49 16
    )"},
    {"beaten up: 27, 21 and 27 remark", "chrRnd 27 21 27; messSelectStart 3", "", R"(
        mapJump 49 8
        playMidi 102 0
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        chrRnd 26 27 25 29 30
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        set 701=1008
        set 11008=1
        choose 3 [36 36 36]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        mapJump 49 10
        playMidi 121 0
        page hero 1
        mapJump 49 11
        page soundEffect 1
        page lotteryShill 1
        page hero 1
        mapJump 49 12
        page soundEffect 1
        page lotteryShill 1
        mapJump 49 13
        playMidi 102 0
        page hero 1
        chrRnd 21 24 23 25 26 27 28 29 30 31
        page 27 1
        set 11012=1
        subLove 21 4
        addHurt 21 1
        addLove 23 4
        subHurt 23 3
        subLove 24 4
        addHurt 24 3
        subLove 25 2
        addHurt 25 3
        addLove 26 4
        subHurt 26 1
        subLove 27 2
        addHurt 27 3
        subLove 28 4
        addHurt 28 1
        addLove 29 6
        subHurt 29 5
    )"},
    {"beaten up: 29, 23 and 28 remark", "chrRnd 29 23 28; messSelectStart 3", "", R"(
        mapJump 49 8
        playMidi 102 0
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        chrRnd 26 27 25 29 30
        page 29 1
        page hero 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        set 701=1008
        set 11008=1
        choose 3 [36 36 36]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        mapJump 49 10
        playMidi 121 0
        page hero 1
        mapJump 49 11
        page soundEffect 1
        page lotteryShill 1
        page hero 1
        mapJump 49 12
        page soundEffect 1
        page lotteryShill 1
        mapJump 49 13
        playMidi 102 0
        page hero 1
        chrRnd 21 24 23 25 26 27 28 29 30 31
        page 28 1
        set 11012=1
        subLove 21 4
        addHurt 21 1
        addLove 23 4
        subHurt 23 3
        subLove 24 4
        addHurt 24 3
        subLove 25 2
        addHurt 25 3
        addLove 26 4
        subHurt 26 1
        subLove 27 2
        addHurt 27 3
        subLove 28 4
        addHurt 28 1
        addLove 29 6
        subHurt 29 5
    )"},
    {"beaten up: 30, 24 and 29 remark", "chrRnd 30 24 29; messSelectStart 3", "", R"(
        mapJump 49 8
        playMidi 102 0
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        chrRnd 26 27 25 29 30
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        set 701=1008
        set 11008=1
        choose 3 [36 36 36]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        mapJump 49 10
        playMidi 121 0
        page hero 1
        mapJump 49 11
        page soundEffect 1
        page lotteryShill 1
        page hero 1
        mapJump 49 12
        page soundEffect 1
        page lotteryShill 1
        mapJump 49 13
        playMidi 102 0
        page hero 1
        chrRnd 21 24 23 25 26 27 28 29 30 31
        page 29 1
        set 11012=1
        subLove 21 4
        addHurt 21 1
        addLove 23 4
        subHurt 23 3
        subLove 24 4
        addHurt 24 3
        subLove 25 2
        addHurt 25 3
        addLove 26 4
        subHurt 26 1
        subLove 27 2
        addHurt 27 3
        subLove 28 4
        addHurt 28 1
        addLove 29 6
        subHurt 29 5
    )"},
    {"beaten up: 28, 25 and 30 remark", "chrRnd 28 25 30; messSelectStart 3", "", R"(
        mapJump 49 8
        playMidi 102 0
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        chrRnd 26 27 25 29 30
        page hero 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        set 701=1008
        set 11008=1
        choose 3 [36 36 36]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        mapJump 49 10
        playMidi 121 0
        page hero 1
        mapJump 49 11
        page soundEffect 1
        page lotteryShill 1
        page hero 1
        mapJump 49 12
        page soundEffect 1
        page lotteryShill 1
        mapJump 49 13
        playMidi 102 0
        page hero 1
        chrRnd 21 24 23 25 26 27 28 29 30 31
        page 30 1
        set 11012=1
        subLove 21 4
        addHurt 21 1
        addLove 23 4
        subHurt 23 3
        subLove 24 4
        addHurt 24 3
        subLove 25 2
        addHurt 25 3
        addLove 26 4
        subHurt 26 1
        subLove 27 2
        addHurt 27 3
        subLove 28 4
        addHurt 28 1
        addLove 29 6
        subHurt 29 5
    )"},
    {"beaten up: 25, 26 and 31 remark", "chrRnd 25 26 31; messSelectStart 3", "", R"(
        mapJump 49 8
        playMidi 102 0
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        chrRnd 26 27 25 29 30
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        set 701=1008
        set 11008=1
        choose 3 [36 36 36]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        mapJump 49 10
        playMidi 121 0
        page hero 1
        mapJump 49 11
        page soundEffect 1
        page lotteryShill 1
        page hero 1
        mapJump 49 12
        page soundEffect 1
        page lotteryShill 1
        mapJump 49 13
        playMidi 102 0
        page hero 1
        chrRnd 21 24 23 25 26 27 28 29 30 31
        page 31 1
        set 11012=1
        subLove 21 4
        addHurt 21 1
        addLove 23 4
        subHurt 23 3
        subLove 24 4
        addHurt 24 3
        subLove 25 2
        addHurt 25 3
        addLove 26 4
        subHurt 26 1
        subLove 27 2
        addHurt 27 3
        subLove 28 4
        addHurt 28 1
        addLove 29 6
        subHurt 29 5
    )"},
    {"beaten up: 26, 27 and 21 remark", "chrRnd 26 27 21; messSelectStart 3", "", R"(
        mapJump 49 8
        playMidi 102 0
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        chrRnd 26 27 25 29 30
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        set 701=1008
        set 11008=1
        choose 3 [36 36 36]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        mapJump 49 10
        playMidi 121 0
        page hero 1
        mapJump 49 11
        page soundEffect 1
        page lotteryShill 1
        page hero 1
        mapJump 49 12
        page soundEffect 1
        page lotteryShill 1
        mapJump 49 13
        playMidi 102 0
        page hero 1
        chrRnd 21 24 23 25 26 27 28 29 30 31
        page 21 1
        set 11012=1
        subLove 21 4
        addHurt 21 1
        addLove 23 4
        subHurt 23 3
        subLove 24 4
        addHurt 24 3
        subLove 25 2
        addHurt 25 3
        addLove 26 4
        subHurt 26 1
        subLove 27 2
        addHurt 27 3
        subLove 28 4
        addHurt 28 1
        addLove 29 6
        subHurt 29 5
    )"},
    {"beaten up: 27, 28 and 23 remark", "chrRnd 27 28 23; messSelectStart 3", "", R"(
        mapJump 49 8
        playMidi 102 0
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        chrRnd 26 27 25 29 30
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        set 701=1008
        set 11008=1
        choose 3 [36 36 36]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        mapJump 49 10
        playMidi 121 0
        page hero 1
        mapJump 49 11
        page soundEffect 1
        page lotteryShill 1
        page hero 1
        mapJump 49 12
        page soundEffect 1
        page lotteryShill 1
        mapJump 49 13
        playMidi 102 0
        page hero 1
        chrRnd 21 24 23 25 26 27 28 29 30 31
        page 23 1
        set 11012=1
        subLove 21 4
        addHurt 21 1
        addLove 23 4
        subHurt 23 3
        subLove 24 4
        addHurt 24 3
        subLove 25 2
        addHurt 25 3
        addLove 26 4
        subHurt 26 1
        subLove 27 2
        addHurt 27 3
        subLove 28 4
        addHurt 28 1
        addLove 29 6
        subHurt 29 5
    )"},
    {"beaten up: 29, 29 and 24 remark", "chrRnd 29 29 24; messSelectStart 3", "", R"(
        mapJump 49 8
        playMidi 102 0
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        chrRnd 26 27 25 29 30
        page 29 1
        page hero 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        set 701=1008
        set 11008=1
        choose 3 [36 36 36]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        mapJump 49 10
        playMidi 121 0
        page hero 1
        mapJump 49 11
        page soundEffect 1
        page lotteryShill 1
        page hero 1
        mapJump 49 12
        page soundEffect 1
        page lotteryShill 1
        mapJump 49 13
        playMidi 102 0
        page hero 1
        chrRnd 21 24 23 25 26 27 28 29 30 31
        page 24 1
        set 11012=1
        subLove 21 4
        addHurt 21 1
        addLove 23 4
        subHurt 23 3
        subLove 24 4
        addHurt 24 3
        subLove 25 2
        addHurt 25 3
        addLove 26 4
        subHurt 26 1
        subLove 27 2
        addHurt 27 3
        subLove 28 4
        addHurt 28 1
        addLove 29 6
        subHurt 29 5
    )"},
    {"beaten up: 30, 30 and 25 remark", "chrRnd 30 30 25; messSelectStart 3", "", R"(
        mapJump 49 8
        playMidi 102 0
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        chrRnd 26 27 25 29 30
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        set 701=1008
        set 11008=1
        choose 3 [36 36 36]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        mapJump 49 10
        playMidi 121 0
        page hero 1
        mapJump 49 11
        page soundEffect 1
        page lotteryShill 1
        page hero 1
        mapJump 49 12
        page soundEffect 1
        page lotteryShill 1
        mapJump 49 13
        playMidi 102 0
        page hero 1
        chrRnd 21 24 23 25 26 27 28 29 30 31
        page 25 1
        set 11012=1
        subLove 21 4
        addHurt 21 1
        addLove 23 4
        subHurt 23 3
        subLove 24 4
        addHurt 24 3
        subLove 25 2
        addHurt 25 3
        addLove 26 4
        subHurt 26 1
        subLove 27 2
        addHurt 27 3
        subLove 28 4
        addHurt 28 1
        addLove 29 6
        subHurt 29 5
    )"},
    {"beaten up: 28, 31 and 26 remark", "chrRnd 28 31 26; messSelectStart 3", "", R"(
        mapJump 49 8
        playMidi 102 0
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        chrRnd 26 27 25 29 30
        page hero 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        set 701=1008
        set 11008=1
        choose 3 [36 36 36]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        mapJump 49 10
        playMidi 121 0
        page hero 1
        mapJump 49 11
        page soundEffect 1
        page lotteryShill 1
        page hero 1
        mapJump 49 12
        page soundEffect 1
        page lotteryShill 1
        mapJump 49 13
        playMidi 102 0
        page hero 1
        chrRnd 21 24 23 25 26 27 28 29 30 31
        page 26 1
        set 11012=1
        subLove 21 4
        addHurt 21 1
        addLove 23 4
        subHurt 23 3
        subLove 24 4
        addHurt 24 3
        subLove 25 2
        addHurt 25 3
        addLove 26 4
        subHurt 26 1
        subLove 27 2
        addHurt 27 3
        subLove 28 4
        addHurt 28 1
        addLove 29 6
        subHurt 29 5
    )"},
    {"beaten up, ids without a branch: no remarks", "chrRnd noBranch noBranch noBranch; messSelectStart 3", "", R"(
        mapJump 49 8
        playMidi 102 0
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        chrRnd 26 27 25 29 30
        page hero 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        set 701=1008
        set 11008=1
        choose 3 [36 36 36]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        mapJump 49 10
        playMidi 121 0
        page hero 1
        mapJump 49 11
        page soundEffect 1
        page lotteryShill 1
        page hero 1
        mapJump 49 12
        page soundEffect 1
        page lotteryShill 1
        mapJump 49 13
        playMidi 102 0
        page hero 1
        chrRnd 21 24 23 25 26 27 28 29 30 31
        set 11012=1
        subLove 21 4
        addHurt 21 1
        addLove 23 4
        subHurt 23 3
        subLove 24 4
        addHurt 24 3
        subLove 25 2
        addHurt 25 3
        addLove 26 4
        subHurt 26 1
        subLove 27 2
        addHurt 27 3
        subLove 28 4
        addHurt 28 1
        addLove 29 6
        subHurt 29 5
    )"},
    {"no entry chosen: the scene ends at the choice", "chrRnd 25; messSelectStart 0", "", R"(
        mapJump 49 8
        playMidi 102 0
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        chrRnd 26 27 25 29 30
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        set 701=1008
        set 11008=1
        choose 3 [36 36 36]
    )"},
    {"an answer past the three entries ends it too", "chrRnd 29; messSelectStart 4", "", R"(
        mapJump 49 8
        playMidi 102 0
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        chrRnd 26 27 25 29 30
        page 29 1
        page hero 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        page lotteryKeeper 1
        page lotteryShill 1
        set 701=1008
        set 11008=1
        choose 3 [36 36 36]
    )"},
};

// Slot 9's rows share a three-part shape. The first chrRnd offers 26, 27, 25, 29 and 30, and the
// first scripted id sets how many remark pages follow: 25 gives three pages with three hero
// replies, 26 three with two, 27 and 30 two with two, and 29 one with one. 28 or noBranch, which
// are off that list, leave a single hero page. After 701=1008, 11008=1 and the three-entry menu,
// answer 1 sets 11010, answer 2 sets 11011 and answer 3 sets 11012, each with its own love and
// hurt table. Answers 0 and 4 end the trace at the menu.
TEST(Chap02Scenes, c2scene10_09) { vrtest::expectCases(c2scene10_09, kC2scene10_09, chap02test::kForm); }

// Slot 10 has a single path: one hero page, one page of the lottery keeper, then flag 11013 set to
// 1. Its row therefore needs no scripted answer and no preset register, and its trace holds no
// draw and no menu.
const vrtest::SceneCase kC2scene10_10[] = {
    {"the one path", "", "", R"(
        page hero 1
        page lotteryKeeper 1
        set 11013=1
    )"},
};

// Runs slot 10's single row through the same checker and chapter form as every other slot. If the
// scene ever gains a draw or a choice, this row alone will not cover the new branches.
TEST(Chap02Scenes, c2scene10_10) { vrtest::expectCases(c2scene10_10, kC2scene10_10, chap02test::kForm); }

// Slot 11's only row expects an empty trace. The scene records no call at all, so any call added
// to it makes this case fail.
const vrtest::SceneCase kC2scene10_11[] = {
    {"runs the empty scene: nothing", "", "", R"(
    )"},
};

// Checks that slot 11 stays silent under the chapter form, with no preset registers and no
// scripted answers.
TEST(Chap02Scenes, c2scene10_11) { vrtest::expectCases(c2scene10_11, kC2scene10_11, chap02test::kForm); }

// Slot 13 scripts two draws. The first chrRnd offers 23, 26, 25, 29 and 30: 23 speaks twice, 25
// three times, 26 four times, 29 once and 30 three times. An id off that list, such as 24 or
// noBranch, puts two hero pages in their place before the keeper's line. The second chrRnd offers
// 21, 25, 27 and 28 and yields one page of the drawn id followed by a hero page; an id off it
// yields no page at all. Every row then ends with addItem 103 1, 701=1010, 11009=1 and 11090=1.
const vrtest::SceneCase kC2scene10_13[] = {
    {"23 and 21 remark", "chrRnd 23 21", "", R"(
        playMidi 109 0
        mapJump 253 6
        anyOrder 18: lotteryKeeper 7, hero 8, soundEffect 1, comment 2
        chrRnd 23 26 25 29 30
        page 23 1
        page hero 1
        page 23 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page hero 2
        page lotteryKeeper 1
        page hero 1
        page hero 1
        chrRnd 21 25 27 28
        page 21 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page parameter 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        addItem 103 1
        set 701=1010
        set 11009=1
        set 11090=1
    )"},
    {"25 and 25 remark", "chrRnd 25 25", "", R"(
        playMidi 109 0
        mapJump 253 6
        anyOrder 18: lotteryKeeper 7, hero 8, soundEffect 1, comment 2
        chrRnd 23 26 25 29 30
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page hero 2
        page lotteryKeeper 1
        page hero 1
        page hero 1
        chrRnd 21 25 27 28
        page 25 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page parameter 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        addItem 103 1
        set 701=1010
        set 11009=1
        set 11090=1
    )"},
    {"26 and 27 remark", "chrRnd 26 27", "", R"(
        playMidi 109 0
        mapJump 253 6
        anyOrder 18: lotteryKeeper 7, hero 8, soundEffect 1, comment 2
        chrRnd 23 26 25 29 30
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page hero 2
        page lotteryKeeper 1
        page hero 1
        page hero 1
        chrRnd 21 25 27 28
        page 27 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page parameter 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        addItem 103 1
        set 701=1010
        set 11009=1
        set 11090=1
    )"},
    {"29 and 28 remark", "chrRnd 29 28", "", R"(
        playMidi 109 0
        mapJump 253 6
        anyOrder 18: lotteryKeeper 7, hero 8, soundEffect 1, comment 2
        chrRnd 23 26 25 29 30
        page 29 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page hero 2
        page lotteryKeeper 1
        page hero 1
        page hero 1
        chrRnd 21 25 27 28
        page 28 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page parameter 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        addItem 103 1
        set 701=1010
        set 11009=1
        set 11090=1
    )"},
    {"30 remarks, 24 is not on the second list", "chrRnd 30 24", "", R"(
        playMidi 109 0
        mapJump 253 6
        anyOrder 18: lotteryKeeper 7, hero 8, soundEffect 1, comment 2
        chrRnd 23 26 25 29 30
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page hero 2
        page lotteryKeeper 1
        page hero 1
        page hero 1
        chrRnd 21 25 27 28
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page parameter 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        addItem 103 1
        set 701=1010
        set 11009=1
        set 11090=1
    )"},
    {"24 and 26, not on the lists: the hero's pages, then none", "chrRnd 24 26", "", R"(
        playMidi 109 0
        mapJump 253 6
        anyOrder 18: lotteryKeeper 7, hero 8, soundEffect 1, comment 2
        chrRnd 23 26 25 29 30
        page hero 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page hero 2
        page lotteryKeeper 1
        page hero 1
        page hero 1
        chrRnd 21 25 27 28
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page parameter 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        addItem 103 1
        set 701=1010
        set 11009=1
        set 11090=1
    )"},
    {"ids without a branch", "chrRnd noBranch noBranch", "", R"(
        playMidi 109 0
        mapJump 253 6
        anyOrder 18: lotteryKeeper 7, hero 8, soundEffect 1, comment 2
        chrRnd 23 26 25 29 30
        page hero 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page hero 2
        page lotteryKeeper 1
        page hero 1
        page hero 1
        chrRnd 21 25 27 28
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        page parameter 1
        page hero 1
        page lotteryKeeper 1
        page hero 1
        page lotteryKeeper 1
        addItem 103 1
        set 701=1010
        set 11009=1
        set 11090=1
    )"},
};

// The anyOrder line that opens each slot 13 row covers 18 pages, and 18 is the sum 7 + 8 + 1 + 2
// of the per-speaker counts after the colon. Changing how many pages any of those four speakers
// has therefore means changing both the count and the total, in all seven rows.
TEST(Chap02Scenes, c2scene10_13) { vrtest::expectCases(c2scene10_13, kC2scene10_13, chap02test::kForm); }

// Slot 15's rows preset the party registers 10021 to 10031 and show how the menu is built. Only 21
// and 23 to 29 are listed, and only when their register holds exactly 1. They appear in that fixed
// order, with character 37 last in every row, so the choose count is the number present plus one:
// only 23 gives 2, 23 and 24 give 3, and all eight give 9. When isAlone answers 1, no menu appears
// and the 37 path runs at once.
const vrtest::SceneCase kC2scene10_15[] = {
    {"none of the eight with the hero: kept for character 37 without a list",
     "isAlone 1", "10030=1 10031=1 11090=1", R"(
        playMidi 102 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page hero 1
        set 701=1012
        set 11094=1
    )"},
    {"only 23 present, she is chosen: no closing line of hers", "messSelectStart 1", "10023=1 11090=1", R"(
        playMidi 102 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page hero 1
        choose 2 [6 6]
        page hero 1
        page 23 1
        page parameter 1
        subItem 103 1
        addLove 23 10
        subHurt 23 11
        addHurt 0 1
        set 701=1012
        set 11090=0
    )"},
    {"only 23 present, character 37 chosen: the pendant stays", "messSelectStart 2", "10023=1 11090=1", R"(
        playMidi 102 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page hero 1
        choose 2 [6 6]
        page hero 1
        set 701=1012
        set 11094=1
    )"},
    {"all eight present, entry 1 (21)",
     "messSelectStart 1", "10021=1 10023=1 10024=1 10025=1 10026=1 10027=1 10028=1 10029=1 11090=1", R"(
        playMidi 102 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page hero 1
        choose 9 [6 6 6 6 6 8 6 6]
        page hero 1
        page 21 1
        page 22 1
        page hero 1
        page 21 1
        page parameter 1
        subItem 103 1
        addLove 21 10
        subHurt 21 11
        addHurt 0 1
        set 11090=0
        page 23 1
        set 701=1012
    )"},
    {"all eight present, entry 2 (23)",
     "messSelectStart 2", "10021=1 10023=1 10024=1 10025=1 10026=1 10027=1 10028=1 10029=1 11090=1", R"(
        playMidi 102 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page hero 1
        choose 9 [6 6 6 6 6 8 6 6]
        page hero 1
        page 23 1
        page parameter 1
        subItem 103 1
        addLove 23 10
        subHurt 23 11
        addHurt 0 1
        set 701=1012
        set 11090=0
    )"},
    {"all eight present, entry 3 (24)",
     "messSelectStart 3", "10021=1 10023=1 10024=1 10025=1 10026=1 10027=1 10028=1 10029=1 11090=1", R"(
        playMidi 102 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page hero 1
        choose 9 [6 6 6 6 6 8 6 6]
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page parameter 1
        subItem 103 1
        addLove 24 10
        subHurt 24 11
        addHurt 0 1
        set 11090=0
        page 23 1
        set 701=1012
    )"},
    {"all eight present, entry 4 (25)",
     "messSelectStart 4", "10021=1 10023=1 10024=1 10025=1 10026=1 10027=1 10028=1 10029=1 11090=1", R"(
        playMidi 102 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page hero 1
        choose 9 [6 6 6 6 6 8 6 6]
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page parameter 1
        subItem 103 1
        addLove 25 10
        subHurt 25 11
        addHurt 0 1
        set 11090=0
        page 23 1
        set 701=1012
    )"},
    {"all eight present, entry 5 (26)",
     "messSelectStart 5", "10021=1 10023=1 10024=1 10025=1 10026=1 10027=1 10028=1 10029=1 11090=1", R"(
        playMidi 102 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page hero 1
        choose 9 [6 6 6 6 6 8 6 6]
        page hero 1
        page 26 1
        page 26 2
        page parameter 1
        subItem 103 1
        addLove 26 10
        subHurt 26 11
        addHurt 0 1
        set 11090=0
        page 23 1
        set 701=1012
    )"},
    {"all eight present, entry 6 (27)",
     "messSelectStart 6", "10021=1 10023=1 10024=1 10025=1 10026=1 10027=1 10028=1 10029=1 11090=1", R"(
        playMidi 102 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page hero 1
        choose 9 [6 6 6 6 6 8 6 6]
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page parameter 1
        subItem 103 1
        addLove 27 10
        subHurt 27 11
        addHurt 0 1
        set 11090=0
        page 23 1
        set 701=1012
    )"},
    {"all eight present, entry 7 (28)",
     "messSelectStart 7", "10021=1 10023=1 10024=1 10025=1 10026=1 10027=1 10028=1 10029=1 11090=1", R"(
        playMidi 102 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page hero 1
        choose 9 [6 6 6 6 6 8 6 6]
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page parameter 1
        subItem 103 1
        addLove 28 10
        subHurt 28 11
        addHurt 0 1
        set 11090=0
        page 23 1
        set 701=1012
    )"},
    {"all eight present, entry 8 (29)",
     "messSelectStart 8", "10021=1 10023=1 10024=1 10025=1 10026=1 10027=1 10028=1 10029=1 11090=1", R"(
        playMidi 102 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page hero 1
        choose 9 [6 6 6 6 6 8 6 6]
        page hero 1
        page 29 1
        page hero 1
        page hero 1
        page 29 1
        page parameter 1
        subItem 103 1
        addLove 29 10
        subHurt 29 11
        addHurt 0 1
        set 11090=0
        page 23 1
        set 701=1012
    )"},
    {"all eight present, entry 9 (37)",
     "messSelectStart 9", "10021=1 10023=1 10024=1 10025=1 10026=1 10027=1 10028=1 10029=1 11090=1", R"(
        playMidi 102 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page hero 1
        choose 9 [6 6 6 6 6 8 6 6]
        page hero 1
        set 701=1012
        set 11094=1
    )"},
    {"21, 25 and 27 with 22, 30 and 31: 25 chosen, 23 is away",
     "messSelectStart 2", "10021=1 10022=1 10025=1 10027=1 10030=1 10031=1 11090=1", R"(
        playMidi 102 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page hero 1
        choose 4 [6 6 8 6]
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page parameter 1
        subItem 103 1
        addLove 25 10
        subHurt 25 11
        addHurt 0 1
        set 701=1012
        set 11090=0
    )"},
    {"21, 25 and 27 with 22, 30 and 31: character 37 chosen",
     "messSelectStart 4", "10021=1 10022=1 10025=1 10027=1 10030=1 10031=1 11090=1", R"(
        playMidi 102 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page hero 1
        choose 4 [6 6 8 6]
        page hero 1
        set 701=1012
        set 11094=1
    )"},
    {"23's register holds 2: she is not listed and says nothing", "messSelectStart 1", "10023=2 10024=1 11090=1", R"(
        playMidi 102 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page hero 1
        choose 2 [6 6]
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page parameter 1
        subItem 103 1
        addLove 24 10
        subHurt 24 11
        addHurt 0 1
        set 701=1012
        set 11090=0
    )"},
    {"no entry chosen (0): nobody named, nothing but the progress", "messSelectStart 0", "10023=1 10024=1 11090=1", R"(
        playMidi 102 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page hero 1
        choose 3 [6 6 6]
        set 701=1012
    )"},
    {"an answer one past the list (n + 1): nothing but the progress",
     "messSelectStart 4", "10023=1 10024=1 11090=1", R"(
        playMidi 102 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page hero 1
        choose 3 [6 6 6]
        set 701=1012
    )"},
    {"an answer of -1: nothing but the progress", "messSelectStart -1", "10023=1 10024=1 11090=1", R"(
        playMidi 102 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page hero 1
        choose 3 [6 6 6]
        set 701=1012
    )"},
};

// Picking a present character gives item 103 away: subItem 103 1, addLove 10, subHurt 11 and
// addHurt 0 1. If 23 is present and someone else receives it, 11090=0 is followed by one page of
// 23's and then 701=1012. If 23 receives it, or is absent or holds 2, 701=1012 comes before
// 11090=0. Picking 37 sets 11094=1 and leaves both the item and 11090 untouched. The answers 0, n
// + 1 and -1 set only 701.
TEST(Chap02Scenes, c2scene10_15) { vrtest::expectCases(c2scene10_15, kC2scene10_15, chap02test::kForm); }

// Slot 17 branches on 11094 holding exactly 1; a value of 2 takes the other path. On the 1 path,
// startScenario 1100 runs. Then each id from 21 to 31 whose register holds exactly 1 gets
// removeParty id - 20 and register 10020 + id set to 1. For example, 22 gives removeParty 2 and
// 10042, and 31 gives removeParty 11 and 10051. On the other path nobody is removed. After mapJump
// 38 270 and an isAlone over 21 to 28, that path sets 15400, starts scenario 6800 and sets 701 to
// 5400.
const vrtest::SceneCase kC2scene10_17[] = {
    {"kept for 37: every companion present leaves, then the manor",
     "", "10021=1 10022=1 10023=1 10024=1 10025=1 10026=1 10027=1 10028=1 10029=1 10030=1 10031=1 11094=1", R"(
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 11001=1
        clearDestination
        endScenario 1000
        set 701=1100
        startScenario 1100
        page hero 1
        removeParty 1
        set 10041=1
        removeParty 2
        set 10042=1
        removeParty 3
        set 10043=1
        removeParty 4
        set 10044=1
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
        set 10051=1
        mapJump 38 233
    )"},
    {"kept for 37: 22, 30 and 31 leave too", "", "10022=1 10030=1 10031=1 11094=1", R"(
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 11001=1
        clearDestination
        endScenario 1000
        set 701=1100
        startScenario 1100
        page hero 1
        removeParty 2
        set 10042=1
        removeParty 10
        set 10050=1
        removeParty 11
        set 10051=1
        mapJump 38 233
    )"},
    {"kept for 37 with nobody present: nobody leaves", "", "11094=1", R"(
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 11001=1
        clearDestination
        endScenario 1000
        set 701=1100
        startScenario 1100
        page hero 1
        mapJump 38 233
    )"},
    {"kept for 37: a register holding 2 is not present", "", "10021=2 10023=1 11094=1", R"(
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 11001=1
        clearDestination
        endScenario 1000
        set 701=1100
        startScenario 1100
        page hero 1
        removeParty 3
        set 10043=1
        mapJump 38 233
    )"},
    {"given away: to bed, then affection scenario 68", "", "10021=1 10023=1", R"(
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 11001=1
        clearDestination
        endScenario 1000
        set 701=1100
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        mapJump 38 270
        stay 6
        playMidi 108 0
        isAlone 21 23 24 25 26 27 28 (== 1)
        chrRnd 21 23 24 25 26 27 28
        page hero 1
        set 15400=1
        startScenario 6800
        set 701=5400
        mapShow 78 0 1 2 0 0 0 2
    )"},
    {"flag 11094 holding 2 is not set: to bed", "", "11094=2", R"(
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 11001=1
        clearDestination
        endScenario 1000
        set 701=1100
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        mapJump 38 270
        stay 6
        playMidi 108 0
        isAlone 21 23 24 25 26 27 28 (== 1)
        chrRnd 21 23 24 25 26 27 28
        page hero 1
        set 15400=1
        startScenario 6800
        set 701=5400
        mapShow 78 0 1 2 0 0 0 2
    )"},
};

// Both slot 17 paths open the same way: seven pages between the hero and the tavern master,
// 11001=1, clearDestination, endScenario 1000 and 701=1100. They part only after that. The
// given-away row presets 21 and 23 as present yet removes nobody, which pins removeParty to the
// 11094 path alone.
TEST(Chap02Scenes, c2scene10_17) { vrtest::expectCases(c2scene10_17, kC2scene10_17, chap02test::kForm); }

// The three ways of dealing with the shill: eighteen full-width characters
// each, the second and the third filled up with five and eight full-width
// spaces.
TEST(Chap02Scenes, c2scene10_09ChoiceTexts)
{
    // A fresh rig with no preset registers and no scripted answer. This test needs the run only to
    // record the slot 9 menu once, not to follow any branch after it.
    vrtest::SceneRig rig;
    // Uses a default TraceForm rather than chap02test::kForm. Only run.calls is read here, to get
    // the raw bytes of the menu texts instead of a trace line.
    const auto run = rig.run(c2scene10_09, vrtest::TraceForm{});
    // Pulls the menu texts out of the recorded calls. The assertions below treat the result as one
    // inner list of entry strings per menu shown.
    const auto menus = vrtest::choiceEntries(run.calls);
    // ASSERT rather than EXPECT, because the indexing into menus[0] below would run out of range
    // if no menu had been recorded.
    ASSERT_EQ(menus.size(), 1u);
    // Three entries, matching the choose 3 [36 36 36] line in every slot 9 row. The loop below
    // reads exactly indices 0 to 2 and relies on this check.
    ASSERT_EQ(menus[0].size(), 3u);
    // Expected count of trailing padding units for each entry, by index. Entry 1 has none, entry 2
    // has 5 and entry 3 has 8. With 36 bytes, that is 18 two-byte units, so entry 3 holds 18 - 8 =
    // 10 units of text before its padding.
    const std::size_t spaces[] = {0, 5, 8};
    // Entries are indexed from 0 here. Failure messages print i + 1 so that they match the 1-based
    // entry numbers that messSelectStart answers use in the tables above.
    for (std::size_t i = 0; i < 3; ++i) {
        // A reference into the menus vector, which lives for the whole test, so it stays valid
        // through this iteration.
        const std::string& text = menus[0][i];
        // 36 bytes is the width the slot 9 traces report for each entry. A change of length shows
        // up here even when the character check below still passes.
        EXPECT_EQ(text.size(), 36u) << "entry " << i + 1;
        // The backwards count below steps two bytes at a time. That only lines up with character
        // boundaries when the text holds no single-byte characters, which is what this check
        // requires.
        EXPECT_TRUE(vrtest::fullWidthOnly(text)) << "entry " << i + 1;
        // Counts padding units at the end of the text only. A padding unit inside the text stops
        // nothing here and is not counted.
        std::size_t trailing = 0;
        // Walks backwards two bytes at a time. The guard trailing * 2 < size stops the walk before
        // the offset size - 2 * (trailing + 1) could drop below zero: for a 36-byte entry made
        // only of padding, trailing reaches 18 and 36 < 36 fails. For entry 2, units 1 to 5 from
        // the end match, and the sixth, at offset 36 - 12 = 24, does not, leaving 5.
        while (trailing * 2 < text.size() && text.compare(text.size() - 2 * (trailing + 1), 2, "\x81\x40") == 0)
            ++trailing;
        // A wrong count shows the padding changed even when the total length still holds, for
        // example if the text grows by one unit and the padding shrinks by one.
        EXPECT_EQ(trailing, spaces[i]) << "entry " << i + 1;
    }
}

// The gift list as slot 15 builds it from the party: entry n in string
// register 21 + n, the present ones of characters 21 and 23 to 29 in that
// order, character 37 last, each its bare name (no frame, no padding), and
// the count in REG_CHOICE_COUNT. Characters 22, 30 and 31 are never asked.
struct GiftList {
    // Label passed to SCOPED_TRACE, so a failure names the party make-up that produced it.
    const char* name;
    // Pairs of register number and value written into the rig before the run. A register not
    // listed keeps the fresh rig's value. The rows show that 0 and 2 both leave a character out of
    // the list.
    std::vector<std::pair<int, int>> registers;
    // Expected ids in menu order, one per entry, ending in 37. Its size is also the expected value
    // of REG_CHOICE_COUNT.
    std::vector<int> entries;
};

// Each row mixes things differently: 22, 30 and 31 present but never listed, registers holding 2
// or 0 skipped, a lone character of the eight, and all eight. Lists of 2 and of 9 are both
// covered. For example, {21=2, 24=1, 26=0, 27=1, 28=1} yields 24, 27, 28, 37 and a count of 4.
const GiftList kGiftLists[] = {
    {"only 23", {{10023, 1}}, {23, 37}},
    {"all eight",
     {{10021, 1}, {10023, 1}, {10024, 1}, {10025, 1}, {10026, 1}, {10027, 1}, {10028, 1}, {10029, 1}},
     {21, 23, 24, 25, 26, 27, 28, 29, 37}},
    {"21, 25 and 29, with 22, 30 and 31 present",
     {{10021, 1}, {10022, 1}, {10025, 1}, {10029, 1}, {10030, 1}, {10031, 1}},
     {21, 25, 29, 37}},
    {"registers holding 2 or 0 are not present", {{10021, 2}, {10024, 1}, {10026, 0}, {10027, 1}, {10028, 1}},
     {24, 27, 28, 37}},
    {"27 alone of the eight, beside 30", {{10027, 1}, {10030, 1}}, {27, 37}},
};

// Reads the registers slot 15 fills rather than its trace, so each listed name is compared whole
// against vrkit::castName, and the count against REG_CHOICE_COUNT.
TEST(Chap02Scenes, c2scene10_15GiftList)
{
    // One independent run per row of kGiftLists. A failure in one row does not stop the rows after
    // it, since only EXPECTs are used.
    for (const GiftList& k : kGiftLists) {
        // Labels every failure in this iteration with the row's name.
        SCOPED_TRACE(k.name);
        // A new rig for each row. Registers stay set on a rig between runs, as the stale-name test
        // below relies on, so reusing one rig would carry an earlier row's party into this one.
        vrtest::SceneRig rig;
        // Writes each preset value into its register before the scene runs, so slot 15 sees the
        // party when it builds the list.
        for (const auto& [n, value] : k.registers)
            rig.reg(n) = value;
        // The returned run is not kept, and no answer is scripted. Only the list and its count are
        // under test, not what the choice does.
        rig.run(c2scene10_15, vrtest::TraceForm{});
        // The count includes 37, so it is one more than the number of listed characters. For the
        // row with 21, 25 and 29 among the eight, it is 3 + 1 = 4, even though 22, 30 and 31 are
        // also present.
        EXPECT_EQ(rig.reg(REG_CHOICE_COUNT), static_cast<int>(k.entries.size()));
        // String registers are numbered from SREG_CHOICE_BASE + 1, while entries is 0-based, hence
        // entries[n - 1]. Registers past the count are not checked, since a longer list shown
        // earlier may leave names there.
        for (std::size_t n = 1; n <= k.entries.size(); ++n)
            EXPECT_EQ(rig.text(SREG_CHOICE_BASE + static_cast<int>(n)), vrkit::castName(k.entries[n - 1]))
                << "entry " << n;
    }
}

// Character 23's closing line names whoever got the pendant, between its
// two fixed texts.
TEST(Chap02Scenes, c2scene10_15HerLineNamesTheReceiver)
{
    // Every candidate except 23. The slot 15 rows show that when 23 receives the pendant herself,
    // no closing line of hers follows, so there would be no line to search.
    const int receivers[] = {21, 24, 25, 26, 27, 28, 29};
    // One fresh run per receiver, each choosing a different entry from the same nine-entry list.
    for (int receiver : receivers) {
        // Tags failures with the receiver id, since the same assertions run seven times.
        SCOPED_TRACE(receiver);
        // A new rig each time, so the party registers and the scripted answer of one receiver
        // cannot carry over into the next.
        vrtest::SceneRig rig;
        // All eight present, so the menu has nine entries in the fixed order 21, 23, 24 and so on
        // to 29, then 37. Here 23 is present and also speaks after a gift to anyone else.
        for (int id : {21, 23, 24, 25, 26, 27, 28, 29})
            rig.reg(inPartyRegister(id)) = 1;
        // The entry of the receiver in the list of all eight.
        const int entry = receiver == 21 ? 1 : receiver - 21;
        // In this list the entry is receiver - 21 for everyone but 21 itself, because 22 is never
        // listed: 24 gives 3 and 29 gives 8. 21 needs its own case, since 21 - 21 would give 0,
        // which the slot 15 rows show as choosing nobody.
        vrtest::ResidentAnswer chosen;
        // The result is the 1-based entry the resident reports as the player's choice.
        chosen.result = entry;
        // The answer is scripted on RecordingResident by the name of the call it answers, not on
        // the rig, and before the run that makes that call.
        vrtest::RecordingResident::script("takeMessSelectStart", chosen);
        // A default-form run, whose raw calls and string arguments are searched below for 23's
        // line.
        const auto run = rig.run(c2scene10_15, vrtest::TraceForm{});
        // Stays empty if no call for 23 is found. The find below then fails with "her line names
        // nobody" instead of a less clear error.
        std::string line;
        // Finds each takeCharaTalkName call naming character 23 in string argument 3, and takes
        // string argument 4 of the call right after it as her line. A later match overwrites an
        // earlier one, so her last such line is the one checked. The i + 1 bound keeps that
        // lookahead inside the calls.
        for (std::size_t i = 0; i < run.calls.size(); ++i)
            if (run.calls[i].name == "takeCharaTalkName" && run.calls[i].strArgs.at(3) == vrkit::cast(23) &&
                i + 1 < run.calls.size())
                line = run.calls[i + 1].strArgs.at(4);
        // The receiver's bare name, the same text the gift-list test expects in the string
        // registers.
        const std::string name = vrkit::castName(receiver);
        // Byte offset of the first occurrence of the name in her line, or npos if it is absent.
        const std::size_t at = line.find(name);
        // ASSERT ends this iteration on failure, so the offset checks below never run with npos.
        ASSERT_NE(at, std::string::npos) << "her line names nobody";
        // A name at offset 0 would mean no fixed text stands before it.
        EXPECT_GT(at, 0u);
        // Strictly less than the line length requires at least one byte after the name. If at +
        // size equalled the length, the name would end the line with no fixed text after it.
        EXPECT_LT(at + name.size(), line.size());
    }
}

// An answer past the list reads no string register: those past the count
// still hold the names of a longer list shown before. Slot 15 played with
// all eight present, then with only 23 present and the answer 3, where
// character 24's name still stands: no gift, no page of 24's, no line of
// 23's.
TEST(Chap02Scenes, c2scene10_15AnswerOnAStaleNameNamesNobody)
{
    // One rig across both runs, on purpose: the second run has to start with the string registers
    // the first run left behind.
    vrtest::SceneRig rig;
    // With all eight present, the first run lists 21, 23, 24 and so on to 29, then 37, so string
    // entry 3 holds 24's name.
    for (int id : {21, 23, 24, 25, 26, 27, 28, 29})
        rig.reg(inPartyRegister(id)) = 1;
    // No answer is scripted for this run. Its only job is to fill the string registers with the
    // nine-entry list.
    rig.run(c2scene10_15, vrtest::TraceForm{});
    // Clears all of the eight except 23 to 0, which slot 15 treats as absent. The next list is
    // therefore 23 and 37, with a count of 2.
    for (int id : {21, 24, 25, 26, 27, 28, 29})
        rig.reg(inPartyRegister(id)) = 0;
    // The answer for the second run, aimed just past its shorter list.
    vrtest::ResidentAnswer past;
    // 3 is n + 1 for a count of 2, and it falls on the string register that still holds 24's name
    // from the first run.
    past.result = 3;
    // Scripted after the first run, so only the second run's menu receives this answer.
    vrtest::RecordingResident::script("takeMessSelectStart", past);
    // The second run on the same rig. Its trace must show that the stale entry 3 is ignored.
    const auto run = rig.run(c2scene10_15, vrtest::TraceForm{});
    // Confirms the stale name really is still there after the second run. The trace check below
    // therefore shows the scene ignored it, rather than finding the register empty.
    ASSERT_EQ(rig.text(SREG_CHOICE_BASE + 3), vrkit::castName(24));
    // The expected trace stops at the two-entry menu: no subItem, no love or hurt changes, no page
    // of 24's and no line of 23's follow the choice.
    EXPECT_TRUE(vrtest::traceMatches(run.trace, R"(
        playMidi 102 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page hero 1
        choose 2 [6 6]
    )"));
}

} // namespace
