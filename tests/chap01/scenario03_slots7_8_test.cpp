// Scenario 3, slot 7: the evening at the church - the greetings of the
// companions in the party (and which of its two greetings a companion
// says), both choices with every answer, the companion picks and the pages
// that depend on characters 25 and 31.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "chap01_cases.h"
#include "frame/cast.h"
#include "scene_trace.h"

namespace {

// Each row holds a label, scripted inputs, starting variable values and the expected trace.
// Answers fill the two choose prompts in order. chrRnd values feed the random picks in order: the
// teasing pick, then a second pick that appears only after 25, then the three picks at the table.
// So "chrRnd 25 26 26 0 26" gives 25, then 26, then 26 at the first table pick, while the 0 leaves
// the second table pick to the hero, as -1 does. Setting 100xx to 1 makes companion xx greet. The
// first greeter sets 10360 to 1, and 26 greeting alone resets it to 0.
const vrtest::SceneCase kC1scene03_07[] = {
    {"talking to her", "messSelectStart 0 1", "", R"(
        playMidi 106 0
        mapJump 245 1
        removeParty 12
        page merchant 1
        mapJump 245 2
        page elderSister 1
        mapJump 245 3
        page merchant 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 2
        mapJump 245 4
        page merchant 1
        page hero 1
        page elderSister 1
        page elderSister 1
        playMidi 3 0
        mapJump 245 5
        page 24 1
        page hero 1
        page 24 1
        mapJump 245 6
        page hero 1
        page 24 1
        choose 3 [20 20 20]
        clearCG 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page hero 1
        page merchant 1
        page hero 1
        page 24 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        page 24 1
        page hero 1
        mapJump 245 5
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        mapJump 245 7
        addLove 24 4
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 1 (group) "皆さん、たくさん召し上がってくださいね。"
        page elderSister 1
        page hero 1
        page elderSister 1
        page merchant 1
        page hero 1
        page merchant 1
        page merchant 1
        page elderSister 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        mapJump 245 8
        playMidi 2 0
        page merchant 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page merchant 1
        page 24 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page merchant 1
        page hero 1
        page 24 1
        mapJump 245 9
        page elderSister 1
        page merchant 1
        stopMidi -1
        set 701=304
        mapJump 245 12
        mapShow 70 6 22 1 0 0 0 2
    )"},
    {"talking to her, 31 along", "messSelectStart 0 1", "10031=1", R"(
        playMidi 106 0
        mapJump 245 1
        removeParty 12
        page merchant 1
        mapJump 245 2
        page elderSister 1
        mapJump 245 3
        page merchant 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 2
        mapJump 245 4
        page merchant 1
        page hero 1
        page 31 1 (if) "シェラだ。世話になる。"
        set 10360=1
        page elderSister 1
        page elderSister 1
        playMidi 3 0
        mapJump 245 5
        page 24 1
        page hero 1
        page 24 1
        mapJump 245 6
        page hero 1
        page 24 1
        choose 3 [20 20 20]
        clearCG 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page hero 1
        page merchant 1
        page hero 1
        page 24 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        page 31 1
        page hero 1
        page 24 1
        page hero 1
        mapJump 245 5
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page 24 1
        mapJump 245 7
        addLove 24 4
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 1 (group) "皆さん、たくさん召し上がってくださいね。"
        page elderSister 1
        page hero 1
        page elderSister 1
        page merchant 1
        page hero 1
        page merchant 1
        page merchant 1
        page elderSister 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        mapJump 245 8
        playMidi 2 0
        page merchant 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page merchant 1
        page 24 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page merchant 1
        page hero 1
        page 24 1
        mapJump 245 9
        page elderSister 1
        page merchant 1
        stopMidi -1
        set 701=304
        mapJump 245 12
        mapShow 70 6 22 1 0 0 0 2
    )"},
    {"watching her", "messSelectStart 0 2", "", R"(
        playMidi 106 0
        mapJump 245 1
        removeParty 12
        page merchant 1
        mapJump 245 2
        page elderSister 1
        mapJump 245 3
        page merchant 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 2
        mapJump 245 4
        page merchant 1
        page hero 1
        page elderSister 1
        page elderSister 1
        playMidi 3 0
        mapJump 245 5
        page 24 1
        page hero 1
        page 24 1
        mapJump 245 6
        page hero 1
        page 24 1
        choose 3 [20 20 20]
        clearCG 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page hero 1
        page merchant 1
        page hero 1
        page 24 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        page 24 1
        page hero 1
        drawBU 4 1 1 1
        page 24 1
        clearCG 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 1 (group) "皆さん、たくさん召し上がってくださいね。"
        page elderSister 1
        page hero 1
        page elderSister 1
        page merchant 1
        page hero 1
        page merchant 1
        page merchant 1
        page elderSister 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        mapJump 245 8
        playMidi 2 0
        page merchant 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page merchant 1
        page 24 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page merchant 1
        page hero 1
        page 24 1
        mapJump 245 9
        page elderSister 1
        page merchant 1
        stopMidi -1
        set 701=304
        mapJump 245 12
        mapShow 70 6 22 1 0 0 0 2
    )"},
    {"teasing, 21 picked", "messSelectStart 0 3; chrRnd 21", "", R"(
        playMidi 106 0
        mapJump 245 1
        removeParty 12
        page merchant 1
        mapJump 245 2
        page elderSister 1
        mapJump 245 3
        page merchant 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 2
        mapJump 245 4
        page merchant 1
        page hero 1
        page elderSister 1
        page elderSister 1
        playMidi 3 0
        mapJump 245 5
        page 24 1
        page hero 1
        page 24 1
        mapJump 245 6
        page hero 1
        page 24 1
        choose 3 [20 20 20]
        clearCG 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page hero 1
        page merchant 1
        page hero 1
        page 24 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        page hero 1
        page 24 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 21 1
        page 21 1
        page 24 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 1 (group) "皆さん、たくさん召し上がってくださいね。"
        page elderSister 1
        page hero 1
        page elderSister 1
        page merchant 1
        page hero 1
        page merchant 1
        page merchant 1
        page elderSister 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        mapJump 245 8
        playMidi 2 0
        page merchant 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page merchant 1
        page 24 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page merchant 1
        page hero 1
        page 24 1
        mapJump 245 9
        page elderSister 1
        page merchant 1
        stopMidi -1
        set 701=304
        mapJump 245 12
        mapShow 70 6 22 1 0 0 0 2
    )"},
    {"teasing, 23 picked", "messSelectStart 0 3; chrRnd 23", "", R"(
        playMidi 106 0
        mapJump 245 1
        removeParty 12
        page merchant 1
        mapJump 245 2
        page elderSister 1
        mapJump 245 3
        page merchant 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 2
        mapJump 245 4
        page merchant 1
        page hero 1
        page elderSister 1
        page elderSister 1
        playMidi 3 0
        mapJump 245 5
        page 24 1
        page hero 1
        page 24 1
        mapJump 245 6
        page hero 1
        page 24 1
        choose 3 [20 20 20]
        clearCG 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page hero 1
        page merchant 1
        page hero 1
        page 24 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        page hero 1
        page 24 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        page 23 1
        page 24 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 1 (group) "皆さん、たくさん召し上がってくださいね。"
        page elderSister 1
        page hero 1
        page elderSister 1
        page merchant 1
        page hero 1
        page merchant 1
        page merchant 1
        page elderSister 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        mapJump 245 8
        playMidi 2 0
        page merchant 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page merchant 1
        page 24 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page merchant 1
        page hero 1
        page 24 1
        mapJump 245 9
        page elderSister 1
        page merchant 1
        stopMidi -1
        set 701=304
        mapJump 245 12
        mapShow 70 6 22 1 0 0 0 2
    )"},
    {"teasing, 25 then 30 picked", "messSelectStart 0 3; chrRnd 25 30", "", R"(
        playMidi 106 0
        mapJump 245 1
        removeParty 12
        page merchant 1
        mapJump 245 2
        page elderSister 1
        mapJump 245 3
        page merchant 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 2
        mapJump 245 4
        page merchant 1
        page hero 1
        page elderSister 1
        page elderSister 1
        playMidi 3 0
        mapJump 245 5
        page 24 1
        page hero 1
        page 24 1
        mapJump 245 6
        page hero 1
        page 24 1
        choose 3 [20 20 20]
        clearCG 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page hero 1
        page merchant 1
        page hero 1
        page 24 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        page hero 1
        page 24 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 21 23 26 27 28 29 30 31
        page 30 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 1 (group) "皆さん、たくさん召し上がってくださいね。"
        page elderSister 1
        page hero 1
        page elderSister 1
        page merchant 1
        page hero 1
        page merchant 1
        page merchant 1
        page elderSister 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        mapJump 245 8
        playMidi 2 0
        page merchant 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page merchant 1
        page 24 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page merchant 1
        page hero 1
        page 24 1
        mapJump 245 9
        page elderSister 1
        page merchant 1
        stopMidi -1
        set 701=304
        mapJump 245 12
        mapShow 70 6 22 1 0 0 0 2
    )"},
    {"teasing, 25 then nobody listed: the hero", "messSelectStart 0 3; chrRnd 25 -1 -1 -1 -1", "", R"(
        playMidi 106 0
        mapJump 245 1
        removeParty 12
        page merchant 1
        mapJump 245 2
        page elderSister 1
        mapJump 245 3
        page merchant 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 2
        mapJump 245 4
        page merchant 1
        page hero 1
        page elderSister 1
        page elderSister 1
        playMidi 3 0
        mapJump 245 5
        page 24 1
        page hero 1
        page 24 1
        mapJump 245 6
        page hero 1
        page 24 1
        choose 3 [20 20 20]
        clearCG 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page hero 1
        page merchant 1
        page hero 1
        page 24 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        page hero 1
        page 24 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 1 (group) "皆さん、たくさん召し上がってくださいね。"
        page elderSister 1
        page hero 1
        page elderSister 1
        page merchant 1
        page hero 1
        page merchant 1
        page merchant 1
        page elderSister 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        mapJump 245 8
        playMidi 2 0
        page merchant 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page merchant 1
        page 24 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page merchant 1
        page hero 1
        page 24 1
        mapJump 245 9
        page elderSister 1
        page merchant 1
        stopMidi -1
        set 701=304
        mapJump 245 12
        mapShow 70 6 22 1 0 0 0 2
    )"},
    {"teasing, 26 picked", "messSelectStart 0 3; chrRnd 26", "", R"(
        playMidi 106 0
        mapJump 245 1
        removeParty 12
        page merchant 1
        mapJump 245 2
        page elderSister 1
        mapJump 245 3
        page merchant 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 2
        mapJump 245 4
        page merchant 1
        page hero 1
        page elderSister 1
        page elderSister 1
        playMidi 3 0
        mapJump 245 5
        page 24 1
        page hero 1
        page 24 1
        mapJump 245 6
        page hero 1
        page 24 1
        choose 3 [20 20 20]
        clearCG 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page hero 1
        page merchant 1
        page hero 1
        page 24 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        page hero 1
        page 24 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 26 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 1 (group) "皆さん、たくさん召し上がってくださいね。"
        page elderSister 1
        page hero 1
        page elderSister 1
        page merchant 1
        page hero 1
        page merchant 1
        page merchant 1
        page elderSister 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        mapJump 245 8
        playMidi 2 0
        page merchant 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page merchant 1
        page 24 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page merchant 1
        page hero 1
        page 24 1
        mapJump 245 9
        page elderSister 1
        page merchant 1
        stopMidi -1
        set 701=304
        mapJump 245 12
        mapShow 70 6 22 1 0 0 0 2
    )"},
    {"teasing, 27 picked", "messSelectStart 0 3; chrRnd 27", "", R"(
        playMidi 106 0
        mapJump 245 1
        removeParty 12
        page merchant 1
        mapJump 245 2
        page elderSister 1
        mapJump 245 3
        page merchant 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 2
        mapJump 245 4
        page merchant 1
        page hero 1
        page elderSister 1
        page elderSister 1
        playMidi 3 0
        mapJump 245 5
        page 24 1
        page hero 1
        page 24 1
        mapJump 245 6
        page hero 1
        page 24 1
        choose 3 [20 20 20]
        clearCG 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page hero 1
        page merchant 1
        page hero 1
        page 24 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        page hero 1
        page 24 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 27 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 1 (group) "皆さん、たくさん召し上がってくださいね。"
        page elderSister 1
        page hero 1
        page elderSister 1
        page merchant 1
        page hero 1
        page merchant 1
        page merchant 1
        page elderSister 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        mapJump 245 8
        playMidi 2 0
        page merchant 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page merchant 1
        page 24 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page merchant 1
        page hero 1
        page 24 1
        mapJump 245 9
        page elderSister 1
        page merchant 1
        stopMidi -1
        set 701=304
        mapJump 245 12
        mapShow 70 6 22 1 0 0 0 2
    )"},
    {"teasing, 28 picked", "messSelectStart 0 3; chrRnd 28", "", R"(
        playMidi 106 0
        mapJump 245 1
        removeParty 12
        page merchant 1
        mapJump 245 2
        page elderSister 1
        mapJump 245 3
        page merchant 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 2
        mapJump 245 4
        page merchant 1
        page hero 1
        page elderSister 1
        page elderSister 1
        playMidi 3 0
        mapJump 245 5
        page 24 1
        page hero 1
        page 24 1
        mapJump 245 6
        page hero 1
        page 24 1
        choose 3 [20 20 20]
        clearCG 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page hero 1
        page merchant 1
        page hero 1
        page 24 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        page hero 1
        page 24 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 28 1
        page 28 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 1 (group) "皆さん、たくさん召し上がってくださいね。"
        page elderSister 1
        page hero 1
        page elderSister 1
        page merchant 1
        page hero 1
        page merchant 1
        page merchant 1
        page elderSister 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        mapJump 245 8
        playMidi 2 0
        page merchant 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page merchant 1
        page 24 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page merchant 1
        page hero 1
        page 24 1
        mapJump 245 9
        page elderSister 1
        page merchant 1
        stopMidi -1
        set 701=304
        mapJump 245 12
        mapShow 70 6 22 1 0 0 0 2
    )"},
    {"teasing, 29 picked", "messSelectStart 0 3; chrRnd 29", "", R"(
        playMidi 106 0
        mapJump 245 1
        removeParty 12
        page merchant 1
        mapJump 245 2
        page elderSister 1
        mapJump 245 3
        page merchant 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 2
        mapJump 245 4
        page merchant 1
        page hero 1
        page elderSister 1
        page elderSister 1
        playMidi 3 0
        mapJump 245 5
        page 24 1
        page hero 1
        page 24 1
        mapJump 245 6
        page hero 1
        page 24 1
        choose 3 [20 20 20]
        clearCG 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page hero 1
        page merchant 1
        page hero 1
        page 24 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        page hero 1
        page 24 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        page 29 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 1 (group) "皆さん、たくさん召し上がってくださいね。"
        page elderSister 1
        page hero 1
        page elderSister 1
        page merchant 1
        page hero 1
        page merchant 1
        page merchant 1
        page elderSister 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        mapJump 245 8
        playMidi 2 0
        page merchant 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page merchant 1
        page 24 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page merchant 1
        page hero 1
        page 24 1
        mapJump 245 9
        page elderSister 1
        page merchant 1
        stopMidi -1
        set 701=304
        mapJump 245 12
        mapShow 70 6 22 1 0 0 0 2
    )"},
    {"teasing, 30 picked", "messSelectStart 0 3; chrRnd 30", "", R"(
        playMidi 106 0
        mapJump 245 1
        removeParty 12
        page merchant 1
        mapJump 245 2
        page elderSister 1
        mapJump 245 3
        page merchant 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 2
        mapJump 245 4
        page merchant 1
        page hero 1
        page elderSister 1
        page elderSister 1
        playMidi 3 0
        mapJump 245 5
        page 24 1
        page hero 1
        page 24 1
        mapJump 245 6
        page hero 1
        page 24 1
        choose 3 [20 20 20]
        clearCG 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page hero 1
        page merchant 1
        page hero 1
        page 24 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        page hero 1
        page 24 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        page 30 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 1 (group) "皆さん、たくさん召し上がってくださいね。"
        page elderSister 1
        page hero 1
        page elderSister 1
        page merchant 1
        page hero 1
        page merchant 1
        page merchant 1
        page elderSister 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        mapJump 245 8
        playMidi 2 0
        page merchant 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page merchant 1
        page 24 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page merchant 1
        page hero 1
        page 24 1
        mapJump 245 9
        page elderSister 1
        page merchant 1
        stopMidi -1
        set 701=304
        mapJump 245 12
        mapShow 70 6 22 1 0 0 0 2
    )"},
    {"teasing, 31 picked", "messSelectStart 0 3; chrRnd 31", "", R"(
        playMidi 106 0
        mapJump 245 1
        removeParty 12
        page merchant 1
        mapJump 245 2
        page elderSister 1
        mapJump 245 3
        page merchant 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 2
        mapJump 245 4
        page merchant 1
        page hero 1
        page elderSister 1
        page elderSister 1
        playMidi 3 0
        mapJump 245 5
        page 24 1
        page hero 1
        page 24 1
        mapJump 245 6
        page hero 1
        page 24 1
        choose 3 [20 20 20]
        clearCG 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page hero 1
        page merchant 1
        page hero 1
        page 24 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        page hero 1
        page 24 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 31 1
        page 24 1
        page 31 1
        page 24 1
        page 31 1
        page hero 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 1 (group) "皆さん、たくさん召し上がってくださいね。"
        page elderSister 1
        page hero 1
        page elderSister 1
        page merchant 1
        page hero 1
        page merchant 1
        page merchant 1
        page elderSister 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        mapJump 245 8
        playMidi 2 0
        page merchant 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page merchant 1
        page 24 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page merchant 1
        page hero 1
        page 24 1
        mapJump 245 9
        page elderSister 1
        page merchant 1
        stopMidi -1
        set 701=304
        mapJump 245 12
        mapShow 70 6 22 1 0 0 0 2
    )"},
    {"teasing, 24 picked: the merchant", "messSelectStart 0 3; chrRnd 24", "", R"(
        playMidi 106 0
        mapJump 245 1
        removeParty 12
        page merchant 1
        mapJump 245 2
        page elderSister 1
        mapJump 245 3
        page merchant 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 2
        mapJump 245 4
        page merchant 1
        page hero 1
        page elderSister 1
        page elderSister 1
        playMidi 3 0
        mapJump 245 5
        page 24 1
        page hero 1
        page 24 1
        mapJump 245 6
        page hero 1
        page 24 1
        choose 3 [20 20 20]
        clearCG 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page hero 1
        page merchant 1
        page hero 1
        page 24 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        page hero 1
        page 24 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page merchant 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 1 (group) "皆さん、たくさん召し上がってくださいね。"
        page elderSister 1
        page hero 1
        page elderSister 1
        page merchant 1
        page hero 1
        page merchant 1
        page merchant 1
        page elderSister 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        mapJump 245 8
        playMidi 2 0
        page merchant 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page merchant 1
        page 24 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page merchant 1
        page hero 1
        page 24 1
        mapJump 245 9
        page elderSister 1
        page merchant 1
        stopMidi -1
        set 701=304
        mapJump 245 12
        mapShow 70 6 22 1 0 0 0 2
    )"},
    {"31 along, neither choice answered", "", "10031=1", R"(
        playMidi 106 0
        mapJump 245 1
        removeParty 12
        page merchant 1
        mapJump 245 2
        page elderSister 1
        mapJump 245 3
        page merchant 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 2
        mapJump 245 4
        page merchant 1
        page hero 1
        page 31 1 (if) "シェラだ。世話になる。"
        set 10360=1
        page elderSister 1
        page elderSister 1
        playMidi 3 0
        mapJump 245 5
        page 24 1
        page hero 1
        page 24 1
        mapJump 245 6
        page hero 1
        page 24 1
        choose 3 [20 20 20]
        clearCG 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page hero 1
        page merchant 1
        page hero 1
        page 24 1
        page hero 1
        choose 3 [18 18 18]
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 1 (group) "皆さん、たくさん召し上がってくださいね。"
        page elderSister 1
        page hero 1
        page elderSister 1
        page merchant 1
        page hero 1
        page merchant 1
        page merchant 1
        page elderSister 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        mapJump 245 8
        playMidi 2 0
        page merchant 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page merchant 1
        page 24 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page merchant 1
        page hero 1
        page 24 1
        mapJump 245 9
        page elderSister 1
        page merchant 1
        stopMidi -1
        set 701=304
        mapJump 245 12
        mapShow 70 6 22 1 0 0 0 2
    )"},
    {"teasing, 25, then 21 in every pick", "messSelectStart 0 3; chrRnd 25 21 21 21 21", "", R"(
        playMidi 106 0
        mapJump 245 1
        removeParty 12
        page merchant 1
        mapJump 245 2
        page elderSister 1
        mapJump 245 3
        page merchant 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 2
        mapJump 245 4
        page merchant 1
        page hero 1
        page elderSister 1
        page elderSister 1
        playMidi 3 0
        mapJump 245 5
        page 24 1
        page hero 1
        page 24 1
        mapJump 245 6
        page hero 1
        page 24 1
        choose 3 [20 20 20]
        clearCG 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page hero 1
        page merchant 1
        page hero 1
        page 24 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        page hero 1
        page 24 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 21 23 26 27 28 29 30 31
        page 21 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 1 (group) "皆さん、たくさん召し上がってくださいね。"
        page elderSister 1
        page hero 1
        page elderSister 1
        page merchant 1
        page hero 1
        page merchant 1
        page merchant 1
        page elderSister 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 21 1
        mapJump 245 8
        playMidi 2 0
        page merchant 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 21 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 21 1
        page merchant 1
        page 24 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page merchant 1
        page hero 1
        page 24 1
        mapJump 245 9
        page elderSister 1
        page merchant 1
        stopMidi -1
        set 701=304
        mapJump 245 12
        mapShow 70 6 22 1 0 0 0 2
    )"},
    {"teasing, 25, then 23 in every pick", "messSelectStart 0 3; chrRnd 25 23 23 23 23", "", R"(
        playMidi 106 0
        mapJump 245 1
        removeParty 12
        page merchant 1
        mapJump 245 2
        page elderSister 1
        mapJump 245 3
        page merchant 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 2
        mapJump 245 4
        page merchant 1
        page hero 1
        page elderSister 1
        page elderSister 1
        playMidi 3 0
        mapJump 245 5
        page 24 1
        page hero 1
        page 24 1
        mapJump 245 6
        page hero 1
        page 24 1
        choose 3 [20 20 20]
        clearCG 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page hero 1
        page merchant 1
        page hero 1
        page 24 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        page hero 1
        page 24 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 21 23 26 27 28 29 30 31
        page 23 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 1 (group) "皆さん、たくさん召し上がってくださいね。"
        page elderSister 1
        page hero 1
        page elderSister 1
        page merchant 1
        page hero 1
        page merchant 1
        page merchant 1
        page elderSister 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 23 1
        mapJump 245 8
        playMidi 2 0
        page merchant 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 23 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 23 1
        page merchant 1
        page 24 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page merchant 1
        page hero 1
        page 24 1
        mapJump 245 9
        page elderSister 1
        page merchant 1
        stopMidi -1
        set 701=304
        mapJump 245 12
        mapShow 70 6 22 1 0 0 0 2
    )"},
    {"teasing, 25, then 25 in every pick", "messSelectStart 0 3; chrRnd 25 25 25 25 25", "", R"(
        playMidi 106 0
        mapJump 245 1
        removeParty 12
        page merchant 1
        mapJump 245 2
        page elderSister 1
        mapJump 245 3
        page merchant 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 2
        mapJump 245 4
        page merchant 1
        page hero 1
        page elderSister 1
        page elderSister 1
        playMidi 3 0
        mapJump 245 5
        page 24 1
        page hero 1
        page 24 1
        mapJump 245 6
        page hero 1
        page 24 1
        choose 3 [20 20 20]
        clearCG 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page hero 1
        page merchant 1
        page hero 1
        page 24 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        page hero 1
        page 24 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 1 (group) "皆さん、たくさん召し上がってくださいね。"
        page elderSister 1
        page hero 1
        page elderSister 1
        page merchant 1
        page hero 1
        page merchant 1
        page merchant 1
        page elderSister 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 25 1
        mapJump 245 8
        playMidi 2 0
        page merchant 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 25 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 25 1
        page merchant 1
        page 24 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page merchant 1
        page hero 1
        page 24 1
        mapJump 245 9
        page elderSister 1
        page merchant 1
        stopMidi -1
        set 701=304
        mapJump 245 12
        mapShow 70 6 22 1 0 0 0 2
    )"},
    {"teasing, 25, then 26 in every pick but the second at table", "messSelectStart 0 3; chrRnd 25 26 26 0 26", "", R"(
        playMidi 106 0
        mapJump 245 1
        removeParty 12
        page merchant 1
        mapJump 245 2
        page elderSister 1
        mapJump 245 3
        page merchant 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 2
        mapJump 245 4
        page merchant 1
        page hero 1
        page elderSister 1
        page elderSister 1
        playMidi 3 0
        mapJump 245 5
        page 24 1
        page hero 1
        page 24 1
        mapJump 245 6
        page hero 1
        page 24 1
        choose 3 [20 20 20]
        clearCG 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page hero 1
        page merchant 1
        page hero 1
        page 24 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        page hero 1
        page 24 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 21 23 26 27 28 29 30 31
        page 26 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 1 (group) "皆さん、たくさん召し上がってくださいね。"
        page elderSister 1
        page hero 1
        page elderSister 1
        page merchant 1
        page hero 1
        page merchant 1
        page merchant 1
        page elderSister 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 26 1
        mapJump 245 8
        playMidi 2 0
        page merchant 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 26 1
        page merchant 1
        page 24 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page merchant 1
        page hero 1
        page 24 1
        mapJump 245 9
        page elderSister 1
        page merchant 1
        stopMidi -1
        set 701=304
        mapJump 245 12
        mapShow 70 6 22 1 0 0 0 2
    )"},
    {"teasing, 25, then 27 in every pick", "messSelectStart 0 3; chrRnd 25 27 27 27 27", "", R"(
        playMidi 106 0
        mapJump 245 1
        removeParty 12
        page merchant 1
        mapJump 245 2
        page elderSister 1
        mapJump 245 3
        page merchant 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 2
        mapJump 245 4
        page merchant 1
        page hero 1
        page elderSister 1
        page elderSister 1
        playMidi 3 0
        mapJump 245 5
        page 24 1
        page hero 1
        page 24 1
        mapJump 245 6
        page hero 1
        page 24 1
        choose 3 [20 20 20]
        clearCG 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page hero 1
        page merchant 1
        page hero 1
        page 24 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        page hero 1
        page 24 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 21 23 26 27 28 29 30 31
        page 27 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 1 (group) "皆さん、たくさん召し上がってくださいね。"
        page elderSister 1
        page hero 1
        page elderSister 1
        page merchant 1
        page hero 1
        page merchant 1
        page merchant 1
        page elderSister 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 27 1
        mapJump 245 8
        playMidi 2 0
        page merchant 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 27 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 27 1
        page merchant 1
        page 24 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page merchant 1
        page hero 1
        page 24 1
        mapJump 245 9
        page elderSister 1
        page merchant 1
        stopMidi -1
        set 701=304
        mapJump 245 12
        mapShow 70 6 22 1 0 0 0 2
    )"},
    {"teasing, 25, then 28 in every pick", "messSelectStart 0 3; chrRnd 25 28 28 28 28", "", R"(
        playMidi 106 0
        mapJump 245 1
        removeParty 12
        page merchant 1
        mapJump 245 2
        page elderSister 1
        mapJump 245 3
        page merchant 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 2
        mapJump 245 4
        page merchant 1
        page hero 1
        page elderSister 1
        page elderSister 1
        playMidi 3 0
        mapJump 245 5
        page 24 1
        page hero 1
        page 24 1
        mapJump 245 6
        page hero 1
        page 24 1
        choose 3 [20 20 20]
        clearCG 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page hero 1
        page merchant 1
        page hero 1
        page 24 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        page hero 1
        page 24 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 21 23 26 27 28 29 30 31
        page 28 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 1 (group) "皆さん、たくさん召し上がってくださいね。"
        page elderSister 1
        page hero 1
        page elderSister 1
        page merchant 1
        page hero 1
        page merchant 1
        page merchant 1
        page elderSister 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 28 1
        mapJump 245 8
        playMidi 2 0
        page merchant 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 28 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 28 1
        page merchant 1
        page 24 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page merchant 1
        page hero 1
        page 24 1
        mapJump 245 9
        page elderSister 1
        page merchant 1
        stopMidi -1
        set 701=304
        mapJump 245 12
        mapShow 70 6 22 1 0 0 0 2
    )"},
    {"teasing, 25, then 29 in every pick", "messSelectStart 0 3; chrRnd 25 29 29 29 29", "", R"(
        playMidi 106 0
        mapJump 245 1
        removeParty 12
        page merchant 1
        mapJump 245 2
        page elderSister 1
        mapJump 245 3
        page merchant 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 2
        mapJump 245 4
        page merchant 1
        page hero 1
        page elderSister 1
        page elderSister 1
        playMidi 3 0
        mapJump 245 5
        page 24 1
        page hero 1
        page 24 1
        mapJump 245 6
        page hero 1
        page 24 1
        choose 3 [20 20 20]
        clearCG 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page hero 1
        page merchant 1
        page hero 1
        page 24 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        page hero 1
        page 24 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 21 23 26 27 28 29 30 31
        page 29 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 1 (group) "皆さん、たくさん召し上がってくださいね。"
        page elderSister 1
        page hero 1
        page elderSister 1
        page merchant 1
        page hero 1
        page merchant 1
        page merchant 1
        page elderSister 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 29 1
        mapJump 245 8
        playMidi 2 0
        page merchant 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 29 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 29 1
        page merchant 1
        page 24 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page merchant 1
        page hero 1
        page 24 1
        mapJump 245 9
        page elderSister 1
        page merchant 1
        stopMidi -1
        set 701=304
        mapJump 245 12
        mapShow 70 6 22 1 0 0 0 2
    )"},
    {"teasing, 25, then 30 in every pick", "messSelectStart 0 3; chrRnd 25 30 30 30 30", "", R"(
        playMidi 106 0
        mapJump 245 1
        removeParty 12
        page merchant 1
        mapJump 245 2
        page elderSister 1
        mapJump 245 3
        page merchant 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 2
        mapJump 245 4
        page merchant 1
        page hero 1
        page elderSister 1
        page elderSister 1
        playMidi 3 0
        mapJump 245 5
        page 24 1
        page hero 1
        page 24 1
        mapJump 245 6
        page hero 1
        page 24 1
        choose 3 [20 20 20]
        clearCG 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page hero 1
        page merchant 1
        page hero 1
        page 24 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        page hero 1
        page 24 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 21 23 26 27 28 29 30 31
        page 30 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 1 (group) "皆さん、たくさん召し上がってくださいね。"
        page elderSister 1
        page hero 1
        page elderSister 1
        page merchant 1
        page hero 1
        page merchant 1
        page merchant 1
        page elderSister 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 30 1
        mapJump 245 8
        playMidi 2 0
        page merchant 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 30 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 30 1
        page merchant 1
        page 24 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page merchant 1
        page hero 1
        page 24 1
        mapJump 245 9
        page elderSister 1
        page merchant 1
        stopMidi -1
        set 701=304
        mapJump 245 12
        mapShow 70 6 22 1 0 0 0 2
    )"},
    {"teasing, 25, then 31 in every pick", "messSelectStart 0 3; chrRnd 25 31 31 31 31", "", R"(
        playMidi 106 0
        mapJump 245 1
        removeParty 12
        page merchant 1
        mapJump 245 2
        page elderSister 1
        mapJump 245 3
        page merchant 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 2
        mapJump 245 4
        page merchant 1
        page hero 1
        page elderSister 1
        page elderSister 1
        playMidi 3 0
        mapJump 245 5
        page 24 1
        page hero 1
        page 24 1
        mapJump 245 6
        page hero 1
        page 24 1
        choose 3 [20 20 20]
        clearCG 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page hero 1
        page merchant 1
        page hero 1
        page 24 1
        page hero 1
        choose 3 [18 18 18]
        page hero 1
        page hero 1
        page 24 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        chrRnd 21 23 26 27 28 29 30 31
        page 31 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 1 (group) "皆さん、たくさん召し上がってくださいね。"
        page elderSister 1
        page hero 1
        page elderSister 1
        page merchant 1
        page hero 1
        page merchant 1
        page merchant 1
        page elderSister 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 31 1
        mapJump 245 8
        playMidi 2 0
        page merchant 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 31 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 31 1
        page merchant 1
        page 24 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page merchant 1
        page hero 1
        page 24 1
        mapJump 245 9
        page elderSister 1
        page merchant 1
        stopMidi -1
        set 701=304
        mapJump 245 12
        mapShow 70 6 22 1 0 0 0 2
    )"},
    {"Her answer to the remark shows her picture", "messSelectStart 1", "", R"(
        playMidi 106 0
        mapJump 245 1
        removeParty 12
        page merchant 1
        mapJump 245 2
        page elderSister 1
        mapJump 245 3
        page merchant 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 2
        mapJump 245 4
        page merchant 1
        page hero 1
        page elderSister 1
        page elderSister 1
        playMidi 3 0
        mapJump 245 5
        page 24 1
        page hero 1
        page 24 1
        mapJump 245 6
        page hero 1
        page 24 1
        choose 3 [20 20 20]
        drawBU 4 2 1 1
        page 24 1
        clearCG 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page hero 1
        page merchant 1
        page hero 1
        page 24 1
        page hero 1
        choose 3 [18 18 18]
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 1 (group) "皆さん、たくさん召し上がってくださいね。"
        page elderSister 1
        page hero 1
        page elderSister 1
        page merchant 1
        page hero 1
        page merchant 1
        page merchant 1
        page elderSister 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        mapJump 245 8
        playMidi 2 0
        page merchant 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page merchant 1
        page 24 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page merchant 1
        page hero 1
        page 24 1
        mapJump 245 9
        page elderSister 1
        page merchant 1
        stopMidi -1
        set 701=304
        mapJump 245 12
        mapShow 70 6 22 1 0 0 0 2
    )"},
    {"nobody greets, no answers or default picks", "", "", R"(
        playMidi 106 0
        mapJump 245 1
        removeParty 12
        page merchant 1
        mapJump 245 2
        page elderSister 1
        mapJump 245 3
        page merchant 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 2
        mapJump 245 4
        page merchant 1
        page hero 1
        page elderSister 1
        page elderSister 1
        playMidi 3 0
        mapJump 245 5
        page 24 1
        page hero 1
        page 24 1
        mapJump 245 6
        page hero 1
        page 24 1
        choose 3 [20 20 20]
        clearCG 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page hero 1
        page merchant 1
        page hero 1
        page 24 1
        page hero 1
        choose 3 [18 18 18]
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 1 (group) "皆さん、たくさん召し上がってくださいね。"
        page elderSister 1
        page hero 1
        page elderSister 1
        page merchant 1
        page hero 1
        page merchant 1
        page merchant 1
        page elderSister 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        mapJump 245 8
        playMidi 2 0
        page merchant 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page merchant 1
        page 24 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page merchant 1
        page hero 1
        page 24 1
        mapJump 245 9
        page elderSister 1
        page merchant 1
        stopMidi -1
        set 701=304
        mapJump 245 12
        mapShow 70 6 22 1 0 0 0 2
    )"},
    {"26 alone keeps the mark at 0", "", "10026=1", R"(
        playMidi 106 0
        mapJump 245 1
        removeParty 12
        page merchant 1
        mapJump 245 2
        page elderSister 1
        mapJump 245 3
        page merchant 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 2
        mapJump 245 4
        page merchant 1
        page hero 1
        page 26 1
        page elderSister 1
        page elderSister 1
        playMidi 3 0
        mapJump 245 5
        page 24 1
        page hero 1
        page 24 1
        mapJump 245 6
        page hero 1
        page 24 1
        choose 3 [20 20 20]
        clearCG 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page hero 1
        page merchant 1
        page hero 1
        page 24 1
        page hero 1
        choose 3 [18 18 18]
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 1 (group) "皆さん、たくさん召し上がってくださいね。"
        page elderSister 1
        page hero 1
        page elderSister 1
        page merchant 1
        page hero 1
        page merchant 1
        page merchant 1
        page elderSister 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        mapJump 245 8
        playMidi 2 0
        page merchant 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page merchant 1
        page 24 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page merchant 1
        page hero 1
        page 24 1
        mapJump 245 9
        page elderSister 1
        page merchant 1
        stopMidi -1
        set 701=304
        mapJump 245 12
        mapShow 70 6 22 1 0 0 0 2
    )"},
    {"26 alone clears an old mark", "", "10026=1 10360=1", R"(
        playMidi 106 0
        mapJump 245 1
        removeParty 12
        page merchant 1
        mapJump 245 2
        page elderSister 1
        mapJump 245 3
        page merchant 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 2
        mapJump 245 4
        page merchant 1
        page hero 1
        set 10360=0
        page 26 1
        page elderSister 1
        page elderSister 1
        playMidi 3 0
        mapJump 245 5
        page 24 1
        page hero 1
        page 24 1
        mapJump 245 6
        page hero 1
        page 24 1
        choose 3 [20 20 20]
        clearCG 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page hero 1
        page merchant 1
        page hero 1
        page 24 1
        page hero 1
        choose 3 [18 18 18]
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 1 (group) "皆さん、たくさん召し上がってくださいね。"
        page elderSister 1
        page hero 1
        page elderSister 1
        page merchant 1
        page hero 1
        page merchant 1
        page merchant 1
        page elderSister 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        mapJump 245 8
        playMidi 2 0
        page merchant 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page merchant 1
        page 24 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page merchant 1
        page hero 1
        page 24 1
        mapJump 245 9
        page elderSister 1
        page merchant 1
        stopMidi -1
        set 701=304
        mapJump 245 12
        mapShow 70 6 22 1 0 0 0 2
    )"},
    {"23 marks, 25 follows", "", "10023=1 10025=1", R"(
        playMidi 106 0
        mapJump 245 1
        removeParty 12
        page merchant 1
        mapJump 245 2
        page elderSister 1
        mapJump 245 3
        page merchant 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 2
        mapJump 245 4
        page merchant 1
        page hero 1
        page 23 1 (if) "セリカよ。よろしく。"
        set 10360=1
        page 25 1 (else) "ノエラです、お世話になります。"
        page elderSister 1
        page elderSister 1
        playMidi 3 0
        mapJump 245 5
        page 24 1
        page hero 1
        page 24 1
        mapJump 245 6
        page hero 1
        page 24 1
        choose 3 [20 20 20]
        clearCG 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page hero 1
        page merchant 1
        page hero 1
        page 24 1
        page hero 1
        choose 3 [18 18 18]
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 1 (group) "皆さん、たくさん召し上がってくださいね。"
        page elderSister 1
        page hero 1
        page elderSister 1
        page merchant 1
        page hero 1
        page 25 1
        page hero 1
        page merchant 1
        page elderSister 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        mapJump 245 8
        playMidi 2 0
        page merchant 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page merchant 1
        page 24 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page merchant 1
        page hero 1
        page 24 1
        mapJump 245 9
        page elderSister 1
        mapJump 245 10
        page 25 1
        page elderSister 1
        page 25 1
        page elderSister 1
        page 25 1
        page merchant 1
        page hero 1
        mapJump 245 11
        page 25 1
        stopMidi -1
        set 701=304
        mapJump 245 12
        mapShow 70 6 22 1 0 0 0 2
    )"},
    {"everybody greets", "", "10021=1 10023=1 10025=1 10026=1 10027=1 10028=1 10029=1 10030=1 10031=1", R"(
        playMidi 106 0
        mapJump 245 1
        removeParty 12
        page merchant 1
        mapJump 245 2
        page elderSister 1
        mapJump 245 3
        page merchant 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 2
        mapJump 245 4
        page merchant 1
        page hero 1
        page 21 1
        set 10360=1
        page 23 1 (else) "私はセリカ。よろしく。"
        page 25 1 (else) "ノエラです、お世話になります。"
        page 27 1 (else) "ユーリエです。よろしくお願いします。"
        page 28 1 (else) "ティセもいるよ！"
        page 29 1 (else) "……フィオ、です。"
        page 30 1 (else) "ロゼッタよ、私もよろしく。"
        page 31 1 (else) "シェラだ。私も世話になる。"
        page 26 1
        page elderSister 1
        page elderSister 1
        playMidi 3 0
        mapJump 245 5
        page 24 1
        page hero 1
        page 24 1
        mapJump 245 6
        page hero 1
        page 24 1
        choose 3 [20 20 20]
        clearCG 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page hero 1
        page merchant 1
        page hero 1
        page 24 1
        page hero 1
        choose 3 [18 18 18]
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 1 (group) "皆さん、たくさん召し上がってくださいね。"
        page elderSister 1
        page hero 1
        page elderSister 1
        page merchant 1
        page hero 1
        page 25 1
        page hero 1
        page merchant 1
        page elderSister 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        mapJump 245 8
        playMidi 2 0
        page merchant 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page merchant 1
        page 24 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page merchant 1
        page hero 1
        page 24 1
        mapJump 245 9
        page elderSister 1
        mapJump 245 10
        page 25 1
        page elderSister 1
        page 25 1
        page elderSister 1
        page 25 1
        page merchant 1
        page hero 1
        mapJump 245 11
        page 25 1
        stopMidi -1
        set 701=304
        mapJump 245 12
        mapShow 70 6 22 1 0 0 0 2
    )"},
    {"25 greets first", "", "10025=1", R"(
        playMidi 106 0
        mapJump 245 1
        removeParty 12
        page merchant 1
        mapJump 245 2
        page elderSister 1
        mapJump 245 3
        page merchant 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 2
        mapJump 245 4
        page merchant 1
        page hero 1
        page 25 1 (if) "ノエラと申します。"
        set 10360=1
        page elderSister 1
        page elderSister 1
        playMidi 3 0
        mapJump 245 5
        page 24 1
        page hero 1
        page 24 1
        mapJump 245 6
        page hero 1
        page 24 1
        choose 3 [20 20 20]
        clearCG 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page hero 1
        page merchant 1
        page hero 1
        page 24 1
        page hero 1
        choose 3 [18 18 18]
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 1 (group) "皆さん、たくさん召し上がってくださいね。"
        page elderSister 1
        page hero 1
        page elderSister 1
        page merchant 1
        page hero 1
        page 25 1
        page hero 1
        page merchant 1
        page elderSister 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        mapJump 245 8
        playMidi 2 0
        page merchant 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page merchant 1
        page 24 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page merchant 1
        page hero 1
        page 24 1
        mapJump 245 9
        page elderSister 1
        mapJump 245 10
        page 25 1
        page elderSister 1
        page 25 1
        page elderSister 1
        page 25 1
        page merchant 1
        page hero 1
        mapJump 245 11
        page 25 1
        stopMidi -1
        set 701=304
        mapJump 245 12
        mapShow 70 6 22 1 0 0 0 2
    )"},
    {"21 greets first, then 25", "", "10021=1 10025=1", R"(
        playMidi 106 0
        mapJump 245 1
        removeParty 12
        page merchant 1
        mapJump 245 2
        page elderSister 1
        mapJump 245 3
        page merchant 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 2
        mapJump 245 4
        page merchant 1
        page hero 1
        page 21 1
        set 10360=1
        page 25 1 (else) "ノエラです、お世話になります。"
        page elderSister 1
        page elderSister 1
        playMidi 3 0
        mapJump 245 5
        page 24 1
        page hero 1
        page 24 1
        mapJump 245 6
        page hero 1
        page 24 1
        choose 3 [20 20 20]
        clearCG 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page hero 1
        page merchant 1
        page hero 1
        page 24 1
        page hero 1
        choose 3 [18 18 18]
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 1 (group) "皆さん、たくさん召し上がってくださいね。"
        page elderSister 1
        page hero 1
        page elderSister 1
        page merchant 1
        page hero 1
        page 25 1
        page hero 1
        page merchant 1
        page elderSister 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        mapJump 245 8
        playMidi 2 0
        page merchant 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page merchant 1
        page 24 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page merchant 1
        page hero 1
        page 24 1
        mapJump 245 9
        page elderSister 1
        mapJump 245 10
        page 25 1
        page elderSister 1
        page 25 1
        page elderSister 1
        page 25 1
        page merchant 1
        page hero 1
        mapJump 245 11
        page 25 1
        stopMidi -1
        set 701=304
        mapJump 245 12
        mapShow 70 6 22 1 0 0 0 2
    )"},
    {"Without companions nobody greets and the mark stays", "isAlone -1 -1", "10021=1 10023=1 10360=1", R"(
        playMidi 106 0
        mapJump 245 1
        removeParty 12
        page merchant 1
        mapJump 245 2
        page elderSister 1
        mapJump 245 3
        page merchant 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 2
        mapJump 245 4
        page merchant 1
        page hero 1
        page elderSister 1
        page elderSister 1
        playMidi 3 0
        mapJump 245 5
        page 24 1
        page hero 1
        page 24 1
        mapJump 245 6
        page hero 1
        page 24 1
        choose 3 [20 20 20]
        clearCG 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page hero 1
        page merchant 1
        page hero 1
        page 24 1
        page hero 1
        choose 3 [18 18 18]
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 2 (alone) "ボルドさんもアルトさんも、" "たくさん召し上がってくださいね。"
        page elderSister 1
        page hero 1
        page elderSister 1
        page merchant 1
        page hero 1
        page merchant 1
        page merchant 1
        page elderSister 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        mapJump 245 8
        playMidi 2 0
        page merchant 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page hero 1
        page merchant 1
        page 24 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page merchant 1
        page hero 1
        page 24 1
        mapJump 245 9
        page elderSister 1
        page merchant 1
        stopMidi -1
        set 701=304
        mapJump 245 12
        mapShow 70 6 22 1 0 0 0 2
    )"},
    {"26 talks longest at the second table pick", "chrRnd 26 26 26", "", R"(
        playMidi 106 0
        mapJump 245 1
        removeParty 12
        page merchant 1
        mapJump 245 2
        page elderSister 1
        mapJump 245 3
        page merchant 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 2
        mapJump 245 4
        page merchant 1
        page hero 1
        page elderSister 1
        page elderSister 1
        playMidi 3 0
        mapJump 245 5
        page 24 1
        page hero 1
        page 24 1
        mapJump 245 6
        page hero 1
        page 24 1
        choose 3 [20 20 20]
        clearCG 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page hero 1
        page merchant 1
        page hero 1
        page 24 1
        page hero 1
        choose 3 [18 18 18]
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 1 (group) "皆さん、たくさん召し上がってくださいね。"
        page elderSister 1
        page hero 1
        page elderSister 1
        page merchant 1
        page hero 1
        page merchant 1
        page merchant 1
        page elderSister 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 26 1
        mapJump 245 8
        playMidi 2 0
        page merchant 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 26 1
        page merchant 1
        page 24 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page merchant 1
        page hero 1
        page 24 1
        mapJump 245 9
        page elderSister 1
        page merchant 1
        stopMidi -1
        set 701=304
        mapJump 245 12
        mapShow 70 6 22 1 0 0 0 2
    )"},
    {"21, 31 and 25 at the table", "chrRnd 21 31 25", "", R"(
        playMidi 106 0
        mapJump 245 1
        removeParty 12
        page merchant 1
        mapJump 245 2
        page elderSister 1
        mapJump 245 3
        page merchant 1
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 2
        mapJump 245 4
        page merchant 1
        page hero 1
        page elderSister 1
        page elderSister 1
        playMidi 3 0
        mapJump 245 5
        page 24 1
        page hero 1
        page 24 1
        mapJump 245 6
        page hero 1
        page 24 1
        choose 3 [20 20 20]
        clearCG 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page hero 1
        page merchant 1
        page hero 1
        page 24 1
        page hero 1
        choose 3 [18 18 18]
        isAlone 21 23 25 26 27 28 29 30 31 (!= 0)
        page elderSister 1 (group) "皆さん、たくさん召し上がってくださいね。"
        page elderSister 1
        page hero 1
        page elderSister 1
        page merchant 1
        page hero 1
        page merchant 1
        page merchant 1
        page elderSister 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 21 1
        mapJump 245 8
        playMidi 2 0
        page merchant 1
        page merchant 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 31 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 25 1
        page merchant 1
        page 24 1
        page elderSister 1
        page merchant 1
        page elderSister 1
        page 24 1
        page elderSister 1
        page merchant 1
        page hero 1
        page 24 1
        mapJump 245 9
        page elderSister 1
        page merchant 1
        stopMidi -1
        set 701=304
        mapJump 245 12
        mapShow 70 6 22 1 0 0 0 2
    )"},
};

// Hands the whole table and chap01test::kForm to vrtest::expectCases in one call, so a new path
// through this slot is added as a row in kC1scene03_07 rather than as a new TEST. Rows that share
// most of their trace still spell it out in full, because each raw string stands alone.
TEST(Chap01Scenes, c1scene03_07) { vrtest::expectCases(c1scene03_07, kC1scene03_07, chap01test::kForm); }

// The trace shows that 25 greets, not which of its two greetings it says.
} // namespace
