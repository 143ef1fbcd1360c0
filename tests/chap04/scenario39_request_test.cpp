// Scenario 39, the request: the villager's request taken on at once, after
// one refusal or refused twice, each pick's rows and its answer for nobody,
// character 24's and 31's pages by their in-party registers read as = 1;
// the companions' remarks, the rest at the inn and the patrol's start.
#include <gtest/gtest.h>

#include "chap04_cases.h"

namespace {

// Rows for the request; every row sets 13902 just before the first choose 2 [10 10]. Answer 1 sets
// 13900, addLove 0 1, subHurt 0 1, starts scenario 3900 and sets 701=3900. Answer 2 leads to
// choose 2 [18 18]. There, 1 does the same but with subLove 0 1 and addHurt 0 1; 2 sets 13914 with
// subLove 0 5 and addHurt 0 5 and never starts the scenario; 0 sets nothing more. Answer 4 to the
// first choose sets nothing beyond 13902. With register 10024 at 1, page 24 1 joins the villager's
// rows and 21 1 with 24 1 join the closing. With 10031 also at 1, 31 takes the hero's place there.
const vrtest::SceneCase kC4scene39_01[] = {
    {"taken on at once with 24 and 31 along: their pages, character 25's answer", "chrRnd 23 29 25 25; messSelectStart 1", "10024=1 10031=1", R"(
        playMidi 102 0
        page 21 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 23 1
        mapJump 44 1
        playMidi 10 0
        chrRnd 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        mapJump 44 2
        page s39Villager 1
        page 24 1
        page 21 1
        page 31 1
        page s39Villager 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 7: 25 1, s39Villager 5, hero 1
        set 13902=1
        choose 2 [10 10]
        anyOrder 3: hero 2, s39Villager 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 5: 25 3, hero 2
        set 13900=1
        addLove 0 1
        subHurt 0 1
        startScenario 3900
        set 701=3900
        page 21 1
        page 21 1
        page 24 1
        mapJump 44 3
    )"},
    {"taken on at once, nobody picked: 21's, the hero's and the hero's pages, none after", "chrRnd noBranch noBranch noBranch noBranch; messSelectStart 1", "10024=2 10031=2", R"(
        playMidi 102 0
        page 21 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 21 1
        mapJump 44 1
        playMidi 10 0
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 44 2
        page s39Villager 1
        page 21 1
        page hero 1
        page s39Villager 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 7: hero 2, s39Villager 5
        set 13902=1
        choose 2 [10 10]
        anyOrder 3: hero 2, s39Villager 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        set 13900=1
        addLove 0 1
        subHurt 0 1
        startScenario 3900
        set 701=3900
        page 21 1
        mapJump 44 3
    )"},
    {"taken on at once: character 28's four pages", "chrRnd 21 21 21 28; messSelectStart 1", "", R"(
        playMidi 102 0
        page 21 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 21 1
        mapJump 44 1
        playMidi 10 0
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 44 2
        anyOrder 4: s39Villager 2, 21 1, hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 7: 21 1, s39Villager 5, hero 1
        set 13902=1
        choose 2 [10 10]
        anyOrder 3: hero 2, s39Villager 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 4: 28 2, hero 2
        set 13900=1
        addLove 0 1
        subHurt 0 1
        startScenario 3900
        set 701=3900
        page 21 1
        mapJump 44 3
    )"},
    {"taken on at once: character 29's three pages", "chrRnd 21 21 21 29; messSelectStart 1", "", R"(
        playMidi 102 0
        page 21 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 21 1
        mapJump 44 1
        playMidi 10 0
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 44 2
        anyOrder 4: s39Villager 2, 21 1, hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 7: 21 1, s39Villager 5, hero 1
        set 13902=1
        choose 2 [10 10]
        anyOrder 3: hero 2, s39Villager 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 3: 29 2, hero 1
        set 13900=1
        addLove 0 1
        subHurt 0 1
        startScenario 3900
        set 701=3900
        page 21 1
        mapJump 44 3
    )"},
    {"taken on at once: character 30's four pages", "chrRnd 21 21 21 30; messSelectStart 1", "", R"(
        playMidi 102 0
        page 21 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 21 1
        mapJump 44 1
        playMidi 10 0
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 44 2
        anyOrder 4: s39Villager 2, 21 1, hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 7: 21 1, s39Villager 5, hero 1
        set 13902=1
        choose 2 [10 10]
        anyOrder 3: hero 2, s39Villager 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 4: 30 2, hero 2
        set 13900=1
        addLove 0 1
        subHurt 0 1
        startScenario 3900
        set 701=3900
        page 21 1
        mapJump 44 3
    )"},
    {"taken on at once: character 31's four pages", "chrRnd 21 21 21 31; messSelectStart 1", "", R"(
        playMidi 102 0
        page 21 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 21 1
        mapJump 44 1
        playMidi 10 0
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 44 2
        anyOrder 4: s39Villager 2, 21 1, hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 7: 21 1, s39Villager 5, hero 1
        set 13902=1
        choose 2 [10 10]
        anyOrder 3: hero 2, s39Villager 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 4: 31 2, hero 2
        set 13900=1
        addLove 0 1
        subHurt 0 1
        startScenario 3900
        set 701=3900
        page 21 1
        mapJump 44 3
    )"},
    {"taken on at once: character 21's one page", "chrRnd 21 21 21 21; messSelectStart 1", "", R"(
        playMidi 102 0
        page 21 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 21 1
        mapJump 44 1
        playMidi 10 0
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 44 2
        anyOrder 4: s39Villager 2, 21 1, hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 7: 21 1, s39Villager 5, hero 1
        set 13902=1
        choose 2 [10 10]
        anyOrder 3: hero 2, s39Villager 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        set 13900=1
        addLove 0 1
        subHurt 0 1
        startScenario 3900
        set 701=3900
        page 21 1
        mapJump 44 3
    )"},
    {"refused, then taken on reluctantly: character 24's seven pages, character 31's three", "chrRnd 24 24 24 24 31; messSelectStart 2 1", "", R"(
        playMidi 102 0
        page 21 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 24 1
        mapJump 44 1
        playMidi 10 0
        chrRnd 23 24 25 26 27 28 29 30 31
        page 24 1
        mapJump 44 2
        anyOrder 4: s39Villager 2, 21 1, hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 7: 24 1, s39Villager 5, hero 1
        set 13902=1
        choose 2 [10 10]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 8: 24 3, hero 3, 21 1, s39Villager 1
        choose 2 [18 18]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 3: 31 2, hero 1
        set 13900=1
        subLove 0 1
        addHurt 0 1
        startScenario 3900
        set 701=3900
        page 21 1
        mapJump 44 3
    )"},
    {"refused, then taken on reluctantly, nobody picked at either pick", "chrRnd 24 24 24 noBranch noBranch; messSelectStart 2 1", "", R"(
        playMidi 102 0
        page 21 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 24 1
        mapJump 44 1
        playMidi 10 0
        chrRnd 23 24 25 26 27 28 29 30 31
        page 24 1
        mapJump 44 2
        anyOrder 4: s39Villager 2, 21 1, hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 7: 24 1, s39Villager 5, hero 1
        set 13902=1
        choose 2 [10 10]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page s39Villager 1
        choose 2 [18 18]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        set 13900=1
        subLove 0 1
        addHurt 0 1
        startScenario 3900
        set 701=3900
        page 21 1
        mapJump 44 3
    )"},
    {"refused, then taken on reluctantly: character 21's two pages, character 30's one", "chrRnd 24 24 24 21 30; messSelectStart 2 1", "", R"(
        playMidi 102 0
        page 21 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 24 1
        mapJump 44 1
        playMidi 10 0
        chrRnd 23 24 25 26 27 28 29 30 31
        page 24 1
        mapJump 44 2
        anyOrder 4: s39Villager 2, 21 1, hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 7: 24 1, s39Villager 5, hero 1
        set 13902=1
        choose 2 [10 10]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 3: 21 1, hero 1, s39Villager 1
        choose 2 [18 18]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        set 13900=1
        subLove 0 1
        addHurt 0 1
        startScenario 3900
        set 701=3900
        page 21 1
        mapJump 44 3
    )"},
    {"refused twice: character 25's four pages, flag 13914, the losses", "chrRnd 25 25 25 25; messSelectStart 2 2", "", R"(
        playMidi 102 0
        page 21 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 25 1
        mapJump 44 1
        playMidi 10 0
        chrRnd 23 24 25 26 27 28 29 30 31
        page 25 1
        mapJump 44 2
        anyOrder 4: s39Villager 2, 21 1, hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 7: 25 1, s39Villager 5, hero 1
        set 13902=1
        choose 2 [10 10]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 5: 25 3, hero 1, s39Villager 1
        choose 2 [18 18]
        page hero 1
        page s39Villager 1
        set 13914=1
        subLove 0 5
        addHurt 0 5
        page 21 1
        mapJump 44 3
    )"},
    {"refused twice: character 23's three pages", "chrRnd 25 25 25 23; messSelectStart 2 2", "", R"(
        playMidi 102 0
        page 21 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 25 1
        mapJump 44 1
        playMidi 10 0
        chrRnd 23 24 25 26 27 28 29 30 31
        page 25 1
        mapJump 44 2
        anyOrder 4: s39Villager 2, 21 1, hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 7: 25 1, s39Villager 5, hero 1
        set 13902=1
        choose 2 [10 10]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 4: 23 2, hero 1, s39Villager 1
        choose 2 [18 18]
        page hero 1
        page s39Villager 1
        set 13914=1
        subLove 0 5
        addHurt 0 5
        page 21 1
        mapJump 44 3
    )"},
    {"refused twice: character 28's four pages", "chrRnd 25 25 25 28; messSelectStart 2 2", "", R"(
        playMidi 102 0
        page 21 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 25 1
        mapJump 44 1
        playMidi 10 0
        chrRnd 23 24 25 26 27 28 29 30 31
        page 25 1
        mapJump 44 2
        anyOrder 4: s39Villager 2, 21 1, hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 7: 25 1, s39Villager 5, hero 1
        set 13902=1
        choose 2 [10 10]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 5: 28 2, hero 2, s39Villager 1
        choose 2 [18 18]
        page hero 1
        page s39Villager 1
        set 13914=1
        subLove 0 5
        addHurt 0 5
        page 21 1
        mapJump 44 3
    )"},
    {"refused twice: character 29's three pages", "chrRnd 25 25 25 29; messSelectStart 2 2", "", R"(
        playMidi 102 0
        page 21 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 25 1
        mapJump 44 1
        playMidi 10 0
        chrRnd 23 24 25 26 27 28 29 30 31
        page 25 1
        mapJump 44 2
        anyOrder 4: s39Villager 2, 21 1, hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 7: 25 1, s39Villager 5, hero 1
        set 13902=1
        choose 2 [10 10]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 4: 29 2, hero 1, s39Villager 1
        choose 2 [18 18]
        page hero 1
        page s39Villager 1
        set 13914=1
        subLove 0 5
        addHurt 0 5
        page 21 1
        mapJump 44 3
    )"},
    {"refused twice: character 26's one page", "chrRnd 25 25 25 26; messSelectStart 2 2", "", R"(
        playMidi 102 0
        page 21 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 25 1
        mapJump 44 1
        playMidi 10 0
        chrRnd 23 24 25 26 27 28 29 30 31
        page 25 1
        mapJump 44 2
        anyOrder 4: s39Villager 2, 21 1, hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 7: 25 1, s39Villager 5, hero 1
        set 13902=1
        choose 2 [10 10]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page s39Villager 1
        choose 2 [18 18]
        page hero 1
        page s39Villager 1
        set 13914=1
        subLove 0 5
        addHurt 0 5
        page 21 1
        mapJump 44 3
    )"},
    {"refused, then no answer: no flag but 13902", "chrRnd 25 25 25 noBranch; messSelectStart 2 0", "", R"(
        playMidi 102 0
        page 21 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 25 1
        mapJump 44 1
        playMidi 10 0
        chrRnd 23 24 25 26 27 28 29 30 31
        page 25 1
        mapJump 44 2
        anyOrder 4: s39Villager 2, 21 1, hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 7: 25 1, s39Villager 5, hero 1
        set 13902=1
        choose 2 [10 10]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page s39Villager 1
        choose 2 [18 18]
        page 21 1
        mapJump 44 3
    )"},
    {"no answer to the request: only 13902, the closing pages and the map jump", "chrRnd 25 25 25; messSelectStart 4", "10024=1", R"(
        playMidi 102 0
        page 21 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 25 1
        mapJump 44 1
        playMidi 10 0
        chrRnd 23 24 25 26 27 28 29 30 31
        page 25 1
        mapJump 44 2
        anyOrder 5: s39Villager 2, 24 1, 21 1, hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 7: 25 1, s39Villager 5, hero 1
        set 13902=1
        choose 2 [10 10]
        anyOrder 3: 21 2, 24 1
        mapJump 44 3
    )"},
};

// Rows for a remark scene that takes one pick from ids 21 and 23 to 31 and sets no flags. Of the
// picks shown, only 24 also brings the hero's page, and nobody brings no page at all.
const vrtest::SceneCase kC4scene39_05[] = {
    {"character 21: one page", "chrRnd 21", "", R"(
        playMidi 109 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
    )"},
    {"character 24: her page and the hero's", "chrRnd 24", "", R"(
        playMidi 109 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
    )"},
    {"character 30: one page", "chrRnd 30", "", R"(
        playMidi 109 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
    )"},
    {"nobody picked: no page", "chrRnd noBranch", "", R"(
        playMidi 109 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
    )"},
};

// Rows for the rest scene: the hero's page, one pick, then recoveryAll, 13903=1, mapJump 231 1 and
// 701=3902. These steps are the same whoever is picked, so nobody only drops the remark.
const vrtest::SceneCase kC4scene39_06[] = {
    {"character 30's remark, the rest and the inn", "chrRnd 30", "", R"(
        playMidi 109 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        recoveryAll
        set 13903=1
        mapJump 231 1
        set 701=3902
    )"},
    {"nobody picked: no remark", "chrRnd noBranch", "", R"(
        playMidi 109 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        recoveryAll
        set 13903=1
        mapJump 231 1
        set 701=3902
    )"},
};

// Rows for the patrol start. They have the rest scene's shape but end with 701=3904, 13904=1 and
// mapJump 231 15. 13904 at 1 is the value the first night's rows need before they play.
const vrtest::SceneCase kC4scene39_07[] = {
    {"character 21's remark, the patrol starts, slot 8's map jump", "chrRnd 21", "", R"(
        playMidi 109 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        set 701=3904
        set 13904=1
        mapJump 231 15
    )"},
    {"nobody picked: no remark", "chrRnd noBranch", "", R"(
        playMidi 109 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        set 701=3904
        set 13904=1
        mapJump 231 15
    )"},
};

} // namespace

// Runs the request rows. Rows with two answers, such as 2 1, reach choose 2 [18 18] and a fifth
// pick only when the second answer is 1. Rows with one answer stop after the first choose.
TEST(Chap04Scenario39Scenes, c4scene39_01) { vrtest::expectCases(c4scene39_01, kC4scene39_01, chap04test::kForm); }
// Runs the single-pick remark rows with kForm.
TEST(Chap04Scenario39Scenes, c4scene39_05) { vrtest::expectCases(c4scene39_05, kC4scene39_05, chap04test::kForm); }
// Runs the rest-scene rows; both expect 13903 and 701=3902 whatever the pick.
TEST(Chap04Scenario39Scenes, c4scene39_06) { vrtest::expectCases(c4scene39_06, kC4scene39_06, chap04test::kForm); }
// Runs the patrol-start rows; both expect 13904=1 and 701=3904 whatever the pick.
TEST(Chap04Scenario39Scenes, c4scene39_07) { vrtest::expectCases(c4scene39_07, kC4scene39_07, chap04test::kForm); }
