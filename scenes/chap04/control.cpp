// Chapter 4's control code: the frame's entries, the map loop and the
// scenario table. The chapter has no opening: its entrance goes straight to
// the map loop (or, in scene test, to the scene-test loop).
#include "chap04.h"
#include "frame/chapter_frame.h"
#include "frame/launcher.h"

VR_CHAPTER_FRAME(04, 4)  // Chap04Entrance, Chap04, SceneLaunchChap04

namespace {

constexpr vrkit::VrScenarioEntry kScenarios[] = {
    {38, c4launchScenario38}, {39, c4launchScenario39}, {40, c4launchScenario40}, {41, c4launchScenario41},
    {42, c4launchScenario42}, {43, c4launchScenario43}, {44, c4launchScenario44}, {45, c4launchScenario45},
    {46, c4launchScenario46}, {47, c4launchScenario47}, {48, c4launchScenario48}, {49, c4launchScenario49},
    {50, c4launchScenario50}, {51, c4launchScenario51}, {52, c4launchScenario52}, {55, c4launchScenario55},
    {56, c4launchScenario56}, {58, c4launchScenario58}, {60, c4launchScenario60}, {67, c4launchScenario67},
    {70, c4launchScenario70},
};

} // namespace

VR_CHAPTER_SCENARIOS(kScenarios)

VR_CHAPTER_MAP_LOOP(04, 4)
