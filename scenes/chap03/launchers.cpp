// The launchers of chapter 3's nineteen scenarios: one slot table each, run
// by the kit's launcher frame. A slot is its story id, its scene, its
// scene-test placement and, twice, a register preset (scenario 63 slot 3
// before its placement, scenario 37 slot 11 after its scene). The main
// scenarios write their stage; scenario 21 only in scene test, by the part
// the slot belongs to; the side scenarios (54, 62, 63, 64, 66) and the
// affection scenario (69) write none. Every slot's title card is the
// launcher's prefix and "シーン" with the slot number, but scenario 21's
// second part (slots 11 to 27) carries its own prefix in each slot.
#include "chap03.h"
#include "frame/chapter_frame.h"
#include "frame/launcher.h"
#include "scenes.h"

using vrkit::at;
using vrkit::VrLauncher;
using vrkit::VrLauncherSlot;

namespace {

// The stage for launchers that write none. It is used by scenario 21, which still writes one in
// scene test through sceneTestStage21, and by scenarios 54, 62, 63, 64, 66 and 69.
constexpr int kNoStage = VrLauncher::kNoStage;

// Scenario 21 writes its stage in scene test only: 22 for the first part's
// slots (below 11), 26 from slot 11 on.
int sceneTestStage21(int sceneId) { return sceneId < 11 ? 22 : 26; }

// Twenty-seven slots, where a slot's number is its position in the table, not its id. The first
// ten (ids 10 to 90) use the launcher's prefix as title card and get stage 22 in scene test. Slot
// 11 (id 100) onward carries its own title and gets 26. Inserting a row before slot 11 would move
// that boundary, because sceneTestStage21 tests the number, not the id.
constexpr VrLauncherSlot kSlots21[] = {
    {10, c3scene21_01, nullptr, at(62, 1, 1, 218, 227, 0)},
    {20, c3scene21_02, nullptr, at(62, 1, 1, 166, 97, 3)},
    {30, c3scene21_03, nullptr, at(78, 0, 1, 65, 52, 0)},
    {40, emptyScene},
    {50, c3scene21_05, nullptr, at(62, 1, 1, 234, 169, 2)},
    {55, emptyScene},
    {60, c3scene21_07, nullptr, at(62, 1, 1, 179, 94, 0)},
    {70, emptyScene},
    {80, c3scene21_09, nullptr, at(78, 0, 1, 65, 52, 0)},
    {90, c3scene21_10, nullptr, at(79, 0, 1, 65, 52, 0)},
    {100, emptyScene, "シナリオ２１Ｂ「女整体師」　シーン１１"},
    {110, c3scene21_12, "シナリオ２１Ｂ「女整体師」　シーン１２", at(63, 1, 1, 234, 169, 2)},
    {115, emptyScene, "シナリオ２１Ｂ「女整体師」　シーン１３"},
    {120, c3scene21_14, "シナリオ２１Ｂ「女整体師」　シーン１４", at(63, 1, 1, 179, 94, 0)},
    {121, c3scene21_15, "シナリオ２１Ｂ「女整体師」　シーン１５", at(63, 1, 1, 179, 94, 0)},
    {130, emptyScene, "シナリオ２１Ｂ「女整体師」　シーン１６"},
    {140, c3scene21_17, "シナリオ２１Ｂ「女整体師」　シーン１７", at(79, 0, 1, 65, 52, 0)},
    {150, emptyScene, "シナリオ２１Ｂ「女整体師」　シーン１８"},
    {160, c3scene21_19, "シナリオ２１Ｂ「女整体師」　シーン１９", at(63, 1, 1, 234, 169, 2)},
    {170, mapShowScene63_7_1_1_0, "シナリオ２１Ｂ「女整体師」　シーン２０"},
    {180, emptyScene, "シナリオ２１Ｂ「女整体師」　シーン２１"},
    {190, c3scene21_22, "シナリオ２１Ｂ「女整体師」　シーン２２", at(63, 7, 1, 71, 68, 1)},
    {200, mapJumpScene404_24, "シナリオ２１Ｂ「女整体師」　シーン２３"},
    {210, c3scene21_24, "シナリオ２１Ｂ「女整体師」　シーン２４", at(63, 7, 2, 52, 29, 1)},
    {220, emptyScene, "シナリオ２１Ｂ「女整体師」　シーン２５"},
    {230, c3scene21_26, "シナリオ２１Ｂ「女整体師」　シーン２６", at(63, 1, 1, 234, 169, 2)},
    {240, emptyScene, "シナリオ２１Ｂ「女整体師」　シーン２７"},
};
// The stage is kNoStage, and sceneTestStage21 is the fifth member. Outside scene test this
// launcher writes no stage; in scene test, slot 5 writes 22 and slot 20 writes 26. Its prefix
// titles only slots 1 to 10.
constexpr VrLauncher kScenario21{21, kNoStage, "シナリオ２１Ａ「女整体師」　", kSlots21, sceneTestStage21};

// Thirty-eight slots. The ids skip 90, so slot 11 is id 100; title cards count rows, not ids.
// Example: c3scene24_25 is the 25th row, at id 220.
constexpr VrLauncherSlot kSlots24[] = {
    {10, c3scene24_01, nullptr, at(62, 1, 1, 257, 162, 3)},
    {11, c3scene24_02, nullptr, at(62, 1, 1, 258, 161, 0)},
    {12, c3scene24_03, nullptr, at(62, 1, 1, 258, 161, 0)},
    {20, emptyScene},
    {30, emptyScene},
    {40, c3scene24_06, nullptr, at(78, 0, 1, 65, 52, 0)},
    {50, destinationScene11000},
    {60, c3scene24_08, nullptr, at(62, 6, 1, 71, 66, 0)},
    {70, emptyScene},
    {80, emptyScene},
    {100, c3scene24_11, nullptr, at(78, 0, 1, 65, 52, 0)},
    {110, destinationScene10300},
    {120, c3scene24_13, nullptr, at(53, 8, 1, 55, 76, 0)},
    {125, emptyScene},
    {130, c3scene24_15, nullptr, at(53, 8, 3, 55, 68, 3)},
    {135, c3scene24_16, nullptr, at(53, 8, 3, 67, 54, 3)},
    {140, destinationScene11000},
    {150, c3scene24_18, nullptr, at(63, 1, 1, 218, 227, 0)},
    {160, emptyScene},
    {170, c3scene24_20, nullptr, at(78, 0, 1, 65, 52, 0)},
    {180, destinationScene10300},
    {190, emptyScene},
    {200, emptyScene},
    {210, destinationScene11000},
    {220, c3scene24_25, nullptr, at(63, 1, 1, 218, 227, 0)},
    {230, c3scene24_26, nullptr, at(78, 0, 1, 75, 48, 2)},
    {232, c3scene24_27, nullptr, at(78, 0, 1, 65, 52, 0)},
    {240, mapJumpScene038_235},
    {250, c3scene24_29, nullptr, at(62, 6, 1, 73, 74, 0)},
    {260, emptyScene},
    {270, emptyScene, nullptr, at(62, 1, 1, 0, 0, 0)},
    {280, destinationScene11100},
    {290, c3scene24_33, nullptr, at(64, 2, 14, 99, 104, 1)},
    {300, emptyScene},
    {310, c3scene24_35, nullptr, at(64, 2, 14, 99, 104, 1)},
    {320, c3scene24_36, nullptr, at(64, 2, 19, 63, 62, 3)},
    {330, mapJumpScene421_3},
    {340, c3scene24_38, nullptr, at(78, 0, 1, 65, 52, 0)},
};
// Stage 22, which scenarios 29, 30 and 33 also write, as does the first part of scenario 21 in
// scene test, so a stage value does not identify one scenario.
constexpr VrLauncher kScenario24{24, 22, "シナリオ２４「名画カムバック」　", kSlots24};

// Twenty slots. Every row without a placement here is an empty or destination scene, and every
// c3scene25 row has a placement.
constexpr VrLauncherSlot kSlots25[] = {
    {10, c3scene25_01, nullptr, at(78, 0, 1, 65, 52, 0)},
    {15, c3scene25_02, nullptr, at(62, 9, 1, 60, 61, 0)},
    {20, emptyScene},
    {30, destinationScene21100},
    {35, c3scene25_05, nullptr, at(154, 1, 0, 184, 303, 3)},
    {40, c3scene25_06, nullptr, at(154, 1, 0, 215, 198, 3)},
    {41, c3scene25_07, nullptr, at(154, 1, 0, 70, 165, 0)},
    {42, c3scene25_08, nullptr, at(154, 2, 0, 174, 137, 0)},
    {43, c3scene25_09, nullptr, at(154, 1, 0, 165, 184, 2)},
    {44, c3scene25_10, nullptr, at(154, 3, 0, 46, 49, 1)},
    {50, c3scene25_11, nullptr, at(154, 1, 0, 158, 63, 2)},
    {60, c3scene25_12, nullptr, at(152, 1, 0, 144, 225, 2)},
    {65, c3scene25_13, nullptr, at(152, 1, 0, 168, 245, 3)},
    {70, destinationScene11000},
    {80, c3scene25_15, nullptr, at(62, 9, 1, 60, 61, 0)},
    {90, c3scene25_16, nullptr, at(62, 1, 1, 218, 227, 0)},
    {100, emptyScene},
    {110, emptyScene},
    {120, emptyScene},
    {130, destinationScene11000},
};
// Stage 23, written by this launcher alone.
constexpr VrLauncher kScenario25{25, 23, "シナリオ２５「白いキノコ」　", kSlots25};

// Eight slots. Slots 1 and 6 share one placement, and slots 4 and 7 share another.
constexpr VrLauncherSlot kSlots26[] = {
    {10, c3scene26_01, nullptr, at(62, 9, 1, 60, 61, 0)},
    {20, emptyScene},
    {30, destinationScene10700},
    {40, c3scene26_04, nullptr, at(59, 2, 20, 85, 46, 0)},
    {50, destinationScene11000},
    {60, c3scene26_06, nullptr, at(62, 9, 1, 60, 61, 0)},
    {70, c3scene26_07, nullptr, at(59, 2, 20, 85, 46, 0)},
    {80, destinationScene11000},
};
constexpr VrLauncher kScenario26{26, 24, "シナリオ２６「教会への届け物」　", kSlots26};

// Sixteen slots. Slots 2, 3, 10 and 16 (ids 15, 16, 60 and 110) all use the same placement.
constexpr VrLauncherSlot kSlots27[] = {
    {10, c3scene27_01, nullptr, at(78, 0, 1, 65, 52, 0)},
    {15, c3scene27_02, nullptr, at(62, 8, 20, 86, 45, 0)},
    {16, c3scene27_03, nullptr, at(62, 8, 20, 86, 45, 0)},
    {20, emptyScene},
    {30, destinationScene12000},
    {40, c3scene27_06, nullptr, at(75, 1, 1, 194, 81, 2)},
    {42, c3scene27_07, nullptr, at(75, 1, 1, 51, 137, 0)},
    {44, c3scene27_08, nullptr, at(75, 1, 1, 51, 137, 0)},
    {50, destinationScene11000},
    {60, c3scene27_10, nullptr, at(62, 8, 20, 86, 45, 0)},
    {70, c3scene27_11, nullptr, at(75, 1, 1, 138, 187, 3)},
    {75, c3scene27_12, nullptr, at(75, 5, 2, 33, 48, 3)},
    {80, emptyScene},
    {90, c3scene27_14, nullptr, at(75, 1, 1, 125, 168, 0)},
    {100, destinationScene11000},
    {110, c3scene27_16, nullptr, at(62, 8, 20, 86, 45, 0)},
};
// Stage 25, written by this launcher alone.
constexpr VrLauncher kScenario27{27, 25, "シナリオ２７「魔薬工場を叩け！」　", kSlots27};

// Fifteen slots. The destination scene at ids 30 and 120 appears twice, at slots 3 and 14.
constexpr VrLauncherSlot kSlots28[] = {
    {10, c3scene28_01, nullptr, at(78, 0, 1, 65, 52, 0)},
    {20, emptyScene},
    {30, destinationScene21600},
    {40, c3scene28_04, nullptr, at(158, 0, 2, 207, 352, 0)},
    {42, c3scene28_05, nullptr, at(158, 0, 2, 264, 237, 0)},
    {44, c3scene28_06, nullptr, at(158, 0, 1, 186, 149, 0)},
    {50, c3scene28_07, nullptr, at(153, 0, 17, 112, 111, 0)},
    {60, mapJumpScene062_23},
    {70, c3scene28_09, nullptr, at(54, 1, 1, 314, 291, 0)},
    {80, emptyScene},
    {90, c3scene28_11, nullptr, at(54, 3, 1, 0, 13, 1)},
    {100, emptyScene},
    {110, c3scene28_13, nullptr, at(54, 1, 1, 209, 362, 3)},
    {120, destinationScene21600},
    {130, c3scene28_15, nullptr, at(158, 0, 1, 189, 152, 1)},
};
// Stage 27, which no other launcher in this file writes; scenario 28 is the only one between 25
// and 28 that does not write its own number minus three.
constexpr VrLauncher kScenario28{28, 27, "シナリオ２８「伝説の剣を探せ」　", kSlots28};

// Five slots, three of them empty; only slots 2 and 5 have a scene with a placement.
constexpr VrLauncherSlot kSlots29[] = {
    {10, emptyScene},
    {20, c3scene29_02, nullptr, at(111, 1, 0, 85, 144, 1)},
    {30, emptyScene},
    {40, emptyScene},
    {50, c3scene29_05, nullptr, at(83, 0, 1, 48, 49, 0)},
};
// Stage 22, the same as scenario 24.
constexpr VrLauncher kScenario29{29, 22, "シナリオ２９「空飛ぶ発明家」　", kSlots29};

// Twenty-four slots. Slot 12 (id 100) and slots 18 to 24 (ids 150 to 210) all use one placement.
constexpr VrLauncherSlot kSlots30[] = {
    {10, emptyScene},
    {20, destinationScene11000},
    {30, c3scene30_03, nullptr, at(78, 0, 1, 65, 52, 0)},
    {40, destinationScene24000},
    {45, c3scene30_05, nullptr, at(126, 0, 0, 114, 115, 1)},
    {50, c3scene30_06, nullptr, at(126, 0, 0, 214, 153, 3)},
    {55, c3scene30_07, nullptr, at(126, 0, 0, 114, 115, 0)},
    {60, destinationScene20100},
    {70, c3scene30_09, nullptr, at(83, 1, 0, 50, 61, 0)},
    {80, emptyScene},
    {90, c3scene30_11, nullptr, at(111, 5, 0, 112, 117, 1)},
    {100, c3scene30_12, nullptr, at(81, 0, 0, 65, 58, 0)},
    {110, mapJumpScene520_3},
    {120, emptyScene},
    {130, c3scene30_15, nullptr, at(126, 0, 0, 114, 115, 1)},
    {135, c3scene30_16, nullptr, at(126, 0, 0, 214, 153, 3)},
    {140, mapShowAtScene81_0_0_65_58_0_0},
    {150, c3scene30_18, nullptr, at(81, 0, 0, 65, 58, 0)},
    {160, c3scene30_19, nullptr, at(81, 0, 0, 65, 58, 0)},
    {170, c3scene30_20, nullptr, at(81, 0, 0, 65, 58, 0)},
    {180, c3scene30_21, nullptr, at(81, 0, 0, 65, 58, 0)},
    {190, c3scene30_22, nullptr, at(81, 0, 0, 65, 58, 0)},
    {200, c3scene30_23, nullptr, at(81, 0, 0, 65, 58, 0)},
    {210, c3scene30_24, nullptr, at(81, 0, 0, 65, 58, 0)},
};
constexpr VrLauncher kScenario30{30, 22, "シナリオ３０「届かなかった指輪」　", kSlots30};

// Twelve slots. Four of them are mapJump or destination helpers with no placement: slots 5, 9, 10
// and 12.
constexpr VrLauncherSlot kSlots31[] = {
    {10, c3scene31_01, nullptr, at(71, 1, 1, 79, 172, 3)},
    {20, emptyScene},
    {30, c3scene31_03, nullptr, at(71, 11, 26, 54, 57, 0)},
    {40, emptyScene},
    {50, mapJumpScene260_11},
    {60, emptyScene},
    {65, c3scene31_07, nullptr, at(117, 0, 1, 223, 334, 3)},
    {70, c3scene31_08, nullptr, at(117, 0, 3, 110, 109, 0)},
    {80, mapJumpScene059_11},
    {90, destinationScene11600},
    {100, c3scene31_11, nullptr, at(71, 10, 1, 51, 72, 0)},
    {110, mapJumpScene259_8},
};
// Stage 28, shared with scenario 34.
constexpr VrLauncher kScenario31{31, 28, "シナリオ３１「魔女狩りの村」　", kSlots31};

// Fifteen slots. destinationScene11000 fills slots 4, 6 and 13 (ids 40, 60 and 120).
constexpr VrLauncherSlot kSlots33[] = {
    {10, c3scene33_01, nullptr, at(78, 0, 1, 63, 88, 3)},
    {20, emptyScene},
    {30, emptyScene},
    {40, destinationScene11000},
    {50, emptyScene},
    {60, destinationScene11000},
    {70, c3scene33_07, nullptr, at(78, 0, 1, 65, 52, 0)},
    {80, emptyScene},
    {85, c3scene33_09, nullptr, at(127, 0, 7, 85, 264, 1)},
    {90, c3scene33_10, nullptr, at(76, 8, 2, 66, 57, 2)},
    {100, emptyScene},
    {110, c3scene33_12, nullptr, at(76, 8, 3, 91, 106, 3)},
    {120, destinationScene11000},
    {130, emptyScene},
    {140, c3scene33_15, nullptr, at(62, 1, 1, 195, 82, 2)},
};
constexpr VrLauncher kScenario33{33, 22, "シナリオ３３「歌姫救出」　", kSlots33};

// Thirty-two slots. Slots 14 to 24 (ids 120 to 220) are eleven consecutive scenes, each with its
// own placement, and slots 31 and 32 are empty.
constexpr VrLauncherSlot kSlots34[] = {
    {10, c3scene34_01, nullptr, at(78, 0, 1, 65, 52, 0)},
    {20, c3scene34_02, nullptr, at(23, 1, 0, 129, 170, 0)},
    {21, c3scene34_03, nullptr, at(23, 1, 0, 129, 170, 0)},
    {30, emptyScene},
    {40, emptyScene},
    {50, c3scene34_06, nullptr, at(78, 0, 1, 65, 52, 0)},
    {60, c3scene34_07, nullptr, at(76, 6, 2, 65, 66, 0)},
    {65, c3scene34_08, nullptr, at(76, 1, 1, 128, 215, 0)},
    {70, destinationScene20300},
    {80, c3scene34_10, nullptr, at(78, 0, 1, 65, 52, 0)},
    {90, c3scene34_11, nullptr, at(103, 0, 1, 108, 107, 0)},
    {100, emptyScene},
    {110, emptyScene},
    {120, c3scene34_14, nullptr, at(103, 0, 2, 44, 33, 1)},
    {130, c3scene34_15, nullptr, at(103, 0, 2, 56, 23, 1)},
    {140, c3scene34_16, nullptr, at(103, 0, 2, 11, 26, 1)},
    {150, c3scene34_17, nullptr, at(103, 0, 2, 24, 17, 1)},
    {160, c3scene34_18, nullptr, at(103, 0, 2, 28, 39, 1)},
    {170, c3scene34_19, nullptr, at(103, 0, 2, 5, 42, 0)},
    {180, c3scene34_20, nullptr, at(103, 0, 2, 44, 11, 0)},
    {190, c3scene34_21, nullptr, at(103, 0, 2, 13, 40, 2)},
    {200, c3scene34_22, nullptr, at(103, 0, 2, 37, 22, 3)},
    {210, c3scene34_23, nullptr, at(103, 0, 2, 0, 0, 0)},
    {220, c3scene34_24, nullptr, at(103, 0, 2, 8, 19, 0)},
    {230, emptyScene},
    {240, c3scene34_26, nullptr, at(103, 0, 1, 104, 103, 1)},
    {250, mapJumpScene031_21},
    {260, emptyScene},
    {270, c3scene34_29, nullptr, at(76, 1, 1, 129, 216, 1)},
    {280, c3scene34_30, nullptr, at(78, 0, 1, 65, 52, 0)},
    {290, emptyScene},
    {300, emptyScene},
};
// Stage 28, shared with scenario 31.
constexpr VrLauncher kScenario34{34, 28, "シナリオ３４「静かな湖畔のタコ騒動」　", kSlots34};

// Ten slots. destinationScene10200 fills slots 3 and 9, and slots 4 and 10 share one placement.
constexpr VrLauncherSlot kSlots36[] = {
    {10, c3scene36_01, nullptr, at(23, 1, 0, 129, 170, 0)},
    {20, emptyScene},
    {30, destinationScene10200},
    {40, c3scene36_04, nullptr, at(52, 5, 1, 60, 61, 0)},
    {50, destinationScene24200},
    {60, c3scene36_06, nullptr, at(155, 8, 0, 205, 238, 0)},
    {65, c3scene36_07, nullptr, at(155, 11, 0, 48, 79, 3)},
    {70, mapJumpScene074_10},
    {80, destinationScene10200},
    {90, c3scene36_10, nullptr, at(52, 5, 1, 60, 61, 0)},
};
constexpr VrLauncher kScenario36{36, 29, "シナリオ３６「海トロール退治」　", kSlots36};

// Twelve slots. Slot 10 (id 80) has no placement. Slot 11 (id 90) is the only row that uses the
// sixth member, the preset run after its scene, which sets REG_DECK_VIEW_SET to 0; its fifth
// member, the preset before the placement, is left empty.
constexpr VrLauncherSlot kSlots37[] = {
    {10, c3scene37_01, nullptr, at(103, 0, 3, 42, 47, 0)},
    {20, emptyScene},
    {30, c3scene37_03, nullptr, at(103, 0, 3, 34, 33, 0)},
    {40, emptyScene},
    {50, emptyScene},
    {55, c3scene37_06, nullptr, at(105, 0, 1, 174, 109, 0)},
    {58, c3scene37_07, nullptr, at(105, 0, 2, 0, 0, 0)},
    {60, c3scene37_08, nullptr, at(105, 0, 3, 77, 48, 3)},
    {70, destinationScene20400},
    {80, c3scene37_10},
    {90, c3scene37_11, nullptr, at(105, 0, 1, 176, 111, 1), {}, {REG_DECK_VIEW_SET, 0}},
    {100, emptyScene},
};
// Stage 30, written by this launcher alone.
constexpr VrLauncher kScenario37{37, 30, "シナリオ３７「湖の塔」　", kSlots37};

// Six slots, alternating empty scenes with scenes that have placements.
constexpr VrLauncherSlot kSlots54[] = {
    {10, emptyScene},
    {20, c3scene54_02, nullptr, at(78, 0, 1, 63, 88, 3)},
    {30, emptyScene},
    {40, c3scene54_04, nullptr, at(78, 0, 4, 30, 51, 2)},
    {50, emptyScene},
    {60, c3scene54_06, nullptr, at(78, 0, 1, 65, 52, 0)},
};
// All five side scenarios (54, 62, 63, 64 and 66) use kNoStage and have no scene-test stage
// function.
constexpr VrLauncher kScenario54{54, kNoStage, "シナリオ外０１「濡れウサギ」　", kSlots54};

// Five slots; only slots 1 and 4 have scenes.
constexpr VrLauncherSlot kSlots62[] = {
    {10, c3scene62_01, nullptr, at(61, 1, 1, 93, 184, 3)},
    {20, emptyScene},
    {30, emptyScene},
    {40, c3scene62_04, nullptr, at(61, 2, 1, 56, 63, 2)},
    {50, emptyScene},
};
constexpr VrLauncher kScenario62{62, kNoStage, "シナリオ外０９「真夜中の調べ」　", kSlots62};

// Eight slots. Slot 3 (id 30) is the only row with a preset before its placement, setting
// REG_MAP_SHOW_MODE to 2 ahead of it.
constexpr VrLauncherSlot kSlots63[] = {
    {10, emptyScene},
    {20, emptyScene},
    {30, c3scene63_03, nullptr, at(79, 0, 3, 29, 58, 0), {{REG_MAP_SHOW_MODE, 2}}},
    {40, emptyScene},
    {50, emptyScene},
    {60, emptyScene},
    {70, c3scene63_07, nullptr, at(79, 0, 11, 250, 144, 0)},
    {80, emptyScene},
};
constexpr VrLauncher kScenario63{63, kNoStage, "シナリオ外１０「星の見える間に」　", kSlots63};

// Six slots. Slots 1 and 2 take ids 10 and 11, and slots 5 and 6 share one placement.
constexpr VrLauncherSlot kSlots64[] = {
    {10, emptyScene},
    {11, c3scene64_02, nullptr, at(78, 0, 3, 29, 58, 0)},
    {20, c3scene64_03, nullptr, at(78, 0, 12, 33, 26, 2)},
    {30, mapJumpScene038_240},
    {40, c3scene64_05, nullptr, at(78, 0, 1, 75, 48, 0)},
    {50, c3scene64_06, nullptr, at(78, 0, 1, 75, 48, 0)},
};
constexpr VrLauncher kScenario64{64, kNoStage, "シナリオ外１１「シャワーでサッパリしよう」　　", kSlots64};

// Ten slots. Slots 1 and 3 share one placement, and slots 4 and 5 differ only in the third value
// of at.
constexpr VrLauncherSlot kSlots66[] = {
    {10, c3scene66_01, nullptr, at(59, 2, 20, 85, 46, 0)},
    {20, emptyScene},
    {30, c3scene66_03, nullptr, at(59, 2, 20, 85, 46, 0)},
    {32, c3scene66_04, nullptr, at(59, 2, 20, 61, 62, 1)},
    {34, c3scene66_05, nullptr, at(59, 2, 22, 61, 62, 1)},
    {40, emptyScene},
    {50, c3scene66_07, nullptr, at(59, 2, 20, -1, -1, 1)},
    {60, emptyScene},
    {70, c3scene66_09, nullptr, at(59, 2, 20, 71, 36, 1)},
    {80, c3scene66_10, nullptr, at(59, 1, 1, 163, 114, 2)},
};
constexpr VrLauncher kScenario66{66, kNoStage, "シナリオ外１３「再会」　", kSlots66};

// Fifty-six slots, listed in position order rather than id order. Slot 48 is id 360 and slot 49 is
// id 370, then slot 50 is id 354 (c3scene69_50) and slot 51 is id 355. So a c3scene69_NN scene
// must sit at position NN whatever its id. Slots 29 to 47 and 50 are the date's spots; slots 9 and
// 30 carry no placement; slots 26 and 56 run the same map-show helper.
constexpr VrLauncherSlot kSlots69[] = {
    {10, c3scene69_01, nullptr, at(78, 0, 1, 65, 52, 0)},
    {20, emptyScene},
    {30, destinationScene12200},
    {40, c3scene69_04, nullptr, at(80, 1, 0, 75, 90, 0)},
    {50, emptyScene},
    {60, emptyScene},
    {70, emptyScene},
    {80, emptyScene},
    {90, c3scene69_09},
    {100, emptyScene},
    {110, c3scene69_11, nullptr, at(62, 8, 20, 77, 42, 0)},
    {115, c3scene69_12, nullptr, at(62, 1, 1, 218, 227, 0)},
    {116, c3scene69_13, nullptr, at(62, 1, 1, 218, 227, 0)},
    {120, c3scene69_14, nullptr, at(53, 3, 5, 63, 58, 3)},
    {130, c3scene69_15, nullptr, at(69, 6, 20, 84, 49, 3)},
    {140, c3scene69_16, nullptr, at(78, 0, 1, 55, 60, 0)},
    {150, c3scene69_17, nullptr, at(72, 1, 1, 123, 140, 0)},
    {160, c3scene69_18, nullptr, at(74, 1, 1, 123, 140, 0)},
    {170, c3scene69_19, nullptr, at(62, 10, 14, 101, 92, 0)},
    {180, c3scene69_20, nullptr, at(52, 6, 14, 76, 97, 3)},
    {190, c3scene69_21, nullptr, at(76, 6, 2, 62, 63, 3)},
    {200, emptyScene},
    {210, c3scene69_23, nullptr, at(80, 0, 3, -1, -1, 0)},
    {220, emptyScene},
    {230, emptyScene},
    {240, mapShowScene9_0_1_15_0},
    {250, emptyScene},
    {260, emptyScene},
    {265, c3scene69_29, nullptr, at(62, 1, 1, 218, 227, 0)},
    {266, c3scene69_30},
    {267, c3scene69_31, nullptr, at(62, 1, 1, 196, 81, 3)},
    {268, c3scene69_32, nullptr, at(62, 1, 1, 167, 96, 3)},
    {269, c3scene69_33, nullptr, at(62, 1, 1, 127, 48, 0)},
    {270, c3scene69_34, nullptr, at(62, 17, 1, 60, 81, 0)},
    {271, c3scene69_35, nullptr, at(62, 1, 1, 66, 155, 0)},
    {272, c3scene69_36, nullptr, at(78, 0, 1, 50, 71, 2)},
    {273, c3scene69_37, nullptr, at(62, 4, 1, 86, 103, 0)},
    {274, c3scene69_38, nullptr, at(62, 8, 20, 42, 87, 3)},
    {275, c3scene69_39, nullptr, at(62, 1, 1, 233, 170, 3)},
    {280, c3scene69_40, nullptr, at(62, 11, 1, 63, 64, 0)},
    {290, c3scene69_41, nullptr, at(62, 12, 1, 53, 78, 3)},
    {300, c3scene69_42, nullptr, at(62, 9, 1, 63, 58, 0)},
    {310, c3scene69_43, nullptr, at(62, 10, 14, 94, 115, 3)},
    {320, c3scene69_44, nullptr, at(62, 8, 20, 78, 41, 3)},
    {330, c3scene69_45, nullptr, at(62, 6, 1, 73, 74, 0)},
    {340, c3scene69_46, nullptr, at(62, 5, 1, 75, 72, 0)},
    {350, c3scene69_47, nullptr, at(62, 1, 1, 217, 204, 3)},
    {360, emptyScene},
    {370, emptyScene},
    {354, c3scene69_50, nullptr, at(62, 1, 1, 83, 212, 2)},
    {355, c3scene69_51, nullptr, at(62, 1, 1, 83, 212, 2)},
    {380, emptyScene},
    {390, c3scene69_53, nullptr, at(80, 2, 0, 92, 91, 0)},
    {400, emptyScene},
    {410, c3scene69_55, nullptr, at(80, 1, 0, 75, 88, 1)},
    {420, mapShowScene9_0_1_15_0},
};
// No stage is written for the affection scenario, in scene test or outside it.
constexpr VrLauncher kScenario69{69, kNoStage, "好感度シナリオ２「幽霊デート」　", kSlots69};

} // namespace

// Each of the nineteen launchers passes the caller's slot number and its own table to runLauncher,
// and returns runLauncher's result.
int c3launchScenario21(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario21, sceneId); }
int c3launchScenario24(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario24, sceneId); }
int c3launchScenario25(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario25, sceneId); }
int c3launchScenario26(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario26, sceneId); }
int c3launchScenario27(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario27, sceneId); }
int c3launchScenario28(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario28, sceneId); }
int c3launchScenario29(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario29, sceneId); }
int c3launchScenario30(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario30, sceneId); }
int c3launchScenario31(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario31, sceneId); }
int c3launchScenario33(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario33, sceneId); }
int c3launchScenario34(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario34, sceneId); }
int c3launchScenario36(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario36, sceneId); }
int c3launchScenario37(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario37, sceneId); }
int c3launchScenario54(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario54, sceneId); }
int c3launchScenario62(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario62, sceneId); }
int c3launchScenario63(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario63, sceneId); }
int c3launchScenario64(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario64, sceneId); }
int c3launchScenario66(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario66, sceneId); }
int c3launchScenario69(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario69, sceneId); }

// Searches the nineteen launchers in order by scenario number; any other number, such as 22 or 70,
// gives null. kAll lists the same launchers, in the same order, as kScenarios in control.cpp. A
// launcher left out of kAll still runs through kScenarios but is not found here.
const VrLauncher* c3launcher(int scenario)
{
    static constexpr const VrLauncher* kAll[] = {
        &kScenario21, &kScenario24, &kScenario25, &kScenario26, &kScenario27, &kScenario28, &kScenario29,
        &kScenario30, &kScenario31, &kScenario33, &kScenario34, &kScenario36, &kScenario37, &kScenario54,
        &kScenario62, &kScenario63, &kScenario64, &kScenario66, &kScenario69,
    };
    for (const VrLauncher* l : kAll)
        if (l->scenario == scenario)
            return l;
    return nullptr;
}
