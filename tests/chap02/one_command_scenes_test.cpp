// The one-command scenes chapter 2's launchers and scenes run: each issues
// its one command with its values, every time it runs, and nothing while
// REG_ABORT is set.
#include <gtest/gtest.h>

#include "scene_cases.h"
#include "scenes.h"

namespace {

// mapShow lines carry the five values, then registers 231-233 (0, 0, 2);
// mapJump lines the place and the step, the views closed around it.
const vrtest::OneCommandScene kScenes[] = {
    {"destinationScene10200", destinationScene10200, "setDestination 10200"},
    {"destinationScene10700", destinationScene10700, "setDestination 10700"},
    {"destinationScene11000", destinationScene11000, "setDestination 11000"},
    {"destinationScene11600", destinationScene11600, "setDestination 11600"},
    {"destinationScene12000", destinationScene12000, "setDestination 12000"},
    {"destinationScene12200", destinationScene12200, "setDestination 12200"},
    {"destinationScene20800", destinationScene20800, "setDestination 20800"},
    {"destinationScene22200", destinationScene22200, "setDestination 22200"},
    {"destinationScene22500", destinationScene22500, "setDestination 22500"},
    {"mapJumpScene038_233", mapJumpScene038_233, "mapJump 38 233"},
    {"mapJumpScene058_5", mapJumpScene058_5, "mapJump 58 5"},
    {"mapJumpScene064_16", mapJumpScene064_16, "mapJump 64 16"},
    {"mapJumpScene088_3", mapJumpScene088_3, "mapJump 88 3"},
    {"mapJumpScene098_25", mapJumpScene098_25, "mapJump 98 25"},
    {"mapJumpScene261_16", mapJumpScene261_16, "mapJump 261 16"},
    {"mapJumpScene266_7", mapJumpScene266_7, "mapJump 266 7"},
    {"mapShowScene62_1_0_27_0", mapShowScene62_1_0_27_0, "mapShow 62 1 0 27 0 0 0 2"},
    {"mapShowScene71_0_1_3_0", mapShowScene71_0_1_3_0, "mapShow 71 0 1 3 0 0 0 2"},
    {"mapShowScene75_4_1_1_0", mapShowScene75_4_1_1_0, "mapShow 75 4 1 1 0 0 0 2"},
    {"mapShowScene77_6_2_2_0", mapShowScene77_6_2_2_0, "mapShow 77 6 2 2 0 0 0 2"},
    {"mapShowScene78_0_1_1_0", mapShowScene78_0_1_1_0, "mapShow 78 0 1 1 0 0 0 2"},
};

} // namespace

TEST(Chap02OneCommandScenes, EachIssuesItsCommandOnEveryRunAndNothingWhenAborted)
{
    vrtest::expectOneCommandScenes(kScenes);
}
