// Shared by the window-system tests: a class whose procedure records every
// message it gets, windows destroyed when their test ends, a pump that runs
// a thread's queue dry and a drain that empties it unread.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "owned_window.h"
#include "platform/backend.h"
#include "platform/user.h"

namespace vrtest {

struct Logged {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    void* createParam;  // of WM_NCCREATE and WM_CREATE, read while it lives
};

// Records into one process-wide log, then behaves as DefWindowProcA.
class MessageLog {
public:
    static MessageLog& instance();
    void clear();
    std::vector<Logged> all();
    // The message numbers of one window, in order, keeping only those listed.
    std::vector<UINT> of(HWND hwnd, const std::vector<UINT>& keep);
    void add(const Logged& m);

private:
    std::mutex lock_;
    std::vector<Logged> log_;
};

// "VrTestLogged" (CS_DBLCLKS, 4 extra bytes, white background).
const char* loggedClass();
HWND makeWindow(DWORD style, int x, int y, int w, int h, HWND parent = nullptr, DWORD exStyle = 0);
// Translates and dispatches until the queue is empty; returns the count.
int pumpMessages();
// Takes every message from the calling thread's queue without dispatching
// it, the painting and timer messages due to be made too, so that a wait for
// the next message waits. The tests share the main thread's queue: one that
// reads it from empty starts here.
void drainMessages();

} // namespace vrtest
