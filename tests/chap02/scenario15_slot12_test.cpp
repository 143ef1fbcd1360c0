// Scenario 15, slot 12: battle 1018 and the waking of character 25.
#include <gtest/gtest.h>

#include "chap02_cases.h"

namespace {

// Each case gives a name, then the answers for the run's chrRnd picks and isAlone checks, then a
// list of number=value pairs (empty in both cases here), then the expected command trace with one
// command per line. The lost case feeds "battle 0 {650=2}" and expects the trace to stop right
// after battle 1018, so nothing past the battle may run. The won case expects the whole path from
// s069so001 5 to mapShow. From set 11592=1 onward it matches the first case of kC2scene15_12a line
// for line, so any change to that stretch has to be made in both tables.
const vrtest::SceneCase kC2scene15_12[] = {
    {"battle 1018 lost: no jump, no after-battle view, no ending", "battle 0 {650=2}", "", R"(
        closeEventView
        battle 1018
    )"},
    {"battle 1018 won: jump kept in view, after-battle view, the ending", "chrRnd noBranch; isAlone 1 1 1", "", R"(
        closeEventView
        battle 1018
        s069so001 5
        viewBattleAfter
        openEventView
        set 11592=1
        playMidi 9 0
        page kingVoice 1
        page kingVoice 1
        page kingVoice 1
        stopMidi -1
        mapJump 69 4
        page kingVoice 1
        page kingVoice 1
        stopMidi 0
        page hero 1
        playMidi 118 0
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page hero 1
        isAlone 21 23 24 26 27 28 29 30 (== 1)
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30
        page hero 1
        page hero 1
        stopMidi -1
        page hero 1
        page 25 1
        drawEV 130 1 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        stopMidi 0
        page 25 1
        page 25 1
        page 25 1
        page 25 1
        s069so001 6
        page 25 1
        clearCG 1
        mapJump 69 7
        playMidi 3 0
        page 25 1
        mapJump 69 8
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (alone) "……いや、目を覚ましてくれてよかった。"
        page 25 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page hero 1
        page 25 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        mapJump 69 10
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        mapJump 69 12
        page 25 1
        mapJump 69 13
        page hero 1
        mapJump 69 14
        page soundEffect 1
        mapJump 69 11
        page hero 1
        page hero 1
        set 11501=1
        clearDestination
        endScenario 1500
        set 701=1599
        addParty 5
        addHurt 0 2
        subHurt 25 2
        addLove 25 5
        mapShow 5 0 1 11 0 0 0 2
    )"},
};

// Passes both cases to vrtest::expectCases along with c2scene15_12 and chap02test::kForm. Its
// traces start at closeEventView and battle 1018, so this is the only test in the file that covers
// how the battle ends. c2scene15_12a picks up after openEventView instead.
TEST(Chap02Scenes, c2scene15_12) { vrtest::expectCases(c2scene15_12, kC2scene15_12, chap02test::kForm); }

// Each case starts at set 11592=1 and closes with the same block, from set 11501=1 through
// mapShow; only the pages in between differ. chrRnd answers are used in trace order, one per pick,
// and isAlone answers one per check. Traced for "chrRnd 24 28 30 28 31 22 28; isAlone 1 0 0": the
// first three picks give pages 24, 28 and 30. The first check answers 1, which adds a hero page
// before the fourth pick. That pick, 28, brings four 28 pages. After the waking, 31 brings three
// 31 pages. 22 is not in the pick list and adds no page. The last pick, 28, adds page 28 and then
// hero.
const vrtest::SceneCase kC2scene15_12a[] = {
    {"nobody with the hero, not watched", "chrRnd noBranch; isAlone 1 1 1", "", R"(
        set 11592=1
        playMidi 9 0
        page kingVoice 1
        page kingVoice 1
        page kingVoice 1
        stopMidi -1
        mapJump 69 4
        page kingVoice 1
        page kingVoice 1
        stopMidi 0
        page hero 1
        playMidi 118 0
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page hero 1
        isAlone 21 23 24 26 27 28 29 30 (== 1)
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30
        page hero 1
        page hero 1
        stopMidi -1
        page hero 1
        page 25 1
        drawEV 130 1 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        stopMidi 0
        page 25 1
        page 25 1
        page 25 1
        page 25 1
        s069so001 6
        page 25 1
        clearCG 1
        mapJump 69 7
        playMidi 3 0
        page 25 1
        mapJump 69 8
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (alone) "……いや、目を覚ましてくれてよかった。"
        page 25 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page hero 1
        page 25 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        mapJump 69 10
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        mapJump 69 12
        page 25 1
        mapJump 69 13
        page hero 1
        mapJump 69 14
        page soundEffect 1
        mapJump 69 11
        page hero 1
        page hero 1
        set 11501=1
        clearDestination
        endScenario 1500
        set 701=1599
        addParty 5
        addHurt 0 2
        subHurt 25 2
        addLove 25 5
        mapShow 5 0 1 11 0 0 0 2
    )"},
    {"watched with 21; 31 and 29; 28 with 29; 21, 26 and 29 after the waking", "chrRnd 31 31 21 24 28 24 21 29; isAlone 0 0 0",
     "11513=1 10021=1 10026=1 10029=1 10031=1", R"(
        set 11592=1
        playMidi 9 0
        page kingVoice 1
        page kingVoice 1
        page kingVoice 1
        stopMidi -1
        mapJump 69 4
        page kingVoice 1
        page kingVoice 1
        stopMidi 0
        page hero 1
        playMidi 118 0
        chrRnd 21 23 24 26 27 28 29 30 31
        page 31 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page soundEffect 1
        page 29 1
        page hero 1
        page hero 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page hero 1
        page 21 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page hero 1
        isAlone 21 23 24 26 27 28 29 30 (== 1)
        chrRnd 21 23 24 26 27 28 29 30
        page 24 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page hero 1
        page 31 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page soundEffect 1
        page 29 1
        page hero 1
        page hero 1
        stopMidi -1
        page hero 1
        page 25 1
        drawEV 130 1 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        stopMidi 0
        page 25 1
        page 25 1
        page 25 1
        page 25 1
        s069so001 6
        page 25 1
        clearCG 1
        mapJump 69 7
        playMidi 3 0
        page 29 1
        page 21 1
        page 26 1
        page 25 1
        mapJump 69 8
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "……いや、みんな無事でよかった。"
        page 25 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 24 1
        page hero 1
        page 25 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 25 1
        page 29 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 29 1
        page 25 1
        page 29 1
        page 25 1
        mapJump 69 10
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1
        mapJump 69 12
        page 25 1
        mapJump 69 13
        page hero 1
        mapJump 69 14
        page soundEffect 1
        mapJump 69 11
        page hero 1
        page hero 1
        set 11501=1
        clearDestination
        endScenario 1500
        set 701=1599
        addParty 5
        addHurt 0 2
        subHurt 25 2
        addLove 25 5
        mapShow 5 0 1 11 0 0 0 2
    )"},
    {"watched without 21; 31 without 29; 31 where he has no case; alone at the end", "chrRnd 26 31 23 31 31 21; isAlone 0 0 1",
     "11513=1 10031=2 10029=2", R"(
        set 11592=1
        playMidi 9 0
        page kingVoice 1
        page kingVoice 1
        page kingVoice 1
        stopMidi -1
        mapJump 69 4
        page kingVoice 1
        page kingVoice 1
        stopMidi 0
        page hero 1
        playMidi 118 0
        chrRnd 21 23 24 26 27 28 29 30 31
        page 26 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 23 1
        page hero 1
        isAlone 21 23 24 26 27 28 29 30 (== 1)
        chrRnd 21 23 24 26 27 28 29 30
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30
        page hero 1
        page hero 1
        stopMidi -1
        page hero 1
        page 25 1
        drawEV 130 1 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        stopMidi 0
        page 25 1
        page 25 1
        page 25 1
        page 25 1
        s069so001 6
        page 25 1
        clearCG 1
        mapJump 69 7
        playMidi 3 0
        page 25 1
        mapJump 69 8
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "……いや、みんな無事でよかった。"
        page 25 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 21 1
        page 25 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        mapJump 69 10
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        mapJump 69 12
        page 25 1
        mapJump 69 13
        page hero 1
        mapJump 69 14
        page soundEffect 1
        mapJump 69 11
        page hero 1
        page hero 1
        set 11501=1
        clearDestination
        endScenario 1500
        set 701=1599
        addParty 5
        addHurt 0 2
        subHurt 25 2
        addLove 25 5
        mapShow 5 0 1 11 0 0 0 2
    )"},
    {"28 without 29, 31's three pages, 28 asked to go ahead", "chrRnd 24 28 30 28 31 22 28; isAlone 1 0 0", "", R"(
        set 11592=1
        playMidi 9 0
        page kingVoice 1
        page kingVoice 1
        page kingVoice 1
        stopMidi -1
        mapJump 69 4
        page kingVoice 1
        page kingVoice 1
        stopMidi 0
        page hero 1
        playMidi 118 0
        chrRnd 21 23 24 26 27 28 29 30 31
        page 24 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 28 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 30 1
        page hero 1
        isAlone 21 23 24 26 27 28 29 30 (== 1)
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        stopMidi -1
        page hero 1
        page 25 1
        drawEV 130 1 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        stopMidi 0
        page 25 1
        page 25 1
        page 25 1
        page 25 1
        s069so001 6
        page 25 1
        clearCG 1
        mapJump 69 7
        playMidi 3 0
        page 25 1
        mapJump 69 8
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "……いや、みんな無事でよかった。"
        page 25 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 31 1
        page 31 1
        page 31 1
        page 25 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 26 27 28 29 30 31
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 28 1
        page hero 1
        mapJump 69 10
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1
        mapJump 69 12
        page 25 1
        mapJump 69 13
        page hero 1
        mapJump 69 14
        page soundEffect 1
        mapJump 69 11
        page hero 1
        page hero 1
        set 11501=1
        clearDestination
        endScenario 1500
        set 701=1599
        addParty 5
        addHurt 0 2
        subHurt 25 2
        addLove 25 5
        mapShow 5 0 1 11 0 0 0 2
    )"},
    {"29 with 30; the hero's two pages", "chrRnd noBranch 26 noBranch 29 noBranch; isAlone 1 1 1", "10030=1", R"(
        set 11592=1
        playMidi 9 0
        page kingVoice 1
        page kingVoice 1
        page kingVoice 1
        stopMidi -1
        mapJump 69 4
        page kingVoice 1
        page kingVoice 1
        stopMidi 0
        page hero 1
        playMidi 118 0
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 26 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page hero 1
        isAlone 21 23 24 26 27 28 29 30 (== 1)
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page 30 1
        page hero 1
        stopMidi -1
        page hero 1
        page 25 1
        drawEV 130 1 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        stopMidi 0
        page 25 1
        page 25 1
        page 25 1
        page 25 1
        s069so001 6
        page 25 1
        clearCG 1
        mapJump 69 7
        playMidi 3 0
        page 25 1
        mapJump 69 8
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (alone) "……いや、目を覚ましてくれてよかった。"
        page 25 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page hero 1
        page 25 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        mapJump 69 10
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        mapJump 69 12
        page 25 1
        mapJump 69 13
        page hero 1
        mapJump 69 14
        page soundEffect 1
        mapJump 69 11
        page hero 1
        page hero 1
        set 11501=1
        clearDestination
        endScenario 1500
        set 701=1599
        addParty 5
        addHurt 0 2
        subHurt 25 2
        addLove 25 5
        mapShow 5 0 1 11 0 0 0 2
    )"},
    {"29 without 30; 30 at the first pick without 31", "chrRnd 27 21 29 30 29 23; isAlone 0 1 1", "", R"(
        set 11592=1
        playMidi 9 0
        page kingVoice 1
        page kingVoice 1
        page kingVoice 1
        stopMidi -1
        mapJump 69 4
        page kingVoice 1
        page kingVoice 1
        stopMidi 0
        page hero 1
        playMidi 118 0
        chrRnd 21 23 24 26 27 28 29 30 31
        page 27 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 29 1
        page hero 1
        isAlone 21 23 24 26 27 28 29 30 (== 1)
        chrRnd 21 23 24 26 27 28 29 30
        page 30 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        stopMidi -1
        page hero 1
        page 25 1
        drawEV 130 1 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        stopMidi 0
        page 25 1
        page 25 1
        page 25 1
        page 25 1
        s069so001 6
        page 25 1
        clearCG 1
        mapJump 69 7
        playMidi 3 0
        page 25 1
        mapJump 69 8
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (alone) "……いや、目を覚ましてくれてよかった。"
        page 25 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 23 1
        page 25 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        mapJump 69 10
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        mapJump 69 12
        page 25 1
        mapJump 69 13
        page hero 1
        mapJump 69 14
        page soundEffect 1
        mapJump 69 11
        page hero 1
        page hero 1
        set 11501=1
        clearDestination
        endScenario 1500
        set 701=1599
        addParty 5
        addHurt 0 2
        subHurt 25 2
        addLove 25 5
        mapShow 5 0 1 11 0 0 0 2
    )"},
    {"watched, 21 absent; nobody answers the two remarks before the two alone", "chrRnd 21 21 21 21 21 21 noBranch noBranch; isAlone 0 0 0", "11513=1", R"(
        set 11592=1
        playMidi 9 0
        page kingVoice 1
        page kingVoice 1
        page kingVoice 1
        stopMidi -1
        mapJump 69 4
        page kingVoice 1
        page kingVoice 1
        stopMidi 0
        page hero 1
        playMidi 118 0
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page hero 1
        isAlone 21 23 24 26 27 28 29 30 (== 1)
        chrRnd 21 23 24 26 27 28 29 30
        page 21 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        stopMidi -1
        page hero 1
        page 25 1
        drawEV 130 1 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        stopMidi 0
        page 25 1
        page 25 1
        page 25 1
        page 25 1
        s069so001 6
        page 25 1
        clearCG 1
        mapJump 69 7
        playMidi 3 0
        page 25 1
        mapJump 69 8
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "……いや、みんな無事でよかった。"
        page 25 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 21 1
        page 25 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 26 27 28 29 30 31
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        mapJump 69 10
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1
        mapJump 69 12
        page 25 1
        mapJump 69 13
        page hero 1
        mapJump 69 14
        page soundEffect 1
        mapJump 69 11
        page hero 1
        page hero 1
        set 11501=1
        clearDestination
        endScenario 1500
        set 701=1599
        addParty 5
        addHurt 0 2
        subHurt 25 2
        addLove 25 5
        mapShow 5 0 1 11 0 0 0 2
    )"},
    {"23 after the voice fades, at 25's side and at the kiss; 26 once she is awake; 21 goes ahead", "chrRnd 23 23 21 21 23 26 21 21; isAlone 0 0 0", "", R"(
        set 11592=1
        playMidi 9 0
        page kingVoice 1
        page kingVoice 1
        page kingVoice 1
        stopMidi -1
        mapJump 69 4
        page kingVoice 1
        page kingVoice 1
        stopMidi 0
        page hero 1
        playMidi 118 0
        chrRnd 21 23 24 26 27 28 29 30 31
        page 23 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 23 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page hero 1
        isAlone 21 23 24 26 27 28 29 30 (== 1)
        chrRnd 21 23 24 26 27 28 29 30
        page 21 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        stopMidi -1
        page hero 1
        page 25 1
        drawEV 130 1 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        stopMidi 0
        page 25 1
        page 25 1
        page 25 1
        page 25 1
        s069so001 6
        page 25 1
        clearCG 1
        mapJump 69 7
        playMidi 3 0
        page 25 1
        mapJump 69 8
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "……いや、みんな無事でよかった。"
        page 25 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 26 1
        page 25 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        mapJump 69 10
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1
        mapJump 69 12
        page 25 1
        mapJump 69 13
        page hero 1
        mapJump 69 14
        page soundEffect 1
        mapJump 69 11
        page hero 1
        page hero 1
        set 11501=1
        clearDestination
        endScenario 1500
        set 701=1599
        addParty 5
        addHurt 0 2
        subHurt 25 2
        addLove 25 5
        mapShow 5 0 1 11 0 0 0 2
    )"},
    {"28 after the voice fades; 24 at her side and at the kiss; 27 once she is awake; 23 goes ahead", "chrRnd 28 24 21 21 24 27 21 23; isAlone 0 0 0", "", R"(
        set 11592=1
        playMidi 9 0
        page kingVoice 1
        page kingVoice 1
        page kingVoice 1
        stopMidi -1
        mapJump 69 4
        page kingVoice 1
        page kingVoice 1
        stopMidi 0
        page hero 1
        playMidi 118 0
        chrRnd 21 23 24 26 27 28 29 30 31
        page 28 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 24 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page hero 1
        isAlone 21 23 24 26 27 28 29 30 (== 1)
        chrRnd 21 23 24 26 27 28 29 30
        page 21 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        stopMidi -1
        page hero 1
        page 25 1
        drawEV 130 1 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        stopMidi 0
        page 25 1
        page 25 1
        page 25 1
        page 25 1
        s069so001 6
        page 25 1
        clearCG 1
        mapJump 69 7
        playMidi 3 0
        page 25 1
        mapJump 69 8
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "……いや、みんな無事でよかった。"
        page 25 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 27 1
        page 27 1
        page 25 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 23 1
        mapJump 69 10
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1
        mapJump 69 12
        page 25 1
        mapJump 69 13
        page hero 1
        mapJump 69 14
        page soundEffect 1
        mapJump 69 11
        page hero 1
        page hero 1
        set 11501=1
        clearDestination
        endScenario 1500
        set 701=1599
        addParty 5
        addHurt 0 2
        subHurt 25 2
        addLove 25 5
        mapShow 5 0 1 11 0 0 0 2
    )"},
    {"29 after the voice fades; 27 at her side; 26 at the kiss; 28 once she is awake; 24 goes ahead", "chrRnd 29 27 21 21 26 28 21 24; isAlone 0 0 0", "", R"(
        set 11592=1
        playMidi 9 0
        page kingVoice 1
        page kingVoice 1
        page kingVoice 1
        stopMidi -1
        mapJump 69 4
        page kingVoice 1
        page kingVoice 1
        stopMidi 0
        page hero 1
        playMidi 118 0
        chrRnd 21 23 24 26 27 28 29 30 31
        page 29 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 27 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page hero 1
        isAlone 21 23 24 26 27 28 29 30 (== 1)
        chrRnd 21 23 24 26 27 28 29 30
        page 21 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        stopMidi -1
        page hero 1
        page 25 1
        drawEV 130 1 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        stopMidi 0
        page 25 1
        page 25 1
        page 25 1
        page 25 1
        s069so001 6
        page 25 1
        clearCG 1
        mapJump 69 7
        playMidi 3 0
        page 25 1
        mapJump 69 8
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "……いや、みんな無事でよかった。"
        page 25 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 28 1
        page 28 1
        page 25 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 24 1
        mapJump 69 10
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1
        mapJump 69 12
        page 25 1
        mapJump 69 13
        page hero 1
        mapJump 69 14
        page soundEffect 1
        mapJump 69 11
        page hero 1
        page hero 1
        set 11501=1
        clearDestination
        endScenario 1500
        set 701=1599
        addParty 5
        addHurt 0 2
        subHurt 25 2
        addLove 25 5
        mapShow 5 0 1 11 0 0 0 2
    )"},
    {"30 after the voice fades; 29 at her side; 27 at the kiss; 29 once she is awake; 26 goes ahead", "chrRnd 30 29 21 21 27 29 21 26; isAlone 0 0 0", "", R"(
        set 11592=1
        playMidi 9 0
        page kingVoice 1
        page kingVoice 1
        page kingVoice 1
        stopMidi -1
        mapJump 69 4
        page kingVoice 1
        page kingVoice 1
        stopMidi 0
        page hero 1
        playMidi 118 0
        chrRnd 21 23 24 26 27 28 29 30 31
        page 30 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 29 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page hero 1
        isAlone 21 23 24 26 27 28 29 30 (== 1)
        chrRnd 21 23 24 26 27 28 29 30
        page 21 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        stopMidi -1
        page hero 1
        page 25 1
        drawEV 130 1 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        stopMidi 0
        page 25 1
        page 25 1
        page 25 1
        page 25 1
        s069so001 6
        page 25 1
        clearCG 1
        mapJump 69 7
        playMidi 3 0
        page 25 1
        mapJump 69 8
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "……いや、みんな無事でよかった。"
        page 25 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 29 1
        page 29 1
        page 25 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 26 1
        mapJump 69 10
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1
        mapJump 69 12
        page 25 1
        mapJump 69 13
        page hero 1
        mapJump 69 14
        page soundEffect 1
        mapJump 69 11
        page hero 1
        page hero 1
        set 11501=1
        clearDestination
        endScenario 1500
        set 701=1599
        addParty 5
        addHurt 0 2
        subHurt 25 2
        addLove 25 5
        mapShow 5 0 1 11 0 0 0 2
    )"},
    {"30 at her side and once she is awake; 27 goes ahead", "chrRnd 21 30 21 21 21 30 21 27; isAlone 0 0 0", "", R"(
        set 11592=1
        playMidi 9 0
        page kingVoice 1
        page kingVoice 1
        page kingVoice 1
        stopMidi -1
        mapJump 69 4
        page kingVoice 1
        page kingVoice 1
        stopMidi 0
        page hero 1
        playMidi 118 0
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 30 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page hero 1
        isAlone 21 23 24 26 27 28 29 30 (== 1)
        chrRnd 21 23 24 26 27 28 29 30
        page 21 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        stopMidi -1
        page hero 1
        page 25 1
        drawEV 130 1 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        stopMidi 0
        page 25 1
        page 25 1
        page 25 1
        page 25 1
        s069so001 6
        page 25 1
        clearCG 1
        mapJump 69 7
        playMidi 3 0
        page 25 1
        mapJump 69 8
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "……いや、みんな無事でよかった。"
        page 25 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 30 1
        page 30 1
        page 25 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 27 1
        mapJump 69 10
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1
        mapJump 69 12
        page 25 1
        mapJump 69 13
        page hero 1
        mapJump 69 14
        page soundEffect 1
        mapJump 69 11
        page hero 1
        page hero 1
        set 11501=1
        clearDestination
        endScenario 1500
        set 701=1599
        addParty 5
        addHurt 0 2
        subHurt 25 2
        addLove 25 5
        mapShow 5 0 1 11 0 0 0 2
    )"},
    {"30 goes ahead", "chrRnd 21 21 21 21 21 21 21 30; isAlone 0 0 0", "", R"(
        set 11592=1
        playMidi 9 0
        page kingVoice 1
        page kingVoice 1
        page kingVoice 1
        stopMidi -1
        mapJump 69 4
        page kingVoice 1
        page kingVoice 1
        stopMidi 0
        page hero 1
        playMidi 118 0
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page hero 1
        isAlone 21 23 24 26 27 28 29 30 (== 1)
        chrRnd 21 23 24 26 27 28 29 30
        page 21 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        stopMidi -1
        page hero 1
        page 25 1
        drawEV 130 1 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        stopMidi 0
        page 25 1
        page 25 1
        page 25 1
        page 25 1
        s069so001 6
        page 25 1
        clearCG 1
        mapJump 69 7
        playMidi 3 0
        page 25 1
        mapJump 69 8
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "……いや、みんな無事でよかった。"
        page 25 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 21 1
        page 25 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 30 1
        mapJump 69 10
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1
        mapJump 69 12
        page 25 1
        mapJump 69 13
        page hero 1
        mapJump 69 14
        page soundEffect 1
        mapJump 69 11
        page hero 1
        page hero 1
        set 11501=1
        clearDestination
        endScenario 1500
        set 701=1599
        addParty 5
        addHurt 0 2
        subHurt 25 2
        addLove 25 5
        mapShow 5 0 1 11 0 0 0 2
    )"},
    {"31 goes ahead", "chrRnd 21 21 21 21 21 21 21 31; isAlone 0 0 0", "", R"(
        set 11592=1
        playMidi 9 0
        page kingVoice 1
        page kingVoice 1
        page kingVoice 1
        stopMidi -1
        mapJump 69 4
        page kingVoice 1
        page kingVoice 1
        stopMidi 0
        page hero 1
        playMidi 118 0
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page hero 1
        isAlone 21 23 24 26 27 28 29 30 (== 1)
        chrRnd 21 23 24 26 27 28 29 30
        page 21 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        stopMidi -1
        page hero 1
        page 25 1
        drawEV 130 1 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        stopMidi 0
        page 25 1
        page 25 1
        page 25 1
        page 25 1
        s069so001 6
        page 25 1
        clearCG 1
        mapJump 69 7
        playMidi 3 0
        page 25 1
        mapJump 69 8
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "……いや、みんな無事でよかった。"
        page 25 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 21 1
        page 25 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 31 1
        mapJump 69 10
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1
        mapJump 69 12
        page 25 1
        mapJump 69 13
        page hero 1
        mapJump 69 14
        page soundEffect 1
        mapJump 69 11
        page hero 1
        page hero 1
        set 11501=1
        clearDestination
        endScenario 1500
        set 701=1599
        addParty 5
        addHurt 0 2
        subHurt 25 2
        addLove 25 5
        mapShow 5 0 1 11 0 0 0 2
    )"},
    {"30 at the kiss", "chrRnd 21 21 21 21 30 21 21 21; isAlone 0 0 0", "", R"(
        set 11592=1
        playMidi 9 0
        page kingVoice 1
        page kingVoice 1
        page kingVoice 1
        stopMidi -1
        mapJump 69 4
        page kingVoice 1
        page kingVoice 1
        stopMidi 0
        page hero 1
        playMidi 118 0
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page hero 1
        isAlone 21 23 24 26 27 28 29 30 (== 1)
        chrRnd 21 23 24 26 27 28 29 30
        page 21 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        stopMidi -1
        page hero 1
        page 25 1
        drawEV 130 1 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        stopMidi 0
        page 25 1
        page 25 1
        page 25 1
        page 25 1
        s069so001 6
        page 25 1
        clearCG 1
        mapJump 69 7
        playMidi 3 0
        page 25 1
        mapJump 69 8
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "……いや、みんな無事でよかった。"
        page 25 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 21 1
        page 25 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        mapJump 69 10
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1
        mapJump 69 12
        page 25 1
        mapJump 69 13
        page hero 1
        mapJump 69 14
        page soundEffect 1
        mapJump 69 11
        page hero 1
        page hero 1
        set 11501=1
        clearDestination
        endScenario 1500
        set 701=1599
        addParty 5
        addHurt 0 2
        subHurt 25 2
        addLove 25 5
        mapShow 5 0 1 11 0 0 0 2
    )"},
};

// The hero's line after mapJump 69 8 follows the second isAlone answer: 1 gives the (alone) text,
// as in "isAlone 0 1 1", and 0 gives the (group) text, as in "isAlone 1 0 0". A third answer of 1,
// as in "isAlone 0 0 1", skips the two picks before mapJump 69 10 and shortens the hero and 25
// exchange that follows. A noBranch answer adds no character page. With 10030=1, 29's three pages
// are followed by page 30 and a hero page. The "29 without 30" case has an empty list and gets no
// such pair.
TEST(Chap02Scenes, c2scene15_12a) { vrtest::expectCases(c2scene15_12a, kC2scene15_12a, chap02test::kForm); }

} // namespace
