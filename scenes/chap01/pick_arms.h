// The standard arms of a companion pick, as chapter 1's scenes use them:
// the picked companion says its line when it is one of the ids offered;
// any other result (an id not offered, 0 from a missing resident) leaves
// the hero's line, or nothing where the pick has no default page.
#pragma once

#include "frame/kit.h"

namespace c1pick {

inline bool listed(const VrCharList& ids, int id)
{
    if (id < 0)
        return false;
    for (int listedId : ids.ids)
        if (listedId == id)
            return true;
    return false;
}

// The arm for an already picked `id`. `heroLine` null: no default page.
inline void standardArm(VrScenario* c, const VrCharList& ids, int id, const char* line, const char* heroLine)
{
    if (listed(ids, id) && vrkit::cast(id) != nullptr)
        vrkit::page(c, vrkit::cast(id), {line});
    else if (heroLine != nullptr)
        vrkit::page(c, vrkit::cast(vrkit::Role::hero), {heroLine});
}

// A pick whose arms are all standard; the picked id.
inline int pickLine(VrScenario* c, const VrCharList& ids, const char* line, const char* heroLine)
{
    const int id = vrkit::pick(c, ids);
    standardArm(c, ids, id, line, heroLine);
    return id;
}

} // namespace c1pick
