// Scenario 46 on the mountain: the dragon's bones and the objections, the
// rival party, its battle and retreat, the gravekeeper's gift, and the fang
// handed over, which opens scenario 47.
#include <gtest/gtest.h>

#include "chap04_cases.h"

namespace {

// messSelectStart picks the end. Answer 1 alone takes the fang by force: subLove 0 5, 14613,
// 14620, destination 10500. Answer 1 in company traces the objections, then subLove 0 3 and
// addHurt 0 1. Answer 2 changes neither, and 0 stops at the choose. Every case sets 14612=1 and
// evtSet 41 1. Objectors come from the member flags in ascending order; the first objector's pages
// end with set 14614=1 and the rest stay short. A preset 14614=1 keeps every objector short, as
// with 25, 27 and 30 in the fourth case. Five isAlone answers serve answer 1 and four serve the
// others, whose trace lacks the post-choice check.
const vrtest::SceneCase kC4scene46_12[] = {
    {"alone, the fang by force", "isAlone 1 1 1 1 1; messSelectStart 1", "10027=1 10021=1", R"(
        playMidi 113 0
        page hero 1
        mapJump 54 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        mapJump 54 2
        page s46Stranger 1
        page hero 1
        playMidi 10 -1
        mapJump 54 3
        page s46Stranger 1
        page s46Stranger 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s46Stranger 1 (alone) "一人で墓を荒らしに来たか。"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s46Stranger 1 (alone) "ならば、なぜ牙を求める。"
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s46Stranger 1 (alone) "牙は龍に認められた友だけが持てる。"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page s46Stranger 1
        page 27 1
        page hero 1
        page 27 1
        page 27 1
        page 27 1
        page hero 1
        page s46Gravekeeper 1
        page hero 1
        set 701=4610
        choose 2 [30 30]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        playMidi 10 0
        page s46Gravekeeper 1
        page hero 1
        mapJump 54 5
        page hero 1
        page s46Gravekeeper 1
        mapJump 54 6
        page hero 1
        page hero 1
        subLove 0 5
        set 14613=1
        set 14620=1
        mapJump 54 19
        setDestination 10500
        set 14612=1
        evtSet 41 1
    )"},
    {"23 and 26 object: 23 at length, 26 briefly", "isAlone 0 0 0 0 0; chrRnd 27 28 26 29; messSelectStart 1", "10023=1 10026=1 10025=1", R"(
        playMidi 113 0
        page hero 1
        mapJump 54 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        page hero 1
        mapJump 54 2
        page s46Stranger 1
        page hero 1
        playMidi 10 -1
        mapJump 54 3
        page s46Stranger 1
        page s46Stranger 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s46Stranger 1 (group) "揃って墓を荒らしに来たか。"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        page 28 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s46Stranger 1 (group) "ならば、お前たちはなぜ牙を求める。"
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s46Stranger 1 (group) "牙は龍に認められた友だけが持てる。お前たちは違う。"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page s46Stranger 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page s46Gravekeeper 1
        page hero 1
        set 701=4610
        choose 2 [30 30]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 23 1
        page hero 1
        set 14614=1
        page 25 1
        page hero 1
        page 26 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page soundEffect 1
        page hero 1
        page 29 1
        page s46Gravekeeper 1
        subLove 0 3
        addHurt 0 1
        mapJump 54 18
        set 14616=1
        evtSet 43 0
        set 14612=1
        evtSet 41 1
    )"},
    {"21 along: 21 at length, every later one briefly", "isAlone 0 0 0 0 0; chrRnd 31 noBranch 21 31; messSelectStart 1", "10021=1 10024=1 10028=1 10029=1 10031=1", R"(
        playMidi 113 0
        page hero 1
        mapJump 54 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 31 1
        page hero 1
        mapJump 54 2
        page s46Stranger 1
        page hero 1
        playMidi 10 -1
        mapJump 54 3
        page s46Stranger 1
        page s46Stranger 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s46Stranger 1 (group) "揃って墓を荒らしに来たか。"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s46Stranger 1 (group) "ならば、お前たちはなぜ牙を求める。"
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s46Stranger 1 (group) "牙は龍に認められた友だけが持てる。お前たちは違う。"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page 22 1
        page hero 1
        page s46Stranger 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page s46Gravekeeper 1
        page hero 1
        set 701=4610
        choose 2 [30 30]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page 22 1
        page 21 1
        set 14614=1
        page 24 1
        page 28 1
        page 28 1
        page hero 1
        page 29 1
        page 29 1
        page hero 1
        page 31 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page 31 1
        page s46Gravekeeper 1
        subLove 0 3
        addHurt 0 1
        mapJump 54 18
        set 14616=1
        evtSet 43 0
        set 14612=1
        evtSet 41 1
    )"},
    {"somebody already objected: all brief", "isAlone 0 0 0 0 0; chrRnd 29 22 30 noBranch; messSelectStart 1", "14614=1 10025=1 10027=1 10030=1 10023=2", R"(
        playMidi 113 0
        page hero 1
        mapJump 54 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page 29 1
        page hero 1
        mapJump 54 2
        page s46Stranger 1
        page hero 1
        playMidi 10 -1
        mapJump 54 3
        page s46Stranger 1
        page s46Stranger 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s46Stranger 1 (group) "揃って墓を荒らしに来たか。"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s46Stranger 1 (group) "ならば、お前たちはなぜ牙を求める。"
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s46Stranger 1 (group) "牙は龍に認められた友だけが持てる。お前たちは違う。"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        page s46Stranger 1
        page 27 1
        page hero 1
        page 27 1
        page 27 1
        page 27 1
        page hero 1
        page s46Gravekeeper 1
        page hero 1
        set 701=4610
        choose 2 [30 30]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page 25 1
        page hero 1
        page 27 1
        page 30 1
        page hero 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page s46Gravekeeper 1
        subLove 0 3
        addHurt 0 1
        mapJump 54 18
        set 14616=1
        evtSet 43 0
        set 14612=1
        evtSet 41 1
    )"},
    {"withdrawing", "isAlone 0 0 0 0; chrRnd noBranch 24 23 25; messSelectStart 2", "10031=1", R"(
        playMidi 113 0
        page hero 1
        mapJump 54 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 54 2
        page s46Stranger 1
        page hero 1
        playMidi 10 -1
        mapJump 54 3
        page s46Stranger 1
        page s46Stranger 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s46Stranger 1 (group) "揃って墓を荒らしに来たか。"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s46Stranger 1 (group) "ならば、お前たちはなぜ牙を求める。"
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s46Stranger 1 (group) "牙は龍に認められた友だけが持てる。お前たちは違う。"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        page s46Stranger 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page s46Gravekeeper 1
        page hero 1
        set 701=4610
        choose 2 [30 30]
        page hero 1
        page hero 1
        page s46Gravekeeper 1
        mapJump 54 18
        set 14616=1
        evtSet 43 0
        set 14612=1
        evtSet 41 1
    )"},
    {"no answer", "isAlone 0 0 0 0; chrRnd 21 noBranch noBranch 26; messSelectStart 0", "", R"(
        playMidi 113 0
        page hero 1
        mapJump 54 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        mapJump 54 2
        page s46Stranger 1
        page hero 1
        playMidi 10 -1
        mapJump 54 3
        page s46Stranger 1
        page s46Stranger 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s46Stranger 1 (group) "揃って墓を荒らしに来たか。"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s46Stranger 1 (group) "ならば、お前たちはなぜ牙を求める。"
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s46Stranger 1 (group) "牙は龍に認められた友だけが持てる。お前たちは違う。"
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page s46Stranger 1
        page hero 1
        page s46Gravekeeper 1
        page hero 1
        set 701=4610
        choose 2 [30 30]
        set 14616=1
        evtSet 43 0
        set 14612=1
        evtSet 41 1
    )"},
};

// subItem 114 1 is followed by 14601=1, clearDestination, endScenario 4600 and 701=4699, and then
// directly by 14700=1, startScenario 4700 and 701=4700, so one scene closes scenario 46 and opens
// 47. Flag 10030=1 adds character 30's pages (two mid-talk and one just before 14700); 10030=2
// drops all three. The isAlone result picks the alone or group form of the hero's and the old
// woman's lines. Everything from choose 3 [36 36 36] on is the same in both cases and ends with
// 14705=1 and destination 22100. Its chrRnd draws only from 23, 25 and 28.
const vrtest::SceneCase kC4scene46_16[] = {
    {"the fang handed over with 30 along, scenario 47 opens", "isAlone 1 1", "10030=1", R"(
        playMidi 112 0
        page hero 1
        page parameter 1
        page s46OldWoman 1
        subItem 114 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (alone) "一人で苦労したんだぞ。"
        page s46OldWoman 1
        page 30 1
        page s46OldWoman 1
        page 30 1
        page s46OldWoman 1
        page hero 1
        set 14601=1
        clearDestination
        endScenario 4600
        set 701=4699
        playMidi 112 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s46OldWoman 1 (alone) "ところで若造、赤い宝石を知ってるかい？"
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page s46OldWoman 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page s46OldWoman 1
        page 30 1
        set 14700=1
        startScenario 4700
        set 701=4700
        playMidi 112 0
        choose 3 [36 36 36]
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        chrRnd 23 25 28
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        set 14705=1
        setDestination 22100
    )"},
    {"with companions, 30 at 2", "isAlone 0 0 0; chrRnd 23", "10030=2", R"(
        playMidi 112 0
        page hero 1
        page parameter 1
        page s46OldWoman 1
        subItem 114 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "みんなで苦労したんだぞ。"
        page s46OldWoman 1
        page s46OldWoman 1
        page hero 1
        set 14601=1
        clearDestination
        endScenario 4600
        set 701=4699
        playMidi 112 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s46OldWoman 1 (group) "ところであんたたち、赤い宝石を知ってるかい？"
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page s46OldWoman 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page s46OldWoman 1
        set 14700=1
        startScenario 4700
        set 701=4700
        playMidi 112 0
        choose 3 [36 36 36]
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        chrRnd 23 25 28
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        set 14705=1
        setDestination 22100
    )"},
};

// The meeting runs only with 14612=1, 14616=1 and 14615 not yet 1. 14616=0 or 14615=1 leaves music
// 113 alone, and the scene sets 14615=1 itself. The answer shapes the middle. Answer 1 adds hero
// and adventurer exchanges before mapJump 54 8. Answer 2 adds an isAlone check and the
// adventurer's group line before it. Answer 0 skips map 54 8 and goes straight to 14615=1. So
// answer 2 needs three isAlone values and the others two. After mapJump 54 9 the lone hero has two
// pages; in company two chrRnd picks follow, and a noBranch pick adds nothing. Every case ends
// with evtSet 42 1 and 701=4614.
const vrtest::SceneCase kC4scene46_17[] = {
    {"the fang taken: the music only", "", "14612=1 14616=0", R"(
        playMidi 113 0
    )"},
    {"already passed: the music only", "", "14612=1 14616=1 14615=1", R"(
        playMidi 113 0
    )"},
    {"saw nothing; the hero alone", "isAlone 1 1; messSelectStart 1", "14612=1 14616=1", R"(
        playMidi 113 0
        mapJump 54 7
        page s46Adventurer 1
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page s46Adventurer 1 (alone) "一人で山を下りてきたのか。"
        page hero 1
        page s46Adventurer 1
        page s46Adventurer 1
        choose 2 [24 24]
        page hero 1
        page s46Adventurer 1
        page hero 1
        page s46Adventurer 1
        page hero 1
        page s46Adventurer 1
        mapJump 54 8
        page s46Adventurer 1
        page s46Henchmen 1
        set 14615=1
        mapJump 54 9
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        evtSet 42 1
        set 701=4614
    )"},
    {"the dragon mentioned; 24 and 27 picked", "isAlone 0 0 0; messSelectStart 2; chrRnd 24 27", "14612=1 14616=1", R"(
        playMidi 113 0
        mapJump 54 7
        page s46Adventurer 1
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page s46Adventurer 1 (group) "ぞろぞろと山を下りてきたな。"
        page hero 1
        page s46Adventurer 1
        page s46Adventurer 1
        choose 2 [24 24]
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s46Adventurer 1 (group) "揃いも揃って腰抜けだな。"
        page hero 1
        page s46Adventurer 1
        mapJump 54 8
        page s46Adventurer 1
        page s46Henchmen 1
        set 14615=1
        mapJump 54 9
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page 24 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        evtSet 42 1
        set 701=4614
    )"},
    {"no answer; 21 and nobody picked", "isAlone 0 0; messSelectStart 0; chrRnd 21 noBranch", "14612=1 14616=1", R"(
        playMidi 113 0
        mapJump 54 7
        page s46Adventurer 1
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page s46Adventurer 1 (group) "ぞろぞろと山を下りてきたな。"
        page hero 1
        page s46Adventurer 1
        page s46Adventurer 1
        choose 2 [24 24]
        set 14615=1
        mapJump 54 9
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        evtSet 42 1
        set 701=4614
    )"},
};

// The lost case differs from the won ones only by the {650=1} on its scripted battle, and its
// trace stops at battle 1035. A win goes on to s054so001 11, viewBattleAfter, openEventView and
// the rivals' retreat, which sets evtSet 41 1, 701=4616 and 14619=1. The gravekeeper's gift
// follows: addItem 114 1, 14620=1, mapJump 54 15 and 54 19, destination 10500. The gift line takes
// the (if) form alone and the (else) form in company. The second case is alone but presets
// 14614=1, and its closing line is the group one; the lone 46_20 case without 14614 gets the alone
// line.
const vrtest::SceneCase kC4scene46_19[] = {
    {"the battle lost: nothing after it", "isAlone 1 1; battle 0 {650=1}", "", R"(
        playMidi 10 0
        page hero 1
        mapJump 54 10
        page s46Adventurer 1
        page s46Adventurer 1
        page s46Adventurer 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page s46Adventurer 1
        page s46Adventurer 1
        page hero 1
        page s46Adventurer 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page s46Adventurer 1
        page s46RearHenchmen 1
        closeEventView
        battle 1035
    )"},
    {"the battle won: the rivals go, the gift follows", "isAlone 1 1 1 1 1 1; battle 0", "14614=1", R"(
        playMidi 10 0
        page hero 1
        mapJump 54 10
        page s46Adventurer 1
        page s46Adventurer 1
        page s46Adventurer 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page s46Adventurer 1
        page s46Adventurer 1
        page hero 1
        page s46Adventurer 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page s46Adventurer 1
        page s46RearHenchmen 1
        closeEventView
        battle 1035
        s054so001 11
        viewBattleAfter
        openEventView
        playMidi 113 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s46Adventurer 1 (alone) "一人でこれほどとは……。"
        page hero 1
        page s46Adventurer 1
        page s46RearHenchmen 1
        mapJump 54 12
        evtSet 41 1
        set 701=4616
        set 14619=1
        mapJump 54 14
        page hero 1
        mapJump 54 13
        playMidi 2 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s46Gravekeeper 1 (alone) "なぜ、お前が私を……。"
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        page hero 1
        page s46Gravekeeper 1
        page hero 1
        page s46Gravekeeper 1
        page s46Gravekeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page s46Gravekeeper 1 (if) "お前に、これを。"
        page hero 1
        page s46Gravekeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s46Gravekeeper 1 (group) "友と共に、大切にしてくれ。"
        page parameter 1
        page s46Gravekeeper 1
        addItem 114 1
        set 14620=1
        mapJump 54 15
        mapJump 54 19
        setDestination 10500
    )"},
    {"with companions, nobody picked", "isAlone 0 0 0 0 0 0; chrRnd noBranch noBranch 23; battle 0", "", R"(
        playMidi 10 0
        page hero 1
        mapJump 54 10
        page s46Adventurer 1
        page s46Adventurer 1
        page s46Adventurer 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page s46Adventurer 1
        page s46Adventurer 1
        page hero 1
        page s46Adventurer 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page s46Adventurer 1
        page s46RearHenchmen 1
        closeEventView
        battle 1035
        s054so001 11
        viewBattleAfter
        openEventView
        playMidi 113 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s46Adventurer 1 (group) "くそっ、数が多すぎる……。"
        page hero 1
        page s46Adventurer 1
        page s46RearHenchmen 1
        mapJump 54 12
        evtSet 41 1
        set 701=4616
        set 14619=1
        mapJump 54 14
        page hero 1
        mapJump 54 13
        playMidi 2 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s46Gravekeeper 1 (group) "なぜ、お前たちが私を……。"
        page hero 1
        page hero 1
        page hero 1
        page s46Gravekeeper 1
        page hero 1
        page s46Gravekeeper 1
        page s46Gravekeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        page s46Gravekeeper 1 (else) "お前たちに、これを。"
        page hero 1
        page s46Gravekeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s46Gravekeeper 1 (group) "友と共に、大切にしてくれ。"
        page parameter 1
        page s46Gravekeeper 1
        addItem 114 1
        set 14620=1
        mapJump 54 15
        mapJump 54 19
        setDestination 10500
    )"},
};

// The gift part alone, from mapJump 54 14. A present 21 gives page 21 and mapJump 54 16 and wins
// over 24: the first case also has 10024=1 but no 24 page. 24 alone gives page 24 and mapJump 54
// 17, and 10021=2 without 24 gives neither. Only 14614=1 adds the extra isAlone and chrRnd after
// the gravekeeper's first line (23 and the hero in the first case). 14614=2 traces as if unset.
// The closing line is the group one with company or 14614=1; only the lone case without 14614 gets
// the alone line.
const vrtest::SceneCase kC4scene46_20[] = {
    {"21 and 24 along: 21 and point 16; an objection admitted by 23", "isAlone 0 0 0 0 0; chrRnd 23 23", "10021=1 10024=1 14614=1", R"(
        mapJump 54 14
        page hero 1
        page 21 1
        mapJump 54 16
        mapJump 54 13
        playMidi 2 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s46Gravekeeper 1 (group) "なぜ、お前たちが私を……。"
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        page hero 1
        page hero 1
        page s46Gravekeeper 1
        page hero 1
        page s46Gravekeeper 1
        page s46Gravekeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        page s46Gravekeeper 1 (else) "お前たちに、これを。"
        page hero 1
        page s46Gravekeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s46Gravekeeper 1 (group) "友と共に、大切にしてくれ。"
        page parameter 1
        page s46Gravekeeper 1
        addItem 114 1
        set 14620=1
        mapJump 54 15
        mapJump 54 19
        setDestination 10500
    )"},
    {"24 along only, nobody objected, the hero alone", "isAlone 1 1 1 1", "10024=1", R"(
        mapJump 54 14
        page hero 1
        page 24 1
        mapJump 54 17
        mapJump 54 13
        playMidi 2 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s46Gravekeeper 1 (alone) "なぜ、お前が私を……。"
        page hero 1
        page hero 1
        page hero 1
        page s46Gravekeeper 1
        page hero 1
        page s46Gravekeeper 1
        page s46Gravekeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page s46Gravekeeper 1 (if) "お前に、これを。"
        page hero 1
        page s46Gravekeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s46Gravekeeper 1 (alone) "龍の友なら、きっと大切にする。"
        page parameter 1
        page s46Gravekeeper 1
        addItem 114 1
        set 14620=1
        mapJump 54 15
        mapJump 54 19
        setDestination 10500
    )"},
    {"an objection mark of 2 is not read", "isAlone 0 0 0; chrRnd noBranch", "14614=2 10021=2", R"(
        mapJump 54 14
        page hero 1
        mapJump 54 13
        playMidi 2 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s46Gravekeeper 1 (group) "なぜ、お前たちが私を……。"
        page hero 1
        page hero 1
        page hero 1
        page s46Gravekeeper 1
        page hero 1
        page s46Gravekeeper 1
        page s46Gravekeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page s46Gravekeeper 1 (else) "お前たちに、これを。"
        page hero 1
        page s46Gravekeeper 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s46Gravekeeper 1 (group) "友と共に、大切にしてくれ。"
        page parameter 1
        page s46Gravekeeper 1
        addItem 114 1
        set 14620=1
        mapJump 54 15
        mapJump 54 19
        setDestination 10500
    )"},
};

// Six grave cases: alone by force, three objection layouts, withdrawal and no answer.
TEST(Chap04Scenario46MountainScenes, c4scene46_12) { vrtest::expectCases(c4scene46_12, kC4scene46_12, chap04test::kForm); }
// Two cases of handing over the fang, split by 10030 and isAlone.
TEST(Chap04Scenario46MountainScenes, c4scene46_16) { vrtest::expectCases(c4scene46_16, kC4scene46_16, chap04test::kForm); }
// Five cases: two guards that leave the music only, then answers 1, 2 and 0.
TEST(Chap04Scenario46MountainScenes, c4scene46_17) { vrtest::expectCases(c4scene46_17, kC4scene46_17, chap04test::kForm); }
// Three cases: lost, won alone with 14614=1, and won in company with noBranch picks.
TEST(Chap04Scenario46MountainScenes, c4scene46_19) { vrtest::expectCases(c4scene46_19, kC4scene46_19, chap04test::kForm); }
// Three cases of the gift part, by the 10021 and 10024 flags, 14614 and isAlone.
TEST(Chap04Scenario46MountainScenes, c4scene46_20) { vrtest::expectCases(c4scene46_20, kC4scene46_20, chap04test::kForm); }

} // namespace
