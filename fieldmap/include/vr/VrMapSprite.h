// Map sprites: the hero and the other figures of the field map, each with
// its picture parts, frames and 32 patterns. A pattern is a movement script
// (32-bit command words) with the interpreter's state; the sprite's step
// asks the current pattern for the next command and carries out the move.
#pragma once

#include <vector>

#include "platform/api.h"
#include "platform/win32_types.h"
#include "vr/VrFieldMap.h"
#include "vr/VrList.h"
#include "vr/VrRandom.h"
#include "vr/VrRect.h"
#include "vr/VrVector.h"

class VrVelmoraView;
class VrMapSprite;

// Movement-script command words.
enum VrMoveWord : LONG {
    kVrMoveWalk0 = 256,  // 256 x (direction + 1)
    kVrMoveWalk1 = 512,
    kVrMoveWalk2 = 768,
    kVrMoveWalk3 = 1024,
    kVrMoveReply = 1536,
    kVrMoveWalkRandom = 1792,
    kVrMoveFace0 = 2048,  // 2048 + 256 x direction
    kVrMoveFace1 = 2304,
    kVrMoveFace2 = 2560,
    kVrMoveFace3 = 2816,
    kVrMoveShow = 3072,
    kVrMoveHide = 3328,
    kVrMoveWander = 3584,
    kVrMoveSpeed = 3841,
    kVrMoveWalkFacing = 4096,
    kVrMoveFrameStep = 4354,
    kVrMovePlace = 4611,
    kVrMoveDelete = 4864,
    kVrMoveRestart = 65792,
    kVrMoveRepeat = 66049,
    kVrMoveRepeatEnd = 66304,
    kVrMoveFaceAsNow = 66560,
    kVrMoveFaceSprite = 66817,
    kVrMoveWalkToSprite = 67073,
    kVrMoveStand = 67328,
    kVrMoveWalkToCell = 67587,
    kVrMoveSetFrames = 67845,
};

// One part of a frame (20 bytes).
struct VrFramePart {
    int image;  // index into the sprite's `images`
    int dx;
    int dy;
    int flags;  // bit 0: footprint (collides and stands on cells)
    int reserved;
};

// A frame: its parts and its bounding rectangle in cells, relative to the
// sprite's cell.
struct VR_API VrFrameRecord {
    std::vector<VrFramePart> parts;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

class VR_API VrMoveScript {
public:
    VrMoveScript();
    virtual ~VrMoveScript();
    VrMoveScript(const VrMoveScript&) = delete;
    VrMoveScript& operator=(const VrMoveScript&) = delete;

    // count and position 0, the words freed.
    void clear();
    // Adds a word at `count` (the vector grows in steps; a failed growth
    // throws NotEnoughMemoryException "VrVector - increase").
    void append(LONG word);
    // The word at `index`; 0 beyond the words written.
    LONG wordAt(int index) const;

    int count;
    int position;
    VrVector<LONG> words;
};

class VR_API VrMapPattern : public VrMoveScript {
public:
    VrMapPattern();
    ~VrMapPattern() override;

    // The command word for this step (-1 when the script has ended), leaving
    // `command`, `frame` and `args` set. The random walks draw from `random`.
    LONG nextCommand(VrRandom& random = vrGlobalRandom());
    // position, repeat block and walk cursor 0.
    void resetFrames();
    // Drops a path being followed.
    void dropPath();

    VrMapSprite* owner;
    int walkCursor;
    int repeatStart;
    int repeatCount;
    LONG command;
    int frame;
    LONG args[4];
    VrListWalker<VrList<LONG>>* pathWalk;  // owned, present while `path` is followed
    VrList<LONG> path;

private:
    void walkFrame(int direction);
    void faceFrame(int direction);
};

class VR_API VrMapSprite {
public:
    static constexpr int kPatterns = 32;

    VrMapSprite(VrVelmoraView* view, int id);
    virtual ~VrMapSprite();
    VrMapSprite(const VrMapSprite&) = delete;
    VrMapSprite& operator=(const VrMapSprite&) = delete;

    // ---- footprint and position ---------------------------------------------
    // The current pattern's frame record; null when the number is not a frame.
    const VrFrameRecord* currentFrame() const;
    // One cell in direction 0-3, taken back when it leaves the map or a
    // non-empty `moveBox` (right and bottom edges excluded).
    void move(int direction);
    // A facing above 0 also turns the sprite and selects that pattern.
    void setPosition(int x, int y, int facing);
    // The middle of the current frame's rectangle in map-surface pixels.
    POINT screenPosition() const;

    // ---- patterns -------------------------------------------------------------
    void setPattern(int pattern, int keepPrevious);
    void resetPatternFrames();
    void setMotion(int value);
    // The script becomes a turn toward `other` and the reply word; pattern 31.
    void turnToward(const VrMapSprite& other);
    // Selection by the player (by `action`); returns `actionResult`.
    int select();
    void unmark();

    // ---- the update -----------------------------------------------------------
    // -1 delete me, 0 nothing to draw, 1 changed.
    int step(VrRandom& random = vrGlobalRandom());
    // Into the view's map surface, with depth against the view's cell window.
    void draw();

    std::vector<VrCellImage> images;
    std::vector<VrFrameRecord> frames;
    VrVelmoraView* view;
    int id;
    int notPlayer;
    int flags;  // bit 0 touches the hero, bit 1 always blocks, bit 2 never selected
    int x;
    int y;
    int motion;
    int frameCounter;
    int facingFrames[4];
    int walkFrames[4][4];
    int facing;
    int previousPattern;
    int currentPattern;
    VrMapPattern patterns[kPatterns];
    int detourRange;
    int skipStep;
    int held;
    VrRect moveBox;
    int visible;
    int action;
    int actionResult;
    int changed;
    int marked;  // selected by the player: pattern 31 plays until unmarked

private:
    int stepScripted(LONG command, int fromX, int fromY);
    void stepHero(VrRandom& random);
    void detour(LONG word);
    int sideSteps(int side, int direction);
    void raiseCellEvent();
};
