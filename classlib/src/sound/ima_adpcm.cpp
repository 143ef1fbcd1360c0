// IMA ADPCM blocks of the WAVE layout: per channel a 4-byte head (first
// sample, step index, a reserved byte), then 4-bit codes, low nibble first;
// stereo data comes in groups of 4 bytes of left codes and 4 of right ones.
#include "vr/VrSoundFile.h"

namespace vr::sound {

namespace {

// Indexed by the 4-bit code. The second half repeats the first, so the sign bit has no effect on
// the step index. Magnitudes 0-3 lower the index by 1; magnitudes 4-7 raise it by 2, 4, 6 or 8.
constexpr int kIndexTable[16] = {-1, -1, -1, -1, 2, 4, 6, 8, -1, -1, -1, -1, 2, 4, 6, 8};

// Step sizes for indexes 0..88, which is why every index is clamped to 88.
constexpr int kStepTable[89] = {
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,    28,
    31,    34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,   118,
    130,   143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,   494,
    544,   598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,
    2272,  2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,
    9493,  10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};

// One channel's decoder state: the last predicted sample and the step index. start() loads them
// from a block head, and next() turns one code into a sample.
struct Channel {
    int predicted;
    int index;

    void start(const BYTE* head)
    {
        // Bytes 0-1 hold the first sample as a signed little-endian value. Byte 2 is clamped so a
        // bad head cannot index past the step table.
        predicted = static_cast<std::int16_t>(head[0] | (head[1] << 8));
        index = head[2] > 88 ? 88 : head[2];
    }

    std::int16_t next(int code)
    {
        // The step is taken before the index moves, so this code is scaled by the old step.
        const int step = kStepTable[index];
        index += kIndexTable[code];
        index = index < 0 ? 0 : (index > 88 ? 88 : index);
        // The difference is step/8 plus step/4, step/2 and step for code bits 1, 2 and 4. For
        // example, step 16 and code 5 give 2 + 4 + 16 = 22; code 13 subtracts the same 22.
        int diff = step >> 3;
        if (code & 1)
            diff += step >> 2;
        if (code & 2)
            diff += step >> 1;
        if (code & 4)
            diff += step;
        predicted += (code & 8) ? -diff : diff;
        predicted = predicted < -32768 ? -32768 : (predicted > 32767 ? 32767 : predicted);
        return static_cast<std::int16_t>(predicted);
    }
};

// Frames held by a block of `bytes` (a full block or the partial last one):
// the head's sample and, after the heads, every whole code group.
DWORD framesIn(DWORD bytes, DWORD channels)
{
    // Mono 256 bytes: 252 code bytes give 1 + 504 = 505 frames. Stereo 2048 bytes: 2040 code bytes
    // make 255 groups, giving 1 + 2040 = 2041 frames. A stereo tail shorter than a group adds
    // nothing.
    const DWORD heads = 4 * channels;
    if (bytes < heads)
        return 0;
    const DWORD codes = bytes - heads;
    if (channels == 1)
        return 1 + 2 * codes;
    return 1 + 8 * (codes / 8);
}

DWORD decodeBlock(const BYTE* block, DWORD bytes, DWORD channels, std::int16_t* out)
{
    const DWORD frames = framesIn(bytes, channels);
    if (frames == 0)
        return 0;
    if (channels == 1) {
        Channel c;
        c.start(block);
        *out++ = static_cast<std::int16_t>(c.predicted);
        // Two samples per byte, low nibble first.
        for (DWORD i = 4; i < bytes; ++i) {
            *out++ = c.next(block[i] & 0x0F);
            *out++ = c.next(block[i] >> 4);
        }
        return frames;
    }
    Channel left, right;
    left.start(block);
    right.start(block + 4);
    // Output is interleaved: left samples at even positions, right at odd.
    out[0] = static_cast<std::int16_t>(left.predicted);
    out[1] = static_cast<std::int16_t>(right.predicted);
    std::int16_t* frame = out + 2;
    // Each 8-byte group yields 8 frames (16 samples); left code byte i gives frames 2i and 2i+1.
    // Bytes after the last whole group are skipped, matching framesIn.
    for (DWORD g = 8; g + 8 <= bytes; g += 8, frame += 16) {
        for (int i = 0; i < 4; ++i) {
            frame[4 * i] = left.next(block[g + i] & 0x0F);
            frame[4 * i + 2] = left.next(block[g + i] >> 4);
            frame[4 * i + 1] = right.next(block[g + 4 + i] & 0x0F);
            frame[4 * i + 3] = right.next(block[g + 4 + i] >> 4);
        }
    }
    return frames;
}

} // namespace

DWORD imaAdpcmSamplesPerBlock(DWORD blockAlign, DWORD channels)
{
    if (channels != 1 && channels != 2)
        return 0;
    // A stereo block is whole groups after the heads.
    if (blockAlign <= 4 * channels || (channels == 2 && (blockAlign - 8) % 8 != 0))
        return 0;
    // Mono 256: 505 frames per block.
    return framesIn(blockAlign, channels);
}

DWORD imaAdpcmFrames(DWORD dataBytes, DWORD blockAlign, DWORD channels)
{
    const DWORD perBlock = imaAdpcmSamplesPerBlock(blockAlign, channels);
    if (perBlock == 0)
        return 0;
    // Whole blocks plus the partial last one. With blockAlign 256 mono and 600 data bytes: 2 * 505
    // + framesIn(88) = 1010 + 169 = 1179.
    return (dataBytes / blockAlign) * perBlock + framesIn(dataBytes % blockAlign, channels);
}

DWORD decodeImaAdpcm(const BYTE* data, DWORD dataBytes, DWORD blockAlign, DWORD channels, std::int16_t* out)
{
    if (!data || imaAdpcmSamplesPerBlock(blockAlign, channels) == 0)
        return 0;
    DWORD frames = 0;
    for (DWORD pos = 0; pos < dataBytes; pos += blockAlign) {
        const DWORD bytes = dataBytes - pos < blockAlign ? dataBytes - pos : blockAlign;
        // Each block writes after the frames already decoded, so `out` must hold
        // imaAdpcmFrames(...) * channels samples.
        frames += decodeBlock(data + pos, bytes, channels, out + frames * channels);
    }
    return frames;
}

} // namespace vr::sound
