#include "pixels.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace vr::pixels {


bool clip(Block& b, int destinationWidth, int destinationHeight, int sourceWidth, int sourceHeight)
{
    if (b.x < 0 || b.sourceX < 0) {
        const int shift = -std::min(b.x, b.sourceX);
        b.x += shift;
        b.sourceX += shift;
        b.width -= shift;
    }
    if (b.y < 0 || b.sourceY < 0) {
        const int shift = -std::min(b.y, b.sourceY);
        b.y += shift;
        b.sourceY += shift;
        b.height -= shift;
    }
    if (b.width <= 0 || b.height <= 0 || b.x >= destinationWidth || b.sourceX >= sourceWidth ||
        b.y >= destinationHeight || b.sourceY >= sourceHeight) {
        return false;
    }
    // In 64 bits: a huge width must not wrap past the edge.
    b.width = static_cast<int>(std::min<long long>(static_cast<long long>(b.x) + b.width, destinationWidth) - b.x);
    b.width = static_cast<int>(std::min<long long>(static_cast<long long>(b.width) + b.sourceX, sourceWidth) -
                               b.sourceX);
    b.height =
        static_cast<int>(std::min<long long>(static_cast<long long>(b.y) + b.height, destinationHeight) - b.y);
    b.height = static_cast<int>(std::min<long long>(static_cast<long long>(b.height) + b.sourceY, sourceHeight) -
                                b.sourceY);
    return b.width > 0 && b.height > 0;
}

void copyRow8(BYTE* destination, const BYTE* source, int count, int key)
{
    if (key < 0) {
        std::memmove(destination, source, static_cast<size_t>(count));
        return;
    }
    const BYTE k = static_cast<BYTE>(key);
    for (int i = 0; i < count; ++i) {
        const BYTE v = source[i];
        destination[i] = v != k ? v : destination[i];
    }
}

void prepareBlend(BlendColours& colours, const RGBQUAD* table, int level, int key)
{
    colours.level = level;
    colours.keep = static_cast<std::uint32_t>(16 - level);
    colours.key = key >= 0 && key <= 255 ? static_cast<std::uint32_t>(key) : 256u;
    static_assert(sizeof(RGBQUAD) == 4);
    std::memcpy(colours.entries, table, sizeof colours.entries);
}

namespace {

// The row for every build, in loops without branches. A blended row goes
// in chunks: first each pixel's entry, or the pixel below itself where the
// key leaves it (mixing a pixel with itself gives it back unchanged), then
// every byte mixed as (below x (16 - level) + entry x level) >> 4.
[[gnu::always_inline]] inline void blendRowBody(std::uint32_t* __restrict destination,
                                                const BYTE* __restrict source, int count,
                                                const BlendColours& colours)
{
    const std::uint32_t* __restrict table = colours.entries;
    const std::uint32_t key = colours.key;
    if (key > 255 && colours.level >= 16) {
        for (int i = 0; i < count; ++i) {
            destination[i] = table[source[i]];
        }
        return;
    }
    if (colours.level >= 16) {
        for (int i = 0; i < count; ++i) {
            const std::uint32_t v = source[i];
            const std::uint32_t below = destination[i];
            const std::uint32_t e = table[v];
            destination[i] = v == key ? below : e;
        }
        return;
    }
    constexpr int kChunk = 256;
    alignas(64) std::uint32_t above[kChunk];
    const auto keep = static_cast<std::uint16_t>(colours.keep);
    const auto weight = static_cast<std::uint16_t>(colours.level);
    for (int start = 0; start < count; start += kChunk) {
        const int n = count - start < kChunk ? count - start : kChunk;
        std::uint32_t* row = destination + start;
        const BYTE* __restrict indexes = source + start;
        for (int i = 0; i < n; ++i) {
            const std::uint32_t v = indexes[i];
            const std::uint32_t below = row[i];
            const std::uint32_t e = table[v];
            above[i] = v == key ? below : e;
        }
        BYTE* bytes = reinterpret_cast<BYTE*>(row);
        const BYTE* __restrict mixed = reinterpret_cast<const BYTE*>(above);
        for (int i = 0; i < n * 4; ++i) {
            const auto sum = static_cast<std::uint16_t>(bytes[i] * keep + mixed[i] * weight);
            bytes[i] = static_cast<BYTE>(sum >> 4);
        }
    }
}

void blendRowBaseline(std::uint32_t* destination, const BYTE* source, int count, const BlendColours& colours)
{
    blendRowBody(destination, source, count, colours);
}

#if defined(__x86_64__) && defined(__GNUC__)
#define VR_PIXELS_X86 1

[[gnu::target("avx2")]] void blendRowAvx2(std::uint32_t* destination, const BYTE* source, int count,
                                          const BlendColours& colours)
{
    blendRowBody(destination, source, count, colours);
}

#endif

struct Paths {
    BlendPath list[2];
    std::size_t count = 0;
};

Paths findPaths()
{
    Paths paths;
    paths.list[paths.count++] = {"baseline", blendRowBaseline};
#ifdef VR_PIXELS_X86
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2")) {
        paths.list[paths.count++] = {"avx2", blendRowAvx2};
    }
#endif
    return paths;
}

const Paths& availablePaths()
{
    static const Paths paths = findPaths();
    return paths;
}

}  // namespace

std::span<const BlendPath> blendPaths()
{
    const Paths& paths = availablePaths();
    return {paths.list, paths.count};
}

namespace {

std::atomic<BlendPath::Row> chosenRow{nullptr};

}  // namespace

void selectBlendPath(const BlendPath* path)
{
    chosenRow.store(path != nullptr ? path->row : nullptr, std::memory_order_relaxed);
}

void blendRow32(BYTE* destination, const BYTE* source, int count, const BlendColours& colours)
{
    static const BlendPath::Row widest = availablePaths().list[availablePaths().count - 1].row;
    const BlendPath::Row chosen = chosenRow.load(std::memory_order_relaxed);
    (chosen != nullptr ? chosen : widest)(reinterpret_cast<std::uint32_t*>(destination), source, count, colours);
}

}  // namespace vr::pixels
