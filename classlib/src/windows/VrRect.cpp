/*
 * Extends RECT and POINT with construction, file storage and the usual rectangle operations. set
 * always normalises, so a rectangle given its corners in any order ends with left <= right and top
 * <= bottom; offset, moveTo and inflate do not normalise. On file a rectangle takes 16 bytes:
 * left, top, right and bottom, each stored as four bytes with the low byte first.
 */
#include "vr/VrRect.h"

#include <utility>

#include "platform/user.h"
#include "vr/VrFile.h"

VrRect::VrRect() : RECT{0, 0, 0, 0} {}

VrRect::VrRect(LONG l, LONG t, LONG r, LONG b) : RECT{0, 0, 0, 0} { set(l, t, r, b); }

VrRect::VrRect(const VrRect& other) : RECT(other) {}

VrRect& VrRect::operator=(const VrRect& other)
{
    RECT::operator=(other);
    return *this;
}

VrRect::~VrRect() = default;

namespace {

// The byte order is fixed whatever the machine's own order is; e.g. -2 is stored as FE FF FF FF.
void putLong(unsigned char* at, LONG value)
{
    const auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<unsigned char>(v >> (8 * i));
}

LONG getLong(const unsigned char* at)
{
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<std::uint32_t>(at[i]) << (8 * i);
    return static_cast<LONG>(v);
}

} // namespace

void VrRect::write(VrFile& file) const
{
    if (!file.isOpen())
        return;
    unsigned char bytes[16];
    putLong(bytes, left);
    putLong(bytes + 4, top);
    putLong(bytes + 8, right);
    putLong(bytes + 12, bottom);
    file.write(bytes, sizeof bytes);
}

void VrRect::read(VrFile& file)
{
    if (!file.isOpen())
        return;
    unsigned char bytes[16];
    // A short read leaves the rectangle unchanged.
    if (file.read(bytes, sizeof bytes) != sizeof bytes)
        return;
    left = getLong(bytes);
    top = getLong(bytes + 4);
    right = getLong(bytes + 8);
    bottom = getLong(bytes + 12);
}

void VrRect::set(LONG l, LONG t, LONG r, LONG b)
{
    left = l;
    top = t;
    right = r;
    bottom = b;
    normalize();
}

void VrRect::normalize()
{
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
}

BOOL VrRect::intersects(const RECT& other) const
{
    RECT scratch;
    // IntersectRect returns zero when the overlap is empty, which includes rectangles that only
    // touch.
    return IntersectRect(&scratch, &other, this);
}

// When there is no overlap the rectangle becomes all zeros and FALSE is returned.
BOOL VrRect::intersect(const RECT& other) { return IntersectRect(this, this, &other); }

// w and h are a width and a height; because set normalises, negative values give the rectangle on
// the other side of x, y.
BOOL VrRect::intersectWith(LONG x, LONG y, LONG w, LONG h)
{
    const VrRect other(x, y, x + w, y + h);
    return intersect(other);
}

BOOL VrRect::unite(const RECT& other) { return UnionRect(this, this, &other); }

BOOL VrRect::uniteWith(LONG x, LONG y, LONG w, LONG h)
{
    const VrRect other(x, y, x + w, y + h);
    return unite(other);
}

void VrRect::moveTo(LONG x, LONG y)
{
    // Keeps the size; e.g. 10,20-40,60 moved to 0,0 becomes 0,0-30,40.
    right = x + (right - left);
    bottom = y + (bottom - top);
    left = x;
    top = y;
}

void VrRect::offset(LONG dx, LONG dy)
{
    left += dx;
    right += dx;
    top += dy;
    bottom += dy;
}

// Each side moves outward, so the width grows by 2*dx. Negative values shrink the rectangle and
// can leave it inverted.
void VrRect::inflate(LONG dx, LONG dy)
{
    left -= dx;
    right += dx;
    top -= dy;
    bottom += dy;
}

VrPoint::VrPoint() : POINT{0, 0} {}

VrPoint::VrPoint(LONG px, LONG py) : POINT{px, py} {}

VrPoint::VrPoint(const VrPoint& other) : POINT(other) {}

VrPoint& VrPoint::operator=(const VrPoint& other)
{
    POINT::operator=(other);
    return *this;
}

VrPoint::~VrPoint() = default;
