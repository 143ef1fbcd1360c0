// The confrontation (slot 50): the three companion answers (alone tests
// and picks), who stands in front of the hero by the ending flags in the
// scene's own order (16040, 16031, 16033 to 16039, 16030; the first that
// holds 1), the hero's three answers, battle 1043 lost and won, and the
// scene after it.
#include <gtest/gtest.h>

#include <sstream>

#include "chap05_cases.h"
#include "vr/VrRegisterNumbers.h"
#include "last_battle_traces.h"

namespace {

using vrtest::SceneCase;

// The alone-test row each default branch opens with: the ten character ids the scene checks,
// compared against 1. The answers() cases keep it in front of every pick, so a pick is only ever
// traced after an alone test.
constexpr char kAlone[] = "isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)";
// The pick row, over the same ten ids as kAlone. It appears only when the alone test is answered
// 0, as the kAnswers scripts do.
constexpr char kPick[] = "chrRnd 21 23 24 25 26 27 28 29 30 31";

// What the scene's branches showed, each as trace lines. The defaults: the
// hero alone at every alone test, character 21 out of the party, no ending
// flag, no answer chosen, the battle lost.
struct Branches {
    // With the alone test answered 1, no pick runs, and the first answer is the fixed row for
    // character 37.
    std::string firstAnswer = std::string(kAlone) + "\nanyOrder 2: 37 2";
    // Any value of register 10021 other than 1, including unset, gives the hero's page here (see
    // kObjection).
    std::string objection = "page hero 1";
    // Empty: with no ending flag at 1, nothing is traced between playMidi 9 0 and the antagonist's
    // rows.
    std::string inFront = "";
    // Empty: the choose answered 0 or past 3 adds no row at all.
    std::string answer = "";
    std::string secondAnswer = std::string(kAlone) + "\npage hero 1";
    std::string thirdAnswer = std::string(kAlone) + "\npage hero 1";
    // Empty: a lost or aborted battle leaves the trace ending at battle 1043.
    std::string afterBattle = "";
};

// Splices the seven branch rows between the scene's fixed rows, in scene order. Each case sets
// only the Branches fields its branch changes, so a change to a fixed row fails every table, not
// just one case.
std::string confrontation(const Branches& b)
{
    // The choose row carries the three entries' byte lengths (42 each); the last test checks their
    // content.
    return R"(
        playMidi 8 0
        mapJump 118 33
        mapJump 119 1
        anyOrder 4: antagonist 2, hero 2
)" + b.firstAnswer + R"(
        anyOrder 9: 38 1, antagonist 7, 37 1
)" + b.objection + R"(
        anyOrder 15: 37 1, antagonist 9, 38 2, hero 2, announcement 1
        mapJump 119 2
        anyOrder 5: antagonist 4, hero 1
        mapJump 119 3
        page hero 1
        mapJump 119 4
        anyOrder 6: antagonist 5, hero 1
        playMidi 9 0
)" + b.inFront + R"(
        anyOrder 2: antagonist 2
        choose 3 [42 42 42]
)" + b.answer + R"(
        anyOrder 7: antagonist 4, hero 2, announcement 1
        mapJump 119 27
        anyOrder 2: hero 1, 37 1
)" + b.secondAnswer + R"(
        anyOrder 8: hero 3, 38 4, antagonist 1
        mapJump 119 28
)" + b.thirdAnswer + R"(
        anyOrder 13: 38 3, hero 3, antagonist 6, 37 1
        closeEventView
        battle 1043
)" + b.afterBattle;
}

// ---- who steps in front of the hero ----

std::string inFront(const char* row) { return confrontation({.inFront = row}); }

// The rows for the flags at 1, in the scene's order, map to mapJump 119 targets 5 to 14. For
// example, 16033 gives target 7 with bust 3 for character 23.
const std::string kFront37 = inFront("mapJump 119 5\ndrawBU 17 2 1 1\nanyOrder 8: 37 5, hero 1, antagonist 2\nclearCG 1");
const std::string kFront21 = inFront("mapJump 119 6\ndrawBU 1 2 1 1\nanyOrder 12: 21 8, hero 4\nclearCG 1");
const std::string kFront23 =
    inFront("mapJump 119 7\ndrawBU 3 3 1 1\nanyOrder 13: 23 8, hero 3, antagonist 2\nclearCG 1");
const std::string kFront24 =
    inFront("mapJump 119 8\ndrawBU 4 3 1 1\nanyOrder 14: 24 8, hero 4, antagonist 2\nclearCG 1");
const std::string kFront25 =
    inFront("mapJump 119 9\ndrawBU 5 2 1 1\nanyOrder 9: 25 5, hero 2, antagonist 2\nclearCG 1");
const std::string kFront26 =
    inFront("mapJump 119 10\ndrawBU 6 3 1 1\nanyOrder 11: 26 6, hero 3, antagonist 2\nclearCG 1");
const std::string kFront27 = inFront("mapJump 119 11\ndrawBU 7 3 1 1\nanyOrder 9: 27 6, hero 3\nclearCG 1");
const std::string kFront28 = inFront("mapJump 119 12\ndrawBU 8 2 1 1\nanyOrder 9: 28 5, hero 3, 37 1\nclearCG 1");
const std::string kFront29 = inFront("mapJump 119 13\ndrawBU 9 2 1 1\nanyOrder 7: 29 4, hero 3\nclearCG 1");
// Character 38's row, for 16030, has no drawBU and no clearCG, unlike every other row in front.
const std::string kFront38 = inFront("mapJump 119 14\nanyOrder 5: 38 3, antagonist 1, hero 1");
const std::string kNobody = inFront("");

// Script for the calls in order: the three alone tests answered 1 (so no picks), and the battle
// answered 0 with register 650 set to 2, which these cases treat as lost.
constexpr char kLost[] = "isAlone 1 1 1; battle 0 {650=2}";

// Each case is a name, the answer script, the registers set before the run, and the expected
// trace. The paired cases set the later flag first, so it is the scene's order that decides, not
// the order of setting. Only the value 1 counts: "16031=2 16038=1" skips 16031 and lands on 16038,
// character 28.
const SceneCase kInFront[] = {
    {"16040: character 37", kLost, "16040=1", kFront37.c_str()},
    {"16031: character 21", kLost, "16031=1", kFront21.c_str()},
    {"16033: character 23", kLost, "16033=1", kFront23.c_str()},
    {"16034: character 24", kLost, "16034=1", kFront24.c_str()},
    {"16035: character 25", kLost, "16035=1", kFront25.c_str()},
    {"16036: character 26", kLost, "16036=1", kFront26.c_str()},
    {"16037: character 27", kLost, "16037=1", kFront27.c_str()},
    {"16038: character 28", kLost, "16038=1", kFront28.c_str()},
    {"16039: character 29", kLost, "16039=1", kFront29.c_str()},
    {"16030: character 38, no bust and no clearCG", kLost, "16030=1", kFront38.c_str()},
    {"no flag: no move, no picture, no page", kLost, "", kNobody.c_str()},
    {"16031 before 16033 to 16039", kLost, "16039=1 16033=1 16031=1", kFront21.c_str()},
    {"16033 before 16039", kLost, "16039=1 16033=1", kFront23.c_str()},
    // Each two neighbours of the order set: the earlier one's row.
    {"16040 before 16031", kLost, "16031=1 16040=1", kFront37.c_str()},
    {"16031 before 16033", kLost, "16033=1 16031=1", kFront21.c_str()},
    {"16033 before 16034", kLost, "16034=1 16033=1", kFront23.c_str()},
    {"16034 before 16035", kLost, "16035=1 16034=1", kFront24.c_str()},
    {"16035 before 16036", kLost, "16036=1 16035=1", kFront25.c_str()},
    {"16036 before 16037", kLost, "16037=1 16036=1", kFront26.c_str()},
    {"16037 before 16038", kLost, "16038=1 16037=1", kFront27.c_str()},
    {"16038 before 16039", kLost, "16039=1 16038=1", kFront28.c_str()},
    {"16039 before the hero's own 16030", kLost, "16030=1 16039=1", kFront29.c_str()},
    {"16040 at 2 does not count: character 21", kLost, "16040=2 16031=1", kFront21.c_str()},
    {"16031 at 2 does not count: character 28", kLost, "16031=2 16038=1", kFront28.c_str()},
    {"16039 at 2 does not count: character 38", kLost, "16039=2 16030=1", kFront38.c_str()},
    {"16033 to 16038 at 2 do not count: character 29", kLost,
     "16033=2 16034=2 16035=2 16036=2 16037=2 16038=2 16039=1", kFront29.c_str()},
    {"16030 at 2 does not count: nobody", kLost, "16030=2", kNobody.c_str()},
    {"16032 is no ending: nobody", kLost, "16032=1", kNobody.c_str()},
};

// ---- the companions' answers ----

// The three alone tests answered 0; each pick's pages after its chrRnd.
std::string answers(const char* first, const char* second, const char* third)
{
    // Each answer becomes the alone row, the pick row, then the picked character's pages. An empty
    // argument leaves just the two rows.
    auto picked = [](const char* pages) { return std::string(kAlone) + "\n" + kPick + "\n" + pages; };
    // All three companion answers are set at once; every other branch keeps its default.
    return confrontation({.firstAnswer = picked(first), .secondAnswer = picked(second), .thirdAnswer = picked(third)});
}

// Most characters answer with one page in each pick. 23, 25, 26, 28, 29 and 31 differ only in the
// first pick, and 30 also in the second.
const std::string kPicked21 = answers("page 21 1", "page 21 1", "page 21 1");
const std::string kPicked23 = answers("anyOrder 3: 23 3", "page 23 1", "page 23 1");
const std::string kPicked24 = answers("page 24 1", "page 24 1", "page 24 1");
const std::string kPicked25 = answers("anyOrder 4: 25 3, antagonist 1", "page 25 1", "page 25 1");
const std::string kPicked26 = answers("anyOrder 4: 26 2, hero 2", "page 26 1", "page 26 1");
const std::string kPicked27 = answers("page 27 1", "page 27 1", "page 27 1");
const std::string kPicked28 = answers("anyOrder 4: 28 3, antagonist 1", "page 28 1", "page 28 1");
const std::string kPicked29 = answers("anyOrder 4: 29 2, hero 2", "page 29 1", "page 29 1");
const std::string kPicked30 = answers("anyOrder 2: 30 1, hero 1", "anyOrder 2: 30 1, hero 1", "page 30 1");
const std::string kPicked31 = answers("anyOrder 2: 31 2", "page 31 1", "page 31 1");
// Used when chrRnd is answered with noBranch: the alone and pick rows, and nothing after them.
const std::string kPickedNobody = answers("", "", "");

// chrRnd is answered with the same id three times, so every pick lands on one character. The
// battle is lost, so afterBattle stays empty.
const SceneCase kAnswers[] = {
    {"character 21", "isAlone 0 0 0; chrRnd 21 21 21; battle 0 {650=2}", "", kPicked21.c_str()},
    {"character 23", "isAlone 0 0 0; chrRnd 23 23 23; battle 0 {650=2}", "", kPicked23.c_str()},
    {"character 24", "isAlone 0 0 0; chrRnd 24 24 24; battle 0 {650=2}", "", kPicked24.c_str()},
    {"character 25", "isAlone 0 0 0; chrRnd 25 25 25; battle 0 {650=2}", "", kPicked25.c_str()},
    {"character 26", "isAlone 0 0 0; chrRnd 26 26 26; battle 0 {650=2}", "", kPicked26.c_str()},
    {"character 27", "isAlone 0 0 0; chrRnd 27 27 27; battle 0 {650=2}", "", kPicked27.c_str()},
    {"character 28", "isAlone 0 0 0; chrRnd 28 28 28; battle 0 {650=2}", "", kPicked28.c_str()},
    {"character 29", "isAlone 0 0 0; chrRnd 29 29 29; battle 0 {650=2}", "", kPicked29.c_str()},
    {"character 30: the hero answers in the first and the second", "isAlone 0 0 0; chrRnd 30 30 30; battle 0 {650=2}",
     "", kPicked30.c_str()},
    {"character 31", "isAlone 0 0 0; chrRnd 31 31 31; battle 0 {650=2}", "", kPicked31.c_str()},
    {"the picks answered outside the list: no page",
     "isAlone 0 0 0; chrRnd noBranch noBranch noBranch; battle 0 {650=2}", "", kPickedNobody.c_str()},
};

// ---- character 21 or the hero objects ----

const std::string kObjects21 = confrontation({.objection = "page 21 1"});
// Empty Branches: the default objection is already the hero's page, which is what 10021 at 2 must
// give.
const std::string kObjectsHero = confrontation({});

// Register 10021 at 1 makes character 21 object; at 2 the hero objects.
const SceneCase kObjection[] = {
    {"character 21 in the party", kLost, "10021=1", kObjects21.c_str()},
    {"character 21 away (2): the hero", kLost, "10021=2", kObjectsHero.c_str()},
};

// ---- the hero's answer ----

std::string answered(const char* answer, const char* front = "")
{
    // Sets the ending-flag row and the answer row together, because who warns in the third answer
    // depends on the flags.
    return confrontation({.inFront = front, .answer = answer});
}

// kThird38 and kThird37 differ only in the character who gives the warning page.
constexpr char kThird38[] = R"(
        anyOrder 4: hero 2, antagonist 2
        page 38 1
        playMidi 8 0
        anyOrder 5: antagonist 4, hero 1
)";
constexpr char kThird37[] = R"(
        anyOrder 4: hero 2, antagonist 2
        page 37 1
        playMidi 8 0
        anyOrder 5: antagonist 4, hero 1
)";
// The first two answers have no warning page; each ends with playMidi 8 0.
const std::string kFirst = answered("anyOrder 7: hero 3, antagonist 4\nplayMidi 8 0");
const std::string kSecond = answered("anyOrder 11: hero 7, antagonist 4\nplayMidi 8 0");
const std::string kThirdNoFlag = answered(kThird38);
// With 16030 at 1, character 38 stands in front and character 37 warns. With 16030 at 2 nobody is
// in front, yet 37 still warns (kThirdSoloAt2). So the warner follows 16030 at either value, while
// the row in front needs 1.
const std::string kThirdSolo = answered(kThird37, "mapJump 119 14\nanyOrder 5: 38 3, antagonist 1, hero 1");
const std::string kThirdSoloAt2 = answered(kThird37);
const std::string kThirdEnding37 =
    answered(kThird38, "mapJump 119 5\ndrawBU 17 2 1 1\nanyOrder 8: 37 5, hero 1, antagonist 2\nclearCG 1");
// No answer: no rows at all, not even playMidi 8 0.
const std::string kNoAnswer = answered("");

// messSelectStart answers the choose call. 0 and 4 both give kNoAnswer, so only answers 1 to 3
// have rows.
const SceneCase kChoice[] = {
    {"the first answer", "isAlone 1 1 1; messSelectStart 1; battle 0 {650=2}", "", kFirst.c_str()},
    {"the second answer", "isAlone 1 1 1; messSelectStart 2; battle 0 {650=2}", "", kSecond.c_str()},
    {"the third answer, no flag: character 38 warns", "isAlone 1 1 1; messSelectStart 3; battle 0 {650=2}", "",
     kThirdNoFlag.c_str()},
    {"the third answer, the hero's own ending: character 37 warns",
     "isAlone 1 1 1; messSelectStart 3; battle 0 {650=2}", "16030=1", kThirdSolo.c_str()},
    {"the third answer, 16030 at 2: nobody in front, character 37 warns",
     "isAlone 1 1 1; messSelectStart 3; battle 0 {650=2}", "16030=2", kThirdSoloAt2.c_str()},
    {"the third answer, character 37's ending: character 38 warns",
     "isAlone 1 1 1; messSelectStart 3; battle 0 {650=2}", "16040=1", kThirdEnding37.c_str()},
    {"no answer (0): no talk and no music", "isAlone 1 1 1; messSelectStart 0; battle 0 {650=2}", "",
     kNoAnswer.c_str()},
    {"an answer past the three: the same", "isAlone 1 1 1; messSelectStart 4; battle 0 {650=2}", "",
     kNoAnswer.c_str()},
};

// ---- the battle ----

constexpr char kWon[] = "\ns119so001 15\nviewBattleAfter\nopenEventView\n";

// Character 25's ending, the hero alone: 50a's answers are character 25's
// and its picks, after the confrontation's three alone tests, take the
// chrRnd answers.
const std::string kWonEnding25 = confrontation(
    {.inFront = "mapJump 119 9\ndrawBU 5 2 1 1\nanyOrder 9: 25 5, hero 2, antagonist 2\nclearCG 1",
     .afterBattle = kWon + chap05test::afterLastBattle(
                               {.firstAnswer = "drawBU 5 2 1 1\nanyOrder 2: 25 2\nclearCG 1",
                                .secondAnswer = "drawBU 5 1 1 1\nanyOrder 2: 25 2\nclearCG 1",
                                .firstPick = "page 26 1",
                                .fourthPick = "page 24 1\npage hero 1"})});
// The hero's own ending: 50a takes the pick of characters 30 and 31.
const std::string kWonSolo = confrontation(
    {.inFront = "mapJump 119 14\nanyOrder 5: 38 3, antagonist 1, hero 1",
     .afterBattle = kWon + chap05test::afterLastBattle({.firstAnswer = "chrRnd 30 31\nanyOrder 2: 31 2\nclearCG 1",
                                                       .secondAnswer = "chrRnd 30 31\npage 30 1\nclearCG 1"})});
// Without jumps every mapJump and place export goes; the rest stays.
std::string withoutJumps(const std::string& trace)
{
    // Keeps the lines in order and ends each kept line with a newline, including the last.
    std::istringstream lines(trace);
    std::string kept;
    // Matching is by substring, so the place export "s119so001 15" goes along with every mapJump
    // row.
    for (std::string line; std::getline(lines, line);)
        if (line.find("mapJump") == std::string::npos && line.find("so001") == std::string::npos)
            kept += line + "\n";
    return kept;
}
// The case sets register 99 to 0 and expects the won trace with only those lines removed, so every
// page must stay the same.
const std::string kWonJumpsOff = withoutJumps(confrontation({.afterBattle = kWon + chap05test::afterLastBattle({})}));
// Character 25 in front and the battle lost: nothing follows battle 1043.
const std::string kLostEnding25 =
    confrontation({.inFront = "mapJump 119 9\ndrawBU 5 2 1 1\nanyOrder 9: 25 5, hero 2, antagonist 2\nclearCG 1"});
// All defaults; the battle is answered with 650 at 3 instead of 2.
const std::string kLostAlone = confrontation({});

// 650 at 2 or 3 ends the scene at the battle. The won cases give no battle answer at all. With 650
// already at 2 before the run, the trace is empty even though 16040 is set.
const SceneCase kBattle[] = {
    {"lost (REG_ABORT 2): nothing after the battle", kLost, "16035=1", kLostEnding25.c_str()},
    {"aborted by the battle (3): the same", "isAlone 1 1 1; battle 0 {650=3}", "", kLostAlone.c_str()},
    {"won: the after-battle view and the scene after it", "isAlone 1 1 1; chrRnd 26 0 0 24", "16035=1",
     kWonEnding25.c_str()},
    {"won in the hero's own ending", "isAlone 1 1 1; chrRnd 31 30 noBranch noBranch noBranch noBranch", "16030=1",
     kWonSolo.c_str()},
    {"won with map jumps off: the pages all the same", "isAlone 1 1 1", "99=0", kWonJumpsOff.c_str()},
    {"aborted on entry: nothing", "", "650=2 16040=1", ""},
};

} // namespace

// Each test runs slot 50's scene on one table with chapter 5's shared page form.
TEST(Chap05ConfrontationScenes, WhoStepsInFrontByTheEndingFlags)
{
    // Every case's trace is compared with its expected string built above.
    vrtest::expectCases(c5scene60_50, kInFront, chap05test::kForm);
}

// Covers the ten pickable ids and the picks answered outside the list.
TEST(Chap05ConfrontationScenes, TheCompanionsAnswers)
{
    vrtest::expectCases(c5scene60_50, kAnswers, chap05test::kForm);
}

// Covers register 10021 at 1 and at 2.
TEST(Chap05ConfrontationScenes, CharacterTwentyOneOrTheHeroObjects)
{
    vrtest::expectCases(c5scene60_50, kObjection, chap05test::kForm);
}

// Covers the answers 0 to 4 and how the ending flags choose who warns.
TEST(Chap05ConfrontationScenes, TheHerosAnswer) { vrtest::expectCases(c5scene60_50, kChoice, chap05test::kForm); }

// Covers the abort values 2 and 3, the won scene, map jumps off, and an abort set before entry.
TEST(Chap05ConfrontationScenes, TheLastBattleLostAndWon)
{
    vrtest::expectCases(c5scene60_50, kBattle, chap05test::kForm);
}

// The trace gives the entries' byte lengths; that each is 21 full-width
// characters, the second and third made up with 3 and 12 full-width spaces,
// it cannot show.
TEST(Chap05ConfrontationScenes, TheAnswersAreTwentyOneFullWidthCharacters)
{
    // A plain run with no answers and a default TraceForm: choiceEntries takes the entries of the
    // choose calls, expected to be one call with three entries.
    vrtest::SceneRig rig;
    const auto choices = vrtest::choiceEntries(rig.run(c5scene60_50, vrtest::TraceForm{}).calls);
    ASSERT_EQ(choices.size(), 1u);
    ASSERT_EQ(choices[0].size(), 3u);
    // The two-byte unit that trailingSpaces counts from the end of an entry.
    const std::string space = "\x81\x40";
    auto trailingSpaces = [&](const std::string& text) {
        int n = 0;
        // Steps back two bytes at a time while the last two bytes match space, and stops at the
        // first mismatch. The end >= 2 bound stops it on an empty or one-byte remainder.
        for (std::size_t end = text.size(); end >= 2 && text.compare(end - 2, 2, space) == 0; end -= 2)
            ++n;
        return n;
    };
    // Entry 3 has 12 trailing spaces, so its last 24 bytes are spaces and 9 other characters come
    // before them.
    const int expected[] = {0, 3, 12};
    for (std::size_t i = 0; i < 3; ++i) {
        // 42 bytes is 21 two-byte characters, provided fullWidthOnly holds for the entry.
        EXPECT_EQ(choices[0][i].size(), 42u) << "entry " << i + 1;
        EXPECT_TRUE(vrtest::fullWidthOnly(choices[0][i])) << "entry " << i + 1;
        EXPECT_EQ(trailingSpaces(choices[0][i]), expected[i]) << "entry " << i + 1;
    }
}
