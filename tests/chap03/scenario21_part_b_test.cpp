// Scenario 21, second part: the hero sees character 24 go in and the
// keeper change; the tavern with and without waiting companions (chrRnd2
// over the away numbering, and the return without character 24); the door
// by spell or by force; the stairs, the cellar and its picks, the battle
// won and lost; the rescue by character 25, by the hero alone, or with the
// companions; character 24's waking and the choice.
#include <gtest/gtest.h>

#include "chap03_cases.h"

namespace {

// One case with no scripted answers and no preset variables, so the trace is fixed. It has hero
// pages at map 37 steps 19 to 21, then two chiropractor pages and one page for character 24. It
// ends by setting 12109 to 1, jumping to 37 22 and calling evtSet 26 0.
const vrtest::SceneCase kC3scene21_12[] = {
    {"character 24 goes in", "", "", R"(
        playMidi 103 0
        mapJump 37 19
        page hero 1
        page hero 1
        mapJump 37 20
        page hero 1
        mapJump 37 21
        page s21Chiropractor 1
        page s21Chiropractor 1
        page 24 1
        set 12109=1
        mapJump 37 22
        evtSet 26 0
    )"},
};

// Music moves from 103 to 15, and later to 9 for the demon's page. The anyOrder line groups 27
// pages, and its per-speaker counts add up to that total: 12 for the chiropractor, 8 for 24 and 7
// for the hero. The trace sets 12113 to 1, then sets 701 to 2152 before returning to map 37 step
// 5.
const vrtest::SceneCase kC3scene21_14[] = {
    {"the treatment and the demon", "", "", R"(
        playMidi 103 0
        mapJump 37 23
        page hero 1
        page hero 1
        mapJump 37 24
        playMidi 15 0
        page s21Chiropractor 1
        page s21Chiropractor 1
        page 24 1
        mapJump 404 11
        mapJump 404 12
        page hero 1
        drawEV 210 1 1
        anyOrder 27: s21Chiropractor 12, 24 8, hero 7
        clearCG 1
        mapJump 404 13
        playMidi 9 0
        page s21DemonWoman 2
        set 12113=1
        mapJump 404 14
        page hero 1
        set 701=2152
        mapJump 37 5
    )"},
};

// The shortest trace here, with two hero pages and then 12126 set to 1. There is no music, map
// jump or scripted answer.
const vrtest::SceneCase kC3scene21_15[] = {
    {"the clinic is empty", "", "", R"(
        page hero 2
        set 12126=1
    )"},
};

// The chrRnd2 answers use the away numbering: 41 gives page 21, 46 gives 26, 49 gives 29 and 51
// gives 31. The presets use the same scheme, so 10045 pairs with addParty 5 and 10051 with
// addParty 11. In the second case, flags 1, 2, 5 and 9 each get addParty and are cleared, while
// 10044 stays 1 with no addParty 4. Answers 42 and 44 are not in the offered list, so they give no
// page. The first case has only 10042 and 10044 set and produces no chrRnd2 and no addParty. The
// last case takes the spell route from kC3scene21_19.
const vrtest::SceneCase kC3scene21_17[] = {
    {"only 22 and 24 away: the master's ten pages, nobody back", "", "10042=1 10044=1", R"(
        playMidi 9 0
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
        set 701=2156
        set 12114=1
        mapJump 38 237
        mapJump 37 6
        playMidi 9 0
        page hero 1
        page soundEffect 1
        page soundEffect 1
        page hero 1
        set 701=2116
        set 12125=1
        mapShow 63 7 1 1 0 0 0 2
    )"},
    {"29 and 26 answer; 21, 22, 25 and 29 back, 24 stays away", "chrRnd2 49 46",
     "10041=1 10042=1 10044=1 10045=1 10049=1", R"(
        playMidi 9 0
        page hero 1
        mapJump 38 236
        chrRnd2 41 43 45 46 47 48 49 50 51
        page 29 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd2 41 43 45 46 47 48 49 50 51
        page 26 1
        page 26 1
        addParty 1
        set 10041=0
        addParty 2
        set 10042=0
        addParty 5
        set 10045=0
        addParty 9
        set 701=2156
        set 10049=0
        set 12114=1
        mapJump 38 237
        mapJump 37 6
        playMidi 9 0
        page hero 1
        page soundEffect 1
        page soundEffect 1
        page hero 1
        set 701=2116
        set 12125=1
        mapShow 63 7 1 1 0 0 0 2
    )"},
    {"answers 42 and 44: no pages", "chrRnd2 42 44", "10043=1", R"(
        playMidi 9 0
        page hero 1
        mapJump 38 236
        chrRnd2 41 43 45 46 47 48 49 50 51
        page hero 1
        page hero 1
        chrRnd2 41 43 45 46 47 48 49 50 51
        addParty 3
        set 701=2156
        set 10043=0
        set 12114=1
        mapJump 38 237
        mapJump 37 6
        playMidi 9 0
        page hero 1
        page soundEffect 1
        page soundEffect 1
        page hero 1
        set 701=2116
        set 12125=1
        mapShow 63 7 1 1 0 0 0 2
    )"},
    {"21 answers, then nobody", "chrRnd2 41 noBranch", "10051=1", R"(
        playMidi 9 0
        page hero 1
        mapJump 38 236
        chrRnd2 41 43 45 46 47 48 49 50 51
        page 21 1
        page hero 1
        page hero 1
        chrRnd2 41 43 45 46 47 48 49 50 51
        addParty 11
        set 701=2156
        set 10051=0
        set 12114=1
        mapJump 38 237
        mapJump 37 6
        playMidi 9 0
        page hero 1
        page soundEffect 1
        page soundEffect 1
        page hero 1
        set 701=2116
        set 12125=1
        mapShow 63 7 1 1 0 0 0 2
    )"},
    {"nobody, then 31", "chrRnd2 noBranch 51", "10051=1 10025=1 11505=1", R"(
        playMidi 9 0
        page hero 1
        mapJump 38 236
        chrRnd2 41 43 45 46 47 48 49 50 51
        page hero 1
        page hero 1
        chrRnd2 41 43 45 46 47 48 49 50 51
        page 31 1
        addParty 11
        set 701=2156
        set 10051=0
        set 12114=1
        mapJump 38 237
        mapJump 37 6
        playMidi 9 0
        page hero 1
        page 25 1
        page comment 1
        page soundEffect 1
        page 25 1
        set 701=2116
        set 12125=1
        mapShow 63 7 1 1 0 0 0 2
    )"},
};

// The spell route (page 25, comment, sound effect, page 25) appears only when both 10025=1 and
// 11505=1. With 11505=2, or with 11505=1 but no 10025, the trace shows the forced door instead:
// two sound-effect pages between hero pages. Every case starts at mapJump 37 6 and ends the same
// way: 701=2116, 12125=1 and mapShow 63 7 1 1 0 0 0 2.
const vrtest::SceneCase kC3scene21_19[] = {
    {"25 with her spell", "", "10025=1 11505=1", R"(
        mapJump 37 6
        playMidi 9 0
        page hero 1
        page 25 1
        page comment 1
        page soundEffect 1
        page 25 1
        set 701=2116
        set 12125=1
        mapShow 63 7 1 1 0 0 0 2
    )"},
    {"25 without the spell: the door forced", "", "10025=1 11505=2", R"(
        mapJump 37 6
        playMidi 9 0
        page hero 1
        page soundEffect 1
        page soundEffect 1
        page hero 1
        set 701=2116
        set 12125=1
        mapShow 63 7 1 1 0 0 0 2
    )"},
    {"the spell without 25", "", "11505=1", R"(
        mapJump 37 6
        playMidi 9 0
        page hero 1
        page soundEffect 1
        page soundEffect 1
        page hero 1
        set 701=2116
        set 12125=1
        mapShow 63 7 1 1 0 0 0 2
    )"},
};

// The first chrRnd decides the stairs line: 21 gives only page 21, 23 adds a hero page, and
// noBranch gives only a hero page. An answer of 25 later adds a second page 25 and a hero page.
// With the battle scripted as "0 {650=2}", the trace stops at battle 1026. Without a battle stub,
// it goes on through viewBattleAfter, the lone rescue (isAlone 1 gives six hero pages), addParty
// 4, endScenario 2150 and the waking. There, the sixth chrRnd has no scripted answer left and
// yields no page. messSelectStart 2 then leads to addLove 24 2.
const vrtest::SceneCase kC3scene21_22[] = {
    {"21 at the stairs, the battle lost", "chrRnd 21 21 21; battle 0 {650=2}", "", R"(
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 21 1
        set 701=2162
        mapJump 404 24
        playMidi 10 0
        mapJump 404 15
        anyOrder 29: 24 10, s21DemonWoman 18, hero 1
        playMidi 1 0
        mapJump 404 16
        page 24 1
        page s21DemonWoman 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        page s21DemonWoman 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 21 1
        page s21DemonWoman 1
        page s21DemonWoman 1
        page s21DemonWoman 1
        closeEventView
        battle 1026
    )"},
    {"23 at the stairs, the battle lost", "chrRnd 23 noBranch 25; battle 0 {650=2}", "", R"(
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        set 701=2162
        mapJump 404 24
        playMidi 10 0
        mapJump 404 15
        anyOrder 29: 24 10, s21DemonWoman 18, hero 1
        playMidi 1 0
        mapJump 404 16
        page 24 1
        page s21DemonWoman 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page s21DemonWoman 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 25 1
        page s21DemonWoman 1
        page 25 1
        page hero 1
        page s21DemonWoman 1
        page s21DemonWoman 1
        page s21DemonWoman 1
        closeEventView
        battle 1026
    )"},
    {"nobody at the stairs, the battle won, 24 says what she wanted", "chrRnd noBranch 27 27 27 27; isAlone 1; messSelectStart 2", "", R"(
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        set 701=2162
        mapJump 404 24
        playMidi 10 0
        mapJump 404 15
        anyOrder 29: 24 10, s21DemonWoman 18, hero 1
        playMidi 1 0
        mapJump 404 16
        page 24 1
        page s21DemonWoman 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        page s21DemonWoman 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 27 1
        page s21DemonWoman 1
        page s21DemonWoman 1
        page s21DemonWoman 1
        closeEventView
        battle 1026
        s404so001 17
        viewBattleAfter
        openEventView
        playMidi 10 0
        page hero 1
        page s21DemonWoman 1
        page s21DemonWoman 1
        page hero 1
        page s21DemonWoman 1
        mapJump 404 18
        chrRnd 21 23 25 26 27 28 30 31
        page 27 1
        playMidi 2 0
        mapJump 404 19
        page hero 1
        page 24 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        addParty 4
        set 12101=1
        clearDestination
        endScenario 2150
        set 701=2199
        mapJump 404 21
        playMidi 2 0
        page 24 1
        page 24 1
        drawEV 230 1 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page 24 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        addLove 24 2
        s404so001 22
        clearCG 1
        page hero 1
        page 24 1
        set 12127=1
        mapJump 404 23
    )"},
};

// These cases start at mapJump 404 15, after the stairs. When 31 answers the first draw, it gets
// pages 31 2 and 31 1. The next two draws then offer only 21 to 30, and page 31 1 follows the
// second of them. Answers 0 and 99 are not offered, and the trace treats them like noBranch. With
// 10031=1, an extra page 31 comes before the last demon pages. In the won case, the post-battle
// lineup omits 29. isAlone 0 then picks the company branch, whose lineup omits 25, and 21 there
// gives three 21 pages around two hero pages.
const vrtest::SceneCase kC3scene21_24[] = {
    {"31 leads, 23 and the hero, 25 adds; 25's four pages; 31 in the party; lost",
     "chrRnd 31 23 25 25; battle 0 {650=2}", "10031=1", R"(
        playMidi 10 0
        mapJump 404 15
        anyOrder 29: 24 10, s21DemonWoman 18, hero 1
        playMidi 1 0
        mapJump 404 16
        page 24 1
        page s21DemonWoman 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 31 2
        page 31 1
        chrRnd 21 23 25 26 27 28 29 30
        page 23 1
        page hero 1
        page 31 1
        chrRnd 21 23 25 26 27 28 29 30
        page 25 1
        page s21DemonWoman 1
        page hero 1
        page s21DemonWoman 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 25 1
        page s21DemonWoman 1
        page 25 1
        page hero 1
        page s21DemonWoman 1
        page s21DemonWoman 1
        page 31 1
        page s21DemonWoman 1
        page hero 1
        page s21DemonWoman 1
        closeEventView
        battle 1026
    )"},
    {"31 leads, nobody answers twice; 28 and the hero; lost", "chrRnd 31 noBranch 0 28; battle 0 {650=2}", "", R"(
        playMidi 10 0
        mapJump 404 15
        anyOrder 29: 24 10, s21DemonWoman 18, hero 1
        playMidi 1 0
        mapJump 404 16
        page 24 1
        page s21DemonWoman 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 31 2
        page 31 1
        chrRnd 21 23 25 26 27 28 29 30
        page hero 1
        page 31 1
        chrRnd 21 23 25 26 27 28 29 30
        page s21DemonWoman 1
        page hero 1
        page s21DemonWoman 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        page s21DemonWoman 1
        page s21DemonWoman 1
        page s21DemonWoman 1
        closeEventView
        battle 1026
    )"},
    {"21 speaks, 30 speaks; lost", "chrRnd 21 30; battle 0 {650=2}", "", R"(
        playMidi 10 0
        mapJump 404 15
        anyOrder 29: 24 10, s21DemonWoman 18, hero 1
        playMidi 1 0
        mapJump 404 16
        page 24 1
        page s21DemonWoman 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        page s21DemonWoman 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 30 1
        page s21DemonWoman 1
        page s21DemonWoman 1
        page s21DemonWoman 1
        closeEventView
        battle 1026
    )"},
    {"nobody, twice; lost", "chrRnd noBranch 99; battle 0 {650=2}", "", R"(
        playMidi 10 0
        mapJump 404 15
        anyOrder 29: 24 10, s21DemonWoman 18, hero 1
        playMidi 1 0
        mapJump 404 16
        page 24 1
        page s21DemonWoman 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page s21DemonWoman 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page s21DemonWoman 1
        page s21DemonWoman 1
        page s21DemonWoman 1
        closeEventView
        battle 1026
    )"},
    {"won: the after-battle view and the rescue", "chrRnd 26 27 21 21 21; isAlone 0", "10021=1", R"(
        playMidi 10 0
        mapJump 404 15
        anyOrder 29: 24 10, s21DemonWoman 18, hero 1
        playMidi 1 0
        mapJump 404 16
        page 24 1
        page s21DemonWoman 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page s21DemonWoman 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 27 1
        page s21DemonWoman 1
        page s21DemonWoman 1
        page s21DemonWoman 1
        closeEventView
        battle 1026
        s404so001 17
        viewBattleAfter
        openEventView
        playMidi 10 0
        page hero 1
        page s21DemonWoman 1
        page s21DemonWoman 1
        page hero 1
        page s21DemonWoman 1
        mapJump 404 18
        chrRnd 21 23 25 26 27 28 30 31
        page 21 1
        playMidi 2 0
        mapJump 404 19
        page hero 1
        page 24 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        addParty 4
        set 12101=1
        clearDestination
        endScenario 2150
        set 701=2199
        mapJump 404 21
    )"},
};

// Every case begins at the after-battle view. When both 10025=1 and 11505=1, a spell route runs: a
// page 25 and a hero page, a draw without 25, then mapJump 404 20 and 25/hero/25/hero. In that
// draw, 29 brings a sound effect and noBranch brings 25 again. With only one of the two flags, the
// isAlone check runs instead: alone gives six hero pages, while company gives a draw without 25.
// In that draw, 31 gets four pages, 29 gets two plus a hero page, and noBranch gets nothing.
// Preset 10021=1 appends 21's three pages. Any nonzero 10044, whether 1 or 2, is cleared after
// addParty 4.
const vrtest::SceneCase kC3scene21_24a[] = {
    {"28 and the hero, 31's five pages, 25's spell with 29's sound", "chrRnd 28 31 29", "10025=1 11505=1 10044=2", R"(
        playMidi 10 0
        page hero 1
        page s21DemonWoman 1
        page s21DemonWoman 1
        page hero 1
        page s21DemonWoman 1
        mapJump 404 18
        chrRnd 21 23 25 26 27 28 30 31
        page 28 1
        page hero 1
        playMidi 2 0
        mapJump 404 19
        page hero 1
        page 24 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 31 1
        page 24 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 25 1
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page soundEffect 1
        page 29 1
        page hero 1
        mapJump 404 20
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        addParty 4
        set 10044=0
        set 12101=1
        clearDestination
        endScenario 2150
        set 701=2199
        mapJump 404 21
    )"},
    {"31's three pages, 30's three, 25's spell and nobody: 25 again", "chrRnd 31 30 noBranch", "10025=1 11505=1", R"(
        playMidi 10 0
        page hero 1
        page s21DemonWoman 1
        page s21DemonWoman 1
        page hero 1
        page s21DemonWoman 1
        mapJump 404 18
        chrRnd 21 23 25 26 27 28 30 31
        page 31 1
        page hero 1
        page 31 1
        playMidi 2 0
        mapJump 404 19
        page hero 1
        page 24 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 30 1
        page 24 1
        page 30 1
        page hero 1
        page 25 1
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page 25 1
        page hero 1
        mapJump 404 20
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        addParty 4
        set 12101=1
        clearDestination
        endScenario 2150
        set 701=2199
        mapJump 404 21
    )"},
    {"27, 25; 25's spell with 31 cheering her on", "chrRnd 27 25 31", "10025=1 11505=1", R"(
        playMidi 10 0
        page hero 1
        page s21DemonWoman 1
        page s21DemonWoman 1
        page hero 1
        page s21DemonWoman 1
        mapJump 404 18
        chrRnd 21 23 25 26 27 28 30 31
        page 27 1
        playMidi 2 0
        mapJump 404 19
        page hero 1
        page 24 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page 31 1
        page hero 1
        mapJump 404 20
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        addParty 4
        set 12101=1
        clearDestination
        endScenario 2150
        set 701=2199
        mapJump 404 21
    )"},
    {"30, 27; 25's spell with 21 cheering her on; 24 marked away", "chrRnd 30 27 21", "10025=1 11505=1 10044=1", R"(
        playMidi 10 0
        page hero 1
        page s21DemonWoman 1
        page s21DemonWoman 1
        page hero 1
        page s21DemonWoman 1
        mapJump 404 18
        chrRnd 21 23 25 26 27 28 30 31
        page 30 1
        playMidi 2 0
        mapJump 404 19
        page hero 1
        page 24 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        page 25 1
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page 21 1
        page hero 1
        mapJump 404 20
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        addParty 4
        set 10044=0
        set 12101=1
        clearDestination
        endScenario 2150
        set 701=2199
        mapJump 404 21
    )"},
    {"nobody, 29 and the hero; alone: the hero's six pages", "chrRnd noBranch 29; isAlone 1", "10025=1", R"(
        playMidi 10 0
        page hero 1
        page s21DemonWoman 1
        page s21DemonWoman 1
        page hero 1
        page s21DemonWoman 1
        mapJump 404 18
        chrRnd 21 23 25 26 27 28 30 31
        page hero 1
        playMidi 2 0
        mapJump 404 19
        page hero 1
        page 24 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        page hero 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        addParty 4
        set 12101=1
        clearDestination
        endScenario 2150
        set 701=2199
        mapJump 404 21
    )"},
    {"21, nobody; with company: 31's four pages, then 21's three", "chrRnd 21 noBranch 31; isAlone 0", "10021=1", R"(
        playMidi 10 0
        page hero 1
        page s21DemonWoman 1
        page s21DemonWoman 1
        page hero 1
        page s21DemonWoman 1
        mapJump 404 18
        chrRnd 21 23 25 26 27 28 30 31
        page 21 1
        playMidi 2 0
        mapJump 404 19
        page hero 1
        page 24 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        addParty 4
        set 12101=1
        clearDestination
        endScenario 2150
        set 701=2199
        mapJump 404 21
    )"},
    {"23, 28; with company: 29's pages", "chrRnd 23 28 29; isAlone 0", "11505=1", R"(
        playMidi 10 0
        page hero 1
        page s21DemonWoman 1
        page s21DemonWoman 1
        page hero 1
        page s21DemonWoman 1
        mapJump 404 18
        chrRnd 21 23 25 26 27 28 30 31
        page 23 1
        playMidi 2 0
        mapJump 404 19
        page hero 1
        page 24 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page 29 1
        page 29 1
        page hero 1
        addParty 4
        set 12101=1
        clearDestination
        endScenario 2150
        set 701=2199
        mapJump 404 21
    )"},
    {"25, 23; with company: 26 and the hero", "chrRnd 25 23 26; isAlone 0", "", R"(
        playMidi 10 0
        page hero 1
        page s21DemonWoman 1
        page s21DemonWoman 1
        page hero 1
        page s21DemonWoman 1
        mapJump 404 18
        chrRnd 21 23 25 26 27 28 30 31
        page 25 1
        playMidi 2 0
        mapJump 404 19
        page hero 1
        page 24 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page 26 1
        page hero 1
        addParty 4
        set 12101=1
        clearDestination
        endScenario 2150
        set 701=2199
        mapJump 404 21
    )"},
    {"26, 26; with company but nobody answers: the hero's page alone", "chrRnd 26 26 noBranch; isAlone 0", "", R"(
        playMidi 10 0
        page hero 1
        page s21DemonWoman 1
        page s21DemonWoman 1
        page hero 1
        page s21DemonWoman 1
        mapJump 404 18
        chrRnd 21 23 25 26 27 28 30 31
        page 26 1
        playMidi 2 0
        mapJump 404 19
        page hero 1
        page 24 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        addParty 4
        set 12101=1
        clearDestination
        endScenario 2150
        set 701=2199
        mapJump 404 21
    )"},
};

// The waking and the three-way choice. The earlier chrRnd only inserts the answering character's
// page, 27 or 21, or nothing. messSelectStart 1 gives hero and 24 pages and then addLove 24 5. A
// value of 2 gives one hero page and addLove 24 2. A value of 3 gives two hero pages and a 24
// page, then isAlone: alone adds a 24 page, while company draws again, where 30 adds 30 and hero
// pages and noBranch adds none. Both then lower love and add hurt for 0 by 1 and for 24 by 2. A
// value of 0 skips all affection steps. Every case ends with 12127=1 and mapJump 404 23.
const vrtest::SceneCase kC3scene21_26[] = {
    {"27 answers; she is lovely", "chrRnd 27; messSelectStart 1", "", R"(
        playMidi 2 0
        page 24 1
        page 24 1
        drawEV 230 1 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page 24 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 27 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        page 24 1
        addLove 24 5
        s404so001 22
        clearCG 1
        page hero 1
        page 24 1
        set 12127=1
        mapJump 404 23
    )"},
    {"nobody answers; he keeps it to himself", "chrRnd noBranch; messSelectStart 2", "", R"(
        playMidi 2 0
        page 24 1
        page 24 1
        drawEV 230 1 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page 24 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        addLove 24 2
        s404so001 22
        clearCG 1
        page hero 1
        page 24 1
        set 12127=1
        mapJump 404 23
    )"},
    {"useless, alone: she answers", "chrRnd 21; messSelectStart 3; isAlone 1", "", R"(
        playMidi 2 0
        page 24 1
        page 24 1
        drawEV 230 1 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page 24 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 21 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        page hero 1
        page 24 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page 24 1
        subLove 0 1
        addHurt 0 1
        subLove 24 2
        addHurt 24 2
        s404so001 22
        clearCG 1
        page hero 1
        page 24 1
        set 12127=1
        mapJump 404 23
    )"},
    {"useless, with 30 to reproach him", "chrRnd 21; messSelectStart 3; isAlone 0; chrRnd 30", "", R"(
        playMidi 2 0
        page 24 1
        page 24 1
        drawEV 230 1 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page 24 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 21 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        page hero 1
        page 24 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        subLove 0 1
        addHurt 0 1
        subLove 24 2
        addHurt 24 2
        s404so001 22
        clearCG 1
        page hero 1
        page 24 1
        set 12127=1
        mapJump 404 23
    )"},
    {"useless, with company but nobody answers", "chrRnd 21; messSelectStart 3; isAlone 0; chrRnd noBranch", "", R"(
        playMidi 2 0
        page 24 1
        page 24 1
        drawEV 230 1 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page 24 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 21 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        page hero 1
        page 24 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 25 26 27 28 29 30 31
        subLove 0 1
        addHurt 0 1
        subLove 24 2
        addHurt 24 2
        s404so001 22
        clearCG 1
        page hero 1
        page 24 1
        set 12127=1
        mapJump 404 23
    )"},
    {"no choice: no affection", "chrRnd 21; messSelectStart 0", "", R"(
        playMidi 2 0
        page 24 1
        page 24 1
        drawEV 230 1 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page 24 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 21 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        choose 3 [22 22 22]
        s404so001 22
        clearCG 1
        page hero 1
        page 24 1
        set 12127=1
        mapJump 404 23
    )"},
};

// Each TEST hands one table to vrtest::expectCases, together with the matching scene c3scene21_12
// from chap03_cases.h and the shared chap03test::kForm. All case data sits in the tables, so these
// lines differ only in the scene and table names. A new table needs its own line here.
TEST(Chap03Scenes, c3scene21_12) { vrtest::expectCases(c3scene21_12, kC3scene21_12, chap03test::kForm); }
TEST(Chap03Scenes, c3scene21_14) { vrtest::expectCases(c3scene21_14, kC3scene21_14, chap03test::kForm); }
TEST(Chap03Scenes, c3scene21_15) { vrtest::expectCases(c3scene21_15, kC3scene21_15, chap03test::kForm); }
// The tavern table's tails repeat the door traces of kC3scene21_19. A change to the door scene's
// ending must therefore be mirrored in every case of both tables.
TEST(Chap03Scenes, c3scene21_17) { vrtest::expectCases(c3scene21_17, kC3scene21_17, chap03test::kForm); }
TEST(Chap03Scenes, c3scene21_19) { vrtest::expectCases(c3scene21_19, kC3scene21_19, chap03test::kForm); }
// This table runs from the stairs through the battle, rescue and choice in a single case. It
// overlaps the later tables, which start at map 404 step 15, the after-battle view and the waking.
TEST(Chap03Scenes, c3scene21_22) { vrtest::expectCases(c3scene21_22, kC3scene21_22, chap03test::kForm); }
// This table starts at the demon confrontation, so the stairs draw and the 701=2162 step are not
// part of its traces.
TEST(Chap03Scenes, c3scene21_24) { vrtest::expectCases(c3scene21_24, kC3scene21_24, chap03test::kForm); }
// The after-battle table; its traces start at playMidi 10 0, just after viewBattleAfter and
// openEventView in the won cases above.
TEST(Chap03Scenes, c3scene21_24a) { vrtest::expectCases(c3scene21_24a, kC3scene21_24a, chap03test::kForm); }
// The waking table starts at playMidi 2 0 after mapJump 404 21. Its first chrRnd is therefore the
// first scripted answer consumed.
TEST(Chap03Scenes, c3scene21_26) { vrtest::expectCases(c3scene21_26, kC3scene21_26, chap03test::kForm); }

} // namespace
