// Scenario 19, slots 1 to 10: the job, the gate, the way below, the rumble,
// the broken wall and the stranger at the cell door.
#include <gtest/gtest.h>

#include "chap02_cases.h"

namespace {

// Each SceneCase here holds, in order, a label, the scripted answers for the scene's pick and
// choice commands, the register values set before the run, and the expected command trace as a raw
// string. Both middle strings are empty because the job scene makes no pick and reads nothing. The
// trace alternates hero and tavernMaster pages four times, then sets 11900 and points 701 at 1900.
// Later slots build on this. Slot 8 plays only its music unless 11900 is 1, and 701 moves on to
// 1902, 1904 and 1906 as slots 8, 9 and 10 finish.
const vrtest::SceneCase kC2scene19_01[] = {
    {"the job from the master", "", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 11900=1
        startScenario 1900
        set 701=1900
        setDestination 11000
    )"},
};

// Hands c2scene19_01 and its table to vrtest::expectCases. Each of the six tests in this file
// passes the same chap02test::kForm, so a change to that form reaches every slot here at once.
// Each table must stay paired with the scene of the same suffix.
TEST(Chap02Scenes, c2scene19_01) { vrtest::expectCases(c2scene19_01, kC2scene19_01, chap02test::kForm); }

// This slot has one unconditional case with no answers and no starting registers. The trace is the
// gate music (103, where slots 1 and 5 use 108 and slots 8 to 10 use 116), one mansionGuard page
// and 11902 set to 1. Unlike slot 1, this trace has no 701 line, so the gate leaves the scenario
// step where slot 1 put it.
const vrtest::SceneCase kC2scene19_04[] = {
    {"turned away at the gate", "", "", R"(
        playMidi 103 0
        page mansionGuard 1
        set 11902=1
    )"},
};

// The gate reads no registers, so this single case covers the whole scene. Any condition added to
// the scene needs its own cases here, with starting registers that both meet it and miss it.
TEST(Chap02Scenes, c2scene19_04) { vrtest::expectCases(c2scene19_04, kC2scene19_04, chap02test::kForm); }

// chrRnd3 offers 61 and 63 to 71, and each answer opens the page of that number minus 40. So 61
// opens page 21, 68 opens page 28, and 71 opens page 31 followed by a hero reply. 62 is not in the
// list, so the answer 62 falls through to the same hero page as noBranch in the last case. After
// the third hero page, a fourth hero page (the wording) appears only when 10201 and 10206 are both
// 1, or when neither 10201 nor 12001 is. The cases with 10201 alone or 12001 alone go straight on.
const vrtest::SceneCase kC2scene19_05[] = {
    {"an earlier trip below: the first wording; 21 in the party with its flag, 31's flag from 10206", "chrRnd3 61", "10201=1 10206=1 10021=1 10221=1", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page hero 1
        set 10061=1
        set 10071=1
        chrRnd3 61 63 64 65 66 67 68 69 70 71
        page 21 1
        setDestination 11000
    )"},
    {"neither earlier flag: the second wording; 24 in the party without its flag is cleared", "chrRnd3 63", "10023=1 10223=1 10024=1 10064=1 10071=1", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page hero 1
        set 10063=1
        set 10064=0
        set 10071=0
        chrRnd3 61 63 64 65 66 67 68 69 70 71
        page 23 1
        setDestination 11000
    )"},
    {"10201 without 10206: no wording; a flag without the party is cleared", "chrRnd3 64", "10201=1 10224=1 10064=1", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 10064=0
        chrRnd3 61 63 64 65 66 67 68 69 70 71
        page 24 1
        setDestination 11000
    )"},
    {"every companion in the party with its flag: each remark flag set, 62 untouched", "chrRnd3 68",
     "10201=1 10206=1 10021=1 10221=1 10022=1 10222=1 10023=1 10223=1 10024=1 10224=1 10025=1 10225=1 10026=1 "
     "10226=1 10027=1 10227=1 10028=1 10228=1 10029=1 10229=1 10030=1 10230=1", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page hero 1
        set 10061=1
        set 10063=1
        set 10064=1
        set 10065=1
        set 10066=1
        set 10067=1
        set 10068=1
        set 10069=1
        set 10070=1
        set 10071=1
        chrRnd3 61 63 64 65 66 67 68 69 70 71
        page 28 1
        setDestination 11000
    )"},
    {"12001 set without 10201: no wording", "chrRnd3 65", "12001=1", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd3 61 63 64 65 66 67 68 69 70 71
        page 25 1
        setDestination 11000
    )"},
    {"26 remarks", "chrRnd3 66", "10201=1", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd3 61 63 64 65 66 67 68 69 70 71
        page 26 1
        setDestination 11000
    )"},
    {"27 remarks", "chrRnd3 67", "10201=1", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd3 61 63 64 65 66 67 68 69 70 71
        page 27 1
        setDestination 11000
    )"},
    {"28 remarks", "chrRnd3 68", "10201=1", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd3 61 63 64 65 66 67 68 69 70 71
        page 28 1
        setDestination 11000
    )"},
    {"29 remarks", "chrRnd3 69", "10201=1", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd3 61 63 64 65 66 67 68 69 70 71
        page 29 1
        setDestination 11000
    )"},
    {"30 remarks; in the party with its flag", "chrRnd3 70", "10201=1 10030=1 10230=1", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 10070=1
        chrRnd3 61 63 64 65 66 67 68 69 70 71
        page 30 1
        setDestination 11000
    )"},
    {"31 remarks and the hero answers", "chrRnd3 71", "10201=1", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd3 61 63 64 65 66 67 68 69 70 71
        page 31 1
        page hero 1
        setDestination 11000
    )"},
    {"62, or no listed answer: the hero's page", "chrRnd3 62 | chrRnd3 noBranch", "10201=1", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd3 61 63 64 65 66 67 68 69 70 71
        page hero 1
        setDestination 11000
    )"},
};

// The table also fixes the flag rules that run before the pick. Companions 21 and 23 to 30 get the
// register 40 above their party register set when both that register and the flag 200 above it are
// 1; for example, 10021 and 10221 set 10061. 10206 alone decides 10071. A remark flag whose pair
// is incomplete is set back to 0, as 10064 is in the second and third cases. 10062 is never
// written, even with 10022 and 10222 set. No case shows a set that leaves a register unchanged.
TEST(Chap02Scenes, c2scene19_05) { vrtest::expectCases(c2scene19_05, kC2scene19_05, chap02test::kForm); }

// Past its music, the scene runs only when 11900 and 11903 are 1 and neither 11901 nor 11904 is.
// Each of the last four cases breaks one of these conditions. When it runs, it jumps with mapJump
// 39 11, plays a sound and a hero page, then checks whether anyone is with the hero. If nobody is,
// a second hero page replaces the pick. Otherwise chrRnd over 21 and 23 to 31 picks the speaker.
// The scripted answer, not the registers, decides who speaks: "21 remarks" runs with only 10024
// set.
const vrtest::SceneCase kC2scene19_08[] = {
    {"started, nobody with the hero: the hero's page", "", "11900=1 11903=1", R"(
        playMidi 116 0
        mapJump 39 11
        page soundEffect 1
        page hero 1
        page hero 1
        evtSet 43 1
        set 701=1902
        set 11904=1
    )"},
    {"31 remarks and the hero answers", "chrRnd 31", "11900=1 11903=1 10031=1", R"(
        playMidi 116 0
        mapJump 39 11
        page soundEffect 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        evtSet 43 1
        set 701=1902
        set 11904=1
    )"},
    {"21 remarks", "chrRnd 21", "11900=1 11903=1 10024=1", R"(
        playMidi 116 0
        mapJump 39 11
        page soundEffect 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        evtSet 43 1
        set 701=1902
        set 11904=1
    )"},
    {"23 remarks", "chrRnd 23", "11900=1 11903=1 10024=1", R"(
        playMidi 116 0
        mapJump 39 11
        page soundEffect 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        evtSet 43 1
        set 701=1902
        set 11904=1
    )"},
    {"24 remarks", "chrRnd 24", "11900=1 11903=1 10024=1", R"(
        playMidi 116 0
        mapJump 39 11
        page soundEffect 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        evtSet 43 1
        set 701=1902
        set 11904=1
    )"},
    {"25 remarks", "chrRnd 25", "11900=1 11903=1 10024=1", R"(
        playMidi 116 0
        mapJump 39 11
        page soundEffect 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        evtSet 43 1
        set 701=1902
        set 11904=1
    )"},
    {"26 remarks", "chrRnd 26", "11900=1 11903=1 10024=1", R"(
        playMidi 116 0
        mapJump 39 11
        page soundEffect 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        evtSet 43 1
        set 701=1902
        set 11904=1
    )"},
    {"27 remarks", "chrRnd 27", "11900=1 11903=1 10024=1", R"(
        playMidi 116 0
        mapJump 39 11
        page soundEffect 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        evtSet 43 1
        set 701=1902
        set 11904=1
    )"},
    {"28 remarks", "chrRnd 28", "11900=1 11903=1 10024=1", R"(
        playMidi 116 0
        mapJump 39 11
        page soundEffect 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        evtSet 43 1
        set 701=1902
        set 11904=1
    )"},
    {"29 remarks", "chrRnd 29", "11900=1 11903=1 10024=1", R"(
        playMidi 116 0
        mapJump 39 11
        page soundEffect 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        evtSet 43 1
        set 701=1902
        set 11904=1
    )"},
    {"30 remarks", "chrRnd 30", "11900=1 11903=1 10024=1", R"(
        playMidi 116 0
        mapJump 39 11
        page soundEffect 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        evtSet 43 1
        set 701=1902
        set 11904=1
    )"},
    {"no listed answer: no page", "chrRnd noBranch", "11900=1 11903=1 10024=1", R"(
        playMidi 116 0
        mapJump 39 11
        page soundEffect 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        evtSet 43 1
        set 701=1902
        set 11904=1
    )"},
    {"a register of 2 counts as with the hero: the pick is made", "chrRnd noBranch", "11900=1 11903=1 10030=2", R"(
        playMidi 116 0
        mapJump 39 11
        page soundEffect 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        evtSet 43 1
        set 701=1902
        set 11904=1
    )"},
    {"not started: music only", "", "11903=1", R"(
        playMidi 116 0
    )"},
    {"already over: music only", "", "11900=1 11903=1 11901=1", R"(
        playMidi 116 0
    )"},
    {"11903 not set: music only", "", "11900=1", R"(
        playMidi 116 0
    )"},
    {"already heard: music only", "", "11900=1 11903=1 11904=1", R"(
        playMidi 116 0
    )"},
};

// Every running case ends with evtSet 43 1, 701 at 1902 and 11904 set to 1. The "already heard"
// case shows that 11904 then blocks a second run. Pick 31 is the only one followed by a hero
// reply. noBranch leaves no page at all, unlike slot 5, where an unlisted answer gives the hero's
// page. The case with 10030 at 2 still reaches the pick, so a party register counts when it is
// nonzero, not only when it is exactly 1.
TEST(Chap02Scenes, c2scene19_08) { vrtest::expectCases(c2scene19_08, kC2scene19_08, chap02test::kForm); }

// Answers for different commands are separated by semicolons. Repeated calls of one command take
// their answers in order, so "chrRnd 21 24" gives 21 to the first pick and 24 to the second. No
// case sets a starting register, so whether the hero is alone comes only from the scripted isAlone
// answer, which the trace compares with 1. Answer 1 replaces the first pick with a hero page and
// keeps the second pick. Answer 0 makes both picks from the same ten-entry list. Every case ends
// with evtSet 41 1, 701 at 1904 and 11907 at 1.
const vrtest::SceneCase kC2scene19_09[] = {
    {"alone: the hero's page, then the second pick", "isAlone 1; chrRnd 21", "", R"(
        playMidi 116 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        evtSet 41 1
        set 701=1904
        set 11907=1
    )"},
    {"21 then 24", "isAlone 0; chrRnd 21 24", "", R"(
        playMidi 116 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page hero 1
        evtSet 41 1
        set 701=1904
        set 11907=1
    )"},
    {"23 then 26", "isAlone 0; chrRnd 23 26", "", R"(
        playMidi 116 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page hero 1
        evtSet 41 1
        set 701=1904
        set 11907=1
    )"},
    {"24 then 27", "isAlone 0; chrRnd 24 27", "", R"(
        playMidi 116 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        page hero 1
        evtSet 41 1
        set 701=1904
        set 11907=1
    )"},
    {"25 then 28", "isAlone 0; chrRnd 25 28", "", R"(
        playMidi 116 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        page hero 1
        evtSet 41 1
        set 701=1904
        set 11907=1
    )"},
    {"26 then 29", "isAlone 0; chrRnd 26 29", "", R"(
        playMidi 116 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        page hero 1
        evtSet 41 1
        set 701=1904
        set 11907=1
    )"},
    {"27 then 21", "isAlone 0; chrRnd 27 21", "", R"(
        playMidi 116 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        evtSet 41 1
        set 701=1904
        set 11907=1
    )"},
    {"28 then 23", "isAlone 0; chrRnd 28 23", "", R"(
        playMidi 116 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        evtSet 41 1
        set 701=1904
        set 11907=1
    )"},
    {"29 then 25", "isAlone 0; chrRnd 29 25", "", R"(
        playMidi 116 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 29 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        evtSet 41 1
        set 701=1904
        set 11907=1
    )"},
    {"30 then 30", "isAlone 0; chrRnd 30 30", "", R"(
        playMidi 116 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        page hero 1
        page 30 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        evtSet 41 1
        set 701=1904
        set 11907=1
    )"},
    {"31 then 31", "isAlone 0; chrRnd 31 31", "", R"(
        playMidi 116 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        evtSet 41 1
        set 701=1904
        set 11907=1
    )"},
    {"no listed answers: no first page, the hero's second", "isAlone 0; chrRnd noBranch noBranch", "", R"(
        playMidi 116 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        evtSet 41 1
        set 701=1904
        set 11907=1
    )"},
};

// The first pick's shape depends on the speaker. 21 and 23 speak one page with no reply. 24, 25,
// 27 and 28 add one hero reply. 29 is wrapped in hero pages, and 26, 30 and 31 run four-page
// exchanges. For example, "24 then 27" gives page 24, a hero page, the second chrRnd, page 27,
// then two hero pages. The same speaker may be picked twice, as in "30 then 30". With noBranch for
// both picks, the first pick leaves no page and the second leaves the hero's page.
TEST(Chap02Scenes, c2scene19_09) { vrtest::expectCases(c2scene19_09, kC2scene19_09, chap02test::kForm); }

// Before the choice, a case with 10021 set shows 21's pages without any chrRnd. A case with
// another companion register set runs chrRnd over 23 to 31, leaving 21 out. A case with none shows
// a hero page instead. choose 3 [18 18 18] then takes the messSelectStart answer. Answer 1 adds
// mapJump 85 1, a hero page, mapJump 85 2 and a stranger page. Answer 2 adds mapJump 85 3 and a
// stranger page. Answer 3 adds a hero page, mapJump 85 2 and a stranger page. Answer 0 adds
// nothing before the music restarts.
const vrtest::SceneCase kC2scene19_10[] = {
    {"21 with the hero: her pages, answer 1, the first meeting", "messSelectStart 1; isAlone 1 1", "10021=1", R"(
        playMidi 116 0
        page hero 1
        page stranger 1
        page stranger 1
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        choose 3 [18 18 18]
        mapJump 85 1
        page hero 1
        mapJump 85 2
        page stranger 1
        playMidi 116 0
        page 21 1
        page stranger 1
        page 21 1
        page 35 1
        page hero 1
        page 21 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page 35 1
        page 35 1
        page 21 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 21 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page 35 1
        page hero 1
        page 21 1
        page 35 1
        page hero 1
        page 21 1
        page 35 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        mapJump 85 10
        page hero 1
        mapJump 85 13
        page soundEffect 1
        mapJump 85 11
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        mapJump 85 12
        page partyParameter 1
        addParty 15
        set 701=1906
        set 11905=1
    )"},
    {"nobody with the hero: answer 2, the second meeting", "messSelectStart 2; isAlone 1 1 1", "", R"(
        playMidi 116 0
        page hero 1
        page stranger 1
        page stranger 1
        page hero 1
        choose 3 [18 18 18]
        mapJump 85 3
        page stranger 1
        playMidi 116 0
        page hero 1
        page stranger 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page stranger 1
        page hero 1
        page stranger 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page stranger 1
        page hero 1
        page stranger 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page stranger 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page 35 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        mapJump 85 10
        page hero 1
        mapJump 85 13
        page soundEffect 1
        mapJump 85 11
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        mapJump 85 12
        page partyParameter 1
        addParty 15
        set 701=1906
        set 11905=1
    )"},
    {"26 remarks, answer 3", "chrRnd 26; messSelectStart 3; isAlone 1 1 1", "10026=1", R"(
        playMidi 116 0
        page hero 1
        page stranger 1
        page stranger 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        mapJump 85 2
        page stranger 1
        playMidi 116 0
        page hero 1
        page stranger 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page stranger 1
        page hero 1
        page stranger 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page stranger 1
        page hero 1
        page stranger 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page stranger 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page 35 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        mapJump 85 10
        page hero 1
        mapJump 85 13
        page soundEffect 1
        mapJump 85 11
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        mapJump 85 12
        page partyParameter 1
        addParty 15
        set 701=1906
        set 11905=1
    )"},
    {"29 remarks, no answer", "chrRnd 29; messSelectStart 0; isAlone 1 1 1", "10029=1", R"(
        playMidi 116 0
        page hero 1
        page stranger 1
        page stranger 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        choose 3 [18 18 18]
        playMidi 116 0
        page hero 1
        page stranger 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page stranger 1
        page hero 1
        page stranger 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page stranger 1
        page hero 1
        page stranger 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page stranger 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page 35 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        mapJump 85 10
        page hero 1
        mapJump 85 13
        page soundEffect 1
        mapJump 85 11
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        mapJump 85 12
        page partyParameter 1
        addParty 15
        set 701=1906
        set 11905=1
    )"},
    {"23 remarks", "chrRnd 23; messSelectStart 0; isAlone 1 1 1", "10023=1", R"(
        playMidi 116 0
        page hero 1
        page stranger 1
        page stranger 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 23 1
        choose 3 [18 18 18]
        playMidi 116 0
        page hero 1
        page stranger 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page stranger 1
        page hero 1
        page stranger 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page stranger 1
        page hero 1
        page stranger 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page stranger 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page 35 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        mapJump 85 10
        page hero 1
        mapJump 85 13
        page soundEffect 1
        mapJump 85 11
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        mapJump 85 12
        page partyParameter 1
        addParty 15
        set 701=1906
        set 11905=1
    )"},
    {"no listed answer: no page", "chrRnd noBranch; messSelectStart 0; isAlone 1 1 1", "10023=1", R"(
        playMidi 116 0
        page hero 1
        page stranger 1
        page stranger 1
        chrRnd 23 24 25 26 27 28 29 30 31
        choose 3 [18 18 18]
        playMidi 116 0
        page hero 1
        page stranger 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page stranger 1
        page hero 1
        page stranger 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page stranger 1
        page hero 1
        page stranger 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page stranger 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page 35 1
        page hero 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page 35 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page 35 1
        page 35 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        mapJump 85 10
        page hero 1
        mapJump 85 13
        page soundEffect 1
        mapJump 85 11
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        mapJump 85 12
        page partyParameter 1
        addParty 15
        set 701=1906
        set 11905=1
    )"},
};

// After the music restarts, case 1 runs the first meeting, with two isAlone checks. The other
// cases all run one identical second meeting, with three isAlone checks, whichever of answers 2, 3
// or 0 they gave. Each case scripts exactly as many isAlone answers as its trace has checks. Only
// the first chrRnd in cases 3 to 6 has an answer, and no companion page follows any later chrRnd.
// Both meetings end the same way: mapJumps 85 10, 13, 11 and 12, a partyParameter page, addParty
// 15, 701 at 1906 and 11905 at 1.
TEST(Chap02Scenes, c2scene19_10) { vrtest::expectCases(c2scene19_10, kC2scene19_10, chap02test::kForm); }
} // namespace
