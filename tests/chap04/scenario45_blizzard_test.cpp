// Scenario 45's blizzard: the search line once before character 23 is
// found, the gate, the snow, the find once; the night in the hut with the
// hero's page by the away marks (not 0), everyone back, the arrival step
// taken only when the first alone test answers 0 (1 and 2 skip it), the
// arriving companion's points in and out; the lake's remarks by who is
// present, and the doll's return closing the scenario.
#include <gtest/gtest.h>

#include "chap04_cases.h"

namespace {

// The search line needs 14508 at 1 with both 14510 and 14509 unset. 14510 is set when character 23
// is found in c4scene45_22, and 14509 is set by the line itself. A value of 2 in 14508 does not
// count, so the scene then plays only its music.
const vrtest::SceneCase kC4scene45_16[] = {
    {"searching, not found: the hero's line once", "", "14508=1", "playMidi 116 0\npage hero 1\nset 14509=1\n"},
    {"found already: the music alone", "", "14508=1 14510=1", "playMidi 116 0\n"},
    {"the line shown before: the music alone", "", "14508=1 14509=1", "playMidi 116 0\n"},
    {"search mark at 2: the music alone", "", "14508=2", "playMidi 116 0\n"},
};

// anyOrder 5 accepts five pages in any order: four of the gatekeeper's and one of the hero's. Both
// 701 and 14540 are set before the jump to map 70.
const vrtest::SceneCase kC4scene45_17[] = {
    {"the gatekeeper's account", "", "", R"(
        playMidi 116 0
        page hero 1
        page s45SnowGatekeeper 1
        page hero 1
        page s45SnowGatekeeper 1
        page hero 1
        anyOrder 5: s45SnowGatekeeper 4, hero 1
        page s45SnowGatekeeper 1
        page s45SnowGatekeeper 1
        set 701=4512
        set 14540=1
        mapJump 70 1
    )"},
};

// A single run: one page of the hero's, then the map shown, with no register read or set.
const vrtest::SceneCase kC4scene45_18[] = {
    {"out into the snow", "", "", "playMidi 116 0\npage hero 1\nmapShow 140 0 1 1 0 0 0 2\n"},
};

// Two pages of the hero's, then 14533 set, with no register read.
const vrtest::SceneCase kC4scene45_21[] = {
    {"the blizzard grows", "", "", "playMidi 114 0\npage hero 1\npage hero 1\nset 14533=1\n"},
};

// The find needs 14508 at 1 and 14510 unset. It sets 14510, which also silences the search line of
// c4scene45_16.
const vrtest::SceneCase kC4scene45_22[] = {
    {"character 23 found", "", "14508=1", R"(
        playMidi 114 0
        mapJump 72 6
        page hero 1
        page 23 1
        page hero 1
        mapJump 72 5
        page hero 1
        page hero 1
        set 701=4516
        set 14510=1
    )"},
    {"found before: the music alone", "", "14508=1 14510=1", "playMidi 114 0\n"},
    {"search mark at 2: the music alone", "", "14508=2", "playMidi 114 0\n"},
};

const vrtest::SceneCase kC4scene45_23[] = {
    {"the hut", "", "", "playMidi 114 0\nmapJump 71 29\npage hero 1\nmapJump 71 1\n"},
};

// The night in the hut, shared by every case below. It clears 262, which each case presets to 1,
// then runs two talks of three hero pages and one of 23's, and ten pages over event picture 570.
#define HUT_NIGHT \
    "playMidi 116 0\nset 262=0\nmapJump 71 2\nanyOrder 4: hero 3, 23 1\nmapJump 71 3\nanyOrder 4: hero 3, 23 1\n" \
    "mapJump 71 5\npage hero 1\npage hero 1\nplayMidi 15 0\ndrawEV 570 1 1\nanyOrder 10: hero 8, 23 2\n"
// The morning after. It ends with clearCG 1, just before the party returns and the first alone
// test is made.
#define HUT_MORNING \
    "page 23 1\nstopMidi -1\nclearCG 1\nmapJump 71 4\nplayMidi 2 0\npage hero 1\ndrawBU 3 1 1 1\npage 23 1\n" \
    "mapJump 71 6\nanyOrder 7: hero 4, 23 3\nclearCG 1\n"
// The end of the arrival scene, closing with a pick among nine characters. The case appends the
// picked character's page, or nothing when the pick is noBranch.
#define HUT_ARRIVAL_REST \
    "mapJump 71 16\ndrawBU 3 1 1 1\npage 23 1\npage hero 1\nmapJump 71 18\npage 23 1\nclearCG 1\n" \
    "chrRnd 21 24 25 26 27 28 29 30 31\n"
// Four pages, then the alone test that chooses between HUT_ALONE_TO_END and HUT_COMPANY_TO_END.
#define HUT_DREAM "drawBU 3 1 1 1\npage 23 1\npage hero 1\npage 23 1\nisAlone 21 24 25 26 27 28 29 30 31 (== 1)\n"
// The alone path holds two more alone tests, each scripted 1. Counting the first test and the one
// in HUT_DREAM, an alone case scripts four answers, as in "isAlone 1 1 1 1".
#define HUT_ALONE_TO_END \
    "page hero 1\nanyOrder 3: hero 1, 23 2\nisAlone 21 24 25 26 27 28 29 30 31 (== 1)\npage hero 1\n" \
    "page 23 1\npage hero 1\nclearCG 1\nisAlone 21 24 25 26 27 28 29 30 31 (== 1)\npage hero 1\nset 14535=1\nmapJump 71 19\n"
// The company path holds three picks. With "chrRnd 30 21 24 noBranch 31", 30 goes to the arrival
// and 21 to HUT_ARRIVAL_REST. Here 24 then gives page 24 1, noBranch gives no page, and 31 gives
// page 31 1.
#define HUT_COMPANY_TO_END \
    "chrRnd 21 24 25 26 27 28 29 30 31\npage 24 1\nanyOrder 3: hero 1, 23 2\n" \
    "isAlone 21 24 25 26 27 28 29 30 31 (== 1)\nchrRnd 21 24 25 26 27 28 29 30 31\n" \
    "page 23 1\npage hero 1\nclearCG 1\nisAlone 21 24 25 26 27 28 29 30 31 (== 1)\n" \
    "chrRnd 21 24 25 26 27 28 29 30 31\npage 31 1\nset 14535=1\nmapJump 71 19\n"

// Scripted replies are used in call order. The arriving character decides the jump before its page
// and the jump at the end: 30 goes to point 14 and leaves by 27, 21 goes to point 7 and leaves by
// 20, and 23 gives neither jump. Only away marks of 1 bring a member back with addParty. 10044=2
// and 10045=2 add nobody, yet 10045=2 alone still brings the hero's page after the night.
const vrtest::SceneCase kC4scene45_25[] = {
    {"companions away, all back; the first alone test 0, character 30 arrives and leaves by point 27",
     "isAlone 0 0 0 0; chrRnd 30 21 24 noBranch 31", "262=1 10041=1 10042=1 10043=1 10051=1 10044=2", HUT_NIGHT R"(
        page hero 1
    )" HUT_MORNING R"(
        addParty 1
        set 10041=0
        addParty 2
        set 10042=0
        addParty 3
        set 10043=0
        addParty 11
        set 10051=0
        isAlone 21 24 25 26 27 28 29 30 31 (!= 0)
        chrRnd 21 24 25 26 27 28 29 30 31
        mapJump 71 14
        page 30 1
        mapJump 71 16
        page hero 1
    )" HUT_ARRIVAL_REST R"(
        page 21 1
        page 23 1
    )" HUT_DREAM HUT_COMPANY_TO_END R"(
        mapJump 71 27
        set 701=4518
    )"},
    {"character 21 arrives and leaves by point 20", "isAlone 0 0 0 0; chrRnd 21 noBranch 24 noBranch 31", "262=1", HUT_NIGHT HUT_MORNING R"(
        isAlone 21 24 25 26 27 28 29 30 31 (!= 0)
        chrRnd 21 24 25 26 27 28 29 30 31
        mapJump 71 7
        page 21 1
    )" HUT_ARRIVAL_REST R"(
        page 23 1
    )" HUT_DREAM HUT_COMPANY_TO_END R"(
        mapJump 71 20
        set 701=4518
    )"},
    {"only characters 22 and 23 away: no page of the hero, both back; the arrival pick 23: nobody, no leaving jump",
     "isAlone 0 0 0 0; chrRnd 23 noBranch 24 noBranch 31", "262=1 10042=1 10043=1", HUT_NIGHT HUT_MORNING R"(
        addParty 2
        set 10042=0
        addParty 3
        set 10043=0
        isAlone 21 24 25 26 27 28 29 30 31 (!= 0)
        chrRnd 21 24 25 26 27 28 29 30 31
    )" HUT_ARRIVAL_REST R"(
        page 23 1
    )" HUT_DREAM HUT_COMPANY_TO_END R"(
        set 701=4518
    )"},
    {"the first alone test 1: the arrival step skipped, the hero alone after", "isAlone 1 1 1 1", "262=1 10045=2", HUT_NIGHT R"(
        page hero 1
    )" HUT_MORNING R"(
        isAlone 21 24 25 26 27 28 29 30 31 (!= 0)
    )" HUT_DREAM HUT_ALONE_TO_END R"(
        set 701=4518
    )"},
    {"the first alone test 2: skipped too", "isAlone 2 1 1 1", "262=1", HUT_NIGHT HUT_MORNING R"(
        isAlone 21 24 25 26 27 28 29 30 31 (!= 0)
    )" HUT_DREAM HUT_ALONE_TO_END R"(
        set 701=4518
    )"},
};

// One alone test comes first. In company, one pick follows: the picked character's page plus a
// hero page before 23's, or only 23's page when the pick is noBranch.
const vrtest::SceneCase kC4scene45_28[] = {
    {"alone", "isAlone 1", "", "playMidi 114 0\npage hero 1\npage 23 1\nclearCG 1\nisAlone 21 24 25 26 27 28 29 30 31 (== 1)\npage hero 1\npage 23 1\nset 14537=1\n"},
    {"character 26 and the hero", "isAlone 0; chrRnd 26", "",
     "playMidi 114 0\npage hero 1\npage 23 1\nclearCG 1\nisAlone 21 24 25 26 27 28 29 30 31 (== 1)\nchrRnd 21 24 25 26 27 28 29 30 31\n"
     "page 26 1\npage hero 1\npage 23 1\nset 14537=1\n"},
    {"nobody", "isAlone 0; chrRnd noBranch", "",
     "playMidi 114 0\npage hero 1\npage 23 1\nclearCG 1\nisAlone 21 24 25 26 27 28 29 30 31 (== 1)\nchrRnd 21 24 25 26 27 28 29 30 31\n"
     "page 23 1\nset 14537=1\n"},
};

// The ending shared by the lake and c4scene45_30: item 113 taken, 14501 set, the destination
// cleared and scenario 4500 ended. After the end, 701 is still set and the map still jumps.
#define THE_END \
    "playMidi 15 0\nmapJump 72 1\ndrawBU 3 1 1 1\npage 23 1\nclearCG 1\npage hero 1\nsubItem 113 1\nmapJump 72 2\npage hero 1\n" \
    "drawBU 3 1 1 1\nanyOrder 3: 23 2, hero 1\nclearCG 1\nmapJump 72 3\npage 23 1\nset 14501=1\nclearDestination\nendScenario 4500\n" \
    "set 701=4599\nmapJump 72 4\n"
// The lake's opening, ending in the first of two alone tests, so each lake case scripts two
// answers.
#define LAKE_START "playMidi 114 0\npage hero 1\npage s45LakeMan 1\nisAlone 21 24 25 26 27 28 29 30 31 (== 1)\n"

// Three picks follow the second alone test, and in company two more come first. The alone case
// therefore scripts three noBranch picks, while the company cases script five. Alone, the hero's
// page stands where a companion would speak. In company, a noBranch pick simply drops that page.
const vrtest::SceneCase kC4scene45_29[] = {
    {"alone: the hero's pages where the companions would speak", "isAlone 1 1; chrRnd noBranch noBranch noBranch", "", LAKE_START R"(
        page hero 1
        page s45LakeMan 1
        page hero 1
        isAlone 21 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page hero 1
        anyOrder 4: s45LakeMan 3, hero 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page hero 1
        page s45LakeMan 1
        page 23 1
        page s45LakeMan 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page hero 1
        page s45LakeMan 1
        page hero 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page s45LakeMan 1
        page s45LakeMan 1
        page s45LakeMan 1
        page s45LakeMan 1
        page s45LakeMan 1
        set 701=4522
        set 14538=1
    )" THE_END},
    {"company: character 28 alone at the fourth step, 31 with the hero after", "isAlone 0 0; chrRnd 21 28 31 29 31", "", LAKE_START R"(
        chrRnd 21 24 25 26 27 28 29 30 31
        page 21 1
        page s45LakeMan 1
        page hero 1
        isAlone 21 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 24 25 26 27 28 29 30 31
        page 28 1
        anyOrder 4: s45LakeMan 3, hero 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page s45LakeMan 1
        page 23 1
        page s45LakeMan 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page 29 1
        page s45LakeMan 1
        page hero 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page hero 1
        page s45LakeMan 1
        page s45LakeMan 1
        page s45LakeMan 1
        page s45LakeMan 1
        page s45LakeMan 1
        set 701=4522
        set 14538=1
    )" THE_END},
    {"company: character 30 and the hero's page of case 31", "isAlone 0 0; chrRnd noBranch 30 24 noBranch 24", "", LAKE_START R"(
        chrRnd 21 24 25 26 27 28 29 30 31
        page s45LakeMan 1
        page hero 1
        isAlone 21 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        anyOrder 4: s45LakeMan 3, hero 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page 24 1
        page s45LakeMan 1
        page 23 1
        page s45LakeMan 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page hero 1
        page s45LakeMan 1
        page hero 1
        chrRnd 21 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page s45LakeMan 1
        page s45LakeMan 1
        page s45LakeMan 1
        page s45LakeMan 1
        page s45LakeMan 1
        set 701=4522
        set 14538=1
    )" THE_END},
};

// With no script and no registers, this case expects the ending with no alone test or pick before
// it.
const vrtest::SceneCase kC4scene45_30[] = {
    {"the doll goes home, whatever the party holds", "", "", THE_END},
};

} // namespace

// Each test feeds one scene's table to expectCases under the chapter-4 trace form.
TEST(Chap04Scenario45Scenes, c4scene45_16) { vrtest::expectCases(c4scene45_16, kC4scene45_16, chap04test::kForm); }
TEST(Chap04Scenario45Scenes, c4scene45_17) { vrtest::expectCases(c4scene45_17, kC4scene45_17, chap04test::kForm); }
TEST(Chap04Scenario45Scenes, c4scene45_18) { vrtest::expectCases(c4scene45_18, kC4scene45_18, chap04test::kForm); }
TEST(Chap04Scenario45Scenes, c4scene45_21) { vrtest::expectCases(c4scene45_21, kC4scene45_21, chap04test::kForm); }
TEST(Chap04Scenario45Scenes, c4scene45_22) { vrtest::expectCases(c4scene45_22, kC4scene45_22, chap04test::kForm); }
TEST(Chap04Scenario45Scenes, c4scene45_23) { vrtest::expectCases(c4scene45_23, kC4scene45_23, chap04test::kForm); }
TEST(Chap04Scenario45Scenes, c4scene45_25) { vrtest::expectCases(c4scene45_25, kC4scene45_25, chap04test::kForm); }
TEST(Chap04Scenario45Scenes, c4scene45_28) { vrtest::expectCases(c4scene45_28, kC4scene45_28, chap04test::kForm); }
TEST(Chap04Scenario45Scenes, c4scene45_29) { vrtest::expectCases(c4scene45_29, kC4scene45_29, chap04test::kForm); }
TEST(Chap04Scenario45Scenes, c4scene45_30) { vrtest::expectCases(c4scene45_30, kC4scene45_30, chap04test::kForm); }
