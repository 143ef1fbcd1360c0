// Scenario 7, slots 9 to 14: the seal and the reveal with its two
// continuations (the battle won and lost), the scene after the battle, and
// the inn with the guide's request in all its outcomes.
#include <gtest/gtest.h>

#include "chap01_cases.h"

namespace {

const vrtest::SceneCase kC1scene07_14[] = {
    {"The requests outcomes", "chrRnd 0 0 0 0 0 21; messSelectStart 1; getEpty 2", "262=1", R"(
        playMidi 2 0
        set 262=0
        page innkeeper 1
        page innkeeper 1
        chrRnd 25 26 27 28
        page hero 1
        page innkeeper 1
        mapJump 302 10
        chrRnd 21 25 27 30 31
        page hero 1
        mapJump 302 11
        page innkeeper 1
        chrRnd 21 24 26 27 29
        page hero 1
        page innkeeper 1
        page innkeeper 1
        chrRnd 21 25 26 30
        page hero 1
        mapJump 302 12
        page innkeeperWife 1
        page hero 1
        page innkeeper 1
        chrRnd 21 24 25 27 28 29 30 31
        page hero 1
        page 23 1
        mapJump 302 13
        page innkeeperWife 1
        page 23 1
        mapJump 302 14
        page innkeeperWife 1
        mapJump 302 15
        page 23 1
        page 23 1
        page hero 1
        page 23 1
        page innkeeper 1
        playMidi 3 0
        mapJump 302 16
        page 23 1
        page 23 1
        page innkeeper 1
        page innkeeperWife 1
        mapJump 302 17
        page 23 1
        choose 2 [16 16]
        getEpty
        page hero 1
        mapJump 302 16
        page hero 1
        page innkeeper 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page 21 1
        mapJump 302 17
        isAlone 21 24 25 26 27 28 29 30 31 (!= 0)
        page 23 1
        mapJump 302 18
        page partyParameter 1
        addParty 3
        set 10701=1
        clearDestination
        endScenario 700
        set 701=799
        mapJump 302 19
    )"},
    {"The requests outcomes (2)", "chrRnd 0 0 0 0 0 24; messSelectStart 1; getEpty 1", "262=1", R"(
        playMidi 2 0
        set 262=0
        page innkeeper 1
        page innkeeper 1
        chrRnd 25 26 27 28
        page hero 1
        page innkeeper 1
        mapJump 302 10
        chrRnd 21 25 27 30 31
        page hero 1
        mapJump 302 11
        page innkeeper 1
        chrRnd 21 24 26 27 29
        page hero 1
        page innkeeper 1
        page innkeeper 1
        chrRnd 21 25 26 30
        page hero 1
        mapJump 302 12
        page innkeeperWife 1
        page hero 1
        page innkeeper 1
        chrRnd 21 24 25 27 28 29 30 31
        page hero 1
        page 23 1
        mapJump 302 13
        page innkeeperWife 1
        page 23 1
        mapJump 302 14
        page innkeeperWife 1
        mapJump 302 15
        page 23 1
        page 23 1
        page hero 1
        page 23 1
        page innkeeper 1
        playMidi 3 0
        mapJump 302 16
        page 23 1
        page 23 1
        page innkeeper 1
        page innkeeperWife 1
        mapJump 302 17
        page 23 1
        choose 2 [16 16]
        getEpty
        page hero 1
        mapJump 302 16
        page hero 1
        page innkeeper 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page 24 1
        mapJump 302 17
        isAlone 21 24 25 26 27 28 29 30 31 (!= 0)
        page 23 1
        mapJump 302 18
        page partyParameter 1
        addParty 3
        set 10701=1
        clearDestination
        endScenario 700
        set 701=799
        mapJump 302 19
    )"},
    {"The requests outcomes (3)", "chrRnd 0 0 0 0 0 25; messSelectStart 1; getEpty 1", "262=1", R"(
        playMidi 2 0
        set 262=0
        page innkeeper 1
        page innkeeper 1
        chrRnd 25 26 27 28
        page hero 1
        page innkeeper 1
        mapJump 302 10
        chrRnd 21 25 27 30 31
        page hero 1
        mapJump 302 11
        page innkeeper 1
        chrRnd 21 24 26 27 29
        page hero 1
        page innkeeper 1
        page innkeeper 1
        chrRnd 21 25 26 30
        page hero 1
        mapJump 302 12
        page innkeeperWife 1
        page hero 1
        page innkeeper 1
        chrRnd 21 24 25 27 28 29 30 31
        page hero 1
        page 23 1
        mapJump 302 13
        page innkeeperWife 1
        page 23 1
        mapJump 302 14
        page innkeeperWife 1
        mapJump 302 15
        page 23 1
        page 23 1
        page hero 1
        page 23 1
        page innkeeper 1
        playMidi 3 0
        mapJump 302 16
        page 23 1
        page 23 1
        page innkeeper 1
        page innkeeperWife 1
        mapJump 302 17
        page 23 1
        choose 2 [16 16]
        getEpty
        page hero 1
        mapJump 302 16
        page hero 1
        page innkeeper 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page 25 1
        mapJump 302 17
        isAlone 21 24 25 26 27 28 29 30 31 (!= 0)
        page 23 1
        mapJump 302 18
        page partyParameter 1
        addParty 3
        set 10701=1
        clearDestination
        endScenario 700
        set 701=799
        mapJump 302 19
    )"},
    {"The requests outcomes (4)", "chrRnd 0 0 0 0 0 26; messSelectStart 1; getEpty 1", "262=1", R"(
        playMidi 2 0
        set 262=0
        page innkeeper 1
        page innkeeper 1
        chrRnd 25 26 27 28
        page hero 1
        page innkeeper 1
        mapJump 302 10
        chrRnd 21 25 27 30 31
        page hero 1
        mapJump 302 11
        page innkeeper 1
        chrRnd 21 24 26 27 29
        page hero 1
        page innkeeper 1
        page innkeeper 1
        chrRnd 21 25 26 30
        page hero 1
        mapJump 302 12
        page innkeeperWife 1
        page hero 1
        page innkeeper 1
        chrRnd 21 24 25 27 28 29 30 31
        page hero 1
        page 23 1
        mapJump 302 13
        page innkeeperWife 1
        page 23 1
        mapJump 302 14
        page innkeeperWife 1
        mapJump 302 15
        page 23 1
        page 23 1
        page hero 1
        page 23 1
        page innkeeper 1
        playMidi 3 0
        mapJump 302 16
        page 23 1
        page 23 1
        page innkeeper 1
        page innkeeperWife 1
        mapJump 302 17
        page 23 1
        choose 2 [16 16]
        getEpty
        page hero 1
        mapJump 302 16
        page hero 1
        page innkeeper 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page 26 1
        mapJump 302 17
        isAlone 21 24 25 26 27 28 29 30 31 (!= 0)
        page 23 1
        mapJump 302 18
        page partyParameter 1
        addParty 3
        set 10701=1
        clearDestination
        endScenario 700
        set 701=799
        mapJump 302 19
    )"},
    {"The requests outcomes (5)", "chrRnd 0 0 0 0 0 27; messSelectStart 1; getEpty 1", "262=1", R"(
        playMidi 2 0
        set 262=0
        page innkeeper 1
        page innkeeper 1
        chrRnd 25 26 27 28
        page hero 1
        page innkeeper 1
        mapJump 302 10
        chrRnd 21 25 27 30 31
        page hero 1
        mapJump 302 11
        page innkeeper 1
        chrRnd 21 24 26 27 29
        page hero 1
        page innkeeper 1
        page innkeeper 1
        chrRnd 21 25 26 30
        page hero 1
        mapJump 302 12
        page innkeeperWife 1
        page hero 1
        page innkeeper 1
        chrRnd 21 24 25 27 28 29 30 31
        page hero 1
        page 23 1
        mapJump 302 13
        page innkeeperWife 1
        page 23 1
        mapJump 302 14
        page innkeeperWife 1
        mapJump 302 15
        page 23 1
        page 23 1
        page hero 1
        page 23 1
        page innkeeper 1
        playMidi 3 0
        mapJump 302 16
        page 23 1
        page 23 1
        page innkeeper 1
        page innkeeperWife 1
        mapJump 302 17
        page 23 1
        choose 2 [16 16]
        getEpty
        page hero 1
        mapJump 302 16
        page hero 1
        page innkeeper 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page 27 1
        mapJump 302 17
        isAlone 21 24 25 26 27 28 29 30 31 (!= 0)
        page 23 1
        mapJump 302 18
        page partyParameter 1
        addParty 3
        set 10701=1
        clearDestination
        endScenario 700
        set 701=799
        mapJump 302 19
    )"},
    {"The requests outcomes (6)", "chrRnd 0 0 0 0 0 28; messSelectStart 1; getEpty 1", "262=1", R"(
        playMidi 2 0
        set 262=0
        page innkeeper 1
        page innkeeper 1
        chrRnd 25 26 27 28
        page hero 1
        page innkeeper 1
        mapJump 302 10
        chrRnd 21 25 27 30 31
        page hero 1
        mapJump 302 11
        page innkeeper 1
        chrRnd 21 24 26 27 29
        page hero 1
        page innkeeper 1
        page innkeeper 1
        chrRnd 21 25 26 30
        page hero 1
        mapJump 302 12
        page innkeeperWife 1
        page hero 1
        page innkeeper 1
        chrRnd 21 24 25 27 28 29 30 31
        page hero 1
        page 23 1
        mapJump 302 13
        page innkeeperWife 1
        page 23 1
        mapJump 302 14
        page innkeeperWife 1
        mapJump 302 15
        page 23 1
        page 23 1
        page hero 1
        page 23 1
        page innkeeper 1
        playMidi 3 0
        mapJump 302 16
        page 23 1
        page 23 1
        page innkeeper 1
        page innkeeperWife 1
        mapJump 302 17
        page 23 1
        choose 2 [16 16]
        getEpty
        page hero 1
        mapJump 302 16
        page hero 1
        page innkeeper 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page 28 1
        mapJump 302 17
        isAlone 21 24 25 26 27 28 29 30 31 (!= 0)
        page 23 1
        mapJump 302 18
        page partyParameter 1
        addParty 3
        set 10701=1
        clearDestination
        endScenario 700
        set 701=799
        mapJump 302 19
    )"},
    {"The requests outcomes (7)", "chrRnd 0 0 0 0 0 29; messSelectStart 1; getEpty 1", "262=1", R"(
        playMidi 2 0
        set 262=0
        page innkeeper 1
        page innkeeper 1
        chrRnd 25 26 27 28
        page hero 1
        page innkeeper 1
        mapJump 302 10
        chrRnd 21 25 27 30 31
        page hero 1
        mapJump 302 11
        page innkeeper 1
        chrRnd 21 24 26 27 29
        page hero 1
        page innkeeper 1
        page innkeeper 1
        chrRnd 21 25 26 30
        page hero 1
        mapJump 302 12
        page innkeeperWife 1
        page hero 1
        page innkeeper 1
        chrRnd 21 24 25 27 28 29 30 31
        page hero 1
        page 23 1
        mapJump 302 13
        page innkeeperWife 1
        page 23 1
        mapJump 302 14
        page innkeeperWife 1
        mapJump 302 15
        page 23 1
        page 23 1
        page hero 1
        page 23 1
        page innkeeper 1
        playMidi 3 0
        mapJump 302 16
        page 23 1
        page 23 1
        page innkeeper 1
        page innkeeperWife 1
        mapJump 302 17
        page 23 1
        choose 2 [16 16]
        getEpty
        page hero 1
        mapJump 302 16
        page hero 1
        page innkeeper 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page 29 1
        page 23 1
        mapJump 302 17
        isAlone 21 24 25 26 27 28 29 30 31 (!= 0)
        page 23 1
        mapJump 302 18
        page partyParameter 1
        addParty 3
        set 10701=1
        clearDestination
        endScenario 700
        set 701=799
        mapJump 302 19
    )"},
    {"The requests outcomes (8)", "chrRnd 0 0 0 0 0 30; messSelectStart 1; getEpty 1", "262=1", R"(
        playMidi 2 0
        set 262=0
        page innkeeper 1
        page innkeeper 1
        chrRnd 25 26 27 28
        page hero 1
        page innkeeper 1
        mapJump 302 10
        chrRnd 21 25 27 30 31
        page hero 1
        mapJump 302 11
        page innkeeper 1
        chrRnd 21 24 26 27 29
        page hero 1
        page innkeeper 1
        page innkeeper 1
        chrRnd 21 25 26 30
        page hero 1
        mapJump 302 12
        page innkeeperWife 1
        page hero 1
        page innkeeper 1
        chrRnd 21 24 25 27 28 29 30 31
        page hero 1
        page 23 1
        mapJump 302 13
        page innkeeperWife 1
        page 23 1
        mapJump 302 14
        page innkeeperWife 1
        mapJump 302 15
        page 23 1
        page 23 1
        page hero 1
        page 23 1
        page innkeeper 1
        playMidi 3 0
        mapJump 302 16
        page 23 1
        page 23 1
        page innkeeper 1
        page innkeeperWife 1
        mapJump 302 17
        page 23 1
        choose 2 [16 16]
        getEpty
        page hero 1
        mapJump 302 16
        page hero 1
        page innkeeper 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page 30 1
        mapJump 302 17
        isAlone 21 24 25 26 27 28 29 30 31 (!= 0)
        page 23 1
        mapJump 302 18
        page partyParameter 1
        addParty 3
        set 10701=1
        clearDestination
        endScenario 700
        set 701=799
        mapJump 302 19
    )"},
    {"The requests outcomes (9)", "chrRnd 0 0 0 0 0 31; messSelectStart 1; getEpty 1", "262=1", R"(
        playMidi 2 0
        set 262=0
        page innkeeper 1
        page innkeeper 1
        chrRnd 25 26 27 28
        page hero 1
        page innkeeper 1
        mapJump 302 10
        chrRnd 21 25 27 30 31
        page hero 1
        mapJump 302 11
        page innkeeper 1
        chrRnd 21 24 26 27 29
        page hero 1
        page innkeeper 1
        page innkeeper 1
        chrRnd 21 25 26 30
        page hero 1
        mapJump 302 12
        page innkeeperWife 1
        page hero 1
        page innkeeper 1
        chrRnd 21 24 25 27 28 29 30 31
        page hero 1
        page 23 1
        mapJump 302 13
        page innkeeperWife 1
        page 23 1
        mapJump 302 14
        page innkeeperWife 1
        mapJump 302 15
        page 23 1
        page 23 1
        page hero 1
        page 23 1
        page innkeeper 1
        playMidi 3 0
        mapJump 302 16
        page 23 1
        page 23 1
        page innkeeper 1
        page innkeeperWife 1
        mapJump 302 17
        page 23 1
        choose 2 [16 16]
        getEpty
        page hero 1
        mapJump 302 16
        page hero 1
        page innkeeper 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page 31 1
        mapJump 302 17
        isAlone 21 24 25 26 27 28 29 30 31 (!= 0)
        page 23 1
        mapJump 302 18
        page partyParameter 1
        addParty 3
        set 10701=1
        clearDestination
        endScenario 700
        set 701=799
        mapJump 302 19
    )"},
    {"The requests outcomes (10)", "chrRnd 0 0 0 0 0 23; messSelectStart 1; getEpty 3 | messSelectStart 1; getEpty 1; isAlone 1", "262=1", R"(
        playMidi 2 0
        set 262=0
        page innkeeper 1
        page innkeeper 1
        chrRnd 25 26 27 28
        page hero 1
        page innkeeper 1
        mapJump 302 10
        chrRnd 21 25 27 30 31
        page hero 1
        mapJump 302 11
        page innkeeper 1
        chrRnd 21 24 26 27 29
        page hero 1
        page innkeeper 1
        page innkeeper 1
        chrRnd 21 25 26 30
        page hero 1
        mapJump 302 12
        page innkeeperWife 1
        page hero 1
        page innkeeper 1
        chrRnd 21 24 25 27 28 29 30 31
        page hero 1
        page 23 1
        mapJump 302 13
        page innkeeperWife 1
        page 23 1
        mapJump 302 14
        page innkeeperWife 1
        mapJump 302 15
        page 23 1
        page 23 1
        page hero 1
        page 23 1
        page innkeeper 1
        playMidi 3 0
        mapJump 302 16
        page 23 1
        page 23 1
        page innkeeper 1
        page innkeeperWife 1
        mapJump 302 17
        page 23 1
        choose 2 [16 16]
        getEpty
        page hero 1
        mapJump 302 16
        page hero 1
        page innkeeper 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page 23 1
        page 23 1
        page innkeeper 1
        mapJump 302 17
        isAlone 21 24 25 26 27 28 29 30 31 (!= 0)
        page 23 1
        mapJump 302 18
        page partyParameter 1
        addParty 3
        set 10701=1
        clearDestination
        endScenario 700
        set 701=799
        mapJump 302 19
    )"},
    {"The requests outcomes (11)", "messSelectStart 1 | messSelectStart 1; getEpty -1", "262=1", R"(
        playMidi 2 0
        set 262=0
        page innkeeper 1
        page innkeeper 1
        chrRnd 25 26 27 28
        page hero 1
        page innkeeper 1
        mapJump 302 10
        chrRnd 21 25 27 30 31
        page hero 1
        mapJump 302 11
        page innkeeper 1
        chrRnd 21 24 26 27 29
        page hero 1
        page innkeeper 1
        page innkeeper 1
        chrRnd 21 25 26 30
        page hero 1
        mapJump 302 12
        page innkeeperWife 1
        page hero 1
        page innkeeper 1
        chrRnd 21 24 25 27 28 29 30 31
        page hero 1
        page 23 1
        mapJump 302 13
        page innkeeperWife 1
        page 23 1
        mapJump 302 14
        page innkeeperWife 1
        mapJump 302 15
        page 23 1
        page 23 1
        page hero 1
        page 23 1
        page innkeeper 1
        playMidi 3 0
        mapJump 302 16
        page 23 1
        page 23 1
        page innkeeper 1
        page innkeeperWife 1
        mapJump 302 17
        page 23 1
        choose 2 [16 16]
        getEpty
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        set 10701=1
        clearDestination
        endScenario 700
        set 701=799
        mapJump 302 19
    )"},
    {"The requests outcomes (12)", " | messSelectStart 2 | messSelectStart 3", "262=1", R"(
        playMidi 2 0
        set 262=0
        page innkeeper 1
        page innkeeper 1
        chrRnd 25 26 27 28
        page hero 1
        page innkeeper 1
        mapJump 302 10
        chrRnd 21 25 27 30 31
        page hero 1
        mapJump 302 11
        page innkeeper 1
        chrRnd 21 24 26 27 29
        page hero 1
        page innkeeper 1
        page innkeeper 1
        chrRnd 21 25 26 30
        page hero 1
        mapJump 302 12
        page innkeeperWife 1
        page hero 1
        page innkeeper 1
        chrRnd 21 24 25 27 28 29 30 31
        page hero 1
        page 23 1
        mapJump 302 13
        page innkeeperWife 1
        page 23 1
        mapJump 302 14
        page innkeeperWife 1
        mapJump 302 15
        page 23 1
        page 23 1
        page hero 1
        page 23 1
        page innkeeper 1
        playMidi 3 0
        mapJump 302 16
        page 23 1
        page 23 1
        page innkeeper 1
        page innkeeperWife 1
        mapJump 302 17
        page 23 1
        choose 2 [16 16]
        page hero 1
        page hero 1
        page 23 1
        page 23 1
        set 10701=1
        clearDestination
        endScenario 700
        set 701=799
        mapJump 302 19
    )"},
    {"Each pick plays its pages", "chrRnd 25 21 21 21 21; messSelectStart 2", "262=1", R"(
        playMidi 2 0
        set 262=0
        page innkeeper 1
        page innkeeper 1
        chrRnd 25 26 27 28
        page 25 1
        page innkeeper 1
        mapJump 302 10
        chrRnd 21 25 27 30 31
        page 21 1
        mapJump 302 11
        page innkeeper 1
        chrRnd 21 24 26 27 29
        page 21 1
        page innkeeper 1
        page innkeeper 1
        chrRnd 21 25 26 30
        page 21 1
        mapJump 302 12
        page innkeeperWife 1
        page hero 1
        page innkeeper 1
        chrRnd 21 24 25 27 28 29 30 31
        page 21 1
        page 23 1
        mapJump 302 13
        page innkeeperWife 1
        page 23 1
        mapJump 302 14
        page innkeeperWife 1
        mapJump 302 15
        page 23 1
        page 23 1
        page hero 1
        page 23 1
        page innkeeper 1
        playMidi 3 0
        mapJump 302 16
        page 23 1
        page 23 1
        page innkeeper 1
        page innkeeperWife 1
        mapJump 302 17
        page 23 1
        choose 2 [16 16]
        page hero 1
        page hero 1
        page 23 1
        page 23 1
        set 10701=1
        clearDestination
        endScenario 700
        set 701=799
        mapJump 302 19
    )"},
    {"Each pick plays its pages (2)", "chrRnd 26 25 24 25 24; messSelectStart 2", "262=1", R"(
        playMidi 2 0
        set 262=0
        page innkeeper 1
        page innkeeper 1
        chrRnd 25 26 27 28
        page 26 1
        page innkeeper 1
        mapJump 302 10
        chrRnd 21 25 27 30 31
        page 25 1
        mapJump 302 11
        page innkeeper 1
        chrRnd 21 24 26 27 29
        page 24 1
        page innkeeper 1
        page innkeeper 1
        chrRnd 21 25 26 30
        page 25 1
        mapJump 302 12
        page innkeeperWife 1
        page hero 1
        page innkeeper 1
        chrRnd 21 24 25 27 28 29 30 31
        page 24 1
        page 23 1
        mapJump 302 13
        page innkeeperWife 1
        page 23 1
        mapJump 302 14
        page innkeeperWife 1
        mapJump 302 15
        page 23 1
        page 23 1
        page hero 1
        page 23 1
        page innkeeper 1
        playMidi 3 0
        mapJump 302 16
        page 23 1
        page 23 1
        page innkeeper 1
        page innkeeperWife 1
        mapJump 302 17
        page 23 1
        choose 2 [16 16]
        page hero 1
        page hero 1
        page 23 1
        page 23 1
        set 10701=1
        clearDestination
        endScenario 700
        set 701=799
        mapJump 302 19
    )"},
    {"Each pick plays its pages (3)", "chrRnd 27 27 26 26 25; messSelectStart 2", "262=1", R"(
        playMidi 2 0
        set 262=0
        page innkeeper 1
        page innkeeper 1
        chrRnd 25 26 27 28
        page 27 1
        page innkeeper 1
        mapJump 302 10
        chrRnd 21 25 27 30 31
        page 27 1
        mapJump 302 11
        page innkeeper 1
        chrRnd 21 24 26 27 29
        page 26 1
        page 26 1
        page hero 1
        page innkeeper 1
        page innkeeper 1
        page innkeeper 1
        chrRnd 21 25 26 30
        page 26 1
        mapJump 302 12
        page innkeeperWife 1
        page hero 1
        page innkeeper 1
        chrRnd 21 24 25 27 28 29 30 31
        page 25 1
        page 23 1
        mapJump 302 13
        page innkeeperWife 1
        page 23 1
        mapJump 302 14
        page innkeeperWife 1
        mapJump 302 15
        page 23 1
        page 23 1
        page hero 1
        page 23 1
        page innkeeper 1
        playMidi 3 0
        mapJump 302 16
        page 23 1
        page 23 1
        page innkeeper 1
        page innkeeperWife 1
        mapJump 302 17
        page 23 1
        choose 2 [16 16]
        page hero 1
        page hero 1
        page 23 1
        page 23 1
        set 10701=1
        clearDestination
        endScenario 700
        set 701=799
        mapJump 302 19
    )"},
    {"Each pick plays its pages (4)", "chrRnd 28 30 27 30 27; messSelectStart 2", "262=1", R"(
        playMidi 2 0
        set 262=0
        page innkeeper 1
        page innkeeper 1
        chrRnd 25 26 27 28
        page 28 1
        page innkeeper 1
        mapJump 302 10
        chrRnd 21 25 27 30 31
        page 30 1
        mapJump 302 11
        page innkeeper 1
        chrRnd 21 24 26 27 29
        page 27 1
        page innkeeper 1
        page innkeeper 1
        chrRnd 21 25 26 30
        page 30 1
        mapJump 302 12
        page innkeeperWife 1
        page hero 1
        page innkeeper 1
        chrRnd 21 24 25 27 28 29 30 31
        page 27 1
        page 23 1
        mapJump 302 13
        page innkeeperWife 1
        page 23 1
        mapJump 302 14
        page innkeeperWife 1
        mapJump 302 15
        page 23 1
        page 23 1
        page hero 1
        page 23 1
        page innkeeper 1
        playMidi 3 0
        mapJump 302 16
        page 23 1
        page 23 1
        page innkeeper 1
        page innkeeperWife 1
        mapJump 302 17
        page 23 1
        choose 2 [16 16]
        page hero 1
        page hero 1
        page 23 1
        page 23 1
        set 10701=1
        clearDestination
        endScenario 700
        set 701=799
        mapJump 302 19
    )"},
    {"Each pick plays its pages (5)", "chrRnd 21 31 29 23 28; messSelectStart 2", "262=1", R"(
        playMidi 2 0
        set 262=0
        page innkeeper 1
        page innkeeper 1
        chrRnd 25 26 27 28
        page hero 1
        page innkeeper 1
        mapJump 302 10
        chrRnd 21 25 27 30 31
        page 31 1
        mapJump 302 11
        page innkeeper 1
        chrRnd 21 24 26 27 29
        page 29 1
        page hero 1
        page innkeeper 1
        page innkeeper 1
        chrRnd 21 25 26 30
        page hero 1
        mapJump 302 12
        page innkeeperWife 1
        page hero 1
        page innkeeper 1
        chrRnd 21 24 25 27 28 29 30 31
        page 28 1
        page 23 1
        mapJump 302 13
        page innkeeperWife 1
        page 23 1
        mapJump 302 14
        page innkeeperWife 1
        mapJump 302 15
        page 23 1
        page 23 1
        page hero 1
        page 23 1
        page innkeeper 1
        playMidi 3 0
        mapJump 302 16
        page 23 1
        page 23 1
        page innkeeper 1
        page innkeeperWife 1
        mapJump 302 17
        page 23 1
        choose 2 [16 16]
        page hero 1
        page hero 1
        page 23 1
        page 23 1
        set 10701=1
        clearDestination
        endScenario 700
        set 701=799
        mapJump 302 19
    )"},
    {"Each pick plays its pages (6)", "chrRnd 0 24 25 0 29; messSelectStart 2", "262=1", R"(
        playMidi 2 0
        set 262=0
        page innkeeper 1
        page innkeeper 1
        chrRnd 25 26 27 28
        page hero 1
        page innkeeper 1
        mapJump 302 10
        chrRnd 21 25 27 30 31
        page hero 1
        mapJump 302 11
        page innkeeper 1
        chrRnd 21 24 26 27 29
        page hero 1
        page innkeeper 1
        page innkeeper 1
        chrRnd 21 25 26 30
        page hero 1
        mapJump 302 12
        page innkeeperWife 1
        page hero 1
        page innkeeper 1
        chrRnd 21 24 25 27 28 29 30 31
        page 29 1
        page 23 1
        mapJump 302 13
        page innkeeperWife 1
        page 23 1
        mapJump 302 14
        page innkeeperWife 1
        mapJump 302 15
        page 23 1
        page 23 1
        page hero 1
        page 23 1
        page innkeeper 1
        playMidi 3 0
        mapJump 302 16
        page 23 1
        page 23 1
        page innkeeper 1
        page innkeeperWife 1
        mapJump 302 17
        page 23 1
        choose 2 [16 16]
        page hero 1
        page hero 1
        page 23 1
        page 23 1
        set 10701=1
        clearDestination
        endScenario 700
        set 701=799
        mapJump 302 19
    )"},
    {"Each pick plays its pages (7)", "chrRnd 22 0 0 27 30; messSelectStart 2", "262=1", R"(
        playMidi 2 0
        set 262=0
        page innkeeper 1
        page innkeeper 1
        chrRnd 25 26 27 28
        page hero 1
        page innkeeper 1
        mapJump 302 10
        chrRnd 21 25 27 30 31
        page hero 1
        mapJump 302 11
        page innkeeper 1
        chrRnd 21 24 26 27 29
        page hero 1
        page innkeeper 1
        page innkeeper 1
        chrRnd 21 25 26 30
        page hero 1
        mapJump 302 12
        page innkeeperWife 1
        page hero 1
        page innkeeper 1
        chrRnd 21 24 25 27 28 29 30 31
        page 30 1
        page 23 1
        mapJump 302 13
        page innkeeperWife 1
        page 23 1
        mapJump 302 14
        page innkeeperWife 1
        mapJump 302 15
        page 23 1
        page 23 1
        page hero 1
        page 23 1
        page innkeeper 1
        playMidi 3 0
        mapJump 302 16
        page 23 1
        page 23 1
        page innkeeper 1
        page innkeeperWife 1
        mapJump 302 17
        page 23 1
        choose 2 [16 16]
        page hero 1
        page hero 1
        page 23 1
        page 23 1
        set 10701=1
        clearDestination
        endScenario 700
        set 701=799
        mapJump 302 19
    )"},
    {"Each pick plays its pages (8)", "chrRnd 25 21 21 21 31; messSelectStart 2", "262=1", R"(
        playMidi 2 0
        set 262=0
        page innkeeper 1
        page innkeeper 1
        chrRnd 25 26 27 28
        page 25 1
        page innkeeper 1
        mapJump 302 10
        chrRnd 21 25 27 30 31
        page 21 1
        mapJump 302 11
        page innkeeper 1
        chrRnd 21 24 26 27 29
        page 21 1
        page innkeeper 1
        page innkeeper 1
        chrRnd 21 25 26 30
        page 21 1
        mapJump 302 12
        page innkeeperWife 1
        page hero 1
        page innkeeper 1
        chrRnd 21 24 25 27 28 29 30 31
        page 31 1
        page 23 1
        mapJump 302 13
        page innkeeperWife 1
        page 23 1
        mapJump 302 14
        page innkeeperWife 1
        mapJump 302 15
        page 23 1
        page 23 1
        page hero 1
        page 23 1
        page innkeeper 1
        playMidi 3 0
        mapJump 302 16
        page 23 1
        page 23 1
        page innkeeper 1
        page innkeeperWife 1
        mapJump 302 17
        page 23 1
        choose 2 [16 16]
        page hero 1
        page hero 1
        page 23 1
        page 23 1
        set 10701=1
        clearDestination
        endScenario 700
        set 701=799
        mapJump 302 19
    )"},
    {"Each pick plays its pages (9)", "chrRnd 25 21 21 21 26; messSelectStart 2", "262=1", R"(
        playMidi 2 0
        set 262=0
        page innkeeper 1
        page innkeeper 1
        chrRnd 25 26 27 28
        page 25 1
        page innkeeper 1
        mapJump 302 10
        chrRnd 21 25 27 30 31
        page 21 1
        mapJump 302 11
        page innkeeper 1
        chrRnd 21 24 26 27 29
        page 21 1
        page innkeeper 1
        page innkeeper 1
        chrRnd 21 25 26 30
        page 21 1
        mapJump 302 12
        page innkeeperWife 1
        page hero 1
        page innkeeper 1
        chrRnd 21 24 25 27 28 29 30 31
        page hero 1
        page 23 1
        mapJump 302 13
        page innkeeperWife 1
        page 23 1
        mapJump 302 14
        page innkeeperWife 1
        mapJump 302 15
        page 23 1
        page 23 1
        page hero 1
        page 23 1
        page innkeeper 1
        playMidi 3 0
        mapJump 302 16
        page 23 1
        page 23 1
        page innkeeper 1
        page innkeeperWife 1
        mapJump 302 17
        page 23 1
        choose 2 [16 16]
        page hero 1
        page hero 1
        page 23 1
        page 23 1
        set 10701=1
        clearDestination
        endScenario 700
        set 701=799
        mapJump 302 19
    )"},
};

const vrtest::SceneCase kC1scene07_09[] = {
    {"Each pick plays its pages and a lost battle ends the chain", "chrRnd 21 21 21; battle 0 {650=2}", "", R"(
        playMidi 117 0
        mapJump 76 3
        mapJump 76 1
        page 23 1
        chrRnd 21 25 26 27 28 29 30 31
        page 21 1
        page 23 1
        page hero 1
        mapJump 76 2
        chrRnd 21 24 25 26 27 28 29 30 31
        page 21 1
        page 23 1
        page 33 1
        page 23 1
        page 33 1
        page 33 1
        page hero 1
        stopMidi -1
        mapJump 76 4
        removeParty 13
        playMidi 10 0
        set 262=1
        page 33 1
        page 33 1
        page 23 1
        page 33 1
        page hero 1
        page 33 1
        page 23 1
        page 33 1
        page 33 1
        chrRnd 21 25 26 27 28 29 30 31
        page 21 1
        page 33 1
        mapJump 76 5
        page 23 1
        set 701=708
        playMidi 10 0
        mapJump 76 6
        page 33 1
        mapJump 76 7
        playMidi 9 0
        page 33 1
        page 33 1
        page 23 1
        removeParty 3
        mapJump 76 8
        page 33 1
        page 23 1
        closeEventView
        set 262=-1
        battle 1009
        set 262=0
    )"},
    {"Each pick plays its pages and a lost battle ends the chain (2)", "chrRnd 25 24 25; battle 0 {650=2}", "", R"(
        playMidi 117 0
        mapJump 76 3
        mapJump 76 1
        page 23 1
        chrRnd 21 25 26 27 28 29 30 31
        page 25 1
        page 23 1
        page hero 1
        mapJump 76 2
        chrRnd 21 24 25 26 27 28 29 30 31
        page 24 1
        page 23 1
        page 33 1
        page 23 1
        page 33 1
        page 33 1
        page hero 1
        stopMidi -1
        mapJump 76 4
        removeParty 13
        playMidi 10 0
        set 262=1
        page 33 1
        page 33 1
        page 23 1
        page 33 1
        page hero 1
        page 33 1
        page 23 1
        page 33 1
        page 33 1
        chrRnd 21 25 26 27 28 29 30 31
        page 25 1
        page 33 1
        mapJump 76 5
        page 23 1
        set 701=708
        playMidi 10 0
        mapJump 76 6
        page 33 1
        mapJump 76 7
        playMidi 9 0
        page 33 1
        page 33 1
        page 23 1
        removeParty 3
        mapJump 76 8
        page 33 1
        page 23 1
        closeEventView
        set 262=-1
        battle 1009
        set 262=0
    )"},
    {"Each pick plays its pages and a lost battle ends the chain (3)", "chrRnd 26 25 26; battle 0 {650=2}", "", R"(
        playMidi 117 0
        mapJump 76 3
        mapJump 76 1
        page 23 1
        chrRnd 21 25 26 27 28 29 30 31
        page 26 1
        page 23 1
        page hero 1
        mapJump 76 2
        chrRnd 21 24 25 26 27 28 29 30 31
        page 25 1
        page 23 1
        page 33 1
        page 23 1
        page 33 1
        page 33 1
        page hero 1
        stopMidi -1
        mapJump 76 4
        removeParty 13
        playMidi 10 0
        set 262=1
        page 33 1
        page 33 1
        page 23 1
        page 33 1
        page hero 1
        page 33 1
        page 23 1
        page 33 1
        page 33 1
        chrRnd 21 25 26 27 28 29 30 31
        page 26 1
        page 33 1
        mapJump 76 5
        page 23 1
        set 701=708
        playMidi 10 0
        mapJump 76 6
        page 33 1
        mapJump 76 7
        playMidi 9 0
        page 33 1
        page 33 1
        page 23 1
        removeParty 3
        mapJump 76 8
        page 33 1
        page 23 1
        closeEventView
        set 262=-1
        battle 1009
        set 262=0
    )"},
    {"Each pick plays its pages and a lost battle ends the chain (4)", "chrRnd 27 26 27; battle 0 {650=2}", "", R"(
        playMidi 117 0
        mapJump 76 3
        mapJump 76 1
        page 23 1
        chrRnd 21 25 26 27 28 29 30 31
        page 27 1
        page 23 1
        page hero 1
        mapJump 76 2
        chrRnd 21 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page 23 1
        page 33 1
        page 23 1
        page 33 1
        page 33 1
        page hero 1
        stopMidi -1
        mapJump 76 4
        removeParty 13
        playMidi 10 0
        set 262=1
        page 33 1
        page 33 1
        page 23 1
        page 33 1
        page hero 1
        page 33 1
        page 23 1
        page 33 1
        page 33 1
        chrRnd 21 25 26 27 28 29 30 31
        page 27 1
        page 33 1
        mapJump 76 5
        page 23 1
        set 701=708
        playMidi 10 0
        mapJump 76 6
        page 33 1
        mapJump 76 7
        playMidi 9 0
        page 33 1
        page 33 1
        page 23 1
        removeParty 3
        mapJump 76 8
        page 33 1
        page 23 1
        closeEventView
        set 262=-1
        battle 1009
        set 262=0
    )"},
    {"Each pick plays its pages and a lost battle ends the chain (5)", "chrRnd 28 27 28; battle 0 {650=2}", "", R"(
        playMidi 117 0
        mapJump 76 3
        mapJump 76 1
        page 23 1
        chrRnd 21 25 26 27 28 29 30 31
        page 28 1
        page 23 1
        page hero 1
        mapJump 76 2
        chrRnd 21 24 25 26 27 28 29 30 31
        page 27 1
        page 23 1
        page 33 1
        page 23 1
        page 33 1
        page 33 1
        page hero 1
        stopMidi -1
        mapJump 76 4
        removeParty 13
        playMidi 10 0
        set 262=1
        page 33 1
        page 33 1
        page 23 1
        page 33 1
        page hero 1
        page 33 1
        page 23 1
        page 33 1
        page 33 1
        chrRnd 21 25 26 27 28 29 30 31
        page 28 1
        page 33 1
        mapJump 76 5
        page 23 1
        set 701=708
        playMidi 10 0
        mapJump 76 6
        page 33 1
        mapJump 76 7
        playMidi 9 0
        page 33 1
        page 33 1
        page 23 1
        removeParty 3
        mapJump 76 8
        page 33 1
        page 23 1
        closeEventView
        set 262=-1
        battle 1009
        set 262=0
    )"},
    {"Each pick plays its pages and a lost battle ends the chain (6)", "chrRnd 29 28 29; battle 0 {650=2}", "", R"(
        playMidi 117 0
        mapJump 76 3
        mapJump 76 1
        page 23 1
        chrRnd 21 25 26 27 28 29 30 31
        page 29 1
        page 23 1
        page hero 1
        mapJump 76 2
        chrRnd 21 24 25 26 27 28 29 30 31
        page 28 1
        page 23 1
        page 33 1
        page 23 1
        page 33 1
        page 33 1
        page hero 1
        stopMidi -1
        mapJump 76 4
        removeParty 13
        playMidi 10 0
        set 262=1
        page 33 1
        page 33 1
        page 23 1
        page 33 1
        page hero 1
        page 33 1
        page 23 1
        page 33 1
        page 33 1
        chrRnd 21 25 26 27 28 29 30 31
        page 29 1
        page 33 1
        mapJump 76 5
        page 23 1
        set 701=708
        playMidi 10 0
        mapJump 76 6
        page 33 1
        mapJump 76 7
        playMidi 9 0
        page 33 1
        page 33 1
        page 23 1
        removeParty 3
        mapJump 76 8
        page 33 1
        page 23 1
        closeEventView
        set 262=-1
        battle 1009
        set 262=0
    )"},
    {"Each pick plays its pages and a lost battle ends the chain (7)", "chrRnd 30 29 30; battle 0 {650=2}", "", R"(
        playMidi 117 0
        mapJump 76 3
        mapJump 76 1
        page 23 1
        chrRnd 21 25 26 27 28 29 30 31
        page 30 1
        page 23 1
        page hero 1
        mapJump 76 2
        chrRnd 21 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        page 23 1
        page 33 1
        page 23 1
        page 33 1
        page 33 1
        page hero 1
        stopMidi -1
        mapJump 76 4
        removeParty 13
        playMidi 10 0
        set 262=1
        page 33 1
        page 33 1
        page 23 1
        page 33 1
        page hero 1
        page 33 1
        page 23 1
        page 33 1
        page 33 1
        chrRnd 21 25 26 27 28 29 30 31
        page 30 1
        page 33 1
        mapJump 76 5
        page 23 1
        set 701=708
        playMidi 10 0
        mapJump 76 6
        page 33 1
        mapJump 76 7
        playMidi 9 0
        page 33 1
        page 33 1
        page 23 1
        removeParty 3
        mapJump 76 8
        page 33 1
        page 23 1
        closeEventView
        set 262=-1
        battle 1009
        set 262=0
    )"},
    {"Each pick plays its pages and a lost battle ends the chain (8)", "chrRnd 31 30 31; battle 0 {650=2}", "", R"(
        playMidi 117 0
        mapJump 76 3
        mapJump 76 1
        page 23 1
        chrRnd 21 25 26 27 28 29 30 31
        page 31 1
        page 23 1
        page hero 1
        mapJump 76 2
        chrRnd 21 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        page 30 1
        page 23 1
        page 33 1
        page 23 1
        page 33 1
        page 33 1
        page hero 1
        stopMidi -1
        mapJump 76 4
        removeParty 13
        playMidi 10 0
        set 262=1
        page 33 1
        page 33 1
        page 23 1
        page 33 1
        page hero 1
        page 33 1
        page 23 1
        page 33 1
        page 33 1
        chrRnd 21 25 26 27 28 29 30 31
        page 31 1
        page 33 1
        mapJump 76 5
        page 23 1
        set 701=708
        playMidi 10 0
        mapJump 76 6
        page 33 1
        mapJump 76 7
        playMidi 9 0
        page 33 1
        page 33 1
        page 23 1
        removeParty 3
        mapJump 76 8
        page 33 1
        page 23 1
        closeEventView
        set 262=-1
        battle 1009
        set 262=0
    )"},
    {"Each pick plays its pages and a lost battle ends the chain (9)", "chrRnd 24 31 22; battle 0 {650=2}", "", R"(
        playMidi 117 0
        mapJump 76 3
        mapJump 76 1
        page 23 1
        chrRnd 21 25 26 27 28 29 30 31
        page hero 1
        page 23 1
        page hero 1
        mapJump 76 2
        chrRnd 21 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page 31 1
        page 23 1
        page 33 1
        page 23 1
        page 33 1
        page 33 1
        page hero 1
        stopMidi -1
        mapJump 76 4
        removeParty 13
        playMidi 10 0
        set 262=1
        page 33 1
        page 33 1
        page 23 1
        page 33 1
        page hero 1
        page 33 1
        page 23 1
        page 33 1
        page 33 1
        chrRnd 21 25 26 27 28 29 30 31
        page hero 1
        page 33 1
        mapJump 76 5
        page 23 1
        set 701=708
        playMidi 10 0
        mapJump 76 6
        page 33 1
        mapJump 76 7
        playMidi 9 0
        page 33 1
        page 33 1
        page 23 1
        removeParty 3
        mapJump 76 8
        page 33 1
        page 23 1
        closeEventView
        set 262=-1
        battle 1009
        set 262=0
    )"},
    {"Each pick plays its pages and a lost battle ends the chain (10)", "chrRnd 0 23 -1; battle 0 {650=2}", "", R"(
        playMidi 117 0
        mapJump 76 3
        mapJump 76 1
        page 23 1
        chrRnd 21 25 26 27 28 29 30 31
        page hero 1
        page 23 1
        page hero 1
        mapJump 76 2
        chrRnd 21 24 25 26 27 28 29 30 31
        page 33 1
        page 23 1
        page 33 1
        page 23 1
        page 33 1
        page 33 1
        page hero 1
        stopMidi -1
        mapJump 76 4
        removeParty 13
        playMidi 10 0
        set 262=1
        page 33 1
        page 33 1
        page 23 1
        page 33 1
        page hero 1
        page 33 1
        page 23 1
        page 33 1
        page 33 1
        chrRnd 21 25 26 27 28 29 30 31
        page hero 1
        page 33 1
        mapJump 76 5
        page 23 1
        set 701=708
        playMidi 10 0
        mapJump 76 6
        page 33 1
        mapJump 76 7
        playMidi 9 0
        page 33 1
        page 33 1
        page 23 1
        removeParty 3
        mapJump 76 8
        page 33 1
        page 23 1
        closeEventView
        set 262=-1
        battle 1009
        set 262=0
    )"},
    {"The battle won leads through slots11 and12", "", "", R"(
        playMidi 117 0
        mapJump 76 3
        mapJump 76 1
        page 23 1
        chrRnd 21 25 26 27 28 29 30 31
        page hero 1
        page 23 1
        page hero 1
        mapJump 76 2
        chrRnd 21 24 25 26 27 28 29 30 31
        page 33 1
        page 23 1
        page 33 1
        page 23 1
        page 33 1
        page 33 1
        page hero 1
        stopMidi -1
        mapJump 76 4
        removeParty 13
        playMidi 10 0
        set 262=1
        page 33 1
        page 33 1
        page 23 1
        page 33 1
        page hero 1
        page 33 1
        page 23 1
        page 33 1
        page 33 1
        chrRnd 21 25 26 27 28 29 30 31
        page hero 1
        page 33 1
        mapJump 76 5
        page 23 1
        set 701=708
        playMidi 10 0
        mapJump 76 6
        page 33 1
        mapJump 76 7
        playMidi 9 0
        page 33 1
        page 33 1
        page 23 1
        removeParty 3
        mapJump 76 8
        page 33 1
        page 23 1
        closeEventView
        set 262=-1
        battle 1009
        set 262=0
        playMidi 10 0
        set 262=1
        s076so001 9
        viewBattleAfter
        openEventView
        set 701=710
        playMidi 10 0
        set 262=0
        page 33 1
        page hero 1
        mapJump 76 10
        page hero 1
        page 23 1
        page hero 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        stopMidi -1
        set 262=1
        set 10721=1
        mapJump 76 11
    )"},
};

const vrtest::SceneCase kC1scene07_12[] = {
    {"Party and pick branches", "chrRnd 21", "262=1 10021=1", R"(
        playMidi 10 0
        set 262=0
        page 33 1
        page 21 1
        page 21 1
        mapJump 76 10
        page hero 1
        page 23 1
        page hero 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        stopMidi -1
        set 262=1
        set 10721=1
        mapJump 76 11
    )"},
    {"Party and pick branches (2)", "chrRnd 24", "262=1", R"(
        playMidi 10 0
        set 262=0
        page 33 1
        page hero 1
        mapJump 76 10
        page hero 1
        page 23 1
        page hero 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        stopMidi -1
        set 262=1
        set 10721=1
        mapJump 76 11
    )"},
    {"Party and pick branches (3)", "chrRnd 25", "262=1 10021=1", R"(
        playMidi 10 0
        set 262=0
        page 33 1
        page 21 1
        page 21 1
        mapJump 76 10
        page hero 1
        page 23 1
        page hero 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        stopMidi -1
        set 262=1
        set 10721=1
        mapJump 76 11
    )"},
    {"Party and pick branches (4)", "chrRnd 26", "262=1", R"(
        playMidi 10 0
        set 262=0
        page 33 1
        page hero 1
        mapJump 76 10
        page hero 1
        page 23 1
        page hero 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        stopMidi -1
        set 262=1
        set 10721=1
        mapJump 76 11
    )"},
    {"Party and pick branches (5)", "chrRnd 27", "262=1", R"(
        playMidi 10 0
        set 262=0
        page 33 1
        page hero 1
        mapJump 76 10
        page hero 1
        page 23 1
        page hero 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        stopMidi -1
        set 262=1
        set 10721=1
        mapJump 76 11
    )"},
    {"Party and pick branches (6)", "chrRnd 28", "262=1", R"(
        playMidi 10 0
        set 262=0
        page 33 1
        page hero 1
        mapJump 76 10
        page hero 1
        page 23 1
        page hero 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        stopMidi -1
        set 262=1
        set 10721=1
        mapJump 76 11
    )"},
    {"Party and pick branches (7)", "chrRnd 29", "262=1", R"(
        playMidi 10 0
        set 262=0
        page 33 1
        page hero 1
        mapJump 76 10
        page hero 1
        page 23 1
        page hero 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        stopMidi -1
        set 262=1
        set 10721=1
        mapJump 76 11
    )"},
    {"Party and pick branches (8)", "chrRnd 30", "262=1", R"(
        playMidi 10 0
        set 262=0
        page 33 1
        page hero 1
        mapJump 76 10
        page hero 1
        page 23 1
        page hero 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        stopMidi -1
        set 262=1
        set 10721=1
        mapJump 76 11
    )"},
    {"Party and pick branches (9)", "chrRnd 31", "262=1", R"(
        playMidi 10 0
        set 262=0
        page 33 1
        page hero 1
        mapJump 76 10
        page hero 1
        page 23 1
        page hero 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        stopMidi -1
        set 262=1
        set 10721=1
        mapJump 76 11
    )"},
    {"Party and pick branches (10)", "", "262=1", R"(
        playMidi 10 0
        set 262=0
        page 33 1
        page hero 1
        mapJump 76 10
        page hero 1
        page 23 1
        page hero 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        stopMidi -1
        set 262=1
        set 10721=1
        mapJump 76 11
    )"},
    {"Party and pick branches (11)", "chrRnd 23", "262=1 10021=1", R"(
        playMidi 10 0
        set 262=0
        page 33 1
        page 21 1
        page 21 1
        mapJump 76 10
        page hero 1
        page 23 1
        page hero 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        stopMidi -1
        set 262=1
        set 10721=1
        mapJump 76 11
    )"},
    {"Party and pick branches (12)", "chrRnd 22", "262=1 10021=2", R"(
        playMidi 10 0
        set 262=0
        page 33 1
        page hero 1
        mapJump 76 10
        page hero 1
        page 23 1
        page hero 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        stopMidi -1
        set 262=1
        set 10721=1
        mapJump 76 11
    )"},
};

TEST(Chap01Scenes, c1scene07_14) { vrtest::expectCases(c1scene07_14, kC1scene07_14, chap01test::kForm); }
TEST(Chap01Scenes, c1scene07_09) { vrtest::expectCases(c1scene07_09, kC1scene07_09, chap01test::kForm); }
TEST(Chap01Scenes, c1scene07_12) { vrtest::expectCases(c1scene07_12, kC1scene07_12, chap01test::kForm); }

} // namespace
