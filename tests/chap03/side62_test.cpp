// Side scenario 62: the talk on the way with character 28 (the hero's own
// answer when none of the others is with her, every row of her pick) and
// without her (no page at all when alone, every row of the two picks); the
// night by the alone test's wording and by flag 10911.
#include <gtest/gtest.h>

#include "chap03_cases.h"

namespace {

// Each row holds a label, scripted results for isAlone and chrRnd, preset flag=value pairs and the
// expected trace. 10028 at 1 gives the talk with 28. With 10028 absent or at 2 the trace has no
// page of 28, so only 1 counts. With 28 and isAlone 1, the hero answers. Otherwise one chrRnd pick
// speaks, and only picks 24 and 26 are followed by a hero page. Without 28, alone gives no page at
// all. With company there are two draws: a second pick of 30 adds 30, 30, hero, hero, while a
// second pick of 21 adds only its own page.
const vrtest::SceneCase kC3scene62_01[] = {
    {"28 with nobody else: the hero answers her", "isAlone 1", "10028=1", R"(
        playMidi 101 0
        page 28 1
        page 28 1
        page hero 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page hero 1
        page 28 1
        set 13711=1
    )"},
    {"28 with company: 24 and the hero", "isAlone 0; chrRnd 24", "10028=1", R"(
        playMidi 101 0
        page 28 1
        page 28 1
        page hero 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 24 1
        page hero 1
        page 28 1
        set 13711=1
    )"},
    {"28 with company: 26 and the hero", "isAlone 0; chrRnd 26", "10028=1", R"(
        playMidi 101 0
        page 28 1
        page 28 1
        page hero 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 26 1
        page hero 1
        page 28 1
        set 13711=1
    )"},
    {"28 with company: 21", "isAlone 0; chrRnd 21", "10028=1", R"(
        playMidi 101 0
        page 28 1
        page 28 1
        page hero 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        page 28 1
        set 13711=1
    )"},
    {"28 with company: 31", "isAlone 0; chrRnd 31", "10028=1", R"(
        playMidi 101 0
        page 28 1
        page 28 1
        page hero 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 31 1
        page 28 1
        set 13711=1
    )"},
    {"28 with company: 23", "isAlone 0; chrRnd 23", "10028=1", R"(
        playMidi 101 0
        page 28 1
        page 28 1
        page hero 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 23 1
        page 28 1
        set 13711=1
    )"},
    {"28 with company: 25", "isAlone 0; chrRnd 25", "10028=1", R"(
        playMidi 101 0
        page 28 1
        page 28 1
        page hero 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 25 1
        page 28 1
        set 13711=1
    )"},
    {"28 with company: 27", "isAlone 0; chrRnd 27", "10028=1", R"(
        playMidi 101 0
        page 28 1
        page 28 1
        page hero 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 27 1
        page 28 1
        set 13711=1
    )"},
    {"28 with company: 29", "isAlone 0; chrRnd 29", "10028=1", R"(
        playMidi 101 0
        page 28 1
        page 28 1
        page hero 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 29 1
        page 28 1
        set 13711=1
    )"},
    {"28 with company: 30", "isAlone 0; chrRnd 30", "10028=1", R"(
        playMidi 101 0
        page 28 1
        page 28 1
        page hero 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 30 1
        page 28 1
        set 13711=1
    )"},
    {"28 with company, nobody answers: straight to her closing page", "isAlone 0; chrRnd noBranch", "10028=1", R"(
        playMidi 101 0
        page 28 1
        page 28 1
        page hero 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 28 1
        set 13711=1
    )"},
    {"without 28, alone: no page", "isAlone 1", "10028=2", R"(
        playMidi 101 0
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        set 13711=1
    )"},
    {"without 28: 23 asks, 30 urges", "isAlone 0; chrRnd 23 30", "", R"(
        playMidi 101 0
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 23 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 30 1
        page 30 1
        page hero 1
        page hero 1
        set 13711=1
    )"},
    {"without 28: 25 asks, 31 urges", "isAlone 0; chrRnd 25 31", "", R"(
        playMidi 101 0
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 25 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 31 1
        page hero 1
        page hero 1
        set 13711=1
    )"},
    {"without 28: 27 asks, 27 urges", "isAlone 0; chrRnd 27 27", "", R"(
        playMidi 101 0
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 27 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 27 1
        page hero 1
        set 13711=1
    )"},
    {"without 28: 29 asks, 29 urges", "isAlone 0; chrRnd 29 29", "", R"(
        playMidi 101 0
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 29 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 29 1
        page hero 1
        set 13711=1
    )"},
    {"without 28: 24 asks, 24 urges", "isAlone 0; chrRnd 24 24", "", R"(
        playMidi 101 0
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 24 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 24 1
        page hero 1
        set 13711=1
    )"},
    {"without 28: 26 asks, 26 urges", "isAlone 0; chrRnd 26 26", "", R"(
        playMidi 101 0
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 26 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 26 1
        page hero 1
        set 13711=1
    )"},
    {"without 28: 21 asks, 23 urges", "isAlone 0; chrRnd 21 23", "", R"(
        playMidi 101 0
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 23 1
        set 13711=1
    )"},
    {"without 28: 30 asks, 21 urges", "isAlone 0; chrRnd 30 21", "", R"(
        playMidi 101 0
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 30 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        set 13711=1
    )"},
    {"without 28: 31 asks, 25 urges", "isAlone 0; chrRnd 31 25", "", R"(
        playMidi 101 0
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 31 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 25 1
        set 13711=1
    )"},
    {"without 28: nobody asks, nobody urges", "isAlone 0; chrRnd noBranch 0", "", R"(
        playMidi 101 0
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        set 13711=1
    )"},
};

// isAlone is checked with (!= 0): 1 gives 28's (alone) line and 0 gives the (group) line, whatever
// 10911 holds. 10911 changes only the stretch after mapJump 211 4. At 0 it redraws drawBU 8 and
// runs hero, hero, 28 (page 2), hero, 28. At 1 or at 5 it runs hero, stops the music, then 28,
// hero, hero, 28, so any nonzero value counts as known. The rest is the same in all three rows:
// 262 goes to 1 and back to 0, 701 goes 7200, 7202, 7299, and 28 gains 5 love.
const vrtest::SceneCase kC3scene62_04[] = {
    {"alone wording, the piece not known", "isAlone 1", "", R"(
        playMidi 2 0
        set 262=1
        startScenario 6200
        set 701=7200
        mapJump 211 1
        mapJump 211 2
        drawBU 8 1 1 1
        page 28 1
        page hero 2
        page 28 1
        page hero 1
        clearCG 1
        stopMidi -1
        mapJump 211 3
        page hero 1
        drawBU 8 1 1 1
        isAlone 21 23 24 25 26 27 29 30 31 (!= 0)
        page 28 1 (alone) "リュートの調子を見てたの。"
        page hero 1
        playMidi 7 0
        mapJump 211 4
        drawBU 8 1 1 1
        page hero 1
        page hero 1
        page 28 2
        page hero 1
        page 28 1
        clearCG 1
        playMidi 7 0
        page hero 1
        page 28 1
        mapJump 211 6
        page 28 1
        page hero 1
        page 28 1
        page 28 1
        page hero 1
        mapJump 211 5
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        set 701=7202
        mapJump 211 7
        page hero 1
        drawEV 380 1 1
        page hero 1
        page 28 1
        page soundEffect 1
        page hero 1
        clearCG 1
        mapJump 211 8
        page hero 1
        page hero 1
        addLove 28 5
        set 262=0
        set 13720=1
        mapJump 211 9
        recoveryAll
        clearDestination
        endScenario 6200
        set 701=7299
    )"},
    {"company wording, the piece known", "isAlone 0", "10911=1", R"(
        playMidi 2 0
        set 262=1
        startScenario 6200
        set 701=7200
        mapJump 211 1
        mapJump 211 2
        drawBU 8 1 1 1
        page 28 1
        page hero 2
        page 28 1
        page hero 1
        clearCG 1
        stopMidi -1
        mapJump 211 3
        page hero 1
        drawBU 8 1 1 1
        isAlone 21 23 24 25 26 27 29 30 31 (!= 0)
        page 28 1 (group) "みんな寝てるから、ここで調弦してたの。"
        page hero 1
        playMidi 7 0
        mapJump 211 4
        page hero 1
        stopMidi -1
        page 28 1
        page hero 1
        page hero 1
        page 28 1
        clearCG 1
        playMidi 7 0
        page hero 1
        page 28 1
        mapJump 211 6
        page 28 1
        page hero 1
        page 28 1
        page 28 1
        page hero 1
        mapJump 211 5
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        set 701=7202
        mapJump 211 7
        page hero 1
        drawEV 380 1 1
        page hero 1
        page 28 1
        page soundEffect 1
        page hero 1
        clearCG 1
        mapJump 211 8
        page hero 1
        page hero 1
        addLove 28 5
        set 262=0
        set 13720=1
        mapJump 211 9
        recoveryAll
        clearDestination
        endScenario 6200
        set 701=7299
    )"},
    {"the piece known by any value but 0", "isAlone 1", "10911=5", R"(
        playMidi 2 0
        set 262=1
        startScenario 6200
        set 701=7200
        mapJump 211 1
        mapJump 211 2
        drawBU 8 1 1 1
        page 28 1
        page hero 2
        page 28 1
        page hero 1
        clearCG 1
        stopMidi -1
        mapJump 211 3
        page hero 1
        drawBU 8 1 1 1
        isAlone 21 23 24 25 26 27 29 30 31 (!= 0)
        page 28 1 (alone) "リュートの調子を見てたの。"
        page hero 1
        playMidi 7 0
        mapJump 211 4
        page hero 1
        stopMidi -1
        page 28 1
        page hero 1
        page hero 1
        page 28 1
        clearCG 1
        playMidi 7 0
        page hero 1
        page 28 1
        mapJump 211 6
        page 28 1
        page hero 1
        page 28 1
        page 28 1
        page hero 1
        mapJump 211 5
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        set 701=7202
        mapJump 211 7
        page hero 1
        drawEV 380 1 1
        page hero 1
        page 28 1
        page soundEffect 1
        page hero 1
        clearCG 1
        mapJump 211 8
        page hero 1
        page hero 1
        addLove 28 5
        set 262=0
        set 13720=1
        mapJump 211 9
        recoveryAll
        clearDestination
        endScenario 6200
        set 701=7299
    )"},
};

// Pairs the way scene with its table and the chapter's kForm. The table is const inside the
// unnamed namespace, so it has internal linkage and this TEST is its only user.
TEST(Chap03Scenes, c3scene62_01) { vrtest::expectCases(c3scene62_01, kC3scene62_01, chap03test::kForm); }
// Pairs the night scene with kC3scene62_04. Both wordings and both 10911 paths are checked only
// through these three rows.
TEST(Chap03Scenes, c3scene62_04) { vrtest::expectCases(c3scene62_04, kC3scene62_04, chap03test::kForm); }

} // namespace
