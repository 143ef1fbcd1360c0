// VrHitret: the hit-return wait - a click awaited while a small animation in
// the bottom-right corner of a rectangle shows that the game is waiting. The
// wait itself is a routine that a scene may replace. The default one is the
// engine's (host/src/shared/engine/hitret_wait.cpp): it plays the host's AVI
// clip 925 in a control window "_def_hitret_anime" and waits for input
// (mode 1) on the engine, the quit event throwing ExitScenarioException.
#pragma once

#include "platform/api.h"
#include "vr/VrRect.h"

class VrNimbra;
class VrWindow;

// What a wait routine is handed.
class VR_API VrHitretParams {
public:
    VrHitretParams();
    virtual ~VrHitretParams();
    VrHitretParams(const VrHitretParams& other) = default;
    VrHitretParams& operator=(const VrHitretParams& other) = default;

    VrRect rect;        // the rectangle the wait belongs to
    VrWindow* window;   // where the animation is shown, or null
    VrNimbra* engine;   // or null
    int time;           // tenths of a second, -1 without limit
};

class VR_API VrHitret {
public:
    // Returns the input code, 258 on time-out, 0 when it cannot wait.
    using Routine = int (*)(VrHitretParams& params);

    VrHitret();
    virtual ~VrHitret();
    VrHitret(const VrHitret& other) = default;
    VrHitret& operator=(const VrHitret& other) = default;

    // The operations of a hit-return object (kind 45). A null routine keeps
    // the present one.
    virtual void setEngine(VrNimbra* engine);
    virtual void setWindow(VrWindow* window);
    virtual void setRoutine(Routine routine);

    // rect := rectangle; window := the given one when it is a live window;
    // then wait.
    int setup(const VrRect& rectangle, VrWindow* window, int time);
    int wait(int time);

    // The routine every new hit-return wait starts with; the engine installs
    // its default wait here when libvr is loaded.
    static Routine defaultRoutine;

    Routine routine;
    VrHitretParams params;
};
