// Placement codes of layer loads.
#include "vr/VrPlacement.h"

namespace vr::placement {

// Codes from kBase+40 place the load against a layer rectangle or the window. kBase+40+i aligns
// right edges with layer i's right edge, and kBase+88 aligns with the window's right edge.
// kBase+90 starts at layer 10's right edge, kBase+130 ends at layer 10's left edge, and kBase+168
// ends at x 0. Other values are plain coordinates.
int resolveX(int x, int width, const VrRect* layers, int windowWidth)
{
    if (x >= kBase + 40 && x <= kBase + 87) {
        return layers[x - (kBase + 40)].right - width;
    }
    if (x == kBase + 88) {
        return windowWidth - width;
    }
    if (x >= kBase + 89 && x <= kBase + 127) {
        return layers[x - (kBase + 80)].right;
    }
    if (x == kBase + 128) {
        return windowWidth;
    }
    if (x >= kBase + 129 && x <= kBase + 167) {
        return layers[x - (kBase + 120)].left - width;
    }
    if (x == kBase + 168) {
        return -width;
    }
    return x;
}

// kBase+i for i from 0 to 15 aligns the bottom with layer i's bottom, and kBase+48 aligns it with
// the window's bottom.
int resolveY(int y, int height, const VrRect* layers, int windowHeight)
{
    if (y >= kBase && y <= kBase + 15) {
        return layers[y - kBase].bottom - height;
    }
    if (y == kBase + 48) {
        return windowHeight - height;
    }
    return y;
}

}  // namespace vr::placement
