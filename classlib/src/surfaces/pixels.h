// Pixel loops shared by the 8-bit and 32-bit surfaces and the layer
// composition. Plain loops: the compiler vectorises them, and they give the
// same results as the byte-by-byte rules the callers document.
#pragma once

#include "platform/gdi.h"
#include "platform/win32_types.h"

namespace vr::pixels {

// A block to draw: destination origin, source origin, size.
struct Block {
    int x, y, sourceX, sourceY, width, height;
};

// The drawing clip: negative origins move both origins right (down) by the
// larger negative part; then the block is cut to both surfaces. False when
// nothing is left.
bool clip(Block& block, int destinationWidth, int destinationHeight, int sourceWidth, int sourceHeight);

// Key -2: opaque; otherwise pixels equal to the key (0-255) are skipped.
void copyRow8(BYTE* destination, const BYTE* source, int count, int key);

// 8-bit indexes through `table` onto 32-bit pixels; level 1-16 (16 copies),
// key -2 or 0-255 as copyRow8.
void blendRow32(BYTE* destination, const BYTE* source, int count, const RGBQUAD* table, int level, int key);

}  // namespace vr::pixels
