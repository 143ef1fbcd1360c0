// VrLayerSurface: the frame-by-frame members - scrolling, scroll items and
// brightness. The viewport's frame step calls them under its own lock.
#include <algorithm>
#include <vector>

#include "vr/VrLayerSurface.h"

// The start is the current source position, which SCROLL_RESTART returns to. frames counts
// scrollStep calls per move: 3 moves on every third call, and 0 or 1 moves on every call.
void VrLayerSurface::setScroll(int stepX, int stepY, int frames, int flags)
{
    stopScroll();
    scrollFlags = flags;
    scrollStepY = stepY;
    scrollStepX = stepX;
    scrollStartX = sourceX;
    scrollStartY = sourceY;
    scrollFrames = frames;
    scrollCounter = 0;
    scrolling = 1;
}

void VrLayerSurface::stopScroll()
{
    scrolling = 0;
    scrollStepX = 0;
    scrollStepY = 0;
    scrollFlags = 0;
    scrollFrames = 0;
    scrollCounter = 0;
}

namespace {

// One axis after a move; false when the scroll ends on it.
bool settleAxis(int& position, int& step, int limit, int period, bool bounce, bool wrap)
{
    // Bounce clamps to 0..limit and reverses the step. Wrap shifts by one period, so with period
    // 100, -5 becomes 95 and 103 becomes 3. Otherwise the axis ends once it leaves 0..limit.
    if (bounce) {
        if (position < 0) {
            position = 0;
            step = -step;
        } else if (position > limit) {
            position = limit;
            step = -step;
        }
        return true;
    }
    if (wrap) {
        // A period of 0 or less cannot wrap: the axis then ends like an
        // unflagged one instead of dividing by it.
        if (period <= 0) {
            return position >= 0 && position <= limit;
        }
        if (position < 0) {
            position += period;
        } else if (position > period) {
            position -= period;
        }
        return true;
    }
    return position >= 0 && position <= limit;
}

}  // namespace

int VrLayerSurface::scrollStep()
{
    if (scrolling == 0) {
        return 0;
    }
    ++scrollCounter;
    if (scrollCounter < scrollFrames) {
        return 0;
    }
    scrollCounter = 0;
    sourceX += scrollStepX;
    sourceY += scrollStepY;
    // The largest source offset that keeps the rectangle inside the wrap size; for example,
    // wrapWidth 640 with a width of 320 gives 320.
    const int maxX = wrapWidth - (rect.right - rect.left);
    const int maxY = wrapHeight - (rect.bottom - rect.top);
    // Restart sends both axes back to the start once either leaves its range, and the scroll
    // carries on.
    if ((scrollFlags & SCROLL_RESTART) != 0) {
        if (sourceX < 0 || sourceX > maxX || sourceY < 0 || sourceY > maxY) {
            sourceX = scrollStartX;
            sourceY = scrollStartY;
        }
    } else {
        const bool xGoesOn = settleAxis(sourceX, scrollStepX, maxX, wrapWidth, (scrollFlags & SCROLL_BOUNCE_X) != 0,
                                        (scrollFlags & SCROLL_WRAP_X) != 0);
        const bool yGoesOn = settleAxis(sourceY, scrollStepY, maxY, wrapHeight,
                                        (scrollFlags & SCROLL_BOUNCE_Y) != 0, (scrollFlags & SCROLL_WRAP_Y) != 0);
        if (!xGoesOn || !yGoesOn) {
            // Back to where the layer was last drawn, with the steps as they
            // now stand.
            sourceX -= scrollStepX;
            sourceY -= scrollStepY;
            scrolling = 0;
            scrollStepX = 0;
            scrollStepY = 0;
            scrollFlags = 0;
            return 0;
        }
    }
    ++changes;
    if (viewport != nullptr) {
        viewport->layerDirtyRect(rect);
    }
    return 1;
}

void VrLayerSurface::scrollRectStep()
{
    if (scrollRects.count == 0) {
        return;
    }
    // Ended items are collected and removed only after the walk, so the list is not changed while
    // forEach runs over it. animationsActive is cleared once no item remains.
    std::vector<VrLayerScrollItem*> finished;
    scrollRects.forEach([&](VrLayerScrollItem* item) {
        VrRect changed;
        const int goesOn = item->tickInto(changed);
        if (changed.right > changed.left && changed.bottom > changed.top && clipToLayer(changed) != 0 &&
            viewport != nullptr) {
            ++changes;
            viewport->layerDirtyRect(changed);
        }
        if (goesOn == 0) {
            if (viewport != nullptr) {
                viewport->scrollItemEnded(index);
            }
            finished.push_back(item);
        }
        return 1;
    });
    for (VrLayerScrollItem* item : finished) {
        scrollRects.remove(item);  // owned items go with their nodes
    }
    if (scrollRects.count == 0) {
        animationsActive = 0;
    }
}

// Always scales from the unscaled palette, so 50 followed by 100 restores the original colours
// instead of compounding. A request equal to the current brightness does nothing.
void VrLayerSurface::setBrightness(int percent, int repaint)
{
    if (percent == brightness) {
        return;
    }
    percent = std::clamp(percent, 0, 200);
    VrPalette scaled;
    scaled.assign(palette);
    scaled.scaleBrightness(percent, 0, 0);
    brightness = percent;
    image.setColors(scaled.entries, 0, 256);
    ++changes;
    if (viewport != nullptr && repaint != 0) {
        viewport->layerInvalidate(rect, 1);
    }
}
