// Side scenario 60: the collapse with slot 4 run at its end, every pick
// without character 26 (her own answer takes the branch for nobody), both
// choices with every answer and none, and the close.
#include <gtest/gtest.h>

#include "chap04_cases.h"

namespace {

// Slot 1 cases. The second string scripts the answers to chrRnd and messSelectStart in call order,
// and the fourth string is the expected trace. The offered list is 21 23 24 25 27 28 29 30 31, so
// 26 is never in it, and answering 26 gives the same trace as noBranch: page 26 1 after the first
// pick and the tavern master's pages after the later ones. With 21, each pick adds 21's page. For
// example, slot 4's first pick gives anyOrder 4: 21 1, tavernMaster 1, hero 2, while nobody gives
// anyOrder 3: tavernMaster 1, hero 2. Each anyOrder's counts add up to its total.
const vrtest::SceneCase kC4scene60_01[] = {
    {"character 21 at the collapse; slot 4 with 21 21 21 21, suits her, fed", "chrRnd 21 21 21 21 21; messSelectStart 1 1", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        mapJump 38 143
        page tavernMaster 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 21 1
        set 10422=1
        startScenario 6000
        set 701=7000
        mapJump 38 144
        playMidi 2 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        anyOrder 4: 21 1, tavernMaster 1, hero 2
        chrRnd 21 23 24 25 27 28 29 30 31
        page 21 1
        page hero 1
        mapJump 38 145
        playMidi 3 0
        chrRnd 21 23 24 25 27 28 29 30 31
        page 21 1
        page 26 1
        chrRnd 21 23 24 25 27 28 29 30 31
        anyOrder 3: 21 1, 26 1, hero 1
        playMidi 12 0
        mapJump 38 146
        anyOrder 3: 26 2, hero 1
        choose 3 [32 32 32]
        page hero 1
        page 26 1
        addLove 26 2
        subHurt 26 2
        page 26 1
        page hero 1
        drawEV 320 1 1
        anyOrder 3: 26 2, hero 1
        choose 3 [36 36 36]
        anyOrder 11: hero 5, 26 5, comment 1
        clearCG 1
        anyOrder 15: 26 8, hero 7
        addLove 26 5
        subHurt 26 5
        set 10424=1
        mapJump 38 147
        set 10529=1
        playMidi 108 0
        page hero 1
        mapJump 38 148
        set 701=7002
    )"},
    {"nobody picked: character 26's own page; slot 4 without answers", "chrRnd noBranch noBranch noBranch noBranch noBranch; messSelectStart 0 0", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        mapJump 38 143
        page tavernMaster 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 26 1
        set 10422=1
        startScenario 6000
        set 701=7000
        mapJump 38 144
        playMidi 2 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        anyOrder 3: tavernMaster 1, hero 2
        chrRnd 21 23 24 25 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        mapJump 38 145
        playMidi 3 0
        chrRnd 21 23 24 25 27 28 29 30 31
        page tavernMaster 1
        page 26 1
        chrRnd 21 23 24 25 27 28 29 30 31
        anyOrder 3: tavernMaster 1, 26 1, hero 1
        playMidi 12 0
        mapJump 38 146
        anyOrder 3: 26 2, hero 1
        choose 3 [32 32 32]
        page 26 1
        page hero 1
        drawEV 320 1 1
        anyOrder 3: 26 2, hero 1
        choose 3 [36 36 36]
        set 10424=1
        mapJump 38 147
        set 10529=1
        playMidi 108 0
        page hero 1
        mapJump 38 148
        set 701=7002
    )"},
    {"26 picked: the branch for nobody", "chrRnd 26 26 26 26 26; messSelectStart 0 0", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        mapJump 38 143
        page tavernMaster 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 26 1
        set 10422=1
        startScenario 6000
        set 701=7000
        mapJump 38 144
        playMidi 2 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        anyOrder 3: tavernMaster 1, hero 2
        chrRnd 21 23 24 25 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        mapJump 38 145
        playMidi 3 0
        chrRnd 21 23 24 25 27 28 29 30 31
        page tavernMaster 1
        page 26 1
        chrRnd 21 23 24 25 27 28 29 30 31
        anyOrder 3: tavernMaster 1, 26 1, hero 1
        playMidi 12 0
        mapJump 38 146
        anyOrder 3: 26 2, hero 1
        choose 3 [32 32 32]
        page 26 1
        page hero 1
        drawEV 320 1 1
        anyOrder 3: 26 2, hero 1
        choose 3 [36 36 36]
        set 10424=1
        mapJump 38 147
        set 10529=1
        playMidi 108 0
        page hero 1
        mapJump 38 148
        set 701=7002
    )"},
};

// These are slot 4's own cases, whose traces start at playMidi 2 0. They have four picks, and the
// third and fourth answers repeat the first and feed the pages beside 26's page. The two choose 3
// prompts score 26 by the messSelectStart answers. At the first prompt, 0 changes nothing, 1 gives
// addLove 2 and subHurt 2, 2 only adds pages, and 3 gives subLove 1 and addHurt 1. At the second
// prompt, 0 goes straight to flag 10424, 1 gives +5 love and -5 hurt, 2 gives +3 and -1, and 3
// gives +1 love. So the answers 1 2 give +2 -2, then +3 -1.
const vrtest::SceneCase kC4scene60_04[] = {
    {"23 then 23; something wrong; eating by himself +3 -1", "chrRnd 23 23 24 24; messSelectStart 2 2", "", R"(
        playMidi 2 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        anyOrder 6: 23 2, hero 3, tavernMaster 1
        chrRnd 21 23 24 25 27 28 29 30 31
        anyOrder 3: 23 2, hero 1
        mapJump 38 145
        playMidi 3 0
        chrRnd 21 23 24 25 27 28 29 30 31
        page 24 1
        page 26 1
        chrRnd 21 23 24 25 27 28 29 30 31
        anyOrder 3: 24 1, 26 1, hero 1
        playMidi 12 0
        mapJump 38 146
        anyOrder 3: 26 2, hero 1
        choose 3 [32 32 32]
        anyOrder 7: hero 4, 26 3
        drawEV 320 1 1
        anyOrder 3: 26 2, hero 1
        choose 3 [36 36 36]
        anyOrder 11: hero 6, 26 5
        clearCG 1
        anyOrder 15: 26 8, hero 7
        addLove 26 3
        subHurt 26 1
        set 10424=1
        mapJump 38 147
        set 10529=1
        playMidi 108 0
        page hero 1
        mapJump 38 148
        set 701=7002
    )"},
    {"25 then 24; foolish -1 +1; no appetite +1", "chrRnd 25 24 25 25; messSelectStart 3 3", "", R"(
        playMidi 2 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        anyOrder 7: 25 1, tavernMaster 3, hero 3
        chrRnd 21 23 24 25 27 28 29 30 31
        anyOrder 3: 24 1, tavernMaster 1, hero 1
        mapJump 38 145
        playMidi 3 0
        chrRnd 21 23 24 25 27 28 29 30 31
        page 25 1
        page 26 1
        chrRnd 21 23 24 25 27 28 29 30 31
        anyOrder 3: 25 1, 26 1, hero 1
        playMidi 12 0
        mapJump 38 146
        anyOrder 3: 26 2, hero 1
        choose 3 [32 32 32]
        anyOrder 5: hero 3, 26 2
        subLove 26 1
        addHurt 26 1
        page 26 1
        page hero 1
        drawEV 320 1 1
        anyOrder 3: 26 2, hero 1
        choose 3 [36 36 36]
        anyOrder 5: hero 3, 26 2
        clearCG 1
        anyOrder 14: 26 8, hero 6
        addLove 26 1
        set 10424=1
        mapJump 38 147
        set 10529=1
        playMidi 108 0
        page hero 1
        mapJump 38 148
        set 701=7002
    )"},
    {"29 then 27", "chrRnd 29 27 29 29; messSelectStart 1 0", "", R"(
        playMidi 2 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        anyOrder 5: 29 1, hero 3, tavernMaster 1
        chrRnd 21 23 24 25 27 28 29 30 31
        anyOrder 3: 27 1, hero 1, tavernMaster 1
        mapJump 38 145
        playMidi 3 0
        chrRnd 21 23 24 25 27 28 29 30 31
        page 29 1
        page 26 1
        chrRnd 21 23 24 25 27 28 29 30 31
        anyOrder 3: 29 1, 26 1, hero 1
        playMidi 12 0
        mapJump 38 146
        anyOrder 3: 26 2, hero 1
        choose 3 [32 32 32]
        page hero 1
        page 26 1
        addLove 26 2
        subHurt 26 2
        page 26 1
        page hero 1
        drawEV 320 1 1
        anyOrder 3: 26 2, hero 1
        choose 3 [36 36 36]
        set 10424=1
        mapJump 38 147
        set 10529=1
        playMidi 108 0
        page hero 1
        mapJump 38 148
        set 701=7002
    )"},
    {"30 then 30", "chrRnd 30 30 30 30; messSelectStart 0 1", "", R"(
        playMidi 2 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        anyOrder 5: 30 1, hero 3, tavernMaster 1
        chrRnd 21 23 24 25 27 28 29 30 31
        anyOrder 3: 30 2, hero 1
        mapJump 38 145
        playMidi 3 0
        chrRnd 21 23 24 25 27 28 29 30 31
        page 30 1
        page 26 1
        chrRnd 21 23 24 25 27 28 29 30 31
        anyOrder 3: 30 1, 26 1, hero 1
        playMidi 12 0
        mapJump 38 146
        anyOrder 3: 26 2, hero 1
        choose 3 [32 32 32]
        page 26 1
        page hero 1
        drawEV 320 1 1
        anyOrder 3: 26 2, hero 1
        choose 3 [36 36 36]
        anyOrder 11: hero 5, 26 5, comment 1
        clearCG 1
        anyOrder 15: 26 8, hero 7
        addLove 26 5
        subHurt 26 5
        set 10424=1
        mapJump 38 147
        set 10529=1
        playMidi 108 0
        page hero 1
        mapJump 38 148
        set 701=7002
    )"},
    {"31 then 25", "chrRnd 31 25 31 31; messSelectStart 1 2", "", R"(
        playMidi 2 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        anyOrder 4: 31 1, tavernMaster 1, hero 2
        chrRnd 21 23 24 25 27 28 29 30 31
        page 25 1
        page hero 1
        mapJump 38 145
        playMidi 3 0
        chrRnd 21 23 24 25 27 28 29 30 31
        page 31 1
        page 26 1
        chrRnd 21 23 24 25 27 28 29 30 31
        anyOrder 3: 31 1, 26 1, hero 1
        playMidi 12 0
        mapJump 38 146
        anyOrder 3: 26 2, hero 1
        choose 3 [32 32 32]
        page hero 1
        page 26 1
        addLove 26 2
        subHurt 26 2
        page 26 1
        page hero 1
        drawEV 320 1 1
        anyOrder 3: 26 2, hero 1
        choose 3 [36 36 36]
        anyOrder 11: hero 6, 26 5
        clearCG 1
        anyOrder 15: 26 8, hero 7
        addLove 26 3
        subHurt 26 1
        set 10424=1
        mapJump 38 147
        set 10529=1
        playMidi 108 0
        page hero 1
        mapJump 38 148
        set 701=7002
    )"},
};

// The close takes no answers and no preset registers, so its trace is fixed. It marks 10423 and
// 10529, clears the destination, ends scenario 6000 and leaves progress code 701 at 7099. The
// collapse started 6000 with 7000, and slot 4 left 7002.
const vrtest::SceneCase kC4scene60_06[] = {
    {"well again: flags 10423 and 10529, the close", "", "", R"(
        playMidi 108 0
        mapJump 38 149
        anyOrder 3: tavernMaster 1, hero 2
        drawBU 6 2 1 1
        page 26 1
        clearCG 1
        set 10423=1
        set 10529=1
        clearDestination
        endScenario 6000
        set 701=7099
    )"},
};

} // namespace

// Each TEST hands expectCases the scene routine whose name matches its case array, together with
// the chapter's kForm. The slot 1 traces run on through slot 4's steps to mapJump 38 148, so any
// change to slot 4 must be mirrored in these three traces as well as in kC4scene60_04.
TEST(Chap04Scenario60Scenes, c4scene60_01) { vrtest::expectCases(c4scene60_01, kC4scene60_01, chap04test::kForm); }
// Slot 4 run on its own sets no flag 10422 and has no startScenario, because those belong to slot
// 1's part of the trace.
TEST(Chap04Scenario60Scenes, c4scene60_04) { vrtest::expectCases(c4scene60_04, kC4scene60_04, chap04test::kForm); }
// The close sets 10529 again even though slot 4 has already set it, so the flag appears in both
// traces.
TEST(Chap04Scenario60Scenes, c4scene60_06) { vrtest::expectCases(c4scene60_06, kC4scene60_06, chap04test::kForm); }
