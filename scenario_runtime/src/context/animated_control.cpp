// The animated control's clip operations, and the scenario object of kind 43.
#include <new>

#include "platform/movie.h"
#include "vr/Diagnostic.h"
#include "vr/VrAnimatedControl.h"
#include "vr/VrNimbra.h"
#include "vr/VrScenario.h"
#include "vr/VrScenarioFactories.h"
#include "vr/VrScenarioObjects.h"

LRESULT VrAnimatedControl::open(LPCSTR clip)
{
    close();
    opened = handle != nullptr ? static_cast<int>(SendMessageA(handle, ACM_OPENA, 0, reinterpret_cast<LPARAM>(clip)))
                               : 0;
    return opened;
}

void VrAnimatedControl::close()
{
    if (opened != 0 && handle != nullptr && IsWindow(handle)) {
        SendMessageA(handle, ACM_OPENA, 0, 0);
        opened = 0;
    }
}

LRESULT VrAnimatedControl::play(int from, int to, int repeat)
{
    if (opened == 0 || handle == nullptr) {
        return 0;
    }
    if (notYetShown != 0) {
        ShowWindow(handle, SW_SHOWNORMAL);
        notYetShown = 0;
    }
    const LPARAM frames = static_cast<LPARAM>((static_cast<DWORD>(to) << 16) | (static_cast<DWORD>(from) & 0xFFFF));
    return SendMessageA(handle, ACM_PLAY, static_cast<WPARAM>(repeat), frames);
}

VrAnimatedControlObject::VrAnimatedControlObject(const char* name, HWND parent)
    : VrScenarioObject(name), control(parent, name, VrRect())
{
}
VrAnimatedControlObject::~VrAnimatedControlObject() = default;
int VrAnimatedControlObject::kind() { return OBJECT_KIND_ANIMATED_CONTROL; }
void* VrAnimatedControlObject::target() { return &control; }

namespace vr::factories {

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
    auto* object = new (std::nothrow) VrAnimatedControlObject(name, parent);
    if (object == nullptr) {
        throw NotEnoughMemoryException("VrScenario - create:animatedControl");
    }
    return object;
}

}  // namespace vr::factories
