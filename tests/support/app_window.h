// A stand-in for the game's top-level window in tests that run the scene
// loop: a plain window on the test's thread, and the message pump that
// serves it until the scene loop reports its end (1213).
#pragma once

#include "platform/user.h"
#include "vr/VrNimbra.h"

namespace vrtest {

// A plain top-level window whose procedure is the default one.
inline HWND makeAppWindow(int width = 640, int height = 480)
{
    static const bool registered = [] {
        WNDCLASSA wc{};
        wc.lpfnWndProc = DefWindowProcA;
        wc.lpszClassName = "HostTestApp";
        return RegisterClassA(&wc) != 0;
    }();
    (void)registered;
    return CreateWindowExA(0, "HostTestApp", "host test", WS_POPUP | WS_VISIBLE, 0, 0, width, height, nullptr,
                           nullptr, nullptr, nullptr);
}

// Takes the thread's messages until the application window is told that
// the scenario has finished (1213).
inline void pumpUntilScenarioDone(HWND app)
{
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (msg.hwnd == app && msg.message == WM_SCENARIO_DONE)
            return;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

} // namespace vrtest
