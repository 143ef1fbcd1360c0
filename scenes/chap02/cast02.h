// Chapter 2's own speakers: the people who appear in this chapter alone,
// beside the shared cast (frame/cast.h). One plain table, registered, so
// the trace tests find each label's key; a scene file that needs a new
// speaker adds its label here and its row to the table in cast02.cpp.
#pragma once

#include "frame/cast.h"

namespace cast02 {

extern const char kUnknown[];           // a speaker the hero cannot yet see or name
extern const char kVillageDoctor[];     // the doctor of the village by the forest
extern const char kVillageShopKeeper[]; // the keeper of that village's general store
// Scenario 10, the lottery.
extern const char kShopKeeper[];     // the keeper of the village item shop
extern const char kCustomer[];       // the customer who buys ten medicines
extern const char kLuckyCustomer[];  // the shill while he poses as a customer
extern const char kShill[];          // the same man once he is found out
// Scenario 11, the manor.
extern const char kMaid[];
extern const char kLadyVoice[];      // character 37's mother before she is named
extern const char kLady[];           // character 37's mother
// Scenarios 18, 19 and 20.
extern const char kHeroAlias[];      // the hero under the name he gives in the thief's tavern
extern const char kDancer[];         // character 28 under her assumed name
extern const char kDancerStage[];    // the same name as the tavern calls her on the stage
extern const char kThief[];          // the scar-faced thief
extern const char kThiefDrunk[];     // the thief as a drunk at the bar, before he is known
extern const char kBartender[];
extern const char kWaitress[];
extern const char kMansionGuard[];   // the guard at the count's gate
extern const char kStranger[];       // character 35 before he gives his name
extern const char kCountVoice[];     // the count before he is known
extern const char kCount[];
extern const char kCountTitled[];
extern const char kPrincessVoice[];
extern const char kPrincess[];
extern const char kMarquis[];        // the princess's father
extern const char kKing[];
extern const char kQueen[];
extern const char kDuke[];
extern const char kAcademyMage[];    // the mage of the academy who posted the request

// Scenarios 22, 23 and 32.
extern const char kStrangeGirl[];    // the look-alike girl before she gives her name
extern const char kLookAlike[];      // the look-alike girl of scenario 22
extern const char kPriest[];         // the priest of character 21's church
extern const char kThugA[];
extern const char kThugB[];
extern const char kThugC[];
extern const char kQuarterMan[];     // a man of the pleasure quarter
extern const char kBoy1[];           // the orphanage children
extern const char kBoy2[];
extern const char kBoy3[];
extern const char kBoys[];           // the three boys together
extern const char kGirl1[];
extern const char kGirl2[];
extern const char kDirector[];       // the orphanage director
extern const char kMage[];           // scenario 23's client
extern const char kInnkeeper[];      // the innkeeper of the northern village
extern const char kFoxCub[];
extern const char kHunterA[];        // the poachers
extern const char kHunterB[];
extern const char kHunterC[];
extern const char kHunterD[];
extern const char kHunterVoiceA[];   // the poachers heard before they are seen
extern const char kHunterVoiceB[];
extern const char kHunterVoiceC[];
// Scenarios 15, 16 and 17.
extern const char kStreetVendor[];   // the vendor of the locked box
extern const char kRiddleDoor[];     // the talking rock door of the dungeon
extern const char kKingVoice[];      // the ghost king, heard and never seen
extern const char kVillagePriest[];  // the priest of the village the mansion's master troubles
extern const char kSkeleton[];       // the skeleton at the mansion's door, before he says who he is
extern const char kButler[];         // the same skeleton, the mansion's butler
extern const char kMansionMaster[];  // character 34 before the party knows his name
extern const char kGirlVoice[];      // the girl sent out as the sacrifice, heard first
extern const char kSacrificeGirl[];  // the same girl, seen
extern const char kTraderVoice[];    // the slave trader, heard through a wall
extern const char kSorcererVoice[];  // the sorcerer, heard through a wall
extern const char kTraderRole[];     // the slave trader before he gives his name
extern const char kSorcererRole[];   // the sorcerer before he gives his name
extern const char kTrader[];
extern const char kSorcerer[];
extern const char kTraderBones[];    // the slave trader made a skeleton servant
extern const char kSorcererBones[];  // the sorcerer made a skeleton servant
extern const char kTraderAndSorcerer[];  // the two speaking at once
extern const char kElder[];          // the chief of the village with the dark priest
extern const char kDarkPriest[];     // that village's new priest
extern const char kDarkPriestTitle[];  // the same, under his title
extern const char kGateGuard[];      // a guard at either of the village's gates
extern const char kGateGuardIdle[];  // the same guard, idling

} // namespace cast02
