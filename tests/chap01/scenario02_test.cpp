// Scenario 2's scenes traced against the recording resident: the offer and
// its answers, every arm of the picks, the alone tests, the party flags and
// the battle won and lost.
#include <gtest/gtest.h>

#include "chap01_cases.h"
#include "scene_trace.h"

namespace {

// Cases for c1scene02_09, which draws up to eleven picks and makes four alone tests. Eight picks
// come first, and the seventh draws from the list without 26, so the answer 26 there gives the
// hero's page. Each of the ninth to eleventh picks follows one of the last three tests and is
// drawn only when that test finds company. The tests compare with != 0, so answers 1, 2, -1 and 3
// all mean alone and pick the girl's alone text; no answer picks the group text. A chrRnd answer
// of 0 leaves that pick to the hero and moves later answers on to later picks.
const vrtest::SceneCase kC1scene02_09[] = {
    {"the first alone test changes only the girl's text", "", "", R"(
        mapJump 39 9
        playMidi 10 0
        set 10209=1
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        mapJump 39 5
        page 【　旅の少女　】 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        mapJump 39 5
        stopMidi 0
        page 【　旅の少女　】 1
        playMidi 12 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        page 【　旅の少女　】 1
        page 【　旅の少女　】 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        page 【　旅の少女　】 1
        page 【　旅の少女　】 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        page 【　旅の少女　】 1
        playMidi 15 0
        page 【　旅の少女　】 1
        page 【　旅の少女　】 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        page 【　旅の少女　】 1
        page 【　旅の少女　】 1
        chrRnd 21 23 24 25 27 28 29 30
        page hero 1
        page 【　旅の少女　】 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 (!= 0)
        page 【　旅の少女　】 1 (group) "賑やかなパーティなんだね。"
        page 【　旅の少女　】 1
        page hero 1
        set 10205=1
        page hero 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        isAlone 21 23 24 25 26 27 28 29 30 (!= 0)
        chrRnd 21 23 24 25 26 27 28 29 30
        playMidi 12 0
        page hero 1
        page 【　旅の少女　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 (!= 0)
        chrRnd 21 23 24 25 26 27 28 29 30
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 (!= 0)
        chrRnd 21 23 24 25 26 27 28 29 30
        mapJump 39 10
        set 10203=1
        addParty 11
        setDestination 11000
        set 701=204
        evtSet 42 1
    )"},
    {"with 21, every differing arm, alone", "chrRnd 21 28 29 26 24 23 26 29; isAlone 1 1 1 1", "10021=1", R"(
        mapJump 39 9
        playMidi 10 0
        set 10209=1
        chrRnd 21 23 24 25 26 27 28 29 30
        page 21 1
        page hero 1
        mapJump 39 5
        page 【　旅の少女　】 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page 28 1
        page hero 1
        mapJump 39 5
        stopMidi 0
        page 【　旅の少女　】 1
        playMidi 12 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page 29 1
        page hero 1
        page 【　旅の少女　】 1
        page 【　旅の少女　】 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page 26 1
        page hero 1
        page 【　旅の少女　】 1
        page 【　旅の少女　】 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page 24 1
        page hero 1
        page 【　旅の少女　】 1
        playMidi 15 0
        page 【　旅の少女　】 1
        page 【　旅の少女　】 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page 23 1
        page 【　旅の少女　】 1
        page 【　旅の少女　】 1
        chrRnd 21 23 24 25 27 28 29 30
        page hero 1
        page 【　旅の少女　】 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page 29 1
        page 【　旅の少女　】 1
        page 21 1
        page 【　旅の少女　】 1
        isAlone 21 23 24 25 26 27 28 29 30 (!= 0)
        page 【　旅の少女　】 1 (alone) "あなたはひとりで旅をしているの？"
        page 【　旅の少女　】 1
        page hero 1
        set 10205=1
        page hero 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        isAlone 21 23 24 25 26 27 28 29 30 (!= 0)
        page 【　旅の少女　】 1
        playMidi 12 0
        page hero 1
        page 【　旅の少女　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 (!= 0)
        page hero 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        page 22 1
        page 【　旅の少女　】 1
        page 21 1
        page 【　旅の少女　】 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 (!= 0)
        page 31 1
        mapJump 39 10
        set 10203=1
        addParty 11
        setDestination 11000
        set 701=204
        evtSet 42 1
    )"},
    {"alone by answers other than 1", "isAlone 2 -1 3 2", "", R"(
        mapJump 39 9
        playMidi 10 0
        set 10209=1
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        mapJump 39 5
        page 【　旅の少女　】 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        mapJump 39 5
        stopMidi 0
        page 【　旅の少女　】 1
        playMidi 12 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        page 【　旅の少女　】 1
        page 【　旅の少女　】 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        page 【　旅の少女　】 1
        page 【　旅の少女　】 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        page 【　旅の少女　】 1
        playMidi 15 0
        page 【　旅の少女　】 1
        page 【　旅の少女　】 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        page 【　旅の少女　】 1
        page 【　旅の少女　】 1
        chrRnd 21 23 24 25 27 28 29 30
        page hero 1
        page 【　旅の少女　】 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 (!= 0)
        page 【　旅の少女　】 1 (alone) "あなたはひとりで旅をしているの？"
        page 【　旅の少女　】 1
        page hero 1
        set 10205=1
        page hero 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        isAlone 21 23 24 25 26 27 28 29 30 (!= 0)
        page 【　旅の少女　】 1
        playMidi 12 0
        page hero 1
        page 【　旅の少女　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 (!= 0)
        page hero 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 (!= 0)
        page 31 1
        mapJump 39 10
        set 10203=1
        addParty 11
        setDestination 11000
        set 701=204
        evtSet 42 1
    )"},
    {"in company, the differing arms", "chrRnd 25 0 0 29 0 0 0 26 27 25 30", "", R"(
        mapJump 39 9
        playMidi 10 0
        set 10209=1
        chrRnd 21 23 24 25 26 27 28 29 30
        page 25 1
        mapJump 39 5
        page 【　旅の少女　】 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        mapJump 39 5
        stopMidi 0
        page 【　旅の少女　】 1
        playMidi 12 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        page 【　旅の少女　】 1
        page 【　旅の少女　】 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page 29 1
        page hero 1
        page 【　旅の少女　】 1
        page 【　旅の少女　】 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        page 【　旅の少女　】 1
        playMidi 15 0
        page 【　旅の少女　】 1
        page 【　旅の少女　】 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        page 【　旅の少女　】 1
        page 【　旅の少女　】 1
        chrRnd 21 23 24 25 27 28 29 30
        page hero 1
        page 【　旅の少女　】 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page 26 1
        page 【　旅の少女　】 1
        isAlone 21 23 24 25 26 27 28 29 30 (!= 0)
        page 【　旅の少女　】 1 (group) "賑やかなパーティなんだね。"
        page 【　旅の少女　】 1
        page hero 1
        set 10205=1
        page hero 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        isAlone 21 23 24 25 26 27 28 29 30 (!= 0)
        chrRnd 21 23 24 25 26 27 28 29 30
        page 27 1
        playMidi 12 0
        page hero 1
        page 【　旅の少女　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 (!= 0)
        chrRnd 21 23 24 25 26 27 28 29 30
        page 25 1
        page hero 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 (!= 0)
        chrRnd 21 23 24 25 26 27 28 29 30
        page 30 1
        page 31 1
        mapJump 39 10
        set 10203=1
        addParty 11
        setDestination 11000
        set 701=204
        evtSet 42 1
    )"},
    {"in company, standard arms", "chrRnd 0 0 0 0 0 0 0 0 0 27 21", "", R"(
        mapJump 39 9
        playMidi 10 0
        set 10209=1
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        mapJump 39 5
        page 【　旅の少女　】 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        mapJump 39 5
        stopMidi 0
        page 【　旅の少女　】 1
        playMidi 12 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        page 【　旅の少女　】 1
        page 【　旅の少女　】 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        page 【　旅の少女　】 1
        page 【　旅の少女　】 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        page 【　旅の少女　】 1
        playMidi 15 0
        page 【　旅の少女　】 1
        page 【　旅の少女　】 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        page 【　旅の少女　】 1
        page 【　旅の少女　】 1
        chrRnd 21 23 24 25 27 28 29 30
        page hero 1
        page 【　旅の少女　】 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 (!= 0)
        page 【　旅の少女　】 1 (group) "賑やかなパーティなんだね。"
        page 【　旅の少女　】 1
        page hero 1
        set 10205=1
        page hero 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        isAlone 21 23 24 25 26 27 28 29 30 (!= 0)
        chrRnd 21 23 24 25 26 27 28 29 30
        playMidi 12 0
        page hero 1
        page 【　旅の少女　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 (!= 0)
        chrRnd 21 23 24 25 26 27 28 29 30
        page 27 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        page hero 1
        page 【　旅の少女　】 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 (!= 0)
        chrRnd 21 23 24 25 26 27 28 29 30
        page 21 1
        mapJump 39 10
        set 10203=1
        addParty 11
        setDestination 11000
        set 701=204
        evtSet 42 1
    )"},
};

// Cases for c1scene02_10. Its first pick decides one arm: 27 and 28 speak two pages, 21 speaks
// one, and nobody leaves a hero page. The second pick is never answered and leaves the hero's
// page. The alone test before the battle changes no page, so alone and company runs list the same
// lines. A battle answer stops the trace at battle 1002; otherwise the run goes through s037so001
// 85 and openEventView into kC1scene02_10a's lines. Answers go one per test, so in the 28 case
// isAlone 1 goes to the != 0 test. The == 1 test after the battle then gets none and shows the
// group text.
const vrtest::SceneCase kC1scene02_10[] = {
    {"the alone test changes only the mage's texts", "", "", R"(
        playMidi 10 0
        mapJump 37 83
        page 【　グラウス　】 1
        page 【　グラウス　】 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        page 【　グラウス　】 1
        page 【　グラウス　】 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 (!= 0)
        page 【　グラウス　】 1
        page hero 1
        page 【　グラウス　】 1
        page 【　グラウス　】 1
        page 【　グラウス　】 1
        closeEventView
        battle 1002
        s037so001 85
        viewBattleAfter
        openEventView
        playMidi 103 -1
        mapJump 37 1
        page 【　グラウス　】 1
        isAlone 21 23 24 25 26 27 28 29 30 (== 1)
        page hero 1 (group) "みんなのおかげだ。"
        page 【　グラウス　】 1
        chrRnd 21 29
        page hero 1
        page hero 1
        page 【　グラウス　】 1
        mapJump 37 3
        playMidi 15 0
        page 31 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        page 31 1
        page 31 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        page 【　グラウス　】 1
        page 31 1
        page 31 1
        page 【　グラウス　】 1
        page 31 1
        page 31 1
        page 31 1
        page 【　グラウス　】 1
        page 31 1
        page hero 1
        page 【　グラウス　】 1
        set 701=206
        set 10206=1
        mapJump 37 2
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"27 picked, battle lost", "chrRnd 27; battle 0 {650=3}", "", R"(
        playMidi 10 0
        mapJump 37 83
        page 【　グラウス　】 1
        page 【　グラウス　】 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page 27 1
        page 27 1
        page 【　グラウス　】 1
        page 【　グラウス　】 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 (!= 0)
        page 【　グラウス　】 1
        page hero 1
        page 【　グラウス　】 1
        page 【　グラウス　】 1
        page 【　グラウス　】 1
        closeEventView
        battle 1002
    )"},
    {"28 picked, alone, battle won", "chrRnd 28; isAlone 1", "", R"(
        playMidi 10 0
        mapJump 37 83
        page 【　グラウス　】 1
        page 【　グラウス　】 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page 28 1
        page 28 1
        page 【　グラウス　】 1
        page 【　グラウス　】 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 (!= 0)
        page 【　グラウス　】 1
        page hero 1
        page 【　グラウス　】 1
        page 【　グラウス　】 1
        page 【　グラウス　】 1
        closeEventView
        battle 1002
        s037so001 85
        viewBattleAfter
        openEventView
        playMidi 103 -1
        mapJump 37 1
        page 【　グラウス　】 1
        isAlone 21 23 24 25 26 27 28 29 30 (== 1)
        page hero 1 (group) "みんなのおかげだ。"
        page 【　グラウス　】 1
        chrRnd 21 29
        page hero 1
        page hero 1
        page 【　グラウス　】 1
        mapJump 37 3
        playMidi 15 0
        page 31 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        page 31 1
        page 31 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        page 【　グラウス　】 1
        page 31 1
        page 31 1
        page 【　グラウス　】 1
        page 31 1
        page 31 1
        page 31 1
        page 【　グラウス　】 1
        page 31 1
        page hero 1
        page 【　グラウス　】 1
        set 701=206
        set 10206=1
        mapJump 37 2
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"21 picked, battle won", "chrRnd 21", "", R"(
        playMidi 10 0
        mapJump 37 83
        page 【　グラウス　】 1
        page 【　グラウス　】 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page 21 1
        page 【　グラウス　】 1
        page 【　グラウス　】 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 (!= 0)
        page 【　グラウス　】 1
        page hero 1
        page 【　グラウス　】 1
        page 【　グラウス　】 1
        page 【　グラウス　】 1
        closeEventView
        battle 1002
        s037so001 85
        viewBattleAfter
        openEventView
        playMidi 103 -1
        mapJump 37 1
        page 【　グラウス　】 1
        isAlone 21 23 24 25 26 27 28 29 30 (== 1)
        page hero 1 (group) "みんなのおかげだ。"
        page 【　グラウス　】 1
        chrRnd 21 29
        page hero 1
        page hero 1
        page 【　グラウス　】 1
        mapJump 37 3
        playMidi 15 0
        page 31 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        page 31 1
        page 31 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        page 【　グラウス　】 1
        page 31 1
        page 31 1
        page 【　グラウス　】 1
        page 31 1
        page 31 1
        page 31 1
        page 【　グラウス　】 1
        page 31 1
        page hero 1
        page 【　グラウス　】 1
        set 701=206
        set 10206=1
        mapJump 37 2
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"nobody picked, alone, battle lost", "isAlone 1; battle 0 {650=3}", "", R"(
        playMidi 10 0
        mapJump 37 83
        page 【　グラウス　】 1
        page 【　グラウス　】 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        page 【　グラウス　】 1
        page 【　グラウス　】 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 (!= 0)
        page 【　グラウス　】 1
        page hero 1
        page 【　グラウス　】 1
        page 【　グラウス　】 1
        page 【　グラウス　】 1
        closeEventView
        battle 1002
    )"},
};

// Cases for c1scene02_10a. Its first pick draws from 21 29, and the next two draw from the
// nine-entry list. Its one alone test compares with == 1, so isAlone 1 gives the hero's alone text
// and isAlone 2 the group one. This is unlike c1scene02_09, where 2 counts as alone. At the first
// pick, 21 speaks one page before the hero, 29 speaks two pages and then 31 speaks, and 30 leaves
// the two hero pages. The answer is used up either way, so in chrRnd 30 24 the 24 still lands on
// the second pick.
const vrtest::SceneCase kC1scene02_10a[] = {
    {"the alone test changes only the hero's text", "", "", R"(
        playMidi 103 -1
        mapJump 37 1
        page 【　グラウス　】 1
        isAlone 21 23 24 25 26 27 28 29 30 (== 1)
        page hero 1 (group) "みんなのおかげだ。"
        page 【　グラウス　】 1
        chrRnd 21 29
        page hero 1
        page hero 1
        page 【　グラウス　】 1
        mapJump 37 3
        playMidi 15 0
        page 31 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        page 31 1
        page 31 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        page 【　グラウス　】 1
        page 31 1
        page 31 1
        page 【　グラウス　】 1
        page 31 1
        page 31 1
        page 31 1
        page 【　グラウス　】 1
        page 31 1
        page hero 1
        page 【　グラウス　】 1
        set 701=206
        set 10206=1
        mapJump 37 2
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"21 answers, alone", "isAlone 1; chrRnd 21 24", "", R"(
        playMidi 103 -1
        mapJump 37 1
        page 【　グラウス　】 1
        isAlone 21 23 24 25 26 27 28 29 30 (== 1)
        page hero 1 (alone) "ひとりじゃ危なかった。"
        page 【　グラウス　】 1
        chrRnd 21 29
        page 21 1
        page hero 1
        page 【　グラウス　】 1
        mapJump 37 3
        playMidi 15 0
        page 31 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page 24 1
        page 31 1
        page 31 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        page 【　グラウス　】 1
        page 31 1
        page 31 1
        page 【　グラウス　】 1
        page 31 1
        page 31 1
        page 31 1
        page 【　グラウス　】 1
        page 31 1
        page hero 1
        page 【　グラウス　】 1
        set 701=206
        set 10206=1
        mapJump 37 2
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"29 answers, then 31", "chrRnd 29 24", "", R"(
        playMidi 103 -1
        mapJump 37 1
        page 【　グラウス　】 1
        isAlone 21 23 24 25 26 27 28 29 30 (== 1)
        page hero 1 (group) "みんなのおかげだ。"
        page 【　グラウス　】 1
        chrRnd 21 29
        page 29 1
        page 29 1
        page 31 1
        page hero 1
        page 【　グラウス　】 1
        mapJump 37 3
        playMidi 15 0
        page 31 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page 24 1
        page 31 1
        page 31 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        page 【　グラウス　】 1
        page 31 1
        page 31 1
        page 【　グラウス　】 1
        page 31 1
        page 31 1
        page 31 1
        page 【　グラウス　】 1
        page 31 1
        page hero 1
        page 【　グラウス　】 1
        set 701=206
        set 10206=1
        mapJump 37 2
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"30 is not asked, alone answer 2 is company", "isAlone 2; chrRnd 30 24", "", R"(
        playMidi 103 -1
        mapJump 37 1
        page 【　グラウス　】 1
        isAlone 21 23 24 25 26 27 28 29 30 (== 1)
        page hero 1 (group) "みんなのおかげだ。"
        page 【　グラウス　】 1
        chrRnd 21 29
        page hero 1
        page hero 1
        page 【　グラウス　】 1
        mapJump 37 3
        playMidi 15 0
        page 31 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page 24 1
        page 31 1
        page 31 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        page 【　グラウス　】 1
        page 31 1
        page 31 1
        page 【　グラウス　】 1
        page 31 1
        page 31 1
        page 31 1
        page 【　グラウス　】 1
        page 31 1
        page hero 1
        page 【　グラウス　】 1
        set 701=206
        set 10206=1
        mapJump 37 2
        mapShow 78 0 1 10 0 0 0 2
    )"},
};

// Cases for c1scene02_08. It has two picks from the nine-entry list, and a third, from the list
// without 26, only when the second answer is 26. In the first pick 21, 29 and 30 speak alone,
// while 24, 25, 27 and 28 are followed by a hero page. In the second pick, 24 skips mapJump 39 7;
// 21, 27 and 28 speak once; 29 speaks once then the hero; 25 twice between hero pages; and 30
// three times. A third-pick 29 with 10025=1 preset adds five pages from 25, the hero and 29. An
// answer of 26 there, outside that list, still speaks.
const vrtest::SceneCase kC1scene02_08[] = {
    {"24 in both picks: no place step", "chrRnd 24 24", "", R"(
        playMidi 9 0
        chrRnd 21 23 24 25 26 27 28 29 30
        page 24 1
        page hero 1
        mapJump 39 5
        page 【　旅の少女　】 1
        mapJump 39 6
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page 24 1
        page hero 1
        set 10208=1
        stopMidi 0
        evtSet 41 1
        playMidi -1 0
    )"},
    {"21 in both picks", "chrRnd 21 21", "", R"(
        playMidi 9 0
        chrRnd 21 23 24 25 26 27 28 29 30
        page 21 1
        mapJump 39 5
        page 【　旅の少女　】 1
        mapJump 39 6
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30
        mapJump 39 7
        page 21 1
        set 10208=1
        stopMidi 0
        evtSet 41 1
        playMidi -1 0
    )"},
    {"no pick answered", "", "", R"(
        playMidi 9 0
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        mapJump 39 5
        page 【　旅の少女　】 1
        mapJump 39 6
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30
        mapJump 39 7
        page hero 1
        page hero 1
        set 10208=1
        stopMidi 0
        evtSet 41 1
        playMidi -1 0
    )"},
    {"25, then 23", "chrRnd 25 23", "", R"(
        playMidi 9 0
        chrRnd 21 23 24 25 26 27 28 29 30
        page 25 1
        page hero 1
        mapJump 39 5
        page 【　旅の少女　】 1
        mapJump 39 6
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30
        mapJump 39 7
        page hero 1
        page 23 1
        page hero 1
        set 10208=1
        stopMidi 0
        evtSet 41 1
        playMidi -1 0
    )"},
    {"27, then 25", "chrRnd 27 25", "", R"(
        playMidi 9 0
        chrRnd 21 23 24 25 26 27 28 29 30
        page 27 1
        page hero 1
        mapJump 39 5
        page 【　旅の少女　】 1
        mapJump 39 6
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30
        mapJump 39 7
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        set 10208=1
        stopMidi 0
        evtSet 41 1
        playMidi -1 0
    )"},
    {"26's pick gives 29, 25 in the party", "chrRnd 28 26 29", "10025=1", R"(
        playMidi 9 0
        chrRnd 21 23 24 25 26 27 28 29 30
        page 28 1
        page hero 1
        mapJump 39 5
        page 【　旅の少女　】 1
        mapJump 39 6
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30
        mapJump 39 7
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30
        page 29 1
        page hero 1
        page 25 1
        page hero 1
        page 29 1
        page 25 1
        page hero 1
        set 10208=1
        stopMidi 0
        evtSet 41 1
        playMidi -1 0
    )"},
    {"26's pick gives 29, 25 not in the party", "chrRnd 29 26 29", "", R"(
        playMidi 9 0
        chrRnd 21 23 24 25 26 27 28 29 30
        page 29 1
        mapJump 39 5
        page 【　旅の少女　】 1
        mapJump 39 6
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30
        mapJump 39 7
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30
        page 29 1
        page hero 1
        set 10208=1
        stopMidi 0
        evtSet 41 1
        playMidi -1 0
    )"},
    {"26's pick gives 26 itself", "chrRnd 30 26 26", "10025=1", R"(
        playMidi 9 0
        chrRnd 21 23 24 25 26 27 28 29 30
        page 30 1
        mapJump 39 5
        page 【　旅の少女　】 1
        mapJump 39 6
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30
        mapJump 39 7
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30
        page 26 1
        set 10208=1
        stopMidi 0
        evtSet 41 1
        playMidi -1 0
    )"},
    {"26's pick gives 24", "chrRnd 0 26 24", "", R"(
        playMidi 9 0
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        mapJump 39 5
        page 【　旅の少女　】 1
        mapJump 39 6
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30
        mapJump 39 7
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30
        page 24 1
        set 10208=1
        stopMidi 0
        evtSet 41 1
        playMidi -1 0
    )"},
    {"27 in the second pick", "chrRnd 0 27", "", R"(
        playMidi 9 0
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        mapJump 39 5
        page 【　旅の少女　】 1
        mapJump 39 6
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30
        mapJump 39 7
        page 27 1
        set 10208=1
        stopMidi 0
        evtSet 41 1
        playMidi -1 0
    )"},
    {"28 in the second pick", "chrRnd 0 28", "", R"(
        playMidi 9 0
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        mapJump 39 5
        page 【　旅の少女　】 1
        mapJump 39 6
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30
        mapJump 39 7
        page 28 1
        set 10208=1
        stopMidi 0
        evtSet 41 1
        playMidi -1 0
    )"},
    {"29 in the second pick", "chrRnd 0 29", "", R"(
        playMidi 9 0
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        mapJump 39 5
        page 【　旅の少女　】 1
        mapJump 39 6
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30
        mapJump 39 7
        page 29 1
        page hero 1
        set 10208=1
        stopMidi 0
        evtSet 41 1
        playMidi -1 0
    )"},
    {"30 in the second pick", "chrRnd 0 30", "", R"(
        playMidi 9 0
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        mapJump 39 5
        page 【　旅の少女　】 1
        mapJump 39 6
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30
        mapJump 39 7
        page hero 1
        page 30 1
        page hero 1
        page 30 1
        page 30 1
        page hero 1
        set 10208=1
        stopMidi 0
        evtSet 41 1
        playMidi -1 0
    )"},
};

// Cases for c1scene02_01. messSelectStart 1 takes the job and runs two picks. The first draws from
// 21 23 25 26 27 29: 24 is outside the list and leaves the hero's page, 26 speaks before a hero
// page, and 21 speaks alone. The second draws from the nine-entry list: 23 speaks before a hero
// page, and 30 or 28 speak alone. The taken job writes 10200=1, startScenario 200, 262=1 and
// 701=202 before mapJump 408 1. Answer 2 gives one refusal page and writes nothing, and with no
// answer the trace ends at choose.
const vrtest::SceneCase kC1scene02_01[] = {
    {"job taken, 26 and 23 speak", "messSelectStart 1; chrRnd 26 23", "", R"(
        playMidi 109 0
        page 【　魔導師　】 2
        choose 2 [16 16]
        page hero 1
        page 【　魔導師　】 1
        chrRnd 21 23 25 26 27 29
        page 26 1
        page hero 1
        page 【　魔導師　】 1
        page hero 1
        page 【　魔導師　】 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page 23 1
        page hero 1
        page 【　グラウス　】 2
        page hero 1
        page 【　グラウス　】 1
        page hero 1
        page 【　グラウス　】 1
        set 10200=1
        startScenario 200
        set 262=1
        set 701=202
        mapJump 408 1
    )"},
    {"job taken, 24 is not offered first", "messSelectStart 1; chrRnd 24 30", "", R"(
        playMidi 109 0
        page 【　魔導師　】 2
        choose 2 [16 16]
        page hero 1
        page 【　魔導師　】 1
        chrRnd 21 23 25 26 27 29
        page hero 1
        page 【　魔導師　】 1
        page hero 1
        page 【　魔導師　】 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page 30 1
        page 【　グラウス　】 2
        page hero 1
        page 【　グラウス　】 1
        page hero 1
        page 【　グラウス　】 1
        set 10200=1
        startScenario 200
        set 262=1
        set 701=202
        mapJump 408 1
    )"},
    {"job taken, 21 first, nobody second", "messSelectStart 1; chrRnd 21", "", R"(
        playMidi 109 0
        page 【　魔導師　】 2
        choose 2 [16 16]
        page hero 1
        page 【　魔導師　】 1
        chrRnd 21 23 25 26 27 29
        page 21 1
        page 【　魔導師　】 1
        page hero 1
        page 【　魔導師　】 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        page 【　グラウス　】 2
        page hero 1
        page 【　グラウス　】 1
        page hero 1
        page 【　グラウス　】 1
        set 10200=1
        startScenario 200
        set 262=1
        set 701=202
        mapJump 408 1
    )"},
    {"job taken, nobody first, 28 second", "messSelectStart 1; chrRnd 0 28", "", R"(
        playMidi 109 0
        page 【　魔導師　】 2
        choose 2 [16 16]
        page hero 1
        page 【　魔導師　】 1
        chrRnd 21 23 25 26 27 29
        page hero 1
        page 【　魔導師　】 1
        page hero 1
        page 【　魔導師　】 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page 28 1
        page 【　グラウス　】 2
        page hero 1
        page 【　グラウス　】 1
        page hero 1
        page 【　グラウス　】 1
        set 10200=1
        startScenario 200
        set 262=1
        set 701=202
        mapJump 408 1
    )"},
    {"declined: one page, nothing written", "messSelectStart 2", "", R"(
        playMidi 109 0
        page 【　魔導師　】 2
        choose 2 [16 16]
        page 【　魔導師　】 1
    )"},
    {"no answer: nothing after the choice", "", "", R"(
        playMidi 109 0
        page 【　魔導師　】 2
        choose 2 [16 16]
    )"},
};

// Cases for c1scene02_04, each with 262=1 preset. The trace opens with stopMidi 0 and set 262=0,
// so the 262=1 that c1scene02_01 writes is spent here. The first pick draws from nine ids and the
// second from a list without 24 and 26. In the second pick, 23 speaks before a hero page, 30 and
// 28 speak before a グラウス page, and nobody or 24 gives two hero pages. The third case joins with |
// a run with no second answer and a run answering 24, and its name gives both the trace below.
// Every run ends with set 10202=1 and setDestination 20800.
const vrtest::SceneCase kC1scene02_04[] = {
    {"23 in the second pick", "chrRnd 25 23", "262=1", R"(
        stopMidi 0
        set 262=0
        playMidi 10 0
        page 【　グラウス　】 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page 25 1
        page 【　グラウス　】 1
        chrRnd 21 23 25 27 28 29 30
        page 23 1
        page hero 1
        page 【　グラウス　】 1
        page hero 1
        set 10202=1
        mapShow 127 0 7 3 0 0 0 2
        setDestination 20800
    )"},
    {"30 in the second pick", "chrRnd 25 30", "262=1", R"(
        stopMidi 0
        set 262=0
        playMidi 10 0
        page 【　グラウス　】 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page 25 1
        page 【　グラウス　】 1
        chrRnd 21 23 25 27 28 29 30
        page 30 1
        page 【　グラウス　】 1
        page hero 1
        set 10202=1
        mapShow 127 0 7 3 0 0 0 2
        setDestination 20800
    )"},
    {"nobody or 24 second: the hero twice", "chrRnd 25 | chrRnd 25 24", "262=1", R"(
        stopMidi 0
        set 262=0
        playMidi 10 0
        page 【　グラウス　】 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page 25 1
        page 【　グラウス　】 1
        chrRnd 21 23 25 27 28 29 30
        page hero 1
        page hero 1
        page 【　グラウス　】 1
        page hero 1
        set 10202=1
        mapShow 127 0 7 3 0 0 0 2
        setDestination 20800
    )"},
    {"nobody first, 28 second", "chrRnd 0 28", "262=1", R"(
        stopMidi 0
        set 262=0
        playMidi 10 0
        page 【　グラウス　】 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        page 【　グラウス　】 1
        chrRnd 21 23 25 27 28 29 30
        page 28 1
        page 【　グラウス　】 1
        page hero 1
        set 10202=1
        mapShow 127 0 7 3 0 0 0 2
        setDestination 20800
    )"},
};

// Case for c1scene02_11 with 47=2 preset. 31, the hero and the tavern master trade pages. The run
// then undoes scenario 2's setup: removeParty 11 after the addParty 11 of c1scene02_09,
// clearDestination, and endScenario 200 after the startScenario 200 of c1scene02_01. It finishes
// with set 701=299 and a map jump. Across the scenario, the 701 values the traces write go 202,
// 204, 206 and then 299 here.
const vrtest::SceneCase kC1scene02_11[] = {
    {"The farewell at the tavern", "", "47=2", R"(
        playMidi 108 0
        page 31 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page 31 1
        page 31 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page 31 1
        page tavernMaster 1
        set 10201=1
        removeParty 11
        clearDestination
        endScenario 200
        set 701=299
        mapJump 38 76
    )"},
};

// In kC1scene02_09's tail, 31 speaks the last page in alone runs and after a 30 in the eleventh
// pick, but not after 21 or an unanswered pick. Presetting 10021=1 adds pages from 21, and near
// the end from 22 and 21. Every run ends with set 10203=1, addParty 11, set 701=204 and evtSet 42
// 1.
TEST(Chap01Scenes, c1scene02_09) { vrtest::expectCases(c1scene02_09, kC1scene02_09, chap01test::kForm); }
// Each won run in kC1scene02_10 ends with set 701=206, set 10206=1, mapJump 37 2 and the map show,
// as c1scene02_10a's runs do. So a change to that sub-scene must show in both tables.
TEST(Chap01Scenes, c1scene02_10) { vrtest::expectCases(c1scene02_10, kC1scene02_10, chap01test::kForm); }
// The unanswered case of kC1scene02_10a equals the lines after openEventView in the won runs of
// kC1scene02_10.
TEST(Chap01Scenes, c1scene02_10a) { vrtest::expectCases(c1scene02_10a, kC1scene02_10a, chap01test::kForm); }
// Every kC1scene02_08 run ends with set 10208=1, evtSet 41 1 and playMidi -1 0. An unanswered
// second pick gives two hero pages, and 23 there speaks between two.
TEST(Chap01Scenes, c1scene02_08) { vrtest::expectCases(c1scene02_08, kC1scene02_08, chap01test::kForm); }
// The 262=1 that this scene writes is the value kC1scene02_04 presets. The startScenario 200 here
// is closed by the endScenario 200 of c1scene02_11.
TEST(Chap01Scenes, c1scene02_01) { vrtest::expectCases(c1scene02_01, kC1scene02_01, chap01test::kForm); }
// Every kC1scene02_04 case presets 262=1, since each trace starts by clearing it.
TEST(Chap01Scenes, c1scene02_04) { vrtest::expectCases(c1scene02_04, kC1scene02_04, chap01test::kForm); }
// kC1scene02_11 holds a single case and needs 47=2 preset.
TEST(Chap01Scenes, c1scene02_11) { vrtest::expectCases(c1scene02_11, kC1scene02_11, chap01test::kForm); }

// As in scenario 1, only the sub-scene that a won battle runs into goes to the two sweeps: here
// c1scene02_10a after c1scene02_10's battle 1002. Each sweep takes a list of name and scene pairs,
// and both must return true.
TEST(Chap01Scenario02Scenes, TheSubSceneIsSwept)
{
    // The list is written out again for the second sweep, so a new sub-scene must be added to
    // both.
    EXPECT_TRUE(vrtest::abortSweep({{"c1scene02_10a", c1scene02_10a}}));
    EXPECT_TRUE(vrtest::noResidentSweep({{"c1scene02_10a", c1scene02_10a}}));
}

} // namespace
