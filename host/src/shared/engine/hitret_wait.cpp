// The engine's default hit-return wait: the hit-return clip in a small control
// at the bottom-right corner of the rectangle while the engine waits for a
// click or confirm key. Installed as VrHitret's default routine when libvr is
// loaded.
#include "hitret_clip.h"
#include "platform/msgbox.h"
#include "platform/user.h"
#include "vr/VrHitret.h"
#include "vr/VrNimbra.h"
#include "vr/VrWindow.h"
#include "vr/VrWindowRequest.h"

namespace {
constexpr const char* kControlName = "_def_hitret_anime";
constexpr int kMarkSize = 24;

int defaultWait(VrHitretParams& params)
{
    VrWindow* window = params.window;
    VrNimbra* engine = params.engine;
    if (window == nullptr || window->handle == nullptr || !IsWindow(window->handle) || engine == nullptr) {
        MessageBoxA(nullptr, "ヒットレット待ち", "VrHitret - default", MB_SETFOREGROUND | MB_TASKMODAL);
        return 0;
    }
    const VrRect mark(params.rect.right - kMarkSize, params.rect.bottom - kMarkSize, params.rect.right,
                      params.rect.bottom);
    VrWindowRequest request;
    VrWindow* made = nullptr;
    request.send(*engine, &made, kControlName, kVrAnimatedControl, window->name.text(), 1, mark, 0, 0, 0);
    vr::hitret_clip::start(engine->findWindow(kControlName));
    const int result = engine->waitInput(params.time, kVrInputModeConfirm, 0);
    vr::hitret_clip::stop(engine->findWindow(kControlName));
    engine->destroyWindow(kControlName);
    return result;
}

const bool defaultInstalled = (VrHitret::defaultRoutine = &defaultWait, true);

}  // namespace
