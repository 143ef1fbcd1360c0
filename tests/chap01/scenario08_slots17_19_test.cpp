// Scenario 8, slots 17 and 19: every branch of the companion picks, the
// nested picks of characters 26 and 29, and what the scenes leave behind.
#include <gtest/gtest.h>

#include "chap01_cases.h"

namespace {

// Expected traces for slot 17, one entry per branch. The second field lists the answers given to
// isAlone and chrRnd. A "|" separates alternatives that must all give the same trace, and ";"
// separates answers for successive queries. The third field presets flags. Both the isAlone answer
// 1 and the label without isAlone cover the lone-hero branch, while "isAlone 2; chrRnd 21" lands
// in the same trace as plain "chrRnd 21". Picking 26 or 29 runs a second chrRnd over the nine ids
// minus the one already picked: after 29, the list is 21 23 24 25 26 28 30 31. Picking that id
// again adds no page for it.
const vrtest::SceneCase kC1scene08_17[] = {
    {"the hero alone", "isAlone 1", "", R"(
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
    {"21 picked", "chrRnd 21 | isAlone 2; chrRnd 21", "", R"(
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
    {"23 picked", "chrRnd 23", "", R"(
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
    {"24 picked", "chrRnd 24", "", R"(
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
    {"25 picked", "chrRnd 25", "", R"(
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
    {"28 picked", "chrRnd 28", "", R"(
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
    {"30 picked", "chrRnd 30", "", R"(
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
    {"31 picked", "chrRnd 31", "", R"(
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
    {"nobody, 22 or 27 picked (no pages)", " | chrRnd 22 | chrRnd 27", "", R"(
        playMidi 102 0
        page hero 1
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        set 10812=1
        mapJump 35 1
        set 701=816
        mapShow 60 2 1 1 0 0 0 2
    )"},
    {"26 then 21 picked", "chrRnd 26 21", "", R"(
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
    {"26 then 23 picked", "chrRnd 26 23", "", R"(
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
    {"26 then 24 picked", "chrRnd 26 24", "", R"(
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
    {"26 then 25 picked", "chrRnd 26 25", "", R"(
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
    {"26 then 28 picked", "chrRnd 26 28", "", R"(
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
    {"26 then 29 picked", "chrRnd 26 29", "", R"(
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
    {"26 then 30 picked", "chrRnd 26 30", "", R"(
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
    {"26 then 31 picked", "chrRnd 26 31", "", R"(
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
    {"26 picked, then 26 again", "chrRnd 26 26", "", R"(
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
    {"29 then 21 picked", "chrRnd 29 21", "", R"(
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
    {"29 then 23 picked", "chrRnd 29 23", "", R"(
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
    {"29 then 24 picked", "chrRnd 29 24", "", R"(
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
    {"29 then 25 picked", "chrRnd 29 25", "", R"(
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
    {"29 then 26 picked", "chrRnd 29 26", "", R"(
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
    {"29 then 28 picked", "chrRnd 29 28", "", R"(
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
    {"29 then 30 picked", "chrRnd 29 30", "", R"(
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
    {"29 then 31 picked", "chrRnd 29 31", "", R"(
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
    {"29 picked, then 29 again", "chrRnd 29 29", "", R"(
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
    {"played again in full: the flags are never tested", "isAlone 1", "10812=1 10813=1", R"(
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

// Expected traces for slot 19, in the same entry format as slot 17. Here playMidi 107 comes before
// any page, and each trace ends after set 10813=1 with no mapJump. Only 26 leads to a nested pick,
// and it first asks isAlone again over the list without 26. In "isAlone 0 1; chrRnd 26", the first
// answer 0 lets chrRnd pick 26. The second answer 1 then skips the inner chrRnd and emits only
// page 26. Picking 27 leaves the scene with no pages. In the final entry, both flags are preset:
// it takes the lone-hero branch and has no set line.
const vrtest::SceneCase kC1scene08_19[] = {
    {"the hero alone", "isAlone 1", "", R"(
        playMidi 107 0
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1
        page 27 1
        set 10813=1
    )"},
    {"21 picked", "chrRnd 21", "", R"(
        playMidi 107 0
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 21 1
        page 27 1
        set 10813=1
    )"},
    {"23 picked", "chrRnd 23", "", R"(
        playMidi 107 0
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 23 1
        page 27 1
        set 10813=1
    )"},
    {"24 picked", "chrRnd 24", "", R"(
        playMidi 107 0
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 24 1
        page 27 1
        set 10813=1
    )"},
    {"25 picked", "chrRnd 25", "", R"(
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
    {"28 picked", "chrRnd 28", "", R"(
        playMidi 107 0
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 28 1
        page 27 1
        page hero 1
        set 10813=1
    )"},
    {"29 picked", "chrRnd 29", "", R"(
        playMidi 107 0
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 29 1
        page hero 1
        page 27 1
        set 10813=1
    )"},
    {"30 picked", "chrRnd 30", "", R"(
        playMidi 107 0
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page hero 1
        page 30 1
        page 27 1
        set 10813=1
    )"},
    {"31 picked", "chrRnd 31", "", R"(
        playMidi 107 0
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        page 31 1
        page hero 1
        page 27 1
        set 10813=1
    )"},
    {"27 picked (no pages)", "chrRnd 27", "", R"(
        playMidi 107 0
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 28 29 30 31
        set 10813=1
    )"},
    {"26 picked, nobody else with the hero", "isAlone 0 1; chrRnd 26", "", R"(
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
    {"26 then 21 picked", "chrRnd 26 21 | isAlone 2 2; chrRnd 26 21", "", R"(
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
    {"26 then 23 picked", "chrRnd 26 23", "", R"(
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
    {"26 then 24 picked", "chrRnd 26 24", "", R"(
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
    {"26 then 25 picked", "chrRnd 26 25", "", R"(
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
    {"26 then 28 picked", "chrRnd 26 28", "", R"(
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
    {"26 then 29 picked", "chrRnd 26 29", "", R"(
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
    {"26 then 30 picked", "chrRnd 26 30", "", R"(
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
    {"26 then 31 picked", "chrRnd 26 31", "", R"(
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
    {"26 picked, then 26 again", "chrRnd 26 26", "", R"(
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
    {"played again in full: the flags are never tested", "isAlone 1", "10812=1 10813=1", R"(
        playMidi 107 0
        isAlone 21 23 24 25 26 28 29 30 31 (== 1)
        page hero 1
        page 27 1
    )"},
};

// Each test hands one table to vrtest::expectCases together with the scene of the same name and
// the shared chap01test::kForm, so adding a branch to a scene needs a new entry in its table.
TEST(Chap01Scenes, c1scene08_17) { vrtest::expectCases(c1scene08_17, kC1scene08_17, chap01test::kForm); }
TEST(Chap01Scenes, c1scene08_19) { vrtest::expectCases(c1scene08_19, kC1scene08_19, chap01test::kForm); }

} // namespace
