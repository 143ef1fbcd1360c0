/*
 * Copies one rectangle of an image, at least 1 x 1, with the image's palette, and draws it back
 * opaque at the same place.
 */
#include "previous_content.h"

namespace vr::effects {

PreviousContent::PreviousContent(const VrVSurface& image, const VrRect& where)
    : copy(where.width() > 0 ? where.width() : 1, where.height() > 0 ? where.height() : 1), area(where)
{
    copy.copyPalette(image);
    image.drawTo(copy, 0, 0, area.left, area.top, area.width(), area.height(), -2);
}

void PreviousContent::putBack(VrVSurface& image) const
{
    copy.drawTo(image, area.left, area.top, 0, 0, area.width(), area.height(), -2);
}

}  // namespace vr::effects
