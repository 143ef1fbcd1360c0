// VrAviView (window kind 37): a child window that plays a movie file in an
// MCI movie window, and VrMovieWindow, the holder of that movie window.
#pragma once

#include "platform/api.h"
#include "platform/mm.h"
#include "platform/movie.h"
#include "vr/VrEvent.h"
#include "vr/VrString.h"
#include "vr/VrWindow.h"

// The view's own messages: play and stop the movie.
constexpr UINT kVrAviPlayMessage = 1840;
constexpr UINT kVrAviStopMessage = 1841;

class VR_API VrMovieWindow {
public:
    VrMovieWindow();
    virtual ~VrMovieWindow();
    VrMovieWindow(const VrMovieWindow&) = delete;
    VrMovieWindow& operator=(const VrMovieWindow&) = delete;

    // Closes an open movie first; makes the MCI window on `file` as a child of
    // `owner` and moves it to (x, y) keeping its size. 1, or 0 without window.
    int open(const char* file, int x, int y);
    // The window's MCI device; 0 without a window.
    MCIDEVICEID deviceId();
    // Plays from the present position to the end, the owner notified.
    void play();
    // Stops and waits.
    void stop();
    // Stops, closes the device and destroys the window.
    void close();

    HWND window;  // null when none
    HWND owner;
    HINSTANCE instance;
};

class VR_API VrAviView : public VrChildWindow {
public:
    // No movie; `movieDone` made (manual reset, set).
    VrAviView(HWND parent, const char* name, const RECT& placement);
    // Closes the movie.
    ~VrAviView() override;

    // `movieFile` := `name` resolved as a path name.
    void setFile(const char* name);
    // The movie window is closed.
    void close();

    int kind() override;
    UINT classStyle() override;    // CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS
    HBRUSH background() override;  // none
    LPCSTR className() override;   // "VrAviView"
    LPCSTR title() override;       // "VrAviView"
    // Opens the movie window on `movieFile` at (movieX, movieY).
    void onCreated() override;
    // 1840 plays, 1841 stops (both 0); others go to DefWindowProcA.
    LRESULT onUser(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The movie's end: a Space key-down to the parent, `movieDone` set. 0.
    LRESULT onMciNotify(WPARAM wParam, LPARAM lParam) override;

    VrMovieWindow movie;
    VrEvent movieDone;
    VrString movieFile;
    int movieX;
    int movieY;
};
