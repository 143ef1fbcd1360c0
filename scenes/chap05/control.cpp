// Chapter 5's control code: the frame's entries, the map loop, the staff
// roll's entrance and the scenario table.
#include "chap05.h"
#include "frame/chapter_frame.h"
#include "frame/launcher.h"

VR_CHAPTER_FRAME(05, 5)   // Chap05Entrance, Chap05, SceneLaunchChap05
VR_CHAPTER_FRAME_CHAP05() // mainChap05, EndRollEntrance

namespace {

constexpr vrkit::VrScenarioEntry kScenarios[] = {
    {60, c5launchScenario60}, {71, c5launchScenario71}, {72, c5launchScenario72}, {73, c5launchScenario73},
    {74, c5launchScenario74}, {75, c5launchScenario75}, {76, c5launchScenario76}, {77, c5launchScenario77},
    {78, c5launchScenario78}, {79, c5launchScenario79}, {80, c5launchScenario80},
};

} // namespace

VR_CHAPTER_SCENARIOS(kScenarios)
