// The ten endings: each one's music, steps, pictures and pages in the
// order its script gives, the closing (music, step kept, last picture,
// step kept, epilogue), ending 4's passage by flags 10201 and 10206,
// ending 7's wording by flag 10911, ending 9's progress, and every step
// left out while map jumps are off.
#include <gtest/gtest.h>

#include "chap05_cases.h"
#include "ending_traces.h"

namespace {

using vrtest::SceneCase;

// Each ending table holds one case with no resident answers and no preset registers, so the scene
// runs on a fresh rig and must match the shared trace exactly.
const SceneCase kEnding0[] = {
    {"the hero alone: a picture, not a step, before the closing", "", "", chap05test::kEnding0Trace},
};

const SceneCase kEnding1[] = {
    {"character 21", "", "", chap05test::kEnding1Trace},
};

const SceneCase kEnding2[] = {
    {"character 23", "", "", chap05test::kEnding2Trace},
};

const SceneCase kEnding3[] = {
    {"character 24", "", "", chap05test::kEnding3Trace},
};

// Only the case with both 10201 and 10206 at exactly 1 expects character 31's passage. Every other
// mix, including a flag at 2, expects the shorter trace, so the scene must compare each flag with
// 1 rather than test for nonzero.
const SceneCase kEnding4[] = {
    {"flags 10201 and 10206 set: character 31's passage, 66 pages", "", "10201=1 10206=1", chap05test::ending4(true).c_str()},
    {"10201 alone: step 9, 63 pages", "", "10201=1", chap05test::ending4(false).c_str()},
    {"10206 alone", "", "10206=1", chap05test::ending4(false).c_str()},
    {"10206 at 2 counts as not set", "", "10201=1 10206=2", chap05test::ending4(false).c_str()},
    {"10201 at 2", "", "10201=2 10206=1", chap05test::ending4(false).c_str()},
};

const SceneCase kEnding5[] = {
    {"character 26 and her suitor", "", "", chap05test::kEnding5Trace},
};

const SceneCase kEnding6[] = {
    {"character 27", "", "", chap05test::kEnding6Trace},
};

// The first wording needs 10911 at exactly 1. A clear flag and a value of 2 both lead to the
// second wording.
const SceneCase kEnding7[] = {
    {"flag 10911 set: the first wording", "", "10911=1", chap05test::ending7(true).c_str()},
    {"flag 10911 clear: the second", "", "", chap05test::ending7(false).c_str()},
    {"flag 10911 at 2: the second", "", "10911=2", chap05test::ending7(false).c_str()},
};

const SceneCase kEnding8[] = {
    {"character 29", "", "", chap05test::kEnding8Trace},
};

// Register 701 is preset to 6099, the value the final scene leaves, so the trace shows the ending
// overwriting it with 6044 and then 6046.
const SceneCase kEnding9[] = {
    {"character 37: REG_PROGRESS 6044, then 6046, over the final scene's 6099", "", "701=6099", chap05test::kEnding9Trace},
};

// With map jumps off no step reaches the resident; the rest stays.
const SceneCase kJumpsOff[] = {
    {"ending 6 with REG_MAP_JUMP_ENABLED 0", "", "99=0", R"(
        playMidi 108 0
        page tavernMaster 1
        anyOrder 9: tavernMaster 5, hero 4
        playMidi 102 0
        anyOrder 4: 27 4
        page hero 1
        page 27 1
        anyOrder 6: 27 3, hero 3
        page 27 1
        anyOrder 4: 27 1, hero 3
        drawED 7 1 1 1
        page 27 1
        anyOrder 10: 27 6, hero 4
        clearCG 1
        page 27 1
        playMidi 119 0
        drawED 7 2 1 1
        page merchant 1
        page hero 1
        anyOrder 14: merchant 5, hero 3, comment 6
    )"},
};

} // namespace

// Ending n is scene function c5scene(71+n)_01; for example, ending 4 runs c5scene75_01. Each test
// checks its table's cases in the chapter's shared trace form.
TEST(Chap05Endings, Ending0TheHeroAlone) { vrtest::expectCases(c5scene71_01, kEnding0, chap05test::kForm); }
TEST(Chap05Endings, Ending1) { vrtest::expectCases(c5scene72_01, kEnding1, chap05test::kForm); }
TEST(Chap05Endings, Ending2) { vrtest::expectCases(c5scene73_01, kEnding2, chap05test::kForm); }
TEST(Chap05Endings, Ending3) { vrtest::expectCases(c5scene74_01, kEnding3, chap05test::kForm); }
TEST(Chap05Endings, Ending4AndItsPassageByTwoFlags) { vrtest::expectCases(c5scene75_01, kEnding4, chap05test::kForm); }
TEST(Chap05Endings, Ending5) { vrtest::expectCases(c5scene76_01, kEnding5, chap05test::kForm); }
TEST(Chap05Endings, Ending6) { vrtest::expectCases(c5scene77_01, kEnding6, chap05test::kForm); }
TEST(Chap05Endings, Ending7WordedByFlag10911) { vrtest::expectCases(c5scene78_01, kEnding7, chap05test::kForm); }
TEST(Chap05Endings, Ending8) { vrtest::expectCases(c5scene79_01, kEnding8, chap05test::kForm); }
TEST(Chap05Endings, Ending9WritesItsProgress) { vrtest::expectCases(c5scene80_01, kEnding9, chap05test::kForm); }
// This reuses ending 6's scene because its trace has music, pages, pictures and a clearCG that
// must stay when register 99 is 0. Only the step calls to the resident drop out.
TEST(Chap05Endings, MapJumpsOffLeaveOutEveryStep) { vrtest::expectCases(c5scene77_01, kJumpsOff, chap05test::kForm); }
