// What the scenes of affection scenario 70 share: its codes and flags, and
// the nine girls who may play the bride, written once as data: the order
// in which the scenes test them, their flags, the codes the game system
// takes for the date companion and the figure of their bust pictures.
#pragma once

#include "vr/VrNimbra.h"

class VrScenario;

namespace affection70 {

constexpr int kCode = 7000;          // startScenario / endScenario
constexpr int kOver = 15601;         // the scenario is over, either way
constexpr int kReluctant = 15611;    // character 21 agreed with too little affection
constexpr int kKissed = 15619;       // the vow kiss was real
constexpr int kBrideFound = 15620;   // a girl has agreed to play the bride

struct Bride {
    int id;
    int chosenFlag;     // 1: she agreed
    int refusalFlag;    // 1: she refused; 0: she has none
    int code;           // REG_DATE_COMPANION_CODE
    int index;          // REG_DATE_COMPANION_INDEX
    int figure;         // drawBU's first argument
    VrSceneFunction ask = nullptr;  // her sub-scene when asked in the party; null: not asked there
};

// Tested in this order; the first whose chosen flag holds 1 is the bride
// (vrkit::firstFlagged over chosenFlag).
extern const Bride kBrides[9];

// The row of character `id`, else null.
const Bride* brideById(int id);
// The bride's codes for the game system: REG_DATE_COMPANION (when
// `withId`), REG_DATE_COMPANION_CODE and REG_DATE_COMPANION_INDEX, in this
// order.
void recordBride(VrScenario* c, const Bride& b, bool withId);

} // namespace affection70
