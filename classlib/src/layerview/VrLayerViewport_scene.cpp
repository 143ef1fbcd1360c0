// VrLayerViewport, the operations scenes call: grouped updates, pictures into layers, moving,
// hiding and blending layers, cells and the hit lookup.
#include <algorithm>
#include <new>

#include "vr/Diagnostic.h"
#include "vr/VrLayerCell.h"
#include "vr/VrLayerViewport.h"

// drawCount counts down once for each open update. Two begins leave it at -2; the first endUpdate
// brings it to -1 and does nothing, and the second brings it to 0 and runs the effect.
void VrLayerViewport::beginUpdate()
{
    viewLock.enter();
    --drawCount;
    viewLock.leave();
}

void VrLayerViewport::endUpdate(int effect)
{
    viewLock.enter();
    // On an exception, viewLock is released before the rethrow so that the lock is not left held.
    try {
        // Effect 255 means no effect, as in hideLayer and create; the dirty region then waits for
        // a later redraw.
        if (++drawCount == 0 && effect != 255) {
            const VrRect area(dirtyRegion.bounds());
            rectEffect(area, effect);
        }
    } catch (...) {
        viewLock.leave();
        throw;
    }
    viewLock.leave();
}

void VrLayerViewport::loadLayer(int index, const char* file, int key, int blendLevel, int order, int ignoreHits)
{
    if (index < 0 || index >= kLayers) {
        return;
    }
    viewLock.enter();
    try {
        clearLayer(index, 0);
        VrLayerSurface& layer = layers[index];
        layer.loadPicture(file, key, blendLevel, ignoreHits);
        // A negative order uses the layer's index as its order. The layer covers the whole loaded
        // image at 0,0.
        layer.attach(this, index, order < 0 ? index : order, 0, 0, layer.image.width(), layer.image.height(), 0, 0);
        enlistLayer(index);
    } catch (...) {
        viewLock.leave();
        throw;
    }
    viewLock.leave();
}

void VrLayerViewport::hideLayer(int index, int effect)
{
    // A layer that is unused or already hidden is left alone, so its effect does not run a second
    // time.
    if (layerUsed(index) == 0 || layers[index].shown == 0) {
        return;
    }
    viewLock.enter();
    // shown is cleared before the effect, so the effect draws the view without this layer.
    layers[index].shown = 0;
    viewLock.leave();
    if (effect != 255) {
        runEffect(index, effect);
    }
}

void VrLayerViewport::setLayerRect(int index, int x, int y, int width, int height, int sourceX, int sourceY)
{
    if (layerUsed(index) == 0) {
        return;
    }
    viewLock.enter();
    layers[index].setRect(x, y, width, height, sourceX, sourceY);
    viewLock.leave();
}

void VrLayerViewport::moveLayer(int index, int dx, int dy)
{
    if (layerUsed(index) == 0) {
        return;
    }
    viewLock.enter();
    // changed covers both the old and the new place. For example, (10,10,50,50) moved by (5,0)
    // gives (10,10,55,50).
    VrRect changed(layers[index].rect);
    layers[index].rect.offset(dx, dy);
    changed.unite(layers[index].rect);
    // Announced as the layer's own change (its place is compared at the
    // redraw), so the still layers below it are kept.
    layerInvalidate(changed, 1);
    viewLock.leave();
}

void VrLayerViewport::placeLayer(int index, int x, int y)
{
    if (layerUsed(index) == 0) {
        return;
    }
    viewLock.enter();
    VrRect changed(layers[index].rect);
    layers[index].rect.moveTo(x, y);
    changed.unite(layers[index].rect);
    // Announced as the layer's own change (its place is compared at the
    // redraw), so the still layers below it are kept.
    layerInvalidate(changed, 1);
    viewLock.leave();
}

void VrLayerViewport::fillLayerRect(int index, int paletteIndex, const VrRect* imageRect, int repaint)
{
    if (layerUsed(index) == 0) {
        return;
    }
    viewLock.enter();
    layers[index].fillImage(paletteIndex, imageRect);
    if (repaint != 0) {
        // Only the image is filled; repaint != 0 invalidates the layer's whole rectangle.
        invalidate(layers[index].rect, 1);
    }
    viewLock.leave();
}

void VrLayerViewport::setLayerBlend(int index, int level)
{
    if (layerUsed(index) == 0) {
        return;
    }
    viewLock.enter();
    // For example, 20 becomes 16 and -3 becomes 0.
    layers[index].blendLevel = std::clamp(level, 0, 16);
    viewLock.leave();
}

// The picture is loaded into pendingPicture, which is made at 16 x 16 on first use, along with the
// place, source and key that the effects read. It is then drawn directly or by the effect, and it
// is freed on every path that gets past loading.
void VrLayerViewport::create(int index, const char* file, int effect, int x, int y, int sourceX, int sourceY,
                             int width, int height, int key, int blendLevel)
{
    if (layerUsed(index) == 0) {
        return;
    }
    VrLayerSurface& layer = layers[index];
    if (pendingPicture == nullptr) {
        pendingPicture = new (std::nothrow) VrVSurface(16, 16);
        if (pendingPicture == nullptr) {
            throw NotEnoughMemoryException("VrLayerViewport - create");
        }
    }
    // With effect 9, a negative level becomes 0. With any other effect, a negative level keeps the
    // layer's current one.
    if (effect == 9 && blendLevel < 0) {
        blendLevel = 0;
    }
    if (blendLevel >= 0) {
        layer.blendLevel = blendLevel;
    }
    pendingPicture->loadNamed(file);
    // A width or height of 0 takes the loaded picture's own size.
    if (width == 0) {
        width = pendingPicture->width();
    }
    if (height == 0) {
        height = pendingPicture->height();
    }
    pendingRect.set(x, y, x + width, y + height);
    pendingSourceX = sourceX;
    pendingSourceY = sourceY;
    pendingKey = key;
    // Effects 26 to 37 and 60 to 63 draw the picture themselves, step by step, so no direct draw
    // is made here. With key -2, the layer first takes the picture's 256 colours.
    const bool effectDraws = (effect >= 26 && effect <= 37) || (effect >= 60 && effect <= 63);
    if (effectDraws) {
        if (key == -2) {
            layer.takePalette(*pendingPicture, 0, 256);
        }
    } else {
        viewLock.enter();
        layer.drawSurface(*pendingPicture, x, y, sourceX, sourceY, width, height, key);
        viewLock.leave();
    }
    if (effect != 255) {
        viewLock.enter();
        layer.shown = 1;
        viewLock.leave();
        try {
            runEffect(index, effect);
        } catch (...) {
            // If the effect throws, the picture is freed and nulled before the rethrow.
            delete pendingPicture;
            pendingPicture = nullptr;
            throw;
        }
    }
    delete pendingPicture;
    pendingPicture = nullptr;
}

void VrLayerViewport::addCell(int index, int number, VrLayerCell* cell, int x, int y, int flags)
{
    if (index < 0 || index >= kLayers || number < 0 || number > 255) {
        return;
    }
    // A control key packs the layer and the cell number; for example, layer 3, cell 7 gives 775.
    // The control functions split it back with / 256 and % 256. Removing the key before adding it
    // keeps one entry for each key.
    const int key = index * 256 + number;
    controlList.remove(key);
    layers[index].addCell(number, cell, x, y, flags);
    controlList.add(key);
}

int VrLayerViewport::removeCell(int index, int number)
{
    if (index < 0 || index >= kLayers) {
        return 0;
    }
    layers[index].removeCell(number);
    // Returns 1 for any in-range index, whatever removeCell finds.
    return 1;
}

int VrLayerViewport::isInputQueueEmpty()
{
    queueLock.enter();
    const int empty = inputQueue.count == 0 ? 1 : 0;
    queueLock.leave();
    return empty;
}

int VrLayerViewport::hitTest(int x, int y)
{
    viewLock.enter();
    int found = 0;
    if (drawOrder.tail != nullptr) {
        VrLayerOrderList::Node* node = drawOrder.tail;
        // The walk runs from the tail back through count nodes and stops at the first nonzero hit.
        // A layer later in drawOrder therefore wins over one before it, and 0 means nothing was
        // hit.
        for (LONG i = drawOrder.count; i > 0 && found == 0; --i, node = node->prev) {
            found = node->object->hitAt(x, y);
        }
    }
    viewLock.leave();
    return found;
}

int VrLayerViewport::activateControl(int key)
{
    // A negative key is refused before the division, and layerUsed checks the layer part of the
    // key.
    if (key < 0 || layerUsed(key / 256) == 0) {
        return 0;
    }
    return layers[key / 256].activateCell(key % 256);
}

void VrLayerViewport::deactivateControl(int key)
{
    if (key >= 0 && layerUsed(key / 256) != 0) {
        layers[key / 256].deactivateCell(key % 256);
    }
}

int VrLayerViewport::probeControl(int key, int x, int y)
{
    if (key < 0 || layerUsed(key / 256) == 0) {
        return 0;
    }
    return layers[key / 256].hitCell(key % 256, x, y);
}

int VrLayerViewport::mouseOnControl(int key, int x, int y)
{
    if (key < 0 || layerUsed(key / 256) == 0) {
        return 0;
    }
    return layers[key / 256].mouseCell(key % 256, x, y);
}
