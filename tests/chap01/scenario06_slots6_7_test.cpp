// Scenario 6, slot 6 and its after-battle scene: the traces of every choice,
// the arms of the companion picks, the alone tests, the lost and the won
// battle, the party test, and the join with its flags and destination.
#include <gtest/gtest.h>

#include "chap01_cases.h"
#include "scene_trace.h"

namespace {

// Cases for the scene before and through the battle. Each entry holds a name, the answers fed to
// calls (per call name, in call order), starting variable values, and the expected trace. With
// "chrRnd 0 0 21 23", the first two picks get 0 and print no page, the third gets 21 and the
// fourth gets 23. The choice answer decides the flag: 1 sets 10616 with the milder subLove and
// addHurt, 3 sets 10618 with midi 12 and addHurt up to 5, 2 sets only 10617, and 4 or no answer
// sets none. Battle answer 0 with 650=2 ends the trace at battle 1005. A bar separates two answer
// sets that give the one trace.
const vrtest::SceneCase kC1scene06_06[] = {
    {"watching: 21, then 23", "chrRnd 0 0 21 23; messSelectStart 1; battle 0 {650=2}", "", R"(
        playMidi 9 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        drawEV 60 1 1
        page 【　女戦士　】 1
        page 【　盗賊１　】 1
        page 【　盗賊２　】 1
        page 【　盗賊３　】 2
        page 【　女戦士　】 1
        page 【　盗賊３　】 1
        clearCG 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        set 10602=1
        choose 3 [40 40 40]
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 22 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        set 10616=1
        subLove 21 3
        addHurt 21 1
        subLove 23 1
        addHurt 23 1
        subLove 24 3
        addHurt 24 1
        subLove 25 1
        addHurt 25 1
        subLove 27 3
        addHurt 27 1
        subLove 26 1
        addHurt 26 1
        subLove 28 1
        addHurt 28 1
        mapJump 4 2
        page 【　女戦士　】 1
        page hero 1
        mapJump 4 3
        isAlone 21 23 24 25 26 27 28 (== 1)
        page 【　盗賊１　】 1
        page 【　盗賊２　】 1
        page 【　盗賊３　】 1
        chrRnd 21 23 24 25 26 27 28
        page 【　盗賊１　】 1
        page 【　盗賊３　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 【　盗賊２　】 1
        page hero 1
        closeEventView
        battle 1005
    )"},
    {"watching: 23, then 21", "chrRnd 0 0 23 21; messSelectStart 1; battle 0 {650=2}", "", R"(
        playMidi 9 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        drawEV 60 1 1
        page 【　女戦士　】 1
        page 【　盗賊１　】 1
        page 【　盗賊２　】 1
        page 【　盗賊３　】 2
        page 【　女戦士　】 1
        page 【　盗賊３　】 1
        clearCG 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        set 10602=1
        choose 3 [40 40 40]
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 21 1
        set 10616=1
        subLove 21 3
        addHurt 21 1
        subLove 23 1
        addHurt 23 1
        subLove 24 3
        addHurt 24 1
        subLove 25 1
        addHurt 25 1
        subLove 27 3
        addHurt 27 1
        subLove 26 1
        addHurt 26 1
        subLove 28 1
        addHurt 28 1
        mapJump 4 2
        page 【　女戦士　】 1
        page hero 1
        mapJump 4 3
        isAlone 21 23 24 25 26 27 28 (== 1)
        page 【　盗賊１　】 1
        page 【　盗賊２　】 1
        page 【　盗賊３　】 1
        chrRnd 21 23 24 25 26 27 28
        page 【　盗賊１　】 1
        page 【　盗賊３　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 【　盗賊２　】 1
        page hero 1
        closeEventView
        battle 1005
    )"},
    {"watching: 24, then 31", "chrRnd 0 0 24 31; messSelectStart 1; battle 0 {650=2}", "", R"(
        playMidi 9 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        drawEV 60 1 1
        page 【　女戦士　】 1
        page 【　盗賊１　】 1
        page 【　盗賊２　】 1
        page 【　盗賊３　】 2
        page 【　女戦士　】 1
        page 【　盗賊３　】 1
        clearCG 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        set 10602=1
        choose 3 [40 40 40]
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 31 1
        set 10616=1
        subLove 21 3
        addHurt 21 1
        subLove 23 1
        addHurt 23 1
        subLove 24 3
        addHurt 24 1
        subLove 25 1
        addHurt 25 1
        subLove 27 3
        addHurt 27 1
        subLove 26 1
        addHurt 26 1
        subLove 28 1
        addHurt 28 1
        mapJump 4 2
        page 【　女戦士　】 1
        page hero 1
        mapJump 4 3
        isAlone 21 23 24 25 26 27 28 (== 1)
        page 【　盗賊１　】 1
        page 【　盗賊２　】 1
        page 【　盗賊３　】 1
        chrRnd 21 23 24 25 26 27 28
        page 【　盗賊１　】 1
        page 【　盗賊３　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 【　盗賊２　】 1
        page hero 1
        closeEventView
        battle 1005
    )"},
    {"watching: 25, then 29", "chrRnd 0 0 25 29; messSelectStart 1; battle 0 {650=2}", "", R"(
        playMidi 9 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        drawEV 60 1 1
        page 【　女戦士　】 1
        page 【　盗賊１　】 1
        page 【　盗賊２　】 1
        page 【　盗賊３　】 2
        page 【　女戦士　】 1
        page 【　盗賊３　】 1
        clearCG 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        set 10602=1
        choose 3 [40 40 40]
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        set 10616=1
        subLove 21 3
        addHurt 21 1
        subLove 23 1
        addHurt 23 1
        subLove 24 3
        addHurt 24 1
        subLove 25 1
        addHurt 25 1
        subLove 27 3
        addHurt 27 1
        subLove 26 1
        addHurt 26 1
        subLove 28 1
        addHurt 28 1
        mapJump 4 2
        page 【　女戦士　】 1
        page hero 1
        mapJump 4 3
        isAlone 21 23 24 25 26 27 28 (== 1)
        page 【　盗賊１　】 1
        page 【　盗賊２　】 1
        page 【　盗賊３　】 1
        chrRnd 21 23 24 25 26 27 28
        page 【　盗賊１　】 1
        page 【　盗賊３　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 【　盗賊２　】 1
        page hero 1
        closeEventView
        battle 1005
    )"},
    {"watching: 26, then 30", "chrRnd 0 0 26 30; messSelectStart 1; battle 0 {650=2}", "", R"(
        playMidi 9 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        drawEV 60 1 1
        page 【　女戦士　】 1
        page 【　盗賊１　】 1
        page 【　盗賊２　】 1
        page 【　盗賊３　】 2
        page 【　女戦士　】 1
        page 【　盗賊３　】 1
        clearCG 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        set 10602=1
        choose 3 [40 40 40]
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 30 1
        set 10616=1
        subLove 21 3
        addHurt 21 1
        subLove 23 1
        addHurt 23 1
        subLove 24 3
        addHurt 24 1
        subLove 25 1
        addHurt 25 1
        subLove 27 3
        addHurt 27 1
        subLove 26 1
        addHurt 26 1
        subLove 28 1
        addHurt 28 1
        mapJump 4 2
        page 【　女戦士　】 1
        page hero 1
        mapJump 4 3
        isAlone 21 23 24 25 26 27 28 (== 1)
        page 【　盗賊１　】 1
        page 【　盗賊２　】 1
        page 【　盗賊３　】 1
        chrRnd 21 23 24 25 26 27 28
        page 【　盗賊１　】 1
        page 【　盗賊３　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 【　盗賊２　】 1
        page hero 1
        closeEventView
        battle 1005
    )"},
    {"watching: 27, then 22", "chrRnd 0 0 27 22; messSelectStart 1; battle 0 {650=2}", "", R"(
        playMidi 9 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        drawEV 60 1 1
        page 【　女戦士　】 1
        page 【　盗賊１　】 1
        page 【　盗賊２　】 1
        page 【　盗賊３　】 2
        page 【　女戦士　】 1
        page 【　盗賊３　】 1
        clearCG 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        set 10602=1
        choose 3 [40 40 40]
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        set 10616=1
        subLove 21 3
        addHurt 21 1
        subLove 23 1
        addHurt 23 1
        subLove 24 3
        addHurt 24 1
        subLove 25 1
        addHurt 25 1
        subLove 27 3
        addHurt 27 1
        subLove 26 1
        addHurt 26 1
        subLove 28 1
        addHurt 28 1
        mapJump 4 2
        page 【　女戦士　】 1
        page hero 1
        mapJump 4 3
        isAlone 21 23 24 25 26 27 28 (== 1)
        page 【　盗賊１　】 1
        page 【　盗賊２　】 1
        page 【　盗賊３　】 1
        chrRnd 21 23 24 25 26 27 28
        page 【　盗賊１　】 1
        page 【　盗賊３　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 【　盗賊２　】 1
        page hero 1
        closeEventView
        battle 1005
    )"},
    {"watching: 28, then 24", "chrRnd 0 0 28 24; messSelectStart 1; battle 0 {650=2}", "", R"(
        playMidi 9 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        drawEV 60 1 1
        page 【　女戦士　】 1
        page 【　盗賊１　】 1
        page 【　盗賊２　】 1
        page 【　盗賊３　】 2
        page 【　女戦士　】 1
        page 【　盗賊３　】 1
        clearCG 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        set 10602=1
        choose 3 [40 40 40]
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 24 1
        set 10616=1
        subLove 21 3
        addHurt 21 1
        subLove 23 1
        addHurt 23 1
        subLove 24 3
        addHurt 24 1
        subLove 25 1
        addHurt 25 1
        subLove 27 3
        addHurt 27 1
        subLove 26 1
        addHurt 26 1
        subLove 28 1
        addHurt 28 1
        mapJump 4 2
        page 【　女戦士　】 1
        page hero 1
        mapJump 4 3
        isAlone 21 23 24 25 26 27 28 (== 1)
        page 【　盗賊１　】 1
        page 【　盗賊２　】 1
        page 【　盗賊３　】 1
        chrRnd 21 23 24 25 26 27 28
        page 【　盗賊１　】 1
        page 【　盗賊３　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 【　盗賊２　】 1
        page hero 1
        closeEventView
        battle 1005
    )"},
    {"watching: 31, then 28", "chrRnd 0 0 31 28; messSelectStart 1; battle 0 {650=2}", "", R"(
        playMidi 9 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        drawEV 60 1 1
        page 【　女戦士　】 1
        page 【　盗賊１　】 1
        page 【　盗賊２　】 1
        page 【　盗賊３　】 2
        page 【　女戦士　】 1
        page 【　盗賊３　】 1
        clearCG 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        set 10602=1
        choose 3 [40 40 40]
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 28 1
        set 10616=1
        subLove 21 3
        addHurt 21 1
        subLove 23 1
        addHurt 23 1
        subLove 24 3
        addHurt 24 1
        subLove 25 1
        addHurt 25 1
        subLove 27 3
        addHurt 27 1
        subLove 26 1
        addHurt 26 1
        subLove 28 1
        addHurt 28 1
        mapJump 4 2
        page 【　女戦士　】 1
        page hero 1
        mapJump 4 3
        isAlone 21 23 24 25 26 27 28 (== 1)
        page 【　盗賊１　】 1
        page 【　盗賊２　】 1
        page 【　盗賊３　】 1
        chrRnd 21 23 24 25 26 27 28
        page 【　盗賊１　】 1
        page 【　盗賊３　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 【　盗賊２　】 1
        page hero 1
        closeEventView
        battle 1005
    )"},
    {"watching: 30, then no branch", "chrRnd 0 0 30; messSelectStart 1; battle 0 {650=2}", "", R"(
        playMidi 9 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        drawEV 60 1 1
        page 【　女戦士　】 1
        page 【　盗賊１　】 1
        page 【　盗賊２　】 1
        page 【　盗賊３　】 2
        page 【　女戦士　】 1
        page 【　盗賊３　】 1
        clearCG 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        set 10602=1
        choose 3 [40 40 40]
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        set 10616=1
        subLove 21 3
        addHurt 21 1
        subLove 23 1
        addHurt 23 1
        subLove 24 3
        addHurt 24 1
        subLove 25 1
        addHurt 25 1
        subLove 27 3
        addHurt 27 1
        subLove 26 1
        addHurt 26 1
        subLove 28 1
        addHurt 28 1
        mapJump 4 2
        page 【　女戦士　】 1
        page hero 1
        mapJump 4 3
        isAlone 21 23 24 25 26 27 28 (== 1)
        page 【　盗賊１　】 1
        page 【　盗賊２　】 1
        page 【　盗賊３　】 1
        chrRnd 21 23 24 25 26 27 28
        page 【　盗賊１　】 1
        page 【　盗賊３　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 【　盗賊２　】 1
        page hero 1
        closeEventView
        battle 1005
    )"},
    {"watching: no pick has a branch", "chrRnd 0 0 22; messSelectStart 1; battle 0 {650=2} | messSelectStart 1; battle 0 {650=2}", "", R"(
        playMidi 9 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        drawEV 60 1 1
        page 【　女戦士　】 1
        page 【　盗賊１　】 1
        page 【　盗賊２　】 1
        page 【　盗賊３　】 2
        page 【　女戦士　】 1
        page 【　盗賊３　】 1
        clearCG 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        set 10602=1
        choose 3 [40 40 40]
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        set 10616=1
        subLove 21 3
        addHurt 21 1
        subLove 23 1
        addHurt 23 1
        subLove 24 3
        addHurt 24 1
        subLove 25 1
        addHurt 25 1
        subLove 27 3
        addHurt 27 1
        subLove 26 1
        addHurt 26 1
        subLove 28 1
        addHurt 28 1
        mapJump 4 2
        page 【　女戦士　】 1
        page hero 1
        mapJump 4 3
        isAlone 21 23 24 25 26 27 28 (== 1)
        page 【　盗賊１　】 1
        page 【　盗賊２　】 1
        page 【　盗賊３　】 1
        chrRnd 21 23 24 25 26 27 28
        page 【　盗賊１　】 1
        page 【　盗賊３　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 【　盗賊２　】 1
        page hero 1
        closeEventView
        battle 1005
    )"},
    {"joking: 21, then 23", "chrRnd 0 0 21 23; messSelectStart 3; battle 0 {650=2}", "", R"(
        playMidi 9 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        drawEV 60 1 1
        page 【　女戦士　】 1
        page 【　盗賊１　】 1
        page 【　盗賊２　】 1
        page 【　盗賊３　】 2
        page 【　女戦士　】 1
        page 【　盗賊３　】 1
        clearCG 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        set 10602=1
        choose 3 [40 40 40]
        playMidi 12 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 23 1
        set 10618=1
        subLove 21 3
        addHurt 21 5
        subLove 23 3
        addHurt 23 3
        subLove 24 3
        addHurt 24 3
        subLove 25 3
        addHurt 25 3
        subLove 26 3
        addHurt 26 3
        subLove 27 3
        addHurt 27 5
        subLove 28 3
        addHurt 28 5
        mapJump 4 2
        page 【　女戦士　】 1
        page hero 1
        mapJump 4 3
        isAlone 21 23 24 25 26 27 28 (== 1)
        page 【　盗賊１　】 1
        page 【　盗賊２　】 1
        page 【　盗賊３　】 1
        chrRnd 21 23 24 25 26 27 28
        page 【　盗賊１　】 1
        page 【　盗賊３　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 【　盗賊２　】 1
        page hero 1
        closeEventView
        battle 1005
    )"},
    {"joking: 28, then 31", "chrRnd 0 0 28 31; messSelectStart 3; battle 0 {650=2}", "", R"(
        playMidi 9 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        drawEV 60 1 1
        page 【　女戦士　】 1
        page 【　盗賊１　】 1
        page 【　盗賊２　】 1
        page 【　盗賊３　】 2
        page 【　女戦士　】 1
        page 【　盗賊３　】 1
        clearCG 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        set 10602=1
        choose 3 [40 40 40]
        playMidi 12 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 31 1
        set 10618=1
        subLove 21 3
        addHurt 21 5
        subLove 23 3
        addHurt 23 3
        subLove 24 3
        addHurt 24 3
        subLove 25 3
        addHurt 25 3
        subLove 26 3
        addHurt 26 3
        subLove 27 3
        addHurt 27 5
        subLove 28 3
        addHurt 28 5
        mapJump 4 2
        page 【　女戦士　】 1
        page hero 1
        mapJump 4 3
        isAlone 21 23 24 25 26 27 28 (== 1)
        page 【　盗賊１　】 1
        page 【　盗賊２　】 1
        page 【　盗賊３　】 1
        chrRnd 21 23 24 25 26 27 28
        page 【　盗賊１　】 1
        page 【　盗賊３　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 【　盗賊２　】 1
        page hero 1
        closeEventView
        battle 1005
    )"},
    {"joking: 23, then 22", "chrRnd 0 0 23 22; messSelectStart 3; battle 0 {650=2}", "", R"(
        playMidi 9 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        drawEV 60 1 1
        page 【　女戦士　】 1
        page 【　盗賊１　】 1
        page 【　盗賊２　】 1
        page 【　盗賊３　】 2
        page 【　女戦士　】 1
        page 【　盗賊３　】 1
        clearCG 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        set 10602=1
        choose 3 [40 40 40]
        playMidi 12 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        set 10618=1
        subLove 21 3
        addHurt 21 5
        subLove 23 3
        addHurt 23 3
        subLove 24 3
        addHurt 24 3
        subLove 25 3
        addHurt 25 3
        subLove 26 3
        addHurt 26 3
        subLove 27 3
        addHurt 27 5
        subLove 28 3
        addHurt 28 5
        mapJump 4 2
        page 【　女戦士　】 1
        page hero 1
        mapJump 4 3
        isAlone 21 23 24 25 26 27 28 (== 1)
        page 【　盗賊１　】 1
        page 【　盗賊２　】 1
        page 【　盗賊３　】 1
        chrRnd 21 23 24 25 26 27 28
        page 【　盗賊１　】 1
        page 【　盗賊３　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 【　盗賊２　】 1
        page hero 1
        closeEventView
        battle 1005
    )"},
    {"joking: 27, then 30", "chrRnd 0 0 27 30; messSelectStart 3; battle 0 {650=2}", "", R"(
        playMidi 9 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        drawEV 60 1 1
        page 【　女戦士　】 1
        page 【　盗賊１　】 1
        page 【　盗賊２　】 1
        page 【　盗賊３　】 2
        page 【　女戦士　】 1
        page 【　盗賊３　】 1
        clearCG 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        set 10602=1
        choose 3 [40 40 40]
        playMidi 12 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 30 1
        set 10618=1
        subLove 21 3
        addHurt 21 5
        subLove 23 3
        addHurt 23 3
        subLove 24 3
        addHurt 24 3
        subLove 25 3
        addHurt 25 3
        subLove 26 3
        addHurt 26 3
        subLove 27 3
        addHurt 27 5
        subLove 28 3
        addHurt 28 5
        mapJump 4 2
        page 【　女戦士　】 1
        page hero 1
        mapJump 4 3
        isAlone 21 23 24 25 26 27 28 (== 1)
        page 【　盗賊１　】 1
        page 【　盗賊２　】 1
        page 【　盗賊３　】 1
        chrRnd 21 23 24 25 26 27 28
        page 【　盗賊１　】 1
        page 【　盗賊３　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 【　盗賊２　】 1
        page hero 1
        closeEventView
        battle 1005
    )"},
    {"joking: 24, then 21", "chrRnd 0 0 24 21; messSelectStart 3; battle 0 {650=2}", "", R"(
        playMidi 9 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        drawEV 60 1 1
        page 【　女戦士　】 1
        page 【　盗賊１　】 1
        page 【　盗賊２　】 1
        page 【　盗賊３　】 2
        page 【　女戦士　】 1
        page 【　盗賊３　】 1
        clearCG 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        set 10602=1
        choose 3 [40 40 40]
        playMidi 12 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 21 1
        set 10618=1
        subLove 21 3
        addHurt 21 5
        subLove 23 3
        addHurt 23 3
        subLove 24 3
        addHurt 24 3
        subLove 25 3
        addHurt 25 3
        subLove 26 3
        addHurt 26 3
        subLove 27 3
        addHurt 27 5
        subLove 28 3
        addHurt 28 5
        mapJump 4 2
        page 【　女戦士　】 1
        page hero 1
        mapJump 4 3
        isAlone 21 23 24 25 26 27 28 (== 1)
        page 【　盗賊１　】 1
        page 【　盗賊２　】 1
        page 【　盗賊３　】 1
        chrRnd 21 23 24 25 26 27 28
        page 【　盗賊１　】 1
        page 【　盗賊３　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 【　盗賊２　】 1
        page hero 1
        closeEventView
        battle 1005
    )"},
    {"joking: 30, then no branch", "chrRnd 0 0 30; messSelectStart 3; battle 0 {650=2}", "", R"(
        playMidi 9 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        drawEV 60 1 1
        page 【　女戦士　】 1
        page 【　盗賊１　】 1
        page 【　盗賊２　】 1
        page 【　盗賊３　】 2
        page 【　女戦士　】 1
        page 【　盗賊３　】 1
        clearCG 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        set 10602=1
        choose 3 [40 40 40]
        playMidi 12 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 30 1
        page 30 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        set 10618=1
        subLove 21 3
        addHurt 21 5
        subLove 23 3
        addHurt 23 3
        subLove 24 3
        addHurt 24 3
        subLove 25 3
        addHurt 25 3
        subLove 26 3
        addHurt 26 3
        subLove 27 3
        addHurt 27 5
        subLove 28 3
        addHurt 28 5
        mapJump 4 2
        page 【　女戦士　】 1
        page hero 1
        mapJump 4 3
        isAlone 21 23 24 25 26 27 28 (== 1)
        page 【　盗賊１　】 1
        page 【　盗賊２　】 1
        page 【　盗賊３　】 1
        chrRnd 21 23 24 25 26 27 28
        page 【　盗賊１　】 1
        page 【　盗賊３　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 【　盗賊２　】 1
        page hero 1
        closeEventView
        battle 1005
    )"},
    {"joking: 31, then no branch", "chrRnd 0 0 31; messSelectStart 3; battle 0 {650=2}", "", R"(
        playMidi 9 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        drawEV 60 1 1
        page 【　女戦士　】 1
        page 【　盗賊１　】 1
        page 【　盗賊２　】 1
        page 【　盗賊３　】 2
        page 【　女戦士　】 1
        page 【　盗賊３　】 1
        clearCG 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        set 10602=1
        choose 3 [40 40 40]
        playMidi 12 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 31 1
        page 31 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        set 10618=1
        subLove 21 3
        addHurt 21 5
        subLove 23 3
        addHurt 23 3
        subLove 24 3
        addHurt 24 3
        subLove 25 3
        addHurt 25 3
        subLove 26 3
        addHurt 26 3
        subLove 27 3
        addHurt 27 5
        subLove 28 3
        addHurt 28 5
        mapJump 4 2
        page 【　女戦士　】 1
        page hero 1
        mapJump 4 3
        isAlone 21 23 24 25 26 27 28 (== 1)
        page 【　盗賊１　】 1
        page 【　盗賊２　】 1
        page 【　盗賊３　】 1
        chrRnd 21 23 24 25 26 27 28
        page 【　盗賊１　】 1
        page 【　盗賊３　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 【　盗賊２　】 1
        page hero 1
        closeEventView
        battle 1005
    )"},
    {"joking: no pick has a branch", "chrRnd 0 0 29 29; messSelectStart 3; battle 0 {650=2} | messSelectStart 3; battle 0 {650=2}", "", R"(
        playMidi 9 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        drawEV 60 1 1
        page 【　女戦士　】 1
        page 【　盗賊１　】 1
        page 【　盗賊２　】 1
        page 【　盗賊３　】 2
        page 【　女戦士　】 1
        page 【　盗賊３　】 1
        clearCG 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        set 10602=1
        choose 3 [40 40 40]
        playMidi 12 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        set 10618=1
        subLove 21 3
        addHurt 21 5
        subLove 23 3
        addHurt 23 3
        subLove 24 3
        addHurt 24 3
        subLove 25 3
        addHurt 25 3
        subLove 26 3
        addHurt 26 3
        subLove 27 3
        addHurt 27 5
        subLove 28 3
        addHurt 28 5
        mapJump 4 2
        page 【　女戦士　】 1
        page hero 1
        mapJump 4 3
        isAlone 21 23 24 25 26 27 28 (== 1)
        page 【　盗賊１　】 1
        page 【　盗賊２　】 1
        page 【　盗賊３　】 1
        chrRnd 21 23 24 25 26 27 28
        page 【　盗賊１　】 1
        page 【　盗賊３　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 【　盗賊２　】 1
        page hero 1
        closeEventView
        battle 1005
    )"},
    {"alone all through", "isAlone 1 1 1; messSelectStart 2; battle 0 {650=2}", "", R"(
        playMidi 9 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        drawEV 60 1 1
        page 【　女戦士　】 1
        page 【　盗賊１　】 1
        page 【　盗賊２　】 1
        page 【　盗賊３　】 2
        page 【　女戦士　】 1
        page 【　盗賊３　】 1
        clearCG 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        set 10602=1
        choose 3 [40 40 40]
        set 10617=1
        mapJump 4 2
        page 【　女戦士　】 1
        page hero 1
        mapJump 4 3
        isAlone 21 23 24 25 26 27 28 (== 1)
        page 【　盗賊１　】 1
        page 【　盗賊２　】 1
        page 【　盗賊３　】 1
        page hero 1
        page 【　盗賊１　】 1
        page 【　盗賊３　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page 【　盗賊２　】 1
        page hero 1
        closeEventView
        battle 1005
    )"},
    {"an alone answer of 2 is not alone", "isAlone 2 2 2; chrRnd 23 0 25 26; messSelectStart 2; battle 0 {650=2}", "", R"(
        playMidi 9 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 23 1
        drawEV 60 1 1
        page 【　女戦士　】 1
        page 【　盗賊１　】 1
        page 【　盗賊２　】 1
        page 【　盗賊３　】 2
        page 【　女戦士　】 1
        page 【　盗賊３　】 1
        clearCG 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        set 10602=1
        choose 3 [40 40 40]
        set 10617=1
        mapJump 4 2
        page 【　女戦士　】 1
        page hero 1
        mapJump 4 3
        isAlone 21 23 24 25 26 27 28 (== 1)
        page 【　盗賊１　】 1
        page 【　盗賊２　】 1
        page 【　盗賊３　】 1
        chrRnd 21 23 24 25 26 27 28
        page 25 1
        page 【　盗賊１　】 1
        page 【　盗賊３　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 26 1
        page 【　盗賊２　】 1
        page hero 1
        closeEventView
        battle 1005
    )"},
    {"the two-page arms", "chrRnd 30 31 22 24; messSelectStart 2; battle 0 {650=2}", "", R"(
        playMidi 9 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 30 1
        page hero 1
        drawEV 60 1 1
        page 【　女戦士　】 1
        page 【　盗賊１　】 1
        page 【　盗賊２　】 1
        page 【　盗賊３　】 2
        page 【　女戦士　】 1
        page 【　盗賊３　】 1
        clearCG 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 31 1
        set 10602=1
        choose 3 [40 40 40]
        set 10617=1
        mapJump 4 2
        page 【　女戦士　】 1
        page hero 1
        mapJump 4 3
        isAlone 21 23 24 25 26 27 28 (== 1)
        page 【　盗賊１　】 1
        page 【　盗賊２　】 1
        page 【　盗賊３　】 1
        chrRnd 21 23 24 25 26 27 28
        page 【　盗賊１　】 1
        page 【　盗賊３　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page hero 1
        page 【　盗賊２　】 1
        page hero 1
        closeEventView
        battle 1005
    )"},
    {"ids without an arm", "chrRnd 29 22 30 29; messSelectStart 2; battle 0 {650=2} | messSelectStart 2; battle 0 {650=2}", "", R"(
        playMidi 9 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        drawEV 60 1 1
        page 【　女戦士　】 1
        page 【　盗賊１　】 1
        page 【　盗賊２　】 1
        page 【　盗賊３　】 2
        page 【　女戦士　】 1
        page 【　盗賊３　】 1
        clearCG 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        set 10602=1
        choose 3 [40 40 40]
        set 10617=1
        mapJump 4 2
        page 【　女戦士　】 1
        page hero 1
        mapJump 4 3
        isAlone 21 23 24 25 26 27 28 (== 1)
        page 【　盗賊１　】 1
        page 【　盗賊２　】 1
        page 【　盗賊３　】 1
        chrRnd 21 23 24 25 26 27 28
        page 【　盗賊１　】 1
        page 【　盗賊３　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 【　盗賊２　】 1
        page hero 1
        closeEventView
        battle 1005
    )"},
    {"the last pick's other one-page arms", "chrRnd 31 0 28 31; messSelectStart 2; battle 0 {650=2}", "", R"(
        playMidi 9 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 31 1
        page hero 1
        drawEV 60 1 1
        page 【　女戦士　】 1
        page 【　盗賊１　】 1
        page 【　盗賊２　】 1
        page 【　盗賊３　】 2
        page 【　女戦士　】 1
        page 【　盗賊３　】 1
        clearCG 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        set 10602=1
        choose 3 [40 40 40]
        set 10617=1
        mapJump 4 2
        page 【　女戦士　】 1
        page hero 1
        mapJump 4 3
        isAlone 21 23 24 25 26 27 28 (== 1)
        page 【　盗賊１　】 1
        page 【　盗賊２　】 1
        page 【　盗賊３　】 1
        chrRnd 21 23 24 25 26 27 28
        page 28 1
        page 【　盗賊１　】 1
        page 【　盗賊３　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 31 1
        page 【　盗賊２　】 1
        page hero 1
        closeEventView
        battle 1005
    )"},
    {"no choice text picked, battle lost", "battle 0 {650=2} | messSelectStart 4; battle 0 {650=2}", "", R"(
        playMidi 9 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        drawEV 60 1 1
        page 【　女戦士　】 1
        page 【　盗賊１　】 1
        page 【　盗賊２　】 1
        page 【　盗賊３　】 2
        page 【　女戦士　】 1
        page 【　盗賊３　】 1
        clearCG 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        set 10602=1
        choose 3 [40 40 40]
        mapJump 4 2
        page 【　女戦士　】 1
        page hero 1
        mapJump 4 3
        isAlone 21 23 24 25 26 27 28 (== 1)
        page 【　盗賊１　】 1
        page 【　盗賊２　】 1
        page 【　盗賊３　】 1
        chrRnd 21 23 24 25 26 27 28
        page 【　盗賊１　】 1
        page 【　盗賊３　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 【　盗賊２　】 1
        page hero 1
        closeEventView
        battle 1005
    )"},
    {"battle won: the rescue and the join", "", "", R"(
        playMidi 9 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        drawEV 60 1 1
        page 【　女戦士　】 1
        page 【　盗賊１　】 1
        page 【　盗賊２　】 1
        page 【　盗賊３　】 2
        page 【　女戦士　】 1
        page 【　盗賊３　】 1
        clearCG 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        set 10602=1
        choose 3 [40 40 40]
        mapJump 4 2
        page 【　女戦士　】 1
        page hero 1
        mapJump 4 3
        isAlone 21 23 24 25 26 27 28 (== 1)
        page 【　盗賊１　】 1
        page 【　盗賊２　】 1
        page 【　盗賊３　】 1
        chrRnd 21 23 24 25 26 27 28
        page 【　盗賊１　】 1
        page 【　盗賊３　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 【　盗賊２　】 1
        page hero 1
        closeEventView
        battle 1005
        s004so001 4
        viewBattleAfter
        openEventView
        set 10603=1
        playMidi 3 0
        page hero 1
        drawBU 9 1 1 1
        page 【　女戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page 【　女戦士　】 1 (group) "貴殿らがいなければ、どうなっていたことか。"
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        drawBU 9 3 1 1
        page 【　女戦士　】 1
        choose 3 [24 24 24]
        page 【　女戦士　】 1
        page hero 1
        choose 3 [26 26 26]
        page 【　女戦士　】 1
        choose 3 [40 40 40]
        drawBU 9 1 1 1
        page 【　女戦士　】 1
        page 【　女戦士　】 1
        page hero 1
        page 29 1
        clearCG 1
        mapJump 4 5
        page partyParameter 1
        addParty 9
        set 701=604
        set 10604=1
        setDestination 24200
    )"},
};

// Cases for the after-battle scene, whose traces begin at set 10603. "messSelectStart 1 1 1"
// answers the choices listed 24, 26 and 40 alike, and each route prints its own isAlone group
// line. With no answer, only a few pages lie between the choices. With 10021 at 1, a 21 page and a
// 女戦士 page come before the pick; at 2 or unset they do not. At that pick, 21 and 30 give one page,
// 31 gives a longer exchange, and 22 and 29 give a hero page. All cases end with addParty 9,
// 701=604, 10604 and setDestination 24200, except addParty answer 0 with 650=1, which stops before
// setDestination.
const vrtest::SceneCase kC1scene06_06a[] = {
    {"rescue choices answered 1", "messSelectStart 1 1 1", "", R"(
        set 10603=1
        playMidi 3 0
        page hero 1
        drawBU 9 1 1 1
        page 【　女戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page 【　女戦士　】 1 (group) "貴殿らがいなければ、どうなっていたことか。"
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        drawBU 9 3 1 1
        page 【　女戦士　】 1
        choose 3 [24 24 24]
        page hero 1
        page 【　女戦士　】 1
        page 【　女戦士　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "俺たちが来たのも運のうちだろ。"
        drawBU 9 1 1 1
        page 【　女戦士　】 1
        page hero 1
        drawBU 9 3 1 1
        page 【　女戦士　】 1
        page 【　女戦士　】 1
        page hero 1
        choose 3 [26 26 26]
        page hero 1
        drawBU 9 1 1 1
        page 【　女戦士　】 1
        page hero 1
        page 【　女戦士　】 1
        page hero 1
        page 【　女戦士　】 1
        drawBU 9 2 1 1
        page 【　女戦士　】 1
        page hero 1
        page 【　女戦士　】 1
        choose 3 [40 40 40]
        page hero 1
        page 【　女戦士　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "俺たちに助けられたのが何よりの証拠だ。"
        page 【　女戦士　】 1
        page 【　女戦士　】 1
        page hero 1
        drawBU 9 1 1 1
        page 【　女戦士　】 1
        page 【　女戦士　】 1
        page hero 1
        drawBU 9 1 1 1
        page 【　女戦士　】 1
        page 【　女戦士　】 1
        page hero 1
        page 29 1
        clearCG 1
        mapJump 4 5
        page partyParameter 1
        addParty 9
        set 701=604
        set 10604=1
        setDestination 24200
    )"},
    {"rescue choices answered 2", "messSelectStart 2 2 2", "", R"(
        set 10603=1
        playMidi 3 0
        page hero 1
        drawBU 9 1 1 1
        page 【　女戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page 【　女戦士　】 1 (group) "貴殿らがいなければ、どうなっていたことか。"
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        drawBU 9 3 1 1
        page 【　女戦士　】 1
        choose 3 [24 24 24]
        page hero 1
        drawBU 9 2 1 1
        page 【　女戦士　】 1
        page hero 1
        page 【　女戦士　】 1
        page hero 1
        drawBU 9 3 1 1
        page 【　女戦士　】 1
        page 【　女戦士　】 1
        page hero 1
        choose 3 [26 26 26]
        page hero 1
        drawBU 9 2 1 1
        page 【　女戦士　】 1
        page hero 1
        page 【　女戦士　】 1
        page hero 1
        page 【　女戦士　】 1
        page hero 1
        page hero 1
        page 【　女戦士　】 1
        choose 3 [40 40 40]
        page hero 1
        page hero 1
        page 【　女戦士　】 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "だから、アジトには俺たちが行く。"
        page hero 1
        page 【　女戦士　】 1
        page hero 1
        page 【　女戦士　】 1
        page 【　女戦士　】 1
        page 【　女戦士　】 1
        page 【　女戦士　】 1
        page hero 1
        drawBU 9 1 1 1
        page 【　女戦士　】 1
        page 【　女戦士　】 1
        page hero 1
        page 29 1
        clearCG 1
        mapJump 4 5
        page partyParameter 1
        addParty 9
        set 701=604
        set 10604=1
        setDestination 24200
    )"},
    {"rescue choices answered 3", "messSelectStart 3 3 3", "", R"(
        set 10603=1
        playMidi 3 0
        page hero 1
        drawBU 9 1 1 1
        page 【　女戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page 【　女戦士　】 1 (group) "貴殿らがいなければ、どうなっていたことか。"
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        drawBU 9 3 1 1
        page 【　女戦士　】 1
        choose 3 [24 24 24]
        page hero 1
        drawBU 9 2 1 1
        page 【　女戦士　】 1
        page hero 1
        page hero 1
        drawBU 9 3 1 1
        page 【　女戦士　】 1
        page 【　女戦士　】 1
        page hero 1
        choose 3 [26 26 26]
        page hero 1
        drawBU 9 1 1 1
        page 【　女戦士　】 1
        page 【　女戦士　】 1
        page hero 1
        drawBU 9 2 1 1
        page 【　女戦士　】 1
        choose 3 [40 40 40]
        page hero 1
        drawBU 9 1 1 1
        page 【　女戦士　】 1
        page hero 1
        page 【　女戦士　】 1
        page 【　女戦士　】 1
        page hero 1
        drawBU 9 2 1 1
        page 【　女戦士　】 1
        page hero 1
        page 【　女戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　女戦士　】 1 (group) "いや、貴殿らについていく。"
        page 【　女戦士　】 1
        page 【　女戦士　】 1
        page hero 1
        page hero 1
        drawBU 9 1 1 1
        page 【　女戦士　】 1
        page 【　女戦士　】 1
        page hero 1
        page 29 1
        clearCG 1
        mapJump 4 5
        page partyParameter 1
        addParty 9
        set 701=604
        set 10604=1
        setDestination 24200
    )"},
    {"no rescue choice text picked", "chrRnd 22", "", R"(
        set 10603=1
        playMidi 3 0
        page hero 1
        drawBU 9 1 1 1
        page 【　女戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page 【　女戦士　】 1 (group) "貴殿らがいなければ、どうなっていたことか。"
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        drawBU 9 3 1 1
        page 【　女戦士　】 1
        choose 3 [24 24 24]
        page 【　女戦士　】 1
        page hero 1
        choose 3 [26 26 26]
        page 【　女戦士　】 1
        choose 3 [40 40 40]
        drawBU 9 1 1 1
        page 【　女戦士　】 1
        page 【　女戦士　】 1
        page hero 1
        page 29 1
        clearCG 1
        mapJump 4 5
        page partyParameter 1
        addParty 9
        set 701=604
        set 10604=1
        setDestination 24200
    )"},
    {"21 in the party heals, 21 picked", "chrRnd 21", "10021=1", R"(
        set 10603=1
        playMidi 3 0
        page hero 1
        drawBU 9 1 1 1
        page 【　女戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page 【　女戦士　】 1 (group) "貴殿らがいなければ、どうなっていたことか。"
        page hero 1
        page 21 1
        page 【　女戦士　】 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 21 1
        drawBU 9 3 1 1
        page 【　女戦士　】 1
        choose 3 [24 24 24]
        page 【　女戦士　】 1
        page hero 1
        choose 3 [26 26 26]
        page 【　女戦士　】 1
        choose 3 [40 40 40]
        drawBU 9 1 1 1
        page 【　女戦士　】 1
        page 【　女戦士　】 1
        page hero 1
        page 29 1
        clearCG 1
        mapJump 4 5
        page partyParameter 1
        addParty 9
        set 701=604
        set 10604=1
        setDestination 24200
    )"},
    {"10021 at 2: no healer, 30 picked", "chrRnd 30", "10021=2", R"(
        set 10603=1
        playMidi 3 0
        page hero 1
        drawBU 9 1 1 1
        page 【　女戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page 【　女戦士　】 1 (group) "貴殿らがいなければ、どうなっていたことか。"
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 30 1
        drawBU 9 3 1 1
        page 【　女戦士　】 1
        choose 3 [24 24 24]
        page 【　女戦士　】 1
        page hero 1
        choose 3 [26 26 26]
        page 【　女戦士　】 1
        choose 3 [40 40 40]
        drawBU 9 1 1 1
        page 【　女戦士　】 1
        page 【　女戦士　】 1
        page hero 1
        page 29 1
        clearCG 1
        mapJump 4 5
        page partyParameter 1
        addParty 9
        set 701=604
        set 10604=1
        setDestination 24200
    )"},
    {"no healer, 31 picked", "chrRnd 31", "", R"(
        set 10603=1
        playMidi 3 0
        page hero 1
        drawBU 9 1 1 1
        page 【　女戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page 【　女戦士　】 1 (group) "貴殿らがいなければ、どうなっていたことか。"
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 【　女戦士　】 1
        page 31 1
        page 【　女戦士　】 1
        page 31 1
        page hero 1
        drawBU 9 3 1 1
        page 【　女戦士　】 1
        choose 3 [24 24 24]
        page 【　女戦士　】 1
        page hero 1
        choose 3 [26 26 26]
        page 【　女戦士　】 1
        choose 3 [40 40 40]
        drawBU 9 1 1 1
        page 【　女戦士　】 1
        page 【　女戦士　】 1
        page hero 1
        page 29 1
        clearCG 1
        mapJump 4 5
        page partyParameter 1
        addParty 9
        set 701=604
        set 10604=1
        setDestination 24200
    )"},
    {"21 heals, 29 has no branch", "chrRnd 29", "10021=1", R"(
        set 10603=1
        playMidi 3 0
        page hero 1
        drawBU 9 1 1 1
        page 【　女戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page 【　女戦士　】 1 (group) "貴殿らがいなければ、どうなっていたことか。"
        page hero 1
        page 21 1
        page 【　女戦士　】 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        drawBU 9 3 1 1
        page 【　女戦士　】 1
        choose 3 [24 24 24]
        page 【　女戦士　】 1
        page hero 1
        choose 3 [26 26 26]
        page 【　女戦士　】 1
        choose 3 [40 40 40]
        drawBU 9 1 1 1
        page 【　女戦士　】 1
        page 【　女戦士　】 1
        page hero 1
        page 29 1
        clearCG 1
        mapJump 4 5
        page partyParameter 1
        addParty 9
        set 701=604
        set 10604=1
        setDestination 24200
    )"},
    {"An abort during the join still joins but sets no destination", "addParty 0 {650=1}", "", R"(
        set 10603=1
        playMidi 3 0
        page hero 1
        drawBU 9 1 1 1
        page 【　女戦士　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page 【　女戦士　】 1 (group) "貴殿らがいなければ、どうなっていたことか。"
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        drawBU 9 3 1 1
        page 【　女戦士　】 1
        choose 3 [24 24 24]
        page 【　女戦士　】 1
        page hero 1
        choose 3 [26 26 26]
        page 【　女戦士　】 1
        choose 3 [40 40 40]
        drawBU 9 1 1 1
        page 【　女戦士　】 1
        page 【　女戦士　】 1
        page hero 1
        page 29 1
        clearCG 1
        mapJump 4 5
        page partyParameter 1
        addParty 9
        set 701=604
        set 10604=1
    )"},
};

// Runs each kC1scene06_06 case against c1scene06_06 with the chapter's kForm. The alone cases show
// that isAlone is compared with exactly 1: answer 1 turns each pick after an isAlone check into a
// hero page, and answer 2 keeps the picks. Ids 22 and 29 are in no pick pool, and the pool after
// mapJump 4 3 also drops 30 and 31, so those answers print nothing there. In the branch for choice
// 2, no picks run after the choice, so later answers land on the post-jump picks. In "the two-page
// arms", 22 falls on the smaller pool and 24 on the last pick.
TEST(Chap01Scenes, c1scene06_06) { vrtest::expectCases(c1scene06_06, kC1scene06_06, chap01test::kForm); }
// Runs each kC1scene06_06a case against c1scene06_06a with the same kForm. The won case in
// kC1scene06_06 reaches this scene through s004so001, viewBattleAfter and openEventView. These
// cases start at set 10603 instead, so the choice routes, the heal check and the abort are covered
// here without the battle steps in front.
TEST(Chap01Scenes, c1scene06_06a) { vrtest::expectCases(c1scene06_06a, kC1scene06_06a, chap01test::kForm); }

// Checks the rescue scene with two sweep helpers. EXPECT_TRUE rather than ASSERT_TRUE lets the
// second sweep run and report even when the first returns false.
TEST(Chap01Scenario06RescueScenes, Sweeps)
{
    // Each entry pairs a name string with a scene function. Only c1scene06_06a is listed, so the
    // battle scene c1scene06_06 is not swept by this test.
    const std::vector<vrtest::NamedScene> scenes = {{"c1scene06_06a", c1scene06_06a}};
    // abortSweep returns one bool for the whole list, so a failure does not name a scene. With the
    // single entry here, it can only be c1scene06_06a.
    EXPECT_TRUE(vrtest::abortSweep(scenes));
    // noResidentSweep gets the same list and is checked the same way, whatever abortSweep
    // returned.
    EXPECT_TRUE(vrtest::noResidentSweep(scenes));
}

} // namespace
