// Affection scenario 68, the closing visit of character 37: each block of
// her berry count, with character 31 at the inn or not, and the two
// endings (place 37 for the largest count, place 38 otherwise).
#include <gtest/gtest.h>

#include "chap02_cases.h"

namespace {

// Cases for c2scene68_12, the closing visit of character 37; in each row the second field sets the
// count that getBry returns and the third sets flags before the run. With 10206=1 the trace adds
// the pages of character 31, mapJump 38 222, 223 and 225, and sets 15410=1. The count 11 row still
// does this, so that branch does not depend on the count being in range. Count 10 is the only
// count here that goes through mapJump 38 275 and 276 and ends at mapJump 37 79. Every other
// count, including -1 and 11, ends with mapJump 38 281.
const vrtest::SceneCase kC2scene68_12[] = {
    {"count 0 without character 31: the block of 1, the end at place 38", "getBry 0", "", R"(
        getBry 37
        page hero 1
        mapJump 38 219
        page tavernMaster 1
        page hero 1
        mapJump 38 220
        mapJump 38 188
        page tavernMaster 1
        page 37 1
        page tavernMaster 1
        mapJump 38 221
        page 37 1
        page tavernMaster 1
        page 37 1
        page tavernMaster 1
        mapJump 38 272
        page hero 1
        drawBU 17 1 1 1
        page 37 1
        mapJump 38 224
        page hero 1
        page tavernMaster 1
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        clearCG 1
        mapJump 38 226
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 281
    )"},
    {"count 1 with character 31: flag 15410", "getBry 1", "10206=1", R"(
        getBry 37
        page hero 1
        mapJump 38 219
        page tavernMaster 1
        page hero 1
        mapJump 38 220
        mapJump 38 188
        page tavernMaster 1
        page 37 1
        page tavernMaster 1
        mapJump 38 221
        page 37 1
        page tavernMaster 1
        page 37 1
        page 31 1
        mapJump 38 222
        page 37 1
        page tavernMaster 2
        page 31 1
        mapJump 38 223
        page 31 1
        page hero 1
        page 31 1
        set 15410=1
        page hero 1
        page 31 1
        drawBU 17 1 1 1
        page 37 1
        mapJump 38 224
        page hero 1
        mapJump 38 225
        page tavernMaster 1
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        clearCG 1
        mapJump 38 226
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 281
    )"},
    {"count 4", "getBry 4", "", R"(
        getBry 37
        page hero 1
        mapJump 38 219
        page tavernMaster 1
        page hero 1
        mapJump 38 220
        mapJump 38 188
        page tavernMaster 1
        page 37 1
        page tavernMaster 1
        mapJump 38 221
        page 37 1
        page tavernMaster 1
        page 37 1
        page tavernMaster 1
        mapJump 38 272
        page hero 1
        drawBU 17 1 1 1
        page 37 1
        mapJump 38 224
        page hero 1
        page tavernMaster 1
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        clearCG 1
        mapJump 38 226
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 281
    )"},
    {"count 5 with character 31", "getBry 5", "10206=1", R"(
        getBry 37
        page hero 1
        mapJump 38 219
        page tavernMaster 1
        page hero 1
        mapJump 38 220
        mapJump 38 188
        page tavernMaster 1
        page 37 1
        page tavernMaster 1
        mapJump 38 221
        page 37 1
        page tavernMaster 1
        page 37 1
        page 31 1
        mapJump 38 222
        page 37 1
        page tavernMaster 2
        page 31 1
        mapJump 38 223
        page 31 1
        page hero 1
        page 31 1
        set 15410=1
        page hero 1
        page 31 1
        drawBU 17 1 1 1
        page 37 1
        mapJump 38 224
        page hero 1
        mapJump 38 225
        page tavernMaster 1
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        clearCG 1
        mapJump 38 226
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 281
    )"},
    {"count 9", "getBry 9", "", R"(
        getBry 37
        page hero 1
        mapJump 38 219
        page tavernMaster 1
        page hero 1
        mapJump 38 220
        mapJump 38 188
        page tavernMaster 1
        page 37 1
        page tavernMaster 1
        mapJump 38 221
        page 37 1
        page tavernMaster 1
        page 37 1
        page tavernMaster 1
        mapJump 38 272
        page hero 1
        drawBU 17 1 1 1
        page 37 1
        mapJump 38 224
        page hero 1
        page tavernMaster 1
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        clearCG 1
        mapJump 38 226
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 281
    )"},
    {"count 10 with character 31: the evening ends at place 37", "getBry 10", "10206=1", R"(
        getBry 37
        page hero 1
        mapJump 38 219
        page tavernMaster 1
        page hero 1
        mapJump 38 220
        mapJump 38 188
        page tavernMaster 1
        page 37 1
        page tavernMaster 1
        mapJump 38 221
        page 37 1
        page tavernMaster 1
        page 37 1
        page 31 1
        mapJump 38 222
        page 37 1
        page tavernMaster 2
        page 31 1
        mapJump 38 223
        page 31 1
        page hero 1
        page 31 1
        set 15410=1
        page hero 1
        page 31 1
        drawBU 17 1 1 1
        page 37 1
        mapJump 38 224
        page hero 1
        mapJump 38 225
        page tavernMaster 1
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        clearCG 1
        mapJump 38 275
        page 37 1
        page 37 1
        page hero 1
        mapJump 38 276
        page 37 1
        page hero 1
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        drawBU 17 3 1 1
        page 37 1
        page 37 1
        page hero 1
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        clearCG 1
        mapJump 38 226
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        mapJump 38 227
        mapJump 37 78
        page tavernMaster 1
        page hero 1
        page 37 1
        mapJump 37 79
    )"},
    {"count 10 without character 31", "getBry 10", "", R"(
        getBry 37
        page hero 1
        mapJump 38 219
        page tavernMaster 1
        page hero 1
        mapJump 38 220
        mapJump 38 188
        page tavernMaster 1
        page 37 1
        page tavernMaster 1
        mapJump 38 221
        page 37 1
        page tavernMaster 1
        page 37 1
        page tavernMaster 1
        mapJump 38 272
        page hero 1
        drawBU 17 1 1 1
        page 37 1
        mapJump 38 224
        page hero 1
        page tavernMaster 1
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        clearCG 1
        mapJump 38 275
        page 37 1
        page 37 1
        page hero 1
        mapJump 38 276
        page 37 1
        page hero 1
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        drawBU 17 3 1 1
        page 37 1
        page 37 1
        page hero 1
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        clearCG 1
        mapJump 38 226
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        mapJump 38 227
        mapJump 37 78
        page tavernMaster 1
        page hero 1
        page 37 1
        mapJump 37 79
    )"},
    {"count -1: no block", "getBry -1", "", R"(
        getBry 37
        page hero 1
        mapJump 38 219
        page tavernMaster 1
        page hero 1
        mapJump 38 220
        mapJump 38 188
        page tavernMaster 1
        page 37 1
        page tavernMaster 1
        mapJump 38 221
        page 37 1
        page tavernMaster 1
        page 37 1
        page tavernMaster 1
        mapJump 38 272
        page hero 1
        drawBU 17 1 1 1
        page 37 1
        mapJump 38 224
        page hero 1
        page tavernMaster 1
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        clearCG 1
        mapJump 38 226
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 281
    )"},
    {"count 11: no block", "getBry 11", "10206=1", R"(
        getBry 37
        page hero 1
        mapJump 38 219
        page tavernMaster 1
        page hero 1
        mapJump 38 220
        mapJump 38 188
        page tavernMaster 1
        page 37 1
        page tavernMaster 1
        mapJump 38 221
        page 37 1
        page tavernMaster 1
        page 37 1
        page 31 1
        mapJump 38 222
        page 37 1
        page tavernMaster 2
        page 31 1
        mapJump 38 223
        page 31 1
        page hero 1
        page 31 1
        set 15410=1
        page hero 1
        page 31 1
        drawBU 17 1 1 1
        page 37 1
        mapJump 38 224
        page hero 1
        mapJump 38 225
        page tavernMaster 1
        drawBU 17 1 1 1
        page 37 1
        page hero 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        page 37 1
        page hero 1
        clearCG 1
        mapJump 38 226
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 281
    )"},
};

// Runs every row of kC2scene68_12 against c2scene68_12 through vrtest::expectCases with
// chap02test::kForm. Each row is checked on its own, so a new case only needs a new entry in the
// table.
TEST(Chap02Scenes, c2scene68_12) { vrtest::expectCases(c2scene68_12, kC2scene68_12, chap02test::kForm); }

} // namespace
