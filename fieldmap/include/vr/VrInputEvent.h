// An input event of the main view: what the player or the field map did,
// handed from the view's update thread to the chapter map loop.
#pragma once

#include "platform/api.h"
#include "platform/win32_types.h"

class VR_API VrInputEvent {
public:
    // Event kinds besides the map cells' own event codes (1-255 and above).
    static constexpr LONG kTouch = 1024;       // a: the touched sprite, b: the other
    static constexpr LONG kRightClick = 1025;  // a and b -1

    VrInputEvent();
    virtual ~VrInputEvent();
    VrInputEvent(const VrInputEvent& other);
    VrInputEvent& operator=(const VrInputEvent& other);

    // All four 0.
    void clear();
    // time := GetTickCount.
    void set(LONG kind, LONG a, LONG b);
    VrInputEvent& assign(const VrInputEvent& other);

    LONG kind;
    LONG time;
    LONG a;
    LONG b;
};
