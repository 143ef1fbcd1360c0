// Scenario 18, slots 17 to 34: the rescue, the search, the room, the
// report and the treasure's return with the companions.
#include <gtest/gtest.h>

#include "chap02_cases.h"

namespace {

// Music 9 and resetting 262 to 0 happen in every case, before anything else. The rescue plays only
// with 11813 at 1 and 11816 not yet set. It ends with addParty 8, progress code 1810 and 11816 set
// before mapShow, so a second run falls back to music and state only. The stopMidi -1 before the
// thief's last page is followed later by music 107 for character 28.
const vrtest::SceneCase kC2scene18_17[] = {
    {"the rescue: character 28 rejoins, slot 18 follows", "", "262=1 11813=1", R"(
        playMidi 9 0
        set 262=0
        page dancerStage 1
        mapJump 40 11
        page hero 1
        mapJump 40 12
        page dancerStage 1
        mapJump 40 13
        page hero 1
        page thief 1
        page dancerStage 1
        mapJump 40 14
        page thief 1
        mapJump 40 15
        page thief 1
        mapJump 40 16
        page thief 1
        mapJump 40 17
        page thief 1
        page hero 1
        mapJump 40 18
        stopMidi -1
        page thief 1
        mapJump 40 19
        page hero 1
        mapJump 40 20
        playMidi 107 0
        page 28 1
        page 28 1
        page hero 1
        page 28 1
        page 28 1
        mapJump 40 21
        addParty 8
        set 701=1810
        set 11816=1
        mapShow 75 4 1 1 0 0 0 2
    )"},
    {"before the thief took her: music and state only", "", "262=1", R"(
        playMidi 9 0
        set 262=0
    )"},
    {"after the rescue has played: music and state only", "", "262=1 11813=1 11816=1", R"(
        playMidi 9 0
        set 262=0
    )"},
};

// 262 is reset in all three cases, so any new case that presets it must still expect set 262=0 as
// the second command.
TEST(Chap02Scenes, c2scene18_17) { vrtest::expectCases(c2scene18_17, kC2scene18_17, chap02test::kForm); }

// One fixed path: the jump to 264 3 comes before music 107, and flag 11819 is set after five
// alternating hero and 28 pages, with no party or progress change.
const vrtest::SceneCase kC2scene18_20[] = {
    {"the empty cupboard", "", "", R"(
        mapJump 264 3
        playMidi 107 0
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        set 11819=1
    )"},
};

TEST(Chap02Scenes, c2scene18_20) { vrtest::expectCases(c2scene18_20, kC2scene18_20, chap02test::kForm); }

// Item 104 is added here and taken away again by subItem 104 1 in the closing at slot 34, so the
// two traces stay paired. Progress code 1814 and flag 11820 are set before destination 11000.
const vrtest::SceneCase kC2scene18_21[] = {
    {"the treasure found, then the destination", "", "", R"(
        mapJump 264 3
        playMidi 107 0
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page parameter 1
        addItem 104 1
        set 701=1814
        set 11820=1
        setDestination 11000
    )"},
};

TEST(Chap02Scenes, c2scene18_21) { vrtest::expectCases(c2scene18_21, kC2scene18_21, chap02test::kForm); }

// choose 2 [10 10] offers two answers; messSelectStart scripts the one taken, with 0 meaning none.
// Answer 1 sets both 11822 and 11823 and jumps to 40 23. Answer 2 runs slot 28's full trace, which
// sets 11822 itself. No answer sets nothing. evtSet 22 1 is the last command in all three cases.
const vrtest::SceneCase kC2scene18_24[] = {
    {"answer 1: in together", "messSelectStart 1", "", R"(
        playMidi 107 0
        mapJump 40 22
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        choose 2 [10 10]
        page hero 1
        set 11822=1
        set 11823=1
        mapJump 40 23
        evtSet 22 1
    )"},
    {"answer 2: slot 28 plays, then the event", "messSelectStart 2", "", R"(
        playMidi 107 0
        mapJump 40 22
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        choose 2 [10 10]
        playMidi 107 0
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        mapJump 40 24
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        addHurt 28 3
        set 11822=1
        mapJump 40 25
        addParty 8
        setDestination 11000
        evtSet 22 1
    )"},
    {"no answer: only the event", "messSelectStart 0", "", R"(
        playMidi 107 0
        mapJump 40 22
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        choose 2 [10 10]
        evtSet 22 1
    )"},
};

TEST(Chap02Scenes, c2scene18_24) { vrtest::expectCases(c2scene18_24, kC2scene18_24, chap02test::kForm); }

// choose 3 [24 24 24] stores answers 1, 2 and 3 as flags 11824, 11825 and 11826; answer 3 gets one
// more hero page. After the jump to 262 3, one change is applied and 11827 is set: 11824 gives
// subLove 28 1 and addHurt 28 1, 11825 gives addLove 28 2, and 11826 gives addHurt 28 1. The last
// two cases show that 11827 blocks any further change. They also show that a leftover 11824 is
// checked before 11826, so answer 3 then gets answer 1's change.
const vrtest::SceneCase kC2scene18_26[] = {
    {"answer 1: affection down, hurt up", "messSelectStart 1", "", R"(
        playMidi 15 0
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        mapJump 262 1
        page 28 1
        drawBU 8 5 1 1
        page hero 1
        page 28 1
        page hero 1
        clearCG 1
        mapJump 262 2
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        choose 3 [24 24 24]
        page hero 1
        page hero 1
        page hero 1
        set 11824=1
        mapJump 262 3
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        subLove 28 1
        addHurt 28 1
        set 11827=1
        mapJump 262 4
    )"},
    {"answer 2: affection up", "messSelectStart 2", "", R"(
        playMidi 15 0
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        mapJump 262 1
        page 28 1
        drawBU 8 5 1 1
        page hero 1
        page 28 1
        page hero 1
        clearCG 1
        mapJump 262 2
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        choose 3 [24 24 24]
        page hero 1
        page hero 1
        page hero 1
        set 11825=1
        mapJump 262 3
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page hero 1
        addLove 28 2
        set 11827=1
        mapJump 262 4
    )"},
    {"answer 3: hurt up", "messSelectStart 3", "", R"(
        playMidi 15 0
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        mapJump 262 1
        page 28 1
        drawBU 8 5 1 1
        page hero 1
        page 28 1
        page hero 1
        clearCG 1
        mapJump 262 2
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        choose 3 [24 24 24]
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        set 11826=1
        mapJump 262 3
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        addHurt 28 1
        set 11827=1
        mapJump 262 4
    )"},
    {"no answer: no flag, no change", "messSelectStart 0", "", R"(
        playMidi 15 0
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        mapJump 262 1
        page 28 1
        drawBU 8 5 1 1
        page hero 1
        page 28 1
        page hero 1
        clearCG 1
        mapJump 262 2
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        choose 3 [24 24 24]
        mapJump 262 3
        mapJump 262 4
    )"},
    {"run again after the change: the new answer's flag, no change", "messSelectStart 2", "11824=1 11827=1", R"(
        playMidi 15 0
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        mapJump 262 1
        page 28 1
        drawBU 8 5 1 1
        page hero 1
        page 28 1
        page hero 1
        clearCG 1
        mapJump 262 2
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        choose 3 [24 24 24]
        page hero 1
        page hero 1
        page hero 1
        set 11825=1
        mapJump 262 3
        mapJump 262 4
    )"},
    {"an earlier answer 1 still set: its change comes first", "messSelectStart 3", "11824=1", R"(
        playMidi 15 0
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        mapJump 262 1
        page 28 1
        drawBU 8 5 1 1
        page hero 1
        page 28 1
        page hero 1
        clearCG 1
        mapJump 262 2
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        choose 3 [24 24 24]
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        set 11826=1
        mapJump 262 3
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        subLove 28 1
        addHurt 28 1
        set 11827=1
        mapJump 262 4
    )"},
};

// Both rerun cases set the newly chosen answer's flag even when no change follows, so afterwards
// two of the three answer flags are 1 at once.
TEST(Chap02Scenes, c2scene18_26) { vrtest::expectCases(c2scene18_26, kC2scene18_26, chap02test::kForm); }

// This trace is the same stretch that follows answer 2 in the c2scene18_24 table, from music 107
// to setDestination 11000. addHurt 28 3 and 11822 come before the jump to 40 25 and addParty 8.
const vrtest::SceneCase kC2scene18_28[] = {
    {"waiting outside: hurt, character 28 rejoins, the destination", "", "", R"(
        playMidi 107 0
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        mapJump 40 24
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        addHurt 28 3
        set 11822=1
        mapJump 40 25
        addParty 8
        setDestination 11000
    )"},
};

TEST(Chap02Scenes, c2scene18_28) { vrtest::expectCases(c2scene18_28, kC2scene18_28, chap02test::kForm); }

// Only progress code 701 changes, to 1824, which lies between 1814 from slot 21 and 1826 from slot
// 32.
const vrtest::SceneCase kC2scene18_30[] = {
    {"the progress code alone", "", "", R"(
        set 701=1824
    )"},
};

TEST(Chap02Scenes, c2scene18_30) { vrtest::expectCases(c2scene18_30, kC2scene18_30, chap02test::kForm); }

// The report removes party member 8 and sets 1826 and 11830, then jumps to 38 231. The closing
// from slot 34 runs in the same pass, so 701 ends at 1899. Of the two preset marks, only 10041
// yields addParty 1 followed by its reset to 0; 10048 yields no command.
const vrtest::SceneCase kC2scene18_32[] = {
    {"the report, then slot 34 in one go", "", "10041=1 10048=1", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page 28 1
        removeParty 8
        set 701=1826
        set 11830=1
        mapJump 38 231
        playMidi 2 0
        page hero 1
        drawBU 17 3 1 1
        page 37 1
        page hero 1
        page parameter 1
        subItem 104 1
        drawBU 17 2 1 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        clearCG 1
        page hero 1
        mapJump 275 1
        mapJump 275 31
        page 37 1
        set 11106=1
        set 11801=1
        set 11831=1
        addLove 37 10
        clearDestination
        endScenario 1800
        set 701=1899
        addParty 1
        set 10041=0
        mapJump 275 30
        mapShow 78 0 1 1 0 0 0 2
    )"},
};

TEST(Chap02Scenes, c2scene18_32) { vrtest::expectCases(c2scene18_32, kC2scene18_32, chap02test::kForm); }

// Party marks 10041 to 10051 are checked in order after progress code 1899. Each mark of 1 gives
// addParty with the matching member number, then resets that mark to 0. 10048 produces no command
// here. A mark of 2 is left as it is, and 10023 lies outside the range. 11106 is preset to 0 in
// the first case and is set to 1 as in the others.
const vrtest::SceneCase kC2scene18_34[] = {
    {"every companion slot 11 marked returns, each command before its mark", "",
     "10041=1 10042=1 10043=1 10044=1 10045=1 10046=1 10047=1 10048=1 10049=1 10050=1 10051=1 11106=0", R"(
        playMidi 2 0
        page hero 1
        drawBU 17 3 1 1
        page 37 1
        page hero 1
        page parameter 1
        subItem 104 1
        drawBU 17 2 1 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        clearCG 1
        page hero 1
        mapJump 275 1
        mapJump 275 31
        page 37 1
        set 11106=1
        set 11801=1
        set 11831=1
        addLove 37 10
        clearDestination
        endScenario 1800
        set 701=1899
        addParty 1
        set 10041=0
        addParty 2
        set 10042=0
        addParty 3
        set 10043=0
        addParty 4
        set 10044=0
        addParty 5
        set 10045=0
        addParty 6
        set 10046=0
        addParty 7
        set 10047=0
        addParty 9
        set 10049=0
        addParty 10
        set 10050=0
        addParty 11
        set 10051=0
        mapJump 275 30
        mapShow 78 0 1 1 0 0 0 2
    )"},
    {"nobody marked: no party command", "", "", R"(
        playMidi 2 0
        page hero 1
        drawBU 17 3 1 1
        page 37 1
        page hero 1
        page parameter 1
        subItem 104 1
        drawBU 17 2 1 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        clearCG 1
        page hero 1
        mapJump 275 1
        mapJump 275 31
        page 37 1
        set 11106=1
        set 11801=1
        set 11831=1
        addLove 37 10
        clearDestination
        endScenario 1800
        set 701=1899
        mapJump 275 30
        mapShow 78 0 1 1 0 0 0 2
    )"},
    {"a mark of 2 stays and that companion stays away", "", "10023=1 10043=2 10050=1", R"(
        playMidi 2 0
        page hero 1
        drawBU 17 3 1 1
        page 37 1
        page hero 1
        page parameter 1
        subItem 104 1
        drawBU 17 2 1 1
        page 37 1
        page 37 1
        page hero 1
        page 37 1
        clearCG 1
        page hero 1
        mapJump 275 1
        mapJump 275 31
        page 37 1
        set 11106=1
        set 11801=1
        set 11831=1
        addLove 37 10
        clearDestination
        endScenario 1800
        set 701=1899
        addParty 10
        set 10050=0
        mapJump 275 30
        mapShow 78 0 1 1 0 0 0 2
    )"},
};

// All three cases end with the jump to 275 30 and mapShow 78, after any party commands.
TEST(Chap02Scenes, c2scene18_34) { vrtest::expectCases(c2scene18_34, kC2scene18_34, chap02test::kForm); }

} // namespace
