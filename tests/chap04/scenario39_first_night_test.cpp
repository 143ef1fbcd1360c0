// Scenario 39's first night: played only with the patrol started (13904
// read as = 1) and the night not yet played (13905 read as = 0), every pick's
// rows and its answer for nobody.
#include <gtest/gtest.h>

#include "chap04_cases.h"

namespace {

// Rows for the first night. The first four rows carry eight picks each from ids 21 and 23 to 31,
// and each ends with 13905=1, 262=1 and 701=3906. The last four start with 13904 unset or at 2, or
// with 13905 at 1 or 2, and expect only playMidi 9 0. So the night plays only when 13904 is 1 and
// 13905 is unset. A pick's rows depend on its step: 21 gives page 21 1 at step 3, but 21 1,
// s39Stranger 2, hero 1 at step 4. In every row of this file, the number after anyOrder equals the
// sum of the page counts; for example, 28 2 plus hero 3 gives 5.
const vrtest::SceneCase kC4scene39_10[] = {
    {"the first night, picks 26 28 21 26 28 24 27 21", "chrRnd 26 28 21 26 28 24 27 21", "13904=1", R"(
        playMidi 9 0
        page s39WomanVoice 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 3: hero 2, 26 1
        mapJump 44 4
        page hero 1
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 5: 28 2, hero 3
        mapJump 44 5
        page hero 1
        mapJump 44 6
        page s39Stranger 1
        mapJump 44 7
        page s39BlackDog 1
        page hero 1
        mapJump 44 8
        playMidi 10 0
        page s39Stranger 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        mapJump 44 6
        anyOrder 4: s39Stranger 2, hero 2
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 6: 26 2, s39Stranger 3, hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 5: 28 2, hero 2, s39Stranger 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 5: 24 1, hero 2, s39Stranger 2
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 6: 27 1, 22 1, hero 2, s39Woman 1, s39Stranger 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page s39Stranger 1
        set 13905=1
        page hero 1
        set 262=1
        mapJump 44 9
        set 701=3906
    )"},
    {"the first night, picks 30 30 23 30 23 29 31 30", "chrRnd 30 30 23 30 23 29 31 30", "13904=1", R"(
        playMidi 9 0
        page s39WomanVoice 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        mapJump 44 4
        page hero 1
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 3: 30 1, hero 2
        mapJump 44 5
        page hero 1
        mapJump 44 6
        page s39Stranger 1
        mapJump 44 7
        page s39BlackDog 1
        page hero 1
        mapJump 44 8
        playMidi 10 0
        page s39Stranger 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        mapJump 44 6
        anyOrder 4: s39Stranger 2, hero 2
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 6: 30 2, s39Stranger 3, hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 4: 23 1, hero 2, s39Stranger 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 5: 29 1, hero 2, s39Stranger 2
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 8: 31 2, hero 4, s39Woman 1, s39Stranger 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page s39Stranger 1
        set 13905=1
        page hero 1
        set 262=1
        mapJump 44 9
        set 701=3906
    )"},
    {"the first night, picks 21 23 21 21 21 30 21 21", "chrRnd 21 23 21 21 21 30 21 21", "13904=1", R"(
        playMidi 9 0
        page s39WomanVoice 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        mapJump 44 4
        page hero 1
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        mapJump 44 5
        page hero 1
        mapJump 44 6
        page s39Stranger 1
        mapJump 44 7
        page s39BlackDog 1
        page hero 1
        mapJump 44 8
        playMidi 10 0
        page s39Stranger 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        mapJump 44 6
        anyOrder 4: s39Stranger 2, hero 2
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 4: 21 1, s39Stranger 2, hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 4: 21 1, hero 2, s39Stranger 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 5: 30 1, hero 2, s39Stranger 2
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 5: 21 1, hero 2, s39Woman 1, s39Stranger 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page s39Stranger 1
        set 13905=1
        page hero 1
        set 262=1
        mapJump 44 9
        set 701=3906
    )"},
    {"the first night, nobody picked: the hero's pages in steps 10, 12 and 20 only", "chrRnd noBranch noBranch noBranch noBranch noBranch noBranch noBranch noBranch", "13904=1", R"(
        playMidi 9 0
        page s39WomanVoice 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        mapJump 44 4
        page hero 1
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 44 5
        page hero 1
        mapJump 44 6
        page s39Stranger 1
        mapJump 44 7
        page s39BlackDog 1
        page hero 1
        mapJump 44 8
        playMidi 10 0
        page s39Stranger 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 44 6
        anyOrder 4: s39Stranger 2, hero 2
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 4: hero 2, s39Stranger 2
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page s39Stranger 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 3: s39Stranger 2, hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 4: hero 2, s39Woman 1, s39Stranger 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page s39Stranger 1
        set 13905=1
        page hero 1
        set 262=1
        mapJump 44 9
        set 701=3906
    )"},
    {"patrol not started: the music only", "", "", R"(
        playMidi 9 0
    )"},
    {"patrol flag at 2: the music only", "", "13904=2", R"(
        playMidi 9 0
    )"},
    {"night already played: the music only", "", "13904=1 13905=1", R"(
        playMidi 9 0
    )"},
    {"night flag at 2: the music only", "", "13904=1 13905=2", R"(
        playMidi 9 0
    )"},
};

} // namespace

// Runs the first-night rows with kForm. The nobody row gives each step's fallback: nothing at step
// 1, and page hero 1 at steps 2, 3 and 8.
TEST(Chap04Scenario39Scenes, c4scene39_10) { vrtest::expectCases(c4scene39_10, kC4scene39_10, chap04test::kForm); }
