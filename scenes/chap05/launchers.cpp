// The launchers of chapter 5: the final scenario's sixty slots, run by the
// kit's launcher frame, and the ten ending launchers of the scene test.
#include "chap05.h"
#include "frame/chapter_frame.h"
#include "frame/commands.h"
#include "frame/kit.h"
#include "frame/launcher.h"
#include "scenes.h"
#include <iterator>

using vrkit::at;

namespace {

// REG_MAP_SHOW_MODE before the placement of slots 4 and 14.
constexpr vrkit::Preset showMode(int value) { return {REG_MAP_SHOW_MODE, value}; }

// One placement shared by ten consecutive slots, 250 to 340; only slot 250 names a scene.
constexpr vrkit::Placement kHall = at(160, 0, 2, 32, 33, 0);  // slots 26 to 35

// Entries run in ascending order of their first value, with gaps (no 470 or 500) and inserted
// values such as 45, 402 to 406 and 522 to 524. The second member is a scene or nullptr, and
// placement and presets are optional.
constexpr vrkit::VrLauncherSlot kSlots60[] = {
    {10, emptyScene},
    {20, c5scene60_02, nullptr, at(78, 1, 0, 65, 52, 0)},
    {30, mapShowScene78_0_3_1_0},
    {40, c5scene60_04, nullptr, at(78, 0, 3, 29, 58, 0), {showMode(2)}},
    {45, nullptr},
    {50, emptyScene},
    {60, emptyScene},
    {70, c5scene60_08, nullptr, at(77, 1, 1, 125, 212, 1)},
    {80, emptyScene},
    {90, nullptr, nullptr, at(77, 6, 2, 50, 73, 3)},
    {100, destinationScene20400},
    {110, c5scene60_12, nullptr, at(104, 3, 0, 190, 191, 0)},
    {120, emptyScene},
    {130, c5scene60_14, nullptr, at(61, 2, 1, 55, 64, 0), {showMode(7)}},
    {140, emptyScene},
    {150, c5scene60_16, nullptr, at(83, 0, 1, 48, 47, 0)},
    {160, mapJumpScene029_3},
    {170, c5scene60_18, nullptr, at(61, 2, 1, 64, 75, 0)},
    {180, mapJumpScene211_12},
    {190, c5scene60_20, nullptr, at(83, 0, 1, 48, 47, 0)},
    {200, emptyScene},
    {210, c5scene60_22, nullptr, at(111, 0, 6, 78, 81, 1)},
    {220, emptyScene},
    {230, c5scene60_24, nullptr, at(160, 0, 1, 33, 40, 0)},
    {240, emptyScene},
    {250, c5scene60_26, nullptr, kHall},
    {260, nullptr, nullptr, kHall},
    {270, nullptr, nullptr, kHall},
    {280, nullptr, nullptr, kHall},
    {290, nullptr, nullptr, kHall},
    {300, nullptr, nullptr, kHall},
    {310, nullptr, nullptr, kHall},
    {320, nullptr, nullptr, kHall},
    {330, nullptr, nullptr, kHall},
    {340, nullptr, nullptr, kHall},
    {350, mapJumpScene115_15},
    {360, c5scene60_37, nullptr, at(160, 0, 1, 38, 43, 1)},
    {370, emptyScene},
    {380, c5scene60_39, nullptr, at(159, 0, 44, 34, 27, 0)},
    {390, emptyScene},
    {400, emptyScene},
    {402, nullptr, nullptr, at(159, 0, 42, 26, 29, 1)},
    {404, c5scene60_43, nullptr, at(159, 0, 24, 127, 56, 2)},
    {406, c5scene60_44, nullptr, at(159, 0, 9, 155, 156, 0)},
    {410, c5scene60_45, nullptr, at(159, 0, 25, 150, 169, 2)},
    {420, c5scene60_46, nullptr, at(159, 0, 25, 209, 166, 2)},
    {430, c5scene60_47, nullptr, at(159, 0, 17, 97, 98, 0)},
    {440, c5scene60_48, nullptr, at(159, 0, 18, 165, 210, 0)},
    {450, c5scene60_49, nullptr, at(159, 0, 31, 168, 105, 0)},
    {460, c5scene60_50, nullptr, at(159, 0, 43, 62, 71, 0)},
    {480, emptyScene},
    {490, c5scene60_52, nullptr, at(159, 0, 39, 65, 66, 1)},
    {510, c5scene60_53, nullptr, at(159, 0, 44, 61, 54, 2)},
    {520, emptyScene},
    {522, c5scene60_55, nullptr, at(160, 0, 1, 33, 40, 0)},
    {524, c5scene60_56, nullptr, at(160, 0, 2, 0, 0, 0)},
    {530, c5scene60_57},
    {540, c5scene60_58, nullptr, at(78, 0, 1, 65, 52, 0)},
    {550, emptyScene},
    {560, c5scene60_60, nullptr, at(62, 1, 9, 234, 169, 0)},
};
// The table must hold exactly sixty entries; adding or removing one fails this check at compile
// time.
static_assert(std::size(kSlots60) == 60);

// Returned by c5launcher60 and handed to runLauncher by c5launchScenario60.
constexpr vrkit::VrLauncher kScenario60{60, 37, "最終シナリオ　", kSlots60};

// Scenario 71 has its own placement, while 72 to 80 share the same six values; runEnding reads
// them through c5endingLauncher.
constexpr C5EndingLauncher kEndings[] = {
    {71, c5scene71_01, {62, 1, 0, 233, 170, 0}},
    {72, c5scene72_01, {78, 1, 0, 65, 52, 0}},
    {73, c5scene73_01, {78, 1, 0, 65, 52, 0}},
    {74, c5scene74_01, {78, 1, 0, 65, 52, 0}},
    {75, c5scene75_01, {78, 1, 0, 65, 52, 0}},
    {76, c5scene76_01, {78, 1, 0, 65, 52, 0}},
    {77, c5scene77_01, {78, 1, 0, 65, 52, 0}},
    {78, c5scene78_01, {78, 1, 0, 65, 52, 0}},
    {79, c5scene79_01, {78, 1, 0, 65, 52, 0}},
    {80, c5scene80_01, {78, 1, 0, 65, 52, 0}},
};

// An ending in the scene test: placed, played inside the event view, and
// the test loop sent back to its menu.
int runEnding(VrScenario* c, int scenario)
{
    // runEnding is only called with 71 to 80, each of which has an entry, so the lookup here does
    // not return nullptr.
    const C5EndingLauncher& e = *c5endingLauncher(scenario);
    // Show mode 3 is written before the placement is shown; the slot presets set this same
    // register to 2 and 7.
    vrkit::reg(c, REG_MAP_SHOW_MODE) = 3;
    const int* p = e.placement;
    // The six placement values go to testMapShowAt in table order.
    testMapShowAt(c, p[0], p[1], p[2], p[3], p[4], p[5]);
    openEventView(c);
    // The scene runs between openEventView and closeEventView, so the view is closed again before
    // the test mode is written.
    e.scene(c);
    closeEventView(c);
    // Written last, once the ending scene has returned and the view is closed.
    vrkit::reg(c, REG_SCENE_TEST_MODE) = 1;
    return 0;
}

} // namespace

const vrkit::VrLauncher& c5launcher60() { return kScenario60; }

// Linear scan of the ten endings that returns the first match; any scenario outside 71 to 80
// yields nullptr.
const C5EndingLauncher* c5endingLauncher(int scenario)
{
    for (const C5EndingLauncher& e : kEndings)
        if (e.scenario == scenario)
            return &e;
    return nullptr;
}

// sceneId goes to runLauncher unchanged; the ending launchers below ignore their second parameter
// and pass a fixed scenario number instead.
int c5launchScenario60(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario60, sceneId); }
int c5launchScenario71(VrScenario* c, int) { return runEnding(c, 71); }
int c5launchScenario72(VrScenario* c, int) { return runEnding(c, 72); }
int c5launchScenario73(VrScenario* c, int) { return runEnding(c, 73); }
int c5launchScenario74(VrScenario* c, int) { return runEnding(c, 74); }
int c5launchScenario75(VrScenario* c, int) { return runEnding(c, 75); }
int c5launchScenario76(VrScenario* c, int) { return runEnding(c, 76); }
int c5launchScenario77(VrScenario* c, int) { return runEnding(c, 77); }
int c5launchScenario78(VrScenario* c, int) { return runEnding(c, 78); }
int c5launchScenario79(VrScenario* c, int) { return runEnding(c, 79); }
int c5launchScenario80(VrScenario* c, int) { return runEnding(c, 80); }
