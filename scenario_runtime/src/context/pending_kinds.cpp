// Kinds whose engine parts are not part of this build yet make nothing.
#include "scenario_factories.h"

namespace vr::factories {

VrScenarioObject* makeAnimationObject(VrScenario&, const char*, int, LONG_PTR, LONG_PTR, LONG_PTR)
{
    return nullptr;
}

void relateAnimationArea(VrScenarioObject&, VrScenarioObject&, VrViewport*) {}

}  // namespace vr::factories
