// For the test of the sdl back end: a private X server (Xvfb) and the
// pixels of a window on it, read back through Xlib, and clicks sent to it
// through XTEST (both loaded at run time, so the test programs do not link X).
#pragma once

#include <sys/types.h>

#include <string>

#include "platform/backend.h"

namespace vrtest {

// Xvfb on a display number it picks itself, or on the one given, stopped
// when this goes.
class XvfbServer {
public:
    XvfbServer() : XvfbServer(-1) {}
    explicit XvfbServer(int number);
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // False when Xvfb is not installed.
    static bool available();
    // ":N"; empty when the server did not start.
    const std::string& display() const { return display_; }
    // A display number no server on this machine uses now, from `from` up
    // to 999 (500: far from the numbers servers pick themselves); -1 when
    // none is free. Tests that run side by side take numbers from apart
    // ranges, so that one's "no server here" is not another's server.
    static int unusedNumber(int from = 500);

private:
    pid_t pid_ = -1;
    std::string display_;
};

// The viewable top-level window of that size on the display, as 32-bit
// XRGB pixels; an empty frame when there is none or the display cannot be
// opened.
platform::Frame captureXWindow(const std::string& display, int width, int height);

// A click of mouse button `button` (1 left, 3 right) at (x, y) inside that
// window, through the XTEST extension; false when there is no such window
// or the extension's library is missing.
bool clickXWindow(const std::string& display, int width, int height, int x, int y, unsigned button);
// The pointer moved to (x, y) inside that window, without a click.
bool movePointerInXWindow(const std::string& display, int width, int height, int x, int y);
// The pointer moved into that window and a key pressed and released there
// (`keysym` as X names it: "Escape", "Return", "y").
bool pressKeyInXWindow(const std::string& display, int width, int height, const char* keysym);
// That window moved (as a window manager would move it) to (x, y) of the
// screen, and where its top-left corner lies on the screen now.
bool moveXWindow(const std::string& display, int width, int height, int x, int y);
bool xWindowPosition(const std::string& display, int width, int height, int& x, int& y);
// That window asked to close, as a window manager asks (WM_DELETE_WINDOW).
bool closeXWindow(const std::string& display, int width, int height);
// The size of the topmost viewable top-level window of another size (a
// message box beside the game's window); false when there is none.
bool otherXWindowSize(const std::string& display, int width, int height, int& otherWidth, int& otherHeight);

} // namespace vrtest
