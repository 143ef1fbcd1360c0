// The staff roll's entry points (being written).
#include "chap05.h"
#include "vr/VrScenario.h"

void prepareStaffRoll(VrScenario*) {}

int endRoll(VrScenario*) { return 0; }
