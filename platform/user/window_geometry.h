// What GDI needs from the window system to draw into a window: the desktop
// surface every window paints into, and where a window lies on it.
//
// GDI makes window device contexts with platform::gdi::makeWindowDC(HWND,
// bool clientArea) and gives them back with platform::gdi::releaseWindowDC
// (platform/gdi/window_dc.h); BeginPaint and EndPaint call them. A DC asks
// windowDrawArea before each drawing operation (a window may have moved),
// draws under desktopLock() only inside the visible rectangles, and calls
// desktopChanged() for what it drew so the back end shows it.
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/api.h"
#include "platform/user.h"

namespace platform::user {

// One 32-bit XRGB surface the size of the screen (SM_CXSCREEN x SM_CYSCREEN).
struct DesktopSurface {
    std::uint32_t* pixels;
    int pitch;  // bytes per row
    int width;
    int height;
};
// Guards the pixels; never held while taking the window system's own lock.
VR_API std::mutex& desktopLock();
// Call with desktopLock() held.
VR_API DesktopSurface desktopSurface();

struct WindowDrawArea {
    POINT origin;               // screen position of the DC's (0, 0)
    std::vector<RECT> visible;  // screen rectangles the DC may draw into
};
// hwnd null: the whole screen. clientArea false: the whole window (frame
// included). Between BeginPaint and EndPaint the client area is further
// clipped to the paint rectangle. False for a window that does not exist.
VR_API bool windowDrawArea(HWND hwnd, bool clientArea, WindowDrawArea& out);

// Pixels of the desktop changed inside `screenRect`.
VR_API void desktopChanged(const RECT& screenRect);

} // namespace platform::user
