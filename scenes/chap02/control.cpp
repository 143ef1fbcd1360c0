// Chapter 2's control code: the frame's entries, the map loop and the
// scenario table.
#include "chap02.h"
#include "frame/chapter_frame.h"
#include "frame/launcher.h"

VR_CHAPTER_FRAME(02, 2)  // Chap02Entrance, Chap02, SceneLaunchChap02

namespace {

constexpr vrkit::VrScenarioEntry kScenarios[] = {
    {10, c2launchScenario10}, {11, c2launchScenario11}, {15, c2launchScenario15}, {16, c2launchScenario16},
    {17, c2launchScenario17}, {18, c2launchScenario18}, {19, c2launchScenario19}, {20, c2launchScenario20},
    {22, c2launchScenario22}, {23, c2launchScenario23}, {32, c2launchScenario32}, {57, c2launchScenario57},
    {59, c2launchScenario59}, {61, c2launchScenario61}, {65, c2launchScenario65}, {68, c2launchScenario68},
};

} // namespace

VR_CHAPTER_SCENARIOS(kScenarios)

VR_CHAPTER_MAP_LOOP(02, 2)
