// VrLayerViewport::waitSelection: the player picks a control on the layer
// viewport with the mouse. Results:
//   key            a left click (0: nothing under the mouse)
//   key + 0x10000  the mouse moved onto a control that cannot be activated
//                  (0x10000 alone: onto nothing)
//   -1             a right click anywhere
//   0x40000 + v    a wave channel's end notice v
//   0x80000 + v    a scrolling layer's item v ended
//   -2             the time-out passed
// The engine's quit event, when the viewport knows it, ends the wait as it
// ends the engine's other waits (ExitScenarioException). Keys are not
// watched. With debug output on, the wait says when it has begun (input
// before that is gone) and what it ended with, so that a program driving
// the game clicks only once the click can count.
#include <cstdio>

#include "platform/kernel.h"
#include "platform/user.h"
#include "vr/Diagnostic.h"
#include "vr/VrLayerViewport.h"

namespace {

constexpr int kUnavailable = 0x10000;
constexpr int kSoundEnd = 0x40000;
constexpr int kScrollEnd = 0x80000;
constexpr DWORD kQuit = 0xFFFF0000;  // the engine's quit event, in place of a wait result

void drainHeldKeys()
{
    for (int key : {VK_RETURN, VK_SPACE, VK_ESCAPE}) {
        GetAsyncKeyState(key);  // clears its pressed-since mark
        while ((GetAsyncKeyState(key) & 0x8000) != 0) {
            Sleep(50);
        }
    }
}

}  // namespace

int VrLayerViewport::waitSelection(int timeout, int, int clearFlag)
{
    drainHeldKeys();
    acceptInput = 1;
    if (clearFlag != 0) {
        if (windowExists() != 0) {
            SendMessageA(handle, WM_VIEWPORT_CLEAR_INPUT, 0, 0);
        }
        inputEvent.reset();
    }
    OutputDebugStringA("selection wait begins\n");
    const int result = selectionResult(timeout);
    char said[48];
    std::snprintf(said, sizeof said, "selection wait ends: %d\n", result);
    OutputDebugStringA(said);
    return result;
}

int VrLayerViewport::selectionResult(int timeout)
{
    // Input, or the quit event first when it is known and set.
    auto waitForInput = [&]() -> DWORD {
        if (engineQuit == nullptr) {
            return inputEvent.wait(static_cast<DWORD>(idleSlice));
        }
        const HANDLE handles[2] = {engineQuit, inputEvent.handle};
        const DWORD result = WaitForMultipleObjects(2, handles, FALSE, static_cast<DWORD>(idleSlice));
        if (result == WAIT_OBJECT_0) {
            return kQuit;
        }
        return result == WAIT_OBJECT_0 + 1 ? WAIT_OBJECT_0 : result;
    };
    const DWORD start = GetTickCount();
    auto timedOut = [&] { return timeout != -1 && GetTickCount() - start >= static_cast<DWORD>(timeout); };
    int lastFound = 0;
    for (;;) {
        if (isInputQueueEmpty() == 0) {
            inputEvent.set();
        } else {
            inputEvent.reset();
        }
        if (nudgePending != 0) {
            // One queued move at the resting cursor, so that the control
            // under it is looked up again.
            nudgePending = 0;
            mouse_event(MOUSEEVENTF_MOVE, 1, 0, 0, static_cast<ULONG_PTR>(kNudgeExtraInfo));
            mouse_event(MOUSEEVENTF_MOVE, static_cast<DWORD>(-1), 0, 0, 0);
        }
        const DWORD waited = waitForInput();
        if (waited == kQuit) {
            throw ExitScenarioException();
        }
        if (waited == WAIT_TIMEOUT) {
            if (timedOut()) {
                return -2;
            }
            nudgePending = 1;
            continue;
        }
        if (waited != WAIT_OBJECT_0) {
            continue;
        }
        VrMouseRecord record(0, 0, 0);
        if (windowExists() != 0) {
            SendMessageA(handle, WM_VIEWPORT_TAKE_INPUT, 0, reinterpret_cast<LPARAM>(&record));
        }
        switch (record.kind) {
        case 1: {
            const int key = hitTest(record.x, record.y);
            lastFound = key;
            if (key != hoverControl) {
                deactivateControl(hoverControl);
                activateControl(key);
                hoverControl = key;
            }
            mouseOnControl(key, record.x, record.y);
            return key;
        }
        case 2: {
            if (timedOut()) {
                return -2;
            }
            const int key = hitTest(record.x, record.y);
            lastFound = key;
            if (key != hoverControl) {
                deactivateControl(hoverControl);
                hoverControl = key;
                if (activateControl(key) == 0) {
                    return key + kUnavailable;
                }
            } else {
                probeControl(key, record.x, record.y);
            }
            break;
        }
        case 3:
            break;
        case -1:
            return -1;
        case 4:
            return kSoundEnd + record.x;
        case 5:
            return kScrollEnd + record.x;
        case 0:
            return lastFound;
        default:
            break;
        }
    }
}
