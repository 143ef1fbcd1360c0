// Scenario 6, slots 1 and 4: the job taken at the tavern, and every way
// through the village chief's plea.
#include <gtest/gtest.h>

#include "chap01_cases.h"

namespace {

// Cases for c1scene06_04, each holding a name, an answer script, preset variables and the expected
// call trace. Numbers after chrRnd or isAlone answer that call's uses in turn. For example,
// "chrRnd 0 0 0 21" makes the first three chrRnd calls return 0 and the fourth return 21, so "page
// 21 1" follows the chrRnd that comes after choose; 0 and -1 add no character page. An isAlone
// answer of 1 drops the chrRnd after that call. messSelectStart 1 or 2 answers choose 2, and with
// neither the trace ends at set 701=602. The preset "10031=1" replaces the closing chief page with
// "page 31 1".
const vrtest::SceneCase kC1scene06_04[] = {
    {"trusting her, first pick: 21", "chrRnd 0 0 0 21; messSelectStart 1", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 21 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        set 10614=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 25 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        addLove 37 1
        set 701=602
    )"},
    {"trusting her, first pick: 23", "chrRnd 0 0 0 23; messSelectStart 1", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 23 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        set 10614=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 25 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        addLove 37 1
        set 701=602
    )"},
    {"trusting her, first pick: 24", "chrRnd 0 0 0 24; messSelectStart 1", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 24 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        set 10614=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 25 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        addLove 37 1
        set 701=602
    )"},
    {"trusting her, first pick: 25", "chrRnd 0 0 0 25; messSelectStart 1", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 25 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        set 10614=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 25 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        addLove 37 1
        set 701=602
    )"},
    {"trusting her, first pick: 26", "chrRnd 0 0 0 26; messSelectStart 1", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 26 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        set 10614=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 25 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        addLove 37 1
        set 701=602
    )"},
    {"trusting her, first pick: 27", "chrRnd 0 0 0 27; messSelectStart 1", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        set 10614=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 25 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        addLove 37 1
        set 701=602
    )"},
    {"trusting her, first pick: 28", "chrRnd 0 0 0 28; messSelectStart 1", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 28 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        set 10614=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 25 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        addLove 37 1
        set 701=602
    )"},
    {"trusting her, first pick: 30", "chrRnd 0 0 0 30; messSelectStart 1", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 30 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        set 10614=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 25 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        addLove 37 1
        set 701=602
    )"},
    {"trusting her, first pick: 31", "chrRnd 0 0 0 31; messSelectStart 1", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 31 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        set 10614=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 25 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        addLove 37 1
        set 701=602
    )"},
    {"trusting her: no pick has a branch", "chrRnd 0 0 0 -1; messSelectStart 1", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        set 10614=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 25 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        addLove 37 1
        set 701=602
    )"},
    {"trusting her, second pick: 23", "chrRnd 0 0 0 0 23; messSelectStart 1", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 23 1
        page 23 1
        page hero 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        set 10614=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 25 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        addLove 37 1
        set 701=602
    )"},
    {"trusting her, second pick: 24", "chrRnd 0 0 0 0 24; messSelectStart 1", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 24 1
        page 24 1
        page hero 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        set 10614=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 25 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        addLove 37 1
        set 701=602
    )"},
    {"trusting her, second pick: 25", "chrRnd 0 0 0 0 25; messSelectStart 1", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        set 10614=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 25 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        addLove 37 1
        set 701=602
    )"},
    {"trusting her, second pick: 26", "chrRnd 0 0 0 0 26; messSelectStart 1", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 26 1
        page 26 1
        page hero 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        set 10614=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 25 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        addLove 37 1
        set 701=602
    )"},
    {"trusting her, second pick: 28", "chrRnd 0 0 0 0 28; messSelectStart 1", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 28 1
        page 28 1
        page hero 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        set 10614=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 25 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        addLove 37 1
        set 701=602
    )"},
    {"trusting her, second pick: 30", "chrRnd 0 0 0 0 30; messSelectStart 1", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 30 1
        page 30 1
        page hero 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        set 10614=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 25 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        addLove 37 1
        set 701=602
    )"},
    {"trusting her, second pick: 21", "chrRnd 0 0 0 0 21; messSelectStart 1", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 21 1
        page 21 1
        page 21 1
        page hero 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        set 10614=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 25 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        addLove 37 1
        set 701=602
    )"},
    {"trusting her, second pick: 27", "chrRnd 0 0 0 0 27; messSelectStart 1", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 27 1
        page 27 1
        page 27 1
        page hero 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        set 10614=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 25 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        addLove 37 1
        set 701=602
    )"},
    {"trusting her, second pick: 31", "chrRnd 0 0 0 0 31; messSelectStart 1", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 31 1
        page hero 1
        page 31 1
        page 31 1
        page hero 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        set 10614=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 25 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        addLove 37 1
        set 701=602
    )"},
    {"trusting her, third pick: 21", "chrRnd 0 0 0 0 0 21; messSelectStart 1", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 21 1
        page hero 1
        page villageChief 1
        set 10614=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 25 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        addLove 37 1
        set 701=602
    )"},
    {"trusting her, third pick: 23", "chrRnd 0 0 0 0 0 23; messSelectStart 1", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 23 1
        page hero 1
        page villageChief 1
        set 10614=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 25 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        addLove 37 1
        set 701=602
    )"},
    {"trusting her, third pick: 24", "chrRnd 0 0 0 0 0 24; messSelectStart 1", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 24 1
        page hero 1
        page villageChief 1
        set 10614=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 25 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        addLove 37 1
        set 701=602
    )"},
    {"trusting her, third pick: 25", "chrRnd 0 0 0 0 0 25; messSelectStart 1", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 25 1
        page hero 1
        page villageChief 1
        set 10614=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 25 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        addLove 37 1
        set 701=602
    )"},
    {"trusting her, third pick: 26", "chrRnd 0 0 0 0 0 26; messSelectStart 1", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 26 1
        page hero 1
        page villageChief 1
        set 10614=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 25 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        addLove 37 1
        set 701=602
    )"},
    {"trusting her, third pick: 27", "chrRnd 0 0 0 0 0 27; messSelectStart 1", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 27 1
        page hero 1
        page villageChief 1
        set 10614=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 25 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        addLove 37 1
        set 701=602
    )"},
    {"trusting her, third pick: 28", "chrRnd 0 0 0 0 0 28; messSelectStart 1", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 28 1
        page hero 1
        page villageChief 1
        set 10614=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 25 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        addLove 37 1
        set 701=602
    )"},
    {"trusting her, third pick: 30", "chrRnd 0 0 0 0 0 30; messSelectStart 1", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 30 1
        page hero 1
        page villageChief 1
        set 10614=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 25 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        addLove 37 1
        set 701=602
    )"},
    {"trusting her, third pick: 31", "chrRnd 0 0 0 0 0 31; messSelectStart 1", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 31 1
        page hero 1
        page villageChief 1
        set 10614=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 25 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        addLove 37 1
        set 701=602
    )"},
    {"trusting her, 31 in the party", "messSelectStart 1", "10031=1", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page 31 1
        set 10614=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 25 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        addLove 37 1
        set 701=602
    )"},
    {"trusting her, 10031 at 2", "messSelectStart 1", "10031=2", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        set 10614=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 25 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        addLove 37 1
        set 701=602
    )"},
    {"the downcast chief: 21", "chrRnd 21", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 21 1
        page villageChief 1
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        set 701=602
    )"},
    {"the downcast chief: 23", "chrRnd 23", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 23 1
        page villageChief 1
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        set 701=602
    )"},
    {"the downcast chief: 25", "chrRnd 25", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 25 1
        page villageChief 1
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        set 701=602
    )"},
    {"the downcast chief: 27", "chrRnd 27", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 27 1
        page villageChief 1
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        set 701=602
    )"},
    {"the downcast chief: 28", "chrRnd 28", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 28 1
        page villageChief 1
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        set 701=602
    )"},
    {"the downcast chief: 24", "chrRnd 24", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 24 1
        page 24 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        set 701=602
    )"},
    {"the downcast chief: 26", "chrRnd 26", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 26 1
        page villageChief 1
        page villageChief 1
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        set 701=602
    )"},
    {"the downcast chief: 30", "chrRnd 30", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 30 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        set 701=602
    )"},
    {"the downcast chief: 31", "chrRnd 31", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 31 1
        page villageChief 1
        page 31 1
        page hero 1
        page 31 1
        page villageChief 1
        page 31 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        set 701=602
    )"},
    {"no pick has a branch, no choice text picked", "", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        set 701=602
    )"},
    {"the bandits: 21", "chrRnd 0 21", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 21 1
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        set 701=602
    )"},
    {"the bandits: 24", "chrRnd 0 24", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 24 1
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        set 701=602
    )"},
    {"the bandits: 25", "chrRnd 0 25", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 25 1
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        set 701=602
    )"},
    {"the bandits: 26", "chrRnd 0 26", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 26 1
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        set 701=602
    )"},
    {"the bandits: 27", "chrRnd 0 27", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 27 1
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        set 701=602
    )"},
    {"the bandits: 28", "chrRnd 0 28", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 28 1
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        set 701=602
    )"},
    {"the bandits: 23", "chrRnd 0 23", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 23 1
        page hero 1
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        set 701=602
    )"},
    {"the bandits: 30", "chrRnd 0 30", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        set 701=602
    )"},
    {"the bandits: 31", "chrRnd 0 31", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 31 1
        page hero 1
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        set 701=602
    )"},
    {"the warrior: 21", "chrRnd 0 0 21", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 21 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        set 701=602
    )"},
    {"the warrior: 23", "chrRnd 0 0 23", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 23 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        set 701=602
    )"},
    {"the warrior: 24", "chrRnd 0 0 24", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 24 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        set 701=602
    )"},
    {"the warrior: 25", "chrRnd 0 0 25", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 25 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        set 701=602
    )"},
    {"the warrior: 26", "chrRnd 0 0 26", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 26 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        set 701=602
    )"},
    {"the warrior: 27", "chrRnd 0 0 27", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 27 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        set 701=602
    )"},
    {"the warrior: 28", "chrRnd 0 0 28", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 28 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        set 701=602
    )"},
    {"the warrior: 30", "chrRnd 0 0 30", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 30 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        set 701=602
    )"},
    {"the warrior: 31", "chrRnd 0 0 31", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 31 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        set 701=602
    )"},
    {"leaving it to him: 21", "chrRnd 0 0 0 21; messSelectStart 2", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        page hero 1
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 21 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        addLove 21 2
        subHurt 21 1
        addLove 23 2
        subHurt 23 1
        addLove 24 3
        subHurt 24 3
        addLove 25 2
        subHurt 25 1
        addLove 26 3
        subHurt 26 3
        addLove 27 2
        subHurt 27 1
        addLove 28 3
        subHurt 28 3
        addLove 37 3
        set 701=602
        set 10615=1
    )"},
    {"leaving it to him: 23", "chrRnd 0 0 0 23; messSelectStart 2", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        page hero 1
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 23 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        addLove 21 2
        subHurt 21 1
        addLove 23 2
        subHurt 23 1
        addLove 24 3
        subHurt 24 3
        addLove 25 2
        subHurt 25 1
        addLove 26 3
        subHurt 26 3
        addLove 27 2
        subHurt 27 1
        addLove 28 3
        subHurt 28 3
        addLove 37 3
        set 701=602
        set 10615=1
    )"},
    {"leaving it to him: 25", "chrRnd 0 0 0 25; messSelectStart 2", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        page hero 1
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 25 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        addLove 21 2
        subHurt 21 1
        addLove 23 2
        subHurt 23 1
        addLove 24 3
        subHurt 24 3
        addLove 25 2
        subHurt 25 1
        addLove 26 3
        subHurt 26 3
        addLove 27 2
        subHurt 27 1
        addLove 28 3
        subHurt 28 3
        addLove 37 3
        set 701=602
        set 10615=1
    )"},
    {"leaving it to him: 28", "chrRnd 0 0 0 28; messSelectStart 2", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        page hero 1
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 28 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        addLove 21 2
        subHurt 21 1
        addLove 23 2
        subHurt 23 1
        addLove 24 3
        subHurt 24 3
        addLove 25 2
        subHurt 25 1
        addLove 26 3
        subHurt 26 3
        addLove 27 2
        subHurt 27 1
        addLove 28 3
        subHurt 28 3
        addLove 37 3
        set 701=602
        set 10615=1
    )"},
    {"leaving it to him: 30", "chrRnd 0 0 0 30; messSelectStart 2", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        page hero 1
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 30 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        addLove 21 2
        subHurt 21 1
        addLove 23 2
        subHurt 23 1
        addLove 24 3
        subHurt 24 3
        addLove 25 2
        subHurt 25 1
        addLove 26 3
        subHurt 26 3
        addLove 27 2
        subHurt 27 1
        addLove 28 3
        subHurt 28 3
        addLove 37 3
        set 701=602
        set 10615=1
    )"},
    {"leaving it to him: 24", "chrRnd 0 0 0 24; messSelectStart 2", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        page hero 1
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 24 1
        page 24 1
        page hero 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        addLove 21 2
        subHurt 21 1
        addLove 23 2
        subHurt 23 1
        addLove 24 3
        subHurt 24 3
        addLove 25 2
        subHurt 25 1
        addLove 26 3
        subHurt 26 3
        addLove 27 2
        subHurt 27 1
        addLove 28 3
        subHurt 28 3
        addLove 37 3
        set 701=602
        set 10615=1
    )"},
    {"leaving it to him: 26", "chrRnd 0 0 0 26; messSelectStart 2", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        page hero 1
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        addLove 21 2
        subHurt 21 1
        addLove 23 2
        subHurt 23 1
        addLove 24 3
        subHurt 24 3
        addLove 25 2
        subHurt 25 1
        addLove 26 3
        subHurt 26 3
        addLove 27 2
        subHurt 27 1
        addLove 28 3
        subHurt 28 3
        addLove 37 3
        set 701=602
        set 10615=1
    )"},
    {"leaving it to him: 27", "chrRnd 0 0 0 27; messSelectStart 2", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        page hero 1
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        addLove 21 2
        subHurt 21 1
        addLove 23 2
        subHurt 23 1
        addLove 24 3
        subHurt 24 3
        addLove 25 2
        subHurt 25 1
        addLove 26 3
        subHurt 26 3
        addLove 27 2
        subHurt 27 1
        addLove 28 3
        subHurt 28 3
        addLove 37 3
        set 701=602
        set 10615=1
    )"},
    {"leaving it to him: 31", "chrRnd 0 0 0 31; messSelectStart 2", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        page hero 1
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 31 1
        page 31 1
        page hero 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        addLove 21 2
        subHurt 21 1
        addLove 23 2
        subHurt 23 1
        addLove 24 3
        subHurt 24 3
        addLove 25 2
        subHurt 25 1
        addLove 26 3
        subHurt 26 3
        addLove 27 2
        subHurt 27 1
        addLove 28 3
        subHurt 28 3
        addLove 37 3
        set 701=602
        set 10615=1
    )"},
    {"leaving it to him: no pick has a branch", "chrRnd 0 0 0 -1; messSelectStart 2", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        page hero 1
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        addLove 21 2
        subHurt 21 1
        addLove 23 2
        subHurt 23 1
        addLove 24 3
        subHurt 24 3
        addLove 25 2
        subHurt 25 1
        addLove 26 3
        subHurt 26 3
        addLove 27 2
        subHurt 27 1
        addLove 28 3
        subHurt 28 3
        addLove 37 3
        set 701=602
        set 10615=1
    )"},
    {"alone at the downcast chief", "isAlone 1", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        set 701=602
    )"},
    {"alone at the bandits", "isAlone 0 1", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        set 701=602
    )"},
    {"alone at the warrior", "isAlone 0 0 1", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        set 701=602
    )"},
    {"trusting her, alone at the first pick", "isAlone 0 0 0 0 1; messSelectStart 1", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        set 10614=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 25 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        addLove 37 1
        set 701=602
    )"},
    {"trusting her, alone at the second pick", "isAlone 0 0 0 0 0 1; messSelectStart 1", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        set 10614=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 25 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        addLove 37 1
        set 701=602
    )"},
    {"trusting her, alone at the third pick", "isAlone 0 0 0 0 0 0 1; messSelectStart 1", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page villageChief 1
        page hero 1
        page villageChief 1
        set 10614=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 25 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        addLove 37 1
        set 701=602
    )"},
    {"leaving it to him, alone", "isAlone 0 0 0 0 1; messSelectStart 2", "", R"(
        playMidi 102 -1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page villageChief 1
        page villageChief 1
        page villageChief 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page villageChief 1 (group) "旅の方々、どうかあの娘を助けてやってはくれんか。"
        set 10612=1
        choose 2 [42 42]
        page hero 1
        page hero 1
        page villageChief 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page hero 1
        page villageChief 1
        page hero 1
        page villageChief 1
        page hero 1
        addLove 21 2
        subHurt 21 1
        addLove 23 2
        subHurt 23 1
        addLove 24 3
        subHurt 24 3
        addLove 25 2
        subHurt 25 1
        addLove 26 3
        subHurt 26 3
        addLove 27 2
        subHurt 27 1
        addLove 28 3
        subHurt 28 3
        addLove 37 3
        set 701=602
        set 10615=1
    )"},
};

// Cases for c1scene06_01, where the scene makes no chrRnd, isAlone or choose calls. The first case
// gives no answers and expects the whole run, ending in setDestination 10200. In the second case,
// "addGold 0 {650=1}" answers the first addGold call and also sets variable 650 to 1, which the
// case name calls an abort. Its expected trace keeps addGold 300, set 10600=1, startScenario 600
// and set 701=600 in the same order as the first case, and only drops the final setDestination.
const vrtest::SceneCase kC1scene06_01[] = {
    {"Takes the job starts the scenario and sets the destination", "", "", R"(
        playMidi 108 0
        page tavernMaster 2
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page parameter 1
        addGold 300
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 10600=1
        startScenario 600
        set 701=600
        setDestination 10200
    )"},
    {"An abort during the scene still starts the scenario but sets no destination", "addGold 0 {650=1}", "", R"(
        playMidi 108 0
        page tavernMaster 2
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page parameter 1
        addGold 300
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        set 10600=1
        startScenario 600
        set 701=600
    )"},
};

// Passes each kC1scene06_04 case to expectCases together with the scene function and
// chap01test::kForm, all under one test. Each case gives a different set of chrRnd, isAlone and
// choose answers, so together they cover the pick after each chrRnd call, an isAlone result of 1
// at each place it can occur, both choose results and no choose result. The only 10031 presets
// covered are 1 and 2.
TEST(Chap01Scenes, c1scene06_04) { vrtest::expectCases(c1scene06_04, kC1scene06_04, chap01test::kForm); }
// Runs the two tavern cases for c1scene06_01 in the same way, with the same form constant as the
// test above.
TEST(Chap01Scenes, c1scene06_01) { vrtest::expectCases(c1scene06_01, kC1scene06_01, chap01test::kForm); }

} // namespace
