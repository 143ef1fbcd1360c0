// The scene loop with two small scenario libraries and the recording
// resident: repeated scenes, library switches that really unload, and the
// ways the loop ends, with the resident's clean-up entries in order.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include "host_fixture.h"
#include "platform/msgbox.h"
#include "vr/VrScenario.h"

using hosttest::GameFolder;
using hosttest::runLoop;
using vrtest::RecordingResident;
using vrtest::ResidentAnswer;
using Names = std::vector<std::string>;

namespace {

// Each test gets a fresh fixture. SetUp clears the recorded calls, scripts and message boxes, and
// `folder` gives the test its own game folder, so one test's removals and writes never reach
// another.
class SceneLoop : public ::testing::Test {
protected:
    void SetUp() override
    {
        // RecordingResident is reached only through static functions, so its calls and scripts
        // outlive a test; without this reset a test would see the previous test's calls and
        // answers.
        RecordingResident::reset();
        platform::headless::clearMessageBoxes();
    }
    // INIT_ENTRY starts the context as usual and also writes these.
    static void initWrites(std::vector<std::pair<int, LONG>> ints,
                           std::vector<std::pair<int, std::string>> strings = {})
    {
        ResidentAnswer init;
        // The lambda captures both vectors by value, because it runs later, when runLoop makes the
        // INIT_ENTRY call, long after initWrites has returned.
        init.action = [ints, strings](VrScenario& c) {
            c.start("", 26001, 1024, 89, 0);
            *c.intRegs.item(702) = -1;
            // These writes come after the fixed write to register 702, so a pair such as {702, 5}
            // leaves 5 there, not -1.
            for (const auto& [i, v] : ints)
                *c.intRegs.item(i) = v;
            for (const auto& [i, t] : strings)
                c.strRegs.item(i)->create(256, t.c_str());
        };
        // Until a test calls this, INIT_ENTRY gets whatever default answer the resident gives
        // after reset.
        RecordingResident::script("INIT_ENTRY", init);
    }
    GameFolder folder;
};

} // namespace

// "again" leaves the next name empty, so alpha:again repeats; the three runs then EXIT_ENTRY, with
// status 0 and no box, are the expected path.
TEST_F(SceneLoop, SceneThatNamesNothingRunsAgainUntilItClearsTheName)
{
    EXPECT_EQ(runLoop("again"), 0u);
    EXPECT_EQ(RecordingResident::callNames(),
              (Names{"INIT_ENTRY", "alpha:again", "alpha:again", "alpha:again", "EXIT_ENTRY"}));
    EXPECT_TRUE(platform::headless::messageBoxes().empty());
}

TEST_F(SceneLoop, SwitchUnloadsTheLibraryAndReloadStartsFresh)
{
    // String register 50 holds alpha's path, so the scenario can name alpha again after beta and
    // force a reload.
    initWrites({}, {{50, folder.alphaPath()}});
    EXPECT_EQ(runLoop("toBeta"), 0u);
    const auto calls = RecordingResident::calls();
    ASSERT_EQ(RecordingResident::callNames(),
              (Names{"INIT_ENTRY", "alpha:toBeta", "beta:second", "alpha:counter", "EXIT_ENTRY"}));
    // Index 3 is alpha:counter after the round trip; a value other than 1 there means alpha kept
    // its globals across the switch.
    EXPECT_EQ(calls[1].a, 1);
    EXPECT_EQ(calls[2].a, 1) << "alpha.dll was still loaded while beta ran";
    EXPECT_EQ(calls[3].a, 1) << "alpha.dll came back with its old globals";
}

TEST_F(SceneLoop, SameLibraryByOtherLetterCaseIsLoadedAgain)
{
    EXPECT_EQ(runLoop("sameLibraryOtherCase"), 0u);
    const auto calls = RecordingResident::calls();
    ASSERT_EQ(RecordingResident::callNames(),
              (Names{"INIT_ENTRY", "alpha:sameLibraryOtherCase", "alpha:counter", "EXIT_ENTRY"}));
    // The counter reads 1 again after switching to alpha under a different letter case, so the
    // library was loaded afresh rather than matched to the one already open.
    EXPECT_EQ(calls[2].a, 1);
}

TEST_F(SceneLoop, MissingFunctionEndsNormallyWithoutABox)
{
    EXPECT_EQ(runLoop("toMissing"), 0u);
    EXPECT_EQ(RecordingResident::callNames(), (Names{"INIT_ENTRY", "alpha:toMissing", "EXIT_ENTRY"}));
    EXPECT_TRUE(platform::headless::messageBoxes().empty());
}

TEST_F(SceneLoop, MessageOnTheScenarioThreadEndsTheLoopAfterTheScene)
{
    EXPECT_EQ(runLoop("stopHook"), 0u);
    EXPECT_EQ(RecordingResident::callNames(), (Names{"INIT_ENTRY", "alpha:stopHook", "EXIT_ENTRY"}));
}

TEST_F(SceneLoop, EntryThatDoesNotExistRunsNoScene)
{
    EXPECT_EQ(runLoop("nothingHere"), 0u);
    EXPECT_EQ(RecordingResident::callNames(), (Names{"INIT_ENTRY", "EXIT_ENTRY"}));
}

TEST_F(SceneLoop, DiagnosticFromASceneIsShownThenExceptionThenExitEntry)
{
    // A failing scene gives status 256 and runs EXCEPTION_ENTRY before EXIT_ENTRY, with one box
    // naming the file.
    EXPECT_EQ(runLoop("failing"), 256u);
    EXPECT_EQ(RecordingResident::callNames(),
              (Names{"INIT_ENTRY", "alpha:failing", "EXCEPTION_ENTRY", "EXIT_ENTRY"}));
    const auto boxes = platform::headless::messageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "cannot open");
    EXPECT_EQ(boxes[0].text, "dat\\missing.mcg");
}

TEST_F(SceneLoop, AbortShowsNoBox)
{
    // This is the same failing scene as the test above, but with integer register 100 set to 1;
    // the calls and status stay the same and only the box disappears.
    initWrites({{100, 1}});
    EXPECT_EQ(runLoop("failing"), 256u);
    EXPECT_EQ(RecordingResident::callNames(),
              (Names{"INIT_ENTRY", "alpha:failing", "EXCEPTION_ENTRY", "EXIT_ENTRY"}));
    EXPECT_TRUE(platform::headless::messageBoxes().empty());
}

TEST_F(SceneLoop, DiagnosticFromInitEntryRunsNoScene)
{
    ResidentAnswer failing;
    failing.raise = ResidentAnswer::Raise::Diagnostic;
    RecordingResident::script("INIT_ENTRY", failing);
    // When INIT_ENTRY itself raises, no scene runs, but the clean-up entries still come in the
    // same order.
    EXPECT_EQ(runLoop("again"), 256u);
    EXPECT_EQ(RecordingResident::callNames(), (Names{"INIT_ENTRY", "EXCEPTION_ENTRY", "EXIT_ENTRY"}));
}

TEST_F(SceneLoop, LibraryThatCannotBeLoadedShowsBothBoxes)
{
    EXPECT_EQ(runLoop("toMissingLibrary"), 256u);
    EXPECT_EQ(RecordingResident::callNames(), (Names{"INIT_ENTRY", "EXCEPTION_ENTRY", "EXIT_ENTRY"}));
    const auto boxes = platform::headless::messageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].caption, "VrString class");
    EXPECT_EQ(boxes[0].text, "dll\\nowhere.dllがロードできません");
    EXPECT_EQ(boxes[1].caption, "VrNimbra - load");
}

TEST_F(SceneLoop, WithoutTheResidentModuleOneBoxSaysSoAndNoSceneRuns)
{
    // Only this test's copy is removed. No call names are checked because the recording resident
    // is never loaded.
    std::filesystem::remove(folder.path() + "/resident.dll");
    EXPECT_EQ(runLoop("again"), 256u);
    const auto boxes = platform::headless::messageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "VrNimbra - load");
    EXPECT_EQ(boxes[0].text, "resident.dll" "がロードできません");
}

TEST_F(SceneLoop, InitEntryCannotChooseTheFirstScene)
{
    ResidentAnswer init;
    init.action = [](VrScenario& c) {
        c.start("", 26001, 1024, 89, 0);
        // A next name set during INIT_ENTRY is not used: the second call is still the scene
        // runLoop was given.
        c.nextFunctionName.create(256, "toMissing");
        c.nextLibraryName.create(256, "dll\\beta.dll");
    };
    RecordingResident::script("INIT_ENTRY", init);
    EXPECT_EQ(runLoop("again"), 0u);
    EXPECT_EQ(RecordingResident::callNames()[1], "alpha:again");
}

TEST_F(SceneLoop, EngineStateIsClearedBeforeTheCleanUpEntries)
{
    struct Seen {
        // The starting values differ from the expected ones, so the checks fail if EXIT_ENTRY
        // never ran; the struct is static so the captureless lambda can reach it.
        VrScenario* current = reinterpret_cast<VrScenario*>(1);
        int busy = -1;
    };
    static Seen atExit;
    ResidentAnswer exitEntry;
    exitEntry.action = [](VrScenario& c) {
        atExit.current = c.engine->currentScenario.load();
        atExit.busy = c.engine->busy.load();
    };
    RecordingResident::script("EXIT_ENTRY", exitEntry);
    EXPECT_EQ(runLoop("toMissing"), 0u);
    EXPECT_EQ(atExit.current, nullptr);
    EXPECT_EQ(atExit.busy, 1);
}
