// VrLayerViewport: the frame thread (scrolling layers, scroll items,
// per-frame callbacks, one redraw a frame) and the operations around it -
// scroll set-up, dirty rectangles, effects over several layers, brightness
// fades.
#include <algorithm>

#include "vr/VrLayerViewport.h"
#include "vr/VrStopwatch.h"

int VrLayerViewport::isFrameThreadRunning()
{
    return frameThread.isAlive() != 0 ? 1 : 0;
}

int VrLayerViewport::startFrameThread(int interval)
{
    // A running thread counts as success, and its interval is left as it is.
    if (isFrameThreadRunning() != 0) {
        return 1;
    }
    setFrameInterval(interval);
    frameStop = 0;
    // Reports whether the thread really started.
    frameThread.start(&VrLayerViewport::frameThreadProc, this, 0);
    return isFrameThreadRunning();
}

void VrLayerViewport::stopThread()
{
    // frameStep reads frameStop under viewLock, so the caller must not hold viewLock here, or the
    // wait would never end.
    frameStop = 1;
    if (frameThread.handle != nullptr) {
        frameThread.wait(INFINITE);
    }
}

int VrLayerViewport::setFrameInterval(int ms)
{
    viewLock.enter();
    const int previous = frameInterval;
    frameInterval = ms;
    viewLock.leave();
    return previous;
}

unsigned VrLayerViewport::frameThreadProc(void* argument)
{
    auto* viewport = static_cast<VrLayerViewport*>(argument);
    viewport->viewLock.enter();
    // The interval is read once for the first frame; after that, frameStep hands back the current
    // one.
    int interval = viewport->frameInterval;
    viewport->viewLock.leave();
    VrStopwatch watch;
    for (int running = 1; running != 0;) {
        // Each frame lasts at least the interval, counted from the lap and including the step's
        // own work; a negative interval counts as 0.
        watch.lap();
        running = viewport->frameStep(interval);
        watch.pace(static_cast<DWORD>(std::max(interval, 0)));
    }
    return 0;
}

int VrLayerViewport::frameStep(int& interval)
{
    viewLock.enter();
    // The stop is checked under the lock, so a stop set between frames ends the loop before any
    // layer is touched.
    if (frameStop != 0) {
        viewLock.leave();
        return 0;
    }
    for (VrLayerSurface& layer : layers) {
        layer.scrollStep();
        layer.scrollRectStep();
    }
    // Callbacks run on the frame thread with viewLock held.
    for (const FrameCallbackSlot& slot : frameCallbacks) {
        if (slot.function != nullptr) {
            slot.function(this, slot.argument);
        }
    }
    // One redraw a frame draws everything that the scrolls and callbacks dirtied.
    redraw(1);
    interval = frameInterval;
    viewLock.leave();
    return 1;
}

void VrLayerViewport::setFrameCallback(int index, FrameCallback function, void* argument)
{
    if (index < 0 || index >= kFrameCallbacks) {
        return;
    }
    viewLock.enter();
    // The slot is replaced under the lock, so frameStep never sees a half-written pair.
    frameCallbacks[index] = FrameCallbackSlot{function, argument};
    viewLock.leave();
}

void VrLayerViewport::clearFrameCallback(int index)
{
    setFrameCallback(index, nullptr, nullptr);
}

void VrLayerViewport::setLayerScroll(int index, int stepX, int stepY, int period, int flags)
{
    if (layerUsed(index) == 0) {
        return;
    }
    viewLock.enter();
    layers[index].setScroll(stepX, stepY, period, flags);
    viewLock.leave();
}

void VrLayerViewport::addDirtyRect(const VrRect& rect)
{
    viewLock.enter();
    dirtyRegion.add(rect);
    viewLock.leave();
}

void VrLayerViewport::invalidateLayer(int index, int repaint)
{
    if (index < 0 || index >= kLayers) {
        return;
    }
    viewLock.enter();
    const VrRect area(layers[index].rect);
    invalidate(area, repaint);
    viewLock.leave();
}

void VrLayerViewport::effectOverLayers(int effect, int a, int b, int c, int d)
{
    VrRect area;
    viewLock.enter();
    for (int index : {a, b, c, d}) {
        // layerUsed also checks the range, so unused or out-of-range indices add nothing.
        if (layerUsed(index) != 0) {
            area.unite(layers[index].rect);
        }
    }
    viewLock.leave();
    rectEffect(area, effect);
}

void VrLayerViewport::fadeLayerBrightness(int index, int percent, int steps, int msPerStep)
{
    if (layerUsed(index) == 0) {
        return;
    }
    VrLayerSurface& layer = layers[index];
    // At least one step keeps the division safe, and the target is clamped to 0 to 200.
    steps = std::max(steps, 1);
    const int target = std::clamp(percent, 0, 200);
    viewLock.enter();
    const int start = layer.brightness;
    viewLock.leave();
    // For example, a start of 100, a target of 40 and 4 steps give a delta of -15: 85, 70 and 55,
    // then 40 at the end.
    int delta = (target - start) / steps;
    // The colour table is rewritten under viewLock: a running frame thread
    // may be composing the same layer.
    auto set = [&](int value) {
        viewLock.enter();
        layer.setBrightness(value, 1);
        viewLock.leave();
    };
    if (target > start) {
        // The integer division gives 0 when the distance is smaller than steps, and then each step
        // moves by 1. For example, 100 to 103 over 10 steps sets 101 and 102, then 103.
        delta = delta == 0 ? 1 : delta;
        for (int v = start + delta; v < target; v += delta) {
            VrStopwatch watch;
            set(v);
            watch.pace(static_cast<DWORD>(std::max(msPerStep, 0)));
        }
    } else if (target < start) {
        delta = delta == 0 ? -1 : delta;
        for (int v = start + delta; v > target; v += delta) {
            VrStopwatch watch;
            set(v);
            watch.pace(static_cast<DWORD>(std::max(msPerStep, 0)));
        }
    }
    set(target);
}
