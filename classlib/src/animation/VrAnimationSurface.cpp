/*
 * Keeps an animation's pictures as a list of frames chosen by frame number. drawFrame and the size
 * queries take any number: one out of range draws nothing or gives 0. frameWidth and frameHeight
 * also give 0 for a slot marked kEmpty, so a caller that clips to those sizes draws nothing for
 * it.
 */
#include "vr/VrAnimationArea.h"

VrAnimationSurface::VrAnimationSurface() : VrVSurface(16, 16), frames(kFrameStep), count(0) {}

VrAnimationSurface::~VrAnimationSurface() = default;

void VrAnimationSurface::drawFrame(VrVSurface& target, int x, int y, int sourceX, int sourceY, int width,
                                   int height, int n)
{
    if (n >= 0 && n < frames.count()) {
        frames.items[n].draw(target, x, y, sourceX, sourceY, width, height);
    }
}

int VrAnimationSurface::frameWidth(int n) const
{
    if (n < 0 || n >= frames.count() || frames.items[n].value == VrAnimationSurfaceContainer::kEmpty) {
        return 0;
    }
    return frames.items[n].frame.width();
}

int VrAnimationSurface::frameHeight(int n) const
{
    if (n < 0 || n >= frames.count() || frames.items[n].value == VrAnimationSurfaceContainer::kEmpty) {
        return 0;
    }
    return frames.items[n].frame.height();
}
