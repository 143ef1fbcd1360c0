// Scenario 23, slots 9, 10, 16 and 20: the archive, the book put back, the reward.
#include <gtest/gtest.h>

#include "chap02_cases.h"

namespace {

// Each case holds a name, the answers scripted for the scene's queries, registers preset before
// the run, and the expected trace. Going by these tables, 'chrRnd 21' hands a pick the name 21,
// noBranch makes a pick name nobody, and 'anyOrder 5: 21 3, hero 2' stands for five pages, three
// by 21 and two by hero, in any order. Here a single pick among 21 25 27 28 31 chooses who
// marvels. 31 gets two fixed pages instead of an anyOrder group, and noBranch goes straight from
// the pick to the four closing hero pages.
const vrtest::SceneCase kC2scene23_09[] = {
    {"21 marvels at the books", "chrRnd 21", "", R"(
        playMidi 108 0
        mapJump 88 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 25 27 28 31
        anyOrder 5: 21 3, hero 2
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        set 701=2302
        set 12317=1
    )"},
    {"25 marvels at the books", "chrRnd 25", "", R"(
        playMidi 108 0
        mapJump 88 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 25 27 28 31
        anyOrder 7: 25 4, hero 3
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        set 701=2302
        set 12317=1
    )"},
    {"27 marvels at the books", "chrRnd 27", "", R"(
        playMidi 108 0
        mapJump 88 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 25 27 28 31
        anyOrder 6: 27 3, hero 3
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        set 701=2302
        set 12317=1
    )"},
    {"28 marvels at the books", "chrRnd 28", "", R"(
        playMidi 108 0
        mapJump 88 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 25 27 28 31
        anyOrder 6: 28 4, hero 2
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        set 701=2302
        set 12317=1
    )"},
    {"31 marvels at the books", "chrRnd 31", "", R"(
        playMidi 108 0
        mapJump 88 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 25 27 28 31
        page 31 1
        page 31 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        set 701=2302
        set 12317=1
    )"},
    {"nobody marvels", "chrRnd noBranch", "", R"(
        playMidi 108 0
        mapJump 88 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 25 27 28 31
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        set 701=2302
        set 12317=1
    )"},
};

// Three picks run in turn: from 21 23 26 28 31, then from 23 24 25 27 29 30, then from 21 23 26
// 28. So each case scripts three chrRnd answers. For example, 'chrRnd 21 23 21' yields anyOrder 5
// for 21, then the 23/hero/23/hero run, then anyOrder 6 for 21. Every path ends the same way: item
// 107 added, 12319 set, events 41 through 50 set, mapJump 88 3 and destination 11000. When the
// first pick is 28, isAlone is asked over the other eight names. The three cases built on that
// share one trace, so the wording they differ in is checked by the separate test below.
const vrtest::SceneCase kC2scene23_10[] = {
    {"picks draw 21, 23, 21", "chrRnd 21 23 21", "", R"(
        playMidi 108 0
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 23 26 28 31
        anyOrder 5: 21 3, hero 2
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 27 29 30
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 23 26 28
        anyOrder 6: 21 3, hero 3
        page parameter 1
        page hero 1
        addItem 107 1
        set 12319=1
        evtSet 41 1
        evtSet 42 1
        evtSet 43 1
        evtSet 44 1
        evtSet 45 1
        evtSet 46 1
        evtSet 47 1
        evtSet 48 1
        evtSet 49 1
        evtSet 50 1
        mapJump 88 3
        setDestination 11000
    )"},
    {"picks draw 23, 24, 23", "chrRnd 23 24 23", "", R"(
        playMidi 108 0
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 23 26 28 31
        anyOrder 8: 23 4, hero 4
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 27 29 30
        page 24 1
        page 24 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 23 26 28
        anyOrder 9: 23 4, hero 5
        page parameter 1
        page hero 1
        addItem 107 1
        set 12319=1
        evtSet 41 1
        evtSet 42 1
        evtSet 43 1
        evtSet 44 1
        evtSet 45 1
        evtSet 46 1
        evtSet 47 1
        evtSet 48 1
        evtSet 49 1
        evtSet 50 1
        mapJump 88 3
        setDestination 11000
    )"},
    {"picks draw 26, 25, 26", "chrRnd 26 25 26", "", R"(
        playMidi 108 0
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 23 26 28 31
        anyOrder 7: 26 4, hero 3
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 27 29 30
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 23 26 28
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page parameter 1
        page hero 1
        addItem 107 1
        set 12319=1
        evtSet 41 1
        evtSet 42 1
        evtSet 43 1
        evtSet 44 1
        evtSet 45 1
        evtSet 46 1
        evtSet 47 1
        evtSet 48 1
        evtSet 49 1
        evtSet 50 1
        mapJump 88 3
        setDestination 11000
    )"},
    {"picks draw 31, 27, 28", "chrRnd 31 27 28", "", R"(
        playMidi 108 0
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 23 26 28 31
        anyOrder 7: 31 4, hero 3
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 27 29 30
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 23 26 28
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page parameter 1
        page hero 1
        addItem 107 1
        set 12319=1
        evtSet 41 1
        evtSet 42 1
        evtSet 43 1
        evtSet 44 1
        evtSet 45 1
        evtSet 46 1
        evtSet 47 1
        evtSet 48 1
        evtSet 49 1
        evtSet 50 1
        mapJump 88 3
        setDestination 11000
    )"},
    {"picks draw 21, 29, 21", "chrRnd 21 29 21", "", R"(
        playMidi 108 0
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 23 26 28 31
        anyOrder 5: 21 3, hero 2
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 27 29 30
        anyOrder 5: 29 3, hero 2
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 23 26 28
        anyOrder 6: 21 3, hero 3
        page parameter 1
        page hero 1
        addItem 107 1
        set 12319=1
        evtSet 41 1
        evtSet 42 1
        evtSet 43 1
        evtSet 44 1
        evtSet 45 1
        evtSet 46 1
        evtSet 47 1
        evtSet 48 1
        evtSet 49 1
        evtSet 50 1
        mapJump 88 3
        setDestination 11000
    )"},
    {"picks draw 21, 30, 21", "chrRnd 21 30 21", "", R"(
        playMidi 108 0
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 23 26 28 31
        anyOrder 5: 21 3, hero 2
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 27 29 30
        page 30 1
        page 30 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 23 26 28
        anyOrder 6: 21 3, hero 3
        page parameter 1
        page hero 1
        addItem 107 1
        set 12319=1
        evtSet 41 1
        evtSet 42 1
        evtSet 43 1
        evtSet 44 1
        evtSet 45 1
        evtSet 46 1
        evtSet 47 1
        evtSet 48 1
        evtSet 49 1
        evtSet 50 1
        mapJump 88 3
        setDestination 11000
    )"},
    {"28 urges him on, alone with him", "chrRnd 28 noBranch noBranch; isAlone 1", "10028=1", R"(
        playMidi 108 0
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 23 26 28 31
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page 28 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 27 29 30
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 23 26 28
        page hero 1
        page hero 1
        page parameter 1
        page hero 1
        addItem 107 1
        set 12319=1
        evtSet 41 1
        evtSet 42 1
        evtSet 43 1
        evtSet 44 1
        evtSet 45 1
        evtSet 46 1
        evtSet 47 1
        evtSet 48 1
        evtSet 49 1
        evtSet 50 1
        mapJump 88 3
        setDestination 11000
    )"},
    {"28 urges him on with others along", "chrRnd 28 noBranch noBranch; isAlone 0", "10028=1", R"(
        playMidi 108 0
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 23 26 28 31
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page 28 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 27 29 30
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 23 26 28
        page hero 1
        page hero 1
        page parameter 1
        page hero 1
        addItem 107 1
        set 12319=1
        evtSet 41 1
        evtSet 42 1
        evtSet 43 1
        evtSet 44 1
        evtSet 45 1
        evtSet 46 1
        evtSet 47 1
        evtSet 48 1
        evtSet 49 1
        evtSet 50 1
        mapJump 88 3
        setDestination 11000
    )"},
    {"28 picked, alone answered 1 but her register at 0: the wording for a party", "chrRnd 28 noBranch noBranch; isAlone 1", "", R"(
        playMidi 108 0
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 23 26 28 31
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page 28 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 27 29 30
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 23 26 28
        page hero 1
        page hero 1
        page parameter 1
        page hero 1
        addItem 107 1
        set 12319=1
        evtSet 41 1
        evtSet 42 1
        evtSet 43 1
        evtSet 44 1
        evtSet 45 1
        evtSet 46 1
        evtSet 47 1
        evtSet 48 1
        evtSet 49 1
        evtSet 50 1
        mapJump 88 3
        setDestination 11000
    )"},
    {"no pick names anyone", "chrRnd noBranch noBranch noBranch", "", R"(
        playMidi 108 0
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 23 26 28 31
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 27 29 30
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 23 26 28
        page hero 1
        page hero 1
        page parameter 1
        page hero 1
        addItem 107 1
        set 12319=1
        evtSet 41 1
        evtSet 42 1
        evtSet 43 1
        evtSet 44 1
        evtSet 45 1
        evtSet 46 1
        evtSet 47 1
        evtSet 48 1
        evtSet 49 1
        evtSet 50 1
        mapJump 88 3
        setDestination 11000
    )"},
};

// subItem takes item 107 back right after the opening, before any pick. With 10023 at 1, character
// 23's block follows the first pick: anyOrder 7 of hero and 23, an extra pick from 21 25, then
// anyOrder 6 of 23 and hero. Without that register the block and its pick are skipped, so those
// cases script only two answers, as in 'chrRnd 28 25'. The last pick, from 21 23 25 28 31, names
// who reports. Most give 'page hero, page X', but a drawn 21 speaks before hero. Every case, even
// with no name drawn, ends on 701=2308, 12324=1 and destination 11000.
const vrtest::SceneCase kC2scene23_16[] = {
    {"21 talks; character 23 caught reading, 21 joins in; 21 decides to report", "chrRnd 21 21 21", "10023=1", R"(
        playMidi 108 0
        page hero 1
        mapJump 88 2
        page parameter 1
        subItem 107 1
        chrRnd 21 25 28 31
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        anyOrder 7: hero 4, 23 3
        chrRnd 21 25
        anyOrder 6: 21 3, 23 1, hero 2
        anyOrder 6: 23 3, hero 3
        chrRnd 21 23 25 28 31
        page 21 1
        page hero 1
        set 701=2308
        set 12324=1
        setDestination 11000
    )"},
    {"25 talks; character 23 caught reading, 25 joins in; 23 decides to report", "chrRnd 25 25 23", "10023=1", R"(
        playMidi 108 0
        page hero 1
        mapJump 88 2
        page parameter 1
        subItem 107 1
        chrRnd 21 25 28 31
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        anyOrder 7: hero 4, 23 3
        chrRnd 21 25
        anyOrder 9: hero 3, 25 4, 23 2
        anyOrder 6: 23 3, hero 3
        chrRnd 21 23 25 28 31
        page hero 1
        page 23 1
        set 701=2308
        set 12324=1
        setDestination 11000
    )"},
    {"28 talks; 25 decides to report; character 23 not along", "chrRnd 28 25", "", R"(
        playMidi 108 0
        page hero 1
        mapJump 88 2
        page parameter 1
        subItem 107 1
        chrRnd 21 25 28 31
        anyOrder 6: 28 3, hero 3
        chrRnd 21 23 25 28 31
        page hero 1
        page 25 1
        set 701=2308
        set 12324=1
        setDestination 11000
    )"},
    {"31 talks; 28 decides to report; character 23 not along", "chrRnd 31 28", "", R"(
        playMidi 108 0
        page hero 1
        mapJump 88 2
        page parameter 1
        subItem 107 1
        chrRnd 21 25 28 31
        anyOrder 6: 31 3, hero 3
        chrRnd 21 23 25 28 31
        page hero 1
        page 28 1
        set 701=2308
        set 12324=1
        setDestination 11000
    )"},
    {"21 talks; 31 decides to report; character 23 not along", "chrRnd 21 31", "", R"(
        playMidi 108 0
        page hero 1
        mapJump 88 2
        page parameter 1
        subItem 107 1
        chrRnd 21 25 28 31
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        chrRnd 21 23 25 28 31
        page hero 1
        page 31 1
        set 701=2308
        set 12324=1
        setDestination 11000
    )"},
    {"character 23 along, neither pick names anyone", "chrRnd noBranch noBranch noBranch", "10023=1", R"(
        playMidi 108 0
        page hero 1
        mapJump 88 2
        page parameter 1
        subItem 107 1
        chrRnd 21 25 28 31
        anyOrder 7: hero 4, 23 3
        chrRnd 21 25
        anyOrder 6: 23 3, hero 3
        chrRnd 21 23 25 28 31
        set 701=2308
        set 12324=1
        setDestination 11000
    )"},
    {"nobody talks", "chrRnd noBranch noBranch", "", R"(
        playMidi 108 0
        page hero 1
        mapJump 88 2
        page parameter 1
        subItem 107 1
        chrRnd 21 25 28 31
        chrRnd 21 23 25 28 31
        set 701=2308
        set 12324=1
        setDestination 11000
    )"},
};

// The reward scene asks no picks, so nothing is scripted. It starts from 250 and 301 at 2 and must
// leave both at 3. Along the way it adds 2000 gold, sets 12301 and 12325, clears the destination
// and ends scenario 2300, the id that slot 1 starts. 701 goes to 2399, after 2300, 2302 and 2308
// in the earlier slots here. Outside anyOrder groups the trace is compared line by line. So 301
// must follow endScenario, and 250 must come after eyeCatch and recoveryAll, just before mapShow.
const vrtest::SceneCase kC2scene23_20[] = {
    {"the reward; the chapter registers go to 3", "", "250=2 301=2", R"(
        playMidi 109 0
        page hero 1
        page mage 1
        page parameter 1
        addGold 2000
        anyOrder 8: hero 3, mage 5
        set 12301=1
        set 12325=1
        clearDestination
        endScenario 2300
        set 301=3
        set 701=2399
        eyeCatch 0
        recoveryAll
        set 250=3
        mapShow 111 0 1 0 0 0 0 2
    )"},
};

// Each TEST hands expectCases one scene function, that scene's whole case table and the chapter's
// shared trace form kForm.
TEST(Chap02Scenes, c2scene23_09) { vrtest::expectCases(c2scene23_09, kC2scene23_09, chap02test::kForm); }
TEST(Chap02Scenes, c2scene23_10) { vrtest::expectCases(c2scene23_10, kC2scene23_10, chap02test::kForm); }
// Slot 16 is checked in all three layouts: 23 present with every pick drawn, 23 absent, and nobody
// drawn at all.
TEST(Chap02Scenes, c2scene23_16) { vrtest::expectCases(c2scene23_16, kC2scene23_16, chap02test::kForm); }
TEST(Chap02Scenes, c2scene23_20) { vrtest::expectCases(c2scene23_20, kC2scene23_20, chap02test::kForm); }

// Character 28's fourth page in the search: the wording for the two of them
// only when the alone test answers 1 and she is in the party; any other
// answer, or her register at anything but 1, gives the party's wording.
TEST(Chap02Scenario23Slot10Scenes, CharacterTwentyEightsWordingNeedsBothTheAloneAnswerAndHerRegister)
{
    // Runs slot 10 once on its own rig, with 10028 set to inParty, the first chrRnd answered 28
    // and isAlone answered alone. It returns the first trace line after the takeIsAlone call.
    // Under kForm these runs give identical traces, as the three 28 cases in the table show. So
    // this uses a default TraceForm, under which the line after isAlone does differ.
    const auto line = [](int alone, int inParty) {
        // The rig is local to the lambda, so the register set here belongs to this run only.
        vrtest::SceneRig rig;
        rig.reg(10028) = inParty;
        vrtest::ResidentAnswer pick;
        pick.result = 28;
        // Only one chrRnd answer is queued. The second and third picks come after the line being
        // read, so what they draw cannot change the result.
        vrtest::RecordingResident::script("takeChrRnd", pick);
        vrtest::ResidentAnswer answer;
        answer.result = alone;
        vrtest::RecordingResident::script("takeIsAlone", answer);
        // The line right after takeIsAlone is 28's fourth page, the one whose wording hangs on
        // both inputs.
        return vrtest::firstLineAfter(rig.run(c2scene23_10, vrtest::TraceForm{}).calls, "takeIsAlone");
    };
    // The pair's wording is expected only for alone answer 1 with register 1. Every other
    // combination must match the reference taken at alone 0.
    const std::string two = line(1, 1);
    const std::string party = line(0, 1);
    // Requires that takeIsAlone was reached and a line followed it, so the comparisons below are
    // between real lines.
    EXPECT_FALSE(two.empty());
    EXPECT_NE(two, party);
    // The alone answer by itself is not enough: with 10028 at 0 the party wording comes back.
    EXPECT_EQ(line(1, 0), party);
    // Only an answer of exactly 1 counts, in line with the '(== 1)' the trace records for isAlone.
    // An answer of 2 falls back to the party wording.
    EXPECT_EQ(line(2, 1), party);
    // The register must likewise be exactly 1. At 2 it gives the party wording, the same as at 0.
    EXPECT_EQ(line(1, 2), party);
}

} // namespace

