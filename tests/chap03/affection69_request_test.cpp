// Affection scenario 69, the request: the letter (slot 1), the mansion with
// character 21 and character 31 along or not (slot 4), and the menu of
// slot 23 with its two forms, its three ways on and the answers it did not
// offer.
#include <gtest/gtest.h>

#include "affection69_cases.h"

namespace {

// Pins down, call by call, the three request scenes of affection scenario 69: c3scene69_01,
// c3scene69_04 and c3scene69_23. Each case gives four things: a label, the answers scripted for
// rig calls such as isAlone, getLove and messSelectStart, register presets written as
// register=value, and the calls the scene must make, in order. vrtest::expectCases runs the scene
// once for each case. Slot 4 ends at the menu whose branches slot 23 covers. A flag written in one
// case, such as 15542, is preset in another to reach a later branch. The letter needs no presets:
// 15500 goes to 1 first, and the scene ends by setting destination 12200.
const vrtest::SceneCase kC3scene69_01[] = {
    {"the letter: the scenario starts, destination 12200", "", "", R"(
        set 15500=1
        startScenario 6900
        set 701=5500
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 206
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        setDestination 12200
    )"},
};

// The two cases share one script and differ only in presets 10021 and 10031. With both at 1, the
// trace gains page 21 among the lord's pages, then page 31 and an extra hero page in the ghost's
// talk, so 59 pages become 62. Both pass through 701=5502, 5504 and 5506 in that order, and both
// set 15530 before the move to 64 11. With isAlone left unscripted, the menu comes up with three
// entries, which is the form slot 23 shows when isAlone answers 0.
const vrtest::SceneCase kC3scene69_04[] = {
    {"characters 21 and 31 absent: 59 pages, then the menu", "", "", R"(
        playMidi 110 0
        mapJump 64 10
        page s69Butler 1
        set 701=5502
        mapJump 64 9
        page s69Lord 1
        page hero 1
        page s69Lord 1
        page s69Lord 1
        page hero 1
        page s69Lord 1
        page hero 1
        page s69Lord 1
        page s69Lord 1
        page s69Lord 1
        page hero 1
        page s69Lord 1
        page s69Lord 1
        page s69Lord 1
        page s69Butler 1
        set 701=5504
        set 15530=1
        mapJump 64 11
        playMidi 3 0
        page s69Ghost 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page s69Ghost 1
        page s69Ghost 1
        page s69Ghost 1
        page s69Ghost 1
        page s69Ghost 1
        page s69Ghost 1
        page s69Ghost 1
        page s69Ghost 1
        page s69Ghost 1
        page s69Ghost 1
        page s69Ghost 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        set 701=5506
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        choose 3 [28 28 28]
    )"},
    {"characters 21 and 31 along: 62 pages", "", "10021=1 10031=1", R"(
        playMidi 110 0
        mapJump 64 10
        page s69Butler 1
        set 701=5502
        mapJump 64 9
        page s69Lord 1
        page hero 1
        page s69Lord 1
        page s69Lord 1
        page hero 1
        page s69Lord 1
        page hero 1
        page s69Lord 1
        page 21 1
        page s69Lord 1
        page s69Lord 1
        page hero 1
        page s69Lord 1
        page s69Lord 1
        page s69Lord 1
        page s69Butler 1
        set 701=5504
        set 15530=1
        mapJump 64 11
        playMidi 3 0
        page s69Ghost 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page s69Ghost 1
        page s69Ghost 1
        page s69Ghost 1
        page s69Ghost 1
        page s69Ghost 1
        page s69Ghost 1
        page s69Ghost 1
        page s69Ghost 1
        page s69Ghost 1
        page s69Ghost 1
        page s69Ghost 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page s69Ghost 1
        page 31 1
        page hero 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        set 701=5506
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        choose 3 [28 28 28]
    )"},
};

// When isAlone answers 1, the menu has two entries: 1 brings another girl and 2 gives up. Any
// other answer gives three entries, with the host choice first and those two shifted to 2 and 3,
// so answer 3 means give up or nothing depending on isAlone. Several messSelectStart values answer
// successive menus; in 1 1 3 they are the host choice, the one-entry choose 1 [6], then give up.
// Braces set a register, 650 here, when that answer is given, and the menu then ends. Register
// 15542 is tested two ways: ==1 for the jump to 64 18 and non-zero for skipping the departure
// talk, hence the case with 2.
const vrtest::SceneCase kC3scene69_23[] = {
    {"none of the girls along: two entries, bring another girl", "isAlone 1; messSelectStart 1", "", R"(
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        choose 2 [28 28]
        playMidi 3 0
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        set 15542=1
        clearDestination
        mapJump 64 12
    )"},
    {"none of the girls along: two entries, give up", "isAlone 1; messSelectStart 2", "", R"(
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        choose 2 [28 28]
        mapJump 64 13
        playMidi 110 0
        page s69Lord 1
        page hero 1
        page s69Lord 1
        page s69Lord 1
        set 15501=1
        clearDestination
        endScenario 6900
        set 701=5599
        mapShow 9 0 1 15 0 0 0 2
        mapJump 64 14
    )"},
    {"none of the girls along: an answer past the two entries does nothing", "isAlone 1; messSelectStart 3", "", R"(
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        choose 2 [28 28]
    )"},
    {"back from looking elsewhere: the jump to the mansion's 18 first, and a second departure plays no talk", "isAlone 1; messSelectStart 1", "15542=1", R"(
        mapJump 64 18
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        choose 2 [28 28]
        playMidi 3 0
        mapJump 64 12
    )"},
    {"15542 holding 2: no jump to the mansion's 18 (read as 1), yet the departure without talk (read as non-zero)", "isAlone 1; messSelectStart 1", "15542=2", R"(
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        choose 2 [28 28]
        playMidi 3 0
        mapJump 64 12
    )"},
    {"girls along: three entries, bring another girl", "isAlone 0; messSelectStart 2", "", R"(
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        choose 3 [28 28 28]
        playMidi 3 0
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        set 15542=1
        clearDestination
        mapJump 64 12
    )"},
    {"girls along: three entries, give up", "isAlone 0; messSelectStart 3", "", R"(
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        choose 3 [28 28 28]
        mapJump 64 13
        playMidi 110 0
        page s69Lord 1
        page hero 1
        page s69Lord 1
        page s69Lord 1
        set 15501=1
        clearDestination
        endScenario 6900
        set 701=5599
        mapShow 9 0 1 15 0 0 0 2
        mapJump 64 14
    )"},
    {"a girl of the party refuses: the menu again, then give up", "isAlone 0; messSelectStart 1 1 3; getLove 9", "10021=1 3051=10", R"(
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        choose 3 [28 28 28]
        playMidi 3 0
        choose 1 [6]
        getLove 21
        page hero 1
        drawBU 1 2 1 1
        page 21 1
        page s69Ghost 1
        page 21 1
        page s69Ghost 1
        page s69Ghost 1
        page 21 1
        page s69Ghost 1
        page hero 1
        clearCG 1
        set 15511=1
        choose 3 [28 28 28]
        mapJump 64 13
        playMidi 110 0
        page s69Lord 1
        page hero 1
        page s69Lord 1
        page s69Lord 1
        set 15501=1
        clearDestination
        endScenario 6900
        set 701=5599
        mapShow 9 0 1 15 0 0 0 2
        mapJump 64 14
    )"},
    {"the host choice names nobody: the menu again, then bring another girl", "isAlone 0; messSelectStart 1 2 2", "10021=1", R"(
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        choose 3 [28 28 28]
        playMidi 3 0
        choose 1 [6]
        choose 3 [28 28 28]
        playMidi 3 0
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        set 15542=1
        clearDestination
        mapJump 64 12
    )"},
    {"an answer the menu did not offer leaves it", "isAlone 0; messSelectStart 0", "", R"(
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        choose 3 [28 28 28]
    )"},
    {"an answer past the three entries leaves it", "isAlone 0; messSelectStart 4", "", R"(
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        choose 3 [28 28 28]
    )"},
    {"an abort raised at the menu: the host choice returns at once and the menu ends", "isAlone 0; messSelectStart 1 {650=1}", "10021=1", R"(
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        choose 3 [28 28 28]
    )"},
    {"an abort raised during a refusal: the refusal plays out and the menu ends", "isAlone 0; messSelectStart 1 1; getLove 9 {650=2}", "10021=1 3051=10", R"(
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        choose 3 [28 28 28]
        playMidi 3 0
        choose 1 [6]
        getLove 21
        page hero 1
        drawBU 1 2 1 1
        page 21 1
        page s69Ghost 1
        page 21 1
        page s69Ghost 1
        page s69Ghost 1
        page 21 1
        page s69Ghost 1
        page hero 1
        clearCG 1
        set 15511=1
    )"},
};

// Each TEST hands a scene function and its case table to vrtest::expectCases with the shared
// affection69test::kForm, so a new case needs only a table entry. The letter has a single case,
// run with no presets and no scripted answers.
TEST(Chap03Scenes, c3scene69_01) { vrtest::expectCases(c3scene69_01, kC3scene69_01, affection69test::kForm); }
// The slot-4 labels state the page counts, 59 and 62, so a change to either trace should keep its
// label in step. Both traces end on the same isAlone and choose lines, which is where slot 23
// takes over.
TEST(Chap03Scenes, c3scene69_04) { vrtest::expectCases(c3scene69_04, kC3scene69_04, affection69test::kForm); }
// The slot-23 table holds thirteen cases. They cover each way on through both menu forms, the
// out-of-range answers (0, 3 with two entries, 4 with three) that end the scene right after
// choose, the 15542 return trips, a refusal, an empty host choice and two aborts.
TEST(Chap03Scenes, c3scene69_23) { vrtest::expectCases(c3scene69_23, kC3scene69_23, affection69test::kForm); }

} // namespace
