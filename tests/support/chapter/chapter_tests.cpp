// The chapter tests registered under the chapter's suite names, and the
// names they share (see chapter_tests.h).
#include "chapter_tests.h"

#include <cstdio>
#include <functional>
#include <map>
#include <utility>

#include "chapter_checks.h"
#include "dynamic_symbols.h"
#include "frame/chapter_frame.h"
#include "launcher_text.h"

namespace vrtest {

namespace {

// A registered test whose body is a check of the chapter.
class ChapterTest : public ::testing::Test {
public:
    // Wraps a check function so that lambdas can be registered as gtest tests at run time.
    explicit ChapterTest(std::function<void()> body) : body_(std::move(body)) {}
    void TestBody() override { body_(); }

private:
    std::function<void()> body_;
};

// The factory copies body into each new test object; every test registered here reports this file
// and line.
void add(const std::string& suite, const std::string& name, std::function<void()> body)
{
    ::testing::RegisterTest(suite.c_str(), name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                            [body]() -> ChapterTest* { return new ChapterTest(body); });
}

} // namespace

std::string chapterPrefix(int chapter)
{
    // Eight bytes hold "Chap" plus up to three digits and the terminator; chapter 4 gives
    // "Chap04", and snprintf cuts anything longer.
    char name[8];
    std::snprintf(name, sizeof name, "Chap%02d", chapter);
    return name;
}

std::string chapterEntrance(int chapter)
{
    // Chapter 6 is the game over and chapter 9 the staff roll; others get "ChapNNEntrance".
    if (chapter == 6)
        return "GameOver";
    if (chapter == 9)
        return "EndRollEntrance";
    return chapterPrefix(chapter) + "Entrance";
}

std::string chapterLibrary(int chapter)
{
    if (chapter == 6)
        return "dll\\start.dll";
    // Chapter 9 is served by the chapter 5 library: 9 gives "dll\\Chap05.dll".
    return "dll\\" + chapterPrefix(chapter == 9 ? 5 : chapter) + ".dll";
}

std::string sceneName(VrSceneFunction scene)
{
    if (scene == nullptr)
        return "nothing";
    // Built once on the first call. emplace keeps the first name, so emptyScene wins over any
    // declared name for the same function, and a duplicate declaration keeps its first name.
    static const std::map<VrSceneFunction, std::string> names = [] {
        std::map<VrSceneFunction, std::string> all = {{emptyScene, "emptyScene"}};
        for (const NamedScene& s : declaredScenes())
            all.emplace(s.scene, s.name);
        return all;
    }();
    const auto name = names.find(scene);
    return name != names.end() ? name->second : "?";
}

bool registerChapterTests(const ChapterUnderTest& chapter)
{
    const std::string prefix = chapterPrefix(chapter.number);
    // Captured by pointer, and walk by reference below, so the description must outlive the test
    // run, as a namespace-scope constant does.
    const ChapterUnderTest* c = &chapter;

    add(prefix + "Sweeps", "EverySceneReturnsAtOnceWhenAborted", [c] { expectAbortSweep(*c); });
    add(prefix + "Sweeps", "EverySceneRunsWithoutAResident", [c] { expectNoResidentSweep(*c); });

    add(prefix + "LauncherTables", "DumpMatchesTheExpectedTables", [c] {
        const std::string want = fixtureText(chapterFixtures() + "/launchers.expected");
        // An empty expected text fails here rather than being compared with the dump.
        ASSERT_FALSE(want.empty());
        EXPECT_EQ(launcherTablesDump(*c), want);
    });

    const std::string table = prefix + "ScenarioTable";
    add(table, "EveryScenarioNumberReachesItsLauncherOrNothingAtAll", [c] { expectEveryScenarioNumber(*c); });
    if (!chapter.storyPlay.empty())
        add(table, "StoryPlayRunsTheSlotTheSceneIdSelects", [c] { expectStoryPlay(*c); });
    if (!chapter.sceneTestCards.empty())
        add(table, "SceneTestFramesTheSlotWithItsCard", [c] { expectSceneTestCards(*c); });
    add(table, "TheSceneTestLoopWalksEverySlotOfAScenario", [c] { expectSceneTestWalks(*c); });
    // One test per walk, named from its numbers; scenario 40 ending in chapter 5 gives
    // "TheSceneTestWalkOfScenario40EndsInChap05".
    for (const WalkHandOver& walk : chapter.walkHandOvers)
        add(table,
            "TheSceneTestWalkOfScenario" + std::to_string(walk.scenario) + "EndsIn" + chapterPrefix(walk.chapter),
            [c, &walk] { expectSceneTestWalkHandsOver(*c, walk); });

    // Registered without add because its body runs on the map-loop fixture, not ChapterTest.
    if (chapter.mapLoop != nullptr && !chapter.mapLoopHandOvers.empty())
        ::testing::RegisterTest((prefix + "MapLoop").c_str(), "TheLastScenesHandOverToTheNextChapter", nullptr,
                                nullptr, __FILE__, __LINE__,
                                [c]() -> MapLoopHandOverTest* { return new MapLoopHandOverTest(*c); });

    if (chapter.fromPrevious) {
        add(prefix + "HandOver", "ThePreviousChaptersMapLoopHandsOverToThisChaptersMapLoop",
            [c] { expectSceneLoopHandOverFromMapLoop(*c); });
        add(prefix + "HandOver", "InSceneTestTheEntranceNamesThisChaptersSceneTestLoop",
            [c] { expectSceneLoopHandOverInSceneTest(*c); });
    }

    add(prefix + "Exports", "TheLibraryExportsExactlyItsEntries",
        [c] { EXPECT_EQ(definedDynamicSymbols(chapterModule()), c->exports); });
    return true;
}

} // namespace vrtest
