#include "pixels.h"

#include <algorithm>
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

void blendRow32(BYTE* destination, const BYTE* source, int count, const RGBQUAD* table, int level, int key)
{
    const bool keyed = key >= 0;
    const BYTE k = static_cast<BYTE>(key);
    if (level >= 16) {
        for (int i = 0; i < count; ++i) {
            const BYTE v = source[i];
            if (keyed && v == k) {
                continue;
            }
            std::memcpy(destination + i * 4, &table[v], 4);
        }
        return;
    }
    const unsigned newWeight = static_cast<unsigned>(level);
    const unsigned oldWeight = 16u - newWeight;
    for (int i = 0; i < count; ++i) {
        const BYTE v = source[i];
        if (keyed && v == k) {
            continue;
        }
        const BYTE* e = reinterpret_cast<const BYTE*>(&table[v]);
        BYTE* d = destination + i * 4;
        d[0] = static_cast<BYTE>((d[0] * oldWeight + e[0] * newWeight) >> 4);
        d[1] = static_cast<BYTE>((d[1] * oldWeight + e[1] * newWeight) >> 4);
        d[2] = static_cast<BYTE>((d[2] * oldWeight + e[2] * newWeight) >> 4);
        d[3] = static_cast<BYTE>((d[3] * oldWeight + e[3] * newWeight) >> 4);
    }
}

}  // namespace vr::pixels
