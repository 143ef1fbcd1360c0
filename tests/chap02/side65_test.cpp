// Side scenario 65: the scream that takes everyone but character 28 out of
// the party, the thunder's choice (each answer, flag 10927, the flags that
// let the scene play) and the rejoin list, and the morning.
#include <gtest/gtest.h>

#include "chap02_cases.h"

namespace {

// In every case the scene first runs the same lines, up to set 701=7500, even with an empty party;
// only the list of removals after them changes. Member n is decided by in-party register 10020+n.
// A value of exactly 1 removes the member and at once sets away mark 10040+n to 1, so 10023=1
// gives removeParty 3 and then set 10043=1. A value of 2 counts as absent. Register 10028 never
// produces removeParty 8, so character 28 stays in the party. Removals run in rising member
// number.
const vrtest::SceneCase kC2scene65_01[] = {
    {"the whole party but 28, the hero too: each removed, then marked", "", "10021=1 10022=1 10023=1 10024=1 10025=1 10026=1 10027=1 10028=1 10029=1 10030=1 10031=1", R"(
        stopMidi 0
        s038so001 87
        s038so001 88
        page hero 1
        mapJump 38 89
        mapJump 38 90
        page hero 1
        mapJump 38 92
        page hero 1
        page unknown 1
        mapJump 38 93
        page hero 1
        set 10920=1
        startScenario 6500
        set 701=7500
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
        removeParty 9
        set 10049=1
        removeParty 10
        set 10050=1
        removeParty 11
        set 10051=1
    )"},
    {"a few members: only those in the party are taken out", "", "10023=1 10028=1 10030=1", R"(
        stopMidi 0
        s038so001 87
        s038so001 88
        page hero 1
        mapJump 38 89
        mapJump 38 90
        page hero 1
        mapJump 38 92
        page hero 1
        page unknown 1
        mapJump 38 93
        page hero 1
        set 10920=1
        startScenario 6500
        set 701=7500
        removeParty 3
        set 10043=1
        removeParty 10
        set 10050=1
    )"},
    {"a register neither 0 nor 1: that member is not taken out", "", "10021=2 10024=1", R"(
        stopMidi 0
        s038so001 87
        s038so001 88
        page hero 1
        mapJump 38 89
        mapJump 38 90
        page hero 1
        mapJump 38 92
        page hero 1
        page unknown 1
        mapJump 38 93
        page hero 1
        set 10920=1
        startScenario 6500
        set 701=7500
        removeParty 4
        set 10044=1
    )"},
    {"nobody in the party", "", "", R"(
        stopMidi 0
        s038so001 87
        s038so001 88
        page hero 1
        mapJump 38 89
        mapJump 38 90
        page hero 1
        mapJump 38 92
        page hero 1
        page unknown 1
        mapJump 38 93
        page hero 1
        set 10920=1
        startScenario 6500
        set 701=7500
    )"},
};

// The scene plays only while 10920 is 1 and 10921 is not; if either check fails, the trace is
// stopMidi alone. Each run that plays sets 10922=1 before the three-way choose. Answers 1 and 2
// give the same lines, lowering 28's affection by 1 and raising her hurt by 1; flag 10927 adds
// pages to answer 1 only. Answer 3 draws event 280 and moves both by 5 the other way. Answer 0
// skips the branch and mapJump 38 266. The rejoin list then runs: 10041=2, 10048=1 and 10051=1
// yield only addParty 11.
const vrtest::SceneCase kC2scene65_03[] = {
    {"answer 1 with flag 10927: three pages, then her affection falls", "messSelectStart 1", "10920=1 10927=1 10041=1 10042=1 10044=1", R"(
        stopMidi 0
        page hero 1
        page 28 1
        mapJump 38 92
        page 28 1
        page hero 1
        mapJump 38 92
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        mapJump 38 92
        page 28 1
        page hero 1
        page 28 1
        set 10922=1
        choose 3 [34 34 34]
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        mapJump 38 92
        page 28 1
        page hero 1
        page hero 1
        page 28 1
        mapJump 38 92
        page 28 1
        subLove 28 1
        addHurt 28 1
        mapJump 38 266
        addParty 1
        set 10041=0
        addParty 2
        set 10042=0
        addParty 4
        set 10044=0
    )"},
    {"answer 1 without flag 10927: one page", "messSelectStart 1", "10920=1 10043=1", R"(
        stopMidi 0
        page hero 1
        page 28 1
        mapJump 38 92
        page 28 1
        page hero 1
        mapJump 38 92
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        mapJump 38 92
        page 28 1
        page hero 1
        page 28 1
        set 10922=1
        choose 3 [34 34 34]
        page hero 1
        page 28 1
        mapJump 38 92
        page 28 1
        page hero 1
        page hero 1
        page 28 1
        mapJump 38 92
        page 28 1
        subLove 28 1
        addHurt 28 1
        mapJump 38 266
        addParty 3
        set 10043=0
    )"},
    {"answer 2", "messSelectStart 2", "10920=1 10041=1 10051=1", R"(
        stopMidi 0
        page hero 1
        page 28 1
        mapJump 38 92
        page 28 1
        page hero 1
        mapJump 38 92
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        mapJump 38 92
        page 28 1
        page hero 1
        page 28 1
        set 10922=1
        choose 3 [34 34 34]
        page hero 1
        page 28 1
        mapJump 38 92
        page 28 1
        page hero 1
        page hero 1
        page 28 1
        mapJump 38 92
        page 28 1
        subLove 28 1
        addHurt 28 1
        mapJump 38 266
        addParty 1
        set 10041=0
        addParty 11
        set 10051=0
    )"},
    {"answer 3: the embrace, her affection rises", "messSelectStart 3", "10920=1 10045=1 10049=1 10050=1", R"(
        stopMidi 0
        page hero 1
        page 28 1
        mapJump 38 92
        page 28 1
        page hero 1
        mapJump 38 92
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        mapJump 38 92
        page 28 1
        page hero 1
        page 28 1
        set 10922=1
        choose 3 [34 34 34]
        mapJump 38 92
        drawEV 280 1 1
        playMidi 17 0
        page 28 1
        page comment 1
        page 28 1
        page comment 1
        page comment 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        s038so001 95
        page comment 1
        page hero 1
        page 28 1
        page 28 1
        page hero 1
        page 28 1
        s038so001 95
        page 28 1
        page 28 1
        addLove 28 5
        subHurt 28 5
        clearCG 1
        mapJump 38 266
        addParty 5
        set 10045=0
        addParty 9
        set 10049=0
        addParty 10
        set 10050=0
    )"},
    {"no answer: the rejoin list still runs", "messSelectStart 0", "10920=1 10046=1 10047=1", R"(
        stopMidi 0
        page hero 1
        page 28 1
        mapJump 38 92
        page 28 1
        page hero 1
        mapJump 38 92
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        mapJump 38 92
        page 28 1
        page hero 1
        page 28 1
        set 10922=1
        choose 3 [34 34 34]
        addParty 6
        set 10046=0
        addParty 7
        set 10047=0
    )"},
    {"an away mark neither 0 nor 1 is not brought back, nor is 28", "messSelectStart 2", "10920=1 10041=2 10048=1 10031=0 10051=1", R"(
        stopMidi 0
        page hero 1
        page 28 1
        mapJump 38 92
        page 28 1
        page hero 1
        mapJump 38 92
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        mapJump 38 92
        page 28 1
        page hero 1
        page 28 1
        set 10922=1
        choose 3 [34 34 34]
        page hero 1
        page 28 1
        mapJump 38 92
        page 28 1
        page hero 1
        page hero 1
        page 28 1
        mapJump 38 92
        page 28 1
        subLove 28 1
        addHurt 28 1
        mapJump 38 266
        addParty 11
        set 10051=0
    )"},
    {"the episode not begun: the music stops, nothing else", "", "10041=1", R"(
        stopMidi 0
    )"},
    {"the episode already over: the music stops, nothing else", "", "10920=1 10921=1 10041=1", R"(
        stopMidi 0
    )"},
    {"a second run after everyone came back adds nobody", "messSelectStart 3", "10920=1", R"(
        stopMidi 0
        page hero 1
        page 28 1
        mapJump 38 92
        page 28 1
        page hero 1
        mapJump 38 92
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        mapJump 38 92
        page 28 1
        page hero 1
        page 28 1
        set 10922=1
        choose 3 [34 34 34]
        mapJump 38 92
        drawEV 280 1 1
        playMidi 17 0
        page 28 1
        page comment 1
        page 28 1
        page comment 1
        page comment 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        s038so001 95
        page comment 1
        page hero 1
        page 28 1
        page 28 1
        page hero 1
        page 28 1
        s038so001 95
        page 28 1
        page 28 1
        addLove 28 5
        subHurt 28 5
        clearCG 1
        mapJump 38 266
    )"},
};

// The morning ends scenario 6500, which the scream scene started, and moves 701 from the 7500 set
// there to 7599. Its set 10921=1 is what makes a later run of the choice scene stop after
// stopMidi, as the already-over case shows. The trace has no branch, so one case with no registers
// set covers it.
const vrtest::SceneCase kC2scene65_05[] = {
    {"the morning ends the scenario", "", "", R"(
        playMidi 108 0
        mapJump 38 267
        page hero 1
        set 10921=1
        clearDestination
        endScenario 6500
        set 701=7599
    )"},
};

// Runs the scream scene against its four party shapes, from everyone but 28 down to nobody, with
// the chapter's form.
TEST(Chap02Scenes, c2scene65_01) { vrtest::expectCases(c2scene65_01, kC2scene65_01, chap02test::kForm); }
// Runs the choice scene against cases covering each answer, the gate on 10920 and 10921, and the
// rejoin list with marks of 0, 1 and 2.
TEST(Chap02Scenes, c2scene65_03) { vrtest::expectCases(c2scene65_03, kC2scene65_03, chap02test::kForm); }
// Runs the morning scene against its one case, which sets no registers before the run.
TEST(Chap02Scenes, c2scene65_05) { vrtest::expectCases(c2scene65_05, kC2scene65_05, chap02test::kForm); }

} // namespace
