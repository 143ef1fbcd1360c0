// Affection scenario 68, the gift episodes of characters 21, 23, 24 and 25:
// each block of berry counts, the arrivals in the party, on a visit and
// neither, character 31 at the inn or not, and counts outside 1 to 10.
#include <gtest/gtest.h>

#include "chap02_cases.h"

namespace {

// Cases for c2scene68_04, character 21's gift. 10021=1 marks her as in the party and 10501=1 as
// visiting. Either flag adds the arrival pages (page 21, mapJump 38 44, tavernMaster); with
// neither flag there is no arrival at all. The ending follows the party flag alone: mapJump 38 194
// with 10021=1, 38 195 otherwise. Pages tagged (if) or (else) pin which side of the character 31
// choice ran: (if) only with 10206=1. The 10206=2 row takes the (else) side and shows no page 21
// 2, so only the value 1 selects her branch.
const vrtest::SceneCase kC2scene68_04[] = {
    {"in the party, count 1, no character 31: the gift for two, the silent leave-taking", "getBry 1", "10021=1", R"(
        getBry 21
        playMidi 3 0
        mapJump 38 188
        page 21 1
        mapJump 38 44
        page tavernMaster 1
        mapJump 38 189
        mapJump 38 193
        drawBU 1 1 1 1
        page 21 1
        page comment 1
        page hero 1 (else) "小さな焼き菓子か。ありがとう。"
        page 21 1
        page hero 1
        clearCG 1
        mapJump 38 194
    )"},
    {"on a visit with character 31 at the inn, count 2: her arrival page, the gift for three", "getBry 2", "10501=1 10206=1", R"(
        getBry 21
        playMidi 3 0
        mapJump 38 188
        page 21 1
        mapJump 38 44
        page tavernMaster 1
        page 31 1
        mapJump 38 189
        mapJump 38 193
        drawBU 1 1 1 1
        page 21 2
        clearCG 1
        mapJump 38 190
        page 31 1
        mapJump 38 191
        drawBU 1 1 1 1
        page comment 1
        page hero 1 (if) "手作りの焼き菓子を三人分か。ありがとう。"
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        clearCG 1
        mapJump 38 195
    )"},
    {"neither in the party nor visiting, count 3: no arrival, the block of 3 and 4", "getBry 3", "", R"(
        getBry 21
        playMidi 3 0
        mapJump 38 188
        mapJump 38 189
        mapJump 38 193
        drawBU 1 1 1 1
        page 21 1
        page comment 1
        page comment 1 (else) "アイネは少し照れている。"
        page hero 1
        page 21 1
        page hero 1
        page tavernMaster 1
        clearCG 1
        mapJump 38 192
        drawBU 1 1 1 1
        page 21 1
        page 21 1
        page 21 1
        clearCG 1
        mapJump 38 195
    )"},
    {"in the party with character 31 at the inn, count 4: no page of 31 at the arrival", "getBry 4", "10021=1 10206=1", R"(
        getBry 21
        playMidi 3 0
        mapJump 38 188
        page 21 1
        mapJump 38 44
        page tavernMaster 1
        mapJump 38 189
        mapJump 38 193
        drawBU 1 1 1 1
        page 21 2
        clearCG 1
        mapJump 38 190
        page 31 1
        mapJump 38 191
        drawBU 1 1 1 1
        page comment 1
        page comment 1 (if) "アイネは三人の顔を順に見た。"
        page hero 1
        page 21 1
        page hero 1
        page tavernMaster 1
        clearCG 1
        mapJump 38 192
        drawBU 1 1 1 1
        page 21 1
        clearCG 1
        mapJump 38 194
    )"},
    {"count 5 without character 31", "getBry 5", "10501=1", R"(
        getBry 21
        playMidi 3 0
        mapJump 38 188
        page 21 1
        mapJump 38 44
        page tavernMaster 1
        mapJump 38 189
        page 21 1
        page tavernMaster 1
        page hero 1
        mapJump 38 193
        drawBU 1 1 1 1
        page 21 1
        page comment 1 (else) "アイネは護符をそっと手渡した。"
        page hero 1
        page 21 1
        page hero 1 (else) "祈りの込もった護符か。"
        page tavernMaster 1
        clearCG 1
        mapJump 38 192
        page 21 1
        page 21 1
        page 21 1
        clearCG 1
        mapJump 38 195
    )"},
    {"count 8 with character 31", "getBry 8", "10206=1", R"(
        getBry 21
        playMidi 3 0
        mapJump 38 188
        mapJump 38 189
        page 21 1
        page tavernMaster 1
        page 21 1
        clearCG 1
        mapJump 38 190
        page 31 1
        mapJump 38 191
        page hero 1
        mapJump 38 193
        drawBU 1 1 1 1
        page 21 1
        page comment 1 (if) "アイネは三つの護符を並べた。"
        page hero 1
        page 21 1
        page hero 1 (if) "聖印の首飾りを三人分も。"
        page tavernMaster 1
        clearCG 1
        mapJump 38 192
        page 21 1
        page 21 1
        page 21 1
        clearCG 1
        mapJump 38 195
    )"},
    {"count 9 without character 31: the five pages of her thanks to the master", "getBry 9", "", R"(
        getBry 21
        playMidi 3 0
        mapJump 38 188
        mapJump 38 189
        clearCG 1
        mapJump 38 193
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        page 21 1
        page comment 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page comment 1
        page hero 1
        page 21 1
        page hero 1
        clearCG 1
        mapJump 38 192
        drawBU 1 1 1 1
        page 21 1
        page tavernMaster 1
        page 21 1
        page tavernMaster 1
        page hero 1 (else) "アイネ、本当にありがとう。"
        drawBU 1 1 1 1
        page 21 1
        page 21 1
        page 21 1
        clearCG 1
        mapJump 38 195
    )"},
    {"count 9 with character 31: her share in place of the master's thanks, no picture before it", "getBry 9", "10206=1", R"(
        getBry 21
        playMidi 3 0
        mapJump 38 188
        mapJump 38 189
        clearCG 1
        mapJump 38 193
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        page 21 1
        page comment 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page comment 1
        page hero 1
        page 21 1
        page hero 1
        clearCG 1
        mapJump 38 192
        page 21 1
        mapJump 38 190
        mapJump 38 191
        page tavernMaster 1
        page 31 1
        page hero 1 (if) "二人とも、ありがとう。"
        drawBU 1 1 1 1
        page 21 1
        page 21 1
        page 21 1
        clearCG 1
        mapJump 38 195
    )"},
    {"count 10", "getBry 10", "10021=1", R"(
        getBry 21
        playMidi 3 0
        mapJump 38 188
        page 21 1
        mapJump 38 44
        page tavernMaster 1
        mapJump 38 189
        clearCG 1
        mapJump 38 193
        drawBU 1 1 1 1
        page 21 1
        page 21 2
        page comment 1
        page hero 1
        page 21 1
        page hero 1
        page 21 2
        page 21 1
        page hero 1
        page hero 1
        page 21 1
        clearCG 1
        mapJump 38 194
    )"},
    {"count 0: arrival and leave-taking, no block", "getBry 0", "10501=1", R"(
        getBry 21
        playMidi 3 0
        mapJump 38 188
        page 21 1
        mapJump 38 44
        page tavernMaster 1
        mapJump 38 189
        page 21 1
        page 21 1
        clearCG 1
        mapJump 38 195
    )"},
    {"count 11: no block", "getBry 11", "10021=1", R"(
        getBry 21
        playMidi 3 0
        mapJump 38 188
        page 21 1
        mapJump 38 44
        page tavernMaster 1
        mapJump 38 189
        clearCG 1
        mapJump 38 194
    )"},
    {"flag 10206 neither 0 nor 1, count 1: neither gift page", "getBry 1", "10206=2", R"(
        getBry 21
        playMidi 3 0
        mapJump 38 188
        mapJump 38 189
        mapJump 38 193
        drawBU 1 1 1 1
        page comment 1
        page hero 1 (else) "小さな焼き菓子か。ありがとう。"
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        clearCG 1
        mapJump 38 195
    )"},
};

// Cases for c2scene68_05, character 23's gift. 10023=1 marks the party and 10701=1 a visit. A
// visit adds two arrival pages, hero and 23, after the tavernMaster page, and ends at mapJump 38
// 195. The party ends at 38 196. The last row sets both flags and gets the party's arrival and
// 196, so the party flag is tested first. Counts 5 on a visit and 8 with neither flag give the
// same body. The count 0 row on a visit keeps the leave-taking pages but drops the middle of the
// block.
const vrtest::SceneCase kC2scene68_05[] = {
    {"in the party, count 4", "getBry 4", "10023=1", R"(
        getBry 23
        playMidi 3 0
        mapJump 38 188
        page 23 1
        mapJump 38 44
        page tavernMaster 1
        mapJump 38 189
        mapJump 38 193
        drawBU 3 1 1 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        clearCG 1
        mapJump 38 196
    )"},
    {"on a visit, count 5: three arrival pages, six leave-taking pages", "getBry 5", "10701=1", R"(
        getBry 23
        playMidi 3 0
        mapJump 38 188
        page 23 1
        mapJump 38 44
        page tavernMaster 1
        page hero 1
        page 23 1
        mapJump 38 189
        mapJump 38 193
        drawBU 3 1 1 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page comment 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page tavernMaster 1
        page 23 1
        page hero 1
        page 23 1
        page 23 1
        clearCG 1
        mapJump 38 195
    )"},
    {"neither, count 8", "getBry 8", "", R"(
        getBry 23
        playMidi 3 0
        mapJump 38 188
        mapJump 38 189
        mapJump 38 193
        drawBU 3 1 1 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page comment 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page tavernMaster 1
        page 23 1
        page hero 1
        page 23 1
        page 23 1
        clearCG 1
        mapJump 38 195
    )"},
    {"count 9", "getBry 9", "10023=1", R"(
        getBry 23
        playMidi 3 0
        mapJump 38 188
        page 23 1
        mapJump 38 44
        page tavernMaster 1
        mapJump 38 189
        mapJump 38 193
        drawBU 3 1 1 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page 23 1
        page hero 1
        clearCG 1
        mapJump 38 196
    )"},
    {"count 10", "getBry 10", "10023=1", R"(
        getBry 23
        playMidi 3 0
        mapJump 38 188
        page 23 1
        mapJump 38 44
        page tavernMaster 1
        mapJump 38 189
        mapJump 38 193
        drawBU 3 1 1 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 2
        page hero 1
        page 23 1
        page hero 1
        clearCG 1
        mapJump 38 196
    )"},
    {"count 0: no block", "getBry 0", "10701=1", R"(
        getBry 23
        playMidi 3 0
        mapJump 38 188
        page 23 1
        mapJump 38 44
        page tavernMaster 1
        page hero 1
        page 23 1
        mapJump 38 189
        mapJump 38 193
        drawBU 3 1 1 1
        page 23 1
        page tavernMaster 1
        page 23 1
        page hero 1
        page 23 1
        page 23 1
        clearCG 1
        mapJump 38 195
    )"},
    {"in the party and the visit flag set: the party's arrival", "getBry 1", "10023=1 10701=1", R"(
        getBry 23
        playMidi 3 0
        mapJump 38 188
        page 23 1
        mapJump 38 44
        page tavernMaster 1
        mapJump 38 189
        mapJump 38 193
        drawBU 3 1 1 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        clearCG 1
        mapJump 38 196
    )"},
};

// Cases for c2scene68_06, character 24's gift. 10024=1 marks the party and ends at mapJump 38 194;
// otherwise the scene ends at 38 195. Unlike 68_04, the neither case still gets page 24 and
// mapJump 38 44. It differs from the other cases only by the missing page after them: tavernMaster
// in the party, hero on a visit. Every row continues after the ending jump with the pages around
// mapJump 38 79. Counts 4, 7, 9 and 10 with no flags give identical traces. Count 0 drops one page
// 24 from the block and the last three pages.
const vrtest::SceneCase kC2scene68_06[] = {
    {"in the party, count 1", "getBry 1", "10024=1", R"(
        getBry 24
        playMidi 3 0
        mapJump 38 188
        page 24 1
        mapJump 38 44
        page tavernMaster 1
        page 24 1
        mapJump 38 189
        mapJump 38 193
        drawBU 4 2 1 1
        page 24 1
        page 24 1
        page hero 1
        page 24 1
        clearCG 1
        mapJump 38 194
        page hero 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
    )"},
    {"on a visit, count 5", "getBry 5", "10301=1", R"(
        getBry 24
        playMidi 3 0
        mapJump 38 188
        page 24 1
        mapJump 38 44
        page hero 1
        page 24 1
        mapJump 38 189
        mapJump 38 193
        drawBU 4 2 1 1
        page 24 1
        page 24 1
        page hero 1
        page 24 1
        clearCG 1
        mapJump 38 195
        page hero 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
    )"},
    {"neither, count 7", "getBry 7", "", R"(
        getBry 24
        playMidi 3 0
        mapJump 38 188
        page 24 1
        mapJump 38 44
        mapJump 38 189
        mapJump 38 193
        drawBU 4 2 1 1
        page 24 1
        page 24 1
        page hero 1
        page 24 1
        clearCG 1
        mapJump 38 195
        page hero 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
    )"},
    {"count 8", "getBry 8", "10024=1", R"(
        getBry 24
        playMidi 3 0
        mapJump 38 188
        page 24 1
        mapJump 38 44
        page tavernMaster 1
        page 24 1
        mapJump 38 189
        mapJump 38 193
        drawBU 4 2 1 1
        page 24 1
        page 24 1
        page hero 1
        page 24 1
        clearCG 1
        mapJump 38 194
        page hero 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
    )"},
    {"count 9", "getBry 9", "", R"(
        getBry 24
        playMidi 3 0
        mapJump 38 188
        page 24 1
        mapJump 38 44
        mapJump 38 189
        mapJump 38 193
        drawBU 4 2 1 1
        page 24 1
        page 24 1
        page hero 1
        page 24 1
        clearCG 1
        mapJump 38 195
        page hero 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
    )"},
    {"count 10", "getBry 10", "", R"(
        getBry 24
        playMidi 3 0
        mapJump 38 188
        page 24 1
        mapJump 38 44
        mapJump 38 189
        mapJump 38 193
        drawBU 4 2 1 1
        page 24 1
        page 24 1
        page hero 1
        page 24 1
        clearCG 1
        mapJump 38 195
        page hero 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
    )"},
    {"count 0: no page on how hard she worked, no look inside the parcel", "getBry 0", "", R"(
        getBry 24
        playMidi 3 0
        mapJump 38 188
        page 24 1
        mapJump 38 44
        mapJump 38 189
        mapJump 38 193
        drawBU 4 2 1 1
        page 24 1
        page hero 1
        page 24 1
        clearCG 1
        mapJump 38 195
        page hero 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page hero 1
    )"},
    {"count 4", "getBry 4", "", R"(
        getBry 24
        playMidi 3 0
        mapJump 38 188
        page 24 1
        mapJump 38 44
        mapJump 38 189
        mapJump 38 193
        drawBU 4 2 1 1
        page 24 1
        page 24 1
        page hero 1
        page 24 1
        clearCG 1
        mapJump 38 195
        page hero 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
    )"},
};

// Cases for c2scene68_07, character 25's gift. Only 10206 varies, and every row ends at mapJump 38
// 194. With 10206=1 a section runs between mapJump 38 190 and 191 with pages of character 31. The
// count 0 row sets 10206=1 yet shows no such section, so that section belongs to the count's
// block. Count 10 adds drawBU 5 3 1 1 and mapJump 38 79. With character 31, count 10 also passes
// mapJump 38 48 and then her section. Without character 31 it closes with a drawBU 5 1 1 1 page
// instead.
const vrtest::SceneCase kC2scene68_07[] = {
    {"count 1 with character 31: her gift between the blocks' pages", "getBry 1", "10206=1", R"(
        getBry 25
        playMidi 3 0
        mapJump 38 188
        page 25 1
        mapJump 38 44
        page tavernMaster 1
        mapJump 38 189
        mapJump 38 192
        page 25 2
        page tavernMaster 1
        page 25 1
        mapJump 38 193
        drawBU 5 1 1 1
        page 25 1
        clearCG 1
        mapJump 38 192
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page hero 1
        clearCG 1
        mapJump 38 193
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        clearCG 1
        mapJump 38 190
        page 25 1
        page 31 1
        page 25 1
        page hero 1
        page 31 1
        mapJump 38 191
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        clearCG 1
        mapJump 38 194
    )"},
    {"count 4 without character 31", "getBry 4", "", R"(
        getBry 25
        playMidi 3 0
        mapJump 38 188
        page 25 1
        mapJump 38 44
        page tavernMaster 1
        mapJump 38 189
        mapJump 38 192
        page 25 2
        page tavernMaster 1
        page 25 1
        mapJump 38 193
        drawBU 5 1 1 1
        page 25 1
        clearCG 1
        mapJump 38 192
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page hero 1
        clearCG 1
        mapJump 38 193
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page tavernMaster 1
        clearCG 1
        mapJump 38 194
    )"},
    {"count 5 with character 31: the block of 5 alone", "getBry 5", "10206=1", R"(
        getBry 25
        playMidi 3 0
        mapJump 38 188
        page 25 1
        mapJump 38 44
        page tavernMaster 1
        mapJump 38 189
        mapJump 38 192
        page 25 2
        page tavernMaster 1
        page 25 1
        mapJump 38 193
        drawBU 5 1 1 1
        page 25 1
        clearCG 1
        mapJump 38 192
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page hero 1
        clearCG 1
        mapJump 38 193
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        page tavernMaster 1
        page 25 1
        page 25 1
        page hero 1
        clearCG 1
        mapJump 38 190
        page 25 1
        page 31 1
        page 25 1
        page hero 1
        page 31 1
        mapJump 38 191
        drawBU 5 1 1 1
        page 25 1
        clearCG 1
        mapJump 38 194
    )"},
    {"count 5 without character 31", "getBry 5", "", R"(
        getBry 25
        playMidi 3 0
        mapJump 38 188
        page 25 1
        mapJump 38 44
        page tavernMaster 1
        mapJump 38 189
        mapJump 38 192
        page 25 2
        page tavernMaster 1
        page 25 1
        mapJump 38 193
        drawBU 5 1 1 1
        page 25 1
        clearCG 1
        mapJump 38 192
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page hero 1
        clearCG 1
        mapJump 38 193
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        page tavernMaster 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        clearCG 1
        mapJump 38 194
    )"},
    {"count 6 with character 31", "getBry 6", "10206=1", R"(
        getBry 25
        playMidi 3 0
        mapJump 38 188
        page 25 1
        mapJump 38 44
        page tavernMaster 1
        mapJump 38 189
        mapJump 38 192
        page 25 2
        page tavernMaster 1
        page 25 1
        mapJump 38 193
        drawBU 5 1 1 1
        page 25 1
        clearCG 1
        mapJump 38 192
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page hero 1
        clearCG 1
        mapJump 38 193
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page 25 1
        page hero 1
        clearCG 1
        mapJump 38 190
        page 25 1
        page 31 1
        page 25 1
        page hero 1
        page 31 1
        mapJump 38 191
        drawBU 5 1 1 1
        page 25 1
        clearCG 1
        mapJump 38 194
    )"},
    {"count 9 without character 31", "getBry 9", "", R"(
        getBry 25
        playMidi 3 0
        mapJump 38 188
        page 25 1
        mapJump 38 44
        page tavernMaster 1
        mapJump 38 189
        mapJump 38 192
        page 25 2
        page tavernMaster 1
        page 25 1
        mapJump 38 193
        drawBU 5 1 1 1
        page 25 1
        clearCG 1
        mapJump 38 192
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page hero 1
        clearCG 1
        mapJump 38 193
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        clearCG 1
        mapJump 38 194
    )"},
    {"count 10 with character 31", "getBry 10", "10206=1", R"(
        getBry 25
        playMidi 3 0
        mapJump 38 188
        page 25 1
        mapJump 38 44
        page tavernMaster 1
        mapJump 38 189
        mapJump 38 192
        page 25 2
        page tavernMaster 1
        page 25 1
        mapJump 38 193
        drawBU 5 1 1 1
        page 25 1
        clearCG 1
        mapJump 38 192
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page hero 1
        clearCG 1
        mapJump 38 193
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 2
        page tavernMaster 1
        clearCG 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        mapJump 38 48
        mapJump 38 190
        page 25 1
        page 31 1
        page 25 1
        page hero 1
        page 31 1
        mapJump 38 191
        drawBU 5 1 1 1
        page 25 1
        clearCG 1
        mapJump 38 194
    )"},
    {"count 10 without character 31", "getBry 10", "", R"(
        getBry 25
        playMidi 3 0
        mapJump 38 188
        page 25 1
        mapJump 38 44
        page tavernMaster 1
        mapJump 38 189
        mapJump 38 192
        page 25 2
        page tavernMaster 1
        page 25 1
        mapJump 38 193
        drawBU 5 1 1 1
        page 25 1
        clearCG 1
        mapJump 38 192
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page hero 1
        clearCG 1
        mapJump 38 193
        drawBU 5 1 1 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        drawBU 5 3 1 1
        page 25 2
        page tavernMaster 1
        clearCG 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        drawBU 5 1 1 1
        page 25 1
        clearCG 1
        mapJump 38 194
    )"},
    {"count 0: no block", "getBry 0", "10206=1", R"(
        getBry 25
        playMidi 3 0
        mapJump 38 188
        page 25 1
        mapJump 38 44
        page tavernMaster 1
        mapJump 38 189
        mapJump 38 192
        page 25 2
        page tavernMaster 1
        page 25 1
        mapJump 38 193
        drawBU 5 1 1 1
        page 25 1
        clearCG 1
        mapJump 38 192
        drawBU 5 1 1 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page hero 1
        clearCG 1
        mapJump 38 193
        drawBU 5 1 1 1
        page 25 1
        clearCG 1
        mapJump 38 194
    )"},
};

// Each TEST pairs one scene function with its case table above and runs it through
// vrtest::expectCases with chap02test::kForm. A failure is reported under that scene's name.
TEST(Chap02Scenes, c2scene68_04) { vrtest::expectCases(c2scene68_04, kC2scene68_04, chap02test::kForm); }
// Checks c2scene68_05 against kC2scene68_05, including the row where the party and visit flags are
// both set.
TEST(Chap02Scenes, c2scene68_05) { vrtest::expectCases(c2scene68_05, kC2scene68_05, chap02test::kForm); }
// Checks c2scene68_06 against kC2scene68_06. Several rows there expect identical traces for
// different counts.
TEST(Chap02Scenes, c2scene68_06) { vrtest::expectCases(c2scene68_06, kC2scene68_06, chap02test::kForm); }
// Checks c2scene68_07 against kC2scene68_07, where only flag 10206 and the count vary between
// rows.
TEST(Chap02Scenes, c2scene68_07) { vrtest::expectCases(c2scene68_07, kC2scene68_07, chap02test::kForm); }

} // namespace
