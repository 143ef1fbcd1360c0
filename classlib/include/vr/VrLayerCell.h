// VrLayerCell: a control on a layer of a layer viewport (one of the layer's
// 256 cell slots). It has a rectangle in the layer image, counts how often it
// has been shown and enabled, and marks its rectangle in the layer's cell map
// with its number while it is shown and enabled, which is what the hit lookup
// of the selection wait finds.
//
// Two sets of operations share names: the counting ones without a layer
// (`show()`, `enable()`...) that scene code and the layer call, and the
// virtual ones that take the layer first, through which a control draws
// itself. A virtual show/hide/enable/disable returning 0 refuses the change.
#pragma once

#include "platform/api.h"
#include "vr/VrRect.h"

class VrLayerSurface;

class VR_API VrLayerCell {
public:
    // Attach flags.
    static constexpr int ATTACH_HIDDEN = 1;
    static constexpr int ATTACH_DISABLED = 2;

    VrLayerCell();
    virtual ~VrLayerCell();
    VrLayerCell(const VrLayerCell&) = delete;
    VrLayerCell& operator=(const VrLayerCell&) = delete;

    // ---- the control's own operations -------------------------------------------
    virtual int show(VrLayerSurface& layer, int enabled) = 0;
    virtual int hide(VrLayerSurface& layer, int enabled) = 0;
    virtual int enable(VrLayerSurface& layer, int shown) = 0;
    virtual int disable(VrLayerSurface& layer, int shown) = 0;
    virtual void activate(VrLayerSurface& layer) = 0;
    virtual void deactivate(VrLayerSurface& layer) = 0;
    virtual int mouseAt(VrLayerSurface& layer, int x, int y) = 0;
    virtual void attached(VrLayerSurface& layer) = 0;
    virtual void detached(VrLayerSurface& layer) = 0;
    virtual int hitTest(VrLayerSurface& layer, int x, int y);
    virtual void released(VrLayerSurface& layer);

    // ---- counting, called by scene code and the layer ---------------------------
    // By VrLayerSurface::addCell (under its layerLock).
    void attach(int cellNumber, VrLayerSurface* target, int x, int y, int flags);
    // By VrLayerSurface::removeCell, after hide.
    void detach();
    int show();
    int hide();
    int enable();
    int disable();

    bool isAttached() const { return layer != nullptr; }
    bool isShown() const { return showCount >= 0; }
    bool isEnabled() const { return enableCount >= 0; }

    int number;  // -1 while detached
    VrRect rect;  // in the layer image; its size is the control's
    VrLayerSurface* layer;
    int enableCount;  // -1 disabled, 0 or more enabled
    int showCount;    // -1 hidden, 0 or more shown

private:
    // The rectangle in the layer's cell map, when it has one.
    void mark(int value);
};
