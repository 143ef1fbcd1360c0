// SIGTERM and SIGINT (a logout, a shutdown, `kill`, Ctrl+C in a terminal)
// end the game as an accepted close question does: the application window
// is sent WM_TERMINATE_REQUEST and the game goes through its normal
// teardown, without asking. Before the window is there (a box that start-up
// shows, the set-up program running) a signal closes the boxes as a box
// closed from outside, answers later ones unseen, and reaches the window
// once it is told of one. A second signal while the first is still being
// handled ends the process at once, the default way.
#pragma once

#include "platform/user.h"

// Posted to the application window when the process was asked to end.
inline constexpr UINT WM_TERMINATE_REQUEST = 0x7F00;

// Watches the signals while it lives; the signals' previous handling comes
// back when it goes. One watch at a time.
class TerminationWatch {
public:
    TerminationWatch();
    ~TerminationWatch();
    TerminationWatch(const TerminationWatch&) = delete;
    TerminationWatch& operator=(const TerminationWatch&) = delete;

    // From now on a signal is told to `window` (null: to none); a signal
    // that came while there was none is told to it at once.
    void tell(HWND window);

private:
    struct Impl;
    Impl* impl;
};
