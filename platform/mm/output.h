// Internal to the sound half: the mixer every device adds its source to, and
// the delivery lock that keeps device callbacks off a closed device.
//
// Locks:
//  - mixerLock() (std::mutex) guards the source list and every source's
//    playing state. It is held only for short work that never waits, so it
//    is a plain mutex.
//  - the delivery lock (recursive, a platform critical section so that a
//    waiter counts as waiting on the virtual clock) is held by a mixing pass
//    from before it mixes until its notifications are delivered, and by
//    reset/close of a device while they deliver. A device that is detached
//    under it can no longer be reached by any pass.
// Callbacks run inside the delivery lock and outside mixerLock().
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>

#include "platform/audio.h"

namespace platform::audio {

class Source {
public:
    virtual ~Source() = default;
    // mixerLock() held: whether mixing this source would produce anything.
    virtual bool active() const = 0;
    // mixerLock() held: adds `frames` stereo frames into acc (left, right
    // pairs of 32-bit sums).
    virtual void mix(std::int32_t* acc, std::size_t frames) = 0;
    // mixerLock() held: moves on by `frames` frames that nobody hears (the
    // null back end while nothing records). A source whose samples cost
    // something to make skips making them; the others mix them away.
    virtual void skip(std::int32_t* scratch, std::size_t frames) { mix(scratch, frames); }
    // Whether the source must move on at the output's rate while nobody
    // hears it: true for one that tells its device when it is done (wave
    // buffers, a CD track's end). The null back end wakes only for those,
    // unless the output is being recorded.
    virtual bool paced() const { return true; }
    // Delivery lock held, mixerLock() not held: hand out what the last mix
    // finished.
    virtual void deliver() {}
};

std::mutex& mixerLock();

class DeliveryLock {
public:
    DeliveryLock();
    ~DeliveryLock();
    DeliveryLock(const DeliveryLock&) = delete;
    DeliveryLock& operator=(const DeliveryLock&) = delete;
};

// Adds a source (mixerLock() not held); starts the back end with the first.
void attach(Source* source);
// Removes a source while the caller holds the delivery lock, so that no
// pass uses it afterwards; call stopIfIdle() once the lock is released.
void detachLocked(Source* source);
// Ends the null back end's thread when no source is left (not under the
// delivery lock).
void stopIfIdle();
// A source may have become active: wakes an idle null back end.
void wake();
// mixerLock() held: whether what is mixed now reaches anyone (a back end
// that plays, or the null one while it is recorded).
bool heardLocked();

// One mixing pass of `frames` frames: mixes, clips, records, delivers.
// `out` may be null. Used by every back end. With `heard` false (the null
// back end) the sources only move on, unless the output is being recorded.
void mixPass(std::int16_t* out, std::size_t frames, bool heard = true);

// SDL back end (sdl_output.cpp): opens the device, whose thread calls
// sdlPull.
bool openSdlOutput();
// What the SDL device plays: a mixing pass while SDL is the back end in use,
// silence otherwise.
void sdlPull(std::int16_t* out, std::size_t frames);

// Clips a 32-bit sum to 16 bits.
inline std::int16_t clip16(std::int32_t v)
{
    return static_cast<std::int16_t>(v > 32767 ? 32767 : (v < -32768 ? -32768 : v));
}

} // namespace platform::audio
