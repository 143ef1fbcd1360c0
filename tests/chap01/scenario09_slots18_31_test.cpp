// Scenario 9, slots 18 to 31: the flight, the party formed again, the
// ambush with battle 1011 won and lost, the choice after the arrest and the
// two closing scenes - and the companions leaving and coming back across
// the scenario (each scene's case starting from the registers the scene
// before it left).
#include <gtest/gtest.h>

#include "chap01_cases.h"
#include "scene_trace.h"

namespace {

// Each entry holds a name, then the answers given to the scene's calls, then the registers the
// case starts from, and then the expected trace. A " | " separates answer sets that must all give
// the same trace. The first chrRnd draws from seven ids that leave out 25, 28 and 30. So picking
// 25 or 28 gives the same page hero line as no pick, while picking 21 adds page 21 and page 22.
// When isAlone is not answered 1, a second chrRnd over nine ids follows. For example, 24 then 29
// gives two page 29 lines, and 24 then 28 gives none.
const vrtest::SceneCase kC1scene09_24[] = {
    {"21 picked, the hero alone, the battle lost", "chrRnd 21; isAlone 1; battle 0 {650=2}", "", R"(
        playMidi 103 0
        mapJump 41 67
        page countess 1
        page 28 1
        page hero 1
        page countess 1
        page 28 1
        page countess 1
        page hero 1
        page countess 1
        page 28 1
        page hero 1
        page countess 1
        page 28 1
        playMidi 3 0
        drawEV 90 1 1
        page 28 1
        page 28 1
        page hero 1
        page 28 1
        page countess 1
        page 28 1
        page hero 1
        clearCG 1
        chrRnd 21 23 24 26 27 29 31
        page 21 1
        page 22 1
        page countess 1
        playMidi 12 0
        mapJump 41 14
        page countess 1
        page countess 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page hero 1
        page countess 1
        closeEventView
        battle 1011
    )"},
    {"23 picked, the hero alone, the battle lost", "chrRnd 23; isAlone 1; battle 0 {650=2}", "", R"(
        playMidi 103 0
        mapJump 41 67
        page countess 1
        page 28 1
        page hero 1
        page countess 1
        page 28 1
        page countess 1
        page hero 1
        page countess 1
        page 28 1
        page hero 1
        page countess 1
        page 28 1
        playMidi 3 0
        drawEV 90 1 1
        page 28 1
        page 28 1
        page hero 1
        page 28 1
        page countess 1
        page 28 1
        page hero 1
        clearCG 1
        chrRnd 21 23 24 26 27 29 31
        page 23 1
        page countess 1
        playMidi 12 0
        mapJump 41 14
        page countess 1
        page countess 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page hero 1
        page countess 1
        closeEventView
        battle 1011
    )"},
    {"31 picked, the hero alone, the battle lost", "chrRnd 31; isAlone 1; battle 0 {650=2}", "", R"(
        playMidi 103 0
        mapJump 41 67
        page countess 1
        page 28 1
        page hero 1
        page countess 1
        page 28 1
        page countess 1
        page hero 1
        page countess 1
        page 28 1
        page hero 1
        page countess 1
        page 28 1
        playMidi 3 0
        drawEV 90 1 1
        page 28 1
        page 28 1
        page hero 1
        page 28 1
        page countess 1
        page 28 1
        page hero 1
        clearCG 1
        chrRnd 21 23 24 26 27 29 31
        page 31 1
        page countess 1
        playMidi 12 0
        mapJump 41 14
        page countess 1
        page countess 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page hero 1
        page countess 1
        closeEventView
        battle 1011
    )"},
    {"25 or 28 picked (no page), the hero alone, the battle lost", "chrRnd 25; isAlone 1; battle 0 {650=2} | chrRnd 28; isAlone 1; battle 0 {650=2}", "", R"(
        playMidi 103 0
        mapJump 41 67
        page countess 1
        page 28 1
        page hero 1
        page countess 1
        page 28 1
        page countess 1
        page hero 1
        page countess 1
        page 28 1
        page hero 1
        page countess 1
        page 28 1
        playMidi 3 0
        drawEV 90 1 1
        page 28 1
        page 28 1
        page hero 1
        page 28 1
        page countess 1
        page 28 1
        page hero 1
        clearCG 1
        chrRnd 21 23 24 26 27 29 31
        page hero 1
        page countess 1
        playMidi 12 0
        mapJump 41 14
        page countess 1
        page countess 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page hero 1
        page countess 1
        closeEventView
        battle 1011
    )"},
    {"24 then 21 picked, the battle lost", "chrRnd 24 21; battle 0 {650=2}", "", R"(
        playMidi 103 0
        mapJump 41 67
        page countess 1
        page 28 1
        page hero 1
        page countess 1
        page 28 1
        page countess 1
        page hero 1
        page countess 1
        page 28 1
        page hero 1
        page countess 1
        page 28 1
        playMidi 3 0
        drawEV 90 1 1
        page 28 1
        page 28 1
        page hero 1
        page 28 1
        page countess 1
        page 28 1
        page hero 1
        clearCG 1
        chrRnd 21 23 24 26 27 29 31
        page 24 1
        page countess 1
        playMidi 12 0
        mapJump 41 14
        page countess 1
        page countess 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        page 21 1
        page 22 1
        page countess 1
        closeEventView
        battle 1011
    )"},
    {"24 then 23 picked, the battle lost", "chrRnd 24 23; battle 0 {650=2}", "", R"(
        playMidi 103 0
        mapJump 41 67
        page countess 1
        page 28 1
        page hero 1
        page countess 1
        page 28 1
        page countess 1
        page hero 1
        page countess 1
        page 28 1
        page hero 1
        page countess 1
        page 28 1
        playMidi 3 0
        drawEV 90 1 1
        page 28 1
        page 28 1
        page hero 1
        page 28 1
        page countess 1
        page 28 1
        page hero 1
        clearCG 1
        chrRnd 21 23 24 26 27 29 31
        page 24 1
        page countess 1
        playMidi 12 0
        mapJump 41 14
        page countess 1
        page countess 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 23 1
        page countess 1
        page 23 1
        page countess 1
        page countess 1
        closeEventView
        battle 1011
    )"},
    {"24 then 29 picked, the battle lost", "chrRnd 24 29; battle 0 {650=2}", "", R"(
        playMidi 103 0
        mapJump 41 67
        page countess 1
        page 28 1
        page hero 1
        page countess 1
        page 28 1
        page countess 1
        page hero 1
        page countess 1
        page 28 1
        page hero 1
        page countess 1
        page 28 1
        playMidi 3 0
        drawEV 90 1 1
        page 28 1
        page 28 1
        page hero 1
        page 28 1
        page countess 1
        page 28 1
        page hero 1
        clearCG 1
        chrRnd 21 23 24 26 27 29 31
        page 24 1
        page countess 1
        playMidi 12 0
        mapJump 41 14
        page countess 1
        page countess 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 29 1
        page 29 1
        page countess 1
        closeEventView
        battle 1011
    )"},
    {"24 then 25 picked, the battle lost", "chrRnd 24 25; battle 0 {650=2}", "", R"(
        playMidi 103 0
        mapJump 41 67
        page countess 1
        page 28 1
        page hero 1
        page countess 1
        page 28 1
        page countess 1
        page hero 1
        page countess 1
        page 28 1
        page hero 1
        page countess 1
        page 28 1
        playMidi 3 0
        drawEV 90 1 1
        page 28 1
        page 28 1
        page hero 1
        page 28 1
        page countess 1
        page 28 1
        page hero 1
        clearCG 1
        chrRnd 21 23 24 26 27 29 31
        page 24 1
        page countess 1
        playMidi 12 0
        mapJump 41 14
        page countess 1
        page countess 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 25 1
        page countess 1
        closeEventView
        battle 1011
    )"},
    {"24 then 30 picked, the battle lost", "chrRnd 24 30; battle 0 {650=2}", "", R"(
        playMidi 103 0
        mapJump 41 67
        page countess 1
        page 28 1
        page hero 1
        page countess 1
        page 28 1
        page countess 1
        page hero 1
        page countess 1
        page 28 1
        page hero 1
        page countess 1
        page 28 1
        playMidi 3 0
        drawEV 90 1 1
        page 28 1
        page 28 1
        page hero 1
        page 28 1
        page countess 1
        page 28 1
        page hero 1
        clearCG 1
        chrRnd 21 23 24 26 27 29 31
        page 24 1
        page countess 1
        playMidi 12 0
        mapJump 41 14
        page countess 1
        page countess 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 30 1
        page countess 1
        closeEventView
        battle 1011
    )"},
    {"24 then 28 picked (no page), the battle lost", "chrRnd 24 28; battle 0 {650=2}", "", R"(
        playMidi 103 0
        mapJump 41 67
        page countess 1
        page 28 1
        page hero 1
        page countess 1
        page 28 1
        page countess 1
        page hero 1
        page countess 1
        page 28 1
        page hero 1
        page countess 1
        page 28 1
        playMidi 3 0
        drawEV 90 1 1
        page 28 1
        page 28 1
        page hero 1
        page 28 1
        page countess 1
        page 28 1
        page hero 1
        clearCG 1
        chrRnd 21 23 24 26 27 29 31
        page 24 1
        page countess 1
        playMidi 12 0
        mapJump 41 14
        page countess 1
        page countess 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page countess 1
        closeEventView
        battle 1011
    )"},
    {"the battle won, 21 picked at the arrest", "chrRnd 0 21; isAlone 1", "", R"(
        playMidi 103 0
        mapJump 41 67
        page countess 1
        page 28 1
        page hero 1
        page countess 1
        page 28 1
        page countess 1
        page hero 1
        page countess 1
        page 28 1
        page hero 1
        page countess 1
        page 28 1
        playMidi 3 0
        drawEV 90 1 1
        page 28 1
        page 28 1
        page hero 1
        page 28 1
        page countess 1
        page 28 1
        page hero 1
        clearCG 1
        chrRnd 21 23 24 26 27 29 31
        page hero 1
        page countess 1
        playMidi 12 0
        mapJump 41 14
        page countess 1
        page countess 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page hero 1
        page countess 1
        closeEventView
        battle 1011
        s041so001 68
        viewBattleAfter
        openEventView
        mapJump 41 15
        playMidi 103 0
        page hero 1
        page countess 1
        mapJump 41 16
        page hero 1
        mapJump 41 17
        page countess 1
        mapJump 41 18
        page 【　衛兵隊長　】 1
        page countess 1
        page 【　衛兵隊長　】 1
        page countess 1
        page 【　衛兵隊長　】 1
        page hero 1
        mapJump 41 19
        page countess 1
        mapJump 41 20
        page countess 1
        page countess 1
        mapJump 41 21
        page countess 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        mapJump 41 22
        mapJump 41 23
        page hero 1
        page 28 1
        page 28 1
        mapJump 41 24
        removeParty 8
        set 701=922
        set 10909=1
    )"},
    {"the battle won, 27 picked at the arrest", "chrRnd 0 27; isAlone 1", "", R"(
        playMidi 103 0
        mapJump 41 67
        page countess 1
        page 28 1
        page hero 1
        page countess 1
        page 28 1
        page countess 1
        page hero 1
        page countess 1
        page 28 1
        page hero 1
        page countess 1
        page 28 1
        playMidi 3 0
        drawEV 90 1 1
        page 28 1
        page 28 1
        page hero 1
        page 28 1
        page countess 1
        page 28 1
        page hero 1
        clearCG 1
        chrRnd 21 23 24 26 27 29 31
        page hero 1
        page countess 1
        playMidi 12 0
        mapJump 41 14
        page countess 1
        page countess 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page hero 1
        page countess 1
        closeEventView
        battle 1011
        s041so001 68
        viewBattleAfter
        openEventView
        mapJump 41 15
        playMidi 103 0
        page hero 1
        page countess 1
        mapJump 41 16
        page hero 1
        mapJump 41 17
        page countess 1
        mapJump 41 18
        page 【　衛兵隊長　】 1
        page countess 1
        page 【　衛兵隊長　】 1
        page countess 1
        page 【　衛兵隊長　】 1
        page hero 1
        mapJump 41 19
        page countess 1
        mapJump 41 20
        page countess 1
        page countess 1
        mapJump 41 21
        page countess 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 27 1
        mapJump 41 22
        mapJump 41 23
        page hero 1
        page 28 1
        page 28 1
        mapJump 41 24
        removeParty 8
        set 701=922
        set 10909=1
    )"},
    {"the battle won, 31 picked at the arrest", "chrRnd 0 31; isAlone 1", "", R"(
        playMidi 103 0
        mapJump 41 67
        page countess 1
        page 28 1
        page hero 1
        page countess 1
        page 28 1
        page countess 1
        page hero 1
        page countess 1
        page 28 1
        page hero 1
        page countess 1
        page 28 1
        playMidi 3 0
        drawEV 90 1 1
        page 28 1
        page 28 1
        page hero 1
        page 28 1
        page countess 1
        page 28 1
        page hero 1
        clearCG 1
        chrRnd 21 23 24 26 27 29 31
        page hero 1
        page countess 1
        playMidi 12 0
        mapJump 41 14
        page countess 1
        page countess 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page hero 1
        page countess 1
        closeEventView
        battle 1011
        s041so001 68
        viewBattleAfter
        openEventView
        mapJump 41 15
        playMidi 103 0
        page hero 1
        page countess 1
        mapJump 41 16
        page hero 1
        mapJump 41 17
        page countess 1
        mapJump 41 18
        page 【　衛兵隊長　】 1
        page countess 1
        page 【　衛兵隊長　】 1
        page countess 1
        page 【　衛兵隊長　】 1
        page hero 1
        mapJump 41 19
        page countess 1
        mapJump 41 20
        page countess 1
        page countess 1
        mapJump 41 21
        page countess 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 31 1
        mapJump 41 22
        mapJump 41 23
        page hero 1
        page 28 1
        page 28 1
        mapJump 41 24
        removeParty 8
        set 701=922
        set 10909=1
    )"},
    {"the battle won, nobody with a page picked at the arrest", "chrRnd 0 22; isAlone 1 | chrRnd 0 28; isAlone 1 | isAlone 1", "", R"(
        playMidi 103 0
        mapJump 41 67
        page countess 1
        page 28 1
        page hero 1
        page countess 1
        page 28 1
        page countess 1
        page hero 1
        page countess 1
        page 28 1
        page hero 1
        page countess 1
        page 28 1
        playMidi 3 0
        drawEV 90 1 1
        page 28 1
        page 28 1
        page hero 1
        page 28 1
        page countess 1
        page 28 1
        page hero 1
        clearCG 1
        chrRnd 21 23 24 26 27 29 31
        page hero 1
        page countess 1
        playMidi 12 0
        mapJump 41 14
        page countess 1
        page countess 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page hero 1
        page countess 1
        closeEventView
        battle 1011
        s041so001 68
        viewBattleAfter
        openEventView
        mapJump 41 15
        playMidi 103 0
        page hero 1
        page countess 1
        mapJump 41 16
        page hero 1
        mapJump 41 17
        page countess 1
        mapJump 41 18
        page 【　衛兵隊長　】 1
        page countess 1
        page 【　衛兵隊長　】 1
        page countess 1
        page 【　衛兵隊長　】 1
        page hero 1
        mapJump 41 19
        page countess 1
        mapJump 41 20
        page countess 1
        page countess 1
        mapJump 41 21
        page countess 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 41 22
        mapJump 41 23
        page hero 1
        page 28 1
        page 28 1
        mapJump 41 24
        removeParty 8
        set 701=922
        set 10909=1
    )"},
    {"the battle lost: 28 stays, nothing written", "battle 0 {650=2} | battle 0 {650=3}", "701=920 10028=1", R"(
        playMidi 103 0
        mapJump 41 67
        page countess 1
        page 28 1
        page hero 1
        page countess 1
        page 28 1
        page countess 1
        page hero 1
        page countess 1
        page 28 1
        page hero 1
        page countess 1
        page 28 1
        playMidi 3 0
        drawEV 90 1 1
        page 28 1
        page 28 1
        page hero 1
        page 28 1
        page countess 1
        page 28 1
        page hero 1
        clearCG 1
        chrRnd 21 23 24 26 27 29 31
        page hero 1
        page countess 1
        playMidi 12 0
        mapJump 41 14
        page countess 1
        page countess 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page countess 1
        closeEventView
        battle 1011
    )"},
    {"the battle won: 28 leaves for the festival, the companions stay", "removeParty 0 {10028=0}", "701=918 10021=1 10024=1 10027=1 10028=1 10050=5 10900=1 10908=1", R"(
        playMidi 103 0
        mapJump 41 67
        page countess 1
        page 28 1
        page hero 1
        page countess 1
        page 28 1
        page countess 1
        page hero 1
        page countess 1
        page 28 1
        page hero 1
        page countess 1
        page 28 1
        playMidi 3 0
        drawEV 90 1 1
        page 28 1
        page 28 1
        page hero 1
        page 28 1
        page countess 1
        page 28 1
        page hero 1
        clearCG 1
        chrRnd 21 23 24 26 27 29 31
        page hero 1
        page countess 1
        playMidi 12 0
        mapJump 41 14
        page countess 1
        page countess 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page countess 1
        closeEventView
        battle 1011
        s041so001 68
        viewBattleAfter
        openEventView
        mapJump 41 15
        playMidi 103 0
        page hero 1
        page countess 1
        mapJump 41 16
        page hero 1
        mapJump 41 17
        page countess 1
        mapJump 41 18
        page 【　衛兵隊長　】 1
        page countess 1
        page 【　衛兵隊長　】 1
        page countess 1
        page 【　衛兵隊長　】 1
        page hero 1
        mapJump 41 19
        page countess 1
        mapJump 41 20
        page countess 1
        page countess 1
        mapJump 41 21
        page countess 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 41 22
        mapJump 41 23
        page hero 1
        page 28 1
        page 28 1
        mapJump 41 24
        removeParty 8
        set 701=922
        set 10909=1
    )"},
};

// The page 25 line before mapJump 38 169 appears only when 10504 is exactly 1 and 10025 is unset.
// In that case an isAlone over eight ids, 25 left out, runs first, and answering it 1 drops that
// page while the later page 25 after page hero stays. With 10025 at 1 or 2, or with 10504 clear or
// at 2, neither the isAlone nor either page 25 appears. The second chrRnd leaves out 24, so "29
// then 24" gives the same page hero line as no pick, while 21 then 21 gives page 21 and page 22
// before page 28.
const vrtest::SceneCase kC1scene09_29[] = {
    {"25 away, flag 10504 set: her two pages", "", "10504=1", R"(
        playMidi 3 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        isAlone 21 23 24 26 27 29 30 31 (== 1)
        page 25 1
        mapJump 38 169
        name 28
        mess 1
        mapJump 38 14
        eventHitret
        page hero 1
        page 28 1
        mapJump 38 170
        chrRnd 21 23 25 26 27 29 30 31
        page hero 1
        page 25 1
        page 28 1
        page hero 1
        page 28 1
        page 28 1
        page hero 1
        page 28 1
        page 28 1
        set 10901=1
        mapJump 38 171
        clearDestination
        endScenario 900
        set 701=999
    )"},
    {"25 away, flag 10504 set, nobody else along: her second page only", "isAlone 1", "10504=1", R"(
        playMidi 3 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        isAlone 21 23 24 26 27 29 30 31 (== 1)
        mapJump 38 169
        name 28
        mess 1
        mapJump 38 14
        eventHitret
        page hero 1
        page 28 1
        mapJump 38 170
        chrRnd 21 23 25 26 27 29 30 31
        page hero 1
        page 25 1
        page 28 1
        page hero 1
        page 28 1
        page 28 1
        page hero 1
        page 28 1
        page 28 1
        set 10901=1
        mapJump 38 171
        clearDestination
        endScenario 900
        set 701=999
    )"},
    {"25 in the party: none of her pages", "", "10025=1 10504=1", R"(
        playMidi 3 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        mapJump 38 169
        name 28
        mess 1
        mapJump 38 14
        eventHitret
        page hero 1
        page 28 1
        mapJump 38 170
        chrRnd 21 23 25 26 27 29 30 31
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page 28 1
        page hero 1
        page 28 1
        page 28 1
        set 10901=1
        mapJump 38 171
        clearDestination
        endScenario 900
        set 701=999
    )"},
    {"25's register 2: none of her pages", "", "10025=2 10504=1", R"(
        playMidi 3 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        mapJump 38 169
        name 28
        mess 1
        mapJump 38 14
        eventHitret
        page hero 1
        page 28 1
        mapJump 38 170
        chrRnd 21 23 25 26 27 29 30 31
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page 28 1
        page hero 1
        page 28 1
        page 28 1
        set 10901=1
        mapJump 38 171
        clearDestination
        endScenario 900
        set 701=999
    )"},
    {"flag 10504 clear: none of her pages", " | chrRnd 28 22", "", R"(
        playMidi 3 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        mapJump 38 169
        name 28
        mess 1
        mapJump 38 14
        eventHitret
        page hero 1
        page 28 1
        mapJump 38 170
        chrRnd 21 23 25 26 27 29 30 31
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page 28 1
        page hero 1
        page 28 1
        page 28 1
        set 10901=1
        mapJump 38 171
        clearDestination
        endScenario 900
        set 701=999
    )"},
    {"flag 10504 at 2: none of her pages", "", "10504=2", R"(
        playMidi 3 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        mapJump 38 169
        name 28
        mess 1
        mapJump 38 14
        eventHitret
        page hero 1
        page 28 1
        mapJump 38 170
        chrRnd 21 23 25 26 27 29 30 31
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page 28 1
        page hero 1
        page 28 1
        page 28 1
        set 10901=1
        mapJump 38 171
        clearDestination
        endScenario 900
        set 701=999
    )"},
    {"21 picked twice", "chrRnd 21 21", "", R"(
        playMidi 3 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        page 21 1
        page 22 1
        page 21 1
        page 22 1
        mapJump 38 169
        name 28
        mess 1
        mapJump 38 14
        eventHitret
        page hero 1
        page 28 1
        mapJump 38 170
        chrRnd 21 23 25 26 27 29 30 31
        page 21 1
        page 22 1
        page 28 1
        page hero 1
        page 28 1
        page 28 1
        page hero 1
        page 28 1
        page 28 1
        set 10901=1
        mapJump 38 171
        clearDestination
        endScenario 900
        set 701=999
    )"},
    {"23 then 31 picked", "chrRnd 23 31", "", R"(
        playMidi 3 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 23 1
        page hero 1
        page 23 1
        mapJump 38 169
        name 28
        mess 1
        mapJump 38 14
        eventHitret
        page hero 1
        page 28 1
        mapJump 38 170
        chrRnd 21 23 25 26 27 29 30 31
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page 28 1
        page hero 1
        page 28 1
        page 28 1
        page hero 1
        page 28 1
        page 28 1
        set 10901=1
        mapJump 38 171
        clearDestination
        endScenario 900
        set 701=999
    )"},
    {"24 then 23 picked", "chrRnd 24 23", "", R"(
        playMidi 3 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 24 1
        mapJump 38 169
        name 28
        mess 1
        mapJump 38 14
        eventHitret
        page hero 1
        page 28 1
        mapJump 38 170
        chrRnd 21 23 25 26 27 29 30 31
        page 23 1
        page 28 1
        page hero 1
        page 28 1
        page 28 1
        page hero 1
        page 28 1
        page 28 1
        set 10901=1
        mapJump 38 171
        clearDestination
        endScenario 900
        set 701=999
    )"},
    {"30 picked twice", "chrRnd 30 30", "", R"(
        playMidi 3 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 30 1
        mapJump 38 169
        name 28
        mess 1
        mapJump 38 14
        eventHitret
        page hero 1
        page 28 1
        mapJump 38 170
        chrRnd 21 23 25 26 27 29 30 31
        page 30 1
        page 28 1
        page hero 1
        page 28 1
        page 28 1
        page hero 1
        page 28 1
        page 28 1
        set 10901=1
        mapJump 38 171
        clearDestination
        endScenario 900
        set 701=999
    )"},
    {"29 then 24 picked", "chrRnd 29 24", "", R"(
        playMidi 3 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 29 1
        page hero 1
        page tavernMaster 1
        mapJump 38 169
        name 28
        mess 1
        mapJump 38 14
        eventHitret
        page hero 1
        page 28 1
        mapJump 38 170
        chrRnd 21 23 25 26 27 29 30 31
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page 28 1
        page hero 1
        page 28 1
        page 28 1
        set 10901=1
        mapJump 38 171
        clearDestination
        endScenario 900
        set 701=999
    )"},
    {"31 then 28 picked", "chrRnd 31 28", "", R"(
        playMidi 3 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 31 1
        page hero 1
        page tavernMaster 1
        mapJump 38 169
        name 28
        mess 1
        mapJump 38 14
        eventHitret
        page hero 1
        page 28 1
        mapJump 38 170
        chrRnd 21 23 25 26 27 29 30 31
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page 28 1
        page hero 1
        page 28 1
        page 28 1
        set 10901=1
        mapJump 38 171
        clearDestination
        endScenario 900
        set 701=999
    )"},
};

// Five chrRnd calls take one answer each, in order. The second list leaves out 26 and the fifth
// leaves out 24, so an answer absent from its list gives the same lines as no pick. In "29, 26,
// 23, 22, 24 picked" only 29 and 23 bring their own pages, while 26, 22 and 24 fall back to the
// tavernMaster and hero lines. The same id may be answered more than once. For example, 31, 31,
// 30, 29, 30 yields a page for each of the five picks.
const vrtest::SceneCase kC1scene09_31[] = {
    {"nobody picked", "", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 27 29 30 31
        page tavernMaster 1
        page hero 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        mapJump 38 169
        page 28 1
        mapJump 38 14
        mapJump 38 172
        page tavernMaster 1
        page 28 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page tavernMaster 1
        page hero 1
        mapJump 38 173
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        playMidi 3 0
        page 28 1
        page hero 1
        page 28 1
        mapJump 38 171
        chrRnd 21 23 25 26 27 29 30 31
        page tavernMaster 1
        page hero 1
        set 10901=1
        clearDestination
        endScenario 900
        set 701=999
    )"},
    {"24, 23, 21, 27, 21 picked", "chrRnd 24 23 21 27 21", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 24 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 27 29 30 31
        page 23 1
        page 23 1
        page hero 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        page hero 1
        mapJump 38 169
        page 28 1
        mapJump 38 14
        mapJump 38 172
        page tavernMaster 1
        page 28 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 27 1
        page hero 1
        mapJump 38 173
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        playMidi 3 0
        page 28 1
        page hero 1
        page 28 1
        mapJump 38 171
        chrRnd 21 23 25 26 27 29 30 31
        page 21 1
        page hero 1
        set 10901=1
        clearDestination
        endScenario 900
        set 701=999
    )"},
    {"26, 21, 31, 31, 31 picked", "chrRnd 26 21 31 31 31", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 27 29 30 31
        page 21 1
        page hero 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 31 1
        page hero 1
        page 31 1
        mapJump 38 169
        page 28 1
        mapJump 38 14
        mapJump 38 172
        page tavernMaster 1
        page 28 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 31 1
        page hero 1
        mapJump 38 173
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        playMidi 3 0
        page 28 1
        page hero 1
        page 28 1
        mapJump 38 171
        chrRnd 21 23 25 26 27 29 30 31
        page 31 1
        page hero 1
        set 10901=1
        clearDestination
        endScenario 900
        set 701=999
    )"},
    {"31, 31, 30, 29, 30 picked", "chrRnd 31 31 30 29 30", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 31 1
        page hero 1
        chrRnd 21 23 24 25 27 29 30 31
        page 31 1
        page hero 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 30 1
        page hero 1
        mapJump 38 169
        page 28 1
        mapJump 38 14
        mapJump 38 172
        page tavernMaster 1
        page 28 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 29 1
        page hero 1
        mapJump 38 173
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        playMidi 3 0
        page 28 1
        page hero 1
        page 28 1
        mapJump 38 171
        chrRnd 21 23 25 26 27 29 30 31
        page 30 1
        page hero 1
        set 10901=1
        clearDestination
        endScenario 900
        set 701=999
    )"},
    {"29, 26, 23, 22, 24 picked", "chrRnd 29 26 23 22 24", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 29 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 27 29 30 31
        page tavernMaster 1
        page hero 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 23 1
        mapJump 38 169
        page 28 1
        mapJump 38 14
        mapJump 38 172
        page tavernMaster 1
        page 28 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page tavernMaster 1
        page hero 1
        mapJump 38 173
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        playMidi 3 0
        page 28 1
        page hero 1
        page 28 1
        mapJump 38 171
        chrRnd 21 23 25 26 27 29 30 31
        page tavernMaster 1
        page hero 1
        set 10901=1
        clearDestination
        endScenario 900
        set 701=999
    )"},
    {"23, 30, 26, 28, 28 picked", "chrRnd 23 30 26 28 28", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 23 1
        page hero 1
        chrRnd 21 23 24 25 27 29 30 31
        page 30 1
        page hero 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 26 1
        mapJump 38 169
        page 28 1
        mapJump 38 14
        mapJump 38 172
        page tavernMaster 1
        page 28 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page tavernMaster 1
        page hero 1
        mapJump 38 173
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        playMidi 3 0
        page 28 1
        page hero 1
        page 28 1
        mapJump 38 171
        chrRnd 21 23 25 26 27 29 30 31
        page tavernMaster 1
        page hero 1
        set 10901=1
        clearDestination
        endScenario 900
        set 701=999
    )"},
};

// Both isAlone calls test ten ids with 28 included, while each chrRnd draws from nine ids without
// 28, so the pick 28 in "24 then 28" adds no page. The answer isAlone 1 1 gives 1 to both checks
// and so skips both chrRnd calls. The messSelectStart answer settles choose 2. An answer of 1
// leads to mapJump 41 26, set 701=924 and mapShow. An answer of 2 leads to mapJump 41 27 alone.
// With no answer, as in "22 picked, no entry", the trace ends at the choose line.
const vrtest::SceneCase kC1scene09_25[] = {
    {"the hero alone, leaves as things are", "isAlone 1 1; messSelectStart 1", "", R"(
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        choose 2 [16 16]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        mapJump 41 26
        set 701=924
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"21 then 26 picked, leaves as things are", "chrRnd 21 26; messSelectStart 1", "", R"(
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        choose 2 [16 16]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 26 1
        mapJump 41 26
        set 701=924
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"24 then 28 picked, leaves as things are", "chrRnd 24 28; messSelectStart 1", "", R"(
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 24 1
        page hero 1
        page 24 1
        choose 2 [16 16]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        mapJump 41 26
        set 701=924
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"31 picked, goes back after all", "chrRnd 31; messSelectStart 2", "", R"(
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 31 1
        page hero 1
        page 31 1
        choose 2 [16 16]
        mapJump 41 27
    )"},
    {"22 picked, no entry", "chrRnd 22", "", R"(
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        choose 2 [16 16]
    )"},
};

// This single case has no answers and no starting registers, and its whole trace is the one write
// 701=920. The "battle lost: 28 stays" case in kC1scene09_24 starts from that same 701 value.
const vrtest::SceneCase kC1scene09_23[] = {
    {"the progress code only", "", "", R"(
        set 701=920
    )"},
};

// The trace fixes the order of the two lines: the write 268=4 comes before mapShow 76 9 1 1 0 0 0
// 2. A run that issued the map show first, or wrote another value, would not match.
const vrtest::SceneCase kC1scene09_26[] = {
    {"the map show in mode 4", "", "", R"(
        set 268=4
        mapShow 76 9 1 1 0 0 0 2
    )"},
};

// drawEV 100, s278so001 1 and clearCG come before the writes 701=930 and 10911=1. No openEventView
// or closeEventView line appears, which matches the "views kept open" in the case name.
const vrtest::SceneCase kC1scene09_27[] = {
    {"the song, the views kept open", "", "", R"(
        drawEV 100 1 1
        s278so001 1
        clearCG 1
        set 701=930
        set 10911=1
    )"},
};

// When isAlone is answered 1, the scene goes straight to set 10900=1, startScenario 900, set
// 701=900 and mapJump 38 263, and removes nobody even though 10023 is 1. Otherwise a further
// chrRnd run follows, then a removeParty n with set 1004n=1 for each of 1, 4 and 7, whose 10021,
// 10024 and 10027 registers start at 1. The register 10050=5 gets no write. Each removeParty
// answer 0 {1002n=0} clears that member's register, so the following chain case no longer lists
// it.
const vrtest::SceneCase kC1partyChain09_04[] = {
    {"the hero alone: nobody leaves, the scenario starts", "isAlone 1", "10023=1", R"(
        playMidi 3 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        drawBU 8 1 1 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page 28 1
        page tavernMaster 1
        page 28 1
        page tavernMaster 1
        page 28 1
        page hero 1
        page 28 1
        chrRnd 21 25
        page tavernMaster 1
        page hero 1
        chrRnd 21 25
        page tavernMaster 1
        chrRnd 21 25
        page tavernMaster 1
        page hero 1
        page 28 1
        page hero 1
        page hero 1
        page hero 1
        drawBU 8 3 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        drawBU 8 1 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        clearCG 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 28 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        set 10900=1
        startScenario 900
        set 701=900
        mapJump 38 263
    )"},
    {"the companions leave with the job, another mark of 30 kept", "removeParty 0 {10021=0} 0 {10024=0} 0 {10027=0}", "10021=1 10024=1 10027=1 10050=5", R"(
        playMidi 3 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        drawBU 8 1 1 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page 28 1
        page tavernMaster 1
        page 28 1
        page tavernMaster 1
        page 28 1
        page hero 1
        page 28 1
        chrRnd 21 25
        page tavernMaster 1
        page hero 1
        chrRnd 21 25
        page tavernMaster 1
        chrRnd 21 25
        page tavernMaster 1
        page hero 1
        page 28 1
        page hero 1
        page hero 1
        page hero 1
        drawBU 8 3 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        drawBU 8 1 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        clearCG 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 28 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29
        page 28 1
        page hero 1
        removeParty 1
        set 10041=1
        removeParty 4
        set 10044=1
        removeParty 7
        set 10047=1
        set 10900=1
        startScenario 900
        set 701=900
        mapJump 38 263
    )"},
};

// Before set 10908=1, the scene puts back each member whose 1004n mark is 1, in ascending order,
// writing addParty n and then set 1004n=0. For example, 10041, 10047 and 10051 give addParty 1, 7
// and 11. Only after that does addParty 8 run and 701 become 918. In the first case, 10023=1 adds
// no addParty 3 line; with no mark set, 28's addParty 8 is the only one.
const vrtest::SceneCase kC1scene09_20[] = {
    {"nobody marked away: only 28 joins", "addParty 0 {10028=1}", "701=900 10023=1 10900=1", R"(
        playMidi 108 0
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        mapJump 38 164
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        mapJump 38 165
        page tavernMaster 1
        mapJump 38 166
        page hero 1
        page tavernMaster 1
        page 28 1
        mapJump 38 56
        page hero 1
        mapJump 38 167
        page tavernMaster 1
        page hero 1
        page 28 1
        page tavernMaster 1
        page hero 1
        page 28 1
        page tavernMaster 1
        page hero 1
        page 28 1
        page tavernMaster 1
        mapJump 38 166
        page tavernMaster 1
        set 10908=1
        mapJump 38 168
        addParty 8
        set 701=918
    )"},
    {"21, 27 and 31 come back before 28 joins", "", "10041=1 10047=1 10051=1", R"(
        playMidi 108 0
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        mapJump 38 164
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        mapJump 38 165
        page tavernMaster 1
        mapJump 38 166
        page hero 1
        page tavernMaster 1
        page 28 1
        mapJump 38 56
        page hero 1
        mapJump 38 167
        page tavernMaster 1
        page hero 1
        page 28 1
        page tavernMaster 1
        page hero 1
        page 28 1
        page tavernMaster 1
        page hero 1
        page 28 1
        page tavernMaster 1
        mapJump 38 166
        page tavernMaster 1
        addParty 1
        set 10041=0
        addParty 7
        set 10047=0
        addParty 11
        set 10051=0
        set 10908=1
        mapJump 38 168
        addParty 8
        set 701=918
    )"},
    {"21, 24 and 27 come back, another mark of 30 kept", "addParty 0 {10021=1} 0 {10024=1} 0 {10027=1} 0 {10028=1}", "701=900 10041=1 10044=1 10047=1 10050=5 10900=1", R"(
        playMidi 108 0
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        mapJump 38 164
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        mapJump 38 165
        page tavernMaster 1
        mapJump 38 166
        page hero 1
        page tavernMaster 1
        page 28 1
        mapJump 38 56
        page hero 1
        mapJump 38 167
        page tavernMaster 1
        page hero 1
        page 28 1
        page tavernMaster 1
        page hero 1
        page 28 1
        page tavernMaster 1
        page hero 1
        page 28 1
        page tavernMaster 1
        mapJump 38 166
        page tavernMaster 1
        addParty 1
        set 10041=0
        addParty 4
        set 10044=0
        addParty 7
        set 10047=0
        set 10908=1
        mapJump 38 168
        addParty 8
        set 701=918
    )"},
};

// The one case starts from the registers that the second kC1partyChain09_04 case leaves: 701=900,
// 10900=1, marks 10041, 10044 and 10047 at 1, and 10050=5. It expects an empty trace. With 10021,
// 10024 and 10027 no longer listed, a second run of this scene issues no calls at all.
const vrtest::SceneCase kC1partyChain09_05[] = {
    {"run again after they left: nobody to take out", "", "701=900 10041=1 10044=1 10047=1 10050=5 10900=1", R"(

    )"},
};

// The first case starts from the registers left by the third kC1scene09_20 case and expects no
// calls. The second case shows which marks count. Marks 10042, 10045 and 10050 at 1 give addParty
// 2, 5 and 10, each followed by set 1004n=0. Marks 10043=2 and 10044=-1 are passed over because
// they are not 1, and 10048=1 also brings no addParty 8 line.
const vrtest::SceneCase kC1scene09_21[] = {
    {"run again after they came back: nobody to put back", "", "701=918 10021=1 10024=1 10027=1 10028=1 10050=5 10900=1 10908=1", R"(

    )"},
    {"Puts back exactly those marked away", "", "10042=1 10043=2 10044=-1 10045=1 10048=1 10050=1", R"(
        addParty 2
        set 10042=0
        addParty 5
        set 10045=0
        addParty 10
        set 10050=0
    )"},
};

// The case starts with 262 at 1, and the trace clears it with set 262=0 right after stopMidi -1.
// Between the guard exchanges the scene writes 10990=1 and later 10991=1. Near the end it writes
// 10907=1 and 701=916 before mapShow 78 0 3 -1 0 28 57 0. The jump to 41 9 comes before the jump
// to 41 8, so the map jumps do not follow numeric order.
const vrtest::SceneCase kC1scene09_18[] = {
    {"The flight and the rescue", "", "262=1", R"(
        page guard 1
        mapJump 41 4
        page guard 1
        page hero 1
        set 10990=1
        mapJump 41 5
        page guard 1
        page guard 1
        page hero 1
        set 10991=1
        mapJump 41 6
        page guard 1
        page guard 1
        page hero 1
        mapJump 41 7
        page countess 1
        page hero 1
        page countess 1
        page hero 1
        page countess 1
        page hero 1
        page countess 1
        page hero 1
        page countess 1
        page hero 1
        page 【　？？？　】 1
        mapJump 41 9
        page hero 1
        mapJump 41 8
        page 28 1
        page hero 1
        mapJump 41 10
        page hero 1
        page countess 1
        page 28 1
        stopMidi -1
        set 262=0
        mapJump 41 11
        mapJump 41 12
        page tavernMaster 1
        page 28 1
        page tavernMaster 1
        page 28 1
        page tavernMaster 1
        set 10907=1
        mapJump 41 13
        set 701=916
        mapShow 78 0 3 -1 0 28 57 0
    )"},
};

// All sixteen kC1scene09_24 cases go to vrtest::expectCases with c1scene09_24 and
// chap01test::kForm. Every case answered battle 0 stops at battle 1011 with no set line, whether
// 650 is given 2 or 3. Cases with no battle answer carry on through viewBattleAfter and the arrest
// to removeParty 8, set 701=922 and set 10909=1. The last case starts from the registers that the
// first kC1scene09_21 case holds, and its removeParty answer writes 10028=0.
TEST(Chap01Scenes, c1scene09_24) { vrtest::expectCases(c1scene09_24, kC1scene09_24, chap01test::kForm); }
// Each of the twelve cases ends with set 10901=1, mapJump 38 171, clearDestination, endScenario
// 900 and set 701=999, in that order. The first chrRnd answer chooses the lines after page hero.
// For example, 24 or 30 gives a lone page of that id, while 29 and 31 give the id's page, page
// hero and page tavernMaster.
TEST(Chap01Scenes, c1scene09_29) { vrtest::expectCases(c1scene09_29, kC1scene09_29, chap01test::kForm); }
// Unlike kC1scene09_29, here mapJump 38 171 comes before the last chrRnd, and set 10901=1 follows
// that pick's lines instead of preceding the jump. The opening playMidi 108 0 gives way to
// playMidi 3 0 after mapJump 38 173. All six cases share the same closing four lines.
TEST(Chap01Scenes, c1scene09_31) { vrtest::expectCases(c1scene09_31, kC1scene09_31, chap01test::kForm); }
// The first companion lines differ by pick. A pick of 21 gives page 21 alone. Picks of 24 and 31
// give the id's page, page hero and the id's page again. A pick of 22, which is not in the list,
// gives nothing between chrRnd and choose.
TEST(Chap01Scenes, c1scene09_25) { vrtest::expectCases(c1scene09_25, kC1scene09_25, chap01test::kForm); }
// The one kC1scene09_23 case is checked with no answers, so its single set line must come out
// whatever chrRnd or isAlone would return.
TEST(Chap01Scenes, c1scene09_23) { vrtest::expectCases(c1scene09_23, kC1scene09_23, chap01test::kForm); }
// The single case checks only the write and the map show, with no answers and no starting
// registers.
TEST(Chap01Scenes, c1scene09_26) { vrtest::expectCases(c1scene09_26, kC1scene09_26, chap01test::kForm); }
// The single case has no starting registers, so the writes 701=930 and 10911=1 come from the scene
// alone.
TEST(Chap01Scenes, c1scene09_27) { vrtest::expectCases(c1scene09_27, kC1scene09_27, chap01test::kForm); }
// This test is registered under Chap01PartyChainScenes rather than Chap01Scenes, like the one for
// c1scene09_05. Its second case leaves the registers that the kC1partyChain09_05 case and the
// third kC1scene09_20 case start from.
TEST(Chap01PartyChainScenes, c1scene09_04) { vrtest::expectCases(c1scene09_04, kC1partyChain09_04, chap01test::kForm); }
// The third case's addParty answers set 10021, 10024, 10027 and 10028 to 1. Together with the
// written 10908=1 and 701=918, these make up the registers the first kC1scene09_21 case starts
// from.
TEST(Chap01Scenes, c1scene09_20) { vrtest::expectCases(c1scene09_20, kC1scene09_20, chap01test::kForm); }
// The single case checks that this party-chain scene stays silent when run again on the registers
// it has already settled.
TEST(Chap01PartyChainScenes, c1scene09_05) { vrtest::expectCases(c1scene09_05, kC1partyChain09_05, chap01test::kForm); }
// Both cases go to expectCases. The first continues the chain from kC1scene09_20, and the second
// checks the put-back rule on its own registers.
TEST(Chap01Scenes, c1scene09_21) { vrtest::expectCases(c1scene09_21, kC1scene09_21, chap01test::kForm); }
// The single case covers the whole flight scene, with 262 given at 1 and no answers.
TEST(Chap01Scenes, c1scene09_18) { vrtest::expectCases(c1scene09_18, kC1scene09_18, chap01test::kForm); }

// This test matches no trace. It passes c1scene09_24a, paired with its name, to two vrtest sweeps.
TEST(Chap01Scenario09Slot24Scenes, TheArrestAloneReturnsAtOnceWhenAborted)
{
    // The one-entry list pairs the label "c1scene09_24a" with the function of that name, and both
    // sweeps below receive the same list.
    const std::vector<vrtest::NamedScene> scenes = {{"c1scene09_24a", c1scene09_24a}};
    // EXPECT_TRUE does not stop the test on failure, so the second sweep still runs when this one
    // returns false.
    EXPECT_TRUE(vrtest::abortSweep(scenes));
    // This runs on the same list as the first sweep, and its result is reported on its own.
    EXPECT_TRUE(vrtest::noResidentSweep(scenes));
}

} // namespace
