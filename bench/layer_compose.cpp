// A full 640 x 480 frame of the layer viewport composed from 8 and from 48
// full-screen layers with colour keys and blend levels (the redraw of one
// dirty rectangle invalidated from outside the layers, so every layer is
// composed), against the same stack drawn with SDL2's SDL_BlitSurface
// (colour key, alpha modulation) and against copying the frame's bytes
// with memcpy; and the frame where only the top layer of 8 changes (it
// announces its new picture, the seven below stay still), in memcpys of
// the frame; the 8-layer frame again with each build of the blended row.
// The ratios are printed at the end.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "pixels.h"
#include "ratio_reporter.h"
#include "vr/VrLayerViewport.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

// Layer n: key n (one pixel in 256 is transparent), level 16 for the
// bottom layer and every third one, else 4 + n % 12.
int levelOf(int n)
{
    return n == 0 || n % 3 == 0 ? 16 : 4 + n % 12;
}

void paint(VrVSurface& s, int n)
{
    for (int y = 0; y < kHeight; ++y) {
        BYTE* row = s.pixelRow(y);
        for (int x = 0; x < kWidth; ++x) {
            row[x] = static_cast<BYTE>(x + y * 3 + n * 17);
        }
    }
    for (int i = 0; i < 256; ++i) {
        s.setEntry(i, (i + n) & 0xFF, (255 - i) & 0xFF, (i * 3 + n) & 0xFF);
    }
}

void setUp(VrLayerViewport& view, int layers)
{
    for (int n = 0; n < layers; ++n) {
        view.setLayer(n, kWidth, kHeight, 0, 0, kWidth, kHeight, 0, 0, kWidth, kHeight, 0, 0, n == 0 ? -2 : n,
                      levelOf(n), -1, 0);
        paint(view.layers[n].image, n);
        view.showLayer(n, 255, -1);
    }
}

void BM_LayerViewportCompose(benchmark::State& state)
{
    const int layers = static_cast<int>(state.range(0));
    VrLayerViewport view(nullptr, "bench", 0, 0, kWidth, kHeight);
    setUp(view, layers);
    const VrRect frame(0, 0, kWidth, kHeight);
    for (auto _ : state) {
        view.invalidate(frame, 0);
        benchmark::DoNotOptimize(view.surface.bits);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight * layers);
}
BENCHMARK(BM_LayerViewportCompose)->Arg(8)->Arg(48)->Unit(benchmark::kMillisecond);

// The same 8-layer frame with each build of the blended row this processor
// runs (the one above is the widest), so that a narrower machine's figure
// is seen here too.
void BM_LayerViewportComposeWithBuild(benchmark::State& state)
{
    const std::span<const vr::pixels::BlendPath> paths = vr::pixels::blendPaths();
    const auto build = static_cast<std::size_t>(state.range(0));
    if (build >= paths.size()) {
        state.SkipWithError("no such build on this processor");
        return;
    }
    state.SetLabel(paths[build].name);
    vr::pixels::selectBlendPath(&paths[build]);
    VrLayerViewport view(nullptr, "bench", 0, 0, kWidth, kHeight);
    setUp(view, 8);
    const VrRect frame(0, 0, kWidth, kHeight);
    for (auto _ : state) {
        view.invalidate(frame, 0);
        benchmark::DoNotOptimize(view.surface.bits);
        benchmark::ClobberMemory();
    }
    vr::pixels::selectBlendPath(nullptr);
}
BENCHMARK(BM_LayerViewportComposeWithBuild)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The top layer's picture changes every frame (one row of it is redrawn,
// and the whole picture announced); the seven below are still.
void BM_LayerViewportTopChanging(benchmark::State& state)
{
    constexpr int kLayers = 8;
    VrLayerViewport view(nullptr, "bench", 0, 0, kWidth, kHeight);
    setUp(view, kLayers);
    VrLayerSurface& top = view.layers[kLayers - 1];
    int frameNumber = 0;
    for (auto _ : state) {
        BYTE* row = top.image.pixelRow(frameNumber % kHeight);
        for (int x = 0; x < kWidth; ++x) {
            row[x] = static_cast<BYTE>(row[x] + 1);
        }
        ++frameNumber;
        top.image.onChanged(nullptr);
        benchmark::DoNotOptimize(view.surface.bits);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_LayerViewportTopChanging)->Unit(benchmark::kMillisecond);

void BM_SdlBlitStack(benchmark::State& state)
{
    const int layers = static_cast<int>(state.range(0));
    std::vector<SDL_Surface*> sources;
    for (int n = 0; n < layers; ++n) {
        VrVSurface pattern(kWidth, kHeight);
        paint(pattern, n);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 8, SDL_PIXELFORMAT_INDEX8);
        if (s == nullptr) {
            state.SkipWithError("SDL surfaces could not be made");
            return;
        }
        SDL_Color colours[256];
        for (int i = 0; i < 256; ++i) {
            const RGBQUAD& e = pattern.colourTable()[i];
            colours[i] = SDL_Color{e.rgbRed, e.rgbGreen, e.rgbBlue, 255};
        }
        SDL_SetPaletteColors(s->format->palette, colours, 0, 256);
        for (int y = 0; y < kHeight; ++y) {
            std::memcpy(static_cast<Uint8*>(s->pixels) + y * s->pitch, pattern.pixelRow(y), kWidth);
        }
        if (n != 0) {
            SDL_SetColorKey(s, SDL_TRUE, static_cast<Uint32>(n));
        }
        const int level = levelOf(n);
        SDL_SetSurfaceAlphaMod(s, static_cast<Uint8>(level >= 16 ? 255 : level * 16));
        SDL_SetSurfaceBlendMode(s, level >= 16 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        sources.push_back(s);
    }
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    for (auto _ : state) {
        for (SDL_Surface* s : sources) {
            SDL_BlitSurface(s, nullptr, target, nullptr);
        }
        benchmark::DoNotOptimize(target->pixels);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight * layers);
    for (SDL_Surface* s : sources) {
        SDL_FreeSurface(s);
    }
    SDL_FreeSurface(target);
}
BENCHMARK(BM_SdlBlitStack)->Arg(8)->Arg(48)->Unit(benchmark::kMillisecond);

void BM_MemcpyFrame(benchmark::State& state)
{
    std::vector<unsigned char> from(kWidth * kHeight * 4, 1), to(kWidth * kHeight * 4);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), to.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<long long>(to.size()));
}
BENCHMARK(BM_MemcpyFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return vrbench::runAndPrintRatios(argc, argv, [](const vrbench::RatioReporter& r) {
        r.printRatio("8 layers, SDL2 blits / composition", "BM_SdlBlitStack/8", "BM_LayerViewportCompose/8");
        r.printRatio("48 layers, SDL2 blits / composition", "BM_SdlBlitStack/48", "BM_LayerViewportCompose/48");
        r.printMultiple("8 layers, composition in memcpys of the frame", "BM_LayerViewportCompose/8",
                        "BM_MemcpyFrame");
        r.printMultiple("top of 8 changing, in memcpys of the frame", "BM_LayerViewportTopChanging",
                        "BM_MemcpyFrame");
        const std::span<const vr::pixels::BlendPath> paths = vr::pixels::blendPaths();
        for (std::size_t i = 0; i < paths.size(); ++i) {
            r.printRatio((std::string("8 layers, SDL2 blits / composition, ") + paths[i].name).c_str(),
                         "BM_SdlBlitStack/8", "BM_LayerViewportComposeWithBuild/" + std::to_string(i));
        }
    });
}
