// Scenario 12, slots 1 to 5: the news, the talk about money, the shop and
// the bidding that picks one of the four endings.
#include <gtest/gtest.h>

#include "chap01_cases.h"

namespace {

const vrtest::SceneCase kC1scene12_05[] = {
    {"The bids bounds and the ending each path runs", "getGold 3001; messSelectStart 1", "", R"(
        playMidi 109 0
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        mapJump 341 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 341 2
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        mapJump 341 3
        page rivalCustomer 1
        page hero 1
        page rivalCustomer 1
        page hero 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        mapJump 341 4
        page hero 1
        set 701=1202
        getGold
        choose 3 [28 28 28]
        playMidi 109 0
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page gemShopKeeper 1
        set 701=1206
        set 11204=1
        set 11207=1
        mapJump 341 5
        mapShow 58 0 1 1 1 0 0 2
        openEventView
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        mapJump 67 1
        playMidi 112 0
        page gemShopKeeper 1
        page shill 1
        page gemShopKeeper 1
        mapJump 67 3
        page soundEffect 1
        page shill 1
        page gemShopKeeper 1
        mapJump 67 2
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        set 701=1214
        set 11291=1
        mapShow 58 2 1 1 1 0 0 2
        mapJump 341 13
        openEventView
        playMidi 109 0
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        mapJump 341 1
        page gemShopKeeperVoice 1
        page shillVoice 1
        mapJump 341 9
        page soundEffect 1
        page gemShopKeeperVoice 1
        page shillVoice 1
        page gemShopKeeperVoice 1
        page shillVoice 1
        mapJump 341 2
        page gemShopKeeper 1
        mapJump 341 3
        page shill 1
        page gemShopKeeper 1
        page shill 1
        page gemShopKeeper 1
        mapJump 341 4
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 341 10
        page hero 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page parameter 1
        page parameter 1
        page parameter 1
        addItem 104 1
        addItem 1 1
        addItem 3 1
        subGold 1200
        mapJump 341 11
        set 701=1216
        set 11201=1
        mapShow 58 0 1 1 1 0 0 2
        openEventView
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        set 11290=1
        clearDestination
        endScenario 1200
        set 701=1299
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
    {"The bids bounds and the ending each path runs (2)", "getGold 3000 3000; messSelectStart 3", "", R"(
        playMidi 109 0
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        mapJump 341 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 341 2
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        mapJump 341 3
        page rivalCustomer 1
        page hero 1
        page rivalCustomer 1
        page hero 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        mapJump 341 4
        page hero 1
        set 701=1202
        getGold
        choose 3 [28 28 28]
        playMidi 109 0
        getGold
        page hero 4
        mapJump 341 6
        page rivalCustomer 1
        page gemShopKeeper 4
        page parameter 1
        addItem 104 1
        page gemShopKeeper 1
        setGold 0
        set 701=1208
        set 11201=1
        set 11206=1
        mapJump 341 5
        mapShow 58 0 1 1 1 0 0 2
        openEventView
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        set 11290=1
        clearDestination
        endScenario 1200
        set 701=1299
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
    {"The bids bounds and the ending each path runs (3)", "getGold 2999; messSelectStart 1", "", R"(
        playMidi 109 0
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        mapJump 341 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 341 2
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        mapJump 341 3
        page rivalCustomer 1
        page hero 1
        page rivalCustomer 1
        page hero 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        mapJump 341 4
        page hero 1
        set 701=1202
        getGold
        choose 2 [28 28]
        playMidi 109 0
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page gemShopKeeper 1
        set 701=1206
        set 11204=1
        set 11207=1
        mapJump 341 5
        mapShow 58 0 1 1 1 0 0 2
        openEventView
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        mapJump 67 1
        playMidi 112 0
        page gemShopKeeper 1
        page shill 1
        page gemShopKeeper 1
        mapJump 67 3
        page soundEffect 1
        page shill 1
        page gemShopKeeper 1
        mapJump 67 2
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        set 701=1214
        set 11291=1
        mapShow 58 2 1 1 1 0 0 2
        mapJump 341 13
        openEventView
        playMidi 109 0
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        mapJump 341 1
        page gemShopKeeperVoice 1
        page shillVoice 1
        mapJump 341 9
        page soundEffect 1
        page gemShopKeeperVoice 1
        page shillVoice 1
        page gemShopKeeperVoice 1
        page shillVoice 1
        mapJump 341 2
        page gemShopKeeper 1
        mapJump 341 3
        page shill 1
        page gemShopKeeper 1
        page shill 1
        page gemShopKeeper 1
        mapJump 341 4
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 341 10
        page hero 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page parameter 1
        page parameter 1
        page parameter 1
        addItem 104 1
        addItem 1 1
        addItem 3 1
        subGold 1200
        mapJump 341 11
        set 701=1216
        set 11201=1
        mapShow 58 0 1 1 1 0 0 2
        openEventView
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        set 11290=1
        clearDestination
        endScenario 1200
        set 701=1299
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
    {"The bids bounds and the ending each path runs (4)", "getGold 2501 2501; messSelectStart 2 | getGold 2999 2999; messSelectStart 2 | getGold 2999 5000; messSelectStart 2", "", R"(
        playMidi 109 0
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        mapJump 341 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 341 2
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        mapJump 341 3
        page rivalCustomer 1
        page hero 1
        page rivalCustomer 1
        page hero 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        mapJump 341 4
        page hero 1
        set 701=1202
        getGold
        choose 2 [28 28]
        playMidi 109 0
        getGold
        page hero 4
        mapJump 341 6
        page rivalCustomer 1
        page gemShopKeeper 4
        page parameter 1
        addItem 104 1
        page gemShopKeeper 1
        setGold 0
        set 701=1208
        set 11201=1
        set 11206=1
        mapJump 341 5
        mapShow 58 0 1 1 1 0 0 2
        openEventView
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        set 11290=1
        clearDestination
        endScenario 1200
        set 701=1299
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
    {"The bids bounds and the ending each path runs (5)", " | chrRnd 0 32 | chrRnd 22 | getGold 2500", "", R"(
        playMidi 109 0
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        mapJump 341 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 341 2
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        mapJump 341 3
        page rivalCustomer 1
        page hero 1
        page rivalCustomer 1
        page hero 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        mapJump 341 4
        page hero 1
        set 701=1202
        getGold
        playMidi 109 0
        page hero 1
        page gemShopKeeper 1
        page hero 1
        mapJump 341 6
        page rivalCustomer 1
        set 701=1210
        set 11205=1
        mapJump 341 5
        mapShow 58 0 1 1 1 0 0 2
        openEventView
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        mapJump 67 1
        playMidi 112 0
        page gemShopKeeper 1
        page shill 1
        page gemShopKeeper 1
        mapJump 67 3
        page soundEffect 1
        page shill 1
        mapJump 67 2
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        set 701=1220
        set 11291=1
        mapShow 58 2 1 1 1 0 0 2
        mapJump 341 13
        openEventView
        playMidi 109 0
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        mapJump 341 1
        page hero 1
        page gemShopKeeperVoice 1
        page shillVoice 1
        mapJump 341 9
        page soundEffect 1
        page gemShopKeeperVoice 1
        page gemShopKeeperVoice 1
        page shillVoice 1
        mapJump 341 2
        page gemShopKeeper 1
        mapJump 341 3
        page shill 1
        page gemShopKeeper 1
        page shill 1
        page gemShopKeeper 1
        mapJump 341 10
        page hero 1
        page hero 1
        mapJump 341 12
        page gemShopKeeper 1
        page shill 1
        page gemShopKeeper 1
        page shill 1
        page hero 1
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page parameter 1
        addItem 104 1
        subGold 2000
        set 701=1222
        set 11201=1
        mapJump 341 11
        mapShow 58 0 1 1 1 0 0 2
        openEventView
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        set 11290=1
        clearDestination
        endScenario 1200
        set 701=1299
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
    {"The bids bounds and the ending each path runs (6)", "getGold 3000 3000; messSelectStart 2 | getGold 3500 3500; messSelectStart 2", "", R"(
        playMidi 109 0
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        mapJump 341 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 341 2
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        mapJump 341 3
        page rivalCustomer 1
        page hero 1
        page rivalCustomer 1
        page hero 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        mapJump 341 4
        page hero 1
        set 701=1202
        getGold
        choose 3 [28 28 28]
        page hero 1
        page rivalCustomer 1
        page hero 1
        getGold
        playMidi 109 0
        page hero 1
        page gemShopKeeper 1
        page hero 1
        mapJump 341 6
        page rivalCustomer 1
        set 701=1210
        set 11205=1
        mapJump 341 5
        mapShow 58 0 1 1 1 0 0 2
        openEventView
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        mapJump 67 1
        playMidi 112 0
        page gemShopKeeper 1
        page shill 1
        page gemShopKeeper 1
        mapJump 67 3
        page soundEffect 1
        page shill 1
        mapJump 67 2
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        set 701=1220
        set 11291=1
        mapShow 58 2 1 1 1 0 0 2
        mapJump 341 13
        openEventView
        playMidi 109 0
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        mapJump 341 1
        page hero 1
        page gemShopKeeperVoice 1
        page shillVoice 1
        mapJump 341 9
        page soundEffect 1
        page gemShopKeeperVoice 1
        page gemShopKeeperVoice 1
        page shillVoice 1
        mapJump 341 2
        page gemShopKeeper 1
        mapJump 341 3
        page shill 1
        page gemShopKeeper 1
        page shill 1
        page gemShopKeeper 1
        mapJump 341 10
        page hero 1
        page hero 1
        mapJump 341 12
        page gemShopKeeper 1
        page shill 1
        page gemShopKeeper 1
        page shill 1
        page hero 1
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page parameter 1
        addItem 104 1
        subGold 2000
        set 701=1222
        set 11201=1
        mapJump 341 11
        mapShow 58 0 1 1 1 0 0 2
        openEventView
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        set 11290=1
        clearDestination
        endScenario 1200
        set 701=1299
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
    {"The bids bounds and the ending each path runs (7)", "getGold 3501 3501; messSelectStart 2 1", "", R"(
        playMidi 109 0
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        mapJump 341 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 341 2
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        mapJump 341 3
        page rivalCustomer 1
        page hero 1
        page rivalCustomer 1
        page hero 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        mapJump 341 4
        page hero 1
        set 701=1202
        getGold
        choose 3 [28 28 28]
        page hero 1
        page rivalCustomer 1
        page hero 1
        getGold
        choose 2 [28 28]
        playMidi 109 0
        page gemShopKeeper 1
        page hero 3
        mapJump 341 6
        page rivalCustomer 1
        set 701=1210
        set 11205=1
        mapJump 341 5
        mapShow 58 0 1 1 1 0 0 2
        openEventView
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        mapJump 67 1
        playMidi 112 0
        page gemShopKeeper 1
        page shill 1
        page gemShopKeeper 1
        mapJump 67 3
        page soundEffect 1
        page shill 1
        mapJump 67 2
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        set 701=1220
        set 11291=1
        mapShow 58 2 1 1 1 0 0 2
        mapJump 341 13
        openEventView
        playMidi 109 0
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        mapJump 341 1
        page hero 1
        page gemShopKeeperVoice 1
        page shillVoice 1
        mapJump 341 9
        page soundEffect 1
        page gemShopKeeperVoice 1
        page gemShopKeeperVoice 1
        page shillVoice 1
        mapJump 341 2
        page gemShopKeeper 1
        mapJump 341 3
        page shill 1
        page gemShopKeeper 1
        page shill 1
        page gemShopKeeper 1
        mapJump 341 10
        page hero 1
        page hero 1
        mapJump 341 12
        page gemShopKeeper 1
        page shill 1
        page gemShopKeeper 1
        page shill 1
        page hero 1
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page parameter 1
        addItem 104 1
        subGold 2000
        set 701=1222
        set 11201=1
        mapJump 341 11
        mapShow 58 0 1 1 1 0 0 2
        openEventView
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        set 11290=1
        clearDestination
        endScenario 1200
        set 701=1299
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
    {"The bids bounds and the ending each path runs (8)", "getGold 3999 3999 3999; messSelectStart 2 2", "", R"(
        playMidi 109 0
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        mapJump 341 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 341 2
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        mapJump 341 3
        page rivalCustomer 1
        page hero 1
        page rivalCustomer 1
        page hero 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        mapJump 341 4
        page hero 1
        set 701=1202
        getGold
        choose 3 [28 28 28]
        page hero 1
        page rivalCustomer 1
        page hero 1
        getGold
        choose 2 [28 28]
        playMidi 109 0
        getGold
        page hero 4
        mapJump 341 6
        page rivalCustomer 1
        page gemShopKeeper 4
        page parameter 1
        addItem 104 1
        page gemShopKeeper 1
        setGold 0
        set 701=1208
        set 11201=1
        set 11206=1
        mapJump 341 5
        mapShow 58 0 1 1 1 0 0 2
        openEventView
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        set 11290=1
        clearDestination
        endScenario 1200
        set 701=1299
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
    {"The bids bounds and the ending each path runs (9)", "getGold 4000 4000; messSelectStart 2 1", "", R"(
        playMidi 109 0
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        mapJump 341 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 341 2
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        mapJump 341 3
        page rivalCustomer 1
        page hero 1
        page rivalCustomer 1
        page hero 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        mapJump 341 4
        page hero 1
        set 701=1202
        getGold
        choose 3 [28 28 28]
        page hero 1
        page rivalCustomer 1
        page hero 1
        getGold
        choose 3 [28 28 28]
        playMidi 109 0
        page gemShopKeeper 1
        page hero 3
        mapJump 341 6
        page rivalCustomer 1
        set 701=1210
        set 11205=1
        mapJump 341 5
        mapShow 58 0 1 1 1 0 0 2
        openEventView
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        mapJump 67 1
        playMidi 112 0
        page gemShopKeeper 1
        page shill 1
        page gemShopKeeper 1
        mapJump 67 3
        page soundEffect 1
        page shill 1
        mapJump 67 2
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        set 701=1220
        set 11291=1
        mapShow 58 2 1 1 1 0 0 2
        mapJump 341 13
        openEventView
        playMidi 109 0
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        mapJump 341 1
        page hero 1
        page gemShopKeeperVoice 1
        page shillVoice 1
        mapJump 341 9
        page soundEffect 1
        page gemShopKeeperVoice 1
        page gemShopKeeperVoice 1
        page shillVoice 1
        mapJump 341 2
        page gemShopKeeper 1
        mapJump 341 3
        page shill 1
        page gemShopKeeper 1
        page shill 1
        page gemShopKeeper 1
        mapJump 341 10
        page hero 1
        page hero 1
        mapJump 341 12
        page gemShopKeeper 1
        page shill 1
        page gemShopKeeper 1
        page shill 1
        page hero 1
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page parameter 1
        addItem 104 1
        subGold 2000
        set 701=1222
        set 11201=1
        mapJump 341 11
        mapShow 58 0 1 1 1 0 0 2
        openEventView
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        set 11290=1
        clearDestination
        endScenario 1200
        set 701=1299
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
    {"The bids bounds and the ending each path runs (10)", "getGold 4001 4001 4001; messSelectStart 2 3", "", R"(
        playMidi 109 0
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        mapJump 341 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 341 2
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        mapJump 341 3
        page rivalCustomer 1
        page hero 1
        page rivalCustomer 1
        page hero 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        mapJump 341 4
        page hero 1
        set 701=1202
        getGold
        choose 3 [28 28 28]
        page hero 1
        page rivalCustomer 1
        page hero 1
        getGold
        choose 3 [28 28 28]
        playMidi 109 0
        getGold
        page hero 4
        mapJump 341 6
        page rivalCustomer 1
        page gemShopKeeper 4
        page parameter 1
        addItem 104 1
        page gemShopKeeper 1
        setGold 0
        set 701=1208
        set 11201=1
        set 11206=1
        mapJump 341 5
        mapShow 58 0 1 1 1 0 0 2
        openEventView
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        set 11290=1
        clearDestination
        endScenario 1200
        set 701=1299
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
    {"The bids bounds and the ending each path runs (11)", "getGold 3000 4000 4999; messSelectStart 2 2 | getGold 4000 4000 4000; messSelectStart 2 2 | getGold 4999 4999 4999; messSelectStart 2 2", "", R"(
        playMidi 109 0
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        mapJump 341 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 341 2
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        mapJump 341 3
        page rivalCustomer 1
        page hero 1
        page rivalCustomer 1
        page hero 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        mapJump 341 4
        page hero 1
        set 701=1202
        getGold
        choose 3 [28 28 28]
        page hero 1
        page rivalCustomer 1
        page hero 1
        getGold
        choose 3 [28 28 28]
        page hero 1
        page rivalCustomer 1
        page hero 1
        getGold
        playMidi 109 0
        page hero 1
        page gemShopKeeper 1
        page hero 1
        mapJump 341 6
        page rivalCustomer 1
        set 701=1210
        set 11205=1
        mapJump 341 5
        mapShow 58 0 1 1 1 0 0 2
        openEventView
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        mapJump 67 1
        playMidi 112 0
        page gemShopKeeper 1
        page shill 1
        page gemShopKeeper 1
        mapJump 67 3
        page soundEffect 1
        page shill 1
        mapJump 67 2
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        set 701=1220
        set 11291=1
        mapShow 58 2 1 1 1 0 0 2
        mapJump 341 13
        openEventView
        playMidi 109 0
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        mapJump 341 1
        page hero 1
        page gemShopKeeperVoice 1
        page shillVoice 1
        mapJump 341 9
        page soundEffect 1
        page gemShopKeeperVoice 1
        page gemShopKeeperVoice 1
        page shillVoice 1
        mapJump 341 2
        page gemShopKeeper 1
        mapJump 341 3
        page shill 1
        page gemShopKeeper 1
        page shill 1
        page gemShopKeeper 1
        mapJump 341 10
        page hero 1
        page hero 1
        mapJump 341 12
        page gemShopKeeper 1
        page shill 1
        page gemShopKeeper 1
        page shill 1
        page hero 1
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page parameter 1
        addItem 104 1
        subGold 2000
        set 701=1222
        set 11201=1
        mapJump 341 11
        mapShow 58 0 1 1 1 0 0 2
        openEventView
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        set 11290=1
        clearDestination
        endScenario 1200
        set 701=1299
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
    {"The bids bounds and the ending each path runs (12)", "getGold 5000 5000 5000; messSelectStart 2 2 1", "", R"(
        playMidi 109 0
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        mapJump 341 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 341 2
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        mapJump 341 3
        page rivalCustomer 1
        page hero 1
        page rivalCustomer 1
        page hero 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        mapJump 341 4
        page hero 1
        set 701=1202
        getGold
        choose 3 [28 28 28]
        page hero 1
        page rivalCustomer 1
        page hero 1
        getGold
        choose 3 [28 28 28]
        page hero 1
        page rivalCustomer 1
        page hero 1
        getGold
        choose 2 [28 28]
        playMidi 109 0
        page gemShopKeeper 1
        page hero 3
        mapJump 341 6
        page rivalCustomer 1
        set 701=1210
        set 11205=1
        mapJump 341 5
        mapShow 58 0 1 1 1 0 0 2
        openEventView
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        mapJump 67 1
        playMidi 112 0
        page gemShopKeeper 1
        page shill 1
        page gemShopKeeper 1
        mapJump 67 3
        page soundEffect 1
        page shill 1
        mapJump 67 2
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        set 701=1220
        set 11291=1
        mapShow 58 2 1 1 1 0 0 2
        mapJump 341 13
        openEventView
        playMidi 109 0
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        mapJump 341 1
        page hero 1
        page gemShopKeeperVoice 1
        page shillVoice 1
        mapJump 341 9
        page soundEffect 1
        page gemShopKeeperVoice 1
        page gemShopKeeperVoice 1
        page shillVoice 1
        mapJump 341 2
        page gemShopKeeper 1
        mapJump 341 3
        page shill 1
        page gemShopKeeper 1
        page shill 1
        page gemShopKeeper 1
        mapJump 341 10
        page hero 1
        page hero 1
        mapJump 341 12
        page gemShopKeeper 1
        page shill 1
        page gemShopKeeper 1
        page shill 1
        page hero 1
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page parameter 1
        addItem 104 1
        subGold 2000
        set 701=1222
        set 11201=1
        mapJump 341 11
        mapShow 58 0 1 1 1 0 0 2
        openEventView
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        set 11290=1
        clearDestination
        endScenario 1200
        set 701=1299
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
    {"The bids bounds and the ending each path runs (13)", "getGold 5001 5001 5001 5001; messSelectStart 2 2 2", "", R"(
        playMidi 109 0
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        mapJump 341 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 341 2
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        mapJump 341 3
        page rivalCustomer 1
        page hero 1
        page rivalCustomer 1
        page hero 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        mapJump 341 4
        page hero 1
        set 701=1202
        getGold
        choose 3 [28 28 28]
        page hero 1
        page rivalCustomer 1
        page hero 1
        getGold
        choose 3 [28 28 28]
        page hero 1
        page rivalCustomer 1
        page hero 1
        getGold
        choose 2 [28 28]
        playMidi 109 0
        getGold
        page hero 4
        mapJump 341 6
        page rivalCustomer 1
        page gemShopKeeper 4
        page parameter 1
        addItem 104 1
        page gemShopKeeper 1
        setGold 0
        set 701=1208
        set 11201=1
        set 11206=1
        mapJump 341 5
        mapShow 58 0 1 1 1 0 0 2
        openEventView
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        set 11290=1
        clearDestination
        endScenario 1200
        set 701=1299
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
    {"The bids bounds and the ending each path runs (14)", "getGold 3000", "", R"(
        playMidi 109 0
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        mapJump 341 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 341 2
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        mapJump 341 3
        page rivalCustomer 1
        page hero 1
        page rivalCustomer 1
        page hero 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        mapJump 341 4
        page hero 1
        set 701=1202
        getGold
        choose 3 [28 28 28]
    )"},
    {"The bids bounds and the ending each path runs (15)", "getGold 2501; messSelectStart 3", "", R"(
        playMidi 109 0
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        mapJump 341 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 341 2
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        mapJump 341 3
        page rivalCustomer 1
        page hero 1
        page rivalCustomer 1
        page hero 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        mapJump 341 4
        page hero 1
        set 701=1202
        getGold
        choose 2 [28 28]
    )"},
    {"The bids bounds and the ending each path runs (16)", "getGold 4000 4000; messSelectStart 2 4", "", R"(
        playMidi 109 0
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        mapJump 341 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 341 2
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        mapJump 341 3
        page rivalCustomer 1
        page hero 1
        page rivalCustomer 1
        page hero 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        mapJump 341 4
        page hero 1
        set 701=1202
        getGold
        choose 3 [28 28 28]
        page hero 1
        page rivalCustomer 1
        page hero 1
        getGold
        choose 3 [28 28 28]
    )"},
    {"Each pick has its pages", "chrRnd 21 23", "", R"(
        playMidi 109 0
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        mapJump 341 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        mapJump 341 2
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        mapJump 341 3
        page rivalCustomer 1
        page hero 1
        page rivalCustomer 1
        page hero 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        mapJump 341 4
        page hero 1
        set 701=1202
        getGold
        playMidi 109 0
        page hero 1
        page gemShopKeeper 1
        page hero 1
        mapJump 341 6
        page rivalCustomer 1
        set 701=1210
        set 11205=1
        mapJump 341 5
        mapShow 58 0 1 1 1 0 0 2
        openEventView
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        mapJump 67 1
        playMidi 112 0
        page gemShopKeeper 1
        page shill 1
        page gemShopKeeper 1
        mapJump 67 3
        page soundEffect 1
        page shill 1
        mapJump 67 2
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        set 701=1220
        set 11291=1
        mapShow 58 2 1 1 1 0 0 2
        mapJump 341 13
        openEventView
        playMidi 109 0
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        mapJump 341 1
        page hero 1
        page gemShopKeeperVoice 1
        page shillVoice 1
        mapJump 341 9
        page soundEffect 1
        page gemShopKeeperVoice 1
        page gemShopKeeperVoice 1
        page shillVoice 1
        mapJump 341 2
        page gemShopKeeper 1
        mapJump 341 3
        page shill 1
        page gemShopKeeper 1
        page shill 1
        page gemShopKeeper 1
        mapJump 341 10
        page hero 1
        page hero 1
        mapJump 341 12
        page gemShopKeeper 1
        page shill 1
        page gemShopKeeper 1
        page shill 1
        page hero 1
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page parameter 1
        addItem 104 1
        subGold 2000
        set 701=1222
        set 11201=1
        mapJump 341 11
        mapShow 58 0 1 1 1 0 0 2
        openEventView
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        set 11290=1
        clearDestination
        endScenario 1200
        set 701=1299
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
    {"Each pick has its pages (2)", "chrRnd 31 30", "", R"(
        playMidi 109 0
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        mapJump 341 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        mapJump 341 2
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        mapJump 341 3
        page rivalCustomer 1
        page hero 1
        page rivalCustomer 1
        page hero 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        mapJump 341 4
        page hero 1
        set 701=1202
        getGold
        playMidi 109 0
        page hero 1
        page gemShopKeeper 1
        page hero 1
        mapJump 341 6
        page rivalCustomer 1
        set 701=1210
        set 11205=1
        mapJump 341 5
        mapShow 58 0 1 1 1 0 0 2
        openEventView
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        mapJump 67 1
        playMidi 112 0
        page gemShopKeeper 1
        page shill 1
        page gemShopKeeper 1
        mapJump 67 3
        page soundEffect 1
        page shill 1
        mapJump 67 2
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        set 701=1220
        set 11291=1
        mapShow 58 2 1 1 1 0 0 2
        mapJump 341 13
        openEventView
        playMidi 109 0
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        mapJump 341 1
        page hero 1
        page gemShopKeeperVoice 1
        page shillVoice 1
        mapJump 341 9
        page soundEffect 1
        page gemShopKeeperVoice 1
        page gemShopKeeperVoice 1
        page shillVoice 1
        mapJump 341 2
        page gemShopKeeper 1
        mapJump 341 3
        page shill 1
        page gemShopKeeper 1
        page shill 1
        page gemShopKeeper 1
        mapJump 341 10
        page hero 1
        page hero 1
        mapJump 341 12
        page gemShopKeeper 1
        page shill 1
        page gemShopKeeper 1
        page shill 1
        page hero 1
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page parameter 1
        addItem 104 1
        subGold 2000
        set 701=1222
        set 11201=1
        mapJump 341 11
        mapShow 58 0 1 1 1 0 0 2
        openEventView
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        set 11290=1
        clearDestination
        endScenario 1200
        set 701=1299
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
    {"Each pick has its pages (3)", "chrRnd 26 24", "", R"(
        playMidi 109 0
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        mapJump 341 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        mapJump 341 2
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        mapJump 341 3
        page rivalCustomer 1
        page hero 1
        page rivalCustomer 1
        page hero 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        mapJump 341 4
        page hero 1
        set 701=1202
        getGold
        playMidi 109 0
        page hero 1
        page gemShopKeeper 1
        page hero 1
        mapJump 341 6
        page rivalCustomer 1
        set 701=1210
        set 11205=1
        mapJump 341 5
        mapShow 58 0 1 1 1 0 0 2
        openEventView
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        mapJump 67 1
        playMidi 112 0
        page gemShopKeeper 1
        page shill 1
        page gemShopKeeper 1
        mapJump 67 3
        page soundEffect 1
        page shill 1
        mapJump 67 2
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        set 701=1220
        set 11291=1
        mapShow 58 2 1 1 1 0 0 2
        mapJump 341 13
        openEventView
        playMidi 109 0
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        mapJump 341 1
        page hero 1
        page gemShopKeeperVoice 1
        page shillVoice 1
        mapJump 341 9
        page soundEffect 1
        page gemShopKeeperVoice 1
        page gemShopKeeperVoice 1
        page shillVoice 1
        mapJump 341 2
        page gemShopKeeper 1
        mapJump 341 3
        page shill 1
        page gemShopKeeper 1
        page shill 1
        page gemShopKeeper 1
        mapJump 341 10
        page hero 1
        page hero 1
        mapJump 341 12
        page gemShopKeeper 1
        page shill 1
        page gemShopKeeper 1
        page shill 1
        page hero 1
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page parameter 1
        addItem 104 1
        subGold 2000
        set 701=1222
        set 11201=1
        mapJump 341 11
        mapShow 58 0 1 1 1 0 0 2
        openEventView
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        set 11290=1
        clearDestination
        endScenario 1200
        set 701=1299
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
    {"Each pick has its pages (4)", "chrRnd 27 31", "", R"(
        playMidi 109 0
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        mapJump 341 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        mapJump 341 2
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        mapJump 341 3
        page rivalCustomer 1
        page hero 1
        page rivalCustomer 1
        page hero 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        mapJump 341 4
        page hero 1
        set 701=1202
        getGold
        playMidi 109 0
        page hero 1
        page gemShopKeeper 1
        page hero 1
        mapJump 341 6
        page rivalCustomer 1
        set 701=1210
        set 11205=1
        mapJump 341 5
        mapShow 58 0 1 1 1 0 0 2
        openEventView
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        mapJump 67 1
        playMidi 112 0
        page gemShopKeeper 1
        page shill 1
        page gemShopKeeper 1
        mapJump 67 3
        page soundEffect 1
        page shill 1
        mapJump 67 2
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        set 701=1220
        set 11291=1
        mapShow 58 2 1 1 1 0 0 2
        mapJump 341 13
        openEventView
        playMidi 109 0
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        mapJump 341 1
        page hero 1
        page gemShopKeeperVoice 1
        page shillVoice 1
        mapJump 341 9
        page soundEffect 1
        page gemShopKeeperVoice 1
        page gemShopKeeperVoice 1
        page shillVoice 1
        mapJump 341 2
        page gemShopKeeper 1
        mapJump 341 3
        page shill 1
        page gemShopKeeper 1
        page shill 1
        page gemShopKeeper 1
        mapJump 341 10
        page hero 1
        page hero 1
        mapJump 341 12
        page gemShopKeeper 1
        page shill 1
        page gemShopKeeper 1
        page shill 1
        page hero 1
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page parameter 1
        addItem 104 1
        subGold 2000
        set 701=1222
        set 11201=1
        mapJump 341 11
        mapShow 58 0 1 1 1 0 0 2
        openEventView
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        set 11290=1
        clearDestination
        endScenario 1200
        set 701=1299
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
    {"The bid menus hold fourteen full width characters an entry", "getGold 5000 5000 5000; messSelectStart 2 2", "", R"(
        playMidi 109 0
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        mapJump 341 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 341 2
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        mapJump 341 3
        page rivalCustomer 1
        page hero 1
        page rivalCustomer 1
        page hero 1
        page gemShopKeeper 1
        page gemShopKeeper 1
        mapJump 341 4
        page hero 1
        set 701=1202
        getGold
        choose 3 [28 28 28]
        page hero 1
        page rivalCustomer 1
        page hero 1
        getGold
        choose 3 [28 28 28]
        page hero 1
        page rivalCustomer 1
        page hero 1
        getGold
        choose 2 [28 28]
    )"},
};

const vrtest::SceneCase kC1scene12_02[] = {
    {"Each answer has its talk and the flag is set whatever", "messSelectStart 1", "", R"(
        page tavernMaster 1
        choose 2 [28 28]
        page hero 1
        page hero 1
        page tavernMaster 1
        set 11292=1
    )"},
    {"Each answer has its talk and the flag is set whatever (2)", "messSelectStart 2", "", R"(
        page tavernMaster 1
        choose 2 [28 28]
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 11292=1
    )"},
    {"Each answer has its talk and the flag is set whatever (3)", " | messSelectStart 3", "", R"(
        page tavernMaster 1
        choose 2 [28 28]
        set 11292=1
    )"},
};

const vrtest::SceneCase kC1scene12_01[] = {
    {"Starts the scenario and sets the destination", "", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 11200=1
        startScenario 1200
        set 701=1200
        setDestination 10600
    )"},
};

TEST(Chap01Scenes, c1scene12_05) { vrtest::expectCases(c1scene12_05, kC1scene12_05, chap01test::kFourLineForm); }
TEST(Chap01Scenes, c1scene12_02) { vrtest::expectCases(c1scene12_02, kC1scene12_02, chap01test::kForm); }
TEST(Chap01Scenes, c1scene12_01) { vrtest::expectCases(c1scene12_01, kC1scene12_01, chap01test::kForm); }

} // namespace
