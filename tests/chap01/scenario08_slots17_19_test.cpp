// Scenario 8, slots 17 and 19: every branch of the companion picks, the
// nested picks of characters 26 and 29, and what the scenes leave behind.
#include <gtest/gtest.h>

#include "chap01_cases.h"

namespace {

const vrtest::SceneCase kC1scene08_17[] = {
    {"Every branch of the pick then the way in", "isAlone 1", "", R"(
        playMidi 102 0
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page 27 1
        page hero 1
        page 27 1
        set 10812=1
        mapJump 35 1
        set 701=816
        mapShow 60 2 1 1 0 0 0 2
    )"},
    {"Every branch of the pick then the way in (2)", "chrRnd 21 | isAlone 2; chrRnd 21", "", R"(
        playMidi 102 0
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 21 1
        page hero 1
        set 10812=1
        mapJump 35 1
        set 701=816
        mapShow 60 2 1 1 0 0 0 2
    )"},
    {"Every branch of the pick then the way in (3)", "chrRnd 23", "", R"(
        playMidi 102 0
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 23 1
        page hero 1
        set 10812=1
        mapJump 35 1
        set 701=816
        mapShow 60 2 1 1 0 0 0 2
    )"},
    {"Every branch of the pick then the way in (4)", "chrRnd 24", "", R"(
        playMidi 102 0
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        set 10812=1
        mapJump 35 1
        set 701=816
        mapShow 60 2 1 1 0 0 0 2
    )"},
    {"Every branch of the pick then the way in (5)", "chrRnd 25", "", R"(
        playMidi 102 0
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 25 1
        page 27 1
        set 10812=1
        mapJump 35 1
        set 701=816
        mapShow 60 2 1 1 0 0 0 2
    )"},
    {"Every branch of the pick then the way in (6)", "chrRnd 28", "", R"(
        playMidi 102 0
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 28 1
        page 27 1
        page hero 1
        set 10812=1
        mapJump 35 1
        set 701=816
        mapShow 60 2 1 1 0 0 0 2
    )"},
    {"Every branch of the pick then the way in (7)", "chrRnd 30", "", R"(
        playMidi 102 0
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 30 1
        page 27 1
        page hero 1
        set 10812=1
        mapJump 35 1
        set 701=816
        mapShow 60 2 1 1 0 0 0 2
    )"},
    {"Every branch of the pick then the way in (8)", "chrRnd 31", "", R"(
        playMidi 102 0
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 31 1
        page hero 1
        page 27 1
        set 10812=1
        mapJump 35 1
        set 701=816
        mapShow 60 2 1 1 0 0 0 2
    )"},
    {"Every branch of the pick then the way in (9)", " | chrRnd 22 | chrRnd 27", "", R"(
        playMidi 102 0
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        set 10812=1
        mapJump 35 1
        set 701=816
        mapShow 60 2 1 1 0 0 0 2
    )"},
    {"Every branch of the pick then the way in (10)", "chrRnd 26 21", "", R"(
        playMidi 102 0
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        chrRnd 21 23 24 25 28 29 30 31
        page 21 1
        page hero 1
        page 27 1
        set 10812=1
        mapJump 35 1
        set 701=816
        mapShow 60 2 1 1 0 0 0 2
    )"},
    {"Every branch of the pick then the way in (11)", "chrRnd 26 23", "", R"(
        playMidi 102 0
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        chrRnd 21 23 24 25 28 29 30 31
        page 23 1
        set 10812=1
        mapJump 35 1
        set 701=816
        mapShow 60 2 1 1 0 0 0 2
    )"},
    {"Every branch of the pick then the way in (12)", "chrRnd 26 24", "", R"(
        playMidi 102 0
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        chrRnd 21 23 24 25 28 29 30 31
        page 24 1
        page hero 1
        set 10812=1
        mapJump 35 1
        set 701=816
        mapShow 60 2 1 1 0 0 0 2
    )"},
    {"Every branch of the pick then the way in (13)", "chrRnd 26 25", "", R"(
        playMidi 102 0
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        chrRnd 21 23 24 25 28 29 30 31
        page 25 1
        page hero 1
        set 10812=1
        mapJump 35 1
        set 701=816
        mapShow 60 2 1 1 0 0 0 2
    )"},
    {"Every branch of the pick then the way in (14)", "chrRnd 26 28", "", R"(
        playMidi 102 0
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        chrRnd 21 23 24 25 28 29 30 31
        page 28 1
        page 27 1
        set 10812=1
        mapJump 35 1
        set 701=816
        mapShow 60 2 1 1 0 0 0 2
    )"},
    {"Every branch of the pick then the way in (15)", "chrRnd 26 29", "", R"(
        playMidi 102 0
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        chrRnd 21 23 24 25 28 29 30 31
        page 29 1
        page 26 1
        page 27 1
        page hero 1
        page 29 1
        page 27 1
        page hero 1
        set 10812=1
        mapJump 35 1
        set 701=816
        mapShow 60 2 1 1 0 0 0 2
    )"},
    {"Every branch of the pick then the way in (16)", "chrRnd 26 30", "", R"(
        playMidi 102 0
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        chrRnd 21 23 24 25 28 29 30 31
        page 30 1
        page hero 1
        page 26 1
        set 10812=1
        mapJump 35 1
        set 701=816
        mapShow 60 2 1 1 0 0 0 2
    )"},
    {"Every branch of the pick then the way in (17)", "chrRnd 26 31", "", R"(
        playMidi 102 0
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        chrRnd 21 23 24 25 28 29 30 31
        page 31 1
        page 27 1
        set 10812=1
        mapJump 35 1
        set 701=816
        mapShow 60 2 1 1 0 0 0 2
    )"},
    {"Every branch of the pick then the way in (18)", "chrRnd 26 26", "", R"(
        playMidi 102 0
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        chrRnd 21 23 24 25 28 29 30 31
        page hero 1
        page 27 1
        page hero 1
        set 10812=1
        mapJump 35 1
        set 701=816
        mapShow 60 2 1 1 0 0 0 2
    )"},
    {"Every branch of the pick then the way in (19)", "chrRnd 29 21", "", R"(
        playMidi 102 0
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 29 1
        chrRnd 21 23 24 25 26 28 30 31
        page 21 1
        page 29 1
        page 21 1
        page hero 1
        set 10812=1
        mapJump 35 1
        set 701=816
        mapShow 60 2 1 1 0 0 0 2
    )"},
    {"Every branch of the pick then the way in (20)", "chrRnd 29 23", "", R"(
        playMidi 102 0
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 29 1
        chrRnd 21 23 24 25 26 28 30 31
        page 23 1
        page 29 1
        page hero 1
        page 29 1
        page 27 1
        page 23 1
        set 10812=1
        mapJump 35 1
        set 701=816
        mapShow 60 2 1 1 0 0 0 2
    )"},
    {"Every branch of the pick then the way in (21)", "chrRnd 29 24", "", R"(
        playMidi 102 0
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 29 1
        chrRnd 21 23 24 25 26 28 30 31
        page 24 1
        page 29 1
        page 24 1
        page 29 1
        page 27 1
        page 29 1
        set 10812=1
        mapJump 35 1
        set 701=816
        mapShow 60 2 1 1 0 0 0 2
    )"},
    {"Every branch of the pick then the way in (22)", "chrRnd 29 25", "", R"(
        playMidi 102 0
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 29 1
        chrRnd 21 23 24 25 26 28 30 31
        page 25 1
        page 29 1
        page 25 1
        page 29 1
        page hero 1
        page 29 1
        set 10812=1
        mapJump 35 1
        set 701=816
        mapShow 60 2 1 1 0 0 0 2
    )"},
    {"Every branch of the pick then the way in (23)", "chrRnd 29 26", "", R"(
        playMidi 102 0
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 29 1
        chrRnd 21 23 24 25 26 28 30 31
        page 26 1
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        page 26 1
        page 29 1
        page hero 1
        page 29 1
        set 10812=1
        mapJump 35 1
        set 701=816
        mapShow 60 2 1 1 0 0 0 2
    )"},
    {"Every branch of the pick then the way in (24)", "chrRnd 29 28", "", R"(
        playMidi 102 0
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 29 1
        chrRnd 21 23 24 25 26 28 30 31
        page 28 1
        page hero 1
        page 27 1
        set 10812=1
        mapJump 35 1
        set 701=816
        mapShow 60 2 1 1 0 0 0 2
    )"},
    {"Every branch of the pick then the way in (25)", "chrRnd 29 30", "", R"(
        playMidi 102 0
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 29 1
        chrRnd 21 23 24 25 26 28 30 31
        page 30 1
        page hero 1
        page 29 1
        set 10812=1
        mapJump 35 1
        set 701=816
        mapShow 60 2 1 1 0 0 0 2
    )"},
    {"Every branch of the pick then the way in (26)", "chrRnd 29 31", "", R"(
        playMidi 102 0
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 29 1
        chrRnd 21 23 24 25 26 28 30 31
        page 31 1
        page 29 1
        page 29 1
        page hero 1
        set 10812=1
        mapJump 35 1
        set 701=816
        mapShow 60 2 1 1 0 0 0 2
    )"},
    {"Every branch of the pick then the way in (27)", "chrRnd 29 29", "", R"(
        playMidi 102 0
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 29 1
        chrRnd 21 23 24 25 26 28 30 31
        page hero 1
        page 29 1
        page 27 1
        page hero 1
        page 29 1
        set 10812=1
        mapJump 35 1
        set 701=816
        mapShow 60 2 1 1 0 0 0 2
    )"},
    {"Play again in full the flags are never tested", "isAlone 1", "10812=1 10813=1", R"(
        playMidi 102 0
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page 27 1
        page hero 1
        page 27 1
        mapJump 35 1
        set 701=816
        mapShow 60 2 1 1 0 0 0 2
    )"},
};

const vrtest::SceneCase kC1scene08_19[] = {
    {"Every branch of the pick then the flag", "isAlone 1", "", R"(
        playMidi 107 0
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1
        page 27 1
        set 10813=1
    )"},
    {"Every branch of the pick then the flag (2)", "chrRnd 21", "", R"(
        playMidi 107 0
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 21 1
        page 27 1
        set 10813=1
    )"},
    {"Every branch of the pick then the flag (3)", "chrRnd 23", "", R"(
        playMidi 107 0
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 23 1
        page 27 1
        set 10813=1
    )"},
    {"Every branch of the pick then the flag (4)", "chrRnd 24", "", R"(
        playMidi 107 0
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 24 1
        page 27 1
        set 10813=1
    )"},
    {"Every branch of the pick then the flag (5)", "chrRnd 25", "", R"(
        playMidi 107 0
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 27 1
        page 25 1
        page 27 1
        page 25 1
        page hero 1
        set 10813=1
    )"},
    {"Every branch of the pick then the flag (6)", "chrRnd 28", "", R"(
        playMidi 107 0
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 28 1
        page 27 1
        page hero 1
        set 10813=1
    )"},
    {"Every branch of the pick then the flag (7)", "chrRnd 29", "", R"(
        playMidi 107 0
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 29 1
        page hero 1
        page 27 1
        set 10813=1
    )"},
    {"Every branch of the pick then the flag (8)", "chrRnd 30", "", R"(
        playMidi 107 0
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page hero 1
        page 30 1
        page 27 1
        set 10813=1
    )"},
    {"Every branch of the pick then the flag (9)", "chrRnd 31", "", R"(
        playMidi 107 0
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 31 1
        page hero 1
        page 27 1
        set 10813=1
    )"},
    {"Every branch of the pick then the flag (10)", "chrRnd 27", "", R"(
        playMidi 107 0
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        set 10813=1
    )"},
    {"Every branch of the pick then the flag (11)", "isAlone 0 1; chrRnd 26", "", R"(
        playMidi 107 0
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        page hero 1
        page 27 1
        isAlone 21 23 24 25 28 29 30 31 (== 1)
        page 26 1
        set 10813=1
    )"},
    {"Every branch of the pick then the flag (12)", "chrRnd 26 21 | isAlone 2 2; chrRnd 26 21", "", R"(
        playMidi 107 0
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        page hero 1
        page 27 1
        isAlone 21 23 24 25 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 28 29 30 31
        page 21 1
        set 10813=1
    )"},
    {"Every branch of the pick then the flag (13)", "chrRnd 26 23", "", R"(
        playMidi 107 0
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        page hero 1
        page 27 1
        isAlone 21 23 24 25 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 28 29 30 31
        page 23 1
        set 10813=1
    )"},
    {"Every branch of the pick then the flag (14)", "chrRnd 26 24", "", R"(
        playMidi 107 0
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        page hero 1
        page 27 1
        isAlone 21 23 24 25 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 28 29 30 31
        page 24 1
        page hero 1
        set 10813=1
    )"},
    {"Every branch of the pick then the flag (15)", "chrRnd 26 25", "", R"(
        playMidi 107 0
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        page hero 1
        page 27 1
        isAlone 21 23 24 25 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 28 29 30 31
        page 25 1
        set 10813=1
    )"},
    {"Every branch of the pick then the flag (16)", "chrRnd 26 28", "", R"(
        playMidi 107 0
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        page hero 1
        page 27 1
        isAlone 21 23 24 25 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 28 29 30 31
        page 28 1
        set 10813=1
    )"},
    {"Every branch of the pick then the flag (17)", "chrRnd 26 29", "", R"(
        playMidi 107 0
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        page hero 1
        page 27 1
        isAlone 21 23 24 25 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 28 29 30 31
        page 29 1
        page 26 1
        set 10813=1
    )"},
    {"Every branch of the pick then the flag (18)", "chrRnd 26 30", "", R"(
        playMidi 107 0
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        page hero 1
        page 27 1
        isAlone 21 23 24 25 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 28 29 30 31
        page 30 1
        set 10813=1
    )"},
    {"Every branch of the pick then the flag (19)", "chrRnd 26 31", "", R"(
        playMidi 107 0
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        page hero 1
        page 27 1
        isAlone 21 23 24 25 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 28 29 30 31
        page 31 1
        set 10813=1
    )"},
    {"Every branch of the pick then the flag (20)", "chrRnd 26 26", "", R"(
        playMidi 107 0
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 26 1
        page hero 1
        page 27 1
        isAlone 21 23 24 25 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 28 29 30 31
        set 10813=1
    )"},
    {"Play again in full the flags are never tested", "isAlone 1", "10812=1 10813=1", R"(
        playMidi 107 0
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1
        page 27 1
    )"},
};

TEST(Chap01Scenes, c1scene08_17) { vrtest::expectCases(c1scene08_17, kC1scene08_17, chap01test::kForm); }
TEST(Chap01Scenes, c1scene08_19) { vrtest::expectCases(c1scene08_19, kC1scene08_19, chap01test::kForm); }

} // namespace
