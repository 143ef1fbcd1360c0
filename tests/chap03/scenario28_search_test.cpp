// Scenario 28, slots 1 to 6: the commission, the mountain and the caves.
#include <gtest/gtest.h>

#include "chap03_cases.h"

namespace {

// Each row holds a label, scripted answers, the registers seeded before the run, and the expected
// trace. The chrRnd answers feed the trace's chrRnd lines in order. A pick outside its list gives
// no character page, as with 28 at the third list, which skips 28. messSelectStart chooses the
// branch at choose: 1 joins the party and starts 2800, 3 marks only 12802, and 2 plays the
// refusal. The seven isAlone answers match the checks on 21, 23, 24, 25, 26, 27 and 29. Only a 0
// applies that character's love change, so 0 1 0 1 0 1 0 changes 21, 24, 26 and 29.
const vrtest::SceneCase kC3scene28_01[] = {
    {"accepted with 21, 24 and 28: 24 doubts, 21 adds a page, 28 hears the poem", "chrRnd 27 26 29 26; messSelectStart 1", "10021=1 10024=1 10028=1", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        page tavernMaster 1
        page hero 1
        mapJump 38 26
        name s28NobleFirst
        mess 2
        mapJump 38 5
        eventHitret
        page tavernMaster 1
        mapJump 38 27
        page s28NobleFirst 1
        page hero 1
        mapJump 38 31
        page s28NobleFirst 1
        page tavernMaster 1
        page s28NobleFirst 1
        page hero 1
        page tavernMaster 1
        page s28NobleFirst 1
        page 36 1
        page hero 1
        playMidi 3 0
        page 24 1
        page 36 1
        page 36 1
        page 21 1
        page hero 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page tavernMaster 1
        page 36 1
        page 36 1
        page hero 1
        page 36 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 29 1
        page 36 1
        page 23 1
        page 36 1
        page 23 1
        page 36 1
        page comment 2
        page commentAlt 2
        set 12805=1
        page hero 1
        page 36 1
        page tavernMaster 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page tavernMaster 1
        page 36 1
        page hero 1
        page 36 1
        page 36 1
        choose 2 [10 10]
        page hero 1
        page 36 1
        page partyParameter 1
        mapJump 38 28
        addParty 16
        page 36 1
        addLove 24 1
        addLove 25 1
        addLove 26 1
        set 12800=1
        startScenario 2800
        set 701=2800
        setDestination 21600
        set 12802=1
    )"},
    {"accepted with 21 alone: 21 doubts; 28 is not in the third list", "chrRnd 24 29 28 21; messSelectStart 1", "10021=1", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page tavernMaster 1
        page hero 1
        mapJump 38 26
        name s28NobleFirst
        mess 2
        mapJump 38 5
        eventHitret
        page tavernMaster 1
        mapJump 38 27
        page s28NobleFirst 1
        page hero 1
        mapJump 38 31
        page s28NobleFirst 1
        page tavernMaster 1
        page s28NobleFirst 1
        page hero 1
        page tavernMaster 1
        page s28NobleFirst 1
        page 36 1
        page hero 1
        playMidi 3 0
        page 21 1
        page 36 1
        page 36 1
        page 21 1
        page hero 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        page tavernMaster 1
        page 36 1
        page 36 1
        page hero 1
        page 36 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        page 36 1
        page 23 1
        page 36 1
        page comment 2
        page commentAlt 2
        page hero 1
        page 36 1
        page tavernMaster 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page tavernMaster 1
        page tavernMaster 1
        page tavernMaster 1
        page 36 1
        page hero 1
        page 36 1
        page 36 1
        choose 2 [10 10]
        page hero 1
        page 36 1
        page partyParameter 1
        mapJump 38 28
        addParty 16
        page 36 1
        addLove 24 1
        addLove 25 1
        addLove 26 1
        set 12800=1
        startScenario 2800
        set 701=2800
        setDestination 21600
        set 12802=1
    )"},
    {"accepted with nobody: the master doubts; 30 then picks without a branch", "chrRnd 30 noBranch noBranch noBranch; messSelectStart 1", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        page 30 1
        mapJump 38 26
        name s28NobleFirst
        mess 2
        mapJump 38 5
        eventHitret
        page tavernMaster 1
        mapJump 38 27
        page s28NobleFirst 1
        page hero 1
        mapJump 38 31
        page s28NobleFirst 1
        page tavernMaster 1
        page s28NobleFirst 1
        page hero 1
        page tavernMaster 1
        page s28NobleFirst 1
        page 36 1
        page hero 1
        playMidi 3 0
        page tavernMaster 1
        page 36 1
        page 36 1
        page hero 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 36 1
        page 36 1
        page hero 1
        page 36 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        page 36 1
        page 23 1
        page 36 1
        page comment 2
        page commentAlt 2
        page hero 1
        page 36 1
        page tavernMaster 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page tavernMaster 1
        page 36 1
        page hero 1
        page 36 1
        page 36 1
        choose 2 [10 10]
        page hero 1
        page 36 1
        page partyParameter 1
        mapJump 38 28
        addParty 16
        page 36 1
        addLove 24 1
        addLove 25 1
        addLove 26 1
        set 12800=1
        startScenario 2800
        set 701=2800
        setDestination 21600
        set 12802=1
    )"},
    {"neither answer: only the offer is marked", "chrRnd noBranch noBranch noBranch noBranch; messSelectStart 3", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 38 26
        name s28NobleFirst
        mess 2
        mapJump 38 5
        eventHitret
        page tavernMaster 1
        mapJump 38 27
        page s28NobleFirst 1
        page hero 1
        mapJump 38 31
        page s28NobleFirst 1
        page tavernMaster 1
        page s28NobleFirst 1
        page hero 1
        page tavernMaster 1
        page s28NobleFirst 1
        page 36 1
        page hero 1
        playMidi 3 0
        page tavernMaster 1
        page 36 1
        page 36 1
        page hero 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page 36 1
        page 36 1
        page hero 1
        page 36 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        page 36 1
        page 23 1
        page 36 1
        page comment 2
        page commentAlt 2
        page hero 1
        page 36 1
        page tavernMaster 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page tavernMaster 1
        page 36 1
        page hero 1
        page 36 1
        page 36 1
        choose 2 [10 10]
        set 12802=1
    )"},
    {"declined, all seven present: 24 with 21 in the party, 28 runs after him", "chrRnd 21 23 21 25 24 28; messSelectStart 2; isAlone 0 0 0 0 0 0 0", "10021=1", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        mapJump 38 26
        name s28NobleFirst
        mess 2
        mapJump 38 5
        eventHitret
        page tavernMaster 1
        mapJump 38 27
        page s28NobleFirst 1
        page hero 1
        mapJump 38 31
        page s28NobleFirst 1
        page tavernMaster 1
        page s28NobleFirst 1
        page hero 1
        page tavernMaster 1
        page s28NobleFirst 1
        page 36 1
        page hero 1
        playMidi 3 0
        page 21 1
        page 36 1
        page 36 1
        page 21 1
        page hero 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page tavernMaster 1
        page 36 1
        page 36 1
        page hero 1
        page 36 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        page 36 1
        page 23 1
        page 36 1
        page comment 2
        page commentAlt 2
        page hero 1
        page 36 1
        page tavernMaster 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page tavernMaster 1
        page tavernMaster 1
        page tavernMaster 1
        page 36 1
        page hero 1
        page 36 1
        page 36 1
        choose 2 [10 10]
        playMidi 108 0
        page 36 1
        page hero 1
        page 23 1
        page hero 1
        page hero 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page 21 1
        page 21 1
        page 24 1
        page 23 1
        page 23 1
        page 36 1
        page hero 1
        page 36 1
        mapJump 38 29
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page 28 1
        page 36 1
        page 28 1
        page 36 1
        page 28 1
        mapJump 38 228
        page 36 1
        mapJump 38 30
        set 12890=1
        isAlone 21 (== 0)
        addLove 21 1
        isAlone 23 (== 0)
        addLove 23 1
        isAlone 24 (== 0)
        subLove 24 1
        isAlone 25 (== 0)
        subLove 25 1
        isAlone 26 (== 0)
        subLove 26 1
        isAlone 27 (== 0)
        addLove 27 1
        isAlone 29 (== 0)
        addLove 29 1
        set 12802=1
    )"},
    {"declined, nobody present: 24 without 21, nobody after him", "chrRnd 23 25 24 23 24 noBranch; messSelectStart 2; isAlone 1 1 1 1 1 1 1", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page tavernMaster 1
        mapJump 38 26
        name s28NobleFirst
        mess 2
        mapJump 38 5
        eventHitret
        page tavernMaster 1
        mapJump 38 27
        page s28NobleFirst 1
        page hero 1
        mapJump 38 31
        page s28NobleFirst 1
        page tavernMaster 1
        page s28NobleFirst 1
        page hero 1
        page tavernMaster 1
        page s28NobleFirst 1
        page 36 1
        page hero 1
        playMidi 3 0
        page tavernMaster 1
        page 36 1
        page 36 1
        page hero 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page tavernMaster 1
        page 36 1
        page 36 1
        page hero 1
        page 36 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 24 1
        page 36 1
        page 23 1
        page 36 1
        page comment 2
        page commentAlt 2
        page hero 1
        page 36 1
        page tavernMaster 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page tavernMaster 1
        page tavernMaster 1
        page tavernMaster 1
        page 36 1
        page hero 1
        page 36 1
        page 36 1
        choose 2 [10 10]
        playMidi 108 0
        page 36 1
        page hero 1
        page 23 1
        page hero 1
        page hero 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page 36 1
        mapJump 38 29
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 38 228
        page 36 1
        mapJump 38 30
        set 12890=1
        isAlone 21 (== 0)
        isAlone 23 (== 0)
        isAlone 24 (== 0)
        isAlone 25 (== 0)
        isAlone 26 (== 0)
        isAlone 27 (== 0)
        isAlone 29 (== 0)
        set 12802=1
    )"},
    {"declined, 21 24 26 29 present: 23 calms him, 21 a plain page", "chrRnd 29 24 25 24 23 21; messSelectStart 2; isAlone 0 1 0 1 0 1 0", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        page 29 1
        mapJump 38 26
        name s28NobleFirst
        mess 2
        mapJump 38 5
        eventHitret
        page tavernMaster 1
        mapJump 38 27
        page s28NobleFirst 1
        page hero 1
        mapJump 38 31
        page s28NobleFirst 1
        page tavernMaster 1
        page s28NobleFirst 1
        page hero 1
        page tavernMaster 1
        page s28NobleFirst 1
        page 36 1
        page hero 1
        playMidi 3 0
        page tavernMaster 1
        page 36 1
        page 36 1
        page hero 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page tavernMaster 1
        page 36 1
        page 36 1
        page hero 1
        page 36 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 25 1
        page 36 1
        page 23 1
        page 36 1
        page comment 2
        page commentAlt 2
        page hero 1
        page 36 1
        page tavernMaster 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page tavernMaster 1
        page tavernMaster 1
        page tavernMaster 1
        page 36 1
        page hero 1
        page 36 1
        page 36 1
        choose 2 [10 10]
        playMidi 108 0
        page 36 1
        page hero 1
        page 23 1
        page hero 1
        page hero 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page 23 1
        page 36 1
        page hero 1
        page 36 1
        mapJump 38 29
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        mapJump 38 228
        page 36 1
        mapJump 38 30
        set 12890=1
        isAlone 21 (== 0)
        addLove 21 1
        isAlone 23 (== 0)
        isAlone 24 (== 0)
        subLove 24 1
        isAlone 25 (== 0)
        isAlone 26 (== 0)
        subLove 26 1
        isAlone 27 (== 0)
        isAlone 29 (== 0)
        addLove 29 1
        set 12802=1
    )"},
    {"declined, 23 25 27 present: 26 sulks", "chrRnd 26 21 31 27 26 30; messSelectStart 2; isAlone 1 0 1 0 1 0 1", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page tavernMaster 1
        mapJump 38 26
        name s28NobleFirst
        mess 2
        mapJump 38 5
        eventHitret
        page tavernMaster 1
        mapJump 38 27
        page s28NobleFirst 1
        page hero 1
        mapJump 38 31
        page s28NobleFirst 1
        page tavernMaster 1
        page s28NobleFirst 1
        page hero 1
        page tavernMaster 1
        page s28NobleFirst 1
        page 36 1
        page hero 1
        playMidi 3 0
        page tavernMaster 1
        page 36 1
        page 36 1
        page hero 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page tavernMaster 1
        page 36 1
        page 36 1
        page hero 1
        page 36 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 31 1
        page 36 1
        page 23 1
        page 36 1
        page comment 2
        page commentAlt 2
        page hero 1
        page 36 1
        page tavernMaster 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page tavernMaster 1
        page tavernMaster 1
        page tavernMaster 1
        page 36 1
        page hero 1
        page 36 1
        page 36 1
        choose 2 [10 10]
        playMidi 108 0
        page 36 1
        page hero 1
        page 23 1
        page hero 1
        page hero 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page 23 1
        page hero 1
        page 36 1
        mapJump 38 29
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        mapJump 38 228
        page 36 1
        mapJump 38 30
        set 12890=1
        isAlone 21 (== 0)
        isAlone 23 (== 0)
        addLove 23 1
        isAlone 24 (== 0)
        isAlone 25 (== 0)
        subLove 25 1
        isAlone 26 (== 0)
        isAlone 27 (== 0)
        addLove 27 1
        isAlone 29 (== 0)
        set 12802=1
    )"},
    {"declined: 25 asks, then 31", "chrRnd 28 30 26 28 25 31; messSelectStart 2; isAlone 1 1 1 1 1 1 1", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        mapJump 38 26
        name s28NobleFirst
        mess 2
        mapJump 38 5
        eventHitret
        page tavernMaster 1
        mapJump 38 27
        page s28NobleFirst 1
        page hero 1
        mapJump 38 31
        page s28NobleFirst 1
        page tavernMaster 1
        page s28NobleFirst 1
        page hero 1
        page tavernMaster 1
        page s28NobleFirst 1
        page 36 1
        page hero 1
        playMidi 3 0
        page tavernMaster 1
        page 36 1
        page 36 1
        page hero 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page tavernMaster 1
        page 36 1
        page 36 1
        page hero 1
        page 36 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 26 1
        page 36 1
        page 23 1
        page 36 1
        page comment 2
        page commentAlt 2
        page hero 1
        page 36 1
        page tavernMaster 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page tavernMaster 1
        page tavernMaster 1
        page tavernMaster 1
        page 36 1
        page hero 1
        page 36 1
        page 36 1
        choose 2 [10 10]
        playMidi 108 0
        page 36 1
        page hero 1
        page 23 1
        page hero 1
        page hero 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        page 36 1
        mapJump 38 29
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        mapJump 38 228
        page 36 1
        mapJump 38 30
        set 12890=1
        isAlone 21 (== 0)
        isAlone 23 (== 0)
        isAlone 24 (== 0)
        isAlone 25 (== 0)
        isAlone 26 (== 0)
        isAlone 27 (== 0)
        isAlone 29 (== 0)
        set 12802=1
    )"},
    {"declined: 31 and 30 plain, nobody in the fifth line: the master", "chrRnd 31 31 30 31 noBranch 26; messSelectStart 2; isAlone 1 1 1 1 1 1 1", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page 31 1
        mapJump 38 26
        name s28NobleFirst
        mess 2
        mapJump 38 5
        eventHitret
        page tavernMaster 1
        mapJump 38 27
        page s28NobleFirst 1
        page hero 1
        mapJump 38 31
        page s28NobleFirst 1
        page tavernMaster 1
        page s28NobleFirst 1
        page hero 1
        page tavernMaster 1
        page s28NobleFirst 1
        page 36 1
        page hero 1
        playMidi 3 0
        page tavernMaster 1
        page 36 1
        page 36 1
        page hero 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page tavernMaster 1
        page 36 1
        page 36 1
        page hero 1
        page 36 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 30 1
        page 36 1
        page 23 1
        page 36 1
        page comment 2
        page commentAlt 2
        page hero 1
        page 36 1
        page tavernMaster 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page tavernMaster 1
        page tavernMaster 1
        page tavernMaster 1
        page 36 1
        page hero 1
        page 36 1
        page 36 1
        choose 2 [10 10]
        playMidi 108 0
        page 36 1
        page hero 1
        page 23 1
        page hero 1
        page hero 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page tavernMaster 1
        page 36 1
        mapJump 38 29
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        mapJump 38 228
        page 36 1
        mapJump 38 30
        set 12890=1
        isAlone 21 (== 0)
        isAlone 23 (== 0)
        isAlone 24 (== 0)
        isAlone 25 (== 0)
        isAlone 26 (== 0)
        isAlone 27 (== 0)
        isAlone 29 (== 0)
        set 12802=1
    )"},
    {"declined: 27 in the fifth line is a plain page", "chrRnd 25 27 27 30 27 29; messSelectStart 2; isAlone 1 1 1 1 1 1 1", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page tavernMaster 1
        page hero 1
        mapJump 38 26
        name s28NobleFirst
        mess 2
        mapJump 38 5
        eventHitret
        page tavernMaster 1
        mapJump 38 27
        page s28NobleFirst 1
        page hero 1
        mapJump 38 31
        page s28NobleFirst 1
        page tavernMaster 1
        page s28NobleFirst 1
        page hero 1
        page tavernMaster 1
        page s28NobleFirst 1
        page 36 1
        page hero 1
        playMidi 3 0
        page tavernMaster 1
        page 36 1
        page 36 1
        page hero 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page tavernMaster 1
        page 36 1
        page 36 1
        page hero 1
        page 36 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 27 1
        page 36 1
        page 23 1
        page 36 1
        page comment 2
        page commentAlt 2
        page hero 1
        page 36 1
        page tavernMaster 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page tavernMaster 1
        page tavernMaster 1
        page tavernMaster 1
        page 36 1
        page hero 1
        page 36 1
        page 36 1
        choose 2 [10 10]
        playMidi 108 0
        page 36 1
        page hero 1
        page 23 1
        page hero 1
        page hero 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page 36 1
        mapJump 38 29
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        mapJump 38 228
        page 36 1
        mapJump 38 30
        set 12890=1
        isAlone 21 (== 0)
        isAlone 23 (== 0)
        isAlone 24 (== 0)
        isAlone 25 (== 0)
        isAlone 26 (== 0)
        isAlone 27 (== 0)
        isAlone 29 (== 0)
        set 12802=1
    )"},
    {"declined: 28 in the fifth line is a plain page", "chrRnd 21 21 21 21 28 21; messSelectStart 2; isAlone 0 1 1 0 0 1 1", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        mapJump 38 26
        name s28NobleFirst
        mess 2
        mapJump 38 5
        eventHitret
        page tavernMaster 1
        mapJump 38 27
        page s28NobleFirst 1
        page hero 1
        mapJump 38 31
        page s28NobleFirst 1
        page tavernMaster 1
        page s28NobleFirst 1
        page hero 1
        page tavernMaster 1
        page s28NobleFirst 1
        page 36 1
        page hero 1
        playMidi 3 0
        page tavernMaster 1
        page 36 1
        page 36 1
        page hero 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page tavernMaster 1
        page 36 1
        page 36 1
        page hero 1
        page 36 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        page 36 1
        page 23 1
        page 36 1
        page comment 2
        page commentAlt 2
        page hero 1
        page 36 1
        page tavernMaster 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page tavernMaster 1
        page tavernMaster 1
        page tavernMaster 1
        page 36 1
        page hero 1
        page 36 1
        page 36 1
        choose 2 [10 10]
        playMidi 108 0
        page 36 1
        page hero 1
        page 23 1
        page hero 1
        page hero 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page 36 1
        mapJump 38 29
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        mapJump 38 228
        page 36 1
        mapJump 38 30
        set 12890=1
        isAlone 21 (== 0)
        addLove 21 1
        isAlone 23 (== 0)
        isAlone 24 (== 0)
        isAlone 25 (== 0)
        subLove 25 1
        isAlone 26 (== 0)
        subLove 26 1
        isAlone 27 (== 0)
        isAlone 29 (== 0)
        set 12802=1
    )"},
    {"declined: 29 in the fifth line is a plain page", "chrRnd 23 23 23 23 29 23; messSelectStart 2; isAlone 1 0 0 1 1 0 0", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page tavernMaster 1
        mapJump 38 26
        name s28NobleFirst
        mess 2
        mapJump 38 5
        eventHitret
        page tavernMaster 1
        mapJump 38 27
        page s28NobleFirst 1
        page hero 1
        mapJump 38 31
        page s28NobleFirst 1
        page tavernMaster 1
        page s28NobleFirst 1
        page hero 1
        page tavernMaster 1
        page s28NobleFirst 1
        page 36 1
        page hero 1
        playMidi 3 0
        page tavernMaster 1
        page 36 1
        page 36 1
        page hero 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page tavernMaster 1
        page 36 1
        page 36 1
        page hero 1
        page 36 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 23 1
        page 36 1
        page 23 1
        page 36 1
        page comment 2
        page commentAlt 2
        page hero 1
        page 36 1
        page tavernMaster 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page tavernMaster 1
        page tavernMaster 1
        page tavernMaster 1
        page 36 1
        page hero 1
        page 36 1
        page 36 1
        choose 2 [10 10]
        playMidi 108 0
        page 36 1
        page hero 1
        page 23 1
        page hero 1
        page hero 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page 36 1
        mapJump 38 29
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        mapJump 38 228
        page 36 1
        mapJump 38 30
        set 12890=1
        isAlone 21 (== 0)
        isAlone 23 (== 0)
        addLove 23 1
        isAlone 24 (== 0)
        subLove 24 1
        isAlone 25 (== 0)
        isAlone 26 (== 0)
        isAlone 27 (== 0)
        addLove 27 1
        isAlone 29 (== 0)
        addLove 29 1
        set 12802=1
    )"},
    {"declined: 30 in the fifth line is a plain page", "chrRnd 24 24 24 24 30 24; messSelectStart 2; isAlone 1 1 1 1 1 1 1", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page tavernMaster 1
        page hero 1
        mapJump 38 26
        name s28NobleFirst
        mess 2
        mapJump 38 5
        eventHitret
        page tavernMaster 1
        mapJump 38 27
        page s28NobleFirst 1
        page hero 1
        mapJump 38 31
        page s28NobleFirst 1
        page tavernMaster 1
        page s28NobleFirst 1
        page hero 1
        page tavernMaster 1
        page s28NobleFirst 1
        page 36 1
        page hero 1
        playMidi 3 0
        page tavernMaster 1
        page 36 1
        page 36 1
        page hero 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page tavernMaster 1
        page 36 1
        page 36 1
        page hero 1
        page 36 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 24 1
        page 36 1
        page 23 1
        page 36 1
        page comment 2
        page commentAlt 2
        page hero 1
        page 36 1
        page tavernMaster 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page tavernMaster 1
        page tavernMaster 1
        page tavernMaster 1
        page 36 1
        page hero 1
        page 36 1
        page 36 1
        choose 2 [10 10]
        playMidi 108 0
        page 36 1
        page hero 1
        page 23 1
        page hero 1
        page hero 1
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page 36 1
        mapJump 38 29
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        mapJump 38 228
        page 36 1
        mapJump 38 30
        set 12890=1
        isAlone 21 (== 0)
        isAlone 23 (== 0)
        isAlone 24 (== 0)
        isAlone 25 (== 0)
        isAlone 26 (== 0)
        isAlone 27 (== 0)
        isAlone 29 (== 0)
        set 12802=1
    )"},
};

// Passes c3scene28_01, this table and chap03test::kForm to vrtest::expectCases. Across the rows,
// the doubt after playMidi 3 comes from 24 when 10024 is set, else from 21 when 10021 is set, else
// from the tavern master. 21 also gets a later page whenever 10021 is set. 12805 is set only in
// the row that seeds 10028. On refusal the fifth pick shapes the scene: 24 with 10021 set draws
// two pages each for 24, 21 and 23, 24 alone draws one page, and no branch gives the tavern
// master. All fourteen rows end with set 12802=1.
TEST(Chap03Scenes, c3scene28_01) { vrtest::expectCases(c3scene28_01, kC3scene28_01, chap03test::kForm); }

// Three seeded registers steer these rows. 28's own pages appear only when 10028 is set and 12805
// is 1; the last row, with 12805 at 2, drops them, while 10021 at 2 still counts as set. When
// 10021 is set, the trace gains two more chrRnd picks, pages for 21 and set 12891. Such rows
// therefore need four chrRnd answers, and the others need two. The first list offers 21 and the
// later lists leave 21 out. Every row ends with set 12803 and evtSet 41 to 44 at 0.
const vrtest::SceneCase kC3scene28_04[] = {
    {"21 present, 28 present with the flag: 28 recites, the glasses show 21", "chrRnd 30 26 24 25", "10021=1 10028=1 12805=1", R"(
        playMidi 113 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        page 30 1
        page 36 1
        page 30 1
        page hero 1
        page 36 1
        page 28 1
        page 28 1
        page 36 1
        page 28 1
        page hero 1
        page 36 1
        page hero 1
        page 36 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 26 1
        page 36 1
        page 36 1
        page 36 1
        page hero 1
        page 36 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page 36 1
        page 21 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 25 1
        page 36 1
        page 21 1
        page hero 1
        set 12803=1
        set 12891=1
        evtSet 41 0
        evtSet 42 0
        evtSet 43 0
        evtSet 44 0
    )"},
    {"28 present without the flag: he recites it himself; 21 absent", "chrRnd 24 23", "10028=1", R"(
        playMidi 113 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page 36 1
        page hero 1
        page 36 1
        page 36 1
        page 36 1
        page hero 1
        page 36 1
        page hero 1
        page 36 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 23 1
        page 36 1
        page 36 1
        set 12803=1
        evtSet 41 0
        evtSet 42 0
        evtSet 43 0
        evtSet 44 0
    )"},
    {"the flag without 28: he recites; 21 present; picks without a branch", "chrRnd noBranch noBranch noBranch noBranch", "10021=1 12805=1", R"(
        playMidi 113 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 36 1
        page 36 1
        page 36 1
        page hero 1
        page 36 1
        page hero 1
        page 36 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 36 1
        page 36 1
        page hero 1
        page 36 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 36 1
        page 21 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 36 1
        page 21 1
        page hero 1
        set 12803=1
        set 12891=1
        evtSet 41 0
        evtSet 42 0
        evtSet 43 0
        evtSet 44 0
    )"},
    {"26 then 28 speak with him; 21 absent", "chrRnd 26 28", "", R"(
        playMidi 113 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page 36 1
        page 26 1
        page 36 1
        page 36 1
        page 36 1
        page hero 1
        page 36 1
        page hero 1
        page 36 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 28 1
        page 36 1
        page 36 1
        page 36 1
        set 12803=1
        evtSet 41 0
        evtSet 42 0
        evtSet 43 0
        evtSet 44 0
    )"},
    {"27 then 31; 21's register at 2 still takes her branch", "chrRnd 27 31 23 31", "10021=2", R"(
        playMidi 113 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page 36 1
        page hero 1
        page 36 1
        page 36 1
        page 36 1
        page hero 1
        page 36 1
        page hero 1
        page 36 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 31 1
        page 36 1
        page 36 1
        page 36 1
        page hero 1
        page 36 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 23 1
        page 36 1
        page 21 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 31 1
        page 36 1
        page 21 1
        page hero 1
        set 12803=1
        set 12891=1
        evtSet 41 0
        evtSet 42 0
        evtSet 43 0
        evtSet 44 0
    )"},
    {"29 then 30 and 25", "chrRnd 29 30", "", R"(
        playMidi 113 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page 36 1
        page hero 1
        page 36 1
        page 36 1
        page 36 1
        page hero 1
        page 36 1
        page hero 1
        page 36 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 30 1
        page 36 1
        page 36 1
        page 36 1
        set 12803=1
        evtSet 41 0
        evtSet 42 0
        evtSet 43 0
        evtSet 44 0
    )"},
    {"21 and 23 to 25 plain", "chrRnd 21 25 25 23", "10021=1", R"(
        playMidi 113 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page 36 1
        page 36 1
        page 36 1
        page hero 1
        page 36 1
        page hero 1
        page 36 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 25 1
        page 36 1
        page 36 1
        page hero 1
        page 36 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 25 1
        page 36 1
        page 21 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 23 1
        page 36 1
        page 21 1
        page hero 1
        set 12803=1
        set 12891=1
        evtSet 41 0
        evtSet 42 0
        evtSet 43 0
        evtSet 44 0
    )"},
    {"21 present, 28 present with the flag: 28 recites, the glasses show 21; flag 12805 at 2 instead (not 1)", "chrRnd 30 26 24 25", "10021=1 10028=1 12805=2", R"(
        playMidi 113 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        page 30 1
        page 36 1
        page 30 1
        page hero 1
        page 36 1
        page 36 1
        page 36 1
        page hero 1
        page 36 1
        page hero 1
        page 36 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 26 1
        page 36 1
        page 36 1
        page 36 1
        page hero 1
        page 36 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page 36 1
        page 21 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 25 1
        page 36 1
        page 21 1
        page hero 1
        set 12803=1
        set 12891=1
        evtSet 41 0
        evtSet 42 0
        evtSet 43 0
        evtSet 44 0
    )"},
};

// Passes c3scene28_04 and its table to vrtest::expectCases with chap03test::kForm. The 12805 these
// rows seed is the register that the accepted row of the first table sets, so renumbering it means
// changing both tables. The first pick's shape also varies by character: 30 gives three pages of
// 30 around the hero and 36, 26 gives two pages of 26, 24 or 27 give one, and no branch gives the
// hero's page.
TEST(Chap03Scenes, c3scene28_04) { vrtest::expectCases(c3scene28_04, kC3scene28_04, chap03test::kForm); }

// Register 225 names the way and 300 the index. Way 1 writes register 12772 plus the index, and
// way 2 writes 12766 plus it: index 2 on way 1 gives 12774, and index -66 on way 2 gives 12700.
// Only targets from 12700 to 12799 are written, so index 28 on way 1 would reach 12800 and writes
// nothing. Before 12806 is set, the hero page shows and 12806 is set even with no way or an
// out-of-block target. After that, a target that is outside the block, already set, or on no way
// gives the miss: page 36 alone. With 12820 set, the miss comes even before the first cave.
const vrtest::SceneCase kC3scene28_05[] = {
    {"first cave, first way, index 0: register 12772", "", "225=1 300=0", R"(
        playMidi 113 0
        page hero 1
        page 36 1
        set 12772=1
        set 12806=1
        backWard 0 -1 -1
    )"},
    {"first cave, second way, index 3: register 12769", "", "225=2 300=3", R"(
        playMidi 113 0
        page hero 1
        page 36 1
        set 12769=1
        set 12806=1
        backWard 0 -1 -1
    )"},
    {"first cave on neither way: no cave recorded", "", "225=3 300=1", R"(
        playMidi 113 0
        page hero 1
        page 36 1
        set 12806=1
        backWard 0 -1 -1
    )"},
    {"a further cave, first way, index 2: register 12774", "", "12806=1 225=1 300=2", R"(
        playMidi 113 0
        page hero 1
        page 36 1
        set 12774=1
        backWard 0 -1 -1
    )"},
    {"a further cave, second way, index 6: register 12772", "", "12806=1 225=2 300=6", R"(
        playMidi 113 0
        page hero 1
        page 36 1
        set 12772=1
        backWard 0 -1 -1
    )"},
    {"the same cave again: the miss", "", "12806=1 225=1 300=2 12774=1", R"(
        playMidi 113 0
        page 36 1
        backWard 0 -1 -1
    )"},
    {"second way, index 0 searched before: the miss", "", "12806=1 225=2 300=0 12766=1", R"(
        playMidi 113 0
        page 36 1
        backWard 0 -1 -1
    )"},
    {"neither way after the first cave: the miss", "", "12806=1 225=0 300=0", R"(
        playMidi 113 0
        page 36 1
        backWard 0 -1 -1
    )"},
    {"the sword found: on to its cave, nothing recorded", "", "12820=1 225=1 300=0", R"(
        playMidi 113 0
        page 36 1
        backWard 0 -1 -1
    )"},
    {"first cave, index past the block (register 12800): nothing but the first-cave flag", "", "225=1 300=28", R"(
        playMidi 113 0
        page hero 1
        page 36 1
        set 12806=1
        backWard 0 -1 -1
    )"},
    {"first cave, index onto REG_ABORT's register: nothing but the first-cave flag", "", "225=1 300=-12122", R"(
        playMidi 113 0
        page hero 1
        page 36 1
        set 12806=1
        backWard 0 -1 -1
    )"},
    {"a further cave, index onto register 250: the miss, nothing written", "", "12806=1 225=2 300=-12516", R"(
        playMidi 113 0
        page 36 1
        backWard 0 -1 -1
    )"},
    {"a further cave, index far out of range: the miss", "", "12806=1 225=1 300=2147483647", R"(
        playMidi 113 0
        page 36 1
        backWard 0 -1 -1
    )"},
    {"a further cave, the lowest index: the miss", "", "12806=1 225=2 300=-2147483648", R"(
        playMidi 113 0
        page 36 1
        backWard 0 -1 -1
    )"},
    {"a further cave at the block's first register 12700", "", "12806=1 225=2 300=-66", R"(
        playMidi 113 0
        page hero 1
        page 36 1
        set 12700=1
        backWard 0 -1 -1
    )"},
    {"a further cave at the block's last register 12799", "", "12806=1 225=1 300=27", R"(
        playMidi 113 0
        page hero 1
        page 36 1
        set 12799=1
        backWard 0 -1 -1
    )"},
};

// Passes c3scene28_05 and its table to vrtest::expectCases with chap03test::kForm. The 12820 that
// blocks every write here, 12806 included, is set by the slot-six scene. The misses cover each
// bound: 12774 already set with index 2 on way 1, 12766 already set with index 0 on way 2, way 0,
// and the indexes 2147483647, -2147483648 and -12516. The last of these reaches register 250 on
// way 2, which stays unwritten.
TEST(Chap03Scenes, c3scene28_05) { vrtest::expectCases(c3scene28_05, kC3scene28_05, chap03test::kForm); }

// With 12820 unseeded, the scene plays page 36 and then one chrRnd pick. Pick 25 gives page 25
// before the hero's page, and no branch gives a second hero page in its place. The scene then
// shows two pages of 36, sets 701 to 2802 and sets 12820. With 12820 at 1 or 2, as the last two
// rows show, only the music plays, so the scene's body runs once.
const vrtest::SceneCase kC3scene28_06[] = {
    {"first time: the cave of the sword", "chrRnd 25", "", R"(
        playMidi 113 0
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        page 36 1
        page 36 1
        set 701=2802
        set 12820=1
    )"},
    {"nobody answers the pick: the hero's page", "chrRnd noBranch", "", R"(
        playMidi 113 0
        page 36 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page 36 1
        page 36 1
        set 701=2802
        set 12820=1
    )"},
    {"played before: the music only", "", "12820=1", R"(
        playMidi 113 0
    )"},
    {"any mark but 0 ends it", "", "12820=2", R"(
        playMidi 113 0
    )"},
};

// Passes c3scene28_06 and its table to vrtest::expectCases with chap03test::kForm. The accepted
// branch of the first table sets 701 to 2800, and this scene sets it to 2802. The 12820 set here
// is the register that turns every cave in slot five into a miss without writes.
TEST(Chap03Scenes, c3scene28_06) { vrtest::expectCases(c3scene28_06, kC3scene28_06, chap03test::kForm); }

} // namespace
