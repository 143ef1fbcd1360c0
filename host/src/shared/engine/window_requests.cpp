// Window requests of the scenario side: creation through the input thread,
// destruction by name.
#include "vr/Diagnostic.h"
#include "vr/VrNimbra.h"
#include "vr/VrStopwatch.h"
#include "vr/VrWindowRequest.h"

void VrWindowRequest::send(VrNimbra& engine, VrWindow** result, const char* name, int requestKind,
                           const char* parent, int showFlag, const VrRect& rect, LONG_PTR pictureOrFill,
                           int extraValue, int flag)
{
    engine.waitWhileDragging(50);
    engine.guiRequestDone.wait(INFINITE);
    engine.guiRequestDone.reset();

    windowName.create(VrString::kDefaultBlockSize, name);
    kind = requestKind;
    parentName.create(VrString::kDefaultBlockSize, parent);
    placement.set(rect.left, rect.top, rect.right, rect.bottom);
    show = showFlag;
    draggable = flag;
    movieValue = extraValue;
    if (pictureOrFill >= 0 && pictureOrFill < 256) {
        fill = static_cast<int>(pictureOrFill & 0xFF);
        pictureFile.clear();
    } else {
        pictureFile.create(VrString::kDefaultBlockSize, reinterpret_cast<const char*>(pictureOrFill));
    }

    const HWND top = engine.topLevelWindow(1);
    while (top != nullptr && IsIconic(top)) {
        VrStopwatch pause;
        if (pause.paceOrWait(50, engine.quitEvent.handle) == WAIT_OBJECT_0) {
            // No request goes out, so nothing else would set the event
            // that the next request or window destruction waits for.
            engine.guiRequestDone.set();
            throw ExitScenarioException();
        }
    }
    if (!engine.postToInput(TM_CREATE_WINDOW, reinterpret_cast<WPARAM>(result), reinterpret_cast<LPARAM>(this))) {
        engine.guiRequestDone.set();
        return;
    }
    engine.guiRequestDone.wait(INFINITE);
}

void VrNimbra::destroyWindow(const char* name)
{
    if (name == nullptr) {
        return;
    }
    waitWhileDragging(100);
    guiRequestDone.wait(INFINITE);
    guiRequestDone.reset();
    if (!postToInput(TM_DESTROY_WINDOW, reinterpret_cast<WPARAM>(name), 0)) {
        // No input thread to do it: nothing will set the event, so the
        // next request must not wait for it for ever.
        guiRequestDone.set();
        return;
    }
    guiRequestDone.wait(INFINITE);
}
