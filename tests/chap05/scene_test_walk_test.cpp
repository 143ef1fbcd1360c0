// The scene-test loop of chapter 5 as its menu drives it: mode 2 walks the
// final scenario's slots in a row - slot 55 runs the night on deck, the
// farewell and the final scene, whose chapter target 9 ends the walk there; walked again from slot 59, slot 60
// ends it with register 4 back at 1 - and the menu runs each ending
// launcher 71 to 80; no scene reads or writes a register outside the
// context's range.
#include <gtest/gtest.h>

#include <algorithm>

#include "chap05_cases.h"
#include "frame/kit.h"
#include "platform/msgbox.h"

using vrtest::RecordingResident;
using vrtest::ResidentAnswer;

namespace {

bool called(const std::vector<vrtest::ResidentCall>& calls, const std::string& name, int arg5)
{
    return std::any_of(calls.begin(), calls.end(), [&](const vrtest::ResidentCall& call) {
        return call.name == name && call.intArgs.count(5) != 0 && call.intArgs.at(5) == arg5;
    });
}

} // namespace

TEST(Chap05SceneTestWalk, ModeTwoWalksTheFinalScenarioToItsLastSlot)
{
    platform::headless::clearMessageBoxes();
    vrtest::SceneRig rig;
    rig.reg(REG_CHAPTER_TARGET) = 5;
    rig.reg(REG_SCENE_TEST_MODE) = 2;
    rig.reg(REG_SCENARIO) = 60;
    rig.reg(REG_SCENE_ID) = 1;
    rig.reg(15301) = 1;  // slot 14 plays after the bombardment
    const auto run = rig.run(SceneLaunchChap05, vrtest::TraceForm{});
    EXPECT_TRUE(run.trace.formErrors.empty()) << run.trace.formErrors.front();

    // Every slot from 1 to 55 had its title card; 55 ran the night on deck,
    // the farewell of slots 57 and 58 and the final scene.
    int titles = 0;
    for (const auto& call : run.calls)
        titles += call.name == "takeEyeCatchOpen" ? 1 : 0;
    EXPECT_EQ(titles, 55);
    // The slots these scenes fill each played.
    EXPECT_TRUE(called(run.calls, "takeStartScenario", 5300)) << "slot 2";
    EXPECT_TRUE(called(run.calls, "takeSubItem", 104)) << "slot 4";
    EXPECT_TRUE(called(run.calls, "takeBattle", 1039)) << "slot 8";
    EXPECT_TRUE(called(run.calls, "takeSetDestination", 20400)) << "slots 8 and 11";
    EXPECT_TRUE(called(run.calls, "s211so001", 10)) << "slot 14";
    EXPECT_TRUE(called(run.calls, "takeDrawEV", 740)) << "slot 56";
    EXPECT_TRUE(called(run.calls, "s115so001", 19)) << "slot 57";
    EXPECT_TRUE(called(run.calls, "s038so001", 217)) << "slot 58";
    // Slot 26's deck night: with no affection answered nobody qualifies, so
    // the night with character 38 marks the hero alone, and the final scene
    // plays ending 0.
    EXPECT_EQ(rig.reg(16030), 1);
    EXPECT_EQ(rig.reg(REG_SCENE_TEST_MODE), 2);
    EXPECT_EQ(rig.reg(REG_CHAPTER_TARGET), 9);
    EXPECT_EQ(rig.reg(REG_ENDING), 0);
    EXPECT_EQ(rig.reg(16008), 1);

    // The menu again, from slot 59: slot 60 is the last.
    rig.clear();
    rig.reg(REG_CHAPTER_TARGET) = 5;
    rig.reg(REG_SCENE_ID) = 59;
    rig.reg(REG_ENDING) = 7;
    const auto last = rig.run(SceneLaunchChap05, vrtest::TraceForm{});
    EXPECT_EQ(rig.reg(REG_SCENE_TEST_MODE), 1);
    EXPECT_EQ(rig.reg(REG_CHAPTER_TARGET), 9);
    EXPECT_EQ(rig.reg(REG_ENDING), 0) << "slot 60 plays ending 0 again";
    EXPECT_EQ(rig.reg(REG_SCENE_ID), 60) << "not advanced past the last slot";
    EXPECT_TRUE(platform::headless::messageBoxes().empty()) << "a register out of range";
}

TEST(Chap05SceneTestWalk, TheMenuRunsEachEndingLauncher)
{
    platform::headless::clearMessageBoxes();
    vrtest::SceneRig rig;
    rig.reg(REG_CHAPTER_TARGET) = 5;
    rig.reg(REG_SCENE_TEST_MODE) = 2;
    rig.reg(REG_SCENARIO) = 71;
    rig.reg(REG_SCENE_ID) = 0;
    rig.reg(REG_ENDING) = 6;
    // The menu names the next ending; after 80 it leaves for the title.
    for (int scenario = 72; scenario <= 80; ++scenario)
        RecordingResident::script("SceneLauncher", {.intWrites = {{REG_SCENARIO, scenario}}});
    RecordingResident::script("SceneLauncher", {.intWrites = {{REG_CHAPTER_TARGET, 7}}});
    const auto run = rig.run(SceneLaunchChap05, vrtest::TraceForm{});
    EXPECT_TRUE(run.trace.formErrors.empty()) << run.trace.formErrors.front();

    const char* lastSteps[] = {"sed_ket01", "sed_rin01", "sed_lyk01", "sed_shr01", "sed_spc01",
                               "sed_pop01", "sed_eri01", "sed_rio01", "sed_jan01", "sed_ell01"};
    const int stepAfter[] = {2, 8, 11, 8, 16, 20, 8, 12, 22, 35};
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(called(run.calls, lastSteps[i], stepAfter[i])) << 71 + i;
    int launchers = 0;
    for (const auto& call : run.calls)
        launchers += call.name == "SceneLauncher" ? 1 : 0;
    EXPECT_EQ(launchers, 10);
    EXPECT_EQ(rig.reg(REG_SCENE_TEST_MODE), 1);
    EXPECT_EQ(rig.reg(REG_MAP_SHOW_MODE), 3);
    EXPECT_EQ(rig.reg(REG_ENDING), 6) << "no launcher writes it";
    EXPECT_EQ(rig.reg(REG_PROGRESS), 6046) << "ending 9's";
    EXPECT_TRUE(platform::headless::messageBoxes().empty()) << "a register out of range";
}
