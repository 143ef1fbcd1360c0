// The movement-script interpreter: one command word (and its arguments) a
// step, with the control words (restart, repeat blocks, speed, placing,
// frame sets, searched paths) carried out at once.
#include <algorithm>

#include "vr/VrMapSprite.h"
#include "vr/VrVelmoraView.h"

namespace {

// Words handed out by one call before the interpreter gives up: a script
// that only restarts or repeats without a step in between would otherwise
// keep the update thread (and the view's lock) for ever.
constexpr int kImmediateLimit = 4096;
constexpr int kWordStep = 16;

// The direction toward the sprite in `slot`, as the face and walk-toward
// words use it.
int directionToward(const VrMapSprite& self, int slot)
{
    // A missing view or sprite gives 1. Otherwise, seen from self: left and above gives 0, left
    // and not above gives 2, not left and above gives 3, else 1. An other at (5,5) seen from (8,9)
    // gives 0.
    const VrMapSprite* other = self.view != nullptr ? self.view->sprite(slot) : nullptr;
    if (other == nullptr) {
        return 1;
    }
    if (other->x < self.x) {
        return other->y < self.y ? 0 : 2;
    }
    return other->y < self.y ? 3 : 1;
}

bool isDirection(LONG d) { return d >= 0 && d <= 3; }

}  // namespace

VrMoveScript::VrMoveScript() : count(0), position(0), words(kWordStep) {}

VrMoveScript::~VrMoveScript() = default;

void VrMoveScript::clear()
{
    count = 0;
    position = 0;
    words.reset();
}

void VrMoveScript::append(LONG word)
{
    *words.increase(static_cast<unsigned>(count)) = word;
    ++count;
}

LONG VrMoveScript::wordAt(int index) const
{
    // Indexes outside the stored words read as 0, so arguments past the script's end come back as
    // 0.
    return index >= 0 && index < count && index < words.capacity ? words.items[index] : 0;
}

VrMapPattern::VrMapPattern()
    : owner(nullptr), walkCursor(0), repeatStart(0), repeatCount(0), command(-1), frame(0), args{},
      pathWalk(nullptr)
{
}

VrMapPattern::~VrMapPattern() { dropPath(); }

// Restarts the script along with its repeat and walk-frame state; a running path walker is kept.
void VrMapPattern::resetFrames()
{
    position = 0;
    repeatStart = 0;
    repeatCount = 0;
    walkCursor = 0;
}

void VrMapPattern::dropPath()
{
    delete pathWalk;
    pathWalk = nullptr;
}

void VrMapPattern::walkFrame(int direction)
{
    command = 256 * (direction + 1);
    const int start = 4 + 4 * direction;
    // walkCursor holds 4 + 4*direction + frame. A new direction starts at frame 0, and the same
    // direction cycles its four frames: for direction 1 the cursor runs 9, 10, 11, 12, and 12
    // falls outside 8-11, so the next call restarts at frame 0.
    if (walkCursor < start || walkCursor > start + 3) {
        frame = owner->walkFrames[direction][0];
        walkCursor = start + 1;
    } else {
        frame = owner->walkFrames[direction][walkCursor - start];
        ++walkCursor;
    }
}

void VrMapPattern::faceFrame(int direction)
{
    command = 2048 + 256 * direction;
    frame = owner->facingFrames[direction];
}

LONG VrMapPattern::nextCommand(VrRandom& random)
{
    // Words that end in continue use no step, so the loop reads on, at most kImmediateLimit words
    // per call.
    for (int round = 0; round < kImmediateLimit; ++round) {
        command = -1;
        if (position < 0 || position >= count) {
            return -1;
        }
        LONG word;
        // Words from a searched path come first; once the walker runs out it is dropped and the
        // script resumes at position.
        VrListNode<LONG>* node = pathWalk != nullptr ? pathWalk->next() : nullptr;
        if (node != nullptr) {
            word = node->value;
        } else {
            dropPath();
            word = wordAt(position++);
        }
        // The argument words; only the first few are kept.
        const int argumentCount = static_cast<int>(word & 0xFF);
        // The low byte of every word, path words too, is its count of arguments read from the
        // script. Up to five are kept, the rest are skipped, and four are copied to args.
        LONG a[5] = {};
        for (int i = 0; i < argumentCount; ++i) {
            const LONG value = wordAt(position++);
            if (i < 5) {
                a[i] = value;
            }
        }
        std::copy(a, a + 4, args);

        // The whole word is compared, count byte included, so a known word carrying another count
        // falls to default.
        switch (word) {
        case kVrMoveWalk0:
        case kVrMoveWalk1:
        case kVrMoveWalk2:
        case kVrMoveWalk3:
            walkFrame(word / 256 - 1);
            return command;
        case kVrMoveReply:
        case kVrMoveShow:
        case kVrMoveHide:
        case kVrMoveDelete:
            command = word;
            return command;
        case kVrMoveWalkRandom:
            walkFrame(static_cast<int>(random.next(3) & 3));
            return command;
        case kVrMoveFace0:
        case kVrMoveFace1:
        case kVrMoveFace2:
        case kVrMoveFace3:
            faceFrame((word - 2048) / 256);
            return command;
        case kVrMoveWander: {
            const DWORD r = random.next(7);
            if (r <= 3) {
                walkFrame(static_cast<int>(r));
            } else {
                faceFrame(owner->facing & 3);
            }
            return command;
        }
        // step has just reloaded frameCounter from motion; setting it to 0 makes the very next
        // step call run, and the new motion applies from then on.
        case kVrMoveSpeed:
            owner->motion = a[0] < 1 ? 1 : a[0];
            owner->frameCounter = 0;
            continue;
        case kVrMoveWalkFacing:
            walkFrame(owner->facing & 3);
            return command;
        case kVrMoveFrameStep:
            frame = a[0];
            command = word;
            return command;
        case kVrMovePlace:
            owner->x = a[0];
            owner->y = a[1];
            if (isDirection(a[2])) {
                owner->facing = a[2];
                faceFrame(a[2]);
            }
            continue;
        case kVrMoveRestart:
            position = 0;
            continue;
        case kVrMoveRepeat:
            // Only one block is tracked. With a count of 3 the block runs three times: repeat end
            // lowers it to 2, then 1, jumping back each time, then to 0 and falls through. A count
            // of 0 or 1 runs the block once.
            repeatCount = a[0];
            repeatStart = position;
            continue;
        case kVrMoveRepeatEnd:
            if (--repeatCount > 0) {
                position = repeatStart;
            }
            continue;
        case kVrMoveFaceAsNow:
            faceFrame(owner->facing & 3);
            return command;
        case kVrMoveFaceSprite:
            faceFrame(directionToward(*owner, a[0]));
            return command;
        case kVrMoveWalkToSprite:
            walkFrame(directionToward(*owner, a[0]));
            return command;
        case kVrMoveStand:
            faceFrame(owner->facing & 3);
            // Stepping back over the word makes each later call read it again, so the sprite
            // stands until position changes, for example through resetFrames.
            --position;
            return command;
        case kVrMoveWalkToCell:
            // The search empties `path`, so a walker over it goes first.
            dropPath();
            if (owner->view != nullptr && owner->view->findScriptPath(&path, owner, a[0], a[1]) != 0) {
                // The path ends with a face word for a[2]; no walker is made when the search
                // fails.
                path.pushBack(2048 + 256 * (a[2] & 3));
                pathWalk = new VrListWalker<VrList<LONG>>(path);
            }
            continue;
        case kVrMoveSetFrames:
            // A walk word in a[0] sets that direction's four walk frames from a[1]-a[4] and
            // rebuilds pattern 4 + d as that walk word plus restart. kVrMoveFaceAsNow instead sets
            // the four facing frames and rebuilds patterns 0-3 as face words.
            if (a[0] == 256 || a[0] == 512 || a[0] == 768 || a[0] == 1024) {
                const int d = a[0] / 256 - 1;
                for (int i = 0; i < 4; ++i) {
                    owner->walkFrames[d][i] = a[1 + i];
                }
                VrMapPattern& walking = owner->patterns[4 + d];
                walking.clear();
                walking.append(256 * (d + 1));
                walking.append(kVrMoveRestart);
            } else if (a[0] == kVrMoveFaceAsNow) {
                for (int d = 0; d < 4; ++d) {
                    owner->facingFrames[d] = a[1 + d];
                    VrMapPattern& standing = owner->patterns[d];
                    standing.clear();
                    standing.append(2048 + 256 * d);
                    standing.append(kVrMoveRestart);
                }
            }
            continue;
        default:
            // Unknown words are handed back unchanged, with their first argument taken as the
            // frame.
            if (argumentCount > 0) {
                frame = a[0];
            }
            command = word;
            return command;
        }
    }
    command = -1;
    return -1;
}
