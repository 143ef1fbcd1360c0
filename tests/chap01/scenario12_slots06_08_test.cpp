// Scenario 12, slots 6 to 8: buying the gem with all the gold, the gold
// shown in full-width digits, and the price talk with each companion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../frame/frame_test_support.h"
#include "chap01_cases.h"
#include "vr/VrRegisterNumbers.h"

namespace {

// Expected traces for the scene whose opening depends on which companion is chosen. The table has
// twelve cases: one where isAlone holds, ten for ids 21 and 23 through 31, and one fallback. Each
// case's second string names the branch it drives: "isAlone 1" for the lone hero, "chrRnd N" for a
// companion, and empty for the fallback. The chrRnd lists leave out 22, so 22 has no case of its
// own and shares the fallback. Only the lines before "set 11290=1" differ between cases. Every
// line from there to the end is the same in all twelve.
const vrtest::SceneCase kC1scene12_08[] = {
    {"the hero alone", "isAlone 1", "", R"(
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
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
    {"21 picked", "chrRnd 21", "", R"(
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        page 21 1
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
    {"23 picked", "chrRnd 23", "", R"(
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        page hero 1
        page 23 1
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
    {"24 picked", "chrRnd 24", "", R"(
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page 24 1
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
    {"25 picked", "chrRnd 25", "", R"(
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        page hero 1
        page 25 1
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
    {"26 picked", "chrRnd 26", "", R"(
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page 26 1
        page hero 1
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
    {"27 picked", "chrRnd 27", "", R"(
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        page hero 1
        page 27 1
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
    {"28 picked", "chrRnd 28", "", R"(
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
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
    {"29 picked", "chrRnd 29", "", R"(
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        page hero 1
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
    {"30 picked", "chrRnd 30", "", R"(
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        page hero 1
        page 30 1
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
    {"31 picked", "chrRnd 31", "", R"(
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page hero 1
        page 31 1
        page hero 1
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
    {"nobody or 22 picked: the hero", "", "", R"(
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
};

// The single case for the shop scene that reads and then spends the gold. getGold comes first. The
// hero's and shopkeeper's opening pages record four pieces each, where later pages record one, and
// the gold test below reads those pieces. After addItem 104 the trace records setGold 0, so the
// purchase takes whatever the hero holds. The case name says the trace matches for any amount,
// since no gold value appears in it. From "playMidi 102 0" on, after the first chrRnd, the trace
// matches the fallback case of the 12_08 table line for line.
const vrtest::SceneCase kC1scene12_06[] = {
    {"the gold in both pages, whatever the sum", "", "", R"(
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
};

// The case for the scene that starts as the hero leaves the shop. Its first lines repeat the shop
// scene's lines from "set 11201=1" through the map change, but without "set 701=1208" before them
// or "set 11206=1" between them. No gold is read or set here. The second string is "isAlone 1". As
// in the lone-hero case of the 12_08 table, isAlone is followed by two hero pages with no chrRnd
// between them. From "set 11290=1" on, this trace is the same tail as every other case in this
// file.
const vrtest::SceneCase kC1scene12_07[] = {
    {"Leaving the shop", "isAlone 1", "", R"(
        set 11201=1
        mapJump 341 5
        mapShow 58 0 1 1 1 0 0 2
        openEventView
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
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
};

// Hands the twelve 12_08 cases, with the kForm trace form, to expectCases alongside the scene
// function of the same name. The companion branches differ in length and order as well as in
// speaker. Ids 21 and 24 alternate four pages, starting with the companion. Ids 23, 25 and 27
// record five, with two hero pages in a row before the companion's second page. Ids 28, 29 and 30
// record seven, and 26 and 31 record eight. The lone hero gets two hero pages, and the fallback
// gets one. A change to one companion's lines touches only that case's opening.
TEST(Chap01Scenes, c1scene12_08) { vrtest::expectCases(c1scene12_08, kC1scene12_08, chap01test::kForm); }
// Unlike the other two tests here, the shop scene's table is checked with kFourLineForm rather
// than kForm. Its expected trace is also the only one that starts with getGold and records
// four-piece pages. The gold test below runs this same scene a second time, through TraceForm{4},
// to read what those pieces say. That is because the traces in this table record only how many
// pieces a page has.
TEST(Chap01Scenes, c1scene12_06) { vrtest::expectCases(c1scene12_06, kC1scene12_06, chap01test::kFourLineForm); }
// The leaving-shop case is checked with kForm, the same form as the 12_08 table. Its trace has no
// multi-piece pages and no gold calls. From "playMidi 102 0" onward it has the same lines as the
// lone-hero case of that table, so an edit to that shared part has to be repeated in all three
// tables.
TEST(Chap01Scenes, c1scene12_07) { vrtest::expectCases(c1scene12_07, kC1scene12_07, chap01test::kForm); }

// The hero's gold, read when the scene begins, shows in full-width digits as
// the second piece of the hero's page and the third of the shopkeeper's; the
// trace shows how many pieces a page has, not what they say.
TEST(Chap01Scenario12AllTheGoldScenes, BothPagesShowTheGoldInFullWidthDigits)
{
    // Each row pairs an amount for the scripted gold read with the string that both shop pages
    // must show for it. The rows run one after another inside a single test, each against its own
    // rig.
    struct Row {
        // The value handed to frametest::returns for takeGetGold, which is what the scene reads
        // when its trace records getGold. The rows cover two four-digit amounts, one five-digit
        // amount and zero.
        int gold;
        // Full-width digits, one per decimal digit, with no padding, separators or currency mark.
        // For example, 12345 becomes five characters and 0 becomes a single full-width zero. The
        // literal holds the UTF-8 bytes that are compared with std::string equality.
        const char* shown;
    };
    // 3500 and 3000 differ only in the hundreds digit, so a conversion that mishandled inner zeros
    // fails one of them. 12345 uses five different digits, so a wrong digit mapping or reversed
    // order shows. It also checks that a fifth digit is not cut off. 0 checks that an empty purse
    // still prints one digit rather than nothing.
    const Row rows[] = {{3500, "３５００"}, {3000, "３０００"}, {12345, "１２３４５"}, {0, "０"}};
    // Every row repeats the full run and the collection of pieces, so each check sees only that
    // amount's messages. On failure, ASSERT_GE returns from the whole test body, so a short trace
    // for one row also skips the rows after it. The EXPECT checks let the loop go on.
    for (const Row& row : rows) {
        // Declared inside the loop, so it is built anew on each pass and destroyed at the pass's
        // end. The calls read below come only from this pass's run.
        vrtest::SceneRig rig;
        // Sets the reply for takeGetGold before the run starts, because the expected trace reads
        // the gold at the very start of the scene, before either page. Each pass sets its own
        // row's amount here.
        vrtest::RecordingResident::script("takeGetGold", frametest::returns(row.gold));
        // Holds the message string of each takeCharaTalkMess call in call order, so index n is the
        // nth piece spoken in the scene. The positions checked below rely on that order.
        std::vector<std::string> pieces;
        // The loop keeps only takeCharaTalkMess calls and skips every other recorded call, such as
        // the gold read. It reads the message through strArgs.at(SREG_MESSAGE). If a call carries
        // too few string arguments, at throws std::out_of_range, and the test fails with an
        // exception rather than a mismatch.
        for (const vrtest::ResidentCall& call : rig.run(c1scene12_06, vrtest::TraceForm{4}).calls)
            if (call.name == "takeCharaTalkMess")
                pieces.push_back(call.strArgs.at(SREG_MESSAGE));
        // Index 7 needs at least eight pieces. The expected trace gives the hero's page four
        // pieces (indices 0 to 3), then one for the rival customer (index 4), then four for the
        // shopkeeper (indices 5 to 8). Streaming row.gold into the message names the failing
        // amount.
        ASSERT_GE(pieces.size(), 8u) << row.gold;
        // Index 1 is the second piece of the hero's four-piece page. With the 3500 row it must
        // equal "３５００", and with the 0 row it must equal "０".
        EXPECT_EQ(pieces[1], row.shown) << row.gold;
        // Index 7 is the third of the shopkeeper's pieces at 5, 6 and 7. Comparing it with the
        // same string as index 1 checks that both pages show the one amount read at getGold, which
        // the expected trace records only once before either page.
        EXPECT_EQ(pieces[7], row.shown) << row.gold;
    }
}

} // namespace
