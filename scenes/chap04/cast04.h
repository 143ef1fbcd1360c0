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

// Scenarios 49 to 52
extern const char k49StableGirl[];       // the girl of the stable, before she gives her name
extern const char k49StableGirlNamed[];  // the same girl under her name
extern const char k49CarrotSeller[];     // the carrot seller at the market
extern const char k49GateGuard[];        // the guard at the palace gate
extern const char k49King[];
extern const char k49Queen[];
extern const char k49Commander[];        // the captain of the guard
extern const char k49Disguised[];        // the captain under his assumed name
extern const char k49Thug[];
extern const char k49RivalOwner[];       // the rival horse owner
extern const char k49RivalHidden[];      // the rival owner before he is known
extern const char k49Henchman[];         // the rival owner's henchman
extern const char k49Announcer[];        // the racecourse's announcer
extern const char k49Commentator[];      // the race's commentator
extern const char k50Adventurer1[];      // the five adventurers who came for the treasure
extern const char k50Adventurer2[];
extern const char k50Adventurer3[];
extern const char k50Adventurer4[];
extern const char k50Adventurer5[];
extern const char k50Stranger[];         // the village chief before he is known
extern const char k50Chief[];            // the village chief
extern const char k50GoblinBoss[];
extern const char k51Client[];           // the woman who commissions the errand
extern const char k51Clerk[];            // the clerk of the jewel shop
extern const char k51Innkeeper[];
extern const char k51Jeweller[];
extern const char k51ThiefBoss[];        // the thieves' boss
extern const char k52Gatekeeper[];       // the gatekeeper of the merchant's house
extern const char k52HouseGuard[];       // a guard of the merchant's house
extern const char k52Merchant[];
extern const char k52Daughter[];         // the merchant's daughter
extern const char k52BoyIntro[];         // the servant boy, as he is introduced
extern const char k52Boy[];              // the servant boy under his name
extern const char k52Adventurer[];       // an adventurer the house hired
extern const char k52Maid[];
extern const char k52Mercenary[];        // a mercenary the house hired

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
