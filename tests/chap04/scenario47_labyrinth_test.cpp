// Scenario 47 in the labyrinth: the falls, the elevator's forms, rides and
// button, the gem, the crystal ball, daylight, and the gem handed over,
// which opens scenario 48.
#include <gtest/gtest.h>

#include "chap04_cases.h"

namespace {

// Variable 214 marks the first fall. At 14, 15 or 16 the first step sets 14706, 14707 or 14708
// respectively, while 17 sets nothing. With 214 unset the shorter later-fall talk runs and no flag
// is set, whichever of 14706 to 14708 is preset. The length of the talk follows the pick: 26
// brings sound-effect pages, 24 two lines, and noBranch one hero page.
const vrtest::SceneCase kC4scene47_06[] = {
    {"first fall, kind 14; 26 picked", "chrRnd 26", "214=14", R"(
        playMidi 118 0
        set 14706=1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page soundEffect 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page soundEffect 1
        page hero 1
    )"},
    {"first fall, kind 15; 21 picked", "chrRnd 21", "214=15", R"(
        playMidi 118 0
        set 14707=1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
    )"},
    {"first fall, kind 16; nobody picked", "chrRnd noBranch", "214=16", R"(
        playMidi 118 0
        set 14708=1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
    )"},
    {"first fall, kind 17: no flag", "chrRnd 30", "214=17", R"(
        playMidi 118 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        page 30 1
    )"},
    {"a later fall: 26 picked", "chrRnd 26", "14707=1", R"(
        playMidi 118 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page 26 1
        page soundEffect 1
        page hero 1
        page 26 1
    )"},
    {"a later fall: 24 picked", "chrRnd 24", "14708=2", R"(
        playMidi 118 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page 24 1
    )"},
    {"a later fall: nobody picked", "chrRnd noBranch", "14706=1", R"(
        playMidi 118 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
    )"},
};

// Presets pick the elevator form. With 14717 or 14718 at 1 there is one draw and choose 2 [18 18].
// Answer 1 sets 14720 and 14794 and jumps to 68 4, 2 jumps to 68 3, and 0 ends. A companion flag
// at 1, with 14709 unset, gives two draws, sets 14709=1, then runs choose 2 [8 8], and taking or
// refusing sets 14710 or 14711. A nonzero 14709 leaves only choose 2 [12 12]. Otherwise the button
// form runs. Declining it sets 14715=1, which picks the after-refusal form. Pressing jumps to 68 1
// and then to 68 4.
const vrtest::SceneCase kC4scene47_07[] = {
    {"the ride down taken", "chrRnd 23; messSelectStart 1", "14718=1 10021=1", R"(
        playMidi 118 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        choose 2 [18 18]
        set 14720=1
        set 14794=1
        mapJump 68 4
    )"},
    {"the ride down refused", "chrRnd noBranch; messSelectStart 2", "14717=1", R"(
        playMidi 118 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        choose 2 [18 18]
        page hero 1
        mapJump 68 3
    )"},
    {"the ride down, no answer", "chrRnd 25; messSelectStart 0", "14717=1", R"(
        playMidi 118 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        choose 2 [18 18]
    )"},
    {"a knowing companion, first visit: 31 and 24, the ride taken", "chrRnd 31 24; messSelectStart 1", "10031=1", R"(
        playMidi 118 0
        page hero 1
        chrRnd 21 25 28 31
        page 31 1
        chrRnd 23 24 27
        page hero 1
        page 24 1
        page hero 1
        page 31 1
        page hero 1
        page 24 1
        page 31 1
        page hero 1
        page 24 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page s47HeroAnd31 1
        set 14709=1
        page hero 1
        choose 2 [8 8]
        set 14710=1
        set 14794=1
        playMidi 3 0
        page hero 1
        chrRnd 21 25 28 31
        chrRnd 23 26 29 30
        page hero 1
        page soundEffect 1
        page hero 1
        mapJump 68 4
    )"},
    {"first visit: 28 and nobody second, the ride refused", "chrRnd 28 noBranch; messSelectStart 2", "10025=1", R"(
        playMidi 118 0
        page hero 1
        chrRnd 21 25 28 31
        page 28 1
        chrRnd 23 24 27
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        set 14709=1
        page hero 1
        choose 2 [8 8]
        page hero 1
        set 14711=1
        mapJump 68 3
    )"},
    {"first visit: 21 and 23, no answer", "chrRnd 21 23; messSelectStart 0", "10028=1", R"(
        playMidi 118 0
        page hero 1
        chrRnd 21 25 28 31
        page 21 1
        chrRnd 23 24 27
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        set 14709=1
        page hero 1
        choose 2 [8 8]
    )"},
    {"first visit: 25 and 27", "chrRnd 25 27; messSelectStart 0", "10021=1", R"(
        playMidi 118 0
        page hero 1
        chrRnd 21 25 28 31
        page 25 1
        chrRnd 23 24 27
        page 27 1
        page hero 1
        page 25 1
        page 27 1
        page hero 1
        page 25 1
        set 14709=1
        page hero 1
        choose 2 [8 8]
    )"},
    {"first visit: nobody first, no second pick", "chrRnd noBranch; messSelectStart 0", "10021=1", R"(
        playMidi 118 0
        page hero 1
        chrRnd 21 25 28 31
        set 14709=1
        page hero 1
        choose 2 [8 8]
    )"},
    {"a later visit: the ride taken", "messSelectStart 1", "10021=1 14709=1", R"(
        playMidi 118 0
        choose 2 [12 12]
        set 14712=1
        set 14794=1
        playMidi 3 0
        page hero 1
        chrRnd 21 25 28 31
        chrRnd 23 26 29 30
        page hero 1
        page soundEffect 1
        page hero 1
        mapJump 68 4
    )"},
    {"a later visit: refused", "messSelectStart 2", "10028=1 14709=2", R"(
        playMidi 118 0
        choose 2 [12 12]
        page hero 1
        mapJump 68 3
    )"},
    {"the button after a refusal: pressed", "chrRnd 26; messSelectStart 1", "14715=1 10021=2", R"(
        playMidi 118 0
        page hero 1
        choose 2 [12 12]
        page hero 1
        page hero 1
        page soundEffect 1
        page soundEffect 1
        mapJump 68 1
        page hero 1
        chrRnd 23 26 27
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        set 14716=1
        set 14794=1
        mapJump 68 4
    )"},
    {"the button after a refusal: left", "messSelectStart 2", "14715=1", R"(
        playMidi 118 0
        page hero 1
        choose 2 [12 12]
        page hero 1
        mapJump 68 3
    )"},
    {"the button before any refusal: pressed first", "chrRnd 23 24 27; messSelectStart 1", "", R"(
        playMidi 118 0
        page hero 1
        chrRnd 23 27 29
        page 23 1
        page hero 1
        page 23 1
        chrRnd 24 26 30
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        set 14713=1
        choose 2 [12 12]
        page hero 1
        page hero 1
        page soundEffect 1
        page soundEffect 1
        mapJump 68 1
        page hero 1
        chrRnd 23 26 27
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page hero 1
        set 14714=1
        set 14794=1
        mapJump 68 4
    )"},
    {"the button: nobody picked, pressed again", "chrRnd noBranch noBranch; messSelectStart 1", "14714=1 14794=1", R"(
        playMidi 118 0
        page hero 1
        chrRnd 23 27 29
        page hero 1
        chrRnd 24 26 30
        page hero 1
        set 14713=1
        choose 2 [12 12]
        mapJump 68 4
    )"},
    {"the button: 29 and 30, declined", "chrRnd 29 30; messSelectStart 2", "", R"(
        playMidi 118 0
        page hero 1
        chrRnd 23 27 29
        page 29 1
        page hero 1
        chrRnd 24 26 30
        page 30 1
        page hero 1
        set 14713=1
        choose 2 [12 12]
        page hero 1
        set 14715=1
        mapJump 68 3
    )"},
};

// Two draws decide the roles. The first, from 21, 25, 28 and 31, speaks before the button. The
// second, from 23, 26, 29 and 30, is the presser. An answer outside a draw's list, such as 24 in
// "chrRnd 28 24", picks nobody, so there is no presser page and no choice, and the hero presses
// alone. A noBranch first draw also drops the hero page between the draws. Choice 1 adds a presser
// page and addLove; 2 makes the hero insist and applies subLove; 0 skips the press. Every case
// still ends at mapJump 68 4.
const vrtest::SceneCase kC4scene47_08[] = {
    {"21 explains, 26 presses it", "chrRnd 21 26; messSelectStart 1", "", R"(
        playMidi 3 0
        page hero 1
        chrRnd 21 25 28 31
        page 21 1
        page hero 1
        chrRnd 23 26 29 30
        page 26 1
        choose 2 [6 10]
        page hero 1
        page 26 1
        page soundEffect 1
        addLove 26 1
        page hero 1
        mapJump 68 4
    )"},
    {"23 presses it", "chrRnd noBranch 23; messSelectStart 1", "", R"(
        playMidi 3 0
        page hero 1
        chrRnd 21 25 28 31
        chrRnd 23 26 29 30
        page 23 1
        choose 2 [6 10]
        page hero 1
        page 23 1
        page 23 1
        page soundEffect 1
        addLove 23 1
        page hero 1
        mapJump 68 4
    )"},
    {"the hero insists against 30", "chrRnd 31 30; messSelectStart 2", "", R"(
        playMidi 3 0
        page hero 1
        chrRnd 21 25 28 31
        page 31 1
        page hero 1
        chrRnd 23 26 29 30
        page 30 1
        choose 2 [6 10]
        page hero 1
        page 30 1
        page hero 1
        page soundEffect 1
        subLove 30 1
        page hero 1
        mapJump 68 4
    )"},
    {"no answer to 29", "chrRnd 25 29; messSelectStart 0", "", R"(
        playMidi 3 0
        page hero 1
        chrRnd 21 25 28 31
        page 25 1
        page hero 1
        chrRnd 23 26 29 30
        page 29 1
        choose 2 [6 10]
        page hero 1
        mapJump 68 4
    )"},
    {"24 is no presser: no choice", "chrRnd 28 24", "", R"(
        playMidi 3 0
        page hero 1
        chrRnd 21 25 28 31
        page 28 1
        page hero 1
        chrRnd 23 26 29 30
        page hero 1
        page soundEffect 1
        page hero 1
        mapJump 68 4
    )"},
};

// This mirrors the short ride of scene 47_07. With 14717=1, choice 1 sets 14719 and 14720 before
// mapJump 68 5. The 14718=1 cases show the refusal at 68 3 and an unanswered choice ending the
// trace. At 14717=2 only the music plays. The no-answer case gives no chrRnd answer, yet the draw
// still yields the hero's page, as noBranch does.
const vrtest::SceneCase kC4scene47_09[] = {
    {"no ride open: the music only", "", "14717=2", R"(
        playMidi 118 0
    )"},
    {"the ride up taken", "chrRnd 29; messSelectStart 1", "14717=1", R"(
        playMidi 118 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        choose 2 [18 18]
        set 14719=1
        set 14720=1
        mapJump 68 5
    )"},
    {"the ride up refused", "chrRnd noBranch; messSelectStart 2", "14718=1", R"(
        playMidi 118 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        choose 2 [18 18]
        page hero 1
        mapJump 68 3
    )"},
    {"no answer", "messSelectStart 0", "14718=1", R"(
        playMidi 118 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        choose 2 [18 18]
    )"},
};

// With 14721 at 2 only the music plays. When it is unset, a draw from 23, 25, 26, 29 and 30 runs,
// and 14721=1 is set last in the trace, after all the talk.
const vrtest::SceneCase kC4scene47_10[] = {
    {"already seen: the music only", "", "14721=2", R"(
        playMidi 118 0
    )"},
    {"23 picked", "chrRnd 23", "", R"(
        playMidi 118 0
        page hero 1
        chrRnd 23 25 26 29 30
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        set 14721=1
    )"},
    {"nobody picked", "chrRnd noBranch", "", R"(
        playMidi 118 0
        page hero 1
        chrRnd 23 25 26 29 30
        page hero 1
        page hero 1
        set 14721=1
    )"},
};

// At 14704=2 only the music plays. Otherwise item 115 is added first; scene 47_16 later removes it
// with subItem 115 1. With 14705=1 a draw from 21, 24, 27, 28 and 31 follows. Any other value, 2
// included, runs isAlone with the != 0 test and, when not alone, a draw over all companions. Each
// talking path sets 701=4702 and 14704=1, which scene 47_14 requires.
const vrtest::SceneCase kC4scene47_11[] = {
    {"already found: the music only", "", "14704=2", R"(
        playMidi 118 0
    )"},
    {"the search taken on: 27 picked", "chrRnd 27", "14705=1", R"(
        playMidi 118 0
        page parameter 1
        addItem 115 1
        page hero 1
        chrRnd 21 24 27 28 31
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        set 701=4702
        set 14704=1
    )"},
    {"the search taken on: nobody picked", "chrRnd noBranch", "14705=1", R"(
        playMidi 118 0
        page parameter 1
        addItem 115 1
        page hero 1
        chrRnd 21 24 27 28 31
        page hero 1
        set 701=4702
        set 14704=1
    )"},
    {"not taken on, the hero alone", "isAlone 1", "", R"(
        playMidi 118 0
        page parameter 1
        addItem 115 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (!= 0)
        page hero 1
        page hero 1
        set 701=4702
        set 14704=1
    )"},
    {"not taken on, 25 picked", "isAlone 0; chrRnd 25", "14705=2", R"(
        playMidi 118 0
        page parameter 1
        addItem 115 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (!= 0)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1
        set 701=4702
        set 14704=1
    )"},
    {"not taken on, nobody picked", "isAlone 0; chrRnd noBranch", "", R"(
        playMidi 118 0
        page parameter 1
        addItem 115 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (!= 0)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        set 701=4702
        set 14704=1
    )"},
};

// With 14722 unset the first meeting runs, with a draw from 21, 23, 24, 27 and 31. It sets 14722=1
// before choose 2 [10 10], so a refused first meeting is still marked. At 1, only the ball's page
// and the choice run; at 2, only the music. Choice 1 sets 14723=1 and runs mapShow 11 0 1 14 0 0 0
// 2. Choice 2 adds a hero page and sets nothing.
const vrtest::SceneCase kC4scene47_12[] = {
    {"the first meeting, 24 picked, sent up", "chrRnd 24; messSelectStart 1", "", R"(
        playMidi 118 0
        page hero 1
        page s47CrystalBall 1
        page hero 1
        page s47CrystalBall 1
        chrRnd 21 23 24 27 31
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page s47CrystalBall 1
        set 14722=1
        choose 2 [10 10]
        page s47CrystalBall 1
        set 14723=1
        mapShow 11 0 1 14 0 0 0 2
    )"},
    {"the first meeting, nobody picked, refused", "chrRnd noBranch; messSelectStart 2", "", R"(
        playMidi 118 0
        page hero 1
        page s47CrystalBall 1
        page hero 1
        page s47CrystalBall 1
        chrRnd 21 23 24 27 31
        page hero 1
        page s47CrystalBall 1
        page hero 1
        page s47CrystalBall 1
        set 14722=1
        choose 2 [10 10]
        page hero 1
    )"},
    {"a later meeting, sent up", "messSelectStart 1", "14722=1", R"(
        playMidi 118 0
        page s47CrystalBall 1
        choose 2 [10 10]
        page s47CrystalBall 1
        set 14723=1
        mapShow 11 0 1 14 0 0 0 2
    )"},
    {"a later meeting, no answer", "messSelectStart 0", "14722=1", R"(
        playMidi 118 0
        page s47CrystalBall 1
        choose 2 [10 10]
    )"},
    {"any other mark: the music only", "", "14722=2", R"(
        playMidi 118 0
    )"},
};

// Talk needs 14723=1 from scene 47_12 and 14704=1 from scene 47_11, with 14724 unset. With 14704
// unset, 14723 at 2, or 14724 already set, only the music plays. 14705=1 adds a draw from 23, 25,
// 26, 29 and 30; otherwise only the hero's page runs. Each talking path sets 14724=1 and
// destination 10500.
const vrtest::SceneCase kC4scene47_14[] = {
    {"sent up with the gem, the search taken on: 30 picked", "chrRnd 30", "14723=1 14704=1 14705=1", R"(
        playMidi 101 0
        page hero 1
        chrRnd 23 25 26 29 30
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        page 30 1
        set 14724=1
        setDestination 10500
    )"},
    {"nobody picked", "chrRnd noBranch", "14723=1 14704=1 14705=1", R"(
        playMidi 101 0
        page hero 1
        chrRnd 23 25 26 29 30
        page hero 1
        page hero 1
        set 14724=1
        setDestination 10500
    )"},
    {"the search not taken on: the hero's page only", "", "14723=1 14704=1", R"(
        playMidi 101 0
        page hero 1
        set 14724=1
        setDestination 10500
    )"},
    {"without the gem: the music only", "", "14723=1", R"(
        playMidi 101 0
    )"},
    {"already seen: the music only", "", "14723=1 14704=1 14724=1", R"(
        playMidi 101 0
    )"},
    {"not sent up: the music only", "", "14723=2 14704=1", R"(
        playMidi 101 0
    )"},
};

// One straight path spans two scenarios. Item 115 is removed, 14701 and 14725 are set, the
// destination is cleared and endScenario 4700 runs, then 701=4799, all before the music restarts.
// Afterwards 14800=1, startScenario 4800 and 701=4800 follow in that order. No isAlone answer is
// given, and the trace expects the (group) wording, as isAlone 0 gives elsewhere.
const vrtest::SceneCase kC4scene47_16[] = {
    {"the gem handed over, scenario 48 opens", "", "", R"(
        playMidi 112 0
        page hero 1
        page s46OldWoman 1
        page hero 1
        page parameter 1
        page s46OldWoman 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        subItem 115 1
        set 14701=1
        set 14725=1
        clearDestination
        endScenario 4700
        set 701=4799
        playMidi 112 0
        page hero 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s46OldWoman 1 (group) "頼んだよ、あんたたち。"
        set 14800=1
        startScenario 4800
        set 701=4800
    )"},
};

// As for scenario 46, each scene gets its own TEST, which runs its table through
// vrtest::expectCases with chap04test::kForm.
TEST(Chap04Scenario47LabyrinthScenes, c4scene47_06) { vrtest::expectCases(c4scene47_06, kC4scene47_06, chap04test::kForm); }
TEST(Chap04Scenario47LabyrinthScenes, c4scene47_07) { vrtest::expectCases(c4scene47_07, kC4scene47_07, chap04test::kForm); }
TEST(Chap04Scenario47LabyrinthScenes, c4scene47_08) { vrtest::expectCases(c4scene47_08, kC4scene47_08, chap04test::kForm); }
TEST(Chap04Scenario47LabyrinthScenes, c4scene47_09) { vrtest::expectCases(c4scene47_09, kC4scene47_09, chap04test::kForm); }
TEST(Chap04Scenario47LabyrinthScenes, c4scene47_10) { vrtest::expectCases(c4scene47_10, kC4scene47_10, chap04test::kForm); }
TEST(Chap04Scenario47LabyrinthScenes, c4scene47_11) { vrtest::expectCases(c4scene47_11, kC4scene47_11, chap04test::kForm); }
TEST(Chap04Scenario47LabyrinthScenes, c4scene47_12) { vrtest::expectCases(c4scene47_12, kC4scene47_12, chap04test::kForm); }
TEST(Chap04Scenario47LabyrinthScenes, c4scene47_14) { vrtest::expectCases(c4scene47_14, kC4scene47_14, chap04test::kForm); }
TEST(Chap04Scenario47LabyrinthScenes, c4scene47_16) { vrtest::expectCases(c4scene47_16, kC4scene47_16, chap04test::kForm); }

} // namespace
