// Walking, selection and input events: the player's keys and mouse read
// once per tick for the hero's step, the selection of persons, and the
// events posted to the map loop.
#include "platform/kernel.h"
#include "platform/user.h"
#include "vr/VrMapSprite.h"
#include "vr/VrVelmoraView.h"

namespace {

// The high bit of GetAsyncKeyState means the key is down now; key 0 marks an unused entry and
// never counts as down.
bool held(int vk) { return vk != 0 && (GetAsyncKeyState(vk) & 0x8000) != 0; }

// readWalkCommand treats values in this range as walk commands and any other value as a sprite
// slot.
bool isWalk(int r) { return r >= kVrWalkNone && r <= kVrWalkUpRight; }

}  // namespace

void VrVelmoraView::postInput(LONG kind, LONG a, LONG b)
{
    lock.enter();
    VrInputEvent event;
    event.set(kind, a, b);
    // The unsigned difference stays right across a GetTickCount wrap. The same kind again within
    // repeatInterval is dropped: with 300, touches at 1000 and 1200 keep only the first, while a
    // different kind passes at once.
    const DWORD since = static_cast<DWORD>(event.time) - static_cast<DWORD>(lastInput.time);
    if (kind != lastInput.kind || since > static_cast<DWORD>(repeatInterval)) {
        setCursor(arrowCursor);
        pendingInput = event;
        lastInput = event;
        inputPending = kind != 0 ? 1 : 0;
    }
    lock.leave();
}

void VrVelmoraView::setWalkCommand(int command)
{
    lock.enter();
    // Diagonal walks go to walkCommand and the values 4113 and 4114 go to secondCommand; anything
    // else is ignored.
    if (command >= kVrWalkUpLeft && command <= kVrWalkUpRight) {
        walkCommand = command;
    } else if (command == 4113 || command == 4114) {
        secondCommand = command;
    }
    lock.leave();
}

void VrVelmoraView::dropTarget()
{
    if (VrMapSprite* target = sprite(markedTarget)) {
        target->unmark();
    }
    markedTarget = -1;
    pathActive = 0;
    pathEndAction = 0;
    pathIndex = 0;
}

// Returns a walk command or a sprite slot. The cursor cell is (x - left) / 10, (y - top) / 5, so a
// cursor at (125, 97) reads cell 12, 5. Sprites with flags bit 2 cannot be picked, and shift with
// the button on empty ground and no mark picks lastTarget again.
int VrVelmoraView::mouseCommand()
{
    const VrMapSprite* hero = sprite(playerSprite);
    if (hero == nullptr || handle == nullptr) {
        return kVrWalkNone;
    }
    POINT at{};
    if (!GetCursorPos(&at) || !ScreenToClient(handle, &at)) {
        return kVrWalkNone;
    }
    if (at.x < mapRect.left || at.x >= mapRect.right || at.y < mapRect.top || at.y >= mapRect.bottom) {
        return kVrWalkNone;
    }
    int there = mapCells.spriteAt((at.x - mapRect.left) / 10, (at.y - mapRect.top) / 5);
    if (const VrMapSprite* s = sprite(there); s != nullptr && (s->flags & 4) != 0) {
        there = -1;
    }
    const bool button = held(VK_LBUTTON);
    if (button && shiftHeld && there == -1 && markedTarget == -1) {
        there = lastTarget;
    }
    if (there != -1 && there != playerSprite && there != markedTarget) {
        if (button) {
            return there;
        }
        if (VrMapSprite* s = sprite(there)) {
            s->resetPatternFrames();
        }
        setCursor(mapCursor);
        return kVrWalkNone;
    }
    if (!button) {
        setCursor(arrowCursor);
        return kVrWalkNone;
    }
    // With no release counted since the last read, the hero walks diagonally toward the cursor, a
    // cursor level with the hero counting as below or right. A counted release zeroes the count
    // and drops the target instead.
    if (InterlockedExchange(&clickCount, 0) == 0) {
        const POINT from = hero->screenPosition();
        const bool left = at.x - mapRect.left < from.x;
        const bool above = at.y - mapRect.top < from.y;
        if (mouseSetsCtrl) {
            ctrlHeld = 1;
        }
        if (left) {
            return above ? kVrWalkUpLeft : kVrWalkDownLeft;
        }
        return above ? kVrWalkUpRight : kVrWalkDownRight;
    }
    dropTarget();
    return kVrWalkNone;
}

// Looks up to 20 cells ahead in the hero's facing, stopping outside columns 0-63 and rows 3-66;
// mapCells rows are 3 less. Returns the first sprite other than the hero and the marked target,
// else start unchanged.
int VrVelmoraView::probe(int start)
{
    const VrMapSprite* hero = sprite(playerSprite);
    if (hero == nullptr) {
        return start;
    }
    const int d = hero->facing & 3;
    int column = hero->x - mapOriginX;
    int row = hero->y - mapOriginY;
    for (int k = 0; k < 20; ++k, column += kVrDirectionDx[d], row += kVrDirectionDy[d]) {
        if (column < 0 || column > 63 || row < 3 || row > 66) {
            break;
        }
        if (showProbe) {
            VrRect cell(mapRect.left + column * 10, mapRect.top + row * 5 - 5, mapRect.left + column * 10 + 10,
                        mapRect.top + row * 5);
            overlaySurface.fill(48, &cell);
            dirtyRect.unite(cell);
        }
        const int found = mapCells.spriteAt(column, row - 3);
        if (found != -1 && found != playerSprite && found != markedTarget) {
            return found;
        }
    }
    return start;
}

void VrVelmoraView::selectTarget(int slot)
{
    VrMapSprite* target = sprite(slot);
    if (target == nullptr) {
        return;
    }
    if (VrMapSprite* marked = sprite(markedTarget)) {
        marked->unmark();
    }
    markedTarget = -1;
    // Action 3 paths to the target's own cell. Actions 5-8 take direction action - 5 and try cells
    // outward from the target on that side, with end action 7, until one is reachable or the map
    // ends. If none is reachable the mark is dropped; other actions keep the mark without a path.
    const int action = target->select();
    markedTarget = slot;
    lastTarget = slot;
    bool found = true;
    if (action == 3) {
        found = findPath(slot, target->x, target->y, 0) != 0;
    } else if (action >= 5 && action <= 8) {
        const int d = action - 5;
        int x = target->x + kVrDirectionDx[d];
        int y = target->y + kVrDirectionDy[d];
        found = false;
        while (!found && tileTable.contains(x, y)) {
            found = findPath(slot, x, y, 7) != 0;
            x += kVrDirectionDx[d];
            y += kVrDirectionDy[d];
        }
    }
    if (!found) {
        target->unmark();
        markedTarget = -1;
        lastTarget = -1;
    }
}

// Keys override a mouse walk, later entries in Left, Right, Up, Down winning, so Left with Up
// gives kVrWalkUpLeft. A sprite slot reached here is selected instead of returned.
int VrVelmoraView::readWalkCommand()
{
    lock.enter();
    if (!keyWalkEnabled || inputTaken) {
        lock.leave();
        return kVrWalkNone;
    }
    shiftHeld = held(VK_SHIFT) ? 1 : 0;
    ctrlHeld = held(VK_CONTROL) ? 1 : 0;
    int r = mouseCommand();
    if (r != kVrWalkNone) {
        confirmLatch = 0;
        cancelLatch = 0;
    }
    if (isWalk(r)) {
        const KeyIndex order[4] = {kKeyLeft, kKeyRight, kKeyUp, kKeyDown};
        const int commands[4] = {kVrWalkDownLeft, kVrWalkUpRight, kVrWalkUpLeft, kVrWalkDownRight};
        for (int i = 0; i < 4; ++i) {
            const VrKeyEntry& k = keyTable[order[i]];
            if (held(k.key) || held(k.secondKey)) {
                r = commands[i];
            }
        }
        const VrKeyEntry& confirmKeys = keyTable[kKeyConfirm];
        const VrKeyEntry& cancelKeys = keyTable[kKeyCancel];
        const bool confirm = held(confirmKeys.key) || held(confirmKeys.secondKey);
        const bool cancel = held(cancelKeys.key) || held(cancelKeys.secondKey) || held(VK_RBUTTON);
        // The latches make confirm and cancel act once per press. Confirm picks lastTarget when
        // shift is held and nothing is marked, else probe's find; cancel, the right button
        // included, drops the target and posts a right click.
        if (!confirm) {
            confirmLatch = 0;
        } else if (!confirmLatch) {
            confirmLatch = 1;
            r = shiftHeld && markedTarget == -1 ? lastTarget : probe(r);
        }
        if (!cancel) {
            cancelLatch = 0;
        } else if (!cancelLatch) {
            dropTarget();
            postInput(VrInputEvent::kRightClick, -1, -1);
            cancelLatch = 1;
            r = kVrWalkNone;
        }
        if (isWalk(r)) {
            // During a path, shift and ctrl read as up, so stepHero stops at sprites in the way.
            if (pathActive) {
                shiftHeld = 0;
                ctrlHeld = 0;
            }
            lock.leave();
            return r;
        }
    }
    selectTarget(r);
    InterlockedExchange(&clickCount, 0);
    if (pathActive) {
        shiftHeld = 0;
        ctrlHeld = 0;
    }
    lock.leave();
    return kVrWalkNone;
}

// A path hands out one command per call and stops at kVrWalkNone or the end of pathCommands; end
// action 7 then posts a touch of the target if touchTarget allows. walkCommand is spent on every
// call, so a walk set during a path is discarded.
int VrVelmoraView::nextWalkCommand()
{
    lock.enter();
    int command;
    if (pathActive) {
        command = pathIndex >= 0 && pathIndex < kPathLength ? pathCommands[pathIndex++] : kVrWalkNone;
        if (command == kVrWalkNone) {
            pathActive = 0;
            const VrMapSprite* hero = sprite(playerSprite);
            if (pathEndAction == 7 && hero != nullptr && touchTarget(pathTarget, hero->id)) {
                postInput(VrInputEvent::kTouch, pathTarget, playerSprite);
            }
            pathTarget = -1;
            pathEndAction = 0;
        }
    } else {
        command = walkCommand;
    }
    walkCommand = kVrWalkNone;
    lock.leave();
    return command;
}

bool VrVelmoraView::touchTarget(int slot, int moverId)
{
    lock.enter();
    bool result = false;
    if (VrMapSprite* touched = sprite(slot)) {
        const VrMapSprite* hero = sprite(playerSprite);
        const bool byHero = hero != nullptr && hero->id == moverId;
        // The hero bumping anything but the marked target returns false, after the path to the
        // mark is searched again and the mark is dropped if that fails. Any other touch of an
        // occupied slot returns true and clears markedTarget, unmarking only for the hero.
        if (byHero && markedTarget != -1 && markedTarget != slot) {
            VrMapSprite* target = sprite(markedTarget);
            if (target == nullptr || findPath(markedTarget, target->x, target->y, 0) == 0) {
                if (target != nullptr) {
                    target->unmark();
                }
                markedTarget = -1;
                lastTarget = -1;
            }
        } else {
            if (byHero) {
                touched->unmark();
            }
            markedTarget = -1;
            result = true;
        }
    }
    lock.leave();
    return result;
}
