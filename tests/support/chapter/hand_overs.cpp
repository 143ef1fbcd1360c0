// A chapter handed over (see chapter_tests.h): its map loop's last scenes
// naming the next chapter, and the previous chapter's built library left for
// this one on the real scene loop.
#include <filesystem>
#include <memory>
#include <utility>

#include "app_window.h"
#include "chapter_checks.h"
#include "module_loaded.h"
#include "vr/VrNimbra.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"

namespace vrtest {

void ChapterMapLoopTest::SetUp()
{
    MapLoopTest::SetUp();
    hero(0, 20, 20);
}

std::string ChapterMapLoopTest::runLoop(int (*mapLoop)(VrScenario* c))
{
    startThread();
    mapLoop(context());
    return context()->nextFunctionName.text();
}

// A map event that names a last scene plays it through: the scene sets the
// chapter registers to the next chapter's number and the loop leaves,
// naming that chapter's entrance in its library. Losing a battle on the way
// is game over instead.
void MapLoopHandOverTest::TestBody()
{
    for (const MapLoopHandOver& k : chapter_.mapLoopHandOvers) {
        SCOPED_TRACE(testing::Message() << k.scenario << "/" << k.sceneId << " lost " << k.lostBattle);
        freshCase();
        reg(REG_CHAPTER_TARGET) = chapter_.number;
        reg(REG_CHAPTER_REACHED) = chapter_.number;
        reg(REG_PROGRESS) = 0;
        firstEvent(255, 3, -1);
        RecordingResident::script("MapManager",
                                  frametest::writes({{REG_SCENARIO, k.scenario}, {REG_SCENE_ID, k.sceneId}}));
        if (k.lostBattle != 0)
            RecordingResident::script("takeBattle", frametest::writes({{REG_ABORT, k.lostBattle}}));
        EXPECT_EQ(runLoop(chapter_.mapLoop), chapterEntrance(k.chapter));
        EXPECT_EQ(context()->nextLibraryName.text(), chapterLibrary(k.chapter));
        EXPECT_EQ(reg(REG_CHAPTER_TARGET), k.chapter);
        EXPECT_EQ(reg(REG_CHAPTER_REACHED), k.reached);
        EXPECT_EQ(reg(REG_PROGRESS), k.progress);
        EXPECT_EQ(callsOf("takeEndScenario").size(), static_cast<std::size_t>(k.endScenarios));
        EXPECT_EQ(callsOf("takeMapShow").size(), static_cast<std::size_t>(k.mapShows));
    }
}

namespace {

namespace fs = std::filesystem;

// A game folder with the previous chapter's library and this one's, and the
// recording resident; the current folder while it lives.
class ChapterFolder {
public:
    ChapterFolder(int previous, int chapter) : previous_(fs::current_path())
    {
        fs::create_directories(dir_.path() + "/dll");
        fs::create_symlink(previousChapterModule(), library(previous));
        fs::create_symlink(chapterModule(), library(chapter));
        RecordingResident::install(dir_.path());
        fs::current_path(dir_.path());
    }
    ~ChapterFolder()
    {
        std::error_code ec;
        fs::current_path(previous_, ec);
    }
    std::string library(int chapter) const { return dir_.path() + "/dll/" + chapterPrefix(chapter) + ".dll"; }

private:
    TempDir dir_;
    fs::path previous_;
};

// What the scene loop was at when the resident was called.
struct Seen {
    bool previous = false, chapter = false;
    std::string function, library;
    LONG mapId = 0;
};

ResidentAnswer noting(const ChapterFolder& folder, int chapter, Seen& seen, std::vector<std::pair<int, LONG>> writes,
                      bool quit = false)
{
    ResidentAnswer a;
    a.intWrites = std::move(writes);
    a.action = [&folder, &seen, chapter](VrScenario& c) {
        seen = {moduleLoaded(folder.library(chapter - 1)), moduleLoaded(folder.library(chapter)), c.nextFunctionName.text(),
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

// The scene loop from `entry` in the previous chapter's library, without a
// main view: each map loop enters its map once and leaves.
void play(int previous, const std::string& entry)
{
    const HWND app = makeAppWindow();
    auto engine = std::make_unique<VrNimbra>(app);
    engine->load(chapterLibrary(previous).c_str());
    engine->setEntry(entry.c_str());
    pumpUntilScenarioDone(app);
    engine->scenarioThread.wait(INFINITE);
    engine.reset();
    DestroyWindow(app);
}

std::vector<ResidentCall> callsOf(const std::string& name)
{
    std::vector<ResidentCall> out;
    for (const auto& c : RecordingResident::calls())
        if (c.name == name)
            out.push_back(c);
    return out;
}

} // namespace

// The previous chapter's map loop left with REG_CHAPTER_TARGET at this
// chapter names its entrance in its library; the host loads that library and
// frees the previous one, and the entrance names this chapter's map loop.
void expectSceneLoopHandOverFromMapLoop(const ChapterUnderTest& chapter)
{
    const int previous = chapter.number - 1;
    RecordingResident::reset();
    ChapterFolder folder(previous, chapter.number);
    startWith({});
    Seen before, after;
    RecordingResident::script("MapManager", noting(folder, chapter.number, before, {{REG_CHAPTER_TARGET, chapter.number}}));
    RecordingResident::script("MapManager", noting(folder, chapter.number, after, {}, true));
    play(previous, chapterEntrance(previous));

    EXPECT_TRUE(before.previous);
    EXPECT_FALSE(before.chapter);
    EXPECT_EQ(before.function, "main" + chapterPrefix(previous));
    // This chapter's map loop enters its map: the previous library is gone.
    EXPECT_FALSE(after.previous);
    EXPECT_TRUE(after.chapter);
    EXPECT_EQ(after.function, "main" + chapterPrefix(chapter.number));
    EXPECT_EQ(after.library, chapterLibrary(chapter.number));
    const auto managers = callsOf("MapManager");
    ASSERT_EQ(managers.size(), 2u);
    EXPECT_EQ(managers[1].intArgs.at(REG_MAP_MANAGER_MODE), 0);
    EXPECT_EQ(after.mapId, -1);
}

// In scene test the entrance names this chapter's scene-test loop, which
// runs this chapter's own table between the two menus.
void expectSceneLoopHandOverInSceneTest(const ChapterUnderTest& chapter)
{
    const int previous = chapter.number - 1;
    RecordingResident::reset();
    ChapterFolder folder(previous, chapter.number);
    startWith({{REG_SCENE_TEST_MODE, 1}, {REG_CHAPTER_TARGET, previous}, {REG_SCENARIO, -1}, {REG_SCENE_ID, -1}});
    Seen before, after;
    const std::vector<std::pair<int, LONG>> onwards = {
        {REG_CHAPTER_TARGET, chapter.number}, {REG_SCENARIO, chapter.fromPrevious->scenario},
        {REG_SCENE_ID, chapter.fromPrevious->slot}};
    RecordingResident::script("SceneLauncher", noting(folder, chapter.number, before, onwards));
    RecordingResident::script("SceneLauncher", noting(folder, chapter.number, after, {}, true));
    play(previous, "SceneLaunch" + chapterPrefix(previous));

    EXPECT_TRUE(before.previous);
    EXPECT_EQ(before.function, "SceneLaunch" + chapterPrefix(previous));
    EXPECT_FALSE(after.previous);
    EXPECT_TRUE(after.chapter);
    EXPECT_EQ(after.function, "SceneLaunch" + chapterPrefix(chapter.number));
    EXPECT_EQ(after.library, chapterLibrary(chapter.number));
    const auto cards = callsOf("takeEyeCatchOpen");
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0].strArgs.at(SREG_EYECATCH_TITLE), chapter.fromPrevious->title);
    EXPECT_TRUE(callsOf("MapManager").empty());
}

} // namespace vrtest
