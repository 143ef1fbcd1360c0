// An 8-bit section drawn into a 32-bit one (640 x 480, SRCCOPY through the
// colour table), against copying the same number of destination bytes with
// memcpy: the floor any blit of that size stands on.
#include <benchmark/benchmark.h>

#include <cstring>
#include "ratio_reporter.h"
#include <vector>

#include "platform/gdi.h"

namespace {

// Owns a 640 x 480 DIB section of the given depth, selected into its own memory DC, so BitBlt can
// read or write it while `pixels` points at its bits.
constexpr int kWidth = 640;
constexpr int kHeight = 480;

struct Section {
    Section(int bits)
    {
        // Room is always made for 256 table entries; with biClrUsed 0, an 8-bit section takes all
        // 2^8 = 256 of them.
        std::vector<unsigned char> block(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
        auto* info = reinterpret_cast<BITMAPINFO*>(block.data());
        info->bmiHeader = BITMAPINFOHEADER{40, kWidth, kHeight, 1, static_cast<WORD>(bits), BI_RGB, 0, 0, 0, 0, 0};
        auto* table = reinterpret_cast<RGBQUAD*>(block.data() + sizeof(BITMAPINFOHEADER));
        for (int i = 0; i < 256; ++i)
            table[i] = RGBQUAD{static_cast<BYTE>(i), static_cast<BYTE>(255 - i), static_cast<BYTE>(i / 2), 0};
        bitmap = CreateDIBSection(nullptr, info, DIB_RGB_COLORS, &pixels, nullptr, 0);
        dc = CreateCompatibleDC(nullptr);
        old = SelectObject(dc, bitmap);
    }
    ~Section()
    {
        // The original object goes back into the DC first, so the bitmap is no longer selected
        // when the DC and then the bitmap are deleted.
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
    HBITMAP bitmap = nullptr;
    void* pixels = nullptr;
    HDC dc = nullptr;
    HGDIOBJ old = nullptr;
};

void eightToThirtyTwo(benchmark::State& state)
{
    Section source(8);
    Section dest(32);
    // A 640-byte row needs no padding to 4 bytes, so the 8-bit bits are one run of 307,200 bytes;
    // i * 7 is cut to its low byte.
    auto* p = static_cast<unsigned char*>(source.pixels);
    for (int i = 0; i < kWidth * kHeight; ++i)
        p[i] = static_cast<unsigned char>(i * 7);
    for (auto _ : state) {
        BitBlt(dest.dc, 0, 0, kWidth, kHeight, source.dc, 0, 0, SRCCOPY);
        benchmark::DoNotOptimize(dest.pixels);
        benchmark::ClobberMemory();
    }
    // Bytes are counted at the 32-bit destination's size: 640 * 480 * 4 = 1,228,800 a pass, the
    // same amount memcpyReference copies.
    state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 4);
}
BENCHMARK(eightToThirtyTwo);

void memcpyReference(benchmark::State& state)
{
    std::vector<unsigned char> from(kWidth * kHeight * 4, 1), to(kWidth * kHeight * 4);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), to.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<long long>(to.size()));
}
BENCHMARK(memcpyReference);

} // namespace

int main(int argc, char** argv)
{
    return vrbench::runAndPrintRatios(argc, argv, [](const vrbench::RatioReporter& r) {
        r.printMultiple("8 to 32 bits, in memcpys of the bytes", "eightToThirtyTwo", "memcpyReference");
    });
}
