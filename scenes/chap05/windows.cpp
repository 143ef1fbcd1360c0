// Windows shown and hidden by the staff roll and the deck view.
#include "windows.h"

#include "platform/user.h"
#include "vr/VrNimbra.h"
#include "vr/VrScenario.h"
#include "vr/VrVelmoraView.h"

// Skipped when the window is not found, its handle is null, or IsWindow rejects the handle.
void showNamedWindow(VrScenario* c, const char* name, int command)
{
    VrWindow* window = c->findWindow(name);
    if (window != nullptr && window->handle != nullptr && IsWindow(window->handle)) {
        ShowWindow(window->handle, command);
    }
}

void showMainView(VrScenario* c, int command)
{
    // The view is null when the engine is missing, and the IsWindow check below also covers a
    // destroyed window.
    VrVelmoraView* view = c->engine != nullptr ? c->engine->mainView : nullptr;
    if (view != nullptr && view->handle != nullptr && IsWindow(view->handle)) {
        ShowWindow(view->handle, command);
    }
}
