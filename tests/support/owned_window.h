// A window destroyed when the object goes, so that one a test leaves (an
// assertion that failed on the way returns early) stays out of the tests
// after it; one destroyed already is left alone (handles are not reused).
#pragma once

#include "platform/user.h"

namespace vrtest {

class OwnedWindow {
public:
    explicit OwnedWindow(HWND hwnd) : hwnd_(hwnd) {}
    ~OwnedWindow()
    {
        if (hwnd_ && IsWindow(hwnd_))
            DestroyWindow(hwnd_);
    }
    OwnedWindow(const OwnedWindow&) = delete;
    OwnedWindow& operator=(const OwnedWindow&) = delete;

    operator HWND() const { return hwnd_; }

private:
    HWND hwnd_;
};

} // namespace vrtest
