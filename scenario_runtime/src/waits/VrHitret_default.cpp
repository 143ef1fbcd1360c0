// VrHitret: the default wait routine.
#include "platform/msgbox.h"
#include "platform/user.h"
#include "vr/VrHitret.h"
#include "vr/VrWindow.h"

// Returns 0 on every path; a task-modal message box is shown only when the window is missing or
// dead, or no engine is set.
int VrHitret::defaultWait(VrHitretParams& params)
{
    if (params.window == nullptr || params.window->handle == nullptr || !IsWindow(params.window->handle) ||
        params.engine == nullptr) {
        MessageBoxA(nullptr, "ヒットレット待ち", "VrHitret - default", MB_SETFOREGROUND | MB_TASKMODAL);
        return 0;
    }
    return 0;
}
