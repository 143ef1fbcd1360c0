// Scenario 49's derby day: the send-off, the race with its page cut by a map jump, the rival owner unmasked, the close.
#include <gtest/gtest.h>

#include "chap04_cases.h"

namespace {

// One fixed path: two tavern master pages and the hero's reply to music 108, then 701 set to 4926,
// 10529 and 14918 set to 1. The jump to 38 257 comes last, after every setting. As in c4scene48_04
// and c4scene49_38, the tavern talk sets 10529=1.
const vrtest::SceneCase kC4scene49_26[] = {
    {"the send-off, then the map jump of slot 27", "", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        set 701=4926
        set 10529=1
        set 14918=1
        mapJump 38 257
    )"},
};

// Checks c4scene49_26's single send-off path.
TEST(Chap04Scenario49Scenes, c4scene49_26) { vrtest::expectCases(c4scene49_26, kC4scene49_26, chap04test::kForm); }

// A single comment page, then 14920 set to 1, a jump to 38 75 and a map show with eight arguments.
// 701 is set to 4930 only after the show, whereas c4scene49_26 sets 701 before its other settings
// and its jump.
const vrtest::SceneCase kC4scene49_28[] = {
    {"one page and the map show", "", "", R"(
        playMidi 108 0
        page commentAlt 1
        set 14920=1
        mapJump 38 75
        mapShow 162 0 1 1 0 0 0 2
        set 701=4930
    )"},
};

// Checks c4scene49_28's single path.
TEST(Chap04Scenario49Scenes, c4scene49_28) { vrtest::expectCases(c4scene49_28, kC4scene49_28, chap04test::kForm); }

// Three isAlone checks before the race each give hero pages when alone or a pick when not. Two
// more picks sit behind no isAlone line, so even the alone case shows both, answered with
// noBranch. The pick shapes what follows: 31 has two pages before the hero's two, while 21 and 23
// have one. 24 is followed by the hero's page and 21 is not. noBranch leaves one hero page at the
// first pick instead of two, and none at the third. From mapJump 114 19 on, 701 is 4932 and every
// case runs the same race up to 701=4934.
const vrtest::SceneCase kC4scene49_32[] = {
    {"alone, then slot 34's race", "isAlone 1 1 1; chrRnd noBranch noBranch", "", R"(
        playMidi 3 0
        mapJump 114 18
        page s49Disguised 1
        page hero 1
        page s49Disguised 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        page s49Disguised 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        page s49Disguised 1
        page s49Disguised 1
        page s49Disguised 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page s49Disguised 1
        page s49Disguised 1
        page s49Disguised 1
        page hero 1
        page s49StableGirlNamed 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page s49Disguised 1
        page s49Disguised 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        page hero 1
        mapJump 114 19
        set 701=4932
        page s49Announcer 1
        page s49Announcer 1
        page s49Announcer 1
        page s49Announcer 1
        page s49Announcer 1
        page s49Announcer 1
        page s49Announcer 1
        page s49Announcer 1
        page s49Announcer 1
        page s49Announcer 1
        mapJump 43 20
        page hero 1
        page hero 1
        page s49StableGirlNamed 1
        page s49Disguised 1
        page s49RivalHidden 1
        playMidi 10 0
        mapJump 43 21
        page s49StableGirlNamed 1
        page s49RivalOwner 1
        page s49StableGirlNamed 1
        page s49RivalOwner 1
        page s49StableGirlNamed 1
        page s49RivalOwner 1
        page s49RivalOwner 1
        page s49Disguised 1
        mapJump 43 22
        set 14922=1
        stopMidi -1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 43 23
        playMidi 3 0
        page s49Disguised 1
        page s49Disguised 1
        stopMidi 0
        page s49Announcer 1
        mapJump 43 24
        page s49Commentator 1
        playMidi 105 0
        mapJump 43 25
        page s49Commentator 1
        mapJump 43 26
        page s49Commentator 1
        mapJump 43 27
        page s49Commentator 1
        page s49Commentator 1
        mapJump 43 28
        page s49Commentator 1
        mapJump 43 29
        page s49Commentator 1
        page s49Commentator 1
        mapJump 43 30
        page s49Commentator 1
        mapJump 43 31
        page s49Commentator 1
        mapJump 43 32
        page s49Commentator 1
        mapJump 43 33
        page s49Commentator 1
        mapJump 43 34
        name s49Commentator
        mess 2
        mapJump 43 35
        eventHitret
        page s49Commentator 1
        page s49Commentator 1
        mapJump 43 36
        page s49Commentator 1
        page s49Commentator 1
        set 262=1
        set 14923=1
        mapJump 43 37
        set 701=4934
    )"},
    {"31 twice and the hero; 24 with the hero's answer", "isAlone 0 0 0; chrRnd 31 23 24 25 26", "", R"(
        playMidi 3 0
        mapJump 114 18
        page s49Disguised 1
        page hero 1
        page s49Disguised 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page 31 1
        page hero 1
        page hero 1
        page s49Disguised 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        page hero 1
        page s49Disguised 1
        page s49Disguised 1
        page s49Disguised 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page s49Disguised 1
        page s49Disguised 1
        page s49Disguised 1
        page hero 1
        page s49StableGirlNamed 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page s49Disguised 1
        page s49Disguised 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        page hero 1
        mapJump 114 19
        set 701=4932
        page s49Announcer 1
        page s49Announcer 1
        page s49Announcer 1
        page s49Announcer 1
        page s49Announcer 1
        page s49Announcer 1
        page s49Announcer 1
        page s49Announcer 1
        page s49Announcer 1
        page s49Announcer 1
        mapJump 43 20
        page hero 1
        page hero 1
        page s49StableGirlNamed 1
        page s49Disguised 1
        page s49RivalHidden 1
        playMidi 10 0
        mapJump 43 21
        page s49StableGirlNamed 1
        page s49RivalOwner 1
        page s49StableGirlNamed 1
        page s49RivalOwner 1
        page s49StableGirlNamed 1
        page s49RivalOwner 1
        page s49RivalOwner 1
        page s49Disguised 1
        mapJump 43 22
        set 14922=1
        stopMidi -1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        mapJump 43 23
        playMidi 3 0
        page s49Disguised 1
        page s49Disguised 1
        stopMidi 0
        page s49Announcer 1
        mapJump 43 24
        page s49Commentator 1
        playMidi 105 0
        mapJump 43 25
        page s49Commentator 1
        mapJump 43 26
        page s49Commentator 1
        mapJump 43 27
        page s49Commentator 1
        page s49Commentator 1
        mapJump 43 28
        page s49Commentator 1
        mapJump 43 29
        page s49Commentator 1
        page s49Commentator 1
        mapJump 43 30
        page s49Commentator 1
        mapJump 43 31
        page s49Commentator 1
        mapJump 43 32
        page s49Commentator 1
        mapJump 43 33
        page s49Commentator 1
        mapJump 43 34
        name s49Commentator
        mess 2
        mapJump 43 35
        eventHitret
        page s49Commentator 1
        page s49Commentator 1
        mapJump 43 36
        page s49Commentator 1
        page s49Commentator 1
        set 262=1
        set 14923=1
        mapJump 43 37
        set 701=4934
    )"},
    {"nobody answers", "isAlone 0 0 0; chrRnd noBranch noBranch noBranch noBranch noBranch", "", R"(
        playMidi 3 0
        mapJump 114 18
        page s49Disguised 1
        page hero 1
        page s49Disguised 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page s49Disguised 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page s49Disguised 1
        page s49Disguised 1
        page s49Disguised 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page s49Disguised 1
        page s49Disguised 1
        page s49Disguised 1
        page hero 1
        page s49StableGirlNamed 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page s49Disguised 1
        page s49Disguised 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        page hero 1
        mapJump 114 19
        set 701=4932
        page s49Announcer 1
        page s49Announcer 1
        page s49Announcer 1
        page s49Announcer 1
        page s49Announcer 1
        page s49Announcer 1
        page s49Announcer 1
        page s49Announcer 1
        page s49Announcer 1
        page s49Announcer 1
        mapJump 43 20
        page hero 1
        page hero 1
        page s49StableGirlNamed 1
        page s49Disguised 1
        page s49RivalHidden 1
        playMidi 10 0
        mapJump 43 21
        page s49StableGirlNamed 1
        page s49RivalOwner 1
        page s49StableGirlNamed 1
        page s49RivalOwner 1
        page s49StableGirlNamed 1
        page s49RivalOwner 1
        page s49RivalOwner 1
        page s49Disguised 1
        mapJump 43 22
        set 14922=1
        stopMidi -1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 43 23
        playMidi 3 0
        page s49Disguised 1
        page s49Disguised 1
        stopMidi 0
        page s49Announcer 1
        mapJump 43 24
        page s49Commentator 1
        playMidi 105 0
        mapJump 43 25
        page s49Commentator 1
        mapJump 43 26
        page s49Commentator 1
        mapJump 43 27
        page s49Commentator 1
        page s49Commentator 1
        mapJump 43 28
        page s49Commentator 1
        mapJump 43 29
        page s49Commentator 1
        page s49Commentator 1
        mapJump 43 30
        page s49Commentator 1
        mapJump 43 31
        page s49Commentator 1
        mapJump 43 32
        page s49Commentator 1
        mapJump 43 33
        page s49Commentator 1
        mapJump 43 34
        name s49Commentator
        mess 2
        mapJump 43 35
        eventHitret
        page s49Commentator 1
        page s49Commentator 1
        mapJump 43 36
        page s49Commentator 1
        page s49Commentator 1
        set 262=1
        set 14923=1
        mapJump 43 37
        set 701=4934
    )"},
    {"21 with the hero's answer; 21 alone at the send-off", "isAlone 0 0 0; chrRnd 21 21 21 21 21", "", R"(
        playMidi 3 0
        mapJump 114 18
        page s49Disguised 1
        page hero 1
        page s49Disguised 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        page hero 1
        page s49Disguised 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        page hero 1
        page s49Disguised 1
        page s49Disguised 1
        page s49Disguised 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page s49Disguised 1
        page s49Disguised 1
        page s49Disguised 1
        page hero 1
        page s49StableGirlNamed 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page s49Disguised 1
        page s49Disguised 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        page hero 1
        mapJump 114 19
        set 701=4932
        page s49Announcer 1
        page s49Announcer 1
        page s49Announcer 1
        page s49Announcer 1
        page s49Announcer 1
        page s49Announcer 1
        page s49Announcer 1
        page s49Announcer 1
        page s49Announcer 1
        page s49Announcer 1
        mapJump 43 20
        page hero 1
        page hero 1
        page s49StableGirlNamed 1
        page s49Disguised 1
        page s49RivalHidden 1
        playMidi 10 0
        mapJump 43 21
        page s49StableGirlNamed 1
        page s49RivalOwner 1
        page s49StableGirlNamed 1
        page s49RivalOwner 1
        page s49StableGirlNamed 1
        page s49RivalOwner 1
        page s49RivalOwner 1
        page s49Disguised 1
        mapJump 43 22
        set 14922=1
        stopMidi -1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        mapJump 43 23
        playMidi 3 0
        page s49Disguised 1
        page s49Disguised 1
        stopMidi 0
        page s49Announcer 1
        mapJump 43 24
        page s49Commentator 1
        playMidi 105 0
        mapJump 43 25
        page s49Commentator 1
        mapJump 43 26
        page s49Commentator 1
        mapJump 43 27
        page s49Commentator 1
        page s49Commentator 1
        mapJump 43 28
        page s49Commentator 1
        mapJump 43 29
        page s49Commentator 1
        page s49Commentator 1
        mapJump 43 30
        page s49Commentator 1
        mapJump 43 31
        page s49Commentator 1
        mapJump 43 32
        page s49Commentator 1
        mapJump 43 33
        page s49Commentator 1
        mapJump 43 34
        name s49Commentator
        mess 2
        mapJump 43 35
        eventHitret
        page s49Commentator 1
        page s49Commentator 1
        mapJump 43 36
        page s49Commentator 1
        page s49Commentator 1
        set 262=1
        set 14923=1
        mapJump 43 37
        set 701=4934
    )"},
};

// Checks the four paths of c4scene49_32; the race part of each trace is a copy of kC4scene49_34's
// trace, so a change to the race belongs in both tables.
TEST(Chap04Scenario49Scenes, c4scene49_32) { vrtest::expectCases(c4scene49_32, kC4scene49_32, chap04test::kForm); }

// The race on its own: the trace starts at the announcer's pages with no playMidi before them, and
// from there matches the tail of every c4scene49_32 trace. Its one pick, after set 14922=1 and
// stopMidi -1, is answered by 23 or by noBranch, which leaves the hero's page. The commentator's
// page at map point 34 is written as name and mess 2, then the jump to point 35, then eventHitret,
// so the jump falls inside that page. The race closes with 262 and 14923 set to 1 and 701 set to
// 4934.
const vrtest::SceneCase kC4scene49_34[] = {
    {"the race: no music before the announcer, the split page", "chrRnd 23", "", R"(
        page s49Announcer 1
        page s49Announcer 1
        page s49Announcer 1
        page s49Announcer 1
        page s49Announcer 1
        page s49Announcer 1
        page s49Announcer 1
        page s49Announcer 1
        page s49Announcer 1
        page s49Announcer 1
        mapJump 43 20
        page hero 1
        page hero 1
        page s49StableGirlNamed 1
        page s49Disguised 1
        page s49RivalHidden 1
        playMidi 10 0
        mapJump 43 21
        page s49StableGirlNamed 1
        page s49RivalOwner 1
        page s49StableGirlNamed 1
        page s49RivalOwner 1
        page s49StableGirlNamed 1
        page s49RivalOwner 1
        page s49RivalOwner 1
        page s49Disguised 1
        mapJump 43 22
        set 14922=1
        stopMidi -1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        mapJump 43 23
        playMidi 3 0
        page s49Disguised 1
        page s49Disguised 1
        stopMidi 0
        page s49Announcer 1
        mapJump 43 24
        page s49Commentator 1
        playMidi 105 0
        mapJump 43 25
        page s49Commentator 1
        mapJump 43 26
        page s49Commentator 1
        mapJump 43 27
        page s49Commentator 1
        page s49Commentator 1
        mapJump 43 28
        page s49Commentator 1
        mapJump 43 29
        page s49Commentator 1
        page s49Commentator 1
        mapJump 43 30
        page s49Commentator 1
        mapJump 43 31
        page s49Commentator 1
        mapJump 43 32
        page s49Commentator 1
        mapJump 43 33
        page s49Commentator 1
        mapJump 43 34
        name s49Commentator
        mess 2
        mapJump 43 35
        eventHitret
        page s49Commentator 1
        page s49Commentator 1
        mapJump 43 36
        page s49Commentator 1
        page s49Commentator 1
        set 262=1
        set 14923=1
        mapJump 43 37
        set 701=4934
    )"},
    {"nobody answers: the hero's page", "chrRnd noBranch", "", R"(
        page s49Announcer 1
        page s49Announcer 1
        page s49Announcer 1
        page s49Announcer 1
        page s49Announcer 1
        page s49Announcer 1
        page s49Announcer 1
        page s49Announcer 1
        page s49Announcer 1
        page s49Announcer 1
        mapJump 43 20
        page hero 1
        page hero 1
        page s49StableGirlNamed 1
        page s49Disguised 1
        page s49RivalHidden 1
        playMidi 10 0
        mapJump 43 21
        page s49StableGirlNamed 1
        page s49RivalOwner 1
        page s49StableGirlNamed 1
        page s49RivalOwner 1
        page s49StableGirlNamed 1
        page s49RivalOwner 1
        page s49RivalOwner 1
        page s49Disguised 1
        mapJump 43 22
        set 14922=1
        stopMidi -1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 43 23
        playMidi 3 0
        page s49Disguised 1
        page s49Disguised 1
        stopMidi 0
        page s49Announcer 1
        mapJump 43 24
        page s49Commentator 1
        playMidi 105 0
        mapJump 43 25
        page s49Commentator 1
        mapJump 43 26
        page s49Commentator 1
        mapJump 43 27
        page s49Commentator 1
        page s49Commentator 1
        mapJump 43 28
        page s49Commentator 1
        mapJump 43 29
        page s49Commentator 1
        page s49Commentator 1
        mapJump 43 30
        page s49Commentator 1
        mapJump 43 31
        page s49Commentator 1
        mapJump 43 32
        page s49Commentator 1
        mapJump 43 33
        page s49Commentator 1
        mapJump 43 34
        name s49Commentator
        mess 2
        mapJump 43 35
        eventHitret
        page s49Commentator 1
        page s49Commentator 1
        mapJump 43 36
        page s49Commentator 1
        page s49Commentator 1
        set 262=1
        set 14923=1
        mapJump 43 37
        set 701=4934
    )"},
};

// Checks c4scene49_34 with 23 picked and with nobody picked.
TEST(Chap04Scenario49Scenes, c4scene49_34) { vrtest::expectCases(c4scene49_34, kC4scene49_34, chap04test::kForm); }

// Five isAlone lines, four of them followed by a pick when not alone. The first pick gives 26 with
// the hero's reply, or 21 without one, or nothing on noBranch; alone gives only the hero's earlier
// page. 10021=1 alone brings the commander's (if) text and 21's page after it, while 10021=2 or no
// setting keeps the (else) text and the hero's page. With companions, the fourth check adds a hero
// page and raises the stable girl's next page count to 2. The last pick gives 27 or 28 a page on
// each side of the commander's, or 30 a page before the stable girl's.
const vrtest::SceneCase kC4scene49_36[] = {
    {"alone: the stable girl's page after the jump", "isAlone 1 1 1 1", "", R"(
        playMidi 3 0
        page s49StableGirlNamed 1
        page s49Disguised 1
        mapJump 114 20
        page s49StableGirlNamed 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page parameter 1
        addItem 104 1
        page s49Disguised 1
        mapJump 114 21
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page hero 1
        playMidi 10 0
        mapJump 114 22
        page s49RivalOwner 1
        mapJump 114 23
        page s49StableGirlNamed 1
        page s49RivalOwner 1
        page s49StableGirlNamed 1
        page s49RivalOwner 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page s49RivalOwner 1
        page s49RivalOwner 1
        page s49RivalOwner 1
        page s49RivalOwner 1
        page s49Disguised 1
        mapJump 114 24
        playMidi 9 0
        page s49StableGirlNamed 1
        page s49RivalOwner 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page s49RivalOwner 1
        mapJump 114 25
        page s49Commander 1 (else) "私は衛兵隊長だ。"
        page hero 1
        mapJump 114 26
        page s49RivalOwner 1
        mapJump 114 27
        page s49RivalOwner 1
        page s49Commander 1
        page s49Commander 1
        mapJump 114 28
        page guard 1
        mapJump 114 29
        page s49RivalOwner 1
        page hero 1
        mapJump 114 31
        page s49Commander 1
        mapJump 114 32
        playMidi 104 0
        page s49Commander 1
        page s49Commander 1
        page guard 1
        mapJump 114 33
        page s49RivalOwner 1
        page s49RivalOwner 1
        mapJump 114 30
        page guard 1
        page s49RivalOwner 1
        mapJump 114 34
        playMidi 104 0
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49Commander 1
        page s49Commander 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        mapJump 114 35
        page s49StableGirlNamed 1
        page s49Commander 1
        mapJump 114 36
        page s49StableGirlNamed 1
        page s49Commander 1
        page s49StableGirlNamed 1
        page s49Commander 1
        page s49StableGirlNamed 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        mapJump 114 35
        page s49StableGirlNamed 1
        page hero 1
        page s49Commander 1
        mapJump 114 36
        page s49StableGirlNamed 1
        mapJump 114 37
        set 701=4936
    )"},
    {"with companions and 21: 26 answered, the commander's other text, 27's exchange", "isAlone 0 0 0 0; chrRnd 26 23 24 27", "10021=1", R"(
        playMidi 3 0
        page s49StableGirlNamed 1
        page s49Disguised 1
        mapJump 114 20
        page s49StableGirlNamed 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page parameter 1
        addItem 104 1
        page s49Disguised 1
        mapJump 114 21
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page hero 1
        playMidi 10 0
        mapJump 114 22
        page s49RivalOwner 1
        mapJump 114 23
        page s49StableGirlNamed 1
        page s49RivalOwner 1
        page s49StableGirlNamed 1
        page s49RivalOwner 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page s49RivalOwner 1
        page s49RivalOwner 1
        page s49RivalOwner 1
        page s49RivalOwner 1
        page s49Disguised 1
        mapJump 114 24
        playMidi 9 0
        page s49StableGirlNamed 1
        page s49RivalOwner 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page s49RivalOwner 1
        mapJump 114 25
        page s49Commander 1 (if) "姫様もご存じのとおり、私は衛兵隊長だ。"
        page 21 1
        mapJump 114 26
        page s49RivalOwner 1
        mapJump 114 27
        page s49RivalOwner 1
        page s49Commander 1
        page s49Commander 1
        mapJump 114 28
        page guard 1
        mapJump 114 29
        page s49RivalOwner 1
        page hero 1
        mapJump 114 31
        page s49Commander 1
        mapJump 114 32
        playMidi 104 0
        page s49Commander 1
        page s49Commander 1
        page guard 1
        mapJump 114 33
        page s49RivalOwner 1
        page s49RivalOwner 1
        mapJump 114 30
        page guard 1
        page s49RivalOwner 1
        mapJump 114 34
        playMidi 104 0
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49Commander 1
        page s49Commander 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        mapJump 114 35
        page s49StableGirlNamed 2
        page s49Commander 1
        mapJump 114 36
        page s49StableGirlNamed 1
        page s49Commander 1
        page s49StableGirlNamed 1
        page s49Commander 1
        page s49StableGirlNamed 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page s49Commander 1
        page 27 1
        mapJump 114 35
        page s49StableGirlNamed 1
        page hero 1
        page s49Commander 1
        mapJump 114 36
        page s49StableGirlNamed 1
        mapJump 114 37
        set 701=4936
    )"},
    {"30 then the stable girl; nobody in the other picks", "isAlone 0 0 0 0; chrRnd noBranch noBranch noBranch 30", "10021=2", R"(
        playMidi 3 0
        page s49StableGirlNamed 1
        page s49Disguised 1
        mapJump 114 20
        page s49StableGirlNamed 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page parameter 1
        addItem 104 1
        page s49Disguised 1
        mapJump 114 21
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page hero 1
        playMidi 10 0
        mapJump 114 22
        page s49RivalOwner 1
        mapJump 114 23
        page s49StableGirlNamed 1
        page s49RivalOwner 1
        page s49StableGirlNamed 1
        page s49RivalOwner 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page s49RivalOwner 1
        page s49RivalOwner 1
        page s49RivalOwner 1
        page s49RivalOwner 1
        page s49Disguised 1
        mapJump 114 24
        playMidi 9 0
        page s49StableGirlNamed 1
        page s49RivalOwner 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page s49RivalOwner 1
        mapJump 114 25
        page s49Commander 1 (else) "私は衛兵隊長だ。"
        page hero 1
        mapJump 114 26
        page s49RivalOwner 1
        mapJump 114 27
        page s49RivalOwner 1
        page s49Commander 1
        page s49Commander 1
        mapJump 114 28
        page guard 1
        mapJump 114 29
        page s49RivalOwner 1
        page hero 1
        mapJump 114 31
        page s49Commander 1
        mapJump 114 32
        playMidi 104 0
        page s49Commander 1
        page s49Commander 1
        page guard 1
        mapJump 114 33
        page s49RivalOwner 1
        page s49RivalOwner 1
        mapJump 114 30
        page guard 1
        page s49RivalOwner 1
        mapJump 114 34
        playMidi 104 0
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49Commander 1
        page s49Commander 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        mapJump 114 35
        page s49StableGirlNamed 2
        page s49Commander 1
        mapJump 114 36
        page s49StableGirlNamed 1
        page s49Commander 1
        page s49StableGirlNamed 1
        page s49Commander 1
        page s49StableGirlNamed 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page s49StableGirlNamed 1
        mapJump 114 35
        page s49StableGirlNamed 1
        page hero 1
        page s49Commander 1
        mapJump 114 36
        page s49StableGirlNamed 1
        mapJump 114 37
        set 701=4936
    )"},
    {"28's exchange", "isAlone 0 0 0 0; chrRnd 21 21 21 28", "", R"(
        playMidi 3 0
        page s49StableGirlNamed 1
        page s49Disguised 1
        mapJump 114 20
        page s49StableGirlNamed 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page parameter 1
        addItem 104 1
        page s49Disguised 1
        mapJump 114 21
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page hero 1
        playMidi 10 0
        mapJump 114 22
        page s49RivalOwner 1
        mapJump 114 23
        page s49StableGirlNamed 1
        page s49RivalOwner 1
        page s49StableGirlNamed 1
        page s49RivalOwner 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page s49RivalOwner 1
        page s49RivalOwner 1
        page s49RivalOwner 1
        page s49RivalOwner 1
        page s49Disguised 1
        mapJump 114 24
        playMidi 9 0
        page s49StableGirlNamed 1
        page s49RivalOwner 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page s49RivalOwner 1
        mapJump 114 25
        page s49Commander 1 (else) "私は衛兵隊長だ。"
        page hero 1
        mapJump 114 26
        page s49RivalOwner 1
        mapJump 114 27
        page s49RivalOwner 1
        page s49Commander 1
        page s49Commander 1
        mapJump 114 28
        page guard 1
        mapJump 114 29
        page s49RivalOwner 1
        page hero 1
        mapJump 114 31
        page s49Commander 1
        mapJump 114 32
        playMidi 104 0
        page s49Commander 1
        page s49Commander 1
        page guard 1
        mapJump 114 33
        page s49RivalOwner 1
        page s49RivalOwner 1
        mapJump 114 30
        page guard 1
        page s49RivalOwner 1
        mapJump 114 34
        playMidi 104 0
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49Commander 1
        page s49Commander 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        mapJump 114 35
        page s49StableGirlNamed 2
        page s49Commander 1
        mapJump 114 36
        page s49StableGirlNamed 1
        page s49Commander 1
        page s49StableGirlNamed 1
        page s49Commander 1
        page s49StableGirlNamed 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page s49Commander 1
        page 28 1
        mapJump 114 35
        page s49StableGirlNamed 1
        page hero 1
        page s49Commander 1
        mapJump 114 36
        page s49StableGirlNamed 1
        mapJump 114 37
        set 701=4936
    )"},
};

// Checks c4scene49_36's four paths; in each, the expected map points run 29, 31, 32, 33, back to
// 30, then 34, with 35 and 36 each reached twice.
TEST(Chap04Scenario49Scenes, c4scene49_36) { vrtest::expectCases(c4scene49_36, kC4scene49_36, chap04test::kForm); }

// The close: tavern talk to music 108, then 10529, 14901 and 14925 set to 1, the destination
// cleared, scenario 4900 ended and 701 set to 4999. These are the same closing steps c4scene48_11
// takes for 4800, there with 701 at 4899.
const vrtest::SceneCase kC4scene49_38[] = {
    {"the close of the scenario", "", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 10529=1
        set 14901=1
        set 14925=1
        clearDestination
        endScenario 4900
        set 701=4999
    )"},
};

// Checks c4scene49_38's single closing path.
TEST(Chap04Scenario49Scenes, c4scene49_38) { vrtest::expectCases(c4scene49_38, kC4scene49_38, chap04test::kForm); }

} // namespace
