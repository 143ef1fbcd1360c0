// The launchers of chapter 1's scenarios 1 to 9 and 12 to 14: one slot table
// each, run by the kit's launcher frame. A slot is its story id, its scene,
// its own title when it differs from the scenario's pattern, and its
// scene-test placement.
#include "chap01.h"
#include "frame/chapter_frame.h"
#include "frame/launcher.h"
#include "scenes.h"

using vrkit::at;
using vrkit::entry;
using vrkit::kNoTitle;
using vrkit::VrLauncher;
using vrkit::VrLauncherSlot;

namespace {

// Each row holds a story id, a scene function, a title (nullptr unless the slot has its own), and
// an optional placement made by at or entry. Ids ascend within each table, mostly in steps of 10,
// with extra ids such as 11 or 41 between. A scene function's _NN suffix is the slot's 1-based
// row, not its id: slot 50 here is the fifth row, so it holds c1scene01_05. Slot 30 alone passes
// kNoTitle in place of nullptr, and emptyScene slots 90 and 100 still carry placements.
constexpr VrLauncherSlot kSlots01[] = {
    {10, c1scene01_01, nullptr, at(78, 1, 0, 65, 52, 0)},
    {20, c1scene01_02, nullptr, at(62, 4, 1, 91, 104, 0)},
    {30, emptyScene, kNoTitle},
    {40, destinationScene21400, nullptr, entry(157, 1, 0, 1)},
    {50, c1scene01_05, nullptr, at(157, 2, 0, 278, 119, 0)},
    {60, c1scene01_06, nullptr, entry(157, 1, 0, 1)},
    {70, destinationScene11000, nullptr, entry(62, 1, 0, 0)},
    {80, c1scene01_08, nullptr, at(62, 4, 1, 91, 104, 0)},
    {90, emptyScene, nullptr, at(62, 4, 1, 91, 104, 0)},
    {100, emptyScene, nullptr, at(62, 4, 1, 91, 104, 0)},
};
// The first field is the scenario number that c1launcher matches. The third, the title, covers
// every slot whose own title is nullptr, and the slot table comes last, passed as a whole array.
constexpr VrLauncher kScenario01{1, 8, "シナリオ０１「旅立ちの朝」　", kSlots01};

// Slots 20, 30, 50, 60 and 70 give only an id and a scene, but they still count as rows: slot 80
// is row 8, so it holds c1scene02_08.
constexpr VrLauncherSlot kSlots02[] = {
    {10, c1scene02_01, nullptr, at(62, 10, 14, 85, 82, 0)},
    {20, emptyScene},
    {30, emptyScene},
    {40, c1scene02_04, nullptr, at(62, 1, 0, 195, 82, 3)},
    {50, mapShowScene127_0_7_3_0},
    {60, destinationScene20800},
    {70, emptyScene},
    {80, c1scene02_08, nullptr, at(127, 7, 0, 146, 195, 0)},
    {90, c1scene02_09, nullptr, at(127, 7, 0, 275, 178, 1)},
    {100, c1scene02_10, nullptr, at(62, 1, 0, 195, 82, 0)},
    {110, c1scene02_11, nullptr, at(78, 1, 0, 65, 52, 0)},
};
constexpr VrLauncher kScenario02{2, 9, "シナリオ０２「スライム抹殺指令」　", kSlots02};

// The same scene function may fill several slots, as mapShowScene69_6_20_1_0 does at 60 and 230.
// Each slot still takes its own row, so suffixes keep counting: slot 240 is row 24, holding
// c1scene03_24.
constexpr VrLauncherSlot kSlots03[] = {
    {10, c1scene03_01, nullptr, at(78, 1, 0, 65, 52, 0)},
    {20, c1scene03_02, nullptr, at(62, 13, 8, 64, 65, 1)},
    {30, emptyScene},
    {40, destinationScene11500},
    {50, c1scene03_05, nullptr, at(69, 1, 1, 173, 172, 0)},
    {60, mapShowScene69_6_20_1_0},
    {70, c1scene03_07, nullptr, at(69, 6, 20, 40, 87, 3)},
    {80, mapShowScene70_6_22_1_0},
    {90, c1scene03_09, nullptr, at(70, 6, 21, 69, 70, 0)},
    {100, mapShowScene70_0_1_5_0},
    {110, emptyScene},
    {120, c1scene03_12, nullptr, at(70, 1, 1, 86, 83, 0)},
    {130, mapShowScene115_0_4_0_0},
    {140, c1scene03_14, nullptr, at(114, 4, 0, 211, 294, 0)},
    {150, emptyScene},
    {160, c1scene03_16, nullptr, at(114, 4, 0, 211, 166, 0)},
    {170, c1scene03_17, nullptr, at(114, 3, 0, 129, 174, 3)},
    {180, c1scene03_18, nullptr, at(114, 2, 0, 253, 196, 3)},
    {190, c1scene03_19, nullptr, at(114, 1, 0, 170, 247, 3)},
    {200, c1scene03_20, nullptr, at(106, 1, 0, 76, 115, 3)},
    {210, emptyScene},
    {220, c1scene03_22, nullptr, at(106, 2, 0, 99, 80, 1)},
    {230, mapShowScene69_6_20_1_0},
    {240, c1scene03_24, nullptr, at(70, 6, 20, 40, 87, 3)},
};
constexpr VrLauncher kScenario03{3, 8, "シナリオ０３「洞窟の奥へ」", kSlots03};  // no space before "シーン"

// Ids 11 and 41 sit between the tens, so the suffixes stay positional: slot 11 is row 2 with
// c1scene04_02, and slot 41 is row 6 with c1scene04_06.
constexpr VrLauncherSlot kSlots04[] = {
    {10, c1scene04_01, nullptr, at(23, 1, 0, 146, 199, 1)},
    {11, c1scene04_02, nullptr, at(23, 1, 0, 189, 180, 1)},
    {20, emptyScene},
    {30, destinationScene10100},
    {40, c1scene04_05, nullptr, at(51, 10, 1, 78, 79, 0)},
    {41, c1scene04_06},
    {50, emptyScene},
    {60, c1scene04_08, nullptr, at(51, 10, 2, 74, 83, 3)},
    {70, c1scene04_09, nullptr, at(51, 10, 3, 53, 74, 3)},
    {80, mapShowScene51_1_0_7_0},
    {90, c1scene04_11, nullptr, at(51, 1, 1, 205, 138, 1)},
};
constexpr VrLauncher kScenario04{4, 8, "シナリオ０４「対決！ウサ耳VSネコ耳！」　", kSlots04};

// This table opens with an emptyScene slot, so its first scene function is c1scene05_02, at slot
// 20. destinationScene11000 fills both slot 40 and slot 180, and slot 280 is one of two
// mapJumpScene entries in the file.
constexpr VrLauncherSlot kSlots05[] = {
    {10, emptyScene},
    {20, c1scene05_02, nullptr, at(78, 1, 0, 65, 52, 0)},
    {30, emptyScene},
    {40, destinationScene11000},
    {50, c1scene05_05, nullptr, at(62, 7, 1, 56, 57, 3)},
    {60, c1scene05_06, nullptr, at(62, 1, 1, 166, 97, 2)},
    {70, c1scene05_07, nullptr, at(62, 8, 20, 85, 46, 0)},
    {80, c1scene05_08, nullptr, at(62, 8, 20, 79, 44, 3)},
    {90, mapShowScene78_0_1_1_0},
    {100, c1scene05_10, nullptr, at(78, 1, 0, 74, 75, 0)},
    {110, mapShowScene78_0_3_2_0},
    {120, c1scene05_12},
    {130, mapShowScene62_8_20_1_0},
    {140, c1scene05_14, nullptr, at(62, 8, 20, 79, 44, 3)},
    {150, destinationScene10300},
    {160, c1scene05_16, nullptr, at(110, 1, 0, 180, 207, 0)},
    {170, c1scene05_17},
    {180, destinationScene11000},
    {190, c1scene05_19, nullptr, at(62, 1, 1, 233, 170, 3)},
    {200, c1scene05_20, nullptr, at(62, 1, 1, 218, 227, 0)},
    {210, c1scene05_21, nullptr, at(78, 1, 0, 63, 88, 0)},
    {220, emptyScene},
    {230, c1scene05_23, nullptr, at(62, 1, 1, 175, 234, 2)},
    {240, mapShowScene78_0_1_10_0},
    {250, c1scene05_25, nullptr, at(78, 1, 0, 65, 52, 0)},
    {260, c1scene05_26},
    {270, c1scene05_27, nullptr, at(62, 1, 1, 167, 96, 3)},
    {280, mapJumpScene404_25},
    {290, c1scene05_29, nullptr, at(78, 1, 0, 65, 52, 0)},
};
constexpr VrLauncher kScenario05{5, 10, "シナリオ０５「命の樹の実」　", kSlots05};

// Slot 81 is the ninth row, giving c1scene06_09. Slots 30 and 70 are destination scenes without
// placements.
constexpr VrLauncherSlot kSlots06[] = {
    {10, c1scene06_01, nullptr, at(78, 1, 0, 65, 52, 0)},
    {20, emptyScene},
    {30, destinationScene10200},
    {40, c1scene06_04, nullptr, at(52, 1, 1, 156, 179, 0)},
    {50, emptyScene},
    {60, c1scene06_06, nullptr, at(4, 1, 0, 147, 174, 1)},
    {70, destinationScene24200},
    {80, c1scene06_08, nullptr, at(155, 8, 0, 205, 238, 0)},
    {81, c1scene06_09, nullptr, at(155, 5, 0, 250, 155, 3)},
    {90, c1scene06_10, nullptr, at(155, 10, 0, 64, 65, 0)},
    {100, emptyScene},
    {110, c1scene06_12},
    {120, c1scene06_13, nullptr, at(52, 1, 1, 156, 179, 0)},
};
constexpr VrLauncher kScenario06{6, 11, "シナリオ０６「盗賊退治」　", kSlots06};

// Slot 21 is the third row, so c1scene07_03 follows c1scene07_02. Slots 21, 40, 60 and 110 run
// scene functions but carry no placement.
constexpr VrLauncherSlot kSlots07[] = {
    {10, c1scene07_01, nullptr, at(78, 1, 0, 65, 52, 0)},
    {20, c1scene07_02, nullptr, at(62, 10, 14, 76, 93, 0)},
    {21, c1scene07_03},
    {30, destinationScene10300},
    {40, c1scene07_05},
    {50, c1scene07_06, nullptr, at(53, 3, 5, 74, 73, 3)},
    {60, c1scene07_07},
    {70, emptyScene},
    {80, c1scene07_09, nullptr, at(124, 2, 0, 34, 55, 0)},
    {90, mapShowScene124_0_3_1_0},
    {100, c1scene07_11, nullptr, at(124, 3, 0, 96, 115, 0)},
    {110, c1scene07_12},
    {120, emptyScene},
    {130, c1scene07_14, nullptr, at(53, 3, 7, 61, 72, 2)},
};
constexpr VrLauncher kScenario07{7, 8, "シナリオ０７「魔王復活寸前」　", kSlots07};

// Slots 80 and 230 share the placement at(74, 8, 1, 70, 61, 0); slot 230 is row 23, holding
// c1scene08_23. Slot 30 is the file's other mapJumpScene entry.
constexpr VrLauncherSlot kSlots08[] = {
    {10, c1scene08_01, nullptr, at(78, 1, 0, 65, 52, 0)},
    {20, emptyScene},
    {30, mapJumpScene038_256},
    {40, c1scene08_04, nullptr, at(78, 3, 0, 29, 58, 0)},
    {50, destinationScene20700},
    {60, c1scene08_06, nullptr, at(107, 4, 0, 208, 157, 0)},
    {70, emptyScene},
    {80, c1scene08_08, nullptr, at(74, 8, 1, 70, 61, 0)},
    {90, emptyScene},
    {100, c1scene08_10, nullptr, at(107, 4, 0, 165, 136, 3)},
    {110, emptyScene},
    {120, c1scene08_12, nullptr, at(107, 4, 0, 187, 128, 3)},
    {130, emptyScene},
    {140, c1scene08_14, nullptr, at(107, 6, 0, 234, 263, 1)},
    {150, mapShowScene60_0_1_0_0},
    {160, emptyScene},
    {170, c1scene08_17, nullptr, at(60, 1, 1, 127, 128, 3)},
    {180, emptyScene},
    {190, c1scene08_19, nullptr, at(60, 2, 1, 54, 73, 3)},
    {200, emptyScene},
    {210, c1scene08_21, nullptr, at(60, 2, 1, 57, 60, 0)},
    {220, emptyScene},
    {230, c1scene08_23, nullptr, at(74, 8, 1, 70, 61, 0)},
};
constexpr VrLauncher kScenario08{8, 11, "シナリオ０８「zururu」　", kSlots08};

// Slots 55 and 115 are rows six and thirteen, holding c1scene09_06 and c1scene09_13. The at(76, 9,
// 1, -1, -1, 0) of slot 250 is the only placement in the file with negative values.
constexpr VrLauncherSlot kSlots09[] = {
    {10, c1scene09_01, nullptr, at(62, 1, 1, 233, 170, 2)},
    {20, emptyScene},
    {30, emptyScene, nullptr, at(78, 1, 0, 65, 52, 0)},
    {40, c1scene09_04},
    {50, c1scene09_05},
    {55, c1scene09_06, nullptr, at(78, 1, 0, 65, 52, 0)},
    {60, mapShowScene76_0_1_0_0},
    {70, c1scene09_08},
    {80, c1scene09_09},
    {90, emptyScene},
    {100, c1scene09_11, nullptr, at(76, 3, 1, 88, 103, 1)},
    {110, emptyScene},
    {115, c1scene09_13, nullptr, at(76, 3, 2, 81, 44, 2)},
    {120, emptyScene},
    {130, c1scene09_15, nullptr, at(76, 3, 1, 92, 107, 3)},
    {140, c1scene09_16, nullptr, at(76, 3, 3, 64, 67, 1)},
    {150, mapShowScene76_0_1_9_0},
    {160, c1scene09_18, nullptr, at(76, 1, 0, 194, 79, 2)},
    {170, emptyScene},
    {180, c1scene09_20, nullptr, at(78, 3, 0, 29, 58, 0)},
    {190, c1scene09_21},
    {200, mapShowScene76_0_1_8_0},
    {210, c1scene09_23},
    {220, c1scene09_24, nullptr, at(76, 1, 1, 138, 147, 0)},
    {230, c1scene09_25, nullptr, at(76, 1, 1, 76, 255, 2)},
    {240, c1scene09_26},
    {250, c1scene09_27, nullptr, at(76, 9, 1, -1, -1, 0)},
    {260, emptyScene},
    {270, c1scene09_29, nullptr, at(78, 1, 0, 65, 52, 0)},
    {280, mapShowScene78_0_1_10_0},
    {290, c1scene09_31, nullptr, at(78, 1, 0, 65, 52, 0)},
};
constexpr VrLauncher kScenario09{9, 12, "シナリオ０９「vuvizede」　", kSlots09};

// Every row passes its own title, since kScenario12 has none. Ids 15, 101 and 171 are rows 2, 12
// and 20, holding c1scene12_02, c1scene12_12 and c1scene12_20.
constexpr VrLauncherSlot kSlots12[] = {
    {10, c1scene12_01, "シナリオ１２「vez」　シーン１", at(78, 1, 0, 65, 52, 0)},
    {15, c1scene12_02, "シナリオ１２「vez」　シーン１．５"},
    {20, emptyScene, "シナリオ１２「vez」　シーン２"},
    {30, destinationScene10600, "シナリオ１２「vez」　シーン３"},
    {40, c1scene12_05, "シナリオ１２「vez」　シーン４", at(58, 2, 1, 60, 61, 0)},
    {50, c1scene12_06, "シナリオ１２「vez」　シーン５", at(58, 2, 1, 60, 61, 0)},
    {60, c1scene12_07, "シナリオ１２「vez」　シーン６"},
    {70, c1scene12_08, "シナリオ１２「vez」　シーン７", at(58, 1, 1, 155, 200, 1)},
    {80, c1scene12_09, "シナリオ１２「vez」　シーン８", at(58, 2, 1, 60, 61, 0)},
    {90, c1scene12_10, "シナリオ１２「vez」　シーン９"},
    {100, c1scene12_11, "シナリオ１２「vez」　シーン１０", at(58, 1, 1, 155, 200, 1)},
    {101, c1scene12_12, "シナリオ１２「vez」　シーン１１", at(58, 1, 1, 149, 186, 1)},
    {110, c1scene12_13, "シナリオ１２「vez」　シーン１２", at(58, 2, 1, 60, 61, 0)},
    {120, c1scene12_14, "シナリオ１２「vez」　シーン１３", at(58, 2, 1, 60, 61, 0)},
    {130, c1scene12_15, "シナリオ１２「vez」　シーン１４"},
    {140, c1scene12_16, "シナリオ１２「vez」　シーン１５", at(58, 1, 1, 155, 200, 1)},
    {150, c1scene12_17, "シナリオ１２「vez」　シーン１６", at(58, 2, 1, 60, 61, 0)},
    {160, c1scene12_18, "シナリオ１２「vez」　シーン１７"},
    {170, c1scene12_19, "シナリオ１２「vez」　シーン１８", at(58, 1, 1, 155, 200, 1)},
    {171, c1scene12_20, "シナリオ１２「vez」　シーン１９", at(58, 1, 1, 149, 186, 1)},
    {180, c1scene12_21, "シナリオ１２「vez」　シーン２０"},
    {190, c1scene12_22, "シナリオ１２「vez」　シーン２１", at(58, 2, 1, 60, 61, 0)},
    {200, c1scene12_23, "シナリオ１２「vez」　シーン２２"},
    {210, c1scene12_24, "シナリオ１２「vez」　シーン２３", at(58, 1, 1, 155, 200, 1)},
    {220, c1scene12_25, "シナリオ１２「vez」　シーン２４", at(58, 2, 1, 60, 61, 0)},
};
constexpr VrLauncher kScenario12{12, 12, nullptr, kSlots12};  // slot 2 is scene 1.5, slot k from 3 on scene k - 1

// The shortest table has two slots. The first has neither a title nor a placement; the second is
// placed at(58, 1, 1, 155, 200, 1), a placement scenario 12 also uses.
constexpr VrLauncherSlot kSlots13[] = {
    {10, c1scene13_01},
    {20, c1scene13_02, nullptr, at(58, 1, 1, 155, 200, 1)},
};
constexpr VrLauncher kScenario13{13, 13, "シナリオ１３「決戦前夜」　", kSlots13};

// Only slots 30 and 50 carry placements; slots 10, 20 and 40 give just an id and a scene.
constexpr VrLauncherSlot kSlots14[] = {
    {10, c1scene14_01},
    {20, c1scene14_02},
    {30, c1scene14_03, nullptr, at(78, 1, 0, 65, 52, 0)},
    {40, c1scene14_04},
    {50, c1scene14_05, nullptr, at(76, 6, 2, 65, 66, 3)},
};
// The only launcher given the two trailing fields; every other launcher leaves them out.
constexpr VrLauncher kScenario14{14, 13, "シナリオ１４「zevadozi」　", kSlots14, nullptr, {{REG_DECK_VIEW_SET, 0}}};

} // namespace

// Each wrapper passes its own launcher and the scene id, unchanged, to runLauncher and returns its
// result. Which slot the id selects is decided inside runLauncher, and control.cpp's kScenarios
// names these wrappers by scenario number.
int c1launchScenario01(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario01, sceneId); }
int c1launchScenario02(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario02, sceneId); }
int c1launchScenario03(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario03, sceneId); }
int c1launchScenario04(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario04, sceneId); }
int c1launchScenario05(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario05, sceneId); }
int c1launchScenario06(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario06, sceneId); }
int c1launchScenario07(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario07, sceneId); }
int c1launchScenario08(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario08, sceneId); }
int c1launchScenario09(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario09, sceneId); }
int c1launchScenario12(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario12, sceneId); }
int c1launchScenario13(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario13, sceneId); }
int c1launchScenario14(VrScenario* c, int sceneId) { return vrkit::runLauncher(c, kScenario14, sceneId); }

// Runs a linear search over the twelve launchers, in table order, for the one whose scenario field
// matches. It returns the address of a static launcher, valid for the whole program, so callers
// must test for null.
const VrLauncher* c1launcher(int scenario)
{
    static constexpr const VrLauncher* kAll[] = {&kScenario01, &kScenario02, &kScenario03, &kScenario04,
                                                 &kScenario05, &kScenario06, &kScenario07, &kScenario08,
                                                 &kScenario09, &kScenario12, &kScenario13, &kScenario14};
    // Any other number gives null, 10, 11 and 81 included, even though c1launchScenario81 exists.
    for (const VrLauncher* l : kAll)
        if (l->scenario == scenario)
            return l;
    return nullptr;
}
