// What the layer effects keep of a layer's image before they draw the
// pending picture into it: the pixels of one image rectangle with the
// image's colours, and putting them back.
#pragma once

#include "vr/VrRect.h"
#include "vr/VrVSurface.h"

namespace vr::effects {

class PreviousContent {
public:
    PreviousContent(const VrVSurface& image, const VrRect& area);

    // Back over `area` of the image, opaque.
    void putBack(VrVSurface& image) const;

    VrVSurface copy;
    VrRect area;
};

}  // namespace vr::effects
