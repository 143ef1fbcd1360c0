// The refill thread of a streamed layer: it refills the blocks the mixer has
// consumed and queues them again, until the sound's data ends (or, when it
// loops, until the layer is stopped).
#include "refill_thread.h"

#include "vr/Diagnostic.h"
#include "vr/VrFile.h"
#include "vr/VrMp3.h"
#include "vr/VrWave.h"

namespace {

// Refills `block`; false when the sound's data has ended.
bool refill(VrWaveLayer& layer, VrWaveLayerBuffer& block)
{
    const bool loop = (layer.flags & VrWaveLayer::kLoop) != 0;
    if (layer.kind == VrWaveLayer::kMp3 && layer.decoder) {
        block.fillFromMp3(*layer.decoder);
        if (block.used < block.capacity) {
            if (!loop)
                return false;
            layer.decoder->rewind();
            block.fillRestFromMp3(*layer.decoder);
        }
        return true;
    }
    if (layer.kind == VrWaveLayer::kPcm && layer.source) {
        block.readFrom(*layer.source, layer.sourceBytesLeft());
        if (block.used < block.capacity) {
            if (!loop)
                return false;
            layer.source->setPosition(layer.dataStart);
            block.readMore(*layer.source, layer.sourceBytesLeft());
        }
        return true;
    }
    return false;
}

} // namespace

unsigned waveLayerStreamThread(void* argument)
{
    auto& layer = *static_cast<VrWaveLayer*>(argument);
    while (layer.refillRunning) {
        // Reset before looking, so a block consumed after the look still
        // wakes the wait; and the running flag is looked at again after the
        // reset, so a stop that set the event just before is not missed.
        layer.refillEvent.reset();
        if (!layer.refillRunning)
            break;
        VrWaveLayerBuffer* block = layer.takeConsumed();
        if (!block) {
            layer.refillEvent.wait(INFINITE);
            continue;
        }
        bool more = false;
        try {
            more = refill(layer, *block);
        } catch (const Diagnostic&) {
            // Cancel in a read failure box: what is queued plays out.
            block->used = 0;
        }
        if (block->used > 0)
            layer.pushReady(block);
        // Only after the last block is queued, so the mixer never takes the
        // end of the data for an underrun.
        if (!more)
            layer.refillRunning = 0;
    }
    return 0;
}
