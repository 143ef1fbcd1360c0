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

// Scenario 39 and side scenarios 55 and 56
extern const char k39Innkeeper[];   // the innkeeper of the village inn
extern const char k39Villager[];    // the villager who asks the party to patrol
extern const char k39WomanVoice[];  // the scream in the night
extern const char k39Woman[];       // the woman the black dog attacked
extern const char k39Stranger[];    // the cloaked stranger who hunts the black dog
extern const char k39BlackDog[];    // the black dog
extern const char k56Drunkard[];    // the drunken middle-aged man who mocks character 29
extern const char k56Silence[];     // the caption of a silence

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
