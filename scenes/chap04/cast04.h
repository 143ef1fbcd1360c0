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

} // namespace cast04
