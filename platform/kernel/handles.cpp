// The process-wide handle table. Handles count up in steps of 4 and are not
// reused until the counter wraps, so a handle closed a moment ago stays
// refused instead of naming somebody else's new object.
#include "handles.h"

#include <unordered_map>

#include "platform/kernel.h"

namespace platform::kernel {

namespace {

// Values stay below 2^31 so that engine code that keeps a handle in 32 bits
// still round-trips it.
constexpr std::uintptr_t kFirstHandle = 4;
constexpr std::uintptr_t kLastHandle = 0x7FFFFFFC;

struct Table {
    std::mutex lock;  // its own lock: taken inside kernelLock(), never around it
    std::unordered_map<std::uintptr_t, std::shared_ptr<KernelObject>> entries;
    std::uintptr_t next = kFirstHandle;
};

Table& table()
{
    static Table* t = new Table;  // never destroyed: threads may close handles during exit
    return *t;
}

std::uintptr_t key(HANDLE h) { return reinterpret_cast<std::uintptr_t>(h); }

} // namespace

HANDLE addHandle(std::shared_ptr<KernelObject> object)
{
    if (!object)
        return nullptr;
    Table& t = table();
    std::lock_guard<std::mutex> guard(t.lock);
    for (;;) {
        const std::uintptr_t candidate = t.next;
        t.next = candidate >= kLastHandle ? kFirstHandle : candidate + 4;
        if (t.entries.emplace(candidate, object).second)
            return reinterpret_cast<HANDLE>(candidate);
    }
}

std::shared_ptr<KernelObject> lookupHandle(HANDLE h)
{
    const std::uintptr_t k = key(h);
    if (k == 0 || k % 4 != 0 || k > kLastHandle)
        return nullptr;
    Table& t = table();
    std::lock_guard<std::mutex> guard(t.lock);
    auto it = t.entries.find(k);
    return it == t.entries.end() ? nullptr : it->second;
}

bool removeHandle(HANDLE h)
{
    std::shared_ptr<KernelObject> dropped;  // released after the table lock
    Table& t = table();
    {
        std::lock_guard<std::mutex> guard(t.lock);
        auto it = t.entries.find(key(h));
        if (it == t.entries.end())
            return false;
        dropped = std::move(it->second);
        t.entries.erase(it);
    }
    return true;
}

std::shared_ptr<KernelObject> resolveHandle(HANDLE h)
{
    if (h == GetCurrentProcess())
        return currentProcessObject();
    if (h == GetCurrentThread())
        return currentThreadObject();
    return lookupHandle(h);
}

} // namespace platform::kernel

using namespace platform::kernel;

BOOL CloseHandle(HANDLE h)
{
    // Closing a pseudo handle does nothing and succeeds, as on Win32.
    if (h == GetCurrentProcess() || h == GetCurrentThread())
        return TRUE;
    if (!removeHandle(h)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}

BOOL DuplicateHandle(HANDLE sourceProcess, HANDLE source, HANDLE targetProcess, LPHANDLE target, DWORD, BOOL,
                     DWORD)
{
    // Only this process exists here, and no call hands out a real handle to
    // it, so both process arguments must be the pseudo handle.
    std::shared_ptr<KernelObject> object;
    if (sourceProcess == GetCurrentProcess() && targetProcess == GetCurrentProcess() && target)
        object = resolveHandle(source);
    if (!object) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    *target = addHandle(std::move(object));
    return TRUE;
}
