// The fortress's upper floor: slot 48's alert with its answer by the alone
// test and every pick result, and slot 49's guardian, battle 1042 won
// (with 49a) and lost.
#include <gtest/gtest.h>

#include "chap05_cases.h"
#include "vr/VrRegisterNumbers.h"

namespace {

using vrtest::SceneCase;

// Slot 48 with the pages after its alone test (`answer`, the pick's line
// included where there is one).
std::string upperAlert(const std::string& answer)
{
    // Every variant plays the same five pages and then the alone test over characters 21 and 23 to
    // 31 (22 is not among them), and every variant ends with flag 16046 set, whatever the answer.
    return std::string(R"(
        playMidi 120 0
        page 38 1
        page 38 1
        page announcement 2
        page hero 1
        page hero 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
)") + answer + R"(
        set 16046=1
)";
}

// A pick's answer: the random choice among the same ten characters, then the picked one's pages;
// with no pages only the chrRnd line is left, as when the answer falls outside the list.
std::string pickedUp(const char* pages)
{
    return std::string("chrRnd 21 23 24 25 26 27 28 29 30 31\n") + pages;
}

const std::string kAlone = upperAlert("page 37 1");
const std::string k21 = upperAlert(pickedUp("page 21 1"));
const std::string k23 = upperAlert(pickedUp("page 23 1\npage 23 1\npage hero 1"));
const std::string k24 = upperAlert(pickedUp("page 24 1\npage hero 1"));
const std::string k25 = upperAlert(pickedUp("page 25 1"));
const std::string k26 = upperAlert(pickedUp("page 26 1\npage hero 1"));
const std::string k27 = upperAlert(pickedUp("page 27 1"));
const std::string k28 = upperAlert(pickedUp("page 28 1"));
const std::string k29 = upperAlert(pickedUp("page 29 1"));
const std::string k30 = upperAlert(pickedUp("page 30 1"));
const std::string k31 = upperAlert(pickedUp("page 31 1"));
const std::string kNobody = upperAlert(pickedUp(""));

// The second field scripts the resident: isAlone 1 takes the branch where character 37 answers
// with no pick, while isAlone 0 goes on to chrRnd, whose answer chooses the pages; 23, 24 and 26
// are followed by the hero.
const SceneCase kSlot48[] = {
    {"none of the ten with the hero: character 37 answers, no pick", "isAlone 1", "", kAlone.c_str()},
    {"21", "isAlone 0; chrRnd 21", "", k21.c_str()},
    {"23: two pages and the hero", "isAlone 0; chrRnd 23", "", k23.c_str()},
    {"24 and the hero", "isAlone 0; chrRnd 24", "", k24.c_str()},
    {"25", "isAlone 0; chrRnd 25", "", k25.c_str()},
    {"26 and the hero", "isAlone 0; chrRnd 26", "", k26.c_str()},
    {"27", "isAlone 0; chrRnd 27", "", k27.c_str()},
    {"28", "isAlone 0; chrRnd 28", "", k28.c_str()},
    {"29", "isAlone 0; chrRnd 29", "", k29.c_str()},
    {"30", "isAlone 0; chrRnd 30", "", k30.c_str()},
    {"31", "isAlone 0; chrRnd 31", "", k31.c_str()},
    {"an answer outside the list (22 among them): no page, the flag all the same", "isAlone 0; chrRnd noBranch", "",
     kNobody.c_str()},
};

// Shared head of slot 49 up to battle 1042; a lost battle's trace is exactly this, with nothing
// after the battle.
constexpr char kUpperGuardian[] = R"(
        playMidi 120 0
        page hero 1
        page hero 1
        page 38 1
        closeEventView
        battle 1042
)";
const std::string kWon = std::string(kUpperGuardian) + R"(
        s118so001 31
        viewBattleAfter
        openEventView
        page announcement 2
        page hero 1
        page hero 1
        page 38 1
        evtSet 45 1
        set 16048=1
)";

// battle 0 with 650 at 2 or at 3 both count as lost, so each abort value is checked on its own;
// the won case scripts nothing.
const SceneCase kSlot49[] = {
    {"the battle won: the jump to step 31 with the views kept, the after-view, then 49a", "", "", kWon.c_str()},
    {"the battle lost (REG_ABORT 2): no jump, no after-view, no evtSet, no flag 16048", "battle 0 {650=2}", "",
     kUpperGuardian},
    {"the battle lost (REG_ABORT 3)", "battle 0 {650=3}", "", kUpperGuardian},
};

} // namespace

TEST(Chap05UpperFloorScenes, c5scene60_48) { vrtest::expectCases(c5scene60_48, kSlot48, chap05test::kForm); }
TEST(Chap05UpperFloorScenes, c5scene60_49) { vrtest::expectCases(c5scene60_49, kSlot49, chap05test::kForm); }
