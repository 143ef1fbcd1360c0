// Side scenario 64: the opening remark; the shower only between the
// opening and the close (and its map jump scene); the closing talk with
// each of its three answers, and the one without a menu.
#include <gtest/gtest.h>

#include "chap03_cases.h"

namespace {

// With no flags preset, the remark sets 10585 to 1, the value that kC3scene64_03 needs before the
// shower can play. It then starts scenario 6400 and sets 701=7400.
const vrtest::SceneCase kC3scene64_02[] = {
    {"the remark opens the scenario", "", "", R"(
        playMidi 108 0
        page hero 2
        set 10585=1
        startScenario 6400
        set 701=7400
    )"},
};

// The shower needs 10585 at exactly 1 and 10587 unset. With 10585 absent or at 2, only playMidi 12
// is expected, and the same holds with 10587=1, the flag both closing talks set. When the shower
// plays it sets 701=7402 and 10586=1 and ends on mapJump 38 240.
const vrtest::SceneCase kC3scene64_03[] = {
    {"open and not closed: the shower", "", "10585=1", R"(
        playMidi 12 0
        drawEV 580 1 1
        page s64Voice 1
        page hero 1
        page s64Voice 1
        page hero 1
        clearCG 1
        mapJump 38 130
        page hero 1
        page hero 1
        set 701=7402
        set 10586=1
        mapJump 38 240
    )"},
    {"before the opening: music only", "", "", R"(
        playMidi 12 0
    )"},
    {"opening flag neither 0 nor 1: music only", "", "10585=2", R"(
        playMidi 12 0
    )"},
    {"after a closing scene: music only", "", "10585=1 10587=1", R"(
        playMidi 12 0
    )"},
};

// There is one row per answer of choose 3 [26 26 26]. Answer 1 adds 2 to 25's love, answer 2 adds
// 3, answer 3 subtracts 2, and answer 0 skips every page after the menu and changes no love. All
// four close the same way: clearCG, set 10587=1, clearDestination, endScenario 6400 and 701=7499.
const vrtest::SceneCase kC3scene64_05[] = {
    {"very beautiful after all", "messSelectStart 1", "", R"(
        playMidi 108 0
        mapJump 38 132
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        mapJump 38 133
        playMidi 3 0
        drawBU 5 2 1 1
        page 25 1
        mapJump 38 56
        page hero 1
        drawBU 5 1 1 1
        page 25 2
        page hero 1
        choose 3 [26 26 26]
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        page 25 1
        page hero 1
        addLove 25 2
        clearCG 1
        set 10587=1
        clearDestination
        endScenario 6400
        set 701=7499
    )"},
    {"prettier without the glasses", "messSelectStart 2", "", R"(
        playMidi 108 0
        mapJump 38 132
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        mapJump 38 133
        playMidi 3 0
        drawBU 5 2 1 1
        page 25 1
        mapJump 38 56
        page hero 1
        drawBU 5 1 1 1
        page 25 2
        page hero 1
        choose 3 [26 26 26]
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page tavernMaster 1
        addLove 25 3
        clearCG 1
        set 10587=1
        clearDestination
        endScenario 6400
        set 701=7499
    )"},
    {"not pretty with the glasses", "messSelectStart 3", "", R"(
        playMidi 108 0
        mapJump 38 132
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        mapJump 38 133
        playMidi 3 0
        drawBU 5 2 1 1
        page 25 1
        mapJump 38 56
        page hero 1
        drawBU 5 1 1 1
        page 25 2
        page hero 1
        choose 3 [26 26 26]
        page hero 1
        page hero 1
        page 25 1
        drawBU 5 2 1 1
        page 25 1
        page hero 1
        page tavernMaster 1
        subLove 25 2
        clearCG 1
        set 10587=1
        clearDestination
        endScenario 6400
        set 701=7499
    )"},
    {"no answer: no affection", "messSelectStart 0", "", R"(
        playMidi 108 0
        mapJump 38 132
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        mapJump 38 133
        playMidi 3 0
        drawBU 5 2 1 1
        page 25 1
        mapJump 38 56
        page hero 1
        drawBU 5 1 1 1
        page 25 2
        page hero 1
        choose 3 [26 26 26]
        clearCG 1
        set 10587=1
        clearDestination
        endScenario 6400
        set 701=7499
    )"},
};

// Without the menu there is no playMidi 3, no drawBU and no love change. The close, from set
// 10587=1 to 701=7499, is copied from kC3scene64_05, so an edit to the close has to be made in
// both tables.
const vrtest::SceneCase kC3scene64_06[] = {
    {"the closing talk without a menu", "", "", R"(
        playMidi 108 0
        mapJump 38 132
        page hero 2
        page tavernMaster 1
        page hero 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 133
        page 25 1
        mapJump 38 56
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page tavernMaster 1
        set 10587=1
        clearDestination
        endScenario 6400
        set 701=7499
    )"},
};

// Each scene gets its own TEST, so a failing table is reported under its own scene name.
TEST(Chap03Scenes, c3scene64_02) { vrtest::expectCases(c3scene64_02, kC3scene64_02, chap03test::kForm); }
TEST(Chap03Scenes, c3scene64_03) { vrtest::expectCases(c3scene64_03, kC3scene64_03, chap03test::kForm); }
// The answer table and the menu-less table carry the same closing lines, so they should change
// together.
TEST(Chap03Scenes, c3scene64_05) { vrtest::expectCases(c3scene64_05, kC3scene64_05, chap03test::kForm); }
TEST(Chap03Scenes, c3scene64_06) { vrtest::expectCases(c3scene64_06, kC3scene64_06, chap03test::kForm); }

} // namespace
