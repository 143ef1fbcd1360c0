// Scenario 19, slots 11 to 16: the quiet walk, the count and battle 1022,
// the princess freed, the court.
#include <gtest/gtest.h>

#include "chap02_cases.h"

namespace {

// Slot 11 has two rows, and flag 11908 decides between them. Each row holds a label, a string of
// answers for chrRnd, isAlone and battle lines, a string of preset flags, and the expected trace.
// With no flags preset, the trace plays the talk and ends with set 11908=1 and evtSet 41 1. The
// second row presets 11908=1 and expects only playMidi 116 0. So the flag written at the end of
// the first run is what shortens every later run. Neither row gives an answer, because its trace
// makes no chrRnd, isAlone or battle call.
const vrtest::SceneCase kC2scene19_11[] = {
    {"the first run: the talk, the flag, the event", "", "", R"(
        playMidi 116 0
        page soundEffect 1
        page hero 1
        page 35 1
        page hero 1
        page 35 1
        set 11908=1
        evtSet 41 1
    )"},
    {"later runs: music only", "", "11908=1", R"(
        playMidi 116 0
    )"},
};

// Hands the whole kC2scene19_11 table to vrtest::expectCases in one call, together with the scene
// c2scene19_11 and the shared chap02test::kForm. A new row needs only a new array entry, not a new
// TEST. All rows report under this one test name, so only a row's label tells which case went
// wrong.
TEST(Chap02Scenes, c2scene19_11) { vrtest::expectCases(c2scene19_11, kC2scene19_11, chap02test::kForm); }

// Slot 14 covers the approach on map 85, a chrRnd pick over 21 and 23 to 31, and battle 1022. All
// three rows preset 11900=1 and 11903=1 and share the trace up to battle 1022. The first row adds
// battle 0 {650=2} to its answers, and its trace stops at battle 1022, just after closeEventView,
// with no viewBattleAfter or openEventView. The other two rows give no battle answer and carry on
// through the rescue and the court to endScenario 1900. The chrRnd answer changes only the page
// right after the chrRnd line: 21 gives page 21, 23 gives page 23, and noBranch puts a hero page
// there.
const vrtest::SceneCase kC2scene19_14[] = {
    {"battle 1022 lost: the scene stops with the view closed", "chrRnd 21; battle 0 {650=2}", "11900=1 11903=1", R"(
        playMidi 116 0
        page hero 1
        stopMidi -1
        mapJump 85 14
        page countVoice 1
        page princessVoice 1
        playMidi 8 0
        page 35 1
        page count 1
        page 35 1
        page count 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page 35 1
        page hero 1
        page hero 1
        page hero 1
        mapJump 85 4
        page countTitled 1
        closeEventView
        battle 1022
    )"},
    {"battle won: the rescue and the court in one go", "chrRnd 23; isAlone 1 1 1 1 1 1", "11900=1 11903=1", R"(
        playMidi 116 0
        page hero 1
        stopMidi -1
        mapJump 85 14
        page countVoice 1
        page princessVoice 1
        playMidi 8 0
        page 35 1
        page count 1
        page 35 1
        page count 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page 35 1
        page hero 1
        page hero 1
        page hero 1
        mapJump 85 4
        page countTitled 1
        closeEventView
        battle 1022
        s085so001 15
        viewBattleAfter
        openEventView
        playMidi 116 0
        page hero 1
        page count 1
        page 35 1
        page hero 1
        mapJump 85 5
        page soundEffect 1
        mapJump 85 16
        page hero 1
        mapJump 85 6
        playMidi 2 0
        page princess 1
        page 35 1
        mapJump 85 7
        drawEV 180 1 1
        page princess 1
        page princess 1
        page 35 1
        page princess 1
        clearCG 1
        stopMidi -1
        mapJump 85 8
        page 35 1
        mapJump 85 9
        playMidi 8 0
        page count 1
        page 35 1
        page count 1
        page hero 1
        page count 1
        page hero 1
        page count 1
        page hero 1
        page count 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 35 1
        page hero 1
        page count 1
        page hero 1
        page 35 1
        mapJump 85 17
        set 701=1908
        playMidi 8 0
        page guard 1
        mapJump 98 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page king 1
        page guard 1
        mapJump 98 3
        page duke 1
        page king 1
        page duke 1
        page queen 1
        page duke 1
        page king 1
        page duke 1
        page marquis 1
        page duke 1
        page king 1
        page duke 1
        page duke 1
        mapJump 98 4
        stopMidi 0
        page marquis 1
        mapJump 98 5
        playMidi 104 0
        page 35 1
        page king 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 6
        page duke 1
        page duke 1
        page king 1
        mapJump 98 2
        playMidi 9 0
        page duke 1
        mapJump 98 17
        page 35 1
        mapJump 98 18
        page king 1
        mapJump 98 6
        page count 1
        page duke 1
        page king 1
        page duke 1
        page count 1
        page duke 1
        page 35 1
        page duke 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 7
        page duke 1
        page hero 1
        mapJump 98 8
        page hero 1
        page duke 1
        page hero 1
        page duke 1
        page hero 1
        page count 1
        page duke 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        mapJump 98 9
        page hero 1
        mapJump 98 8
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        page duke 1
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        stopMidi -1
        mapJump 98 10
        playMidi 104 0
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 35 1
        page queen 1
        page hero 1
        page king 1
        page 35 1
        page king 1
        page queen 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        page king 1
        page hero 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page king 1
        page hero 1
        page queen 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (alone) "（さて、ひとりで帰るか。）"
        removeParty 15
        set 11901=1
        clearDestination
        endScenario 1900
        set 701=1999
        mapJump 98 11
    )"},
    {"no listed answer: the hero's page; won", "chrRnd noBranch; isAlone 1 1 1 1 1 1", "11900=1 11903=1", R"(
        playMidi 116 0
        page hero 1
        stopMidi -1
        mapJump 85 14
        page countVoice 1
        page princessVoice 1
        playMidi 8 0
        page 35 1
        page count 1
        page 35 1
        page count 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 35 1
        page hero 1
        page hero 1
        page hero 1
        mapJump 85 4
        page countTitled 1
        closeEventView
        battle 1022
        s085so001 15
        viewBattleAfter
        openEventView
        playMidi 116 0
        page hero 1
        page count 1
        page 35 1
        page hero 1
        mapJump 85 5
        page soundEffect 1
        mapJump 85 16
        page hero 1
        mapJump 85 6
        playMidi 2 0
        page princess 1
        page 35 1
        mapJump 85 7
        drawEV 180 1 1
        page princess 1
        page princess 1
        page 35 1
        page princess 1
        clearCG 1
        stopMidi -1
        mapJump 85 8
        page 35 1
        mapJump 85 9
        playMidi 8 0
        page count 1
        page 35 1
        page count 1
        page hero 1
        page count 1
        page hero 1
        page count 1
        page hero 1
        page count 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 35 1
        page hero 1
        page count 1
        page hero 1
        page 35 1
        mapJump 85 17
        set 701=1908
        playMidi 8 0
        page guard 1
        mapJump 98 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page king 1
        page guard 1
        mapJump 98 3
        page duke 1
        page king 1
        page duke 1
        page queen 1
        page duke 1
        page king 1
        page duke 1
        page marquis 1
        page duke 1
        page king 1
        page duke 1
        page duke 1
        mapJump 98 4
        stopMidi 0
        page marquis 1
        mapJump 98 5
        playMidi 104 0
        page 35 1
        page king 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 6
        page duke 1
        page duke 1
        page king 1
        mapJump 98 2
        playMidi 9 0
        page duke 1
        mapJump 98 17
        page 35 1
        mapJump 98 18
        page king 1
        mapJump 98 6
        page count 1
        page duke 1
        page king 1
        page duke 1
        page count 1
        page duke 1
        page 35 1
        page duke 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 7
        page duke 1
        page hero 1
        mapJump 98 8
        page hero 1
        page duke 1
        page hero 1
        page duke 1
        page hero 1
        page count 1
        page duke 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        mapJump 98 9
        page hero 1
        mapJump 98 8
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        page duke 1
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        stopMidi -1
        mapJump 98 10
        playMidi 104 0
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 35 1
        page queen 1
        page hero 1
        page king 1
        page 35 1
        page king 1
        page queen 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        page king 1
        page hero 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page king 1
        page hero 1
        page queen 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (alone) "（さて、ひとりで帰るか。）"
        removeParty 15
        set 11901=1
        clearDestination
        endScenario 1900
        set 701=1999
        mapJump 98 11
    )"},
};

// Runs the three slot 14 rows under one test name through vrtest::expectCases with
// chap02test::kForm. The lost-battle row is the only trace here that stops at battle 1022. A
// change to anything after the battle, from s085so001 15 onward, must be copied into both winning
// rows, but leaves that row as it is.
TEST(Chap02Scenes, c2scene19_14) { vrtest::expectCases(c2scene19_14, kC2scene19_14, chap02test::kForm); }

// Slot 14a starts where slot 14 resumes after openEventView (playMidi 116 0, then the hero, count,
// 35 and hero pages) and runs to the same ending. Its rows differ only at the first isAlone check
// after the count's pages. When that check is answered 1, page 35 comes next. When it is answered
// 0, a chrRnd line over 21 and 23 to 31 follows, and the picked number's page takes the place of
// that page 35. Pick 26 adds a second 26 and hero pair, pick 29 adds a second 29 page, and
// noBranch leaves the slot empty. Later checks are answered 1, so every row closes on the hero's
// alone line.
const vrtest::SceneCase kC2scene19_14a[] = {
    {"alone: the knight's page; the court follows", "isAlone 1 1 1 1 1 1", "11900=1 11903=1", R"(
        playMidi 116 0
        page hero 1
        page count 1
        page 35 1
        page hero 1
        mapJump 85 5
        page soundEffect 1
        mapJump 85 16
        page hero 1
        mapJump 85 6
        playMidi 2 0
        page princess 1
        page 35 1
        mapJump 85 7
        drawEV 180 1 1
        page princess 1
        page princess 1
        page 35 1
        page princess 1
        clearCG 1
        stopMidi -1
        mapJump 85 8
        page 35 1
        mapJump 85 9
        playMidi 8 0
        page count 1
        page 35 1
        page count 1
        page hero 1
        page count 1
        page hero 1
        page count 1
        page hero 1
        page count 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 35 1
        page hero 1
        page count 1
        page hero 1
        page 35 1
        mapJump 85 17
        set 701=1908
        playMidi 8 0
        page guard 1
        mapJump 98 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page king 1
        page guard 1
        mapJump 98 3
        page duke 1
        page king 1
        page duke 1
        page queen 1
        page duke 1
        page king 1
        page duke 1
        page marquis 1
        page duke 1
        page king 1
        page duke 1
        page duke 1
        mapJump 98 4
        stopMidi 0
        page marquis 1
        mapJump 98 5
        playMidi 104 0
        page 35 1
        page king 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 6
        page duke 1
        page duke 1
        page king 1
        mapJump 98 2
        playMidi 9 0
        page duke 1
        mapJump 98 17
        page 35 1
        mapJump 98 18
        page king 1
        mapJump 98 6
        page count 1
        page duke 1
        page king 1
        page duke 1
        page count 1
        page duke 1
        page 35 1
        page duke 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 7
        page duke 1
        page hero 1
        mapJump 98 8
        page hero 1
        page duke 1
        page hero 1
        page duke 1
        page hero 1
        page count 1
        page duke 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        mapJump 98 9
        page hero 1
        mapJump 98 8
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        page duke 1
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        stopMidi -1
        mapJump 98 10
        playMidi 104 0
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 35 1
        page queen 1
        page hero 1
        page king 1
        page 35 1
        page king 1
        page queen 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        page king 1
        page hero 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page king 1
        page hero 1
        page queen 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (alone) "（さて、ひとりで帰るか。）"
        removeParty 15
        set 11901=1
        clearDestination
        endScenario 1900
        set 701=1999
        mapJump 98 11
    )"},
    {"21 remarks", "isAlone 0 1 1 1 1 1 1; chrRnd 21", "11900=1 11903=1", R"(
        playMidi 116 0
        page hero 1
        page count 1
        page 35 1
        page hero 1
        mapJump 85 5
        page soundEffect 1
        mapJump 85 16
        page hero 1
        mapJump 85 6
        playMidi 2 0
        page princess 1
        page 35 1
        mapJump 85 7
        drawEV 180 1 1
        page princess 1
        page princess 1
        page 35 1
        page princess 1
        clearCG 1
        stopMidi -1
        mapJump 85 8
        page 35 1
        mapJump 85 9
        playMidi 8 0
        page count 1
        page 35 1
        page count 1
        page hero 1
        page count 1
        page hero 1
        page count 1
        page hero 1
        page count 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        page count 1
        page hero 1
        page 35 1
        mapJump 85 17
        set 701=1908
        playMidi 8 0
        page guard 1
        mapJump 98 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page king 1
        page guard 1
        mapJump 98 3
        page duke 1
        page king 1
        page duke 1
        page queen 1
        page duke 1
        page king 1
        page duke 1
        page marquis 1
        page duke 1
        page king 1
        page duke 1
        page duke 1
        mapJump 98 4
        stopMidi 0
        page marquis 1
        mapJump 98 5
        playMidi 104 0
        page 35 1
        page king 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 6
        page duke 1
        page duke 1
        page king 1
        mapJump 98 2
        playMidi 9 0
        page duke 1
        mapJump 98 17
        page 35 1
        mapJump 98 18
        page king 1
        mapJump 98 6
        page count 1
        page duke 1
        page king 1
        page duke 1
        page count 1
        page duke 1
        page 35 1
        page duke 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 7
        page duke 1
        page hero 1
        mapJump 98 8
        page hero 1
        page duke 1
        page hero 1
        page duke 1
        page hero 1
        page count 1
        page duke 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        mapJump 98 9
        page hero 1
        mapJump 98 8
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        page duke 1
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        stopMidi -1
        mapJump 98 10
        playMidi 104 0
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 35 1
        page queen 1
        page hero 1
        page king 1
        page 35 1
        page king 1
        page queen 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        page king 1
        page hero 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page king 1
        page hero 1
        page queen 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (alone) "（さて、ひとりで帰るか。）"
        removeParty 15
        set 11901=1
        clearDestination
        endScenario 1900
        set 701=1999
        mapJump 98 11
    )"},
    {"23 remarks", "isAlone 0 1 1 1 1 1 1; chrRnd 23", "11900=1 11903=1", R"(
        playMidi 116 0
        page hero 1
        page count 1
        page 35 1
        page hero 1
        mapJump 85 5
        page soundEffect 1
        mapJump 85 16
        page hero 1
        mapJump 85 6
        playMidi 2 0
        page princess 1
        page 35 1
        mapJump 85 7
        drawEV 180 1 1
        page princess 1
        page princess 1
        page 35 1
        page princess 1
        clearCG 1
        stopMidi -1
        mapJump 85 8
        page 35 1
        mapJump 85 9
        playMidi 8 0
        page count 1
        page 35 1
        page count 1
        page hero 1
        page count 1
        page hero 1
        page count 1
        page hero 1
        page count 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        page count 1
        page hero 1
        page 35 1
        mapJump 85 17
        set 701=1908
        playMidi 8 0
        page guard 1
        mapJump 98 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page king 1
        page guard 1
        mapJump 98 3
        page duke 1
        page king 1
        page duke 1
        page queen 1
        page duke 1
        page king 1
        page duke 1
        page marquis 1
        page duke 1
        page king 1
        page duke 1
        page duke 1
        mapJump 98 4
        stopMidi 0
        page marquis 1
        mapJump 98 5
        playMidi 104 0
        page 35 1
        page king 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 6
        page duke 1
        page duke 1
        page king 1
        mapJump 98 2
        playMidi 9 0
        page duke 1
        mapJump 98 17
        page 35 1
        mapJump 98 18
        page king 1
        mapJump 98 6
        page count 1
        page duke 1
        page king 1
        page duke 1
        page count 1
        page duke 1
        page 35 1
        page duke 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 7
        page duke 1
        page hero 1
        mapJump 98 8
        page hero 1
        page duke 1
        page hero 1
        page duke 1
        page hero 1
        page count 1
        page duke 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        mapJump 98 9
        page hero 1
        mapJump 98 8
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        page duke 1
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        stopMidi -1
        mapJump 98 10
        playMidi 104 0
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 35 1
        page queen 1
        page hero 1
        page king 1
        page 35 1
        page king 1
        page queen 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        page king 1
        page hero 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page king 1
        page hero 1
        page queen 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (alone) "（さて、ひとりで帰るか。）"
        removeParty 15
        set 11901=1
        clearDestination
        endScenario 1900
        set 701=1999
        mapJump 98 11
    )"},
    {"24 remarks", "isAlone 0 1 1 1 1 1 1; chrRnd 24", "11900=1 11903=1", R"(
        playMidi 116 0
        page hero 1
        page count 1
        page 35 1
        page hero 1
        mapJump 85 5
        page soundEffect 1
        mapJump 85 16
        page hero 1
        mapJump 85 6
        playMidi 2 0
        page princess 1
        page 35 1
        mapJump 85 7
        drawEV 180 1 1
        page princess 1
        page princess 1
        page 35 1
        page princess 1
        clearCG 1
        stopMidi -1
        mapJump 85 8
        page 35 1
        mapJump 85 9
        playMidi 8 0
        page count 1
        page 35 1
        page count 1
        page hero 1
        page count 1
        page hero 1
        page count 1
        page hero 1
        page count 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page count 1
        page hero 1
        page 35 1
        mapJump 85 17
        set 701=1908
        playMidi 8 0
        page guard 1
        mapJump 98 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page king 1
        page guard 1
        mapJump 98 3
        page duke 1
        page king 1
        page duke 1
        page queen 1
        page duke 1
        page king 1
        page duke 1
        page marquis 1
        page duke 1
        page king 1
        page duke 1
        page duke 1
        mapJump 98 4
        stopMidi 0
        page marquis 1
        mapJump 98 5
        playMidi 104 0
        page 35 1
        page king 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 6
        page duke 1
        page duke 1
        page king 1
        mapJump 98 2
        playMidi 9 0
        page duke 1
        mapJump 98 17
        page 35 1
        mapJump 98 18
        page king 1
        mapJump 98 6
        page count 1
        page duke 1
        page king 1
        page duke 1
        page count 1
        page duke 1
        page 35 1
        page duke 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 7
        page duke 1
        page hero 1
        mapJump 98 8
        page hero 1
        page duke 1
        page hero 1
        page duke 1
        page hero 1
        page count 1
        page duke 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        mapJump 98 9
        page hero 1
        mapJump 98 8
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        page duke 1
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        stopMidi -1
        mapJump 98 10
        playMidi 104 0
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 35 1
        page queen 1
        page hero 1
        page king 1
        page 35 1
        page king 1
        page queen 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        page king 1
        page hero 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page king 1
        page hero 1
        page queen 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (alone) "（さて、ひとりで帰るか。）"
        removeParty 15
        set 11901=1
        clearDestination
        endScenario 1900
        set 701=1999
        mapJump 98 11
    )"},
    {"25 remarks", "isAlone 0 1 1 1 1 1 1; chrRnd 25", "11900=1 11903=1", R"(
        playMidi 116 0
        page hero 1
        page count 1
        page 35 1
        page hero 1
        mapJump 85 5
        page soundEffect 1
        mapJump 85 16
        page hero 1
        mapJump 85 6
        playMidi 2 0
        page princess 1
        page 35 1
        mapJump 85 7
        drawEV 180 1 1
        page princess 1
        page princess 1
        page 35 1
        page princess 1
        clearCG 1
        stopMidi -1
        mapJump 85 8
        page 35 1
        mapJump 85 9
        playMidi 8 0
        page count 1
        page 35 1
        page count 1
        page hero 1
        page count 1
        page hero 1
        page count 1
        page hero 1
        page count 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        page count 1
        page hero 1
        page 35 1
        mapJump 85 17
        set 701=1908
        playMidi 8 0
        page guard 1
        mapJump 98 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page king 1
        page guard 1
        mapJump 98 3
        page duke 1
        page king 1
        page duke 1
        page queen 1
        page duke 1
        page king 1
        page duke 1
        page marquis 1
        page duke 1
        page king 1
        page duke 1
        page duke 1
        mapJump 98 4
        stopMidi 0
        page marquis 1
        mapJump 98 5
        playMidi 104 0
        page 35 1
        page king 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 6
        page duke 1
        page duke 1
        page king 1
        mapJump 98 2
        playMidi 9 0
        page duke 1
        mapJump 98 17
        page 35 1
        mapJump 98 18
        page king 1
        mapJump 98 6
        page count 1
        page duke 1
        page king 1
        page duke 1
        page count 1
        page duke 1
        page 35 1
        page duke 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 7
        page duke 1
        page hero 1
        mapJump 98 8
        page hero 1
        page duke 1
        page hero 1
        page duke 1
        page hero 1
        page count 1
        page duke 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        mapJump 98 9
        page hero 1
        mapJump 98 8
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        page duke 1
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        stopMidi -1
        mapJump 98 10
        playMidi 104 0
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 35 1
        page queen 1
        page hero 1
        page king 1
        page 35 1
        page king 1
        page queen 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        page king 1
        page hero 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page king 1
        page hero 1
        page queen 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (alone) "（さて、ひとりで帰るか。）"
        removeParty 15
        set 11901=1
        clearDestination
        endScenario 1900
        set 701=1999
        mapJump 98 11
    )"},
    {"26 remarks", "isAlone 0 1 1 1 1 1 1; chrRnd 26", "11900=1 11903=1", R"(
        playMidi 116 0
        page hero 1
        page count 1
        page 35 1
        page hero 1
        mapJump 85 5
        page soundEffect 1
        mapJump 85 16
        page hero 1
        mapJump 85 6
        playMidi 2 0
        page princess 1
        page 35 1
        mapJump 85 7
        drawEV 180 1 1
        page princess 1
        page princess 1
        page 35 1
        page princess 1
        clearCG 1
        stopMidi -1
        mapJump 85 8
        page 35 1
        mapJump 85 9
        playMidi 8 0
        page count 1
        page 35 1
        page count 1
        page hero 1
        page count 1
        page hero 1
        page count 1
        page hero 1
        page count 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page count 1
        page hero 1
        page 35 1
        mapJump 85 17
        set 701=1908
        playMidi 8 0
        page guard 1
        mapJump 98 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page king 1
        page guard 1
        mapJump 98 3
        page duke 1
        page king 1
        page duke 1
        page queen 1
        page duke 1
        page king 1
        page duke 1
        page marquis 1
        page duke 1
        page king 1
        page duke 1
        page duke 1
        mapJump 98 4
        stopMidi 0
        page marquis 1
        mapJump 98 5
        playMidi 104 0
        page 35 1
        page king 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 6
        page duke 1
        page duke 1
        page king 1
        mapJump 98 2
        playMidi 9 0
        page duke 1
        mapJump 98 17
        page 35 1
        mapJump 98 18
        page king 1
        mapJump 98 6
        page count 1
        page duke 1
        page king 1
        page duke 1
        page count 1
        page duke 1
        page 35 1
        page duke 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 7
        page duke 1
        page hero 1
        mapJump 98 8
        page hero 1
        page duke 1
        page hero 1
        page duke 1
        page hero 1
        page count 1
        page duke 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        mapJump 98 9
        page hero 1
        mapJump 98 8
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        page duke 1
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        stopMidi -1
        mapJump 98 10
        playMidi 104 0
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 35 1
        page queen 1
        page hero 1
        page king 1
        page 35 1
        page king 1
        page queen 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        page king 1
        page hero 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page king 1
        page hero 1
        page queen 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (alone) "（さて、ひとりで帰るか。）"
        removeParty 15
        set 11901=1
        clearDestination
        endScenario 1900
        set 701=1999
        mapJump 98 11
    )"},
    {"27 remarks", "isAlone 0 1 1 1 1 1 1; chrRnd 27", "11900=1 11903=1", R"(
        playMidi 116 0
        page hero 1
        page count 1
        page 35 1
        page hero 1
        mapJump 85 5
        page soundEffect 1
        mapJump 85 16
        page hero 1
        mapJump 85 6
        playMidi 2 0
        page princess 1
        page 35 1
        mapJump 85 7
        drawEV 180 1 1
        page princess 1
        page princess 1
        page 35 1
        page princess 1
        clearCG 1
        stopMidi -1
        mapJump 85 8
        page 35 1
        mapJump 85 9
        playMidi 8 0
        page count 1
        page 35 1
        page count 1
        page hero 1
        page count 1
        page hero 1
        page count 1
        page hero 1
        page count 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        page count 1
        page hero 1
        page 35 1
        mapJump 85 17
        set 701=1908
        playMidi 8 0
        page guard 1
        mapJump 98 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page king 1
        page guard 1
        mapJump 98 3
        page duke 1
        page king 1
        page duke 1
        page queen 1
        page duke 1
        page king 1
        page duke 1
        page marquis 1
        page duke 1
        page king 1
        page duke 1
        page duke 1
        mapJump 98 4
        stopMidi 0
        page marquis 1
        mapJump 98 5
        playMidi 104 0
        page 35 1
        page king 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 6
        page duke 1
        page duke 1
        page king 1
        mapJump 98 2
        playMidi 9 0
        page duke 1
        mapJump 98 17
        page 35 1
        mapJump 98 18
        page king 1
        mapJump 98 6
        page count 1
        page duke 1
        page king 1
        page duke 1
        page count 1
        page duke 1
        page 35 1
        page duke 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 7
        page duke 1
        page hero 1
        mapJump 98 8
        page hero 1
        page duke 1
        page hero 1
        page duke 1
        page hero 1
        page count 1
        page duke 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        mapJump 98 9
        page hero 1
        mapJump 98 8
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        page duke 1
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        stopMidi -1
        mapJump 98 10
        playMidi 104 0
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 35 1
        page queen 1
        page hero 1
        page king 1
        page 35 1
        page king 1
        page queen 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        page king 1
        page hero 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page king 1
        page hero 1
        page queen 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (alone) "（さて、ひとりで帰るか。）"
        removeParty 15
        set 11901=1
        clearDestination
        endScenario 1900
        set 701=1999
        mapJump 98 11
    )"},
    {"28 remarks", "isAlone 0 1 1 1 1 1 1; chrRnd 28", "11900=1 11903=1", R"(
        playMidi 116 0
        page hero 1
        page count 1
        page 35 1
        page hero 1
        mapJump 85 5
        page soundEffect 1
        mapJump 85 16
        page hero 1
        mapJump 85 6
        playMidi 2 0
        page princess 1
        page 35 1
        mapJump 85 7
        drawEV 180 1 1
        page princess 1
        page princess 1
        page 35 1
        page princess 1
        clearCG 1
        stopMidi -1
        mapJump 85 8
        page 35 1
        mapJump 85 9
        playMidi 8 0
        page count 1
        page 35 1
        page count 1
        page hero 1
        page count 1
        page hero 1
        page count 1
        page hero 1
        page count 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        page count 1
        page hero 1
        page 35 1
        mapJump 85 17
        set 701=1908
        playMidi 8 0
        page guard 1
        mapJump 98 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page king 1
        page guard 1
        mapJump 98 3
        page duke 1
        page king 1
        page duke 1
        page queen 1
        page duke 1
        page king 1
        page duke 1
        page marquis 1
        page duke 1
        page king 1
        page duke 1
        page duke 1
        mapJump 98 4
        stopMidi 0
        page marquis 1
        mapJump 98 5
        playMidi 104 0
        page 35 1
        page king 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 6
        page duke 1
        page duke 1
        page king 1
        mapJump 98 2
        playMidi 9 0
        page duke 1
        mapJump 98 17
        page 35 1
        mapJump 98 18
        page king 1
        mapJump 98 6
        page count 1
        page duke 1
        page king 1
        page duke 1
        page count 1
        page duke 1
        page 35 1
        page duke 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 7
        page duke 1
        page hero 1
        mapJump 98 8
        page hero 1
        page duke 1
        page hero 1
        page duke 1
        page hero 1
        page count 1
        page duke 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        mapJump 98 9
        page hero 1
        mapJump 98 8
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        page duke 1
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        stopMidi -1
        mapJump 98 10
        playMidi 104 0
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 35 1
        page queen 1
        page hero 1
        page king 1
        page 35 1
        page king 1
        page queen 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        page king 1
        page hero 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page king 1
        page hero 1
        page queen 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (alone) "（さて、ひとりで帰るか。）"
        removeParty 15
        set 11901=1
        clearDestination
        endScenario 1900
        set 701=1999
        mapJump 98 11
    )"},
    {"29 remarks", "isAlone 0 1 1 1 1 1 1; chrRnd 29", "11900=1 11903=1", R"(
        playMidi 116 0
        page hero 1
        page count 1
        page 35 1
        page hero 1
        mapJump 85 5
        page soundEffect 1
        mapJump 85 16
        page hero 1
        mapJump 85 6
        playMidi 2 0
        page princess 1
        page 35 1
        mapJump 85 7
        drawEV 180 1 1
        page princess 1
        page princess 1
        page 35 1
        page princess 1
        clearCG 1
        stopMidi -1
        mapJump 85 8
        page 35 1
        mapJump 85 9
        playMidi 8 0
        page count 1
        page 35 1
        page count 1
        page hero 1
        page count 1
        page hero 1
        page count 1
        page hero 1
        page count 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page 29 1
        page hero 1
        page count 1
        page hero 1
        page 35 1
        mapJump 85 17
        set 701=1908
        playMidi 8 0
        page guard 1
        mapJump 98 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page king 1
        page guard 1
        mapJump 98 3
        page duke 1
        page king 1
        page duke 1
        page queen 1
        page duke 1
        page king 1
        page duke 1
        page marquis 1
        page duke 1
        page king 1
        page duke 1
        page duke 1
        mapJump 98 4
        stopMidi 0
        page marquis 1
        mapJump 98 5
        playMidi 104 0
        page 35 1
        page king 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 6
        page duke 1
        page duke 1
        page king 1
        mapJump 98 2
        playMidi 9 0
        page duke 1
        mapJump 98 17
        page 35 1
        mapJump 98 18
        page king 1
        mapJump 98 6
        page count 1
        page duke 1
        page king 1
        page duke 1
        page count 1
        page duke 1
        page 35 1
        page duke 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 7
        page duke 1
        page hero 1
        mapJump 98 8
        page hero 1
        page duke 1
        page hero 1
        page duke 1
        page hero 1
        page count 1
        page duke 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        mapJump 98 9
        page hero 1
        mapJump 98 8
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        page duke 1
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        stopMidi -1
        mapJump 98 10
        playMidi 104 0
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 35 1
        page queen 1
        page hero 1
        page king 1
        page 35 1
        page king 1
        page queen 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        page king 1
        page hero 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page king 1
        page hero 1
        page queen 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (alone) "（さて、ひとりで帰るか。）"
        removeParty 15
        set 11901=1
        clearDestination
        endScenario 1900
        set 701=1999
        mapJump 98 11
    )"},
    {"30 remarks", "isAlone 0 1 1 1 1 1 1; chrRnd 30", "11900=1 11903=1", R"(
        playMidi 116 0
        page hero 1
        page count 1
        page 35 1
        page hero 1
        mapJump 85 5
        page soundEffect 1
        mapJump 85 16
        page hero 1
        mapJump 85 6
        playMidi 2 0
        page princess 1
        page 35 1
        mapJump 85 7
        drawEV 180 1 1
        page princess 1
        page princess 1
        page 35 1
        page princess 1
        clearCG 1
        stopMidi -1
        mapJump 85 8
        page 35 1
        mapJump 85 9
        playMidi 8 0
        page count 1
        page 35 1
        page count 1
        page hero 1
        page count 1
        page hero 1
        page count 1
        page hero 1
        page count 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        page count 1
        page hero 1
        page 35 1
        mapJump 85 17
        set 701=1908
        playMidi 8 0
        page guard 1
        mapJump 98 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page king 1
        page guard 1
        mapJump 98 3
        page duke 1
        page king 1
        page duke 1
        page queen 1
        page duke 1
        page king 1
        page duke 1
        page marquis 1
        page duke 1
        page king 1
        page duke 1
        page duke 1
        mapJump 98 4
        stopMidi 0
        page marquis 1
        mapJump 98 5
        playMidi 104 0
        page 35 1
        page king 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 6
        page duke 1
        page duke 1
        page king 1
        mapJump 98 2
        playMidi 9 0
        page duke 1
        mapJump 98 17
        page 35 1
        mapJump 98 18
        page king 1
        mapJump 98 6
        page count 1
        page duke 1
        page king 1
        page duke 1
        page count 1
        page duke 1
        page 35 1
        page duke 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 7
        page duke 1
        page hero 1
        mapJump 98 8
        page hero 1
        page duke 1
        page hero 1
        page duke 1
        page hero 1
        page count 1
        page duke 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        mapJump 98 9
        page hero 1
        mapJump 98 8
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        page duke 1
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        stopMidi -1
        mapJump 98 10
        playMidi 104 0
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 35 1
        page queen 1
        page hero 1
        page king 1
        page 35 1
        page king 1
        page queen 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        page king 1
        page hero 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page king 1
        page hero 1
        page queen 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (alone) "（さて、ひとりで帰るか。）"
        removeParty 15
        set 11901=1
        clearDestination
        endScenario 1900
        set 701=1999
        mapJump 98 11
    )"},
    {"31 remarks", "isAlone 0 1 1 1 1 1 1; chrRnd 31", "11900=1 11903=1", R"(
        playMidi 116 0
        page hero 1
        page count 1
        page 35 1
        page hero 1
        mapJump 85 5
        page soundEffect 1
        mapJump 85 16
        page hero 1
        mapJump 85 6
        playMidi 2 0
        page princess 1
        page 35 1
        mapJump 85 7
        drawEV 180 1 1
        page princess 1
        page princess 1
        page 35 1
        page princess 1
        clearCG 1
        stopMidi -1
        mapJump 85 8
        page 35 1
        mapJump 85 9
        playMidi 8 0
        page count 1
        page 35 1
        page count 1
        page hero 1
        page count 1
        page hero 1
        page count 1
        page hero 1
        page count 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page count 1
        page hero 1
        page 35 1
        mapJump 85 17
        set 701=1908
        playMidi 8 0
        page guard 1
        mapJump 98 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page king 1
        page guard 1
        mapJump 98 3
        page duke 1
        page king 1
        page duke 1
        page queen 1
        page duke 1
        page king 1
        page duke 1
        page marquis 1
        page duke 1
        page king 1
        page duke 1
        page duke 1
        mapJump 98 4
        stopMidi 0
        page marquis 1
        mapJump 98 5
        playMidi 104 0
        page 35 1
        page king 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 6
        page duke 1
        page duke 1
        page king 1
        mapJump 98 2
        playMidi 9 0
        page duke 1
        mapJump 98 17
        page 35 1
        mapJump 98 18
        page king 1
        mapJump 98 6
        page count 1
        page duke 1
        page king 1
        page duke 1
        page count 1
        page duke 1
        page 35 1
        page duke 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 7
        page duke 1
        page hero 1
        mapJump 98 8
        page hero 1
        page duke 1
        page hero 1
        page duke 1
        page hero 1
        page count 1
        page duke 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        mapJump 98 9
        page hero 1
        mapJump 98 8
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        page duke 1
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        stopMidi -1
        mapJump 98 10
        playMidi 104 0
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 35 1
        page queen 1
        page hero 1
        page king 1
        page 35 1
        page king 1
        page queen 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        page king 1
        page hero 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page king 1
        page hero 1
        page queen 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (alone) "（さて、ひとりで帰るか。）"
        removeParty 15
        set 11901=1
        clearDestination
        endScenario 1900
        set 701=1999
        mapJump 98 11
    )"},
    {"no listed answer: no page", "isAlone 0 1 1 1 1 1 1; chrRnd noBranch", "11900=1 11903=1", R"(
        playMidi 116 0
        page hero 1
        page count 1
        page 35 1
        page hero 1
        mapJump 85 5
        page soundEffect 1
        mapJump 85 16
        page hero 1
        mapJump 85 6
        playMidi 2 0
        page princess 1
        page 35 1
        mapJump 85 7
        drawEV 180 1 1
        page princess 1
        page princess 1
        page 35 1
        page princess 1
        clearCG 1
        stopMidi -1
        mapJump 85 8
        page 35 1
        mapJump 85 9
        playMidi 8 0
        page count 1
        page 35 1
        page count 1
        page hero 1
        page count 1
        page hero 1
        page count 1
        page hero 1
        page count 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page count 1
        page hero 1
        page 35 1
        mapJump 85 17
        set 701=1908
        playMidi 8 0
        page guard 1
        mapJump 98 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page king 1
        page guard 1
        mapJump 98 3
        page duke 1
        page king 1
        page duke 1
        page queen 1
        page duke 1
        page king 1
        page duke 1
        page marquis 1
        page duke 1
        page king 1
        page duke 1
        page duke 1
        mapJump 98 4
        stopMidi 0
        page marquis 1
        mapJump 98 5
        playMidi 104 0
        page 35 1
        page king 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 6
        page duke 1
        page duke 1
        page king 1
        mapJump 98 2
        playMidi 9 0
        page duke 1
        mapJump 98 17
        page 35 1
        mapJump 98 18
        page king 1
        mapJump 98 6
        page count 1
        page duke 1
        page king 1
        page duke 1
        page count 1
        page duke 1
        page 35 1
        page duke 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 7
        page duke 1
        page hero 1
        mapJump 98 8
        page hero 1
        page duke 1
        page hero 1
        page duke 1
        page hero 1
        page count 1
        page duke 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        mapJump 98 9
        page hero 1
        mapJump 98 8
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        page duke 1
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        stopMidi -1
        mapJump 98 10
        playMidi 104 0
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 35 1
        page queen 1
        page hero 1
        page king 1
        page 35 1
        page king 1
        page queen 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        page king 1
        page hero 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page king 1
        page hero 1
        page queen 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (alone) "（さて、ひとりで帰るか。）"
        removeParty 15
        set 11901=1
        clearDestination
        endScenario 1900
        set 701=1999
        mapJump 98 11
    )"},
};

// Runs the twelve slot 14a rows through vrtest::expectCases with chap02test::kForm: one alone row,
// one row for each of the ten numbers in the chrRnd list, and one noBranch row. Each row repeats
// the full court on map 98. So a change to the court or to the closing lines (removeParty 15, set
// 11901=1, clearDestination, endScenario 1900, set 701=1999, mapJump 98 11) has to be made in
// every row, and also in slots 14 and 16.
TEST(Chap02Scenes, c2scene19_14a) { vrtest::expectCases(c2scene19_14a, kC2scene19_14a, chap02test::kForm); }

// Slot 16 starts at the court (playMidi 8 0, page guard, map 98), which slots 14 and 14a reach
// after set 701=1908. Flag 10021=1 adds two things: after mapJump 98 7, a 21, king, 21, hero
// exchange followed by set 11910=1; and after the second isAlone check (23 to 31, without 21), a
// page 21 and page 22 pair. An isAlone answer of 0 brings a chrRnd line and the picked page, while
// 1 skips both. The last check chooses between the hero's alone and group closing lines. Without
// 11900, or with 11901 preset, only playMidi 8 0 runs.
const vrtest::SceneCase kC2scene19_16[] = {
    {"alone throughout, 21 not with the hero", "isAlone 1 1 1 1 1 1", "11900=1 11903=1", R"(
        playMidi 8 0
        page guard 1
        mapJump 98 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page king 1
        page guard 1
        mapJump 98 3
        page duke 1
        page king 1
        page duke 1
        page queen 1
        page duke 1
        page king 1
        page duke 1
        page marquis 1
        page duke 1
        page king 1
        page duke 1
        page duke 1
        mapJump 98 4
        stopMidi 0
        page marquis 1
        mapJump 98 5
        playMidi 104 0
        page 35 1
        page king 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 6
        page duke 1
        page duke 1
        page king 1
        mapJump 98 2
        playMidi 9 0
        page duke 1
        mapJump 98 17
        page 35 1
        mapJump 98 18
        page king 1
        mapJump 98 6
        page count 1
        page duke 1
        page king 1
        page duke 1
        page count 1
        page duke 1
        page 35 1
        page duke 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 7
        page duke 1
        page hero 1
        mapJump 98 8
        page hero 1
        page duke 1
        page hero 1
        page duke 1
        page hero 1
        page count 1
        page duke 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        mapJump 98 9
        page hero 1
        mapJump 98 8
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        page duke 1
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        stopMidi -1
        mapJump 98 10
        playMidi 104 0
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 35 1
        page queen 1
        page hero 1
        page king 1
        page 35 1
        page king 1
        page queen 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        page king 1
        page hero 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page king 1
        page hero 1
        page queen 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (alone) "（さて、ひとりで帰るか。）"
        removeParty 15
        set 11901=1
        clearDestination
        endScenario 1900
        set 701=1999
        mapJump 98 11
    )"},
    {"21 alone with the hero: the seven-page thanks, 11910 set", "isAlone 0 0 1 0 0 0; chrRnd 21 21 21", "11900=1 11903=1 10021=1", R"(
        playMidi 8 0
        page guard 1
        mapJump 98 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page king 1
        page guard 1
        mapJump 98 3
        page duke 1
        page king 1
        page duke 1
        page queen 1
        page duke 1
        page king 1
        page duke 1
        page marquis 1
        page duke 1
        page king 1
        page duke 1
        page duke 1
        mapJump 98 4
        stopMidi 0
        page marquis 1
        mapJump 98 5
        playMidi 104 0
        page 35 1
        page king 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 6
        page duke 1
        page duke 1
        page king 1
        mapJump 98 2
        playMidi 9 0
        page duke 1
        mapJump 98 17
        page 35 1
        mapJump 98 18
        page king 1
        mapJump 98 6
        page count 1
        page duke 1
        page king 1
        page duke 1
        page count 1
        page duke 1
        page 35 1
        page duke 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 7
        page duke 1
        page hero 1
        page 21 1
        page king 1
        page 21 1
        page hero 1
        set 11910=1
        mapJump 98 8
        page hero 1
        page duke 1
        page hero 1
        page duke 1
        page hero 1
        page count 1
        page duke 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        mapJump 98 9
        page hero 1
        mapJump 98 8
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        page duke 1
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        stopMidi -1
        mapJump 98 10
        playMidi 104 0
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 35 1
        page queen 1
        page king 1
        page 21 1
        page 22 1
        page hero 1
        page king 1
        page hero 1
        page king 1
        page 35 1
        page king 1
        page queen 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        page king 1
        page hero 1
        page king 1
        page hero 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        page king 1
        page hero 1
        page queen 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "よし、みんな、帰ろう。"
        removeParty 15
        set 11901=1
        clearDestination
        endScenario 1900
        set 701=1999
        mapJump 98 11
    )"},
    {"21 and others: two picks in the thanks", "isAlone 0 0 0 0 0 0; chrRnd 21 26 23 21 21", "11900=1 11903=1 10021=1", R"(
        playMidi 8 0
        page guard 1
        mapJump 98 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page king 1
        page guard 1
        mapJump 98 3
        page duke 1
        page king 1
        page duke 1
        page queen 1
        page duke 1
        page king 1
        page duke 1
        page marquis 1
        page duke 1
        page king 1
        page duke 1
        page duke 1
        mapJump 98 4
        stopMidi 0
        page marquis 1
        mapJump 98 5
        playMidi 104 0
        page 35 1
        page king 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 6
        page duke 1
        page duke 1
        page king 1
        mapJump 98 2
        playMidi 9 0
        page duke 1
        mapJump 98 17
        page 35 1
        mapJump 98 18
        page king 1
        mapJump 98 6
        page count 1
        page duke 1
        page king 1
        page duke 1
        page count 1
        page duke 1
        page 35 1
        page duke 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 7
        page duke 1
        page hero 1
        page 21 1
        page king 1
        page 21 1
        page hero 1
        set 11910=1
        mapJump 98 8
        page hero 1
        page duke 1
        page hero 1
        page duke 1
        page hero 1
        page count 1
        page duke 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        mapJump 98 9
        page hero 1
        mapJump 98 8
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        page duke 1
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        stopMidi -1
        mapJump 98 10
        playMidi 104 0
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 35 1
        page 35 1
        page queen 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page 26 1
        page king 1
        page 21 1
        page 22 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 23 1
        page king 1
        page hero 1
        page king 1
        page 35 1
        page king 1
        page queen 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        page king 1
        page hero 1
        page king 1
        page hero 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        page king 1
        page hero 1
        page queen 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "よし、みんな、帰ろう。"
        removeParty 15
        set 11901=1
        clearDestination
        endScenario 1900
        set 701=1999
        mapJump 98 11
    )"},
    {"21 absent with others: one pick in the thanks", "isAlone 0 0 0 0 0; chrRnd 23 27 24 23", "11900=1 11903=1", R"(
        playMidi 8 0
        page guard 1
        mapJump 98 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page king 1
        page guard 1
        mapJump 98 3
        page duke 1
        page king 1
        page duke 1
        page queen 1
        page duke 1
        page king 1
        page duke 1
        page marquis 1
        page duke 1
        page king 1
        page duke 1
        page duke 1
        mapJump 98 4
        stopMidi 0
        page marquis 1
        mapJump 98 5
        playMidi 104 0
        page 35 1
        page king 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 6
        page duke 1
        page duke 1
        page king 1
        mapJump 98 2
        playMidi 9 0
        page duke 1
        mapJump 98 17
        page 35 1
        mapJump 98 18
        page king 1
        mapJump 98 6
        page count 1
        page duke 1
        page king 1
        page duke 1
        page count 1
        page duke 1
        page 35 1
        page duke 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 7
        page duke 1
        page hero 1
        mapJump 98 8
        page hero 1
        page duke 1
        page hero 1
        page duke 1
        page hero 1
        page count 1
        page duke 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        mapJump 98 9
        page hero 1
        mapJump 98 8
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        page duke 1
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        stopMidi -1
        mapJump 98 10
        playMidi 104 0
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 35 1
        page queen 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        page king 1
        page hero 1
        page king 1
        page 35 1
        page king 1
        page queen 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page king 1
        page hero 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        page king 1
        page hero 1
        page queen 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "よし、みんな、帰ろう。"
        removeParty 15
        set 11901=1
        clearDestination
        endScenario 1900
        set 701=1999
        mapJump 98 11
    )"},
    {"21 present, no listed answers", "isAlone 0 0 0 0 0 0; chrRnd noBranch noBranch noBranch noBranch noBranch", "11900=1 11903=1 10021=1", R"(
        playMidi 8 0
        page guard 1
        mapJump 98 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page king 1
        page guard 1
        mapJump 98 3
        page duke 1
        page king 1
        page duke 1
        page queen 1
        page duke 1
        page king 1
        page duke 1
        page marquis 1
        page duke 1
        page king 1
        page duke 1
        page duke 1
        mapJump 98 4
        stopMidi 0
        page marquis 1
        mapJump 98 5
        playMidi 104 0
        page 35 1
        page king 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 6
        page duke 1
        page duke 1
        page king 1
        mapJump 98 2
        playMidi 9 0
        page duke 1
        mapJump 98 17
        page 35 1
        mapJump 98 18
        page king 1
        mapJump 98 6
        page count 1
        page duke 1
        page king 1
        page duke 1
        page count 1
        page duke 1
        page 35 1
        page duke 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 7
        page duke 1
        page hero 1
        page 21 1
        page king 1
        page 21 1
        page hero 1
        set 11910=1
        mapJump 98 8
        page hero 1
        page duke 1
        page hero 1
        page duke 1
        page hero 1
        page count 1
        page duke 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        mapJump 98 9
        page hero 1
        mapJump 98 8
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        page duke 1
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        stopMidi -1
        mapJump 98 10
        playMidi 104 0
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 35 1
        page 35 1
        page queen 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page king 1
        page 21 1
        page 22 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page king 1
        page hero 1
        page king 1
        page 35 1
        page king 1
        page queen 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page king 1
        page hero 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page king 1
        page hero 1
        page queen 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "よし、みんな、帰ろう。"
        removeParty 15
        set 11901=1
        clearDestination
        endScenario 1900
        set 701=1999
        mapJump 98 11
    )"},
    {"picks 24 and 25", "isAlone 0 0 0 0 0 0; chrRnd 24 28 31 25 24", "11900=1 11903=1 10021=1", R"(
        playMidi 8 0
        page guard 1
        mapJump 98 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page king 1
        page guard 1
        mapJump 98 3
        page duke 1
        page king 1
        page duke 1
        page queen 1
        page duke 1
        page king 1
        page duke 1
        page marquis 1
        page duke 1
        page king 1
        page duke 1
        page duke 1
        mapJump 98 4
        stopMidi 0
        page marquis 1
        mapJump 98 5
        playMidi 104 0
        page 35 1
        page king 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 6
        page duke 1
        page duke 1
        page king 1
        mapJump 98 2
        playMidi 9 0
        page duke 1
        mapJump 98 17
        page 35 1
        mapJump 98 18
        page king 1
        mapJump 98 6
        page count 1
        page duke 1
        page king 1
        page duke 1
        page count 1
        page duke 1
        page 35 1
        page duke 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 7
        page duke 1
        page hero 1
        page 21 1
        page king 1
        page 21 1
        page hero 1
        set 11910=1
        mapJump 98 8
        page hero 1
        page duke 1
        page hero 1
        page duke 1
        page hero 1
        page count 1
        page duke 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        mapJump 98 9
        page hero 1
        mapJump 98 8
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        page duke 1
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        stopMidi -1
        mapJump 98 10
        playMidi 104 0
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 35 1
        page 35 1
        page queen 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 28 1
        page king 1
        page 21 1
        page 22 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 31 1
        page king 1
        page hero 1
        page king 1
        page 35 1
        page king 1
        page queen 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        page king 1
        page hero 1
        page king 1
        page hero 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page king 1
        page hero 1
        page queen 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "よし、みんな、帰ろう。"
        removeParty 15
        set 11901=1
        clearDestination
        endScenario 1900
        set 701=1999
        mapJump 98 11
    )"},
    {"picks 26", "isAlone 0 0 0 0 0; chrRnd 26 26 26 26", "11900=1 11903=1", R"(
        playMidi 8 0
        page guard 1
        mapJump 98 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page king 1
        page guard 1
        mapJump 98 3
        page duke 1
        page king 1
        page duke 1
        page queen 1
        page duke 1
        page king 1
        page duke 1
        page marquis 1
        page duke 1
        page king 1
        page duke 1
        page duke 1
        mapJump 98 4
        stopMidi 0
        page marquis 1
        mapJump 98 5
        playMidi 104 0
        page 35 1
        page king 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 6
        page duke 1
        page duke 1
        page king 1
        mapJump 98 2
        playMidi 9 0
        page duke 1
        mapJump 98 17
        page 35 1
        mapJump 98 18
        page king 1
        mapJump 98 6
        page count 1
        page duke 1
        page king 1
        page duke 1
        page count 1
        page duke 1
        page 35 1
        page duke 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 7
        page duke 1
        page hero 1
        mapJump 98 8
        page hero 1
        page duke 1
        page hero 1
        page duke 1
        page hero 1
        page count 1
        page duke 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        mapJump 98 9
        page hero 1
        mapJump 98 8
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        page duke 1
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        stopMidi -1
        mapJump 98 10
        playMidi 104 0
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 35 1
        page queen 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page 26 1
        page king 1
        page hero 1
        page king 1
        page 35 1
        page king 1
        page queen 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page hero 1
        page king 1
        page hero 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page king 1
        page hero 1
        page queen 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "よし、みんな、帰ろう。"
        removeParty 15
        set 11901=1
        clearDestination
        endScenario 1900
        set 701=1999
        mapJump 98 11
    )"},
    {"picks 27", "isAlone 0 0 0 0 0; chrRnd 27 29 27 27", "11900=1 11903=1", R"(
        playMidi 8 0
        page guard 1
        mapJump 98 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page king 1
        page guard 1
        mapJump 98 3
        page duke 1
        page king 1
        page duke 1
        page queen 1
        page duke 1
        page king 1
        page duke 1
        page marquis 1
        page duke 1
        page king 1
        page duke 1
        page duke 1
        mapJump 98 4
        stopMidi 0
        page marquis 1
        mapJump 98 5
        playMidi 104 0
        page 35 1
        page king 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 6
        page duke 1
        page duke 1
        page king 1
        mapJump 98 2
        playMidi 9 0
        page duke 1
        mapJump 98 17
        page 35 1
        mapJump 98 18
        page king 1
        mapJump 98 6
        page count 1
        page duke 1
        page king 1
        page duke 1
        page count 1
        page duke 1
        page 35 1
        page duke 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 7
        page duke 1
        page hero 1
        mapJump 98 8
        page hero 1
        page duke 1
        page hero 1
        page duke 1
        page hero 1
        page count 1
        page duke 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        mapJump 98 9
        page hero 1
        mapJump 98 8
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        page duke 1
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        stopMidi -1
        mapJump 98 10
        playMidi 104 0
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 35 1
        page queen 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        page king 1
        page hero 1
        page king 1
        page 35 1
        page king 1
        page queen 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        page hero 1
        page king 1
        page hero 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        page king 1
        page hero 1
        page queen 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "よし、みんな、帰ろう。"
        removeParty 15
        set 11901=1
        clearDestination
        endScenario 1900
        set 701=1999
        mapJump 98 11
    )"},
    {"picks 28", "isAlone 0 0 0 0 0; chrRnd 28 30 28 28", "11900=1 11903=1", R"(
        playMidi 8 0
        page guard 1
        mapJump 98 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page king 1
        page guard 1
        mapJump 98 3
        page duke 1
        page king 1
        page duke 1
        page queen 1
        page duke 1
        page king 1
        page duke 1
        page marquis 1
        page duke 1
        page king 1
        page duke 1
        page duke 1
        mapJump 98 4
        stopMidi 0
        page marquis 1
        mapJump 98 5
        playMidi 104 0
        page 35 1
        page king 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 6
        page duke 1
        page duke 1
        page king 1
        mapJump 98 2
        playMidi 9 0
        page duke 1
        mapJump 98 17
        page 35 1
        mapJump 98 18
        page king 1
        mapJump 98 6
        page count 1
        page duke 1
        page king 1
        page duke 1
        page count 1
        page duke 1
        page 35 1
        page duke 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 7
        page duke 1
        page hero 1
        mapJump 98 8
        page hero 1
        page duke 1
        page hero 1
        page duke 1
        page hero 1
        page count 1
        page duke 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        mapJump 98 9
        page hero 1
        mapJump 98 8
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        page duke 1
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        stopMidi -1
        mapJump 98 10
        playMidi 104 0
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 35 1
        page queen 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 30 1
        page king 1
        page hero 1
        page king 1
        page 35 1
        page king 1
        page queen 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        page hero 1
        page king 1
        page hero 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        page king 1
        page hero 1
        page queen 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "よし、みんな、帰ろう。"
        removeParty 15
        set 11901=1
        clearDestination
        endScenario 1900
        set 701=1999
        mapJump 98 11
    )"},
    {"picks 29", "isAlone 0 0 0 0 0; chrRnd 29 31 29 29", "11900=1 11903=1", R"(
        playMidi 8 0
        page guard 1
        mapJump 98 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page king 1
        page guard 1
        mapJump 98 3
        page duke 1
        page king 1
        page duke 1
        page queen 1
        page duke 1
        page king 1
        page duke 1
        page marquis 1
        page duke 1
        page king 1
        page duke 1
        page duke 1
        mapJump 98 4
        stopMidi 0
        page marquis 1
        mapJump 98 5
        playMidi 104 0
        page 35 1
        page king 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 6
        page duke 1
        page duke 1
        page king 1
        mapJump 98 2
        playMidi 9 0
        page duke 1
        mapJump 98 17
        page 35 1
        mapJump 98 18
        page king 1
        mapJump 98 6
        page count 1
        page duke 1
        page king 1
        page duke 1
        page count 1
        page duke 1
        page 35 1
        page duke 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 7
        page duke 1
        page hero 1
        mapJump 98 8
        page hero 1
        page duke 1
        page hero 1
        page duke 1
        page hero 1
        page count 1
        page duke 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        mapJump 98 9
        page hero 1
        mapJump 98 8
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        page duke 1
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        stopMidi -1
        mapJump 98 10
        playMidi 104 0
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 35 1
        page queen 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 31 1
        page king 1
        page hero 1
        page king 1
        page 31 1
        page king 1
        page hero 1
        page king 1
        page 35 1
        page king 1
        page queen 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page king 1
        page hero 1
        page king 1
        page hero 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        page king 1
        page hero 1
        page queen 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "よし、みんな、帰ろう。"
        removeParty 15
        set 11901=1
        clearDestination
        endScenario 1900
        set 701=1999
        mapJump 98 11
    )"},
    {"picks 30", "isAlone 0 0 0 0 0; chrRnd 30 25 30 30", "11900=1 11903=1", R"(
        playMidi 8 0
        page guard 1
        mapJump 98 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page king 1
        page guard 1
        mapJump 98 3
        page duke 1
        page king 1
        page duke 1
        page queen 1
        page duke 1
        page king 1
        page duke 1
        page marquis 1
        page duke 1
        page king 1
        page duke 1
        page duke 1
        mapJump 98 4
        stopMidi 0
        page marquis 1
        mapJump 98 5
        playMidi 104 0
        page 35 1
        page king 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 6
        page duke 1
        page duke 1
        page king 1
        mapJump 98 2
        playMidi 9 0
        page duke 1
        mapJump 98 17
        page 35 1
        mapJump 98 18
        page king 1
        mapJump 98 6
        page count 1
        page duke 1
        page king 1
        page duke 1
        page count 1
        page duke 1
        page 35 1
        page duke 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 7
        page duke 1
        page hero 1
        mapJump 98 8
        page hero 1
        page duke 1
        page hero 1
        page duke 1
        page hero 1
        page count 1
        page duke 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page 30 1
        mapJump 98 9
        page hero 1
        mapJump 98 8
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        page duke 1
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        stopMidi -1
        mapJump 98 10
        playMidi 104 0
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 35 1
        page queen 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 25 1
        page king 1
        page hero 1
        page king 1
        page 35 1
        page king 1
        page queen 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page king 1
        page hero 1
        page king 1
        page hero 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        page king 1
        page hero 1
        page queen 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "よし、みんな、帰ろう。"
        removeParty 15
        set 11901=1
        clearDestination
        endScenario 1900
        set 701=1999
        mapJump 98 11
    )"},
    {"picks 31", "isAlone 0 0 0 0 0; chrRnd 31 31 31 31", "11900=1 11903=1", R"(
        playMidi 8 0
        page guard 1
        mapJump 98 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page king 1
        page guard 1
        mapJump 98 3
        page duke 1
        page king 1
        page duke 1
        page queen 1
        page duke 1
        page king 1
        page duke 1
        page marquis 1
        page duke 1
        page king 1
        page duke 1
        page duke 1
        mapJump 98 4
        stopMidi 0
        page marquis 1
        mapJump 98 5
        playMidi 104 0
        page 35 1
        page king 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 6
        page duke 1
        page duke 1
        page king 1
        mapJump 98 2
        playMidi 9 0
        page duke 1
        mapJump 98 17
        page 35 1
        mapJump 98 18
        page king 1
        mapJump 98 6
        page count 1
        page duke 1
        page king 1
        page duke 1
        page count 1
        page duke 1
        page 35 1
        page duke 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 7
        page duke 1
        page hero 1
        mapJump 98 8
        page hero 1
        page duke 1
        page hero 1
        page duke 1
        page hero 1
        page count 1
        page duke 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page 31 1
        page hero 1
        mapJump 98 9
        page hero 1
        mapJump 98 8
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        page duke 1
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        stopMidi -1
        mapJump 98 10
        playMidi 104 0
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page 35 1
        page queen 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 31 1
        page king 1
        page hero 1
        page king 1
        page 31 1
        page king 1
        page hero 1
        page king 1
        page 35 1
        page king 1
        page queen 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page king 1
        page hero 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page king 1
        page hero 1
        page queen 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "よし、みんな、帰ろう。"
        removeParty 15
        set 11901=1
        clearDestination
        endScenario 1900
        set 701=1999
        mapJump 98 11
    )"},
    {"alone but at the reward: 23's pages", "isAlone 1 1 0 1 1; chrRnd 23", "11900=1 11903=1", R"(
        playMidi 8 0
        page guard 1
        mapJump 98 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page marquis 1
        page king 1
        page king 1
        page guard 1
        mapJump 98 3
        page duke 1
        page king 1
        page duke 1
        page queen 1
        page duke 1
        page king 1
        page duke 1
        page marquis 1
        page duke 1
        page king 1
        page duke 1
        page duke 1
        mapJump 98 4
        stopMidi 0
        page marquis 1
        mapJump 98 5
        playMidi 104 0
        page 35 1
        page king 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 6
        page duke 1
        page duke 1
        page king 1
        mapJump 98 2
        playMidi 9 0
        page duke 1
        mapJump 98 17
        page 35 1
        mapJump 98 18
        page king 1
        mapJump 98 6
        page count 1
        page duke 1
        page king 1
        page duke 1
        page count 1
        page duke 1
        page 35 1
        page duke 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page king 1
        page duke 1
        mapJump 98 7
        page duke 1
        page hero 1
        mapJump 98 8
        page hero 1
        page duke 1
        page hero 1
        page duke 1
        page hero 1
        page count 1
        page duke 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        page duke 1
        page 35 1
        page hero 1
        page king 1
        page duke 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        mapJump 98 9
        page hero 1
        mapJump 98 8
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        page duke 1
        page marquis 1
        page duke 1
        page queen 1
        page duke 1
        page hero 1
        page queen 1
        stopMidi -1
        mapJump 98 10
        playMidi 104 0
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 35 1
        page queen 1
        page hero 1
        page king 1
        page 35 1
        page king 1
        page queen 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page king 1
        page hero 1
        page king 1
        page hero 1
        page king 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page king 1
        page hero 1
        page queen 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (alone) "（さて、ひとりで帰るか。）"
        removeParty 15
        set 11901=1
        clearDestination
        endScenario 1900
        set 701=1999
        mapJump 98 11
    )"},
    {"not started: music only", "", "11903=1", R"(
        playMidi 8 0
    )"},
    {"already over: music only", "", "11900=1 11903=1 11901=1", R"(
        playMidi 8 0
    )"},
};

// Runs all fourteen slot 16 rows under one test name. chrRnd answers are taken in trace order. For
// example, the row "21 and others" answers 21 26 23 21 21. Its trace shows the full-list chrRnd
// followed by page 21, then two chrRnd lines over 23 to 31 followed by pages 26 and 23, then two
// more full-list chrRnd lines each followed by page 21. Reordering chrRnd lines in the scene
// therefore shifts which page follows each one, and every row's expected trace has to be updated
// to match.
TEST(Chap02Scenes, c2scene19_16) { vrtest::expectCases(c2scene19_16, kC2scene19_16, chap02test::kForm); }
} // namespace
