// Scenario 49 before the derby: the news, the stable, the carrot seller's price, the training and the thugs, the palace, the rival owner.
#include <gtest/gtest.h>

#include "chap04_cases.h"

namespace {

// Checks the scenes of scenario 49 against expected event traces. Each table holds cases made of a
// name, scripted answers, preset variables and a trace, and each TEST passes its c4scene49 entry,
// the table and chap04test::kForm to vrtest::expectCases. The answers queue results for isAlone
// queries and chrRnd picks, used in the order the trace draws them; a noBranch pick adds no
// companion page. Presets are id=value pairs, and values of 2 show which checks need exactly 1 and
// which accept any nonzero value. Every case writes variable 701, and some flags written in one
// scene, such as 14911, are read in another.
const vrtest::SceneCase kC4scene49_01[] = {
    {"the news, the start and destination 11300", "", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 1
        page hero 1
        set 10529=1
        set 14900=1
        startScenario 4900
        set 701=4900
        setDestination 11300
    )"},
};

// Scene 01 has no branch. Its answers and presets are both empty and the trace holds no isAlone or
// chrRnd query, so this one case fixes the exact order of the opening. Flags 10529 and 14900 are
// written before startScenario 4900, and 701 is set to 4900 only after the start, with destination
// 11300 last. Moving any of these writes across startScenario changes the trace and fails the
// case.
TEST(Chap04Scenario49Scenes, c4scene49_01) { vrtest::expectCases(c4scene49_01, kC4scene49_01, chap04test::kForm); }

// Four cases cover the stable scene. The first isAlone query gates a chrRnd pick at the horse:
// pick 28 adds step 114 3 and a second 28 page, pick 31 adds one extra stable-girl page, and
// noBranch goes straight to step 114 4. The second query chooses the (alone) or (group) line. On
// the group path, introduction pages follow from the preset marks: 26 and 31 at 1 give pages for
// 26 and 31, the full roster gives pages from 21 to 31, and marks of 2 give none. Only the alone
// path visits step 114 8 before 114 9.
const vrtest::SceneCase kC4scene49_04[] = {
    {"alone with nobody to introduce", "isAlone 1 1 1 1 1", "", R"(
        playMidi 108 0
        mapJump 114 1
        page s49StableGirl 2
        page hero 1
        page s49StableGirl 1
        mapJump 114 2
        page s49StableGirl 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page s49StableGirl 1
        mapJump 114 4
        page hero 1
        page s49StableGirl 1
        mapJump 114 5
        playMidi 3 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s49StableGirl 1 (alone) "あなた一人で来てくれたのね。"
        page hero 1
        page hero 1
        page s49StableGirl 1
        mapJump 114 6
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        mapJump 114 8
        page hero 1
        mapJump 114 9
        page hero 1
        set 701=4902
        set 14902=1
        setDestination 20700
    )"},
    {"the whole party: 28 at the horse, the others' remarks", "isAlone 0 0 0 0 0; chrRnd 28 21 23 30", "10021=1 10023=1 10024=1 10025=1 10026=1 10027=1 10028=1 10029=1 10030=1 10031=1", R"(
        playMidi 108 0
        mapJump 114 1
        page s49StableGirl 2
        page hero 1
        page s49StableGirl 1
        mapJump 114 2
        page s49StableGirl 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 28 1
        page s49StableGirl 1
        mapJump 114 3
        page hero 1
        page 28 1
        page s49StableGirl 1
        mapJump 114 4
        page hero 1
        page s49StableGirl 1
        mapJump 114 5
        playMidi 3 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s49StableGirl 1 (group) "お仲間も一緒なのね。"
        page hero 1
        page hero 1
        page s49StableGirl 1
        page 21 1
        page 22 1
        page 23 1
        page 24 1
        page 25 1
        page 26 1
        page 27 1
        page 28 1
        page 29 1
        page 30 1
        page 31 1
        page 31 1
        page soundEffect 1
        page hero 1
        mapJump 114 6
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page 26 1
        page s49StableGirlNamed 1
        page 26 1
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page 30 1
        page hero 1
        page hero 1
        mapJump 114 9
        page hero 1
        set 701=4902
        set 14902=1
        setDestination 20700
    )"},
    {"31 at the horse, 26 along, nobody answers the later picks", "isAlone 0 0 0 0 0; chrRnd 31 noBranch noBranch noBranch", "10026=1 10031=1", R"(
        playMidi 108 0
        mapJump 114 1
        page s49StableGirl 2
        page hero 1
        page s49StableGirl 1
        mapJump 114 2
        page s49StableGirl 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page s49StableGirl 1
        page s49StableGirl 1
        mapJump 114 4
        page hero 1
        page s49StableGirl 1
        mapJump 114 5
        playMidi 3 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s49StableGirl 1 (group) "お仲間も一緒なのね。"
        page hero 1
        page hero 1
        page s49StableGirl 1
        page 26 1
        page 31 1
        page 31 1
        page soundEffect 1
        page hero 1
        mapJump 114 6
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page 26 1
        page s49StableGirlNamed 1
        page 26 1
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        mapJump 114 9
        page hero 1
        set 701=4902
        set 14902=1
        setDestination 20700
    )"},
    {"nobody answers the first pick; party marks of 2 introduce nobody", "isAlone 0 0 0 0 0; chrRnd noBranch 24 25 26", "10021=2 10026=2 10031=2", R"(
        playMidi 108 0
        mapJump 114 1
        page s49StableGirl 2
        page hero 1
        page s49StableGirl 1
        mapJump 114 2
        page s49StableGirl 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page s49StableGirl 1
        mapJump 114 4
        page hero 1
        page s49StableGirl 1
        mapJump 114 5
        playMidi 3 0
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s49StableGirl 1 (group) "お仲間も一緒なのね。"
        page hero 1
        page hero 1
        page s49StableGirl 1
        mapJump 114 6
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        mapJump 114 9
        page hero 1
        set 701=4902
        set 14902=1
        setDestination 20700
    )"},
};

// All four cases end the same way: 701 becomes 4902, flag 14902 is set, then the destination
// becomes 20700. A change to any branch must still reach these three steps in this order. The
// party path draws four chrRnd picks, one after each isAlone query except the one that chooses the
// greeting. Case two scripts 28, 21, 23 and 30, and they appear as pages in that order, so the
// picks are consumed first to last. Where 31 is marked 1, the group path also adds a second 31
// page, a sound effect and a hero page before step 114 6.
TEST(Chap04Scenario49Scenes, c4scene49_04) { vrtest::expectCases(c4scene49_04, kC4scene49_04, chap04test::kForm); }

// Three cases cover the carrot seller. Flag 14120 chooses the greeting. When it is 0, the trace
// writes 14120=1 right after the seller's first page; when it is 1 or 2 that write is absent, so
// the check accepts any nonzero value. A mark of exactly 1 on 26 puts 26 in the hero's place on
// the first and fourth pages, while a mark of 2 keeps the hero. After commentAlt, the isAlone
// query decides whether a chrRnd pick may add a companion line before the seller's closing pair;
// noBranch adds none.
const vrtest::SceneCase kC4scene49_06[] = {
    {"first visit: the first greeting, then the payment", "isAlone 1", "", R"(
        playMidi 102 0
        page hero 1
        page s49CarrotSeller 1
        set 14120=1
        page s49CarrotSeller 1
        page hero 1
        page s49CarrotSeller 1
        page s49CarrotSeller 1
        page hero 1
        page s49CarrotSeller 1
        page s49CarrotSeller 1
        page commentAlt 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page s49CarrotSeller 1
        page s49CarrotSeller 1
        page hero 1
        set 14903=1
        subGold 100
        set 262=1
        mapJump 151 5
        set 701=4904
    )"},
    {"a later visit: the later greeting, the payment again", "isAlone 0; chrRnd 24", "14120=1 10026=1", R"(
        playMidi 102 0
        page 26 1
        page s49CarrotSeller 1
        page s49CarrotSeller 1
        page 26 1
        page s49CarrotSeller 1
        page s49CarrotSeller 1
        page hero 1
        page s49CarrotSeller 1
        page s49CarrotSeller 1
        page commentAlt 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page s49CarrotSeller 1
        page s49CarrotSeller 1
        page hero 1
        set 14903=1
        subGold 100
        set 262=1
        mapJump 151 5
        set 701=4904
    )"},
    {"the greeting flag at 2 counts as a visit", "isAlone 0; chrRnd noBranch", "14120=2 10026=2", R"(
        playMidi 102 0
        page hero 1
        page s49CarrotSeller 1
        page s49CarrotSeller 1
        page hero 1
        page s49CarrotSeller 1
        page s49CarrotSeller 1
        page hero 1
        page s49CarrotSeller 1
        page s49CarrotSeller 1
        page commentAlt 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page s49CarrotSeller 1
        page s49CarrotSeller 1
        page hero 1
        set 14903=1
        subGold 100
        set 262=1
        mapJump 151 5
        set 701=4904
    )"},
};

// Every case then pays the same way: flag 14903 is written before subGold 100, 262 is set to 1,
// mapJump 151 5 runs, and 701 becomes 4904 as the last step. Unlike scene 04, this scene sets no
// destination. For example, case two with 14120=1 and 10026=1 opens on page 26, skips the 14120
// write and draws pick 24 once. That pick gives page 24 just before the seller's two closing
// pages.
TEST(Chap04Scenario49Scenes, c4scene49_06) { vrtest::expectCases(c4scene49_06, kC4scene49_06, chap04test::kForm); }

// Four cases cover the coaching scene, which makes no isAlone query and draws exactly two chrRnd
// picks. The first pick shapes the middle. Pick 23 gives three 23 pages, two stable-girl pages,
// two hero pages and a second visit to step 114 11. Pick 24 gives a 24 page and a hero page before
// 114 11, and pick 21 gives a single page. With noBranch, a hero page stands in its place. The
// second pick gives that companion's page, or the hero's when nobody answers, before the stable
// girl's three closing pages.
const vrtest::SceneCase kC4scene49_08[] = {
    {"23 coaches the hero", "chrRnd 23 21", "", R"(
        playMidi 3 0
        page s49CarrotSeller 1
        page s49StableGirlNamed 1
        page s49CarrotSeller 1
        page s49CarrotSeller 1
        page s49StableGirlNamed 1
        mapJump 114 10
        mapJump 114 6
        page s49StableGirlNamed 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        mapJump 114 11
        page 23 1
        page 23 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page hero 1
        page hero 1
        mapJump 114 11
        page hero 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        set 14904=1
        clearDestination
        set 701=4906
    )"},
    {"24 answered by the hero, nobody at the close", "chrRnd 24 noBranch", "", R"(
        playMidi 3 0
        page s49CarrotSeller 1
        page s49StableGirlNamed 1
        page s49CarrotSeller 1
        page s49CarrotSeller 1
        page s49StableGirlNamed 1
        mapJump 114 10
        mapJump 114 6
        page s49StableGirlNamed 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        mapJump 114 11
        page hero 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        set 14904=1
        clearDestination
        set 701=4906
    )"},
    {"21 alone speaks; 31 at the close", "chrRnd 21 31", "", R"(
        playMidi 3 0
        page s49CarrotSeller 1
        page s49StableGirlNamed 1
        page s49CarrotSeller 1
        page s49CarrotSeller 1
        page s49StableGirlNamed 1
        mapJump 114 10
        mapJump 114 6
        page s49StableGirlNamed 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        mapJump 114 11
        page hero 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        set 14904=1
        clearDestination
        set 701=4906
    )"},
    {"nobody answers", "chrRnd noBranch noBranch", "", R"(
        playMidi 3 0
        page s49CarrotSeller 1
        page s49StableGirlNamed 1
        page s49CarrotSeller 1
        page s49CarrotSeller 1
        page s49StableGirlNamed 1
        mapJump 114 10
        mapJump 114 6
        page s49StableGirlNamed 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 114 11
        page hero 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        set 14904=1
        clearDestination
        set 701=4906
    )"},
};

// The cases preset nothing, so only the scripted picks change the trace. Every case opens with
// mapJump 114 10 followed at once by 114 6, with no page between them. Every case ends with flag
// 14904, then clearDestination, then 701 set to 4906. This scene clears the destination that scene
// 04 set instead of choosing a new one.
TEST(Chap04Scenario49Scenes, c4scene49_08) { vrtest::expectCases(c4scene49_08, kC4scene49_08, chap04test::kForm); }

// A single alone case runs the course talk, writes flag 14905 and jumps to step 114 38. It then
// continues into the lap-and-thug sequence that scene 11's table also checks, running from
// playMidi 12 through setDestination 11000. No 701 write falls between the two parts; scene 17, by
// contrast, sets 701=4916 right after the same jump. Because 31 is not marked, the lap timing
// exchange and the 14911 write are absent. Because no picks are scripted, each of the four chrRnd
// queries is followed only by a hero page.
const vrtest::SceneCase kC4scene49_09[] = {
    {"the course, then slot 11's scene", "isAlone 1", "", R"(
        playMidi 3 0
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        set 14905=1
        mapJump 114 38
        playMidi 12 0
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        mapJump 43 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        playMidi 10 0
        mapJump 43 2
        page s49Thug 1
        mapJump 43 3
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page s49Thug 1
        page s49Thug 1
        mapJump 43 4
        page s49Thug 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 43 6
        stopMidi -1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 43 5
        playMidi 3 0
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page hero 1
        page hero 1
        page s49StableGirlNamed 1
        page hero 1
        page hero 1
        page s49StableGirlNamed 1
        set 14907=1
        mapJump 43 7
        set 701=4908
        setDestination 11000
    )"},
};

// The tail of this trace repeats steps that scene 11's cases also check. An edit to that shared
// sequence therefore has to be made in both tables. Both flags 14905 and 14907 are written in this
// one run, with 14905 coming before the jump and 14907 coming just before step 43 7.
TEST(Chap04Scenario49Scenes, c4scene49_09) { vrtest::expectCases(c4scene49_09, kC4scene49_09, chap04test::kForm); }

// Three cases cover the laps and the thug. Only the first isAlone query gates a pick, the gallop
// remark. Pick 30 gives two 30 pages and a hero page, pick 21 gives one page, and the alone path
// goes straight to playMidi 10. The four later chrRnd picks are drawn either way, and each
// companion page takes the hero's place. The lap timing appears only when 31 is marked exactly 1:
// three 31 pages alternate with the hero, then 14911=1 is written. A mark of 2 skips this and
// leaves 14911 unwritten.
const vrtest::SceneCase kC4scene49_11[] = {
    {"alone; 31 times the laps", "isAlone 1", "10031=1", R"(
        playMidi 12 0
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        mapJump 43 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        playMidi 10 0
        mapJump 43 2
        page s49Thug 1
        mapJump 43 3
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page s49Thug 1
        page s49Thug 1
        mapJump 43 4
        page s49Thug 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 43 6
        stopMidi -1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 43 5
        playMidi 3 0
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page s49StableGirlNamed 1
        set 14911=1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page hero 1
        page hero 1
        page s49StableGirlNamed 1
        page hero 1
        page hero 1
        page s49StableGirlNamed 1
        set 14907=1
        mapJump 43 7
        set 701=4908
        setDestination 11000
    )"},
    {"30 at the gallop, companions answer the thug", "isAlone 0; chrRnd 30 21 23 24 25 26", "10021=1", R"(
        playMidi 12 0
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        mapJump 43 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 30 1
        page 30 1
        page hero 1
        playMidi 10 0
        mapJump 43 2
        page s49Thug 1
        mapJump 43 3
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page s49Thug 1
        page s49Thug 1
        mapJump 43 4
        page s49Thug 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        mapJump 43 6
        stopMidi -1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        mapJump 43 5
        playMidi 3 0
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 25 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page hero 1
        page 21 1
        page s49StableGirlNamed 1
        page 21 1
        page hero 1
        page s49StableGirlNamed 1
        set 14907=1
        mapJump 43 7
        set 701=4908
        setDestination 11000
    )"},
    {"31 with a mark of 2 times nothing", "isAlone 0; chrRnd 21 noBranch noBranch noBranch noBranch", "10031=2 10021=2", R"(
        playMidi 12 0
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        mapJump 43 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        playMidi 10 0
        mapJump 43 2
        page s49Thug 1
        mapJump 43 3
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page s49Thug 1
        page s49Thug 1
        mapJump 43 4
        page s49Thug 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 43 6
        stopMidi -1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 43 5
        playMidi 3 0
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page hero 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page hero 1
        page hero 1
        page s49StableGirlNamed 1
        page hero 1
        page hero 1
        page s49StableGirlNamed 1
        set 14907=1
        mapJump 43 7
        set 701=4908
        setDestination 11000
    )"},
};

// Case two scripts six picks, but its trace draws only five, so the last pick, 26, is never used.
// A mark of exactly 1 on 21 swaps two hero pages near the end for 21 pages, as case two shows;
// with case three's 21=2, the hero keeps them. All three cases close with 14907, step 43 7,
// 701=4908 and destination 11000, the same ending as scene 09.
TEST(Chap04Scenario49Scenes, c4scene49_11) { vrtest::expectCases(c4scene49_11, kC4scene49_11, chap04test::kForm); }

// Three cases vary only variable 253 in the gate-guard scene, which asks no isAlone or chrRnd
// question. The value chooses the step between the guard's two pages: 50 takes mapJump 37 42,
// while 51 and an unset 253 both take 37 45. Every case then reaches step 37 82 and sets 701 to
// 4912. No 149xx flag is written in this scene.
const vrtest::SceneCase kC4scene49_14[] = {
    {"scene value 50: step 42", "", "253=50", R"(
        playMidi 103 0
        page hero 1
        page s49GateGuard 1
        mapJump 37 42
        page s49GateGuard 1
        mapJump 37 82
        set 701=4912
    )"},
    {"scene value 51: step 45", "", "253=51", R"(
        playMidi 103 0
        page hero 1
        page s49GateGuard 1
        mapJump 37 45
        page s49GateGuard 1
        mapJump 37 82
        set 701=4912
    )"},
    {"scene value 0: step 45", "", "", R"(
        playMidi 103 0
        page hero 1
        page s49GateGuard 1
        mapJump 37 45
        page s49GateGuard 1
        mapJump 37 82
        set 701=4912
    )"},
};

// Only the values 0, 50 and 51 are tested. Of these, only 50 leads to step 42. Other values of 253
// are not covered, so a change to how the guard scene reads 253 needs its own case.
TEST(Chap04Scenario49Scenes, c4scene49_14) { vrtest::expectCases(c4scene49_14, kC4scene49_14, chap04test::kForm); }

// Four cases cover the palace scene, which makes no isAlone or chrRnd query and branches only on
// presets. The reunion comes after the first step 98 12: a jump to 98 23, then an exchange between
// the king and 21. It plays only when 21 is marked exactly 1 and flags 11910 and 12215 are both 0.
// With 11910=1, 12215=2 or a mark of 2 on 21, one king page appears instead. Later, after step 98
// 14, 21 speaks once between king pages whenever marked 1, regardless of the flags; with a mark of
// 2, the hero takes that page.
const vrtest::SceneCase kC4scene49_15[] = {
    {"the reunion: 21 along, both flags 0", "", "10021=1", R"(
        playMidi 104 0
        page s49Commander 1
        page s49Commander 1
        page s49Commander 1
        page s49Commander 1
        page s49King 1
        page s49King 1
        page s49King 1
        page hero 1
        mapJump 98 12
        mapJump 98 23
        page s49King 1
        page 21 1
        page s49King 1
        page 21 1
        page s49King 1
        page 21 1
        page s49King 1
        page 21 1
        page s49King 1
        page hero 1
        page s49King 1
        page s49Queen 1
        page s49King 1
        page 21 1
        page s49King 1
        page s49Commander 1
        page hero 1
        mapJump 98 13
        page s49Commander 1
        page s49Commander 1
        page s49Commander 1
        page s49Commander 1
        page s49Commander 1
        page s49King 1
        page s49King 1
        page s49King 1
        page s49King 1
        mapJump 98 12
        page s49King 1
        page s49King 1
        page s49King 1
        page s49King 1
        page hero 1
        page s49Commander 1
        mapJump 98 13
        page s49King 1
        page s49King 1
        page s49King 1
        page s49Queen 1
        mapJump 98 14
        page hero 1
        page s49King 1
        page 21 1
        page s49King 1
        page hero 1
        page s49King 1
        page hero 1
        page s49King 1
        page hero 1
        page s49King 1
        page hero 1
        page s49Commander 1
        page hero 1
        page s49King 1
        page s49Commander 1
        mapJump 98 15
        page s49Commander 1
        page s49King 1
        page s49Queen 1
        mapJump 98 14
        page hero 1
        set 262=1
        set 14908=1
        mapJump 98 16
        set 701=4914
    )"},
    {"21 along but flag 11910 set: one page of the king", "", "10021=1 11910=1", R"(
        playMidi 104 0
        page s49Commander 1
        page s49Commander 1
        page s49Commander 1
        page s49Commander 1
        page s49King 1
        page s49King 1
        page s49King 1
        page hero 1
        mapJump 98 12
        page s49King 1
        page hero 1
        mapJump 98 13
        page s49Commander 1
        page s49Commander 1
        page s49Commander 1
        page s49Commander 1
        page s49Commander 1
        page s49King 1
        page s49King 1
        page s49King 1
        page s49King 1
        mapJump 98 12
        page s49King 1
        page s49King 1
        page s49King 1
        page s49King 1
        page hero 1
        page s49Commander 1
        mapJump 98 13
        page s49King 1
        page s49King 1
        page s49King 1
        page s49Queen 1
        mapJump 98 14
        page hero 1
        page s49King 1
        page 21 1
        page s49King 1
        page hero 1
        page s49King 1
        page hero 1
        page s49King 1
        page hero 1
        page s49King 1
        page hero 1
        page s49Commander 1
        page hero 1
        page s49King 1
        page s49Commander 1
        mapJump 98 15
        page s49Commander 1
        page s49King 1
        page s49Queen 1
        mapJump 98 14
        page hero 1
        set 262=1
        set 14908=1
        mapJump 98 16
        set 701=4914
    )"},
    {"flag 12215 at 2 counts as set", "", "10021=1 12215=2", R"(
        playMidi 104 0
        page s49Commander 1
        page s49Commander 1
        page s49Commander 1
        page s49Commander 1
        page s49King 1
        page s49King 1
        page s49King 1
        page hero 1
        mapJump 98 12
        page s49King 1
        page hero 1
        mapJump 98 13
        page s49Commander 1
        page s49Commander 1
        page s49Commander 1
        page s49Commander 1
        page s49Commander 1
        page s49King 1
        page s49King 1
        page s49King 1
        page s49King 1
        mapJump 98 12
        page s49King 1
        page s49King 1
        page s49King 1
        page s49King 1
        page hero 1
        page s49Commander 1
        mapJump 98 13
        page s49King 1
        page s49King 1
        page s49King 1
        page s49Queen 1
        mapJump 98 14
        page hero 1
        page s49King 1
        page 21 1
        page s49King 1
        page hero 1
        page s49King 1
        page hero 1
        page s49King 1
        page hero 1
        page s49King 1
        page hero 1
        page s49Commander 1
        page hero 1
        page s49King 1
        page s49Commander 1
        mapJump 98 15
        page s49Commander 1
        page s49King 1
        page s49Queen 1
        mapJump 98 14
        page hero 1
        set 262=1
        set 14908=1
        mapJump 98 16
        set 701=4914
    )"},
    {"21 with a mark of 2: no reunion", "", "10021=2", R"(
        playMidi 104 0
        page s49Commander 1
        page s49Commander 1
        page s49Commander 1
        page s49Commander 1
        page s49King 1
        page s49King 1
        page s49King 1
        page hero 1
        mapJump 98 12
        page s49King 1
        page hero 1
        mapJump 98 13
        page s49Commander 1
        page s49Commander 1
        page s49Commander 1
        page s49Commander 1
        page s49Commander 1
        page s49King 1
        page s49King 1
        page s49King 1
        page s49King 1
        mapJump 98 12
        page s49King 1
        page s49King 1
        page s49King 1
        page s49King 1
        page hero 1
        page s49Commander 1
        mapJump 98 13
        page s49King 1
        page s49King 1
        page s49King 1
        page s49Queen 1
        mapJump 98 14
        page hero 1
        page s49King 1
        page hero 1
        page s49King 1
        page hero 1
        page s49King 1
        page hero 1
        page s49King 1
        page hero 1
        page s49King 1
        page hero 1
        page s49Commander 1
        page hero 1
        page s49King 1
        page s49Commander 1
        mapJump 98 15
        page s49Commander 1
        page s49King 1
        page s49Queen 1
        mapJump 98 14
        page hero 1
        set 262=1
        set 14908=1
        mapJump 98 16
        set 701=4914
    )"},
};

// All four traces close with 262=1, flag 14908, step 98 16 and 701=4914, in that order. The
// 12215=2 case shows that this flag is tested as nonzero rather than equal to 1. The 10021=2 case
// shows that 21's mark must be exactly 1 for both of 21's parts.
TEST(Chap04Scenario49Scenes, c4scene49_15) { vrtest::expectCases(c4scene49_15, kC4scene49_15, chap04test::kForm); }

// Two cases cover the meeting and the ride that follows. The stable girl's first page has two
// wordings: (if) when 21 is marked 1, and (else) with no presets. After flag 14909, step 114 38
// and 701=4916, the trace carries on into scene 19's sequence. It ends with 701=4918, flag 14910
// and step 43 14, so one run writes 701 twice. In the first case no isAlone answer is scripted,
// yet the trace takes the party path at that query and draws pick 24.
const vrtest::SceneCase kC4scene49_17[] = {
    {"with 21: its wording, then slot 19 with the laps timed", "chrRnd 23 24", "10021=1 10031=1 14911=1", R"(
        playMidi 3 0
        page s49StableGirlNamed 1 (if) "みんな、お客さんよ。"
        page s49Commander 1
        page s49StableGirlNamed 1
        page s49Commander 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        page s49Disguised 1
        page hero 1
        set 14909=1
        mapJump 114 38
        set 701=4916
        playMidi 12 0
        page s49StableGirlNamed 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page 31 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        mapJump 43 8
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        mapJump 43 9
        page hero 1
        playMidi 10 0
        mapJump 43 2
        mapJump 43 10
        page s49Thug 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page s49Thug 1
        page s49Thug 1
        page s49StableGirlNamed 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page s49Thug 1
        mapJump 43 4
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 43 12
        stopMidi -1
        page s49StableGirlNamed 1
        page 31 1
        mapJump 43 11
        playMidi 3 0
        page s49StableGirlNamed 1
        page 31 1
        mapJump 43 13
        page s49StableGirlNamed 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        page hero 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        page hero 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        set 701=4918
        set 14910=1
        mapJump 43 14
    )"},
    {"without 21", "isAlone 1; chrRnd noBranch noBranch", "", R"(
        playMidi 3 0
        page s49StableGirlNamed 1 (else) "お客さんよ。"
        page s49Commander 1
        page s49StableGirlNamed 1
        page s49Commander 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        page s49Disguised 1
        page hero 1
        set 14909=1
        mapJump 114 38
        set 701=4916
        playMidi 12 0
        page s49StableGirlNamed 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        mapJump 43 8
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        mapJump 43 9
        page hero 1
        playMidi 10 0
        mapJump 43 2
        mapJump 43 10
        page s49Thug 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page s49Thug 1
        page s49Thug 1
        page s49StableGirlNamed 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page s49Thug 1
        mapJump 43 4
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 43 12
        stopMidi -1
        page s49StableGirlNamed 1
        mapJump 43 11
        playMidi 3 0
        page s49StableGirlNamed 1
        mapJump 43 13
        page s49StableGirlNamed 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        page hero 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        page hero 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        set 701=4918
        set 14910=1
        mapJump 43 14
    )"},
};

// The first case presets 31 marked 1 and 14911=1. Its scene 19 part therefore has 31 pages before
// step 43 8 and around steps 43 11 and 43 13. The second case has no presets and drops every 31
// page. As with scene 09, the tail repeats a sequence checked in another table, here scene 19's,
// so edits to that sequence belong in both places.
TEST(Chap04Scenario49Scenes, c4scene49_17) { vrtest::expectCases(c4scene49_17, kC4scene49_17, chap04test::kForm); }

// Three cases separate the two uses of 31 in this scene. Before step 43 8 there is an exchange
// that adds a stable-girl page and a 31 page. It needs both flag 14911 and 31's mark to equal 1;
// setting either one to 2 removes it. The two 31 pages around steps 43 11 and 43 13 need only the
// mark, so they remain in the 14911=2 case. The first chrRnd pick answers the thug. The isAlone
// query after the stable girl's page decides whether a second pick adds a companion line before
// the hero's.
const vrtest::SceneCase kC4scene49_19[] = {
    {"laps timed and 31 along", "isAlone 0; chrRnd 21 23 26", "14911=1 10031=1", R"(
        playMidi 12 0
        page s49StableGirlNamed 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        page 31 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        mapJump 43 8
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        mapJump 43 9
        page hero 1
        playMidi 10 0
        mapJump 43 2
        mapJump 43 10
        page s49Thug 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page s49Thug 1
        page s49Thug 1
        page s49StableGirlNamed 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        page s49Thug 1
        mapJump 43 4
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 26 1
        page 26 1
        page hero 1
        mapJump 43 12
        stopMidi -1
        page s49StableGirlNamed 1
        page 31 1
        mapJump 43 11
        playMidi 3 0
        page s49StableGirlNamed 1
        page 31 1
        mapJump 43 13
        page s49StableGirlNamed 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        page hero 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        page hero 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        set 701=4918
        set 14910=1
        mapJump 43 14
    )"},
    {"flag 14911 at 2: no timing exchange", "isAlone 1; chrRnd noBranch 24", "14911=2 10031=1", R"(
        playMidi 12 0
        page s49StableGirlNamed 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        mapJump 43 8
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        mapJump 43 9
        page hero 1
        playMidi 10 0
        mapJump 43 2
        mapJump 43 10
        page s49Thug 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page s49Thug 1
        page s49Thug 1
        page s49StableGirlNamed 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page s49Thug 1
        mapJump 43 4
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        mapJump 43 12
        stopMidi -1
        page s49StableGirlNamed 1
        page 31 1
        mapJump 43 11
        playMidi 3 0
        page s49StableGirlNamed 1
        page 31 1
        mapJump 43 13
        page s49StableGirlNamed 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        page hero 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        page hero 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        set 701=4918
        set 14910=1
        mapJump 43 14
    )"},
    {"31 with a mark of 2", "isAlone 0; chrRnd 31 noBranch noBranch", "14911=1 10031=2", R"(
        playMidi 12 0
        page s49StableGirlNamed 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        mapJump 43 8
        page s49StableGirlNamed 1
        page s49StableGirlNamed 1
        mapJump 43 9
        page hero 1
        playMidi 10 0
        mapJump 43 2
        mapJump 43 10
        page s49Thug 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 31 1
        page s49Thug 1
        page s49Thug 1
        page s49StableGirlNamed 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page s49Thug 1
        mapJump 43 4
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        mapJump 43 12
        stopMidi -1
        page s49StableGirlNamed 1
        mapJump 43 11
        playMidi 3 0
        page s49StableGirlNamed 1
        mapJump 43 13
        page s49StableGirlNamed 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        page hero 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        page hero 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        set 701=4918
        set 14910=1
        mapJump 43 14
    )"},
};

// The third pick, after step 43 4, shapes the close of the fight. Pick 26 gives two 26 pages, pick
// 24 gives one 24 page, and noBranch leaves only the hero's page before step 43 12. Each case ends
// with 701=4918, flag 14910 and step 43 14, the same ending that scene 17 reaches.
TEST(Chap04Scenario49Scenes, c4scene49_19) { vrtest::expectCases(c4scene49_19, kC4scene49_19, chap04test::kForm); }

// Three cases cover the commander's visit. The first isAlone answer chooses the (alone) or (group)
// line. The alone case scripts only that one answer, and in all three cases the second query is
// followed by a hero page and two picks, so 21 and 29 still speak. What follows the second pick
// depends on who answers. After 29 the commander speaks at once, after 24 one hero page comes
// first, and with noBranch the hero speaks twice. A third pick after step 114 16 gives a companion
// line followed by the hero's page, or only the hero's page if unscripted or noBranch.
const vrtest::SceneCase kC4scene49_22[] = {
    {"alone: the alone wording; 21 and 29 answer", "isAlone 1; chrRnd 21 29", "", R"(
        playMidi 108 0
        mapJump 114 13
        page s49StableGirlNamed 1
        mapJump 114 14
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s49Commander 1 (alone) "一人か、ちょうどいい。"
        page hero 1
        page s49Commander 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 21 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 29 1
        page s49Commander 1
        page s49Commander 1
        page s49Commander 1
        mapJump 114 15
        playMidi 10 0
        page s49StableGirlNamed 1
        mapJump 114 16
        page s49Commander 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        set 262=1
        set 701=4922
        set 14915=1
        mapJump 114 17
    )"},
    {"with companions; 24 answers twice", "isAlone 0 0; chrRnd 23 24 24", "", R"(
        playMidi 108 0
        mapJump 114 13
        page s49StableGirlNamed 1
        mapJump 114 14
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s49Commander 1 (group) "皆そろっているな。"
        page hero 1
        page s49Commander 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        page s49Commander 1
        page s49Commander 1
        page s49Commander 1
        mapJump 114 15
        playMidi 10 0
        page s49StableGirlNamed 1
        mapJump 114 16
        page s49Commander 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        set 262=1
        set 701=4922
        set 14915=1
        mapJump 114 17
    )"},
    {"nobody answers: the hero's two pages", "isAlone 0 0; chrRnd noBranch noBranch noBranch", "", R"(
        playMidi 108 0
        mapJump 114 13
        page s49StableGirlNamed 1
        mapJump 114 14
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page s49Commander 1 (group) "皆そろっているな。"
        page hero 1
        page s49Commander 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        page s49Commander 1
        page s49Commander 1
        page s49Commander 1
        mapJump 114 15
        playMidi 10 0
        page s49StableGirlNamed 1
        mapJump 114 16
        page s49Commander 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        set 262=1
        set 701=4922
        set 14915=1
        mapJump 114 17
    )"},
};

// All cases close with 262=1, then 701=4922, then flag 14915, with step 114 17 last; the trace
// fixes this order. Case two's script names 24 twice, and 24 answers both the second and third
// picks, so a repeated id in the pick list is simply drawn again.
TEST(Chap04Scenario49Scenes, c4scene49_22) { vrtest::expectCases(c4scene49_22, kC4scene49_22, chap04test::kForm); }

// Two cases cover the rival owner's scene. Its long opening exchange among the rival owner, the
// henchman and the stable girl is identical in both. The only branch is the isAlone query after
// the commander's three pages and the hero's. When alone, the next hero page leads straight to the
// commander. With companions, a chrRnd pick adds that companion's page, 27 here, between the hero
// and the commander.
const vrtest::SceneCase kC4scene49_24[] = {
    {"alone", "isAlone 1", "", R"(
        playMidi 10 0
        page s49RivalOwner 1
        page s49StableGirlNamed 1
        page s49RivalOwner 1
        page s49Henchman 1
        page s49RivalOwner 1
        page s49StableGirlNamed 1
        page s49RivalOwner 1
        page s49Henchman 1
        page s49RivalOwner 1
        page s49StableGirlNamed 1
        page s49RivalOwner 1
        page s49RivalOwner 1
        page s49StableGirlNamed 1
        page s49RivalOwner 1
        page s49Henchman 1
        page s49StableGirlNamed 1
        page s49RivalOwner 1
        page s49StableGirlNamed 1
        page s49RivalOwner 1
        page s49Henchman 1
        mapJump 43 15
        page s49StableGirlNamed 1
        page hero 1
        page s49RivalOwner 1
        page s49Henchman 1
        mapJump 43 16
        playMidi 3 0
        page s49StableGirlNamed 1
        mapJump 43 17
        page s49Commander 1
        page s49Commander 1
        page s49Commander 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        page s49Commander 1
        page hero 1
        mapJump 43 18
        page s49StableGirlNamed 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        page s49Disguised 1
        page s49Disguised 1
        page hero 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        set 14916=1
        mapJump 43 19
        set 701=4924
        setDestination 11000
    )"},
    {"with companions", "isAlone 0; chrRnd 27", "", R"(
        playMidi 10 0
        page s49RivalOwner 1
        page s49StableGirlNamed 1
        page s49RivalOwner 1
        page s49Henchman 1
        page s49RivalOwner 1
        page s49StableGirlNamed 1
        page s49RivalOwner 1
        page s49Henchman 1
        page s49RivalOwner 1
        page s49StableGirlNamed 1
        page s49RivalOwner 1
        page s49RivalOwner 1
        page s49StableGirlNamed 1
        page s49RivalOwner 1
        page s49Henchman 1
        page s49StableGirlNamed 1
        page s49RivalOwner 1
        page s49StableGirlNamed 1
        page s49RivalOwner 1
        page s49Henchman 1
        mapJump 43 15
        page s49StableGirlNamed 1
        page hero 1
        page s49RivalOwner 1
        page s49Henchman 1
        mapJump 43 16
        playMidi 3 0
        page s49StableGirlNamed 1
        mapJump 43 17
        page s49Commander 1
        page s49Commander 1
        page s49Commander 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page 27 1
        page s49Commander 1
        page hero 1
        mapJump 43 18
        page s49StableGirlNamed 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        page s49Disguised 1
        page s49Disguised 1
        page hero 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        page s49Disguised 1
        page s49StableGirlNamed 1
        set 14916=1
        mapJump 43 19
        set 701=4924
        setDestination 11000
    )"},
};

// Both traces end with flag 14916, step 43 19, 701=4924 and destination 11000, the same
// destination that scenes 09 and 11 set. In both cases the music switches from 10 to 3 at step 43
// 16, and the branch after the isAlone query is the only place where the two traces differ.
TEST(Chap04Scenario49Scenes, c4scene49_24) { vrtest::expectCases(c4scene49_24, kC4scene49_24, chap04test::kForm); }

} // namespace
