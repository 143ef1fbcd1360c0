// Drawing one step of an animation area: the background put back from the
// backup, a frame of each relation cut to the area, the children, and the
// backup itself.
#include <algorithm>
#include <new>

#include "platform/user.h"
#include "vr/Diagnostic.h"
#include "vr/VrAnimationArea.h"
#include "vr/VrViewport.h"

// Copies the part of the target under the area into backupSurface, at the area's size and with the
// target's palette, so drawFrame can put the background back later.
void VrAnimationArea::backup()
{
    VrHeld held(drawLock);
    // An empty or inverted area, or no target, leaves any earlier backup untouched.
    if (area.width() <= 0 || area.height() <= 0 || target == nullptr) {
        return;
    }
    if (backupSurface == nullptr) {
        // The surface is made once and kept. create below sizes it again on each call, so a moved
        // or resized area is copied at its new size.
        backupSurface = new (std::nothrow) VrVSurface(16, 16);
        if (backupSurface == nullptr) {
            throw NotEnoughMemoryException("VrAnimationArea - backup");
        }
    }
    backupSurface->create(area.width(), area.height());
    backupSurface->copyPalette(*target);
    target->drawTo(*backupSurface, 0, 0, area.left, area.top, area.width(), area.height(), -2);
}

// Returns 0 when the peek scan saw an end, or when any relation or child reached its end;
// otherwise it returns 1. Order: the background is put back, each relation is stepped and drawn,
// then the children, then one invalidate covers the grown changed rectangle.
int VrAnimationArea::drawFrame(VrRect& changed, int firstFrame, int noInvalidate)
{
    VrHeld held(drawLock);
    if (target == nullptr) {
        return 0;
    }
    // The first visible relation that shows something this tick decides
    // whether the background goes back; the relations before it tell
    // whether the animation has ended.
    bool ended = false;
    bool restore = false;
    relations.forEach([&](VrAnimationRelation** slot) {
        const VrAnimationRelation* relation = *slot;
        // A relation with no sequence counts as having nothing this tick, so it never causes a
        // restore and never marks an end.
        const int token = relation->sequence != nullptr ? relation->sequence->peekToken()
                                                        : VrAnimationSequence::kNoFrame;
        if (token == VrAnimationSequence::kEnd) {
            ended = true;
        }
        if (relation->visible != 0 && token != VrAnimationSequence::kNoFrame) {
            restore = true;
            return 0;
        }
        return 1;
    });
    // Without a backup the frames are drawn over whatever the target already shows. With one, the
    // whole area counts as changed.
    if (restore && backupSurface != nullptr) {
        backupSurface->drawTo(*target, area.left, area.top, 0, 0, backupSurface->width(), backupSurface->height(),
                              -2);
        changed.unite(area);
    }
    int result = 1;
    relations.forEach([&](VrAnimationRelation** slot) {
        // The restore flag reaches nextFrame as keepLastFrame. After the background is put back, a
        // relation with no new frame this tick repaints its current one instead of vanishing.
        if (stepRelation(**slot, changed, firstFrame, restore ? 1 : 0) == VrAnimationSequence::kEnd) {
            result = 0;
        }
        return 1;
    });
    // Children draw after this area's relations, so they appear on top. They add to the same
    // changed rectangle, and an end in any child also makes the result 0.
    children.forEach([&](VrAnimationArea** child) {
        if ((*child)->drawFrame(changed, firstFrame, noInvalidate) == 0) {
            result = 0;
        }
        return 1;
    });
    // changed may already hold rectangles from the caller. It is only invalidated when it is not
    // empty and noInvalidate is zero.
    if (viewport != nullptr && noInvalidate == 0 && !IsRectEmpty(&changed)) {
        viewport->invalidate(&changed, FALSE);
    }
    return ended ? 0 : result;
}

// Advances the relation's sequence, unless firstFrame is set, then draws frame n cut to the area
// and adds the drawn rectangle to changed. With firstFrame set, n stays 0, so frame 0 is drawn at
// the sequence's current place. Returns kEnd when the sequence ended, else 0.
int VrAnimationArea::stepRelation(VrAnimationRelation& relation, VrRect& changed, int firstFrame, int restoring)
{
    int result = 0;
    int n = 0;
    long long frameX = 0;
    long long frameY = 0;
    if (VrAnimationSequence* sequence = relation.sequence) {
        // The sequence's lock is held across nextFrame and the frameX/frameY read, so the place
        // matches the frame.
        VrHeld reading(sequence->lock);
        if (firstFrame == 0) {
            n = sequence->nextFrame(restoring);
            if (n == VrAnimationSequence::kNoFrame) {
                return 0;
            }
            // Only reached when restoring is zero, because nextFrame(1) turns an end into the
            // current frame. The second call leaves the end token in place and returns that frame,
            // so the last picture stays drawn. A negative one, such as -1 before any frame was
            // shown, draws nothing.
            if (n == VrAnimationSequence::kEnd) {
                result = VrAnimationSequence::kEnd;
                n = sequence->nextFrame(1);
                if (n < 0) {
                    return result;
                }
            }
        }
        frameX = sequence->frameX;
        frameY = sequence->frameY;
    } else if (firstFrame == 0) {
        return 0;  // nothing says which frame
    }
    // A hidden relation without a surface has still had its sequence advanced above, so it keeps
    // time with the others.
    if (relation.visible == 0 || relation.surface == nullptr) {
        return result;
    }
    // Wide sums: a script may place a frame anywhere.
    const long long x = relation.x + frameX + area.left;
    const long long y = relation.y + frameY + area.top;
    const long long left = std::max<long long>(x, area.left);
    const long long top = std::max<long long>(y, area.top);
    // frameWidth gives 0 for an unknown frame, so right becomes at most x and the check below
    // skips drawing.
    const long long right = std::min<long long>(x + relation.surface->frameWidth(n), area.right);
    const long long bottom = std::min<long long>(y + relation.surface->frameHeight(n), area.bottom);
    // Past this check all four edges lie within the area's own int edges, so the int casts below
    // lose nothing. Example: x 90 with area.left 100 draws from source column 10.
    if (left >= right || top >= bottom) {
        return result;
    }
    // A frame cut at the left or top is taken from its right or bottom part.
    relation.surface->drawFrame(*target, static_cast<int>(left), static_cast<int>(top), static_cast<int>(left - x),
                                static_cast<int>(top - y), static_cast<int>(right - left),
                                static_cast<int>(bottom - top), n);
    const RECT cut{static_cast<LONG>(left), static_cast<LONG>(top), static_cast<LONG>(right),
                   static_cast<LONG>(bottom)};
    changed.unite(cut);
    return result;
}
