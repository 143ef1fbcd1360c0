// The playing side of a block: its format rules and its mixing.
#include <cstring>

#include "vr/VrHeap.h"
#include "vr/VrWave.h"

namespace {

// Output runs at 44,100 Hz; any other accepted rate must lie between kLowestRate and kDoubledRate
// and is mixed by doubling.
constexpr DWORD kOutputRate = 44100;
constexpr DWORD kDoubledRate = 22050;
constexpr DWORD kLowestRate = 1000;

// Samples widened to signed 16-bit values.
template <int Bits>
inline std::int32_t widen(const BYTE* data, DWORD index)
{
    if constexpr (Bits == 16) {
        std::int16_t v;
        std::memcpy(&v, data + 2 * index, 2);
        return v;
    } else {
        // 8-bit samples are unsigned around 128; for example 200 becomes (200 − 128) × 256 =
        // 18,432, on the 16-bit scale.
        return (static_cast<std::int32_t>(data[index]) - 128) * 256;
    }
}

template <int Bits, int Channels>
inline void frameAt(const BYTE* data, DWORD k, std::int32_t& l, std::int32_t& r)
{
    l = widen<Bits>(data, k * Channels);
    // Mono puts its one sample on both sides.
    r = Channels == 2 ? widen<Bits>(data, k * Channels + 1) : l;
}

// Volume 256 is unity; at 128 a sample of 1000 adds 500.
template <bool Unity>
inline std::int32_t scaled(std::int32_t v, int volume)
{
    if constexpr (Unity)
        return v;
    else
        return (v * volume) >> 8;
}

template <int Bits, int Channels, bool Unity>
void mixFrames(const BYTE* data, DWORD frames, bool doubled, std::int32_t* acc, int vl, int vr)
{
    if (!doubled) {
        for (DWORD k = 0; k < frames; ++k) {
            std::int32_t l, r;
            frameAt<Bits, Channels>(data, k, l, r);
            acc[2 * k] += scaled<Unity>(l, vl);
            acc[2 * k + 1] += scaled<Unity>(r, vr);
        }
        return;
    }
    // Doubled by linear interpolation: input k goes to frame 2k, the average
    // of inputs k and k + 1 to frame 2k + 1, and the last input fills the
    // last two frames.
    std::int32_t l, r;
    if (frames == 0)
        return;
    frameAt<Bits, Channels>(data, 0, l, r);
    for (DWORD k = 0; k < frames; ++k) {
        std::int32_t nl = l, nr = r;
        if (k + 1 < frames)
            frameAt<Bits, Channels>(data, k + 1, nl, nr);
        // Each input frame writes two stereo output frames, four ints, so the accumulator needs 4
        // × frames entries.
        std::int32_t* out = acc + 4 * k;
        out[0] += scaled<Unity>(l, vl);
        out[1] += scaled<Unity>(r, vr);
        out[2] += scaled<Unity>((l + nl) >> 1, vl);
        out[3] += scaled<Unity>((r + nr) >> 1, vr);
        l = nl;
        r = nr;
    }
}

template <int Bits, int Channels>
void mixFormat(const BYTE* data, DWORD frames, bool doubled, std::int32_t* acc, int vl, int vr)
{
    // Unity on both sides takes the version without multiplications.
    if (vl == 256 && vr == 256)
        mixFrames<Bits, Channels, true>(data, frames, doubled, acc, vl, vr);
    else
        mixFrames<Bits, Channels, false>(data, frames, doubled, acc, vl, vr);
}

} // namespace

VrWaveLayerBuffer::VrWaveLayerBuffer()
    : data(nullptr), capacity(0), used(0), rate(0), channels(0), bits(0), factor(0), flags(0)
{
}

VrWaveLayerBuffer::~VrWaveLayerBuffer() { VrHeap::free(data); }

bool VrWaveLayerBuffer::formatFits(DWORD rate, DWORD bits, DWORD channels)
{
    return (channels == 1 || channels == 2) && (bits == 8 || bits == 16) &&
           (rate == kOutputRate || (rate >= kLowestRate && rate <= kDoubledRate));
}

DWORD VrWaveLayerBuffer::factorOf(DWORD rate, DWORD bits, DWORD channels)
{
    if (!formatFits(rate, bits, channels))
        return 0;
    // Output bytes per input byte: 22,050 Hz 8-bit mono gives (2/1) × (44,100/22,050) × (16/8) =
    // 8, and 44,100 Hz 16-bit stereo gives 1.
    return (2 / channels) * (kOutputRate / rate) * (16 / bits);
}

bool VrWaveLayerBuffer::isSilent(const BYTE* samples, DWORD length, DWORD bits)
{
    // 16-bit samples within ±10, or 8-bit ones within 126 to 130, count as silence, and mix skips
    // a silent block. An odd trailing byte of 16-bit data is not examined.
    if (bits == 16) {
        for (DWORD i = 0; i + 1 < length; i += 2) {
            std::int16_t v;
            std::memcpy(&v, samples + i, 2);
            if (v < -10 || v > 10)
                return false;
        }
        return true;
    }
    for (DWORD i = 0; i < length; ++i)
        if (samples[i] < 126 || samples[i] > 130)
            return false;
    return true;
}

int VrWaveLayerBuffer::mix(std::int32_t* accumulator, int volumeLeft, int volumeRight)
{
    if ((flags & kSilent) || !data || factor == 0)
        return 0;
    const DWORD frameBytes = channels * bits / 8;
    // A partial frame at the end of used is not mixed.
    const DWORD frames = used / frameBytes;
    const bool doubled = rate != kOutputRate;
    if (doubled)
        rate = kDoubledRate;
    if (bits == 16) {
        if (channels == 2)
            mixFormat<16, 2>(data, frames, doubled, accumulator, volumeLeft, volumeRight);
        else
            mixFormat<16, 1>(data, frames, doubled, accumulator, volumeLeft, volumeRight);
    } else {
        if (channels == 2)
            mixFormat<8, 2>(data, frames, doubled, accumulator, volumeLeft, volumeRight);
        else
            mixFormat<8, 1>(data, frames, doubled, accumulator, volumeLeft, volumeRight);
    }
    // 1 means something was mixed; 0 for a silent, empty or unsupported block lets the layer
    // report the sound as silent.
    return 1;
}
