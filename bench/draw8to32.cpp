// An 8-bit surface drawn onto a 32-bit one with a colour key and a blend
// level (the layer composition's inner loop, 640 x 480, half level, key 0),
// against SDL2's SDL_BlitSurface of the same pixels with the same colour key
// and alpha modulation 128.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include "ratio_reporter.h"

#include "vr/VrVSurface.h"
#include "vr/VrVSurface24.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

// Indexes x + y, so one pixel in 256 is the key.
void paint(VrVSurface& s)
{
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            s.pixelRow(y)[x] = static_cast<BYTE>(x + y);
        }
    }
    for (int i = 0; i < 256; ++i) {
        s.setEntry(i, i, 255 - i, i / 2);
    }
}

void BM_VrDrawTo32Keyed(benchmark::State& state)
{
    VrVSurface source(kWidth, kHeight);
    paint(source);
    VrVSurface24 target(kWidth, kHeight);
    for (auto _ : state) {
        source.drawTo32Keyed(target, 0, 0, 0, 0, kWidth, kHeight, 8, 0);
        benchmark::DoNotOptimize(target.bits);
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_VrDrawTo32Keyed);

void BM_SdlBlitKeyedAlpha(benchmark::State& state)
{
    VrVSurface pattern(kWidth, kHeight);
    paint(pattern);
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 8, SDL_PIXELFORMAT_INDEX8);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (source == nullptr || target == nullptr) {
        state.SkipWithError("SDL surfaces could not be made");
        return;
    }
    SDL_Color colours[256];
    for (int i = 0; i < 256; ++i) {
        const RGBQUAD& e = pattern.colourTable()[i];
        colours[i] = SDL_Color{e.rgbRed, e.rgbGreen, e.rgbBlue, 255};
    }
    SDL_SetPaletteColors(source->format->palette, colours, 0, 256);
    for (int y = 0; y < kHeight; ++y) {
        SDL_memcpy(static_cast<Uint8*>(source->pixels) + y * source->pitch, pattern.pixelRow(y), kWidth);
    }
    SDL_SetColorKey(source, SDL_TRUE, 0);
    SDL_SetSurfaceAlphaMod(source, 128);
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_BLEND);
    for (auto _ : state) {
        SDL_BlitSurface(source, nullptr, target, nullptr);
        benchmark::DoNotOptimize(target->pixels);
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
    SDL_FreeSurface(source);
    SDL_FreeSurface(target);
}
BENCHMARK(BM_SdlBlitKeyedAlpha);

}  // namespace

int main(int argc, char** argv)
{
    return vrbench::runAndPrintRatios(argc, argv, [](const vrbench::RatioReporter& r) {
        r.printRatio("keyed blend, SDL2 blit / drawTo32Keyed", "BM_SdlBlitKeyedAlpha", "BM_VrDrawTo32Keyed");
    });
}
