// Internal: the window classes the movie side registers for the system
// ("SysAnimate32", the MCI movie window's class). CreateWindowExA calls
// this when it does not know a class, so the classes exist without an
// initialisation call; registering twice does nothing.
#pragma once

#include "platform/user.h"

namespace platform::movie {

void registerSystemClasses();
// The MCI movie window's class (registered by registerSystemClasses).
extern const char* const kMovieWindowClass;

LRESULT animateControlProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT movieWindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace platform::movie
