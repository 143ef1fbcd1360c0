/*
 * Defines the global scenario pointer, which starts null until something assigns it.
 */
#include "vr/VrSceneContext.h"

VrScenario* sceneContext = nullptr;
