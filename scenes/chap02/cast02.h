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
