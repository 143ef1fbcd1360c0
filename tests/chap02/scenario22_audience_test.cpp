// Scenario 22, slots 21 and 24: the audience with the king and the end.
#include <gtest/gtest.h>

#include "chap02_cases.h"

namespace {

// Cases for slot 21 of scenario 22. Each case gives a label, a string that drives the run, a
// starting register list, and the expected trace. The driving string "messSelectStart" takes 1, 2
// or 0, matching the labels "he knew", "he did not know" and "no answer". That value only changes
// the lines after "choose 2". With 10021=1, the run opens at map point 23 instead of 19 and
// chooses among 28 instead of 12. Setting 11910=1 as well shrinks the opening group from 31 to 17
// lines. In each "anyOrder" line, the per-speaker counts add up to the total: 7+5+4+1 gives 17.
const vrtest::SceneCase kC2scene22_21[] = {
    {"without character 21: he knew", "messSelectStart 1", "", R"(
        playMidi 104 0
        mapJump 98 19
        anyOrder 11: hero 6, king 4, comment 1
        mapJump 98 20
        page king 1
        mapJump 98 21
        anyOrder 6: queen 4, king 1, hero 1
        mapJump 98 22
        page king 1
        page king 1
        page hero 1
        choose 2 [12 12]
        page hero 1
        page king 1
        page hero 1
        page king 1
        page king 1
        page hero 1
        set 701=2218
        set 12214=1
        setDestination 12000
    )"},
    {"without character 21: he did not know", "messSelectStart 2", "", R"(
        playMidi 104 0
        mapJump 98 19
        anyOrder 11: hero 6, king 4, comment 1
        mapJump 98 20
        page king 1
        mapJump 98 21
        anyOrder 6: queen 4, king 1, hero 1
        mapJump 98 22
        page king 1
        page king 1
        page hero 1
        choose 2 [12 12]
        anyOrder 8: king 4, hero 3, queen 1
        page king 1
        page hero 1
        set 701=2218
        set 12214=1
        setDestination 12000
    )"},
    {"without character 21: no answer", "messSelectStart 0", "", R"(
        playMidi 104 0
        mapJump 98 19
        anyOrder 11: hero 6, king 4, comment 1
        mapJump 98 20
        page king 1
        mapJump 98 21
        anyOrder 6: queen 4, king 1, hero 1
        mapJump 98 22
        page king 1
        page king 1
        page hero 1
        choose 2 [12 12]
        page king 1
        page hero 1
        set 701=2218
        set 12214=1
        setDestination 12000
    )"},
    {"with character 21 after scenario 19: he knew", "messSelectStart 1", "10021=1 11910=1", R"(
        playMidi 104 0
        mapJump 98 23
        anyOrder 17: king 7, hero 5, 21 4, comment 1
        mapJump 98 20
        page king 1
        mapJump 98 21
        anyOrder 5: queen 4, king 1
        mapJump 98 22
        anyOrder 6: 21 2, hero 2, king 2
        choose 2 [28 28]
        page hero 1
        page king 1
        anyOrder 6: king 3, queen 2, hero 1
        set 12214=1
        set 12215=1
        mapJump 98 24
        set 701=2218
        mapJump 98 25
        setDestination 12000
    )"},
    {"with character 21 after scenario 19: he did not know", "messSelectStart 2", "10021=1 11910=1", R"(
        playMidi 104 0
        mapJump 98 23
        anyOrder 17: king 7, hero 5, 21 4, comment 1
        mapJump 98 20
        page king 1
        mapJump 98 21
        anyOrder 5: queen 4, king 1
        mapJump 98 22
        anyOrder 6: 21 2, hero 2, king 2
        choose 2 [28 28]
        page hero 1
        page king 1
        page hero 1
        page king 1
        anyOrder 6: king 3, queen 2, hero 1
        set 12214=1
        set 12215=1
        mapJump 98 24
        set 701=2218
        mapJump 98 25
        setDestination 12000
    )"},
    {"with character 21 after scenario 19: no answer", "messSelectStart 0", "10021=1 11910=1", R"(
        playMidi 104 0
        mapJump 98 23
        anyOrder 17: king 7, hero 5, 21 4, comment 1
        mapJump 98 20
        page king 1
        mapJump 98 21
        anyOrder 5: queen 4, king 1
        mapJump 98 22
        anyOrder 6: 21 2, hero 2, king 2
        choose 2 [28 28]
        anyOrder 6: king 3, queen 2, hero 1
        set 12214=1
        set 12215=1
        mapJump 98 24
        set 701=2218
        mapJump 98 25
        setDestination 12000
    )"},
    {"with character 21 before scenario 19: he knew", "messSelectStart 1", "10021=1", R"(
        playMidi 104 0
        mapJump 98 23
        anyOrder 31: king 13, 21 9, hero 7, queen 1, comment 1
        mapJump 98 20
        page king 1
        mapJump 98 21
        anyOrder 6: queen 4, king 1, hero 1
        mapJump 98 22
        page king 1
        page 21 1
        choose 2 [28 28]
        page hero 1
        page king 1
        anyOrder 6: king 3, queen 2, hero 1
        set 12214=1
        set 12215=1
        mapJump 98 24
        set 701=2218
        mapJump 98 25
        setDestination 12000
    )"},
    {"with character 21 before scenario 19: he did not know", "messSelectStart 2", "10021=1", R"(
        playMidi 104 0
        mapJump 98 23
        anyOrder 31: king 13, 21 9, hero 7, queen 1, comment 1
        mapJump 98 20
        page king 1
        mapJump 98 21
        anyOrder 6: queen 4, king 1, hero 1
        mapJump 98 22
        page king 1
        page 21 1
        choose 2 [28 28]
        page hero 1
        page king 1
        page hero 1
        page king 1
        anyOrder 6: king 3, queen 2, hero 1
        set 12214=1
        set 12215=1
        mapJump 98 24
        set 701=2218
        mapJump 98 25
        setDestination 12000
    )"},
    {"with character 21 before scenario 19: no answer", "messSelectStart 0", "10021=1", R"(
        playMidi 104 0
        mapJump 98 23
        anyOrder 31: king 13, 21 9, hero 7, queen 1, comment 1
        mapJump 98 20
        page king 1
        mapJump 98 21
        anyOrder 6: queen 4, king 1, hero 1
        mapJump 98 22
        page king 1
        page 21 1
        choose 2 [28 28]
        anyOrder 6: king 3, queen 2, hero 1
        set 12214=1
        set 12215=1
        mapJump 98 24
        set 701=2218
        mapJump 98 25
        setDestination 12000
    )"},
    {"the in-party register at 2: only the destination", "", "10021=2", R"(
        playMidi 104 0
        setDestination 12000
    )"},
    {"character 21 with the flag of scenario 19 at 2: only the destination", "", "10021=1 11910=2", R"(
        playMidi 104 0
        setDestination 12000
    )"},
};

// Cases for slot 24, the closing scene. The driving string "chrRnd" gives one value for each
// "chrRnd" line in the expected trace, in order. With 10021=1, there are three values and three
// draws, and every draw uses the pool 21 and 23 to 31. Without it, there are four values: the
// first draw comes from a pool that leaves out 21, and the later three use the full pool. The
// drawn number becomes the speaker of the following page, so "chrRnd 24 24 24" yields "page 24 1"
// after each draw.
const vrtest::SceneCase kC2scene22_24[] = {
    {"character 21 with the hero; both picks draw 21", "chrRnd 21 21 21", "10021=1", R"(
        page lookAlike 1
        page hero 1
        page 21 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page lookAlike 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        page 21 1
        page 21 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 21 1
        page lookAlike 1
        set 12201=1
        clearDestination
        endScenario 2200
        set 701=2299
        mapJump 261 16
    )"},
    {"character 21 with the hero; both picks draw 23", "chrRnd 23 23 23", "10021=1", R"(
        page lookAlike 1
        page hero 1
        page 21 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page lookAlike 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        page 21 1
        page 21 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page 23 1
        page hero 1
        page lookAlike 1
        set 12201=1
        clearDestination
        endScenario 2200
        set 701=2299
        mapJump 261 16
    )"},
    {"character 21 with the hero; both picks draw 24", "chrRnd 24 24 24", "10021=1", R"(
        page lookAlike 1
        page hero 1
        page 21 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page lookAlike 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        page 21 1
        page 21 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page lookAlike 1
        set 12201=1
        clearDestination
        endScenario 2200
        set 701=2299
        mapJump 261 16
    )"},
    {"character 21 with the hero; both picks draw 25", "chrRnd 25 25 25", "10021=1", R"(
        page lookAlike 1
        page hero 1
        page 21 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page lookAlike 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        page 21 1
        page 21 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page lookAlike 1
        set 12201=1
        clearDestination
        endScenario 2200
        set 701=2299
        mapJump 261 16
    )"},
    {"character 21 with the hero; both picks draw 26", "chrRnd 26 26 26", "10021=1", R"(
        page lookAlike 1
        page hero 1
        page 21 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page lookAlike 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        page 21 1
        page 21 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page lookAlike 1
        set 12201=1
        clearDestination
        endScenario 2200
        set 701=2299
        mapJump 261 16
    )"},
    {"character 21 with the hero; both picks draw 27", "chrRnd 27 27 27", "10021=1", R"(
        page lookAlike 1
        page hero 1
        page 21 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page lookAlike 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        page 21 1
        page 21 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page lookAlike 1
        set 12201=1
        clearDestination
        endScenario 2200
        set 701=2299
        mapJump 261 16
    )"},
    {"character 21 with the hero; both picks draw 28", "chrRnd 28 28 28", "10021=1", R"(
        page lookAlike 1
        page hero 1
        page 21 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page lookAlike 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        page 21 1
        page 21 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page lookAlike 1
        set 12201=1
        clearDestination
        endScenario 2200
        set 701=2299
        mapJump 261 16
    )"},
    {"character 21 with the hero; both picks draw 29", "chrRnd 29 29 29", "10021=1", R"(
        page lookAlike 1
        page hero 1
        page 21 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page lookAlike 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        page 21 1
        page 21 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page lookAlike 1
        set 12201=1
        clearDestination
        endScenario 2200
        set 701=2299
        mapJump 261 16
    )"},
    {"character 21 with the hero; both picks draw 30", "chrRnd 30 30 30", "10021=1", R"(
        page lookAlike 1
        page hero 1
        page 21 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page lookAlike 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        page 21 1
        page 21 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page 30 1
        page hero 1
        page lookAlike 1
        set 12201=1
        clearDestination
        endScenario 2200
        set 701=2299
        mapJump 261 16
    )"},
    {"character 21 with the hero; both picks draw 31", "chrRnd 31 31 31", "10021=1", R"(
        page lookAlike 1
        page hero 1
        page 21 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page lookAlike 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        page 21 1
        page 21 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page lookAlike 1
        set 12201=1
        clearDestination
        endScenario 2200
        set 701=2299
        mapJump 261 16
    )"},
    {"without character 21: every pick draws 23", "chrRnd 23 23 23 23", "", R"(
        page lookAlike 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page lookAlike 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        page hero 1
        page lookAlike 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page 23 1
        page hero 1
        page lookAlike 1
        set 12201=1
        clearDestination
        endScenario 2200
        set 701=2299
        mapJump 261 16
    )"},
    {"without character 21: every pick draws 24", "chrRnd 24 24 24 24", "", R"(
        page lookAlike 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 24 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page lookAlike 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        page hero 1
        page lookAlike 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page lookAlike 1
        set 12201=1
        clearDestination
        endScenario 2200
        set 701=2299
        mapJump 261 16
    )"},
    {"without character 21: every pick draws 25", "chrRnd 25 25 25 25", "", R"(
        page lookAlike 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 25 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page lookAlike 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        page hero 1
        page lookAlike 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page lookAlike 1
        set 12201=1
        clearDestination
        endScenario 2200
        set 701=2299
        mapJump 261 16
    )"},
    {"without character 21: every pick draws 26", "chrRnd 26 26 26 26", "", R"(
        page lookAlike 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 26 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page lookAlike 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        page hero 1
        page lookAlike 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page lookAlike 1
        set 12201=1
        clearDestination
        endScenario 2200
        set 701=2299
        mapJump 261 16
    )"},
    {"without character 21: every pick draws 27", "chrRnd 27 27 27 27", "", R"(
        page lookAlike 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 27 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page lookAlike 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        page hero 1
        page lookAlike 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page lookAlike 1
        set 12201=1
        clearDestination
        endScenario 2200
        set 701=2299
        mapJump 261 16
    )"},
    {"without character 21: every pick draws 28", "chrRnd 28 28 28 28", "", R"(
        page lookAlike 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 28 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page lookAlike 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        page hero 1
        page lookAlike 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page lookAlike 1
        set 12201=1
        clearDestination
        endScenario 2200
        set 701=2299
        mapJump 261 16
    )"},
    {"without character 21: every pick draws 29", "chrRnd 29 29 29 29", "", R"(
        page lookAlike 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 29 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page lookAlike 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        page hero 1
        page lookAlike 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page lookAlike 1
        set 12201=1
        clearDestination
        endScenario 2200
        set 701=2299
        mapJump 261 16
    )"},
    {"without character 21: every pick draws 30", "chrRnd 30 30 30 30", "", R"(
        page lookAlike 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 30 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page lookAlike 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        page hero 1
        page lookAlike 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page 30 1
        page hero 1
        page lookAlike 1
        set 12201=1
        clearDestination
        endScenario 2200
        set 701=2299
        mapJump 261 16
    )"},
    {"without character 21: every pick draws 31", "chrRnd 31 31 31 31", "", R"(
        page lookAlike 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 31 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page lookAlike 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        page hero 1
        page lookAlike 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page lookAlike 1
        set 12201=1
        clearDestination
        endScenario 2200
        set 701=2299
        mapJump 261 16
    )"},
    {"without character 21, no pick names anyone", "chrRnd noBranch noBranch noBranch noBranch", "", R"(
        page lookAlike 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page lookAlike 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        page hero 1
        page lookAlike 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page lookAlike 1
        set 12201=1
        clearDestination
        endScenario 2200
        set 701=2299
        mapJump 261 16
    )"},
};

// Registers a GoogleTest case under the suite Chap02Scenes. The whole slot-21 table is passed to
// vrtest::expectCases, together with the scene entry c2scene22_21 and chap02test::kForm. A row
// added to kC2scene22_21 is therefore checked here with no other change.
TEST(Chap02Scenes, c2scene22_21) { vrtest::expectCases(c2scene22_21, kC2scene22_21, chap02test::kForm); }
// Does the same for slot 24: the scene entry c2scene22_24 is checked against every row of
// kC2scene22_24, with the same kForm as slot 21.
TEST(Chap02Scenes, c2scene22_24) { vrtest::expectCases(c2scene22_24, kC2scene22_24, chap02test::kForm); }

} // namespace

