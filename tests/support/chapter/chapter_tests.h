// One chapter's tests of what every chapter library has: its launchers and
// scenario table, its scene-test loop, its sweeps, its hand-overs and its
// exports. A chapter's test folder describes the chapter once and registers
// the tests (chapter_tests.cpp there):
//
//     const vrtest::ChapterUnderTest kChapter{
//         .number = 4,
//         .launcher = c4launcher,
//         .sceneLaunch = SceneLaunchChap04,
//         .mapLoop = mainChap04,
//         .exports = {"Chap04", "Chap04Entrance", "SceneLaunchChap04", "mainChap04"},
//         .storyPlay = {{.scenario = 40, .sceneId = 10, .scene = c4scene40_01}, ...},
//         ...};
//     const bool kRegistered = vrtest::registerChapterTests(kChapter);
//
// The tests are named after the chapter (Chap04Sweeps, Chap04LauncherTables,
// Chap04ScenarioTable, Chap04MapLoop, Chap04HandOver, Chap04Exports), each a
// CTest test of the chapter's label.
//
// What the build knows is not written in the description: every scene the
// library's scenes.h declares (declaredScenes), the built module, the
// fixtures folder and the previous chapter's module come from the file
// vr_add_scene_tests writes for the test program.
//
// - Sweeps: every declared scene and every scene a slot names, each once,
//   returns at once with REG_ABORT set (but `noAbortTest`) and runs without
//   a resident.
// - Launcher tables: every scenario's launcher dumped as text (scenario,
//   stage, slot count, after-last presets; per slot its story id, scene,
//   placement, presets, after-scene preset and the title card as the
//   launcher shows it, in UTF-8) and compared with
//   fixtures/launchers.expected.
// - Scenario table: every scenario number -1 to 99 reaches its launcher
//   (scene id 0: the launcher's frame alone), the scene it runs alone
//   (`aloneEntries`), or nothing at all (but `ownEntries`, which the
//   chapter's own tests cover); story play and the scene-test card as
//   cases; the scene-test loop in mode 2 from slot 1 through every slot of
//   every scenario, back at the menu with register 4 at 1 and no register
//   access out of range, or on to the next chapter (`walkHandOvers`).
// - Map loop: the last scenes hand the chapter over to the next
//   (`mapLoopHandOvers`), on the test main view and its update thread.
// - Hand-over: with `fromPrevious`, the previous chapter's built library
//   left for this one on the real scene loop, from its map loop and from
//   its scene-test loop; the previous library is unloaded by then.
// - Exports: the built module's dynamic symbols are exactly `exports`.
#pragma once

#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "../../frame/map_view_fixture.h"
#include "frame/chapter_frame.h"
#include "frame/launcher.h"
#include "scene_trace.h"

class VrScenario;

namespace vrtest {

// Story play of `scenario` with `sceneId` runs `scene` (null: none) inside
// the launcher's frame, as it plays alone on the launcher's stage; registers
// 4, 302 and 268 are left as they are.
struct StoryPlayCase {
    int scenario;
    int sceneId;
    VrSceneFunction scene;
};

// Scene test of `slot` in REG_SCENE_TEST_MODE `mode` (register 302 at 4):
// the stage written (none: -1), the title card (null: none) with what the
// launcher sets and places between the title and eyeCatchClose, the slot's
// scene (null: none) with the registers the card set for it, and the
// launcher's own writes after the scene ("set 4=1" after the last slot in
// mode 2, "set 302=0" where a preset clears the deck view).
struct SceneTestCardCase {
    int scenario;
    int slot;
    int mode;
    int stage;
    const char* title = nullptr;
    std::vector<std::string> card = {};
    VrSceneFunction scene = nullptr;
    std::vector<std::pair<int, int>> sceneState = {};
    std::vector<std::string> afterScene = {};
};

// A scenario number the table serves with one scene alone: no stage, no
// launcher frame, whatever the scene id.
struct AloneEntry {
    int scenario;
    VrSceneFunction scene;
};

// A scene-test walk of `scenario` from slot 1 that leaves for `chapter`:
// `slotsPlayed` title cards shown; `menuAsked`: the last slot handed back to
// the menu (register 4 at 1) and the menu was asked once before the loop
// left, else the loop left in mode 2 without asking it. Register 302
// (starting at 3) is `deckView` then, REG_CHAPTER_REACHED `reached` (0: the
// same as `chapter`). The loop names chapter 1 to 4's entrance; for any
// other chapter (the staff roll's 9) the scene-test menu, "SceneTest".
struct WalkHandOver {
    int scenario;
    int slotsPlayed;
    bool menuAsked;
    int chapter;
    int deckView;
    int reached = 0;
};

// A map event naming `scenario` and `sceneId` in the chapter's map loop;
// `lostBattle`: the REG_ABORT a battle on the way writes (0: none). The loop
// names `chapter`'s entrance (6: game over); afterwards REG_CHAPTER_REACHED
// is `reached`, REG_PROGRESS `progress`, and endScenario and mapShow were
// called `endScenarios` and `mapShows` times.
struct MapLoopHandOver {
    int scenario;
    int sceneId;
    int lostBattle = 0;
    int chapter;
    int reached;
    int progress;
    int endScenarios;
    int mapShows;
};

// From the previous chapter's scene-test menu to this chapter's: the
// scenario and slot the menu asks for, and the title card shown.
struct FromPrevious {
    int scenario;
    int slot;
    const char* title;
};

struct ChapterUnderTest {
    int number;
    // A scenario's slot table, else null.
    const vrkit::VrLauncher* (*launcher)(int scenario);
    int (*sceneLaunch)(VrScenario* c);
    // The map loop of chapters 1 to 4 (null: the chapter's own tests).
    int (*mapLoop)(VrScenario* c) = nullptr;
    std::set<std::string> exports = {};
    // Scenes that make no abort test on entry (their callers test the
    // register just before running them).
    std::set<VrSceneFunction> noAbortTest = {};
    std::vector<AloneEntry> aloneEntries = {};
    // Scenario numbers served otherwise, which the chapter's own tests cover.
    std::set<int> ownEntries = {};
    std::vector<StoryPlayCase> storyPlay = {};
    std::vector<SceneTestCardCase> sceneTestCards = {};
    std::vector<WalkHandOver> walkHandOvers = {};
    std::vector<MapLoopHandOver> mapLoopHandOvers = {};
    std::optional<FromPrevious> fromPrevious = {};
};

// Registers the chapter's tests; true, for a namespace-scope constant.
bool registerChapterTests(const ChapterUnderTest& chapter);

// Written for each chapter's test program by vr_add_scene_tests: every scene
// the library's scenes.h declares, the built module, the fixtures folder,
// and the previous chapter's built module (empty: none).
std::span<const NamedScene> declaredScenes();
std::string chapterModule();
std::string chapterFixtures();
std::string previousChapterModule();

// The name a scene is declared by ("emptyScene" too); "nothing" for null,
// "?" for a function no header declares.
std::string sceneName(VrSceneFunction scene);

// "Chap04", "Chap04Entrance", "dll\Chap04.dll" for chapter 4; chapter 6 is
// the game over ("GameOver" in "dll\start.dll"), chapter 9 the staff roll
// ("EndRollEntrance" in "dll\Chap05.dll").
std::string chapterPrefix(int chapter);
std::string chapterEntrance(int chapter);
std::string chapterLibrary(int chapter);

// A chapter's map loop on the test main view, the hero at (20, 20).
class ChapterMapLoopTest : public frametest::MapLoopTest {
protected:
    void SetUp() override;
    // Runs the loop on its thread; the scene it names next.
    std::string runLoop(int (*mapLoop)(VrScenario* c));
};

} // namespace vrtest
