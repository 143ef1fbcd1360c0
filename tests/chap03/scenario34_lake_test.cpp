// Scenario 34 at the lake: the arrival, the talks with character 37 and the
// rescue, the shore, the farewell and the report in either order.
#include <gtest/gtest.h>

#include "chap03_cases.h"

namespace {

// Arrival rows. The scene plays only when 13400 is exactly 1 and 13411 is unset. With 13400
// absent, 13400 at 2, or 13411 already 1, the trace is just playMidi 3 0. Otherwise it writes
// 13411=1, 262=1, mapJump 31 11 and 701=3406. An isAlone answer of 1 skips the chrRnd pick that
// would follow it, and each 0 adds one. With 10037=1, character 37 takes the opening line and the
// first gap, so only the third gap picks. Traced: chrRnd 21 31 noBranch gives pages 21 and 22,
// then three 31/hero pairs, then nothing.
const vrtest::SceneCase kC3scene34_11[] = {
    {"alone, character 37 away", "isAlone 1 1; chrRnd noBranch", "13400=1", R"(
        playMidi 3 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        set 13411=1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        set 262=1
        mapJump 31 11
        set 701=3406
    )"},
    {"character 37 speaks the first two lines; the third picks a companion", "isAlone 0 0; chrRnd 26", "13400=1 10037=1", R"(
        playMidi 3 0
        page 37 1
        set 13411=1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 37 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        set 262=1
        mapJump 31 11
        set 701=3406
    )"},
    {"rows 21 and 31", "isAlone 0 0; chrRnd 21 31 noBranch", "13400=1", R"(
        playMidi 3 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page 22 1
        set 13411=1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        set 262=1
        mapJump 31 11
        set 701=3406
    )"},
    {"rows 31, 23, 24", "isAlone 0 0; chrRnd 31 23 24", "13400=1", R"(
        playMidi 3 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        set 13411=1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        set 262=1
        mapJump 31 11
        set 701=3406
    )"},
    {"not started: only the music", "", "", R"(
        playMidi 3 0
    )"},
    {"arrived already: only the music", "", "13400=1 13411=1", R"(
        playMidi 3 0
    )"},
    {"alone, character 37 away; flag 13400 at 2 instead (not 1)", "isAlone 1 1; chrRnd noBranch", "13400=2", R"(
        playMidi 3 0
    )"},
};

// Three stages are chosen by flags. No flags give the first talk, 13432 alone gives the second,
// 13432 with 13433 gives the rescue, and 13412=1 on top leaves only the music. In the first talk,
// remark 1 adds 2 to 42 and remark 2 subtracts 1. In the second talk, remark 1 subtracts 1 and
// remark 3 adds 2. Answers 0 or 9 skip the talk's pages yet still set that stage's flag. The
// rescue sets 134(NN+20)=1 for a 100NN flag at exactly 1: 10031=1 gives 13451, 10021=2 gives
// nothing, and 13445=7 is never rewritten.
const vrtest::SceneCase kC3scene34_24[] = {
    {"first talk, remark 1", "messSelectStart 1", "", R"(
        playMidi 3 0
        choose 3 [38 38 38]
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        addLove 42 2
        set 13432=1
    )"},
    {"first talk, remark 2", "messSelectStart 2", "", R"(
        playMidi 3 0
        choose 3 [38 38 38]
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        subLove 42 1
        set 13432=1
    )"},
    {"first talk, remark 3", "messSelectStart 3", "", R"(
        playMidi 3 0
        choose 3 [38 38 38]
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        set 13432=1
    )"},
    {"first talk, no remark: the stage still passes", "messSelectStart 0", "", R"(
        playMidi 3 0
        choose 3 [38 38 38]
        set 13432=1
    )"},
    {"second talk, remark 1", "messSelectStart 1", "13432=1", R"(
        playMidi 3 0
        page hero 1
        page 37 1
        choose 3 [34 34 34]
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        subLove 42 1
        set 13433=1
    )"},
    {"second talk, remark 2", "messSelectStart 2", "13432=1", R"(
        playMidi 3 0
        page hero 1
        page 37 1
        choose 3 [34 34 34]
        page hero 1
        page hero 1
        page 37 1
        page hero 1
        set 13433=1
    )"},
    {"second talk, remark 3", "messSelectStart 3", "13432=1", R"(
        playMidi 3 0
        page hero 1
        page 37 1
        choose 3 [34 34 34]
        page hero 1
        page 37 1
        page hero 1
        addLove 42 2
        set 13433=1
    )"},
    {"second talk, no remark", "messSelectStart 9", "13432=1", R"(
        playMidi 3 0
        page hero 1
        page 37 1
        choose 3 [34 34 34]
        set 13433=1
    )"},
    {"the rescue alone; the scenario state cleared; the creature's register marks 13442, absent members keep theirs", "isAlone 1 1 1 1 1 1", "13432=1 13433=1 10022=1 13445=7 262=1", R"(
        playMidi 3 0
        stopMidi -1
        set 262=0
        page hero 1
        playMidi 12 0
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        playMidi 9 0
        mapJump 31 1
        page 37 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page 37 1
        page hero 1
        isAlone 21 24 25 26 27 28 29 30 (== 1)
        page hero 1
        drawEV 360 1 1
        page 37 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page 37 1
        page hero 1
        page hero 1
        page hero 1
        clearCG 1
        mapJump 31 2
        page hero 1
        page hero 1
        playMidi 3 0
        mapJump 31 3
        drawEV 370 1 1
        page hero 1
        page 37 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        page hero 1
        s031so001 12
        s031so001 7
        page 37 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        clearCG 1
        playMidi 6 0
        page s34Stranger 1
        mapJump 31 8
        page hero 1
        page 38 1
        page 38 1
        set 13412=1
        set 13413=1
        set 13442=1
        mapShow 103 0 1 2 0 0 0 2
        set 701=3408
    )"},
    {"the rescue with 23 and 31: 23's pages; rows 21, 21, 21, 21; 24 on the light, without 21 and 25", "isAlone 0 0 0 0 0 0; chrRnd 21 21 21 21 21", "13432=1 13433=1 10023=1 10031=1 10024=1 10027=1", R"(
        playMidi 3 0
        stopMidi -1
        page hero 1
        playMidi 12 0
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        playMidi 9 0
        mapJump 31 1
        page 37 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        page 21 1
        page 37 1
        page hero 1
        isAlone 21 24 25 26 27 28 29 30 (== 1)
        chrRnd 21 24 25 26 27 28 29 30
        page 21 1
        page 23 1
        page 23 1
        drawEV 360 1 1
        page 37 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 21 1
        page 27 1
        page 23 1
        page hero 1
        clearCG 1
        mapJump 31 2
        page hero 1
        page hero 1
        playMidi 3 0
        mapJump 31 3
        drawEV 370 1 1
        page hero 1
        page 37 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page hero 1
        s031so001 12
        s031so001 7
        page 37 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        clearCG 1
        playMidi 6 0
        page s34Stranger 1
        mapJump 31 8
        page hero 1
        page 38 1
        page 38 1
        set 13412=1
        set 13413=1
        set 13443=1
        set 13444=1
        set 13447=1
        set 13451=1
        mapShow 103 0 1 2 0 0 0 2
        set 701=3408
    )"},
    {"the rescue with 31 alone of the two; 24 with 25", "isAlone 0 0 0 0 0 0; chrRnd 24 24 24 24", "13432=1 13433=1 10031=1 10024=1 10025=1", R"(
        playMidi 3 0
        stopMidi -1
        page hero 1
        playMidi 12 0
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        playMidi 9 0
        mapJump 31 1
        page 37 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page 37 1
        page hero 1
        isAlone 21 24 25 26 27 28 29 30 (== 1)
        chrRnd 21 24 25 26 27 28 29 30
        page 24 1
        page hero 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        drawEV 360 1 1
        page 37 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 24 1
        page hero 1
        page hero 1
        clearCG 1
        mapJump 31 2
        page hero 1
        page hero 1
        playMidi 3 0
        mapJump 31 3
        drawEV 370 1 1
        page hero 1
        page 37 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        s031so001 12
        s031so001 7
        page 37 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        clearCG 1
        playMidi 6 0
        page s34Stranger 1
        mapJump 31 8
        page hero 1
        page 38 1
        page 38 1
        set 13412=1
        set 13413=1
        set 13444=1
        set 13445=1
        set 13451=1
        mapShow 103 0 1 2 0 0 0 2
        set 701=3408
    )"},
    {"24 with 21", "isAlone 0 0 0 0 0 0; chrRnd 25 25 25 25", "13432=1 13433=1 10024=1 10021=1", R"(
        playMidi 3 0
        stopMidi -1
        page hero 1
        playMidi 12 0
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        playMidi 9 0
        mapJump 31 1
        page 37 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        page 37 1
        page hero 1
        isAlone 21 24 25 26 27 28 29 30 (== 1)
        chrRnd 21 24 25 26 27 28 29 30
        page 25 1
        page hero 1
        drawEV 360 1 1
        page 37 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 25 1
        page hero 1
        page hero 1
        page hero 1
        clearCG 1
        mapJump 31 2
        page hero 1
        page hero 1
        playMidi 3 0
        mapJump 31 3
        drawEV 370 1 1
        page hero 1
        page 37 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        s031so001 12
        s031so001 7
        page 37 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        clearCG 1
        playMidi 6 0
        page s34Stranger 1
        mapJump 31 8
        page hero 1
        page 38 1
        page 38 1
        set 13412=1
        set 13413=1
        set 13441=1
        set 13444=1
        mapShow 103 0 1 2 0 0 0 2
        set 701=3408
    )"},
    {"24 with 21 at 2: neither exchange", "isAlone 0 0 0 0 0 0; chrRnd 26 26 26 26", "13432=1 13433=1 10024=1 10021=2", R"(
        playMidi 3 0
        stopMidi -1
        page hero 1
        playMidi 12 0
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        playMidi 9 0
        mapJump 31 1
        page 37 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page 37 1
        page hero 1
        isAlone 21 24 25 26 27 28 29 30 (== 1)
        chrRnd 21 24 25 26 27 28 29 30
        page 26 1
        page hero 1
        page 26 1
        drawEV 360 1 1
        page 37 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        page hero 1
        page hero 1
        page hero 1
        clearCG 1
        mapJump 31 2
        page hero 1
        page hero 1
        playMidi 3 0
        mapJump 31 3
        drawEV 370 1 1
        page hero 1
        page 37 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page 24 1
        page hero 1
        page hero 1
        s031so001 12
        s031so001 7
        page 37 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        clearCG 1
        playMidi 6 0
        page s34Stranger 1
        mapJump 31 8
        page hero 1
        page 38 1
        page 38 1
        set 13412=1
        set 13413=1
        set 13444=1
        mapShow 103 0 1 2 0 0 0 2
        set 701=3408
    )"},
    {"rows 23, 26, 29, then 21 at the pick without 27", "isAlone 0 0 0 0 0 0; chrRnd 23 26 29 21 29", "13432=1 13433=1", R"(
        playMidi 3 0
        stopMidi -1
        page hero 1
        playMidi 12 0
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        playMidi 9 0
        mapJump 31 1
        page 37 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page 37 1
        page hero 1
        isAlone 21 24 25 26 27 28 29 30 (== 1)
        chrRnd 21 24 25 26 27 28 29 30
        page 29 1
        page hero 1
        drawEV 360 1 1
        page 37 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 21 1
        page hero 1
        page hero 1
        clearCG 1
        mapJump 31 2
        page hero 1
        page hero 1
        playMidi 3 0
        mapJump 31 3
        drawEV 370 1 1
        page hero 1
        page 37 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        s031so001 12
        s031so001 7
        page 37 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        clearCG 1
        playMidi 6 0
        page s34Stranger 1
        mapJump 31 8
        page hero 1
        page 38 1
        page 38 1
        set 13412=1
        set 13413=1
        mapShow 103 0 1 2 0 0 0 2
        set 701=3408
    )"},
    {"rows 25, 30, 31, 23, 23", "isAlone 0 0 0 0 0 0; chrRnd 25 30 31 23 23", "13432=1 13433=1", R"(
        playMidi 3 0
        stopMidi -1
        page hero 1
        playMidi 12 0
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        playMidi 9 0
        mapJump 31 1
        page 37 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        page 37 1
        page hero 1
        isAlone 21 24 25 26 27 28 29 30 (== 1)
        chrRnd 21 24 25 26 27 28 29 30
        drawEV 360 1 1
        page 37 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 23 1
        page hero 1
        page hero 1
        page hero 1
        clearCG 1
        mapJump 31 2
        page hero 1
        page hero 1
        playMidi 3 0
        mapJump 31 3
        drawEV 370 1 1
        page hero 1
        page 37 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 25 26 27 28 29 30 31
        page 23 1
        page 23 1
        page hero 1
        page hero 1
        s031so001 12
        s031so001 7
        page 37 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        clearCG 1
        playMidi 6 0
        page s34Stranger 1
        mapJump 31 8
        page hero 1
        page 38 1
        page 38 1
        set 13412=1
        set 13413=1
        mapShow 103 0 1 2 0 0 0 2
        set 701=3408
    )"},
    {"rows 28, 27, 28, 25, 26", "isAlone 0 0 0 0 0 0; chrRnd 28 27 28 25 26", "13432=1 13433=1", R"(
        playMidi 3 0
        stopMidi -1
        page hero 1
        playMidi 12 0
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        playMidi 9 0
        mapJump 31 1
        page 37 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        page 37 1
        page hero 1
        isAlone 21 24 25 26 27 28 29 30 (== 1)
        chrRnd 21 24 25 26 27 28 29 30
        page 28 1
        page hero 1
        drawEV 360 1 1
        page 37 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 25 1
        page hero 1
        page hero 1
        page hero 1
        clearCG 1
        mapJump 31 2
        page hero 1
        page hero 1
        playMidi 3 0
        mapJump 31 3
        drawEV 370 1 1
        page hero 1
        page 37 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        s031so001 12
        s031so001 7
        page 37 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        clearCG 1
        playMidi 6 0
        page s34Stranger 1
        mapJump 31 8
        page hero 1
        page 38 1
        page 38 1
        set 13412=1
        set 13413=1
        mapShow 103 0 1 2 0 0 0 2
        set 701=3408
    )"},
    {"rows 29, 28, 23, 26, 30", "isAlone 0 0 0 0 0 0; chrRnd 29 28 23 26 30", "13432=1 13433=1", R"(
        playMidi 3 0
        stopMidi -1
        page hero 1
        playMidi 12 0
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        playMidi 9 0
        mapJump 31 1
        page 37 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        page 37 1
        page hero 1
        isAlone 21 24 25 26 27 28 29 30 (== 1)
        chrRnd 21 24 25 26 27 28 29 30
        drawEV 360 1 1
        page 37 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        page hero 1
        page hero 1
        page hero 1
        clearCG 1
        mapJump 31 2
        page hero 1
        page hero 1
        playMidi 3 0
        mapJump 31 3
        drawEV 370 1 1
        page hero 1
        page 37 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        s031so001 12
        s031so001 7
        page 37 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        clearCG 1
        playMidi 6 0
        page s34Stranger 1
        mapJump 31 8
        page hero 1
        page 38 1
        page 38 1
        set 13412=1
        set 13413=1
        mapShow 103 0 1 2 0 0 0 2
        set 701=3408
    )"},
    {"rows 30, 29, 30, 27, 31", "isAlone 0 0 0 0 0 0; chrRnd 30 29 30 27 31", "13432=1 13433=1", R"(
        playMidi 3 0
        stopMidi -1
        page hero 1
        playMidi 12 0
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        playMidi 9 0
        mapJump 31 1
        page 37 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        page 37 1
        page hero 1
        isAlone 21 24 25 26 27 28 29 30 (== 1)
        chrRnd 21 24 25 26 27 28 29 30
        page 30 1
        page hero 1
        page 30 1
        drawEV 360 1 1
        page 37 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page hero 1
        page hero 1
        clearCG 1
        mapJump 31 2
        page hero 1
        page hero 1
        playMidi 3 0
        mapJump 31 3
        drawEV 370 1 1
        page hero 1
        page 37 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        s031so001 12
        s031so001 7
        page 37 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        clearCG 1
        playMidi 6 0
        page s34Stranger 1
        mapJump 31 8
        page hero 1
        page 38 1
        page 38 1
        set 13412=1
        set 13413=1
        mapShow 103 0 1 2 0 0 0 2
        set 701=3408
    )"},
    {"rows 31, 30, 26, 28, 24 and the picks without a case", "isAlone 0 0 0 0 0 0; chrRnd 31 noBranch noBranch noBranch noBranch", "13432=1 13433=1", R"(
        playMidi 3 0
        stopMidi -1
        page hero 1
        playMidi 12 0
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        playMidi 9 0
        mapJump 31 1
        page 37 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 37 1
        page hero 1
        isAlone 21 24 25 26 27 28 29 30 (== 1)
        chrRnd 21 24 25 26 27 28 29 30
        drawEV 360 1 1
        page 37 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page hero 1
        page hero 1
        clearCG 1
        mapJump 31 2
        page hero 1
        page hero 1
        playMidi 3 0
        mapJump 31 3
        drawEV 370 1 1
        page hero 1
        page 37 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 25 26 27 28 29 30 31
        s031so001 12
        s031so001 7
        page 37 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        clearCG 1
        playMidi 6 0
        page s34Stranger 1
        mapJump 31 8
        page hero 1
        page 38 1
        page 38 1
        set 13412=1
        set 13413=1
        mapShow 103 0 1 2 0 0 0 2
        set 701=3408
    )"},
    {"rows 24 at the second pick, 31 at the pick without 27", "isAlone 0 0 0 0 0 0; chrRnd noBranch 24 noBranch 31 noBranch", "13432=1 13433=1", R"(
        playMidi 3 0
        stopMidi -1
        page hero 1
        playMidi 12 0
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        playMidi 9 0
        mapJump 31 1
        page 37 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page 37 1
        page hero 1
        isAlone 21 24 25 26 27 28 29 30 (== 1)
        chrRnd 21 24 25 26 27 28 29 30
        drawEV 360 1 1
        page 37 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 31 1
        page 31 1
        page hero 1
        page hero 1
        page hero 1
        clearCG 1
        mapJump 31 2
        page hero 1
        page hero 1
        playMidi 3 0
        mapJump 31 3
        drawEV 370 1 1
        page hero 1
        page 37 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 25 26 27 28 29 30 31
        s031so001 12
        s031so001 7
        page 37 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        clearCG 1
        playMidi 6 0
        page s34Stranger 1
        mapJump 31 8
        page hero 1
        page 38 1
        page 38 1
        set 13412=1
        set 13413=1
        mapShow 103 0 1 2 0 0 0 2
        set 701=3408
    )"},
    {"played through: only the music", "", "13432=1 13433=1 13412=1", R"(
        playMidi 3 0
    )"},
};

// Departure talk. It plays once: 13501=1 leaves only playMidi 6 0, and every other row ends by
// setting 701=3412, destination 11000, 13500 and 13501, then mapJump 31 21. The second isAlone
// chooses the hero's tagged line, (alone) or (group). With 10037=1, character 37 adds lines and a
// closing block with one more isAlone. If that isAlone is 0, a last chrRnd picks the closing
// speaker: 24 gives the comment page, 23 one page, 28 a page and a hero line, 27 three pages, 26
// two pairs, and noBranch only page 38.
const vrtest::SceneCase kC3scene34_26[] = {
    {"alone, character 37 away", "isAlone 1 1; chrRnd noBranch noBranch noBranch", "", R"(
        playMidi 6 0
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page 38 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 38 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (alone) "一人でも行くさ。"
        page 38 1
        page 38 1
        set 701=3412
        setDestination 11000
        set 13500=1
        set 13501=1
        mapJump 31 21
    )"},
    {"character 37 with the hero, alone otherwise", "isAlone 1 1 1; chrRnd noBranch noBranch noBranch", "10037=1", R"(
        playMidi 6 0
        page hero 1
        page 37 1
        page 38 1
        page 38 1
        page 37 1
        page hero 1
        page 38 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page 38 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 38 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (alone) "一人でも行くさ。"
        page 38 1
        page 38 1
        page 37 1
        page 38 1
        page hero 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 37 1
        page hero 1
        page 38 1
        set 701=3412
        setDestination 11000
        set 13500=1
        set 13501=1
        mapJump 31 21
    )"},
    {"character 37 and companions: rows 23 and the comment row 24", "isAlone 0 0 0; chrRnd 21 21 21 23 24", "10037=1", R"(
        playMidi 6 0
        page hero 1
        page 37 1
        page 38 1
        page 38 1
        page 37 1
        page hero 1
        page 38 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page 38 1
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page 38 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page 38 1
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 38 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんなで行くさ。"
        page 38 1
        page 38 1
        page 37 1
        page 38 1
        page hero 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page comment 1
        page hero 1
        page 38 1
        set 701=3412
        setDestination 11000
        set 13500=1
        set 13501=1
        mapJump 31 21
    )"},
    {"rows 24, 26", "isAlone 0 0 0; chrRnd 21 21 21 24 26", "10037=1", R"(
        playMidi 6 0
        page hero 1
        page 37 1
        page 38 1
        page 38 1
        page 37 1
        page hero 1
        page 38 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page 38 1
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page 38 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page 38 1
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page 38 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんなで行くさ。"
        page 38 1
        page 38 1
        page 37 1
        page 38 1
        page hero 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 38 1
        set 701=3412
        setDestination 11000
        set 13500=1
        set 13501=1
        mapJump 31 21
    )"},
    {"row 27 at the last line", "isAlone 0 0 0; chrRnd 25 25 25 25 27", "10037=1", R"(
        playMidi 6 0
        page hero 1
        page 37 1
        page 38 1
        page 38 1
        page 37 1
        page hero 1
        page 38 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page 38 1
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page 38 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page 38 1
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page 38 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんなで行くさ。"
        page 38 1
        page 38 1
        page 37 1
        page 38 1
        page hero 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        page 27 1
        page 38 1
        set 701=3412
        setDestination 11000
        set 13500=1
        set 13501=1
        mapJump 31 21
    )"},
    {"row 28 at the last line", "isAlone 0 0 0; chrRnd 25 25 25 25 28", "10037=1", R"(
        playMidi 6 0
        page hero 1
        page 37 1
        page 38 1
        page 38 1
        page 37 1
        page hero 1
        page 38 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page 38 1
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page 38 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page 38 1
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page 38 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんなで行くさ。"
        page 38 1
        page 38 1
        page 37 1
        page 38 1
        page hero 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        page 38 1
        set 701=3412
        setDestination 11000
        set 13500=1
        set 13501=1
        mapJump 31 21
    )"},
    {"row 23 at the last line", "isAlone 0 0 0; chrRnd 25 25 25 25 23", "10037=1", R"(
        playMidi 6 0
        page hero 1
        page 37 1
        page 38 1
        page 38 1
        page 37 1
        page hero 1
        page 38 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page 38 1
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page 38 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page 38 1
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page 38 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんなで行くさ。"
        page 38 1
        page 38 1
        page 37 1
        page 38 1
        page hero 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page 38 1
        set 701=3412
        setDestination 11000
        set 13500=1
        set 13501=1
        mapJump 31 21
    )"},
    {"rows 31 and without a case", "isAlone 0 0 0; chrRnd 31 31 31 31 noBranch", "10037=1", R"(
        playMidi 6 0
        page hero 1
        page 37 1
        page 38 1
        page 38 1
        page 37 1
        page hero 1
        page 38 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page 38 1
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page 38 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page 38 1
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page 38 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんなで行くさ。"
        page 38 1
        page 38 1
        page 37 1
        page 38 1
        page hero 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 38 1
        set 701=3412
        setDestination 11000
        set 13500=1
        set 13501=1
        mapJump 31 21
    )"},
    {"talked already: only the music", "", "13501=1", R"(
        playMidi 6 0
    )"},
};

// Farewell. Every row removes party member 17, adds 3 to 37 and sets 13408=1. The scenario ends
// (13401=1, clearDestination, endScenario 3400, 701=3499) only when 13407=1 and 13414 is exactly 1
// at the start, so 13414=2 leaves it open. Rows starting with 13407=1 call no chrRnd. With isAlone
// 1 the kiss plays: drawBU 17 3, a sound page, and an extra addLove 37 2 before the 3. A chrRnd
// answer of 21 brings a page for 22 after 21's page.
const vrtest::SceneCase kC3scene34_29[] = {
    {"farewell first, alone: the kiss, both gains, the scenario stays open", "isAlone 1; chrRnd noBranch", "", R"(
        mapJump 41 55
        playMidi 2 0
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page 37 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        drawBU 17 3 1 1
        page 37 1
        page hero 1
        clearCG 1
        page soundEffect 1
        page 37 1
        mapJump 41 56
        page hero 1
        addLove 37 2
        clearCG 1
        addLove 37 3
        removeParty 17
        set 13408=1
    )"},
    {"farewell after the report, leave taken: no companion line, the scenario ends", "isAlone 0", "13407=1 13414=1", R"(
        mapJump 41 55
        playMidi 2 0
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page 37 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        mapJump 41 56
        clearCG 1
        addLove 37 3
        removeParty 17
        set 13401=1
        set 13408=1
        clearDestination
        endScenario 3400
        set 701=3499
    )"},
    {"character 21's row", "isAlone 0; chrRnd 21", "", R"(
        mapJump 41 55
        playMidi 2 0
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page 37 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page 22 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        mapJump 41 56
        clearCG 1
        addLove 37 3
        removeParty 17
        set 13408=1
    )"},
    {"another companion", "isAlone 0; chrRnd 27", "", R"(
        mapJump 41 55
        playMidi 2 0
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page 37 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        mapJump 41 56
        clearCG 1
        addLove 37 3
        removeParty 17
        set 13408=1
    )"},
    {"farewell after the report, leave taken: no companion line, the scenario ends; flag 13414 at 2 instead (not 1)", "isAlone 0", "13407=1 13414=2", R"(
        mapJump 41 55
        playMidi 2 0
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page 37 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        mapJump 41 56
        clearCG 1
        addLove 37 3
        removeParty 17
        set 13408=1
    )"},
};

// Report at the tavern. Every row sets 13414=1. With 10037=1, character 37 speaks where the other
// rows call chrRnd, and after 13414 her leave-taking runs: mapJump 38 179, mapJump 38 48, a pick,
// mapJump 38 241, then 701=3414 and 13407=1. The scenario ends only when 13408 is exactly 1. With
// 37 present, 701 is written twice, ending at 3499, and 13401 follows 13407. Without her, 13401
// comes before 13414. A noBranch answer puts a hero page where the companion's page would stand,
// and 21 brings 22's page too.
const vrtest::SceneCase kC3scene34_30[] = {
    {"report first with character 37: her leave-taking, 3414, the scenario stays open", "chrRnd 21", "10037=1", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page hero 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page 37 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 13414=1
        mapJump 38 179
        page 37 1
        mapJump 38 48
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page 22 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        mapJump 38 241
        set 701=3414
        set 13407=1
    )"},
    {"her leave-taking, a companion's one page", "chrRnd 28", "10037=1", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page hero 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page 37 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 13414=1
        mapJump 38 179
        page 37 1
        mapJump 38 48
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        mapJump 38 241
        set 701=3414
        set 13407=1
    )"},
    {"report after the farewell: the scenario ends", "chrRnd 24", "13408=1", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page hero 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 13401=1
        set 13414=1
        clearDestination
        endScenario 3400
        set 701=3499
    )"},
    {"report without character 37 and nobody picked", "chrRnd noBranch", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page hero 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 13414=1
    )"},
    {"character 37 with the hero, another companion, after the farewell", "chrRnd noBranch", "10037=1 13408=1", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page hero 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page 37 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 13414=1
        mapJump 38 179
        page 37 1
        mapJump 38 48
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        mapJump 38 241
        set 701=3414
        set 13401=1
        set 13407=1
        clearDestination
        endScenario 3400
        set 701=3499
    )"},
    {"report after the farewell: the scenario ends; flag 13408 at 2 instead (not 1)", "chrRnd 24", "13408=2", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page hero 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 13414=1
    )"},
};

// Each TEST hands vrtest::expectCases one scene, the table with the same suffix and
// chap03test::kForm. A row's second string gives the answers for each query kind in the order the
// trace makes those calls. For example, "isAlone 1 1" matches the two isAlone lines of the first
// arrival row, and the six answers of the lone rescue row match its six isAlone calls.
TEST(Chap03Scenes, c3scene34_11) { vrtest::expectCases(c3scene34_11, kC3scene34_11, chap03test::kForm); }
// In the rescue, a chrRnd answer that the offered list leaves out adds no companion page. Examples
// are 31 at the list without 23 and 31, 23 at that same list, and 27 at the list without 27. When
// 10024 is 1, no pick follows the drawEV 370 isAlone: 24's fixed lines play, with 25's or 21's
// exchange when that flag is 1. Otherwise chrRnd draws from a list without 24. A final chrRnd with
// no answer left adds no page, and set 262=0 appears only in the row that starts with 262=1.
TEST(Chap03Scenes, c3scene34_24) { vrtest::expectCases(c3scene34_24, kC3scene34_24, chap03test::kForm); }
// The five chrRnd answers of each group departure row line up with four picks plus the closing
// pick. The fourth pick exists only because the first isAlone answers 0. The lone row's three
// noBranch answers match its three calls: an isAlone of 1 there adds no pick, yet the other three
// chrRnd calls still run and add no pages.
TEST(Chap03Scenes, c3scene34_26) { vrtest::expectCases(c3scene34_26, kC3scene34_26, chap03test::kForm); }
// Farewell and report hand state to each other. The farewell sets 13408, which the report checks
// to end the scenario. The report sets 13414, and with 37 also 13407, which the farewell checks.
// The row with 13407=1 and 13414=1 covers finishing at the farewell, and the 13414=2 row shows
// that the check is exact.
TEST(Chap03Scenes, c3scene34_29) { vrtest::expectCases(c3scene34_29, kC3scene34_29, chap03test::kForm); }
// The report row with 10037=1 and 13408=1 covers finishing at the report after the farewell. It is
// the only row here that writes 701 twice, 3414 then 3499. The 13408=2 row shows that the end
// needs exactly 1: it stops after 13414.
TEST(Chap03Scenes, c3scene34_30) { vrtest::expectCases(c3scene34_30, kC3scene34_30, chap03test::kForm); }

} // namespace
