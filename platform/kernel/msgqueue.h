// Internal: the per-thread message queues, for the window system.
//
// Posted messages (PostThreadMessageA, and PostMessageA of window messages
// with hwnd set) sit in the queue of the thread that owns their window.
// Messages sent across threads (SendMessageA) are the window system's own:
// it keeps them, announces them through SentMessageHooks, and runs them when
// GetMessageA, PeekMessageA or a waiting send asks it to. To wake a thread
// blocked on its queue after storing a sent message, it takes kernelLock()
// and calls stateChanged().
#pragma once

#include <deque>

#include "platform/kernel.h"
#include "scheduler.h"

namespace platform::kernel {

// Posted messages beyond this many are refused, as on Win32.
constexpr std::size_t kQueueLimit = 10000;

// The thread's posted messages and its quit request. Guarded by kernelLock().
class MessageQueue {
public:
    bool push(const MSG& msg);
    // The first message for hwnd (null: any; -1: thread messages only; else
    // exactly that window) within [min, max]
    // (0, 0 = all); WM_QUIT from PostQuitMessage only when nothing else matches.
    bool peek(MSG* out, HWND hwnd, UINT min, UINT max, bool remove);
    bool hasMatch(HWND hwnd, UINT min, UINT max) const;
    bool empty() const { return posted_.empty() && !quit_; }
    void postQuit(int exitCode);

private:
    std::deque<MSG> posted_;
    bool quit_ = false;
    int quitCode_ = 0;
};

struct SentMessageHooks {
    // kernelLock() held: whether sent messages wait for thread `threadId`.
    bool (*pending)(DWORD threadId) = nullptr;
    // No lock held, on the receiving thread: runs the sent messages waiting for it.
    void (*deliver)() = nullptr;
    // No lock held: whether hwnd names a window (a GetMessageA filter that
    // names no window fails with -1).
    bool (*isWindow)(HWND hwnd) = nullptr;
};
void setSentMessageHooks(const SentMessageHooks& hooks);
SentMessageHooks sentMessageHooks();

// Posts to the queue of thread `threadId` (made now if the thread has none
// yet) and wakes it. False with ERROR_INVALID_THREAD_ID for no
// such thread, ERROR_NOT_ENOUGH_QUOTA for a full queue.
bool postToThread(DWORD threadId, const MSG& msg);
// The calling thread's queue (kernelLock() held).
MessageQueue& currentQueue();
// Runs the sent messages waiting for the calling thread (no lock held).
void deliverSentMessages();
// Blocks the calling thread until its queue holds a message passing the
// filter, a sent message waits for it, or the deadline passes.
bool waitForMessage(HWND hwnd, UINT min, UINT max, Ticks deadline);

} // namespace platform::kernel
