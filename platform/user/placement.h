// Internal to platform/user: frames and client areas.
#pragma once

#include "platform/user.h"

namespace platform::user {

// The frame a style adds around the client area: left/right and top/bottom
// widths, and the caption's height (inside the top frame).
struct Frame {
    int x;
    int y;
    int caption;
};
Frame frameOf(DWORD style, DWORD exStyle);
// The system command a back end posts when the desktop's window manager
// moved a top-level window: lParam holds the window's new top-left corner
// (signed 16-bit x and y); the default processing moves the window there.
inline constexpr WPARAM kScMovedByDesktop = SC_MOVE | 0xF;
// Asks the window for its client area (WM_NCCALCSIZE) after a size change.
void recalcClient(HWND hwnd);

} // namespace platform::user
