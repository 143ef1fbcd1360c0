// Scenario 5, slots 25 to 29: the tavern talk and its chain into the
// doctor's house, every way of dealing with the doctor, and the close.
#include <gtest/gtest.h>

#include "chap01_cases.h"

namespace {

const vrtest::SceneCase kC1scene05_25[] = {
    {"Every branch of its last three picks then the doctors house", "chrRnd 0 0 0 23", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group)
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page 23 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of its last three picks then the doctors house (2)", "chrRnd 0 0 0 24", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group)
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page 24 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of its last three picks then the doctors house (3)", "chrRnd 0 0 0 27", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group)
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page 27 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of its first three picks then the doctors house", "chrRnd 23", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page 23 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group)
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of its last three picks then the doctors house (4)", "chrRnd 0 0 0 28", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group)
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page 28 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of its last three picks then the doctors house (5)", "chrRnd 0 0 0 30", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group)
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page 30 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of its first three picks then the doctors house (2)", "chrRnd 26", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page 26 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group)
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of its last three picks then the doctors house (6)", "chrRnd 0 0 0 31", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group)
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page 31 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of its first three picks then the doctors house (3)", "chrRnd 27", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page 27 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group)
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of its last three picks then the doctors house (7)", "chrRnd -1 | chrRnd 0 -1 | chrRnd 0 0 -1 | chrRnd 0 0 0 0 -1 | chrRnd 0 0 0 0 0 -1 | chrRnd 0 0 0 0 0 21 | chrRnd 0 0 0 0 0 22 | chrRnd 0 0 0 0 0 25 | chrRnd 0 0 0 0 0 99 | chrRnd 0 0 0 0 22 | chrRnd 0 0 0 0 24 | chrRnd 0 0 0 0 25 | chrRnd 0 0 0 0 99 | chrRnd 0 0 0 21 | chrRnd 0 0 0 26 | chrRnd 0 0 0 29 | chrRnd 0 0 0 noBranch | chrRnd 0 0 22 | chrRnd 0 0 25 | chrRnd 0 0 26 | chrRnd 0 0 99 | chrRnd 0 21 | chrRnd 0 22 | chrRnd 0 24 | chrRnd 0 25 | chrRnd 0 26 | chrRnd 0 29 | chrRnd 0 99 | chrRnd 21 | chrRnd 22 | chrRnd 24 | chrRnd 25 | chrRnd 99", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group)
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of its first three picks then the doctors house (4)", "chrRnd 28", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page 28 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group)
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of its first three picks then the doctors house (5)", "chrRnd 29", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page 29 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group)
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of its first three picks then the doctors house (6)", "chrRnd 30", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page 30 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group)
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of its first three picks then the doctors house (7)", "chrRnd 31", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page 31 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group)
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of its last three picks then the doctors house (8)", "chrRnd 0 0 0 0 23", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group)
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page 23 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of its last three picks then the doctors house (9)", "chrRnd 0 0 0 0 26", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group)
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page 26 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of its last three picks then the doctors house (10)", "chrRnd 0 0 0 0 27", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group)
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page 27 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of its first three picks then the doctors house (8)", "chrRnd 0 23", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group)
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page 23 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of its last three picks then the doctors house (11)", "chrRnd 0 0 0 0 28", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group)
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page 28 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of its first three picks then the doctors house (9)", "chrRnd 0 27", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group)
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page 27 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of its first three picks then the doctors house (10)", "chrRnd 0 28", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group)
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page 28 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of its last three picks then the doctors house (12)", "chrRnd 0 0 0 0 29", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group)
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page 29 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of its last three picks then the doctors house (13)", "chrRnd 0 0 0 0 30", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group)
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page 30 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of its first three picks then the doctors house (11)", "chrRnd 0 30", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group)
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page 30 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of its first three picks then the doctors house (12)", "chrRnd 0 31", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group)
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page 31 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of its last three picks then the doctors house (14)", "chrRnd 0 0 0 0 31", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group)
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page 31 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of its last three picks then the doctors house (15)", "chrRnd 0 0 0 0 0 23", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group)
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 23 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of its last three picks then the doctors house (16)", "chrRnd 0 0 0 0 0 26", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group)
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 26 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of its last three picks then the doctors house (17)", "chrRnd 0 0 0 0 0 27", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group)
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 27 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of its last three picks then the doctors house (18)", "chrRnd 0 0 0 0 0 28", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group)
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 28 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of its first three picks then the doctors house (13)", "chrRnd 0 0 23", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group)
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page 23 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of its last three picks then the doctors house (19)", "chrRnd 0 0 0 0 0 29", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group)
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 29 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of its first three picks then the doctors house (14)", "chrRnd 0 0 27", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group)
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page 27 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of its last three picks then the doctors house (20)", "chrRnd 0 0 0 0 0 30", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group)
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 30 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of its first three picks then the doctors house (15)", "chrRnd 0 0 28", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group)
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page 28 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of its first three picks then the doctors house (16)", "chrRnd 0 0 30", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group)
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page 30 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of its last three picks then the doctors house (21)", "chrRnd 0 0 0 0 0 31", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group)
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 31 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of its first three picks then the doctors house (17)", "chrRnd 0 0 31", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group)
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page 31 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of its last three picks then the doctors house (22)", "chrRnd 0 0 0 0 0 24", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group)
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page 24 1
        page hero 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"An abort during slot25 stops the scenes it runs", "chrRnd 0 0 0 0 0 0 {650=1}", "262=1", R"(
        set 262=0
        playMidi 5 0
        page hero 1
        page tavernMaster 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page tavernMaster 1 (group)
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 27 28 30 31
        page tavernMaster 1
        mapJump 38 1
        playMidi 2 0
        page 25 1
        page hero 1
        mapJump 38 2
        chrRnd 23 24 27 28 30 31
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 23 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 3
        playMidi 10 0
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 23 24 26 27 28 29 30 31
        page tavernMaster 1
        page hero 1
        set 701=524
        set 10504=1
        set 10523=1
    )"},
};

const vrtest::SceneCase kC1scene05_27[] = {
    {"Every branch of the picks before the choice", "chrRnd 21", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page 21 1
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of the picks before the choice (2)", "chrRnd 23", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page 23 1
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of the picks before the choice (3)", "chrRnd 26", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page 26 1
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of the picks before the choice (4)", "chrRnd 27", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page 27 1
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of the picks before the choice (5)", "chrRnd 28", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page 28 1
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of the picks before the choice (6)", "chrRnd 29", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page 29 1
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of the picks before the choice (7)", "chrRnd 30", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page 30 1
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of the picks before the choice (8)", "chrRnd 31", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page 31 1
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of the picks before the choice (9)", "chrRnd 0 -1 | chrRnd 0 0 -1 | chrRnd 0 0 22 | chrRnd 0 0 25 | chrRnd 0 0 99 | chrRnd 0 22 | chrRnd 0 25 | chrRnd 0 99 | chrRnd 24 | chrRnd noBranch | messSelectStart -1 | messSelectStart 4", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of the picks before the choice (10)", "chrRnd 0 23", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page 23 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of the picks before the choice (11)", "chrRnd 0 26", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page 26 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of the picks before the choice (12)", "chrRnd 0 27", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page 27 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of the picks before the choice (13)", "chrRnd 0 28", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page 28 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of the picks before the choice (14)", "chrRnd 0 29", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page 29 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of the picks before the choice (15)", "chrRnd 0 30", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page 30 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of the picks before the choice (16)", "chrRnd 0 31", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page 31 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of the picks before the choice (17)", "chrRnd 0 21", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 21 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of the picks before the choice (18)", "chrRnd 0 24", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of the picks before the choice (19)", "chrRnd 0 0 21", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of the picks before the choice (20)", "chrRnd 0 0 23", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 23 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of the picks before the choice (21)", "chrRnd 0 0 26", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 26 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of the picks before the choice (22)", "chrRnd 0 0 27", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 27 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of the picks before the choice (23)", "chrRnd 0 0 30", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 30 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of the picks before the choice (24)", "chrRnd 0 0 31", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 31 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of the picks before the choice (25)", "chrRnd 0 0 24", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 24 1
        page 【　医者の手下　】 1
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of the picks before the choice (26)", "chrRnd 0 0 28", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 28 1
        page 28 1
        page 【　医者の手下　】 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every branch of the picks before the choice (27)", "chrRnd 0 0 29", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 29 1
        page soundEffect 1
        page 【　医者の手下　】 1
        page 29 1
        page 【　医者の手下　】 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Taking the fruit first", "chrRnd 0 0 0 21; messSelectStart 3", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        playMidi 108 0
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        set 10524=1
        set 10538=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"Taking the fruit first (2)", "chrRnd 0 0 0 23; messSelectStart 3", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 23 1
        playMidi 108 0
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        set 10524=1
        set 10538=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"Taking the fruit first (3)", "chrRnd 0 0 0 24; messSelectStart 3", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 24 1
        playMidi 108 0
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        set 10524=1
        set 10538=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"Taking the fruit first (4)", "chrRnd 0 0 0 26; messSelectStart 3", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 26 1
        playMidi 108 0
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        set 10524=1
        set 10538=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"Taking the fruit first (5)", "chrRnd 0 0 0 27; messSelectStart 3", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 27 1
        playMidi 108 0
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        set 10524=1
        set 10538=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"Taking the fruit first (6)", "chrRnd 0 0 0 28; messSelectStart 3", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 28 1
        playMidi 108 0
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        set 10524=1
        set 10538=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"Taking the fruit first (7)", "chrRnd 0 0 0 29; messSelectStart 3", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 29 1
        playMidi 108 0
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        set 10524=1
        set 10538=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"Taking the fruit first (8)", "chrRnd 0 0 0 30; messSelectStart 3", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 30 1
        playMidi 108 0
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        set 10524=1
        set 10538=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"Taking the fruit first (9)", "chrRnd 0 0 0 31; messSelectStart 3", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 31 1
        playMidi 108 0
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        set 10524=1
        set 10538=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"Taking the fruit first (10)", "chrRnd 0 0 0 0 -1; messSelectStart 3 | chrRnd 0 0 0 0 22; messSelectStart 3 | chrRnd 0 0 0 0 24; messSelectStart 3 | chrRnd 0 0 0 0 25; messSelectStart 3 | chrRnd 0 0 0 0 99; messSelectStart 3 | chrRnd 0 0 0 noBranch; messSelectStart 3", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        playMidi 108 0
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        set 10524=1
        set 10538=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"Taking the fruit first (11)", "chrRnd 0 0 0 0 21; messSelectStart 3", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        playMidi 108 0
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page 21 1
        page hero 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        set 10524=1
        set 10538=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"Taking the fruit first (12)", "chrRnd 0 0 0 0 23; messSelectStart 3", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        playMidi 108 0
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page 23 1
        page hero 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        set 10524=1
        set 10538=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"Taking the fruit first (13)", "chrRnd 0 0 0 0 26; messSelectStart 3", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        playMidi 108 0
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page 26 1
        page hero 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        set 10524=1
        set 10538=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"Taking the fruit first (14)", "chrRnd 0 0 0 0 27; messSelectStart 3", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        playMidi 108 0
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page 27 1
        page hero 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        set 10524=1
        set 10538=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"Taking the fruit first (15)", "chrRnd 0 0 0 0 28; messSelectStart 3", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        playMidi 108 0
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page 28 1
        page hero 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        set 10524=1
        set 10538=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"Taking the fruit first (16)", "chrRnd 0 0 0 0 30; messSelectStart 3", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        playMidi 108 0
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page 30 1
        page hero 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        set 10524=1
        set 10538=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"Taking the fruit first (17)", "chrRnd 0 0 0 0 31; messSelectStart 3", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        playMidi 108 0
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page 31 1
        page hero 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        set 10524=1
        set 10538=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"Taking the fruit first (18)", "chrRnd 0 0 0 0 29; messSelectStart 3", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        playMidi 108 0
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page 29 1
        page hero 1
        page 29 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        set 10524=1
        set 10538=1
        addLove 21 1
        addLove 23 1
        addLove 24 1
        addLove 26 1
        addLove 27 1
        addLove 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"Punishing the doctor", "isAlone 1; chrRnd 0 0 23; messSelectStart 2", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        playMidi 10 0
        page hero 1
        page hero 1
        page doctor 1
        mapJump 404 1
        page doctor 1
        page comment 1
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 23 1
        page hero 1
        page doctor 1
        page hero 1
        page parameter 1
        playMidi 108 0
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        page doctor 1
        page 【　医者の手下　】 1
        set 10524=1
        set 10538=1
        addLove 29 1
        addHurt 21 1
        addHurt 23 1
        addHurt 24 1
        addHurt 26 1
        addHurt 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"Punishing the doctor (2)", "isAlone 1; chrRnd 0 0 24; messSelectStart 2", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        playMidi 10 0
        page hero 1
        page hero 1
        page doctor 1
        mapJump 404 1
        page doctor 1
        page comment 1
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 24 1
        page hero 1
        page doctor 1
        page hero 1
        page parameter 1
        playMidi 108 0
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        page doctor 1
        page 【　医者の手下　】 1
        set 10524=1
        set 10538=1
        addLove 29 1
        addHurt 21 1
        addHurt 23 1
        addHurt 24 1
        addHurt 26 1
        addHurt 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"Punishing the doctor (3)", "isAlone 1; chrRnd 0 0 26; messSelectStart 2", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        playMidi 10 0
        page hero 1
        page hero 1
        page doctor 1
        mapJump 404 1
        page doctor 1
        page comment 1
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 26 1
        page hero 1
        page doctor 1
        page hero 1
        page parameter 1
        playMidi 108 0
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        page doctor 1
        page 【　医者の手下　】 1
        set 10524=1
        set 10538=1
        addLove 29 1
        addHurt 21 1
        addHurt 23 1
        addHurt 24 1
        addHurt 26 1
        addHurt 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"Punishing the doctor (4)", "isAlone 1; chrRnd 0 0 28; messSelectStart 2", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        playMidi 10 0
        page hero 1
        page hero 1
        page doctor 1
        mapJump 404 1
        page doctor 1
        page comment 1
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 28 1
        page hero 1
        page doctor 1
        page hero 1
        page parameter 1
        playMidi 108 0
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        page doctor 1
        page 【　医者の手下　】 1
        set 10524=1
        set 10538=1
        addLove 29 1
        addHurt 21 1
        addHurt 23 1
        addHurt 24 1
        addHurt 26 1
        addHurt 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"Punishing the doctor (5)", "isAlone 1; chrRnd 0 0 27; messSelectStart 2", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        playMidi 10 0
        page hero 1
        page hero 1
        page doctor 1
        mapJump 404 1
        page doctor 1
        page comment 1
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 27 1
        page doctor 1
        page hero 1
        page parameter 1
        playMidi 108 0
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        page doctor 1
        page 【　医者の手下　】 1
        set 10524=1
        set 10538=1
        addLove 29 1
        addHurt 21 1
        addHurt 23 1
        addHurt 24 1
        addHurt 26 1
        addHurt 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"Punishing the doctor (6)", "isAlone 1; chrRnd 0 0 29; messSelectStart 2", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        playMidi 10 0
        page hero 1
        page hero 1
        page doctor 1
        mapJump 404 1
        page doctor 1
        page comment 1
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 29 1
        page doctor 1
        page hero 1
        page parameter 1
        playMidi 108 0
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        page doctor 1
        page 【　医者の手下　】 1
        set 10524=1
        set 10538=1
        addLove 29 1
        addHurt 21 1
        addHurt 23 1
        addHurt 24 1
        addHurt 26 1
        addHurt 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"Punishing the doctor (7)", "isAlone 1; chrRnd 0 0 21; messSelectStart 2", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        playMidi 10 0
        page hero 1
        page hero 1
        page doctor 1
        mapJump 404 1
        page doctor 1
        page comment 1
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page hero 1
        page hero 1
        page doctor 1
        page hero 1
        page parameter 1
        playMidi 108 0
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        page doctor 1
        page 【　医者の手下　】 1
        set 10524=1
        set 10538=1
        addLove 29 1
        addHurt 21 1
        addHurt 23 1
        addHurt 24 1
        addHurt 26 1
        addHurt 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"Punishing the doctor (8)", "isAlone 1; chrRnd 0 0 30; messSelectStart 2", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        playMidi 10 0
        page hero 1
        page hero 1
        page doctor 1
        mapJump 404 1
        page doctor 1
        page comment 1
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 30 1
        page hero 1
        page doctor 1
        page 30 1
        page hero 1
        page parameter 1
        playMidi 108 0
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        page doctor 1
        page 【　医者の手下　】 1
        set 10524=1
        set 10538=1
        addLove 29 1
        addHurt 21 1
        addHurt 23 1
        addHurt 24 1
        addHurt 26 1
        addHurt 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"Punishing the doctor (9)", "isAlone 1; chrRnd 0 0 31; messSelectStart 2", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        playMidi 10 0
        page hero 1
        page hero 1
        page doctor 1
        mapJump 404 1
        page doctor 1
        page comment 1
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 31 1
        page hero 1
        page doctor 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page parameter 1
        playMidi 108 0
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        page doctor 1
        page 【　医者の手下　】 1
        set 10524=1
        set 10538=1
        addLove 29 1
        addHurt 21 1
        addHurt 23 1
        addHurt 24 1
        addHurt 26 1
        addHurt 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"Punishing the doctor (10)", "isAlone 1; chrRnd 0 0 noBranch; messSelectStart 2", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        playMidi 10 0
        page hero 1
        page hero 1
        page doctor 1
        mapJump 404 1
        page doctor 1
        page comment 1
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page hero 1
        page parameter 1
        playMidi 108 0
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        page doctor 1
        page 【　医者の手下　】 1
        set 10524=1
        set 10538=1
        addLove 29 1
        addHurt 21 1
        addHurt 23 1
        addHurt 24 1
        addHurt 26 1
        addHurt 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"Punishing the doctor (11)", "messSelectStart 2", "10029=1", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        playMidi 10 0
        page hero 1
        page hero 1
        page doctor 1
        page 29 1
        page 29 1
        mapJump 404 1
        page doctor 1
        page comment 1
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page hero 1
        page parameter 1
        playMidi 108 0
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        page doctor 1
        page 【　医者の手下　】 1
        set 10524=1
        set 10538=1
        addLove 29 1
        addHurt 21 1
        addHurt 23 1
        addHurt 24 1
        addHurt 26 1
        addHurt 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"Punishing the doctor (12)", "messSelectStart 2", "10029=2", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        playMidi 10 0
        page hero 1
        page hero 1
        page doctor 1
        mapJump 404 1
        page doctor 1
        page comment 1
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page hero 1
        page parameter 1
        playMidi 108 0
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        page doctor 1
        page 【　医者の手下　】 1
        set 10524=1
        set 10538=1
        addLove 29 1
        addHurt 21 1
        addHurt 23 1
        addHurt 24 1
        addHurt 26 1
        addHurt 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"Forgiving the doctor alone or with each companion", "isAlone 0 0 1; messSelectStart 1", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        playMidi 3 0
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        page doctor 1
        page hero 1
        set 10538=1
        addLove 21 1
        addLove 24 1
        addHurt 27 1
        addHurt 29 1
        set 701=526
        mapJump 404 25
    )"},
    {"Forgiving the doctor alone or with each companion (2)", "chrRnd 0 0 0 21; messSelectStart 1", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        playMidi 3 0
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page hero 1
        set 10538=1
        addLove 21 1
        addLove 24 1
        addHurt 27 1
        addHurt 29 1
        set 701=526
        mapJump 404 25
    )"},
    {"Forgiving the doctor alone or with each companion (3)", "chrRnd 0 0 0 23; messSelectStart 1", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        playMidi 3 0
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 26 27 28 29 30 31
        page 23 1
        page hero 1
        set 10538=1
        addLove 21 1
        addLove 24 1
        addHurt 27 1
        addHurt 29 1
        set 701=526
        mapJump 404 25
    )"},
    {"Forgiving the doctor alone or with each companion (4)", "chrRnd 0 0 0 24; messSelectStart 1", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        playMidi 3 0
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 26 27 28 29 30 31
        page 24 1
        page hero 1
        set 10538=1
        addLove 21 1
        addLove 24 1
        addHurt 27 1
        addHurt 29 1
        set 701=526
        mapJump 404 25
    )"},
    {"Forgiving the doctor alone or with each companion (5)", "chrRnd 0 0 0 26; messSelectStart 1", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        playMidi 3 0
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 26 27 28 29 30 31
        page 26 1
        page hero 1
        set 10538=1
        addLove 21 1
        addLove 24 1
        addHurt 27 1
        addHurt 29 1
        set 701=526
        mapJump 404 25
    )"},
    {"Forgiving the doctor alone or with each companion (6)", "chrRnd 0 0 0 27; messSelectStart 1", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        playMidi 3 0
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 26 27 28 29 30 31
        page 27 1
        page hero 1
        set 10538=1
        addLove 21 1
        addLove 24 1
        addHurt 27 1
        addHurt 29 1
        set 701=526
        mapJump 404 25
    )"},
    {"The joke is remembered by the first witness still in the party", "", "10023=1 10563=1", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Forgiving the doctor alone or with each companion (7)", "chrRnd 0 0 0 28; messSelectStart 1", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        playMidi 3 0
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 26 27 28 29 30 31
        page 28 1
        page hero 1
        set 10538=1
        addLove 21 1
        addLove 24 1
        addHurt 27 1
        addHurt 29 1
        set 701=526
        mapJump 404 25
    )"},
    {"The joke is remembered by the first witness still in the party (2)", "", "10023=1 10537=2 10563=1", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Forgiving the doctor alone or with each companion (8)", "chrRnd 0 0 0 30; messSelectStart 1", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        playMidi 3 0
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 26 27 28 29 30 31
        page 30 1
        page hero 1
        set 10538=1
        addLove 21 1
        addLove 24 1
        addHurt 27 1
        addHurt 29 1
        set 701=526
        mapJump 404 25
    )"},
    {"The joke is remembered by the first witness still in the party (3)", "", "10537=1", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Forgiving the doctor alone or with each companion (9)", "chrRnd 0 0 0 31; messSelectStart 1", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        playMidi 3 0
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 26 27 28 29 30 31
        page 31 1
        page hero 1
        set 10538=1
        addLove 21 1
        addLove 24 1
        addHurt 27 1
        addHurt 29 1
        set 701=526
        mapJump 404 25
    )"},
    {"The joke is remembered by the first witness still in the party (4)", "", "10023=1 10024=1 10537=1 10563=1 10564=1", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page 23 1
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Forgiving the doctor alone or with each companion (10)", "chrRnd 0 0 0 29; messSelectStart 1", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        playMidi 3 0
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 26 27 28 29 30 31
        page 29 1
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        set 10538=1
        addLove 21 1
        addLove 24 1
        addHurt 27 1
        addHurt 29 1
        set 701=526
        mapJump 404 25
    )"},
    {"The joke is remembered by the first witness still in the party (5)", "", "10024=1 10537=1 10563=1 10564=1", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page 24 1
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Forgiving the doctor alone or with each companion (11)", "chrRnd 0 0 0 noBranch; messSelectStart 1", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        playMidi 3 0
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        set 10538=1
        addLove 21 1
        addLove 24 1
        addHurt 27 1
        addHurt 29 1
        set 701=526
        mapJump 404 25
    )"},
    {"The joke is remembered by the first witness still in the party (6)", "", "10023=2 10537=1 10563=1", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"The joke is remembered by the first witness still in the party (7)", "", "10025=1 10537=1 10565=1", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"The joke is remembered by the first witness still in the party (8)", "", "10026=1 10537=1 10566=1", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page 26 1
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"The joke is remembered by the first witness still in the party (9)", "", "10027=1 10537=1 10567=1", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page 27 1
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"The joke is remembered by the first witness still in the party (10)", "", "10028=1 10537=1 10568=1", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page 28 1
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"The joke is remembered by the first witness still in the party (11)", "", "10029=1 10030=1 10537=1 10569=1 10570=1", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page 29 1
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"The joke is remembered by the first witness still in the party (12)", "", "10030=1 10537=1 10570=1", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page 30 1
        page hero 1
        page 30 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"The joke is remembered by the first witness still in the party (13)", "", "10031=1 10537=1 10571=1", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Every choice result", "messSelectStart 2", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        playMidi 10 0
        page hero 1
        page hero 1
        page doctor 1
        mapJump 404 1
        page doctor 1
        page comment 1
        page hero 1
        page doctor 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page hero 1
        page parameter 1
        playMidi 108 0
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1 (group)
        page doctor 1
        page 【　医者の手下　】 1
        set 10524=1
        set 10538=1
        addLove 29 1
        addHurt 21 1
        addHurt 23 1
        addHurt 24 1
        addHurt 26 1
        addHurt 28 1
        set 701=526
        mapJump 404 25
    )"},
    {"Character twenty one pleads only when in the party", "", "10021=1", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page 21 1
        page 21 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Character twenty one pleads only when in the party (2)", "", "10021=2", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
    {"Alone nobody is overheard and the demand is the first pick", "isAlone 1; chrRnd 21", "", R"(
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 21 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
};

const vrtest::SceneCase kC1scene05_29[] = {
    {"Every branch of its picks", "chrRnd 21", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page tavernMaster 1
        mapJump 38 4
        page 【　少女　】 1
        mapJump 38 78
        page hero 1
        mapJump 38 6
        playMidi 3 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page 【　リーナ　】 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 【　リーナ　】 1
        clearCG 1
        mapJump 38 7
        set 10501=1
        clearDestination
        endScenario 500
        set 701=599
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"Every branch of its picks (2)", "chrRnd 23", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 23 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page tavernMaster 1
        mapJump 38 4
        page 【　少女　】 1
        mapJump 38 78
        page hero 1
        mapJump 38 6
        playMidi 3 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page 【　リーナ　】 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 【　リーナ　】 1
        clearCG 1
        mapJump 38 7
        set 10501=1
        clearDestination
        endScenario 500
        set 701=599
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"Every branch of its picks (3)", "chrRnd 24", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 24 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page tavernMaster 1
        mapJump 38 4
        page 【　少女　】 1
        mapJump 38 78
        page hero 1
        mapJump 38 6
        playMidi 3 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page 【　リーナ　】 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 【　リーナ　】 1
        clearCG 1
        mapJump 38 7
        set 10501=1
        clearDestination
        endScenario 500
        set 701=599
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"Every branch of its picks (4)", "chrRnd 26", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page tavernMaster 1
        mapJump 38 4
        page 【　少女　】 1
        mapJump 38 78
        page hero 1
        mapJump 38 6
        playMidi 3 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page 【　リーナ　】 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 【　リーナ　】 1
        clearCG 1
        mapJump 38 7
        set 10501=1
        clearDestination
        endScenario 500
        set 701=599
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"Every branch of its picks (5)", "chrRnd 27", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 27 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page tavernMaster 1
        mapJump 38 4
        page 【　少女　】 1
        mapJump 38 78
        page hero 1
        mapJump 38 6
        playMidi 3 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page 【　リーナ　】 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 【　リーナ　】 1
        clearCG 1
        mapJump 38 7
        set 10501=1
        clearDestination
        endScenario 500
        set 701=599
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"Every branch of its picks (6)", "chrRnd 28", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 28 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page tavernMaster 1
        mapJump 38 4
        page 【　少女　】 1
        mapJump 38 78
        page hero 1
        mapJump 38 6
        playMidi 3 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page 【　リーナ　】 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 【　リーナ　】 1
        clearCG 1
        mapJump 38 7
        set 10501=1
        clearDestination
        endScenario 500
        set 701=599
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"Every branch of its picks (7)", "chrRnd 29", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 29 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page tavernMaster 1
        mapJump 38 4
        page 【　少女　】 1
        mapJump 38 78
        page hero 1
        mapJump 38 6
        playMidi 3 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page 【　リーナ　】 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 【　リーナ　】 1
        clearCG 1
        mapJump 38 7
        set 10501=1
        clearDestination
        endScenario 500
        set 701=599
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"Every branch of its picks (8)", "chrRnd 30", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 30 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page tavernMaster 1
        mapJump 38 4
        page 【　少女　】 1
        mapJump 38 78
        page hero 1
        mapJump 38 6
        playMidi 3 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page 【　リーナ　】 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 【　リーナ　】 1
        clearCG 1
        mapJump 38 7
        set 10501=1
        clearDestination
        endScenario 500
        set 701=599
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"Every branch of its picks (9)", "chrRnd 31", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 31 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page tavernMaster 1
        mapJump 38 4
        page 【　少女　】 1
        mapJump 38 78
        page hero 1
        mapJump 38 6
        playMidi 3 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page 【　リーナ　】 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 【　リーナ　】 1
        clearCG 1
        mapJump 38 7
        set 10501=1
        clearDestination
        endScenario 500
        set 701=599
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"Every branch of its picks (10)", "chrRnd 0 -1 | chrRnd 0 22 | chrRnd 0 25 | chrRnd 0 99 | chrRnd noBranch | isAlone 1 | isAlone 2", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page tavernMaster 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page tavernMaster 1
        mapJump 38 4
        page 【　少女　】 1
        mapJump 38 78
        page hero 1
        mapJump 38 6
        playMidi 3 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page 【　リーナ　】 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 【　リーナ　】 1
        clearCG 1
        mapJump 38 7
        set 10501=1
        clearDestination
        endScenario 500
        set 701=599
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"Every branch of its picks (11)", "chrRnd 0 21", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page tavernMaster 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page tavernMaster 1
        mapJump 38 4
        page 【　少女　】 1
        mapJump 38 78
        page hero 1
        mapJump 38 6
        playMidi 3 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 【　リーナ　】 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 【　リーナ　】 1
        clearCG 1
        mapJump 38 7
        set 10501=1
        clearDestination
        endScenario 500
        set 701=599
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"Every branch of its picks (12)", "chrRnd 0 23", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page tavernMaster 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page tavernMaster 1
        mapJump 38 4
        page 【　少女　】 1
        mapJump 38 78
        page hero 1
        mapJump 38 6
        playMidi 3 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 23 1
        page 【　リーナ　】 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 【　リーナ　】 1
        clearCG 1
        mapJump 38 7
        set 10501=1
        clearDestination
        endScenario 500
        set 701=599
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"Every branch of its picks (13)", "chrRnd 0 24", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page tavernMaster 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page tavernMaster 1
        mapJump 38 4
        page 【　少女　】 1
        mapJump 38 78
        page hero 1
        mapJump 38 6
        playMidi 3 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 24 1
        page 【　リーナ　】 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 【　リーナ　】 1
        clearCG 1
        mapJump 38 7
        set 10501=1
        clearDestination
        endScenario 500
        set 701=599
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"Every branch of its picks (14)", "chrRnd 0 26", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page tavernMaster 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page tavernMaster 1
        mapJump 38 4
        page 【　少女　】 1
        mapJump 38 78
        page hero 1
        mapJump 38 6
        playMidi 3 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 26 1
        page 【　リーナ　】 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 【　リーナ　】 1
        clearCG 1
        mapJump 38 7
        set 10501=1
        clearDestination
        endScenario 500
        set 701=599
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"Every branch of its picks (15)", "chrRnd 0 27", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page tavernMaster 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page tavernMaster 1
        mapJump 38 4
        page 【　少女　】 1
        mapJump 38 78
        page hero 1
        mapJump 38 6
        playMidi 3 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 27 1
        page 【　リーナ　】 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 【　リーナ　】 1
        clearCG 1
        mapJump 38 7
        set 10501=1
        clearDestination
        endScenario 500
        set 701=599
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"Every branch of its picks (16)", "chrRnd 0 28", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page tavernMaster 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page tavernMaster 1
        mapJump 38 4
        page 【　少女　】 1
        mapJump 38 78
        page hero 1
        mapJump 38 6
        playMidi 3 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 28 1
        page 【　リーナ　】 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 【　リーナ　】 1
        clearCG 1
        mapJump 38 7
        set 10501=1
        clearDestination
        endScenario 500
        set 701=599
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"Every branch of its picks (17)", "chrRnd 0 29", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page tavernMaster 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page tavernMaster 1
        mapJump 38 4
        page 【　少女　】 1
        mapJump 38 78
        page hero 1
        mapJump 38 6
        playMidi 3 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 29 1
        page 【　リーナ　】 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 【　リーナ　】 1
        clearCG 1
        mapJump 38 7
        set 10501=1
        clearDestination
        endScenario 500
        set 701=599
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"Every branch of its picks (18)", "chrRnd 0 30", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page tavernMaster 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page tavernMaster 1
        mapJump 38 4
        page 【　少女　】 1
        mapJump 38 78
        page hero 1
        mapJump 38 6
        playMidi 3 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 30 1
        page 【　リーナ　】 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 【　リーナ　】 1
        clearCG 1
        mapJump 38 7
        set 10501=1
        clearDestination
        endScenario 500
        set 701=599
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"Every branch of its picks (19)", "chrRnd 0 31", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page tavernMaster 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page tavernMaster 1
        mapJump 38 4
        page 【　少女　】 1
        mapJump 38 78
        page hero 1
        mapJump 38 6
        playMidi 3 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 31 1
        page 【　リーナ　】 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 【　リーナ　】 1
        clearCG 1
        mapJump 38 7
        set 10501=1
        clearDestination
        endScenario 500
        set 701=599
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"The heros page has four wordings by alone and the beaten doctor", " | isAlone 1", "10524=1", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page tavernMaster 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page tavernMaster 1
        mapJump 38 4
        page 【　少女　】 1
        mapJump 38 78
        page hero 1
        mapJump 38 6
        playMidi 3 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page 【　リーナ　】 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 【　リーナ　】 1
        clearCG 1
        mapJump 38 7
        set 10501=1
        clearDestination
        endScenario 500
        set 701=599
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"The heros page has four wordings by alone and the beaten doctor (2)", "isAlone 1", "10524=2", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page tavernMaster 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page tavernMaster 1
        mapJump 38 4
        page 【　少女　】 1
        mapJump 38 78
        page hero 1
        mapJump 38 6
        playMidi 3 0
        drawBU 5 1 1 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page 【　リーナ　】 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page 25 1
        page 【　リーナ　】 1
        clearCG 1
        mapJump 38 7
        set 10501=1
        clearDestination
        endScenario 500
        set 701=599
        mapShow 78 0 1 10 0 0 0 2
    )"},
};

const vrtest::SceneCase kC1scene05_26[] = {
    {"Jumps to the doctors house and plays slot27", "", "", R"(
        mapJump 38 262
        playMidi 10 0
        page doctor 1
        page 【　男の声　】 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page doctor 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        page 【　男の声　】 1
        page doctor 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page doctor 1
        playMidi 9 0
        mapJump 404 4
        set 10539=1
        page hero 1
        mapJump 404 8
        page 【　医者の手下　】 1
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page doctor 1 (group)
        mapJump 404 5
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        page 【　医者の手下　】 1
        page doctor 1
        page 【　医者の手下　】 1
        mapJump 404 6
        page 【　医者の手下　】 1
        mapJump 404 7
        page 【　医者の手下　】 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page doctor 1
        mapJump 404 9
        page doctor 1
        page doctor 1
        page hero 1
        page doctor 1
        page doctor 1
        choose 3 [40 40 40]
        set 701=526
        mapJump 404 25
    )"},
};

TEST(Chap01Scenes, c1scene05_25) { vrtest::expectCases(c1scene05_25, kC1scene05_25, chap01test::kForm); }
TEST(Chap01Scenes, c1scene05_27) { vrtest::expectCases(c1scene05_27, kC1scene05_27, chap01test::kForm); }
TEST(Chap01Scenes, c1scene05_29) { vrtest::expectCases(c1scene05_29, kC1scene05_29, chap01test::kForm); }
TEST(Chap01Scenes, c1scene05_26) { vrtest::expectCases(c1scene05_26, kC1scene05_26, chap01test::kForm); }

} // namespace
