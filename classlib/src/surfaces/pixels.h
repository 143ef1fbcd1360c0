// Pixel loops shared by the 8-bit and 32-bit surfaces and the layer
// composition. They give the same results as the byte-by-byte rules the
// callers document; the blended row is written over 32-bit words without
// branches so that the compiler vectorises it, and is built once for the
// baseline instruction set and once for each wider one (AVX-512 with byte
// permutations written out by hand, looking up 64 indexes a step), the
// widest the processor has being chosen at the first call.
#pragma once

#include <cstdint>
#include <span>

#include "platform/gdi.h"
#include "platform/win32_types.h"

namespace vr::pixels {

// A block to draw: destination origin, source origin, size.
struct Block {
    int x, y, sourceX, sourceY, width, height;
};

// The drawing clip: negative origins move both origins right (down) by the
// larger negative part; then the block is cut to both surfaces. False when
// nothing is left.
bool clip(Block& block, int destinationWidth, int destinationHeight, int sourceWidth, int sourceHeight);

// Key -2: opaque; otherwise pixels equal to the key (0-255) are skipped.
void copyRow8(BYTE* destination, const BYTE* source, int count, int key);

// One blended draw's colours and weights, prepared once for all its rows.
struct BlendColours {
    std::uint32_t entries[256];  // the colour table's entries as words
    // The same entries byte by byte: planes[b][i] is byte b of entry i, for
    // builds that look up 64 indexes at once in one byte of each entry.
    alignas(64) std::uint8_t planes[4][256];
    std::uint32_t keep;          // 16 - level: the weight of the pixel below
    std::uint32_t key;           // 0-255; 256 when nothing is transparent
    int level;                   // 1-16
};

// `table`: 256 entries; level 1-16; key -2, or 0-255 as copyRow8.
void prepareBlend(BlendColours& colours, const RGBQUAD* table, int level, int key);

// 8-bit indexes onto 32-bit pixels: each pixel not equal to the key
// becomes new = (old x (16 - level) + entry x level) >> 4 in each of its
// four bytes (level 16: the entry). `destination` is 4-byte aligned.
void blendRow32(BYTE* destination, const BYTE* source, int count, const BlendColours& colours);

// Asks for the cache lines of `count` bytes from `row` ahead of their use.
inline void prefetchRow(const BYTE* row, int count)
{
    for (int i = 0; i < count; i += 64) {
        __builtin_prefetch(row + i);
    }
}

// The builds of the blended row that this processor can run, the baseline
// first; blendRow32 uses the last unless one is selected.
struct BlendPath {
    using Row = void (*)(std::uint32_t* destination, const BYTE* source, int count, const BlendColours& colours);
    const char* name;
    Row row;
};
std::span<const BlendPath> blendPaths();
// Makes blendRow32 use `path` (one of blendPaths()); null goes back to the
// widest. For the tests, which check every build against the same rules.
void selectBlendPath(const BlendPath* path);

}  // namespace vr::pixels
