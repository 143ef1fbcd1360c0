// Scenario 42, the second half: the night of the killing, the line in
// which character 29 names her defenders, the night in the cells, the battle
// with the man in black armour, the free night and the scenario's end.
#include <gtest/gtest.h>

#include "chap04_cases.h"
#include "recording_resident.h"

#include <string>

namespace {

// The night plays only with 14208 at exactly 1 and 14210 unset; the 14208=2 and 14210=1 rows go
// from playMidi 9 straight to playMidi 116 and the cells. Its first alone test and pick cover 21,
// 23 to 28, 30 and 31, and the second pair also drops 26 and 27. At choose 2 [22 22], answer 1
// flees with subLove 29 3 and answer 2 stands with addLove 29 5 and 14220=1, both writing 14210=1.
// Answer 0 writes only 701=4210, so a later run with 14208=1 would play the night again.
const vrtest::SceneCase kC4scene42_15[] = {
    {"before the night talk: the music, then the cells", "", "14208=2", R"(
        playMidi 9 0
        playMidi 116 0
        page hero 1
        mapJump 315 15
        page hero 1
        page hero 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 29 1
        page s42GuardCaptain 1
        mapJump 315 2
        page s42GuardCaptain 1
        mapJump 315 3
        page hero 1
        page s42GuardCaptain 1
        mapJump 315 4
        page hero 1
        page 29 1
        page hero 1
        page hero 1
        mapJump 315 5
        page s42GuardCaptain 1
        page s42GuardCaptain 1
        page 29 1
        page 29 1
        mapJump 315 6
        page hero 1
        page 29 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        playMidi 9 0
        page 29 1
        mapJump 315 7
        page 29 1
        page hero 1
        page 29 1
        mapJump 315 8
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page s42GuardCaptain 1
        mapJump 315 3
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 29 1
        mapJump 315 9
        stopMidi -1
        page comment 1
        playMidi 116 0
        mapJump 315 10
        page guard 1
        mapJump 315 11
        page s42GuardCaptain 1
        page guard 1
        page s42GuardCaptain 1
        page guard 1
        page s42GuardCaptain 1
        page hero 1
        page s42GuardCaptain 1
        mapJump 315 3
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page s42GuardCaptain 1
        mapJump 315 12
        page hero 1
        playMidi 8 0
        mapJump 315 13
        page 29 1
        page hero 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 29 1
        page s42Possessed 1
        page hero 1
        page s42Possessed 1
        page s42Possessed 1
        page s42Possessed 1
        page s42Possessed 1
        page s42Possessed 1
        page s42Possessed 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page s42Possessed 1
        page s42Possessed 1
        stopMidi -1
        page hero 1
        playMidi 2 0
        drawBU 9 1 1 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 29 1
        page 29 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page 29 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 29 1
        page 29 1
        page hero 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page 29 1 (group) "みんなを巻き込みたくないんです。"
        choose 2 [16 16]
        set 14218=1
        mapJump 315 14
    )"},
    {"the night already played: the music, then the cells", "", "14208=1 14210=1", R"(
        playMidi 9 0
        playMidi 116 0
        page hero 1
        mapJump 315 15
        page hero 1
        page hero 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 29 1
        page s42GuardCaptain 1
        mapJump 315 2
        page s42GuardCaptain 1
        mapJump 315 3
        page hero 1
        page s42GuardCaptain 1
        mapJump 315 4
        page hero 1
        page 29 1
        page hero 1
        page hero 1
        mapJump 315 5
        page s42GuardCaptain 1
        page s42GuardCaptain 1
        page 29 1
        page 29 1
        mapJump 315 6
        page hero 1
        page 29 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        playMidi 9 0
        page 29 1
        mapJump 315 7
        page 29 1
        page hero 1
        page 29 1
        mapJump 315 8
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page s42GuardCaptain 1
        mapJump 315 3
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 29 1
        mapJump 315 9
        stopMidi -1
        page comment 1
        playMidi 116 0
        mapJump 315 10
        page guard 1
        mapJump 315 11
        page s42GuardCaptain 1
        page guard 1
        page s42GuardCaptain 1
        page guard 1
        page s42GuardCaptain 1
        page hero 1
        page s42GuardCaptain 1
        mapJump 315 3
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page s42GuardCaptain 1
        mapJump 315 12
        page hero 1
        playMidi 8 0
        mapJump 315 13
        page 29 1
        page hero 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 29 1
        page s42Possessed 1
        page hero 1
        page s42Possessed 1
        page s42Possessed 1
        page s42Possessed 1
        page s42Possessed 1
        page s42Possessed 1
        page s42Possessed 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page s42Possessed 1
        page s42Possessed 1
        stopMidi -1
        page hero 1
        playMidi 2 0
        drawBU 9 1 1 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 29 1
        page 29 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page 29 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 29 1
        page 29 1
        page hero 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page 29 1 (group) "みんなを巻き込みたくないんです。"
        choose 2 [16 16]
        set 14218=1
        mapJump 315 14
    )"},
    {"fleeing with her, 26 in the party, 31 picked twice", "isAlone 0 0; chrRnd 31 31; messSelectStart 1", "14208=1 10026=1 10031=1", R"(
        playMidi 9 0
        page s42Scream 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 31 1
        page hero 1
        page 26 1
        page hero 1
        isAlone 21 23 24 25 28 30 31 (== 1)
        chrRnd 21 23 24 25 28 30 31
        page 31 1
        page hero 1
        mapJump 56 6
        page hero 1
        mapJump 56 7
        page hero 1
        page 31 1
        page hero 1
        page 29 1
        page 29 1
        page 29 1
        page 29 1
        clearCG 1
        mapJump 56 8
        page guard 1
        mapJump 56 9
        page guard 1
        choose 2 [22 22]
        page hero 1
        mapJump 56 10
        drawBU 9 3 1 1
        page 29 1
        page 29 1
        page 29 1
        page hero 1
        clearCG 1
        mapJump 56 9
        page guard 1
        set 14210=1
        subLove 29 3
        mapJump 56 11
        set 701=4210
        playMidi 116 0
        page hero 1
        mapJump 315 15
        page hero 1
        page hero 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 29 1
        page s42GuardCaptain 1
        mapJump 315 2
        page s42GuardCaptain 1
        mapJump 315 3
        page hero 1
        page s42GuardCaptain 1
        mapJump 315 4
        page hero 1
        page 29 1
        page hero 1
        page hero 1
        mapJump 315 5
        page s42GuardCaptain 1
        page s42GuardCaptain 1
        page 29 1
        page 29 1
        mapJump 315 6
        page hero 1
        page 29 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        playMidi 9 0
        page 29 1
        mapJump 315 7
        page 29 1
        page hero 1
        page 29 1
        mapJump 315 8
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page s42GuardCaptain 1
        mapJump 315 3
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 29 1
        mapJump 315 9
        stopMidi -1
        page comment 1
        playMidi 116 0
        mapJump 315 10
        page guard 1
        mapJump 315 11
        page s42GuardCaptain 1
        page guard 1
        page s42GuardCaptain 1
        page guard 1
        page s42GuardCaptain 1
        page hero 1
        page s42GuardCaptain 1
        mapJump 315 3
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page s42GuardCaptain 1
        mapJump 315 12
        page hero 1
        playMidi 8 0
        mapJump 315 13
        page 29 1
        page hero 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 29 1
        page s42Possessed 1
        page hero 1
        page s42Possessed 1
        page s42Possessed 1
        page s42Possessed 1
        page s42Possessed 1
        page s42Possessed 1
        page s42Possessed 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page s42Possessed 1
        page s42Possessed 1
        stopMidi -1
        page hero 1
        playMidi 2 0
        drawBU 9 1 1 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 29 1
        page 29 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page 29 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 29 1
        page 29 1
        page hero 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page 29 1 (group) "みんなを巻き込みたくないんです。"
        choose 2 [16 16]
        set 14218=1
        mapJump 315 14
    )"},
    {"standing, the hero alone: no defence pick", "isAlone 1 1 1; messSelectStart 2", "14208=1 10027=1 10024=1", R"(
        playMidi 9 0
        page s42Scream 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page hero 1
        page 27 1
        page hero 1
        isAlone 21 23 24 25 28 30 31 (== 1)
        mapJump 56 6
        page hero 1
        mapJump 56 7
        page hero 1
        page 24 1
        page 29 1
        page 29 1
        page 29 1
        page 29 1
        clearCG 1
        mapJump 56 8
        page guard 1
        mapJump 56 9
        page guard 1
        choose 2 [22 22]
        page hero 1
        page hero 1
        page 29 1
        page guard 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page hero 1
        page hero 1
        drawBU 9 1 1 1
        page 29 1
        clearCG 1
        page guard 1
        addLove 29 5
        set 14210=1
        set 14220=1
        mapJump 56 12
        set 701=4210
        playMidi 116 0
        page hero 1
        mapJump 315 15
        page hero 1
        page hero 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page s42GuardCaptain 1
        mapJump 315 2
        page s42GuardCaptain 1
        mapJump 315 3
        page hero 1
        page s42GuardCaptain 1
        mapJump 315 4
        page hero 1
        page 29 1
        page hero 1
        page hero 1
        mapJump 315 5
        page s42GuardCaptain 1
        page s42GuardCaptain 1
        page 29 1
        page 29 1
        mapJump 315 6
        page hero 1
        page 29 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        playMidi 9 0
        page 29 1
        mapJump 315 7
        page 29 1
        page hero 1
        page 29 1
        mapJump 315 8
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page s42GuardCaptain 1
        mapJump 315 3
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page s42GuardCaptain 1
        page 29 1
        mapJump 315 9
        stopMidi -1
        page comment 1
        playMidi 116 0
        mapJump 315 10
        page guard 1
        mapJump 315 11
        page s42GuardCaptain 1
        page guard 1
        page s42GuardCaptain 1
        page hero 1
        page s42GuardCaptain 1
        mapJump 315 3
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page s42GuardCaptain 1
        mapJump 315 12
        page hero 1
        playMidi 8 0
        mapJump 315 13
        page 29 1
        page hero 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 29 1
        page s42Possessed 1
        page hero 1
        page s42Possessed 1
        page s42Possessed 1
        page s42Possessed 1
        page s42Possessed 1
        page s42Possessed 1
        page s42Possessed 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page s42Possessed 1
        page s42Possessed 1
        stopMidi -1
        page hero 1
        playMidi 2 0
        drawBU 9 1 1 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 29 1
        page 29 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page 29 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 29 1
        page 29 1
        page hero 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page 29 1 (group) "みんなを巻き込みたくないんです。"
        choose 2 [16 16]
        set 14218=1
        mapJump 315 14
    )"},
    {"standing: 24 first, 27 second", "isAlone 0 0 0; chrRnd 26 30 24 27; messSelectStart 2", "14208=1 10021=1", R"(
        playMidi 9 0
        page s42Scream 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 26 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 28 30 31 (== 1)
        chrRnd 21 23 24 25 28 30 31
        page 30 1
        page hero 1
        mapJump 56 6
        page hero 1
        mapJump 56 7
        page hero 1
        page 21 1
        page 29 1
        page 29 1
        page 29 1
        page 29 1
        clearCG 1
        mapJump 56 8
        page guard 1
        mapJump 56 9
        page guard 1
        choose 2 [22 22]
        page hero 1
        page hero 1
        page 29 1
        page guard 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        set 14224=1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 27 1
        set 14237=1
        drawBU 9 1 1 1
        page 29 1
        clearCG 1
        page guard 1
        addLove 29 5
        set 14210=1
        set 14220=1
        mapJump 56 12
        set 701=4210
        playMidi 116 0
        page hero 1
        mapJump 315 15
        page hero 1
        page hero 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page s42GuardCaptain 1
        mapJump 315 2
        page s42GuardCaptain 1
        mapJump 315 3
        page hero 1
        page s42GuardCaptain 1
        mapJump 315 4
        page hero 1
        page 29 1
        page hero 1
        page hero 1
        mapJump 315 5
        page s42GuardCaptain 1
        page s42GuardCaptain 1
        page 29 1
        page 29 1
        mapJump 315 6
        page hero 1
        page 29 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        playMidi 9 0
        page 29 1
        mapJump 315 7
        page 29 1
        page hero 1
        page 29 1
        mapJump 315 8
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page s42GuardCaptain 1
        mapJump 315 3
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page s42GuardCaptain 1
        page 29 1
        mapJump 315 9
        stopMidi -1
        page comment 1
        playMidi 116 0
        mapJump 315 10
        page guard 1
        mapJump 315 11
        page s42GuardCaptain 1
        page guard 1
        page s42GuardCaptain 1
        page hero 1
        page s42GuardCaptain 1
        mapJump 315 3
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page s42GuardCaptain 1
        mapJump 315 12
        page hero 1
        playMidi 8 0
        mapJump 315 13
        page 29 1
        page hero 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 29 1
        page s42Possessed 1
        page hero 1
        page s42Possessed 1
        page s42Possessed 1
        page s42Possessed 1
        page s42Possessed 1
        page s42Possessed 1
        page s42Possessed 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page s42Possessed 1
        page s42Possessed 1
        stopMidi -1
        page hero 1
        playMidi 2 0
        drawBU 9 1 1 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 29 1
        page 29 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page 29 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 29 1
        page 29 1
        page hero 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page 29 1 (group) "みんなを巻き込みたくないんです。"
        choose 2 [16 16]
        set 14218=1
        mapJump 315 14
    )"},
    {"standing: 26 taken by both picks", "isAlone 0 0 0; chrRnd 21 21 26 26; messSelectStart 2", "14208=1 10031=1", R"(
        playMidi 9 0
        page s42Scream 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 21 1
        page hero 1
        isAlone 21 23 24 25 28 30 31 (== 1)
        chrRnd 21 23 24 25 28 30 31
        page 21 1
        mapJump 56 6
        page hero 1
        mapJump 56 7
        page hero 1
        page 31 1
        page hero 1
        page 29 1
        page 29 1
        page 29 1
        page 29 1
        clearCG 1
        mapJump 56 8
        page guard 1
        mapJump 56 9
        page guard 1
        choose 2 [22 22]
        page hero 1
        page hero 1
        page 29 1
        page guard 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 26 1
        page hero 1
        set 14226=1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 26 1
        set 14236=1
        drawBU 9 1 1 1
        page 29 1
        clearCG 1
        page guard 1
        addLove 29 5
        set 14210=1
        set 14220=1
        mapJump 56 12
        set 701=4210
        playMidi 116 0
        page hero 1
        mapJump 315 15
        page hero 1
        page hero 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page s42GuardCaptain 1
        mapJump 315 2
        page s42GuardCaptain 1
        mapJump 315 3
        page hero 1
        page s42GuardCaptain 1
        mapJump 315 4
        page hero 1
        page 29 1
        page hero 1
        page hero 1
        mapJump 315 5
        page s42GuardCaptain 1
        page s42GuardCaptain 1
        page 29 1
        page 29 1
        mapJump 315 6
        page hero 1
        page 29 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        playMidi 9 0
        page 29 1
        mapJump 315 7
        page 29 1
        page hero 1
        page 29 1
        mapJump 315 8
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page s42GuardCaptain 1
        mapJump 315 3
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page s42GuardCaptain 1
        page 29 1
        mapJump 315 9
        stopMidi -1
        page comment 1
        playMidi 116 0
        mapJump 315 10
        page guard 1
        mapJump 315 11
        page s42GuardCaptain 1
        page guard 1
        page s42GuardCaptain 1
        page hero 1
        page s42GuardCaptain 1
        mapJump 315 3
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page s42GuardCaptain 1
        mapJump 315 12
        page hero 1
        playMidi 8 0
        mapJump 315 13
        page 29 1
        page hero 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 29 1
        page s42Possessed 1
        page hero 1
        page s42Possessed 1
        page s42Possessed 1
        page s42Possessed 1
        page s42Possessed 1
        page s42Possessed 1
        page s42Possessed 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page s42Possessed 1
        page s42Possessed 1
        stopMidi -1
        page hero 1
        playMidi 2 0
        drawBU 9 1 1 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 29 1
        page 29 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page 29 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 29 1
        page 29 1
        page hero 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page 29 1 (group) "みんなを巻き込みたくないんです。"
        choose 2 [16 16]
        set 14218=1
        mapJump 315 14
    )"},
    {"standing: nobody first, 30 second", "isAlone 0 0 0; chrRnd 25 28 29 30; messSelectStart 2", "14208=1", R"(
        playMidi 9 0
        page s42Scream 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 25 1
        page hero 1
        isAlone 21 23 24 25 28 30 31 (== 1)
        chrRnd 21 23 24 25 28 30 31
        page 28 1
        mapJump 56 6
        page hero 1
        mapJump 56 7
        page hero 1
        page 29 1
        page 29 1
        page 29 1
        page 29 1
        clearCG 1
        mapJump 56 8
        page guard 1
        mapJump 56 9
        page guard 1
        choose 2 [22 22]
        page hero 1
        page hero 1
        page 29 1
        page guard 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        chrRnd 21 23 24 25 26 27 28 30 31
        page 30 1
        set 14240=1
        drawBU 9 1 1 1
        page 29 1
        clearCG 1
        page guard 1
        addLove 29 5
        set 14210=1
        set 14220=1
        mapJump 56 12
        set 701=4210
        playMidi 116 0
        page hero 1
        mapJump 315 15
        page hero 1
        page hero 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page s42GuardCaptain 1
        mapJump 315 2
        page s42GuardCaptain 1
        mapJump 315 3
        page hero 1
        page s42GuardCaptain 1
        mapJump 315 4
        page hero 1
        page 29 1
        page hero 1
        page hero 1
        mapJump 315 5
        page s42GuardCaptain 1
        page s42GuardCaptain 1
        page 29 1
        page 29 1
        mapJump 315 6
        page hero 1
        page 29 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        playMidi 9 0
        page 29 1
        mapJump 315 7
        page 29 1
        page hero 1
        page 29 1
        mapJump 315 8
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page s42GuardCaptain 1
        mapJump 315 3
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page s42GuardCaptain 1
        page 29 1
        mapJump 315 9
        stopMidi -1
        page comment 1
        playMidi 116 0
        mapJump 315 10
        page guard 1
        mapJump 315 11
        page s42GuardCaptain 1
        page guard 1
        page s42GuardCaptain 1
        page hero 1
        page s42GuardCaptain 1
        mapJump 315 3
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page s42GuardCaptain 1
        mapJump 315 12
        page hero 1
        playMidi 8 0
        mapJump 315 13
        page 29 1
        page hero 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 29 1
        page s42Possessed 1
        page hero 1
        page s42Possessed 1
        page s42Possessed 1
        page s42Possessed 1
        page s42Possessed 1
        page s42Possessed 1
        page s42Possessed 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page s42Possessed 1
        page s42Possessed 1
        stopMidi -1
        page hero 1
        playMidi 2 0
        drawBU 9 1 1 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 29 1
        page 29 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page 29 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 29 1
        page 29 1
        page hero 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page 29 1 (group) "みんなを巻き込みたくないんです。"
        choose 2 [16 16]
        set 14218=1
        mapJump 315 14
    )"},
    {"standing: 31 first, 30 second", "isAlone 0 0 0; chrRnd 27 23 31 30; messSelectStart 2", "14208=1", R"(
        playMidi 9 0
        page s42Scream 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 27 1
        page hero 1
        isAlone 21 23 24 25 28 30 31 (== 1)
        chrRnd 21 23 24 25 28 30 31
        page 23 1
        mapJump 56 6
        page hero 1
        mapJump 56 7
        page hero 1
        page 29 1
        page 29 1
        page 29 1
        page 29 1
        clearCG 1
        mapJump 56 8
        page guard 1
        mapJump 56 9
        page guard 1
        choose 2 [22 22]
        page hero 1
        page hero 1
        page 29 1
        page guard 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 31 1
        set 14229=1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 30 1
        set 14240=1
        drawBU 9 1 1 1
        page 29 1
        clearCG 1
        page guard 1
        addLove 29 5
        set 14210=1
        set 14220=1
        mapJump 56 12
        set 701=4210
        playMidi 116 0
        page hero 1
        mapJump 315 15
        page hero 1
        page hero 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page s42GuardCaptain 1
        mapJump 315 2
        page s42GuardCaptain 1
        mapJump 315 3
        page hero 1
        page s42GuardCaptain 1
        mapJump 315 4
        page hero 1
        page 29 1
        page hero 1
        page hero 1
        mapJump 315 5
        page s42GuardCaptain 1
        page s42GuardCaptain 1
        page 29 1
        page 29 1
        mapJump 315 6
        page hero 1
        page 29 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        playMidi 9 0
        page 29 1
        mapJump 315 7
        page 29 1
        page hero 1
        page 29 1
        mapJump 315 8
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page s42GuardCaptain 1
        mapJump 315 3
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page s42GuardCaptain 1
        page 29 1
        mapJump 315 9
        stopMidi -1
        page comment 1
        playMidi 116 0
        mapJump 315 10
        page guard 1
        mapJump 315 11
        page s42GuardCaptain 1
        page guard 1
        page s42GuardCaptain 1
        page hero 1
        page s42GuardCaptain 1
        mapJump 315 3
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page s42GuardCaptain 1
        mapJump 315 12
        page hero 1
        playMidi 8 0
        mapJump 315 13
        page 29 1
        page hero 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 29 1
        page s42Possessed 1
        page hero 1
        page s42Possessed 1
        page s42Possessed 1
        page s42Possessed 1
        page s42Possessed 1
        page s42Possessed 1
        page s42Possessed 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page s42Possessed 1
        page s42Possessed 1
        stopMidi -1
        page hero 1
        playMidi 2 0
        drawBU 9 1 1 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 29 1
        page 29 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page 29 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 29 1
        page 29 1
        page hero 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page 29 1 (group) "みんなを巻き込みたくないんです。"
        choose 2 [16 16]
        set 14218=1
        mapJump 315 14
    )"},
    {"no answer: the progress, then the cells", "isAlone 0 0; chrRnd noBranch noBranch; messSelectStart 0", "14208=1", R"(
        playMidi 9 0
        page s42Scream 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        isAlone 21 23 24 25 28 30 31 (== 1)
        chrRnd 21 23 24 25 28 30 31
        mapJump 56 6
        page hero 1
        mapJump 56 7
        page hero 1
        page 29 1
        page 29 1
        page 29 1
        page 29 1
        clearCG 1
        mapJump 56 8
        page guard 1
        mapJump 56 9
        page guard 1
        choose 2 [22 22]
        set 701=4210
        playMidi 116 0
        page hero 1
        mapJump 315 15
        page hero 1
        page hero 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 29 1
        page s42GuardCaptain 1
        mapJump 315 2
        page s42GuardCaptain 1
        mapJump 315 3
        page hero 1
        page s42GuardCaptain 1
        mapJump 315 4
        page hero 1
        page 29 1
        page hero 1
        page hero 1
        mapJump 315 5
        page s42GuardCaptain 1
        page s42GuardCaptain 1
        page 29 1
        page 29 1
        mapJump 315 6
        page hero 1
        page 29 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        playMidi 9 0
        page 29 1
        mapJump 315 7
        page 29 1
        page hero 1
        page 29 1
        mapJump 315 8
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page s42GuardCaptain 1
        mapJump 315 3
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 29 1
        mapJump 315 9
        stopMidi -1
        page comment 1
        playMidi 116 0
        mapJump 315 10
        page guard 1
        mapJump 315 11
        page s42GuardCaptain 1
        page guard 1
        page s42GuardCaptain 1
        page guard 1
        page s42GuardCaptain 1
        page hero 1
        page s42GuardCaptain 1
        mapJump 315 3
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page s42GuardCaptain 1
        mapJump 315 12
        page hero 1
        playMidi 8 0
        mapJump 315 13
        page 29 1
        page hero 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 29 1
        page s42Possessed 1
        page hero 1
        page s42Possessed 1
        page s42Possessed 1
        page s42Possessed 1
        page s42Possessed 1
        page s42Possessed 1
        page s42Possessed 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page s42Possessed 1
        page s42Possessed 1
        stopMidi -1
        page hero 1
        playMidi 2 0
        drawBU 9 1 1 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page 29 1
        page 29 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page 29 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 29 1
        page 29 1
        page hero 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        page 29 1 (group) "みんなを巻き込みたくないんです。"
        choose 2 [16 16]
        set 14218=1
        mapJump 315 14
    )"},
};

// Register 262 is preset to 5 and overwritten before the fight: it is set to 0, then
// closeEventView, -1, and battle 1034. After a win the trace writes 262=1, reopens the event view
// and later returns 262 to 0. In the lost row, the {650=2} scripted with the battle answer leaves
// only set 262=0 after battle 1034. The battle answer is 0 in both rows, so register 650 is what
// separates them; the trade scene's REG_ABORT row writes that same register with 1.
const vrtest::SceneCase kC4scene42_20[] = {
    {"the battle won: the sword speaks, the inn, the destination", "battle 0; getGold 700", "262=5", R"(
        playMidi 10 0
        page hero 1
        page 29 1
        page 29 1
        mapJump 56 13
        page s42GuardCaptain 1
        page s42GuardCaptain 1
        mapJump 56 14
        mapJump 56 15
        page 29 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page 29 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        playMidi 9 0
        page s42CaptainVoice 1
        mapJump 56 16
        page 29 1
        mapJump 56 17
        page 29 1
        mapJump 56 18
        page s42BlackArmour 1
        page s42BlackArmour 1
        page s42GuardCaptain 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page s42GuardCaptain 1
        mapJump 56 19
        page s42BlackArmour 1
        page s42BlackArmour 1
        page s42BlackArmour 1
        page 29 1
        page s42BlackArmour 1
        set 262=0
        closeEventView
        set 262=-1
        battle 1034
        set 262=1
        viewBattleAfter
        openEventView
        playMidi 8 0
        set 262=0
        page s42BlackArmour 1
        page s42BlackArmour 1
        page s42BlackArmour 1
        mapJump 56 20
        drawBU 9 2 1 1
        page 29 1
        page 29 1
        page s42Sword 1
        page 29 1
        clearCG 1
        mapJump 56 21
        page s42Sword 1
        page s42Sword 1
        page s42Sword 1
        page s42Sword 1
        mapJump 56 22
        page s42Possessed 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page s42Possessed 1
        stopMidi -1
        page s42Possessed 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        playMidi 2 0
        drawBU 9 1 1 1
        page 29 1
        page 29 1
        clearCG 1
        set 701=4214
        set 14219=1
        mapJump 56 23
        playMidi 109 0
        page s42Innkeeper 1
        page s42Innkeeper 1
        page s42Innkeeper 1
        page hero 1
        getGold
        mapJump 317 15
        recoveryAll
        setGold 700
        page s42Innkeeper 1
        set 701=4216
        set 14242=1
        mapJump 317 14
        setDestination 2400
    )"},
    {"the battle lost: nothing after it", "battle 0 {650=2}", "262=5", R"(
        playMidi 10 0
        page hero 1
        page 29 1
        page 29 1
        mapJump 56 13
        page s42GuardCaptain 1
        page s42GuardCaptain 1
        mapJump 56 14
        mapJump 56 15
        page 29 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page 29 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        playMidi 9 0
        page s42CaptainVoice 1
        mapJump 56 16
        page 29 1
        mapJump 56 17
        page 29 1
        mapJump 56 18
        page s42BlackArmour 1
        page s42BlackArmour 1
        page s42GuardCaptain 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 30 31
        page hero 1
        page s42GuardCaptain 1
        mapJump 56 19
        page s42BlackArmour 1
        page s42BlackArmour 1
        page s42BlackArmour 1
        page 29 1
        page s42BlackArmour 1
        set 262=0
        closeEventView
        set 262=-1
        battle 1034
        set 262=0
    )"},
};

// The inn reads the purse with getGold and, after recoveryAll, writes the same amount back with
// setGold, so the stay costs nothing. Reading 1234 gives setGold 1234, and the won battle row's
// getGold 700 gives setGold 700. It then sets 701=4216 and 14242=1 and points the destination at
// 2400.
const vrtest::SceneCase kC4scene42_22[] = {
    {"the purse written back as read", "getGold 1234", "", R"(
        playMidi 109 0
        page s42Innkeeper 1
        page s42Innkeeper 1
        page s42Innkeeper 1
        page hero 1
        getGold
        mapJump 317 15
        recoveryAll
        setGold 1234
        page s42Innkeeper 1
        set 701=4216
        set 14242=1
        mapJump 317 14
        setDestination 2400
    )"},
};

// No answers are scripted and no registers preset, because the trace has no alone test, pick or
// choice. The end writes 12911, 14201 and 14203 to 1, adds 500 gold, clears the destination, ends
// scenario 4200 and leaves 701 at 4299. This is the same shape as slot 21's end of scenario 4100
// with 701=4199.
const vrtest::SceneCase kC4scene42_24[] = {
    {"the sword handed over: 500 gold, the scenario ends", "", "", R"(
        playMidi 3 0
        page s42Merchant 1
        page hero 1
        page s42Merchant 1
        page hero 1
        page s42Silence 1
        page hero 1
        page s42Merchant 1
        page s42Merchant 1
        page hero 1
        page s42Merchant 1
        page s42Merchant 1
        page s42Merchant 1
        page hero 1
        page parameter 1
        page s42Merchant 1
        set 12911=1
        set 14201=1
        set 14203=1
        addGold 500
        clearDestination
        endScenario 4200
        set 701=4299
    )"},
};

// After the standing answer, the cells trace is shorter. It has no hero page before its first pick
// and no 29 page after it, an added guard captain page just before the 29 page at mapJump 315 9,
// and one guard and captain pair fewer at mapJump 315 11. Fleeing, the skip and no answer play the
// longer form. A preset 100NN=1 adds character NN's page: 10026 and 10027 after the first pick's
// answer, and 10021, 10024 and 10031 after the hero page at mapJump 56 7.
TEST(Chap04Scenario42NightScenes, c4scene42_15) { vrtest::expectCases(c4scene42_15, kC4scene42_15, chap04test::kForm); }
// The won row scripts getGold 700 for the inn at its tail. The lost row needs no gold answer,
// since its trace stops at set 262=0. Any change to the inn's lines has to be made both here and
// in the slot 22 table, which repeats them with 1234.
TEST(Chap04Scenario42NightScenes, c4scene42_20) { vrtest::expectCases(c4scene42_20, kC4scene42_20, chap04test::kForm); }
// Slot 22's expected lines match the tail of the won battle row from playMidi 109 on, with only
// the gold value changed.
TEST(Chap04Scenario42NightScenes, c4scene42_22) { vrtest::expectCases(c4scene42_22, kC4scene42_22, chap04test::kForm); }
// The 500 gold comes through addGold, not through the getGold and setGold pair the inn uses, so
// this slot's trace carries no read of the purse.
TEST(Chap04Scenario42NightScenes, c4scene42_24) { vrtest::expectCases(c4scene42_24, kC4scene42_24, chap04test::kForm); }

// Character 29's page after the defence: her line, built from the
// defenders' flags, for each way the picks fall.
TEST(Chap04Scenario42NightScenes, TheDefendersLine)
{
    // Describes one way the defence can fall. The row is checked only by the text on the 29 page
    // that follows the first drawBU call, not by a whole trace.
    struct Row {
        // Streamed into a failing EXPECT_EQ so the row can be told apart.
        const char* name;
        // Holds the answers for the night's three alone tests in order: the nine-id test, the
        // seven-id test and the test before the defence. A third value of 1 skips both defence
        // picks, so that row scripts only two picks.
        std::vector<int> alone;
        // The first two values go to the picks before the fight, and the third and fourth to the
        // defence picks. 0, 22, 29 and 99 are all outside the nine-id list, so each of them
        // matches nobody.
        std::vector<int> picks;
        // Only "21" and "2" change anything, through the branches in the loop; any other text
        // presets no defender flag.
        const char* flags;
        // The text the 29 page must carry. The rows that name nobody expect the same text as the
        // hero-alone row.
        const char* line;
    };
    // The first five rows follow the table's standing rows, whose traces show each defence pick
    // writing its own flag. A first pick of 24, 26 or 31 sets 14224, 14226 or 14229, and a second
    // pick of 27, 26 or 30 sets 14237, 14236 or 14240. The last two rows pick nobody, so their
    // text comes only from preset flags: 14221 and 14233 at 1 name two defenders, while 14221 and
    // 14231 at 2 name none.
    const Row rows[] = {
        {"the hero alone", {0, 0, 1}, {0, 0}, "", "アルトさん‥‥"},
        {"24 first, 27 second", {0, 0, 0}, {0, 0, 24, 27}, "", "ミルテちゃん‥‥ユーリエさんも‥‥"},
        {"26 taken twice", {0, 0, 0}, {0, 0, 26, 26}, "", "カルナちゃん‥‥"},
        {"nobody first, 30 second", {0, 0, 0}, {0, 0, 29, 30}, "", "ロゼッタさんも‥‥"},
        {"31 first, 30 second", {0, 0, 0}, {0, 0, 31, 30}, "", "シェラさん‥‥ロゼッタさんも‥‥"},
        {"nobody by either pick", {0, 0, 0}, {0, 0, 22, 99}, "", "アルトさん‥‥"},
        {"an earlier night's flags stand: 21 first, 23 second", {0, 0, 0}, {0, 0, 22, 99}, "21", "アイネさん‥‥セリカさんも‥‥"},
        {"a flag of 2 names nobody", {0, 0, 0}, {0, 0, 22, 99}, "2", "アルトさん‥‥"},
    };
    // Each row runs the whole scene c4scene42_15 from the start, so every row plays the night, the
    // defence and the cells, and only the defenders' line is compared.
    for (const Row& r : rows) {
        // The rig is local to the loop body, so presets made through rig.reg belong to this row's
        // rig alone.
        vrtest::SceneRig rig;
        // Without 14208 at exactly 1, the scene skips the night and goes to the cells, as the
        // 14208=2 row of kC4scene42_15 shows, and no defence would be played.
        rig.reg(14208) = 1;
        // The flags are compared as std::string rather than by pointer, so the row's literal
        // matches by content.
        if (std::string(r.flags) == "21") {
            // These stand for a first defence by 21 and a second by 23 left from an earlier night.
            // The row's picks, 22 and 99, add no flag of their own, so both names in the expected
            // text come from these presets.
            rig.reg(14221) = 1;
            rig.reg(14233) = 1;
        } else if (std::string(r.flags) == "2") {
            // A value of 2 counts as unset, the same rule the scene tables apply to 14100, 14103
            // and 14106, so the row expects the text of a night with no defenders.
            rig.reg(14221) = 2;
            rig.reg(14231) = 2;
        }
        // Answer 2 takes the standing branch, where the first drawBU is the 9 1 1 1 call just
        // before the defenders' line. Answer 1 would reach drawBU 9 3 1 1 and 29's fleeing pages
        // first, and answer 0 plays no drawBU before the cells.
        vrtest::RecordingResident::script("takeMessSelectStart", {.result = 2});
        // A 0 keeps the party in play, so the pick after that alone test runs and consumes the
        // next value in picks.
        for (int a : r.alone)
            vrtest::RecordingResident::script("takeIsAlone", {.result = a});
        // For "26 taken twice", the picks 0, 0, 26, 26 reach the defence as 26 and then 26, which
        // the table's standing row with the same defence picks shows writing 14226 and 14236.
        for (int p : r.picks)
            vrtest::RecordingResident::script("takeChrRnd", {.result = p});
        // The run uses a default vrtest::TraceForm rather than chap04test::kForm, and no whole
        // trace is compared; only run.calls is searched.
        const auto run = rig.run(c4scene42_15, vrtest::TraceForm{});
        // The expected text is what follows the first takeDrawBU call in run.calls. The cells
        // repeat drawBU 9 1 1 1 later, so the night's call must come first for the row to test the
        // defenders' line.
        EXPECT_EQ(vrtest::firstLineAfter(run.calls, "takeDrawBU"), r.line) << r.name;
    }
}

} // namespace
