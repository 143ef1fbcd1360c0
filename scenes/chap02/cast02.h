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

} // namespace cast02
