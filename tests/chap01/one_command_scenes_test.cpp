// The one-command scenes chapter 1's scenario 5 to 7 launchers and scenes
// run: each issues its one command with its values, every time it runs, and
// nothing while REG_ABORT is set.
#include <gtest/gtest.h>

#include "scene_cases.h"
#include "scenes.h"

namespace {

// mapShow lines carry the five values, then registers 231-233 (0, 0, 2).
const vrtest::OneCommandScene kScenes[] = {
    {"mapShowScene78_0_1_1_0", mapShowScene78_0_1_1_0, "mapShow 78 0 1 1 0 0 0 2"},
    {"mapShowScene78_0_3_2_0", mapShowScene78_0_3_2_0, "mapShow 78 0 3 2 0 0 0 2"},
    {"mapShowScene62_8_20_1_0", mapShowScene62_8_20_1_0, "mapShow 62 8 20 1 0 0 0 2"},
    {"destinationScene11000", destinationScene11000, "setDestination 11000"},
    {"mapShowScene78_0_1_10_0", mapShowScene78_0_1_10_0, "mapShow 78 0 1 10 0 0 0 2"},
    {"mapJumpScene404_25", mapJumpScene404_25, "mapJump 404 25"},
    {"destinationScene10200", destinationScene10200, "setDestination 10200"},
    {"destinationScene24200", destinationScene24200, "setDestination 24200"},
    {"destinationScene10300", destinationScene10300, "setDestination 10300"},
    {"mapShowScene124_0_3_1_0", mapShowScene124_0_3_1_0, "mapShow 124 0 3 1 0 0 0 2"},
};

} // namespace

TEST(Chap01OneCommandScenes, EachIssuesItsCommandOnEveryRunAndNothingWhenAborted)
{
    vrtest::expectOneCommandScenes(kScenes);
}
