/*
 * Keeps the areas that need a redraw as a list of rectangles that never overlap: add merges every
 * stored rectangle that meets the new one into a single union. A redraw walks the list between
 * begin and end, which hold the lock for the whole walk, so next may only be called between them.
 * bounds unites all the rectangles into one.
 */
#include "vr/VrDirtyRegion.h"

#include <new>

VrDirtyRegion::VrDirtyRegion() : walker(rects) {}

VrDirtyRegion::~VrDirtyRegion()
{
    clear();
}

void VrDirtyRegion::add(const VrRect& rect)
{
    lock.enter();
    VrRect merged(rect);
    // Each pass tests against the union as it stood when the pass began;
    // a union that grew may reach rectangles the pass already passed.
    for (bool grew = true; grew;) {
        const VrRect before(merged);
        grew = false;
        // The list is a ring whose tail's next is the head. The walk is bounded by the count taken
        // at the start, and the following node is read before any removal.
        RectList::Node* node = rects.tail != nullptr ? rects.tail->next : nullptr;
        for (LONG i = rects.count; i > 0; --i) {
            RectList::Node* following = node->next;
            if (node->object->intersects(before)) {
                merged.unite(*node->object);
                rects.remove(node->object);
                grew = true;
            }
            node = following;
        }
    }
    VrRect* stored = new (std::nothrow) VrRect(merged);
    if (stored != nullptr) {
        rects.pushBack(stored, 1);
    }
    lock.leave();
}

void VrDirtyRegion::clear()
{
    lock.enter();
    rects.clearAll();
    walker.restart();
    lock.leave();
}

void VrDirtyRegion::begin()
{
    lock.enter();
    walker.restart();
}

const VrRect* VrDirtyRegion::next()
{
    RectList::Node* node = walker.next();
    return node != nullptr ? node->object : nullptr;
}

void VrDirtyRegion::end()
{
    walker.restart();
    lock.leave();
}

// Returns a reference to a member, which stays valid after the lock is left. An empty region gives
// (0,0,0,0).
const VrRect& VrDirtyRegion::bounds()
{
    lock.enter();
    boundsRect.set(0, 0, 0, 0);
    bool first = true;
    rects.forEach([&](VrRect* r) {
        if (first) {
            boundsRect = *r;
            first = false;
        } else {
            boundsRect.unite(*r);
        }
        return 1;
    });
    lock.leave();
    return boundsRect;
}
