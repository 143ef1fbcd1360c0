// Writes small RIFF WAVE files (PCM) for tests that need sound files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vrtest {

inline void putLittleEndian(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// 16-bit samples, interleaved when there are two channels.
inline std::string waveFile(int channels, std::uint32_t rate, const std::vector<std::int16_t>& samples)
{
    std::string data;
    for (std::int16_t v : samples)
        putLittleEndian(data, static_cast<std::uint16_t>(v), 2);
    const auto blockAlign = static_cast<std::uint32_t>(channels * 2);
    std::string out = "RIFF";
    putLittleEndian(out, static_cast<std::uint32_t>(36 + data.size()), 4);
    out += "WAVEfmt ";
    putLittleEndian(out, 16, 4);
    putLittleEndian(out, 1, 2);  // PCM
    putLittleEndian(out, static_cast<std::uint32_t>(channels), 2);
    putLittleEndian(out, rate, 4);
    putLittleEndian(out, rate * blockAlign, 4);
    putLittleEndian(out, blockAlign, 2);
    putLittleEndian(out, 16, 2);
    out += "data";
    putLittleEndian(out, static_cast<std::uint32_t>(data.size()), 4);
    return out + data;
}

// `frames` stereo frames at 44,100 Hz, every sample `level`.
inline std::string steadyStereoWave(std::size_t frames, std::int16_t level)
{
    return waveFile(2, 44100, std::vector<std::int16_t>(frames * 2, level));
}

} // namespace vrtest
