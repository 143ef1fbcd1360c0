// Side scenario 63: the footsteps once and their repeat; the roof talk's
// two menus by topLove and the four endings each answer leads to.
#include <gtest/gtest.h>

#include "chap03_cases.h"

namespace {

// The guard is 10352. When it is absent the first night runs: it sets 10350 and 10352 to 1, starts
// scenario 6300, then sets 262=1 and 701=7302, so the next run of the same scene takes the short
// path. Any nonzero 10352 (1 or 3 here) leaves only stopMidi 0 and set 262=1. The row that presets
// 701=5 expects no set 701, so the short path leaves 701 as it was. Both paths expect set 262=1;
// on the first night it comes after startScenario.
const vrtest::SceneCase kC3scene63_03[] = {
    {"the first night", "", "", R"(
        stopMidi 0
        mapJump 38 152
        set 10350=1
        page hero 1
        page hero 1
        mapJump 38 153
        mapJump 38 154
        page hero 1
        set 10352=1
        mapJump 38 268
        startScenario 6300
        set 262=1
        set 701=7302
    )"},
    {"already played: music stopped, state 1, nothing else", "", "10352=1 701=5", R"(
        stopMidi 0
        set 262=1
    )"},
    {"the guard reads any value but 0", "", "10352=3", R"(
        stopMidi 0
        set 262=1
    )"},
};

// The menu after topLove depends on whether 24 is liked best: topLove 24 gives choose 3 [12 12
// 12], and 25, 21 or 0 give [16 16 16]. Answers 2 and 3 play the same pages under either menu;
// compare the rows for 24 and for nobody on answer 2. Only answer 1 splits. Under 12 it gives
// addLove/subHurt 24 10 with set 10356=1; under 16 it gives addLove/addHurt 24 1 with mapJump 38
// 161. Answer 0 goes from the menu straight to the shared close. set 262=0 appears only in the row
// that presets 262=1.
const vrtest::SceneCase kC3scene63_07[] = {
    {"24 liked best, first answer: ending 1; the state of the footsteps cleared", "topLove 24; messSelectStart 1", "262=1", R"(
        playMidi 2 0
        set 262=0
        mapJump 38 238
        page hero 1
        page 24 1
        mapJump 38 155
        page hero 1
        drawBU 4 1 1 1
        page 24 1
        page 24 1
        page 24 1
        page hero 1
        drawEV 410 1 1
        page 24 2
        page hero 1
        page 24 1
        page 24 1
        page hero 1
        page 24 2
        page hero 1
        page 24 1
        page 24 1
        page hero 1
        page 24 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        topLove
        choose 3 [12 12 12]
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        clearCG 1
        page hero 1
        page hero 1
        drawBU 4 1 1 1
        page 24 1
        mapJump 38 156
        page 24 1
        clearCG 1
        mapJump 38 157
        drawBU 4 2 1 1
        page 24 1
        page 24 1
        page 24 1
        clearCG 1
        set 10356=1
        addLove 24 10
        subHurt 24 10
        mapJump 38 158
        mapJump 38 159
        set 701=7308
        set 10354=1
        set 10355=1
        mapShow 78 0 3 2 0 0 0 2
        clearDestination
        endScenario 6300
        set 701=7399
    )"},
    {"24 liked best, second answer: ending 3", "topLove 24; messSelectStart 2", "", R"(
        playMidi 2 0
        mapJump 38 238
        page hero 1
        page 24 1
        mapJump 38 155
        page hero 1
        drawBU 4 1 1 1
        page 24 1
        page 24 1
        page 24 1
        page hero 1
        drawEV 410 1 1
        page 24 2
        page hero 1
        page 24 1
        page 24 1
        page hero 1
        page 24 2
        page hero 1
        page 24 1
        page 24 1
        page hero 1
        page 24 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        topLove
        choose 3 [12 12 12]
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page 24 1
        page hero 1
        page 24 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        clearCG 1
        mapJump 38 156
        drawBU 4 1 1 1
        page 24 1
        mapJump 38 157
        page 24 1
        page hero 1
        clearCG 1
        addLove 24 3
        subHurt 24 3
        mapJump 38 158
        mapJump 38 159
        set 701=7308
        set 10354=1
        set 10355=1
        mapShow 78 0 3 2 0 0 0 2
        clearDestination
        endScenario 6300
        set 701=7399
    )"},
    {"24 liked best, third answer: ending 4", "topLove 24; messSelectStart 3", "", R"(
        playMidi 2 0
        mapJump 38 238
        page hero 1
        page 24 1
        mapJump 38 155
        page hero 1
        drawBU 4 1 1 1
        page 24 1
        page 24 1
        page 24 1
        page hero 1
        drawEV 410 1 1
        page 24 2
        page hero 1
        page 24 1
        page 24 1
        page hero 1
        page 24 2
        page hero 1
        page 24 1
        page 24 1
        page hero 1
        page 24 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        topLove
        choose 3 [12 12 12]
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        clearCG 1
        mapJump 38 156
        drawBU 4 1 1 1
        page 24 1
        clearCG 1
        addLove 24 1
        addHurt 24 1
        mapJump 38 161
        mapJump 38 159
        set 701=7308
        set 10354=1
        set 10355=1
        mapShow 78 0 3 2 0 0 0 2
        clearDestination
        endScenario 6300
        set 701=7399
    )"},
    {"25 liked best, first answer: ending 2", "topLove 25; messSelectStart 1", "10356=7", R"(
        playMidi 2 0
        mapJump 38 238
        page hero 1
        page 24 1
        mapJump 38 155
        page hero 1
        drawBU 4 1 1 1
        page 24 1
        page 24 1
        page 24 1
        page hero 1
        drawEV 410 1 1
        page 24 2
        page hero 1
        page 24 1
        page 24 1
        page hero 1
        page 24 2
        page hero 1
        page 24 1
        page 24 1
        page hero 1
        page 24 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        topLove
        choose 3 [16 16 16]
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        clearCG 1
        mapJump 38 156
        drawBU 4 1 1 1
        page 24 1
        clearCG 1
        mapJump 38 161
        mapJump 38 159
        addLove 24 1
        addHurt 24 1
        set 701=7308
        set 10354=1
        set 10355=1
        mapShow 78 0 3 2 0 0 0 2
        clearDestination
        endScenario 6300
        set 701=7399
    )"},
    {"nobody liked best, second answer: ending 3", "topLove 0; messSelectStart 2", "", R"(
        playMidi 2 0
        mapJump 38 238
        page hero 1
        page 24 1
        mapJump 38 155
        page hero 1
        drawBU 4 1 1 1
        page 24 1
        page 24 1
        page 24 1
        page hero 1
        drawEV 410 1 1
        page 24 2
        page hero 1
        page 24 1
        page 24 1
        page hero 1
        page 24 2
        page hero 1
        page 24 1
        page 24 1
        page hero 1
        page 24 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        topLove
        choose 3 [16 16 16]
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page 24 1
        page hero 1
        page 24 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        clearCG 1
        mapJump 38 156
        drawBU 4 1 1 1
        page 24 1
        mapJump 38 157
        page 24 1
        page hero 1
        clearCG 1
        addLove 24 3
        subHurt 24 3
        mapJump 38 158
        mapJump 38 159
        set 701=7308
        set 10354=1
        set 10355=1
        mapShow 78 0 3 2 0 0 0 2
        clearDestination
        endScenario 6300
        set 701=7399
    )"},
    {"21 liked best, third answer: ending 4", "topLove 21; messSelectStart 3", "", R"(
        playMidi 2 0
        mapJump 38 238
        page hero 1
        page 24 1
        mapJump 38 155
        page hero 1
        drawBU 4 1 1 1
        page 24 1
        page 24 1
        page 24 1
        page hero 1
        drawEV 410 1 1
        page 24 2
        page hero 1
        page 24 1
        page 24 1
        page hero 1
        page 24 2
        page hero 1
        page 24 1
        page 24 1
        page hero 1
        page 24 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        topLove
        choose 3 [16 16 16]
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        clearCG 1
        mapJump 38 156
        drawBU 4 1 1 1
        page 24 1
        clearCG 1
        addLove 24 1
        addHurt 24 1
        mapJump 38 161
        mapJump 38 159
        set 701=7308
        set 10354=1
        set 10355=1
        mapShow 78 0 3 2 0 0 0 2
        clearDestination
        endScenario 6300
        set 701=7399
    )"},
    {"no answer: no ending, the scenario closed all the same", "topLove 24; messSelectStart 0", "", R"(
        playMidi 2 0
        mapJump 38 238
        page hero 1
        page 24 1
        mapJump 38 155
        page hero 1
        drawBU 4 1 1 1
        page 24 1
        page 24 1
        page 24 1
        page hero 1
        drawEV 410 1 1
        page 24 2
        page hero 1
        page 24 1
        page 24 1
        page hero 1
        page 24 2
        page hero 1
        page 24 1
        page 24 1
        page hero 1
        page 24 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        topLove
        choose 3 [12 12 12]
        set 701=7308
        set 10354=1
        set 10355=1
        mapShow 78 0 3 2 0 0 0 2
        clearDestination
        endScenario 6300
        set 701=7399
    )"},
};

// Binds the footsteps scene to its three rows. Only the two names in this call tie the scene to
// the table, so they must stay in step.
TEST(Chap03Scenes, c3scene63_03) { vrtest::expectCases(c3scene63_03, kC3scene63_03, chap03test::kForm); }
// Binds the roof talk to its seven rows, which cover both menus and every answer, including 0.
TEST(Chap03Scenes, c3scene63_07) { vrtest::expectCases(c3scene63_07, kC3scene63_07, chap03test::kForm); }

} // namespace
