// Scenario 34's lake talks: each remark's pages and effects, the repeat
// pages, character 31's and character 30's or the creature's talks.
#include <gtest/gtest.h>

#include "chap03_cases.h"

namespace {

// Character 21's talk has no page before the choose. Remark 2 alone adds affection, setting 13521
// and +2. Remark 3 with second answer 2 also sets 13521, after the talk flag and with no love
// change. Answer 1 instead costs 3 affection. A selection of 0 skips that choice's pages and
// leaves only set 13421=1. Later talks take (if) only when 13521 is exactly 1; a value of 2 still
// gives (else).
const vrtest::SceneCase kC3scene34_14[] = {
    {"remark 1", "messSelectStart 1", "", R"(
        playMidi 3 0
        choose 3 [38 38 38]
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        set 13421=1
    )"},
    {"remark 2", "messSelectStart 2", "", R"(
        playMidi 3 0
        choose 3 [38 38 38]
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        set 13521=1
        addLove 21 2
        set 13421=1
    )"},
    {"remark 3, then she is heard out: 16 pages, no affection", "messSelectStart 3 2", "", R"(
        playMidi 3 0
        choose 3 [38 38 38]
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        choose 2 [28 28]
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        set 13421=1
        set 13521=1
    )"},
    {"remark 3, then the hero leaves: 8 pages and a loss", "messSelectStart 3 1", "", R"(
        playMidi 3 0
        choose 3 [38 38 38]
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        choose 2 [28 28]
        page hero 1
        page 21 1
        subLove 21 3
        set 13421=1
    )"},
    {"remark 3, no second answer", "messSelectStart 3 0", "", R"(
        playMidi 3 0
        choose 3 [38 38 38]
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        choose 2 [28 28]
        set 13421=1
    )"},
    {"no remark: the talk flag alone", "messSelectStart 0", "", R"(
        playMidi 3 0
        choose 3 [38 38 38]
        set 13421=1
    )"},
    {"a later talk after a good outcome", "", "13421=1 13521=1", R"(
        playMidi 3 0
        page 21 1 (if) "また泳ごうね！"
    )"},
    {"a later talk otherwise", "", "13421=1", R"(
        playMidi 3 0
        page 21 1 (else) "ふーんだ。"
    )"},
    {"a later talk, the outcome flag at 2: not a good outcome", "", "13421=1 13521=2", R"(
        playMidi 3 0
        page 21 1 (else) "ふーんだ。"
    )"},
};

// Character 23's talk opens with one page before the choose. Remark 2 sets 13523 and adds 2
// affection. Remark 3 takes away 3 and adds 2 hurt. Remark 1 only sets the talk flag 13423, which
// is the last expected step in every remark case. The later talks again take (if) only when 13523
// is 1.
const vrtest::SceneCase kC3scene34_15[] = {
    {"remark 1", "messSelectStart 1", "", R"(
        playMidi 3 0
        page 23 1
        choose 3 [42 42 42]
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        set 13423=1
    )"},
    {"remark 2", "messSelectStart 2", "", R"(
        playMidi 3 0
        page 23 1
        choose 3 [42 42 42]
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page hero 1
        set 13523=1
        addLove 23 2
        set 13423=1
    )"},
    {"remark 3", "messSelectStart 3", "", R"(
        playMidi 3 0
        page 23 1
        choose 3 [42 42 42]
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        subLove 23 3
        addHurt 23 2
        set 13423=1
    )"},
    {"a later talk", "", "13423=1 13523=1", R"(
        playMidi 3 0
        page 23 1 (if) "この水着、気に入ってるの。"
    )"},
    {"a later talk otherwise", "", "13423=1", R"(
        playMidi 3 0
        page 23 1 (else) "何か用？"
    )"},
    {"a later talk, the outcome flag at 2", "", "13423=1 13523=2", R"(
        playMidi 3 0
        page 23 1 (else) "何か用？"
    )"},
};

// Character 24's talk: remark 1 is the good answer, setting 13524 and adding 2 affection. Remark 2
// subtracts 2, and remark 3 changes nothing but the talk flag. No case presets 13524, and the
// single later talk expects one untagged page, so only that repeat page is checked here.
const vrtest::SceneCase kC3scene34_16[] = {
    {"remark 1", "messSelectStart 1", "", R"(
        playMidi 3 0
        page 24 1
        choose 3 [36 36 36]
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        set 13524=1
        addLove 24 2
        set 13424=1
    )"},
    {"remark 2", "messSelectStart 2", "", R"(
        playMidi 3 0
        page 24 1
        choose 3 [36 36 36]
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        subLove 24 2
        set 13424=1
    )"},
    {"remark 3", "messSelectStart 3", "", R"(
        playMidi 3 0
        page 24 1
        choose 3 [36 36 36]
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        set 13424=1
    )"},
    {"a later talk", "", "13424=1", R"(
        playMidi 3 0
        page 24 1
    )"},
};

// Character 25's talk. The only difference before the choose is that the first case presets
// 12001=1 and expects a hero page and a second 25 page that the other cases lack. Remark 1 sets
// 13525 and adds 2 affection. Remark 2 costs 1 affection, and remark 3 costs 3 and adds 1 hurt.
// Later talks branch on 13525 being 1.
const vrtest::SceneCase kC3scene34_17[] = {
    {"remark 1 after the cockroach: three opening pages", "messSelectStart 1", "12001=1", R"(
        playMidi 3 0
        page 25 1
        page hero 1
        page 25 1
        choose 3 [36 36 36]
        page hero 1
        page 25 1
        page 25 1
        set 13525=1
        addLove 25 2
        set 13425=1
    )"},
    {"remark 2", "messSelectStart 2", "", R"(
        playMidi 3 0
        page 25 1
        choose 3 [36 36 36]
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        subLove 25 1
        set 13425=1
    )"},
    {"remark 3", "messSelectStart 3", "", R"(
        playMidi 3 0
        page 25 1
        choose 3 [36 36 36]
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        subLove 25 3
        addHurt 25 1
        set 13425=1
    )"},
    {"a later talk", "", "13425=1", R"(
        playMidi 3 0
        page 25 1 (else) "何？"
    )"},
    {"a later talk after a good outcome", "", "13425=1 13525=1", R"(
        playMidi 3 0
        page 25 1 (if) "また褒めてくれる？"
    )"},
    {"a later talk, the outcome flag at 2", "", "13425=1 13525=2", R"(
        playMidi 3 0
        page 25 1 (else) "何？"
    )"},
};

// Character 26's talk. Remark 1 fixes an order unlike the other scenes: addLove 26 2 first, then
// the talk flag 13426, then the outcome flag 13526. Remark 2 costs 1 affection, and remark 3 costs
// 3 and adds 1 hurt. Later talks give (if) only at 13526=1.
const vrtest::SceneCase kC3scene34_18[] = {
    {"remark 1: the love before the flag", "messSelectStart 1", "", R"(
        playMidi 3 0
        page 26 1
        choose 3 [38 38 38]
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        addLove 26 2
        set 13426=1
        set 13526=1
    )"},
    {"remark 2", "messSelectStart 2", "", R"(
        playMidi 3 0
        page 26 1
        choose 3 [38 38 38]
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        subLove 26 1
        set 13426=1
    )"},
    {"remark 3", "messSelectStart 3", "", R"(
        playMidi 3 0
        page 26 1
        choose 3 [38 38 38]
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        subLove 26 3
        addHurt 26 1
        set 13426=1
    )"},
    {"a later talk", "", "13426=1 13526=1", R"(
        playMidi 3 0
        page 26 1 (if) "泳ぐか？"
    )"},
    {"a later talk otherwise", "", "13426=1", R"(
        playMidi 3 0
        page 26 1 (else) "あっち行け。"
    )"},
    {"a later talk, the outcome flag at 2", "", "13426=1 13526=2", R"(
        playMidi 3 0
        page 26 1 (else) "あっち行け。"
    )"},
};

// Character 27's talk. Remark 1 expects two hero pages in a row before its last 27 page, then sets
// 13527 and adds 2 affection. Remark 2 sets only the talk flag. Remark 3 runs six pages after the
// choose and costs 1 affection. Later talks cover 13527 unset, 1 and 2, and only 1 reaches (if).
const vrtest::SceneCase kC3scene34_19[] = {
    {"remark 1", "messSelectStart 1", "", R"(
        playMidi 3 0
        page 27 1
        choose 3 [36 36 36]
        page hero 1
        page 27 1
        page hero 1
        page hero 1
        page 27 1
        set 13527=1
        addLove 27 2
        set 13427=1
    )"},
    {"remark 2", "messSelectStart 2", "", R"(
        playMidi 3 0
        page 27 1
        choose 3 [36 36 36]
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        set 13427=1
    )"},
    {"remark 3", "messSelectStart 3", "", R"(
        playMidi 3 0
        page 27 1
        choose 3 [36 36 36]
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        subLove 27 1
        set 13427=1
    )"},
    {"a later talk", "", "13427=1", R"(
        playMidi 3 0
        page 27 1 (else) "何か？"
    )"},
    {"a later talk after a good outcome", "", "13427=1 13527=1", R"(
        playMidi 3 0
        page 27 1 (if) "泳ぎの練習をしています。"
    )"},
    {"a later talk, the outcome flag at 2", "", "13427=1 13527=2", R"(
        playMidi 3 0
        page 27 1 (else) "何か？"
    )"},
};

// Like character 21's, character 28's talk has no page before the choose. Remark 2 is the good
// answer (13528, +2 affection), and remark 1 costs 1 affection. Remark 3 also sets 13528, after
// the talk flag and without affection, so the later (if) line follows either remark 2 or remark 3.
const vrtest::SceneCase kC3scene34_20[] = {
    {"remark 1", "messSelectStart 1", "", R"(
        playMidi 3 0
        choose 3 [38 38 38]
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        subLove 28 1
        set 13428=1
    )"},
    {"remark 2", "messSelectStart 2", "", R"(
        playMidi 3 0
        choose 3 [38 38 38]
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        set 13528=1
        addLove 28 2
        set 13428=1
    )"},
    {"remark 3: the outcome flag without affection", "messSelectStart 3", "", R"(
        playMidi 3 0
        choose 3 [38 38 38]
        page hero 1
        page 28 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        set 13428=1
        set 13528=1
    )"},
    {"a later talk after remark 3", "", "13428=1 13528=1", R"(
        playMidi 3 0
        page 28 1 (if) "見とれてていいわよ。"
    )"},
    {"a later talk otherwise", "", "13428=1", R"(
        playMidi 3 0
        page 28 1 (else) "何よ。"
    )"},
    {"a later talk, the outcome flag at 2", "", "13428=1 13528=2", R"(
        playMidi 3 0
        page 28 1 (else) "何よ。"
    )"},
};

// Character 29's talk opens with a hero page and a 29 page before the choose. Remark 1 runs nine
// pages after the choose, then sets 13529 and adds 2 affection. Remark 2 sets 13502, a flag that
// is neither 13429 nor 13529, before costing 2 affection and adding 2 hurt. Remark 3 stops after
// three pages. The later talk expects one untagged page.
const vrtest::SceneCase kC3scene34_21[] = {
    {"remark 1", "messSelectStart 1", "", R"(
        playMidi 3 0
        page hero 1
        page 29 1
        choose 3 [36 36 36]
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        page 29 1
        page hero 1
        page 29 1
        set 13529=1
        addLove 29 2
        set 13429=1
    )"},
    {"remark 2: flag 13502 for chapter 4", "messSelectStart 2", "", R"(
        playMidi 3 0
        page hero 1
        page 29 1
        choose 3 [36 36 36]
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        set 13502=1
        subLove 29 2
        addHurt 29 2
        set 13429=1
    )"},
    {"remark 3", "messSelectStart 3", "", R"(
        playMidi 3 0
        page hero 1
        page 29 1
        choose 3 [36 36 36]
        page hero 1
        page 29 1
        page hero 1
        set 13429=1
    )"},
    {"a later talk", "", "13429=1", R"(
        playMidi 3 0
        page 29 1
    )"},
};

// Character 31's talk has no choose; preset registers pick the path. With 10030 and 10022 set, the
// trace is six pages and only the talk flag. With 10037=1, it is five pages with two 31 pages in a
// row, and 13531 is set too. Only 13531 at 1 gives the (if) line later.
const vrtest::SceneCase kC3scene34_22[] = {
    {"nobody who counts in the party: four pages, no outcome flag", "", "10030=1 10022=1", R"(
        playMidi 3 0
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        set 13431=1
    )"},
    {"character 37 in the party: three pages and the outcome flag", "", "10037=1", R"(
        playMidi 3 0
        page hero 1
        page 31 1
        page 31 1
        page hero 1
        page 31 1
        set 13431=1
        set 13531=1
    )"},
    {"a later talk, good", "", "13431=1 13531=1", R"(
        playMidi 3 0
        page 31 1 (if) "……皆と泳ぐのも悪くない。"
    )"},
    {"a later talk, otherwise", "", "13431=1", R"(
        playMidi 3 0
        page 31 1 (else) "……一人で泳いでいる。"
    )"},
    {"a later talk, the outcome flag at 2", "", "13431=1 13531=2", R"(
        playMidi 3 0
        page 31 1 (else) "……一人で泳いでいる。"
    )"},
};

// Talks for character 30 or the creature, picked by registers 10030 and 10022 and talk flags 13430
// and 13422. With 10030 at 1, character 30 is handled even when 10022 is 1 and 13422 unset. A
// first talk sets its talk flag; each later talk expects evtSet 43 1 instead. Character 30's later
// talk takes (if) only when 10022 is 1, so 2 or unset gives (else).
const vrtest::SceneCase kC3scene34_23[] = {
    {"character 30 first, with the creature", "", "10030=1 10022=1", R"(
        playMidi 3 0
        page hero 1
        page 30 1
        page 30 1
        set 13430=1
    )"},
    {"character 30 first, without it", "", "10030=1", R"(
        playMidi 3 0
        page hero 1
        page 30 1
        set 13430=1
    )"},
    {"character 30 later", "", "10030=1 13430=1 10022=1", R"(
        playMidi 3 0
        page 30 1 (if) "獣が水をかけてきますの。"
        evtSet 43 1
    )"},
    {"the creature first", "", "10022=1", R"(
        playMidi 3 0
        page hero 1
        page 22 1
        page hero 1
        set 13422=1
    )"},
    {"the creature later", "", "10022=1 13422=1", R"(
        playMidi 3 0
        page 22 1
        evtSet 43 1
    )"},
    {"neither: only the music", "", "", R"(
        playMidi 3 0
    )"},
    {"character 30 later, without the creature", "", "10030=1 13430=1", R"(
        playMidi 3 0
        page 30 1 (else) "静かでいいですわ。"
        evtSet 43 1
    )"},
    {"character 30 later, the creature's register at 2", "", "10030=1 13430=1 10022=2", R"(
        playMidi 3 0
        page 30 1 (else) "静かでいいですわ。"
        evtSet 43 1
    )"},
};

// Each test hands one scene routine and its case table to vrtest::expectCases with the same
// chap03test::kForm. The table suffix must match the routine's, or one scene would be checked
// against another's traces.
TEST(Chap03Scenes, c3scene34_14) { vrtest::expectCases(c3scene34_14, kC3scene34_14, chap03test::kForm); }
TEST(Chap03Scenes, c3scene34_15) { vrtest::expectCases(c3scene34_15, kC3scene34_15, chap03test::kForm); }
TEST(Chap03Scenes, c3scene34_16) { vrtest::expectCases(c3scene34_16, kC3scene34_16, chap03test::kForm); }
TEST(Chap03Scenes, c3scene34_17) { vrtest::expectCases(c3scene34_17, kC3scene34_17, chap03test::kForm); }
TEST(Chap03Scenes, c3scene34_18) { vrtest::expectCases(c3scene34_18, kC3scene34_18, chap03test::kForm); }
TEST(Chap03Scenes, c3scene34_19) { vrtest::expectCases(c3scene34_19, kC3scene34_19, chap03test::kForm); }
TEST(Chap03Scenes, c3scene34_20) { vrtest::expectCases(c3scene34_20, kC3scene34_20, chap03test::kForm); }
TEST(Chap03Scenes, c3scene34_21) { vrtest::expectCases(c3scene34_21, kC3scene34_21, chap03test::kForm); }
// Tables 34_22 and 34_23 are the only ones with empty selection strings and no choose, so their
// paths come from the preset registers alone.
TEST(Chap03Scenes, c3scene34_22) { vrtest::expectCases(c3scene34_22, kC3scene34_22, chap03test::kForm); }
// Table 34_23 is the only one whose traces include evtSet, so this is the one test here that
// checks that step.
TEST(Chap03Scenes, c3scene34_23) { vrtest::expectCases(c3scene34_23, kC3scene34_23, chap03test::kForm); }

} // namespace
