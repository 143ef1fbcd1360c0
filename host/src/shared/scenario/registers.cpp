// VrScenario's register accessors: the scenes' way to one register of the
// context.
#include "vr/VrScenario.h"

LONG* VrScenario::intRegister(int n) { return intRegs.item(n); }

VrString* VrScenario::strRegister(int n) { return strRegs.item(n); }
