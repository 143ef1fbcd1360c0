// Scenario 6, slots 8 to 13: the three cave fights with their after-battle
// scenes (picks, alone wordings, lost and won battles, the once-only guards
// of slots 9 and 10), the parting of character 29 and the chief's report.
#include <gtest/gtest.h>

#include "chap01_cases.h"
#include "scene_trace.h"

namespace {

// Cases for the boss fight scene c1scene06_10. In the second string, chrRnd values go to
// successive picks. In "chrRnd 0 21" the first pick gets 0, and the second pick gets 21. The 0
// leaves two "page hero 1" lines after the first pick, the same lines an unscripted pick gives.
// The "boss exchange" cases differ only after the second pick. With -1, the two thiefBoss pages
// stand alone. 21 puts "page 21 1" between them. 29 or 30 replaces the first of them. A "battle 0"
// entry stops each of these traces at "battle 1008".
const vrtest::SceneCase kC1scene06_10[] = {
    {"battle lost, the boss exchange: 21", "chrRnd 0 21; battle 0 {650=2}", "", R"(
        mapJump 74 11
        page thiefBoss 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page thiefBoss 1 (group) "雁首揃えて、命知らずな連中だ。"
        mapJump 74 4
        page 【　下っ端　】 1
        mapJump 74 5
        page hero 1
        mapJump 74 6
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page thiefBoss 1 (group) "てめえら全員、ここで始末してやる。"
        page thiefBoss 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page thiefBoss 1
        page 21 1
        page thiefBoss 1
        page 【　盗賊たち　】 1
        closeEventView
        battle 1008
    )"},
    {"battle lost, the boss exchange: 23", "chrRnd 0 23; battle 0 {650=2}", "", R"(
        mapJump 74 11
        page thiefBoss 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page thiefBoss 1 (group) "雁首揃えて、命知らずな連中だ。"
        mapJump 74 4
        page 【　下っ端　】 1
        mapJump 74 5
        page hero 1
        mapJump 74 6
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page thiefBoss 1 (group) "てめえら全員、ここで始末してやる。"
        page thiefBoss 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page thiefBoss 1
        page 23 1
        page hero 1
        page 23 1
        page thiefBoss 1
        page 【　盗賊たち　】 1
        closeEventView
        battle 1008
    )"},
    {"battle lost, the boss exchange: 24", "chrRnd 0 24; battle 0 {650=2}", "", R"(
        mapJump 74 11
        page thiefBoss 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page thiefBoss 1 (group) "雁首揃えて、命知らずな連中だ。"
        mapJump 74 4
        page 【　下っ端　】 1
        mapJump 74 5
        page hero 1
        mapJump 74 6
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page thiefBoss 1 (group) "てめえら全員、ここで始末してやる。"
        page thiefBoss 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page thiefBoss 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page thiefBoss 1
        page hero 1
        page thiefBoss 1
        page 【　盗賊たち　】 1
        closeEventView
        battle 1008
    )"},
    {"battle lost, the boss exchange: 25", "chrRnd 0 25; battle 0 {650=2}", "", R"(
        mapJump 74 11
        page thiefBoss 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page thiefBoss 1 (group) "雁首揃えて、命知らずな連中だ。"
        mapJump 74 4
        page 【　下っ端　】 1
        mapJump 74 5
        page hero 1
        mapJump 74 6
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page thiefBoss 1 (group) "てめえら全員、ここで始末してやる。"
        page thiefBoss 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page thiefBoss 1
        page 25 1
        page hero 1
        page thiefBoss 1
        page 【　盗賊たち　】 1
        closeEventView
        battle 1008
    )"},
    {"battle lost, the boss exchange: 26", "chrRnd 0 26; battle 0 {650=2}", "", R"(
        mapJump 74 11
        page thiefBoss 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page thiefBoss 1 (group) "雁首揃えて、命知らずな連中だ。"
        mapJump 74 4
        page 【　下っ端　】 1
        mapJump 74 5
        page hero 1
        mapJump 74 6
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page thiefBoss 1 (group) "てめえら全員、ここで始末してやる。"
        page thiefBoss 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page thiefBoss 1
        page 26 1
        page thiefBoss 1
        page 26 1
        page thiefBoss 1
        page 【　盗賊たち　】 1
        closeEventView
        battle 1008
    )"},
    {"battle lost, the boss exchange: 27", "chrRnd 0 27; battle 0 {650=2}", "", R"(
        mapJump 74 11
        page thiefBoss 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page thiefBoss 1 (group) "雁首揃えて、命知らずな連中だ。"
        mapJump 74 4
        page 【　下っ端　】 1
        mapJump 74 5
        page hero 1
        mapJump 74 6
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page thiefBoss 1 (group) "てめえら全員、ここで始末してやる。"
        page thiefBoss 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page thiefBoss 1
        page 27 1
        page hero 1
        page thiefBoss 1
        page 【　盗賊たち　】 1
        closeEventView
        battle 1008
    )"},
    {"battle lost, the boss exchange: 28", "chrRnd 0 28; battle 0 {650=2}", "", R"(
        mapJump 74 11
        page thiefBoss 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page thiefBoss 1 (group) "雁首揃えて、命知らずな連中だ。"
        mapJump 74 4
        page 【　下っ端　】 1
        mapJump 74 5
        page hero 1
        mapJump 74 6
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page thiefBoss 1 (group) "てめえら全員、ここで始末してやる。"
        page thiefBoss 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page thiefBoss 1
        page hero 1
        page 28 1
        page thiefBoss 1
        page 28 1
        page thiefBoss 1
        page 【　盗賊たち　】 1
        closeEventView
        battle 1008
    )"},
    {"battle lost, the boss exchange: 29", "chrRnd 0 29; battle 0 {650=2}", "", R"(
        mapJump 74 11
        page thiefBoss 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page thiefBoss 1 (group) "雁首揃えて、命知らずな連中だ。"
        mapJump 74 4
        page 【　下っ端　】 1
        mapJump 74 5
        page hero 1
        mapJump 74 6
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page thiefBoss 1 (group) "てめえら全員、ここで始末してやる。"
        page thiefBoss 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page thiefBoss 1
        page 【　盗賊たち　】 1
        closeEventView
        battle 1008
    )"},
    {"battle lost, the boss exchange: 30", "chrRnd 0 30; battle 0 {650=2}", "", R"(
        mapJump 74 11
        page thiefBoss 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page thiefBoss 1 (group) "雁首揃えて、命知らずな連中だ。"
        mapJump 74 4
        page 【　下っ端　】 1
        mapJump 74 5
        page hero 1
        mapJump 74 6
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page thiefBoss 1 (group) "てめえら全員、ここで始末してやる。"
        page thiefBoss 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page thiefBoss 1
        page 【　盗賊たち　】 1
        closeEventView
        battle 1008
    )"},
    {"battle lost, the boss exchange: 31", "chrRnd 0 31; battle 0 {650=2}", "", R"(
        mapJump 74 11
        page thiefBoss 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page thiefBoss 1 (group) "雁首揃えて、命知らずな連中だ。"
        mapJump 74 4
        page 【　下っ端　】 1
        mapJump 74 5
        page hero 1
        mapJump 74 6
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page thiefBoss 1 (group) "てめえら全員、ここで始末してやる。"
        page thiefBoss 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page thiefBoss 1
        page 31 1
        page thiefBoss 1
        page 31 1
        page thiefBoss 1
        page 31 1
        page thiefBoss 1
        page 【　盗賊たち　】 1
        closeEventView
        battle 1008
    )"},
    {"battle lost, the boss exchange: no branch", "chrRnd 0 -1; battle 0 {650=2}", "", R"(
        mapJump 74 11
        page thiefBoss 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page thiefBoss 1 (group) "雁首揃えて、命知らずな連中だ。"
        mapJump 74 4
        page 【　下っ端　】 1
        mapJump 74 5
        page hero 1
        mapJump 74 6
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page thiefBoss 1 (group) "てめえら全員、ここで始末してやる。"
        page thiefBoss 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page thiefBoss 1
        page thiefBoss 1
        page 【　盗賊たち　】 1
        closeEventView
        battle 1008
    )"},
    {"24 at the first pick, battle won", "chrRnd 24", "", R"(
        mapJump 74 11
        page thiefBoss 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page thiefBoss 1 (group) "雁首揃えて、命知らずな連中だ。"
        mapJump 74 4
        page 【　下っ端　】 1
        mapJump 74 5
        page hero 1
        mapJump 74 6
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page thiefBoss 1 (group) "てめえら全員、ここで始末してやる。"
        page thiefBoss 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page thiefBoss 1
        page thiefBoss 1
        page 【　盗賊たち　】 1
        closeEventView
        battle 1008
        s074so001 7
        viewBattleAfter
        openEventView
        set 10609=1
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page thiefBoss 1 (group) "ち、ちくしょう……こんな奴らに……。"
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        set 10610=1
        evtSet 42 1
        mapShow 4 0 1 13 0 0 0 2
    )"},
    {"the boss beaten before: nothing", "", "10609=1 10610=1", R"(

    )"},
};

// Cases for the parting scene c1scene06_12. The isAlone and chrRnd lists here leave out 29, whose
// pages run through every case. Each case ends with the same six lines, from "removeParty 9" to
// "set 701=699", so only the lines right after the pick differ. For example, 21 adds "page 21 1"
// and "page 22 1", while 30 adds five lines. With "isAlone 1" the trace has no chrRnd line at all
// and goes straight from the second "page 29 1" to "page hero 1". The "no branch" case joins two
// scripts with "|" and picks 22 or 29, neither of which is in the pick list.
const vrtest::SceneCase kC1scene06_12[] = {
    {"the parting: 21", "isAlone 2; chrRnd 21", "", R"(
        mapJump 4 6
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page 29 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 21 1
        page 22 1
        page hero 1
        page 29 1
        page 29 1
        page hero 1
        page 29 1
        page 29 1
        page 29 1
        removeParty 9
        mapJump 4 1
        set 10601=1
        clearDestination
        endScenario 600
        set 701=699
    )"},
    {"the parting: 23", "isAlone 2; chrRnd 23", "", R"(
        mapJump 4 6
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page 29 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 23 1
        page 29 1
        page 23 1
        page 29 1
        page hero 1
        page 29 1
        page 29 1
        page hero 1
        page 29 1
        page 29 1
        page 29 1
        removeParty 9
        mapJump 4 1
        set 10601=1
        clearDestination
        endScenario 600
        set 701=699
    )"},
    {"the parting: 24", "isAlone 2; chrRnd 24", "", R"(
        mapJump 4 6
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page 29 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 24 1
        page 29 1
        page hero 1
        page 29 1
        page 29 1
        page hero 1
        page 29 1
        page 29 1
        page 29 1
        removeParty 9
        mapJump 4 1
        set 10601=1
        clearDestination
        endScenario 600
        set 701=699
    )"},
    {"the parting: 25", "isAlone 2; chrRnd 25", "", R"(
        mapJump 4 6
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page 29 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 25 1
        page hero 1
        page 29 1
        page 29 1
        page hero 1
        page 29 1
        page 29 1
        page 29 1
        removeParty 9
        mapJump 4 1
        set 10601=1
        clearDestination
        endScenario 600
        set 701=699
    )"},
    {"the parting: 26", "isAlone 2; chrRnd 26", "", R"(
        mapJump 4 6
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page 29 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 29 1
        page 29 1
        page hero 1
        page 29 1
        page 29 1
        page 29 1
        removeParty 9
        mapJump 4 1
        set 10601=1
        clearDestination
        endScenario 600
        set 701=699
    )"},
    {"the parting: 27", "isAlone 2; chrRnd 27", "", R"(
        mapJump 4 6
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page 29 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 27 1
        page 29 1
        page hero 1
        page 29 1
        page 29 1
        page hero 1
        page 29 1
        page 29 1
        page 29 1
        removeParty 9
        mapJump 4 1
        set 10601=1
        clearDestination
        endScenario 600
        set 701=699
    )"},
    {"the parting: 28", "isAlone 2; chrRnd 28", "", R"(
        mapJump 4 6
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page 29 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 28 1
        page hero 1
        page 29 1
        page 29 1
        page hero 1
        page 29 1
        page 29 1
        page 29 1
        removeParty 9
        mapJump 4 1
        set 10601=1
        clearDestination
        endScenario 600
        set 701=699
    )"},
    {"the parting: 30", "isAlone 2; chrRnd 30", "", R"(
        mapJump 4 6
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page 29 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        page hero 1
        page 29 1
        page 29 1
        page hero 1
        page 29 1
        page 29 1
        page 29 1
        removeParty 9
        mapJump 4 1
        set 10601=1
        clearDestination
        endScenario 600
        set 701=699
    )"},
    {"the parting: 31", "isAlone 2; chrRnd 31", "", R"(
        mapJump 4 6
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page 29 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 31 1
        page hero 1
        page 31 1
        page 29 1
        page hero 1
        page 29 1
        page 29 1
        page hero 1
        page 29 1
        page 29 1
        page 29 1
        removeParty 9
        mapJump 4 1
        set 10601=1
        clearDestination
        endScenario 600
        set 701=699
    )"},
    {"the parting: no branch", "isAlone 2; chrRnd 22 | isAlone 2; chrRnd 29", "", R"(
        mapJump 4 6
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page 29 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page 29 1
        page 29 1
        page hero 1
        page 29 1
        page 29 1
        page 29 1
        removeParty 9
        mapJump 4 1
        set 10601=1
        clearDestination
        endScenario 600
        set 701=699
    )"},
    {"The parting when alone", "isAlone 1", "", R"(
        mapJump 4 6
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page 29 1
        page hero 1
        page 29 1
        page 29 1
        page hero 1
        page 29 1
        page 29 1
        page 29 1
        removeParty 9
        mapJump 4 1
        set 10601=1
        clearDestination
        endScenario 600
        set 701=699
    )"},
};

const vrtest::SceneCase kC1scene06_08[] = {
    {"battle lost, nothing answered", "battle 0 {650=2}", "", R"(
        playMidi 115 0
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        mapJump 74 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        playMidi 10 0
        mapJump 74 2
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、行くぞ！"
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ｂ　】 1
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page 【　盗賊Ｃ　】 1 (group) "全員、ここで叩きのめしてやる。"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　盗賊Ｂ　】 1
        closeEventView
        battle 1006
    )"},
    {"battle lost, alone as the bandits show", "chrRnd 22; isAlone 1; battle 0 {650=3}", "", R"(
        playMidi 115 0
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        mapJump 74 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        playMidi 10 0
        mapJump 74 2
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page 【　盗賊Ｂ　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、行くぞ！"
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ｂ　】 1
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page 【　盗賊Ｃ　】 1 (group) "全員、ここで叩きのめしてやる。"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　盗賊Ｂ　】 1
        closeEventView
        battle 1006
    )"},
    {"battle lost, 21 at every pick, the alone test at 2", "chrRnd 21 21 21; isAlone 2; battle 0 {650=2}", "", R"(
        playMidi 115 0
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        page hero 1
        mapJump 74 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        playMidi 10 0
        mapJump 74 2
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 21 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、行くぞ！"
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ｂ　】 1
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page 【　盗賊Ｃ　】 1 (group) "全員、ここで叩きのめしてやる。"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page 【　盗賊Ｂ　】 1
        closeEventView
        battle 1006
    )"},
    {"battle lost: 23, 23 and 24 picked", "chrRnd 23 23 24; battle 0 {650=3}", "", R"(
        playMidi 115 0
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        mapJump 74 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        playMidi 10 0
        mapJump 74 2
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 【　盗賊Ｃ　】 1
        page 23 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、行くぞ！"
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ｂ　】 1
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page 【　盗賊Ｃ　】 1 (group) "全員、ここで叩きのめしてやる。"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page 【　盗賊Ｂ　】 1
        closeEventView
        battle 1006
    )"},
    {"battle lost: 30, 25 and 31 picked", "chrRnd 30 25 31; battle 0 {650=2}", "", R"(
        playMidi 115 0
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        page hero 1
        mapJump 74 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        playMidi 10 0
        mapJump 74 2
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        page 25 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、行くぞ！"
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ｂ　】 1
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page 【　盗賊Ｃ　】 1 (group) "全員、ここで叩きのめしてやる。"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page hero 1
        page 【　盗賊Ｂ　】 1
        closeEventView
        battle 1006
    )"},
    {"battle lost: 29, 30 and 29 picked", "chrRnd 29 30 29; battle 0 {650=3}", "", R"(
        playMidi 115 0
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        mapJump 74 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        playMidi 10 0
        mapJump 74 2
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、行くぞ！"
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ｂ　】 1
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page 【　盗賊Ｃ　】 1 (group) "全員、ここで叩きのめしてやる。"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        page 【　盗賊Ｂ　】 1
        closeEventView
        battle 1006
    )"},
    {"battle lost: 26, 28 and 30 picked", "chrRnd 26 28 30; battle 0 {650=2}", "", R"(
        playMidi 115 0
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page hero 1
        mapJump 74 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        playMidi 10 0
        mapJump 74 2
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、行くぞ！"
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ｂ　】 1
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page 【　盗賊Ｃ　】 1 (group) "全員、ここで叩きのめしてやる。"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page 【　盗賊Ｂ　】 1
        closeEventView
        battle 1006
    )"},
    {"battle won", "", "", R"(
        playMidi 115 0
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        mapJump 74 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        playMidi 10 0
        mapJump 74 2
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、行くぞ！"
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ｂ　】 1
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page 【　盗賊Ｃ　】 1 (group) "全員、ここで叩きのめしてやる。"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　盗賊Ｂ　】 1
        closeEventView
        battle 1006
        s074so001 3
        viewBattleAfter
        openEventView
        playMidi 115 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        set 10605=1
    )"},
    {"battle won again, the flag already set", "", "10605=1", R"(
        playMidi 115 0
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        mapJump 74 1
        page 【　盗賊Ａ　】 1
        page 【　盗賊Ａ　】 1
        page hero 1
        page 【　盗賊Ａ　】 1
        playMidi 10 0
        mapJump 74 2
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page 【　盗賊Ｂ　】 1
        page 【　盗賊Ｃ　】 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、行くぞ！"
        page 【　盗賊Ｃ　】 1
        page 【　盗賊Ｂ　】 1
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page 【　盗賊Ｃ　】 1 (group) "全員、ここで叩きのめしてやる。"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　盗賊Ｂ　】 1
        closeEventView
        battle 1006
        s074so001 3
        viewBattleAfter
        openEventView
        playMidi 115 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
    )"},
};

const vrtest::SceneCase kC1scene06_09[] = {
    {"battle lost, nothing answered", "battle 0 {650=2}", "", R"(
        playMidi 12 0
        page 【　盗賊剣士　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　盗賊剣士　】 1 (group) "大勢で押しかけるとは、無粋な連中だ。"
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　義賊剣士　】 1 (group) "俺は義賊だ。貴様らこそ何の用だ。"
        page 【　義賊剣士　】 2
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　義賊剣士　】 1
        page hero 1
        closeEventView
        battle 1007
    )"},
    {"battle lost: 21, then 29", "chrRnd 21 29; battle 0 {650=2}", "", R"(
        playMidi 12 0
        page 【　盗賊剣士　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　盗賊剣士　】 1 (group) "大勢で押しかけるとは、無粋な連中だ。"
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　義賊剣士　】 1 (group) "俺は義賊だ。貴様らこそ何の用だ。"
        page 【　義賊剣士　】 2
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page 【　義賊剣士　】 1
        page hero 1
        closeEventView
        battle 1007
    )"},
    {"battle lost: 23, then 23", "chrRnd 23 23; battle 0 {650=2}", "", R"(
        playMidi 12 0
        page 【　盗賊剣士　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　盗賊剣士　】 1 (group) "大勢で押しかけるとは、無粋な連中だ。"
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 23 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　義賊剣士　】 1 (group) "俺は義賊だ。貴様らこそ何の用だ。"
        page 【　義賊剣士　】 2
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page 【　義賊剣士　】 1
        page hero 1
        closeEventView
        battle 1007
    )"},
    {"battle lost: 25, then 31", "chrRnd 25 31; battle 0 {650=2}", "", R"(
        playMidi 12 0
        page 【　盗賊剣士　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　盗賊剣士　】 1 (group) "大勢で押しかけるとは、無粋な連中だ。"
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　義賊剣士　】 1 (group) "俺は義賊だ。貴様らこそ何の用だ。"
        page 【　義賊剣士　】 2
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page 【　義賊剣士　】 1
        page hero 1
        closeEventView
        battle 1007
    )"},
    {"battle lost: 26, then 22", "chrRnd 26 22; battle 0 {650=2}", "", R"(
        playMidi 12 0
        page 【　盗賊剣士　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　盗賊剣士　】 1 (group) "大勢で押しかけるとは、無粋な連中だ。"
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　義賊剣士　】 1 (group) "俺は義賊だ。貴様らこそ何の用だ。"
        page 【　義賊剣士　】 2
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　義賊剣士　】 1
        page hero 1
        closeEventView
        battle 1007
    )"},
    {"battle lost: 22, then 30", "chrRnd 22 30; battle 0 {650=2}", "", R"(
        playMidi 12 0
        page 【　盗賊剣士　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　盗賊剣士　】 1 (group) "大勢で押しかけるとは、無粋な連中だ。"
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　義賊剣士　】 1 (group) "俺は義賊だ。貴様らこそ何の用だ。"
        page 【　義賊剣士　】 2
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page 【　義賊剣士　】 1
        page hero 1
        closeEventView
        battle 1007
    )"},
    {"battle won", "", "", R"(
        playMidi 12 0
        page 【　盗賊剣士　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　盗賊剣士　】 1 (group) "大勢で押しかけるとは、無粋な連中だ。"
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　義賊剣士　】 1 (group) "俺は義賊だ。貴様らこそ何の用だ。"
        page 【　義賊剣士　】 2
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　義賊剣士　】 1
        page hero 1
        closeEventView
        battle 1007
        s074so001 13
        viewBattleAfter
        openEventView
        playMidi 115 0
        page 【　義賊剣士　】 1
        page hero 1
        set 10608=1
        deleteChar 41 2
        evtSet 41 1
    )"},
    {"the fighter beaten before: only the music", "", "10608=1", R"(
        playMidi 12 0
    )"},
    {"An abort before the after battle scene leaves the fighter standing", "viewBattleAfter 0 {650=1}", "", R"(
        playMidi 12 0
        page 【　盗賊剣士　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　盗賊剣士　】 1 (group) "大勢で押しかけるとは、無粋な連中だ。"
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　義賊剣士　】 1 (group) "俺は義賊だ。貴様らこそ何の用だ。"
        page 【　義賊剣士　】 2
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 【　義賊剣士　】 1
        page hero 1
        closeEventView
        battle 1007
        s074so001 13
        viewBattleAfter
        openEventView
    )"},
};

// Cases for c1scene06_08a. Its traces match, line for line, what the won path of c1scene06_08 runs
// after openEventView, from "playMidi 115 0" to "set 10605=1". There is one pick, and each
// character has its own branch. 21 and 31 add their page before the two hero pages. 29 adds its
// page but leaves only one hero page. 23 and 30 each speak twice between hero pages. 22 has no
// branch and gives the plain two hero pages. No case starts with 10605 set, so every trace ends
// with the set.
const vrtest::SceneCase kC1scene06_08a[] = {
    {"after the battle: 21", "chrRnd 21", "", R"(
        playMidi 115 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        page hero 1
        set 10605=1
    )"},
    {"after the battle: 31", "chrRnd 31", "", R"(
        playMidi 115 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page hero 1
        set 10605=1
    )"},
    {"after the battle: 23", "chrRnd 23", "", R"(
        playMidi 115 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        set 10605=1
    )"},
    {"after the battle: 29", "chrRnd 29", "", R"(
        playMidi 115 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        set 10605=1
    )"},
    {"after the battle: 30", "chrRnd 30", "", R"(
        playMidi 115 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        page hero 1
        set 10605=1
    )"},
    {"after the battle: 22 has no branch", "chrRnd 22", "", R"(
        playMidi 115 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        set 10605=1
    )"},
};

// Cases for c1scene06_10a, the part of the boss fight's won path from "set 10609=1" on. The set
// comes before the first alone test, whose list stops at 29, unlike the second test's list.
// "isAlone 1 1" switches the boss line to the "(alone)" wording and drops the second chrRnd with
// its page. "isAlone 0 2" keeps the group path at both tests. Every case ends with "set 10610=1",
// "evtSet 42 1" and the mapShow line. 10609 and 10610 are the two starting flags of the empty
// kC1scene06_10 case.
const vrtest::SceneCase kC1scene06_10a[] = {
    {"21, then 26 picked", "chrRnd 21 26", "", R"(
        set 10609=1
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page thiefBoss 1 (group) "ち、ちくしょう……こんな奴らに……。"
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        set 10610=1
        evtSet 42 1
        mapShow 4 0 1 13 0 0 0 2
    )"},
    {"31 picked; the alone test at 2, 22 picked", "isAlone 0 2; chrRnd 31 22", "", R"(
        set 10609=1
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page thiefBoss 1 (group) "ち、ちくしょう……こんな奴らに……。"
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page 31 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        set 10610=1
        evtSet 42 1
        mapShow 4 0 1 13 0 0 0 2
    )"},
    {"the hero alone, 30 picked", "isAlone 1 1; chrRnd 30", "", R"(
        set 10609=1
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page thiefBoss 1 (alone) "ち、ちくしょう……たった一人に……。"
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        set 10610=1
        evtSet 42 1
        mapShow 4 0 1 13 0 0 0 2
    )"},
    {"22 has no branch, then 29", "chrRnd 22 29", "", R"(
        set 10609=1
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page thiefBoss 1 (group) "ち、ちくしょう……こんな奴らに……。"
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        set 10610=1
        evtSet 42 1
        mapShow 4 0 1 13 0 0 0 2
    )"},
};

// A single case for c1scene06_13, the chief's report. It starts with 10609=1, the flag
// c1scene06_10a sets first, and ends with "set 10611=1". No alone test is scripted, so the hero's
// line in the trace uses the "(group)" wording "俺たちで片付けておいた。" and no "(alone)" line is checked.
const vrtest::SceneCase kC1scene06_13[] = {
    {"The chief hears the news", "", "10609=1", R"(
        playMidi 102 0
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "俺たちで片付けておいた。"
        page villageChief 1
        page hero 1
        page villageChief 1
        set 10611=1
    )"},
};

// Runs c1scene06_10 against its table through vrtest::expectCases, with the chapter's shared
// chap01test::kForm. The won case has "chrRnd 24" and no battle entry. It goes on past "battle
// 1008" through "s074so001 7", viewBattleAfter and openEventView. From "set 10609=1" on, its lines
// match the 22-pick path of kC1scene06_10a. The case that starts with both 10609 and 10610 set
// expects an empty trace.
TEST(Chap01Scenes, c1scene06_10) { vrtest::expectCases(c1scene06_10, kC1scene06_10, chap01test::kForm); }
// Runs c1scene06_12 through vrtest::expectCases. Every parting trace ends with "endScenario 600"
// followed by "set 701=699", so each case checks the line after the scenario end as well.
TEST(Chap01Scenes, c1scene06_12) { vrtest::expectCases(c1scene06_12, kC1scene06_12, chap01test::kForm); }
// Runs c1scene06_08 through vrtest::expectCases. "battle won" and "battle won again" differ only
// in the final "set 10605=1". When 10605=1 is given at the start, the trace leaves out the set,
// but the after-battle lines still play in full.
TEST(Chap01Scenes, c1scene06_08) { vrtest::expectCases(c1scene06_08, kC1scene06_08, chap01test::kForm); }
// Runs c1scene06_09. The won case goes on past "battle 1007" with "s074so001 13" and the
// after-battle lines, then "set 10608=1", "deleteChar 41 2" and "evtSet 41 1". With 10608=1 given
// at the start, only "playMidi 12 0" is expected, so the music line comes before that check. The
// abort case scripts "viewBattleAfter 0 {650=1}" and ends at openEventView. Neither the flag nor
// deleteChar appears in it.
TEST(Chap01Scenes, c1scene06_09) { vrtest::expectCases(c1scene06_09, kC1scene06_09, chap01test::kForm); }
// Runs c1scene06_08a through vrtest::expectCases. It is also one of the three scenes in the sweeps
// below.
TEST(Chap01Scenes, c1scene06_08a) { vrtest::expectCases(c1scene06_08a, kC1scene06_08a, chap01test::kForm); }
// Runs c1scene06_10a. At the first pick, 21 and 30 each add their page before the hero page, 31
// speaks on both sides of it, and 22 leaves only the hero page. At the second pick, 26 and 29 add
// their page, and 22 adds nothing.
TEST(Chap01Scenes, c1scene06_10a) { vrtest::expectCases(c1scene06_10a, kC1scene06_10a, chap01test::kForm); }
// Runs c1scene06_13 through vrtest::expectCases, with the same chap01test::kForm as the other six
// scene tests.
TEST(Chap01Scenes, c1scene06_13) { vrtest::expectCases(c1scene06_13, kC1scene06_13, chap01test::kForm); }

// Checks the three after-battle scenes as a group through two sweeps, instead of against case
// tables.
TEST(Chap01Scenario06Slots8To13Scenes, Sweeps)
{
    // Each entry pairs a name string with the scene function of the same name. The one list feeds
    // both sweeps, so a scene added here is covered by both.
    const std::vector<vrtest::NamedScene> scenes = {
        {"c1scene06_08a", c1scene06_08a}, {"c1scene06_09a", c1scene06_09a}, {"c1scene06_10a", c1scene06_10a}};
    // EXPECT_TRUE, not ASSERT_TRUE, so a false result from abortSweep is recorded and the test
    // still goes on to noResidentSweep.
    EXPECT_TRUE(vrtest::abortSweep(scenes));
    // Receives the same scene list as abortSweep. Each sweep returns one result for all three
    // scenes together, and the test checks it.
    EXPECT_TRUE(vrtest::noResidentSweep(scenes));
}

} // namespace
