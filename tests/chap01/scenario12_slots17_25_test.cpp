// Scenario 12, slots 17 to 25: giving up at a later bid or too little gold,
// the talk overheard behind the shop and the purchase at 2000.
#include <gtest/gtest.h>

#include "chap01_cases.h"

namespace {

// Each entry holds four fields in order: a label, a string of scripted answers, a string of
// register presets (empty in every case here), and the expected trace as a raw string. Every trace
// starts at playMidi 102 and runs through endScenario 1200, 1300 and 1400 to the final mapShow 78
// 0 3 2. The cases differ only after the first chrRnd. A pick of 21, 24, 25, 26 or 28 yields one
// "page N 1" line. A pick of 23, 27 or 30 yields page N, page hero, page N. A pick of 29 yields
// page 29, page hero. A pick of 31 yields six lines including soundEffect. An empty answer string
// adds no line there, and neither does 22, which is not in the chrRnd list. "isAlone 1" removes
// that chrRnd from the trace entirely.
const vrtest::SceneCase kC1scene12_24[] = {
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
    {"31 picked", "chrRnd 31", "", R"(
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page 31 1
        page soundEffect 1
        page hero 1
        page 31 1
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

// These traces start at playMidi 102 and contain two chrRnd picks before mapJump 67 1 and four
// after mapJump 67 2. Then come the shop re-entry (set 701=1220 and set 11291=1) and the purchase,
// with addItem 104 1 followed by subGold 2000 and set 701=1222. After that the trace repeats the
// path of the table above. Scripted answers are used one per chrRnd, in order, and 0 stands for
// nobody. Worked example for "chrRnd 24 23 0 22 31": the first two picks give page 24 and then
// page 23. After the jumps, 0 and 22 give only page hero. 31 gives page 31 then page hero. The
// sixth pick and every later chrRnd, including the one in the shop, add no line. With "isAlone 1",
// no chrRnd appears before the shop.
const vrtest::SceneCase kC1scene12_19[] = {
    {"21, 21, 23, 24, 30, 25 picked", "chrRnd 21 21 23 24 30 25", "", R"(
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        page 21 1
        page hero 1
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
        page 23 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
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
    {"24, 23, nobody, 22, 31, nobody picked", "chrRnd 24 23 0 22 31", "", R"(
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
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
        page 31 1
        page hero 1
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
    {"28, 26, 31, 30, 21, 29 picked", "chrRnd 28 26 31 30 21 29", "", R"(
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page 28 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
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
        page 31 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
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
    {"29, 28, nobody, nobody, 29, nobody picked", "chrRnd 29 28 0 0 29", "", R"(
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        page 28 1
        page hero 1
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
        page 29 1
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
    {"30, 31, 25, 26, 23, 28 picked", "chrRnd 30 31 25 26 23 28", "", R"(
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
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
        page 25 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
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
    {"31 then 29 picked, nobody after", "chrRnd 31 29", "", R"(
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page 31 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        page 29 1
        page hero 1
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
    {"25 then 30 picked, nobody after", "chrRnd 25 30", "", R"(
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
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
    {"23 then 27 picked, nobody after", "chrRnd 23 27", "", R"(
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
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
    {"nobody picked", "", "", R"(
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
    {"Alone the hero overhears between the two jumps", "isAlone 1", "", R"(
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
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
        mapJump 67 2
        page hero 1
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
};

// These traces start inside the shop at playMidi 109, and the third field presets registers of the
// form 100NN before the run. Right after the shopkeeper's last line, one "page NN 1" line appears
// for each character whose preset register has the value 1. In the second case, 10023=2 and
// 10024=-1 add nothing and only 26 is listed. The third case is the only one here that presets
// 10028. It is also the only trace with page 28 lines and set 11303=1 after the late chrRnd whose
// list leaves out 28. At the shop chrRnd, answer 27 gives page 27, answer 22 gives no line, and an
// empty answer gives page hero.
const vrtest::SceneCase kC1scene12_22[] = {
    {"21, 25 and 31 along, 27 picked", "chrRnd 27", "10021=1 10025=1 10031=1", R"(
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
        page 21 1
        page 22 1
        page 25 1
        page 31 1
        page gemShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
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
    {"26 along (23's register 2, 24's -1), nobody picked", "", "10023=2 10024=-1 10026=1", R"(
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
        page 26 1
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
    {"23, 24 and 27 to 30 along, 22 picked", "chrRnd 22", "10023=1 10024=1 10027=1 10028=1 10029=1 10030=1", R"(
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
        page 23 1
        page 24 1
        page 27 1
        page 28 1
        page 29 1
        page 30 1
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
    {"nobody along, 21 picked", "chrRnd 21", "", R"(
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
        page 21 1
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
};

// This single case starts in the shop with gemShopKeeper 1 and hero 3, then goes through the
// rivalCustomer line, set 701=1210, set 11205=1 and mapJump 341 5. From there it follows the same
// route as the tables above, with both the answer and register strings empty. Every chrRnd, both
// before and after the overheard talk, is therefore followed directly by page hero or by nothing,
// and never by a character line. The purchase with subGold 2000 still follows later in this trace.
const vrtest::SceneCase kC1scene12_17[] = {
    {"gave up at a later bid", "", "", R"(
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
};

// Apart from its first three dialogue lines, this trace matches the "gave up at a later bid" trace
// line for line. That includes the rivalCustomer line, set 11205=1 and the later purchase that
// takes 2000 gold. Both strings are empty, so no chrRnd produces a character line.
const vrtest::SceneCase kC1scene12_25[] = {
    {"too little gold", "", "", R"(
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
};

// This trace starts at mapShow 58 2 1 1 1 0 0 2 and mapJump 341 13. It does not include the set
// 701=1220 and set 11291=1 lines that the traces in kC1scene12_19 place just before those two
// lines. It then runs through the purchase, which removes 2000 gold, and on to the same ending as
// every full trace in this file.
const vrtest::SceneCase kC1scene12_21[] = {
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
};

// Both cases preset register 650, one to 1 and one to 3, and both expect the very same trace, so
// the two values lead to identical output. "isAlone 1" turns the opening into four page hero lines
// with no chrRnd. In this trace, mapJump 67 1 is followed directly by mapJump 67 2, without the
// shopkeeper and shill lines that kC1scene12_19 shows between them. The trace ends at set 11291=1
// and does not go on into the shop re-entry.
const vrtest::SceneCase kC1scene12_18[] = {
    {"abort register 1: plays in full", "isAlone 1", "650=1", R"(
        mapJump 341 5
        mapShow 58 0 1 1 1 0 0 2
        openEventView
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        mapJump 67 1
        mapJump 67 2
        page hero 1
        page hero 1
        set 701=1220
        set 11291=1
    )"},
    {"abort register 3: plays in full", "isAlone 1", "650=3", R"(
        mapJump 341 5
        mapShow 58 0 1 1 1 0 0 2
        openEventView
        playMidi 102 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        mapJump 67 1
        mapJump 67 2
        page hero 1
        page hero 1
        set 701=1220
        set 11291=1
    )"},
};

// This trace is exactly the block that kC1scene12_19 shows between mapJump 67 1 and mapJump 67 2.
// It runs from playMidi 112 through the last shill line and does not include either jump. It
// contains no set line, which is the claim made by its label.
const vrtest::SceneCase kC1scene12_20[] = {
    {"The scolding by itself writes nothing", "", "", R"(
        playMidi 112 0
        page gemShopKeeper 1
        page shill 1
        page gemShopKeeper 1
        mapJump 67 3
        page soundEffect 1
        page shill 1
    )"},
};

// Each TEST registers one case table under the Chap01Scenes suite, named after the scene it
// drives. It hands vrtest::expectCases three things: that scene, the table, and chap01test::kForm.
// The scene and kForm are not defined here and reach this file through the included header.
// Because the test name matches the table suffix, a failing report points straight at the table to
// edit. This test takes the table whose traces start outside the shop after the purchase.
TEST(Chap01Scenes, c1scene12_24) { vrtest::expectCases(c1scene12_24, kC1scene12_24, chap01test::kForm); }
// Pairs the scene with the table whose traces begin before the overheard talk. In that table, up
// to six scripted picks are used before the shop and none remain for the chrRnd inside it. Adding
// a seventh pick to an answer string would change the shop lines too, so that case's expected
// trace must change with it.
TEST(Chap01Scenes, c1scene12_19) { vrtest::expectCases(c1scene12_19, kC1scene12_19, chap01test::kForm); }
// Pairs the scene with the only table that presets registers. A change to how the third field is
// applied shows up first here, in the "page NN 1" roll call and in the late page 28 and set
// 11303=1 lines.
TEST(Chap01Scenes, c1scene12_22) { vrtest::expectCases(c1scene12_22, kC1scene12_22, chap01test::kForm); }
// Pairs the scene with the "gave up at a later bid" trace. That trace shares everything after its
// first two dialogue lines with the "too little gold" trace below, so a change to the common tail
// has to be made in both tables.
TEST(Chap01Scenes, c1scene12_17) { vrtest::expectCases(c1scene12_17, kC1scene12_17, chap01test::kForm); }
// Pairs the scene with the "too little gold" trace. It differs from the previous table only in its
// opening lines: hero 1, gemShopKeeper 1, hero 1, in place of gemShopKeeper 1 followed by hero 3.
TEST(Chap01Scenes, c1scene12_25) { vrtest::expectCases(c1scene12_25, kC1scene12_25, chap01test::kForm); }
// Pairs the scene with the trace that starts at the shop re-entry map change. It is the shortest
// table here that still runs through the purchase, every later scenario and the closing mapShow.
TEST(Chap01Scenes, c1scene12_21) { vrtest::expectCases(c1scene12_21, kC1scene12_21, chap01test::kForm); }
// Pairs the scene with the two register-650 cases. Their traces are identical, so if the scene
// ever treats 650=1 and 650=3 differently, one of the two expected traces must be split off and
// rewritten.
TEST(Chap01Scenes, c1scene12_18) { vrtest::expectCases(c1scene12_18, kC1scene12_18, chap01test::kForm); }
// Pairs the scene with the single trace of the talk between the two jumps. That trace has no set
// line, so any register write added to this scene makes this test fail until the trace lists it.
TEST(Chap01Scenes, c1scene12_20) { vrtest::expectCases(c1scene12_20, kC1scene12_20, chap01test::kForm); }

} // namespace
