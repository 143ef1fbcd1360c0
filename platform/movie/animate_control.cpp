// The animation control "SysAnimate32": opens a clip from a module's "AVI"
// resource or a file, shows its first frame, and plays a range of frames a
// number of times (or for ever) from a timer of its own window.
#include <cstdint>
#include <memory>

#include "frame_view.h"
#include "platform/modules.h"
#include "platform/movie.h"
#include "platform/resources.h"
#include "system_classes.h"

namespace platform::movie {

namespace {

// Id of the frame timer; WM_TIMER ignores any other id.
constexpr UINT_PTR kFrameTimer = 1;

// State of one control: made on WM_CREATE, kept in the window's extra slot at offset 0, and
// deleted on WM_DESTROY.
struct Animation {
    DWORD style = 0;
    std::unique_ptr<FrameView> view;
    // True only while the frame timer is set, so stop kills a timer only when there is one.
    bool playing = false;
    int from = 0;
    int to = 0;
    int timesLeft = 0;  // -1: for ever
};

Animation* state(HWND hwnd) { return reinterpret_cast<Animation*>(GetWindowLongPtrA(hwnd, 0)); }

// Without ACS_CENTER the window takes the clip's size and keeps its place; with it the window
// keeps its size and WM_PAINT centres the frame. The erasing repaint clears what the old clip
// left.
void placeClip(HWND hwnd, const Animation& a)
{
    if ((a.style & ACS_CENTER) == 0)
        SetWindowPos(hwnd, nullptr, 0, 0, a.view->width(), a.view->height(),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(hwnd, nullptr, TRUE);
}

void stop(HWND hwnd, Animation& a)
{
    if (a.playing)
        KillTimer(hwnd, kFrameTimer);
    a.playing = false;
}

// A null module means the executable's own module. The "AVI" resource is tried first; only a
// string name falls back to a file path, since an integer id names no file.
std::shared_ptr<const AviClip> openClip(HINSTANCE module, LPCSTR nameOrId)
{
    if (!module)
        module = GetModuleHandleA(nullptr);
    if (auto clip = loadAviResource(module, nameOrId))
        return clip;
    return IS_INTRESOURCE(nameOrId) ? nullptr : loadAviFile(nameOrId);
}

// LOWORD of range is the first frame and HIWORD the last, held to the clip; a first frame past the
// last becomes 0. Example: MAKELONG(3, 0xFFFF) on a 10-frame clip plays frames 3 to 9.
LRESULT play(HWND hwnd, Animation& a, WPARAM times, LPARAM range)
{
    if (!a.view)
        return FALSE;
    stop(hwnd, a);
    const int last = a.view->lastFrame();
    int to = HIWORD(range);
    int from = LOWORD(range);
    if (to > last)
        to = last;
    if (from > to)
        from = 0;
    a.from = from;
    a.to = to;
    // A negative count plays for ever (-1) and 0 plays once; going through intptr_t lets -1 passed
    // as WPARAM read back as -1.
    const int n = static_cast<int>(static_cast<std::intptr_t>(times));
    a.timesLeft = n < 0 ? -1 : (n == 0 ? 1 : n);
    a.view->show(static_cast<std::size_t>(from));
    InvalidateRect(hwnd, nullptr, FALSE);
    if (from == to && a.timesLeft != -1)
        return TRUE;  // one frame shown; nothing to time
    // If SetTimer fails, playing stays false with the first frame shown, and TRUE is still
    // returned.
    a.playing = SetTimer(hwnd, kFrameTimer, a.view->frameMs(), nullptr) != 0;
    return TRUE;
}

// Each tick shows the next frame up to `to`, then goes back to `from` while passes remain.
// Example: from 2, to 4, 2 times: frames 2, 3, 4, 2, 3, 4 are shown, and the tick after the last
// stops the timer with frame 4 left on screen.
void nextFrame(HWND hwnd, Animation& a)
{
    if (!a.playing || !a.view)
        return;
    int frame = a.view->frame();
    if (frame < a.to) {
        ++frame;
    } else if (a.timesLeft == -1 || --a.timesLeft > 0) {
        frame = a.from;
    } else {
        stop(hwnd, a);
        return;
    }
    a.view->show(static_cast<std::size_t>(frame));
    InvalidateRect(hwnd, nullptr, FALSE);
}

} // namespace

LRESULT animateControlProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    Animation* a = state(hwnd);
    switch (message) {
    case WM_CREATE: {
        auto* made = new Animation;
        made->style = static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
        SetWindowLongPtrA(hwnd, 0, reinterpret_cast<LONG_PTR>(made));
        return 0;
    }
    case WM_DESTROY:
        if (a) {
            stop(hwnd, *a);
            // The slot is cleared before the delete so that later messages find no state.
            SetWindowLongPtrA(hwnd, 0, 0);
            delete a;
        }
        return 0;
    case ACM_OPENA: {
        if (!a)
            return FALSE;
        stop(hwnd, *a);
        // The old clip is dropped first, so a failed open leaves the control empty; lParam 0 only
        // closes.
        a->view.reset();
        if (lParam == 0) {
            InvalidateRect(hwnd, nullptr, TRUE);
            return TRUE;
        }
        auto clip = openClip(reinterpret_cast<HINSTANCE>(wParam), reinterpret_cast<LPCSTR>(lParam));
        if (!clip)
            return FALSE;
        a->view = std::make_unique<FrameView>(std::move(clip));
        placeClip(hwnd, *a);
        if (a->style & ACS_AUTOPLAY)
            play(hwnd, *a, static_cast<WPARAM>(-1), MAKELONG(0, 0xFFFF));
        return TRUE;
    }
    case ACM_PLAY:
        return a ? play(hwnd, *a, wParam, lParam) : FALSE;
    case ACM_STOP:
        if (a)
            stop(hwnd, *a);
        return TRUE;
    case WM_TIMER:
        if (a && wParam == kFrameTimer)
            nextFrame(hwnd, *a);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hwnd, &paint);
        if (a && a->view) {
            RECT client;
            GetClientRect(hwnd, &client);
            int x = 0;
            int y = 0;
            if (a->style & ACS_CENTER) {
                x = (client.right - a->view->width()) / 2;
                y = (client.bottom - a->view->height()) / 2;
            }
            a->view->paint(dc, x, y);
        }
        EndPaint(hwnd, &paint);
        return 0;
    }
    default:
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

} // namespace platform::movie
