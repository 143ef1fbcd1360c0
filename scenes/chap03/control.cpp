// Chapter 3's control code: the frame's entries, the map loop and the
// scenario table.
#include "chap03.h"
#include "frame/chapter_frame.h"
#include "frame/launcher.h"

VR_CHAPTER_FRAME(03, 3)  // Chap03Entrance, Chap03, SceneLaunchChap03

namespace {

constexpr vrkit::VrScenarioEntry kScenarios[] = {
    {21, c3launchScenario21}, {24, c3launchScenario24}, {25, c3launchScenario25}, {26, c3launchScenario26},
    {27, c3launchScenario27}, {28, c3launchScenario28}, {29, c3launchScenario29}, {30, c3launchScenario30},
    {31, c3launchScenario31}, {33, c3launchScenario33}, {34, c3launchScenario34}, {36, c3launchScenario36},
    {37, c3launchScenario37}, {54, c3launchScenario54}, {62, c3launchScenario62}, {63, c3launchScenario63},
    {64, c3launchScenario64}, {66, c3launchScenario66}, {69, c3launchScenario69},
};

} // namespace

VR_CHAPTER_SCENARIOS(kScenarios)

VR_CHAPTER_MAP_LOOP(03, 3)
