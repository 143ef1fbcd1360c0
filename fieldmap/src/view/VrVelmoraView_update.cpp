// The sprite update of a tick: walking input, every sprite's step, the
// window's origin, and the redraw of the map surface when anything moved.
#include "vr/VrMapSprite.h"
#include "vr/VrVelmoraView.h"

namespace {

// An origin above size minus the window's column count is lowered to that limit, and a negative
// result then becomes 0, so a map smaller than the window always starts at 0; the column count
// serves for both axes.
int clampOrigin(int value, int size)
{
    if (value > size - VrMapCells::kColumns) {
        value = size - VrMapCells::kColumns;
    }
    return value < 0 ? 0 : value;
}

}  // namespace

bool VrVelmoraView::updateSprites(VrRandom& random)
{
    lock.enter();
    // Without input, focus or walking, both commands are cleared so no stale step carries into
    // this tick.
    if (waitingInput && appActive && walkEnabled) {
        setWalkCommand(readWalkCommand());
    } else {
        walkCommand = kVrWalkNone;
        secondCommand = kVrWalkNone;
    }

    bool changed = false;
    auto stepSlot = [&](int slot) {
        VrMapSprite* s = sprites[slot];
        if (s == nullptr) {
            return;
        }
        // A step result of -1 deletes the sprite and 1 means it moved; both mark the map for
        // redrawing.
        const int result = s->step(random);
        if (result == -1) {
            deleteSprite(slot);
            changed = true;
        } else if (result == 1) {
            changed = true;
        }
    };
    // The hero steps first, and the loop below skips its slot, so it steps once per tick.
    const int hero = playerSprite;
    if (sprite(hero) != nullptr) {
        stepSlot(hero);
    }
    for (int slot = 0; slot < kSprites; ++slot) {
        if (slot != hero) {
            stepSlot(slot);
        }
    }

    const int oldX = mapOriginX;
    const int oldY = mapOriginY;
    const VrMapSprite* player = sprite(playerSprite);
    if (followPlayer && player != nullptr) {
        mapOriginX = clampOrigin(player->x - playerOffsetX, tileTable.width);
        mapOriginY = clampOrigin(player->y - playerOffsetY, tileTable.height);
    } else if (!followPlayer && scrollSteps > 0) {
        const int d = scrollDirection & 3;
        mapOriginX = clampOrigin(mapOriginX + kVrDirectionDx[d], tileTable.width);
        mapOriginY = clampOrigin(mapOriginY + kVrDirectionDy[d], tileTable.height);
        --scrollSteps;
        changed = true;
    }
    if (mapOriginX != oldX || mapOriginY != oldY) {
        changed = true;
    }
    if (changed) {
        redrawMap();
    }
    lock.leave();
    return changed;
}

// Order matters: tiles for the new origin, cells rebuilt, sprites over them, then the mark 40
// pixels above the marked target.
void VrVelmoraView::redrawMap()
{
    lock.enter();
    tileTable.drawWindow(mapSurface, mapOriginX, mapOriginY);
    mapCells.rebuild(mapOriginX, mapOriginY);
    for (VrMapSprite* s : sprites) {
        if (s != nullptr) {
            s->draw();
        }
    }
    if (const VrMapSprite* target = sprite(markedTarget)) {
        const POINT at = target->screenPosition();
        exclamationSurface.drawTo(mapSurface, at.x, at.y - 40, 0, 0, exclamationSurface.width(),
                                  exclamationSurface.height(), -1);
    }
    repaintRect.unite(mapRect);
    lock.leave();
}
