// What the scenes of scenarios 24 to 27 and side scenario 66 share: the
// companion list that their picks and alone tests ask about.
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
