// VrScreenWindow (window kind 12): a borderless popup over the whole screen
// that paints and erases nothing.
#pragma once

#include "platform/api.h"
#include "vr/VrWindow.h"

class VR_API VrScreenWindow : public VrWindow {
public:
    VrScreenWindow(HWND parent, const char* name);

    int kind() override;
    HBRUSH background() override;  // none
    LPCSTR className() override;   // "VrScreenWindow"
    LPCSTR title() override;       // "VrScreenWindow"
    DWORD style() override;        // WS_POPUP
    int x() override;              // 0
    int y() override;              // 0
    int width() override;          // SM_CXSCREEN
    int height() override;         // SM_CYSCREEN
    void onPaint(PAINTSTRUCT& paint) override;
    // Answers 1: the background counts as erased.
    LRESULT onEraseBkgnd(WPARAM wParam, LPARAM lParam) override;
};
