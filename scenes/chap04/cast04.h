// Chapter 4's own speakers: the people who appear in this chapter alone,
// beside the shared cast (frame/cast.h). A block for each group of
// scenarios, each with its labels here and its registered table in
// cast04.cpp, so the trace tests find each label's key.
#pragma once

#include "frame/cast.h"

namespace cast04 {

// Affection scenario 70
extern const char k70OldMan[];      // the old man who asks the hero to pose as his son
extern const char k70OldWoman[];    // his ailing wife
extern const char k70Priest[];      // the priest of the wedding
extern const char k70Townswoman[];  // the woman of the town where character 37 is found

} // namespace cast04
