/*
 * Hands out MCI device ids from one process-wide table guarded by a mutex: takeMciDeviceId walks
 * forward from the last id given, and releaseMciDeviceId frees an id for reuse.
 */
#include "mci_devices.h"

#include <mutex>
#include <set>

namespace platform::audio {

namespace {

struct Ids {
    std::mutex lock;
    std::set<MCIDEVICEID> taken;
    MCIDEVICEID last = 0;
};

Ids& ids()
{
    static auto* i = new Ids;
    return *i;
}

} // namespace

MCIDEVICEID takeMciDeviceId()
{
    Ids& i = ids();
    std::lock_guard<std::mutex> guard(i.lock);
    for (unsigned tries = 0; tries <= MCI_ALL_DEVICE_ID; ++tries) {
        i.last = (i.last + 1) & 0xFFFF;
        if (i.last != 0 && i.last != MCI_ALL_DEVICE_ID && i.taken.insert(i.last).second)
            return i.last;
    }
    return 0;
}

void releaseMciDeviceId(MCIDEVICEID id)
{
    Ids& i = ids();
    std::lock_guard<std::mutex> guard(i.lock);
    i.taken.erase(id);
}

} // namespace platform::audio
