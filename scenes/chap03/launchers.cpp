// The launchers of chapter 3's nineteen scenarios. Not filled in yet: each
// launcher plays nothing and no scenario has a slot table.
#include "chap03.h"
#include "frame/launcher.h"

int c3launchScenario21(VrScenario*, int) { return 0; }
int c3launchScenario24(VrScenario*, int) { return 0; }
int c3launchScenario25(VrScenario*, int) { return 0; }
int c3launchScenario26(VrScenario*, int) { return 0; }
int c3launchScenario27(VrScenario*, int) { return 0; }
int c3launchScenario28(VrScenario*, int) { return 0; }
int c3launchScenario29(VrScenario*, int) { return 0; }
int c3launchScenario30(VrScenario*, int) { return 0; }
int c3launchScenario31(VrScenario*, int) { return 0; }
int c3launchScenario33(VrScenario*, int) { return 0; }
int c3launchScenario34(VrScenario*, int) { return 0; }
int c3launchScenario36(VrScenario*, int) { return 0; }
int c3launchScenario37(VrScenario*, int) { return 0; }
int c3launchScenario54(VrScenario*, int) { return 0; }
int c3launchScenario62(VrScenario*, int) { return 0; }
int c3launchScenario63(VrScenario*, int) { return 0; }
int c3launchScenario64(VrScenario*, int) { return 0; }
int c3launchScenario66(VrScenario*, int) { return 0; }
int c3launchScenario69(VrScenario*, int) { return 0; }

const vrkit::VrLauncher* c3launcher(int) { return nullptr; }
