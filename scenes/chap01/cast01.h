// Chapter 1's own speakers: the people who appear in this chapter alone,
// beside the shared cast (frame/cast.h), each with its key in cast01.cpp.
//
// The recurring people of the chapter (the first group) are registered, so
// castKey finds their keys. The one-off speakers (the rest, by scenario)
// come as a keyed table of their own, oneOffSpeakers(), which the trace
// tests register when they name those speakers by key; some of them share
// a label (two "？？？", two "男の声", two "少女", two sets of "盗賊Ａ" to
// "Ｃ"), and such a label finds the first key.
#pragma once

#include <span>

#include "frame/cast.h"

namespace cast01 {

// ---- the chapter's people (registered) ----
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

// ---- one-off speakers ----
// The opening.
extern const char kMaid[];
// Scenario 1.
extern const char kHeroAlias[];        // the hero under a second label
extern const char kAcademySorcerer[];
extern const char kClientRole[];       // the client before he gives his name
extern const char kClient[];
extern const char kCreature[];         // the strange creature the hero is sent to find
// Scenario 2.
extern const char kMageRole[];         // the mage before he gives his name
extern const char kMage[];
extern const char kTravellingGirl[];   // character 31 before she gives her name
// Scenario 3.
extern const char kMerchantTrade[];    // the merchant before he gives his name
extern const char kSilence[];          // a page that spells out a silence
// Scenario 4.
extern const char kRabbitGirlVoice[];  // character 26 heard first, then seen
extern const char kRabbitGirl[];
extern const char kCount[];
// Scenario 5.
extern const char kGlassesGirl[];      // character 25 before she tells her name
extern const char kDoctorByName[];     // the doctor once he has shown his profession
extern const char kPriest[];
extern const char kPriestWarrior[];    // character 21 before she tells her name
extern const char kWhiteDog[];         // her companion then
extern const char kRuffianA[];
extern const char kRuffianB[];
extern const char kRuffianC[];
extern const char kHenchmanVoice[];    // the doctor's henchman behind the door
extern const char kHenchman[];         // the same once the hero bursts in
extern const char kNoelaSisterUnnamed[];  // character 25's sister, before she is introduced
extern const char kNoelaSister[];
// Scenario 6.
extern const char kWomanWarrior[];     // character 29 before she joins
extern const char kBandit1[];
extern const char kBandit2[];
extern const char kBandit3[];
extern const char kBanditA[];
extern const char kBanditB[];
extern const char kBanditC[];
extern const char kBanditFighter[];    // the fighter before his speech
extern const char kNobleFighter[];     // the same once he has given his title
extern const char kSmallFry[];
extern const char kBanditGang[];
// Scenario 7.
extern const char kClientUnnamed[];    // the client before the hero has heard of her
extern const char kGuideVoice[];       // the guide while off screen
extern const char kGuideUnnamed[];     // the guide before she has introduced herself
// Scenario 8.
extern const char kAdventurerUnknown[];  // the woman adventurer before the hero knows her again
extern const char kAdventurerHidden[];   // the same before she shows her face
extern const char kElfUnnamed[];       // the elf warrior before the chief calls him by name
extern const char kElfArcher[];
extern const char kElfCaptain[];
extern const char kInnerVoice[];
extern const char kThiefA[];
extern const char kThiefB[];
extern const char kThiefC[];
// Scenario 9.
extern const char kStrangerGirl[];     // character 28 before she has given her name
extern const char kManVoice[];         // the voices behind the door of slot 11
extern const char kWomanVoice[];
extern const char kMasterVoice[];      // the tavern master, heard before he is seen
extern const char kGuardCaptain[];
// Scenario 13.
extern const char kHoodedWoman[];      // the stranger before she gives her name
extern const char kHoodedWomanByName[];
extern const char kHoodlum[];

// The one-off speakers' keys and labels.
std::span<const vrkit::CastMember> oneOffSpeakers();

} // namespace cast01
