// Affection scenario 70 after the request: the visits to the girls outside
// the party, the hand-over to the old man with the others sent away, the
// wedding, and the closing with the party's return and the scenario's end.
#include <gtest/gtest.h>

#include "chap04_cases.h"

namespace {

// Scene 70_15 cases for character 21. Each entry holds a label, a scripted input, starting
// variables and the expected command trace. With getLove 40 against 3052=40 the first trace runs
// the full hand-over, so a value equal to 3052 counts as reaching the threshold. With 39 the
// second trace sets 15611=1 before mapJump 405 13 and has a shorter closing. In each anyOrder line
// the leading number is the sum of the counts after it: anyOrder 9: 21 5, hero 4 gives 5 + 4 = 9.
const vrtest::SceneCase kC4scene70_15[] = {
    {"character 21 at the threshold: chosen, handed over", "getLove 40", "3052=40", R"(
        set 15620=1
        getLove 21
        playMidi 3 0
        page hero 1
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        drawBU 1 3 1 1
        page 21 1
        page hero 1
        drawBU 1 2 1 1
        anyOrder 4: 21 2, hero 2
        drawBU 1 1 1 1
        anyOrder 9: 21 5, hero 4
        clearCG 1
        mapJump 405 13
        set 15602=1
        mapJump 405 21
        set 22820=53
        set 22821=1
        set 26000=21
        playMidi 3 0
        page s70OldMan 1
        drawBU 1 1 1 1
        anyOrder 4: 21 2, s70OldMan 2
        clearCG 1
        addLove 21 10
        set 701=5604
        set 15622=1
        page s70OldMan 1
        page hero 1
        mapJump 38 205
        anyOrder 6: hero 3, s70OldMan 3
        mapJump 22 6
        page s70OldMan 1
        mapJump 35 2
        page hero 1
        mapJump 35 3
        page s70OldMan 1
        mapJump 35 4
        mapJump 230 1
        playMidi 2 0
        page s70OldMan 1
        mapJump 230 2
        anyOrder 4: s70OldWoman 2, hero 2
        drawBU 1 1 1 1
        anyOrder 7: 21 3, s70OldWoman 3, hero 1
        clearCG 1
        anyOrder 7: s70OldMan 2, s70OldWoman 3, 21 2
        set 701=5606
        mapJump 230 3
        playMidi 2 0
        anyOrder 4: hero 1, 21 1, s70OldWoman 1, s70OldMan 1
        mapJump 230 4
        page s70OldWoman 1
        mapJump 230 5
        page 21 1
        mapJump 230 6
        playMidi 106 0
        mapJump 221 1
        anyOrder 6: s70Priest 3, hero 2, 21 1
        mapJump 221 2
        choose 2 [20 20]
        set 701=5608
        set 15623=1
        mapJump 221 3
        playMidi 2 0
        anyOrder 5: s70OldWoman 2, s70OldMan 1, hero 1, 21 1
        mapJump 230 7
        anyOrder 10: s70OldMan 1, s70OldWoman 6, hero 2, 21 1
        set 701=5610
        mapJump 230 8
        mapJump 18 1
        playMidi 3 0
        page hero 1
        drawBU 1 2 1 1
        page 21 1
        clearCG 1
        mapJump 18 3
        page hero 1
        mapJump 18 2
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        drawBU 1 2 1 1
        page 21 1
        page hero 1
        drawBU 1 1 1 1
        anyOrder 5: 21 3, hero 2
        clearCG 1
        mapJump 18 4
        set 701=5612
        set 15601=1
        clearDestination
        endScenario 7000
        set 701=5699
        mapJump 18 6
    )"},
    {"character 21 below it: chosen reluctantly", "getLove 39", "3052=40", R"(
        set 15620=1
        getLove 21
        playMidi 3 0
        page hero 1
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        drawBU 1 3 1 1
        page 21 1
        page hero 1
        drawBU 1 2 1 1
        anyOrder 11: 21 6, hero 5
        clearCG 1
        set 15611=1
        mapJump 405 13
        set 15602=1
        mapJump 405 21
        set 22820=53
        set 22821=1
        set 26000=21
        playMidi 3 0
        page s70OldMan 1
        drawBU 1 1 1 1
        page 21 1
        page s70OldMan 1
        page 21 1
        clearCG 1
        addLove 21 10
        set 701=5604
        set 15622=1
        page s70OldMan 1
        page hero 1
        mapJump 38 205
        anyOrder 6: hero 3, s70OldMan 3
        mapJump 22 6
        page s70OldMan 1
        mapJump 35 2
        page hero 1
        mapJump 35 3
        page s70OldMan 1
        mapJump 35 4
        mapJump 230 1
        playMidi 2 0
        page s70OldMan 1
        mapJump 230 2
        anyOrder 4: s70OldWoman 2, hero 2
        drawBU 1 1 1 1
        anyOrder 7: 21 3, s70OldWoman 3, hero 1
        clearCG 1
        anyOrder 7: s70OldMan 2, s70OldWoman 3, 21 2
        set 701=5606
        mapJump 230 3
        playMidi 2 0
        anyOrder 4: hero 1, 21 1, s70OldWoman 1, s70OldMan 1
        mapJump 230 4
        page s70OldWoman 1
        mapJump 230 5
        page 21 1
        mapJump 230 6
        playMidi 106 0
        mapJump 221 1
        anyOrder 6: s70Priest 3, hero 2, 21 1
        mapJump 221 2
        choose 2 [20 20]
        set 701=5608
        set 15623=1
        mapJump 221 3
        playMidi 2 0
        anyOrder 5: s70OldWoman 2, s70OldMan 1, hero 1, 21 1
        mapJump 230 7
        anyOrder 10: s70OldMan 1, s70OldWoman 6, hero 2, 21 1
        set 701=5610
        mapJump 230 8
        mapJump 18 1
        playMidi 3 0
        drawBU 1 1 1 1
        page 21 1
        clearCG 1
        mapJump 18 3
        page hero 1
        mapJump 18 2
        drawBU 1 1 1 1
        anyOrder 9: 21 5, hero 4
        clearCG 1
        mapJump 18 4
        set 701=5612
        set 15601=1
        clearDestination
        endScenario 7000
        set 701=5699
        mapJump 18 6
    )"},
};

// Registers the 70_15 table with vrtest::expectCases, together with the identifier c4scene70_15
// and the shared chap04test::kForm.
TEST(Chap04Scenes, c4scene70_15) { vrtest::expectCases(c4scene70_15, kC4scene70_15, chap04test::kForm); }

// Scene 70_16 cases for character 23, whose refusal flag is 15612. A starting 15612=1 reduces the
// trace to her single page. The third case starts with 15612=2 and still runs the whole visit,
// then ends by setting 15612=1, so a repeat visit falls into the first case. At the threshold
// (getLove 7 against 3052=7) the trace sets 15603=1 and 15620=1, then 22820=55, 22821=3 and
// 26000=23. Unlike scene 70_15, 15620 is set after mapJump 302 1 rather than before getLove.
const vrtest::SceneCase kC4scene70_16[] = {
    {"character 23 refused before: her page only", "", "15612=1", R"(
        page 23 1
    )"},
    {"at the threshold: she agrees and is handed over", "getLove 7", "3052=7", R"(
        getLove 23
        playMidi 3 0
        page hero 1
        drawBU 3 1 1 1
        page 23 1
        page hero 1
        drawBU 3 3 1 1
        anyOrder 5: 23 2, hero 3
        drawBU 3 1 1 1
        anyOrder 7: 23 3, hero 4
        drawBU 3 3 1 1
        page 23 1
        page hero 1
        clearCG 1
        mapJump 302 1
        set 15603=1
        set 15620=1
        mapJump 302 23
        set 22820=55
        set 22821=3
        set 26000=23
        playMidi 3 0
        page s70OldMan 1
        drawBU 3 1 1 1
        page 23 1
        page hero 1
        drawBU 3 3 1 1
        page 23 1
        page s70OldMan 1
        drawBU 3 1 1 1
        anyOrder 4: 23 2, hero 2
        clearCG 1
        addLove 23 10
        set 701=5604
        set 15622=1
        page s70OldMan 1
        page hero 1
        mapJump 38 205
        anyOrder 6: hero 3, s70OldMan 3
        mapJump 22 6
        page s70OldMan 1
        mapJump 35 2
        page hero 1
        mapJump 35 3
        page s70OldMan 1
        mapJump 35 4
        mapJump 230 1
        playMidi 2 0
        page s70OldMan 1
        mapJump 230 2
        anyOrder 4: s70OldWoman 2, hero 2
        drawBU 3 1 1 1
        anyOrder 4: 23 2, s70OldWoman 2
        clearCG 1
        anyOrder 6: s70OldMan 2, s70OldWoman 3, 23 1
        set 701=5606
        mapJump 230 3
        playMidi 2 0
        anyOrder 4: hero 1, 23 1, s70OldWoman 1, s70OldMan 1
        mapJump 230 4
        page s70OldWoman 1
        mapJump 230 5
        page 23 1
        mapJump 230 6
        playMidi 106 0
        mapJump 221 1
        anyOrder 6: s70Priest 3, hero 2, 23 1
        mapJump 221 2
        choose 2 [20 20]
        set 701=5608
        set 15623=1
        mapJump 221 3
        playMidi 2 0
        anyOrder 5: s70OldWoman 2, s70OldMan 1, hero 1, 23 1
        mapJump 230 7
        anyOrder 10: s70OldMan 1, s70OldWoman 6, hero 2, 23 1
        set 701=5610
        mapJump 230 8
        mapJump 18 1
        playMidi 3 0
        page hero 1
        drawBU 3 3 1 1
        page 23 1
        clearCG 1
        mapJump 18 3
        page hero 1
        drawBU 3 3 1 1
        anyOrder 8: 23 4, hero 4
        clearCG 1
        mapJump 18 2
        drawBU 3 3 1 1
        page 23 1
        page hero 1
        page 23 1
        clearCG 1
        mapJump 18 7
        page hero 1
        mapJump 18 9
        set 701=5612
        set 15601=1
        clearDestination
        endScenario 7000
        set 701=5699
        mapJump 18 6
    )"},
    {"character 23 below it: she refuses; a refusal flag of 2 lets the visit run", "getLove 6", "3052=7 15612=2", R"(
        getLove 23
        playMidi 3 0
        page hero 1
        drawBU 3 1 1 1
        page 23 1
        page hero 1
        drawBU 3 3 1 1
        anyOrder 5: 23 2, hero 3
        drawBU 3 1 1 1
        page 23 1
        page hero 1
        drawBU 3 3 1 1
        anyOrder 6: 23 3, hero 3
        clearCG 1
        set 15612=1
    )"},
};

// Same registration pattern, for the 70_16 table.
TEST(Chap04Scenes, c4scene70_16) { vrtest::expectCases(c4scene70_16, kC4scene70_16, chap04test::kForm); }

// Scene 70_17 cases for character 24. Its table holds only the refused and below-threshold paths.
// With 3052=0, a getLove result of -1 falls below the threshold, so the trace runs the short
// conversation and then sets the refusal flag 15613=1. A starting 15613=1 leaves only her page.
// The drawBU first argument is 4, matching character number minus 20.
const vrtest::SceneCase kC4scene70_17[] = {
    {"character 24 refused before", "", "15613=1", R"(
        page 24 1
    )"},
    {"character 24 below the threshold", "getLove -1", "3052=0", R"(
        getLove 24
        playMidi 3 0
        page hero 1
        drawBU 4 1 1 1
        anyOrder 4: 24 2, hero 2
        drawBU 4 2 1 1
        page 24 1
        page hero 1
        drawBU 4 1 1 1
        anyOrder 8: 24 4, hero 4
        clearCG 1
        set 15613=1
    )"},
};

// Registration for the 70_17 table.
TEST(Chap04Scenes, c4scene70_17) { vrtest::expectCases(c4scene70_17, kC4scene70_17, chap04test::kForm); }

// Scene 70_18 cases for character 25, refusal flag 15614. Her refused-before trace has two pages,
// hers and the hero's, where the other characters have one. At the threshold (1 against 3052=1)
// the old man appears in the tavern over mapJump 38 201 to 204. The trace then sets 15605=1,
// 15620=1, 22820=57, 22821=5 and 26000=25. After playMidi 3 0 it goes straight to addLove, with no
// second map jump of the kind seen for 21 (405 21) or 23 (302 23). Below it (0), the old man still
// speaks and 15614=1 closes the visit.
const vrtest::SceneCase kC4scene70_18[] = {
    {"character 25 refused before", "", "15614=1", R"(
        page 25 1
        page hero 1
    )"},
    {"at the threshold: the old man at the tavern, no second jump", "getLove 1", "3052=1", R"(
        getLove 25
        playMidi 3 0
        page hero 1
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        page 25 1
        clearCG 1
        mapJump 38 201
        page s70OldMan 1
        page hero 1
        mapJump 38 202
        drawBU 5 2 1 1
        page 25 1
        page s70OldMan 1
        clearCG 1
        mapJump 38 203
        page hero 1
        drawBU 5 3 1 1
        page 25 1
        clearCG 1
        mapJump 38 204
        set 15605=1
        set 15620=1
        set 22820=57
        set 22821=5
        set 26000=25
        playMidi 3 0
        addLove 25 10
        set 701=5604
        set 15622=1
        page s70OldMan 1
        page hero 1
        mapJump 38 205
        anyOrder 6: hero 3, s70OldMan 3
        mapJump 22 6
        page s70OldMan 1
        mapJump 35 2
        page hero 1
        mapJump 35 3
        page s70OldMan 1
        mapJump 35 4
        mapJump 230 1
        playMidi 2 0
        page s70OldMan 1
        mapJump 230 2
        anyOrder 4: s70OldWoman 2, hero 2
        drawBU 5 1 1 1
        anyOrder 6: 25 3, s70OldWoman 3
        clearCG 1
        anyOrder 6: s70OldMan 2, s70OldWoman 3, 25 1
        set 701=5606
        mapJump 230 3
        playMidi 2 0
        anyOrder 4: hero 1, 25 1, s70OldWoman 1, s70OldMan 1
        mapJump 230 4
        page s70OldWoman 1
        mapJump 230 5
        page 25 1
        mapJump 230 6
        playMidi 106 0
        mapJump 221 1
        anyOrder 6: s70Priest 3, hero 2, 25 1
        mapJump 221 2
        choose 2 [20 20]
        set 701=5608
        set 15623=1
        mapJump 221 3
        playMidi 2 0
        anyOrder 5: s70OldWoman 2, s70OldMan 1, hero 1, 25 1
        mapJump 230 7
        anyOrder 10: s70OldMan 1, s70OldWoman 6, hero 2, 25 1
        set 701=5610
        mapJump 230 8
        mapJump 18 1
        playMidi 3 0
        mapJump 18 2
        drawBU 5 1 1 1
        page 25 1
        clearCG 1
        mapJump 18 3
        page hero 1
        drawBU 5 1 1 1
        anyOrder 10: 25 5, hero 5
        clearCG 1
        mapJump 18 4
        set 701=5612
        set 15601=1
        clearDestination
        endScenario 7000
        set 701=5699
        mapJump 18 6
    )"},
    {"character 25 below it", "getLove 0", "3052=1", R"(
        getLove 25
        playMidi 3 0
        page hero 1
        page s70OldMan 1
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        page 25 1
        clearCG 1
        page s70OldMan 1
        set 15614=1
    )"},
};

// Registration for the 70_18 table.
TEST(Chap04Scenes, c4scene70_18) { vrtest::expectCases(c4scene70_18, kC4scene70_18, chap04test::kForm); }

// Scene 70_19 cases for character 26, refusal flag 15615. Her below-threshold visit is the
// shortest refusal: one drawBU 6 and a single group, anyOrder 15: 26 7, hero 8, where 7 + 8 = 15.
// It then clears the picture and sets the flag. There is no page hero before the picture, unlike
// scenes 70_17 and 70_18.
const vrtest::SceneCase kC4scene70_19[] = {
    {"character 26 refused before", "", "15615=1", R"(
        page 26 1
    )"},
    {"character 26 below the threshold", "getLove 0", "3052=1", R"(
        getLove 26
        playMidi 3 0
        drawBU 6 1 1 1
        anyOrder 15: 26 7, hero 8
        clearCG 1
        set 15615=1
    )"},
};

// Registration for the 70_19 table.
TEST(Chap04Scenes, c4scene70_19) { vrtest::expectCases(c4scene70_19, kC4scene70_19, chap04test::kForm); }

// Scene 70_20 cases for character 27. The refusal flag is 15616, which is 15589 plus her number,
// as for characters 23 to 29 in this file (23 gives 15612). The refused visit alternates drawBU 7
// poses 1 and 3 with two groups, 5 = 2 + 3 and 9 = 5 + 4, before setting the flag.
const vrtest::SceneCase kC4scene70_20[] = {
    {"character 27 refused before", "", "15616=1", R"(
        page 27 1
    )"},
    {"character 27 below the threshold", "getLove 0", "3052=1", R"(
        getLove 27
        playMidi 3 0
        drawBU 7 1 1 1
        anyOrder 5: 27 2, hero 3
        drawBU 7 3 1 1
        anyOrder 9: 27 5, hero 4
        clearCG 1
        set 15616=1
    )"},
};

// Registration for the 70_20 table.
TEST(Chap04Scenes, c4scene70_20) { vrtest::expectCases(c4scene70_20, kC4scene70_20, chap04test::kForm); }

// Scene 70_21 cases for character 28, refusal flag 15617. With 3052=1 and getLove 0 the visit
// shows three drawBU 8 poses, in the order 3, 1, 2. Its two groups are anyOrder 7 (3 + 4) and
// anyOrder 8 (5 + 3). Then the picture is cleared and the flag set.
const vrtest::SceneCase kC4scene70_21[] = {
    {"character 28 refused before", "", "15617=1", R"(
        page 28 1
    )"},
    {"character 28 below the threshold", "getLove 0", "3052=1", R"(
        getLove 28
        playMidi 3 0
        page hero 1
        drawBU 8 3 1 1
        page 28 1
        page hero 1
        drawBU 8 1 1 1
        anyOrder 7: 28 3, hero 4
        drawBU 8 2 1 1
        anyOrder 8: 28 5, hero 3
        clearCG 1
        set 15617=1
    )"},
};

// Registration for the 70_21 table.
TEST(Chap04Scenes, c4scene70_21) { vrtest::expectCases(c4scene70_21, kC4scene70_21, chap04test::kForm); }

// Scene 70_22 cases for character 29, refusal flag 15618. Across this file, drawBU takes the
// character number minus 20 as its first argument, so 29 uses 9 and 37 uses 17. This refusal has
// no page hero before the first picture. It shows poses 1, 2, 3 and 2, then clears and sets the
// flag.
const vrtest::SceneCase kC4scene70_22[] = {
    {"character 29 refused before", "", "15618=1", R"(
        page 29 1
    )"},
    {"character 29 below the threshold", "getLove 0", "3052=1", R"(
        getLove 29
        playMidi 3 0
        drawBU 9 1 1 1
        page 29 1
        page hero 1
        drawBU 9 2 1 1
        anyOrder 9: 29 4, hero 5
        drawBU 9 3 1 1
        page 29 1
        page hero 1
        drawBU 9 2 1 1
        page 29 1
        page hero 1
        clearCG 1
        set 15618=1
    )"},
};

// Registration for the 70_22 table.
TEST(Chap04Scenes, c4scene70_22) { vrtest::expectCases(c4scene70_22, kC4scene70_22, chap04test::kForm); }

// Scene 70_23 has one case, for character 37. Its input and starting variables are empty and its
// trace has no getLove, so no affection check can turn her away. The visit passes a townswoman
// over mapJump 275 37 to 42, with 275 39 and 275 40 each visited twice. It then sets 15610=1 and
// 15620=1, jumps to 275 60, and sets 22820=45, 22821=24 and 26000=37. Those values break the
// 32-plus-number and number-minus-20 pattern that 21, 23, 25 and 29 follow.
const vrtest::SceneCase kC4scene70_23[] = {
    {"character 37 always agrees", "", "", R"(
        mapJump 275 37
        playMidi 3 0
        anyOrder 5: 37 1, hero 2, s70Townswoman 2
        mapJump 275 38
        page hero 1
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page 37 1
        drawBU 17 3 1 1
        page 37 1
        clearCG 1
        page s70Townswoman 1
        page hero 1
        drawBU 17 3 1 1
        page 37 1
        page hero 1
        page hero 1
        drawBU 17 1 1 1
        anyOrder 5: 37 3, hero 2
        clearCG 1
        mapJump 275 39
        page hero 1
        page s70Townswoman 1
        mapJump 275 40
        page 37 1
        page s70Townswoman 1
        page 37 1
        mapJump 275 41
        drawBU 17 1 1 1
        page 37 1
        clearCG 1
        page hero 1
        mapJump 275 39
        page hero 1
        page s70Townswoman 1
        drawBU 17 1 1 1
        page 37 1
        clearCG 1
        mapJump 275 40
        page 37 1
        mapJump 275 42
        set 15610=1
        set 15620=1
        mapJump 275 60
        set 22820=45
        set 22821=24
        set 26000=37
        playMidi 3 0
        page s70OldMan 1
        drawBU 17 1 1 1
        anyOrder 4: 37 1, s70OldMan 2, hero 1
        drawBU 17 3 1 1
        page 37 1
        page hero 1
        page s70OldMan 1
        clearCG 1
        addLove 37 10
        set 701=5604
        set 15622=1
        page s70OldMan 1
        page hero 1
        mapJump 38 205
        anyOrder 6: hero 3, s70OldMan 3
        mapJump 22 6
        page s70OldMan 1
        mapJump 35 2
        page hero 1
        mapJump 35 3
        page s70OldMan 1
        mapJump 35 4
        mapJump 230 1
        playMidi 2 0
        page s70OldMan 1
        mapJump 230 2
        anyOrder 4: s70OldWoman 2, hero 2
        drawBU 17 1 1 1
        anyOrder 4: 37 2, s70OldWoman 2
        drawBU 17 3 1 1
        page 37 1
        page s70OldWoman 1
        page hero 1
        clearCG 1
        anyOrder 8: s70OldMan 2, s70OldWoman 4, 37 2
        set 701=5606
        mapJump 230 3
        playMidi 2 0
        anyOrder 4: hero 1, 37 1, s70OldWoman 1, s70OldMan 1
        mapJump 230 4
        page s70OldWoman 1
        mapJump 230 5
        page 37 1
        mapJump 230 6
        playMidi 106 0
        mapJump 221 1
        anyOrder 6: s70Priest 3, hero 2, 37 1
        mapJump 221 2
        choose 2 [20 20]
        set 701=5608
        set 15623=1
        mapJump 221 3
        playMidi 2 0
        anyOrder 5: s70OldWoman 2, s70OldMan 1, hero 1, 37 1
        mapJump 230 7
        anyOrder 10: s70OldMan 1, s70OldWoman 6, hero 2, 37 1
        set 701=5610
        mapJump 230 8
        mapJump 18 1
        playMidi 3 0
        mapJump 18 2
        page 37 1
        mapJump 18 3
        page hero 1
        drawBU 17 2 1 1
        page 37 1
        page hero 1
        drawBU 17 1 1 1
        anyOrder 4: 37 2, hero 2
        drawBU 17 2 1 1
        anyOrder 4: 37 2, hero 2
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        clearCG 1
        mapJump 18 4
        set 701=5612
        set 15601=1
        clearDestination
        endScenario 7000
        set 701=5699
        mapJump 18 6
    )"},
};

// Registration for the 70_23 table.
TEST(Chap04Scenes, c4scene70_23) { vrtest::expectCases(c4scene70_23, kC4scene70_23, chap04test::kForm); }

// Scene 70_25 starts after the request. In the no-bride case, members 1, 2 and 11 are removed
// because their flags (10021, 10022, 10031) are 1, and their marks 10041, 10042 and 10051 are set
// to 1. The member whose flag 10030 is 2 stays. At 701=5612 the removed members are added back and
// their marks reset to 0. In the two-bride case, 15603 wins over 15605, so 23 is the bride. Only
// member 4 is sent away; 23, 25 and member 6 stay, the last because 15606 is 2.
const vrtest::SceneCase kC4scene70_25[] = {
    {"no bride: everyone in the party leaves, no introduction", "", "22820=7 10021=1 10022=1 10030=2 10031=1", R"(
        removeParty 1
        set 10041=1
        removeParty 2
        set 10042=1
        removeParty 11
        set 10051=1
        playMidi 3 0
        set 701=5604
        set 15622=1
        page s70OldMan 1
        page hero 1
        mapJump 38 205
        anyOrder 6: hero 3, s70OldMan 3
        mapJump 22 6
        page s70OldMan 1
        mapJump 35 2
        page hero 1
        mapJump 35 3
        page s70OldMan 1
        mapJump 35 4
        mapJump 230 1
        playMidi 2 0
        page s70OldMan 1
        mapJump 230 2
        anyOrder 7: s70OldWoman 4, hero 1, s70OldMan 2
        set 701=5606
        mapJump 230 3
        playMidi 2 0
        page s70OldMan 1
        mapJump 230 4
        page s70OldWoman 1
        mapJump 230 5
        mapJump 230 6
        playMidi 106 0
        mapJump 221 1
        anyOrder 5: s70Priest 3, hero 2
        mapJump 221 2
        choose 2 [20 20]
        set 701=5608
        set 15623=1
        mapJump 221 3
        playMidi 2 0
        page s70OldWoman 1
        page s70OldMan 1
        mapJump 230 7
        anyOrder 7: s70OldMan 1, s70OldWoman 4, hero 2
        set 701=5610
        mapJump 230 8
        mapJump 18 1
        set 701=5612
        addParty 1
        set 10041=0
        addParty 2
        set 10042=0
        addParty 11
        set 10051=0
        set 15601=1
        clearDestination
        endScenario 7000
        set 701=5699
        mapJump 18 6
    )"},
    {"two brides: the lowest flag decides, both stay; a chosen flag of 2 keeps her too", "", "15603=1 15605=1 15606=2 10023=1 10025=1 10026=1 10024=1", R"(
        set 22820=55
        set 22821=3
        set 26000=23
        removeParty 4
        set 10044=1
        playMidi 3 0
        page s70OldMan 1
        drawBU 3 1 1 1
        page 23 1
        page hero 1
        drawBU 3 3 1 1
        page 23 1
        page s70OldMan 1
        drawBU 3 1 1 1
        anyOrder 4: 23 2, hero 2
        clearCG 1
        addLove 23 10
        set 701=5604
        set 15622=1
        page s70OldMan 1
        page hero 1
        mapJump 38 205
        anyOrder 6: hero 3, s70OldMan 3
        mapJump 22 6
        page s70OldMan 1
        mapJump 35 2
        page hero 1
        mapJump 35 3
        page s70OldMan 1
        mapJump 35 4
        mapJump 230 1
        playMidi 2 0
        page s70OldMan 1
        mapJump 230 2
        anyOrder 4: s70OldWoman 2, hero 2
        drawBU 3 1 1 1
        anyOrder 4: 23 2, s70OldWoman 2
        clearCG 1
        anyOrder 6: s70OldMan 2, s70OldWoman 3, 23 1
        set 701=5606
        mapJump 230 3
        playMidi 2 0
        anyOrder 4: hero 1, 23 1, s70OldWoman 1, s70OldMan 1
        mapJump 230 4
        page s70OldWoman 1
        mapJump 230 5
        page 23 1
        mapJump 230 6
        playMidi 106 0
        mapJump 221 1
        anyOrder 6: s70Priest 3, hero 2, 23 1
        mapJump 221 2
        choose 2 [20 20]
        set 701=5608
        set 15623=1
        mapJump 221 3
        playMidi 2 0
        anyOrder 5: s70OldWoman 2, s70OldMan 1, hero 1, 23 1
        mapJump 230 7
        anyOrder 10: s70OldMan 1, s70OldWoman 6, hero 2, 23 1
        set 701=5610
        mapJump 230 8
        mapJump 18 1
        playMidi 3 0
        page hero 1
        drawBU 3 3 1 1
        page 23 1
        clearCG 1
        mapJump 18 3
        page hero 1
        drawBU 3 3 1 1
        anyOrder 8: 23 4, hero 4
        clearCG 1
        mapJump 18 2
        drawBU 3 3 1 1
        page 23 1
        page hero 1
        page 23 1
        clearCG 1
        mapJump 18 7
        page hero 1
        mapJump 18 9
        set 701=5612
        addParty 4
        set 10044=0
        set 15601=1
        clearDestination
        endScenario 7000
        set 701=5699
        mapJump 18 6
    )"},
    {"character 25: the music, then the wedding at once", "", "15605=1 10025=1", R"(
        set 22820=57
        set 22821=5
        set 26000=25
        playMidi 3 0
        addLove 25 10
        set 701=5604
        set 15622=1
        page s70OldMan 1
        page hero 1
        mapJump 38 205
        anyOrder 6: hero 3, s70OldMan 3
        mapJump 22 6
        page s70OldMan 1
        mapJump 35 2
        page hero 1
        mapJump 35 3
        page s70OldMan 1
        mapJump 35 4
        mapJump 230 1
        playMidi 2 0
        page s70OldMan 1
        mapJump 230 2
        anyOrder 4: s70OldWoman 2, hero 2
        drawBU 5 1 1 1
        anyOrder 6: 25 3, s70OldWoman 3
        clearCG 1
        anyOrder 6: s70OldMan 2, s70OldWoman 3, 25 1
        set 701=5606
        mapJump 230 3
        playMidi 2 0
        anyOrder 4: hero 1, 25 1, s70OldWoman 1, s70OldMan 1
        mapJump 230 4
        page s70OldWoman 1
        mapJump 230 5
        page 25 1
        mapJump 230 6
        playMidi 106 0
        mapJump 221 1
        anyOrder 6: s70Priest 3, hero 2, 25 1
        mapJump 221 2
        choose 2 [20 20]
        set 701=5608
        set 15623=1
        mapJump 221 3
        playMidi 2 0
        anyOrder 5: s70OldWoman 2, s70OldMan 1, hero 1, 25 1
        mapJump 230 7
        anyOrder 10: s70OldMan 1, s70OldWoman 6, hero 2, 25 1
        set 701=5610
        mapJump 230 8
        mapJump 18 1
        playMidi 3 0
        mapJump 18 2
        drawBU 5 1 1 1
        page 25 1
        clearCG 1
        mapJump 18 3
        page hero 1
        drawBU 5 1 1 1
        anyOrder 10: 25 5, hero 5
        clearCG 1
        mapJump 18 4
        set 701=5612
        set 15601=1
        clearDestination
        endScenario 7000
        set 701=5699
        mapJump 18 6
    )"},
};

// Registration for the 70_25 table.
TEST(Chap04Scenes, c4scene70_25) { vrtest::expectCases(c4scene70_25, kC4scene70_25, chap04test::kForm); }

// Scene 70_26 starts at set 701=5604. With 16906=1 the first exchange after mapJump 38 205 is a
// single page hero 1; with 16906=2 it is anyOrder 6. An input of messSelectStart 1 adds mapJump
// 221 4 and 15619=1 after the choice, while 2 leaves 15619 as it was. In the reluctant case
// (15611=1) subLove 21 20 follows, and 15619=1 comes before 701=5608; with no bride it comes
// after. Case 2 adds 10 and then subtracts 20.
const vrtest::SceneCase kC4scene70_26[] = {
    {"no bride, the short journey, the kiss taken anyway", "messSelectStart 1", "16906=1", R"(
        set 701=5604
        set 15622=1
        page s70OldMan 1
        page hero 1
        mapJump 38 205
        page hero 1
        mapJump 22 6
        page s70OldMan 1
        mapJump 35 2
        page hero 1
        mapJump 35 3
        page s70OldMan 1
        mapJump 35 4
        mapJump 230 1
        playMidi 2 0
        page s70OldMan 1
        mapJump 230 2
        anyOrder 7: s70OldWoman 4, hero 1, s70OldMan 2
        set 701=5606
        mapJump 230 3
        playMidi 2 0
        page s70OldMan 1
        mapJump 230 4
        page s70OldWoman 1
        mapJump 230 5
        mapJump 230 6
        playMidi 106 0
        mapJump 221 1
        anyOrder 5: s70Priest 3, hero 2
        mapJump 221 2
        choose 2 [20 20]
        mapJump 221 4
        set 701=5608
        set 15619=1
        set 15623=1
        mapJump 221 3
        playMidi 2 0
        page s70OldWoman 1
        page s70OldMan 1
        mapJump 230 7
        anyOrder 7: s70OldMan 1, s70OldWoman 4, hero 2
        set 701=5610
        mapJump 230 8
        mapJump 18 1
        set 701=5612
        set 15601=1
        clearDestination
        endScenario 7000
        set 701=5699
        mapJump 18 6
    )"},
    {"character 21 reluctant, the long journey: the real kiss lowers her affection", "messSelectStart 1", "15602=1 15611=1 16906=2", R"(
        set 22820=53
        set 22821=1
        set 26000=21
        addLove 21 10
        set 701=5604
        set 15622=1
        page s70OldMan 1
        page hero 1
        mapJump 38 205
        anyOrder 6: hero 3, s70OldMan 3
        mapJump 22 6
        page s70OldMan 1
        mapJump 35 2
        page hero 1
        mapJump 35 3
        page s70OldMan 1
        mapJump 35 4
        mapJump 230 1
        playMidi 2 0
        page s70OldMan 1
        mapJump 230 2
        anyOrder 4: s70OldWoman 2, hero 2
        drawBU 1 1 1 1
        anyOrder 7: 21 3, s70OldWoman 3, hero 1
        clearCG 1
        anyOrder 7: s70OldMan 2, s70OldWoman 3, 21 2
        set 701=5606
        mapJump 230 3
        playMidi 2 0
        anyOrder 4: hero 1, 21 1, s70OldWoman 1, s70OldMan 1
        mapJump 230 4
        page s70OldWoman 1
        mapJump 230 5
        page 21 1
        mapJump 230 6
        playMidi 106 0
        mapJump 221 1
        anyOrder 6: s70Priest 3, hero 2, 21 1
        mapJump 221 2
        choose 2 [20 20]
        mapJump 221 4
        set 15619=1
        subLove 21 20
        set 701=5608
        set 15623=1
        mapJump 221 3
        playMidi 2 0
        anyOrder 5: s70OldWoman 2, s70OldMan 1, hero 1, 21 1
        mapJump 230 7
        anyOrder 10: s70OldMan 1, s70OldWoman 6, hero 2, 21 1
        set 701=5610
        mapJump 230 8
        mapJump 18 1
        playMidi 3 0
        drawBU 1 3 1 1
        page 21 1
        clearCG 1
        mapJump 18 3
        page hero 1
        mapJump 18 2
        drawBU 1 3 1 1
        page 21 1
        page hero 1
        drawBU 1 2 1 1
        anyOrder 4: 21 2, hero 2
        drawBU 1 3 1 1
        page 21 1
        page hero 1
        clearCG 1
        mapJump 18 8
        drawBU 1 3 1 1
        page 21 1
        clearCG 1
        mapJump 18 7
        page hero 1
        mapJump 18 4
        set 701=5612
        set 15601=1
        clearDestination
        endScenario 7000
        set 701=5699
        mapJump 18 6
    )"},
    {"character 29, the kiss evaded", "messSelectStart 2", "15609=1 16906=1 15619=1", R"(
        set 22820=61
        set 22821=9
        set 26000=29
        addLove 29 10
        set 701=5604
        set 15622=1
        page s70OldMan 1
        page hero 1
        mapJump 38 205
        page hero 1
        mapJump 22 6
        page s70OldMan 1
        mapJump 35 2
        page hero 1
        mapJump 35 3
        page s70OldMan 1
        mapJump 35 4
        mapJump 230 1
        playMidi 2 0
        page s70OldMan 1
        mapJump 230 2
        anyOrder 5: s70OldWoman 3, hero 2
        drawBU 9 1 1 1
        anyOrder 10: 29 5, s70OldWoman 5
        clearCG 1
        anyOrder 9: s70OldMan 2, s70OldWoman 4, 29 3
        set 701=5606
        mapJump 230 3
        playMidi 2 0
        anyOrder 4: hero 1, 29 1, s70OldWoman 1, s70OldMan 1
        mapJump 230 4
        page s70OldWoman 1
        mapJump 230 5
        page 29 1
        mapJump 230 6
        playMidi 106 0
        mapJump 221 1
        anyOrder 7: s70Priest 3, hero 3, 29 1
        mapJump 221 2
        choose 2 [20 20]
        set 701=5608
        set 15623=1
        mapJump 221 3
        playMidi 2 0
        anyOrder 5: s70OldWoman 2, s70OldMan 1, hero 1, 29 1
        mapJump 230 7
        anyOrder 10: s70OldMan 1, s70OldWoman 6, hero 2, 29 1
        set 701=5610
        mapJump 230 8
        mapJump 18 1
        playMidi 2 0
        drawBU 9 1 1 1
        page 29 1
        clearCG 1
        mapJump 18 3
        page hero 1
        mapJump 18 2
        drawBU 9 1 1 1
        anyOrder 12: 29 6, hero 6
        clearCG 1
        mapJump 18 4
        set 701=5612
        set 15601=1
        clearDestination
        endScenario 7000
        set 701=5699
        mapJump 18 6
    )"},
};

// Registration for the 70_26 table.
TEST(Chap04Scenes, c4scene70_26) { vrtest::expectCases(c4scene70_26, kC4scene70_26, chap04test::kForm); }

// Scene 70_35 starts at mapJump 230 8. Without a bride, only marks equal to 1 trigger addParty and
// a reset to 0: 10041 and 10051 here, while 10042=2 is left alone. Bride traces set 22820 and
// 22821 but not 26000. With 15619=1 the closing plays playMidi 2, and with 15619=2 it plays 3. The
// 25 trace includes name hero, mess 2, a drawBU and eventHitret between two pages. In the 37 case,
// 15602=2 does not make 21 the bride, and the closing jumps to 18 5 instead of 18 4.
const vrtest::SceneCase kC4scene70_35[] = {
    {"no bride: no talk; marks of 1 rejoin, a 2 stays", "", "10041=1 10042=2 10051=1", R"(
        mapJump 230 8
        mapJump 18 1
        set 701=5612
        addParty 1
        set 10041=0
        addParty 11
        set 10051=0
        set 15601=1
        clearDestination
        endScenario 7000
        set 701=5699
        mapJump 18 6
    )"},
    {"character 25, the real kiss: a page with a picture before its click", "", "15605=1 15619=1", R"(
        set 22820=57
        set 22821=5
        mapJump 230 8
        mapJump 18 1
        playMidi 2 0
        mapJump 18 2
        drawBU 5 1 1 1
        page 25 1
        clearCG 1
        mapJump 18 3
        page hero 1
        drawBU 5 1 1 1
        anyOrder 4: 25 2, hero 2
        drawBU 5 3 1 1
        page 25 1
        name hero
        mess 2
        drawBU 5 1 1 1
        eventHitret
        page 25 1
        clearCG 1
        mapJump 18 4
        set 701=5612
        set 15601=1
        clearDestination
        endScenario 7000
        set 701=5699
        mapJump 18 6
    )"},
    {"character 21 reluctant (2), the kiss evaded (2)", "", "15602=1 15611=2 15619=2", R"(
        set 22820=53
        set 22821=1
        mapJump 230 8
        mapJump 18 1
        playMidi 3 0
        drawBU 1 1 1 1
        page 21 1
        clearCG 1
        mapJump 18 3
        page hero 1
        mapJump 18 2
        drawBU 1 1 1 1
        anyOrder 9: 21 5, hero 4
        clearCG 1
        mapJump 18 4
        set 701=5612
        set 15601=1
        clearDestination
        endScenario 7000
        set 701=5699
        mapJump 18 6
    )"},
    {"character 37, the real kiss", "", "15610=1 15619=1 15602=2", R"(
        set 22820=45
        set 22821=24
        mapJump 230 8
        mapJump 18 1
        playMidi 2 0
        mapJump 18 2
        drawBU 17 1 1 1
        page 37 1
        clearCG 1
        mapJump 18 3
        page hero 1
        drawBU 17 1 1 1
        anyOrder 8: 37 4, hero 4
        drawBU 17 3 1 1
        page 37 1
        page hero 1
        clearCG 1
        mapJump 18 5
        set 701=5612
        set 15601=1
        clearDestination
        endScenario 7000
        set 701=5699
        mapJump 18 6
    )"},
};

// Registration for the 70_35 table, the last in the file.
TEST(Chap04Scenes, c4scene70_35) { vrtest::expectCases(c4scene70_35, kC4scene70_35, chap04test::kForm); }

} // namespace
