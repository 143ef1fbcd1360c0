// DeckAnimation: small figures, the actors, walking over the aircraft's
// deck in chapter 5's deck scenes, drawn together into the surface of one
// layer of "layerView" (which the deck view sets up; the class does not own
// it). The animation is cut into numbered steps (deck_scripts.h): the
// scenario thread asks for a step and waits for its end (`play`); the
// viewport's frame thread runs the step's script one frame at a time
// through `deckFrameCallback` and signals the end through `stepDone`.
//
// Threads: `step`, `result`, `frame` and the signalling of `stepDone`
// change only under `lock`. The actors, the two lists and `dirty` belong
// to the frame thread once the callback is registered (setAndDrawActor
// runs before that). Lock order: the frame thread holds the viewport's
// lock and takes `lock` inside it; `play` never holds `lock` while it
// waits, and takes the viewport's lock only while it does not hold `lock`.
#pragma once

#include "vr/VrCriticalSection.h"
#include "vr/VrEvent.h"
#include "vr/VrList.h"
#include "vr/VrRect.h"
#include "vr/VrSpritePattern.h"

class VrLayerViewport;
class VrVSurface;

class DeckActor {
public:
    DeckActor();
    virtual ~DeckActor();
    DeckActor(const DeckActor&) = delete;
    DeckActor& operator=(const DeckActor&) = delete;

    // `count` poses cut from the file's columns x rows cells, `key` transparent.
    void load(int count, const char* file, int columns, int rows, int key);
    void set(int newPose, int newX, int newY);
    // One pace in a direction 0-3 (deck_scripts.h): 10 pixels across, 5 up
    // or down, and the next pose of that direction's group of four.
    void move(int direction);
    // The pose at (x, y); where it went.
    VrRect draw(VrVSurface& surface);
    void setAndDraw(VrVSurface& surface, int newPose, int newX, int newY);

    VrSpritePatternSurface sprite;
    int pose;
    int x, y;
};

// Actors in drawing order: an actor lower on the deck (greater y) comes
// later, so it covers those behind it; equal y keep their insertion order.
class DeckDrawList : public VrObjectList<DeckActor> {
public:
    void pushBack(DeckActor* actor, int owned) override;
};

class DeckAnimation {
public:
    static constexpr int kActors = 11;
    // Frames of the viewport's frame thread; `play` looks at the frame thread
    // this often while it waits.
    static constexpr DWORD kWaitSlice = 100;

    // The event signalled (idle), the actors empty, no surface.
    DeckAnimation();
    // Releases a thread still waiting in play, then frees the actors. The
    // callback must have been cleared and the frame thread stopped.
    virtual ~DeckAnimation();
    DeckAnimation(const DeckAnimation&) = delete;
    DeckAnimation& operator=(const DeckAnimation&) = delete;

    // Loads the eleven actors' poses and draws into `surface` from now on,
    // with the colours of the first actor's picture.
    void loadActors(VrVSurface* surface);
    // Draws one actor at once without showing it (the next redraw clears it).
    void setAndDrawActor(int slot, int pose, int x, int y);
    // Registers the per-frame callback in slot 0 of `viewport`, whose frame
    // thread plays the steps from now on.
    void attachTo(VrLayerViewport* viewport);

    // Requests an odd step that has a script and waits (without a time-out,
    // not watching the quit event) until it has played; its result. -1 at
    // once for a step without a script, and -1 when the attached viewport's
    // frame thread is not running or no longer calls this object (the
    // request is then withdrawn).
    int play(int step);
    int currentStep();
    void setStep(int value);

    // One frame of the requested or running step; on the frame thread,
    // under the viewport's lock.
    static int deckFrameCallback(VrLayerViewport* viewport, void* argument);

    // The scripts' actions (frame thread). Slots outside 0-10 do nothing.
    void placeActor(int slot, int pose, int x, int y);
    void setActorPose(int slot, int pose);
    void moveActor(int slot, int direction);
    void showActor(int slot);
    void hideActor(int slot);
    void finishStep(int value);
    void advanceStep();
    void nextFrame();
    // Redraws every shown actor when one changed, and queues the area.
    void drawActors(VrLayerViewport* viewport);

    VrCriticalSection lock;
    VrEvent stepDone;  // manual reset; signalled while no step is under way
    int step;          // 0 idle, odd requested, even running
    int result;
    int frame;
    VrVSurface* drawSurface;  // not owned
    DeckActor actors[kActors];
    int dirty;
    VrObjectList<DeckActor> shownActors;  // the nodes, not the actors
    DeckDrawList drawOrder;
    VrLayerViewport* viewport;  // where the callback is registered; not owned
    // Tests: runs on the storing thread, under `lock`, as soon as setStep
    // has stored a value; the frames it runs stand for a frame thread that
    // takes a request at the earliest moment it can.
    void (*onStepStored)(DeckAnimation& deck) = nullptr;

private:
    DeckActor* actor(int slot);
    // 1 while the viewport's frame thread runs and calls this object.
    bool framesRunning();
};
