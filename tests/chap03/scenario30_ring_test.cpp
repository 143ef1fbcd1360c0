// Scenario 30, slots 3 to 11: the ruins, the ring, the hand-over, the test
// flight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chap03_cases.h"

namespace {

// Checks scenes 3, 5, 6, 7, 9 and 11 of scenario 30 against tables of expected command traces,
// with one gtest per scene. Each vrtest::SceneCase row holds a case name, the picks for the
// trace's chrRnd draws in order (noBranch where no candidate speaks), the registers preset before
// the run, and the expected trace. The tables chain through shared registers. Scene 3 sets
// 12903=1, which scene 5 needs. Scene 6's third search sets 13023 and adds item 110, and scene 7
// needs 13023 and sets 13007 and 13024. Scene 9 takes item 110 and ends the scenario only after
// scene 7.
const vrtest::SceneCase kC3scene30_03[] = {
    {"25 present tells of the ruins; 28 at the tavern", "chrRnd 28", "10025=1", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page tavernMaster 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        set 701=3002
        set 12903=1
        setDestination 24000
    )"},
    {"the master tells of the ruins; nobody answers", "chrRnd noBranch", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        set 701=3002
        set 12903=1
        setDestination 24000
    )"},
    {"21 remarks", "chrRnd 21", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        page hero 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        set 701=3002
        set 12903=1
        setDestination 24000
    )"},
    {"23 remarks", "chrRnd 23", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        set 701=3002
        set 12903=1
        setDestination 24000
    )"},
    {"24 remarks", "chrRnd 24", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        set 701=3002
        set 12903=1
        setDestination 24000
    )"},
};

// Scene 3 rows differ only in the tavern draw over the ten candidates, plus two extra lines for 25
// late in the talk when 10025=1 is preset. Every row still ends with 701=3002, 12903=1 and
// destination 24000, so the pick changes speech but never state.
TEST(Chap03Scenes, c3scene30_03) { vrtest::expectCases(c3scene30_03, kC3scene30_03, chap03test::kForm); }

// First arrival needs 12903=1 with 13002 unset. Its two draws come from disjoint lists, 21 25 28
// 31 and then 23 24 26 27 29, so a pick string such as "chrRnd 31 24" names one member of each
// list, in that order.
const vrtest::SceneCase kC3scene30_05[] = {
    {"first arrival: 21 and 23", "chrRnd 21 23", "12903=1", R"(
        playMidi 117 0
        page hero 1
        chrRnd 21 25 28 31
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        chrRnd 23 24 26 27 29
        page 23 1
        page hero 1
        set 13002=1
    )"},
    {"first arrival: nobody in either line", "chrRnd noBranch noBranch", "12903=1", R"(
        playMidi 117 0
        page hero 1
        chrRnd 21 25 28 31
        page hero 1
        chrRnd 23 24 26 27 29
        page hero 1
        set 13002=1
    )"},
    {"first arrival: 31 and 24", "chrRnd 31 24", "12903=1", R"(
        playMidi 117 0
        page hero 1
        chrRnd 21 25 28 31
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        chrRnd 23 24 26 27 29
        page 24 1
        page hero 1
        page hero 1
        set 13002=1
    )"},
    {"first arrival: 25 and 26", "chrRnd 25 26", "12903=1", R"(
        playMidi 117 0
        page hero 1
        chrRnd 21 25 28 31
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        chrRnd 23 24 26 27 29
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        set 13002=1
    )"},
    {"first arrival: 28 and 29", "chrRnd 28 29", "12903=1", R"(
        playMidi 117 0
        page hero 1
        chrRnd 21 25 28 31
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        chrRnd 23 24 26 27 29
        page 29 1
        page hero 1
        set 13002=1
    )"},
    {"before the tavern: the music only", "", "", R"(
        playMidi 117 0
    )"},
    {"played before: the music only", "", "12903=1 13002=1", R"(
        playMidi 117 0
    )"},
    {"the tavern's flag at 2: the music only", "", "12903=2", R"(
        playMidi 117 0
    )"},
};

// The last three rows pin the gate. No registers, 12903=1 with 13002=1 already set, and 12903=2
// all give only playMidi 117 0. So 12903 must be exactly 1, and the set 13002=1 that closes a
// first arrival stops it repeating.
TEST(Chap03Scenes, c3scene30_05) { vrtest::expectCases(c3scene30_05, kC3scene30_05, chap03test::kForm); }

// Searches advance one register per run. An empty start sets 13021, 13021=1 sets 13022, and both
// at 1 give the ring. The ring sets 13023, runs evtSet 41 1, adds item 110 and moves 701 to 3004.
// Only the third search runs the two chrRnd draws, and their lists overlap on 23 and 25.
const vrtest::SceneCase kC3scene30_06[] = {
    {"first search", "", "", R"(
        playMidi 117 0
        page hero 1
        page hero 1
        page hero 1
        page comment 1
        page comment 1
        page hero 1
        set 13021=1
    )"},
    {"second search", "", "13021=1", R"(
        playMidi 117 0
        page hero 1
        set 13022=1
    )"},
    {"third search: the ring; 23 and 21", "chrRnd 23 21", "13021=1 13022=1", R"(
        playMidi 117 0
        page hero 1
        page comment 2
        page comment 1
        page hero 1
        page hero 1
        chrRnd 23 25 27 28
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        chrRnd 21 23 25 31
        page 21 1
        page hero 1
        page hero 1
        page parameter 1
        page hero 1
        page hero 1
        set 13023=1
        evtSet 41 1
        addItem 110 1
        set 701=3004
    )"},
    {"third search: nobody in either line", "chrRnd noBranch noBranch", "13021=1 13022=1", R"(
        playMidi 117 0
        page hero 1
        page comment 2
        page comment 1
        page hero 1
        page hero 1
        chrRnd 23 25 27 28
        page hero 1
        chrRnd 21 23 25 31
        page hero 1
        page hero 1
        page parameter 1
        page hero 1
        page hero 1
        set 13023=1
        evtSet 41 1
        addItem 110 1
        set 701=3004
    )"},
    {"fourth run: the music only", "", "13021=1 13022=1 13023=1", R"(
        playMidi 117 0
    )"},
    {"second search's flag without the first's at 1: the music only", "", "13021=2", R"(
        playMidi 117 0
    )"},
    {"third search: the ring; 23 and 21; flag 13022 at 2 instead (not 1)", "chrRnd 23 21", "13021=1 13022=2", R"(
        playMidi 117 0
    )"},
};

// The last rows show that each step tests for exactly 1. 13021=2 and 13022=2 both fall back to the
// music only, even though the second of them supplies the ring's picks. A fourth run with all
// three flags set also does nothing more.
TEST(Chap03Scenes, c3scene30_06) { vrtest::expectCases(c3scene30_06, kC3scene30_06, chap03test::kForm); }

// Setting out needs 13023=1 from the ring and runs once, since it sets 13024 alongside 13007 and
// destination 20100. Its one draw picks from 25 26 27 29 30. The number of lines after the pick
// differs by speaker: for example, 25 gets one hero reply, while 29 speaks twice and gets three
// hero replies.
const vrtest::SceneCase kC3scene30_07[] = {
    {"setting out: 29", "chrRnd 29", "13023=1", R"(
        playMidi 117 0
        page hero 1
        chrRnd 25 26 27 29 30
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page hero 1
        set 13007=1
        set 13024=1
        setDestination 20100
    )"},
    {"setting out: 25", "chrRnd 25", "13023=1", R"(
        playMidi 117 0
        page hero 1
        chrRnd 25 26 27 29 30
        page 25 1
        page hero 1
        set 13007=1
        set 13024=1
        setDestination 20100
    )"},
    {"setting out: 26", "chrRnd 26", "13023=1", R"(
        playMidi 117 0
        page hero 1
        chrRnd 25 26 27 29 30
        page 26 1
        page hero 1
        page hero 1
        set 13007=1
        set 13024=1
        setDestination 20100
    )"},
    {"setting out: 27", "chrRnd 27", "13023=1", R"(
        playMidi 117 0
        page hero 1
        chrRnd 25 26 27 29 30
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        set 13007=1
        set 13024=1
        setDestination 20100
    )"},
    {"setting out: 30", "chrRnd 30", "13023=1", R"(
        playMidi 117 0
        page hero 1
        chrRnd 25 26 27 29 30
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        set 13007=1
        set 13024=1
        setDestination 20100
    )"},
    {"setting out: nobody answers", "chrRnd noBranch", "13023=1", R"(
        playMidi 117 0
        page hero 1
        chrRnd 25 26 27 29 30
        page hero 1
        set 13007=1
        set 13024=1
        setDestination 20100
    )"},
    {"before the ring: the music only", "", "", R"(
        playMidi 117 0
    )"},
    {"a second time: the music only", "", "13023=1 13024=1", R"(
        playMidi 117 0
    )"},
};

// Rows without 13023, or with 13024 already at 1, expect only the music, so a repeated visit
// leaves 13007, 13024 and the destination untouched.
TEST(Chap03Scenes, c3scene30_07) { vrtest::expectCases(c3scene30_07, kC3scene30_07, chap03test::kForm); }

// In all three rows the hand-over removes item 110, sets 701=3014 and 12904=1, and ends with
// mapJump 29 2. Only with 13024, 13023 and 13007 at 1 does it add an ending block: subLove 21 6,
// addHurt 21 5, subLove 24 6 and addHurt 24 5, set 13001=1, clearDestination and endScenario 3000.
// It then sets 701=3099 before the jump.
const vrtest::SceneCase kC3scene30_09[] = {
    {"after setting out: the scenario finishes; 26", "chrRnd 26", "13024=1 13023=1 13007=1", R"(
        playMidi 111 0
        page s29Inventor 1
        page hero 1
        page s29Inventor 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page s29Inventor 1
        page hero 1
        page parameter 1
        page s29Inventor 1
        subItem 110 1
        set 701=3014
        set 12904=1
        subLove 21 6
        addHurt 21 5
        subLove 24 6
        addHurt 24 5
        set 13001=1
        clearDestination
        endScenario 3000
        set 701=3099
        mapJump 29 2
    )"},
    {"without setting out: no affection, no end; 21", "chrRnd 21", "", R"(
        playMidi 111 0
        page s29Inventor 1
        page hero 1
        page s29Inventor 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page s29Inventor 1
        page hero 1
        page parameter 1
        page s29Inventor 1
        subItem 110 1
        set 701=3014
        set 12904=1
        mapJump 29 2
    )"},
    {"a second time after the end: 3014 again, nothing more", "chrRnd noBranch", "13024=1 13001=1 701=3099", R"(
        playMidi 111 0
        page s29Inventor 1
        page hero 1
        page s29Inventor 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page s29Inventor 1
        page hero 1
        page parameter 1
        page s29Inventor 1
        subItem 110 1
        set 701=3014
        set 12904=1
        mapJump 29 2
    )"},
};

// The third row presets 13024=1 with 13001=1 and 701=3099 yet gets no ending block. Its final 701
// is 3014, because the hand-over's set follows the preset. The second row shows the ending is also
// skipped with nothing preset, and that 21's single line is followed straight by the inventor
// rather than a hero reply.
TEST(Chap03Scenes, c3scene30_09) { vrtest::expectCases(c3scene30_09, kC3scene30_09, chap03test::kForm); }

// The test flight makes three draws over the same ten candidates and closes with 12905=1. The
// inventor line after mapJump 28 15 depends on the 100xx registers of those ten. 10021=1, 10031=2
// and 10024=-1 each select the (if) line. No preset, or only 10022=1 (22 is not a candidate),
// selects the (else) line. So any non-zero value counts, negatives included.
const vrtest::SceneCase kC3scene30_11[] = {
    {"with the party: 21 and 31 and 25", "chrRnd 21 31 25", "10021=1", R"(
        playMidi 12 0
        page hero 1
        mapJump 28 9
        page s29Inventor 1
        mapJump 28 10
        page s29Inventor 1
        mapJump 28 11
        page soundEffect 1
        page s29Inventor 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page s29Inventor 1
        page s29Inventor 1
        mapJump 28 12
        page s29Inventor 1
        page hero 1
        mapJump 28 14
        page soundEffect 1
        page hero 1
        mapJump 28 13
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        mapJump 28 15
        page s29Inventor 1
        page s29Inventor 1 (if) "皆のおかげだ。"
        page s29Inventor 1
        mapJump 28 16
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        set 12905=1
    )"},
    {"alone: nobody answers", "chrRnd noBranch noBranch noBranch", "", R"(
        playMidi 12 0
        page hero 1
        mapJump 28 9
        page s29Inventor 1
        mapJump 28 10
        page s29Inventor 1
        mapJump 28 11
        page soundEffect 1
        page s29Inventor 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page s29Inventor 1
        page hero 1
        page s29Inventor 1
        page s29Inventor 1
        mapJump 28 12
        page s29Inventor 1
        page hero 1
        mapJump 28 14
        page soundEffect 1
        page hero 1
        mapJump 28 13
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 28 15
        page s29Inventor 1
        page s29Inventor 1 (else) "君のおかげだ。"
        page s29Inventor 1
        mapJump 28 16
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        set 12905=1
    )"},
    {"24 and 30 and 29", "chrRnd 24 30 29", "10031=2", R"(
        playMidi 12 0
        page hero 1
        mapJump 28 9
        page s29Inventor 1
        mapJump 28 10
        page s29Inventor 1
        mapJump 28 11
        page soundEffect 1
        page s29Inventor 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page s29Inventor 1
        page s29Inventor 1
        mapJump 28 12
        page s29Inventor 1
        page hero 1
        mapJump 28 14
        page soundEffect 1
        page hero 1
        mapJump 28 13
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        mapJump 28 15
        page s29Inventor 1
        page s29Inventor 1 (if) "皆のおかげだ。"
        page s29Inventor 1
        mapJump 28 16
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        set 12905=1
    )"},
    {"only the creature's register: it is not one of the ten, the hero alone is thanked", "chrRnd noBranch noBranch noBranch", "10022=1", R"(
        playMidi 12 0
        page hero 1
        mapJump 28 9
        page s29Inventor 1
        mapJump 28 10
        page s29Inventor 1
        mapJump 28 11
        page soundEffect 1
        page s29Inventor 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page s29Inventor 1
        page hero 1
        page s29Inventor 1
        page s29Inventor 1
        mapJump 28 12
        page s29Inventor 1
        page hero 1
        mapJump 28 14
        page soundEffect 1
        page hero 1
        mapJump 28 13
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 28 15
        page s29Inventor 1
        page s29Inventor 1 (else) "君のおかげだ。"
        page s29Inventor 1
        mapJump 28 16
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        set 12905=1
    )"},
    {"24's register at -1 counts as not 0: the party is thanked", "chrRnd 24 30 29", "10024=-1", R"(
        playMidi 12 0
        page hero 1
        mapJump 28 9
        page s29Inventor 1
        mapJump 28 10
        page s29Inventor 1
        mapJump 28 11
        page soundEffect 1
        page s29Inventor 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page s29Inventor 1
        page s29Inventor 1
        mapJump 28 12
        page s29Inventor 1
        page hero 1
        mapJump 28 14
        page soundEffect 1
        page hero 1
        mapJump 28 13
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        mapJump 28 15
        page s29Inventor 1
        page s29Inventor 1 (if) "皆のおかげだ。"
        page s29Inventor 1
        mapJump 28 16
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        set 12905=1
    )"},
};

// When a draw gets noBranch, hero and inventor lines fill the gap. At the first draw, noBranch
// gives hero, inventor, hero where a pick gives a single line, before the same two inventor lines.
// At the second draw, 31 is followed by a hero reply while 30 is followed by none.
TEST(Chap03Scenes, c3scene30_11) { vrtest::expectCases(c3scene30_11, kC3scene30_11, chap03test::kForm); }

} // namespace
