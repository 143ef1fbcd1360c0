// Helpers of the tests that drive the wave mixer by hand: blocks of known
// samples, layers loaded as a loader leaves them, and one mixing pass.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "vr/VrWave.h"

namespace vrtest {

using Samples = std::vector<std::int16_t>;

struct Format {
    DWORD rate;
    DWORD bits;
    DWORD channels;
};
constexpr Format kCd{44100, 16, 2};

// A block of `values` (16-bit samples, or bytes for 8 bits) in `f`.
inline VrWaveLayerBuffer* makeBlock(Format f, const std::vector<int>& values)
{
    std::vector<std::uint8_t> bytes;
    for (int v : values) {
        bytes.push_back(static_cast<std::uint8_t>(v & 0xFF));
        if (f.bits == 16)
            bytes.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
    }
    auto* b = new VrWaveLayerBuffer;
    b->fillFromMemory(bytes.data(), static_cast<DWORD>(bytes.size()), f.rate, f.bits, f.channels);
    return b;
}

// Puts blocks into a layer as a loader does and marks it playing.
inline void load(VrWaveLayer& layer, const std::vector<VrWaveLayerBuffer*>& blocks, DWORD flags = 0)
{
    for (auto* b : blocks) {
        layer.blocks.pushBack(b, 1);
        layer.ready.pushBack(b, 0);
    }
    layer.kind = VrWaveLayer::kPcm;
    layer.flags = flags | VrWaveLayer::kPlaying;
}

// A full output buffer's worth of one value on both sides.
inline VrWaveLayerBuffer* fullBlock(int value) { return makeBlock(kCd, std::vector<int>(8192 * 2, value)); }

// One mixing pass into a header of our own; the samples written.
inline Samples mixOnce(VrWave& wave)
{
    std::vector<std::int16_t> out(VrWave::kBufferBytes / 2, 0x5555);
    WAVEHDR h{};
    h.lpData = reinterpret_cast<LPSTR>(out.data());
    h.dwBufferLength = VrWave::kBufferBytes;
    const DWORD n = wave.mixBuffer(&h);
    if (n == 0)
        return {};
    EXPECT_EQ(h.dwBufferLength, n);
    out.resize(n / 2);
    return out;
}

} // namespace vrtest
