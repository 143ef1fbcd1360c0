// What the scenes of scenario 12 (the quest gem) share.
#pragma once

#include "frame/kit.h"

namespace scenario12 {

// The companions that a pick or a lone test of these scenes asks about.
inline VrCharList group() { return {21, 23, 24, 25, 26, 27, 28, 29, 30, 31}; }

// The picked id is one of the companions.
inline bool companion(int id) { return vrkit::listed(group(), id); }

// The hero has none of the companions with him.
inline bool heroAlone(VrScenario* c) { return vrkit::alone(c, group()); }

} // namespace scenario12
