// Internal to platform/user: how window messages travel between threads.
//
// A message sent to a window of another thread waits in that thread's inbox
// (guarded by kernelLock()) until the thread takes it: in GetMessageA or
// PeekMessageA (through the kernel's SentMessageHooks) or while it waits for
// a send of its own. Work that has no message in the queue yet (a window to
// repaint, a timer that is due) is announced with announce() and turned into
// WM_PAINT or WM_TIMER when the owner thread's queue has nothing else.
#pragma once

#include "platform/user.h"

namespace platform::user {

enum class Work : unsigned { Paint = 1, Timer = 2 };

// Calls the window's procedure on this thread (no lock held).
LRESULT callProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// SendMessageA without the caller-facing checks.
LRESULT sendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Same thread: a direct call. Another thread: queued there without waiting
// for the result (notifications that must not deadlock two threads).
void sendNotify(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Posts to the window's thread; the point is the cursor position now.
bool postMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Marks work for thread `threadId` and wakes it.
void announce(DWORD threadId, Work work);
// Installs the kernel hooks (done before the first window exists).
void installMessageHooks();

// The input record that a posted input message came from, looked up when
// the message is dispatched (GetMessageExtraInfo).
// The modifier keys as they were when the input message was made (for
// TranslateMessage, which must not see later key changes).
struct InputModifiers {
    bool shift;
    bool control;
    bool capsLock;
};
void rememberExtraInfo(const MSG& msg, LPARAM extraInfo, const InputModifiers& modifiers);
bool modifiersOf(const MSG& msg, InputModifiers& out);
// Puts a message in front of everything the calling thread's queue holds
// (TranslateMessage's characters come before the key's later messages).
void postToFront(const MSG& msg);

} // namespace platform::user
