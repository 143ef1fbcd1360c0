// Chapter 5's control code inside its library: the scenario table's
// launchers (launchers.cpp), the staff roll (staff_roll*.cpp) and the
// library's exports.
#pragma once

class VrScenario;

namespace vrkit {
struct VrLauncher;
}

// The final scenario: the scene id (story play) or the slot (scene test).
int c5launchScenario60(VrScenario* c, int sceneId);
// The ten ending launchers of the scene test; the scene id is not read.
int c5launchScenario71(VrScenario* c, int sceneId);
int c5launchScenario72(VrScenario* c, int sceneId);
int c5launchScenario73(VrScenario* c, int sceneId);
int c5launchScenario74(VrScenario* c, int sceneId);
int c5launchScenario75(VrScenario* c, int sceneId);
int c5launchScenario76(VrScenario* c, int sceneId);
int c5launchScenario77(VrScenario* c, int sceneId);
int c5launchScenario78(VrScenario* c, int sceneId);
int c5launchScenario79(VrScenario* c, int sceneId);
int c5launchScenario80(VrScenario* c, int sceneId);

// The final scenario's slot table.
const vrkit::VrLauncher& c5launcher60();

// One ending launcher's data: its ending scene and its test placement.
struct C5EndingLauncher {
    int scenario;
    int (*scene)(VrScenario* c);
    int placement[6];
};
// The ending launcher of scenario 71-80, else null.
const C5EndingLauncher* c5endingLauncher(int scenario);

// After the final scene: layerView shown with layers 0 and 2 cleared, the
// status view and the main view hidden.
void prepareStaffRoll(VrScenario* c);

// The exports of Chap05: the frame's five and the staff roll.
extern "C" __attribute__((visibility("default"))) int Chap05Entrance(VrScenario* c);
extern "C" __attribute__((visibility("default"))) int Chap05(VrScenario* c);
extern "C" __attribute__((visibility("default"))) int SceneLaunchChap05(VrScenario* c);
extern "C" __attribute__((visibility("default"))) int mainChap05(VrScenario* c);
extern "C" __attribute__((visibility("default"))) int EndRollEntrance(VrScenario* c);
extern "C" __attribute__((visibility("default"))) int endRoll(VrScenario* c);
