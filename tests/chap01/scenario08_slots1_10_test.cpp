// Scenario 8, slots 1 to 10: the tavern and the request, the fruit tree
// running on into the elf village with every pick result and both party
// ways, and the flag tests of slots 6 and 10.
#include <gtest/gtest.h>

#include "chap01_cases.h"

namespace {

// Each case holds a label, a string of scripted answers, the starting flags and the expected
// trace. Each answer list holds one value for each call of that name, in order. For example, the
// fifteen 1s of the first case match its fifteen isAlone checks, and each 1 selects an (alone)
// line. Cases with 2s, or with no isAlone list, get the (group) lines. A chrRnd pick that is not
// in that call's candidate list adds no page. For example, 21 is missing from "chrRnd 23 24 25 26
// 28 29 30 31", and 27 is in no list, so "27 at every pick" shows no picked-character pages.
const vrtest::SceneCase kC1scene08_06[] = {
    {"without 21, the hero alone", "isAlone 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1", "10800=1", R"(
        playMidi 114 0
        mapJump 36 21
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1 (alone) "そこの人間、動くな！"
        mapJump 36 1
        playMidi 10 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page 【　エルフの男　】 1
        page hero 1
        page hero 1
        page 【　エルフの男　】 1
        mapJump 36 3
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page 【　エルフの男　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1 (alone) "妙な真似はするなよ、人間。"
        page 【　エルフの男　】 1
        page hero 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page 【　エルフの男　】 1
        mapJump 36 2
        set 701=804
        set 10803=1
        playMidi 108 0
        mapJump 377 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1
        page elfChief 1
        page elfWarrior 1
        mapJump 377 2
        page hero 1
        page elfWarrior 1
        page hero 1
        page elfChief 1
        mapJump 377 21
        page elfWarrior 1
        mapJump 377 3
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfWarrior 1
        page hero 1
        page elfChief 1
        page elfWarrior 1
        page hero 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfWarrior 1
        page elfChief 1
        page elfWarrior 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfWarrior 1
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1
        page elfChief 1
        stopMidi -1
        mapJump 377 4
        playMidi 9 0
        page 【　エルフの弓兵　】 1
        mapJump 377 5
        page elfChief 1
        page 【　エルフの弓兵　】 1
        page elfWarrior 1
        mapJump 377 6
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1 (alone) "俺も行こう。"
        page elfWarrior 1
        page elfChief 1
        mapJump 377 7
        page 【　エルフの弓兵　】 1
        page elfChief 1
        page elfWarrior 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 1 (alone) "人間よ、そなたにも頼む。"
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (alone) "さあ、行くぞ。"
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 1 (alone) "無事に戻るのだぞ、人間よ。"
        page elfWarrior 1
        set 10804=1
        mapJump 377 13
        set 701=808
    )"},
    {"without 21, 21 at every pick", "chrRnd 21 21 21 21 21 21 21 21 21", "10800=1", R"(
        playMidi 114 0
        mapJump 36 21
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 21 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1 (group) "そこの人間ども、動くな！"
        mapJump 36 1
        playMidi 10 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 21 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page 【　エルフの男　】 1
        chrRnd 21 23 24 25 26 28 29 30 31
        page 21 1
        page hero 1
        page 【　エルフの男　】 1
        mapJump 36 3
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 21 1
        page 【　エルフの男　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1 (group) "妙な真似はするなよ、お前たち。"
        page 【　エルフの男　】 1
        page hero 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 28 29 30 31
        page 【　エルフの男　】 1
        mapJump 36 2
        set 701=804
        set 10803=1
        playMidi 108 0
        mapJump 377 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1
        page elfChief 1
        page elfWarrior 1
        mapJump 377 2
        page hero 1
        page elfWarrior 1
        chrRnd 23 24 25 26 28 29 30 31
        page elfChief 1
        mapJump 377 21
        page elfWarrior 1
        mapJump 377 3
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page elfWarrior 1
        page elfChief 1
        page elfWarrior 1
        page hero 1
        page elfChief 1
        page elfWarrior 1
        page elfChief 1
        page elfWarrior 1
        page hero 1
        page elfChief 1
        page elfWarrior 1
        page elfChief 1
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 21 1
        page elfChief 1
        stopMidi -1
        mapJump 377 4
        playMidi 9 0
        page 【　エルフの弓兵　】 1
        mapJump 377 5
        page elfChief 1
        page 【　エルフの弓兵　】 1
        page elfWarrior 1
        mapJump 377 6
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、行こう。"
        page elfWarrior 1
        page elfChief 1
        mapJump 377 7
        page 【　エルフの弓兵　】 1
        page elfChief 1
        page elfWarrior 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 21 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 1 (group) "人間たちよ、そなたらにも頼む。"
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、準備はいいか。"
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 21 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 1 (group) "無事に戻るのだぞ、皆の者。"
        page elfWarrior 1
        set 10804=1
        mapJump 377 13
        set 701=808
    )"},
    {"without 21, 27 or 22 at every pick (no pages)", "chrRnd 27 27 27 27 27 27 27 27 27", "10800=1", R"(
        playMidi 114 0
        mapJump 36 21
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1 (group) "そこの人間ども、動くな！"
        mapJump 36 1
        playMidi 10 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page 【　エルフの男　】 1
        chrRnd 21 23 24 25 26 28 29 30 31
        page 【　エルフの男　】 1
        mapJump 36 3
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 【　エルフの男　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1 (group) "妙な真似はするなよ、お前たち。"
        page 【　エルフの男　】 1
        page hero 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 28 29 30 31
        page 【　エルフの男　】 1
        mapJump 36 2
        set 701=804
        set 10803=1
        playMidi 108 0
        mapJump 377 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1
        page elfChief 1
        page elfWarrior 1
        mapJump 377 2
        page hero 1
        page elfWarrior 1
        chrRnd 23 24 25 26 28 29 30 31
        page elfChief 1
        mapJump 377 21
        page elfWarrior 1
        mapJump 377 3
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page elfWarrior 1
        page elfChief 1
        page elfWarrior 1
        page hero 1
        page elfChief 1
        page elfWarrior 1
        page elfChief 1
        page elfWarrior 1
        page hero 1
        page elfChief 1
        page elfWarrior 1
        page elfChief 1
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page elfChief 1
        stopMidi -1
        mapJump 377 4
        playMidi 9 0
        page 【　エルフの弓兵　】 1
        mapJump 377 5
        page elfChief 1
        page 【　エルフの弓兵　】 1
        page elfWarrior 1
        mapJump 377 6
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、行こう。"
        page elfWarrior 1
        page elfChief 1
        mapJump 377 7
        page 【　エルフの弓兵　】 1
        page elfChief 1
        page elfWarrior 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 1 (group) "人間たちよ、そなたらにも頼む。"
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、準備はいいか。"
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 1 (group) "無事に戻るのだぞ、皆の者。"
        page elfWarrior 1
        set 10804=1
        mapJump 377 13
        set 701=808
    )"},
    {"without 21, 23 at every pick", "chrRnd 23 23 23 23 23 23 23 23 23", "10800=1", R"(
        playMidi 114 0
        mapJump 36 21
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 23 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1 (group) "そこの人間ども、動くな！"
        mapJump 36 1
        playMidi 10 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 23 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page 【　エルフの男　】 1
        chrRnd 21 23 24 25 26 28 29 30 31
        page 23 1
        page hero 1
        page 【　エルフの男　】 1
        mapJump 36 3
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 23 1
        page 【　エルフの男　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1 (group) "妙な真似はするなよ、お前たち。"
        page 【　エルフの男　】 1
        page hero 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 28 29 30 31
        page 23 1
        page 【　エルフの男　】 1
        mapJump 36 2
        set 701=804
        set 10803=1
        playMidi 108 0
        mapJump 377 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1
        page elfChief 1
        page elfWarrior 1
        mapJump 377 2
        page hero 1
        page elfWarrior 1
        chrRnd 23 24 25 26 28 29 30 31
        page 23 1
        page elfChief 1
        mapJump 377 21
        page elfWarrior 1
        mapJump 377 3
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page elfWarrior 1
        page elfChief 1
        page elfWarrior 1
        page hero 1
        page elfChief 1
        page elfWarrior 1
        page elfChief 1
        page elfWarrior 1
        page hero 1
        page elfChief 1
        page elfWarrior 1
        page elfChief 1
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 23 1
        page elfChief 1
        stopMidi -1
        mapJump 377 4
        playMidi 9 0
        page 【　エルフの弓兵　】 1
        mapJump 377 5
        page elfChief 1
        page 【　エルフの弓兵　】 1
        page elfWarrior 1
        mapJump 377 6
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、行こう。"
        page elfWarrior 1
        page elfChief 1
        mapJump 377 7
        page 【　エルフの弓兵　】 1
        page elfChief 1
        page elfWarrior 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 23 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 1 (group) "人間たちよ、そなたらにも頼む。"
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、準備はいいか。"
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 23 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 1 (group) "無事に戻るのだぞ、皆の者。"
        page elfWarrior 1
        set 10804=1
        mapJump 377 13
        set 701=808
    )"},
    {"without 21, 24 at every pick", "isAlone 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2; chrRnd 24 24 24 24 24 24 24 24 24", "10800=1", R"(
        playMidi 114 0
        mapJump 36 21
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 24 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1 (group) "そこの人間ども、動くな！"
        mapJump 36 1
        playMidi 10 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 24 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page 【　エルフの男　】 1
        chrRnd 21 23 24 25 26 28 29 30 31
        page 24 1
        page hero 1
        page 【　エルフの男　】 1
        mapJump 36 3
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 24 1
        page 【　エルフの男　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1 (group) "妙な真似はするなよ、お前たち。"
        page 【　エルフの男　】 1
        page hero 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 28 29 30 31
        page 24 1
        page hero 1
        page 【　エルフの男　】 1
        mapJump 36 2
        set 701=804
        set 10803=1
        playMidi 108 0
        mapJump 377 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1
        page elfChief 1
        page elfWarrior 1
        mapJump 377 2
        page hero 1
        page elfWarrior 1
        chrRnd 23 24 25 26 28 29 30 31
        page 24 1
        page elfChief 1
        mapJump 377 21
        page elfWarrior 1
        mapJump 377 3
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page elfWarrior 1
        page elfChief 1
        page elfWarrior 1
        page hero 1
        page elfChief 1
        page elfWarrior 1
        page elfChief 1
        page elfWarrior 1
        page hero 1
        page elfChief 1
        page elfWarrior 1
        page elfChief 1
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 24 1
        page hero 1
        page elfChief 1
        stopMidi -1
        mapJump 377 4
        playMidi 9 0
        page 【　エルフの弓兵　】 1
        mapJump 377 5
        page elfChief 1
        page 【　エルフの弓兵　】 1
        page elfWarrior 1
        mapJump 377 6
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、行こう。"
        page elfWarrior 1
        page elfChief 1
        mapJump 377 7
        page 【　エルフの弓兵　】 1
        page elfChief 1
        page elfWarrior 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 24 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 1 (group) "人間たちよ、そなたらにも頼む。"
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、準備はいいか。"
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 24 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 1 (group) "無事に戻るのだぞ、皆の者。"
        page elfWarrior 1
        set 10804=1
        mapJump 377 13
        set 701=808
    )"},
    {"without 21, 25 at every pick", "chrRnd 25 25 25 25 25 25 25 25 25", "10800=1", R"(
        playMidi 114 0
        mapJump 36 21
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 25 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1 (group) "そこの人間ども、動くな！"
        mapJump 36 1
        playMidi 10 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 25 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page 【　エルフの男　】 1
        chrRnd 21 23 24 25 26 28 29 30 31
        page 25 1
        page hero 1
        page 【　エルフの男　】 1
        mapJump 36 3
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 25 1
        page 【　エルフの男　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1 (group) "妙な真似はするなよ、お前たち。"
        page 【　エルフの男　】 1
        page hero 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 28 29 30 31
        page 25 1
        page 【　エルフの男　】 1
        mapJump 36 2
        set 701=804
        set 10803=1
        playMidi 108 0
        mapJump 377 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1
        page elfChief 1
        page elfWarrior 1
        mapJump 377 2
        page hero 1
        page elfWarrior 1
        chrRnd 23 24 25 26 28 29 30 31
        page 25 1
        page elfChief 1
        mapJump 377 21
        page elfWarrior 1
        mapJump 377 3
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page elfWarrior 1
        page elfChief 1
        page elfWarrior 1
        page hero 1
        page elfChief 1
        page elfWarrior 1
        page elfChief 1
        page elfWarrior 1
        page hero 1
        page elfChief 1
        page elfWarrior 1
        page elfChief 1
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 25 1
        page elfChief 1
        stopMidi -1
        mapJump 377 4
        playMidi 9 0
        page 【　エルフの弓兵　】 1
        mapJump 377 5
        page elfChief 1
        page 【　エルフの弓兵　】 1
        page elfWarrior 1
        mapJump 377 6
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、行こう。"
        page elfWarrior 1
        page elfChief 1
        mapJump 377 7
        page 【　エルフの弓兵　】 1
        page elfChief 1
        page elfWarrior 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 25 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 1 (group) "人間たちよ、そなたらにも頼む。"
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、準備はいいか。"
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 25 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 1 (group) "無事に戻るのだぞ、皆の者。"
        page elfWarrior 1
        set 10804=1
        mapJump 377 13
        set 701=808
    )"},
    {"without 21, 26 at every pick", "isAlone 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2; chrRnd 26 26 26 26 26 26 26 26 26", "10800=1", R"(
        playMidi 114 0
        mapJump 36 21
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1 (group) "そこの人間ども、動くな！"
        mapJump 36 1
        playMidi 10 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page 【　エルフの男　】 1
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        page hero 1
        page 【　エルフの男　】 1
        mapJump 36 3
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        page 【　エルフの男　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1 (group) "妙な真似はするなよ、お前たち。"
        page 【　エルフの男　】 1
        page hero 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 28 29 30 31
        page 26 1
        page hero 1
        page 【　エルフの男　】 1
        mapJump 36 2
        set 701=804
        set 10803=1
        playMidi 108 0
        mapJump 377 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1
        page elfChief 1
        page elfWarrior 1
        mapJump 377 2
        page hero 1
        page elfWarrior 1
        chrRnd 23 24 25 26 28 29 30 31
        page 26 1
        page elfChief 1
        mapJump 377 21
        page elfWarrior 1
        mapJump 377 3
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page elfWarrior 1
        page elfChief 1
        page elfWarrior 1
        page hero 1
        page elfChief 1
        page elfWarrior 1
        page elfChief 1
        page elfWarrior 1
        page hero 1
        page elfChief 1
        page elfWarrior 1
        page elfChief 1
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        page elfChief 1
        stopMidi -1
        mapJump 377 4
        playMidi 9 0
        page 【　エルフの弓兵　】 1
        mapJump 377 5
        page elfChief 1
        page 【　エルフの弓兵　】 1
        page elfWarrior 1
        mapJump 377 6
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、行こう。"
        page elfWarrior 1
        page elfChief 1
        mapJump 377 7
        page 【　エルフの弓兵　】 1
        page elfChief 1
        page elfWarrior 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 1 (group) "人間たちよ、そなたらにも頼む。"
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、準備はいいか。"
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 1 (group) "無事に戻るのだぞ、皆の者。"
        page elfWarrior 1
        set 10804=1
        mapJump 377 13
        set 701=808
    )"},
    {"without 21, 28 at every pick", "isAlone 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2; chrRnd 28 28 28 28 28 28 28 28 28", "10800=1", R"(
        playMidi 114 0
        mapJump 36 21
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 28 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1 (group) "そこの人間ども、動くな！"
        mapJump 36 1
        playMidi 10 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 28 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page 【　エルフの男　】 1
        chrRnd 21 23 24 25 26 28 29 30 31
        page 28 1
        page hero 1
        page 【　エルフの男　】 1
        mapJump 36 3
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 28 1
        page 【　エルフの男　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1 (group) "妙な真似はするなよ、お前たち。"
        page 【　エルフの男　】 1
        page hero 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 28 29 30 31
        page 28 1
        page hero 1
        page 【　エルフの男　】 1
        mapJump 36 2
        set 701=804
        set 10803=1
        playMidi 108 0
        mapJump 377 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1
        page elfChief 1
        page elfWarrior 1
        mapJump 377 2
        page hero 1
        page elfWarrior 1
        chrRnd 23 24 25 26 28 29 30 31
        page 28 1
        page elfChief 1
        mapJump 377 21
        page elfWarrior 1
        mapJump 377 3
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page elfWarrior 1
        page elfChief 1
        page elfWarrior 1
        page hero 1
        page elfChief 1
        page elfWarrior 1
        page elfChief 1
        page elfWarrior 1
        page hero 1
        page elfChief 1
        page elfWarrior 1
        page elfChief 1
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 28 1
        page elfChief 1
        stopMidi -1
        mapJump 377 4
        playMidi 9 0
        page 【　エルフの弓兵　】 1
        mapJump 377 5
        page elfChief 1
        page 【　エルフの弓兵　】 1
        page elfWarrior 1
        mapJump 377 6
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、行こう。"
        page elfWarrior 1
        page elfChief 1
        mapJump 377 7
        page 【　エルフの弓兵　】 1
        page elfChief 1
        page elfWarrior 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 28 1
        page 28 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 1 (group) "人間たちよ、そなたらにも頼む。"
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、準備はいいか。"
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 28 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 1 (group) "無事に戻るのだぞ、皆の者。"
        page elfWarrior 1
        set 10804=1
        mapJump 377 13
        set 701=808
    )"},
    {"without 21, 29 at every pick", "chrRnd 29 29 29 29 29 29 29 29 29", "10800=1", R"(
        playMidi 114 0
        mapJump 36 21
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 29 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1 (group) "そこの人間ども、動くな！"
        mapJump 36 1
        playMidi 10 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 29 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page 【　エルフの男　】 1
        chrRnd 21 23 24 25 26 28 29 30 31
        page 29 1
        page hero 1
        page 【　エルフの男　】 1
        mapJump 36 3
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 29 1
        page 29 1
        page 【　エルフの男　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1 (group) "妙な真似はするなよ、お前たち。"
        page 【　エルフの男　】 1
        page hero 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 28 29 30 31
        page 29 1
        page 【　エルフの男　】 1
        page 29 1
        page hero 1
        page 【　エルフの男　】 1
        mapJump 36 2
        set 701=804
        set 10803=1
        playMidi 108 0
        mapJump 377 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1
        page elfChief 1
        page elfWarrior 1
        mapJump 377 2
        page hero 1
        page elfWarrior 1
        chrRnd 23 24 25 26 28 29 30 31
        page 29 1
        page elfChief 1
        mapJump 377 21
        page elfWarrior 1
        mapJump 377 3
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page elfWarrior 1
        page elfChief 1
        page elfWarrior 1
        page hero 1
        page elfChief 1
        page elfWarrior 1
        page elfChief 1
        page elfWarrior 1
        page hero 1
        page elfChief 1
        page elfWarrior 1
        page elfChief 1
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 29 1
        page elfChief 1
        stopMidi -1
        mapJump 377 4
        playMidi 9 0
        page 【　エルフの弓兵　】 1
        mapJump 377 5
        page elfChief 1
        page 【　エルフの弓兵　】 1
        page elfWarrior 1
        mapJump 377 6
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、行こう。"
        page elfWarrior 1
        page elfChief 1
        mapJump 377 7
        page 【　エルフの弓兵　】 1
        page elfChief 1
        page elfWarrior 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 29 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 1 (group) "人間たちよ、そなたらにも頼む。"
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、準備はいいか。"
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 29 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 1 (group) "無事に戻るのだぞ、皆の者。"
        page elfWarrior 1
        set 10804=1
        mapJump 377 13
        set 701=808
    )"},
    {"without 21, 30 at every pick", "isAlone 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2; chrRnd 30 30 30 30 30 30 30 30 30", "10800=1", R"(
        playMidi 114 0
        mapJump 36 21
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 30 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1 (group) "そこの人間ども、動くな！"
        mapJump 36 1
        playMidi 10 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 30 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page 【　エルフの男　】 1
        chrRnd 21 23 24 25 26 28 29 30 31
        page 30 1
        page hero 1
        page 【　エルフの男　】 1
        mapJump 36 3
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 30 1
        page 【　エルフの男　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1 (group) "妙な真似はするなよ、お前たち。"
        page 【　エルフの男　】 1
        page hero 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 28 29 30 31
        page 30 1
        page hero 1
        page 【　エルフの男　】 1
        mapJump 36 2
        set 701=804
        set 10803=1
        playMidi 108 0
        mapJump 377 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1
        page elfChief 1
        page elfWarrior 1
        mapJump 377 2
        page hero 1
        page elfWarrior 1
        chrRnd 23 24 25 26 28 29 30 31
        page 30 1
        page elfChief 1
        mapJump 377 21
        page elfWarrior 1
        mapJump 377 3
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page elfWarrior 1
        page elfChief 1
        page elfWarrior 1
        page hero 1
        page elfChief 1
        page elfWarrior 1
        page elfChief 1
        page elfWarrior 1
        page hero 1
        page elfChief 1
        page elfWarrior 1
        page elfChief 1
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 30 1
        page elfChief 1
        stopMidi -1
        mapJump 377 4
        playMidi 9 0
        page 【　エルフの弓兵　】 1
        mapJump 377 5
        page elfChief 1
        page 【　エルフの弓兵　】 1
        page elfWarrior 1
        mapJump 377 6
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、行こう。"
        page elfWarrior 1
        page elfChief 1
        mapJump 377 7
        page 【　エルフの弓兵　】 1
        page elfChief 1
        page elfWarrior 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 30 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 1 (group) "人間たちよ、そなたらにも頼む。"
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、準備はいいか。"
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 30 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 1 (group) "無事に戻るのだぞ、皆の者。"
        page elfWarrior 1
        set 10804=1
        mapJump 377 13
        set 701=808
    )"},
    {"without 21, 31 at every pick", "chrRnd 31 31 31 31 31 31 31 31 31", "10800=1", R"(
        playMidi 114 0
        mapJump 36 21
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 31 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1 (group) "そこの人間ども、動くな！"
        mapJump 36 1
        playMidi 10 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 31 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page 【　エルフの男　】 1
        chrRnd 21 23 24 25 26 28 29 30 31
        page 31 1
        page hero 1
        page 【　エルフの男　】 1
        mapJump 36 3
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 31 1
        page 【　エルフの男　】 1
        page 31 1
        page 【　エルフの男　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1 (group) "妙な真似はするなよ、お前たち。"
        page 【　エルフの男　】 1
        page hero 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 28 29 30 31
        page 31 1
        page hero 1
        page 【　エルフの男　】 1
        mapJump 36 2
        set 701=804
        set 10803=1
        playMidi 108 0
        mapJump 377 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1
        page elfChief 1
        page elfWarrior 1
        mapJump 377 2
        page hero 1
        page elfWarrior 1
        chrRnd 23 24 25 26 28 29 30 31
        page 31 1
        page elfChief 1
        mapJump 377 21
        page elfWarrior 1
        mapJump 377 3
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page elfWarrior 1
        page elfChief 1
        page elfWarrior 1
        page hero 1
        page elfChief 1
        page elfWarrior 1
        page elfChief 1
        page elfWarrior 1
        page hero 1
        page elfChief 1
        page elfWarrior 1
        page elfChief 1
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 31 1
        page hero 1
        page elfChief 1
        stopMidi -1
        mapJump 377 4
        playMidi 9 0
        page 【　エルフの弓兵　】 1
        mapJump 377 5
        page elfChief 1
        page 【　エルフの弓兵　】 1
        page elfWarrior 1
        mapJump 377 6
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、行こう。"
        page elfWarrior 1
        page elfChief 1
        mapJump 377 7
        page 【　エルフの弓兵　】 1
        page elfChief 1
        page elfWarrior 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 31 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 1 (group) "人間たちよ、そなたらにも頼む。"
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、準備はいいか。"
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 31 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 1 (group) "無事に戻るのだぞ、皆の者。"
        page elfWarrior 1
        set 10804=1
        mapJump 377 13
        set 701=808
    )"},
    {"21 with the hero, the hero alone", "isAlone 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1", "10021=1 10800=1", R"(
        playMidi 114 0
        mapJump 36 21
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1 (alone) "そこの人間、動くな！"
        mapJump 36 1
        playMidi 10 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page 【　エルフの男　】 1
        page hero 1
        page hero 1
        page 【　エルフの男　】 1
        mapJump 36 3
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page 【　エルフの男　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1 (alone) "妙な真似はするなよ、人間。"
        page 【　エルフの男　】 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        mapJump 36 2
        set 701=804
        set 10803=1
        playMidi 108 0
        mapJump 377 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1
        page elfChief 1
        page elfWarrior 1
        mapJump 377 2
        page hero 1
        page elfWarrior 1
        page hero 1
        page elfChief 1
        mapJump 377 21
        page elfWarrior 1
        mapJump 377 3
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfWarrior 1
        page hero 1
        page elfChief 1
        page elfWarrior 1
        page hero 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfWarrior 1
        page elfChief 1
        page elfWarrior 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfWarrior 1
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1
        page elfChief 1
        stopMidi -1
        mapJump 377 4
        playMidi 9 0
        page 【　エルフの弓兵　】 1
        mapJump 377 5
        page elfChief 1
        page 【　エルフの弓兵　】 1
        page elfWarrior 1
        mapJump 377 6
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1 (alone) "俺も行こう。"
        page elfWarrior 1
        page elfChief 1
        mapJump 377 7
        page 【　エルフの弓兵　】 1
        page elfChief 1
        page elfWarrior 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 1 (alone) "人間よ、そなたにも頼む。"
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (alone) "さあ、行くぞ。"
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 1 (alone) "無事に戻るのだぞ、人間よ。"
        page elfWarrior 1
        set 10804=1
        mapJump 377 13
        set 701=808
    )"},
    {"21 with the hero, 21 at every pick", "chrRnd 21 21 21 21 21 21 21 21 21", "10021=1 10800=1", R"(
        playMidi 114 0
        mapJump 36 21
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 21 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1 (group) "そこの人間ども、動くな！"
        mapJump 36 1
        playMidi 10 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 21 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page 【　エルフの男　】 1
        chrRnd 21 23 24 25 26 28 29 30 31
        page 21 1
        page hero 1
        page 【　エルフの男　】 1
        mapJump 36 3
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 21 1
        page 【　エルフの男　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1 (group) "妙な真似はするなよ、お前たち。"
        page 【　エルフの男　】 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 28 29 30 31
        mapJump 36 2
        set 701=804
        set 10803=1
        playMidi 108 0
        mapJump 377 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1
        page elfChief 1
        page elfWarrior 1
        mapJump 377 2
        page elfWarrior 1
        page elfChief 1
        page elfWarrior 1
        page hero 1
        page 21 1
        page elfChief 1
        page elfWarrior 1
        mapJump 377 21
        page elfWarrior 1
        mapJump 377 3
        page elfChief 1
        page 21 1
        page elfChief 1
        page 21 1
        page elfChief 1
        page 21 1
        page 22 1
        page 21 1
        page elfChief 1
        page elfWarrior 1
        page elfChief 1
        page 21 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfWarrior 1
        page 21 1
        isAlone 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 28 29 30 31
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 21 1
        page elfChief 1
        stopMidi -1
        mapJump 377 4
        playMidi 9 0
        page 【　エルフの弓兵　】 1
        mapJump 377 5
        page elfChief 1
        page 【　エルフの弓兵　】 1
        page elfWarrior 1
        mapJump 377 6
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、行こう。"
        page elfWarrior 1
        page elfChief 1
        mapJump 377 7
        page 【　エルフの弓兵　】 1
        page elfChief 1
        page elfWarrior 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 21 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 1 (group) "人間たちよ、そなたらにも頼む。"
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、準備はいいか。"
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 21 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 1 (group) "無事に戻るのだぞ、皆の者。"
        page elfWarrior 1
        set 10804=1
        mapJump 377 13
        set 701=808
    )"},
    {"21 with the hero, 27 or 22 at every pick (no pages)", "chrRnd 27 27 27 27 27 27 27 27 27", "10021=1 10800=1", R"(
        playMidi 114 0
        mapJump 36 21
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1 (group) "そこの人間ども、動くな！"
        mapJump 36 1
        playMidi 10 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page 【　エルフの男　】 1
        chrRnd 21 23 24 25 26 28 29 30 31
        page 【　エルフの男　】 1
        mapJump 36 3
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 【　エルフの男　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1 (group) "妙な真似はするなよ、お前たち。"
        page 【　エルフの男　】 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 28 29 30 31
        mapJump 36 2
        set 701=804
        set 10803=1
        playMidi 108 0
        mapJump 377 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1
        page elfChief 1
        page elfWarrior 1
        mapJump 377 2
        page elfWarrior 1
        page elfChief 1
        page elfWarrior 1
        page hero 1
        page 21 1
        page elfChief 1
        page elfWarrior 1
        mapJump 377 21
        page elfWarrior 1
        mapJump 377 3
        page elfChief 1
        page 21 1
        page elfChief 1
        page 21 1
        page elfChief 1
        page 21 1
        page 22 1
        page 21 1
        page elfChief 1
        page elfWarrior 1
        page elfChief 1
        page 21 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfWarrior 1
        page 21 1
        isAlone 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 28 29 30 31
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page elfChief 1
        stopMidi -1
        mapJump 377 4
        playMidi 9 0
        page 【　エルフの弓兵　】 1
        mapJump 377 5
        page elfChief 1
        page 【　エルフの弓兵　】 1
        page elfWarrior 1
        mapJump 377 6
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、行こう。"
        page elfWarrior 1
        page elfChief 1
        mapJump 377 7
        page 【　エルフの弓兵　】 1
        page elfChief 1
        page elfWarrior 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 1 (group) "人間たちよ、そなたらにも頼む。"
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、準備はいいか。"
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 1 (group) "無事に戻るのだぞ、皆の者。"
        page elfWarrior 1
        set 10804=1
        mapJump 377 13
        set 701=808
    )"},
    {"21 with the hero, 23 at every pick", "chrRnd 23 23 23 23 23 23 23 23 23", "10021=1 10800=1", R"(
        playMidi 114 0
        mapJump 36 21
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 23 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1 (group) "そこの人間ども、動くな！"
        mapJump 36 1
        playMidi 10 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 23 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page 【　エルフの男　】 1
        chrRnd 21 23 24 25 26 28 29 30 31
        page 23 1
        page hero 1
        page 【　エルフの男　】 1
        mapJump 36 3
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 23 1
        page 【　エルフの男　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1 (group) "妙な真似はするなよ、お前たち。"
        page 【　エルフの男　】 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 28 29 30 31
        page 23 1
        mapJump 36 2
        set 701=804
        set 10803=1
        playMidi 108 0
        mapJump 377 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1
        page elfChief 1
        page elfWarrior 1
        mapJump 377 2
        page elfWarrior 1
        page elfChief 1
        page elfWarrior 1
        page hero 1
        page 21 1
        page elfChief 1
        page elfWarrior 1
        mapJump 377 21
        page elfWarrior 1
        mapJump 377 3
        page elfChief 1
        page 21 1
        page elfChief 1
        page 21 1
        page elfChief 1
        page 21 1
        page 22 1
        page 21 1
        page elfChief 1
        page elfWarrior 1
        page elfChief 1
        page 21 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfWarrior 1
        page 21 1
        isAlone 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 28 29 30 31
        page 23 1
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 23 1
        page elfChief 1
        stopMidi -1
        mapJump 377 4
        playMidi 9 0
        page 【　エルフの弓兵　】 1
        mapJump 377 5
        page elfChief 1
        page 【　エルフの弓兵　】 1
        page elfWarrior 1
        mapJump 377 6
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、行こう。"
        page elfWarrior 1
        page elfChief 1
        mapJump 377 7
        page 【　エルフの弓兵　】 1
        page elfChief 1
        page elfWarrior 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 23 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 1 (group) "人間たちよ、そなたらにも頼む。"
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、準備はいいか。"
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 23 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 1 (group) "無事に戻るのだぞ、皆の者。"
        page elfWarrior 1
        set 10804=1
        mapJump 377 13
        set 701=808
    )"},
    {"21 with the hero, 24 at every pick", "isAlone 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2; chrRnd 24 24 24 24 24 24 24 24 24", "10021=1 10800=1", R"(
        playMidi 114 0
        mapJump 36 21
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 24 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1 (group) "そこの人間ども、動くな！"
        mapJump 36 1
        playMidi 10 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 24 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page 【　エルフの男　】 1
        chrRnd 21 23 24 25 26 28 29 30 31
        page 24 1
        page hero 1
        page 【　エルフの男　】 1
        mapJump 36 3
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 24 1
        page 【　エルフの男　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1 (group) "妙な真似はするなよ、お前たち。"
        page 【　エルフの男　】 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 28 29 30 31
        page 24 1
        mapJump 36 2
        set 701=804
        set 10803=1
        playMidi 108 0
        mapJump 377 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1
        page elfChief 1
        page elfWarrior 1
        mapJump 377 2
        page elfWarrior 1
        page elfChief 1
        page elfWarrior 1
        page hero 1
        page 21 1
        page elfChief 1
        page elfWarrior 1
        mapJump 377 21
        page elfWarrior 1
        mapJump 377 3
        page elfChief 1
        page 21 1
        page elfChief 1
        page 21 1
        page elfChief 1
        page 21 1
        page 22 1
        page 21 1
        page elfChief 1
        page elfWarrior 1
        page elfChief 1
        page 21 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfWarrior 1
        page 21 1
        isAlone 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 28 29 30 31
        page 24 1
        page hero 1
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 24 1
        page hero 1
        page elfChief 1
        stopMidi -1
        mapJump 377 4
        playMidi 9 0
        page 【　エルフの弓兵　】 1
        mapJump 377 5
        page elfChief 1
        page 【　エルフの弓兵　】 1
        page elfWarrior 1
        mapJump 377 6
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、行こう。"
        page elfWarrior 1
        page elfChief 1
        mapJump 377 7
        page 【　エルフの弓兵　】 1
        page elfChief 1
        page elfWarrior 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 24 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 1 (group) "人間たちよ、そなたらにも頼む。"
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、準備はいいか。"
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 24 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 1 (group) "無事に戻るのだぞ、皆の者。"
        page elfWarrior 1
        set 10804=1
        mapJump 377 13
        set 701=808
    )"},
    {"21 with the hero, 25 at every pick", "chrRnd 25 25 25 25 25 25 25 25 25", "10021=1 10800=1", R"(
        playMidi 114 0
        mapJump 36 21
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 25 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1 (group) "そこの人間ども、動くな！"
        mapJump 36 1
        playMidi 10 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 25 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page 【　エルフの男　】 1
        chrRnd 21 23 24 25 26 28 29 30 31
        page 25 1
        page hero 1
        page 【　エルフの男　】 1
        mapJump 36 3
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 25 1
        page 【　エルフの男　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1 (group) "妙な真似はするなよ、お前たち。"
        page 【　エルフの男　】 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 28 29 30 31
        page 25 1
        mapJump 36 2
        set 701=804
        set 10803=1
        playMidi 108 0
        mapJump 377 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1
        page elfChief 1
        page elfWarrior 1
        mapJump 377 2
        page elfWarrior 1
        page elfChief 1
        page elfWarrior 1
        page hero 1
        page 21 1
        page elfChief 1
        page elfWarrior 1
        mapJump 377 21
        page elfWarrior 1
        mapJump 377 3
        page elfChief 1
        page 21 1
        page elfChief 1
        page 21 1
        page elfChief 1
        page 21 1
        page 22 1
        page 21 1
        page elfChief 1
        page elfWarrior 1
        page elfChief 1
        page 21 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfWarrior 1
        page 21 1
        isAlone 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 28 29 30 31
        page 25 1
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 25 1
        page elfChief 1
        stopMidi -1
        mapJump 377 4
        playMidi 9 0
        page 【　エルフの弓兵　】 1
        mapJump 377 5
        page elfChief 1
        page 【　エルフの弓兵　】 1
        page elfWarrior 1
        mapJump 377 6
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、行こう。"
        page elfWarrior 1
        page elfChief 1
        mapJump 377 7
        page 【　エルフの弓兵　】 1
        page elfChief 1
        page elfWarrior 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 25 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 1 (group) "人間たちよ、そなたらにも頼む。"
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、準備はいいか。"
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 25 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 1 (group) "無事に戻るのだぞ、皆の者。"
        page elfWarrior 1
        set 10804=1
        mapJump 377 13
        set 701=808
    )"},
    {"21 with the hero, 26 at every pick", "isAlone 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2; chrRnd 26 26 26 26 26 26 26 26 26", "10021=1 10800=1", R"(
        playMidi 114 0
        mapJump 36 21
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1 (group) "そこの人間ども、動くな！"
        mapJump 36 1
        playMidi 10 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page 【　エルフの男　】 1
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        page hero 1
        page 【　エルフの男　】 1
        mapJump 36 3
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        page 【　エルフの男　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1 (group) "妙な真似はするなよ、お前たち。"
        page 【　エルフの男　】 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 28 29 30 31
        page 26 1
        mapJump 36 2
        set 701=804
        set 10803=1
        playMidi 108 0
        mapJump 377 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1
        page elfChief 1
        page elfWarrior 1
        mapJump 377 2
        page elfWarrior 1
        page elfChief 1
        page elfWarrior 1
        page hero 1
        page 21 1
        page elfChief 1
        page elfWarrior 1
        mapJump 377 21
        page elfWarrior 1
        mapJump 377 3
        page elfChief 1
        page 21 1
        page elfChief 1
        page 21 1
        page elfChief 1
        page 21 1
        page 22 1
        page 21 1
        page elfChief 1
        page elfWarrior 1
        page elfChief 1
        page 21 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfWarrior 1
        page 21 1
        isAlone 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 28 29 30 31
        page 26 1
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        page elfChief 1
        stopMidi -1
        mapJump 377 4
        playMidi 9 0
        page 【　エルフの弓兵　】 1
        mapJump 377 5
        page elfChief 1
        page 【　エルフの弓兵　】 1
        page elfWarrior 1
        mapJump 377 6
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、行こう。"
        page elfWarrior 1
        page elfChief 1
        mapJump 377 7
        page 【　エルフの弓兵　】 1
        page elfChief 1
        page elfWarrior 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 1 (group) "人間たちよ、そなたらにも頼む。"
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、準備はいいか。"
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 1 (group) "無事に戻るのだぞ、皆の者。"
        page elfWarrior 1
        set 10804=1
        mapJump 377 13
        set 701=808
    )"},
    {"21 with the hero, 28 at every pick", "isAlone 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2; chrRnd 28 28 28 28 28 28 28 28 28", "10021=1 10800=1", R"(
        playMidi 114 0
        mapJump 36 21
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 28 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1 (group) "そこの人間ども、動くな！"
        mapJump 36 1
        playMidi 10 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 28 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page 【　エルフの男　】 1
        chrRnd 21 23 24 25 26 28 29 30 31
        page 28 1
        page hero 1
        page 【　エルフの男　】 1
        mapJump 36 3
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 28 1
        page 【　エルフの男　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1 (group) "妙な真似はするなよ、お前たち。"
        page 【　エルフの男　】 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 28 29 30 31
        page 28 1
        mapJump 36 2
        set 701=804
        set 10803=1
        playMidi 108 0
        mapJump 377 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1
        page elfChief 1
        page elfWarrior 1
        mapJump 377 2
        page elfWarrior 1
        page elfChief 1
        page elfWarrior 1
        page hero 1
        page 21 1
        page elfChief 1
        page elfWarrior 1
        mapJump 377 21
        page elfWarrior 1
        mapJump 377 3
        page elfChief 1
        page 21 1
        page elfChief 1
        page 21 1
        page elfChief 1
        page 21 1
        page 22 1
        page 21 1
        page elfChief 1
        page elfWarrior 1
        page elfChief 1
        page 21 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfWarrior 1
        page 21 1
        isAlone 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 28 29 30 31
        page 28 1
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 28 1
        page elfChief 1
        stopMidi -1
        mapJump 377 4
        playMidi 9 0
        page 【　エルフの弓兵　】 1
        mapJump 377 5
        page elfChief 1
        page 【　エルフの弓兵　】 1
        page elfWarrior 1
        mapJump 377 6
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、行こう。"
        page elfWarrior 1
        page elfChief 1
        mapJump 377 7
        page 【　エルフの弓兵　】 1
        page elfChief 1
        page elfWarrior 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 28 1
        page 28 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 1 (group) "人間たちよ、そなたらにも頼む。"
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、準備はいいか。"
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 28 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 1 (group) "無事に戻るのだぞ、皆の者。"
        page elfWarrior 1
        set 10804=1
        mapJump 377 13
        set 701=808
    )"},
    {"21 with the hero, 29 at every pick", "chrRnd 29 29 29 29 29 29 29 29 29", "10021=1 10800=1", R"(
        playMidi 114 0
        mapJump 36 21
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 29 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1 (group) "そこの人間ども、動くな！"
        mapJump 36 1
        playMidi 10 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 29 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page 【　エルフの男　】 1
        chrRnd 21 23 24 25 26 28 29 30 31
        page 29 1
        page hero 1
        page 【　エルフの男　】 1
        mapJump 36 3
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 29 1
        page 29 1
        page 【　エルフの男　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1 (group) "妙な真似はするなよ、お前たち。"
        page 【　エルフの男　】 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 28 29 30 31
        page 29 1
        page 21 1
        page 29 1
        page hero 1
        mapJump 36 2
        set 701=804
        set 10803=1
        playMidi 108 0
        mapJump 377 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1
        page elfChief 1
        page elfWarrior 1
        mapJump 377 2
        page elfWarrior 1
        page elfChief 1
        page elfWarrior 1
        page hero 1
        page 21 1
        page elfChief 1
        page elfWarrior 1
        mapJump 377 21
        page elfWarrior 1
        mapJump 377 3
        page elfChief 1
        page 21 1
        page elfChief 1
        page 21 1
        page elfChief 1
        page 21 1
        page 22 1
        page 21 1
        page elfChief 1
        page elfWarrior 1
        page elfChief 1
        page 21 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfWarrior 1
        page 21 1
        isAlone 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 28 29 30 31
        page 29 1
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 29 1
        page elfChief 1
        stopMidi -1
        mapJump 377 4
        playMidi 9 0
        page 【　エルフの弓兵　】 1
        mapJump 377 5
        page elfChief 1
        page 【　エルフの弓兵　】 1
        page elfWarrior 1
        mapJump 377 6
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、行こう。"
        page elfWarrior 1
        page elfChief 1
        mapJump 377 7
        page 【　エルフの弓兵　】 1
        page elfChief 1
        page elfWarrior 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 29 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 1 (group) "人間たちよ、そなたらにも頼む。"
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、準備はいいか。"
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 29 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 1 (group) "無事に戻るのだぞ、皆の者。"
        page elfWarrior 1
        set 10804=1
        mapJump 377 13
        set 701=808
    )"},
    {"21 with the hero, 30 at every pick", "isAlone 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2; chrRnd 30 30 30 30 30 30 30 30 30", "10021=1 10800=1", R"(
        playMidi 114 0
        mapJump 36 21
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 30 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1 (group) "そこの人間ども、動くな！"
        mapJump 36 1
        playMidi 10 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 30 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page 【　エルフの男　】 1
        chrRnd 21 23 24 25 26 28 29 30 31
        page 30 1
        page hero 1
        page 【　エルフの男　】 1
        mapJump 36 3
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 30 1
        page 【　エルフの男　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1 (group) "妙な真似はするなよ、お前たち。"
        page 【　エルフの男　】 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 28 29 30 31
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        page 30 1
        mapJump 36 2
        set 701=804
        set 10803=1
        playMidi 108 0
        mapJump 377 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1
        page elfChief 1
        page elfWarrior 1
        mapJump 377 2
        page elfWarrior 1
        page elfChief 1
        page elfWarrior 1
        page hero 1
        page 21 1
        page elfChief 1
        page elfWarrior 1
        mapJump 377 21
        page elfWarrior 1
        mapJump 377 3
        page elfChief 1
        page 21 1
        page elfChief 1
        page 21 1
        page elfChief 1
        page 21 1
        page 22 1
        page 21 1
        page elfChief 1
        page elfWarrior 1
        page elfChief 1
        page 21 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfWarrior 1
        page 21 1
        isAlone 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 28 29 30 31
        page 30 1
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 30 1
        page elfChief 1
        stopMidi -1
        mapJump 377 4
        playMidi 9 0
        page 【　エルフの弓兵　】 1
        mapJump 377 5
        page elfChief 1
        page 【　エルフの弓兵　】 1
        page elfWarrior 1
        mapJump 377 6
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、行こう。"
        page elfWarrior 1
        page elfChief 1
        mapJump 377 7
        page 【　エルフの弓兵　】 1
        page elfChief 1
        page elfWarrior 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 30 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 1 (group) "人間たちよ、そなたらにも頼む。"
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、準備はいいか。"
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 30 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 1 (group) "無事に戻るのだぞ、皆の者。"
        page elfWarrior 1
        set 10804=1
        mapJump 377 13
        set 701=808
    )"},
    {"21 with the hero, 31 at every pick", "chrRnd 31 31 31 31 31 31 31 31 31", "10021=1 10800=1", R"(
        playMidi 114 0
        mapJump 36 21
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 31 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1 (group) "そこの人間ども、動くな！"
        mapJump 36 1
        playMidi 10 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 31 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page 【　エルフの男　】 1
        chrRnd 21 23 24 25 26 28 29 30 31
        page 31 1
        page hero 1
        page 【　エルフの男　】 1
        mapJump 36 3
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 31 1
        page 【　エルフの男　】 1
        page 31 1
        page 【　エルフの男　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1 (group) "妙な真似はするなよ、お前たち。"
        page 【　エルフの男　】 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 28 29 30 31
        page 31 1
        mapJump 36 2
        set 701=804
        set 10803=1
        playMidi 108 0
        mapJump 377 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1
        page elfChief 1
        page elfWarrior 1
        mapJump 377 2
        page elfWarrior 1
        page elfChief 1
        page elfWarrior 1
        page hero 1
        page 21 1
        page elfChief 1
        page elfWarrior 1
        mapJump 377 21
        page elfWarrior 1
        mapJump 377 3
        page elfChief 1
        page 21 1
        page elfChief 1
        page 21 1
        page elfChief 1
        page 21 1
        page 22 1
        page 21 1
        page elfChief 1
        page elfWarrior 1
        page elfChief 1
        page 21 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfWarrior 1
        page 21 1
        isAlone 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 28 29 30 31
        page 31 1
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 31 1
        page hero 1
        page elfChief 1
        stopMidi -1
        mapJump 377 4
        playMidi 9 0
        page 【　エルフの弓兵　】 1
        mapJump 377 5
        page elfChief 1
        page 【　エルフの弓兵　】 1
        page elfWarrior 1
        mapJump 377 6
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、行こう。"
        page elfWarrior 1
        page elfChief 1
        mapJump 377 7
        page 【　エルフの弓兵　】 1
        page elfChief 1
        page elfWarrior 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 31 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 1 (group) "人間たちよ、そなたらにも頼む。"
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、準備はいいか。"
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 31 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 1 (group) "無事に戻るのだぞ、皆の者。"
        page elfWarrior 1
        set 10804=1
        mapJump 377 13
        set 701=808
    )"},
    {"the scenario not started", "", "701=802", R"(
        playMidi 114 0
    )"},
    {"the scenario flag 2", "", "701=802 10800=2", R"(
        playMidi 114 0
    )"},
    {"the fruit tree already played", "", "701=802 10800=1 10803=1", R"(
        playMidi 114 0
    )"},
    {"the fruit tree flag -1", "", "701=802 10800=1 10803=-1", R"(
        playMidi 114 0
    )"},
};

// Slot-10 cases. In these five cases the raid plays only with 10804=1 and no 10805 given. The
// cases with 10804=2, 10805=1 and 10805=5 each record only "playMidi 10 0". The played run sets
// 262=1 before its two pages and 10805=1 after them, so replaying it matches the "already played"
// case. 10804=1 is the flag left at the end of the village runs in kC1scene08_06 and
// kC1scene08_08. No answer lists are given because the raid trace has no isAlone or chrRnd call.
const vrtest::SceneCase kC1scene08_10[] = {
    {"after the village: the raid", "", "10804=1", R"(
        playMidi 10 0
        set 262=1
        page hero 1
        page elfWarrior 1
        set 10805=1
    )"},
    {"before the village", "", "", R"(
        playMidi 10 0
    )"},
    {"the village flag 2", "", "10804=2", R"(
        playMidi 10 0
    )"},
    {"the raid already played", "", "10804=1 10805=1", R"(
        playMidi 10 0
    )"},
    {"the raid flag 5", "", "10804=1 10805=5", R"(
        playMidi 10 0
    )"},
};

// Starts at "playMidi 108 0" and map 377 1, the point where the kC1scene08_06 runs enter the
// village, and ends with the same 10804=1 and 701=808. The first isAlone answer picks which
// village plays. In kC1scene08_06, "21 with the hero, the hero alone" answers 1 there and gets the
// village without any 21 pages. Here the answer 0 gives the 21 and 22 pages plus one more check,
// "isAlone 23 24 25 26 28 29 30 31". That check is answered 1, so a hero page follows it instead
// of a chrRnd. The list holds nine answers for nine checks.
const vrtest::SceneCase kC1scene08_08[] = {
    {"21 with the hero, every later alone test alone", "isAlone 0 1 1 1 1 1 1 1 1", "10021=1", R"(
        playMidi 108 0
        mapJump 377 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの男　】 1
        page elfChief 1
        page elfWarrior 1
        mapJump 377 2
        page elfWarrior 1
        page elfChief 1
        page elfWarrior 1
        page hero 1
        page 21 1
        page elfChief 1
        page elfWarrior 1
        mapJump 377 21
        page elfWarrior 1
        mapJump 377 3
        page elfChief 1
        page 21 1
        page elfChief 1
        page 21 1
        page elfChief 1
        page 21 1
        page 22 1
        page 21 1
        page elfChief 1
        page elfWarrior 1
        page elfChief 1
        page 21 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page elfWarrior 1
        page 21 1
        isAlone 23 24 25 26 28 29 30 31 (== 1)
        page hero 1
        page elfChief 1
        page elfChief 1
        page hero 1
        page elfChief 1
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1
        page elfChief 1
        stopMidi -1
        mapJump 377 4
        playMidi 9 0
        page 【　エルフの弓兵　】 1
        mapJump 377 5
        page elfChief 1
        page 【　エルフの弓兵　】 1
        page elfWarrior 1
        mapJump 377 6
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1 (alone) "俺も行こう。"
        page elfWarrior 1
        page elfChief 1
        mapJump 377 7
        page 【　エルフの弓兵　】 1
        page elfChief 1
        page elfWarrior 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 1 (alone) "人間よ、そなたにも頼む。"
        page hero 1
        page elfChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (alone) "さあ、行くぞ。"
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page elfChief 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page elfChief 1 (alone) "無事に戻るのだぞ、人間よ。"
        page elfWarrior 1
        set 10804=1
        mapJump 377 13
        set 701=808
    )"},
};

// Slot-1 case, run from no starting flags and with no scripted answers. Eight tavernMaster pages
// alternate with seven hero pages. The trace then records 10800=1, startScenario 800, 701=800 and
// the jump to map 38 256, in that order. 10800=1 is the flag that every played case of
// kC1scene08_06 starts from. Its guard cases show that with 10800 absent or set to 2, only the
// music plays.
const vrtest::SceneCase kC1scene08_01[] = {
    {"The tavern starts the scenario", "", "", R"(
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
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 10800=1
        startScenario 800
        set 701=800
        mapJump 38 256
    )"},
};

// Slot-4 case, also run from no flags and with no answers. Pages name their speaker either by an
// id such as womanAdventurer or by a literal bracketed label. The first speaker on map 38 8
// appears under such a label before the later pages use the id. After map 38 9 the trace records
// 701=802, 10802=1, 10827=1 and setDestination 20700. 701=802 is the value that the four guard
// cases of kC1scene08_06 start from.
const vrtest::SceneCase kC1scene08_04[] = {
    {"The request sets its flags and the destination", "", "", R"(
        playMidi 108 0
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        playMidi 12 0
        mapJump 38 8
        page 【　見知らぬ女　】 1
        page hero 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page hero 1
        page womanAdventurer 1
        page womanAdventurer 1
        page womanAdventurer 1
        mapJump 38 9
        set 701=802
        set 10802=1
        set 10827=1
        setDestination 20700
    )"},
};

// Runs all 26 cases of kC1scene08_06 through c1scene08_06 with the chapter's shared kForm. The
// last four cases test the entry guard. With no 10800, 10800=2, 10803=1 or 10803=-1, the trace
// holds only "playMidi 114 0". Starting with 10021=1 adds a hero and 21 exchange on map 36 3. In
// group runs it also adds a longer village with one extra isAlone check. That is why "21 with the
// hero, 24 at every pick" gives sixteen 2s where "without 21, 24 at every pick" gives fifteen.
TEST(Chap01Scenes, c1scene08_06) { vrtest::expectCases(c1scene08_06, kC1scene08_06, chap01test::kForm); }
// Runs the five slot-10 cases through c1scene08_10 with the same kForm. The results come from
// their own gtest test, apart from the other slots.
TEST(Chap01Scenes, c1scene08_10) { vrtest::expectCases(c1scene08_10, kC1scene08_10, chap01test::kForm); }
// Runs the single slot-8 case through c1scene08_08 with kForm.
TEST(Chap01Scenes, c1scene08_08) { vrtest::expectCases(c1scene08_08, kC1scene08_08, chap01test::kForm); }
// Runs the single tavern case through c1scene08_01, which starts from empty flags.
TEST(Chap01Scenes, c1scene08_01) { vrtest::expectCases(c1scene08_01, kC1scene08_01, chap01test::kForm); }
// Runs the single request case through c1scene08_04, also from empty flags and with no scripted
// answers.
TEST(Chap01Scenes, c1scene08_04) { vrtest::expectCases(c1scene08_04, kC1scene08_04, chap01test::kForm); }

} // namespace
