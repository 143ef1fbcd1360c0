// Internal to the platform layer: the process-wide handle table and the base
// of every kernel object. Not installed for engine code.
//
// A HANDLE is a small number (a multiple of 4, never 0 or -1/-2) that names a
// table entry holding a shared pointer to the object, so a stale or forged
// handle is refused with ERROR_INVALID_HANDLE instead of being dereferenced.
#pragma once

#include <memory>
#include <mutex>

#include "platform/win32_types.h"

namespace platform::kernel {

class KernelObject {
public:
    virtual ~KernelObject() = default;
};

// Something a thread can wait on (events, threads, processes, and whatever the
// window and sound halves add). State is read and changed only while
// kernelLock() is held; whoever changes it calls stateChanged() afterwards,
// still holding the lock, so that waiters re-check.
class Waitable : public KernelObject {
public:
    virtual bool isSignaled() const = 0;
    // Called when a wait is satisfied by this object (auto-reset events clear
    // themselves here).
    virtual void consume() {}
};

// The one lock of every waitable object's state.
std::mutex& kernelLock();
// Wakes the waiters so that they re-check their objects. Call with
// kernelLock() held.
void stateChanged();

HANDLE addHandle(std::shared_ptr<KernelObject> object);
std::shared_ptr<KernelObject> lookupHandle(HANDLE h);
template <class T>
std::shared_ptr<T> lookup(HANDLE h)
{
    return std::dynamic_pointer_cast<T>(lookupHandle(h));
}
// Removes the entry; the object lives on while others hold it. False for an
// unknown handle.
bool removeHandle(HANDLE h);

// The objects behind the pseudo handles GetCurrentProcess() (-1) and
// GetCurrentThread() (-2), for the calls that accept them.
std::shared_ptr<KernelObject> currentProcessObject();
std::shared_ptr<KernelObject> currentThreadObject();
// lookupHandle that also accepts the two pseudo handles.
std::shared_ptr<KernelObject> resolveHandle(HANDLE h);
template <class T>
std::shared_ptr<T> resolve(HANDLE h)
{
    return std::dynamic_pointer_cast<T>(resolveHandle(h));
}

} // namespace platform::kernel
