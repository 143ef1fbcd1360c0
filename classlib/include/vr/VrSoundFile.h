// Readers of sound file bytes: the head of a sound file (RIFF WAVE with PCM
// or IMA ADPCM data, or the one MP3 start the engine knows) and the IMA
// ADPCM block decoder. Both read only the bytes they are given.
#pragma once

#include <cstdint>

#include "platform/api.h"
#include "platform/win32_types.h"

namespace vr::sound {

constexpr DWORD kHeadBytes = 512;  // what a loader reads of a file's head
constexpr WORD kFormatPcm = 1;
constexpr WORD kFormatImaAdpcm = 17;

struct SoundHead {
    int kind = -1;  // VrWaveLayer::Kind: -1 not a sound the mixer can take
    DWORD formatTag = 0;
    DWORD channels = 0;
    DWORD rate = 0;
    DWORD bytesPerSecond = 0;
    DWORD blockAlign = 0;
    DWORD bitsPerSample = 0;
    DWORD samplesPerBlock = 0;  // per channel, from the block align
    DWORD dataSize = 0;         // cut to what the file holds
    DWORD dataStart = 0;
};

// `head`: the first `length` bytes of a file of `fileSize` bytes. The chunks
// are walked inside `head` only; a data chunk that does not begin there, a
// format chunk too short for its format, or a format the mixer cannot take
// gives kind -1.
VR_API SoundHead readSoundHead(const BYTE* head, DWORD length, DWORD fileSize);

// Frames (samples per channel) in one block of `blockAlign` bytes; 0 when
// no block fits that size.
VR_API DWORD imaAdpcmSamplesPerBlock(DWORD blockAlign, DWORD channels);
// Frames that `dataBytes` of data decode to: every full block, and a last
// partial block that holds its head.
VR_API DWORD imaAdpcmFrames(DWORD dataBytes, DWORD blockAlign, DWORD channels);
// Decodes `dataBytes` into `out` (imaAdpcmFrames × channels values,
// interleaved); returns the frames written.
VR_API DWORD decodeImaAdpcm(const BYTE* data, DWORD dataBytes, DWORD blockAlign, DWORD channels,
                            std::int16_t* out);

} // namespace vr::sound
