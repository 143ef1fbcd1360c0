// The launchers of chapter 4's twenty-one scenarios: one slot table each, run
// by the kit's launcher frame. A slot is its story id, its scene, and in
// scene test its title card, its register presets (written before the
// placement) and its placement. The main scenarios (38 to 52) write their
// stage; the side scenarios (55, 56, 58, 60, 67) and the affection
// scenario (70) write none. Every slot's title card is the launcher's
// prefix and "シーン" with the slot number, but scenario 70 shows a card on
// some slots only, and its slots 35 and 36 carry the numbers 34 and 35.
#include "chap04.h"
#include "frame/chapter_frame.h"
#include "frame/launcher.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using vrkit::at;
using vrkit::kNoTitle;
using vrkit::VrLauncher;
using vrkit::VrLauncherSlot;

namespace {

// Marks a side or affection scenario's launcher as writing no stage. Every main scenario below
// passes a number from 31 to 35 in that place instead.
constexpr int kNoStage = VrLauncher::kNoStage;
// The register scenario 46 slot 19 presets; it has no name of its own.
constexpr int kPresetRegister50 = 50;

// A slot is written as {story id, scene, title, placement, presets}; fields left out take
// VrLauncherSlot's defaults, so {10, emptyScene} has no placement and no presets. The
// scene-function suffix counts slots by position, not by id: the second slot here, id 20, runs
// c4scene38_02.
constexpr VrLauncherSlot kSlots38[] = {
    {10, emptyScene},
    {20, c4scene38_02, nullptr, at(104, 0, 3, 191, 190, 0)},
    {30, emptyScene},
    {40, emptyScene},
};
// The fields are scenario id, stage, title prefix and slots. When a slot's title is null, its card
// is this prefix plus "シーン" plus the slot's position, so slot id 20 here, the second slot, shows
// scene 2 rather than 20.
constexpr VrLauncher kScenario38{38, 31, "シナリオ３８「港町の依頼」　", kSlots38};

// Slots 45 and 90 preset REG_WORK_VALUE to 41, and the scene starts with both the preset and the
// placement in place. Slots 45 and 50 share one placement, but only slot 45 presets the register.
constexpr VrLauncherSlot kSlots39[] = {
    {10, c4scene39_01, nullptr, at(65, 1, 1, 130, 187, 3)},
    {20, emptyScene},
    {30, emptyScene},
    {40, emptyScene},
    {45, c4scene39_05, nullptr, at(65, 2, 5, 74, 73, 3), {{REG_WORK_VALUE, 41}}},
    {50, c4scene39_06, nullptr, at(65, 2, 5, 74, 73, 3)},
    {60, c4scene39_07, nullptr, at(66, 2, 10, 55, 54, 1)},
    {70, mapJumpScene231_15},
    {80, emptyScene},
    {90, c4scene39_10, nullptr, at(66, 1, 1, 176, 97, 3), {{REG_WORK_VALUE, 41}}},
    {100, emptyScene},
    {110, c4scene39_12, nullptr, at(66, 2, 5, 63, 72, 1)},
    {120, emptyScene},
    {130, c4scene39_14, nullptr, at(66, 1, 1, 126, 167, 2)},
    {140, emptyScene},
    {150, c4scene39_16, nullptr, at(65, 2, 5, 64, 85, 3)},
    {160, c4scene39_17, nullptr, at(65, 2, 5, 74, 73, 3)},
};
// The fifth slot, id 45, shows card 5 and runs c4scene39_05. An id inserted between the tens keeps
// both suffix and card in step with position, not with the id.
constexpr VrLauncher kScenario39{39, 34, "シナリオ３９「闇の牙」　", kSlots39};

// In this table every slot with a c4scene function carries a placement, and none of the shared
// destination or empty slots does. Other tables break both patterns, for example scenario 41 slot
// 40 and scenario 46 slot 30.
constexpr VrLauncherSlot kSlots40[] = {
    {10, c4scene40_01, nullptr, at(78, 0, 1, 63, 88, 3)},
    {15, c4scene40_02, nullptr, at(78, 0, 4, 30, 39, 1)},
    {20, emptyScene},
    {30, destinationScene11000},
    {40, c4scene40_05, nullptr, at(78, 0, 1, 65, 52, 0)},
    {50, destinationScene2400},
    {60, c4scene40_07, nullptr, at(23, 1, 0, 129, 170, 0)},
    {70, destinationScene21800},
    {80, c4scene40_09, nullptr, at(108, 0, 4, 237, 238, 3)},
    {90, emptyScene},
    {100, emptyScene},
    {110, emptyScene},
    {120, destinationScene11000},
    {130, c4scene40_14, nullptr, at(78, 0, 4, 31, 26, 1)},
};
constexpr VrLauncher kScenario40{40, 35, "シナリオ４０「ユニコーンを探して」　", kSlots40};

// Slot 20 is an empty scene that still carries a placement, the same one slot 120 uses with
// c4scene41_17, while slot 40 runs its scene with none. Ids 51 to 54 sit between 50 and 60 and are
// the sixth to ninth slots, matching c4scene41_06 to c4scene41_09.
constexpr VrLauncherSlot kSlots41[] = {
    {10, c4scene41_01, nullptr, at(78, 0, 1, 65, 52, 0)},
    {20, emptyScene, nullptr, at(107, 0, 6, 228, 255, 0)},
    {30, destinationScene20700},
    {40, c4scene41_04},
    {50, emptyScene},
    {51, c4scene41_06, nullptr, at(107, 0, 6, 229, 222, 3)},
    {52, c4scene41_07, nullptr, at(107, 0, 6, 214, 157, 3)},
    {53, c4scene41_08, nullptr, at(107, 0, 3, 143, 222, 3)},
    {54, c4scene41_09, nullptr, at(107, 0, 3, 136, 187, 0)},
    {60, c4scene41_10, nullptr, at(73, 1, 1, 172, 153, 0)},
    {65, c4scene41_11, nullptr, at(73, 1, 1, 132, 123, 0)},
    {70, destinationScene11000},
    {80, c4scene41_13, nullptr, at(54, 12, 1, 60, 61, 0)},
    {90, destinationScene20700},
    {100, c4scene41_15, nullptr, at(73, 1, 1, 132, 123, 0)},
    {110, mapJumpScene151_4},
    {120, c4scene41_17, nullptr, at(107, 0, 6, 228, 255, 0)},
    {130, mapJumpScene036_36},
    {140, c4scene41_19, nullptr, at(72, 1, 1, 157, 158, 3)},
    {150, mapJumpScene150_5},
    {160, c4scene41_21, nullptr, at(78, 0, 1, 65, 52, 0)},
};
constexpr VrLauncher kScenario41{41, 33, "シナリオ４１「ニンジン娘」　", kSlots41};

// The ids jump from 160 to 190, so this table has no slot 170 or 180. The 18th slot is id 190,
// which runs mapJumpScene315_14, and c4scene42_20 sits at the 20th slot, id 210.
constexpr VrLauncherSlot kSlots42[] = {
    {10, c4scene42_01, nullptr, at(23, 1, 0, 129, 170, 0)},
    {20, emptyScene},
    {30, destinationScene10400},
    {40, c4scene42_04, nullptr, at(54, 6, 1, 62, 59, 0)},
    {41, c4scene42_05, nullptr, at(54, 6, 1, 62, 59, 0)},
    {50, emptyScene},
    {60, emptyScene},
    {70, c4scene42_08, nullptr, at(54, 9, 1, 73, 64, 3)},
    {80, emptyScene, nullptr, at(54, 2, 25, 28, 17, 0)},
    {90, emptyScene, nullptr, at(54, 9, 1, 59, 68, 2)},
    {100, emptyScene},
    {110, c4scene42_12, nullptr, at(55, 8, 1, 66, 65, 3)},
    {120, c4scene42_13, nullptr, at(55, 1, 1, 257, 186, 2)},
    {130, emptyScene},
    {140, c4scene42_15, nullptr, at(55, 1, 1, 148, 213, 2)},
    {150, emptyScene},
    {160, emptyScene, nullptr, at(54, 2, 25, 28, 17, 0)},
    {190, mapJumpScene315_14},
    {200, emptyScene},
    {210, c4scene42_20, nullptr, at(55, 1, 1, 256, 187, 2)},
    {220, mapJumpScene056_23},
    {230, c4scene42_22, nullptr, at(55, 8, 1, 73, 64, 3)},
    {240, destinationScene2400},
    {250, c4scene42_24, nullptr, at(23, 1, 0, 129, 170, 0)},
};
constexpr VrLauncher kScenario42{42, 34, "シナリオ４２「妖剣と聖剣」　", kSlots42};

// Slots 100, 120 and 121 share one placement, and so do slots 150 and 151. Each inserted
// ones-digit id reuses the placement of the slot before it.
constexpr VrLauncherSlot kSlots43[] = {
    {10, c4scene43_01, nullptr, at(78, 0, 1, 65, 52, 0)},
    {20, emptyScene},
    {30, emptyScene},
    {40, c4scene43_04, nullptr, at(78, 0, 1, 65, 52, 0)},
    {50, emptyScene},
    {60, destinationScene20700},
    {70, c4scene43_07, nullptr, at(74, 1, 1, 147, 186, 0)},
    {75, c4scene43_08, nullptr, at(74, 8, 1, 35, 58, 3)},
    {80, emptyScene},
    {90, c4scene43_10, nullptr, at(107, 0, 4, 165, 136, 3)},
    {100, c4scene43_11, nullptr, at(107, 0, 5, 143, 148, 2)},
    {110, emptyScene},
    {120, c4scene43_13, nullptr, at(107, 0, 5, 143, 148, 2)},
    {121, c4scene43_14, nullptr, at(107, 0, 5, 143, 148, 2)},
    {130, emptyScene},
    {140, destinationScene11000},
    {150, c4scene43_17, nullptr, at(78, 0, 1, 63, 88, 3)},
    {151, c4scene43_18, nullptr, at(78, 0, 1, 63, 88, 3)},
    {160, emptyScene},
};
constexpr VrLauncher kScenario43{43, 32, "シナリオ４３「土砂降りの日」　", kSlots43};

// Slots 70 to 180 all share the placement values 62, 17, 1 in the first three places and differ in
// the last three. Slot 190 runs c4scene44_19 with no placement.
constexpr VrLauncherSlot kSlots44[] = {
    {10, c4scene44_01, nullptr, at(78, 0, 1, 63, 88, 3)},
    {20, c4scene44_02, nullptr, at(78, 0, 1, 63, 88, 3)},
    {30, c4scene44_03, nullptr, at(78, 0, 1, 57, 57, 0)},
    {40, emptyScene},
    {50, destinationScene11000},
    {60, c4scene44_06, nullptr, at(62, 1, 1, 129, 202, 3)},
    {70, c4scene44_07, nullptr, at(62, 17, 1, 64, 83, 1)},
    {80, c4scene44_08, nullptr, at(62, 17, 1, 60, 67, 0)},
    {90, c4scene44_09, nullptr, at(62, 17, 1, 47, 66, 1)},
    {100, c4scene44_10, nullptr, at(62, 17, 1, 79, 62, 3)},
    {110, c4scene44_11, nullptr, at(62, 17, 1, 74, 71, 0)},
    {120, c4scene44_12, nullptr, at(62, 17, 1, 56, 73, 0)},
    {130, c4scene44_13, nullptr, at(62, 17, 1, 57, 78, 0)},
    {140, c4scene44_14, nullptr, at(62, 17, 1, 56, 63, 0)},
    {150, c4scene44_15, nullptr, at(62, 17, 1, 45, 62, 2)},
    {160, c4scene44_16, nullptr, at(62, 17, 1, 75, 66, 3)},
    {170, c4scene44_17, nullptr, at(62, 17, 1, 67, 68, 0)},
    {180, c4scene44_18, nullptr, at(62, 17, 1, 75, 70, 1)},
    {190, c4scene44_19},
    {195, c4scene44_20, nullptr, at(62, 1, 1, 129, 202, 2)},
    {200, destinationScene11000},
    {210, c4scene44_22, nullptr, at(78, 0, 1, 62, 89, 3)},
    {215, c4scene44_23, nullptr, at(78, 0, 4, 32, 27, 1)},
    {220, c4scene44_24, nullptr, at(62, 1, 1, 129, 202, 2)},
    {230, destinationScene11000},
    {240, c4scene44_26, nullptr, at(76, 6, 2, 64, 67, 3)},
    {250, emptyScene},
    {260, destinationScene11000},
    {270, c4scene44_29, nullptr, at(78, 0, 1, 65, 52, 0)},
    {280, emptyScene},
};
constexpr VrLauncher kScenario44{44, 32, "シナリオ４４「バーゲンセール」　", kSlots44};

// Ids skip 110 and 210, so the 14th slot is id 120 and c4scene45_28 is reached at id 240. Slot 240
// is the only slot in this table that runs a c4scene function without a placement.
constexpr VrLauncherSlot kSlots45[] = {
    {10, c4scene45_01, nullptr, at(78, 0, 1, 65, 52, 0)},
    {15, c4scene45_02, nullptr, at(75, 7, 1, 91, 80, 3)},
    {20, emptyScene},
    {30, destinationScene11000},
    {40, c4scene45_05, nullptr, at(78, 0, 1, 65, 52, 0)},
    {50, emptyScene, nullptr, at(78, 0, 1, 65, 52, 0)},
    {55, emptyScene, nullptr, at(79, 0, 1, 63, 88, 0)},
    {60, emptyScene},
    {70, c4scene45_09, nullptr, at(78, 0, 1, 66, 51, 2)},
    {80, destinationScene11400},
    {90, c4scene45_11, nullptr, at(67, 1, 1, 204, 205, 0)},
    {95, c4scene45_12, nullptr, at(67, 5, 1, 41, 44, 3)},
    {100, emptyScene},
    {120, emptyScene},
    {130, emptyScene},
    {135, c4scene45_16, nullptr, at(67, 1, 1, 200, 175, 2)},
    {140, c4scene45_17, nullptr, at(67, 1, 1, 117, 116, 0)},
    {145, c4scene45_18, nullptr, at(67, 1, 1, 113, 112, 0)},
    {150, emptyScene},
    {160, emptyScene},
    {165, c4scene45_21, nullptr, at(101, 1, 0, 164, 189, 0)},
    {170, c4scene45_22, nullptr, at(102, 0, 0, 155, 214, 3)},
    {180, c4scene45_23, nullptr, at(101, 0, 1, 160, 129, 0)},
    {190, emptyScene},
    {200, c4scene45_25, nullptr, at(101, 0, 2, 57, 70, 3)},
    {220, emptyScene},
    {230, emptyScene},
    {240, c4scene45_28},
    {245, c4scene45_29, nullptr, at(102, 0, 0, 180, 119, 3)},
    {250, c4scene45_30, nullptr, at(102, 0, 0, 180, 119, 1)},
    {260, destinationScene11400},
};
constexpr VrLauncher kScenario45{45, 32, "シナリオ４５「人形の願い」　", kSlots45};

// Four destination slots (30, 50, 70 and 140) carry placements, unlike most shared scenes
// elsewhere. Slot 180 presets a register that has no name, kPresetRegister50, to 43.
// mapJumpScene054_19 appears twice, at ids 130 and 190.
constexpr VrLauncherSlot kSlots46[] = {
    {10, c4scene46_01, nullptr, at(78, 0, 1, 65, 52, 0)},
    {15, c4scene46_02, nullptr, at(56, 7, 1, 55, 70, 3)},
    {20, emptyScene},
    {30, destinationScene10500, nullptr, at(56, 4, 14, 92, 83, 3)},
    {40, c4scene46_05},
    {50, destinationScene10300, nullptr, at(53, 5, 14, 92, 83, 3)},
    {60, c4scene46_07},
    {70, destinationScene10700, nullptr, at(59, 4, 14, 92, 83, 3)},
    {80, c4scene46_09},
    {90, destinationScene21300},
    {100, c4scene46_11, nullptr, at(78, 0, 1, 65, 52, 0)},
    {110, c4scene46_12, nullptr, at(151, 0, 3, 176, 203, 3)},
    {120, emptyScene, nullptr, at(151, 0, 3, 176, 203, 3)},
    {130, mapJumpScene054_19},
    {140, destinationScene10500, nullptr, at(56, 7, 1, 55, 70, 3)},
    {150, c4scene46_16},
    {160, c4scene46_17, nullptr, at(151, 0, 4, 189, 134, 2)},
    {170, emptyScene},
    {180, c4scene46_19, nullptr, at(151, 0, 3, 210, 179, 3), {{kPresetRegister50, 43}}},
    {185, c4scene46_20, nullptr, at(151, 0, 3, 204, 177, 3)},
    {190, mapJumpScene054_19},
};
constexpr VrLauncher kScenario46{46, 33, "シナリオ４６「意地悪ばーさん　龍の牙の章」", kSlots46};

// Slots 10 and 11 share a placement, and so do slots 40 and 50. The ids run by fives at the start,
// so c4scene47_05 is at id 25.
constexpr VrLauncherSlot kSlots47[] = {
    {10, c4scene47_01, nullptr, at(56, 7, 1, 66, 53, 3)},
    {11, c4scene47_02, nullptr, at(56, 7, 1, 66, 53, 3)},
    {15, emptyScene},
    {20, destinationScene22100},
    {25, c4scene47_05, nullptr, at(109, 0, 1, 112, 251, 3)},
    {30, c4scene47_06, nullptr, at(109, 0, 4, 153, 284, 0)},
    {40, c4scene47_07, nullptr, at(109, 0, 4, 237, 154, 0)},
    {50, c4scene47_08, nullptr, at(109, 0, 4, 237, 154, 0)},
    {60, c4scene47_09, nullptr, at(109, 0, 5, 237, 202, 0)},
    {70, c4scene47_10, nullptr, at(109, 0, 6, 212, 241, 3)},
    {80, c4scene47_11, nullptr, at(109, 0, 6, 172, 177, 3)},
    {90, c4scene47_12, nullptr, at(109, 0, 6, 182, 171, 0)},
    {100, emptyScene},
    {110, c4scene47_14, nullptr, at(11, 1, 0, 180, 165, 2)},
    {120, destinationScene10500},
    {130, c4scene47_16, nullptr, at(56, 7, 1, 55, 70, 3)},
};
constexpr VrLauncher kScenario47{47, 33, "シナリオ４７「意地悪ばーさん　炎の魂の章」　", kSlots47};

// Eleven slots. Scenarios 46 to 48 share stage 33, as scenario 41 does, and use placements
// starting 56, 7, 1 for their first or second scene.
constexpr VrLauncherSlot kSlots48[] = {
    {10, c4scene48_01, nullptr, at(56, 7, 1, 66, 53, 3)},
    {15, emptyScene},
    {20, emptyScene},
    {30, c4scene48_04, nullptr, at(78, 0, 1, 65, 52, 0)},
    {40, destinationScene11600},
    {50, c4scene48_06, nullptr, at(23, 1, 0, 129, 170, 0)},
    {60, c4scene48_07},
    {70, destinationScene10500},
    {80, c4scene48_09, nullptr, at(56, 7, 1, 55, 70, 3)},
    {90, emptyScene},
    {100, c4scene48_11, nullptr, at(56, 2, 20, 85, 46, 0)},
};
constexpr VrLauncher kScenario48{48, 33, "シナリオ４８「意地悪ばーさん　柿の章」　", kSlots48};

// The extra id 85 and the skipped id 120 cancel out, so from 130 to 210 the position equals id/10
// (c4scene49_14 at 140). After the skipped 220 the position is one less, as with c4scene49_22 at
// 230 and c4scene49_38 at 390.
constexpr VrLauncherSlot kSlots49[] = {
    {10, c4scene49_01, nullptr, at(78, 0, 1, 65, 52, 0)},
    {20, emptyScene},
    {30, destinationScene11300},
    {40, c4scene49_04, nullptr, at(82, 0, 0, 64, 75, 0)},
    {50, destinationScene20700},
    {60, c4scene49_06, nullptr, at(72, 1, 1, 157, 158, 3)},
    {70, emptyScene},
    {80, c4scene49_08, nullptr, at(82, 0, 0, 43, 70, 3)},
    {85, c4scene49_09, nullptr, at(82, 0, 0, 63, 72, 0)},
    {90, emptyScene},
    {100, c4scene49_11, nullptr, at(162, 0, 7, 102, 61, 2)},
    {110, emptyScene},
    {130, destinationScene11000},
    {140, c4scene49_14, nullptr, at(62, 1, 1, 113, 88, 0)},
    {150, c4scene49_15, nullptr, at(62, 3, 4, 33, 62, 3)},
    {160, emptyScene},
    {170, c4scene49_17, nullptr, at(82, 0, 0, 64, 77, 0)},
    {180, emptyScene},
    {190, c4scene49_19, nullptr, at(162, 0, 7, 101, 62, 2)},
    {200, emptyScene},
    {210, emptyScene},
    {230, c4scene49_22, nullptr, at(82, 0, 0, 37, 58, 1)},
    {240, emptyScene},
    {250, c4scene49_24, nullptr, at(162, 1, 1, 105, 136, 1)},
    {260, destinationScene11000},
    {270, c4scene49_26, nullptr, at(78, 0, 1, 65, 52, 0)},
    {280, mapJumpScene038_257},
    {290, c4scene49_28, nullptr, at(78, 0, 3, 29, 58, 0)},
    {300, emptyScene},
    {310, emptyScene},
    {320, emptyScene},
    {330, c4scene49_32, nullptr, at(82, 0, 0, 41, 62, 0)},
    {340, emptyScene},
    {350, c4scene49_34, nullptr, at(162, 0, 2, 100, 61, 2)},
    {360, emptyScene},
    {370, c4scene49_36, nullptr, at(82, 0, 0, 42, 69, 3)},
    {380, emptyScene},
    {390, c4scene49_38, nullptr, at(78, 0, 1, 65, 52, 0)},
};
constexpr VrLauncher kScenario49{49, 34, "シナリオ４９「消えた灯台守」　", kSlots49};

// Slot 70 jumps to the map and slot 80 is a shared destination; neither carries a placement.
constexpr VrLauncherSlot kSlots50[] = {
    {10, c4scene50_01, nullptr, at(78, 0, 1, 65, 52, 0)},
    {20, c4scene50_02, nullptr, at(61, 1, 1, 93, 184, 3)},
    {30, c4scene50_03, nullptr, at(61, 1, 1, 133, 140, 3)},
    {40, emptyScene},
    {50, destinationScene23400},
    {55, c4scene50_06, nullptr, at(118, 0, 13, 230, 217, 0)},
    {60, c4scene50_07, nullptr, at(119, 0, 20, 80, 79, 0)},
    {70, mapJumpScene501_4},
    {80, destinationScene10900},
    {90, c4scene50_10, nullptr, at(61, 1, 1, 137, 140, 0)},
};
constexpr VrLauncher kScenario50{50, 35, "シナリオ５０「嵐の岬」　", kSlots50};

// Slots 70, 71 and 120 share one placement. Ids 95 and 96 are the 13th and 14th slots, matching
// c4scene51_13 and c4scene51_14.
constexpr VrLauncherSlot kSlots51[] = {
    {10, c4scene51_01, nullptr, at(78, 1, 0, 65, 52, 0)},
    {15, c4scene51_02, nullptr, at(23, 1, 0, 129, 170, 0)},
    {20, emptyScene},
    {30, destinationScene10200},
    {40, c4scene51_05, nullptr, at(52, 3, 1, 62, 61, 0)},
    {50, emptyScene},
    {60, c4scene51_07, nullptr, at(52, 4, 1, 73, 64, 3)},
    {70, c4scene51_08, nullptr, at(52, 1, 1, 128, 83, 0)},
    {71, c4scene51_09, nullptr, at(52, 1, 1, 128, 83, 0)},
    {80, destinationScene24200},
    {85, c4scene51_11, nullptr, at(155, 0, 8, 205, 238, 0)},
    {90, c4scene51_12, nullptr, at(155, 0, 3, 134, 87, 3)},
    {95, c4scene51_13, nullptr, at(156, 0, 10, 80, 79, 0)},
    {96, c4scene51_14, nullptr, at(156, 0, 10, 57, 52, 0)},
    {100, emptyScene},
    {110, destinationScene10200},
    {120, c4scene51_17, nullptr, at(52, 1, 1, 128, 83, 0)},
    {130, destinationScene2400},
    {140, c4scene51_19, nullptr, at(23, 1, 0, 129, 170, 0)},
};
constexpr VrLauncher kScenario51{51, 31, "シナリオ５１「宝石を取り返せ！」　", kSlots51};

// Slot 110 is the only main-scenario slot that presets REG_MAP_SHOW_MODE, setting it to 6; side
// scenarios 58 and 60 preset it to 2. Several empty slots here carry placements, and slots 60 and
// 130 have zeros as their last three values.
constexpr VrLauncherSlot kSlots52[] = {
    {10, c4scene52_01, nullptr, at(78, 0, 1, 65, 52, 0)},
    {20, c4scene52_02, nullptr, at(76, 1, 1, 116, 205, 0)},
    {25, c4scene52_03, nullptr, at(76, 4, 1, 75, 72, 0)},
    {30, emptyScene},
    {40, emptyScene},
    {50, emptyScene, nullptr, at(76, 4, 3, 54, 73, 3)},
    {60, emptyScene, nullptr, at(76, 4, 3, 0, 0, 0)},
    {65, emptyScene},
    {70, c4scene52_09, nullptr, at(76, 1, 1, 99, 188, 1)},
    {80, emptyScene, nullptr, at(76, 4, 3, 54, 73, 3)},
    {90, emptyScene, nullptr, at(76, 1, 1, 99, 188, 1)},
    {100, emptyScene},
    {110, c4scene52_13, nullptr, at(76, 4, 3, 69, 56, 3), {{REG_MAP_SHOW_MODE, 6}}},
    {120, destinationScene11000},
    {130, c4scene52_15, nullptr, at(76, 4, 3, 0, 0, 0)},
    {150, mapJumpScene272_45},
    {160, c4scene52_17, nullptr, at(62, 1, 1, 235, 174, 0)},
};
constexpr VrLauncher kScenario52{52, 32, "シナリオ５２「偽者現る！？」　", kSlots52};

constexpr VrLauncherSlot kSlots55[] = {
    {10, emptyScene},
    {20, emptyScene},
    {30, c4scene55_03, nullptr, at(66, 1, 1, 151, 64, 0)},
    {40, emptyScene},
    {50, c4scene55_05, nullptr, at(66, 2, 5, 64, 85, 3)},
    {60, mapJumpScene231_17},
    {70, c4scene55_07, nullptr, at(66, 2, 8, 0, 0, 0)},
};
// Side scenarios pass kNoStage. The number in the prefix (外０２) is separate from the id 55 that the
// tables and c4launcher match on.
constexpr VrLauncher kScenario55{55, kNoStage, "シナリオ外０２「村娘がお気に入り」　", kSlots55};

constexpr VrLauncherSlot kSlots56[] = {
    {10, emptyScene},
    {20, c4scene56_02, nullptr, at(52, 6, 14, 76, 97, 3)},
    {25, c4scene56_03, nullptr, at(52, 6, 14, 94, 115, 2)},
    {30, emptyScene},
    {40, c4scene56_05, nullptr, at(52, 6, 15, 59, 48, 1)},
    {50, emptyScene},
    {60, c4scene56_07, nullptr, at(52, 6, 15, 53, 54, 2)},
};
constexpr VrLauncher kScenario56{56, kNoStage, "シナリオ外０３「戦士の傷痕」　", kSlots56};

// The last slot presets REG_MAP_SHOW_MODE to 2, as scenario 60's slot 40 does. Its last three
// placement values (29, 58, 0) are the same as that slot's, but its first value differs.
constexpr VrLauncherSlot kSlots58[] = {
    {10, emptyScene},
    {20, c4scene58_02, nullptr, at(78, 0, 1, 65, 52, 0)},
    {30, emptyScene},
    {40, c4scene58_04, nullptr, at(78, 0, 4, 31, 24, 1)},
    {50, emptyScene},
    {60, c4scene58_06, nullptr, at(78, 0, 2, 82, 49, 0)},
    {70, mapJumpScene038_256},
    {80, c4scene58_08, nullptr, at(79, 0, 3, 29, 58, 0), {{REG_MAP_SHOW_MODE, 2}}},
};
constexpr VrLauncher kScenario58{58, kNoStage, "シナリオ外０５「月夜の約束」　", kSlots58};

constexpr VrLauncherSlot kSlots60[] = {
    {10, c4scene60_01, nullptr, at(78, 0, 1, 65, 52, 0)},
    {20, emptyScene},
    {30, emptyScene},
    {40, c4scene60_04, nullptr, at(78, 0, 3, 29, 58, 0), {{REG_MAP_SHOW_MODE, 2}}},
    {50, emptyScene},
    {60, c4scene60_06, nullptr, at(78, 0, 1, 75, 48, 2)},
};
constexpr VrLauncher kScenario60{60, kNoStage, "シナリオ外０７「風邪に効くニンジン」　", kSlots60};

// Ids jump from 20 to 50, so c4scene67_03 is at id 50 and shows card 3. A call for id 30 or 40
// finds no slot in this table.
constexpr VrLauncherSlot kSlots67[] = {
    {10, emptyScene},
    {20, c4scene67_02, nullptr, at(78, 0, 1, 67, 50, 0)},
    {50, c4scene67_03, nullptr, at(78, 0, 3, 31, 50, 3)},
    {60, c4scene67_04, nullptr, at(78, 0, 1, 65, 52, 0)},
};
constexpr VrLauncher kScenario67{67, kNoStage, "シナリオ外１４「不意の来訪」　", kSlots67};

// kNoTitle suppresses the card, a string replaces it, and nullptr keeps the default. By default,
// cards show on slot 1 and on slots 15 to 26. Slots 35 and 36 (ids 330 and 340) override theirs,
// so they read 34 and 35 instead of the default 35 and 36.
constexpr VrLauncherSlot kSlots70[] = {
    {10, c4scene70_01, nullptr, at(78, 0, 1, 76, 47, 2)},
    {20, emptyScene, kNoTitle},
    {30, c4scene70_03, kNoTitle},
    {40, c4scene70_04, kNoTitle},
    {50, emptyScene, kNoTitle},
    {60, emptyScene, kNoTitle},
    {70, emptyScene, kNoTitle},
    {80, emptyScene, kNoTitle},
    {90, emptyScene, kNoTitle},
    {100, emptyScene, kNoTitle},
    {110, emptyScene, kNoTitle},
    {120, emptyScene, kNoTitle},
    {130, emptyScene, kNoTitle},
    {140, emptyScene, kNoTitle},
    {150, c4scene70_15, nullptr, at(62, 8, 20, 79, 44, 3)},
    {160, c4scene70_16, nullptr, at(53, 3, 5, 63, 58, 3)},
    {170, c4scene70_17, nullptr, at(69, 6, 20, 88, 49, 0)},
    {180, c4scene70_18, nullptr, at(78, 0, 1, 55, 60, 0)},
    {190, c4scene70_19, nullptr, at(72, 1, 1, 123, 140, 0)},
    {200, c4scene70_20, nullptr, at(74, 1, 1, 123, 140, 0)},
    {210, c4scene70_21, nullptr, at(62, 10, 14, 101, 92, 0)},
    {220, c4scene70_22, nullptr, at(52, 6, 14, 76, 97, 3)},
    {230, c4scene70_23, nullptr, at(76, 6, 2, 62, 63, 3)},
    {235, c4scene70_24, nullptr, at(78, 0, 1, 65, 56, 0)},
    {240, c4scene70_25, nullptr, at(78, 0, 1, 67, 54, 0)},
    {245, c4scene70_26, nullptr, at(78, 0, 1, 67, 54, 0)},
    {250, emptyScene, kNoTitle},
    {260, emptyScene, kNoTitle},
    {270, emptyScene, kNoTitle},
    {280, emptyScene, kNoTitle},
    {290, emptyScene, kNoTitle},
    {300, emptyScene, kNoTitle},
    {310, emptyScene, kNoTitle},
    {320, emptyScene, kNoTitle},
    {330, c4scene70_35, "好感度シナリオ３「幽霊デート」　シーン３４", at(19, 1, 0, 148, 165, 3)},
    {340, emptyScene, "好感度シナリオ３「幽霊デート」　シーン３５"},
};
// The two explicit card strings above repeat this prefix exactly, followed by "シーン". Changing the
// prefix leaves those two cards unchanged.
constexpr VrLauncher kScenario70{70, kNoStage, "好感度シナリオ３「幽霊デート」　", kSlots70};
} // namespace

// Each launcher passes its id to runLauncher together with its own table. These are the functions
// that kScenarios in control.cpp maps scenario ids to, so their signatures must match the
// declarations in chap04.h.
int c4launchScenario38(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario38, sceneId); }
int c4launchScenario39(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario39, sceneId); }
int c4launchScenario40(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario40, sceneId); }
int c4launchScenario41(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario41, sceneId); }
int c4launchScenario42(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario42, sceneId); }
int c4launchScenario43(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario43, sceneId); }
int c4launchScenario44(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario44, sceneId); }
int c4launchScenario45(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario45, sceneId); }
int c4launchScenario46(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario46, sceneId); }
int c4launchScenario47(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario47, sceneId); }
int c4launchScenario48(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario48, sceneId); }
int c4launchScenario49(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario49, sceneId); }
int c4launchScenario50(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario50, sceneId); }
int c4launchScenario51(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario51, sceneId); }
int c4launchScenario52(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario52, sceneId); }
int c4launchScenario55(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario55, sceneId); }
int c4launchScenario56(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario56, sceneId); }
int c4launchScenario58(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario58, sceneId); }
int c4launchScenario60(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario60, sceneId); }
int c4launchScenario67(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario67, sceneId); }
// Scenario 70 is the last entry. A new scenario needs a table, a launcher here, a declaration in
// chap04.h, an entry in kScenarios and an entry in kAll below.
int c4launchScenario70(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario70, sceneId); }

// Finds the table for a scenario id but does not run it. Ids absent from kAll, such as 53 or 57,
// return null.
const VrLauncher* c4launcher(int scenario)
{
    // Built at compile time and listed in the same order as kScenarios in control.cpp. The two
    // lists are kept separately, so a table missing here can still be launched, but c4launcher
    // returns null for it.
    static constexpr const VrLauncher* kAll[] = {
        &kScenario38, &kScenario39, &kScenario40, &kScenario41, &kScenario42, &kScenario43, &kScenario44,
        &kScenario45, &kScenario46, &kScenario47, &kScenario48, &kScenario49, &kScenario50, &kScenario51,
        &kScenario52, &kScenario55, &kScenario56, &kScenario58, &kScenario60, &kScenario67, &kScenario70,
    };
    // A linear scan over 21 entries. The ids are unique, so the first match is the only one.
    for (const VrLauncher* l : kAll)
        if (l->scenario == scenario)
            return l;
    // Reached for any id with no table in this file, including 0 and negative ids.
    return nullptr;
}
