// The MCI movie window (MCIWndCreateA): a window of the movie's size showing
// its present frame, and the MCI device that plays it. Device commands may
// come from any thread; they are carried out on the window's own thread,
// which also runs the frame timer.
#include <map>
#include <memory>
#include <mutex>

#include "../mm/mci_devices.h"
#include "../mm/notify.h"
#include "frame_view.h"
#include "platform/kernel.h"
#include "platform/movie.h"
#include "system_classes.h"

namespace platform::movie {

namespace {

// Id of the frame timer; WM_TIMER ignores any other id.
constexpr UINT_PTR kFrameTimer = 1;
// The device's commands, sent to its window.
constexpr UINT kPlayCommand = WM_USER + 0x300;  // lParam: the notify target (0: none)
constexpr UINT kStopCommand = WM_USER + 0x301;

// State of one movie window: made by MCIWndCreateA, handed over through CreateWindowExA, and
// deleted by the window on WM_DESTROY once WM_CREATE has taken it.
struct Movie {
    std::unique_ptr<FrameView> view;
    MCIDEVICEID device = 0;
    bool owned = false;    // by the window, from WM_CREATE on
    bool playing = false;
    bool atEnd = false;    // the last play reached the end
    DWORD_PTR notifyTarget = 0;
};

// The lock and the table are made on first use and never destroyed, so they stay usable however
// late they are reached.
std::mutex& tableLock()
{
    static auto* m = new std::mutex;
    return *m;
}

// Maps device ids to their windows; a null window marks an id whose window is still being made,
// and windowOf then gives null as for an unknown id.
std::map<MCIDEVICEID, HWND>& table()
{
    static auto* t = new std::map<MCIDEVICEID, HWND>;
    return *t;
}

HWND windowOf(MCIDEVICEID device)
{
    std::lock_guard<std::mutex> guard(tableLock());
    auto it = table().find(device);
    return it == table().end() ? nullptr : it->second;
}

Movie* state(HWND hwnd) { return reinterpret_cast<Movie*>(GetWindowLongPtrA(hwnd, 0)); }

// Ends a play under way; its notice (if one was asked for) gets `code`.
void endPlay(HWND hwnd, Movie& m, WPARAM code)
{
    if (m.playing)
        KillTimer(hwnd, kFrameTimer);
    m.playing = false;
    // The target is cleared before the notice goes out, so a second endPlay posts nothing.
    const DWORD_PTR target = m.notifyTarget;
    m.notifyTarget = 0;
    if (target)
        platform::audio::postMciNotify(target, code, m.device);
}

// Closing removes the id from the table, so later commands for it are not taken here, and sets
// device to 0 so a second close does nothing.
void closeDevice(HWND hwnd, Movie& m)
{
    if (m.device == 0)
        return;
    endPlay(hwnd, m, MCI_NOTIFY_ABORTED);
    {
        std::lock_guard<std::mutex> guard(tableLock());
        table().erase(m.device);
    }
    platform::audio::releaseMciDeviceId(m.device);
    m.device = 0;
}

LRESULT play(HWND hwnd, Movie& m, DWORD_PTR target)
{
    if (m.device == 0 || !m.view)
        return MCIERR_INVALID_DEVICE_ID;
    // A notice still pending from an earlier play is superseded. Once a play has reached the end,
    // a new one finishes at once with success, since atEnd is never cleared; a play while playing
    // keeps the timer and only changes the target.
    if (m.notifyTarget)
        platform::audio::postMciNotify(m.notifyTarget, MCI_NOTIFY_SUPERSEDED, m.device);
    m.notifyTarget = target;
    if (m.atEnd || m.view->frames() == 0) {
        // Nothing left to play: done at once.
        endPlay(hwnd, m, MCI_NOTIFY_SUCCESSFUL);
        return 0;
    }
    if (!m.playing)
        m.playing = SetTimer(hwnd, kFrameTimer, m.view->frameMs(), nullptr) != 0;
    return m.playing ? 0 : MCIERR_OUT_OF_MEMORY;
}

// One frame time has passed: the next frame, or the end after the last one
// has been shown for its time.
void tick(HWND hwnd, Movie& m)
{
    if (!m.playing)
        return;
    // Example: a 3-frame clip at frame 0 shows frames 1 and 2 on the first two ticks; the third
    // tick ends the play with success.
    if (m.view->frame() < m.view->lastFrame()) {
        m.view->show(static_cast<std::size_t>(m.view->frame() + 1));
        InvalidateRect(hwnd, nullptr, FALSE);
        return;
    }
    m.atEnd = true;
    endPlay(hwnd, m, MCI_NOTIFY_SUCCESSFUL);
}

} // namespace

LRESULT movieWindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    Movie* m = state(hwnd);
    switch (message) {
    case WM_CREATE: {
        const auto* cs = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        // lpCreateParams must carry the Movie made by MCIWndCreateA; without it creation fails.
        // `owned` tells the creator that the window now deletes it.
        auto* made = cs ? static_cast<Movie*>(cs->lpCreateParams) : nullptr;
        if (!made)
            return -1;
        made->owned = true;
        SetWindowLongPtrA(hwnd, 0, reinterpret_cast<LONG_PTR>(made));
        return 0;
    }
    case WM_DESTROY:
        if (m) {
            closeDevice(hwnd, *m);
            SetWindowLongPtrA(hwnd, 0, 0);
            delete m;
        }
        return 0;
    case MCIWNDM_GETDEVICEID:
        return m ? m->device : 0;
    case kPlayCommand:
        return m ? play(hwnd, *m, static_cast<DWORD_PTR>(lParam)) : MCIERR_INVALID_DEVICE_ID;
    case kStopCommand:
        if (m)
            endPlay(hwnd, *m, MCI_NOTIFY_ABORTED);
        return 0;
    case MCI_CLOSE:
        if (m)
            closeDevice(hwnd, *m);
        return 0;
    case WM_TIMER:
        if (m && wParam == kFrameTimer)
            tick(hwnd, *m);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hwnd, &paint);
        if (m && m->view)
            m->view->paint(dc, 0, 0);
        EndPaint(hwnd, &paint);
        return 0;
    }
    default:
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

bool movieMciCommand(MCIDEVICEID device, UINT message, DWORD_PTR flags, DWORD_PTR params, MCIERROR& result)
{
    // Ids not in the table, or still reserved, are not handled here. SendMessageA carries each
    // command to the window's thread and waits for its result.
    HWND hwnd = windowOf(device);
    if (!hwnd)
        return false;
    const auto* generic = reinterpret_cast<const MCI_GENERIC_PARMS*>(params);
    // MCI_NOTIFY needs a parameter block to take the callback from.
    if ((flags & MCI_NOTIFY) && !generic) {
        result = MCIERR_NULL_PARAMETER_BLOCK;
        return true;
    }
    const DWORD_PTR callback = (flags & MCI_NOTIFY) ? generic->dwCallback : 0;
    switch (message) {
    case MCI_PLAY:
        // Its notice comes when the play ends.
        result = static_cast<MCIERROR>(SendMessageA(hwnd, kPlayCommand, 0, static_cast<LPARAM>(callback)));
        return true;
    case MCI_STOP:
        result = static_cast<MCIERROR>(SendMessageA(hwnd, kStopCommand, 0, 0));
        break;
    case MCI_CLOSE:
        result = static_cast<MCIERROR>(SendMessageA(hwnd, MCI_CLOSE, 0, 0));
        break;
    default:
        result = MCIERR_UNRECOGNIZED_COMMAND;
        return true;
    }
    // Stop and close notify here once they are done, success only for a 0 result; stopping a play
    // also posts aborted to that play's own target through endPlay.
    if (callback)
        platform::audio::postMciNotify(callback, result == 0 ? MCI_NOTIFY_SUCCESSFUL : MCI_NOTIFY_FAILURE, device);
    return true;
}

void registerSystemClasses()
{
    // Both classes share one extra slot for their state and the same default fields.
    WNDCLASSA wc{};
    wc.cbWndExtra = 4;  // one slot: the control's state
    wc.lpszClassName = ANIMATE_CLASSA;
    wc.lpfnWndProc = &animateControlProcedure;
    RegisterClassA(&wc);
    wc.lpszClassName = kMovieWindowClass;
    wc.lpfnWndProc = &movieWindowProcedure;
    RegisterClassA(&wc);
}

const char* const kMovieWindowClass = "MCIWndClass";

} // namespace platform::movie

using namespace platform::movie;

HWND MCIWndCreateA(HWND parent, HINSTANCE instance, DWORD style, LPCSTR file)
{
    registerSystemClasses();
    // Only a non-empty path is loaded; with none, or one that gives no clip, the call fails with
    // ERROR_FILE_NOT_FOUND.
    auto clip = file && *file ? loadAviFile(file) : nullptr;
    if (!clip) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return nullptr;
    }
    auto* m = new Movie;
    m->view = std::make_unique<FrameView>(std::move(clip));
    m->device = platform::audio::takeMciDeviceId();
    const int w = m->view->width();
    const int h = m->view->height();
    const MCIDEVICEID device = m->device;
    if (device != 0) {
        std::lock_guard<std::mutex> guard(tableLock());
        table()[device] = nullptr;  // reserved until the window exists
    }
    // Device 0 means no id was free, and no window is made.
    HWND hwnd = device != 0 ? CreateWindowExA(0, kMovieWindowClass, "", style, 0, 0, w, h, parent, nullptr,
                                              instance, m)
                            : nullptr;
    if (!hwnd) {
        if (device != 0) {
            std::lock_guard<std::mutex> guard(tableLock());
            table().erase(device);
        }
        platform::audio::releaseMciDeviceId(device);
        // Once WM_CREATE has taken m the window owns it, so it is deleted here only if it was
        // never taken.
        if (!m->owned)
            delete m;
        return nullptr;
    }
    std::lock_guard<std::mutex> guard(tableLock());
    // The window is published under the lock, so windowOf sees either the reservation or the
    // window.
    table()[device] = hwnd;
    return hwnd;
}
