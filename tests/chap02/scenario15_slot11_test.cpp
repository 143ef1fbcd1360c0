// Scenario 15, slot 11: the dungeon's stages on register 22800 and the
// throne room; stage 5 runs slot 12 (its battle lost here but for one case).
#include <gtest/gtest.h>

#include "chap02_cases.h"

namespace {

// Register 22800 picks the stage. Stages 0 to 4 each end with evtSet and a value for 701: 0 gives
// 41 and 1508, 1 gives 41 and 1510, 2 gives 41 and 1512, 3 gives 42 and 1514, and 4 gives 42 and
// 1516. Stages 6 and -1 expect only playMidi 118 0. Stage 0 draws a companion and sets 11512=1
// only while 11512 is unset; once it is set, the draw is skipped. Stage 5 removes member 5 and
// offers choose 2. Answer 0 stops there, 2 takes the mapJump 69 15 path and sets 11513=1 before
// battle 1018, and 1 takes mapJump 69 3 without setting it.
const vrtest::SceneCase kC2scene15_11[] = {
    {"stage 0, first time: 24's three pages, then the flag", "chrRnd 24", "", R"(
        playMidi 118 0
        page kingVoice 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 24 1
        page hero 1
        page 24 1
        set 11512=1
        page kingVoice 1
        page kingVoice 1
        page kingVoice 2
        evtSet 41 1
        set 701=1508
    )"},
    {"stage 0, first time: 29's four pages", "chrRnd 29", "", R"(
        playMidi 118 0
        page kingVoice 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        set 11512=1
        page kingVoice 1
        page kingVoice 1
        page kingVoice 2
        evtSet 41 1
        set 701=1508
    )"},
    {"stage 0, first time: 21 one page", "chrRnd 21", "22800=0", R"(
        playMidi 118 0
        page kingVoice 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        set 11512=1
        page kingVoice 1
        page kingVoice 1
        page kingVoice 2
        evtSet 41 1
        set 701=1508
    )"},
    {"stage 0, first time, 25 picked: the hero and 25", "chrRnd 25", "", R"(
        playMidi 118 0
        page kingVoice 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page 25 1
        set 11512=1
        page kingVoice 1
        page kingVoice 1
        page kingVoice 2
        evtSet 41 1
        set 701=1508
    )"},
    {"stage 0, first time, no companion: the hero and 25", "chrRnd noBranch", "", R"(
        playMidi 118 0
        page kingVoice 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page 25 1
        set 11512=1
        page kingVoice 1
        page kingVoice 1
        page kingVoice 2
        evtSet 41 1
        set 701=1508
    )"},
    {"stage 0 again: no remark, the riddle pages all the same", "", "11512=1", R"(
        playMidi 118 0
        page kingVoice 1
        page kingVoice 1
        page kingVoice 1
        page kingVoice 2
        evtSet 41 1
        set 701=1508
    )"},
    {"stage 1 without 31", "", "22800=1 10031=2", R"(
        playMidi 118 0
        page kingVoice 1
        page hero 1
        page kingVoice 1
        page kingVoice 1
        page kingVoice 1
        page kingVoice 1
        evtSet 41 1
        set 701=1510
    )"},
    {"stage 1 with 31: two pages more", "", "22800=1 10031=1", R"(
        playMidi 118 0
        page kingVoice 1
        page hero 1
        page kingVoice 1
        page hero 1
        page 31 1
        page kingVoice 1
        page kingVoice 1
        page kingVoice 1
        evtSet 41 1
        set 701=1510
    )"},
    {"stage 2", "", "22800=2", R"(
        playMidi 118 0
        page kingVoice 1
        page hero 1
        page kingVoice 1
        page kingVoice 2
        page kingVoice 1
        page kingVoice 1
        evtSet 41 1
        set 701=1512
    )"},
    {"stage 3", "", "22800=3", R"(
        playMidi 118 0
        page kingVoice 1
        page hero 1
        page kingVoice 1
        page kingVoice 1
        page kingVoice 1
        page kingVoice 1
        evtSet 42 1
        set 701=1514
    )"},
    {"stage 4", "", "22800=4", R"(
        playMidi 118 0
        page kingVoice 1
        page hero 1
        page kingVoice 1
        page kingVoice 1
        page kingVoice 1
        page kingVoice 1
        page kingVoice 1
        page kingVoice 1
        page kingVoice 1
        evtSet 42 1
        set 701=1516
    )"},
    {"stage 6: the music only", "", "22800=6", R"(
        playMidi 118 0
    )"},
    {"stage -1, read without sign: the music only", "", "22800=-1", R"(
        playMidi 118 0
    )"},
    {"stage 5, no choice: 25 already out, no battle", "chrRnd 21 21 21; messSelectStart 0", "22800=5", R"(
        playMidi 118 0
        playMidi 8 0
        page hero 1
        mapJump 69 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 21 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page kingVoice 1
        page hero 1
        page kingVoice 2
        mapJump 69 2
        removeParty 5
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        choose 2 [14 14]
    )"},
    {"stage 5, watch: 23's and 21's pages, the battle lost", "chrRnd 21 24 23 21 21 23 21; isAlone 0; messSelectStart 2; battle 0 {650=2}", "22800=5", R"(
        playMidi 118 0
        playMidi 8 0
        page hero 1
        mapJump 69 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 21 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 24 1
        page hero 1
        page kingVoice 1
        page hero 1
        page kingVoice 2
        mapJump 69 2
        removeParty 5
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 23 1
        page 23 1
        choose 2 [14 14]
        mapJump 69 15
        mapJump 69 16
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        playMidi 9 0
        page kingVoice 1
        page hero 1
        page kingVoice 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page kingVoice 1
        page kingVoice 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 23 1
        page 23 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page kingVoice 1 (group) "束になっても無駄なこと。"
        mapJump 69 9
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 21 1
        set 11513=1
        closeEventView
        battle 1018
    )"},
    {"stage 5, watch, nobody: the voice to the hero alone, the battle lost", "chrRnd 24 27 21 noBranch noBranch noBranch noBranch; isAlone 1; messSelectStart 2; battle 0 {650=3}", "22800=5", R"(
        playMidi 118 0
        playMidi 8 0
        page hero 1
        mapJump 69 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 24 1
        page hero 1
        page 24 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 27 1
        page hero 1
        page 27 1
        page kingVoice 1
        page hero 1
        page kingVoice 2
        mapJump 69 2
        removeParty 5
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        choose 2 [14 14]
        mapJump 69 15
        mapJump 69 16
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        playMidi 9 0
        page kingVoice 1
        page hero 1
        page kingVoice 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page kingVoice 1
        page kingVoice 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page kingVoice 1 (alone) "一人で何ができる。"
        mapJump 69 9
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        set 11513=1
        closeEventView
        battle 1018
    )"},
    {"stage 5, watch: 26 and 30", "chrRnd 26 21 29 24 24 26 30; isAlone 0; messSelectStart 2; battle 0 {650=2}", "22800=5", R"(
        playMidi 118 0
        playMidi 8 0
        page hero 1
        mapJump 69 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 26 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page kingVoice 1
        page hero 1
        page kingVoice 2
        mapJump 69 2
        removeParty 5
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 29 1
        page 29 1
        choose 2 [14 14]
        mapJump 69 15
        mapJump 69 16
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 24 1
        playMidi 9 0
        page kingVoice 1
        page hero 1
        page kingVoice 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 24 1
        page kingVoice 1
        page kingVoice 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 26 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page kingVoice 1 (group) "束になっても無駄なこと。"
        mapJump 69 9
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 30 1
        page hero 1
        page 30 1
        set 11513=1
        closeEventView
        battle 1018
    )"},
    {"stage 5, watch: 28 and 31", "chrRnd 30 31 24 21 21 28 31; isAlone 0; messSelectStart 2; battle 0 {650=2}", "22800=5", R"(
        playMidi 118 0
        playMidi 8 0
        page hero 1
        mapJump 69 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 30 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 31 1
        page kingVoice 1
        page hero 1
        page kingVoice 2
        mapJump 69 2
        removeParty 5
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 24 1
        choose 2 [14 14]
        mapJump 69 15
        mapJump 69 16
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        playMidi 9 0
        page kingVoice 1
        page hero 1
        page kingVoice 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page kingVoice 1
        page kingVoice 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 28 1
        page 28 1
        page 28 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page kingVoice 1 (group) "束になっても無駄なこと。"
        mapJump 69 9
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        set 11513=1
        closeEventView
        battle 1018
    )"},
    {"stage 5, watch: 31 and 24", "chrRnd 31 23 28 21 21 31 24; isAlone 0; messSelectStart 2; battle 0 {650=2}", "22800=5", R"(
        playMidi 118 0
        playMidi 8 0
        page hero 1
        mapJump 69 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 31 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 23 1
        page kingVoice 1
        page hero 1
        page kingVoice 2
        mapJump 69 2
        removeParty 5
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 28 1
        choose 2 [14 14]
        mapJump 69 15
        mapJump 69 16
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        playMidi 9 0
        page kingVoice 1
        page hero 1
        page kingVoice 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page kingVoice 1
        page kingVoice 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 31 1
        page 31 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page kingVoice 1 (group) "束になっても無駄なこと。"
        mapJump 69 9
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 24 1
        set 11513=1
        closeEventView
        battle 1018
    )"},
    {"stage 5, restrain with 21 in the party: her four pages, the battle lost", "chrRnd noBranch noBranch noBranch 21; messSelectStart 1; battle 0 {650=2}", "22800=5 10021=1", R"(
        playMidi 118 0
        playMidi 8 0
        page hero 1
        mapJump 69 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page kingVoice 1
        page hero 1
        page kingVoice 2
        mapJump 69 2
        removeParty 5
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        choose 2 [14 14]
        mapJump 69 3
        page hero 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page hero 1
        page 21 1
        playMidi 9 0
        page kingVoice 1
        mapJump 69 9
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page kingVoice 1
        page hero 1
        closeEventView
        battle 1018
    )"},
    {"stage 5, restrain: 29's two pages", "chrRnd 29 30 31 29; messSelectStart 1; battle 0 {650=2}", "22800=5", R"(
        playMidi 118 0
        playMidi 8 0
        page hero 1
        mapJump 69 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 29 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 30 1
        page kingVoice 1
        page hero 1
        page kingVoice 2
        mapJump 69 2
        removeParty 5
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 31 1
        choose 2 [14 14]
        mapJump 69 3
        page hero 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 29 1
        page hero 1
        playMidi 9 0
        page kingVoice 1
        mapJump 69 9
        page hero 1
        page kingVoice 1
        page hero 1
        closeEventView
        battle 1018
    )"},
    {"stage 5, restrain: 31's two pages", "chrRnd 28 26 24 31; messSelectStart 1; battle 0 {650=2}", "22800=5", R"(
        playMidi 118 0
        playMidi 8 0
        page hero 1
        mapJump 69 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 28 1
        page 28 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 26 1
        page kingVoice 1
        page hero 1
        page kingVoice 2
        mapJump 69 2
        removeParty 5
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 24 1
        choose 2 [14 14]
        mapJump 69 3
        page hero 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 31 1
        page hero 1
        playMidi 9 0
        page kingVoice 1
        mapJump 69 9
        page hero 1
        page kingVoice 1
        page hero 1
        closeEventView
        battle 1018
    )"},
    {"stage 5, restrain: 23 one page", "chrRnd 27 28 26 23; messSelectStart 1; battle 0 {650=2}", "22800=5", R"(
        playMidi 118 0
        playMidi 8 0
        page hero 1
        mapJump 69 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 27 1
        page 27 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 28 1
        page kingVoice 1
        page hero 1
        page kingVoice 2
        mapJump 69 2
        removeParty 5
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 26 1
        choose 2 [14 14]
        mapJump 69 3
        page hero 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 23 1
        playMidi 9 0
        page kingVoice 1
        mapJump 69 9
        page hero 1
        page kingVoice 1
        page hero 1
        closeEventView
        battle 1018
    )"},
    {"stage 5, restrain, the battle won: the throne room, the battle and the ending in one go",
     "chrRnd noBranch noBranch noBranch noBranch noBranch noBranch noBranch noBranch noBranch; isAlone 1 1 1; messSelectStart 1",
     "22800=5", R"(
        playMidi 118 0
        playMidi 8 0
        page hero 1
        mapJump 69 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page kingVoice 1
        page hero 1
        page kingVoice 2
        mapJump 69 2
        removeParty 5
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        choose 2 [14 14]
        mapJump 69 3
        page hero 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        playMidi 9 0
        page kingVoice 1
        mapJump 69 9
        page hero 1
        page kingVoice 1
        page hero 1
        closeEventView
        battle 1018
        s069so001 5
        viewBattleAfter
        openEventView
        set 11592=1
        playMidi 9 0
        page kingVoice 1
        page kingVoice 1
        page kingVoice 1
        stopMidi -1
        mapJump 69 4
        page kingVoice 1
        page kingVoice 1
        stopMidi 0
        page hero 1
        playMidi 118 0
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page hero 1
        isAlone 21 23 24 26 27 28 29 30 (== 1)
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30
        page hero 1
        page hero 1
        stopMidi -1
        page hero 1
        page 25 1
        drawEV 130 1 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        stopMidi 0
        page 25 1
        page 25 1
        page 25 1
        page 25 1
        s069so001 6
        page 25 1
        clearCG 1
        mapJump 69 7
        playMidi 3 0
        page 25 1
        mapJump 69 8
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (alone) "……いや、目を覚ましてくれてよかった。"
        page 25 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page hero 1
        page 25 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        mapJump 69 10
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        mapJump 69 12
        page 25 1
        mapJump 69 13
        page hero 1
        mapJump 69 14
        page soundEffect 1
        mapJump 69 11
        page hero 1
        page hero 1
        set 11501=1
        clearDestination
        endScenario 1500
        set 701=1599
        addParty 5
        addHurt 0 2
        subHurt 25 2
        addLove 25 5
        mapShow 5 0 1 11 0 0 0 2
    )"},
    {"stage 0, first time: 23 one page", "chrRnd 23", "", R"(
        playMidi 118 0
        page kingVoice 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 23 1
        set 11512=1
        page kingVoice 1
        page kingVoice 1
        page kingVoice 2
        evtSet 41 1
        set 701=1508
    )"},
    {"stage 0, first time: 26 one page", "chrRnd 26", "", R"(
        playMidi 118 0
        page kingVoice 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 26 1
        set 11512=1
        page kingVoice 1
        page kingVoice 1
        page kingVoice 2
        evtSet 41 1
        set 701=1508
    )"},
    {"stage 0, first time: 27 one page", "chrRnd 27", "", R"(
        playMidi 118 0
        page kingVoice 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 27 1
        set 11512=1
        page kingVoice 1
        page kingVoice 1
        page kingVoice 2
        evtSet 41 1
        set 701=1508
    )"},
    {"stage 0, first time: 28 one page", "chrRnd 28", "", R"(
        playMidi 118 0
        page kingVoice 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 28 1
        set 11512=1
        page kingVoice 1
        page kingVoice 1
        page kingVoice 2
        evtSet 41 1
        set 701=1508
    )"},
    {"stage 0, first time: 30 one page", "chrRnd 30", "", R"(
        playMidi 118 0
        page kingVoice 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 30 1
        set 11512=1
        page kingVoice 1
        page kingVoice 1
        page kingVoice 2
        evtSet 41 1
        set 701=1508
    )"},
    {"stage 0, first time: 31 one page", "chrRnd 31", "", R"(
        playMidi 118 0
        page kingVoice 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 31 1
        set 11512=1
        page kingVoice 1
        page kingVoice 1
        page kingVoice 2
        evtSet 41 1
        set 701=1508
    )"},
    {"stage 5, watch: 23's two in the throne room, 29 at the ball, 27 when she walks, 21 when he names himself, 23's two at the ghouls", "chrRnd 23 29 27 21 21 21 23; isAlone 0; messSelectStart 2; battle 0 {650=2}", "22800=5", R"(
        playMidi 118 0
        playMidi 8 0
        page hero 1
        mapJump 69 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 23 1
        page 23 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 29 1
        page kingVoice 1
        page hero 1
        page kingVoice 2
        mapJump 69 2
        removeParty 5
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 27 1
        choose 2 [14 14]
        mapJump 69 15
        mapJump 69 16
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        playMidi 9 0
        page kingVoice 1
        page hero 1
        page kingVoice 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page kingVoice 1
        page kingVoice 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page kingVoice 1 (group) "束になっても無駄なこと。"
        mapJump 69 9
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 23 1
        page 23 1
        set 11513=1
        closeEventView
        battle 1018
    )"},
    {"stage 5, watch: 30 when she walks, 24 when he names himself, 26 at the ghouls", "chrRnd 21 21 30 24 24 24 26; isAlone 0; messSelectStart 2; battle 0 {650=2}", "22800=5", R"(
        playMidi 118 0
        playMidi 8 0
        page hero 1
        mapJump 69 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 21 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page kingVoice 1
        page hero 1
        page kingVoice 2
        mapJump 69 2
        removeParty 5
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 30 1
        choose 2 [14 14]
        mapJump 69 15
        mapJump 69 16
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 24 1
        playMidi 9 0
        page kingVoice 1
        page hero 1
        page kingVoice 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 24 1
        page kingVoice 1
        page kingVoice 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 24 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page kingVoice 1 (group) "束になっても無駄なこと。"
        mapJump 69 9
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 26 1
        set 11513=1
        closeEventView
        battle 1018
    )"},
    {"stage 5, watch: 27 when he names himself, 27's two at the ghouls", "chrRnd 21 21 21 27 27 27 27; isAlone 0; messSelectStart 2; battle 0 {650=2}", "22800=5", R"(
        playMidi 118 0
        playMidi 8 0
        page hero 1
        mapJump 69 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 21 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page kingVoice 1
        page hero 1
        page kingVoice 2
        mapJump 69 2
        removeParty 5
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        choose 2 [14 14]
        mapJump 69 15
        mapJump 69 16
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 27 1
        playMidi 9 0
        page kingVoice 1
        page hero 1
        page kingVoice 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 27 1
        page kingVoice 1
        page kingVoice 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 27 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page kingVoice 1 (group) "束になっても無駄なこと。"
        mapJump 69 9
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 27 1
        page 27 1
        set 11513=1
        closeEventView
        battle 1018
    )"},
    {"stage 5, watch: 29 when he names himself, 28 at the ghouls", "chrRnd 21 21 21 29 29 29 28; isAlone 0; messSelectStart 2; battle 0 {650=2}", "22800=5", R"(
        playMidi 118 0
        playMidi 8 0
        page hero 1
        mapJump 69 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 21 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page kingVoice 1
        page hero 1
        page kingVoice 2
        mapJump 69 2
        removeParty 5
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        choose 2 [14 14]
        mapJump 69 15
        mapJump 69 16
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 29 1
        playMidi 9 0
        page kingVoice 1
        page hero 1
        page kingVoice 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 29 1
        page kingVoice 1
        page kingVoice 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 29 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page kingVoice 1 (group) "束になっても無駄なこと。"
        mapJump 69 9
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 28 1
        set 11513=1
        closeEventView
        battle 1018
    )"},
    {"stage 5, watch: 30 when he names himself, 29 at the ghouls", "chrRnd 21 21 21 30 30 30 29; isAlone 0; messSelectStart 2; battle 0 {650=2}", "22800=5", R"(
        playMidi 118 0
        playMidi 8 0
        page hero 1
        mapJump 69 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 21 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page kingVoice 1
        page hero 1
        page kingVoice 2
        mapJump 69 2
        removeParty 5
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        choose 2 [14 14]
        mapJump 69 15
        mapJump 69 16
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 30 1
        playMidi 9 0
        page kingVoice 1
        page hero 1
        page kingVoice 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 30 1
        page kingVoice 1
        page kingVoice 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 30 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page kingVoice 1 (group) "束になっても無駄なこと。"
        mapJump 69 9
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 29 1
        set 11513=1
        closeEventView
        battle 1018
    )"},
    {"stage 5, restrain: 24 one page", "chrRnd 21 21 21 24; messSelectStart 1; battle 0 {650=2}", "22800=5", R"(
        playMidi 118 0
        playMidi 8 0
        page hero 1
        mapJump 69 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 21 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page kingVoice 1
        page hero 1
        page kingVoice 2
        mapJump 69 2
        removeParty 5
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        choose 2 [14 14]
        mapJump 69 3
        page hero 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 24 1
        playMidi 9 0
        page kingVoice 1
        mapJump 69 9
        page hero 1
        page kingVoice 1
        page hero 1
        closeEventView
        battle 1018
    )"},
    {"stage 5, restrain: 26 one page", "chrRnd 21 21 21 26; messSelectStart 1; battle 0 {650=2}", "22800=5", R"(
        playMidi 118 0
        playMidi 8 0
        page hero 1
        mapJump 69 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 21 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page kingVoice 1
        page hero 1
        page kingVoice 2
        mapJump 69 2
        removeParty 5
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        choose 2 [14 14]
        mapJump 69 3
        page hero 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 26 1
        playMidi 9 0
        page kingVoice 1
        mapJump 69 9
        page hero 1
        page kingVoice 1
        page hero 1
        closeEventView
        battle 1018
    )"},
    {"stage 5, restrain: 27 one page", "chrRnd 21 21 21 27; messSelectStart 1; battle 0 {650=2}", "22800=5", R"(
        playMidi 118 0
        playMidi 8 0
        page hero 1
        mapJump 69 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 21 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page kingVoice 1
        page hero 1
        page kingVoice 2
        mapJump 69 2
        removeParty 5
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        choose 2 [14 14]
        mapJump 69 3
        page hero 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 27 1
        playMidi 9 0
        page kingVoice 1
        mapJump 69 9
        page hero 1
        page kingVoice 1
        page hero 1
        closeEventView
        battle 1018
    )"},
    {"stage 5, restrain: 28 one page", "chrRnd 21 21 21 28; messSelectStart 1; battle 0 {650=2}", "22800=5", R"(
        playMidi 118 0
        playMidi 8 0
        page hero 1
        mapJump 69 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 21 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page kingVoice 1
        page hero 1
        page kingVoice 2
        mapJump 69 2
        removeParty 5
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        choose 2 [14 14]
        mapJump 69 3
        page hero 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 28 1
        playMidi 9 0
        page kingVoice 1
        mapJump 69 9
        page hero 1
        page kingVoice 1
        page hero 1
        closeEventView
        battle 1018
    )"},
    {"stage 5, restrain: 30 one page", "chrRnd 21 21 21 30; messSelectStart 1; battle 0 {650=2}", "22800=5", R"(
        playMidi 118 0
        playMidi 8 0
        page hero 1
        mapJump 69 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 21 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page kingVoice 1
        page hero 1
        page kingVoice 2
        mapJump 69 2
        removeParty 5
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        choose 2 [14 14]
        mapJump 69 3
        page hero 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 30 1
        playMidi 9 0
        page kingVoice 1
        mapJump 69 9
        page hero 1
        page kingVoice 1
        page hero 1
        closeEventView
        battle 1018
    )"},
};

// In these cases a chrRnd answer of noBranch yields page hero 1 where a companion's page would
// stand. An isAlone answer of 0 selects the group line and 1 selects the alone line. Cases
// scripted with battle 0 end at battle 1018. The one case with no battle answer goes on through
// viewBattleAfter to endScenario 1500, then addParty 5 brings back the member removed earlier, and
// the trace closes with mapShow.
TEST(Chap02Scenes, c2scene15_11) { vrtest::expectCases(c2scene15_11, kC2scene15_11, chap02test::kForm); }

} // namespace
