// The update thread of the main view: one tick every 38 ms moves the
// sprites, animates the palette, scrolls the layer picture, composes what
// changed into the back surface and paints it; it also hands posted input
// events over to the map loop and answers the reply hand-shake.
#include <algorithm>

#include "platform/gdi.h"
#include "platform/kernel.h"
#include "vr/VrMapSprite.h"
#include "vr/VrStopwatch.h"
#include "vr/VrVelmoraView.h"

void VrVelmoraView::startUpdateThread(int resetSprites)
{
    if (updateThread.isAlive()) {
        return;
    }
    lock.enter();
    stopUpdate = 0;
    if (resetSprites) {
        for (VrMapSprite* s : sprites) {
            if (s != nullptr) {
                s->held = 1;
            }
        }
    }
    walkCommand = kVrWalkNone;
    secondCommand = kVrWalkNone;
    lock.leave();
    updateThread.start(threadProcedure, this, 0);
}

unsigned VrVelmoraView::threadProcedure(void* argument)
{
    auto* view = static_cast<VrVelmoraView*>(argument);
    view->lock.enter();
    view->replyValue = -1;
    view->inputPending = 0;
    view->lock.leave();
    VrStopwatch stopwatch;
    for (;;) {
        stopwatch.lap();
        if (view->tick() != 0) {
            // The event waits for the map loop. A stop request ends the wait
            // too, so that a view being closed never waits for a loop that
            // has gone.
            while (view->inputPending && !view->stopUpdate) {
                Sleep(50);
            }
        }
        view->lock.enter();
        const bool stop = view->stopUpdate != 0;
        view->lock.leave();
        if (stop) {
            break;
        }
        stopwatch.pace(static_cast<DWORD>(view->tickInterval));
    }
    return 0;
}

int VrVelmoraView::tick(VrRandom& random)
{
    if (inputTaken && !replyRequested) {
        return 0;  // a scene is handling an event: the map stands still
    }
    lock.enter();
    if (inputTaken && replyRequested && replyValue >= 1) {
        if (replyValue == 1) {
            replyEvent.set();
        } else {
            --replyValue;
        }
    }
    const bool s = updateSprites(random);
    const bool p = paletteEffects();
    const bool o = layerScroll();
    const bool f = dirtyPending && dirtyRect.width() > 0 && dirtyRect.height() > 0;
    if (s || p || o || f) {
        compose();
        if (handle != nullptr) {
            if (HDC dc = GetDC(handle)) {
                PAINTSTRUCT paint{};
                paint.hdc = dc;
                paint.rcPaint = repaintRect;
                onPaint(paint);
                ReleaseDC(handle, dc);
            }
        }
        repaintRect.set(0, 0, 0, 0);
    }
    int handed = 0;
    if (inputPending && !inputTaken) {
        for (VrMapSprite* sp : sprites) {
            if (sp != nullptr) {
                sp->held = 1;
            }
        }
        inputEvent.set();
        handed = 1;
    }
    lock.leave();
    return handed;
}

bool VrVelmoraView::layerScroll()
{
    bool changed = false;
    if (auxOn && (auxStepX != 0 || auxStepY != 0)) {
        const int before = auxCountdown--;
        if (before <= 1) {
            auxCountdown = auxPeriod;
            auxX += auxStepX;
            auxY += auxStepY;
            const int w = auxSurface.width();
            const int h = auxSurface.height();
            if (auxX < 0) {
                auxX += w;
            } else if (auxX >= w) {
                auxX -= w;
            }
            if (auxY < 0) {
                auxY += h;
            } else if (auxY >= h) {
                auxY -= h;
            }
            changed = true;
        }
    }
    if (auxDirty) {
        auxDirty = 0;
        changed = true;
    }
    if (changed) {
        repaintRect.unite(mapRect);
    }
    return changed;
}

namespace {

// An offset brought into 0 .. size - 1 whatever step put it out.
int wrapped(int value, int size) { return size > 0 ? ((value % size) + size) % size : 0; }

// One piece of the layer picture, cut to the map band.
void drawPiece(const VrVSurface& source, VrVSurface& target, const VrRect& band, int x, int y, int sourceX,
               int sourceY, int width, int height)
{
    if (width <= 0 || height <= 0) {
        return;
    }
    width = std::min<int>(width, band.right - x);
    height = std::min<int>(height, band.bottom - y);
    if (width > 0 && height > 0) {
        source.drawTo(target, x, y, sourceX, sourceY, width, height, 0);
    }
}

}  // namespace

void VrVelmoraView::compose()
{
    lock.enter();
    mapSurface.drawTo(backSurface, mapRect.left, mapRect.top, 0, 5, mapRect.width(), mapRect.height(), -2);
    if (auxOn) {
        const int w = auxSurface.width();
        const int h = auxSurface.height();
        const int ax = wrapped(auxX, w);
        const int ay = wrapped(auxY, h);
        const int left = mapRect.left;
        const int top = mapRect.top;
        drawPiece(auxSurface, backSurface, mapRect, left, top, ax, ay, w - ax, h - ay);
        drawPiece(auxSurface, backSurface, mapRect, left + w - ax, top, 0, ay, ax, h - ay);
        drawPiece(auxSurface, backSurface, mapRect, left, top + h - ay, ax, 0, w - ax, ay);
        drawPiece(auxSurface, backSurface, mapRect, left + w - ax, top + h - ay, 0, 0, ax, ay);
    }
    if (dirtyPending) {
        repaintRect.unite(dirtyRect);
        overlaySurface.drawTo(backSurface, repaintRect.left, repaintRect.top, repaintRect.left, repaintRect.top,
                              repaintRect.width(), repaintRect.height(), 0);
        dirtyRect.set(0, 0, 0, 0);
    }
    lock.leave();
}
