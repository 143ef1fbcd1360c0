// VrPictureButton: a cell drawn from its normal, active and disabled pictures.
#include "vr/VrPictureButton.h"

#include "vr/VrLayerSurface.h"

// Key -2 draws the pictures opaque. The three pictures are 16 x 16 until setPictures loads them.
VrPictureButton::VrPictureButton()
    : key(-2), normalPicture(16, 16), activePicture(16, 16), disabledPicture(16, 16)
{
}

VrPictureButton::~VrPictureButton()
{
    // A button still attached takes its cell number out of its layer's cells.
    if (layer != nullptr) {
        layer->removeCell(number);
    }
}

void VrPictureButton::setPictures(const char* normalFile, const char* activeFile, const char* disabledFile,
                                  int pictureKey)
{
    key = pictureKey;
    normalPicture.loadNamed(normalFile);
    // When the active or disabled file is null, the normal picture is used instead.
    activePicture.loadNamed(activeFile != nullptr ? activeFile : normalFile);
    disabledPicture.loadNamed(disabledFile != nullptr ? disabledFile : normalFile);
    // The button's rectangle takes the normal picture's size.
    rect.set(0, 0, normalPicture.width(), normalPicture.height());
}

void VrPictureButton::erase(VrLayerSurface& target)
{
    const int index = target.keyIndex();
    // Fills with the layer's key index, or 0 when the layer has none.
    target.image.fill(index < 0 ? 0 : index, &rect);
}

void VrPictureButton::draw(VrLayerSurface& target, const VrVSurface& picture)
{
    picture.drawTo(target.image, rect.left, rect.top, 0, 0, picture.width(), picture.height(), key);
    target.invalidateRect(&rect);
}

int VrPictureButton::show(VrLayerSurface& target, int enabled)
{
    // With a transparent key, the old pixels are erased first so that see-through parts do not
    // keep the last picture. An opaque draw covers them anyway.
    if (key != -2) {
        erase(target);
    }
    draw(target, enabled != 0 ? normalPicture : disabledPicture);
    return 1;
}

int VrPictureButton::hide(VrLayerSurface& target, int)
{
    erase(target);
    target.invalidateRect(&rect);
    return 1;
}

int VrPictureButton::enable(VrLayerSurface& target, int shown)
{
    if (shown != 0) {
        // The button is redrawn only while it is shown.
        show(target, 1);
    }
    return 1;
}

int VrPictureButton::disable(VrLayerSurface& target, int shown)
{
    if (shown != 0) {
        show(target, 0);
    }
    return 1;
}

void VrPictureButton::activate(VrLayerSurface& target)
{
    if (key != -2) {
        erase(target);
    }
    draw(target, activePicture);
}

void VrPictureButton::deactivate(VrLayerSurface& target)
{
    show(target, 1);
}

int VrPictureButton::mouseAt(VrLayerSurface&, int, int)
{
    // Any point on the button counts.
    return 1;
}

void VrPictureButton::attached(VrLayerSurface&) {}

void VrPictureButton::detached(VrLayerSurface&) {}
