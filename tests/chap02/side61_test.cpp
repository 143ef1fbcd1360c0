// Side scenario 61: the night watch and the spirits of light.
#include <gtest/gtest.h>

#include "chap02_cases.h"

namespace {

// Holds the one case for scene 61_02, whose expected trace starts earliest, at mapJump 63 12, and
// runs to the closing set 701=3204. Before the kC2scene61_03 opening it lists the earlier map,
// drawBU and clearCG steps, including set 701=7100 and set 10830=1. From stopMidi 0 through
// mapJump 63 16 and set 701=7504 it matches that opening. With messSelectStart 1 the first choose
// line takes the branch with no love or hurt lines, so from playMidi 4 0 on the trace equals the
// first kC2scene61_05 row. A shared stretch edited here has to be edited the same way in the later
// arrays.
const vrtest::SceneCase kC2scene61_02[] = {
    {"the whole episode in one call: watched from afar", "messSelectStart 1; isAlone 0", "", R"(
        mapJump 63 12
        stopMidi 0
        page 27 1
        page hero 1
        mapJump 63 14
        drawBU 7 1 1 1
        page 27 1
        page hero 1
        page 27 1
        clearCG 1
        mapJump 63 15
        set 701=7100
        set 10830=1
        stopMidi 0
        page hero 1
        page hero 1
        page hero 1
        mapJump 63 16
        set 701=7504
        playMidi 4 0
        mapJump 63 17
        page hero 1
        drawBU 7 5 1 1
        page hero 1
        page hero 1
        choose 3 [30 30 30]
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        mapJump 63 22
        page soundEffect 1
        page hero 1
        page 27 1
        drawBU 7 6 1 1
        page 27 1
        page hero 1
        page hero 1
        page 27 1
        page hero 1
        s063so001 19
        clearCG 1
        mapJump 63 18
        set 701=7102
        playMidi 2 0
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "焚き火の音と、みんなの寝息が聞こえる。"
        page hero 1
        page soundEffect 1
        mapJump 73 4
        page hero 1
        mapJump 73 5
        setDestination 22500
        stopMidi 0
        mapJump 63 26
        page hero 1
        mapJump 63 20
        drawBU 7 1 1 1
        page 27 1
        page hero 1
        page 27 1
        clearCG 1
        page hero 2
        set 10831=1
        mapJump 63 21
        set 701=3204
    )"},
};

// Starts one step later than 61_02, at the stopMidi 0 before mapJump 63 16, and gives answer 2 at
// the first choose line. That branch shows seven page hero 1 lines before mapJump 63 22 against
// six for answer 1, orders its page 27 lines differently, and ends with subLove 27 5 and addHurt
// 27 5. From playMidi 4 0 onward the trace must stay identical to the crept-closer row of
// kC2scene61_05.
const vrtest::SceneCase kC2scene61_03[] = {
    {"from the wait on: crept closer", "messSelectStart 2; isAlone 0", "", R"(
        stopMidi 0
        page hero 1
        page hero 1
        page hero 1
        mapJump 63 16
        set 701=7504
        playMidi 4 0
        mapJump 63 17
        page hero 1
        drawBU 7 5 1 1
        page hero 1
        page hero 1
        choose 3 [30 30 30]
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        mapJump 63 22
        page soundEffect 1
        page hero 1
        page 27 1
        drawBU 7 6 1 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        subLove 27 5
        addHurt 27 5
        s063so001 19
        clearCG 1
        mapJump 63 18
        set 701=7102
        playMidi 2 0
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "焚き火の音と、みんなの寝息が聞こえる。"
        page hero 1
        page soundEffect 1
        mapJump 73 4
        page hero 1
        mapJump 73 5
        setDestination 22500
        stopMidi 0
        mapJump 63 26
        page hero 1
        mapJump 63 20
        drawBU 7 1 1 1
        page 27 1
        page hero 1
        page 27 1
        clearCG 1
        page hero 2
        set 10831=1
        mapJump 63 21
        set 701=3204
    )"},
};

// Every row starts at playMidi 4 0, and the numbers after messSelectStart line up with the choose
// lines in order, so 3 2 means answer 3 at the first choose and answer 2 at the later choose 3 [34
// 34 34]. The answer 3 rows share everything up to that second choice and then split. 1 gives
// addLove 27 3 and addHurt 27 1. 2 gives addLove 27 5 and subHurt 27 1. 3 gives addLove 27 1 and
// subHurt 27 3. 0 goes straight to s063so001 19 with no change. Answer 0 at the first choose skips
// the whole exchange.
const vrtest::SceneCase kC2scene61_05[] = {
    {"watched from afar: no affection change", "messSelectStart 1; isAlone 0", "", R"(
        playMidi 4 0
        mapJump 63 17
        page hero 1
        drawBU 7 5 1 1
        page hero 1
        page hero 1
        choose 3 [30 30 30]
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        mapJump 63 22
        page soundEffect 1
        page hero 1
        page 27 1
        drawBU 7 6 1 1
        page 27 1
        page hero 1
        page hero 1
        page 27 1
        page hero 1
        s063so001 19
        clearCG 1
        mapJump 63 18
        set 701=7102
        playMidi 2 0
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "焚き火の音と、みんなの寝息が聞こえる。"
        page hero 1
        page soundEffect 1
        mapJump 73 4
        page hero 1
        mapJump 73 5
        setDestination 22500
        stopMidi 0
        mapJump 63 26
        page hero 1
        mapJump 63 20
        drawBU 7 1 1 1
        page 27 1
        page hero 1
        page 27 1
        clearCG 1
        page hero 2
        set 10831=1
        mapJump 63 21
        set 701=3204
    )"},
    {"crept closer", "messSelectStart 2; isAlone 0", "", R"(
        playMidi 4 0
        mapJump 63 17
        page hero 1
        drawBU 7 5 1 1
        page hero 1
        page hero 1
        choose 3 [30 30 30]
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        mapJump 63 22
        page soundEffect 1
        page hero 1
        page 27 1
        drawBU 7 6 1 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        subLove 27 5
        addHurt 27 5
        s063so001 19
        clearCG 1
        mapJump 63 18
        set 701=7102
        playMidi 2 0
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "焚き火の音と、みんなの寝息が聞こえる。"
        page hero 1
        page soundEffect 1
        mapJump 73 4
        page hero 1
        mapJump 73 5
        setDestination 22500
        stopMidi 0
        mapJump 63 26
        page hero 1
        mapJump 63 20
        drawBU 7 1 1 1
        page 27 1
        page hero 1
        page 27 1
        clearCG 1
        page hero 2
        set 10831=1
        mapJump 63 21
        set 701=3204
    )"},
    {"spoke to her, then apologised", "messSelectStart 3 1; isAlone 0", "", R"(
        playMidi 4 0
        mapJump 63 17
        page hero 1
        drawBU 7 5 1 1
        page hero 1
        page hero 1
        choose 3 [30 30 30]
        page hero 1
        page 27 1
        drawBU 7 6 1 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 27 3
        page 27 1
        page hero 1
        page 27 1
        page 27 1
        page 27 1
        page hero 1
        choose 3 [34 34 34]
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        addLove 27 3
        addHurt 27 1
        s063so001 19
        clearCG 1
        mapJump 63 18
        set 701=7102
        playMidi 2 0
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "焚き火の音と、みんなの寝息が聞こえる。"
        page hero 1
        page soundEffect 1
        mapJump 73 4
        page hero 1
        mapJump 73 5
        setDestination 22500
        stopMidi 0
        mapJump 63 26
        page hero 1
        mapJump 63 20
        drawBU 7 1 1 1
        page 27 1
        page hero 1
        page 27 1
        clearCG 1
        page hero 2
        set 10831=1
        mapJump 63 21
        set 701=3204
    )"},
    {"spoke to her, then called her beautiful", "messSelectStart 3 2; isAlone 0", "", R"(
        playMidi 4 0
        mapJump 63 17
        page hero 1
        drawBU 7 5 1 1
        page hero 1
        page hero 1
        choose 3 [30 30 30]
        page hero 1
        page 27 1
        drawBU 7 6 1 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 27 3
        page 27 1
        page hero 1
        page 27 1
        page 27 1
        page 27 1
        page hero 1
        choose 3 [34 34 34]
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        addLove 27 5
        subHurt 27 1
        s063so001 19
        clearCG 1
        mapJump 63 18
        set 701=7102
        playMidi 2 0
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "焚き火の音と、みんなの寝息が聞こえる。"
        page hero 1
        page soundEffect 1
        mapJump 73 4
        page hero 1
        mapJump 73 5
        setDestination 22500
        stopMidi 0
        mapJump 63 26
        page hero 1
        mapJump 63 20
        drawBU 7 1 1 1
        page 27 1
        page hero 1
        page 27 1
        clearCG 1
        page hero 2
        set 10831=1
        mapJump 63 21
        set 701=3204
    )"},
    {"spoke to her, then the cheeky remark", "messSelectStart 3 3; isAlone 0", "", R"(
        playMidi 4 0
        mapJump 63 17
        page hero 1
        drawBU 7 5 1 1
        page hero 1
        page hero 1
        choose 3 [30 30 30]
        page hero 1
        page 27 1
        drawBU 7 6 1 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 27 3
        page 27 1
        page hero 1
        page 27 1
        page 27 1
        page 27 1
        page hero 1
        choose 3 [34 34 34]
        page hero 1
        page 27 1
        page hero 1
        page hero 1
        page 27 1
        addLove 27 1
        subHurt 27 3
        s063so001 19
        clearCG 1
        mapJump 63 18
        set 701=7102
        playMidi 2 0
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "焚き火の音と、みんなの寝息が聞こえる。"
        page hero 1
        page soundEffect 1
        mapJump 73 4
        page hero 1
        mapJump 73 5
        setDestination 22500
        stopMidi 0
        mapJump 63 26
        page hero 1
        mapJump 63 20
        drawBU 7 1 1 1
        page 27 1
        page hero 1
        page 27 1
        clearCG 1
        page hero 2
        set 10831=1
        mapJump 63 21
        set 701=3204
    )"},
    {"spoke to her, no second answer", "messSelectStart 3 0; isAlone 0", "", R"(
        playMidi 4 0
        mapJump 63 17
        page hero 1
        drawBU 7 5 1 1
        page hero 1
        page hero 1
        choose 3 [30 30 30]
        page hero 1
        page 27 1
        drawBU 7 6 1 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 27 3
        page 27 1
        page hero 1
        page 27 1
        page 27 1
        page 27 1
        page hero 1
        choose 3 [34 34 34]
        s063so001 19
        clearCG 1
        mapJump 63 18
        set 701=7102
        playMidi 2 0
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "焚き火の音と、みんなの寝息が聞こえる。"
        page hero 1
        page soundEffect 1
        mapJump 73 4
        page hero 1
        mapJump 73 5
        setDestination 22500
        stopMidi 0
        mapJump 63 26
        page hero 1
        mapJump 63 20
        drawBU 7 1 1 1
        page 27 1
        page hero 1
        page 27 1
        clearCG 1
        page hero 2
        set 10831=1
        mapJump 63 21
        set 701=3204
    )"},
    {"no answer; scenario 32's night with the cub's visit, then 3204", "messSelectStart 0; isAlone 0", "13200=1", R"(
        playMidi 4 0
        mapJump 63 17
        page hero 1
        drawBU 7 5 1 1
        page hero 1
        page hero 1
        choose 3 [30 30 30]
        s063so001 19
        clearCG 1
        mapJump 63 18
        set 701=7102
        playMidi 2 0
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "焚き火の音と、みんなの寝息が聞こえる。"
        page hero 1
        page soundEffect 1
        mapJump 73 4
        page hero 1
        mapJump 73 5
        mapJump 73 6
        page hero 1
        page foxCub 1
        page hero 1
        page foxCub 1
        page hero 1 (else) "言葉が通じればいいのにな。"
        page hero 1
        page hero 1
        page foxCub 1
        mapJump 73 7
        page hero 1
        page hero 1
        page hero 1
        stopMidi -1
        mapJump 73 13
        recoveryAll
        set 701=3208
        set 13205=1
        set 13206=1
        setDestination 22500
        stopMidi 0
        mapJump 63 26
        page hero 1
        mapJump 63 20
        drawBU 7 1 1 1
        page 27 1
        page hero 1
        page 27 1
        clearCG 1
        page hero 2
        set 10831=1
        mapJump 63 21
        set 701=3204
    )"},
    {"aborted during the camp night: slot 8 does not run", "messSelectStart 0; isAlone 0 {650=1}", "", R"(
        playMidi 4 0
        mapJump 63 17
        page hero 1
        drawBU 7 5 1 1
        page hero 1
        page hero 1
        choose 3 [30 30 30]
        s063so001 19
        clearCG 1
        mapJump 63 18
        set 701=7102
        playMidi 2 0
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "焚き火の音と、みんなの寝息が聞こえる。"
        page hero 1
        page soundEffect 1
        mapJump 73 4
        page hero 1
        mapJump 73 5
    )"},
};

// Expects exactly the tail that every other complete trace in this file ends with, from stopMidi 0
// and mapJump 63 26 to set 701=3204. It needs no answers or extra state, so both input fields are
// empty. It is the stretch after setDestination 22500 and writes 10831=1, where 61_02 wrote
// 10830=1 earlier. A change to this ending has to be copied into the kC2scene61_02, 61_03 and
// 61_05 traces as well.
const vrtest::SceneCase kC2scene61_08[] = {
    {"the watch handed over", "", "", R"(
        stopMidi 0
        mapJump 63 26
        page hero 1
        mapJump 63 20
        drawBU 7 1 1 1
        page 27 1
        page hero 1
        page 27 1
        clearCG 1
        page hero 2
        set 10831=1
        mapJump 63 21
        set 701=3204
    )"},
};

// Pairs scene c2scene61_02 with its expected rows and the shared chap02test::kForm. The scene name
// and the array name must stay matched, because this line is the only place that ties a trace to
// the scene it is checked against.
TEST(Chap02Scenes, c2scene61_02) { vrtest::expectCases(c2scene61_02, kC2scene61_02, chap02test::kForm); }
// Same pairing for 61_03, whose single row overlaps both the 61_02 trace and the crept-closer row
// checked below.
TEST(Chap02Scenes, c2scene61_03) { vrtest::expectCases(c2scene61_03, kC2scene61_03, chap02test::kForm); }
// The last two kC2scene61_05 rows are the ones that leave the shared ending. With 13200=1 in the
// third field, the trace after mapJump 73 5 gains the mapJump 73 6 to 73 13 stretch: foxCub pages,
// a page line tagged (else) instead of (group), stopMidi -1, recoveryAll, set 701=3208 and the
// 13205 and 13206 writes. It then rejoins at setDestination 22500. With {650=1} added to the
// second field, the trace stops at mapJump 73 5, so nothing from setDestination on may appear,
// including set 10831=1 and set 701=3204.
TEST(Chap02Scenes, c2scene61_05) { vrtest::expectCases(c2scene61_05, kC2scene61_05, chap02test::kForm); }
// Checks the handed-over watch on its own, so a break in the closing stretch shows up here as well
// as in every longer trace that ends with it.
TEST(Chap02Scenes, c2scene61_08) { vrtest::expectCases(c2scene61_08, kC2scene61_08, chap02test::kForm); }

} // namespace

