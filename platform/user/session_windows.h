// Top-level windows seen by the user's other processes, as single-instance
// checks need them: a second copy of the game finds the first one's window
// and brings it to the front; the game finds the set-up program's window.
//
// A process that makes a top-level window answers on a socket in the
// session folder (only to processes of the same user): "is there a window of
// this class and title" and "bring this window to the front". Another
// process's window is known here by a handle of its own, which only
// FindWindowA returns and only SetForegroundWindow takes (as an owner of a
// message box it stands for no window).
#pragma once

#include "platform/win32_types.h"

namespace platform::user {

// Starts answering for this process's windows (once; later calls do
// nothing). Called when a top-level window is made.
void serveSessionWindows();
// A window of another process of the user that matches (null arguments
// match anything), as a handle of this process; null when none does.
HWND findSessionWindow(LPCSTR className, LPCSTR windowName);
// Whether `hwnd` is a handle findSessionWindow gave.
bool isSessionWindow(HWND hwnd);
// Asks the window's process to bring it to the front; false when that
// process is gone.
bool raiseSessionWindow(HWND hwnd);

} // namespace platform::user
