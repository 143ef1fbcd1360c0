// Story play at the end of the game, through the host's scene loop with the
// library as the game loads it: the map loop leaves with register 250 at 9
// and names the staff roll; after the roll the next scene is empty, the
// scene loop ends and the application is told so (headless, virtual clock).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "app_window.h"
#include "chapter_tests.h"
#include "owned_window.h"
#include "platform/vclock.h"
#include "recording_resident.h"
#include "test_env.h"
#include "vr/VrNimbra.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"

namespace {

using vrtest::RecordingResident;
using vrtest::ResidentAnswer;

// The current folder as it was and no script or call of the recording
// resident's left, when the object goes, however the test ends.
class StoryPlayRestored {
public:
    StoryPlayRestored() : previous_(std::filesystem::current_path()) { RecordingResident::reset(); }
    ~StoryPlayRestored()
    {
        RecordingResident::reset();
        std::error_code ec;
        std::filesystem::current_path(previous_, ec);
    }
    StoryPlayRestored(const StoryPlayRestored&) = delete;
    StoryPlayRestored& operator=(const StoryPlayRestored&) = delete;

private:
    std::filesystem::path previous_;
};

TEST(Chap05StoryPlay, ChapterTargetNineRunsTheStaffRollAndTheProgramCloses)
{
    platform::VirtualClockScope clock(1000);
    vrtest::TempDir game;
    const StoryPlayRestored restored;
    std::filesystem::create_directories(game.path() + "/dll");
    std::filesystem::create_symlink(vrtest::chapterModule(), game.path() + "/dll/Chap05.dll");
    RecordingResident::install(game.path());
    std::filesystem::current_path(game.path());

    ResidentAnswer map;
    map.intWrites = {{REG_CHAPTER_TARGET, 9}};
    RecordingResident::script("MapManager", map);

    // The window goes after the engine, however the test ends.
    const vrtest::OwnedWindow app(vrtest::makeAppWindow());
    auto engine = std::make_unique<VrNimbra>(app);
    engine->load("dll\\Chap05.dll");
    engine->setEntry("mainChap05");
    vrtest::pumpUntilScenarioDone(app);
    engine->scenarioThread.wait(INFINITE);
    DWORD code = 1;
    GetExitCodeThread(engine->scenarioThread.handle, &code);
    const DWORD ended = GetTickCount();
    engine.reset();
    DestroyWindow(app);

    EXPECT_EQ(code, 0u);
    const std::vector<std::string> names = RecordingResident::callNames();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "INIT_ENTRY");
    EXPECT_EQ(names.back(), "EXIT_ENTRY");
    EXPECT_EQ(std::count(names.begin(), names.end(), "MapManager"), 1);
    // The roll ran: it stops the music as it starts and as it closes, and
    // its steps took minutes of the clock.
    EXPECT_EQ(names, (std::vector<std::string>{"INIT_ENTRY", "MapManager", "takeStopMidi", "takeStopMidi",
                                                "EXIT_ENTRY"}));
    EXPECT_GT(ended - 1000, 60000u);
}

} // namespace
