// VrViewport24 (window kind 13): a child window that shows a 32-bit surface.
// The layer viewport is built on it.
#pragma once

#include "platform/api.h"
#include "vr/VrCriticalSection.h"
#include "vr/VrVSurface24.h"
#include "vr/VrWindow.h"

class VR_API VrViewport24 : public VrChildWindow {
public:
    // The surface is made at the placement's size.
    VrViewport24(HWND parent, const char* name, const RECT& placement);
    ~VrViewport24() override;

    // `showCommand` := `command`, then `create`.
    virtual BOOL createWith(int command);

    int kind() override;
    UINT classStyle() override;  // CS_BYTEALIGNCLIENT (4096)
    HBRUSH background() override;  // none
    LPCSTR className() override;   // "VrViewport24"
    LPCSTR title() override;       // "VrViewport24"
    int showCommand() override;    // the member
    // The paint rectangle of the surface to the same place, unless hidden,
    // under `surfaceLock`.
    void onPaint(PAINTSTRUCT& paint) override;

    VrVSurface24 surface;
    // Held by onPaint (on the window's thread) while it copies `surface`,
    // and by any other thread while it draws into it; never held across a
    // wait for the window's thread.
    VrCriticalSection surfaceLock;
    int surfaceHidden;    // not 0: the surface is not painted
    int showCommandValue; // `showCommand`: the show command used by `create`
};
