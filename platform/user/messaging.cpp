// Sending, posting and dispatching window messages; the kernel's hooks that
// let GetMessageA and PeekMessageA run sent messages and make WM_PAINT and
// WM_TIMER.
#include "messaging.h"

#include <deque>
#include <map>
#include <memory>

#include "../kernel/msgqueue.h"
#include "../kernel/threads.h"
#include "input.h"
#include "state.h"
#include "timers.h"

namespace platform::user {

namespace k = platform::kernel;

namespace {

// A message waiting in another thread's inbox. The sender holds a shared pointer and waits for
// done, then reads result. notify marks sendNotify records, whose sender does not wait.
struct Sent {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool notify;
    bool done = false;
    LRESULT result = 0;
};
using SentPtr = std::shared_ptr<Sent>;

// Both guarded by kernelLock().
struct Inboxes {
    // sent is a FIFO per thread of messages sent by other threads. work is a bit set per thread of
    // Work values not yet turned into posted messages.
    std::map<DWORD, std::deque<SentPtr>> sent;
    std::map<DWORD, unsigned> work;
};

Inboxes& inboxes()
{
    static auto* i = new Inboxes;
    return *i;
}

// The extra info of the message this thread dispatched last, returned by GetMessageExtraInfo. It
// is 0 after a non-input message.
thread_local LPARAM tlExtraInfo = 0;

bool hasSent(DWORD threadId)
{
    const auto it = inboxes().sent.find(threadId);
    return it != inboxes().sent.end() && !it->second.empty();
}

// A thread that is unknown, or that has no queue yet, counts as having an empty queue.
bool queueEmpty(DWORD threadId)
{
    const auto t = k::findThread(threadId);
    if (!t)
        return true;
    k::MessageQueue* q = t->queueIfAny();
    return !q || q->empty();
}

// kernelLock() held.
bool pendingFor(DWORD threadId)
{
    // Sent messages always count as pending. Announced work counts only while the posted queue is
    // empty, because produceWork turns it into messages only then.
    if (hasSent(threadId))
        return true;
    const auto it = inboxes().work.find(threadId);
    return it != inboxes().work.end() && it->second != 0 && queueEmpty(threadId);
}

// Runs every message sent to the calling thread.
void runSent()
{
    // Each message is taken out under kernelLock, but its procedure runs without the lock, so the
    // procedure may itself send, post or announce. The result is stored under the lock, and
    // stateChanged wakes the waiting sender.
    const DWORD self = GetCurrentThreadId();
    for (;;) {
        SentPtr s;
        {
            std::lock_guard<std::mutex> guard(k::kernelLock());
            auto& box = inboxes().sent[self];
            if (box.empty())
                return;
            s = box.front();
            box.pop_front();
        }
        // A window destroyed after the message was sent answers 0.
        const LRESULT r = find(s->hwnd) ? callProcedure(s->hwnd, s->message, s->wParam, s->lParam) : 0;
        std::lock_guard<std::mutex> guard(k::kernelLock());
        s->result = r;
        s->done = true;
        k::stateChanged();
    }
}

// The first dirty visible window of the thread, parents before children
// and upper windows before lower ones.
HWND findDirty(const std::vector<HWND>& level, DWORD self, HWND skip = nullptr)
{
    // Each level is walked from the back, and later entries are higher in the stacking order, so
    // they are checked first. A hidden window hides its whole subtree.
    for (auto it = level.rbegin(); it != level.rend(); ++it) {
        const WindowPtr w = find(*it);
        if (!w || !(w->style & WS_VISIBLE))
            continue;
        // A dirty window of another thread is passed over, but its children are still searched.
        // skip lets the caller ask whether a second dirty window exists.
        if (w->dirty && w->threadId == self && w->handle != skip)
            return w->handle;
        if (HWND c = findDirty(w->children, self, skip))
            return c;
    }
    return nullptr;
}

void postToSelf(const MSG& msg)
{
    std::lock_guard<std::mutex> guard(k::kernelLock());
    k::currentQueue().push(msg);
}

// WM_PAINT before WM_TIMER, both only when nothing else waits.
void produceWork()
{
    const DWORD self = GetCurrentThreadId();
    unsigned work = 0;
    {
        std::lock_guard<std::mutex> guard(k::kernelLock());
        auto it = inboxes().work.find(self);
        if (it == inboxes().work.end() || it->second == 0)
            return;
        // While the posted queue holds anything, the work bits are left untouched, so painting and
        // timers wait behind posted messages.
        if (!k::currentQueue().empty())
            return;
        work = it->second;
        it->second = 0;  // cleared before looking, so a new announcement is never lost
    }
    if (work & static_cast<unsigned>(Work::Paint)) {
        HWND dirty = nullptr;
        bool more = false;
        {
            UserGuard guard(userLock());
            dirty = findDirty(topLevels(), self);
            // more records whether a second dirty window exists, so the Paint bit is set again
            // only when another WM_PAINT will be needed.
            more = dirty && findDirty(topLevels(), self, dirty);
        }
        if (dirty) {
            POINT pt;
            GetCursorPos(&pt);
            postToSelf(MSG{dirty, WM_PAINT, 0, 0, GetTickCount(), pt});
            // Look again once this one is taken: for other windows, and for
            // timers that waited behind the painting.
            const unsigned again = (more ? static_cast<unsigned>(Work::Paint) : 0u) |
                                   (work & static_cast<unsigned>(Work::Timer));
            std::lock_guard<std::mutex> guard(k::kernelLock());
            inboxes().work[self] |= again;
            return;
        }
    }
    // This is reached only when no WM_PAINT was posted in this call. One due timer is posted per
    // call, and the Timer bit is set again while further timers are due.
    if (work & static_cast<unsigned>(Work::Timer)) {
        MSG m;
        if (takeDueTimer(self, &m)) {
            postToSelf(m);
            if (hasDueTimer(self)) {
                std::lock_guard<std::mutex> guard(k::kernelLock());
                inboxes().work[self] |= static_cast<unsigned>(Work::Timer);
            }
        }
    }
}

// Called through the kernel hooks. Sent messages are answered first, then at most one WM_PAINT or
// WM_TIMER is posted.
void deliverHook()
{
    runSent();
    produceWork();
}

bool isWindowHook(HWND hwnd) { return find(hwnd) != nullptr; }

// Runs installMessageHooks during the dynamic initialisation of this file's globals.
[[maybe_unused]] const bool hooksInstalled = (installMessageHooks(), true);

// An input message together with its extra info and the modifier keys at the time it was made. It
// is found again by comparing the whole MSG, including its time.
struct ExtraRecord {
    MSG msg;
    LPARAM extra;
    InputModifiers modifiers;
};

struct ExtraInfo {
    std::mutex lock;
    std::deque<ExtraRecord> records;
};

ExtraInfo& extraInfo()
{
    static auto* e = new ExtraInfo;
    return *e;
}

bool isInputMessage(UINT m)
{
    // Mouse and key messages, the non-client mouse range from WM_NCMOUSEMOVE to WM_NCLBUTTONUP,
    // and WM_IME_CHAR.
    return (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) || (m >= WM_KEYFIRST && m <= WM_KEYLAST) ||
           (m >= WM_NCMOUSEMOVE && m <= WM_NCLBUTTONUP) || m == WM_IME_CHAR;
}

LPARAM takeExtraInfo(const MSG& m)
{
    std::lock_guard<std::mutex> guard(extraInfo().lock);
    auto& rs = extraInfo().records;
    // The first record matching window, message, both parameters and time is removed, so each
    // record serves one dispatch. An unmatched message gives 0.
    for (auto it = rs.begin(); it != rs.end(); ++it) {
        const MSG& r = it->msg;
        if (r.hwnd == m.hwnd && r.message == m.message && r.wParam == m.wParam && r.lParam == m.lParam &&
            r.time == m.time) {
            const LPARAM e = it->extra;
            rs.erase(it);
            return e;
        }
    }
    return 0;
}

} // namespace

void installMessageHooks()
{
    k::SentMessageHooks h;
    h.pending = pendingFor;
    h.deliver = deliverHook;
    h.isWindow = isWindowHook;
    k::setSentMessageHooks(h);
}

bool modifiersOf(const MSG& m, InputModifiers& out)
{
    std::lock_guard<std::mutex> guard(extraInfo().lock);
    // Only reads, without removing the record, so TranslateMessage can look before
    // DispatchMessageA takes the record. Returns false when no record matches.
    for (const ExtraRecord& r : extraInfo().records) {
        if (r.msg.hwnd == m.hwnd && r.msg.message == m.message && r.msg.wParam == m.wParam &&
            r.msg.lParam == m.lParam && r.msg.time == m.time) {
            out = r.modifiers;
            return true;
        }
    }
    return false;
}

void postToFront(const MSG& msg)
{
    std::lock_guard<std::mutex> guard(k::kernelLock());
    k::MessageQueue& q = k::currentQueue();
    std::vector<MSG> rest;
    MSG m;
    bool quit = false;
    int quitCode = 0;
    // Every message is taken out of the queue, msg is pushed, and the rest go back in their old
    // order. All of this happens under kernelLock, so no other post can land in between.
    while (q.peek(&m, nullptr, 0, 0, true)) {
        if (m.message == WM_QUIT && !m.hwnd) {
            // peek gives the quit request only once the queue is empty
            quit = true;
            quitCode = static_cast<int>(m.wParam);
            break;
        }
        rest.push_back(m);
    }
    q.push(msg);
    for (const MSG& r : rest)
        q.push(r);
    // The quit request is posted again last, so it still comes after every message.
    if (quit)
        q.postQuit(quitCode);
    k::stateChanged();
}

void rememberExtraInfo(const MSG& msg, LPARAM extra, const InputModifiers& modifiers)
{
    std::lock_guard<std::mutex> guard(extraInfo().lock);
    auto& rs = extraInfo().records;
    rs.push_back(ExtraRecord{msg, extra, modifiers});
    // Input that was never dispatched (dropped by a message loop) must not
    // pile up.
    while (rs.size() > 4096)
        rs.pop_front();
}

// The procedure is read under userLock and called after the lock is released, so it can reenter
// user functions. An unknown window gives 0, and a window without a procedure goes to
// DefWindowProcA.
LRESULT callProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    WNDPROC proc = nullptr;
    {
        UserGuard guard(userLock());
        const WindowPtr w = find(hwnd);
        if (!w)
            return 0;
        proc = w->proc;
    }
    if (!proc)
        return DefWindowProcA(hwnd, message, wParam, lParam);
    return proc(hwnd, message, wParam, lParam);
}

// A send within the same thread calls the procedure directly. Otherwise the message is queued in
// the target's inbox, and the caller blocks until the message is answered, another thread sends to
// the caller, or the target thread has finished.
LRESULT sendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    DWORD target = 0;
    {
        const WindowPtr w = find(hwnd);
        if (!w) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return 0;
        }
        target = w->threadId;
    }
    const DWORD self = GetCurrentThreadId();
    if (target == self)
        return callProcedure(hwnd, message, wParam, lParam);

    auto s = std::make_shared<Sent>(Sent{hwnd, message, wParam, lParam, false});
    {
        std::lock_guard<std::mutex> guard(k::kernelLock());
        inboxes().sent[target].push_back(s);
        k::stateChanged();
    }
    for (;;) {
        bool gone = false;
        {
            std::unique_lock<std::mutex> lock(k::kernelLock());
            const std::function<bool()> ready = [&] {
                if (s->done || hasSent(self))
                    return true;
                const auto t = k::findThread(target);
                // gone is true when the target thread is unknown or has finished.
                gone = !t || t->state == k::ThreadObject::State::Finished;
                return gone;
            };
            k::blockUntil(lock, ready, k::kNever);
            if (s->done)
                return s->result;
            // The unanswered record is taken out of the finished thread's inbox, and the send
            // returns 0.
            if (gone) {
                auto& box = inboxes().sent[target];
                for (auto it = box.begin(); it != box.end(); ++it)
                    if (*it == s) {
                        box.erase(it);
                        break;
                    }
                return 0;
            }
        }
        // Answer what others send us while we wait: two threads sending to
        // each other both get their answers.
        runSent();
    }
}

void sendNotify(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const WindowPtr w = find(hwnd);
    // An unknown window is ignored, and no last error is set.
    if (!w)
        return;
    if (w->threadId == GetCurrentThreadId()) {
        callProcedure(hwnd, message, wParam, lParam);
        return;
    }
    auto s = std::make_shared<Sent>(Sent{hwnd, message, wParam, lParam, true});
    std::lock_guard<std::mutex> guard(k::kernelLock());
    inboxes().sent[w->threadId].push_back(s);
    k::stateChanged();
}

bool postMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const WindowPtr w = find(hwnd);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return false;
    }
    POINT pt;
    GetCursorPos(&pt);
    // The queue is the one of the thread that owns the window at the moment of posting. The time
    // and cursor position are taken now.
    return k::postToThread(w->threadId, MSG{hwnd, message, wParam, lParam, GetTickCount(), pt});
}

void announce(DWORD threadId, Work work)
{
    std::lock_guard<std::mutex> guard(k::kernelLock());
    // The bits accumulate, so announcing Paint twice before the thread runs leaves a single Paint
    // bit.
    inboxes().work[threadId] |= static_cast<unsigned>(work);
    k::stateChanged();
}

} // namespace platform::user

using namespace platform::user;

LRESULT SendMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return sendMessage(hwnd, message, wParam, lParam);
}

BOOL PostMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A null window posts a thread message to the calling thread's own queue.
    if (!hwnd)
        return PostThreadMessageA(GetCurrentThreadId(), message, wParam, lParam);
    return postMessage(hwnd, message, wParam, lParam) ? TRUE : FALSE;
}

LRESULT DispatchMessageA(const MSG* msg)
{
    if (!msg)
        return 0;
    // Set on every dispatch, so a non-input message resets GetMessageExtraInfo to 0.
    tlExtraInfo = isInputMessage(msg->message) ? takeExtraInfo(*msg) : 0;
    // A WM_TIMER carrying a callback in lParam goes to that TIMERPROC with the current tick, not
    // to a window procedure, even when the window is null.
    if (msg->message == WM_TIMER && msg->lParam) {
        reinterpret_cast<TIMERPROC>(msg->lParam)(msg->hwnd, WM_TIMER, msg->wParam, GetTickCount());
        return 0;
    }
    if (!msg->hwnd)
        return 0;
    if (!find(msg->hwnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    // beforeMouseMessage runs only for client and non-client mouse messages, not for key messages.
    if ((msg->message >= WM_MOUSEFIRST && msg->message <= WM_MOUSELAST) ||
        (msg->message >= WM_NCMOUSEMOVE && msg->message <= WM_NCLBUTTONUP))
        beforeMouseMessage(*msg);
    const LRESULT r = callProcedure(msg->hwnd, msg->message, msg->wParam, msg->lParam);
    if (msg->message == WM_PAINT) {
        // A window that did not validate itself is painted again, as the
        // system keeps sending WM_PAINT while the update region stays.
        DWORD thread = 0;
        {
            UserGuard guard(userLock());
            const WindowPtr w = find(msg->hwnd);
            // The window is checked after its procedure returns, so one that is still dirty gets
            // Paint announced again for its owner thread.
            if (w && w->dirty)
                thread = w->threadId;
        }
        if (thread)
            announce(thread, Work::Paint);
    }
    return r;
}

LRESULT CallWindowProcA(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!proc)
        return 0;
    return proc(hwnd, message, wParam, lParam);
}

LPARAM GetMessageExtraInfo() { return tlExtraInfo; }
