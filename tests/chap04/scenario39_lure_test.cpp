// Scenario 39's lure: the item, characters 21 and 22 leaving, the three
// answers on the disguise (only the first sets flag 13907) and no answer,
// the guest member 19 joining, character 29's page by her in-party
// register read as = 1, and each pick's rows and answer for nobody.
#include <gtest/gtest.h>

#include "chap04_cases.h"

namespace {

// Rows for the lure. Seven picks come before the answer, and an eighth comes after answer 2 only.
// The fifth pick offers ids 23 to 29, so 30 there gets nobody's rows (21 1, 22 1, hero 1,
// s39Stranger 1). Answer 1 sets 13907 and addLove 21 1. Answer 2 adds addHurt 21 2. Answer 3 gives
// subLove 21 1 and addHurt 21 3. Answer 0 skips clearCG and all of these. Every row removes
// members 1 and 2, sets 13906, adds member 19 and sets 701=3908. With 10029 at 1, the third pick's
// rows gain 29 1, raising the count from 8 to 9; at 2 they do not.
const vrtest::SceneCase kC4scene39_12[] = {
    {"praised, 29 along: her page, the pick rows 23 and 29", "chrRnd 21 21 21 23 23 23 23; messSelectStart 1", "10029=1", R"(
        playMidi 10 0
        anyOrder 3: s39Stranger 2, hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 6: 21 1, s39Stranger 4, hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 6: 21 1, hero 2, s39Stranger 3
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 9: 21 1, s39Stranger 4, hero 3, 29 1
        stopMidi -1
        mapJump 231 2
        page 21 1
        playMidi 2 0
        mapJump 231 3
        page hero 1
        mapJump 231 4
        page 21 1
        chrRnd 23 24 25 26 27 28 29 30 31
        anyOrder 3: 23 1, 21 2
        chrRnd 23 24 25 26 27 28 29
        anyOrder 7: 23 2, hero 2, 21 1, 22 1, s39Stranger 1
        mapJump 231 5
        page parameter 1
        addItem 101 1
        anyOrder 5: 21 2, hero 1, s39Stranger 2
        mapJump 231 6
        anyOrder 5: 21 3, s39Innkeeper 2
        removeParty 1
        removeParty 2
        mapJump 231 7
        page 21 1
        page hero 1
        mapJump 231 8
        chrRnd 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        mapJump 231 9
        playMidi 3 0
        drawBU 1 4 1 1
        page 21 1
        chrRnd 23 24 25 26 27 28 29 30 31
        anyOrder 3: 23 1, hero 1, 21 1
        choose 3 [18 18 18]
        page hero 1
        page 21 1
        clearCG 1
        set 13907=1
        addLove 21 1
        anyOrder 3: 21 2, s39Stranger 1
        set 13906=1
        mapJump 231 10
        page partyParameter 1
        addParty 19
        mapJump 231 11
        page hero 1
        set 701=3908
    )"},
    {"praised, nobody picked: the hero's, the stranger's, the hero's two pages", "chrRnd noBranch noBranch noBranch noBranch noBranch noBranch noBranch; messSelectStart 1", "10029=2", R"(
        playMidi 10 0
        anyOrder 3: s39Stranger 2, hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 6: hero 2, s39Stranger 4
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 5: hero 2, s39Stranger 3
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 7: s39Stranger 4, hero 3
        stopMidi -1
        mapJump 231 2
        page 21 1
        playMidi 2 0
        mapJump 231 3
        page hero 1
        mapJump 231 4
        page 21 1
        chrRnd 23 24 25 26 27 28 29 30 31
        anyOrder 3: s39Stranger 1, 21 2
        chrRnd 23 24 25 26 27 28 29
        anyOrder 4: 21 1, 22 1, hero 1, s39Stranger 1
        mapJump 231 5
        page parameter 1
        addItem 101 1
        anyOrder 5: 21 2, hero 1, s39Stranger 2
        mapJump 231 6
        anyOrder 5: 21 3, s39Innkeeper 2
        removeParty 1
        removeParty 2
        mapJump 231 7
        page 21 1
        page hero 1
        mapJump 231 8
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page hero 1
        mapJump 231 9
        playMidi 3 0
        drawBU 1 4 1 1
        page 21 1
        chrRnd 23 24 25 26 27 28 29 30 31
        page hero 1
        page 21 1
        choose 3 [18 18 18]
        page hero 1
        page 21 1
        clearCG 1
        set 13907=1
        addLove 21 1
        anyOrder 3: 21 2, s39Stranger 1
        set 13906=1
        mapJump 231 10
        page partyParameter 1
        addParty 19
        mapJump 231 11
        page hero 1
        set 701=3908
    )"},
    {"refusing to judge: character 31's nine pages", "chrRnd 21 21 21 23 25 29 23 31; messSelectStart 2", "", R"(
        playMidi 10 0
        anyOrder 3: s39Stranger 2, hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 6: 21 1, s39Stranger 4, hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 6: 21 1, hero 2, s39Stranger 3
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 8: 21 1, s39Stranger 4, hero 3
        stopMidi -1
        mapJump 231 2
        page 21 1
        playMidi 2 0
        mapJump 231 3
        page hero 1
        mapJump 231 4
        page 21 1
        chrRnd 23 24 25 26 27 28 29 30 31
        anyOrder 3: 23 1, 21 2
        chrRnd 23 24 25 26 27 28 29
        anyOrder 7: 25 2, 21 2, 22 1, hero 1, s39Stranger 1
        mapJump 231 5
        page parameter 1
        addItem 101 1
        anyOrder 5: 21 2, hero 1, s39Stranger 2
        mapJump 231 6
        anyOrder 5: 21 3, s39Innkeeper 2
        removeParty 1
        removeParty 2
        mapJump 231 7
        page 21 1
        page hero 1
        mapJump 231 8
        chrRnd 23 24 25 26 27 28 29 30 31
        anyOrder 6: 29 3, hero 3
        mapJump 231 9
        playMidi 3 0
        drawBU 1 4 1 1
        page 21 1
        chrRnd 23 24 25 26 27 28 29 30 31
        anyOrder 3: 23 1, hero 1, 21 1
        choose 3 [18 18 18]
        clearCG 1
        anyOrder 8: hero 4, 21 4
        chrRnd 23 24 25 26 27 28 29 30 31
        anyOrder 9: 31 4, 21 2, hero 3
        addHurt 21 2
        anyOrder 3: 21 2, s39Stranger 1
        set 13906=1
        mapJump 231 10
        page partyParameter 1
        addParty 19
        mapJump 231 11
        page hero 1
        set 701=3908
    )"},
    {"refusing to judge: character 29's four pages", "chrRnd 21 21 21 23 26 30 23 29; messSelectStart 2", "", R"(
        playMidi 10 0
        anyOrder 3: s39Stranger 2, hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 6: 21 1, s39Stranger 4, hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 6: 21 1, hero 2, s39Stranger 3
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 8: 21 1, s39Stranger 4, hero 3
        stopMidi -1
        mapJump 231 2
        page 21 1
        playMidi 2 0
        mapJump 231 3
        page hero 1
        mapJump 231 4
        page 21 1
        chrRnd 23 24 25 26 27 28 29 30 31
        anyOrder 3: 23 1, 21 2
        chrRnd 23 24 25 26 27 28 29
        anyOrder 6: 26 1, 21 2, 22 1, hero 1, s39Stranger 1
        mapJump 231 5
        page parameter 1
        addItem 101 1
        anyOrder 5: 21 2, hero 1, s39Stranger 2
        mapJump 231 6
        anyOrder 5: 21 3, s39Innkeeper 2
        removeParty 1
        removeParty 2
        mapJump 231 7
        page 21 1
        page hero 1
        mapJump 231 8
        chrRnd 23 24 25 26 27 28 29 30 31
        anyOrder 5: 30 3, hero 2
        mapJump 231 9
        playMidi 3 0
        drawBU 1 4 1 1
        page 21 1
        chrRnd 23 24 25 26 27 28 29 30 31
        anyOrder 3: 23 1, hero 1, 21 1
        choose 3 [18 18 18]
        clearCG 1
        anyOrder 8: hero 4, 21 4
        chrRnd 23 24 25 26 27 28 29 30 31
        anyOrder 4: 29 2, 21 1, hero 1
        addHurt 21 2
        anyOrder 3: 21 2, s39Stranger 1
        set 13906=1
        mapJump 231 10
        page partyParameter 1
        addParty 19
        mapJump 231 11
        page hero 1
        set 701=3908
    )"},
    {"refusing to judge: character 23's two pages", "chrRnd 21 21 21 23 27 31 23 23; messSelectStart 2", "", R"(
        playMidi 10 0
        anyOrder 3: s39Stranger 2, hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 6: 21 1, s39Stranger 4, hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 6: 21 1, hero 2, s39Stranger 3
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 8: 21 1, s39Stranger 4, hero 3
        stopMidi -1
        mapJump 231 2
        page 21 1
        playMidi 2 0
        mapJump 231 3
        page hero 1
        mapJump 231 4
        page 21 1
        chrRnd 23 24 25 26 27 28 29 30 31
        anyOrder 3: 23 1, 21 2
        chrRnd 23 24 25 26 27 28 29
        anyOrder 5: 27 1, 21 1, 22 1, hero 1, s39Stranger 1
        mapJump 231 5
        page parameter 1
        addItem 101 1
        anyOrder 5: 21 2, hero 1, s39Stranger 2
        mapJump 231 6
        anyOrder 5: 21 3, s39Innkeeper 2
        removeParty 1
        removeParty 2
        mapJump 231 7
        page 21 1
        page hero 1
        mapJump 231 8
        chrRnd 23 24 25 26 27 28 29 30 31
        anyOrder 3: 31 2, hero 1
        mapJump 231 9
        playMidi 3 0
        drawBU 1 4 1 1
        page 21 1
        chrRnd 23 24 25 26 27 28 29 30 31
        anyOrder 3: 23 1, hero 1, 21 1
        choose 3 [18 18 18]
        clearCG 1
        anyOrder 8: hero 4, 21 4
        chrRnd 23 24 25 26 27 28 29 30 31
        page 23 1
        page hero 1
        addHurt 21 2
        anyOrder 3: 21 2, s39Stranger 1
        set 13906=1
        mapJump 231 10
        page partyParameter 1
        addParty 19
        mapJump 231 11
        page hero 1
        set 701=3908
    )"},
    {"refusing to judge: nobody picked, 30 at the step of ids 23 to 29", "chrRnd 21 21 21 23 30 24 23 noBranch; messSelectStart 2", "", R"(
        playMidi 10 0
        anyOrder 3: s39Stranger 2, hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 6: 21 1, s39Stranger 4, hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 6: 21 1, hero 2, s39Stranger 3
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 8: 21 1, s39Stranger 4, hero 3
        stopMidi -1
        mapJump 231 2
        page 21 1
        playMidi 2 0
        mapJump 231 3
        page hero 1
        mapJump 231 4
        page 21 1
        chrRnd 23 24 25 26 27 28 29 30 31
        anyOrder 3: 23 1, 21 2
        chrRnd 23 24 25 26 27 28 29
        anyOrder 4: 21 1, 22 1, hero 1, s39Stranger 1
        mapJump 231 5
        page parameter 1
        addItem 101 1
        anyOrder 5: 21 2, hero 1, s39Stranger 2
        mapJump 231 6
        anyOrder 5: 21 3, s39Innkeeper 2
        removeParty 1
        removeParty 2
        mapJump 231 7
        page 21 1
        page hero 1
        mapJump 231 8
        chrRnd 23 24 25 26 27 28 29 30 31
        page 24 1
        page hero 1
        mapJump 231 9
        playMidi 3 0
        drawBU 1 4 1 1
        page 21 1
        chrRnd 23 24 25 26 27 28 29 30 31
        anyOrder 3: 23 1, hero 1, 21 1
        choose 3 [18 18 18]
        clearCG 1
        anyOrder 8: hero 4, 21 4
        chrRnd 23 24 25 26 27 28 29 30 31
        addHurt 21 2
        anyOrder 3: 21 2, s39Stranger 1
        set 13906=1
        mapJump 231 10
        page partyParameter 1
        addParty 19
        mapJump 231 11
        page hero 1
        set 701=3908
    )"},
    {"the backhanded compliment", "chrRnd 21 21 21 23 31 28 23; messSelectStart 3", "", R"(
        playMidi 10 0
        anyOrder 3: s39Stranger 2, hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 6: 21 1, s39Stranger 4, hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 6: 21 1, hero 2, s39Stranger 3
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 8: 21 1, s39Stranger 4, hero 3
        stopMidi -1
        mapJump 231 2
        page 21 1
        playMidi 2 0
        mapJump 231 3
        page hero 1
        mapJump 231 4
        page 21 1
        chrRnd 23 24 25 26 27 28 29 30 31
        anyOrder 3: 23 1, 21 2
        chrRnd 23 24 25 26 27 28 29
        anyOrder 4: 21 1, 22 1, hero 1, s39Stranger 1
        mapJump 231 5
        page parameter 1
        addItem 101 1
        anyOrder 5: 21 2, hero 1, s39Stranger 2
        mapJump 231 6
        anyOrder 5: 21 3, s39Innkeeper 2
        removeParty 1
        removeParty 2
        mapJump 231 7
        page 21 1
        page hero 1
        mapJump 231 8
        chrRnd 23 24 25 26 27 28 29 30 31
        page 28 1
        page hero 1
        mapJump 231 9
        playMidi 3 0
        drawBU 1 4 1 1
        page 21 1
        chrRnd 23 24 25 26 27 28 29 30 31
        anyOrder 3: 23 1, hero 1, 21 1
        choose 3 [18 18 18]
        clearCG 1
        anyOrder 6: hero 3, 21 3
        subLove 21 1
        addHurt 21 3
        anyOrder 3: 21 2, s39Stranger 1
        set 13906=1
        mapJump 231 10
        page partyParameter 1
        addParty 19
        mapJump 231 11
        page hero 1
        set 701=3908
    )"},
    {"no answer: the picture stays, nothing of the answers", "chrRnd 21 21 21 23 28 25 23; messSelectStart 0", "", R"(
        playMidi 10 0
        anyOrder 3: s39Stranger 2, hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 6: 21 1, s39Stranger 4, hero 1
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 6: 21 1, hero 2, s39Stranger 3
        chrRnd 21 23 24 25 26 27 28 29 30 31
        anyOrder 8: 21 1, s39Stranger 4, hero 3
        stopMidi -1
        mapJump 231 2
        page 21 1
        playMidi 2 0
        mapJump 231 3
        page hero 1
        mapJump 231 4
        page 21 1
        chrRnd 23 24 25 26 27 28 29 30 31
        anyOrder 3: 23 1, 21 2
        chrRnd 23 24 25 26 27 28 29
        anyOrder 5: 28 1, 21 1, 22 1, hero 1, s39Stranger 1
        mapJump 231 5
        page parameter 1
        addItem 101 1
        anyOrder 5: 21 2, hero 1, s39Stranger 2
        mapJump 231 6
        anyOrder 5: 21 3, s39Innkeeper 2
        removeParty 1
        removeParty 2
        mapJump 231 7
        page 21 1
        page hero 1
        mapJump 231 8
        chrRnd 23 24 25 26 27 28 29 30 31
        page 25 1
        page hero 1
        mapJump 231 9
        playMidi 3 0
        drawBU 1 4 1 1
        page 21 1
        chrRnd 23 24 25 26 27 28 29 30 31
        anyOrder 3: 23 1, hero 1, 21 1
        choose 3 [18 18 18]
        anyOrder 3: 21 2, s39Stranger 1
        set 13906=1
        mapJump 231 10
        page partyParameter 1
        addParty 19
        mapJump 231 11
        page hero 1
        set 701=3908
    )"},
};

} // namespace

// Runs the lure rows. In the answer 2 rows, the eighth pick's output sits between anyOrder 8: hero
// 4, 21 4 and addHurt 21 2: pick 31 gives 31 4, 21 2, hero 3, and nobody gives nothing there.
TEST(Chap04Scenario39Scenes, c4scene39_12) { vrtest::expectCases(c4scene39_12, kC4scene39_12, chap04test::kForm); }
