// Scenario 1's scenes traced against the recording resident: every branch
// of the flags, the choice, the picks, the alone tests and the battle.
#include <gtest/gtest.h>

#include "chap01_cases.h"
#include "scene_trace.h"

namespace {

// Cases for c1scene01_02. Each gives a name, then answers keyed by call (messSelectStart, chrRnd,
// isAlone) and used in order, then starting values as id=value, then the expected trace.
// messSelectStart 1 takes the job, ending in set 10100=1, startScenario 100, set 701=100 and
// setDestination 21400. Answer 2 declines, and the alone test then chooses the hero's last text.
// Answer 3, or no answer, ends the trace at the choose line. The long talk sets 10103=1, so
// presetting 10103=1 cuts the run to two pages and the choice. Presetting 702=0 swaps the whole
// scene for a separate talk.
const vrtest::SceneCase kC1scene01_02[] = {
    {"first hearing with 21 and 23, the job taken", "messSelectStart 1", "10021=1 10023=1", R"(
        playMidi 108 0
        page 【　魔術師　】 1
        page hero 1
        page 【　魔術師　】 1
        page 【　ヴェルナー　】 2
        page 23 1
        page hero 1
        page 【　ヴェルナー　】 1
        page 【　ヴェルナー　】 1
        page hero 1
        page 【　ヴェルナー　】 2
        page 21 1
        page 23 1
        page hero 1
        page 23 1
        page 21 1
        page 21 1
        page hero 1
        page 【　ヴェルナー　】 1
        page 【　ヴェルナー　】 1
        set 10103=1
        choose 2 [16 16]
        page hero 1
        page 【　ヴェルナー　】 1
        page 【　ヴェルナー　】 2
        set 10100=1
        startScenario 100
        set 701=100
        setDestination 21400
    )"},
    {"first hearing with 21, declined alone", "messSelectStart 2; isAlone 1", "10021=1", R"(
        playMidi 108 0
        page 【　魔術師　】 1
        page hero 1
        page 【　魔術師　】 1
        page 【　ヴェルナー　】 2
        page hero 1
        page 【　ヴェルナー　】 1
        page 【　ヴェルナー　】 1
        page hero 1
        page 【　ヴェルナー　】 2
        page 21 1
        page hero 1
        page 21 1
        page 21 1
        page hero 1
        page 21 1
        page 【　ヴェルナー　】 1
        page 【　ヴェルナー　】 1
        set 10103=1
        choose 2 [16 16]
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (alone) "悪いが、一人じゃ手に余る。"
        page 【　ヴェルナー　】 1
    )"},
    {"first hearing with 23, declined in company", "messSelectStart 2", "10023=1", R"(
        playMidi 108 0
        page 【　魔術師　】 1
        page hero 1
        page 【　魔術師　】 1
        page 【　ヴェルナー　】 2
        page 23 1
        page hero 1
        page 【　ヴェルナー　】 1
        page 【　ヴェルナー　】 1
        page hero 1
        page 【　ヴェルナー　】 2
        page 23 1
        page hero 1
        page 23 1
        page 23 1
        page hero 1
        page 23 1
        page 【　ヴェルナー　】 1
        page 【　ヴェルナー　】 1
        set 10103=1
        choose 2 [16 16]
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1 (group) "悪いが、今は仲間と別の用がある。"
        page 【　ヴェルナー　】 1
    )"},
    {"first hearing, 24 picked, an answer outside the choice", "chrRnd 24; messSelectStart 3", "", R"(
        playMidi 108 0
        page 【　魔術師　】 1
        page hero 1
        page 【　魔術師　】 1
        page 【　ヴェルナー　】 2
        page hero 1
        page 【　ヴェルナー　】 1
        page 【　ヴェルナー　】 1
        page hero 1
        page 【　ヴェルナー　】 2
        chrRnd 24 26 27 28 29 31
        page 24 1
        page 【　ヴェルナー　】 1
        page 【　ヴェルナー　】 1
        set 10103=1
        choose 2 [16 16]
    )"},
    {"first hearing, 25 is not offered, the job taken", "chrRnd 25; messSelectStart 1", "", R"(
        playMidi 108 0
        page 【　魔術師　】 1
        page hero 1
        page 【　魔術師　】 1
        page 【　ヴェルナー　】 2
        page hero 1
        page 【　ヴェルナー　】 1
        page 【　ヴェルナー　】 1
        page hero 1
        page 【　ヴェルナー　】 2
        chrRnd 24 26 27 28 29 31
        page hero 1
        page 【　ヴェルナー　】 1
        page 【　ヴェルナー　】 1
        set 10103=1
        choose 2 [16 16]
        page hero 1
        page 【　ヴェルナー　】 1
        page 【　ヴェルナー　】 2
        set 10100=1
        startScenario 100
        set 701=100
        setDestination 21400
    )"},
    {"offer heard before, the job taken", "messSelectStart 1", "10021=1 10023=1 10103=1", R"(
        playMidi 108 0
        page 【　ヴェルナー　】 1
        page 【　ヴェルナー　】 1
        choose 2 [16 16]
        page hero 1
        page 【　ヴェルナー　】 1
        page 【　ヴェルナー　】 2
        set 10100=1
        startScenario 100
        set 701=100
        setDestination 21400
    )"},
    {"offer heard before, declined", "messSelectStart 2", "10103=1", R"(
        playMidi 108 0
        page 【　ヴェルナー　】 1
        page 【　ヴェルナー　】 1
        choose 2 [16 16]
        page 【　ヴェルナー　】 1
    )"},
    {"offer heard before, no answer", "", "10103=1", R"(
        playMidi 108 0
        page 【　ヴェルナー　】 1
        page 【　ヴェルナー　】 1
        choose 2 [16 16]
    )"},
    {"hero busy: the long talk once", "", "702=0", R"(
        playMidi 108 0
        page 【　学院の魔術師　】 1
        page 【　若い冒険者　】 1
        page 【　学院の魔術師　】 2
        page 【　若い冒険者　】 1
        set 10194=1
    )"},
    {"hero busy, talked before: one page", "", "702=0 10194=1", R"(
        playMidi 108 0
        page 【　学院の魔術師　】 1
    )"},
};

// Cases for c1scene01_05a. chrRnd answers fill its picks in order. The first pick draws from 21 23
// 24 25 26 27 28 29 31, and the second from the same list without 24. The third draws from the
// first list again, and only after an alone test that finds company. An answer outside a pick's
// list leaves the hero's line: 30 in the first pick gives one hero page, and 24 in the second
// gives two. The test compares with == 1, so isAlone 2 counts as company, and the third pick then
// runs and, unanswered, leaves the hero's page.
const vrtest::SceneCase kC1scene01_05a[] = {
    {"23 in both picks, in company 26 speaks", "chrRnd 23 23 26", "", R"(
        playMidi 3 0
        page 【　不思議な生き物　】 1
        page hero 1
        page 【　不思議な生き物　】 1
        page hero 1
        mapJump 55 4
        page 【　不思議な生き物　】 1
        chrRnd 21 23 24 25 26 27 28 29 31
        page 23 1
        page 【　不思議な生き物　】 1
        page 【　不思議な生き物　】 1
        page hero 1
        page 【　不思議な生き物　】 1
        chrRnd 21 23 25 26 27 28 29 31
        page 23 1
        page 23 1
        page 【　不思議な生き物　】 1
        page 【　不思議な生き物　】 1
        mapJump 55 5
        page partyParameter 1
        page hero 1
        page 30 1
        isAlone 21 23 24 25 26 27 28 29 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 31
        page 26 1
        page hero 1
        set 10110=1
        addParty 10
        stopMidi -1
        mapShow 8 0 1 14 0 0 0 2
        setDestination 11000
        set 701=104
        evtSet 41 1
    )"},
    {"27 and 31 picked, in company 30 is not offered", "chrRnd 27 31 30", "", R"(
        playMidi 3 0
        page 【　不思議な生き物　】 1
        page hero 1
        page 【　不思議な生き物　】 1
        page hero 1
        mapJump 55 4
        page 【　不思議な生き物　】 1
        chrRnd 21 23 24 25 26 27 28 29 31
        page 27 1
        page 【　不思議な生き物　】 1
        page 【　不思議な生き物　】 1
        page hero 1
        page 【　不思議な生き物　】 1
        chrRnd 21 23 25 26 27 28 29 31
        page 31 1
        page 31 1
        page 【　不思議な生き物　】 1
        page 【　不思議な生き物　】 1
        mapJump 55 5
        page partyParameter 1
        page hero 1
        page 30 1
        isAlone 21 23 24 25 26 27 28 29 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 31
        page hero 1
        set 10110=1
        addParty 10
        stopMidi -1
        mapShow 8 0 1 14 0 0 0 2
        setDestination 11000
        set 701=104
        evtSet 41 1
    )"},
    {"31's long arm, 24 falls to the hero, alone", "chrRnd 31 24; isAlone 1", "", R"(
        playMidi 3 0
        page 【　不思議な生き物　】 1
        page hero 1
        page 【　不思議な生き物　】 1
        page hero 1
        mapJump 55 4
        page 【　不思議な生き物　】 1
        chrRnd 21 23 24 25 26 27 28 29 31
        page 31 1
        page 【　不思議な生き物　】 1
        page 31 1
        page 【　不思議な生き物　】 1
        page 31 1
        page 【　不思議な生き物　】 1
        page 【　不思議な生き物　】 1
        page hero 1
        page 【　不思議な生き物　】 1
        chrRnd 21 23 25 26 27 28 29 31
        page hero 1
        page hero 1
        page 【　不思議な生き物　】 1
        page 【　不思議な生き物　】 1
        mapJump 55 5
        page partyParameter 1
        page hero 1
        page 30 1
        isAlone 21 23 24 25 26 27 28 29 31 (== 1)
        page hero 1
        set 10110=1
        addParty 10
        stopMidi -1
        mapShow 8 0 1 14 0 0 0 2
        setDestination 11000
        set 701=104
        evtSet 41 1
    )"},
    {"21 and 25 picked, alone", "chrRnd 21 25; isAlone 1", "", R"(
        playMidi 3 0
        page 【　不思議な生き物　】 1
        page hero 1
        page 【　不思議な生き物　】 1
        page hero 1
        mapJump 55 4
        page 【　不思議な生き物　】 1
        chrRnd 21 23 24 25 26 27 28 29 31
        page 21 1
        page 【　不思議な生き物　】 1
        page hero 1
        page 【　不思議な生き物　】 1
        chrRnd 21 23 25 26 27 28 29 31
        page 25 1
        page 【　不思議な生き物　】 1
        page 【　不思議な生き物　】 1
        mapJump 55 5
        page partyParameter 1
        page hero 1
        page 30 1
        isAlone 21 23 24 25 26 27 28 29 31 (== 1)
        page hero 1
        set 10110=1
        addParty 10
        stopMidi -1
        mapShow 8 0 1 14 0 0 0 2
        setDestination 11000
        set 701=104
        evtSet 41 1
    )"},
    {"30 falls to the hero, 31 picked, alone answer 2 is company", "chrRnd 30 31; isAlone 2", "", R"(
        playMidi 3 0
        page 【　不思議な生き物　】 1
        page hero 1
        page 【　不思議な生き物　】 1
        page hero 1
        mapJump 55 4
        page 【　不思議な生き物　】 1
        chrRnd 21 23 24 25 26 27 28 29 31
        page hero 1
        page 【　不思議な生き物　】 1
        page hero 1
        page 【　不思議な生き物　】 1
        chrRnd 21 23 25 26 27 28 29 31
        page 31 1
        page 31 1
        page 【　不思議な生き物　】 1
        page 【　不思議な生き物　】 1
        mapJump 55 5
        page partyParameter 1
        page hero 1
        page 30 1
        isAlone 21 23 24 25 26 27 28 29 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 31
        page hero 1
        set 10110=1
        addParty 10
        stopMidi -1
        mapShow 8 0 1 14 0 0 0 2
        setDestination 11000
        set 701=104
        evtSet 41 1
    )"},
};

// Cases for c1scene01_08, with four picks that all draw from 21 23 24 25 26 27 28 29 31.
// Unanswered, the first and third picks give the hero and the second and fourth give 30. So 22,
// which is outside the list, matches the unanswered run in the fourth. In the second pick 29
// speaks two pages where 24 speaks one, and in the fourth 29 speaks before 30's page. Each run
// adds 3000 gold and later takes 3000 back. It ends with removeParty 10 after the addParty 10 of
// c1scene01_05a, and endScenario 100 after the startScenario 100 of c1scene01_02.
const vrtest::SceneCase kC1scene01_08[] = {
    {"no pick answered: the hero, 30 in the second and fourth", "", "", R"(
        playMidi 108 0
        set 701=106
        page 【　ヴェルナー　】 1
        page 【　ヴェルナー　】 1
        page hero 1
        mapJump 401 1
        playMidi 3 0
        page 30 1
        page 【　ヴェルナー　】 1
        page 【　ヴェルナー　】 1
        page parameter 1
        addGold 3000
        page hero 1
        page 【　ヴェルナー　】 1
        playMidi 9 0
        chrRnd 21 23 24 25 26 27 28 29 31
        page hero 1
        page 30 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 31
        page 30 1
        page 【　ヴェルナー　】 2
        set 10105=1
        page hero 1
        page hero 1
        page 【　ヴェルナー　】 1
        chrRnd 21 23 24 25 26 27 28 29 31
        page hero 1
        page 【　ヴェルナー　】 1
        page hero 1
        stopMidi -1
        page parameter 1
        subGold 3000
        page hero 1
        playMidi 3 0
        chrRnd 21 23 24 25 26 27 28 29 31
        page 30 1
        page 【　ヴェルナー　】 1
        page 30 1
        page 【　ヴェルナー　】 1
        page 【　ヴェルナー　】 1
        page hero 1
        page 【　ヴェルナー　】 1
        removeParty 10
        set 10101=1
        clearDestination
        endScenario 100
        set 701=199
        addLove 0 1
        stopMidi -1
    )"},
    {"29 in every pick", "chrRnd 29 29 29 29", "", R"(
        playMidi 108 0
        set 701=106
        page 【　ヴェルナー　】 1
        page 【　ヴェルナー　】 1
        page hero 1
        mapJump 401 1
        playMidi 3 0
        page 30 1
        page 【　ヴェルナー　】 1
        page 【　ヴェルナー　】 1
        page parameter 1
        addGold 3000
        page hero 1
        page 【　ヴェルナー　】 1
        playMidi 9 0
        chrRnd 21 23 24 25 26 27 28 29 31
        page 29 1
        page 30 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 31
        page 29 1
        page 29 1
        page 【　ヴェルナー　】 2
        set 10105=1
        page hero 1
        page hero 1
        page 【　ヴェルナー　】 1
        chrRnd 21 23 24 25 26 27 28 29 31
        page 29 1
        page 【　ヴェルナー　】 1
        page hero 1
        stopMidi -1
        page parameter 1
        subGold 3000
        page hero 1
        playMidi 3 0
        chrRnd 21 23 24 25 26 27 28 29 31
        page 29 1
        page 30 1
        page 【　ヴェルナー　】 1
        page 30 1
        page 【　ヴェルナー　】 1
        page 【　ヴェルナー　】 1
        page hero 1
        page 【　ヴェルナー　】 1
        removeParty 10
        set 10101=1
        clearDestination
        endScenario 100
        set 701=199
        addLove 0 1
        stopMidi -1
    )"},
    {"21, 24 and 31 picked, 22 in the fourth gives 30", "chrRnd 21 24 31 22", "", R"(
        playMidi 108 0
        set 701=106
        page 【　ヴェルナー　】 1
        page 【　ヴェルナー　】 1
        page hero 1
        mapJump 401 1
        playMidi 3 0
        page 30 1
        page 【　ヴェルナー　】 1
        page 【　ヴェルナー　】 1
        page parameter 1
        addGold 3000
        page hero 1
        page 【　ヴェルナー　】 1
        playMidi 9 0
        chrRnd 21 23 24 25 26 27 28 29 31
        page 21 1
        page 30 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 31
        page 24 1
        page 【　ヴェルナー　】 2
        set 10105=1
        page hero 1
        page hero 1
        page 【　ヴェルナー　】 1
        chrRnd 21 23 24 25 26 27 28 29 31
        page 31 1
        page 【　ヴェルナー　】 1
        page hero 1
        stopMidi -1
        page parameter 1
        subGold 3000
        page hero 1
        playMidi 3 0
        chrRnd 21 23 24 25 26 27 28 29 31
        page 30 1
        page 【　ヴェルナー　】 1
        page 30 1
        page 【　ヴェルナー　】 1
        page 【　ヴェルナー　】 1
        page hero 1
        page 【　ヴェルナー　】 1
        removeParty 10
        set 10101=1
        clearDestination
        endScenario 100
        set 701=199
        addLove 0 1
        stopMidi -1
    )"},
};

// Cases for c1scene01_05, the battle scene. With a battle answer in the control string, the trace
// stops at battle 1001. Without one, the run goes on through s055so001 3, viewBattleAfter and
// openEventView. Every line from playMidi 3 0 on then equals an unanswered run of c1scene01_05a.
// That run ends in set 10110=1, addParty 10 and the map show that kC1scene01_06 checks by itself.
const vrtest::SceneCase kC1scene01_05[] = {
    {"battle lost: nothing after it", "battle 0 {650=2}", "", R"(
        playMidi 114 0
        stopMidi -1
        page hero 1
        playMidi 12 0
        mapJump 55 1
        mapJump 55 2
        page 【　不思議な生き物　】 1
        page hero 1
        closeEventView
        battle 1001
    )"},
    {"battle won: character 30 joins", "", "", R"(
        playMidi 114 0
        stopMidi -1
        page hero 1
        playMidi 12 0
        mapJump 55 1
        mapJump 55 2
        page 【　不思議な生き物　】 1
        page hero 1
        closeEventView
        battle 1001
        s055so001 3
        viewBattleAfter
        openEventView
        playMidi 3 0
        page 【　不思議な生き物　】 1
        page hero 1
        page 【　不思議な生き物　】 1
        page hero 1
        mapJump 55 4
        page 【　不思議な生き物　】 1
        chrRnd 21 23 24 25 26 27 28 29 31
        page hero 1
        page 【　不思議な生き物　】 1
        page hero 1
        page 【　不思議な生き物　】 1
        chrRnd 21 23 25 26 27 28 29 31
        page hero 1
        page hero 1
        page 【　不思議な生き物　】 1
        page 【　不思議な生き物　】 1
        mapJump 55 5
        page partyParameter 1
        page hero 1
        page 30 1
        isAlone 21 23 24 25 26 27 28 29 31 (== 1)
        chrRnd 21 23 24 25 26 27 28 29 31
        page hero 1
        set 10110=1
        addParty 10
        stopMidi -1
        mapShow 8 0 1 14 0 0 0 2
        setDestination 11000
        set 701=104
        evtSet 41 1
    )"},
};

// Cases for c1scene01_06. Its trace is just the mapShow and setDestination 11000 pair that closes
// every c1scene01_05a run and every won c1scene01_05 run. A change to that pair has to show in all
// three tables.
const vrtest::SceneCase kC1scene01_06[] = {
    {"The show and destination scene of slot6", "", "", R"(
        mapShow 8 0 1 14 0 0 0 2
        setDestination 11000
    )"},
};

// Cases for c1scene01_01. The first visit runs the tavern master's long talk and sets 10102=1. A
// run with 10102=1 preset gets one page, so the flag the first run writes is the one that shortens
// every later visit.
const vrtest::SceneCase kC1scene01_01[] = {
    {"first visit: the long talk", "", "", R"(
        playMidi 108 0
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page tavernMaster 2
        set 10102=1
    )"},
    {"talked before: one page", "", "10102=1", R"(
        playMidi 108 0
        page tavernMaster 1
    )"},
};

// There is one TEST per case table. Each gives vrtest::expectCases the scene, its table and
// chap01test::kForm, which every table in both files shares. In kC1scene01_02, presetting 10021 or
// 10023 brings in pages from 21 or 23 across the long talk. With neither preset, a pick from 24 26
// 27 28 29 31 takes their place: 24 speaks one page, and 25, outside the list, leaves the hero's.
TEST(Chap01Scenes, c1scene01_02) { vrtest::expectCases(c1scene01_02, kC1scene01_02, chap01test::kForm); }
// In kC1scene01_05a, 31's arm in the first pick is the long one, with three 31 pages between the
// creature's. By contrast, 21 speaks once and a hero page follows two lines later. In the second
// pick 23 and 31 speak twice and 25 once.
TEST(Chap01Scenes, c1scene01_05a) { vrtest::expectCases(c1scene01_05a, kC1scene01_05a, chap01test::kForm); }
// The first case of kC1scene01_08 is the unanswered run. Every case sets 701 to 106 at its start
// and to 199 at its end.
TEST(Chap01Scenes, c1scene01_08) { vrtest::expectCases(c1scene01_08, kC1scene01_08, chap01test::kForm); }
// Both kC1scene01_05 cases share every line up to battle 1001, so a change before the battle must
// show in both.
TEST(Chap01Scenes, c1scene01_05) { vrtest::expectCases(c1scene01_05, kC1scene01_05, chap01test::kForm); }
// The trace of kC1scene01_06 copies the last two lines of c1scene01_05a's runs.
TEST(Chap01Scenes, c1scene01_06) { vrtest::expectCases(c1scene01_06, kC1scene01_06, chap01test::kForm); }
// kC1scene01_01 pairs a first run that writes 10102=1 with a run that starts from it.
TEST(Chap01Scenes, c1scene01_01) { vrtest::expectCases(c1scene01_01, kC1scene01_01, chap01test::kForm); }

// Only c1scene01_05a, the scene whose lines follow c1scene01_05's won battle, goes to the two
// sweeps. Each sweep takes a list of name and scene pairs, and both must return true.
TEST(Chap01Scenario01Scenes, TheSubSceneIsSwept)
{
    // The list is written out again for the second sweep, so a new sub-scene must be added to
    // both.
    EXPECT_TRUE(vrtest::abortSweep({{"c1scene01_05a", c1scene01_05a}}));
    EXPECT_TRUE(vrtest::noResidentSweep({{"c1scene01_05a", c1scene01_05a}}));
}

} // namespace
