// The hit-return clip.
#include "hitret_clip.h"

#include "platform/movie.h"
#include "vr/VrAnimatedControl.h"

namespace {
constexpr int kHitretClip = 925;  // the host program's AVI resource
}  // namespace

namespace vr::hitret_clip {

void start(VrWindow* window)
{
    // Any window that is not an animated control, null included, is left alone.
    auto* control = dynamic_cast<VrAnimatedControl*>(window);
    if (control == nullptr) {
        return;
    }
    control->open(MAKEINTRESOURCEA(kHitretClip));
    control->play(-1, -1, -1);
}

void stop(VrWindow* window)
{
    auto* control = dynamic_cast<VrAnimatedControl*>(window);
    if (control == nullptr) {
        return;
    }
    // ACM_STOP is sent only to a live control with a clip open; close runs in every case.
    if (control->opened != 0 && control->handle != nullptr && IsWindow(control->handle)) {
        SendMessageA(control->handle, ACM_STOP, 0, 0);
    }
    control->close();
}

}  // namespace vr::hitret_clip
