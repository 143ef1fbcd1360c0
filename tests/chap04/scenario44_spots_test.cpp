// Scenario 44's spots in the boutique: the dress offered while bought
// (14407 = 1) and not given (14460 = 0), each gift's affection and marks,
// answer 2's page with no mark; the thank-you page after a gift, the first
// visit once and the later page; character 23's colours and money request
// by the purse on either side of 200; character 27's colours and the
// page of her own when the dress is kept; character
// 29's dress of the sale by the purse on either side of 500, her pages A
// and B and the gift's wording by flag 14402 (= 1).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "chap04_cases.h"
#include "recording_resident.h"

namespace {

// The three steps of handing the dress over, pasted between the gift choice and the receiver's
// first picture in each gift case: the hero's page, the parameter page and one of item 112 taken
// away. Character 29's gift cases write these steps out one by one, because each of her pages
// there carries an (if) or (else) wording.
#define HAND_OVER "page hero 1\npage parameter 1\nsubItem 112 1\n"
// Both arguments are stringized, so they must be plain number tokens: GIFT_MARKS(21, 10) yields
// "addLove 21 10\nsubHurt 21 5\naddHurt 0 1\nsubHurt 21 1\nsubHurt 29 1\n", while GIFT_MARKS(20+1,
// 10) would expect "addLove 20+1 10". The last line names 29 whatever ID is. Character 29's own
// gift ends with a single subHurt 29 1, which this macro would emit twice, so her cases list their
// marks by hand.
#define GIFT_MARKS(ID, LOVE) "addLove " #ID " " #LOVE "\nsubHurt " #ID " 5\naddHurt 0 1\nsubHurt " #ID " 1\nsubHurt 29 1\n"

// Character 21's spot. Each case holds a name, the scripted replies (here the answer to the gift
// choice, where 0 means no answer), the registers set before the run, and the expected trace. Only
// the gift sets 14460, and the later cases with 14460=1 get no offer. An unanswered offer sets
// nothing.
const vrtest::SceneCase kC4scene44_08[] = {
    {"the dress given", "messSelectStart 1", "14407=1", R"(
        playMidi 109 0
        choose 2 [20 20]
    )" HAND_OVER R"(
        drawBU 1 1 1 1
        page 21 1
        page hero 1
        page 21 1
        page hero 1
        page 21 1
        clearCG 1
    )" GIFT_MARKS(21, 10) "set 14460=1\nset 14461=1\n"},
    {"the dress kept: her usual page, no mark", "messSelectStart 2", "14407=1", "playMidi 109 0\nchoose 2 [20 20]\npage 21 1\n"},
    {"no answer", "messSelectStart 0", "14407=1 14460=0", "playMidi 109 0\nchoose 2 [20 20]\n"},
    {"bought at 2: no offer, the first visit", "", "14407=2", "playMidi 109 0\npage 21 1\npage hero 1\nset 14421=1\n"},
    {"given to another: no offer, her later page", "", "14407=1 14460=1 14421=1", "playMidi 109 0\npage 21 1\n"},
    {"she got it: the thank-you page", "", "14407=1 14460=1 14461=1", "playMidi 109 0\npage 21 1\n"},
};

// Character 23's spot. The gift also sets 14405, 14423 and 14443, the marks her colours talk and
// her money request set. The colours answers 1, 2 and 3 move affection by +1, 0 and -1, and 14423
// is set even when there is no answer. The request is offered at 200 and 5000 gold but not at 199.
// Answer 1 pays and sets 14405 and 14443, answer 2 sets 14443 alone, and no answer sets neither. A
// value of 2 in 14405 or 14443 counts as set.
const vrtest::SceneCase kC4scene44_09[] = {
    {"the dress given: every mark of hers", "messSelectStart 1", "14407=1", R"(
        playMidi 109 0
        choose 2 [20 20]
    )" HAND_OVER R"(
        drawBU 3 1 1 1
        page 23 1
        drawBU 3 2 1 1
        page 23 1
        clearCG 1
    )" GIFT_MARKS(23, 10) "set 14405=1\nset 14423=1\nset 14443=1\nset 14460=1\nset 14463=1\n"},
    {"colours, answer 1", "messSelectStart 1", "", "playMidi 109 0\npage 23 1\nchoose 3 [10 10 10]\npage hero 1\npage 23 1\naddLove 23 1\nset 14423=1\n"},
    {"colours, answer 2", "messSelectStart 2", "",
     "playMidi 109 0\npage 23 1\nchoose 3 [10 10 10]\npage hero 1\npage 23 1\npage hero 1\npage 23 1\npage hero 1\nset 14423=1\n"},
    {"colours, answer 3", "messSelectStart 3", "", "playMidi 109 0\npage 23 1\nchoose 3 [10 10 10]\npage hero 1\npage 23 1\nsubLove 23 1\nset 14423=1\n"},
    {"colours, no answer: marked all the same", "messSelectStart 0", "", "playMidi 109 0\npage 23 1\nchoose 3 [10 10 10]\nset 14423=1\n"},
    {"200 gold, answer 1: paid", "getGold 200; messSelectStart 1", "14423=1", R"(
        playMidi 109 0
        getGold
        page 23 1
        page hero 1
        page 23 1
        choose 2 [12 12]
        page hero 1
        page 23 1
        subGold 200
        addLove 23 2
        subHurt 23 3
        set 14405=1
        set 14443=1
    )"},
    {"answer 2: cheeky", "getGold 5000; messSelectStart 2", "14423=1", R"(
        playMidi 109 0
        getGold
        page 23 1
        page hero 1
        page 23 1
        choose 2 [12 12]
        page hero 1
        page 23 1
        page hero 1
        page 23 1
        subLove 23 1
        addHurt 23 1
        set 14443=1
    )"},
    {"no answer: asked again later", "getGold 200; messSelectStart 0", "14423=1", R"(
        playMidi 109 0
        getGold
        page 23 1
        page hero 1
        page 23 1
        choose 2 [12 12]
    )"},
    {"199 gold: her page, unpaid wording", "getGold 199", "14423=1", R"(
        playMidi 109 0
        getGold
        page 23 1 (if) "次は何を見ようかな。"
    )"},
    {"answered before, paid (2): the other wording", "", "14423=1 14443=1 14405=2", R"(
        playMidi 109 0
        page 23 1 (else) "あんたに貰った服、大事にしてるわよ。"
    )"},
    {"answered before, unpaid", "", "14423=1 14443=2", R"(
        playMidi 109 0
        page 23 1 (if) "次は何を見ようかな。"
    )"},
};

// The other members' spots: the gift, the thank-you page, the first and
// the later visit.
const vrtest::SceneCase kC4scene44_10[] = {
    {"the dress given", "messSelectStart 1", "14407=1",
     "playMidi 109 0\nchoose 2 [20 20]\n" HAND_OVER "drawBU 4 3 1 1\npage 24 1\npage hero 1\ndrawBU 4 2 1 1\npage 24 1\nclearCG 1\n"
     GIFT_MARKS(24, 8) "set 14460=1\nset 14464=1\n"},
    {"kept", "messSelectStart 2", "14407=1", "playMidi 109 0\nchoose 2 [20 20]\npage 24 1\n"},
    {"thanks", "", "14464=1", "playMidi 109 0\npage 24 1\n"},
    {"first visit", "", "14464=2", "playMidi 109 0\npage hero 1\npage 24 1\nset 14424=1\n"},
    {"later visit", "", "14424=1", "playMidi 109 0\npage 24 1\n"},
};

// Character 25's spot has no kept-dress case. Her first visit, with no register set, shows two of
// her pages before the hero's and sets 14425, after which a visit is her single page.
const vrtest::SceneCase kC4scene44_11[] = {
    {"the dress given", "messSelectStart 1", "14407=1",
     "playMidi 109 0\nchoose 2 [20 20]\n" HAND_OVER "drawBU 5 3 1 1\npage 25 1\npage hero 1\npage 25 1\nclearCG 1\n"
     GIFT_MARKS(25, 10) "set 14460=1\nset 14465=1\n"},
    {"thanks", "", "14465=1", "playMidi 109 0\npage 25 1\n"},
    {"first visit", "", "", "playMidi 109 0\npage 25 1\npage 25 1\npage hero 1\nset 14425=1\n"},
    {"later visit", "", "14425=1", "playMidi 109 0\npage 25 1\n"},
};

// Character 26's spot uses 14466 for the thanks and 14426 for the first visit. Her first visit
// puts three of her pages around one of the hero's.
const vrtest::SceneCase kC4scene44_12[] = {
    {"the dress given", "messSelectStart 1", "14407=1",
     "playMidi 109 0\nchoose 2 [20 20]\n" HAND_OVER "drawBU 6 1 1 1\npage 26 1\npage hero 1\ndrawBU 6 2 1 1\npage 26 1\nclearCG 1\n"
     GIFT_MARKS(26, 10) "set 14460=1\nset 14466=1\n"},
    {"thanks", "", "14466=1", "playMidi 109 0\npage 26 1\n"},
    {"first visit", "", "", "playMidi 109 0\npage 26 1\npage 26 1\npage hero 1\npage 26 1\nset 14426=1\n"},
    {"later visit", "", "14426=1", "playMidi 109 0\npage 26 1\n"},
};

// The opening shared by character 27's colours cases, up to her three-way choice. Each case
// appends its own tail, and each one, the unanswered case included, ends with clearCG 1 and set
// 14427=1.
#define COLOURS_27 "playMidi 109 0\npage 27 1\npage hero 1\ndrawBU 7 1 1 1\npage 27 1\npage 27 1\npage hero 1\nchoose 3 [6 6 6]\n"

// Her gift choice weighs [22 22] where the other spots use [20 20]. Answers 1, 2 and 3 raise
// affection by 2, 1 and 0, and only answers 1 and 2 also lower her hurt by 1. In this trace form
// the kept page looks like the other single-page cases, so the test at the end of the file tells
// them apart by their text.
const vrtest::SceneCase kC4scene44_13[] = {
    {"the dress given", "messSelectStart 1", "14407=1",
     "playMidi 109 0\nchoose 2 [22 22]\n" HAND_OVER "drawBU 7 1 1 1\npage 27 1\npage hero 1\npage 27 1\nclearCG 1\n"
     GIFT_MARKS(27, 8) "set 14460=1\nset 14467=1\n"},
    {"kept: her own page", "messSelectStart 2", "14407=1", "playMidi 109 0\nchoose 2 [22 22]\npage 27 1\n"},
    {"thanks", "", "14467=1", "playMidi 109 0\npage 27 1\n"},
    {"colours, answer 1: up 2", "messSelectStart 1", "", COLOURS_27 "page hero 1\npage 27 1\naddLove 27 2\nsubHurt 27 1\nclearCG 1\nset 14427=1\n"},
    {"colours, answer 2: up 1", "messSelectStart 2", "",
     COLOURS_27 "page hero 1\npage 27 1\npage 27 1\naddLove 27 1\nsubHurt 27 1\nclearCG 1\nset 14427=1\n"},
    {"colours, answer 3: no change", "messSelectStart 3", "", COLOURS_27 "page hero 1\npage 27 1\npage hero 1\npage 27 1\nclearCG 1\nset 14427=1\n"},
    {"colours, no answer: the picture cleared and marked", "messSelectStart 0", "", COLOURS_27 "clearCG 1\nset 14427=1\n"},
    {"later visit", "", "14427=1", "playMidi 109 0\npage 27 1\n"},
};

// Character 28's spot. Her later visit ends with a page of the hero's after hers, and her gift
// shows three of her pages between two of the hero's.
const vrtest::SceneCase kC4scene44_14[] = {
    {"the dress given", "messSelectStart 1", "14407=1",
     "playMidi 109 0\nchoose 2 [20 20]\n" HAND_OVER "drawBU 8 1 1 1\npage 28 1\npage hero 1\npage 28 1\npage hero 1\npage 28 1\nclearCG 1\n"
     GIFT_MARKS(28, 8)
     "set 14460=1\nset 14468=1\n"},
    {"kept: her own page", "messSelectStart 2", "14407=1", "playMidi 109 0\nchoose 2 [20 20]\npage 28 1\n"},
    {"thanks", "", "14468=1", "playMidi 109 0\npage 28 1\n"},
    {"first visit", "", "", "playMidi 109 0\npage 28 1\npage hero 1\npage 28 1\npage hero 1\nset 14428=1\n"},
    {"later visit", "", "14428=1", "playMidi 109 0\npage 28 1\npage hero 1\n"},
};

// The start of character 29's first visit, ending at the purse check. With 499 gold the run stops
// here, 14429 stays unset, and the next visit plays this opening again.
#define FIRST_29 "playMidi 109 0\ndrawBU 9 3 1 1\npage 29 1\npage hero 1\npage 29 1\npage hero 1\ngetGold\n"

// Character 29's spot. At 500 gold, answer 1 sets 14402 and takes 500 away before marking the
// visit, while answer 2 only marks it. Once 14429 is set, 14402 picks page A or page B. A
// bought-dress gift given when 14402 is 0 uses the (else) wording and sets 14402=1 itself. When
// 14402 is already 1, the gift uses the (if) wording and leaves 14402 alone.
const vrtest::SceneCase kC4scene44_15[] = {
    {"499 gold: the four pages, no choice, not marked", "getGold 499", "", FIRST_29},
    {"500 gold, answer 1: a dress of the sale", "getGold 500; messSelectStart 1", "",
     FIRST_29 "choose 2 [18 18]\npage hero 1\npage 29 1\npage hero 1\npage hero 1\npage 29 1\nset 14402=1\nsubGold 500\nclearCG 1\nset 14429=1\n"},
    {"answer 2: left be", "getGold 500; messSelectStart 2", "", FIRST_29 "choose 2 [18 18]\nclearCG 1\nset 14429=1\n"},
    {"no dress of either kind: page A", "", "14429=1", "playMidi 109 0\npage 29 1\n"},
    {"a dress of the sale, none bought: page B", "", "14429=1 14402=1", "playMidi 109 0\npage 29 1\n"},
    {"the bought dress given, first: the wording without a dress", "messSelectStart 1", "14429=1 14407=1", R"(
        playMidi 109 0
        choose 2 [20 20]
        page hero 1 (else) "これ、受け取ってくれ。"
        drawBU 9 1 1 1
        page 29 1 (else) "……フィオに？"
        page hero 1 (else) "ああ、フィオにだ。"
        page parameter 1
        subItem 112 1
        drawBU 9 3 1 1
        page 29 1 (else) "……たいせつにする。"
        clearCG 1
        addLove 29 3
        subHurt 29 5
        addHurt 0 1
        subHurt 29 1
        set 14402=1
        set 14460=1
        set 14469=1
    )"},
    {"the bought dress given over a dress of the sale: the other wording", "messSelectStart 1", "14429=1 14407=1 14402=1", R"(
        playMidi 109 0
        choose 2 [20 20]
        page hero 1 (if) "もう一着、受け取ってくれ。"
        drawBU 9 1 1 1
        page 29 1 (if) "……また？"
        page hero 1 (if) "何着あってもいいだろ。"
        page parameter 1
        subItem 112 1
        drawBU 9 3 1 1
        page 29 1 (if) "……たからもの、ふえた。"
        clearCG 1
        addLove 29 3
        subHurt 29 5
        addHurt 0 1
        subHurt 29 1
        set 14460=1
        set 14469=1
    )"},
    {"the bought dress kept: page A", "messSelectStart 2", "14429=1 14407=1 14402=2", "playMidi 109 0\nchoose 2 [20 20]\npage 29 1\n"},
    {"given to another, a dress of the sale (2): page B", "", "14429=1 14407=1 14460=1 14402=2", "playMidi 109 0\npage 29 1\n"},
};

// Character 30's visits. A value of 2 in 14430 already counts as visited.
const vrtest::SceneCase kC4scene44_16[] = {
    {"first visit", "", "", "playMidi 109 0\npage hero 1\npage 30 1\nset 14430=1\n"},
    {"later visit (2)", "", "14430=2", "playMidi 109 0\npage 30 1\n"},
};

// Character 31's visits. Both open with a page of the hero's, and the first visit has three of
// them.
const vrtest::SceneCase kC4scene44_17[] = {
    {"first visit", "", "", "playMidi 109 0\npage hero 1\npage 31 1\npage hero 1\npage 31 1\npage hero 1\nset 14431=1\n"},
    {"later visit", "", "14431=1", "playMidi 109 0\npage hero 1\npage 31 1\n"},
};

// Character 22's visits. The later one ends with a page of the hero's after hers.
const vrtest::SceneCase kC4scene44_18[] = {
    {"first visit", "", "", "playMidi 109 0\npage hero 1\npage 22 1\nset 14422=1\n"},
    {"later visit", "", "14422=1", "playMidi 109 0\npage 22 1\npage hero 1\n"},
};

} // namespace

// Each test feeds one scene's table, case by case, to expectCases under the shared chapter-4 trace
// form.
TEST(Chap04Scenario44Scenes, c4scene44_08) { vrtest::expectCases(c4scene44_08, kC4scene44_08, chap04test::kForm); }
TEST(Chap04Scenario44Scenes, c4scene44_09) { vrtest::expectCases(c4scene44_09, kC4scene44_09, chap04test::kForm); }
TEST(Chap04Scenario44Scenes, c4scene44_10) { vrtest::expectCases(c4scene44_10, kC4scene44_10, chap04test::kForm); }
TEST(Chap04Scenario44Scenes, c4scene44_11) { vrtest::expectCases(c4scene44_11, kC4scene44_11, chap04test::kForm); }
TEST(Chap04Scenario44Scenes, c4scene44_12) { vrtest::expectCases(c4scene44_12, kC4scene44_12, chap04test::kForm); }
TEST(Chap04Scenario44Scenes, c4scene44_13) { vrtest::expectCases(c4scene44_13, kC4scene44_13, chap04test::kForm); }
TEST(Chap04Scenario44Scenes, c4scene44_14) { vrtest::expectCases(c4scene44_14, kC4scene44_14, chap04test::kForm); }
TEST(Chap04Scenario44Scenes, c4scene44_15) { vrtest::expectCases(c4scene44_15, kC4scene44_15, chap04test::kForm); }
TEST(Chap04Scenario44Scenes, c4scene44_16) { vrtest::expectCases(c4scene44_16, kC4scene44_16, chap04test::kForm); }
TEST(Chap04Scenario44Scenes, c4scene44_17) { vrtest::expectCases(c4scene44_17, kC4scene44_17, chap04test::kForm); }
TEST(Chap04Scenario44Scenes, c4scene44_18) { vrtest::expectCases(c4scene44_18, kC4scene44_18, chap04test::kForm); }

namespace {

// The message lines of one run of character 27's spot: the registers set
// before, the choice answered with `answer`.
std::vector<std::string> linesOf27sSpot(int answer, std::vector<std::pair<int, int>> registers)
{
    // A fresh rig for each call, so the registers set for one path never reach the next.
    vrtest::SceneRig rig;
    // Registers are written before the run, so the scene reads them from its first step.
    for (auto [n, v] : registers)
        rig.reg(n) = v;
    // The reply is scripted on RecordingResident, not on the rig. An answer of 0 is passed for
    // paths that ask nothing.
    vrtest::RecordingResident::script("takeMessSelectStart", {.result = answer});
    std::vector<std::string> lines;
    // Only the recorded calls of the run are used. The default TraceForm is enough because no
    // trace is compared here.
    for (const vrtest::ResidentCall& call : rig.run(c4scene44_13, vrtest::TraceForm{}).calls)
        if (call.name == "takeCharaTalkMess")
            lines.push_back(call.strArgs.at(4));
    return lines;
}

} // namespace

// The dress kept at character 27's spot: her page says a text of its own,
// which no other path of the scene says (her later page among them).
TEST(Chap04Scenario44Scenes, c4scene44_13KeptDressHasAPageOfItsOwn)
{
    // The kept-dress path, with 14407=1 and answer 2, must say exactly one line: this text.
    const std::vector<std::string> kept = linesOf27sSpot(2, {{14407, 1}});
    // ASSERT rather than EXPECT, so a failure here stops the test before kept.front() is read
    // below.
    ASSERT_EQ(kept, std::vector<std::string>{"色がたくさんあって、目が回りそうです。"});
    // The scene's other paths, each with the answer and registers of its case in kC4scene44_13.
    // "thanks" and "later visit" pass 0 because they ask nothing.
    const struct {
        const char* name;
        int answer;
        std::vector<std::pair<int, int>> registers;
    } others[] = {
        {"the dress given", 1, {{14407, 1}}},
        {"thanks", 0, {{14467, 1}}},
        {"colours, answer 1", 1, {}},
        {"colours, answer 2", 2, {}},
        {"colours, answer 3", 3, {}},
        {"later visit", 0, {{14427, 1}}},
    };
    // Every line of every other path must differ from the kept text. The path's name goes into the
    // failure message to show which path said it.
    for (const auto& other : others)
        for (const std::string& line : linesOf27sSpot(other.answer, other.registers))
            EXPECT_NE(line, kept.front()) << other.name;
}
