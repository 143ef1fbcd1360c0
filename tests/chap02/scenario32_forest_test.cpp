// Scenario 32, slots 1 to 6: the request, the mother fox, the camp.
#include <gtest/gtest.h>

#include "chap02_cases.h"

namespace {

// Each entry holds four strings: a label, answers for the scene's isAlone, chrRnd and
// messSelectStart queries, number=value pairs set before the run, and the expected trace. This
// table has one case with no answers and no preset numbers, so its trace is the scene's only path.
// Music 108 plays, then eight pages follow. The tavernMaster's five pages and the hero's three may
// interleave in any order, and the count 8 matches 5 + 3.
const vrtest::SceneCase kC2scene32_01[] = {
    {"the tavern master's pointer north", "", "", R"(
        playMidi 108 0
        anyOrder 8: tavernMaster 5, hero 3
    )"},
};

// Number 13202 picks the path. When it is unset, the first offer runs: isAlone over the companions
// 21 and 23 to 31 picks the lone or group greeting, 10029=1 adds a page by 29, and a two-item menu
// follows. Answer 1 sets 13200 and 701 to 3200, starts scenario 3200 and sets destination 22500.
// Answer 2 sets 13202=1, so the next visit skips the greeting and shows the menu as [10 4] instead
// of [10 10]. Answer 0 sets nothing, so the first offer comes back. With 13202=2, only music 109
// plays.
const vrtest::SceneCase kC2scene32_02[] = {
    {"first offer to a lone hero, 29 along, accepted", "isAlone 1; messSelectStart 1", "10029=1", R"(
        playMidi 109 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page innkeeper 1 (alone) "いらっしゃい。お一人で旅を？"
        page hero 1
        page innkeeper 1
        page 29 1
        anyOrder 7: innkeeper 6, hero 1
        choose 2 [10 10]
        page innkeeper 1
        page innkeeper 1
        page hero 1
        set 13200=1
        startScenario 3200
        set 701=3200
        setDestination 22500
        stay 6
    )"},
    {"first offer to a group, refused", "isAlone 0; messSelectStart 2", "", R"(
        playMidi 109 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page innkeeper 1 (group) "いらっしゃい。皆さんでお泊まりですか？"
        page hero 1
        page innkeeper 1
        anyOrder 7: innkeeper 6, hero 1
        choose 2 [10 10]
        page hero 1
        page innkeeper 1
        set 13202=1
        stay 6
    )"},
    {"first offer, no answer: only stay", "isAlone 0; messSelectStart 0", "", R"(
        playMidi 109 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page innkeeper 1 (group) "いらっしゃい。皆さんでお泊まりですか？"
        page hero 1
        page innkeeper 1
        anyOrder 7: innkeeper 6, hero 1
        choose 2 [10 10]
        stay 6
    )"},
    {"repeated offer accepted: unpadded menu", "messSelectStart 1", "13202=1", R"(
        playMidi 109 0
        page innkeeper 1
        choose 2 [10 4]
        page innkeeper 1
        page innkeeper 1
        page hero 1
        set 13200=1
        startScenario 3200
        set 701=3200
        setDestination 22500
        stay 6
    )"},
    {"repeated offer refused again", "messSelectStart 2", "13202=1", R"(
        playMidi 109 0
        page innkeeper 1
        choose 2 [10 4]
        page hero 1
        page innkeeper 1
        stay 6
    )"},
    {"repeated offer, no answer", "messSelectStart 0", "13202=1", R"(
        playMidi 109 0
        page innkeeper 1
        choose 2 [10 4]
        stay 6
    )"},
    {"the refusal flag at 2: only the music", "", "13202=2", R"(
        playMidi 109 0
    )"},
};

// Once 13204 is 1, only music 114 plays. Otherwise four chrRnd draws over the ten companions each
// give a page to the drawn id, or to the hero on noBranch. Some ids add pages; drawing 31 the
// fourth time expects eight pages split 4 and 4 with the hero in any order. mapJump 73 1 follows
// the first draw, and mapJump 73 2 with music 5 follows the fourth. Then 10021 and 10024 pick who
// prays: with both set each gives one page, and with only one set it gives two. With neither, a
// fifth draw over the eight ids without 21 and 24 picks the closing lines. Every path past the
// music sets 13204=1, event 41 to 1 and 701 to 3202.
const vrtest::SceneCase kC2scene32_05[] = {
    {"the mother already buried: only the music", "", "13204=1", R"(
        playMidi 114 0
    )"},
    {"every pick draws 21; 21 and 24 pray", "chrRnd 21 21 21 21", "10021=1 10024=1", R"(
        playMidi 114 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        mapJump 73 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        mapJump 73 2
        playMidi 5 0
        page 21 1
        page 24 1
        set 13204=1
        evtSet 41 1
        set 701=3202
    )"},
    {"every pick draws 23; 21 and 24 pray", "chrRnd 23 23 23 23", "10021=1 10024=1", R"(
        playMidi 114 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        mapJump 73 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        mapJump 73 2
        playMidi 5 0
        page 21 1
        page 24 1
        set 13204=1
        evtSet 41 1
        set 701=3202
    )"},
    {"every pick draws 24; 21 and 24 pray", "chrRnd 24 24 24 24", "10021=1 10024=1", R"(
        playMidi 114 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        mapJump 73 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page 24 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page 24 1
        page hero 1
        mapJump 73 2
        playMidi 5 0
        page 21 1
        page 24 1
        set 13204=1
        evtSet 41 1
        set 701=3202
    )"},
    {"every pick draws 25; 21 and 24 pray", "chrRnd 25 25 25 25", "10021=1 10024=1", R"(
        playMidi 114 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        mapJump 73 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        mapJump 73 2
        playMidi 5 0
        page 21 1
        page 24 1
        set 13204=1
        evtSet 41 1
        set 701=3202
    )"},
    {"every pick draws 26; 21 and 24 pray", "chrRnd 26 26 26 26", "10021=1 10024=1", R"(
        playMidi 114 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        mapJump 73 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page 26 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        mapJump 73 2
        playMidi 5 0
        page 21 1
        page 24 1
        set 13204=1
        evtSet 41 1
        set 701=3202
    )"},
    {"every pick draws 27; 21 and 24 pray", "chrRnd 27 27 27 27", "10021=1 10024=1", R"(
        playMidi 114 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        mapJump 73 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        mapJump 73 2
        playMidi 5 0
        page 21 1
        page 24 1
        set 13204=1
        evtSet 41 1
        set 701=3202
    )"},
    {"every pick draws 28; 21 and 24 pray", "chrRnd 28 28 28 28", "10021=1 10024=1", R"(
        playMidi 114 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        mapJump 73 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        mapJump 73 2
        playMidi 5 0
        page 21 1
        page 24 1
        set 13204=1
        evtSet 41 1
        set 701=3202
    )"},
    {"every pick draws 29; 21 and 24 pray", "chrRnd 29 29 29 29", "10021=1 10024=1", R"(
        playMidi 114 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        mapJump 73 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page 29 1
        page hero 1
        page hero 1
        mapJump 73 2
        playMidi 5 0
        page 21 1
        page 24 1
        set 13204=1
        evtSet 41 1
        set 701=3202
    )"},
    {"every pick draws 30; 21 and 24 pray", "chrRnd 30 30 30 30", "10021=1 10024=1", R"(
        playMidi 114 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        mapJump 73 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        mapJump 73 2
        playMidi 5 0
        page 21 1
        page 24 1
        set 13204=1
        evtSet 41 1
        set 701=3202
    )"},
    {"every pick draws 31; 21 and 24 pray", "chrRnd 31 31 31 31", "10021=1 10024=1", R"(
        playMidi 114 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        mapJump 73 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 31 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 8: hero 4, 31 4
        mapJump 73 2
        playMidi 5 0
        page 21 1
        page 24 1
        set 13204=1
        evtSet 41 1
        set 701=3202
    )"},
    {"no pick names anyone; 21 prays", "chrRnd noBranch noBranch noBranch noBranch", "10021=1", R"(
        playMidi 114 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 73 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 73 2
        playMidi 5 0
        page 21 1
        page 21 1
        set 13204=1
        evtSet 41 1
        set 701=3202
    )"},
    {"24 prays", "chrRnd noBranch noBranch noBranch noBranch", "10024=1", R"(
        playMidi 114 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 73 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 73 2
        playMidi 5 0
        page 24 1
        page 24 1
        set 13204=1
        evtSet 41 1
        set 701=3202
    )"},
    {"neither 21 nor 24: the hero, then 23", "chrRnd noBranch noBranch noBranch noBranch 23", "", R"(
        playMidi 114 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 73 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 73 2
        playMidi 5 0
        page hero 1
        chrRnd 23 25 26 27 28 29 30 31
        page 23 1
        set 13204=1
        evtSet 41 1
        set 701=3202
    )"},
    {"neither 21 nor 24: the hero, then 26", "chrRnd noBranch noBranch noBranch noBranch 26", "", R"(
        playMidi 114 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 73 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 73 2
        playMidi 5 0
        page hero 1
        chrRnd 23 25 26 27 28 29 30 31
        page 26 1
        set 13204=1
        evtSet 41 1
        set 701=3202
    )"},
    {"neither 21 nor 24: the hero, then 27", "chrRnd noBranch noBranch noBranch noBranch 27", "", R"(
        playMidi 114 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 73 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 73 2
        playMidi 5 0
        page hero 1
        chrRnd 23 25 26 27 28 29 30 31
        page 27 1
        set 13204=1
        evtSet 41 1
        set 701=3202
    )"},
    {"neither 21 nor 24: the hero, then 31", "chrRnd noBranch noBranch noBranch noBranch 31", "", R"(
        playMidi 114 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 73 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 73 2
        playMidi 5 0
        page hero 1
        chrRnd 23 25 26 27 28 29 30 31
        page 31 1
        set 13204=1
        evtSet 41 1
        set 701=3202
    )"},
    {"neither 21 nor 24: the hero, then 29", "chrRnd noBranch noBranch noBranch noBranch 29", "", R"(
        playMidi 114 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 73 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 73 2
        playMidi 5 0
        page hero 1
        chrRnd 23 25 26 27 28 29 30 31
        page 29 1
        page 29 1
        page 29 1
        set 13204=1
        evtSet 41 1
        set 701=3202
    )"},
    {"neither 21 nor 24: the hero, then 30", "chrRnd noBranch noBranch noBranch noBranch 30", "", R"(
        playMidi 114 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 73 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 73 2
        playMidi 5 0
        page hero 1
        chrRnd 23 25 26 27 28 29 30 31
        page 30 1
        page 30 1
        set 13204=1
        evtSet 41 1
        set 701=3202
    )"},
    {"neither: 25 with 23 and 28 along", "chrRnd noBranch noBranch noBranch noBranch 25", "10023=1 10028=1", R"(
        playMidi 114 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 73 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 73 2
        playMidi 5 0
        page hero 1
        chrRnd 23 25 26 27 28 29 30 31
        page 25 1
        page 23 1
        page 23 1
        page hero 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 28 1
        page 25 1
        set 13204=1
        evtSet 41 1
        set 701=3202
    )"},
    {"neither: 25 alone of them", "chrRnd noBranch noBranch noBranch noBranch 25", "", R"(
        playMidi 114 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 73 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 73 2
        playMidi 5 0
        page hero 1
        chrRnd 23 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        set 13204=1
        evtSet 41 1
        set 701=3202
    )"},
    {"neither: 28 with 25 along", "chrRnd noBranch noBranch noBranch noBranch 28", "10025=1", R"(
        playMidi 114 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 73 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 73 2
        playMidi 5 0
        page hero 1
        chrRnd 23 25 26 27 28 29 30 31
        page hero 1
        page 28 1
        page 25 1
        set 13204=1
        evtSet 41 1
        set 701=3202
    )"},
    {"neither: 28 without 25", "chrRnd noBranch noBranch noBranch noBranch 28", "", R"(
        playMidi 114 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 73 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 73 2
        playMidi 5 0
        page hero 1
        chrRnd 23 25 26 27 28 29 30 31
        page hero 1
        page 28 1
        set 13204=1
        evtSet 41 1
        set 701=3202
    )"},
    {"neither: nobody named at the grave", "chrRnd noBranch noBranch noBranch noBranch noBranch", "", R"(
        playMidi 114 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 73 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 73 2
        playMidi 5 0
        page hero 1
        chrRnd 23 25 26 27 28 29 30 31
        page hero 1
        set 13204=1
        evtSet 41 1
        set 701=3202
    )"},
};

// Once 13205 is 1, only music 114 plays. Otherwise the hero speaks, then isAlone checks the ten
// companions; an answer of 1 leads straight to a second hero page. On 0, chrRnd draws a speaker:
// the drawn id speaks, with 30 and 31 taking extra pages, and the hero replies, while noBranch
// skips every page. Drawing 29 opens a nested turn in which a second isAlone and chrRnd run over
// the nine ids without 29 and use the second answer in each list. For example, "isAlone 0 0;
// chrRnd 29 21" gives pages 29, 29, hero, 21, 29. If the second isAlone is 1 the hero answers
// instead, and a second noBranch leaves only 29. Every path ends with mapJump 73 3 and 701=3204.
const vrtest::SceneCase kC2scene32_06[] = {
    {"after the night: only the music", "", "13205=1", R"(
        playMidi 114 0
    )"},
    {"the hero alone", "isAlone 1", "", R"(
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        mapJump 73 3
        set 701=3204
    )"},
    {"21 speaks", "isAlone 0; chrRnd 21", "", R"(
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        mapJump 73 3
        set 701=3204
    )"},
    {"23 speaks", "isAlone 0; chrRnd 23", "", R"(
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        mapJump 73 3
        set 701=3204
    )"},
    {"24 speaks", "isAlone 0; chrRnd 24", "", R"(
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        mapJump 73 3
        set 701=3204
    )"},
    {"25 speaks", "isAlone 0; chrRnd 25", "", R"(
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        mapJump 73 3
        set 701=3204
    )"},
    {"26 speaks", "isAlone 0; chrRnd 26", "", R"(
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        mapJump 73 3
        set 701=3204
    )"},
    {"27 speaks", "isAlone 0; chrRnd 27", "", R"(
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        mapJump 73 3
        set 701=3204
    )"},
    {"28 speaks", "isAlone 0; chrRnd 28", "", R"(
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        mapJump 73 3
        set 701=3204
    )"},
    {"30 speaks", "isAlone 0; chrRnd 30", "", R"(
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page 30 1
        page hero 1
        page hero 1
        mapJump 73 3
        set 701=3204
    )"},
    {"31 speaks", "isAlone 0; chrRnd 31", "", R"(
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page hero 1
        mapJump 73 3
        set 701=3204
    )"},
    {"29 tired, 21 answers", "isAlone 0 0; chrRnd 29 21", "", R"(
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page 29 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 21 1
        page 29 1
        mapJump 73 3
        set 701=3204
    )"},
    {"29 tired, 23 answers", "isAlone 0 0; chrRnd 29 23", "", R"(
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page 29 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 23 1
        page 29 1
        mapJump 73 3
        set 701=3204
    )"},
    {"29 tired, 24 answers", "isAlone 0 0; chrRnd 29 24", "", R"(
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page 29 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 24 1
        page hero 1
        page 29 1
        mapJump 73 3
        set 701=3204
    )"},
    {"29 tired, 25 answers", "isAlone 0 0; chrRnd 29 25", "", R"(
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page 29 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 25 1
        page 29 1
        mapJump 73 3
        set 701=3204
    )"},
    {"29 tired, 26 answers", "isAlone 0 0; chrRnd 29 26", "", R"(
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page 29 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 26 1
        page hero 1
        page 29 1
        mapJump 73 3
        set 701=3204
    )"},
    {"29 tired, 27 answers", "isAlone 0 0; chrRnd 29 27", "", R"(
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page 29 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 27 1
        page hero 1
        page 29 1
        mapJump 73 3
        set 701=3204
    )"},
    {"29 tired, 28 answers", "isAlone 0 0; chrRnd 29 28", "", R"(
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page 29 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 28 1
        page 29 1
        mapJump 73 3
        set 701=3204
    )"},
    {"29 tired, 30 answers", "isAlone 0 0; chrRnd 29 30", "", R"(
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page 29 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 30 1
        page 30 1
        page hero 1
        page hero 1
        page 29 1
        mapJump 73 3
        set 701=3204
    )"},
    {"29 tired, 31 answers", "isAlone 0 0; chrRnd 29 31", "", R"(
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page 29 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 31 1
        page 31 1
        page 29 1
        page 29 1
        mapJump 73 3
        set 701=3204
    )"},
    {"29 tired, nobody else along", "isAlone 0 1; chrRnd 29", "", R"(
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page 29 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page hero 1
        page 29 1
        mapJump 73 3
        set 701=3204
    )"},
    {"29 tired, nobody answers", "isAlone 0 0; chrRnd 29 noBranch", "", R"(
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page 29 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 29 1
        mapJump 73 3
        set 701=3204
    )"},
    {"nobody speaks", "isAlone 0; chrRnd noBranch", "", R"(
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        mapJump 73 3
        set 701=3204
    )"},
};

// Each test passes a scene function, the table with the same number and the chapter form kForm to
// expectCases. Pairing a table with another slot's function would compare every trace against the
// wrong scene.
TEST(Chap02Scenes, c2scene32_01) { vrtest::expectCases(c2scene32_01, kC2scene32_01, chap02test::kForm); }
// Covers 13202 unset, 1 and 2. The first two also cover each menu answer 0, 1 and 2, which shows
// that only answer 2 on the first offer moves the flag.
TEST(Chap02Scenes, c2scene32_02) { vrtest::expectCases(c2scene32_02, kC2scene32_02, chap02test::kForm); }
// The fifth draw has the most varied expected pages. With 10023 and 10028 set, drawing 25 expects
// ten pages (23 twice, 28 once); without them it expects five. Drawing 28 adds a page by 25 only
// when 10025 is 1, 29 gives three pages, 30 gives two, and noBranch gives none. The answer list
// "chrRnd noBranch noBranch noBranch noBranch 25" shows each answer used in draw order, with the
// fifth reaching the fifth draw.
TEST(Chap02Scenes, c2scene32_05) { vrtest::expectCases(c2scene32_05, kC2scene32_05, chap02test::kForm); }
// Covers each plain speaker pick and, for the nested turn, each of the nine second picks, a lone
// 29 and a second noBranch. 29 has no single-speaker case because drawing it always opens the
// nested turn.
TEST(Chap02Scenes, c2scene32_06) { vrtest::expectCases(c2scene32_06, kC2scene32_06, chap02test::kForm); }

} // namespace

