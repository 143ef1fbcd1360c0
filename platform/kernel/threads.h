// Internal: the kernel object of a thread. One exists for every platform
// thread (made by CreateThread/_beginthreadex), for every other thread that
// asks for its id or queue, and for the first thread of a started process.
#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "handles.h"

namespace platform::kernel {

class MessageQueue;

class ThreadObject : public Waitable {
public:
    enum class State { NotStarted, Running, Finished };

    explicit ThreadObject(DWORD id);
    ~ThreadObject() override;

    const DWORD id;

    // Everything below is guarded by kernelLock().
    bool isSignaled() const override { return state == State::Finished; }
    // Ends the thread as far as waiters can tell; a terminated thread keeps
    // the code it was given.
    void finish(DWORD code);
    // The thread's queue, made on first use.
    MessageQueue& queue();
    MessageQueue* queueIfAny() { return queue_.get(); }

    State state = State::NotStarted;
    bool platformStarted = false;
    bool terminated = false;
    DWORD suspendCount = 0;
    DWORD exitCode = STILL_ACTIVE;
    int priority = 0;
    SIZE_T stackSize = 0;
    std::function<DWORD()> body;

private:
    std::unique_ptr<MessageQueue> queue_;
};

DWORD allocateThreadId();
// The calling thread's object (made on first use for threads the platform
// did not start). Takes no lock that kernelLock() may be held around.
std::shared_ptr<ThreadObject> currentThread();
// The thread object with this id while anything keeps it (the thread itself
// while it runs, or a handle). Takes no lock that kernelLock() may be held
// around.
std::shared_ptr<ThreadObject> findThread(DWORD id);

} // namespace platform::kernel
