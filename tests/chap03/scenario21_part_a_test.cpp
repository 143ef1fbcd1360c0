// Scenario 21, first part: the street and the signboard, the tavern's
// party talk by who is in the party and character 25's in-party register,
// the choice to go (the party sent away) or stay (the first part ended at
// once), the four peeks and the short one after them, the return that
// brings the party back, and the evening that sends it away again and
// runs slot 12.
#include <gtest/gtest.h>

#include "chap03_cases.h"

namespace {

// A single case with no scripted answers and no preset registers, so the expected trace is the
// whole run. Music 103 comes first. Then the young woman's and the hero's pages come between four
// jumps at place 37, steps 74, 75, 76 and 77 in that order. The young woman speaks three times in
// a row between steps 76 and 77.
const vrtest::SceneCase kC3scene21_01[] = {
    {"the young woman runs to the clinic", "", "", R"(
        playMidi 103 0
        mapJump 37 74
        page s21YoungWoman 1
        mapJump 37 75
        page hero 1
        mapJump 37 76
        page s21YoungWoman 1
        page s21YoungWoman 2
        page hero 1
        page s21YoungWoman 1
        mapJump 37 77
        page hero 1
    )"},
};

// The signboard's five pages use form 1 or 2 as listed. The one register write is 12102 set to 1,
// and it comes last, after every page. There is one case with nothing preset, so no other state is
// exercised.
const vrtest::SceneCase kC3scene21_02[] = {
    {"the signboard", "", "", R"(
        playMidi 103 0
        page s21Signboard 1
        page s21Signboard 2
        page s21Signboard 2
        page s21Signboard 2
        page s21Signboard 1
        set 12102=1
    )"},
};

// The shortest scene in this table: music, one hero page in form 2, and register 12104 set to 1.
// It has one case with no answers or presets.
const vrtest::SceneCase kC3scene21_05[] = {
    {"the hero wonders", "", "", R"(
        playMidi 103 0
        page hero 2
        set 12104=1
    )"},
};

// Each case's second field scripts the prompts. messSelectStart picks choice 1 (go), 2 (stay) or 3
// (neither), as the case names say. Each chrRnd value is the character the random pick lands on,
// and noBranch means none. The third field presets registers. The opening with character 23's
// busts appears only in cases that preset 10023. Character 25's steps follow 10025: unset gives
// 69, 48 and 104; 1 gives 102 and 103; 2 gives 69, then 103 without 48. With messSelectStart 3 the
// trace stops right after choose.
const vrtest::SceneCase kC3scene21_03[] = {
    {"everyone in the party, go, 24 answers", "messSelectStart 1; chrRnd 24",
     "10021=1 10022=1 10023=1 10024=1 10025=1 10026=1 10027=1 10028=1 10029=1 10030=1 10031=1", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        playMidi 3 0
        drawBU 3 1 1 1
        page 23 2
        page hero 1
        drawBU 3 3 1 1
        page 23 1
        page tavernMaster 1
        drawBU 3 1 1 1
        page 23 1
        page 23 1
        page 23 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        clearCG 1
        page 21 1
        page 26 1
        drawEV 190 1 1
        page hero 1
        page 26 1
        s038so001 98
        page soundEffect 1
        s038so001 99
        clearCG 1
        page 26 1
        mapJump 38 100
        page hero 1
        mapJump 38 101
        page 27 1
        page hero 1
        page 28 1
        page 28 1
        page 29 1
        page 30 1
        page 31 1
        page 31 1
        page hero 1
        mapJump 38 102
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page tavernMaster 1
        drawBU 5 1 1 1
        page 25 1
        clearCG 1
        mapJump 38 103
        page hero 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        mapJump 38 79
        page hero 1
        set 12103=1
        startScenario 2100
        set 701=2100
        choose 2 [14 14]
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 24 1
        page hero 1
        removeParty 1
        set 10041=1
        removeParty 2
        set 10042=1
        removeParty 3
        set 10043=1
        removeParty 4
        set 10044=1
        removeParty 5
        set 10045=1
        removeParty 6
        set 10046=1
        removeParty 7
        set 10047=1
        removeParty 8
        set 10048=1
        removeParty 9
        set 10049=1
        removeParty 10
        set 10050=1
        removeParty 11
        set 10051=1
        mapJump 38 105
        set 12100=1
        mapShow 62 0 1 9 0 0 0 2
    )"},
    {"nobody in the party, go: the master answers, nobody leaves", "messSelectStart 1; chrRnd noBranch", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        playMidi 3 0
        mapJump 38 69
        drawBU 5 1 1 1
        page 25 1
        mapJump 38 48
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page tavernMaster 1
        drawBU 5 1 1 1
        page 25 1
        clearCG 1
        mapJump 38 104
        page hero 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        mapJump 38 79
        page hero 1
        set 12103=1
        startScenario 2100
        set 701=2100
        choose 2 [14 14]
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        mapJump 38 105
        set 12100=1
        mapShow 62 0 1 9 0 0 0 2
    )"},
    {"25 in the party and marked away, stay, 21 answers", "messSelectStart 2; chrRnd 21", "10025=1 10045=1", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        playMidi 3 0
        mapJump 38 102
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page tavernMaster 1
        drawBU 5 1 1 1
        page 25 1
        clearCG 1
        mapJump 38 103
        page hero 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        mapJump 38 79
        page hero 1
        set 12103=1
        startScenario 2100
        set 701=2100
        choose 2 [14 14]
        page hero 1
        page hero 1
        mapJump 38 13
        drawBU 5 3 1 1
        page 25 1
        page 25 2
        page tavernMaster 1
        mapJump 38 234
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page tavernMaster 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        clearCG 1
        mapJump 38 113
        set 12107=1
        clearDestination
        endScenario 2100
        set 701=2149
    )"},
    {"nobody in the party, stay: the hero answers", "messSelectStart 2; chrRnd noBranch", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        playMidi 3 0
        mapJump 38 69
        drawBU 5 1 1 1
        page 25 1
        mapJump 38 48
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page tavernMaster 1
        drawBU 5 1 1 1
        page 25 1
        clearCG 1
        mapJump 38 104
        page hero 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        mapJump 38 79
        page hero 1
        set 12103=1
        startScenario 2100
        set 701=2100
        choose 2 [14 14]
        page hero 1
        mapJump 38 13
        drawBU 5 3 1 1
        page 25 1
        page 25 2
        page tavernMaster 1
        mapJump 38 234
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        clearCG 1
        set 12107=1
        clearDestination
        endScenario 2100
        set 701=2149
    )"},
    {"25's register neither 0 nor 1, stay", "messSelectStart 2; chrRnd 31", "10025=2", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        playMidi 3 0
        mapJump 38 69
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page tavernMaster 1
        drawBU 5 1 1 1
        page 25 1
        clearCG 1
        mapJump 38 103
        page hero 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        mapJump 38 79
        page hero 1
        set 12103=1
        startScenario 2100
        set 701=2100
        choose 2 [14 14]
        page hero 1
        mapJump 38 13
        drawBU 5 3 1 1
        page 25 1
        page 25 2
        page tavernMaster 1
        mapJump 38 234
        chrRnd 21 23 24 26 27 28 29 30 31
        page 31 1
        page tavernMaster 1
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        clearCG 1
        set 12107=1
        clearDestination
        endScenario 2100
        set 701=2149
    )"},
    {"neither choice: the scenario started, nothing more", "messSelectStart 3", "10023=1", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        playMidi 3 0
        drawBU 3 1 1 1
        page 23 2
        page hero 1
        drawBU 3 3 1 1
        page 23 1
        page tavernMaster 1
        drawBU 3 1 1 1
        page 23 1
        page 23 1
        page 23 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        clearCG 1
        mapJump 38 69
        drawBU 5 1 1 1
        page 25 1
        mapJump 38 48
        page hero 1
        drawBU 5 2 1 1
        page 25 1
        page tavernMaster 1
        drawBU 5 1 1 1
        page 25 1
        clearCG 1
        mapJump 38 104
        page hero 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        mapJump 38 79
        page hero 1
        set 12103=1
        startScenario 2100
        set 701=2100
        choose 2 [14 14]
    )"},
};

// The peeks run only when 12100 is exactly 1 and 12107 is unset. The cases with 12100 unset, 12100
// set to 2, or 12107 set to 1 all give music only. Each peek sets the next flag in the chain
// 12105, 12120, 12121, 12122, so each case presets every earlier flag. After all four, a visit
// takes the short two-page version. Every run past the gate writes 701=2102, the short one
// included. The first peek alone has the two hero pages before music 15.
const vrtest::SceneCase kC3scene21_07[] = {
    {"before the choice to go: music only", "", "", R"(
        playMidi 103 0
    )"},
    {"12100 neither 0 nor 1: music only", "", "12100=2", R"(
        playMidi 103 0
    )"},
    {"after the first part: music only", "", "12100=1 12107=1", R"(
        playMidi 103 0
    )"},
    {"the first peek", "", "12100=1", R"(
        playMidi 103 0
        mapJump 37 23
        page hero 1
        page hero 1
        playMidi 15 0
        drawEV 200 1 1
        page s21Chiropractor 1
        page s21Chiropractor 1
        page 25 1
        page s21Chiropractor 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        clearCG 1
        set 701=2102
        set 12105=1
    )"},
    {"the second peek", "", "12100=1 12105=1", R"(
        playMidi 103 0
        mapJump 37 23
        playMidi 15 0
        drawEV 200 1 1
        page s21Chiropractor 1
        page 25 1
        page s21Chiropractor 1
        page s21Chiropractor 1
        page 25 1
        page hero 1
        clearCG 1
        set 701=2102
        set 12120=1
    )"},
    {"the third peek", "", "12100=1 12105=1 12120=1", R"(
        playMidi 103 0
        mapJump 37 23
        playMidi 15 0
        drawEV 200 1 1
        page s21Chiropractor 1
        page 25 1
        page s21Chiropractor 1
        page 25 1
        page s21Chiropractor 1
        page hero 1
        page s21Chiropractor 1
        page 25 1
        page hero 1
        page s21Chiropractor 1
        page 25 1
        page hero 1
        clearCG 1
        set 701=2102
        set 12121=1
    )"},
    {"the fourth peek", "", "12100=1 12105=1 12120=1 12121=1", R"(
        playMidi 103 0
        mapJump 37 23
        playMidi 15 0
        drawEV 200 1 1
        page 25 1
        page s21Chiropractor 1
        page 25 1
        page s21Chiropractor 1
        page hero 1
        page 25 1
        page s21Chiropractor 1
        page hero 1
        page hero 1
        clearCG 1
        set 701=2102
        set 12122=1
    )"},
    {"every later visit", "", "12100=1 12105=1 12120=1 12121=1 12122=1", R"(
        playMidi 103 0
        mapJump 37 23
        page s21Chiropractor 1
        page 25 1
        set 701=2102
    )"},
};

// 10206 chooses the path. With 10206=1, each away mark equal to 1 is undone with addParty and then
// cleared, so 10041 brings back party 1 and 10045 brings back party 5. The mark 10043=2 is not 1,
// so party 3 stays away. The 10206=1 case also has character 31's page and step 113. The case with
// 10206=2 has neither, and no party comes back. Both cases end the first part with the same four
// steps as staying in scene 3, then jump to step 264.
const vrtest::SceneCase kC3scene21_09[] = {
    {"10206 set, 25 and 21 away, 23 marked 2", "", "10206=1 10041=1 10045=1 10043=2", R"(
        playMidi 108 0
        page tavernMaster 1
        mapJump 38 13
        drawBU 5 3 1 1
        page 25 1
        mapJump 38 14
        page tavernMaster 1
        page 25 1
        mapJump 38 234
        page 31 1
        page tavernMaster 1
        page 25 1
        page hero 1
        clearCG 1
        mapJump 38 113
        set 12107=1
        clearDestination
        endScenario 2100
        set 701=2149
        addParty 1
        set 10041=0
        addParty 5
        set 10045=0
        mapJump 38 264
    )"},
    {"10206 not set, nobody away", "", "10206=2", R"(
        playMidi 108 0
        page tavernMaster 1
        mapJump 38 13
        drawBU 5 3 1 1
        page 25 1
        mapJump 38 14
        page tavernMaster 1
        page 25 1
        mapJump 38 234
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        clearCG 1
        set 12107=1
        clearDestination
        endScenario 2100
        set 701=2149
        mapJump 38 264
    )"},
};

// The two chrRnd answers are used in order by the scene's two picks. Neither candidate list offers
// 24, who leads this scene. A noBranch answer gives the hero's page at the first pick and the
// master's page at the second. Each preset in-party register becomes a removeParty with its away
// mark: 10022, 10024 and 10025 give parties 2, 4 and 5, and 10031 gives party 11. Every case then
// sets 12108, starts scenario 2150 with 701 written as 2106, moves to place 37 steps 19 to 22,
// sets 12109 and ends with evtSet 26 0.
const vrtest::SceneCase kC3scene21_10[] = {
    {"23 then 21 answer; 22, 24 and 25 leave", "chrRnd 23 21", "10022=1 10024=1 10025=1", R"(
        playMidi 108 0
        mapJump 38 57
        page hero 1
        page tavernMaster 1
        mapJump 38 106
        drawBU 4 1 1 1
        page 24 1
        page hero 1
        page 24 1
        page 24 1
        page 24 1
        page tavernMaster 1
        mapJump 38 107
        clearCG 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        mapJump 38 79
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 21 1
        removeParty 2
        set 10042=1
        removeParty 4
        set 10044=1
        removeParty 5
        set 10045=1
        set 12108=1
        mapJump 38 108
        startScenario 2150
        set 701=2106
        playMidi 103 0
        mapJump 37 19
        page hero 1
        page hero 1
        mapJump 37 20
        page hero 1
        mapJump 37 21
        page s21Chiropractor 1
        page s21Chiropractor 1
        page 24 1
        set 12109=1
        mapJump 37 22
        evtSet 26 0
    )"},
    {"nobody, then 26 with the hero's answer", "chrRnd noBranch 26", "", R"(
        playMidi 108 0
        mapJump 38 57
        page hero 1
        page tavernMaster 1
        mapJump 38 106
        drawBU 4 1 1 1
        page 24 1
        page hero 1
        page 24 1
        page 24 1
        page 24 1
        page tavernMaster 1
        mapJump 38 107
        clearCG 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        mapJump 38 79
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        set 12108=1
        mapJump 38 108
        startScenario 2150
        set 701=2106
        playMidi 103 0
        mapJump 37 19
        page hero 1
        page hero 1
        mapJump 37 20
        page hero 1
        mapJump 37 21
        page s21Chiropractor 1
        page s21Chiropractor 1
        page 24 1
        set 12109=1
        mapJump 37 22
        evtSet 26 0
    )"},
    {"25, then nobody: the master", "chrRnd 25 noBranch", "10031=1", R"(
        playMidi 108 0
        mapJump 38 57
        page hero 1
        page tavernMaster 1
        mapJump 38 106
        drawBU 4 1 1 1
        page 24 1
        page hero 1
        page 24 1
        page 24 1
        page 24 1
        page tavernMaster 1
        mapJump 38 107
        clearCG 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        mapJump 38 79
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page tavernMaster 1
        removeParty 11
        set 10051=1
        set 12108=1
        mapJump 38 108
        startScenario 2150
        set 701=2106
        playMidi 103 0
        mapJump 37 19
        page hero 1
        page hero 1
        mapJump 37 20
        page hero 1
        mapJump 37 21
        page s21Chiropractor 1
        page s21Chiropractor 1
        page 24 1
        set 12109=1
        mapJump 37 22
        evtSet 26 0
    )"},
};

// Each test runs one scene through every case of its table with the chapter's form,
// chap03test::kForm. The tests go in scene number order, although the table for scene 5 is
// declared before the one for scene 3. A scene with more than one case is exercised once per case,
// each with its own presets and scripted answers.
TEST(Chap03Scenes, c3scene21_01) { vrtest::expectCases(c3scene21_01, kC3scene21_01, chap03test::kForm); }
TEST(Chap03Scenes, c3scene21_02) { vrtest::expectCases(c3scene21_02, kC3scene21_02, chap03test::kForm); }
TEST(Chap03Scenes, c3scene21_03) { vrtest::expectCases(c3scene21_03, kC3scene21_03, chap03test::kForm); }
TEST(Chap03Scenes, c3scene21_05) { vrtest::expectCases(c3scene21_05, kC3scene21_05, chap03test::kForm); }
TEST(Chap03Scenes, c3scene21_07) { vrtest::expectCases(c3scene21_07, kC3scene21_07, chap03test::kForm); }
TEST(Chap03Scenes, c3scene21_09) { vrtest::expectCases(c3scene21_09, kC3scene21_09, chap03test::kForm); }
TEST(Chap03Scenes, c3scene21_10) { vrtest::expectCases(c3scene21_10, kC3scene21_10, chap03test::kForm); }

} // namespace
