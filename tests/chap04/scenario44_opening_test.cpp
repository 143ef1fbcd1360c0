// Scenario 44's opening: slot 1 by character 25 in the party (= 1, a 2
// counting as out), the flyer brought at the tavern or as the sister
// leaves, with the companions' remarks by who is present; the boutique's
// judges by who is present and the three answers; the dress bought with
// either answer (the purse untested), refused once and again.
#include <gtest/gtest.h>

#include "chap04_cases.h"

namespace {

// Start of scenario 44, appended near the end of every slot 1–3 case, just before setDestination
// 11000.
#define START_44 "set 14400=1\nstartScenario 4400\nset 701=4400\n"
// Tavern opening used by slot 1's case with 10025 at 1 and by every c4scene44_02 case; the 10025=2
// case and slot 3 begin instead with the point 246, 250 sequence.
#define SISTER_AT_TAVERN "playMidi 3 0\nmapJump 38 246\nmapJump 38 247\npage s44Sister 1\npage 25 1\n"
// The flyer pages, placed between the first companion remark and the second isAlone query.
#define FLYER "page 25 1\npage 25 1\npage s44Sister 1\npage 25 1\npage hero 1\n"
// The sister runs off and the tavern master speaks, closing each tavern-path trace before
// START_44; the point-250 path has no such block.
#define SISTER_RUNS_OFF \
    "page s44Sister 1\npage s44Sister 1\npage s44Sister 1\npage 25 1\nmapJump 38 248\nmapJump 38 251\n" \
    "page 25 1\npage 25 1\npage 25 1\npage tavernMaster 1\n"

// Slot 1 cases, both answering "isAlone 1 1" for the hero alone. With 10025 at 1 the tavern path
// runs, and both of its isAlone lists leave out 25. With 10025 at 2 the run passes points 250,
// 249, 248, 251 and 252. Its second isAlone there adds 25 to the list, and the hero's page
// follows.
const vrtest::SceneCase kC4scene44_01[] = {
    {"character 25 in the party: slot 2, the hero alone", "isAlone 1 1", "10025=1", SISTER_AT_TAVERN R"(
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page s44Sister 1
        page hero 1
    )" FLYER R"(
        isAlone 21 23 24 26 27 28 29 (== 1)
        page hero 1
        page 25 1
        page 25 1
        page hero 1
    )" SISTER_RUNS_OFF START_44 "setDestination 11000\n"},
    {"character 25's register at 2: slot 3, the hero alone", "isAlone 1 1", "10025=2", R"(
        playMidi 3 0
        mapJump 38 246
        page 25 1
        mapJump 38 250
        page s44Sister 1
        page hero 1
        mapJump 38 249
        page s44Sister 1
        page 25 1
        page s44Sister 1
        mapJump 38 248
        page hero 1
        page 25 1
        mapJump 38 251
        page hero 1
        page 25 1
        mapJump 38 252
        page hero 1
        isAlone 21 23 24 26 27 28 29 (== 1)
        page hero 1
        page 25 1
        page 25 1
        page hero 1
        page 25 1
        page 25 1
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        page hero 1
    )" START_44 "setDestination 11000\n"},
};

// c4scene44_02 has company at both isAlone queries and makes two picks. The first pick comes after
// the sister's page: 31 makes the sister speak again before 31's page, 23 speaks at once, and 25,
// which is not in that list, gives no page, as noBranch does. The second pick comes after the
// flyer and is answered by 26 with four pages, by 28 with 28, 28, 25, by 21 with 21, 25, 21 and by
// 29 with 29, 25.
const vrtest::SceneCase kC4scene44_02[] = {
    {"company: character 31 answers after the sister; character 26's four pages", "isAlone 0 0; chrRnd 31 26", "", SISTER_AT_TAVERN R"(
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page s44Sister 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page s44Sister 1
        page 31 1
    )" FLYER R"(
        isAlone 21 23 24 26 27 28 29 (== 1)
        chrRnd 21 23 24 26 27 28 29
        page 26 1
        page 25 1
        page 25 1
        page 26 1
    )" SISTER_RUNS_OFF START_44 "setDestination 11000\n"},
    {"company: character 23 answers; character 28, then 25", "isAlone 0 0; chrRnd 23 28", "", SISTER_AT_TAVERN R"(
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page s44Sister 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
        page 23 1
    )" FLYER R"(
        isAlone 21 23 24 26 27 28 29 (== 1)
        chrRnd 21 23 24 26 27 28 29
        page 28 1
        page 28 1
        page 25 1
    )" SISTER_RUNS_OFF START_44 "setDestination 11000\n"},
    {"company: nobody answers; character 21's three pages", "isAlone 0 0; chrRnd noBranch 21", "", SISTER_AT_TAVERN R"(
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page s44Sister 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
    )" FLYER R"(
        isAlone 21 23 24 26 27 28 29 (== 1)
        chrRnd 21 23 24 26 27 28 29
        page 21 1
        page 25 1
        page 21 1
    )" SISTER_RUNS_OFF START_44 "setDestination 11000\n"},
    {"company: character 25 picked gives no page; character 29's two", "isAlone 0 0; chrRnd 25 29", "", SISTER_AT_TAVERN R"(
        isAlone 21 23 24 26 27 28 29 30 31 (== 1)
        page s44Sister 1
        page hero 1
        chrRnd 21 23 24 26 27 28 29 30 31
    )" FLYER R"(
        isAlone 21 23 24 26 27 28 29 (== 1)
        chrRnd 21 23 24 26 27 28 29
        page 29 1
        page 25 1
    )" SISTER_RUNS_OFF START_44 "setDestination 11000\n"},
};

// Point-250 opening, from the sister through point 252 and the first isAlone; kC4scene44_01's
// 10025=2 case spells out the same sequence.
#define SLOT_3_TO_7 \
    "playMidi 3 0\nmapJump 38 246\npage 25 1\nmapJump 38 250\npage s44Sister 1\npage hero 1\nmapJump 38 249\n" \
    "page s44Sister 1\npage 25 1\npage s44Sister 1\nmapJump 38 248\npage hero 1\npage 25 1\nmapJump 38 251\n" \
    "page hero 1\npage 25 1\nmapJump 38 252\npage hero 1\nisAlone 21 23 24 26 27 28 29 (== 1)\n"

// c4scene44_03 cases. The first pick is over 21, 23–24 and 26–29, and 25's two pages always close
// it. An isAlone that adds 25 to its list follows, then a second pick over the first list. "chrRnd
// 27 29" traces 27, 25, 27, 25, 25 for the first pick and 25, 29, hero, 29 for the second.
// noBranch at both picks leaves only 25's two pages.
const vrtest::SceneCase kC4scene44_03[] = {
    {"company: character 27's three pages, character 29's four", "isAlone 0 0; chrRnd 27 29", "", SLOT_3_TO_7 R"(
        chrRnd 21 23 24 26 27 28 29
        page 27 1
        page 25 1
        page 27 1
        page 25 1
        page 25 1
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        chrRnd 21 23 24 26 27 28 29
        page 25 1
        page 29 1
        page hero 1
        page 29 1
    )" START_44 "setDestination 11000\n"},
    {"company: nobody at either pick", "isAlone 0 0; chrRnd noBranch noBranch", "", SLOT_3_TO_7 R"(
        chrRnd 21 23 24 26 27 28 29
        page 25 1
        page 25 1
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        chrRnd 21 23 24 26 27 28 29
    )" START_44 "setDestination 11000\n"},
    {"company: character 24's three, then character 28's four", "isAlone 0 0; chrRnd 24 28", "", SLOT_3_TO_7 R"(
        chrRnd 21 23 24 26 27 28 29
        page 24 1
        page 25 1
        page 24 1
        page 25 1
        page 25 1
        isAlone 21 23 24 25 26 27 28 29 (== 1)
        chrRnd 21 23 24 26 27 28 29
        page 28 1
        page hero 1
        page 28 1
        page hero 1
    )" START_44 "setDestination 11000\n"},
};

// Boutique close, appended to every slot-6 case: 14418, the jump to map 37 point 81, and 701=4402.
#define BOUTIQUE_END "set 14418=1\nmapJump 37 81\nset 701=4402\n"

// Slot 6. When the first isAlone, over 21 and 23–31, reads 1, only the hero's pages play.
// Otherwise a second isAlone over 21 and 23–28 decides the path. At 1, the pages come from 30, 31
// and 29 by their registers: 30 with 31 gives the longest exchange, 10031 at 2 counts as out, and
// 31 is chosen over 29. At 0, picks run around the three-way choice. Answer 1 adds 1 affection and
// takes 1 hurt for character 0, and answer 2 lowers affection by 1 even with no pick.
const vrtest::SceneCase kC4scene44_06[] = {
    {"the hero alone", "isAlone 1", "10030=1", R"(
        playMidi 103 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        page hero 1
    )" BOUTIQUE_END},
    {"only characters 30 and 31 of the seven-less party: their nine pages", "isAlone 0 1", "10029=1 10030=1 10031=1", R"(
        playMidi 103 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        isAlone 21 23 24 25 26 27 28 (== 1)
        page hero 1
        page 30 1
        page hero 1
        page 30 1
        page 31 1
        page hero 1
        page 31 1
        page 30 1
        page 30 1
        page hero 1
    )" BOUTIQUE_END},
    {"character 30 alone among them", "isAlone 0 1", "10030=1 10031=2", R"(
        playMidi 103 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        isAlone 21 23 24 25 26 27 28 (== 1)
        page hero 1
        page 30 1
        page hero 1
        page 30 1
    )" BOUTIQUE_END},
    {"character 31", "isAlone 0 1", "10031=1 10029=1", R"(
        playMidi 103 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        isAlone 21 23 24 25 26 27 28 (== 1)
        page hero 1
        page 31 1
        page hero 1
    )" BOUTIQUE_END},
    {"character 29", "isAlone 0 1", "10029=1", R"(
        playMidi 103 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        isAlone 21 23 24 25 26 27 28 (== 1)
        page hero 1
        page 29 1
    )" BOUTIQUE_END},
    {"nobody of them", "isAlone 0 1", "", R"(
        playMidi 103 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        isAlone 21 23 24 25 26 27 28 (== 1)
        page hero 1
    )" BOUTIQUE_END},
    {"answer 1, with character 29: gladly; affection and hurt of character 0", "isAlone 0 0; chrRnd 27 25 noBranch 23; messSelectStart 1",
     "10029=1", R"(
        playMidi 103 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        isAlone 21 23 24 25 26 27 28 (== 1)
        chrRnd 21 23 24 25 26 27 28
        page 27 1
        page hero 1
        page 27 1
        page hero 1
        page 27 1
        page 29 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 25 1
        page 29 1
        page hero 1
        page 25 1
        page 29 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28
        page hero 1
        chrRnd 21 23 24 25 26 27 28
        page 23 1
        page hero 1
        choose 3 [36 36 36]
        page hero 1
        addLove 0 1
        subHurt 0 1
    )" BOUTIQUE_END},
    {"answer 2, character 24 then nobody: her own page; affection down", "isAlone 0 0; chrRnd 24 noBranch 21 24 noBranch; messSelectStart 2",
     "10029=2", R"(
        playMidi 103 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        isAlone 21 23 24 25 26 27 28 (== 1)
        chrRnd 21 23 24 25 26 27 28
        page 24 1
        page hero 1
        page 24 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28
        page hero 1
        chrRnd 21 23 24 25 26 27 28
        page 21 1
        choose 3 [36 36 36]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 24 1
        page hero 1
        chrRnd 21 23 25 26 27 28 29 30 31
        page 24 1
        subLove 0 1
    )" BOUTIQUE_END},
    {"answer 2, character 25: the first of 23, 21 and 30 present speaks", "isAlone 0 0; chrRnd 0 0 0 25; messSelectStart 2",
     "10021=1 10030=1", R"(
        playMidi 103 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        isAlone 21 23 24 25 26 27 28 (== 1)
        chrRnd 21 23 24 25 26 27 28
        page hero 1
        chrRnd 21 23 24 25 26 27 28
        page hero 1
        chrRnd 21 23 24 25 26 27 28
        choose 3 [36 36 36]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 25 1
        page hero 1
        page 21 1
        subLove 0 1
    )" BOUTIQUE_END},
    {"answer 2, character 25 with none of them: her own page", "isAlone 0 0; chrRnd 0 0 0 25; messSelectStart 2", "10023=2", R"(
        playMidi 103 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        isAlone 21 23 24 25 26 27 28 (== 1)
        chrRnd 21 23 24 25 26 27 28
        page hero 1
        chrRnd 21 23 24 25 26 27 28
        page hero 1
        chrRnd 21 23 24 25 26 27 28
        choose 3 [36 36 36]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 25 1
        page hero 1
        page 25 1
        subLove 0 1
    )" BOUTIQUE_END},
    {"answer 2, character 28 then nobody of 21, 23 and 30: hers", "isAlone 0 0; chrRnd 0 0 0 28 noBranch; messSelectStart 2", "", R"(
        playMidi 103 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        isAlone 21 23 24 25 26 27 28 (== 1)
        chrRnd 21 23 24 25 26 27 28
        page hero 1
        chrRnd 21 23 24 25 26 27 28
        page hero 1
        chrRnd 21 23 24 25 26 27 28
        choose 3 [36 36 36]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 28 1
        page hero 1
        chrRnd 21 23 30
        page 28 1
        subLove 0 1
    )" BOUTIQUE_END},
    {"answer 2, character 31 then nobody: her pages again", "isAlone 0 0; chrRnd 0 0 0 31 noBranch; messSelectStart 2", "", R"(
        playMidi 103 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        isAlone 21 23 24 25 26 27 28 (== 1)
        chrRnd 21 23 24 25 26 27 28
        page hero 1
        chrRnd 21 23 24 25 26 27 28
        page hero 1
        chrRnd 21 23 24 25 26 27 28
        choose 3 [36 36 36]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        page 31 1
        page hero 1
        page 31 1
        page hero 1
        chrRnd 21 23 24 25 26 27 28 29 30
        page 31 1
        page hero 1
        subLove 0 1
    )" BOUTIQUE_END},
    {"answer 2, nobody picked: no page, affection down", "isAlone 0 0; chrRnd 0 0 0 noBranch; messSelectStart 2", "", R"(
        playMidi 103 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        isAlone 21 23 24 25 26 27 28 (== 1)
        chrRnd 21 23 24 25 26 27 28
        page hero 1
        chrRnd 21 23 24 25 26 27 28
        page hero 1
        chrRnd 21 23 24 25 26 27 28
        choose 3 [36 36 36]
        page hero 1
        chrRnd 21 23 24 25 26 27 28 30 31
        subLove 0 1
    )" BOUTIQUE_END},
    {"answer 3, character 24 worded by her alone test", "isAlone 0 0 1; chrRnd 0 0 0 24; messSelectStart 3", "", R"(
        playMidi 103 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        isAlone 21 23 24 25 26 27 28 (== 1)
        chrRnd 21 23 24 25 26 27 28
        page hero 1
        chrRnd 21 23 24 25 26 27 28
        page hero 1
        chrRnd 21 23 24 25 26 27 28
        choose 3 [36 36 36]
        page hero 1
        chrRnd 21 23 24 25 26 27 28
        isAlone 21 23 25 26 27 28 (== 1)
        page 24 1 (alone) "一人で待つんですか？"
        page hero 1
        page 24 1
        page hero 1
        page 24 1
    )" BOUTIQUE_END},
    {"answer 3, character 28's eight pages", "isAlone 0 0; chrRnd 0 0 0 28; messSelectStart 3", "", R"(
        playMidi 103 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        isAlone 21 23 24 25 26 27 28 (== 1)
        chrRnd 21 23 24 25 26 27 28
        page hero 1
        chrRnd 21 23 24 25 26 27 28
        page hero 1
        chrRnd 21 23 24 25 26 27 28
        choose 3 [36 36 36]
        page hero 1
        chrRnd 21 23 24 25 26 27 28
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
        page 28 1
        page hero 1
    )" BOUTIQUE_END},
    {"no answer: straight to the end", "isAlone 0 0; chrRnd 0 0 0; messSelectStart 0", "", R"(
        playMidi 103 0
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
        isAlone 21 23 24 25 26 27 28 (== 1)
        chrRnd 21 23 24 25 26 27 28
        page hero 1
        chrRnd 21 23 24 25 26 27 28
        page hero 1
        chrRnd 21 23 24 25 26 27 28
        choose 3 [36 36 36]
    )" BOUTIQUE_END},
};

// Sale, appended only to slot-7 answers 1 and 2: after the clerk exchange it adds item 112, takes
// 5000 gold, writes 14407 and calls evtSet 41 1.
#define SALE "page hero 1\npage s44Clerk 1\npage hero 1\npage s44Clerk 1\npage hero 1\npage s44Clerk 1\npage hero 1\npage s44Clerk 1\n" \
             "page hero 1\npage parameter 1\naddItem 112 1\nsubGold 5000\nset 14407=1\nevtSet 41 1\n"

// Slot 7 cases, where flag 14408 changes the jumps. Answer 1 goes to point 2 at first and to point
// 10 when 14408 is 2. Answer 2 passes point 3 only when 14408 is 0. Answer 3 plays the full
// refusal at first and sets 14408=1. With 14408 at 1, answer 3 drops the hero's page and point 3
// and does not write the flag again. No answer ends at the choice.
const vrtest::SceneCase kC4scene44_07[] = {
    {"answer 1, first time: point 2, bought with no gold asked", "messSelectStart 1", "", R"(
        playMidi 109 -1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        mapJump 442 2
    )" SALE},
    {"answer 1 after a refusal (2): point 10", "messSelectStart 1", "14408=2", R"(
        playMidi 109 -1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        mapJump 442 10
    )" SALE},
    {"answer 2, first time: the clerk's approach", "messSelectStart 2", "", R"(
        playMidi 109 -1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        mapJump 442 3
        page s44Clerk 1
        mapJump 442 4
    )" SALE},
    {"answer 2 after a refusal: no jump to point 3", "messSelectStart 2", "14408=1", R"(
        playMidi 109 -1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        page s44Clerk 1
        mapJump 442 4
    )" SALE},
    {"answer 3, first time: the refusal marked", "messSelectStart 3", "", R"(
        playMidi 109 -1
        page hero 1
        choose 3 [22 22 22]
        page hero 1
        mapJump 442 3
        page s44Clerk 1
        mapJump 442 4
        page hero 1
        page s44Clerk 1
        page hero 1
        set 14408=1
    )"},
    {"answer 3 again: the shorter refusal", "messSelectStart 3", "14408=1", R"(
        playMidi 109 -1
        page hero 1
        choose 3 [22 22 22]
        page s44Clerk 1
        mapJump 442 4
        page hero 1
        page s44Clerk 1
        page hero 1
    )"},
    {"no answer: nothing more", "messSelectStart 0", "", R"(
        playMidi 109 -1
        page hero 1
        choose 3 [22 22 22]
    )"},
};

} // namespace

// Each test pairs one scene function with its table and chap04test::kForm through
// vrtest::expectCases.
TEST(Chap04Scenario44Scenes, c4scene44_01) { vrtest::expectCases(c4scene44_01, kC4scene44_01, chap04test::kForm); }
TEST(Chap04Scenario44Scenes, c4scene44_02) { vrtest::expectCases(c4scene44_02, kC4scene44_02, chap04test::kForm); }
TEST(Chap04Scenario44Scenes, c4scene44_03) { vrtest::expectCases(c4scene44_03, kC4scene44_03, chap04test::kForm); }
// Slot 6's answer strings follow call order. In "isAlone 0 0 1" the two opening queries read
// company and the third, over a list without 24, reads 1. In "chrRnd 0 0 0 25" three picks come
// before the choice and the fourth comes after it. The answer-1 case needs four picks before its
// choice, because picking 27 with 29 present adds a pick over a list that includes 30 and 31.
TEST(Chap04Scenario44Scenes, c4scene44_06) { vrtest::expectCases(c4scene44_06, kC4scene44_06, chap04test::kForm); }
TEST(Chap04Scenario44Scenes, c4scene44_07) { vrtest::expectCases(c4scene44_07, kC4scene44_07, chap04test::kForm); }
