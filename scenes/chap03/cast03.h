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
extern const char k69Ghost[];      // the ghost let out of the sealed box
extern const char k69Lord[];       // the vampire lord of the mansion
extern const char k69Butler[];     // his skeleton butler
extern const char k69Clerk[];      // the dress shop's clerk
extern const char k69Fortune[];    // the fortune teller of the capital
extern const char k69Gallery[];    // the picture gallery's owner
extern const char k69Academy[];    // a member of the magic academy
extern const char k69Dog[];        // the church's dog

// Scenarios 24 to 27, side scenario 66
extern const char kS24Stranger[];        // the client before he names himself
extern const char kS24FalsePresident[];  // the client under the president's name
extern const char kS24Clerk[];           // the trading-house clerk
extern const char kS24ClerkWary[];       // the same clerk once he grows wary
extern const char kS24Stranger2[];       // the real president before he is named
extern const char kS24President[];       // the real president
extern const char kS24Impostor[];        // the client under his own name
extern const char kS25Thug[];            // the thug who claims the mushroom cave
extern const char kS26Official[];        // the church's official who signs the receipt
extern const char kS66Priestess[];       // the church's priestess, by the name she goes by
extern const char kS66PriestessOwnName[]; // the same priestess under her own name
extern const char kS66Villager[];        // the villager who calls her to an injured child
extern const char kS27Priest[];          // the church's priest who asks for the drug's source
extern const char kS27Mage[];            // the mage at work in the drug factory
extern const char kS27Thug[];            // the thug leader before he is named
extern const char kS27Leader[];          // the thug leader
extern const char kS27Soldier[];         // a soldier of the raid
extern const char kS27Captain[];         // the guard captain

// Scenarios 28 to 31
extern const char kS28NobleFirst[];      // character 36 before his name is known
extern const char kS28Referee[];         // the tournament's referee
extern const char kS28SweetheartVoice[]; // character 36's sweetheart, heard before she is seen
extern const char kS28Sweetheart[];
extern const char kS29InventorFirst[];   // the inventor before he gives his name
extern const char kS29Inventor[];
extern const char kS30WomanFirst[];      // the young woman of the remote house, at first
extern const char kS30Woman[];
extern const char kS31Boy[];             // the village boy
extern const char kS31ProphetFirst[];    // the prophet at his first appearance
extern const char kS31Prophet[];
extern const char kS31Chief[];           // the village chief
extern const char kS31SpiderFirst[];     // the spider monster before it names itself
extern const char kS31Spider[];

// Scenarios 33, 34, 36 and 37
extern const char kS33Messenger[];   // the nobleman's messenger at the tavern
extern const char kS33YoungLord[];   // the nobleman's son
extern const char kS33Voice[];       // character 28 heard before she is seen
extern const char kS34PeddlerFirst[]; // the peddler before the hero knows him
extern const char kS34Stranger[];    // character 38 before she gives her name
extern const char kS36Leader[];      // the sea monsters' leader

} // namespace cast03
