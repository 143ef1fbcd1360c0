// Scenario 39's end: the battle with the black dog won and lost, the
// stranger (guest member 19) leaving after it, the report at the inn that
// closes the scenario or hands over to side scenario 55 by story flag 13907
// and character 21's affection on either side of 90, and characters 21 and
// 22 back in the party once.
#include <gtest/gtest.h>

#include "chap04_cases.h"

namespace {

// Rows for the battle scene. Every row starts with 262 at 5 and shares one trace up to battle
// 1033, with 262 set to 0 and then -1 around the fight. A won fight (no battle result given) then
// sets 262 to 1, reopens the event view, removes member 19, takes two picks from ids 23 to 31, and
// ends with 13908=1 and 701=3910. The lost row, given battle 0, stops once 262 is back at 0.
// Nobody gives different pages at the two picks: at the first, 21, hero and stranger (4 pages); at
// the second, hero then 21. For example, picks 23 then 29 give 23 with the stranger, then 29 with
// the hero.
const vrtest::SceneCase kC4scene39_14[] = {
    {"battle won: the after-battle view, the stranger leaves, characters 23 and 29 speak", "chrRnd 23 29", "262=5", R"(
        playMidi 116 0
        mapJump 44 11
        anyOrder 3: hero 1, s39Stranger 2
        mapJump 44 12
        page 22 1
        page 21 1
        mapJump 44 13
        page 21 1
        playMidi 8 0
        mapJump 44 14
        anyOrder 8: 22 2, 21 4, s39BlackDog 2
        mapJump 44 15
        anyOrder 5: hero 1, 21 1, s39Stranger 2, s39BlackDog 1
        set 262=0
        closeEventView
        set 262=-1
        battle 1033
        set 262=1
        s044so001 23
        viewBattleAfter
        openEventView
        page s39BlackDog 1
        mapJump 44 16
        playMidi 116 0
        set 262=0
        page hero 1
        page s39Stranger 1
        mapJump 44 17
        removeParty 19
        anyOrder 4: s39Stranger 2, hero 1, 21 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 23 1
        page s39Stranger 1
        mapJump 44 18
        page hero 1
        page 21 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        set 13908=1
        mapJump 44 19
        set 701=3910
    )"},
    {"battle won: character 25's three pages, nobody picked at the second pick", "chrRnd 25 noBranch", "262=5", R"(
        playMidi 116 0
        mapJump 44 11
        anyOrder 3: hero 1, s39Stranger 2
        mapJump 44 12
        page 22 1
        page 21 1
        mapJump 44 13
        page 21 1
        playMidi 8 0
        mapJump 44 14
        anyOrder 8: 22 2, 21 4, s39BlackDog 2
        mapJump 44 15
        anyOrder 5: hero 1, 21 1, s39Stranger 2, s39BlackDog 1
        set 262=0
        closeEventView
        set 262=-1
        battle 1033
        set 262=1
        s044so001 23
        viewBattleAfter
        openEventView
        page s39BlackDog 1
        mapJump 44 16
        playMidi 116 0
        set 262=0
        page hero 1
        page s39Stranger 1
        mapJump 44 17
        removeParty 19
        anyOrder 4: s39Stranger 2, hero 1, 21 1
        chrRnd 23 24 25 26 27 28 29 30 31
        anyOrder 4: 25 1, hero 1, s39Stranger 2
        mapJump 44 18
        page hero 1
        page 21 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 21 1
        set 13908=1
        mapJump 44 19
        set 701=3910
    )"},
    {"battle won: nobody picked, then character 24", "chrRnd noBranch 24", "262=5", R"(
        playMidi 116 0
        mapJump 44 11
        anyOrder 3: hero 1, s39Stranger 2
        mapJump 44 12
        page 22 1
        page 21 1
        mapJump 44 13
        page 21 1
        playMidi 8 0
        mapJump 44 14
        anyOrder 8: 22 2, 21 4, s39BlackDog 2
        mapJump 44 15
        anyOrder 5: hero 1, 21 1, s39Stranger 2, s39BlackDog 1
        set 262=0
        closeEventView
        set 262=-1
        battle 1033
        set 262=1
        s044so001 23
        viewBattleAfter
        openEventView
        page s39BlackDog 1
        mapJump 44 16
        playMidi 116 0
        set 262=0
        page hero 1
        page s39Stranger 1
        mapJump 44 17
        removeParty 19
        anyOrder 4: s39Stranger 2, hero 1, 21 1
        chrRnd 23 24 25 26 27 28 29 30 31
        anyOrder 4: 21 1, hero 1, s39Stranger 2
        mapJump 44 18
        page hero 1
        page 21 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 24 1
        set 13908=1
        mapJump 44 19
        set 701=3910
    )"},
    {"battle lost: the state back at 0, the event view left closed, nothing after", "battle 0 {650=2}", "262=5", R"(
        playMidi 116 0
        mapJump 44 11
        anyOrder 3: hero 1, s39Stranger 2
        mapJump 44 12
        page 22 1
        page 21 1
        mapJump 44 13
        page 21 1
        playMidi 8 0
        mapJump 44 14
        anyOrder 8: 22 2, 21 4, s39BlackDog 2
        mapJump 44 15
        anyOrder 5: hero 1, 21 1, s39Stranger 2, s39BlackDog 1
        set 262=0
        closeEventView
        set 262=-1
        battle 1033
        set 262=0
    )"},
};

// Rows for the inn report; every row sets 701 to 3912 after the innkeeper's five pages. Only with
// 13907 at exactly 1 is getLove 21 read, and the split falls between 89 and 90. At 90 the night
// talk plays, addLove 21 5 and 13911 are set, and 701 becomes 6502 without endScenario. At 89,
// 13901 is set, scenario 3900 ends and 701 becomes 3999. With 13907 at 2 or unset, getLove never
// appears, so the given 95 goes unused, and 13901 is set before 13910 rather than after it.
const vrtest::SceneCase kC4scene39_16[] = {
    {"disguise praised and affection exactly 90: the night talk of scenario 55, the scenario left open", "getLove 90", "13907=1", R"(
        playMidi 109 0
        mapJump 231 13
        anyOrder 5: s39Innkeeper 3, hero 1, 21 1
        set 701=3912
        set 13910=1
        getLove 21
        mapJump 231 16
        stopMidi -1
        anyOrder 6: hero 6
        mapJump 44 20
        playMidi 2 0
        anyOrder 5: 21 4, hero 1
        mapJump 44 21
        page 21 1
        drawEV 430 1 1
        anyOrder 20: hero 10, 21 10
        clearCG 1
        mapJump 44 22
        page hero 1
        addLove 21 5
        set 13911=1
        mapJump 44 19
        set 701=6502
    )"},
    {"disguise praised but affection 89: the scenario closed here", "getLove 89", "13907=1", R"(
        playMidi 109 0
        mapJump 231 13
        anyOrder 5: s39Innkeeper 3, hero 1, 21 1
        set 701=3912
        set 13910=1
        getLove 21
        set 13901=1
        clearDestination
        endScenario 3900
        set 701=3999
        mapJump 231 18
        recoveryAll
    )"},
    {"flag 13907 at 2: the affection not asked, the scenario closed here", "getLove 95", "13907=2", R"(
        playMidi 109 0
        mapJump 231 13
        anyOrder 5: s39Innkeeper 3, hero 1, 21 1
        set 701=3912
        set 13901=1
        set 13910=1
        clearDestination
        endScenario 3900
        set 701=3999
        mapJump 231 18
        recoveryAll
    )"},
    {"disguise not praised: the scenario closed here", "", "", R"(
        playMidi 109 0
        mapJump 231 13
        anyOrder 5: s39Innkeeper 3, hero 1, 21 1
        set 701=3912
        set 13901=1
        set 13910=1
        clearDestination
        endScenario 3900
        set 701=3999
        mapJump 231 18
        recoveryAll
    )"},
};

// Rows for the rejoin scene, which plays its pages only with 13910 and 13901 both at 1 and 13913
// unset; 13901 at 2, or 13913 at 1 or 2, leaves just the music. The playing row adds party 1 and
// 2, sets 13913, and sets 139xx for each 100xx register at 1. So 10022, 10023 and 10031 give
// 13922, 13923 and 13931, while 10024 at 2 leaves 13924 at 0. 13925, already 1 with no 10025
// given, never appears in the trace.
const vrtest::SceneCase kC4scene39_17[] = {
    {"21 and 22 rejoin; the flags of those in the party set, the others left", "",
     "13910=1 13901=1 10022=1 10023=1 10024=2 10031=1 13925=1 13924=0", R"(
        playMidi 109 0
        page s39Innkeeper 1
        addParty 1
        addParty 2
        set 13913=1
        set 13922=1
        set 13923=1
        set 13931=1
    )"},
    {"not reported at the inn: the music only", "", "13901=1", R"(
        playMidi 109 0
    )"},
    {"scenario not closed (flag 2): the music only", "", "13910=1 13901=2", R"(
        playMidi 109 0
    )"},
    {"already rejoined: the music only", "", "13910=1 13901=1 13913=1", R"(
        playMidi 109 0
    )"},
    {"rejoined flag at 2: the music only", "", "13910=1 13901=1 13913=2", R"(
        playMidi 109 0
    )"},
};

} // namespace

// Runs the battle-scene rows through vrtest::expectCases with the chapter's shared kForm.
TEST(Chap04Scenario39Scenes, c4scene39_14) { vrtest::expectCases(c4scene39_14, kC4scene39_14, chap04test::kForm); }
// Runs the inn-report rows; the 90 and 89 rows together pin the affection threshold from both
// sides.
TEST(Chap04Scenario39Scenes, c4scene39_16) { vrtest::expectCases(c4scene39_16, kC4scene39_16, chap04test::kForm); }
// Runs the rejoin rows; the whole array is passed, so an added row needs no change to this line.
TEST(Chap04Scenario39Scenes, c4scene39_17) { vrtest::expectCases(c4scene39_17, kC4scene39_17, chap04test::kForm); }
