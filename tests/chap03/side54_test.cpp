// Side scenario 54: the fever and the request with every row of its four
// picks, the refusal and the acceptance (each runs the nursing scene) and
// a choice of neither; the nursing evening by who blindfolds the hero, the
// alone test, every row of its three picks and the three guesses; the
// morning.
#include <gtest/gtest.h>

#include "chap03_cases.h"

namespace {

// Each case gives a label, its picks, party flags and the expected trace. The picks are used in
// order by the chrRnd, choose and isAlone lines of that trace. At choose 2, pick 1 yields subLove
// 0 2, addHurt 0 3, subLove 26 3, addHurt 26 2. Pick 2 yields addLove 0 2, addHurt 0 1, addLove 26
// 3, subHurt 26 6. Pick 3 ends the trace there. Values outside the list and used-up picks follow
// the nobody path: B 99 and B 0 both give tavernMaster, hero, tavernMaster, tavernMaster, and the
// unanswered nursing picks in the later rows match those of F noBranch.
const vrtest::SceneCase kC3scene54_02[] = {
    {"A 31, B 27, refusal with D 31; nursing: E 21, F 23, alone, guess 1", "chrRnd 31 27; messSelectStart 1; chrRnd 31 21 23; isAlone 1; messSelectStart 1", "", R"(
        stopMidi 0
        mapJump 38 134
        playMidi 2 0
        set 701=6400
        set 12530=1
        page hero 1
        mapJump 38 135
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 31 1
        page 31 1
        page 26 1
        page hero 1
        page hero 1
        mapJump 38 136
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page tavernMaster 1
        page hero 1
        page 26 1
        page tavernMaster 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 27 2
        page 27 1
        page hero 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page 26 1
        page hero 1
        page 26 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        choose 2 [16 16]
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 31 1
        page 26 1
        page tavernMaster 1
        page hero 1
        page hero 1
        page 26 1
        page tavernMaster 1
        subLove 0 2
        addHurt 0 3
        subLove 26 3
        addHurt 26 2
        playMidi 12 0
        page hero 2
        chrRnd 21 23 24 25 27 28 29 30 31
        page 21 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 23 1
        page 26 1
        page 26 1
        page hero 1
        page tavernMaster 1
        s038so001 137
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page 26 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        page tavernMaster 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        page 26 1
        page hero 1
        playMidi 15 0
        choose 3 [16 16 16]
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        drawEV 290 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        s038so001 138
        clearCG 1
        page hero 1
        page hero 1
        page hero 1
        set 12503=1
        mapJump 38 139
        set 701=6402
        removeParty 6
    )"},
    {"A 21, B 23, acceptance with C 24; nursing: E 28, F noBranch, G 31, guess 2", "chrRnd 21 23; messSelectStart 2; chrRnd 24 28 noBranch; isAlone 0; chrRnd 31; messSelectStart 2", "10023=1", R"(
        stopMidi 0
        mapJump 38 134
        playMidi 2 0
        set 701=6400
        set 12530=1
        page hero 1
        mapJump 38 135
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 21 1
        page hero 1
        mapJump 38 136
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page tavernMaster 1
        page hero 1
        page 26 1
        page tavernMaster 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 23 1
        page 23 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page 26 1
        page hero 1
        page 26 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        choose 2 [16 16]
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 24 1
        page tavernMaster 1
        page hero 1
        page 26 1
        addLove 0 2
        addHurt 0 1
        addLove 26 3
        subHurt 26 6
        playMidi 12 0
        page hero 2
        chrRnd 21 23 24 25 27 28 29 30 31
        page 28 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page tavernMaster 1
        page 26 1
        page 26 1
        page hero 1
        page 23 1
        s038so001 137
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page tavernMaster 1
        page 26 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page tavernMaster 1
        page tavernMaster 1
        page 31 1
        page 31 1
        page hero 1
        page hero 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        page 26 1
        page hero 1
        playMidi 15 0
        choose 3 [16 16 16]
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        page 26 1
        page hero 1
        drawEV 290 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        s038so001 138
        clearCG 1
        page hero 1
        page hero 1
        page hero 1
        set 12503=1
        mapJump 38 139
        set 701=6402
        removeParty 6
    )"},
    {"A nobody, B nobody, neither choice: no affection, no nursing", "chrRnd noBranch 99; messSelectStart 3", "", R"(
        stopMidi 0
        mapJump 38 134
        playMidi 2 0
        set 701=6400
        set 12530=1
        page hero 1
        mapJump 38 135
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page hero 1
        mapJump 38 136
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page tavernMaster 1
        page hero 1
        page 26 1
        page tavernMaster 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page 26 1
        page hero 1
        page 26 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        choose 2 [16 16]
    )"},
    {"A 24, B 24, refusal with D 24", "chrRnd 24 24; messSelectStart 1; chrRnd 24", "", R"(
        stopMidi 0
        mapJump 38 134
        playMidi 2 0
        set 701=6400
        set 12530=1
        page hero 1
        mapJump 38 135
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 24 1
        page hero 1
        mapJump 38 136
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page tavernMaster 1
        page hero 1
        page 26 1
        page tavernMaster 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 24 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page 26 1
        page hero 1
        page 26 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        choose 2 [16 16]
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 24 1
        page tavernMaster 1
        page hero 1
        page hero 1
        page 26 1
        page tavernMaster 1
        subLove 0 2
        addHurt 0 3
        subLove 26 3
        addHurt 26 2
        playMidi 12 0
        page hero 2
        chrRnd 21 23 24 25 27 28 29 30 31
        page 26 1
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page tavernMaster 1
        page 26 1
        page 26 1
        page hero 1
        page tavernMaster 1
        s038so001 137
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page 26 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        page 26 1
        page hero 1
        playMidi 15 0
        choose 3 [16 16 16]
        page 26 1
        page hero 1
        drawEV 290 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        s038so001 138
        clearCG 1
        page hero 1
        page hero 1
        page hero 1
        set 12503=1
        mapJump 38 139
        set 701=6402
        removeParty 6
    )"},
    {"A 25, B 25, refusal with D 30", "chrRnd 25 25; messSelectStart 1; chrRnd 30", "", R"(
        stopMidi 0
        mapJump 38 134
        playMidi 2 0
        set 701=6400
        set 12530=1
        page hero 1
        mapJump 38 135
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 25 1
        page hero 1
        mapJump 38 136
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page tavernMaster 1
        page hero 1
        page 26 1
        page tavernMaster 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 25 1
        page 25 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page 26 1
        page hero 1
        page 26 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        choose 2 [16 16]
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 30 1
        page 30 1
        page hero 1
        page hero 1
        page 26 1
        page tavernMaster 1
        subLove 0 2
        addHurt 0 3
        subLove 26 3
        addHurt 26 2
        playMidi 12 0
        page hero 2
        chrRnd 21 23 24 25 27 28 29 30 31
        page 26 1
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page tavernMaster 1
        page 26 1
        page 26 1
        page hero 1
        page tavernMaster 1
        s038so001 137
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page 26 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        page 26 1
        page hero 1
        playMidi 15 0
        choose 3 [16 16 16]
        page 26 1
        page hero 1
        drawEV 290 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        s038so001 138
        clearCG 1
        page hero 1
        page hero 1
        page hero 1
        set 12503=1
        mapJump 38 139
        set 701=6402
        removeParty 6
    )"},
    {"A 28, B 28, refusal with D 29", "chrRnd 28 28; messSelectStart 1; chrRnd 29", "", R"(
        stopMidi 0
        mapJump 38 134
        playMidi 2 0
        set 701=6400
        set 12530=1
        page hero 1
        mapJump 38 135
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 28 1
        page hero 1
        mapJump 38 136
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page tavernMaster 1
        page hero 1
        page 26 1
        page tavernMaster 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 28 1
        page tavernMaster 1
        page tavernMaster 1
        page 26 1
        page hero 1
        page 26 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        choose 2 [16 16]
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 29 1
        page tavernMaster 1
        page hero 1
        page hero 1
        page 26 1
        page tavernMaster 1
        subLove 0 2
        addHurt 0 3
        subLove 26 3
        addHurt 26 2
        playMidi 12 0
        page hero 2
        chrRnd 21 23 24 25 27 28 29 30 31
        page 26 1
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page tavernMaster 1
        page 26 1
        page 26 1
        page hero 1
        page tavernMaster 1
        s038so001 137
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page 26 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        page 26 1
        page hero 1
        playMidi 15 0
        choose 3 [16 16 16]
        page 26 1
        page hero 1
        drawEV 290 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        s038so001 138
        clearCG 1
        page hero 1
        page hero 1
        page hero 1
        set 12503=1
        mapJump 38 139
        set 701=6402
        removeParty 6
    )"},
    {"A 29, B 21, refusal with D 21", "chrRnd 29 21; messSelectStart 1; chrRnd 21", "", R"(
        stopMidi 0
        mapJump 38 134
        playMidi 2 0
        set 701=6400
        set 12530=1
        page hero 1
        mapJump 38 135
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 29 1
        page hero 1
        mapJump 38 136
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page tavernMaster 1
        page hero 1
        page 26 1
        page tavernMaster 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 21 1
        page tavernMaster 1
        page tavernMaster 1
        page 26 1
        page hero 1
        page 26 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        choose 2 [16 16]
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 21 1
        page hero 1
        page hero 1
        page 26 1
        page tavernMaster 1
        subLove 0 2
        addHurt 0 3
        subLove 26 3
        addHurt 26 2
        playMidi 12 0
        page hero 2
        chrRnd 21 23 24 25 27 28 29 30 31
        page 26 1
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page tavernMaster 1
        page 26 1
        page 26 1
        page hero 1
        page tavernMaster 1
        s038so001 137
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page 26 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        page 26 1
        page hero 1
        playMidi 15 0
        choose 3 [16 16 16]
        page 26 1
        page hero 1
        drawEV 290 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        s038so001 138
        clearCG 1
        page hero 1
        page hero 1
        page hero 1
        set 12503=1
        mapJump 38 139
        set 701=6402
        removeParty 6
    )"},
    {"A 30, B nobody, refusal with nobody", "chrRnd 30 0; messSelectStart 1; chrRnd noBranch", "", R"(
        stopMidi 0
        mapJump 38 134
        playMidi 2 0
        set 701=6400
        set 12530=1
        page hero 1
        mapJump 38 135
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 30 1
        page hero 1
        mapJump 38 136
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page tavernMaster 1
        page hero 1
        page 26 1
        page tavernMaster 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page 26 1
        page hero 1
        page 26 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        choose 2 [16 16]
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 26 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page hero 1
        page 26 1
        page tavernMaster 1
        subLove 0 2
        addHurt 0 3
        subLove 26 3
        addHurt 26 2
        playMidi 12 0
        page hero 2
        chrRnd 21 23 24 25 27 28 29 30 31
        page 26 1
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page tavernMaster 1
        page 26 1
        page 26 1
        page hero 1
        page tavernMaster 1
        s038so001 137
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page 26 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        page 26 1
        page hero 1
        playMidi 15 0
        choose 3 [16 16 16]
        page 26 1
        page hero 1
        drawEV 290 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        s038so001 138
        clearCG 1
        page hero 1
        page hero 1
        page hero 1
        set 12503=1
        mapJump 38 139
        set 701=6402
        removeParty 6
    )"},
    {"A 23, B 29, acceptance with C 27", "chrRnd 23 29; messSelectStart 2; chrRnd 27", "", R"(
        stopMidi 0
        mapJump 38 134
        playMidi 2 0
        set 701=6400
        set 12530=1
        page hero 1
        mapJump 38 135
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 23 1
        page hero 1
        mapJump 38 136
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page tavernMaster 1
        page hero 1
        page 26 1
        page tavernMaster 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 29 1
        page 29 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page 26 1
        page hero 1
        page 26 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        choose 2 [16 16]
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 27 1
        page tavernMaster 1
        page hero 1
        page 26 1
        addLove 0 2
        addHurt 0 1
        addLove 26 3
        subHurt 26 6
        playMidi 12 0
        page hero 2
        chrRnd 21 23 24 25 27 28 29 30 31
        page 26 1
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page tavernMaster 1
        page 26 1
        page 26 1
        page hero 1
        page tavernMaster 1
        s038so001 137
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page 26 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        page 26 1
        page hero 1
        playMidi 15 0
        choose 3 [16 16 16]
        page 26 1
        page hero 1
        drawEV 290 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        s038so001 138
        clearCG 1
        page hero 1
        page hero 1
        page hero 1
        set 12503=1
        mapJump 38 139
        set 701=6402
        removeParty 6
    )"},
    {"A 27, B 30, acceptance with C 30", "chrRnd 27 30; messSelectStart 2; chrRnd 30", "", R"(
        stopMidi 0
        mapJump 38 134
        playMidi 2 0
        set 701=6400
        set 12530=1
        page hero 1
        mapJump 38 135
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 27 1
        page hero 1
        mapJump 38 136
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page tavernMaster 1
        page hero 1
        page 26 1
        page tavernMaster 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 30 1
        page 30 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page 26 1
        page hero 1
        page 26 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        choose 2 [16 16]
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 30 1
        page hero 1
        page 26 1
        addLove 0 2
        addHurt 0 1
        addLove 26 3
        subHurt 26 6
        playMidi 12 0
        page hero 2
        chrRnd 21 23 24 25 27 28 29 30 31
        page 26 1
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page tavernMaster 1
        page 26 1
        page 26 1
        page hero 1
        page tavernMaster 1
        s038so001 137
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page 26 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        page 26 1
        page hero 1
        playMidi 15 0
        choose 3 [16 16 16]
        page 26 1
        page hero 1
        drawEV 290 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        s038so001 138
        clearCG 1
        page hero 1
        page hero 1
        page hero 1
        set 12503=1
        mapJump 38 139
        set 701=6402
        removeParty 6
    )"},
    {"A 30, B 31, acceptance with nobody", "chrRnd 30 31; messSelectStart 2; chrRnd noBranch", "", R"(
        stopMidi 0
        mapJump 38 134
        playMidi 2 0
        set 701=6400
        set 12530=1
        page hero 1
        mapJump 38 135
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 30 1
        page hero 1
        mapJump 38 136
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page tavernMaster 1
        page hero 1
        page 26 1
        page tavernMaster 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 31 1
        page 31 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page 26 1
        page hero 1
        page 26 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        choose 2 [16 16]
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 26 1
        page tavernMaster 1
        page hero 1
        page 26 1
        addLove 0 2
        addHurt 0 1
        addLove 26 3
        subHurt 26 6
        playMidi 12 0
        page hero 2
        chrRnd 21 23 24 25 27 28 29 30 31
        page 26 1
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page tavernMaster 1
        page 26 1
        page 26 1
        page hero 1
        page tavernMaster 1
        s038so001 137
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page 26 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        page 26 1
        page hero 1
        playMidi 15 0
        choose 3 [16 16 16]
        page 26 1
        page hero 1
        drawEV 290 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        s038so001 138
        clearCG 1
        page hero 1
        page hero 1
        page hero 1
        set 12503=1
        mapJump 38 139
        set 701=6402
        removeParty 6
    )"},
};

// These cases start at playMidi 12 0 and replay only the nursing evening that both answers of
// 54_02 reach, so the third field decides who blindfolds the hero. With 10021, 10023 and 10025 all
// 1 it is 23. With 10021 and 10025 it is 25. With 10021=1 and 10023=2 it is 21, since 23 needs the
// value 1. With no flags it is tavernMaster. The blindfolder's page lines surround s038so001 137:
// three for 23 and for tavernMaster, four for 25 and 21, before tavernMaster 1 and 26 1 close the
// block.
const vrtest::SceneCase kC3scene54_04[] = {
    {"23, 25 and 21 in the party: 23 blindfolds; E 31, F 24, G 25, guess 3", "chrRnd 31 24; isAlone 0; chrRnd 25; messSelectStart 3", "10021=1 10023=1 10025=1", R"(
        playMidi 12 0
        page hero 2
        chrRnd 21 23 24 25 27 28 29 30 31
        page 31 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 24 1
        page 26 1
        page 26 1
        page hero 1
        page 23 1
        s038so001 137
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page tavernMaster 1
        page 26 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 25 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        page 26 1
        page hero 1
        playMidi 15 0
        choose 3 [16 16 16]
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        drawEV 290 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        s038so001 138
        clearCG 1
        page hero 1
        page hero 1
        page hero 1
        set 12503=1
        mapJump 38 139
        set 701=6402
        removeParty 6
    )"},
    {"25 and 21: 25 blindfolds; E nobody, F 27, G nobody, no guess", "chrRnd noBranch 27; isAlone 0; chrRnd noBranch; messSelectStart 0", "10021=1 10025=1", R"(
        playMidi 12 0
        page hero 2
        chrRnd 21 23 24 25 27 28 29 30 31
        page 26 1
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 27 1
        page 26 1
        page 26 1
        page hero 1
        page 25 1
        s038so001 137
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 26 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        page 26 1
        page hero 1
        playMidi 15 0
        choose 3 [16 16 16]
        page 26 1
        page hero 1
        drawEV 290 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        s038so001 138
        clearCG 1
        page hero 1
        page hero 1
        page hero 1
        set 12503=1
        mapJump 38 139
        set 701=6402
        removeParty 6
    )"},
    {"21 alone of the three: 21 blindfolds; E 24, F nobody, alone", "chrRnd 24 noBranch; isAlone 1; messSelectStart 1", "10021=1 10023=2", R"(
        playMidi 12 0
        page hero 2
        chrRnd 21 23 24 25 27 28 29 30 31
        page 24 1
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page tavernMaster 1
        page 26 1
        page 26 1
        page hero 1
        page 21 1
        s038so001 137
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page tavernMaster 1
        page 26 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        page tavernMaster 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        page 26 1
        page hero 1
        playMidi 15 0
        choose 3 [16 16 16]
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        drawEV 290 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        s038so001 138
        clearCG 1
        page hero 1
        page hero 1
        page hero 1
        set 12503=1
        mapJump 38 139
        set 701=6402
        removeParty 6
    )"},
    {"none of the three: the master; E 29, F 31, G 28", "chrRnd 29 31; isAlone 0; chrRnd 28; messSelectStart 2", "", R"(
        playMidi 12 0
        page hero 2
        chrRnd 21 23 24 25 27 28 29 30 31
        page 29 1
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 31 1
        page 26 1
        page 26 1
        page hero 1
        page tavernMaster 1
        s038so001 137
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page 26 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 28 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        page 26 1
        page hero 1
        playMidi 15 0
        choose 3 [16 16 16]
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        page 26 1
        page hero 1
        drawEV 290 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        s038so001 138
        clearCG 1
        page hero 1
        page hero 1
        page hero 1
        set 12503=1
        mapJump 38 139
        set 701=6402
        removeParty 6
    )"},
};

// A single case with no picks and no flags, so nothing branches and the trace is fixed. Three
// drawBU 6 lines, with second values 2, 3 and 1, sit between hero and 26 pages. They are followed
// by clearCG 1, set 701=2506, set 12533=1, set 12536=1, mapJump 38 114 and addParty 6.
const vrtest::SceneCase kC3scene54_06[] = {
    {"the morning", "", "", R"(
        playMidi 108 0
        page hero 1
        drawBU 6 2 1 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        clearCG 1
        set 701=2506
        set 12533=1
        set 12536=1
        mapJump 38 114
        addParty 6
    )"},
};

// Runs the scene from mapJump 38 134, with set 701=6400 and set 12530=1 first, so every case
// crosses the request. Rows are covered pick by pick because their traces differ in length. For
// example, B 27 opens with page 27 2 then page 27 1, B 23 gives two page 23 lines and a hero line,
// and B 28 and B 21 go straight to tavernMaster. Every case that gets past choose 2 ends with set
// 12503=1, set 701=6402 and removeParty 6.
TEST(Chap03Scenes, c3scene54_02) { vrtest::expectCases(c3scene54_02, kC3scene54_02, chap03test::kForm); }
// Besides the blindfolder, this table covers the isAlone check. With isAlone 1 the check is
// followed directly by page tavernMaster 1 and no chrRnd for G. With 0 a chrRnd follows, and G 25
// or 28 shows as its page line. The guesses also differ by the number of lines between choose 3
// and drawEV 290 1 1: guess 3 gives nine, guess 1 seven, guess 2 six, and no guess (0) two, page
// 26 then page hero.
TEST(Chap03Scenes, c3scene54_04) { vrtest::expectCases(c3scene54_04, kC3scene54_04, chap03test::kForm); }
// The morning is checked on its own table. Where the 54_02 and 54_04 traces end with removeParty 6
// and set 701=6402, this trace ends with addParty 6 after setting 701 to 2506.
TEST(Chap03Scenes, c3scene54_06) { vrtest::expectCases(c3scene54_06, kC3scene54_06, chap03test::kForm); }

} // namespace
