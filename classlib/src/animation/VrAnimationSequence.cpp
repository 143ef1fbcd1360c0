#include "vr/VrAnimationSequence.h"


VrAnimationSequence::VrAnimationSequence()
    : stopAtEnd(0), loopStart(0), cursor(0), loopCount(0), currentFrame(-1), nextToken(kNoFrame), x(0), y(0),
      dx(0), dy(0), frameX(0), frameY(0), bank(0)
{
}

VrAnimationSequence::~VrAnimationSequence() = default;

void VrAnimationSequence::setScript(const char* text, int stop)
{
    VrHeld held(lock);
    script = VrString(text != nullptr ? text : "");
    cursor = 0;
    loopStart = 0;
    clearBlocks();
    stopAtEnd = stop;
    nextToken = scanToken();
    currentFrame = -1;
}

void VrAnimationSequence::rewind()
{
    VrHeld held(lock);
    if (script.text()[0] == '\0') {
        return;
    }
    cursor = 0;
    loopStart = 0;
    clearBlocks();
    // Position and motion go back before the first token is read, so that a
    // place given with the first frame holds as it did the first time.
    x = 0;
    y = 0;
    dx = 0;
    dy = 0;
    nextToken = scanToken();
    currentFrame = -1;
}

int VrAnimationSequence::nextFrame(int keepLastFrame)
{
    VrHeld held(lock);
    const int token = nextToken;
    int result = token;
    if (token == kNoFrame || token == kEnd) {
        if (keepLastFrame != 0) {
            result = currentFrame;
        }
    } else {
        // Wrapping sums: a script may move a frame as far as it likes.
        x = static_cast<int>(static_cast<unsigned>(x) + static_cast<unsigned>(dx));
        y = static_cast<int>(static_cast<unsigned>(y) + static_cast<unsigned>(dy));
        currentFrame = token;
        frameX = x;
        frameY = y;
    }
    if (token != kEnd) {
        nextToken = scanToken();
    }
    return result;
}

int VrAnimationSequence::peekToken()
{
    VrHeld held(lock);
    return nextToken;
}

void VrAnimationSequence::clearBlocks()
{
    loopStack.clearAll();
    loopCount = 0;
}
