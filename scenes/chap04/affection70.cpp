// Affection scenario 70's table of brides and the look-ups over it.
#include "affection70.h"

#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

namespace affection70 {

// Rows 21 and 37 have refusal flag 0, so neither can refuse. Row 37 sets no ask, so it keeps the
// default null, and its figure 17 differs from its index 24.
const Bride kBrides[9] = {
    {.id = 21, .chosenFlag = 15602, .refusalFlag = 0, .code = 53, .index = 1, .figure = 1, .ask = c4scene70_04a},
    {.id = 23, .chosenFlag = 15603, .refusalFlag = 15612, .code = 55, .index = 3, .figure = 3, .ask = c4scene70_04b},
    {.id = 24, .chosenFlag = 15604, .refusalFlag = 15613, .code = 56, .index = 4, .figure = 4, .ask = c4scene70_04c},
    {.id = 25, .chosenFlag = 15605, .refusalFlag = 15614, .code = 57, .index = 5, .figure = 5, .ask = c4scene70_04d},
    {.id = 26, .chosenFlag = 15606, .refusalFlag = 15615, .code = 58, .index = 6, .figure = 6, .ask = c4scene70_04e},
    {.id = 27, .chosenFlag = 15607, .refusalFlag = 15616, .code = 59, .index = 7, .figure = 7, .ask = c4scene70_04f},
    {.id = 28, .chosenFlag = 15608, .refusalFlag = 15617, .code = 60, .index = 8, .figure = 8, .ask = c4scene70_04g},
    {.id = 29, .chosenFlag = 15609, .refusalFlag = 15618, .code = 61, .index = 9, .figure = 9, .ask = c4scene70_04h},
    {.id = 37, .chosenFlag = 15610, .refusalFlag = 0, .code = 45, .index = 24, .figure = 17},
};

// Scans the nine rows in order and returns the address of the first with a matching id, a pointer
// into the static table; an id with no row, such as 22, gives null.
const Bride* brideById(int id)
{
    for (const Bride& b : kBrides)
        if (b.id == id)
            return &b;
    return nullptr;
}

void recordBride(VrScenario* c, const Bride& b, bool withId)
{
    // With withId false, REG_DATE_COMPANION keeps whatever it already holds.
    if (withId)
        vrkit::reg(c, REG_DATE_COMPANION) = b.id;
    vrkit::reg(c, REG_DATE_COMPANION_CODE) = b.code;
    vrkit::reg(c, REG_DATE_COMPANION_INDEX) = b.index;
}

} // namespace affection70
