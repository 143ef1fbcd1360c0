// Scenario 15, slots 1 to 9: the box bought for 200 gold, opened and read,
// and the rock door's riddle.
#include <gtest/gtest.h>

#include "chap02_cases.h"

namespace {

// Slot 1 has one case with no scripted answers and no preset registers, so it pins a sequence with
// no branches. Music 108 plays, then ten pages go to the hero and tavernMaster. They alternate
// except for the two tavernMaster pages in a row near the end. The trace has no set, choose or
// random pick. A flag write or a branch added to the scene fails this case unless the expected
// text is updated too. Music 108 also opens slots 5 and 6.
const vrtest::SceneCase kC2scene15_01[] = {
    {"the master's sources", "", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
    )"},
};

// Passes this slot's case table to vrtest::expectCases together with c2scene15_01 and the
// chapter-wide chap02test::kForm. Every TEST in this file uses the same three-part call, with the
// table and the scene sharing the slot suffix.
TEST(Chap02Scenes, c2scene15_01) { vrtest::expectCases(c2scene15_01, kC2scene15_01, chap02test::kForm); }

// Each case holds a label, then scripted inputs, then preset registers as number=value pairs, then
// the expected trace. Here messSelectStart picks the menu entry and getGold sets the gold that the
// check reads. Exactly 200 buys and 199 is refused, so the price test is at least 200. A
// first-offer purchase shows a parameter page and adds item 105 before subtracting the 200. It
// then sets 11500 and 11503, starts scenario 1500, mirrors 1500 into 701 and sets destination
// 11000. Refusing writes 11502 and 11504. Declining writes only 11502. Entry 0 ends right after
// the choice.
const vrtest::SceneCase kC2scene15_02[] = {
    {"first offer bought with exactly 200 gold", "messSelectStart 1; getGold 200", "", R"(
        playMidi 107 0
        page streetVendor 1
        page hero 1
        page streetVendor 1
        page hero 1
        page streetVendor 1
        page hero 1
        page streetVendor 1
        page streetVendor 1
        page streetVendor 1
        choose 2 [8 8]
        getGold
        page hero 1
        page streetVendor 1
        page parameter 1
        addItem 105 1
        subGold 200
        set 11500=1
        set 11503=1
        startScenario 1500
        set 701=1500
        page hero 1
        setDestination 11000
    )"},
    {"first offer, 199 gold: refused, both flags", "messSelectStart 1; getGold 199", "", R"(
        playMidi 107 0
        page streetVendor 1
        page hero 1
        page streetVendor 1
        page hero 1
        page streetVendor 1
        page hero 1
        page streetVendor 1
        page streetVendor 1
        page streetVendor 1
        choose 2 [8 8]
        getGold
        page hero 1
        page streetVendor 1
        set 11502=1
        set 11504=1
    )"},
    {"first offer declined", "messSelectStart 2", "", R"(
        playMidi 107 0
        page streetVendor 1
        page hero 1
        page streetVendor 1
        page hero 1
        page streetVendor 1
        page hero 1
        page streetVendor 1
        page streetVendor 1
        page streetVendor 1
        choose 2 [8 8]
        page hero 1
        page streetVendor 1
        set 11502=1
    )"},
    {"first offer, no entry chosen: nothing more", "messSelectStart 0", "", R"(
        playMidi 107 0
        page streetVendor 1
        page hero 1
        page streetVendor 1
        page hero 1
        page streetVendor 1
        page hero 1
        page streetVendor 1
        page streetVendor 1
        page streetVendor 1
        choose 2 [8 8]
    )"},
    {"repeated offer bought: no status notice, gold paid after the flags", "messSelectStart 1; getGold 200", "11502=1 11504=1", R"(
        playMidi 107 0
        page streetVendor 1
        choose 2 [8 8]
        getGold
        page hero 1
        page streetVendor 1
        addItem 105 1
        set 11500=1
        set 11503=1
        subGold 200
        startScenario 1500
        set 701=1500
        page hero 1
        setDestination 11000
    )"},
    {"repeated offer, first lack of gold: the full reply and its flag", "messSelectStart 1; getGold 199", "11502=1", R"(
        playMidi 107 0
        page streetVendor 1
        choose 2 [8 8]
        getGold
        page hero 1
        page streetVendor 1
        set 11504=1
    )"},
    {"repeated offer, second lack of gold: the short reply, no flag", "messSelectStart 1; getGold 0", "11502=1 11504=1", R"(
        playMidi 107 0
        page streetVendor 1
        choose 2 [8 8]
        getGold
        page hero 1
        page streetVendor 1
    )"},
    {"repeated offer declined: no flag", "messSelectStart 2", "11502=1", R"(
        playMidi 107 0
        page streetVendor 1
        choose 2 [8 8]
        page hero 1
        page streetVendor 1
    )"},
    {"repeated offer, no entry chosen", "messSelectStart 3", "11502=1", R"(
        playMidi 107 0
        page streetVendor 1
        choose 2 [8 8]
    )"},
    {"offer flag at 2: the music only", "", "11502=2", R"(
        playMidi 107 0
    )"},
};

// The repeated-offer rows preset 11502=1. They skip the long opening, so only one vendor page
// comes before the choice. A purchase there shows no parameter page and writes 11500 and 11503
// before subGold 200. Only 11504 marks a shortage that has already been shown: with 199 gold and
// 11504 unset the flag is written, and with 0 gold and 11504=1 the same two pages play and nothing
// is written. Declining writes nothing. Entry 3, outside the two-entry menu, ends like no entry at
// all. With 11502=2 only the music plays.
TEST(Chap02Scenes, c2scene15_02) { vrtest::expectCases(c2scene15_02, kC2scene15_02, chap02test::kForm); }

// Slot 5 makes three scripted chrRnd picks, used in order. The first and third draw from 21 and 23
// to 31, which includes 25. The second draws from the same list without 25. A scripted value that
// is not in the current list gets the hero's page. So does noBranch, except at the third pick with
// 11502=1, where the hero has two pages. For example, "chrRnd 21 25 21" gives page 21 at the
// tavern, the hero at the box because 25 is missing from the second list, and 21 again at the map.
// Page counts depend on who is picked: 23 has three pages after a first offer and one with
// 11502=1.
const vrtest::SceneCase kC2scene15_05[] = {
    {"25 absent: both map jumps; 21 remarks; slot 6 with the master reading", "chrRnd 21 25 21", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        set 11509=1
        mapJump 38 229
        page 25 1
        mapJump 38 230
        page hero 1
        page 25 1
        playMidi 108 0
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page tavernMaster 1
        page hero 1
        page 25 1
        page 25 1
        playSE 28 0
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page 25 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page tavernMaster 1
        page tavernMaster 1
        page commentAlt 1
        page tavernMaster 1
        page tavernMaster 1
        subItem 105 1
        set 701=1502
        set 11505=1
        setDestination 22200
    )"},
    {"25 in the party: no jumps; 23 after a first-offer purchase; 23 reads", "chrRnd 23 26 23", "10025=1 10023=1", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        set 11509=1
        page 25 1
        page hero 1
        page 25 1
        playMidi 108 0
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page tavernMaster 1
        page hero 1
        page 25 1
        page 25 1
        playSE 28 0
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 26 1
        page tavernMaster 1
        page tavernMaster 1
        page 25 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page tavernMaster 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page commentAlt 1
        page 23 1
        page 23 1
        subItem 105 1
        set 701=1502
        set 11505=1
        setDestination 22200
    )"},
    {"23 after a repeated offer: one page in another wording", "chrRnd 23 noBranch noBranch", "10025=1 11502=1", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        set 11509=1
        page 25 1
        page hero 1
        page 25 1
        playMidi 108 0
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page tavernMaster 1
        page hero 1
        page 25 1
        page 25 1
        playSE 28 0
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page 25 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page commentAlt 1
        page tavernMaster 1
        page tavernMaster 1
        subItem 105 1
        set 701=1502
        set 11505=1
        setDestination 22200
    )"},
    {"24 and the hero; 25's register at 2 is not 0: no jumps", "chrRnd 24 21 24", "10025=2", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        set 11509=1
        page 25 1
        page hero 1
        page 25 1
        playMidi 108 0
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page tavernMaster 1
        page hero 1
        page 25 1
        page 25 1
        playSE 28 0
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page tavernMaster 1
        page tavernMaster 1
        page 25 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page commentAlt 1
        page tavernMaster 1
        page tavernMaster 1
        subItem 105 1
        set 701=1502
        set 11505=1
        setDestination 22200
    )"},
    {"25 and the hero", "chrRnd 25 21 30", "10025=1", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        set 11509=1
        page 25 1
        page hero 1
        page 25 1
        playMidi 108 0
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page tavernMaster 1
        page hero 1
        page 25 1
        page 25 1
        playSE 28 0
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page tavernMaster 1
        page tavernMaster 1
        page 25 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        page 30 1
        page tavernMaster 1
        page tavernMaster 1
        page tavernMaster 1
        page commentAlt 1
        page tavernMaster 1
        page tavernMaster 1
        subItem 105 1
        set 701=1502
        set 11505=1
        setDestination 22200
    )"},
    {"26 one page", "chrRnd 26 21 21", "10025=1", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        set 11509=1
        page 25 1
        page hero 1
        page 25 1
        playMidi 108 0
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page tavernMaster 1
        page hero 1
        page 25 1
        page 25 1
        playSE 28 0
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page tavernMaster 1
        page tavernMaster 1
        page 25 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page tavernMaster 1
        page tavernMaster 1
        page commentAlt 1
        page tavernMaster 1
        page tavernMaster 1
        subItem 105 1
        set 701=1502
        set 11505=1
        setDestination 22200
    )"},
    {"no companion: the hero", "chrRnd noBranch noBranch noBranch", "10025=1", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        set 11509=1
        page 25 1
        page hero 1
        page 25 1
        playMidi 108 0
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page tavernMaster 1
        page hero 1
        page 25 1
        page 25 1
        playSE 28 0
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page 25 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page commentAlt 1
        page tavernMaster 1
        page tavernMaster 1
        subItem 105 1
        set 701=1502
        set 11505=1
        setDestination 22200
    )"},
    {"27 at the tavern, 23 at the box, 26 at the map", "chrRnd 27 23 26", "10025=1", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        set 11509=1
        page 25 1
        page hero 1
        page 25 1
        playMidi 108 0
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page tavernMaster 1
        page hero 1
        page 25 1
        page 25 1
        playSE 28 0
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 23 1
        page tavernMaster 1
        page tavernMaster 1
        page 25 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page tavernMaster 1
        page tavernMaster 1
        page commentAlt 1
        page tavernMaster 1
        page tavernMaster 1
        subItem 105 1
        set 701=1502
        set 11505=1
        setDestination 22200
    )"},
    {"28 at the tavern, 24 at the box, 27 at the map", "chrRnd 28 24 27", "10025=1", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        set 11509=1
        page 25 1
        page hero 1
        page 25 1
        playMidi 108 0
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page tavernMaster 1
        page hero 1
        page 25 1
        page 25 1
        playSE 28 0
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 24 1
        page tavernMaster 1
        page tavernMaster 1
        page 25 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page tavernMaster 1
        page tavernMaster 1
        page commentAlt 1
        page tavernMaster 1
        page tavernMaster 1
        subItem 105 1
        set 701=1502
        set 11505=1
        setDestination 22200
    )"},
    {"29 at the tavern, 27 at the box, 28 at the map", "chrRnd 29 27 28", "10025=1", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        set 11509=1
        page 25 1
        page hero 1
        page 25 1
        playMidi 108 0
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page tavernMaster 1
        page hero 1
        page 25 1
        page 25 1
        playSE 28 0
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 27 1
        page tavernMaster 1
        page tavernMaster 1
        page 25 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page tavernMaster 1
        page tavernMaster 1
        page commentAlt 1
        page tavernMaster 1
        page tavernMaster 1
        subItem 105 1
        set 701=1502
        set 11505=1
        setDestination 22200
    )"},
    {"30 at the tavern, 28 at the box, 29 at the map", "chrRnd 30 28 29", "10025=1", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        set 11509=1
        page 25 1
        page hero 1
        page 25 1
        playMidi 108 0
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page tavernMaster 1
        page hero 1
        page 25 1
        page 25 1
        playSE 28 0
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 28 1
        page tavernMaster 1
        page tavernMaster 1
        page 25 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page tavernMaster 1
        page tavernMaster 1
        page commentAlt 1
        page tavernMaster 1
        page tavernMaster 1
        subItem 105 1
        set 701=1502
        set 11505=1
        setDestination 22200
    )"},
    {"31 at the tavern, 29 at the box, 31 at the map", "chrRnd 31 29 31", "10025=1", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        set 11509=1
        page 25 1
        page hero 1
        page 25 1
        playMidi 108 0
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page tavernMaster 1
        page hero 1
        page 25 1
        page 25 1
        playSE 28 0
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 29 1
        page tavernMaster 1
        page tavernMaster 1
        page 25 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page tavernMaster 1
        page tavernMaster 1
        page commentAlt 1
        page tavernMaster 1
        page tavernMaster 1
        subItem 105 1
        set 701=1502
        set 11505=1
        setDestination 22200
    )"},
};

// This test covers when the map jumps happen. They need register 10025 to be unset. With 10025 at
// 1 or 2 they are left out, so the code checks for zero, not for 1. The reader of the closing
// pages also changes: 10023=1 lets 23 take the tavernMaster's lines, and otherwise the
// tavernMaster reads. Every case in the table writes 11509 between the opening and the box. Every
// case also ends by removing item 105, setting 701 to 1502, setting 11505 and setting destination
// 22200, whichever companion was picked.
TEST(Chap02Scenes, c2scene15_05) { vrtest::expectCases(c2scene15_05, kC2scene15_05, chap02test::kForm); }

// Slot 6 repeats slot 5 from the tavernMaster page that comes after the map jumps onward, but with
// two picks, no 11509 write and no setDestination. It first picks at the box from the list without
// 25, then at the map from the full list. The reader is 23 if 10023 is 1, even when 10031 is also
// 1. Otherwise it is 31 if 10031 is 1, and otherwise the tavernMaster. For example, "chrRnd 25 24"
// with 10023=1 and 10031=1 gives the hero at the box, because 25 is not in that list, then 24 at
// the map and 23 as reader.
const vrtest::SceneCase kC2scene15_06[] = {
    {"23 reads, even with 31 in the party; 25 picked first takes the hero", "chrRnd 25 24", "10023=1 10031=1", R"(
        playMidi 108 0
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page tavernMaster 1
        page hero 1
        page 25 1
        page 25 1
        playSE 28 0
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page 25 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page tavernMaster 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page commentAlt 1
        page 23 1
        page 23 1
        subItem 105 1
        set 701=1502
        set 11505=1
    )"},
    {"31 reads; 30's four pages", "chrRnd 21 30", "10031=1", R"(
        playMidi 108 0
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page tavernMaster 1
        page hero 1
        page 25 1
        page 25 1
        playSE 28 0
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page tavernMaster 1
        page tavernMaster 1
        page 25 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        page 30 1
        page tavernMaster 1
        page tavernMaster 1
        page 31 1
        page hero 1
        page 31 1
        page 31 1
        page commentAlt 1
        page hero 1
        page 31 1
        page 31 1
        page 31 1
        subItem 105 1
        set 701=1502
        set 11505=1
    )"},
    {"the master reads; one-page remarks", "chrRnd 31 25", "10023=2 10031=2", R"(
        playMidi 108 0
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page tavernMaster 1
        page hero 1
        page 25 1
        page 25 1
        playSE 28 0
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 31 1
        page tavernMaster 1
        page tavernMaster 1
        page 25 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page tavernMaster 1
        page tavernMaster 1
        page commentAlt 1
        page tavernMaster 1
        page tavernMaster 1
        subItem 105 1
        set 701=1502
        set 11505=1
    )"},
    {"no companion: the hero's page, then his two", "chrRnd noBranch noBranch", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page tavernMaster 1
        page hero 1
        page 25 1
        page 25 1
        playSE 28 0
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page 25 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page commentAlt 1
        page tavernMaster 1
        page tavernMaster 1
        subItem 105 1
        set 701=1502
        set 11505=1
    )"},
    {"30 at the box, 21 at the map", "chrRnd 30 21", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page 25 1
        page hero 1
        page 25 1
        page tavernMaster 1
        page hero 1
        page 25 1
        page 25 1
        playSE 28 0
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 30 1
        page tavernMaster 1
        page tavernMaster 1
        page 25 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page tavernMaster 1
        page tavernMaster 1
        page commentAlt 1
        page tavernMaster 1
        page tavernMaster 1
        subItem 105 1
        set 701=1502
        set 11505=1
    )"},
};

// This test also pins each reader's page layout. When 31 reads, its lines replace the
// tavernMaster's around commentAlt, with hero pages in between. When 23 reads, the hero and 23
// take turns. With 10023=2 and 10031=2 the closing pages match the case with no presets, which
// shows the reader choice tests for 1. Picking 30 at the map gives 30's own longer exchange, with
// the hero and 30 taking turns before the tavernMaster. Picking 31 or 30 at the box gives the
// usual one-page remark.
TEST(Chap02Scenes, c2scene15_06) { vrtest::expectCases(c2scene15_06, kC2scene15_06, chap02test::kForm); }

// The riddle section's condition: chapter 2, box bought, letter read, door
// not yet passed.
const vrtest::SceneCase kC2scene15_08[] = {
    {"not chapter 2: the music only", "", "250=3 11500=1 11505=1", R"(
        playMidi 101 0
    )"},
    {"box not bought, door not passed: the music only", "", "250=2 11505=1", R"(
        playMidi 101 0
    )"},
    {"25 absent: 26's two pages, backWard, no flag", "chrRnd 26", "250=2 11500=1 11505=1", R"(
        playMidi 101 0
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 26 1
        page 26 1
        backWard 0 -1 -1
    )"},
    {"25 absent: 28 and the hero", "chrRnd 28", "250=2 11500=1 11505=1", R"(
        playMidi 101 0
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 28 1
        page hero 1
        backWard 0 -1 -1
    )"},
    {"25 absent: 31 and the hero", "chrRnd 31", "250=2 11500=1 11505=1", R"(
        playMidi 101 0
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 31 1
        page hero 1
        backWard 0 -1 -1
    )"},
    {"25 absent: 21 one page", "chrRnd 21", "250=2 11500=1 11505=1", R"(
        playMidi 101 0
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        backWard 0 -1 -1
    )"},
    {"25 absent: 25 picked takes the hero", "chrRnd 25", "250=2 11500=1 11505=1", R"(
        playMidi 101 0
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        backWard 0 -1 -1
    )"},
    {"25 absent, no companion: the hero", "chrRnd noBranch", "250=2 11500=1 11505=1", R"(
        playMidi 101 0
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        backWard 0 -1 -1
    )"},
    {"answer 1 (the mean): twelve pages and 25's affection down", "chrRnd 31 22; messSelectStart 1", "250=2 11500=1 11505=1 10025=1", R"(
        playMidi 101 0
        page 25 1
        page hero 1
        page riddleDoor 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 31 1
        page hero 1
        page 31 1
        page riddleDoor 2
        page riddleDoor 2
        choose 3 [12 12 12]
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        subLove 25 1
        set 11520=1
        page riddleDoor 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page riddleDoor 1
        set 48=1
        set 701=1504
        set 11510=1
        mapShow 116 0 2 0 0 0 0 2
    )"},
    {"answer 2 (faster): 25 gives the answer", "chrRnd 21 23; messSelectStart 2", "250=2 11500=1 11505=1 10025=1", R"(
        playMidi 101 0
        page 25 1
        page hero 1
        page riddleDoor 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page riddleDoor 2
        page riddleDoor 2
        choose 3 [12 12 12]
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        set 11520=1
        page riddleDoor 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page riddleDoor 1
        set 48=1
        set 701=1504
        set 11510=1
        mapShow 116 0 2 0 0 0 0 2
    )"},
    {"answer 3 (slower): 24's four pages", "chrRnd noBranch 24 25; messSelectStart 3", "250=2 11500=1 11505=1 10025=1", R"(
        playMidi 101 0
        page 25 1
        page hero 1
        page riddleDoor 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 25 1
        page riddleDoor 2
        page riddleDoor 2
        choose 3 [12 12 12]
        page hero 2
        page 25 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        set 11520=1
        page riddleDoor 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page riddleDoor 1
        set 48=1
        set 701=1504
        set 11510=1
        mapShow 116 0 2 0 0 0 0 2
    )"},
    {"answer 3: 21 and the hero", "chrRnd 30 21 31; messSelectStart 3", "250=2 11500=1 11505=1 10025=1", R"(
        playMidi 101 0
        page 25 1
        page hero 1
        page riddleDoor 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 30 1
        page riddleDoor 2
        page riddleDoor 2
        choose 3 [12 12 12]
        page hero 2
        page 25 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page hero 1
        set 11520=1
        page riddleDoor 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page riddleDoor 1
        set 48=1
        set 701=1504
        set 11510=1
        mapShow 116 0 2 0 0 0 0 2
    )"},
    {"answer 3, no companion: 25 and the hero", "chrRnd 21 noBranch 21; messSelectStart 3", "250=2 11500=1 11505=1 10025=1", R"(
        playMidi 101 0
        page 25 1
        page hero 1
        page riddleDoor 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page riddleDoor 2
        page riddleDoor 2
        choose 3 [12 12 12]
        page hero 2
        page 25 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 25 1
        page hero 1
        set 11520=1
        page riddleDoor 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page riddleDoor 1
        set 48=1
        set 701=1504
        set 11510=1
        mapShow 116 0 2 0 0 0 0 2
    )"},
    {"no answer chosen: straight to the flag", "chrRnd 21 21; messSelectStart 0", "250=2 11500=1 11505=1 10025=1", R"(
        playMidi 101 0
        page 25 1
        page hero 1
        page riddleDoor 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page riddleDoor 2
        page riddleDoor 2
        choose 3 [12 12 12]
        set 11520=1
        page riddleDoor 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page riddleDoor 1
        set 48=1
        set 701=1504
        set 11510=1
        mapShow 116 0 2 0 0 0 0 2
    )"},
    {"re-entry without 25: backWard", "", "250=2 11500=1 11505=1 11510=1", R"(
        playMidi 101 0
        page hero 1
        backWard 0 -1 -1
    )"},
    {"re-entry with 25: map 116", "", "250=2 11510=1 10025=1", R"(
        playMidi 101 0
        page hero 1
        page 25 1
        mapShow 116 0 2 0 0 0 0 2
    )"},
    {"scenario ended: the music only", "", "250=2 11510=1 11501=1 10025=1", R"(
        playMidi 101 0
    )"},
    {"25 absent: 23 one page", "chrRnd 23", "250=2 11500=1 11505=1", R"(
        playMidi 101 0
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 23 1
        backWard 0 -1 -1
    )"},
    {"25 absent: 24 one page", "chrRnd 24", "250=2 11500=1 11505=1", R"(
        playMidi 101 0
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 24 1
        backWard 0 -1 -1
    )"},
    {"25 absent: 27 one page", "chrRnd 27", "250=2 11500=1 11505=1", R"(
        playMidi 101 0
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 27 1
        backWard 0 -1 -1
    )"},
    {"25 absent: 29 one page", "chrRnd 29", "250=2 11500=1 11505=1", R"(
        playMidi 101 0
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 29 1
        backWard 0 -1 -1
    )"},
    {"25 absent: 30 one page", "chrRnd 30", "250=2 11500=1 11505=1", R"(
        playMidi 101 0
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 30 1
        backWard 0 -1 -1
    )"},
    {"answer 3: 23 at the door, 23 and the hero after the answer", "chrRnd 23 23 24; messSelectStart 3", "250=2 11500=1 11505=1 10025=1", R"(
        playMidi 101 0
        page 25 1
        page hero 1
        page riddleDoor 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 23 1
        page riddleDoor 2
        page riddleDoor 2
        choose 3 [12 12 12]
        page hero 2
        page 25 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 23 1
        page hero 1
        set 11520=1
        page riddleDoor 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page riddleDoor 1
        set 48=1
        set 701=1504
        set 11510=1
        mapShow 116 0 2 0 0 0 0 2
    )"},
    {"answer 3: 24 at the door, 26 and the hero after the answer", "chrRnd 24 26 26; messSelectStart 3", "250=2 11500=1 11505=1 10025=1", R"(
        playMidi 101 0
        page 25 1
        page hero 1
        page riddleDoor 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 24 1
        page riddleDoor 2
        page riddleDoor 2
        choose 3 [12 12 12]
        page hero 2
        page 25 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 26 1
        page hero 1
        set 11520=1
        page riddleDoor 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page riddleDoor 1
        set 48=1
        set 701=1504
        set 11510=1
        mapShow 116 0 2 0 0 0 0 2
    )"},
    {"answer 3: 26 at the door, 27 and the hero after the answer", "chrRnd 26 27 27; messSelectStart 3", "250=2 11500=1 11505=1 10025=1", R"(
        playMidi 101 0
        page 25 1
        page hero 1
        page riddleDoor 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 26 1
        page riddleDoor 2
        page riddleDoor 2
        choose 3 [12 12 12]
        page hero 2
        page 25 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 27 1
        page hero 1
        set 11520=1
        page riddleDoor 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page riddleDoor 1
        set 48=1
        set 701=1504
        set 11510=1
        mapShow 116 0 2 0 0 0 0 2
    )"},
    {"answer 3: 27 at the door, 28 and the hero after the answer", "chrRnd 27 28 28; messSelectStart 3", "250=2 11500=1 11505=1 10025=1", R"(
        playMidi 101 0
        page 25 1
        page hero 1
        page riddleDoor 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 27 1
        page riddleDoor 2
        page riddleDoor 2
        choose 3 [12 12 12]
        page hero 2
        page 25 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 28 1
        page hero 1
        set 11520=1
        page riddleDoor 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page riddleDoor 1
        set 48=1
        set 701=1504
        set 11510=1
        mapShow 116 0 2 0 0 0 0 2
    )"},
    {"answer 3: 28 at the door, 29 and the hero after the answer", "chrRnd 28 29 29; messSelectStart 3", "250=2 11500=1 11505=1 10025=1", R"(
        playMidi 101 0
        page 25 1
        page hero 1
        page riddleDoor 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 28 1
        page riddleDoor 2
        page riddleDoor 2
        choose 3 [12 12 12]
        page hero 2
        page 25 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 29 1
        page hero 1
        set 11520=1
        page riddleDoor 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page riddleDoor 1
        set 48=1
        set 701=1504
        set 11510=1
        mapShow 116 0 2 0 0 0 0 2
    )"},
    {"answer 3: 29 at the door, 30 and the hero after the answer", "chrRnd 29 30 30; messSelectStart 3", "250=2 11500=1 11505=1 10025=1", R"(
        playMidi 101 0
        page 25 1
        page hero 1
        page riddleDoor 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 29 1
        page riddleDoor 2
        page riddleDoor 2
        choose 3 [12 12 12]
        page hero 2
        page 25 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 30 1
        page hero 1
        set 11520=1
        page riddleDoor 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page riddleDoor 1
        set 48=1
        set 701=1504
        set 11510=1
        mapShow 116 0 2 0 0 0 0 2
    )"},
    {"answer 3: 31 and the hero after the answer", "chrRnd 21 31 23; messSelectStart 3", "250=2 11500=1 11505=1 10025=1", R"(
        playMidi 101 0
        page 25 1
        page hero 1
        page riddleDoor 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page riddleDoor 2
        page riddleDoor 2
        choose 3 [12 12 12]
        page hero 2
        page 25 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 31 1
        page hero 1
        set 11520=1
        page riddleDoor 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page riddleDoor 1
        set 48=1
        set 701=1504
        set 11510=1
        mapShow 116 0 2 0 0 0 0 2
    )"},
};

// Slot 8 checks several gates. 250=3 plays only music, and so does an unset 11500 while 11510 is
// unset. A preset 11510 goes to the re-entry branch without 11500 or 11505: backWard if 10025 is
// unset, map 116 if 25 is present. 11501 silences even that. If 25 is absent, there is one pick,
// then backWard 0 -1 -1 and no flag. If 25 is present, the door asks its question. Answer 1 lowers
// 25's love by 1. Answer 3 makes another pick with hero page 2. Every answer, including none, sets
// 11520, 48, 701=1504 and 11510, then shows map 116. In "chrRnd 31 22", answer 1 sends 22 to the
// final pick, which gives the hero.
TEST(Chap02Scenes, c2scene15_08) { vrtest::expectCases(c2scene15_08, kC2scene15_08, chap02test::kForm); }

// Slot 9 needs no inputs or presets. Its trace is the same two steps that close every completed
// riddle path and the re-entry with 25 in slot 8: set 48 to 1, then mapShow 116 with the same
// eight arguments. The two tables check these arguments separately, so a change to the map call in
// one scene fails only the test for that scene.
const vrtest::SceneCase kC2scene15_09[] = {
    {"map music restored, map 116", "", "", R"(
        set 48=1
        mapShow 116 0 2 0 0 0 0 2
    )"},
};

// Runs slot 9's single case through the same expectCases call and chap02test::kForm as the other
// slots.
TEST(Chap02Scenes, c2scene15_09) { vrtest::expectCases(c2scene15_09, kC2scene15_09, chap02test::kForm); }

} // namespace
