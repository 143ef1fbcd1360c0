// Scenario 12, slots 1 to 5: the news, the talk about money, the shop and
// the bidding that picks one of the four endings; the user-defined character
// that ends the money choice's second entry.
#include <gtest/gtest.h>

#include <string>

#include "chap01_cases.h"
#include "vr/VrRegisterNumbers.h"

namespace {

// Each row gives a name, a setup line, an empty third field and the whole expected trace. Setup
// values are used in call order: getGold 3000 4000 4999 answers the first, second and third
// getGold with those amounts, and messSelectStart 2 2 answers two menus in turn. In the same way,
// chrRnd 26 24 makes the first two chrRnd draws print page 26 and page 24 where the default rows
// print page hero, and later draws fall back to hero. The first bid's width follows gold: 3000 or
// 3001 gives choose 3, 2501 or 2999 gives choose 2, and a row with no getGold value gets no menu.
const vrtest::SceneCase kC1scene12_05[] = {
    {"gold 3001, gives up at the first bid", "getGold 3001; messSelectStart 1", "", R"(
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
        page 【　リディア　】 1 (group) "あなたたちでは守りきれないわ。"
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "あなたたちは狙われているのよ。"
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
        page 【　リディア　】 1 (group) "みんな無事だったのね。"
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "わかったでしょう、あなたたちは狙われているの。"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "その宝玉には、あなたたちの知らない力が眠っているの。"
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "あなたたちなら悪用しないと思ったから。"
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
    {"gold 3000, all his gold at the first bid", "getGold 3000 3000; messSelectStart 3", "", R"(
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
        page 【　リディア　】 1 (group) "あなたたちでは守りきれないわ。"
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "あなたたちは狙われているのよ。"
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
        page 【　リディア　】 1 (group) "みんな無事だったのね。"
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "わかったでしょう、あなたたちは狙われているの。"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "その宝玉には、あなたたちの知らない力が眠っているの。"
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "あなたたちなら悪用しないと思ったから。"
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
    {"gold 2999, gives up at the first bid", "getGold 2999; messSelectStart 1", "", R"(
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
        page 【　リディア　】 1 (group) "あなたたちでは守りきれないわ。"
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "あなたたちは狙われているのよ。"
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
        page 【　リディア　】 1 (group) "みんな無事だったのね。"
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "わかったでしょう、あなたたちは狙われているの。"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "その宝玉には、あなたたちの知らない力が眠っているの。"
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "あなたたちなら悪用しないと思ったから。"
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
    {"gold 2501 to 2999, all his gold at the first bid", "getGold 2501 2501; messSelectStart 2", "", R"(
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
        page 【　リディア　】 1 (group) "あなたたちでは守りきれないわ。"
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "あなたたちは狙われているのよ。"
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
        page 【　リディア　】 1 (group) "みんな無事だったのね。"
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "わかったでしょう、あなたたちは狙われているの。"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "その宝玉には、あなたたちの知らない力が眠っているの。"
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "あなたたちなら悪用しないと思ったから。"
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
    {"gold 2500 or less, nobody with a page picked: too little gold", "", "", R"(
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
        page 【　リディア　】 1 (group) "あなたたちでは守りきれないわ。"
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "あなたたちは狙われているのよ。"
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
        page 【　リディア　】 1 (group) "みんな無事だったのね。"
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "わかったでしょう、あなたたちは狙われているの。"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "その宝玉には、あなたたちの知らない力が眠っているの。"
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "あなたたちなら悪用しないと思ったから。"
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
    {"offers 3000 with 3000 to 3500 gold: too little gold", "getGold 3000 3000; messSelectStart 2", "", R"(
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
        page 【　リディア　】 1 (group) "あなたたちでは守りきれないわ。"
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "あなたたちは狙われているのよ。"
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
        page 【　リディア　】 1 (group) "みんな無事だったのね。"
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "わかったでしょう、あなたたちは狙われているの。"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "その宝玉には、あなたたちの知らない力が眠っているの。"
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "あなたたちなら悪用しないと思ったから。"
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
    {"offers 3000, gold 3501, gives up at the second bid", "getGold 3501 3501; messSelectStart 2 1", "", R"(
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
        page 【　リディア　】 1 (group) "あなたたちでは守りきれないわ。"
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "あなたたちは狙われているのよ。"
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
        page 【　リディア　】 1 (group) "みんな無事だったのね。"
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "わかったでしょう、あなたたちは狙われているの。"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "その宝玉には、あなたたちの知らない力が眠っているの。"
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "あなたたちなら悪用しないと思ったから。"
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
    {"offers 3000, gold 3999, all his gold at the second bid", "getGold 3999 3999 3999; messSelectStart 2 2", "", R"(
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
        page 【　リディア　】 1 (group) "あなたたちでは守りきれないわ。"
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "あなたたちは狙われているのよ。"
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
        page 【　リディア　】 1 (group) "みんな無事だったのね。"
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "わかったでしょう、あなたたちは狙われているの。"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "その宝玉には、あなたたちの知らない力が眠っているの。"
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "あなたたちなら悪用しないと思ったから。"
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
    {"offers 3000, gold 4000, gives up at the second bid", "getGold 4000 4000; messSelectStart 2 1", "", R"(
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
        page 【　リディア　】 1 (group) "あなたたちでは守りきれないわ。"
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "あなたたちは狙われているのよ。"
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
        page 【　リディア　】 1 (group) "みんな無事だったのね。"
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "わかったでしょう、あなたたちは狙われているの。"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "その宝玉には、あなたたちの知らない力が眠っているの。"
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "あなたたちなら悪用しないと思ったから。"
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
    {"offers 3000, gold 4001, all his gold at the second bid", "getGold 4001 4001 4001; messSelectStart 2 3", "", R"(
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
        page 【　リディア　】 1 (group) "あなたたちでは守りきれないわ。"
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "あなたたちは狙われているのよ。"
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
        page 【　リディア　】 1 (group) "みんな無事だったのね。"
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "わかったでしょう、あなたたちは狙われているの。"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "その宝玉には、あなたたちの知らない力が眠っているの。"
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "あなたたちなら悪用しないと思ったから。"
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
    {"offers 3000 and 4000 with 4999 gold at most: too little gold", "getGold 3000 4000 4999; messSelectStart 2 2", "", R"(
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
        page 【　リディア　】 1 (group) "あなたたちでは守りきれないわ。"
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "あなたたちは狙われているのよ。"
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
        page 【　リディア　】 1 (group) "みんな無事だったのね。"
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "わかったでしょう、あなたたちは狙われているの。"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "その宝玉には、あなたたちの知らない力が眠っているの。"
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "あなたたちなら悪用しないと思ったから。"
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
    {"offers 3000 and 4000, gold 5000, gives up at the third bid", "getGold 5000 5000 5000; messSelectStart 2 2 1", "", R"(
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
        page 【　リディア　】 1 (group) "あなたたちでは守りきれないわ。"
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "あなたたちは狙われているのよ。"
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
        page 【　リディア　】 1 (group) "みんな無事だったのね。"
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "わかったでしょう、あなたたちは狙われているの。"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "その宝玉には、あなたたちの知らない力が眠っているの。"
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "あなたたちなら悪用しないと思ったから。"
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
    {"offers 3000 and 4000, gold 5001, all his gold at the third bid", "getGold 5001 5001 5001 5001; messSelectStart 2 2 2", "", R"(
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
        page 【　リディア　】 1 (group) "あなたたちでは守りきれないわ。"
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "あなたたちは狙われているのよ。"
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
        page 【　リディア　】 1 (group) "みんな無事だったのね。"
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "わかったでしょう、あなたたちは狙われているの。"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "その宝玉には、あなたたちの知らない力が眠っているの。"
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "あなたたちなら悪用しないと思ったから。"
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
    {"gold 3000, no entry taken: no outcome", "getGold 3000", "", R"(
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
    {"gold 2501, an entry not offered: no outcome", "getGold 2501; messSelectStart 3", "", R"(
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
    {"offers 3000, gold 4000, an entry not offered: no outcome", "getGold 4000 4000; messSelectStart 2 4", "", R"(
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
    {"21 then 23 picked", "chrRnd 21 23", "", R"(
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
        page 【　リディア　】 1 (group) "あなたたちでは守りきれないわ。"
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "あなたたちは狙われているのよ。"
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
        page 【　リディア　】 1 (group) "みんな無事だったのね。"
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "わかったでしょう、あなたたちは狙われているの。"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "その宝玉には、あなたたちの知らない力が眠っているの。"
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "あなたたちなら悪用しないと思ったから。"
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
    {"31 then 30 picked", "chrRnd 31 30", "", R"(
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
        page 【　リディア　】 1 (group) "あなたたちでは守りきれないわ。"
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "あなたたちは狙われているのよ。"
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
        page 【　リディア　】 1 (group) "みんな無事だったのね。"
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "わかったでしょう、あなたたちは狙われているの。"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "その宝玉には、あなたたちの知らない力が眠っているの。"
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "あなたたちなら悪用しないと思ったから。"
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
    {"26 then 24 picked", "chrRnd 26 24", "", R"(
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
        page 【　リディア　】 1 (group) "あなたたちでは守りきれないわ。"
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "あなたたちは狙われているのよ。"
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
        page 【　リディア　】 1 (group) "みんな無事だったのね。"
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "わかったでしょう、あなたたちは狙われているの。"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "その宝玉には、あなたたちの知らない力が眠っているの。"
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "あなたたちなら悪用しないと思ったから。"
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
    {"27 then 31 picked", "chrRnd 27 31", "", R"(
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
        page 【　リディア　】 1 (group) "あなたたちでは守りきれないわ。"
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "あなたたちは狙われているのよ。"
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
        page 【　リディア　】 1 (group) "みんな無事だったのね。"
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "わかったでしょう、あなたたちは狙われているの。"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "その宝玉には、あなたたちの知らない力が眠っているの。"
        page hero 1
        page 【　リディア　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　リディア　】 1 (group) "あなたたちなら悪用しないと思ったから。"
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
    {"gold 5000, offers 3000 and 4000, no entry at the third bid", "getGold 5000 5000 5000; messSelectStart 2 2", "", R"(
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

// Every row sets 11292 to 1 last, whatever the answer. Entry 1 yields two hero pages and then one
// tavernMaster page. Entry 2 yields five hero pages and four tavernMaster pages, alternating. The
// third row names entry 3 against a two-entry menu, and its trace keeps only the opening page, the
// menu and the flag. Scene 12_05 behaves differently: there an entry past the menu's width stops
// the trace at the choose, with nothing written after it.
const vrtest::SceneCase kC1scene12_02[] = {
    {"accepts he must manage alone", "messSelectStart 1", "", R"(
        page tavernMaster 1
        choose 2 [28 28]
        page hero 1
        page hero 1
        page tavernMaster 1
        set 11292=1
    )"},
    {"begs for a little money", "messSelectStart 2", "", R"(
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
    {"no answer or out of range: only the flag", " | messSelectStart 3", "", R"(
        page tavernMaster 1
        choose 2 [28 28]
        set 11292=1
    )"},
};

// The single row has an empty setup because this trace reaches no choose, chrRnd or getGold. It
// opens scenario 1200 in the order the later scenarios repeat: set 11200 to 1, startScenario 1200,
// write 1200 to 701, then setDestination 10600. The rows of kC1scene12_05 close that scenario with
// set 11290=1, clearDestination and endScenario 1200, then open 1300 the same way: flag,
// startScenario, then the write to 701.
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

// kC1scene12_05 is passed to expectCases with chap01test::kFourLineForm, unlike the kForm used by
// the other scene tests here. After an offer of 3000, the second getGold sets the next menu: 3000
// gives none, 3501 or 3999 give choose 2, and 4000 or 4001 give choose 3. After an offer of 4000,
// a third getGold of 4999 gives none, while 5000 or 5001 give choose 2. A pick that runs out or
// exceeds the width ends the trace at that choose. Giving up ends in subGold 1200, all gold in
// setGold 0, and running short in subGold 2000.
TEST(Chap01Scenes, c1scene12_05) { vrtest::expectCases(c1scene12_05, kC1scene12_05, chap01test::kFourLineForm); }
// Scene 12_02 is passed kForm. Its menu prints as choose 2 [28 28], and that 28 is the width the
// test below checks directly, byte by byte, on the second entry's own string.
TEST(Chap01Scenes, c1scene12_02) { vrtest::expectCases(c1scene12_02, kC1scene12_02, chap01test::kForm); }

// The money choice's second entry ends in a user-defined character of the
// code page (lead byte 0xF0 to 0xF9); the trace shows only its byte width.
TEST(Chap01Scenario12MoneyScenes, TheSecondEntryEndsInAUserDefinedCharacter)
{
    // The rig runs scene c1scene12_02 once. The calls list of the result records each resident
    // call by name with its string arguments, which is how the entry text is reached here, since
    // the table traces print only entry widths.
    vrtest::SceneRig rig;
    // Counts the menu calls seen, so the test can tell a loop that checked a menu from one that
    // never found any.
    int menus = 0;
    // TraceForm{} is passed with default values. Only the calls of the result are read, not any
    // printed trace.
    for (const vrtest::ResidentCall& call : rig.run(c1scene12_02, vrtest::TraceForm{}).calls) {
        // Only takeMessSelectStart calls are inspected; every other call is skipped without being
        // counted.
        if (call.name != "takeMessSelectStart")
            continue;
        // The count rises before the checks. An ASSERT_EQ failure below returns from the whole
        // test, so the final count check is never reached in that case.
        ++menus;
        // SREG_CHOICE_BASE comes from vr/VrRegisterNumbers.h. Adding 2 selects the slot the test
        // reads as the second entry, matching the test's name.
        const std::string& second = call.strArgs.at(SREG_CHOICE_BASE + 2);
        // 28 bytes matches the [28 28] widths in the kC1scene12_02 traces. Because ASSERT_EQ
        // leaves the test on failure, second[26] below is read only when bytes 26 and 27 both
        // exist, so a two-byte character starting at index 26 is the entry's last character.
        ASSERT_EQ(second.size(), 28u);
        // char may be signed, so without the cast a lead byte such as 0xF3 would compare as -13
        // and fail the range test. As unsigned char it stays 243, inside 240 to 249.
        const auto lead = static_cast<unsigned char>(second[26]);
        // On failure the byte is printed in hex through int, because streaming an unsigned char
        // would print it as a character. For example, 0xEF fails the lower bound and prints ef,
        // while 0xF9 passes as the top of the range.
        EXPECT_TRUE(lead >= 0xF0 && lead <= 0xF9) << std::hex << int(lead);
    }
    // Exactly one menu is expected. Zero would mean the checks in the loop never ran and the test
    // passed with nothing tested. More than one would mean a further takeMessSelectStart whose
    // second entry was also held to the same checks.
    EXPECT_EQ(menus, 1);
}
// Checked with kForm, the same form as scene 12_02, while scene 12_05 is passed kFourLineForm.
TEST(Chap01Scenes, c1scene12_01) { vrtest::expectCases(c1scene12_01, kC1scene12_01, chap01test::kForm); }

} // namespace
