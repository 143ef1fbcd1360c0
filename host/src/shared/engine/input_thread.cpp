// The input thread: owns and pumps every scenario window, carries out the
// thread messages of the scenario side, lets the player drag windows and
// turns keys and clicks into input codes.
#include <cstdlib>

#include "vr/VrCursor.h"
#include "vr/VrNimbra.h"

namespace {

constexpr UINT_PTR kPressTimer = 1;
// A press on a draggable window becomes a drag when it is held 400 ms or moves more than
// kDragSlack pixels on either axis.
constexpr UINT kPressMs = 400;
constexpr int kDragSlack = 2;
constexpr WPARAM kSystemMove = 0xF012;

bool isMouseMessage(UINT m) { return m >= WM_MOUSEFIRST && m <= 0x209; }  // 512 to 521
bool isKeyMessage(UINT m) { return m >= WM_KEYFIRST && m <= WM_KEYLAST; }  // 256 to 264

void dispatch(const MSG& msg)
{
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
}

// The confirm/cancel codes of mode 1, or the click code with its position.
void postClick(VrNimbra& engine, int modeOneCode, int code, LPARAM position)
{
    // Clicks post nothing unless a wait is taking input.
    if (engine.acceptingInput == 0)
        return;
    // In confirm mode a left click stands for confirm and a right click for cancel; in other modes
    // the click code goes with its position.
    if (engine.inputMode == kVrInputModeConfirm)
        engine.postToInput(TM_INPUT_CODE, static_cast<WPARAM>(modeOneCode), 0);
    else
        engine.postToInput(TM_INPUT_CODE, static_cast<WPARAM>(code), position);
}

// Accepts an input code while a scene waits (1135).
void acceptCode(VrNimbra& engine, int code, LPARAM data)
{
    // Codes that arrive before TM_ACCEPT_INPUT or after the wait has ended are dropped.
    if (engine.acceptingInput != 1)
        return;
    engine.inputData = data;
    engine.inputCode = code;
    if (engine.inputMode == kVrInputModeConfirm) {
        // In confirm mode Enter and Space become the confirm code and Escape keeps its own code;
        // any other code is ignored and the wait goes on. In other modes every code ends the wait
        // except Shift and Ctrl.
        if (code == VK_RETURN || code == VK_SPACE)
            engine.inputCode = kVrInputConfirm;
        else if (code != VK_ESCAPE)
            return;
    } else if (code == VK_SHIFT || code == VK_CONTROL) {
        return;
    }
    // Cleared before the event is set, so a second code queued behind this one cannot overwrite
    // inputCode once the waiter has woken.
    engine.acceptingInput = 0;
    engine.inputArrived.set();
}

// Thread messages; false ends the thread.
bool threadMessage(VrNimbra& engine, const MSG& msg)
{
    switch (msg.message) {
    case TM_INPUT_QUIT:
        engine.destroyAllWindows();
        return false;
    case TM_CREATE_WINDOW:
        // wParam holds the slot for the result and lParam the request; guiRequestDone is set
        // afterwards, so the requester may block until the window exists.
        engine.winCreate(*reinterpret_cast<const VrWindowRequest*>(msg.lParam),
                         reinterpret_cast<VrWindow**>(msg.wParam));
        engine.guiRequestDone.set();
        break;
    case TM_DESTROY_WINDOW:
        // Passing 1 makes destroyWindowByName set guiRequestDone, even when the name is not found.
        engine.destroyWindowByName(reinterpret_cast<const char*>(msg.wParam), 1);
        break;
    case TM_DESTROY_ALL:
        engine.destroyAllWindows();
        break;
    case TM_SET_CURSOR:
        if (msg.wParam != 0)
            SetCursor(reinterpret_cast<VrCursor*>(msg.wParam)->handle);
        break;
    case TM_ACTIVATE_APP:
        PostMessageA(engine.topLevelWindow(1), WM_ACTIVATEAPP, msg.wParam, msg.lParam);
        break;
    case TM_ACTIVATE_POPUPS:
        engine.activatePopups(static_cast<int>(msg.wParam));
        break;
    case TM_POPUP_MENU:
        engine.showPopupMenu(*reinterpret_cast<VrPopupMenuRequest*>(msg.wParam));
        engine.menuDone.set();
        break;
    case TM_ACCEPT_INPUT:
        engine.acceptingInput = 1;
        break;
    case TM_INPUT_CODE:
        acceptCode(engine, static_cast<int>(msg.wParam), msg.lParam);
        break;
    case TM_FOCUS_BACK: {
        VrWindow* focus = engine.focusWindow;
        // Focus goes back only to a focus window that still exists and does not already have it;
        // this thread owns the game windows, so the call is made here.
        if (focus != nullptr && focus->handle != GetFocus() && focus->handle != nullptr && IsWindow(focus->handle))
            SetFocus(focus->handle);
        break;
    }
    default:
        // Thread messages not listed here still go through the normal dispatch.
        dispatch(msg);
        break;
    }
    return true;
}

} // namespace

unsigned VrNimbra::inputThreadMain(void* argument)
{
    VrNimbra& engine = *static_cast<VrNimbra*>(argument);
    bool running = true;
    bool pressed = false;
    // A handle, not the object: the window may be destroyed by a request
    // while the button is down.
    HWND dragWindow = nullptr;
    POINT pressPoint{0, 0};
    MSG msg;

    const auto startDrag = [&] {
        pressed = false;
        engine.dragging = 1;
        // SendMessageA enters the system's modal move loop and returns when the drag ends;
        // dragging is 1 for that whole time, so waitWhileDragging holds new input waits back.
        SendMessageA(dragWindow, WM_SYSCOMMAND, kSystemMove, 0);
        engine.dragging = 0;
    };

    while (running) {
        GetMessageA(&msg, nullptr, 0, 0);
        // While busy, key and mouse messages are thrown away and not even dispatched to their
        // windows.
        if (engine.busy != 0 && (isMouseMessage(msg.message) || isKeyMessage(msg.message)))
            continue;
        // Messages without a window are the engine's thread messages; only TM_INPUT_QUIT makes
        // threadMessage return false.
        if (msg.hwnd == nullptr) {
            running = threadMessage(engine, msg);
            continue;
        }
        switch (msg.message) {
        case WM_KEYDOWN:
            // The key goes back onto this thread's own queue as a thread message, so acceptCode
            // handles it after the window has had the key.
            if (engine.acceptingInput != 0)
                engine.postToInput(TM_INPUT_CODE, msg.wParam, msg.lParam);
            break;
        case WM_LBUTTONDOWN: {
            VrWindow* draggable = engine.findDraggable(msg.hwnd);
            // The press is not dispatched yet; if no drag starts, WM_LBUTTONUP sends it to the
            // window before the release, so a short click still reaches the window as a down then
            // an up.
            if (draggable != nullptr && !pressed) {
                SetTimer(draggable->handle, kPressTimer, kPressMs, nullptr);
                pressed = true;
                pressPoint = {GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
                dragWindow = draggable->handle;
                continue;  // held back until the release
            }
            postClick(engine, kVrInputConfirm, kVrInputLeftClick, msg.lParam);
            break;
        }
        case WM_MOUSEMOVE:
            // A press at (10, 10) followed by a move to (13, 10) exceeds the 2-pixel slack and
            // starts the drag.
            if (pressed && (std::abs(GET_X_LPARAM(msg.lParam) - pressPoint.x) > kDragSlack ||
                            std::abs(GET_Y_LPARAM(msg.lParam) - pressPoint.y) > kDragSlack))
                startDrag();
            break;
        case WM_TIMER:
            if (dragWindow != nullptr && msg.hwnd == dragWindow && msg.wParam == kPressTimer) {
                // The timer is killed when it fires, so it fires once; if the press already ended
                // or already became a drag, pressed is false and nothing more happens.
                KillTimer(dragWindow, kPressTimer);
                if (pressed)
                    startDrag();
            }
            break;
        case WM_LBUTTONUP:
            if (pressed) {
                pressed = false;
                postClick(engine, kVrInputConfirm, kVrInputLeftClick, msg.lParam);
                // Sent synchronously, so the window gets the held-back down before the
                // WM_LBUTTONUP dispatched below.
                SendMessageA(msg.hwnd, WM_LBUTTONDOWN, MK_LBUTTON, msg.lParam);
            }
            break;
        case WM_RBUTTONDOWN:
            postClick(engine, kVrInputCancel, kVrInputRightClick, msg.lParam);
            break;
        default:
            break;
        }
        // Every window message that reaches here is dispatched, including those that also posted
        // an input code.
        dispatch(msg);
    }
    return 0;
}
