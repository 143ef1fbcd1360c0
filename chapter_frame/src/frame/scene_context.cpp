// The library's context pointer (see frame/scene_context.h).
#include "frame/scene_context.h"

VrScenario* sceneContext = nullptr;
