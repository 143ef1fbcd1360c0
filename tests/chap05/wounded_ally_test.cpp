// Character 38 found wounded (slot 12): who offers the healing by the
// in-party registers of 21 and 24, the three picks, the bombardment cut-in
// (its sound effects in the trace; on a real "layerView" its layers, its
// window and its 22.49 s between the event view's close and reopening),
// flag 15301 and the progress value, and an exit after the cut-in.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "chap05_cases.h"
#include "layer_stage.h"
#include "platform/kernel.h"
#include "platform/user.h"
#include "vr/Diagnostic.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"

namespace {

using vrtest::RecordingResident;
using vrtest::ResidentAnswer;
using vrtest::SceneCase;

constexpr char kBombardmentPick[] = "chrRnd 21 23 24 25 26 27 28 29 30 31";

// The cut-in's sound effects, one a group that has one.
constexpr char kBombardment[] = R"(
        playSE 122 0
        playSE 84 0
        playSE 84 0
        playSE 84 0
        playSE 84 0
        playSE 123 0
        playSE 80 0
        playSE 74 0
        playSE 115 0
)";

// The scene with the healer's page and the page after each pick; `jumps`
// false: map jumps off, so the four of them are missing.
std::string woundedAlly(const char* healer, const char* first, const char* second, const char* third,
                        bool jumps = true)
{
    auto jump = [jumps](int step) { return jumps ? "mapJump 32 " + std::to_string(step) + "\n" : std::string(); };
    return std::string(R"(
        playMidi 8 0
        page hero 1
)") + jump(14) + R"(
        page hero 1
)" + healer + R"(
        page 38 1
        stopMidi 0
)" + jump(15) + R"(
        page hero 1
        playMidi 13 0
        drawEV 610 1 1
        page hero 1
        page 38 1
        drawEV 620 1 1
        page antagonist 1
        page hero 1
)" + kBombardmentPick + "\n" + first + R"(
        page antagonist 1
        page antagonist 1
        page antagonist 1
        page hero 1
        page 38 1
        page antagonist 1
        clearCG 1
        closeEventView
)" + kBombardment + R"(
        openEventView
)" + kBombardmentPick + "\n" + second + R"(
        page hero 1
        page antagonist 1
        page hero 1
)" + kBombardmentPick + "\n" + third + R"(
        page antagonist 1
        page antagonist 1
        stopMidi -1
        page antagonist 1
        playMidi 10 0
)" + jump(16) + R"(
        page hero 1
        page 38 1
        page hero 1
        page 37 1
        page 37 1
        page 38 1
)" + (jumps ? "set 15301=1\n" + jump(17) + "set 701=6010\n"
            // With no call between them the two writes stand in register order.
            : std::string("set 701=6010\nset 15301=1\n"));
}

const std::string k21Heals = woundedAlly("page 21 1", "page 21 1", "page 23 1", "page 31 1");
const std::string k24Heals = woundedAlly("page 24 1", "page 24 1", "page 30 1", "page 25 1");
const std::string k37Heals = woundedAlly("page 37 1", "page 26 1", "page 27 1", "page 28 1");
const std::string kNoOneAnswers = woundedAlly("page 37 1", "page 37 1", "page 37 1", "page 37 1");
const std::string kJumpsOff = woundedAlly("page 21 1", "page 29 1", "page 29 1", "page 29 1", false);

const SceneCase kCases[] = {
    {"21 in the party heals her, 24 along too", "chrRnd 21 23 31", "10021=1 10024=1", k21Heals.c_str()},
    {"24 heals when 21 is not along", "chrRnd 24 30 25", "10024=1", k24Heals.c_str()},
    {"21 away (mark 2): 24 heals", "chrRnd 24 30 25", "10021=2 10024=1", k24Heals.c_str()},
    {"neither along (21 and 24 at 2): character 37 heals", "chrRnd 26 27 28", "10021=2 10024=2", k37Heals.c_str()},
    {"no pick answered from the list: character 37 speaks in each", "chrRnd noBranch noBranch noBranch", "",
     kNoOneAnswers.c_str()},
    {"map jumps off: the rest as ever", "chrRnd 29 29 29", "99=0 10021=1", kJumpsOff.c_str()},
    {"aborted on entry: nothing, no cut-in, no flag", "", "650=2 10021=1", ""},
};

} // namespace

TEST(Chap05WoundedAllyScenes, c5scene60_12) { vrtest::expectCases(c5scene60_12, kCases, chap05test::kForm); }

// The cut-in on a real "layerView" inside the scene: the event view closed
// before it sets up and opened again 22.49 s later on the virtual clock, the
// window shown with the cut-in's layers during its sounds and hidden
// again at the end, layers 20 and 22 freed; then the scene goes on.
TEST(Chap05WoundedAllyBombardment, TheCutInPlaysBetweenTheEventViewsCloseAndReopening)
{
    chap05test::LayerStage stage;
    DWORD closed = 0, reopened = 0;
    ResidentAnswer close, open, se;
    bool cutInUpAtTheClose = true;
    close.action = [&](VrScenario&) {
        closed = GetTickCount();
        cutInUpAtTheClose = stage.used(20) || stage.used(22);
    };
    open.action = [&reopened](VrScenario&) { reopened = GetTickCount(); };
    RecordingResident::setDefault("takeCloseEventView", close);
    RecordingResident::setDefault("takeOpenEventView", open);
    struct Sound {
        int number;
        bool windowShown, layersUsed;
    };
    std::vector<Sound> sounds;
    se.action = [&](VrScenario& c) {
        sounds.push_back({static_cast<int>(*c.intRegs.item(5)),
                          (GetWindowLongA(stage.view().handle, GWL_STYLE) & WS_VISIBLE) != 0,
                          stage.used(20) && stage.used(21) && stage.used(22)});
    };
    RecordingResident::setDefault("takePlaySE", se);
    stage.rig.run(c5scene60_12);

    ASSERT_EQ(sounds.size(), 9u);
    EXPECT_EQ(sounds.front().number, 122);
    EXPECT_EQ(sounds.back().number, 115);
    for (const Sound& s : sounds) {
        EXPECT_TRUE(s.windowShown) << s.number;
        EXPECT_TRUE(s.layersUsed) << s.number;
    }
    EXPECT_FALSE(cutInUpAtTheClose) << "the event view closes before the cut-in sets up";
    EXPECT_EQ(reopened - closed, 22490u);
    EXPECT_EQ(GetWindowLongA(stage.view().handle, GWL_STYLE) & WS_VISIBLE, 0);
    EXPECT_FALSE(stage.used(20));
    EXPECT_FALSE(stage.used(22));
    EXPECT_EQ(stage.rig.reg(15301), 1);
    EXPECT_EQ(stage.rig.reg(REG_PROGRESS), 6010);
}

// The game closed at a page after the cut-in: the exception passes out of
// the scene (the cut-in's pictures released on the way) and neither flag
// 15301 nor the progress value is written.
TEST(Chap05WoundedAllyBombardment, AnExitAfterTheCutInLeavesTheFlagUnset)
{
    vrtest::SceneRig rig;
    bool cutInOver = false;
    ResidentAnswer open, click;
    open.action = [&cutInOver](VrScenario&) { cutInOver = true; };
    click.action = [&cutInOver](VrScenario&) {
        if (cutInOver)
            throw ExitScenarioException();
    };
    RecordingResident::setDefault("takeOpenEventView", open);
    RecordingResident::setDefault("takeEventHitret", click);
    rig.reg(REG_PROGRESS) = 6008;
    EXPECT_THROW(rig.run(c5scene60_12), ExitScenarioException);
    EXPECT_TRUE(cutInOver);
    EXPECT_EQ(rig.reg(15301), 0);
    EXPECT_EQ(rig.reg(REG_PROGRESS), 6008);
}

// With the view there, a picture of the cut-in that cannot be read fails
// as the picture loader fails: the scene stops at the cut-in.
TEST(Chap05WoundedAllyBombardment, AMissingPictureStopsTheSceneAtTheCutIn)
{
    chap05test::LayerStage stage;
    std::filesystem::remove(std::filesystem::current_path() / "dat" / "hougeki" / "Houkou.MCG");
    bool reopened = false;
    ResidentAnswer open;
    open.action = [&reopened](VrScenario&) { reopened = true; };
    RecordingResident::setDefault("takeOpenEventView", open);
    EXPECT_THROW(stage.rig.run(c5scene60_12), Diagnostic);
    EXPECT_FALSE(reopened);
    EXPECT_EQ(stage.rig.reg(15301), 0);
}
