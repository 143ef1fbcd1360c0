// Scenario 52's opening: the job offer, the gate, the house, and the night that ends in the hero's choice and the road scene it runs.
#include <gtest/gtest.h>

#include "chap04_cases.h"

namespace {

// Expected traces for the return to the tavern. The third field seeds flags: with 10529 unset the
// hero opens on the (if) greeting, while 1 or 2 gives the (else) request. The trace sets 10529=1
// when it started unset or at 2, but has no such line when it already started at 1. Answering
// isAlone with 1 skips the chrRnd query; answering 0 adds it, and the chosen id gets its own page,
// as with page 30 after chrRnd 30. With noBranch, the chrRnd line still appears but no companion
// page follows. Every row ends on 15200, scenario 5200, 701=5200 and destination 11000.
const vrtest::SceneCase kC4scene52_01[] = {
    {"coming back: the greeting; alone", "isAlone 1", "", R"(
        playMidi 108 0
        page hero 1 (if) "ただいま、親父さん。"
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 10529=1
        set 15200=1
        startScenario 5200
        set 701=5200
        setDestination 11000
    )"},
    {"met before: the follow-up; 30", "isAlone 0; chrRnd 30", "10529=1", R"(
        playMidi 108 0
        page hero 1 (else) "何かいい仕事はないか？"
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        page hero 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 15200=1
        startScenario 5200
        set 701=5200
        setDestination 11000
    )"},
    {"flag 10529 at 2: the follow-up; 24", "isAlone 0; chrRnd 24", "10529=2", R"(
        playMidi 108 0
        page hero 1 (else) "何かいい仕事はないか？"
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 10529=1
        set 15200=1
        startScenario 5200
        set 701=5200
        setDestination 11000
    )"},
    {"nobody answers", "isAlone 0; chrRnd noBranch", "", R"(
        playMidi 108 0
        page hero 1 (if) "ただいま、親父さん。"
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        set 10529=1
        set 15200=1
        startScenario 5200
        set 701=5200
        setDestination 11000
    )"},
};

// One TEST runs all four rows of the table above. It passes the same chap04test::kForm used by
// every other test here, so a new row needs no new TEST. Each row must carry its own full expected
// trace.
TEST(Chap04Scenario52Scenes, c4scene52_01) { vrtest::expectCases(c4scene52_01, kC4scene52_01, chap04test::kForm); }

// The single gate row sets no flags and gives no scripted answers, so its trace has no query
// lines. Its last step moves 701 from the 5200 left by the tavern scene to 5202.
const vrtest::SceneCase kC4scene52_02[] = {
    {"at the gate", "", "", R"(
        playMidi 103 0
        page hero 1
        page s52Gatekeeper 1
        page hero 1
        page s52Gatekeeper 1
        mapShow 76 4 1 1 0 0 0 2
        set 701=5202
    )"},
};

// The whole gate table is handed to expectCases with the file's shared kForm. A second row added
// to the table would be checked by this same test.
TEST(Chap04Scenario52Scenes, c4scene52_02) { vrtest::expectCases(c4scene52_02, kC4scene52_02, chap04test::kForm); }

// Both rows start with the night flag 15204 set, one at 1 and one at 2, and expect the same trace.
// The trace covers a short guard exchange, a jump to point 1 of map 272, 701 set to 5204, and the
// music. No row here starts with 15204 unset.
const vrtest::SceneCase kC4scene52_03[] = {
    {"inside, the night already played", "", "15204=1", R"(
        page s52HouseGuard 1
        page hero 1
        page s52HouseGuard 1
        mapJump 272 1
        set 701=5204
        playMidi 110 0
    )"},
    {"the night's flag at 2", "", "15204=2", R"(
        page s52HouseGuard 1
        page hero 1
        page s52HouseGuard 1
        mapJump 272 1
        set 701=5204
        playMidi 110 0
    )"},
};

// Runs both rows of the house-entry table with the shared kForm. Because the two rows expect
// identical traces, a change that made flag value 2 behave differently from 1 would fail here.
TEST(Chap04Scenario52Scenes, c4scene52_03) { vrtest::expectCases(c4scene52_03, kC4scene52_03, chap04test::kForm); }

// The night scene. With 15204=1 the trace is only the music. Every other row starts without that
// flag and sets 15204=1 just after the first jump, so a replay falls into the short row.
// messSelectStart answers the "choose 2" prompts in order. In these rows, 1 then 1 sets 15205 and
// ends on 15206, 262 and the map view. Answering 1 then 2, or 2 straight away, takes the escape
// road instead: 701=5208, jumps on map 41, then 15208, 15209 and destination 11000. When isAlone
// is answered 1, the trace has no second "choose 2 [16 16]". An answer of 0 or 3 ends the trace at
// the prompt it answers. Companion pages come from the 1003x party flags even without chrRnd:
// 10030 and 10031 add pages 30 and 31 right after the first isAlone. When chrRnd answers run out,
// no companion page follows the remaining chrRnd lines.
const vrtest::SceneCase kC4scene52_03a[] = {
    {"the night played: the music only", "", "15204=1", R"(
        playMidi 110 0
    )"},
    {"alone, hands the boy over: no second choice", "isAlone 1 1 1 1 1 1 1 1; messSelectStart 1; chrRnd noBranch noBranch noBranch noBranch", "", R"(
        playMidi 110 0
        mapJump 272 2
        set 15204=1
        page s52HouseGuard 1
        page s52Merchant 1
        mapJump 272 3
        page s52Merchant 1
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        chrRnd 21 23 24 25 26 27 28 29
        page hero 1
        page s52Merchant 1
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        mapJump 272 4
        playMidi 107 0
        page s52BoyIntro 1
        mapJump 272 5
        page s52BoyIntro 1
        page s52Boy 1
        page hero 1
        page s52Boy 1
        page hero 1
        page s52Merchant 1
        mapJump 272 6
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page s52Merchant 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page s52Daughter 1
        page s52Merchant 1
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        page hero 1
        page s52Adventurer 1
        mapJump 272 7
        playMidi 105 0
        page hero 1
        page s52Adventurer 1
        page hero 1
        page s52Adventurer 1
        page hero 1
        page s52Adventurer 1
        page s52Merchant 1
        mapJump 272 6
        page hero 1
        mapJump 272 8
        page s52Adventurer 1
        mapJump 272 9
        page hero 1
        mapJump 272 10
        page s52Adventurer 1
        mapJump 272 11
        page s52Adventurer 1
        mapJump 272 12
        playMidi 110 0
        page hero 1
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        page s52Merchant 1
        page s52Boy 1
        mapJump 272 13
        playMidi 3 0
        page hero 1
        mapJump 272 14
        page s52Daughter 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page s52Daughter 1
        page hero 1
        page s52Daughter 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page s52Daughter 1
        page hero 1
        page s52Daughter 1
        page hero 1
        page s52Daughter 1
        page hero 1
        page hero 1
        page s52Daughter 1
        page hero 1
        page s52Daughter 1
        page hero 1
        page s52Daughter 1
        page hero 1
        page hero 1
        page s52Daughter 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        playMidi 107 0
        mapJump 272 15
        page s52Boy 1
        mapJump 272 16
        page s52Daughter 1
        mapJump 272 14
        page s52Daughter 1
        mapJump 272 17
        page hero 1
        mapJump 272 18
        page hero 1
        page s52Daughter 1
        mapJump 272 19
        page s52Boy 1
        page hero 1
        mapJump 272 20
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        mapJump 272 21
        page s52Boy 1
        mapJump 272 22
        page hero 1
        page s52Boy 1
        mapJump 272 23
        page hero 1
        page s52Boy 1
        page hero 1
        stopMidi -1
        mapJump 272 24
        playMidi 5 0
        page s52Daughter 1
        mapJump 272 25
        isAlone 21 25 28 31 (== 1)
        page hero 1
        isAlone 23 24 26 27 29 30 (== 1)
        page hero 1
        page hero 1
        page s52Daughter 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        mapJump 272 26
        page hero 1
        page s52Boy 1
        mapJump 272 27
        page s52Boy 1
        mapJump 272 28
        page s52Daughter 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 272 29
        page s52Boy 1
        page s52Boy 1
        page s52Boy 1
        choose 2 [14 14]
        page hero 1
        page s52Boy 1
        mapJump 272 28
        page s52Daughter 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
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
    {"the whole party, insists: flag 15205 and the hand-over", "isAlone 0 0 0 0 0 0 0 0 0; messSelectStart 1 1; chrRnd 23 21 24 23 24 30 30 21 23 25 21 26", "10021=1 10023=1 10024=1 10025=1 10026=1 10027=1 10028=1 10029=1 10030=1 10031=1", R"(
        playMidi 110 0
        mapJump 272 2
        set 15204=1
        page s52HouseGuard 1
        page s52Merchant 1
        mapJump 272 3
        page s52Merchant 1
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page s52Merchant 1
        page s52Merchant 1
        page 30 1
        page 31 1
        page s52Merchant 1
        chrRnd 21 23 24 25 26 27 28 29
        page 23 1
        page s52Merchant 1
        page 23 1
        page s52Merchant 1
        page 26 1
        page s52Merchant 1
        page 26 1
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        mapJump 272 4
        playMidi 107 0
        page s52BoyIntro 1
        mapJump 272 5
        page s52BoyIntro 1
        page s52Boy 1
        page hero 1
        page s52Boy 1
        page hero 1
        page s52Merchant 1
        mapJump 272 6
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page s52Merchant 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page s52Daughter 1
        page s52Merchant 1
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        page hero 1
        page s52Adventurer 1
        mapJump 272 7
        playMidi 105 0
        page hero 1
        page s52Adventurer 1
        page hero 1
        page s52Adventurer 1
        page hero 1
        page s52Adventurer 1
        page s52Merchant 1
        mapJump 272 6
        page hero 1
        mapJump 272 8
        page s52Adventurer 1
        mapJump 272 9
        page hero 1
        mapJump 272 10
        page s52Adventurer 1
        mapJump 272 11
        page s52Adventurer 1
        mapJump 272 12
        playMidi 110 0
        page hero 1
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        page s52Merchant 1
        page s52Boy 1
        mapJump 272 13
        playMidi 3 0
        page hero 1
        mapJump 272 14
        page s52Daughter 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        page hero 1
        page hero 1
        page s52Daughter 1
        page hero 1
        page s52Daughter 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page s52Daughter 1
        page hero 1
        page s52Daughter 1
        page hero 1
        page s52Daughter 1
        page hero 1
        page hero 1
        page s52Daughter 1
        page hero 1
        page s52Daughter 1
        page hero 1
        page s52Daughter 1
        page hero 1
        page hero 1
        page s52Daughter 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        playMidi 107 0
        mapJump 272 15
        page s52Boy 1
        mapJump 272 16
        page s52Daughter 1
        mapJump 272 14
        page s52Daughter 1
        mapJump 272 17
        page hero 1
        page 31 1
        page 31 1
        page hero 1
        mapJump 272 18
        page hero 1
        page s52Daughter 1
        page 26 1
        mapJump 272 19
        page s52Boy 1
        page hero 1
        mapJump 272 20
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        page 31 1
        page 29 1
        mapJump 272 21
        page s52Boy 1
        mapJump 272 22
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page s52Boy 1
        mapJump 272 23
        page hero 1
        page s52Boy 1
        page hero 1
        stopMidi -1
        mapJump 272 24
        playMidi 5 0
        page s52Daughter 1
        mapJump 272 25
        isAlone 21 25 28 31 (== 1)
        chrRnd 21 25 28 31
        page 21 1
        isAlone 23 24 26 27 29 30 (== 1)
        chrRnd 23 24 26 27 29 30
        page 23 1
        page hero 1
        page hero 1
        page s52Daughter 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        mapJump 272 26
        page hero 1
        page s52Boy 1
        mapJump 272 27
        page s52Boy 1
        mapJump 272 28
        page s52Daughter 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        mapJump 272 29
        page s52Boy 1
        page s52Boy 1
        page s52Boy 1
        choose 2 [14 14]
        page hero 1
        page s52Boy 1
        mapJump 272 28
        page s52Daughter 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        choose 2 [16 16]
        set 15205=1
        playMidi 5 0
        page hero 1
        page hero 1
        mapJump 272 30
        page s52Daughter 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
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
    {"only 30 and 31 along; a joke: the escape road", "isAlone 1 0 0 0 0 0 0 0 0; messSelectStart 1 2; chrRnd 30 30 26 27 31 26 29 30 22", "10030=1 10031=1", R"(
        playMidi 110 0
        mapJump 272 2
        set 15204=1
        page s52HouseGuard 1
        page s52Merchant 1
        mapJump 272 3
        page s52Merchant 1
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page s52Merchant 1
        page 30 1
        page 31 1
        page s52Merchant 1
        chrRnd 21 23 24 25 26 27 28 29
        page hero 1
        page s52Merchant 1
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        mapJump 272 4
        playMidi 107 0
        page s52BoyIntro 1
        mapJump 272 5
        page s52BoyIntro 1
        page s52Boy 1
        page hero 1
        page s52Boy 1
        page hero 1
        page s52Merchant 1
        mapJump 272 6
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page s52Merchant 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page s52Daughter 1
        page s52Merchant 1
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        page hero 1
        page s52Adventurer 1
        mapJump 272 7
        playMidi 105 0
        page hero 1
        page s52Adventurer 1
        page hero 1
        page s52Adventurer 1
        page hero 1
        page s52Adventurer 1
        page s52Merchant 1
        mapJump 272 6
        page hero 1
        mapJump 272 8
        page s52Adventurer 1
        mapJump 272 9
        page hero 1
        mapJump 272 10
        page s52Adventurer 1
        mapJump 272 11
        page s52Adventurer 1
        mapJump 272 12
        playMidi 110 0
        page hero 1
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        page s52Merchant 1
        page s52Boy 1
        mapJump 272 13
        playMidi 3 0
        page hero 1
        mapJump 272 14
        page s52Daughter 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        page hero 1
        page hero 1
        page s52Daughter 1
        page hero 1
        page s52Daughter 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page s52Daughter 1
        page hero 1
        page s52Daughter 1
        page hero 1
        page s52Daughter 1
        page hero 1
        page hero 1
        page s52Daughter 1
        page hero 1
        page s52Daughter 1
        page hero 1
        page s52Daughter 1
        page hero 1
        page hero 1
        page s52Daughter 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        playMidi 107 0
        mapJump 272 15
        page s52Boy 1
        mapJump 272 16
        page s52Daughter 1
        mapJump 272 14
        page s52Daughter 1
        mapJump 272 17
        page hero 1
        page 31 1
        page 31 1
        page hero 1
        mapJump 272 18
        page hero 1
        page s52Daughter 1
        mapJump 272 19
        page s52Boy 1
        page hero 1
        mapJump 272 20
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        page 31 1
        mapJump 272 21
        page s52Boy 1
        mapJump 272 22
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page s52Boy 1
        mapJump 272 23
        page hero 1
        page s52Boy 1
        page hero 1
        stopMidi -1
        mapJump 272 24
        playMidi 5 0
        page s52Daughter 1
        mapJump 272 25
        isAlone 21 25 28 31 (== 1)
        chrRnd 21 25 28 31
        isAlone 23 24 26 27 29 30 (== 1)
        chrRnd 23 24 26 27 29 30
        page hero 1
        page hero 1
        page s52Daughter 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        mapJump 272 26
        page hero 1
        page s52Boy 1
        mapJump 272 27
        page s52Boy 1
        mapJump 272 28
        page s52Daughter 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 272 29
        page s52Boy 1
        page s52Boy 1
        page s52Boy 1
        choose 2 [14 14]
        page hero 1
        page s52Boy 1
        mapJump 272 28
        page s52Daughter 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        choose 2 [16 16]
        playMidi 3 0
        page hero 1
        page hero 1
        page s52Boy 1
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
        page 31 1
        page hero 1
        page 30 1
        page hero 1
        page 30 1
        page 31 1
        page 30 1
        isAlone 23 24 26 27 28 (== 1)
        page hero 1
        page hero 1
        page hero 1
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
    {"helps the two: the escape road at once", "isAlone 0 0 0 0 0 0 0; messSelectStart 2; chrRnd 28 28 29 21 23 28 24 noBranch", "10031=1 10029=1 10024=2", R"(
        playMidi 110 0
        mapJump 272 2
        set 15204=1
        page s52HouseGuard 1
        page s52Merchant 1
        mapJump 272 3
        page s52Merchant 1
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page s52Merchant 1
        page s52Merchant 1
        page 31 1
        page s52Merchant 1
        chrRnd 21 23 24 25 26 27 28 29
        page 28 1
        page s52Merchant 1
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        mapJump 272 4
        playMidi 107 0
        page s52BoyIntro 1
        mapJump 272 5
        page s52BoyIntro 1
        page s52Boy 1
        page hero 1
        page s52Boy 1
        page hero 1
        page s52Merchant 1
        mapJump 272 6
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page s52Merchant 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page s52Daughter 1
        page s52Merchant 1
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        page hero 1
        page s52Adventurer 1
        mapJump 272 7
        playMidi 105 0
        page hero 1
        page s52Adventurer 1
        page hero 1
        page s52Adventurer 1
        page hero 1
        page s52Adventurer 1
        page s52Merchant 1
        mapJump 272 6
        page hero 1
        mapJump 272 8
        page s52Adventurer 1
        mapJump 272 9
        page hero 1
        mapJump 272 10
        page s52Adventurer 1
        mapJump 272 11
        page s52Adventurer 1
        mapJump 272 12
        playMidi 110 0
        page hero 1
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        page s52Merchant 1
        page s52Boy 1
        mapJump 272 13
        playMidi 3 0
        page hero 1
        mapJump 272 14
        page s52Daughter 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        page s52Daughter 1
        page hero 1
        page s52Daughter 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page s52Daughter 1
        page hero 1
        page s52Daughter 1
        page hero 1
        page s52Daughter 1
        page hero 1
        page hero 1
        page s52Daughter 1
        page hero 1
        page s52Daughter 1
        page hero 1
        page s52Daughter 1
        page hero 1
        page hero 1
        page s52Daughter 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        playMidi 107 0
        mapJump 272 15
        page s52Boy 1
        mapJump 272 16
        page s52Daughter 1
        mapJump 272 14
        page s52Daughter 1
        mapJump 272 17
        page hero 1
        page 31 1
        page 31 1
        page hero 1
        mapJump 272 18
        page hero 1
        page s52Daughter 1
        page 29 1
        mapJump 272 19
        page s52Boy 1
        page hero 1
        mapJump 272 20
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page 31 1
        page 29 1
        mapJump 272 21
        page s52Boy 1
        mapJump 272 22
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page s52Boy 1
        mapJump 272 23
        page hero 1
        page s52Boy 1
        page hero 1
        stopMidi -1
        mapJump 272 24
        playMidi 5 0
        page s52Daughter 1
        mapJump 272 25
        isAlone 21 25 28 31 (== 1)
        chrRnd 21 25 28 31
        isAlone 23 24 26 27 29 30 (== 1)
        chrRnd 23 24 26 27 29 30
        page hero 1
        page hero 1
        page s52Daughter 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        mapJump 272 26
        page hero 1
        page s52Boy 1
        mapJump 272 27
        page s52Boy 1
        mapJump 272 28
        page s52Daughter 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 272 29
        page s52Boy 1
        page s52Boy 1
        page s52Boy 1
        choose 2 [14 14]
        playMidi 3 0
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
        page s52Boy 1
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
        page hero 1
        page hero 1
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
    {"an answer outside the first choice", "messSelectStart 0", "10030=1", R"(
        playMidi 110 0
        mapJump 272 2
        set 15204=1
        page s52HouseGuard 1
        page s52Merchant 1
        mapJump 272 3
        page s52Merchant 1
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page s52Merchant 1
        page s52Merchant 1
        page 30 1
        chrRnd 21 23 24 25 26 27 28 29
        page hero 1
        page s52Merchant 1
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        mapJump 272 4
        playMidi 107 0
        page s52BoyIntro 1
        mapJump 272 5
        page s52BoyIntro 1
        page s52Boy 1
        page hero 1
        page s52Boy 1
        page hero 1
        page s52Merchant 1
        mapJump 272 6
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page s52Merchant 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page s52Daughter 1
        page s52Merchant 1
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        page hero 1
        page s52Adventurer 1
        mapJump 272 7
        playMidi 105 0
        page hero 1
        page s52Adventurer 1
        page hero 1
        page s52Adventurer 1
        page hero 1
        page s52Adventurer 1
        page s52Merchant 1
        mapJump 272 6
        page hero 1
        mapJump 272 8
        page s52Adventurer 1
        mapJump 272 9
        page hero 1
        mapJump 272 10
        page s52Adventurer 1
        mapJump 272 11
        page s52Adventurer 1
        mapJump 272 12
        playMidi 110 0
        page hero 1
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        page s52Merchant 1
        page s52Boy 1
        mapJump 272 13
        playMidi 3 0
        page hero 1
        mapJump 272 14
        page s52Daughter 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page s52Daughter 1
        page hero 1
        page s52Daughter 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page s52Daughter 1
        page hero 1
        page s52Daughter 1
        page hero 1
        page s52Daughter 1
        page hero 1
        page hero 1
        page s52Daughter 1
        page hero 1
        page s52Daughter 1
        page hero 1
        page s52Daughter 1
        page hero 1
        page hero 1
        page s52Daughter 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        playMidi 107 0
        mapJump 272 15
        page s52Boy 1
        mapJump 272 16
        page s52Daughter 1
        mapJump 272 14
        page s52Daughter 1
        mapJump 272 17
        page hero 1
        mapJump 272 18
        page hero 1
        page s52Daughter 1
        mapJump 272 19
        page s52Boy 1
        page hero 1
        mapJump 272 20
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        mapJump 272 21
        page s52Boy 1
        mapJump 272 22
        page hero 1
        page s52Boy 1
        mapJump 272 23
        page hero 1
        page s52Boy 1
        page hero 1
        stopMidi -1
        mapJump 272 24
        playMidi 5 0
        page s52Daughter 1
        mapJump 272 25
        isAlone 21 25 28 31 (== 1)
        chrRnd 21 25 28 31
        isAlone 23 24 26 27 29 30 (== 1)
        chrRnd 23 24 26 27 29 30
        page hero 1
        page hero 1
        page s52Daughter 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        mapJump 272 26
        page hero 1
        page s52Boy 1
        mapJump 272 27
        page s52Boy 1
        mapJump 272 28
        page s52Daughter 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 272 29
        page s52Boy 1
        page s52Boy 1
        page s52Boy 1
        choose 2 [14 14]
    )"},
    {"an answer outside the second choice", "messSelectStart 1 3", "10031=1", R"(
        playMidi 110 0
        mapJump 272 2
        set 15204=1
        page s52HouseGuard 1
        page s52Merchant 1
        mapJump 272 3
        page s52Merchant 1
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page s52Merchant 1
        page s52Merchant 1
        page 31 1
        page s52Merchant 1
        chrRnd 21 23 24 25 26 27 28 29
        page hero 1
        page s52Merchant 1
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        mapJump 272 4
        playMidi 107 0
        page s52BoyIntro 1
        mapJump 272 5
        page s52BoyIntro 1
        page s52Boy 1
        page hero 1
        page s52Boy 1
        page hero 1
        page s52Merchant 1
        mapJump 272 6
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page s52Merchant 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page s52Daughter 1
        page s52Merchant 1
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        page hero 1
        page s52Adventurer 1
        mapJump 272 7
        playMidi 105 0
        page hero 1
        page s52Adventurer 1
        page hero 1
        page s52Adventurer 1
        page hero 1
        page s52Adventurer 1
        page s52Merchant 1
        mapJump 272 6
        page hero 1
        mapJump 272 8
        page s52Adventurer 1
        mapJump 272 9
        page hero 1
        mapJump 272 10
        page s52Adventurer 1
        mapJump 272 11
        page s52Adventurer 1
        mapJump 272 12
        playMidi 110 0
        page hero 1
        page s52Merchant 1
        page hero 1
        page s52Merchant 1
        page s52Merchant 1
        page s52Boy 1
        mapJump 272 13
        playMidi 3 0
        page hero 1
        mapJump 272 14
        page s52Daughter 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page s52Daughter 1
        page hero 1
        page s52Daughter 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page s52Daughter 1
        page hero 1
        page s52Daughter 1
        page hero 1
        page s52Daughter 1
        page hero 1
        page hero 1
        page s52Daughter 1
        page hero 1
        page s52Daughter 1
        page hero 1
        page s52Daughter 1
        page hero 1
        page hero 1
        page s52Daughter 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        playMidi 107 0
        mapJump 272 15
        page s52Boy 1
        mapJump 272 16
        page s52Daughter 1
        mapJump 272 14
        page s52Daughter 1
        mapJump 272 17
        page hero 1
        page 31 1
        page 31 1
        page hero 1
        mapJump 272 18
        page hero 1
        page s52Daughter 1
        mapJump 272 19
        page s52Boy 1
        page hero 1
        mapJump 272 20
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page 31 1
        mapJump 272 21
        page s52Boy 1
        mapJump 272 22
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page s52Boy 1
        mapJump 272 23
        page hero 1
        page s52Boy 1
        page hero 1
        stopMidi -1
        mapJump 272 24
        playMidi 5 0
        page s52Daughter 1
        mapJump 272 25
        isAlone 21 25 28 31 (== 1)
        chrRnd 21 25 28 31
        isAlone 23 24 26 27 29 30 (== 1)
        chrRnd 23 24 26 27 29 30
        page hero 1
        page hero 1
        page s52Daughter 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        mapJump 272 26
        page hero 1
        page s52Boy 1
        mapJump 272 27
        page s52Boy 1
        mapJump 272 28
        page s52Daughter 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 272 29
        page s52Boy 1
        page s52Boy 1
        page s52Boy 1
        choose 2 [14 14]
        page hero 1
        page s52Boy 1
        mapJump 272 28
        page s52Daughter 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        choose 2 [16 16]
    )"},
};

// Runs all seven night rows through expectCases with the shared kForm. These rows cover the replay
// guard, the alone path, and both routes after each choice, plus out-of-range answers for the
// first and second prompt. A change to the night script's branching shows up in one of these
// traces.
TEST(Chap04Scenario52Scenes, c4scene52_03a) { vrtest::expectCases(c4scene52_03a, kC4scene52_03a, chap04test::kForm); }

} // namespace
