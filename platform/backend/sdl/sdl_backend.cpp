// The SDL back end: one window showing the client area of the game's
// top-level window, keyboard and mouse turned into window messages, message
// boxes and popup menus drawn by the platform in windows of their own
// (modal: the game's window goes on showing what the game paints but takes
// no input meanwhile), and desktop full screen when the program switched the
// display mode. The pump thread sleeps until SDL has an event or another
// thread wakes it (a frame changed, a job is queued). The game's window
// opens with the first frame; a box asked for before it shows on its own.
// Nothing here needs a GL driver: the frame goes through SDL's software
// renderer and the pictures straight into window surfaces.
#include "sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "../../user/caret.h"
#include "../../user/input.h"
#include "../../user/placement.h"
#include "../../user/state.h"
#include "../../user/window_geometry.h"
#include "box_window.h"
#include "keys.h"
#include "menu_window.h"
#include "session_bus.h"
#include "platform/msgbox.h"
#include "platform/sysinfo.h"
#include "platform/text.h"

namespace platform::backend::sdl {

namespace {

constexpr int kDefaultWidth = 640;
constexpr int kDefaultHeight = 480;

struct Pump {
    std::mutex lock;
    std::deque<std::function<void()>> jobs;  // run on the pump thread
    std::condition_variable jobsReady;       // for a pump without a display
    std::atomic<bool> dirty{true};
    std::atomic<bool> windowWanted{false};  // a frame was drawn
    bool started = false;
    // The process is ending: the pump leaves SDL alone from then on.
    std::atomic<bool> stopping{false};
    bool parked = false;
    std::condition_variable parkedChanged;
    // Pump thread only.
    bool video = false;        // SDL's video is up
    bool boxesClosed = false;  // the process is asked to end
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int texW = 0;
    int texH = 0;
    RECT shown{0, 0, kDefaultWidth, kDefaultHeight};  // the screen area on show
    // Where the window manager last put the client area; the program's own
    // moves of the game window are passed on to the window, not these.
    POINT desktopAt{INT32_MIN, INT32_MIN};
    std::vector<std::unique_ptr<BoxWindow>> boxes;  // open message boxes, oldest first
    std::unique_ptr<MenuWindow> menu;               // the open popup menu
    // Windows of answered boxes and menus, hidden, with when they were: SDL
    // wakes its wait through a window of its own choosing, from another
    // connection to the X server, which may reach the server after a
    // destruction from this one; the X library ends the program for a
    // window that is gone. So they go a while later.
    std::deque<std::pair<std::unique_ptr<PictureWindow>, Uint32>> retired;
    // The event type that wakes the pump; 0 until SDL is up.
    std::atomic<Uint32> wakeType{0};
};

Pump& pump()
{
    static auto* p = new Pump;
    return *p;
}

// The game's top-level window: the lowest visible top-level window that has
// no owner (popups of the game lie above it and inside its area).
HWND gameWindow()
{
    user::UserGuard guard(user::userLock());
    for (HWND h : user::topLevels()) {
        const user::WindowPtr w = user::find(h);
        if (w && (w->style & WS_VISIBLE) && !w->owner && !(w->style & WS_MINIMIZE))
            return h;
    }
    return nullptr;
}

// Wakes the pump thread from its wait for events (or, without a display,
// for jobs).
void wake(Pump& p)
{
    if (const Uint32 type = p.wakeType.load()) {
        SDL_Event e{};
        e.type = type;
        SDL_PushEvent(&e);
    }
    { std::lock_guard<std::mutex> guard(p.lock); }
    p.jobsReady.notify_all();
}

// (x, y) moved as little as it takes for a `w` x `h` window there to lie on
// the display it is on (the first display when it is on none), its top-left
// corner no nearer the display's edge than `margin` (the frame a window
// manager puts around it). Not the screen the game is told of: the real one.
SDL_Point onDisplay(int x, int y, int w, int h, POINT margin = {0, 0})
{
    const SDL_Point at{x, y};
    const int index = std::max(0, SDL_GetPointDisplayIndex(&at));
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(index, &bounds) != 0)
        return at;
    x = std::max<int>(bounds.x + margin.x, std::min(x, bounds.x + bounds.w - w));
    y = std::max<int>(bounds.y + margin.y, std::min(y, bounds.y + bounds.h - h));
    return SDL_Point{x, y};
}

// The screen area the game's client area covers, and the offset of that
// area from the window's own top-left corner (its frame).
bool gameArea(RECT& client, POINT& frame)
{
    const HWND g = gameWindow();
    user::UserGuard guard(user::userLock());
    const user::WindowPtr w = g ? user::find(g) : nullptr;
    if (!w)
        return false;
    client = user::screenClientRect(*w);
    frame = POINT{client.left - w->rect.left, client.top - w->rect.top};
    return true;
}

// The pointer as SDL sees it now, given to the game as a move when it lies
// inside the window: the game learns where it is without waiting for the
// player to move it (on show, and when the pointer comes in).
void readPointer(Pump& p)
{
    int gx = 0;
    int gy = 0;
    int wx = 0;
    int wy = 0;
    int ww = 0;
    int wh = 0;
    SDL_GetGlobalMouseState(&gx, &gy);
    SDL_GetWindowPosition(p.window, &wx, &wy);
    SDL_GetWindowSize(p.window, &ww, &wh);
    RECT area = p.shown;
    POINT frame{};
    gameArea(area, frame);
    const int x = gx - wx;
    const int y = gy - wy;
    if (ww <= 0 || wh <= 0 || x < 0 || y < 0 || x >= ww || y >= wh)
        return;
    // The frame may be scaled (desktop full screen).
    const int areaW = area.right - area.left;
    const int areaH = area.bottom - area.top;
    user::injectMouseMove(area.left + x * areaW / ww, area.top + y * areaH / wh);
}

void present(Pump& p)
{
    RECT area{0, 0, kDefaultWidth, kDefaultHeight};
    if (const HWND g = gameWindow()) {
        user::UserGuard guard(user::userLock());
        if (const user::WindowPtr w = user::find(g))
            area = user::screenClientRect(*w);
    }
    const int w = std::max<int>(1, area.right - area.left);
    const int h = std::max<int>(1, area.bottom - area.top);
    if (!p.texture || p.texW != w || p.texH != h) {
        if (p.texture)
            SDL_DestroyTexture(p.texture);
        p.texture = SDL_CreateTexture(p.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, w, h);
        p.texW = w;
        p.texH = h;
        SDL_RenderSetLogicalSize(p.renderer, w, h);
        if (!(SDL_GetWindowFlags(p.window) & SDL_WINDOW_FULLSCREEN_DESKTOP)) {
            // The size change may bring the window to the front: open boxes
            // and the menu go back above it.
            SDL_SetWindowSize(p.window, w, h);
            for (const auto& box : p.boxes)
                box->raise();
            if (p.menu)
                p.menu->raise();
        }
    }
    const bool moved = area.left != p.shown.left || area.top != p.shown.top;
    p.shown = area;
    // The program moved its window: the real one follows (a move the window
    // manager made has already put it there).
    if (moved && !(SDL_GetWindowFlags(p.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) &&
        (area.left != p.desktopAt.x || area.top != p.desktopAt.y))
        SDL_SetWindowPosition(p.window, area.left, area.top);
    void* pixels = nullptr;
    int pitch = 0;
    if (!p.texture || SDL_LockTexture(p.texture, nullptr, &pixels, &pitch) != 0)
        return;
    {
        std::lock_guard<std::mutex> guard(user::desktopLock());
        const user::DesktopSurface s = user::desktopSurface();
        for (int y = 0; y < h; ++y) {
            auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + y * pitch);
            const int sy = area.top + y;
            for (int x = 0; x < w; ++x) {
                const int sx = area.left + x;
                out[x] = (sx >= 0 && sy >= 0 && sx < s.width && sy < s.height)
                             ? s.pixels[static_cast<std::size_t>(sy) * s.width + sx]
                             : 0;
            }
        }
    }
    SDL_UnlockTexture(p.texture);
    SDL_RenderClear(p.renderer);
    SDL_RenderCopy(p.renderer, p.texture, nullptr, nullptr);
    RECT caret;
    if (user::visibleCaret(caret) && (SDL_GetTicks() / GetCaretBlinkTime()) % 2 == 0) {
        SDL_SetRenderDrawColor(p.renderer, 255, 255, 255, 255);
        const SDL_Rect r{caret.left - area.left, caret.top - area.top, caret.right - caret.left,
                         caret.bottom - caret.top};
        SDL_RenderFillRect(p.renderer, &r);
        SDL_SetRenderDrawColor(p.renderer, 0, 0, 0, 255);
    }
    SDL_RenderPresent(p.renderer);
}

// The window of an event, 0 for none.
Uint32 windowOf(const SDL_Event& e)
{
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return e.key.windowID;
    case SDL_TEXTINPUT:
        return e.text.windowID;
    case SDL_MOUSEMOTION:
        return e.motion.windowID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return e.button.windowID;
    case SDL_MOUSEWHEEL:
        return e.wheel.windowID;
    case SDL_WINDOWEVENT:
        return e.window.windowID;
    default:
        return 0;
    }
}

// The game window's own events.
void handleGame(Pump& p, const SDL_Event& e);

bool isInput(const SDL_Event& e)
{
    return e.type == SDL_KEYDOWN || e.type == SDL_KEYUP || e.type == SDL_TEXTINPUT || e.type == SDL_MOUSEMOTION ||
           e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP || e.type == SDL_MOUSEWHEEL;
}

void handle(Pump& p, const SDL_Event& e)
{
    if (e.type == p.wakeType.load())
        return;
    const Uint32 id = windowOf(e);
    if (p.menu) {
        // A popup menu is open: its own events and the keys are its; a click
        // anywhere else cancels it, and the game takes no input meanwhile.
        if ((id != 0 && p.menu->owns(id)) || e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) {
            p.menu->handle(e);
            return;
        }
        if (e.type == SDL_MOUSEBUTTONDOWN)
            p.menu->cancel();
        if (isInput(e))
            return;
    }
    for (const auto& box : p.boxes) {
        if (id != 0 && box->owns(id)) {
            box->handle(e);
            return;
        }
    }
    if (!p.boxes.empty() && (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP)) {
        // Keys go to the newest box wherever the keyboard's focus lies.
        p.boxes.back()->handle(e);
        return;
    }
    if (!p.boxes.empty()) {
        // A box is open: the game's window shows but takes no input; a click
        // or its close brings the box back to the front.
        const bool input = isInput(e);
        const bool closing = e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE;
        if (input || closing) {
            if (e.type == SDL_MOUSEBUTTONDOWN || closing)
                p.boxes.back()->raise();
            return;
        }
    }
    handleGame(p, e);
}

void handleGame(Pump& p, const SDL_Event& e)
{
    // Events still queued for a box or menu already gone are nobody's.
    const Uint32 id = windowOf(e);
    if (!p.window || (id != 0 && id != SDL_GetWindowID(p.window)))
        return;
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const int vk = virtualKeyOf(e.key.keysym.scancode))
            user::injectKey(vk, e.type == SDL_KEYDOWN);
        break;
    case SDL_MOUSEMOTION:
        user::injectMouseMove(p.shown.left + e.motion.x, p.shown.top + e.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const int button = e.button.button == SDL_BUTTON_LEFT    ? VK_LBUTTON
                           : e.button.button == SDL_BUTTON_RIGHT ? VK_RBUTTON
                                                                 : VK_MBUTTON;
        user::injectMouseMove(p.shown.left + e.button.x, p.shown.top + e.button.y);
        user::injectButton(button, e.type == SDL_MOUSEBUTTONDOWN);
        break;
    }
    case SDL_TEXTINPUT: {
        // Only text beyond ASCII: plain keys already give WM_CHAR through
        // TranslateMessage.
        const std::string cp932 = utf8ToCp932(e.text.text);
        if (!cp932.empty() && static_cast<unsigned char>(cp932[0]) >= 0x80)
            user::injectText(cp932);
        break;
    }
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            p.dirty = true;
            break;
        case SDL_WINDOWEVENT_CLOSE:
            // The window manager's close goes to the game as its close
            // command (SDL's quit event, which follows, is not needed).
            if (const HWND g = gameWindow())
                PostMessageA(g, WM_SYSCOMMAND, SC_CLOSE, 0);
            break;
        case SDL_WINDOWEVENT_MOVED: {
            // Moved by the window manager: the game's window follows, on its
            // own thread, as a move through its frame would.
            if (SDL_GetWindowFlags(p.window) & SDL_WINDOW_FULLSCREEN_DESKTOP)
                break;
            RECT client{};
            POINT frame{};
            const HWND g = gameWindow();
            if (!g || !gameArea(client, frame))
                break;
            p.desktopAt = POINT{e.window.data1, e.window.data2};
            if (client.left != e.window.data1 || client.top != e.window.data2)
                PostMessageA(g, WM_SYSCOMMAND, user::kScMovedByDesktop,
                             MAKELPARAM(e.window.data1 - frame.x, e.window.data2 - frame.y));
            break;
        }
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_ENTER:
            readPointer(p);
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
}

// Attempts at opening the display, 100 ms apart: an X server refuses new
// connections for a moment while it resets, which it does whenever its last
// client has left.
constexpr int kVideoAttempts = 100;
constexpr Uint32 kVideoRetryMs = 100;

// SDL's drivers for the displays the environment names, in SDL's order. Not
// the drivers that show nothing (offscreen, dummy): SDL falls back to those
// when no display answers, and the game would then run on with its window
// nowhere. SDL_VIDEODRIVER, when set, wins over this.
std::string displayDrivers()
{
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const bool hasX = x != nullptr && *x != '\0';
    const bool hasWayland = wayland != nullptr && *wayland != '\0';
    if (hasX != hasWayland)
        return hasX ? "x11" : "wayland";
    return "x11,wayland";
}

// SDL's video on a display, or false (SDL's error says why) when none
// answered within the attempts.
bool openVideo()
{
    SDL_SetHint(SDL_HINT_VIDEODRIVER, displayDrivers().c_str());
    // SIGTERM and SIGINT are the program's (they end the game without the
    // close question), not SDL's quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    nameNoSessionBusUnlessOneIs();
    for (int attempt = 1; SDL_Init(SDL_INIT_VIDEO) != 0; ++attempt) {
        if (attempt == kVideoAttempts)
            return false;
        SDL_Delay(kVideoRetryMs);
    }
    return true;
}

// The game's window, where the game placed its client area (centred when
// there is no game window yet), kept on the real display: a position stored
// on a larger screen, or beyond the one the game is told of, would put it
// partly out of sight. When it had to be brought in, the game's window
// follows, as after a move by the window manager.
void openWindow(Pump& p)
{
    Uint32 flags = SDL_WINDOW_SHOWN;
    if (requestedDisplayMode())
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Read straight from the window: sending WM_GETTEXT would wait for the
    // game's thread, which may itself be waiting on this one (a message box).
    const std::string title = [] {
        platform::user::UserGuard guard(platform::user::userLock());
        const platform::user::WindowPtr w = platform::user::find(gameWindow());
        return w ? cp932ToUtf8(w->title) : std::string();
    }();
    int x = SDL_WINDOWPOS_CENTERED;
    int y = SDL_WINDOWPOS_CENTERED;
    RECT client{};
    POINT frame{};
    const HWND g = gameWindow();
    const bool placed = !(flags & SDL_WINDOW_FULLSCREEN_DESKTOP) && gameArea(client, frame);
    if (placed) {
        const SDL_Point at = onDisplay(client.left, client.top, client.right - client.left,
                                       client.bottom - client.top, frame);
        x = at.x;
        y = at.y;
        p.shown = client;
    }
    p.window = SDL_CreateWindow(title.c_str(), x, y, kDefaultWidth, kDefaultHeight, flags);
    p.renderer = p.window ? SDL_CreateRenderer(p.window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (placed && p.window && (x != client.left || y != client.top)) {
        p.desktopAt = POINT{x, y};
        PostMessageA(g, WM_SYSCOMMAND, user::kScMovedByDesktop, MAKELPARAM(x - frame.x, y - frame.y));
    }
}

// The process is ending: the pump thread says so and waits for nothing, out
// of SDL and the X library, whose globals the exit tears down beneath it.
[[noreturn]] void park(Pump& p)
{
    std::unique_lock<std::mutex> guard(p.lock);
    p.parked = true;
    p.parkedChanged.notify_all();
    for (;;)
        p.parkedChanged.wait(guard);
}

// Without a display: boxes are answered as not shown (their text goes to
// standard error), menus cancelled; the game's first frame ends the program,
// which has nowhere to show it.
[[noreturn]] void runWithoutDisplay(Pump& p, const std::string& why)
{
    for (;;) {
        std::deque<std::function<void()>> jobs;
        {
            std::unique_lock<std::mutex> guard(p.lock);
            p.jobsReady.wait(guard,
                             [&p] { return !p.jobs.empty() || p.windowWanted.load() || p.stopping.load(); });
            if (p.stopping) {
                guard.unlock();
                park(p);
            }
            jobs.swap(p.jobs);
        }
        for (auto& j : jobs)
            j();
        if (p.windowWanted) {
            std::fprintf(stderr, "velmora2: no display to show the window on (%s)\n", why.c_str());
            std::fflush(stderr);
            std::_Exit(1);
        }
    }
}

// How long the window of an answered box or menu stays, hidden.
constexpr Uint32 kRetiredMs = 1000;

void retire(Pump& p, std::unique_ptr<PictureWindow> window)
{
    if (!window)
        return;
    window->hide();
    p.retired.emplace_back(std::move(window), SDL_GetTicks());
}

// At exit (before the libraries' own teardown): the pump thread is stopped
// at its next turn, for a second at the most.
void stopAtExit()
{
    Pump& p = pump();
    p.stopping = true;
    wake(p);
    std::unique_lock<std::mutex> guard(p.lock);
    p.parkedChanged.wait_for(guard, std::chrono::seconds(1), [&p] { return p.parked; });
}

void run()
{
    Pump& p = pump();
    // SDL would back window surfaces with a GL texture, loading a GL
    // driver of tens of megabytes for pictures it only copies.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    p.video = openVideo();
    if (!p.video)
        runWithoutDisplay(p, SDL_GetError());
    p.wakeType = SDL_RegisterEvents(1);
    for (;;) {
        if (p.stopping)
            park(p);
        std::deque<std::function<void()>> jobs;
        {
            std::lock_guard<std::mutex> guard(p.lock);
            jobs.swap(p.jobs);
        }
        // The window first: a box or menu asked for with it goes over it.
        if (!p.window && p.windowWanted)
            openWindow(p);
        for (auto& j : jobs)
            j();
        std::erase_if(p.boxes, [&p](const std::unique_ptr<BoxWindow>& b) {
            if (b->done())
                retire(p, b->takeWindow());
            return b->done();
        });
        if (p.menu && p.menu->done()) {
            retire(p, p.menu->takeWindow());
            p.menu.reset();
        }
        while (!p.retired.empty() && SDL_GetTicks() - p.retired.front().second >= kRetiredMs)
            p.retired.pop_front();
        RECT caretArea;
        const bool caret = user::visibleCaret(caretArea);
        if (p.renderer && (p.dirty.exchange(false) || caret))
            present(p);
        // Without a caret to blink or a window to destroy, nothing happens
        // until an event comes or another thread wakes the pump.
        SDL_Event e;
        const Uint32 blink = std::max<Uint32>(1, GetCaretBlinkTime());
        int timeout = caret ? static_cast<int>(blink - SDL_GetTicks() % blink) : -1;
        if (!p.retired.empty()) {
            const int due = static_cast<int>(kRetiredMs - (SDL_GetTicks() - p.retired.front().second));
            timeout = timeout < 0 ? std::max(1, due) : std::min(timeout, std::max(1, due));
        }
        const bool got = timeout >= 0 ? SDL_WaitEventTimeout(&e, timeout) : SDL_WaitEvent(&e);
        if (got) {
            handle(p, e);
            while (SDL_PollEvent(&e))
                handle(p, e);
        }
    }
}

int showBox(const std::string& text, const std::string& caption, UINT type);
void closeBoxes();

void start()
{
    Pump& p = pump();
    {
        std::lock_guard<std::mutex> guard(p.lock);
        if (p.started)
            return;
        p.started = true;
    }
    setMessageBoxPresenter(
        [](HWND, const std::string& text, const std::string& caption, UINT type) {
            return showBox(text, caption, type);
        },
        closeBoxes);
    std::atexit(stopAtExit);
    std::thread(run).detach();
}

// Runs `job` on the pump thread, soon.
void post(std::function<void()> job)
{
    start();
    Pump& p = pump();
    {
        std::lock_guard<std::mutex> guard(p.lock);
        p.jobs.push_back(std::move(job));
    }
    wake(p);
}

// Until the box is answered, the calling thread goes on serving its windows'
// messages, as a modal box's own message loop does: the game keeps painting.
// Messages for the thread itself wait until the box is answered.
void serveMessagesUntil(HANDLE answered)
{
    std::vector<MSG> held;
    for (;;) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.hwnd == nullptr) {
                held.push_back(msg);
                continue;
            }
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        if (WaitForSingleObject(answered, 0) == WAIT_OBJECT_0)
            break;
        MsgWaitForMultipleObjects(1, &answered, FALSE, INFINITE, QS_ALLINPUT);
    }
    for (const MSG& m : held) {
        if (m.message == WM_QUIT)
            PostQuitMessage(static_cast<int>(m.wParam));
        else
            PostThreadMessageA(GetCurrentThreadId(), m.message, m.wParam, m.lParam);
    }
}

int showBox(const std::string& text, const std::string& caption, UINT type)
{
    auto request = std::make_shared<BoxRequest>();
    // Drawn here, on the caller's thread: the pump thread makes no GDI calls.
    request->box = drawMessageBox(text, type);
    request->caption = cp932ToUtf8(caption);
    request->type = type;
    request->pending.answered = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    if (!request->pending.answered)
        return defaultMessageBoxAnswer(type);
    post([request] {
        Pump& p = pump();
        if (!p.video)
            request->pending.give(0);
        else if (p.boxesClosed)
            request->answerWith(request->closingAnswer());
        else
            p.boxes.push_back(std::make_unique<BoxWindow>(request, p.window));
    });
    serveMessagesUntil(request->pending.answered);
    CloseHandle(request->pending.answered);
    return request->pending.value.load();
}

void closeBoxes()
{
    post([] {
        Pump& p = pump();
        // A box on its way here when the process was asked to end is not
        // opened either.
        p.boxesClosed = true;
        for (const auto& box : p.boxes)
            box->closeFromOutside();
    });
}

} // namespace

void prepareBoxes() { start(); }

void frameChanged(const RECT&)
{
    start();
    Pump& p = pump();
    // The first frame wakes the pump even though nothing was shown yet: it
    // opens the window.
    const bool first = !p.windowWanted.exchange(true);
    const bool wasShown = !p.dirty.exchange(true);
    if (first || wasShown)
        wake(p);
}

void raise()
{
    post([] {
        Pump& p = pump();
        if (p.window) {
            SDL_RestoreWindow(p.window);
            SDL_RaiseWindow(p.window);
        }
    });
}

UINT showMenu(const std::vector<MenuChoice>& choices, POINT at, HWND)
{
    if (choices.empty())
        return 0;
    auto request = std::make_shared<MenuRequest>();
    // Drawn here, on the caller's thread: the pump thread makes no GDI calls.
    request->choices = choices;
    request->menu = drawPopupMenu(choices);
    request->pending.answered = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    if (!request->pending.answered)
        return 0;
    post([request, at] {
        Pump& p = pump();
        if (!p.video) {
            request->pending.give(0);
            return;
        }
        if (p.menu)
            p.menu->cancel();
        // From the desktop the game knows to the real one: the game's window
        // shows the client area `shown`, scaled in full screen.
        int x = at.x;
        int y = at.y;
        if (p.window) {
            int wx = 0;
            int wy = 0;
            int ww = 0;
            int wh = 0;
            SDL_GetWindowPosition(p.window, &wx, &wy);
            SDL_GetWindowSize(p.window, &ww, &wh);
            const int areaW = std::max<int>(1, p.shown.right - p.shown.left);
            const int areaH = std::max<int>(1, p.shown.bottom - p.shown.top);
            x = wx + (at.x - p.shown.left) * ww / areaW;
            y = wy + (at.y - p.shown.top) * wh / areaH;
        }
        const SDL_Point placed = onDisplay(x, y, request->menu.plain.width, request->menu.plain.height);
        p.menu = std::make_unique<MenuWindow>(request, placed.x, placed.y);
    });
    serveMessagesUntil(request->pending.answered);
    CloseHandle(request->pending.answered);
    return static_cast<UINT>(request->pending.value.load());
}

} // namespace platform::backend::sdl
