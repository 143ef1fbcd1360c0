// MCG decoding (megabytes of pixels a second) against zlib's inflate of the
// same pixels, in the same run: the decoder into a ready buffer as inflate
// fills one, and the whole reading into a new picture as the game does it. The picture is a 640 x 480 scene-like mix
// of flat areas, gradients and noise.
#include <benchmark/benchmark.h>

#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "lzss.h"
#include "picture_encode.h"
#include "ratio_reporter.h"
#include "vr/VrHeap.h"
#include "vr/VrImageReader.h"

namespace {

vrpic::Picture scene()
{
    vrpic::Picture picture;
    picture.width = 640;
    picture.height = 480;
    picture.pixels.resize(640 * 480);
    std::uint32_t seed = 12345;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            std::uint8_t value;
            if (y < 160)
                value = std::uint8_t(20 + y / 8);  // sky: flat bands
            else if (y < 320)
                value = std::uint8_t((x / 5 + y / 3) & 0xFF);  // gradients
            else {
                seed = seed * 1103515245u + 12345u;
                value = std::uint8_t(((seed >> 16) & 7) + 100);  // textured ground
            }
            picture.pixels[std::size_t(y) * 640 + std::size_t(x)] = value;
        }
    }
    picture.palette = vrpic::greyPalette();
    return picture;
}

const vrpic::Picture& thePicture()
{
    static const vrpic::Picture picture = scene();
    return picture;
}

// The pixels of an MCG file decoded into a buffer made ready beforehand, as
// zlib inflates into one below: the decoder alone.
void BM_McgDecodeIntoReadyBuffer(benchmark::State& state)
{
    const std::vector<std::uint8_t> file = vrpic::encodeMcg(thePicture());
    // Header, then the palette's 4-byte entries, then the compressed pixels.
    std::uint32_t entries = 0;
    std::memcpy(&entries, file.data() + 44, 4);
    const std::size_t offset = VrMcgReader::kHeaderBytes + 4 * std::size_t(entries);
    std::vector<std::uint8_t> out(thePicture().pixels.size());
    for (auto _ : state) {
        const std::size_t written = vr::pictures::lzssDecode(file.data() + offset, file.size() - offset, out.data(),
                                                             out.size(), vr::pictures::LzssLayout::mcg);
        benchmark::DoNotOptimize(written);
        benchmark::DoNotOptimize(out.data());
    }
    if (out != thePicture().pixels) {
        state.SkipWithError("the decoded pixels differ from the picture");
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(out.size()));
    state.counters["compressed"] = double(file.size());
}
BENCHMARK(BM_McgDecodeIntoReadyBuffer);

// The whole reading the game does: a new packed picture (header, palette,
// bottom-up rows) from the file's bytes, freed after each pass.
void BM_McgDecodeToNewPicture(benchmark::State& state)
{
    const std::vector<std::uint8_t> file = vrpic::encodeMcg(thePicture());
    for (auto _ : state) {
        SIZE_T size = 0;
        void* packed = VrMcgReader::decode(file.data(), file.size(), size);
        benchmark::DoNotOptimize(packed);
        VrHeap::free(packed);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(thePicture().pixels.size()));
}
BENCHMARK(BM_McgDecodeToNewPicture);

void BM_ZlibInflate(benchmark::State& state)
{
    const std::vector<std::uint8_t>& pixels = thePicture().pixels;
    uLongf packedSize = compressBound(uLong(pixels.size()));
    std::vector<Bytef> packed(packedSize);
    compress2(packed.data(), &packedSize, pixels.data(), uLong(pixels.size()), Z_DEFAULT_COMPRESSION);
    std::vector<Bytef> out(pixels.size());
    for (auto _ : state) {
        uLongf outSize = uLongf(out.size());
        uncompress(out.data(), &outSize, packed.data(), packedSize);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(pixels.size()));
    state.counters["compressed"] = double(packedSize);
}
BENCHMARK(BM_ZlibInflate);

} // namespace

int main(int argc, char** argv)
{
    return vrbench::runAndPrintRatios(argc, argv, [](const vrbench::RatioReporter& r) {
        r.printRatio("MCG into a ready buffer, zlib inflate / MCG", "BM_ZlibInflate", "BM_McgDecodeIntoReadyBuffer");
        r.printRatio("MCG to a new picture, zlib inflate / MCG", "BM_ZlibInflate", "BM_McgDecodeToNewPicture");
    });
}
