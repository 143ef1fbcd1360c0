// The one-command scenes chapter 3's launchers and scenes run: each issues
// its one command with its values, every time it runs, and nothing while
// REG_ABORT is set.
#include <gtest/gtest.h>

#include "scene_cases.h"
#include "scenes.h"

namespace {

// mapShow lines carry the five values, then registers 231-233 (0, 0, 2);
// mapShowAt's a, b, c, -1 and e, then x, y and z; mapJump lines
// the place and the step, the views closed around it.
const vrtest::OneCommandScene kScenes[] = {
    {"destinationScene10200", destinationScene10200, "setDestination 10200"},
    {"destinationScene10300", destinationScene10300, "setDestination 10300"},
    {"destinationScene10700", destinationScene10700, "setDestination 10700"},
    {"destinationScene11000", destinationScene11000, "setDestination 11000"},
    {"destinationScene11100", destinationScene11100, "setDestination 11100"},
    {"destinationScene11600", destinationScene11600, "setDestination 11600"},
    {"destinationScene12000", destinationScene12000, "setDestination 12000"},
    {"destinationScene12200", destinationScene12200, "setDestination 12200"},
    {"destinationScene20100", destinationScene20100, "setDestination 20100"},
    {"destinationScene20300", destinationScene20300, "setDestination 20300"},
    {"destinationScene20400", destinationScene20400, "setDestination 20400"},
    {"destinationScene21100", destinationScene21100, "setDestination 21100"},
    {"destinationScene21600", destinationScene21600, "setDestination 21600"},
    {"destinationScene24000", destinationScene24000, "setDestination 24000"},
    {"destinationScene24200", destinationScene24200, "setDestination 24200"},
    {"mapJumpScene031_21", mapJumpScene031_21, "mapJump 31 21"},
    {"mapJumpScene038_235", mapJumpScene038_235, "mapJump 38 235"},
    {"mapJumpScene038_240", mapJumpScene038_240, "mapJump 38 240"},
    {"mapJumpScene059_11", mapJumpScene059_11, "mapJump 59 11"},
    {"mapJumpScene062_23", mapJumpScene062_23, "mapJump 62 23"},
    {"mapJumpScene074_10", mapJumpScene074_10, "mapJump 74 10"},
    {"mapJumpScene259_8", mapJumpScene259_8, "mapJump 259 8"},
    {"mapJumpScene260_11", mapJumpScene260_11, "mapJump 260 11"},
    {"mapJumpScene404_24", mapJumpScene404_24, "mapJump 404 24"},
    {"mapJumpScene421_3", mapJumpScene421_3, "mapJump 421 3"},
    {"mapJumpScene520_3", mapJumpScene520_3, "mapJump 520 3"},
    {"mapShowScene9_0_1_15_0", mapShowScene9_0_1_15_0, "mapShow 9 0 1 15 0 0 0 2"},
    {"mapShowScene63_7_1_1_0", mapShowScene63_7_1_1_0, "mapShow 63 7 1 1 0 0 0 2"},
    {"mapShowAtScene81_0_0_65_58_0_0", mapShowAtScene81_0_0_65_58_0_0, "mapShow 81 0 0 -1 0 65 58 0"},
};

} // namespace

TEST(Chap03OneCommandScenes, EachIssuesItsCommandOnEveryRunAndNothingWhenAborted)
{
    vrtest::expectOneCommandScenes(kScenes);
}
