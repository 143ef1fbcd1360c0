// One step of a sprite: the hero follows the player's walk commands, the
// others their scripts; a step onto a blocked cell or into another sprite
// is taken back, and the hero's steps raise the events of the cells it
// walks onto.
#include "vr/VrMapSprite.h"
#include "vr/VrVelmoraView.h"

namespace {

// The direction of a walk word 256-1024, else -1.
int walkDirection(LONG word)
{
    // 256 gives 0, 512 gives 1, 768 gives 2 and 1024 gives 3; any other word, 0 included, gives
    // -1.
    return word == 256 || word == 512 || word == 768 || word == 1024 ? static_cast<int>(word / 256 - 1) : -1;
}

}  // namespace

int VrMapSprite::step(VrRandom& random)
{
    // A held sprite, or one with skipStep set, returns 0 without running down frameCounter; one
    // call uses up skipStep.
    if (held) {
        return 0;
    }
    if (skipStep) {
        skipStep = 0;
        return 0;
    }
    // A step runs only when the counter drops to 0 or below, and the counter then reloads from
    // motion: with motion 3, two calls return 0 and the third steps.
    if (--frameCounter > 0) {
        return 0;
    }
    frameCounter = motion;
    // These are taken before nextCommand runs, so a place word that moves the sprite inside the
    // script is undone too when mayStand or collide fails.
    const int oldPattern = currentPattern;
    const int oldFrame = patterns[currentPattern].frame;
    const int oldX = x;
    const int oldY = y;
    const int oldVisible = visible;
    const bool hero = view != nullptr && view->sprite(view->playerSprite) == this;

    // While the map loop holds an input (inputTaken), the hero also follows its current pattern;
    // -1 comes back only from a delete word.
    if (notPlayer || (view != nullptr && view->inputTaken)) {
        if (stepScripted(patterns[currentPattern].nextCommand(random), oldX, oldY) < 0) {
            return -1;
        }
    } else {
        stepHero(random);
    }

    // A position change, or changed set elsewhere, returns 1 and clears changed; only then, and
    // only for the hero, are cell events raised.
    if (changed || x != oldX || y != oldY) {
        changed = 0;
        if (hero) {
            raiseCellEvent();
        }
        return 1;
    }
    const int frame = patterns[currentPattern].frame;
    return currentPattern != oldPattern || frame != oldFrame || visible != oldVisible ? 1 : 0;
}

int VrMapSprite::stepScripted(LONG command, int fromX, int fromY)
{
    if (const int d = walkDirection(command); d >= 0) {
        move(d);
        facing = d;
    } else if (command == kVrMoveFace0 || command == kVrMoveFace1 || command == kVrMoveFace2 ||
               command == kVrMoveFace3) {
        facing = static_cast<int>((command - 2048) / 256);
    } else if (command == kVrMoveReply) {
        if (view != nullptr && view->inputTaken) {
            view->replyEvent.set();
        }
    } else if (command == kVrMoveShow) {
        visible = 1;
    } else if (command == kVrMoveHide) {
        visible = 0;
    } else if (command == kVrMoveFrameStep) {
        const LONG d = patterns[currentPattern].args[1];
        if (d >= 0 && d <= 3) {
            move(static_cast<int>(d));
        }
    } else if (command == kVrMoveDelete) {
        return -1;
    }
    if (view == nullptr) {
        return 0;
    }
    if (!view->mayStand(*this)) {
        x = fromX;
        y = fromY;
    }
    // Sprites pass through each other only while input is taken and passThrough is set. A sprite
    // with flags bit 0 that bumps the hero posts a touch naming the hero's slot and its own id.
    const int other = view->collide(*this);
    if (other != -1 && !(view->inputTaken && view->passThrough)) {
        x = fromX;
        y = fromY;
        if (other == view->playerSprite && (flags & 1) != 0) {
            view->postInput(VrInputEvent::kTouch, view->playerSprite, id);
        }
    }
    return 0;
}

void VrMapSprite::stepHero(VrRandom& random)
{
    // A walk command picks pattern 4 plus its offset from kVrWalkUpLeft. Without one, a pattern in
    // 4-7 drops to 0-3, and a higher one goes to the facing's pattern, or to 1 when facing is
    // outside 0-3.
    const int w = view->nextWalkCommand();
    int pattern = currentPattern;
    if (w >= kVrWalkUpLeft && w <= kVrWalkUpRight) {
        pattern = 4 + (w - kVrWalkUpLeft);
    } else if (pattern >= 4 && pattern <= 7) {
        pattern -= 4;
    } else if (pattern > 7) {
        pattern = facing >= 0 && facing <= 3 ? facing : 1;
    }
    if (pattern != currentPattern) {
        currentPattern = pattern;
        patterns[pattern].resetFrames();
    }
    const int fromX = x;
    const int fromY = y;
    const LONG c = patterns[currentPattern].nextCommand(random);
    if (const int d = walkDirection(c); d >= 0) {
        move(d);
        facing = d;
    }
    if (!view->mayStand(*this)) {
        x = fromX;
        y = fromY;
        detour(c);
    }
    const int other = view->collide(*this);
    // Only a step that moved counts. A sprite with flags bit 1 stops the hero, and so does any
    // sprite unless ctrlHeld or passThrough is set; touchTarget then decides whether a touch is
    // posted and the path ends.
    if (other != -1 && (x != fromX || y != fromY)) {
        const VrMapSprite* touched = view->sprite(other);
        if ((touched != nullptr && (touched->flags & 2) != 0) || (!view->ctrlHeld && !view->passThrough)) {
            x = fromX;
            y = fromY;
            if (view->touchTarget(other, id)) {
                view->postInput(VrInputEvent::kTouch, other, id);
                view->pathActive = 0;
            }
        }
    }
}

// How many side steps toward `side` it takes before a step in `direction`
// is free; larger counts for a side that is itself blocked.
int VrMapSprite::sideSteps(int side, int direction)
{
    // Each trial goes k cells sideways and then one in `direction`, and the position is put back
    // before returning. With detourRange 3: free at k 2 gives 2, no free cell gives 3, the side
    // blocked at k 1 gives 6, and blocked at k 2 gives 5.
    const int homeX = x;
    const int homeY = y;
    int count = detourRange;
    for (int k = 1; k <= detourRange; ++k) {
        move(side);
        if (!view->mayStand(*this)) {
            count = 2 * detourRange - (k - 1);
            break;
        }
        const int sideX = x;
        const int sideY = y;
        move(direction);
        if (view->mayStand(*this)) {
            count = k;
            break;
        }
        x = sideX;
        y = sideY;
    }
    x = homeX;
    y = homeY;
    return count;
}

void VrMapSprite::detour(LONG word)
{
    static constexpr int kSideA[4] = {2, 3, 1, 0};
    static constexpr int kSideB[4] = {3, 2, 0, 1};
    const int d = walkDirection(word);
    if (d < 0 || detourRange <= 0) {
        return;
    }
    // Only one side step is taken, toward the lower count, with B winning a tie; none is taken
    // when both counts reach detourRange.
    const int countA = sideSteps(kSideA[d], d);
    const int countB = sideSteps(kSideB[d], d);
    if (countA >= detourRange && countB >= detourRange) {
        return;
    }
    move(countA < countB ? kSideA[d] : kSideB[d]);
}

void VrMapSprite::raiseCellEvent()
{
    const VrFrameRecord* frame = currentFrame();
    if (frame == nullptr) {
        return;
    }
    for (const VrFramePart& part : frame->parts) {
        // Only footprint parts (flags bit 0) are looked up. The first nonzero code drops the
        // target and path, is posted with this sprite's id, and ends the search.
        if ((part.flags & 1) == 0) {
            continue;
        }
        const int code = view->tileTable.eventCode(x + part.dx, y + part.dy);
        if (code != 0) {
            view->dropTarget();
            view->postInput(code, id, -1);
            return;
        }
    }
}
