// The SDL back end: one window showing the client area of the game's
// top-level window, keyboard and mouse turned into window messages, message
// boxes and popup menus as SDL message boxes, and desktop full screen when
// the program switched the display mode.
#include "sdl_backend.h"

#include <SDL.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

#include "../../user/caret.h"
#include "../../user/input.h"
#include "../../user/state.h"
#include "../../user/window_geometry.h"
#include "keys.h"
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
        if (!(SDL_GetWindowFlags(p.window) & SDL_WINDOW_FULLSCREEN_DESKTOP))
            SDL_SetWindowSize(p.window, w, h);
    }
    p.shown = area;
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

void handle(Pump& p, const SDL_Event& e)
{
    switch (e.type) {
    case SDL_QUIT:
        // The window manager's close goes to the game as its close command.
        if (const HWND g = gameWindow())
            PostMessageA(g, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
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
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            p.dirty = true;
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
    p.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kDefaultWidth,
                                kDefaultHeight, flags);
    p.renderer = p.window ? SDL_CreateRenderer(p.window, -1, 0) : nullptr;
    if (!p.renderer)
        p.renderer = p.window ? SDL_CreateRenderer(p.window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    for (;;) {
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, 16)) {
            handle(p, e);
            while (SDL_PollEvent(&e))
                handle(p, e);
        }
        std::deque<std::function<void()>> jobs;
        {
            std::lock_guard<std::mutex> guard(p.lock);
            jobs.swap(p.jobs);
        }
        for (auto& j : jobs)
            j();
        RECT caretArea;
        if (p.renderer && (p.dirty.exchange(false) || user::visibleCaret(caretArea)))
            present(p);
    }
}

int showBox(const std::string& text, const std::string& caption, UINT type);

void start()
{
    Pump& p = pump();
    {
        std::lock_guard<std::mutex> guard(p.lock);
        if (p.started)
            return;
        p.started = true;
    }
    setMessageBoxPresenter([](HWND, const std::string& text, const std::string& caption, UINT type) {
        return showBox(text, caption, type);
    });
    std::thread(run).detach();
}

// Runs `job` on the pump thread and waits for it.
template <class T>
T onPump(std::function<T()> job)
{
    start();
    Pump& p = pump();
    auto task = std::make_shared<std::packaged_task<T()>>(std::move(job));
    std::future<T> result = task->get_future();
    {
        std::lock_guard<std::mutex> guard(p.lock);
        p.jobs.push_back([task] { (*task)(); });
    }
    return result.get();
}

int showBox(const std::string& text, const std::string& caption, UINT type)
{
    return onPump<int>(
        [text, caption, type] {
            std::vector<SDL_MessageBoxButtonData> buttons;
            const auto add = [&](int id, const char* label) {
                buttons.push_back(SDL_MessageBoxButtonData{0, id, label});
            };
            switch (type & MB_TYPEMASK) {
            case MB_OKCANCEL:
                add(IDOK, "OK");
                add(IDCANCEL, "Cancel");
                break;
            case MB_YESNO:
                add(IDYES, "Yes");
                add(IDNO, "No");
                break;
            case MB_YESNOCANCEL:
                add(IDYES, "Yes");
                add(IDNO, "No");
                add(IDCANCEL, "Cancel");
                break;
            case MB_RETRYCANCEL:
                add(IDRETRY, "Retry");
                add(IDCANCEL, "Cancel");
                break;
            case MB_ABORTRETRYIGNORE:
                add(IDABORT, "Abort");
                add(IDRETRY, "Retry");
                add(IDIGNORE, "Ignore");
                break;
            default:
                add(IDOK, "OK");
                break;
            }
            const std::size_t def = (type & MB_DEFBUTTON2) && buttons.size() > 1 ? 1 : 0;
            buttons[def].flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
            const std::string t = cp932ToUtf8(text);
            const std::string c = cp932ToUtf8(caption);
            const Uint32 icon = (type & 0xF0) == MB_ICONHAND      ? SDL_MESSAGEBOX_ERROR
                                : (type & 0xF0) == MB_ICONWARNING ? SDL_MESSAGEBOX_WARNING
                                                                  : SDL_MESSAGEBOX_INFORMATION;
            const SDL_MessageBoxData data{icon, pump().window, c.c_str(), t.c_str(), static_cast<int>(buttons.size()),
                                          buttons.data(), nullptr};
            int chosen = 0;
            if (SDL_ShowMessageBox(&data, &chosen) != 0 || chosen <= 0)
                return defaultMessageBoxAnswer(type);
            return chosen;
        });
}

} // namespace

void frameChanged(const RECT&)
{
    start();
    pump().dirty = true;
}

void raise()
{
    start();
    Pump& p = pump();
    std::lock_guard<std::mutex> guard(p.lock);
    p.jobs.push_back([&p] {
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
