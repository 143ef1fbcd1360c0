// Scenario 44's end: leaving the boutique with a remark or the hero's own
// page, and with company only when not alone; the return to the tavern by
// who is present and flags 10504 (= 1) and 10025 (= 0); the back room's
// three answers; the visiting lady's scene given the dress or not, and
// its refusal's wording by flags 14000, 14010 and 14014; the close running
// side scenario 67's first scene when flag 14470 is 1 and not at 2.
#include <gtest/gtest.h>

#include "chap04_cases.h"

namespace {

// Slot 19 writes 14409 before the pick, while slot 20 writes it after. The pick list leaves out
// 29. A picked character gives their own pages (26: four, 24: two), noBranch leaves only the
// hero's page, and each case ends on the same mapShow.
const vrtest::SceneCase kC4scene44_19[] = {
    {"character 26's four pages", "chrRnd 26", "", R"(
        set 14409=1
        playMidi 103 0
        chrRnd 21 23 24 25 26 27 28
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        mapShow 78 0 1 1 0 0 0 2
    )"},
    {"character 24's two pages", "chrRnd 24", "", R"(
        set 14409=1
        playMidi 103 0
        chrRnd 21 23 24 25 26 27 28
        page 24 1
        page hero 1
        mapShow 78 0 1 1 0 0 0 2
    )"},
    {"nobody: the hero's own page", "chrRnd noBranch", "", R"(
        set 14409=1
        playMidi 103 0
        chrRnd 21 23 24 25 26 27 28
        page hero 1
        mapShow 78 0 1 1 0 0 0 2
    )"},
};

// Slot 20 asks isAlone over 21 and 23–29 and draws a pick from 21 and 23–28 only when that reads
// 0. The third case shows company with no page at all. Each case ends by writing 14409 and
// setDestination 11000.
const vrtest::SceneCase kC4scene44_20[] = {
    {"alone: no pick", "isAlone 1", "", R"(
        playMidi 103 0
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        set 14409=1
        setDestination 11000
    )"},
    {"company: character 21's two pages", "isAlone 0; chrRnd 21", "", R"(
        playMidi 103 0
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        chrRnd 21 23 24 25 26 27 28
        page 21 1
        page hero 1
        set 14409=1
        setDestination 11000
    )"},
    {"company, nobody picked: no page", "isAlone 0; chrRnd noBranch", "", R"(
        playMidi 103 0
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        chrRnd 21 23 24 25 26 27 28
        set 14409=1
        setDestination 11000
    )"},
};

// Back-room tail appended after each slot-22 case's own steps, so register 10529 and flag 14410
// are written on every path.
#define BACK_ROOM "mapJump 38 58\ndrawBU 9 3 1 1\npage 29 1\npage tavernMaster 1\npage 29 1\nclearCG 1\nmapJump 38 59\nset 10529=1\nset 14410=1\n"

// Slot 22. Character 25's page follows only when 10504 is 1 and 10025 is 0. The first case has
// both and shows her page. The second case has 10025=1 and the third has 10504=2, and neither
// shows it. The alone path gives character 29 a page, while company replaces it with a pick.
const vrtest::SceneCase kC4scene44_22[] = {
    {"alone; flag 10504 with character 25 out: her page", "isAlone 1", "10504=1", R"(
        playMidi 108 0
        mapJump 38 57
        page hero 1
        page tavernMaster 1
        isAlone 21 23 24 25 26 27 28 (== 1)
        page tavernMaster 1
        page 29 1
        page 25 1
    )" BACK_ROOM},
    {"company: character 27's two pages; character 25 in the party: no page of hers", "isAlone 0; chrRnd 27", "10504=1 10025=1", R"(
        playMidi 108 0
        mapJump 38 57
        page hero 1
        page tavernMaster 1
        isAlone 21 23 24 25 26 27 28 (== 1)
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28
        page 27 1
        page hero 1
    )" BACK_ROOM},
    {"company: character 23; flag 10504 at 2", "isAlone 0; chrRnd 23", "10504=2", R"(
        playMidi 108 0
        mapJump 38 57
        page hero 1
        page tavernMaster 1
        isAlone 21 23 24 25 26 27 28 (== 1)
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28
        page 23 1
    )" BACK_ROOM},
};

// Shared opening of slot 23, ending on the three-way choice; each case puts its answer's steps
// between this and BACK_ROOM_END.
#define BACK_ROOM_OPENING \
    "playMidi 108 0\nmapJump 38 60\npage hero 1\nplayMidi 12 0\ndrawBU 9 4 1 1\n" \
    "page 29 1\npage hero 1\npage 29 1\npage hero 1\npage 29 1\nchoose 3 [28 28 28]\n"
// Shared close of slot 23, appended even when there is no answer, so 701=4404 and 14403 are
// written on every path.
#define BACK_ROOM_END "set 701=4404\nset 14403=1\nmapJump 38 61\n"

// Answers 1 and 2 both set 14404 and take 3 hurt from 29, but they raise affection by 5 and by 1.
// Answer 3 clears the picture before its pages, lowers affection by 1, adds 3 hurt and never sets
// 14404. No answer puts nothing between the two macros.
const vrtest::SceneCase kC4scene44_23[] = {
    {"answer 1: affection up 5", "messSelectStart 1", "", BACK_ROOM_OPENING R"(
        anyOrder 11: hero 5, 29 6
        clearCG 1
        set 14404=1
        addLove 29 5
        subHurt 29 3
    )" BACK_ROOM_END},
    {"answer 2: affection up 1", "messSelectStart 2", "", BACK_ROOM_OPENING R"(
        anyOrder 9: hero 4, 29 5
        clearCG 1
        set 14404=1
        addLove 29 1
        subHurt 29 3
    )" BACK_ROOM_END},
    {"answer 3: the picture first, affection down", "messSelectStart 3", "", BACK_ROOM_OPENING R"(
        clearCG 1
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        subLove 29 1
        addHurt 29 3
    )" BACK_ROOM_END},
    {"no answer: the marks alone", "messSelectStart 0", "", BACK_ROOM_OPENING BACK_ROOM_END},
};

// Slot 24 has no branch, so a single case with no answers and no registers covers it; it also
// writes 701=4406.
const vrtest::SceneCase kC4scene44_24[] = {
    {"the hero's thought and the destination", "", "", R"(
        playMidi 103 0
        page hero 1
        set 701=4406
        set 14409=1
        setDestination 11000
    )"},
};

// Gift branch of slot 26 from the first two-way choice, where answer 1 removes item 112 (the one
// slot 7's sale adds), up to the second two-way choice.
#define LADY_GIFT_START \
    "page 37 1\nchoose 2 [20 20]\nplayMidi 3 0\npage hero 1\nsubItem 112 1\n" \
    "page 37 1\npage hero 1\npage 37 1\npage hero 1\npage 37 1\npage hero 1\npage 37 1\npage hero 1\n" \
    "page 37 1\npage hero 1\npage 37 1\npage hero 1\npage 37 1\npage hero 1\n" \
    "mapJump 275 2\npage 37 1\npage 37 1\nmapJump 275 3\npage 37 1\npage hero 1\nmapJump 275 4\n" \
    "page hero 1\npage 37 1\npage hero 1\npage 37 1\npage hero 1\npage 37 1\nmapJump 275 5\n" \
    "page comment 1\npage hero 1\npage 37 1\npage hero 1\nmapJump 275 3\nanyOrder 3: 37 2, hero 1\n" \
    "mapJump 275 6\nmapJump 275 9\npage 37 1\nmapJump 275 7\nplayMidi 15 0\npage hero 1\npage hero 1\npage hero 1\n" \
    "choose 2 [8 8]\n"
// Tail shared by the hold-back and no-answer paths: it adds 10 affection for 37 and writes 14460
// and 14470, the flag that slot 29 later reads.
#define LADY_GIFT_END \
    "mapJump 275 10\nplayMidi 3 0\npage 37 1\nmapJump 275 4\ndrawEV 510 1 1\n" \
    "page 37 1\npage hero 1\npage 37 1\npage 37 1\npage 37 1\npage hero 1\nclearCG 1\naddLove 37 10\n" \
    "set 701=4410\nset 11120=1\nset 14460=1\nset 14470=1\nsetDestination 11000\n"

// Slot 26. The answers name the first and the second choice in order, so "messSelectStart 1 2"
// means the dress is given and the hero holds back. The look case spells out its own tail, because
// it inserts subLove 37 2 before addLove 37 10, giving a net +8, and it leaves out the 14460
// write. When the dress is kept, every case writes 11120 and the destination. She speaks first
// only with 14000 at 1, 14010 at 0 and 14014 at 1.
const vrtest::SceneCase kC4scene44_26[] = {
    {"given after a companion got the dress, the hero looks: affection down 2, then up 10", "messSelectStart 1 1", "14460=1", LADY_GIFT_START R"(
        playMidi 12 0
        mapJump 275 4
        page hero 1
        drawBU 17 4 1 1
        page 37 1
        page hero 1
        page 37 1
        clearCG 1
        mapJump 275 8
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        page hero 1
        page 37 1
        subLove 37 2
        mapJump 275 10
        playMidi 3 0
        page 37 1
        mapJump 275 4
        drawEV 510 1 1
        anyOrder 6: 37 4, hero 2
        clearCG 1
        addLove 37 10
        # 14460 already 1 from a companion's gift: written again, unchanged
        set 701=4410
        set 11120=1
        set 14470=1
        setDestination 11000
    )"},
    {"given, the hero holds back", "messSelectStart 1 2", "", LADY_GIFT_START R"(
        page hero 1
        page hero 1
        page hero 1
    )" LADY_GIFT_END},
    {"given, no answer to the second choice", "messSelectStart 1 0", "", LADY_GIFT_START LADY_GIFT_END},
    {"kept, flags 14000, 14010 and 14014 as the variant asks: she speaks first", "messSelectStart 2", "14000=1 14014=1", R"(
        page 37 1
        choose 2 [20 20]
        page 37 1
        page hero 1
        set 11120=1
        setDestination 11000
    )"},
    {"kept, flag 14014 at 2: the hero speaks first", "messSelectStart 2", "14000=1 14014=2", R"(
        page 37 1
        choose 2 [20 20]
        page hero 1
        page 37 1
        set 11120=1
        setDestination 11000
    )"},
    {"kept, flag 14010 set: the hero speaks first", "messSelectStart 2", "14000=1 14010=1 14014=1", R"(
        page 37 1
        choose 2 [20 20]
        page hero 1
        page 37 1
        set 11120=1
        setDestination 11000
    )"},
    {"no answer: the mark and the destination", "messSelectStart 0", "", R"(
        page 37 1
        choose 2 [20 20]
        set 11120=1
        setDestination 11000
    )"},
};

// Close of scenario 44, inserted after each slot-29 opening; it ends scenario 4400 and writes
// 701=4499 before any side-scenario step.
#define CLOSE_44 \
    "page hero 1\npage tavernMaster 1\npage hero 1\nmapJump 38 254\nset 701=4414\nset 14401=1\nset 14411=1\n" \
    "clearDestination\nendScenario 4400\nset 701=4499\n"

// Slot 29 cases. With 14470 at 1 and 229 at 1, the close is followed by scenario 67's first scene,
// which starts 6700 and writes 262 and 701=7700. With both at 2, the close is followed by point
// 253. The opening jump is to point 57 in the first case, point 149 in the second, and absent in
// the third, where 229 is 3 and 14470 is unset.
const vrtest::SceneCase kC4scene44_29[] = {
    {"flag 14470 at 1, register 229 at 1: the close, then side scenario 67's visit", "", "229=1 14470=1", R"(
        playMidi 108 0
        mapJump 38 57
    )" CLOSE_44 R"(
        set 14413=1
        mapJump 38 62
        playMidi 16 0
        drawBU 17 1 1 1
        anyOrder 12: 37 6, tavernMaster 6
        clearCG 1
        mapJump 38 63
        set 14415=1
        page 37 1
        page hero 1
        mapJump 38 64
        anyOrder 23: 37 13, hero 10
        playMidi 2 0
        drawEV 520 1 1
        anyOrder 6: 37 3, hero 3
        clearCG 1
        playMidi 3 0
        page 37 1
        mapJump 38 65
        page tavernMaster 1
        mapJump 38 66
        page 37 1
        mapJump 38 67
        page tavernMaster 1
        page tavernMaster 1
        set 14414=1
        startScenario 6700
        set 262=1
        set 701=7700
        mapShow 78 0 3 2 0 0 0 2
    )"},
    {"flag 14470 at 2, register 229 at 2: the close and the bed at point 253", "", "229=2 14470=2", R"(
        playMidi 108 0
        mapJump 38 149
    )" CLOSE_44 R"(
        mapJump 38 253
    )"},
    {"flag 14470 at 0, register 229 at 3: no first jump", "", "229=3", "playMidi 108 0\n" CLOSE_44 "mapJump 38 253\n"},
};

} // namespace

// Each test runs one slot's table through vrtest::expectCases with chap04test::kForm.
TEST(Chap04Scenario44Scenes, c4scene44_19) { vrtest::expectCases(c4scene44_19, kC4scene44_19, chap04test::kForm); }
TEST(Chap04Scenario44Scenes, c4scene44_20) { vrtest::expectCases(c4scene44_20, kC4scene44_20, chap04test::kForm); }
TEST(Chap04Scenario44Scenes, c4scene44_22) { vrtest::expectCases(c4scene44_22, kC4scene44_22, chap04test::kForm); }
TEST(Chap04Scenario44Scenes, c4scene44_23) { vrtest::expectCases(c4scene44_23, kC4scene44_23, chap04test::kForm); }
TEST(Chap04Scenario44Scenes, c4scene44_24) { vrtest::expectCases(c4scene44_24, kC4scene44_24, chap04test::kForm); }
TEST(Chap04Scenario44Scenes, c4scene44_26) { vrtest::expectCases(c4scene44_26, kC4scene44_26, chap04test::kForm); }
TEST(Chap04Scenario44Scenes, c4scene44_29) { vrtest::expectCases(c4scene44_29, kC4scene44_29, chap04test::kForm); }
