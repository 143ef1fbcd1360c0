// What the scene files of scenarios 33, 34, 36 and 37 share: the
// one-command scenes they run as their last steps.
#pragma once

class VrScenario;

// from one_command_scenes.cpp
int destinationScene11000(VrScenario* c);
int destinationScene10200(VrScenario* c);
int destinationScene24200(VrScenario* c);
int destinationScene20300(VrScenario* c);
int destinationScene20400(VrScenario* c);
int mapJumpScene031_21(VrScenario* c);
int mapJumpScene074_10(VrScenario* c);
