// Side scenario 55: the night talk, the innkeeper's scene that plays slots
// 6 and 7 within its own run (and within one launcher call), and slot 7
// closing scenario 39 whatever state that scenario is in.
#include <gtest/gtest.h>

#include "chap04.h"
#include "chap04_cases.h"

namespace {

// "anyOrder N:" stands for a group of N pages whose speakers may come in any order, with the
// per-speaker counts adding up to N (5 = four of 21 plus one hero). When 13911 is 1 and 701 is
// 6502 beforehand, the trace has neither set call but still has addLove 21 5. In both rows drawEV
// 430 comes before a later clearCG 1.
const vrtest::SceneCase kC4scene55_03[] = {
    {"the night talk under the event picture", "", "", R"(
        stopMidi -1
        anyOrder 6: hero 6
        mapJump 44 20
        playMidi 2 0
        anyOrder 5: 21 4, hero 1
        mapJump 44 21
        page 21 1
        drawEV 430 1 1
        anyOrder 20: hero 10, 21 10
        clearCG 1
        mapJump 44 22
        page hero 1
        addLove 21 5
        set 13911=1
        mapJump 44 19
        set 701=6502
    )"},
    {"flag 13911 already set: played in full, the affection raised again", "", "13911=1 701=6502", R"(
        stopMidi -1
        anyOrder 6: hero 6
        mapJump 44 20
        playMidi 2 0
        anyOrder 5: 21 4, hero 1
        mapJump 44 21
        page 21 1
        drawEV 430 1 1
        anyOrder 20: hero 10, 21 10
        clearCG 1
        mapJump 44 22
        page hero 1
        addLove 21 5
        mapJump 44 19
    )"},
};

// The trace is the innkeeper's part up to mapJump 231 17, then the full c4scene55_07 trace, so
// progress 701 goes through 6506 and 6508 and ends at 3999.
const vrtest::SceneCase kC4scene55_05[] = {
    {"the innkeeper, then slot 6's map jump and the whole of slot 7", "", "", R"(
        playMidi 109 0
        mapJump 231 13
        anyOrder 5: s39Innkeeper 3, hero 2
        set 701=6506
        set 13912=1
        mapJump 231 17
        playMidi 109 0
        mapJump 231 14
        page hero 2
        page hero 2
        set 701=6508
        set 13901=1
        mapJump 231 18
        recoveryAll
        clearDestination
        endScenario 3900
        set 701=3999
    )"},
};

// When 13901 is already 1, its set call drops out. 701 is still written as 6508 and then 3999,
// together with recoveryAll and endScenario 3900, so the close is repeated whatever state scenario
// 39 was left in.
const vrtest::SceneCase kC4scene55_07[] = {
    {"on its own: scenario 39's close, progress 3999 last", "", "", R"(
        playMidi 109 0
        mapJump 231 14
        page hero 2
        page hero 2
        set 701=6508
        set 13901=1
        mapJump 231 18
        recoveryAll
        clearDestination
        endScenario 3900
        set 701=3999
    )"},
    {"scenario 39 already closed by its inn scene: the close made again", "", "13901=1 701=3999 13910=1", R"(
        playMidi 109 0
        mapJump 231 14
        page hero 2
        page hero 2
        set 701=6508
        mapJump 231 18
        recoveryAll
        clearDestination
        endScenario 3900
        set 701=3999
    )"},
};

// Slot 5 in story play: slots 6 and 7 run inside the one launcher call,
// before the event view closes and the map music comes back.
int storyPlaySlot5(VrScenario* c) { return c4launchScenario55(c, 50); }

// The expected trace is c4scene55_05's trace placed between openEventView and closeEventView, then
// playMidi -2 0. Slot 7's 701=3999 comes before closeEventView.
const vrtest::SceneCase kSlot5InStoryPlay[] = {
    {"slot 5's launcher call plays slots 6 and 7 before it closes", "", "", R"(
        openEventView
        playMidi 109 0
        mapJump 231 13
        anyOrder 5: s39Innkeeper 3, hero 2
        set 701=6506
        set 13912=1
        mapJump 231 17
        playMidi 109 0
        mapJump 231 14
        page hero 2
        page hero 2
        set 701=6508
        set 13901=1
        mapJump 231 18
        recoveryAll
        clearDestination
        endScenario 3900
        set 701=3999
        closeEventView
        playMidi -2 0
    )"},
};

} // namespace

TEST(Chap04Scenario55Scenes, c4scene55_03) { vrtest::expectCases(c4scene55_03, kC4scene55_03, chap04test::kForm); }
TEST(Chap04Scenario55Scenes, c4scene55_05) { vrtest::expectCases(c4scene55_05, kC4scene55_05, chap04test::kForm); }
TEST(Chap04Scenario55Scenes, c4scene55_07) { vrtest::expectCases(c4scene55_07, kC4scene55_07, chap04test::kForm); }
// This test goes through storyPlaySlot5 and not a scene function, which is why its trace has the
// event-view calls that the three tests above lack.
TEST(Chap04Scenario55Scenes, Slot5InOneLauncherCall)
{
    vrtest::expectCases(storyPlaySlot5, kSlot5InStoryPlay, chap04test::kForm);
}
