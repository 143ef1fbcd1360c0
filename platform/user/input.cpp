// The input snapshot and injected input.
#include "input.h"

#include <algorithm>
#include <array>
#include <mutex>

#include "../kernel/msgqueue.h"
#include "keymap.h"
#include "messaging.h"
#include "platform/text.h"
#include "state.h"

namespace platform::user {

namespace {

// Milliseconds, compared against differences of GetTickCount values.
constexpr DWORD kDoubleClickTime = 500;

// Arrays are indexed by virtual-key code. `pressedSinceAsk` is set on each up-to-down change and
// cleared by GetAsyncKeyState. `toggled` flips on each press and is read by GetKeyState. A cursor
// of (-1, -1) marks a position that has not been placed yet.
struct InputState {
    std::mutex lock;
    std::array<bool, 256> down{};
    std::array<bool, 256> pressedSinceAsk{};
    std::array<bool, 256> toggled{};
    POINT cursor{-1, -1};
    // The previous button press, for double clicks.
    HWND lastHwnd = nullptr;
    UINT lastMessage = 0;
    DWORD lastTime = 0;
    POINT lastPoint{0, 0};
};

// Created on first use and never deleted, so the reference and its mutex stay valid for the rest
// of the process.
InputState& input()
{
    static auto* s = new InputState;
    return *s;
}

// Lock held. The cursor starts in the middle of the screen.
POINT& cursor()
{
    POINT& c = input().cursor;
    // Negative x works as the marker because injectMouseMove always clamps to 0 or more; on a 640
    // by 480 screen, the first read gives (320, 240).
    if (c.x < 0) {
        c.x = GetSystemMetrics(SM_CXSCREEN) / 2;
        c.y = GetSystemMetrics(SM_CYSCREEN) / 2;
    }
    return c;
}

// Maps left and right Shift, Ctrl and Alt to their shared code; every other code maps to itself.
int genericOf(int vk)
{
    switch (vk) {
    case VK_LSHIFT:
    case VK_RSHIFT:
        return VK_SHIFT;
    case VK_LCONTROL:
    case VK_RCONTROL:
        return VK_CONTROL;
    case VK_LMENU:
    case VK_RMENU:
        return VK_MENU;
    default:
        return vk;
    }
}

// Lock held.
void setKey(int vk, bool down)
{
    InputState& s = input();
    vk &= 0xFF;
    if (down && !s.down[vk]) {
        s.pressedSinceAsk[vk] = true;
        s.toggled[vk] = !s.toggled[vk];
    }
    s.down[vk] = down;
    const int g = genericOf(vk);
    if (g != vk) {
        const int l = g == VK_SHIFT ? VK_LSHIFT : g == VK_CONTROL ? VK_LCONTROL : VK_LMENU;
        const bool any = s.down[l] || s.down[l + 1];
        if (any && !s.down[g])
            s.pressedSinceAsk[g] = true;
        s.down[g] = any;
    }
}

// Lock held.
WPARAM mouseKeys()
{
    const InputState& s = input();
    WPARAM k = 0;
    if (s.down[VK_LBUTTON])
        k |= MK_LBUTTON;
    if (s.down[VK_RBUTTON])
        k |= MK_RBUTTON;
    if (s.down[VK_MBUTTON])
        k |= MK_MBUTTON;
    if (s.down[VK_SHIFT])
        k |= MK_SHIFT;
    if (s.down[VK_CONTROL])
        k |= MK_CONTROL;
    return k;
}

// Each coordinate is cut to a signed 16-bit value before packing, so negative client coordinates
// survive; for example, x = -5 becomes 0xFFFB in the low word.
LPARAM pointParam(int x, int y)
{
    return MAKELPARAM(static_cast<WORD>(static_cast<SHORT>(x)), static_cast<WORD>(static_cast<SHORT>(y)));
}

// Unknown windows drop the message. GetCursorPos takes the input lock, so it is called before this
// function locks; the non-recursive mutex would otherwise deadlock. The message goes to the owner
// thread's queue.
void post(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LPARAM extra)
{
    const WindowPtr w = find(hwnd);
    if (!w)
        return;
    POINT pt;
    GetCursorPos(&pt);
    InputModifiers mods{};
    {
        std::lock_guard<std::mutex> guard(input().lock);
        mods = InputModifiers{input().down[VK_SHIFT], input().down[VK_CONTROL], input().toggled[VK_CAPITAL]};
    }
    // The record and the posted message carry the same time, so dispatch
    // finds the record again.
    const MSG m{hwnd, message, wParam, lParam, GetTickCount(), pt};
    rememberExtraInfo(m, extra, mods);
    platform::kernel::postToThread(w->threadId, m);
}

// Siblings are scanned from the end, the last being on top, and the first visible one containing
// the point wins. Children are searched only when the point is in the client area. When no child
// is hit, the window itself is the target.
HWND deepestUnder(const std::vector<HWND>& level, POINT p)
{
    for (auto it = level.rbegin(); it != level.rend(); ++it) {
        const WindowPtr w = find(*it);
        if (!w || !(w->style & WS_VISIBLE))
            continue;
        const RECT r = screenWindowRect(*w);
        if (p.x < r.left || p.x >= r.right || p.y < r.top || p.y >= r.bottom)
            continue;
        if (w->style & WS_DISABLED)
            return nullptr;  // a disabled window takes no mouse input, nor does what lies beneath it
        const RECT c = screenClientRect(*w);
        if (p.x >= c.left && p.x < c.right && p.y >= c.top && p.y < c.bottom)
            if (HWND child = deepestUnder(w->children, p))
                return child;
        return w->handle;
    }
    return nullptr;
}

// The window that gets a mouse message now, and the message's point in its
// client coordinates (or the hit code for a non-client message).
struct MouseTarget {
    HWND hwnd = nullptr;
    int hit = HTNOWHERE;
    POINT client{0, 0};
};

// The capture window wins regardless of position and always counts as a client hit, so its client
// coordinates can be negative or beyond its size. With no window, hwnd stays null and callers post
// nothing.
MouseTarget mouseTarget(POINT screen)
{
    MouseTarget t;
    t.hwnd = GetCapture();
    if (t.hwnd)
        t.hit = HTCLIENT;
    else {
        t.hwnd = windowUnder(screen);
        if (t.hwnd)
            t.hit = hitTest(t.hwnd, screen);
    }
    if (t.hwnd) {
        t.client = screen;
        ScreenToClient(t.hwnd, &t.client);
    }
    return t;
}

} // namespace

HWND windowUnder(POINT screen)
{
    UserGuard guard(userLock());
    return deepestUnder(topLevels(), screen);
}

// A point outside the window gives HTNOWHERE. The caption band is the SM_CYCAPTION rows just above
// the client area, only with full WS_CAPTION; any other non-client point counts as border.
int hitTest(HWND hwnd, POINT p)
{
    UserGuard guard(userLock());
    const WindowPtr w = find(hwnd);
    if (!w)
        return HTNOWHERE;
    const RECT r = screenWindowRect(*w);
    if (p.x < r.left || p.x >= r.right || p.y < r.top || p.y >= r.bottom)
        return HTNOWHERE;
    const RECT c = screenClientRect(*w);
    if (p.x >= c.left && p.x < c.right && p.y >= c.top && p.y < c.bottom)
        return HTCLIENT;
    if ((w->style & WS_CAPTION) == WS_CAPTION && p.y < c.top && p.y >= c.top - GetSystemMetrics(SM_CYCAPTION))
        return HTCAPTION;
    return HTBORDER;
}

// The snapshot is updated even when no window takes the message. `wasDown` is read before setKey
// so it holds the previous state.
void injectKey(int vk, bool down, LPARAM extra)
{
    vk &= 0xFF;
    bool wasDown = false;
    bool alt = false;
    {
        std::lock_guard<std::mutex> guard(input().lock);
        wasDown = input().down[vk];
        setKey(vk, down);
        alt = input().down[VK_MENU];
    }
    HWND target = GetFocus();
    if (!target)
        target = GetActiveWindow();
    if (!target)
        return;
    const int g = genericOf(vk);
    // F10 and keys with Alt held are system keys, as on the system.
    const bool sys = alt || g == VK_MENU || vk == VK_F1 + 9;
    const UINT message = down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
    // Packs repeat count 1, the scan code from bit 16, Alt in bit 29, the previous state in bit 30
    // and release in bit 31. For example, a first press of A with Alt held is 1 | scan << 16 | 1
    // << 29. wParam carries the shared code, so either Shift arrives as VK_SHIFT.
    LPARAM lp = 1;
    lp |= static_cast<LPARAM>(scanCodeOf(g)) << 16;
    if (alt)
        lp |= 1L << 29;
    if (wasDown)
        lp |= 1L << 30;
    if (!down)
        lp |= 1L << 31;
    post(target, message, static_cast<WPARAM>(g), static_cast<LPARAM>(static_cast<DWORD>(lp)), extra);
}

// Clamps to the screen; for example, on a 640-wide screen, x = -20 becomes 0 and x = 700 becomes
// 639. A client hit sends WM_MOUSEMOVE with client coordinates and key flags; otherwise
// WM_NCMOUSEMOVE goes out with the hit code and screen coordinates.
void injectMouseMove(int x, int y, LPARAM extra)
{
    POINT p;
    WPARAM keys = 0;
    {
        std::lock_guard<std::mutex> guard(input().lock);
        POINT& c = cursor();
        c.x = std::clamp(x, 0, GetSystemMetrics(SM_CXSCREEN) - 1);
        c.y = std::clamp(y, 0, GetSystemMetrics(SM_CYSCREEN) - 1);
        p = c;
        keys = mouseKeys();
    }
    const MouseTarget t = mouseTarget(p);
    if (!t.hwnd)
        return;
    if (t.hit == HTCLIENT)
        post(t.hwnd, WM_MOUSEMOVE, keys, pointParam(t.client.x, t.client.y), extra);
    else
        post(t.hwnd, WM_NCMOUSEMOVE, static_cast<WPARAM>(t.hit), pointParam(p.x, p.y), extra);
}

// The button state is recorded before the target is chosen, so it stays down even when nothing is
// posted. Codes other than the three buttons change the snapshot but post nothing.
void injectButton(int button, bool down, LPARAM extra)
{
    POINT p;
    WPARAM keys = 0;
    {
        std::lock_guard<std::mutex> guard(input().lock);
        setKey(button, down);
        p = cursor();
        keys = mouseKeys();
    }
    const MouseTarget t = mouseTarget(p);
    if (!t.hwnd)
        return;
    UINT message = 0;
    switch (button) {
    case VK_LBUTTON:
        message = down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
        break;
    case VK_RBUTTON:
        message = down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
        break;
    case VK_MBUTTON:
        message = down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
        break;
    default:
        return;
    }
    // Only the left button produces non-client messages; right or middle presses on a frame are
    // dropped.
    if (t.hit != HTCLIENT) {
        if (button == VK_LBUTTON)
            post(t.hwnd, down ? WM_NCLBUTTONDOWN : WM_NCLBUTTONUP, static_cast<WPARAM>(t.hit), pointParam(p.x, p.y),
                 extra);
        return;
    }
    // A recognised pair clears lastHwnd, so a third quick press starts a new pair. For example,
    // presses at 1000, 1300 and 1500 ms give down, double click, down. The pair is used up even
    // when the class lacks CS_DBLCLKS. Unsigned tick subtraction still gives the right gap when
    // the tick count wraps.
    if (down) {
        // A second press of the same button soon after, close by, on a
        // window whose class asks for double clicks.
        const DWORD now = GetTickCount();
        bool dbl = false;
        {
            std::lock_guard<std::mutex> guard(input().lock);
            InputState& s = input();
            dbl = s.lastHwnd == t.hwnd && s.lastMessage == message && now - s.lastTime <= kDoubleClickTime &&
                  std::abs(p.x - s.lastPoint.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                  std::abs(p.y - s.lastPoint.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
            s.lastHwnd = dbl ? nullptr : t.hwnd;
            s.lastMessage = message;
            s.lastTime = now;
            s.lastPoint = p;
        }
        if (dbl && (GetClassLongA(t.hwnd, GCL_STYLE) & CS_DBLCLKS))
            message += 2;  // WM_xBUTTONDBLCLK follows WM_xBUTTONDOWN by two
    }
    post(t.hwnd, message, keys, pointParam(t.client.x, t.client.y), extra);
}

// A lead byte with a following byte sends one WM_IME_CHAR with the lead byte in the high byte:
// lead L and trail T give (L << 8) | T. A lead byte at the very end goes out as WM_CHAR. lParam 1
// is the repeat count.
void injectText(const std::string& text)
{
    HWND target = GetFocus();
    if (!target)
        target = GetActiveWindow();
    if (!target)
        return;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const BYTE b = static_cast<BYTE>(text[i]);
        if (IsDBCSLeadByte(b) && i + 1 < text.size()) {
            const BYTE t = static_cast<BYTE>(text[++i]);
            post(target, WM_IME_CHAR, static_cast<WPARAM>((b << 8) | t), 1, 0);
        } else {
            post(target, WM_CHAR, b, 1, 0);
        }
    }
}

// The cursor position and the rest of the last-press record stay; clearing lastHwnd alone stops a
// double click from spanning a reset.
void resetInput()
{
    std::lock_guard<std::mutex> guard(input().lock);
    InputState& s = input();
    s.down.fill(false);
    s.pressedSinceAsk.fill(false);
    s.toggled.fill(false);
    s.lastHwnd = nullptr;
}

void beforeMouseMessage(const MSG& msg)
{
    // Middle double clicks are not counted as presses, so they do not activate.
    const bool press = msg.message == WM_LBUTTONDOWN || msg.message == WM_RBUTTONDOWN ||
                       msg.message == WM_MBUTTONDOWN || msg.message == WM_NCLBUTTONDOWN ||
                       msg.message == WM_LBUTTONDBLCLK || msg.message == WM_RBUTTONDBLCLK;
    // Relies on WM_NCMOUSEMOVE through WM_NCLBUTTONUP being consecutive message numbers; for
    // these, wParam holds the hit code.
    const bool nonClient = msg.message >= WM_NCMOUSEMOVE && msg.message <= WM_NCLBUTTONUP;
    const int hit = nonClient ? static_cast<int>(msg.wParam) : HTCLIENT;
    if (press) {
        const HWND top = topLevelOf(msg.hwnd);
        if (top && top != GetActiveWindow()) {
            // Sent synchronously to the clicked window, with the hit code in the low word and the
            // message in the high word; any answer other than MA_NOACTIVATE activates the
            // top-level window.
            const LRESULT r = SendMessageA(msg.hwnd, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top),
                                           MAKELPARAM(static_cast<WORD>(hit), static_cast<WORD>(msg.message)));
            if (r != MA_NOACTIVATE)
                activate(top, true);
        }
    }
    // The capture window gets no WM_SETCURSOR.
    if (GetCapture() != msg.hwnd)
        SendMessageA(msg.hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(msg.hwnd),
                     MAKELPARAM(static_cast<WORD>(hit), static_cast<WORD>(msg.message)));
}

} // namespace platform::user

using namespace platform::user;

// Reading clears the pressed bit; after one press that is still held, the first call returns
// 0x8001 and the next returns 0x8000.
SHORT GetAsyncKeyState(int vk)
{
    std::lock_guard<std::mutex> guard(input().lock);
    InputState& s = input();
    vk &= 0xFF;
    SHORT r = s.down[vk] ? static_cast<SHORT>(0x8000) : 0;
    if (s.pressedSinceAsk[vk])
        r |= 1;
    s.pressedSinceAsk[vk] = false;
    return r;
}

// The low bit is the toggle and is not cleared; pressing and releasing Caps Lock once gives
// 0x0001.
SHORT GetKeyState(int vk)
{
    std::lock_guard<std::mutex> guard(input().lock);
    const InputState& s = input();
    vk &= 0xFF;
    SHORT r = s.down[vk] ? static_cast<SHORT>(0x8000) : 0;
    if (s.toggled[vk])
        r |= 1;
    return r;
}

BOOL GetCursorPos(LPPOINT point)
{
    // A null point returns FALSE without touching the lock.
    if (!point)
        return FALSE;
    std::lock_guard<std::mutex> guard(input().lock);
    *point = cursor();
    return TRUE;
}

BOOL SetCursorPos(int x, int y)
{
    // Also posts a mouse move to the window under the new position, and always returns TRUE.
    injectMouseMove(x, y, 0);
    return TRUE;
}

// The move is applied before the buttons, so move plus press clicks at the new position. An
// absolute position uses the low 16 bits scaled to the screen; for example, 32768 on a 640-wide
// screen gives 320. A relative move adds signed deltas, and injectMouseMove clamps the result. The
// table lists down before up for each button, so both flags together make a full click.
void mouse_event(DWORD flags, DWORD dx, DWORD dy, DWORD, ULONG_PTR extraInfo)
{
    const LPARAM extra = static_cast<LPARAM>(extraInfo);
    if (flags & MOUSEEVENTF_MOVE) {
        POINT p;
        GetCursorPos(&p);
        if (flags & MOUSEEVENTF_ABSOLUTE) {
            // 0..65535 spans the screen.
            p.x = static_cast<LONG>((static_cast<long long>(dx & 0xFFFF) * GetSystemMetrics(SM_CXSCREEN)) / 65536);
            p.y = static_cast<LONG>((static_cast<long long>(dy & 0xFFFF) * GetSystemMetrics(SM_CYSCREEN)) / 65536);
        } else {
            p.x += static_cast<LONG>(dx);
            p.y += static_cast<LONG>(dy);
        }
        injectMouseMove(p.x, p.y, extra);
    }
    const struct {
        DWORD flag;
        int button;
        bool down;
    } buttons[] = {{MOUSEEVENTF_LEFTDOWN, VK_LBUTTON, true},    {MOUSEEVENTF_LEFTUP, VK_LBUTTON, false},
                   {MOUSEEVENTF_RIGHTDOWN, VK_RBUTTON, true},   {MOUSEEVENTF_RIGHTUP, VK_RBUTTON, false},
                   {MOUSEEVENTF_MIDDLEDOWN, VK_MBUTTON, true},  {MOUSEEVENTF_MIDDLEUP, VK_MBUTTON, false}};
    for (const auto& b : buttons)
        if (flags & b.flag)
            injectButton(b.button, b.down, extra);
}

void keybd_event(BYTE vk, BYTE, DWORD flags, ULONG_PTR extraInfo)
{
    // Only KEYEVENTF_KEYUP matters; the scan code and the other flags are ignored.
    injectKey(vk, (flags & KEYEVENTF_KEYUP) == 0, static_cast<LPARAM>(extraInfo));
}
