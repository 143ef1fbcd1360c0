// Scenario 48, the last wish: the fruit asked for, looked for and had, the
// empty house and the letter, which ends the scenario.
#include <gtest/gtest.h>

#include "chap04_cases.h"

namespace {

// With no companion settings, the scene goes from the hero's first page to the hero's second with
// no pick. A 10029 of 1, or even a 10031 of 2, brings the chrRnd line in, answered here with 29 or
// with noBranch. The one isAlone line comes late and only picks the old woman's closing text:
// answer 1 gives the alone wording, and the two cases that give no isAlone answer show the group
// wording. All three cases then set 14800=1 and start scenario 4800, which c4scene48_11 ends.
const vrtest::SceneCase kC4scene48_01[] = {
    {"nobody in the party: the hero, no pick", "isAlone 1", "", R"(
        playMidi 112 0
        page hero 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s46OldWoman 1 (alone) "頼んだよ、若造。"
        set 14800=1
        startScenario 4800
        set 701=4800
    )"},
    {"only 29 in the party: a pick", "chrRnd 29", "10029=1", R"(
        playMidi 112 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s46OldWoman 1 (group) "頼んだよ、あんたたち。"
        set 14800=1
        startScenario 4800
        set 701=4800
    )"},
    {"a mark of 2; nobody picked", "chrRnd noBranch", "10031=2", R"(
        playMidi 112 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        page s46OldWoman 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s46OldWoman 1 (group) "頼んだよ、あんたたち。"
        set 14800=1
        startScenario 4800
        set 701=4800
    )"},
};

// A single fixed path: tavern talk to music 108, then 701 set to 4804, 10529 and 14802 set to 1,
// and destination 11600. c4scene49_26 and c4scene49_38 also set 10529=1 after the tavern master's
// talk.
const vrtest::SceneCase kC4scene48_04[] = {
    {"the tavern master asked", "", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 701=4804
        set 10529=1
        set 14802=1
        setDestination 11600
    )"},
};

// There is one isAlone check, after the merchant's fourth page, and in every case it is followed
// by a hero page. With answer 0, a chrRnd line comes after that page, followed by 21's page or,
// with noBranch, by none. All three cases end the same way: 701 set to 4802, 12911 and 14803 set
// to 1, and no destination change.
const vrtest::SceneCase kC4scene48_06[] = {
    {"the hero alone", "isAlone 1", "", R"(
        playMidi 3 0
        page hero 1
        page s42Merchant 1
        page hero 1
        page s42Merchant 1
        page s42Merchant 1
        page hero 1
        page s42Merchant 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page s42Merchant 1
        page s42Merchant 1
        page s42Merchant 1
        page hero 1
        set 701=4802
        set 12911=1
        set 14803=1
    )"},
    {"21 picked", "isAlone 0; chrRnd 21", "", R"(
        playMidi 3 0
        page hero 1
        page s42Merchant 1
        page hero 1
        page s42Merchant 1
        page s42Merchant 1
        page hero 1
        page s42Merchant 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page s42Merchant 1
        page s42Merchant 1
        page s42Merchant 1
        page hero 1
        set 701=4802
        set 12911=1
        set 14803=1
    )"},
    {"nobody picked", "isAlone 0; chrRnd noBranch", "", R"(
        playMidi 3 0
        page hero 1
        page s42Merchant 1
        page hero 1
        page s42Merchant 1
        page s42Merchant 1
        page hero 1
        page s42Merchant 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page s42Merchant 1
        page s42Merchant 1
        page s42Merchant 1
        page hero 1
        set 701=4802
        set 12911=1
        set 14803=1
    )"},
};

// A single fixed path: tool shop talk to music 109, a parameter page, then addItem 116 1, the item
// that subItem 116 1 takes back at the end of c4scene48_11. The scene then sets 701 to 4806 and
// 14820 to 1 and sends the hero to destination 10500.
const vrtest::SceneCase kC4scene48_07[] = {
    {"the fruit had for nothing", "", "", R"(
        playMidi 109 0
        page hero 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        page hero 1
        page parameter 1
        addItem 116 1
        set 701=4806
        set 14820=1
        setDestination 10500
    )"},
};

// Only 10030 at 1 puts 30's page after the hero's first page; at 2, or unset, the hero speaks
// twice. The first isAlone picks the alone or group wording of the village woman's question, and
// the second decides who answers. Alone gives one hero page, a pick of 31 gives three of 31's
// pages around her lines, and noBranch goes straight on. Every case stops the music with stopMidi
// -1 before her next page, passes map points 2 to 5 of map 336, and sets 701 to 4808 and 14810 to
// 1.
const vrtest::SceneCase kC4scene48_09[] = {
    {"30 along, the hero alone", "isAlone 1 1", "10030=1", R"(
        playMidi 112 0
        mapJump 336 2
        page hero 1
        page 30 1
        mapJump 336 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s48VillageWoman 1 (alone) "あんた、あのお婆さんの知り合いかい？"
        mapJump 336 4
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        stopMidi -1
        page s48VillageWoman 1
        page hero 1
        page s48VillageWoman 1
        page s48VillageWoman 1
        mapJump 336 5
        set 701=4808
        set 14810=1
    )"},
    {"30 at 2: the hero; 31 picked", "isAlone 0 0; chrRnd 31", "10030=2", R"(
        playMidi 112 0
        mapJump 336 2
        page hero 1
        page hero 1
        mapJump 336 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s48VillageWoman 1 (group) "あんたたち、あのお婆さんの知り合いかい？"
        mapJump 336 4
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page s48VillageWoman 1
        page 31 1
        page s48VillageWoman 1
        page 31 1
        stopMidi -1
        page s48VillageWoman 1
        page hero 1
        page s48VillageWoman 1
        page s48VillageWoman 1
        mapJump 336 5
        set 701=4808
        set 14810=1
    )"},
    {"nobody picked", "isAlone 0 0; chrRnd noBranch", "", R"(
        playMidi 112 0
        mapJump 336 2
        page hero 1
        page hero 1
        mapJump 336 3
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s48VillageWoman 1 (group) "あんたたち、あのお婆さんの知り合いかい？"
        mapJump 336 4
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        stopMidi -1
        page s48VillageWoman 1
        page hero 1
        page s48VillageWoman 1
        page s48VillageWoman 1
        mapJump 336 5
        set 701=4808
        set 14810=1
    )"},
};

// The letter scene that ends scenario 4800. The first isAlone picks the priest's alone or group
// greeting. At the second, alone gives a hero page where the group case picks 21. At the third,
// alone gives the priest, the hero and a comment page, while the group case gives 23 and two hero
// pages; both then get item 104. After the three letter pages, the group case has one more pick,
// left empty by noBranch. Every case sets 14801=1, takes item 116 back, clears the destination,
// ends 4800 and sets 701 to 4899.
const vrtest::SceneCase kC4scene48_11[] = {
    {"the hero alone at every test", "isAlone 1 1 1 1 1", "", R"(
        playMidi 5 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s48Priest 1 (alone) "あなたがアルトさんですね。"
        page hero 1
        page s48Priest 1
        page s48Priest 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page s48Priest 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s48Priest 1
        page hero 1
        page comment 1
        page parameter 1
        addItem 104 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s48Letter 1
        page s48Letter 1
        page s48Letter 1
        page hero 1
        page s48Priest 1
        page s48Priest 1
        page hero 1
        page hero 1
        page comment 1
        page comment 1
        set 14801=1
        subItem 116 1
        clearDestination
        endScenario 4800
        set 701=4899
    )"},
    {"companions; nobody picked after the letter", "isAlone 0 0 0 0 0; chrRnd 21 23 noBranch", "", R"(
        playMidi 5 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s48Priest 1 (group) "あなた方がアルトさんたちですね。"
        page hero 1
        page s48Priest 1
        page s48Priest 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page s48Priest 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        page hero 1
        page parameter 1
        addItem 104 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s48Letter 1
        page s48Letter 1
        page s48Letter 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page s48Priest 1
        page s48Priest 1
        page hero 1
        page hero 1
        page comment 1
        page comment 1
        set 14801=1
        subItem 116 1
        clearDestination
        endScenario 4800
        set 701=4899
    )"},
};

// Checks c4scene48_01, the request made alone, with 29, or with a pick that finds nobody.
TEST(Chap04Scenario48Scenes, c4scene48_01) { vrtest::expectCases(c4scene48_01, kC4scene48_01, chap04test::kForm); }
// Checks c4scene48_04's single tavern path.
TEST(Chap04Scenario48Scenes, c4scene48_04) { vrtest::expectCases(c4scene48_04, kC4scene48_04, chap04test::kForm); }
// Checks c4scene48_06 alone, with 21, and with an empty pick.
TEST(Chap04Scenario48Scenes, c4scene48_06) { vrtest::expectCases(c4scene48_06, kC4scene48_06, chap04test::kForm); }
// Checks c4scene48_07's single path, which hands over item 116.
TEST(Chap04Scenario48Scenes, c4scene48_07) { vrtest::expectCases(c4scene48_07, kC4scene48_07, chap04test::kForm); }
// Checks c4scene48_09's three paths through the empty house.
TEST(Chap04Scenario48Scenes, c4scene48_09) { vrtest::expectCases(c4scene48_09, kC4scene48_09, chap04test::kForm); }
// Checks c4scene48_11 alone and with companions, both closing scenario 4800.
TEST(Chap04Scenario48Scenes, c4scene48_11) { vrtest::expectCases(c4scene48_11, kC4scene48_11, chap04test::kForm); }

} // namespace
