// Scenario 4, slots 5 to 11: the count's house, the rescue and the parting,
// traced path by path against the recording resident.
#include <gtest/gtest.h>

#include "chap01_cases.h"
#include "scene_trace.h"

namespace {

// Rows hold a case name, values scripted for the named calls, preset state and the expected trace.
// The first chrRnd value picks the opening page, and the next two pick the pages after the two
// isAlone checks, so 'chrRnd 23 21 21' traces page 23, then page 21 twice. A -1, 22 or 26 pick
// shows page 26 when 10404 is unset. With 10404=1 the same pick shows the hero at the opening pick
// and no page later. With 10404=1 and isAlone scripted to 1, no chrRnd follows either check; with
// 10404 unset, the picks still run. Every row writes 262=1 before its last isAlone check.
const vrtest::SceneCase kC1scene04_08[] = {
    {"21 on the haste and the door", "chrRnd 23 21 21", "10404=1", R"(
        playMidi 110 0
        chrRnd 21 23 24 25 27 28 29 30 31
        page 23 1
        stopMidi -1
        page hero 1
        playMidi 15 -1
        page soundEffect 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page soundEffect 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 21 1
        page soundEffect 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page catGirl 1
        page hero 1
        page hero 1
        stopMidi -1
        mapJump 276 13
        page soundEffect 1
        playMidi 12 0
        set 262=1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 21 1
    )"},
    {"23 on the haste and the door", "chrRnd 23 23 23", "10404=1", R"(
        playMidi 110 0
        chrRnd 21 23 24 25 27 28 29 30 31
        page 23 1
        stopMidi -1
        page hero 1
        playMidi 15 -1
        page soundEffect 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page soundEffect 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 23 1
        page soundEffect 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page catGirl 1
        page hero 1
        page hero 1
        stopMidi -1
        mapJump 276 13
        page soundEffect 1
        playMidi 12 0
        set 262=1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 23 1
    )"},
    {"24 on the haste and the door", "chrRnd 23 24 24", "10404=1", R"(
        playMidi 110 0
        chrRnd 21 23 24 25 27 28 29 30 31
        page 23 1
        stopMidi -1
        page hero 1
        playMidi 15 -1
        page soundEffect 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page soundEffect 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 24 1
        page soundEffect 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page catGirl 1
        page hero 1
        page hero 1
        stopMidi -1
        mapJump 276 13
        page soundEffect 1
        playMidi 12 0
        set 262=1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 24 1
    )"},
    {"25 on the haste and the door", "chrRnd 23 25 25", "10404=1", R"(
        playMidi 110 0
        chrRnd 21 23 24 25 27 28 29 30 31
        page 23 1
        stopMidi -1
        page hero 1
        playMidi 15 -1
        page soundEffect 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page soundEffect 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 25 1
        page soundEffect 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page catGirl 1
        page hero 1
        page hero 1
        stopMidi -1
        mapJump 276 13
        page soundEffect 1
        playMidi 12 0
        set 262=1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 25 1
    )"},
    {"27 on the haste and the door", "chrRnd 23 27 27", "10404=1", R"(
        playMidi 110 0
        chrRnd 21 23 24 25 27 28 29 30 31
        page 23 1
        stopMidi -1
        page hero 1
        playMidi 15 -1
        page soundEffect 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page soundEffect 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 27 1
        page soundEffect 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page catGirl 1
        page hero 1
        page hero 1
        stopMidi -1
        mapJump 276 13
        page soundEffect 1
        playMidi 12 0
        set 262=1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 27 1
    )"},
    {"28 on the haste and the door", "chrRnd 23 28 28", "10404=1", R"(
        playMidi 110 0
        chrRnd 21 23 24 25 27 28 29 30 31
        page 23 1
        stopMidi -1
        page hero 1
        playMidi 15 -1
        page soundEffect 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page soundEffect 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 28 1
        page soundEffect 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page catGirl 1
        page hero 1
        page hero 1
        stopMidi -1
        mapJump 276 13
        page soundEffect 1
        playMidi 12 0
        set 262=1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 28 1
    )"},
    {"29 on the haste and the door", "chrRnd 23 29 29", "10404=1", R"(
        playMidi 110 0
        chrRnd 21 23 24 25 27 28 29 30 31
        page 23 1
        stopMidi -1
        page hero 1
        playMidi 15 -1
        page soundEffect 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page soundEffect 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 29 1
        page soundEffect 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page catGirl 1
        page hero 1
        page hero 1
        stopMidi -1
        mapJump 276 13
        page soundEffect 1
        playMidi 12 0
        set 262=1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 29 1
    )"},
    {"31 on the haste and the door", "chrRnd 23 31 31", "10404=1", R"(
        playMidi 110 0
        chrRnd 21 23 24 25 27 28 29 30 31
        page 23 1
        stopMidi -1
        page hero 1
        playMidi 15 -1
        page soundEffect 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page soundEffect 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 31 1
        page soundEffect 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page catGirl 1
        page hero 1
        page hero 1
        stopMidi -1
        mapJump 276 13
        page soundEffect 1
        playMidi 12 0
        set 262=1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 31 1
    )"},
    {"30 on the haste, 30 and the hero on the door", "chrRnd 23 30 30", "10404=1", R"(
        playMidi 110 0
        chrRnd 21 23 24 25 27 28 29 30 31
        page 23 1
        stopMidi -1
        page hero 1
        playMidi 15 -1
        page soundEffect 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page soundEffect 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 30 1
        page soundEffect 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page catGirl 1
        page hero 1
        page hero 1
        stopMidi -1
        mapJump 276 13
        page soundEffect 1
        playMidi 12 0
        set 262=1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 30 1
        page hero 1
    )"},
    {"26 takes part: her page for nobody picked", "chrRnd 23 -1 -1 | chrRnd 23 22 22 | chrRnd 23 22 22; isAlone 1 1 | chrRnd 23 26 26", "", R"(
        playMidi 110 0
        chrRnd 21 23 24 25 27 28 29 30 31
        page 23 1
        stopMidi -1
        page hero 1
        playMidi 15 -1
        page soundEffect 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page soundEffect 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 26 1
        page soundEffect 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page catGirl 1
        page hero 1
        page hero 1
        stopMidi -1
        mapJump 276 13
        page soundEffect 1
        playMidi 12 0
        set 262=1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 26 1
    )"},
    {"26 silent: no remark for nobody picked", "chrRnd 23 -1 -1 | chrRnd 23 22 22 | chrRnd 23 22 22; isAlone 2 2 | chrRnd 23 26 26", "10404=1", R"(
        playMidi 110 0
        chrRnd 21 23 24 25 27 28 29 30 31
        page 23 1
        stopMidi -1
        page hero 1
        playMidi 15 -1
        page soundEffect 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page soundEffect 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page soundEffect 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page catGirl 1
        page hero 1
        page hero 1
        stopMidi -1
        mapJump 276 13
        page soundEffect 1
        playMidi 12 0
        set 262=1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
    )"},
    {"locked door: 21, alone with 26 silent", "chrRnd 21; isAlone 1 1", "10404=1", R"(
        playMidi 110 0
        chrRnd 21 23 24 25 27 28 29 30 31
        page 21 1
        stopMidi -1
        page hero 1
        playMidi 15 -1
        page soundEffect 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page soundEffect 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        page soundEffect 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page catGirl 1
        page hero 1
        page hero 1
        stopMidi -1
        mapJump 276 13
        page soundEffect 1
        playMidi 12 0
        set 262=1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
    )"},
    {"locked door: 23, alone with 26 silent", "chrRnd 23; isAlone 1 1", "10404=1", R"(
        playMidi 110 0
        chrRnd 21 23 24 25 27 28 29 30 31
        page 23 1
        stopMidi -1
        page hero 1
        playMidi 15 -1
        page soundEffect 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page soundEffect 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        page soundEffect 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page catGirl 1
        page hero 1
        page hero 1
        stopMidi -1
        mapJump 276 13
        page soundEffect 1
        playMidi 12 0
        set 262=1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
    )"},
    {"locked door: 24, alone with 26 silent", "chrRnd 24; isAlone 1 1", "10404=1", R"(
        playMidi 110 0
        chrRnd 21 23 24 25 27 28 29 30 31
        page 24 1
        stopMidi -1
        page hero 1
        playMidi 15 -1
        page soundEffect 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page soundEffect 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        page soundEffect 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page catGirl 1
        page hero 1
        page hero 1
        stopMidi -1
        mapJump 276 13
        page soundEffect 1
        playMidi 12 0
        set 262=1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
    )"},
    {"locked door: 25, alone with 26 silent", "chrRnd 25; isAlone 1 1", "10404=1", R"(
        playMidi 110 0
        chrRnd 21 23 24 25 27 28 29 30 31
        page 25 1
        stopMidi -1
        page hero 1
        playMidi 15 -1
        page soundEffect 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page soundEffect 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        page soundEffect 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page catGirl 1
        page hero 1
        page hero 1
        stopMidi -1
        mapJump 276 13
        page soundEffect 1
        playMidi 12 0
        set 262=1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
    )"},
    {"locked door: 27, alone with 26 silent", "chrRnd 27; isAlone 1 1", "10404=1", R"(
        playMidi 110 0
        chrRnd 21 23 24 25 27 28 29 30 31
        page 27 1
        stopMidi -1
        page hero 1
        playMidi 15 -1
        page soundEffect 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page soundEffect 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        page soundEffect 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page catGirl 1
        page hero 1
        page hero 1
        stopMidi -1
        mapJump 276 13
        page soundEffect 1
        playMidi 12 0
        set 262=1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
    )"},
    {"locked door: 28, alone with 26 silent", "chrRnd 28; isAlone 1 1", "10404=1", R"(
        playMidi 110 0
        chrRnd 21 23 24 25 27 28 29 30 31
        page 28 1
        stopMidi -1
        page hero 1
        playMidi 15 -1
        page soundEffect 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page soundEffect 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        page soundEffect 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page catGirl 1
        page hero 1
        page hero 1
        stopMidi -1
        mapJump 276 13
        page soundEffect 1
        playMidi 12 0
        set 262=1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
    )"},
    {"locked door: 29, alone with 26 silent", "chrRnd 29; isAlone 1 1", "10404=1", R"(
        playMidi 110 0
        chrRnd 21 23 24 25 27 28 29 30 31
        page 29 1
        stopMidi -1
        page hero 1
        playMidi 15 -1
        page soundEffect 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page soundEffect 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        page soundEffect 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page catGirl 1
        page hero 1
        page hero 1
        stopMidi -1
        mapJump 276 13
        page soundEffect 1
        playMidi 12 0
        set 262=1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
    )"},
    {"locked door: 30, alone with 26 silent", "chrRnd 30; isAlone 1 1", "10404=1", R"(
        playMidi 110 0
        chrRnd 21 23 24 25 27 28 29 30 31
        page 30 1
        stopMidi -1
        page hero 1
        playMidi 15 -1
        page soundEffect 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page soundEffect 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        page soundEffect 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page catGirl 1
        page hero 1
        page hero 1
        stopMidi -1
        mapJump 276 13
        page soundEffect 1
        playMidi 12 0
        set 262=1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
    )"},
    {"locked door: 31 and the hero, alone with 26 silent", "chrRnd 31; isAlone 1 1", "10404=1", R"(
        playMidi 110 0
        chrRnd 21 23 24 25 27 28 29 30 31
        page 31 1
        page 31 1
        page hero 1
        stopMidi -1
        page hero 1
        playMidi 15 -1
        page soundEffect 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page soundEffect 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        page soundEffect 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page catGirl 1
        page hero 1
        page hero 1
        stopMidi -1
        mapJump 276 13
        page soundEffect 1
        playMidi 12 0
        set 262=1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
    )"},
    {"locked door: nobody picked, 26 takes part", "chrRnd -1; isAlone 1 1 | chrRnd 22; isAlone 1 1 | chrRnd 26; isAlone 1 1", "", R"(
        playMidi 110 0
        chrRnd 21 23 24 25 27 28 29 30 31
        page 26 1
        stopMidi -1
        page hero 1
        playMidi 15 -1
        page soundEffect 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page soundEffect 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 26 1
        page soundEffect 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page catGirl 1
        page hero 1
        page hero 1
        stopMidi -1
        mapJump 276 13
        page soundEffect 1
        playMidi 12 0
        set 262=1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 26 1
    )"},
    {"locked door: nobody picked, 26 silent: the hero", "chrRnd -1; isAlone 1 1 | chrRnd 22; isAlone 1 1 | chrRnd 26; isAlone 1 1", "10404=1", R"(
        playMidi 110 0
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        stopMidi -1
        page hero 1
        playMidi 15 -1
        page soundEffect 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page soundEffect 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        page soundEffect 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page catGirl 1
        page hero 1
        page hero 1
        stopMidi -1
        mapJump 276 13
        page soundEffect 1
        playMidi 12 0
        set 262=1
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
    )"},
};

// Two chrRnd values fill the two picks, each made after an isAlone check. Every row sets 10410=1
// first and ends with 262=1, 701=410, 10409=1, 10411=1 and the same mapShow call. A 29 pick adds a
// second page 29 and a hero page. With 10404 unset, a -1, 22 or 26 pick shows page 26 both times
// and then a closing hero page; with 10404=1 those picks show no page at all. In the last two
// rows, the fourth input set also scripts isAlone, and all four input sets of each row must give
// the one trace.
const vrtest::SceneCase kC1scene04_09a[] = {
    {"rescue: 21 in both picks", "chrRnd 21 21", "10404=1", R"(
        set 10410=1
        playMidi 110 0
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 21 1
        page catGirl 1
        mapJump 276 6
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 21 1
        set 262=1
        set 701=410
        set 10409=1
        set 10411=1
        mapShow 51 1 0 7 0 0 0 2
    )"},
    {"rescue: 23 in both picks", "chrRnd 23 23", "10404=1", R"(
        set 10410=1
        playMidi 110 0
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 23 1
        page catGirl 1
        mapJump 276 6
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 23 1
        set 262=1
        set 701=410
        set 10409=1
        set 10411=1
        mapShow 51 1 0 7 0 0 0 2
    )"},
    {"rescue: 24 in both picks", "chrRnd 24 24", "10404=1", R"(
        set 10410=1
        playMidi 110 0
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 24 1
        page catGirl 1
        mapJump 276 6
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 24 1
        set 262=1
        set 701=410
        set 10409=1
        set 10411=1
        mapShow 51 1 0 7 0 0 0 2
    )"},
    {"rescue: 25 in both picks", "chrRnd 25 25", "10404=1", R"(
        set 10410=1
        playMidi 110 0
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 25 1
        page catGirl 1
        mapJump 276 6
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 25 1
        set 262=1
        set 701=410
        set 10409=1
        set 10411=1
        mapShow 51 1 0 7 0 0 0 2
    )"},
    {"rescue: 27 in both picks", "chrRnd 27 27", "10404=1", R"(
        set 10410=1
        playMidi 110 0
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 27 1
        page catGirl 1
        mapJump 276 6
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 27 1
        set 262=1
        set 701=410
        set 10409=1
        set 10411=1
        mapShow 51 1 0 7 0 0 0 2
    )"},
    {"rescue: 28 in both picks", "chrRnd 28 28", "10404=1", R"(
        set 10410=1
        playMidi 110 0
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 28 1
        page catGirl 1
        mapJump 276 6
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 28 1
        set 262=1
        set 701=410
        set 10409=1
        set 10411=1
        mapShow 51 1 0 7 0 0 0 2
    )"},
    {"rescue: 30 in both picks", "chrRnd 30 30", "10404=1", R"(
        set 10410=1
        playMidi 110 0
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 30 1
        page catGirl 1
        mapJump 276 6
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 30 1
        set 262=1
        set 701=410
        set 10409=1
        set 10411=1
        mapShow 51 1 0 7 0 0 0 2
    )"},
    {"rescue: 31 in both picks", "chrRnd 31 31", "10404=1", R"(
        set 10410=1
        playMidi 110 0
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 31 1
        page catGirl 1
        mapJump 276 6
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 31 1
        set 262=1
        set 701=410
        set 10409=1
        set 10411=1
        mapShow 51 1 0 7 0 0 0 2
    )"},
    {"rescue: 29 in both picks, then the hero", "chrRnd 29 29", "10404=1", R"(
        set 10410=1
        playMidi 110 0
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 29 1
        page catGirl 1
        mapJump 276 6
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 29 1
        page 29 1
        page hero 1
        set 262=1
        set 701=410
        set 10409=1
        set 10411=1
        mapShow 51 1 0 7 0 0 0 2
    )"},
    {"rescue, 26 takes part: her pages for nobody picked", "chrRnd -1 -1 | chrRnd 22 22 | chrRnd 26 26 | isAlone 1 1; chrRnd 22 22", "", R"(
        set 10410=1
        playMidi 110 0
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 26 1
        page catGirl 1
        mapJump 276 6
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 26 1
        page hero 1
        set 262=1
        set 701=410
        set 10409=1
        set 10411=1
        mapShow 51 1 0 7 0 0 0 2
    )"},
    {"rescue, 26 silent: nothing for nobody picked", "chrRnd -1 -1 | chrRnd 22 22 | chrRnd 26 26 | isAlone 2 2; chrRnd 22 22", "10404=1", R"(
        set 10410=1
        playMidi 110 0
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page catGirl 1
        mapJump 276 6
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        set 262=1
        set 701=410
        set 10409=1
        set 10411=1
        mapShow 51 1 0 7 0 0 0 2
    )"},
};

const vrtest::SceneCase kC1scene04_09[] = {
    {"21 in every pick, battle lost", "chrRnd 21 21 21; battle 0 {650=2}", "", R"(
        playMidi 12 0
        mapJump 276 4
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　伯爵　】 1 (group) "貴様ら、揃いも揃って無礼な。"
        chrRnd 21 23 24 25 27 28 29 30 31
        page 21 1
        page 【　伯爵　】 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 21 1
        page 【　伯爵　】 1
        mapJump 276 5
        page 【　伯爵　】 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 21 1
        closeEventView
        battle 1003
    )"},
    {"23 in every pick, battle lost", "chrRnd 23 23 23; battle 0 {650=2}", "", R"(
        playMidi 12 0
        mapJump 276 4
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　伯爵　】 1 (group) "貴様ら、揃いも揃って無礼な。"
        chrRnd 21 23 24 25 27 28 29 30 31
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 【　伯爵　】 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 23 1
        page 【　伯爵　】 1
        mapJump 276 5
        page 【　伯爵　】 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 23 1
        closeEventView
        battle 1003
    )"},
    {"24 in every pick, battle lost", "chrRnd 24 24 24; battle 0 {650=2}", "", R"(
        playMidi 12 0
        mapJump 276 4
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　伯爵　】 1 (group) "貴様ら、揃いも揃って無礼な。"
        chrRnd 21 23 24 25 27 28 29 30 31
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        page 【　伯爵　】 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 24 1
        page 【　伯爵　】 1
        mapJump 276 5
        page 【　伯爵　】 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 24 1
        page 24 1
        page hero 1
        closeEventView
        battle 1003
    )"},
    {"25 in every pick, battle lost", "chrRnd 25 25 25; battle 0 {650=2}", "", R"(
        playMidi 12 0
        mapJump 276 4
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　伯爵　】 1 (group) "貴様ら、揃いも揃って無礼な。"
        chrRnd 21 23 24 25 27 28 29 30 31
        page 25 1
        page 【　伯爵　】 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 25 1
        page 【　伯爵　】 1
        mapJump 276 5
        page 【　伯爵　】 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 25 1
        closeEventView
        battle 1003
    )"},
    {"27 in every pick, battle lost", "chrRnd 27 27 27; battle 0 {650=2}", "", R"(
        playMidi 12 0
        mapJump 276 4
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　伯爵　】 1 (group) "貴様ら、揃いも揃って無礼な。"
        chrRnd 21 23 24 25 27 28 29 30 31
        page 27 1
        page 【　伯爵　】 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 27 1
        page 【　伯爵　】 1
        mapJump 276 5
        page 【　伯爵　】 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 27 1
        closeEventView
        battle 1003
    )"},
    {"28 in every pick, battle lost", "chrRnd 28 28 28; battle 0 {650=2}", "", R"(
        playMidi 12 0
        mapJump 276 4
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　伯爵　】 1 (group) "貴様ら、揃いも揃って無礼な。"
        chrRnd 21 23 24 25 27 28 29 30 31
        page 28 1
        page 【　伯爵　】 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 28 1
        page 【　伯爵　】 1
        mapJump 276 5
        page 【　伯爵　】 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 28 1
        closeEventView
        battle 1003
    )"},
    {"28 in every pick and 21 along, battle lost", "chrRnd 28 28 28; battle 0 {650=2}", "10021=1", R"(
        playMidi 12 0
        mapJump 276 4
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　伯爵　】 1 (group) "貴様ら、揃いも揃って無礼な。"
        chrRnd 21 23 24 25 27 28 29 30 31
        page 28 1
        page 21 1
        page 【　伯爵　】 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 28 1
        page 【　伯爵　】 1
        mapJump 276 5
        page 【　伯爵　】 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 28 1
        closeEventView
        battle 1003
    )"},
    {"29 in every pick, battle lost", "chrRnd 29 29 29; battle 0 {650=2}", "", R"(
        playMidi 12 0
        mapJump 276 4
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　伯爵　】 1 (group) "貴様ら、揃いも揃って無礼な。"
        chrRnd 21 23 24 25 27 28 29 30 31
        page 29 1
        page 【　伯爵　】 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 29 1
        page hero 1
        page 【　伯爵　】 1
        mapJump 276 5
        page 【　伯爵　】 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 29 1
        closeEventView
        battle 1003
    )"},
    {"30 in every pick, battle lost", "chrRnd 30 30 30; battle 0 {650=2}", "", R"(
        playMidi 12 0
        mapJump 276 4
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　伯爵　】 1 (group) "貴様ら、揃いも揃って無礼な。"
        chrRnd 21 23 24 25 27 28 29 30 31
        page 30 1
        page 【　伯爵　】 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 30 1
        page 30 1
        page 【　伯爵　】 1
        page 【　伯爵　】 1
        mapJump 276 5
        page 【　伯爵　】 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 30 1
        closeEventView
        battle 1003
    )"},
    {"31 in every pick, battle lost", "chrRnd 31 31 31; battle 0 {650=2}", "", R"(
        playMidi 12 0
        mapJump 276 4
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　伯爵　】 1 (group) "貴様ら、揃いも揃って無礼な。"
        chrRnd 21 23 24 25 27 28 29 30 31
        page 31 1
        page 31 1
        page soundEffect 1
        page 31 1
        page hero 1
        page 【　伯爵　】 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 31 1
        page 31 1
        page 31 1
        page 【　伯爵　】 1
        page hero 1
        page 【　伯爵　】 1
        mapJump 276 5
        page 【　伯爵　】 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 31 1
        page hero 1
        closeEventView
        battle 1003
    )"},
    {"nobody picked, 26 takes part, battle lost", "chrRnd -1 -1 -1; battle 0 {650=2}", "", R"(
        playMidi 12 0
        mapJump 276 4
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　伯爵　】 1 (group) "貴様ら、揃いも揃って無礼な。"
        chrRnd 21 23 24 25 27 28 29 30 31
        page 26 1
        page 【　伯爵　】 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 26 1
        page 【　伯爵　】 1
        mapJump 276 5
        page 【　伯爵　】 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 26 1
        closeEventView
        battle 1003
    )"},
    {"nobody picked, 26 silent at the third pick, battle lost", "chrRnd -1 -1 -1; battle 0 {650=2}", "10404=1", R"(
        playMidi 12 0
        mapJump 276 4
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　伯爵　】 1 (group) "貴様ら、揃いも揃って無礼な。"
        chrRnd 21 23 24 25 27 28 29 30 31
        page 26 1
        page 【　伯爵　】 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 26 1
        page 【　伯爵　】 1
        mapJump 276 5
        page 【　伯爵　】 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        closeEventView
        battle 1003
    )"},
    {"A won battle frees her and shows the map", "isAlone 1 1 1", "262=1 10404=1", R"(
        playMidi 12 0
        set 262=0
        mapJump 276 4
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 【　伯爵　】 1 (alone) "貴様、一人で乗り込んでくるとはな。"
        chrRnd 21 23 24 25 27 28 29 30 31
        page 26 1
        page 【　伯爵　】 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 26 1
        page 【　伯爵　】 1
        mapJump 276 5
        page 【　伯爵　】 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        closeEventView
        battle 1003
        playMidi 110 0
        s276so001 14
        viewBattleAfter
        openEventView
        set 10410=1
        playMidi 110 0
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        page hero 1
        page catGirl 1
        mapJump 276 6
        page hero 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        page catGirl 1
        page hero 1
        set 262=1
        set 701=410
        set 10409=1
        set 10411=1
        mapShow 51 1 0 7 0 0 0 2
    )"},
};

// Every row replays the same lines up to 'choose 2 [12 12]' and ends with set 701=406, and
// messSelectStart decides the branch between them. Choice 1 calls addLove with 2 for 21, 23, 24,
// 25, 27 and 28, 3 for 26, and 1 for 29 and 37, plus subHurt 1 for 21, 23, 24, 25, 27, 28 and 29.
// Choice 2 plays midi 5 and calls subLove with 2 for 21, 23, 24, 25 and 27 and 1 for 37, addHurt
// for 21, 24, 25 and 27 but not 23, and addLove 1 for 26, leaving 28 and 29 untouched. A choice of
// -1 or 3, or none at all, goes straight to 701=406.
const vrtest::SceneCase kC1scene04_06[] = {
    {"going to help, alone", "messSelectStart 1; isAlone 1", "", R"(
        mapJump 276 9
        page catGirl 1
        page hero 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page 【　伯爵　】 1
        page 【　伯爵　】 1
        mapJump 276 12
        page hero 1
        page catGirl 1
        page catGirl 1
        page 【　伯爵　】 1
        page comment 1
        stopMidi -1
        choose 2 [12 12]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        page hero 1
        page 26 1
        clearCG 1
        addLove 21 2
        subHurt 21 1
        addLove 23 2
        subHurt 23 1
        addLove 24 2
        subHurt 24 1
        addLove 25 2
        subHurt 25 1
        addLove 26 3
        addLove 27 2
        subHurt 27 1
        addLove 28 2
        subHurt 28 1
        addLove 29 1
        subHurt 29 1
        addLove 37 1
        set 701=406
    )"},
    {"going to help, 23 picked", "messSelectStart 1; chrRnd 23 | messSelectStart 1; isAlone 2; chrRnd 23", "", R"(
        mapJump 276 9
        page catGirl 1
        page hero 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page 【　伯爵　】 1
        page 【　伯爵　】 1
        mapJump 276 12
        page hero 1
        page catGirl 1
        page catGirl 1
        page 【　伯爵　】 1
        page comment 1
        stopMidi -1
        choose 2 [12 12]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        clearCG 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 23 1
        addLove 21 2
        subHurt 21 1
        addLove 23 2
        subHurt 23 1
        addLove 24 2
        subHurt 24 1
        addLove 25 2
        subHurt 25 1
        addLove 26 3
        addLove 27 2
        subHurt 27 1
        addLove 28 2
        subHurt 28 1
        addLove 29 1
        subHurt 29 1
        addLove 37 1
        set 701=406
    )"},
    {"going to help, 21 picked", "messSelectStart 1; chrRnd 21", "", R"(
        mapJump 276 9
        page catGirl 1
        page hero 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page 【　伯爵　】 1
        page 【　伯爵　】 1
        mapJump 276 12
        page hero 1
        page catGirl 1
        page catGirl 1
        page 【　伯爵　】 1
        page comment 1
        stopMidi -1
        choose 2 [12 12]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        clearCG 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 21 1
        addLove 21 2
        subHurt 21 1
        addLove 23 2
        subHurt 23 1
        addLove 24 2
        subHurt 24 1
        addLove 25 2
        subHurt 25 1
        addLove 26 3
        addLove 27 2
        subHurt 27 1
        addLove 28 2
        subHurt 28 1
        addLove 29 1
        subHurt 29 1
        addLove 37 1
        set 701=406
    )"},
    {"going to help, 24 picked", "messSelectStart 1; chrRnd 24", "", R"(
        mapJump 276 9
        page catGirl 1
        page hero 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page 【　伯爵　】 1
        page 【　伯爵　】 1
        mapJump 276 12
        page hero 1
        page catGirl 1
        page catGirl 1
        page 【　伯爵　】 1
        page comment 1
        stopMidi -1
        choose 2 [12 12]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        clearCG 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 24 1
        addLove 21 2
        subHurt 21 1
        addLove 23 2
        subHurt 23 1
        addLove 24 2
        subHurt 24 1
        addLove 25 2
        subHurt 25 1
        addLove 26 3
        addLove 27 2
        subHurt 27 1
        addLove 28 2
        subHurt 28 1
        addLove 29 1
        subHurt 29 1
        addLove 37 1
        set 701=406
    )"},
    {"going to help, 25 picked", "messSelectStart 1; chrRnd 25", "", R"(
        mapJump 276 9
        page catGirl 1
        page hero 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page 【　伯爵　】 1
        page 【　伯爵　】 1
        mapJump 276 12
        page hero 1
        page catGirl 1
        page catGirl 1
        page 【　伯爵　】 1
        page comment 1
        stopMidi -1
        choose 2 [12 12]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        clearCG 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 25 1
        addLove 21 2
        subHurt 21 1
        addLove 23 2
        subHurt 23 1
        addLove 24 2
        subHurt 24 1
        addLove 25 2
        subHurt 25 1
        addLove 26 3
        addLove 27 2
        subHurt 27 1
        addLove 28 2
        subHurt 28 1
        addLove 29 1
        subHurt 29 1
        addLove 37 1
        set 701=406
    )"},
    {"going to help, 27 picked", "messSelectStart 1; chrRnd 27", "", R"(
        mapJump 276 9
        page catGirl 1
        page hero 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page 【　伯爵　】 1
        page 【　伯爵　】 1
        mapJump 276 12
        page hero 1
        page catGirl 1
        page catGirl 1
        page 【　伯爵　】 1
        page comment 1
        stopMidi -1
        choose 2 [12 12]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        clearCG 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 27 1
        addLove 21 2
        subHurt 21 1
        addLove 23 2
        subHurt 23 1
        addLove 24 2
        subHurt 24 1
        addLove 25 2
        subHurt 25 1
        addLove 26 3
        addLove 27 2
        subHurt 27 1
        addLove 28 2
        subHurt 28 1
        addLove 29 1
        subHurt 29 1
        addLove 37 1
        set 701=406
    )"},
    {"going to help, 28 picked", "messSelectStart 1; chrRnd 28", "", R"(
        mapJump 276 9
        page catGirl 1
        page hero 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page 【　伯爵　】 1
        page 【　伯爵　】 1
        mapJump 276 12
        page hero 1
        page catGirl 1
        page catGirl 1
        page 【　伯爵　】 1
        page comment 1
        stopMidi -1
        choose 2 [12 12]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        clearCG 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 28 1
        addLove 21 2
        subHurt 21 1
        addLove 23 2
        subHurt 23 1
        addLove 24 2
        subHurt 24 1
        addLove 25 2
        subHurt 25 1
        addLove 26 3
        addLove 27 2
        subHurt 27 1
        addLove 28 2
        subHurt 28 1
        addLove 29 1
        subHurt 29 1
        addLove 37 1
        set 701=406
    )"},
    {"going to help, 29 picked", "messSelectStart 1; chrRnd 29", "", R"(
        mapJump 276 9
        page catGirl 1
        page hero 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page 【　伯爵　】 1
        page 【　伯爵　】 1
        mapJump 276 12
        page hero 1
        page catGirl 1
        page catGirl 1
        page 【　伯爵　】 1
        page comment 1
        stopMidi -1
        choose 2 [12 12]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        clearCG 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 29 1
        addLove 21 2
        subHurt 21 1
        addLove 23 2
        subHurt 23 1
        addLove 24 2
        subHurt 24 1
        addLove 25 2
        subHurt 25 1
        addLove 26 3
        addLove 27 2
        subHurt 27 1
        addLove 28 2
        subHurt 28 1
        addLove 29 1
        subHurt 29 1
        addLove 37 1
        set 701=406
    )"},
    {"going to help, 30 picked", "messSelectStart 1; chrRnd 30", "", R"(
        mapJump 276 9
        page catGirl 1
        page hero 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page 【　伯爵　】 1
        page 【　伯爵　】 1
        mapJump 276 12
        page hero 1
        page catGirl 1
        page catGirl 1
        page 【　伯爵　】 1
        page comment 1
        stopMidi -1
        choose 2 [12 12]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        clearCG 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 30 1
        addLove 21 2
        subHurt 21 1
        addLove 23 2
        subHurt 23 1
        addLove 24 2
        subHurt 24 1
        addLove 25 2
        subHurt 25 1
        addLove 26 3
        addLove 27 2
        subHurt 27 1
        addLove 28 2
        subHurt 28 1
        addLove 29 1
        subHurt 29 1
        addLove 37 1
        set 701=406
    )"},
    {"going to help, 31 picked", "messSelectStart 1; chrRnd 31", "", R"(
        mapJump 276 9
        page catGirl 1
        page hero 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page 【　伯爵　】 1
        page 【　伯爵　】 1
        mapJump 276 12
        page hero 1
        page catGirl 1
        page catGirl 1
        page 【　伯爵　】 1
        page comment 1
        stopMidi -1
        choose 2 [12 12]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        clearCG 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 31 1
        addLove 21 2
        subHurt 21 1
        addLove 23 2
        subHurt 23 1
        addLove 24 2
        subHurt 24 1
        addLove 25 2
        subHurt 25 1
        addLove 26 3
        addLove 27 2
        subHurt 27 1
        addLove 28 2
        subHurt 28 1
        addLove 29 1
        subHurt 29 1
        addLove 37 1
        set 701=406
    )"},
    {"going to help, nobody picked", "messSelectStart 1; chrRnd -1 | messSelectStart 1; chrRnd 22 | messSelectStart 1; chrRnd 26", "", R"(
        mapJump 276 9
        page catGirl 1
        page hero 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page 【　伯爵　】 1
        page 【　伯爵　】 1
        mapJump 276 12
        page hero 1
        page catGirl 1
        page catGirl 1
        page 【　伯爵　】 1
        page comment 1
        stopMidi -1
        choose 2 [12 12]
        page hero 1
        drawBU 6 1 1 1
        page 26 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        clearCG 1
        chrRnd 21 23 24 25 27 28 29 30 31
        addLove 21 2
        subHurt 21 1
        addLove 23 2
        subHurt 23 1
        addLove 24 2
        subHurt 24 1
        addLove 25 2
        subHurt 25 1
        addLove 26 3
        addLove 27 2
        subHurt 27 1
        addLove 28 2
        subHurt 28 1
        addLove 29 1
        subHurt 29 1
        addLove 37 1
        set 701=406
    )"},
    {"leaving her, alone", "messSelectStart 2; isAlone 1", "", R"(
        mapJump 276 9
        page catGirl 1
        page hero 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page 【　伯爵　】 1
        page 【　伯爵　】 1
        mapJump 276 12
        page hero 1
        page catGirl 1
        page catGirl 1
        page 【　伯爵　】 1
        page comment 1
        stopMidi -1
        choose 2 [12 12]
        playMidi 5 0
        page hero 1
        page 26 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        page hero 1
        subLove 21 2
        addHurt 21 1
        subLove 23 2
        subLove 24 2
        addHurt 24 1
        subLove 25 2
        addHurt 25 1
        addLove 26 1
        subLove 27 2
        addHurt 27 1
        subLove 37 1
        set 701=406
    )"},
    {"leaving her, 21 picked", "messSelectStart 2; chrRnd 21", "", R"(
        mapJump 276 9
        page catGirl 1
        page hero 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page 【　伯爵　】 1
        page 【　伯爵　】 1
        mapJump 276 12
        page hero 1
        page catGirl 1
        page catGirl 1
        page 【　伯爵　】 1
        page comment 1
        stopMidi -1
        choose 2 [12 12]
        playMidi 5 0
        page hero 1
        page 26 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 21 1
        page hero 1
        subLove 21 2
        addHurt 21 1
        subLove 23 2
        subLove 24 2
        addHurt 24 1
        subLove 25 2
        addHurt 25 1
        addLove 26 1
        subLove 27 2
        addHurt 27 1
        subLove 37 1
        set 701=406
    )"},
    {"leaving her, 23 picked", "messSelectStart 2; chrRnd 23", "", R"(
        mapJump 276 9
        page catGirl 1
        page hero 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page 【　伯爵　】 1
        page 【　伯爵　】 1
        mapJump 276 12
        page hero 1
        page catGirl 1
        page catGirl 1
        page 【　伯爵　】 1
        page comment 1
        stopMidi -1
        choose 2 [12 12]
        playMidi 5 0
        page hero 1
        page 26 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 23 1
        page hero 1
        subLove 21 2
        addHurt 21 1
        subLove 23 2
        subLove 24 2
        addHurt 24 1
        subLove 25 2
        addHurt 25 1
        addLove 26 1
        subLove 27 2
        addHurt 27 1
        subLove 37 1
        set 701=406
    )"},
    {"leaving her, 24 picked", "messSelectStart 2; chrRnd 24", "", R"(
        mapJump 276 9
        page catGirl 1
        page hero 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page 【　伯爵　】 1
        page 【　伯爵　】 1
        mapJump 276 12
        page hero 1
        page catGirl 1
        page catGirl 1
        page 【　伯爵　】 1
        page comment 1
        stopMidi -1
        choose 2 [12 12]
        playMidi 5 0
        page hero 1
        page 26 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 24 1
        page hero 1
        subLove 21 2
        addHurt 21 1
        subLove 23 2
        subLove 24 2
        addHurt 24 1
        subLove 25 2
        addHurt 25 1
        addLove 26 1
        subLove 27 2
        addHurt 27 1
        subLove 37 1
        set 701=406
    )"},
    {"leaving her, 25 picked", "messSelectStart 2; chrRnd 25", "", R"(
        mapJump 276 9
        page catGirl 1
        page hero 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page 【　伯爵　】 1
        page 【　伯爵　】 1
        mapJump 276 12
        page hero 1
        page catGirl 1
        page catGirl 1
        page 【　伯爵　】 1
        page comment 1
        stopMidi -1
        choose 2 [12 12]
        playMidi 5 0
        page hero 1
        page 26 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 25 1
        page hero 1
        subLove 21 2
        addHurt 21 1
        subLove 23 2
        subLove 24 2
        addHurt 24 1
        subLove 25 2
        addHurt 25 1
        addLove 26 1
        subLove 27 2
        addHurt 27 1
        subLove 37 1
        set 701=406
    )"},
    {"leaving her, 27 picked", "messSelectStart 2; chrRnd 27", "", R"(
        mapJump 276 9
        page catGirl 1
        page hero 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page 【　伯爵　】 1
        page 【　伯爵　】 1
        mapJump 276 12
        page hero 1
        page catGirl 1
        page catGirl 1
        page 【　伯爵　】 1
        page comment 1
        stopMidi -1
        choose 2 [12 12]
        playMidi 5 0
        page hero 1
        page 26 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 27 1
        page hero 1
        subLove 21 2
        addHurt 21 1
        subLove 23 2
        subLove 24 2
        addHurt 24 1
        subLove 25 2
        addHurt 25 1
        addLove 26 1
        subLove 27 2
        addHurt 27 1
        subLove 37 1
        set 701=406
    )"},
    {"leaving her, 28 picked", "messSelectStart 2; chrRnd 28", "", R"(
        mapJump 276 9
        page catGirl 1
        page hero 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page 【　伯爵　】 1
        page 【　伯爵　】 1
        mapJump 276 12
        page hero 1
        page catGirl 1
        page catGirl 1
        page 【　伯爵　】 1
        page comment 1
        stopMidi -1
        choose 2 [12 12]
        playMidi 5 0
        page hero 1
        page 26 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 28 1
        page hero 1
        subLove 21 2
        addHurt 21 1
        subLove 23 2
        subLove 24 2
        addHurt 24 1
        subLove 25 2
        addHurt 25 1
        addLove 26 1
        subLove 27 2
        addHurt 27 1
        subLove 37 1
        set 701=406
    )"},
    {"leaving her, 29 picked", "messSelectStart 2; chrRnd 29", "", R"(
        mapJump 276 9
        page catGirl 1
        page hero 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page 【　伯爵　】 1
        page 【　伯爵　】 1
        mapJump 276 12
        page hero 1
        page catGirl 1
        page catGirl 1
        page 【　伯爵　】 1
        page comment 1
        stopMidi -1
        choose 2 [12 12]
        playMidi 5 0
        page hero 1
        page 26 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 29 1
        page hero 1
        subLove 21 2
        addHurt 21 1
        subLove 23 2
        subLove 24 2
        addHurt 24 1
        subLove 25 2
        addHurt 25 1
        addLove 26 1
        subLove 27 2
        addHurt 27 1
        subLove 37 1
        set 701=406
    )"},
    {"leaving her, 30 picked", "messSelectStart 2; chrRnd 30", "", R"(
        mapJump 276 9
        page catGirl 1
        page hero 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page 【　伯爵　】 1
        page 【　伯爵　】 1
        mapJump 276 12
        page hero 1
        page catGirl 1
        page catGirl 1
        page 【　伯爵　】 1
        page comment 1
        stopMidi -1
        choose 2 [12 12]
        playMidi 5 0
        page hero 1
        page 26 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 30 1
        page hero 1
        subLove 21 2
        addHurt 21 1
        subLove 23 2
        subLove 24 2
        addHurt 24 1
        subLove 25 2
        addHurt 25 1
        addLove 26 1
        subLove 27 2
        addHurt 27 1
        subLove 37 1
        set 701=406
    )"},
    {"leaving her, 31 picked", "messSelectStart 2; chrRnd 31", "", R"(
        mapJump 276 9
        page catGirl 1
        page hero 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page 【　伯爵　】 1
        page 【　伯爵　】 1
        mapJump 276 12
        page hero 1
        page catGirl 1
        page catGirl 1
        page 【　伯爵　】 1
        page comment 1
        stopMidi -1
        choose 2 [12 12]
        playMidi 5 0
        page hero 1
        page 26 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page 31 1
        page hero 1
        subLove 21 2
        addHurt 21 1
        subLove 23 2
        subLove 24 2
        addHurt 24 1
        subLove 25 2
        addHurt 25 1
        addLove 26 1
        subLove 27 2
        addHurt 27 1
        subLove 37 1
        set 701=406
    )"},
    {"leaving her, nobody picked", "messSelectStart 2; chrRnd -1 | messSelectStart 2; chrRnd 22 | messSelectStart 2; chrRnd 26", "", R"(
        mapJump 276 9
        page catGirl 1
        page hero 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page 【　伯爵　】 1
        page 【　伯爵　】 1
        mapJump 276 12
        page hero 1
        page catGirl 1
        page catGirl 1
        page 【　伯爵　】 1
        page comment 1
        stopMidi -1
        choose 2 [12 12]
        playMidi 5 0
        page hero 1
        page 26 1
        isAlone 21 23 24 25 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        subLove 21 2
        addHurt 21 1
        subLove 23 2
        subLove 24 2
        addHurt 24 1
        subLove 25 2
        addHurt 25 1
        addLove 26 1
        subLove 27 2
        addHurt 27 1
        subLove 37 1
        set 701=406
    )"},
    {"A choice outside its texts only writes the progress", " | messSelectStart -1 | messSelectStart 3", "", R"(
        mapJump 276 9
        page catGirl 1
        page hero 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page 【　伯爵　】 1
        page 【　伯爵　】 1
        mapJump 276 12
        page hero 1
        page catGirl 1
        page catGirl 1
        page 【　伯爵　】 1
        page comment 1
        stopMidi -1
        choose 2 [12 12]
        set 701=406
    )"},
};

// Rows that play the scene preset 10409=1. When 262 is preset to 1, any of these reduces the trace
// to set 262=0: 10409 unset, 10409 at 2, 10404 at 1 or 10404 at -1. Played rows call removeParty
// with 20 and then 6, set 10401=1, clear the destination, end scenario 400 and write 701=499.
// Presetting 10417=1 skips the asking-the-way exchange. Without that preset, 10027=1 lets 27
// answer, while 10027 unset or at 2 lets 26 answer, followed by a hero page. A missing pick shows
// the hero, and a 29 pick adds a second page 29 and a hero page.
const vrtest::SceneCase kC1scene04_11[] = {
    {"farewell: 21 in both picks", "chrRnd 21 21", "10409=1 10417=1", R"(
        playMidi 3 0
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 21 1
        page catGirl 1
        page 26 1
        page catGirl 1
        page 26 1
        page hero 1
        removeParty 20
        mapJump 52 1
        page hero 1
        mapJump 52 2
        page 26 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 21 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        removeParty 6
        mapJump 52 3
        set 10401=1
        clearDestination
        endScenario 400
        set 701=499
    )"},
    {"farewell: 23 in both picks", "chrRnd 23 23", "10409=1 10417=1", R"(
        playMidi 3 0
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 23 1
        page catGirl 1
        page 26 1
        page catGirl 1
        page 26 1
        page hero 1
        removeParty 20
        mapJump 52 1
        page hero 1
        mapJump 52 2
        page 26 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 23 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        removeParty 6
        mapJump 52 3
        set 10401=1
        clearDestination
        endScenario 400
        set 701=499
    )"},
    {"farewell: 24 in both picks", "chrRnd 24 24", "10409=1 10417=1", R"(
        playMidi 3 0
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 24 1
        page catGirl 1
        page 26 1
        page catGirl 1
        page 26 1
        page hero 1
        removeParty 20
        mapJump 52 1
        page hero 1
        mapJump 52 2
        page 26 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 24 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        removeParty 6
        mapJump 52 3
        set 10401=1
        clearDestination
        endScenario 400
        set 701=499
    )"},
    {"farewell: 25 in both picks", "chrRnd 25 25", "10409=1 10417=1", R"(
        playMidi 3 0
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 25 1
        page catGirl 1
        page 26 1
        page catGirl 1
        page 26 1
        page hero 1
        removeParty 20
        mapJump 52 1
        page hero 1
        mapJump 52 2
        page 26 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 25 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        removeParty 6
        mapJump 52 3
        set 10401=1
        clearDestination
        endScenario 400
        set 701=499
    )"},
    {"farewell: 27 in both picks", "chrRnd 27 27", "10409=1 10417=1", R"(
        playMidi 3 0
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 27 1
        page catGirl 1
        page 26 1
        page catGirl 1
        page 26 1
        page hero 1
        removeParty 20
        mapJump 52 1
        page hero 1
        mapJump 52 2
        page 26 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 27 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        removeParty 6
        mapJump 52 3
        set 10401=1
        clearDestination
        endScenario 400
        set 701=499
    )"},
    {"farewell: 28 in both picks", "chrRnd 28 28", "10409=1 10417=1", R"(
        playMidi 3 0
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 28 1
        page catGirl 1
        page 26 1
        page catGirl 1
        page 26 1
        page hero 1
        removeParty 20
        mapJump 52 1
        page hero 1
        mapJump 52 2
        page 26 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 28 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        removeParty 6
        mapJump 52 3
        set 10401=1
        clearDestination
        endScenario 400
        set 701=499
    )"},
    {"farewell: 30 in both picks", "chrRnd 30 30", "10409=1 10417=1", R"(
        playMidi 3 0
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 30 1
        page catGirl 1
        page 26 1
        page catGirl 1
        page 26 1
        page hero 1
        removeParty 20
        mapJump 52 1
        page hero 1
        mapJump 52 2
        page 26 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 30 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        removeParty 6
        mapJump 52 3
        set 10401=1
        clearDestination
        endScenario 400
        set 701=499
    )"},
    {"farewell: 31 in both picks", "chrRnd 31 31", "10409=1 10417=1", R"(
        playMidi 3 0
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 31 1
        page catGirl 1
        page 26 1
        page catGirl 1
        page 26 1
        page hero 1
        removeParty 20
        mapJump 52 1
        page hero 1
        mapJump 52 2
        page 26 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 31 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        removeParty 6
        mapJump 52 3
        set 10401=1
        clearDestination
        endScenario 400
        set 701=499
    )"},
    {"farewell: 29 in both picks, then the hero", "chrRnd 29 29", "10409=1 10417=1", R"(
        playMidi 3 0
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 29 1
        page catGirl 1
        page 26 1
        page catGirl 1
        page 26 1
        page hero 1
        removeParty 20
        mapJump 52 1
        page hero 1
        mapJump 52 2
        page 26 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 29 1
        page 29 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        removeParty 6
        mapJump 52 3
        set 10401=1
        clearDestination
        endScenario 400
        set 701=499
    )"},
    {"farewell: nobody picked, the way known", "chrRnd -1 -1 | chrRnd 22 22 | chrRnd 26 26", "10027=1 10409=1 10417=1", R"(
        playMidi 3 0
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page catGirl 1
        page 26 1
        page catGirl 1
        page 26 1
        page hero 1
        removeParty 20
        mapJump 52 1
        page hero 1
        mapJump 52 2
        page 26 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        removeParty 6
        mapJump 52 3
        set 10401=1
        clearDestination
        endScenario 400
        set 701=499
    )"},
    {"asking the way: 27 answers", "", "10027=1 10409=1", R"(
        playMidi 3 0
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page catGirl 1
        page 26 1
        page catGirl 1
        page 26 1
        page hero 1
        removeParty 20
        mapJump 52 1
        page hero 1
        mapJump 52 2
        page 26 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        page 27 1
        page 26 1
        removeParty 6
        mapJump 52 3
        set 10401=1
        clearDestination
        endScenario 400
        set 701=499
    )"},
    {"asking the way: 26 answers", "", "10409=1", R"(
        playMidi 3 0
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page catGirl 1
        page 26 1
        page catGirl 1
        page 26 1
        page hero 1
        removeParty 20
        mapJump 52 1
        page hero 1
        mapJump 52 2
        page 26 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        removeParty 6
        mapJump 52 3
        set 10401=1
        clearDestination
        endScenario 400
        set 701=499
    )"},
    {"asking the way: 27 at 2 is not along, 26 answers", "", "10027=2 10409=1", R"(
        playMidi 3 0
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page catGirl 1
        page 26 1
        page catGirl 1
        page 26 1
        page hero 1
        removeParty 20
        mapJump 52 1
        page hero 1
        mapJump 52 2
        page 26 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        removeParty 6
        mapJump 52 3
        set 10401=1
        clearDestination
        endScenario 400
        set 701=499
    )"},
    {"rescue not played: only the state reset", "", "262=1", R"(
        set 262=0
    )"},
    {"rescue flag at 2: only the state reset", "", "262=1 10409=2", R"(
        set 262=0
    )"},
    {"26 does not take part: only the state reset", "", "262=1 10404=1 10409=1", R"(
        set 262=0
    )"},
    {"10404 at -1: only the state reset", "", "262=1 10404=-1 10409=1", R"(
        set 262=0
    )"},
};

// Two chrRnd picks fill the pages before and after mapJump 276 8. No row here presets 10404, and
// in these rows a -1, 22 or 26 pick shows the hero. After 701=402 and 10490=1, the trace runs into
// the c1scene04_06 lines up to their choice. With no messSelectStart scripted, it ends at 701=406,
// as in that table's out-of-range row. Scripting s276so001 with four zeros and {650=1} cuts the
// trace after 10490=1, so none of the lines from mapJump 276 9 onward appear.
const vrtest::SceneCase kC1scene04_05[] = {
    {"21 in both picks", "chrRnd 21 21", "", R"(
        playMidi 3 0
        set 10416=1
        page catGirl 1
        mapJump 276 1
        removeParty 20
        page 【　伯爵　】 2
        page catGirl 1
        mapJump 276 2
        page hero 1
        page 【　伯爵　】 1
        page parameter 1
        addGold 5000
        playMidi 12 0
        chrRnd 21 23 24 25 27 28 29 30 31
        page 21 1
        mapJump 276 8
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 21 1
        page catGirl 1
        page hero 1
        page 【　伯爵　】 1
        page hero 1
        mapJump 276 7
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        set 701=402
        set 10490=1
        mapJump 276 9
        page catGirl 1
        page hero 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page 【　伯爵　】 1
        page 【　伯爵　】 1
        mapJump 276 12
        page hero 1
        page catGirl 1
        page catGirl 1
        page 【　伯爵　】 1
        page comment 1
        stopMidi -1
        choose 2 [12 12]
        set 701=406
    )"},
    {"23 in both picks", "chrRnd 23 23", "", R"(
        playMidi 3 0
        set 10416=1
        page catGirl 1
        mapJump 276 1
        removeParty 20
        page 【　伯爵　】 2
        page catGirl 1
        mapJump 276 2
        page hero 1
        page 【　伯爵　】 1
        page parameter 1
        addGold 5000
        playMidi 12 0
        chrRnd 21 23 24 25 27 28 29 30 31
        page 23 1
        mapJump 276 8
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 23 1
        page catGirl 1
        page hero 1
        page 【　伯爵　】 1
        page hero 1
        mapJump 276 7
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        set 701=402
        set 10490=1
        mapJump 276 9
        page catGirl 1
        page hero 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page 【　伯爵　】 1
        page 【　伯爵　】 1
        mapJump 276 12
        page hero 1
        page catGirl 1
        page catGirl 1
        page 【　伯爵　】 1
        page comment 1
        stopMidi -1
        choose 2 [12 12]
        set 701=406
    )"},
    {"24 in both picks", "chrRnd 24 24", "", R"(
        playMidi 3 0
        set 10416=1
        page catGirl 1
        mapJump 276 1
        removeParty 20
        page 【　伯爵　】 2
        page catGirl 1
        mapJump 276 2
        page hero 1
        page 【　伯爵　】 1
        page parameter 1
        addGold 5000
        playMidi 12 0
        chrRnd 21 23 24 25 27 28 29 30 31
        page 24 1
        mapJump 276 8
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 24 1
        page catGirl 1
        page hero 1
        page 【　伯爵　】 1
        page hero 1
        mapJump 276 7
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        set 701=402
        set 10490=1
        mapJump 276 9
        page catGirl 1
        page hero 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page 【　伯爵　】 1
        page 【　伯爵　】 1
        mapJump 276 12
        page hero 1
        page catGirl 1
        page catGirl 1
        page 【　伯爵　】 1
        page comment 1
        stopMidi -1
        choose 2 [12 12]
        set 701=406
    )"},
    {"25 in both picks", "chrRnd 25 25", "", R"(
        playMidi 3 0
        set 10416=1
        page catGirl 1
        mapJump 276 1
        removeParty 20
        page 【　伯爵　】 2
        page catGirl 1
        mapJump 276 2
        page hero 1
        page 【　伯爵　】 1
        page parameter 1
        addGold 5000
        playMidi 12 0
        chrRnd 21 23 24 25 27 28 29 30 31
        page 25 1
        mapJump 276 8
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 25 1
        page catGirl 1
        page hero 1
        page 【　伯爵　】 1
        page hero 1
        mapJump 276 7
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        set 701=402
        set 10490=1
        mapJump 276 9
        page catGirl 1
        page hero 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page 【　伯爵　】 1
        page 【　伯爵　】 1
        mapJump 276 12
        page hero 1
        page catGirl 1
        page catGirl 1
        page 【　伯爵　】 1
        page comment 1
        stopMidi -1
        choose 2 [12 12]
        set 701=406
    )"},
    {"27 in both picks", "chrRnd 27 27", "", R"(
        playMidi 3 0
        set 10416=1
        page catGirl 1
        mapJump 276 1
        removeParty 20
        page 【　伯爵　】 2
        page catGirl 1
        mapJump 276 2
        page hero 1
        page 【　伯爵　】 1
        page parameter 1
        addGold 5000
        playMidi 12 0
        chrRnd 21 23 24 25 27 28 29 30 31
        page 27 1
        mapJump 276 8
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 27 1
        page catGirl 1
        page hero 1
        page 【　伯爵　】 1
        page hero 1
        mapJump 276 7
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        set 701=402
        set 10490=1
        mapJump 276 9
        page catGirl 1
        page hero 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page 【　伯爵　】 1
        page 【　伯爵　】 1
        mapJump 276 12
        page hero 1
        page catGirl 1
        page catGirl 1
        page 【　伯爵　】 1
        page comment 1
        stopMidi -1
        choose 2 [12 12]
        set 701=406
    )"},
    {"28 in both picks", "chrRnd 28 28", "", R"(
        playMidi 3 0
        set 10416=1
        page catGirl 1
        mapJump 276 1
        removeParty 20
        page 【　伯爵　】 2
        page catGirl 1
        mapJump 276 2
        page hero 1
        page 【　伯爵　】 1
        page parameter 1
        addGold 5000
        playMidi 12 0
        chrRnd 21 23 24 25 27 28 29 30 31
        page 28 1
        mapJump 276 8
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 28 1
        page catGirl 1
        page hero 1
        page 【　伯爵　】 1
        page hero 1
        mapJump 276 7
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        set 701=402
        set 10490=1
        mapJump 276 9
        page catGirl 1
        page hero 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page 【　伯爵　】 1
        page 【　伯爵　】 1
        mapJump 276 12
        page hero 1
        page catGirl 1
        page catGirl 1
        page 【　伯爵　】 1
        page comment 1
        stopMidi -1
        choose 2 [12 12]
        set 701=406
    )"},
    {"29 in both picks", "chrRnd 29 29", "", R"(
        playMidi 3 0
        set 10416=1
        page catGirl 1
        mapJump 276 1
        removeParty 20
        page 【　伯爵　】 2
        page catGirl 1
        mapJump 276 2
        page hero 1
        page 【　伯爵　】 1
        page parameter 1
        addGold 5000
        playMidi 12 0
        chrRnd 21 23 24 25 27 28 29 30 31
        page 29 1
        mapJump 276 8
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 29 1
        page catGirl 1
        page hero 1
        page 【　伯爵　】 1
        page hero 1
        mapJump 276 7
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        set 701=402
        set 10490=1
        mapJump 276 9
        page catGirl 1
        page hero 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page 【　伯爵　】 1
        page 【　伯爵　】 1
        mapJump 276 12
        page hero 1
        page catGirl 1
        page catGirl 1
        page 【　伯爵　】 1
        page comment 1
        stopMidi -1
        choose 2 [12 12]
        set 701=406
    )"},
    {"30 in both picks", "chrRnd 30 30", "", R"(
        playMidi 3 0
        set 10416=1
        page catGirl 1
        mapJump 276 1
        removeParty 20
        page 【　伯爵　】 2
        page catGirl 1
        mapJump 276 2
        page hero 1
        page 【　伯爵　】 1
        page parameter 1
        addGold 5000
        playMidi 12 0
        chrRnd 21 23 24 25 27 28 29 30 31
        page 30 1
        mapJump 276 8
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 30 1
        page catGirl 1
        page hero 1
        page 【　伯爵　】 1
        page hero 1
        mapJump 276 7
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        set 701=402
        set 10490=1
        mapJump 276 9
        page catGirl 1
        page hero 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page 【　伯爵　】 1
        page 【　伯爵　】 1
        mapJump 276 12
        page hero 1
        page catGirl 1
        page catGirl 1
        page 【　伯爵　】 1
        page comment 1
        stopMidi -1
        choose 2 [12 12]
        set 701=406
    )"},
    {"31 in both picks", "chrRnd 31 31", "", R"(
        playMidi 3 0
        set 10416=1
        page catGirl 1
        mapJump 276 1
        removeParty 20
        page 【　伯爵　】 2
        page catGirl 1
        mapJump 276 2
        page hero 1
        page 【　伯爵　】 1
        page parameter 1
        addGold 5000
        playMidi 12 0
        chrRnd 21 23 24 25 27 28 29 30 31
        page 31 1
        mapJump 276 8
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 31 1
        page catGirl 1
        page hero 1
        page 【　伯爵　】 1
        page hero 1
        mapJump 276 7
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        set 701=402
        set 10490=1
        mapJump 276 9
        page catGirl 1
        page hero 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page 【　伯爵　】 1
        page 【　伯爵　】 1
        mapJump 276 12
        page hero 1
        page catGirl 1
        page catGirl 1
        page 【　伯爵　】 1
        page comment 1
        stopMidi -1
        choose 2 [12 12]
        set 701=406
    )"},
    {"nobody picked: the hero", "chrRnd -1 -1 | chrRnd 22 22 | chrRnd 26 26", "", R"(
        playMidi 3 0
        set 10416=1
        page catGirl 1
        mapJump 276 1
        removeParty 20
        page 【　伯爵　】 2
        page catGirl 1
        mapJump 276 2
        page hero 1
        page 【　伯爵　】 1
        page parameter 1
        addGold 5000
        playMidi 12 0
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        mapJump 276 8
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page catGirl 1
        page hero 1
        page 【　伯爵　】 1
        page hero 1
        mapJump 276 7
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        set 701=402
        set 10490=1
        mapJump 276 9
        page catGirl 1
        page hero 1
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        page hero 1
        page 【　伯爵　】 1
        page 【　伯爵　】 1
        mapJump 276 12
        page hero 1
        page catGirl 1
        page catGirl 1
        page 【　伯爵　】 1
        page comment 1
        stopMidi -1
        choose 2 [12 12]
        set 701=406
    )"},
    {"An abort raised in slot5 leaves slot6 silent", "s276so001 0 0 0 0 {650=1}", "", R"(
        playMidi 3 0
        set 10416=1
        page catGirl 1
        mapJump 276 1
        removeParty 20
        page 【　伯爵　】 2
        page catGirl 1
        mapJump 276 2
        page hero 1
        page 【　伯爵　】 1
        page parameter 1
        addGold 5000
        playMidi 12 0
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        mapJump 276 8
        page catGirl 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page catGirl 1
        page hero 1
        page 【　伯爵　】 1
        page hero 1
        mapJump 276 7
        page 【　伯爵　】 1
        page catGirl 1
        page 【　伯爵　】 1
        set 701=402
        set 10490=1
    )"},
};

// Each test hands one scene, its rows and chap01test::kForm to expectCases, and all six tests pass
// that same third argument. Several tables replay lines of another scene's trace, so a change to
// shared lines must be made in each table that repeats them.
TEST(Chap01Scenes, c1scene04_08) { vrtest::expectCases(c1scene04_08, kC1scene04_08, chap01test::kForm); }
// The won row of c1scene04_09 ends with the same steps as these rows, showing hero pages where the
// picks stand here. A change to this scene's trace therefore also changes that row.
TEST(Chap01Scenes, c1scene04_09a) { vrtest::expectCases(c1scene04_09a, kC1scene04_09a, chap01test::kForm); }
// The lost rows end at the battle call, so only the won row checks what follows the battle.
TEST(Chap01Scenes, c1scene04_09) { vrtest::expectCases(c1scene04_09, kC1scene04_09, chap01test::kForm); }
// Every c1scene04_05 row except its abort row replays this scene's lines from mapJump 276 9 to the
// choice. Lines changed here before 'choose 2 [12 12]' need the same change in that table.
TEST(Chap01Scenes, c1scene04_06) { vrtest::expectCases(c1scene04_06, kC1scene04_06, chap01test::kForm); }
// Only the reset rows preset 262, so they are the rows in this table whose traces show 262 being
// written back to 0.
TEST(Chap01Scenes, c1scene04_11) { vrtest::expectCases(c1scene04_11, kC1scene04_11, chap01test::kForm); }
// Its abort row ends at 10490=1, so the replayed choice lines are checked here only by the rows
// without the s276so001 input.
TEST(Chap01Scenes, c1scene04_05) { vrtest::expectCases(c1scene04_05, kC1scene04_05, chap01test::kForm); }

// Runs two sweeps over c1scene04_09a alone, in addition to the row checks in the c1scene04_09a
// test.
TEST(Chap01Scenario04Scenes, TheRescueSubSceneIsSwept)
{
    // abortSweep takes a list of name-and-scene pairs, here a single entry whose name matches the
    // scene's identifier. EXPECT_TRUE records a failure without stopping the test, so the second
    // sweep still runs.
    EXPECT_TRUE(vrtest::abortSweep({{"c1scene04_09a", c1scene04_09a}}));
    // noResidentSweep gets the same one-entry list. Its result is checked in its own expectation,
    // so a failure report shows which of the two sweeps returned false.
    EXPECT_TRUE(vrtest::noResidentSweep({{"c1scene04_09a", c1scene04_09a}}));
}

} // namespace
