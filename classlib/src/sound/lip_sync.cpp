// Lip-sync calls. No animation class is linked into the library yet, so a
// layer is never given an animation and these have nothing to drive; the
// one-shot stop thread is in place so that the class only fills in the
// three calls marked below.
#include "lip_sync.h"

#include <new>

#include "platform/kernel.h"

namespace vr::sound {

namespace {

// What the one-shot thread uses belongs to it, so a layer that is stopped
// or reloaded meanwhile cannot pull it away.
struct StopOrder {
    VrAnimationArea* animation;
};

void stopNow(VrAnimationArea* animation)
{
    // The animation class's stop with redraw goes here.
    (void)animation;
}

unsigned stopThread(void* argument)
{
    StopOrder* order = static_cast<StopOrder*>(argument);
    stopNow(order->animation);
    delete order;
    return 0;
}

} // namespace

bool animationPlaying(VrAnimationArea* animation)
{
    // The animation class's playing state goes here.
    return animation != nullptr && false;
}

void animationAudible(VrAnimationArea* animation, bool backup)
{
    // The animation class's resume, or play with `backup`, goes here.
    (void)animation;
    (void)backup;
}

void animationSilent(VrAnimationArea* animation)
{
    if (animationPlaying(animation)) {
        // The animation class's pause with redraw goes here.
    }
}

void animationStop(VrAnimationArea* animation, bool asynchronous)
{
    if (!animationPlaying(animation))
        return;
    if (!asynchronous) {
        stopNow(animation);
        return;
    }
    StopOrder* order = new (std::nothrow) StopOrder{animation};
    if (!order)
        return;
    unsigned id = 0;
    const auto handle = reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, stopThread, order, CREATE_SUSPENDED, &id));
    if (!handle) {
        delete order;
        return;
    }
    SetThreadPriority(handle, THREAD_PRIORITY_ABOVE_NORMAL);
    ResumeThread(handle);
    CloseHandle(handle);
}

} // namespace vr::sound
