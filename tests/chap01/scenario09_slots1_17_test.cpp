// Scenario 9, slots 1 to 17: the meeting in the street, the talk in the
// tavern with its two choices and picks, the companions leaving the party,
// and the break-in scenes.
#include <gtest/gtest.h>

#include "chap01_cases.h"

namespace {

// Tavern cases. Each entry holds a name, the answers fed to the scene's prompts and picks, the
// registers set before it runs, and the calls it must make, in order. In the answers, ';'
// separates kinds of query, '|' lists alternatives that must all give one trace, successive
// numbers answer successive calls, and 0 means none. In the leaving talk after mapJump 38 79, the
// fifth pick draws from nine ids that leave out 22 and 28. A pick of 29 adds an isAlone over the
// others, which chooses the (alone) or the (group) line. The sixth pick draws from seven ids, so
// 30, 31 or none gives a page of 28.
const vrtest::SceneCase kC1scene09_04[] = {
    {"first choice: is she a famous musician", "messSelectStart 1", "262=1", R"(
        playMidi 3 0
        set 262=0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        drawBU 8 1 1 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page hero 1
        page 28 1
        page tavernMaster 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page 28 1
        page tavernMaster 1
        page 28 1
        page tavernMaster 1
        page 28 1
        page hero 1
        page 28 1
        chrRnd 21 25
        page tavernMaster 1
        page hero 1
        chrRnd 21 25
        page tavernMaster 1
        chrRnd 21 25
        page tavernMaster 1
        page hero 1
        page 28 1
        page hero 1
        page hero 1
        page hero 1
        drawBU 8 3 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        drawBU 8 1 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        clearCG 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 28 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29
        page 28 1
        page hero 1
        set 10900=1
        startScenario 900
        set 701=900
        mapJump 38 263
    )"},
    {"first choice: may amateurs take part", "messSelectStart 2", "262=1", R"(
        playMidi 3 0
        set 262=0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        drawBU 8 1 1 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page hero 1
        page tavernMaster 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page 28 1
        page tavernMaster 1
        page 28 1
        page tavernMaster 1
        page 28 1
        page hero 1
        page 28 1
        chrRnd 21 25
        page tavernMaster 1
        page hero 1
        chrRnd 21 25
        page tavernMaster 1
        chrRnd 21 25
        page tavernMaster 1
        page hero 1
        page 28 1
        page hero 1
        page hero 1
        page hero 1
        drawBU 8 3 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        drawBU 8 1 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        clearCG 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 28 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29
        page 28 1
        page hero 1
        set 10900=1
        startScenario 900
        set 701=900
        mapJump 38 263
    )"},
    {"first choice: may he take part, the hero alone", "messSelectStart 3; isAlone 1", "262=1", R"(
        playMidi 3 0
        set 262=0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        drawBU 8 1 1 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page hero 1
        page 28 1
        page tavernMaster 1
        page hero 1
        page 28 1
        page hero 1
        page tavernMaster 1
        page 28 1
        page hero 1
        stopMidi -1
        page hero 1
        playMidi 11 0
        page hero 1
        page 28 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1
        playMidi 3 0
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page 28 1
        page tavernMaster 1
        page 28 1
        page tavernMaster 1
        page 28 1
        page hero 1
        page 28 1
        chrRnd 21 25
        page tavernMaster 1
        page hero 1
        chrRnd 21 25
        page tavernMaster 1
        chrRnd 21 25
        page tavernMaster 1
        page hero 1
        page 28 1
        page hero 1
        page hero 1
        page hero 1
        drawBU 8 3 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        drawBU 8 1 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        clearCG 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 28 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29
        page 28 1
        page hero 1
        set 10900=1
        startScenario 900
        set 701=900
        mapJump 38 263
    )"},
    {"first choice: may he take part, 24 picked", "messSelectStart 3; chrRnd 24", "262=1", R"(
        playMidi 3 0
        set 262=0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        drawBU 8 1 1 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page hero 1
        page 28 1
        page tavernMaster 1
        page hero 1
        page 28 1
        page hero 1
        page tavernMaster 1
        page 28 1
        page hero 1
        stopMidi -1
        page hero 1
        playMidi 11 0
        page hero 1
        page 28 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 24 1
        page tavernMaster 1
        playMidi 3 0
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page 28 1
        page tavernMaster 1
        page 28 1
        page tavernMaster 1
        page 28 1
        page hero 1
        page 28 1
        chrRnd 21 25
        page tavernMaster 1
        page hero 1
        chrRnd 21 25
        page tavernMaster 1
        chrRnd 21 25
        page tavernMaster 1
        page hero 1
        page 28 1
        page hero 1
        page hero 1
        page hero 1
        drawBU 8 3 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        drawBU 8 1 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        clearCG 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 28 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29
        page 28 1
        page hero 1
        set 10900=1
        startScenario 900
        set 701=900
        mapJump 38 263
    )"},
    {"first choice: may he take part, 26 picked", "messSelectStart 3; chrRnd 26", "262=1", R"(
        playMidi 3 0
        set 262=0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        drawBU 8 1 1 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page hero 1
        page 28 1
        page tavernMaster 1
        page hero 1
        page 28 1
        page hero 1
        page tavernMaster 1
        page 28 1
        page hero 1
        stopMidi -1
        page hero 1
        playMidi 11 0
        page hero 1
        page 28 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 26 1
        playMidi 3 0
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page 28 1
        page tavernMaster 1
        page 28 1
        page tavernMaster 1
        page 28 1
        page hero 1
        page 28 1
        chrRnd 21 25
        page tavernMaster 1
        page hero 1
        chrRnd 21 25
        page tavernMaster 1
        chrRnd 21 25
        page tavernMaster 1
        page hero 1
        page 28 1
        page hero 1
        page hero 1
        page hero 1
        drawBU 8 3 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        drawBU 8 1 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        clearCG 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 28 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29
        page 28 1
        page hero 1
        set 10900=1
        startScenario 900
        set 701=900
        mapJump 38 263
    )"},
    {"first choice: may he take part, 31 picked", "messSelectStart 3; chrRnd 31", "262=1", R"(
        playMidi 3 0
        set 262=0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        drawBU 8 1 1 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page hero 1
        page 28 1
        page tavernMaster 1
        page hero 1
        page 28 1
        page hero 1
        page tavernMaster 1
        page 28 1
        page hero 1
        stopMidi -1
        page hero 1
        playMidi 11 0
        page hero 1
        page 28 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 31 1
        playMidi 3 0
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page 28 1
        page tavernMaster 1
        page 28 1
        page tavernMaster 1
        page 28 1
        page hero 1
        page 28 1
        chrRnd 21 25
        page tavernMaster 1
        page hero 1
        chrRnd 21 25
        page tavernMaster 1
        chrRnd 21 25
        page tavernMaster 1
        page hero 1
        page 28 1
        page hero 1
        page hero 1
        page hero 1
        drawBU 8 3 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        drawBU 8 1 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        clearCG 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 28 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29
        page 28 1
        page hero 1
        set 10900=1
        startScenario 900
        set 701=900
        mapJump 38 263
    )"},
    {"first choice: may he take part, 28 picked (no page)", "messSelectStart 3; chrRnd 28", "262=1", R"(
        playMidi 3 0
        set 262=0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        drawBU 8 1 1 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page hero 1
        page 28 1
        page tavernMaster 1
        page hero 1
        page 28 1
        page hero 1
        page tavernMaster 1
        page 28 1
        page hero 1
        stopMidi -1
        page hero 1
        playMidi 11 0
        page hero 1
        page 28 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        playMidi 3 0
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page 28 1
        page tavernMaster 1
        page 28 1
        page tavernMaster 1
        page 28 1
        page hero 1
        page 28 1
        chrRnd 21 25
        page tavernMaster 1
        page hero 1
        chrRnd 21 25
        page tavernMaster 1
        chrRnd 21 25
        page tavernMaster 1
        page hero 1
        page 28 1
        page hero 1
        page hero 1
        page hero 1
        drawBU 8 3 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        drawBU 8 1 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        clearCG 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 28 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29
        page 28 1
        page hero 1
        set 10900=1
        startScenario 900
        set 701=900
        mapJump 38 263
    )"},
    {"nothing answered or the first choice out of range", " | chrRnd 0 0 0 22 | chrRnd 0 0 0 28 | messSelectStart 4", "262=1", R"(
        playMidi 3 0
        set 262=0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        drawBU 8 1 1 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page 28 1
        page tavernMaster 1
        page 28 1
        page tavernMaster 1
        page 28 1
        page hero 1
        page 28 1
        chrRnd 21 25
        page tavernMaster 1
        page hero 1
        chrRnd 21 25
        page tavernMaster 1
        chrRnd 21 25
        page tavernMaster 1
        page hero 1
        page 28 1
        page hero 1
        page hero 1
        page hero 1
        drawBU 8 3 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        drawBU 8 1 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        clearCG 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 28 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29
        page 28 1
        page hero 1
        set 10900=1
        startScenario 900
        set 701=900
        mapJump 38 263
    )"},
    {"second choice: she must be worried sick", "messSelectStart 0 1", "262=1", R"(
        playMidi 3 0
        set 262=0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        drawBU 8 1 1 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page hero 1
        drawBU 8 1 1 1
        page 28 1
        page hero 1
        page 28 1
        page tavernMaster 1
        page 28 1
        page tavernMaster 1
        page 28 1
        page hero 1
        page 28 1
        chrRnd 21 25
        page tavernMaster 1
        page hero 1
        chrRnd 21 25
        page tavernMaster 1
        chrRnd 21 25
        page tavernMaster 1
        page hero 1
        page 28 1
        page hero 1
        page hero 1
        page hero 1
        drawBU 8 3 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        drawBU 8 1 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        clearCG 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 28 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29
        page 28 1
        page hero 1
        set 10900=1
        startScenario 900
        set 701=900
        mapJump 38 263
    )"},
    {"31 picked after the master's word", "chrRnd 0 0 0 31", "262=1", R"(
        playMidi 3 0
        set 262=0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        drawBU 8 1 1 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page 28 1
        page tavernMaster 1
        page 28 1
        page tavernMaster 1
        page 28 1
        page hero 1
        page 28 1
        chrRnd 21 25
        page tavernMaster 1
        page hero 1
        chrRnd 21 25
        page tavernMaster 1
        chrRnd 21 25
        page tavernMaster 1
        page hero 1
        page 28 1
        page hero 1
        page hero 1
        page hero 1
        drawBU 8 3 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        drawBU 8 1 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        clearCG 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 31 1
        page hero 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29
        page 28 1
        page hero 1
        set 10900=1
        startScenario 900
        set 701=900
        mapJump 38 263
    )"},
    {"21 picked after the master's word", "chrRnd 0 0 0 21", "262=1", R"(
        playMidi 3 0
        set 262=0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        drawBU 8 1 1 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page 28 1
        page tavernMaster 1
        page 28 1
        page tavernMaster 1
        page 28 1
        page hero 1
        page 28 1
        chrRnd 21 25
        page tavernMaster 1
        page hero 1
        chrRnd 21 25
        page tavernMaster 1
        chrRnd 21 25
        page tavernMaster 1
        page hero 1
        page 28 1
        page hero 1
        page hero 1
        page hero 1
        drawBU 8 3 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        drawBU 8 1 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        clearCG 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29
        page 28 1
        page hero 1
        set 10900=1
        startScenario 900
        set 701=900
        mapJump 38 263
    )"},
    {"27 picked after the master's word", "chrRnd 0 0 0 27", "262=1", R"(
        playMidi 3 0
        set 262=0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        drawBU 8 1 1 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page 28 1
        page tavernMaster 1
        page 28 1
        page tavernMaster 1
        page 28 1
        page hero 1
        page 28 1
        chrRnd 21 25
        page tavernMaster 1
        page hero 1
        chrRnd 21 25
        page tavernMaster 1
        chrRnd 21 25
        page tavernMaster 1
        page hero 1
        page 28 1
        page hero 1
        page hero 1
        page hero 1
        drawBU 8 3 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        drawBU 8 1 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        clearCG 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 27 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29
        page 28 1
        page hero 1
        set 10900=1
        startScenario 900
        set 701=900
        mapJump 38 263
    )"},
    {"30 picked after the master's word", "chrRnd 0 0 0 30", "262=1", R"(
        playMidi 3 0
        set 262=0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        drawBU 8 1 1 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page 28 1
        page tavernMaster 1
        page 28 1
        page tavernMaster 1
        page 28 1
        page hero 1
        page 28 1
        chrRnd 21 25
        page tavernMaster 1
        page hero 1
        chrRnd 21 25
        page tavernMaster 1
        chrRnd 21 25
        page tavernMaster 1
        page hero 1
        page 28 1
        page hero 1
        page hero 1
        page hero 1
        drawBU 8 3 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        drawBU 8 1 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        clearCG 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 30 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29
        page 28 1
        page hero 1
        set 10900=1
        startScenario 900
        set 701=900
        mapJump 38 263
    )"},
    {"second choice: any hope of getting it back", "messSelectStart 0 2", "262=1", R"(
        playMidi 3 0
        set 262=0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        drawBU 8 1 1 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page tavernMaster 1
        page 28 1
        page tavernMaster 1
        page 28 1
        page hero 1
        page 28 1
        chrRnd 21 25
        page tavernMaster 1
        page hero 1
        chrRnd 21 25
        page tavernMaster 1
        chrRnd 21 25
        page tavernMaster 1
        page hero 1
        page 28 1
        page hero 1
        page hero 1
        page hero 1
        drawBU 8 3 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        drawBU 8 1 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        clearCG 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 28 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29
        page 28 1
        page hero 1
        set 10900=1
        startScenario 900
        set 701=900
        mapJump 38 263
    )"},
    {"second choice: is it so precious", "messSelectStart 0 3", "262=1", R"(
        playMidi 3 0
        set 262=0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        drawBU 8 1 1 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page hero 1
        page 28 1
        page 28 1
        page hero 1
        page 28 1
        page tavernMaster 1
        page 28 1
        page tavernMaster 1
        page 28 1
        page hero 1
        page 28 1
        chrRnd 21 25
        page tavernMaster 1
        page hero 1
        chrRnd 21 25
        page tavernMaster 1
        chrRnd 21 25
        page tavernMaster 1
        page hero 1
        page 28 1
        page hero 1
        page hero 1
        page hero 1
        drawBU 8 3 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        drawBU 8 1 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        clearCG 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 28 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29
        page 28 1
        page hero 1
        set 10900=1
        startScenario 900
        set 701=900
        mapJump 38 263
    )"},
    {"the companions leave: 23 then 27 picked", "chrRnd 0 0 0 0 23 27", "262=1 10021=1 10022=1 10027=1 10028=1", R"(
        playMidi 3 0
        set 262=0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        drawBU 8 1 1 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page 28 1
        page tavernMaster 1
        page 28 1
        page tavernMaster 1
        page 28 1
        page hero 1
        page 28 1
        chrRnd 21 25
        page tavernMaster 1
        page hero 1
        chrRnd 21 25
        page tavernMaster 1
        chrRnd 21 25
        page tavernMaster 1
        page hero 1
        page 28 1
        page hero 1
        page hero 1
        page hero 1
        drawBU 8 3 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        drawBU 8 1 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        clearCG 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 28 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 23 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29
        page 27 1
        page hero 1
        removeParty 1
        set 10041=1
        removeParty 2
        set 10042=1
        removeParty 7
        set 10047=1
        set 10900=1
        startScenario 900
        set 701=900
        mapJump 38 263
    )"},
    {"the companions leave: 29 picked twice, the only companion", "chrRnd 0 0 0 0 29 29; isAlone 0 1", "262=1 10021=1 10022=1 10027=1 10028=1", R"(
        playMidi 3 0
        set 262=0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        drawBU 8 1 1 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page 28 1
        page tavernMaster 1
        page 28 1
        page tavernMaster 1
        page 28 1
        page hero 1
        page 28 1
        chrRnd 21 25
        page tavernMaster 1
        page hero 1
        chrRnd 21 25
        page tavernMaster 1
        chrRnd 21 25
        page tavernMaster 1
        page hero 1
        page 28 1
        page hero 1
        page hero 1
        page hero 1
        drawBU 8 3 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        drawBU 8 1 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        clearCG 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 28 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        isAlone 21 23 24 25 26 27 30 31 (== 1)
        page 29 1 (alone) "あたし一人でお留守番？"
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29
        page 29 1
        page hero 1
        removeParty 1
        set 10041=1
        removeParty 2
        set 10042=1
        removeParty 7
        set 10047=1
        set 10900=1
        startScenario 900
        set 701=900
        mapJump 38 263
    )"},
    {"the companions leave: 29 then 30 picked", "chrRnd 0 0 0 0 29 30", "262=1 10021=1 10022=1 10027=1 10028=1", R"(
        playMidi 3 0
        set 262=0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        drawBU 8 1 1 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page 28 1
        page tavernMaster 1
        page 28 1
        page tavernMaster 1
        page 28 1
        page hero 1
        page 28 1
        chrRnd 21 25
        page tavernMaster 1
        page hero 1
        chrRnd 21 25
        page tavernMaster 1
        chrRnd 21 25
        page tavernMaster 1
        page hero 1
        page 28 1
        page hero 1
        page hero 1
        page hero 1
        drawBU 8 3 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        drawBU 8 1 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        clearCG 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 28 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        isAlone 21 23 24 25 26 27 30 31 (== 1)
        page 29 1 (group) "みんなでお留守番かあ。"
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29
        page 28 1
        page hero 1
        removeParty 1
        set 10041=1
        removeParty 2
        set 10042=1
        removeParty 7
        set 10047=1
        set 10900=1
        startScenario 900
        set 701=900
        mapJump 38 263
    )"},
    {"the companions leave: 28 then 31 picked (no pages of theirs)", "chrRnd 0 0 0 0 28 31", "262=1 10021=1 10022=1 10027=1 10028=1", R"(
        playMidi 3 0
        set 262=0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        drawBU 8 1 1 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page 28 1
        page tavernMaster 1
        page 28 1
        page tavernMaster 1
        page 28 1
        page hero 1
        page 28 1
        chrRnd 21 25
        page tavernMaster 1
        page hero 1
        chrRnd 21 25
        page tavernMaster 1
        chrRnd 21 25
        page tavernMaster 1
        page hero 1
        page 28 1
        page hero 1
        page hero 1
        page hero 1
        drawBU 8 3 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        drawBU 8 1 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        clearCG 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 28 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29
        page 28 1
        page hero 1
        removeParty 1
        set 10041=1
        removeParty 2
        set 10042=1
        removeParty 7
        set 10047=1
        set 10900=1
        startScenario 900
        set 701=900
        mapJump 38 263
    )"},
    {"31 in the party: her two pages", "", "262=1 10031=1", R"(
        playMidi 3 0
        set 262=0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        drawBU 8 1 1 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page 28 1
        page tavernMaster 1
        page 28 1
        page tavernMaster 1
        page 28 1
        page hero 1
        page 28 1
        chrRnd 21 25
        page tavernMaster 1
        page hero 1
        chrRnd 21 25
        page tavernMaster 1
        chrRnd 21 25
        page tavernMaster 1
        page hero 1
        page 28 1
        page hero 1
        page hero 1
        page hero 1
        drawBU 8 3 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        drawBU 8 1 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 31 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        clearCG 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 28 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29
        page 28 1
        page hero 1
        removeParty 11
        set 10051=1
        set 10900=1
        startScenario 900
        set 701=900
        mapJump 38 263
    )"},
    {"31's register 2: no pages of hers", "", "262=1 10031=2", R"(
        playMidi 3 0
        set 262=0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        drawBU 8 1 1 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page 28 1
        page tavernMaster 1
        page 28 1
        page tavernMaster 1
        page 28 1
        page hero 1
        page 28 1
        chrRnd 21 25
        page tavernMaster 1
        page hero 1
        chrRnd 21 25
        page tavernMaster 1
        chrRnd 21 25
        page tavernMaster 1
        page hero 1
        page 28 1
        page hero 1
        page hero 1
        page hero 1
        drawBU 8 3 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        drawBU 8 1 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        clearCG 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 28 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29
        page 28 1
        page hero 1
        set 10900=1
        startScenario 900
        set 701=900
        mapJump 38 263
    )"},
    {"the three picks: 21, 25, nobody", "chrRnd 21 25", "262=1", R"(
        playMidi 3 0
        set 262=0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        drawBU 8 1 1 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page 28 1
        page tavernMaster 1
        page 28 1
        page tavernMaster 1
        page 28 1
        page hero 1
        page 28 1
        chrRnd 21 25
        page 21 1
        page hero 1
        chrRnd 21 25
        page 25 1
        chrRnd 21 25
        page tavernMaster 1
        page hero 1
        page 28 1
        page hero 1
        page hero 1
        page hero 1
        drawBU 8 3 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        drawBU 8 1 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        clearCG 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 28 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29
        page 28 1
        page hero 1
        set 10900=1
        startScenario 900
        set 701=900
        mapJump 38 263
    )"},
    {"the three picks: 25, 23, 21", "chrRnd 25 23 21", "262=1", R"(
        playMidi 3 0
        set 262=0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        drawBU 8 1 1 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page 28 1
        page tavernMaster 1
        page 28 1
        page tavernMaster 1
        page 28 1
        page hero 1
        page 28 1
        chrRnd 21 25
        page 25 1
        page hero 1
        chrRnd 21 25
        page tavernMaster 1
        chrRnd 21 25
        page 21 1
        page hero 1
        page 28 1
        page hero 1
        page hero 1
        page hero 1
        drawBU 8 3 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        drawBU 8 1 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        clearCG 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 28 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29
        page 28 1
        page hero 1
        set 10900=1
        startScenario 900
        set 701=900
        mapJump 38 263
    )"},
    {"She speaks as a stranger until she has given her name", "", "", R"(
        playMidi 3 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        drawBU 8 1 1 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page 28 1
        page tavernMaster 1
        page 28 1
        page tavernMaster 1
        page 28 1
        page hero 1
        page 28 1
        chrRnd 21 25
        page tavernMaster 1
        page hero 1
        chrRnd 21 25
        page tavernMaster 1
        chrRnd 21 25
        page tavernMaster 1
        page hero 1
        page 28 1
        page hero 1
        page hero 1
        page hero 1
        drawBU 8 3 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        drawBU 8 1 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        clearCG 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 28 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29
        page 28 1
        page hero 1
        set 10900=1
        startScenario 900
        set 701=900
        mapJump 38 263
    )"},
    {"Alone the hero starts the scenario without the leaving talk", "isAlone 1", "262=1 10021=1 10023=1", R"(
        playMidi 3 0
        set 262=0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        drawBU 8 1 1 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page tavernMaster 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        choose 3 [24 24 24]
        page 28 1
        page tavernMaster 1
        page 28 1
        page tavernMaster 1
        page 28 1
        page hero 1
        page 28 1
        chrRnd 21 25
        page tavernMaster 1
        page hero 1
        chrRnd 21 25
        page tavernMaster 1
        chrRnd 21 25
        page tavernMaster 1
        page hero 1
        page 28 1
        page hero 1
        page hero 1
        page hero 1
        drawBU 8 3 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        drawBU 8 1 1 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        clearCG 1
        page tavernMaster 1
        mapJump 38 79
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 28 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        set 10900=1
        startScenario 900
        set 701=900
        mapJump 38 263
    )"},
};

// Street-meeting cases. The first isAlone covers ten ids, 28 among them. When it is false, one
// companion is picked from nine ids that leave out 22 and 28, so those two picks add no page, as
// the shared last case shows. Most picks add just their own page. 21 and 30 also add a hero page,
// with 30 speaking twice. 24 speaks twice around a stranger page, and 27 adds a stranger page and
// a hero page. Every case ends with clearCG 1, set 262=1, set 10902=1, mapJump 37 39. This is the
// 262 that the tavern cases start from and reset.
const vrtest::SceneCase kC1scene09_01[] = {
    {"the hero alone", "isAlone 1", "", R"(
        playMidi 103 0
        page hero 1
        mapJump 37 35
        page hero 1
        mapJump 37 36
        page 【　見知らぬ娘　】 1
        playMidi 3 0
        drawBU 8 1 1 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        clearCG 1
        set 262=1
        set 10902=1
        mapJump 37 39
    )"},
    {"21 picked", "chrRnd 21", "", R"(
        playMidi 103 0
        page hero 1
        mapJump 37 35
        page hero 1
        mapJump 37 36
        page 【　見知らぬ娘　】 1
        playMidi 3 0
        drawBU 8 1 1 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        clearCG 1
        set 262=1
        set 10902=1
        mapJump 37 39
    )"},
    {"23 picked", "chrRnd 23", "", R"(
        playMidi 103 0
        page hero 1
        mapJump 37 35
        page hero 1
        mapJump 37 36
        page 【　見知らぬ娘　】 1
        playMidi 3 0
        drawBU 8 1 1 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 23 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        clearCG 1
        set 262=1
        set 10902=1
        mapJump 37 39
    )"},
    {"25 picked", "chrRnd 25", "", R"(
        playMidi 103 0
        page hero 1
        mapJump 37 35
        page hero 1
        mapJump 37 36
        page 【　見知らぬ娘　】 1
        playMidi 3 0
        drawBU 8 1 1 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 25 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        clearCG 1
        set 262=1
        set 10902=1
        mapJump 37 39
    )"},
    {"26 picked", "chrRnd 26", "", R"(
        playMidi 103 0
        page hero 1
        mapJump 37 35
        page hero 1
        mapJump 37 36
        page 【　見知らぬ娘　】 1
        playMidi 3 0
        drawBU 8 1 1 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 26 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        clearCG 1
        set 262=1
        set 10902=1
        mapJump 37 39
    )"},
    {"29 picked", "chrRnd 29", "", R"(
        playMidi 103 0
        page hero 1
        mapJump 37 35
        page hero 1
        mapJump 37 36
        page 【　見知らぬ娘　】 1
        playMidi 3 0
        drawBU 8 1 1 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 29 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        clearCG 1
        set 262=1
        set 10902=1
        mapJump 37 39
    )"},
    {"31 picked", "chrRnd 31", "", R"(
        playMidi 103 0
        page hero 1
        mapJump 37 35
        page hero 1
        mapJump 37 36
        page 【　見知らぬ娘　】 1
        playMidi 3 0
        drawBU 8 1 1 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 31 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        clearCG 1
        set 262=1
        set 10902=1
        mapJump 37 39
    )"},
    {"24 picked", "chrRnd 24", "", R"(
        playMidi 103 0
        page hero 1
        mapJump 37 35
        page hero 1
        mapJump 37 36
        page 【　見知らぬ娘　】 1
        playMidi 3 0
        drawBU 8 1 1 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 24 1
        page 【　見知らぬ娘　】 1
        page 24 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        clearCG 1
        set 262=1
        set 10902=1
        mapJump 37 39
    )"},
    {"27 picked", "chrRnd 27", "", R"(
        playMidi 103 0
        page hero 1
        mapJump 37 35
        page hero 1
        mapJump 37 36
        page 【　見知らぬ娘　】 1
        playMidi 3 0
        drawBU 8 1 1 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 27 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        clearCG 1
        set 262=1
        set 10902=1
        mapJump 37 39
    )"},
    {"30 picked", "chrRnd 30", "", R"(
        playMidi 103 0
        page hero 1
        mapJump 37 35
        page hero 1
        mapJump 37 36
        page 【　見知らぬ娘　】 1
        playMidi 3 0
        drawBU 8 1 1 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 30 1
        page 30 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        clearCG 1
        set 262=1
        set 10902=1
        mapJump 37 39
    )"},
    {"22 or 28 picked: no pages", "chrRnd 22 | chrRnd 28", "", R"(
        playMidi 103 0
        page hero 1
        mapJump 37 35
        page hero 1
        mapJump 37 36
        page 【　見知らぬ娘　】 1
        playMidi 3 0
        drawBU 8 1 1 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        clearCG 1
        set 262=1
        set 10902=1
        mapJump 37 39
    )"},
    {"the hero alone, flag 10903 set: 31's pages", "isAlone 1", "10903=1", R"(
        playMidi 103 0
        page hero 1
        mapJump 37 35
        page hero 1
        mapJump 37 36
        page 【　見知らぬ娘　】 1
        playMidi 3 0
        drawBU 8 1 1 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page 【　見知らぬ娘　】 1
        page 31 1
        page hero 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        clearCG 1
        set 262=1
        set 10902=1
        mapJump 37 39
    )"},
    {"the hero alone, flag 10903 at 2: no pages", "isAlone 1", "10903=2", R"(
        playMidi 103 0
        page hero 1
        mapJump 37 35
        page hero 1
        mapJump 37 36
        page 【　見知らぬ娘　】 1
        playMidi 3 0
        drawBU 8 1 1 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page 【　見知らぬ娘　】 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        clearCG 1
        set 262=1
        set 10902=1
        mapJump 37 39
    )"},
    {"the hero alone, flag 10903 at -1: no pages", "isAlone 1", "10903=-1", R"(
        playMidi 103 0
        page hero 1
        mapJump 37 35
        page hero 1
        mapJump 37 36
        page 【　見知らぬ娘　】 1
        playMidi 3 0
        drawBU 8 1 1 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page 【　見知らぬ娘　】 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        page hero 1
        page 【　見知らぬ娘　】 1
        clearCG 1
        set 262=1
        set 10902=1
        mapJump 37 39
    )"},
};

// Slot 6 has one case with no answers and no registers, so its trace has no branch: music 108, a
// fixed exchange between the master and the hero, and then one mapShow as the last call. Nothing
// is set after the mapShow here, while slot 11 writes 701 after its own mapShow. A branch added to
// this scene would need its own entry here, with its answers or registers, to be checked at all.
const vrtest::SceneCase kC1scene09_06[] = {
    {"runs the map show of slot 7", "", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        mapShow 76 0 1 0 0 0 0 2
    )"},
};

// Slot 8 is gated on two registers. Only 10904 at exactly 1, with 10905 unset, gives a trace:
// three hero pages with mapJump 41 1, 2 and 3 between them, then the same two calls that make up
// slot 9's whole trace. 10904 unset or at 2 gives an empty trace. So does 10905 at 1, even with
// 10904 at 1. A raw string body holding only blank lines marks a case in which the scene makes no
// call.
const vrtest::SceneCase kC1scene09_08[] = {
    {"10904 set, 10905 clear: runs slot 9", "", "10904=1", R"(
        page hero 1
        mapJump 41 1
        page hero 1
        mapJump 41 2
        page hero 1
        mapJump 41 3
        set 701=906
        mapShow 76 3 4 1 0 0 0 2
    )"},
    {"10904 clear: nothing", "", "", R"(

    )"},
    {"10904 at 2: nothing", "", "10904=2", R"(

    )"},
    {"10905 set: nothing", "", "10904=1 10905=1", R"(

    )"},
};

// Slot 9 alone is set 701=906 followed by the mapShow, with no page and no condition. The same
// pair, in the same order, ends slot 8's gated trace, so check both arrays when changing it. The
// 701 write comes before the mapShow here, which is the reverse of slot 11's order.
const vrtest::SceneCase kC1scene09_09[] = {
    {"played alone", "", "", R"(
        set 701=906
        mapShow 76 3 4 1 0 0 0 2
    )"},
};

// Slot 11 plays music 110, then mapJump 271 1. Five pages alternate between two speakers, given as
// bracketed labels rather than ids, and a hero page leads to mapJump 271 2. The mapJump 271 steps
// form one run across the break-in arrays: 1 and 2 here, 3 to 6 in slot 13, 7 to 10 in slot 15 and
// 11 to 14 in slot 16. Here 701 is set to 908 after the mapShow.
const vrtest::SceneCase kC1scene09_11[] = {
    {"voices behind a door", "", "", R"(
        playMidi 110 0
        page hero 1
        mapJump 271 1
        page 【　男の声　】 1
        page 【　女の声　】 1
        page 【　男の声　】 1
        page 【　女の声　】 1
        page 【　男の声　】 1
        page hero 1
        mapJump 271 2
        mapShow 76 3 2 1 0 0 0 2
        set 701=908
    )"},
};

// Slot 13 runs mapJump 271 3 to 6, each followed by a hero page, then two more hero pages, and set
// 10906=1 as the last call. It writes no 701 and shows no map, while slots 11, 15 and 16 each
// write 701. Like slots 11 and 15, it starts with music 110.
const vrtest::SceneCase kC1scene09_13[] = {
    {"the room of stolen treasures", "", "", R"(
        playMidi 110 0
        mapJump 271 3
        page hero 1
        mapJump 271 4
        page hero 1
        mapJump 271 5
        page hero 1
        mapJump 271 6
        page hero 1
        page hero 1
        page hero 1
        set 10906=1
    )"},
};

// Slot 15: mapJump 271 7 and four countess pages come first. Then music stops with -1 and, after
// one more page, music 11 starts before mapJump 271 8. A second stop, this time with 0, precedes
// three pages and set 10913=1, and then mapJump 271 9. Music 110 resumes with -1 as its second
// argument, where the other slots pass 0. After two hero pages come set 701=912 and set 10912=1,
// and the last call is mapJump 271 10.
const vrtest::SceneCase kC1scene09_15[] = {
    {"the countess tries the instrument", "", "", R"(
        playMidi 110 0
        mapJump 271 7
        page countess 1
        page countess 1
        page countess 1
        page countess 1
        stopMidi -1
        page countess 1
        playMidi 11 0
        mapJump 271 8
        stopMidi 0
        page countess 1
        page countess 1
        page countess 1
        set 10913=1
        mapJump 271 9
        playMidi 110 -1
        page hero 1
        page hero 1
        set 701=912
        set 10912=1
        mapJump 271 10
    )"},
};

// Slot 16 runs mapJump 271 11, 12 and 13, with a hero page after each of the first two. The
// countess and the hero then alternate, and music 12 starts before the last countess page. The
// trace closes with set 262=1, mapJump 271 14, set 701=914 and the mapShow. This is the second
// array here that sets 262 to 1, after the street meeting. The tavern cases that start with 262 at
// 1 reset it.
const vrtest::SceneCase kC1scene09_16[] = {
    {"the hero discovered: runs the map show of slot 17", "", "", R"(
        playMidi 110 0
        mapJump 271 11
        page hero 1
        mapJump 271 12
        page hero 1
        mapJump 271 13
        page countess 1
        page hero 1
        page countess 1
        page hero 1
        playMidi 12 0
        page countess 1
        page hero 1
        set 262=1
        mapJump 271 14
        set 701=914
        mapShow 76 0 1 9 0 0 0 2
    )"},
};

// Slot 5 removes each companion whose register 100(20+n) is exactly 1: it calls removeParty n and
// then sets 100(40+n) to 1. In this case, 10021, 10022, 10024, 10030 and 10031 at 1 give removals
// 1, 2, 4, 10 and 11, in ascending order. For example, 10030 at 1 gives removeParty 10 and then
// set 10050=1. 10025 at 2 removes nobody, and 10028 at 1 leads to no removeParty 8. Presetting
// 10045 to 7 or 10046 to 1 neither blocks a removal nor adds one.
const vrtest::SceneCase kC1scene09_05[] = {
    {"Takes out exactly those whose party register is one", "", "10021=1 10022=1 10024=1 10025=2 10028=1 10030=1 10031=1 10045=7 10046=1", R"(
        removeParty 1
        set 10041=1
        removeParty 2
        set 10042=1
        removeParty 4
        set 10044=1
        removeParty 10
        set 10050=1
        removeParty 11
        set 10051=1
    )"},
};

// Runs every tavern case against c1scene09_04. With 262 at 1 the trace gains set 262=0 after the
// music, and the case without 262 lacks that line. First choice 3 stops the music and plays music
// 11. Then comes a master's page if the hero is alone, or else a pick from nine ids: 24 adds its
// own page and the master's, 26 and 31 add only their own, and 28 adds none. Choices 0 and 4 add
// nothing before the second prompt. Each 'chrRnd 21 25' pick swaps the master's page for the
// picked one's on 21 or 25, while 23 keeps the master's page.
TEST(Chap01Scenes, c1scene09_04) { vrtest::expectCases(c1scene09_04, kC1scene09_04, chap01test::kForm); }
// Runs the street cases against c1scene09_01. The alone cases with 10903 set pin a three-way split
// at the third page after the isAlone check. With 10903 unset it is one hero page. At 1, a page of
// 31 and two hero pages take its place. At 2 or at -1 nothing takes its place, so the trace is one
// page shorter than the plain alone case. No trace in this file writes 10903; it is only given as
// a starting register.
TEST(Chap01Scenes, c1scene09_01) { vrtest::expectCases(c1scene09_01, kC1scene09_01, chap01test::kForm); }
// Registers the slot 6 test in the Chap01Scenes suite. Each TEST here pairs a scene function with
// the case array of the same number. A mismatch, such as kC1scene09_06 passed with c1scene09_08,
// would still compile if the functions share a type, and would check one scene against another's
// traces. Repeating a suite-and-test name pair in this file would not compile. Every test passes
// chap01test::kForm unchanged as its last argument.
TEST(Chap01Scenes, c1scene09_06) { vrtest::expectCases(c1scene09_06, kC1scene09_06, chap01test::kForm); }
// Runs slot 8's four cases. Three of them expect an empty trace, so this is where the gate on
// 10904 and 10905 is checked, including 10904 at 2, which must not open it.
TEST(Chap01Scenes, c1scene09_08) { vrtest::expectCases(c1scene09_08, kC1scene09_08, chap01test::kForm); }
// Runs slot 9's single case with no registers set, so it checks only the unconditional pair of the
// 701 write and the mapShow.
TEST(Chap01Scenes, c1scene09_09) { vrtest::expectCases(c1scene09_09, kC1scene09_09, chap01test::kForm); }
// Runs slot 11's case. With no answers and no registers there is one path, so the check covers the
// order of the voices' pages and where set 701=908 falls after the mapShow.
TEST(Chap01Scenes, c1scene09_11) { vrtest::expectCases(c1scene09_11, kC1scene09_11, chap01test::kForm); }
// Runs slot 13's case, the only one in this file that sets 10906, which it does as its last call.
TEST(Chap01Scenes, c1scene09_13) { vrtest::expectCases(c1scene09_13, kC1scene09_13, chap01test::kForm); }
// Runs slot 15's case, which covers the two stopMidi calls with their different arguments and the
// writes to 10913, 701 and 10912, in that order.
TEST(Chap01Scenes, c1scene09_15) { vrtest::expectCases(c1scene09_15, kC1scene09_15, chap01test::kForm); }
// Runs slot 16's case, the only break-in trace that writes 262 and plays music 12.
TEST(Chap01Scenes, c1scene09_16) { vrtest::expectCases(c1scene09_16, kC1scene09_16, chap01test::kForm); }
// Runs the removal case against c1scene09_05. The tavern cases with 10021, 10022, 10027 and 10028
// at 1 end with the same removeParty-then-set pattern for 1, 2 and 7, leaving 8 out. With 10031 at
// 1 they end with removeParty 11 and 10051, and with 10031 at 2 they end with neither. The tavern
// case where the hero is alone at the check after mapJump 38 79 has no removals, even with 10021
// and 10023 at 1.
TEST(Chap01Scenes, c1scene09_05) { vrtest::expectCases(c1scene09_05, kC1scene09_05, chap01test::kForm); }

} // namespace
