// Chapter 4's control code inside its library: the scenario table's
// launchers (launchers.cpp) and the library's exports (control.cpp).
#pragma once

class VrScenario;

int c4launchScenario38(VrScenario* c, int sceneId);
int c4launchScenario39(VrScenario* c, int sceneId);
int c4launchScenario40(VrScenario* c, int sceneId);
int c4launchScenario41(VrScenario* c, int sceneId);
int c4launchScenario42(VrScenario* c, int sceneId);
int c4launchScenario43(VrScenario* c, int sceneId);
int c4launchScenario44(VrScenario* c, int sceneId);
int c4launchScenario45(VrScenario* c, int sceneId);
int c4launchScenario46(VrScenario* c, int sceneId);
int c4launchScenario47(VrScenario* c, int sceneId);
int c4launchScenario48(VrScenario* c, int sceneId);
int c4launchScenario49(VrScenario* c, int sceneId);
int c4launchScenario50(VrScenario* c, int sceneId);
int c4launchScenario51(VrScenario* c, int sceneId);
int c4launchScenario52(VrScenario* c, int sceneId);
int c4launchScenario55(VrScenario* c, int sceneId);
int c4launchScenario56(VrScenario* c, int sceneId);
int c4launchScenario58(VrScenario* c, int sceneId);
int c4launchScenario60(VrScenario* c, int sceneId);
int c4launchScenario67(VrScenario* c, int sceneId);
int c4launchScenario70(VrScenario* c, int sceneId);

namespace vrkit {
struct VrLauncher;
}
// The slot table of one of the twenty-one scenarios, else null.
const vrkit::VrLauncher* c4launcher(int scenario);

// The exports of Chap04: the frame's three and the map loop.
extern "C" __attribute__((visibility("default"))) int Chap04Entrance(VrScenario* c);
extern "C" __attribute__((visibility("default"))) int Chap04(VrScenario* c);
extern "C" __attribute__((visibility("default"))) int SceneLaunchChap04(VrScenario* c);
extern "C" __attribute__((visibility("default"))) int mainChap04(VrScenario* c);
