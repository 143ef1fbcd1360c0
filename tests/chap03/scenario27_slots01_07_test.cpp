// Scenario 27, slots 1 to 7: the tavern's speaker chosen by the party, the
// priest's greetings by party and flag 12702, the request taken, declined
// for good or taken by the companions, the quarter, battle 1028 won and
// lost, and thug a's questioning by each road and character 29.
#include <gtest/gtest.h>

#include "chap03_cases.h"

namespace {

// Tables of expected traces for scenario 27's slots 01 to 07, one TEST each. The second field may
// hold several groups split by semicolons: chrRnd answers in order, an isAlone answer (0 gives the
// (group) line, 1 the (alone) line), messSelectStart for the choose, and a battle result with
// variables. Slot 02's trace after its second playMidi repeats slot 03's opening up to choose, and
// slot 07's won case runs on into the questioning that 07a checks alone. For the tavern speaker,
// 10021=1 gives 21, 10021=2 with 10024=1 gives 24, and 10024=2 with 10021 unset gives the hero.
const vrtest::SceneCase kC3scene27_01[] = {
    {"21 in the party speaks", "", "10021=1 10024=1", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page 21 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
    )"},
    {"24 in the party speaks", "", "10021=2 10024=1", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page 24 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
    )"},
    {"neither: the hero speaks", "", "10024=2", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
    )"},
};

// The priest's greeting, then the request. With 21 or 24 preset to 1, the greeting is the priest's
// page plus one page for each of them, 24 first, and 12702 is never set. With neither preset,
// 12702=1 gives the short greeting and 12702=2 the long one, which then sets 12702 to 1, so only
// the value 1 counts as greeted. Every case sets 12704 before choose 2 and stops there, since no
// messSelectStart is given. A noBranch answer gives a hero page in the first pick and a priest
// page in the second.
const vrtest::SceneCase kC3scene27_02[] = {
    {"21 and 24: the three-page greeting, flag 12702 left; the request out of range", "chrRnd 21 21; isAlone 0",
     "10021=1 10024=1", R"(
        playMidi 106 0
        page s27Priest 1
        page 24 1
        page 21 1
        playMidi 106 0
        page s27Priest 1
        page hero 1
        page s27Priest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page s27Priest 1
        page s27Priest 1
        page s27Priest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s27Priest 1 (group) "皆さんにお願いできませんか。"
        page s27Priest 1
        set 12704=1
        choose 2 [10 10]
    )"},
    {"21 only", "chrRnd 21 21; isAlone 0", "10021=1", R"(
        playMidi 106 0
        page s27Priest 1
        page 21 1
        playMidi 106 0
        page s27Priest 1
        page hero 1
        page s27Priest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page s27Priest 1
        page s27Priest 1
        page s27Priest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s27Priest 1 (group) "皆さんにお願いできませんか。"
        page s27Priest 1
        set 12704=1
        choose 2 [10 10]
    )"},
    {"24 only", "chrRnd 21 21; isAlone 0", "10024=1", R"(
        playMidi 106 0
        page s27Priest 1
        page 24 1
        playMidi 106 0
        page s27Priest 1
        page hero 1
        page s27Priest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page s27Priest 1
        page s27Priest 1
        page s27Priest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s27Priest 1 (group) "皆さんにお願いできませんか。"
        page s27Priest 1
        set 12704=1
        choose 2 [10 10]
    )"},
    {"neither, greeted before: the short greeting", "chrRnd noBranch noBranch; isAlone 1", "12702=1", R"(
        playMidi 106 0
        page s27Priest 1
        page s27Priest 1
        page hero 1
        playMidi 106 0
        page s27Priest 1
        page hero 1
        page s27Priest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page s27Priest 1
        page s27Priest 1
        page s27Priest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page s27Priest 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s27Priest 1 (alone) "あなたにお願いできませんか。"
        page s27Priest 1
        set 12704=1
        choose 2 [10 10]
    )"},
    {"neither, first time: the long greeting, flag 12702", "chrRnd noBranch noBranch; isAlone 1", "12702=2", R"(
        playMidi 106 0
        page s27Priest 1
        page hero 1
        page s27Priest 1
        page hero 1
        page s27Priest 1
        page hero 1
        page s27Priest 1
        set 12702=1
        playMidi 106 0
        page s27Priest 1
        page hero 1
        page s27Priest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page s27Priest 1
        page s27Priest 1
        page s27Priest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page s27Priest 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s27Priest 1 (alone) "あなたにお願いできませんか。"
        page s27Priest 1
        set 12704=1
        choose 2 [10 10]
    )"},
};

// Choice 1 takes the request: pages for 21 and 24 when preset, then 12700, scenario 2700, 701=2700
// and destination 12000. Choice 2 with isAlone 1 and no presets sets only 12790. With isAlone 0,
// scenario 2700 still starts but with no destination. In that run, pages for 22 follow when 21 is
// preset, presets 23 and 31 at 1 add their pages while 25 at 2 adds none, and 24 with 30 preset
// gives 24, hero, 24, 30. Choice 0 is out of range, and the trace ends at choose.
const vrtest::SceneCase kC3scene27_03[] = {
    {"taken with 21 and 24: their pages, destination 12000", "chrRnd 26 23; isAlone 0; messSelectStart 1",
     "10021=1 10024=1", R"(
        playMidi 106 0
        page s27Priest 1
        page hero 1
        page s27Priest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page s27Priest 1
        page s27Priest 1
        page s27Priest 1
        page s27Priest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page 23 1
        page s27Priest 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s27Priest 1 (group) "皆さんにお願いできませんか。"
        page s27Priest 1
        set 12704=1
        choose 2 [10 10]
        page 21 1
        page hero 1
        page 24 1
        page s27Priest 1
        page hero 1
        set 12700=1
        startScenario 2700
        set 701=2700
        setDestination 12000
    )"},
    {"taken alone: 30 and nobody", "chrRnd 30 noBranch; isAlone 1; messSelectStart 1", "", R"(
        playMidi 106 0
        page s27Priest 1
        page hero 1
        page s27Priest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page 30 1
        page 30 1
        page hero 1
        page s27Priest 1
        page s27Priest 1
        page s27Priest 1
        page s27Priest 1
        page s27Priest 1
        page s27Priest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page s27Priest 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s27Priest 1 (alone) "あなたにお願いできませんか。"
        page s27Priest 1
        set 12704=1
        choose 2 [10 10]
        page hero 1
        page s27Priest 1
        page hero 1
        set 12700=1
        startScenario 2700
        set 701=2700
        setDestination 12000
    )"},
    {"declined for good without 21 and 24: flag 12790", "chrRnd 31 25; isAlone 1; messSelectStart 2", "", R"(
        playMidi 106 0
        page s27Priest 1
        page hero 1
        page s27Priest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page s27Priest 1
        page s27Priest 1
        page s27Priest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page 25 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s27Priest 1 (alone) "あなたにお願いできませんか。"
        page s27Priest 1
        set 12704=1
        choose 2 [10 10]
        page hero 1
        page s27Priest 1
        page s27Priest 1
        set 12790=1
    )"},
    {"declined with 21 and 24: taken over his head, no destination; 23 and 31 offer", "chrRnd noBranch 26; isAlone 0; messSelectStart 2",
     "10021=1 10024=1 10023=1 10031=1 10025=2", R"(
        playMidi 106 0
        page s27Priest 1
        page hero 1
        page s27Priest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page s27Priest 1
        page s27Priest 1
        page s27Priest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page 26 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s27Priest 1 (group) "皆さんにお願いできませんか。"
        page s27Priest 1
        set 12704=1
        choose 2 [10 10]
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 24 1
        page 22 1
        page 22 1
        page 23 1
        page 31 1
        page hero 1
        page s27Priest 1
        set 12700=1
        startScenario 2700
        set 701=2700
    )"},
    {"declined with 21 only", "chrRnd 21 24; isAlone 0; messSelectStart 2", "10021=1", R"(
        playMidi 106 0
        page s27Priest 1
        page hero 1
        page s27Priest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page s27Priest 1
        page s27Priest 1
        page s27Priest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s27Priest 1 (group) "皆さんにお願いできませんか。"
        page s27Priest 1
        set 12704=1
        choose 2 [10 10]
        page 21 1
        page hero 1
        page 21 1
        page 22 1
        page hero 1
        page s27Priest 1
        set 12700=1
        startScenario 2700
        set 701=2700
    )"},
    {"declined with 24 only", "chrRnd 29 21; isAlone 0; messSelectStart 2", "10024=1 10030=1", R"(
        playMidi 106 0
        page s27Priest 1
        page hero 1
        page s27Priest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page s27Priest 1
        page s27Priest 1
        page s27Priest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s27Priest 1 (group) "皆さんにお願いできませんか。"
        page s27Priest 1
        set 12704=1
        choose 2 [10 10]
        page 24 1
        page hero 1
        page 24 1
        page 30 1
        page hero 1
        page s27Priest 1
        set 12700=1
        startScenario 2700
        set 701=2700
    )"},
    {"declined with 21 at 2 and 24 at 0: 24 speaks the first page, no companion run", "chrRnd 27 30; isAlone 0; messSelectStart 2",
     "10021=2", R"(
        playMidi 106 0
        page s27Priest 1
        page hero 1
        page s27Priest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page s27Priest 1
        page s27Priest 1
        page s27Priest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s27Priest 1 (group) "皆さんにお願いできませんか。"
        page s27Priest 1
        set 12704=1
        choose 2 [10 10]
        page 24 1
        page hero 1
        page hero 1
        page s27Priest 1
        set 12700=1
        startScenario 2700
        set 701=2700
    )"},
    {"a choice out of range: only flag 12704", "chrRnd 24 31; isAlone 0; messSelectStart 0", "", R"(
        playMidi 106 0
        page s27Priest 1
        page hero 1
        page s27Priest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page s27Priest 1
        page s27Priest 1
        page s27Priest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s27Priest 1 (group) "皆さんにお願いできませんか。"
        page s27Priest 1
        set 12704=1
        choose 2 [10 10]
    )"},
};

// Quarter slot: one pick over 21..31, without 22. The answer alone sets how many pages follow,
// from a single page 21 up to 29's three 29/hero pairs plus a hero page, and noBranch gives one
// hero page. Every case, whatever the answer, ends with 12705=1, so that flag does not depend on
// the pick.
const vrtest::SceneCase kC3scene27_06[] = {
    {"21", "chrRnd 21", "", R"(
        playMidi 107 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        set 12705=1
    )"},
    {"23", "chrRnd 23", "", R"(
        playMidi 107 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        page 23 1
        page 23 1
        page hero 1
        set 12705=1
    )"},
    {"24", "chrRnd 24", "", R"(
        playMidi 107 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        set 12705=1
    )"},
    {"26", "chrRnd 26", "", R"(
        playMidi 107 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        set 12705=1
    )"},
    {"29", "chrRnd 29", "", R"(
        playMidi 107 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page hero 1
        set 12705=1
    )"},
    {"30", "chrRnd 30", "", R"(
        playMidi 107 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page 30 1
        page hero 1
        set 12705=1
    )"},
    {"nobody", "chrRnd noBranch", "", R"(
        playMidi 107 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        set 12705=1
    )"},
};

// Slot 07 from the thug's meeting: one pick, then the event view closes for battle 1028 and
// reopens after it. With the group battle 0 {650=2}, the trace ends at the battle command, so
// nothing after a loss is expected. The won case takes choice 3, the leading questions, which
// gives hero, thug, hero, thug, thug before the next pick. It lists four answers for five picks.
// The fifth, left unanswered, gives the same hero, hero, thug pages that a noBranch answer gives
// at that pick in slot 07a.
const vrtest::SceneCase kC3scene27_07[] = {
    {"battle 1028 won, 24 speaks; the questioning with leading questions", "chrRnd 24 23 23 23; isAlone 1; messSelectStart 3",
     "", R"(
        playMidi 107 0
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page 24 1
        page s25Thug 1
        page s25Thug 1
        page s25Thug 1
        closeEventView
        battle 1028
        s040so001 62
        viewBattleAfter
        openEventView
        playMidi 107 0
        page s25Thug 1
        page hero 1
        mapJump 40 63
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s25Thug 1 (alone) "て、てめえ一人に何がわかる！"
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        choose 3 [12 12 12]
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page s25Thug 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        page s25Thug 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page s25Thug 1
        page s25Thug 1
        page s25Thug 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 23 1
        page s25Thug 1
        mapJump 40 63
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page s25Thug 1
        set 12706=1
        mapJump 40 65
        set 701=2702
    )"},
    {"battle 1028 lost: nothing after it", "chrRnd 25; battle 0 {650=2}", "", R"(
        playMidi 107 0
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page s25Thug 1
        page s25Thug 1
        closeEventView
        battle 1028
    )"},
};

// The questioning on its own. Two picks over 21..31 follow the choice. Then comes one pick over
// the list without 29, placed after 29's blow when 10029=1 and after the thug's pages otherwise,
// and a last pick over 21..31. Choice 1 is the search: with 29 preset, 29 holds him and there is
// no pick; without it, a pick over the list without 29 runs, and noBranch there adds no page at
// all. Choice 2 has two torture picks, the first leaving 29 out. Choice 0 skips the hero page
// after choose. Every case ends with 12706, mapJump 40 65 and 701=2702.
const vrtest::SceneCase kC3scene27_07a[] = {
    {"search with 29 holding him; 29's blow, 31 at F, 28 at H", "isAlone 0; messSelectStart 1; chrRnd 27 28 31 28",
     "10029=1", R"(
        playMidi 107 0
        page s25Thug 1
        page hero 1
        mapJump 40 63
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s25Thug 1 (group) "て、てめえらに何がわかる！"
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        choose 3 [12 12 12]
        page hero 1
        page 29 1
        page s25Thug 1
        page hero 1
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page s25Thug 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        page hero 1
        page s25Thug 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page s25Thug 1
        page s25Thug 1
        page s25Thug 1
        page 29 1
        page 29 1
        page hero 1
        page 29 1
        page s25Thug 1
        page hero 1
        page 29 1
        page s25Thug 1
        page hero 1
        mapJump 40 64
        page comment 1
        page s25Thug 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 31 1
        page 31 1
        page hero 1
        page 29 1
        page s25Thug 1
        mapJump 40 63
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        page hero 1
        page s25Thug 1
        set 12706=1
        mapJump 40 65
        set 701=2702
    )"},
    {"search without 29: a pick; 31 at D, G 30, H 29", "isAlone 0; messSelectStart 1; chrRnd 21 31 25 30 29", "", R"(
        playMidi 107 0
        page s25Thug 1
        page hero 1
        mapJump 40 63
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s25Thug 1 (group) "て、てめえらに何がわかる！"
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        choose 3 [12 12 12]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 21 1
        page hero 1
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page s25Thug 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page hero 1
        page s25Thug 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page s25Thug 1
        page s25Thug 1
        page s25Thug 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 30 1
        page hero 1
        page s25Thug 1
        mapJump 40 63
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        set 12706=1
        mapJump 40 65
        set 701=2702
    )"},
    {"search with 29 holding him, the lone wording; nobody at D and E, F 21 and the hero, nobody at H",
     "isAlone 1; messSelectStart 1; chrRnd noBranch noBranch 21 noBranch",
     "10029=1", R"(
        playMidi 107 0
        page s25Thug 1
        page hero 1
        mapJump 40 63
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s25Thug 1 (alone) "て、てめえ一人に何がわかる！"
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        choose 3 [12 12 12]
        page hero 1
        page 29 1
        page s25Thug 1
        page hero 1
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page s25Thug 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page s25Thug 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page s25Thug 1
        page s25Thug 1
        page s25Thug 1
        page 29 1
        page 29 1
        page hero 1
        page 29 1
        page s25Thug 1
        page hero 1
        page 29 1
        page s25Thug 1
        page hero 1
        mapJump 40 64
        page comment 1
        page s25Thug 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 21 1
        page hero 1
        page 29 1
        page s25Thug 1
        mapJump 40 63
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page s25Thug 1
        set 12706=1
        mapJump 40 65
        set 701=2702
    )"},
    {"search without 29, nobody answers the search pick: no page; D 23, E 21, G 28, H 27",
     "isAlone 0; messSelectStart 1; chrRnd noBranch 23 21 28 27", "", R"(
        playMidi 107 0
        page s25Thug 1
        page hero 1
        mapJump 40 63
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s25Thug 1 (group) "て、てめえらに何がわかる！"
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        choose 3 [12 12 12]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page s25Thug 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        page s25Thug 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page s25Thug 1
        page s25Thug 1
        page s25Thug 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 28 1
        page s25Thug 1
        mapJump 40 63
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        page s25Thug 1
        set 12706=1
        mapJump 40 65
        set 701=2702
    )"},
    {"torture with 29 in the party: the first torture pick leaves 29 out; F 23, H 30",
     "isAlone 0; messSelectStart 2; chrRnd 31 noBranch 24 26 23 30", "10029=1", R"(
        playMidi 107 0
        page s25Thug 1
        page hero 1
        mapJump 40 63
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s25Thug 1 (group) "て、てめえらに何がわかる！"
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        choose 3 [12 12 12]
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 31 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page s25Thug 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page s25Thug 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page s25Thug 1
        page s25Thug 1
        page s25Thug 1
        page 29 1
        page 29 1
        page hero 1
        page 29 1
        page s25Thug 1
        page hero 1
        page 29 1
        page s25Thug 1
        page hero 1
        mapJump 40 64
        page comment 1
        page s25Thug 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 23 1
        page 29 1
        page s25Thug 1
        mapJump 40 63
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        page s25Thug 1
        set 12706=1
        mapJump 40 65
        set 701=2702
    )"},
    {"torture: both picks answered", "isAlone 0; messSelectStart 2; chrRnd 24 26 27 28 24 31", "", R"(
        playMidi 107 0
        page s25Thug 1
        page hero 1
        mapJump 40 63
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s25Thug 1 (group) "て、てめえらに何がわかる！"
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        choose 3 [12 12 12]
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 24 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page s25Thug 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        page hero 1
        page s25Thug 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page s25Thug 1
        page s25Thug 1
        page s25Thug 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 24 1
        page s25Thug 1
        mapJump 40 63
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page hero 1
        page s25Thug 1
        set 12706=1
        mapJump 40 65
        set 701=2702
    )"},
    {"torture: nobody answers either pick", "isAlone 0; messSelectStart 2; chrRnd noBranch noBranch 23 23 23 23", "", R"(
        playMidi 107 0
        page s25Thug 1
        page hero 1
        mapJump 40 63
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s25Thug 1 (group) "て、てめえらに何がわかる！"
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        choose 3 [12 12 12]
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page s25Thug 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        page s25Thug 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page s25Thug 1
        page s25Thug 1
        page s25Thug 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 23 1
        page s25Thug 1
        mapJump 40 63
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        page s25Thug 1
        set 12706=1
        mapJump 40 65
        set 701=2702
    )"},
    {"a choice out of range: straight on", "isAlone 1; messSelectStart 0; chrRnd 30 29 noBranch 21", "", R"(
        playMidi 107 0
        page s25Thug 1
        page hero 1
        mapJump 40 63
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s25Thug 1 (alone) "て、てめえ一人に何がわかる！"
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        choose 3 [12 12 12]
        page s25Thug 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        page s25Thug 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page s25Thug 1
        page s25Thug 1
        page s25Thug 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page s25Thug 1
        mapJump 40 63
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        page s25Thug 1
        set 12706=1
        mapJump 40 65
        set 701=2702
    )"},
};

// Tavern slot: no picks or prompts, so only the presets vary. 10021 is tried at 1 and 2 and 10024
// at 1 and 2. The cases differ only in the page after the fourth tavernMaster page, which names
// the speaker.
TEST(Chap03Scenes, c3scene27_01) { vrtest::expectCases(c3scene27_01, kC3scene27_01, chap03test::kForm); }
// Greeting slot: five cases, all ending at choose, so the request's outcome is left to slot 03.
// Cases with 21 or 24 answer isAlone 0 and get the (group) line, and the lone hero answers 1 and
// gets the (alone) line. Slot 07a shows the same presets giving either line by the isAlone answer
// alone.
TEST(Chap03Scenes, c3scene27_02) { vrtest::expectCases(c3scene27_02, kC3scene27_02, chap03test::kForm); }
// Request outcomes for choices 0, 1 and 2, alone and with company. The case with 10021=2 and no
// 10024 still has a page 24 first after declining, then two hero pages and the priest, and it
// starts scenario 2700 with no destination. The isAlone 1 case with no presets instead sets 12790
// and starts nothing.
TEST(Chap03Scenes, c3scene27_03) { vrtest::expectCases(c3scene27_03, kC3scene27_03, chap03test::kForm); }
// Answers 21, 23, 24, 26, 29, 30 and noBranch each get a case, and 25, 27, 28 and 31 from the list
// have none.
TEST(Chap03Scenes, c3scene27_06) { vrtest::expectCases(c3scene27_06, kC3scene27_06, chap03test::kForm); }
// Won and lost battle. Before the battle, answer 24 gives two pages 24 then three thug pages, and
// 25 gives one page 25 then two thug pages. The lost case supplies only that one pick, since no
// pick follows the battle in its trace.
TEST(Chap03Scenes, c3scene27_07) { vrtest::expectCases(c3scene27_07, kC3scene27_07, chap03test::kForm); }
// Eight cases: four search (one with the (alone) line), three torture and one with choice 0, which
// also takes the (alone) line. Choice 3, the leading questions, is covered only inside slot 07's
// won case.
TEST(Chap03Scenes, c3scene27_07a) { vrtest::expectCases(c3scene27_07a, kC3scene27_07a, chap03test::kForm); }

} // namespace
