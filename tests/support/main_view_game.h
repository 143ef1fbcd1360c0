// The game as the host program runs it, for tests that play the real scene
// loop: an application window, a full-screen main view on it, and an
// engine whose main view that is, with a scenario library loaded and its
// entry named.
#pragma once

#include <memory>

#include "platform/user.h"
#include "vr/VrNimbra.h"
#include "vr/VrVelmoraView.h"

namespace vrtest {

class MainViewGame {
public:
    // The window and the created view; no engine yet, so that a test can
    // set up the view (its update thread, a resident's answers) first.
    MainViewGame();
    // finish(), if the test did not.
    ~MainViewGame();
    MainViewGame(const MainViewGame&) = delete;
    MainViewGame& operator=(const MainViewGame&) = delete;

    HWND app() const { return app_; }
    VrVelmoraView& view() { return *view_; }
    // Made by load().
    VrNimbra& engine() { return *engine_; }

    // The engine, on this view, with `library` ("dll\\start.dll") loaded
    // and the scene loop to enter at `entry`.
    void load(const char* library, const char* entry);
    // Serves the thread's messages until the scene loop reports its end,
    // waits for the scenario thread and gives its exit code.
    DWORD run();
    // The engine, the view's update thread, the view and the window ended,
    // in that order.
    void finish();

private:
    HWND app_ = nullptr;
    std::unique_ptr<VrVelmoraView> view_;
    std::unique_ptr<VrNimbra> engine_;
};

} // namespace vrtest
