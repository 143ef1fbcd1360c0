// Scenario 33: the invitation, the advice, the sewers, the storeroom, the
// rescue and the leaving again.
#include <gtest/gtest.h>

#include "chap03_cases.h"

namespace {

// Rows for the invitation scene. In each row the second string supplies, in order, one answer for
// each chrRnd and then the menu pick, and the third string presets registers. The pick after
// choose 2 sets the outcome. Pick 1 gives addLove 0 1. Pick 2 runs one extra chrRnd pick, then
// subLove 0 2 and addHurt 0 2. Pick 3 shows no page and changes nothing. Character 25 gets the
// same change only in the rows with 10504=1 and no 10025. With 10504=2 the trace has addLove 0 1
// alone, as in the row with no flags. Every row ends with 13300=1, startScenario 3300, 701=3300
// and setDestination 11000.
const vrtest::SceneCase kC3scene33_01[] = {
    {"choice 1; flag 10504 with character 25 away: both gain", "chrRnd noBranch noBranch noBranch noBranch noBranch; messSelectStart 1", "10504=1", R"(
        playMidi 108 0
        page hero 1
        mapJump 38 32
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page 25 1
        mapJump 38 33
        page s33Messenger 1
        page 25 1
        page s33Messenger 1
        mapJump 38 34
        page 28 1
        page s33Messenger 1
        page 28 1
        page s33Messenger 1
        page 28 1
        page s33Messenger 1
        page hero 1
        page 28 1
        page s33Messenger 1
        mapJump 38 35
        page 28 1
        chrRnd 21 23 24 26 27 29 30 31
        page hero 1
        page 25 1
        removeParty 8
        mapJump 38 36
        page 25 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 26 27 29 30 31
        page 25 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page tavernMaster 1
        playMidi 10 0
        page hero 1
        chrRnd 21 23 24 26 27 29 30 31
        page 25 1
        choose 2 [28 28]
        page hero 1
        page tavernMaster 1
        page hero 1
        addLove 0 1
        addLove 25 1
        set 13300=1
        startScenario 3300
        set 701=3300
        setDestination 11000
    )"},
    {"choice 1 with character 25 in the party: only the hero's gain", "chrRnd 21 29 29 21 21; messSelectStart 1", "10504=1 10025=1", R"(
        playMidi 108 0
        page hero 1
        mapJump 38 32
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 29 1
        page 25 1
        page 29 1
        page hero 1
        mapJump 38 33
        page s33Messenger 1
        page 25 1
        page s33Messenger 1
        mapJump 38 34
        page 28 1
        page s33Messenger 1
        page 28 1
        page s33Messenger 1
        page 28 1
        page s33Messenger 1
        page hero 1
        page 28 1
        page s33Messenger 1
        mapJump 38 35
        page 28 1
        chrRnd 21 23 24 26 27 29 30 31
        page 29 1
        page 28 1
        page 29 1
        removeParty 8
        mapJump 38 36
        page 25 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 26 27 29 30 31
        page 21 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page tavernMaster 1
        playMidi 10 0
        page hero 1
        chrRnd 21 23 24 26 27 29 30 31
        page 21 1
        choose 2 [28 28]
        page hero 1
        page tavernMaster 1
        page hero 1
        addLove 0 1
        set 13300=1
        startScenario 3300
        set 701=3300
        setDestination 11000
    )"},
    {"choice 2; flag 10504 with character 25 away: both lose and are hurt", "chrRnd 24 26 26 23 23 23; messSelectStart 2", "10504=1", R"(
        playMidi 108 0
        page hero 1
        mapJump 38 32
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page 24 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 26 1
        page hero 1
        page 26 1
        mapJump 38 33
        page s33Messenger 1
        page 25 1
        page s33Messenger 1
        mapJump 38 34
        page 28 1
        page s33Messenger 1
        page 28 1
        page s33Messenger 1
        page 28 1
        page s33Messenger 1
        page hero 1
        page 28 1
        page s33Messenger 1
        mapJump 38 35
        page 28 1
        chrRnd 21 23 24 26 27 29 30 31
        page 26 1
        page hero 1
        removeParty 8
        mapJump 38 36
        page 25 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 26 27 29 30 31
        page 23 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page tavernMaster 1
        playMidi 10 0
        page hero 1
        chrRnd 21 23 24 26 27 29 30 31
        page 23 1
        choose 2 [28 28]
        page hero 1
        chrRnd 21 23 24 26 27 29 30 31
        page 23 1
        page hero 1
        page tavernMaster 1
        page hero 1
        subLove 0 2
        addHurt 0 2
        subLove 25 2
        addHurt 25 2
        set 13300=1
        startScenario 3300
        set 701=3300
        setDestination 11000
    )"},
    {"choice 2 without flag 10504: the hero's loss alone; 25's pages for the picks without a case", "chrRnd 23 21 noBranch noBranch noBranch noBranch; messSelectStart 2", "", R"(
        playMidi 108 0
        page hero 1
        mapJump 38 32
        chrRnd 21 23 24 26 27 28 29 30 31
        page 23 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 25 1
        mapJump 38 33
        page s33Messenger 1
        page 25 1
        page s33Messenger 1
        mapJump 38 34
        page 28 1
        page s33Messenger 1
        page 28 1
        page s33Messenger 1
        page 28 1
        page s33Messenger 1
        page hero 1
        page 28 1
        page s33Messenger 1
        mapJump 38 35
        page 28 1
        chrRnd 21 23 24 26 27 29 30 31
        page hero 1
        page 25 1
        removeParty 8
        mapJump 38 36
        page 25 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 26 27 29 30 31
        page 25 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page tavernMaster 1
        playMidi 10 0
        page hero 1
        chrRnd 21 23 24 26 27 29 30 31
        page 25 1
        choose 2 [28 28]
        page hero 1
        chrRnd 21 23 24 26 27 29 30 31
        page 25 1
        page hero 1
        page tavernMaster 1
        page hero 1
        subLove 0 2
        addHurt 0 2
        set 13300=1
        startScenario 3300
        set 701=3300
        setDestination 11000
    )"},
    {"no choice taken: no page, no affection", "chrRnd 28 30 28 28 28; messSelectStart 3", "10504=1", R"(
        playMidi 108 0
        page hero 1
        mapJump 38 32
        chrRnd 21 23 24 26 27 28 29 30 31
        page 28 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 30 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 33
        page s33Messenger 1
        page 25 1
        page s33Messenger 1
        mapJump 38 34
        page 28 1
        page s33Messenger 1
        page 28 1
        page s33Messenger 1
        page 28 1
        page s33Messenger 1
        page hero 1
        page 28 1
        page s33Messenger 1
        mapJump 38 35
        page 28 1
        chrRnd 21 23 24 26 27 29 30 31
        page hero 1
        page 25 1
        removeParty 8
        mapJump 38 36
        page 25 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 26 27 29 30 31
        page 25 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page tavernMaster 1
        playMidi 10 0
        page hero 1
        chrRnd 21 23 24 26 27 29 30 31
        page 25 1
        choose 2 [28 28]
        set 13300=1
        startScenario 3300
        set 701=3300
        setDestination 11000
    )"},
    {"character 28 picked before she leaves, character 31's row", "chrRnd 27 31 30 30 30; messSelectStart 1", "", R"(
        playMidi 108 0
        page hero 1
        mapJump 38 32
        chrRnd 21 23 24 26 27 28 29 30 31
        page 27 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 31 1
        page hero 1
        page 25 1
        page hero 1
        mapJump 38 33
        page s33Messenger 1
        page 25 1
        page s33Messenger 1
        mapJump 38 34
        page 28 1
        page s33Messenger 1
        page 28 1
        page s33Messenger 1
        page 28 1
        page s33Messenger 1
        page hero 1
        page 28 1
        page s33Messenger 1
        mapJump 38 35
        page 28 1
        chrRnd 21 23 24 26 27 29 30 31
        page 30 1
        removeParty 8
        mapJump 38 36
        page 25 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 26 27 29 30 31
        page 30 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page tavernMaster 1
        playMidi 10 0
        page hero 1
        chrRnd 21 23 24 26 27 29 30 31
        page 30 1
        choose 2 [28 28]
        page hero 1
        page tavernMaster 1
        page hero 1
        addLove 0 1
        set 13300=1
        startScenario 3300
        set 701=3300
        setDestination 11000
    )"},
    {"choice 1; flag 10504 with character 25 away: both gain; flag 10504 at 2 instead (not 1)", "chrRnd noBranch noBranch noBranch noBranch noBranch; messSelectStart 1", "10504=2", R"(
        playMidi 108 0
        page hero 1
        mapJump 38 32
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page 25 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page 25 1
        mapJump 38 33
        page s33Messenger 1
        page 25 1
        page s33Messenger 1
        mapJump 38 34
        page 28 1
        page s33Messenger 1
        page 28 1
        page s33Messenger 1
        page 28 1
        page s33Messenger 1
        page hero 1
        page 28 1
        page s33Messenger 1
        mapJump 38 35
        page 28 1
        chrRnd 21 23 24 26 27 29 30 31
        page hero 1
        page 25 1
        removeParty 8
        mapJump 38 36
        page 25 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 26 27 29 30 31
        page 25 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page tavernMaster 1
        playMidi 10 0
        page hero 1
        chrRnd 21 23 24 26 27 29 30 31
        page 25 1
        choose 2 [28 28]
        page hero 1
        page tavernMaster 1
        page hero 1
        addLove 0 1
        set 13300=1
        startScenario 3300
        set 701=3300
        setDestination 11000
    )"},
};

// Rows for the advice scene, which branches on register 13303. At 0 the long form runs. It tests
// isAlone over 21, 23-27 and 29, a list without 28, 30 or 31. When alone it shows two tavernMaster
// pages and a hero page. Otherwise a chrRnd over those same seven picks a row; a pick without a
// case shows only tavernMaster then hero. Example: isAlone 0 and chrRnd 24 give page 24,
// tavernMaster, page 24, tavernMaster, hero. The long form writes 13303=1, so a later visit takes
// the short form. Values 1 and 5 both select the short form, which skips isAlone and writes only
// 701=3304 and 13304=1.
const vrtest::SceneCase kC3scene33_07[] = {
    {"long form alone", "isAlone 1", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 29 (== 1)
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        set 701=3304
        set 13303=1
        set 13304=1
    )"},
    {"long form, character 21", "isAlone 0; chrRnd 21", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 29 (== 1)
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 29
        page 21 1
        page tavernMaster 1
        page 21 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 701=3304
        set 13303=1
        set 13304=1
    )"},
    {"long form, character 23", "isAlone 0; chrRnd 23", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 29 (== 1)
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 29
        page 23 1
        page hero 1
        page 23 1
        page tavernMaster 1
        page 23 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 701=3304
        set 13303=1
        set 13304=1
    )"},
    {"long form, character 24", "isAlone 0; chrRnd 24", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 29 (== 1)
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 29
        page 24 1
        page tavernMaster 1
        page 24 1
        page tavernMaster 1
        page hero 1
        set 701=3304
        set 13303=1
        set 13304=1
    )"},
    {"long form, character 25", "isAlone 0; chrRnd 25", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 29 (== 1)
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 29
        page 25 1
        page tavernMaster 1
        page 25 1
        page 25 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 701=3304
        set 13303=1
        set 13304=1
    )"},
    {"long form, character 26", "isAlone 0; chrRnd 26", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 29 (== 1)
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 29
        page 26 1
        page hero 1
        page tavernMaster 1
        page 26 1
        page hero 1
        page 26 1
        page tavernMaster 1
        page hero 1
        set 701=3304
        set 13303=1
        set 13304=1
    )"},
    {"long form, character 27", "isAlone 0; chrRnd 27", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 29 (== 1)
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 29
        page 27 1
        page tavernMaster 1
        page 27 1
        page hero 1
        page 27 1
        page tavernMaster 1
        page hero 1
        set 701=3304
        set 13303=1
        set 13304=1
    )"},
    {"long form, character 29", "isAlone 0; chrRnd 29", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 29 (== 1)
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 29
        page 29 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 701=3304
        set 13303=1
        set 13304=1
    )"},
    {"long form, a pick without a case: no page", "isAlone 0; chrRnd noBranch", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 29 (== 1)
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 29
        page tavernMaster 1
        page hero 1
        set 701=3304
        set 13303=1
        set 13304=1
    )"},
    {"short form once the advice is given", "", "13303=1", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 701=3304
        set 13304=1
    )"},
    {"short form for any value but 0", "", "13303=5", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 701=3304
        set 13304=1
    )"},
};

// Rows for the scene with music 116, guarded by register 13306. With 13306=2 the run stops right
// after playMidi. The fresh rows end by writing 13306=1. Its isAlone list adds 30 and 31 to the
// seven used in the advice scene. Being alone gives a second hero page. Otherwise a chrRnd over
// the same nine chooses the middle. Example: 31 gives page 31 followed by two hero pages, 25 gives
// page 25 and one hero page, and a pick without a case leaves only the hero page. None of these
// rows writes 701.
const vrtest::SceneCase kC3scene33_09[] = {
    {"alone", "isAlone 1", "", R"(
        playMidi 116 0
        page hero 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page hero 1
        set 13306=1
    )"},
    {"character 31's two pages", "isAlone 0; chrRnd 31", "", R"(
        playMidi 116 0
        page hero 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 31 1
        page hero 1
        page hero 1
        set 13306=1
    )"},
    {"a companion's page", "isAlone 0; chrRnd 25", "", R"(
        playMidi 116 0
        page hero 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 25 1
        page hero 1
        set 13306=1
    )"},
    {"a pick without a case: no page", "isAlone 0; chrRnd noBranch", "", R"(
        playMidi 116 0
        page hero 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        set 13306=1
    )"},
    {"played already", "", "13306=2", R"(
        playMidi 116 0
    )"},
};

// Rows for the scene with music 110. It has no isAlone test. After the opening hero page, one
// chrRnd over 21, 23-27 and 29-31 picks the speaker. 30 yields page 30 then a hero page, 29 yields
// page 29 alone, and a pick without a case falls back to a single hero page. Fresh runs write
// 701=3308 and then 13308=1. With 13308 already at 1 only playMidi 110 0 appears, so the pick and
// both writes are skipped.
const vrtest::SceneCase kC3scene33_10[] = {
    {"character 30's two pages", "chrRnd 30", "", R"(
        playMidi 110 0
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 30 1
        page hero 1
        set 701=3308
        set 13308=1
    )"},
    {"a companion's page", "chrRnd 29", "", R"(
        playMidi 110 0
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 29 1
        set 701=3308
        set 13308=1
    )"},
    {"a pick without a case: the hero", "chrRnd noBranch", "", R"(
        playMidi 110 0
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        set 701=3308
        set 13308=1
    )"},
    {"played already", "", "13308=1", R"(
        playMidi 110 0
    )"},
};

// Rows for the rescue. The second string feeds five isAlone answers and up to seven chrRnd
// answers, in the order they occur. The first, third and fifth isAlone answers choose the (alone)
// or (group) line that follows each of them. The second and fourth answers, when 0, let a pick run
// after mapJump 277 6 and after addParty 8. The pick after mapJump 277 6 also needs 10029 unset or
// 1, and its list includes 29 only at 1. 10029=1 adds a souvenir pick as well. Example: all alone
// uses four picks, unset with zeros uses six, 10029=1 uses seven. 13310=1 preset leaves only the
// music.
const vrtest::SceneCase kC3scene33_12[] = {
    {"the hero alone", "isAlone 1 1 1 1 1; chrRnd noBranch noBranch noBranch noBranch", "", R"(
        playMidi 10 -1
        page s33Voice 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 277 1
        mapJump 277 2
        page 28 1
        page s33YoungLord 1
        drawEV 350 1 1
        page 28 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        clearCG 1
        set 13312=1
        mapJump 277 3
        playMidi 12 0
        page s33YoungLord 1
        page hero 1
        page 28 1
        mapJump 277 4
        page s33YoungLord 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s33YoungLord 1 (alone) "たった一人で乗り込むとは……。"
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        page s33YoungLord 1
        page hero 1
        mapJump 277 6
        page s33YoungLord 1
        page hero 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        mapJump 277 7
        playMidi 3 0
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page 28 1 (alone) "一人で来てくれたの？"
        page hero 1
        page 28 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 277 8
        addParty 8
        page hero 1
        page 28 1
        page 28 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page 28 1 (alone) "あんたには借りができたわね。"
        page hero 1
        page 28 1
        page hero 1
        set 13310=1
        mapShow 76 8 3 2 0 0 0 2
        set 701=3310
        setDestination 11000
    )"},
    {"character 29 away; rows 24, 26, 24, 21, 24, 31", "isAlone 0 0 0 0 0; chrRnd 24 26 24 21 24 31", "", R"(
        playMidi 10 -1
        page s33Voice 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 24 1
        page hero 1
        mapJump 277 1
        mapJump 277 2
        page 28 1
        page s33YoungLord 1
        drawEV 350 1 1
        page 28 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        clearCG 1
        set 13312=1
        mapJump 277 3
        playMidi 12 0
        page s33YoungLord 1
        page hero 1
        page 28 1
        mapJump 277 4
        page s33YoungLord 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 26 1
        page s33YoungLord 1
        page 26 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s33YoungLord 1 (group) "ぞろぞろと無礼な……。"
        chrRnd 21 23 24 25 26 27 29 30 31
        page 24 1
        page hero 1
        page 24 1
        page s33YoungLord 1
        page hero 1
        page 24 1
        page s33YoungLord 1
        page hero 1
        mapJump 277 6
        page s33YoungLord 1
        page hero 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 30 31
        page 21 1
        page hero 1
        page hero 1
        page 21 1
        mapJump 277 7
        playMidi 3 0
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page 28 1 (group) "みんなで来てくれたの？"
        page hero 1
        page 28 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 24 1
        page hero 1
        mapJump 277 8
        addParty 8
        page hero 1
        page 28 1
        page 28 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 30 31
        page 31 1
        page hero 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page 28 1 (group) "みんなに借りができたわね。"
        page hero 1
        page 28 1
        page hero 1
        set 13310=1
        mapShow 76 8 3 2 0 0 0 2
        set 701=3310
        setDestination 11000
    )"},
    {"character 29 away; rows 29, 31, 25, 23, 21, 21", "isAlone 0 0 0 0 0; chrRnd 29 31 25 23 21 21", "", R"(
        playMidi 10 -1
        page s33Voice 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 29 1
        page hero 1
        mapJump 277 1
        mapJump 277 2
        page 28 1
        page s33YoungLord 1
        drawEV 350 1 1
        page 28 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        clearCG 1
        set 13312=1
        mapJump 277 3
        playMidi 12 0
        page s33YoungLord 1
        page hero 1
        page 28 1
        mapJump 277 4
        page s33YoungLord 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 31 1
        page s33YoungLord 1
        page 31 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s33YoungLord 1 (group) "ぞろぞろと無礼な……。"
        chrRnd 21 23 24 25 26 27 29 30 31
        page 25 1
        page hero 1
        page s33YoungLord 1
        page hero 1
        page s33YoungLord 1
        page hero 1
        mapJump 277 6
        page s33YoungLord 1
        page hero 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 30 31
        page 23 1
        page hero 1
        page 23 1
        mapJump 277 7
        playMidi 3 0
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page 28 1 (group) "みんなで来てくれたの？"
        page hero 1
        page 28 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        mapJump 277 8
        addParty 8
        page hero 1
        page 28 1
        page 28 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 30 31
        page 21 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page 28 1 (group) "みんなに借りができたわね。"
        page hero 1
        page 28 1
        page hero 1
        set 13310=1
        mapShow 76 8 3 2 0 0 0 2
        set 701=3310
        setDestination 11000
    )"},
    {"character 29 away; rows 31, 21, 26, 24 and two picks without a case", "isAlone 0 0 0 0 0; chrRnd 31 21 26 24 noBranch noBranch", "", R"(
        playMidi 10 -1
        page s33Voice 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 31 1
        page hero 1
        mapJump 277 1
        mapJump 277 2
        page 28 1
        page s33YoungLord 1
        drawEV 350 1 1
        page 28 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        clearCG 1
        set 13312=1
        mapJump 277 3
        playMidi 12 0
        page s33YoungLord 1
        page hero 1
        page 28 1
        mapJump 277 4
        page s33YoungLord 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s33YoungLord 1 (group) "ぞろぞろと無礼な……。"
        chrRnd 21 23 24 25 26 27 29 30 31
        page 26 1
        page hero 1
        page 26 1
        page s33YoungLord 1
        page hero 1
        mapJump 277 6
        page s33YoungLord 1
        page hero 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 30 31
        page 24 1
        page hero 1
        mapJump 277 7
        playMidi 3 0
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page 28 1 (group) "みんなで来てくれたの？"
        page hero 1
        page 28 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 277 8
        addParty 8
        page hero 1
        page 28 1
        page 28 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 30 31
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page 28 1 (group) "みんなに借りができたわね。"
        page hero 1
        page 28 1
        page hero 1
        set 13310=1
        mapShow 76 8 3 2 0 0 0 2
        set 701=3310
        setDestination 11000
    )"},
    {"character 29 away; rows 27, 25, 29, and no line for 29 at the last pick, which leaves her out", "isAlone 0 0 0 0 0; chrRnd noBranch noBranch 27 25 29 29", "", R"(
        playMidi 10 -1
        page s33Voice 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        mapJump 277 1
        mapJump 277 2
        page 28 1
        page s33YoungLord 1
        drawEV 350 1 1
        page 28 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        clearCG 1
        set 13312=1
        mapJump 277 3
        playMidi 12 0
        page s33YoungLord 1
        page hero 1
        page 28 1
        mapJump 277 4
        page s33YoungLord 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s33YoungLord 1 (group) "ぞろぞろと無礼な……。"
        chrRnd 21 23 24 25 26 27 29 30 31
        page 27 1
        page hero 1
        page s33YoungLord 1
        page hero 1
        page s33YoungLord 1
        page hero 1
        mapJump 277 6
        page s33YoungLord 1
        page hero 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 30 31
        page 25 1
        page hero 1
        page hero 1
        page 25 1
        mapJump 277 7
        playMidi 3 0
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page 28 1 (group) "みんなで来てくれたの？"
        page hero 1
        page 28 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 29 1
        mapJump 277 8
        addParty 8
        page hero 1
        page 28 1
        page 28 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 30 31
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page 28 1 (group) "みんなに借りができたわね。"
        page hero 1
        page 28 1
        page hero 1
        set 13310=1
        mapShow 76 8 3 2 0 0 0 2
        set 701=3310
        setDestination 11000
    )"},
    {"character 29 away; rows 26, 27, 30 and other results", "isAlone 0 0 0 0 0; chrRnd 21 21 noBranch 26 21 noBranch", "", R"(
        playMidi 10 -1
        page s33Voice 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        mapJump 277 1
        mapJump 277 2
        page 28 1
        page s33YoungLord 1
        drawEV 350 1 1
        page 28 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        clearCG 1
        set 13312=1
        mapJump 277 3
        playMidi 12 0
        page s33YoungLord 1
        page hero 1
        page 28 1
        mapJump 277 4
        page s33YoungLord 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s33YoungLord 1 (group) "ぞろぞろと無礼な……。"
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        page s33YoungLord 1
        page hero 1
        mapJump 277 6
        page s33YoungLord 1
        page hero 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 30 31
        page 26 1
        page hero 1
        page 26 1
        mapJump 277 7
        playMidi 3 0
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page 28 1 (group) "みんなで来てくれたの？"
        page hero 1
        page 28 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        mapJump 277 8
        addParty 8
        page hero 1
        page 28 1
        page 28 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 30 31
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page 28 1 (group) "みんなに借りができたわね。"
        page hero 1
        page 28 1
        page hero 1
        set 13310=1
        mapShow 76 8 3 2 0 0 0 2
        set 701=3310
        setDestination 11000
    )"},
    {"character 29 away; the fourth pick's rows 27, 30, 31", "isAlone 0 0 0 0 0; chrRnd 21 21 21 27 21 21", "", R"(
        playMidi 10 -1
        page s33Voice 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        mapJump 277 1
        mapJump 277 2
        page 28 1
        page s33YoungLord 1
        drawEV 350 1 1
        page 28 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        clearCG 1
        set 13312=1
        mapJump 277 3
        playMidi 12 0
        page s33YoungLord 1
        page hero 1
        page 28 1
        mapJump 277 4
        page s33YoungLord 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s33YoungLord 1 (group) "ぞろぞろと無礼な……。"
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        page s33YoungLord 1
        page hero 1
        mapJump 277 6
        page s33YoungLord 1
        page hero 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 30 31
        page 27 1
        page hero 1
        page 27 1
        mapJump 277 7
        playMidi 3 0
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page 28 1 (group) "みんなで来てくれたの？"
        page hero 1
        page 28 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        mapJump 277 8
        addParty 8
        page hero 1
        page 28 1
        page 28 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 30 31
        page 21 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page 28 1 (group) "みんなに借りができたわね。"
        page hero 1
        page 28 1
        page hero 1
        set 13310=1
        mapShow 76 8 3 2 0 0 0 2
        set 701=3310
        setDestination 11000
    )"},
    {"character 29 away; the fourth pick's row 30", "isAlone 0 0 0 0 0; chrRnd 21 21 21 30 21 21", "", R"(
        playMidi 10 -1
        page s33Voice 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        mapJump 277 1
        mapJump 277 2
        page 28 1
        page s33YoungLord 1
        drawEV 350 1 1
        page 28 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        clearCG 1
        set 13312=1
        mapJump 277 3
        playMidi 12 0
        page s33YoungLord 1
        page hero 1
        page 28 1
        mapJump 277 4
        page s33YoungLord 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s33YoungLord 1 (group) "ぞろぞろと無礼な……。"
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        page s33YoungLord 1
        page hero 1
        mapJump 277 6
        page s33YoungLord 1
        page hero 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 30 31
        page 30 1
        page hero 1
        mapJump 277 7
        playMidi 3 0
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page 28 1 (group) "みんなで来てくれたの？"
        page hero 1
        page 28 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        mapJump 277 8
        addParty 8
        page hero 1
        page 28 1
        page 28 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 30 31
        page 21 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page 28 1 (group) "みんなに借りができたわね。"
        page hero 1
        page 28 1
        page hero 1
        set 13310=1
        mapShow 76 8 3 2 0 0 0 2
        set 701=3310
        setDestination 11000
    )"},
    {"character 29 away; the fourth pick's row 31", "isAlone 0 0 0 0 0; chrRnd 21 21 21 31 21 21", "", R"(
        playMidi 10 -1
        page s33Voice 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        mapJump 277 1
        mapJump 277 2
        page 28 1
        page s33YoungLord 1
        drawEV 350 1 1
        page 28 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        clearCG 1
        set 13312=1
        mapJump 277 3
        playMidi 12 0
        page s33YoungLord 1
        page hero 1
        page 28 1
        mapJump 277 4
        page s33YoungLord 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s33YoungLord 1 (group) "ぞろぞろと無礼な……。"
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        page s33YoungLord 1
        page hero 1
        mapJump 277 6
        page s33YoungLord 1
        page hero 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 30 31
        page 31 1
        page hero 1
        mapJump 277 7
        playMidi 3 0
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page 28 1 (group) "みんなで来てくれたの？"
        page hero 1
        page 28 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        mapJump 277 8
        addParty 8
        page hero 1
        page 28 1
        page 28 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 30 31
        page 21 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page 28 1 (group) "みんなに借りができたわね。"
        page hero 1
        page 28 1
        page hero 1
        set 13310=1
        mapShow 76 8 3 2 0 0 0 2
        set 701=3310
        setDestination 11000
    )"},
    {"character 29 away; the fourth pick without a case", "isAlone 0 0 0 0 0; chrRnd 21 21 21 noBranch 21 21", "", R"(
        playMidi 10 -1
        page s33Voice 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        mapJump 277 1
        mapJump 277 2
        page 28 1
        page s33YoungLord 1
        drawEV 350 1 1
        page 28 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        clearCG 1
        set 13312=1
        mapJump 277 3
        playMidi 12 0
        page s33YoungLord 1
        page hero 1
        page 28 1
        mapJump 277 4
        page s33YoungLord 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s33YoungLord 1 (group) "ぞろぞろと無礼な……。"
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        page s33YoungLord 1
        page hero 1
        mapJump 277 6
        page s33YoungLord 1
        page hero 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 30 31
        mapJump 277 7
        playMidi 3 0
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page 28 1 (group) "みんなで来てくれたの？"
        page hero 1
        page 28 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        mapJump 277 8
        addParty 8
        page hero 1
        page 28 1
        page 28 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 30 31
        page 21 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page 28 1 (group) "みんなに借りができたわね。"
        page hero 1
        page 28 1
        page hero 1
        set 13310=1
        mapShow 76 8 3 2 0 0 0 2
        set 701=3310
        setDestination 11000
    )"},
    {"character 29 with the hero; the fourth pick's row 21, a companion in her souvenir talk", "isAlone 0 0 0 0 0; chrRnd 21 21 21 21 21 21 21", "10029=1", R"(
        playMidi 10 -1
        page s33Voice 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        mapJump 277 1
        mapJump 277 2
        page 28 1
        page s33YoungLord 1
        drawEV 350 1 1
        page 28 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        clearCG 1
        set 13312=1
        mapJump 277 3
        playMidi 12 0
        page s33YoungLord 1
        page hero 1
        page 28 1
        mapJump 277 4
        page s33YoungLord 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s33YoungLord 1 (group) "ぞろぞろと無礼な……。"
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        page s33YoungLord 1
        page hero 1
        mapJump 277 6
        page s33YoungLord 1
        page hero 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        page 29 1
        mapJump 277 7
        playMidi 3 0
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page 28 1 (group) "みんなで来てくれたの？"
        page hero 1
        page 28 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        mapJump 277 8
        addParty 8
        page hero 1
        page 28 1
        page 28 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 30 31
        page 21 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page 28 1 (group) "みんなに借りができたわね。"
        page hero 1
        page 28 1
        page 29 1
        page hero 1
        chrRnd 21 23 24 25 26 27 30 31
        page 21 1
        page hero 1
        page hero 1
        page 29 1
        page hero 1
        set 13310=1
        mapShow 76 8 3 2 0 0 0 2
        set 701=3310
        setDestination 11000
    )"},
    {"character 29 with the hero; the fourth pick's row 24, her souvenir talk without a case", "isAlone 0 0 0 0 0; chrRnd 21 21 21 24 21 21 noBranch", "10029=1", R"(
        playMidi 10 -1
        page s33Voice 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        mapJump 277 1
        mapJump 277 2
        page 28 1
        page s33YoungLord 1
        drawEV 350 1 1
        page 28 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        clearCG 1
        set 13312=1
        mapJump 277 3
        playMidi 12 0
        page s33YoungLord 1
        page hero 1
        page 28 1
        mapJump 277 4
        page s33YoungLord 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s33YoungLord 1 (group) "ぞろぞろと無礼な……。"
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        page s33YoungLord 1
        page hero 1
        mapJump 277 6
        page s33YoungLord 1
        page hero 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 24 1
        page hero 1
        page 29 1
        page 24 1
        mapJump 277 7
        playMidi 3 0
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page 28 1 (group) "みんなで来てくれたの？"
        page hero 1
        page 28 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        mapJump 277 8
        addParty 8
        page hero 1
        page 28 1
        page 28 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 30 31
        page 21 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page 28 1 (group) "みんなに借りができたわね。"
        page hero 1
        page 28 1
        page 29 1
        page hero 1
        chrRnd 21 23 24 25 26 27 30 31
        page 28 1
        page hero 1
        page hero 1
        page 29 1
        page hero 1
        set 13310=1
        mapShow 76 8 3 2 0 0 0 2
        set 701=3310
        setDestination 11000
    )"},
    {"character 29 with the hero; the fourth pick's row 25", "isAlone 0 0 0 0 0; chrRnd 21 21 21 25 21 21 23", "10029=1", R"(
        playMidi 10 -1
        page s33Voice 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        mapJump 277 1
        mapJump 277 2
        page 28 1
        page s33YoungLord 1
        drawEV 350 1 1
        page 28 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        clearCG 1
        set 13312=1
        mapJump 277 3
        playMidi 12 0
        page s33YoungLord 1
        page hero 1
        page 28 1
        mapJump 277 4
        page s33YoungLord 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s33YoungLord 1 (group) "ぞろぞろと無礼な……。"
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        page s33YoungLord 1
        page hero 1
        mapJump 277 6
        page s33YoungLord 1
        page hero 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page hero 1
        page 29 1
        page 25 1
        mapJump 277 7
        playMidi 3 0
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page 28 1 (group) "みんなで来てくれたの？"
        page hero 1
        page 28 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        mapJump 277 8
        addParty 8
        page hero 1
        page 28 1
        page 28 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 30 31
        page 21 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page 28 1 (group) "みんなに借りができたわね。"
        page hero 1
        page 28 1
        page 29 1
        page hero 1
        chrRnd 21 23 24 25 26 27 30 31
        page 23 1
        page hero 1
        page hero 1
        page 29 1
        page hero 1
        set 13310=1
        mapShow 76 8 3 2 0 0 0 2
        set 701=3310
        setDestination 11000
    )"},
    {"character 29 with the hero; the fourth pick's row 26", "isAlone 0 0 0 0 0; chrRnd 21 21 21 26 21 21 23", "10029=1", R"(
        playMidi 10 -1
        page s33Voice 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        mapJump 277 1
        mapJump 277 2
        page 28 1
        page s33YoungLord 1
        drawEV 350 1 1
        page 28 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        clearCG 1
        set 13312=1
        mapJump 277 3
        playMidi 12 0
        page s33YoungLord 1
        page hero 1
        page 28 1
        mapJump 277 4
        page s33YoungLord 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s33YoungLord 1 (group) "ぞろぞろと無礼な……。"
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        page s33YoungLord 1
        page hero 1
        mapJump 277 6
        page s33YoungLord 1
        page hero 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 26 1
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        mapJump 277 7
        playMidi 3 0
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page 28 1 (group) "みんなで来てくれたの？"
        page hero 1
        page 28 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        mapJump 277 8
        addParty 8
        page hero 1
        page 28 1
        page 28 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 30 31
        page 21 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page 28 1 (group) "みんなに借りができたわね。"
        page hero 1
        page 28 1
        page 29 1
        page hero 1
        chrRnd 21 23 24 25 26 27 30 31
        page 23 1
        page hero 1
        page hero 1
        page 29 1
        page hero 1
        set 13310=1
        mapShow 76 8 3 2 0 0 0 2
        set 701=3310
        setDestination 11000
    )"},
    {"character 29 with the hero; the fourth pick's row 29", "isAlone 0 0 0 0 0; chrRnd 21 21 21 29 21 21 23", "10029=1", R"(
        playMidi 10 -1
        page s33Voice 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        mapJump 277 1
        mapJump 277 2
        page 28 1
        page s33YoungLord 1
        drawEV 350 1 1
        page 28 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        clearCG 1
        set 13312=1
        mapJump 277 3
        playMidi 12 0
        page s33YoungLord 1
        page hero 1
        page 28 1
        mapJump 277 4
        page s33YoungLord 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s33YoungLord 1 (group) "ぞろぞろと無礼な……。"
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        page s33YoungLord 1
        page hero 1
        mapJump 277 6
        page s33YoungLord 1
        page hero 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 29 1
        page hero 1
        mapJump 277 7
        playMidi 3 0
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page 28 1 (group) "みんなで来てくれたの？"
        page hero 1
        page 28 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        mapJump 277 8
        addParty 8
        page hero 1
        page 28 1
        page 28 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 30 31
        page 21 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page 28 1 (group) "みんなに借りができたわね。"
        page hero 1
        page 28 1
        page 29 1
        page hero 1
        chrRnd 21 23 24 25 26 27 30 31
        page 23 1
        page hero 1
        page hero 1
        page 29 1
        page hero 1
        set 13310=1
        mapShow 76 8 3 2 0 0 0 2
        set 701=3310
        setDestination 11000
    )"},
    {"character 29 with the hero; the fourth pick's row 30", "isAlone 0 0 0 0 0; chrRnd 21 21 21 30 21 21 23", "10029=1", R"(
        playMidi 10 -1
        page s33Voice 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        mapJump 277 1
        mapJump 277 2
        page 28 1
        page s33YoungLord 1
        drawEV 350 1 1
        page 28 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        clearCG 1
        set 13312=1
        mapJump 277 3
        playMidi 12 0
        page s33YoungLord 1
        page hero 1
        page 28 1
        mapJump 277 4
        page s33YoungLord 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s33YoungLord 1 (group) "ぞろぞろと無礼な……。"
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        page s33YoungLord 1
        page hero 1
        mapJump 277 6
        page s33YoungLord 1
        page hero 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        page 30 1
        mapJump 277 7
        playMidi 3 0
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page 28 1 (group) "みんなで来てくれたの？"
        page hero 1
        page 28 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        mapJump 277 8
        addParty 8
        page hero 1
        page 28 1
        page 28 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 30 31
        page 21 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page 28 1 (group) "みんなに借りができたわね。"
        page hero 1
        page 28 1
        page 29 1
        page hero 1
        chrRnd 21 23 24 25 26 27 30 31
        page 23 1
        page hero 1
        page hero 1
        page 29 1
        page hero 1
        set 13310=1
        mapShow 76 8 3 2 0 0 0 2
        set 701=3310
        setDestination 11000
    )"},
    {"character 29 with the hero; the fourth pick without a case", "isAlone 0 0 0 0 0; chrRnd 21 21 21 noBranch 21 21 23", "10029=1", R"(
        playMidi 10 -1
        page s33Voice 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        mapJump 277 1
        mapJump 277 2
        page 28 1
        page s33YoungLord 1
        drawEV 350 1 1
        page 28 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        clearCG 1
        set 13312=1
        mapJump 277 3
        playMidi 12 0
        page s33YoungLord 1
        page hero 1
        page 28 1
        mapJump 277 4
        page s33YoungLord 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s33YoungLord 1 (group) "ぞろぞろと無礼な……。"
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        page s33YoungLord 1
        page hero 1
        mapJump 277 6
        page s33YoungLord 1
        page hero 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 29 30 31
        mapJump 277 7
        playMidi 3 0
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page 28 1 (group) "みんなで来てくれたの？"
        page hero 1
        page 28 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        mapJump 277 8
        addParty 8
        page hero 1
        page 28 1
        page 28 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 30 31
        page 21 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page 28 1 (group) "みんなに借りができたわね。"
        page hero 1
        page 28 1
        page 29 1
        page hero 1
        chrRnd 21 23 24 25 26 27 30 31
        page 23 1
        page hero 1
        page hero 1
        page 29 1
        page hero 1
        set 13310=1
        mapShow 76 8 3 2 0 0 0 2
        set 701=3310
        setDestination 11000
    )"},
    {"character 29's register neither 0 nor 1: no fourth pick, no souvenir talk", "isAlone 0 0 0 0 0; chrRnd 21 21 21 21 21", "10029=2", R"(
        playMidi 10 -1
        page s33Voice 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        mapJump 277 1
        mapJump 277 2
        page 28 1
        page s33YoungLord 1
        drawEV 350 1 1
        page 28 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        clearCG 1
        set 13312=1
        mapJump 277 3
        playMidi 12 0
        page s33YoungLord 1
        page hero 1
        page 28 1
        mapJump 277 4
        page s33YoungLord 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s33YoungLord 1 (group) "ぞろぞろと無礼な……。"
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        page s33YoungLord 1
        page hero 1
        mapJump 277 6
        page s33YoungLord 1
        page hero 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        mapJump 277 7
        playMidi 3 0
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page 28 1 (group) "みんなで来てくれたの？"
        page hero 1
        page 28 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        mapJump 277 8
        addParty 8
        page hero 1
        page 28 1
        page 28 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 30 31
        page 21 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page 28 1 (group) "みんなに借りができたわね。"
        page hero 1
        page 28 1
        page hero 1
        set 13310=1
        mapShow 76 8 3 2 0 0 0 2
        set 701=3310
        setDestination 11000
    )"},
    {"alone only after the son runs off, then companions after character 28 rejoins", "isAlone 0 1 0 0 0; chrRnd 21 21 21 21 21 21", "10029=1", R"(
        playMidi 10 -1
        page s33Voice 1
        page hero 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        mapJump 277 1
        mapJump 277 2
        page 28 1
        page s33YoungLord 1
        drawEV 350 1 1
        page 28 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        page s33YoungLord 1
        page s33YoungLord 1
        page 28 1
        clearCG 1
        set 13312=1
        mapJump 277 3
        playMidi 12 0
        page s33YoungLord 1
        page hero 1
        page 28 1
        mapJump 277 4
        page s33YoungLord 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s33YoungLord 1 (group) "ぞろぞろと無礼な……。"
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        page s33YoungLord 1
        page hero 1
        mapJump 277 6
        page s33YoungLord 1
        page hero 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        mapJump 277 7
        playMidi 3 0
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page 28 1 (group) "みんなで来てくれたの？"
        page hero 1
        page 28 1
        chrRnd 21 23 24 25 26 27 29 30 31
        page 21 1
        mapJump 277 8
        addParty 8
        page hero 1
        page 28 1
        page 28 1
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 30 31
        page 21 1
        isAlone 21 23 24 25 26 27 29 30 31 (== 1)
        page 28 1 (group) "みんなに借りができたわね。"
        page hero 1
        page 28 1
        page 29 1
        page hero 1
        chrRnd 21 23 24 25 26 27 30 31
        page 21 1
        page hero 1
        page hero 1
        page 29 1
        page hero 1
        set 13310=1
        mapShow 76 8 3 2 0 0 0 2
        set 701=3310
        setDestination 11000
    )"},
    {"rescued already: the music, nothing else", "", "13310=1", R"(
        playMidi 10 -1
    )"},
};

// Single row for the leaving. It has no answers and no preset registers, so nothing branches.
// removeParty 8 follows the addParty 8 seen in the rescue rows. addLove 28 3 and subHurt 28 3 use
// the same amount. 701 is written twice, first 3314 and then 3399, so 3399 is the value left.
// 13301=1 and clearDestination come before endScenario 3300. mapJump 37 8 runs last, after the
// scenario has ended.
const vrtest::SceneCase kC3scene33_15[] = {
    {"character 28 leaves again and the scenario ends", "", "", R"(
        playMidi 103 0
        mapJump 37 7
        page 28 1
        page hero 1
        page 28 1
        page 28 1
        removeParty 8
        addLove 28 3
        subHurt 28 3
        set 701=3314
        set 13301=1
        clearDestination
        endScenario 3300
        set 701=3399
        mapJump 37 8
    )"},
};

// Registers the invitation table as a GoogleTest case. expectCases receives the scene function
// c3scene33_01, its rows and chap03test::kForm, the same third argument used for all six scenes.
// Every row here ends with 701=3300 and 13300=1. The advice scene's rows later write 701 again, as
// 3304.
TEST(Chap03Scenes, c3scene33_01) { vrtest::expectCases(c3scene33_01, kC3scene33_01, chap03test::kForm); }
// Checks the advice rows. The two short-form rows preset 13303 to a nonzero value and contain no
// 13303 write. A change to the long form's 13303=1 write would therefore show up only in the
// long-form rows, each of which spells out that write.
TEST(Chap03Scenes, c3scene33_07) { vrtest::expectCases(c3scene33_07, kC3scene33_07, chap03test::kForm); }
// Checks the rows for the music-116 scene. Among the tables here, it is the only one whose rows
// never write 701. Its guard row presets 13306 to 2, while its fresh rows write 1.
TEST(Chap03Scenes, c3scene33_09) { vrtest::expectCases(c3scene33_09, kC3scene33_09, chap03test::kForm); }
// Checks the rows for the music-110 scene. Its guard row presets 13308 to 1, the same value the
// fresh rows write. A run that reaches the scene after one fresh pass would therefore show only
// playMidi 110 0.
TEST(Chap03Scenes, c3scene33_10) { vrtest::expectCases(c3scene33_10, kC3scene33_10, chap03test::kForm); }
// Checks the rescue rows, the largest table here. Each row spells out the whole sequence,
// including the shared run of 28 and s33YoungLord pages around drawEV 350 1 1. A change to any
// shared stretch has to be repeated in every row except the one with 13310 preset.
TEST(Chap03Scenes, c3scene33_12) { vrtest::expectCases(c3scene33_12, kC3scene33_12, chap03test::kForm); }
// Checks the leaving row, the last scene of the scenario. The startScenario 3300 and
// setDestination 11000 from the invitation rows are matched here by endScenario 3300 and
// clearDestination, and 701 finishes at 3399.
TEST(Chap03Scenes, c3scene33_15) { vrtest::expectCases(c3scene33_15, kC3scene33_15, chap03test::kForm); }

} // namespace
