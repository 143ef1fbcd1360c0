// A map sprite's position, footprint geometry and pattern selection.
#include "vr/VrMapSprite.h"

#include "vr/VrVelmoraView.h"

VrMapSprite::VrMapSprite(VrVelmoraView* owner, int slot)
    : view(owner), id(slot), notPlayer(1), flags(0), x(0), y(0), motion(1), frameCounter(0), facingFrames{},
      walkFrames{}, facing(1), previousPattern(0), currentPattern(0), detourRange(0), skipStep(0), held(0),
      moveBox(), visible(1), action(0), actionResult(0), changed(0), marked(0)
{
    // Each pattern keeps a back pointer to this sprite. The class forbids copying, so the pointers
    // cannot end up aimed at another object.
    for (VrMapPattern& pattern : patterns) {
        pattern.owner = this;
    }
}

VrMapSprite::~VrMapSprite() = default;

const VrFrameRecord* VrMapSprite::currentFrame() const
{
    if (currentPattern < 0 || currentPattern >= kPatterns) {
        return nullptr;
    }
    const int frame = patterns[currentPattern].frame;
    return frame >= 0 && static_cast<size_t>(frame) < frames.size() ? &frames[frame] : nullptr;
}

void VrMapSprite::move(int direction)
{
    if (direction < 0 || direction > 3) {
        return;
    }
    const int fromX = x;
    const int fromY = y;
    x += kVrDirectionDx[direction];
    y += kVrDirectionDy[direction];
    // The step is undone when the sprite has no view or the new cell is off the map, so the sprite
    // stays where it was.
    bool back = view == nullptr || !view->tileTable.contains(x, y);
    // An empty moveBox means no limit. Otherwise the right and bottom edges count as outside.
    if (!back && moveBox.width() > 0 && moveBox.height() > 0) {
        back = x < moveBox.left || x >= moveBox.right || y < moveBox.top || y >= moveBox.bottom;
    }
    if (back) {
        x = fromX;
        y = fromY;
    }
}

void VrMapSprite::setPosition(int newX, int newY, int newFacing)
{
    x = newX;
    y = newY;
    if (newFacing > 0) {
        facing = newFacing;
        setPattern(newFacing, 1);
    }
}

POINT VrMapSprite::screenPosition() const
{
    const VrFrameRecord* frame = currentFrame();
    if (frame == nullptr || frame->right <= frame->left || frame->bottom <= frame->top) {
        // Without a usable frame the result is the cell position itself, not pixels.
        return POINT{x, y};
    }
    const int originX = view != nullptr ? view->mapOriginX : 0;
    const int originY = view != nullptr ? view->mapOriginY : 0;
    // Example: a frame from (0, -3) to (2, 0) at cell (20, 30) with origin (10, 10) gives x = (1 +
    // 10) * 10 = 110 and y = 17 * 5 + 15 / 2 = 92.
    return POINT{((frame->left + frame->right) / 2 + x - originX) * 10,
                 (y + frame->top - originY) * 5 + (frame->bottom - frame->top) * 5 / 2};
}

void VrMapSprite::setPattern(int pattern, int keepPrevious)
{
    if (pattern < 0 || pattern >= kPatterns) {
        return;
    }
    if (keepPrevious != 0) {
        // The stored pattern is what unmark returns to.
        previousPattern = currentPattern;
    }
    currentPattern = pattern;
    // Switching to a pattern restarts its script from the first word, even when it was already
    // current.
    patterns[pattern].resetFrames();
    frameCounter = 0;
    changed = 1;
}

void VrMapSprite::resetPatternFrames()
{
    if (currentPattern >= 0 && currentPattern < kPatterns) {
        patterns[currentPattern].resetFrames();
    }
}

void VrMapSprite::setMotion(int value)
{
    if (value > 0) {
        motion = value;
        frameCounter = 0;
    }
}

void VrMapSprite::turnToward(const VrMapSprite& other)
{
    LONG word;
    // Picks the diagonal toward the other sprite. Left and above gives face 0, left and below
    // gives face 2. Equal coordinates fall to the second choice of each test.
    if (x > other.x) {
        word = y > other.y ? kVrMoveFace0 : kVrMoveFace2;
    } else {
        word = y > other.y ? kVrMoveFace3 : kVrMoveFace1;
    }
    VrMapPattern& turn = patterns[31];
    turn.clear();
    turn.append(word);
    turn.append(kVrMoveReply);
    setPattern(31, 1);
}

int VrMapSprite::select()
{
    VrMapPattern& script = patterns[31];
    switch (action) {
    case 1:
        script.clear();
        script.append(kVrMoveFaceAsNow);
        script.append(kVrMoveRestart);
        break;
    case 2:
    case 5:
    case 6:
    case 7:
    case 8:
        script.clear();
        script.append(kVrMoveFaceSprite);
        // The face-sprite word is followed by its argument word, the player's slot number.
        script.append(view != nullptr ? view->playerSprite : -1);
        script.append(kVrMoveRestart);
        break;
    default:
        return actionResult;
    }
    // A sprite already marked does not overwrite previousPattern, so it keeps the pattern from
    // before the first selection for unmark.
    setPattern(31, marked ? 0 : 1);
    marked = 1;
    return actionResult;
}

void VrMapSprite::unmark()
{
    if (marked) {
        // This sets previousPattern to 31, because keepPrevious stores the pattern being left.
        setPattern(previousPattern, 1);
        marked = 0;
    }
}
