// Scenario 16, slots 17 to 21: battles 1019 and 1020, the two made
// skeletons, and the reward.
#include <gtest/gtest.h>

#include "chap02_cases.h"

namespace {

// Expected traces for scene 16_17, in which battle 1019 is fought. Each row holds a name, a setup
// string, a flag string and the expected command trace. The chrRnd values in the setup answer the
// trace's chrRnd lines in order. In "chrRnd 24 25", the first draw shows page 24 before battle
// 1019 and the second shows page 25 after it. A row whose setup has a battle entry stops at battle
// 1019. A row without one goes on through s065so001 4, viewBattleAfter and the follow-up, and ends
// with set 701=1612 then set 11612=1. The first row shows that with 11612=1 already given, no
// command runs at all.
const vrtest::SceneCase kC2scene16_17[] = {
    {"after the battle was won once: no command at all", "", "11612=1", R"(
    )"},
    {"battle 1019 lost: no jump, no after-battle view, no follow-up", "chrRnd 21; battle 0 {650=2}", "", R"(
        playMidi 9 0
        mapJump 65 2
        page traderRole 1
        page traderRole 1
        page 34 1
        page 34 1
        page sorcererRole 1
        page trader 1
        page trader 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page sorcerer 1
        page sorcerer 1
        page trader 1
        page hero 1
        mapJump 65 3
        page sorcerer 1
        mapJump 65 1
        closeEventView
        battle 1019
    )"},
    {"battle 1019 won: nobody remarks, 34 and the hero; the follow-up's 34", "chrRnd noBranch", "", R"(
        playMidi 9 0
        mapJump 65 2
        page traderRole 1
        page traderRole 1
        page 34 1
        page 34 1
        page sorcererRole 1
        page trader 1
        page trader 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 34 1
        page hero 1
        page sorcerer 1
        page sorcerer 1
        page trader 1
        page hero 1
        mapJump 65 3
        page sorcerer 1
        mapJump 65 1
        closeEventView
        battle 1019
        s065so001 4
        viewBattleAfter
        openEventView
        playMidi 9 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 34 1
        set 701=1612
        set 11612=1
    )"},
    {"battle 1019 won: 23 before it, 23 after it", "chrRnd 23 23", "", R"(
        playMidi 9 0
        mapJump 65 2
        page traderRole 1
        page traderRole 1
        page 34 1
        page 34 1
        page sorcererRole 1
        page trader 1
        page trader 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page sorcerer 1
        page sorcerer 1
        page trader 1
        page hero 1
        mapJump 65 3
        page sorcerer 1
        mapJump 65 1
        closeEventView
        battle 1019
        s065so001 4
        viewBattleAfter
        openEventView
        playMidi 9 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        set 701=1612
        set 11612=1
    )"},
    {"battle 1019 won: 24 before it, 25 after it", "chrRnd 24 25", "", R"(
        playMidi 9 0
        mapJump 65 2
        page traderRole 1
        page traderRole 1
        page 34 1
        page 34 1
        page sorcererRole 1
        page trader 1
        page trader 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page sorcerer 1
        page sorcerer 1
        page trader 1
        page hero 1
        mapJump 65 3
        page sorcerer 1
        mapJump 65 1
        closeEventView
        battle 1019
        s065so001 4
        viewBattleAfter
        openEventView
        playMidi 9 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        set 701=1612
        set 11612=1
    )"},
    {"battle 1019 won: 25 before it, 26 after it", "chrRnd 25 26", "", R"(
        playMidi 9 0
        mapJump 65 2
        page traderRole 1
        page traderRole 1
        page 34 1
        page 34 1
        page sorcererRole 1
        page trader 1
        page trader 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page sorcerer 1
        page sorcerer 1
        page trader 1
        page hero 1
        mapJump 65 3
        page sorcerer 1
        mapJump 65 1
        closeEventView
        battle 1019
        s065so001 4
        viewBattleAfter
        openEventView
        playMidi 9 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        set 701=1612
        set 11612=1
    )"},
    {"battle 1019 won: 26 before it, 27 after it", "chrRnd 26 27", "", R"(
        playMidi 9 0
        mapJump 65 2
        page traderRole 1
        page traderRole 1
        page 34 1
        page 34 1
        page sorcererRole 1
        page trader 1
        page trader 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page sorcerer 1
        page sorcerer 1
        page trader 1
        page hero 1
        mapJump 65 3
        page sorcerer 1
        mapJump 65 1
        closeEventView
        battle 1019
        s065so001 4
        viewBattleAfter
        openEventView
        playMidi 9 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        set 701=1612
        set 11612=1
    )"},
    {"battle 1019 won: 27 before it, 28 after it", "chrRnd 27 28", "", R"(
        playMidi 9 0
        mapJump 65 2
        page traderRole 1
        page traderRole 1
        page 34 1
        page 34 1
        page sorcererRole 1
        page trader 1
        page trader 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page sorcerer 1
        page sorcerer 1
        page trader 1
        page hero 1
        mapJump 65 3
        page sorcerer 1
        mapJump 65 1
        closeEventView
        battle 1019
        s065so001 4
        viewBattleAfter
        openEventView
        playMidi 9 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        set 701=1612
        set 11612=1
    )"},
    {"battle 1019 won: 28 before it, 29 after it", "chrRnd 28 29", "", R"(
        playMidi 9 0
        mapJump 65 2
        page traderRole 1
        page traderRole 1
        page 34 1
        page 34 1
        page sorcererRole 1
        page trader 1
        page trader 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page sorcerer 1
        page sorcerer 1
        page trader 1
        page hero 1
        mapJump 65 3
        page sorcerer 1
        mapJump 65 1
        closeEventView
        battle 1019
        s065so001 4
        viewBattleAfter
        openEventView
        playMidi 9 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        set 701=1612
        set 11612=1
    )"},
    {"battle 1019 won: 29 before it, 30 after it", "chrRnd 29 30", "", R"(
        playMidi 9 0
        mapJump 65 2
        page traderRole 1
        page traderRole 1
        page 34 1
        page 34 1
        page sorcererRole 1
        page trader 1
        page trader 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page sorcerer 1
        page sorcerer 1
        page trader 1
        page hero 1
        mapJump 65 3
        page sorcerer 1
        mapJump 65 1
        closeEventView
        battle 1019
        s065so001 4
        viewBattleAfter
        openEventView
        playMidi 9 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        set 701=1612
        set 11612=1
    )"},
    {"battle 1019 won: 30 before it, 31 after it", "chrRnd 30 31", "", R"(
        playMidi 9 0
        mapJump 65 2
        page traderRole 1
        page traderRole 1
        page 34 1
        page 34 1
        page sorcererRole 1
        page trader 1
        page trader 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page sorcerer 1
        page sorcerer 1
        page trader 1
        page hero 1
        mapJump 65 3
        page sorcerer 1
        mapJump 65 1
        closeEventView
        battle 1019
        s065so001 4
        viewBattleAfter
        openEventView
        playMidi 9 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        set 701=1612
        set 11612=1
    )"},
    {"battle 1019 won: 31 before it, 21 after it", "chrRnd 31 21", "", R"(
        playMidi 9 0
        mapJump 65 2
        page traderRole 1
        page traderRole 1
        page 34 1
        page 34 1
        page sorcererRole 1
        page trader 1
        page trader 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page sorcerer 1
        page sorcerer 1
        page trader 1
        page hero 1
        mapJump 65 3
        page sorcerer 1
        mapJump 65 1
        closeEventView
        battle 1019
        s065so001 4
        viewBattleAfter
        openEventView
        playMidi 9 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        set 701=1612
        set 11612=1
    )"},
};

// Runs each row of kC2scene16_17 against c2scene16_17 through vrtest::expectCases with
// chap02test::kForm. Before the battle, every drawn member gives one page; noBranch instead gives
// page 34 and then the hero. After the battle, 25, 26, 29, 30 and 31 are followed by a hero page,
// while 21, 23, 27 and 28 are not, and noBranch shows page 34 alone. Editing one member's branch
// therefore changes only the rows that draw that member at that point.
TEST(Chap02Scenes, c2scene16_17) { vrtest::expectCases(c2scene16_17, kC2scene16_17, chap02test::kForm); }

// Expected traces for the follow-up on its own. It starts at playMidi 9 0 and one hero page, with
// no battle before it, so each setup needs only one chrRnd value. These rows repeat the
// after-battle tail of the won rows in kC2scene16_17: 21 gives one page, 24 gives a page plus the
// hero, and noBranch gives page 34. Each row ends with set 701=1612 and set 11612=1. A change to
// that tail has to be made in both tables, or one of them fails.
const vrtest::SceneCase kC2scene16_17a[] = {
    {"21 one page", "chrRnd 21", "", R"(
        playMidi 9 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        set 701=1612
        set 11612=1
    )"},
    {"24 and the hero", "chrRnd 24", "", R"(
        playMidi 9 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        set 701=1612
        set 11612=1
    )"},
    {"nobody: 34", "chrRnd noBranch", "", R"(
        playMidi 9 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 34 1
        set 701=1612
        set 11612=1
    )"},
};

// Runs the follow-up rows against c2scene16_17a. None of them sets a flag string or a battle
// result, so each is decided by its single chrRnd value.
TEST(Chap02Scenes, c2scene16_17a) { vrtest::expectCases(c2scene16_17a, kC2scene16_17a, chap02test::kForm); }

// Expected traces for scene 16_19, in which battle 1020 is fought. Unlike 16_17, a row given
// 11614=1 still expects playMidi 9 0 before nothing else. Before the battle there are three draws,
// each at a fixed point. The first comes after the opening hero, trader and sorcerer pages. The
// second comes after mapJump 65 9. The third comes after mapJump 65 10. On the second draw, 24,
// 28, 31 and noBranch skip the trader page that the other members show before the sorcerer page.
// Every pre-battle trace ends with page 34 1, mapJump 65 6, closeEventView and battle 1020.
const vrtest::SceneCase kC2scene16_19[] = {
    {"after the battle was won once: the music only", "", "11614=1", R"(
        playMidi 9 0
    )"},
    {"battle 1020 lost: 21 and 22; no jump, no after-battle view", "chrRnd 21 21 21; battle 0 {650=3}", "", R"(
        playMidi 9 0
        page hero 1
        page trader 1
        page sorcerer 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        mapJump 65 8
        page trader 1
        mapJump 65 9
        page sorcerer 1
        page trader 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page trader 1
        page sorcerer 1
        mapJump 65 5
        page hero 1
        mapJump 65 10
        page sorcerer 1
        page trader 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page 22 1
        page 34 1
        mapJump 65 6
        closeEventView
        battle 1020
    )"},
    {"24's pages", "chrRnd 24 24 24; battle 0 {650=2}", "", R"(
        playMidi 9 0
        page hero 1
        page trader 1
        page sorcerer 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        mapJump 65 8
        page trader 1
        mapJump 65 9
        page sorcerer 1
        page trader 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page sorcerer 1
        mapJump 65 5
        page hero 1
        mapJump 65 10
        page sorcerer 1
        page trader 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page 24 1
        page hero 1
        page 34 1
        mapJump 65 6
        closeEventView
        battle 1020
    )"},
    {"25 and 29", "chrRnd 25 29 25; battle 0 {650=2}", "", R"(
        playMidi 9 0
        page hero 1
        page trader 1
        page sorcerer 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        mapJump 65 8
        page trader 1
        mapJump 65 9
        page sorcerer 1
        page trader 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page trader 1
        page sorcerer 1
        mapJump 65 5
        page hero 1
        mapJump 65 10
        page sorcerer 1
        page trader 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        page 34 1
        mapJump 65 6
        closeEventView
        battle 1020
    )"},
    {"27's four", "chrRnd 27 27 27; battle 0 {650=2}", "", R"(
        playMidi 9 0
        page hero 1
        page trader 1
        page sorcerer 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        mapJump 65 8
        page trader 1
        mapJump 65 9
        page sorcerer 1
        page trader 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page trader 1
        page sorcerer 1
        mapJump 65 5
        page hero 1
        mapJump 65 10
        page sorcerer 1
        page trader 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page 27 1
        page 27 1
        page trader 1
        page 34 1
        mapJump 65 6
        closeEventView
        battle 1020
    )"},
    {"31's five; 28 one page", "chrRnd 28 28 31; battle 0 {650=2}", "", R"(
        playMidi 9 0
        page hero 1
        page trader 1
        page sorcerer 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        mapJump 65 8
        page trader 1
        mapJump 65 9
        page sorcerer 1
        page trader 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page sorcerer 1
        mapJump 65 5
        page hero 1
        mapJump 65 10
        page sorcerer 1
        page trader 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page 31 1
        page 31 1
        page sorcerer 1
        page hero 1
        page 34 1
        mapJump 65 6
        closeEventView
        battle 1020
    )"},
    {"23, 26 and 30 one page", "chrRnd 30 31 26; battle 0 {650=2}", "", R"(
        playMidi 9 0
        page hero 1
        page trader 1
        page sorcerer 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        mapJump 65 8
        page trader 1
        mapJump 65 9
        page sorcerer 1
        page trader 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page sorcerer 1
        mapJump 65 5
        page hero 1
        mapJump 65 10
        page sorcerer 1
        page trader 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page 34 1
        mapJump 65 6
        closeEventView
        battle 1020
    )"},
    {"battle 1020 won: nobody remarks, the follow-up plays", "chrRnd noBranch", "", R"(
        playMidi 9 0
        page hero 1
        page trader 1
        page sorcerer 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 34 1
        mapJump 65 8
        page trader 1
        mapJump 65 9
        page sorcerer 1
        page trader 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page sorcerer 1
        mapJump 65 5
        page hero 1
        mapJump 65 10
        page sorcerer 1
        page trader 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 34 1
        mapJump 65 6
        closeEventView
        battle 1020
        s065so001 7
        viewBattleAfter
        openEventView
        playMidi 10 0
        page sorcerer 1
        mapJump 65 8
        page trader 1
        mapJump 65 9
        page sorcerer 1
        page trader 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 65 11
        stopMidi -1
        page 34 1
        mapJump 65 12
        page traderAndSorcerer 1
        page 34 1
        mapJump 65 13
        playMidi 112 0
        page sorcerer 1
        page trader 1
        page 34 1
        page 34 1
        page 34 1
        page sorcererBones 1
        page traderBones 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        stopMidi -1
        page hero 1
        mapJump 65 14
        page 34 1
        playMidi 116 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        set 11614=1
        removeParty 14
        mapJump 65 15
        set 701=1614
    )"},
    {"23 at each remark; lost", "chrRnd 23 23 23; battle 0 {650=2}", "", R"(
        playMidi 9 0
        page hero 1
        page trader 1
        page sorcerer 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        mapJump 65 8
        page trader 1
        mapJump 65 9
        page sorcerer 1
        page trader 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page trader 1
        page sorcerer 1
        mapJump 65 5
        page hero 1
        mapJump 65 10
        page sorcerer 1
        page trader 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page 34 1
        mapJump 65 6
        closeEventView
        battle 1020
    )"},
    {"26, 25 and 28; lost", "chrRnd 26 25 28; battle 0 {650=2}", "", R"(
        playMidi 9 0
        page hero 1
        page trader 1
        page sorcerer 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        mapJump 65 8
        page trader 1
        mapJump 65 9
        page sorcerer 1
        page trader 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page trader 1
        page sorcerer 1
        mapJump 65 5
        page hero 1
        mapJump 65 10
        page sorcerer 1
        page trader 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page 34 1
        mapJump 65 6
        closeEventView
        battle 1020
    )"},
    {"29, 26 and 29; lost", "chrRnd 29 26 29; battle 0 {650=2}", "", R"(
        playMidi 9 0
        page hero 1
        page trader 1
        page sorcerer 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        mapJump 65 8
        page trader 1
        mapJump 65 9
        page sorcerer 1
        page trader 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page trader 1
        page sorcerer 1
        mapJump 65 5
        page hero 1
        mapJump 65 10
        page sorcerer 1
        page trader 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        page 34 1
        mapJump 65 6
        closeEventView
        battle 1020
    )"},
    {"31, 30 and 30; lost", "chrRnd 31 30 30; battle 0 {650=2}", "", R"(
        playMidi 9 0
        page hero 1
        page trader 1
        page sorcerer 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        mapJump 65 8
        page trader 1
        mapJump 65 9
        page sorcerer 1
        page trader 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page trader 1
        page sorcerer 1
        mapJump 65 5
        page hero 1
        mapJump 65 10
        page sorcerer 1
        page trader 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page 34 1
        mapJump 65 6
        closeEventView
        battle 1020
    )"},
};

// Runs the 16_19 rows against c2scene16_19. The third draw varies most: 21 adds page 22, 24 gives
// two pages plus the hero, 27 gives three pages plus the trader, 31 gives three pages plus the
// sorcerer and the hero, and 25 and 29 add the hero. In the won row the trace continues with
// s065so001 7, viewBattleAfter, openEventView and playMidi 10 0. It ends with set 11614=1,
// removeParty 14, mapJump 65 15 and set 701=1614. This is the reverse of 16_17's order, where 701
// is set before the flag. The lost rows give 650=2 or 650=3, and both stop at battle 1020.
TEST(Chap02Scenes, c2scene16_19) { vrtest::expectCases(c2scene16_19, kC2scene16_19, chap02test::kForm); }

// Expected traces for the 16_19 follow-up on its own, starting at playMidi 10 0. The setup's three
// values feed three draws. The first is the quarrel, after mapJump 65 9 and its sorcerer and
// trader pages. The second is the skeletons, after sorcererBones and traderBones. The third is the
// parting, after playMidi 116 0. At the quarrel, 26 gives two pages plus the trader and the
// sorcerer, 30 adds the hero, and 31 gives two pages plus the hero. Member 29 runs its own mapJump
// 65 12 with sorcerer and trader pages before the shared mapJump 65 11, so mapJump 65 12 appears
// twice in that row.
const vrtest::SceneCase kC2scene16_19a[] = {
    {"26's four; 21's two; 21 one page", "chrRnd 26 21 21", "", R"(
        playMidi 10 0
        page sorcerer 1
        mapJump 65 8
        page trader 1
        mapJump 65 9
        page sorcerer 1
        page trader 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page 26 1
        page trader 1
        page sorcerer 1
        mapJump 65 11
        stopMidi -1
        page 34 1
        mapJump 65 12
        page traderAndSorcerer 1
        page 34 1
        mapJump 65 13
        playMidi 112 0
        page sorcerer 1
        page trader 1
        page 34 1
        page 34 1
        page 34 1
        page sorcererBones 1
        page traderBones 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page 21 1
        stopMidi -1
        page hero 1
        mapJump 65 14
        page 34 1
        playMidi 116 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        set 11614=1
        removeParty 14
        mapJump 65 15
        set 701=1614
    )"},
    {"29: her branch jumps to the hideout's 12, before the jump every branch makes there", "chrRnd 29 23 24", "", R"(
        playMidi 10 0
        page sorcerer 1
        mapJump 65 8
        page trader 1
        mapJump 65 9
        page sorcerer 1
        page trader 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        mapJump 65 12
        page sorcerer 1
        page trader 1
        mapJump 65 11
        stopMidi -1
        page 34 1
        mapJump 65 12
        page traderAndSorcerer 1
        page 34 1
        mapJump 65 13
        playMidi 112 0
        page sorcerer 1
        page trader 1
        page 34 1
        page 34 1
        page 34 1
        page sorcererBones 1
        page traderBones 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page 34 1
        page traderBones 1
        stopMidi -1
        page hero 1
        mapJump 65 14
        page 34 1
        playMidi 116 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        set 11614=1
        removeParty 14
        mapJump 65 15
        set 701=1614
    )"},
    {"30 and the hero; 24 and the hero; 30 one page", "chrRnd 30 24 30", "", R"(
        playMidi 10 0
        page sorcerer 1
        mapJump 65 8
        page trader 1
        mapJump 65 9
        page sorcerer 1
        page trader 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        mapJump 65 11
        stopMidi -1
        page 34 1
        mapJump 65 12
        page traderAndSorcerer 1
        page 34 1
        mapJump 65 13
        playMidi 112 0
        page sorcerer 1
        page trader 1
        page 34 1
        page 34 1
        page 34 1
        page sorcererBones 1
        page traderBones 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        stopMidi -1
        page hero 1
        mapJump 65 14
        page 34 1
        playMidi 116 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        set 11614=1
        removeParty 14
        mapJump 65 15
        set 701=1614
    )"},
    {"31's three; 25 one page; 26 and the hero", "chrRnd 31 25 26", "", R"(
        playMidi 10 0
        page sorcerer 1
        mapJump 65 8
        page trader 1
        mapJump 65 9
        page sorcerer 1
        page trader 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page 31 1
        page hero 1
        mapJump 65 11
        stopMidi -1
        page 34 1
        mapJump 65 12
        page traderAndSorcerer 1
        page 34 1
        mapJump 65 13
        playMidi 112 0
        page sorcerer 1
        page trader 1
        page 34 1
        page 34 1
        page 34 1
        page sorcererBones 1
        page traderBones 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        stopMidi -1
        page hero 1
        mapJump 65 14
        page 34 1
        playMidi 116 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        set 11614=1
        removeParty 14
        mapJump 65 15
        set 701=1614
    )"},
    {"one-page remarks", "chrRnd 25 31 31", "", R"(
        playMidi 10 0
        page sorcerer 1
        mapJump 65 8
        page trader 1
        mapJump 65 9
        page sorcerer 1
        page trader 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        mapJump 65 11
        stopMidi -1
        page 34 1
        mapJump 65 12
        page traderAndSorcerer 1
        page 34 1
        mapJump 65 13
        playMidi 112 0
        page sorcerer 1
        page trader 1
        page 34 1
        page 34 1
        page 34 1
        page sorcererBones 1
        page traderBones 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        stopMidi -1
        page hero 1
        mapJump 65 14
        page 34 1
        playMidi 116 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        set 11614=1
        removeParty 14
        mapJump 65 15
        set 701=1614
    )"},
    {"nobody: the hero three times", "chrRnd noBranch", "", R"(
        playMidi 10 0
        page sorcerer 1
        mapJump 65 8
        page trader 1
        mapJump 65 9
        page sorcerer 1
        page trader 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 65 11
        stopMidi -1
        page 34 1
        mapJump 65 12
        page traderAndSorcerer 1
        page 34 1
        mapJump 65 13
        playMidi 112 0
        page sorcerer 1
        page trader 1
        page 34 1
        page 34 1
        page 34 1
        page sorcererBones 1
        page traderBones 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        stopMidi -1
        page hero 1
        mapJump 65 14
        page 34 1
        playMidi 116 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        set 11614=1
        removeParty 14
        mapJump 65 15
        set 701=1614
    )"},
    {"21 at the quarrel, 26 at the skeletons, 23 at the parting", "chrRnd 21 26 23", "", R"(
        playMidi 10 0
        page sorcerer 1
        mapJump 65 8
        page trader 1
        mapJump 65 9
        page sorcerer 1
        page trader 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        mapJump 65 11
        stopMidi -1
        page 34 1
        mapJump 65 12
        page traderAndSorcerer 1
        page 34 1
        mapJump 65 13
        playMidi 112 0
        page sorcerer 1
        page trader 1
        page 34 1
        page 34 1
        page 34 1
        page sorcererBones 1
        page traderBones 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        stopMidi -1
        page hero 1
        mapJump 65 14
        page 34 1
        playMidi 116 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        set 11614=1
        removeParty 14
        mapJump 65 15
        set 701=1614
    )"},
    {"23 at the quarrel, 27 at the skeletons, 25 at the parting", "chrRnd 23 27 25", "", R"(
        playMidi 10 0
        page sorcerer 1
        mapJump 65 8
        page trader 1
        mapJump 65 9
        page sorcerer 1
        page trader 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        mapJump 65 11
        stopMidi -1
        page 34 1
        mapJump 65 12
        page traderAndSorcerer 1
        page 34 1
        mapJump 65 13
        playMidi 112 0
        page sorcerer 1
        page trader 1
        page 34 1
        page 34 1
        page 34 1
        page sorcererBones 1
        page traderBones 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        stopMidi -1
        page hero 1
        mapJump 65 14
        page 34 1
        playMidi 116 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        set 11614=1
        removeParty 14
        mapJump 65 15
        set 701=1614
    )"},
    {"24 at the quarrel, 28 at the skeletons, 27 at the parting", "chrRnd 24 28 27", "", R"(
        playMidi 10 0
        page sorcerer 1
        mapJump 65 8
        page trader 1
        mapJump 65 9
        page sorcerer 1
        page trader 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        mapJump 65 11
        stopMidi -1
        page 34 1
        mapJump 65 12
        page traderAndSorcerer 1
        page 34 1
        mapJump 65 13
        playMidi 112 0
        page sorcerer 1
        page trader 1
        page 34 1
        page 34 1
        page 34 1
        page sorcererBones 1
        page traderBones 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        stopMidi -1
        page hero 1
        mapJump 65 14
        page 34 1
        playMidi 116 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        set 11614=1
        removeParty 14
        mapJump 65 15
        set 701=1614
    )"},
    {"27 at the quarrel, 29 at the skeletons, 28 at the parting", "chrRnd 27 29 28", "", R"(
        playMidi 10 0
        page sorcerer 1
        mapJump 65 8
        page trader 1
        mapJump 65 9
        page sorcerer 1
        page trader 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        mapJump 65 11
        stopMidi -1
        page 34 1
        mapJump 65 12
        page traderAndSorcerer 1
        page 34 1
        mapJump 65 13
        playMidi 112 0
        page sorcerer 1
        page trader 1
        page 34 1
        page 34 1
        page 34 1
        page sorcererBones 1
        page traderBones 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        stopMidi -1
        page hero 1
        mapJump 65 14
        page 34 1
        playMidi 116 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        set 11614=1
        removeParty 14
        mapJump 65 15
        set 701=1614
    )"},
    {"28 at the quarrel, 30 at the skeletons, 29 at the parting", "chrRnd 28 30 29", "", R"(
        playMidi 10 0
        page sorcerer 1
        mapJump 65 8
        page trader 1
        mapJump 65 9
        page sorcerer 1
        page trader 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        mapJump 65 11
        stopMidi -1
        page 34 1
        mapJump 65 12
        page traderAndSorcerer 1
        page 34 1
        mapJump 65 13
        playMidi 112 0
        page sorcerer 1
        page trader 1
        page 34 1
        page 34 1
        page 34 1
        page sorcererBones 1
        page traderBones 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        stopMidi -1
        page hero 1
        mapJump 65 14
        page 34 1
        playMidi 116 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        set 11614=1
        removeParty 14
        mapJump 65 15
        set 701=1614
    )"},
};

// Runs the follow-up rows against c2scene16_19a. Between the draws, the fixed part never changes:
// stopMidi -1 then page 34 at mapJump 65 11, playMidi 112 0 at mapJump 65 13, another stopMidi -1
// after the skeleton remark, and playMidi 116 0 after mapJump 65 14. At the skeletons, 21 gives
// two pages, 23 adds page 34 and traderBones, and 24 adds the hero. At the parting, 24, 25, 26 and
// 29 add the hero. Every row ends like the won 16_19 row.
TEST(Chap02Scenes, c2scene16_19a) { vrtest::expectCases(c2scene16_19a, kC2scene16_19a, chap02test::kForm); }

// Expected traces for the reward, scene 16_21. The messSelectStart value picks the answer to
// choose 2 [18 18]. With 1, the trace shows a hero page, a parameter page and addGold 2000. With
// 2, it shows two hero and two priest pages, addLove 0 3 and the isAlone check. With 0, nothing
// runs between the choice and the shared end: set 11601=1, clearDestination, endScenario 1600, set
// 701=1699. The flag 10021=1 inserts hero, 21 and priest pages into the priest's speech, while
// 10021=2 leaves the speech unchanged. At the first draw, 28, 29 and 30 give two pages and one
// extra priest page.
const vrtest::SceneCase kC2scene16_21[] = {
    {"accepted: the notice before the gold; 21's page", "chrRnd 24; messSelectStart 1", "10021=1", R"(
        playMidi 106 0
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page hero 1
        page 21 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page hero 1
        choose 2 [18 18]
        page hero 1
        page parameter 1
        addGold 2000
        set 11601=1
        clearDestination
        endScenario 1600
        set 701=1699
    )"},
    {"refused alone: one page of the hero, no pick", "chrRnd 28; messSelectStart 2; isAlone 1", "", R"(
        playMidi 106 0
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page 28 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page hero 1
        choose 2 [18 18]
        page hero 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        addLove 0 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        set 11601=1
        clearDestination
        endScenario 1600
        set 701=1699
    )"},
    {"refused: 21's three", "chrRnd 21 21; messSelectStart 2; isAlone 0", "", R"(
        playMidi 106 0
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page hero 1
        choose 2 [18 18]
        page hero 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        addLove 0 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page 21 1
        page hero 1
        set 11601=1
        clearDestination
        endScenario 1600
        set 701=1699
    )"},
    {"refused: 23 and the hero", "chrRnd 29 23; messSelectStart 2; isAlone 0", "", R"(
        playMidi 106 0
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page 29 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page hero 1
        choose 2 [18 18]
        page hero 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        addLove 0 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        set 11601=1
        clearDestination
        endScenario 1600
        set 701=1699
    )"},
    {"refused: 24's three", "chrRnd 30 24; messSelectStart 2; isAlone 0", "", R"(
        playMidi 106 0
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page 30 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page hero 1
        choose 2 [18 18]
        page hero 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        addLove 0 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page 24 1
        page hero 1
        set 11601=1
        clearDestination
        endScenario 1600
        set 701=1699
    )"},
    {"refused: 26's four", "chrRnd 23 26; messSelectStart 2; isAlone 0", "", R"(
        playMidi 106 0
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page hero 1
        choose 2 [18 18]
        page hero 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        addLove 0 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        set 11601=1
        clearDestination
        endScenario 1600
        set 701=1699
    )"},
    {"refused: 27's five", "chrRnd 25 27; messSelectStart 2; isAlone 0", "", R"(
        playMidi 106 0
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page hero 1
        choose 2 [18 18]
        page hero 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        addLove 0 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        page 27 1
        page 27 1
        page hero 1
        set 11601=1
        clearDestination
        endScenario 1600
        set 701=1699
    )"},
    {"refused: 30's six", "chrRnd 26 30; messSelectStart 2; isAlone 0", "", R"(
        playMidi 106 0
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page hero 1
        choose 2 [18 18]
        page hero 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        addLove 0 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        set 11601=1
        clearDestination
        endScenario 1600
        set 701=1699
    )"},
    {"refused: nobody answers, no remark", "chrRnd noBranch; messSelectStart 2; isAlone 0", "", R"(
        playMidi 106 0
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page hero 1
        choose 2 [18 18]
        page hero 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        addLove 0 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        set 11601=1
        clearDestination
        endScenario 1600
        set 701=1699
    )"},
    {"no entry chosen: straight to the end", "chrRnd 31; messSelectStart 0", "10021=2", R"(
        playMidi 106 0
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page hero 1
        choose 2 [18 18]
        set 11601=1
        clearDestination
        endScenario 1600
        set 701=1699
    )"},
    {"27 at the thanks; refused: 25's three", "chrRnd 27 25; messSelectStart 2; isAlone 0", "", R"(
        playMidi 106 0
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page hero 1
        choose 2 [18 18]
        page hero 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        addLove 0 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page 25 1
        page hero 1
        set 11601=1
        clearDestination
        endScenario 1600
        set 701=1699
    )"},
    {"refused: 28's three", "chrRnd 21 28; messSelectStart 2; isAlone 0", "", R"(
        playMidi 106 0
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page hero 1
        choose 2 [18 18]
        page hero 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        addLove 0 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page 28 1
        page hero 1
        set 11601=1
        clearDestination
        endScenario 1600
        set 701=1699
    )"},
    {"refused: 29's four", "chrRnd 21 29; messSelectStart 2; isAlone 0", "", R"(
        playMidi 106 0
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page hero 1
        choose 2 [18 18]
        page hero 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        addLove 0 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        set 11601=1
        clearDestination
        endScenario 1600
        set 701=1699
    )"},
    {"refused: 31's three", "chrRnd 21 31; messSelectStart 2; isAlone 0", "", R"(
        playMidi 106 0
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page hero 1
        choose 2 [18 18]
        page hero 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        addLove 0 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page 31 1
        page hero 1
        set 11601=1
        clearDestination
        endScenario 1600
        set 701=1699
    )"},
};

// Runs the reward rows against c2scene16_21. After a refusal, isAlone 1 replaces the second draw
// with a single hero page. With isAlone 0 the chrRnd line runs, and noBranch then shows no page
// before the end. The refusal remark's length depends on the member. 23 gives its page and the
// hero. 21, 24, 25, 28 and 31 give two of their own pages plus the hero. 26 and 29 alternate with
// the hero twice. 27 gives five pages. 30 alternates with the hero three times, for six pages.
TEST(Chap02Scenes, c2scene16_21) { vrtest::expectCases(c2scene16_21, kC2scene16_21, chap02test::kForm); }

} // namespace
