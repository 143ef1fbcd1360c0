// Footprint tests of the sprites: standing on the map and running into
// each other.
#include "vr/VrMapSprite.h"
#include "vr/VrVelmoraView.h"

// True only if some part lies on the tile table and no footprint part (flags bit 0) lies on a
// blocked cell; no current frame gives false.
bool VrVelmoraView::mayStand(const VrMapSprite& sprite) const
{
    const VrFrameRecord* frame = sprite.currentFrame();
    if (frame == nullptr) {
        return false;
    }
    bool onMap = false;
    for (const VrFramePart& part : frame->parts) {
        const int cx = sprite.x + part.dx;
        const int cy = sprite.y + part.dy;
        if (tileTable.contains(cx, cy)) {
            onMap = true;
        }
        if ((part.flags & 1) != 0 && tileTable.blocked(cx, cy)) {
            return false;
        }
    }
    return onMap;
}

namespace {

// The frame's bounds, moved to the sprite's position.
VrRect placedRect(const VrMapSprite& sprite, const VrFrameRecord& frame)
{
    VrRect rect;
    rect.set(frame.left + sprite.x, frame.top + sprite.y, frame.right + sprite.x, frame.bottom + sprite.y);
    return rect;
}

// Two sprites meet when footprint parts of each land on the same cell; every pair of parts is
// compared.
bool footprintsMeet(const VrMapSprite& a, const VrFrameRecord& fa, const VrMapSprite& b, const VrFrameRecord& fb)
{
    for (const VrFramePart& pa : fa.parts) {
        if ((pa.flags & 1) == 0) {
            continue;
        }
        for (const VrFramePart& pb : fb.parts) {
            if ((pb.flags & 1) != 0 && a.x + pa.dx == b.x + pb.dx && a.y + pa.dy == b.y + pb.dy) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

// Returns the first occupied slot, in ascending order and skipping this sprite, whose footprint
// meets this one, else -1. Bounding rectangles are tested first to skip the part comparison.
int VrVelmoraView::collide(const VrMapSprite& sprite) const
{
    const VrFrameRecord* frame = sprite.currentFrame();
    if (frame == nullptr) {
        return -1;
    }
    const VrRect rect = placedRect(sprite, *frame);
    for (int slot = 0; slot < kSprites; ++slot) {
        const VrMapSprite* other = sprites[slot];
        if (other == nullptr || other == &sprite) {
            continue;
        }
        const VrFrameRecord* otherFrame = other->currentFrame();
        if (otherFrame == nullptr || !rect.intersects(placedRect(*other, *otherFrame))) {
            continue;
        }
        if (footprintsMeet(sprite, *frame, *other, *otherFrame)) {
            return slot;
        }
    }
    return -1;
}
