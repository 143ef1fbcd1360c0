// VrLayerViewport: the mouse input queue and messages 1224 to 1227. The
// handlers run on the input thread, which owns the window; the scenario
// thread reaches the queue only through messages 1226 and 1227.
#include "vr/VrLayerViewport.h"

namespace {

// Keeps the low 16 bits of lParam with no sign extension, so the result is 0 to 65535; for example
// 0x00C80064 gives 100 here and 200 from high16.
int low16(LPARAM value)
{
    return static_cast<int>(static_cast<DWORD>(value) & 0xFFFFu);
}

int high16(LPARAM value)
{
    return static_cast<int>((static_cast<DWORD>(value) >> 16) & 0xFFFFu);
}

}  // namespace

// Under queueLock, appends one record and sets inputEvent so a waiting selection wakes. Once the
// count reaches kQueueLimit, the whole queue is dropped first, so the new record is then the only
// one.
void VrLayerViewport::queueRecord(int x, int y, int kind)
{
    queueLock.enter();
    // A queue nobody takes from is emptied, not trimmed.
    if (inputQueue.count >= kQueueLimit) {
        inputQueue.clearAll();
    }
    inputQueue.pushBack(VrMouseRecord(x, y, kind));
    inputEvent.set();
    queueLock.leave();
}

LRESULT VrLayerViewport::onMouseMove(WPARAM wParam, LPARAM lParam)
{
    // A move that carries kNudgeExtraInfo is the marked move that selectionResult sends itself, so
    // it is not queued.
    if (acceptInput == 0 || GetMessageExtraInfo() == kNudgeExtraInfo) {
        return 0;
    }
    queueRecord(low16(lParam), high16(lParam), 2);
    return 0;
}

LRESULT VrLayerViewport::onLButtonDown(WPARAM wParam, LPARAM lParam)
{
    // A wParam of -1 or -2 marks a notice rather than a click, and notices are queued even while
    // acceptInput is 0. Kind 4 keeps lParam split into x and y. Kind 5 keeps all of lParam in x.
    // selectionResult turns these into its wave and scroll results.
    const int notice = static_cast<int>(wParam);
    if (notice == -1) {
        queueRecord(low16(lParam), high16(lParam), 4);
    } else if (notice == -2) {
        queueRecord(static_cast<int>(lParam), 0, 5);
    } else if (acceptInput != 0) {
        queueRecord(low16(lParam), high16(lParam), 1);
    }
    return 0;
}

LRESULT VrLayerViewport::onLButtonUp(WPARAM wParam, LPARAM lParam)
{
    if (acceptInput != 0) {
        queueRecord(low16(lParam), high16(lParam), 3);
    }
    return 0;
}

LRESULT VrLayerViewport::onRButtonDown(WPARAM wParam, LPARAM lParam)
{
    if (acceptInput != 0) {
        queueRecord(low16(lParam), high16(lParam), -1);
    }
    return 0;
}

LRESULT VrLayerViewport::onUser(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_VIEWPORT_CAPTURE:
        if (GetCapture() != handle) {
            SetCapture(handle);
        }
        return 0;
    case WM_VIEWPORT_RELEASE_CAPTURE:
        if (GetCapture() == handle) {
            ReleaseCapture();
        }
        return 0;
    case WM_VIEWPORT_TAKE_INPUT: {
        // lParam carries the caller's record. SendMessageA waits until this handler returns, so
        // the record lives for the whole call.
        auto* record = reinterpret_cast<VrMouseRecord*>(lParam);
        queueLock.enter();
        // With a null record or an empty queue, the record is left untouched, and a record the
        // caller set to kind 0 stays 0.
        if (record != nullptr && inputQueue.count > 0) {
            // The node after tail is the one taken as the oldest, so records come out in the order
            // they were queued.
            const VrMouseRecord& oldest = inputQueue.tail->next->value;
            record->x = oldest.x;
            record->y = oldest.y;
            record->kind = oldest.kind;
            VrList<VrMouseRecord>::Node* node = inputQueue.tail->next;
            // The node is unlinked while queueLock is still held, and only then freed.
            vr::ring::unlink(inputQueue.tail, inputQueue.count, node);
            delete node;
        }
        queueLock.leave();
        return 0;
    }
    case WM_VIEWPORT_CLEAR_INPUT:
        queueLock.enter();
        inputQueue.clearAll();
        queueLock.leave();
        return 0;
    default:
        return defaultProc(message, wParam, lParam);
    }
}

// acceptInput is cleared before the clear, so handlers stop queueing clicks and moves while the
// queue is emptied. Notices still get through.
LRESULT VrLayerViewport::stopMouseInput()
{
    acceptInput = 0;
    if (windowExists() == 0) {
        return 0;
    }
    // The clear runs on the window's thread, and this call waits for it to finish.
    return SendMessageA(handle, WM_VIEWPORT_CLEAR_INPUT, 0, 0);
}
