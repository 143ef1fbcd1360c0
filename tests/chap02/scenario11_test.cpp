// Scenario 11: the manor, the pendant handed on, the companions back.
#include <gtest/gtest.h>

#include "chap02_cases.h"

namespace {

// Both cases run from mapJump 275 12 to mapJump 275 20 and share every step up to addLove 37 10;
// they differ only in the tail. Each register 10041 to 10051 that holds 1 is cleared, and its
// member is re-added, with 10040+n giving addParty n. In the second case 10041, 10045 and 10051
// yield addParty 1, 5 and 11, while 10043=2 is left alone. 11106 and 11107 are cleared only in the
// case that set them, and 11090=1 is cleared right after subItem 103 1.
const vrtest::SceneCase kC2scene11_04[] = {
    {"nobody away: slots 4, 6 and 8 in one go", "", "11090=1 11106=1 11107=1", R"(
        mapJump 275 12
        stopMidi 0
        page hero 1
        page manorMaid 1
        page hero 1
        page manorMaid 1
        name manorMaid
        mess 1
        playMidi 12 0
        eventHitret
        page hero 1
        mapJump 275 13
        page guard 1
        page guard 1
        page hero 1
        set 11104=1
        mapJump 275 14
        set 701=1104
        playMidi 110 0
        mapJump 275 15
        page manorLadyVoice 1
        page guard 1
        page manorLady 1
        page guard 1
        stopMidi -1
        mapJump 275 16
        page manorLady 1
        mapJump 275 17
        playMidi 2 0
        anyOrder 22: hero 10, manorLady 12
        page parameter 1
        page manorLady 1
        subItem 103 1
        set 11090=0
        page hero 1
        page manorLady 1
        page hero 1
        mapJump 275 18
        page guard 1
        page guard 1
        mapJump 275 19
        page 37 1
        page manorLady 1
        page 37 1
        page manorLady 1
        page 37 1
        stopMidi -1
        addLove 37 10
        set 701=1106
        set 11101=1
        set 11105=1
        set 11106=0
        set 11107=0
        clearDestination
        endScenario 1100
        set 701=1199
        mapJump 275 20
    )"},
    {"21, 25 and 31 away come back; 23's mark of 2 stays", "", "10041=1 10043=2 10045=1 10051=1 11090=1", R"(
        mapJump 275 12
        stopMidi 0
        page hero 1
        page manorMaid 1
        page hero 1
        page manorMaid 1
        name manorMaid
        mess 1
        playMidi 12 0
        eventHitret
        page hero 1
        mapJump 275 13
        page guard 1
        page guard 1
        page hero 1
        set 11104=1
        mapJump 275 14
        set 701=1104
        playMidi 110 0
        mapJump 275 15
        page manorLadyVoice 1
        page guard 1
        page manorLady 1
        page guard 1
        stopMidi -1
        mapJump 275 16
        page manorLady 1
        mapJump 275 17
        playMidi 2 0
        anyOrder 22: hero 10, manorLady 12
        page parameter 1
        page manorLady 1
        subItem 103 1
        set 11090=0
        page hero 1
        page manorLady 1
        page hero 1
        mapJump 275 18
        page guard 1
        page guard 1
        mapJump 275 19
        page 37 1
        page manorLady 1
        page 37 1
        page manorLady 1
        page 37 1
        stopMidi -1
        addLove 37 10
        set 10041=0
        addParty 1
        set 10045=0
        addParty 5
        set 10051=0
        addParty 11
        set 701=1106
        set 11101=1
        set 11105=1
        clearDestination
        endScenario 1100
        set 701=1199
        mapJump 275 20
    )"},
};

// Hands the whole table, together with c2scene11_04 and chap02test::kForm, to vrtest::expectCases.
// Each slot in this file follows the same one-line pattern, so the entry point, the table and the
// TEST name must be kept in step by hand.
TEST(Chap02Scenes, c2scene11_04) { vrtest::expectCases(c2scene11_04, kC2scene11_04, chap02test::kForm); }

// The expected traces here equal slot 4's from its playMidi 110 0 onward, so a change to that
// shared tail has to be made in both tables. The second case sets all eleven registers 10041 to
// 10051 to 1 and expects addParty 1 through 11 in ascending order, each after its register is
// cleared. In the third case, marks of 0 and 2 (10041, 10043, 10050) are left untouched, and with
// 11090, 11106 and 11107 unset none of their clearing steps appear.
const vrtest::SceneCase kC2scene11_06[] = {
    {"nobody away: no addParty", "", "11090=1 11106=1 11107=1", R"(
        playMidi 110 0
        mapJump 275 15
        page manorLadyVoice 1
        page guard 1
        page manorLady 1
        page guard 1
        stopMidi -1
        mapJump 275 16
        page manorLady 1
        mapJump 275 17
        playMidi 2 0
        anyOrder 22: hero 10, manorLady 12
        page parameter 1
        page manorLady 1
        subItem 103 1
        set 11090=0
        page hero 1
        page manorLady 1
        page hero 1
        mapJump 275 18
        page guard 1
        page guard 1
        mapJump 275 19
        page 37 1
        page manorLady 1
        page 37 1
        page manorLady 1
        page 37 1
        stopMidi -1
        addLove 37 10
        set 701=1106
        set 11101=1
        set 11105=1
        set 11106=0
        set 11107=0
        clearDestination
        endScenario 1100
        set 701=1199
        mapJump 275 20
    )"},
    {"all eleven away come back in order",
     "", "10041=1 10042=1 10043=1 10044=1 10045=1 10046=1 10047=1 10048=1 10049=1 10050=1 10051=1 11090=1 11106=1 "
     "11107=1", R"(
        playMidi 110 0
        mapJump 275 15
        page manorLadyVoice 1
        page guard 1
        page manorLady 1
        page guard 1
        stopMidi -1
        mapJump 275 16
        page manorLady 1
        mapJump 275 17
        playMidi 2 0
        anyOrder 22: hero 10, manorLady 12
        page parameter 1
        page manorLady 1
        subItem 103 1
        set 11090=0
        page hero 1
        page manorLady 1
        page hero 1
        mapJump 275 18
        page guard 1
        page guard 1
        mapJump 275 19
        page 37 1
        page manorLady 1
        page 37 1
        page manorLady 1
        page 37 1
        stopMidi -1
        addLove 37 10
        set 10041=0
        addParty 1
        set 10042=0
        addParty 2
        set 10043=0
        addParty 3
        set 10044=0
        addParty 4
        set 10045=0
        addParty 5
        set 10046=0
        addParty 6
        set 10047=0
        addParty 7
        set 10048=0
        addParty 8
        set 10049=0
        addParty 9
        set 10050=0
        addParty 10
        set 10051=0
        addParty 11
        set 701=1106
        set 11101=1
        set 11105=1
        set 11106=0
        set 11107=0
        clearDestination
        endScenario 1100
        set 701=1199
        mapJump 275 20
    )"},
    {"marks of 0 and 2 stay, the others come back", "", "10041=2 10042=1 10043=0 10044=1 10050=2", R"(
        playMidi 110 0
        mapJump 275 15
        page manorLadyVoice 1
        page guard 1
        page manorLady 1
        page guard 1
        stopMidi -1
        mapJump 275 16
        page manorLady 1
        mapJump 275 17
        playMidi 2 0
        anyOrder 22: hero 10, manorLady 12
        page parameter 1
        page manorLady 1
        subItem 103 1
        page hero 1
        page manorLady 1
        page hero 1
        mapJump 275 18
        page guard 1
        page guard 1
        mapJump 275 19
        page 37 1
        page manorLady 1
        page 37 1
        page manorLady 1
        page 37 1
        stopMidi -1
        addLove 37 10
        set 10042=0
        addParty 2
        set 10044=0
        addParty 4
        set 701=1106
        set 11101=1
        set 11105=1
        clearDestination
        endScenario 1100
        set 701=1199
        mapJump 275 20
    )"},
};

// Runs slot 6's table the same way as slot 4's above, with the same kForm.
TEST(Chap02Scenes, c2scene11_06) { vrtest::expectCases(c2scene11_06, kC2scene11_06, chap02test::kForm); }

// With no registers set, slot 8 expects only the closing steps that slots 4 and 6 also end with,
// from set 11101=1 to set 701=1199. The trailing mapJump 275 20 of those slots is not part of it,
// and endScenario 1100 comes before 701 is set to 1199.
const vrtest::SceneCase kC2scene11_08[] = {
    {"ends the scenario", "", "", R"(
        set 11101=1
        set 11105=1
        clearDestination
        endScenario 1100
        set 701=1199
    )"},
};

// Slot 8 is checked with the same kForm as every other table in this file.
TEST(Chap02Scenes, c2scene11_08) { vrtest::expectCases(c2scene11_08, kC2scene11_08, chap02test::kForm); }

} // namespace
