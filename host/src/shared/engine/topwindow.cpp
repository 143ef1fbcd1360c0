// The subclass of the game's top-level window: input while a scene waits,
// focus and activation kept in step for every game window, the close
// command turned into a question and the quit event, and the register
// monitor's messages. Runs on the GUI thread.
#include <atomic>

#include "engine_internal.h"
#include "platform/msgbox.h"
#include "vr/VrNimbra.h"

namespace {

constexpr const char* kCloseCaption = "scenario manager";

// Process-wide: the engine and the procedure it replaced, and the active
// look shown in captions.
std::atomic<VrNimbra*> subclassEngine{nullptr};
std::atomic<WNDPROC> previousProc{nullptr};
// The active state forced into every WM_NCACTIVATE of the top window, so its caption follows the
// whole application, not the window.
std::atomic<int> applicationActive{1};

LRESULT callPrevious(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const WNDPROC previous = previousProc.load();
    // Falls back to DefWindowProcA when no previous procedure was saved.
    return previous != nullptr ? CallWindowProcA(previous, hwnd, message, wParam, lParam)
                               : DefWindowProcA(hwnd, message, wParam, lParam);
}

} // namespace

void subclassTopWindow(VrNimbra* engine)
{
    const HWND top = engine->topLevelWindow(1);
    // Without a top window nothing is subclassed, and restoreTopWindow then does nothing for this
    // engine.
    if (top == nullptr)
        return;
    // The engine is stored before the procedure is swapped, so the new procedure finds it from its
    // first message.
    subclassEngine = engine;
    previousProc = reinterpret_cast<WNDPROC>(GetWindowLongA(top, GWL_WNDPROC));
    SetWindowLongA(top, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&VrNimbra::topWindowProc));
}

void restoreTopWindow(VrNimbra* engine)
{
    // Only the engine that installed the subclass removes it.
    if (subclassEngine.load() != engine)
        return;
    const HWND top = engine->topLevelWindow(0);
    if (top != nullptr && IsWindow(top) && previousProc.load() != nullptr)
        SetWindowLongA(top, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(previousProc.load()));
    subclassEngine = nullptr;
}

LRESULT VrNimbra::topWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    VrNimbra* engine = subclassEngine.load();
    if (engine == nullptr)
        return callPrevious(hwnd, message, wParam, lParam);

    // Keys and left clicks on the top window also become input codes for a waiting scene, and
    // still go on to the previous procedure.
    if (engine->acceptingInput != 0 && (message == WM_KEYDOWN || message == WM_LBUTTONDOWN))
        engine->postToInput(TM_INPUT_CODE, wParam, lParam);

    switch (message) {
    case WM_SETFOCUS:
        // Focus that lands on the top window is handed back to the game's focus window by the
        // input thread, which owns that window.
        if (engine->focusWindow != nullptr && engine->focusWindow->handle != hwnd)
            engine->postToInput(TM_FOCUS_BACK, 0, 0);
        break;
    case WM_ACTIVATEAPP: {
        const DWORD other = static_cast<DWORD>(lParam);
        // Activation moving to or from the game's own two threads is ignored, so a click on a
        // popup owned by the input thread does not make the game look inactive.
        if (other != GetCurrentThreadId() && other != engine->inputThread.threadId) {
            const int state = wParam != 0 ? 1 : 0;
            engine->postToInput(TM_ACTIVATE_POPUPS, static_cast<WPARAM>(state), 0);
            applicationActive = state;
            PostMessageA(hwnd, WM_NCACTIVATE, static_cast<WPARAM>(state), 0);
            engine->appActive = state;
        }
        break;
    }
    case WM_NCACTIVATE:
        // wParam is replaced by the application's state, so the caption stays active while another
        // game window holds activation.
        return callPrevious(hwnd, message, static_cast<WPARAM>(applicationActive.load()), lParam);
    case WM_SYSCOMMAND:
        // The low four bits of an SC_ value are used by the system, so they are masked off before
        // comparing.
        if ((wParam & 0xFFF0) == SC_CLOSE) {
            int answer = IDYES;
            if (engine->closeQuestion[0] != '\0')
                answer = MessageBoxA(engine->appWindow.handle, engine->closeQuestion, kCloseCaption,
                                     MB_SETFOREGROUND | MB_TASKMODAL | MB_ICONWARNING | MB_YESNO);
            if (answer == IDYES) {
                if (IsIconic(hwnd))
                    ShowWindow(hwnd, SW_SHOWNORMAL);
                engine->quitEvent.set();
            }
            // SC_CLOSE is never passed on, so the window is not destroyed here; the quit event
            // makes the scene's waits throw, and the game ends through the scene loop.
            return 0;
        }
        break;
    default: {
        LRESULT result = 0;
        // Monitor messages are answered here; anything monitorMessage does not handle goes on to
        // the previous procedure.
        if (engine->monitorMessage(message, wParam, lParam, result))
            return result;
        break;
    }
    }
    return callPrevious(hwnd, message, wParam, lParam);
}
