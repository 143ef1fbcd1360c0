// What the scenes of scenarios 24 to 27 and side scenario 66 share: the
// companion list that their picks and alone tests ask about, and the
// one-command scenes they run as their last steps.
#pragma once

#include "frame/kit.h"

class VrScenario;

namespace scenarios24_27 {

// Every companion who can travel with the hero, in the order the picks
// and alone tests list them.
constexpr int kCompanions[] = {21, 23, 24, 25, 26, 27, 28, 29, 30, 31};
inline VrCharList everyone() { return {21, 23, 24, 25, 26, 27, 28, 29, 30, 31}; }

// The picked id is one of the companions.
inline bool companion(int id) { return vrkit::listed(everyone(), id); }

// The hero has none of the companions with him.
inline bool heroAlone(VrScenario* c) { return vrkit::alone(c, everyone()); }

} // namespace scenarios24_27

// from one_command_scenes.cpp
int destinationScene10300(VrScenario* c);
int destinationScene11000(VrScenario* c);
int destinationScene10700(VrScenario* c);
int destinationScene12000(VrScenario* c);
int destinationScene21100(VrScenario* c);
int mapJumpScene038_235(VrScenario* c);
int mapJumpScene421_3(VrScenario* c);
