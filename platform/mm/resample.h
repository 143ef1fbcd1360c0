// Internal: PCM frames in the formats the devices take, and the one rate
// conversion (linear interpolation to the output rate) that the wave device
// and the CD tracks share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "output.h"

namespace platform::audio {

struct PcmFormat {
    int channels = 2;  // 1 or 2
    int bits = 16;     // 8 or 16
    DWORD rate = kOutputRate;
    std::size_t frameBytes() const { return static_cast<std::size_t>(channels * bits / 8); }
};

// One frame widened to signed 16-bit values (8-bit samples are unsigned).
inline void readFrame(const std::uint8_t* p, const PcmFormat& f, std::int32_t& left, std::int32_t& right)
{
    if (f.bits == 8) {
        left = (static_cast<std::int32_t>(p[0]) - 128) * 256;
        right = f.channels == 2 ? (static_cast<std::int32_t>(p[1]) - 128) * 256 : left;
    } else {
        left = static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
        right = f.channels == 2 ? static_cast<std::int16_t>(static_cast<std::uint16_t>(p[2] | (p[3] << 8))) : left;
    }
}

// Position between two input frames, counted in 1/kOutputRate of a frame.
// At the output rate it never leaves 0, so samples pass unchanged.
struct RateStepper {
    DWORD rate = kOutputRate;
    DWORD phase = 0;

    std::int32_t interpolate(std::int32_t a, std::int32_t b) const
    {
        return a + static_cast<std::int32_t>(static_cast<std::int64_t>(b - a) * phase / kOutputRate);
    }
    // One output frame on: the number of input frames passed.
    DWORD step()
    {
        phase += rate;
        const DWORD n = phase / kOutputRate;
        phase %= kOutputRate;
        return n;
    }
};

// Output frames that `frames` input frames at `rate` become.
inline std::uint64_t convertedFrames(std::uint64_t frames, DWORD rate)
{
    return (frames * kOutputRate + rate - 1) / rate;
}

// A whole block of PCM to the output format (stereo, 16 bits, output rate);
// after the last input frame the interpolation holds it.
std::vector<std::int16_t> convertToOutput(const std::uint8_t* data, std::size_t frames, const PcmFormat& format);

} // namespace platform::audio
