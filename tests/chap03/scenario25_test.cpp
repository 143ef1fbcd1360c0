// Scenario 25: the master's talk with and without companions, the request,
// the cave's entrance by its picks and flags, the search spots, the large
// mushroom, character 26's fall and sneezes, the thugs' battle won and
// lost, and the hand-over that runs scenario 26.
#include <gtest/gtest.h>

#include "chap03_cases.h"

namespace {

// Expected call traces for the scenario 25 scene functions, one table per scene. Each case holds a
// label, the answers isAlone, chrRnd and battle give in the order asked, the preset flags, and the
// calls expected in order. The scenes chain through flags. Slot 2 sets 12500 and starts scenario
// 2500, and slot 5 needs 12500 at 1. Slot 10's 12506 and slot 11's 12510, each at 1 and with 10026
// at 1, open slot 12's sneeze. Slot 15 ends scenario 2500 and starts 2600. In this first table
// 10022 alone brings no pick, and 25's page followed by a hero page take its place.
const vrtest::SceneCase kC3scene25_01[] = {
    {"nobody in the party (22 is not asked): 25 and the hero, no pick", "", "10022=1", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
    )"},
    {"23 picked", "chrRnd 23", "10031=1", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
    )"},
    {"25 with the hero and the master", "chrRnd 25", "10025=2", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page 25 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
    )"},
    {"27 and the hero", "chrRnd 27", "10021=1", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
    )"},
    {"31, the master, the hero", "chrRnd 31", "10021=1", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page tavernMaster 1
        page hero 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
    )"},
    {"nobody answers: nothing", "chrRnd noBranch", "10021=1", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
    )"},
};

// One fixed path. After the shopkeeper's request it sets 12500 to 1 before startScenario 2500,
// writes 2500 to 701 and sets destination 21100. Slot 5 reads 12500.
const vrtest::SceneCase kC3scene25_02[] = {
    {"the request, the scenario begun, destination 21100", "", "", R"(
        playMidi 109 0
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        set 12500=1
        startScenario 2500
        set 701=2500
        setDestination 21100
    )"},
};

// Entry needs 12500 at 1 and 12507 unset, and 12500 at 2 leaves only the music. The first pick
// omits 26, the second (after 31) omits 31, and the third omits 30 and 31. After 31's mud lines,
// 30's page needs 10030 at 1. 27's third-pick line takes its (if) form for any nonzero 10030, 2
// included, and its (else) form when 10030 is unset. A third-pick noBranch adds the hero and 31
// and sets 12508. A first-pick noBranch with 10026 at 1 and 12509 unset gives 26's warning and
// sets 12509. Every entered path sets 12507.
const vrtest::SceneCase kC3scene25_05[] = {
    {"request not accepted: only the music", "", "12500=2", R"(
        playMidi 115 0
    )"},
    {"entered before: only the music", "", "12500=1 12507=1", R"(
        playMidi 115 0
    )"},
    {"21 speaks", "chrRnd 21", "12500=1", R"(
        playMidi 115 0
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 21 1
        set 12507=1
    )"},
    {"25 and the hero", "chrRnd 25", "12500=1", R"(
        playMidi 115 0
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 25 1
        page 25 1
        page hero 1
        set 12507=1
    )"},
    {"29 and the hero", "chrRnd 29", "12500=1", R"(
        playMidi 115 0
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 29 1
        page hero 1
        set 12507=1
    )"},
    {"the hero and 30", "chrRnd 30", "12500=1", R"(
        playMidi 115 0
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page hero 1
        page 30 1
        set 12507=1
    )"},
    {"31 in the mud, 23 asks, 30 in the party, 27 counts three", "chrRnd 31 23 27", "12500=1 10030=1", R"(
        playMidi 115 0
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 31 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page 23 1
        page 31 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page soundEffect 1
        page 31 1
        page soundEffect 1
        page hero 1
        page 30 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29
        page 27 1 (if) "三人で洗いっこしようか。"
        set 12507=1
    )"},
    {"31 in the mud, nobody asks, 30 not in the party, 26 speaks", "chrRnd 31 noBranch 26", "12500=1 10030=2", R"(
        playMidi 115 0
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 31 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page hero 1
        page 31 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page soundEffect 1
        page 31 1
        page soundEffect 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29
        page 26 1
        set 12507=1
    )"},
    {"31 in the mud, 27 counts two", "chrRnd 31 24 27", "12500=1", R"(
        playMidi 115 0
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 31 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page 24 1
        page 31 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page soundEffect 1
        page 31 1
        page soundEffect 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29
        page 27 1 (else) "二人で洗いっこしようか。"
        set 12507=1
    )"},
    {"31 in the mud, nobody at the last pick: the promise, flag 12508", "chrRnd 31 29 noBranch", "12500=1", R"(
        playMidi 115 0
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 31 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page 29 1
        page 31 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page soundEffect 1
        page 31 1
        page soundEffect 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29
        page hero 1
        page 31 1
        set 12507=1
        set 12508=1
    )"},
    {"nobody answers, 26 in the party: the warning", "chrRnd noBranch", "12500=1 10026=1", R"(
        playMidi 115 0
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        page hero 1
        drawBU 6 3 1 1
        page 26 1
        page hero 1
        page 26 1
        clearCG 1
        set 12507=1
        set 12509=1
    )"},
    {"nobody answers, 26 warned before: no warning", "chrRnd noBranch", "12500=1 10026=1 12509=1", R"(
        playMidi 115 0
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        set 12507=1
    )"},
    {"nobody answers, 26 not in the party: no warning", "chrRnd noBranch", "12500=1 10026=2", R"(
        playMidi 115 0
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page hero 1
        set 12507=1
    )"},
    {"31 in the mud, 27 counts three with 30's register at 2 (not 0), no page of 30 (not 1)", "chrRnd 31 24 27", "12500=1 10030=2", R"(
        playMidi 115 0
        page hero 1
        chrRnd 21 23 24 25 27 28 29 30 31
        page 31 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page 24 1
        page 31 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page soundEffect 1
        page 31 1
        page soundEffect 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29
        page 27 1 (if) "三人で洗いっこしようか。"
        set 12507=1
    )"},
};

// Either 28 answers with its page, or noBranch gives a second hero page. Both cases then set 12590
// to 1.
const vrtest::SceneCase kC3scene25_06[] = {
    {"28 points, flag 12590", "chrRnd 28", "", R"(
        playMidi 115 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        set 12590=1
    )"},
    {"nobody: the hero points", "chrRnd noBranch", "", R"(
        playMidi 115 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        set 12590=1
    )"},
};

// The same shape as slot 6 with 24 answering, but no flag is set afterwards.
const vrtest::SceneCase kC3scene25_07[] = {
    {"24 points", "chrRnd 24", "", R"(
        playMidi 115 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
    )"},
};

// Only the noBranch path is covered: two hero pages and no flag.
const vrtest::SceneCase kC3scene25_08[] = {
    {"nobody: the hero points", "chrRnd noBranch", "", R"(
        playMidi 115 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
    )"},
};

// Unlike slots 6 to 8, a hero page comes before the pick.
const vrtest::SceneCase kC3scene25_09[] = {
    {"the lead-in, 30 points", "chrRnd 30", "", R"(
        playMidi 115 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
    )"},
};

// The pages differ by pick: 24 then the hero, 21 alone, or the hero for noBranch. Every path then
// finds the mushroom: item 109 is added, 2502 is written to 701, flags 12502 to 12506 are each set
// to 1, evtSet 45 is called and the destination becomes 11000. 12506 at 2 already bars this scene,
// yet slot 12 needs exactly 1.
const vrtest::SceneCase kC3scene25_10[] = {
    {"24 and the hero; the mushroom, its flags, destination 11000", "chrRnd 24", "", R"(
        playMidi 115 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        mapJump 51 1
        page hero 1
        page parameter 1
        addItem 109 1
        set 701=2502
        set 12502=1
        set 12503=1
        set 12504=1
        set 12505=1
        set 12506=1
        evtSet 45 1
        setDestination 11000
    )"},
    {"21", "chrRnd 21", "", R"(
        playMidi 115 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        mapJump 51 1
        page hero 1
        page parameter 1
        addItem 109 1
        set 701=2502
        set 12502=1
        set 12503=1
        set 12504=1
        set 12505=1
        set 12506=1
        evtSet 45 1
        setDestination 11000
    )"},
    {"nobody: the hero", "chrRnd noBranch", "", R"(
        playMidi 115 0
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 51 1
        page hero 1
        page parameter 1
        addItem 109 1
        set 701=2502
        set 12502=1
        set 12503=1
        set 12504=1
        set 12505=1
        set 12506=1
        evtSet 45 1
        setDestination 11000
    )"},
    {"found before: only the music", "", "12506=2", R"(
        playMidi 115 0
    )"},
};

// The fall needs 10026 at 1, since 2 leaves only the music, and 12510 unset, since 1 or 2 bars it.
// Whether 12509 is set picks the closing lines. Unset gives two hero pages. At 2 it gives the
// reminder, with 26's reply between the hero's pages. Each fall sets 12510 to 1 and calls evtSet
// 46.
const vrtest::SceneCase kC3scene25_11[] = {
    {"26 falls, no warning given: the hero's one page", "", "10026=1", R"(
        playMidi 12 0
        page 26 1
        mapJump 51 2
        page 26 1
        page 26 1
        mapJump 51 3
        page 26 1
        mapJump 51 4
        page hero 1
        page hero 1
        mapJump 51 5
        set 12510=1
        evtSet 46 1
    )"},
    {"26 falls after the warning: the reminder and her reply", "", "10026=1 12509=2", R"(
        playMidi 12 0
        page 26 1
        mapJump 51 2
        page 26 1
        page 26 1
        mapJump 51 3
        page 26 1
        mapJump 51 4
        page hero 1
        page 26 1
        page hero 1
        mapJump 51 5
        set 12510=1
        evtSet 46 1
    )"},
    {"26 not in the party: only the music", "", "10026=2", R"(
        playMidi 12 0
    )"},
    {"fallen before: only the music", "", "10026=1 12510=1", R"(
        playMidi 12 0
    )"},
    {"fallen before with the flag at 2 (not 0): only the music", "", "10026=1 12510=2", R"(
        playMidi 12 0
    )"},
};

// The sneeze needs 12506 and 12510 at exactly 1, 10026 at 1 and 12511 unset. Each case after the
// first breaks one condition; 12510 at 2 fails just as an unset flag does. The sneeze sets 12511
// to 1, so it plays once.
const vrtest::SceneCase kC3scene25_12[] = {
    {"all four conditions: the sneeze", "", "12506=1 12510=1 10026=1", R"(
        playMidi 114 0
        page 26 1
        page 26 1
        page hero 1
        set 12511=1
    )"},
    {"mushroom not found", "", "12506=2 12510=1 10026=1", R"(
        playMidi 114 0
    )"},
    {"no fall", "", "12506=1 10026=1", R"(
        playMidi 114 0
    )"},
    {"26 not in the party", "", "12506=1 12510=1", R"(
        playMidi 114 0
    )"},
    {"sneezed before", "", "12506=1 12510=1 10026=1 12511=1", R"(
        playMidi 114 0
    )"},
    {"the fall's flag at 2 (not 1): no sneeze", "", "12506=1 12510=2 10026=1", R"(
        playMidi 114 0
    )"},
};

// Before battle 1027 a picked member's page stands where noBranch puts the hero's, and then the
// event view closes. The battle answer decides the rest. At 1, viewBattleAfter and openEventView
// run, followed by the flight and a second pick. At 0 the trace stops at the battle call. The won
// path writes 2504 to 701, sets 12512 and calls evtSet 41. 12512 at 1 leaves only the music. In
// the won case 31 is followed by a hero page; for noBranch the hero's page stands alone.
const vrtest::SceneCase kC3scene25_13[] = {
    {"battle 1027 won: the thug flees, 31 and the hero", "chrRnd 25 31; battle 1", "", R"(
        playMidi 10 0
        page s25Thug 1
        page s25Thug 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        closeEventView
        battle 1027
        viewBattleAfter
        openEventView
        playMidi 114 0
        page s25Thug 1
        mapJump 50 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        set 701=2504
        set 12512=1
        evtSet 41 1
    )"},
    {"battle 1027 won: nobody after it", "chrRnd noBranch noBranch; battle 1", "", R"(
        playMidi 10 0
        page s25Thug 1
        page s25Thug 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        closeEventView
        battle 1027
        viewBattleAfter
        openEventView
        playMidi 114 0
        page s25Thug 1
        mapJump 50 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        set 701=2504
        set 12512=1
        evtSet 41 1
    )"},
    {"battle 1027 lost: nothing after it", "chrRnd 21; battle 0 {650=2}", "", R"(
        playMidi 10 0
        page s25Thug 1
        page s25Thug 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        page hero 1
        page s25Thug 1
        closeEventView
        battle 1027
    )"},
    {"beaten before: only the music", "", "12512=1", R"(
        playMidi 10 0
    )"},
};

// The after-battle part run as its own scene, starting from music 114. Its trace equals the tail
// of slot 13's won path, except that 27 answers the pick with no hero page after it.
const vrtest::SceneCase kC3scene25_13a[] = {
    {"27 after the battle", "chrRnd 27", "", R"(
        playMidi 114 0
        page s25Thug 1
        mapJump 50 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        set 701=2504
        set 12512=1
        evtSet 41 1
    )"},
};

// Item 109 from slot 10 is taken and 1000 gold added. Then 12501 is set, and scenario 2500 ends
// with 2599 in 701. Only after that does the second talk set 12600, start scenario 2600, write
// 2600 to 701 and set destination 10700, so one scenario ends before the next begins.
const vrtest::SceneCase kC3scene25_15[] = {
    {"the hand-over, the scenario ended, scenario 26 begins", "", "", R"(
        playMidi 109 0
        page hero 1
        page parameter 1
        page toolShopKeeper 1
        page parameter 1
        subItem 109 1
        addGold 1000
        set 12501=1
        clearDestination
        endScenario 2500
        set 701=2599
        playMidi 109 0
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        page hero 1
        page toolShopKeeper 1
        page hero 1
        set 12600=1
        startScenario 2600
        set 701=2600
        setDestination 10700
    )"},
};

// With no flags set, 10026 included, the town sneeze still shows 26's two pages. It sets 12595 to
// 1, a different flag from slot 12's 12511.
const vrtest::SceneCase kC3scene25_16[] = {
    {"the sneeze in town, 26 not in the party", "", "", R"(
        playMidi 103 0
        page 26 1
        page 26 1
        page hero 1
        set 12595=1
    )"},
};

// Each scene table in this file runs against its scene function through vrtest::expectCases with
// chap03test::kForm.
TEST(Chap03Scenes, c3scene25_01) { vrtest::expectCases(c3scene25_01, kC3scene25_01, chap03test::kForm); }
TEST(Chap03Scenes, c3scene25_02) { vrtest::expectCases(c3scene25_02, kC3scene25_02, chap03test::kForm); }
TEST(Chap03Scenes, c3scene25_05) { vrtest::expectCases(c3scene25_05, kC3scene25_05, chap03test::kForm); }
TEST(Chap03Scenes, c3scene25_06) { vrtest::expectCases(c3scene25_06, kC3scene25_06, chap03test::kForm); }
TEST(Chap03Scenes, c3scene25_07) { vrtest::expectCases(c3scene25_07, kC3scene25_07, chap03test::kForm); }
TEST(Chap03Scenes, c3scene25_08) { vrtest::expectCases(c3scene25_08, kC3scene25_08, chap03test::kForm); }
TEST(Chap03Scenes, c3scene25_09) { vrtest::expectCases(c3scene25_09, kC3scene25_09, chap03test::kForm); }
TEST(Chap03Scenes, c3scene25_10) { vrtest::expectCases(c3scene25_10, kC3scene25_10, chap03test::kForm); }
TEST(Chap03Scenes, c3scene25_11) { vrtest::expectCases(c3scene25_11, kC3scene25_11, chap03test::kForm); }
TEST(Chap03Scenes, c3scene25_12) { vrtest::expectCases(c3scene25_12, kC3scene25_12, chap03test::kForm); }
TEST(Chap03Scenes, c3scene25_13) { vrtest::expectCases(c3scene25_13, kC3scene25_13, chap03test::kForm); }
TEST(Chap03Scenes, c3scene25_13a) { vrtest::expectCases(c3scene25_13a, kC3scene25_13a, chap03test::kForm); }
TEST(Chap03Scenes, c3scene25_15) { vrtest::expectCases(c3scene25_15, kC3scene25_15, chap03test::kForm); }
TEST(Chap03Scenes, c3scene25_16) { vrtest::expectCases(c3scene25_16, kC3scene25_16, chap03test::kForm); }

} // namespace
