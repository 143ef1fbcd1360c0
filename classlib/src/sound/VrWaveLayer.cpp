// The playing side of a layer: its flags, stopping, ending and mixing.
#include "lip_sync.h"
#include "vr/VrMp3.h"
#include "platform/user.h"
#include "vr/VrFile.h"
#include "vr/VrWave.h"

namespace {

VrWaveLayerBuffer* takeFront(VrObjectList<VrWaveLayerBuffer>& list, VrCriticalSection& section)
{
    VrHeld held(section);
    if (list.tail == nullptr)
        return nullptr;
    auto* node = list.tail->next;
    VrWaveLayerBuffer* block = node->object;
    list.remove(block);
    return block;
}

VrWaveLayerBuffer* takeBack(VrObjectList<VrWaveLayerBuffer>& list, VrCriticalSection& section)
{
    VrHeld held(section);
    if (list.tail == nullptr)
        return nullptr;
    VrWaveLayerBuffer* block = list.tail->object;
    list.remove(block);
    return block;
}

void pushBack(VrObjectList<VrWaveLayerBuffer>& list, VrCriticalSection& section, VrWaveLayerBuffer* block)
{
    VrHeld held(section);
    list.pushBack(block, 0);
}

} // namespace

VrWaveLayer::VrWaveLayer()
    : source(nullptr), flags(0), kind(kNone), channels(0), rate(0), bytesPerSecond(0), blockAlign(0),
      bitsPerSample(0), dataSize(0), samplesPerBlock(0), dataStart(0), feeder(nullptr), refillRunning(1),
      decoder(nullptr), animation(nullptr), notifyWindow(nullptr), notifyValue(0), volumeLeft(256),
      volumeRight(256)
{
    refillEvent.create(TRUE, TRUE);
    resetMembers();
}

VrWaveLayer::~VrWaveLayer() { stop(); }

void VrWaveLayer::resetMembers()
{
    kind = kNone;
    source = nullptr;
    decoder = nullptr;
    feeder = nullptr;
    flags = 0;
    animation = nullptr;
    notifyWindow = nullptr;
    notifyValue = 0;
    volumeLeft = 256;
    volumeRight = 256;
}

void VrWaveLayer::setPlaying()
{
    VrHeld held(lock);
    flags |= kPlaying;
}

void VrWaveLayer::clearPlaying()
{
    VrHeld held(lock);
    flags &= ~kPlaying;
}

bool VrWaveLayer::isActive()
{
    VrHeld held(lock);
    return (flags & kPlaying) != 0 && blocks.count != 0;
}

bool VrWaveLayer::hasLiveFeeder() { return feeder != nullptr && feeder->isAlive(); }

void VrWaveLayer::stop()
{
    // Whole under the layer's lock: once the playing flag is down no mixing
    // pass is inside this layer, and none can enter it until the sound is
    // gone. The refill thread never takes this lock, so waiting for it here
    // is safe.
    VrHeld held(lock);
    flags &= ~kPlaying;
    if (feeder) {
        if (feeder->isAlive()) {
            refillRunning = 0;
            refillEvent.set();
            feeder->wait(INFINITE);
        }
        delete feeder;
        feeder = nullptr;
        refillEvent.reset();
        refillRunning = 1;
    }
    if (source) {
        source->close();
        delete source;
        source = nullptr;
    }
    {
        VrHeld r(readyLock);
        ready.clearAll();
    }
    {
        VrHeld c(consumedLock);
        consumed.clearAll();
    }
    blocks.clearAll();
    delete decoder;
    decoder = nullptr;
    resetMembers();
}

void VrWaveLayer::finish(int asynchronous)
{
    VrHeld held(lock);
    if (blocks.count == 0)
        return;
    if (animation)
        vr::sound::animationStop(animation, asynchronous != 0);
    if (notifyWindow) {
        if (IsWindow(notifyWindow))
            PostMessageA(notifyWindow, WM_LBUTTONDOWN, static_cast<WPARAM>(-1), static_cast<LPARAM>(notifyValue));
        notifyWindow = nullptr;
    }
    if (!(flags & kKeep))
        stop();
    flags &= ~kPlaying;
}

DWORD VrWaveLayer::mixInto(std::int32_t* accumulator)
{
    VrHeld held(lock);
    if (!(flags & kPlaying) || blocks.count == 0)
        return 0;
    VrWaveLayerBuffer* block = takeFront(ready, readyLock);
    if (!block) {
        // An underrun of a stream repeats the block mixed last rather than
        // leave a gap. A refill thread that has put its last block out has
        // cleared refillRunning, so the end of a stream is not repeated.
        if (hasLiveFeeder() && refillRunning)
            block = takeBack(consumed, consumedLock);
        else {
            finish(1);
            return 0;
        }
        if (!block)
            return 0;
    }
    const int audible = block->mix(accumulator, volumeLeft, volumeRight);
    if (animation) {
        if (audible)
            vr::sound::animationAudible(animation, (flags & kBackup) != 0);
        else
            vr::sound::animationSilent(animation);
    }
    // Taken before the block is handed on: the refill thread may refill it
    // as soon as it is in `consumed`.
    const DWORD produced = block->used * block->factor;
    if ((flags & kLoop) && !(flags & kStreamed))
        pushBack(ready, readyLock, block);
    else
        pushBack(consumed, consumedLock, block);
    refillEvent.set();
    return produced;
}

VrWaveLayerBuffer* VrWaveLayer::takeConsumed() { return takeFront(consumed, consumedLock); }

void VrWaveLayer::pushReady(VrWaveLayerBuffer* block) { pushBack(ready, readyLock, block); }
