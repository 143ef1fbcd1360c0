// Events, named or not. Names are one process-wide table of weak entries: a
// name lives as long as some handle keeps its event. A name is also taken
// among the user's processes, so another process's event of that name makes
// CreateEventA report that it exists.
#include "events.h"

#include <map>

#include "platform/kernel.h"
#include "session_names.h"

using namespace platform::kernel;

namespace {

// Guarded by kernelLock().
std::map<std::string, std::weak_ptr<EventObject>>& namedEvents()
{
    static auto* names = new std::map<std::string, std::weak_ptr<EventObject>>;
    return *names;
}

std::shared_ptr<EventObject> findNamed(const std::string& name)
{
    auto& names = namedEvents();
    auto it = names.find(name);
    if (it == names.end())
        return nullptr;
    auto event = it->second.lock();
    if (!event)
        names.erase(it);
    return event;
}

// Runs `change` on the event under the kernel lock and lets waiters look.
template <class Change>
BOOL changeEvent(HANDLE h, Change change)
{
    auto event = lookup<EventObject>(h);
    if (!event) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    std::lock_guard<std::mutex> guard(kernelLock());
    change(*event);
    return TRUE;
}

} // namespace

HANDLE CreateEventA(LPSECURITY_ATTRIBUTES, BOOL manualReset, BOOL initialState, LPCSTR name)
{
    const bool named = name && *name;
    std::shared_ptr<EventObject> event;
    bool existed = false;
    {
        std::lock_guard<std::mutex> guard(kernelLock());
        if (named) {
            event = findNamed(name);
            existed = event != nullptr;
        }
    }
    if (!event) {
        // A name new to this process may belong to another process of the
        // user (a second copy of the game): it then exists already.
        bool elsewhere = false;
        const int claim = named ? claimSessionName("event", name, elsewhere) : -1;
        std::lock_guard<std::mutex> guard(kernelLock());
        if (named)
            event = findNamed(name);  // made by another thread meanwhile
        if (event) {
            existed = true;
            if (claim >= 0)
                ::close(claim);
        } else {
            event = std::make_shared<EventObject>(manualReset != FALSE, initialState != FALSE, claim);
            existed = elsewhere;
            if (named)
                namedEvents()[name] = event;
        }
    }
    HANDLE h = addHandle(event);
    // Cleared on success so that a single-instance check never reads an
    // earlier call's ERROR_ALREADY_EXISTS.
    SetLastError(existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    return h;
}

HANDLE OpenEventA(DWORD, BOOL, LPCSTR name)
{
    std::shared_ptr<EventObject> event;
    if (name && *name) {
        std::lock_guard<std::mutex> guard(kernelLock());
        event = findNamed(name);
    }
    if (!event) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return nullptr;
    }
    return addHandle(event);
}

BOOL SetEvent(HANDLE h)
{
    return changeEvent(h, [](EventObject& e) {
        e.set();
        stateChanged();
    });
}

BOOL ResetEvent(HANDLE h)
{
    return changeEvent(h, [](EventObject& e) { e.reset(); });
}

BOOL PulseEvent(HANDLE h)
{
    // Waiters are completed by stateChanged() itself, so setting, letting the
    // present waiters take it (an auto-reset event stops at the first) and
    // resetting releases exactly those who wait now.
    return changeEvent(h, [](EventObject& e) {
        e.set();
        stateChanged();
        e.reset();
    });
}
