// Chapter 3's own speakers: the people who appear in this chapter alone,
// beside the shared cast (frame/cast.h). A block for each group of
// scenarios, each with its labels here and its registered table in
// cast03.cpp, so the trace tests find each label's key.
#pragma once

#include "frame/cast.h"

namespace cast03 {

// Scenario 21, side scenarios 54, 62, 63 and 64
extern const char kS21YoungWoman[];     // the young woman who runs to the new clinic
extern const char kS21Signboard[];      // the clinic's signboard
extern const char kS21Chiropractor[];   // the woman who keeps the clinic
extern const char kS21DemonWoman[];     // the same woman in her true shape
extern const char kS64Voice[];          // character 25 in the shower, before the hero knows her

// Affection scenario 69

// Scenarios 24 to 27, side scenario 66

// Scenarios 28 to 31

// Scenarios 33, 34, 36 and 37

} // namespace cast03
