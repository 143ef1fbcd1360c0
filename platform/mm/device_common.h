// Internal: the plumbing waveOut and midiOut devices share - the one device
// id they answer to, the handle lookup, the capability block and the volume
// word.
#pragma once

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>

#include "../kernel/handles.h"
#include "platform/mm.h"

namespace platform::audio {

// Device 0 and the mapper (also as a pointer-wide -1) are the one device.
inline bool isMapperOrZero(UINT_PTR id, UINT mapper)
{
    return id == 0 || id == mapper || id == static_cast<UINT_PTR>(-1);
}

template <class Device, class Handle>
std::shared_ptr<Device> findDevice(Handle h)
{
    return kernel::lookup<Device>(reinterpret_cast<HANDLE>(h));
}

// The GetDevCaps answer: the maker id, driver version and `name` every
// device gives, then what `fill` adds, copied cut to the caller's size.
template <class Caps, class Fill>
MMRESULT copyDeviceCaps(UINT_PTR deviceId, UINT mapper, Caps* caps, UINT capsSize, const char* name, Fill fill)
{
    if (!caps || capsSize == 0)
        return MMSYSERR_INVALPARAM;
    if (!isMapperOrZero(deviceId, mapper))
        return MMSYSERR_BADDEVICEID;
    Caps c{};
    c.wMid = 0xFFFF;
    c.vDriverVersion = 0x0100;
    std::strncpy(c.szPname, name, MAXPNAMELEN - 1);
    fill(c);
    std::memcpy(caps, &c, std::min<std::size_t>(capsSize, sizeof c));
    return MMSYSERR_NOERROR;
}

// The GetVolume answer; `lock` guards the device's volume.
template <class Device>
MMRESULT copyVolume(const std::shared_ptr<Device>& dev, LPDWORD volume, std::mutex& lock)
{
    if (!dev)
        return MMSYSERR_INVALHANDLE;
    if (!volume)
        return MMSYSERR_INVALPARAM;
    std::lock_guard<std::mutex> guard(lock);
    *volume = dev->volume;
    return MMSYSERR_NOERROR;
}

} // namespace platform::audio
