// The hand-over from chapter 1 to chapter 2 on the real scene loop, with the
// built Chap01.dll and Chap02.dll and the recording resident: chapter 1's
// map loop (or its scene-test loop) left with REG_CHAPTER_TARGET 2 names
// Chap02Entrance in "dll\Chap02.dll"; the host loads that library and frees
// chapter 1's, and the entrance names the chapter's map loop or, in scene
// test, its scene-test loop, which runs chapter 2's own table.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app_window.h"
#include "recording_resident.h"
#include "test_env.h"
#include "vr/VrNimbra.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"

using vrtest::RecordingResident;
using vrtest::ResidentAnswer;

namespace {

namespace fs = std::filesystem;

// A game folder with both chapter libraries and the recording resident;
// the current folder while it lives.
class ChapterFolder {
public:
    ChapterFolder() : previous_(fs::current_path())
    {
        fs::create_directories(dir_.path() + "/dll");
        fs::create_symlink(VR_CHAP01_MODULE, chap01());
        fs::create_symlink(VR_CHAP02_MODULE, chap02());
        RecordingResident::install(dir_.path());
        fs::current_path(dir_.path());
    }
    ~ChapterFolder()
    {
        std::error_code ec;
        fs::current_path(previous_, ec);
    }
    std::string chap01() const { return dir_.path() + "/dll/Chap01.dll"; }
    std::string chap02() const { return dir_.path() + "/dll/Chap02.dll"; }

private:
    vrtest::TempDir dir_;
    fs::path previous_;
};

bool loaded(const std::string& path)
{
    void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (h != nullptr)
        dlclose(h);
    return h != nullptr;
}

// What the scene loop was at when the resident was called.
struct Seen {
    bool chap01 = false, chap02 = false;
    std::string function, library;
    LONG mapId = 0;
};

ResidentAnswer noting(const ChapterFolder& folder, Seen& seen, std::vector<std::pair<int, LONG>> writes,
                      bool quit = false)
{
    ResidentAnswer a;
    a.intWrites = std::move(writes);
    a.action = [&folder, &seen](VrScenario& c) {
        seen = {loaded(folder.chap01()), loaded(folder.chap02()), c.nextFunctionName.text(),
                c.nextLibraryName.text(), *c.intRegs.item(REG_MAP_ID)};
    };
    // The player quits: the scene loop ends without a further scene.
    if (quit)
        a.raise = ResidentAnswer::Raise::ExitScenario;
    return a;
}

// INIT_ENTRY starts the context as the game's resident does, then sets
// these registers.
void startWith(std::vector<std::pair<int, LONG>> registers)
{
    ResidentAnswer init;
    init.action = [registers](VrScenario& c) {
        c.start("", 26001, 1024, 89, 0);
        *c.intRegs.item(702) = -1;
        for (const auto& [n, v] : registers)
            *c.intRegs.item(n) = v;
    };
    RecordingResident::script("INIT_ENTRY", init);
}

// The scene loop from `entry` in chapter 1's library, without a main view:
// each map loop enters its map once and leaves.
void play(const char* entry)
{
    const HWND app = vrtest::makeAppWindow();
    auto engine = std::make_unique<VrNimbra>(app);
    engine->load("dll\\Chap01.dll");
    engine->setEntry(entry);
    vrtest::pumpUntilScenarioDone(app);
    engine->scenarioThread.wait(INFINITE);
    engine.reset();
    DestroyWindow(app);
}

std::vector<vrtest::ResidentCall> callsOf(const std::string& name)
{
    std::vector<vrtest::ResidentCall> out;
    for (const auto& c : RecordingResident::calls())
        if (c.name == name)
            out.push_back(c);
    return out;
}

} // namespace

TEST(Chap02HandOver, ChapterOnesMapLoopHandsOverToChapterTwosMapLoop)
{
    RecordingResident::reset();
    ChapterFolder folder;
    startWith({});
    Seen inChapter1, inChapter2;
    RecordingResident::script("MapManager", noting(folder, inChapter1, {{REG_CHAPTER_TARGET, 2}}));
    RecordingResident::script("MapManager", noting(folder, inChapter2, {}, true));
    play("Chap01Entrance");

    EXPECT_TRUE(inChapter1.chap01);
    EXPECT_FALSE(inChapter1.chap02);
    EXPECT_EQ(inChapter1.function, "mainChap01");
    // Chapter 2's map loop enters its map: chapter 1's library is gone.
    EXPECT_FALSE(inChapter2.chap01);
    EXPECT_TRUE(inChapter2.chap02);
    EXPECT_EQ(inChapter2.function, "mainChap02");
    EXPECT_EQ(inChapter2.library, "dll\\Chap02.dll");
    const auto managers = callsOf("MapManager");
    ASSERT_EQ(managers.size(), 2u);
    EXPECT_EQ(managers[1].intArgs.at(REG_MAP_MANAGER_MODE), 0);
    EXPECT_EQ(inChapter2.mapId, -1);
}

TEST(Chap02HandOver, InSceneTestTheEntranceNamesChapterTwosSceneTestLoop)
{
    RecordingResident::reset();
    ChapterFolder folder;
    startWith({{REG_SCENE_TEST_MODE, 1}, {REG_CHAPTER_TARGET, 1}, {REG_SCENARIO, -1}, {REG_SCENE_ID, -1}});
    Seen inChapter1, inChapter2;
    const std::vector<std::pair<int, LONG>> toChapter2 = {{REG_CHAPTER_TARGET, 2}, {REG_SCENARIO, 10}, {REG_SCENE_ID, 2}};
    RecordingResident::script("SceneLauncher", noting(folder, inChapter1, toChapter2));
    RecordingResident::script("SceneLauncher", noting(folder, inChapter2, {}, true));
    play("SceneLaunchChap01");

    EXPECT_TRUE(inChapter1.chap01);
    EXPECT_EQ(inChapter1.function, "SceneLaunchChap01");
    EXPECT_FALSE(inChapter2.chap01);
    EXPECT_TRUE(inChapter2.chap02);
    EXPECT_EQ(inChapter2.function, "SceneLaunchChap02");
    EXPECT_EQ(inChapter2.library, "dll\\Chap02.dll");
    // Between the two menus chapter 2's table ran scenario 10's slot 2.
    const auto cards = callsOf("takeEyeCatchOpen");
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0].strArgs.at(SREG_EYECATCH_TITLE), "シナリオ１０「福引きの首飾り」　シーン２");
    EXPECT_TRUE(callsOf("MapManager").empty());
}
