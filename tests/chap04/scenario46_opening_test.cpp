// Scenario 46, the opening: the next piece of the treasure, the old
// woman's price and the rumour trail to the tavern master's tip.
#include <gtest/gtest.h>

#include "chap04_cases.h"

namespace {

// Each case holds a name, scripted answers for the queries, variables preset before the run, and
// the expected trace. Answers are listed per query kind, in call order. Here the first isAlone
// decides the path. At 1 the hero carries the story and chrRnd is never called. At 0 chrRnd draws
// from 21 and 23 to 31. A picked member such as 29 adds one page of its own before the hero's, and
// noBranch adds none. Every path then runs the same five pages and sets destination 10500.
const vrtest::SceneCase kC4scene46_01[] = {
    {"the hero alone tells it himself", "isAlone 1", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        setDestination 10500
    )"},
    {"29 picked tells it, then the hero", "isAlone 0; chrRnd 29", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        setDestination 10500
    )"},
    {"nobody picked: only the hero", "isAlone 0; chrRnd noBranch", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        setDestination 10500
    )"},
};

// Two isAlone queries shape this scene, and "isAlone 0 0" answers both in call order. The first,
// as in scene 46_01, chooses between the hero's lines and a chrRnd pick. The second selects the
// old woman's (alone) or (group) wording, which is checked by its text. Preset 10030=1 adds the
// later exchanges with 30; with 10030 unset or at 2 they are absent. Each path ends by setting
// 14600=1, then startScenario 4600, then 701=4600, in that order.
const vrtest::SceneCase kC4scene46_02[] = {
    {"alone; 30 along, the dragon known and 21 along", "isAlone 1 1", "10030=1 10501=1 10021=1", R"(
        playMidi 112 0
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page s46OldWoman 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s46OldWoman 1 (alone) "一人でこんな所まで来るとはね。"
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page 30 1
        page s46OldWoman 1
        page 30 1
        page hero 1
        page s46OldWoman 1
        page 30 1
        page hero 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page 22 1
        page s46OldWoman 1
        page hero 1
        page 22 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page 30 1
        page s46OldWoman 1
        page hero 1
        set 14600=1
        startScenario 4600
        set 701=4600
    )"},
    {"30 picked; the dragon known, 21 not along", "isAlone 0 0; chrRnd 30", "10501=1", R"(
        playMidi 112 0
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page s46OldWoman 1
        page 30 1
        page hero 1
        page hero 1
        page s46OldWoman 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s46OldWoman 1 (group) "ぞろぞろと連れてきて。"
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        set 14600=1
        startScenario 4600
        set 701=4600
    )"},
    {"31 picked; 21 at 2: no variant, 30 still asked after", "isAlone 0 0; chrRnd 31", "10501=1 10021=2 10030=1", R"(
        playMidi 112 0
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page s46OldWoman 1
        page 31 1
        page s46OldWoman 1
        page 31 1
        page hero 1
        page s46OldWoman 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s46OldWoman 1 (group) "ぞろぞろと連れてきて。"
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page 30 1
        page s46OldWoman 1
        page 30 1
        page hero 1
        page s46OldWoman 1
        page 30 1
        page hero 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page 30 1
        page s46OldWoman 1
        page hero 1
        set 14600=1
        startScenario 4600
        set 701=4600
    )"},
    {"nobody picked; the dragon unknown", "isAlone 0 0; chrRnd noBranch", "10030=2 10501=2", R"(
        playMidi 112 0
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page s46OldWoman 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s46OldWoman 1 (group) "ぞろぞろと連れてきて。"
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        set 14600=1
        startScenario 4600
        set 701=4600
    )"},
};

// The only case has no answers or presets, so the bartender's talk runs straight through. It sets
// 701=4602 and 14602=1, then destination 10300. Scene 46_07 reads 14602 to choose its (if)
// wording.
const vrtest::SceneCase kC4scene46_05[] = {
    {"the village rumour", "", "", R"(
        playMidi 109 0
        page s46VillageBartender 1
        page hero 1
        page s46VillageBartender 1
        page s46VillageBartender 1
        page hero 1
        page s46VillageBartender 1
        page hero 1
        set 701=4602
        set 14602=1
        setDestination 10300
    )"},
};

// Variable 14602 picks the branch. Unset, the (else) lines run and no destination is set. At 1, as
// scene 46_05 leaves it, the (if) lines run and destination 10700 is set. At 2 the scene stops
// after the music. In these cases the asker differs too: 23 when 10023=1, the hero when 10023=2.
// Both talking paths set 701=4604 and 14603=1 before any destination.
const vrtest::SceneCase kC4scene46_07[] = {
    {"the rumour not heard, 23 asks: no destination", "", "10023=1", R"(
        playMidi 109 0
        page s46TownBartender 1
        page 23 1 (else) "龍のこと、知らない？"
        page s46TownBartender 1
        page 23 1
        page s46TownBartender 1
        page hero 1
        page s46TownBartender 1 (else) "あそこなら噂も多い。"
        page hero 1
        set 701=4604
        set 14603=1
    )"},
    {"the rumour heard, the hero asks: destination 10700", "", "14602=1 10023=2", R"(
        playMidi 109 0
        page s46TownBartender 1
        page hero 1 (if) "村から来た冒険者のこと、知らない？"
        page s46TownBartender 1
        page hero 1
        page s46TownBartender 1 (if) "村の連中もそっちへ向かった。"
        page hero 1
        set 701=4604
        set 14603=1
        setDestination 10700
    )"},
    {"any other value: the music only", "", "14602=2", R"(
        playMidi 109 0
    )"},
};

// Only the fifth page varies. It is the hero's when 10501 is unset or 1, and 21's when 10501=2 and
// 10021=1. There is no fifth page when both are 2. The first case shows that 10021=1 alone does
// not bring 21 in. Every case then sets 701=4606, 14604=1, 14610=1 and destination 21300, as scene
// 46_11 also does.
const vrtest::SceneCase kC4scene46_09[] = {
    {"the dragon unknown: the hero, even with 21 along", "", "10021=1", R"(
        playMidi 109 0
        page s46ThirdBartender 1
        page hero 1
        page s46ThirdBartender 1
        page s46ThirdBartender 1
        page hero 1
        page s46ThirdBartender 1
        page hero 1
        page s46ThirdBartender 1
        page hero 1
        set 701=4606
        set 14604=1
        set 14610=1
        setDestination 21300
    )"},
    {"known, 21 not along: the hero names her", "", "10501=1", R"(
        playMidi 109 0
        page s46ThirdBartender 1
        page hero 1
        page s46ThirdBartender 1
        page s46ThirdBartender 1
        page hero 1
        page s46ThirdBartender 1
        page hero 1
        page s46ThirdBartender 1
        page hero 1
        set 701=4606
        set 14604=1
        set 14610=1
        setDestination 21300
    )"},
    {"21 along: 21 and the hero", "", "10501=2 10021=1", R"(
        playMidi 109 0
        page s46ThirdBartender 1
        page hero 1
        page s46ThirdBartender 1
        page s46ThirdBartender 1
        page 21 1
        page hero 1
        page s46ThirdBartender 1
        page hero 1
        page s46ThirdBartender 1
        page hero 1
        set 701=4606
        set 14604=1
        set 14610=1
        setDestination 21300
    )"},
    {"neither: no page", "", "10501=2 10021=2", R"(
        playMidi 109 0
        page s46ThirdBartender 1
        page hero 1
        page s46ThirdBartender 1
        page s46ThirdBartender 1
        page s46ThirdBartender 1
        page hero 1
        page s46ThirdBartender 1
        page hero 1
        set 701=4606
        set 14604=1
        set 14610=1
        setDestination 21300
    )"},
};

// Here chrRnd is called before isAlone, the reverse of the opening scenes. With 10501=1 the
// master's fourth page is checked for the (if) wording when 10022=1 and for the (else) wording
// when 10022=2. With 10501 unset there is no tagged page, and one more hero and master exchange
// comes first. isAlone then picks the (alone) or (group) line. All cases set 701=4608, 10529=1,
// 14606=1, 14610=1 and destination 21300.
const vrtest::SceneCase kC4scene46_11[] = {
    {"the dragon known with 22 along; 25 picked; the hero alone", "chrRnd 25; isAlone 1", "10501=1 10022=1", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1 (if) "そのちびの親でも探すのかい？"
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (alone) "一人で行くなら気をつけな。"
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=4608
        set 10529=1
        set 14606=1
        set 14610=1
        setDestination 21300
    )"},
    {"the dragon known, 22 not along; nobody picked: the hero", "chrRnd noBranch; isAlone 0", "10501=1 10022=2", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1 (else) "アイネの連れてる龍じゃ駄目なのかい？"
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group) "みんなで気をつけて行きな。"
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=4608
        set 10529=1
        set 14606=1
        set 14610=1
        setDestination 21300
    )"},
    {"the dragon unknown", "chrRnd 29; isAlone 0", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group) "みんなで気をつけて行きな。"
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 701=4608
        set 10529=1
        set 14606=1
        set 14610=1
        setDestination 21300
    )"},
};

// Each TEST hands one scene and its case table to vrtest::expectCases, with the shared
// chap04test::kForm. Each TEST is named after its scene, so a failing table is reported under the
// scene it checks.
TEST(Chap04Scenario46Scenes, c4scene46_01) { vrtest::expectCases(c4scene46_01, kC4scene46_01, chap04test::kForm); }
TEST(Chap04Scenario46Scenes, c4scene46_02) { vrtest::expectCases(c4scene46_02, kC4scene46_02, chap04test::kForm); }
TEST(Chap04Scenario46Scenes, c4scene46_05) { vrtest::expectCases(c4scene46_05, kC4scene46_05, chap04test::kForm); }
TEST(Chap04Scenario46Scenes, c4scene46_07) { vrtest::expectCases(c4scene46_07, kC4scene46_07, chap04test::kForm); }
TEST(Chap04Scenario46Scenes, c4scene46_09) { vrtest::expectCases(c4scene46_09, kC4scene46_09, chap04test::kForm); }
TEST(Chap04Scenario46Scenes, c4scene46_11) { vrtest::expectCases(c4scene46_11, kC4scene46_11, chap04test::kForm); }

} // namespace
