// The launchers of chapter 2's sixteen scenarios: one slot table each, run by
// the kit's launcher frame. (Tables to be written from the launcher data.)
#include "chap02.h"
#include "frame/launcher.h"
#include "scenes.h"

const vrkit::VrLauncher* c2launcher(int /*scenario*/) { return nullptr; }

int c2launchScenario10(VrScenario* /*c*/, int /*sceneId*/) { return 0; }
int c2launchScenario11(VrScenario* /*c*/, int /*sceneId*/) { return 0; }
int c2launchScenario15(VrScenario* /*c*/, int /*sceneId*/) { return 0; }
int c2launchScenario16(VrScenario* /*c*/, int /*sceneId*/) { return 0; }
int c2launchScenario17(VrScenario* /*c*/, int /*sceneId*/) { return 0; }
int c2launchScenario18(VrScenario* /*c*/, int /*sceneId*/) { return 0; }
int c2launchScenario19(VrScenario* /*c*/, int /*sceneId*/) { return 0; }
int c2launchScenario20(VrScenario* /*c*/, int /*sceneId*/) { return 0; }
int c2launchScenario22(VrScenario* /*c*/, int /*sceneId*/) { return 0; }
int c2launchScenario23(VrScenario* /*c*/, int /*sceneId*/) { return 0; }
int c2launchScenario32(VrScenario* /*c*/, int /*sceneId*/) { return 0; }
int c2launchScenario57(VrScenario* /*c*/, int /*sceneId*/) { return 0; }
int c2launchScenario59(VrScenario* /*c*/, int /*sceneId*/) { return 0; }
int c2launchScenario61(VrScenario* /*c*/, int /*sceneId*/) { return 0; }
int c2launchScenario65(VrScenario* /*c*/, int /*sceneId*/) { return 0; }
int c2launchScenario68(VrScenario* /*c*/, int /*sceneId*/) { return 0; }
