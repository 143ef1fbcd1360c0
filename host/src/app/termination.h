// SIGTERM and SIGINT (a logout, a shutdown, `kill`, Ctrl+C in a terminal)
// end the game as an accepted close question does: the application window
// is sent WM_TERMINATE_REQUEST and the game goes through its normal
// teardown, without asking. A second signal while the first is still being
// handled ends the process at once, the default way.
#pragma once

#include "platform/user.h"

// Posted to the application window when the process was asked to end.
inline constexpr UINT WM_TERMINATE_REQUEST = 0x7F00;

// Watches the signals while it lives and tells `window` of them; the signals'
// previous handling comes back when it goes. One watch at a time.
class TerminationWatch {
public:
    explicit TerminationWatch(HWND window);
    ~TerminationWatch();
    TerminationWatch(const TerminationWatch&) = delete;
    TerminationWatch& operator=(const TerminationWatch&) = delete;

private:
    struct Impl;
    Impl* impl;
};
