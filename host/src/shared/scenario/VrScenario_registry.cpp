// VrScenario: the object registry (lookup, adding, removal) and window lookup.
#include "platform/text.h"
#include "vr/VrNimbra.h"
#include "vr/VrScenario.h"
#include "vr/VrScenarioObjects.h"

VrScenarioObject* VrScenario::findObject(const char* name, int kind)
{
    if (name == nullptr) {
        return nullptr;
    }
    VrScenarioObject* found = nullptr;
    lock.enter();
    objects.forEach([&](VrScenarioObject* object) {
        // lstrcmpA compares case-sensitively. Returning 0 stops forEach, so the first match wins.
        if (lstrcmpA(object->name().text(), name) == 0) {
            found = object;
            return 0;
        }
        return 1;
    });
    lock.leave();
    // The kind is checked outside the lock. Kind 0 accepts any kind, and a mismatch returns null
    // even though the name exists.
    if (found != nullptr && kind != 0 && found->kind() != kind) {
        return nullptr;
    }
    return found;
}

void* VrScenario::findObjectTarget(const char* name, int kind)
{
    VrScenarioObject* object = findObject(name, 0);
    if (object == nullptr) {
        return nullptr;
    }
    const int actual = object->kind();
    // An object whose kind lies outside OBJECT_KIND_SURFACE..OBJECT_KIND_ANIMATION_AREA has no
    // target here, even with kind 0.
    if ((kind != 0 && actual != kind) || actual < OBJECT_KIND_SURFACE || actual > OBJECT_KIND_ANIMATION_AREA) {
        return nullptr;
    }
    return object->target();
}

void VrScenario::addObject(VrScenarioObject* object, int owned)
{
    lock.enter();
    objects.add(object, owned);
    lock.leave();
}

int VrScenario::remove(const char* name)
{
    if (engine == nullptr) {
        return 0;
    }
    // Objects are checked before windows. The lookup and the removal take the lock separately, and
    // every path returns 0.
    if (VrScenarioObject* object = findObject(name, 0)) {
        lock.enter();
        objects.remove(object);
        lock.leave();
        return 0;
    }
    if (findWindow(name) != nullptr) {
        destroyWindow(name);
    }
    return 0;
}

VrWindow* VrScenario::findWindow(const char* name)
{
    if (engine == nullptr || name == nullptr) {
        return nullptr;
    }
    return engine->findWindow(VrString(name));
}

int VrScenario::waitClick(const char* hitretName, int time)
{
    if (hitretName != nullptr) {
        VrScenarioObject* object = findObject(hitretName, 0);
        if (object == nullptr || object->kind() != OBJECT_KIND_HITRET) {
            return 0;
        }
        // The static_cast relies on the hitret kind check above.
        return static_cast<VrHitret*>(object->target())->wait(time);
    }
    // Without a hitret name, the call waits on the engine's input in confirm mode.
    return engine != nullptr ? engine->waitInput(time, kVrInputModeConfirm, 0) : 0;
}
