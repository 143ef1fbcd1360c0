// VrLayerViewport: construction, the layer stack, composition and redraw.
#include "vr/VrLayerViewport.h"

#include "still_layers.h"
#include "vr/VrVSurface.h"

VrMouseRecord::~VrMouseRecord() = default;

// Inserts stably: a new layer goes behind every layer of equal order, so equal orders draw in the
// order they were added. For example, orders 1,3,3,5 with a new 3 put it after the second 3.
void VrLayerOrderList::insertByOrder(VrLayerSurface* layer)
{
    Node* node = makeNode(layer, 0);
    if (!isNode(node)) {
        return;
    }
    // Behind the last node whose value is not greater; before everything
    // when there is none.
    Node* after = nullptr;
    Node* walk = tail != nullptr ? tail->next : nullptr;
    for (LONG i = count; i > 0; --i, walk = walk->next) {
        if (walk->object->order <= layer->order) {
            after = walk;
        }
    }
    // No smaller or equal order means the node goes at the front, linked after the tail without
    // becoming the tail. Passing true makes it the new tail instead.
    if (after == nullptr) {
        vr::ring::linkAfterTail(tail, count, node, false);
    } else if (after == tail) {
        vr::ring::linkAfterTail(tail, count, node, true);
    } else {
        // Linking "after the tail" with `after` standing in as the tail puts
        // the node right behind it; the real tail stays.
        Node* realTail = tail;
        vr::ring::linkAfterTail(after, count, node, false);
        tail = realTail;
    }
}

VrLayerViewport::VrLayerViewport(HWND parent, const char* name, int x, int y, int width, int height)
    : VrViewport24(parent, name, VrRect(x, y, x + width, y + height)),
      drawCount(0),
      frameInterval(50),
      frameStop(0),
      frameCallbacks{},
      pendingPicture(nullptr),
      pendingSourceX(0),
      pendingSourceY(0),
      pendingKey(0),
      idleSlice(500),
      nudgePending(0),
      hoverControl(-3),
      acceptInput(0),
      stillLayers(std::make_unique<vr::layerview::StillLayers>())
{
    inputEvent.create(TRUE, FALSE);
    usedLayers.create(kLayers);
}

VrLayerViewport::~VrLayerViewport()
{
    // The frame thread calls frameStep on this object, so it is stopped before anything is torn
    // down.
    stopThread();
    // The viewport owns pendingPicture and deletes it here.
    delete pendingPicture;
    pendingPicture = nullptr;
    queueLock.enter();
    inputQueue.clearAll();
    queueLock.leave();
    controlList.clearAll();
    inputEvent.close();
    // The layers still point at this viewport; they must not report to it
    // while it is being taken apart.
    drawOrder.clearAll();
    for (VrLayerSurface& layer : layers) {
        layer.viewport = nullptr;
    }
}

int VrLayerViewport::kind()
{
    return kVrLayerViewport;
}

int VrLayerViewport::windowExists()
{
    return handle != nullptr && IsWindow(handle) ? 1 : 0;
}

void VrLayerViewport::invalidate(const VrRect& rect, int repaint)
{
    viewLock.enter();
    unannounced = true;
    // The qualified call runs this class's layerInvalidate even when a derived class overrides it.
    // unannounced is handed to stillLayers->prepare at the next redraw and then reset.
    VrLayerViewport::layerInvalidate(rect, repaint);
    viewLock.leave();
}

void VrLayerViewport::layerInvalidate(const VrRect& rect, int repaint)
{
    viewLock.enter();
    dirtyRegion.add(rect);
    redraw(repaint);
    viewLock.leave();
}

// Only records the area; it is drawn at the next redraw, such as the frame thread's.
void VrLayerViewport::layerDirtyRect(const VrRect& rect)
{
    viewLock.enter();
    dirtyRegion.add(rect);
    viewLock.leave();
}

void VrLayerViewport::redraw(int repaint)
{
    viewLock.enter();
    // A negative drawCount suspends drawing, and dirty areas keep collecting until it is back.
    if (drawCount >= 0 && !dirtyRegion.empty()) {
        {
            // The window's thread paints from the surface: it waits for the
            // drawing, and the repaints below wait for it.
            VrHeld drawing(surfaceLock);
            // Takes a bottom-to-top copy of the draw order as a vector, so compose can index into
            // it.
            std::vector<VrLayerSurface*> order;
            order.reserve(static_cast<std::size_t>(drawOrder.count));
            drawOrder.forEach([&](VrLayerSurface* layer) {
                order.push_back(layer);
                return 1;
            });
            stillLayers->prepare(order, surface.width(), surface.height(), unannounced);
            unannounced = false;
            dirtyRegion.begin();
            while (const VrRect* area = dirtyRegion.next()) {
                compose(order, *area);
            }
            dirtyRegion.end();
        }
        // The repaint runs after surfaceLock has been released.
        if (repaint != 0) {
            dirtyRegion.begin();
            while (const VrRect* area = dirtyRegion.next()) {
                this->repaint(area, FALSE);
            }
            dirtyRegion.end();
        }
        // viewLock is held throughout, and every add here takes viewLock too, so nothing added
        // during the passes is lost by this clear.
        dirtyRegion.clear();
    }
    viewLock.leave();
}

void VrLayerViewport::compose(const std::vector<VrLayerSurface*>& order, const VrRect& area)
{
    // Layers wholly under one that sets every pixel of the area alone
    // cannot change it: drawing starts at the topmost such layer. When that
    // layer is among the still ones held in the copy, the copy gives their
    // result and drawing starts above them.
    VrRect visible(area);
    std::size_t start = 0;
    // When the area lies wholly off the surface, the search is skipped and every layer draws from
    // the bottom.
    if (visible.intersectWith(0, 0, surface.width(), surface.height()) != 0) {
        // Counting down finds the topmost covering layer. For example, with five layers where
        // layers 1 and 3 cover, start is 3.
        for (std::size_t i = order.size(); i-- > 0;) {
            if (order[i]->covers(visible)) {
                start = i;
                break;
            }
        }
        const std::size_t held = stillLayers->depth();
        // start can be 0 without any cover, so coverage is checked again. For example, with 4 held
        // layers and start 2, the copy gives layers 0 to 3 and drawing starts at 4.
        if (start < held && order[start]->covers(visible)) {
            stillLayers->copyTo(surface, visible);
            start = held;
        }
    }
    for (std::size_t i = start; i < order.size(); ++i) {
        // Each layer draws the whole area, not just the part clipped to the surface.
        order[i]->draw(surface, area);
    }
}

int VrLayerViewport::layerUsed(int index)
{
    if (index < 0 || index >= kLayers) {
        return 0;
    }
    viewLock.enter();
    const int used = usedLayers.test(static_cast<unsigned>(index));
    viewLock.leave();
    return used;
}

void VrLayerViewport::enlistLayer(int index)
{
    if (index < 0 || index >= kLayers) {
        return;
    }
    viewLock.enter();
    drawOrder.insertByOrder(&layers[index]);
    usedLayers.set(static_cast<unsigned>(index));
    viewLock.leave();
}

void VrLayerViewport::setLayer(int index, int wrapWidth, int wrapHeight, int pictureX, int pictureY,
                               int imageWidth, int imageHeight, int x, int y, int width, int height, int sourceX,
                               int sourceY, int key, int blendLevel, int order, int ignoreHits)
{
    if (index < 0 || index >= kLayers) {
        return;
    }
    viewLock.enter();
    // Clearing the slot first invalidates its old rectangle without a repaint.
    clearLayer(index, 0);
    VrLayerSurface& layer = layers[index];
    layer.setup(wrapWidth, wrapHeight, pictureX, pictureY, imageWidth, imageHeight, key, blendLevel, ignoreHits);
    // A negative order takes the index, so by default the draw order follows the slot numbers.
    layer.attach(this, index, order < 0 ? index : order, x, y, width, height, sourceX, sourceY);
    // enlistLayer enters viewLock again while it is already held. Nesting like this throughout the
    // class relies on viewLock being re-entrant on the same thread.
    enlistLayer(index);
    viewLock.leave();
}

void VrLayerViewport::clearLayer(int index, int repaint)
{
    if (layerUsed(index) == 0) {
        return;
    }
    viewLock.enter();
    VrLayerSurface& layer = layers[index];
    const VrRect area(layer.rect);
    layer.reset();
    drawOrder.remove(&layer);
    // The old area is invalidated after the layer has left the draw order, so the redraw paints
    // what lay beneath it.
    invalidate(area, repaint);
    usedLayers.clear(static_cast<unsigned>(index));
    viewLock.leave();
}

void VrLayerViewport::showLayer(int index, int effect, int blendLevel)
{
    if (layerUsed(index) == 0) {
        return;
    }
    viewLock.enter();
    VrLayerSurface& layer = layers[index];
    // A blend level applies only while the layer is hidden; a negative value keeps the current
    // level.
    if (layer.shown == 0 && blendLevel >= 0) {
        layer.blendLevel = blendLevel;
    }
    layer.shown = 1;
    viewLock.leave();
    // An effect of 255 shows the layer without running any effect.
    if (effect != 255) {
        runEffect(index, effect);
    }
}

void VrLayerViewport::removeControl(int key)
{
    controlList.remove(key);
}

void VrLayerViewport::scrollItemEnded(int index)
{
    if (windowExists() != 0) {
        // Sends a WM_LBUTTONDOWN with a wParam of -2 and the item index in lParam, so the notice
        // reaches the window's thread through its message queue.
        PostMessageA(handle, WM_LBUTTONDOWN, static_cast<WPARAM>(-2), static_cast<LPARAM>(index));
    }
}
