// Shared by the scenario window tests: a visible top-level window to put
// child windows in (recording the keys it gets), and a pump.
#pragma once

#include <vector>

#include "platform/backend.h"
#include "vr/VrWindow.h"

namespace vrtest {

class HostWindow : public VrWindow {
public:
    HostWindow() : VrWindow(nullptr, "host") { create(); }
    DWORD style() override { return WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN; }
    int x() override { return 0; }
    int y() override { return 0; }
    int width() override { return 320; }
    int height() override { return 240; }
    LRESULT onKeyDown(WPARAM wParam, LPARAM lParam) override
    {
        keys.push_back(static_cast<int>(wParam));
        return 0;
    }
    std::vector<int> keys;
};

// Translates and dispatches until the thread's queue is empty.
inline void pump()
{
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&m);
        DispatchMessageA(&m);
    }
}

// The colour at (x, y) of a window's client area as shown, 0x00RRGGBB.
inline std::uint32_t shownPixel(HWND hwnd, int x, int y)
{
    UpdateWindow(hwnd);
    const platform::Frame f = platform::captureWindow(hwnd, true);
    if (x < 0 || y < 0 || x >= f.width || y >= f.height)
        return 0xDEADBEEFu;
    return f.pixels[static_cast<std::size_t>(y) * f.width + x] & 0xFFFFFFu;
}

} // namespace vrtest
