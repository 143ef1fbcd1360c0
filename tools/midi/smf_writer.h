// Writes small standard MIDI files (the player's tests, the demo game's
// placeholder music): tracks built event by event, and a header whose
// numbers a test may falsify.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace vrsmf {

// Variable-length quantity: 7 bits a byte, high bit = more follow.
inline std::string midiNumber(std::uint32_t value)
{
    std::string out(1, static_cast<char>(value & 0x7F));
    while (value >>= 7)
        out.insert(out.begin(), static_cast<char>(0x80 | (value & 0x7F)));
    return out;
}

inline std::string bigEndian(std::uint32_t value, int bytes)
{
    std::string out;
    for (int i = bytes - 1; i >= 0; --i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

class SmfTrack {
public:
    // Any bytes after a delta time (a status may be left out: running status).
    SmfTrack& raw(std::uint32_t delta, std::initializer_list<int> bytes)
    {
        data += midiNumber(delta);
        for (int b : bytes)
            data += static_cast<char>(b);
        return *this;
    }
    SmfTrack& noteOn(std::uint32_t delta, int channel, int note, int velocity = 100)
    {
        return raw(delta, {0x90 | channel, note, velocity});
    }
    SmfTrack& noteOff(std::uint32_t delta, int channel, int note) { return raw(delta, {0x80 | channel, note, 0x40}); }
    SmfTrack& control(std::uint32_t delta, int channel, int controller, int value)
    {
        return raw(delta, {0xB0 | channel, controller, value});
    }
    SmfTrack& program(std::uint32_t delta, int channel, int number) { return raw(delta, {0xC0 | channel, number}); }
    SmfTrack& tempo(std::uint32_t delta, std::uint32_t microsecondsPerQuarter)
    {
        data += midiNumber(delta) + "\xFF\x51\x03" + bigEndian(microsecondsPerQuarter, 3);
        return *this;
    }
    // F0, length, body (the body normally ends with F7).
    SmfTrack& sysex(std::uint32_t delta, const std::string& body)
    {
        data += midiNumber(delta) + '\xF0' + midiNumber(static_cast<std::uint32_t>(body.size())) + body;
        return *this;
    }
    SmfTrack& end(std::uint32_t delta = 0)
    {
        data += midiNumber(delta) + std::string("\xFF\x2F\x00", 3);
        return *this;
    }

    std::string data;
};

// "MThd", header length 6, format 1, the track count (the real one unless
// given), the division, then one "MTrk" chunk per track. A chunk length may
// be overridden to lie about its size.
inline std::string smfFile(unsigned division, const std::vector<SmfTrack>& tracks, int declaredTracks = -1,
                           std::vector<std::uint32_t> chunkLengths = {})
{
    std::string out = "MThd" + bigEndian(6, 4) + bigEndian(1, 2) +
                      bigEndian(declaredTracks < 0 ? static_cast<std::uint32_t>(tracks.size())
                                                   : static_cast<std::uint32_t>(declaredTracks),
                                2) +
                      bigEndian(division, 2);
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const std::uint32_t length =
            i < chunkLengths.size() ? chunkLengths[i] : static_cast<std::uint32_t>(tracks[i].data.size());
        out += "MTrk" + bigEndian(length, 4) + tracks[i].data;
    }
    return out;
}

} // namespace vrsmf
