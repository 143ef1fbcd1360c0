// Kinds whose engine parts are not part of this build yet make nothing.
#include "scenario_factories.h"

namespace vr::factories {

VrScenarioObject* makeAnimatedControl(VrScenario&, const char*, LONG_PTR)
{
    return nullptr;
}

VrScenarioObject* makeAnimationObject(VrScenario&, const char*, int, LONG_PTR, LONG_PTR, LONG_PTR)
{
    return nullptr;
}

}  // namespace vr::factories
