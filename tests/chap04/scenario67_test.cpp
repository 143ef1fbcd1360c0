// Side scenario 67: the host by flags 10504 and 10206 read as = 1 at each of
// its pages, the start and the map show with REG_SCENARIO_STATE, and the two
// closes.
#include <gtest/gtest.h>

#include "chap04_cases.h"

namespace {

// Host cases, where the third string presets registers. With both 10504 and 10206 at 1, character
// 25 appears in the opening anyOrder and on the first of the two last pages, with the tavern
// master on the second. With only 10206 at 1, 31 takes both. With neither, the tavern master hosts
// and his opening count merges to 6. Each case sets 262 to 1, so the preset 5 in the first case is
// overwritten before mapShow.
const vrtest::SceneCase kC4scene67_02[] = {
    {"both flags: character 25 hosts", "", "10504=1 10206=1 262=5", R"(
        set 14413=1
        mapJump 38 62
        playMidi 16 0
        drawBU 17 1 1 1
        anyOrder 12: 37 6, 25 3, tavernMaster 3
        clearCG 1
        mapJump 38 63
        set 14415=1
        page 37 1
        page hero 1
        mapJump 38 64
        anyOrder 23: 37 13, hero 10
        playMidi 2 0
        drawEV 520 1 1
        anyOrder 6: 37 3, hero 3
        clearCG 1
        playMidi 3 0
        page 37 1
        mapJump 38 65
        page tavernMaster 1
        mapJump 38 66
        page 37 1
        mapJump 38 67
        page 25 1
        page tavernMaster 1
        set 14414=1
        startScenario 6700
        set 262=1
        set 701=7700
        mapShow 78 0 3 2 0 0 0 2
    )"},
    {"flag 10206 only: character 31 hosts", "", "10504=2 10206=1", R"(
        set 14413=1
        mapJump 38 62
        playMidi 16 0
        drawBU 17 1 1 1
        anyOrder 12: 37 6, 31 3, tavernMaster 3
        clearCG 1
        mapJump 38 63
        set 14415=1
        page 37 1
        page hero 1
        mapJump 38 64
        anyOrder 23: 37 13, hero 10
        playMidi 2 0
        drawEV 520 1 1
        anyOrder 6: 37 3, hero 3
        clearCG 1
        playMidi 3 0
        page 37 1
        mapJump 38 65
        page tavernMaster 1
        mapJump 38 66
        page 37 1
        mapJump 38 67
        page 31 1
        page 31 1
        set 14414=1
        startScenario 6700
        set 262=1
        set 701=7700
        mapShow 78 0 3 2 0 0 0 2
    )"},
    {"neither flag at 1: the tavern master hosts", "", "10504=2 10206=2", R"(
        set 14413=1
        mapJump 38 62
        playMidi 16 0
        drawBU 17 1 1 1
        anyOrder 12: 37 6, tavernMaster 6
        clearCG 1
        mapJump 38 63
        set 14415=1
        page 37 1
        page hero 1
        mapJump 38 64
        anyOrder 23: 37 13, hero 10
        playMidi 2 0
        drawEV 520 1 1
        anyOrder 6: 37 3, hero 3
        clearCG 1
        playMidi 3 0
        page 37 1
        mapJump 38 65
        page tavernMaster 1
        mapJump 38 66
        page 37 1
        mapJump 38 67
        page tavernMaster 1
        page tavernMaster 1
        set 14414=1
        startScenario 6700
        set 262=1
        set 701=7700
        mapShow 78 0 3 2 0 0 0 2
    )"},
};

// The dream starts with 262 at 1 and puts it back at 0. It sets 14416 as well as 14417 and ends
// 6700 with no map jump.
const vrtest::SceneCase kC4scene67_03[] = {
    {"the dream: the state back at 0, the close, no map jump", "", "262=1", R"(
        playMidi 3 0
        set 262=0
        anyOrder 6: hero 6
        set 14416=1
        set 14417=1
        clearDestination
        endScenario 6700
        set 701=7799
    )"},
};

// The news close goes to map 38 149 and sets only 14417. Both closes clear the destination before
// endScenario 6700 and leave 701 at 7799.
const vrtest::SceneCase kC4scene67_04[] = {
    {"the tavern master's news: the close", "", "", R"(
        playMidi 108 0
        mapJump 38 149
        anyOrder 6: tavernMaster 3, hero 3
        set 14417=1
        clearDestination
        endScenario 6700
        set 701=7799
    )"},
};

} // namespace

// Each of the three scene routines is checked against its own case array under chapter 4's kForm.
TEST(Chap04Scenario67Scenes, c4scene67_02) { vrtest::expectCases(c4scene67_02, kC4scene67_02, chap04test::kForm); }
TEST(Chap04Scenario67Scenes, c4scene67_03) { vrtest::expectCases(c4scene67_03, kC4scene67_03, chap04test::kForm); }
TEST(Chap04Scenario67Scenes, c4scene67_04) { vrtest::expectCases(c4scene67_04, kC4scene67_04, chap04test::kForm); }
