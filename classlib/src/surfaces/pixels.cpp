#include "pixels.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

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
    for (int i = 0; i < 256; ++i) {
        colours.planes[0][i] = table[i].rgbBlue;
        colours.planes[1][i] = table[i].rgbGreen;
        colours.planes[2][i] = table[i].rgbRed;
        colours.planes[3][i] = table[i].rgbReserved;
    }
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

// 8 pixels a step: the entries gathered, each byte mixed as below x keep +
// entry x level in one multiply-add of unsigned by signed bytes, and the
// pixel below kept where the index is the key.
[[gnu::target("avx2")]] void blendRowAvx2(std::uint32_t* destination, const BYTE* source, int count,
                                          const BlendColours& colours)
{
    const int whole = count & ~7;
    const auto* table = reinterpret_cast<const int*>(colours.entries);
    const __m256i key = _mm256_set1_epi32(static_cast<int>(colours.key));
    const bool mixed = colours.level < 16;
    const __m256i weights = _mm256_set1_epi16(static_cast<short>((colours.level << 8) | colours.keep));
    for (int i = 0; i < whole; i += 8) {
        std::uint64_t eight;
        std::memcpy(&eight, source + i, sizeof eight);
        const __m256i indexes = _mm256_cvtepu8_epi32(_mm_cvtsi64_si128(static_cast<long long>(eight)));
        __m256i out = _mm256_i32gather_epi32(table, indexes, 4);
        auto* row = reinterpret_cast<__m256i*>(destination + i);
        const __m256i below = _mm256_loadu_si256(row);
        if (mixed) {
            const __m256i low =
                _mm256_srli_epi16(_mm256_maddubs_epi16(_mm256_unpacklo_epi8(below, out), weights), 4);
            const __m256i high =
                _mm256_srli_epi16(_mm256_maddubs_epi16(_mm256_unpackhi_epi8(below, out), weights), 4);
            out = _mm256_packus_epi16(low, high);
        }
        out = _mm256_blendv_epi8(out, below, _mm256_cmpeq_epi32(indexes, key));
        _mm256_storeu_si256(row, out);
    }
    blendRowBody(destination + whole, source + whole, count - whole, colours);
}

// Position 16L + 4k + j of the looked-up planes holds pixel 16k + 4L + j:
// after the unpacks, word register k holds pixels 16k to 16k + 15 in order.
struct UnpackOrder {
    alignas(64) std::uint8_t at[64];
    constexpr UnpackOrder() : at{}
    {
        for (int l = 0; l < 4; ++l) {
            for (int k = 0; k < 4; ++k) {
                for (int j = 0; j < 4; ++j) {
                    at[16 * l + 4 * k + j] = static_cast<std::uint8_t>(16 * k + 4 * l + j);
                }
            }
        }
    }
};
constexpr UnpackOrder kUnpackOrder;

// One byte of 64 entries: indexes below 128 from the first two registers,
// the others from the last two, chosen by the index's top bit.
[[gnu::target("avx512f,avx512bw,avx512vbmi"), gnu::always_inline]] inline __m512i lookUp(
    __m512i indexes, __mmask64 upper, const std::uint8_t* plane)
{
    const auto* table = reinterpret_cast<const __m512i*>(plane);
    const __m512i fromLow = _mm512_permutex2var_epi8(_mm512_load_si512(table), indexes, _mm512_load_si512(table + 1));
    const __m512i fromHigh =
        _mm512_permutex2var_epi8(_mm512_load_si512(table + 2), indexes, _mm512_load_si512(table + 3));
    return _mm512_mask_blend_epi8(upper, fromLow, fromHigh);
}

// 16 pixels of entries onto the row: mixed with what is there unless the
// level is 16, pixels equal to the key left out.
[[gnu::target("avx512f,avx512bw,avx512vbmi"), gnu::always_inline]] inline void put(std::uint32_t* row,
                                                                                   __m512i entries,
                                                                                   __mmask16 shown, bool mixed,
                                                                                   __m512i weights)
{
    if (mixed) {
        const __m512i below = _mm512_loadu_si512(row);
        const __m512i low = _mm512_srli_epi16(_mm512_maddubs_epi16(_mm512_unpacklo_epi8(below, entries), weights), 4);
        const __m512i high =
            _mm512_srli_epi16(_mm512_maddubs_epi16(_mm512_unpackhi_epi8(below, entries), weights), 4);
        entries = _mm512_packus_epi16(low, high);
    }
    _mm512_mask_storeu_epi32(row, shown, entries);
}

// 64 pixels a step. Each byte of the 64 entries comes from its plane with
// two two-register byte permutations and a select (lookUp); the four planes
// are interleaved into words by byte and word unpacks, which work within
// 128-bit lanes, so the indexes are first put in the order that makes the
// words come out in pixel order. Each byte is mixed as below x keep +
// entry x level in one multiply-add of unsigned by signed bytes; pixels
// equal to the key are left out of the stores.
[[gnu::target("avx512f,avx512bw,avx512vbmi")]] void blendRowAvx512Vbmi(std::uint32_t* destination,
                                                                       const BYTE* source, int count,
                                                                       const BlendColours& colours)
{
    const int whole = count & ~63;
    const bool keyed = colours.key <= 255;
    const bool mixed = colours.level < 16;
    const __m512i key = _mm512_set1_epi8(static_cast<char>(colours.key & 0xFF));
    const __m512i weights = _mm512_set1_epi16(static_cast<short>((colours.level << 8) | colours.keep));
    const __m512i reorder = _mm512_load_si512(reinterpret_cast<const __m512i*>(kUnpackOrder.at));
    for (int start = 0; start < whole; start += 64) {
        const __m512i indexes = _mm512_loadu_si512(source + start);
        const __mmask64 shown = keyed ? _mm512_cmpneq_epi8_mask(indexes, key) : ~__mmask64{0};
        // (The two-source permutation: positions below 64 take from the first.)
        const __m512i ordered = _mm512_permutex2var_epi8(indexes, reorder, indexes);
        const __mmask64 upper = _mm512_movepi8_mask(ordered);
        const __m512i blue = lookUp(ordered, upper, colours.planes[0]);
        const __m512i green = lookUp(ordered, upper, colours.planes[1]);
        const __m512i red = lookUp(ordered, upper, colours.planes[2]);
        const __m512i rest = lookUp(ordered, upper, colours.planes[3]);
        const __m512i blueGreenLow = _mm512_unpacklo_epi8(blue, green);
        const __m512i blueGreenHigh = _mm512_unpackhi_epi8(blue, green);
        const __m512i redRestLow = _mm512_unpacklo_epi8(red, rest);
        const __m512i redRestHigh = _mm512_unpackhi_epi8(red, rest);
        std::uint32_t* row = destination + start;
        put(row, _mm512_unpacklo_epi16(blueGreenLow, redRestLow), static_cast<__mmask16>(shown), mixed, weights);
        put(row + 16, _mm512_unpackhi_epi16(blueGreenLow, redRestLow), static_cast<__mmask16>(shown >> 16), mixed,
            weights);
        put(row + 32, _mm512_unpacklo_epi16(blueGreenHigh, redRestHigh), static_cast<__mmask16>(shown >> 32), mixed,
            weights);
        put(row + 48, _mm512_unpackhi_epi16(blueGreenHigh, redRestHigh), static_cast<__mmask16>(shown >> 48), mixed,
            weights);
    }
    blendRowBody(destination + whole, source + whole, count - whole, colours);
}

#endif

struct Paths {
    BlendPath list[3];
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
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
        __builtin_cpu_supports("avx512vbmi")) {
        paths.list[paths.count++] = {"avx512vbmi", blendRowAvx512Vbmi};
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
