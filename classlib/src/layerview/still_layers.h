// The still bottom of a layer viewport's stack: when the same layer has been
// the lowest to change at two redraws running, every layer below it is
// composed once into a surface of the viewport's size, and later redraws
// copy from there instead of composing those layers again, until one of
// them changes or the viewport is invalidated from outside its layers.
//
// A layer counts as changed when anything that its drawing reads differs
// from the last redraw: its geometry, key, level, shown flag, wrap-around,
// image (pixels' address and size), colour table, or its change count (the
// image's change notices and the layer's own announcements bump it). An
// invalidation that no layer announced may come from pixels written
// without a notice, so it drops the copy.
//
// The copy stands in only where a layer inside it covers the rectangle
// alone (VrLayerSurface::covers): there its result does not depend on what
// the surface held before, so it is exactly what the layers would give.
#pragma once

#include <cstdint>
#include <vector>

#include "vr/VrRect.h"
#include "vr/VrVSurface24.h"

class VrLayerSurface;

namespace vr::layerview {

class StillLayers {
public:
    // Before the rectangles of one redraw: compares the layers of `order`
    // (bottom to top) with the last redraw, drops or builds the copy.
    // `unannounced`: something invalidated the viewport outside its layers.
    void prepare(const std::vector<VrLayerSurface*>& order, int width, int height, bool unannounced);

    // How many layers from the bottom the copy holds (0: none).
    std::size_t depth() const { return depth_; }

    // The copy's pixels of `area` into `destination`.
    void copyTo(VrVSurface24& destination, const VrRect& area) const;

    // Forgets everything (the layers were taken apart).
    void clear();

private:
    struct Look {
        const VrLayerSurface* layer;
        LONG rect[4];
        LONG picture[4];
        int sourceX, sourceY, key, blendLevel, shown, wrapping, wrapWidth, wrapHeight;
        const BYTE* bits;
        int imageWidth, imageHeight;
        unsigned changes;
        std::uint32_t colours[256];

        bool operator==(const Look& other) const;
    };
    static void look(const VrLayerSurface& layer, Look& into);

    std::vector<Look> last_;          // every layer at the last redraw
    std::size_t lastLowest_ = 0;      // the lowest changed position then
    std::vector<Look> held_;          // the layers the copy holds
    std::size_t depth_ = 0;
    VrVSurface24 copy_{16, 16};
};

}  // namespace vr::layerview
