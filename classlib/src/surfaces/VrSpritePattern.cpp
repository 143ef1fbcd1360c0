/*
 * Holds one cell of a picture surface: its position, size, colour key and offset. draw copies that
 * cell through the picture's drawTo and leaves applying the offset to its caller.
 */
#include "vr/VrSpritePattern.h"

#include <new>

#include "vr/Diagnostic.h"
#include "vr/VrVSurface.h"

VrSpritePattern::VrSpritePattern()
    : source(nullptr), x(0), y(0), width(0), height(0), offsetX(0), offsetY(0), key(-2)
{
}

VrSpritePattern::~VrSpritePattern() = default;

void VrSpritePattern::set(VrVSurface* picture, int cellX, int cellY, int cellWidth, int cellHeight, int cellKey,
                          int dx, int dy)
{
    source = picture;
    x = cellX;
    y = cellY;
    width = cellWidth;
    height = cellHeight;
    key = cellKey;
    offsetX = dx;
    offsetY = dy;
}

int VrSpritePattern::draw(VrVSurface& target, int dx, int dy) const
{
    if (source == nullptr) {
        return 0;
    }
    return source->drawTo(target, dx, dy, x, y, width, height, key);
}
