// Scenario 22, slots 14 to 19: the orphanage and the palace gate.
#include <gtest/gtest.h>

#include "chap02_cases.h"

namespace {

// Slot 14 tests 12211 first, then 12290, then plays the full orphanage tour. With 12211 at 1 it
// plays music and hands on to slot 15, which also stops, giving two playMidi 102 lines. With 12290
// at 1 it skips the tour and goes to the director's scene, and the trace has no set of 12290. The
// tour runs map jumps 261 1 to 13 and makes two random picks: the first among 21 and 23 to 31, the
// second among 23 to 31. A page from whoever was drawn follows each pick.
const vrtest::SceneCase kC2scene22_14[] = {
    {"her story heard: straight to slot 15, which stops too", "", "12211=1", R"(
        playMidi 102 0
        playMidi 102 0
    )"},
    {"a second visit: straight to the director", "", "12290=1", R"(
        playMidi 102 0
        playMidi 102 0
        mapJump 261 14
        anyOrder 15: lookAlike 6, director 6, 21 2, hero 1
        mapJump 261 15
    )"},
    {"both picks draw 21, character 26 with the hero", "chrRnd 21 21", "10026=1", R"(
        playMidi 102 0
        mapJump 261 1
        page hero 1
        page 21 1
        mapJump 261 2
        page lookAlike 1
        page lookAlike 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        mapJump 261 3
        page boy1 1
        mapJump 261 4
        page lookAlike 1
        page boy1 1
        mapJump 261 5
        page boy2 1
        page boy2 1
        page 21 1
        page lookAlike 1
        page 26 1
        page boy2 1
        mapJump 261 6
        page lookAlike 1
        page boy3 1
        mapJump 261 7
        page girl1 1
        page lookAlike 1
        page hero 1
        mapJump 261 8
        page girl1 1
        mapJump 261 9
        page lookAlike 1
        page hero 1
        mapJump 261 10
        page girl2 1
        mapJump 261 11
        page lookAlike 1
        mapJump 261 12
        chrRnd 23 24 25 26 27 28 29 30 31
        page 21 1
        mapJump 261 13
        playMidi 102 0
        mapJump 261 14
        anyOrder 15: lookAlike 6, director 6, 21 2, hero 1
        set 12290=1
        mapJump 261 15
    )"},
    {"both picks draw 23, character 26 with the hero", "chrRnd 23 23", "10026=1", R"(
        playMidi 102 0
        mapJump 261 1
        page hero 1
        page 21 1
        mapJump 261 2
        page lookAlike 1
        page lookAlike 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        mapJump 261 3
        page boy1 1
        mapJump 261 4
        page lookAlike 1
        page boy1 1
        mapJump 261 5
        page boy2 1
        page boy2 1
        page 21 1
        page lookAlike 1
        page 26 1
        page boy2 1
        mapJump 261 6
        page lookAlike 1
        page boy3 1
        mapJump 261 7
        page girl1 1
        page lookAlike 1
        page hero 1
        mapJump 261 8
        page girl1 1
        mapJump 261 9
        page lookAlike 1
        page hero 1
        mapJump 261 10
        page girl2 1
        mapJump 261 11
        page lookAlike 1
        mapJump 261 12
        chrRnd 23 24 25 26 27 28 29 30 31
        page 23 1
        mapJump 261 13
        playMidi 102 0
        mapJump 261 14
        anyOrder 15: lookAlike 6, director 6, 21 2, hero 1
        set 12290=1
        mapJump 261 15
    )"},
    {"both picks draw 24, character 26 with the hero", "chrRnd 24 24", "10026=1", R"(
        playMidi 102 0
        mapJump 261 1
        page hero 1
        page 21 1
        mapJump 261 2
        page lookAlike 1
        page lookAlike 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        mapJump 261 3
        page boy1 1
        mapJump 261 4
        page lookAlike 1
        page boy1 1
        mapJump 261 5
        page boy2 1
        page boy2 1
        page 21 1
        page lookAlike 1
        page 26 1
        page boy2 1
        mapJump 261 6
        page lookAlike 1
        page boy3 1
        mapJump 261 7
        page girl1 1
        page lookAlike 1
        page hero 1
        mapJump 261 8
        page girl1 1
        mapJump 261 9
        page lookAlike 1
        page hero 1
        mapJump 261 10
        page girl2 1
        mapJump 261 11
        page lookAlike 1
        mapJump 261 12
        chrRnd 23 24 25 26 27 28 29 30 31
        page 24 1
        mapJump 261 13
        playMidi 102 0
        mapJump 261 14
        anyOrder 15: lookAlike 6, director 6, 21 2, hero 1
        set 12290=1
        mapJump 261 15
    )"},
    {"both picks draw 25, character 26 with the hero", "chrRnd 25 25", "10026=1", R"(
        playMidi 102 0
        mapJump 261 1
        page hero 1
        page 21 1
        mapJump 261 2
        page lookAlike 1
        page lookAlike 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        mapJump 261 3
        page boy1 1
        mapJump 261 4
        page lookAlike 1
        page boy1 1
        mapJump 261 5
        page boy2 1
        page boy2 1
        page 21 1
        page lookAlike 1
        page 26 1
        page boy2 1
        mapJump 261 6
        page lookAlike 1
        page boy3 1
        mapJump 261 7
        page girl1 1
        page lookAlike 1
        page hero 1
        mapJump 261 8
        page girl1 1
        mapJump 261 9
        page lookAlike 1
        page hero 1
        mapJump 261 10
        page girl2 1
        mapJump 261 11
        page lookAlike 1
        mapJump 261 12
        chrRnd 23 24 25 26 27 28 29 30 31
        page 25 1
        mapJump 261 13
        playMidi 102 0
        mapJump 261 14
        anyOrder 15: lookAlike 6, director 6, 21 2, hero 1
        set 12290=1
        mapJump 261 15
    )"},
    {"both picks draw 26, character 26 with the hero", "chrRnd 26 26", "10026=1", R"(
        playMidi 102 0
        mapJump 261 1
        page hero 1
        page 21 1
        mapJump 261 2
        page lookAlike 1
        page lookAlike 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        mapJump 261 3
        page boy1 1
        mapJump 261 4
        page lookAlike 1
        page boy1 1
        mapJump 261 5
        page boy2 1
        page boy2 1
        page 21 1
        page lookAlike 1
        page 26 1
        page boy2 1
        mapJump 261 6
        page lookAlike 1
        page boy3 1
        mapJump 261 7
        page girl1 1
        page lookAlike 1
        page hero 1
        mapJump 261 8
        page girl1 1
        mapJump 261 9
        page lookAlike 1
        page hero 1
        mapJump 261 10
        page girl2 1
        mapJump 261 11
        page lookAlike 1
        mapJump 261 12
        chrRnd 23 24 25 26 27 28 29 30 31
        page 26 1
        page lookAlike 1
        mapJump 261 13
        playMidi 102 0
        mapJump 261 14
        anyOrder 15: lookAlike 6, director 6, 21 2, hero 1
        set 12290=1
        mapJump 261 15
    )"},
    {"both picks draw 27, character 26 with the hero", "chrRnd 27 27", "10026=1", R"(
        playMidi 102 0
        mapJump 261 1
        page hero 1
        page 21 1
        mapJump 261 2
        page lookAlike 1
        page lookAlike 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        mapJump 261 3
        page boy1 1
        mapJump 261 4
        page lookAlike 1
        page boy1 1
        mapJump 261 5
        page boy2 1
        page boy2 1
        page 21 1
        page lookAlike 1
        page 26 1
        page boy2 1
        mapJump 261 6
        page lookAlike 1
        page boy3 1
        mapJump 261 7
        page girl1 1
        page lookAlike 1
        page hero 1
        mapJump 261 8
        page girl1 1
        mapJump 261 9
        page lookAlike 1
        page hero 1
        mapJump 261 10
        page girl2 1
        mapJump 261 11
        page lookAlike 1
        mapJump 261 12
        chrRnd 23 24 25 26 27 28 29 30 31
        page 27 1
        mapJump 261 13
        playMidi 102 0
        mapJump 261 14
        anyOrder 15: lookAlike 6, director 6, 21 2, hero 1
        set 12290=1
        mapJump 261 15
    )"},
    {"both picks draw 28, character 26 with the hero", "chrRnd 28 28", "10026=1", R"(
        playMidi 102 0
        mapJump 261 1
        page hero 1
        page 21 1
        mapJump 261 2
        page lookAlike 1
        page lookAlike 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        mapJump 261 3
        page boy1 1
        mapJump 261 4
        page lookAlike 1
        page boy1 1
        mapJump 261 5
        page boy2 1
        page boy2 1
        page 21 1
        page lookAlike 1
        page 26 1
        page boy2 1
        mapJump 261 6
        page lookAlike 1
        page boy3 1
        mapJump 261 7
        page girl1 1
        page lookAlike 1
        page hero 1
        mapJump 261 8
        page girl1 1
        mapJump 261 9
        page lookAlike 1
        page hero 1
        mapJump 261 10
        page girl2 1
        mapJump 261 11
        page lookAlike 1
        mapJump 261 12
        chrRnd 23 24 25 26 27 28 29 30 31
        page 28 1
        mapJump 261 13
        playMidi 102 0
        mapJump 261 14
        anyOrder 15: lookAlike 6, director 6, 21 2, hero 1
        set 12290=1
        mapJump 261 15
    )"},
    {"both picks draw 29, character 26 with the hero", "chrRnd 29 29", "10026=1", R"(
        playMidi 102 0
        mapJump 261 1
        page hero 1
        page 21 1
        mapJump 261 2
        page lookAlike 1
        page lookAlike 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        mapJump 261 3
        page boy1 1
        mapJump 261 4
        page lookAlike 1
        page boy1 1
        mapJump 261 5
        page boy2 1
        page boy2 1
        page 21 1
        page lookAlike 1
        page 26 1
        page boy2 1
        mapJump 261 6
        page lookAlike 1
        page boy3 1
        mapJump 261 7
        page girl1 1
        page lookAlike 1
        page hero 1
        mapJump 261 8
        page girl1 1
        mapJump 261 9
        page lookAlike 1
        page hero 1
        mapJump 261 10
        page girl2 1
        mapJump 261 11
        page lookAlike 1
        mapJump 261 12
        chrRnd 23 24 25 26 27 28 29 30 31
        page 29 1
        mapJump 261 13
        playMidi 102 0
        mapJump 261 14
        anyOrder 15: lookAlike 6, director 6, 21 2, hero 1
        set 12290=1
        mapJump 261 15
    )"},
    {"both picks draw 30, character 26 with the hero", "chrRnd 30 30", "10026=1", R"(
        playMidi 102 0
        mapJump 261 1
        page hero 1
        page 21 1
        mapJump 261 2
        page lookAlike 1
        page lookAlike 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        mapJump 261 3
        page boy1 1
        mapJump 261 4
        page lookAlike 1
        page boy1 1
        mapJump 261 5
        page boy2 1
        page boy2 1
        page 21 1
        page lookAlike 1
        page 26 1
        page boy2 1
        mapJump 261 6
        page lookAlike 1
        page boy3 1
        mapJump 261 7
        page girl1 1
        page lookAlike 1
        page hero 1
        mapJump 261 8
        page girl1 1
        mapJump 261 9
        page lookAlike 1
        page hero 1
        mapJump 261 10
        page girl2 1
        mapJump 261 11
        page lookAlike 1
        mapJump 261 12
        chrRnd 23 24 25 26 27 28 29 30 31
        page 30 1
        mapJump 261 13
        playMidi 102 0
        mapJump 261 14
        anyOrder 15: lookAlike 6, director 6, 21 2, hero 1
        set 12290=1
        mapJump 261 15
    )"},
    {"both picks draw 31, character 26 with the hero", "chrRnd 31 31", "10026=1", R"(
        playMidi 102 0
        mapJump 261 1
        page hero 1
        page 21 1
        mapJump 261 2
        page lookAlike 1
        page lookAlike 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        mapJump 261 3
        page boy1 1
        mapJump 261 4
        page lookAlike 1
        page boy1 1
        mapJump 261 5
        page boy2 1
        page boy2 1
        page 21 1
        page lookAlike 1
        page 26 1
        page boy2 1
        mapJump 261 6
        page lookAlike 1
        page boy3 1
        mapJump 261 7
        page girl1 1
        page lookAlike 1
        page hero 1
        mapJump 261 8
        page girl1 1
        mapJump 261 9
        page lookAlike 1
        page hero 1
        mapJump 261 10
        page girl2 1
        mapJump 261 11
        page lookAlike 1
        mapJump 261 12
        chrRnd 23 24 25 26 27 28 29 30 31
        page 31 1
        mapJump 261 13
        playMidi 102 0
        mapJump 261 14
        anyOrder 15: lookAlike 6, director 6, 21 2, hero 1
        set 12290=1
        mapJump 261 15
    )"},
    {"no pick names anyone, character 26 not with the hero", "chrRnd noBranch noBranch", "", R"(
        playMidi 102 0
        mapJump 261 1
        page hero 1
        page 21 1
        mapJump 261 2
        page lookAlike 1
        page lookAlike 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 261 3
        page boy1 1
        mapJump 261 4
        page lookAlike 1
        page boy1 1
        mapJump 261 5
        page boy2 1
        page boy2 1
        page 21 1
        page lookAlike 1
        page boy2 1
        mapJump 261 6
        page lookAlike 1
        page boy3 1
        mapJump 261 7
        page girl1 1
        page lookAlike 1
        page hero 1
        mapJump 261 8
        page girl1 1
        mapJump 261 9
        page lookAlike 1
        page hero 1
        mapJump 261 10
        page girl2 1
        mapJump 261 11
        page lookAlike 1
        mapJump 261 12
        chrRnd 23 24 25 26 27 28 29 30 31
        page 21 1
        mapJump 261 13
        playMidi 102 0
        mapJump 261 14
        anyOrder 15: lookAlike 6, director 6, 21 2, hero 1
        set 12290=1
        mapJump 261 15
    )"},
};

// Slot 15 is the director's welcome on its own. With 12211 at 1 it plays only music. Otherwise it
// plays music, jumps to 261 14 and shows fifteen pages in open order: 6 lookAlike, 6 director, 2
// by 21 and 1 hero. It then sets 12290 to 1 and jumps to 261 15. The second row is word for word
// the tail of each full slot 14 row after map jump 261 13. Setting 12290 here is what later sends
// slot 14 past the tour.
const vrtest::SceneCase kC2scene22_15[] = {
    {"her story heard: only the music", "", "12211=1", R"(
        playMidi 102 0
    )"},
    {"the director's welcome", "", "", R"(
        playMidi 102 0
        mapJump 261 14
        anyOrder 15: lookAlike 6, director 6, 21 2, hero 1
        set 12290=1
        mapJump 261 15
    )"},
};

// Slot 16 plays music and stops when 12211 is 1. Otherwise it makes three random picks among 23 to
// 31. A page from whoever was drawn follows each pick, or a hero page when no one is named. Some
// draws add pages of their own: 31 adds a second 31 page after the first pick, 29 adds two more 29
// pages and a hero page after the second pick, and 28 adds a lookAlike page after the third. Every
// path that goes past the music ends with 701 set to 2214, 12211 set to 1 and destination 11000.
const vrtest::SceneCase kC2scene22_16[] = {
    {"her story heard: only the music", "", "12211=1", R"(
        playMidi 102 0
    )"},
    {"every pick draws 23, scenario 19 finished", "chrRnd 23 23 23", "11910=1", R"(
        playMidi 102 0
        anyOrder 9: lookAlike 7, hero 1, 21 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 23 1
        page lookAlike 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 23 1
        anyOrder 11: lookAlike 7, 21 2, hero 2
        chrRnd 23 24 25 26 27 28 29 30 31
        page 23 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        set 701=2214
        set 12211=1
        setDestination 11000
    )"},
    {"every pick draws 24, scenario 19 finished", "chrRnd 24 24 24", "11910=1", R"(
        playMidi 102 0
        anyOrder 9: lookAlike 7, hero 1, 21 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 24 1
        page lookAlike 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 24 1
        anyOrder 11: lookAlike 7, 21 2, hero 2
        chrRnd 23 24 25 26 27 28 29 30 31
        page 24 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        set 701=2214
        set 12211=1
        setDestination 11000
    )"},
    {"every pick draws 25, scenario 19 finished", "chrRnd 25 25 25", "11910=1", R"(
        playMidi 102 0
        anyOrder 9: lookAlike 7, hero 1, 21 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 25 1
        page lookAlike 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 25 1
        anyOrder 11: lookAlike 7, 21 2, hero 2
        chrRnd 23 24 25 26 27 28 29 30 31
        page 25 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        set 701=2214
        set 12211=1
        setDestination 11000
    )"},
    {"every pick draws 26, scenario 19 finished", "chrRnd 26 26 26", "11910=1", R"(
        playMidi 102 0
        anyOrder 9: lookAlike 7, hero 1, 21 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 26 1
        page lookAlike 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 26 1
        anyOrder 11: lookAlike 7, 21 2, hero 2
        chrRnd 23 24 25 26 27 28 29 30 31
        page 26 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        set 701=2214
        set 12211=1
        setDestination 11000
    )"},
    {"every pick draws 27, scenario 19 finished", "chrRnd 27 27 27", "11910=1", R"(
        playMidi 102 0
        anyOrder 9: lookAlike 7, hero 1, 21 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 27 1
        page lookAlike 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 27 1
        anyOrder 11: lookAlike 7, 21 2, hero 2
        chrRnd 23 24 25 26 27 28 29 30 31
        page 27 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        set 701=2214
        set 12211=1
        setDestination 11000
    )"},
    {"every pick draws 28, scenario 19 finished", "chrRnd 28 28 28", "11910=1", R"(
        playMidi 102 0
        anyOrder 9: lookAlike 7, hero 1, 21 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 28 1
        page lookAlike 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 28 1
        anyOrder 11: lookAlike 7, 21 2, hero 2
        chrRnd 23 24 25 26 27 28 29 30 31
        page 28 1
        page lookAlike 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        set 701=2214
        set 12211=1
        setDestination 11000
    )"},
    {"every pick draws 29, scenario 19 finished", "chrRnd 29 29 29", "11910=1", R"(
        playMidi 102 0
        anyOrder 9: lookAlike 7, hero 1, 21 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 29 1
        page lookAlike 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 29 1
        page 29 1
        page 29 1
        page hero 1
        anyOrder 11: lookAlike 7, 21 2, hero 2
        chrRnd 23 24 25 26 27 28 29 30 31
        page 29 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        set 701=2214
        set 12211=1
        setDestination 11000
    )"},
    {"every pick draws 30, scenario 19 finished", "chrRnd 30 30 30", "11910=1", R"(
        playMidi 102 0
        anyOrder 9: lookAlike 7, hero 1, 21 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 30 1
        page lookAlike 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 30 1
        anyOrder 11: lookAlike 7, 21 2, hero 2
        chrRnd 23 24 25 26 27 28 29 30 31
        page 30 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        set 701=2214
        set 12211=1
        setDestination 11000
    )"},
    {"every pick draws 31, scenario 19 finished", "chrRnd 31 31 31", "11910=1", R"(
        playMidi 102 0
        anyOrder 9: lookAlike 7, hero 1, 21 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 31 1
        page 31 1
        page lookAlike 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 31 1
        anyOrder 11: lookAlike 7, 21 2, hero 2
        chrRnd 23 24 25 26 27 28 29 30 31
        page 31 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        set 701=2214
        set 12211=1
        setDestination 11000
    )"},
    {"no pick names anyone, scenario 19 not finished", "chrRnd noBranch noBranch noBranch", "", R"(
        playMidi 102 0
        anyOrder 9: lookAlike 7, hero 1, 21 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page lookAlike 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        anyOrder 11: lookAlike 7, 21 2, hero 2
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 21 1
        page hero 1
        anyOrder 5: 21 3, hero 2
        page lookAlike 1
        page lookAlike 1
        page hero 1
        set 701=2214
        set 12211=1
        setDestination 11000
    )"},
};

// Slot 18 takes no scripted answers and branches on 11910 alone. Unset gives seven pages in open
// order, four by 21 and three by the hero. Both 1 and 2 give the same two-page exchange, a page by
// 21 and then one by the hero. Every row opens with music 107, and no row changes a value.
const vrtest::SceneCase kC2scene22_18[] = {
    {"scenario 19 not finished: the long talk", "", "", R"(
        playMidi 107 0
        anyOrder 7: 21 4, hero 3
    )"},
    {"scenario 19 finished", "", "11910=1", R"(
        playMidi 107 0
        page 21 1
        page hero 1
    )"},
    {"the flag at 2: the short talk", "", "11910=2", R"(
        playMidi 107 0
        page 21 1
        page hero 1
    )"},
};

// Slot 19 plays music and goes on only when 12211 is 1 and 12214 is not set; the other rows stop
// after the music. With 10021 at 1 and 11910 not set, 21 makes the request, using map jumps 37 40
// and 41 when 253 is 50 and 43 and 44 otherwise. Without 10021, or with 11910 at 1, the hero asks
// alone and gets one map jump: 37 42 when 253 is 50, 37 45 otherwise. Every path past the music
// ends with map jump 37 46 and 701 set to 2216.
const vrtest::SceneCase kC2scene22_19[] = {
    {"character 21 asks, scene value 50", "", "12211=1 10021=1 253=50", R"(
        playMidi 103 0
        page 21 1
        page guard 1
        mapJump 37 40
        page hero 1
        page 21 1
        mapJump 37 41
        anyOrder 7: guard 4, hero 2, 21 1
        mapJump 37 40
        page 21 1
        mapJump 37 41
        anyOrder 6: 21 3, hero 2, guard 1
        mapJump 37 46
        set 701=2216
    )"},
    {"character 21 asks, another scene value", "", "12211=1 10021=1 253=7", R"(
        playMidi 103 0
        page 21 1
        page guard 1
        mapJump 37 43
        page hero 1
        page 21 1
        mapJump 37 44
        anyOrder 7: guard 4, hero 2, 21 1
        mapJump 37 43
        page 21 1
        mapJump 37 44
        anyOrder 6: 21 3, hero 2, guard 1
        mapJump 37 46
        set 701=2216
    )"},
    {"the hero alone, scene value 50", "", "12211=1 253=50", R"(
        playMidi 103 0
        page hero 1
        page guard 1
        mapJump 37 42
        page guard 1
        mapJump 37 46
        set 701=2216
    )"},
    {"the hero alone, another scene value", "", "12211=1", R"(
        playMidi 103 0
        page hero 1
        page guard 1
        mapJump 37 45
        page guard 1
        mapJump 37 46
        set 701=2216
    )"},
    {"character 21 with him but scenario 19 finished: the hero asks", "", "12211=1 10021=1 11910=1", R"(
        playMidi 103 0
        page hero 1
        page guard 1
        mapJump 37 45
        page guard 1
        mapJump 37 46
        set 701=2216
    )"},
    {"her story not heard: only the music", "", "10021=1", R"(
        playMidi 103 0
    )"},
    {"the audience over: only the music", "", "12211=1 10021=1 12214=1", R"(
        playMidi 103 0
    )"},
};

// Slot 14's tour rows each preset 10026 to 1, which adds a page by 26 after map jump 261 5. The
// no-pick row has no 10026 and lacks that page. When a pick names no one, the first pick falls
// back to a hero page and the second to a page by 21. Drawing 26 on the second pick adds one
// lookAlike page. The 21 row gives 21 to the second pick even though 21 is not among its
// candidates, and its trace shows a page by 21, the same page the no-pick row has.
TEST(Chap02Scenes, c2scene22_14) { vrtest::expectCases(c2scene22_14, kC2scene22_14, chap02test::kForm); }
// Slot 14 ends with slot 15's trace, so a change to slot 15's welcome must also be made at the end
// of every slot 14 row. That includes the 12290 row, which keeps the welcome's music, map jumps
// and pages but not its set of 12290. Slots 14, 15 and 16 all test 12211 first. Each of their rows
// with 12211 at 1 expects nothing from that slot but music 102.
TEST(Chap02Scenes, c2scene22_15) { vrtest::expectCases(c2scene22_15, kC2scene22_15, chap02test::kForm); }
// Slot 16 is where 12211 becomes 1. That value sends slots 14, 15 and 16 to their music-only rows,
// and slot 19 needs it before it does more than play music. The rows with 11910 at 1 close with
// three alternating pages by 21 and the hero, then two lookAlike pages and a hero page. The
// no-pick row also has no 11910. It closes with one pair, then five pages in open order (three by
// 21, two by the hero), then the same last three pages.
TEST(Chap02Scenes, c2scene22_16) { vrtest::expectCases(c2scene22_16, kC2scene22_16, chap02test::kForm); }
// Slot 18's rows at 1 and 2 share one trace, so a change to the short talk means editing both
// rows. Across these slots, 701 is set to 2214 by slot 16 and to 2216 by slot 19, while slot 18
// sets nothing and only plays music and shows pages.
TEST(Chap02Scenes, c2scene22_18) { vrtest::expectCases(c2scene22_18, kC2scene22_18, chap02test::kForm); }
// Slot 19's rows use 7, or no preset at all, as the value of 253 other than 50. Both paths where
// 21 asks repeat their pair of map jumps around the guard's pages: 40, 41, 40, 41 or 43, 44, 43,
// 44. The row with 12214 at 1 also presets 12211 and 10021. It shows that 12214 stops the slot
// even when both conditions for 21's request hold.
TEST(Chap02Scenes, c2scene22_19) { vrtest::expectCases(c2scene22_19, kC2scene22_19, chap02test::kForm); }

} // namespace

