// Scenario 41, the search: the request (slot 1), the cart behind its two
// flags (slot 4), the carrots on the road with their alone tests (slots 6 to
// 9), the capture behind its two flags with the page cut off without a click
// (slot 10), and the deal with the captor (slot 11).
#include <gtest/gtest.h>

#include <string>

#include "chap04_cases.h"
#include "kept_traces.h"

namespace {

// Register 10026 counts only at exactly 1: that row gets page 26 1 between the two anyOrder
// blocks, and the 10026=2 row does not. Both rows then write 14100=1, the flag slot 4 waits for.
// Each anyOrder total is the sum of its counts, for example 3 = tavernMaster 2 + hero 1.
const vrtest::SceneCase kC4scene41_01[] = {
    {"26 along adds her page; the scenario starts", "", "10026=1", R"(
        playMidi 108 0
        anyOrder 3: tavernMaster 2, hero 1
        page 26 1
        anyOrder 9: hero 4, tavernMaster 5
        set 14100=1
        startScenario 4100
        set 701=4100
        setDestination 20700
    )"},
    {"26's register at 2: no page of hers", "", "10026=2", R"(
        playMidi 108 0
        anyOrder 3: tavernMaster 2, hero 1
        anyOrder 9: hero 4, tavernMaster 5
        set 14100=1
        startScenario 4100
        set 701=4100
        setDestination 20700
    )"},
};

// Writing 14103=1 stops slot 4 from running a second time, as the already-found row shows, and it
// is the value slot 10's capture requires.
const std::string kCartFound = "set 14103=1\nevtSet 45 1\nset 701=4102\n";
const char* cart(const std::string& first, const std::string& second)
{
    // The first pick draws from 21 23 24 26 30 and the second from 25 27 28 29 31, so each row
    // scripts one id from each pool, or noBranch. Each argument must end in a newline because it
    // is joined straight to the next command. The table holds const char*, so the temporary
    // concatenation goes through chap04test::kept instead of handing out its own pointer.
    return chap04test::kept("playMidi 114 0\npage hero 1\npage hero 1\npage hero 1\nchrRnd 21 23 24 26 30\n" + first +
                            "chrRnd 25 27 28 29 31\n" + second + kCartFound);
}

// The cart needs 14100 at exactly 1 and 14103 at 0; the first four rows stop after the music. A
// noBranch answer, which matches no listed id, falls back to one hero page at either pick.
// Reactions differ by character: 27 gives two pages in fixed order, and 26's block counts the
// soundEffect among its eight.
const vrtest::SceneCase kC4scene41_04[] = {
    {"before the request: the music only", "", "", "playMidi 114 0"},
    {"14100 at 2 is not the flag", "", "14100=2", "playMidi 114 0"},
    {"the cart already found", "", "14100=1 14103=1", "playMidi 114 0"},
    {"the cart found at 2 is not 0", "", "14100=1 14103=2", "playMidi 114 0"},
    {"21, then 25", "chrRnd 21 25", "14100=1", cart("anyOrder 4: 21 3, hero 1\n", "anyOrder 3: 25 2, hero 1\n")},
    {"23, then 27", "chrRnd 23 27", "14100=1", cart("anyOrder 5: 23 3, hero 2\n", "page 27 1\npage hero 1\n")},
    {"24, then 28", "chrRnd 24 28", "14100=1", cart("anyOrder 6: 24 3, hero 3\n", "anyOrder 4: 28 2, hero 2\n")},
    {"26 with the sound, then 29", "chrRnd 26 29", "14100=1",
     cart("anyOrder 8: soundEffect 1, hero 4, 26 3\n", "anyOrder 3: 29 2, hero 1\n")},
    {"30, then 31", "chrRnd 30 31", "14100=1", cart("anyOrder 5: 30 2, hero 3\n", "anyOrder 3: 31 2, hero 1\n")},
    {"nobody answers either pick: the hero's page each time", "chrRnd noBranch noBranch", "14100=1",
     cart("page hero 1\n", "page hero 1\n")},
};

const vrtest::SceneCase kC4scene41_06[] = {
    {"one page by the hero", "", "", "page hero 1"},
};

// Holds 21 and 23 to 31, without 22. The alone test and the pick both use this list, and each
// string derived from it ends in a newline.
const std::string kTen = "21 23 24 25 26 27 28 29 30 31";
const std::string kAloneTen = "isAlone " + kTen + " (== 1)\n";
const std::string kPickTen = "chrRnd " + kTen + "\n";

// An alone answer of 1 skips the pick and leaves only the hero's page. At 0 the pick runs, and a
// noBranch answer leaves nothing after kPickTen.
const vrtest::SceneCase kC4scene41_07[] = {
    {"alone: the hero's page, no pick", "isAlone 1", "", chap04test::kept("playMidi 114 0\n" + kAloneTen + "page hero 1\n")},
    {"21 and the hero", "isAlone 0; chrRnd 21", "", chap04test::kept("playMidi 114 0\n" + kAloneTen + kPickTen + "page 21 1\npage hero 1\n")},
    {"30 and the hero", "isAlone 0; chrRnd 30", "", chap04test::kept("playMidi 114 0\n" + kAloneTen + kPickTen + "page 30 1\npage hero 1\n")},
    {"26's four pages", "isAlone 0; chrRnd 26", "", chap04test::kept("playMidi 114 0\n" + kAloneTen + kPickTen + "anyOrder 4: 26 2, hero 2\n")},
    {"29's one page", "isAlone 0; chrRnd 29", "", chap04test::kept("playMidi 114 0\n" + kAloneTen + kPickTen + "page 29 1\n")},
    {"31's three pages", "isAlone 0; chrRnd 31", "", chap04test::kept("playMidi 114 0\n" + kAloneTen + kPickTen + "anyOrder 3: 31 2, hero 1\n")},
    {"nobody answers: silence", "isAlone 0; chrRnd noBranch", "", chap04test::kept("playMidi 114 0\n" + kAloneTen + kPickTen)},
};

// Slot 8 differs from slot 7 at both ends: alone gives two hero pages, and noBranch still ends
// with the hero's page.
const vrtest::SceneCase kC4scene41_08[] = {
    {"alone", "isAlone 1", "", chap04test::kept("playMidi 114 0\n" + kAloneTen + "page hero 1\npage hero 1\n")},
    {"25 answers", "isAlone 0; chrRnd 25", "", chap04test::kept("playMidi 114 0\n" + kAloneTen + kPickTen + "page 25 1\npage hero 1\n")},
    {"nobody answers: on to the hero's page", "isAlone 0; chrRnd noBranch", "",
     chap04test::kept("playMidi 114 0\n" + kAloneTen + kPickTen + "page hero 1\n")},
};

// Runs two rounds of the alone test with a hero page between them. The helper adds no pick line,
// so a round that answers isAlone 0 starts its argument with kPickTen, and an alone round passes
// only its page. For example, isAlone 1 0 with chrRnd 29 sends the single pick to the second
// round.
const char* village(const std::string& first, const std::string& second)
{
    return chap04test::kept("playMidi 114 0\n" + kAloneTen + first + "page hero 1\n" + kAloneTen + second);
}

// Picks are consumed in order across both rounds. In "nobody, then 26" the first noBranch leaves
// its round ending at kPickTen, and 26's block belongs to the second round.
const vrtest::SceneCase kC4scene41_09[] = {
    {"alone twice", "isAlone 1 1", "", village("page hero 1\n", "page hero 1\n")},
    {"21, then 23", "isAlone 0 0; chrRnd 21 23", "", village(kPickTen + "page 21 1\n", kPickTen + "page 23 1\n")},
    {"28, then 24 and the hero", "isAlone 0 0; chrRnd 28 24", "", village(kPickTen + "page 28 1\n", kPickTen + "page 24 1\npage hero 1\n")},
    {"nobody, then 26", "isAlone 0 0; chrRnd noBranch 26", "", village(kPickTen, kPickTen + "anyOrder 3: 26 2, hero 1\n")},
    {"31, then 27 after the hero", "isAlone 0 0; chrRnd 31 27", "", village(kPickTen + "page 31 1\n", kPickTen + "page hero 1\npage 27 1\n")},
    {"alone the first time only; 29", "isAlone 1 0; chrRnd 29", "", village("page hero 1\n", kPickTen + "anyOrder 3: 29 2, hero 1\n")},
    {"25, then 30; then nobody", "isAlone 0 0; chrRnd 25 30", "", village(kPickTen + "page 25 1\n", kPickTen + "page 30 1\npage hero 1\n")},
    {"then nobody: silence", "isAlone 0 0; chrRnd 23 noBranch", "", village(kPickTen + "page 23 1\n", kPickTen)},
};

// 14104=1 is written before any page. 701=4104 and 14105=1 come only after the reaction to the
// pick among 21 24 26 27.
const char* capture(const std::string& reaction)
{
    return chap04test::kept(R"(
        playMidi 102 0
        set 14104=1
        playMidi 12 0
        drawEV 460 1 1
        anyOrder 6: s41Rabbit 4, catGirl 2
        name catGirl
        mess 1
        clearCG 1
        mapJump 151 1
        page hero 1
        chrRnd 21 24 26 27
    )" + reaction + "set 701=4104\nset 14105=1\n");
}

// The capture needs 14103 at exactly 1, as kCartFound writes it, and 14104 unset; the first three
// rows stop after playMidi 102.
const vrtest::SceneCase kC4scene41_10[] = {
    {"before the cart: the music only", "", "", "playMidi 102 0"},
    {"the cart flag at 2 is not the flag", "", "14103=2", "playMidi 102 0"},
    {"the capture seen already", "", "14103=1 14104=1", "playMidi 102 0"},
    {"21 answers", "chrRnd 21", "14103=1", capture("anyOrder 3: 21 2, hero 1\n")},
    {"24 answers", "chrRnd 24", "14103=1", capture("anyOrder 3: 24 1, hero 2\n")},
    {"26 answers", "chrRnd 26", "14103=1", capture("anyOrder 4: 26 2, hero 2\n")},
    {"27 answers", "chrRnd 27", "14103=1", capture("anyOrder 3: 27 2, hero 1\n")},
    {"nobody answers: the hero", "chrRnd noBranch", "14103=1", capture("page hero 1\n")},
};

// Each field holds one picked step's text and is empty by default, so an unset step adds nothing.
// Designated initializers must follow declaration order, so rows name farewell before withKarna,
// even though withKarna lands earlier in the trace.
struct Deal {
    std::string captor = "";     // step 4
    std::string threat = "";     // step 6
    std::string item = "";       // step 8
    std::string farewell = "";   // step 12
    std::string withKarna = "";  // step 10
};

// The pick pools are: captor 23 25 28 30 31, threat 21 24 25 28, item 23 26 27 29 30 31, and
// farewell all ten. The trace ends by writing 14106=1, the promise flag that the trade scene's
// purchase rows test.
const char* deal(const Deal& d)
{
    return chap04test::kept("playMidi 12 0\nanyOrder 4: hero 2, catGirl 1, s41Rabbit 1\nchrRnd 23 25 28 30 31\n" + d.captor +
                            "anyOrder 6: catGirl 2, hero 2, s41Rabbit 2\nchrRnd 21 24 25 28\n" + d.threat +
                            "page catGirl 1\npage s41Rabbit 1\nchrRnd 23 26 27 29 30 31\n" + d.item +
                            "anyOrder 4: hero 2, catGirl 2\n" + d.withKarna + "anyOrder 11: catGirl 5, s41Rabbit 1, hero 5\n" +
                            kPickTen + d.farewell + "anyOrder 9: catGirl 5, hero 3, s41Rabbit 1\nset 14106=1\nsetDestination 11000\n");
}

// Only the 10026=1 row uses this block; the 10026=2 row leaves withKarna empty.
const std::string kWithKarna = "anyOrder 9: 26 3, hero 2, catGirl 4\n";

// Four chrRnd answers feed the four picks in order. noBranch adds nothing at the captor and item
// picks, but it gives a hero page at the threat and farewell picks. For example, chrRnd 31
// noBranch 30 26 gives the threat page hero 1.
const vrtest::SceneCase kC4scene41_11[] = {
    {"23 everywhere she is offered, 21 otherwise; 26 along", "chrRnd 23 21 23 21", "10026=1",
     deal({.captor = "page 23 1\n", .threat = "page 21 1\n", .item = "page 23 1\n", .farewell = "page 21 1\n", .withKarna = kWithKarna})},
    {"25, 24, 26 with the captor, 28's two pages; 26's register at 2", "chrRnd 25 24 26 28", "10026=2",
     deal({.captor = "anyOrder 3: 25 2, catGirl 1\n", .threat = "page 24 1\n", .item = "page 26 1\npage catGirl 1\n",
           .farewell = "page 28 1\npage 28 1\n"})},
    {"28 after the captor, 25, 27, 30 and the hero", "chrRnd 28 25 27 30", "",
     deal({.captor = "page catGirl 1\npage 28 1\n", .threat = "page 25 1\n", .item = "page 27 1\n", .farewell = "page 30 1\npage hero 1\n"})},
    {"30, 28, 29, 31's five pages", "chrRnd 30 28 29 31", "",
     deal({.captor = "anyOrder 3: 30 2, catGirl 1\n", .threat = "page 28 1\n", .item = "page 29 1\n", .farewell = "anyOrder 5: 31 2, hero 3\n"})},
    {"31's five pages, the hero, 30, 26", "chrRnd 31 noBranch 30 26", "",
     deal({.captor = "anyOrder 5: 31 3, catGirl 1, hero 1\n", .threat = "page hero 1\n", .item = "page 30 1\n", .farewell = "page 26 1\n"})},
    {"nobody answers anywhere", "chrRnd noBranch noBranch noBranch noBranch", "",
     deal({.threat = "page hero 1\n", .farewell = "page hero 1\n"})},
    {"31 for the item, 24 and 29 at the farewell", "chrRnd noBranch noBranch 31 24", "",
     deal({.threat = "page hero 1\n", .item = "page 31 1\n", .farewell = "page 24 1\n"})},
};

TEST(Chap04Scenario41Scenes, c4scene41_01) { vrtest::expectCases(c4scene41_01, kC4scene41_01, chap04test::kForm); }
TEST(Chap04Scenario41Scenes, c4scene41_04) { vrtest::expectCases(c4scene41_04, kC4scene41_04, chap04test::kForm); }
TEST(Chap04Scenario41Scenes, c4scene41_06) { vrtest::expectCases(c4scene41_06, kC4scene41_06, chap04test::kForm); }
TEST(Chap04Scenario41Scenes, c4scene41_07) { vrtest::expectCases(c4scene41_07, kC4scene41_07, chap04test::kForm); }
TEST(Chap04Scenario41Scenes, c4scene41_08) { vrtest::expectCases(c4scene41_08, kC4scene41_08, chap04test::kForm); }
TEST(Chap04Scenario41Scenes, c4scene41_09) { vrtest::expectCases(c4scene41_09, kC4scene41_09, chap04test::kForm); }
TEST(Chap04Scenario41Scenes, c4scene41_10) { vrtest::expectCases(c4scene41_10, kC4scene41_10, chap04test::kForm); }
TEST(Chap04Scenario41Scenes, c4scene41_11) { vrtest::expectCases(c4scene41_11, kC4scene41_11, chap04test::kForm); }

} // namespace
