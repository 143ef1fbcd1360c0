// For the test of the sdl back end: a private X server (Xvfb) and the
// pixels of a window on it, read back through Xlib, and clicks sent to it
// through XTEST (both loaded at run time, so the test programs do not link X).
#pragma once

#include <sys/types.h>

#include <string>

#include "platform/backend.h"

namespace vrtest {

// A display number held for one test: no server answers on it, and no other
// test that holds numbers this way takes it while this lives (a lock on a
// file of its own, which goes with the process however it ends). Servers
// that pick a number themselves start from 0, far below these (500 up).
// -1 when none from 500 to 999 could be had.
class DisplayNumber {
public:
    DisplayNumber();
    ~DisplayNumber();
    DisplayNumber(const DisplayNumber&) = delete;
    DisplayNumber& operator=(const DisplayNumber&) = delete;

    int number() const { return number_; }
    // ":N".
    std::string display() const { return ":" + std::to_string(number_); }

private:
    int number_ = -1;
    int lock_ = -1;
};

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
