// Carets: one per thread, as the system has them. The caret is logical:
// the back end may draw it over the frame it shows (visibleCaret); it is
// never drawn into the desktop surface, so painting cannot smear it.
#include "caret.h"

#include <map>
#include <mutex>

#include "state.h"

namespace platform::user {

namespace {

struct Caret {
    HWND hwnd = nullptr;
    int width = 0;
    int height = 0;
    POINT pos{0, 0};
    // hidden is a nesting count: above 0 the caret is hidden, so each HideCaret needs its own
    // ShowCaret.
    int hidden = 1;  // created hidden; ShowCaret makes it 0
};

struct Carets {
    std::mutex lock;
    std::map<DWORD, Caret> byThread;
    UINT blinkTime = 530;
};

Carets& carets()
{
    // Allocated once and never deleted, so the table still exists for calls made during static
    // destruction.
    static auto* c = new Carets;
    return *c;
}

// Lock held.
Caret* mine()
{
    auto it = carets().byThread.find(GetCurrentThreadId());
    return it == carets().byThread.end() ? nullptr : &it->second;
}

} // namespace

void destroyCaretOf(HWND hwnd)
{
    std::lock_guard<std::mutex> guard(carets().lock);
    // Removes the caret of every thread that owns one on this window, not only the calling
    // thread's.
    for (auto it = carets().byThread.begin(); it != carets().byThread.end();)
        it = it->second.hwnd == hwnd ? carets().byThread.erase(it) : std::next(it);
}

void hideCaretForPaint(HWND hwnd)
{
    std::lock_guard<std::mutex> guard(carets().lock);
    // Counts like HideCaret, but only for the calling thread's caret when it belongs to this
    // window; a paint of another window leaves it alone.
    if (Caret* c = mine(); c && c->hwnd == hwnd)
        c->hidden++;
}

void showCaretAfterPaint(HWND hwnd)
{
    std::lock_guard<std::mutex> guard(carets().lock);
    if (Caret* c = mine(); c && c->hwnd == hwnd && c->hidden > 0)
        c->hidden--;
}

bool visibleCaret(RECT& screenRect)
{
    std::lock_guard<std::mutex> guard(carets().lock);
    // The map is ordered by thread id, so when several threads have a shown caret the lowest id
    // wins.
    for (const auto& [thread, c] : carets().byThread) {
        if (c.hidden > 0 || !IsWindowVisible(c.hwnd))
            continue;
        POINT p = c.pos;
        ClientToScreen(c.hwnd, &p);
        screenRect = RECT{p.x, p.y, p.x + c.width, p.y + c.height};
        return true;
    }
    return false;
}

} // namespace platform::user

using namespace platform::user;

BOOL CreateCaret(HWND hwnd, HBITMAP, int width, int height)
{
    if (!findOrFail(hwnd))
        return FALSE;
    std::lock_guard<std::mutex> guard(carets().lock);
    Caret c;
    c.hwnd = hwnd;
    // A zero or negative size falls back to the border width or height.
    c.width = width > 0 ? width : GetSystemMetrics(SM_CXBORDER);
    c.height = height > 0 ? height : GetSystemMetrics(SM_CYBORDER);
    // Replaces any earlier caret of this thread; the new one starts hidden, so one ShowCaret is
    // needed before it draws.
    carets().byThread[GetCurrentThreadId()] = c;
    return TRUE;
}

BOOL DestroyCaret()
{
    std::lock_guard<std::mutex> guard(carets().lock);
    // erase returns the number removed, so FALSE means this thread had no caret.
    return carets().byThread.erase(GetCurrentThreadId()) ? TRUE : FALSE;
}

BOOL SetCaretPos(int x, int y)
{
    std::lock_guard<std::mutex> guard(carets().lock);
    Caret* c = mine();
    if (!c)
        return FALSE;
    c->pos = POINT{x, y};
    return TRUE;
}

BOOL GetCaretPos(LPPOINT point)
{
    std::lock_guard<std::mutex> guard(carets().lock);
    Caret* c = mine();
    if (!c || !point)
        return FALSE;
    *point = c->pos;
    return TRUE;
}

BOOL ShowCaret(HWND hwnd)
{
    std::lock_guard<std::mutex> guard(carets().lock);
    Caret* c = mine();
    // Refuses at 0 so surplus calls cannot drive the count below zero; a null hwnd matches the
    // thread's caret whatever its window.
    if (!c || (hwnd && c->hwnd != hwnd) || c->hidden == 0)
        return FALSE;
    c->hidden--;
    return TRUE;
}

BOOL HideCaret(HWND hwnd)
{
    std::lock_guard<std::mutex> guard(carets().lock);
    Caret* c = mine();
    if (!c || (hwnd && c->hwnd != hwnd))
        return FALSE;
    c->hidden++;
    return TRUE;
}

BOOL SetCaretBlinkTime(UINT milliseconds)
{
    std::lock_guard<std::mutex> guard(carets().lock);
    carets().blinkTime = milliseconds;
    return TRUE;
}

UINT GetCaretBlinkTime()
{
    std::lock_guard<std::mutex> guard(carets().lock);
    return carets().blinkTime;
}
