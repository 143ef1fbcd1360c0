// Scenario 52's outcomes: the hand-over and the reward, the escape chain to the merchant's room, the house's guards and mercenaries by scene value, the end at the tavern.
#include <gtest/gtest.h>

#include "chap04_cases.h"

namespace {

// Each row holds a label, the answers given to the scene's queries in call order, the flag values
// set before the run, and the expected call trace. The extra block (chrRnd over the ten, the
// picked page, two s52Boy pages, mapJump 272 28 and an s52Daughter page) appears only with 15205
// at 1. Rows two and three expect the same trace for 15205 at 2 and for 15205 unset, so the branch
// matches the value 1 exactly, not any non-zero value. No isAlone call comes before this chrRnd,
// and every row ends with 15206, 262, mapJump 272 33 and mapShow 76.
const vrtest::SceneCase kC4scene52_03aa[] = {
    {"the companions protested: their pick and three more pages", "chrRnd 23", "15205=1", R"(
        playMidi 5 0
        page hero 1
        page hero 1
        mapJump 272 30
        page s52Daughter 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page s52Boy 1
        page s52Boy 1
        mapJump 272 28
        page s52Daughter 1
        page s52Boy 1
        page hero 1
        mapJump 272 28
        page s52Daughter 1
        mapJump 272 31
        page s52Boy 1
        mapJump 272 32
        page s52Daughter 1
        set 15206=1
        clearDestination
        set 262=1
        mapJump 272 33
        mapShow 76 0 1 2 0 0 0 2
    )"},
    {"flag 15205 at 2: the common part only", "", "15205=2", R"(
        playMidi 5 0
        page hero 1
        page hero 1
        mapJump 272 30
        page s52Daughter 1
        page s52Boy 1
        page hero 1
        mapJump 272 28
        page s52Daughter 1
        mapJump 272 31
        page s52Boy 1
        mapJump 272 32
        page s52Daughter 1
        set 15206=1
        clearDestination
        set 262=1
        mapJump 272 33
        mapShow 76 0 1 2 0 0 0 2
    )"},
    {"no protest", "", "", R"(
        playMidi 5 0
        page hero 1
        page hero 1
        mapJump 272 30
        page s52Daughter 1
        page s52Boy 1
        page hero 1
        mapJump 272 28
        page s52Daughter 1
        mapJump 272 31
        page s52Boy 1
        mapJump 272 32
        page s52Daughter 1
        set 15206=1
        clearDestination
        set 262=1
        mapJump 272 33
        mapShow 76 0 1 2 0 0 0 2
    )"},
};

// expectCases is given the scene function itself, so each trace starts at the scene's first call
// with no event-view opening or closing around it, and the other scene tables in this file are run
// the same way.
TEST(Chap04Scenario52Scenes, c4scene52_03aa) { vrtest::expectCases(c4scene52_03aa, kC4scene52_03aa, chap04test::kForm); }

// addGold 10000 is traced before the alone test, so the reward comes on all three paths. Alone
// adds only the hero's page. Otherwise chrRnd picks a speaker: 28 gives two pages and no pick
// gives none. The eight subLove 5 calls on 21 and 23 to 29 come on every row, 28 included even
// when it spoke. Only the company rows add subLove 0 5 and addHurt 0 10. Progress 701 is written
// as 5206 before endScenario 5200 and as 5299 after it.
const vrtest::SceneCase kC4scene52_09[] = {
    {"alone: the hero's page, the eight losses, no hero's loss", "isAlone 1", "", R"(
        playMidi 5 0
        page commentAlt 1
        addGold 10000
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        subLove 21 5
        subLove 23 5
        subLove 24 5
        subLove 25 5
        subLove 26 5
        subLove 27 5
        subLove 28 5
        subLove 29 5
        set 701=5206
        set 15201=1
        clearDestination
        endScenario 5200
        set 701=5299
    )"},
    {"28", "isAlone 0; chrRnd 28", "", R"(
        playMidi 5 0
        page commentAlt 1
        addGold 10000
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page 28 1
        subLove 21 5
        subLove 23 5
        subLove 24 5
        subLove 25 5
        subLove 26 5
        subLove 27 5
        subLove 28 5
        subLove 29 5
        subLove 0 5
        addHurt 0 10
        set 701=5206
        set 15201=1
        clearDestination
        endScenario 5200
        set 701=5299
    )"},
    {"nobody answers: the losses and the hero's", "isAlone 0; chrRnd noBranch", "", R"(
        playMidi 5 0
        page commentAlt 1
        addGold 10000
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        subLove 21 5
        subLove 23 5
        subLove 24 5
        subLove 25 5
        subLove 26 5
        subLove 27 5
        subLove 28 5
        subLove 29 5
        subLove 0 5
        addHurt 0 10
        set 701=5206
        set 15201=1
        clearDestination
        endScenario 5200
        set 701=5299
    )"},
};

// Running the alone row, a named pick and noBranch through one table checks that the shared tail,
// from the losses to 701=5299, stays the same whichever branch ran.
TEST(Chap04Scenario52Scenes, c4scene52_09) { vrtest::expectCases(c4scene52_09, kC4scene52_09, chap04test::kForm); }

// Three isAlone calls are answered in order. The first, over ten, decides whether the first
// chrRnd's speaker talks before playMidi 9. The second picks the hero's (alone) or (group) line.
// The third, over 23, 24, 26, 27 and 28, adds hero pages when answered 0, plus one page for each
// of those five whose 100xx flag is 1 (10023 and 10027 give pages 23 and 27). The second chrRnd
// runs even when alone: alone or noBranch gives s52Boy then hero, and a pick gives its own page
// then hero.
const vrtest::SceneCase kC4scene52_03ab[] = {
    {"nobody along: the escape chain to the merchant's room and destination 11000", "isAlone 1 1 1", "", R"(
        playMidi 3 0
        page hero 1
        page hero 1
        page hero 1
        page s52Boy 1
        page hero 1
        page hero 1
        page s52Daughter 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        playMidi 9 0
        page hero 1
        page hero 1
        page s52Boy 1
        page hero 1
        page s52Daughter 1
        page hero 1
        page hero 1
        page s52Boy 1
        page hero 1
        page s52Boy 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page s52Boy 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (alone) "屋敷の者は、俺が引きつける。"
        page s52Boy 1
        page hero 1
        page s52Boy 1
        page hero 1
        isAlone 23 24 26 27 28 (== 1)
        page hero 1
        page s52Daughter 1
        page hero 1
        page s52Boy 1
        page hero 1
        page s52Boy 1
        page hero 1
        stopMidi -1
        mapJump 272 34
        set 701=5208
        playMidi 103 0
        mapJump 41 57
        page s52Maid 1
        mapJump 41 58
        page s52HouseGuard 1
        mapJump 41 59
        page s52HouseGuard 1
        mapJump 41 60
        page s52Boy 1
        page s52Daughter 1
        mapJump 41 61
        playMidi 12 0
        page s52Boy 1
        mapJump 41 62
        page s52Merchant 1
        set 15208=1
        mapJump 272 44
        playMidi 12 0
        page hero 1
        mapJump 272 35
        page s52Merchant 1
        mapJump 272 36
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        mapJump 272 37
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        mapJump 272 38
        page hero 1
        mapJump 272 39
        page hero 1
        mapJump 272 19
        page hero 1
        mapJump 272 40
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        mapJump 272 41
        page s52Merchant 1
        mapJump 272 42
        page hero 1
        set 15209=1
        mapJump 272 43
        mapJump 272 45
        setDestination 11000
    )"},
    {"30 and 31, 21 and 29, 25 with flag 11505: the joint blocks", "isAlone 0 0 0; chrRnd 29 24", "10021=1 10023=1 10024=1 10025=1 10026=1 10027=1 10028=1 10029=1 10030=1 10031=1 11505=1", R"(
        playMidi 3 0
        page hero 1
        page hero 1
        page hero 1
        page s52Boy 1
        page hero 1
        page hero 1
        page s52Daughter 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        page 29 1
        playMidi 9 0
        page hero 1
        page hero 1
        page s52Boy 1
        page hero 1
        page s52Daughter 1
        page hero 1
        page hero 1
        page s52Boy 1
        page hero 1
        page s52Boy 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "屋敷の者は、俺たちが引きつける。"
        page s52Boy 1
        page hero 1
        page s52Boy 1
        page hero 1
        page hero 1
        page 30 1
        page 31 1
        page hero 1
        page 30 1
        page hero 1
        page 30 1
        page 31 1
        page 30 1
        page hero 1
        page 29 1
        page 21 1
        page hero 1
        page hero 1
        page 21 1
        page hero 1
        page 29 1
        page hero 1
        page 25 1 (if) "あの時みたいにね。"
        page hero 1
        isAlone 23 24 26 27 28 (== 1)
        page hero 1
        page hero 1
        page hero 1
        page 23 1
        page 24 1
        page 26 1
        page 27 1
        page 28 1
        page hero 1
        page s52Daughter 1
        page hero 1
        page s52Boy 1
        page hero 1
        page s52Boy 1
        page hero 1
        stopMidi -1
        mapJump 272 34
        set 701=5208
        playMidi 103 0
        mapJump 41 57
        page s52Maid 1
        mapJump 41 58
        page s52HouseGuard 1
        mapJump 41 59
        page s52HouseGuard 1
        mapJump 41 60
        page s52Boy 1
        page s52Daughter 1
        mapJump 41 61
        playMidi 12 0
        page s52Boy 1
        mapJump 41 62
        page s52Merchant 1
        set 15208=1
        mapJump 272 44
        playMidi 12 0
        page hero 1
        mapJump 272 35
        page s52Merchant 1
        mapJump 272 36
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        mapJump 272 37
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        mapJump 272 38
        page hero 1
        mapJump 272 39
        page hero 1
        mapJump 272 19
        page hero 1
        mapJump 272 40
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        mapJump 272 41
        page s52Merchant 1
        mapJump 272 42
        page hero 1
        set 15209=1
        mapJump 272 43
        mapJump 272 45
        setDestination 11000
    )"},
    {"only 30, only 21, 25 with flag 11505 at 2", "isAlone 0 0 0; chrRnd 23 noBranch", "10030=1 10021=1 10025=1 11505=2 10023=1 10027=1", R"(
        playMidi 3 0
        page hero 1
        page hero 1
        page hero 1
        page s52Boy 1
        page hero 1
        page hero 1
        page s52Daughter 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        playMidi 9 0
        page hero 1
        page hero 1
        page s52Boy 1
        page hero 1
        page s52Daughter 1
        page hero 1
        page hero 1
        page s52Boy 1
        page hero 1
        page s52Boy 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page s52Boy 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "屋敷の者は、俺たちが引きつける。"
        page s52Boy 1
        page hero 1
        page s52Boy 1
        page hero 1
        page hero 1
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        page 22 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 25 1 (else) "馬車ね、わかった。"
        page hero 1
        isAlone 23 24 26 27 28 (== 1)
        page hero 1
        page hero 1
        page hero 1
        page 23 1
        page 27 1
        page hero 1
        page s52Daughter 1
        page hero 1
        page s52Boy 1
        page hero 1
        page s52Boy 1
        page hero 1
        stopMidi -1
        mapJump 272 34
        set 701=5208
        playMidi 103 0
        mapJump 41 57
        page s52Maid 1
        mapJump 41 58
        page s52HouseGuard 1
        mapJump 41 59
        page s52HouseGuard 1
        mapJump 41 60
        page s52Boy 1
        page s52Daughter 1
        mapJump 41 61
        playMidi 12 0
        page s52Boy 1
        mapJump 41 62
        page s52Merchant 1
        set 15208=1
        mapJump 272 44
        playMidi 12 0
        page hero 1
        mapJump 272 35
        page s52Merchant 1
        mapJump 272 36
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        mapJump 272 37
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        mapJump 272 38
        page hero 1
        mapJump 272 39
        page hero 1
        mapJump 272 19
        page hero 1
        mapJump 272 40
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        mapJump 272 41
        page s52Merchant 1
        mapJump 272 42
        page hero 1
        set 15209=1
        mapJump 272 43
        mapJump 272 45
        setDestination 11000
    )"},
    {"only 31 and only 29", "isAlone 0 0 1; chrRnd noBranch 31", "10031=1 10029=1", R"(
        playMidi 3 0
        page hero 1
        page hero 1
        page hero 1
        page s52Boy 1
        page hero 1
        page hero 1
        page s52Daughter 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        playMidi 9 0
        page hero 1
        page hero 1
        page s52Boy 1
        page hero 1
        page s52Daughter 1
        page hero 1
        page hero 1
        page s52Boy 1
        page hero 1
        page s52Boy 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "屋敷の者は、俺たちが引きつける。"
        page s52Boy 1
        page hero 1
        page s52Boy 1
        page hero 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page hero 1
        page 29 1
        page hero 1
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        isAlone 23 24 26 27 28 (== 1)
        page hero 1
        page s52Daughter 1
        page hero 1
        page s52Boy 1
        page hero 1
        page s52Boy 1
        page hero 1
        stopMidi -1
        mapJump 272 34
        set 701=5208
        playMidi 103 0
        mapJump 41 57
        page s52Maid 1
        mapJump 41 58
        page s52HouseGuard 1
        mapJump 41 59
        page s52HouseGuard 1
        mapJump 41 60
        page s52Boy 1
        page s52Daughter 1
        mapJump 41 61
        playMidi 12 0
        page s52Boy 1
        mapJump 41 62
        page s52Merchant 1
        set 15208=1
        mapJump 272 44
        playMidi 12 0
        page hero 1
        mapJump 272 35
        page s52Merchant 1
        mapJump 272 36
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        mapJump 272 37
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        mapJump 272 38
        page hero 1
        mapJump 272 39
        page hero 1
        mapJump 272 19
        page hero 1
        mapJump 272 40
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        mapJump 272 41
        page s52Merchant 1
        mapJump 272 42
        page hero 1
        set 15209=1
        mapJump 272 43
        mapJump 272 45
        setDestination 11000
    )"},
    {"aborted inside the chain: the escape scene stops it", "isAlone 1 1 1; stopMidi 0 {650=1}", "", R"(
        playMidi 3 0
        page hero 1
        page hero 1
        page hero 1
        page s52Boy 1
        page hero 1
        page hero 1
        page s52Daughter 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        playMidi 9 0
        page hero 1
        page hero 1
        page s52Boy 1
        page hero 1
        page s52Daughter 1
        page hero 1
        page hero 1
        page s52Boy 1
        page hero 1
        page s52Boy 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page s52Boy 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (alone) "屋敷の者は、俺が引きつける。"
        page s52Boy 1
        page hero 1
        page s52Boy 1
        page hero 1
        isAlone 23 24 26 27 28 (== 1)
        page hero 1
        page s52Daughter 1
        page hero 1
        page s52Boy 1
        page hero 1
        page s52Boy 1
        page hero 1
        stopMidi -1
        mapJump 272 34
        set 701=5208
    )"},
};

// The joint blocks between the second and third alone tests follow the starting flags: 10030 and
// 10031 for 30 and 31, 10021 and 10029 for 21 and 29, and 10025 for 25's line, whose text is the
// (if) one when 11505 is 1 and the (else) one at 2. In the abort row the stopMidi answer also sets
// 650 to 1. Its trace still records mapJump 272 34 and 701=5208 but stops before playMidi 103, so
// the chained scenes never start.
TEST(Chap04Scenario52Scenes, c4scene52_03ab) { vrtest::expectCases(c4scene52_03ab, kC4scene52_03ab, chap04test::kForm); }

// This trace matches the tail of every completed c4scene52_03ab row from playMidi 103 on, so a
// change here must be matched there. The escape plays on map 41, steps 57 to 62, sets 15208 to 1
// and jumps to 272 44. From the second playMidi 12 0 onward it equals c4scene52_13's whole trace,
// so the music is requested again even though it already started at 41 61.
const vrtest::SceneCase kC4scene52_03aba[] = {
    {"the escape, then the merchant's room", "", "", R"(
        playMidi 103 0
        mapJump 41 57
        page s52Maid 1
        mapJump 41 58
        page s52HouseGuard 1
        mapJump 41 59
        page s52HouseGuard 1
        mapJump 41 60
        page s52Boy 1
        page s52Daughter 1
        mapJump 41 61
        playMidi 12 0
        page s52Boy 1
        mapJump 41 62
        page s52Merchant 1
        set 15208=1
        mapJump 272 44
        playMidi 12 0
        page hero 1
        mapJump 272 35
        page s52Merchant 1
        mapJump 272 36
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        mapJump 272 37
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        mapJump 272 38
        page hero 1
        mapJump 272 39
        page hero 1
        mapJump 272 19
        page hero 1
        mapJump 272 40
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        mapJump 272 41
        page s52Merchant 1
        mapJump 272 42
        page hero 1
        set 15209=1
        mapJump 272 43
        mapJump 272 45
        setDestination 11000
    )"},
};

// The scene makes no queries and reads no starting flags here, so one row covers it.
TEST(Chap04Scenario52Scenes, c4scene52_03aba) { vrtest::expectCases(c4scene52_03aba, kC4scene52_03aba, chap04test::kForm); }

// The map steps run 35 to 42 in order, except that 19 comes between 39 and 40; the row's label
// ties that jump to slot 16. 15209 is set to 1 before the last two jumps. 43 is followed directly
// by 45, and 44 appears only in c4scene52_03aba's trace, ahead of this scene's first call.
// setDestination 11000 is the last call, after the final jump.
const vrtest::SceneCase kC4scene52_13[] = {
    {"the merchant's room, the map jump of slot 16 and destination 11000", "", "", R"(
        playMidi 12 0
        page hero 1
        mapJump 272 35
        page s52Merchant 1
        mapJump 272 36
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        mapJump 272 37
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        mapJump 272 38
        page hero 1
        mapJump 272 39
        page hero 1
        mapJump 272 19
        page hero 1
        mapJump 272 40
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        mapJump 272 41
        page s52Merchant 1
        mapJump 272 42
        page hero 1
        set 15209=1
        mapJump 272 43
        mapJump 272 45
        setDestination 11000
    )"},
};

// Starting this scene directly gives exactly the tail that c4scene52_03aba and the completed
// c4scene52_03ab rows end with.
TEST(Chap04Scenario52Scenes, c4scene52_13) { vrtest::expectCases(c4scene52_13, kC4scene52_13, chap04test::kForm); }

// Flag 253 selects the speaker. 41 to 43 are house guards and 44 to 46 mercenaries, each with its
// own talk flag from 15290 for 41 to 15295 for 46. 40 and 47 only play the music. A first talk
// sets the flag to 1. On a second talk 41 writes its flag back to 0, so its next talk is a first
// talk again, while 42 to 46 leave their flags unchanged. 41 at 2 and 45 at 2 both take the
// second-talk text, so those two treat any non-zero value as already talked.
const vrtest::SceneCase kC4scene52_15[] = {
    {"41, first talk", "", "253=41", R"(
        playMidi 12 0
        page s52HouseGuard 1
        set 15290=1
    )"},
    {"41, second talk: the flag back to 0", "", "253=41 15290=1", R"(
        playMidi 12 0
        page s52HouseGuard 1
        set 15290=0
    )"},
    {"41 with its flag at 2: the second talk", "", "253=41 15290=2", R"(
        playMidi 12 0
        page s52HouseGuard 1
        set 15290=0
    )"},
    {"42, first talk", "", "253=42", R"(
        playMidi 12 0
        page s52HouseGuard 1
        set 15291=1
    )"},
    {"42, second talk: the flag kept", "", "253=42 15291=1", R"(
        playMidi 12 0
        page s52HouseGuard 1
    )"},
    {"43, first talk", "", "253=43", R"(
        playMidi 12 0
        page s52HouseGuard 1
        page hero 1
        set 15292=1
    )"},
    {"43, second talk", "", "253=43 15292=1", R"(
        playMidi 12 0
        page s52HouseGuard 1
        page hero 1
    )"},
    {"44, first talk", "", "253=44", R"(
        playMidi 12 0
        page s52Mercenary 1
        page s52Mercenary 1
        page hero 1
        set 15293=1
    )"},
    {"44, second talk", "", "253=44 15293=1", R"(
        playMidi 12 0
        page s52Mercenary 1
    )"},
    {"45, first talk", "", "253=45", R"(
        playMidi 12 0
        page s52Mercenary 1
        page hero 1
        page s52Mercenary 1
        page s52Mercenary 1
        page hero 1
        set 15294=1
    )"},
    {"45, second talk", "", "253=45 15294=2", R"(
        playMidi 12 0
        page s52Mercenary 1
    )"},
    {"46, first talk", "", "253=46", R"(
        playMidi 12 0
        page s52Mercenary 1
        page hero 1
        page s52Mercenary 1
        set 15295=1
    )"},
    {"46, second talk", "", "253=46 15295=1", R"(
        playMidi 12 0
        page s52Mercenary 1
    )"},
    {"40: the music only", "", "253=40 15290=1", R"(
        playMidi 12 0
    )"},
    {"47: the music only", "", "253=47", R"(
        playMidi 12 0
    )"},
};

// The row for 40 starts with 15290 at 1 and expects no write, which shows that only scene value 41
// resets that flag.
TEST(Chap04Scenario52Scenes, c4scene52_15) { vrtest::expectCases(c4scene52_15, kC4scene52_15, chap04test::kForm); }

// The scene ends scenario 5200 as c4scene52_09 does, but with differences. It sets both 15201 and
// 15210 to 1. No 701=5206 write comes first. Its trace goes on after the 701=5299 write with
// mapJump 37 50, so that map move comes after the scenario is closed. Map steps 47 to 49 on map 37
// fall in the middle of the tavern talk.
const vrtest::SceneCase kC4scene52_17[] = {
    {"the pair at the tavern and the end of the scenario", "", "", R"(
        playMidi 2 0
        page tavernMaster 1
        page hero 1
        page s52Boy 1
        page hero 1
        page hero 1
        page s52Daughter 1
        page hero 1
        page s52Boy 1
        page s52Daughter 1
        page tavernMaster 1
        page hero 1
        page s52Daughter 1
        page s52Boy 1
        mapJump 37 47
        page tavernMaster 1
        mapJump 37 48
        page hero 1
        mapJump 37 49
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 15201=1
        set 15210=1
        clearDestination
        endScenario 5200
        set 701=5299
        mapJump 37 50
    )"},
};

// The scene has no queries and no starting flags, so one row covers all of it.
TEST(Chap04Scenario52Scenes, c4scene52_17) { vrtest::expectCases(c4scene52_17, kC4scene52_17, chap04test::kForm); }

} // namespace
