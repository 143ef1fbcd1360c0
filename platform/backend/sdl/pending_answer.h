// Internal to the SDL back end: the answer to a box or a menu shown on the
// pump thread, for the thread that waits for it.
#pragma once

#include <atomic>

#include "platform/kernel.h"

namespace platform::backend::sdl {

struct PendingAnswer {
    HANDLE answered = nullptr;  // manual reset, set with the first answer
    std::atomic<bool> given{false};
    std::atomic<int> value{0};

    // The first answer holds; any thread.
    void give(int v)
    {
        bool none = false;
        if (given.compare_exchange_strong(none, true)) {
            value = v;
            SetEvent(answered);
        }
    }
    bool done() const { return given.load(); }
};

} // namespace platform::backend::sdl
