// The trace of scenario 14 from its first scene to the hand-over, shared by
// the tests of scenario 13 (whose last scene runs it) and scenario 14. The
// hole {choice} holds what the gift choice plays.
#pragma once

#include <string>

namespace chap01test {

inline const std::string kScenario14Gift = R"(
    playMidi 16 0
    talk 7: hero 3, 37 3, parameter 1
    subItem 104 1
    choose 3
    {choice}
    drawEV 120 1 1
    talk 6: hero 2, 37 2, comment 1, commentAlt 1
    clearCG 1
    talk 7: hero 4, 37 3
    set 11401=1
    set 11402=1
    clearDestination
    endScenario 1400
    set 701=1499
    mapJump 275 1
    set 250=2
    set 301=2
    set 11106=1
    eyeCatch 0
    recoveryAll
    mapShow 78 0 3 2 0 0 0 2
)";

inline const std::string kScenario14 = R"(
    mapShow 78 0 1 10 1 0 0 2
    openEventView
    playMidi 108 0
    talk 6: tavernMaster 4, hero 2
    set 701=1402
    set 11302=1
    mapShow 76 6 2 -1 1 64 67 3
    openEventView
)" + kScenario14Gift;

} // namespace chap01test
