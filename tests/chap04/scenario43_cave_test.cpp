// Scenario 43's second half: the fruit picked and the downpour running on
// into the cave scene chosen by flags 14314 and 14315 and character 27's
// affection on either side of 80; each cave talk's answers, the fourth
// question by flag 14318 (= 1); the two closes bringing back whoever was
// sent away.
#include <gtest/gtest.h>

#include "chap04_cases.h"

namespace {

// The downpour's pages up to the cave.
#define DOWNPOUR "playMidi 114 0\npage hero 1\ndrawBU 7 1 1 1\npage 27 1\npage hero 1\npage 27 1\nclearCG 1\nmapJump 36 26\n"
// The cave's opening, its old tale and the rest of its talk.
#define CAVE_13 "playMidi 2 0\ndrawEV 470 1 1\nanyOrder 52: hero 26, 27 26\n"
// The questions cave: the same music and event picture as CAVE_13, but 36 interleaved pages, 18
// each for the hero and 27, against CAVE_13's 52 (26 each). Both macros end in a newline, so a raw
// string joined after them starts on a line of its own.
#define CAVE_14 "playMidi 2 0\ndrawEV 470 1 1\nanyOrder 36: hero 18, 27 18\n"
// Character 27's questions two and three, answered 1 both.
#define QUESTIONS_2_3 \
    "anyOrder 2: 27 1, hero 1\nchoose 3 [14 14 14]\nanyOrder 7: hero 4, 27 3\n" \
    "anyOrder 2: 27 1, hero 1\nchoose 3 [18 18 18]\nanyOrder 5: hero 3, 27 2\naddLove 27 2\n"
// Ends every questions-cave trace, answered or not: two pages of 27 and one of the hero in any
// order, three map jumps, set 14317=1 and destination 11000. The cave-of-likes closes in
// kC4scene43_13 also set 14317 but set no destination.
#define CAVE_14_CLOSE \
    "anyOrder 3: 27 2, hero 1\nmapJump 36 27\npage 27 1\nmapJump 36 28\npage hero 1\npage 27 1\nmapJump 36 29\n" \
    "set 14317=1\nclearCG 1\nset 701=4306\nsetDestination 11000\n"

// The fruit pick sets 14313=1 and, in the same trace, runs on into DOWNPOUR and CAVE_14 with no
// getLove, since neither 14314 nor 14315 is set. Its first answer, 3, brings eight pages and
// subLove 27 6 but sets no 14318, so no fourth question follows. The two 0 answers leave the
// second and third questions as bare prompts.
const vrtest::SceneCase kC4scene43_10[] = {
    {"the fruit picked, then the downpour and the questions", "messSelectStart 3 0 0", "", R"(
        playMidi 114 0
        mapJump 36 23
        page hero 1
        mapJump 36 24
        page s43Lookout 1
        page hero 1
        mapJump 36 25
        page hero 1
        page parameter 1
        page 27 1
        page hero 1
        page 27 1
        page soundEffect 1
        page hero 1
        page 27 1
        addItem 102 10
        set 701=4304
        set 14313=1
        mapJump 36 34
    )" DOWNPOUR CAVE_14 R"(
        choose 3 [16 16 16]
        anyOrder 8: hero 4, 27 4
        subLove 27 6
        anyOrder 2: 27 1, hero 1
        choose 3 [14 14 14]
        anyOrder 2: 27 1, hero 1
        choose 3 [18 18 18]
    )" CAVE_14_CLOSE},
};

// Picks the cave. 14314=1 goes to CAVE_13 without getLove. Otherwise 14315=1 asks getLove 27: 80
// leads to CAVE_13 and 79 to CAVE_14. 14315=2 goes to CAVE_14 without asking. When 14313 is not 1,
// or when 14317 or 14301 is 2, only the music plays. An unanswered cave of likes closes with
// clearCG and set 701=4306 and never sets 14317.
const vrtest::SceneCase kC4scene43_11[] = {
    {"praised: the cave of likes without asking the affection", "messSelectStart 0", "14313=1 14314=1", DOWNPOUR CAVE_13 R"(
        choose 3 [18 18 18]
        clearCG 1
        set 701=4306
    )"},
    {"questioned, affection 80: the cave of likes", "getLove 80; messSelectStart 0", "14313=1 14314=2 14315=1", DOWNPOUR R"(
        getLove 27
    )" CAVE_13 R"(
        choose 3 [18 18 18]
        clearCG 1
        set 701=4306
    )"},
    {"questioned, affection 79: the questions", "getLove 79; messSelectStart 0 0 0", "14313=1 14315=1", DOWNPOUR R"(
        getLove 27
    )" CAVE_14 R"(
        choose 3 [16 16 16]
        anyOrder 2: 27 1, hero 1
        choose 3 [14 14 14]
        anyOrder 2: 27 1, hero 1
        choose 3 [18 18 18]
    )" CAVE_14_CLOSE},
    {"questioning flag at 2 and no praise: the questions without asking", "messSelectStart 0 0 0", "14313=1 14315=2", DOWNPOUR CAVE_14 R"(
        choose 3 [16 16 16]
        anyOrder 2: 27 1, hero 1
        choose 3 [14 14 14]
        anyOrder 2: 27 1, hero 1
        choose 3 [18 18 18]
    )" CAVE_14_CLOSE},
    {"fruit not picked (2): the music alone", "", "14313=2", "playMidi 114 0\n"},
    {"after the cave talk: the music alone", "", "14313=1 14317=2", "playMidi 114 0\n"},
    {"after the scenario's end: the music alone", "", "14313=1 14301=2", "playMidi 114 0\n"},
};

// One question in the cave of likes, each answer with its own page count and step before set
// 14317=1. Answer 1 gives seven pages (4+3) and no affection step. Answer 2 gives eight pages, two
// extra hero pages and addLove 27 6. Answer 3 gives eleven pages (6+5) and addHurt 27 5.
const vrtest::SceneCase kC4scene43_13[] = {
    {"answer 1: no affection change", "messSelectStart 1", "", CAVE_13 R"(
        choose 3 [18 18 18]
        anyOrder 7: hero 4, 27 3
        mapJump 36 27
        page 27 1
        mapJump 36 28
        page hero 1
        page 27 1
        mapJump 36 29
        set 14317=1
        clearCG 1
        set 701=4306
    )"},
    {"answer 2: affection up 6", "messSelectStart 2", "", CAVE_13 R"(
        choose 3 [18 18 18]
        anyOrder 8: hero 4, 27 4
        mapJump 36 27
        page 27 1
        mapJump 36 28
        page hero 1
        page 27 1
        page hero 1
        page hero 1
        mapJump 36 29
        addLove 27 6
        set 14317=1
        clearCG 1
        set 701=4306
    )"},
    {"answer 3: hurt up 5", "messSelectStart 3", "", CAVE_13 R"(
        choose 3 [18 18 18]
        anyOrder 11: hero 6, 27 5
        mapJump 36 27
        page 27 1
        page hero 1
        mapJump 36 28
        mapJump 36 29
        addHurt 27 5
        set 14317=1
        clearCG 1
        set 701=4306
    )"},
};

// First answers 1 and 2 set 14318=1 and so bring the fourth question after QUESTIONS_2_3. Answer 3
// sets nothing, and the 14318=2 row, which answers 3, shows no fourth question. The fourth
// question's answers give addLove 27 4, addLove 27 2 and subLove 27 6. For the second question,
// answers 1 and 2 share seven pages, with subLove 27 4 on answer 2 only.
const vrtest::SceneCase kC4scene43_14[] = {
    {"first answer 1: the fourth question, answered 1", "messSelectStart 1 1 1 1", "", CAVE_14 R"(
        choose 3 [16 16 16]
        anyOrder 8: hero 4, 27 4
        set 14318=1
    )" QUESTIONS_2_3 R"(
        page 27 1
        anyOrder 5: 27 2, hero 3
        choose 3 [12 12 12]
        anyOrder 6: hero 3, 27 3
        addLove 27 4
    )" CAVE_14_CLOSE},
    {"first answer 2: affection up 2, the fourth answered 2", "messSelectStart 2 1 1 2", "", CAVE_14 R"(
        choose 3 [16 16 16]
        anyOrder 3: hero 1, 27 2
        addLove 27 2
        set 14318=1
    )" QUESTIONS_2_3 R"(
        page 27 1
        anyOrder 5: 27 2, hero 3
        choose 3 [12 12 12]
        anyOrder 11: hero 6, 27 5
        addLove 27 2
    )" CAVE_14_CLOSE},
    {"the fourth answered 3: affection down 6", "messSelectStart 1 1 1 3", "", CAVE_14 R"(
        choose 3 [16 16 16]
        anyOrder 8: hero 4, 27 4
        set 14318=1
    )" QUESTIONS_2_3 R"(
        page 27 1
        anyOrder 5: 27 2, hero 3
        choose 3 [12 12 12]
        anyOrder 13: hero 7, 27 6
        subLove 27 6
    )" CAVE_14_CLOSE},
    {"first answer 3 and flag 14318 at 2: no fourth question; answers 2 and 3 of the others", "messSelectStart 3 2 3", "14318=2", CAVE_14 R"(
        choose 3 [16 16 16]
        anyOrder 8: hero 4, 27 4
        subLove 27 6
        anyOrder 2: 27 1, hero 1
        choose 3 [14 14 14]
        anyOrder 7: hero 4, 27 3
        subLove 27 4
        anyOrder 2: 27 1, hero 1
        choose 3 [18 18 18]
        anyOrder 11: hero 6, 27 5
        subLove 27 4
    )" CAVE_14_CLOSE},
    {"answers 3 to the second and 2 to the third", "messSelectStart 0 3 2", "", CAVE_14 R"(
        choose 3 [16 16 16]
        anyOrder 2: 27 1, hero 1
        choose 3 [14 14 14]
        anyOrder 11: hero 6, 27 5
        addLove 27 2
        anyOrder 2: 27 1, hero 1
        choose 3 [18 18 18]
        anyOrder 6: hero 3, 27 3
        subLove 27 4
    )" CAVE_14_CLOSE},
};

// The first pages of the long close.
#define CLOSE_17 \
    "playMidi 3 0\nmapJump 38 52\npage hero 1\npage tavernMaster 1\npage hero 1\npage tavernMaster 1\n" \
    "drawBU 7 2 1 1\npage 27 1\npage tavernMaster 1\ndrawBU 7 1 1 1\npage 27 1\npage tavernMaster 1\npage 27 1\n" \
    "chrRnd 23 25 26 29\n"
// The subItem 102 10 here matches the addItem 102 10 of kC4scene43_10. The long close places it
// after the picked speaker, while CLOSE_18 places it near its start.
#define CLOSE_17_END "page parameter 1\nsubItem 102 10\nclearCG 1\npage tavernMaster 1\npage hero 1\n"

// Member n comes back when variable 10040+n is 1, so 10041 stands for member 1 and 10051 for
// member 11. Each such variable is set to 0 before addParty n, and 10043=2 leaves member 3 out.
// Character 29's anyOrder of 24 plus the hero page after it makes twenty-five pages.
const vrtest::SceneCase kC4scene43_17[] = {
    {"character 29's twenty-five pages; members 1, 2 and 11 back, 3 at 2 left alone", "chrRnd 29", "10041=1 10042=1 10043=2 10051=1",
     CLOSE_17 R"(
        anyOrder 24: 29 12, hero 9, 27 3
        page hero 1
    )" CLOSE_17_END R"(
        set 10041=0
        set 14316=1
        addParty 1
        set 10042=0
        addParty 2
        set 10051=0
        addParty 11
        mapJump 38 53
        set 14301=1
        clearDestination
        endScenario 4300
        set 701=4399
    )"},
    {"character 23", "chrRnd 23", "", CLOSE_17 "anyOrder 10: 23 5, hero 3, 27 2\npage hero 1\n" CLOSE_17_END
     "set 14316=1\nmapJump 38 53\nset 14301=1\nclearDestination\nendScenario 4300\nset 701=4399\n"},
    {"character 25", "chrRnd 25", "", CLOSE_17 "anyOrder 11: 25 6, hero 4, 27 1\npage hero 1\n" CLOSE_17_END
     "set 14316=1\nmapJump 38 53\nset 14301=1\nclearDestination\nendScenario 4300\nset 701=4399\n"},
    {"character 26", "chrRnd 26", "", CLOSE_17 "anyOrder 15: 26 7, hero 6, 27 2\npage hero 1\n" CLOSE_17_END
     "set 14316=1\nmapJump 38 53\nset 14301=1\nclearDestination\nendScenario 4300\nset 701=4399\n"},
    {"a pick outside the list: the tavern master's eleven pages", "chrRnd noBranch", "",
     CLOSE_17 "anyOrder 10: tavernMaster 5, hero 3, 27 2\npage hero 1\n" CLOSE_17_END
     "set 14316=1\nmapJump 38 53\nset 14301=1\nclearDestination\nendScenario 4300\nset 701=4399\n"},
};

// The short close's pick list adds 31 to the four names of CLOSE_17, and the pick comes only after
// the talk at mapJump 38 54.
#define CLOSE_18 \
    "playMidi 3 0\nmapJump 38 52\npage hero 1\npage parameter 1\nsubItem 102 10\n" \
    "page tavernMaster 1\npage hero 1\npage tavernMaster 1\ndrawBU 7 1 1 1\npage 27 1\npage hero 1\npage 27 1\nclearCG 1\n" \
    "mapJump 38 54\npage tavernMaster 1\npage hero 1\npage tavernMaster 1\npage hero 1\npage tavernMaster 1\npage hero 1\n" \
    "page tavernMaster 1\npage hero 1\nchrRnd 23 25 26 29 31\n"
// Five pages in any order (two of the hero, one of 27, two of the tavern master), then a final
// page of 27.
#define CLOSE_18_END \
    "page tavernMaster 1\npage hero 1\nmapJump 38 55\ndrawBU 7 1 1 1\npage 27 1\nmapJump 38 56\n" \
    "page hero 1\nanyOrder 5: hero 2, 27 1, tavernMaster 2\npage 27 1\nclearCG 1\n"

// Member 4 returns through 10044=1 as in the long close. Both closes end with the same lines from
// mapJump 38 53, which set 14301=1 and end scenario 4300.
const vrtest::SceneCase kC4scene43_18[] = {
    {"character 31 and the hero; member 4 back", "chrRnd 31", "10044=1", CLOSE_18 "page 31 1\npage hero 1\n" CLOSE_18_END R"(
        set 10044=0
        set 14316=1
        addParty 4
        mapJump 38 53
        set 14301=1
        clearDestination
        endScenario 4300
        set 701=4399
    )"},
    {"a pick outside the list: the tavern master and the hero", "chrRnd noBranch", "", CLOSE_18 "page tavernMaster 1\npage hero 1\n" CLOSE_18_END
     "set 14316=1\nmapJump 38 53\nset 14301=1\nclearDestination\nendScenario 4300\nset 701=4399\n"},
};

} // namespace

// These TEST lines come after the unnamed namespace closes, but its tables stay usable here,
// because its names are visible throughout this file.
TEST(Chap04Scenario43Scenes, c4scene43_10) { vrtest::expectCases(c4scene43_10, kC4scene43_10, chap04test::kForm); }
TEST(Chap04Scenario43Scenes, c4scene43_11) { vrtest::expectCases(c4scene43_11, kC4scene43_11, chap04test::kForm); }
TEST(Chap04Scenario43Scenes, c4scene43_13) { vrtest::expectCases(c4scene43_13, kC4scene43_13, chap04test::kForm); }
TEST(Chap04Scenario43Scenes, c4scene43_14) { vrtest::expectCases(c4scene43_14, kC4scene43_14, chap04test::kForm); }
TEST(Chap04Scenario43Scenes, c4scene43_17) { vrtest::expectCases(c4scene43_17, kC4scene43_17, chap04test::kForm); }
TEST(Chap04Scenario43Scenes, c4scene43_18) { vrtest::expectCases(c4scene43_18, kC4scene43_18, chap04test::kForm); }
