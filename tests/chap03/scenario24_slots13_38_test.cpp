// Scenario 24, slots 13 to 38: the break-in scenes barred by their flags,
// the swap with the companions' return and the route flag 12407 chooses,
// route one's unmasking and explanation, and route two from the client's
// payment to the painting handed to the master.
#include <gtest/gtest.h>

#include "chap03_cases.h"

namespace {

// Expected call traces for the scenario 24 scene functions from slot 13 to slot 38, one table per
// scene. Each case gives a label, the answers that isAlone, chrRnd and battle return in the order
// they are asked (noBranch means the pick names nobody), the flag values set before the run, and
// the calls the scene must make, in order. Flags written by one scene open or bar later ones:
// 12427 from slot 35 opens slot 36, and 12424 from slot 27 must be exactly 1 for slot 29. In this
// first table, 12418 at 2 already bars the scene, so its guard is not a test for 1.
const vrtest::SceneCase kC3scene24_13[] = {
    {"first time inside", "", "", R"(
        playMidi 110 0
        page hero 1
        page hero 1
        set 12418=1
    )"},
    {"played before: only the music", "", "12418=2", R"(
        playMidi 110 0
    )"},
};

// Without flags the search takes two hero pages. 12440 at 3 adds a third page before 12419 is set,
// and 12419 at 1 leaves only the music. Both played paths set 12419 to 1, so a second visit takes
// the music-only branch.
const vrtest::SceneCase kC3scene24_15[] = {
    {"found quickly: two pages", "", "", R"(
        playMidi 110 0
        page hero 1
        page hero 1
        set 12419=1
    )"},
    {"flag 12440 set: the longer search", "", "12440=3", R"(
        playMidi 110 0
        page hero 1
        page hero 1
        page hero 1
        set 12419=1
    )"},
    {"found before: only the music", "", "12419=1", R"(
        playMidi 110 0
    )"},
};

// Both routes share the opening on map 273: 12420 is set, the destination becomes 11000, evtSet 12
// is called and 2418 is written to 701. The routes then split on 12407. On route one each of
// 10041, 10042 and 10051 at 1 re-adds member 1, 2 or 11 (flag 10040+n re-adds member n) and zeroes
// its flag, while 10045 at 2 is skipped. The rest of route one matches slot 18's alone case except
// at the second pick, which answers 21 here. Route two matches slot 25's no-companion case line
// for line.
const vrtest::SceneCase kC3scene24_16[] = {
    {"route one: the away members rejoin (a mark of 2 left alone), then the client unmasked, the hero alone",
     "isAlone 1; chrRnd 21", "12407=1 10041=1 10042=1 10045=2 10051=1", R"(
        playMidi 110 0
        mapJump 273 1
        page hero 1
        mapJump 273 2
        page hero 1
        set 12420=1
        addParty 1
        set 10041=0
        addParty 2
        set 10042=0
        addParty 11
        set 10051=0
        setDestination 11000
        mapJump 273 3
        evtSet 12 1
        set 701=2418
        playMidi 107 0
        mapJump 37 26
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        mapJump 37 27
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        mapJump 37 51
        page s24FalsePresident 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page s24FalsePresident 1
        mapJump 37 28
        page hero 1
        mapJump 37 29
        page s24FalsePresident 1
        mapJump 37 30
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        mapJump 37 52
        page tavernMaster 1
        page hero 1
        set 701=2420
        subItem 108 1
        set 12401=1
        clearDestination
        endScenario 2400
        set 701=2499
        mapJump 37 31
    )"},
    {"route two for flag 12407 at 2: nobody away, nobody in the party", "", "12407=2", R"(
        playMidi 110 0
        mapJump 273 1
        page hero 1
        mapJump 273 2
        page hero 1
        set 12420=1
        setDestination 11000
        mapJump 273 3
        evtSet 12 1
        set 701=2418
        playMidi 107 -1
        mapJump 37 32
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        subItem 108 1
        page s24FalsePresident 1
        page parameter 1
        addGold 3000
        page s24FalsePresident 1
        mapJump 37 33
        page hero 1
        set 12421=1
        mapJump 37 34
        set 701=2426
    )"},
};

// The first exchange asks isAlone. At 1 the hero speaks without a pick; at 0 chrRnd picks, and
// noBranch leaves no page at all. The second pick is asked in every case, alone or not, and there
// noBranch gives the hero's page instead. Every path then closes scenario 2400 the same way: item
// 108 is taken, 12401 is set, the destination is cleared, endScenario 2400 runs, 701 goes from
// 2420 to 2499, and the scene jumps to map 37 point 31.
const vrtest::SceneCase kC3scene24_18[] = {
    {"the hero alone: his page at the first pick, his page again when the second names nobody",
     "isAlone 1; chrRnd noBranch", "", R"(
        playMidi 107 0
        mapJump 37 26
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        mapJump 37 27
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        mapJump 37 51
        page s24FalsePresident 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page s24FalsePresident 1
        mapJump 37 28
        page hero 1
        mapJump 37 29
        page s24FalsePresident 1
        mapJump 37 30
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        mapJump 37 52
        page tavernMaster 1
        page hero 1
        set 701=2420
        subItem 108 1
        set 12401=1
        clearDestination
        endScenario 2400
        set 701=2499
        mapJump 37 31
    )"},
    {"with company: 23, then 30", "isAlone 0; chrRnd 23 30", "", R"(
        playMidi 107 0
        mapJump 37 26
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        mapJump 37 27
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        mapJump 37 51
        page s24FalsePresident 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page s24FalsePresident 1
        mapJump 37 28
        page hero 1
        mapJump 37 29
        page s24FalsePresident 1
        mapJump 37 30
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        mapJump 37 52
        page tavernMaster 1
        page hero 1
        set 701=2420
        subItem 108 1
        set 12401=1
        clearDestination
        endScenario 2400
        set 701=2499
        mapJump 37 31
    )"},
    {"with company: nobody at the first pick, 25 at the second", "isAlone 0; chrRnd noBranch 25", "", R"(
        playMidi 107 0
        mapJump 37 26
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        mapJump 37 27
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        mapJump 37 51
        page s24FalsePresident 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page s24FalsePresident 1
        mapJump 37 28
        page hero 1
        mapJump 37 29
        page s24FalsePresident 1
        mapJump 37 30
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        mapJump 37 52
        page tavernMaster 1
        page hero 1
        set 701=2420
        subItem 108 1
        set 12401=1
        clearDestination
        endScenario 2400
        set 701=2499
        mapJump 37 31
    )"},
};

// The four exchanges with the master are always the same. The picked member then sets the line
// order: 21 speaks alone, 24 follows a hero page, 28 comes before one, and noBranch leaves only
// the hero's page. Every case ends with the master's page and 12422 set to 1.
const vrtest::SceneCase kC3scene24_20[] = {
    {"21 remarks", "chrRnd 21", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page tavernMaster 1
        set 12422=1
    )"},
    {"24 after the hero", "chrRnd 24", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 24 1
        page tavernMaster 1
        set 12422=1
    )"},
    {"28, then the hero", "chrRnd 28", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        page tavernMaster 1
        set 12422=1
    )"},
    {"nobody: the hero", "chrRnd noBranch", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        set 12422=1
    )"},
};

// Here 10022 alone gives no chrRnd call, and the pick list never names 22. Each of the other
// companion flags shown (10021, 10024, 10026, 10027, 10028, 10031) brings the pick. 10026 at 2
// also brings it, so presence here is not a test for 1. The page comes from chrRnd's answer, not
// from which flag is set: with only 10031 set, the answer 21 yields 21's page and then 22's. Every
// path takes item 108, adds 3000 gold, sets 12421 to 1 and writes 2426 to 701.
const vrtest::SceneCase kC3scene24_25[] = {
    {"no companion in the party (22 is not asked): no pick", "", "10022=1", R"(
        playMidi 107 -1
        mapJump 37 32
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        subItem 108 1
        page s24FalsePresident 1
        page parameter 1
        addGold 3000
        page s24FalsePresident 1
        mapJump 37 33
        page hero 1
        set 12421=1
        mapJump 37 34
        set 701=2426
    )"},
    {"31 in the party, 21 and the beast", "chrRnd 21", "10031=1", R"(
        playMidi 107 -1
        mapJump 37 32
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        subItem 108 1
        page s24FalsePresident 1
        page parameter 1
        addGold 3000
        page s24FalsePresident 1
        mapJump 37 33
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page 22 1
        set 12421=1
        mapJump 37 34
        set 701=2426
    )"},
    {"23 and the hero", "chrRnd 23", "10021=1", R"(
        playMidi 107 -1
        mapJump 37 32
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        subItem 108 1
        page s24FalsePresident 1
        page parameter 1
        addGold 3000
        page s24FalsePresident 1
        mapJump 37 33
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        set 12421=1
        mapJump 37 34
        set 701=2426
    )"},
    {"26", "chrRnd 26", "10026=2", R"(
        playMidi 107 -1
        mapJump 37 32
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        subItem 108 1
        page s24FalsePresident 1
        page parameter 1
        addGold 3000
        page s24FalsePresident 1
        mapJump 37 33
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        set 12421=1
        mapJump 37 34
        set 701=2426
    )"},
    {"27, the hero, 27", "chrRnd 27", "10027=1", R"(
        playMidi 107 -1
        mapJump 37 32
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        subItem 108 1
        page s24FalsePresident 1
        page parameter 1
        addGold 3000
        page s24FalsePresident 1
        mapJump 37 33
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        page 27 1
        set 12421=1
        mapJump 37 34
        set 701=2426
    )"},
    {"28, the hero, 28", "chrRnd 28", "10028=1", R"(
        playMidi 107 -1
        mapJump 37 32
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        subItem 108 1
        page s24FalsePresident 1
        page parameter 1
        addGold 3000
        page s24FalsePresident 1
        mapJump 37 33
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        page 28 1
        set 12421=1
        mapJump 37 34
        set 701=2426
    )"},
    {"nobody answers: no page", "chrRnd noBranch", "10024=1", R"(
        playMidi 107 -1
        mapJump 37 32
        page s24FalsePresident 1
        page hero 1
        page s24FalsePresident 1
        subItem 108 1
        page s24FalsePresident 1
        page parameter 1
        addGold 3000
        page s24FalsePresident 1
        mapJump 37 33
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        set 12421=1
        mapJump 37 34
        set 701=2426
    )"},
};

// A single fixed path on map 38, with no pick and no guard in its one case, that sets 12423 to 1.
const vrtest::SceneCase kC3scene24_26[] = {
    {"the morning after", "", "", R"(
        mapJump 38 132
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        page hero 1
        set 12423=1
    )"},
};

// Two picks always run, and then isAlone decides on a third. Alone, the hero's page closes the
// scene with no third chrRnd, so only two answers are used; in company a third pick follows.
// noBranch gives the hero's page at each of the three picks. A member's answer brings that
// member's own lines: for example, 23 at the third pick gives 23, the master, 23 and then the
// hero. Each path writes 2428 to 701 and sets 12424 to 1, which slot 29 needs.
const vrtest::SceneCase kC3scene24_27[] = {
    {"alone: 21, 24 with the hero, then the hero", "chrRnd 21 24; isAlone 1", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        playMidi 12 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        set 701=2428
        set 12424=1
        mapJump 38 235
    )"},
    {"with company: nobody, 25, then 21 twice", "chrRnd noBranch 25 21; isAlone 0", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        playMidi 12 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page tavernMaster 1
        page tavernMaster 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page 21 1
        page hero 1
        set 701=2428
        set 12424=1
        mapJump 38 235
    )"},
    {"with company: 23 with the master", "chrRnd 23 noBranch 23; isAlone 0", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        playMidi 12 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page tavernMaster 1
        page 23 1
        page hero 1
        set 701=2428
        set 12424=1
        mapJump 38 235
    )"},
    {"with company: 28 and the hero", "chrRnd 24 26 28; isAlone 0", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        playMidi 12 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page tavernMaster 1
        page tavernMaster 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page 28 1
        page hero 1
        page hero 1
        set 701=2428
        set 12424=1
        mapJump 38 235
    )"},
    {"with company: 30; nobody at the last pick", "chrRnd 29 30 noBranch; isAlone 0", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        playMidi 12 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page tavernMaster 1
        page tavernMaster 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        set 701=2428
        set 12424=1
        mapJump 38 235
    )"},
    {"with company: 27", "chrRnd 31 27 27; isAlone 0", "", R"(
        playMidi 108 0
        page hero 1
        page tavernMaster 1
        playMidi 12 0
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page tavernMaster 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page tavernMaster 1
        page tavernMaster 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page hero 1
        set 701=2428
        set 12424=1
        mapJump 38 235
    )"},
};

// The scene needs 12424 at exactly 1 and 12426 unset. 12424 at 2 leaves only the music, and so
// does 12426 at 1. The played path moves through four points on map 403. It ends by writing 2430
// to 701 and setting 12426 to 1, which bars a replay.
const vrtest::SceneCase kC3scene24_29[] = {
    {"the real president", "", "12424=1", R"(
        playMidi 109 0
        page s24Clerk 1
        mapJump 403 3
        page hero 1
        page s24Clerk 1
        page hero 1
        mapJump 403 1
        page s24Man 1
        mapJump 403 2
        page s24Clerk 1
        page hero 1
        mapJump 403 4
        page s24Man 1
        page hero 1
        page s24President 1
        page hero 1
        page s24President 1
        page hero 1
        page s24President 1
        page hero 1
        page s24President 1
        page hero 1
        page s24President 1
        page s24President 1
        page s24President 1
        set 701=2430
        set 12426=1
        mapJump 403 9
    )"},
    {"not yet tricked: only the music", "", "12424=2", R"(
        playMidi 109 0
    )"},
    {"played before: only the music", "", "12424=1 12426=1", R"(
        playMidi 109 0
    )"},
};

// isAlone at 1 skips the pick and goes straight to the impostor's two pages. At 0 chrRnd picks,
// and noBranch adds no page. Each member's answer brings a fixed exchange with the hero; for
// example, 31 and the hero each speak twice. Every path writes 2434 to 701 and sets 12429 to 1.
const vrtest::SceneCase kC3scene24_33[] = {
    {"alone: no pick", "isAlone 1", "", R"(
        playMidi 109 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s24Impostor 1
        page s24Impostor 1
        set 701=2434
        set 12429=1
    )"},
    {"with company: 21 and the hero", "isAlone 0; chrRnd 21", "", R"(
        playMidi 109 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        page s24Impostor 1
        page s24Impostor 1
        set 701=2434
        set 12429=1
    )"},
    {"with company: 30, the hero, 30", "isAlone 0; chrRnd 30", "", R"(
        playMidi 109 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page hero 1
        page 30 1
        page s24Impostor 1
        page s24Impostor 1
        set 701=2434
        set 12429=1
    )"},
    {"with company: 31 and the hero twice each", "isAlone 0; chrRnd 31", "", R"(
        playMidi 109 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page s24Impostor 1
        page s24Impostor 1
        set 701=2434
        set 12429=1
    )"},
    {"with company: nobody answers", "isAlone 0; chrRnd noBranch", "", R"(
        playMidi 109 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page s24Impostor 1
        page s24Impostor 1
        set 701=2434
        set 12429=1
    )"},
};

// In the expected traces the two cases differ only at the page after the pick: 25's own, or the
// hero's for noBranch. The rest, the sound-effect page included, is the same whether 12428 is set
// or not. Both cases write 2436 to 701 and set 12427 to 1, which opens slot 36.
const vrtest::SceneCase kC3scene24_35[] = {
    {"the room not searched yet: he names it", "chrRnd 25", "", R"(
        playMidi 109 0
        page s24Impostor 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page s24Impostor 1
        page hero 1
        page s24Impostor 1
        page hero 1
        page soundEffect 1
        page s24Impostor 1
        set 701=2436
        set 12427=1
    )"},
    {"the room searched: the hero's one page", "chrRnd noBranch", "12428=1", R"(
        playMidi 109 0
        page s24Impostor 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page s24Impostor 1
        page hero 1
        page soundEffect 1
        page s24Impostor 1
        set 701=2436
        set 12427=1
    )"},
};

// The scene runs only with 12427 at exactly 1 and 12428 unset. If either fails, the trace is
// empty, without even music, unlike the other barred scenes. The played path adds item 108, sets
// 12428, calls evtSet 13 and writes 2438 to 701. It then runs slot 38's exchange with the master,
// in which the same item is taken back before scenario 2400 ends.
const vrtest::SceneCase kC3scene24_36[] = {
    {"the room: the painting, then the master's scene (24 remarks)", "chrRnd 24", "12427=1", R"(
        mapJump 421 1
        page hero 1
        page parameter 1
        addItem 108 1
        set 12428=1
        mapJump 421 2
        evtSet 13 1
        set 701=2438
        mapJump 421 3
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page parameter 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        subItem 108 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page tavernMaster 1
        set 12401=1
        clearDestination
        endScenario 2400
        set 701=2499
    )"},
    {"the impostor not knocked down: nothing", "", "12427=2", R"()"},
    {"the painting taken before: nothing", "", "12427=1 12428=1", R"()"},
};

// The hand-over to the master on its own. Item 108 is taken before the pick. After the pick, 31
// brings its page and a hero page, 21 its page alone, and noBranch the hero's page. Every case
// then ends scenario 2400, sets 12401 and writes 2499 to 701, with no map jump after it, unlike
// the ending in slot 18.
const vrtest::SceneCase kC3scene24_38[] = {
    {"31 and the hero", "chrRnd 31", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page parameter 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        subItem 108 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page hero 1
        page tavernMaster 1
        set 12401=1
        clearDestination
        endScenario 2400
        set 701=2499
    )"},
    {"21", "chrRnd 21", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page parameter 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        subItem 108 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page tavernMaster 1
        set 12401=1
        clearDestination
        endScenario 2400
        set 701=2499
    )"},
    {"nobody: the hero", "chrRnd noBranch", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page parameter 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        subItem 108 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page tavernMaster 1
        set 12401=1
        clearDestination
        endScenario 2400
        set 701=2499
    )"},
};

// Each test passes one scene function and its table to vrtest::expectCases along with
// chap03test::kForm. A new table runs only once it has its own line here.
TEST(Chap03Scenes, c3scene24_13) { vrtest::expectCases(c3scene24_13, kC3scene24_13, chap03test::kForm); }
TEST(Chap03Scenes, c3scene24_15) { vrtest::expectCases(c3scene24_15, kC3scene24_15, chap03test::kForm); }
TEST(Chap03Scenes, c3scene24_16) { vrtest::expectCases(c3scene24_16, kC3scene24_16, chap03test::kForm); }
TEST(Chap03Scenes, c3scene24_18) { vrtest::expectCases(c3scene24_18, kC3scene24_18, chap03test::kForm); }
TEST(Chap03Scenes, c3scene24_20) { vrtest::expectCases(c3scene24_20, kC3scene24_20, chap03test::kForm); }
TEST(Chap03Scenes, c3scene24_25) { vrtest::expectCases(c3scene24_25, kC3scene24_25, chap03test::kForm); }
TEST(Chap03Scenes, c3scene24_26) { vrtest::expectCases(c3scene24_26, kC3scene24_26, chap03test::kForm); }
TEST(Chap03Scenes, c3scene24_27) { vrtest::expectCases(c3scene24_27, kC3scene24_27, chap03test::kForm); }
TEST(Chap03Scenes, c3scene24_29) { vrtest::expectCases(c3scene24_29, kC3scene24_29, chap03test::kForm); }
TEST(Chap03Scenes, c3scene24_33) { vrtest::expectCases(c3scene24_33, kC3scene24_33, chap03test::kForm); }
TEST(Chap03Scenes, c3scene24_35) { vrtest::expectCases(c3scene24_35, kC3scene24_35, chap03test::kForm); }
TEST(Chap03Scenes, c3scene24_36) { vrtest::expectCases(c3scene24_36, kC3scene24_36, chap03test::kForm); }
TEST(Chap03Scenes, c3scene24_38) { vrtest::expectCases(c3scene24_38, kC3scene24_38, chap03test::kForm); }

} // namespace
