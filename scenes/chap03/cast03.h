// Chapter 3's own speakers: the people who appear in this chapter alone,
// beside the shared cast (frame/cast.h). A block for each group of
// scenarios, each with its labels here and its registered table in
// cast03.cpp, so the trace tests find each label's key.
#pragma once

#include "frame/cast.h"

namespace cast03 {

// Scenario 21, side scenarios 54, 62, 63 and 64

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

// Scenarios 28 to 31

// Scenarios 33, 34, 36 and 37

} // namespace cast03
