// The layer-viewport handle.
#include "vr/VrLayerViewHandle.h"

#include "vr/VrLayerViewport.h"
#include "vr/VrPlacement.h"
#include "vr/VrPrintArea.h"
#include "vr/VrPrintAreaHandle.h"
#include "vr/VrScenario.h"
#include "vr/VrSceneContext.h"

namespace {

// Layer indexes count from 0 up to, not including, VrLayerViewport::kLayers; the handle's
// accessors check this before indexing the viewport's layers array.
bool inRange(int layer)
{
    return layer >= 0 && layer < VrLayerViewport::kLayers;
}

}  // namespace

// The handle is made bound (1), so its destructor leaves the viewport in the context. A window of
// that name of any other kind leaves target null, and every later call does nothing.
VrLayerViewHandle::VrLayerViewHandle(const char* handleName) : VrScenarioHandle(handleName, 1), target(nullptr)
{
    if (sceneContext == nullptr) {
        return;
    }
    VrWindow* window = sceneContext->findWindow(name.text());
    if (window != nullptr && window->kind() == kVrLayerViewport) {
        target = dynamic_cast<VrLayerViewport*>(window);
    }
}

// Only a handle whose bound flag has been set to 0 after construction removes its viewport here.
VrLayerViewHandle::~VrLayerViewHandle()
{
    if (bound == 0) {
        release();
    }
}

// releaseTarget clears only its local copy, so target is cleared here as well; after this every
// call on the handle does nothing.
int VrLayerViewHandle::release()
{
    void* held = target;
    const int result = releaseTarget(held);
    target = nullptr;
    return result;
}

void VrLayerViewHandle::clearLayer(int layer, int effect)
{
    if (target != nullptr) {
        target->clearLayer(layer, effect);
    }
}

void VrLayerViewHandle::placeLayer(int layer, int x, int y)
{
    if (target != nullptr) {
        target->placeLayer(layer, x, y);
    }
}

void VrLayerViewHandle::fillLayerRect(int layer, int paletteIndex, const VrRect* rect, int repaint)
{
    if (target != nullptr) {
        target->fillLayerRect(layer, paletteIndex, rect, repaint);
    }
}

// The same as loadPictureKeyed with key -2.
void VrLayerViewHandle::loadPicture(int layer, const char* file, int x, int y, int effect)
{
    loadPictureKeyed(layer, file, x, y, -2, effect);
}

void VrLayerViewHandle::loadPictureKeyed(int layer, const char* file, int x, int y, int key, int effect)
{
    if (target != nullptr) {
        target->create(layer, file, effect, x, y, 0, 0, 0, 0, key, -1);
    }
}

// The pointer is into the viewport's own layer array, so it stays usable only as long as the
// viewport itself.
VrVSurface* VrLayerViewHandle::layerSurface(int layer)
{
    if (target == nullptr || !inRange(layer)) {
        return nullptr;
    }
    return &target->layers[layer].image;
}

// Nothing happens when the layer is out of range, this handle is unbound, or the surface handle
// found no surface.
void VrLayerViewHandle::copyToLayer(int layer, VrTempSurfaceHandle& surface, int x, int y, int sourceX, int sourceY,
                                    int width, int height, int key)
{
    VrVSurface* image = layerSurface(layer);
    if (image != nullptr && surface.target != nullptr) {
        surface.target->drawTo(*image, x, y, sourceX, sourceY, width, height, key);
    }
}

// The order of steps matters: the picture is loaded first so that its size is known, then the
// placement codes are resolved against every layer's rectangle and the client size, and only then
// is the layer moved. For example, x = 1234648 with a 640-pixel client and a 200-pixel picture
// puts the right edge on the window's: x 440.
void VrLayerViewHandle::loadLayer(int layer, const char* file, int x, int y, int key, int blendLevel, int order,
                                  int ignoreHits)
{
    if (target == nullptr || !inRange(layer)) {
        return;
    }
    target->loadLayer(layer, file, key, blendLevel, order, ignoreHits);
    const VrLayerSurface& loaded = target->layers[layer];
    const int w = loaded.image.width();
    const int h = loaded.image.height();
    // The rectangles are copied into the plain array that resolveX and resolveY take; the loaded
    // layer's own entry is its rectangle from before it is moved.
    VrRect rects[VrLayerViewport::kLayers];
    for (int n = 0; n < VrLayerViewport::kLayers; ++n) {
        rects[n] = target->layers[n].rect;
    }
    VrRect client;
    target->clientRect(client);
    const int placedY = vr::placement::resolveY(y, h, rects, client.height());
    const int placedX = vr::placement::resolveX(x, w, rects, client.width());
    target->setLayerRect(layer, placedX, placedY, 0, 0, 0, 0);
}

void VrLayerViewHandle::setLayer(int layer, int wrapWidth, int wrapHeight, int pictureX, int pictureY, int imageWidth,
                                 int imageHeight, int x, int y, int width, int height, int sourceX, int sourceY,
                                 int key, int blendLevel, int order, int ignoreHits)
{
    if (target != nullptr) {
        target->setLayer(layer, wrapWidth, wrapHeight, pictureX, pictureY, imageWidth, imageHeight, x, y, width,
                         height, sourceX, sourceY, key, blendLevel, order, ignoreHits);
    }
}

void VrLayerViewHandle::showLayer(int layer, int effect, int value)
{
    if (target != nullptr) {
        target->showLayer(layer, effect, value);
    }
}

void VrLayerViewHandle::hideLayer(int layer, int effect)
{
    if (target != nullptr) {
        target->hideLayer(layer, effect);
    }
}

void VrLayerViewHandle::beginUpdate()
{
    if (target != nullptr) {
        target->beginUpdate();
    }
}

void VrLayerViewHandle::endUpdate(int effect)
{
    if (target != nullptr) {
        target->endUpdate(effect);
    }
}

void VrLayerViewHandle::moveLayer(int layer, int dx, int dy)
{
    if (target != nullptr) {
        target->moveLayer(layer, dx, dy);
    }
}

// Width and height may be negative: x 100 with width -40 gives left 100 and right 60, and
// normalize swaps them to 60..100.
void VrLayerViewHandle::redrawArea(int x, int y, int width, int height, int repaint)
{
    if (target != nullptr) {
        VrRect r(x, y, x + width, y + height);
        r.normalize();
        target->invalidate(r, repaint);
    }
}

// Effect 255 only changes the blend level; any other effect also shows the layer with that effect
// and value -1.
void VrLayerViewHandle::setLayerBlend(int layer, int level, int effect)
{
    if (target == nullptr) {
        return;
    }
    target->setLayerBlend(layer, level);
    if (effect != 255) {
        showLayer(layer, effect, -1);
    }
}

// Only colour-table entries pass from the surface handle's picture to the layer; the layer's
// pixels are not copied.
void VrLayerViewHandle::drawSurface(int layer, VrTempSurfaceHandle& surface, int first, int count)
{
    VrVSurface* image = layerSurface(layer);
    if (image != nullptr && surface.target != nullptr) {
        image->setColors(surface.target->colourTable(), first, count);
    }
}

// The 16 x 16 surface only carries the file's colour table and is destroyed on return.
void VrLayerViewHandle::drawPicture(int layer, const char* file, int first, int count)
{
    VrVSurface* image = layerSurface(layer);
    if (image == nullptr) {
        return;
    }
    VrVSurface picture(16, 16);
    picture.loadNamed(file);
    image->setColors(picture.colourTable(), first, count);
}

// Needs a layer in range, a context and a print area found by its handle; otherwise the print area
// keeps its surface.
void VrLayerViewHandle::attachPrintArea(int layer, VrPrintAreaHandle& printArea)
{
    VrVSurface* image = layerSurface(layer);
    if (image != nullptr && sceneContext != nullptr && printArea.target != nullptr) {
        // The layer's picture is composed by the viewport under its lock,
        // also on its frame thread: the print area draws under it too.
        printArea.target->setSurface(image, &target->viewLock);
    }
}

VrLayerSurface* VrLayerViewHandle::layer(int index)
{
    if (target == nullptr || !inRange(index)) {
        return nullptr;
    }
    return &target->layers[index];
}

void VrLayerViewHandle::showLayersWithEffect(int effect, int a, int b, int c, int d)
{
    if (target == nullptr) {
        return;
    }
    // Each in-range index is shown with effect 255 first; out-of-range ones such as -1 are skipped
    // here but still passed on to effectOverLayers.
    for (int index : {a, b, c, d}) {
        if (inRange(index)) {
            target->showLayer(index, 255, -1);
        }
    }
    target->effectOverLayers(effect, a, b, c, d);
}

void VrLayerViewHandle::fadeLayerBrightness(int index, int percent, int steps, int msPerStep)
{
    if (target != nullptr) {
        target->fadeLayerBrightness(index, percent, steps, msPerStep);
    }
}

void VrLayerViewHandle::suspendDraw()
{
    beginUpdate();
}
