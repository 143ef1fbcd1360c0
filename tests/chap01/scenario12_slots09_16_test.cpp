// Scenario 12, slots 9 to 16: giving up at the first bid, the talk
// overheard behind the shop and the haggle.
#include <gtest/gtest.h>

#include "chap01_cases.h"

namespace {

// Slot-16 cases: one per outcome of the first character draw, plus the alone case. The second
// field is the setup ("isAlone 1", "chrRnd N" or empty), and the third field is empty in every
// case here. Traces differ only before "set 11290=1". With "isAlone 1" the first chrRnd line is
// absent. With "chrRnd N" that draw is followed by N's pages: 29 gets one line, while 31 gets
// four, with a soundEffect page between its third and fourth. With no setup only "page hero 1"
// follows. From "set 11290=1" to the closing "mapShow 78 0 3 2 0 0 0 2" every case repeats the
// same tail.
const vrtest::SceneCase kC1scene12_16[] = {
    {"the hero alone", "isAlone 1", "", R"(
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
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
        page 23 1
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
    {"24 picked", "chrRnd 24", "", R"(
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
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
        page 25 1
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
    {"27 picked", "chrRnd 27", "", R"(
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        page 27 1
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
        page 31 1
        page soundEffect 1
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
    {"nobody or 22 picked", "", "", R"(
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

// Slot-9 cases, where the draw after the third gemShopKeeper page picks who speaks before "set
// 701=1206". For example, "chrRnd 30" yields two "page 30 1" lines with a hero page between them,
// while 21, 29 and 31 each yield one. Only that first draw shows a character page; every later
// chrRnd in these traces is followed by hero pages or nothing. After "mapJump 341 5" the trace
// continues through the empty-setup forms of the slot-11, slot-13 and slot-16 segments. Editing
// any of those segments therefore means editing this table too.
const vrtest::SceneCase kC1scene12_09[] = {
    {"21 picked", "chrRnd 21", "", R"(
        playMidi 109 0
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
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
    {"29 picked", "chrRnd 29", "", R"(
        playMidi 109 0
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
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
    {"31 picked", "chrRnd 31", "", R"(
        playMidi 109 0
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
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
    {"30 picked", "chrRnd 30", "", R"(
        playMidi 109 0
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        page hero 1
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        page 30 1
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
    {"nobody or 22 picked", "", "", R"(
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
};

// Slot-11 cases, where the setup lists one value per draw, in order. Example "chrRnd 0 22 0 0 31":
// draws one to four show only hero pages. The fifth, after "mapJump 67 2" and a hero page, shows
// "page 31 1" twice, and the sixth shows none. So 0 and 22 both leave a draw without a character
// page. "chrRnd 27 28 0 31 23" covers only five of the six draws, and the sixth shows no page. In
// the "isAlone 1" case the opening draws, "mapJump 67 2", the two draws after it and "set
// 701=1214" are missing, but "set 11291=1" remains.
const vrtest::SceneCase kC1scene12_11[] = {
    {"21, 23, 24, 25, 30, 26 picked", "chrRnd 21 23 24 25 30 26", "", R"(
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        page 25 1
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
        page 30 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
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
    {"31 picked fifth, nobody with a page otherwise", "chrRnd 0 22 0 0 31", "", R"(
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
        page 31 1
        page 31 1
        page hero 1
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
    {"31, 30, 29, 22, 29, 31 picked", "chrRnd 31 30 29 22 29 31", "", R"(
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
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
        page 29 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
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
    {"27, 28, nobody, 31, 23, nobody picked", "chrRnd 27 28 0 31 23", "", R"(
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page 31 1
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
        page 23 1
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
    {"Alone the hero overhears and goes straight back in", "isAlone 1", "", R"(
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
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
        page hero 1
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
};

// Slot-14 cases, starting at "playMidi 109 0" inside the shop: the slot-13 trace without its
// leading mapShow, "mapJump 341 13" and openEventView. The draw after "mapJump 341 4" is the one
// the setup reaches here. "chrRnd 25" or "chrRnd 21" puts one "page 25 1" or "page 21 1" where the
// empty-setup case has "page hero 1". The same draw also appears in the slot-9, 11 and 13 traces,
// but there it is followed by a hero page, because it comes after the draws their setups cover. It
// is followed by nothing else.
const vrtest::SceneCase kC1scene12_14[] = {
    {"25 picked", "chrRnd 25", "", R"(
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
        page 25 1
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
    {"21 picked", "chrRnd 21", "", R"(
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
        page 21 1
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
    {"nobody or 22 picked", "", "", R"(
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
};

// A single slot-13 case with an empty setup, so every draw in it is followed only by hero pages or
// by nothing. Its trace is the segment that follows "set 11291=1" in the slot-11 traces, from
// "mapShow 58 2 1 1 1 0 0 2" onward. A change to the shop dialogue must be repeated in the slot-9,
// 11 and 14 tables. The haggle ends with addItem 104, 1 and 3 (one each) and subGold 1200, all
// before "set 701=1216" and "set 11201=1". Later, "subItem 104 1" removes one of item 104 before
// "choose 3 [24 24 24]".
const vrtest::SceneCase kC1scene12_13[] = {
    {"Back into the shop", "", "", R"(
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
};

// A single slot-12 case, named for writing nothing. Its eight lines are only playMidi, "mapJump 67
// 3" and page lines, with no set, addItem, subGold or mapShow. The same eight lines follow
// "mapJump 67 1" in every slot-11 trace. Unlike every other table in this group, this expected
// trace ends after the last gemShopKeeper page instead of running on to the closing mapShow.
const vrtest::SceneCase kC1scene12_12[] = {
    {"The scolding by itself writes nothing", "", "", R"(
        playMidi 112 0
        page gemShopKeeper 1
        page shill 1
        page gemShopKeeper 1
        mapJump 67 3
        page soundEffect 1
        page shill 1
        page gemShopKeeper 1
    )"},
};

// Registers googletest test Chap01Scenes.c1scene12_16, which hands scene c1scene12_16, its table
// and chap01test::kForm to vrtest::expectCases. Each TEST here is a separate googletest test, so a
// failure recorded in one does not keep the others from running.
// "--gtest_filter=Chap01Scenes.c1scene12_16" runs this table alone. Every slot-16 trace includes
// the draw before "mapJump 67 13", which lists nine candidates without 28. The "(group)" pages
// after each "isAlone ... (== 1)" line appear unchanged in the alone case as well.
TEST(Chap01Scenes, c1scene12_16) { vrtest::expectCases(c1scene12_16, kC1scene12_16, chap01test::kForm); }
// Runs the slot-9 table, whose traces are the longest chain here, running from the first
// gemShopKeeper page through slots 11, 13 and 16 to the closing mapShow. A mismatch anywhere in
// that chain fails this test along with the table that owns the segment.
TEST(Chap01Scenes, c1scene12_09) { vrtest::expectCases(c1scene12_09, kC1scene12_09, chap01test::kForm); }
// Runs the slot-11 table. It is the only one here whose setups list several draw values, and it
// holds the alone case that skips "mapJump 67 2" and "set 701=1214".
TEST(Chap01Scenes, c1scene12_11) { vrtest::expectCases(c1scene12_11, kC1scene12_11, chap01test::kForm); }
// Runs the slot-14 table. Its two picked cases and its empty case differ only in the line after
// the draw that follows "mapJump 341 4".
TEST(Chap01Scenes, c1scene12_14) { vrtest::expectCases(c1scene12_14, kC1scene12_14, chap01test::kForm); }
// Runs the single slot-13 case. With an empty setup, its trace is the plain shop-to-slot-16
// sequence that the slot-11 and slot-14 traces contain.
TEST(Chap01Scenes, c1scene12_13) { vrtest::expectCases(c1scene12_13, kC1scene12_13, chap01test::kForm); }
// Runs the single slot-12 case. Its short trace is the only one here that stops before any set
// line or scene change.
TEST(Chap01Scenes, c1scene12_12) { vrtest::expectCases(c1scene12_12, kC1scene12_12, chap01test::kForm); }

} // namespace
