// Chapter 1's control code inside its library: the scenario table's
// launchers (launchers.cpp) and the opening's (control.cpp).
#pragma once

class VrScenario;
namespace vrkit {
struct VrLauncher;
}

int c1launchScenario01(VrScenario* c, int sceneId);
int c1launchScenario02(VrScenario* c, int sceneId);
int c1launchScenario03(VrScenario* c, int sceneId);
int c1launchScenario04(VrScenario* c, int sceneId);
int c1launchScenario05(VrScenario* c, int sceneId);
int c1launchScenario06(VrScenario* c, int sceneId);
int c1launchScenario07(VrScenario* c, int sceneId);
int c1launchScenario08(VrScenario* c, int sceneId);
int c1launchScenario09(VrScenario* c, int sceneId);
int c1launchScenario12(VrScenario* c, int sceneId);
int c1launchScenario13(VrScenario* c, int sceneId);
int c1launchScenario14(VrScenario* c, int sceneId);
// The opening: runs c1scene81_01 whatever the scene id, and nothing else.
int c1launchScenario81(VrScenario* c, int sceneId);

// The slot table of scenario 1-9 or 12-14, else null.
const vrkit::VrLauncher* c1launcher(int scenario);

// The exports of Chap01: the frame's three, the opening and the map loop.
extern "C" __attribute__((visibility("default"))) int Chap01Entrance(VrScenario* c);
extern "C" __attribute__((visibility("default"))) int Chap01(VrScenario* c);
extern "C" __attribute__((visibility("default"))) int SceneLaunchChap01(VrScenario* c);
extern "C" __attribute__((visibility("default"))) int Chap01Opening(VrScenario* c);
extern "C" __attribute__((visibility("default"))) int mainChap01(VrScenario* c);
