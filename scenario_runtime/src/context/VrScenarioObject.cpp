/*
 * Base scenario object: the name goes to its class tag, and by default it has no target and
 * nothing to stop on reset.
 */
#include "vr/VrScenarioObject.h"

VrScenarioObject::VrScenarioObject() = default;

VrScenarioObject::VrScenarioObject(const char* name) : VrClassTag(name) {}

VrScenarioObject::~VrScenarioObject() = default;

void* VrScenarioObject::target() { return nullptr; }

void VrScenarioObject::stopForReset() {}
