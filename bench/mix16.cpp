// Sixteen layers mixed into one output buffer, against SDL2's own mixer
// (SDL_MixAudioFormat) adding the same sixteen layers; and IMA ADPCM
// decoding, against copying the bytes it produces. The counter `audio_s` is
// seconds of sound handled per second.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include "ratio_reporter.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/audio.h"
#include "vr/VrSoundFile.h"
#include "vr/VrWave.h"

namespace {

constexpr int kLayers = 16;
// One frame of 16-bit stereo is 4 bytes, so this is the number of frames in one output buffer.
constexpr DWORD kFrames = VrWave::kBufferBytes / 4;

// A linear congruential sequence for each seed; seed >> 20 keeps 12 bits, so every sample lies in
// 0 to 4095.
std::vector<std::int16_t> noise(std::size_t count, std::uint32_t seed)
{
    std::vector<std::int16_t> v(count);
    for (auto& s : v) {
        seed = seed * 1664525u + 1013904223u;
        s = static_cast<std::int16_t>(seed >> 20);  // quiet enough that sixteen rarely clip
    }
    return v;
}

// A wave whose sixteen layers loop one block each of `rate`, `channels`.
std::unique_ptr<VrWave> loopingLayers(DWORD rate, DWORD channels)
{
    platform::audio::selectBackend(platform::audio::Backend::Test);
    auto wave = std::make_unique<VrWave>();
    for (int i = 0; i < kLayers; ++i) {
        auto* block = new VrWaveLayerBuffer;
        const DWORD factor = VrWaveLayerBuffer::factorOf(rate, 16, channels);
        // The sample count is kBufferBytes divided by the factor for this format, then by 2 for
        // the bytes in a 16-bit sample; fillFromMemory takes it back as bytes.
        const auto samples = noise(VrWave::kBufferBytes / factor / 2, 77 + i);
        block->fillFromMemory(samples.data(), static_cast<DWORD>(samples.size() * 2), rate, 16, channels);
        VrWaveLayer& layer = wave->layers[i];
        // The one block goes both into the layer's blocks and into its ready list.
        layer.blocks.pushBack(block, 1);
        layer.ready.pushBack(block, 0);
        layer.kind = VrWaveLayer::kPcm;
        layer.flags = VrWaveLayer::kPlaying | VrWaveLayer::kLoop;
    }
    return wave;
}

void mixLayers(benchmark::State& state, DWORD rate, DWORD channels)
{
    auto wave = loopingLayers(rate, channels);
    std::vector<char> out(VrWave::kBufferBytes);
    WAVEHDR header{};
    header.lpData = out.data();
    for (auto _ : state) {
        // The length is set again before each pass, so every call is offered a whole buffer
        // whatever mixBuffer leaves in the header.
        header.dwBufferLength = VrWave::kBufferBytes;
        benchmark::DoNotOptimize(wave->mixBuffer(&header));
        benchmark::ClobberMemory();
    }
    // Each pass is kFrames / 44100 seconds of output; kIsIterationInvariantRate multiplies this by
    // the iterations and divides by the time, giving seconds of sound per second.
    state.counters["audio_s"] =
        benchmark::Counter(static_cast<double>(kFrames) / 44100.0, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_Mix16Stereo44100(benchmark::State& state) { mixLayers(state, 44100, 2); }
void BM_Mix16Mono22050(benchmark::State& state) { mixLayers(state, 22050, 1); }

// Sixteen layers of the same noise, added by SDL into one stereo buffer of kFrames frames at full
// volume.
void BM_SdlMixAudioFormat16(benchmark::State& state)
{
    std::vector<std::vector<std::int16_t>> layers;
    for (int i = 0; i < kLayers; ++i)
        layers.push_back(noise(kFrames * 2, 77 + i));
    std::vector<std::int16_t> out(kFrames * 2);
    for (auto _ : state) {
        // Silence comes first, so each pass sums the same sixteen layers instead of adding onto
        // the last pass's result.
        std::memset(out.data(), 0, out.size() * 2);
        for (const auto& l : layers)
            SDL_MixAudioFormat(reinterpret_cast<Uint8*>(out.data()), reinterpret_cast<const Uint8*>(l.data()),
                               AUDIO_S16SYS, static_cast<Uint32>(out.size() * 2), SDL_MIX_MAXVOLUME);
        benchmark::ClobberMemory();
    }
    state.counters["audio_s"] =
        benchmark::Counter(static_cast<double>(kFrames) / 44100.0, benchmark::Counter::kIsIterationInvariantRate);
}

// One second of stereo 22,050 Hz IMA ADPCM in blocks of 1,024 bytes.
struct ImaSecond {
    static constexpr DWORD kAlign = 1024;
    ImaSecond()
    {
        const DWORD perBlock = vr::sound::imaAdpcmSamplesPerBlock(kAlign, 2);
        // Rounded up so the blocks cover at least 22,050 frames; were perBlock 1,000, that would
        // be 23 blocks.
        const DWORD blocks = (22050 + perBlock - 1) / perBlock;
        // noise gives blocks * kAlign / 2 16-bit values, exactly blocks * kAlign bytes, which
        // become the coded data as they are: the decoder is timed on noise, not on encoded sound.
        auto bytes = noise(blocks * kAlign / 2, 5);
        coded.assign(reinterpret_cast<BYTE*>(bytes.data()), reinterpret_cast<BYTE*>(bytes.data()) + blocks * kAlign);
        frames = vr::sound::imaAdpcmFrames(static_cast<DWORD>(coded.size()), kAlign, 2);
        // Two 16-bit samples a frame for the stereo output.
        pcm.resize(frames * 2);
    }
    std::vector<BYTE> coded;
    DWORD frames = 0;
    std::vector<std::int16_t> pcm;
};

void BM_ImaAdpcmDecode(benchmark::State& state)
{
    ImaSecond s;
    for (auto _ : state) {
        benchmark::DoNotOptimize(vr::sound::decodeImaAdpcm(s.coded.data(), static_cast<DWORD>(s.coded.size()),
                                                           ImaSecond::kAlign, 2, s.pcm.data()));
        benchmark::ClobberMemory();
    }
    // Seconds at 22,050 Hz of what one pass decodes.
    state.counters["audio_s"] =
        benchmark::Counter(static_cast<double>(s.frames) / 22050.0, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_CopyOfTheDecodedBytes(benchmark::State& state)
{
    ImaSecond s;
    std::vector<std::int16_t> source(s.pcm.size(), 3);
    for (auto _ : state) {
        // Copies as many bytes as the decoder's output buffer holds, so the two runs move the same
        // amount.
        std::memcpy(s.pcm.data(), source.data(), source.size() * 2);
        benchmark::ClobberMemory();
    }
    state.counters["audio_s"] =
        benchmark::Counter(static_cast<double>(s.frames) / 22050.0, benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

BENCHMARK(BM_Mix16Stereo44100);
BENCHMARK(BM_Mix16Mono22050);
BENCHMARK(BM_SdlMixAudioFormat16);
BENCHMARK(BM_ImaAdpcmDecode);
BENCHMARK(BM_CopyOfTheDecodedBytes);
int main(int argc, char** argv)
{
    return vrbench::runAndPrintRatios(argc, argv, [](const vrbench::RatioReporter& r) {
        // The ratio is above 1 when mixBuffer beats SDL; only the stereo 44,100 Hz mix is
        // compared.
        r.printRatio("16 layers, SDL2 mixer / mix", "BM_SdlMixAudioFormat16", "BM_Mix16Stereo44100");
        // Decode time is expressed in copies of its output bytes.
        r.printMultiple("IMA ADPCM, in copies of its output", "BM_ImaAdpcmDecode", "BM_CopyOfTheDecodedBytes");
    });
}
