// Scenario 23, slot 14: the reading of the passage.
#include <gtest/gtest.h>

#include "chap02_cases.h"

namespace {

// Expected traces for scene 23, slot 14, one row per branch, in an unnamed namespace so the table
// is local to this file. Each row gives a label, the outcomes scripted for the chrRnd and isAlone
// queries in the order they are asked, the starting flag assignments, and the events expected in
// order. In an anyOrder line, the count before the colon is the sum of the per-speaker counts, so
// "anyOrder 10: mage 6, hero 4" is 6 + 4 = 10 pages. Every expected trace sets 701=2306 and ends
// with setDestination 11000.
const vrtest::SceneCase kC2scene23_14[] = {
    {"28 reads, with the old song; every pick draws 28", "chrRnd 28 28 28", "10028=1 11303=1", R"(
        playMidi 109 0
        anyOrder 10: mage 6, hero 4
        chrRnd 21 23 25 28 31
        page 28 1
        page hero 1
        page 28 1
        page mage 1
        page hero 1
        page 28 1
        set 12320=1
        anyOrder 8: hero 5, 28 3
        playMidi 4 0
        page 28 1
        page 28 1
        page hero 1
        page 28 1
        anyOrder 5: 28 2, hero 3
        anyOrder 8: 28 6, hero 2
        chrRnd 21 23 25 28 29
        page 28 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 6: 28 4, hero 2
        page hero 1
        page hero 1
        playMidi 109 0
        set 12321=1
        anyOrder 11: mage 6, hero 5
        set 701=2306
        set 12322=1
        setDestination 11000
    )"},
    {"28 reads without the song; 21, 21, 21", "chrRnd 21 21 21", "10028=1 10021=1", R"(
        playMidi 109 0
        anyOrder 10: mage 6, hero 4
        chrRnd 21 23 25 28 31
        page 21 1
        page hero 1
        page 21 1
        page mage 1
        page hero 1
        page 21 1
        set 12320=1
        anyOrder 8: hero 5, 28 3
        playMidi 4 0
        page 28 1
        page 28 1
        page hero 1
        page 28 1
        anyOrder 8: 28 6, hero 2
        chrRnd 21 23 25 28 29
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page 21 1
        page hero 1
        page hero 1
        page hero 1
        playMidi 109 0
        set 12321=1
        anyOrder 11: mage 6, hero 5
        set 701=2306
        set 12322=1
        setDestination 11000
    )"},
    {"28 reads; picks draw 23 then 23", "chrRnd noBranch 23 23", "10028=1", R"(
        playMidi 109 0
        anyOrder 10: mage 6, hero 4
        chrRnd 21 23 25 28 31
        page hero 1
        set 12320=1
        anyOrder 8: hero 5, 28 3
        playMidi 4 0
        page 28 1
        page 28 1
        page hero 1
        page 28 1
        anyOrder 8: 28 6, hero 2
        chrRnd 21 23 25 28 29
        page 23 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page 23 1
        page hero 1
        page hero 1
        page hero 1
        playMidi 109 0
        set 12321=1
        anyOrder 11: mage 6, hero 5
        set 701=2306
        set 12322=1
        setDestination 11000
    )"},
    {"28 away (in-party register 2): another reads; picks draw 23 then 23", "chrRnd noBranch 23 23", "10028=2", R"(
        playMidi 109 0
        page mage 1
        page hero 1
        page mage 1
        page hero 1
        page mage 1
        page mage 1
        page hero 1
        page mage 1
        page hero 1
        page mage 1
        chrRnd 21 23 25 28 31
        page hero 1
        set 12320=1
        page mage 1
        page mage 1
        page hero 1
        page mage 1
        page hero 1
        page mage 1
        page hero 1
        page mage 1
        page hero 1
        page mage 1
        page hero 1
        set 12322=1
        page hero 1
        page mage 1
        page hero 1
        page mage 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "俺たちの誰も、読めなくてな。"
        page mage 1
        page mage 1
        page hero 1
        page mage 1
        page mage 1
        page mage 1
        page mage 1
        page hero 1
        page mage 1
        page mage 1
        page mage 1
        page hero 1
        page mage 1
        chrRnd 24 26 27 29 30
        page mage 1
        page hero 1
        isAlone 24 26 27 29 30 (== 1)
        chrRnd 24 26 27 29 30
        page hero 1
        page hero 1
        page hero 1
        page mage 1
        set 701=2306
        set 12323=1
        setDestination 11000
    )"},
    {"28 reads; picks draw 25 then 24", "chrRnd noBranch 25 24", "10028=1", R"(
        playMidi 109 0
        anyOrder 10: mage 6, hero 4
        chrRnd 21 23 25 28 31
        page hero 1
        set 12320=1
        anyOrder 8: hero 5, 28 3
        playMidi 4 0
        page 28 1
        page 28 1
        page hero 1
        page 28 1
        anyOrder 8: 28 6, hero 2
        chrRnd 21 23 25 28 29
        page 25 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 5: 24 3, hero 2
        page hero 1
        page hero 1
        playMidi 109 0
        set 12321=1
        anyOrder 11: mage 6, hero 5
        set 701=2306
        set 12322=1
        setDestination 11000
    )"},
    {"28 reads; picks draw 29 then 25", "chrRnd noBranch 29 25", "10028=1", R"(
        playMidi 109 0
        anyOrder 10: mage 6, hero 4
        chrRnd 21 23 25 28 31
        page hero 1
        set 12320=1
        anyOrder 8: hero 5, 28 3
        playMidi 4 0
        page 28 1
        page 28 1
        page hero 1
        page 28 1
        anyOrder 8: 28 6, hero 2
        chrRnd 21 23 25 28 29
        page 29 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page hero 1
        playMidi 109 0
        set 12321=1
        anyOrder 11: mage 6, hero 5
        set 701=2306
        set 12322=1
        setDestination 11000
    )"},
    {"28 reads; picks draw 31 then 26", "chrRnd noBranch 31 26", "10028=1", R"(
        playMidi 109 0
        anyOrder 10: mage 6, hero 4
        chrRnd 21 23 25 28 31
        page hero 1
        set 12320=1
        anyOrder 8: hero 5, 28 3
        playMidi 4 0
        page 28 1
        page 28 1
        page hero 1
        page 28 1
        anyOrder 8: 28 6, hero 2
        chrRnd 21 23 25 28 29
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 5: 26 3, hero 2
        page hero 1
        page hero 1
        playMidi 109 0
        set 12321=1
        anyOrder 11: mage 6, hero 5
        set 701=2306
        set 12322=1
        setDestination 11000
    )"},
    {"28 reads; picks draw 21 then 27", "chrRnd noBranch 21 27", "10028=1", R"(
        playMidi 109 0
        anyOrder 10: mage 6, hero 4
        chrRnd 21 23 25 28 31
        page hero 1
        set 12320=1
        anyOrder 8: hero 5, 28 3
        playMidi 4 0
        page 28 1
        page 28 1
        page hero 1
        page 28 1
        anyOrder 8: 28 6, hero 2
        chrRnd 21 23 25 28 29
        page 21 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page 27 1
        page 27 1
        page hero 1
        page hero 1
        page hero 1
        playMidi 109 0
        set 12321=1
        anyOrder 11: mage 6, hero 5
        set 701=2306
        set 12322=1
        setDestination 11000
    )"},
    {"28 reads; picks draw 23 then 29", "chrRnd noBranch 23 29", "10028=1", R"(
        playMidi 109 0
        anyOrder 10: mage 6, hero 4
        chrRnd 21 23 25 28 31
        page hero 1
        set 12320=1
        anyOrder 8: hero 5, 28 3
        playMidi 4 0
        page 28 1
        page 28 1
        page hero 1
        page 28 1
        anyOrder 8: 28 6, hero 2
        chrRnd 21 23 25 28 29
        page 23 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page 29 1
        page 29 1
        page hero 1
        page hero 1
        page hero 1
        playMidi 109 0
        set 12321=1
        anyOrder 11: mage 6, hero 5
        set 701=2306
        set 12322=1
        setDestination 11000
    )"},
    {"28 reads; picks draw 25 then 30", "chrRnd noBranch 25 30", "10028=1", R"(
        playMidi 109 0
        anyOrder 10: mage 6, hero 4
        chrRnd 21 23 25 28 31
        page hero 1
        set 12320=1
        anyOrder 8: hero 5, 28 3
        playMidi 4 0
        page 28 1
        page 28 1
        page hero 1
        page 28 1
        anyOrder 8: 28 6, hero 2
        chrRnd 21 23 25 28 29
        page 25 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page 30 1
        page hero 1
        page hero 1
        page hero 1
        playMidi 109 0
        set 12321=1
        anyOrder 11: mage 6, hero 5
        set 701=2306
        set 12322=1
        setDestination 11000
    )"},
    {"28 reads; picks draw 28 then 31", "chrRnd noBranch 28 31", "10028=1", R"(
        playMidi 109 0
        anyOrder 10: mage 6, hero 4
        chrRnd 21 23 25 28 31
        page hero 1
        set 12320=1
        anyOrder 8: hero 5, 28 3
        playMidi 4 0
        page 28 1
        page 28 1
        page hero 1
        page 28 1
        anyOrder 8: 28 6, hero 2
        chrRnd 21 23 25 28 29
        page 28 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page 31 1
        page 31 1
        page hero 1
        page hero 1
        page hero 1
        playMidi 109 0
        set 12321=1
        anyOrder 11: mage 6, hero 5
        set 701=2306
        set 12322=1
        setDestination 11000
    )"},
    {"28 reads; the last picks name nobody", "chrRnd noBranch noBranch noBranch", "10028=1", R"(
        playMidi 109 0
        anyOrder 10: mage 6, hero 4
        chrRnd 21 23 25 28 31
        page hero 1
        set 12320=1
        anyOrder 8: hero 5, 28 3
        playMidi 4 0
        page 28 1
        page 28 1
        page hero 1
        page 28 1
        anyOrder 8: 28 6, hero 2
        chrRnd 21 23 25 28 29
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        playMidi 109 0
        set 12321=1
        anyOrder 11: mage 6, hero 5
        set 701=2306
        set 12322=1
        setDestination 11000
    )"},
    {"21 reads; picks 21, 21", "chrRnd 21 21 21 21", "10021=1", R"(
        playMidi 109 0
        anyOrder 10: mage 6, hero 4
        chrRnd 21 23 25 28 31
        page 21 1
        page hero 1
        page 21 1
        page mage 1
        page hero 1
        page 21 1
        set 12320=1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 23 25 31
        page 21 1
        page 21 1
        page hero 1
        playMidi 4 0
        anyOrder 13: 21 9, hero 4
        playMidi 109 0
        chrRnd 21 23 24 25
        page 21 1
        chrRnd 21 24 25 31
        anyOrder 5: 21 3, hero 2
        page hero 1
        page hero 1
        set 12321=1
        anyOrder 11: mage 6, hero 5
        set 701=2306
        set 12322=1
        setDestination 11000
    )"},
    {"23 reads; picks 23, 24", "chrRnd 23 23 23 24", "10023=1", R"(
        playMidi 109 0
        anyOrder 10: mage 6, hero 4
        chrRnd 21 23 25 28 31
        page 23 1
        page hero 1
        page 23 1
        page mage 1
        page hero 1
        page 23 1
        set 12320=1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 23 25 31
        page 23 1
        page 23 1
        page hero 1
        playMidi 4 0
        anyOrder 12: 23 9, hero 3
        playMidi 109 0
        chrRnd 21 23 24 25
        page 23 1
        chrRnd 21 24 25 31
        anyOrder 5: 24 3, hero 2
        page hero 1
        page hero 1
        set 12321=1
        anyOrder 11: mage 6, hero 5
        set 701=2306
        set 12322=1
        setDestination 11000
    )"},
    {"25 reads; picks 24, 25", "chrRnd 25 25 24 25", "10025=1", R"(
        playMidi 109 0
        anyOrder 10: mage 6, hero 4
        chrRnd 21 23 25 28 31
        page 25 1
        page hero 1
        page 25 1
        page mage 1
        page hero 1
        page 25 1
        set 12320=1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 23 25 31
        anyOrder 7: 25 4, hero 3
        playMidi 4 0
        anyOrder 12: 25 9, hero 3
        playMidi 109 0
        chrRnd 21 23 24 25
        page 24 1
        chrRnd 21 24 25 31
        page 25 1
        page 25 1
        page hero 1
        page hero 1
        page hero 1
        set 12321=1
        anyOrder 11: mage 6, hero 5
        set 701=2306
        set 12322=1
        setDestination 11000
    )"},
    {"31 reads; picks 25, 31", "chrRnd 31 31 25 31", "10031=1", R"(
        playMidi 109 0
        anyOrder 10: mage 6, hero 4
        chrRnd 21 23 25 28 31
        page 31 1
        page hero 1
        page 31 1
        page mage 1
        page hero 1
        page 31 1
        set 12320=1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 23 25 31
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        playMidi 4 0
        anyOrder 13: 31 9, hero 4
        playMidi 109 0
        chrRnd 21 23 24 25
        page 25 1
        chrRnd 21 24 25 31
        page 31 1
        page 31 1
        page hero 1
        page hero 1
        page hero 1
        set 12321=1
        anyOrder 11: mage 6, hero 5
        set 701=2306
        set 12322=1
        setDestination 11000
    )"},
    {"a reader along but no pick names anyone: 31's page, the passage unread, the mage reads", "chrRnd noBranch noBranch noBranch noBranch noBranch noBranch; isAlone 0 0", "10031=1", R"(
        playMidi 109 0
        anyOrder 10: mage 6, hero 4
        chrRnd 21 23 25 28 31
        page hero 1
        set 12320=1
        page hero 1
        page hero 1
        page hero 1
        chrRnd 21 23 25 31
        playMidi 109 0
        chrRnd 21 23 24 25
        page 31 1
        chrRnd 21 24 25 31
        page hero 1
        page hero 1
        set 12321=1
        anyOrder 11: mage 6, hero 5
        set 701=2306
        set 12322=1
        setDestination 11000
    )"},
    {"no reader: the mage reads to the hero alone", "chrRnd noBranch noBranch; isAlone 1 1", "", R"(
        playMidi 109 0
        anyOrder 10: mage 6, hero 4
        chrRnd 21 23 25 28 31
        page hero 1
        set 12320=1
        anyOrder 11: mage 6, hero 5
        set 12322=1
        page hero 1
        page mage 1
        page hero 1
        page mage 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (alone) "俺一人じゃ、読めなくてな。"
        anyOrder 13: mage 10, hero 3
        chrRnd 24 26 27 29 30
        page mage 1
        page hero 1
        isAlone 24 26 27 29 30 (== 1)
        page mage 1
        page mage 1
        page mage 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page mage 1
        set 701=2306
        set 12323=1
        setDestination 11000
    )"},
    {"no reader: the mage reads; 24 remarks and points out the tower", "chrRnd 24 24 24; isAlone 0 0", "", R"(
        playMidi 109 0
        anyOrder 10: mage 6, hero 4
        chrRnd 21 23 25 28 31
        page hero 1
        set 12320=1
        anyOrder 11: mage 6, hero 5
        set 12322=1
        page hero 1
        page mage 1
        page hero 1
        page mage 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "俺たちの誰も、読めなくてな。"
        anyOrder 13: mage 10, hero 3
        chrRnd 24 26 27 29 30
        page 24 1
        isAlone 24 26 27 29 30 (== 1)
        chrRnd 24 26 27 29 30
        anyOrder 5: 24 3, hero 2
        page hero 1
        page hero 1
        page hero 1
        page mage 1
        set 701=2306
        set 12323=1
        setDestination 11000
    )"},
    {"no reader: the mage reads; 26 remarks and points out the tower", "chrRnd 26 26 26; isAlone 0 0", "", R"(
        playMidi 109 0
        anyOrder 10: mage 6, hero 4
        chrRnd 21 23 25 28 31
        page hero 1
        set 12320=1
        anyOrder 11: mage 6, hero 5
        set 12322=1
        page hero 1
        page mage 1
        page hero 1
        page mage 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "俺たちの誰も、読めなくてな。"
        anyOrder 13: mage 10, hero 3
        chrRnd 24 26 27 29 30
        page 26 1
        isAlone 24 26 27 29 30 (== 1)
        chrRnd 24 26 27 29 30
        anyOrder 5: 26 3, hero 2
        page hero 1
        page hero 1
        page hero 1
        page mage 1
        set 701=2306
        set 12323=1
        setDestination 11000
    )"},
    {"no reader: the mage reads; 27 remarks and points out the tower", "chrRnd 27 27 27; isAlone 0 0", "", R"(
        playMidi 109 0
        anyOrder 10: mage 6, hero 4
        chrRnd 21 23 25 28 31
        page hero 1
        set 12320=1
        anyOrder 11: mage 6, hero 5
        set 12322=1
        page hero 1
        page mage 1
        page hero 1
        page mage 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "俺たちの誰も、読めなくてな。"
        anyOrder 13: mage 10, hero 3
        chrRnd 24 26 27 29 30
        page 27 1
        isAlone 24 26 27 29 30 (== 1)
        chrRnd 24 26 27 29 30
        page 27 1
        page 27 1
        page 27 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page mage 1
        set 701=2306
        set 12323=1
        setDestination 11000
    )"},
    {"no reader: the mage reads; 29 remarks and points out the tower", "chrRnd 29 29 29; isAlone 0 0", "", R"(
        playMidi 109 0
        anyOrder 10: mage 6, hero 4
        chrRnd 21 23 25 28 31
        page hero 1
        set 12320=1
        anyOrder 11: mage 6, hero 5
        set 12322=1
        page hero 1
        page mage 1
        page hero 1
        page mage 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "俺たちの誰も、読めなくてな。"
        anyOrder 13: mage 10, hero 3
        chrRnd 24 26 27 29 30
        page 29 1
        page hero 1
        isAlone 24 26 27 29 30 (== 1)
        chrRnd 24 26 27 29 30
        anyOrder 5: 29 3, hero 2
        page hero 1
        page hero 1
        page hero 1
        page mage 1
        set 701=2306
        set 12323=1
        setDestination 11000
    )"},
    {"no reader: the mage reads; 30 remarks and points out the tower", "chrRnd 30 30 30; isAlone 0 0", "", R"(
        playMidi 109 0
        anyOrder 10: mage 6, hero 4
        chrRnd 21 23 25 28 31
        page hero 1
        set 12320=1
        anyOrder 11: mage 6, hero 5
        set 12322=1
        page hero 1
        page mage 1
        page hero 1
        page mage 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "俺たちの誰も、読めなくてな。"
        anyOrder 13: mage 10, hero 3
        chrRnd 24 26 27 29 30
        page 30 1
        page hero 1
        isAlone 24 26 27 29 30 (== 1)
        chrRnd 24 26 27 29 30
        anyOrder 5: 30 3, hero 2
        page hero 1
        page hero 1
        page hero 1
        page mage 1
        set 701=2306
        set 12323=1
        setDestination 11000
    )"},
    {"no reader; the picks name nobody", "chrRnd noBranch noBranch noBranch; isAlone 0 0", "", R"(
        playMidi 109 0
        anyOrder 10: mage 6, hero 4
        chrRnd 21 23 25 28 31
        page hero 1
        set 12320=1
        anyOrder 11: mage 6, hero 5
        set 12322=1
        page hero 1
        page mage 1
        page hero 1
        page mage 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "俺たちの誰も、読めなくてな。"
        anyOrder 13: mage 10, hero 3
        chrRnd 24 26 27 29 30
        page mage 1
        page hero 1
        isAlone 24 26 27 29 30 (== 1)
        chrRnd 24 26 27 29 30
        page hero 1
        page hero 1
        page hero 1
        page mage 1
        set 701=2306
        set 12323=1
        setDestination 11000
    )"},
    {"12321 already set: the mage's reading is skipped", "chrRnd noBranch", "12321=1", R"(
        playMidi 109 0
        anyOrder 10: mage 6, hero 4
        chrRnd 21 23 25 28 31
        page hero 1
        set 12320=1
        anyOrder 11: mage 6, hero 5
        set 701=2306
        set 12322=1
        setDestination 11000
    )"},
};

// Registers the table as one GoogleTest case in suite Chap02Scenes and hands the scene function
// c2scene23_14, the row table and chap02test::kForm to vrtest::expectCases. Any row added to
// kC2scene23_14 is picked up here without other changes. The rows show how the branches differ.
// With 10028=1 and no 12321 preset, the trace sets 12320, 12321 and 12322 in that order. With no
// reader flag, it takes the mage's branch and sets 12323 instead of 12321. Presetting 12321=1
// shrinks the trace to nine events.
TEST(Chap02Scenes, c2scene23_14) { vrtest::expectCases(c2scene23_14, kC2scene23_14, chap02test::kForm); }

} // namespace

