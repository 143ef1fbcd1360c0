// Chapter 5's own speakers: the people of the final scenario and of the
// endings, beside the shared cast (frame/cast.h). One plain table,
// registered, so the trace tests find each label's key; a scene file that
// needs a new speaker adds its label here and its row to the table in
// cast05.cpp.
#pragma once

#include "frame/cast.h"

namespace cast05 {

// The final scenario.
extern const char kAntagonist[];      // the man behind the theft and the fortress
extern const char kOfficer[];         // his officer, the thief of the tavern night
extern const char kRival[];           // the adventurer who bars the hero's way
extern const char kMaid[];            // a maid (the mansion; character 37's home)
// The endings.
extern const char kManVoice[];        // ending 0: a voice that calls after the hero
extern const char kOldMan[];          // ending 1's epilogue
extern const char kWoman[];
extern const char kMan[];
extern const char kChild[];           // ending 3's epilogue
extern const char kWorshipper[];
extern const char kCustomerA[];       // ending 4's epilogue
extern const char kCustomerB[];
extern const char kSuitorDisguised[]; // ending 5: character 26's suitor, masked
extern const char kSuitor[];          // the same man under his own name
extern const char kMerchant[];        // ending 6's epilogue
extern const char kFather[];          // ending 9: character 37's parents
extern const char kMother[];
extern const char kBlackA[];          // ending 9's epilogue: three men in black
extern const char kBlackB[];
extern const char kBlackC[];
// The large aircraft and the run to the fortress.
extern const char kAircraftBuilder[];  // the old man who built the aircraft and flies it

} // namespace cast05
