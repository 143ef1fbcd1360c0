// Internal to platform/user: the one input snapshot (keys, buttons, cursor)
// and the injection of input from a back end or from mouse_event and
// keybd_event. Injected input updates the snapshot at once and is posted as
// window messages: mouse messages to the capture window or to the window
// under the cursor (the topmost visible enabled window, children before
// their parent), key messages to the focus window or else the active window.
#pragma once

#include <string>

#include "platform/user.h"

namespace platform::user {

// Keys by virtual-key code; VK_LSHIFT/VK_RSHIFT (and the control and menu
// pairs) keep VK_SHIFT (VK_CONTROL, VK_MENU) in step.
void injectKey(int vk, bool down, LPARAM extraInfo = 0);
// Screen coordinates; clamped to the screen.
void injectMouseMove(int x, int y, LPARAM extraInfo = 0);
// VK_LBUTTON, VK_RBUTTON or VK_MBUTTON at the current cursor position.
void injectButton(int button, bool down, LPARAM extraInfo = 0);
// Code page 932 text to the focus window: WM_IME_CHAR for each double-byte
// character, WM_CHAR for each single byte.
void injectText(const std::string& cp932);
// Releases every key and button and forgets press history (tests start clean).
void resetInput();

// Runs on the owner thread when DispatchMessageA hands a mouse message to a
// window: WM_SETCURSOR first, and for a button press the activation of its
// top-level window (WM_MOUSEACTIVATE, then SetActiveWindow).
void beforeMouseMessage(const MSG& msg);

// The deepest visible enabled window under a screen point (userLock taken).
HWND windowUnder(POINT screen);
// Hit-test code of a screen point inside a window (HTCLIENT, HTCAPTION, ...).
int hitTest(HWND hwnd, POINT screen);

// Focus, activation and capture when a window goes away (owner thread).
void forgetWindow(HWND hwnd);
// Activates the top-level window, or another visible one when null (used when
// the active window hides or goes away).
void activate(HWND topLevel, bool byMouse);

} // namespace platform::user
