// Scenario 22, slots 9 and 10: the search, the confrontation and its two ends.
#include <gtest/gtest.h>

#include "chap02_cases.h"

namespace {

// Cases for slot 9, the search. Each entry holds a label, scripted draws for chrRnd, preset
// variables, and the expected trace. Without both 12204=1 and 10021=1, or with 12210=1 already
// set, only the opening mapJump 40 27 and playMidi 107 0 appear. A full run ends by setting
// 12210=1, evtSet 19 1, evtSet 20 0 and 701=2206, so a second run falls into the guard case. Only
// the third pick's pool includes 21. With noBranch, the first two picks still show page 21 1, and
// the third shows only page hero 1. Some drawn characters add extra lines, which is why each case
// forces all three picks to one value.
const vrtest::SceneCase kC2scene22_09[] = {
    {"no search before the church", "", "10021=1", R"(
        mapJump 40 27
        playMidi 107 0
    )"},
    {"character 21 not with the hero", "", "12204=1", R"(
        mapJump 40 27
        playMidi 107 0
    )"},
    {"a second run after the search", "", "12204=1 10021=1 12210=1", R"(
        mapJump 40 27
        playMidi 107 0
    )"},
    {"every pick draws 21", "chrRnd 21 21 21", "12204=1 10021=1", R"(
        mapJump 40 27
        playMidi 107 0
        page hero 1
        page 21 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        mapJump 40 28
        page quarterMan 1
        mapJump 40 29
        anyOrder 5: 21 3, quarterMan 2
        mapJump 40 30
        page hero 1
        mapJump 40 31
        page quarterMan 1
        page 21 1
        mapJump 40 32
        page quarterMan 1
        page quarterMan 1
        mapJump 40 33
        page 21 1
        mapJump 40 34
        page soundEffect 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        page quarterMan 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        mapJump 40 35
        page quarterMan 1
        set 12210=1
        evtSet 19 1
        evtSet 20 0
        set 701=2206
    )"},
    {"every pick draws 23", "chrRnd 23 23 23", "12204=1 10021=1", R"(
        mapJump 40 27
        playMidi 107 0
        page hero 1
        page 21 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        mapJump 40 28
        page quarterMan 1
        mapJump 40 29
        anyOrder 5: 21 3, quarterMan 2
        mapJump 40 30
        page hero 1
        mapJump 40 31
        page quarterMan 1
        page 21 1
        mapJump 40 32
        page quarterMan 1
        page quarterMan 1
        mapJump 40 33
        page 21 1
        mapJump 40 34
        page soundEffect 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 23 1
        page 21 1
        page hero 1
        page quarterMan 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        mapJump 40 35
        page quarterMan 1
        set 12210=1
        evtSet 19 1
        evtSet 20 0
        set 701=2206
    )"},
    {"every pick draws 24", "chrRnd 24 24 24", "12204=1 10021=1", R"(
        mapJump 40 27
        playMidi 107 0
        page hero 1
        page 21 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page hero 1
        mapJump 40 28
        page quarterMan 1
        mapJump 40 29
        anyOrder 5: 21 3, quarterMan 2
        mapJump 40 30
        page hero 1
        mapJump 40 31
        page quarterMan 1
        page 21 1
        mapJump 40 32
        page quarterMan 1
        page quarterMan 1
        mapJump 40 33
        page 21 1
        mapJump 40 34
        page soundEffect 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page quarterMan 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        mapJump 40 35
        page quarterMan 1
        set 12210=1
        evtSet 19 1
        evtSet 20 0
        set 701=2206
    )"},
    {"every pick draws 25", "chrRnd 25 25 25", "12204=1 10021=1", R"(
        mapJump 40 27
        playMidi 107 0
        page hero 1
        page 21 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        mapJump 40 28
        page quarterMan 1
        mapJump 40 29
        anyOrder 5: 21 3, quarterMan 2
        mapJump 40 30
        page hero 1
        mapJump 40 31
        page quarterMan 1
        page 21 1
        mapJump 40 32
        page quarterMan 1
        page quarterMan 1
        mapJump 40 33
        page 21 1
        mapJump 40 34
        page soundEffect 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        page quarterMan 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        mapJump 40 35
        page quarterMan 1
        set 12210=1
        evtSet 19 1
        evtSet 20 0
        set 701=2206
    )"},
    {"every pick draws 26", "chrRnd 26 26 26", "12204=1 10021=1", R"(
        mapJump 40 27
        playMidi 107 0
        page hero 1
        page 21 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page hero 1
        mapJump 40 28
        page quarterMan 1
        mapJump 40 29
        anyOrder 5: 21 3, quarterMan 2
        mapJump 40 30
        page hero 1
        mapJump 40 31
        page quarterMan 1
        page 21 1
        mapJump 40 32
        page quarterMan 1
        page quarterMan 1
        mapJump 40 33
        page 21 1
        mapJump 40 34
        page soundEffect 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page quarterMan 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        mapJump 40 35
        page quarterMan 1
        set 12210=1
        evtSet 19 1
        evtSet 20 0
        set 701=2206
    )"},
    {"every pick draws 27", "chrRnd 27 27 27", "12204=1 10021=1", R"(
        mapJump 40 27
        playMidi 107 0
        page hero 1
        page 21 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        mapJump 40 28
        page quarterMan 1
        mapJump 40 29
        anyOrder 5: 21 3, quarterMan 2
        mapJump 40 30
        page hero 1
        mapJump 40 31
        page quarterMan 1
        page 21 1
        mapJump 40 32
        page quarterMan 1
        page quarterMan 1
        mapJump 40 33
        page 21 1
        mapJump 40 34
        page soundEffect 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 27 1
        page 21 1
        page hero 1
        page quarterMan 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        mapJump 40 35
        page quarterMan 1
        set 12210=1
        evtSet 19 1
        evtSet 20 0
        set 701=2206
    )"},
    {"every pick draws 28", "chrRnd 28 28 28", "12204=1 10021=1", R"(
        mapJump 40 27
        playMidi 107 0
        page hero 1
        page 21 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        mapJump 40 28
        page quarterMan 1
        mapJump 40 29
        anyOrder 5: 21 3, quarterMan 2
        mapJump 40 30
        page hero 1
        mapJump 40 31
        page quarterMan 1
        page 21 1
        mapJump 40 32
        page quarterMan 1
        page quarterMan 1
        mapJump 40 33
        page 21 1
        mapJump 40 34
        page soundEffect 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 28 1
        page 21 1
        page hero 1
        page quarterMan 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        mapJump 40 35
        page quarterMan 1
        set 12210=1
        evtSet 19 1
        evtSet 20 0
        set 701=2206
    )"},
    {"every pick draws 29", "chrRnd 29 29 29", "12204=1 10021=1", R"(
        mapJump 40 27
        playMidi 107 0
        page hero 1
        page 21 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        mapJump 40 28
        page quarterMan 1
        mapJump 40 29
        anyOrder 5: 21 3, quarterMan 2
        mapJump 40 30
        page hero 1
        mapJump 40 31
        page quarterMan 1
        page 21 1
        mapJump 40 32
        page quarterMan 1
        page quarterMan 1
        mapJump 40 33
        page 21 1
        mapJump 40 34
        page soundEffect 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 29 1
        page 21 1
        page hero 1
        page quarterMan 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        mapJump 40 35
        page quarterMan 1
        set 12210=1
        evtSet 19 1
        evtSet 20 0
        set 701=2206
    )"},
    {"every pick draws 30", "chrRnd 30 30 30", "12204=1 10021=1", R"(
        mapJump 40 27
        playMidi 107 0
        page hero 1
        page 21 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        mapJump 40 28
        page quarterMan 1
        mapJump 40 29
        anyOrder 5: 21 3, quarterMan 2
        mapJump 40 30
        page hero 1
        mapJump 40 31
        page quarterMan 1
        page 21 1
        mapJump 40 32
        page quarterMan 1
        page quarterMan 1
        mapJump 40 33
        page 21 1
        mapJump 40 34
        page soundEffect 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        page quarterMan 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        mapJump 40 35
        page quarterMan 1
        set 12210=1
        evtSet 19 1
        evtSet 20 0
        set 701=2206
    )"},
    {"every pick draws 31", "chrRnd 31 31 31", "12204=1 10021=1", R"(
        mapJump 40 27
        playMidi 107 0
        page hero 1
        page 21 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        mapJump 40 28
        page quarterMan 1
        mapJump 40 29
        anyOrder 5: 21 3, quarterMan 2
        mapJump 40 30
        page hero 1
        mapJump 40 31
        page quarterMan 1
        page 21 1
        mapJump 40 32
        page quarterMan 1
        page quarterMan 1
        mapJump 40 33
        page 21 1
        mapJump 40 34
        page soundEffect 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page quarterMan 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        mapJump 40 35
        page quarterMan 1
        set 12210=1
        evtSet 19 1
        evtSet 20 0
        set 701=2206
    )"},
    {"no pick names anyone", "chrRnd noBranch noBranch noBranch", "12204=1 10021=1", R"(
        mapJump 40 27
        playMidi 107 0
        page hero 1
        page 21 1
        page hero 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        mapJump 40 28
        page quarterMan 1
        mapJump 40 29
        anyOrder 5: 21 3, quarterMan 2
        mapJump 40 30
        page hero 1
        mapJump 40 31
        page quarterMan 1
        page 21 1
        mapJump 40 32
        page quarterMan 1
        page quarterMan 1
        mapJump 40 33
        page 21 1
        mapJump 40 34
        page soundEffect 1
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        page quarterMan 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 40 35
        page quarterMan 1
        set 12210=1
        evtSet 19 1
        evtSet 20 0
        set 701=2206
    )"},
};

// Cases for slot 10, the confrontation. Leaving out 12210=1 or 10021=1, or presetting 12211=1,
// stops the trace after mapJump 40 37 and playMidi 107 0. Otherwise the lines before choose 2 [18
// 18] depend on the flags: 12231=1 adds an exchange with thugA (lookAlike, thugA, lookAlike,
// lookAlike, thugA) that is absent with 12230=1 or no flag. Answer 1 with 12230=1 plays the
// kC2scene22_10a lines, and answer 2 with 12231=1 plays the kC2scene22_10b lines. Every case past
// the guard, including the unanswered and aborted ones, ends with evtSet 20 1.
const vrtest::SceneCase kC2scene22_10[] = {
    {"the search not done", "", "10021=1", R"(
        mapJump 40 36
        mapJump 40 37
        playMidi 107 0
    )"},
    {"her story already heard", "", "12210=1 10021=1 12211=1", R"(
        mapJump 40 36
        mapJump 40 37
        playMidi 107 0
    )"},
    {"character 21 not with the hero", "", "12210=1", R"(
        mapJump 40 36
        mapJump 40 37
        playMidi 107 0
    )"},
    {"she robbed him of little (12230); he sides with the thugs", "messSelectStart 1; chrRnd noBranch noBranch noBranch", "12210=1 10021=1 12230=1", R"(
        mapJump 40 36
        mapJump 40 37
        playMidi 107 0
        page lookAlike 1
        stopMidi 0
        mapJump 40 38
        page lookAlike 1
        page hero 1
        playMidi 12 0
        page lookAlike 1
        mapJump 40 39
        page hero 1
        mapJump 40 40
        page thugA 1
        mapJump 40 41
        page lookAlike 1
        playMidi 107 0
        page 21 1
        page hero 1
        page lookAlike 1
        page lookAlike 1
        page lookAlike 1
        page hero 1
        page lookAlike 1
        page thugA 1
        mapJump 40 42
        page lookAlike 1
        page lookAlike 1
        page hero 1
        playMidi 15 0
        mapJump 40 43
        page thugB 1
        mapJump 40 44
        page thugC 1
        mapJump 40 45
        page thugA 1
        set 701=2208
        choose 2 [18 18]
        playMidi 15 0
        mapJump 40 46
        anyOrder 7: hero 2, lookAlike 2, thugB 1, thugA 1, thugC 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 21 1
        page 21 1
        stopMidi 0
        page thugA 1
        mapJump 40 47
        page thugA 1
        playMidi 12 0
        mapJump 40 48
        page thugB 1
        page hero 1
        mapJump 40 49
        page boy1 1
        page boy2 1
        page boy3 1
        mapJump 40 50
        page thugB 1
        mapJump 40 51
        page thugC 1
        name hero
        mapJump 40 52
        charaTalkMess
        eventHitret
        page thugA 1
        page boys 1
        stopMidi -1
        mapJump 40 53
        page hero 1
        playMidi 107 0
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 21 1
        anyOrder 5: hero 3, 21 2
        chrRnd 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        subLove 0 3
        addHurt 0 3
        set 12201=1
        clearDestination
        endScenario 2200
        set 701=2299
        evtSet 20 1
    )"},
    {"12231: the thug's exchange; he protects her", "messSelectStart 2; chrRnd noBranch", "12210=1 10021=1 12231=1", R"(
        mapJump 40 36
        mapJump 40 37
        playMidi 107 0
        page lookAlike 1
        stopMidi 0
        mapJump 40 38
        page lookAlike 1
        page hero 1
        playMidi 12 0
        page lookAlike 1
        mapJump 40 39
        page hero 1
        mapJump 40 40
        page thugA 1
        mapJump 40 41
        page lookAlike 1
        playMidi 107 0
        page 21 1
        page hero 1
        page lookAlike 1
        page thugA 1
        page lookAlike 1
        page lookAlike 1
        page thugA 1
        mapJump 40 42
        page lookAlike 1
        page lookAlike 1
        page hero 1
        playMidi 15 0
        mapJump 40 43
        page thugB 1
        mapJump 40 44
        page thugC 1
        mapJump 40 45
        page thugA 1
        set 701=2208
        choose 2 [18 18]
        playMidi 15 0
        page hero 1
        mapJump 40 54
        page thugA 1
        page hero 1
        page thugB 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 21 1
        page lookAlike 1
        page thugA 1
        mapJump 40 55
        page thugC 1
        mapJump 40 56
        page lookAlike 1
        page hero 1
        stopMidi 0
        page thugB 1
        mapJump 40 48
        page thugB 1
        mapJump 40 57
        playMidi 12 0
        page thugC 1
        page thugA 1
        mapJump 40 49
        page boy1 1
        page boy2 1
        page boy3 1
        mapJump 40 50
        page thugB 1
        mapJump 40 58
        page thugA 1
        mapJump 40 59
        page thugC 1
        page thugA 1
        page boys 1
        mapJump 40 60
        anyOrder 7: lookAlike 4, hero 2, 21 1
        addLove 0 3
        subHurt 0 3
        mapJump 40 61
        set 701=2212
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
        evtSet 20 1
    )"},
    {"12232 and 12231: only the first that holds plays", "messSelectStart 0", "12210=1 10021=1 12231=1 12232=1", R"(
        mapJump 40 36
        mapJump 40 37
        playMidi 107 0
        page lookAlike 1
        stopMidi 0
        mapJump 40 38
        page lookAlike 1
        page hero 1
        playMidi 12 0
        page lookAlike 1
        mapJump 40 39
        page hero 1
        mapJump 40 40
        page thugA 1
        mapJump 40 41
        page lookAlike 1
        playMidi 107 0
        page 21 1
        page hero 1
        page lookAlike 1
        page thugA 1
        page lookAlike 1
        page lookAlike 1
        page thugA 1
        mapJump 40 42
        page lookAlike 1
        page lookAlike 1
        page hero 1
        playMidi 15 0
        mapJump 40 43
        page thugB 1
        mapJump 40 44
        page thugC 1
        mapJump 40 45
        page thugA 1
        set 701=2208
        choose 2 [18 18]
        evtSet 20 1
    )"},
    {"no flag of the robbery: no exchange; no answer runs neither sub-scene", "messSelectStart 0", "12210=1 10021=1", R"(
        mapJump 40 36
        mapJump 40 37
        playMidi 107 0
        page lookAlike 1
        stopMidi 0
        mapJump 40 38
        page lookAlike 1
        page hero 1
        playMidi 12 0
        page lookAlike 1
        mapJump 40 39
        page hero 1
        mapJump 40 40
        page thugA 1
        mapJump 40 41
        page lookAlike 1
        playMidi 107 0
        page 21 1
        page hero 1
        page lookAlike 1
        page lookAlike 1
        page thugA 1
        mapJump 40 42
        page lookAlike 1
        page lookAlike 1
        page hero 1
        playMidi 15 0
        mapJump 40 43
        page thugB 1
        mapJump 40 44
        page thugC 1
        mapJump 40 45
        page thugA 1
        set 701=2208
        choose 2 [18 18]
        evtSet 20 1
    )"},
    {"aborted during the choice: the sub-scene returns, evtSet all the same", "messSelectStart 1 {650=1}", "12210=1 10021=1", R"(
        mapJump 40 36
        mapJump 40 37
        playMidi 107 0
        page lookAlike 1
        stopMidi 0
        mapJump 40 38
        page lookAlike 1
        page hero 1
        playMidi 12 0
        page lookAlike 1
        mapJump 40 39
        page hero 1
        mapJump 40 40
        page thugA 1
        mapJump 40 41
        page lookAlike 1
        playMidi 107 0
        page 21 1
        page hero 1
        page lookAlike 1
        page lookAlike 1
        page thugA 1
        mapJump 40 42
        page lookAlike 1
        page lookAlike 1
        page hero 1
        playMidi 15 0
        mapJump 40 43
        page thugB 1
        mapJump 40 44
        page thugC 1
        mapJump 40 45
        page thugA 1
        set 701=2208
        choose 2 [18 18]
        evtSet 20 1
    )"},
};

// The ending after answer 1, run on its own with no preset variables. Its noBranch case is line
// for line the stretch of the slot 10 case with 12230=1 and answer 1 that runs from playMidi 15 0
// up to, but not including, evtSet 20 1. All three chrRnd pools here are 23 to 31. A noBranch pick
// shows 21 in place of the drawn character. Some drawn characters swap a single page for an
// anyOrder block, as 30 and 31 do at the first pick and 24 at the third. Every case ends with
// subLove 0 3, addHurt 0 3, set 12201=1, clearDestination, endScenario 2200 and set 701=2299.
const vrtest::SceneCase kC2scene22_10a[] = {
    {"every pick draws 23", "chrRnd 23 23 23", "", R"(
        playMidi 15 0
        mapJump 40 46
        anyOrder 7: hero 2, lookAlike 2, thugB 1, thugA 1, thugC 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 23 1
        page 21 1
        stopMidi 0
        page thugA 1
        mapJump 40 47
        page thugA 1
        playMidi 12 0
        mapJump 40 48
        page thugB 1
        page hero 1
        mapJump 40 49
        page boy1 1
        page boy2 1
        page boy3 1
        mapJump 40 50
        page thugB 1
        mapJump 40 51
        page thugC 1
        name hero
        mapJump 40 52
        charaTalkMess
        eventHitret
        page thugA 1
        page boys 1
        stopMidi -1
        mapJump 40 53
        page hero 1
        playMidi 107 0
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 23 1
        anyOrder 5: hero 3, 21 2
        chrRnd 23 24 25 26 27 28 29 30 31
        page 23 1
        subLove 0 3
        addHurt 0 3
        set 12201=1
        clearDestination
        endScenario 2200
        set 701=2299
    )"},
    {"every pick draws 24", "chrRnd 24 24 24", "", R"(
        playMidi 15 0
        mapJump 40 46
        anyOrder 7: hero 2, lookAlike 2, thugB 1, thugA 1, thugC 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 24 1
        page 24 1
        page thugB 1
        page 21 1
        page 21 1
        stopMidi 0
        page thugA 1
        mapJump 40 47
        page thugA 1
        playMidi 12 0
        mapJump 40 48
        page thugB 1
        page hero 1
        mapJump 40 49
        page boy1 1
        page boy2 1
        page boy3 1
        mapJump 40 50
        page thugB 1
        mapJump 40 51
        page thugC 1
        name hero
        mapJump 40 52
        charaTalkMess
        eventHitret
        page thugA 1
        page boys 1
        stopMidi -1
        mapJump 40 53
        page hero 1
        playMidi 107 0
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 24 1
        anyOrder 5: hero 3, 21 2
        chrRnd 23 24 25 26 27 28 29 30 31
        anyOrder 5: 24 2, hero 2, 21 1
        subLove 0 3
        addHurt 0 3
        set 12201=1
        clearDestination
        endScenario 2200
        set 701=2299
    )"},
    {"every pick draws 25", "chrRnd 25 25 25", "", R"(
        playMidi 15 0
        mapJump 40 46
        anyOrder 7: hero 2, lookAlike 2, thugB 1, thugA 1, thugC 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 25 1
        page 25 1
        page thugB 1
        page thugC 1
        page 21 1
        stopMidi 0
        page thugA 1
        mapJump 40 47
        page thugA 1
        playMidi 12 0
        mapJump 40 48
        page thugB 1
        page hero 1
        mapJump 40 49
        page boy1 1
        page boy2 1
        page boy3 1
        mapJump 40 50
        page thugB 1
        mapJump 40 51
        page thugC 1
        name hero
        mapJump 40 52
        charaTalkMess
        eventHitret
        page thugA 1
        page boys 1
        stopMidi -1
        mapJump 40 53
        page hero 1
        playMidi 107 0
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 25 1
        anyOrder 5: hero 3, 21 2
        chrRnd 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        subLove 0 3
        addHurt 0 3
        set 12201=1
        clearDestination
        endScenario 2200
        set 701=2299
    )"},
    {"every pick draws 26", "chrRnd 26 26 26", "", R"(
        playMidi 15 0
        mapJump 40 46
        anyOrder 7: hero 2, lookAlike 2, thugB 1, thugA 1, thugC 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 26 1
        page 26 1
        page thugB 1
        page thugC 1
        page 21 1
        stopMidi 0
        page thugA 1
        mapJump 40 47
        page thugA 1
        playMidi 12 0
        mapJump 40 48
        page thugB 1
        page hero 1
        mapJump 40 49
        page boy1 1
        page boy2 1
        page boy3 1
        mapJump 40 50
        page thugB 1
        mapJump 40 51
        page thugC 1
        name hero
        mapJump 40 52
        charaTalkMess
        eventHitret
        page thugA 1
        page boys 1
        stopMidi -1
        mapJump 40 53
        page hero 1
        playMidi 107 0
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 26 1
        anyOrder 5: hero 3, 21 2
        chrRnd 23 24 25 26 27 28 29 30 31
        page 26 1
        subLove 0 3
        addHurt 0 3
        set 12201=1
        clearDestination
        endScenario 2200
        set 701=2299
    )"},
    {"every pick draws 27", "chrRnd 27 27 27", "", R"(
        playMidi 15 0
        mapJump 40 46
        anyOrder 7: hero 2, lookAlike 2, thugB 1, thugA 1, thugC 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 27 1
        page 27 1
        page thugB 1
        page thugC 1
        page 21 1
        stopMidi 0
        page thugA 1
        mapJump 40 47
        page thugA 1
        playMidi 12 0
        mapJump 40 48
        page thugB 1
        page hero 1
        mapJump 40 49
        page boy1 1
        page boy2 1
        page boy3 1
        mapJump 40 50
        page thugB 1
        mapJump 40 51
        page thugC 1
        name hero
        mapJump 40 52
        charaTalkMess
        eventHitret
        page thugA 1
        page boys 1
        stopMidi -1
        mapJump 40 53
        page hero 1
        playMidi 107 0
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 27 1
        anyOrder 5: hero 3, 21 2
        chrRnd 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        subLove 0 3
        addHurt 0 3
        set 12201=1
        clearDestination
        endScenario 2200
        set 701=2299
    )"},
    {"every pick draws 28", "chrRnd 28 28 28", "", R"(
        playMidi 15 0
        mapJump 40 46
        anyOrder 7: hero 2, lookAlike 2, thugB 1, thugA 1, thugC 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 28 1
        page 21 1
        stopMidi 0
        page thugA 1
        mapJump 40 47
        page thugA 1
        playMidi 12 0
        mapJump 40 48
        page thugB 1
        page hero 1
        mapJump 40 49
        page boy1 1
        page boy2 1
        page boy3 1
        mapJump 40 50
        page thugB 1
        mapJump 40 51
        page thugC 1
        name hero
        mapJump 40 52
        charaTalkMess
        eventHitret
        page thugA 1
        page boys 1
        stopMidi -1
        mapJump 40 53
        page hero 1
        playMidi 107 0
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 28 1
        anyOrder 5: hero 3, 21 2
        chrRnd 23 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        subLove 0 3
        addHurt 0 3
        set 12201=1
        clearDestination
        endScenario 2200
        set 701=2299
    )"},
    {"every pick draws 29", "chrRnd 29 29 29", "", R"(
        playMidi 15 0
        mapJump 40 46
        anyOrder 7: hero 2, lookAlike 2, thugB 1, thugA 1, thugC 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 29 1
        page 29 1
        page 21 1
        stopMidi 0
        page thugA 1
        mapJump 40 47
        page thugA 1
        playMidi 12 0
        mapJump 40 48
        page thugB 1
        page hero 1
        mapJump 40 49
        page boy1 1
        page boy2 1
        page boy3 1
        mapJump 40 50
        page thugB 1
        mapJump 40 51
        page thugC 1
        name hero
        mapJump 40 52
        charaTalkMess
        eventHitret
        page thugA 1
        page boys 1
        stopMidi -1
        mapJump 40 53
        page hero 1
        playMidi 107 0
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 29 1
        anyOrder 5: hero 3, 21 2
        chrRnd 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        subLove 0 3
        addHurt 0 3
        set 12201=1
        clearDestination
        endScenario 2200
        set 701=2299
    )"},
    {"every pick draws 30", "chrRnd 30 30 30", "", R"(
        playMidi 15 0
        mapJump 40 46
        anyOrder 7: hero 2, lookAlike 2, thugB 1, thugA 1, thugC 1
        chrRnd 23 24 25 26 27 28 29 30 31
        anyOrder 6: 30 2, thugB 1, thugA 1, thugC 1, hero 1
        page 21 1
        stopMidi 0
        page thugA 1
        mapJump 40 47
        page thugA 1
        playMidi 12 0
        mapJump 40 48
        page thugB 1
        page hero 1
        mapJump 40 49
        page boy1 1
        page boy2 1
        page boy3 1
        mapJump 40 50
        page thugB 1
        mapJump 40 51
        page thugC 1
        name hero
        mapJump 40 52
        charaTalkMess
        eventHitret
        page thugA 1
        page boys 1
        stopMidi -1
        mapJump 40 53
        page hero 1
        playMidi 107 0
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 30 1
        anyOrder 5: hero 3, 21 2
        chrRnd 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        subLove 0 3
        addHurt 0 3
        set 12201=1
        clearDestination
        endScenario 2200
        set 701=2299
    )"},
    {"every pick draws 31", "chrRnd 31 31 31", "", R"(
        playMidi 15 0
        mapJump 40 46
        anyOrder 7: hero 2, lookAlike 2, thugB 1, thugA 1, thugC 1
        chrRnd 23 24 25 26 27 28 29 30 31
        anyOrder 5: 31 2, thugB 1, 21 1, hero 1
        page 21 1
        stopMidi 0
        page thugA 1
        mapJump 40 47
        page thugA 1
        playMidi 12 0
        mapJump 40 48
        page thugB 1
        page hero 1
        mapJump 40 49
        page boy1 1
        page boy2 1
        page boy3 1
        mapJump 40 50
        page thugB 1
        mapJump 40 51
        page thugC 1
        name hero
        mapJump 40 52
        charaTalkMess
        eventHitret
        page thugA 1
        page boys 1
        stopMidi -1
        mapJump 40 53
        page hero 1
        playMidi 107 0
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 31 1
        anyOrder 5: hero 3, 21 2
        chrRnd 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        subLove 0 3
        addHurt 0 3
        set 12201=1
        clearDestination
        endScenario 2200
        set 701=2299
    )"},
    {"no pick names anyone", "chrRnd noBranch noBranch noBranch", "", R"(
        playMidi 15 0
        mapJump 40 46
        anyOrder 7: hero 2, lookAlike 2, thugB 1, thugA 1, thugC 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 21 1
        page 21 1
        stopMidi 0
        page thugA 1
        mapJump 40 47
        page thugA 1
        playMidi 12 0
        mapJump 40 48
        page thugB 1
        page hero 1
        mapJump 40 49
        page boy1 1
        page boy2 1
        page boy3 1
        mapJump 40 50
        page thugB 1
        mapJump 40 51
        page thugC 1
        name hero
        mapJump 40 52
        charaTalkMess
        eventHitret
        page thugA 1
        page boys 1
        stopMidi -1
        mapJump 40 53
        page hero 1
        playMidi 107 0
        page hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 21 1
        anyOrder 5: hero 3, 21 2
        chrRnd 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        subLove 0 3
        addHurt 0 3
        set 12201=1
        clearDestination
        endScenario 2200
        set 701=2299
    )"},
};

// The ending after answer 2, run on its own. Each case scripts only one draw, yet three chrRnd
// lines appear. Only the first pick shows the scripted character; the second is followed by page
// hero 1 and the third by page 21 1, just as in the noBranch case. Variable 610 sets the give-back
// step between the anyOrder 7 block and addLove. At 1000 or unset, no lines are added. At 1001,
// set 610=1 and addGold 1 are added. At 5000, set 610=4000 and addGold 4000 are added. In each
// example, both the new 610 and the gold equal the preset value minus 1000. Every case ends with
// set 12290=1 and mapJump 261 15.
const vrtest::SceneCase kC2scene22_10b[] = {
    {"23 stands up for her; nothing stolen to give back", "chrRnd 23", "", R"(
        playMidi 15 0
        page hero 1
        mapJump 40 54
        page thugA 1
        page hero 1
        page thugB 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 23 1
        page lookAlike 1
        page thugA 1
        mapJump 40 55
        page thugC 1
        mapJump 40 56
        page lookAlike 1
        page hero 1
        stopMidi 0
        page thugB 1
        mapJump 40 48
        page thugB 1
        mapJump 40 57
        playMidi 12 0
        page thugC 1
        page thugA 1
        mapJump 40 49
        page boy1 1
        page boy2 1
        page boy3 1
        mapJump 40 50
        page thugB 1
        mapJump 40 58
        page thugA 1
        mapJump 40 59
        page thugC 1
        page thugA 1
        page boys 1
        mapJump 40 60
        anyOrder 7: lookAlike 4, hero 2, 21 1
        addLove 0 3
        subHurt 0 3
        mapJump 40 61
        set 701=2212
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
    {"24 stands up for her; nothing stolen to give back", "chrRnd 24", "", R"(
        playMidi 15 0
        page hero 1
        mapJump 40 54
        page thugA 1
        page hero 1
        page thugB 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 24 1
        page lookAlike 1
        page thugA 1
        mapJump 40 55
        page thugC 1
        mapJump 40 56
        page lookAlike 1
        page hero 1
        stopMidi 0
        page thugB 1
        mapJump 40 48
        page thugB 1
        mapJump 40 57
        playMidi 12 0
        page thugC 1
        page thugA 1
        mapJump 40 49
        page boy1 1
        page boy2 1
        page boy3 1
        mapJump 40 50
        page thugB 1
        mapJump 40 58
        page thugA 1
        mapJump 40 59
        page thugC 1
        page thugA 1
        page boys 1
        mapJump 40 60
        anyOrder 7: lookAlike 4, hero 2, 21 1
        addLove 0 3
        subHurt 0 3
        mapJump 40 61
        set 701=2212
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
    {"25 stands up for her; nothing stolen to give back", "chrRnd 25", "", R"(
        playMidi 15 0
        page hero 1
        mapJump 40 54
        page thugA 1
        page hero 1
        page thugB 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 25 1
        page lookAlike 1
        page thugA 1
        mapJump 40 55
        page thugC 1
        mapJump 40 56
        page lookAlike 1
        page hero 1
        stopMidi 0
        page thugB 1
        mapJump 40 48
        page thugB 1
        mapJump 40 57
        playMidi 12 0
        page thugC 1
        page thugA 1
        mapJump 40 49
        page boy1 1
        page boy2 1
        page boy3 1
        mapJump 40 50
        page thugB 1
        mapJump 40 58
        page thugA 1
        mapJump 40 59
        page thugC 1
        page thugA 1
        page boys 1
        mapJump 40 60
        anyOrder 7: lookAlike 4, hero 2, 21 1
        addLove 0 3
        subHurt 0 3
        mapJump 40 61
        set 701=2212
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
    {"26 stands up for her; nothing stolen to give back", "chrRnd 26", "", R"(
        playMidi 15 0
        page hero 1
        mapJump 40 54
        page thugA 1
        page hero 1
        page thugB 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 26 1
        page lookAlike 1
        page thugA 1
        mapJump 40 55
        page thugC 1
        mapJump 40 56
        page lookAlike 1
        page hero 1
        stopMidi 0
        page thugB 1
        mapJump 40 48
        page thugB 1
        mapJump 40 57
        playMidi 12 0
        page thugC 1
        page thugA 1
        mapJump 40 49
        page boy1 1
        page boy2 1
        page boy3 1
        mapJump 40 50
        page thugB 1
        mapJump 40 58
        page thugA 1
        mapJump 40 59
        page thugC 1
        page thugA 1
        page boys 1
        mapJump 40 60
        anyOrder 7: lookAlike 4, hero 2, 21 1
        addLove 0 3
        subHurt 0 3
        mapJump 40 61
        set 701=2212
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
    {"27 stands up for her; nothing stolen to give back", "chrRnd 27", "", R"(
        playMidi 15 0
        page hero 1
        mapJump 40 54
        page thugA 1
        page hero 1
        page thugB 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 27 1
        page lookAlike 1
        page thugA 1
        mapJump 40 55
        page thugC 1
        mapJump 40 56
        page lookAlike 1
        page hero 1
        stopMidi 0
        page thugB 1
        mapJump 40 48
        page thugB 1
        mapJump 40 57
        playMidi 12 0
        page thugC 1
        page thugA 1
        mapJump 40 49
        page boy1 1
        page boy2 1
        page boy3 1
        mapJump 40 50
        page thugB 1
        mapJump 40 58
        page thugA 1
        mapJump 40 59
        page thugC 1
        page thugA 1
        page boys 1
        mapJump 40 60
        anyOrder 7: lookAlike 4, hero 2, 21 1
        addLove 0 3
        subHurt 0 3
        mapJump 40 61
        set 701=2212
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
    {"28 stands up for her; nothing stolen to give back", "chrRnd 28", "", R"(
        playMidi 15 0
        page hero 1
        mapJump 40 54
        page thugA 1
        page hero 1
        page thugB 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 28 1
        page lookAlike 1
        page thugA 1
        mapJump 40 55
        page thugC 1
        mapJump 40 56
        page lookAlike 1
        page hero 1
        stopMidi 0
        page thugB 1
        mapJump 40 48
        page thugB 1
        mapJump 40 57
        playMidi 12 0
        page thugC 1
        page thugA 1
        mapJump 40 49
        page boy1 1
        page boy2 1
        page boy3 1
        mapJump 40 50
        page thugB 1
        mapJump 40 58
        page thugA 1
        mapJump 40 59
        page thugC 1
        page thugA 1
        page boys 1
        mapJump 40 60
        anyOrder 7: lookAlike 4, hero 2, 21 1
        addLove 0 3
        subHurt 0 3
        mapJump 40 61
        set 701=2212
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
    {"29 stands up for her; nothing stolen to give back", "chrRnd 29", "", R"(
        playMidi 15 0
        page hero 1
        mapJump 40 54
        page thugA 1
        page hero 1
        page thugB 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 29 1
        page 29 1
        page lookAlike 1
        page thugA 1
        mapJump 40 55
        page thugC 1
        mapJump 40 56
        page lookAlike 1
        page hero 1
        stopMidi 0
        page thugB 1
        mapJump 40 48
        page thugB 1
        mapJump 40 57
        playMidi 12 0
        page thugC 1
        page thugA 1
        mapJump 40 49
        page boy1 1
        page boy2 1
        page boy3 1
        mapJump 40 50
        page thugB 1
        mapJump 40 58
        page thugA 1
        mapJump 40 59
        page thugC 1
        page thugA 1
        page boys 1
        mapJump 40 60
        anyOrder 7: lookAlike 4, hero 2, 21 1
        addLove 0 3
        subHurt 0 3
        mapJump 40 61
        set 701=2212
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
    {"30 stands up for her; nothing stolen to give back", "chrRnd 30", "", R"(
        playMidi 15 0
        page hero 1
        mapJump 40 54
        page thugA 1
        page hero 1
        page thugB 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 30 1
        page lookAlike 1
        page thugA 1
        mapJump 40 55
        page thugC 1
        mapJump 40 56
        page lookAlike 1
        page hero 1
        stopMidi 0
        page thugB 1
        mapJump 40 48
        page thugB 1
        mapJump 40 57
        playMidi 12 0
        page thugC 1
        page thugA 1
        mapJump 40 49
        page boy1 1
        page boy2 1
        page boy3 1
        mapJump 40 50
        page thugB 1
        mapJump 40 58
        page thugA 1
        mapJump 40 59
        page thugC 1
        page thugA 1
        page boys 1
        mapJump 40 60
        anyOrder 7: lookAlike 4, hero 2, 21 1
        addLove 0 3
        subHurt 0 3
        mapJump 40 61
        set 701=2212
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
    {"31 stands up for her; nothing stolen to give back", "chrRnd 31", "", R"(
        playMidi 15 0
        page hero 1
        mapJump 40 54
        page thugA 1
        page hero 1
        page thugB 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 31 1
        page 31 1
        page thugB 1
        page lookAlike 1
        page thugA 1
        mapJump 40 55
        page thugC 1
        mapJump 40 56
        page lookAlike 1
        page hero 1
        stopMidi 0
        page thugB 1
        mapJump 40 48
        page thugB 1
        mapJump 40 57
        playMidi 12 0
        page thugC 1
        page thugA 1
        mapJump 40 49
        page boy1 1
        page boy2 1
        page boy3 1
        mapJump 40 50
        page thugB 1
        mapJump 40 58
        page thugA 1
        mapJump 40 59
        page thugC 1
        page thugA 1
        page boys 1
        mapJump 40 60
        anyOrder 7: lookAlike 4, hero 2, 21 1
        addLove 0 3
        subHurt 0 3
        mapJump 40 61
        set 701=2212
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
    {"nobody answers; exactly 1000 stolen: nothing given back", "chrRnd noBranch", "610=1000", R"(
        playMidi 15 0
        page hero 1
        mapJump 40 54
        page thugA 1
        page hero 1
        page thugB 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 21 1
        page lookAlike 1
        page thugA 1
        mapJump 40 55
        page thugC 1
        mapJump 40 56
        page lookAlike 1
        page hero 1
        stopMidi 0
        page thugB 1
        mapJump 40 48
        page thugB 1
        mapJump 40 57
        playMidi 12 0
        page thugC 1
        page thugA 1
        mapJump 40 49
        page boy1 1
        page boy2 1
        page boy3 1
        mapJump 40 50
        page thugB 1
        mapJump 40 58
        page thugA 1
        mapJump 40 59
        page thugC 1
        page thugA 1
        page boys 1
        mapJump 40 60
        anyOrder 7: lookAlike 4, hero 2, 21 1
        addLove 0 3
        subHurt 0 3
        mapJump 40 61
        set 701=2212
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
    {"1001 stolen: 1 given back, 1 left in the register", "chrRnd noBranch", "610=1001", R"(
        playMidi 15 0
        page hero 1
        mapJump 40 54
        page thugA 1
        page hero 1
        page thugB 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 21 1
        page lookAlike 1
        page thugA 1
        mapJump 40 55
        page thugC 1
        mapJump 40 56
        page lookAlike 1
        page hero 1
        stopMidi 0
        page thugB 1
        mapJump 40 48
        page thugB 1
        mapJump 40 57
        playMidi 12 0
        page thugC 1
        page thugA 1
        mapJump 40 49
        page boy1 1
        page boy2 1
        page boy3 1
        mapJump 40 50
        page thugB 1
        mapJump 40 58
        page thugA 1
        mapJump 40 59
        page thugC 1
        page thugA 1
        page boys 1
        mapJump 40 60
        anyOrder 7: lookAlike 4, hero 2, 21 1
        page lookAlike 1
        page parameter 1
        set 610=1
        addGold 1
        page hero 1
        page lookAlike 1
        addLove 0 3
        subHurt 0 3
        mapJump 40 61
        set 701=2212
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
    {"5000 stolen: 4000 given back", "chrRnd noBranch", "610=5000", R"(
        playMidi 15 0
        page hero 1
        mapJump 40 54
        page thugA 1
        page hero 1
        page thugB 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 21 1
        page lookAlike 1
        page thugA 1
        mapJump 40 55
        page thugC 1
        mapJump 40 56
        page lookAlike 1
        page hero 1
        stopMidi 0
        page thugB 1
        mapJump 40 48
        page thugB 1
        mapJump 40 57
        playMidi 12 0
        page thugC 1
        page thugA 1
        mapJump 40 49
        page boy1 1
        page boy2 1
        page boy3 1
        mapJump 40 50
        page thugB 1
        mapJump 40 58
        page thugA 1
        mapJump 40 59
        page thugC 1
        page thugA 1
        page boys 1
        mapJump 40 60
        anyOrder 7: lookAlike 4, hero 2, 21 1
        page lookAlike 1
        page parameter 1
        set 610=4000
        addGold 4000
        page hero 1
        page lookAlike 1
        addLove 0 3
        subHurt 0 3
        mapJump 40 61
        set 701=2212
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

// Hands the 14 slot 9 cases and the scene function c2scene22_09 to vrtest::expectCases, together
// with the chap02test::kForm value that all four tests here share.
TEST(Chap02Scenes, c2scene22_09) { vrtest::expectCases(c2scene22_09, kC2scene22_09, chap02test::kForm); }
// Passes the 8 slot 10 cases, guards, both answers, the unanswered choice and the aborted choice,
// to vrtest::expectCases with c2scene22_10. The aborted case attaches {650=1} to answer 1 yet
// expects the same trace as the unanswered case: nothing after choose 2 [18 18] except evtSet 20
// 1.
TEST(Chap02Scenes, c2scene22_10) { vrtest::expectCases(c2scene22_10, kC2scene22_10, chap02test::kForm); }
// Checks the 10 answer 1 ending cases against c2scene22_10a on their own. This is why none of them
// expects the evtSet 20 1 that follows this stretch when it runs inside slot 10.
TEST(Chap02Scenes, c2scene22_10a) { vrtest::expectCases(c2scene22_10a, kC2scene22_10a, chap02test::kForm); }
// Checks the 12 answer 2 ending cases against c2scene22_10b. The nine pick cases preset nothing,
// so only the three 610 cases reach the give-back lines.
TEST(Chap02Scenes, c2scene22_10b) { vrtest::expectCases(c2scene22_10b, kC2scene22_10b, chap02test::kForm); }

} // namespace

