/*
 * Records window messages into one process-wide log under a mutex, which tests clear, fill by
 * acting on windows of the logging class, and read back. loggedProc appends each message, copying
 * lpCreateParams for WM_NCCREATE and WM_CREATE while the CREATESTRUCTA still exists, then defers
 * to DefWindowProcA. Two loops empty the calling thread's queue, one dispatching and one
 * discarding.
 */
#include "window_support.h"

namespace vrtest {

MessageLog& MessageLog::instance()
{
    static MessageLog log;
    return log;
}

void MessageLog::clear()
{
    std::lock_guard<std::mutex> g(lock_);
    log_.clear();
}

std::vector<Logged> MessageLog::all()
{
    std::lock_guard<std::mutex> g(lock_);
    return log_;
}

// Filters a copy from all(), so the lock is not held while filtering; results follow the log's
// order, not keep's.
std::vector<UINT> MessageLog::of(HWND hwnd, const std::vector<UINT>& keep)
{
    std::vector<UINT> out;
    for (const Logged& m : all())
        if (m.hwnd == hwnd)
            for (UINT k : keep)
                if (k == m.message)
                    out.push_back(m.message);
    return out;
}

void MessageLog::add(const Logged& m)
{
    std::lock_guard<std::mutex> g(lock_);
    log_.push_back(m);
}

namespace {

LRESULT loggedProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    void* param = nullptr;
    if ((message == WM_CREATE || message == WM_NCCREATE) && lParam)
        param = reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams;
    MessageLog::instance().add(Logged{hwnd, message, wParam, lParam, param});
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

} // namespace

const char* loggedClass()
{
    // The static registers the class on the first call only; later calls return the name even if
    // registration failed.
    static const bool registered = [] {
        WNDCLASSA wc{};
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = loggedProc;
        wc.cbWndExtra = 4;
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_WINDOW + 1));
        wc.lpszClassName = "VrTestLogged";
        return RegisterClassA(&wc) != 0;
    }();
    (void)registered;
    return "VrTestLogged";
}

HWND makeWindow(DWORD style, int x, int y, int w, int h, HWND parent, DWORD exStyle)
{
    return CreateWindowExA(exStyle, loggedClass(), "test", style, x, y, w, h, parent, nullptr, nullptr, nullptr);
}

int pumpMessages()
{
    int n = 0;
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&m);
        DispatchMessageA(&m);
        ++n;
    }
    return n;
}

void drainMessages()
{
    // Bounded: a window that stays dirty (it is never painted here) is
    // offered again for as long as another one is dirty too.
    MSG m;
    for (int taken = 0; taken < 10000 && PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE); ++taken) {
    }
}

} // namespace vrtest
