// Recursive critical sections on the kernel lock, so that a thread blocked in
// EnterCriticalSection is a blocked thread for the virtual clock.
#include "platform/kernel.h"
#include "scheduler.h"
#include "threads.h"

using namespace platform::kernel;

namespace {

// Guarded by kernelLock().
struct CriticalSection {
    const ThreadObject* owner = nullptr;
    unsigned recursion = 0;
    unsigned waiting = 0;
};

// kernelLock() held. A section that was never initialised (zeroed memory)
// is made on first use instead of being dereferenced.
CriticalSection& sectionOf(LPCRITICAL_SECTION cs)
{
    if (!cs->impl)
        cs->impl = new CriticalSection;
    return *static_cast<CriticalSection*>(cs->impl);
}

} // namespace

void InitializeCriticalSection(LPCRITICAL_SECTION cs)
{
    if (cs)
        cs->impl = new CriticalSection;
}

void DeleteCriticalSection(LPCRITICAL_SECTION cs)
{
    if (!cs)
        return;
    std::lock_guard<std::mutex> guard(kernelLock());
    delete static_cast<CriticalSection*>(cs->impl);
    cs->impl = nullptr;
}

void EnterCriticalSection(LPCRITICAL_SECTION cs)
{
    if (!cs)
        return;
    const auto self = currentThread();
    std::unique_lock<std::mutex> lock(kernelLock());
    CriticalSection& section = sectionOf(cs);
    const std::function<bool()> take = [&section, me = self.get()] {
        if (section.owner && section.owner != me)
            return false;
        section.owner = me;
        ++section.recursion;
        return true;
    };
    if (take())
        return;
    ++section.waiting;
    blockUntil(lock, take, kNever);
    --section.waiting;
}

BOOL TryEnterCriticalSection(LPCRITICAL_SECTION cs)
{
    if (!cs)
        return FALSE;
    const auto self = currentThread();
    std::lock_guard<std::mutex> guard(kernelLock());
    CriticalSection& section = sectionOf(cs);
    if (section.owner && section.owner != self.get())
        return FALSE;
    section.owner = self.get();
    ++section.recursion;
    return TRUE;
}

void LeaveCriticalSection(LPCRITICAL_SECTION cs)
{
    if (!cs)
        return;
    const auto self = currentThread();
    std::lock_guard<std::mutex> guard(kernelLock());
    CriticalSection& section = sectionOf(cs);
    // Leaving a section the caller does not hold would hand it to nobody.
    if (section.owner != self.get())
        return;
    if (--section.recursion > 0)
        return;
    section.owner = nullptr;
    if (section.waiting > 0)
        stateChanged();
}
