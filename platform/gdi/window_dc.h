// Internal to the platform layer: window device contexts for the window
// system (GetDC, BeginPaint and EndPaint of platform/user).
#pragma once

#include "platform/win32_types.h"

namespace platform::gdi {

// A context drawing into the window's client area (or the whole window,
// frame included), clipped at each drawing to what of it is visible then.
// Null for a window that does not exist. A null window is the whole screen.
HDC makeWindowDC(HWND hwnd, bool clientArea);
// Gives back a context of makeWindowDC; anything else is ignored.
void releaseWindowDC(HDC dc);

} // namespace platform::gdi
