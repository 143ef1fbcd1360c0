// Chapter 5's scenario table: the final scenario's launcher in story play
// and scene test, and the ending launchers, as the map loop and the
// scene-test loop call them (the scenario in REG_SCENARIO, the scene id in
// REG_SCENE_ID).
#include <gtest/gtest.h>

#include "chap05_cases.h"
#include "frame/chapter_frame.h"
#include "frame/kit.h"

namespace {

// The scenario and the scene id come from the registers, as the map loop passes them; each case
// sets them through its "register=value" pairs.
int launchFromRegisters(VrScenario* c)
{
    return launchScenario(c, vrkit::reg(c, REG_SCENARIO), vrkit::reg(c, REG_SCENE_ID));
}

// These scenario numbers lie outside 60 and 71 to 80, and each case expects an empty trace, so the
// launcher must leave them alone.
const vrtest::SceneCase kOtherScenarios[] = {
    {"scenario 65", "", "251=65 252=10", ""},
    {"scenario 70", "", "251=70 252=10", ""},
    {"scenario 59", "", "251=59 252=10", ""},
    {"scenario 81", "", "251=81 252=10", ""},
};

// In story play the scene id is a story id: 160 selects slot 17's jump, and an id with no match
// that is small enough (17, 11) is used as the slot itself, so 17 gives the same "mapJump 29 3".
// The ids 0, 470 and 500 select nothing. Every trace still sets 651 to the stage (37), opens and
// closes the event view and ends with "playMidi -2 0".
const vrtest::SceneCase kStoryPlay[] = {
    {"story id 45: slot 5, no scene", "", "251=60 252=45", R"(
        set 651=37
        openEventView
        closeEventView
        playMidi -2 0
    )"},
    {"story id 160: slot 17's jump", "", "251=60 252=160", R"(
        set 651=37
        openEventView
        mapJump 29 3
        closeEventView
        playMidi -2 0
    )"},
    {"story id 17, unmatched: used as the slot", "", "251=60 252=17", R"(
        set 651=37
        openEventView
        mapJump 29 3
        closeEventView
        playMidi -2 0
    )"},
    {"story id 30: slot 3's map display", "", "251=60 252=30", R"(
        set 651=37
        openEventView
        mapShow 78 0 3 1 0 0 0 2
        closeEventView
        playMidi -2 0
    )"},
    {"story id 100: slot 11's destination", "", "251=60 252=100", R"(
        set 651=37
        openEventView
        setDestination 20400
        closeEventView
        playMidi -2 0
    )"},
    {"story id 180: slot 19's jump", "", "251=60 252=180", R"(
        set 651=37
        openEventView
        mapJump 211 12
        closeEventView
        playMidi -2 0
    )"},
    {"story id 350: slot 36's jump", "", "251=60 252=350", R"(
        set 651=37
        openEventView
        mapJump 115 15
        closeEventView
        playMidi -2 0
    )"},
    {"story id 11, unmatched: slot 11", "", "251=60 252=11", R"(
        set 651=37
        openEventView
        setDestination 20400
        closeEventView
        playMidi -2 0
    )"},
    {"story id 470 selects nothing", "", "251=60 252=470", R"(
        set 651=37
        openEventView
        closeEventView
        playMidi -2 0
    )"},
    {"story id 500 selects nothing", "", "251=60 252=500", R"(
        set 651=37
        openEventView
        closeEventView
        playMidi -2 0
    )"},
    {"story id 0 selects nothing", "", "251=60 252=0", R"(
        set 651=37
        openEventView
        closeEventView
        playMidi -2 0
    )"},
};

// REG_ABORT keeps the scenes of slots 4, 16 and 60 out of these traces.
const vrtest::SceneCase kSceneTest[] = {
    {"slot 16: its title and the placement slot 20 shares", "", "4=1 251=60 252=16 650=1", R"(
        set 651=37
        eyeCatchOpen 最終シナリオ　シーン１６
        testMapShow 83 0 1 -1 48 47 0
        eyeCatchClose
        closeEventView
        playMidi -2 0
    )"},
    {"slot 4: REG_MAP_SHOW_MODE 2 before the placement", "", "4=1 251=60 252=4 650=1", R"(
        set 651=37
        eyeCatchOpen 最終シナリオ　シーン４
        set 268=2
        testMapShow 78 0 3 -1 29 58 0
        eyeCatchClose
        closeEventView
        playMidi -2 0
    )"},
    {"slot 14: REG_MAP_SHOW_MODE 7", "", "4=1 251=60 252=14", R"(
        set 651=37
        eyeCatchOpen 最終シナリオ　シーン１４
        set 268=7
        testMapShow 61 2 1 -1 55 64 0
        eyeCatchClose
        closeEventView
        playMidi -2 0
    )"},
    {"slot 17: a title with no placement, then the scene", "", "4=1 251=60 252=17", R"(
        set 651=37
        eyeCatchOpen 最終シナリオ　シーン１７
        eyeCatchClose
        mapJump 29 3
        closeEventView
        playMidi -2 0
    )"},
    {"slot 0: no title card", "", "4=1 251=60 252=0", R"(
        set 651=37
        eyeCatchClose
        closeEventView
        playMidi -2 0
    )"},
    {"slot 61: no title card", "", "4=1 251=60 252=61", R"(
        set 651=37
        eyeCatchClose
        closeEventView
        playMidi -2 0
    )"},
    {"slot 60 with mode 2: the mode falls to 1", "", "4=2 251=60 252=60 650=1", R"(
        set 651=37
        eyeCatchOpen 最終シナリオ　シーン６０
        testMapShow 62 1 9 -1 234 169 0
        eyeCatchClose
        set 4=1
        closeEventView
        playMidi -2 0
    )"},
};

// Every ending launcher: its placement, the ending inside the event view,
// the scene-test mode set to 1. REG_ABORT keeps the ending itself out of
// these traces (the endings' own tests give theirs).
std::string endingTrace(const char* placement)
{
    // For example endingTrace("78 1 0 -1 65 52 0") gives "set 268=3", then "testMapShow 78 1 0 -1
    // 65 52 0", an empty event view, and "set 4=1".
    return std::string("set 268=3\ntestMapShow ") + placement + "\nopenEventView\ncloseEventView\nset 4=1\n";
}

} // namespace

TEST(Chap05LauncherScenes, OtherScenarioNumbersDoNothing)
{
    // Scenarios 59, 65, 70 and 81 are each one step outside the handled numbers.
    vrtest::expectCases(launchFromRegisters, kOtherScenarios, chap05test::kForm);
}

TEST(Chap05LauncherScenes, FinalScenarioInStoryPlay)
{
    // These cases have no REG_ABORT preset, so the selected scenes run and their first command
    // shows in the traces.
    vrtest::expectCases(launchFromRegisters, kStoryPlay, chap05test::kForm);
}

TEST(Chap05LauncherScenes, FinalScenarioInSceneTest)
{
    // Slots 0 and 61 lie outside the table, so no title card opens, but eyeCatchClose still runs.
    vrtest::expectCases(launchFromRegisters, kSceneTest, chap05test::kForm);
}

// Only a scene-test run of slot 60 puts the mode back to 1; slot 59 and a story-play run that
// reaches slot 60 leave the mode register as they found it.
TEST(Chap05LauncherScenes, SlotsOtherThanTheLastKeepTheSceneTestMode)
{
    vrtest::SceneRig rig;
    rig.reg(REG_SCENE_TEST_MODE) = 2;
    rig.run([](VrScenario* c) { return launchScenario(c, 60, 59); });
    EXPECT_EQ(rig.reg(REG_SCENE_TEST_MODE), 2);
    rig.reg(REG_SCENE_TEST_MODE) = 0;
    // Story id 560 selects slot 60 in story play, and the mode starts at 0 here so that any write
    // to it would show.
    rig.run([](VrScenario* c) { return launchScenario(c, 60, 560); });
    EXPECT_EQ(rig.reg(REG_SCENE_TEST_MODE), 0);  // story play reaching slot 60
}

TEST(Chap05LauncherScenes, EndingLaunchers)
{
    // Scenarios 72 to 80 share this placement, and scenario 71 gets the hero-alone placement
    // below.
    const std::string companion = endingTrace("78 1 0 -1 65 52 0");
    const vrtest::SceneCase cases[] = {
        {"71: the hero alone", "", "251=71 252=5 4=2 650=1", nullptr},
        {"72", "", "251=72 252=0 4=0 650=1", companion.c_str()},
        {"73", "", "251=73 252=0 4=-1 650=1", companion.c_str()},
        {"74", "", "251=74 252=0 650=1", companion.c_str()},
        {"75", "", "251=75 252=0 650=1", companion.c_str()},
        {"76", "", "251=76 252=0 650=1", companion.c_str()},
        {"77", "", "251=77 252=0 650=1", companion.c_str()},
        {"78", "", "251=78 252=0 650=1", companion.c_str()},
        {"79", "", "251=79 252=0 650=1", companion.c_str()},
        {"80", "", "251=80 252=0 650=1", companion.c_str()},
    };
    // The cases hold only pointers, so both trace strings must outlive expectCases; the hero-alone
    // trace is patched into element 0, which was left as nullptr in the array.
    const std::string alone = endingTrace("62 1 0 -1 233 170 0");
    std::vector<vrtest::SceneCase> all(std::begin(cases), std::end(cases));
    // Case 71 starts with scene id 5 and mode 2, 72 with mode 0 and 73 with mode -1; none of these
    // changes the trace, which always ends with mode 1.
    all[0].trace = alone.c_str();
    vrtest::expectCases(launchFromRegisters, all, chap05test::kForm);

    // Scenario 71 to 80 are each run directly, starting with mode 3 and ending 7.
    for (int scenario = 71; scenario <= 80; ++scenario) {
        vrtest::SceneRig rig;
        rig.reg(REG_SCENE_TEST_MODE) = 3;
        rig.reg(REG_ENDING) = 7;
        rig.run([scenario](VrScenario* c) { return launchScenario(c, scenario, 0); });
        EXPECT_EQ(rig.reg(REG_ENDING), 7) << scenario;  // the launchers leave it to the final scene
        EXPECT_EQ(rig.reg(REG_SCENE_TEST_MODE), 1) << scenario;
        EXPECT_EQ(rig.reg(REG_MAP_SHOW_MODE), 3) << scenario;
        // Stage 0 shows that the ending launchers never write register 651, unlike scenario 60.
        EXPECT_EQ(rig.reg(REG_STAGE), 0) << scenario;
    }
}

TEST(Chap05LauncherScenes, EndingLaunchersRunTheirEndings)
{
    const VrSceneFunction endings[] = {c5scene71_01, c5scene72_01, c5scene73_01, c5scene74_01, c5scene75_01,
                                       c5scene76_01, c5scene77_01, c5scene78_01, c5scene79_01, c5scene80_01};
    // c5endingLauncher(71 + i) must give the ending scene c5scene<71+i>_01, and the numbers just
    // outside the range, 70 and 81, give nullptr.
    for (int i = 0; i < 10; ++i) {
        const C5EndingLauncher* e = c5endingLauncher(71 + i);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->scene, endings[i]) << 71 + i;
    }
    EXPECT_EQ(c5endingLauncher(70), nullptr);
    EXPECT_EQ(c5endingLauncher(81), nullptr);
}
