// Scenario 16, slots 6 and 7: the skeleton butler and the master of the
// mansion.
#include <gtest/gtest.h>

#include "chap02_cases.h"

namespace {

// Each row holds four strings: a label, the scripted picks ("chrRnd" values used in order, then
// the "isAlone" answer), the preset variables, and the expected trace. Every "chrRnd" line in the
// trace uses the next pick, and the following "page" names it. The first row's eleven picks 26 21
// 21 30 29 26 29 21 31 26 26 line up with its eleven "chrRnd" lines. The fourth row's fifth pick,
// 22, is not among "chrRnd 29 31", so the trace shows "page hero 1" there. With "chrRnd noBranch",
// every pick becomes "page hero 1". "isAlone 1" selects the "(alone)" narration line and "isAlone
// 0" the "(group)" one.
const vrtest::SceneCase kC2scene16_06[] = {
    {"26's five, 21 and the hero, 30's two; slot 7 with 29's three and 21's six", "chrRnd 26 21 21 30 29 26 29 21 31 26 26; isAlone 0",
     "10021=1 10024=1", R"(
        mapJump 64 2
        playMidi 10 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        stopMidi 0
        page skeleton 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        page hero 1
        playMidi 10 0
        page hero 1
        page butler 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page butler 1
        page butler 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        page butler 1
        mapJump 64 1
        set 701=1602
        mapJump 64 3
        page mansionMaster 1
        page mansionMaster 1
        page butler 1
        page hero 1
        chrRnd 29 31
        page 29 1
        mapJump 64 4
        page mansionMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page 26 1
        page mansionMaster 1
        page hero 1
        page mansionMaster 1
        page mansionMaster 1
        page hero 1
        page mansionMaster 1
        page hero 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page 34 1
        page 29 1
        stopMidi -1
        page 34 1
        stopMidi 0
        mapJump 64 6
        playMidi 110 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page comment 1 (group) "館の主は、一行に事の次第を語り始めた。"
        mapJump 64 7
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page mansionMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page 34 1
        page 34 1
        mapJump 64 5
        page 34 1
        mapJump 64 8
        page partyParameter 1
        addParty 14
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page 26 1
        page 34 1
        page 34 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page 34 1
        page hero 1
        page 34 1
        set 11605=1
        setDestination 10500
        mapJump 64 16
    )"},
    {"nobody: the hero at every remark, the narration for him alone", "chrRnd noBranch; isAlone 1", "", R"(
        mapJump 64 2
        playMidi 10 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        stopMidi 0
        page skeleton 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        playMidi 10 0
        page hero 1
        page butler 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page butler 1
        page butler 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page butler 1
        mapJump 64 1
        set 701=1602
        mapJump 64 3
        page mansionMaster 1
        page mansionMaster 1
        page butler 1
        page hero 1
        chrRnd 29 31
        page hero 1
        mapJump 64 4
        page mansionMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page mansionMaster 1
        page hero 1
        page mansionMaster 1
        page mansionMaster 1
        page hero 1
        page mansionMaster 1
        page hero 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        stopMidi -1
        page 34 1
        stopMidi 0
        mapJump 64 6
        playMidi 110 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page comment 1 (alone) "館の主は、静かに事の次第を語り始めた。"
        mapJump 64 7
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page mansionMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 34 1
        page 34 1
        mapJump 64 5
        page 34 1
        mapJump 64 8
        page partyParameter 1
        addParty 14
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 34 1
        page 34 1
        page hero 1
        page hero 1
        page 34 1
        page hero 1
        page hero 1
        page 34 1
        set 11605=1
        setDestination 10500
        mapJump 64 16
    )"},
    {"30 and 31's two; 23 one; 31 on slot 7", "chrRnd 30 23 24 31 31 21 21 30 30 21 21; isAlone 0", "10024=1", R"(
        mapJump 64 2
        playMidi 10 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        stopMidi 0
        page skeleton 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        playMidi 10 0
        page hero 1
        page butler 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page butler 1
        page butler 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page butler 1
        mapJump 64 1
        set 701=1602
        mapJump 64 3
        page mansionMaster 1
        page mansionMaster 1
        page butler 1
        page hero 1
        chrRnd 29 31
        page 31 1
        mapJump 64 4
        page mansionMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page mansionMaster 1
        page hero 1
        page mansionMaster 1
        page mansionMaster 1
        page hero 1
        page mansionMaster 1
        page hero 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        stopMidi -1
        page 34 1
        stopMidi 0
        mapJump 64 6
        playMidi 110 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page comment 1 (group) "館の主は、一行に事の次第を語り始めた。"
        mapJump 64 7
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page mansionMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page 34 1
        page 34 1
        mapJump 64 5
        page 34 1
        mapJump 64 8
        page partyParameter 1
        addParty 14
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page 34 1
        page 34 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page hero 1
        page 34 1
        set 11605=1
        setDestination 10500
        mapJump 64 16
    )"},
    {"31's three pages, 28 one; 22 at slot 7's first remark takes the hero", "chrRnd 31 28 28 29 22 31 28 23 29 24 25; isAlone 0", "", R"(
        mapJump 64 2
        playMidi 10 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page 31 1
        stopMidi 0
        page skeleton 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        playMidi 10 0
        page hero 1
        page butler 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page butler 1
        page butler 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page butler 1
        mapJump 64 1
        set 701=1602
        mapJump 64 3
        page mansionMaster 1
        page mansionMaster 1
        page butler 1
        page hero 1
        chrRnd 29 31
        page hero 1
        mapJump 64 4
        page mansionMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page mansionMaster 1
        page hero 1
        page mansionMaster 1
        page mansionMaster 1
        page hero 1
        page mansionMaster 1
        page hero 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        stopMidi -1
        page 34 1
        stopMidi 0
        mapJump 64 6
        playMidi 110 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page comment 1 (group) "館の主は、一行に事の次第を語り始めた。"
        mapJump 64 7
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page mansionMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page 34 1
        page 34 1
        mapJump 64 5
        page 34 1
        mapJump 64 8
        page partyParameter 1
        addParty 14
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page 34 1
        page 34 1
        page hero 1
        page hero 1
        page 34 1
        page hero 1
        page hero 1
        page 34 1
        set 11605=1
        setDestination 10500
        mapJump 64 16
    )"},
    {"21 at the gate, 24 at the skeleton, 21 on the way; 23, 24, 21, 23 and 23 in the study", "chrRnd 21 24 21 21 29 23 24 21 21 23 23; isAlone 0", "", R"(
        mapJump 64 2
        playMidi 10 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        stopMidi 0
        page skeleton 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page hero 1
        playMidi 10 0
        page hero 1
        page butler 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page butler 1
        page butler 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page butler 1
        mapJump 64 1
        set 701=1602
        mapJump 64 3
        page mansionMaster 1
        page mansionMaster 1
        page butler 1
        page hero 1
        chrRnd 29 31
        page 29 1
        mapJump 64 4
        page mansionMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page mansionMaster 1
        page hero 1
        page mansionMaster 1
        page mansionMaster 1
        page hero 1
        page mansionMaster 1
        page hero 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        stopMidi -1
        page 34 1
        stopMidi 0
        mapJump 64 6
        playMidi 110 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page comment 1 (group) "館の主は、一行に事の次第を語り始めた。"
        mapJump 64 7
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page mansionMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page 34 1
        page 34 1
        mapJump 64 5
        page 34 1
        mapJump 64 8
        page partyParameter 1
        addParty 14
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page 34 1
        page 34 1
        page hero 1
        page hero 1
        page 34 1
        page hero 1
        page hero 1
        page 34 1
        set 11605=1
        setDestination 10500
        mapJump 64 16
    )"},
    {"23 at the gate, 25 at the skeleton, 23 on the way; 24, 25, 23, 25 and 24 in the study", "chrRnd 23 25 21 23 29 24 25 21 23 25 24; isAlone 0", "", R"(
        mapJump 64 2
        playMidi 10 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        stopMidi 0
        page skeleton 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        page hero 1
        playMidi 10 0
        page hero 1
        page butler 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page butler 1
        page butler 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page butler 1
        mapJump 64 1
        set 701=1602
        mapJump 64 3
        page mansionMaster 1
        page mansionMaster 1
        page butler 1
        page hero 1
        chrRnd 29 31
        page 29 1
        mapJump 64 4
        page mansionMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page mansionMaster 1
        page hero 1
        page mansionMaster 1
        page mansionMaster 1
        page hero 1
        page mansionMaster 1
        page hero 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        stopMidi -1
        page 34 1
        stopMidi 0
        mapJump 64 6
        playMidi 110 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page comment 1 (group) "館の主は、一行に事の次第を語り始めた。"
        mapJump 64 7
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page mansionMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page 34 1
        page 34 1
        mapJump 64 5
        page 34 1
        mapJump 64 8
        page partyParameter 1
        addParty 14
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page 34 1
        page 34 1
        page hero 1
        page hero 1
        page 34 1
        page hero 1
        page hero 1
        page 34 1
        set 11605=1
        setDestination 10500
        mapJump 64 16
    )"},
    {"24 at the gate, 26 at the skeleton, 24 on the way; 25, 26, 24, 27 and 27 in the study", "chrRnd 24 26 21 24 29 25 26 21 24 27 27; isAlone 0", "", R"(
        mapJump 64 2
        playMidi 10 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        stopMidi 0
        page skeleton 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page hero 1
        playMidi 10 0
        page hero 1
        page butler 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page butler 1
        page butler 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page butler 1
        mapJump 64 1
        set 701=1602
        mapJump 64 3
        page mansionMaster 1
        page mansionMaster 1
        page butler 1
        page hero 1
        chrRnd 29 31
        page 29 1
        mapJump 64 4
        page mansionMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page mansionMaster 1
        page hero 1
        page mansionMaster 1
        page mansionMaster 1
        page hero 1
        page mansionMaster 1
        page hero 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        stopMidi -1
        page 34 1
        stopMidi 0
        mapJump 64 6
        playMidi 110 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page comment 1 (group) "館の主は、一行に事の次第を語り始めた。"
        mapJump 64 7
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page mansionMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page 34 1
        page 34 1
        mapJump 64 5
        page 34 1
        mapJump 64 8
        page partyParameter 1
        addParty 14
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page 34 1
        page 34 1
        page hero 1
        page hero 1
        page 34 1
        page hero 1
        page hero 1
        page 34 1
        set 11605=1
        setDestination 10500
        mapJump 64 16
    )"},
    {"25 at the gate, 27 at the skeleton, 25 on the way; 27, 27, 25, 29 and 29 in the study", "chrRnd 25 27 21 25 29 27 27 21 25 29 29; isAlone 0", "", R"(
        mapJump 64 2
        playMidi 10 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        stopMidi 0
        page skeleton 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        page hero 1
        playMidi 10 0
        page hero 1
        page butler 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page butler 1
        page butler 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page butler 1
        mapJump 64 1
        set 701=1602
        mapJump 64 3
        page mansionMaster 1
        page mansionMaster 1
        page butler 1
        page hero 1
        chrRnd 29 31
        page 29 1
        mapJump 64 4
        page mansionMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page mansionMaster 1
        page hero 1
        page mansionMaster 1
        page mansionMaster 1
        page hero 1
        page mansionMaster 1
        page hero 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        stopMidi -1
        page 34 1
        stopMidi 0
        mapJump 64 6
        playMidi 110 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page comment 1 (group) "館の主は、一行に事の次第を語り始めた。"
        mapJump 64 7
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page mansionMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page 34 1
        page 34 1
        mapJump 64 5
        page 34 1
        mapJump 64 8
        page partyParameter 1
        addParty 14
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page 34 1
        page 34 1
        page hero 1
        page hero 1
        page 34 1
        page hero 1
        page hero 1
        page 34 1
        set 11605=1
        setDestination 10500
        mapJump 64 16
    )"},
    {"27 at the gate, 29 at the skeleton, 26 on the way; 28, 30, 26, 30 and 30 in the study", "chrRnd 27 29 21 26 29 28 30 21 26 30 30; isAlone 0", "", R"(
        mapJump 64 2
        playMidi 10 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        stopMidi 0
        page skeleton 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        playMidi 10 0
        page hero 1
        page butler 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page butler 1
        page butler 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page butler 1
        mapJump 64 1
        set 701=1602
        mapJump 64 3
        page mansionMaster 1
        page mansionMaster 1
        page butler 1
        page hero 1
        chrRnd 29 31
        page 29 1
        mapJump 64 4
        page mansionMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page mansionMaster 1
        page hero 1
        page mansionMaster 1
        page mansionMaster 1
        page hero 1
        page mansionMaster 1
        page hero 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        stopMidi -1
        page 34 1
        stopMidi 0
        mapJump 64 6
        playMidi 110 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page comment 1 (group) "館の主は、一行に事の次第を語り始めた。"
        mapJump 64 7
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page mansionMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page 34 1
        page 34 1
        mapJump 64 5
        page 34 1
        mapJump 64 8
        page partyParameter 1
        addParty 14
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page 34 1
        page 34 1
        page hero 1
        page hero 1
        page 34 1
        page hero 1
        page hero 1
        page 34 1
        set 11605=1
        setDestination 10500
        mapJump 64 16
    )"},
    {"28 at the gate, 30 at the skeleton, 27 on the way; 29, 31, 28, 31 and 31 in the study", "chrRnd 28 30 21 27 29 29 31 21 28 31 31; isAlone 0", "", R"(
        mapJump 64 2
        playMidi 10 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        stopMidi 0
        page skeleton 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        page hero 1
        playMidi 10 0
        page hero 1
        page butler 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page butler 1
        page butler 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page butler 1
        mapJump 64 1
        set 701=1602
        mapJump 64 3
        page mansionMaster 1
        page mansionMaster 1
        page butler 1
        page hero 1
        chrRnd 29 31
        page 29 1
        mapJump 64 4
        page mansionMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page mansionMaster 1
        page hero 1
        page mansionMaster 1
        page mansionMaster 1
        page hero 1
        page mansionMaster 1
        page hero 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        stopMidi -1
        page 34 1
        stopMidi 0
        mapJump 64 6
        playMidi 110 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page comment 1 (group) "館の主は、一行に事の次第を語り始めた。"
        mapJump 64 7
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page mansionMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page 34 1
        page 34 1
        mapJump 64 5
        page 34 1
        mapJump 64 8
        page partyParameter 1
        addParty 14
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page 34 1
        page 34 1
        page hero 1
        page hero 1
        page 34 1
        page hero 1
        page hero 1
        page 34 1
        set 11605=1
        setDestination 10500
        mapJump 64 16
    )"},
    {"29 at the gate, 31 at the skeleton, 28 on the way; 30, 21, 30, 21 and 21 in the study", "chrRnd 29 31 21 28 29 30 21 21 30 21 21; isAlone 0", "", R"(
        mapJump 64 2
        playMidi 10 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        stopMidi 0
        page skeleton 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page hero 1
        playMidi 10 0
        page hero 1
        page butler 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page butler 1
        page butler 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page butler 1
        mapJump 64 1
        set 701=1602
        mapJump 64 3
        page mansionMaster 1
        page mansionMaster 1
        page butler 1
        page hero 1
        chrRnd 29 31
        page 29 1
        mapJump 64 4
        page mansionMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page mansionMaster 1
        page hero 1
        page mansionMaster 1
        page mansionMaster 1
        page hero 1
        page mansionMaster 1
        page hero 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        stopMidi -1
        page 34 1
        stopMidi 0
        mapJump 64 6
        playMidi 110 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page comment 1 (group) "館の主は、一行に事の次第を語り始めた。"
        mapJump 64 7
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page mansionMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page 34 1
        page 34 1
        mapJump 64 5
        page 34 1
        mapJump 64 8
        page partyParameter 1
        addParty 14
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page 34 1
        page 34 1
        page hero 1
        page hero 1
        page 34 1
        page hero 1
        page hero 1
        page 34 1
        set 11605=1
        setDestination 10500
        mapJump 64 16
    )"},
};

// The whole kC2scene16_06 array goes to vrtest::expectCases along with c2scene16_06 and
// chap02test::kForm. A row added to or removed from the table changes what this test checks
// without any edit here. The pick count in a row must match the number of "chrRnd" lines in its
// trace, which is eleven for every slot 6 row. A trace line that is moved or missing makes the row
// no longer match the expected sequence.
TEST(Chap02Scenes, c2scene16_06) { vrtest::expectCases(c2scene16_06, kC2scene16_06, chap02test::kForm); }

// Each slot 7 trace begins at "mapJump 64 3" and runs to the same "mapJump 64 16" ending as slot
// 6, so each row has seven picks, not eleven. The closing exchange depends on the presets. With
// "10021=1 10024=1", the 21 lines appear, because 10021=1 wins when both are set. With "10024=1
// 10021=2", the 24 lines appear, since 10021=2 does not select the 21 branch. With no presets,
// only hero and 34 lines appear. Slot 6's third row shows the same 24 branch with 10024=1 alone.
const vrtest::SceneCase kC2scene16_07[] = {
    {"21 and 24 in the party: 21's branch only", "chrRnd 31 21 23 25 27 28 28; isAlone 0", "10021=1 10024=1", R"(
        mapJump 64 3
        page mansionMaster 1
        page mansionMaster 1
        page butler 1
        page hero 1
        chrRnd 29 31
        page 31 1
        mapJump 64 4
        page mansionMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page mansionMaster 1
        page hero 1
        page mansionMaster 1
        page mansionMaster 1
        page hero 1
        page mansionMaster 1
        page hero 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        stopMidi -1
        page 34 1
        stopMidi 0
        mapJump 64 6
        playMidi 110 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page comment 1 (group) "館の主は、一行に事の次第を語り始めた。"
        mapJump 64 7
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page mansionMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page 34 1
        page 34 1
        mapJump 64 5
        page 34 1
        mapJump 64 8
        page partyParameter 1
        addParty 14
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page 34 1
        page 34 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 21 1
        page 34 1
        page hero 1
        page 34 1
        set 11605=1
        setDestination 10500
        mapJump 64 16
    )"},
    {"24 in the party", "chrRnd 29 26 29 21 31 26 26; isAlone 0", "10024=1 10021=2", R"(
        mapJump 64 3
        page mansionMaster 1
        page mansionMaster 1
        page butler 1
        page hero 1
        chrRnd 29 31
        page 29 1
        mapJump 64 4
        page mansionMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page 26 1
        page mansionMaster 1
        page hero 1
        page mansionMaster 1
        page mansionMaster 1
        page hero 1
        page mansionMaster 1
        page hero 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page 34 1
        page 29 1
        stopMidi -1
        page 34 1
        stopMidi 0
        mapJump 64 6
        playMidi 110 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page comment 1 (group) "館の主は、一行に事の次第を語り始めた。"
        mapJump 64 7
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page mansionMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page 34 1
        page 34 1
        mapJump 64 5
        page 34 1
        mapJump 64 8
        page partyParameter 1
        addParty 14
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page 26 1
        page 34 1
        page 34 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page hero 1
        page 34 1
        set 11605=1
        setDestination 10500
        mapJump 64 16
    )"},
    {"neither: the hero and 34", "chrRnd noBranch; isAlone 1", "", R"(
        mapJump 64 3
        page mansionMaster 1
        page mansionMaster 1
        page butler 1
        page hero 1
        chrRnd 29 31
        page hero 1
        mapJump 64 4
        page mansionMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page mansionMaster 1
        page hero 1
        page mansionMaster 1
        page mansionMaster 1
        page hero 1
        page mansionMaster 1
        page hero 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        stopMidi -1
        page 34 1
        stopMidi 0
        mapJump 64 6
        playMidi 110 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page comment 1 (alone) "館の主は、静かに事の次第を語り始めた。"
        mapJump 64 7
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page mansionMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 34 1
        page 34 1
        mapJump 64 5
        page 34 1
        mapJump 64 8
        page partyParameter 1
        addParty 14
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 34 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 34 1
        page 34 1
        page hero 1
        page hero 1
        page 34 1
        page hero 1
        page hero 1
        page 34 1
        set 11605=1
        setDestination 10500
        mapJump 64 16
    )"},
};

// This runs the slot 7 table through the same vrtest::expectCases call, with c2scene16_07 and the
// shared chap02test::kForm. Each of its three rows must list exactly seven picks, one for each
// "chrRnd" line in its trace.
TEST(Chap02Scenes, c2scene16_07) { vrtest::expectCases(c2scene16_07, kC2scene16_07, chap02test::kForm); }

} // namespace
