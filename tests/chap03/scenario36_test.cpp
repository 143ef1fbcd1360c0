// Scenario 36: the peddler, the tool shop's request, the haunt, battle
// 1031 and its aftermath, the boat handed over.
#include <gtest/gtest.h>

#include "chap03_cases.h"

namespace {

// Each entry gives a name, the answers fed to the scene's queries in asking order, the starting
// flags, and the expected call trace, where "(if)" or "(else)" marks which of two texts a page
// showed. The scene halts after set 13691=1 only while 13404 and 10037 are both exactly 1 and
// 13691 is unset, so 13404=2 runs on to startScenario. Without 13690, eight alternating pages run
// first and set it, so a first halting visit shows 8 + 3 = 11 pages. The else text appears once
// 13691 is 1 or 2 and 13408 is 1. A draw answered noBranch, or left unanswered, shows no row.
const vrtest::SceneCase kC3scene36_01[] = {
    {"first visit while character 37 is still out: eleven pages, nothing starts", "", "13404=1 10037=1", R"(
        playMidi 3 0
        page peddler 1
        page hero 1
        page peddler 1
        page hero 1
        page peddler 1
        page hero 1
        page peddler 1
        page hero 1
        set 13690=1
        page peddler 1
        page peddler 1
        page hero 1
        set 13691=1
    )"},
    {"a later visit while she is out: three pages", "", "13404=1 10037=1 13690=1", R"(
        playMidi 3 0
        page peddler 1
        page peddler 1
        page hero 1
        set 13691=1
    )"},
    {"after she was taken home: the second opening text, the scenario starts", "chrRnd 23", "13404=1 10037=1 13690=1 13691=1 13408=1", R"(
        playMidi 3 0
        page peddler 1 (else) "待ってたぜ、あの船のことを思い出した。"
        chrRnd 23 26 27 29
        page 23 1
        page peddler 1
        page peddler 1
        page peddler 1
        page 23 1
        page peddler 1
        set 13600=1
        set 13602=1
        startScenario 3600
        set 701=3600
        setDestination 10200
    )"},
    {"she never agreed: no early ending; character 26's row", "chrRnd 26", "10037=1", R"(
        playMidi 3 0
        page peddler 1
        page hero 1
        page peddler 1
        page hero 1
        page peddler 1
        page hero 1
        page peddler 1
        page hero 1
        set 13690=1
        page peddler 1 (if) "思い出した、海辺の村の道具屋だ。"
        chrRnd 23 26 27 29
        page 26 1
        page peddler 1
        page 26 1
        page peddler 1
        page peddler 1
        page peddler 1
        page 26 1
        set 13600=1
        set 13602=1
        startScenario 3600
        set 701=3600
        setDestination 10200
    )"},
    {"character 27's row", "chrRnd 27", "13404=1", R"(
        playMidi 3 0
        page peddler 1
        page hero 1
        page peddler 1
        page hero 1
        page peddler 1
        page hero 1
        page peddler 1
        page hero 1
        set 13690=1
        page peddler 1 (if) "思い出した、海辺の村の道具屋だ。"
        chrRnd 23 26 27 29
        page 27 1
        page peddler 1
        page 27 1
        page peddler 1
        page 27 1
        page peddler 1
        page peddler 1
        page peddler 1
        page 27 1
        page peddler 1
        set 13600=1
        set 13602=1
        startScenario 3600
        set 701=3600
        setDestination 10200
    )"},
    {"character 29's row", "chrRnd 29", "", R"(
        playMidi 3 0
        page peddler 1
        page hero 1
        page peddler 1
        page hero 1
        page peddler 1
        page hero 1
        page peddler 1
        page hero 1
        set 13690=1
        page peddler 1 (if) "思い出した、海辺の村の道具屋だ。"
        chrRnd 23 26 27 29
        page 29 1
        page peddler 1
        page peddler 1
        page 29 1
        page peddler 1
        page 29 1
        page peddler 1
        page peddler 1
        page peddler 1
        page 29 1
        page hero 1
        page peddler 1
        page hero 1
        set 13600=1
        set 13602=1
        startScenario 3600
        set 701=3600
        setDestination 10200
    )"},
    {"a pick without a case", "chrRnd noBranch", "13690=1", R"(
        playMidi 3 0
        page peddler 1 (if) "思い出した、海辺の村の道具屋だ。"
        chrRnd 23 26 27 29
        page hero 1
        page peddler 1
        page peddler 1
        page hero 1
        page peddler 1
        set 13600=1
        set 13602=1
        startScenario 3600
        set 701=3600
        setDestination 10200
    )"},
    {"after she was taken home, the early-ask flag at 2: the second opening text too", "chrRnd 23", "13404=1 10037=1 13690=1 13691=2 13408=1", R"(
        playMidi 3 0
        page peddler 1 (else) "待ってたぜ、あの船のことを思い出した。"
        chrRnd 23 26 27 29
        page 23 1
        page peddler 1
        page peddler 1
        page peddler 1
        page 23 1
        page peddler 1
        set 13600=1
        set 13602=1
        startScenario 3600
        set 701=3600
        setDestination 10200
    )"},
    {"first visit while character 37 is still out: eleven pages, nothing starts; flag 13404 at 2 instead (not 1)", "", "13404=2 10037=1", R"(
        playMidi 3 0
        page peddler 1
        page hero 1
        page peddler 1
        page hero 1
        page peddler 1
        page hero 1
        page peddler 1
        page hero 1
        set 13690=1
        page peddler 1 (if) "思い出した、海辺の村の道具屋だ。"
        chrRnd 23 26 27 29
        page hero 1
        page peddler 1
        page peddler 1
        page hero 1
        page peddler 1
        set 13600=1
        set 13602=1
        startScenario 3600
        set 701=3600
        setDestination 10200
    )"},
};

// Queries are answered in call order. "isAlone 0 0 0" feeds the three isAlone checks of a choice-1
// run; choice 2 asks only twice. "chrRnd 31 21 23 21" feeds four draws: two before the choice, one
// after the middle check and one after numberOfGirl. Choice 1 adds sixteen calls, a subLove and an
// addHurt 1 for each of 21 and 23 to 29. The losses are 4, 2, 4, 2, 2, 2, 4 and 1, totalling 21,
// and 30 and 31 are spared though they are checked. Answer 0 shows one page fewer after the choice
// than answer 2. Every run ends with 701=3602, 13603=1 and destination 24200.
const vrtest::SceneCase kC3scene36_04[] = {
    {"alone, choice 1: the sixteen affection calls", "isAlone 1 1 1; messSelectStart 1", "", R"(
        playMidi 109 0
        page hero 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page hero 1
        choose 2 [20 20]
        page hero 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page toolShopKeeper 1
        page hero 1
        subLove 21 4
        addHurt 21 1
        subLove 23 2
        addHurt 23 1
        subLove 24 4
        addHurt 24 1
        subLove 25 2
        addHurt 25 1
        subLove 26 2
        addHurt 26 1
        subLove 27 2
        addHurt 27 1
        subLove 28 4
        addHurt 28 1
        subLove 29 1
        addHurt 29 1
        page toolShopKeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page hero 1
        set 701=3602
        set 13603=1
        setDestination 24200
    )"},
    {"alone, choice 2: no affection", "isAlone 1 1; messSelectStart 2", "", R"(
        playMidi 109 0
        page hero 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page hero 1
        choose 2 [20 20]
        page hero 1
        page toolShopKeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page hero 1
        set 701=3602
        set 13603=1
        setDestination 24200
    )"},
    {"with companions, choice 1, three girls or more: rows 31, 21, 23, 21", "isAlone 0 0 0; chrRnd 31 21 23 21; messSelectStart 1; numberOfGirl 3", "", R"(
        playMidi 109 0
        page hero 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page 31 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page hero 1
        choose 2 [20 20]
        page hero 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page toolShopKeeper 1
        page hero 1
        subLove 21 4
        addHurt 21 1
        subLove 23 2
        addHurt 23 1
        subLove 24 4
        addHurt 24 1
        subLove 25 2
        addHurt 25 1
        subLove 26 2
        addHurt 26 1
        subLove 27 2
        addHurt 27 1
        subLove 28 4
        addHurt 28 1
        subLove 29 1
        addHurt 29 1
        page toolShopKeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        numberOfGirl
        page hero 1
        page toolShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page 22 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page hero 1
        set 701=3602
        set 13603=1
        setDestination 24200
    )"},
    {"no choice; three girls or more: rows 26, 30, 31", "isAlone 0 0; chrRnd 26 noBranch 26; messSelectStart 0; numberOfGirl 4", "", R"(
        playMidi 109 0
        page hero 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page hero 1
        choose 2 [20 20]
        page toolShopKeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        numberOfGirl
        page hero 1
        page toolShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page 26 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page hero 1
        set 701=3602
        set 13603=1
        setDestination 24200
    )"},
    {"three or more: row 30", "isAlone 0 0; chrRnd 24 24 30; messSelectStart 2; numberOfGirl 3", "", R"(
        playMidi 109 0
        page hero 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page hero 1
        choose 2 [20 20]
        page hero 1
        page toolShopKeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        numberOfGirl
        page hero 1
        page toolShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page hero 1
        set 701=3602
        set 13603=1
        setDestination 24200
    )"},
    {"three or more: row 31, a companion with one page", "isAlone 0 0; chrRnd 24 24 31; messSelectStart 2; numberOfGirl 3", "", R"(
        playMidi 109 0
        page hero 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page hero 1
        choose 2 [20 20]
        page hero 1
        page toolShopKeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        numberOfGirl
        page hero 1
        page toolShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page hero 1
        set 701=3602
        set 13603=1
        setDestination 24200
    )"},
    {"three or more: a companion with one page", "isAlone 0 0; chrRnd 25 24 25; messSelectStart 2; numberOfGirl 3", "", R"(
        playMidi 109 0
        page hero 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page hero 1
        choose 2 [20 20]
        page hero 1
        page toolShopKeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        numberOfGirl
        page hero 1
        page toolShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page hero 1
        set 701=3602
        set 13603=1
        setDestination 24200
    )"},
    {"three or more: a pick without a case", "isAlone 0 0; chrRnd 24 24 noBranch; messSelectStart 2; numberOfGirl 3", "", R"(
        playMidi 109 0
        page hero 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page hero 1
        choose 2 [20 20]
        page hero 1
        page toolShopKeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        numberOfGirl
        page hero 1
        page toolShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page toolShopKeeper 1
        page toolShopKeeper 1
        page hero 1
        set 701=3602
        set 13603=1
        setDestination 24200
    )"},
    {"below three: rows 21", "isAlone 0 0; chrRnd 21 21 21; messSelectStart 2; numberOfGirl 2", "", R"(
        playMidi 109 0
        page hero 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page hero 1
        choose 2 [20 20]
        page hero 1
        page toolShopKeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        numberOfGirl
        page hero 1
        page toolShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page hero 1
        set 701=3602
        set 13603=1
        setDestination 24200
    )"},
    {"below three: row 23", "isAlone 0 0; chrRnd 21 21 23; messSelectStart 2; numberOfGirl 2", "", R"(
        playMidi 109 0
        page hero 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page hero 1
        choose 2 [20 20]
        page hero 1
        page toolShopKeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        numberOfGirl
        page hero 1
        page toolShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page toolShopKeeper 1
        page 23 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page hero 1
        set 701=3602
        set 13603=1
        setDestination 24200
    )"},
    {"below three: row 26", "isAlone 0 0; chrRnd 21 21 26; messSelectStart 2; numberOfGirl 0", "", R"(
        playMidi 109 0
        page hero 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page hero 1
        choose 2 [20 20]
        page hero 1
        page toolShopKeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        numberOfGirl
        page hero 1
        page toolShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page hero 1
        set 701=3602
        set 13603=1
        setDestination 24200
    )"},
    {"below three: row 30", "isAlone 0 0; chrRnd 21 21 30; messSelectStart 2; numberOfGirl 1", "", R"(
        playMidi 109 0
        page hero 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page hero 1
        choose 2 [20 20]
        page hero 1
        page toolShopKeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        numberOfGirl
        page hero 1
        page toolShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page hero 1
        set 701=3602
        set 13603=1
        setDestination 24200
    )"},
    {"below three: row 31", "isAlone 0 0; chrRnd 21 21 31; messSelectStart 2; numberOfGirl 2", "", R"(
        playMidi 109 0
        page hero 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page hero 1
        choose 2 [20 20]
        page hero 1
        page toolShopKeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        numberOfGirl
        page hero 1
        page toolShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page 31 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page hero 1
        set 701=3602
        set 13603=1
        setDestination 24200
    )"},
    {"below three: a one-page companion, no case", "isAlone 0 0; chrRnd 21 21 28; messSelectStart 2; numberOfGirl 2", "", R"(
        playMidi 109 0
        page hero 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page hero 1
        choose 2 [20 20]
        page hero 1
        page toolShopKeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        numberOfGirl
        page hero 1
        page toolShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page hero 1
        set 701=3602
        set 13603=1
        setDestination 24200
    )"},
    {"below three: a pick without a case", "isAlone 0 0; chrRnd 21 21 noBranch; messSelectStart 2; numberOfGirl 2", "", R"(
        playMidi 109 0
        page hero 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page hero 1
        choose 2 [20 20]
        page hero 1
        page toolShopKeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        numberOfGirl
        page hero 1
        page toolShopKeeper 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page toolShopKeeper 1
        page toolShopKeeper 1
        page hero 1
        set 701=3602
        set 13603=1
        setDestination 24200
    )"},
};

// Two draws pick companions' rows, the first from 21, 24, 27 and 28 and the second from the
// disjoint set 23, 25, 26 and 30. The rows differ in length, so rows 28 and 25 give the longest
// run shown, seven pages. Row 28 is the only one that puts a hero page before its companion's
// page. With both draws answered noBranch only three hero pages remain. Every case starts with no
// flags set, and every run, whatever the draws, ends by setting 13606=1.
const vrtest::SceneCase kC3scene36_06[] = {
    {"rows 21 and 23", "chrRnd 21 23", "", R"(
        playMidi 115 0
        page hero 1
        chrRnd 21 24 27 28
        page 21 1
        page hero 1
        chrRnd 23 25 26 30
        page 23 1
        page hero 1
        page hero 1
        set 13606=1
    )"},
    {"rows 28 and 25", "chrRnd 28 25", "", R"(
        playMidi 115 0
        page hero 1
        chrRnd 21 24 27 28
        page hero 1
        page 28 1
        chrRnd 23 25 26 30
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        set 13606=1
    )"},
    {"rows 24 and 26", "chrRnd 24 26", "", R"(
        playMidi 115 0
        page hero 1
        chrRnd 21 24 27 28
        page 24 1
        page hero 1
        chrRnd 23 25 26 30
        page 26 1
        page hero 1
        page 26 1
        set 13606=1
    )"},
    {"rows 27 and 30", "chrRnd 27 30", "", R"(
        playMidi 115 0
        page hero 1
        chrRnd 21 24 27 28
        page 27 1
        page hero 1
        chrRnd 23 25 26 30
        page 30 1
        page hero 1
        set 13606=1
    )"},
    {"picks without a case", "chrRnd noBranch noBranch", "", R"(
        playMidi 115 0
        page hero 1
        chrRnd 21 24 27 28
        page hero 1
        chrRnd 23 25 26 30
        page hero 1
        set 13606=1
    )"},
};

// The scene goes past the music only while 13603 is exactly 1 and 13608 is unset. With no flags,
// with 13603=2, or with 13608=1, the trace is playMidi alone. Two draws, from 23, 25, 28 and 31
// and then from 21, 26, 29 and 30, pick rows before closeEventView and battle 1031. The cases that
// halt right after the battle answer it 0 and leave flag 650 at 1 or 2. Those that go on give no
// battle answer, have 650 at 0 or unset, and run the aftermath that kC3scene36_07a tests alone.
// Unanswered draws act as noBranch, as "chrRnd 28 noBranch" shows for its last two.
const vrtest::SceneCase kC3scene36_07[] = {
    {"battle won: row 23, the aftermath's rows 23 and 21", "chrRnd 23 21 23 21", "13603=1", R"(
        playMidi 12 0
        mapJump 74 8
        page hero 1
        page s36Leader 1
        chrRnd 23 25 28 31
        page 23 1
        page s36Leader 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page s36Leader 1
        chrRnd 21 26 29 30
        page 21 1
        closeEventView
        battle 1031
        s074so001 9
        viewBattleAfter
        openEventView
        playMidi 115 0
        page hero 1
        chrRnd 23 24 25 28
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        chrRnd 21 26 27 29
        page 21 1
        page hero 1
        set 13608=1
        evtSet 43 1
        set 701=3604
        mapJump 74 10
        setDestination 10200
    )"},
    {"battle lost: no jump, no aftermath", "chrRnd 25 26; battle 0 {650=2}", "13603=1", R"(
        playMidi 12 0
        mapJump 74 8
        page hero 1
        page s36Leader 1
        chrRnd 23 25 28 31
        page 25 1
        page hero 1
        page s36Leader 1
        page hero 1
        page 25 1
        page s36Leader 1
        chrRnd 21 26 29 30
        page 26 1
        closeEventView
        battle 1031
    )"},
    {"rows 28 and 31, picks without a case", "chrRnd 28 noBranch", "13603=1 650=0", R"(
        playMidi 12 0
        mapJump 74 8
        page hero 1
        page s36Leader 1
        chrRnd 23 25 28 31
        page 28 1
        page hero 1
        page s36Leader 1
        page 28 1
        page hero 1
        page 28 1
        page s36Leader 1
        chrRnd 21 26 29 30
        page hero 1
        closeEventView
        battle 1031
        s074so001 9
        viewBattleAfter
        openEventView
        playMidi 115 0
        page hero 1
        chrRnd 23 24 25 28
        chrRnd 21 26 27 29
        page hero 1
        set 13608=1
        evtSet 43 1
        set 701=3604
        mapJump 74 10
        setDestination 10200
    )"},
    {"row 31", "chrRnd 31 29; battle 0 {650=1}", "13603=1", R"(
        playMidi 12 0
        mapJump 74 8
        page hero 1
        page s36Leader 1
        chrRnd 23 25 28 31
        page 31 1
        page hero 1
        page 31 1
        page s36Leader 1
        page hero 1
        page 31 1
        page s36Leader 1
        chrRnd 21 26 29 30
        page 29 1
        closeEventView
        battle 1031
    )"},
    {"no case at the leader line", "chrRnd noBranch 30; battle 0 {650=1}", "13603=1", R"(
        playMidi 12 0
        mapJump 74 8
        page hero 1
        page s36Leader 1
        chrRnd 23 25 28 31
        page hero 1
        page s36Leader 1
        page hero 1
        page s36Leader 1
        chrRnd 21 26 29 30
        page 30 1
        closeEventView
        battle 1031
    )"},
    {"the request not heard: only the music", "", "", R"(
        playMidi 12 0
    )"},
    {"won already: only the music", "", "13603=1 13608=1", R"(
        playMidi 12 0
    )"},
    {"battle won: row 23, the aftermath's rows 23 and 21; flag 13603 at 2 instead (not 1)", "chrRnd 23 21 23 21", "13603=2", R"(
        playMidi 12 0
    )"},
};

// These traces match kC3scene36_07's aftermath from playMidi 115 on, started here with no flags
// and covering the rows that table leaves out. Two draws, from 23, 24, 25 and 28 and then from 21,
// 26, 27 and 29, pick rows. The first row of 25 is one page longer than the others, six pages
// against five. noBranch drops every row page and keeps only the leading and closing hero pages.
// Every run ends the same way: 13608=1, after which kC3scene36_07's cases show only the music,
// then evtSet 43 1, 701=3604, mapJump 74 10 and destination 10200.
const vrtest::SceneCase kC3scene36_07a[] = {
    {"rows 24 and 26", "chrRnd 24 26", "", R"(
        playMidi 115 0
        page hero 1
        chrRnd 23 24 25 28
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        chrRnd 21 26 27 29
        page 26 1
        page hero 1
        set 13608=1
        evtSet 43 1
        set 701=3604
        mapJump 74 10
        setDestination 10200
    )"},
    {"rows 25 and 27", "chrRnd 25 27", "", R"(
        playMidi 115 0
        page hero 1
        chrRnd 23 24 25 28
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        chrRnd 21 26 27 29
        page 27 1
        page hero 1
        set 13608=1
        evtSet 43 1
        set 701=3604
        mapJump 74 10
        setDestination 10200
    )"},
    {"rows 28 and 29", "chrRnd 28 29", "", R"(
        playMidi 115 0
        page hero 1
        chrRnd 23 24 25 28
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        chrRnd 21 26 27 29
        page 29 1
        page hero 1
        set 13608=1
        evtSet 43 1
        set 701=3604
        mapJump 74 10
        setDestination 10200
    )"},
    {"picks without a case", "chrRnd noBranch noBranch", "", R"(
        playMidi 115 0
        page hero 1
        chrRnd 23 24 25 28
        chrRnd 21 26 27 29
        page hero 1
        set 13608=1
        evtSet 43 1
        set 701=3604
        mapJump 74 10
        setDestination 10200
    )"},
};

// Three draws pick rows, from 23, 25, 28 and 31, then 21, 26, 27 and 29, then 21, 23, 25 and 28.
// They fall between mapJump 434 calls whose second arguments come in the order 3, 4, 1 and 2.
// First-draw 31 adds a hero page that 23, 25 and 28 lack, and noBranch puts a hero page where the
// row would be. On the second draw, 27 shows three of its own pages, 26 two, and 21 and 29 one.
// Whatever the draws, each run adds item 111 once after the parameter page, sets 13601 and 13610,
// clears the destination, ends scenario 3600 and sets 701 to 3699.
const vrtest::SceneCase kC3scene36_10[] = {
    {"rows 31, 21, 21", "chrRnd 31 21 21", "", R"(
        playMidi 109 0
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        chrRnd 23 25 28 31
        page 31 1
        page hero 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        mapJump 434 3
        page hero 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        page hero 1
        mapJump 434 4
        page toolShopKeeper 1
        chrRnd 21 26 27 29
        page 21 1
        page hero 1
        page toolShopKeeper 1
        page parameter 1
        page toolShopKeeper 1
        addItem 111 1
        mapJump 434 1
        page hero 1
        chrRnd 21 23 25 28
        page 21 1
        set 13601=1
        set 13610=1
        clearDestination
        endScenario 3600
        set 701=3699
        mapJump 434 2
    )"},
    {"rows 23, 26, 23", "chrRnd 23 26 23", "", R"(
        playMidi 109 0
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        chrRnd 23 25 28 31
        page 23 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        mapJump 434 3
        page hero 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        page hero 1
        mapJump 434 4
        page toolShopKeeper 1
        chrRnd 21 26 27 29
        page 26 1
        page toolShopKeeper 1
        page 26 1
        page parameter 1
        page toolShopKeeper 1
        addItem 111 1
        mapJump 434 1
        page hero 1
        chrRnd 21 23 25 28
        page 23 1
        page hero 1
        set 13601=1
        set 13610=1
        clearDestination
        endScenario 3600
        set 701=3699
        mapJump 434 2
    )"},
    {"rows 25, 27, 25", "chrRnd 25 27 25", "", R"(
        playMidi 109 0
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        chrRnd 23 25 28 31
        page 25 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        mapJump 434 3
        page hero 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        page hero 1
        mapJump 434 4
        page toolShopKeeper 1
        chrRnd 21 26 27 29
        page 27 1
        page toolShopKeeper 1
        page 27 1
        page toolShopKeeper 1
        page 27 1
        page parameter 1
        page toolShopKeeper 1
        addItem 111 1
        mapJump 434 1
        page hero 1
        chrRnd 21 23 25 28
        page 25 1
        page 25 1
        set 13601=1
        set 13610=1
        clearDestination
        endScenario 3600
        set 701=3699
        mapJump 434 2
    )"},
    {"rows 28, 29, 28", "chrRnd 28 29 28", "", R"(
        playMidi 109 0
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        chrRnd 23 25 28 31
        page 28 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        mapJump 434 3
        page hero 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        page hero 1
        mapJump 434 4
        page toolShopKeeper 1
        chrRnd 21 26 27 29
        page 29 1
        page toolShopKeeper 1
        page parameter 1
        page toolShopKeeper 1
        addItem 111 1
        mapJump 434 1
        page hero 1
        chrRnd 21 23 25 28
        page 28 1
        page hero 1
        set 13601=1
        set 13610=1
        clearDestination
        endScenario 3600
        set 701=3699
        mapJump 434 2
    )"},
    {"picks without a case", "chrRnd noBranch noBranch noBranch", "", R"(
        playMidi 109 0
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        chrRnd 23 25 28 31
        page hero 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        mapJump 434 3
        page hero 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        page hero 1
        mapJump 434 4
        page toolShopKeeper 1
        chrRnd 21 26 27 29
        page hero 1
        page toolShopKeeper 1
        page parameter 1
        page toolShopKeeper 1
        addItem 111 1
        mapJump 434 1
        page hero 1
        chrRnd 21 23 25 28
        page hero 1
        set 13601=1
        set 13610=1
        clearDestination
        endScenario 3600
        set 701=3699
        mapJump 434 2
    )"},
};

// Each test runs one scene function against the table with the same suffix, all with the chapter's
// shared kForm. The tables and tests sit in the anonymous namespace, so their names are private to
// this file. Cases never run an earlier scene to reach their state; each sets the flags it needs
// by hand. For example, kC3scene36_01's halting cases set 13404=1 and 10037=1 directly, and its
// scenario-starting cases add 13690, 13691 and 13408 to reach the else text.
TEST(Chap03Scenes, c3scene36_01) { vrtest::expectCases(c3scene36_01, kC3scene36_01, chap03test::kForm); }
// In kC3scene36_04 numberOfGirl is asked only on the companion path, after the last isAlone check.
// Answers 3 and 4 pick one set of closing rows: 21 is followed by a page for 22 though 22 is never
// drawn, 31 adds a shopkeeper page, 26 repeats its page, and 30 and 25 show one page. Answers 0, 1
// and 2 pick the other set, where 21 and 28 show one page and 23, 26, 30 and 31 each repeat
// theirs. An answer of 0 still takes that second set rather than the alone path, because isAlone
// alone decides that path.
TEST(Chap03Scenes, c3scene36_04) { vrtest::expectCases(c3scene36_04, kC3scene36_04, chap03test::kForm); }
// kC3scene36_06 is the only table in which no case sets 701, a destination or a scenario. Its one
// write is 13606=1, made after both draws whether or not either draw matched a row, so a change
// that made the flag depend on a pick would break the noBranch case. None of its cases gives
// starting flags, so the traces show what the scene does from an empty state.
TEST(Chap03Scenes, c3scene36_06) { vrtest::expectCases(c3scene36_06, kC3scene36_06, chap03test::kForm); }
// kC3scene36_07's cases supply 13603=1 by hand, the value every kC3scene36_04 run ends on, rather
// than running that scene first. The case with 13603=2 checks that any other value keeps the
// battle from starting. The case with both 13603=1 and 13608=1 checks the flag the aftermath
// itself writes. The two halting cases with 650 at 1 and 2 keep either value from reaching
// viewBattleAfter.
TEST(Chap03Scenes, c3scene36_07) { vrtest::expectCases(c3scene36_07, kC3scene36_07, chap03test::kForm); }
// kC3scene36_07a runs the aftermath with 13603 and 650 unset, so its traces show those steps
// without the battle's gate or result. Its fourth case checks that two unmatched draws still reach
// 13608=1, evtSet 43 1 and the 701=3604 jump, just as the noBranch case of kC3scene36_07 does
// after its battle.
TEST(Chap03Scenes, c3scene36_07a) { vrtest::expectCases(c3scene36_07a, kC3scene36_07a, chap03test::kForm); }
// kC3scene36_10 also starts with no flags. Its endScenario 3600 closes the scenario that
// kC3scene36_01's starting runs open with startScenario 3600. Its 701=3699 follows the values
// 3600, 3602 and 3604 that kC3scene36_01, kC3scene36_04 and kC3scene36_07 write. Each of its five
// cases, noBranch included, checks that addItem 111 1 and the closing writes occur exactly once.
TEST(Chap03Scenes, c3scene36_10) { vrtest::expectCases(c3scene36_10, kC3scene36_10, chap03test::kForm); }

} // namespace
