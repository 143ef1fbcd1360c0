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

// Scenarios 43 to 45
extern const char k43Chieftain[];        // the chieftain of character 27's village
extern const char k43Lookout[];          // the village's lookout at the fruit tree
extern const char k44Sister[];           // character 25's little sister
extern const char k44Clerk[];            // the clerk of the boutique
extern const char k45Vendor[];           // the street vendor of the doll
extern const char k45VendorUnnamed[];    // the vendor's voice before it is named
extern const char k45Gatekeeper[];       // the gatekeeper of the home town
extern const char k45SnowGatekeeper[];   // the gatekeeper of the snowy town
extern const char k45SnowInnkeeper[];    // the innkeeper of the snowy town
extern const char k45LakeMan[];          // the man at the frozen lake

} // namespace cast04
