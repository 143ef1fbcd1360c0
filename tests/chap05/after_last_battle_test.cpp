// After the last battle: the two answers by the ending flag (the first of
// 16031, 16033 to 16040 that holds 1; the pick of characters 30 and 31
// with none, the hero's own ending among them), the four picks, and the
// defeat marked with the progress code whatever the ending.
#include <gtest/gtest.h>

#include "chap05_cases.h"
#include "last_battle_traces.h"

namespace {

using chap05test::AfterLastBattle;
using chap05test::afterLastBattle;
using vrtest::SceneCase;

// An answer's row: its picture (none for character 37's ending), its pages,
// the clearCG every way ends with.
std::string row(const char* picture, const char* pages)
{
    // Joins the picture line, the pages and clearCG 1 with newlines, so row("drawBU 1 2 1 1",
    // "anyOrder 3: 21 3") yields a three-line fragment. Character 37's rows are written out
    // without it and have no picture line.
    return std::string(picture) + "\n" + pages + "\nclearCG 1";
}

// Each ending's expected trace comes from afterLastBattle with only the two answers filled in,
// leaving the pick fields at their defaults. Character 21 uses bust drawBU 1 2 for both answers,
// and the first answer adds an antagonist page.
const std::string kEnding21 = afterLastBattle({.firstAnswer = row("drawBU 1 2 1 1", "anyOrder 5: 21 4, antagonist 1"),
                                               .secondAnswer = row("drawBU 1 2 1 1", "anyOrder 3: 21 3")});
const std::string kEnding23 = afterLastBattle(
    {.firstAnswer = row("drawBU 3 3 1 1", "anyOrder 2: 23 2"), .secondAnswer = row("drawBU 3 3 1 1", "anyOrder 3: 23 3")});
const std::string kEnding24 = afterLastBattle({.firstAnswer = row("drawBU 4 3 1 1", "anyOrder 2: 24 1, hero 1"),
                                               .secondAnswer = row("drawBU 4 3 1 1", "page 24 1")});
// For 25 and for 29, the second answer draws the bust in pose 1 (drawBU 5 1, drawBU 9 1), where
// the first answer uses pose 2.
const std::string kEnding25 = afterLastBattle(
    {.firstAnswer = row("drawBU 5 2 1 1", "anyOrder 2: 25 2"), .secondAnswer = row("drawBU 5 1 1 1", "anyOrder 2: 25 2")});
const std::string kEnding26 = afterLastBattle(
    {.firstAnswer = row("drawBU 6 3 1 1", "anyOrder 2: 26 2"), .secondAnswer = row("drawBU 6 3 1 1", "anyOrder 2: 26 2")});
const std::string kEnding27 = afterLastBattle(
    {.firstAnswer = row("drawBU 7 2 1 1", "anyOrder 2: 27 2"), .secondAnswer = row("drawBU 7 2 1 1", "page 27 1")});
const std::string kEnding28 = afterLastBattle({.firstAnswer = row("drawBU 8 2 1 1", "anyOrder 4: 28 3, antagonist 1"),
                                               .secondAnswer = row("drawBU 8 2 1 1", "page 28 1")});
const std::string kEnding29 = afterLastBattle({.firstAnswer = row("drawBU 9 2 1 1", "anyOrder 3: 29 2, antagonist 1"),
                                               .secondAnswer = row("drawBU 9 1 1 1", "page 29 1")});
// The hero's ending draws no bust. Its answers are anyOrder 2: hero 2 and page hero 1, and each is
// still closed by clearCG 1.
const std::string kEnding37 =
    afterLastBattle({.firstAnswer = "anyOrder 2: hero 2\nclearCG 1", .secondAnswer = "page hero 1\nclearCG 1"});

// No companion's flag: characters 30 and 31 picked.
const std::string kNoFlag = afterLastBattle({});
// With no ending flag, each answer starts with its own chrRnd over 30 and 31, so these cases
// script two answers. 30 gives anyOrder 2: 30 2 and then page 30 1, while 31 gives anyOrder 2 and
// then anyOrder 3. kNoFlag keeps every field at its default, which the noBranch cases match.
const std::string kNoFlag30 = afterLastBattle({.firstAnswer = "chrRnd 30 31\nanyOrder 2: 30 2\nclearCG 1",
                                               .secondAnswer = "chrRnd 30 31\npage 30 1\nclearCG 1"});
const std::string kNoFlag31 = afterLastBattle({.firstAnswer = "chrRnd 30 31\nanyOrder 2: 31 2\nclearCG 1",
                                               .secondAnswer = "chrRnd 30 31\nanyOrder 3: 31 3\nclearCG 1"});

// The first flag holding exactly 1 in the order 16031, 16033 to 16040 chooses the rows, whatever
// order the preset string lists them in: 16039=1 16033=1 gives 23. A value of 2 is skipped, and
// 16030 and 16032 are not in the order, so they fall through to the chrRnd over 30 and 31. Cases
// decided by a flag script no chrRnd answers.
const SceneCase kByEnding[] = {
    {"16031: character 21", "", "16031=1", kEnding21.c_str()},
    {"16033: character 23", "", "16033=1", kEnding23.c_str()},
    {"16034: character 24", "", "16034=1", kEnding24.c_str()},
    {"16035: character 25, the second bust in pose 1", "", "16035=1", kEnding25.c_str()},
    {"16036: character 26", "", "16036=1", kEnding26.c_str()},
    {"16037: character 27", "", "16037=1", kEnding27.c_str()},
    {"16038: character 28", "", "16038=1", kEnding28.c_str()},
    {"16039: character 29, the second bust in pose 1", "", "16039=1", kEnding29.c_str()},
    {"16040: the hero answers, no bust, the clearCG all the same", "", "16040=1", kEnding37.c_str()},
    {"16031 and 16040: character 21, the first in the order", "", "16031=1 16040=1", kEnding21.c_str()},
    {"16033 and 16039: character 23", "", "16039=1 16033=1", kEnding23.c_str()},
    // Each two neighbours of the order set: the earlier one's rows.
    {"16031 before 16033", "", "16033=1 16031=1", kEnding21.c_str()},
    {"16033 before 16034", "", "16034=1 16033=1", kEnding23.c_str()},
    {"16034 before 16035", "", "16035=1 16034=1", kEnding24.c_str()},
    {"16035 before 16036", "", "16036=1 16035=1", kEnding25.c_str()},
    {"16036 before 16037", "", "16037=1 16036=1", kEnding26.c_str()},
    {"16037 before 16038", "", "16038=1 16037=1", kEnding27.c_str()},
    {"16038 before 16039", "", "16039=1 16038=1", kEnding28.c_str()},
    {"16039 before 16040", "", "16040=1 16039=1", kEnding29.c_str()},
    {"16031 at 2 does not count: character 23", "", "16031=2 16033=1", kEnding23.c_str()},
    {"16040 at 2 does not count: the pick of 30 and 31", "chrRnd 30 30", "16040=2", kNoFlag30.c_str()},
    {"16033 to 16039 at 2 do not count: character 37's ending", "",
     "16033=2 16034=2 16035=2 16036=2 16037=2 16038=2 16039=2 16040=1", kEnding37.c_str()},
    {"no flag: character 30 twice", "chrRnd 30 30", "", kNoFlag30.c_str()},
    {"no flag: character 31 twice", "chrRnd 31 31", "", kNoFlag31.c_str()},
    {"the hero's own ending (16030) is not tested: character 31", "chrRnd 31 31", "16030=1", kNoFlag31.c_str()},
    {"no flag, the picks answered outside the list: the hero", "chrRnd noBranch noBranch", "", kNoFlag.c_str()},
    {"16032 is no ending: the pick", "chrRnd noBranch noBranch", "16032=1", kNoFlag.c_str()},
};

// Character 25's ending (no pick in the answers) with the four picks'
// pages as given.
std::string picks(const char* first, const char* second, const char* third, const char* fourth)
{
    // Fixes the answers to character 25's rows, the same as kEnding25, and fills the four pick
    // fields, so only the picks vary between kPicks cases.
    return afterLastBattle({.firstAnswer = row("drawBU 5 2 1 1", "anyOrder 2: 25 2"),
                            .secondAnswer = row("drawBU 5 1 1 1", "anyOrder 2: 25 2"),
                            .firstPick = first,
                            .secondPick = second,
                            .thirdPick = third,
                            .fourthPick = fourth});
}

const std::string kPicks21 = picks("page 21 1", "page 21 1", "page 21 1", "page 21 1");
// With 24 as the fourth pick, the fragment gains a hero page after 24's page.
const std::string kPicks24 = picks("page 24 1", "page 24 1", "page 24 1", "page 24 1\npage hero 1");
const std::string kPicksMixed = picks("page 31 1", "page 30 1", "page 28 1", "page 23 1");
// 25, 26, 27 and 29 each once in every pick.
const std::string kPicks25272926 = picks("page 25 1", "page 27 1", "page 29 1", "page 26 1");
// Together with kPicks25272926, these rotations place each of 25, 26, 27 and 29 once at every pick
// position.
const std::string kPicks27292625 = picks("page 27 1", "page 29 1", "page 26 1", "page 25 1");
const std::string kPicks29262527 = picks("page 29 1", "page 26 1", "page 25 1", "page 27 1");
const std::string kPicks26252729 = picks("page 26 1", "page 25 1", "page 27 1", "page 29 1");
// Leaves the picks at afterLastBattle's defaults, which the four noBranch answers must produce.
const std::string kPicksOutside = afterLastBattle({.firstAnswer = row("drawBU 5 2 1 1", "anyOrder 2: 25 2"),
                                                   .secondAnswer = row("drawBU 5 1 1 1", "anyOrder 2: 25 2")});

// With 16035 set, the answers by ending make no pick: the four answers go
// to the picks of steps 12, 16, 18 and 20.
const SceneCase kPicks[] = {
    {"character 21 every time", "chrRnd 21 21 21 21", "16035=1", kPicks21.c_str()},
    {"character 24 every time: the hero adds a page to the fourth", "chrRnd 24 24 24 24", "16035=1",
     kPicks24.c_str()},
    {"31, 30, 28, 23", "chrRnd 31 30 28 23", "16035=1", kPicksMixed.c_str()},
    {"25, 27, 29, 26", "chrRnd 25 27 29 26", "16035=1", kPicks25272926.c_str()},
    {"27, 29, 26, 25", "chrRnd 27 29 26 25", "16035=1", kPicks27292625.c_str()},
    {"29, 26, 25, 27", "chrRnd 29 26 25 27", "16035=1", kPicks29262527.c_str()},
    {"26, 25, 27, 29", "chrRnd 26 25 27 29", "16035=1", kPicks26252729.c_str()},
    {"every pick answered outside the list: the hero, character 37, the hero, the hero",
     "chrRnd noBranch noBranch noBranch noBranch", "16035=1", kPicksOutside.c_str()},
    {"aborted on entry: nothing", "", "650=2 16035=1", ""},
};

} // namespace

TEST(Chap05AfterLastBattleScenes, TheAnswersByEnding)
{
    // Both tables run the same scene, c5scene60_50a; only the presets and the scripted answers
    // differ.
    vrtest::expectCases(c5scene60_50a, kByEnding, chap05test::kForm);
}

// Its last case presets 650 at 2 and expects an empty trace, so the scene stops before its first
// step even with 16035 set.
TEST(Chap05AfterLastBattleScenes, ThePicks) { vrtest::expectCases(c5scene60_50a, kPicks, chap05test::kForm); }
