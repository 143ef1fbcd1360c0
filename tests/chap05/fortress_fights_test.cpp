// The fortress's lower floor: slot 43's guardian and battle 1040 (won and
// lost) with the talk after it by party marks and a pick, the shutters'
// room, slot 45's attack once only with its answers by the deck night's
// flag, slot 46's door and alert, and slot 47's guardian and battle 1041
// (won and lost) worded by flag 16045.
#include <gtest/gtest.h>

#include "chap05_cases.h"
#include "vr/VrRegisterNumbers.h"

namespace {

using vrtest::SceneCase;

// The ten ids offered by the pick after slot 43's battle and by slot 46's alert; the trace writes
// each pick with its whole list, so every expected trace built from this must name the same ids in
// the same order.
constexpr char kPickAll[] = "chrRnd 21 23 24 25 26 27 28 29 30 31";
constexpr char kAloneAll[] = "isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)";

// ---- slot 43 and the talk after its battle ----

// c5scene60_43a: `comment` after the first two pages (step 3), `answer`
// after the pick (step 6), `secondLast` the page of character 29 or the
// hero (step 4).
std::string afterFirstGuardian(const char* comment, const char* secondLast, const char* answer)
{
    // Only the three inserts vary; the pages around them and the closing write of 16019 are the
    // same for every call. Because of that closing write, a trace that stops at the battle, as the
    // lost cases below do, shows that 43a never ran. For example, kAfter23 inserts 23's page and
    // then 38's at step 3, the hero's page at step 4, and 23's page after the pick.
    return std::string(R"(
        playMidi 120 0
        page hero 1
        page 38 1
)") + comment + "\n" + secondLast + "\npage 38 2\n" + kPickAll + "\n" + answer + R"(
        page 38 1
        page hero 1
        set 16019=1
)";
}

// Slot 43 up to and including battle 1040. The lost cases expect exactly this string, so any page,
// jump or write after a lost battle would fail them.
constexpr char kFirstGuardian[] = R"(
        playMidi 120 0
        mapJump 118 3
        page hero 1
        page guardianUnseen 2
        page 38 2
        mapJump 118 4
        closeEventView
        battle 1040
)";

// On a win the trace goes on with the sound call at step 5, the after-view and the reopened event
// view, then 43a with 25 speaking first, 29's page at step 4, and 21 picked with 22's page after
// hers.
const std::string kSlot43Won = std::string(kFirstGuardian) + R"(
        s118so001 5
        viewBattleAfter
        openEventView
)" + afterFirstGuardian("page 25 1\npage 38 1", "page 29 1", "page 21 1\npage 22 1");

// The jumps-off case (99=0) spells its trace out: no mapJump and no s118so001 line appears, yet
// viewBattleAfter and openEventView still do. Its 43a part equals kAfterNobody: 38 alone at step
// 3, the hero at step 4, and the hero then 37 after the unlisted answer.
const SceneCase kSlot43[] = {
    {"the battle won: the jump to step 5 with the views kept, the after-view, then 43a", "chrRnd 21",
     "10025=1 10029=1", kSlot43Won.c_str()},
    {"the battle lost (REG_ABORT 2): nothing after it, no flag 16019", "battle 0 {650=2}", "10025=1", kFirstGuardian},
    {"the battle lost (REG_ABORT 3)", "battle 0 {650=3}", "", kFirstGuardian},
    {"map jumps off: the jumps leave nothing, the battle's after-view all the same", "chrRnd noBranch", "99=0", R"(
        playMidi 120 0
        page hero 1
        page guardianUnseen 2
        page 38 2
        closeEventView
        battle 1040
        viewBattleAfter
        openEventView
        playMidi 120 0
        page hero 1
        page 38 1
        page 38 1
        page hero 1
        page 38 2
        chrRnd 21 23 24 25 26 27 28 29 30 31
        page hero 1
        page 37 1
        page 38 1
        page hero 1
        set 16019=1
    )"},
};

// Step 3 goes to the first of 25, 23 and 21 whose party register is 1, followed by 38's page. A
// value of 2, or no value at all, counts as away, and with none of the three present 38 speaks
// alone. Step 4 is 29's page when 10029 is 1 and the hero's otherwise.
const std::string kAfter25And29 = afterFirstGuardian("page 25 1\npage 38 1", "page 29 1", "page 21 1\npage 22 1");
const std::string kAfter23 = afterFirstGuardian("page 23 1\npage 38 1", "page hero 1", "page 23 1");
const std::string kAfter21 = afterFirstGuardian("page 21 1\npage 38 1", "page hero 1", "page 31 1");
// An answer outside the list gives no character's page: the hero's page and then 37's take its
// place.
const std::string kAfterNobody = afterFirstGuardian("page 38 1", "page hero 1", "page hero 1\npage 37 1");
const std::string kAfterNobody29 = afterFirstGuardian("page 38 1", "page 29 1", "page 26 1");
// Nobody of 21, 23, 25 or 29 in the party; `answer` after the pick.
std::string afterPick(const char* answer) { return afterFirstGuardian("page 38 1", "page hero 1", answer); }
const std::string kAfterPicked24 = afterPick("page 24 1");
const std::string kAfterPicked25 = afterPick("page 25 1");
const std::string kAfterPicked27 = afterPick("page 27 1");
const std::string kAfterPicked28 = afterPick("page 28 1");
const std::string kAfterPicked29 = afterPick("page 29 1");
const std::string kAfterPicked30 = afterPick("page 30 1");

// Most picked ids give just that character's page. 21 is followed by 22's page, and an unlisted
// answer gives the hero and 37. Picks of 21, 23, 26 and 31 are covered inside the party cases at
// the top of the table.
const SceneCase kC5scene60_43a[] = {
    {"25 first of 25, 23 and 21; 29 in the party; 21 picked with the creature", "chrRnd 21",
     "10025=1 10023=1 10021=1 10029=1", kAfter25And29.c_str()},
    {"25 away (2): 23 comes next; 29 away: the hero; 23 picked", "chrRnd 23", "10025=2 10023=1 10021=1 10029=2",
     kAfter23.c_str()},
    {"21 the only one of the three; 31 picked", "chrRnd 31", "10021=1 10023=2", kAfter21.c_str()},
    {"none of the three: character 38 alone; an answer outside the list: the hero and 37", "chrRnd noBranch",
     "10021=2", kAfterNobody.c_str()},
    {"29 with the hero and none of the three; 26 picked", "chrRnd 26", "10029=1", kAfterNobody29.c_str()},
    {"24 picked", "chrRnd 24", "", kAfterPicked24.c_str()},
    {"25 picked", "chrRnd 25", "", kAfterPicked25.c_str()},
    {"27 picked", "chrRnd 27", "", kAfterPicked27.c_str()},
    {"28 picked", "chrRnd 28", "", kAfterPicked28.c_str()},
    {"29 picked", "chrRnd 29", "", kAfterPicked29.c_str()},
    {"30 picked", "chrRnd 30", "", kAfterPicked30.c_str()},
};

// ---- slot 44 ----

const SceneCase kSlot44[] = {
    {"the shutters' room", "", "", R"(
        playMidi 120 -1
        page hero 1
        page 38 1
        set 16043=1
    )"},
};

// ---- slot 45 ----

// `tends` the wound's page (step 8), `answers` the deck night's companion
// (step 10).
std::string attack(const char* tends, const std::string& answers)
{
    // The wound's page comes after the page of 37 that follows drawEV 700, and the companion's
    // answer comes after four more hero and 37 pages. Every trace ends with 701=6032, the writes
    // of 16022 and 16058, and evtSet 41 1. 16022 is the mark the last two cases of kSlot45 read as
    // run before.
    return std::string(R"(
        playMidi 120 0
        mapJump 118 6
        page guardian 1
        stopMidi -1
        mapJump 118 7
        playMidi 9 0
        page 37 1
        mapJump 118 8
        drawEV 690 1 1
        page 37 1
        page hero 1
        s118so001 9
        clearCG 1
        mapJump 118 10
        page guardian 1
        mapJump 118 11
        playMidi 2 0
        drawEV 700 1 1
        page hero 1
        page 37 1
)") + tends + R"(
        page hero 1
        page hero 1
        page 37 1
        page hero 1
)" + answers + R"(
        page 38 1
        page hero 1
        s118so001 12
        clearCG 1
        page hero 1
        page 37 1
        page 37 1
        stopMidi -1
        mapJump 118 13
        set 701=6032
        set 16022=1
        set 16058=1
        evtSet 41 1
)";
}

constexpr char kAnswer40[] = "page hero 1\npage 37 1";
constexpr char kAnswer31[] = "page 21 1\npage 21 1\npage 21 1\npage 37 1\npage hero 1";
// The fifth page is 21's when 10021 is 1 and the hero's otherwise; the other eight pages are
// fixed.
std::string answer33(const char* fifth)
{
    return std::string("page 23 1\npage 23 1\npage 23 1\npage hero 1\n") + fifth +
           "\npage 23 1\npage hero 1\npage 23 1\npage hero 1";
}
constexpr char kAnswer34[] = "page 24 1\npage hero 1\npage 24 1\npage hero 1\npage 24 1\npage hero 1\npage 37 1";
constexpr char kAnswer35[] = "page 25 1\npage 25 1\npage 25 1\npage 37 1\npage hero 1";
constexpr char kAnswer36[] = "page 26 1\npage hero 1\npage 26 1\npage hero 1";
constexpr char kAnswer37[] =
    "page 27 1\npage 27 1\npage hero 1\npage 27 1\npage hero 1\npage 27 1\npage hero 1\npage 27 1\npage 37 1";
constexpr char kAnswer38[] = "page 28 1\npage hero 1\npage 28 1\npage hero 1";
constexpr char kAnswer39[] = "page 29 1\npage 29 1\npage 29 1\npage hero 1\npage 37 1";
// Used only when no companion flag is 1. The pick between 30 and 31 chooses the answer, and any
// other answer, including an id from another list, gives the hero's page alone.
std::string answerByPick(const char* pages) { return std::string("chrRnd 30 31\n") + pages; }

// The wound goes to 21 (page 2) when 10021 is 1, else to 24 when 10024 is 1, else to 38 (page 2).
// The second case shows this: with 10021=2 and 10024=1, 24 tends.
const std::string k45By40 = attack("page 21 2", kAnswer40);
const std::string k45By31 = attack("page 24 1", kAnswer31);
// Nobody of 21 and 24 in the party: character 38 tends the wound.
const std::string k45By40Tended38 = attack("page 38 2", kAnswer40);
const std::string k45By31Tended38 = attack("page 38 2", kAnswer31);
const std::string k45By33With21 = attack("page 21 2", answer33("page 21 1"));
const std::string k45By33Without21 = attack("page 38 2", answer33("page hero 1"));
const std::string k45By34 = attack("page 38 2", kAnswer34);
const std::string k45By35 = attack("page 38 2", kAnswer35);
const std::string k45By36 = attack("page 38 2", kAnswer36);
const std::string k45By37 = attack("page 38 2", kAnswer37);
const std::string k45By38 = attack("page 38 2", kAnswer38);
const std::string k45By39 = attack("page 38 2", kAnswer39);
const std::string k45Picked30 = attack("page 38 2", answerByPick("page 30 1\npage hero 1"));
const std::string k45Picked31 = attack(
    "page 38 2", answerByPick("page 31 1\npage 31 1\npage 31 1\npage hero 1\npage 31 1\npage hero 1\npage hero 1\npage 38 1"));
const std::string k45PickedNobody = attack("page 38 2", answerByPick("page hero 1"));

// The companion flags are read in the order 16040, 16031, 16033, 16034, 16035, 16036, 16037,
// 16038, 16039, and the first one equal to 1 answers; 2 counts as unset. For example, with 16038=2
// and 16039=1, 38 is passed over and 39's pages are expected. The neighbour pairs check each step
// of this order.
const SceneCase kSlot45[] = {
    {"16040 comes before 16031; 21 tends the wound before 24", "", "16040=1 16031=1 10021=1 10024=1",
     k45By40.c_str()},
    {"16040 at 2 is not set: 16031 answers; 21 away, 24 tends", "", "16040=2 16031=1 10021=2 10024=1",
     k45By31.c_str()},
    {"16033 with 21 in the party: 21's fifth page", "", "16033=1 16034=1 10021=1", k45By33With21.c_str()},
    {"16033 with 21 away: the hero's fifth page; nobody of 21 and 24: 38 tends", "", "16033=1 10021=2 10024=2",
     k45By33Without21.c_str()},
    {"16034", "", "16034=1", k45By34.c_str()},
    {"16035", "", "16035=1 16033=2", k45By35.c_str()},
    {"16036", "", "16036=1", k45By36.c_str()},
    {"16037", "", "16037=1", k45By37.c_str()},
    {"16038", "", "16038=1", k45By38.c_str()},
    {"16039 after 16038 at 2", "", "16038=2 16039=1", k45By39.c_str()},
    {"16031 and 16034 to 16037 at 2 do not count: 16039", "",
     "16031=2 16034=2 16035=2 16036=2 16037=2 16039=1", k45By39.c_str()},
    // Each two neighbours of the order set: the earlier one's answer.
    {"16040 before 16031", "", "16031=1 16040=1", k45By40Tended38.c_str()},
    {"16031 before 16033", "", "16033=1 16031=1", k45By31Tended38.c_str()},
    {"16033 before 16034", "", "16034=1 16033=1", k45By33Without21.c_str()},
    {"16034 before 16035", "", "16035=1 16034=1", k45By34.c_str()},
    {"16035 before 16036", "", "16036=1 16035=1", k45By35.c_str()},
    {"16036 before 16037", "", "16037=1 16036=1", k45By36.c_str()},
    {"16037 before 16038", "", "16038=1 16037=1", k45By37.c_str()},
    {"16038 before 16039", "", "16039=1 16038=1", k45By38.c_str()},
    {"no companion's flag (16030 and 16032 are not read): 30 picked", "chrRnd 30", "16030=1 16032=1",
     k45Picked30.c_str()},
    {"16039 at 2: 31 picked", "chrRnd 31", "16039=2", k45Picked31.c_str()},
    {"no companion's flag, neither 30 nor 31 picked: the hero", "chrRnd noBranch", "", k45PickedNobody.c_str()},
    {"an id of another list (21) has no branch here", "chrRnd 21", "", k45PickedNobody.c_str()},
    {"run before (16022 = 1): the music and nothing else", "", "16022=1 16040=1", "playMidi 120 0"},
    {"16022 at 2 counts as run before", "", "16022=2", "playMidi 120 0"},
};

// ---- slot 46 ----

// `tries` who tries the door (step 3), `asks` who asks about the alert
// (step 5), both after their tests.
std::string sealedDoor(const std::string& tries, const std::string& asks)
{
    // Each insert follows its own alone test over the ten ids. Every trace ends with the anyOrder
    // line and the write of 16045, which slot 47 reads for its wording.
    return std::string(R"(
        playMidi 120 0
        page hero 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
)") + tries + R"(
        page announcement 2
        page hero 1
        page 38 1
        isAlone 21 23 24 25 26 27 28 29 30 31 (== 1)
)" + asks + R"(
        anyOrder 10: 38 6, hero 4
        set 16045=1
)";
}

// The door's pick leaves out 25, so a scripted answer of 25 there matches no branch and gives no
// page, even with 10025=1.
constexpr char kPickBut25[] = "chrRnd 21 23 24 26 27 28 29 30 31";
std::string picked(const char* list, const char* pages) { return std::string(list) + "\n" + pages; }

// The door's and the alert's picks after their alone tests (both 0).
std::string twoPicks(const char* door, const char* alert)
{
    // Both alone tests answer 0 here, so each insert is the list line followed by its pages. An
    // empty page string leaves the list line alone in the trace.
    return sealedDoor(picked(kPickBut25, door), picked(kPickAll, alert));
}

// When both alone tests give 1, no pick runs: the hero tries the door himself, and 37 asks about
// the alert.
const std::string k46Alone = sealedDoor("page hero 1", "page 37 1");
// With 10025=1 and 11505=1, the door gets the hero's page and three of 25's without any pick; the
// alert still picks from the full list.
const std::string k46ByMagic = sealedDoor("page hero 1\npage 25 1\npage 25 1\npage 25 1", picked(kPickAll, "page 25 1"));
// When 29 is picked at the door, two pages of hers and two of 38's follow. Every other id at the
// door gives a single page.
const std::string k46By29 = twoPicks("page 29 1\npage 29 1\npage 38 1\npage 38 1", "page 31 1");
const std::string k46By21 = twoPicks("page 21 1", "page 21 1");
const std::string k46By31 = twoPicks("page 31 1", "page 29 1");
const std::string k46Nobody = twoPicks("", "");
// Each of the other ids once at the door and once at the alert.
const std::string k46By23Then24 = twoPicks("page 23 1", "page 24 1");
const std::string k46By24Then23 = twoPicks("page 24 1", "page 23 1");
const std::string k46By26Then27 = twoPicks("page 26 1", "page 27 1");
const std::string k46By27Then26 = twoPicks("page 27 1", "page 26 1");
const std::string k46By28Then30 = twoPicks("page 28 1", "page 30 1");
const std::string k46By30Then28 = twoPicks("page 30 1", "page 28 1");

// The scripted answers run in call order, so "isAlone 0 0; chrRnd 31 29" answers the door's test,
// the alert's test, then the door's pick and the alert's pick.
const SceneCase kSlot46[] = {
    {"the hero alone: his own try, and character 37 asks", "isAlone 1 1", "10025=1 11505=1", k46Alone.c_str()},
    {"25 in the party and 11505 set: magic", "isAlone 0 0; chrRnd 25", "10025=1 11505=1", k46ByMagic.c_str()},
    {"11505 at 2: no magic; 29 picked from the list without 25", "isAlone 0 0; chrRnd 29 31", "10025=1 11505=2",
     k46By29.c_str()},
    {"25 away (2) with 11505 set: no magic; 21 picked twice", "isAlone 0 0; chrRnd 21 21", "10025=2 11505=1",
     k46By21.c_str()},
    {"31 picked, then 29", "isAlone 0 0; chrRnd 31 29", "", k46By31.c_str()},
    {"23, then 24", "isAlone 0 0; chrRnd 23 24", "", k46By23Then24.c_str()},
    {"24, then 23", "isAlone 0 0; chrRnd 24 23", "", k46By24Then23.c_str()},
    {"26, then 27", "isAlone 0 0; chrRnd 26 27", "", k46By26Then27.c_str()},
    {"27, then 26", "isAlone 0 0; chrRnd 27 26", "", k46By27Then26.c_str()},
    {"28, then 30", "isAlone 0 0; chrRnd 28 30", "", k46By28Then30.c_str()},
    {"30, then 28", "isAlone 0 0; chrRnd 30 28", "", k46By30Then28.c_str()},
    {"25 answered where it is not offered, then an answer outside the list: no page either time",
     "isAlone 0 0; chrRnd 25 noBranch", "10025=1", k46Nobody.c_str()},
    {"answers outside the lists", "isAlone 0 0; chrRnd noBranch noBranch", "", k46Nobody.c_str()},
};

// ---- slot 47 ----

std::string floorGuardian(const char* wording)
{
    // The 38 page 2 line in `wording` carries its (if) or (else) branch with its text, so one call
    // per branch gives the two traces that differ only in that line.
    return std::string(R"(
        playMidi 120 0
        page hero 1
        page guardianSentry 1
)") + wording + R"(
        closeEventView
        battle 1041
)";
}

const std::string kFirstWording = floorGuardian(R"(page 38 2 (if) "あれは守護者の一体よ！" "来るわ！")");
const std::string kSecondWording = floorGuardian(R"(page 38 2 (else) "あれがこの階の守護者よ！" "来るわ！")");
// What follows a won battle 1041: the sound call at step 30, the after-view, the announcement, the
// hero's and 38's pages, evtSet 44 1 and the write of 16047.
constexpr char kAlertLifted[] = R"(
        s118so001 30
        viewBattleAfter
        openEventView
        page announcement 2
        page hero 1
        page hero 1
        page 38 1
        evtSet 44 1
        set 16047=1
)";
const std::string kWonFirstWording = kFirstWording + kAlertLifted;
const std::string kWonSecondWording = kSecondWording + kAlertLifted;

// The (if) wording holds only while 16045 is 0; 1 and 2 both give the (else) wording. Abort values
// 2 and 3 both stop the trace at the battle, whichever wording came before it.
const SceneCase kSlot47[] = {
    {"before slot 46 (16045 = 0): the first wording; the battle won, then 47a", "", "",
     kWonFirstWording.c_str()},
    {"after slot 46: the second wording", "", "16045=1", kWonSecondWording.c_str()},
    {"16045 at 2 is not 0: the second wording", "", "16045=2", kWonSecondWording.c_str()},
    {"the battle lost (REG_ABORT 2): no jump, no after-view, no 47a", "battle 0 {650=2}", "",
     kFirstWording.c_str()},
    {"the battle lost (REG_ABORT 3)", "battle 0 {650=3}", "16045=1", kSecondWording.c_str()},
};

} // namespace

TEST(Chap05FortressScenes, c5scene60_43) { vrtest::expectCases(c5scene60_43, kSlot43, chap05test::kForm); }
TEST(Chap05FortressScenes, c5scene60_43a) { vrtest::expectCases(c5scene60_43a, kC5scene60_43a, chap05test::kForm); }
TEST(Chap05FortressScenes, c5scene60_44) { vrtest::expectCases(c5scene60_44, kSlot44, chap05test::kForm); }
TEST(Chap05FortressScenes, c5scene60_45) { vrtest::expectCases(c5scene60_45, kSlot45, chap05test::kForm); }
TEST(Chap05FortressScenes, c5scene60_46) { vrtest::expectCases(c5scene60_46, kSlot46, chap05test::kForm); }
TEST(Chap05FortressScenes, c5scene60_47) { vrtest::expectCases(c5scene60_47, kSlot47, chap05test::kForm); }

// Slot 45 plays once: its own first run marks it, and a second run on the
// same context starts the music and writes nothing.
TEST(Chap05FortressScenes, Slot45ASecondRunOnlyStartsTheMusic)
{
    // The first run sets 16035 so that 35's answer is taken, and it must leave 16022 at 1. Then
    // 16058 and REG_PROGRESS get values written by hand. The second run must trace only the music
    // and leave both of those values as they were, which shows it writes neither register.
    vrtest::SceneRig rig;
    rig.reg(16035) = 1;
    rig.run(c5scene60_45);
    ASSERT_EQ(rig.reg(16022), 1);
    rig.reg(16058) = 7;
    rig.reg(REG_PROGRESS) = 6040;
    rig.clear();
    EXPECT_TRUE(vrtest::traceMatches(rig.run(c5scene60_45), "playMidi 120 0"));
    EXPECT_EQ(rig.reg(16058), 7);
    EXPECT_EQ(rig.reg(REG_PROGRESS), 6040);
}
