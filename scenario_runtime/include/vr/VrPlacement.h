// Placement codes of layer loads: x and y values from 1234560 to 1234728
// that put a picture against another layer's edges or the window's instead
// of at a plain coordinate.
//
//   y 1234560 + n (n 0-15)   bottom on layer n's bottom
//   y 1234608                bottom on the window's bottom
//   x 1234600 + n (n 0-47)   right edge on layer n's right edge
//   x 1234648                right edge on the window's right edge
//   x 1234640 + n (n 9-47)   just right of layer n
//   x 1234688                just right of the window
//   x 1234680 + n (n 9-47)   just left of layer n
//   x 1234728                just left of the window
//
// The x ranges overlap; the first line that matches decides, so 1234640 to
// 1234648 and 1234680 to 1234688 are taken by the line above them.
#pragma once

#include "platform/api.h"
#include "vr/VrRect.h"

namespace vr::placement {

constexpr int kBase = 1234560;

// `layers` holds the 48 layer rectangles of the viewport.
VR_API int resolveX(int x, int width, const VrRect* layers, int windowWidth);
VR_API int resolveY(int y, int height, const VrRect* layers, int windowHeight);

}  // namespace vr::placement
