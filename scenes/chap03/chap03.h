// Chapter 3's control code inside its library: the scenario table's
// launchers (launchers.cpp) and the library's exports (control.cpp).
#pragma once

class VrScenario;

int c3launchScenario21(VrScenario* c, int sceneId);
int c3launchScenario24(VrScenario* c, int sceneId);
int c3launchScenario25(VrScenario* c, int sceneId);
int c3launchScenario26(VrScenario* c, int sceneId);
int c3launchScenario27(VrScenario* c, int sceneId);
int c3launchScenario28(VrScenario* c, int sceneId);
int c3launchScenario29(VrScenario* c, int sceneId);
int c3launchScenario30(VrScenario* c, int sceneId);
int c3launchScenario31(VrScenario* c, int sceneId);
int c3launchScenario33(VrScenario* c, int sceneId);
int c3launchScenario34(VrScenario* c, int sceneId);
int c3launchScenario36(VrScenario* c, int sceneId);
int c3launchScenario37(VrScenario* c, int sceneId);
int c3launchScenario54(VrScenario* c, int sceneId);
int c3launchScenario62(VrScenario* c, int sceneId);
int c3launchScenario63(VrScenario* c, int sceneId);
int c3launchScenario64(VrScenario* c, int sceneId);
int c3launchScenario66(VrScenario* c, int sceneId);
int c3launchScenario69(VrScenario* c, int sceneId);

namespace vrkit {
struct VrLauncher;
}
// The slot table of one of the nineteen scenarios, else null.
const vrkit::VrLauncher* c3launcher(int scenario);

// The exports of Chap03: the frame's three and the map loop.
extern "C" __attribute__((visibility("default"))) int Chap03Entrance(VrScenario* c);
extern "C" __attribute__((visibility("default"))) int Chap03(VrScenario* c);
extern "C" __attribute__((visibility("default"))) int SceneLaunchChap03(VrScenario* c);
extern "C" __attribute__((visibility("default"))) int mainChap03(VrScenario* c);
