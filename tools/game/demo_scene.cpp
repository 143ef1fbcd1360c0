// The demo scenario library "dll\demo.dll": a first scene for the demo game
// folder while the game's own first library is not there. It shows the
// title picture in a viewport over the main view and waits until the
// player confirms closing the game, then ends the scenario.
#include "vr/VrNimbra.h"
#include "vr/VrScenario.h"

namespace {

// A window request as the scenario side sends it: one at a time, and back
// only when the input thread has made the window.
void requestViewport(VrNimbra& engine, const char* name, const char* picture)
{
    VrWindowRequest request;
    request.kind = kVrViewport;
    request.windowName.create(256, name);
    request.placement = VrRect(0, 0, 640, 480);
    request.show = 1;
    request.pictureFile.create(256, picture);
    VrWindow* made = nullptr;
    engine.guiRequestDone.wait(INFINITE);
    engine.guiRequestDone.reset();
    if (!engine.postToInput(TM_CREATE_WINDOW, reinterpret_cast<WPARAM>(&made), reinterpret_cast<LPARAM>(&request))) {
        engine.guiRequestDone.set();
        return;
    }
    engine.guiRequestDone.wait(INFINITE);
}

} // namespace

extern "C" __attribute__((visibility("default"))) int demoScene(VrScenario* context)
{
    VrNimbra* engine = context->engine;
    if (engine != nullptr) {
        requestViewport(*engine, "demoTitle", "dat\\title.MCG");
        engine->quitEvent.wait(INFINITE);
    }
    context->nextFunctionName.clear();
    return 0;
}
