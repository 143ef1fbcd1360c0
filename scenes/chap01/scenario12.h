// What the scenes of scenario 12 (the quest gem) share.
#pragma once

#include "frame/commands.h"

namespace scenario12 {

// The companions that a pick or a lone test of these scenes asks about.
inline VrCharList group() { return {21, 23, 24, 25, 26, 27, 28, 29, 30, 31}; }

// The hero has none of the companions with him.
inline bool heroAlone(VrScenario* c) { return isAlone(c, group()) == 1; }

} // namespace scenario12
