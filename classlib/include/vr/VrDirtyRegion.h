// VrDirtyRegion: the rectangles of a layer viewport still to be composed.
// Adding a rectangle swallows every stored one it overlaps (again and again,
// while the union grows), so the stored rectangles never overlap and a
// redraw composes each pixel once.
#pragma once

#include "platform/api.h"
#include "vr/VrCriticalSection.h"
#include "vr/VrList.h"
#include "vr/VrRect.h"

class VR_API VrDirtyRegion {
public:
    using RectList = VrObjectList<VrRect>;

    VrDirtyRegion();
    virtual ~VrDirtyRegion();
    VrDirtyRegion(const VrDirtyRegion&) = delete;
    VrDirtyRegion& operator=(const VrDirtyRegion&) = delete;

    void add(const VrRect& rect);
    void clear();
    bool empty() const { return rects.count == 0; }
    // The union of the stored rectangles, kept in boundsRect.
    const VrRect& bounds();

    // The walk of a redraw: begin enters the lock, next gives the stored
    // rectangles in order and then null, end leaves the lock.
    void begin();
    const VrRect* next();
    void end();

    RectList rects;  // owned
    VrCriticalSection lock;
    VrRect boundsRect;  // filled by `bounds`

private:
    VrListWalker<RectList> walker;
};
