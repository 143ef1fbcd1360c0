// Scenario 28, slots 7 to 15: the magic circle, the tournament and the
// two closings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chap03_cases.h"

namespace {

// Checks, case by case, the command trace that each scene slot of scenario 28 must emit for a
// given start. Each SceneCase row holds four strings: a description, a script of scripted answers,
// the variables set before the run, and the expected trace as a raw string with one command per
// line. In the script, each chrRnd value is used by the next chrRnd line of the trace, in order.
// messSelectStart selects the branch after choose, and isAlone gives that check's result. The
// slots share variables: 12822 and 12823, which slot 07 sets at its end, decide which pages slot
// 13 shows.
const vrtest::SceneCase kC3scene28_07[] = {
    {"first run, the sword taken at a cost; 23 reads the circle; 27 fetches it though 21 is there too", "chrRnd 24 29 25; messSelectStart 1", "10021=1 10023=1 10027=1", R"(
        playMidi 4 0
        mapJump 62 1
        page hero 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page 36 1
        set 701=2804
        choose 2 [14 14]
        page hero 1
        page 36 1
        page hero 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        addHurt 0 1
        page 36 1
        page hero 1
        page 36 1
        page 36 1
        s062so001 8
        page 23 1
        page 36 1
        page 23 1
        page hero 1
        page 36 1
        mapJump 62 2
        page 23 1
        mapJump 62 3
        page 23 1
        mapJump 62 4
        page 23 1
        mapJump 62 5
        page 23 1
        mapJump 62 6
        page 23 1
        mapJump 62 7
        page 23 1
        page hero 1
        page 23 1
        playMidi 12 0
        mapJump 62 9
        page hero 1
        mapJump 62 10
        drawBU 3 4 1 1
        page 23 1
        page 23 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page 25 1
        page 23 1
        page 23 1
        page 23 1
        clearCG 1
        page hero 1
        page 23 1
        mapJump 62 11
        page 23 1
        page hero 1
        mapJump 62 12
        mapJump 62 17
        playMidi 4 0
        page 27 1
        page 36 1
        page 27 2
        page hero 1
        mapJump 62 13
        page 27 1
        page 36 1
        page hero 1
        page 27 1
        page hero 1
        page 36 1
        page 27 1
        page 36 1
        page 27 1
        page 36 1
        page 27 1
        page 27 1
        page 36 1
        mapJump 62 14
        set 12821=1
        set 12822=1
        mapJump 62 23
        setDestination 21600
    )"},
    {"first run, wait and see; 23 reads; 21 fetches it, the glasses' page", "chrRnd 26 noBranch 24 25; messSelectStart 2", "10021=1 10023=1 12891=1", R"(
        playMidi 4 0
        mapJump 62 1
        page hero 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page 36 1
        set 701=2804
        choose 2 [14 14]
        page hero 1
        page 36 1
        page hero 1
        page 36 1
        page 36 1
        s062so001 8
        page 23 1
        page 36 1
        page 23 1
        page hero 1
        page 36 1
        mapJump 62 2
        page 23 1
        mapJump 62 3
        page 23 1
        mapJump 62 4
        page 23 1
        mapJump 62 5
        page 23 1
        mapJump 62 6
        page 23 1
        mapJump 62 7
        page 23 1
        page hero 1
        page 23 1
        playMidi 12 0
        mapJump 62 9
        page hero 1
        mapJump 62 10
        drawBU 3 4 1 1
        page 23 1
        page 23 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page hero 1
        page 23 1
        page 23 1
        page 23 1
        clearCG 1
        page hero 1
        page 23 1
        mapJump 62 11
        page 23 1
        page hero 1
        mapJump 62 12
        playMidi 4 0
        page hero 1
        mapJump 62 15
        page 21 1
        page 22 1
        chrRnd 23 24 25 26 28 29 30 31
        page 24 1
        page hero 1 (if) "セリカ、止めなくていいのか？"
        page 21 1
        page hero 1
        mapJump 62 16
        chrRnd 23 24 25 26 28 29 30 31
        page 25 1
        page hero 1
        page 25 1
        mapJump 62 18
        page 21 1
        page hero 1
        page 21 1
        mapJump 62 19
        page 21 1
        page 36 1
        page 23 1
        page 21 1
        page hero 1
        page 36 1
        page 36 1
        page hero 1
        page 21 1
        page 36 1
        page 36 1
        page hero 1
        page 21 1
        page 36 1
        page 21 1
        page 36 1
        page 21 1
        page 21 1
        page 36 1
        mapJump 62 20
        set 12821=1
        set 12823=1
        mapJump 62 23
        setDestination 21600
    )"},
    {"first run, neither answer; 21 fetches it without 23: no page of 23 after 29", "chrRnd 28 29 24; messSelectStart 3", "10021=1", R"(
        playMidi 4 0
        mapJump 62 1
        page hero 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        page 36 1
        set 701=2804
        choose 2 [14 14]
        page 36 1
        page hero 1
        page 36 1
        page 36 1
        s062so001 8
        page 36 1
        playMidi 4 0
        page hero 1
        mapJump 62 15
        page 21 1
        page 22 1
        chrRnd 23 24 25 26 28 29 30 31
        page 29 1
        page 21 1
        page hero 1
        mapJump 62 16
        chrRnd 24 25 26 28 29 30 31
        page 24 1
        page hero 1
        page 36 1
        mapJump 62 18
        page 21 1
        page hero 1
        page 21 1
        mapJump 62 19
        page 21 1
        page 36 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page hero 1
        page 36 1
        page hero 1
        page 21 1
        page 36 1
        page 36 1
        page hero 1
        page 21 1
        page 36 1
        page 21 1
        page 36 1
        page 21 1
        page 21 1
        page 36 1
        mapJump 62 20
        set 12821=1
        set 12823=1
        mapJump 62 23
        setDestination 21600
    )"},
    {"again: from the four pages on; 21 without 23, nobody answers either line", "chrRnd noBranch noBranch", "12821=1 10021=1", R"(
        playMidi 4 0
        page 36 1
        page hero 1
        page 36 1
        page 36 1
        s062so001 8
        page 36 1
        playMidi 4 0
        page hero 1
        mapJump 62 15
        page 21 1
        page 22 1
        chrRnd 23 24 25 26 28 29 30 31
        page hero 1
        page 36 1
        page 21 1
        page hero 1
        mapJump 62 16
        chrRnd 24 25 26 28 29 30 31
        page hero 1
        page 36 1
        mapJump 62 18
        page 21 1
        page hero 1
        page 21 1
        mapJump 62 19
        page 21 1
        page 36 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page hero 1
        page 36 1
        page hero 1
        page 21 1
        page 36 1
        page 36 1
        page hero 1
        page 21 1
        page 36 1
        page 21 1
        page 36 1
        page 21 1
        page 21 1
        page 36 1
        mapJump 62 20
        set 12823=1
        mapJump 62 23
        setDestination 21600
    )"},
    {"again: 21 without 23; 25 in the first line, 31 in the second", "chrRnd 25 31", "12821=1 10021=1", R"(
        playMidi 4 0
        page 36 1
        page hero 1
        page 36 1
        page 36 1
        s062so001 8
        page 36 1
        playMidi 4 0
        page hero 1
        mapJump 62 15
        page 21 1
        page 22 1
        chrRnd 23 24 25 26 28 29 30 31
        page 25 1
        page hero 1
        page 21 1
        page hero 1
        mapJump 62 16
        chrRnd 24 25 26 28 29 30 31
        page 31 1
        page 36 1
        mapJump 62 18
        page 21 1
        page hero 1
        page 21 1
        mapJump 62 19
        page 21 1
        page 36 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page hero 1
        page 36 1
        page hero 1
        page 21 1
        page 36 1
        page 36 1
        page hero 1
        page 21 1
        page 36 1
        page 21 1
        page 36 1
        page 21 1
        page 21 1
        page 36 1
        mapJump 62 20
        set 12823=1
        mapJump 62 23
        setDestination 21600
    )"},
    {"again: 21 without 23; 30 in the first line, 26 in the second", "chrRnd 30 26", "12821=1 10021=1", R"(
        playMidi 4 0
        page 36 1
        page hero 1
        page 36 1
        page 36 1
        s062so001 8
        page 36 1
        playMidi 4 0
        page hero 1
        mapJump 62 15
        page 21 1
        page 22 1
        chrRnd 23 24 25 26 28 29 30 31
        page 30 1
        page 21 1
        page hero 1
        mapJump 62 16
        chrRnd 24 25 26 28 29 30 31
        page 26 1
        page hero 1
        page 36 1
        mapJump 62 18
        page 21 1
        page hero 1
        page 21 1
        mapJump 62 19
        page 21 1
        page 36 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page hero 1
        page 36 1
        page hero 1
        page 21 1
        page 36 1
        page 36 1
        page hero 1
        page 21 1
        page 36 1
        page 21 1
        page 36 1
        page 21 1
        page 21 1
        page 36 1
        mapJump 62 20
        set 12823=1
        mapJump 62 23
        setDestination 21600
    )"},
    {"again: 21 without 23; 23 in the first line, 29 in the second", "chrRnd 23 29", "12821=1 10021=1", R"(
        playMidi 4 0
        page 36 1
        page hero 1
        page 36 1
        page 36 1
        s062so001 8
        page 36 1
        playMidi 4 0
        page hero 1
        mapJump 62 15
        page 21 1
        page 22 1
        chrRnd 23 24 25 26 28 29 30 31
        page 23 1
        page 21 1
        page hero 1
        mapJump 62 16
        chrRnd 24 25 26 28 29 30 31
        page 29 1
        page hero 1
        page 36 1
        mapJump 62 18
        page 21 1
        page hero 1
        page 21 1
        mapJump 62 19
        page 21 1
        page 36 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page hero 1
        page 36 1
        page hero 1
        page 21 1
        page 36 1
        page 36 1
        page hero 1
        page 21 1
        page 36 1
        page 21 1
        page 36 1
        page 21 1
        page 21 1
        page 36 1
        mapJump 62 20
        set 12823=1
        mapJump 62 23
        setDestination 21600
    )"},
    {"again: 21 without 23; 26 in the first line, 28 plain in the second", "chrRnd 26 28", "12821=1 10021=1", R"(
        playMidi 4 0
        page 36 1
        page hero 1
        page 36 1
        page 36 1
        s062so001 8
        page 36 1
        playMidi 4 0
        page hero 1
        mapJump 62 15
        page 21 1
        page 22 1
        chrRnd 23 24 25 26 28 29 30 31
        page 26 1
        page 21 1
        page hero 1
        mapJump 62 16
        chrRnd 24 25 26 28 29 30 31
        page 28 1
        mapJump 62 18
        page 21 1
        page hero 1
        page 21 1
        mapJump 62 19
        page 21 1
        page 36 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page hero 1
        page 36 1
        page hero 1
        page 21 1
        page 36 1
        page 36 1
        page hero 1
        page 21 1
        page 36 1
        page 21 1
        page 36 1
        page 21 1
        page 21 1
        page 36 1
        mapJump 62 20
        set 12823=1
        mapJump 62 23
        setDestination 21600
    )"},
    {"again: 21 with 23; 29 adds 23's page, nobody in the second line", "chrRnd 21 29 noBranch", "12821=1 10021=1 10023=1", R"(
        playMidi 4 0
        page 36 1
        page hero 1
        page 36 1
        page 36 1
        s062so001 8
        page 23 1
        page 36 1
        page 23 1
        page hero 1
        page 36 1
        mapJump 62 2
        page 23 1
        mapJump 62 3
        page 23 1
        mapJump 62 4
        page 23 1
        mapJump 62 5
        page 23 1
        mapJump 62 6
        page 23 1
        mapJump 62 7
        page 23 1
        page hero 1
        page 23 1
        playMidi 12 0
        mapJump 62 9
        page hero 1
        mapJump 62 10
        drawBU 3 4 1 1
        page 23 1
        page 23 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page 21 1
        page 23 1
        page 23 1
        page 23 1
        clearCG 1
        page hero 1
        page 23 1
        mapJump 62 11
        page 23 1
        page hero 1
        mapJump 62 12
        playMidi 4 0
        page hero 1
        mapJump 62 15
        page 21 1
        page 22 1
        chrRnd 23 24 25 26 28 29 30 31
        page 29 1
        page 23 1
        page 21 1
        page hero 1
        mapJump 62 16
        chrRnd 23 24 25 26 28 29 30 31
        page hero 1
        mapJump 62 18
        page 21 1
        page hero 1
        page 21 1
        mapJump 62 19
        page 21 1
        page 36 1
        page 23 1
        page 21 1
        page hero 1
        page 36 1
        page hero 1
        page 21 1
        page 36 1
        page 36 1
        page hero 1
        page 21 1
        page 36 1
        page 21 1
        page 36 1
        page 21 1
        page 21 1
        page 36 1
        mapJump 62 20
        set 12823=1
        mapJump 62 23
        setDestination 21600
    )"},
    {"again: 21 with 23; 24 in both lines", "chrRnd 30 24 24", "12821=1 10021=1 10023=1", R"(
        playMidi 4 0
        page 36 1
        page hero 1
        page 36 1
        page 36 1
        s062so001 8
        page 23 1
        page 36 1
        page 23 1
        page hero 1
        page 36 1
        mapJump 62 2
        page 23 1
        mapJump 62 3
        page 23 1
        mapJump 62 4
        page 23 1
        mapJump 62 5
        page 23 1
        mapJump 62 6
        page 23 1
        mapJump 62 7
        page 23 1
        page hero 1
        page 23 1
        playMidi 12 0
        mapJump 62 9
        page hero 1
        mapJump 62 10
        drawBU 3 4 1 1
        page 23 1
        page 23 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page 30 1
        page 23 1
        page 23 1
        page 23 1
        clearCG 1
        page hero 1
        page 23 1
        mapJump 62 11
        page 23 1
        page hero 1
        mapJump 62 12
        playMidi 4 0
        page hero 1
        mapJump 62 15
        page 21 1
        page 22 1
        chrRnd 23 24 25 26 28 29 30 31
        page 24 1
        page hero 1 (if) "セリカ、止めなくていいのか？"
        page 21 1
        page hero 1
        mapJump 62 16
        chrRnd 23 24 25 26 28 29 30 31
        page 24 1
        page hero 1
        mapJump 62 18
        page 21 1
        page hero 1
        page 21 1
        mapJump 62 19
        page 21 1
        page 36 1
        page 23 1
        page 21 1
        page hero 1
        page 36 1
        page hero 1
        page 21 1
        page 36 1
        page 36 1
        page hero 1
        page 21 1
        page 36 1
        page 21 1
        page 36 1
        page 21 1
        page 21 1
        page 36 1
        mapJump 62 20
        set 12823=1
        mapJump 62 23
        setDestination 21600
    )"},
    {"again: 21 with 23; 31 in the first line, 28 in the second", "chrRnd 26 31 28", "12821=1 10021=1 10023=1", R"(
        playMidi 4 0
        page 36 1
        page hero 1
        page 36 1
        page 36 1
        s062so001 8
        page 23 1
        page 36 1
        page 23 1
        page hero 1
        page 36 1
        mapJump 62 2
        page 23 1
        mapJump 62 3
        page 23 1
        mapJump 62 4
        page 23 1
        mapJump 62 5
        page 23 1
        mapJump 62 6
        page 23 1
        mapJump 62 7
        page 23 1
        page hero 1
        page 23 1
        playMidi 12 0
        mapJump 62 9
        page hero 1
        mapJump 62 10
        drawBU 3 4 1 1
        page 23 1
        page 23 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page 26 1
        page 23 1
        page 23 1
        page 23 1
        clearCG 1
        page hero 1
        page 23 1
        mapJump 62 11
        page 23 1
        page hero 1
        mapJump 62 12
        playMidi 4 0
        page hero 1
        mapJump 62 15
        page 21 1
        page 22 1
        chrRnd 23 24 25 26 28 29 30 31
        page 31 1
        page 21 1
        page hero 1
        mapJump 62 16
        chrRnd 23 24 25 26 28 29 30 31
        page 28 1
        mapJump 62 18
        page 21 1
        page hero 1
        page 21 1
        mapJump 62 19
        page 21 1
        page 36 1
        page 23 1
        page 21 1
        page hero 1
        page 36 1
        page hero 1
        page 21 1
        page 36 1
        page 36 1
        page hero 1
        page 21 1
        page 36 1
        page 21 1
        page 36 1
        page 21 1
        page 21 1
        page 36 1
        mapJump 62 20
        set 12823=1
        mapJump 62 23
        setDestination 21600
    )"},
    {"given up, the long-lived acquaintance offered; 31 in the last line", "chrRnd 31", "12821=1 10801=1", R"(
        playMidi 4 0
        page 36 1
        page hero 1
        page 36 1
        page 36 1
        s062so001 8
        page 36 1
        playMidi 4 0
        page hero 1
        page hero 2
        page 36 1
        page 36 1
        page hero 1
        page 36 1
        chrRnd 23 24 25 26 28 29 30 31
        page 31 1
        page 36 1
        page 36 1
        page 36 1
        set 701=2806
        mapJump 62 22
        setDestination 21600
    )"},
    {"first run, given up, picks without a branch", "chrRnd noBranch noBranch noBranch; messSelectStart 1", "", R"(
        playMidi 4 0
        mapJump 62 1
        page hero 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 36 1
        set 701=2804
        choose 2 [14 14]
        page hero 1
        page 36 1
        page hero 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        addHurt 0 1
        page 36 1
        page hero 1
        page 36 1
        page 36 1
        s062so001 8
        page 36 1
        playMidi 4 0
        page hero 1
        page 36 1
        page 36 1
        page hero 1
        page 36 1
        chrRnd 23 24 25 26 28 29 30 31
        page hero 1
        page 36 1
        page 36 1
        set 701=2806
        set 12821=1
        mapJump 62 22
        setDestination 21600
    )"},
    {"23's register at 2: neither her reading nor the page without her; given up", "chrRnd 23", "12821=1 10023=2", R"(
        playMidi 4 0
        page 36 1
        page hero 1
        page 36 1
        page 36 1
        s062so001 8
        playMidi 4 0
        page hero 1
        page 36 1
        page 36 1
        page hero 1
        page 36 1
        chrRnd 23 24 25 26 28 29 30 31
        page 23 1
        page 36 1
        page 36 1
        set 701=2806
        mapJump 62 22
        setDestination 21600
    )"},
    {"again: 21 without 23; 24 in both lines: the hero's answer does not name 23", "chrRnd 24 24", "12821=1 10021=1", R"(
        playMidi 4 0
        page 36 1
        page hero 1
        page 36 1
        page 36 1
        s062so001 8
        page 36 1
        playMidi 4 0
        page hero 1
        mapJump 62 15
        page 21 1
        page 22 1
        chrRnd 23 24 25 26 28 29 30 31
        page 24 1
        page hero 1 (else) "止めても聞かないさ。"
        page 21 1
        page hero 1
        mapJump 62 16
        chrRnd 24 25 26 28 29 30 31
        page 24 1
        page hero 1
        page 36 1
        mapJump 62 18
        page 21 1
        page hero 1
        page 21 1
        mapJump 62 19
        page 21 1
        page 36 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page hero 1
        page 36 1
        page hero 1
        page 21 1
        page 36 1
        page 36 1
        page hero 1
        page 21 1
        page 36 1
        page 21 1
        page 36 1
        page 21 1
        page 21 1
        page 36 1
        mapJump 62 20
        set 12823=1
        mapJump 62 23
        setDestination 21600
    )"},
    {"again: 21 with 23's register at 2; 24 in both lines: the answer read as without her", "chrRnd 24 24", "12821=1 10021=1 10023=2", R"(
        playMidi 4 0
        page 36 1
        page hero 1
        page 36 1
        page 36 1
        s062so001 8
        playMidi 4 0
        page hero 1
        mapJump 62 15
        page 21 1
        page 22 1
        chrRnd 23 24 25 26 28 29 30 31
        page 24 1
        page hero 1 (else) "止めても聞かないさ。"
        page 21 1
        page hero 1
        mapJump 62 16
        chrRnd 24 25 26 28 29 30 31
        page 24 1
        page hero 1
        page 36 1
        mapJump 62 18
        page 21 1
        page hero 1
        page 21 1
        mapJump 62 19
        page 21 1
        page 36 1
        page 23 1
        page 21 1
        page hero 1
        page 36 1
        page hero 1
        page 21 1
        page 36 1
        page 36 1
        page hero 1
        page 21 1
        page 36 1
        page 21 1
        page 36 1
        page 21 1
        page 21 1
        page 36 1
        mapJump 62 20
        set 12823=1
        mapJump 62 23
        setDestination 21600
    )"},
    {"given up, the long-lived acquaintance offered; 31 in the last line; flag 10801 at 2 instead (not 1)", "chrRnd 31", "12821=1 10801=2", R"(
        playMidi 4 0
        page 36 1
        page hero 1
        page 36 1
        page 36 1
        s062so001 8
        page 36 1
        playMidi 4 0
        page hero 1
        page 36 1
        page 36 1
        page hero 1
        page 36 1
        chrRnd 23 24 25 26 28 29 30 31
        page 31 1
        page 36 1
        page 36 1
        page 36 1
        set 701=2806
        mapJump 62 22
        setDestination 21600
    )"},
    {"first run, wait and see; 23 reads; 21 fetches it, the glasses' page; flag 12891 at 2 instead (not 1)", "chrRnd 26 noBranch 24 25; messSelectStart 2", "10021=1 10023=1 12891=2", R"(
        playMidi 4 0
        mapJump 62 1
        page hero 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page 36 1
        set 701=2804
        choose 2 [14 14]
        page hero 1
        page 36 1
        page hero 1
        page 36 1
        page 36 1
        s062so001 8
        page 23 1
        page 36 1
        page 23 1
        page hero 1
        page 36 1
        mapJump 62 2
        page 23 1
        mapJump 62 3
        page 23 1
        mapJump 62 4
        page 23 1
        mapJump 62 5
        page 23 1
        mapJump 62 6
        page 23 1
        mapJump 62 7
        page 23 1
        page hero 1
        page 23 1
        playMidi 12 0
        mapJump 62 9
        page hero 1
        mapJump 62 10
        drawBU 3 4 1 1
        page 23 1
        page 23 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page hero 1
        page 23 1
        page 23 1
        page 23 1
        clearCG 1
        page hero 1
        page 23 1
        mapJump 62 11
        page 23 1
        page hero 1
        mapJump 62 12
        playMidi 4 0
        page hero 1
        mapJump 62 15
        page 21 1
        page 22 1
        chrRnd 23 24 25 26 28 29 30 31
        page 24 1
        page hero 1 (if) "セリカ、止めなくていいのか？"
        page 21 1
        page hero 1
        mapJump 62 16
        chrRnd 23 24 25 26 28 29 30 31
        page 25 1
        page hero 1
        page 25 1
        mapJump 62 18
        page 21 1
        page hero 1
        page 21 1
        mapJump 62 19
        page 21 1
        page 36 1
        page 23 1
        page 21 1
        page hero 1
        page 36 1
        page hero 1
        page 21 1
        page 36 1
        page 36 1
        page hero 1
        page 21 1
        page 36 1
        page 21 1
        page 36 1
        page 21 1
        page 21 1
        page 36 1
        mapJump 62 20
        set 12821=1
        set 12823=1
        mapJump 62 23
        setDestination 21600
    )"},
};

// The whole slot 07 table is passed at once, so a row added to kC3scene28_07 is checked without
// another TEST. The name given first and the table must belong to the same slot.
TEST(Chap03Scenes, c3scene28_07) { vrtest::expectCases(c3scene28_07, kC3scene28_07, chap03test::kForm); }

// Slot 09 first checks isAlone over 21 and 23 to 31. With isAlone 1 there is no first chrRnd: page
// 36 2 is followed by page hero 1. Otherwise a chrRnd comes right after page 36 2: 26 adds page 26
// and page hero, 21 adds only page 21, and noBranch adds nothing. Both ways then run removeParty
// 16, set 12825=1, mapJump 56 1 and set 701=2808. From mapJump 321 0 on, the trace equals slot
// 11's line for line, so a change to the tournament trace has to be copied into both tables.
const vrtest::SceneCase kC3scene28_09[] = {
    {"alone: two pages, then the tournament", "isAlone 1; chrRnd 21 29 24", "", R"(
        playMidi 103 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 36 2
        page hero 1
        removeParty 16
        set 12825=1
        mapJump 56 1
        set 701=2808
        mapJump 321 0
        playMidi 3 0
        mapJump 321 1
        page hero 1
        mapJump 321 2
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page 36 1
        page 36 1
        playMidi 9 0
        mapJump 321 3
        page s28Referee 1
        mapJump 321 4
        page s28Referee 1
        playMidi 121 0
        mapJump 321 5
        page commentAlt 1
        page commentAlt 1
        mapJump 321 6
        page commentAlt 1
        mapJump 321 7
        page commentAlt 1
        mapJump 321 8
        page commentAlt 1
        stopMidi -1
        mapJump 321 11
        playMidi 3 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        page 29 1
        page 36 1
        page 36 1
        stopMidi -1
        page s28SweetheartVoice 1
        playMidi 2 0
        mapJump 321 12
        page 36 1
        page s28Sweetheart 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page s28Sweetheart 1
        page 36 1
        page hero 1
        page 36 1
        page s28Sweetheart 1
        mapJump 321 9
        page s28Referee 1
        mapJump 321 13
        page s28Referee 1
        playMidi 122 0
        mapJump 321 10
        page s28Referee 1
        playMidi 2 0
        mapJump 321 14
        page s28Sweetheart 1
        page 36 1
        set 12826=1
        mapJump 321 15
        mapShow 54 0 1 11 0 0 0 2
        set 262=1
        set 701=2810
    )"},
    {"with the party: 26 and the hero, then the tournament", "isAlone 0; chrRnd 26 noBranch noBranch noBranch", "", R"(
        playMidi 103 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 36 2
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        removeParty 16
        set 12825=1
        mapJump 56 1
        set 701=2808
        mapJump 321 0
        playMidi 3 0
        mapJump 321 1
        page hero 1
        mapJump 321 2
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 36 1
        page 36 1
        playMidi 9 0
        mapJump 321 3
        page s28Referee 1
        mapJump 321 4
        page s28Referee 1
        playMidi 121 0
        mapJump 321 5
        page commentAlt 1
        page commentAlt 1
        mapJump 321 6
        page commentAlt 1
        mapJump 321 7
        page commentAlt 1
        mapJump 321 8
        page commentAlt 1
        stopMidi -1
        mapJump 321 11
        playMidi 3 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 36 1
        page 36 1
        stopMidi -1
        page s28SweetheartVoice 1
        playMidi 2 0
        mapJump 321 12
        page 36 1
        page s28Sweetheart 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page s28Sweetheart 1
        page 36 1
        page hero 1
        page 36 1
        page s28Sweetheart 1
        mapJump 321 9
        page s28Referee 1
        mapJump 321 13
        page s28Referee 1
        playMidi 122 0
        mapJump 321 10
        page s28Referee 1
        playMidi 2 0
        mapJump 321 14
        page s28Sweetheart 1
        page 36 1
        set 12826=1
        mapJump 321 15
        mapShow 54 0 1 11 0 0 0 2
        set 262=1
        set 701=2810
    )"},
    {"with the party: 21 alone remarks", "isAlone 0; chrRnd 21 30 31", "", R"(
        playMidi 103 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 36 2
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        removeParty 16
        set 12825=1
        mapJump 56 1
        set 701=2808
        mapJump 321 0
        playMidi 3 0
        mapJump 321 1
        page hero 1
        mapJump 321 2
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page 36 1
        page 36 1
        playMidi 9 0
        mapJump 321 3
        page s28Referee 1
        mapJump 321 4
        page s28Referee 1
        playMidi 121 0
        mapJump 321 5
        page commentAlt 1
        page commentAlt 1
        mapJump 321 6
        page commentAlt 1
        mapJump 321 7
        page commentAlt 1
        mapJump 321 8
        page commentAlt 1
        stopMidi -1
        mapJump 321 11
        playMidi 3 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page 36 1
        page 36 1
        stopMidi -1
        page s28SweetheartVoice 1
        playMidi 2 0
        mapJump 321 12
        page 36 1
        page s28Sweetheart 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page s28Sweetheart 1
        page 36 1
        page hero 1
        page 36 1
        page s28Sweetheart 1
        mapJump 321 9
        page s28Referee 1
        mapJump 321 13
        page s28Referee 1
        playMidi 122 0
        mapJump 321 10
        page s28Referee 1
        playMidi 2 0
        mapJump 321 14
        page s28Sweetheart 1
        page 36 1
        set 12826=1
        mapJump 321 15
        mapShow 54 0 1 11 0 0 0 2
        set 262=1
        set 701=2810
    )"},
    {"with the party: nobody answers, no remark", "isAlone 0; chrRnd noBranch 23 26", "", R"(
        playMidi 103 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 36 2
        chrRnd 21 23 24 25 26 27 28 29 30 31
        removeParty 16
        set 12825=1
        mapJump 56 1
        set 701=2808
        mapJump 321 0
        playMidi 3 0
        mapJump 321 1
        page hero 1
        mapJump 321 2
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page 36 1
        page 36 1
        playMidi 9 0
        mapJump 321 3
        page s28Referee 1
        mapJump 321 4
        page s28Referee 1
        playMidi 121 0
        mapJump 321 5
        page commentAlt 1
        page commentAlt 1
        mapJump 321 6
        page commentAlt 1
        mapJump 321 7
        page commentAlt 1
        mapJump 321 8
        page commentAlt 1
        stopMidi -1
        mapJump 321 11
        playMidi 3 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page 36 1
        page 36 1
        stopMidi -1
        page s28SweetheartVoice 1
        playMidi 2 0
        mapJump 321 12
        page 36 1
        page s28Sweetheart 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page s28Sweetheart 1
        page 36 1
        page hero 1
        page 36 1
        page s28Sweetheart 1
        mapJump 321 9
        page s28Referee 1
        mapJump 321 13
        page s28Referee 1
        playMidi 122 0
        mapJump 321 10
        page s28Referee 1
        playMidi 2 0
        mapJump 321 14
        page s28Sweetheart 1
        page 36 1
        set 12826=1
        mapJump 321 15
        mapShow 54 0 1 11 0 0 0 2
        set 262=1
        set 701=2810
    )"},
};

// Runs every slot 09 row, alone and with the party, through the same check as the other tables.
TEST(Chap03Scenes, c3scene28_09) { vrtest::expectCases(c3scene28_09, kC3scene28_09, chap03test::kForm); }

// Slot 11 is the tournament alone, with no variables at start. It has three chrRnd lines, each
// over 21 and 23 to 31, and closes with set 12826=1, mapJump 321 15, mapShow 54 0 1 11 0 0 0 2,
// set 262=1 and set 701=2810. The first pick gives its single page before two pages 36, or page
// hero for noBranch. In the second line, only 29 adds a return, page 29, page hero, page 29. The
// shown picks 23, 26, 28, 30 and 31 each give one page, and noBranch gives page hero.
const vrtest::SceneCase kC3scene28_11[] = {
    {"25, 29 and 24", "chrRnd 25 29 24", "", R"(
        mapJump 321 0
        playMidi 3 0
        mapJump 321 1
        page hero 1
        mapJump 321 2
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page 36 1
        page 36 1
        playMidi 9 0
        mapJump 321 3
        page s28Referee 1
        mapJump 321 4
        page s28Referee 1
        playMidi 121 0
        mapJump 321 5
        page commentAlt 1
        page commentAlt 1
        mapJump 321 6
        page commentAlt 1
        mapJump 321 7
        page commentAlt 1
        mapJump 321 8
        page commentAlt 1
        stopMidi -1
        mapJump 321 11
        playMidi 3 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        page 29 1
        page 36 1
        page 36 1
        stopMidi -1
        page s28SweetheartVoice 1
        playMidi 2 0
        mapJump 321 12
        page 36 1
        page s28Sweetheart 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page s28Sweetheart 1
        page 36 1
        page hero 1
        page 36 1
        page s28Sweetheart 1
        mapJump 321 9
        page s28Referee 1
        mapJump 321 13
        page s28Referee 1
        playMidi 122 0
        mapJump 321 10
        page s28Referee 1
        playMidi 2 0
        mapJump 321 14
        page s28Sweetheart 1
        page 36 1
        set 12826=1
        mapJump 321 15
        mapShow 54 0 1 11 0 0 0 2
        set 262=1
        set 701=2810
    )"},
    {"nobody answers", "chrRnd noBranch noBranch noBranch", "", R"(
        mapJump 321 0
        playMidi 3 0
        mapJump 321 1
        page hero 1
        mapJump 321 2
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 36 1
        page 36 1
        playMidi 9 0
        mapJump 321 3
        page s28Referee 1
        mapJump 321 4
        page s28Referee 1
        playMidi 121 0
        mapJump 321 5
        page commentAlt 1
        page commentAlt 1
        mapJump 321 6
        page commentAlt 1
        mapJump 321 7
        page commentAlt 1
        mapJump 321 8
        page commentAlt 1
        stopMidi -1
        mapJump 321 11
        playMidi 3 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 36 1
        page 36 1
        stopMidi -1
        page s28SweetheartVoice 1
        playMidi 2 0
        mapJump 321 12
        page 36 1
        page s28Sweetheart 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page s28Sweetheart 1
        page 36 1
        page hero 1
        page 36 1
        page s28Sweetheart 1
        mapJump 321 9
        page s28Referee 1
        mapJump 321 13
        page s28Referee 1
        playMidi 122 0
        mapJump 321 10
        page s28Referee 1
        playMidi 2 0
        mapJump 321 14
        page s28Sweetheart 1
        page 36 1
        set 12826=1
        mapJump 321 15
        mapShow 54 0 1 11 0 0 0 2
        set 262=1
        set 701=2810
    )"},
    {"21, 30 and 31", "chrRnd 21 30 31", "", R"(
        mapJump 321 0
        playMidi 3 0
        mapJump 321 1
        page hero 1
        mapJump 321 2
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page 36 1
        page 36 1
        playMidi 9 0
        mapJump 321 3
        page s28Referee 1
        mapJump 321 4
        page s28Referee 1
        playMidi 121 0
        mapJump 321 5
        page commentAlt 1
        page commentAlt 1
        mapJump 321 6
        page commentAlt 1
        mapJump 321 7
        page commentAlt 1
        mapJump 321 8
        page commentAlt 1
        stopMidi -1
        mapJump 321 11
        playMidi 3 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page 36 1
        page 36 1
        stopMidi -1
        page s28SweetheartVoice 1
        playMidi 2 0
        mapJump 321 12
        page 36 1
        page s28Sweetheart 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page s28Sweetheart 1
        page 31 1
        page 36 1
        page hero 1
        page 36 1
        page s28Sweetheart 1
        mapJump 321 9
        page s28Referee 1
        mapJump 321 13
        page s28Referee 1
        playMidi 122 0
        mapJump 321 10
        page s28Referee 1
        playMidi 2 0
        mapJump 321 14
        page s28Sweetheart 1
        page 36 1
        set 12826=1
        mapJump 321 15
        mapShow 54 0 1 11 0 0 0 2
        set 262=1
        set 701=2810
    )"},
    {"23, 23 and 26", "chrRnd 23 23 26", "", R"(
        mapJump 321 0
        playMidi 3 0
        mapJump 321 1
        page hero 1
        mapJump 321 2
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page 36 1
        page 36 1
        playMidi 9 0
        mapJump 321 3
        page s28Referee 1
        mapJump 321 4
        page s28Referee 1
        playMidi 121 0
        mapJump 321 5
        page commentAlt 1
        page commentAlt 1
        mapJump 321 6
        page commentAlt 1
        mapJump 321 7
        page commentAlt 1
        mapJump 321 8
        page commentAlt 1
        stopMidi -1
        mapJump 321 11
        playMidi 3 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page 36 1
        page 36 1
        stopMidi -1
        page s28SweetheartVoice 1
        playMidi 2 0
        mapJump 321 12
        page 36 1
        page s28Sweetheart 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page 36 1
        page hero 1
        page 36 1
        page s28Sweetheart 1
        mapJump 321 9
        page s28Referee 1
        mapJump 321 13
        page s28Referee 1
        playMidi 122 0
        mapJump 321 10
        page s28Referee 1
        playMidi 2 0
        mapJump 321 14
        page s28Sweetheart 1
        page 36 1
        set 12826=1
        mapJump 321 15
        mapShow 54 0 1 11 0 0 0 2
        set 262=1
        set 701=2810
    )"},
    {"27, 28 and 28", "chrRnd 27 28 28", "", R"(
        mapJump 321 0
        playMidi 3 0
        mapJump 321 1
        page hero 1
        mapJump 321 2
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page 36 1
        page 36 1
        playMidi 9 0
        mapJump 321 3
        page s28Referee 1
        mapJump 321 4
        page s28Referee 1
        playMidi 121 0
        mapJump 321 5
        page commentAlt 1
        page commentAlt 1
        mapJump 321 6
        page commentAlt 1
        mapJump 321 7
        page commentAlt 1
        mapJump 321 8
        page commentAlt 1
        stopMidi -1
        mapJump 321 11
        playMidi 3 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page 36 1
        page 36 1
        stopMidi -1
        page s28SweetheartVoice 1
        playMidi 2 0
        mapJump 321 12
        page 36 1
        page s28Sweetheart 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page s28Sweetheart 1
        page 36 1
        page hero 1
        page 36 1
        page s28Sweetheart 1
        mapJump 321 9
        page s28Referee 1
        mapJump 321 13
        page s28Referee 1
        playMidi 122 0
        mapJump 321 10
        page s28Referee 1
        playMidi 2 0
        mapJump 321 14
        page s28Sweetheart 1
        page 36 1
        set 12826=1
        mapJump 321 15
        mapShow 54 0 1 11 0 0 0 2
        set 262=1
        set 701=2810
    )"},
};

// Checks each slot 11 row, from three named picks to none at all.
TEST(Chap03Scenes, c3scene28_11) { vrtest::expectCases(c3scene28_11, kC3scene28_11, chap03test::kForm); }

// Slot 13 opens with page 36 in its (alone) or (group) form, following isAlone, and then shows one
// of three page runs. 12823=1 with 10021=1 gives 21's run, and 12822=1 with 10027=1 gives 27's
// run, even when the hero is alone. The row with both flags, 10021 set and 10027 unset, shows 21's
// run winning. A flag set to 1 whose register is unset gives hero pages with the hero's told line:
// the (if) form for 12822 and the (else) form for 12823.
const vrtest::SceneCase kC3scene28_13[] = {
    {"27 fetched it and is here; the hero alone otherwise", "isAlone 1; chrRnd 25", "12822=1 10027=1", R"(
        playMidi 2 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 36 1 (alone) "君のおかげで勝てた。ありがとう。"
        page 27 1
        page 36 1
        page 27 1
        page 36 1
        page 27 1
        page 27 1
        page 36 1
        page 36 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page 36 1
        mapJump 56 2
        set 12801=1
        clearDestination
        endScenario 2800
        set 701=2899
    )"},
    {"21 fetched it and is here", "isAlone 0; chrRnd noBranch", "12823=1 10021=1", R"(
        playMidi 2 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 36 1 (group) "皆のおかげで勝てた。ありがとう。"
        page 21 1
        page 36 1
        page 21 1
        page 36 1
        page 21 1
        page 21 1
        page 36 1
        page 36 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 36 1
        mapJump 56 2
        set 12801=1
        clearDestination
        endScenario 2800
        set 701=2899
    )"},
    {"27 fetched it and is away: the hero tells it, naming her", "isAlone 0; chrRnd 30", "12822=1", R"(
        playMidi 2 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 36 1 (group) "皆のおかげで勝てた。ありがとう。"
        page hero 1
        page 36 1
        page hero 1 (if) "ユーリエに、大会が終わるまで黙っていろと言われてたんだが。"
        page hero 1
        page 36 1
        page hero 1
        page 36 1
        page 36 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page 36 1
        mapJump 56 2
        set 12801=1
        clearDestination
        endScenario 2800
        set 701=2899
    )"},
    {"21 fetched it and is away: the hero tells it, naming her", "isAlone 0; chrRnd 21", "12823=1", R"(
        playMidi 2 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 36 1 (group) "皆のおかげで勝てた。ありがとう。"
        page hero 1
        page 36 1
        page hero 1 (else) "アイネに、大会が終わるまで黙っていろと言われてたんだが。"
        page hero 1
        page 36 1
        page hero 1
        page 36 1
        page 36 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page 36 1
        mapJump 56 2
        set 12801=1
        clearDestination
        endScenario 2800
        set 701=2899
    )"},
    {"nobody fetched it: the hero tells it, no extra page", "isAlone 0; chrRnd 27", "10021=1 10027=1", R"(
        playMidi 2 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 36 1 (group) "皆のおかげで勝てた。ありがとう。"
        page hero 1
        page 36 1
        page hero 1
        page 36 1
        page hero 1
        page 36 1
        page 36 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page 36 1
        mapJump 56 2
        set 12801=1
        clearDestination
        endScenario 2800
        set 701=2899
    )"},
    {"27's flag with her register at 2: no extra page", "isAlone 0; chrRnd 23", "12822=1 10027=2", R"(
        playMidi 2 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 36 1 (group) "皆のおかげで勝てた。ありがとう。"
        page hero 1
        page 36 1
        page hero 1
        page 36 1
        page hero 1
        page 36 1
        page 36 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page 36 1
        mapJump 56 2
        set 12801=1
        clearDestination
        endScenario 2800
        set 701=2899
    )"},
    {"both flags, 21 here and 27 away: 21 tells it", "isAlone 0; chrRnd 24", "12822=1 12823=1 10021=1", R"(
        playMidi 2 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 36 1 (group) "皆のおかげで勝てた。ありがとう。"
        page 21 1
        page 36 1
        page 21 1
        page 36 1
        page 21 1
        page 21 1
        page 36 1
        page 36 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page 36 1
        mapJump 56 2
        set 12801=1
        clearDestination
        endScenario 2800
        set 701=2899
    )"},
    {"27's flag at 2 with her away: not set, no extra page", "isAlone 0; chrRnd 23", "12822=2", R"(
        playMidi 2 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 36 1 (group) "皆のおかげで勝てた。ありがとう。"
        page hero 1
        page 36 1
        page hero 1
        page 36 1
        page hero 1
        page 36 1
        page 36 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page 36 1
        mapJump 56 2
        set 12801=1
        clearDestination
        endScenario 2800
        set 701=2899
    )"},
    {"21's flag at 2 with her away: not set, no extra page", "isAlone 0; chrRnd 23", "12823=2", R"(
        playMidi 2 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 36 1 (group) "皆のおかげで勝てた。ありがとう。"
        page hero 1
        page 36 1
        page hero 1
        page 36 1
        page hero 1
        page 36 1
        page 36 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page 36 1
        mapJump 56 2
        set 12801=1
        clearDestination
        endScenario 2800
        set 701=2899
    )"},
};

// Runs all slot 13 rows, covering each mix of the two fetch flags and the two helper registers.
TEST(Chap03Scenes, c3scene28_13) { vrtest::expectCases(c3scene28_13, kC3scene28_13, chap03test::kForm); }

// Slot 15 closes the other way. A chrRnd over 23 to 31 without 27 gives the picked page. When no
// listed pick arrives, by noBranch or by a value such as 27 that is not in the list, it gives page
// hero. Unlike slot 13, it runs removeParty 16 and sets 12824=1 along with 12801. After
// endScenario 2800 and set 701=2899, it still emits mapShow 11 0 1 15 0 0 0 2.
const vrtest::SceneCase kC3scene28_15[] = {
    {"23 says goodbye", "chrRnd 23", "", R"(
        playMidi 115 0
        mapJump 61 1
        page 36 1
        chrRnd 23 24 25 26 28 29 30 31
        page 23 1
        page 36 1
        mapJump 61 2
        removeParty 16
        set 12801=1
        set 12824=1
        clearDestination
        endScenario 2800
        set 701=2899
        mapShow 11 0 1 15 0 0 0 2
    )"},
    {"27 is not in the list: the hero's page", "chrRnd 27", "", R"(
        playMidi 115 0
        mapJump 61 1
        page 36 1
        chrRnd 23 24 25 26 28 29 30 31
        page hero 1
        page 36 1
        mapJump 61 2
        removeParty 16
        set 12801=1
        set 12824=1
        clearDestination
        endScenario 2800
        set 701=2899
        mapShow 11 0 1 15 0 0 0 2
    )"},
    {"nobody answers: the hero's page", "chrRnd noBranch", "", R"(
        playMidi 115 0
        mapJump 61 1
        page 36 1
        chrRnd 23 24 25 26 28 29 30 31
        page hero 1
        page 36 1
        mapJump 61 2
        removeParty 16
        set 12801=1
        set 12824=1
        clearDestination
        endScenario 2800
        set 701=2899
        mapShow 11 0 1 15 0 0 0 2
    )"},
};

// Checks the three slot 15 rows, including the pick that falls outside the chrRnd list.
TEST(Chap03Scenes, c3scene28_15) { vrtest::expectCases(c3scene28_15, kC3scene28_15, chap03test::kForm); }

} // namespace
