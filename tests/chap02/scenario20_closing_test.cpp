// Scenario 20, slots 17 to 24: the sewers, the academy, the return.
#include <gtest/gtest.h>

#include "chap02_cases.h"

namespace {

// Cases for the sewer slot. Each entry holds a name, a scripted run of answers, the key=value
// pairs the case starts from, and the expected trace. Without 12007=1, or with 12009 already 1,
// the trace stops after playMidi 9 0. Keys 12009, 12091 and 12092 are set before battle 1023, so a
// loss scripted by battle 0 {650=2} keeps them: 12091 appears only with 10029=1, 12092 only with
// 10031=1. Pick 29 shows two pages of 29, pick 31 four. A win runs on past viewBattleAfter into
// the same steps as the last case of kC2scene20_17a.
const vrtest::SceneCase kC2scene20_17[] = {
    {"not accepted: music only", "", "", R"(
        playMidi 9 0
    )"},
    {"begun already: music only", "", "12007=1 12009=1", R"(
        playMidi 9 0
    )"},
    {"battle 1023 lost: the flags before it stay, nothing after", "chrRnd 29; battle 0 {650=2}", "12007=1 10029=1 10031=1", R"(
        playMidi 9 0
        page hero 1
        chrRnd 29 31
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        set 12009=1
        set 12091=1
        set 12092=1
        mapJump 39 1
        closeEventView
        battle 1023
    )"},
    {"31 picked; lost", "chrRnd 31; battle 0 {650=2}", "12007=1 10031=1", R"(
        playMidi 9 0
        page hero 1
        chrRnd 29 31
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        set 12009=1
        set 12092=1
        mapJump 39 1
        closeEventView
        battle 1023
    )"},
    {"no listed answer; won: the sample scene and slot 18 follow", "chrRnd noBranch noBranch", "12007=1", R"(
        playMidi 9 0
        page hero 1
        chrRnd 29 31
        page hero 1
        page hero 1
        set 12009=1
        mapJump 39 1
        closeEventView
        battle 1023
        s039so001 2
        viewBattleAfter
        openEventView
        playMidi 116 0
        page hero 1
        chrRnd 29 31
        page hero 1
        page hero 1
        mapJump 39 3
        page soundEffect 1
        page hero 1
        addItem 106 1
        set 701=2010
        set 12010=1
        setDestination 11000
        mapShow 62 1 0 27 0 0 0 2
    )"},
};

// Runs each case of kC2scene20_17 against c2scene20_17 through vrtest::expectCases, with
// chap02test::kForm as the third argument. Each trace lists every expected step in order, battle
// and post-battle reopen included, so moving a flag write to the other side of battle 1023 would
// change the loss cases, whose traces end at the battle and so hold only what ran before it.
TEST(Chap02Scenes, c2scene20_17) { vrtest::expectCases(c2scene20_17, kC2scene20_17, chap02test::kForm); }

// Cases for the steps a win over battle 1023 leads into. When 10029 and 10031 are both 1, no
// chrRnd step is taken and pages of 29 and 31 alternate with hero. With one or neither set, chrRnd
// 29 31 is taken and the script answers it: 29 gives three pages of 29, 31 two, noBranch only two
// hero pages. Every case ends the same way: the jump to 39 3, addItem 106 1 (the item slot 22
// later removes with subItem 106 1), 701 set to 2010, 12010 set to 1, setDestination 11000 and
// mapShow.
const vrtest::SceneCase kC2scene20_17a[] = {
    {"29 and 31 both: the seven pages, no pick", "", "10029=1 10031=1", R"(
        playMidi 116 0
        page hero 1
        page 29 1
        page hero 1
        page 31 1
        page hero 1
        page 29 1
        page hero 1
        page 31 1
        mapJump 39 3
        page soundEffect 1
        page hero 1
        addItem 106 1
        set 701=2010
        set 12010=1
        setDestination 11000
        mapShow 62 1 0 27 0 0 0 2
    )"},
    {"29 picked", "chrRnd 29", "10029=1", R"(
        playMidi 116 0
        page hero 1
        chrRnd 29 31
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        mapJump 39 3
        page soundEffect 1
        page hero 1
        addItem 106 1
        set 701=2010
        set 12010=1
        setDestination 11000
        mapShow 62 1 0 27 0 0 0 2
    )"},
    {"31 picked", "chrRnd 31", "10031=1", R"(
        playMidi 116 0
        page hero 1
        chrRnd 29 31
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        mapJump 39 3
        page soundEffect 1
        page hero 1
        addItem 106 1
        set 701=2010
        set 12010=1
        setDestination 11000
        mapShow 62 1 0 27 0 0 0 2
    )"},
    {"no listed answer", "chrRnd noBranch", "", R"(
        playMidi 116 0
        page hero 1
        chrRnd 29 31
        page hero 1
        page hero 1
        mapJump 39 3
        page soundEffect 1
        page hero 1
        addItem 106 1
        set 701=2010
        set 12010=1
        setDestination 11000
        mapShow 62 1 0 27 0 0 0 2
    )"},
};

// Runs each case of kC2scene20_17a against c2scene20_17a. The 12010=1 written at the end of every
// trace here is one of the two keys slot 24 needs before it does more than play music;
// kC2scene20_24 shows that 12010=1 alone still gives only playMidi 108 0, and 12001=1 is needed as
// well.
TEST(Chap02Scenes, c2scene20_17a) { vrtest::expectCases(c2scene20_17a, kC2scene20_17a, chap02test::kForm); }

// Cases for the academy slot, all starting from no keys. Each plays music, removes item 106, then
// takes four chrRnd picks in order, over 29 31, over 21 24 27 28, over ten ids and over 21 23 25
// 26 29 31, before setting 12014=1 and entering battle 1024. The script gives answers in that
// order; the won case gives six, the last two used after the battle. In the third pick 28 gives
// three pages of 28, 31 one, and 24 gives page comment then two hero pages; noBranch in the second
// pick adds no page.
const vrtest::SceneCase kC2scene20_22[] = {
    {"battle 1024 won: the reward and the end follow", "chrRnd 29 21 21 21 24 21", "", R"(
        playMidi 108 0
        mapJump 401 2
        page academyMage 1
        page hero 1
        page academyMage 1
        page hero 1
        subItem 106 1
        page academyMage 1
        chrRnd 29 31
        page 29 1
        chrRnd 21 24 27 28
        page 21 1
        page academyMage 1
        mapJump 401 3
        page academyMage 1
        page hero 1
        stopMidi 0
        mapJump 401 4
        playMidi 9 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        page 21 1
        mapJump 401 7
        page academyMage 1
        page academyMage 1
        page hero 1
        chrRnd 21 23 25 26 29 31
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        mapJump 401 5
        set 12014=1
        closeEventView
        battle 1024
        s401so001 6
        viewBattleAfter
        openEventView
        playMidi 108 0
        page hero 1
        chrRnd 24 27 28 29 30
        page 24 1
        page hero 1
        page 24 1
        page academyMage 1
        page hero 1
        page academyMage 1
        page hero 1
        page parameter 1
        addGold 1000
        set 12015=1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        subLove 21 2
        addHurt 21 1
        subLove 23 4
        addHurt 23 3
        subLove 24 2
        addHurt 24 3
        subLove 25 6
        addHurt 25 3
        subLove 26 4
        addHurt 26 1
        subLove 27 2
        addHurt 27 1
        subLove 28 2
        addHurt 28 1
        set 701=2016
        set 12001=1
        set 12016=1
        clearDestination
        endScenario 2000
        set 701=2099
        mapJump 401 8
    )"},
    {"lost: nothing after the battle", "chrRnd 31 24 23 23; battle 0 {650=2}", "", R"(
        playMidi 108 0
        mapJump 401 2
        page academyMage 1
        page hero 1
        page academyMage 1
        page hero 1
        subItem 106 1
        page academyMage 1
        chrRnd 29 31
        page 31 1
        chrRnd 21 24 27 28
        page 24 1
        page academyMage 1
        mapJump 401 3
        page academyMage 1
        page hero 1
        stopMidi 0
        mapJump 401 4
        playMidi 9 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        page 23 1
        mapJump 401 7
        page academyMage 1
        page academyMage 1
        page hero 1
        chrRnd 21 23 25 26 29 31
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        mapJump 401 5
        set 12014=1
        closeEventView
        battle 1024
    )"},
    {"second set; lost", "chrRnd noBranch 27 24 26; battle 0 {650=2}", "", R"(
        playMidi 108 0
        mapJump 401 2
        page academyMage 1
        page hero 1
        page academyMage 1
        page hero 1
        subItem 106 1
        page academyMage 1
        chrRnd 29 31
        page hero 1
        chrRnd 21 24 27 28
        page 27 1
        page academyMage 1
        mapJump 401 3
        page academyMage 1
        page hero 1
        stopMidi 0
        mapJump 401 4
        playMidi 9 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page comment 1
        page hero 1
        page hero 1
        mapJump 401 7
        page academyMage 1
        page academyMage 1
        page hero 1
        chrRnd 21 23 25 26 29 31
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        mapJump 401 5
        set 12014=1
        closeEventView
        battle 1024
    )"},
    {"third set; lost", "chrRnd 29 28 28 29; battle 0 {650=2}", "", R"(
        playMidi 108 0
        mapJump 401 2
        page academyMage 1
        page hero 1
        page academyMage 1
        page hero 1
        subItem 106 1
        page academyMage 1
        chrRnd 29 31
        page 29 1
        chrRnd 21 24 27 28
        page 28 1
        page academyMage 1
        mapJump 401 3
        page academyMage 1
        page hero 1
        stopMidi 0
        mapJump 401 4
        playMidi 9 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        mapJump 401 7
        page academyMage 1
        page academyMage 1
        page hero 1
        chrRnd 21 23 25 26 29 31
        page 29 1
        page hero 1
        page 29 1
        mapJump 401 5
        set 12014=1
        closeEventView
        battle 1024
    )"},
    {"fourth set; lost", "chrRnd 31 noBranch 29 31; battle 0 {650=2}", "", R"(
        playMidi 108 0
        mapJump 401 2
        page academyMage 1
        page hero 1
        page academyMage 1
        page hero 1
        subItem 106 1
        page academyMage 1
        chrRnd 29 31
        page 31 1
        chrRnd 21 24 27 28
        page academyMage 1
        mapJump 401 3
        page academyMage 1
        page hero 1
        stopMidi 0
        mapJump 401 4
        playMidi 9 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        mapJump 401 7
        page academyMage 1
        page academyMage 1
        page hero 1
        chrRnd 21 23 25 26 29 31
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        mapJump 401 5
        set 12014=1
        closeEventView
        battle 1024
    )"},
    {"fifth set; lost", "chrRnd 29 21 30 25; battle 0 {650=2}", "", R"(
        playMidi 108 0
        mapJump 401 2
        page academyMage 1
        page hero 1
        page academyMage 1
        page hero 1
        subItem 106 1
        page academyMage 1
        chrRnd 29 31
        page 29 1
        chrRnd 21 24 27 28
        page 21 1
        page academyMage 1
        mapJump 401 3
        page academyMage 1
        page hero 1
        stopMidi 0
        mapJump 401 4
        playMidi 9 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        mapJump 401 7
        page academyMage 1
        page academyMage 1
        page hero 1
        chrRnd 21 23 25 26 29 31
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 401 5
        set 12014=1
        closeEventView
        battle 1024
    )"},
    {"sixth set; lost", "chrRnd 29 21 25 noBranch; battle 0 {650=2}", "", R"(
        playMidi 108 0
        mapJump 401 2
        page academyMage 1
        page hero 1
        page academyMage 1
        page hero 1
        subItem 106 1
        page academyMage 1
        chrRnd 29 31
        page 29 1
        chrRnd 21 24 27 28
        page 21 1
        page academyMage 1
        mapJump 401 3
        page academyMage 1
        page hero 1
        stopMidi 0
        mapJump 401 4
        playMidi 9 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        page 25 1
        mapJump 401 7
        page academyMage 1
        page academyMage 1
        page hero 1
        chrRnd 21 23 25 26 29 31
        page hero 1
        page hero 1
        page academyMage 1
        mapJump 401 5
        set 12014=1
        closeEventView
        battle 1024
    )"},
    {"seventh set; lost", "chrRnd 29 21 26 21; battle 0 {650=2}", "", R"(
        playMidi 108 0
        mapJump 401 2
        page academyMage 1
        page hero 1
        page academyMage 1
        page hero 1
        subItem 106 1
        page academyMage 1
        chrRnd 29 31
        page 29 1
        chrRnd 21 24 27 28
        page 21 1
        page academyMage 1
        mapJump 401 3
        page academyMage 1
        page hero 1
        stopMidi 0
        mapJump 401 4
        playMidi 9 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page 26 1
        mapJump 401 7
        page academyMage 1
        page academyMage 1
        page hero 1
        chrRnd 21 23 25 26 29 31
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        mapJump 401 5
        set 12014=1
        closeEventView
        battle 1024
    )"},
    {"eighth set; lost", "chrRnd 29 21 27 21; battle 0 {650=2}", "", R"(
        playMidi 108 0
        mapJump 401 2
        page academyMage 1
        page hero 1
        page academyMage 1
        page hero 1
        subItem 106 1
        page academyMage 1
        chrRnd 29 31
        page 29 1
        chrRnd 21 24 27 28
        page 21 1
        page academyMage 1
        mapJump 401 3
        page academyMage 1
        page hero 1
        stopMidi 0
        mapJump 401 4
        playMidi 9 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        page 27 1
        mapJump 401 7
        page academyMage 1
        page academyMage 1
        page hero 1
        chrRnd 21 23 25 26 29 31
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        mapJump 401 5
        set 12014=1
        closeEventView
        battle 1024
    )"},
    {"ninth set; lost", "chrRnd 29 21 31 21; battle 0 {650=2}", "", R"(
        playMidi 108 0
        mapJump 401 2
        page academyMage 1
        page hero 1
        page academyMage 1
        page hero 1
        subItem 106 1
        page academyMage 1
        chrRnd 29 31
        page 29 1
        chrRnd 21 24 27 28
        page 21 1
        page academyMage 1
        mapJump 401 3
        page academyMage 1
        page hero 1
        stopMidi 0
        mapJump 401 4
        playMidi 9 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        mapJump 401 7
        page academyMage 1
        page academyMage 1
        page hero 1
        chrRnd 21 23 25 26 29 31
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        mapJump 401 5
        set 12014=1
        closeEventView
        battle 1024
    )"},
    {"no listed answers; lost", "chrRnd noBranch noBranch noBranch noBranch; battle 0 {650=2}", "", R"(
        playMidi 108 0
        mapJump 401 2
        page academyMage 1
        page hero 1
        page academyMage 1
        page hero 1
        subItem 106 1
        page academyMage 1
        chrRnd 29 31
        page hero 1
        chrRnd 21 24 27 28
        page academyMage 1
        mapJump 401 3
        page academyMage 1
        page hero 1
        stopMidi 0
        mapJump 401 4
        playMidi 9 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 401 7
        page academyMage 1
        page academyMage 1
        page hero 1
        chrRnd 21 23 25 26 29 31
        page hero 1
        page hero 1
        page academyMage 1
        mapJump 401 5
        set 12014=1
        closeEventView
        battle 1024
    )"},
};

// Runs each case of kC2scene20_22 against c2scene20_22. A loss ends the trace at battle 1024,
// after 12014=1 is set. The win in the first case goes on through s401so001 6 and viewBattleAfter
// into steps identical to the "24 then 21" case of kC2scene20_22a, so a change to the post-battle
// part has to be made in both tables.
TEST(Chap02Scenes, c2scene20_22) { vrtest::expectCases(c2scene20_22, kC2scene20_22, chap02test::kForm); }

// Cases for the part after battle 1024. The first pick is over 24 27 28 29 30: 24 gives 24, hero,
// 24; any other listed answer gives one page; noBranch gives none. Next come addGold 1000 and
// 12015=1, then a pick over 21 23 24 25 26 27 28 29, where 26 and 27 give four pages each, 29 one
// and noBranch none. After that every case runs the same block whatever the answers: subLove and
// addHurt on 21 and 23 to 28 (for 25, love 6 and hurt 3), 701=2016, 12001=1, 12016=1,
// clearDestination, endScenario 2000, 701=2099 and the jump to 401 8.
const vrtest::SceneCase kC2scene20_22a[] = {
    {"24 then 21", "chrRnd 24 21", "", R"(
        playMidi 108 0
        page hero 1
        chrRnd 24 27 28 29 30
        page 24 1
        page hero 1
        page 24 1
        page academyMage 1
        page hero 1
        page academyMage 1
        page hero 1
        page parameter 1
        addGold 1000
        set 12015=1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        subLove 21 2
        addHurt 21 1
        subLove 23 4
        addHurt 23 3
        subLove 24 2
        addHurt 24 3
        subLove 25 6
        addHurt 25 3
        subLove 26 4
        addHurt 26 1
        subLove 27 2
        addHurt 27 1
        subLove 28 2
        addHurt 28 1
        set 701=2016
        set 12001=1
        set 12016=1
        clearDestination
        endScenario 2000
        set 701=2099
        mapJump 401 8
    )"},
    {"27 then 23", "chrRnd 27 23", "", R"(
        playMidi 108 0
        page hero 1
        chrRnd 24 27 28 29 30
        page 27 1
        page academyMage 1
        page hero 1
        page academyMage 1
        page hero 1
        page parameter 1
        addGold 1000
        set 12015=1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        subLove 21 2
        addHurt 21 1
        subLove 23 4
        addHurt 23 3
        subLove 24 2
        addHurt 24 3
        subLove 25 6
        addHurt 25 3
        subLove 26 4
        addHurt 26 1
        subLove 27 2
        addHurt 27 1
        subLove 28 2
        addHurt 28 1
        set 701=2016
        set 12001=1
        set 12016=1
        clearDestination
        endScenario 2000
        set 701=2099
        mapJump 401 8
    )"},
    {"28 then 24", "chrRnd 28 24", "", R"(
        playMidi 108 0
        page hero 1
        chrRnd 24 27 28 29 30
        page 28 1
        page academyMage 1
        page hero 1
        page academyMage 1
        page hero 1
        page parameter 1
        addGold 1000
        set 12015=1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        subLove 21 2
        addHurt 21 1
        subLove 23 4
        addHurt 23 3
        subLove 24 2
        addHurt 24 3
        subLove 25 6
        addHurt 25 3
        subLove 26 4
        addHurt 26 1
        subLove 27 2
        addHurt 27 1
        subLove 28 2
        addHurt 28 1
        set 701=2016
        set 12001=1
        set 12016=1
        clearDestination
        endScenario 2000
        set 701=2099
        mapJump 401 8
    )"},
    {"29 then 25", "chrRnd 29 25", "", R"(
        playMidi 108 0
        page hero 1
        chrRnd 24 27 28 29 30
        page 29 1
        page academyMage 1
        page hero 1
        page academyMage 1
        page hero 1
        page parameter 1
        addGold 1000
        set 12015=1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        subLove 21 2
        addHurt 21 1
        subLove 23 4
        addHurt 23 3
        subLove 24 2
        addHurt 24 3
        subLove 25 6
        addHurt 25 3
        subLove 26 4
        addHurt 26 1
        subLove 27 2
        addHurt 27 1
        subLove 28 2
        addHurt 28 1
        set 701=2016
        set 12001=1
        set 12016=1
        clearDestination
        endScenario 2000
        set 701=2099
        mapJump 401 8
    )"},
    {"30 then 26", "chrRnd 30 26", "", R"(
        playMidi 108 0
        page hero 1
        chrRnd 24 27 28 29 30
        page 30 1
        page academyMage 1
        page hero 1
        page academyMage 1
        page hero 1
        page parameter 1
        addGold 1000
        set 12015=1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        subLove 21 2
        addHurt 21 1
        subLove 23 4
        addHurt 23 3
        subLove 24 2
        addHurt 24 3
        subLove 25 6
        addHurt 25 3
        subLove 26 4
        addHurt 26 1
        subLove 27 2
        addHurt 27 1
        subLove 28 2
        addHurt 28 1
        set 701=2016
        set 12001=1
        set 12016=1
        clearDestination
        endScenario 2000
        set 701=2099
        mapJump 401 8
    )"},
    {"noBranch then 27", "chrRnd noBranch 27", "", R"(
        playMidi 108 0
        page hero 1
        chrRnd 24 27 28 29 30
        page academyMage 1
        page hero 1
        page academyMage 1
        page hero 1
        page parameter 1
        addGold 1000
        set 12015=1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        subLove 21 2
        addHurt 21 1
        subLove 23 4
        addHurt 23 3
        subLove 24 2
        addHurt 24 3
        subLove 25 6
        addHurt 25 3
        subLove 26 4
        addHurt 26 1
        subLove 27 2
        addHurt 27 1
        subLove 28 2
        addHurt 28 1
        set 701=2016
        set 12001=1
        set 12016=1
        clearDestination
        endScenario 2000
        set 701=2099
        mapJump 401 8
    )"},
    {"24 then 28", "chrRnd 24 28", "", R"(
        playMidi 108 0
        page hero 1
        chrRnd 24 27 28 29 30
        page 24 1
        page hero 1
        page 24 1
        page academyMage 1
        page hero 1
        page academyMage 1
        page hero 1
        page parameter 1
        addGold 1000
        set 12015=1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29
        page 28 1
        page hero 1
        page 28 1
        subLove 21 2
        addHurt 21 1
        subLove 23 4
        addHurt 23 3
        subLove 24 2
        addHurt 24 3
        subLove 25 6
        addHurt 25 3
        subLove 26 4
        addHurt 26 1
        subLove 27 2
        addHurt 27 1
        subLove 28 2
        addHurt 28 1
        set 701=2016
        set 12001=1
        set 12016=1
        clearDestination
        endScenario 2000
        set 701=2099
        mapJump 401 8
    )"},
    {"24 then 29", "chrRnd 24 29", "", R"(
        playMidi 108 0
        page hero 1
        chrRnd 24 27 28 29 30
        page 24 1
        page hero 1
        page 24 1
        page academyMage 1
        page hero 1
        page academyMage 1
        page hero 1
        page parameter 1
        addGold 1000
        set 12015=1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29
        page 29 1
        page hero 1
        subLove 21 2
        addHurt 21 1
        subLove 23 4
        addHurt 23 3
        subLove 24 2
        addHurt 24 3
        subLove 25 6
        addHurt 25 3
        subLove 26 4
        addHurt 26 1
        subLove 27 2
        addHurt 27 1
        subLove 28 2
        addHurt 28 1
        set 701=2016
        set 12001=1
        set 12016=1
        clearDestination
        endScenario 2000
        set 701=2099
        mapJump 401 8
    )"},
    {"24 then noBranch", "chrRnd 24 noBranch", "", R"(
        playMidi 108 0
        page hero 1
        chrRnd 24 27 28 29 30
        page 24 1
        page hero 1
        page 24 1
        page academyMage 1
        page hero 1
        page academyMage 1
        page hero 1
        page parameter 1
        addGold 1000
        set 12015=1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29
        subLove 21 2
        addHurt 21 1
        subLove 23 4
        addHurt 23 3
        subLove 24 2
        addHurt 24 3
        subLove 25 6
        addHurt 25 3
        subLove 26 4
        addHurt 26 1
        subLove 27 2
        addHurt 27 1
        subLove 28 2
        addHurt 28 1
        set 701=2016
        set 12001=1
        set 12016=1
        clearDestination
        endScenario 2000
        set 701=2099
        mapJump 401 8
    )"},
};

// Runs each case of kC2scene20_22a against c2scene20_22a. The answers change only the pages around
// the two chrRnd steps, so a change to the closing block has to be repeated in all nine traces
// here and in the won trace of kC2scene20_22. The 12001=1 set in that block is the second key slot
// 24 needs, alongside the 12010=1 from slot 17a.
TEST(Chap02Scenes, c2scene20_22a) { vrtest::expectCases(c2scene20_22a, kC2scene20_22a, chap02test::kForm); }

// Cases for the return slot. Beyond music it acts only when 12001 and 12010 are both 1. Each away
// member n, marked by key 10040+n set to 1, is handled in ascending order with page 20+n, page
// partyParameter, the key set back to 0 and addParty n; 10050=1 gives page 30 and addParty 10.
// While 12011 is 0, the first away member gets a longer talk before 12011 is set. With nobody
// away, a first run only sets 12011 and does not jump. Every other run ends with mapJump 38 264.
// In the 21 case, addParty 2 follows addParty 1 with no 10042 key.
const vrtest::SceneCase kC2scene20_24[] = {
    {"no sample: music only", "", "12001=1", R"(
        playMidi 108 0
    )"},
    {"not over: music only", "", "12010=1", R"(
        playMidi 108 0
    )"},
    {"nobody away, first run: no jump, the flag set", "", "12010=1 12001=1", R"(
        playMidi 108 0
        set 12011=1
    )"},
    {"nobody away, the flag set: the jump", "", "12010=1 12001=1 12011=1", R"(
        playMidi 108 0
        mapJump 38 264
    )"},
    {"21 first: its talk sets the flag, 22 back on 21's mark, then short talks", "", "12010=1 12001=1 10041=1 10043=1 10045=1 10050=1", R"(
        playMidi 108 0
        page 21 1
        page hero 1
        page 21 1
        set 12011=1
        page partyParameter 1
        set 10041=0
        addParty 1
        page partyParameter 1
        addParty 2
        page 23 1
        page partyParameter 1
        set 10043=0
        addParty 3
        page 25 1
        page partyParameter 1
        set 10045=0
        addParty 5
        page 30 1
        page partyParameter 1
        set 10050=0
        addParty 10
        mapJump 38 264
    )"},
    {"23 first: its long talk ends on the short page after the flag", "", "12010=1 12001=1 10043=1 10048=1", R"(
        playMidi 108 0
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        set 12011=1
        page 23 1
        page partyParameter 1
        set 10043=0
        addParty 3
        page 28 1
        page partyParameter 1
        set 10048=0
        addParty 8
        mapJump 38 264
    )"},
    {"24 first", "", "12010=1 12001=1 10044=1", R"(
        playMidi 108 0
        page 24 1
        page hero 1
        page 24 1
        set 12011=1
        page partyParameter 1
        set 10044=0
        addParty 4
        mapJump 38 264
    )"},
    {"25 first", "", "12010=1 12001=1 10045=1", R"(
        playMidi 108 0
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        set 12011=1
        page partyParameter 1
        set 10045=0
        addParty 5
        mapJump 38 264
    )"},
    {"26 first", "", "12010=1 12001=1 10046=1", R"(
        playMidi 108 0
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        set 12011=1
        page partyParameter 1
        set 10046=0
        addParty 6
        mapJump 38 264
    )"},
    {"27 first", "", "12010=1 12001=1 10047=1", R"(
        playMidi 108 0
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        set 12011=1
        page partyParameter 1
        set 10047=0
        addParty 7
        mapJump 38 264
    )"},
    {"28 first", "", "12010=1 12001=1 10048=1", R"(
        playMidi 108 0
        page 28 1
        page hero 1
        page 28 1
        set 12011=1
        page partyParameter 1
        set 10048=0
        addParty 8
        mapJump 38 264
    )"},
    {"30 first; a mark of 2 stays", "", "12010=1 12001=1 10050=1 10026=2", R"(
        playMidi 108 0
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        page 30 1
        set 12011=1
        page partyParameter 1
        set 10050=0
        addParty 10
        mapJump 38 264
    )"},
    {"the flag set already: short talks only", "", "12010=1 12001=1 12011=1 10044=1 10030=0 10050=1", R"(
        playMidi 108 0
        page 24 1
        page partyParameter 1
        set 10044=0
        addParty 4
        page 30 1
        page partyParameter 1
        set 10050=0
        addParty 10
        mapJump 38 264
    )"},
};

// Runs each case of kC2scene20_24 against c2scene20_24. The 30 case starts with 10026=2 and the
// last case with 10030=0, and neither key is written or named by any step in those traces. When
// 12011 starts at 1, as in the last case, no trace writes it again and every away member gets only
// the short talk.
TEST(Chap02Scenes, c2scene20_24) { vrtest::expectCases(c2scene20_24, kC2scene20_24, chap02test::kForm); }
} // namespace
