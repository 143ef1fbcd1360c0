// Filling a block: from memory, from a file, from the MP3 decoder.
#include <cstring>

#include "vr/Diagnostic.h"
#include "vr/VrFile.h"
#include "vr/VrHeap.h"
#include "vr/VrMp3.h"
#include "vr/VrWave.h"

namespace {
constexpr DWORD kOutputBufferBytes = VrWave::kBufferBytes;
}

BYTE* VrWaveLayerBuffer::create(DWORD newRate, DWORD newBits, DWORD newChannels)
{
    // All earlier content is dropped first; an unsupported format leaves data null and factor 0
    // and returns null.
    VrHeap::free(data);
    data = nullptr;
    capacity = 0;
    used = 0;
    flags = 0;
    rate = newRate;
    bits = newBits;
    channels = newChannels;
    factor = factorOf(newRate, newBits, newChannels);
    if (factor == 0)
        return nullptr;
    // Whole frames only, so mixing never reads half a frame.
    const DWORD frameBytes = channels * bits / 8;
    // Sized so one block fills one output buffer once expanded by factor: with factor 8 a buffer
    // of B bytes gives B/8, rounded down to whole frames.
    capacity = kOutputBufferBytes / factor / frameBytes * frameBytes;
    data = static_cast<BYTE*>(VrHeap::malloc(capacity, 0));
    if (!data) {
        capacity = 0;
        throw NotEnoughMemoryException("VrWaveLayerBuffer - create()");
    }
    return data;
}

void VrWaveLayerBuffer::fillFromMemory(const void* samples, DWORD length, DWORD newRate, DWORD newBits,
                                       DWORD newChannels)
{
    if (!create(newRate, newBits, newChannels))
        return;
    // Takes at most one block's worth; the caller advances by used and makes further blocks for
    // the rest.
    used = length < capacity ? length : capacity;
    if (used)
        std::memcpy(data, samples, used);
    flags = isSilent(data, used, bits) ? kSilent : 0;
}

void VrWaveLayerBuffer::fillFromFile(VrFile& file, DWORD available, DWORD newRate, DWORD newBits, DWORD newChannels)
{
    if (create(newRate, newBits, newChannels))
        readFrom(file, available);
}

void VrWaveLayerBuffer::readFrom(VrFile& file, DWORD available)
{
    used = 0;
    flags = 0;
    if (!data)
        return;
    // Reads no more than the caller's available count, the data bytes left, so bytes past the data
    // chunk are not taken as samples.
    used = file.read(data, available < capacity ? available : capacity);
    flags = isSilent(data, used, bits) ? kSilent : 0;
}

void VrWaveLayerBuffer::readMore(VrFile& file, DWORD available)
{
    if (!data || used >= capacity)
        return;
    const DWORD room = capacity - used;
    const DWORD got = file.read(data + used, available < room ? available : room);
    // A silent block becomes audible once any added bytes are; silence is never set here.
    if ((flags & kSilent) && !isSilent(data + used, got, bits))
        flags &= ~kSilent;
    used += got;
}

void VrWaveLayerBuffer::decodeMp3Into(VrMp3& decoder)
{
    // Runs until the block is full or input ends: pending input is fed once, kNeedMore reads the
    // next buffer from the file, and a closed file, an empty read or kFailed leaves the block
    // partly filled.
    while (used < capacity) {
        const bool fed = decoder.pendingInput != 0;
        DWORD produced = 0;
        const int result = decoder.decode(data + used, capacity - used, fed ? decoder.buffer : nullptr,
                                          fed ? decoder.bytesInBuffer : 0, &produced);
        decoder.pendingInput = 0;
        used += produced;
        if (result == VrMp3::kFailed)
            break;
        if (result == VrMp3::kNeedMore) {
            if (!decoder.file)
                break;
            decoder.bytesInBuffer = decoder.file->read(decoder.buffer, decoder.bufferSize);
            if (decoder.bytesInBuffer == 0)
                break;
            decoder.pendingInput = 1;
        }
    }
}

void VrWaveLayerBuffer::fillFromMp3(VrMp3& decoder)
{
    // MP3 output is 16-bit stereo at 44,100 Hz; a block made earlier is reused as it is.
    if (!data && !create(44100, 16, 2))
        return;
    used = 0;
    decodeMp3Into(decoder);
    flags = isSilent(data, used, bits) ? kSilent : 0;
}

void VrWaveLayerBuffer::fillRestFromMp3(VrMp3& decoder)
{
    if (!data) {
        fillFromMp3(decoder);
        return;
    }
    // Only newly decoded bytes can clear the silent mark.
    const DWORD before = used;
    decodeMp3Into(decoder);
    if ((flags & kSilent) && !isSilent(data + before, used - before, bits))
        flags &= ~kSilent;
}
