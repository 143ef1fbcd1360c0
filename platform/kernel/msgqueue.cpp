// Per-thread message queues: posting, GetMessageA, PeekMessageA, quitting.
#include "msgqueue.h"

#include <mutex>

#include "threads.h"

namespace platform::kernel {

namespace {

// The filter value -1 as an HWND; it selects only messages posted with no window, that is, thread
// messages.
const HWND kThreadMessagesOnly = reinterpret_cast<HWND>(static_cast<std::intptr_t>(-1));

// Holds the window system's callbacks. They are copied out under this mutex, so callers run them
// without holding it.
struct Hooks {
    std::mutex lock;  // taken inside kernelLock(), never around it
    SentMessageHooks hooks;
};

Hooks& hooks()
{
    // Never destroyed, so calls made late during process exit still find the hooks.
    static auto* h = new Hooks;
    return *h;
}

bool windowMatches(HWND filter, HWND target)
{
    if (!filter)
        return true;
    if (filter == kThreadMessagesOnly)
        return target == nullptr;
    return filter == target;
}

// WM_QUIT passes every message range, so that a filtered loop still ends.
bool passes(const MSG& m, HWND hwnd, UINT min, UINT max)
{
    if (!windowMatches(hwnd, m.hwnd))
        return false;
    // For example, a range of 0x100 to 0x108 passes 0x101 but not 0x200. A range of 0, 0 passes
    // everything. WM_QUIT passes whatever the range.
    return (min == 0 && max == 0) || (m.message >= min && m.message <= max) || m.message == WM_QUIT;
}

// The filter is a window that does not exist.
bool badWindowFilter(HWND hwnd)
{
    if (!hwnd || hwnd == kThreadMessagesOnly)
        return false;
    const SentMessageHooks h = sentMessageHooks();
    // With no isWindow hook installed, every filter other than null or -1 is treated as naming no
    // window.
    return !h.isWindow || !h.isWindow(hwnd);
}

} // namespace

bool MessageQueue::push(const MSG& msg)
{
    // A full queue refuses the message; postToThread turns this false into ERROR_NOT_ENOUGH_QUOTA.
    if (posted_.size() >= kQueueLimit)
        return false;
    posted_.push_back(msg);
    return true;
}

bool MessageQueue::hasMatch(HWND hwnd, UINT min, UINT max) const
{
    for (const MSG& m : posted_)
        if (passes(m, hwnd, min, max))
            return true;
    // A pending quit matches only when the window filter accepts a null window (a null or -1
    // filter). The range is not checked, in line with passes letting WM_QUIT through.
    return quit_ && windowMatches(hwnd, nullptr);
}

bool MessageQueue::peek(MSG* out, HWND hwnd, UINT min, UINT max, bool remove)
{
    // Scans oldest first, so the earliest matching message is returned. The function returns right
    // after erase, so the invalidated iterator is never used.
    for (auto it = posted_.begin(); it != posted_.end(); ++it) {
        if (!passes(*it, hwnd, min, max))
            continue;
        *out = *it;
        if (remove)
            posted_.erase(it);
        return true;
    }
    // Reached only when no posted message matches. The WM_QUIT is built from quitCode_ and the
    // virtual clock. Removing it clears quit_, so a later GetMessageA blocks again.
    if (!quit_ || !windowMatches(hwnd, nullptr))
        return false;
    *out = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(quitCode_), 0, static_cast<DWORD>(clockNow()), {0, 0}};
    if (remove)
        quit_ = false;
    return true;
}

void MessageQueue::postQuit(int exitCode)
{
    // A second call before the quit is read only replaces the code; one WM_QUIT is delivered.
    quit_ = true;
    quitCode_ = exitCode;
}

void setSentMessageHooks(const SentMessageHooks& h)
{
    std::lock_guard<std::mutex> guard(hooks().lock);
    hooks().hooks = h;
}

SentMessageHooks sentMessageHooks()
{
    std::lock_guard<std::mutex> guard(hooks().lock);
    return hooks().hooks;
}

bool postToThread(DWORD threadId, const MSG& msg)
{
    // Looked up before kernelLock is taken. The thread's state is then checked under the lock.
    const auto target = findThread(threadId);
    std::lock_guard<std::mutex> guard(kernelLock());
    // Every live thread whose id was handed out gets its queue now, also one
    // the platform did not start: the main thread is the GUI thread and is
    // posted to (CALLBACK_THREAD notices, for one) before it first reads its
    // queue; a post dropped for want of a queue would leave it waiting.
    const bool known = target && target->state != ThreadObject::State::Finished;
    if (!known) {
        SetLastError(ERROR_INVALID_THREAD_ID);
        return false;
    }
    if (!target->queue().push(msg)) {
        SetLastError(ERROR_NOT_ENOUGH_QUOTA);
        return false;
    }
    // Called with the lock still held, so a thread blocked in waitForMessage re-checks hasMatch.
    stateChanged();
    return true;
}

MessageQueue& currentQueue() { return currentThread()->queue(); }

void deliverSentMessages()
{
    const SentMessageHooks h = sentMessageHooks();
    if (h.deliver)
        h.deliver();
}

bool waitForMessage(HWND hwnd, UINT min, UINT max, Ticks deadline)
{
    const auto self = currentThread();
    // Copied before kernelLock is taken. The pending hook then runs inside the lock, as
    // SentMessageHooks requires.
    const SentMessageHooks h = sentMessageHooks();
    std::unique_lock<std::mutex> lock(kernelLock());
    MessageQueue& queue = self->queue();
    const std::function<bool()> ready = [&] {
        return queue.hasMatch(hwnd, min, max) || (h.pending && h.pending(self->id));
    };
    return blockUntil(lock, ready, deadline);
}

} // namespace platform::kernel

using namespace platform::kernel;

BOOL PostThreadMessageA(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam)
{
    const MSG msg{nullptr, message, wParam, lParam, GetTickCount(), {0, 0}};
    return postToThread(threadId, msg) ? TRUE : FALSE;
}

BOOL GetMessageA(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax)
{
    if (!msg) {
        SetLastError(ERROR_INVALID_PARAMETER);
        // -1 is the error result, distinct from 0 for WM_QUIT and 1 for any other message.
        return -1;
    }
    if (badWindowFilter(hwnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return -1;
    }
    const auto self = currentThread();
    // Sent messages are delivered with no lock held, then the queue is checked under kernelLock.
    // Otherwise the thread blocks. A wake caused by a sent message loops back so that it is
    // delivered. The lock is dropped before waiting because waitForMessage takes it itself.
    for (;;) {
        deliverSentMessages();
        {
            std::lock_guard<std::mutex> guard(kernelLock());
            if (self->queue().peek(msg, hwnd, filterMin, filterMax, true))
                return msg->message == WM_QUIT ? 0 : 1;
        }
        waitForMessage(hwnd, filterMin, filterMax, kNever);
    }
}

BOOL PeekMessageA(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags)
{
    // A null msg or a filter naming no window yields only FALSE; no last error is set here.
    if (!msg || badWindowFilter(hwnd))
        return FALSE;
    deliverSentMessages();
    const auto self = currentThread();
    std::lock_guard<std::mutex> guard(kernelLock());
    // Without PM_REMOVE the message stays queued for the next call.
    return self->queue().peek(msg, hwnd, filterMin, filterMax, (removeFlags & PM_REMOVE) != 0) ? TRUE : FALSE;
}

void PostQuitMessage(int exitCode)
{
    const auto self = currentThread();
    std::lock_guard<std::mutex> guard(kernelLock());
    self->queue().postQuit(exitCode);
    stateChanged();
}
