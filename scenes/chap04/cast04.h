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

// Scenarios 42 and 46 to 48
extern const char k42Merchant[];       // the merchant who sends the hero for the sword
extern const char k42Alchemist[];      // the alchemist who forged it
extern const char k42Innkeeper[];      // the innkeeper of the town of the killings
extern const char k42Scream[];         // the man's scream in the night
extern const char k42GuardCaptain[];   // the captain of the town guard
extern const char k42CaptainVoice[];   // his voice, from afar
extern const char k42BlackArmour[];    // the man in black armour
extern const char k42Sword[];          // the cursed sword speaking
extern const char k42Possessed[];      // character 29 while the sword speaks through her
extern const char k42Silence[];        // a page of silence
extern const char k46OldWoman[];       // the old woman of the arc of scenarios 46 to 48
extern const char k46VillageBartender[];  // the tavern of the old woman's village
extern const char k46TownBartender[];  // the second town's tavern
extern const char k46ThirdBartender[]; // the third town's tavern
extern const char k46Stranger[];       // the gravekeeper before she names herself
extern const char k46Gravekeeper[];    // the dragon's gravekeeper
extern const char k46Adventurer[];     // the leader of the rival party
extern const char k46Henchmen[];       // his followers
extern const char k46RearHenchmen[];   // his followers, from the back
extern const char k47CrystalBall[];    // the crystal ball of the labyrinth
extern const char k47HeroAnd31[];      // the hero and character 31 together
extern const char k48VillageWoman[];   // the old woman's neighbour
extern const char k48Priest[];         // the village priest
extern const char k48Letter[];         // the old woman's letter

} // namespace cast04
