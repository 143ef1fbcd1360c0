// VrLayerViewHandle: a layer viewport (window kind 14) by window name, found
// once through sceneContext. Every call does nothing while the handle is
// unbound; layer indexes outside 0-47 do nothing.
#pragma once

#include "vr/VrScenarioHandle.h"

class VrLayerSurface;
class VrLayerViewport;
class VrPrintAreaHandle;
class VrRect;
class VrTempSurfaceHandle;
class VrVSurface;

class VrLayerViewHandle : public VrScenarioHandle {
public:
    explicit VrLayerViewHandle(const char* name);
    ~VrLayerViewHandle() override;

    int release();

    void clearLayer(int layer, int effect);
    void placeLayer(int layer, int x, int y);
    void fillLayerRect(int layer, int paletteIndex, const VrRect* rect, int repaint);
    void loadPicture(int layer, const char* file, int x, int y, int effect);
    void loadPictureKeyed(int layer, const char* file, int x, int y, int key, int effect);
    VrVSurface* layerSurface(int layer);
    void copyToLayer(int layer, VrTempSurfaceHandle& surface, int x, int y, int sourceX, int sourceY, int width,
                     int height, int key);
    // x and y may be placement codes (vr/VrPlacement.h).
    void loadLayer(int layer, const char* file, int x, int y, int key, int blendLevel, int order, int ignoreHits);
    void setLayer(int layer, int wrapWidth, int wrapHeight, int pictureX, int pictureY, int imageWidth,
                  int imageHeight, int x, int y, int width, int height, int sourceX, int sourceY, int key,
                  int blendLevel, int order, int ignoreHits);
    void showLayer(int layer, int effect, int value);
    void hideLayer(int layer, int effect);
    void beginUpdate();
    void endUpdate(int effect);
    void moveLayer(int layer, int dx, int dy);
    void setLayerBlend(int layer, int level, int effect);
    // Colour-table entries first..first + count - 1 of the surface or picture.
    void drawSurface(int layer, VrTempSurfaceHandle& surface, int first, int count);
    void drawPicture(int layer, const char* file, int first, int count);
    // Redraws (x, y)-(x + width, y + height) of the viewport, normalised.
    void redrawArea(int x, int y, int width, int height, int repaint);
    // The print area draws into the layer's picture from now on.
    void attachPrintArea(int layer, VrPrintAreaHandle& printArea);
    // The layer object for 0-47, used or not; null otherwise.
    VrLayerSurface* layer(int index);
    // Marks each of a-d (0-47) shown without an effect, then one effect over
    // their union; -1 adds nothing.
    void showLayersWithEffect(int effect, int a, int b, int c, int d);
    void fadeLayerBrightness(int index, int percent, int steps, int msPerStep);
    // One step further into a grouped update, with no matching end: the
    // viewport draws nothing until an endUpdate brings the count back.
    void suspendDraw();

    VrLayerViewport* target;
};
