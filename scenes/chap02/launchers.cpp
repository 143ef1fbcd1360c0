// The launchers of chapter 2's sixteen scenarios: one slot table each, run by
// the kit's launcher frame. A slot is its story id, its scene and its
// scene-test placement (and, once, a register preset). The main scenarios
// write their stage; the side scenarios (57, 59, 61, 65) and the affection
// scenario (68) write none. Every slot's title card is the launcher's prefix
// and "シーン" with the slot number.
#include "chap02.h"
#include "frame/chapter_frame.h"
#include "frame/launcher.h"
#include "scenes.h"

using vrkit::at;
using vrkit::VrLauncher;
using vrkit::VrLauncherSlot;

namespace {

// Builds one constant launcher per chapter-2 scenario from a slot table and exposes each launcher
// two ways: through a c2launchScenarioNN function that passes it to vrkit::runLauncher, and
// through c2launcher's lookup by number. A launcher's first field is its scenario number, the
// second the stage it writes or kNoStage, the third the title prefix and the fourth its slots. All
// tables are constexpr in an unnamed namespace, so only those functions reach them. A new scenario
// needs a slot table, a launcher, a declaration in chap02.h, a row in control.cpp and an entry in
// c2launcher's list.
constexpr int kNoStage = VrLauncher::kNoStage;

// A row is {story id, scene, a pointer that is null in every row here, placement}; rows giving
// only id and scene leave the rest to their defaults. Story ids rise through every table but skip
// values, here 70 then 90, so an id is not a row index. Entries such as emptyScene and
// destinationScene11000 are shared with other scenarios' tables.
constexpr VrLauncherSlot kSlots10[] = {
    {10, c2scene10_01, nullptr, at(78, 0, 1, 65, 52, 0)},
    {20, emptyScene},
    {30, destinationScene11600},
    {40, c2scene10_04, nullptr, at(71, 4, 1, 60, 61, 0)},
    {50, c2scene10_05, nullptr, at(71, 4, 1, 73, 74, 1)},
    {60, mapShowScene71_0_1_3_0},
    {70, c2scene10_07, nullptr, at(71, 1, 1, 125, 120, 1)},
    {90, emptyScene},
    {100, c2scene10_09, nullptr, at(71, 1, 1, 110, 101, 1)},
    {110, c2scene10_10, nullptr, at(71, 4, 1, 60, 61, 0)},
    {120, c2scene10_11},
    {130, emptyScene},
    {140, c2scene10_13, nullptr, at(71, 4, 1, 60, 61, 0)},
    {150, emptyScene},
    {160, c2scene10_15, nullptr, at(71, 1, 1, 125, 120, 1)},
    {170, destinationScene11000},
    {180, c2scene10_17},
};
// Writes stage 20. Every prefix in this file ends in a full-width space, which separates it from
// the シーン that follows on the title card.
constexpr VrLauncher kScenario10{10, 20, "シナリオ１０「福引きの首飾り」　", kSlots10};

// Four of scenario 11's eight slots hold emptyScene and one a map jump; only the three chapter
// scenes carry a placement.
constexpr VrLauncherSlot kSlots11[] = {
    {10, emptyScene},
    {20, mapJumpScene038_233},
    {30, emptyScene},
    {40, c2scene11_04, nullptr, at(76, 6, 1, 76, 107, 3)},
    {50, emptyScene},
    {60, c2scene11_06, nullptr, at(76, 6, 3, 79, 64, 0)},
    {70, emptyScene},
    {80, c2scene11_08, nullptr, at(78, 0, 3, 29, 58, 0)},
};
// Writes stage 20, the same as scenario 10. Stage values are neither unique nor in scenario order:
// scenario 15 writes 14 and scenario 32 writes 15.
constexpr VrLauncher kScenario11{11, 20, "シナリオ１１「屋敷への届け物」　", kSlots11};

// Slot 51 fits a second scene between 50 and 60, with the same placement as 50. Slot 100 is the
// only slot in the file with a register preset: a braced list of register and value pairs, here
// REG_WORK_VALUE set to 6.
constexpr VrLauncherSlot kSlots15[] = {
    {10, c2scene15_01, nullptr, at(78, 0, 1, 65, 52, 0)},
    {20, c2scene15_02, nullptr, at(75, 7, 1, 106, 91, 2)},
    {30, emptyScene},
    {40, destinationScene11000},
    {50, c2scene15_05, nullptr, at(78, 0, 1, 65, 52, 0)},
    {51, c2scene15_06, nullptr, at(78, 0, 1, 65, 52, 0)},
    {60, destinationScene22200},
    {70, c2scene15_08, nullptr, at(5, 1, 0, 267, 168, 3)},
    {80, c2scene15_09},
    {90, emptyScene},
    {100, c2scene15_11, nullptr, at(116, 1, 0, 47, 80, 3), {{REG_WORK_VALUE, 6}}},
    {110, c2scene15_12, nullptr, at(116, 1, 0, 55, 72, 3)},
    {120, emptyScene},
};
// Stage 14, lower than scenario 11's 20 although the scenario number is higher.
constexpr VrLauncher kScenario15{15, 14, "シナリオ１５「黒い箱の誘い」　", kSlots15};

// Story ids start at 5 here rather than 10. Slots 10 and 11 share one placement, and slot 70
// differs from it only in its two middle values.
constexpr VrLauncherSlot kSlots16[] = {
    {5, c2scene16_01, nullptr, at(78, 0, 1, 65, 52, 0)},
    {10, c2scene16_02, nullptr, at(56, 2, 20, 85, 46, 0)},
    {11, c2scene16_03, nullptr, at(56, 2, 20, 85, 46, 0)},
    {20, emptyScene},
    {30, destinationScene12200},
    {40, c2scene16_06, nullptr, at(80, 1, 0, 75, 90, 0)},
    {50, c2scene16_07, nullptr, at(80, 0, 2, 119, 120, 0)},
    {60, mapJumpScene064_16},
    {70, c2scene16_09, nullptr, at(56, 2, 20, 86, 45, 0)},
    {80, emptyScene},
    {90, c2scene16_11, nullptr, at(57, 1, 1, 103, 182, 0)},
    {100, emptyScene},
    {110, c2scene16_13, nullptr, at(9, 1, 0, 188, 151, 1)},
    {120, emptyScene},
    {130, emptyScene},
    {135, c2scene16_16, nullptr, at(113, 0, 3, 184, 153, 0)},
    {140, c2scene16_17, nullptr, at(113, 0, 13, 79, 80, 0)},
    {150, emptyScene},
    {160, c2scene16_19, nullptr, at(113, 0, 14, 56, 55, 0)},
    {170, emptyScene},
    {180, c2scene16_21, nullptr, at(56, 2, 20, 76, 51, 1)},
};
constexpr VrLauncher kScenario16{16, 16, "シナリオ１６「館の主と聖なる刃」　", kSlots16};

// Slot 105 keeps a placement although its scene is emptyScene, as do slots 60 and 70 of scenario
// 20 and slot 70 of scenario 61. Slots 80, 90 and 141 run scenes with no placement at all.
constexpr VrLauncherSlot kSlots17[] = {
    {10, c2scene17_01, nullptr, at(78, 0, 1, 65, 52, 0)},
    {20, emptyScene},
    {30, destinationScene10200},
    {40, c2scene17_04, nullptr, at(52, 1, 1, 156, 179, 0)},
    {50, mapJumpScene058_5},
    {60, c2scene17_06, nullptr, at(52, 2, 20, 86, 45, 0)},
    {70, c2scene17_07, nullptr, at(52, 2, 22, 69, 70, 0)},
    {80, c2scene17_08},
    {90, c2scene17_09},
    {95, c2scene17_10, nullptr, at(52, 2, 20, 71, 36, 1)},
    {100, c2scene17_11, nullptr, at(52, 1, 1, 86, 95, 2)},
    {105, emptyScene, nullptr, at(52, 1, 1, 80, 89, 0)},
    {110, c2scene17_13, nullptr, at(52, 1, 1, 163, 180, 1)},
    {115, c2scene17_14, nullptr, at(52, 2, 20, 41, 86, 3)},
    {118, c2scene17_15, nullptr, at(52, 2, 22, 69, 70, 0)},
    {120, c2scene17_16, nullptr, at(52, 2, 20, 38, 67, 0)},
    {125, c2scene17_17, nullptr, at(52, 2, 21, 69, 70, 0)},
    {130, emptyScene},
    {140, c2scene17_19, nullptr, at(52, 2, 23, 22, 83, 1)},
    {141, c2scene17_20},
    {150, emptyScene},
};
constexpr VrLauncher kScenario17{17, 17, "シナリオ１７「闇の司祭」　", kSlots17};

// The largest table, with 36 rows: ids 10 to 340 in tens plus 145 and 195. destinationScene11000
// appears three times, at 80, 210 and 270.
constexpr VrLauncherSlot kSlots18[] = {
    {10, c2scene18_01, nullptr, at(78, 0, 1, 65, 52, 0)},
    {20, c2scene18_02, nullptr, at(76, 6, 2, 69, 66, 0)},
    {30, c2scene18_03, nullptr, at(78, 0, 1, 65, 52, 0)},
    {40, emptyScene},
    {50, mapShowScene77_6_2_2_0},
    {60, c2scene18_06, nullptr, at(76, 6, 2, 51, 72, 3)},
    {70, emptyScene},
    {80, destinationScene11000},
    {90, c2scene18_09, nullptr, at(78, 0, 1, 65, 52, 0)},
    {100, destinationScene12000},
    {110, c2scene18_11, nullptr, at(75, 1, 1, 162, 99, 0)},
    {120, emptyScene},
    {130, emptyScene},
    {140, c2scene18_14, nullptr, at(75, 8, 14, 106, 101, 3)},
    {145, c2scene18_15, nullptr, at(75, 8, 14, 92, 83, 3)},
    {150, emptyScene},
    {160, c2scene18_17, nullptr, at(75, 1, 1, 104, 151, 2)},
    {170, mapShowScene75_4_1_1_0},
    {180, emptyScene},
    {190, c2scene18_20, nullptr, at(75, 4, 2, 52, 63, 0)},
    {195, c2scene18_21, nullptr, at(75, 4, 2, 52, 63, 0)},
    {200, emptyScene},
    {210, destinationScene11000},
    {220, c2scene18_24, nullptr, at(75, 1, 1, 47, 152, 3)},
    {230, emptyScene},
    {240, c2scene18_26, nullptr, at(75, 3, 1, 64, 65, 0)},
    {250, emptyScene},
    {260, c2scene18_28, nullptr, at(75, 1, 1, 56, 165, 0)},
    {270, destinationScene11000},
    {280, c2scene18_30},
    {290, emptyScene},
    {300, c2scene18_32, nullptr, at(78, 0, 1, 65, 52, 0)},
    {310, emptyScene},
    {320, c2scene18_34, nullptr, at(76, 6, 2, 69, 66, 3)},
    {330, mapShowScene78_0_1_1_0},
    {340, emptyScene},
};
constexpr VrLauncher kScenario18{18, 17, "シナリオ１８「奪われた宝」　", kSlots18};

// Slots 91, 92 and 100 all run c2scene19_11. Only 100 carries a placement, the same one as slots
// 90 and 110.
constexpr VrLauncherSlot kSlots19[] = {
    {10, c2scene19_01, nullptr, at(78, 0, 1, 65, 52, 0)},
    {20, emptyScene},
    {30, destinationScene11000},
    {40, c2scene19_04, nullptr, at(76, 1, 1, 70, 41, 0)},
    {50, c2scene19_05, nullptr, at(78, 0, 1, 65, 52, 0)},
    {60, destinationScene11000},
    {70, emptyScene},
    {75, c2scene19_08, nullptr, at(127, 0, 7, 100, 249, 3)},
    {80, c2scene19_09, nullptr, at(127, 0, 3, 283, 194, 0)},
    {90, c2scene19_10, nullptr, at(76, 2, 1, 124, 159, 0)},
    {91, c2scene19_11},
    {92, c2scene19_11},
    {100, c2scene19_11, nullptr, at(76, 2, 1, 124, 159, 0)},
    {110, c2scene19_14, nullptr, at(76, 2, 1, 124, 159, 0)},
    {120, emptyScene},
    {130, c2scene19_16, nullptr, at(62, 3, 3, 36, 91, 3)},
    {140, emptyScene},
};
constexpr VrLauncher kScenario19{19, 18, "シナリオ１９「伯爵家の地下」　", kSlots19};

// Ids from 180 on step unevenly (190, 210, 230, 240, 270, 280). Slots 10 and 280 share one
// placement, and slots 60 and 70 give placements whose last three values are zero.
constexpr VrLauncherSlot kSlots20[] = {
    {10, c2scene20_01, nullptr, at(78, 0, 1, 63, 88, 3)},
    {20, emptyScene},
    {30, emptyScene},
    {40, emptyScene},
    {50, c2scene20_05, nullptr, at(78, 0, 2, 71, 60, 3)},
    {60, emptyScene, nullptr, at(78, 0, 5, 0, 0, 0)},
    {70, emptyScene, nullptr, at(78, 0, 2, 0, 0, 0)},
    {80, c2scene20_08, nullptr, at(78, 0, 5, 26, 39, 0)},
    {90, emptyScene},
    {100, emptyScene},
    {110, c2scene20_11, nullptr, at(78, 0, 2, 82, 49, 1)},
    {120, emptyScene},
    {130, c2scene20_13, nullptr, at(78, 0, 1, 76, 47, 2)},
    {140, emptyScene},
    {150, destinationScene20800},
    {160, emptyScene},
    {170, c2scene20_17, nullptr, at(127, 10, 10, 79, 80, 0)},
    {180, mapShowScene62_1_0_27_0},
    {190, emptyScene},
    {210, emptyScene},
    {230, emptyScene},
    {240, c2scene20_22, nullptr, at(62, 4, 2, 72, 73, 0)},
    {270, emptyScene},
    {280, c2scene20_24, nullptr, at(78, 0, 1, 63, 88, 3)},
};
constexpr VrLauncher kScenario20{20, 19, "シナリオ２０「酒場の巨大虫」　", kSlots20};

// Slot 132's placement is the only one in the file with negative values. Slot 210 repeats slot
// 134's placement exactly, and map jumps sit at 60, 190 and 220.
constexpr VrLauncherSlot kSlots22[] = {
    {10, c2scene22_01, nullptr, at(78, 0, 1, 65, 52, 0)},
    {20, c2scene22_02, nullptr, at(75, 1, 1, 146, 107, 0)},
    {30, emptyScene},
    {40, emptyScene},
    {50, c2scene22_05, nullptr, at(75, 6, 2, 58, 55, 0)},
    {60, mapJumpScene266_7},
    {70, c2scene22_07, nullptr, at(62, 8, 20, 79, 44, 3)},
    {80, destinationScene12000},
    {90, c2scene22_09, nullptr, at(75, 1, 1, 143, 106, 0)},
    {100, c2scene22_10, nullptr, at(75, 1, 1, 95, 162, 2)},
    {110, nullptr},  // runs nothing
    {120, nullptr},  // runs nothing
    {125, emptyScene},
    {130, c2scene22_14, nullptr, at(75, 2, 1, 0, 1, 3)},
    {132, c2scene22_15, nullptr, at(75, 2, 2, -1, -1, 0)},
    {134, c2scene22_16, nullptr, at(75, 2, 3, 53, 60, 1)},
    {140, destinationScene11000},
    {150, c2scene22_18, nullptr, at(62, 1, 1, 106, 125, 2)},
    {160, c2scene22_19, nullptr, at(62, 1, 1, 114, 87, 0)},
    {170, emptyScene},
    {180, c2scene22_21, nullptr, at(62, 3, 4, 33, 62, 3)},
    {190, mapJumpScene098_25},
    {200, destinationScene12000},
    {210, c2scene22_24, nullptr, at(75, 2, 3, 53, 60, 1)},
    {220, mapJumpScene261_16},
};
constexpr VrLauncher kScenario22{22, 19, "シナリオ２２「瓜二つの盗賊」　", kSlots22};

// Slots 21 and 22 sit between 20 and 30, alternating the placements of slots 10 and 20.
// destinationScene11000 appears four times, at 40, 100, 120 and 160.
constexpr VrLauncherSlot kSlots23[] = {
    {10, c2scene23_01, nullptr, at(78, 0, 1, 65, 52, 0)},
    {20, c2scene23_02, nullptr, at(62, 10, 19, 64, 63, 1)},
    {21, c2scene23_03, nullptr, at(78, 0, 1, 65, 52, 0)},
    {22, c2scene23_04, nullptr, at(62, 10, 19, 65, 62, 1)},
    {30, emptyScene},
    {40, destinationScene11000},
    {50, emptyScene},
    {60, emptyScene},
    {70, c2scene23_09, nullptr, at(62, 2, 1, 70, 53, 3)},
    {75, c2scene23_10, nullptr, at(62, 2, 1, 0, 0, 3)},
    {80, mapJumpScene088_3},
    {90, emptyScene},
    {100, destinationScene11000},
    {110, c2scene23_14, nullptr, at(62, 10, 19, 65, 62, 1)},
    {120, destinationScene11000},
    {130, c2scene23_16, nullptr, at(62, 2, 1, 70, 53, 3)},
    {140, emptyScene},
    {150, emptyScene},
    {160, destinationScene11000},
    {170, c2scene23_20, nullptr, at(62, 10, 19, 65, 62, 1)},
};
// The only launcher given fifth and sixth arguments. The fifth is null, and the sixth is a
// register preset on the launcher itself rather than on one slot, setting REG_DECK_VIEW_SET to 0.
constexpr VrLauncher kScenario23{23, 21, "シナリオ２３「封印された書」　", kSlots23, nullptr, {{REG_DECK_VIEW_SET, 0}}};

// destinationScene22500 appears at 40 and 90. Slots 20 and 140 share one placement.
constexpr VrLauncherSlot kSlots32[] = {
    {10, c2scene32_01, nullptr, at(78, 0, 1, 65, 52, 0)},
    {20, c2scene32_02, nullptr, at(59, 3, 1, 73, 64, 3)},
    {30, emptyScene},
    {40, destinationScene22500},
    {50, c2scene32_05, nullptr, at(125, 4, 0, 178, 193, 0)},
    {60, c2scene32_06, nullptr, at(125, 3, 0, 147, 178, 1)},
    {70, emptyScene},
    {80, c2scene32_08, nullptr, at(125, 5, 0, 18, 23, 0)},
    {90, destinationScene22500},
    {100, c2scene32_10, nullptr, at(125, 1, 0, 107, 244, 3)},
    {110, c2scene32_11, nullptr, at(125, 4, 0, 353, 258, 1)},
    {120, c2scene32_12, nullptr, at(17, 1, 0, 278, 181, 1)},
    {130, destinationScene10700},
    {140, c2scene32_14, nullptr, at(59, 3, 1, 73, 64, 3)},
};
// Scenario 32 writes stage 15, between scenario 15's 14 and scenario 16's 16.
constexpr VrLauncher kScenario32{32, 15, "シナリオ３２「森の密猟者」　", kSlots32};

constexpr VrLauncherSlot kSlots57[] = {
    {10, c2scene57_01, nullptr, at(78, 0, 1, 65, 52, 0)},
    {20, emptyScene},
    {30, emptyScene},
    {40, emptyScene},
    {50, c2scene57_05, nullptr, at(78, 0, 3, 31, 26, 1)},
    {60, emptyScene},
    {70, c2scene57_07, nullptr, at(78, 0, 1, 65, 52, 0)},
};
// A side scenario: kNoStage as its stage, and a prefix numbered in its own series, separate from
// the main scenarios.
constexpr VrLauncher kScenario57{57, kNoStage, "シナリオ外０４「茸の晩餐」　", kSlots57};

// Scenes cluster at 60–61 and 80–82. Slot 81 has no placement, while 80 and 82 share one with slot
// 40.
constexpr VrLauncherSlot kSlots59[] = {
    {10, emptyScene},
    {20, c2scene59_02, nullptr, at(107, 5, 0, 258, 227, 0)},
    {30, emptyScene},
    {40, c2scene59_04, nullptr, at(60, 7, 4, 60, 65, 1)},
    {50, emptyScene},
    {60, c2scene59_06, nullptr, at(60, 4, 1, 60, 61, 0)},
    {61, c2scene59_07, nullptr, at(60, 4, 1, 60, 61, 0)},
    {70, emptyScene},
    {80, c2scene59_09, nullptr, at(60, 7, 4, 60, 65, 1)},
    {81, c2scene59_10},
    {82, c2scene59_11, nullptr, at(60, 7, 4, 60, 65, 1)},
    {90, emptyScene},
};
constexpr VrLauncher kScenario59{59, kNoStage, "シナリオ外０６「毒蛇と解毒薬」　", kSlots59};

// Slots 50 and 70 give placements whose last three values are zero; slot 70's scene is emptyScene.
constexpr VrLauncherSlot kSlots61[] = {
    {10, emptyScene},
    {20, c2scene61_02, nullptr, at(125, 0, 5, 24, 27, 0)},
    {30, c2scene61_03, nullptr, at(125, 0, 5, 24, 27, 0)},
    {40, emptyScene},
    {50, c2scene61_05, nullptr, at(125, 0, 6, 0, 0, 0)},
    {60, emptyScene},
    {70, emptyScene, nullptr, at(125, 0, 5, 0, 0, 0)},
    {80, c2scene61_08, nullptr, at(125, 0, 5, 24, 27, 0)},
    {90, emptyScene},
};
constexpr VrLauncher kScenario61{61, kNoStage, "シナリオ外０８「光の精霊と夜番」　", kSlots61};

// Only five slots. Slot 10's placement differs from slot 50's only in its first value, 79 against
// 78.
constexpr VrLauncherSlot kSlots65[] = {
    {10, c2scene65_01, nullptr, at(79, 0, 3, 29, 58, 0)},
    {20, emptyScene},
    {30, c2scene65_03, nullptr, at(79, 0, 10, 22, 45, 2)},
    {40, emptyScene},
    {50, c2scene65_05, nullptr, at(78, 0, 3, 29, 58, 0)},
};
constexpr VrLauncher kScenario65{65, kNoStage, "シナリオ外１２「雷の夜」　", kSlots65};

// Slots 40 through 110 share one placement. Slot 30 differs from it in two values, and slot 120
// returns to the placement used by most scenarios' first slot.
constexpr VrLauncherSlot kSlots68[] = {
    {10, emptyScene},
    {20, c2scene68_02, nullptr, at(78, 0, 3, 29, 58, 0)},
    {30, c2scene68_03, nullptr, at(78, 0, 1, 75, 48, 2)},
    {40, c2scene68_04, nullptr, at(78, 0, 1, 76, 47, 2)},
    {50, c2scene68_05, nullptr, at(78, 0, 1, 76, 47, 2)},
    {60, c2scene68_06, nullptr, at(78, 0, 1, 76, 47, 2)},
    {70, c2scene68_07, nullptr, at(78, 0, 1, 76, 47, 2)},
    {80, c2scene68_08, nullptr, at(78, 0, 1, 76, 47, 2)},
    {90, c2scene68_09, nullptr, at(78, 0, 1, 76, 47, 2)},
    {100, c2scene68_10, nullptr, at(78, 0, 1, 76, 47, 2)},
    {110, c2scene68_11, nullptr, at(78, 0, 1, 76, 47, 2)},
    {120, c2scene68_12, nullptr, at(78, 0, 1, 65, 52, 0)},
};
// The affection scenario also writes no stage.
constexpr VrLauncher kScenario68{68, kNoStage, "好感度シナリオ１「祭りの贈り物」　", kSlots68};

} // namespace

// Each function hands its own launcher and the requested scene id to vrkit::runLauncher and
// returns that call's result unchanged. control.cpp's kScenarios maps each scenario number to its
// function, so 23 reaches c2launchScenario23 and thus kScenario23.
int c2launchScenario10(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario10, sceneId); }
int c2launchScenario11(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario11, sceneId); }
int c2launchScenario15(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario15, sceneId); }
int c2launchScenario16(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario16, sceneId); }
int c2launchScenario17(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario17, sceneId); }
int c2launchScenario18(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario18, sceneId); }
int c2launchScenario19(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario19, sceneId); }
int c2launchScenario20(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario20, sceneId); }
int c2launchScenario22(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario22, sceneId); }
int c2launchScenario23(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario23, sceneId); }
int c2launchScenario32(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario32, sceneId); }
int c2launchScenario57(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario57, sceneId); }
int c2launchScenario59(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario59, sceneId); }
int c2launchScenario61(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario61, sceneId); }
int c2launchScenario65(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario65, sceneId); }
int c2launchScenario68(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario68, sceneId); }

// A linear search compares each launcher's first field. c2launcher(32) returns &kScenario32 after
// ten misses, and c2launcher(21), which matches no launcher, returns null, so callers must handle
// null.
const VrLauncher* c2launcher(int scenario)
{
    // Must list each launcher once. A launcher left out still runs through its c2launchScenario
    // function but cannot be found here, and for a repeated scenario number only the first match
    // is ever returned.
    static constexpr const VrLauncher* kAll[] = {
        &kScenario10, &kScenario11, &kScenario15, &kScenario16, &kScenario17, &kScenario18, &kScenario19, &kScenario20,
        &kScenario22, &kScenario23, &kScenario32, &kScenario57, &kScenario59, &kScenario61, &kScenario65, &kScenario68,
    };
    for (const VrLauncher* l : kAll)
        if (l->scenario == scenario)
            return l;
    return nullptr;
}
