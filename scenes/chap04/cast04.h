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

// Scenarios 38, 40 and 41
extern const char k38Cloaked[];      // the leader of the three strangers at the tower, before he gives his name
extern const char k38CloakedName[];  // the same man by the name he gives
extern const char k38Burly[];        // his burly follower
extern const char k38Short[];        // his short follower
extern const char k40Merchant[];     // the merchant who names the forest of the horned beast
extern const char k40Beast[];        // the horned beast
extern const char k41Rabbit[];       // the rabbit-eared girl who delivers the carrots, before she gives her name
extern const char k41RabbitName[];   // the same girl by her name

} // namespace cast04
