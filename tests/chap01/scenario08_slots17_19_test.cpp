// Scenario 8, slots 17 and 19: every branch of the companion picks, the
// nested picks of characters 26 and 29, and what the scenes leave behind.
#include <gtest/gtest.h>

#include "scene_test_kit.h"
#include "scenes.h"

using chap01test::lone;
using chap01test::picked;
using chap01test::SceneCase;

namespace {

const char* const kAlone = "isAlone 21 23 24 25 26 28 29 30 31";
const char* const kPick = "chrRnd 21 23 24 25 26 28 29 30 31";

std::string pickedTrace(const std::string& pages) { return std::string(kAlone) + "\n" + kPick + "\n" + pages; }

} // namespace

TEST(Scenario08Slot17, EveryBranchOfThePickThenTheWayIn)
{
    const std::string nested26 = "page 26 1\nchrRnd 21 23 24 25 28 29 30 31\n";
    const std::string nested29 = "page 29 1\nchrRnd 21 23 24 25 26 28 30 31\n";
    const std::vector<SceneCase> cases = {
        {"alone", {lone(1)}, std::string(kAlone) + "\npage 27 1\npage hero 1\npage 27 1"},
        {"21", {picked(21)}, pickedTrace("page 21 1\npage hero 1")},
        {"an alone answer of 2 is not alone", {lone(2), picked(21)}, pickedTrace("page 21 1\npage hero 1")},
        {"23", {picked(23)}, pickedTrace("page 23 1\npage hero 1")},
        {"24", {picked(24)}, pickedTrace("page 24 1\npage hero 1\npage 24 1\npage hero 1")},
        {"25", {picked(25)}, pickedTrace("page 25 1\npage 27 1")},
        {"28", {picked(28)}, pickedTrace("page 28 1\npage 27 1\npage hero 1")},
        {"30", {picked(30)}, pickedTrace("page 30 1\npage 27 1\npage hero 1")},
        {"31", {picked(31)}, pickedTrace("page 31 1\npage hero 1\npage 27 1")},
        {"27 has no branch", {picked(27)}, pickedTrace("")},
        {"22 has no branch", {picked(22)}, pickedTrace("")},
        {"nothing picked", {}, pickedTrace("")},
        {"26 then 21", {picked(26), picked(21)}, pickedTrace(nested26 + "page 21 1\npage hero 1\npage 27 1")},
        {"26 then 23", {picked(26), picked(23)}, pickedTrace(nested26 + "page 23 1")},
        {"26 then 24", {picked(26), picked(24)}, pickedTrace(nested26 + "page 24 1\npage hero 1")},
        {"26 then 25", {picked(26), picked(25)}, pickedTrace(nested26 + "page 25 1\npage hero 1")},
        {"26 then 28", {picked(26), picked(28)}, pickedTrace(nested26 + "page 28 1\npage 27 1")},
        {"26 then 29", {picked(26), picked(29)},
         pickedTrace(nested26 + "page 29 1\npage 26 1\npage 27 1\npage hero 1\npage 29 1\npage 27 1\npage hero 1")},
        {"26 then 30", {picked(26), picked(30)}, pickedTrace(nested26 + "page 30 1\npage hero 1\npage 26 1")},
        {"26 then 31", {picked(26), picked(31)}, pickedTrace(nested26 + "page 31 1\npage 27 1")},
        {"26 then 26 again", {picked(26), picked(26)}, pickedTrace(nested26 + "page hero 1\npage 27 1\npage hero 1")},
        {"29 then 21", {picked(29), picked(21)}, pickedTrace(nested29 + "page 21 1\npage 29 1\npage 21 1\npage hero 1")},
        {"29 then 23", {picked(29), picked(23)},
         pickedTrace(nested29 + "page 23 1\npage 29 1\npage hero 1\npage 29 1\npage 27 1\npage 23 1")},
        {"29 then 24", {picked(29), picked(24)},
         pickedTrace(nested29 + "page 24 1\npage 29 1\npage 24 1\npage 29 1\npage 27 1\npage 29 1")},
        {"29 then 25", {picked(29), picked(25)},
         pickedTrace(nested29 + "page 25 1\npage 29 1\npage 25 1\npage 29 1\npage hero 1\npage 29 1")},
        {"29 then 26", {picked(29), picked(26)},
         pickedTrace(nested29 + "page 26 1\npage hero 1\npage 29 1\npage hero 1\npage 29 1\npage 26 1\npage 29 1\n"
                                "page hero 1\npage 29 1")},
        {"29 then 28", {picked(29), picked(28)}, pickedTrace(nested29 + "page 28 1\npage hero 1\npage 27 1")},
        {"29 then 30", {picked(29), picked(30)}, pickedTrace(nested29 + "page 30 1\npage hero 1\npage 29 1")},
        {"29 then 31", {picked(29), picked(31)}, pickedTrace(nested29 + "page 31 1\npage 29 1\npage 29 1\npage hero 1")},
        {"29 then 29 again", {picked(29), picked(29)},
         pickedTrace(nested29 + "page hero 1\npage 29 1\npage 27 1\npage hero 1\npage 29 1")},
    };
    chap01test::expectCases(c1scene08_17, cases, "playMidi 102 0\npage hero 1", R"(
        set 10812=1
        mapJump 35 1
        set 701=816
        mapShow 60 2 1 1 0 0 0 2
    )");
}

TEST(Scenario08Slot19, EveryBranchOfThePickThenTheFlag)
{
    const std::string nested = "page 26 1\npage hero 1\npage 27 1\nisAlone 21 23 24 25 28 29 30 31\n";
    const std::string nestedPick = nested + "chrRnd 21 23 24 25 28 29 30 31\n";
    const std::vector<SceneCase> cases = {
        {"alone", {lone(1)}, std::string(kAlone) + "\npage hero 1\npage 27 1"},
        {"21", {picked(21)}, pickedTrace("page 21 1\npage 27 1")},
        {"23", {picked(23)}, pickedTrace("page 23 1\npage 27 1")},
        {"24", {picked(24)}, pickedTrace("page 24 1\npage 27 1")},
        {"25", {picked(25)}, pickedTrace("page 27 1\npage 25 1\npage 27 1\npage 25 1\npage hero 1")},
        {"28", {picked(28)}, pickedTrace("page 28 1\npage 27 1\npage hero 1")},
        {"29", {picked(29)}, pickedTrace("page 29 1\npage hero 1\npage 27 1")},
        {"30", {picked(30)}, pickedTrace("page hero 1\npage 30 1\npage 27 1")},
        {"31", {picked(31)}, pickedTrace("page 31 1\npage hero 1\npage 27 1")},
        {"27 has no branch", {picked(27)}, pickedTrace("")},
        {"26 with nobody else", {picked(26), lone(0), lone(1)}, pickedTrace(nested + "page 26 1")},
        {"26 then 21", {picked(26), picked(21)}, pickedTrace(nestedPick + "page 21 1")},
        {"alone answers of 2 are not alone", {lone(2), lone(2), picked(26), picked(21)},
         pickedTrace(nestedPick + "page 21 1")},
        {"26 then 23", {picked(26), picked(23)}, pickedTrace(nestedPick + "page 23 1")},
        {"26 then 24", {picked(26), picked(24)}, pickedTrace(nestedPick + "page 24 1\npage hero 1")},
        {"26 then 25", {picked(26), picked(25)}, pickedTrace(nestedPick + "page 25 1")},
        {"26 then 28", {picked(26), picked(28)}, pickedTrace(nestedPick + "page 28 1")},
        {"26 then 29", {picked(26), picked(29)}, pickedTrace(nestedPick + "page 29 1\npage 26 1")},
        {"26 then 30", {picked(26), picked(30)}, pickedTrace(nestedPick + "page 30 1")},
        {"26 then 31", {picked(26), picked(31)}, pickedTrace(nestedPick + "page 31 1")},
        {"26 then nobody", {picked(26), picked(26)}, pickedTrace(nestedPick)},
    };
    // The scene ends on the flag: no map command, no progress code.
    chap01test::expectCases(c1scene08_19, cases, "playMidi 107 0", "set 10813=1");
}

TEST(Scenario08Slots17And19, PlayAgainInFullTheFlagsAreNeverTested)
{
    // The flags already set from an earlier run change nothing.
    const std::vector<SceneCase> again17 = {{"slot 17 again", {lone(1)}, std::string(kAlone) + "\npage 27 1\npage hero 1\npage 27 1",
                                             {{10812, 1}, {10813, 1}}}};
    chap01test::expectCases(c1scene08_17, again17, "playMidi 102 0\npage hero 1",
                            "mapJump 35 1\nset 701=816\nmapShow 60 2 1 1 0 0 0 2");
    const std::vector<SceneCase> again19 = {{"slot 19 again", {lone(1)}, std::string(kAlone) + "\npage hero 1\npage 27 1",
                                             {{10812, 1}, {10813, 1}}}};
    chap01test::expectCases(c1scene08_19, again19, "playMidi 107 0", "");
}
