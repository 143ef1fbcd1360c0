// Scenario 8, slot 12: who tends the wounded elf (character 21, character
// 24, a recovery item, or the player's choice), every result of the three
// choices and of the four picks, and the join.
#include <gtest/gtest.h>

#include "chap01_cases.h"

namespace {

const vrtest::SceneCase kC1scene08_12[] = {
    {"Every choice and pick result", "messSelectStart 1 1 1; isAlone 1 1", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        page 【　エルフの隊長　】 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 2 1 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"Every choice and pick result (2)", "messSelectStart 1 1 1; chrRnd 21", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        page 【　エルフの隊長　】 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 21 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 2 1 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"Every choice and pick result (3)", "messSelectStart 1 1 1; chrRnd 27 | messSelectStart 1 1 1; isAlone 2 2; chrRnd 22", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        page 【　エルフの隊長　】 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 2 1 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"Every choice and pick result (4)", "messSelectStart 1 1 1; chrRnd 23", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        page 【　エルフの隊長　】 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 23 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 2 1 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"Every choice and pick result (5)", "messSelectStart 1 1 1; isAlone 2 2; chrRnd 24", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        page 【　エルフの隊長　】 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 24 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 2 1 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"Every choice and pick result (6)", "messSelectStart 1 1 1; chrRnd 25", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        page 【　エルフの隊長　】 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 25 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 2 1 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"Every choice and pick result (7)", "messSelectStart 1 1 1; isAlone 2 2; chrRnd 26", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        page 【　エルフの隊長　】 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 2 1 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"Every choice and pick result (8)", "messSelectStart 1 1 1; isAlone 2 2; chrRnd 28", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        page 【　エルフの隊長　】 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 28 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 2 1 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"Every choice and pick result (9)", "messSelectStart 1 1 1; chrRnd 29", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        page 【　エルフの隊長　】 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 2 1 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"Every choice and pick result (10)", "messSelectStart 1 1 1; isAlone 2 2; chrRnd 30", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        page 【　エルフの隊長　】 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        page 30 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 2 1 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"Every choice and pick result (11)", "messSelectStart 1 1 1; chrRnd 31", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        page 【　エルフの隊長　】 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 31 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 2 1 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        page 【　エルフの隊長　】 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"Every choice and pick result (12)", "messSelectStart 2 2 2; isAlone 1 1 1 1 1", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        page 27 1
        page hero 1
        page hero 1
        drawBU 7 2 1 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 27 1
        page 27 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page 27 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 2 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 【　エルフの隊長　】 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"Every choice and pick result (13)", "messSelectStart 2 2 2; chrRnd 21 21", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 25 26 28 29 30 31
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 21 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        page 27 1
        page hero 1
        page hero 1
        drawBU 7 2 1 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 27 1
        page 27 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page 27 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 2 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 【　エルフの隊長　】 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"Every choice and pick result (14)", "messSelectStart 2 2 2; chrRnd 27 27 | messSelectStart 2 2 2; isAlone 2 2 2 2 2; chrRnd 22 22", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 25 26 28 29 30 31
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        page 27 1
        page hero 1
        page hero 1
        drawBU 7 2 1 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 27 1
        page 27 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page 27 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 2 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 【　エルフの隊長　】 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"Every choice and pick result (15)", "messSelectStart 2 2 2; chrRnd 23 23", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 25 26 28 29 30 31
        page 23 1
        page hero 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 23 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        page 27 1
        page hero 1
        page hero 1
        drawBU 7 2 1 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 27 1
        page 27 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page 27 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 2 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 【　エルフの隊長　】 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"Every choice and pick result (16)", "messSelectStart 2 2 2; isAlone 2 2 2 2 2; chrRnd 24 24", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 25 26 28 29 30 31
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 24 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        page 27 1
        page hero 1
        page hero 1
        drawBU 7 2 1 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 27 1
        page 27 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page 27 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 2 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 【　エルフの隊長　】 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"Every choice and pick result (17)", "messSelectStart 2 2 2; chrRnd 25 25", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 25 26 28 29 30 31
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 25 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        page 27 1
        page hero 1
        page hero 1
        drawBU 7 2 1 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 27 1
        page 27 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page 27 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 2 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 【　エルフの隊長　】 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"Every choice and pick result (18)", "messSelectStart 2 2 2; isAlone 2 2 2 2 2; chrRnd 26 26", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 25 26 28 29 30 31
        page 26 1
        page 26 1
        page hero 1
        page hero 1
        page 26 1
        page 26 1
        page hero 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        page 27 1
        page hero 1
        page hero 1
        drawBU 7 2 1 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 27 1
        page 27 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page 27 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 2 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 【　エルフの隊長　】 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"Every choice and pick result (19)", "messSelectStart 2 2 2; isAlone 2 2 2 2 2; chrRnd 28 28", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 25 26 28 29 30 31
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 28 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        page 27 1
        page hero 1
        page hero 1
        drawBU 7 2 1 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 27 1
        page 27 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page 27 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 2 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 【　エルフの隊長　】 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"Every choice and pick result (20)", "messSelectStart 2 2 2; chrRnd 29 29", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 25 26 28 29 30 31
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        page 27 1
        page hero 1
        page hero 1
        drawBU 7 2 1 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 27 1
        page 27 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page 27 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 2 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 【　エルフの隊長　】 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"Every choice and pick result (21)", "messSelectStart 2 2 2; isAlone 2 2 2 2 2; chrRnd 30 30", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 25 26 28 29 30 31
        page 30 1
        page 30 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        page 30 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        page 27 1
        page hero 1
        page hero 1
        drawBU 7 2 1 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 27 1
        page 27 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page 27 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 2 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 【　エルフの隊長　】 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"Every choice and pick result (22)", "messSelectStart 2 2 2; chrRnd 31 31", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 25 26 28 29 30 31
        page 31 1
        page hero 1
        page 31 1
        page 31 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 31 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        page 27 1
        page hero 1
        page hero 1
        drawBU 7 2 1 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 27 1
        page 27 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page 27 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 2 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 【　エルフの隊長　】 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"Every choice and pick result (23)", "messSelectStart 3 3 3; isAlone 1 1 1 1 1", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page elfWarrior 1
        page hero 1
        page elfWarrior 1
        page hero 1
        page elfWarrior 1
        page elfWarrior 1
        page hero 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 27 1
        page hero 1
        page 27 1
        page 27 1
        page 27 1
        page 27 1
        page hero 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1
        page 27 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 27 1
        page hero 1
        page 27 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"Every choice and pick result (24)", "messSelectStart 3 3 3; chrRnd 21 21 21", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 25 26 28 29 30 31
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 21 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 27 1
        page hero 1
        page 27 1
        page 27 1
        page 27 1
        page 27 1
        page hero 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 28 29 30 31
        page 21 1
        page 27 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 27 1
        page hero 1
        page 27 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"Every choice and pick result (25)", "messSelectStart 3 3 3; chrRnd 27 27 27 | messSelectStart 3 3 3; isAlone 2 2 2 2 2; chrRnd 22 22 22", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 25 26 28 29 30 31
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 27 1
        page hero 1
        page 27 1
        page 27 1
        page 27 1
        page 27 1
        page hero 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 28 29 30 31
        page 27 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 27 1
        page hero 1
        page 27 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"Every choice and pick result (26)", "messSelectStart 3 3 3; chrRnd 23 23 23", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 25 26 28 29 30 31
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 23 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 27 1
        page hero 1
        page 27 1
        page 27 1
        page 27 1
        page 27 1
        page hero 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 28 29 30 31
        page 23 1
        page 27 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 27 1
        page hero 1
        page 27 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"Every choice and pick result (27)", "messSelectStart 3 3 3; isAlone 2 2 2 2 2; chrRnd 24 24 24", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 25 26 28 29 30 31
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 24 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 27 1
        page hero 1
        page 27 1
        page 27 1
        page 27 1
        page 27 1
        page hero 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 28 29 30 31
        page 24 1
        page 27 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 27 1
        page hero 1
        page 27 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"Every choice and pick result (28)", "messSelectStart 3 3 3; chrRnd 25 25 25", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 25 26 28 29 30 31
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 25 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 27 1
        page hero 1
        page 27 1
        page 27 1
        page 27 1
        page 27 1
        page hero 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 28 29 30 31
        page 25 1
        page 27 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 27 1
        page hero 1
        page 27 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"Every choice and pick result (29)", "messSelectStart 3 3 3; isAlone 2 2 2 2 2; chrRnd 26 26 26", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 25 26 28 29 30 31
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 27 1
        page hero 1
        page 27 1
        page 27 1
        page 27 1
        page 27 1
        page hero 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        page 27 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 27 1
        page hero 1
        page 27 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"Every choice and pick result (30)", "messSelectStart 3 3 3; isAlone 2 2 2 2 2; chrRnd 28 28 28", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 25 26 28 29 30 31
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 28 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 27 1
        page hero 1
        page 27 1
        page 27 1
        page 27 1
        page 27 1
        page hero 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 28 29 30 31
        page 28 1
        page 27 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 27 1
        page hero 1
        page 27 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"Every choice and pick result (31)", "messSelectStart 3 3 3; chrRnd 29 29 29", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 25 26 28 29 30 31
        page 29 1
        page hero 1
        page 29 1
        page 【　心の声　】 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 27 1
        page hero 1
        page 27 1
        page 27 1
        page 27 1
        page 27 1
        page hero 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 28 29 30 31
        page 29 1
        page 29 1
        page 27 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 27 1
        page hero 1
        page 27 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"Every choice and pick result (32)", "messSelectStart 3 3 3; isAlone 2 2 2 2 2; chrRnd 30 30 30", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 25 26 28 29 30 31
        page 30 1
        page hero 1
        page 30 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        page 30 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 27 1
        page hero 1
        page 27 1
        page 27 1
        page 27 1
        page 27 1
        page hero 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 28 29 30 31
        page 30 1
        page 27 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 27 1
        page hero 1
        page 27 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"Every choice and pick result (33)", "messSelectStart 3 3 3; chrRnd 31 31 31", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 25 26 28 29 30 31
        page 31 1
        page 31 1
        page hero 1
        mapJump 36 10
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 【　エルフの隊長　】 1
        page hero 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 31 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 27 1
        page hero 1
        page 27 1
        page 27 1
        page 27 1
        page 27 1
        page hero 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 28 29 30 31
        page 31 1
        page 27 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        drawBU 7 3 1 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 27 1
        page hero 1
        page 27 1
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"Every choice and pick result (34)", "messSelectStart 4 4 4; isAlone 1 1", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"Every choice and pick result (35)", "messSelectStart 4 4 4; chrRnd 21", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 21 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"Every choice and pick result (36)", " | messSelectStart 4 4 4; chrRnd 27 | messSelectStart 4 4 4; isAlone 2 2; chrRnd 22", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"Every choice and pick result (37)", "messSelectStart 4 4 4; chrRnd 23", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 23 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"Every choice and pick result (38)", "messSelectStart 4 4 4; isAlone 2 2; chrRnd 24", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 24 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"Every choice and pick result (39)", "messSelectStart 4 4 4; chrRnd 25", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 25 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"Every choice and pick result (40)", "messSelectStart 4 4 4; isAlone 2 2; chrRnd 26", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"Every choice and pick result (41)", "messSelectStart 4 4 4; isAlone 2 2; chrRnd 28", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 28 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"Every choice and pick result (42)", "messSelectStart 4 4 4; chrRnd 29", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"Every choice and pick result (43)", "messSelectStart 4 4 4; isAlone 2 2; chrRnd 30", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        page 30 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"Every choice and pick result (44)", "messSelectStart 4 4 4; chrRnd 31", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 31 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"Who tends her", "", "262=1 10021=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        page 21 1
        page hero 1
        mapJump 36 7
        mapJump 36 8
        page 21 1
        mapJump 36 5
        mapJump 36 10
        set 10807=1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page hero 1
        page 21 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"Who tends her (2)", "", "262=1 10021=1 10024=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        page 21 1
        page hero 1
        mapJump 36 7
        mapJump 36 8
        page 21 1
        mapJump 36 5
        mapJump 36 10
        set 10807=1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page hero 1
        page 21 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"Who tends her (3)", "", "262=1 10024=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        mapJump 36 7
        mapJump 36 9
        page 24 1
        mapJump 36 6
        mapJump 36 10
        set 10807=1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page 27 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page hero 1
        page 27 1
        page 24 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"Who tends her (4)", "cmdItem 1 1", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        page hero 1
        page hero 1
        mapJump 36 10
        cmdItem 1 1
        subItem 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"Who tends her (5)", "cmdItem 0 1 0 1", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        page hero 1
        page hero 1
        mapJump 36 10
        cmdItem 1 1
        cmdItem 2 1
        subItem 2 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"Who tends her (6)", "cmdItem 0 0 1 0 0 1", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        mapJump 36 10
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        subItem 3 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"Who tends her (7)", "cmdItem 1", "262=1", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        cmdItem 1 1
        page hero 1
        page hero 1
        mapJump 36 10
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"Who tends her (8)", "", "262=1 10021=2", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"Who tends her (9)", "", "262=1 10024=2", R"(
        playMidi 10 0
        set 262=0
        page hero 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
    {"The choices entries share one width", "", "", R"(
        playMidi 10 0
        page hero 1
        cmdItem 1 1
        cmdItem 2 1
        cmdItem 3 1
        page hero 1
        page hero 1
        choose 3 [22 22 22]
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 4
        page 27 1
        page 【　エルフの隊長　】 1
        mapJump 36 11
        page 【　エルフの隊長　】 1
        mapJump 36 12
        page 【　エルフの隊長　】 1
        page hero 1
        drawBU 7 1 1 1
        page 27 1
        page 27 1
        page 【　エルフの隊長　】 1
        page 27 1
        page 【　エルフの隊長　】 1
        page elfWarrior 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　エルフの隊長　】 1
        mapJump 36 13
        playMidi 2 0
        drawBU 7 1 1 1
        page 27 1
        page 【　エルフの隊長　】 1
        choose 3 [40 40 40]
        page hero 1
        choose 3 [18 18 18]
        clearCG 1
        addParty 7
        set 10806=1
        mapJump 36 22
        set 701=810
        setDestination 10800
    )"},
};

TEST(Chap01Scenes, c1scene08_12) { vrtest::expectCases(c1scene08_12, kC1scene08_12, chap01test::kForm); }

} // namespace
