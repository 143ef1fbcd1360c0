// Lip-sync calls: a layer's blocks drive its animation area, which plays
// while they are audible, pauses on the first frames while they are silent
// and stops when the sound ends.
#include "lip_sync.h"

#include <new>

#include "platform/kernel.h"
#include "vr/VrAnimationArea.h"

namespace vr::sound {

namespace {

// What the one-shot thread uses belongs to it, so a layer that is stopped
// or reloaded meanwhile cannot pull it away; the area counts the stop as
// pending until it is done, and is not destroyed before.
struct StopOrder {
    VrAnimationArea* animation;
};

void stopNow(VrAnimationArea* animation) { animation->stop(1); }

unsigned stopThread(void* argument)
{
    StopOrder* order = static_cast<StopOrder*>(argument);
    VrAnimationArea* animation = order->animation;
    delete order;
    stopNow(animation);
    --animation->pendingStops;  // the last touch of the area
    return 0;
}

} // namespace

bool animationPlaying(VrAnimationArea* animation)
{
    return animation != nullptr && animation->isPlaying() != 0;
}

void animationAudible(VrAnimationArea* animation, bool backup)
{
    if (animation == nullptr) {
        return;
    }
    if (animationPlaying(animation)) {
        animation->resume();
    } else {
        animation->play(backup ? 1 : 0);
    }
}

void animationSilent(VrAnimationArea* animation)
{
    if (animationPlaying(animation)) {
        animation->pause(1);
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
    ++animation->pendingStops;
    unsigned id = 0;
    const auto handle = reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, stopThread, order, CREATE_SUSPENDED, &id));
    if (!handle) {
        --animation->pendingStops;
        delete order;
        return;
    }
    SetThreadPriority(handle, THREAD_PRIORITY_ABOVE_NORMAL);
    ResumeThread(handle);
    CloseHandle(handle);
}

} // namespace vr::sound
