// Scenario 4, slots 1 and 2: the quarrel with either side taken or none,
// every companion pick's arms and defaults, the deal in its two forms, the
// joins and affection after the talk with character 26, and that talk's
// three choices.
#include <gtest/gtest.h>

#include "chap01_cases.h"

namespace {

// Cases for scene 04_01. At choose 2 [20 20], answer 2 passes mapJump 22 3 and 22 4 and sets
// 10403=1, answer 1 skips those and plays MIDI 3 before the deal, and no answer ends at once with
// 10400=1, startScenario 400 and 701=400. A chrRnd input gives the pick for each chrRnd in order,
// and 0, -1 or 26 brings no companion line; an isAlone input of 1 at a position makes that check
// skip its pick. Answered paths end with the same addLove and subHurt for 21, 23, 24, 25, 28 and
// 29 and addParty 6 and 20. With 650=1 set at the second playMidi, the talk with 26 and both
// setDestination steps drop out.
const vrtest::SceneCase kC1scene04_01[] = {
    {"cat-eared girl, 21 in every pick", "chrRnd 21 21 21 21 21; messSelectStart 2", "", R"(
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
        page hero 1 (group) "俺たちが伯爵と話をつけてやる。"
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
    {"rabbit-eared girl, 21 in every pick", "chrRnd 21 21 21 21 21 21; messSelectStart 1", "", R"(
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
        page hero 1 (group) "俺たちが伯爵と話をつけてやる。"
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
    {"cat-eared girl, no pick has a word", "chrRnd -1 -1 -1 -1 -1; messSelectStart 2", "", R"(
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
        page hero 1 (group) "俺たちが伯爵と話をつけてやる。"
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
    {"rabbit-eared girl, no pick has a word", "chrRnd -1 -1 -1 -1 -1 -1; messSelectStart 1", "", R"(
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
        page hero 1 (group) "俺たちが伯爵と話をつけてやる。"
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
    {"cat-eared girl, 23 in every pick", "chrRnd 23 23 23 23 23; messSelectStart 2", "", R"(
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
        page hero 1 (group) "俺たちが伯爵と話をつけてやる。"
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
    {"rabbit-eared girl, 23 in every pick", "chrRnd 23 23 23 23 23 23; messSelectStart 1", "", R"(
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
        page hero 1 (group) "俺たちが伯爵と話をつけてやる。"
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
    {"cat-eared girl, 24 in every pick", "chrRnd 24 24 24 24 24; messSelectStart 2", "", R"(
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
        page hero 1 (group) "俺たちが伯爵と話をつけてやる。"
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
    {"rabbit-eared girl, 24 in every pick", "chrRnd 24 24 24 24 24 24; messSelectStart 1", "", R"(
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
        page hero 1 (group) "俺たちが伯爵と話をつけてやる。"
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
    {"cat-eared girl, 25 in every pick", "chrRnd 25 25 25 25 25; messSelectStart 2", "", R"(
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
        page hero 1 (group) "俺たちが伯爵と話をつけてやる。"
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
    {"rabbit-eared girl, 25 in every pick", "chrRnd 25 25 25 25 25 25; messSelectStart 1", "", R"(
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
        page hero 1 (group) "俺たちが伯爵と話をつけてやる。"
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
    {"cat-eared girl, 27 in every pick", "chrRnd 27 27 27 27 27; messSelectStart 2", "", R"(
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
        page hero 1 (group) "俺たちが伯爵と話をつけてやる。"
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
    {"rabbit-eared girl, 27 in every pick", "chrRnd 27 27 27 27 27 27; messSelectStart 1", "", R"(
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
        page hero 1 (group) "俺たちが伯爵と話をつけてやる。"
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
    {"cat-eared girl, 28 in every pick", "chrRnd 28 28 28 28 28; messSelectStart 2", "", R"(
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
        page hero 1 (group) "俺たちが伯爵と話をつけてやる。"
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
    {"rabbit-eared girl, 28 in every pick", "chrRnd 28 28 28 28 28 28; messSelectStart 1", "", R"(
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
        page hero 1 (group) "俺たちが伯爵と話をつけてやる。"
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
    {"cat-eared girl, 29 in every pick", "chrRnd 29 29 29 29 29; messSelectStart 2", "", R"(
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
        page hero 1 (group) "俺たちが伯爵と話をつけてやる。"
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
    {"rabbit-eared girl, 29 in every pick", "chrRnd 29 29 29 29 29 29; messSelectStart 1", "", R"(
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
        page hero 1 (group) "俺たちが伯爵と話をつけてやる。"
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
    {"cat-eared girl, 30 in every pick", "chrRnd 30 30 30 30 30; messSelectStart 2", "", R"(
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
        page hero 1 (group) "俺たちが伯爵と話をつけてやる。"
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
    {"rabbit-eared girl, 30 in every pick", "chrRnd 30 30 30 30 30 30; messSelectStart 1", "", R"(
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
        page hero 1 (group) "俺たちが伯爵と話をつけてやる。"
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
    {"cat-eared girl, 31 in every pick", "chrRnd 31 31 31 31 31; messSelectStart 2", "", R"(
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
        page hero 1 (group) "俺たちが伯爵と話をつけてやる。"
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
    {"rabbit-eared girl, 31 in every pick", "chrRnd 31 31 31 31 31 31; messSelectStart 1", "", R"(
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
        page hero 1 (group) "俺たちが伯爵と話をつけてやる。"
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
    {"cat-eared girl, alone at the sale", "isAlone 0 1; messSelectStart 2", "", R"(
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
        page hero 1 (group) "俺たちが伯爵と話をつけてやる。"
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
    {"cat-eared girl, 21 on the sale", "chrRnd 0 21; messSelectStart 2", "", R"(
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
        page hero 1 (group) "俺たちが伯爵と話をつけてやる。"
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
    {"cat-eared girl, 28 on the sale", "chrRnd 0 28; messSelectStart 2", "", R"(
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
        page hero 1 (group) "俺たちが伯爵と話をつけてやる。"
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
    {"cat-eared girl, 29 on the sale", "chrRnd 0 29; messSelectStart 2", "", R"(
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
        page hero 1 (group) "俺たちが伯爵と話をつけてやる。"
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
    {"cat-eared girl, 24 on the sale", "chrRnd 0 24; messSelectStart 2", "", R"(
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
        page hero 1 (group) "俺たちが伯爵と話をつけてやる。"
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
    {"cat-eared girl, the trap: 21", "chrRnd 0 0 21; messSelectStart 2", "", R"(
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
        page hero 1 (group) "俺たちが伯爵と話をつけてやる。"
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
    {"cat-eared girl, the trap: 23", "chrRnd 0 0 23; messSelectStart 2", "", R"(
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
        page hero 1 (group) "俺たちが伯爵と話をつけてやる。"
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
    {"rabbit-eared girl, alone at the hunt", "isAlone 0 1; messSelectStart 1", "", R"(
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
        page hero 1 (group) "俺たちが伯爵と話をつけてやる。"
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
    {"cat-eared girl, the trap: 27", "chrRnd 0 0 27; messSelectStart 2", "", R"(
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
        page hero 1 (group) "俺たちが伯爵と話をつけてやる。"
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
    {"rabbit-eared girl, hunt: 23", "chrRnd 0 23; messSelectStart 1", "", R"(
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
        page hero 1 (group) "俺たちが伯爵と話をつけてやる。"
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
    {"cat-eared girl, the trap: 31", "chrRnd 0 0 31; messSelectStart 2", "", R"(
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
        page hero 1 (group) "俺たちが伯爵と話をつけてやる。"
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
    {"rabbit-eared girl, hunt: 24", "chrRnd 0 24; messSelectStart 1", "", R"(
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
        page hero 1 (group) "俺たちが伯爵と話をつけてやる。"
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
    {"cat-eared girl, alone over list A at fairness: 26 speaks", "isAlone 0 0 1; messSelectStart 2", "", R"(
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
        page hero 1 (group) "俺たちが伯爵と話をつけてやる。"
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
    {"rabbit-eared girl, hunt: 25", "chrRnd 0 25; messSelectStart 1", "", R"(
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
        page hero 1 (group) "俺たちが伯爵と話をつけてやる。"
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
    {"rabbit-eared girl, hunt: 29", "chrRnd 0 29; messSelectStart 1", "", R"(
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
        page hero 1 (group) "俺たちが伯爵と話をつけてやる。"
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
    {"cat-eared girl, fairness: 25", "chrRnd 0 0 0 25; messSelectStart 2", "", R"(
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
        page hero 1 (group) "俺たちが伯爵と話をつけてやる。"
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
    {"rabbit-eared girl, hunt: 30", "chrRnd 0 30; messSelectStart 1", "", R"(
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
        page hero 1 (group) "俺たちが伯爵と話をつけてやる。"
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
    {"rabbit-eared girl, hunt: 31", "chrRnd 0 31; messSelectStart 1", "", R"(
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
        page hero 1 (group) "俺たちが伯爵と話をつけてやる。"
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
    {"cat-eared girl, the promise: 30", "chrRnd 0 0 0 0 30; messSelectStart 2", "", R"(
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
        page hero 1 (group) "俺たちが伯爵と話をつけてやる。"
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
    {"rabbit-eared girl, 31 in the party asks", "messSelectStart 1", "10031=1", R"(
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
        page hero 1 (group) "俺たちが伯爵と話をつけてやる。"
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
    {"rabbit-eared girl, alone over list B at the trade", "isAlone 0 0 1; messSelectStart 1", "", R"(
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
        page hero 1 (group) "俺たちが伯爵と話をつけてやる。"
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
    {"rabbit-eared girl, trade: 28", "chrRnd 0 0 28; messSelectStart 1", "", R"(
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
        page hero 1 (group) "俺たちが伯爵と話をつけてやる。"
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
    {"rabbit-eared girl, trade: 31", "chrRnd 0 0 31; messSelectStart 1", "", R"(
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
        page hero 1 (group) "俺たちが伯爵と話をつけてやる。"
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
    {"rabbit-eared girl, alone over list B at fairness: 26 speaks", "isAlone 0 0 0 1; messSelectStart 1", "", R"(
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
        page hero 1 (group) "俺たちが伯爵と話をつけてやる。"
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
    {"voices: alone, the hero remarks", "isAlone 1", "", R"(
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
    {"no side taken, nobody remarks on the voices", " | chrRnd 26 | isAlone 2 | messSelectStart -1 | messSelectStart 3", "", R"(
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
    {"no side taken, 21 on the voices", "chrRnd 21", "", R"(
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
    {"no side taken, 31 on the voices", "chrRnd 31", "", R"(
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
    {"no side taken, 29 and the hero on the voices", "chrRnd 29", "", R"(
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
        page hero 1 (group) "俺たちが伯爵と話をつけてやる。"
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

// Cases for scene 04_02; its no-answer trace is the same talk that closes every answered scene
// 04_01 trace. A first answer of 2 adds drawBU 6 2 and a pick over a list without 29, while 1 and
// 3 add short exchanges. Second and third answers insert their own lines before the closing page
// catGirl and setDestination 10100. With no preset, a first pick of 29 brings no line; with
// 10029=1 preset it brings 29's lines, and the preset also adds a page for 29 before
// setDestination, even when isAlone reports the hero alone. Picks of -1, 22, 26 or 32 bring no
// companion line.
const vrtest::SceneCase kC1scene04_02[] = {
    {"a cute girl, 21 in both picks", "messSelectStart 2; chrRnd 21 21", "", R"(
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
    {"a cute girl, no pick has a word", "messSelectStart 2 | messSelectStart 2; chrRnd -1 -1 | messSelectStart 2; chrRnd 22 22 | messSelectStart 2; chrRnd 26 26 | messSelectStart 2; chrRnd 32 32", "", R"(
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
    {"a cute girl, 23 in both picks", "messSelectStart 2; chrRnd 23 23", "", R"(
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
    {"a cute girl, 24 in both picks", "messSelectStart 2; chrRnd 24 24", "", R"(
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
    {"a cute girl, 25 in both picks", "messSelectStart 2; chrRnd 25 25", "", R"(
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
    {"a cute girl, 27 in both picks", "messSelectStart 2; chrRnd 27 27", "", R"(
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
    {"a cute girl, 28 in both picks", "messSelectStart 2; chrRnd 28 28", "", R"(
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
    {"a cute girl, 29 in both picks", "messSelectStart 2; chrRnd 29 29", "", R"(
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
    {"a cute girl, 30 in both picks", "messSelectStart 2; chrRnd 30 30", "", R"(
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
    {"a cute girl, 31 in both picks", "messSelectStart 2; chrRnd 31 31", "", R"(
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
    {"everyone away: no remark on the hero's words", "isAlone 1", "", R"(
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
    {"the hero's words: 21", "chrRnd 21", "", R"(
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
    {"the hero's words: 24", "chrRnd 24", "", R"(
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
    {"the hero's words: 27", "chrRnd 27", "", R"(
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
    {"the hero's words: 29", "chrRnd 29", "", R"(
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
    {"no answers, 26 has no word", " | chrRnd 26", "", R"(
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
    {"outfit: a bunny girl", "messSelectStart 0 1", "", R"(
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
    {"outfit: alluring", "messSelectStart 0 2", "", R"(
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
    {"outfit: suits her", "messSelectStart 0 3", "", R"(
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
    {"suitor: marry her", "messSelectStart 0 0 1", "", R"(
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
    {"suitor: chase him away", "messSelectStart 0 0 2", "", R"(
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
    {"suitor: refuse him plainly", "messSelectStart 0 0 3", "", R"(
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
    {"someone in trouble", "messSelectStart 1", "", R"(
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
    {"a cute girl, alone over list C with 29 along", "messSelectStart 2; isAlone 1", "10029=1", R"(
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
    {"a cute girl, 21 remarks", "messSelectStart 2; chrRnd 21", "", R"(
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
    {"a cute girl, 25 remarks", "messSelectStart 2; chrRnd 25", "", R"(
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
    {"a cute girl, 30 remarks", "messSelectStart 2; chrRnd 30", "", R"(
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
    {"a cute girl, 31 remarks", "messSelectStart 2; chrRnd 31", "", R"(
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
    {"a cute girl, 29 picked says nothing, then 29 talks", "messSelectStart 2; chrRnd 29", "10029=1", R"(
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
    {"caring for animals", "messSelectStart 3", "", R"(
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

// Runs the scene 04_01 cases with the same chap01test::kForm as the scenario 3 tests.
TEST(Chap01Scenes, c1scene04_01) { vrtest::expectCases(c1scene04_01, kC1scene04_01, chap01test::kForm); }
// Runs the scene 04_02 cases, whose traces begin at drawBU 6 rather than at stopMidi 0.
TEST(Chap01Scenes, c1scene04_02) { vrtest::expectCases(c1scene04_02, kC1scene04_02, chap01test::kForm); }

} // namespace
