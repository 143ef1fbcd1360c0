// The SDL back end: one window showing the client area of the game's
// top-level window, keyboard and mouse turned into window messages, message
// boxes drawn by the platform in windows of their own (modal: the game's
// window goes on showing what the game paints but takes no input meanwhile),
// popup menus as SDL message boxes, and desktop full screen when the program
// switched the display mode. The pump thread sleeps until SDL has an event
// or another thread wakes it (a frame changed, a job is queued).
#include "sdl_backend.h"

#include <SDL.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <future>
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
    std::atomic<bool> dirty{true};
    bool started = false;
    // Pump thread only.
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

// Wakes the pump thread from its wait for events.
void wake(Pump& p)
{
    if (const Uint32 type = p.wakeType.load()) {
        SDL_Event e{};
        e.type = type;
        SDL_PushEvent(&e);
    }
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
            // go back above it.
            SDL_SetWindowSize(p.window, w, h);
            for (const auto& box : p.boxes)
                box->raise();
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

void handle(Pump& p, const SDL_Event& e)
{
    if (e.type == p.wakeType.load())
        return;
    const Uint32 id = windowOf(e);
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
        const bool input = e.type == SDL_KEYDOWN || e.type == SDL_KEYUP || e.type == SDL_TEXTINPUT ||
                           e.type == SDL_MOUSEMOTION || e.type == SDL_MOUSEBUTTONDOWN ||
                           e.type == SDL_MOUSEBUTTONUP || e.type == SDL_MOUSEWHEEL;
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

void run()
{
    Pump& p = pump();
    if (!openVideo()) {
        // Without a window there is no game to play: say so and end, rather
        // than run on unseen.
        std::fprintf(stderr, "velmora2: no display to show the window on (%s)\n", SDL_GetError());
        std::fflush(stderr);
        std::_Exit(1);
    }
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
    // Where the game placed its window (its client area), as the window
    // manager allows; centred when there is no game window yet.
    int x = SDL_WINDOWPOS_CENTERED;
    int y = SDL_WINDOWPOS_CENTERED;
    RECT client{};
    POINT frame{};
    if (!(flags & SDL_WINDOW_FULLSCREEN_DESKTOP) && gameArea(client, frame)) {
        x = client.left;
        y = client.top;
        p.shown = client;
    }
    p.window = SDL_CreateWindow(title.c_str(), x, y, kDefaultWidth, kDefaultHeight, flags);
    p.renderer = p.window ? SDL_CreateRenderer(p.window, -1, 0) : nullptr;
    if (!p.renderer)
        p.renderer = p.window ? SDL_CreateRenderer(p.window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    p.wakeType = SDL_RegisterEvents(1);
    for (;;) {
        std::deque<std::function<void()>> jobs;
        {
            std::lock_guard<std::mutex> guard(p.lock);
            jobs.swap(p.jobs);
        }
        for (auto& j : jobs)
            j();
        std::erase_if(p.boxes, [](const std::unique_ptr<BoxWindow>& b) { return b->done(); });
        RECT caretArea;
        const bool caret = user::visibleCaret(caretArea);
        if (p.renderer && (p.dirty.exchange(false) || caret))
            present(p);
        // Without a caret to blink, nothing happens until an event comes or
        // another thread wakes the pump.
        SDL_Event e;
        const Uint32 blink = std::max<Uint32>(1, GetCaretBlinkTime());
        const bool got = caret ? SDL_WaitEventTimeout(&e, static_cast<int>(blink - SDL_GetTicks() % blink))
                               : SDL_WaitEvent(&e);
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

// Runs `job` on the pump thread and waits for it.
template <class T>
T onPump(std::function<T()> job)
{
    auto task = std::make_shared<std::packaged_task<T()>>(std::move(job));
    std::future<T> result = task->get_future();
    post([task] { (*task)(); });
    return result.get();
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
    request->answered = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    if (!request->answered)
        return defaultMessageBoxAnswer(type);
    post([request] {
        Pump& p = pump();
        p.boxes.push_back(std::make_unique<BoxWindow>(request, p.window));
    });
    serveMessagesUntil(request->answered);
    CloseHandle(request->answered);
    return request->answer.load();
}

void closeBoxes()
{
    post([] {
        for (const auto& box : pump().boxes)
            box->closeFromOutside();
    });
}

} // namespace

void frameChanged(const RECT&)
{
    start();
    Pump& p = pump();
    if (!p.dirty.exchange(true))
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

UINT showMenu(const std::vector<MenuChoice>& choices, POINT, HWND)
{
    return onPump<UINT>(
        [choices] {
            // A message box with one button a command (the first eight) and Cancel.
            std::vector<std::string> labels;
            std::vector<SDL_MessageBoxButtonData> buttons;
            for (const MenuChoice& c : choices)
                if (c.enabled && labels.size() < 8)
                    labels.push_back(cp932ToUtf8(c.text));
            int i = 0;
            for (const MenuChoice& c : choices)
                if (c.enabled && i < static_cast<int>(labels.size()))
                    buttons.push_back(SDL_MessageBoxButtonData{0, static_cast<int>(c.id), labels[i++].c_str()});
            buttons.push_back(SDL_MessageBoxButtonData{SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "Cancel"});
            const SDL_MessageBoxData data{SDL_MESSAGEBOX_INFORMATION, pump().window, "", "",
                                          static_cast<int>(buttons.size()), buttons.data(), nullptr};
            int chosen = 0;
            if (SDL_ShowMessageBox(&data, &chosen) != 0 || chosen < 0)
                return 0u;
            return static_cast<UINT>(chosen);
        });
}

} // namespace platform::backend::sdl
