// The headless back end: scripted input and menus. The frame is the
// desktop surface itself; screenshots read it (capture.cpp).
#include "headless.h"

#include <deque>
#include <atomic>
#include <mutex>

#include "../../user/input.h"

namespace platform {

namespace {

// Shared between the test script and the menu presenter: `answers` is the queue of scripted
// commands, and `shown` records every menu presented. One mutex guards both.
struct MenuScript {
    std::mutex lock;
    std::deque<UINT> answers;
    std::vector<std::vector<MenuChoice>> shown;
};

MenuScript& script()
{
    // Built on first use and never deleted, so no destructor runs for it at exit.
    static auto* s = new MenuScript;
    return *s;
}

} // namespace

namespace backend::headless {

// Each menu is recorded even when the script is empty. Answers are used in order: with a script of
// {5, 7}, the menus get 5, then 7, then 0.
UINT answerMenu(const std::vector<MenuChoice>& choices)
{
    std::lock_guard<std::mutex> guard(script().lock);
    script().shown.push_back(choices);
    if (script().answers.empty())
        return 0;
    const UINT a = script().answers.front();
    script().answers.pop_front();
    return a;
}

std::atomic<int>& raises()
{
    // Atomic, so raise requests can be counted from any thread without a lock.
    static std::atomic<int> count{0};
    return count;
}

void countRaise() { ++raises(); }

} // namespace backend::headless

namespace headless {

void pressKey(int vk) { user::injectKey(vk, true); }
void releaseKey(int vk) { user::injectKey(vk, false); }
void typeKey(int vk)
{
    user::injectKey(vk, true);
    user::injectKey(vk, false);
}
void typeText(const std::string& cp932) { user::injectText(cp932); }
void moveMouse(int x, int y) { user::injectMouseMove(x, y); }
void pressButton(int button) { user::injectButton(button, true); }
void releaseButton(int button) { user::injectButton(button, false); }
// The pointer moves first so that both button events land at (x, y).
void click(int x, int y, int button)
{
    user::injectMouseMove(x, y);
    user::injectButton(button, true);
    user::injectButton(button, false);
}
void resetInput() { user::resetInput(); }

void scriptMenuChoices(std::vector<UINT> commands)
{
    std::lock_guard<std::mutex> guard(script().lock);
    // Replaces whatever answers remain rather than appending to them.
    script().answers.assign(commands.begin(), commands.end());
}

std::vector<std::vector<MenuChoice>> menusShown()
{
    std::lock_guard<std::mutex> guard(script().lock);
    // Returns a copy taken under the lock.
    return script().shown;
}

void clearMenusShown()
{
    std::lock_guard<std::mutex> guard(script().lock);
    script().shown.clear();
}

bool saveScreenshot(const std::string& path, HWND hwnd)
{
    const Frame f = hwnd ? captureWindow(hwnd, true) : captureScreen();
    // A null handle captures the whole screen; otherwise only the window's client area is
    // captured. An empty frame returns false without writing any file.
    return f.width > 0 && writePng(f, path);
}

int raiseRequests() { return backend::headless::raises().load(); }

} // namespace headless
} // namespace platform
