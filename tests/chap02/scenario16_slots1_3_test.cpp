// Scenario 16, slots 1 to 3: the news, the priest's request in its three
// openings, and the holy blade.
#include <gtest/gtest.h>

#include "chap02_cases.h"

namespace {

// The news scene takes no scripted answers and no starting values, so both middle strings are
// empty. Its expected trace is music 108, then twelve pages alternating tavernMaster and hero (six
// each), then set 11690=1. It has no chrRnd, isAlone or choose step anywhere.
const vrtest::SceneCase kC2scene16_01[] = {
    {"the tavern master's news", "", "", R"(
        playMidi 108 0
        page tavernMaster 1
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
        page hero 1
        set 11690=1
    )"},
};

// Runs the slot 1 table through vrtest::expectCases together with c2scene16_01 and
// chap02test::kForm, under a single gtest test named after the slot.
TEST(Chap02Scenes, c2scene16_01) { vrtest::expectCases(c2scene16_01, kC2scene16_01, chap02test::kForm); }

// The starting values pick the opening. With neither 11602 nor 11603 set, the trace walks the long
// first opening. With 11602=1 it takes the second opening, which asks isAlone to pick the priest's
// alone or group line. With 11603=1 it jumps straight to choose 2 [10 10]. Both longer openings
// expect set 11603=1 just before the choice. Scripted answers are used in order, per query name:
// in the first row, "chrRnd 24 29 21 26 27" puts page 24, 29, 21, 26 and 27 after the five chrRnd
// steps. A noBranch answer leaves no companion page after its chrRnd.
const vrtest::SceneCase kC2scene16_02[] = {
    {"first opening: 24's seven, 29 and the priest, 21's three, 26's five, 27 and the hero, 21; accepted",
     "chrRnd 24 29 21 26 27; messSelectStart 1", "10021=1", R"(
        playMidi 106 0
        page villagePriest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page villagePriest 1
        page 24 1
        page hero 1
        page 24 1
        page villagePriest 1
        page 24 1
        page villagePriest 1
        chrRnd 23 24 26 29 30 31
        page 29 1
        page villagePriest 1
        page hero 1
        chrRnd 21 25 27 28 31
        page 21 1
        page hero 1
        page 21 1
        page villagePriest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        page 21 1
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        set 11603=1
        choose 2 [10 10]
        page hero 1
        page villagePriest 1
        set 11600=1
        startScenario 1600
        set 701=1600
    )"},
    {"first opening: 29 with 21's three; 31's four, 29 and the hero, 30's four; refused, 23 remarks",
     "chrRnd 29 23 31 29 30 23; isAlone 0 0; messSelectStart 2", "10021=1", R"(
        playMidi 106 0
        page villagePriest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page 21 1
        page 29 1
        page 21 1
        page villagePriest 1
        chrRnd 23 24 26 29 30 31
        page 23 1
        page hero 1
        chrRnd 21 25 27 28 31
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page villagePriest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        page 21 1
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        set 11603=1
        choose 2 [10 10]
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "悪いが、俺たちには荷が重い。"
        chrRnd 21 23 25 26 27 28 29 30 31
        page 23 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "すまない、他を当たってくれ。"
        page villagePriest 1
        subLove 0 1
        addHurt 0 2
    )"},
    {"first opening: 29 without 21; nobody answers; refused alone, the priest answers",
     "chrRnd 29 noBranch noBranch noBranch noBranch noBranch; isAlone 1 1 1; messSelectStart 2", "10021=2", R"(
        playMidi 106 0
        page villagePriest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page villagePriest 1
        chrRnd 23 24 26 29 30 31
        page hero 1
        page hero 1
        chrRnd 21 25 27 28 31
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (alone) "俺一人でも、話くらいは聞こう。"
        page villagePriest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        set 11603=1
        choose 2 [10 10]
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (alone) "悪いが、俺一人では手に負えない。"
        chrRnd 21 23 25 26 27 28 29 30 31
        page villagePriest 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (alone) "他を当たってくれ。"
        page villagePriest 1
        subLove 0 1
        addHurt 0 2
    )"},
    {"first opening: one-page remarks, 28's three, 31's five; refused, 24 has no case there",
     "chrRnd 21 24 28 31 21 24; isAlone 0 0; messSelectStart 2", "", R"(
        playMidi 106 0
        page villagePriest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page villagePriest 1
        chrRnd 23 24 26 29 30 31
        page 24 1
        page hero 1
        chrRnd 21 25 27 28 31
        page 28 1
        page hero 1
        page 28 1
        page villagePriest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        set 11603=1
        choose 2 [10 10]
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "悪いが、俺たちには荷が重い。"
        chrRnd 21 23 25 26 27 28 29 30 31
        page villagePriest 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "すまない、他を当たってくれ。"
        page villagePriest 1
        subLove 0 1
        addHurt 0 2
    )"},
    {"second opening, the hero alone: 25 and 21 closes; no entry chosen, the flag already set",
     "chrRnd 25 21 23; isAlone 1; messSelectStart 0", "11602=1 10021=1", R"(
        playMidi 106 0
        page villagePriest 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villagePriest 1 (alone) "お一人でも、腕が立つと聞いております。"
        page hero 1
        chrRnd 21 25 27 28 31
        page 25 1
        page hero 1
        page 21 1
        page villagePriest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page 21 1
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        set 11603=1
        choose 2 [10 10]
    )"},
    {"second opening with the party: 27 closes his own; accepted", "chrRnd 27 24 25; isAlone 0; messSelectStart 1",
     "11602=1", R"(
        playMidi 106 0
        page villagePriest 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villagePriest 1 (group) "お仲間ともども、腕が立つと聞いております。"
        page hero 1
        chrRnd 21 25 27 28 31
        page 27 1
        page hero 1
        page 27 1
        page villagePriest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        set 11603=1
        choose 2 [10 10]
        page hero 1
        page villagePriest 1
        set 11600=1
        startScenario 1600
        set 701=1600
    )"},
    {"second opening: 25 without 21 closes her own", "chrRnd 25 25 28; isAlone 0; messSelectStart 3", "11602=1", R"(
        playMidi 106 0
        page villagePriest 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villagePriest 1 (group) "お仲間ともども、腕が立つと聞いております。"
        page hero 1
        chrRnd 21 25 27 28 31
        page 25 1
        page hero 1
        page 25 1
        page villagePriest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        set 11603=1
        choose 2 [10 10]
    )"},
    {"third opening, accepted", "messSelectStart 1", "11603=1 11602=1", R"(
        playMidi 106 0
        page villagePriest 1
        choose 2 [10 10]
        page hero 1
        page villagePriest 1
        set 11600=1
        startScenario 1600
        set 701=1600
    )"},
    {"third opening, refused: no cost", "messSelectStart 2", "11603=1", R"(
        playMidi 106 0
        page villagePriest 1
        choose 2 [10 10]
        page hero 1
        page villagePriest 1
    )"},
    {"third opening, no entry chosen", "messSelectStart 0", "11603=2", R"(
        playMidi 106 0
        page villagePriest 1
        choose 2 [10 10]
    )"},
    {"first opening refused: 23 at the greeting, 26 at the request, 23 at the sacrifices, 24 at the plea, 21 at the refusal", "chrRnd 23 26 21 23 24 21; isAlone 0 0; messSelectStart 2", "", R"(
        playMidi 106 0
        page villagePriest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page villagePriest 1
        chrRnd 23 24 26 29 30 31
        page 26 1
        page hero 1
        chrRnd 21 25 27 28 31
        page 21 1
        page hero 1
        page 21 1
        page villagePriest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        set 11603=1
        choose 2 [10 10]
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "悪いが、俺たちには荷が重い。"
        chrRnd 21 23 25 26 27 28 29 30 31
        page 21 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "すまない、他を当たってくれ。"
        page villagePriest 1
        subLove 0 1
        addHurt 0 2
    )"},
    {"first opening refused: 25, 30, 27 and 26 remark, 25 at the refusal", "chrRnd 25 30 21 27 26 25; isAlone 0 0; messSelectStart 2", "", R"(
        playMidi 106 0
        page villagePriest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page villagePriest 1
        chrRnd 23 24 26 29 30 31
        page 30 1
        page hero 1
        chrRnd 21 25 27 28 31
        page 21 1
        page hero 1
        page 21 1
        page villagePriest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        set 11603=1
        choose 2 [10 10]
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "悪いが、俺たちには荷が重い。"
        chrRnd 21 23 25 26 27 28 29 30 31
        page 25 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "すまない、他を当たってくれ。"
        page villagePriest 1
        subLove 0 1
        addHurt 0 2
    )"},
    {"first opening refused: 26, 31, 28 and 29 remark, 26 at the refusal", "chrRnd 26 31 21 28 29 26; isAlone 0 0; messSelectStart 2", "", R"(
        playMidi 106 0
        page villagePriest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page villagePriest 1
        chrRnd 23 24 26 29 30 31
        page 31 1
        page hero 1
        chrRnd 21 25 27 28 31
        page 21 1
        page hero 1
        page 21 1
        page villagePriest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        set 11603=1
        choose 2 [10 10]
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "悪いが、俺たちには荷が重い。"
        chrRnd 21 23 25 26 27 28 29 30 31
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "すまない、他を当たってくれ。"
        page villagePriest 1
        subLove 0 1
        addHurt 0 2
    )"},
    {"first opening refused: 27, 30 and 31 remark, 27 at the refusal", "chrRnd 27 23 21 30 31 27; isAlone 0 0; messSelectStart 2", "", R"(
        playMidi 106 0
        page villagePriest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page villagePriest 1
        chrRnd 23 24 26 29 30 31
        page 23 1
        page hero 1
        chrRnd 21 25 27 28 31
        page 21 1
        page hero 1
        page 21 1
        page villagePriest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        set 11603=1
        choose 2 [10 10]
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "悪いが、俺たちには荷が重い。"
        chrRnd 21 23 25 26 27 28 29 30 31
        page 27 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "すまない、他を当たってくれ。"
        page villagePriest 1
        subLove 0 1
        addHurt 0 2
    )"},
    {"first opening refused: 28 at the greeting and at the refusal", "chrRnd 28 23 21 21 21 28; isAlone 0 0; messSelectStart 2", "", R"(
        playMidi 106 0
        page villagePriest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page villagePriest 1
        chrRnd 23 24 26 29 30 31
        page 23 1
        page hero 1
        chrRnd 21 25 27 28 31
        page 21 1
        page hero 1
        page 21 1
        page villagePriest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        set 11603=1
        choose 2 [10 10]
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "悪いが、俺たちには荷が重い。"
        chrRnd 21 23 25 26 27 28 29 30 31
        page 28 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "すまない、他を当たってくれ。"
        page villagePriest 1
        subLove 0 1
        addHurt 0 2
    )"},
    {"first opening refused: 30 at the greeting, 29 at the refusal", "chrRnd 30 23 21 21 21 29; isAlone 0 0; messSelectStart 2", "", R"(
        playMidi 106 0
        page villagePriest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page villagePriest 1
        chrRnd 23 24 26 29 30 31
        page 23 1
        page hero 1
        chrRnd 21 25 27 28 31
        page 21 1
        page hero 1
        page 21 1
        page villagePriest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        set 11603=1
        choose 2 [10 10]
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "悪いが、俺たちには荷が重い。"
        chrRnd 21 23 25 26 27 28 29 30 31
        page 29 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "すまない、他を当たってくれ。"
        page villagePriest 1
        subLove 0 1
        addHurt 0 2
    )"},
    {"first opening refused: 31 at the greeting, 30 at the refusal", "chrRnd 31 23 21 21 21 30; isAlone 0 0; messSelectStart 2", "", R"(
        playMidi 106 0
        page villagePriest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page villagePriest 1
        chrRnd 23 24 26 29 30 31
        page 23 1
        page hero 1
        chrRnd 21 25 27 28 31
        page 21 1
        page hero 1
        page 21 1
        page villagePriest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        set 11603=1
        choose 2 [10 10]
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "悪いが、俺たちには荷が重い。"
        chrRnd 21 23 25 26 27 28 29 30 31
        page 30 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "すまない、他を当たってくれ。"
        page villagePriest 1
        subLove 0 1
        addHurt 0 2
    )"},
    {"first opening refused: 31 at the refusal", "chrRnd 21 23 21 21 21 31; isAlone 0 0; messSelectStart 2", "", R"(
        playMidi 106 0
        page villagePriest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page villagePriest 1
        chrRnd 23 24 26 29 30 31
        page 23 1
        page hero 1
        chrRnd 21 25 27 28 31
        page 21 1
        page hero 1
        page 21 1
        page villagePriest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        page villagePriest 1
        set 11603=1
        choose 2 [10 10]
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "悪いが、俺たちには荷が重い。"
        chrRnd 21 23 25 26 27 28 29 30 31
        page 31 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "すまない、他を当たってくれ。"
        page villagePriest 1
        subLove 0 1
        addHurt 0 2
    )"},
};

// Across the table, messSelectStart 1 always expects set 11600=1, startScenario 1600 and set
// 701=1600. In the first opening, 2 expects two isAlone-picked hero lines around a chrRnd over the
// pool without 24, then a priest page, subLove 0 1 and addHurt 0 2. The fourth row answers that
// chrRnd with 24 and expects no page after it. In the third opening, 2 expects only a hero page
// and a priest page. Both 0 and 3 end the trace right after choose.
TEST(Chap02Scenes, c2scene16_02) { vrtest::expectCases(c2scene16_02, kC2scene16_02, chap02test::kForm); }

// Every row ends with set 11604=1 and setDestination 12200; what comes between depends on who can
// cast. With 10021=1, the trace asks isMagic 21 6 first and, on an answer of 1, expects five pages
// alternating 21 and hero. On 0 it asks isMagic 24 6, but only if 10024=1, and 24 then takes seven
// pages. If nobody can cast, isAlone is asked. On an answer of 0, each other companion set to 1
// gets one page in ascending number, such as 23, 26 and 31 in the fourth row. The 10021=2 row
// expects no isMagic step at all.
const vrtest::SceneCase kC2scene16_03[] = {
    {"21 commands the holy spell; 27 and the hero", "chrRnd 27; isMagic 1", "10021=1", R"(
        playMidi 106 0
        page hero 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        page villagePriest 1
        page hero 1
        page hero 1
        isMagic 21 6
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        set 11604=1
        setDestination 12200
    )"},
    {"21 without it, 24 with it", "chrRnd 21; isMagic 0 1", "10021=1 10024=1", R"(
        playMidi 106 0
        page hero 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page villagePriest 1
        page hero 1
        page hero 1
        isMagic 21 6
        isMagic 24 6
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        set 11604=1
        setDestination 12200
    )"},
    {"21 and 24 both with it: 21 only, 24 not asked", "chrRnd 24; isMagic 1 1", "10021=1 10024=1", R"(
        playMidi 106 0
        page hero 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page villagePriest 1
        page hero 1
        page hero 1
        isMagic 21 6
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        set 11604=1
        setDestination 12200
    )"},
    {"21 without it, 24 absent, others present: 21 says nothing", "chrRnd 23; isMagic 0; isAlone 0",
     "10021=1 10023=1 10026=1 10031=1", R"(
        playMidi 106 0
        page hero 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page villagePriest 1
        page hero 1
        page hero 1
        isMagic 21 6
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villagePriest 1
        page hero 1
        page 23 1
        page 26 1
        page 31 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page hero 1
        set 11604=1
        setDestination 12200
    )"},
    {"24 without it, others present", "chrRnd 31; isMagic 0; isAlone 0", "10024=1 10025=1 10027=1 10028=1 10029=1 10030=1", R"(
        playMidi 106 0
        page hero 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page villagePriest 1
        page hero 1
        page hero 1
        isMagic 24 6
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villagePriest 1
        page hero 1
        page 25 1
        page 27 1
        page 28 1
        page 29 1
        page 30 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page hero 1
        set 11604=1
        setDestination 12200
    )"},
    {"nobody: the priest advises a companion; 21 at 2 is not asked", "chrRnd noBranch; isAlone 1", "10021=2", R"(
        playMidi 106 0
        page hero 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page villagePriest 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        page hero 1
        set 11604=1
        setDestination 12200
    )"},
    {"25 remarks; 21 commands the holy spell", "chrRnd 25; isMagic 1", "10021=1", R"(
        playMidi 106 0
        page hero 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page villagePriest 1
        page hero 1
        page hero 1
        isMagic 21 6
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        set 11604=1
        setDestination 12200
    )"},
    {"26 remarks", "chrRnd 26; isMagic 1", "10021=1", R"(
        playMidi 106 0
        page hero 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page villagePriest 1
        page hero 1
        page hero 1
        isMagic 21 6
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        set 11604=1
        setDestination 12200
    )"},
    {"28 remarks", "chrRnd 28; isMagic 1", "10021=1", R"(
        playMidi 106 0
        page hero 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page villagePriest 1
        page hero 1
        page hero 1
        isMagic 21 6
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        set 11604=1
        setDestination 12200
    )"},
    {"29 remarks", "chrRnd 29; isMagic 1", "10021=1", R"(
        playMidi 106 0
        page hero 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page villagePriest 1
        page hero 1
        page hero 1
        isMagic 21 6
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        set 11604=1
        setDestination 12200
    )"},
    {"30 remarks", "chrRnd 30; isMagic 1", "10021=1", R"(
        playMidi 106 0
        page hero 1
        page villagePriest 1
        page villagePriest 1
        page hero 1
        page villagePriest 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page villagePriest 1
        page hero 1
        page hero 1
        isMagic 21 6
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        set 11604=1
        setDestination 12200
    )"},
};

// Runs the slot 3 table through vrtest::expectCases with c2scene16_03 and chap02test::kForm. The
// single chrRnd answer in each row only picks who remarks after the priest's opening. Answering 27
// expects one more hero page after that remark than the rows where another companion speaks.
TEST(Chap02Scenes, c2scene16_03) { vrtest::expectCases(c2scene16_03, kC2scene16_03, chap02test::kForm); }

} // namespace
