// Side scenario 56's meeting: the alone test over the nine read as = 1, each
// pick's rows and its answer for nobody, the three answers and no answer,
// and the close on every path; slot 3's alone test over all ten.
#include <gtest/gtest.h>

#include "chap04_cases.h"

namespace {

// The first isAlone covers the nine other than 29; with company, chrRnd's pick adds lines before
// playMidi 9. messSelectStart answers choose 3. Answers 1 and 3 make no second alone test and end
// with addLove 29 1 or 3. Answer 2 asks isAlone again; with company it jumps to the pick's step,
// then 17, that step plus 10, then 27, then plus 20 (26 gives 12, 17, 22, 27, 32; 21 starts at 8,
// 24 at 10, 25 at 11, 30 at 15, 31 at 16) and adds no affection. noBranch leaves only 27.
const vrtest::SceneCase kC4scene56_02[] = {
    {"alone, stopping her: +1", "isAlone 1; messSelectStart 1", "", R"(
        drawBU 9 1 1 1
        page 29 1
        mapJump 435 1
        page s56Drunkard 1
        mapJump 435 2
        anyOrder 5: 29 1, s56Drunkard 3, hero 1
        drawBU 9 3 1 1
        page 29 1
        page s56Drunkard 1
        drawBU 9 2 1 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        anyOrder 3: hero 1, s56Drunkard 2
        playMidi 9 0
        mapJump 435 3
        drawBU 9 2 1 1
        page 29 1
        choose 3 [22 22 22]
        clearCG 1
        mapJump 435 4
        page hero 1
        mapJump 435 5
        anyOrder 6: 29 4, hero 2
        mapJump 435 6
        stopMidi -1
        page hero 1
        addLove 29 1
        set 10620=1
        startScenario 5600
        set 701=6600
    )"},
    {"character 21 along, watching: her exchange with steps 8, 18 and 28", "isAlone 0 0; chrRnd 21 21; messSelectStart 2", "", R"(
        drawBU 9 1 1 1
        page 29 1
        mapJump 435 1
        page s56Drunkard 1
        mapJump 435 2
        anyOrder 5: 29 1, s56Drunkard 3, hero 1
        drawBU 9 3 1 1
        page 29 1
        page s56Drunkard 1
        drawBU 9 2 1 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        anyOrder 3: hero 1, 21 1, s56Drunkard 1
        playMidi 9 0
        mapJump 435 3
        drawBU 9 2 1 1
        page 29 1
        choose 3 [22 22 22]
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        mapJump 435 8
        page 21 1
        mapJump 435 17
        page 29 1
        mapJump 435 18
        anyOrder 4: 21 2, hero 2
        mapJump 435 27
        mapJump 435 28
        page hero 1
        page 29 1
        clearCG 1
        mapJump 435 6
        stopMidi -1
        page hero 1
        set 10620=1
        startScenario 5600
        set 701=6600
    )"},
    {"character 23 along, hitting the man: her remark after the blow, +3", "isAlone 0; chrRnd 23 23; messSelectStart 3", "", R"(
        drawBU 9 1 1 1
        page 29 1
        mapJump 435 1
        page s56Drunkard 1
        mapJump 435 2
        anyOrder 5: 29 1, s56Drunkard 3, hero 1
        drawBU 9 3 1 1
        page 29 1
        page s56Drunkard 1
        drawBU 9 2 1 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        anyOrder 5: hero 1, 23 2, s56Drunkard 2
        playMidi 9 0
        mapJump 435 3
        drawBU 9 2 1 1
        page 29 1
        choose 3 [22 22 22]
        clearCG 1
        mapJump 435 37
        page hero 1
        mapJump 435 38
        page 29 1
        mapJump 435 39
        page s56Drunkard 1
        mapJump 435 7
        page soundEffect 1
        page s56Drunkard 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 23 1
        drawBU 9 2 1 1
        anyOrder 4: 29 1, hero 2, s56Drunkard 1
        drawBU 9 3 1 1
        page 29 1
        page 29 1
        clearCG 1
        mapJump 435 40
        stopMidi -1
        page hero 1
        addLove 29 3
        set 10620=1
        startScenario 5600
        set 701=6600
    )"},
    {"character 26's five pages; watching with 26: steps 12, 22 and 32", "isAlone 0 0; chrRnd 26 26; messSelectStart 2", "", R"(
        drawBU 9 1 1 1
        page 29 1
        mapJump 435 1
        page s56Drunkard 1
        mapJump 435 2
        anyOrder 5: 29 1, s56Drunkard 3, hero 1
        drawBU 9 3 1 1
        page 29 1
        page s56Drunkard 1
        drawBU 9 2 1 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        anyOrder 5: 26 2, hero 1, s56Drunkard 2
        playMidi 9 0
        mapJump 435 3
        drawBU 9 2 1 1
        page 29 1
        choose 3 [22 22 22]
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        mapJump 435 12
        page 26 1
        mapJump 435 17
        page 29 1
        mapJump 435 22
        anyOrder 3: 26 1, hero 2
        mapJump 435 27
        mapJump 435 32
        page hero 1
        page 29 1
        clearCG 1
        mapJump 435 6
        stopMidi -1
        page hero 1
        set 10620=1
        startScenario 5600
        set 701=6600
    )"},
    {"character 31's four pages; watching with 31: her two pages first, steps 16, 26 and 36", "isAlone 0 0; chrRnd 31 31; messSelectStart 2", "", R"(
        drawBU 9 1 1 1
        page 29 1
        mapJump 435 1
        page s56Drunkard 1
        mapJump 435 2
        anyOrder 5: 29 1, s56Drunkard 3, hero 1
        drawBU 9 3 1 1
        page 29 1
        page s56Drunkard 1
        drawBU 9 2 1 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        anyOrder 4: 31 2, s56Drunkard 2
        playMidi 9 0
        mapJump 435 3
        drawBU 9 2 1 1
        page 29 1
        choose 3 [22 22 22]
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        mapJump 435 16
        page 31 1
        page 29 1
        mapJump 435 17
        page hero 1
        mapJump 435 26
        page 31 1
        page hero 1
        mapJump 435 27
        mapJump 435 36
        page hero 1
        page 29 1
        clearCG 1
        mapJump 435 6
        stopMidi -1
        page hero 1
        set 10620=1
        startScenario 5600
        set 701=6600
    )"},
    {"characters 24, 25, 27, 28 and 30 at the first pick; watching with 30", "isAlone 0 0; chrRnd 30 30; messSelectStart 2", "", R"(
        drawBU 9 1 1 1
        page 29 1
        mapJump 435 1
        page s56Drunkard 1
        mapJump 435 2
        anyOrder 5: 29 1, s56Drunkard 3, hero 1
        drawBU 9 3 1 1
        page 29 1
        page s56Drunkard 1
        drawBU 9 2 1 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 30 1
        page s56Drunkard 1
        playMidi 9 0
        mapJump 435 3
        drawBU 9 2 1 1
        page 29 1
        choose 3 [22 22 22]
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        mapJump 435 15
        page 30 1
        mapJump 435 17
        page 29 1
        mapJump 435 25
        page 30 1
        page hero 1
        mapJump 435 27
        mapJump 435 35
        page hero 1
        page 29 1
        clearCG 1
        mapJump 435 6
        stopMidi -1
        page hero 1
        set 10620=1
        startScenario 5600
        set 701=6600
    )"},
    {"character 25; watching with 25", "isAlone 0 0; chrRnd 25 25; messSelectStart 2", "", R"(
        drawBU 9 1 1 1
        page 29 1
        mapJump 435 1
        page s56Drunkard 1
        mapJump 435 2
        anyOrder 5: 29 1, s56Drunkard 3, hero 1
        drawBU 9 3 1 1
        page 29 1
        page s56Drunkard 1
        drawBU 9 2 1 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 25 1
        page s56Drunkard 1
        playMidi 9 0
        mapJump 435 3
        drawBU 9 2 1 1
        page 29 1
        choose 3 [22 22 22]
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        mapJump 435 11
        page 25 1
        mapJump 435 17
        page 29 1
        mapJump 435 21
        page 25 1
        page hero 1
        mapJump 435 27
        mapJump 435 31
        page hero 1
        page 29 1
        clearCG 1
        mapJump 435 6
        stopMidi -1
        page hero 1
        set 10620=1
        startScenario 5600
        set 701=6600
    )"},
    {"character 27, stopping her", "isAlone 0; chrRnd 27; messSelectStart 1", "", R"(
        drawBU 9 1 1 1
        page 29 1
        mapJump 435 1
        page s56Drunkard 1
        mapJump 435 2
        anyOrder 5: 29 1, s56Drunkard 3, hero 1
        drawBU 9 3 1 1
        page 29 1
        page s56Drunkard 1
        drawBU 9 2 1 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        anyOrder 3: 27 1, s56Drunkard 2
        playMidi 9 0
        mapJump 435 3
        drawBU 9 2 1 1
        page 29 1
        choose 3 [22 22 22]
        clearCG 1
        mapJump 435 4
        page hero 1
        mapJump 435 5
        anyOrder 6: 29 4, hero 2
        mapJump 435 6
        stopMidi -1
        page hero 1
        addLove 29 1
        set 10620=1
        startScenario 5600
        set 701=6600
    )"},
    {"character 28, stopping her", "isAlone 0; chrRnd 28; messSelectStart 1", "", R"(
        drawBU 9 1 1 1
        page 29 1
        mapJump 435 1
        page s56Drunkard 1
        mapJump 435 2
        anyOrder 5: 29 1, s56Drunkard 3, hero 1
        drawBU 9 3 1 1
        page 29 1
        page s56Drunkard 1
        drawBU 9 2 1 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        anyOrder 3: 28 1, s56Drunkard 2
        playMidi 9 0
        mapJump 435 3
        drawBU 9 2 1 1
        page 29 1
        choose 3 [22 22 22]
        clearCG 1
        mapJump 435 4
        page hero 1
        mapJump 435 5
        anyOrder 6: 29 4, hero 2
        mapJump 435 6
        stopMidi -1
        page hero 1
        addLove 29 1
        set 10620=1
        startScenario 5600
        set 701=6600
    )"},
    {"character 24; watching with 24", "isAlone 0 0; chrRnd 24 24; messSelectStart 2", "", R"(
        drawBU 9 1 1 1
        page 29 1
        mapJump 435 1
        page s56Drunkard 1
        mapJump 435 2
        anyOrder 5: 29 1, s56Drunkard 3, hero 1
        drawBU 9 3 1 1
        page 29 1
        page s56Drunkard 1
        drawBU 9 2 1 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        anyOrder 3: hero 1, 24 1, s56Drunkard 1
        playMidi 9 0
        mapJump 435 3
        drawBU 9 2 1 1
        page 29 1
        choose 3 [22 22 22]
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        mapJump 435 10
        page 24 1
        mapJump 435 17
        page 29 1
        mapJump 435 20
        page 24 1
        page hero 1
        mapJump 435 27
        mapJump 435 30
        page hero 1
        page 29 1
        clearCG 1
        mapJump 435 6
        stopMidi -1
        page hero 1
        set 10620=1
        startScenario 5600
        set 701=6600
    )"},
    {"nobody picked; watching, nobody picked: step 27 alone", "isAlone 0 0; chrRnd noBranch noBranch; messSelectStart 2", "", R"(
        drawBU 9 1 1 1
        page 29 1
        mapJump 435 1
        page s56Drunkard 1
        mapJump 435 2
        anyOrder 5: 29 1, s56Drunkard 3, hero 1
        drawBU 9 3 1 1
        page 29 1
        page s56Drunkard 1
        drawBU 9 2 1 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        playMidi 9 0
        mapJump 435 3
        drawBU 9 2 1 1
        page 29 1
        choose 3 [22 22 22]
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        mapJump 435 27
        page hero 1
        page 29 1
        clearCG 1
        mapJump 435 6
        stopMidi -1
        page hero 1
        set 10620=1
        startScenario 5600
        set 701=6600
    )"},
    {"nobody picked; hitting the man, nobody picked: no companion page", "isAlone 0; chrRnd noBranch noBranch; messSelectStart 3", "", R"(
        drawBU 9 1 1 1
        page 29 1
        mapJump 435 1
        page s56Drunkard 1
        mapJump 435 2
        anyOrder 5: 29 1, s56Drunkard 3, hero 1
        drawBU 9 3 1 1
        page 29 1
        page s56Drunkard 1
        drawBU 9 2 1 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        playMidi 9 0
        mapJump 435 3
        drawBU 9 2 1 1
        page 29 1
        choose 3 [22 22 22]
        clearCG 1
        mapJump 435 37
        page hero 1
        mapJump 435 38
        page 29 1
        mapJump 435 39
        page s56Drunkard 1
        mapJump 435 7
        page soundEffect 1
        page s56Drunkard 1
        chrRnd 21 23 24 25 26 27 28 30 31
        drawBU 9 2 1 1
        anyOrder 4: 29 1, hero 2, s56Drunkard 1
        drawBU 9 3 1 1
        page 29 1
        page 29 1
        clearCG 1
        mapJump 435 40
        stopMidi -1
        page hero 1
        addLove 29 3
        set 10620=1
        startScenario 5600
        set 701=6600
    )"},
    {"alone, watching alone: no affection change", "isAlone 1 1; messSelectStart 2", "", R"(
        drawBU 9 1 1 1
        page 29 1
        mapJump 435 1
        page s56Drunkard 1
        mapJump 435 2
        anyOrder 5: 29 1, s56Drunkard 3, hero 1
        drawBU 9 3 1 1
        page 29 1
        page s56Drunkard 1
        drawBU 9 2 1 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        anyOrder 3: hero 1, s56Drunkard 2
        playMidi 9 0
        mapJump 435 3
        drawBU 9 2 1 1
        page 29 1
        choose 3 [22 22 22]
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page 29 1
        page s56Drunkard 1
        clearCG 1
        mapJump 435 7
        anyOrder 3: soundEffect 1, s56Drunkard 1, hero 1
        drawBU 9 2 1 1
        page 29 1
        page 29 1
        clearCG 1
        mapJump 435 6
        stopMidi -1
        page hero 1
        set 10620=1
        startScenario 5600
        set 701=6600
    )"},
    {"alone, no answer: no branch, the close all the same", "isAlone 1; messSelectStart 4", "10620=1", R"(
        drawBU 9 1 1 1
        page 29 1
        mapJump 435 1
        page s56Drunkard 1
        mapJump 435 2
        anyOrder 5: 29 1, s56Drunkard 3, hero 1
        drawBU 9 3 1 1
        page 29 1
        page s56Drunkard 1
        drawBU 9 2 1 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        anyOrder 3: hero 1, s56Drunkard 2
        playMidi 9 0
        mapJump 435 3
        drawBU 9 2 1 1
        page 29 1
        choose 3 [22 22 22]
        startScenario 5600
        set 701=6600
    )"},
};

// isAlone here checks all ten, 29 included, but chrRnd picks from the nine without 29. So a party
// whose only member is 29 is not alone and still gets no page from the pick. 21's pick plays three
// pages, two of 21 and one of the hero, in any order.
const vrtest::SceneCase kC4scene56_03[] = {
    {"alone: the hero's page", "isAlone 1", "", R"(
        playMidi 109 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
    )"},
    {"character 21 urges him", "isAlone 0; chrRnd 21", "", R"(
        playMidi 109 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        anyOrder 3: 21 2, hero 1
    )"},
    {"only character 29 along: nobody picked, no page", "isAlone 0; chrRnd noBranch", "", R"(
        playMidi 109 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
    )"},
};

} // namespace

// Besides the three answers, the answer-4 row starts with 10620 at 1 and expects the trace to go
// from choose straight to startScenario 5600 and 701=6600, with no clearCG, no stopMidi and no
// flag write.
TEST(Chap04Scenario56Scenes, c4scene56_02) { vrtest::expectCases(c4scene56_02, kC4scene56_02, chap04test::kForm); }
// Slot 3 runs only playMidi 109, the alone test and the pick. No flag or affection call appears in
// any of its rows.
TEST(Chap04Scenario56Scenes, c4scene56_03) { vrtest::expectCases(c4scene56_03, kC4scene56_03, chap04test::kForm); }
