// The one-command scenes chapter 4's launchers and scenes run: each issues
// its one command with its values, every time it runs, and nothing while
// REG_ABORT is set.
#include <gtest/gtest.h>

#include "scene_cases.h"
#include "scenes.h"

namespace {

// mapJump lines carry the place and the step, the views closed around it.
const vrtest::OneCommandScene kScenes[] = {
    {"destinationScene2400", destinationScene2400, "setDestination 2400"},
    {"destinationScene10200", destinationScene10200, "setDestination 10200"},
    {"destinationScene10300", destinationScene10300, "setDestination 10300"},
    {"destinationScene10400", destinationScene10400, "setDestination 10400"},
    {"destinationScene10500", destinationScene10500, "setDestination 10500"},
    {"destinationScene10700", destinationScene10700, "setDestination 10700"},
    {"destinationScene10900", destinationScene10900, "setDestination 10900"},
    {"destinationScene11000", destinationScene11000, "setDestination 11000"},
    {"destinationScene11300", destinationScene11300, "setDestination 11300"},
    {"destinationScene11400", destinationScene11400, "setDestination 11400"},
    {"destinationScene11600", destinationScene11600, "setDestination 11600"},
    {"destinationScene20700", destinationScene20700, "setDestination 20700"},
    {"destinationScene21300", destinationScene21300, "setDestination 21300"},
    {"destinationScene21800", destinationScene21800, "setDestination 21800"},
    {"destinationScene22100", destinationScene22100, "setDestination 22100"},
    {"destinationScene23400", destinationScene23400, "setDestination 23400"},
    {"destinationScene24200", destinationScene24200, "setDestination 24200"},
    {"mapJumpScene036_36", mapJumpScene036_36, "mapJump 36 36"},
    {"mapJumpScene038_256", mapJumpScene038_256, "mapJump 38 256"},
    {"mapJumpScene038_257", mapJumpScene038_257, "mapJump 38 257"},
    {"mapJumpScene054_19", mapJumpScene054_19, "mapJump 54 19"},
    {"mapJumpScene056_23", mapJumpScene056_23, "mapJump 56 23"},
    {"mapJumpScene150_5", mapJumpScene150_5, "mapJump 150 5"},
    {"mapJumpScene151_4", mapJumpScene151_4, "mapJump 151 4"},
    {"mapJumpScene231_15", mapJumpScene231_15, "mapJump 231 15"},
    {"mapJumpScene231_17", mapJumpScene231_17, "mapJump 231 17"},
    {"mapJumpScene272_45", mapJumpScene272_45, "mapJump 272 45"},
    {"mapJumpScene315_14", mapJumpScene315_14, "mapJump 315 14"},
    {"mapJumpScene501_4", mapJumpScene501_4, "mapJump 501 4"},
};

// The whole table is checked by one shared helper inside a single test, so one row that leaves the
// wrong line fails this test as a whole. A new one-command scene needs only a new row: its name,
// its function and the one line its trace should hold. The numbers in the name reappear in that
// line, with any leading zero gone: mapJumpScene038_256 must leave "mapJump 38 256", and
// destinationScene2400 must leave "setDestination 2400".
TEST(Chap04OneCommandScenes, EachIssuesItsCommand) { vrtest::expectOneCommandScenes(kScenes); }

} // namespace
