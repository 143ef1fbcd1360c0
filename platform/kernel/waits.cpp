// Waits on handles, optionally with the caller's message queue.
#include <algorithm>
#include <vector>

#include "msgqueue.h"
#include "platform/kernel.h"
#include "scheduler.h"
#include "threads.h"

using namespace platform::kernel;

namespace {

DWORD waitFor(DWORD count, const HANDLE* handles, bool waitAll, DWORD milliseconds, bool withQueue)
{
    if (count > MAXIMUM_WAIT_OBJECTS || (count == 0 && !withQueue) || (count > 0 && !handles)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return WAIT_FAILED;
    }
    // The wait keeps its objects alive even if a handle is closed meanwhile.
    std::vector<std::shared_ptr<Waitable>> objects;
    objects.reserve(count);
    for (DWORD i = 0; i < count; ++i) {
        auto object = resolve<Waitable>(handles[i]);
        if (!object) {
            SetLastError(ERROR_INVALID_HANDLE);
            return WAIT_FAILED;
        }
        // Waiting for all of an object twice cannot be satisfied atomically.
        if (waitAll)
            for (const auto& earlier : objects)
                if (earlier == object) {
                    SetLastError(ERROR_INVALID_PARAMETER);
                    return WAIT_FAILED;
                }
        objects.push_back(std::move(object));
    }
    const std::shared_ptr<ThreadObject> self = withQueue ? currentThread() : nullptr;
    const SentMessageHooks hooks = sentMessageHooks();

    std::unique_lock<std::mutex> lock(kernelLock());
    MessageQueue* queue = self ? &self->queue() : nullptr;
    DWORD result = WAIT_TIMEOUT;
    const std::function<bool()> attempt = [&]() -> bool {
        if (waitAll && count > 0) {
            if (std::all_of(objects.begin(), objects.end(), [](const auto& o) { return o->isSignaled(); })) {
                for (const auto& o : objects)
                    o->consume();
                result = WAIT_OBJECT_0;
                return true;
            }
        } else {
            for (DWORD i = 0; i < count; ++i)
                if (objects[i]->isSignaled()) {
                    objects[i]->consume();
                    result = WAIT_OBJECT_0 + i;
                    return true;
                }
        }
        if (queue && (!queue->empty() || (hooks.pending && hooks.pending(self->id)))) {
            result = WAIT_OBJECT_0 + count;
            return true;
        }
        return false;
    };
    blockUntil(lock, attempt, deadlineAfter(milliseconds));
    return result;
}

} // namespace

DWORD WaitForSingleObject(HANDLE h, DWORD milliseconds) { return waitFor(1, &h, false, milliseconds, false); }

DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds)
{
    return waitFor(count, handles, waitAll != FALSE, milliseconds, false);
}

// Any message in the queue wakes the caller, whatever the wake mask asks
// for (0 excepted): the engine drains its queue after every wake-up. With
// waitAll, the objects all signalled or a message is enough.
DWORD MsgWaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds,
                                DWORD wakeMask)
{
    return waitFor(count, handles, waitAll != FALSE, milliseconds, wakeMask != 0);
}
