// The context's reset and its synchronous window destruction: both reach
// the engine's input thread, so the engine must still run.
#include <cstring>

#include "vr/VrNimbra.h"
#include "vr/VrScenario.h"

namespace {

// Destroys, one by one, every registered window of `kind` by name.
void destroyWindowsOfKind(VrScenario& context, int kind)
{
    VrWindow* previous = nullptr;
    for (;;) {
        VrWindow* window = context.engine->findWindowByKind(kind);
        // Without an input thread nothing is destroyed: stop rather than
        // ask again for ever.
        if (window == nullptr || window == previous || !context.engine->inputThread.isAlive())
            return;
        previous = window;
        // The name must outlive the request; the window's own string goes
        // with the window on the input thread.
        const VrString name(window->name);
        context.destroyWindow(name.text());
    }
}

} // namespace

void VrScenario::reset()
{
    lock.enter();
    waveMixer.stop();
    midi.stop(0, 2000);
    cdAudio.stop();
    objects.forEach([](VrScenarioObject* object) {
        if (object->kind() == 49)
            object->stopForReset();
        return 1;
    });
    if (engine != nullptr) {
        destroyWindowsOfKind(*this, kVrPopupViewport);
        destroyWindowsOfKind(*this, kVrLayerViewport);
        destroyWindowsOfKind(*this, kVrViewport);
    }
    objects.clearAll();
    nextLibraryName.clear();
    nextFunctionName.clear();
    lock.leave();
}

void VrScenario::destroyWindow(const char* windowName)
{
    if (engine == nullptr || windowName == nullptr)
        return;
    engine->destroyWindow(windowName);
}
