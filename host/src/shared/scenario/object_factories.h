// The object factories of VrScenario::create, one a kind (or a family of
// kinds: the animation objects' in animation_factory.cpp, the others in
// object_factories.cpp). Each returns the object made with its arguments applied, or null
// when nothing is made; allocation failure throws NotEnoughMemoryException
// with the kind's source text.
#pragma once

#include "platform/win32_types.h"

class VrScenario;
class VrScenarioObject;

namespace vr::factories {

VrScenarioObject* makeSurface(VrScenario& context, const char* name, LONG_PTR a3, LONG_PTR a4);
VrScenarioObject* makeCursor(VrScenario& context, const char* name, LONG_PTR a3);
VrScenarioObject* makeAnimatedControl(VrScenario& context, const char* name, LONG_PTR a3);
VrScenarioObject* makePrintArea(VrScenario& context, const char* name);
VrScenarioObject* makeHitret(VrScenario& context, const char* name, LONG_PTR a3);
VrScenarioObject* makeClickMap(VrScenario& context, const char* name, LONG_PTR a3, LONG_PTR a4, LONG_PTR a5,
                               LONG_PTR a6, LONG_PTR a7, LONG_PTR a8, LONG_PTR a9);
// Kinds 47 to 50.
VrScenarioObject* makeAnimationObject(VrScenario& context, const char* name, int kind, LONG_PTR a3, LONG_PTR a4,
                                      LONG_PTR a5);

}  // namespace vr::factories
