// Scenario 32, slots 8 to 14: the night, the poachers, the farewell, the reward.
#include <gtest/gtest.h>

#include "chap02_cases.h"
#include "vr/VrRegisterNumbers.h"

namespace {

// Each entry lists a label, the answers fed in turn to the isAlone and chrRnd queries, the
// registers set before the run, and the full expected trace. The visit plays only when 13200 is 1
// and 13206 is not: with no registers, or with 13206=1, the trace stops after mapJump 73 5 but
// still ends with setDestination 22500. A full visit ends with recoveryAll and sets 701 to 3208
// and both 13205 and 13206, so a second run takes the short path. Registers 10022 and 10030 leave
// these four traces the same; the wording they control is checked by the last test.
const vrtest::SceneCase kC2scene32_08[] = {
    {"the cub's visit, 22 and 30 along", "isAlone 0", "13200=1 10022=1 10030=1", R"(
        playMidi 2 0
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "焚き火の音と、みんなの寝息が聞こえる。"
        page hero 1
        page soundEffect 1
        mapJump 73 4
        page hero 1
        mapJump 73 5
        mapJump 73 6
        page hero 1
        page foxCub 1
        page hero 1
        page foxCub 1
        page hero 1
        page hero 1
        page hero 1
        page foxCub 1
        mapJump 73 7
        page hero 1
        page hero 1
        page hero 1
        stopMidi -1
        mapJump 73 13
        recoveryAll
        set 701=3208
        set 13205=1
        set 13206=1
        setDestination 22500
    )"},
    {"the cub's visit, only 22", "isAlone 0", "13200=1 10022=1", R"(
        playMidi 2 0
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "焚き火の音と、みんなの寝息が聞こえる。"
        page hero 1
        page soundEffect 1
        mapJump 73 4
        page hero 1
        mapJump 73 5
        mapJump 73 6
        page hero 1
        page foxCub 1
        page hero 1
        page foxCub 1
        page hero 1
        page hero 1
        page hero 1
        page foxCub 1
        mapJump 73 7
        page hero 1
        page hero 1
        page hero 1
        stopMidi -1
        mapJump 73 13
        recoveryAll
        set 701=3208
        set 13205=1
        set 13206=1
        setDestination 22500
    )"},
    {"the cub's visit, only 30", "isAlone 0", "13200=1 10030=1", R"(
        playMidi 2 0
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "焚き火の音と、みんなの寝息が聞こえる。"
        page hero 1
        page soundEffect 1
        mapJump 73 4
        page hero 1
        mapJump 73 5
        mapJump 73 6
        page hero 1
        page foxCub 1
        page hero 1
        page foxCub 1
        page hero 1
        page hero 1
        page hero 1
        page foxCub 1
        mapJump 73 7
        page hero 1
        page hero 1
        page hero 1
        stopMidi -1
        mapJump 73 13
        recoveryAll
        set 701=3208
        set 13205=1
        set 13206=1
        setDestination 22500
    )"},
    {"the cub's visit, the hero alone", "isAlone 1", "13200=1", R"(
        playMidi 2 0
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (alone) "焚き火の音だけが聞こえる。"
        page hero 1
        page soundEffect 1
        mapJump 73 4
        page hero 1
        mapJump 73 5
        mapJump 73 6
        page hero 1
        page foxCub 1
        page hero 1
        page foxCub 1
        page hero 1
        page hero 1
        page hero 1
        page foxCub 1
        mapJump 73 7
        page hero 1
        page hero 1
        page hero 1
        stopMidi -1
        mapJump 73 13
        recoveryAll
        set 701=3208
        set 13205=1
        set 13206=1
        setDestination 22500
    )"},
    {"before the job: no visit", "isAlone 0", "", R"(
        playMidi 2 0
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "焚き火の音と、みんなの寝息が聞こえる。"
        page hero 1
        page soundEffect 1
        mapJump 73 4
        page hero 1
        mapJump 73 5
        setDestination 22500
    )"},
    {"the visit already played", "isAlone 0", "13200=1 13206=1", R"(
        playMidi 2 0
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "焚き火の音と、みんなの寝息が聞こえる。"
        page hero 1
        page soundEffect 1
        mapJump 73 4
        page hero 1
        mapJump 73 5
        setDestination 22500
    )"},
};

// The poachers' encounter plays only when 13204 is 1 and 13208 is not; with no registers, or with
// 13208 already set, the trace is just playMidi 9 0. The answer lists match the trace's queries
// one for one: a party case answers three isAlone and six chrRnd queries, as the trace holds. A
// won fight goes on past battle 1025 to the closing steps, which set 13208, call evtSet 44 1 and
// set 701 to 3210, so the scene cannot replay. The pages that follow each pick differ from
// character to character, so every draw from 21 to 31 has its own case.
const vrtest::SceneCase kC2scene32_10[] = {
    {"not yet found the mother: only the music", "", "", R"(
        playMidi 9 0
    )"},
    {"the poachers already beaten", "", "13204=1 13208=1", R"(
        playMidi 9 0
    )"},
    {"the hero alone; battle won", "isAlone 1 1", "13204=1", R"(
        playMidi 9 0
        page hunterVoiceA 1
        page hunterVoiceB 1
        page hunterVoiceC 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        mapJump 73 8
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 73 9
        page hunterA 1
        page hunterB 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hunterA 1
        page hunterB 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hunterD 1 (alone) "一人で何ができる。"
        page hunterB 1
        page hunterA 1
        page hunterC 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page hunterA 1
        closeEventView
        battle 1025
        s073so001 10
        viewBattleAfter
        openEventView
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        set 13208=1
        evtSet 44 1
        set 701=3210
    )"},
    {"the hero alone; battle lost", "isAlone 1 1; battle 0 {650=2}", "13204=1", R"(
        playMidi 9 0
        page hunterVoiceA 1
        page hunterVoiceB 1
        page hunterVoiceC 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        mapJump 73 8
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 73 9
        page hunterA 1
        page hunterB 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hunterA 1
        page hunterB 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hunterD 1 (alone) "一人で何ができる。"
        page hunterB 1
        page hunterA 1
        page hunterC 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page hunterA 1
        closeEventView
        battle 1025
    )"},
    {"every pick draws 21; battle won", "isAlone 0 0 0; chrRnd 21 21 21 21 21 21", "13204=1", R"(
        playMidi 9 0
        page hunterVoiceA 1
        page hunterVoiceB 1
        page hunterVoiceC 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        mapJump 73 8
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        mapJump 73 9
        page hunterA 1
        page hunterB 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hunterA 1
        page hunterB 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hunterD 1 (group) "数が多いな。"
        page hunterB 1
        page hunterA 1
        page hunterC 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hunterA 1
        closeEventView
        battle 1025
        s073so001 10
        viewBattleAfter
        openEventView
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        set 13208=1
        evtSet 44 1
        set 701=3210
    )"},
    {"every pick draws 23; battle won", "isAlone 0 0 0; chrRnd 23 23 23 23 23 23", "13204=1", R"(
        playMidi 9 0
        page hunterVoiceA 1
        page hunterVoiceB 1
        page hunterVoiceC 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        mapJump 73 8
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        mapJump 73 9
        page hunterA 1
        page hunterB 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hunterA 1
        page hunterB 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hunterD 1 (group) "数が多いな。"
        page hunterB 1
        page hunterA 1
        page hunterC 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hunterA 1
        closeEventView
        battle 1025
        s073so001 10
        viewBattleAfter
        openEventView
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        set 13208=1
        evtSet 44 1
        set 701=3210
    )"},
    {"every pick draws 24; battle won", "isAlone 0 0 0; chrRnd 24 24 24 24 24 24", "13204=1", R"(
        playMidi 9 0
        page hunterVoiceA 1
        page hunterVoiceB 1
        page hunterVoiceC 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        mapJump 73 8
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        mapJump 73 9
        page hunterA 1
        page hunterB 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hunterA 1
        page hunterB 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hunterD 1 (group) "数が多いな。"
        page hunterB 1
        page hunterA 1
        page hunterC 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page hunterA 1
        closeEventView
        battle 1025
        s073so001 10
        viewBattleAfter
        openEventView
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        set 13208=1
        evtSet 44 1
        set 701=3210
    )"},
    {"every pick draws 25; battle won", "isAlone 0 0 0; chrRnd 25 25 25 25 25 25", "13204=1", R"(
        playMidi 9 0
        page hunterVoiceA 1
        page hunterVoiceB 1
        page hunterVoiceC 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        mapJump 73 8
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        mapJump 73 9
        page hunterA 1
        page hunterB 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page hunterA 1
        page hunterB 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hunterD 1 (group) "数が多いな。"
        page hunterB 1
        page hunterA 1
        page hunterC 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        page hunterA 1
        closeEventView
        battle 1025
        s073so001 10
        viewBattleAfter
        openEventView
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        set 13208=1
        evtSet 44 1
        set 701=3210
    )"},
    {"every pick draws 26; battle won", "isAlone 0 0 0; chrRnd 26 26 26 26 26 26", "13204=1", R"(
        playMidi 9 0
        page hunterVoiceA 1
        page hunterVoiceB 1
        page hunterVoiceC 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        mapJump 73 8
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        mapJump 73 9
        page hunterA 1
        page hunterB 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hunterA 1
        page hunterB 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hunterD 1 (group) "数が多いな。"
        page hunterB 1
        page hunterA 1
        page hunterC 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page hunterA 1
        closeEventView
        battle 1025
        s073so001 10
        viewBattleAfter
        openEventView
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        set 13208=1
        evtSet 44 1
        set 701=3210
    )"},
    {"every pick draws 27; battle won", "isAlone 0 0 0; chrRnd 27 27 27 27 27 27", "13204=1", R"(
        playMidi 9 0
        page hunterVoiceA 1
        page hunterVoiceB 1
        page hunterVoiceC 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        mapJump 73 8
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        mapJump 73 9
        page hunterA 1
        page hunterB 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hunterA 1
        page hunterB 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hunterD 1 (group) "数が多いな。"
        page hunterB 1
        page hunterA 1
        page hunterC 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hunterA 1
        closeEventView
        battle 1025
        s073so001 10
        viewBattleAfter
        openEventView
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        set 13208=1
        evtSet 44 1
        set 701=3210
    )"},
    {"every pick draws 28; battle won", "isAlone 0 0 0; chrRnd 28 28 28 28 28 28", "13204=1", R"(
        playMidi 9 0
        page hunterVoiceA 1
        page hunterVoiceB 1
        page hunterVoiceC 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        mapJump 73 8
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        mapJump 73 9
        page hunterA 1
        page hunterB 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page hunterA 1
        page hunterB 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hunterD 1 (group) "数が多いな。"
        page hunterB 1
        page hunterA 1
        page hunterC 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page hunterA 1
        page hunterA 1
        closeEventView
        battle 1025
        s073so001 10
        viewBattleAfter
        openEventView
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        set 13208=1
        evtSet 44 1
        set 701=3210
    )"},
    {"every pick draws 29; battle won", "isAlone 0 0 0; chrRnd 29 29 29 29 29 29", "13204=1", R"(
        playMidi 9 0
        page hunterVoiceA 1
        page hunterVoiceB 1
        page hunterVoiceC 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        mapJump 73 8
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        mapJump 73 9
        page hunterA 1
        page hunterB 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page 29 1
        page hunterC 1
        page hunterA 1
        page hunterB 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hunterD 1 (group) "数が多いな。"
        page hunterB 1
        page hunterA 1
        page hunterC 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page 29 1
        page hunterA 1
        closeEventView
        battle 1025
        s073so001 10
        viewBattleAfter
        openEventView
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page 29 1
        page hero 1
        page hero 1
        set 13208=1
        evtSet 44 1
        set 701=3210
    )"},
    {"every pick draws 30; battle won", "isAlone 0 0 0; chrRnd 30 30 30 30 30 30", "13204=1", R"(
        playMidi 9 0
        page hunterVoiceA 1
        page hunterVoiceB 1
        page hunterVoiceC 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        mapJump 73 8
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        mapJump 73 9
        page hunterA 1
        page hunterB 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hunterA 1
        page hunterB 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hunterD 1 (group) "数が多いな。"
        page hunterB 1
        page hunterA 1
        page hunterC 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        page hunterA 1
        closeEventView
        battle 1025
        s073so001 10
        viewBattleAfter
        openEventView
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        set 13208=1
        evtSet 44 1
        set 701=3210
    )"},
    {"every pick draws 31; battle won", "isAlone 0 0 0; chrRnd 31 31 31 31 31 31", "13204=1", R"(
        playMidi 9 0
        page hunterVoiceA 1
        page hunterVoiceB 1
        page hunterVoiceC 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        mapJump 73 8
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        mapJump 73 9
        page hunterA 1
        page hunterB 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page 31 1
        page hunterA 1
        page hunterB 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hunterD 1 (group) "数が多いな。"
        page hunterB 1
        page hunterA 1
        page hunterC 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hunterC 1
        page hunterA 1
        closeEventView
        battle 1025
        s073so001 10
        viewBattleAfter
        openEventView
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        set 13208=1
        evtSet 44 1
        set 701=3210
    )"},
    {"no pick names anyone; battle won", "isAlone 0 0 0; chrRnd noBranch noBranch noBranch noBranch noBranch noBranch", "13204=1", R"(
        playMidi 9 0
        page hunterVoiceA 1
        page hunterVoiceB 1
        page hunterVoiceC 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        mapJump 73 8
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 73 9
        page hunterA 1
        page hunterB 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hunterA 1
        page hunterB 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hunterD 1 (group) "数が多いな。"
        page hunterB 1
        page hunterA 1
        page hunterC 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page hunterA 1
        closeEventView
        battle 1025
        s073so001 10
        viewBattleAfter
        openEventView
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        set 13208=1
        evtSet 44 1
        set 701=3210
    )"},
    {"a party; battle lost", "isAlone 0 0; chrRnd noBranch noBranch noBranch noBranch noBranch; battle 0 {650=2}", "13204=1", R"(
        playMidi 9 0
        page hunterVoiceA 1
        page hunterVoiceB 1
        page hunterVoiceC 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        mapJump 73 8
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 73 9
        page hunterA 1
        page hunterB 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hunterA 1
        page hunterB 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hunterD 1 (group) "数が多いな。"
        page hunterB 1
        page hunterA 1
        page hunterC 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page hunterA 1
        closeEventView
        battle 1025
    )"},
};

// Runs the closing steps that follow a won battle in kC2scene32_10 as a scene of their own, with
// no starting registers: music 114, a hero page, one isAlone query and, in a party, one chrRnd
// pick. Every case ends by setting 13208, calling evtSet 44 1 and setting 701 to 3210. A hero
// alone gets a second hero page and no chrRnd query. With noBranch, nobody speaks between the pick
// and the register writes. A drawn 24 to 31 adds a hero reply after the companion's page, and 29
// gets two pages of each.
const vrtest::SceneCase kC2scene32_10a[] = {
    {"the hero alone", "isAlone 1", "", R"(
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        set 13208=1
        evtSet 44 1
        set 701=3210
    )"},
    {"21 answers", "isAlone 0; chrRnd 21", "", R"(
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        set 13208=1
        evtSet 44 1
        set 701=3210
    )"},
    {"23 answers", "isAlone 0; chrRnd 23", "", R"(
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        set 13208=1
        evtSet 44 1
        set 701=3210
    )"},
    {"24 answers", "isAlone 0; chrRnd 24", "", R"(
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        set 13208=1
        evtSet 44 1
        set 701=3210
    )"},
    {"25 answers", "isAlone 0; chrRnd 25", "", R"(
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        set 13208=1
        evtSet 44 1
        set 701=3210
    )"},
    {"26 answers", "isAlone 0; chrRnd 26", "", R"(
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        set 13208=1
        evtSet 44 1
        set 701=3210
    )"},
    {"27 answers", "isAlone 0; chrRnd 27", "", R"(
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        set 13208=1
        evtSet 44 1
        set 701=3210
    )"},
    {"28 answers", "isAlone 0; chrRnd 28", "", R"(
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        set 13208=1
        evtSet 44 1
        set 701=3210
    )"},
    {"29 answers", "isAlone 0; chrRnd 29", "", R"(
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page 29 1
        page hero 1
        page hero 1
        set 13208=1
        evtSet 44 1
        set 701=3210
    )"},
    {"30 answers", "isAlone 0; chrRnd 30", "", R"(
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        set 13208=1
        evtSet 44 1
        set 701=3210
    )"},
    {"31 answers", "isAlone 0; chrRnd 31", "", R"(
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        set 13208=1
        evtSet 44 1
        set 701=3210
    )"},
    {"nobody answers", "isAlone 0; chrRnd noBranch", "", R"(
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        set 13208=1
        evtSet 44 1
        set 701=3210
    )"},
};

// The farewell plays only when 13208 is 1 and 13209 is not; with no registers, or with 13209
// already set, the trace is just playMidi 2 0. A run ends by setting 13209, calling evtSet 45 1
// and setting 701 to 3212, so the farewell does not repeat. Even a hero alone meets the first and
// third chrRnd queries, though only hero pages follow them. In a party, three picks are answered
// in order; noBranch on the second leaves no page, so the third chrRnd call follows at once.
const vrtest::SceneCase kC2scene32_11[] = {
    {"before the victory: only the music", "", "", R"(
        playMidi 2 0
    )"},
    {"the farewell already played", "", "13208=1 13209=1", R"(
        playMidi 2 0
    )"},
    {"the hero alone", "isAlone 1", "13208=1", R"(
        playMidi 2 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 73 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        set 13209=1
        evtSet 45 1
        set 701=3212
    )"},
    {"every pick draws 21", "isAlone 0; chrRnd 21 21 21", "13208=1", R"(
        playMidi 2 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        mapJump 73 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        set 13209=1
        evtSet 45 1
        set 701=3212
    )"},
    {"every pick draws 23", "isAlone 0; chrRnd 23 23 23", "13208=1", R"(
        playMidi 2 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        mapJump 73 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        set 13209=1
        evtSet 45 1
        set 701=3212
    )"},
    {"every pick draws 24", "isAlone 0; chrRnd 24 24 24", "13208=1", R"(
        playMidi 2 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        mapJump 73 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page 24 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        set 13209=1
        evtSet 45 1
        set 701=3212
    )"},
    {"every pick draws 25", "isAlone 0; chrRnd 25 25 25", "13208=1", R"(
        playMidi 2 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        mapJump 73 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        set 13209=1
        evtSet 45 1
        set 701=3212
    )"},
    {"every pick draws 26", "isAlone 0; chrRnd 26 26 26", "13208=1", R"(
        playMidi 2 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        mapJump 73 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        set 13209=1
        evtSet 45 1
        set 701=3212
    )"},
    {"every pick draws 27", "isAlone 0; chrRnd 27 27 27", "13208=1", R"(
        playMidi 2 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        mapJump 73 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        set 13209=1
        evtSet 45 1
        set 701=3212
    )"},
    {"every pick draws 28", "isAlone 0; chrRnd 28 28 28", "13208=1", R"(
        playMidi 2 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        mapJump 73 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        set 13209=1
        evtSet 45 1
        set 701=3212
    )"},
    {"every pick draws 29", "isAlone 0; chrRnd 29 29 29", "13208=1", R"(
        playMidi 2 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        mapJump 73 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 29 1
        page 29 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        set 13209=1
        evtSet 45 1
        set 701=3212
    )"},
    {"every pick draws 30", "isAlone 0; chrRnd 30 30 30", "13208=1", R"(
        playMidi 2 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        mapJump 73 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        set 13209=1
        evtSet 45 1
        set 701=3212
    )"},
    {"every pick draws 31", "isAlone 0; chrRnd 31 31 31", "13208=1", R"(
        playMidi 2 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        mapJump 73 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        set 13209=1
        evtSet 45 1
        set 701=3212
    )"},
    {"23 last, with 21 and 30: 30 tells what 22 meant", "isAlone 0; chrRnd noBranch noBranch 23", "13208=1 10021=1 10030=1", R"(
        playMidi 2 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 73 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page 23 1
        page 22 1
        page 30 1
        page 23 1
        page 22 1
        set 13209=1
        evtSet 45 1
        set 701=3212
    )"},
    {"23 last, with 21 only: 21 tells it", "isAlone 0; chrRnd noBranch noBranch 23", "13208=1 10021=1", R"(
        playMidi 2 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 73 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page 23 1
        page 22 1
        page 21 1
        page 23 1
        page 22 1
        set 13209=1
        evtSet 45 1
        set 701=3212
    )"},
    {"no pick names anyone", "isAlone 0; chrRnd noBranch noBranch noBranch", "13208=1", R"(
        playMidi 2 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 73 11
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        set 13209=1
        evtSet 45 1
        set 701=3212
    )"},
};

// Has no starting-register condition. Every case ends by setting 701 to 3214 and 13291 to 1 and
// setting the destination to 10700. A party asks for one chrRnd pick, and the pages that follow
// depend on who is drawn: some characters speak once, others twice, and some are answered by the
// hero. The case where 30 is drawn expects seven pages in any order, three from 30 and four from
// the hero. The isAlone case gets a second hero page instead of a pick.
const vrtest::SceneCase kC2scene32_12[] = {
    {"the hero alone", "isAlone 1", "", R"(
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        set 701=3214
        set 13291=1
        setDestination 10700
    )"},
    {"21 answers", "isAlone 0; chrRnd 21", "", R"(
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        set 701=3214
        set 13291=1
        setDestination 10700
    )"},
    {"23 answers", "isAlone 0; chrRnd 23", "", R"(
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page 23 1
        page hero 1
        set 701=3214
        set 13291=1
        setDestination 10700
    )"},
    {"24 answers", "isAlone 0; chrRnd 24", "", R"(
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page 24 1
        page hero 1
        set 701=3214
        set 13291=1
        setDestination 10700
    )"},
    {"25 answers", "isAlone 0; chrRnd 25", "", R"(
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page 25 1
        page hero 1
        set 701=3214
        set 13291=1
        setDestination 10700
    )"},
    {"26 answers", "isAlone 0; chrRnd 26", "", R"(
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page 26 1
        page hero 1
        set 701=3214
        set 13291=1
        setDestination 10700
    )"},
    {"27 answers", "isAlone 0; chrRnd 27", "", R"(
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        set 701=3214
        set 13291=1
        setDestination 10700
    )"},
    {"28 answers", "isAlone 0; chrRnd 28", "", R"(
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        set 701=3214
        set 13291=1
        setDestination 10700
    )"},
    {"29 answers", "isAlone 0; chrRnd 29", "", R"(
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page hero 1
        set 701=3214
        set 13291=1
        setDestination 10700
    )"},
    {"30 answers", "isAlone 0; chrRnd 30", "", R"(
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 7: 30 3, hero 4
        set 701=3214
        set 13291=1
        setDestination 10700
    )"},
    {"31 answers", "isAlone 0; chrRnd 31", "", R"(
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        set 701=3214
        set 13291=1
        setDestination 10700
    )"},
    {"nobody answers", "isAlone 0; chrRnd noBranch", "", R"(
        playMidi 114 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        set 701=3214
        set 13291=1
        setDestination 10700
    )"},
};

// A single case with no scripted answers and no starting registers, so the scene has no branches
// to cover. The expected trace adds 500 gold, sets 13201 and 13220, clears the destination set by
// the earlier slots, ends scenario 3200, and then sets 701 to 3299. That final value follows 3208,
// 3210, 3212 and 3214 from the earlier tables, so 701 rises with each slot that completes.
const vrtest::SceneCase kC2scene32_14[] = {
    {"the reward and the end", "", "", R"(
        playMidi 109 0
        page innkeeper 1
        page innkeeper 1
        page parameter 1
        addGold 500
        set 13201=1
        set 13220=1
        clearDestination
        endScenario 3200
        set 701=3299
    )"},
};

// Checks the scene function c2scene32_08 against every entry of kC2scene32_08, with the chapter's
// shared trace form chap02test::kForm, so each label's trace must match call for call.
TEST(Chap02Scenes, c2scene32_08) { vrtest::expectCases(c2scene32_08, kC2scene32_08, chap02test::kForm); }
// Covers the poachers' scene, including both lost-battle cases, whose expected traces stop at the
// battle call.
TEST(Chap02Scenes, c2scene32_10) { vrtest::expectCases(c2scene32_10, kC2scene32_10, chap02test::kForm); }
// Covers the post-battle steps run on their own, with no starting registers in any case.
TEST(Chap02Scenes, c2scene32_10a) { vrtest::expectCases(c2scene32_10a, kC2scene32_10a, chap02test::kForm); }
// Covers the farewell, including the two cases where register 10030 decides whether 30 or 21
// speaks after character 22.
TEST(Chap02Scenes, c2scene32_11) { vrtest::expectCases(c2scene32_11, kC2scene32_11, chap02test::kForm); }
// Covers the slot-12 scene, whose thirty-answers case depends on the trace form accepting the
// anyOrder line.
TEST(Chap02Scenes, c2scene32_12) { vrtest::expectCases(c2scene32_12, kC2scene32_12, chap02test::kForm); }
// Covers the reward and scenario end; a change to the gold amount or the order of the register
// writes fails here.
TEST(Chap02Scenes, c2scene32_14) { vrtest::expectCases(c2scene32_14, kC2scene32_14, chap02test::kForm); }

// The hero's wish during the cub's visit: one wording for each of the four
// states of characters 22 and 30 (a register other than 1 is absent).
TEST(Chap02Scenario32Slot8Scenes, TheWishIsWordedByCharacters22And30)
{
    // Runs slot 8 once with the visit enabled and the two given values, then returns the message
    // text of the eleventh talk call. With fewer than eleven, it returns an empty string, which
    // the emptiness check below reports. The table cases cannot catch the wording, since their
    // traces do not hold the message text.
    const auto wish = [](int dog, int rosetta) {
        // A fresh rig for each call keeps the registers from one combination from carrying into
        // the next.
        vrtest::SceneRig rig;
        // Register 13200 must be 1, or the scene takes the short path with no visit and too few
        // messages to reach index 10.
        rig.reg(13200) = 1;
        rig.reg(10022) = dog;
        rig.reg(10030) = rosetta;
        // A default TraceForm is used rather than chap02test::kForm, since the test needs each
        // call's string arguments, not the formatted trace.
        const auto calls = rig.run(c2scene32_08, vrtest::TraceForm{}).calls;
        // The wish is the fifth page after the cub comes out (the jump to the
        // forest's 6).
        std::vector<std::string> lines;
        // Only takeCharaTalkMess calls are collected, so sound, jump and set calls do not shift
        // the index of the wish.
        for (const auto& call : calls)
            if (call.name == "takeCharaTalkMess")
                lines.push_back(call.strArgs.at(SREG_MESSAGE));
        // Index 10 is the eleventh collected message; the size check returns an empty string
        // rather than letting vector indexing run past the end.
        return lines.size() > 10 ? lines[10] : std::string();
    };
    // The four combinations in order: both present (1,1), only 22 (1,0), only 30 (0,1), and
    // neither (0,0). Index 3 thus holds the no-companion wording used at the end.
    const std::string texts[] = {wish(1, 1), wish(1, 0), wish(0, 1), wish(0, 0)};
    // Each wording must exist, and the inner loop compares every pair once: six comparisons for
    // four texts, from (0,1) to (2,3).
    for (int i = 0; i < 4; ++i) {
        // An empty text means the scene produced at most ten talk messages, which points to a
        // missing visit or a change in the page count before the wish.
        EXPECT_FALSE(texts[i].empty()) << i;
        // Starting j at i + 1 skips self-comparison and avoids checking a pair twice; the streamed
        // indices name the pair that matched.
        for (int j = i + 1; j < 4; ++j)
            EXPECT_NE(texts[i], texts[j]) << i << " " << j;
    }
    // Runs both registers with 2 and expects the same text as both set to 0. A scene that checked
    // for any nonzero value would pick another wording and fail here.
    EXPECT_EQ(wish(2, 2), texts[3]);
}

} // namespace

