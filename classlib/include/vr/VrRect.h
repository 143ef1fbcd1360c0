// Rectangles and points of the window framework. Both are the system's own
// RECT and POINT underneath, so a VrRect* or VrPoint* goes straight to the
// window and drawing calls.
#pragma once

#include "platform/api.h"
#include "platform/win32_types.h"

class VrFile;

class VR_API VrRect : public RECT {
public:
    // All four 0.
    VrRect();
    // Stored, then normalised.
    VrRect(LONG left, LONG top, LONG right, LONG bottom);
    VrRect(const VrRect& other);
    VrRect& operator=(const VrRect& other);
    virtual ~VrRect();

    // The four values, 16 bytes little-endian, no tag. Nothing happens while
    // the file is not open; a read that gets fewer than 16 bytes leaves the
    // rectangle as it was.
    virtual void write(VrFile& file) const;
    virtual void read(VrFile& file);

    void set(LONG left, LONG top, LONG right, LONG bottom);
    // Swaps left and right when right < left, top and bottom when bottom < top.
    void normalize();

    LONG width() const { return right - left; }
    LONG height() const { return bottom - top; }

    // Nonzero when the two overlap (touching edges do not); neither changes.
    BOOL intersects(const RECT& other) const;
    // This := the intersection; 0 when it is empty.
    BOOL intersect(const RECT& other);
    // The intersection with (x, y)-(x + width, y + height).
    BOOL intersectWith(LONG x, LONG y, LONG width, LONG height);
    // This := the union.
    BOOL unite(const RECT& other);
    BOOL uniteWith(LONG x, LONG y, LONG width, LONG height);
    // The left-top corner goes to (x, y); the size is kept.
    void moveTo(LONG x, LONG y);
    void offset(LONG dx, LONG dy);
    // Grows each side outwards by dx and dy (negative values shrink), as
    // InflateRect does: nothing is normalised afterwards.
    void inflate(LONG dx, LONG dy);
};

class VR_API VrPoint : public POINT {
public:
    VrPoint();
    VrPoint(LONG x, LONG y);
    VrPoint(const VrPoint& other);
    VrPoint& operator=(const VrPoint& other);
    virtual ~VrPoint();
};
