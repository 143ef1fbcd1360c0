// Scenario 7, slots 9 to 14: the seal and the reveal with its two
// continuations (the battle won and lost), the scene after the battle, and
// the inn with the guide's request in all its outcomes.
#include <gtest/gtest.h>

#include "chap01_cases.h"

namespace {

// 262 is preset to 1 and cleared first. Five draws over different lists come before the two-way
// choice. A hit adds that member's page and a miss adds the hero's, so chrRnd 0 24 25 0 29 gives
// hero pages for the first four draws and 29 on the fifth. In the third draw, 26 adds another 26
// page, a hero page and an innkeeper page, and 29 adds a hero page. On answer 1, getEpty 1, 2 or 3
// leads to a sixth draw and addParty 3. getEpty -1, or no getEpty input, gives the no-room pages.
// Every outcome sets 10701, ends scenario 700 and sets 701 to 799.
const vrtest::SceneCase kC1scene07_14[] = {
    {"taken in with room for two, 21 picked", "chrRnd 0 0 0 0 0 21; messSelectStart 1; getEpty 2", "262=1", R"(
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
        page 23 1 (group) "みんな、これからよろしくね。"
        mapJump 302 18
        page partyParameter 1
        addParty 3
        set 10701=1
        clearDestination
        endScenario 700
        set 701=799
        mapJump 302 19
    )"},
    {"taken in, 24 picked", "chrRnd 0 0 0 0 0 24; messSelectStart 1; getEpty 1", "262=1", R"(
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
        page 23 1 (group) "みんな、これからよろしくね。"
        mapJump 302 18
        page partyParameter 1
        addParty 3
        set 10701=1
        clearDestination
        endScenario 700
        set 701=799
        mapJump 302 19
    )"},
    {"taken in, 25 picked", "chrRnd 0 0 0 0 0 25; messSelectStart 1; getEpty 1", "262=1", R"(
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
        page 23 1 (group) "みんな、これからよろしくね。"
        mapJump 302 18
        page partyParameter 1
        addParty 3
        set 10701=1
        clearDestination
        endScenario 700
        set 701=799
        mapJump 302 19
    )"},
    {"taken in, 26 picked", "chrRnd 0 0 0 0 0 26; messSelectStart 1; getEpty 1", "262=1", R"(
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
        page 23 1 (group) "みんな、これからよろしくね。"
        mapJump 302 18
        page partyParameter 1
        addParty 3
        set 10701=1
        clearDestination
        endScenario 700
        set 701=799
        mapJump 302 19
    )"},
    {"taken in, 27 picked", "chrRnd 0 0 0 0 0 27; messSelectStart 1; getEpty 1", "262=1", R"(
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
        page 23 1 (group) "みんな、これからよろしくね。"
        mapJump 302 18
        page partyParameter 1
        addParty 3
        set 10701=1
        clearDestination
        endScenario 700
        set 701=799
        mapJump 302 19
    )"},
    {"taken in, 28 picked", "chrRnd 0 0 0 0 0 28; messSelectStart 1; getEpty 1", "262=1", R"(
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
        page 23 1 (group) "みんな、これからよろしくね。"
        mapJump 302 18
        page partyParameter 1
        addParty 3
        set 10701=1
        clearDestination
        endScenario 700
        set 701=799
        mapJump 302 19
    )"},
    {"taken in, 29 picked: she and the guide", "chrRnd 0 0 0 0 0 29; messSelectStart 1; getEpty 1", "262=1", R"(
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
        page 23 1 (group) "みんな、これからよろしくね。"
        mapJump 302 18
        page partyParameter 1
        addParty 3
        set 10701=1
        clearDestination
        endScenario 700
        set 701=799
        mapJump 302 19
    )"},
    {"taken in, 30 picked", "chrRnd 0 0 0 0 0 30; messSelectStart 1; getEpty 1", "262=1", R"(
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
        page 23 1 (group) "みんな、これからよろしくね。"
        mapJump 302 18
        page partyParameter 1
        addParty 3
        set 10701=1
        clearDestination
        endScenario 700
        set 701=799
        mapJump 302 19
    )"},
    {"taken in, 31 picked", "chrRnd 0 0 0 0 0 31; messSelectStart 1; getEpty 1", "262=1", R"(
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
        page 23 1 (group) "みんな、これからよろしくね。"
        mapJump 302 18
        page partyParameter 1
        addParty 3
        set 10701=1
        clearDestination
        endScenario 700
        set 701=799
        mapJump 302 19
    )"},
    {"taken in, 23 picked or the hero alone: the guide and her father", "chrRnd 0 0 0 0 0 23; messSelectStart 1; getEpty 3", "262=1", R"(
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
        page 23 1 (group) "みんな、これからよろしくね。"
        mapJump 302 18
        page partyParameter 1
        addParty 3
        set 10701=1
        clearDestination
        endScenario 700
        set 701=799
        mapJump 302 19
    )"},
    {"taken in without room in the party", "messSelectStart 1 | messSelectStart 1; getEpty -1", "262=1", R"(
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
    {"refused, no answer or out of range", " | messSelectStart 2 | messSelectStart 3", "262=1", R"(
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
    {"25, 21, 21, 21, 21 picked; refused", "chrRnd 25 21 21 21 21; messSelectStart 2", "262=1", R"(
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
    {"26, 25, 24, 25, 24 picked; refused", "chrRnd 26 25 24 25 24; messSelectStart 2", "262=1", R"(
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
    {"27, 27, 26, 26, 25 picked; refused", "chrRnd 27 27 26 26 25; messSelectStart 2", "262=1", R"(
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
    {"28, 30, 27, 30, 27 picked; refused", "chrRnd 28 30 27 30 27; messSelectStart 2", "262=1", R"(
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
    {"21, 31, 29, 23, 28 picked; refused", "chrRnd 21 31 29 23 28; messSelectStart 2", "262=1", R"(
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
    {"nobody, 24, 25, nobody, 29 picked; refused", "chrRnd 0 24 25 0 29; messSelectStart 2", "262=1", R"(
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
    {"22, nobody, nobody, 27, 30 picked; refused", "chrRnd 22 0 0 27 30; messSelectStart 2", "262=1", R"(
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
    {"25, 21, 21, 21, 31 picked; refused", "chrRnd 25 21 21 21 31; messSelectStart 2", "262=1", R"(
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
    {"25, 21, 21, 21, 26 picked (the hero's page last); refused", "chrRnd 25 21 21 21 26; messSelectStart 2", "262=1", R"(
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

// There are three draws: 21 and 25 to 31, then 21 and 24 to 31, then the first list again. A miss
// gives the hero's page in the first and third draws but the client's page in the second. In the
// second draw, 26 and 29 add a hero page, while 30 and 31 add a hero page and a second page of
// their own. 262 is set to -1 before battle 1009 and to 0 after it. A battle input carrying 650=2
// ends the trace there. With no battle input the scene runs on through the after-battle view, sets
// 701 to 710, then runs the slot-12 pages.
const vrtest::SceneCase kC1scene07_09[] = {
    {"21 picked thrice, the battle lost", "chrRnd 21 21 21; battle 0 {650=2}", "", R"(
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
    {"25, 24, 25 picked, the battle lost", "chrRnd 25 24 25; battle 0 {650=2}", "", R"(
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
    {"26, 25, 26 picked, the battle lost", "chrRnd 26 25 26; battle 0 {650=2}", "", R"(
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
    {"27, 26, 27 picked, the battle lost", "chrRnd 27 26 27; battle 0 {650=2}", "", R"(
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
    {"28, 27, 28 picked, the battle lost", "chrRnd 28 27 28; battle 0 {650=2}", "", R"(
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
    {"29, 28, 29 picked, the battle lost", "chrRnd 29 28 29; battle 0 {650=2}", "", R"(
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
    {"30, 29, 30 picked, the battle lost", "chrRnd 30 29 30; battle 0 {650=2}", "", R"(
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
    {"31, 30, 31 picked, the battle lost", "chrRnd 31 30 31; battle 0 {650=2}", "", R"(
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
    {"24, 31, 22 picked, the battle lost", "chrRnd 24 31 22; battle 0 {650=2}", "", R"(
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
    {"nobody, 23, nobody picked, the battle lost", "chrRnd 0 23 -1; battle 0 {650=2}", "", R"(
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
    {"nobody picked, the battle won: on through slots 11 and 12", "", "", R"(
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

// Only 10021 equal to 1 replaces the hero's page after the client's first page with two of 21's
// pages. 10021 at 2 keeps the hero's page. The single draw from 21 and 24 to 31 is independent of
// this, so the case with 21 in the party and 25 picked shows both 21's pages and 25's. Misses such
// as 23, 22 or no input give the hero's page. Each case clears 262 first, then sets it back to 1
// and sets 10721 before mapJump 76 11.
const vrtest::SceneCase kC1scene07_12[] = {
    {"21 in the party and picked", "chrRnd 21", "262=1 10021=1", R"(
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
    {"24 picked", "chrRnd 24", "262=1", R"(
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
    {"21 in the party, 25 picked", "chrRnd 25", "262=1 10021=1", R"(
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
    {"26 picked", "chrRnd 26", "262=1", R"(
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
    {"27 picked", "chrRnd 27", "262=1", R"(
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
    {"28 picked", "chrRnd 28", "262=1", R"(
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
    {"29 picked", "chrRnd 29", "262=1", R"(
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
    {"30 picked", "chrRnd 30", "262=1", R"(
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
    {"31 picked", "chrRnd 31", "262=1", R"(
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
    {"nobody picked", "", "262=1", R"(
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
    {"21 in the party, 23 picked (no page)", "chrRnd 23", "262=1 10021=1", R"(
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
    {"21's register 2, 22 picked (no page)", "chrRnd 22", "262=1 10021=2", R"(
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

// In the slot-14 sixth draw, a miss such as 23 gives two guide pages and an innkeeper page instead
// of a member's page, and 29 adds one guide page after its own.
TEST(Chap01Scenes, c1scene07_14) { vrtest::expectCases(c1scene07_14, kC1scene07_14, chap01test::kForm); }
// The won case here contains the whole slot-12 trace for nobody picked, so a change to slot 12
// alters both this table and the slot-12 table.
TEST(Chap01Scenes, c1scene07_09) { vrtest::expectCases(c1scene07_09, kC1scene07_09, chap01test::kForm); }
// The cases preset 262 to 1, the value slot 11 leaves just before slot 12 begins in the won battle
// traced above.
TEST(Chap01Scenes, c1scene07_12) { vrtest::expectCases(c1scene07_12, kC1scene07_12, chap01test::kForm); }

} // namespace
