// The final scenario's close: the party's break-up (slot 57), the tavern
// and character 38's leave (slot 58), and the final scene (slot 60), which
// plays the ending of the first ending flag set, writes REG_ENDING and
// hands over to the staff roll.
#include <gtest/gtest.h>

#include "chap05_cases.h"
#include "ending_traces.h"
#include "vr/VrRegisterNumbers.h"

namespace {

using vrtest::SceneCase;

const SceneCase kBreakUp[] = {
    {"every member whose in-party register is 1 leaves, 1 to 20", "", "10021=1 10025=1 10037=1 10040=1", R"(
        s115so001 19
        removeParty 1
        removeParty 5
        removeParty 17
        removeParty 20
        recoveryAll
    )"},
    {"in-party marks of 2 stay; 22 and 41 are outside the range", "", "10023=2 10029=2 10022=1 10041=1", R"(
        s115so001 19
        removeParty 2
        recoveryAll
    )"},
    {"no one in the party", "", "", R"(
        s115so001 19
        recoveryAll
    )"},
    {"map jumps off", "", "99=0 10024=1", R"(
        removeParty 4
        recoveryAll
    )"},
};

// The final scene up to its choice of ending.
constexpr char kFinalOpening[] = R"(
        playMidi 6 0
        mapJump 37 72
        page hero 1
        drawEV 750 1 1
        page 38 1
        page 38 1
        clearCG 1
        set 701=6099
)";

std::string finalScene(const char* point, const std::string& ending, const char* endingNumber)
{
    return std::string(kFinalOpening) + point + ending + endingNumber + "\nset 250=9\n";
}

// The final scene with each ending, by number, as a fresh rig plays it:
// ending 4 without character 31's passage, ending 7 in its second wording.
const std::string kWithEnding[] = {
    finalScene("mapJump 37 86\n", chap05test::kEnding0Trace, "set 20=0"),
    finalScene("mapJump 37 73\n", chap05test::kEnding1Trace, "set 20=1"),
    finalScene("mapJump 37 73\n", chap05test::kEnding2Trace, "set 20=2"),
    finalScene("mapJump 37 73\n", chap05test::kEnding3Trace, "set 20=3"),
    finalScene("mapJump 37 73\n", chap05test::ending4(false), "set 20=4"),
    finalScene("mapJump 37 73\n", chap05test::kEnding5Trace, "set 20=5"),
    finalScene("mapJump 37 73\n", chap05test::kEnding6Trace, "set 20=6"),
    finalScene("mapJump 37 73\n", chap05test::ending7(false), "set 20=7"),
    finalScene("mapJump 37 73\n", chap05test::kEnding8Trace, "set 20=8"),
    finalScene("mapJump 37 73\n", chap05test::kEnding9Trace, "set 20=9"),
};
const char* withEnding(int number) { return kWithEnding[number].c_str(); }
const std::string kNoEnding = finalScene("mapJump 37 73\n", "", "");
const std::string kJumpsOffNoEnding = std::string(R"(
        playMidi 6 0
        page hero 1
        drawEV 750 1 1
        page 38 1
        page 38 1
        clearCG 1
        set 250=9
        set 701=6099
)");

// REG_ENDING starts at 10, no ending's number, so that every ending's
// write shows. The writes after a scene's last call stand in register
// order.
const SceneCase kFinal[] = {
    {"16030 wins over 16035: ending 0 at point 86", "", "20=10 16030=1 16035=1", withEnding(0)},
    {"16035 alone: ending 4", "", "20=10 16035=1", withEnding(4)},
    {"16040 alone: ending 9", "", "20=10 16040=1", withEnding(9)},
    {"16033 and 16038: the first in the table, ending 2", "", "20=10 16033=1 16038=1", withEnding(2)},
    {"16031 at 2 and 16034: ending 3", "", "20=10 16031=2 16034=1", withEnding(3)},
    {"16030 at 2 is not the hero alone; 16032 chooses nothing", "", "20=10 16030=2 16032=1 16033=1", withEnding(2)},
    // Each two neighbours of the order set: the earlier one's ending.
    {"16030 before 16031", "", "20=10 16031=1 16030=1", withEnding(0)},
    {"16031 before 16033", "", "20=10 16033=1 16031=1", withEnding(1)},
    {"16033 before 16034", "", "20=10 16034=1 16033=1", withEnding(2)},
    {"16034 before 16035", "", "20=10 16035=1 16034=1", withEnding(3)},
    {"16035 before 16036", "", "20=10 16036=1 16035=1", withEnding(4)},
    {"16036 before 16037", "", "20=10 16037=1 16036=1", withEnding(5)},
    {"16037 before 16038", "", "20=10 16038=1 16037=1", withEnding(6)},
    {"16038 before 16039", "", "20=10 16039=1 16038=1", withEnding(7)},
    {"16039 before 16040", "", "20=10 16040=1 16039=1", withEnding(8)},
    {"no flag: no ending, REG_ENDING kept, the roll all the same", "", "20=10", kNoEnding.c_str()},
    {"map jumps off", "", "20=10 99=0", kJumpsOffNoEnding.c_str()},
    {"aborted on entry: nothing, not even the chapter target", "", "650=1 250=5 16035=1", ""},
};

const std::string kTavern = std::string(R"(
        mapJump 38 215
        playMidi 108 0
        anyOrder 14: tavernMaster 6, hero 8
        mapJump 38 216
        playMidi 6 0
        anyOrder 14: hero 6, 38 8
        set 701=6042
        set 16029=1
        mapJump 38 217
)") + kWithEnding[3];

const SceneCase kTavernCases[] = {
    {"the tavern, then the final scene", "", "20=10 16034=1", kTavern.c_str()},
};

} // namespace

TEST(Chap05Farewell, Slot57TheBreakUp) { vrtest::expectCases(c5scene60_57, kBreakUp, chap05test::kForm); }
TEST(Chap05Farewell, Slot58TheTavernThenTheFinalScene)
{
    vrtest::expectCases(c5scene60_58, kTavernCases, chap05test::kForm);
}
TEST(Chap05Farewell, Slot60TheFinalSceneChoosesTheEnding)
{
    vrtest::expectCases(c5scene60_60, kFinal, chap05test::kForm);
}

TEST(Chap05Farewell, TheFinalSceneAbortedLeavesEveryRegister)
{
    vrtest::SceneRig rig;
    rig.reg(REG_ABORT) = 1;
    rig.reg(REG_CHAPTER_TARGET) = 5;
    rig.reg(REG_ENDING) = 3;
    rig.reg(REG_PROGRESS) = 6042;
    rig.reg(16035) = 1;
    rig.run(c5scene60_60);
    EXPECT_EQ(rig.reg(REG_CHAPTER_TARGET), 5);
    EXPECT_EQ(rig.reg(REG_ENDING), 3);
    EXPECT_EQ(rig.reg(REG_PROGRESS), 6042);
}

// The ending flags stay as the deck night left them, on every path.
TEST(Chap05Farewell, TheFinalSceneClearsNoEndingFlag)
{
    for (int flag : {16030, 16031, 16035, 16040}) {
        vrtest::SceneRig rig;
        rig.reg(flag) = 1;
        rig.reg(16038) = 1;
        rig.run(c5scene60_60);
        EXPECT_EQ(rig.reg(flag), 1) << flag;
        EXPECT_EQ(rig.reg(16038), 1) << flag;
        EXPECT_EQ(rig.reg(REG_CHAPTER_TARGET), 9) << flag;
    }
}
