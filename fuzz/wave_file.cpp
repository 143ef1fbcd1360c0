// The head of a sound file: the RIFF chunk walk over the first bytes read,
// with a file size that may say anything, then what a loader does with the
// answer (the data it names must lie inside the file).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "max_len.h"
#include "vr/VrSoundFile.h"
#include "vr/VrWave.h"

// The claimed size and the head a loader reads: nothing beyond is looked at.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzmaxlen::setDefault(argc, argv, 4 + vr::sound::kHeadBytes);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4)
        return 0;
    // The first four bytes claim the file's size; the rest is its head.
    const DWORD fileSize = data[0] | (data[1] << 8) | (data[2] << 16) | (static_cast<DWORD>(data[3]) << 24);
    const std::vector<BYTE> head(data + 4, data + size);
    const DWORD length = static_cast<DWORD>(head.size() < vr::sound::kHeadBytes ? head.size() : vr::sound::kHeadBytes);
    const vr::sound::SoundHead h = vr::sound::readSoundHead(head.data(), length, fileSize);
    if (h.kind == VrWaveLayer::kPcm || h.kind == VrWaveLayer::kImaAdpcm) {
        if (h.dataStart > length || h.dataStart + h.dataSize > fileSize || h.dataStart + h.dataSize < h.dataStart)
            __builtin_trap();
        const DWORD bits = h.kind == VrWaveLayer::kPcm ? h.bitsPerSample : 16;
        VrWaveLayerBuffer block;
        if (!block.create(h.rate, bits, h.channels) || block.capacity * block.factor > VrWave::kBufferBytes)
            __builtin_trap();
    }
    return 0;
}
