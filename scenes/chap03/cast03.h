// Chapter 3's own speakers: the people who appear in this chapter alone,
// beside the shared cast (frame/cast.h). A block for each group of
// scenarios, each with its labels here and its registered table in
// cast03.cpp, so the trace tests find each label's key.
#pragma once

#include "frame/cast.h"

namespace cast03 {

// Scenario 21, side scenarios 54, 62, 63 and 64

// Affection scenario 69

// Scenarios 24 to 27, side scenario 66

// Scenarios 28 to 31

// Scenarios 33, 34, 36 and 37
extern const char kS33Messenger[];   // the nobleman's messenger at the tavern
extern const char kS33YoungLord[];   // the nobleman's son
extern const char kS33Voice[];       // character 28 heard before she is seen
extern const char kS34PeddlerFirst[]; // the peddler before the hero knows him
extern const char kS34Stranger[];    // character 38 before she gives her name
extern const char kS36Leader[];      // the sea monsters' leader

} // namespace cast03
