// Scenario 31: the arrest, the cells, the cave and battle 1030, the prophet
// exposed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chap03_cases.h"

namespace {

// Each case holds a label, the scripted answers, the registers set before the scene starts, and
// the expected trace of steps. In the traces, the chrRnd answers are used in the order given, and
// noBranch shows up as a hero page where a member's page would be. All four cases end the same
// way: removeParty 4, 10044 set to 1, 13100 set to 1, startScenario 3100, then 701 set to 3100 and
// the jump to map 49, point 17. The last case sets no register at all, so this closing does not
// depend on 10024.
const vrtest::SceneCase kC3scene31_01[] = {
    {"21 present: her pages in place of the fourth pick; 23, 23, 30 and 29", "chrRnd 23 23 30 29", "10021=1 10024=1", R"(
        playMidi 116 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        mapJump 49 1
        page s31Boy 1
        mapJump 49 2
        page 24 1
        page 24 1
        page 24 1
        page s31Boy 1
        mapJump 49 3
        page 24 1
        page s31Boy 1
        page s31Boy 1
        mapJump 49 4
        page s31Boy 1
        mapJump 49 5
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page 23 1
        page 23 1
        page hero 1
        page hero 1
        set 13102=1
        stopMidi -1
        mapJump 49 15
        page hero 1
        playMidi 9 0
        page guard 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 30 1
        page 30 1
        page hero 1
        page guard 1
        page guard 1
        page 24 1
        page 21 1
        page 21 1
        page 21 1
        page hero 1
        page hero 1
        page guard 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        page guard 1
        page hero 1
        removeParty 4
        set 10044=1
        set 13100=1
        startScenario 3100
        set 701=3100
        mapJump 49 17
    )"},
    {"21 absent: 26 at the fourth pick; 26, 31 and 21", "chrRnd 25 26 31 26 21", "10024=1", R"(
        playMidi 116 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        mapJump 49 1
        page s31Boy 1
        mapJump 49 2
        page 24 1
        page 24 1
        page 24 1
        page s31Boy 1
        mapJump 49 3
        page 24 1
        page s31Boy 1
        page s31Boy 1
        mapJump 49 4
        page s31Boy 1
        mapJump 49 5
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        set 13102=1
        stopMidi -1
        mapJump 49 15
        page hero 1
        playMidi 9 0
        page guard 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 31 1
        page 31 1
        page guard 1
        page guard 1
        page 24 1
        chrRnd 23 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page guard 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 21 1
        page guard 1
        page hero 1
        removeParty 4
        set 10044=1
        set 13100=1
        startScenario 3100
        set 701=3100
        mapJump 49 17
    )"},
    {"nobody answers: 24 speaks at the third pick", "chrRnd noBranch noBranch noBranch noBranch noBranch", "10024=1", R"(
        playMidi 116 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 49 1
        page s31Boy 1
        mapJump 49 2
        page 24 1
        page 24 1
        page 24 1
        page s31Boy 1
        mapJump 49 3
        page 24 1
        page s31Boy 1
        page s31Boy 1
        mapJump 49 4
        page s31Boy 1
        mapJump 49 5
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        set 13102=1
        stopMidi -1
        mapJump 49 15
        page hero 1
        playMidi 9 0
        page guard 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 24 1
        page guard 1
        page 24 1
        chrRnd 23 25 26 27 28 29 30 31
        page hero 1
        page guard 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page guard 1
        page hero 1
        removeParty 4
        set 10044=1
        set 13100=1
        startScenario 3100
        set 701=3100
        mapJump 49 17
    )"},
    {"24's register at 0: she is removed and marked all the same", "chrRnd 24 24 23 23 23", "", R"(
        playMidi 116 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        mapJump 49 1
        page s31Boy 1
        mapJump 49 2
        page 24 1
        page 24 1
        page 24 1
        page s31Boy 1
        mapJump 49 3
        page 24 1
        page s31Boy 1
        page s31Boy 1
        mapJump 49 4
        page s31Boy 1
        mapJump 49 5
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        set 13102=1
        stopMidi -1
        mapJump 49 15
        page hero 1
        playMidi 9 0
        page guard 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        page guard 1
        page 24 1
        chrRnd 23 25 26 27 28 29 30 31
        page 23 1
        page guard 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 23 1
        page guard 1
        page hero 1
        removeParty 4
        set 10044=1
        set 13100=1
        startScenario 3100
        set 701=3100
        mapJump 49 17
    )"},
};

// Runs every case of kC3scene31_01 against c3scene31_01 with chap03test::kForm. With 10021=1, the
// first case needs only four picks, 23 23 30 29. Its fourth chrRnd step is gone, and three pages
// of 21 stand in its place. Without 10021, the second case uses five picks, 25 26 31 26 21, and
// its fourth list omits 21. When the third pick draws nothing, as in the third case, the trace
// shows a page of 24, a guard page and a second page of 24 where the picked member would have
// spoken.
TEST(Chap03Scenes, c3scene31_01) { vrtest::expectCases(c3scene31_01, kC3scene31_01, chap03test::kForm); }

// The traces only run the scene body when 13100 is exactly 1 and 13104 is unset. With no
// registers, with 13104 already set, or with 13100 at 2, the whole trace is the single playMidi
// 116 step. The body ends by setting 701 to 3102 and 13104 to 1, so a second run of the same save
// would play only the music. Each full case answers seven isAlone steps in order. An answer of 0
// gives the (group) wording and an answer of 1 gives the (alone) wording, as the second case shows
// with "isAlone 1 1 1 1 1 1 1".
const vrtest::SceneCase kC3scene31_03[] = {
    {"30 and 31 with the party, 25 opens the lock", "chrRnd 26 21 21 30 23 28 30 23 25; isAlone 0 0 0 0 0 0 0", "13100=1 10030=1 10031=1 10025=1 11505=1", R"(
        playMidi 116 0
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29
        page 21 1
        page 30 1
        page hero 1
        page 31 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、静かに。"
        playMidi 10 0
        mapJump 260 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31ProphetFirst 1 (group) "ほう、大勢だな。"
        page guard 1
        mapJump 260 2
        page hero 1
        page s31Chief 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31ProphetFirst 2 (group) "お前たちも魔法使いの仲間か。" "罪は重いぞ。"
        page hero 1
        page s31ProphetFirst 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 21 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 30 1
        page s31Prophet 1
        mapJump 260 3
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 23 1
        page s31Prophet 1
        page hero 1
        page 24 1
        mapJump 260 4
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31Prophet 1 (group) "お前たちはそこで大人しくしていろ。"
        mapJump 260 5
        page s31Prophet 1
        page s31Chief 1
        mapJump 260 6
        page hero 1
        mapJump 260 7
        chrRnd 21 23 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 30 1 (if) "シェラ、騒がないでよ。"
        stopMidi -1
        mapJump 260 8
        playMidi 116 0
        page s31Boy 1
        page s31Boy 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 23 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        mapJump 260 12
        page s31Boy 1
        page hero 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31Boy 2 (group) "みんなで行くの？" "気をつけてね。"
        page hero 1
        page 25 1
        page 25 1
        mapJump 260 9
        page soundEffect 1
        page 25 1
        page hero 1
        page s31Boy 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "俺たちが必ず助ける。"
        page s31Boy 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 25 1
        page s31Boy 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31Boy 2 (group) "気をつけて。" "みんな。"
        page hero 1
        page hero 1
        set 701=3102
        set 13104=1
        mapJump 260 11
    )"},
    {"alone, 25 present without the flag: the boy's keys", "chrRnd noBranch noBranch noBranch noBranch noBranch noBranch noBranch noBranch noBranch noBranch noBranch noBranch; isAlone 1 1 1 1 1 1 1", "13100=1 10025=1", R"(
        playMidi 116 0
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29
        page hero 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page hero 1 (alone) "一人で考えても埒が明かないな。"
        playMidi 10 0
        mapJump 260 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31ProphetFirst 1 (alone) "ほう、一人か。"
        page guard 1
        mapJump 260 2
        page hero 1
        page s31Chief 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31ProphetFirst 2 (alone) "お前も魔法使いの仲間か。" "罪は重いぞ。"
        page hero 1
        page s31ProphetFirst 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        mapJump 260 3
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page s31Prophet 1
        page hero 1
        page 24 1
        mapJump 260 4
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31Prophet 1 (alone) "お前はそこで大人しくしていろ。"
        mapJump 260 5
        page s31Prophet 1
        page s31Chief 1
        mapJump 260 6
        page hero 1
        mapJump 260 7
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        stopMidi -1
        mapJump 260 8
        playMidi 116 0
        page s31Boy 1
        page s31Boy 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        mapJump 260 12
        page s31Boy 1
        page hero 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31Boy 2 (alone) "お兄ちゃん一人で大丈夫？" "気をつけてね。"
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page s31Boy 1
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page s31Boy 1
        page hero 1
        mapJump 260 9
        page soundEffect 1
        page hero 1
        page s31Boy 1
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page s31Boy 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page hero 1 (alone) "俺が必ず助ける。"
        page s31Boy 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page s31Boy 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31Boy 2 (alone) "気をつけて。" "お兄ちゃん。"
        page hero 1
        page hero 1
        set 701=3102
        set 13104=1
        mapJump 260 11
    )"},
    {"only 30: 31's branches of the lock", "chrRnd 31 23 28 31 29 27 31 26 23 26 31 21; isAlone 0 0 0 0 0 0 0", "13100=1 10030=1", R"(
        playMidi 116 0
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 31 1
        page 31 1
        page hero 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29
        page 23 1
        page 30 1
        page hero 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、静かに。"
        playMidi 10 0
        mapJump 260 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31ProphetFirst 1 (group) "ほう、大勢だな。"
        page guard 1
        mapJump 260 2
        page hero 1
        page s31Chief 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31ProphetFirst 2 (group) "お前たちも魔法使いの仲間か。" "罪は重いぞ。"
        page hero 1
        page s31ProphetFirst 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 28 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page s31Prophet 1
        mapJump 260 3
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 29 1
        page s31Prophet 1
        page hero 1
        page 24 1
        mapJump 260 4
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31Prophet 1 (group) "お前たちはそこで大人しくしていろ。"
        mapJump 260 5
        page s31Prophet 1
        page s31Chief 1
        mapJump 260 6
        page hero 1
        mapJump 260 7
        chrRnd 21 23 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 31 1 (if) "ロゼッタ、何とかして。"
        stopMidi -1
        mapJump 260 8
        playMidi 116 0
        page s31Boy 1
        page s31Boy 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 26 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        mapJump 260 12
        page s31Boy 1
        page hero 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31Boy 2 (group) "みんなで行くの？" "気をつけてね。"
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page 23 1
        page hero 1
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page 26 1
        page 26 1
        page hero 1
        page hero 1
        mapJump 260 9
        page soundEffect 1
        page hero 1
        page s31Boy 1
        chrRnd 21 23 26 27 28 29 30 31
        page 31 1
        page 31 1
        page hero 1
        page hero 1
        page s31Boy 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "俺たちが必ず助ける。"
        page s31Boy 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 21 1
        page s31Boy 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31Boy 2 (group) "気をつけて。" "みんな。"
        page hero 1
        page hero 1
        set 701=3102
        set 13104=1
        mapJump 260 11
    )"},
    {"only 31: 30 picked after the door opens, with 31 there", "chrRnd 30 29 25 21 27 21 21 31 31 29 30 28; isAlone 0 0 0 0 0 0 0", "13100=1 10031=1", R"(
        playMidi 116 0
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29
        page 29 1
        page 31 1
        page hero 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、静かに。"
        playMidi 10 0
        mapJump 260 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31ProphetFirst 1 (group) "ほう、大勢だな。"
        page guard 1
        mapJump 260 2
        page hero 1
        page s31Chief 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31ProphetFirst 2 (group) "お前たちも魔法使いの仲間か。" "罪は重いぞ。"
        page hero 1
        page s31ProphetFirst 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 25 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 21 1
        page 21 1
        mapJump 260 3
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 27 1
        page s31Prophet 1
        page hero 1
        page 24 1
        mapJump 260 4
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31Prophet 1 (group) "お前たちはそこで大人しくしていろ。"
        mapJump 260 5
        page s31Prophet 1
        page s31Chief 1
        mapJump 260 6
        page hero 1
        mapJump 260 7
        chrRnd 21 23 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        stopMidi -1
        mapJump 260 8
        playMidi 116 0
        page s31Boy 1
        page s31Boy 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 31 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        mapJump 260 12
        page s31Boy 1
        page hero 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31Boy 2 (group) "みんなで行くの？" "気をつけてね。"
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page 31 1
        page 31 1
        page hero 1
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page 29 1
        page hero 1
        mapJump 260 9
        page soundEffect 1
        page hero 1
        page s31Boy 1
        chrRnd 21 23 26 27 28 29 30 31
        page 30 1
        page hero 1
        page s31Boy 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "俺たちが必ず助ける。"
        page s31Boy 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 28 1
        page s31Boy 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31Boy 2 (group) "気をつけて。" "みんな。"
        page hero 1
        page hero 1
        set 701=3102
        set 13104=1
        mapJump 260 11
    )"},
    {"the flag of 11505 without 25: the boy's keys; 25 and 28", "chrRnd 25 27 26 25 30 25 30 28 noBranch noBranch noBranch 25; isAlone 0 0 0 0 0 0 0", "13100=1 11505=1", R"(
        playMidi 116 0
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29
        page 27 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、静かに。"
        playMidi 10 0
        mapJump 260 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31ProphetFirst 1 (group) "ほう、大勢だな。"
        page guard 1
        mapJump 260 2
        page hero 1
        page s31Chief 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31ProphetFirst 2 (group) "お前たちも魔法使いの仲間か。" "罪は重いぞ。"
        page hero 1
        page s31ProphetFirst 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 26 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 25 1
        mapJump 260 3
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 30 1
        page s31Prophet 1
        page hero 1
        page 24 1
        mapJump 260 4
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31Prophet 1 (group) "お前たちはそこで大人しくしていろ。"
        mapJump 260 5
        page s31Prophet 1
        page s31Chief 1
        mapJump 260 6
        page hero 1
        mapJump 260 7
        chrRnd 21 23 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 30 1 (else) "方法はあるはずよ。"
        stopMidi -1
        mapJump 260 8
        playMidi 116 0
        page s31Boy 1
        page s31Boy 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 28 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        mapJump 260 12
        page s31Boy 1
        page hero 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31Boy 2 (group) "みんなで行くの？" "気をつけてね。"
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page s31Boy 1
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page s31Boy 1
        page hero 1
        mapJump 260 9
        page soundEffect 1
        page hero 1
        page s31Boy 1
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page s31Boy 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "俺たちが必ず助ける。"
        page s31Boy 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 25 1
        page s31Boy 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31Boy 2 (group) "気をつけて。" "みんな。"
        page hero 1
        page hero 1
        set 701=3102
        set 13104=1
        mapJump 260 11
    )"},
    {"28 in the line after the prophet's pages; 25 without 11505: the boy's keys", "chrRnd 27 28 23 28 21 29 23 30 21 31 27 29; isAlone 0 0 0 0 0 0 0", "13100=1 10025=1", R"(
        playMidi 116 0
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29
        page 28 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、静かに。"
        playMidi 10 0
        mapJump 260 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31ProphetFirst 1 (group) "ほう、大勢だな。"
        page guard 1
        mapJump 260 2
        page hero 1
        page s31Chief 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31ProphetFirst 2 (group) "お前たちも魔法使いの仲間か。" "罪は重いぞ。"
        page hero 1
        page s31ProphetFirst 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 23 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 28 1
        page 28 1
        mapJump 260 3
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 21 1
        page s31Prophet 1
        page hero 1
        page 24 1
        mapJump 260 4
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31Prophet 1 (group) "お前たちはそこで大人しくしていろ。"
        mapJump 260 5
        page s31Prophet 1
        page s31Chief 1
        mapJump 260 6
        page hero 1
        mapJump 260 7
        chrRnd 21 23 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 23 1
        stopMidi -1
        mapJump 260 8
        playMidi 116 0
        page s31Boy 1
        page s31Boy 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 30 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        mapJump 260 12
        page s31Boy 1
        page hero 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31Boy 2 (group) "みんなで行くの？" "気をつけてね。"
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page 21 1
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page 31 1
        page hero 1
        mapJump 260 9
        page soundEffect 1
        page hero 1
        page s31Boy 1
        chrRnd 21 23 26 27 28 29 30 31
        page 27 1
        page hero 1
        page s31Boy 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "俺たちが必ず助ける。"
        page s31Boy 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 29 1
        page s31Boy 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31Boy 2 (group) "気をつけて。" "みんな。"
        page hero 1
        page hero 1
        set 701=3102
        set 13104=1
        mapJump 260 11
    )"},
    {"before the arrest: the music only", "", "", R"(
        playMidi 116 0
    )"},
    {"played before: the music only", "", "13100=1 13104=1", R"(
        playMidi 116 0
    )"},
    {"the arrest's flag at 2: the music only", "", "13100=2", R"(
        playMidi 116 0
    )"},
    {"every pick 30, 31 not in the party: 30's own line", "chrRnd 30 30 30 30 30 30 30 30 30 30 30 30; isAlone 0 0 0 0 0 0 0", "13100=1", R"(
        playMidi 116 0
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29
        page hero 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、静かに。"
        playMidi 10 0
        mapJump 260 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31ProphetFirst 1 (group) "ほう、大勢だな。"
        page guard 1
        mapJump 260 2
        page hero 1
        page s31Chief 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31ProphetFirst 2 (group) "お前たちも魔法使いの仲間か。" "罪は重いぞ。"
        page hero 1
        page s31ProphetFirst 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 30 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 30 1
        page s31Prophet 1
        mapJump 260 3
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 30 1
        page s31Prophet 1
        page hero 1
        page 24 1
        mapJump 260 4
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31Prophet 1 (group) "お前たちはそこで大人しくしていろ。"
        mapJump 260 5
        page s31Prophet 1
        page s31Chief 1
        mapJump 260 6
        page hero 1
        mapJump 260 7
        chrRnd 21 23 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 30 1 (else) "方法はあるはずよ。"
        stopMidi -1
        mapJump 260 8
        playMidi 116 0
        page s31Boy 1
        page s31Boy 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 30 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        mapJump 260 12
        page s31Boy 1
        page hero 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31Boy 2 (group) "みんなで行くの？" "気をつけてね。"
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page 30 1
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page 30 1
        page hero 1
        mapJump 260 9
        page soundEffect 1
        page hero 1
        page s31Boy 1
        chrRnd 21 23 26 27 28 29 30 31
        page 30 1
        page hero 1
        page s31Boy 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "俺たちが必ず助ける。"
        page s31Boy 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 30 1
        page s31Boy 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31Boy 2 (group) "気をつけて。" "みんな。"
        page hero 1
        page hero 1
        set 701=3102
        set 13104=1
        mapJump 260 11
    )"},
    {"every pick 30, 31 in the party: 30 names her", "chrRnd 30 30 30 30 30 30 30 30 30 30 30 30; isAlone 0 0 0 0 0 0 0", "13100=1 10031=1", R"(
        playMidi 116 0
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29
        page hero 1
        page 31 1
        page hero 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、静かに。"
        playMidi 10 0
        mapJump 260 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31ProphetFirst 1 (group) "ほう、大勢だな。"
        page guard 1
        mapJump 260 2
        page hero 1
        page s31Chief 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31ProphetFirst 2 (group) "お前たちも魔法使いの仲間か。" "罪は重いぞ。"
        page hero 1
        page s31ProphetFirst 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 30 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 30 1
        page s31Prophet 1
        mapJump 260 3
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 30 1
        page s31Prophet 1
        page hero 1
        page 24 1
        mapJump 260 4
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31Prophet 1 (group) "お前たちはそこで大人しくしていろ。"
        mapJump 260 5
        page s31Prophet 1
        page s31Chief 1
        mapJump 260 6
        page hero 1
        mapJump 260 7
        chrRnd 21 23 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 30 1 (if) "シェラ、騒がないでよ。"
        stopMidi -1
        mapJump 260 8
        playMidi 116 0
        page s31Boy 1
        page s31Boy 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 30 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        mapJump 260 12
        page s31Boy 1
        page hero 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31Boy 2 (group) "みんなで行くの？" "気をつけてね。"
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page 30 1
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page 30 1
        page hero 1
        mapJump 260 9
        page soundEffect 1
        page hero 1
        page s31Boy 1
        chrRnd 21 23 26 27 28 29 30 31
        page 30 1
        page hero 1
        page s31Boy 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "俺たちが必ず助ける。"
        page s31Boy 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 30 1
        page s31Boy 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31Boy 2 (group) "気をつけて。" "みんな。"
        page hero 1
        page hero 1
        set 701=3102
        set 13104=1
        mapJump 260 11
    )"},
    {"every pick 30, 31's register at 2: read as not in the party", "chrRnd 30 30 30 30 30 30 30 30 30 30 30 30; isAlone 0 0 0 0 0 0 0", "13100=1 10031=2", R"(
        playMidi 116 0
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29
        page hero 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、静かに。"
        playMidi 10 0
        mapJump 260 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31ProphetFirst 1 (group) "ほう、大勢だな。"
        page guard 1
        mapJump 260 2
        page hero 1
        page s31Chief 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31ProphetFirst 2 (group) "お前たちも魔法使いの仲間か。" "罪は重いぞ。"
        page hero 1
        page s31ProphetFirst 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 30 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 30 1
        page s31Prophet 1
        mapJump 260 3
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 30 1
        page s31Prophet 1
        page hero 1
        page 24 1
        mapJump 260 4
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31Prophet 1 (group) "お前たちはそこで大人しくしていろ。"
        mapJump 260 5
        page s31Prophet 1
        page s31Chief 1
        mapJump 260 6
        page hero 1
        mapJump 260 7
        chrRnd 21 23 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 30 1 (else) "方法はあるはずよ。"
        stopMidi -1
        mapJump 260 8
        playMidi 116 0
        page s31Boy 1
        page s31Boy 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 30 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        mapJump 260 12
        page s31Boy 1
        page hero 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31Boy 2 (group) "みんなで行くの？" "気をつけてね。"
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page 30 1
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page 30 1
        page hero 1
        mapJump 260 9
        page soundEffect 1
        page hero 1
        page s31Boy 1
        chrRnd 21 23 26 27 28 29 30 31
        page 30 1
        page hero 1
        page s31Boy 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "俺たちが必ず助ける。"
        page s31Boy 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 30 1
        page s31Boy 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31Boy 2 (group) "気をつけて。" "みんな。"
        page hero 1
        page hero 1
        set 701=3102
        set 13104=1
        mapJump 260 11
    )"},
    {"every pick 31, 30 not in the party: 31's own line", "chrRnd 31 31 31 31 31 31 31 31 31 31 31 31; isAlone 0 0 0 0 0 0 0", "13100=1", R"(
        playMidi 116 0
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 31 1
        page 31 1
        page hero 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29
        page hero 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、静かに。"
        playMidi 10 0
        mapJump 260 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31ProphetFirst 1 (group) "ほう、大勢だな。"
        page guard 1
        mapJump 260 2
        page hero 1
        page s31Chief 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31ProphetFirst 2 (group) "お前たちも魔法使いの仲間か。" "罪は重いぞ。"
        page hero 1
        page s31ProphetFirst 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 31 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page s31Prophet 1
        mapJump 260 3
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 31 1
        page s31Prophet 1
        page hero 1
        page 24 1
        mapJump 260 4
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31Prophet 1 (group) "お前たちはそこで大人しくしていろ。"
        mapJump 260 5
        page s31Prophet 1
        page s31Chief 1
        mapJump 260 6
        page hero 1
        mapJump 260 7
        chrRnd 21 23 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 31 1 (else) "どうするの？"
        stopMidi -1
        mapJump 260 8
        playMidi 116 0
        page s31Boy 1
        page s31Boy 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 31 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        mapJump 260 12
        page s31Boy 1
        page hero 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31Boy 2 (group) "みんなで行くの？" "気をつけてね。"
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page 31 1
        page 31 1
        page hero 1
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page 31 1
        page hero 1
        mapJump 260 9
        page soundEffect 1
        page hero 1
        page s31Boy 1
        chrRnd 21 23 26 27 28 29 30 31
        page 31 1
        page 31 1
        page hero 1
        page hero 1
        page s31Boy 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "俺たちが必ず助ける。"
        page s31Boy 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 31 1
        page s31Boy 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31Boy 2 (group) "気をつけて。" "みんな。"
        page hero 1
        page hero 1
        set 701=3102
        set 13104=1
        mapJump 260 11
    )"},
    {"every pick 31, 30 in the party: 31 names her", "chrRnd 31 31 31 31 31 31 31 31 31 31 31 31; isAlone 0 0 0 0 0 0 0", "13100=1 10030=1", R"(
        playMidi 116 0
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 31 1
        page 31 1
        page hero 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29
        page hero 1
        page 30 1
        page hero 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、静かに。"
        playMidi 10 0
        mapJump 260 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31ProphetFirst 1 (group) "ほう、大勢だな。"
        page guard 1
        mapJump 260 2
        page hero 1
        page s31Chief 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31ProphetFirst 2 (group) "お前たちも魔法使いの仲間か。" "罪は重いぞ。"
        page hero 1
        page s31ProphetFirst 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 31 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page s31Prophet 1
        mapJump 260 3
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 31 1
        page s31Prophet 1
        page hero 1
        page 24 1
        mapJump 260 4
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31Prophet 1 (group) "お前たちはそこで大人しくしていろ。"
        mapJump 260 5
        page s31Prophet 1
        page s31Chief 1
        mapJump 260 6
        page hero 1
        mapJump 260 7
        chrRnd 21 23 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 31 1 (if) "ロゼッタ、何とかして。"
        stopMidi -1
        mapJump 260 8
        playMidi 116 0
        page s31Boy 1
        page s31Boy 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 31 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        mapJump 260 12
        page s31Boy 1
        page hero 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31Boy 2 (group) "みんなで行くの？" "気をつけてね。"
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page 31 1
        page 31 1
        page hero 1
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page 31 1
        page hero 1
        mapJump 260 9
        page soundEffect 1
        page hero 1
        page s31Boy 1
        chrRnd 21 23 26 27 28 29 30 31
        page 31 1
        page 31 1
        page hero 1
        page hero 1
        page s31Boy 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "俺たちが必ず助ける。"
        page s31Boy 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 31 1
        page s31Boy 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31Boy 2 (group) "気をつけて。" "みんな。"
        page hero 1
        page hero 1
        set 701=3102
        set 13104=1
        mapJump 260 11
    )"},
    {"every pick 31, 30's register at 2: read as not in the party", "chrRnd 31 31 31 31 31 31 31 31 31 31 31 31; isAlone 0 0 0 0 0 0 0", "13100=1 10030=2", R"(
        playMidi 116 0
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 31 1
        page 31 1
        page hero 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29
        page hero 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、静かに。"
        playMidi 10 0
        mapJump 260 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31ProphetFirst 1 (group) "ほう、大勢だな。"
        page guard 1
        mapJump 260 2
        page hero 1
        page s31Chief 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31ProphetFirst 2 (group) "お前たちも魔法使いの仲間か。" "罪は重いぞ。"
        page hero 1
        page s31ProphetFirst 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 31 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page s31Prophet 1
        mapJump 260 3
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 31 1
        page s31Prophet 1
        page hero 1
        page 24 1
        mapJump 260 4
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31Prophet 1 (group) "お前たちはそこで大人しくしていろ。"
        mapJump 260 5
        page s31Prophet 1
        page s31Chief 1
        mapJump 260 6
        page hero 1
        mapJump 260 7
        chrRnd 21 23 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 31 1 (else) "どうするの？"
        stopMidi -1
        mapJump 260 8
        playMidi 116 0
        page s31Boy 1
        page s31Boy 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 31 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        page hero 1
        page s31Boy 1
        mapJump 260 12
        page s31Boy 1
        page hero 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31Boy 2 (group) "みんなで行くの？" "気をつけてね。"
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page 31 1
        page 31 1
        page hero 1
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page 31 1
        page hero 1
        mapJump 260 9
        page soundEffect 1
        page hero 1
        page s31Boy 1
        chrRnd 21 23 26 27 28 29 30 31
        page 31 1
        page 31 1
        page hero 1
        page hero 1
        page s31Boy 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "俺たちが必ず助ける。"
        page s31Boy 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 31 1
        page s31Boy 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31Boy 2 (group) "気をつけて。" "みんな。"
        page hero 1
        page hero 1
        set 701=3102
        set 13104=1
        mapJump 260 11
    )"},
};

// Runs every case of kC3scene31_03 against c3scene31_03 with chap03test::kForm. The number of
// picks depends on the lock. When both 10025 and 11505 are 1, 25's pages replace three chrRnd
// steps whose lists leave out 25, so the first case uses nine picks. It uses twelve when either
// register is missing. Only the value 1 counts for 30 and 31. With 10031=2 or 10030=2, the pick
// before the cell scene gives the (else) line, as if the other were absent, while 10031=1 or
// 10030=1 gives the (if) line that names her.
TEST(Chap03Scenes, c3scene31_03) { vrtest::expectCases(c3scene31_03, kC3scene31_03, chap03test::kForm); }

// Covers the short scene that sets 13106 at its end after playMidi 115. It makes two picks: the
// first from the nine-id list, the second from a list that drops 31. With 10031=1, the first case
// adds eight pages of 31 and the hero after the second pick's pages, ending in two pages of 31.
// The other cases, without 10031, end straight after their picks. The number of pages a pick
// yields depends on who is picked and where. For example, 23 gives one page at either pick, while
// 30 gives 30 and hero first, but 30, 30 and hero second.
const vrtest::SceneCase kC3scene31_07[] = {
    {"31 present: 21 and 26", "chrRnd 21 26", "10031=1", R"(
        playMidi 115 0
        chrRnd 21 23 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30
        page 26 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page 31 1
        set 13106=1
    )"},
    {"nobody answers, 30 in the second", "chrRnd noBranch 30", "", R"(
        playMidi 115 0
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30
        page 30 1
        page 30 1
        page hero 1
        set 13106=1
    )"},
    {"23 and 23", "chrRnd 23 23", "", R"(
        playMidi 115 0
        chrRnd 21 23 25 26 27 28 29 30 31
        page 23 1
        chrRnd 21 23 25 26 27 28 29 30
        page 23 1
        set 13106=1
    )"},
    {"30 and nobody", "chrRnd 30 noBranch", "", R"(
        playMidi 115 0
        chrRnd 21 23 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30
        page hero 1
        set 13106=1
    )"},
};

// Runs every case of kC3scene31_07 against c3scene31_07 with chap03test::kForm. A noBranch answer
// at either pick leaves a single hero page. This is why "30 and nobody" ends with one hero page
// before 13106 is set. "nobody answers, 30 in the second" starts with one hero page and then gives
// 30's two pages and a hero page.
TEST(Chap03Scenes, c3scene31_07) { vrtest::expectCases(c3scene31_07, kC3scene31_07, chap03test::kForm); }

// Covers the cave scene and battle 1030. After map 59, point 2, the trace checks isCharacter for
// slots 0 through 11 in turn. A setMp step with 0 follows only the slots whose scripted answer is
// 1. For example, "isCharacter 1 0 1 0 0 0 0 0 0 0 0 1" gives setMp for slots 0, 2 and 11, while
// twelve ones give all twelve. The first of 21, 23 or 25 present to speak there is followed by
// setting 13107 to 1. That step is missing when 13107 starts at 1, as in the fifth case. With
// 10031=1, the eight-id and three-id isAlone checks before the battle give way to two pages of 31.
const vrtest::SceneCase kC3scene31_08[] = {
    {"won: 21, 23, 25 and 31 present; 21 reacts first", "chrRnd 27 21 31 28 23 26 26 29 23; isAlone 0 0; isCharacter 1 0 1 0 0 0 0 0 0 0 0 1; battle 0", "10021=1 10023=1 10025=1 10031=1 10044=1", R"(
        playMidi 10 0
        mapJump 59 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page 27 1
        mapJump 59 10
        drawEV 310 1 1
        page hero 1
        page 24 1
        page s31SpiderFirst 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        page 31 1
        page hero 1
        page s31SpiderFirst 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 31 1
        page 31 1
        page s31SpiderFirst 1
        page s31SpiderFirst 1
        page hero 1
        page s31SpiderFirst 1
        page hero 1
        page s31Spider 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 28 1
        page 28 1
        page hero 1
        page s31Spider 1
        page s31Spider 1
        page hero 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 25 26 27 28 29 30 31
        page 23 1
        page s31Spider 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 26 1
        page 26 1
        page 26 1
        page hero 1
        page hero 1
        page s31Spider 1
        clearCG 1
        mapJump 59 2
        isCharacter 0
        setMp 0 0
        isCharacter 1
        isCharacter 2
        setMp 2 0
        isCharacter 3
        isCharacter 4
        isCharacter 5
        isCharacter 6
        isCharacter 7
        isCharacter 8
        isCharacter 9
        isCharacter 10
        isCharacter 11
        setMp 11 0
        page 21 1
        set 13107=1
        page 23 1
        page 25 1
        page hero 1
        page s31Spider 1
        page 31 1
        page 31 1
        page hero 1
        page hero 1
        page s31Spider 1
        page s31Spider 1
        closeEventView
        battle 1030
        viewBattleAfter
        openEventView
        playMidi 115 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s31Spider 1 (group) "ば、馬鹿な……人間どもに……。"
        mapJump 59 3
        page hero 1
        mapJump 59 4
        page hero 1
        page s31Spider 1
        mapJump 59 5
        page hero 1
        playMidi 3 0
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page 26 1
        page 24 1
        mapJump 59 10
        page 24 1
        mapJump 59 6
        page hero 1
        mapJump 59 7
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page 29 1
        page hero 1
        page hero 1
        mapJump 59 8
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        addParty 4
        set 10044=0
        set 13110=1
        mapJump 59 9
        set 701=3106
        mapJump 59 11
        setDestination 11600
    )"},
    {"lost: nothing after the battle", "chrRnd 28 noBranch 29 noBranch noBranch noBranch; isAlone 0 0 0; battle 0 {650=2}", "10044=1", R"(
        playMidi 10 0
        mapJump 59 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page 28 1
        mapJump 59 10
        drawEV 310 1 1
        page hero 1
        page 24 1
        page s31SpiderFirst 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page s31SpiderFirst 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 29 1
        page s31SpiderFirst 1
        page s31SpiderFirst 1
        page hero 1
        page s31Spider 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page s31Spider 1
        page s31Spider 1
        page hero 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 25 26 27 28 29 30 31
        page s31Spider 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page s31Spider 1
        clearCG 1
        mapJump 59 2
        isCharacter 0
        isCharacter 1
        isCharacter 2
        isCharacter 3
        isCharacter 4
        isCharacter 5
        isCharacter 6
        isCharacter 7
        isCharacter 8
        isCharacter 9
        isCharacter 10
        isCharacter 11
        page hero 1
        page s31Spider 1
        isAlone 21 23 25 26 27 28 29 30 (== 1)
        isAlone 21 23 28 (== 1)
        page s31Spider 1
        page hero 1
        page s31Spider 1
        closeEventView
        battle 1030
    )"},
    {"alone: no lines between the monster's pages; 25 reacts first", "chrRnd 31 noBranch noBranch noBranch noBranch noBranch noBranch noBranch; isAlone 1 1 1; isCharacter 0 0 0 0 0 0 0 0 0 0 0 0; battle 0", "10025=1 10044=1", R"(
        playMidi 10 0
        mapJump 59 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 31 1
        page 31 1
        mapJump 59 10
        drawEV 310 1 1
        page hero 1
        page 24 1
        page s31SpiderFirst 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page s31SpiderFirst 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page s31SpiderFirst 1
        page hero 1
        page s31Spider 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page s31Spider 1
        page s31Spider 1
        page hero 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        page s31Spider 1
        clearCG 1
        mapJump 59 2
        isCharacter 0
        isCharacter 1
        isCharacter 2
        isCharacter 3
        isCharacter 4
        isCharacter 5
        isCharacter 6
        isCharacter 7
        isCharacter 8
        isCharacter 9
        isCharacter 10
        isCharacter 11
        page 25 1
        set 13107=1
        page hero 1
        page s31Spider 1
        isAlone 21 23 25 26 27 28 29 30 (== 1)
        page s31Spider 1
        page hero 1
        page s31Spider 1
        closeEventView
        battle 1030
        viewBattleAfter
        openEventView
        playMidi 115 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s31Spider 1 (alone) "ば、馬鹿な……人間一人に……。"
        mapJump 59 3
        page hero 1
        mapJump 59 4
        page hero 1
        page s31Spider 1
        mapJump 59 5
        page hero 1
        playMidi 3 0
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        mapJump 59 10
        page 24 1
        mapJump 59 6
        page hero 1
        mapJump 59 7
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 59 8
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        addParty 4
        set 10044=0
        set 13110=1
        mapJump 59 9
        set 701=3106
        mapJump 59 11
        setDestination 11600
    )"},
    {"23 alone of the three: her first reaction; 21, 23 and 28 away", "chrRnd 23 23 23 23 21 21 31 24 21; isAlone 0 0 1 0; isCharacter 1 1 1 1 1 1 1 1 1 1 1 1; battle 0", "10023=1 12101=1", R"(
        playMidi 10 0
        mapJump 59 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 23 1
        mapJump 59 10
        drawEV 310 1 1
        page hero 1
        page 24 1
        page s31SpiderFirst 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        page s31SpiderFirst 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 23 1
        page s31SpiderFirst 1
        page hero 1
        page s31Spider 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 23 1
        page s31Spider 1
        page s31Spider 1
        page hero 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 25 26 27 28 29 30 31
        page 21 1
        page s31Spider 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 21 1
        page 21 1
        page s31Spider 1
        clearCG 1
        mapJump 59 2
        isCharacter 0
        setMp 0 0
        isCharacter 1
        setMp 1 0
        isCharacter 2
        setMp 2 0
        isCharacter 3
        setMp 3 0
        isCharacter 4
        setMp 4 0
        isCharacter 5
        setMp 5 0
        isCharacter 6
        setMp 6 0
        isCharacter 7
        setMp 7 0
        isCharacter 8
        setMp 8 0
        isCharacter 9
        setMp 9 0
        isCharacter 10
        setMp 10 0
        isCharacter 11
        setMp 11 0
        page 23 1
        set 13107=1
        page hero 1
        page s31Spider 1
        isAlone 21 23 25 26 27 28 29 30 (== 1)
        isAlone 21 23 28 (== 1)
        page s31Spider 1
        page s31Spider 1
        closeEventView
        battle 1030
        viewBattleAfter
        openEventView
        playMidi 115 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s31Spider 1 (group) "ば、馬鹿な……人間どもに……。"
        mapJump 59 3
        page hero 1
        mapJump 59 4
        page hero 1
        page s31Spider 1
        mapJump 59 5
        page hero 1
        playMidi 3 0
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page hero 1
        page 31 1
        page 31 1
        mapJump 59 10
        page 24 1
        mapJump 59 6
        page hero 1
        page 24 1
        page hero 1
        mapJump 59 7
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        mapJump 59 8
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        addParty 4
        set 13110=1
        mapJump 59 9
        set 701=3106
        mapJump 59 11
        setDestination 11600
    )"},
    {"23 and 25 with the flag set before: second reactions; the last wording", "chrRnd 21 25 25 25 25 25 24 29 30; isAlone 0 0 0 0 0; battle 0", "10023=1 10025=1 13107=1", R"(
        playMidi 10 0
        mapJump 59 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 21 1
        mapJump 59 10
        drawEV 310 1 1
        page hero 1
        page 24 1
        page s31SpiderFirst 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        page s31SpiderFirst 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 25 1
        page s31SpiderFirst 1
        page hero 1
        page s31Spider 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 25 1
        page s31Spider 1
        page s31Spider 1
        page hero 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 25 26 27 28 29 30 31
        page 25 1
        page s31Spider 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        page s31Spider 1
        clearCG 1
        mapJump 59 2
        isCharacter 0
        isCharacter 1
        isCharacter 2
        isCharacter 3
        isCharacter 4
        isCharacter 5
        isCharacter 6
        isCharacter 7
        isCharacter 8
        isCharacter 9
        isCharacter 10
        isCharacter 11
        page 23 1
        page 25 1
        page hero 1
        page s31Spider 1
        isAlone 21 23 25 26 27 28 29 30 (== 1)
        isAlone 21 23 28 (== 1)
        page s31Spider 1
        page hero 1
        page s31Spider 1
        closeEventView
        battle 1030
        viewBattleAfter
        openEventView
        playMidi 115 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s31Spider 1 (group) "ば、馬鹿な……人間どもに……。"
        mapJump 59 3
        page hero 1
        mapJump 59 4
        page hero 1
        page s31Spider 1
        mapJump 59 5
        page hero 1
        playMidi 3 0
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        mapJump 59 10
        page 24 1
        mapJump 59 6
        page hero 1
        mapJump 59 7
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page 29 1
        page hero 1
        page hero 1
        mapJump 59 8
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        addParty 4
        set 13110=1
        mapJump 59 9
        set 701=3106
        mapJump 59 11
        setDestination 11600
    )"},
    {"23 alone of the three: her first reaction; 21, 23 and 28 away; flag 12101 at 2 instead (not 1)", "chrRnd 23 23 23 23 21 21 31 24 21; isAlone 0 0 1 0; isCharacter 1 1 1 1 1 1 1 1 1 1 1 1; battle 0", "10023=1 12101=2", R"(
        playMidi 10 0
        mapJump 59 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 23 1
        mapJump 59 10
        drawEV 310 1 1
        page hero 1
        page 24 1
        page s31SpiderFirst 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        page s31SpiderFirst 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 23 1
        page s31SpiderFirst 1
        page hero 1
        page s31Spider 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 23 1
        page s31Spider 1
        page s31Spider 1
        page hero 1
        isAlone 21 23 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 25 26 27 28 29 30 31
        page 21 1
        page s31Spider 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 21 1
        page 21 1
        page s31Spider 1
        clearCG 1
        mapJump 59 2
        isCharacter 0
        setMp 0 0
        isCharacter 1
        setMp 1 0
        isCharacter 2
        setMp 2 0
        isCharacter 3
        setMp 3 0
        isCharacter 4
        setMp 4 0
        isCharacter 5
        setMp 5 0
        isCharacter 6
        setMp 6 0
        isCharacter 7
        setMp 7 0
        isCharacter 8
        setMp 8 0
        isCharacter 9
        setMp 9 0
        isCharacter 10
        setMp 10 0
        isCharacter 11
        setMp 11 0
        page 23 1
        set 13107=1
        page hero 1
        page s31Spider 1
        isAlone 21 23 25 26 27 28 29 30 (== 1)
        isAlone 21 23 28 (== 1)
        page s31Spider 1
        page s31Spider 1
        closeEventView
        battle 1030
        viewBattleAfter
        openEventView
        playMidi 115 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s31Spider 1 (group) "ば、馬鹿な……人間どもに……。"
        mapJump 59 3
        page hero 1
        mapJump 59 4
        page hero 1
        page s31Spider 1
        mapJump 59 5
        page hero 1
        playMidi 3 0
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page hero 1
        page 31 1
        page 31 1
        mapJump 59 10
        page 24 1
        mapJump 59 6
        page hero 1
        mapJump 59 7
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        mapJump 59 8
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        addParty 4
        set 13110=1
        mapJump 59 9
        set 701=3106
        mapJump 59 11
        setDestination 11600
    )"},
};

// Runs every case of kC3scene31_08 against c3scene31_08 with chap03test::kForm. The case labelled
// lost gives its battle step "{650=2}", and its trace stops at battle 1030 with no
// viewBattleAfter. The won cases go on to addParty 4, set 13110 to 1, set 701 to 3106 and
// setDestination 11600. Of the cases, only those starting with 10044=1 show the step that sets
// 10044 to 0. With 12101=1, the hero pages at point 6 carry an extra page of 24 and hero page, but
// the sixth case shows that 12101=2 drops them, as if the register were unset.
TEST(Chap03Scenes, c3scene31_08) { vrtest::expectCases(c3scene31_08, kC3scene31_08, chap03test::kForm); }

// Covers the same after-battle steps that kC3scene31_08 expects from playMidi 115 onward, with no
// battle before them. The first isAlone answer picks the monster's (group) or (alone) line. Three
// picks follow: the first from the nine-id list, and the next two from lists that include 24. In
// the first case the first pick of 26 yields 26 and 24. The second pick of 29 yields two pages of
// 29 and two hero pages. With 12101=1, the same case also gets the page of 24 and hero page after
// point 6.
const vrtest::SceneCase kC3scene31_08a[] = {
    {"with the party: 26, 29 and 21; 12101", "isAlone 0; chrRnd 26 29 21", "12101=1 10044=1", R"(
        playMidi 115 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s31Spider 1 (group) "ば、馬鹿な……人間どもに……。"
        mapJump 59 3
        page hero 1
        mapJump 59 4
        page hero 1
        page s31Spider 1
        mapJump 59 5
        page hero 1
        playMidi 3 0
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page 26 1
        page 24 1
        mapJump 59 10
        page 24 1
        mapJump 59 6
        page hero 1
        page 24 1
        page hero 1
        mapJump 59 7
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page 29 1
        page hero 1
        page hero 1
        mapJump 59 8
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        addParty 4
        set 10044=0
        set 13110=1
        mapJump 59 9
        set 701=3106
        mapJump 59 11
        setDestination 11600
    )"},
    {"alone: nobody answers", "isAlone 1; chrRnd noBranch noBranch noBranch", "10044=1", R"(
        playMidi 115 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s31Spider 1 (alone) "ば、馬鹿な……人間一人に……。"
        mapJump 59 3
        page hero 1
        mapJump 59 4
        page hero 1
        page s31Spider 1
        mapJump 59 5
        page hero 1
        playMidi 3 0
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        mapJump 59 10
        page 24 1
        mapJump 59 6
        page hero 1
        mapJump 59 7
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 59 8
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        addParty 4
        set 10044=0
        set 13110=1
        mapJump 59 9
        set 701=3106
        mapJump 59 11
        setDestination 11600
    )"},
    {"31, 24 and 24", "isAlone 0; chrRnd 31 24 24", "10044=1", R"(
        playMidi 115 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s31Spider 1 (group) "ば、馬鹿な……人間どもに……。"
        mapJump 59 3
        page hero 1
        mapJump 59 4
        page hero 1
        page s31Spider 1
        mapJump 59 5
        page hero 1
        playMidi 3 0
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page hero 1
        page 31 1
        page 31 1
        mapJump 59 10
        page 24 1
        mapJump 59 6
        page hero 1
        mapJump 59 7
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        mapJump 59 8
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        addParty 4
        set 10044=0
        set 13110=1
        mapJump 59 9
        set 701=3106
        mapJump 59 11
        setDestination 11600
    )"},
    {"25, 21 and 30", "isAlone 0; chrRnd 25 21 30", "", R"(
        playMidi 115 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s31Spider 1 (group) "ば、馬鹿な……人間どもに……。"
        mapJump 59 3
        page hero 1
        mapJump 59 4
        page hero 1
        page s31Spider 1
        mapJump 59 5
        page hero 1
        playMidi 3 0
        chrRnd 21 23 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        mapJump 59 10
        page 24 1
        mapJump 59 6
        page hero 1
        mapJump 59 7
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        mapJump 59 8
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        addParty 4
        set 13110=1
        mapJump 59 9
        set 701=3106
        mapJump 59 11
        setDestination 11600
    )"},
};

// Runs every case of kC3scene31_08a against c3scene31_08a with chap03test::kForm. The first three
// cases start with 10044=1, and their traces include setting 10044 to 0 before 13110. The fourth
// case starts with no register, and its trace goes straight from addParty 4 to setting 13110. This
// pairs with kC3scene31_01, where removeParty 4 is followed by setting 10044 to 1. In the alone
// case, each noBranch pick becomes a single hero page, and the (alone) wording follows from the
// isAlone answer of 1.
TEST(Chap03Scenes, c3scene31_08a) { vrtest::expectCases(c3scene31_08a, kC3scene31_08a, chap03test::kForm); }

// Covers the scene that exposes the prophet. It sets 262 to 1, jumps to map 49, point 18, and runs
// a fixed stretch of guard, prophet and chief pages across map 259, points 1 to 4. Five picks
// follow from the ten-id list that includes 24. The trace ends by clearing 262, setting 701 to
// 3110, setting 13101, 13111 and 13190, clearing the destination set by kC3scene31_08, ending
// scenario 3100 begun in kC3scene31_01, and setting 701 to 3199. No case here sets a register
// first, so only the picks change the trace.
const vrtest::SceneCase kC3scene31_11[] = {
    {"26, 21, 23 and 21", "chrRnd 26 21 25 27 21", "", R"(
        playMidi 10 0
        set 262=1
        mapJump 49 18
        page guard 1
        page guard 1
        page guard 1
        page guard 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Chief 1
        mapJump 259 1
        page s31Prophet 1
        page s31Prophet 1
        mapJump 259 2
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Chief 1
        page guard 1
        mapJump 259 3
        page s31Prophet 1
        mapJump 259 4
        page guard 1
        playMidi 9 0
        page hero 1
        page hero 1
        page s31Prophet 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page s31Prophet 1
        page guard 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page 21 1
        page s31Prophet 1
        page hero 1
        page hero 1
        page hero 1
        page guard 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page s31Prophet 1
        page hero 1
        mapJump 259 5
        page s31Prophet 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page s31Prophet 1
        page hero 1
        page guard 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page 21 1
        page s31Chief 1
        page s31Chief 1
        page s31Chief 1
        page s31Chief 1
        page s31Prophet 1
        page hero 1
        page hero 1
        page guard 1
        page guard 1
        page guard 1
        mapJump 259 6
        page s31Prophet 1
        set 262=0
        set 701=3110
        set 13101=1
        set 13111=1
        set 13190=1
        clearDestination
        endScenario 3100
        set 701=3199
        mapJump 259 8
    )"},
    {"31, 24 and 23", "chrRnd 31 24 28 29 23", "", R"(
        playMidi 10 0
        set 262=1
        mapJump 49 18
        page guard 1
        page guard 1
        page guard 1
        page guard 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Chief 1
        mapJump 259 1
        page s31Prophet 1
        page s31Prophet 1
        mapJump 259 2
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Chief 1
        page guard 1
        mapJump 259 3
        page s31Prophet 1
        mapJump 259 4
        page guard 1
        playMidi 9 0
        page hero 1
        page hero 1
        page s31Prophet 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page s31Prophet 1
        page guard 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page s31Prophet 1
        page hero 1
        page hero 1
        page hero 1
        page guard 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page s31Prophet 1
        page hero 1
        mapJump 259 5
        page s31Prophet 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page s31Prophet 1
        page hero 1
        page guard 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page 23 1
        page s31Chief 1
        page s31Chief 1
        page s31Chief 1
        page s31Chief 1
        page s31Prophet 1
        page hero 1
        page hero 1
        page guard 1
        page guard 1
        page guard 1
        mapJump 259 6
        page s31Prophet 1
        set 262=0
        set 701=3110
        set 13101=1
        set 13111=1
        set 13190=1
        clearDestination
        endScenario 3100
        set 701=3199
        mapJump 259 8
    )"},
    {"nobody answers", "chrRnd noBranch noBranch noBranch noBranch noBranch", "", R"(
        playMidi 10 0
        set 262=1
        mapJump 49 18
        page guard 1
        page guard 1
        page guard 1
        page guard 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Chief 1
        mapJump 259 1
        page s31Prophet 1
        page s31Prophet 1
        mapJump 259 2
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Chief 1
        page guard 1
        mapJump 259 3
        page s31Prophet 1
        mapJump 259 4
        page guard 1
        playMidi 9 0
        page hero 1
        page hero 1
        page s31Prophet 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page s31Prophet 1
        page guard 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page s31Prophet 1
        page hero 1
        page hero 1
        page hero 1
        page guard 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page s31Prophet 1
        page hero 1
        mapJump 259 5
        page s31Prophet 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page s31Prophet 1
        page hero 1
        page guard 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page s31Chief 1
        page s31Chief 1
        page s31Chief 1
        page s31Chief 1
        page s31Prophet 1
        page hero 1
        page hero 1
        page guard 1
        page guard 1
        page guard 1
        mapJump 259 6
        page s31Prophet 1
        set 262=0
        set 701=3110
        set 13101=1
        set 13111=1
        set 13190=1
        clearDestination
        endScenario 3100
        set 701=3199
        mapJump 259 8
    )"},
    {"21, 29 and 24", "chrRnd 21 29 30 31 24", "", R"(
        playMidi 10 0
        set 262=1
        mapJump 49 18
        page guard 1
        page guard 1
        page guard 1
        page guard 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Chief 1
        mapJump 259 1
        page s31Prophet 1
        page s31Prophet 1
        mapJump 259 2
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Chief 1
        page guard 1
        mapJump 259 3
        page s31Prophet 1
        mapJump 259 4
        page guard 1
        playMidi 9 0
        page hero 1
        page hero 1
        page s31Prophet 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page s31Prophet 1
        page guard 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page 29 1
        page guard 1
        page s31Prophet 1
        page hero 1
        page hero 1
        page hero 1
        page guard 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page s31Prophet 1
        page hero 1
        mapJump 259 5
        page s31Prophet 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page s31Prophet 1
        page hero 1
        page guard 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page guard 1
        page hero 1
        page s31Chief 1
        page s31Chief 1
        page s31Chief 1
        page s31Chief 1
        page s31Prophet 1
        page hero 1
        page hero 1
        page guard 1
        page guard 1
        page guard 1
        mapJump 259 6
        page s31Prophet 1
        set 262=0
        set 701=3110
        set 13101=1
        set 13111=1
        set 13190=1
        clearDestination
        endScenario 3100
        set 701=3199
        mapJump 259 8
    )"},
    {"25 and 31", "chrRnd 25 31 26 23 25", "", R"(
        playMidi 10 0
        set 262=1
        mapJump 49 18
        page guard 1
        page guard 1
        page guard 1
        page guard 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Chief 1
        mapJump 259 1
        page s31Prophet 1
        page s31Prophet 1
        mapJump 259 2
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Chief 1
        page guard 1
        mapJump 259 3
        page s31Prophet 1
        mapJump 259 4
        page guard 1
        playMidi 9 0
        page hero 1
        page hero 1
        page s31Prophet 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page s31Prophet 1
        page guard 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page 31 1
        page s31Prophet 1
        page hero 1
        page hero 1
        page hero 1
        page guard 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page s31Prophet 1
        page hero 1
        mapJump 259 5
        page s31Prophet 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page s31Prophet 1
        page hero 1
        page guard 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page 25 1
        page 25 1
        page guard 1
        page s31Chief 1
        page s31Chief 1
        page s31Chief 1
        page s31Chief 1
        page s31Prophet 1
        page hero 1
        page hero 1
        page guard 1
        page guard 1
        page guard 1
        mapJump 259 6
        page s31Prophet 1
        set 262=0
        set 701=3110
        set 13101=1
        set 13111=1
        set 13190=1
        clearDestination
        endScenario 3100
        set 701=3199
        mapJump 259 8
    )"},
    {"26 in the last line", "chrRnd 27 23 27 21 26", "", R"(
        playMidi 10 0
        set 262=1
        mapJump 49 18
        page guard 1
        page guard 1
        page guard 1
        page guard 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Chief 1
        mapJump 259 1
        page s31Prophet 1
        page s31Prophet 1
        mapJump 259 2
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Chief 1
        page guard 1
        mapJump 259 3
        page s31Prophet 1
        mapJump 259 4
        page guard 1
        playMidi 9 0
        page hero 1
        page hero 1
        page s31Prophet 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page s31Prophet 1
        page guard 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page s31Prophet 1
        page hero 1
        page hero 1
        page hero 1
        page guard 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page s31Prophet 1
        page hero 1
        mapJump 259 5
        page s31Prophet 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page s31Prophet 1
        page hero 1
        page guard 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page 26 1
        page hero 1
        page hero 1
        page hero 1
        page s31Chief 1
        page s31Chief 1
        page s31Chief 1
        page s31Chief 1
        page s31Prophet 1
        page hero 1
        page hero 1
        page guard 1
        page guard 1
        page guard 1
        mapJump 259 6
        page s31Prophet 1
        set 262=0
        set 701=3110
        set 13101=1
        set 13111=1
        set 13190=1
        clearDestination
        endScenario 3100
        set 701=3199
        mapJump 259 8
    )"},
    {"27 in the last line", "chrRnd 28 25 23 24 27", "", R"(
        playMidi 10 0
        set 262=1
        mapJump 49 18
        page guard 1
        page guard 1
        page guard 1
        page guard 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Chief 1
        mapJump 259 1
        page s31Prophet 1
        page s31Prophet 1
        mapJump 259 2
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Chief 1
        page guard 1
        mapJump 259 3
        page s31Prophet 1
        mapJump 259 4
        page guard 1
        playMidi 9 0
        page hero 1
        page hero 1
        page s31Prophet 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page s31Prophet 1
        page guard 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page s31Prophet 1
        page hero 1
        page hero 1
        page hero 1
        page guard 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page s31Prophet 1
        page hero 1
        mapJump 259 5
        page s31Prophet 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page s31Prophet 1
        page hero 1
        page guard 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        page hero 1
        page s31Chief 1
        page s31Chief 1
        page s31Chief 1
        page s31Chief 1
        page s31Prophet 1
        page hero 1
        page hero 1
        page guard 1
        page guard 1
        page guard 1
        mapJump 259 6
        page s31Prophet 1
        set 262=0
        set 701=3110
        set 13101=1
        set 13111=1
        set 13190=1
        clearDestination
        endScenario 3100
        set 701=3199
        mapJump 259 8
    )"},
    {"28 in the last line", "chrRnd 29 26 24 25 28", "", R"(
        playMidi 10 0
        set 262=1
        mapJump 49 18
        page guard 1
        page guard 1
        page guard 1
        page guard 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Chief 1
        mapJump 259 1
        page s31Prophet 1
        page s31Prophet 1
        mapJump 259 2
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Chief 1
        page guard 1
        mapJump 259 3
        page s31Prophet 1
        mapJump 259 4
        page guard 1
        playMidi 9 0
        page hero 1
        page hero 1
        page s31Prophet 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page s31Prophet 1
        page guard 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page s31Prophet 1
        page hero 1
        page hero 1
        page hero 1
        page guard 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page s31Prophet 1
        page hero 1
        mapJump 259 5
        page s31Prophet 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page s31Prophet 1
        page hero 1
        page guard 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page 28 1
        page guard 1
        page hero 1
        page s31Chief 1
        page s31Chief 1
        page s31Chief 1
        page s31Chief 1
        page s31Prophet 1
        page hero 1
        page hero 1
        page guard 1
        page guard 1
        page guard 1
        mapJump 259 6
        page s31Prophet 1
        set 262=0
        set 701=3110
        set 13101=1
        set 13111=1
        set 13190=1
        clearDestination
        endScenario 3100
        set 701=3199
        mapJump 259 8
    )"},
    {"29 in the last line", "chrRnd 30 27 29 26 29", "", R"(
        playMidi 10 0
        set 262=1
        mapJump 49 18
        page guard 1
        page guard 1
        page guard 1
        page guard 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Chief 1
        mapJump 259 1
        page s31Prophet 1
        page s31Prophet 1
        mapJump 259 2
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Chief 1
        page guard 1
        mapJump 259 3
        page s31Prophet 1
        mapJump 259 4
        page guard 1
        playMidi 9 0
        page hero 1
        page hero 1
        page s31Prophet 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page s31Prophet 1
        page guard 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page s31Prophet 1
        page hero 1
        page hero 1
        page hero 1
        page guard 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page s31Prophet 1
        page hero 1
        mapJump 259 5
        page s31Prophet 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page s31Prophet 1
        page hero 1
        page guard 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page 29 1
        page 29 1
        page guard 1
        page s31Chief 1
        page s31Chief 1
        page s31Chief 1
        page s31Chief 1
        page s31Prophet 1
        page hero 1
        page hero 1
        page guard 1
        page guard 1
        page guard 1
        mapJump 259 6
        page s31Prophet 1
        set 262=0
        set 701=3110
        set 13101=1
        set 13111=1
        set 13190=1
        clearDestination
        endScenario 3100
        set 701=3199
        mapJump 259 8
    )"},
    {"30 in the last line", "chrRnd 23 28 31 28 30", "", R"(
        playMidi 10 0
        set 262=1
        mapJump 49 18
        page guard 1
        page guard 1
        page guard 1
        page guard 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Chief 1
        mapJump 259 1
        page s31Prophet 1
        page s31Prophet 1
        mapJump 259 2
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Chief 1
        page guard 1
        mapJump 259 3
        page s31Prophet 1
        mapJump 259 4
        page guard 1
        playMidi 9 0
        page hero 1
        page hero 1
        page s31Prophet 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page s31Prophet 1
        page guard 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page s31Prophet 1
        page hero 1
        page hero 1
        page hero 1
        page guard 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page s31Prophet 1
        page hero 1
        mapJump 259 5
        page s31Prophet 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page s31Prophet 1
        page hero 1
        page guard 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page 30 1
        page guard 1
        page s31Chief 1
        page s31Chief 1
        page s31Chief 1
        page s31Chief 1
        page s31Prophet 1
        page hero 1
        page hero 1
        page guard 1
        page guard 1
        page guard 1
        mapJump 259 6
        page s31Prophet 1
        set 262=0
        set 701=3110
        set 13101=1
        set 13111=1
        set 13190=1
        clearDestination
        endScenario 3100
        set 701=3199
        mapJump 259 8
    )"},
    {"31 in the last line", "chrRnd 24 30 26 30 31", "", R"(
        playMidi 10 0
        set 262=1
        mapJump 49 18
        page guard 1
        page guard 1
        page guard 1
        page guard 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Chief 1
        mapJump 259 1
        page s31Prophet 1
        page s31Prophet 1
        mapJump 259 2
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Prophet 1
        page s31Chief 1
        page guard 1
        mapJump 259 3
        page s31Prophet 1
        mapJump 259 4
        page guard 1
        playMidi 9 0
        page hero 1
        page hero 1
        page s31Prophet 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page s31Prophet 1
        page guard 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page s31Prophet 1
        page hero 1
        page hero 1
        page hero 1
        page guard 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page s31Prophet 1
        page hero 1
        mapJump 259 5
        page s31Prophet 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page s31Prophet 1
        page hero 1
        page guard 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page 31 1
        page guard 1
        page hero 1
        page s31Chief 1
        page s31Chief 1
        page s31Chief 1
        page s31Chief 1
        page s31Prophet 1
        page hero 1
        page hero 1
        page guard 1
        page guard 1
        page guard 1
        mapJump 259 6
        page s31Prophet 1
        set 262=0
        set 701=3110
        set 13101=1
        set 13111=1
        set 13190=1
        clearDestination
        endScenario 3100
        set 701=3199
        mapJump 259 8
    )"},
};

// Runs every case of kC3scene31_11 against c3scene31_11 with chap03test::kForm. Most cases differ
// mainly in the fifth pick, which decides the pages before the chief's four pages. A pick of 21 or
// 23 gives two of that member's pages, and 25 or 29 gives three plus a guard page. A pick of 26
// gives two pages and three hero pages, while 27 gives one page and two hero pages. The second
// pick varies too. For example, 29 there gives two pages of 29 and a guard page before the
// prophet, while 24 gives one page of 24 and a hero page.
TEST(Chap03Scenes, c3scene31_11) { vrtest::expectCases(c3scene31_11, kC3scene31_11, chap03test::kForm); }

} // namespace
