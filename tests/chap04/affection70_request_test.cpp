// Affection scenario 70, the request: the old man's plea declined or taken
// on, the request loop until a girl agrees or none is left, the menu of the
// girls of the party and each girl's answer by her affection, the refusal's
// reactions and losses, and the hero's return to the old man.
#include <gtest/gtest.h>

#include "chap04_cases.h"

namespace {

// Cases for the whole request scene. All of them share the opening up to choose 2 [10 10], the
// first menu. Answer 2 goes to the refusal, whose trace is the one kC4scene70_03 checks, here with
// nobody picked either time, and then closes the scenario with set 15601=1 and endScenario 7000.
// Answers 1 and 3 both set 15621 and ask isAlone over characters 21 and 23 to 29; a true answer
// ends the trace there, and with 15620 already set the loop is skipped and the wedding runs at
// once with the bride of the preset flags, here 15605 and character 25.
const vrtest::SceneCase kC4scene70_01[] = {
    {"declined: the refusal's scene, then the scenario's close", "messSelectStart 2", "", R"(
        playMidi 108 0
        set 15600=1
        startScenario 7000
        set 701=5600
        page hero 1
        mapJump 38 199
        anyOrder 14: s70OldMan 7, hero 6, tavernMaster 1
        mapJump 38 200
        anyOrder 10: s70OldMan 5, hero 4, tavernMaster 1
        choose 2 [10 10]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 12: s70OldMan 7, hero 5
        mapJump 38 255
        chrRnd 21 23 24 25 26 27 28 29 30 31
        mapJump 38 251
        page hero 1
        page tavernMaster 1
        page hero 1
        subLove 21 2
        addHurt 21 1
        subLove 23 2
        addHurt 23 3
        subLove 24 2
        addHurt 24 3
        subLove 25 2
        addHurt 25 1
        subLove 26 4
        addHurt 26 3
        subLove 27 2
        addHurt 27 1
        subLove 28 2
        addHurt 28 1
        subLove 29 2
        addHurt 29 1
        set 15601=1
        clearDestination
        endScenario 7000
        set 701=5699
    )"},
    {"taken on with nobody of the party along: no loop", "messSelectStart 1; isAlone 1", "", R"(
        playMidi 108 0
        set 15600=1
        startScenario 7000
        set 701=5600
        page hero 1
        mapJump 38 199
        anyOrder 14: s70OldMan 7, hero 6, tavernMaster 1
        mapJump 38 200
        anyOrder 10: s70OldMan 5, hero 4, tavernMaster 1
        choose 2 [10 10]
        anyOrder 18: hero 8, s70OldMan 10
        set 15621=1
        isAlone 21 23 24 25 26 27 28 29 (!= 0)
    )"},
    {"taken on with a bride already found: straight to the wedding", "messSelectStart 3; isAlone 0", "15620=1 15605=1", R"(
        playMidi 108 0
        set 15600=1
        startScenario 7000
        set 701=5600
        page hero 1
        mapJump 38 199
        anyOrder 14: s70OldMan 7, hero 6, tavernMaster 1
        mapJump 38 200
        anyOrder 10: s70OldMan 5, hero 4, tavernMaster 1
        choose 2 [10 10]
        anyOrder 18: hero 8, s70OldMan 10
        set 15621=1
        isAlone 21 23 24 25 26 27 28 29 (!= 0)
        set 22820=57
        set 22821=5
        set 26000=25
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
    {"the loop until every girl of the party has refused", "messSelectStart 1 1 1 1 1; getLove 49 49", "3052=50 10023=1 10024=1", R"(
        playMidi 108 0
        set 15600=1
        startScenario 7000
        set 701=5600
        page hero 1
        mapJump 38 199
        anyOrder 14: s70OldMan 7, hero 6, tavernMaster 1
        mapJump 38 200
        anyOrder 10: s70OldMan 5, hero 4, tavernMaster 1
        choose 2 [10 10]
        anyOrder 18: hero 8, s70OldMan 10
        set 15621=1
        isAlone 21 23 24 25 26 27 28 29 (!= 0)
        choose 2 [28 28]
        choose 2 [6 6]
        playMidi 3 0
        getLove 23
        anyOrder 7: hero 4, 23 3
        set 15612=1
        choose 2 [28 28]
        choose 1 [6]
        playMidi 3 0
        getLove 24
        anyOrder 8: hero 4, 24 4
        set 15613=1
        page hero 1
        page s70OldMan 1
    )"},
    {"the loop's other answers: fetching a girl, then none", "messSelectStart 1 2 0; isAlone 0", "10023=1", R"(
        playMidi 108 0
        set 15600=1
        startScenario 7000
        set 701=5600
        page hero 1
        mapJump 38 199
        anyOrder 14: s70OldMan 7, hero 6, tavernMaster 1
        mapJump 38 200
        anyOrder 10: s70OldMan 5, hero 4, tavernMaster 1
        choose 2 [10 10]
        anyOrder 18: hero 8, s70OldMan 10
        set 15621=1
        isAlone 21 23 24 25 26 27 28 29 (!= 0)
        choose 2 [28 28]
        page hero 1
        page s70OldMan 1
    )"},
    {"character 21 alone agrees at exactly the threshold: the two pages, then the wedding", "messSelectStart 1 1 1; getLove 50", "3052=50 10021=1", R"(
        playMidi 108 0
        set 15600=1
        startScenario 7000
        set 701=5600
        page hero 1
        mapJump 38 199
        anyOrder 14: s70OldMan 7, hero 6, tavernMaster 1
        mapJump 38 200
        anyOrder 10: s70OldMan 5, hero 4, tavernMaster 1
        choose 2 [10 10]
        anyOrder 18: hero 8, s70OldMan 10
        set 15621=1
        isAlone 21 23 24 25 26 27 28 29 (!= 0)
        choose 2 [28 28]
        choose 1 [6]
        playMidi 3 0
        getLove 21
        anyOrder 6: hero 2, 21 2, s70OldMan 2
        set 15602=1
        set 15620=1
        page hero 1
        page s70OldMan 1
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
    {"a girl marked 2 is left but never listed: the loop ends after the empty menu", "messSelectStart 1 1 1 1", "10023=2", R"(
        playMidi 108 0
        set 15600=1
        startScenario 7000
        set 701=5600
        page hero 1
        mapJump 38 199
        anyOrder 14: s70OldMan 7, hero 6, tavernMaster 1
        mapJump 38 200
        anyOrder 10: s70OldMan 5, hero 4, tavernMaster 1
        choose 2 [10 10]
        anyOrder 18: hero 8, s70OldMan 10
        set 15621=1
        isAlone 21 23 24 25 26 27 28 29 (!= 0)
        choose 2 [28 28]
        choose 0 []
        playMidi 3 0
    )"},
    {"a refused girl's stale name past the menu asks nobody", "messSelectStart 1 1 3 1 3 0; getLove 0", "3052=50 10023=1 10024=1 10025=1", R"(
        playMidi 108 0
        set 15600=1
        startScenario 7000
        set 701=5600
        page hero 1
        mapJump 38 199
        anyOrder 14: s70OldMan 7, hero 6, tavernMaster 1
        mapJump 38 200
        anyOrder 10: s70OldMan 5, hero 4, tavernMaster 1
        choose 2 [10 10]
        anyOrder 18: hero 8, s70OldMan 10
        set 15621=1
        isAlone 21 23 24 25 26 27 28 29 (!= 0)
        choose 2 [28 28]
        choose 3 [6 6 6]
        playMidi 3 0
        getLove 25
        anyOrder 6: hero 1, s70OldMan 2, 25 3
        set 15614=1
        choose 2 [28 28]
        choose 2 [6 6]
        playMidi 3 0
        choose 2 [28 28]
    )"},
};

// Worked trace of the all-refuse case: presets 10023 and 10024 at 1 list two girls, so the first
// girls' menu is choose 2 [6 6]; answer 1 asks 23, getLove 49 against 3052=50 refuses and sets
// 15612; the next menu lists only 24 as choose 1 [6], she refuses the same way and sets 15613, and
// with nobody left the loop closes on the hero's and old man's pages. A girl marked 2 is never
// listed, giving choose 0 []; an answer past the menu's length asks nobody and the loop menu comes
// back.
TEST(Chap04Scenes, c4scene70_01) { vrtest::expectCases(c4scene70_01, kC4scene70_01, chap04test::kForm); }

// Cases for the refusal's reactions. The first chrRnd draws from 21 and 23 to 31 and picks who
// speaks beside the hero and old man, and the anyOrder count is the sum of its pages: 29 picked
// gives 1+6+6=13, 30 picked gives 1+5+6=12, nobody picked gives the old man 7 and the hero 5, also
// 12. The second chrRnd, between mapJump 38 255 and 38 251, adds one page for the one picked, 31
// or 21, and nothing on noBranch.
const vrtest::SceneCase kC4scene70_03[] = {
    {"character 29 picked: her page and the hero's; nobody picked after", "chrRnd 29 noBranch", "", R"(
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 13: 29 1, hero 6, s70OldMan 6
        mapJump 38 255
        chrRnd 21 23 24 25 26 27 28 29 30 31
        mapJump 38 251
        page hero 1
        page tavernMaster 1
        page hero 1
        subLove 21 2
        addHurt 21 1
        subLove 23 2
        addHurt 23 3
        subLove 24 2
        addHurt 24 3
        subLove 25 2
        addHurt 25 1
        subLove 26 4
        addHurt 26 3
        subLove 27 2
        addHurt 27 1
        subLove 28 2
        addHurt 28 1
        subLove 29 2
        addHurt 29 1
    )"},
    {"character 30 picked, then 31", "chrRnd 30 31", "", R"(
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 12: 30 1, hero 5, s70OldMan 6
        mapJump 38 255
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        mapJump 38 251
        page hero 1
        page tavernMaster 1
        page hero 1
        subLove 21 2
        addHurt 21 1
        subLove 23 2
        addHurt 23 3
        subLove 24 2
        addHurt 24 3
        subLove 25 2
        addHurt 25 1
        subLove 26 4
        addHurt 26 3
        subLove 27 2
        addHurt 27 1
        subLove 28 2
        addHurt 28 1
        subLove 29 2
        addHurt 29 1
    )"},
    {"nobody picked: the old man's page", "chrRnd noBranch 21", "", R"(
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 12: s70OldMan 7, hero 5
        mapJump 38 255
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        mapJump 38 251
        page hero 1
        page tavernMaster 1
        page hero 1
        subLove 21 2
        addHurt 21 1
        subLove 23 2
        addHurt 23 3
        subLove 24 2
        addHurt 24 3
        subLove 25 2
        addHurt 25 1
        subLove 26 4
        addHurt 26 3
        subLove 27 2
        addHurt 27 1
        subLove 28 2
        addHurt 28 1
        subLove 29 2
        addHurt 29 1
    )"},
};

// Whatever is picked, each case ends with the same losses: subLove 2 for 21 and 23 to 29 except
// 26, who loses 4, and addHurt 3 for 23, 24 and 26 but 1 for the rest; 30 and 31 are in both draws
// but appear in no loss. The TEST runs the three cases against c4scene70_03 with the chapter's
// shared kForm.
TEST(Chap04Scenes, c4scene70_03) { vrtest::expectCases(c4scene70_03, kC4scene70_03, chap04test::kForm); }

// Cases for the girls' menu and one girl's answer, which ends in a return code in the trace: 1
// when she agrees, 2 when the answer falls past the menu and nobody is asked, 3 when she refuses.
// With 10021, 10023, 10024 and 10029 at 1 and 15612 set, 23 drops out and choose 3 [6 6 6] lists
// 21 first, then 24 and 29, so answer 2 asks 24. With nothing to list the menu is still shown as
// choose 0 [] and the trace records no return.
const vrtest::SceneCase kC4scene70_04[] = {
    {"nobody to list: an empty menu still asked", "messSelectStart 1", "", R"(
        choose 0 []
        playMidi 3 0
    )"},
    {"character 21 first, then the girls who have not refused", "messSelectStart 2; getLove 5", "3052=6 10021=1 10023=1 15612=1 10024=1 10029=1", R"(
        choose 3 [6 6 6]
        playMidi 3 0
        getLove 24
        anyOrder 8: hero 4, 24 4
        set 15613=1
        return 3
    )"},
    {"character 21 below the threshold agrees reluctantly", "messSelectStart 1; getLove -1", "3052=0 10021=1", R"(
        choose 1 [6]
        playMidi 3 0
        getLove 21
        anyOrder 9: hero 3, 21 4, s70OldMan 2
        set 15602=1
        set 15611=1
        set 15620=1
        return 1
    )"},
    {"an answer past the menu asks nobody", "messSelectStart 3", "10024=1 10025=1", R"(
        choose 2 [6 6]
        playMidi 3 0
        return 2
    )"},
};

// Character 21 agrees even below the stored value: getLove -1 against 3052=0 still agrees and,
// besides 15602 and 15620, sets 15611; at getLove 5 against 3052=6, girl 24 refuses and only 15613
// is set. The TEST runs all four cases against c4scene70_04 with the chapter's shared kForm.
TEST(Chap04Scenes, c4scene70_04) { vrtest::expectCases(c4scene70_04, kC4scene70_04, chap04test::kForm); }

// Cases for the hero's return to the old man. With the presets of the first case nobody counts as
// left, so only the old man's page plays and isAlone is never asked. Otherwise isAlone is asked: a
// true answer stops there, a false one enters the same loop as kC4scene70_01, and when 26 agrees
// at getLove 30 against 3052=30 the wedding starts at once, without the hero's and old man's pages
// that precede it in the request scene's case for 21.
const vrtest::SceneCase kC4scene70_24[] = {
    {"nobody left: the old man's page only", "", "10021=1 10023=1 15612=1 10025=0", R"(
        playMidi 108 0
        page s70OldMan 1
    )"},
    {"a girl left: the loop, she agrees at the threshold, the wedding follows", "isAlone 0; messSelectStart 1 1; getLove 30", "3052=30 10026=1", R"(
        playMidi 108 0
        isAlone 21 23 24 25 26 27 28 29 (!= 0)
        choose 2 [28 28]
        choose 1 [6]
        playMidi 3 0
        getLove 26
        anyOrder 11: hero 5, 26 5, s70OldMan 1
        set 15606=1
        set 15620=1
        set 22820=58
        set 22821=6
        set 26000=26
        addLove 26 10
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
        drawBU 6 1 1 1
        anyOrder 4: 26 2, s70OldWoman 2
        clearCG 1
        anyOrder 8: s70OldMan 2, s70OldWoman 4, 26 2
        set 701=5606
        mapJump 230 3
        playMidi 2 0
        anyOrder 4: hero 1, 26 1, s70OldWoman 1, s70OldMan 1
        mapJump 230 4
        page s70OldWoman 1
        mapJump 230 5
        page 26 1
        mapJump 230 6
        playMidi 106 0
        mapJump 221 1
        anyOrder 6: s70Priest 3, hero 2, 26 1
        mapJump 221 2
        choose 2 [20 20]
        set 701=5608
        set 15623=1
        mapJump 221 3
        playMidi 2 0
        anyOrder 5: s70OldWoman 2, s70OldMan 1, hero 1, 26 1
        mapJump 230 7
        anyOrder 10: s70OldMan 1, s70OldWoman 6, hero 2, 26 1
        set 701=5610
        mapJump 230 8
        mapJump 18 1
        playMidi 3 0
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        clearCG 1
        mapJump 18 3
        page hero 1
        mapJump 18 2
        drawBU 6 3 1 1
        anyOrder 10: 26 5, hero 5
        clearCG 1
        mapJump 18 4
        set 701=5612
        set 15601=1
        clearDestination
        endScenario 7000
        set 701=5699
        mapJump 18 6
    )"},
    {"a girl left but the hero alone: no loop, no wedding", "isAlone 1", "10026=1", R"(
        playMidi 108 0
        isAlone 21 23 24 25 26 27 28 29 (!= 0)
    )"},
};

// The wedding traces pair each bride with her own values: 21 with 15602, 22820=53, 22821=1 and
// drawBU 1; 25 with 15605, 57, 5 and drawBU 5; 26 with 15606, 58, 6 and drawBU 6, each followed by
// set 26000 to her number and addLove 10. Each wedding closes as the declined path does, with set
// 15601=1, clearDestination, endScenario 7000 and set 701=5699, before a final mapJump 18 6.
TEST(Chap04Scenes, c4scene70_24) { vrtest::expectCases(c4scene70_24, kC4scene70_24, chap04test::kForm); }

} // namespace
