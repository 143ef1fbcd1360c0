// VrAnimatedControl (window kind 7): the system's animation control
// ("SysAnimate32") made through the framework. The window is of the system's
// class, so its messages go to the control, not to this object; the clip
// operations that use the marks live with the scenario objects.
#pragma once

#include "platform/api.h"
#include "vr/VrWindow.h"

class VR_API VrAnimatedControl : public VrChildWindow {
public:
    // `reset` done.
    VrAnimatedControl(HWND parent, const char* name, const RECT& placement);

    // `style` := WS_CHILD, the opened mark 0, the not-yet-shown mark 1.
    void reset();
    // `style` |= `styleBits`, then `createWindow`("SysAnimate32"): the window
    // is made hidden.
    virtual BOOL createWith(DWORD styleBits);

    int kind() override;
    HBRUSH background() override;  // none
    LPCSTR title() override;       // "VrAnimatedControl"
    DWORD style() override;        // the member
    int showCommand() override;    // SW_HIDE

    // Clip operations.
    // A clip is a resource id of the program (MAKEINTRESOURCEA) or an AVI
    // file name; opening closes the previous clip first.
    LRESULT open(LPCSTR clip);
    void close();
    // Nothing without an open clip; the first play shows the window.
    LRESULT play(int from, int to, int repeat);

    DWORD styleBits;  // `style`
    int opened;       // the result of opening a clip; 0 after `reset`
    int notYetShown;  // 1 until the first play shows the window
};
