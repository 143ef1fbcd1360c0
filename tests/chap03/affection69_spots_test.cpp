// Affection scenario 69, the date's spots: the openings, each look-once
// spot and each shop on its first and a later visit, the dress shop below
// and at 3000 gold with either answer, the menu of presents, the fortune
// teller's page that names the host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "affection69_cases.h"
#include "frame/cast.h"
#include "vr/VrRegisterNumbers.h"

namespace {
// Pins down the traces of the date's spots in affection scenario 69, one case table per scene,
// each run by vrtest::expectCases under affection69test::kForm, plus a separate check of the
// fortune teller's text. The look-once spots (31 to 38, except 34) set their flags, 15534 to
// 15540, after the talk. The shops (34 and 40 to 47) set theirs, 15521 to 15529, before it. For
// each of these, a later-visit case presets the flag to 1 and expects a shorter trace. Host flags
// such as 15502, 15503, 15505, 15506 and 15510 decide who gains affection at the dress shop and
// whose name the reading shows. The first opening runs from 37 53 to 37 56.
const vrtest::SceneCase kC3scene69_29[] = {
    {"the first opening: the same every time", "", "", R"(
        playMidi 103 0
        mapJump 37 53
        page s69Ghost 1
        page hero 1
        mapJump 37 54
        page s69Ghost 1
        mapJump 37 55
        page hero 1
        mapJump 37 56
    )"},
};
// The second opening reaches the same point, 37 56, by way of 37 57 and 37 58, with two ghost
// pages in a row where the first opening has one.
const vrtest::SceneCase kC3scene69_30[] = {
    {"the second opening: the same every time", "", "", R"(
        playMidi 103 0
        mapJump 37 57
        page s69Ghost 1
        page hero 1
        mapJump 37 58
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        mapJump 37 56
    )"},
};
// The tavern that is not entered writes no flag, so its one case covers every visit: music 103 and
// one hero page.
const vrtest::SceneCase kC3scene69_39[] = {
    {"the tavern, not entered: the same every time", "", "", R"(
        playMidi 103 0
        page hero 1
    )"},
};
// Like the tavern, this spot writes no flag; it ends by jumping to 37 59 after a single ghost
// page.
const vrtest::SceneCase kC3scene69_50[] = {
    {"the ghost wants more: the same every time", "", "", R"(
        page s69Ghost 1
        mapJump 37 59
    )"},
};
// Flag 15534 is the last call of the first visit. With it preset to 1, the scene shrinks to its
// music alone, so this spot has no later remark.
const vrtest::SceneCase kC3scene69_31[] = {
    {"first visit: the talk, then the flag", "", "", R"(
        playMidi 103 0
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        set 15534=1
    )"},
    {"later visit", "", "15534=1", R"(
        playMidi 103 0
    )"},
};
// Spot 32's flag is 15535; a later visit keeps the music and one ghost page.
const vrtest::SceneCase kC3scene69_32[] = {
    {"first visit: the talk, then the flag", "", "", R"(
        playMidi 103 0
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        set 15535=1
    )"},
    {"later visit", "", "15535=1", R"(
        playMidi 103 0
        page s69Ghost 1
    )"},
};
// Spot 33 plays no music on either visit, unlike the other look-once spots; its flag is 15536.
const vrtest::SceneCase kC3scene69_33[] = {
    {"first visit: the talk, then the flag", "", "", R"(
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        set 15536=1
    )"},
    {"later visit", "", "15536=1", R"(
        page s69Ghost 1
    )"},
};
// Spot 35 uses 15537, right after spot 33's 15536; the dress shop, 34, takes its flag from the
// shop range instead.
const vrtest::SceneCase kC3scene69_35[] = {
    {"first visit: the talk, then the flag", "", "", R"(
        playMidi 103 0
        page s69Ghost 1
        set 15537=1
    )"},
    {"later visit", "", "15537=1", R"(
        playMidi 103 0
        page s69Ghost 1
    )"},
};
// Spot 36 writes 15539 while spot 37 writes 15538, so here the flag order does not follow the
// scene numbers. Its talk is led by speaker 31 under music 108.
const vrtest::SceneCase kC3scene69_36[] = {
    {"first visit: the talk, then the flag", "", "", R"(
        playMidi 108 0
        page 31 1
        page 31 1
        page s69Ghost 1
        page 31 1
        page hero 1
        page 31 1
        set 15539=1
    )"},
    {"later visit", "", "15539=1", R"(
        playMidi 108 0
        page 31 1
    )"},
};
// Spot 37 writes 15538; its later visit still has three pages: speaker 30, the ghost and
// s69Academy.
const vrtest::SceneCase kC3scene69_37[] = {
    {"first visit: the talk, then the flag", "", "", R"(
        playMidi 108 0
        page 30 1
        page 30 1
        page hero 1
        page s69Ghost 1
        page 30 1
        page s69Ghost 1
        page 30 1
        page s69Ghost 1
        page 30 1
        page s69Academy 1
        page hero 1
        set 15538=1
    )"},
    {"later visit", "", "15538=1", R"(
        playMidi 108 0
        page 30 1
        page s69Ghost 1
        page s69Academy 1
    )"},
};
// Spot 38 is the only look-once spot under music 106; flag 15540 ends its first visit.
const vrtest::SceneCase kC3scene69_38[] = {
    {"first visit: the talk, then the flag", "", "", R"(
        playMidi 106 0
        page hero 1
        page s69Dog 1
        page hero 1
        page s69Dog 1
        page s69Ghost 1
        page hero 1
        page s69Dog 1
        set 15540=1
    )"},
    {"later visit", "", "15540=1", R"(
        playMidi 106 0
        page s69Dog 1
        page s69Ghost 1
    )"},
};
// The dress shop sets 15521 before its talk, then asks at choose 2 [42 42]. Paying reads the gold
// first: with 3000, subGold 3000 follows; with 2999, the longer talk follows in which the lord
// gets the bill, so payment needs at least 3000. Refusing moves getGold after four pages, and 3000
// then pays with no addLove. On payment, the first host flag holding 1 gains 10: 15505 gives 25,
// 15503 beats 15510 and gives 23, and 15502=2 is skipped in favour of 15506, giving 26. Answer 0
// goes straight to mapShow 62 1 0 7.
const vrtest::SceneCase kC3scene69_34[] = {
    {"pay with exactly 3000: the gold goes, the host gains 10", "getGold 3000; messSelectStart 1", "15505=1", R"(
        playMidi 109 0
        set 15521=1
        mapJump 37 60
        page s69Ghost 1
        mapJump 442 5
        page s69Ghost 1
        page hero 1
        mapJump 442 6
        page s69Ghost 1
        mapJump 442 7
        page s69Clerk 1
        mapJump 442 6
        page s69Ghost 1
        mapJump 442 8
        page hero 1
        page s69Ghost 1
        choose 2 [42 42]
        getGold
        subGold 3000
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        addLove 25 10
        mapShow 62 1 0 7 0 0 0 2
    )"},
    {"pay with 2999: the bill goes to the lord", "getGold 2999; messSelectStart 1", "15505=1", R"(
        playMidi 109 0
        set 15521=1
        mapJump 37 60
        page s69Ghost 1
        mapJump 442 5
        page s69Ghost 1
        page hero 1
        mapJump 442 6
        page s69Ghost 1
        mapJump 442 7
        page s69Clerk 1
        mapJump 442 6
        page s69Ghost 1
        mapJump 442 8
        page hero 1
        page s69Ghost 1
        choose 2 [42 42]
        getGold
        page hero 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Clerk 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page hero 1
        mapShow 62 1 0 7 0 0 0 2
    )"},
    {"pay with enough gold and no host: no affection changes", "getGold 3000; messSelectStart 1", "", R"(
        playMidi 109 0
        set 15521=1
        mapJump 37 60
        page s69Ghost 1
        mapJump 442 5
        page s69Ghost 1
        page hero 1
        mapJump 442 6
        page s69Ghost 1
        mapJump 442 7
        page s69Clerk 1
        mapJump 442 6
        page s69Ghost 1
        mapJump 442 8
        page hero 1
        page s69Ghost 1
        choose 2 [42 42]
        getGold
        subGold 3000
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        mapShow 62 1 0 7 0 0 0 2
    )"},
    {"pay with two hosts: only the first in order gains", "getGold 5000; messSelectStart 1", "15510=1 15503=1", R"(
        playMidi 109 0
        set 15521=1
        mapJump 37 60
        page s69Ghost 1
        mapJump 442 5
        page s69Ghost 1
        page hero 1
        mapJump 442 6
        page s69Ghost 1
        mapJump 442 7
        page s69Clerk 1
        mapJump 442 6
        page s69Ghost 1
        mapJump 442 8
        page hero 1
        page s69Ghost 1
        choose 2 [42 42]
        getGold
        subGold 3000
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        addLove 23 10
        mapShow 62 1 0 7 0 0 0 2
    )"},
    {"pay, a host flag holding 2 passed over: the first that holds 1 gains", "getGold 3000; messSelectStart 1", "15502=2 15506=1", R"(
        playMidi 109 0
        set 15521=1
        mapJump 37 60
        page s69Ghost 1
        mapJump 442 5
        page s69Ghost 1
        page hero 1
        mapJump 442 6
        page s69Ghost 1
        mapJump 442 7
        page s69Clerk 1
        mapJump 442 6
        page s69Ghost 1
        mapJump 442 8
        page hero 1
        page s69Ghost 1
        choose 2 [42 42]
        getGold
        subGold 3000
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        addLove 26 10
        mapShow 62 1 0 7 0 0 0 2
    )"},
    {"refuse with 3000: persuaded, he pays, no affection", "getGold 3000; messSelectStart 2", "15505=1", R"(
        playMidi 109 0
        set 15521=1
        mapJump 37 60
        page s69Ghost 1
        mapJump 442 5
        page s69Ghost 1
        page hero 1
        mapJump 442 6
        page s69Ghost 1
        mapJump 442 7
        page s69Clerk 1
        mapJump 442 6
        page s69Ghost 1
        mapJump 442 8
        page hero 1
        page s69Ghost 1
        choose 2 [42 42]
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        getGold
        page hero 1
        subGold 3000
        mapShow 62 1 0 7 0 0 0 2
    )"},
    {"refuse with 2999: the bill goes to the lord", "getGold 2999; messSelectStart 2", "15505=1", R"(
        playMidi 109 0
        set 15521=1
        mapJump 37 60
        page s69Ghost 1
        mapJump 442 5
        page s69Ghost 1
        page hero 1
        mapJump 442 6
        page s69Ghost 1
        mapJump 442 7
        page s69Clerk 1
        mapJump 442 6
        page s69Ghost 1
        mapJump 442 8
        page hero 1
        page s69Ghost 1
        choose 2 [42 42]
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        getGold
        page hero 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Clerk 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page hero 1
        mapShow 62 1 0 7 0 0 0 2
    )"},
    {"an answer outside the menu: straight to the map show", "messSelectStart 0", "15505=1", R"(
        playMidi 109 0
        set 15521=1
        mapJump 37 60
        page s69Ghost 1
        mapJump 442 5
        page s69Ghost 1
        page hero 1
        mapJump 442 6
        page s69Ghost 1
        mapJump 442 7
        page s69Clerk 1
        mapJump 442 6
        page s69Ghost 1
        mapJump 442 8
        page hero 1
        page s69Ghost 1
        choose 2 [42 42]
        mapShow 62 1 0 7 0 0 0 2
    )"},
    {"later visit: one remark", "", "15521=1", R"(
        page s69Ghost 1
    )"},
};
// The first-visit case presets host flag 15506, but the host's name is checked by
// c3scene69_40NamesTheHost below, in the hero's three-line page, page hero 3. Flag 15522 is set
// before the ghost's first page, and the reading ends at mapShow 62 1 0 10.
const vrtest::SceneCase kC3scene69_40[] = {
    {"first visit with a host", "", "15506=1", R"(
        set 15522=1
        page s69Ghost 1
        mapJump 37 69
        playMidi 109 0
        page s69Fortune 1
        page hero 1
        page s69Fortune 1
        page s69Ghost 1
        page s69Fortune 1
        page s69Ghost 1
        page s69Fortune 1
        page hero 3
        page s69Fortune 1
        page s69Ghost 1
        page s69Fortune 1
        page s69Fortune 1
        mapJump 409 1
        page s69Ghost 1
        mapJump 409 2
        page hero 1
        mapJump 409 3
        page hero 1
        mapJump 409 4
        page s69Ghost 1
        mapShow 62 1 0 10 0 0 0 2
    )"},
    {"later visit", "", "15522=1", R"(
        page s69Ghost 1
    )"},
};
// The presents menu, choose 3 [26 26 26], sends answers 1, 2 and 3 to 410 5, 410 6 and 410 7, with
// talks of seven, eight and four pages. All three end at mapShow 62 1 0 11, and answer 0 skips the
// talk. No present changes affection in these traces. Flag 15523 comes first, so the later visit
// is one ghost page.
const vrtest::SceneCase kC3scene69_41[] = {
    {"an accessory", "messSelectStart 1", "", R"(
        playMidi 109 0
        set 15523=1
        mapJump 37 63
        mapJump 410 1
        page s69Ghost 1
        mapJump 410 2
        page hero 1
        mapJump 410 3
        page s69Ghost 1
        mapJump 410 4
        page s69Ghost 1
        mapJump 410 3
        page s69Ghost 1
        page hero 1
        choose 3 [26 26 26]
        mapJump 410 5
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        mapShow 62 1 0 11 0 0 0 2
    )"},
    {"a stuffed toy", "messSelectStart 2", "", R"(
        playMidi 109 0
        set 15523=1
        mapJump 37 63
        mapJump 410 1
        page s69Ghost 1
        mapJump 410 2
        page hero 1
        mapJump 410 3
        page s69Ghost 1
        mapJump 410 4
        page s69Ghost 1
        mapJump 410 3
        page s69Ghost 1
        page hero 1
        choose 3 [26 26 26]
        mapJump 410 6
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        mapShow 62 1 0 11 0 0 0 2
    )"},
    {"sweets", "messSelectStart 3", "", R"(
        playMidi 109 0
        set 15523=1
        mapJump 37 63
        mapJump 410 1
        page s69Ghost 1
        mapJump 410 2
        page hero 1
        mapJump 410 3
        page s69Ghost 1
        mapJump 410 4
        page s69Ghost 1
        mapJump 410 3
        page s69Ghost 1
        page hero 1
        choose 3 [26 26 26]
        mapJump 410 7
        page hero 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        mapShow 62 1 0 11 0 0 0 2
    )"},
    {"an answer outside the menu: straight to the map show", "messSelectStart 0", "", R"(
        playMidi 109 0
        set 15523=1
        mapJump 37 63
        mapJump 410 1
        page s69Ghost 1
        mapJump 410 2
        page hero 1
        mapJump 410 3
        page s69Ghost 1
        mapJump 410 4
        page s69Ghost 1
        mapJump 410 3
        page s69Ghost 1
        page hero 1
        choose 3 [26 26 26]
        mapShow 62 1 0 11 0 0 0 2
    )"},
    {"later visit", "", "15523=1", R"(
        page s69Ghost 1
    )"},
};
// In shops 42 to 45, the first visit sets the flag, plays its talk on the shop's own map and ends
// on mapShow 62 1 0 with a number of its own, here 6. The later visit is one ghost remark. Shops
// 46 and 47 end on a map jump instead.
const vrtest::SceneCase kC3scene69_42[] = {
    {"first visit", "", "", R"(
        playMidi 109 0
        set 15524=1
        mapJump 37 61
        mapJump 406 1
        page s69Ghost 1
        mapJump 406 2
        page hero 1
        page s69Ghost 1
        page toolShopKeeper 1
        mapShow 62 1 0 6 0 0 0 2
    )"},
    {"later visit: one remark, no map", "", "15524=1", R"(
        page s69Ghost 1
    )"},
};
// Shop 43 uses flag 15525, maps 408 6 and 408 7, and mapShow number 8.
const vrtest::SceneCase kC3scene69_43[] = {
    {"first visit", "", "", R"(
        playMidi 109 0
        set 15525=1
        mapJump 37 62
        mapJump 408 6
        page s69Ghost 1
        mapJump 408 7
        page hero 1
        page s69Ghost 1
        mapShow 62 1 0 8 0 0 0 2
    )"},
    {"later visit: one remark, no map", "", "15525=1", R"(
        page s69Ghost 1
    )"},
};
// Shop 44 plays music 106 where the other shops with music play 109; it uses flag 15526 and
// mapShow number 5.
const vrtest::SceneCase kC3scene69_44[] = {
    {"first visit", "", "", R"(
        playMidi 106 0
        set 15526=1
        mapJump 37 66
        mapJump 405 17
        page s69Ghost 1
        mapJump 405 18
        page hero 1
        mapJump 405 19
        page s69Ghost 1
        page s69Ghost 1
        page hero 1
        mapShow 62 1 0 5 0 0 0 2
    )"},
    {"later visit: one remark, no map", "", "15526=1", R"(
        page s69Ghost 1
    )"},
};
// Shop 45's talk alternates the ghost and s69Gallery on map 403; it uses flag 15527 and mapShow
// number 3.
const vrtest::SceneCase kC3scene69_45[] = {
    {"first visit", "", "", R"(
        playMidi 109 0
        set 15527=1
        mapJump 37 68
        mapJump 403 5
        page s69Ghost 1
        mapJump 403 6
        page s69Gallery 1
        mapJump 403 7
        page s69Ghost 1
        page s69Gallery 1
        page s69Ghost 1
        page s69Gallery 1
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        page s69Gallery 1
        page s69Ghost 1
        mapShow 62 1 0 3 0 0 0 2
    )"},
    {"later visit: one remark, no map", "", "15527=1", R"(
        page s69Ghost 1
    )"},
};
// Shop 46 has no mapShow: its first visit ends with the jump to 402 7, after flag 15528 was set at
// the start.
const vrtest::SceneCase kC3scene69_46[] = {
    {"first visit", "", "", R"(
        playMidi 109 0
        set 15528=1
        mapJump 37 67
        mapJump 402 1
        page s69Ghost 1
        mapJump 402 2
        page hero 1
        mapJump 402 3
        page s69Ghost 1
        mapJump 402 4
        page hero 1
        mapJump 402 5
        page s69Ghost 1
        page hero 1
        mapJump 402 7
    )"},
    {"later visit: one remark, no map", "", "15528=1", R"(
        page s69Ghost 1
    )"},
};
// Shop 47 plays no music and stays on map 37, ending at 37 65; flag 15529 is set first, as at the
// other shops.
const vrtest::SceneCase kC3scene69_47[] = {
    {"first visit", "", "", R"(
        set 15529=1
        mapJump 37 64
        page s69Ghost 1
        page hero 1
        page s69Ghost 1
        mapJump 37 65
    )"},
    {"later visit: one remark, no map", "", "15529=1", R"(
        page s69Ghost 1
    )"},
};
// The TEST lines run in scene-number order, not the order the tables are declared in. Each pairs a
// scene function with its own table, so a new table needs its own line here.
TEST(Chap03Scenes, c3scene69_29) { vrtest::expectCases(c3scene69_29, kC3scene69_29, affection69test::kForm); }
TEST(Chap03Scenes, c3scene69_30) { vrtest::expectCases(c3scene69_30, kC3scene69_30, affection69test::kForm); }
TEST(Chap03Scenes, c3scene69_31) { vrtest::expectCases(c3scene69_31, kC3scene69_31, affection69test::kForm); }
TEST(Chap03Scenes, c3scene69_32) { vrtest::expectCases(c3scene69_32, kC3scene69_32, affection69test::kForm); }
TEST(Chap03Scenes, c3scene69_33) { vrtest::expectCases(c3scene69_33, kC3scene69_33, affection69test::kForm); }
TEST(Chap03Scenes, c3scene69_34) { vrtest::expectCases(c3scene69_34, kC3scene69_34, affection69test::kForm); }
TEST(Chap03Scenes, c3scene69_35) { vrtest::expectCases(c3scene69_35, kC3scene69_35, affection69test::kForm); }
TEST(Chap03Scenes, c3scene69_36) { vrtest::expectCases(c3scene69_36, kC3scene69_36, affection69test::kForm); }
TEST(Chap03Scenes, c3scene69_37) { vrtest::expectCases(c3scene69_37, kC3scene69_37, affection69test::kForm); }
TEST(Chap03Scenes, c3scene69_38) { vrtest::expectCases(c3scene69_38, kC3scene69_38, affection69test::kForm); }
TEST(Chap03Scenes, c3scene69_39) { vrtest::expectCases(c3scene69_39, kC3scene69_39, affection69test::kForm); }
TEST(Chap03Scenes, c3scene69_40) { vrtest::expectCases(c3scene69_40, kC3scene69_40, affection69test::kForm); }
TEST(Chap03Scenes, c3scene69_41) { vrtest::expectCases(c3scene69_41, kC3scene69_41, affection69test::kForm); }
TEST(Chap03Scenes, c3scene69_42) { vrtest::expectCases(c3scene69_42, kC3scene69_42, affection69test::kForm); }
TEST(Chap03Scenes, c3scene69_43) { vrtest::expectCases(c3scene69_43, kC3scene69_43, affection69test::kForm); }
TEST(Chap03Scenes, c3scene69_44) { vrtest::expectCases(c3scene69_44, kC3scene69_44, affection69test::kForm); }
TEST(Chap03Scenes, c3scene69_45) { vrtest::expectCases(c3scene69_45, kC3scene69_45, affection69test::kForm); }
TEST(Chap03Scenes, c3scene69_46) { vrtest::expectCases(c3scene69_46, kC3scene69_46, affection69test::kForm); }
TEST(Chap03Scenes, c3scene69_47) { vrtest::expectCases(c3scene69_47, kC3scene69_47, affection69test::kForm); }
// Scene 50 comes last here, although its table sits among the openings.
TEST(Chap03Scenes, c3scene69_50) { vrtest::expectCases(c3scene69_50, kC3scene69_50, affection69test::kForm); }

// The fortune teller's eighth page is the hero's, three lines: the middle
// one is the host's name, or empty when no host flag is set.
std::vector<std::string> eighthPageOfTheReading(int hostFlag)
{
    // Each call builds its own rig, so its presets hold only for this one reading.
    vrtest::SceneRig rig;
    // A hostFlag of 0 means no host: no register is preset.
    if (hostFlag != 0)
        rig.reg(hostFlag) = 1;
    // run.calls holds the scene's calls in order; the loop below reads them directly instead of
    // comparing them with a script.
    const vrtest::SceneRig::Run run = rig.run(c3scene69_40, vrtest::TraceForm{3});
    // The list starts with one empty page. Each takeCharaTalkMess adds its fifth string argument
    // as a line to the last page, and each takeEventHitret opens a new page. In the scene's trace,
    // the ghost's opening page becomes pages[0] and the hero's page hero 3 becomes pages[8].
    std::vector<std::vector<std::string>> pages(1);
    for (const vrtest::ResidentCall& call : run.calls) {
        // at(4) throws when a talk call has fewer than five string arguments, which stops the
        // test.
        if (call.name == "takeCharaTalkMess")
            pages.back().push_back(call.strArgs.at(4));
        // Opening the new page on the hitret, not on the talk, keeps all lines of a multi-line
        // page such as page hero 3 together.
        if (call.name == "takeEventHitret")
            pages.emplace_back();
    }
    // pages[8] is the eighth page after the ghost's opening page. With nine or fewer groups, an
    // empty list comes back, so the size check of 3 fails instead of indexing past the end. The
    // hitret after the hero's page opens a further group, so a complete run has more than nine.
    return pages.size() > 9 ? pages[8] : std::vector<std::string>{};  // after the ghost's first page
}

// Runs the reading once for each host flag and once with none.
TEST(Chap03Scenes, c3scene69_40NamesTheHost)
{
    // Flags 15502, 15505 and 15510 map to cast ids 21, 25 and 37. The middle line must equal
    // vrkit::castName of that id, and << flag puts the flag being tested into any failure message.
    for (auto [flag, id] : {std::pair{15502, 21}, std::pair{15505, 25}, std::pair{15510, 37}}) {
        const std::vector<std::string> lines = eighthPageOfTheReading(flag);
        // ASSERT stops the test at a wrong line count before lines[1] is read.
        ASSERT_EQ(lines.size(), 3u) << flag;
        EXPECT_EQ(lines[1], vrkit::castName(id)) << flag;
    }
    // With no flag, the page keeps its three lines and only the name line is left empty.
    const std::vector<std::string> none = eighthPageOfTheReading(0);
    ASSERT_EQ(none.size(), 3u);
    EXPECT_EQ(none[1], "");
}

} // namespace
