// Scenario 40, the illness and the merchant: 21 and 22 leave the party with
// their away marks (slot 1), the cause of the illness by whether 30 travels
// along (slot 2), the tavern master's tale (slot 5), the merchant's rumour
// by who of 23, 26 and 27 travels along (slot 7).
#include <gtest/gtest.h>

#include <string>

#include "chap04_cases.h"
#include "kept_traces.h"

namespace {

// The two cases differ only in the speaker after the nine-way pick: 23 is in the list and gives
// page 23, while noBranch gives the hero's page. removeParty 1 and removeParty 2 are each followed
// by their away mark, 10041 and 10042 set to 1, which kMarksCleared in the healing sets back to 0.
const vrtest::SceneCase kC4scene40_01[] = {
    {"a companion worries; 21 and 22 leave with their marks; the scenario starts", "chrRnd 23", "", R"(
        playMidi 108 0
        mapJump 38 37
        page hero 1
        mapJump 38 38
        mapJump 38 39
        playMidi 10 0
        drawBU 1 3 1 1
        page 21 2
        clearCG 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 23 1
        removeParty 1
        set 10041=1
        removeParty 2
        set 10042=1
        set 14000=1
        startScenario 4000
        set 701=4000
        mapJump 38 40
    )"},
    {"nobody of the nine answers: the hero speaks", "chrRnd noBranch", "", R"(
        playMidi 108 0
        mapJump 38 37
        page hero 1
        mapJump 38 38
        mapJump 38 39
        playMidi 10 0
        drawBU 1 3 1 1
        page 21 2
        clearCG 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        removeParty 1
        set 10041=1
        removeParty 2
        set 10042=1
        set 14000=1
        startScenario 4000
        set 701=4000
        mapJump 38 40
    )"},
};

// Register 10030 decides the opening exchange. At 1 it is anyOrder 4 with 30, 22 and 21. At 2 it
// counts as not along, so the hero and 21 speak, the same as with no register in the third case.
// Each of the three picks over 23 to 31 gives that companion's page, or the hero's for a value
// outside the list such as 22. In the last pick 26 is followed by an extra hero page, while 29
// goes straight into anyOrder 5.
const vrtest::SceneCase kC4scene40_02[] = {
    {"30 along: she names the cause; 26 answers last", "chrRnd 23 31 26", "10030=1", R"(
        playMidi 10 0
        page hero 1
        drawBU 1 2 1 1
        page 21 1
        anyOrder 4: 30 2, 22 1, 21 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 23 1
        anyOrder 3: 21 2, hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 31 1
        anyOrder 4: 21 3, hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 26 1
        page hero 1
        anyOrder 5: hero 2, 21 3
        clearCG 1
        set 14016=1
        setDestination 11000
    )"},
    {"30's register at 2: the hero and 21; nobody answers", "chrRnd noBranch noBranch noBranch", "10030=2", R"(
        playMidi 10 0
        page hero 1
        drawBU 1 2 1 1
        page 21 1
        anyOrder 3: hero 1, 21 2
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        anyOrder 3: 21 2, hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        anyOrder 4: 21 3, hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        anyOrder 5: hero 2, 21 3
        clearCG 1
        set 14016=1
        setDestination 11000
    )"},
    {"the last pick's plain arm", "chrRnd 22 22 29", "", R"(
        playMidi 10 0
        page hero 1
        drawBU 1 2 1 1
        page 21 1
        anyOrder 3: hero 1, 21 2
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        anyOrder 3: 21 2, hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        anyOrder 4: 21 3, hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 29 1
        anyOrder 5: hero 2, 21 3
        clearCG 1
        set 14016=1
        setDestination 11000
    )"},
};

// The trace always writes 10529=1 whatever the register held; the first case presets 2 so the
// overwrite is checked. The last pick's arms differ: 28 adds a hero page before the tavern
// master's, 31 goes straight to the tavern master, and noBranch puts the hero's page where 28's
// would be.
const vrtest::SceneCase kC4scene40_05[] = {
    {"28 wants the horn; 10529 written over what it held", "chrRnd 24 30 28", "10529=2", R"(
        playMidi 108 0
        anyOrder 3: tavernMaster 1, hero 2
        chrRnd 23 24 25 26 27 28 29 30 31
        page 24 1
        anyOrder 5: tavernMaster 3, hero 2
        chrRnd 23 24 25 26 27 28 29 30 31
        page 30 1
        anyOrder 3: tavernMaster 2, hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 701=4002
        set 10529=1
        set 14002=1
        setDestination 2400
    )"},
    {"nobody answers: the hero each time; the last pick's plain arm", "chrRnd noBranch noBranch 31", "", R"(
        playMidi 108 0
        anyOrder 3: tavernMaster 1, hero 2
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        anyOrder 5: tavernMaster 3, hero 2
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        anyOrder 3: tavernMaster 2, hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page 31 1
        page tavernMaster 1
        page hero 1
        set 701=4002
        set 10529=1
        set 14002=1
        setDestination 2400
    )"},
    {"the last pick answered by nobody", "chrRnd 23 23 noBranch", "", R"(
        playMidi 108 0
        anyOrder 3: tavernMaster 1, hero 2
        chrRnd 23 24 25 26 27 28 29 30 31
        page 23 1
        anyOrder 5: tavernMaster 3, hero 2
        chrRnd 23 24 25 26 27 28 29 30 31
        page 23 1
        anyOrder 3: tavernMaster 2, hero 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page hero 1
        set 701=4002
        set 10529=1
        set 14002=1
        setDestination 2400
    )"},
};

// The merchant's opening: eleven pages, the merchant first and last.
const std::string kMerchantOpening = R"(
        playMidi 3 0
        page s40Merchant 1
        page hero 1
        page s40Merchant 1
        page hero 1
        page s40Merchant 1
        page hero 1
        page s40Merchant 1
        page hero 1
        page s40Merchant 1
        page hero 1
        page s40Merchant 1
)";

// This is the tail of every merchant case: 701 set to 4004, the flags 12911, 14004 and 14005 set
// to 1, then the destination 21800.
const std::string kMerchantClose = R"(
        set 701=4004
        set 12911=1
        set 14004=1
        set 14005=1
        setDestination 21800
)";

// An isAlone answer of 1 skips the pick that follows it, and the hero speaks instead. A register
// of 2 for 26 or 27 drops that companion's lines from the first exchange, and 26 at 1 also adds
// its page and two merchant pages after the first pick. The fourth pick lists only 26, 29, 30 and
// 31, so 27 there falls to the hero. The last pick lists 23, 24, 25, 27 and 28, so 26 there gives
// the hero's page.
const vrtest::SceneCase kC4scene40_07[] = {
    {"26, 27 and 23 along, nobody of the others with the hero", "isAlone 1 1; chrRnd 26", "10026=1 10027=1 10023=1",
     chap04test::kept(kMerchantOpening + R"(
        anyOrder 5: 27 2, 26 2, s40Merchant 1
        anyOrder 5: s40Merchant 3, hero 2
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page s40Merchant 1
        page 26 1
        page s40Merchant 1
        page s40Merchant 1
        chrRnd 26 29 30 31
        page 26 1
        page s40Merchant 1
        isAlone 23 24 25 27 28 (== 1)
        page hero 1
        page 23 1
    )" + kMerchantClose)},
    {"27 without 26 (its register 2); 31's exchange, 29, then 23", "isAlone 0 0; chrRnd 31 29 23", "10027=1 10026=2 10023=2",
     chap04test::kept(kMerchantOpening + R"(
        page 27 1
        page s40Merchant 1
        anyOrder 5: s40Merchant 3, hero 2
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 27 28 29 30 31
        anyOrder 4: 31 2, hero 2
        page s40Merchant 1
        page hero 1
        page s40Merchant 1
        chrRnd 26 29 30 31
        page 29 1
        page s40Merchant 1
        isAlone 23 24 25 27 28 (== 1)
        chrRnd 23 24 25 27 28
        page 23 1
        page hero 1
    )" + kMerchantClose)},
    {"26 without 27; 27 outside the fourth pick, 26 outside the last", "isAlone 0 0; chrRnd 30 27 26", "10026=1 10027=2",
     chap04test::kept(kMerchantOpening + R"(
        anyOrder 5: hero 2, 26 2, s40Merchant 1
        anyOrder 5: s40Merchant 3, hero 2
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 27 28 29 30 31
        page 30 1
        page s40Merchant 1
        page 26 1
        page s40Merchant 1
        page s40Merchant 1
        chrRnd 26 29 30 31
        page hero 1
        page s40Merchant 1
        isAlone 23 24 25 27 28 (== 1)
        chrRnd 23 24 25 27 28
        page hero 1
    )" + kMerchantClose)},
    {"neither 26 nor 27; every pick outside its list", "isAlone 0 0; chrRnd noBranch noBranch noBranch", "",
     chap04test::kept(kMerchantOpening + R"(
        anyOrder 5: s40Merchant 3, hero 2
        isAlone 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 23 24 25 26 27 28 29 30 31
        page s40Merchant 1
        page hero 1
        page s40Merchant 1
        chrRnd 26 29 30 31
        page hero 1
        page s40Merchant 1
        isAlone 23 24 25 27 28 (== 1)
        chrRnd 23 24 25 27 28
        page hero 1
    )" + kMerchantClose)},
};

// Each table runs against the slot function of the same name with chap04test::kForm.
TEST(Chap04Scenario40Scenes, c4scene40_01) { vrtest::expectCases(c4scene40_01, kC4scene40_01, chap04test::kForm); }
TEST(Chap04Scenario40Scenes, c4scene40_02) { vrtest::expectCases(c4scene40_02, kC4scene40_02, chap04test::kForm); }
TEST(Chap04Scenario40Scenes, c4scene40_05) { vrtest::expectCases(c4scene40_05, kC4scene40_05, chap04test::kForm); }
TEST(Chap04Scenario40Scenes, c4scene40_07) { vrtest::expectCases(c4scene40_07, kC4scene40_07, chap04test::kForm); }

} // namespace
