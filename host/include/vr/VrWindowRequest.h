// The record of a window request (thread message 1125 to the engine's input
// thread; its lparam points to it and the sender keeps it alive until the
// request is done). The scenario runtime fills and sends it.
#pragma once

#include "platform/api.h"
#include "vr/VrRect.h"
#include "vr/VrString.h"

class VrNimbra;
class VrWindow;

// Placement codes of popup viewports (kinds 6 and 8) in `placement`.
constexpr LONG kVrPlaceWholeScreen = 0xFFFFB;  // left = top = this: the whole screen
constexpr LONG kVrPlaceAtPointer = 0xFFFFE;    // left = top = this: at the pointer;
                                               // right and bottom - this = width and height

class VR_API VrWindowRequest {
public:
    VrWindowRequest();
    virtual ~VrWindowRequest();
    VrWindowRequest(const VrWindowRequest&) = delete;
    VrWindowRequest& operator=(const VrWindowRequest&) = delete;

    int kind;              // 5, 6, 7, 8, 12, 13, 14 or 37; any other creates nothing
    VrRect placement;      // parent's client coordinates
    VrString parentName;   // a registered window; empty = the application window
    VrString windowName;   // the registry key
    int show;              // not 0: shown when created
    VrString pictureFile;  // tiled over the surface; empty = fill with `fill`
    int fill;              // low 8 bits: a palette index
    int movieValue;        // AVI view: x of its movie window
    int draggable;         // 5, 6, 8, 13, 14: the draggable flag; AVI view: y of its movie
    VrString extra;        // not read by the host

    // Fills the record and hands it to the engine's input thread; returns
    // once the window exists (src/shared/engine/window_requests.cpp). A picture
    // value below 256 is a fill index. The quit event, while the top-level
    // window is minimised, throws ExitScenarioException.
    void send(VrNimbra& engine, VrWindow** result, const char* name, int requestKind, const char* parent,
              int showFlag, const VrRect& rect, LONG_PTR pictureOrFill, int extraValue, int flag);
};
