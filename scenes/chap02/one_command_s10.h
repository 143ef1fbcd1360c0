// The one-command scenes that scenarios 10 and 11 run in turn (each also
// fills a launcher slot): one game-system command with fixed values unless
// REG_ABORT is set, named after those values.
#pragma once

class VrScenario;

int destinationScene11000(VrScenario* c);
int destinationScene11600(VrScenario* c);
int mapJumpScene038_233(VrScenario* c);
int mapShowScene71_0_1_3_0(VrScenario* c);
