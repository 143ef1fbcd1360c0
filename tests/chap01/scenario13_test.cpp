// Scenario 13: the stranger, the flight, the thug's battle and the
// stranger's warning, then the chain on into scenario 14.
#include <gtest/gtest.h>

#include "chap01_cases.h"
#include "scene_trace.h"

namespace {

const vrtest::SceneCase kC1scene13_02a[] = {
    {"Every branch of its first three picks", "chrRnd 21", "", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its first three picks (2)", "chrRnd 23", "", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its first three picks (3)", "chrRnd 24", "", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its first three picks (4)", "chrRnd 25", "", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its first three picks (5)", "chrRnd 26", "", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its first three picks (6)", "chrRnd 27", "", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its first three picks (7)", "chrRnd 28", "", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its first three picks (8)", "chrRnd 30", "", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its first three picks (9)", "chrRnd 31", "", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its first three picks (10)", "chrRnd 29", "", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its first three picks (11)", " | chrRnd -1 | chrRnd 0 -1 | chrRnd 0 0 -1 | chrRnd 0 0 0 -1 | chrRnd 0 0 0 0 -1 | chrRnd 0 0 0 0 22 | chrRnd 0 0 0 0 28 | chrRnd 0 0 0 0 32 | chrRnd 0 0 0 20 | chrRnd 0 0 0 22 | chrRnd 0 0 0 32 | chrRnd 0 0 20 | chrRnd 0 0 22 | chrRnd 0 0 32 | chrRnd 0 20 | chrRnd 0 22 | chrRnd 0 32 | chrRnd 20 | chrRnd 22 | chrRnd 32", "", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its first three picks (12)", "chrRnd 0 21", "", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its first three picks (13)", "chrRnd 0 23", "", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its first three picks (14)", "chrRnd 0 24", "", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its first three picks (15)", "chrRnd 0 25", "", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its first three picks (16)", "chrRnd 0 26", "", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its first three picks (17)", "chrRnd 0 27", "", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its first three picks (18)", "chrRnd 0 28", "", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its first three picks (19)", "chrRnd 0 29", "", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its first three picks (20)", "chrRnd 0 30", "", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its first three picks (21)", "chrRnd 0 31", "", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its first three picks (22)", "chrRnd 0 0 21", "", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its first three picks (23)", "chrRnd 0 0 23", "", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its first three picks (24)", "chrRnd 0 0 24", "", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its first three picks (25)", "chrRnd 0 0 25", "", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its first three picks (26)", "chrRnd 0 0 26", "", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its first three picks (27)", "chrRnd 0 0 27", "", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its first three picks (28)", "chrRnd 0 0 28", "", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its first three picks (29)", "chrRnd 0 0 29", "", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its first three picks (30)", "chrRnd 0 0 30", "", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its first three picks (31)", "chrRnd 0 0 31", "", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its last two picks", "chrRnd 0 0 0 21", "", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its last two picks (2)", "chrRnd 0 0 0 23", "", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its last two picks (3)", "chrRnd 0 0 0 24", "", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its last two picks (4)", "chrRnd 0 0 0 25", "", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its last two picks (5)", "chrRnd 0 0 0 26", "", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its last two picks (6)", "chrRnd 0 0 0 27", "", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its last two picks (7)", "chrRnd 0 0 0 28", "", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its last two picks (8)", "chrRnd 0 0 0 29", "", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its last two picks (9)", "chrRnd 0 0 0 30", "", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its last two picks (10)", "chrRnd 0 0 0 31", "", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its last two picks (11)", "chrRnd 0 0 0 0 21", "", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its last two picks (12)", "chrRnd 0 0 0 0 23", "", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 23 1
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its last two picks (13)", "chrRnd 0 0 0 0 27", "", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 27 1
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its last two picks (14)", "chrRnd 0 0 0 0 24", "", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 24 1
        page hero 1
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its last two picks (15)", "chrRnd 0 0 0 0 25", "", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 25 1
        page hero 1
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its last two picks (16)", "chrRnd 0 0 0 0 30", "", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 30 1
        page hero 1
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its last two picks (17)", "chrRnd 0 0 0 0 31", "", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 31 1
        page hero 1
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its last two picks (18)", "chrRnd 0 0 0 0 26", "", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its last two picks (19)", "chrRnd 0 0 0 0 29", "", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 29 1
        page hero 1
        page hero 1
        page 29 1
        page hero 1
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Alone and character28", "isAlone 0 0 0 0 1", "", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Alone and character28 (2)", "isAlone 0 0 0 0 1", "10028=1", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        set 11303=1
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Alone and character28 (3)", "", "10028=1", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        set 11303=1
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Alone and character28 (4)", "isAlone 0 0 0 0 2", "10028=2", R"(
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
};

const vrtest::SceneCase kC1scene13_02[] = {
    {"Every branch of its first two picks", "chrRnd 21", "", R"(
        mapJump 67 4
        playMidi 6 0
        page 【　フードの女　】 1
        drawBU 18 1 1 1
        set 11300=1
        startScenario 1300
        set 701=1300
        page hero 1
        page 【　フードの女　】 2
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page 【　リディア　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        clearCG 1
        stopMidi -1
        page 【　リディア　】 1
        playMidi 12 0
        page hero 1
        mapJump 67 6
        page 【　リディア　】 1
        mapJump 67 7
        page hero 1
        mapJump 67 8
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        closeEventView
        battle 1012
        s067so001 9
        viewBattleAfter
        openEventView
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its first two picks (2)", "chrRnd 23", "", R"(
        mapJump 67 4
        playMidi 6 0
        page 【　フードの女　】 1
        drawBU 18 1 1 1
        set 11300=1
        startScenario 1300
        set 701=1300
        page hero 1
        page 【　フードの女　】 2
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page 【　リディア　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        clearCG 1
        stopMidi -1
        page 【　リディア　】 1
        playMidi 12 0
        page hero 1
        mapJump 67 6
        page 【　リディア　】 1
        mapJump 67 7
        page hero 1
        mapJump 67 8
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        closeEventView
        battle 1012
        s067so001 9
        viewBattleAfter
        openEventView
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its first two picks (3)", "chrRnd 24", "", R"(
        mapJump 67 4
        playMidi 6 0
        page 【　フードの女　】 1
        drawBU 18 1 1 1
        set 11300=1
        startScenario 1300
        set 701=1300
        page hero 1
        page 【　フードの女　】 2
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page 【　リディア　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        clearCG 1
        stopMidi -1
        page 【　リディア　】 1
        playMidi 12 0
        page hero 1
        mapJump 67 6
        page 【　リディア　】 1
        mapJump 67 7
        page hero 1
        mapJump 67 8
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        closeEventView
        battle 1012
        s067so001 9
        viewBattleAfter
        openEventView
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its first two picks (4)", "chrRnd 25", "", R"(
        mapJump 67 4
        playMidi 6 0
        page 【　フードの女　】 1
        drawBU 18 1 1 1
        set 11300=1
        startScenario 1300
        set 701=1300
        page hero 1
        page 【　フードの女　】 2
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page 【　リディア　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        clearCG 1
        stopMidi -1
        page 【　リディア　】 1
        playMidi 12 0
        page hero 1
        mapJump 67 6
        page 【　リディア　】 1
        mapJump 67 7
        page hero 1
        mapJump 67 8
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        closeEventView
        battle 1012
        s067so001 9
        viewBattleAfter
        openEventView
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its first two picks (5)", "chrRnd 26", "", R"(
        mapJump 67 4
        playMidi 6 0
        page 【　フードの女　】 1
        drawBU 18 1 1 1
        set 11300=1
        startScenario 1300
        set 701=1300
        page hero 1
        page 【　フードの女　】 2
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page 【　リディア　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        clearCG 1
        stopMidi -1
        page 【　リディア　】 1
        playMidi 12 0
        page hero 1
        mapJump 67 6
        page 【　リディア　】 1
        mapJump 67 7
        page hero 1
        mapJump 67 8
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        closeEventView
        battle 1012
        s067so001 9
        viewBattleAfter
        openEventView
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its first two picks (6)", "chrRnd 27", "", R"(
        mapJump 67 4
        playMidi 6 0
        page 【　フードの女　】 1
        drawBU 18 1 1 1
        set 11300=1
        startScenario 1300
        set 701=1300
        page hero 1
        page 【　フードの女　】 2
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page 【　リディア　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        clearCG 1
        stopMidi -1
        page 【　リディア　】 1
        playMidi 12 0
        page hero 1
        mapJump 67 6
        page 【　リディア　】 1
        mapJump 67 7
        page hero 1
        mapJump 67 8
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        closeEventView
        battle 1012
        s067so001 9
        viewBattleAfter
        openEventView
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its first two picks (7)", "chrRnd 28", "", R"(
        mapJump 67 4
        playMidi 6 0
        page 【　フードの女　】 1
        drawBU 18 1 1 1
        set 11300=1
        startScenario 1300
        set 701=1300
        page hero 1
        page 【　フードの女　】 2
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page 【　リディア　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        clearCG 1
        stopMidi -1
        page 【　リディア　】 1
        playMidi 12 0
        page hero 1
        mapJump 67 6
        page 【　リディア　】 1
        mapJump 67 7
        page hero 1
        mapJump 67 8
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        closeEventView
        battle 1012
        s067so001 9
        viewBattleAfter
        openEventView
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its first two picks (8)", "chrRnd 29", "", R"(
        mapJump 67 4
        playMidi 6 0
        page 【　フードの女　】 1
        drawBU 18 1 1 1
        set 11300=1
        startScenario 1300
        set 701=1300
        page hero 1
        page 【　フードの女　】 2
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page 【　リディア　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        clearCG 1
        stopMidi -1
        page 【　リディア　】 1
        playMidi 12 0
        page hero 1
        mapJump 67 6
        page 【　リディア　】 1
        mapJump 67 7
        page hero 1
        mapJump 67 8
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        closeEventView
        battle 1012
        s067so001 9
        viewBattleAfter
        openEventView
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its first two picks (9)", "chrRnd 30", "", R"(
        mapJump 67 4
        playMidi 6 0
        page 【　フードの女　】 1
        drawBU 18 1 1 1
        set 11300=1
        startScenario 1300
        set 701=1300
        page hero 1
        page 【　フードの女　】 2
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page 【　リディア　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        clearCG 1
        stopMidi -1
        page 【　リディア　】 1
        playMidi 12 0
        page hero 1
        mapJump 67 6
        page 【　リディア　】 1
        mapJump 67 7
        page hero 1
        mapJump 67 8
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        closeEventView
        battle 1012
        s067so001 9
        viewBattleAfter
        openEventView
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its first two picks (10)", "chrRnd 31", "", R"(
        mapJump 67 4
        playMidi 6 0
        page 【　フードの女　】 1
        drawBU 18 1 1 1
        set 11300=1
        startScenario 1300
        set 701=1300
        page hero 1
        page 【　フードの女　】 2
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page 【　リディア　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        clearCG 1
        stopMidi -1
        page 【　リディア　】 1
        playMidi 12 0
        page hero 1
        mapJump 67 6
        page 【　リディア　】 1
        mapJump 67 7
        page hero 1
        mapJump 67 8
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        closeEventView
        battle 1012
        s067so001 9
        viewBattleAfter
        openEventView
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its first two picks (11)", " | chrRnd -1 | chrRnd 0 -1 | chrRnd 0 0 -1 | chrRnd 0 0 20 | chrRnd 0 0 22 | chrRnd 0 0 32 | chrRnd 0 20 | chrRnd 0 22 | chrRnd 0 32 | chrRnd 20 | chrRnd 22 | chrRnd 32 | isAlone 2 2", "", R"(
        mapJump 67 4
        playMidi 6 0
        page 【　フードの女　】 1
        drawBU 18 1 1 1
        set 11300=1
        startScenario 1300
        set 701=1300
        page hero 1
        page 【　フードの女　】 2
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        clearCG 1
        stopMidi -1
        page 【　リディア　】 1
        playMidi 12 0
        page hero 1
        mapJump 67 6
        page 【　リディア　】 1
        mapJump 67 7
        page hero 1
        mapJump 67 8
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        closeEventView
        battle 1012
        s067so001 9
        viewBattleAfter
        openEventView
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its first two picks (12)", "chrRnd 0 21", "", R"(
        mapJump 67 4
        playMidi 6 0
        page 【　フードの女　】 1
        drawBU 18 1 1 1
        set 11300=1
        startScenario 1300
        set 701=1300
        page hero 1
        page 【　フードの女　】 2
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page 【　リディア　】 1
        page 21 1
        page 【　リディア　】 1
        page 21 1
        page 21 1
        page hero 1
        page hero 1
        clearCG 1
        stopMidi -1
        page 【　リディア　】 1
        playMidi 12 0
        page hero 1
        mapJump 67 6
        page 【　リディア　】 1
        mapJump 67 7
        page hero 1
        mapJump 67 8
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        closeEventView
        battle 1012
        s067so001 9
        viewBattleAfter
        openEventView
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its first two picks (13)", "chrRnd 0 23", "", R"(
        mapJump 67 4
        playMidi 6 0
        page 【　フードの女　】 1
        drawBU 18 1 1 1
        set 11300=1
        startScenario 1300
        set 701=1300
        page hero 1
        page 【　フードの女　】 2
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page 【　リディア　】 1
        page 23 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        page hero 1
        page hero 1
        clearCG 1
        stopMidi -1
        page 【　リディア　】 1
        playMidi 12 0
        page hero 1
        mapJump 67 6
        page 【　リディア　】 1
        mapJump 67 7
        page hero 1
        mapJump 67 8
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        closeEventView
        battle 1012
        s067so001 9
        viewBattleAfter
        openEventView
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its first two picks (14)", "chrRnd 0 24", "", R"(
        mapJump 67 4
        playMidi 6 0
        page 【　フードの女　】 1
        drawBU 18 1 1 1
        set 11300=1
        startScenario 1300
        set 701=1300
        page hero 1
        page 【　フードの女　】 2
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page 【　リディア　】 1
        page hero 1
        page hero 1
        clearCG 1
        stopMidi -1
        page 【　リディア　】 1
        playMidi 12 0
        page hero 1
        mapJump 67 6
        page 【　リディア　】 1
        mapJump 67 7
        page hero 1
        mapJump 67 8
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        closeEventView
        battle 1012
        s067so001 9
        viewBattleAfter
        openEventView
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its first two picks (15)", "chrRnd 0 25", "", R"(
        mapJump 67 4
        playMidi 6 0
        page 【　フードの女　】 1
        drawBU 18 1 1 1
        set 11300=1
        startScenario 1300
        set 701=1300
        page hero 1
        page 【　フードの女　】 2
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page 【　リディア　】 1
        page hero 1
        page hero 1
        clearCG 1
        stopMidi -1
        page 【　リディア　】 1
        playMidi 12 0
        page hero 1
        mapJump 67 6
        page 【　リディア　】 1
        mapJump 67 7
        page hero 1
        mapJump 67 8
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        closeEventView
        battle 1012
        s067so001 9
        viewBattleAfter
        openEventView
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its first two picks (16)", "chrRnd 0 26", "", R"(
        mapJump 67 4
        playMidi 6 0
        page 【　フードの女　】 1
        drawBU 18 1 1 1
        set 11300=1
        startScenario 1300
        set 701=1300
        page hero 1
        page 【　フードの女　】 2
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page 【　リディア　】 1
        page hero 1
        clearCG 1
        stopMidi -1
        page 【　リディア　】 1
        playMidi 12 0
        page hero 1
        mapJump 67 6
        page 【　リディア　】 1
        mapJump 67 7
        page hero 1
        mapJump 67 8
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        closeEventView
        battle 1012
        s067so001 9
        viewBattleAfter
        openEventView
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its first two picks (17)", "chrRnd 0 27", "", R"(
        mapJump 67 4
        playMidi 6 0
        page 【　フードの女　】 1
        drawBU 18 1 1 1
        set 11300=1
        startScenario 1300
        set 701=1300
        page hero 1
        page 【　フードの女　】 2
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page 【　リディア　】 1
        page 27 1
        page 【　リディア　】 1
        page 27 1
        page 【　リディア　】 1
        page hero 1
        clearCG 1
        stopMidi -1
        page 【　リディア　】 1
        playMidi 12 0
        page hero 1
        mapJump 67 6
        page 【　リディア　】 1
        mapJump 67 7
        page hero 1
        mapJump 67 8
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        closeEventView
        battle 1012
        s067so001 9
        viewBattleAfter
        openEventView
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its first two picks (18)", "chrRnd 0 28", "", R"(
        mapJump 67 4
        playMidi 6 0
        page 【　フードの女　】 1
        drawBU 18 1 1 1
        set 11300=1
        startScenario 1300
        set 701=1300
        page hero 1
        page 【　フードの女　】 2
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page 【　リディア　】 1
        page 28 1
        page 【　リディア　】 1
        page hero 1
        clearCG 1
        stopMidi -1
        page 【　リディア　】 1
        playMidi 12 0
        page hero 1
        mapJump 67 6
        page 【　リディア　】 1
        mapJump 67 7
        page hero 1
        mapJump 67 8
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        closeEventView
        battle 1012
        s067so001 9
        viewBattleAfter
        openEventView
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its first two picks (19)", "chrRnd 0 29", "", R"(
        mapJump 67 4
        playMidi 6 0
        page 【　フードの女　】 1
        drawBU 18 1 1 1
        set 11300=1
        startScenario 1300
        set 701=1300
        page hero 1
        page 【　フードの女　】 2
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        clearCG 1
        stopMidi -1
        page 【　リディア　】 1
        playMidi 12 0
        page hero 1
        mapJump 67 6
        page 【　リディア　】 1
        mapJump 67 7
        page hero 1
        mapJump 67 8
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        closeEventView
        battle 1012
        s067so001 9
        viewBattleAfter
        openEventView
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its first two picks (20)", "chrRnd 0 30", "", R"(
        mapJump 67 4
        playMidi 6 0
        page 【　フードの女　】 1
        drawBU 18 1 1 1
        set 11300=1
        startScenario 1300
        set 701=1300
        page hero 1
        page 【　フードの女　】 2
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        page hero 1
        clearCG 1
        stopMidi -1
        page 【　リディア　】 1
        playMidi 12 0
        page hero 1
        mapJump 67 6
        page 【　リディア　】 1
        mapJump 67 7
        page hero 1
        mapJump 67 8
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        closeEventView
        battle 1012
        s067so001 9
        viewBattleAfter
        openEventView
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of its first two picks (21)", "chrRnd 0 31", "", R"(
        mapJump 67 4
        playMidi 6 0
        page 【　フードの女　】 1
        drawBU 18 1 1 1
        set 11300=1
        startScenario 1300
        set 701=1300
        page hero 1
        page 【　フードの女　】 2
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page 【　リディア　】 1
        page 31 1
        page 【　リディア　】 1
        page 31 1
        page 【　リディア　】 1
        page 31 1
        page hero 1
        clearCG 1
        stopMidi -1
        page 【　リディア　】 1
        playMidi 12 0
        page hero 1
        mapJump 67 6
        page 【　リディア　】 1
        mapJump 67 7
        page hero 1
        mapJump 67 8
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        closeEventView
        battle 1012
        s067so001 9
        viewBattleAfter
        openEventView
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of the thugs pick", "chrRnd 0 0 21", "", R"(
        mapJump 67 4
        playMidi 6 0
        page 【　フードの女　】 1
        drawBU 18 1 1 1
        set 11300=1
        startScenario 1300
        set 701=1300
        page hero 1
        page 【　フードの女　】 2
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        clearCG 1
        stopMidi -1
        page 【　リディア　】 1
        playMidi 12 0
        page hero 1
        mapJump 67 6
        page 【　リディア　】 1
        mapJump 67 7
        page hero 1
        mapJump 67 8
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        closeEventView
        battle 1012
        s067so001 9
        viewBattleAfter
        openEventView
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of the thugs pick (2)", "chrRnd 0 0 23", "", R"(
        mapJump 67 4
        playMidi 6 0
        page 【　フードの女　】 1
        drawBU 18 1 1 1
        set 11300=1
        startScenario 1300
        set 701=1300
        page hero 1
        page 【　フードの女　】 2
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        clearCG 1
        stopMidi -1
        page 【　リディア　】 1
        playMidi 12 0
        page hero 1
        mapJump 67 6
        page 【　リディア　】 1
        mapJump 67 7
        page hero 1
        mapJump 67 8
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        closeEventView
        battle 1012
        s067so001 9
        viewBattleAfter
        openEventView
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of the thugs pick (3)", "chrRnd 0 0 24", "", R"(
        mapJump 67 4
        playMidi 6 0
        page 【　フードの女　】 1
        drawBU 18 1 1 1
        set 11300=1
        startScenario 1300
        set 701=1300
        page hero 1
        page 【　フードの女　】 2
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        clearCG 1
        stopMidi -1
        page 【　リディア　】 1
        playMidi 12 0
        page hero 1
        mapJump 67 6
        page 【　リディア　】 1
        mapJump 67 7
        page hero 1
        mapJump 67 8
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        closeEventView
        battle 1012
        s067so001 9
        viewBattleAfter
        openEventView
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of the thugs pick (4)", "chrRnd 0 0 25", "", R"(
        mapJump 67 4
        playMidi 6 0
        page 【　フードの女　】 1
        drawBU 18 1 1 1
        set 11300=1
        startScenario 1300
        set 701=1300
        page hero 1
        page 【　フードの女　】 2
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        clearCG 1
        stopMidi -1
        page 【　リディア　】 1
        playMidi 12 0
        page hero 1
        mapJump 67 6
        page 【　リディア　】 1
        mapJump 67 7
        page hero 1
        mapJump 67 8
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        closeEventView
        battle 1012
        s067so001 9
        viewBattleAfter
        openEventView
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of the thugs pick (5)", "chrRnd 0 0 26", "", R"(
        mapJump 67 4
        playMidi 6 0
        page 【　フードの女　】 1
        drawBU 18 1 1 1
        set 11300=1
        startScenario 1300
        set 701=1300
        page hero 1
        page 【　フードの女　】 2
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        clearCG 1
        stopMidi -1
        page 【　リディア　】 1
        playMidi 12 0
        page hero 1
        mapJump 67 6
        page 【　リディア　】 1
        mapJump 67 7
        page hero 1
        mapJump 67 8
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        closeEventView
        battle 1012
        s067so001 9
        viewBattleAfter
        openEventView
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of the thugs pick (6)", "chrRnd 0 0 27", "", R"(
        mapJump 67 4
        playMidi 6 0
        page 【　フードの女　】 1
        drawBU 18 1 1 1
        set 11300=1
        startScenario 1300
        set 701=1300
        page hero 1
        page 【　フードの女　】 2
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        clearCG 1
        stopMidi -1
        page 【　リディア　】 1
        playMidi 12 0
        page hero 1
        mapJump 67 6
        page 【　リディア　】 1
        mapJump 67 7
        page hero 1
        mapJump 67 8
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        closeEventView
        battle 1012
        s067so001 9
        viewBattleAfter
        openEventView
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of the thugs pick (7)", "chrRnd 0 0 28", "", R"(
        mapJump 67 4
        playMidi 6 0
        page 【　フードの女　】 1
        drawBU 18 1 1 1
        set 11300=1
        startScenario 1300
        set 701=1300
        page hero 1
        page 【　フードの女　】 2
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        clearCG 1
        stopMidi -1
        page 【　リディア　】 1
        playMidi 12 0
        page hero 1
        mapJump 67 6
        page 【　リディア　】 1
        mapJump 67 7
        page hero 1
        mapJump 67 8
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        closeEventView
        battle 1012
        s067so001 9
        viewBattleAfter
        openEventView
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of the thugs pick (8)", "chrRnd 0 0 29", "", R"(
        mapJump 67 4
        playMidi 6 0
        page 【　フードの女　】 1
        drawBU 18 1 1 1
        set 11300=1
        startScenario 1300
        set 701=1300
        page hero 1
        page 【　フードの女　】 2
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        clearCG 1
        stopMidi -1
        page 【　リディア　】 1
        playMidi 12 0
        page hero 1
        mapJump 67 6
        page 【　リディア　】 1
        mapJump 67 7
        page hero 1
        mapJump 67 8
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        closeEventView
        battle 1012
        s067so001 9
        viewBattleAfter
        openEventView
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of the thugs pick (9)", "chrRnd 0 0 30", "", R"(
        mapJump 67 4
        playMidi 6 0
        page 【　フードの女　】 1
        drawBU 18 1 1 1
        set 11300=1
        startScenario 1300
        set 701=1300
        page hero 1
        page 【　フードの女　】 2
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        clearCG 1
        stopMidi -1
        page 【　リディア　】 1
        playMidi 12 0
        page hero 1
        mapJump 67 6
        page 【　リディア　】 1
        mapJump 67 7
        page hero 1
        mapJump 67 8
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        closeEventView
        battle 1012
        s067so001 9
        viewBattleAfter
        openEventView
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Every branch of the thugs pick (10)", "chrRnd 0 0 31", "", R"(
        mapJump 67 4
        playMidi 6 0
        page 【　フードの女　】 1
        drawBU 18 1 1 1
        set 11300=1
        startScenario 1300
        set 701=1300
        page hero 1
        page 【　フードの女　】 2
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        clearCG 1
        stopMidi -1
        page 【　リディア　】 1
        playMidi 12 0
        page hero 1
        mapJump 67 6
        page 【　リディア　】 1
        mapJump 67 7
        page hero 1
        mapJump 67 8
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        closeEventView
        battle 1012
        s067so001 9
        viewBattleAfter
        openEventView
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"The strangers lone tests speak to the hero alone or to the group", "isAlone 1 1", "", R"(
        mapJump 67 4
        playMidi 6 0
        page 【　フードの女　】 1
        drawBU 18 1 1 1
        set 11300=1
        startScenario 1300
        set 701=1300
        page hero 1
        page 【　フードの女　】 2
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (alone)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (alone)
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        clearCG 1
        stopMidi -1
        page 【　リディア　】 1
        playMidi 12 0
        page hero 1
        mapJump 67 6
        page 【　リディア　】 1
        mapJump 67 7
        page hero 1
        mapJump 67 8
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        closeEventView
        battle 1012
        s067so001 9
        viewBattleAfter
        openEventView
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"Alone the thug and the hero speak instead of a pick", "isAlone 0 0 1", "", R"(
        mapJump 67 4
        playMidi 6 0
        page 【　フードの女　】 1
        drawBU 18 1 1 1
        set 11300=1
        startScenario 1300
        set 701=1300
        page hero 1
        page 【　フードの女　】 2
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        clearCG 1
        stopMidi -1
        page 【　リディア　】 1
        playMidi 12 0
        page hero 1
        mapJump 67 6
        page 【　リディア　】 1
        mapJump 67 7
        page hero 1
        mapJump 67 8
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　チンピラ　】 1
        page hero 1
        closeEventView
        battle 1012
        s067so001 9
        viewBattleAfter
        openEventView
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
    {"A lost battle leaves the scenario started and runs nothing after it", "battle 0 {650=2} | battle 0 {650=3}", "", R"(
        mapJump 67 4
        playMidi 6 0
        page 【　フードの女　】 1
        drawBU 18 1 1 1
        set 11300=1
        startScenario 1300
        set 701=1300
        page hero 1
        page 【　フードの女　】 2
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        clearCG 1
        stopMidi -1
        page 【　リディア　】 1
        playMidi 12 0
        page hero 1
        mapJump 67 6
        page 【　リディア　】 1
        mapJump 67 7
        page hero 1
        mapJump 67 8
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        closeEventView
        battle 1012
    )"},
};

const vrtest::SceneCase kC1scene13_01[] = {
    {"Either slot plays on to the hand over to chapter2", "", "", R"(
        mapJump 67 4
        playMidi 6 0
        page 【　フードの女　】 1
        drawBU 18 1 1 1
        set 11300=1
        startScenario 1300
        set 701=1300
        page hero 1
        page 【　フードの女　】 2
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        clearCG 1
        stopMidi -1
        page 【　リディア　】 1
        playMidi 12 0
        page hero 1
        mapJump 67 6
        page 【　リディア　】 1
        mapJump 67 7
        page hero 1
        mapJump 67 8
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        page 【　チンピラ　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        closeEventView
        battle 1012
        s067so001 9
        viewBattleAfter
        openEventView
        page hero 1
        mapJump 67 10
        playMidi 6 0
        page hero 1
        mapJump 67 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group)
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page hero 1
        page 【　リディア　】 1
        page 【　リディア　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　リディア　】 1
        page comment 1
        page 【　リディア　】 1
        mapJump 67 12
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 67 13
        set 11301=1
        clearDestination
        endScenario 1300
        set 701=1399
        set 11400=1
        startScenario 1400
        set 701=1400
        mapShow 78 0 1 10 1 0 0 2
        openEventView
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=1402
        set 11302=1
        mapShow 76 6 2 -1 1 64 67 3
        openEventView
        playMidi 16 0
        page hero 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page parameter 1
        page 37 1
        subItem 104 1
        choose 3 [24 24 24]
        drawEV 120 1 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page comment 1
        page commentAlt 1
        clearCG 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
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
    )"},
};

TEST(Chap01Scenes, c1scene13_02a) { vrtest::expectCases(c1scene13_02a, kC1scene13_02a, chap01test::kForm); }
TEST(Chap01Scenes, c1scene13_02) { vrtest::expectCases(c1scene13_02, kC1scene13_02, chap01test::kForm); }
TEST(Chap01Scenes, c1scene13_01) { vrtest::expectCases(c1scene13_01, kC1scene13_01, chap01test::kForm); }

TEST(Scenario13, TheSubSceneSweeps)
{
    const std::vector<vrtest::NamedScene> scenes{{"c1scene13_02a", c1scene13_02a}};
    EXPECT_TRUE(vrtest::abortSweep(scenes));
    EXPECT_TRUE(vrtest::noResidentSweep(scenes));
}

} // namespace
