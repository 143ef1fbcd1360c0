// Sound fixtures made by the tests: RIFF WAVE files of any format chunk,
// sample patterns, and the outside encoders (sox, lame) where installed.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "test_env.h"

namespace vrtest {

inline void put16(std::string& s, unsigned v)
{
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}
inline void put32(std::string& s, unsigned v)
{
    put16(s, v & 0xFFFF);
    put16(s, v >> 16);
}

// 16-bit samples as little-endian bytes.
inline std::string pcmBytes(const std::vector<std::int16_t>& samples)
{
    std::string s;
    for (std::int16_t v : samples)
        put16(s, static_cast<std::uint16_t>(v));
    return s;
}

// A format chunk body: tag, channels, rate, block align, bits, then `extra`.
inline std::string formatChunk(unsigned tag, unsigned channels, unsigned rate, unsigned blockAlign, unsigned bits,
                               const std::string& extra = {})
{
    std::string f;
    put16(f, tag);
    put16(f, channels);
    put32(f, rate);
    put32(f, rate * blockAlign);
    put16(f, blockAlign);
    put16(f, bits);
    return f + extra;
}

inline std::string chunk(const char* id, const std::string& body)
{
    std::string s = id;
    put32(s, static_cast<unsigned>(body.size()));
    s += body;
    if (body.size() & 1)
        s += '\0';
    return s;
}

inline std::string riffWave(const std::string& chunks)
{
    std::string s = "RIFF";
    put32(s, static_cast<unsigned>(4 + chunks.size()));
    return s + "WAVE" + chunks;
}

// A PCM WAVE file.
inline std::string pcmWave(unsigned channels, unsigned rate, unsigned bits, const std::string& data)
{
    return riffWave(chunk("fmt ", formatChunk(1, channels, rate, channels * bits / 8, bits)) + chunk("data", data));
}

// A tone that is never silent: frame i, channel c.
inline std::vector<std::int16_t> tone(std::size_t frames, unsigned channels)
{
    std::vector<std::int16_t> v;
    for (std::size_t i = 0; i < frames; ++i)
        for (unsigned c = 0; c < channels; ++c)
            v.push_back(static_cast<std::int16_t>(((i * (7 + c * 5)) % 2000) * 13 - 13000 + static_cast<int>(c)));
    return v;
}

// Samples that never repeat and are never silent, so any gap, repeat or
// reordering of a played sound shows.
inline std::vector<std::int16_t> noise(std::size_t frames, unsigned channels)
{
    std::vector<std::int16_t> v;
    std::uint32_t x = 12345;
    for (std::size_t i = 0; i < frames * channels; ++i) {
        x = x * 1664525u + 1013904223u;
        v.push_back(static_cast<std::int16_t>((x >> 16) | 0x4000));
    }
    return v;
}

inline bool haveTool(const char* name)
{
    return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

inline bool run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

} // namespace vrtest
