// Scenario 43's first half: the errand given once (character 27 in the
// party, flag 14303 at 0), seen off with slot 4 run inside slot 1 or gone
// along with the others sent away; the companions' teasing by who is
// present; the arrival once; the chieftain's warm or questioning talk by
// affection on either side of 80.
#include <gtest/gtest.h>

#include "chap04_cases.h"

namespace {

// Slot 1 cases. Each entry holds a name, the scripted answers that the run's queries take in
// order, the starting registers and the expected trace, so "chrRnd noBranch 23" gives the first
// pick nothing and the second pick character 23. The seen-off case shows how party changes appear
// in the trace: character 20+n leaves with register 10040+n set to 1 and removeParty n, so
// character 27 uses 10047 and slot 7, and addParty 7 clears 10047 again. The 21-and-23 case sends
// away 21, 22, 23 and 31 (10041–10043, 10051) in the same way, while 30, at 2, counts as out.
const vrtest::SceneCase kC4scene43_01[] = {
    {"character 27 not in the party: the music alone", "", "10027=2", R"(
        playMidi 108 0
    )"},
    {"the errand given before: the music alone", "", "10027=1 14303=2", R"(
        playMidi 108 0
    )"},
    {"seen off: she leaves, slot 4 brings her back and closes the scenario", "messSelectStart 2", "10027=1", R"(
        playMidi 108 0
        page tavernMaster 1
        mapJump 38 47
        anyOrder 10: tavernMaster 5, hero 3, 27 2
        drawBU 7 1 1 1
        page 27 1
        set 14300=1
        set 14303=1
        startScenario 4300
        set 701=4300
        choose 2 [10 10]
        mapJump 38 48
        page hero 1
        mapJump 38 51
        page 27 1
        mapJump 38 50
        set 10047=1
        removeParty 7
        page hero 1
        set 14305=1
        mapJump 38 245
        playMidi 108 0
        mapJump 38 181
        page 27 1
        mapJump 38 182
        page 27 1
        page parameter 1
        page tavernMaster 1
        page hero 1
        subItem 102 1
        mapJump 38 51
        anyOrder 3: 27 2, hero 1
        mapJump 38 49
        addParty 7
        set 10047=0
        set 10529=1
        set 14301=1
        set 14310=1
        set 14311=1
        clearDestination
        endScenario 4300
        set 701=4399
        clearCG 1
    )"},
    {"no answer: the pictures cleared, nobody leaves", "messSelectStart 0", "10027=1 10021=1", R"(
        playMidi 108 0
        page tavernMaster 1
        mapJump 38 47
        anyOrder 10: tavernMaster 5, hero 3, 27 2
        drawBU 7 1 1 1
        page 27 1
        set 14300=1
        set 14303=1
        startScenario 4300
        set 701=4300
        choose 2 [10 10]
        clearCG 1
    )"},
    {"going along with characters 21 and 23: their fixed exchange, the others sent away", "messSelectStart 1; chrRnd 26",
     "10027=1 10021=1 10022=1 10023=1 10030=2 10031=1", R"(
        playMidi 108 0
        page tavernMaster 1
        mapJump 38 47
        anyOrder 10: tavernMaster 5, hero 3, 27 2
        drawBU 7 1 1 1
        page 27 1
        set 14300=1
        set 14303=1
        startScenario 4300
        set 701=4300
        choose 2 [10 10]
        mapJump 38 48
        page hero 1
        mapJump 38 51
        anyOrder 5: 27 1, hero 2, tavernMaster 2
        page 23 1
        page 21 1
        page 27 1
        page 23 1
        page 21 1
        page hero 1
        page hero 1
        page 27 1
        mapJump 38 49
        chrRnd 23 25 26 28
        page 26 1
        set 10041=1
        removeParty 1
        set 10042=1
        removeParty 2
        set 10043=1
        removeParty 3
        set 10051=1
        removeParty 11
        set 14304=1
        mapJump 38 277
        setDestination 20700
        clearCG 1
    )"},
    {"going along with character 21 alone: character 29's twelve pages, nobody at the second pick",
     "messSelectStart 1; chrRnd 29 noBranch", "10027=1 10021=1", R"(
        playMidi 108 0
        page tavernMaster 1
        mapJump 38 47
        anyOrder 10: tavernMaster 5, hero 3, 27 2
        drawBU 7 1 1 1
        page 27 1
        set 14300=1
        set 14303=1
        startScenario 4300
        set 701=4300
        choose 2 [10 10]
        mapJump 38 48
        page hero 1
        mapJump 38 51
        anyOrder 5: 27 1, hero 2, tavernMaster 2
        chrRnd 21 23 26 29 30 31
        anyOrder 12: 29 4, hero 5, 27 3
        page hero 1
        page 27 1
        mapJump 38 49
        chrRnd 23 25 26 28
        set 10041=1
        removeParty 1
        set 14304=1
        mapJump 38 277
        setDestination 20700
        clearCG 1
    )"},
    {"going along: a pick outside the list gives the tavern master's six pages; character 23's four at the second",
     "messSelectStart 1; chrRnd noBranch 23", "10027=1", R"(
        playMidi 108 0
        page tavernMaster 1
        mapJump 38 47
        anyOrder 10: tavernMaster 5, hero 3, 27 2
        drawBU 7 1 1 1
        page 27 1
        set 14300=1
        set 14303=1
        startScenario 4300
        set 701=4300
        choose 2 [10 10]
        mapJump 38 48
        page hero 1
        mapJump 38 51
        anyOrder 5: 27 1, hero 2, tavernMaster 2
        chrRnd 21 23 26 29 30 31
        anyOrder 6: tavernMaster 3, hero 2, 27 1
        page hero 1
        page 27 1
        mapJump 38 49
        chrRnd 23 25 26 28
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        set 14304=1
        mapJump 38 277
        setDestination 20700
        clearCG 1
    )"},
};

// Slot 7 cases. The talk plays only when 14304 is 1 and 14319 is still 0. That run sets 14319 to
// 1, which is why the third case, starting from that state, plays the music alone; 14304 at 2 also
// gives the music alone.
const vrtest::SceneCase kC4scene43_07[] = {
    {"travelling, not arrived: the arrival talk", "", "14304=1", R"(
        playMidi 102 0
        drawBU 7 1 1 1
        page 27 1
        page hero 1
        page 27 1
        page 27 1
        clearCG 1
        set 14319=1
        mapShow 74 8 1 1 0 0 0 2
    )"},
    {"flag 14304 at 2: the music alone", "", "14304=2", R"(
        playMidi 102 0
    )"},
    {"arrived before: the music alone", "", "14304=1 14319=1", R"(
        playMidi 102 0
    )"},
};

// The chieftain's opening pages, played on every run, and the first
// affection reading.
#define OPENING_08 "playMidi 3 0\nmapJump 377 8\npage 27 1\npage s43Chieftain 1\npage hero 1\npage s43Chieftain 1\npage hero 1\npage s43Chieftain 1\npage hero 1\npage s43Chieftain 1\npage hero 1\npage s43Chieftain 1\npage hero 1\npage s43Chieftain 1\ngetLove 27\n"

// Slot 8 cases. OPENING_08's getLove 27 takes the first scripted value. At 80 the warm talk
// follows with no second reading. Below 80 a second getLove 27 runs, so the string carries two
// values, as in "getLove 79 79", and 79 is the highest value on the questioning side. The answer
// sets the change (1: +3, 2: none, 3: -6), and these runs set 14315 where the warm run sets 14314.
// With 14312 at 2 both talks are skipped even at 90, yet that run still writes 14312=1 and
// 701=4302, as every case does.
const vrtest::SceneCase kC4scene43_08[] = {
    {"affection 80: the warm talk", "getLove 80", "", OPENING_08 R"(
        anyOrder 4: s43Chieftain 2, 27 1, hero 1
        mapJump 377 9
        page 27 1
        mapJump 377 10
        page hero 1
        page 27 1
        page s43Chieftain 1
        mapJump 377 11
        anyOrder 11: s43Chieftain 5, 27 3, hero 3
        set 14312=1
        set 14314=1
        mapShow 74 0 1 7 0 0 0 2
        set 701=4302
    )"},
    {"affection 79, answer 1: praised, affection up 3", "getLove 79 79; messSelectStart 1", "", OPENING_08 R"(
        getLove 27
        anyOrder 2: s43Chieftain 1, 27 1
        page s43Chieftain 1
        choose 3 [24 24 24]
        anyOrder 3: hero 2, s43Chieftain 1
        mapJump 377 9
        page 27 1
        mapJump 377 10
        page hero 1
        page 27 1
        page s43Chieftain 1
        mapJump 377 11
        page 27 1
        addLove 27 3
        page s43Chieftain 1
        anyOrder 2: hero 1, 27 1
        page s43Chieftain 1
        set 14312=1
        set 14315=1
        mapShow 74 0 1 7 0 0 0 2
        set 701=4302
    )"},
    {"answer 2: no affection change", "getLove 0 0; messSelectStart 2", "", OPENING_08 R"(
        getLove 27
        anyOrder 2: s43Chieftain 1, 27 1
        page s43Chieftain 1
        choose 3 [24 24 24]
        page hero 1
        mapJump 377 9
        page 27 1
        mapJump 377 10
        anyOrder 4: hero 2, 27 2
        mapJump 377 11
        page s43Chieftain 1
        page s43Chieftain 1
        anyOrder 2: hero 1, 27 1
        page s43Chieftain 1
        set 14312=1
        set 14315=1
        mapShow 74 0 1 7 0 0 0 2
        set 701=4302
    )"},
    {"answer 3: affection down 6", "getLove 0 0; messSelectStart 3", "", OPENING_08 R"(
        getLove 27
        anyOrder 2: s43Chieftain 1, 27 1
        page s43Chieftain 1
        choose 3 [24 24 24]
        page hero 1
        mapJump 377 9
        page 27 1
        mapJump 377 10
        anyOrder 6: hero 3, 27 3
        mapJump 377 11
        page s43Chieftain 1
        subLove 27 6
        page s43Chieftain 1
        anyOrder 2: hero 1, 27 1
        page s43Chieftain 1
        set 14312=1
        set 14315=1
        mapShow 74 0 1 7 0 0 0 2
        set 701=4302
    )"},
    {"no answer: the closing pages, flag 14315 set", "getLove 0 0; messSelectStart 0", "", OPENING_08 R"(
        getLove 27
        anyOrder 2: s43Chieftain 1, 27 1
        page s43Chieftain 1
        choose 3 [24 24 24]
        page s43Chieftain 1
        anyOrder 2: hero 1, 27 1
        page s43Chieftain 1
        set 14312=1
        set 14315=1
        mapShow 74 0 1 7 0 0 0 2
        set 701=4302
    )"},
    {"asked before (14312 at 2): the opening pages only", "getLove 90 90", "14312=2", OPENING_08 R"(
        getLove 27
        set 14312=1
        mapShow 74 0 1 7 0 0 0 2
        set 701=4302
    )"},
};

} // namespace

// Each test hands one scene function, its case table and chap04test::kForm to vrtest::expectCases,
// so a failure is reported under that scene's own test name.
TEST(Chap04Scenario43Scenes, c4scene43_01) { vrtest::expectCases(c4scene43_01, kC4scene43_01, chap04test::kForm); }
// This table scripts no answers; only registers 14304 and 14319 choose the branch.
TEST(Chap04Scenario43Scenes, c4scene43_07) { vrtest::expectCases(c4scene43_07, kC4scene43_07, chap04test::kForm); }
// Every case in this table scripts the affection readings, so both sides of 80 are checked
// whatever affection was stored before.
TEST(Chap04Scenario43Scenes, c4scene43_08) { vrtest::expectCases(c4scene43_08, kC4scene43_08, chap04test::kForm); }
