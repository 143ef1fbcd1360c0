// VrLayerViewport: choosing a transition effect by its code, the fade-in of
// a layer, and the effects over a rectangle.
#include <algorithm>

#include "rect_effects.h"
#include "vr/VrLayerViewport.h"
#include "vr/VrStopwatch.h"
#include "vr/VrVSurface.h"

void VrLayerViewport::runEffect(int index, int effect)
{
    if (layerUsed(index) == 0) {
        return;
    }
    VrLayerSurface& layer = layers[index];
    // Effect 9 fades the layer in; the other codes are sorted into ranges below.
    if (effect == 9) {
        fadeIn(layer);
        return;
    }
    // These codes bring in pendingPicture, so without it the layer is only redrawn.
    const bool pendingEffect = (effect >= 26 && effect <= 37) || (effect >= 60 && effect <= 63);
    if (pendingEffect && pendingPicture == nullptr) {
        // Nothing to bring in: show the layer as it stands.
        invalidateLayer(index, 1);
        return;
    }
    if (effect >= 26 && effect <= 27) {
        splitOpen(layer, effect);
    } else if (effect >= 28 && effect <= 29) {
        splitClose(layer, effect);
    } else if (effect >= 30 && effect <= 37) {
        slideIn(layer, effect);
    } else if (effect >= 60 && effect <= 63) {
        turn(layer, effect);
    } else {
        // The rectangle is copied under the lock, and the effect runs without holding it.
        viewLock.enter();
        const VrRect area(layer.rect);
        viewLock.leave();
        rectEffect(area, effect);
    }
}

void VrLayerViewport::fadeIn(VrLayerSurface& layer)
{
    viewLock.enter();
    const int start = layer.blendLevel;
    const VrRect area(layer.rect);
    // blendLevel runs from 0 to 16; a level outside that range leaves the layer alone.
    if (start < 0 || start > 16) {
        viewLock.leave();
        return;
    }
    // While drawing is suspended, the final level is set and the area queued, with no stepping.
    if (drawCount < 0) {
        layer.blendLevel = 16;
        dirtyRegion.add(area);
        viewLock.leave();
        return;
    }
    viewLock.leave();
    // Steps by 2, one step about every 100 ms: starting at 0 it shows 0, 2, ..., 14 and then 16.
    for (int level = start; level < 16; level += 2) {
        VrStopwatch watch;
        viewLock.enter();
        layer.blendLevel = level;
        invalidate(area, 1);
        viewLock.leave();
        watch.pace(100);
    }
    viewLock.enter();
    layer.blendLevel = 16;
    invalidate(area, 1);
    viewLock.leave();
}

void VrLayerViewport::rectEffect(const VrRect& rect, int effect)
{
    viewLock.enter();
    const VrRect r(rect);
    viewLock.leave();
    if (r.width() <= 0 || r.height() <= 0) {
        return;
    }
    // The area is composed into the surface without a repaint; the effect then brings it onto the
    // screen.
    invalidate(r, 0);
    viewLock.enter();
    const bool suspended = drawCount < 0;
    viewLock.leave();
    if (suspended) {
        return;
    }
    namespace fx = vr::effects;
    if (effect >= 10 && effect <= 23) {
        fx::wipe(*this, r, effect);
    } else if (effect == 38 || effect == 39) {
        if (effect == 39) {
            fx::interlacePrePass(*this, r);
        }
        fx::growingBlocks(*this, r);
    } else if (effect >= 40 && effect <= 47) {
        if (effect >= 44) {
            fx::interlacePrePass(*this, r);
        }
        // Codes 40 to 43 and 44 to 47 cycle through block sizes 32, 16, 8 and 4, and 44 to 47 add
        // the interlace pass first. For example, 45 gives (45-40)%4 = 1, which is 16.
        static constexpr int kBlock[] = {32, 16, 8, 4};
        const int size = kBlock[(effect - 40) % 4];
        fx::randomBlocks(*this, r, size, size);
    } else if (effect == 48 || effect == 49) {
        fx::randomLines(*this, r, effect == 48);
    } else if (effect >= 50 && effect <= 52) {
        fx::interlace(*this, r, effect);
    }
    // With 255 the area is only composed and is not shown here.
    if (effect != 255) {
        repaint(&r, FALSE);
    }
}
