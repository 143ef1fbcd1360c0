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

// Scenarios 24 to 27, side scenario 66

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

} // namespace cast03
