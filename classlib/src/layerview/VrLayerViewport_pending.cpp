// VrLayerViewport: the layer effects that bring the pending picture into a
// layer's image - slide-in (30 to 37) and the split open and close (26 to
// 29). They draw under viewLock one step at a time and pause without it.
#include <algorithm>

#include "previous_content.h"
#include "vr/VrLayerViewport.h"
#include "vr/VrStopwatch.h"
#include "vr/VrVSurface.h"

using vr::effects::PreviousContent;

namespace {

// The frame of both split effects. The layer's previous content is kept;
// each of five steps puts it back, lets `drawStep(k, previous)` draw and
// return the rectangle it changed, under viewLock and paced 20 ms apart
// (no steps for a picture too small to split). Last the whole picture is
// drawn over the previous content.
template <class DrawStep>
void splitSteps(VrLayerViewport& view, VrLayerSurface& layer, DrawStep drawStep)
{
    const VrRect p = view.pendingRect;
    const VrVSurface& picture = *view.pendingPicture;
    // The previous content is copied under the lock once, before any step draws.
    view.viewLock.enter();
    const PreviousContent previous(layer.image, p);
    view.viewLock.leave();
    // Steps run only if the width or the height is at least 12. For example, a 10 x 10 picture
    // gives 0 and 0, so only the final draw is made.
    if (p.width() / 12 != 0 || p.height() / 12 != 0) {
        for (int k = 0; k < 5; ++k) {
            VrStopwatch watch;
            view.viewLock.enter();
            // Each step starts from the layer's old content, not from what the last step drew.
            previous.putBack(layer.image);
            const VrRect changed = drawStep(k, previous.copy);
            layer.invalidateRect(&changed);
            view.viewLock.leave();
            watch.pace(20);
        }
    }
    view.viewLock.enter();
    previous.putBack(layer.image);
    picture.drawTo(layer.image, p.left, p.top, 0, 0, p.width(), p.height(), view.pendingKey);
    // The final draw invalidates the whole layer, not just the changed rectangle.
    view.invalidateLayer(layer.index, 1);
    view.viewLock.leave();
}

}  // namespace

// Makes eight steps. Step i covers i x sw by i x sh, where sw = max(1, W / 8). For W = 100, sw is
// 12, giving widths of 12 to 84, and step 8 draws all of pendingRect.
void VrLayerViewport::slideIn(VrLayerSurface& layer, int effect)
{
    if (windowExists() == 0) {
        return;
    }
    const VrRect& p = pendingRect;
    const int L = p.left, T = p.top, Rt = p.right, B = p.bottom;
    const int W = Rt - L, H = B - T;
    const int sx = pendingSourceX, sy = pendingSourceY;
    const int sw = std::max(1, W / 8);
    const int sh = std::max(1, H / 8);
    viewLock.enter();
    // With key -2 the draws are opaque, and each growing rectangle covers the one before it, so no
    // previous content is kept. For other keys, each step restores the old content and reports all
    // of pendingRect as changed.
    PreviousContent* previous = pendingKey == -2 ? nullptr : new PreviousContent(layer.image, p);
    viewLock.leave();
    for (int i = 1; i <= 8; ++i) {
        VrStopwatch watch;
        const int w = i * sw;
        const int h = i * sh;
        VrRect to;
        int fromX = sx, fromY = sy;
        if (i == 8) {
            to = p;
        } else {
            switch (effect) {
            // The source starts at the picture's far side, so its right and bottom edges appear
            // first at the top left and then slide in.
            case 30: to.set(L, T, L + w, T + h); fromX = sx + W - w; fromY = sy + H - h; break;
            case 31: to.set(L, T, L + w, B); fromX = sx + W - w; break;
            case 32: to.set(L, B - h, L + w, B); fromX = sx + W - w; break;
            case 33: to.set(L, B - h, Rt, B); break;
            case 34: to.set(Rt - w, B - h, Rt, B); break;
            case 35: to.set(Rt - w, T, Rt, B); break;
            case 36: to.set(Rt - w, T, Rt, T + h); fromY = sy + H - h; break;
            // Any code not listed above gets this case, as does 37.
            default: to.set(L, T, Rt, T + h); fromY = sy + H - h; break;  // 37
            }
        }
        viewLock.enter();
        VrRect changed(to);
        if (previous != nullptr) {
            previous->putBack(layer.image);
            changed = p;
        }
        pendingPicture->drawTo(layer.image, to.left, to.top, fromX, fromY, to.width(), to.height(), pendingKey);
        if (i == 8) {
            invalidateLayer(layer.index, 1);
        } else {
            layer.invalidateRect(&changed);
        }
        viewLock.leave();
        // The pause is made without viewLock, so other threads can use the view between steps.
        watch.pace(10);
    }
    // previous is null when the key is -2; deleting null does nothing.
    delete previous;
}

// Effect 27 opens around the centre column; any other code opens around the centre row. The
// half-size t is k x dw. For W = 120, dw = 10, giving 0, 10, 20, 30 and 40 (nothing is drawn at k
// = 0), and then splitSteps draws the whole picture.
void VrLayerViewport::splitOpen(VrLayerSurface& layer, int effect)
{
    const VrRect p = pendingRect;
    const int W = p.width(), H = p.height();
    const int cx = p.left + W / 2, cy = p.top + H / 2;
    const int dw = W / 12, dh = H / 12;
    const VrVSurface& picture = *pendingPicture;
    splitSteps(*this, layer, [&](int k, const VrVSurface&) {
        VrRect changed;
        if (effect == 27) {
            const int t = k * dw;
            picture.drawTo(layer.image, cx - t, p.top, 0, 0, t, picture.height(), pendingKey);
            // The picture's last t columns are placed just right of the centre, so its two outer
            // edges meet at the centre and move apart.
            picture.drawTo(layer.image, cx, p.top, picture.width() - t, 0, t, picture.height(), pendingKey);
            changed.set(cx - t, p.top, cx + t, p.bottom);
        } else {
            const int t = k * dh;
            picture.drawTo(layer.image, p.left, cy - t, 0, 0, picture.width(), t, pendingKey);
            picture.drawTo(layer.image, p.left, cy, 0, picture.height() - t, picture.width(), t, pendingKey);
            changed.set(p.left, cy - t, p.right, cy + t);
        }
        return changed;
    });
}

// Each step draws the whole new picture, then two strips of the old content over it. Their
// half-size t is (6 - k) x dw; for W = 120 that is 60, 50, 40, 30, 20. The strips shrink toward
// the centre and uncover the new picture from the sides.
void VrLayerViewport::splitClose(VrLayerSurface& layer, int effect)
{
    const VrRect p = pendingRect;
    const int W = p.width(), H = p.height();
    const int cx = p.left + W / 2, cy = p.top + H / 2;
    const int dw = W / 12, dh = H / 12;
    const VrVSurface& picture = *pendingPicture;
    splitSteps(*this, layer, [&](int k, const VrVSurface& old) {
        picture.drawTo(layer.image, p.left, p.top, 0, 0, W, H, pendingKey);
        if (effect == 29) {
            const int t = (6 - k) * dw;
            // The old content is drawn opaque (key -2).
            old.drawTo(layer.image, cx - t, p.top, 0, 0, t, H, -2);
            old.drawTo(layer.image, cx, p.top, W - t, 0, t, H, -2);
        } else {
            const int t = (6 - k) * dh;
            old.drawTo(layer.image, p.left, cy - t, 0, 0, W, t, -2);
            old.drawTo(layer.image, p.left, cy, 0, H - t, W, t, -2);
        }
        // The whole picture is redrawn at every step, so all of it is reported as changed.
        return p;
    });
}
