// VrAnimationSequence: the frame script of one animation. Each tick the
// area asks it for the next frame; the script says which frame, where, and
// how often parts of it repeat.
//
// Script characters:
//   a-z, A-Z   a frame: the letter's number (a = 0) + 26 x the bank; any other
//              character not listed below is a frame by the same arithmetic
//   (x,y)      after a frame: place it at (x, y), motion stops
//   {dx,dy}    after a frame: move by (dx, dy) per frame from this one on
//   .          a tick without a new frame
//   n[ ... ]   repeat the block n times (blocks nest)
//   <n>        frame bank n for the letters that follow
// At the end of the script the position goes back to (0, 0) and reading
// starts again at the beginning of the innermost open block (the whole
// script outside any block), unless the sequence stops at its end.
//
// Every read of the script is made under `lock`, so the area's playback
// thread and the scene's thread may both use the sequence.
#pragma once

#include "platform/api.h"
#include "vr/VrCriticalSection.h"
#include "vr/VrList.h"
#include "vr/VrString.h"

class VR_API VrAnimationSequence {
public:
    // Tokens besides frame numbers.
    static constexpr int kNoFrame = -1;  // a tick without a new frame
    static constexpr int kEnd = -2;      // the script has ended (stays pending)

    // The state of an enclosing repeat block, saved while an inner one runs.
    struct LoopState {
        int loopStart;
        int cursor;
        int loopCount;
        bool operator==(const LoopState&) const = default;
    };

    VrAnimationSequence();
    virtual ~VrAnimationSequence();
    VrAnimationSequence(const VrAnimationSequence&) = delete;
    VrAnimationSequence& operator=(const VrAnimationSequence&) = delete;

    // A new script (null: empty), read from its start; the first token is
    // read ahead at once.
    void setScript(const char* text, int stopAtEnd);
    // Back to the start of a script that is set and not empty: position and
    // motion back to 0, the first token read ahead again.
    void rewind();

    // The frame for the next tick: a frame number, or kNoFrame / kEnd, which
    // with `keepLastFrame` give the last frame handed out instead. Moves the
    // position by the motion and reads the following token ahead.
    int nextFrame(int keepLastFrame);
    // The token read ahead (under the lock).
    int peekToken();
    // Reads one token at `cursor` (under the lock).
    int scanToken();

    VrString script;
    VrCriticalSection lock;
    int stopAtEnd;
    int loopStart;
    int cursor;
    int loopCount;
    VrList<LoopState> loopStack;
    int currentFrame;
    int nextToken;
    int x, y;
    int dx, dy;
    int frameX, frameY;
    int bank;

private:
    int scanSteps = 0;  // characters the running scan may still read

    char at(int position) const;
    int readNumber();
    int readSigned();
    void skipToNumberOr(char stop);
    void skipTo(char stop);
    void readPair(char close, int& first, int& second);
    void openBlock(int count);
    void closeBlock();
    void clearBlocks();
};
