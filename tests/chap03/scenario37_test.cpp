// Scenario 37: the guide's plan, battle 1032 and the guide joining, the
// cave, the lever, the drained lake and the tower that ends the chapter.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "../frame/frame_test_support.h"
#include "chap03_cases.h"
#include "platform/msgbox.h"
#include "vr/VrRegisterNumbers.h"

namespace {

// Checks eight scene functions of one chapter-three scenario by running each against a table of
// cases and comparing the resident calls it makes with an expected trace. Each case gives a label,
// the answers the residents give in order (chrRnd picks, isAlone results, messSelectStart choices,
// a battle result), the registers preset before the run, and the trace. The scenes pass state to
// each other through registers. The first scene sets 13700 to 1. The battle scene goes past its
// stopMidi only when 13700 is 1 and 13701 is not 1, and the tower scene sets 13701. One extra test
// counts message lines for out-of-range picks.
const vrtest::SceneCase kC3scene37_01[] = {
    {"alone; no case at the first line", "chrRnd noBranch; isAlone 1", "", R"(
        playMidi 6 0
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page 38 1
        page hero 1
        evtSet 45 0
        set 13700=1
        startScenario 3700
        set 701=3700
    )"},
    {"row 27; 21 after the rescue", "chrRnd 27 21; isAlone 0", "13441=1", R"(
        playMidi 6 0
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 38 1
        page hero 1
        evtSet 45 0
        set 13700=1
        startScenario 3700
        set 701=3700
    )"},
    {"row 29; 21 not at the rescue", "chrRnd 29 21; isAlone 0", "", R"(
        playMidi 6 0
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 21 1
        page 38 1
        page hero 1
        evtSet 45 0
        set 13700=1
        startScenario 3700
        set 701=3700
    )"},
    {"23 at the rescue", "chrRnd 23 23; isAlone 0", "13443=1", R"(
        playMidi 6 0
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page 38 1
        page hero 1
        evtSet 45 0
        set 13700=1
        startScenario 3700
        set 701=3700
    )"},
    {"23 not", "chrRnd 23 23; isAlone 0", "", R"(
        playMidi 6 0
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 23 1
        page hero 1
        page 38 1
        page hero 1
        evtSet 45 0
        set 13700=1
        startScenario 3700
        set 701=3700
    )"},
    {"24 at the rescue", "chrRnd 24 24; isAlone 0", "13444=1", R"(
        playMidi 6 0
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1 (if) "今度は一緒に戦ってくれ。"
        page 24 1
        page 38 1
        page hero 1
        evtSet 45 0
        set 13700=1
        startScenario 3700
        set 701=3700
    )"},
    {"26 at the rescue", "chrRnd 26 26; isAlone 0", "13446=1", R"(
        playMidi 6 0
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 38 1
        page hero 1
        evtSet 45 0
        set 13700=1
        startScenario 3700
        set 701=3700
    )"},
    {"26 not", "chrRnd 26 26; isAlone 0", "", R"(
        playMidi 6 0
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 26 1
        page hero 1
        page 38 1
        page hero 1
        evtSet 45 0
        set 13700=1
        startScenario 3700
        set 701=3700
    )"},
    {"27", "chrRnd 27 27; isAlone 0", "", R"(
        playMidi 6 0
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1 (else) "剣の腕を貸してくれ。"
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 38 1
        page hero 1
        evtSet 45 0
        set 13700=1
        startScenario 3700
        set 701=3700
    )"},
    {"29", "chrRnd 29 29; isAlone 0", "13449=1", R"(
        playMidi 6 0
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1 (if) "今度は負けないもん。"
        page hero 1
        page 29 1
        page hero 1
        page 38 1
        page hero 1
        evtSet 45 0
        set 13700=1
        startScenario 3700
        set 701=3700
    )"},
    {"30 with flag 10112", "chrRnd 30 30; isAlone 0", "10112=1", R"(
        playMidi 6 0
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 30 1
        page hero 1
        page 38 1
        page hero 1
        evtSet 45 0
        set 13700=1
        startScenario 3700
        set 701=3700
    )"},
    {"30 without", "chrRnd 30 30; isAlone 0", "", R"(
        playMidi 6 0
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 30 1
        page 38 1
        page hero 1
        evtSet 45 0
        set 13700=1
        startScenario 3700
        set 701=3700
    )"},
    {"31", "chrRnd 31 31; isAlone 0", "", R"(
        playMidi 6 0
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page 31 1
        page 38 1
        page hero 1
        evtSet 45 0
        set 13700=1
        startScenario 3700
        set 701=3700
    )"},
    {"no case at the proposal", "chrRnd 31 noBranch; isAlone 0", "", R"(
        playMidi 6 0
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 38 1
        page hero 1
        evtSet 45 0
        set 13700=1
        startScenario 3700
        set 701=3700
    )"},
    {"24's rescue flag at 2: read as not at the rescue", "chrRnd 24 24; isAlone 0", "13444=2", R"(
        playMidi 6 0
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1 (else) "手伝ってくれるか。"
        page 24 1
        page 38 1
        page hero 1
        evtSet 45 0
        set 13700=1
        startScenario 3700
        set 701=3700
    )"},
    {"25 at the rescue: both pages take their first form", "chrRnd 25 25; isAlone 0", "13445=1", R"(
        playMidi 6 0
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1 (if) "今度は一緒に戦ってくれ。"
        page 25 1 (if) "もちろん。"
        page 38 1
        page hero 1
        evtSet 45 0
        set 13700=1
        startScenario 3700
        set 701=3700
    )"},
    {"25 not at the rescue", "chrRnd 25 25; isAlone 0", "", R"(
        playMidi 6 0
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1 (else) "手伝ってくれるか。"
        page 25 1 (else) "いいわよ。"
        page 38 1
        page hero 1
        evtSet 45 0
        set 13700=1
        startScenario 3700
        set 701=3700
    )"},
    {"27 at the rescue", "chrRnd 27 27; isAlone 0", "13447=1", R"(
        playMidi 6 0
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1 (if) "今度は剣を忘れるなよ。"
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 38 1
        page hero 1
        evtSet 45 0
        set 13700=1
        startScenario 3700
        set 701=3700
    )"},
    {"28 at the rescue", "chrRnd 28 28; isAlone 0", "13448=1", R"(
        playMidi 6 0
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1 (if) "今度は一緒に戦ってくれ。"
        page 28 1 (if) "もちろん。"
        page 38 1
        page hero 1
        evtSet 45 0
        set 13700=1
        startScenario 3700
        set 701=3700
    )"},
    {"28's rescue flag at 2: read as not at the rescue", "chrRnd 28 28; isAlone 0", "13448=2", R"(
        playMidi 6 0
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1 (else) "手伝ってくれるか。"
        page 28 1 (else) "いいわよ。"
        page 38 1
        page hero 1
        evtSet 45 0
        set 13700=1
        startScenario 3700
        set 701=3700
    )"},
    {"29 not at the rescue", "chrRnd 29 29; isAlone 0", "", R"(
        playMidi 6 0
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1 (else) "ボクも戦う！"
        page hero 1
        page 29 1
        page hero 1
        page 38 1
        page hero 1
        evtSet 45 0
        set 13700=1
        startScenario 3700
        set 701=3700
    )"},
    {"29's rescue flag at 2: read as not at the rescue", "chrRnd 29 29; isAlone 0", "13449=2", R"(
        playMidi 6 0
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        page 29 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1 (else) "ボクも戦う！"
        page hero 1
        page 29 1
        page hero 1
        page 38 1
        page hero 1
        evtSet 45 0
        set 13700=1
        startScenario 3700
        set 701=3700
    )"},
    {"30 with flag 10112; flag 10112 at 2 instead (not 1)", "chrRnd 30 30; isAlone 0", "10112=2", R"(
        playMidi 6 0
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 30 1
        page 38 1
        page hero 1
        evtSet 45 0
        set 13700=1
        startScenario 3700
        set 701=3700
    )"},
};

// Cases for the battle scene. isAlone is asked four times before the fight, so the alone case
// answers four 1s. chrRnd is asked after the first two isAlone checks, again after the (alone) or
// (group) line even when alone, after the fourth check, and once more inside the sub-scene that
// follows a won fight. That is why the alone case still scripts two picks. Cases that script the
// battle to answer 0 end at battle 1032 whether register 650 becomes 1 or 2. Only the case with no
// battle answer goes on to s031so001 14 and the sub-scene. With 13700 at 2 the scene stops after
// stopMidi.
const vrtest::SceneCase kC3scene37_03[] = {
    {"alone, battle won: the guide joins", "isAlone 1 1 1 1; chrRnd noBranch noBranch", "13700=1", R"(
        stopMidi -1
        mapJump 31 15
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        playMidi 12 0
        mapJump 31 13
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (alone) "出たな、化け物！"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 38 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        closeEventView
        battle 1032
        s031so001 14
        viewBattleAfter
        openEventView
        playMidi 6 0
        set 13790=1
        page hero 1
        page 38 1
        mapJump 31 5
        page hero 1
        page 38 1
        name hero
        mess 1
        mapJump 31 6
        eventHitret
        page hero 1
        mapJump 31 16
        page hero 1
        mapJump 31 17
        mapJump 31 18
        subItem 111 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 38 1
        page hero 1
        set 13702=1
        addParty 18
        evtSet 1 0
    )"},
    {"battle lost: no jump, no sub-scene", "isAlone 0 0 0 0; chrRnd 24 21 28 29; battle 0 {650=2}", "13700=1", R"(
        stopMidi -1
        mapJump 31 15
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        playMidi 12 0
        mapJump 31 13
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page 22 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、来たぞ！"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        closeEventView
        battle 1032
    )"},
    {"rows 27, 23, 30, 25", "isAlone 0 0 0 0; chrRnd 27 23 30 25; battle 0 {650=1}", "13700=1", R"(
        stopMidi -1
        mapJump 31 15
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        playMidi 12 0
        mapJump 31 13
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、来たぞ！"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        closeEventView
        battle 1032
    )"},
    {"rows 31, 31, 31 and no case", "isAlone 0 0 0 0; chrRnd 31 31 31 noBranch; battle 0 {650=1}", "13700=1", R"(
        stopMidi -1
        mapJump 31 15
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        playMidi 12 0
        mapJump 31 13
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、来たぞ！"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        closeEventView
        battle 1032
    )"},
    {"rows 21 and picks without a case", "isAlone 0 0 0 0; chrRnd 21 noBranch 21 21; battle 0 {650=1}", "13700=1", R"(
        stopMidi -1
        mapJump 31 15
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        playMidi 12 0
        mapJump 31 13
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんな、来たぞ！"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        closeEventView
        battle 1032
    )"},
    {"not started: the music stops, nothing else", "", "", R"(
        stopMidi -1
    )"},
    {"finished: the music stops, nothing else", "", "13700=1 13701=1", R"(
        stopMidi -1
    )"},
    {"alone, battle won: the guide joins; flag 13700 at 2 instead (not 1)", "isAlone 1 1 1 1; chrRnd noBranch noBranch", "13700=2", R"(
        stopMidi -1
    )"},
};

// Cases for the sub-scene that a won battle leads into. Its trace is the same as the tail of the
// alone battle case from playMidi 6 0 onward. Its single chrRnd decides one page. Pick 26 puts
// page 26 before the closing 38 and hero pages, while a pick without a case puts a hero page in
// that place, so both traces show three pages after the pick. Everything else is identical in both
// cases: set 13790=1 near the start, the jumps to 31 5, 31 6 and 31 16 to 31 18, subItem 111 1,
// set 13702=1, addParty 18 and evtSet 1 0.
const vrtest::SceneCase kC3scene37_03a[] = {
    {"a companion", "chrRnd 26", "", R"(
        playMidi 6 0
        set 13790=1
        page hero 1
        page 38 1
        mapJump 31 5
        page hero 1
        page 38 1
        name hero
        mess 1
        mapJump 31 6
        eventHitret
        page hero 1
        mapJump 31 16
        page hero 1
        mapJump 31 17
        mapJump 31 18
        subItem 111 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page 38 1
        page hero 1
        set 13702=1
        addParty 18
        evtSet 1 0
    )"},
    {"a pick without a case", "chrRnd noBranch", "", R"(
        playMidi 6 0
        set 13790=1
        page hero 1
        page 38 1
        mapJump 31 5
        page hero 1
        page 38 1
        name hero
        mess 1
        mapJump 31 6
        eventHitret
        page hero 1
        mapJump 31 16
        page hero 1
        mapJump 31 17
        mapJump 31 18
        subItem 111 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 38 1
        page hero 1
        set 13702=1
        addParty 18
        evtSet 1 0
    )"},
};

// Cases for a scene whose isAlone and chrRnd ask about only six ids, 21 23 25 27 28 31, not the
// ten used by the other scenes. When isAlone answers 1, no pick is made and no page is shown
// before set 13706=1. Otherwise every pick, even one without a case, ends with pages 38, hero and
// 38. The picked row adds its own pages in front of those three: row 28 adds one, row 31 adds two
// (31, 31) and row 21 adds three (21, hero, 21). With 13706 preset to 1, only playMidi 116 0 runs.
const vrtest::SceneCase kC3scene37_06[] = {
    {"none of the six: no page at all", "isAlone 1", "", R"(
        playMidi 116 0
        isAlone 21 23 25 27 28 31 (== 1)
        set 13706=1
    )"},
    {"row 21", "isAlone 0; chrRnd 21", "", R"(
        playMidi 116 0
        isAlone 21 23 25 27 28 31 (== 1)
        chrRnd 21 23 25 27 28 31
        page 21 1
        page hero 1
        page 21 1
        page 38 1
        page hero 1
        page 38 1
        set 13706=1
    )"},
    {"row 28", "isAlone 0; chrRnd 28", "", R"(
        playMidi 116 0
        isAlone 21 23 25 27 28 31 (== 1)
        chrRnd 21 23 25 27 28 31
        page 28 1
        page 38 1
        page hero 1
        page 38 1
        set 13706=1
    )"},
    {"row 31", "isAlone 0; chrRnd 31", "", R"(
        playMidi 116 0
        isAlone 21 23 25 27 28 31 (== 1)
        chrRnd 21 23 25 27 28 31
        page 31 1
        page 31 1
        page 38 1
        page hero 1
        page 38 1
        set 13706=1
    )"},
    {"a pick without a case: the guide still speaks", "isAlone 0; chrRnd noBranch", "", R"(
        playMidi 116 0
        isAlone 21 23 25 27 28 31 (== 1)
        chrRnd 21 23 25 27 28 31
        page 38 1
        page hero 1
        page 38 1
        set 13706=1
    )"},
    {"entered already", "", "13706=1", R"(
        playMidi 116 0
    )"},
};

// Cases for the gate scene. isAlone is asked twice. The first answer decides whether a pick is
// made, and the second picks the (alone) or (group) form of the last page-38 line. Picks 23 and 25
// set 13707=1 before the first page-38 line. In every case where 13707 is 1 at that point, that
// line takes its (if) form, including pick 24 with 13707 preset to 1. With 13707 at 2, in the
// alone run, or with a pick without a case, it takes (else). No case's trace clears 13707. Each
// case ends with set 13704=1 and evtSet 41 1.
const vrtest::SceneCase kC3scene37_07[] = {
    {"alone", "isAlone 1 1", "", R"(
        playMidi 116 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 38 1 (else) "これは水門だ。"
        page 38 1
        page hero 1
        page 38 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 38 1 (alone) "奥だ。ついて来い。"
        set 13704=1
        evtSet 41 1
    )"},
    {"character 23 knows the gate", "isAlone 0 0; chrRnd 23", "", R"(
        playMidi 116 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        set 13707=1
        page 38 1 (if) "そうだ、これが水門だ。"
        page 38 1
        page hero 1
        page 38 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 38 1 (group) "奥だ。皆、ついて来い。"
        set 13704=1
        evtSet 41 1
    )"},
    {"character 25 knows the gate", "isAlone 0 0; chrRnd 25", "", R"(
        playMidi 116 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        set 13707=1
        page 38 1 (if) "そうだ、これが水門だ。"
        page 38 1
        page hero 1
        page 38 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 38 1 (group) "奥だ。皆、ついて来い。"
        set 13704=1
        evtSet 41 1
    )"},
    {"character 24 does not; an earlier run's mark stays", "isAlone 0 0; chrRnd 24", "13707=1", R"(
        playMidi 116 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page 38 1 (if) "そうだ、これが水門だ。"
        page 38 1
        page hero 1
        page 38 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 38 1 (group) "奥だ。皆、ついて来い。"
        set 13704=1
        evtSet 41 1
    )"},
    {"a pick without a case", "isAlone 0 0; chrRnd noBranch", "", R"(
        playMidi 116 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 38 1 (else) "これは水門だ。"
        page 38 1
        page hero 1
        page 38 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 38 1 (group) "奥だ。皆、ついて来い。"
        set 13704=1
        evtSet 41 1
    )"},
    {"character 24, the gate flag at 2: read as not known", "isAlone 0 0; chrRnd 24", "13707=2", R"(
        playMidi 116 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page 38 1 (else) "これは水門だ。"
        page 38 1
        page hero 1
        page 38 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 38 1 (group) "奥だ。皆、ついて来い。"
        set 13704=1
        evtSet 41 1
    )"},
};

// Cases for the lever scene, keyed on the messSelectStart answer to choose 2 [10 10]. Answer 1
// adds two hero pages and goes straight to the lever jumps. Answer 2 adds a hero page, mapJump 33
// 3 and an isAlone check that shows either page 38 (alone) or the picked row's pages, plus the
// extra jumps 33 4, 33 6 and 33 5. Answer 0 adds nothing and runs only the shared part: jumps 33 1
// and 33 2, the soundEffect and commentAlt pages, playMidi 116 -1 and the closing pages. Every
// answer ends with 701=3704, 13705=1 and setDestination 20400. With 13705 preset to 1, only
// playMidi and one page-38 page run.
const vrtest::SceneCase kC3scene37_08[] = {
    {"the hero pulls the lever", "messSelectStart 1", "", R"(
        playMidi 116 0
        page 38 1
        page hero 1
        page 38 1
        stopMidi -1
        choose 2 [10 10]
        page hero 1
        page hero 1
        mapJump 33 1
        page soundEffect 1
        mapJump 33 2
        page commentAlt 1
        playMidi 116 -1
        page 38 1
        page hero 1
        page 38 1
        set 701=3704
        set 13705=1
        setDestination 20400
    )"},
    {"the guide pulls it, alone", "messSelectStart 2; isAlone 1", "", R"(
        playMidi 116 0
        page 38 1
        page hero 1
        page 38 1
        stopMidi -1
        choose 2 [10 10]
        page hero 1
        mapJump 33 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 38 1
        mapJump 33 4
        mapJump 33 1
        page soundEffect 1
        mapJump 33 2
        page commentAlt 1
        mapJump 33 6
        playMidi 116 -1
        page 38 1
        page hero 1
        page 38 1
        mapJump 33 5
        set 701=3704
        set 13705=1
        setDestination 20400
    )"},
    {"the guide pulls it, row 23", "messSelectStart 2; isAlone 0; chrRnd 23", "", R"(
        playMidi 116 0
        page 38 1
        page hero 1
        page 38 1
        stopMidi -1
        choose 2 [10 10]
        page hero 1
        mapJump 33 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        mapJump 33 4
        mapJump 33 1
        page soundEffect 1
        mapJump 33 2
        page commentAlt 1
        mapJump 33 6
        playMidi 116 -1
        page 38 1
        page hero 1
        page 38 1
        mapJump 33 5
        set 701=3704
        set 13705=1
        setDestination 20400
    )"},
    {"row 24", "messSelectStart 2; isAlone 0; chrRnd 24", "", R"(
        playMidi 116 0
        page 38 1
        page hero 1
        page 38 1
        stopMidi -1
        choose 2 [10 10]
        page hero 1
        mapJump 33 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page 38 1
        mapJump 33 4
        mapJump 33 1
        page soundEffect 1
        mapJump 33 2
        page commentAlt 1
        mapJump 33 6
        playMidi 116 -1
        page 38 1
        page hero 1
        page 38 1
        mapJump 33 5
        set 701=3704
        set 13705=1
        setDestination 20400
    )"},
    {"row 26", "messSelectStart 2; isAlone 0; chrRnd 26", "", R"(
        playMidi 116 0
        page 38 1
        page hero 1
        page 38 1
        stopMidi -1
        choose 2 [10 10]
        page hero 1
        mapJump 33 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        mapJump 33 4
        mapJump 33 1
        page soundEffect 1
        mapJump 33 2
        page commentAlt 1
        mapJump 33 6
        playMidi 116 -1
        page 38 1
        page hero 1
        page 38 1
        mapJump 33 5
        set 701=3704
        set 13705=1
        setDestination 20400
    )"},
    {"row 30", "messSelectStart 2; isAlone 0; chrRnd 30", "", R"(
        playMidi 116 0
        page 38 1
        page hero 1
        page 38 1
        stopMidi -1
        choose 2 [10 10]
        page hero 1
        mapJump 33 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        page 30 1
        mapJump 33 4
        mapJump 33 1
        page soundEffect 1
        mapJump 33 2
        page commentAlt 1
        mapJump 33 6
        playMidi 116 -1
        page 38 1
        page hero 1
        page 38 1
        mapJump 33 5
        set 701=3704
        set 13705=1
        setDestination 20400
    )"},
    {"row 31", "messSelectStart 2; isAlone 0; chrRnd 31", "", R"(
        playMidi 116 0
        page 38 1
        page hero 1
        page 38 1
        stopMidi -1
        choose 2 [10 10]
        page hero 1
        mapJump 33 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page 38 1
        page 38 1
        mapJump 33 4
        mapJump 33 1
        page soundEffect 1
        mapJump 33 2
        page commentAlt 1
        mapJump 33 6
        playMidi 116 -1
        page 38 1
        page hero 1
        page 38 1
        mapJump 33 5
        set 701=3704
        set 13705=1
        setDestination 20400
    )"},
    {"row 21, one page", "messSelectStart 2; isAlone 0; chrRnd 21", "", R"(
        playMidi 116 0
        page 38 1
        page hero 1
        page 38 1
        stopMidi -1
        choose 2 [10 10]
        page hero 1
        mapJump 33 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        mapJump 33 4
        mapJump 33 1
        page soundEffect 1
        mapJump 33 2
        page commentAlt 1
        mapJump 33 6
        playMidi 116 -1
        page 38 1
        page hero 1
        page 38 1
        mapJump 33 5
        set 701=3704
        set 13705=1
        setDestination 20400
    )"},
    {"a pick without a case", "messSelectStart 2; isAlone 0; chrRnd noBranch", "", R"(
        playMidi 116 0
        page 38 1
        page hero 1
        page 38 1
        stopMidi -1
        choose 2 [10 10]
        page hero 1
        mapJump 33 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        mapJump 33 4
        mapJump 33 1
        page soundEffect 1
        mapJump 33 2
        page commentAlt 1
        mapJump 33 6
        playMidi 116 -1
        page 38 1
        page hero 1
        page 38 1
        mapJump 33 5
        set 701=3704
        set 13705=1
        setDestination 20400
    )"},
    {"no answer: the lever mark 0", "messSelectStart 0", "", R"(
        playMidi 116 0
        page 38 1
        page hero 1
        page 38 1
        stopMidi -1
        choose 2 [10 10]
        mapJump 33 1
        page soundEffect 1
        mapJump 33 2
        page commentAlt 1
        playMidi 116 -1
        page 38 1
        page hero 1
        page 38 1
        set 701=3704
        set 13705=1
        setDestination 20400
    )"},
    {"pulled already: one page", "", "13705=1", R"(
        playMidi 116 0
        page 38 1
    )"},
};

// Cases for a short scene that makes one pick with no isAlone check first, so each case scripts
// only a chrRnd answer. Pick 24 gives page 24 and then a hero page. Pick 30 gives only page 30. A
// pick without a case gives a hero page alone. Every case then sets 701 to 3706 and 13708 to 1 and
// calls evtSet 41 1, in that order.
const vrtest::SceneCase kC3scene37_10[] = {
    {"row 24", "chrRnd 24", "", R"(
        playMidi 116 0
        mapJump 33 2
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        set 701=3706
        set 13708=1
        evtSet 41 1
    )"},
    {"a companion", "chrRnd 30", "", R"(
        playMidi 116 0
        mapJump 33 2
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        set 701=3706
        set 13708=1
        evtSet 41 1
    )"},
    {"a pick without a case", "chrRnd noBranch", "", R"(
        playMidi 116 0
        mapJump 33 2
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        set 701=3706
        set 13708=1
        evtSet 41 1
    )"},
};

// Cases for the tower scene that ends the chapter. isAlone is asked ten times. A chrRnd follows
// each of the first nine when the answer is 0, and one more chrRnd runs even when alone, so the
// alone cases script one pick and the companion cases ten. In the alone cases, flag 13413 at 1
// leaves four pages after the fifth isAlone; unset or at 2, there are five. Choice 1 at choose 2
// [8 8] gives shorter answers than choices 2 and 3, which trace alike. Every run past the opening
// ends with removeParty 18, sets 13701, 13709 and 13710 to 1, calls endScenario 3700 and sets 701
// to 3799.
const vrtest::SceneCase kC3scene37_11[] = {
    {"alone, trusted; the rescue seen: the chapter ends", "isAlone 1 1 1 1 1 1 1 1 1 1; chrRnd noBranch; messSelectStart 1", "13413=1", R"(
        playMidi 114 0
        mapJump 32 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 38 1
        playMidi 13 0
        mapJump 32 2
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        mapJump 32 3
        page 38 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 38 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 38 1
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        page 38 1
        page hero 1
        page 38 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 38 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        page 38 1
        stopMidi -1
        choose 2 [8 8]
        playMidi 6 0
        page hero 1
        page hero 1
        page 38 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page 38 1
        page 38 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 38 1 (alone) "一人で無茶はするな。"
        page hero 1
        set 701=3708
        removeParty 18
        set 13701=1
        set 13709=1
        set 13710=1
        clearDestination
        endScenario 3700
        set 301=4
        set 701=3799
        eyeCatch 0
        set 250=4
        mapShow 104 0 3 1 0 0 0 2
    )"},
    {"alone, not trusted; the rescue not seen", "isAlone 1 1 1 1 1 1 1 1 1 1; chrRnd noBranch; messSelectStart 2", "", R"(
        playMidi 114 0
        mapJump 32 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 38 1
        playMidi 13 0
        mapJump 32 2
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        mapJump 32 3
        page 38 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 38 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 38 1
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page 38 1
        page 38 1
        page hero 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        page 38 1
        page hero 1
        page 38 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 38 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        page 38 1
        stopMidi -1
        choose 2 [8 8]
        playMidi 6 0
        page hero 1
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        page 38 1
        page 38 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 38 1 (alone) "一人で無茶はするな。"
        page hero 1
        set 701=3708
        removeParty 18
        set 13701=1
        set 13709=1
        set 13710=1
        clearDestination
        endScenario 3700
        set 301=4
        set 701=3799
        eyeCatch 0
        set 250=4
        mapShow 104 0 3 1 0 0 0 2
    )"},
    {"with companions, trusted: every reaction's 26 row, 31 at reaction 4", "isAlone 0 0 0 0 0 0 0 0 0 0; chrRnd 21 23 24 31 25 26 26 21 26 26; messSelectStart 1", "", R"(
        playMidi 114 0
        mapJump 32 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        playMidi 13 0
        mapJump 32 2
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        mapJump 32 3
        page 38 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page 38 1
        page 38 1
        page hero 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page 26 1
        page 38 1
        page hero 1
        page 38 1
        page 38 1
        page hero 1
        page 38 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page 26 1
        page 38 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        page 38 1
        stopMidi -1
        choose 2 [8 8]
        playMidi 6 0
        page hero 1
        page hero 1
        page 38 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page 38 1
        page 38 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 38 1 (group) "仲間を大事にしろ。"
        page hero 1
        set 701=3708
        removeParty 18
        set 13701=1
        set 13709=1
        set 13710=1
        clearDestination
        endScenario 3700
        set 301=4
        set 701=3799
        eyeCatch 0
        set 250=4
        mapShow 104 0 3 1 0 0 0 2
    )"},
    {"with companions, not trusted: rows 25, 28, 24", "isAlone 0 0 0 0 0 0 0 0 0 0; chrRnd 21 23 24 25 27 25 26 noBranch 28 24; messSelectStart 3", "", R"(
        playMidi 114 0
        mapJump 32 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        playMidi 13 0
        mapJump 32 2
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        mapJump 32 3
        page 38 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page 38 1
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page 38 1
        page 38 1
        page hero 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page 38 1
        page 25 1
        page 38 1
        page hero 1
        page 38 1
        page 38 1
        page hero 1
        page 38 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page 26 1
        page 38 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 38 1
        stopMidi -1
        choose 2 [8 8]
        playMidi 6 0
        page hero 1
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page hero 1
        page 38 1
        page 38 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 38 1 (group) "仲間を大事にしろ。"
        page hero 1
        set 701=3708
        removeParty 18
        set 13701=1
        set 13709=1
        set 13710=1
        clearDestination
        endScenario 3700
        set 301=4
        set 701=3799
        eyeCatch 0
        set 250=4
        mapShow 104 0 3 1 0 0 0 2
    )"},
    {"with companions, trusted: rows 28, 24 and picks without a case", "isAlone 0 0 0 0 0 0 0 0 0 0; chrRnd noBranch noBranch noBranch noBranch noBranch noBranch noBranch noBranch 28 24; messSelectStart 1", "", R"(
        playMidi 114 0
        mapJump 32 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        playMidi 13 0
        mapJump 32 2
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 32 3
        page 38 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 38 1
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 38 1
        page 38 1
        page hero 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 38 1
        page hero 1
        page 38 1
        page 38 1
        page hero 1
        page 38 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 38 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 38 1
        stopMidi -1
        choose 2 [8 8]
        playMidi 6 0
        page hero 1
        page hero 1
        page 38 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page 38 1
        page 38 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 38 1 (group) "仲間を大事にしろ。"
        page hero 1
        set 701=3708
        removeParty 18
        set 13701=1
        set 13709=1
        set 13710=1
        clearDestination
        endScenario 3700
        set 301=4
        set 701=3799
        eyeCatch 0
        set 250=4
        mapShow 104 0 3 1 0 0 0 2
    )"},
    {"played already: only the music", "", "13709=1", R"(
        playMidi 114 0
    )"},
    {"alone, trusted; the rescue seen: the chapter ends; flag 13413 at 2 instead (not 1)", "isAlone 1 1 1 1 1 1 1 1 1 1; chrRnd noBranch; messSelectStart 1", "13413=2", R"(
        playMidi 114 0
        mapJump 32 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 38 1
        playMidi 13 0
        mapJump 32 2
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        mapJump 32 3
        page 38 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 38 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 38 1
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page 38 1
        page 38 1
        page hero 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        page 38 1
        page hero 1
        page 38 1
        page 38 1
        page hero 1
        page 38 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 38 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        page 38 1
        stopMidi -1
        choose 2 [8 8]
        playMidi 6 0
        page hero 1
        page hero 1
        page 38 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page 38 1
        page hero 1
        page 38 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page 38 1
        page 38 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 38 1 (alone) "一人で無茶はするな。"
        page hero 1
        set 701=3708
        removeParty 18
        set 13701=1
        set 13709=1
        set 13710=1
        clearDestination
        endScenario 3700
        set 301=4
        set 701=3799
        eyeCatch 0
        set 250=4
        mapShow 104 0 3 1 0 0 0 2
    )"},
};

// The message lines of a run (one a page here), the picks answered in
// order and every alone test with 0.
std::vector<std::string> pickedMessageLines(VrSceneFunction scene, std::initializer_list<std::pair<int, int>> registers,
                                            std::initializer_list<int> picks)
{
    // The rig owns the register array the scene reads and performs the run; the registers are set
    // on it before the run starts.
    vrtest::SceneRig rig;
    // Presets each given register by number. The only caller here passes an empty list, so that
    // run starts from the rig's own initial registers.
    for (const auto& [n, v] : registers)
        rig.reg(n) = v;
    // Each pick is scripted as one takeChrRnd answer, in list order. For c3scene37_01 with isAlone
    // answering 0, the first answer serves the chrRnd before the isAlone check and the second
    // serves the proposal chrRnd after it, as the table's cases trace.
    for (int id : picks)
        vrtest::RecordingResident::script("takeChrRnd", frametest::returns(id));
    // Only message texts are kept, so a caller can compare a count or the strings without matching
    // the rest of the trace.
    std::vector<std::string> lines;
    // The run returns its calls in call order. Filtering on takeCharaTalkMess drops music, jumps,
    // register writes and picks, and keeps the text each page carries in its SREG_MESSAGE string
    // argument.
    for (const vrtest::ResidentCall& call : rig.run(scene, vrtest::TraceForm{4}).calls)
        if (call.name == "takeCharaTalkMess")
            lines.push_back(call.strArgs.at(SREG_MESSAGE));
    return lines;
}

// A proposal pick far outside the companions' ids (the outside module's to
// give) takes the branch without a page and reads no register outside the
// register array.
TEST(Chap03Scenes, AProposalPickOutsideTheIdsReadsNoRegisterOutOfRange)
{
    // Clears message boxes recorded by earlier tests, so the emptiness check below covers only
    // this run.
    platform::headless::clearMessageBoxes();
    // Pick 0 goes to the first chrRnd and 1000000 to the proposal chrRnd. The expected seven lines
    // are the four opening hero and 38 pages, one page after the first pick (as the first table
    // case shows for a pick without a case), no page for the proposal pick, and the closing 38 and
    // hero pages. Compared with the case with no case at the proposal, that case's page 31 is
    // replaced by the hero page.
    EXPECT_EQ(pickedMessageLines(c3scene37_01, {}, {0, 1000000}).size(), 7u);
    // The headless platform's record of message boxes must still be empty after the run; that
    // record is what this test checks for the out-of-range read its name refers to.
    EXPECT_TRUE(platform::headless::messageBoxes().empty());
}

// Runs every case of the proposal table. The first pick shows one to three pages before isAlone:
// none-case gives hero, 27 gives 27 and hero, and 29 gives 29, hero and 29. The proposal pick's
// pages depend on a rescue flag 1344x, where x is the id less 20 (13441 for 21, 13449 for 29), or
// on 10112 for row 30. Flags at 2 (13444, 13448, 13449, 10112) trace like unset ones. Every case
// ends with evtSet 45 0, 13700=1, startScenario 3700 and 701=3700.
TEST(Chap03Scenes, c3scene37_01) { vrtest::expectCases(c3scene37_01, kC3scene37_01, chap03test::kForm); }
// Runs the battle-scene cases. In the companion cases, each pick before the fight brings its own
// pages. With picks 27 23 30 25: page 27 and a hero page come at the first line, page 23 at the
// second, page 30 followed by three hero pages after the (group) line, and page 25 last. A pick
// without a case adds nothing, as the fourth pick of the 31 31 31 case shows, where closeEventView
// follows the chrRnd directly. With picks 24 21 28 29, page 21 is followed by a page for 22.
TEST(Chap03Scenes, c3scene37_03) { vrtest::expectCases(c3scene37_03, kC3scene37_03, chap03test::kForm); }
// Runs the sub-scene cases directly, without the battle in front. This lets it be checked with
// pick 26, which the battle table does not script. Its register writes, 13790 and 13702 set to 1,
// are the same ones the won-battle case records.
TEST(Chap03Scenes, c3scene37_03a) { vrtest::expectCases(c3scene37_03a, kC3scene37_03a, chap03test::kForm); }
// Runs the six-id scene's cases. Every trace here lists 21 23 25 27 28 31 in both the isAlone and
// the chrRnd calls, so changing that id list in the scene means changing both lines in each case.
TEST(Chap03Scenes, c3scene37_06) { vrtest::expectCases(c3scene37_06, kC3scene37_06, chap03test::kForm); }
// Runs the gate cases. The set 13707=1 lands at a different place for the two ids that set it:
// right after page 23 for pick 23, but after page 25 and a hero page for pick 25. Moving that
// write inside the scene changes the expected trace even though the register ends at 1 either way.
TEST(Chap03Scenes, c3scene37_07) { vrtest::expectCases(c3scene37_07, kC3scene37_07, chap03test::kForm); }
// Runs the lever cases. Under answer 2, the picked row decides the pages between isAlone and
// mapJump 33 4: row 23 gives 23, hero, 23, hero; row 24 gives 24 and 38; row 26 gives 26 and hero;
// row 30 gives 30, hero, 30; row 31 gives 31, hero, 38, 38. Row 21 gives page 21 alone, a pick
// without a case gives none, and an alone run gives one page 38.
TEST(Chap03Scenes, c3scene37_08) { vrtest::expectCases(c3scene37_08, kC3scene37_08, chap03test::kForm); }
// Runs the three cases of the short scene. None of them presets a register, and each trace starts
// with playMidi 116 0 and mapJump 33 2 before its pick.
TEST(Chap03Scenes, c3scene37_10) { vrtest::expectCases(c3scene37_10, kC3scene37_10, chap03test::kForm); }
// Runs the tower cases. The pick right after the fourth isAlone changes that section. Pick 31
// shows 31, hero, 38, hero, 38, hero, 38, and pick 25 shows 25, 38, hero, 38, hero, 38, while the
// alone run shows 38, hero, 38, hero, 38. The tenth isAlone chooses between the (alone) and
// (group) closing lines, and no pick follows it.
TEST(Chap03Scenes, c3scene37_11) { vrtest::expectCases(c3scene37_11, kC3scene37_11, chap03test::kForm); }

} // namespace
