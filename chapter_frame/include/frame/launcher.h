// The launcher frame: a scenario's launcher is a table of slots, each bound
// to a scene function, and one routine runs it. A chapter's launcher is a
// line over its table:
//
//     constexpr VrLauncherSlot kSlots05[] = {
//         {10, emptyScene, nullptr, vrkit::at(78, 1, 0, 65, 52, 0)},
//         {20, c1scene05_02},
//         ...};
//     constexpr VrLauncher kScenario05{5, 10, "シナリオ０５「命の樹の実」", kSlots05};
//     int c1launchScenario05(VrScenario* c, int id) { return vrkit::runLauncher(c, kScenario05, id); }
//
// runLauncher, for a scene id, first puts the launcher's stage (when it has
// one) into REG_STAGE, in story play and scene test alike.
//
// In story play (REG_SCENE_TEST_MODE <= 0) it opens the event view and runs
// the slot whose story id is the scene id, else the scene id itself as the
// slot. In scene test the scene id is the slot: the scene-test stage (when
// the launcher has one) is set, a slot 1..N with a title gets
// eyeCatchOpen(title), its presets in order and its placement, and
// eyeCatchClose follows in any case.
//
// The slot's scene runs for a slot 1..N. After it, in scene test
// (REG_SCENE_TEST_MODE above 0), the slot's after-scene preset is set; after
// the last slot's scene the mode becomes 1 and the launcher's after-last
// presets follow. The run ends with closeEventView and playMidi(-2, 0), whose
// result is returned.
#pragma once

#include <span>

#include "vr/VrNimbra.h"
#include "vr/VrRegisterNumbers.h"

class VrScenario;

namespace vrkit {

struct Preset {
    int reg = 0;  // 0: no preset
    int value = 0;
};

enum class PlacementKind { none, at, entry };

// The scene-test placement: `at` is testMapShowAt with six values, `entry`
// testMapShow with four.
struct Placement {
    PlacementKind kind = PlacementKind::none;
    int values[6] = {};
};
constexpr Placement at(int a, int b, int c, int x, int y, int z)
{
    return {PlacementKind::at, {a, b, c, x, y, z}};
}
constexpr Placement entry(int a, int b, int c, int d) { return {PlacementKind::entry, {a, b, c, d, 0, 0}}; }

// A slot's title: null takes the launcher's (its prefix, "シーン" and the
// slot number in full-width digits); kNoTitle shows no title card and
// places nothing.
extern const char kNoTitle[];

struct VrLauncherSlot {
    int storyId;
    VrSceneFunction scene;  // null: the slot runs nothing
    const char* title = nullptr;
    Placement placement = {};
    Preset presets[3] = {};
    // Scene test only, right after the slot's scene.
    Preset afterScene = {};
};

struct VrLauncher {
    static constexpr int kNoStage = -0x7fffffff;
    int scenario;
    int stage;  // kNoStage: REG_STAGE is not written
    // Title text of every slot: titlePrefix + "シーン" + the slot number;
    // null: only the slots' own titles.
    const char* titlePrefix;
    std::span<const VrLauncherSlot> slots;
    // Scene test only: REG_STAGE by the scene id (after the mode is read).
    int (*sceneTestStage)(int sceneId) = nullptr;
    // Scene test only, after the last slot's scene and the mode reset.
    Preset afterLast[2] = {};
};

int runLauncher(VrScenario* c, const VrLauncher& launcher, int sceneId);

// "シーン" and n in full-width digits after `prefix` (code page 932).
void slotTitle(char* out, int size, const char* prefix, int slot);

// The scenario table: the launcher of `scenario`, or nothing (0).
struct VrScenarioEntry {
    int scenario;
    int (*launcher)(VrScenario* c, int sceneId);
};
int dispatchScenario(VrScenario* c, std::span<const VrScenarioEntry> table, int scenario, int sceneId);

} // namespace vrkit
