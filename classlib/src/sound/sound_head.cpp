// The head of a sound file: a bounded walk over the RIFF chunks in the bytes
// read, or the MP3 frame header the engine starts on.
#include <cstring>

#include "vr/VrSoundFile.h"
#include "vr/VrWave.h"

namespace vr::sound {

namespace {

DWORD le32(const BYTE* p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<DWORD>(p[3]) << 24);
}
DWORD le16(const BYTE* p) { return static_cast<DWORD>(p[0] | (p[1] << 8)); }

// MPEG-1 Layer III, no CRC, 128 kbit/s, 44,100 Hz, padded.
constexpr BYTE kMp3Start[3] = {0xFF, 0xFB, 0x92};

// Fields of the format chunk; false when the chunk is too short for its
// format or the format cannot be mixed.
bool readFormat(const BYTE* body, DWORD length, SoundHead& out)
{
    if (length < 16)
        return false;
    out.formatTag = le16(body);
    out.channels = le16(body + 2);
    out.rate = le32(body + 4);
    out.bytesPerSecond = le32(body + 8);
    out.blockAlign = le16(body + 12);
    out.bitsPerSample = le16(body + 14);
    if (out.formatTag == kFormatPcm) {
        out.kind = VrWaveLayer::kPcm;
        return VrWaveLayerBuffer::formatFits(out.rate, out.bitsPerSample, out.channels);
    }
    if (out.formatTag == kFormatImaAdpcm) {
        // The extra size and samples per block follow.
        if (length < 20 || out.bitsPerSample != 4)
            return false;
        out.kind = VrWaveLayer::kImaAdpcm;
        out.samplesPerBlock = imaAdpcmSamplesPerBlock(out.blockAlign, out.channels);
        return out.samplesPerBlock != 0 && VrWaveLayerBuffer::formatFits(out.rate, 16, out.channels);
    }
    return false;
}

} // namespace

SoundHead readSoundHead(const BYTE* head, DWORD length, DWORD fileSize)
{
    SoundHead out;
    if (!head)
        return out;
    if (length > fileSize)
        length = fileSize;
    if (length >= 3 && std::memcmp(head, kMp3Start, 3) == 0) {
        out.kind = VrWaveLayer::kMp3;
        out.dataSize = fileSize;
        return out;
    }
    if (length < 12 || std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0)
        return out;
    bool haveFormat = false;
    DWORD pos = 12;
    while (length - pos >= 8) {
        const BYTE* chunk = head + pos;
        const DWORD chunkLength = le32(chunk + 4);
        const DWORD room = length - pos - 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (haveFormat || chunkLength > room || !readFormat(chunk + 8, chunkLength, out))
                return SoundHead{};
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat)
                return SoundHead{};
            out.dataStart = pos + 8;
            const DWORD present = fileSize - out.dataStart;
            out.dataSize = chunkLength < present ? chunkLength : present;
            return out;
        }
        // Chunks are padded to an even length.
        const DWORD step = 8 + chunkLength + (chunkLength & 1);
        if (chunkLength > room || step > length - pos)
            break;
        pos += step;
    }
    return SoundHead{};
}

} // namespace vr::sound
