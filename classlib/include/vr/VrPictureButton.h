// VrPictureButton: a layer cell drawn from three pictures - normal, active
// (while the mouse is over it) and disabled. A button with a transparent key
// is erased to the layer's transparent index before each picture, so no
// pixel of the previous picture stays under the transparent parts.
#pragma once

#include "platform/api.h"
#include "vr/VrLayerCell.h"
#include "vr/VrVSurface.h"

class VR_API VrPictureButton : public VrLayerCell {
public:
    VrPictureButton();
    // Still attached: off its layer first (VrLayerSurface::removeCell).
    ~VrPictureButton() override;

    // Null active or disabled files take the normal one. The rectangle
    // becomes 0, 0 and the normal picture's size.
    void setPictures(const char* normalFile, const char* activeFile, const char* disabledFile, int pictureKey);

    using VrLayerCell::disable;
    using VrLayerCell::enable;
    using VrLayerCell::hide;
    using VrLayerCell::show;
    int show(VrLayerSurface& layer, int enabled) override;
    int hide(VrLayerSurface& layer, int enabled) override;
    int enable(VrLayerSurface& layer, int shown) override;
    int disable(VrLayerSurface& layer, int shown) override;
    void activate(VrLayerSurface& layer) override;
    void deactivate(VrLayerSurface& layer) override;
    int mouseAt(VrLayerSurface& layer, int x, int y) override;
    void attached(VrLayerSurface& layer) override;
    void detached(VrLayerSurface& layer) override;

    int key;  // -2 opaque
    VrVSurface normalPicture;
    VrVSurface activePicture;
    VrVSurface disabledPicture;

private:
    void erase(VrLayerSurface& layer);
    void draw(VrLayerSurface& layer, const VrVSurface& picture);
};
