// What the two files of scenario 20 share: the short exchanges between a
// companion and the hero that its picks and returns are made of.
#pragma once

#include <initializer_list>

#include "frame/kit.h"

namespace scenario20 {

// `own` pages of character `id` and `heroPages` of the hero, alternating
// from the character's (the rest of the longer side at the end); each
// side's lines come from its bank in turn.
inline void exchange(VrScenario* c, int id, int own, int heroPages, std::initializer_list<const char*> ownLines,
                     std::initializer_list<const char*> heroLines)
{
    vrkit::bankedRun(c, {{vrkit::cast(id), own, ownLines}, {vrkit::hero(), heroPages, heroLines}});
}

} // namespace scenario20
