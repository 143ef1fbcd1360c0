// Threads: the platform's own (CreateThread, _beginthreadex) and the thread
// objects of threads it did not start.
//
// A platform thread is a detached pthread that keeps its ThreadObject alive
// while it runs; handles keep it alive afterwards. Thread ids are our own
// numbers, so they are known before the pthread exists (a thread made
// suspended has not started yet) and fit the 32 bits the engine keeps.
#include "threads.h"

#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <unordered_map>

#include "msgqueue.h"
#include "platform/kernel.h"
#include "platform/vclock.h"
#include "scheduler.h"

namespace platform::kernel {

namespace {

struct IdTable {
    std::mutex lock;  // taken inside kernelLock(), never around it
    std::unordered_map<DWORD, std::weak_ptr<ThreadObject>> threads;
    std::atomic<DWORD> next{0x400};
};

IdTable& ids()
{
    static auto* t = new IdTable;
    return *t;
}

void registerThread(const std::shared_ptr<ThreadObject>& t)
{
    std::lock_guard<std::mutex> guard(ids().lock);
    ids().threads[t->id] = t;
}

// Unwinds a platform thread from ExitThread to its start. Not derived from
// std::exception, so that the engine's handlers of its own exceptions let it
// pass; a catch (...) that swallows it keeps the thread running.
struct ThreadExit {
    DWORD code;
};

// The calling thread's object. For a thread the platform did not start it is
// made on first use, and it ends (exit code 0) when the thread does.
struct CurrentThread {
    std::shared_ptr<ThreadObject> object;
    ~CurrentThread()
    {
        if (!object)
            return;
        std::lock_guard<std::mutex> guard(kernelLock());
        if (object->state != ThreadObject::State::Finished) {
            object->finish(0);
            stateChanged();
        }
    }
};
thread_local CurrentThread tlCurrent;
// Inside a platform thread's body, where ExitThread can unwind to the start.
thread_local bool tlInBody = false;

void* threadMain(void* raw)
{
    std::shared_ptr<ThreadObject> self;
    {
        std::unique_ptr<std::shared_ptr<ThreadObject>> arg(static_cast<std::shared_ptr<ThreadObject>*>(raw));
        self = *arg;
    }
    tlCurrent.object = self;
    adoptParticipant();
    std::function<DWORD()> body;
    {
        std::lock_guard<std::mutex> guard(kernelLock());
        body.swap(self->body);
    }
    DWORD code = 0;
    tlInBody = true;
    try {
        code = body();
    } catch (const ThreadExit& exit) {
        code = exit.code;
    }
    tlInBody = false;
    body = nullptr;
    std::lock_guard<std::mutex> guard(kernelLock());
    self->finish(code);
    stateChanged();      // waiters on the thread become runnable ...
    leaveParticipant();  // ... before its leaving can let the clock move
    return nullptr;
}

// kernelLock() held. Starts the pthread of a thread made earlier.
bool launch(const std::shared_ptr<ThreadObject>& t)
{
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
    if (t->stackSize > 0) {
        // Stacks sized for the original are tight for instrumented builds.
        const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        std::size_t size = std::max<std::size_t>(t->stackSize, 256 * 1024);
        size = (size + page - 1) / page * page;
        pthread_attr_setstacksize(&attr, size);
    }
    reserveParticipant();
    t->state = ThreadObject::State::Running;
    auto* arg = new std::shared_ptr<ThreadObject>(t);
    pthread_t thread;
    const int rc = pthread_create(&thread, &attr, threadMain, arg);
    pthread_attr_destroy(&attr);
    if (rc == 0)
        return true;
    delete arg;
    t->state = ThreadObject::State::NotStarted;
    cancelReservation();
    return false;
}

HANDLE createThread(std::function<DWORD()> body, SIZE_T stackSize, DWORD flags, DWORD* threadId)
{
    auto t = std::make_shared<ThreadObject>(allocateThreadId());
    t->platformStarted = true;
    t->body = std::move(body);
    t->stackSize = stackSize;
    registerThread(t);
    if (flags & CREATE_SUSPENDED) {
        t->suspendCount = 1;
    } else {
        std::lock_guard<std::mutex> guard(kernelLock());
        if (!launch(t)) {
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return nullptr;
        }
    }
    if (threadId)
        *threadId = t->id;
    return addHandle(t);
}

std::shared_ptr<ThreadObject> threadOf(HANDLE h)
{
    auto t = resolve<ThreadObject>(h);
    if (!t)
        SetLastError(ERROR_INVALID_HANDLE);
    return t;
}

} // namespace

ThreadObject::ThreadObject(DWORD id) : id(id) {}

ThreadObject::~ThreadObject()
{
    std::lock_guard<std::mutex> guard(ids().lock);
    auto it = ids().threads.find(id);
    if (it != ids().threads.end() && it->second.expired())
        ids().threads.erase(it);
}

void ThreadObject::finish(DWORD code)
{
    if (state == State::Finished)
        return;
    state = State::Finished;
    exitCode = code;
}

MessageQueue& ThreadObject::queue()
{
    if (!queue_)
        queue_ = std::make_unique<MessageQueue>();
    return *queue_;
}

DWORD allocateThreadId() { return ids().next.fetch_add(4); }

std::shared_ptr<ThreadObject> currentThread()
{
    if (!tlCurrent.object) {
        auto t = std::make_shared<ThreadObject>(allocateThreadId());
        t->state = ThreadObject::State::Running;
        registerThread(t);
        tlCurrent.object = std::move(t);
    }
    return tlCurrent.object;
}

std::shared_ptr<ThreadObject> findThread(DWORD id)
{
    std::lock_guard<std::mutex> guard(ids().lock);
    auto it = ids().threads.find(id);
    return it == ids().threads.end() ? nullptr : it->second.lock();
}

std::shared_ptr<KernelObject> currentThreadObject() { return currentThread(); }

} // namespace platform::kernel

using namespace platform::kernel;

HANDLE CreateThread(LPSECURITY_ATTRIBUTES, SIZE_T stackSize, LPTHREAD_START_ROUTINE start, LPVOID parameter,
                    DWORD flags, LPDWORD threadId)
{
    if (!start) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return createThread([start, parameter] { return start(parameter); }, stackSize, flags, threadId);
}

std::uintptr_t _beginthreadex(void*, unsigned stackSize, unsigned (*start)(void*), void* arg, unsigned flags,
                              unsigned* threadId)
{
    if (!start) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    DWORD id = 0;
    HANDLE h = createThread([start, arg] { return static_cast<DWORD>(start(arg)); }, stackSize, flags, &id);
    if (h && threadId)
        *threadId = id;
    return reinterpret_cast<std::uintptr_t>(h);
}

void ExitThread(DWORD exitCode)
{
    if (tlInBody)
        throw ThreadExit{exitCode};
    // A thread the platform did not start has no start of ours to unwind
    // to: it ends through the C library, which still runs its destructors.
    auto self = currentThread();
    {
        std::lock_guard<std::mutex> guard(kernelLock());
        self->finish(exitCode);
        stateChanged();
    }
    self.reset();
    platform::leaveClock();
    pthread_exit(nullptr);
}

void _endthreadex(unsigned exitCode) { ExitThread(exitCode); }

BOOL TerminateThread(HANDLE thread, DWORD exitCode)
{
    auto t = threadOf(thread);
    if (!t)
        return FALSE;
    if (t == tlCurrent.object)
        ExitThread(exitCode);
    std::lock_guard<std::mutex> guard(kernelLock());
    // Marked ended for everyone who waits or asks; the pthread itself runs on
    // (there is no safe way to stop it) and its own end changes nothing.
    if (t->state != ThreadObject::State::Finished) {
        t->finish(exitCode);
        stateChanged();
    }
    return TRUE;
}

DWORD ResumeThread(HANDLE thread)
{
    auto t = threadOf(thread);
    if (!t)
        return static_cast<DWORD>(-1);
    std::lock_guard<std::mutex> guard(kernelLock());
    const DWORD previous = t->suspendCount;
    if (previous > 0 && --t->suspendCount == 0 && t->state == ThreadObject::State::NotStarted &&
        t->platformStarted && !launch(t)) {
        // Nothing will ever run it: let its waiters go.
        t->finish(ERROR_NOT_ENOUGH_MEMORY);
        stateChanged();
    }
    return previous;
}

DWORD SuspendThread(HANDLE thread)
{
    auto t = threadOf(thread);
    if (!t)
        return static_cast<DWORD>(-1);
    std::lock_guard<std::mutex> guard(kernelLock());
    // Linux has no way to stop another running thread at an arbitrary point
    // safely, so the count is kept (ResumeThread answers with it) but only a
    // thread that has not started yet is actually held back by it.
    constexpr DWORD kMaximumSuspendCount = 127;
    if (t->suspendCount >= kMaximumSuspendCount) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return static_cast<DWORD>(-1);
    }
    return t->suspendCount++;
}

BOOL GetExitCodeThread(HANDLE thread, LPDWORD exitCode)
{
    auto t = threadOf(thread);
    if (!t)
        return FALSE;
    if (!exitCode) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::lock_guard<std::mutex> guard(kernelLock());
    *exitCode = t->exitCode;
    return TRUE;
}

BOOL SetThreadPriority(HANDLE thread, int priority)
{
    auto t = threadOf(thread);
    if (!t)
        return FALSE;
    const bool valid = (priority >= THREAD_PRIORITY_LOWEST && priority <= THREAD_PRIORITY_HIGHEST) ||
                       priority == THREAD_PRIORITY_TIME_CRITICAL || priority == THREAD_PRIORITY_IDLE;
    if (!valid) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Kept for GetThreadPriority only: ordinary Linux threads share one
    // scheduling class, and nothing here depends on priorities for order.
    std::lock_guard<std::mutex> guard(kernelLock());
    t->priority = priority;
    return TRUE;
}

int GetThreadPriority(HANDLE thread)
{
    constexpr int kThreadPriorityErrorReturn = 0x7FFFFFFF;
    auto t = threadOf(thread);
    if (!t)
        return kThreadPriorityErrorReturn;
    std::lock_guard<std::mutex> guard(kernelLock());
    return t->priority;
}

HANDLE GetCurrentThread() { return reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(-2)); }

DWORD GetCurrentThreadId() { return currentThread()->id; }

HANDLE GetCurrentProcess() { return reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(-1)); }

DWORD GetCurrentProcessId() { return static_cast<DWORD>(getpid()); }
