// Internal: the RIFF WAVE reader of the CD track files. A bounded walk over
// the chunks of bytes in memory; nothing outside them is ever read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "resample.h"

namespace platform::audio {

struct WaveData {
    PcmFormat format;
    const std::uint8_t* samples = nullptr;  // inside the given bytes
    std::size_t frames = 0;                 // whole frames only
};

// PCM, 1 or 2 channels, 8 or 16 bits, 1,000 to 192,000 Hz; a data chunk
// longer than the file is cut to what is there. Nothing for anything else.
std::optional<WaveData> parseWave(const std::uint8_t* data, std::size_t size);

} // namespace platform::audio
