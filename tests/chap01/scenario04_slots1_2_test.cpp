// Scenario 4, slots 1 and 2: the quarrel with either side taken or none,
// every companion pick's arms and defaults, the deal in its two forms, the
// joins and affection after the talk with character 26, and that talk's
// three choices.
#include <gtest/gtest.h>

#include "chap01_cases.h"

namespace {

const vrtest::SceneCase kC1scene04_01[] = {
    {"Every picked id takes its arm", "chrRnd 21 21 21 21 21; messSelectStart 2", "", R"(
        stopMidi 0
        page catGirl 1
        page 【　？？？　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 21 1
        playMidi 12 0
        mapJump 22 1
        drawEV 50 1 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        clearCG 1
        page hero 1
        mapJump 22 2
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        choose 2 [20 20]
        page hero 1
        mapJump 22 3
        page 【　ウサ耳の少女　】 1
        page 【　ウサ耳の少女　】 1
        page hero 1
        mapJump 22 4
        page catGirl 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page 【　ウサ耳の少女　】 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 21 1
        page catGirl 1
        page 21 1
        page catGirl 1
        page 21 1
        page catGirl 1
        set 10403=1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 2
        page hero 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 21 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 21 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page catGirl 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 21 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
        set 10402=1
        addLove 21 2
        subHurt 21 2
        addLove 23 2
        subHurt 23 2
        addLove 24 3
        subHurt 24 2
        addLove 25 2
        subHurt 25 3
        addLove 28 2
        subHurt 28 3
        addLove 29 2
        subHurt 29 2
        addParty 6
        addParty 20
        mapJump 22 5
        set 10400=1
        startScenario 400
        set 701=400
        setDestination 10100
    )"},
    {"Every picked id takes its arm (2)", "chrRnd 21 21 21 21 21 21; messSelectStart 1", "", R"(
        stopMidi 0
        page catGirl 1
        page 【　？？？　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 21 1
        playMidi 12 0
        mapJump 22 1
        drawEV 50 1 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        clearCG 1
        page hero 1
        mapJump 22 2
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        choose 2 [20 20]
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 21 1
        page catGirl 1
        page hero 1
        page hero 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page catGirl 1
        page catGirl 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 21 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 2
        page hero 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 21 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 21 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page catGirl 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 21 1
        playMidi 3 0
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
        set 10402=1
        addLove 21 2
        subHurt 21 2
        addLove 23 2
        subHurt 23 2
        addLove 24 3
        subHurt 24 2
        addLove 25 2
        subHurt 25 3
        addLove 28 2
        subHurt 28 3
        addLove 29 2
        subHurt 29 2
        addParty 6
        addParty 20
        mapJump 22 5
        set 10400=1
        startScenario 400
        set 701=400
        setDestination 10100
    )"},
    {"Every picked id takes its arm (3)", "chrRnd -1 -1 -1 -1 -1; messSelectStart 2 | chrRnd 22 22 22 22 22; messSelectStart 2 | chrRnd 26 26 26 26 26; messSelectStart 2 | chrRnd 32 32 32 32 32; messSelectStart 2 | messSelectStart 2", "", R"(
        stopMidi 0
        page catGirl 1
        page 【　？？？　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        playMidi 12 0
        mapJump 22 1
        drawEV 50 1 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        clearCG 1
        page hero 1
        mapJump 22 2
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        choose 2 [20 20]
        page hero 1
        mapJump 22 3
        page 【　ウサ耳の少女　】 1
        page 【　ウサ耳の少女　】 1
        page hero 1
        mapJump 22 4
        page catGirl 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page 【　ウサ耳の少女　】 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page catGirl 1
        set 10403=1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 2
        page hero 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page catGirl 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
        set 10402=1
        addLove 21 2
        subHurt 21 2
        addLove 23 2
        subHurt 23 2
        addLove 24 3
        subHurt 24 2
        addLove 25 2
        subHurt 25 3
        addLove 28 2
        subHurt 28 3
        addLove 29 2
        subHurt 29 2
        addParty 6
        addParty 20
        mapJump 22 5
        set 10400=1
        startScenario 400
        set 701=400
        setDestination 10100
    )"},
    {"Every picked id takes its arm (4)", "chrRnd -1 -1 -1 -1 -1 -1; messSelectStart 1 | chrRnd 22 22 22 22 22 22; messSelectStart 1 | chrRnd 26 26 26 26 26 26; messSelectStart 1 | chrRnd 32 32 32 32 32 32; messSelectStart 1 | messSelectStart 1", "", R"(
        stopMidi 0
        page catGirl 1
        page 【　？？？　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        playMidi 12 0
        mapJump 22 1
        drawEV 50 1 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        clearCG 1
        page hero 1
        mapJump 22 2
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        choose 2 [20 20]
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page catGirl 1
        page catGirl 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 2
        page hero 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page catGirl 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        playMidi 3 0
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
        set 10402=1
        addLove 21 2
        subHurt 21 2
        addLove 23 2
        subHurt 23 2
        addLove 24 3
        subHurt 24 2
        addLove 25 2
        subHurt 25 3
        addLove 28 2
        subHurt 28 3
        addLove 29 2
        subHurt 29 2
        addParty 6
        addParty 20
        mapJump 22 5
        set 10400=1
        startScenario 400
        set 701=400
        setDestination 10100
    )"},
    {"Every picked id takes its arm (5)", "chrRnd 23 23 23 23 23; messSelectStart 2", "", R"(
        stopMidi 0
        page catGirl 1
        page 【　？？？　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 23 1
        playMidi 12 0
        mapJump 22 1
        drawEV 50 1 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        clearCG 1
        page hero 1
        mapJump 22 2
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        choose 2 [20 20]
        page hero 1
        mapJump 22 3
        page 【　ウサ耳の少女　】 1
        page 【　ウサ耳の少女　】 1
        page hero 1
        mapJump 22 4
        page catGirl 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page 【　ウサ耳の少女　】 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 23 1
        page catGirl 1
        set 10403=1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 2
        page hero 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 23 1
        page 23 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 23 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page catGirl 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 23 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
        set 10402=1
        addLove 21 2
        subHurt 21 2
        addLove 23 2
        subHurt 23 2
        addLove 24 3
        subHurt 24 2
        addLove 25 2
        subHurt 25 3
        addLove 28 2
        subHurt 28 3
        addLove 29 2
        subHurt 29 2
        addParty 6
        addParty 20
        mapJump 22 5
        set 10400=1
        startScenario 400
        set 701=400
        setDestination 10100
    )"},
    {"Every picked id takes its arm (6)", "chrRnd 23 23 23 23 23 23; messSelectStart 1", "", R"(
        stopMidi 0
        page catGirl 1
        page 【　？？？　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 23 1
        playMidi 12 0
        mapJump 22 1
        drawEV 50 1 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        clearCG 1
        page hero 1
        mapJump 22 2
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        choose 2 [20 20]
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 23 1
        page catGirl 1
        page hero 1
        page hero 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page catGirl 1
        page catGirl 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 23 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 2
        page hero 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 23 1
        page 23 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 23 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page catGirl 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 23 1
        playMidi 3 0
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
        set 10402=1
        addLove 21 2
        subHurt 21 2
        addLove 23 2
        subHurt 23 2
        addLove 24 3
        subHurt 24 2
        addLove 25 2
        subHurt 25 3
        addLove 28 2
        subHurt 28 3
        addLove 29 2
        subHurt 29 2
        addParty 6
        addParty 20
        mapJump 22 5
        set 10400=1
        startScenario 400
        set 701=400
        setDestination 10100
    )"},
    {"Every picked id takes its arm (7)", "chrRnd 24 24 24 24 24; messSelectStart 2", "", R"(
        stopMidi 0
        page catGirl 1
        page 【　？？？　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 24 1
        playMidi 12 0
        mapJump 22 1
        drawEV 50 1 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        clearCG 1
        page hero 1
        mapJump 22 2
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        choose 2 [20 20]
        page hero 1
        mapJump 22 3
        page 【　ウサ耳の少女　】 1
        page 【　ウサ耳の少女　】 1
        page hero 1
        mapJump 22 4
        page catGirl 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page 【　ウサ耳の少女　】 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 24 1
        page catGirl 1
        set 10403=1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 2
        page hero 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 24 1
        page hero 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 24 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page catGirl 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 24 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
        set 10402=1
        addLove 21 2
        subHurt 21 2
        addLove 23 2
        subHurt 23 2
        addLove 24 3
        subHurt 24 2
        addLove 25 2
        subHurt 25 3
        addLove 28 2
        subHurt 28 3
        addLove 29 2
        subHurt 29 2
        addParty 6
        addParty 20
        mapJump 22 5
        set 10400=1
        startScenario 400
        set 701=400
        setDestination 10100
    )"},
    {"Every picked id takes its arm (8)", "chrRnd 24 24 24 24 24 24; messSelectStart 1", "", R"(
        stopMidi 0
        page catGirl 1
        page 【　？？？　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 24 1
        playMidi 12 0
        mapJump 22 1
        drawEV 50 1 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        clearCG 1
        page hero 1
        mapJump 22 2
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        choose 2 [20 20]
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 24 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page hero 1
        page hero 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page catGirl 1
        page catGirl 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 24 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 2
        page hero 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 24 1
        page hero 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 24 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page catGirl 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 24 1
        playMidi 3 0
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
        set 10402=1
        addLove 21 2
        subHurt 21 2
        addLove 23 2
        subHurt 23 2
        addLove 24 3
        subHurt 24 2
        addLove 25 2
        subHurt 25 3
        addLove 28 2
        subHurt 28 3
        addLove 29 2
        subHurt 29 2
        addParty 6
        addParty 20
        mapJump 22 5
        set 10400=1
        startScenario 400
        set 701=400
        setDestination 10100
    )"},
    {"Every picked id takes its arm (9)", "chrRnd 25 25 25 25 25; messSelectStart 2", "", R"(
        stopMidi 0
        page catGirl 1
        page 【　？？？　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 25 1
        playMidi 12 0
        mapJump 22 1
        drawEV 50 1 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        clearCG 1
        page hero 1
        mapJump 22 2
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        choose 2 [20 20]
        page hero 1
        mapJump 22 3
        page 【　ウサ耳の少女　】 1
        page 【　ウサ耳の少女　】 1
        page hero 1
        mapJump 22 4
        page catGirl 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page 【　ウサ耳の少女　】 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 25 1
        page catGirl 1
        set 10403=1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 2
        page hero 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 25 1
        page hero 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 25 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page catGirl 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 25 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
        set 10402=1
        addLove 21 2
        subHurt 21 2
        addLove 23 2
        subHurt 23 2
        addLove 24 3
        subHurt 24 2
        addLove 25 2
        subHurt 25 3
        addLove 28 2
        subHurt 28 3
        addLove 29 2
        subHurt 29 2
        addParty 6
        addParty 20
        mapJump 22 5
        set 10400=1
        startScenario 400
        set 701=400
        setDestination 10100
    )"},
    {"Every picked id takes its arm (10)", "chrRnd 25 25 25 25 25 25; messSelectStart 1", "", R"(
        stopMidi 0
        page catGirl 1
        page 【　？？？　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 25 1
        playMidi 12 0
        mapJump 22 1
        drawEV 50 1 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        clearCG 1
        page hero 1
        mapJump 22 2
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        choose 2 [20 20]
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 25 1
        page catGirl 1
        page catGirl 1
        page hero 1
        page hero 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page catGirl 1
        page catGirl 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 25 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 2
        page hero 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 25 1
        page hero 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 25 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page catGirl 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 25 1
        playMidi 3 0
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
        set 10402=1
        addLove 21 2
        subHurt 21 2
        addLove 23 2
        subHurt 23 2
        addLove 24 3
        subHurt 24 2
        addLove 25 2
        subHurt 25 3
        addLove 28 2
        subHurt 28 3
        addLove 29 2
        subHurt 29 2
        addParty 6
        addParty 20
        mapJump 22 5
        set 10400=1
        startScenario 400
        set 701=400
        setDestination 10100
    )"},
    {"Every picked id takes its arm (11)", "chrRnd 27 27 27 27 27; messSelectStart 2", "", R"(
        stopMidi 0
        page catGirl 1
        page 【　？？？　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 27 1
        playMidi 12 0
        mapJump 22 1
        drawEV 50 1 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        clearCG 1
        page hero 1
        mapJump 22 2
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        choose 2 [20 20]
        page hero 1
        mapJump 22 3
        page 【　ウサ耳の少女　】 1
        page 【　ウサ耳の少女　】 1
        page hero 1
        mapJump 22 4
        page catGirl 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page 【　ウサ耳の少女　】 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 27 1
        page catGirl 1
        set 10403=1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 2
        page hero 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 27 1
        page hero 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page catGirl 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 27 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
        set 10402=1
        addLove 21 2
        subHurt 21 2
        addLove 23 2
        subHurt 23 2
        addLove 24 3
        subHurt 24 2
        addLove 25 2
        subHurt 25 3
        addLove 28 2
        subHurt 28 3
        addLove 29 2
        subHurt 29 2
        addParty 6
        addParty 20
        mapJump 22 5
        set 10400=1
        startScenario 400
        set 701=400
        setDestination 10100
    )"},
    {"Every picked id takes its arm (12)", "chrRnd 27 27 27 27 27 27; messSelectStart 1", "", R"(
        stopMidi 0
        page catGirl 1
        page 【　？？？　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 27 1
        playMidi 12 0
        mapJump 22 1
        drawEV 50 1 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        clearCG 1
        page hero 1
        mapJump 22 2
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        choose 2 [20 20]
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 27 1
        page catGirl 1
        page hero 1
        page hero 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page catGirl 1
        page catGirl 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 27 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 2
        page hero 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 27 1
        page hero 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page catGirl 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 27 1
        playMidi 3 0
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
        set 10402=1
        addLove 21 2
        subHurt 21 2
        addLove 23 2
        subHurt 23 2
        addLove 24 3
        subHurt 24 2
        addLove 25 2
        subHurt 25 3
        addLove 28 2
        subHurt 28 3
        addLove 29 2
        subHurt 29 2
        addParty 6
        addParty 20
        mapJump 22 5
        set 10400=1
        startScenario 400
        set 701=400
        setDestination 10100
    )"},
    {"Every picked id takes its arm (13)", "chrRnd 28 28 28 28 28; messSelectStart 2", "", R"(
        stopMidi 0
        page catGirl 1
        page 【　？？？　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 28 1
        playMidi 12 0
        mapJump 22 1
        drawEV 50 1 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        clearCG 1
        page hero 1
        mapJump 22 2
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        choose 2 [20 20]
        page hero 1
        mapJump 22 3
        page 【　ウサ耳の少女　】 1
        page 【　ウサ耳の少女　】 1
        page hero 1
        mapJump 22 4
        page catGirl 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page 【　ウサ耳の少女　】 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 28 1
        page 28 1
        page catGirl 1
        page catGirl 1
        set 10403=1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 2
        page hero 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 28 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 28 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page catGirl 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 28 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
        set 10402=1
        addLove 21 2
        subHurt 21 2
        addLove 23 2
        subHurt 23 2
        addLove 24 3
        subHurt 24 2
        addLove 25 2
        subHurt 25 3
        addLove 28 2
        subHurt 28 3
        addLove 29 2
        subHurt 29 2
        addParty 6
        addParty 20
        mapJump 22 5
        set 10400=1
        startScenario 400
        set 701=400
        setDestination 10100
    )"},
    {"Every picked id takes its arm (14)", "chrRnd 28 28 28 28 28 28; messSelectStart 1", "", R"(
        stopMidi 0
        page catGirl 1
        page 【　？？？　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 28 1
        playMidi 12 0
        mapJump 22 1
        drawEV 50 1 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        clearCG 1
        page hero 1
        mapJump 22 2
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        choose 2 [20 20]
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 28 1
        page catGirl 1
        page hero 1
        page hero 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page catGirl 1
        page catGirl 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 28 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 2
        page hero 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 28 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 28 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page catGirl 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 28 1
        playMidi 3 0
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
        set 10402=1
        addLove 21 2
        subHurt 21 2
        addLove 23 2
        subHurt 23 2
        addLove 24 3
        subHurt 24 2
        addLove 25 2
        subHurt 25 3
        addLove 28 2
        subHurt 28 3
        addLove 29 2
        subHurt 29 2
        addParty 6
        addParty 20
        mapJump 22 5
        set 10400=1
        startScenario 400
        set 701=400
        setDestination 10100
    )"},
    {"Every picked id takes its arm (15)", "chrRnd 29 29 29 29 29; messSelectStart 2", "", R"(
        stopMidi 0
        page catGirl 1
        page 【　？？？　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 29 1
        page hero 1
        playMidi 12 0
        mapJump 22 1
        drawEV 50 1 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        clearCG 1
        page hero 1
        mapJump 22 2
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        choose 2 [20 20]
        page hero 1
        mapJump 22 3
        page 【　ウサ耳の少女　】 1
        page 【　ウサ耳の少女　】 1
        page hero 1
        mapJump 22 4
        page catGirl 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page 【　ウサ耳の少女　】 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 29 1
        page 29 1
        page catGirl 1
        page catGirl 1
        set 10403=1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 2
        page hero 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 29 1
        page hero 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 29 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page catGirl 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 29 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
        set 10402=1
        addLove 21 2
        subHurt 21 2
        addLove 23 2
        subHurt 23 2
        addLove 24 3
        subHurt 24 2
        addLove 25 2
        subHurt 25 3
        addLove 28 2
        subHurt 28 3
        addLove 29 2
        subHurt 29 2
        addParty 6
        addParty 20
        mapJump 22 5
        set 10400=1
        startScenario 400
        set 701=400
        setDestination 10100
    )"},
    {"Every picked id takes its arm (16)", "chrRnd 29 29 29 29 29 29; messSelectStart 1", "", R"(
        stopMidi 0
        page catGirl 1
        page 【　？？？　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 29 1
        page hero 1
        playMidi 12 0
        mapJump 22 1
        drawEV 50 1 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        clearCG 1
        page hero 1
        mapJump 22 2
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        choose 2 [20 20]
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 29 1
        page 29 1
        page catGirl 1
        page hero 1
        page hero 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page catGirl 1
        page catGirl 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 29 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 2
        page hero 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 29 1
        page hero 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 29 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page catGirl 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 29 1
        playMidi 3 0
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
        set 10402=1
        addLove 21 2
        subHurt 21 2
        addLove 23 2
        subHurt 23 2
        addLove 24 3
        subHurt 24 2
        addLove 25 2
        subHurt 25 3
        addLove 28 2
        subHurt 28 3
        addLove 29 2
        subHurt 29 2
        addParty 6
        addParty 20
        mapJump 22 5
        set 10400=1
        startScenario 400
        set 701=400
        setDestination 10100
    )"},
    {"Every picked id takes its arm (17)", "chrRnd 30 30 30 30 30; messSelectStart 2", "", R"(
        stopMidi 0
        page catGirl 1
        page 【　？？？　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 30 1
        playMidi 12 0
        mapJump 22 1
        drawEV 50 1 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        clearCG 1
        page hero 1
        mapJump 22 2
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        choose 2 [20 20]
        page hero 1
        mapJump 22 3
        page 【　ウサ耳の少女　】 1
        page 【　ウサ耳の少女　】 1
        page hero 1
        mapJump 22 4
        page catGirl 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page 【　ウサ耳の少女　】 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 30 1
        page catGirl 1
        set 10403=1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 2
        page hero 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 30 1
        page hero 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 30 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page catGirl 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 30 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
        set 10402=1
        addLove 21 2
        subHurt 21 2
        addLove 23 2
        subHurt 23 2
        addLove 24 3
        subHurt 24 2
        addLove 25 2
        subHurt 25 3
        addLove 28 2
        subHurt 28 3
        addLove 29 2
        subHurt 29 2
        addParty 6
        addParty 20
        mapJump 22 5
        set 10400=1
        startScenario 400
        set 701=400
        setDestination 10100
    )"},
    {"Every picked id takes its arm (18)", "chrRnd 30 30 30 30 30 30; messSelectStart 1", "", R"(
        stopMidi 0
        page catGirl 1
        page 【　？？？　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 30 1
        playMidi 12 0
        mapJump 22 1
        drawEV 50 1 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        clearCG 1
        page hero 1
        mapJump 22 2
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        choose 2 [20 20]
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 30 1
        page 30 1
        page catGirl 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page hero 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page catGirl 1
        page catGirl 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 30 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 2
        page hero 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 30 1
        page hero 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 30 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page catGirl 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 30 1
        playMidi 3 0
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
        set 10402=1
        addLove 21 2
        subHurt 21 2
        addLove 23 2
        subHurt 23 2
        addLove 24 3
        subHurt 24 2
        addLove 25 2
        subHurt 25 3
        addLove 28 2
        subHurt 28 3
        addLove 29 2
        subHurt 29 2
        addParty 6
        addParty 20
        mapJump 22 5
        set 10400=1
        startScenario 400
        set 701=400
        setDestination 10100
    )"},
    {"Every picked id takes its arm (19)", "chrRnd 31 31 31 31 31; messSelectStart 2", "", R"(
        stopMidi 0
        page catGirl 1
        page 【　？？？　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 31 1
        playMidi 12 0
        mapJump 22 1
        drawEV 50 1 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        clearCG 1
        page hero 1
        mapJump 22 2
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        choose 2 [20 20]
        page hero 1
        mapJump 22 3
        page 【　ウサ耳の少女　】 1
        page 【　ウサ耳の少女　】 1
        page hero 1
        mapJump 22 4
        page catGirl 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page 【　ウサ耳の少女　】 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 31 1
        page catGirl 1
        set 10403=1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 2
        page hero 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 31 1
        page 31 1
        page catGirl 1
        page hero 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 31 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page catGirl 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 31 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
        set 10402=1
        addLove 21 2
        subHurt 21 2
        addLove 23 2
        subHurt 23 2
        addLove 24 3
        subHurt 24 2
        addLove 25 2
        subHurt 25 3
        addLove 28 2
        subHurt 28 3
        addLove 29 2
        subHurt 29 2
        addParty 6
        addParty 20
        mapJump 22 5
        set 10400=1
        startScenario 400
        set 701=400
        setDestination 10100
    )"},
    {"Every picked id takes its arm (20)", "chrRnd 31 31 31 31 31 31; messSelectStart 1", "", R"(
        stopMidi 0
        page catGirl 1
        page 【　？？？　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 31 1
        playMidi 12 0
        mapJump 22 1
        drawEV 50 1 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        clearCG 1
        page hero 1
        mapJump 22 2
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        choose 2 [20 20]
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 31 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page catGirl 1
        page catGirl 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 31 1
        page hero 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 2
        page hero 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 31 1
        page 31 1
        page catGirl 1
        page hero 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 31 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page catGirl 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 31 1
        playMidi 3 0
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
        set 10402=1
        addLove 21 2
        subHurt 21 2
        addLove 23 2
        subHurt 23 2
        addLove 24 3
        subHurt 24 2
        addLove 25 2
        subHurt 25 3
        addLove 28 2
        subHurt 28 3
        addLove 29 2
        subHurt 29 2
        addParty 6
        addParty 20
        mapJump 22 5
        set 10400=1
        startScenario 400
        set 701=400
        setDestination 10100
    )"},
    {"Helping the cat eared girl", "isAlone 0 1; messSelectStart 2", "", R"(
        stopMidi 0
        page catGirl 1
        page 【　？？？　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        playMidi 12 0
        mapJump 22 1
        drawEV 50 1 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        clearCG 1
        page hero 1
        mapJump 22 2
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        choose 2 [20 20]
        page hero 1
        mapJump 22 3
        page 【　ウサ耳の少女　】 1
        page 【　ウサ耳の少女　】 1
        page hero 1
        mapJump 22 4
        page catGirl 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page 【　ウサ耳の少女　】 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        page hero 1
        page catGirl 1
        set 10403=1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 2
        page hero 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page catGirl 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
        set 10402=1
        addLove 21 2
        subHurt 21 2
        addLove 23 2
        subHurt 23 2
        addLove 24 3
        subHurt 24 2
        addLove 25 2
        subHurt 25 3
        addLove 28 2
        subHurt 28 3
        addLove 29 2
        subHurt 29 2
        addParty 6
        addParty 20
        mapJump 22 5
        set 10400=1
        startScenario 400
        set 701=400
        setDestination 10100
    )"},
    {"Helping the cat eared girl (2)", "chrRnd 0 21; messSelectStart 2", "", R"(
        stopMidi 0
        page catGirl 1
        page 【　？？？　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        playMidi 12 0
        mapJump 22 1
        drawEV 50 1 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        clearCG 1
        page hero 1
        mapJump 22 2
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        choose 2 [20 20]
        page hero 1
        mapJump 22 3
        page 【　ウサ耳の少女　】 1
        page 【　ウサ耳の少女　】 1
        page hero 1
        mapJump 22 4
        page catGirl 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page 【　ウサ耳の少女　】 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 21 1
        page catGirl 1
        page 21 1
        page catGirl 1
        page 21 1
        page catGirl 1
        set 10403=1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 2
        page hero 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page catGirl 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
        set 10402=1
        addLove 21 2
        subHurt 21 2
        addLove 23 2
        subHurt 23 2
        addLove 24 3
        subHurt 24 2
        addLove 25 2
        subHurt 25 3
        addLove 28 2
        subHurt 28 3
        addLove 29 2
        subHurt 29 2
        addParty 6
        addParty 20
        mapJump 22 5
        set 10400=1
        startScenario 400
        set 701=400
        setDestination 10100
    )"},
    {"Helping the cat eared girl (3)", "chrRnd 0 28; messSelectStart 2", "", R"(
        stopMidi 0
        page catGirl 1
        page 【　？？？　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        playMidi 12 0
        mapJump 22 1
        drawEV 50 1 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        clearCG 1
        page hero 1
        mapJump 22 2
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        choose 2 [20 20]
        page hero 1
        mapJump 22 3
        page 【　ウサ耳の少女　】 1
        page 【　ウサ耳の少女　】 1
        page hero 1
        mapJump 22 4
        page catGirl 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page 【　ウサ耳の少女　】 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 28 1
        page 28 1
        page catGirl 1
        page catGirl 1
        set 10403=1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 2
        page hero 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page catGirl 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
        set 10402=1
        addLove 21 2
        subHurt 21 2
        addLove 23 2
        subHurt 23 2
        addLove 24 3
        subHurt 24 2
        addLove 25 2
        subHurt 25 3
        addLove 28 2
        subHurt 28 3
        addLove 29 2
        subHurt 29 2
        addParty 6
        addParty 20
        mapJump 22 5
        set 10400=1
        startScenario 400
        set 701=400
        setDestination 10100
    )"},
    {"Helping the cat eared girl (4)", "chrRnd 0 29; messSelectStart 2", "", R"(
        stopMidi 0
        page catGirl 1
        page 【　？？？　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        playMidi 12 0
        mapJump 22 1
        drawEV 50 1 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        clearCG 1
        page hero 1
        mapJump 22 2
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        choose 2 [20 20]
        page hero 1
        mapJump 22 3
        page 【　ウサ耳の少女　】 1
        page 【　ウサ耳の少女　】 1
        page hero 1
        mapJump 22 4
        page catGirl 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page 【　ウサ耳の少女　】 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 29 1
        page 29 1
        page catGirl 1
        page catGirl 1
        set 10403=1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 2
        page hero 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page catGirl 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
        set 10402=1
        addLove 21 2
        subHurt 21 2
        addLove 23 2
        subHurt 23 2
        addLove 24 3
        subHurt 24 2
        addLove 25 2
        subHurt 25 3
        addLove 28 2
        subHurt 28 3
        addLove 29 2
        subHurt 29 2
        addParty 6
        addParty 20
        mapJump 22 5
        set 10400=1
        startScenario 400
        set 701=400
        setDestination 10100
    )"},
    {"Helping the cat eared girl (5)", "chrRnd 0 24; messSelectStart 2", "", R"(
        stopMidi 0
        page catGirl 1
        page 【　？？？　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        playMidi 12 0
        mapJump 22 1
        drawEV 50 1 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        clearCG 1
        page hero 1
        mapJump 22 2
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        choose 2 [20 20]
        page hero 1
        mapJump 22 3
        page 【　ウサ耳の少女　】 1
        page 【　ウサ耳の少女　】 1
        page hero 1
        mapJump 22 4
        page catGirl 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page 【　ウサ耳の少女　】 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 24 1
        page catGirl 1
        set 10403=1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 2
        page hero 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page catGirl 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
        set 10402=1
        addLove 21 2
        subHurt 21 2
        addLove 23 2
        subHurt 23 2
        addLove 24 3
        subHurt 24 2
        addLove 25 2
        subHurt 25 3
        addLove 28 2
        subHurt 28 3
        addLove 29 2
        subHurt 29 2
        addParty 6
        addParty 20
        mapJump 22 5
        set 10400=1
        startScenario 400
        set 701=400
        setDestination 10100
    )"},
    {"Helping the cat eared girl (6)", "chrRnd 0 0 21; messSelectStart 2", "", R"(
        stopMidi 0
        page catGirl 1
        page 【　？？？　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        playMidi 12 0
        mapJump 22 1
        drawEV 50 1 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        clearCG 1
        page hero 1
        mapJump 22 2
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        choose 2 [20 20]
        page hero 1
        mapJump 22 3
        page 【　ウサ耳の少女　】 1
        page 【　ウサ耳の少女　】 1
        page hero 1
        mapJump 22 4
        page catGirl 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page 【　ウサ耳の少女　】 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page catGirl 1
        set 10403=1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 2
        page hero 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 21 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page catGirl 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
        set 10402=1
        addLove 21 2
        subHurt 21 2
        addLove 23 2
        subHurt 23 2
        addLove 24 3
        subHurt 24 2
        addLove 25 2
        subHurt 25 3
        addLove 28 2
        subHurt 28 3
        addLove 29 2
        subHurt 29 2
        addParty 6
        addParty 20
        mapJump 22 5
        set 10400=1
        startScenario 400
        set 701=400
        setDestination 10100
    )"},
    {"Helping the cat eared girl (7)", "chrRnd 0 0 23; messSelectStart 2", "", R"(
        stopMidi 0
        page catGirl 1
        page 【　？？？　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        playMidi 12 0
        mapJump 22 1
        drawEV 50 1 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        clearCG 1
        page hero 1
        mapJump 22 2
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        choose 2 [20 20]
        page hero 1
        mapJump 22 3
        page 【　ウサ耳の少女　】 1
        page 【　ウサ耳の少女　】 1
        page hero 1
        mapJump 22 4
        page catGirl 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page 【　ウサ耳の少女　】 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page catGirl 1
        set 10403=1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 2
        page hero 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 23 1
        page 23 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page catGirl 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
        set 10402=1
        addLove 21 2
        subHurt 21 2
        addLove 23 2
        subHurt 23 2
        addLove 24 3
        subHurt 24 2
        addLove 25 2
        subHurt 25 3
        addLove 28 2
        subHurt 28 3
        addLove 29 2
        subHurt 29 2
        addParty 6
        addParty 20
        mapJump 22 5
        set 10400=1
        startScenario 400
        set 701=400
        setDestination 10100
    )"},
    {"Helping the rabbit eared girl", "isAlone 0 1; messSelectStart 1", "", R"(
        stopMidi 0
        page catGirl 1
        page 【　？？？　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        playMidi 12 0
        mapJump 22 1
        drawEV 50 1 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        clearCG 1
        page hero 1
        mapJump 22 2
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        choose 2 [20 20]
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        page hero 1
        page catGirl 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page catGirl 1
        page catGirl 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 2
        page hero 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page catGirl 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        playMidi 3 0
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
        set 10402=1
        addLove 21 2
        subHurt 21 2
        addLove 23 2
        subHurt 23 2
        addLove 24 3
        subHurt 24 2
        addLove 25 2
        subHurt 25 3
        addLove 28 2
        subHurt 28 3
        addLove 29 2
        subHurt 29 2
        addParty 6
        addParty 20
        mapJump 22 5
        set 10400=1
        startScenario 400
        set 701=400
        setDestination 10100
    )"},
    {"Helping the cat eared girl (8)", "chrRnd 0 0 27; messSelectStart 2", "", R"(
        stopMidi 0
        page catGirl 1
        page 【　？？？　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        playMidi 12 0
        mapJump 22 1
        drawEV 50 1 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        clearCG 1
        page hero 1
        mapJump 22 2
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        choose 2 [20 20]
        page hero 1
        mapJump 22 3
        page 【　ウサ耳の少女　】 1
        page 【　ウサ耳の少女　】 1
        page hero 1
        mapJump 22 4
        page catGirl 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page 【　ウサ耳の少女　】 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page catGirl 1
        set 10403=1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 2
        page hero 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 27 1
        page hero 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page catGirl 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
        set 10402=1
        addLove 21 2
        subHurt 21 2
        addLove 23 2
        subHurt 23 2
        addLove 24 3
        subHurt 24 2
        addLove 25 2
        subHurt 25 3
        addLove 28 2
        subHurt 28 3
        addLove 29 2
        subHurt 29 2
        addParty 6
        addParty 20
        mapJump 22 5
        set 10400=1
        startScenario 400
        set 701=400
        setDestination 10100
    )"},
    {"Helping the rabbit eared girl (2)", "chrRnd 0 23; messSelectStart 1", "", R"(
        stopMidi 0
        page catGirl 1
        page 【　？？？　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        playMidi 12 0
        mapJump 22 1
        drawEV 50 1 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        clearCG 1
        page hero 1
        mapJump 22 2
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        choose 2 [20 20]
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 23 1
        page catGirl 1
        page hero 1
        page hero 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page catGirl 1
        page catGirl 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 2
        page hero 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page catGirl 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        playMidi 3 0
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
        set 10402=1
        addLove 21 2
        subHurt 21 2
        addLove 23 2
        subHurt 23 2
        addLove 24 3
        subHurt 24 2
        addLove 25 2
        subHurt 25 3
        addLove 28 2
        subHurt 28 3
        addLove 29 2
        subHurt 29 2
        addParty 6
        addParty 20
        mapJump 22 5
        set 10400=1
        startScenario 400
        set 701=400
        setDestination 10100
    )"},
    {"Helping the cat eared girl (9)", "chrRnd 0 0 31; messSelectStart 2", "", R"(
        stopMidi 0
        page catGirl 1
        page 【　？？？　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        playMidi 12 0
        mapJump 22 1
        drawEV 50 1 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        clearCG 1
        page hero 1
        mapJump 22 2
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        choose 2 [20 20]
        page hero 1
        mapJump 22 3
        page 【　ウサ耳の少女　】 1
        page 【　ウサ耳の少女　】 1
        page hero 1
        mapJump 22 4
        page catGirl 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page 【　ウサ耳の少女　】 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page catGirl 1
        set 10403=1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 2
        page hero 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 31 1
        page 31 1
        page catGirl 1
        page hero 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page catGirl 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
        set 10402=1
        addLove 21 2
        subHurt 21 2
        addLove 23 2
        subHurt 23 2
        addLove 24 3
        subHurt 24 2
        addLove 25 2
        subHurt 25 3
        addLove 28 2
        subHurt 28 3
        addLove 29 2
        subHurt 29 2
        addParty 6
        addParty 20
        mapJump 22 5
        set 10400=1
        startScenario 400
        set 701=400
        setDestination 10100
    )"},
    {"Helping the rabbit eared girl (3)", "chrRnd 0 24; messSelectStart 1", "", R"(
        stopMidi 0
        page catGirl 1
        page 【　？？？　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        playMidi 12 0
        mapJump 22 1
        drawEV 50 1 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        clearCG 1
        page hero 1
        mapJump 22 2
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        choose 2 [20 20]
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 24 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page hero 1
        page hero 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page catGirl 1
        page catGirl 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 2
        page hero 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page catGirl 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        playMidi 3 0
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
        set 10402=1
        addLove 21 2
        subHurt 21 2
        addLove 23 2
        subHurt 23 2
        addLove 24 3
        subHurt 24 2
        addLove 25 2
        subHurt 25 3
        addLove 28 2
        subHurt 28 3
        addLove 29 2
        subHurt 29 2
        addParty 6
        addParty 20
        mapJump 22 5
        set 10400=1
        startScenario 400
        set 701=400
        setDestination 10100
    )"},
    {"Helping the cat eared girl (10)", "isAlone 0 0 1; messSelectStart 2", "", R"(
        stopMidi 0
        page catGirl 1
        page 【　？？？　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        playMidi 12 0
        mapJump 22 1
        drawEV 50 1 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        clearCG 1
        page hero 1
        mapJump 22 2
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        choose 2 [20 20]
        page hero 1
        mapJump 22 3
        page 【　ウサ耳の少女　】 1
        page 【　ウサ耳の少女　】 1
        page hero 1
        mapJump 22 4
        page catGirl 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page 【　ウサ耳の少女　】 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page catGirl 1
        set 10403=1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 2
        page hero 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        page 【　ウサ耳の少女　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page catGirl 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
        set 10402=1
        addLove 21 2
        subHurt 21 2
        addLove 23 2
        subHurt 23 2
        addLove 24 3
        subHurt 24 2
        addLove 25 2
        subHurt 25 3
        addLove 28 2
        subHurt 28 3
        addLove 29 2
        subHurt 29 2
        addParty 6
        addParty 20
        mapJump 22 5
        set 10400=1
        startScenario 400
        set 701=400
        setDestination 10100
    )"},
    {"Helping the rabbit eared girl (4)", "chrRnd 0 25; messSelectStart 1", "", R"(
        stopMidi 0
        page catGirl 1
        page 【　？？？　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        playMidi 12 0
        mapJump 22 1
        drawEV 50 1 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        clearCG 1
        page hero 1
        mapJump 22 2
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        choose 2 [20 20]
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 25 1
        page catGirl 1
        page catGirl 1
        page hero 1
        page hero 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page catGirl 1
        page catGirl 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 2
        page hero 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page catGirl 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        playMidi 3 0
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
        set 10402=1
        addLove 21 2
        subHurt 21 2
        addLove 23 2
        subHurt 23 2
        addLove 24 3
        subHurt 24 2
        addLove 25 2
        subHurt 25 3
        addLove 28 2
        subHurt 28 3
        addLove 29 2
        subHurt 29 2
        addParty 6
        addParty 20
        mapJump 22 5
        set 10400=1
        startScenario 400
        set 701=400
        setDestination 10100
    )"},
    {"Helping the rabbit eared girl (5)", "chrRnd 0 29; messSelectStart 1", "", R"(
        stopMidi 0
        page catGirl 1
        page 【　？？？　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        playMidi 12 0
        mapJump 22 1
        drawEV 50 1 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        clearCG 1
        page hero 1
        mapJump 22 2
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        choose 2 [20 20]
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 29 1
        page 29 1
        page catGirl 1
        page hero 1
        page hero 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page catGirl 1
        page catGirl 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 2
        page hero 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page catGirl 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        playMidi 3 0
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
        set 10402=1
        addLove 21 2
        subHurt 21 2
        addLove 23 2
        subHurt 23 2
        addLove 24 3
        subHurt 24 2
        addLove 25 2
        subHurt 25 3
        addLove 28 2
        subHurt 28 3
        addLove 29 2
        subHurt 29 2
        addParty 6
        addParty 20
        mapJump 22 5
        set 10400=1
        startScenario 400
        set 701=400
        setDestination 10100
    )"},
    {"Helping the cat eared girl (11)", "chrRnd 0 0 0 25; messSelectStart 2", "", R"(
        stopMidi 0
        page catGirl 1
        page 【　？？？　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        playMidi 12 0
        mapJump 22 1
        drawEV 50 1 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        clearCG 1
        page hero 1
        mapJump 22 2
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        choose 2 [20 20]
        page hero 1
        mapJump 22 3
        page 【　ウサ耳の少女　】 1
        page 【　ウサ耳の少女　】 1
        page hero 1
        mapJump 22 4
        page catGirl 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page 【　ウサ耳の少女　】 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page catGirl 1
        set 10403=1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 2
        page hero 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 25 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page catGirl 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
        set 10402=1
        addLove 21 2
        subHurt 21 2
        addLove 23 2
        subHurt 23 2
        addLove 24 3
        subHurt 24 2
        addLove 25 2
        subHurt 25 3
        addLove 28 2
        subHurt 28 3
        addLove 29 2
        subHurt 29 2
        addParty 6
        addParty 20
        mapJump 22 5
        set 10400=1
        startScenario 400
        set 701=400
        setDestination 10100
    )"},
    {"Helping the rabbit eared girl (6)", "chrRnd 0 30; messSelectStart 1", "", R"(
        stopMidi 0
        page catGirl 1
        page 【　？？？　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        playMidi 12 0
        mapJump 22 1
        drawEV 50 1 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        clearCG 1
        page hero 1
        mapJump 22 2
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        choose 2 [20 20]
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 30 1
        page 30 1
        page catGirl 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page hero 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page catGirl 1
        page catGirl 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 2
        page hero 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page catGirl 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        playMidi 3 0
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
        set 10402=1
        addLove 21 2
        subHurt 21 2
        addLove 23 2
        subHurt 23 2
        addLove 24 3
        subHurt 24 2
        addLove 25 2
        subHurt 25 3
        addLove 28 2
        subHurt 28 3
        addLove 29 2
        subHurt 29 2
        addParty 6
        addParty 20
        mapJump 22 5
        set 10400=1
        startScenario 400
        set 701=400
        setDestination 10100
    )"},
    {"Helping the rabbit eared girl (7)", "chrRnd 0 31; messSelectStart 1", "", R"(
        stopMidi 0
        page catGirl 1
        page 【　？？？　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        playMidi 12 0
        mapJump 22 1
        drawEV 50 1 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        clearCG 1
        page hero 1
        mapJump 22 2
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        choose 2 [20 20]
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 31 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page catGirl 1
        page catGirl 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 2
        page hero 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page catGirl 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        playMidi 3 0
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
        set 10402=1
        addLove 21 2
        subHurt 21 2
        addLove 23 2
        subHurt 23 2
        addLove 24 3
        subHurt 24 2
        addLove 25 2
        subHurt 25 3
        addLove 28 2
        subHurt 28 3
        addLove 29 2
        subHurt 29 2
        addParty 6
        addParty 20
        mapJump 22 5
        set 10400=1
        startScenario 400
        set 701=400
        setDestination 10100
    )"},
    {"Helping the cat eared girl (12)", "chrRnd 0 0 0 0 30; messSelectStart 2", "", R"(
        stopMidi 0
        page catGirl 1
        page 【　？？？　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        playMidi 12 0
        mapJump 22 1
        drawEV 50 1 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        clearCG 1
        page hero 1
        mapJump 22 2
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        choose 2 [20 20]
        page hero 1
        mapJump 22 3
        page 【　ウサ耳の少女　】 1
        page 【　ウサ耳の少女　】 1
        page hero 1
        mapJump 22 4
        page catGirl 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page 【　ウサ耳の少女　】 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page catGirl 1
        set 10403=1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 2
        page hero 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page catGirl 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 30 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
        set 10402=1
        addLove 21 2
        subHurt 21 2
        addLove 23 2
        subHurt 23 2
        addLove 24 3
        subHurt 24 2
        addLove 25 2
        subHurt 25 3
        addLove 28 2
        subHurt 28 3
        addLove 29 2
        subHurt 29 2
        addParty 6
        addParty 20
        mapJump 22 5
        set 10400=1
        startScenario 400
        set 701=400
        setDestination 10100
    )"},
    {"Helping the rabbit eared girl (8)", "messSelectStart 1", "10031=1", R"(
        stopMidi 0
        page catGirl 1
        page 【　？？？　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        playMidi 12 0
        mapJump 22 1
        drawEV 50 1 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        clearCG 1
        page hero 1
        mapJump 22 2
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        choose 2 [20 20]
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 31 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page catGirl 1
        page catGirl 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 2
        page hero 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page catGirl 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        playMidi 3 0
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
        set 10402=1
        addLove 21 2
        subHurt 21 2
        addLove 23 2
        subHurt 23 2
        addLove 24 3
        subHurt 24 2
        addLove 25 2
        subHurt 25 3
        addLove 28 2
        subHurt 28 3
        addLove 29 2
        subHurt 29 2
        addParty 6
        addParty 20
        mapJump 22 5
        set 10400=1
        startScenario 400
        set 701=400
        setDestination 10100
    )"},
    {"Helping the rabbit eared girl (9)", "isAlone 0 0 1; messSelectStart 1", "", R"(
        stopMidi 0
        page catGirl 1
        page 【　？？？　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        playMidi 12 0
        mapJump 22 1
        drawEV 50 1 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        clearCG 1
        page hero 1
        mapJump 22 2
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        choose 2 [20 20]
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page catGirl 1
        page catGirl 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 2
        page hero 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page catGirl 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        playMidi 3 0
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
        set 10402=1
        addLove 21 2
        subHurt 21 2
        addLove 23 2
        subHurt 23 2
        addLove 24 3
        subHurt 24 2
        addLove 25 2
        subHurt 25 3
        addLove 28 2
        subHurt 28 3
        addLove 29 2
        subHurt 29 2
        addParty 6
        addParty 20
        mapJump 22 5
        set 10400=1
        startScenario 400
        set 701=400
        setDestination 10100
    )"},
    {"Helping the rabbit eared girl (10)", "chrRnd 0 0 28; messSelectStart 1", "", R"(
        stopMidi 0
        page catGirl 1
        page 【　？？？　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        playMidi 12 0
        mapJump 22 1
        drawEV 50 1 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        clearCG 1
        page hero 1
        mapJump 22 2
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        choose 2 [20 20]
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page catGirl 1
        page catGirl 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 28 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 2
        page hero 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page catGirl 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        playMidi 3 0
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
        set 10402=1
        addLove 21 2
        subHurt 21 2
        addLove 23 2
        subHurt 23 2
        addLove 24 3
        subHurt 24 2
        addLove 25 2
        subHurt 25 3
        addLove 28 2
        subHurt 28 3
        addLove 29 2
        subHurt 29 2
        addParty 6
        addParty 20
        mapJump 22 5
        set 10400=1
        startScenario 400
        set 701=400
        setDestination 10100
    )"},
    {"Helping the rabbit eared girl (11)", "chrRnd 0 0 31; messSelectStart 1", "", R"(
        stopMidi 0
        page catGirl 1
        page 【　？？？　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        playMidi 12 0
        mapJump 22 1
        drawEV 50 1 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        clearCG 1
        page hero 1
        mapJump 22 2
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        choose 2 [20 20]
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page catGirl 1
        page catGirl 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 31 1
        page hero 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 2
        page hero 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page catGirl 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        playMidi 3 0
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
        set 10402=1
        addLove 21 2
        subHurt 21 2
        addLove 23 2
        subHurt 23 2
        addLove 24 3
        subHurt 24 2
        addLove 25 2
        subHurt 25 3
        addLove 28 2
        subHurt 28 3
        addLove 29 2
        subHurt 29 2
        addParty 6
        addParty 20
        mapJump 22 5
        set 10400=1
        startScenario 400
        set 701=400
        setDestination 10100
    )"},
    {"Helping the rabbit eared girl (12)", "isAlone 0 0 0 1; messSelectStart 1", "", R"(
        stopMidi 0
        page catGirl 1
        page 【　？？？　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        playMidi 12 0
        mapJump 22 1
        drawEV 50 1 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        clearCG 1
        page hero 1
        mapJump 22 2
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        choose 2 [20 20]
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page catGirl 1
        page catGirl 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 2
        page hero 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　ウサ耳の少女　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page catGirl 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        playMidi 3 0
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
        set 10402=1
        addLove 21 2
        subHurt 21 2
        addLove 23 2
        subHurt 23 2
        addLove 24 3
        subHurt 24 2
        addLove 25 2
        subHurt 25 3
        addLove 28 2
        subHurt 28 3
        addLove 29 2
        subHurt 29 2
        addParty 6
        addParty 20
        mapJump 22 5
        set 10400=1
        startScenario 400
        set 701=400
        setDestination 10100
    )"},
    {"The first remark on the voices", "isAlone 1", "", R"(
        stopMidi 0
        page catGirl 1
        page 【　？？？　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        page hero 1
        playMidi 12 0
        mapJump 22 1
        drawEV 50 1 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        clearCG 1
        page hero 1
        mapJump 22 2
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        choose 2 [20 20]
        set 10400=1
        startScenario 400
        set 701=400
        setDestination 10100
    )"},
    {"The first remark on the voices (2)", " | chrRnd 26 | isAlone 2 | messSelectStart -1 | messSelectStart 3", "", R"(
        stopMidi 0
        page catGirl 1
        page 【　？？？　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        playMidi 12 0
        mapJump 22 1
        drawEV 50 1 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        clearCG 1
        page hero 1
        mapJump 22 2
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        choose 2 [20 20]
        set 10400=1
        startScenario 400
        set 701=400
        setDestination 10100
    )"},
    {"The first remark on the voices (3)", "chrRnd 21", "", R"(
        stopMidi 0
        page catGirl 1
        page 【　？？？　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 21 1
        playMidi 12 0
        mapJump 22 1
        drawEV 50 1 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        clearCG 1
        page hero 1
        mapJump 22 2
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        choose 2 [20 20]
        set 10400=1
        startScenario 400
        set 701=400
        setDestination 10100
    )"},
    {"The first remark on the voices (4)", "chrRnd 31", "", R"(
        stopMidi 0
        page catGirl 1
        page 【　？？？　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 31 1
        playMidi 12 0
        mapJump 22 1
        drawEV 50 1 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        clearCG 1
        page hero 1
        mapJump 22 2
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        choose 2 [20 20]
        set 10400=1
        startScenario 400
        set 701=400
        setDestination 10100
    )"},
    {"The first remark on the voices (5)", "chrRnd 29", "", R"(
        stopMidi 0
        page catGirl 1
        page 【　？？？　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 29 1
        page hero 1
        playMidi 12 0
        mapJump 22 1
        drawEV 50 1 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        clearCG 1
        page hero 1
        mapJump 22 2
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        choose 2 [20 20]
        set 10400=1
        startScenario 400
        set 701=400
        setDestination 10100
    )"},
    {"An abort on the way skips only the scenes it runs", "playMidi 0 0 {650=1}; messSelectStart 1", "", R"(
        stopMidi 0
        page catGirl 1
        page 【　？？？　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        playMidi 12 0
        mapJump 22 1
        drawEV 50 1 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        clearCG 1
        page hero 1
        mapJump 22 2
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        choose 2 [20 20]
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page catGirl 1
        page 【　ウサ耳の少女　】 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        page catGirl 1
        page catGirl 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 2
        page hero 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page 【　ウサ耳の少女　】 1
        page catGirl 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page catGirl 1
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        playMidi 3 0
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        page catGirl 1
        page hero 1
        set 10402=1
        addLove 21 2
        subHurt 21 2
        addLove 23 2
        subHurt 23 2
        addLove 24 3
        subHurt 24 2
        addLove 25 2
        subHurt 25 3
        addLove 28 2
        subHurt 28 3
        addLove 29 2
        subHurt 29 2
        addParty 6
        addParty 20
        mapJump 22 5
        set 10400=1
        startScenario 400
        set 701=400
    )"},
};

const vrtest::SceneCase kC1scene04_02[] = {
    {"Every picked id takes its arm", "messSelectStart 2; chrRnd 21 21", "", R"(
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        page hero 1
        page hero 1
        page 26 1
        drawBU 6 2 1 1
        page 26 1
        isAlone 21 23 24 25 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 30 31
        page 21 1
        page 21 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 21 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
    )"},
    {"Every picked id takes its arm (2)", "messSelectStart 2 | messSelectStart 2; chrRnd -1 -1 | messSelectStart 2; chrRnd 22 22 | messSelectStart 2; chrRnd 26 26 | messSelectStart 2; chrRnd 32 32", "", R"(
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        page hero 1
        page hero 1
        page 26 1
        drawBU 6 2 1 1
        page 26 1
        isAlone 21 23 24 25 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 30 31
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
    )"},
    {"Every picked id takes its arm (3)", "messSelectStart 2; chrRnd 23 23", "", R"(
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        page hero 1
        page hero 1
        page 26 1
        drawBU 6 2 1 1
        page 26 1
        isAlone 21 23 24 25 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 30 31
        page 23 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 23 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
    )"},
    {"Every picked id takes its arm (4)", "messSelectStart 2; chrRnd 24 24", "", R"(
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        page hero 1
        page hero 1
        page 26 1
        drawBU 6 2 1 1
        page 26 1
        isAlone 21 23 24 25 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 30 31
        page 24 1
        page 24 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 24 1
        page 24 1
        page 24 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
    )"},
    {"Every picked id takes its arm (5)", "messSelectStart 2; chrRnd 25 25", "", R"(
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        page hero 1
        page hero 1
        page 26 1
        drawBU 6 2 1 1
        page 26 1
        isAlone 21 23 24 25 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 30 31
        page 25 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
    )"},
    {"Every picked id takes its arm (6)", "messSelectStart 2; chrRnd 27 27", "", R"(
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        page hero 1
        page hero 1
        page 26 1
        drawBU 6 2 1 1
        page 26 1
        isAlone 21 23 24 25 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 30 31
        page 27 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 27 1
        page 27 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
    )"},
    {"Every picked id takes its arm (7)", "messSelectStart 2; chrRnd 28 28", "", R"(
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        page hero 1
        page hero 1
        page 26 1
        drawBU 6 2 1 1
        page 26 1
        isAlone 21 23 24 25 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 30 31
        page 28 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 28 1
        page 28 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
    )"},
    {"Every picked id takes its arm (8)", "messSelectStart 2; chrRnd 29 29", "", R"(
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        page hero 1
        page hero 1
        page 26 1
        drawBU 6 2 1 1
        page 26 1
        isAlone 21 23 24 25 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 30 31
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 29 1
        page 29 1
        page hero 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
    )"},
    {"Every picked id takes its arm (9)", "messSelectStart 2; chrRnd 30 30", "", R"(
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        page hero 1
        page hero 1
        page 26 1
        drawBU 6 2 1 1
        page 26 1
        isAlone 21 23 24 25 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 30 31
        page 30 1
        page 30 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 30 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
    )"},
    {"Every picked id takes its arm (10)", "messSelectStart 2; chrRnd 31 31", "", R"(
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        page hero 1
        page hero 1
        page 26 1
        drawBU 6 2 1 1
        page 26 1
        isAlone 21 23 24 25 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 30 31
        page 31 1
        page 31 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 31 1
        page 31 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
    )"},
    {"The remark on the heros words and the later choices", "isAlone 1", "", R"(
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
    )"},
    {"The remark on the heros words and the later choices (2)", "chrRnd 21", "", R"(
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 21 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
    )"},
    {"The remark on the heros words and the later choices (3)", "chrRnd 24", "", R"(
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 24 1
        page 24 1
        page 24 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
    )"},
    {"The remark on the heros words and the later choices (4)", "chrRnd 27", "", R"(
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 27 1
        page 27 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
    )"},
    {"The remark on the heros words and the later choices (5)", "chrRnd 29", "", R"(
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 29 1
        page 29 1
        page hero 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
    )"},
    {"The remark on the heros words and the later choices (6)", " | chrRnd 26", "", R"(
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
    )"},
    {"The remark on the heros words and the later choices (7)", "messSelectStart 0 1", "", R"(
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
    )"},
    {"The remark on the heros words and the later choices (8)", "messSelectStart 0 2", "", R"(
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
    )"},
    {"The remark on the heros words and the later choices (9)", "messSelectStart 0 3", "", R"(
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 2 1 1
        page 26 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
    )"},
    {"The remark on the heros words and the later choices (10)", "messSelectStart 0 0 1", "", R"(
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        clearCG 1
        page catGirl 1
        setDestination 10100
    )"},
    {"The remark on the heros words and the later choices (11)", "messSelectStart 0 0 2", "", R"(
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        drawBU 6 2 1 1
        page 26 1
        clearCG 1
        page catGirl 1
        setDestination 10100
    )"},
    {"The remark on the heros words and the later choices (12)", "messSelectStart 0 0 3", "", R"(
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        clearCG 1
        page catGirl 1
        setDestination 10100
    )"},
    {"Each answer of the talk", "messSelectStart 1", "", R"(
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        page hero 1
        page 26 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
    )"},
    {"Each answer of the talk (2)", "messSelectStart 2; isAlone 1", "10029=1", R"(
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        page hero 1
        page hero 1
        page 26 1
        drawBU 6 2 1 1
        page 26 1
        isAlone 21 23 24 25 27 28 30 31 (== 1)
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        page 29 1
        setDestination 10100
    )"},
    {"Each answer of the talk (3)", "messSelectStart 2; chrRnd 21", "", R"(
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        page hero 1
        page hero 1
        page 26 1
        drawBU 6 2 1 1
        page 26 1
        isAlone 21 23 24 25 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 30 31
        page 21 1
        page 21 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
    )"},
    {"Each answer of the talk (4)", "messSelectStart 2; chrRnd 25", "", R"(
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        page hero 1
        page hero 1
        page 26 1
        drawBU 6 2 1 1
        page 26 1
        isAlone 21 23 24 25 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 30 31
        page 25 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
    )"},
    {"Each answer of the talk (5)", "messSelectStart 2; chrRnd 30", "", R"(
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        page hero 1
        page hero 1
        page 26 1
        drawBU 6 2 1 1
        page 26 1
        isAlone 21 23 24 25 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 30 31
        page 30 1
        page 30 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
    )"},
    {"Each answer of the talk (6)", "messSelectStart 2; chrRnd 31", "", R"(
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        page hero 1
        page hero 1
        page 26 1
        drawBU 6 2 1 1
        page 26 1
        isAlone 21 23 24 25 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 30 31
        page 31 1
        page 31 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
    )"},
    {"Each answer of the talk (7)", "messSelectStart 2; chrRnd 29", "10029=1", R"(
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        page hero 1
        page hero 1
        page 26 1
        drawBU 6 2 1 1
        page 26 1
        isAlone 21 23 24 25 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 30 31
        page 29 1
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        page 29 1
        setDestination 10100
    )"},
    {"Each answer of the talk (8)", "messSelectStart 3", "", R"(
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        choose 3 [26 26 26]
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        page 26 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page 26 1
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        page catGirl 1
        setDestination 10100
    )"},
};

TEST(Chap01Scenes, c1scene04_01) { vrtest::expectCases(c1scene04_01, kC1scene04_01, chap01test::kForm); }
TEST(Chap01Scenes, c1scene04_02) { vrtest::expectCases(c1scene04_02, kC1scene04_02, chap01test::kForm); }

} // namespace
