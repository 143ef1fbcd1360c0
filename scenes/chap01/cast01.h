// Chapter 1's own speakers: the people who appear in this chapter alone,
// beside the shared cast (frame/cast.h). The table in cast01.cpp gives each
// its key, and registers it so that the trace tests find the keys.
#pragma once

namespace cast01 {

extern const char kDoctor[];              // the town doctor of scenario 5
extern const char kVillageChief[];        // the chief of scenario 6's village
extern const char kInnkeeper[];           // the guide's father, at the inn of scenario 7
extern const char kInnkeeperWife[];       // the guide's mother, at the same inn
extern const char kElfChief[];            // the elves' chief of scenario 8
extern const char kElfWarrior[];          // the elf who leads the hero to the village (scenario 8)
extern const char kThiefBoss[];           // the thieves' boss of scenarios 6 and 8
extern const char kCountess[];            // the noblewoman of scenario 9's music festival
extern const char kMerchant[];            // the merchant of scenario 3, by his name
extern const char kElderSister[];         // character 24's elder sister
extern const char kGemShopKeeper[];       // the item shop of the neighbouring capital (scenario 12)
extern const char kRivalCustomer[];       // the customer who bids against the hero there
extern const char kShill[];               // the same man, found out as the shopkeeper's shill
extern const char kGemShopKeeperVoice[];  // the shopkeeper heard from another room
extern const char kShillVoice[];          // the shill heard from another room

} // namespace cast01
