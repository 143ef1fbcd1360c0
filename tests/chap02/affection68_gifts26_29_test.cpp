// Affection scenario 68, the gift episodes of characters 26 to 29: each
// block of berry counts, the arrivals in the party, on a visit and
// neither, and counts outside 1 to 10.
#include <gtest/gtest.h>

#include "chap02_cases.h"

namespace {

// Each entry gives a label, a getBry line with the berry count, a key=value string left empty when
// no one arrives, and the expected trace. Every trace opens with getBry 26, playMidi 3 0 and
// mapJump 38 188, then reaches drawBU 6 1 1 1 after jumps 189 and 193; 6 is 26 less 20, just as 7,
// 8 and 9 are in the later tables. With 10026=1 the trace ends at mapJump 38 196, otherwise at
// 195. After drawBU, counts 1 and 4 expect the same ten pages, 5 and 8 the same eight, 9 and 10
// the same seventeen, and 0 only five.
const vrtest::SceneCase kC2scene68_08[] = {
    {"in the party, count 1", "getBry 1", "10026=1", R"(
        getBry 26
        playMidi 3 0
        mapJump 38 188
        page 26 1
        mapJump 38 44
        page tavernMaster 1
        mapJump 38 189
        mapJump 38 193
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        clearCG 1
        mapJump 38 196
    )"},
    {"on a visit, count 5", "getBry 5", "10401=1", R"(
        getBry 26
        playMidi 3 0
        mapJump 38 188
        page 26 1
        mapJump 38 44
        page hero 1
        page 26 1
        mapJump 38 189
        mapJump 38 193
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        clearCG 1
        mapJump 38 195
    )"},
    {"neither, count 8", "getBry 8", "", R"(
        getBry 26
        playMidi 3 0
        mapJump 38 188
        mapJump 38 189
        mapJump 38 193
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        clearCG 1
        mapJump 38 195
    )"},
    {"count 9", "getBry 9", "10026=1", R"(
        getBry 26
        playMidi 3 0
        mapJump 38 188
        page 26 1
        mapJump 38 44
        page tavernMaster 1
        mapJump 38 189
        mapJump 38 193
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page tavernMaster 1
        page 26 1
        page hero 1
        page 26 1
        clearCG 1
        mapJump 38 196
    )"},
    {"count 10 plays the block of 9", "getBry 10", "10026=1", R"(
        getBry 26
        playMidi 3 0
        mapJump 38 188
        page 26 1
        mapJump 38 44
        page tavernMaster 1
        mapJump 38 189
        mapJump 38 193
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page tavernMaster 1
        page 26 1
        page hero 1
        page 26 1
        clearCG 1
        mapJump 38 196
    )"},
    {"count 0: from the gift to the leave-taking", "getBry 0", "", R"(
        getBry 26
        playMidi 3 0
        mapJump 38 188
        mapJump 38 189
        mapJump 38 193
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        clearCG 1
        mapJump 38 195
    )"},
    {"count 4", "getBry 4", "", R"(
        getBry 26
        playMidi 3 0
        mapJump 38 188
        mapJump 38 189
        mapJump 38 193
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        clearCG 1
        mapJump 38 195
    )"},
};

// Here the setting string picks both the arrival pages and the exit. 10027=1 gives page 27,
// mapJump 38 44 and a tavernMaster page, and ends at mapJump 38 194, even at count 0. 10801=1 adds
// a hero page to that arrival and, like the empty string, ends at 195. After drawBU 7 1 1 1 every
// trace starts with page 27 2. Counts 2, 4, 5, 9 and 10 expect one shared block of eight pages,
// count 1 a longer one with extra hero pages, and count 0 keeps only three pages.
const vrtest::SceneCase kC2scene68_09[] = {
    {"in the party, count 1: eight pages", "getBry 1", "10027=1", R"(
        getBry 27
        playMidi 3 0
        mapJump 38 188
        page 27 1
        mapJump 38 44
        page tavernMaster 1
        mapJump 38 189
        mapJump 38 193
        drawBU 7 1 1 1
        page 27 2
        page 27 1
        page hero 1
        page hero 1
        page 27 1
        page hero 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 27 1
        clearCG 1
        mapJump 38 194
    )"},
    {"on a visit, count 2", "getBry 2", "10801=1", R"(
        getBry 27
        playMidi 3 0
        mapJump 38 188
        page 27 1
        mapJump 38 44
        page tavernMaster 1
        page hero 1
        mapJump 38 189
        mapJump 38 193
        drawBU 7 1 1 1
        page 27 2
        page 27 1
        page hero 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 27 1
        clearCG 1
        mapJump 38 195
    )"},
    {"neither, count 4", "getBry 4", "", R"(
        getBry 27
        playMidi 3 0
        mapJump 38 188
        mapJump 38 189
        mapJump 38 193
        drawBU 7 1 1 1
        page 27 2
        page 27 1
        page hero 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 27 1
        clearCG 1
        mapJump 38 195
    )"},
    {"count 5", "getBry 5", "10027=1", R"(
        getBry 27
        playMidi 3 0
        mapJump 38 188
        page 27 1
        mapJump 38 44
        page tavernMaster 1
        mapJump 38 189
        mapJump 38 193
        drawBU 7 1 1 1
        page 27 2
        page 27 1
        page hero 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 27 1
        clearCG 1
        mapJump 38 194
    )"},
    {"count 9", "getBry 9", "", R"(
        getBry 27
        playMidi 3 0
        mapJump 38 188
        mapJump 38 189
        mapJump 38 193
        drawBU 7 1 1 1
        page 27 2
        page 27 1
        page hero 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 27 1
        clearCG 1
        mapJump 38 195
    )"},
    {"count 10", "getBry 10", "", R"(
        getBry 27
        playMidi 3 0
        mapJump 38 188
        mapJump 38 189
        mapJump 38 193
        drawBU 7 1 1 1
        page 27 2
        page 27 1
        page hero 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 27 1
        clearCG 1
        mapJump 38 195
    )"},
    {"count 0", "getBry 0", "10027=1", R"(
        getBry 27
        playMidi 3 0
        mapJump 38 188
        page 27 1
        mapJump 38 44
        page tavernMaster 1
        mapJump 38 189
        mapJump 38 193
        drawBU 7 1 1 1
        page 27 2
        page 27 1
        page 27 1
        clearCG 1
        mapJump 38 194
    )"},
};

// For character 28 every trace ends at mapJump 38 195, whatever the setting string. Only the
// arrival differs: 10028=1 adds page 28, mapJump 38 44 and one hero page, 10901=1 adds the same
// plus four more pages, and the empty string adds none. After drawBU 8 1 1 1, counts 1 and 4
// expect the same nine pages, and 5 and 9 the same twelve, which include page 28 2. Count 10
// expects a different eleven-page block, so it does not reuse the block of 9 as it does for
// character 26.
const vrtest::SceneCase kC2scene68_10[] = {
    {"in the party, count 1: she takes her leave all the same", "getBry 1", "10028=1", R"(
        getBry 28
        playMidi 3 0
        mapJump 38 188
        page 28 1
        mapJump 38 44
        page hero 1
        mapJump 38 189
        mapJump 38 193
        drawBU 8 1 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page 28 1
        page tavernMaster 1
        page 28 1
        clearCG 1
        mapJump 38 195
    )"},
    {"on a visit, count 4: five arrival pages", "getBry 4", "10901=1", R"(
        getBry 28
        playMidi 3 0
        mapJump 38 188
        page 28 1
        mapJump 38 44
        page hero 1
        page 28 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 189
        mapJump 38 193
        drawBU 8 1 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page 28 1
        page tavernMaster 1
        page 28 1
        clearCG 1
        mapJump 38 195
    )"},
    {"neither, count 5", "getBry 5", "", R"(
        getBry 28
        playMidi 3 0
        mapJump 38 188
        mapJump 38 189
        mapJump 38 193
        drawBU 8 1 1 1
        page 28 1
        page hero 1
        page 28 2
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page tavernMaster 1
        page 28 1
        page tavernMaster 1
        page 28 1
        clearCG 1
        mapJump 38 195
    )"},
    {"count 9", "getBry 9", "", R"(
        getBry 28
        playMidi 3 0
        mapJump 38 188
        mapJump 38 189
        mapJump 38 193
        drawBU 8 1 1 1
        page 28 1
        page hero 1
        page 28 2
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page tavernMaster 1
        page 28 1
        page tavernMaster 1
        page 28 1
        clearCG 1
        mapJump 38 195
    )"},
    {"count 10", "getBry 10", "10028=1", R"(
        getBry 28
        playMidi 3 0
        mapJump 38 188
        page 28 1
        mapJump 38 44
        page hero 1
        mapJump 38 189
        mapJump 38 193
        drawBU 8 1 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page hero 1
        page 28 2
        page hero 1
        page 28 1
        page 28 1
        page tavernMaster 1
        page 28 1
        clearCG 1
        mapJump 38 195
    )"},
    {"count 0", "getBry 0", "", R"(
        getBry 28
        playMidi 3 0
        mapJump 38 188
        mapJump 38 189
        mapJump 38 193
        drawBU 8 1 1 1
        page 28 1
        page hero 1
        page 28 1
        page tavernMaster 1
        page 28 1
        clearCG 1
        mapJump 38 195
    )"},
};

// Character 29 differs from the other three. mapJump 38 44 appears in every case, even with an
// empty setting string, where only the hero page after it drops out, and drawBU takes 9 3 1 1. In
// counts 1, 4, 5 and 9, clearCG comes before mapJump 38 195, and the trace goes on to a
// tavernMaster page and mapJump 38 79; counts 1 and 4 have three more pages in that tail than 5
// and 9. Count 10 ends at 195 with no tavernMaster, and count 0 stops at drawBU with no clearCG.
const vrtest::SceneCase kC2scene68_11[] = {
    {"in the party, count 1", "getBry 1", "10029=1", R"(
        getBry 29
        playMidi 3 0
        mapJump 38 188
        mapJump 38 44
        page hero 1
        mapJump 38 189
        mapJump 38 193
        drawBU 9 3 1 1
        page 29 1
        page hero 1
        clearCG 1
        page hero 1
        mapJump 38 195
        page hero 1
        page hero 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
    )"},
    {"on a visit, count 4", "getBry 4", "10601=1", R"(
        getBry 29
        playMidi 3 0
        mapJump 38 188
        mapJump 38 44
        page hero 1
        mapJump 38 189
        mapJump 38 193
        drawBU 9 3 1 1
        page 29 1
        page hero 1
        clearCG 1
        page hero 1
        mapJump 38 195
        page hero 1
        page hero 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
    )"},
    {"neither, count 5", "getBry 5", "", R"(
        getBry 29
        playMidi 3 0
        mapJump 38 188
        mapJump 38 44
        mapJump 38 189
        mapJump 38 193
        drawBU 9 3 1 1
        page 29 1
        page hero 1
        clearCG 1
        page hero 1
        mapJump 38 195
        page hero 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
    )"},
    {"count 9", "getBry 9", "10029=1", R"(
        getBry 29
        playMidi 3 0
        mapJump 38 188
        mapJump 38 44
        page hero 1
        mapJump 38 189
        mapJump 38 193
        drawBU 9 3 1 1
        page 29 1
        page hero 1
        clearCG 1
        page hero 1
        mapJump 38 195
        page hero 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
    )"},
    {"count 10: the master does not speak", "getBry 10", "10601=1", R"(
        getBry 29
        playMidi 3 0
        mapJump 38 188
        mapJump 38 44
        page hero 1
        mapJump 38 189
        mapJump 38 193
        drawBU 9 3 1 1
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        page 29 1
        clearCG 1
        mapJump 38 195
    )"},
    {"count 0: the picture stays, nothing after it", "getBry 0", "10029=1", R"(
        getBry 29
        playMidi 3 0
        mapJump 38 188
        mapJump 38 44
        page hero 1
        mapJump 38 189
        mapJump 38 193
        drawBU 9 3 1 1
    )"},
};

// Each TEST passes a scene and the table with the same suffix to vrtest::expectCases, along with
// chap02test::kForm, which is the same for all four. Only that suffix ties a table to its scene,
// so a new table needs its own TEST line here.
TEST(Chap02Scenes, c2scene68_08) { vrtest::expectCases(c2scene68_08, kC2scene68_08, chap02test::kForm); }
// Scene 09 is checked against the table for character 27, the only one whose exits include mapJump
// 38 194.
TEST(Chap02Scenes, c2scene68_09) { vrtest::expectCases(c2scene68_09, kC2scene68_09, chap02test::kForm); }
// Scene 10 is checked against the table for character 28, whose traces all end at mapJump 38 195.
TEST(Chap02Scenes, c2scene68_10) { vrtest::expectCases(c2scene68_10, kC2scene68_10, chap02test::kForm); }
// Scene 11 is checked against the table for character 29, the only table with a case whose trace
// stops at drawBU.
TEST(Chap02Scenes, c2scene68_11) { vrtest::expectCases(c2scene68_11, kC2scene68_11, chap02test::kForm); }

} // namespace
