// The one-command scenes: each issues one game-system command with fixed
// values (a destination, a map shown at an entry, a jump to a place) unless
// REG_ABORT is set. Several chapter libraries name the same scenes; each is
// written once here and linked into every library that runs it.
// Sources: src/kit/one_command_scenes.cpp.
#pragma once

class VrScenario;

int destinationScene10100(VrScenario* c);
int destinationScene10200(VrScenario* c);
int destinationScene10300(VrScenario* c);
int destinationScene10600(VrScenario* c);
int destinationScene11000(VrScenario* c);
int destinationScene11500(VrScenario* c);
int destinationScene20700(VrScenario* c);
int destinationScene20800(VrScenario* c);
int destinationScene21400(VrScenario* c);
int destinationScene24200(VrScenario* c);
int mapJumpScene038_256(VrScenario* c);
int mapJumpScene404_25(VrScenario* c);
int mapShowScene115_0_4_0_0(VrScenario* c);
int mapShowScene124_0_3_1_0(VrScenario* c);
int mapShowScene127_0_7_3_0(VrScenario* c);
int mapShowScene51_1_0_7_0(VrScenario* c);
int mapShowScene60_0_1_0_0(VrScenario* c);
int mapShowScene62_8_20_1_0(VrScenario* c);
int mapShowScene69_6_20_1_0(VrScenario* c);
int mapShowScene70_0_1_5_0(VrScenario* c);
int mapShowScene70_6_22_1_0(VrScenario* c);
int mapShowScene76_0_1_0_0(VrScenario* c);
int mapShowScene76_0_1_8_0(VrScenario* c);
int mapShowScene76_0_1_9_0(VrScenario* c);
int mapShowScene78_0_1_10_0(VrScenario* c);
int mapShowScene78_0_1_1_0(VrScenario* c);
int mapShowScene78_0_3_2_0(VrScenario* c);
