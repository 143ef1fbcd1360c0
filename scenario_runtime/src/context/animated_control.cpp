// The scenario object of kind 43, the animated control, and its factory.
#include <new>

#include "vr/Diagnostic.h"
#include "vr/VrAnimatedControl.h"
#include "vr/VrNimbra.h"
#include "vr/VrScenario.h"
#include "vr/VrScenarioFactories.h"
#include "vr/VrScenarioObjects.h"

VrAnimatedControlObject::VrAnimatedControlObject(const char* name, HWND parent)
    : VrScenarioObject(name), control(parent, name, VrRect())
{
}
VrAnimatedControlObject::~VrAnimatedControlObject() = default;
int VrAnimatedControlObject::kind() { return OBJECT_KIND_ANIMATED_CONTROL; }
void* VrAnimatedControlObject::target() { return &control; }

namespace vr::factories {

// a3 carries a parent window name as a pointer. A null name uses the application window. An
// unknown name, or a parent with no handle, makes nothing and returns null. A failed allocation
// throws instead of returning null.
VrScenarioObject* makeAnimatedControl(VrScenario& context, const char* name, LONG_PTR a3)
{
    const char* parentName = reinterpret_cast<const char*>(a3);
    HWND parent = nullptr;
    if (parentName == nullptr) {
        parent = context.engine->appWindow.handle;
    } else if (VrWindow* window = context.findWindow(parentName)) {
        parent = window->handle;
    }
    if (parent == nullptr) {
        return nullptr;
    }
    // nothrow makes a failed allocation return null, which is turned into the engine's own
    // exception just below.
    auto* object = new (std::nothrow) VrAnimatedControlObject(name, parent);
    if (object == nullptr) {
        throw NotEnoughMemoryException("VrScenario - create:animatedControl");
    }
    return object;
}

}  // namespace vr::factories
