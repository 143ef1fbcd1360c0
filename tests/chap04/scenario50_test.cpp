// Scenario 50: the rumour, the village, the chief's plea with its two choices and affection lists, the cave, battle 1037 won and lost and the find after it, the report. Its pages name the speaker once a turn: a turn's later pages show as charaTalkMess and eventHitret.
#include <gtest/gtest.h>

#include "chap04_cases.h"

namespace {

// The tavern talk that opens scenario 50. With 15000 already at 1 or 15002 at 2 it stops after
// playMidi 108. Otherwise two picks follow, the first from 23 25 26 29 30 and the second from 21
// 24 27 28 31, and each speaker's turn has its own length: 23 trades three lines with the hero, 25
// four, 26 lets the hero speak first, and with 30 or noBranch the hero's extra lines show as
// charaTalkMess and eventHitret. Every full row ends the same way whoever answered: 15000 and
// 15002 at 1, destination 10900, scenario 5000 started, then 701 at 5000.
const vrtest::SceneCase kC4scene50_01[] = {
    {"flag 15000 set: the music only", "", "15000=1", R"(
        playMidi 108 0
    )"},
    {"flag 15002 at 2: the music only", "", "15002=2", R"(
        playMidi 108 0
    )"},
    {"23 then 21", "chrRnd 23 21", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 25 26 29 30
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        chrRnd 21 24 27 28 31
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 15000=1
        set 15002=1
        setDestination 10900
        startScenario 5000
        set 701=5000
    )"},
    {"25 then 24", "chrRnd 25 24", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 25 26 29 30
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        chrRnd 21 24 27 28 31
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 15000=1
        set 15002=1
        setDestination 10900
        startScenario 5000
        set 701=5000
    )"},
    {"26, the hero first, then 27", "chrRnd 26 27", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 25 26 29 30
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        chrRnd 21 24 27 28 31
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 15000=1
        set 15002=1
        setDestination 10900
        startScenario 5000
        set 701=5000
    )"},
    {"29 then 31", "chrRnd 29 31", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 25 26 29 30
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page hero 1
        chrRnd 21 24 27 28 31
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 15000=1
        set 15002=1
        setDestination 10900
        startScenario 5000
        set 701=5000
    )"},
    {"30: the hero's last turn holds two pages", "chrRnd 30 28", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 25 26 29 30
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        charaTalkMess
        eventHitret
        page hero 1
        chrRnd 21 24 27 28 31
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 15000=1
        set 15002=1
        setDestination 10900
        startScenario 5000
        set 701=5000
    )"},
    {"nobody answers", "chrRnd noBranch noBranch", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 23 25 26 29 30
        page hero 1
        charaTalkMess
        eventHitret
        page hero 1
        chrRnd 21 24 27 28 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 15000=1
        set 15002=1
        setDestination 10900
        startScenario 5000
        set 701=5000
    )"},
};

// The 15002 value of 1 set at the end of this scene is the value the village table below needs for
// its full path, and 15002 at 2 silences both scenes. A change to how this scene leaves 15002
// therefore has to be matched in the village rows.
TEST(Chap04Scenario50Scenes, c4scene50_01) { vrtest::expectCases(c4scene50_01, kC4scene50_01, chap04test::kForm); }

// The village, reached with 15002 at 1: at 0, at 2, or with 15003 already 1 it plays only playMidi
// 110. The full path hears the adventurers and the stranger, jumps to map 30 point 1 for a pick
// from 21 23 25 26 30, and sets 15003 right after that pick, before the jump to point 2, so the
// flag is already set while the chief's part is still to run. The second pick, from 23 26 29 30,
// adds one page when someone answers and none on noBranch. The scene closes at point 3 with 15004
// set to 1.
const vrtest::SceneCase kC4scene50_02[] = {
    {"flag 15002 at 0: the music only", "", "", R"(
        playMidi 110 0
    )"},
    {"flag 15002 at 2: the music only", "", "15002=2", R"(
        playMidi 110 0
    )"},
    {"flag 15003 set: the music only", "", "15002=1 15003=1", R"(
        playMidi 110 0
    )"},
    {"30, then 23", "chrRnd 30 23", "15002=1", R"(
        playMidi 110 0
        page s50Adventurer1 1
        page s50Adventurer2 1
        page s50Adventurer3 1
        page s50Adventurer4 1
        page s50Stranger 1
        page s50Adventurer5 1
        page s50Stranger 1
        mapJump 30 1
        chrRnd 21 23 25 26 30
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        charaTalkMess
        eventHitret
        set 15003=1
        page hero 1
        mapJump 30 2
        page s50Adventurer1 1
        page hero 1
        page s50Adventurer1 1
        page hero 1
        page s50Adventurer1 1
        page hero 1
        page s50Adventurer1 1
        chrRnd 23 26 29 30
        page 23 1
        page s50Chief 1
        page s50Adventurer1 1
        page s50Adventurer2 1
        page s50Chief 1
        page s50Adventurer3 1
        mapJump 30 3
        page s50Chief 1
        set 15004=1
    )"},
    {"21, then nobody", "chrRnd 21 noBranch", "15002=1", R"(
        playMidi 110 0
        page s50Adventurer1 1
        page s50Adventurer2 1
        page s50Adventurer3 1
        page s50Adventurer4 1
        page s50Stranger 1
        page s50Adventurer5 1
        page s50Stranger 1
        mapJump 30 1
        chrRnd 21 23 25 26 30
        page 21 1
        page hero 1
        set 15003=1
        page hero 1
        mapJump 30 2
        page s50Adventurer1 1
        page hero 1
        page s50Adventurer1 1
        page hero 1
        page s50Adventurer1 1
        page hero 1
        page s50Adventurer1 1
        chrRnd 23 26 29 30
        page s50Chief 1
        page s50Adventurer1 1
        page s50Adventurer2 1
        page s50Chief 1
        page s50Adventurer3 1
        mapJump 30 3
        page s50Chief 1
        set 15004=1
    )"},
    {"nobody answers", "chrRnd noBranch noBranch", "15002=1", R"(
        playMidi 110 0
        page s50Adventurer1 1
        page s50Adventurer2 1
        page s50Adventurer3 1
        page s50Adventurer4 1
        page s50Stranger 1
        page s50Adventurer5 1
        page s50Stranger 1
        mapJump 30 1
        chrRnd 21 23 25 26 30
        page hero 1
        set 15003=1
        page hero 1
        mapJump 30 2
        page s50Adventurer1 1
        page hero 1
        page s50Adventurer1 1
        page hero 1
        page s50Adventurer1 1
        page hero 1
        page s50Adventurer1 1
        chrRnd 23 26 29 30
        page s50Chief 1
        page s50Adventurer1 1
        page s50Adventurer2 1
        page s50Chief 1
        page s50Adventurer3 1
        mapJump 30 3
        page s50Chief 1
        set 15004=1
    )"},
};

// The three full rows differ only inside the two picks' turns; the adventurer exchange at point 2,
// the chief's pages and the set of 15004 are identical, so a change to any of those alters every
// full row alike.
TEST(Chap04Scenario50Scenes, c4scene50_02) { vrtest::expectCases(c4scene50_02, kC4scene50_02, chap04test::kForm); }

// The chief's plea with two choices, shown as choose 3 [18 18 18] and choose 2 [12 12] and
// answered in order by the messSelectStart values. The first isAlone answer only chooses the
// chief's wording, alone or group; the picks still run when it is 1, as 21 shows in the first row.
// Answer 1 (leave) costs 21 23 24 25 27 28 two love and adds one hurt each; 2 (blame himself)
// raises love and lowers hurt for 21 and 23 to 29; 3 (anger) lowers love for those eight, 24
// changing most (6 love, 5 hurt), while 26 and 29 get no hurt.
const vrtest::SceneCase kC4scene50_03[] = {
    {"alone; leave too with nobody answering; condemn with 21", "isAlone 1 1; messSelectStart 1 1; chrRnd noBranch 21 21", "", R"(
        playMidi 110 0
        page hero 1
        page s50Chief 1
        page hero 1
        page s50Chief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s50Chief 1 (alone) "あなたも、お帰りになりますか。"
        choose 3 [18 18 18]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page s50Chief 1
        page hero 1
        page s50Chief 1
        page hero 1
        page s50Chief 1
        page hero 1
        charaTalkMess
        eventHitret
        subLove 21 2
        addHurt 21 1
        subLove 23 2
        addHurt 23 1
        subLove 24 2
        addHurt 24 1
        subLove 25 2
        addHurt 25 1
        subLove 27 2
        addHurt 27 1
        subLove 28 2
        addHurt 28 1
        page s50Chief 1
        page hero 1
        page s50Chief 1
        chrRnd 21 23 25 28
        page 21 1
        page s50Chief 1
        page 21 1
        page s50Chief 1
        page hero 1
        page 21 1
        page s50Chief 1
        choose 2 [12 12]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29
        page 21 1
        page s50Chief 1
        page 21 1
        page hero 1
        charaTalkMess
        eventHitret
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (alone) "洞窟のゴブリンは、俺が片付けよう。"
        page s50Chief 1
        page hero 1
        subLove 21 4
        addHurt 21 1
        subLove 23 2
        addHurt 23 3
        subLove 24 6
        addHurt 24 3
        subLove 25 4
        addHurt 25 1
        subLove 27 4
        addHurt 27 1
        subLove 26 2
        addHurt 26 1
        subLove 28 2
        addHurt 28 1
        subLove 29 2
        page s50Chief 1
        page hero 1
        page s50Chief 1
        set 15005=1
        setDestination 23400
    )"},
    {"blame himself with 23; excuse with 23", "isAlone 0 0; messSelectStart 2 2; chrRnd 23 23 23", "", R"(
        playMidi 110 0
        page hero 1
        page s50Chief 1
        page hero 1
        page s50Chief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s50Chief 1 (group) "皆さんも、お帰りになりますか。"
        choose 3 [18 18 18]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        addLove 21 4
        subHurt 21 1
        addLove 23 2
        subHurt 23 1
        addLove 24 4
        subHurt 24 3
        addLove 25 2
        subHurt 25 1
        addLove 27 4
        subHurt 27 1
        addLove 26 2
        subHurt 26 1
        addLove 28 4
        subHurt 28 1
        addLove 29 1
        subHurt 29 1
        page s50Chief 1
        page hero 1
        page s50Chief 1
        chrRnd 21 23 25 28
        page 23 1
        page s50Chief 1
        page 23 1
        page s50Chief 1
        page hero 1
        page 23 1
        page s50Chief 1
        choose 2 [12 12]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "洞窟のゴブリンは、俺たちが片付けよう。"
        page s50Chief 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 31
        page 23 1
        page hero 1
        page 23 1
        addLove 21 4
        subHurt 21 3
        addLove 23 4
        subHurt 23 3
        addLove 24 6
        subHurt 24 3
        addLove 25 4
        subHurt 25 1
        addLove 27 4
        subHurt 27 3
        addLove 26 2
        subHurt 26 1
        addLove 28 4
        subHurt 28 1
        addLove 29 2
        subHurt 29 1
        page s50Chief 1
        page hero 1
        page s50Chief 1
        set 15005=1
        setDestination 23400
    )"},
    {"anger with 30 as the only answer: the default; condemn with 23", "isAlone 0 0; messSelectStart 3 1; chrRnd 30 25 23", "", R"(
        playMidi 110 0
        page hero 1
        page s50Chief 1
        page hero 1
        page s50Chief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s50Chief 1 (group) "皆さんも、お帰りになりますか。"
        choose 3 [18 18 18]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 31
        page s50Chief 1
        page hero 1
        subLove 21 4
        addHurt 21 3
        subLove 23 6
        addHurt 23 3
        subLove 24 6
        addHurt 24 5
        subLove 25 4
        addHurt 25 3
        subLove 27 4
        addHurt 27 3
        subLove 26 2
        subLove 28 4
        addHurt 28 3
        subLove 29 2
        page s50Chief 1
        page hero 1
        page s50Chief 1
        chrRnd 21 23 25 28
        page 25 1
        page s50Chief 1
        page 25 1
        page s50Chief 1
        page hero 1
        page s50Chief 1
        choose 2 [12 12]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29
        page 23 1
        page hero 1
        page 23 1
        charaTalkMess
        eventHitret
        page s50Chief 1
        page 23 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "洞窟のゴブリンは、俺たちが片付けよう。"
        page s50Chief 1
        page hero 1
        subLove 21 4
        addHurt 21 1
        subLove 23 2
        addHurt 23 3
        subLove 24 6
        addHurt 24 3
        subLove 25 4
        addHurt 25 1
        subLove 27 4
        addHurt 27 1
        subLove 26 2
        addHurt 26 1
        subLove 28 2
        addHurt 28 1
        subLove 29 2
        page s50Chief 1
        page hero 1
        page s50Chief 1
        set 15005=1
        setDestination 23400
    )"},
    {"anger with 23; excuse with 26", "isAlone 0 0; messSelectStart 3 2; chrRnd 23 noBranch 26", "", R"(
        playMidi 110 0
        page hero 1
        page s50Chief 1
        page hero 1
        page s50Chief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s50Chief 1 (group) "皆さんも、お帰りになりますか。"
        choose 3 [18 18 18]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 31
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        charaTalkMess
        eventHitret
        subLove 21 4
        addHurt 21 3
        subLove 23 6
        addHurt 23 3
        subLove 24 6
        addHurt 24 5
        subLove 25 4
        addHurt 25 3
        subLove 27 4
        addHurt 27 3
        subLove 26 2
        subLove 28 4
        addHurt 28 3
        subLove 29 2
        page s50Chief 1
        page hero 1
        page s50Chief 1
        chrRnd 21 23 25 28
        page hero 1
        page s50Chief 1
        page hero 1
        page s50Chief 1
        page hero 1
        page s50Chief 1
        choose 2 [12 12]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "洞窟のゴブリンは、俺たちが片付けよう。"
        page s50Chief 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 31
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        addLove 21 4
        subHurt 21 3
        addLove 23 4
        subHurt 23 3
        addLove 24 6
        subHurt 24 3
        addLove 25 4
        subHurt 25 1
        addLove 27 4
        subHurt 27 3
        addLove 26 2
        subHurt 26 1
        addLove 28 4
        subHurt 28 1
        addLove 29 2
        subHurt 29 1
        page s50Chief 1
        page hero 1
        page s50Chief 1
        set 15005=1
        setDestination 23400
    )"},
    {"leave too with 24; excuse with 30: no talk", "isAlone 0 0; messSelectStart 1 2; chrRnd 24 28 30", "", R"(
        playMidi 110 0
        page hero 1
        page s50Chief 1
        page hero 1
        page s50Chief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s50Chief 1 (group) "皆さんも、お帰りになりますか。"
        choose 3 [18 18 18]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        charaTalkMess
        eventHitret
        subLove 21 2
        addHurt 21 1
        subLove 23 2
        addHurt 23 1
        subLove 24 2
        addHurt 24 1
        subLove 25 2
        addHurt 25 1
        subLove 27 2
        addHurt 27 1
        subLove 28 2
        addHurt 28 1
        page s50Chief 1
        page hero 1
        page s50Chief 1
        chrRnd 21 23 25 28
        page 28 1
        page s50Chief 1
        page 28 1
        page s50Chief 1
        page hero 1
        page s50Chief 1
        choose 2 [12 12]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "洞窟のゴブリンは、俺たちが片付けよう。"
        page s50Chief 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 31
        addLove 21 4
        subHurt 21 3
        addLove 23 4
        subHurt 23 3
        addLove 24 6
        subHurt 24 3
        addLove 25 4
        subHurt 25 1
        addLove 27 4
        subHurt 27 3
        addLove 26 2
        subHurt 26 1
        addLove 28 4
        subHurt 28 1
        addLove 29 2
        subHurt 29 1
        page s50Chief 1
        page hero 1
        page s50Chief 1
        set 15005=1
        setDestination 23400
    )"},
    {"anger with 31; condemn with 31: the default", "isAlone 0 0; messSelectStart 3 1; chrRnd 31 noBranch 31", "", R"(
        playMidi 110 0
        page hero 1
        page s50Chief 1
        page hero 1
        page s50Chief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s50Chief 1 (group) "皆さんも、お帰りになりますか。"
        choose 3 [18 18 18]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 31
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        charaTalkMess
        eventHitret
        subLove 21 4
        addHurt 21 3
        subLove 23 6
        addHurt 23 3
        subLove 24 6
        addHurt 24 5
        subLove 25 4
        addHurt 25 3
        subLove 27 4
        addHurt 27 3
        subLove 26 2
        subLove 28 4
        addHurt 28 3
        subLove 29 2
        page s50Chief 1
        page hero 1
        page s50Chief 1
        chrRnd 21 23 25 28
        page hero 1
        page s50Chief 1
        page hero 1
        page s50Chief 1
        page hero 1
        page s50Chief 1
        choose 2 [12 12]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29
        page s50Chief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "洞窟のゴブリンは、俺たちが片付けよう。"
        page s50Chief 1
        page hero 1
        subLove 21 4
        addHurt 21 1
        subLove 23 2
        addHurt 23 3
        subLove 24 6
        addHurt 24 3
        subLove 25 4
        addHurt 25 1
        subLove 27 4
        addHurt 27 1
        subLove 26 2
        addHurt 26 1
        subLove 28 2
        addHurt 28 1
        subLove 29 2
        page s50Chief 1
        page hero 1
        page s50Chief 1
        set 15005=1
        setDestination 23400
    )"},
    {"answers outside both choices: no talk, no affection", "isAlone 0; messSelectStart 0 3; chrRnd noBranch", "", R"(
        playMidi 110 0
        page hero 1
        page s50Chief 1
        page hero 1
        page s50Chief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s50Chief 1 (group) "皆さんも、お帰りになりますか。"
        choose 3 [18 18 18]
        page s50Chief 1
        page hero 1
        page s50Chief 1
        chrRnd 21 23 25 28
        page hero 1
        page s50Chief 1
        page hero 1
        page s50Chief 1
        page hero 1
        page s50Chief 1
        choose 2 [12 12]
        page s50Chief 1
        page hero 1
        page s50Chief 1
        set 15005=1
        setDestination 23400
    )"},
};

// Anger's pick omits 30, so answering 30 there gives the default chief and hero pages. The pick
// from 21 23 25 28 between the choices runs for every answer. In the second choice, 1 (condemn)
// picks from 21 to 29 before the second isAlone, while 2 (excuse) asks isAlone first and picks
// from 21 to 29 plus 31, so 30 there shows nothing and 31 in condemn gets the default pages. An
// answer outside a choice, 0 and 3 in the last row, skips its pick, its affection and the second
// isAlone, yet 15005 and destination 23400 are still set.
TEST(Chap04Scenario50Scenes, c4scene50_03) { vrtest::expectCases(c4scene50_03, kC4scene50_03, chap04test::kForm); }

// A short stop with one pick from 23 25 26 31 after a hero page. 26 speaks six times with five
// hero replies between, while noBranch leaves only the opening hero page; 15006 is set to 1 in
// both rows, so who answers does not change the flag.
const vrtest::SceneCase kC4scene50_06[] = {
    {"26", "chrRnd 26", "", R"(
        playMidi 115 0
        page hero 1
        chrRnd 23 25 26 31
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        set 15006=1
    )"},
    {"nobody answers", "chrRnd noBranch", "", R"(
        playMidi 115 0
        page hero 1
        chrRnd 23 25 26 31
        page hero 1
        set 15006=1
    )"},
};

// Neither row presets a flag, so only the full path is checked here; the two rows differ only
// between chrRnd and the set of 15006.
TEST(Chap04Scenario50Scenes, c4scene50_06) { vrtest::expectCases(c4scene50_06, kC4scene50_06, chap04test::kForm); }

// The cave: two picks of talk before the battle, closeEventView, then battle 1037. A battle answer
// that leaves 650 at 2, as in the lost row, ends the trace at the battle itself, so neither 15007
// nor the find runs. On a win the view reopens after s501so001 3 and viewBattleAfter, 15007 is
// set, and the find follows: two more picks, page parameter, item 104, then 701 at 5002 and 15008
// at 1. With 15008 already 1 the find's talk and item are skipped, but 701, the jump to map 501
// point 4 and destination 10900 remain.
const vrtest::SceneCase kC4scene50_07[] = {
    {"won: the after-battle view, then the find", "chrRnd 26 24 23 24; battle 0", "", R"(
        playMidi 10 0
        mapJump 501 1
        page hero 1
        page s50GoblinBoss 1
        page hero 1
        chrRnd 23 25 26 30
        page 26 1
        page s50GoblinBoss 1
        page 26 1
        page hero 1
        page s50GoblinBoss 1
        mapJump 501 2
        playMidi 9 0
        chrRnd 21 24 27 28 29
        page 24 1
        page hero 1
        charaTalkMess
        eventHitret
        page 24 1
        closeEventView
        battle 1037
        s501so001 3
        viewBattleAfter
        openEventView
        set 15007=1
        playMidi 12 0
        page hero 1
        chrRnd 23 25 28 31
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        chrRnd 21 24 26 27
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        charaTalkMess
        eventHitret
        page parameter 1
        addItem 104 1
        set 701=5002
        set 15008=1
        mapJump 501 4
        setDestination 10900
    )"},
    {"lost: nothing after the battle", "chrRnd 30 29; battle 0 {650=2}", "", R"(
        playMidi 10 0
        mapJump 501 1
        page hero 1
        page s50GoblinBoss 1
        page hero 1
        chrRnd 23 25 26 30
        page 30 1
        page hero 1
        page 30 1
        page s50GoblinBoss 1
        mapJump 501 2
        playMidi 9 0
        chrRnd 21 24 27 28 29
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        closeEventView
        battle 1037
    )"},
    {"won with the find already given", "chrRnd noBranch noBranch; battle 0", "15008=1", R"(
        playMidi 10 0
        mapJump 501 1
        page hero 1
        page s50GoblinBoss 1
        page hero 1
        chrRnd 23 25 26 30
        page hero 1
        charaTalkMess
        eventHitret
        page s50GoblinBoss 1
        mapJump 501 2
        playMidi 9 0
        chrRnd 21 24 27 28 29
        page hero 1
        charaTalkMess
        eventHitret
        closeEventView
        battle 1037
        s501so001 3
        viewBattleAfter
        openEventView
        set 15007=1
        playMidi 12 0
        set 701=5002
        mapJump 501 4
        setDestination 10900
    )"},
};

// From set 15007=1 on, each won row expects the same run as c4scene50_07a, and the row with 15008
// at 1 matches that table's skipped row, so the two tables have to change together.
TEST(Chap04Scenario50Scenes, c4scene50_07) { vrtest::expectCases(c4scene50_07, kC4scene50_07, chap04test::kForm); }

// The find run on its own, starting from set 15007=1 and playMidi 12. A first pick from 23 25 28
// 31 gives 31 two pages around the hero, and a second from 21 24 26 27 gives 26 four exchanges;
// the hero's further lines then show as charaTalkMess and eventHitret pairs, two after 26 and
// three when nobody answers either pick. Item 104 comes after page parameter and before 701 moves
// to 5002 and 15008 is set to 1. With 15008 at 2, as at 1 in the table above, the talk and item
// are skipped but 701, the jump and the destination remain.
const vrtest::SceneCase kC4scene50_07a[] = {
    {"the find", "chrRnd 31 26", "", R"(
        set 15007=1
        playMidi 12 0
        page hero 1
        chrRnd 23 25 28 31
        page 31 1
        page hero 1
        page 31 1
        chrRnd 21 24 26 27
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        charaTalkMess
        eventHitret
        charaTalkMess
        eventHitret
        page parameter 1
        addItem 104 1
        set 701=5002
        set 15008=1
        mapJump 501 4
        setDestination 10900
    )"},
    {"nobody answers", "chrRnd noBranch noBranch", "", R"(
        set 15007=1
        playMidi 12 0
        page hero 1
        chrRnd 23 25 28 31
        page hero 1
        chrRnd 21 24 26 27
        page hero 1
        charaTalkMess
        eventHitret
        charaTalkMess
        eventHitret
        charaTalkMess
        eventHitret
        page parameter 1
        addItem 104 1
        set 701=5002
        set 15008=1
        mapJump 501 4
        setDestination 10900
    )"},
    {"flag 15008 at 2: no talk, no item", "", "15008=2", R"(
        set 15007=1
        playMidi 12 0
        set 701=5002
        mapJump 501 4
        setDestination 10900
    )"},
};

// Every row of this table, skipped or not, sets 701 to 5002 and destination 10900; the report
// table later moves 701 on to 5099.
TEST(Chap04Scenario50Scenes, c4scene50_07a) { vrtest::expectCases(c4scene50_07a, kC4scene50_07a, chap04test::kForm); }

// The report to the chief, a single fixed run with no pick: three chief and hero exchanges, then
// 15001 and 15009 set, the destination cleared, scenario 5000 ended, 701 set to 5099, recoveryAll,
// and a jump to map 30 point 5. endScenario 5000 closes the scenario that startScenario 5000
// opened in the tavern table, and 5099 follows the 5000 and 5002 values given to 701 earlier.
const vrtest::SceneCase kC4scene50_10[] = {
    {"the report and the end of the scenario", "", "", R"(
        playMidi 102 0
        page s50Chief 1
        page hero 1
        page s50Chief 1
        page hero 1
        page s50Chief 1
        page hero 1
        set 15001=1
        set 15009=1
        clearDestination
        endScenario 5000
        set 701=5099
        recoveryAll
        mapJump 30 5
    )"},
};

// Its single row presets no flags, so what it checks is the order of the closing steps:
// clearDestination before endScenario 5000, 701 set after it, and recoveryAll before the final
// jump.
TEST(Chap04Scenario50Scenes, c4scene50_10) { vrtest::expectCases(c4scene50_10, kC4scene50_10, chap04test::kForm); }

} // namespace
