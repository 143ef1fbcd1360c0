// Chapter 2's control code inside its library: the scenario table's
// launchers (launchers.cpp) and the library's exports (control.cpp).
#pragma once

class VrScenario;

int c2launchScenario10(VrScenario* c, int sceneId);
int c2launchScenario11(VrScenario* c, int sceneId);
int c2launchScenario15(VrScenario* c, int sceneId);
int c2launchScenario16(VrScenario* c, int sceneId);
int c2launchScenario17(VrScenario* c, int sceneId);
int c2launchScenario18(VrScenario* c, int sceneId);
int c2launchScenario19(VrScenario* c, int sceneId);
int c2launchScenario20(VrScenario* c, int sceneId);
int c2launchScenario22(VrScenario* c, int sceneId);
int c2launchScenario23(VrScenario* c, int sceneId);
int c2launchScenario32(VrScenario* c, int sceneId);
int c2launchScenario57(VrScenario* c, int sceneId);
int c2launchScenario59(VrScenario* c, int sceneId);
int c2launchScenario61(VrScenario* c, int sceneId);
int c2launchScenario65(VrScenario* c, int sceneId);
int c2launchScenario68(VrScenario* c, int sceneId);

namespace vrkit {
struct VrLauncher;
}
// The slot table of one of the sixteen scenarios, else null.
const vrkit::VrLauncher* c2launcher(int scenario);

// The exports of Chap02: the frame's three and the map loop.
extern "C" __attribute__((visibility("default"))) int Chap02Entrance(VrScenario* c);
extern "C" __attribute__((visibility("default"))) int Chap02(VrScenario* c);
extern "C" __attribute__((visibility("default"))) int SceneLaunchChap02(VrScenario* c);
extern "C" __attribute__((visibility("default"))) int mainChap02(VrScenario* c);
