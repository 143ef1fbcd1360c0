// Scenario 20, slots 1 to 13: the cockroach, the stay-behind, the aftermath
// and the academy's request.
#include <gtest/gtest.h>

#include "chap02_cases.h"

namespace {

// Each row gives a label, the answers for the queries, the registers set beforehand and the
// expected trace. With 12002=1 preset only playMidi 108 0 is expected. Every other row runs the
// whole opening: it sets 12000, 12002 and 701=2000, starts scenario 2000, then carries on through
// the slot 5 lines and ends with 701=2002 and 12003=1. The ten rows after the first differ only in
// the first chrRnd answer, which picks the one page after the nine-name query. noBranch gives the
// tavernMaster's page there. All of them answer 21 to the second query and 1 to isAlone, so no one
// stays behind.
const vrtest::SceneCase kC2scene20_01[] = {
    {"played already: music only", "", "12002=1", R"(
        playMidi 108 0
    )"},
    {"21 remarks; slot 5 follows", "chrRnd 21 21; isAlone 1", "", R"(
        playMidi 108 0
        mapJump 38 11
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page hero 1
        page 25 1
        removeParty 5
        mapJump 38 12
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        playMidi 9 0
        page 25 1
        mapJump 38 15
        page hero 1
        set 12000=1
        set 12002=1
        startScenario 2000
        set 701=2000
        mapJump 38 232
        drawEV 560 1 1
        page 25 1
        page 25 1
        page hero 1
        stopMidi 0
        page 25 1
        playMidi 108 0
        s038so001 16
        clearCG 1
        chrRnd 21 24 26 27
        page 21 1
        page hero 1
        page 25 1
        page hero 1
        isAlone 21 23 24 26 27 28 30 (!= 0)
        page 25 1
        page hero 1
        mapJump 38 17
        set 701=2002
        set 12003=1
    )"},
    {"23 remarks; slot 5 follows", "chrRnd 23 21; isAlone 1", "", R"(
        playMidi 108 0
        mapJump 38 11
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page hero 1
        page 25 1
        removeParty 5
        mapJump 38 12
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 23 1
        playMidi 9 0
        page 25 1
        mapJump 38 15
        page hero 1
        set 12000=1
        set 12002=1
        startScenario 2000
        set 701=2000
        mapJump 38 232
        drawEV 560 1 1
        page 25 1
        page 25 1
        page hero 1
        stopMidi 0
        page 25 1
        playMidi 108 0
        s038so001 16
        clearCG 1
        chrRnd 21 24 26 27
        page 21 1
        page hero 1
        page 25 1
        page hero 1
        isAlone 21 23 24 26 27 28 30 (!= 0)
        page 25 1
        page hero 1
        mapJump 38 17
        set 701=2002
        set 12003=1
    )"},
    {"24 remarks; slot 5 follows", "chrRnd 24 21; isAlone 1", "", R"(
        playMidi 108 0
        mapJump 38 11
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page hero 1
        page 25 1
        removeParty 5
        mapJump 38 12
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 24 1
        playMidi 9 0
        page 25 1
        mapJump 38 15
        page hero 1
        set 12000=1
        set 12002=1
        startScenario 2000
        set 701=2000
        mapJump 38 232
        drawEV 560 1 1
        page 25 1
        page 25 1
        page hero 1
        stopMidi 0
        page 25 1
        playMidi 108 0
        s038so001 16
        clearCG 1
        chrRnd 21 24 26 27
        page 21 1
        page hero 1
        page 25 1
        page hero 1
        isAlone 21 23 24 26 27 28 30 (!= 0)
        page 25 1
        page hero 1
        mapJump 38 17
        set 701=2002
        set 12003=1
    )"},
    {"26 remarks; slot 5 follows", "chrRnd 26 21; isAlone 1", "", R"(
        playMidi 108 0
        mapJump 38 11
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page hero 1
        page 25 1
        removeParty 5
        mapJump 38 12
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 26 1
        playMidi 9 0
        page 25 1
        mapJump 38 15
        page hero 1
        set 12000=1
        set 12002=1
        startScenario 2000
        set 701=2000
        mapJump 38 232
        drawEV 560 1 1
        page 25 1
        page 25 1
        page hero 1
        stopMidi 0
        page 25 1
        playMidi 108 0
        s038so001 16
        clearCG 1
        chrRnd 21 24 26 27
        page 21 1
        page hero 1
        page 25 1
        page hero 1
        isAlone 21 23 24 26 27 28 30 (!= 0)
        page 25 1
        page hero 1
        mapJump 38 17
        set 701=2002
        set 12003=1
    )"},
    {"27 remarks; slot 5 follows", "chrRnd 27 21; isAlone 1", "", R"(
        playMidi 108 0
        mapJump 38 11
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page hero 1
        page 25 1
        removeParty 5
        mapJump 38 12
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 27 1
        playMidi 9 0
        page 25 1
        mapJump 38 15
        page hero 1
        set 12000=1
        set 12002=1
        startScenario 2000
        set 701=2000
        mapJump 38 232
        drawEV 560 1 1
        page 25 1
        page 25 1
        page hero 1
        stopMidi 0
        page 25 1
        playMidi 108 0
        s038so001 16
        clearCG 1
        chrRnd 21 24 26 27
        page 21 1
        page hero 1
        page 25 1
        page hero 1
        isAlone 21 23 24 26 27 28 30 (!= 0)
        page 25 1
        page hero 1
        mapJump 38 17
        set 701=2002
        set 12003=1
    )"},
    {"28 remarks; slot 5 follows", "chrRnd 28 21; isAlone 1", "", R"(
        playMidi 108 0
        mapJump 38 11
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page hero 1
        page 25 1
        removeParty 5
        mapJump 38 12
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 28 1
        playMidi 9 0
        page 25 1
        mapJump 38 15
        page hero 1
        set 12000=1
        set 12002=1
        startScenario 2000
        set 701=2000
        mapJump 38 232
        drawEV 560 1 1
        page 25 1
        page 25 1
        page hero 1
        stopMidi 0
        page 25 1
        playMidi 108 0
        s038so001 16
        clearCG 1
        chrRnd 21 24 26 27
        page 21 1
        page hero 1
        page 25 1
        page hero 1
        isAlone 21 23 24 26 27 28 30 (!= 0)
        page 25 1
        page hero 1
        mapJump 38 17
        set 701=2002
        set 12003=1
    )"},
    {"29 remarks; slot 5 follows", "chrRnd 29 21; isAlone 1", "", R"(
        playMidi 108 0
        mapJump 38 11
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page hero 1
        page 25 1
        removeParty 5
        mapJump 38 12
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 29 1
        playMidi 9 0
        page 25 1
        mapJump 38 15
        page hero 1
        set 12000=1
        set 12002=1
        startScenario 2000
        set 701=2000
        mapJump 38 232
        drawEV 560 1 1
        page 25 1
        page 25 1
        page hero 1
        stopMidi 0
        page 25 1
        playMidi 108 0
        s038so001 16
        clearCG 1
        chrRnd 21 24 26 27
        page 21 1
        page hero 1
        page 25 1
        page hero 1
        isAlone 21 23 24 26 27 28 30 (!= 0)
        page 25 1
        page hero 1
        mapJump 38 17
        set 701=2002
        set 12003=1
    )"},
    {"30 remarks; slot 5 follows", "chrRnd 30 21; isAlone 1", "", R"(
        playMidi 108 0
        mapJump 38 11
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page hero 1
        page 25 1
        removeParty 5
        mapJump 38 12
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 30 1
        playMidi 9 0
        page 25 1
        mapJump 38 15
        page hero 1
        set 12000=1
        set 12002=1
        startScenario 2000
        set 701=2000
        mapJump 38 232
        drawEV 560 1 1
        page 25 1
        page 25 1
        page hero 1
        stopMidi 0
        page 25 1
        playMidi 108 0
        s038so001 16
        clearCG 1
        chrRnd 21 24 26 27
        page 21 1
        page hero 1
        page 25 1
        page hero 1
        isAlone 21 23 24 26 27 28 30 (!= 0)
        page 25 1
        page hero 1
        mapJump 38 17
        set 701=2002
        set 12003=1
    )"},
    {"31 remarks; slot 5 follows", "chrRnd 31 21; isAlone 1", "", R"(
        playMidi 108 0
        mapJump 38 11
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page hero 1
        page 25 1
        removeParty 5
        mapJump 38 12
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 31 1
        playMidi 9 0
        page 25 1
        mapJump 38 15
        page hero 1
        set 12000=1
        set 12002=1
        startScenario 2000
        set 701=2000
        mapJump 38 232
        drawEV 560 1 1
        page 25 1
        page 25 1
        page hero 1
        stopMidi 0
        page 25 1
        playMidi 108 0
        s038so001 16
        clearCG 1
        chrRnd 21 24 26 27
        page 21 1
        page hero 1
        page 25 1
        page hero 1
        isAlone 21 23 24 26 27 28 30 (!= 0)
        page 25 1
        page hero 1
        mapJump 38 17
        set 701=2002
        set 12003=1
    )"},
    {"no listed answer: the master's page", "chrRnd noBranch 21; isAlone 1", "", R"(
        playMidi 108 0
        mapJump 38 11
        page 25 1
        page tavernMaster 1
        page 25 1
        page tavernMaster 1
        page hero 1
        page 25 1
        removeParty 5
        mapJump 38 12
        page tavernMaster 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page tavernMaster 1
        playMidi 9 0
        page 25 1
        mapJump 38 15
        page hero 1
        set 12000=1
        set 12002=1
        startScenario 2000
        set 701=2000
        mapJump 38 232
        drawEV 560 1 1
        page 25 1
        page 25 1
        page hero 1
        stopMidi 0
        page 25 1
        playMidi 108 0
        s038so001 16
        clearCG 1
        chrRnd 21 24 26 27
        page 21 1
        page hero 1
        page 25 1
        page hero 1
        isAlone 21 23 24 26 27 28 30 (!= 0)
        page 25 1
        page hero 1
        mapJump 38 17
        set 701=2002
        set 12003=1
    )"},
};

// Passes the scene c2scene20_01, its whole case array and the shared chap02test::kForm to
// vrtest::expectCases. The other tests here pass the same form, so a change to kForm reaches every
// slot in the file. The full-run rows above repeat, after set 701=2000, the lines that
// kC2scene20_05 expects from mapJump 38 232 onward. When those lines change, both tables have to
// be edited together.
TEST(Chap02Scenes, c2scene20_01) { vrtest::expectCases(c2scene20_01, kC2scene20_01, chap02test::kForm); }

// With 12003=1 preset, only the first three lines run. Otherwise isAlone is asked over 21, 23, 24,
// 26, 27, 28 and 30 with the test != 0. On an answer of 0, each of those whose 100xx register is 1
// speaks, gets a mark at that number plus 20 and is removed by slot, marks before commands. For
// example, 10021=1 gives set 10041, set 10042, removeParty 1 and removeParty 2, so 22 leaves with
// 21 without a register of its own. 25's page falls after any of 21, 23 and 24 and before 26 to
// 30. 29 and 31 only speak and never leave.
const vrtest::SceneCase kC2scene20_05[] = {
    {"played already: the first page, then it returns", "", "12003=1", R"(
        mapJump 38 232
        drawEV 560 1 1
        page 25 1
    )"},
    {"everyone: those who dread it stay behind, marks before commands; 29 and 31 go", "chrRnd 21; isAlone 0", "10021=1 10022=1 10023=1 10024=1 10025=1 10026=1 10027=1 10028=1 10029=1 10030=1 10031=1", R"(
        mapJump 38 232
        drawEV 560 1 1
        page 25 1
        page 25 1
        page hero 1
        stopMidi 0
        page 25 1
        playMidi 108 0
        s038so001 16
        clearCG 1
        chrRnd 21 24 26 27
        page 21 1
        page hero 1
        page 25 1
        page hero 1
        isAlone 21 23 24 26 27 28 30 (!= 0)
        page 21 1
        set 10041=1
        set 10042=1
        removeParty 1
        removeParty 2
        page 23 1
        set 10043=1
        removeParty 3
        page 24 1
        set 10044=1
        removeParty 4
        page 25 1
        page 26 1
        set 10046=1
        removeParty 6
        page 27 1
        set 10047=1
        removeParty 7
        page 28 1
        set 10048=1
        removeParty 8
        page 30 1
        set 10050=1
        removeParty 10
        page hero 1
        page 29 1
        page 31 1
        page hero 1
        mapJump 38 17
        set 701=2002
        set 12003=1
    )"},
    {"21 without 22's register: 22 still goes with 21", "chrRnd 24; isAlone 0", "10021=1", R"(
        mapJump 38 232
        drawEV 560 1 1
        page 25 1
        page 25 1
        page hero 1
        stopMidi 0
        page 25 1
        playMidi 108 0
        s038so001 16
        clearCG 1
        chrRnd 21 24 26 27
        page 24 1
        page hero 1
        page 25 1
        page hero 1
        isAlone 21 23 24 26 27 28 30 (!= 0)
        page 21 1
        set 10041=1
        set 10042=1
        removeParty 1
        removeParty 2
        page 25 1
        page hero 1
        page hero 1
        mapJump 38 17
        set 701=2002
        set 12003=1
    )"},
    {"26 and 30 only: 25's page between the rows", "chrRnd 26; isAlone 0", "10026=1 10030=1 10029=1", R"(
        mapJump 38 232
        drawEV 560 1 1
        page 25 1
        page 25 1
        page hero 1
        stopMidi 0
        page 25 1
        playMidi 108 0
        s038so001 16
        clearCG 1
        chrRnd 21 24 26 27
        page 26 1
        page hero 1
        page 25 1
        page hero 1
        isAlone 21 23 24 26 27 28 30 (!= 0)
        page 25 1
        page 26 1
        set 10046=1
        removeParty 6
        page 30 1
        set 10050=1
        removeParty 10
        page hero 1
        page 29 1
        page hero 1
        mapJump 38 17
        set 701=2002
        set 12003=1
    )"},
    {"isAlone 0 with nobody listed in the party: 25's page and the hero's, no register", "chrRnd 27; isAlone 0", "", R"(
        mapJump 38 232
        drawEV 560 1 1
        page 25 1
        page 25 1
        page hero 1
        stopMidi 0
        page 25 1
        playMidi 108 0
        s038so001 16
        clearCG 1
        chrRnd 21 24 26 27
        page 27 1
        page hero 1
        page 25 1
        page hero 1
        isAlone 21 23 24 26 27 28 30 (!= 0)
        page 25 1
        page hero 1
        page hero 1
        mapJump 38 17
        set 701=2002
        set 12003=1
    )"},
    {"an answer of 2 counts as alone: nobody stays behind", "chrRnd 21; isAlone 2", "10021=1 10022=1 10023=1 10029=1", R"(
        mapJump 38 232
        drawEV 560 1 1
        page 25 1
        page 25 1
        page hero 1
        stopMidi 0
        page 25 1
        playMidi 108 0
        s038so001 16
        clearCG 1
        chrRnd 21 24 26 27
        page 21 1
        page hero 1
        page 25 1
        page hero 1
        isAlone 21 23 24 26 27 28 30 (!= 0)
        page 25 1
        page 29 1
        page hero 1
        mapJump 38 17
        set 701=2002
        set 12003=1
    )"},
    {"alone: 25's page; 31 goes", "chrRnd noBranch; isAlone 1", "10031=1", R"(
        mapJump 38 232
        drawEV 560 1 1
        page 25 1
        page 25 1
        page hero 1
        stopMidi 0
        page 25 1
        playMidi 108 0
        s038so001 16
        clearCG 1
        chrRnd 21 24 26 27
        page hero 1
        page 25 1
        page hero 1
        page hero 1
        page 25 1
        page hero 1
        isAlone 21 23 24 26 27 28 30 (!= 0)
        page 25 1
        page 31 1
        page hero 1
        mapJump 38 17
        set 701=2002
        set 12003=1
    )"},
};

// When the chrRnd query over 21, 24, 26 and 27 gets noBranch, six pages come between that query
// and isAlone instead of four: hero, 25, hero, then hero, 25, hero. Only the last row covers that
// case. An isAlone answer of 2 takes the same path as 1, giving 25's page and then the pages of
// the registered 29 or 31, with no removal. A change to the comparison must keep both of those
// rows in step. If nobody is registered on the 0 path, the rows expect 25's page and two hero
// pages.
TEST(Chap02Scenes, c2scene20_05) { vrtest::expectCases(c2scene20_05, kC2scene20_05, chap02test::kForm); }

// Rows with 12003 unset, or with 12004 already set, expect only playMidi 9 0. With 12003=1 alone
// the scene runs, and it always closes with 701=2004, 12004=1 and evtSet 42 1. The chrRnd query
// here names only 29 and 31, and their lines hang on 10029 and 10031. With nobody registered,
// every page before 25's closing one is the hero's. With both registered and 29 picked, 31's pages
// still appear early and late; the answer only decides whose pair follows the query.
const vrtest::SceneCase kC2scene20_08[] = {
    {"before the alarm: music only", "", "", R"(
        playMidi 9 0
    )"},
    {"faced already: music only", "", "12003=1 12004=1", R"(
        playMidi 9 0
    )"},
    {"nobody with the hero", "chrRnd noBranch", "12003=1", R"(
        playMidi 9 0
        mapJump 38 18
        mapJump 38 19
        page hero 1
        mapJump 38 20
        page soundEffect 1
        page hero 1
        page hero 1
        mapJump 38 20
        chrRnd 29 31
        page hero 1
        page hero 1
        mapJump 38 20
        mapJump 38 21
        page hero 1
        page hero 1
        page hero 1
        page hero 1
        page 25 1
        page hero 1
        set 701=2004
        set 12004=1
        evtSet 42 1
    )"},
    {"29 with the hero, 29 picked", "chrRnd 29", "12003=1 10029=1", R"(
        playMidi 9 0
        mapJump 38 18
        mapJump 38 19
        page hero 1
        mapJump 38 20
        page soundEffect 1
        page hero 1
        page 29 1
        page hero 1
        page hero 1
        mapJump 38 20
        chrRnd 29 31
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        mapJump 38 20
        mapJump 38 21
        page hero 1
        page 29 1
        page hero 1
        page hero 1
        page hero 1
        page 29 1
        page hero 1
        page hero 1
        page 25 1
        page hero 1
        set 701=2004
        set 12004=1
        evtSet 42 1
    )"},
    {"31 with the hero, 31 picked", "chrRnd 31", "12003=1 10031=1", R"(
        playMidi 9 0
        mapJump 38 18
        mapJump 38 19
        page hero 1
        mapJump 38 20
        page soundEffect 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page hero 1
        mapJump 38 20
        chrRnd 29 31
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        mapJump 38 20
        mapJump 38 21
        page hero 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 25 1
        page hero 1
        set 701=2004
        set 12004=1
        evtSet 42 1
    )"},
    {"both with the hero, 29 picked", "chrRnd 29", "12003=1 10029=1 10031=1", R"(
        playMidi 9 0
        mapJump 38 18
        mapJump 38 19
        page hero 1
        mapJump 38 20
        page soundEffect 1
        page hero 1
        page 29 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page hero 1
        mapJump 38 20
        chrRnd 29 31
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        mapJump 38 20
        mapJump 38 21
        page hero 1
        page 29 1
        page hero 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 29 1
        page hero 1
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page 25 1
        page hero 1
        set 701=2004
        set 12004=1
        evtSet 42 1
    )"},
};

// Counting pages is how these rows tell the register cases apart. After mapJump 38 21, 31 alone
// has five pages, but with 29 also registered it has four while 29 has two. The lines are
// therefore not a plain sum of the single-member rows, and each combination needs its own row. 25
// speaks once near the end in every full row, right before the closing hero page. The two
// early-out rows both keep the music line, so a change that drops it breaks them.
TEST(Chap02Scenes, c2scene20_08) { vrtest::expectCases(c2scene20_08, kC2scene20_08, chap02test::kForm); }

// Preset 12004=1 with 12005 unset runs the scene. The first two rows expect an empty trace. Before
// the map jump, each mark equal to 1 is cleared and its slot re-added. 10041 clears 10041 and
// 10042 and re-adds slots 1 and 2, 10043 re-adds slot 3, 10045 slot 5, and so on up to 10050 for
// slot 10. A mark of 2, as 10044 in the third row, is left alone, and 10049 and 10051 bring no
// lines. With only 10041=1, slot 2 still returns but 10042 is not written. The hero's quoted line
// takes its (if) text only when 10029=1; 10029=2 or unset gives (else).
const vrtest::SceneCase kC2scene20_11[] = {
    {"before the hero faced it: nothing", "", "", R"()"},
    {"played already: nothing", "", "12004=1 12005=1", R"()"},
    {"the waiting companions come back; no answer: 25 stays out, no flag", "chrRnd 24; messSelectStart 0", "12004=1 12006=1 10041=1 10042=1 10043=1 10044=2 10045=1 10046=1 10047=1 10048=1 10049=1 10050=1 10051=1", R"(
        set 10041=0
        set 10042=0
        addParty 1
        addParty 2
        set 10043=0
        addParty 3
        set 10045=0
        addParty 5
        set 10046=0
        addParty 6
        set 10047=0
        addParty 7
        set 10048=0
        addParty 8
        set 10050=0
        addParty 10
        mapJump 38 22
        playMidi 3 0
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1 (else) "（まだ着替えの途中じゃないか！）"
        chrRnd 21 23 24 26 27 28 29 30 31
        page 24 1
        page hero 1
        page 25 1
        set 12005=1
        choose 3 [26 26 26]
        set 701=2006
        playMidi 108 0
    )"},
    {"21 back with 22 on 21's mark alone; 31 remarks", "chrRnd 31; messSelectStart 0", "12004=1 12006=1 10041=1", R"(
        set 10041=0
        addParty 1
        addParty 2
        mapJump 38 22
        playMidi 3 0
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1 (else) "（まだ着替えの途中じゃないか！）"
        chrRnd 21 23 24 26 27 28 29 30 31
        page 31 1
        page 31 1
        page hero 1
        page 25 1
        set 12005=1
        choose 3 [26 26 26]
        set 701=2006
        playMidi 108 0
    )"},
    {"no listed answer: 25's page", "chrRnd noBranch; messSelectStart 0", "12004=1 12006=1 10029=1", R"(
        mapJump 38 22
        playMidi 3 0
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1 (if) "フィオ、見るんじゃない！"
        chrRnd 21 23 24 26 27 28 29 30 31
        page 25 1
        page 25 1
        set 12005=1
        choose 3 [26 26 26]
        set 701=2006
        playMidi 108 0
    )"},
    {"no listed answer, 29 away (in-party register 2): the wording without her", "chrRnd noBranch; messSelectStart 0", "12004=1 12006=1 10029=2", R"(
        mapJump 38 22
        playMidi 3 0
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1 (else) "（まだ着替えの途中じゃないか！）"
        chrRnd 21 23 24 26 27 28 29 30 31
        page 25 1
        page 25 1
        set 12005=1
        choose 3 [26 26 26]
        set 701=2006
        playMidi 108 0
    )"},
    {"21 remarks", "chrRnd 21; messSelectStart 0", "12004=1 12006=1", R"(
        mapJump 38 22
        playMidi 3 0
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1 (else) "（まだ着替えの途中じゃないか！）"
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 25 1
        set 12005=1
        choose 3 [26 26 26]
        set 701=2006
        playMidi 108 0
    )"},
    {"23 remarks", "chrRnd 23; messSelectStart 0", "12004=1 12006=1", R"(
        mapJump 38 22
        playMidi 3 0
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1 (else) "（まだ着替えの途中じゃないか！）"
        chrRnd 21 23 24 26 27 28 29 30 31
        page 23 1
        page 25 1
        set 12005=1
        choose 3 [26 26 26]
        set 701=2006
        playMidi 108 0
    )"},
    {"26 remarks", "chrRnd 26; messSelectStart 0", "12004=1 12006=1", R"(
        mapJump 38 22
        playMidi 3 0
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1 (else) "（まだ着替えの途中じゃないか！）"
        chrRnd 21 23 24 26 27 28 29 30 31
        page 26 1
        page 25 1
        set 12005=1
        choose 3 [26 26 26]
        set 701=2006
        playMidi 108 0
    )"},
    {"27 remarks", "chrRnd 27; messSelectStart 0", "12004=1 12006=1", R"(
        mapJump 38 22
        playMidi 3 0
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1 (else) "（まだ着替えの途中じゃないか！）"
        chrRnd 21 23 24 26 27 28 29 30 31
        page 27 1
        page 25 1
        set 12005=1
        choose 3 [26 26 26]
        set 701=2006
        playMidi 108 0
    )"},
    {"28 remarks", "chrRnd 28; messSelectStart 0", "12004=1 12006=1", R"(
        mapJump 38 22
        playMidi 3 0
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1 (else) "（まだ着替えの途中じゃないか！）"
        chrRnd 21 23 24 26 27 28 29 30 31
        page 28 1
        page 25 1
        set 12005=1
        choose 3 [26 26 26]
        set 701=2006
        playMidi 108 0
    )"},
    {"29 remarks", "chrRnd 29; messSelectStart 0", "12004=1 12006=1", R"(
        mapJump 38 22
        playMidi 3 0
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1 (else) "（まだ着替えの途中じゃないか！）"
        chrRnd 21 23 24 26 27 28 29 30 31
        page 29 1
        page 25 1
        set 12005=1
        choose 3 [26 26 26]
        set 701=2006
        playMidi 108 0
    )"},
    {"30 remarks", "chrRnd 30; messSelectStart 0", "12004=1 12006=1", R"(
        mapJump 38 22
        playMidi 3 0
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1 (else) "（まだ着替えの途中じゃないか！）"
        chrRnd 21 23 24 26 27 28 29 30 31
        page 30 1
        page 25 1
        set 12005=1
        choose 3 [26 26 26]
        set 701=2006
        playMidi 108 0
    )"},
    {"answer 1, 21 picked", "chrRnd 21 21; messSelectStart 1", "12004=1 12006=1", R"(
        mapJump 38 22
        playMidi 3 0
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1 (else) "（まだ着替えの途中じゃないか！）"
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 25 1
        set 12005=1
        choose 3 [26 26 26]
        page soundEffect 1
        page 25 1
        page 25 1
        mapJump 38 23
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page hero 1
        page hero 1
        mapJump 38 24
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        addParty 5
        set 12017=1
        addLove 21 4
        subHurt 21 3
        addLove 23 2
        subHurt 23 1
        addLove 24 6
        subHurt 24 3
        addLove 25 6
        subHurt 25 5
        addLove 26 2
        subHurt 26 1
        addLove 27 4
        subHurt 27 1
        addLove 28 6
        subHurt 28 1
        addLove 29 2
        subHurt 29 3
        set 701=2006
        playMidi 108 0
    )"},
    {"answer 1, 23 picked", "chrRnd 21 23; messSelectStart 1", "12004=1 12006=1", R"(
        mapJump 38 22
        playMidi 3 0
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1 (else) "（まだ着替えの途中じゃないか！）"
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 25 1
        set 12005=1
        choose 3 [26 26 26]
        page soundEffect 1
        page 25 1
        page 25 1
        mapJump 38 23
        chrRnd 21 23 24 26 27 28 29 30 31
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        mapJump 38 24
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        addParty 5
        set 12017=1
        addLove 21 4
        subHurt 21 3
        addLove 23 2
        subHurt 23 1
        addLove 24 6
        subHurt 24 3
        addLove 25 6
        subHurt 25 5
        addLove 26 2
        subHurt 26 1
        addLove 27 4
        subHurt 27 1
        addLove 28 6
        subHurt 28 1
        addLove 29 2
        subHurt 29 3
        set 701=2006
        playMidi 108 0
    )"},
    {"answer 1, 24 picked", "chrRnd 21 24; messSelectStart 1", "12004=1 12006=1", R"(
        mapJump 38 22
        playMidi 3 0
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1 (else) "（まだ着替えの途中じゃないか！）"
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 25 1
        set 12005=1
        choose 3 [26 26 26]
        page soundEffect 1
        page 25 1
        page 25 1
        mapJump 38 23
        chrRnd 21 23 24 26 27 28 29 30 31
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        mapJump 38 24
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        addParty 5
        set 12017=1
        addLove 21 4
        subHurt 21 3
        addLove 23 2
        subHurt 23 1
        addLove 24 6
        subHurt 24 3
        addLove 25 6
        subHurt 25 5
        addLove 26 2
        subHurt 26 1
        addLove 27 4
        subHurt 27 1
        addLove 28 6
        subHurt 28 1
        addLove 29 2
        subHurt 29 3
        set 701=2006
        playMidi 108 0
    )"},
    {"answer 1, 26 picked", "chrRnd 21 26; messSelectStart 1", "12004=1 12006=1", R"(
        mapJump 38 22
        playMidi 3 0
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1 (else) "（まだ着替えの途中じゃないか！）"
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 25 1
        set 12005=1
        choose 3 [26 26 26]
        page soundEffect 1
        page 25 1
        page 25 1
        mapJump 38 23
        chrRnd 21 23 24 26 27 28 29 30 31
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        mapJump 38 24
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        addParty 5
        set 12017=1
        addLove 21 4
        subHurt 21 3
        addLove 23 2
        subHurt 23 1
        addLove 24 6
        subHurt 24 3
        addLove 25 6
        subHurt 25 5
        addLove 26 2
        subHurt 26 1
        addLove 27 4
        subHurt 27 1
        addLove 28 6
        subHurt 28 1
        addLove 29 2
        subHurt 29 3
        set 701=2006
        playMidi 108 0
    )"},
    {"answer 1, 27 picked", "chrRnd 21 27; messSelectStart 1", "12004=1 12006=1", R"(
        mapJump 38 22
        playMidi 3 0
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1 (else) "（まだ着替えの途中じゃないか！）"
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 25 1
        set 12005=1
        choose 3 [26 26 26]
        page soundEffect 1
        page 25 1
        page 25 1
        mapJump 38 23
        chrRnd 21 23 24 26 27 28 29 30 31
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        mapJump 38 24
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        addParty 5
        set 12017=1
        addLove 21 4
        subHurt 21 3
        addLove 23 2
        subHurt 23 1
        addLove 24 6
        subHurt 24 3
        addLove 25 6
        subHurt 25 5
        addLove 26 2
        subHurt 26 1
        addLove 27 4
        subHurt 27 1
        addLove 28 6
        subHurt 28 1
        addLove 29 2
        subHurt 29 3
        set 701=2006
        playMidi 108 0
    )"},
    {"answer 1, 28 picked", "chrRnd 21 28; messSelectStart 1", "12004=1 12006=1", R"(
        mapJump 38 22
        playMidi 3 0
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1 (else) "（まだ着替えの途中じゃないか！）"
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 25 1
        set 12005=1
        choose 3 [26 26 26]
        page soundEffect 1
        page 25 1
        page 25 1
        mapJump 38 23
        chrRnd 21 23 24 26 27 28 29 30 31
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        mapJump 38 24
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        addParty 5
        set 12017=1
        addLove 21 4
        subHurt 21 3
        addLove 23 2
        subHurt 23 1
        addLove 24 6
        subHurt 24 3
        addLove 25 6
        subHurt 25 5
        addLove 26 2
        subHurt 26 1
        addLove 27 4
        subHurt 27 1
        addLove 28 6
        subHurt 28 1
        addLove 29 2
        subHurt 29 3
        set 701=2006
        playMidi 108 0
    )"},
    {"answer 1, 29 picked", "chrRnd 21 29; messSelectStart 1", "12004=1 12006=1", R"(
        mapJump 38 22
        playMidi 3 0
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1 (else) "（まだ着替えの途中じゃないか！）"
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 25 1
        set 12005=1
        choose 3 [26 26 26]
        page soundEffect 1
        page 25 1
        page 25 1
        mapJump 38 23
        chrRnd 21 23 24 26 27 28 29 30 31
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page hero 1
        mapJump 38 24
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        addParty 5
        set 12017=1
        addLove 21 4
        subHurt 21 3
        addLove 23 2
        subHurt 23 1
        addLove 24 6
        subHurt 24 3
        addLove 25 6
        subHurt 25 5
        addLove 26 2
        subHurt 26 1
        addLove 27 4
        subHurt 27 1
        addLove 28 6
        subHurt 28 1
        addLove 29 2
        subHurt 29 3
        set 701=2006
        playMidi 108 0
    )"},
    {"answer 1, 30 picked", "chrRnd 21 30; messSelectStart 1", "12004=1 12006=1", R"(
        mapJump 38 22
        playMidi 3 0
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1 (else) "（まだ着替えの途中じゃないか！）"
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 25 1
        set 12005=1
        choose 3 [26 26 26]
        page soundEffect 1
        page 25 1
        page 25 1
        mapJump 38 23
        chrRnd 21 23 24 26 27 28 29 30 31
        page 30 1
        page hero 1
        mapJump 38 24
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        addParty 5
        set 12017=1
        addLove 21 4
        subHurt 21 3
        addLove 23 2
        subHurt 23 1
        addLove 24 6
        subHurt 24 3
        addLove 25 6
        subHurt 25 5
        addLove 26 2
        subHurt 26 1
        addLove 27 4
        subHurt 27 1
        addLove 28 6
        subHurt 28 1
        addLove 29 2
        subHurt 29 3
        set 701=2006
        playMidi 108 0
    )"},
    {"answer 1, 31 picked", "chrRnd 21 31; messSelectStart 1", "12004=1 12006=1", R"(
        mapJump 38 22
        playMidi 3 0
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1 (else) "（まだ着替えの途中じゃないか！）"
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 25 1
        set 12005=1
        choose 3 [26 26 26]
        page soundEffect 1
        page 25 1
        page 25 1
        mapJump 38 23
        chrRnd 21 23 24 26 27 28 29 30 31
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page hero 1
        mapJump 38 24
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        addParty 5
        set 12017=1
        addLove 21 4
        subHurt 21 3
        addLove 23 2
        subHurt 23 1
        addLove 24 6
        subHurt 24 3
        addLove 25 6
        subHurt 25 5
        addLove 26 2
        subHurt 26 1
        addLove 27 4
        subHurt 27 1
        addLove 28 6
        subHurt 28 1
        addLove 29 2
        subHurt 29 3
        set 701=2006
        playMidi 108 0
    )"},
    {"answer 1, no listed answer", "chrRnd 21 noBranch; messSelectStart 1", "12004=1 12006=1", R"(
        mapJump 38 22
        playMidi 3 0
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1 (else) "（まだ着替えの途中じゃないか！）"
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 25 1
        set 12005=1
        choose 3 [26 26 26]
        page soundEffect 1
        page 25 1
        page 25 1
        mapJump 38 23
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page hero 1
        mapJump 38 24
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        addParty 5
        set 12017=1
        addLove 21 4
        subHurt 21 3
        addLove 23 2
        subHurt 23 1
        addLove 24 6
        subHurt 24 3
        addLove 25 6
        subHurt 25 5
        addLove 26 2
        subHurt 26 1
        addLove 27 4
        subHurt 27 1
        addLove 28 6
        subHurt 28 1
        addLove 29 2
        subHurt 29 3
        set 701=2006
        playMidi 108 0
    )"},
    {"answer 2, 21 picked", "chrRnd 21 21; messSelectStart 2", "12004=1 12006=1", R"(
        mapJump 38 22
        playMidi 3 0
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1 (else) "（まだ着替えの途中じゃないか！）"
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 25 1
        set 12005=1
        choose 3 [26 26 26]
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 23
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        mapJump 38 24
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        addParty 5
        set 12018=1
        subLove 21 4
        addHurt 21 1
        subLove 23 2
        addHurt 23 1
        subLove 24 6
        addHurt 24 3
        subLove 25 6
        addHurt 25 3
        subLove 26 2
        addHurt 26 1
        subLove 27 4
        addHurt 27 1
        subLove 28 4
        addHurt 28 1
        subLove 29 2
        addHurt 29 1
        set 701=2006
        playMidi 108 0
    )"},
    {"answer 2, 23 picked", "chrRnd 21 23; messSelectStart 2", "12004=1 12006=1", R"(
        mapJump 38 22
        playMidi 3 0
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1 (else) "（まだ着替えの途中じゃないか！）"
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 25 1
        set 12005=1
        choose 3 [26 26 26]
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 23
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        mapJump 38 24
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        addParty 5
        set 12018=1
        subLove 21 4
        addHurt 21 1
        subLove 23 2
        addHurt 23 1
        subLove 24 6
        addHurt 24 3
        subLove 25 6
        addHurt 25 3
        subLove 26 2
        addHurt 26 1
        subLove 27 4
        addHurt 27 1
        subLove 28 4
        addHurt 28 1
        subLove 29 2
        addHurt 29 1
        set 701=2006
        playMidi 108 0
    )"},
    {"answer 2, 24 picked", "chrRnd 21 24; messSelectStart 2", "12004=1 12006=1", R"(
        mapJump 38 22
        playMidi 3 0
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1 (else) "（まだ着替えの途中じゃないか！）"
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 25 1
        set 12005=1
        choose 3 [26 26 26]
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 23
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page hero 1
        mapJump 38 24
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        addParty 5
        set 12018=1
        subLove 21 4
        addHurt 21 1
        subLove 23 2
        addHurt 23 1
        subLove 24 6
        addHurt 24 3
        subLove 25 6
        addHurt 25 3
        subLove 26 2
        addHurt 26 1
        subLove 27 4
        addHurt 27 1
        subLove 28 4
        addHurt 28 1
        subLove 29 2
        addHurt 29 1
        set 701=2006
        playMidi 108 0
    )"},
    {"answer 2, 26 picked", "chrRnd 21 26; messSelectStart 2", "12004=1 12006=1", R"(
        mapJump 38 22
        playMidi 3 0
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1 (else) "（まだ着替えの途中じゃないか！）"
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 25 1
        set 12005=1
        choose 3 [26 26 26]
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 23
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page 26 1
        page hero 1
        page hero 1
        mapJump 38 24
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        addParty 5
        set 12018=1
        subLove 21 4
        addHurt 21 1
        subLove 23 2
        addHurt 23 1
        subLove 24 6
        addHurt 24 3
        subLove 25 6
        addHurt 25 3
        subLove 26 2
        addHurt 26 1
        subLove 27 4
        addHurt 27 1
        subLove 28 4
        addHurt 28 1
        subLove 29 2
        addHurt 29 1
        set 701=2006
        playMidi 108 0
    )"},
    {"answer 2, 27 picked", "chrRnd 21 27; messSelectStart 2", "12004=1 12006=1", R"(
        mapJump 38 22
        playMidi 3 0
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1 (else) "（まだ着替えの途中じゃないか！）"
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 25 1
        set 12005=1
        choose 3 [26 26 26]
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 23
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page 27 1
        page hero 1
        page hero 1
        mapJump 38 24
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        addParty 5
        set 12018=1
        subLove 21 4
        addHurt 21 1
        subLove 23 2
        addHurt 23 1
        subLove 24 6
        addHurt 24 3
        subLove 25 6
        addHurt 25 3
        subLove 26 2
        addHurt 26 1
        subLove 27 4
        addHurt 27 1
        subLove 28 4
        addHurt 28 1
        subLove 29 2
        addHurt 29 1
        set 701=2006
        playMidi 108 0
    )"},
    {"answer 2, 28 picked", "chrRnd 21 28; messSelectStart 2", "12004=1 12006=1", R"(
        mapJump 38 22
        playMidi 3 0
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1 (else) "（まだ着替えの途中じゃないか！）"
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 25 1
        set 12005=1
        choose 3 [26 26 26]
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 23
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        mapJump 38 24
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        addParty 5
        set 12018=1
        subLove 21 4
        addHurt 21 1
        subLove 23 2
        addHurt 23 1
        subLove 24 6
        addHurt 24 3
        subLove 25 6
        addHurt 25 3
        subLove 26 2
        addHurt 26 1
        subLove 27 4
        addHurt 27 1
        subLove 28 4
        addHurt 28 1
        subLove 29 2
        addHurt 29 1
        set 701=2006
        playMidi 108 0
    )"},
    {"answer 2, 29 picked", "chrRnd 21 29; messSelectStart 2", "12004=1 12006=1", R"(
        mapJump 38 22
        playMidi 3 0
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1 (else) "（まだ着替えの途中じゃないか！）"
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 25 1
        set 12005=1
        choose 3 [26 26 26]
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 23
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page 29 1
        page hero 1
        page hero 1
        mapJump 38 24
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        addParty 5
        set 12018=1
        subLove 21 4
        addHurt 21 1
        subLove 23 2
        addHurt 23 1
        subLove 24 6
        addHurt 24 3
        subLove 25 6
        addHurt 25 3
        subLove 26 2
        addHurt 26 1
        subLove 27 4
        addHurt 27 1
        subLove 28 4
        addHurt 28 1
        subLove 29 2
        addHurt 29 1
        set 701=2006
        playMidi 108 0
    )"},
    {"answer 2, 30 picked", "chrRnd 21 30; messSelectStart 2", "12004=1 12006=1", R"(
        mapJump 38 22
        playMidi 3 0
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1 (else) "（まだ着替えの途中じゃないか！）"
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 25 1
        set 12005=1
        choose 3 [26 26 26]
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 23
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page 30 1
        page hero 1
        page hero 1
        mapJump 38 24
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        addParty 5
        set 12018=1
        subLove 21 4
        addHurt 21 1
        subLove 23 2
        addHurt 23 1
        subLove 24 6
        addHurt 24 3
        subLove 25 6
        addHurt 25 3
        subLove 26 2
        addHurt 26 1
        subLove 27 4
        addHurt 27 1
        subLove 28 4
        addHurt 28 1
        subLove 29 2
        addHurt 29 1
        set 701=2006
        playMidi 108 0
    )"},
    {"answer 2, 31 picked", "chrRnd 21 31; messSelectStart 2", "12004=1 12006=1", R"(
        mapJump 38 22
        playMidi 3 0
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1 (else) "（まだ着替えの途中じゃないか！）"
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 25 1
        set 12005=1
        choose 3 [26 26 26]
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 23
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        mapJump 38 24
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        addParty 5
        set 12018=1
        subLove 21 4
        addHurt 21 1
        subLove 23 2
        addHurt 23 1
        subLove 24 6
        addHurt 24 3
        subLove 25 6
        addHurt 25 3
        subLove 26 2
        addHurt 26 1
        subLove 27 4
        addHurt 27 1
        subLove 28 4
        addHurt 28 1
        subLove 29 2
        addHurt 29 1
        set 701=2006
        playMidi 108 0
    )"},
    {"answer 2, no listed answer", "chrRnd 21 noBranch; messSelectStart 2", "12004=1 12006=1", R"(
        mapJump 38 22
        playMidi 3 0
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1 (else) "（まだ着替えの途中じゃないか！）"
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 25 1
        set 12005=1
        choose 3 [26 26 26]
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        mapJump 38 23
        page hero 1
        chrRnd 21 23 26 27 28 29 30 31
        page hero 1
        page hero 1
        mapJump 38 24
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        addParty 5
        set 12018=1
        subLove 21 4
        addHurt 21 1
        subLove 23 2
        addHurt 23 1
        subLove 24 6
        addHurt 24 3
        subLove 25 6
        addHurt 25 3
        subLove 26 2
        addHurt 26 1
        subLove 27 4
        addHurt 27 1
        subLove 28 4
        addHurt 28 1
        subLove 29 2
        addHurt 29 1
        set 701=2006
        playMidi 108 0
    )"},
    {"answer 3, 21 picked", "chrRnd 21 21; messSelectStart 3", "12004=1 12006=1", R"(
        mapJump 38 22
        playMidi 3 0
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1 (else) "（まだ着替えの途中じゃないか！）"
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 25 1
        set 12005=1
        choose 3 [26 26 26]
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        mapJump 38 23
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page hero 1
        mapJump 38 24
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        addParty 5
        set 12019=1
        subLove 21 4
        addHurt 21 3
        subLove 23 4
        addHurt 23 1
        subLove 24 6
        addHurt 24 5
        subLove 25 6
        addHurt 25 5
        subLove 26 2
        addHurt 26 1
        subLove 27 4
        addHurt 27 1
        subLove 28 4
        addHurt 28 1
        subLove 29 2
        addHurt 29 1
        set 701=2006
        playMidi 108 0
    )"},
    {"answer 3, 23 picked", "chrRnd 21 23; messSelectStart 3", "12004=1 12006=1", R"(
        mapJump 38 22
        playMidi 3 0
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1 (else) "（まだ着替えの途中じゃないか！）"
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 25 1
        set 12005=1
        choose 3 [26 26 26]
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        mapJump 38 23
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 23 1
        page hero 1
        page 23 1
        page hero 1
        page hero 1
        mapJump 38 24
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        addParty 5
        set 12019=1
        subLove 21 4
        addHurt 21 3
        subLove 23 4
        addHurt 23 1
        subLove 24 6
        addHurt 24 5
        subLove 25 6
        addHurt 25 5
        subLove 26 2
        addHurt 26 1
        subLove 27 4
        addHurt 27 1
        subLove 28 4
        addHurt 28 1
        subLove 29 2
        addHurt 29 1
        set 701=2006
        playMidi 108 0
    )"},
    {"answer 3, 24 picked", "chrRnd 21 24; messSelectStart 3", "12004=1 12006=1", R"(
        mapJump 38 22
        playMidi 3 0
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1 (else) "（まだ着替えの途中じゃないか！）"
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 25 1
        set 12005=1
        choose 3 [26 26 26]
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        mapJump 38 23
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        page hero 1
        mapJump 38 24
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        addParty 5
        set 12019=1
        subLove 21 4
        addHurt 21 3
        subLove 23 4
        addHurt 23 1
        subLove 24 6
        addHurt 24 5
        subLove 25 6
        addHurt 25 5
        subLove 26 2
        addHurt 26 1
        subLove 27 4
        addHurt 27 1
        subLove 28 4
        addHurt 28 1
        subLove 29 2
        addHurt 29 1
        set 701=2006
        playMidi 108 0
    )"},
    {"answer 3, 26 picked", "chrRnd 21 26; messSelectStart 3", "12004=1 12006=1", R"(
        mapJump 38 22
        playMidi 3 0
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1 (else) "（まだ着替えの途中じゃないか！）"
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 25 1
        set 12005=1
        choose 3 [26 26 26]
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        mapJump 38 23
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        page 26 1
        page hero 1
        mapJump 38 24
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        addParty 5
        set 12019=1
        subLove 21 4
        addHurt 21 3
        subLove 23 4
        addHurt 23 1
        subLove 24 6
        addHurt 24 5
        subLove 25 6
        addHurt 25 5
        subLove 26 2
        addHurt 26 1
        subLove 27 4
        addHurt 27 1
        subLove 28 4
        addHurt 28 1
        subLove 29 2
        addHurt 29 1
        set 701=2006
        playMidi 108 0
    )"},
    {"answer 3, 27 picked", "chrRnd 21 27; messSelectStart 3", "12004=1 12006=1", R"(
        mapJump 38 22
        playMidi 3 0
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1 (else) "（まだ着替えの途中じゃないか！）"
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 25 1
        set 12005=1
        choose 3 [26 26 26]
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        mapJump 38 23
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page hero 1
        mapJump 38 24
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        addParty 5
        set 12019=1
        subLove 21 4
        addHurt 21 3
        subLove 23 4
        addHurt 23 1
        subLove 24 6
        addHurt 24 5
        subLove 25 6
        addHurt 25 5
        subLove 26 2
        addHurt 26 1
        subLove 27 4
        addHurt 27 1
        subLove 28 4
        addHurt 28 1
        subLove 29 2
        addHurt 29 1
        set 701=2006
        playMidi 108 0
    )"},
    {"answer 3, 28 picked", "chrRnd 21 28; messSelectStart 3", "12004=1 12006=1", R"(
        mapJump 38 22
        playMidi 3 0
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1 (else) "（まだ着替えの途中じゃないか！）"
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 25 1
        set 12005=1
        choose 3 [26 26 26]
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        mapJump 38 23
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        mapJump 38 24
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        addParty 5
        set 12019=1
        subLove 21 4
        addHurt 21 3
        subLove 23 4
        addHurt 23 1
        subLove 24 6
        addHurt 24 5
        subLove 25 6
        addHurt 25 5
        subLove 26 2
        addHurt 26 1
        subLove 27 4
        addHurt 27 1
        subLove 28 4
        addHurt 28 1
        subLove 29 2
        addHurt 29 1
        set 701=2006
        playMidi 108 0
    )"},
    {"answer 3, 29 picked", "chrRnd 21 29; messSelectStart 3", "12004=1 12006=1", R"(
        mapJump 38 22
        playMidi 3 0
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1 (else) "（まだ着替えの途中じゃないか！）"
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 25 1
        set 12005=1
        choose 3 [26 26 26]
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        mapJump 38 23
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page 29 1
        page hero 1
        page hero 1
        mapJump 38 24
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        addParty 5
        set 12019=1
        subLove 21 4
        addHurt 21 3
        subLove 23 4
        addHurt 23 1
        subLove 24 6
        addHurt 24 5
        subLove 25 6
        addHurt 25 5
        subLove 26 2
        addHurt 26 1
        subLove 27 4
        addHurt 27 1
        subLove 28 4
        addHurt 28 1
        subLove 29 2
        addHurt 29 1
        set 701=2006
        playMidi 108 0
    )"},
    {"answer 3, 30 picked", "chrRnd 21 30; messSelectStart 3", "12004=1 12006=1", R"(
        mapJump 38 22
        playMidi 3 0
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1 (else) "（まだ着替えの途中じゃないか！）"
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 25 1
        set 12005=1
        choose 3 [26 26 26]
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        mapJump 38 23
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 30 1
        page hero 1
        page 30 1
        page hero 1
        page hero 1
        mapJump 38 24
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        addParty 5
        set 12019=1
        subLove 21 4
        addHurt 21 3
        subLove 23 4
        addHurt 23 1
        subLove 24 6
        addHurt 24 5
        subLove 25 6
        addHurt 25 5
        subLove 26 2
        addHurt 26 1
        subLove 27 4
        addHurt 27 1
        subLove 28 4
        addHurt 28 1
        subLove 29 2
        addHurt 29 1
        set 701=2006
        playMidi 108 0
    )"},
    {"answer 3, 31 picked", "chrRnd 21 31; messSelectStart 3", "12004=1 12006=1", R"(
        mapJump 38 22
        playMidi 3 0
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1 (else) "（まだ着替えの途中じゃないか！）"
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 25 1
        set 12005=1
        choose 3 [26 26 26]
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        mapJump 38 23
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        page hero 1
        mapJump 38 24
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        addParty 5
        set 12019=1
        subLove 21 4
        addHurt 21 3
        subLove 23 4
        addHurt 23 1
        subLove 24 6
        addHurt 24 5
        subLove 25 6
        addHurt 25 5
        subLove 26 2
        addHurt 26 1
        subLove 27 4
        addHurt 27 1
        subLove 28 4
        addHurt 28 1
        subLove 29 2
        addHurt 29 1
        set 701=2006
        playMidi 108 0
    )"},
    {"answer 3, no listed answer", "chrRnd 21 noBranch; messSelectStart 3", "12004=1 12006=1", R"(
        mapJump 38 22
        playMidi 3 0
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page hero 1 (else) "（まだ着替えの途中じゃないか！）"
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page 25 1
        set 12005=1
        choose 3 [26 26 26]
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        mapJump 38 23
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page hero 1
        mapJump 38 24
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        addParty 5
        set 12019=1
        subLove 21 4
        addHurt 21 3
        subLove 23 4
        addHurt 23 1
        subLove 24 6
        addHurt 24 5
        subLove 25 6
        addHurt 25 5
        subLove 26 2
        addHurt 26 1
        subLove 27 4
        addHurt 27 1
        subLove 28 4
        addHurt 28 1
        subLove 29 2
        addHurt 29 1
        set 701=2006
        playMidi 108 0
    )"},
};

// messSelectStart picks among the three answers after choose 3 [26 26 26]. An answer of 0 goes
// straight to 701=2006 without re-adding slot 5 or setting a flag. Answers 1, 2 and 3 each re-add
// slot 5 and set 12017, 12018 or 12019 in turn. Answer 1 issues addLove and subHurt, while 2 and 3
// issue subLove and addHurt, with different amounts. For 24, answer 1 gives addLove 6 and subHurt
// 3, answer 2 gives subLove 6 and addHurt 3, and answer 3 gives subLove 6 and addHurt 5. 30 and 31
// are never adjusted. Answer 2's second query leaves out 24, so picking 24 there yields the
// noBranch lines.
TEST(Chap02Scenes, c2scene20_11) { vrtest::expectCases(c2scene20_11, kC2scene20_11, chap02test::kForm); }

// A run is expected only with 12005=1 and 12006 unset. Every run sets 12006 before choose 2 [14
// 14] and, whatever the answer, ends with the same mapShow line. An answer of 0 adds nothing
// between those two. Answer 1 first removes slot 5 and sets 10045. Then each registered member
// from 21 to 30 leaves, command before mark, which is the reverse of kC2scene20_05; 21's block
// also has a page for 22. That path ends with 701=2008, 12007=1 and setDestination 20800. Answer 2
// sets 12001 and 12008, clears the destination, ends scenario 2000 and sets 701=2099, removing
// nobody even with 10021=1.
const vrtest::SceneCase kC2scene20_13[] = {
    {"before the aftermath: music only", "", "", R"(
        playMidi 108 0
    )"},
    {"offered already: music only", "", "12005=1 12006=1", R"(
        playMidi 108 0
    )"},
    {"21 remarks; no answer: only the map show", "chrRnd 21; messSelectStart 0", "12005=1", R"(
        playMidi 108 0
        mapJump 38 25
        mapJump 38 149
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page hero 1
        page 21 1
        page tavernMaster 1
        page hero 1
        set 12006=1
        choose 2 [14 14]
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"23 remarks; no answer: only the map show", "chrRnd 23; messSelectStart 0", "12005=1", R"(
        playMidi 108 0
        mapJump 38 25
        mapJump 38 149
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 23 1
        page hero 1
        page 23 1
        page tavernMaster 1
        page hero 1
        set 12006=1
        choose 2 [14 14]
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"24 remarks; no answer: only the map show", "chrRnd 24; messSelectStart 0", "12005=1", R"(
        playMidi 108 0
        mapJump 38 25
        mapJump 38 149
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 24 1
        page hero 1
        page 24 1
        page comment 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 12006=1
        choose 2 [14 14]
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"26 remarks; no answer: only the map show", "chrRnd 26; messSelectStart 0", "12005=1", R"(
        playMidi 108 0
        mapJump 38 25
        mapJump 38 149
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page hero 1
        page 26 1
        page tavernMaster 1
        page hero 1
        set 12006=1
        choose 2 [14 14]
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"27 remarks; no answer: only the map show", "chrRnd 27; messSelectStart 0", "12005=1", R"(
        playMidi 108 0
        mapJump 38 25
        mapJump 38 149
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 27 1
        page hero 1
        page 27 1
        page tavernMaster 1
        page hero 1
        set 12006=1
        choose 2 [14 14]
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"28 remarks; no answer: only the map show", "chrRnd 28; messSelectStart 0", "12005=1", R"(
        playMidi 108 0
        mapJump 38 25
        mapJump 38 149
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 28 1
        page hero 1
        page 28 1
        page tavernMaster 1
        page hero 1
        set 12006=1
        choose 2 [14 14]
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"29 remarks; no answer: only the map show", "chrRnd 29; messSelectStart 0", "12005=1", R"(
        playMidi 108 0
        mapJump 38 25
        mapJump 38 149
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 29 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 12006=1
        choose 2 [14 14]
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"30 remarks; no answer: only the map show", "chrRnd 30; messSelectStart 0", "12005=1", R"(
        playMidi 108 0
        mapJump 38 25
        mapJump 38 149
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 30 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 12006=1
        choose 2 [14 14]
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"31 remarks; no answer: only the map show", "chrRnd 31; messSelectStart 0", "12005=1", R"(
        playMidi 108 0
        mapJump 38 25
        mapJump 38 149
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 31 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 12006=1
        choose 2 [14 14]
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"no listed answer: 25 and the hero; no answer", "chrRnd noBranch; messSelectStart 0", "12005=1", R"(
        playMidi 108 0
        mapJump 38 25
        mapJump 38 149
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 25 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 12006=1
        choose 2 [14 14]
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"accepted with everyone: 25 out first, then the stay-behind, commands before marks", "chrRnd 21; messSelectStart 1", "12005=1 10021=1 10022=1 10023=1 10024=1 10025=1 10026=1 10027=1 10028=1 10029=1 10030=1 10031=1", R"(
        playMidi 108 0
        mapJump 38 25
        mapJump 38 149
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page hero 1
        page 21 1
        page tavernMaster 1
        page hero 1
        set 12006=1
        choose 2 [14 14]
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page tavernMaster 1
        removeParty 5
        set 10045=1
        page 21 1
        page hero 1
        page 21 1
        page 22 1
        removeParty 1
        set 10041=1
        removeParty 2
        set 10042=1
        page 23 1
        removeParty 3
        set 10043=1
        page 24 1
        removeParty 4
        set 10044=1
        page 26 1
        removeParty 6
        set 10046=1
        page 27 1
        removeParty 7
        set 10047=1
        page 28 1
        removeParty 8
        set 10048=1
        page 30 1
        removeParty 10
        set 10050=1
        page hero 1
        page 29 1
        page 31 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 701=2008
        set 12007=1
        setDestination 20800
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"accepted with nobody: the hero's page for 25 alone", "chrRnd 21; messSelectStart 1", "12005=1", R"(
        playMidi 108 0
        mapJump 38 25
        mapJump 38 149
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page hero 1
        page 21 1
        page tavernMaster 1
        page hero 1
        set 12006=1
        choose 2 [14 14]
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page 25 1
        page hero 1
        page tavernMaster 1
        removeParty 5
        set 10045=1
        page hero 1
        page hero 1
        page tavernMaster 1
        page hero 1
        set 701=2008
        set 12007=1
        setDestination 20800
        mapShow 78 0 1 10 0 0 0 2
    )"},
    {"declined: the scenario ends", "chrRnd 21; messSelectStart 2", "12005=1 10021=1", R"(
        playMidi 108 0
        mapJump 38 25
        mapJump 38 149
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page hero 1
        page 25 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 21 1
        page hero 1
        page 21 1
        page tavernMaster 1
        page hero 1
        set 12006=1
        choose 2 [14 14]
        page hero 1
        page tavernMaster 1
        page hero 1
        page tavernMaster 1
        page 25 1
        set 12001=1
        set 12008=1
        clearDestination
        endScenario 2000
        set 701=2099
        mapShow 78 0 1 10 0 0 0 2
    )"},
};

// The remark branches differ by more than the speaker. 24 adds a comment page after its second
// line, and 26 speaks once, after a hero page. 29, 30 and 31 speak once, and 21, 23, 27 and 28
// speak twice around a hero page. noBranch gives 25 a single page. A change to the remark lines
// therefore means checking each chrRnd row. In the accepted rows, 29 and 31 speak between two hero
// pages but never leave. With nobody registered, the hero's two pages follow the slot 5 removal
// directly.
TEST(Chap02Scenes, c2scene20_13) { vrtest::expectCases(c2scene20_13, kC2scene20_13, chap02test::kForm); }
} // namespace
